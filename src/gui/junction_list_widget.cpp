#include "junction_list_widget.h"

namespace ravovev::gui {

JunctionListWidget::JunctionListWidget(Application& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName("pnlJunctions");
}

void JunctionListWidget::Sync() {}

}  // namespace ravovev::gui

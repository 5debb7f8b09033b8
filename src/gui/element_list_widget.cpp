#include "element_list_widget.h"

namespace ravovev::gui {

ElementListWidget::ElementListWidget(Application& app, QWidget* parent) : QTreeWidget(parent), app_(app) {
  setObjectName("ListView1");
}

void ElementListWidget::Sync() {}

}  // namespace ravovev::gui

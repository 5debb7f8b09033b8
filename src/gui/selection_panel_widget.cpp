#include "selection_panel_widget.h"

namespace ravovev::gui {

SelectionPanelWidget::SelectionPanelWidget(Application& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName("pnlSelection");
}

void SelectionPanelWidget::Sync() {}

}  // namespace ravovev::gui

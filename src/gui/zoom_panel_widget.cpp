#include "zoom_panel_widget.h"

namespace ravovev::gui {

ZoomPanelWidget::ZoomPanelWidget(Application& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName("ZoomBox");
}

void ZoomPanelWidget::Sync() {}

}  // namespace ravovev::gui

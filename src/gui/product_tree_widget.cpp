#include "product_tree_widget.h"

namespace ravovev::gui {

ProductTreeWidget::ProductTreeWidget(Application& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName("pnlTree");
}

void ProductTreeWidget::Sync() {}

}  // namespace ravovev::gui

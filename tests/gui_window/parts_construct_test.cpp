// Every part of the window can be built on the real application and carries the name
// the translation tables and outside tools use.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "element_list_widget.h"
#include "junction_list_widget.h"
#include "product_tree_widget.h"
#include "selection_panel_widget.h"
#include "app/application.h"
#include "shell/quiet_ui_port.h"
#include "zoom_panel_widget.h"

namespace ravovev::gui {
namespace {

TEST(WindowParts, EachPartCarriesItsObjectName) {
  QTemporaryDir temp;
  QuietUiPort ui;
  Application app(ui, RAVOVEV_PROGRAM_DIR, temp.path().toStdString() + "/");
  ZoomPanelWidget zoom(app);
  ProductTreeWidget tree(app);
  SelectionPanelWidget selection(app);
  JunctionListWidget junctions(app);
  ElementListWidget elements(app);
  EXPECT_EQ(zoom.objectName(), "ZoomBox");
  EXPECT_EQ(tree.objectName(), "pnlTree");
  EXPECT_EQ(selection.objectName(), "pnlSelection");
  EXPECT_EQ(junctions.objectName(), "pnlJunctions");
  EXPECT_EQ(elements.objectName(), "ListView1");
}

}  // namespace
}  // namespace ravovev::gui

// "Datei" -> "Export DXF" in the window's menu. Its dialog flow and the file it writes
// are tested on the core (tests/unit/outputs_dxf/dxf_export_command_test.cpp).
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "app/application.h"
#include "test_support.h"
#include "window_test_support.h"

namespace ravovev::gui {
namespace {

using test::TestWindow;

TEST(ExportDxf, FileMenuOffersItAfterTheSavedPicture) {
  TestWindow w;
  auto* menu = w->findChild<QMenu*>("mnuDatei");
  ASSERT_TRUE(menu);
  const QList<QAction*> actions = menu->actions();
  const auto at = std::find_if(actions.begin(), actions.end(),
                               [](QAction* a) { return a->objectName() == "actSavePicture"; });
  ASSERT_NE(at, actions.end());
  ASSERT_NE(at + 1, actions.end());
  EXPECT_EQ((*(at + 1))->objectName(), "actExportDxf");
  EXPECT_EQ((*(at + 1))->text(), "Export DXF");
}

}  // namespace
}  // namespace ravovev::gui

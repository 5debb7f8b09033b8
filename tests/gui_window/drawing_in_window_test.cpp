// The drawing panel inside the main window: the window's UI port draws into the panel's
// back buffer and sets the cursor on the drawing surface, the tool bar's "drehen" shows
// the rotation bar floating over the drawing, and its buttons rotate the selected element.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "main_window.h"
#include "rotation_bar.h"
#include "shell/application.h"
#include "zoom_panel_widget.h"

namespace ravovev::gui {
namespace {

TEST(DrawingInWindow, InsertRotateAndTheFloatingRotationBar) {
  QTemporaryDir temp;
  MainWindowOptions options;
  options.program_dir = RAVOVEV_PROGRAM_DIR;
  options.temp_dir = temp.path().toStdString() + "/";
  options.native_dialogs = false;
  options.remember_geometry = false;
  MainWindow window(options);
  window.resize(1200, 800);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.Start();
  Application& app = window.App();
  Planner& main = app.Main();
  window.Run([&] {
    main.New();
    main.ConfirmProjectData(main.Data());
    main.View().ZoomAll();
  });
  auto* panel = window.findChild<ZoomPanelWidget*>("ZoomBox");
  ASSERT_NE(panel, nullptr);
  QWidget* surface = panel->Surface();

  ProductTree& tree = app.Stores().Tree();
  for (std::size_t i = 0; i < tree.Size(); ++i)
    if (tree.Nodes()[i].text == "NURO\xAE GERO\xAE 200 Absperrschieber MU/SP") tree.Select(i);
  app.Selection().SelectElement();
  window.Run([&] { app.Edit([](JunctionEditor& e) { e.BeginInsert(); }); });
  ASSERT_TRUE(main.InsertPending());
  EXPECT_EQ(surface->cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(panel->cursor().shape(), Qt::ArrowCursor);  // not the bars and buttons
  const QPoint at(surface->width() / 2, surface->height() / 2);
  QTest::mouseMove(surface, at + QPoint(20, 10));
  QTest::mouseClick(surface, Qt::LeftButton, {}, at);
  ASSERT_EQ(main.Elements().Size(), 1u);
  EXPECT_EQ(surface->cursor().shape(), Qt::ArrowCursor);
  // The commit's repaint went into the panel's buffer.
  const QImage buffer = panel->Buffer();
  EXPECT_EQ(buffer.size(), surface->size());
  EXPECT_NE(buffer.pixel(at), qRgb(255, 255, 255));

  auto* bar = window.findChild<RotationBar*>("pnlRotation");
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->isVisible());
  window.Action("actRotationBar")->trigger();
  ASSERT_TRUE(bar->isVisible());
  EXPECT_TRUE(QRect(panel->mapTo(&window, QPoint(0, 0)), panel->size()).contains(bar->geometry()));
  QTest::mouseClick(bar->findChild<QToolButton*>("btnRotPlus"), Qt::LeftButton);
  EXPECT_EQ(main.Elements()[0].placement, "1|90|1");
  EXPECT_FALSE(bar->isVisible());
}

}  // namespace
}  // namespace ravovev::gui

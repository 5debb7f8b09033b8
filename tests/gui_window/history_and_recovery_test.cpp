// Redo, the recent projects and crash recovery in the window: the actions and keys, the
// "Datei" submenu and the welcome page's list with a missing file, and a copy left by a
// killed run that the next start offers to restore.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "app/application.h"
#include "qt_ui_port.h"
#include "shell/crash_recovery.h"
#include "start_page.h"
#include "test_support.h"
#include "util/process_owner.h"
#include "util/text_file.h"
#include "window_test_support.h"

namespace ravovev::gui {
namespace {

namespace fs = std::filesystem;
using test::ClickButton;
using test::ModalResponder;
using test::TestWindow;
using test::WaitFor;

const char* const kDemo = RAVOVEV_SOURCE_DIR "examples/demo_de.nuro";

// A copy of the demo project in the window's folder, opened as from the command line.
std::string OpenDemoCopy(TestWindow& w, const std::string& name = "demo.nuro") {
  const std::string path = w.temp_dir + name;
  fs::copy_file(kDemo, path, fs::copy_options::overwrite_existing);
  w->Start(path);
  EXPECT_TRUE(WaitFor([&] { return w->App().Main().ProjectFileName() == path; }));
  return path;
}

std::string FirstPlacement(MainWindow& w) { return std::as_const(w.App().Main().Elements())[0].placement; }

TEST(WindowHistory, RedoByMenuToolButtonAndBothKeys) {
  TestWindow w;
  OpenDemoCopy(w);
  QAction* redo = w->Action("actRedo");
  ASSERT_TRUE(redo);
  EXPECT_TRUE(w->findChild<QMenu*>("mnuZurueck")->actions().contains(redo));
  auto* button = w->findChild<QToolButton*>("ToolButton18");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->defaultAction(), redo);
  EXPECT_FALSE(redo->isEnabled()) << "nothing undone yet";

  const std::string opened = FirstPlacement(*w);
  w->Action("actMirrorH")->trigger();
  const std::string mirrored = FirstPlacement(*w);
  ASSERT_NE(mirrored, opened);

  struct Case {
    const char* how;
    std::function<void()> redo;
  } cases[] = {
      {"menu action", [&] { redo->trigger(); }},
      {"tool button", [&] { QTest::mouseClick(button, Qt::LeftButton); }},
      {"Ctrl+Y", [&] { QTest::keyClick(w->windowHandle(), Qt::Key_Y, Qt::ControlModifier); }},
      {"Ctrl+Shift+Z",
       [&] { QTest::keyClick(w->windowHandle(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }},
  };
  for (const Case& c : cases) {
    QTest::keyClick(w->windowHandle(), Qt::Key_U, Qt::ControlModifier);
    ASSERT_EQ(FirstPlacement(*w), opened) << c.how;
    EXPECT_TRUE(redo->isEnabled()) << c.how;
    EXPECT_FALSE(w->Action("actUndo")->isEnabled()) << c.how;
    c.redo();
    EXPECT_EQ(FirstPlacement(*w), mirrored) << c.how;
    EXPECT_FALSE(redo->isEnabled()) << c.how;
    EXPECT_TRUE(w->Action("actUndo")->isEnabled()) << c.how << ": a redo is a change again";
  }
}

QStringList StoredRecent(TestWindow& w) {
  return QSettings(QString::fromStdString(w.temp_dir + "user.ini"), QSettings::IniFormat)
      .value("recent/projects")
      .toStringList();
}

TEST(WindowRecent, OpenedProjectsAreListedAndAMissingOneIsTakenOutWithAMessage) {
  std::string folder;
  std::string kept;
  {
    TestWindow w;
    folder = w.temp_dir;
    kept = OpenDemoCopy(w, "kept.nuro");
    EXPECT_EQ(StoredRecent(w), QStringList{QString::fromStdString(kept)});
  }
  // The next run reads the list: "gone.nuro" was listed by another run and deleted since.
  const std::string gone = folder + "gone.nuro";
  QSettings(QString::fromStdString(folder + "user.ini"), QSettings::IniFormat)
      .setValue("recent/projects", QStringList{QString::fromStdString(gone), QString::fromStdString(kept)});
  TestWindow w(folder);
  w->Start();
  auto* list = w->findChild<QListWidget*>("lstRecent");
  ASSERT_TRUE(list);
  ASSERT_TRUE(list->isVisible());
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), "gone.nuro");
  EXPECT_EQ(list->item(1)->text(), "kept.nuro");
  EXPECT_EQ(list->item(1)->toolTip().toStdString(), folder);
  EXPECT_NE(list->item(0)->foreground().color(), list->item(1)->foreground().color()) << "the missing one is greyed";

  auto* menu = w->findChild<QMenu*>("mnuRecent");
  ASSERT_TRUE(menu);
  emit menu->aboutToShow();
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_FALSE(menu->actions()[0]->isEnabled());
  EXPECT_TRUE(menu->actions()[1]->isEnabled());
  EXPECT_EQ(menu->actions()[1]->text(), "kept.nuro");
  EXPECT_EQ(menu->actions()[1]->toolTip().toStdString(), folder);

  {
    ModalResponder ok(ClickButton(QMessageBox::Ok));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    ASSERT_TRUE(WaitFor([&] { return ok.Answered(); }));
    EXPECT_TRUE(ok.Text().contains("gone.nuro")) << ok.Text().toStdString();
    EXPECT_TRUE(ok.Text().contains(QString::fromUtf8("gibt es nicht mehr"))) << ok.Text().toStdString();
  }
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(StoredRecent(w), QStringList{QString::fromStdString(kept)});
  EXPECT_TRUE(w->App().Main().ProjectFileName().empty()) << "nothing was opened";

  // The listed file opens through the normal path, as from the welcome page.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  ASSERT_TRUE(WaitFor([&] { return w->App().Main().ProjectFileName() == kept; }));
  EXPECT_FALSE(w->Start_Page().isVisible());
  EXPECT_TRUE(w->Action("actSave")->isEnabled());
}

// A project named on the command line relative to the working folder is listed by its
// whole path, so the list still finds it from anywhere else.
TEST(WindowRecent, ARelativePathIsListedAsAWholePath) {
  TestWindow w;
  const std::string path = w.temp_dir + "relative.nuro";
  fs::copy_file(kDemo, path);
  const std::string relative = fs::relative(path).string();
  ASSERT_NE(relative.front(), '/');
  w->Start(relative);
  ASSERT_TRUE(WaitFor([&] { return w->App().Main().JunctionCount() > 0; }));
  EXPECT_EQ(StoredRecent(w), QStringList{QString::fromStdString(fs::canonical(path).string())});
}

TEST(WindowRecovery, TheNextStartOffersTheCopyOfAKilledRun) {
  std::string folder;
  std::string project;
  std::string mirrored;
  std::string base;
  {
    TestWindow first;
    folder = first.temp_dir;
    project = OpenDemoCopy(first);
    first->Action("actMirrorH")->trigger();
    mirrored = FirstPlacement(*first);
    const CrashRecovery* recovery = first->App().Recovery();
    ASSERT_TRUE(recovery);
    ASSERT_TRUE(WaitFor([&] { return FileExists(recovery->CopyPath()); }, CrashRecovery::kDelayMs + 3000));
    // As if the run had been killed: its copy belongs to a process that is gone.
    base = folder + "ravovev-recovery-99999999@" + HostTag();
    fs::copy_file(recovery->CopyPath(), base + ".nuro");
    fs::copy_file(recovery->InfoPath(), base + ".info");
  }
  EXPECT_TRUE(FileExists(base + ".nuro")) << "a clean end removes only the run's own copy";

  TestWindow second(folder);
  ModalResponder yes(ClickButton(QMessageBox::Yes));
  second->Start();
  ASSERT_TRUE(yes.Answered());
  EXPECT_TRUE(yes.Text().contains(QString::fromUtf8("Wiederherstellen?"))) << yes.Text().toStdString();
  EXPECT_TRUE(yes.Text().contains("demo.nuro")) << yes.Text().toStdString();
  EXPECT_EQ(second->App().Main().ProjectFileName(), project);
  EXPECT_EQ(FirstPlacement(*second), mirrored);
  EXPECT_TRUE(second->Action("actUndo")->isEnabled()) << "marked as changed";
  EXPECT_EQ(ravovev::test::ReadBytes(project), ravovev::test::ReadBytes(kDemo)) << "the user's file is untouched";
  EXPECT_FALSE(FileExists(base + ".nuro"));

  // A clean close (without saving) leaves no copy of the second run either.
  const std::string own = second->App().Recovery()->CopyPath();
  ModalResponder no(ClickButton(QMessageBox::No));
  EXPECT_TRUE(second->close());
  EXPECT_FALSE(FileExists(own));
}

}  // namespace
}  // namespace ravovev::gui

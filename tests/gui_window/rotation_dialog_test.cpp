// The rotation dialog: its texts in both languages from its own table, the choice it
// returns on OK, that Cancel changes nothing, that it keeps its choices, and that the
// rotation bar's dialog button turns the selected element by what was chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "drawing_test_port.h"
#include "rotation_bar.h"
#include "rotation_dialog.h"

namespace ravovev::gui::test {
namespace {

// Member order matters: temp and ui exist before app uses them, and the dialog is built last on
// app; destruction runs in reverse.
struct DialogFixture {
  QTemporaryDir temp;
  DrawingTestPort ui;
  Application app{ui, RAVOVEV_PROGRAM_DIR, temp.path().toStdString() + "/"};
  RotationDialog dialog{app};
};

// Answers the next modal dialog: `act` gets it, then OK or Cancel is clicked.
void AnswerNextDialog(const std::function<void(QWidget*)>& act, const char* button) {
  // The timer is heap-allocated because it outlives this function; it fires inside the blocking
  // Ask's own event loop and frees itself with deleteLater.
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, act, button] {
    QWidget* modal = QApplication::activeModalWidget();
    // Until a modal widget is up, each tick does nothing and polling continues.
    if (modal == nullptr) return;
    poll->stop();
    poll->deleteLater();
    act(modal);
    // The button is found by object name, so "btnOK" and "btnCancel" must match the dialog's
    // names.
    QTest::mouseClick(modal->findChild<QPushButton*>(button), Qt::LeftButton);
  });
  poll->start(10);
}

TEST(RotationDialog, TextsComeFromItsTableInBothLanguages) {
  struct Case {
    int language;
    const char* title;
    const char* left;
    const char* angle_title;
    const char* free;
    const char* cancel;
  };
  const Case cases[] = {
      {0, "Koordinaten", "nach Links", "Drehwinkel", "Frei:", "Abbrechen"},
      {1, "Coordinates", "Left", "Angle of rotation", "Free:", "Cancel"},
  };
  DialogFixture f;
  for (const Case& c : cases) {
    // ApplyLanguage rewrites the texts in place, so one dialog serves both rows; the "30°" label
    // is the same in both languages.
    f.dialog.ApplyLanguage(c.language);
    EXPECT_EQ(f.dialog.windowTitle(), c.title);
    EXPECT_EQ(f.dialog.findChild<QRadioButton*>("rbLeft")->text(), c.left);
    EXPECT_EQ(f.dialog.findChild<QGroupBox*>("rgAngle")->title(), c.angle_title);
    EXPECT_EQ(f.dialog.findChild<QRadioButton*>("rb30")->text(), QString::fromUtf8("30°"));
    EXPECT_EQ(f.dialog.findChild<QRadioButton*>("rbFree")->text(), c.free);
    EXPECT_EQ(f.dialog.findChild<QPushButton*>("btnCancel")->text(), c.cancel);
  }
}

TEST(RotationDialog, StartsWithLeftAndThirtyDegreesAndAFreeValueOfFifteen) {
  DialogFixture f;
  const RotationChoice choice = f.dialog.Choice();
  EXPECT_TRUE(choice.left);
  // Angle index 0 is the 30° option, per the test's name.
  EXPECT_EQ(choice.angle_index, 0);
  EXPECT_EQ(choice.free_angle, 15);
  EXPECT_EQ(f.dialog.findChild<QSpinBox*>("edFree")->alignment() & Qt::AlignRight, Qt::AlignRight);
}

TEST(RotationDialog, OkReturnsTheChoiceAndCancelLeavesItAlone) {
  DialogFixture f;
  RotationChoice choice;
  AnswerNextDialog(
      [](QWidget* d) {
        d->findChild<QRadioButton*>("rbRight")->setChecked(true);
        d->findChild<QSpinBox*>("edFree")->setValue(33);  // typing the value chooses "Frei:"
      },
      "btnOK");
  // Ask returns true on OK and writes the dialog's state into choice.
  ASSERT_TRUE(f.dialog.Ask(choice));
  EXPECT_FALSE(choice.left);
  EXPECT_EQ(choice.angle_index, RotationChoice::kFree);
  // With the free option chosen, the change is the spin box value.
  EXPECT_EQ(RotationChangeOf(choice), 33);

  RotationChoice kept = choice;
  AnswerNextDialog([](QWidget* d) { d->findChild<QRadioButton*>("rb90")->setChecked(true); }, "btnCancel");
  // On Cancel, Ask returns false and kept is left equal to the earlier choice, even though 90° was
  // checked in the dialog.
  EXPECT_FALSE(f.dialog.Ask(kept));
  EXPECT_EQ(kept, choice);
}

TEST(RotationDialog, RotationBarDialogButtonTurnsByTheChosenAngleAndTheDialogKeepsIt) {
  DialogFixture f;
  Planner& main = f.app.Main();
  f.app.Start();
  main.New();
  ProductTree& tree = f.app.Stores().Tree();
  for (std::size_t i = 0; i < tree.Size(); ++i)
    if (tree.Nodes()[i].text == "NURO\xAE GERO\xAE 200 Absperrschieber MU/SP") tree.Select(i);
  f.app.Selection().SelectElement();
  // Starts insertion; a left release at screen point (10, 10) places the chosen element, which
  // becomes element 0 and is selected.
  f.app.Edit([](JunctionEditor& e) { e.BeginInsert(); });
  main.Panel().MouseRelease(MouseButton::Left, {10, 10});
  ASSERT_EQ(main.Elements().Size(), 1u);
  ASSERT_EQ(main.SelectedElement(), 0);

  QWidget window;
  RotationBar bar(f.app, &window);
  window.show();
  f.app.Edit([](JunctionEditor& e) { e.ShowRotationBar(); });
  // ShowRotationBar changes only the core; Sync makes the bar widget follow.
  bar.Sync();
  AnswerNextDialog(
      [](QWidget* d) {
        d->findChild<QRadioButton*>("rbRight")->setChecked(true);
        d->findChild<QRadioButton*>("rb45")->setChecked(true);
      },
      "btnOK");
  // The click opens the dialog that AnswerNextDialog answers with right and 45°; the placement
  // string is compared whole, and the bar hides afterwards.
  QTest::mouseClick(bar.findChild<QToolButton*>("btnRotDialog"), Qt::LeftButton);
  EXPECT_EQ(main.Elements()[0].placement, "1|45|1");
  EXPECT_FALSE(bar.isVisible());

  // Opened again, the dialog shows the last choice; OK as it is turns once more.
  bool shown_right_45 = false;
  AnswerNextDialog(
      [&](QWidget* d) {
        shown_right_45 = d->findChild<QRadioButton*>("rbRight")->isChecked() &&
                         d->findChild<QRadioButton*>("rb45")->isChecked();
      },
      "btnOK");
  // Opens the same dialog through the core's bar button 0. Confirming the remembered right/45°
  // turns the element again, so its angle goes from 45 to 90.
  f.app.Edit([](JunctionEditor& e) { e.RotationBarButton(0); });
  EXPECT_TRUE(shown_right_45);
  EXPECT_EQ(main.Elements()[0].placement, "1|90|1");
}

}  // namespace
}  // namespace ravovev::gui::test

// The junction list: entries with their complete and incomplete pictures, and new,
// copy, rename and delete through the buttons and the naming dialog.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "element_list_widget.h"
#include "junction_list_widget.h"
#include "name_dialog.h"
#include "panels_support.h"
#include "product_tree_widget.h"
#include "qt_text.h"
#include "util/settings_table.h"

namespace ravovev::gui {
namespace {

class JunctionsTest : public PanelsTest {
 protected:
  // Returns the entry texts in row order.
  QStringList Names() const {
    QStringList names;
    for (int i = 0; i < junctions->List()->count(); ++i) names << junctions->List()->item(i)->text();
    return names;
  }
  int SelectedRow() const {
    const QList<QListWidgetItem*> items = junctions->List()->selectedItems();
    // Gives -1 when nothing is selected, otherwise the row of the first selected item.
    return items.isEmpty() ? -1 : junctions->List()->row(items.front());
  }
  // Renders the icon at 32×32 into an image so it can be compared pixel for pixel with EntryIcon
  // pictures.
  QImage IconOf(int row) const { return junctions->List()->item(row)->icon().pixmap(32, 32).toImage(); }
};

TEST_F(JunctionsTest, ButtonsAndDialogMakeCopyRenameAndDeleteJunctions) {
  NewProject();
  // A new project starts with exactly one junction.
  EXPECT_EQ(Names(), QStringList{"Punkt 1"});
  EXPECT_TRUE(junctions->NewButton()->isEnabled());

  {  // new: the dialog proposes the next name
    DialogAnswerer answer(QStringLiteral("Schacht Nord"));
    QTest::mouseClick(junctions->NewButton(), Qt::LeftButton);
    ASSERT_TRUE(answer.answered);
    // With one junction present, the proposed name is "Punkt 2".
    EXPECT_EQ(answer.initial_text, QStringLiteral("Punkt 2"));
    EXPECT_EQ(answer.title, QStringLiteral("Punktname"));
    EXPECT_EQ(answer.abort_text, QStringLiteral("Abbrechen"));
  }
  EXPECT_EQ(Names(), (QStringList{"Punkt 1", "Schacht Nord"}));
  // The new junction becomes both the selected row and the current junction.
  EXPECT_EQ(SelectedRow(), 1);
  EXPECT_EQ(Main().CurrentJunction(), 1);

  {  // copy of the selected junction under a new name
    DialogAnswerer answer(QString::fromUtf8("Schacht Süd"));
    QTest::mouseClick(junctions->CopyButton(), Qt::LeftButton);
    ASSERT_TRUE(answer.answered);
    // Copy proposes no name: the field starts empty.
    EXPECT_TRUE(answer.initial_text.isEmpty());
  }
  EXPECT_EQ(Names(), (QStringList{"Punkt 1", "Schacht Nord", QString::fromUtf8("Schacht Süd")}));
  EXPECT_EQ(SelectedRow(), 2);
  // The name is stored with one byte for the non-ASCII letter. The literal is split so that \xFC
  // does not swallow the 'd'.
  EXPECT_EQ(Main().CurrentJunctionName(), "Schacht S\xFC" "d");

  {  // rename (saves the project: the save dialog gets a path)
    // Renaming saves the project, so the save dialog takes this queued path.
    ui.files.push_back(temp.path().toStdString() + "/renamed.nuro");
    DialogAnswerer answer(QStringLiteral("Schacht West"));
    junctions->RenameJunction();
    ASSERT_TRUE(answer.answered);
  }
  EXPECT_EQ(Names().back(), QStringLiteral("Schacht West"));
  // The save really wrote the file at the queued path.
  EXPECT_TRUE(std::filesystem::exists(temp.path().toStdString() + "/renamed.nuro"));

  // delete after "Ja": the one before becomes current
  ui.answers.push_back(Answer::Yes);
  QTest::mouseClick(junctions->DeleteButton(), Qt::LeftButton);
  // Deleting the last row selects the row before it.
  EXPECT_EQ(Names(), (QStringList{"Punkt 1", "Schacht Nord"}));
  EXPECT_EQ(SelectedRow(), 1);
  // "Nein" keeps it
  ui.answers.push_back(Answer::No);
  QTest::mouseClick(junctions->DeleteButton(), Qt::LeftButton);
  // Answering "No" leaves both junctions in place.
  EXPECT_EQ(Names().size(), 2);
}

TEST_F(JunctionsTest, CancelledOrTakenNamesChangeNothing) {
  NewProject();
  {
    DialogAnswerer answer(std::nullopt);
    QTest::mouseClick(junctions->NewButton(), Qt::LeftButton);
    ASSERT_TRUE(answer.answered);
  }
  // Cancelling the dialog adds nothing.
  EXPECT_EQ(Names(), QStringList{"Punkt 1"});
  {
    DialogAnswerer answer(QStringLiteral("Punkt 1"));
    QTest::mouseClick(junctions->NewButton(), Qt::LeftButton);
    ASSERT_TRUE(answer.answered);
  }
  // A name already in use is rejected: nothing is added and a message asks for another name.
  EXPECT_EQ(Names(), QStringList{"Punkt 1"});
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back(), "Neuen Namen w\xE4hlen!");
}

TEST_F(JunctionsTest, TheDialogSpeaksTheStoredLanguage) {
  NewProject();
  // The setting is written before the click, so the dialog reads the language when it is opened.
  Main().Settings().Write(settings::kLang, "1");
  DialogAnswerer answer(std::nullopt);
  QTest::mouseClick(junctions->NewButton(), Qt::LeftButton);
  ASSERT_TRUE(answer.answered);
  EXPECT_EQ(answer.title, QStringLiteral("Name of junction"));
  EXPECT_EQ(answer.abort_text, QStringLiteral("Abort"));
  EXPECT_EQ(answer.ok_text, QStringLiteral("OK"));
}

TEST_F(JunctionsTest, IconsFollowCompletenessAndClicksSwitchJunctions) {
  OpenFixture("two_junctions.nuro");
  ASSERT_EQ(Names().size(), 2);
  // Both junctions of the fixture are stored incomplete.
  const QImage incomplete = junctions->EntryIcon(1).pixmap(32, 32).toImage();
  // EntryIcon takes a picture kind, not a row: 1 gives the incomplete picture and 0 the complete
  // one. Any other value gives a null icon.
  const QImage complete = junctions->EntryIcon(0).pixmap(32, 32).toImage();
  ASSERT_NE(incomplete, complete);
  EXPECT_EQ(IconOf(0), incomplete);
  EXPECT_EQ(IconOf(1), incomplete);
  EXPECT_TRUE(junctions->EntryIcon(-1).isNull());

  // A click on the second entry switches to it, with the warning about the first.
  QListWidget* list = junctions->List();
  // The click point is the row's centre in viewport coordinates.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(Main().CurrentJunction(), 1);
  EXPECT_EQ(SelectedRow(), 1);
  ASSERT_FALSE(ui.messages.empty());
  // Leaving an unfinished junction shows this warning.
  EXPECT_EQ(ui.messages.back(), "Dieser Punkt ist nicht fertig!");
  // Ctrl+PageUp / PageDown go to the neighbours, not past the ends.
  EXPECT_TRUE(junctions->SwitchBy(-1));
  EXPECT_EQ(Main().CurrentJunction(), 0);
  // At the first junction, stepping back returns false and the current junction stays 0.
  EXPECT_FALSE(junctions->SwitchBy(-1));
  EXPECT_EQ(Main().CurrentJunction(), 0);
}

TEST_F(JunctionsTest, InsertingIntoACompleteJunctionMarksItIncomplete) {
  OpenFixture("complete.nuro");
  const QImage complete = junctions->EntryIcon(0).pixmap(32, 32).toImage();
  // The single junction of this fixture is shown as complete.
  ASSERT_EQ(IconOf(0), complete);
  ASSERT_EQ(elements->topLevelItemCount(), 1);
  tree->SelectNode(NodeIndex("NURO\xAE Muffenkreuz"));
  // The cross is inserted far from the valve, so the valve's sockets stay unconnected.
  InsertAt(3000, 3000);  // away from the valve: its sockets stay open
  EXPECT_EQ(elements->topLevelItemCount(), 2);
  // After the insert the entry shows the incomplete picture.
  EXPECT_EQ(IconOf(0), junctions->EntryIcon(1).pixmap(32, 32).toImage());
}

TEST_F(JunctionsTest, ButtonsShowPicturesAndCaptionsAndAreNamed) {
  NewProject();
  for (QToolButton* b : {junctions->NewButton(), junctions->CopyButton(), junctions->DeleteButton()}) {
    EXPECT_FALSE(b->icon().isNull());
    // Each button is 60 high and at least 68 wide, with its caption under the icon. Its accessible
    // name equals its caption.
    EXPECT_EQ(b->height(), 60);
    EXPECT_GE(b->minimumWidth(), 68);
    EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(b->accessibleName(), b->text());
  }
  // The list carries its own accessible name.
  EXPECT_EQ(junctions->List()->accessibleName(), QStringLiteral("Knotenpunkte"));
}

}  // namespace
}  // namespace ravovev::gui

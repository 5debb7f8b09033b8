// The element table: one row per element with the visible and hidden columns, row
// selection drives the drawing's highlight and the preview, and the drawing's selection
// drives the row; the connection point dump.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <filesystem>

#include "catalogue/selection_panel.h"
#include "element_list_widget.h"
#include "panels_support.h"
#include "product_tree_widget.h"
#include "qt_text.h"
#include "selection_panel_widget.h"
#include "test_support.h"

namespace ravovev::gui {
namespace {

// Adds helpers that read the rendered drawing image and click rows of the element list.
class ElementsTest : public PanelsTest {
 protected:
  // The pure red pixels of the drawing: the highlighted element is drawn red.
  std::vector<QPoint> RedPixels() const {
    // Masking with 0xFFFFFF drops the alpha byte, so only exactly pure red pixels count. Near-red
    // edge pixels are not counted.
    std::vector<QPoint> red;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) == 0xFF0000) red.emplace_back(x, y);
    return red;
  }
  // Item rectangles are in viewport coordinates, so the click goes to the viewport at the row's
  // centre and not to the tree widget itself.
  void ClickRow(int row) {
    QTest::mouseClick(elements->viewport(), Qt::LeftButton, {},
                      elements->visualItemRect(elements->topLevelItem(row)).center());
  }
};

TEST_F(ElementsTest, ShowsOneRowPerElementWithTheFourVisibleColumns) {
  OpenFixture("two_junctions.nuro");
  const ElementTable& table = Main().Elements();
  ASSERT_GE(table.Size(), 2u);
  ASSERT_EQ(elements->topLevelItemCount(), static_cast<int>(table.Size()));
  QHeaderView* header = elements->header();
  // There are ten columns, and only 0, 1, 3 and 7 are visible. The hidden ones still carry data.
  ASSERT_EQ(elements->columnCount(), 10);
  const QStringList captions{"Nr.",      "Benennung", "DxfName", "DN",  "Koord.",
                             "S./D.",    "K.punkte",  "Typ",     "-",   "Realsize"};
  for (int c = 0; c < 10; ++c) {
    EXPECT_EQ(elements->headerItem()->text(c), captions[c]);
    const bool shown = c == 0 || c == 1 || c == 3 || c == 7;
    EXPECT_EQ(header->isSectionHidden(c), !shown) << c;
  }
  EXPECT_EQ(header->sectionSize(1), 300);
  EXPECT_EQ(header->sectionSize(3), 75);
  EXPECT_EQ(header->sectionSize(7), 150);
  // Hidden columns 2 and 4 are checked too: hiding a column does not leave its cells empty.
  for (std::size_t r = 0; r < table.Size(); ++r) {
    QTreeWidgetItem* item = elements->topLevelItem(static_cast<int>(r));
    EXPECT_EQ(item->text(0), ToQString(table[r].number));
    EXPECT_EQ(item->text(1), ToQString(table[r].name));
    EXPECT_EQ(item->text(2), ToQString(table[r].dxf_name));
    EXPECT_EQ(item->text(4), ToQString(table[r].position));
    EXPECT_EQ(item->text(7), ToQString(table[r].variant));
  }
}

TEST_F(ElementsTest, RowSelectionHighlightsTheElementAndShowsItsPicture) {
  OpenFixture("two_junctions.nuro");
  ASSERT_GE(Main().Elements().Size(), 2u);
  Main().Panel().Paint();

  // This is the baseline with no selection. Any red that exists without a highlight is in both
  // counts, so the test asserts only that the count grows.
  Main().SetSelectedElement(-1);
  Main().Panel().Paint();
  const std::vector<QPoint> none = RedPixels();
  ClickRow(1);
  EXPECT_EQ(Main().SelectedElement(), 1);
  const std::vector<QPoint> second = RedPixels();
  EXPECT_GT(second.size(), none.size()) << "the selected element is drawn red";
  ASSERT_TRUE(app->Selection().Preview().has_value());
  EXPECT_FALSE(selection->Preview()->pixmap().isNull());

  ClickRow(0);
  EXPECT_EQ(Main().SelectedElement(), 0);
  const std::vector<QPoint> first = RedPixels();
  EXPECT_GT(first.size(), none.size());
  // The two elements light up different pixel sets, which shows the highlight follows the clicked
  // row and does not just switch on.
  EXPECT_NE(first, second);
}

TEST_F(ElementsTest, TheDrawingsSelectionSelectsTheRow) {
  OpenFixture("two_junctions.nuro");
  ASSERT_GE(Main().Elements().Size(), 2u);
  Main().SetSelectedElement(1);
  // SyncAll carries the model's selection into the list before the list is read.
  SyncAll();
  ASSERT_EQ(elements->selectedItems().size(), 1);
  EXPECT_EQ(elements->indexOfTopLevelItem(elements->selectedItems().front()), 1);
  Main().SetSelectedElement(-1);
  SyncAll();
  EXPECT_TRUE(elements->selectedItems().isEmpty());
}

TEST_F(ElementsTest, RowsFollowInsertionAndDeletion) {
  NewProject();
  EXPECT_EQ(elements->topLevelItemCount(), 0);
  tree->SelectNode(NodeIndex("NURO\xAE GERO\xAE 200 Absperrschieber F/F"));
  InsertAt(0, 0);
  ASSERT_EQ(elements->topLevelItemCount(), 1);
  EXPECT_EQ(elements->topLevelItem(0)->text(1), QString::fromUtf8("NURO® GERO® 200 Absperrschieber F/F"));
  EXPECT_EQ(elements->topLevelItem(0)->text(3), ToQString(Main().Elements()[0].dn));
  ui.answers.push_back(Answer::Yes);  // "Entfernen?"
  // Deleting goes through the editor rather than a widget, so the list catches up only after the
  // SyncAll below.
  app->Edit([](JunctionEditor& e) { e.DeleteElement(); });
  ASSERT_TRUE(Main().Elements().Empty());
  SyncAll();
  EXPECT_EQ(elements->topLevelItemCount(), 0);
}

TEST_F(ElementsTest, TheDumpGoesToTheTemporaryDirectoryAndSaysWhere) {
  OpenFixture("two_junctions.nuro");
  app->RefreshAndAnalyse();
  const std::string dir = temp.path().toStdString() + "/";
  const std::string message = WriteConnectionDumpFile(*app, dir);
  // The returned message is the connection count, a newline, and the full path of the written
  // file.
  EXPECT_EQ(message, std::to_string(app->Connections().size()) + "\n" + dir + "connlist.txt");
  const std::string text = test::ReadBytes(dir + "connlist.txt");
  // rfind with start 0 is a prefix test: the file starts with the tab-separated header.
  EXPECT_EQ(text.rfind("Elemtyp\tElemDN\tid1", 0), 0u);
  // Writing into a subdirectory that does not exist raises std::runtime_error instead of returning
  // a message.
  EXPECT_THROW(WriteConnectionDumpFile(*app, dir + "missing/"), std::runtime_error);
}

}  // namespace
}  // namespace ravovev::gui

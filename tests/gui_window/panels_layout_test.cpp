// The four side parts laid out as the window places them: what is drawn on the screen
// is what the model holds (the preview picture where Image2 is, the tree's icons, the
// junction pictures). With RAVOVEV_SCREENSHOT_DIR set, the picture is also saved as
// side_parts.png for a look by eye.
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>

#include "element_list_widget.h"
#include "junction_list_widget.h"
#include "panels_support.h"
#include "product_tree_widget.h"
#include "selection_panel_widget.h"

namespace ravovev::gui {
namespace {

class LayoutTest : public PanelsTest {};

// The most frequent opaque colour of a picture that is neither near white nor near black.
QRgb StrongestColour(const QImage& picture) {
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  std::map<QRgb, int> counts;
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb p = argb.pixel(x, y);
      const int lightness = QColor(p).lightness();
      if (qAlpha(p) == 255 && lightness > 40 && lightness < 215) ++counts[p];
    }
  QRgb best = 0;
  int most = 0;
  for (const auto& [colour, count] : counts)
    if (count > most) best = colour, most = count;
  return best;
}

TEST_F(LayoutTest, TheScreenShowsThePreviewAndTheJunctionPictures) {
  OpenFixture("two_junctions.nuro");
  tree->SelectNode(NodeIndex("NURO\xAE Muffenkreuz"));
  QWidget window;
  window.resize(1100, 760);
  auto* main = new QSplitter(Qt::Horizontal, &window);
  const LentPart lent[] = {{tree.get(), &window}, {selection.get(), &window}, {junctions.get(), &window},
                           {elements.get(), &window}};
  auto* left = new QSplitter(Qt::Vertical, main);
  left->addWidget(tree.get());
  left->addWidget(selection.get());
  auto* right = new QSplitter(Qt::Vertical, main);
  auto* drawing = new QLabel(right);
  drawing->setPixmap(QPixmap::fromImage(image.copy(0, 0, 700, 420)));
  right->addWidget(drawing);
  right->addWidget(junctions.get());
  right->addWidget(elements.get());
  main->setStretchFactor(1, 1);
  auto* layout = new QHBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(main);
  Main().Panel().Paint();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  SyncAll();
  QTest::qWait(50);

  const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (const QByteArray dir = qgetenv("RAVOVEV_SCREENSHOT_DIR"); !dir.isEmpty())
    shot.save(QString::fromLocal8Bit(dir) + "/side_parts.png");

  // The preview's middle pixel on the screen is the picture's middle pixel.
  QLabel* preview = selection->Preview();
  ASSERT_TRUE(preview->isVisible());
  const QImage picture = preview->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  const QPoint middle = preview->mapTo(&window, preview->rect().center());
  const qreal dpr = shot.devicePixelRatio();
  EXPECT_EQ(shot.pixel(QPoint(middle.x() * dpr, middle.y() * dpr)), picture.pixel(picture.rect().center()));

  // Each junction entry shows the incomplete picture: its strongest colour is on the
  // screen within the entry (the selected entry's picture is drawn tinted: skipped).
  const QRgb mark = StrongestColour(junctions->EntryIcon(1).pixmap(32, 32).toImage());
  QListWidget* list = junctions->List();
  int looked_at = 0;
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->isSelected()) continue;
    ++looked_at;
    const QRect r = list->visualItemRect(list->item(i)).translated(list->viewport()->mapTo(&window, QPoint()));
    bool found = false;
    for (int y = r.top(); y <= r.bottom() && !found; ++y)
      for (int x = r.left(); x <= r.right() && !found; ++x)
        found = (shot.pixel(QPoint(x * dpr, y * dpr)) & 0xFFFFFF) == (mark & 0xFFFFFF);
    EXPECT_TRUE(found) << "entry " << i;
  }
  EXPECT_GT(looked_at, 0);

  // The junction buttons' captions fit: none is cut.
  for (QToolButton* b : {junctions->NewButton(), junctions->CopyButton(), junctions->DeleteButton()})
    EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << b->text().toStdString();
}

}  // namespace
}  // namespace ravovev::gui

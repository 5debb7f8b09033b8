// The QPainter canvas's short cuts (lines of one pen in one call, pixels written into
// the image, element numbers drawn from cached glyphs) must put exactly the bytes on
// the surface that one plain QPainter call per figure puts there: the pictures of the
// outputs are compared byte for byte. Each case draws the same figures both ways on
// both raster formats in use (the panel's 32-bit buffer, the pictures' RGB888) over a
// busy background and compares the images.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <random>
#include <string>
#include <vector>

#include "qpainter_canvas.h"
#include "qt_text.h"

namespace ravovev::gui {
namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 160;
const QImage::Format kFormats[] = {QImage::Format_RGB32, QImage::Format_RGB888};

// A background of coloured lines, so blending and inverting have something to work on.
QImage BusyImage(QImage::Format format) {
  QImage image(kWidth, kHeight, format);
  image.fill(Qt::white);
  QPainter painter(&image);
  for (int i = 0; i < kWidth; i += 7) {
    painter.setPen(QColor::fromRgb((i * 37) % 256, (i * 91) % 256, (i * 53) % 256));
    painter.drawLine(i, 0, kWidth - i, kHeight - 1);
  }
  return image;
}

// The pen as one QPainter call per figure gets it.
QPen PlainPen(const Pen& p) {
  QPen pen(QColor(p.colour.r, p.colour.g, p.colour.b));
  pen.setWidth(std::max(1, p.width));
  pen.setStyle(p.style == PenStyle::Solid ? Qt::SolidLine : p.style == PenStyle::Dot ? Qt::DotLine
                                                                                       : Qt::DashDotDotLine);
  pen.setCapStyle(p.width <= 1 ? Qt::FlatCap : Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

std::vector<ScreenLine> RandomLines(std::mt19937& random, int count, int reach) {
  std::uniform_int_distribution<int> x(-10, kWidth + 10), d(-reach, reach);
  std::vector<ScreenLine> lines;
  for (int i = 0; i < count; ++i) {
    const ScreenPoint a{x(random), x(random) * kHeight / kWidth};
    lines.push_back({a, {a.x + d(random), a.y + d(random)}});
    if (i % 5 == 0) lines.push_back(lines.back());                 // a repeat
    if (i % 7 == 0) lines.push_back({lines.back().a, lines.back().a});  // a line of no length
  }
  return lines;
}

TEST(QPainterCanvasFastPaths, LinesOfOneBatchDrawWhatSingleLinesDraw) {
  std::mt19937 random(7);
  const Pen pens[] = {
      {Colour::FromRgb(0x000000), 1, PenStyle::Solid, PenMode::Copy},
      {Colour::FromRgb(0xFF0000), 2, PenStyle::Solid, PenMode::Copy},
      {Colour::FromRgb(0x0000FF), 3, PenStyle::Solid, PenMode::Copy},
      {Colour::FromRgb(0x808080), 1, PenStyle::Dot, PenMode::Copy},
      {Colour::FromRgb(0x00FF00), 1, PenStyle::Solid, PenMode::Invert},
      {Colour::FromRgb(0xFF00FF), 2, PenStyle::Solid, PenMode::Invert},
  };
  for (const QImage::Format format : kFormats) {
    for (const Pen& pen : pens) {
      for (const int reach : {1, 4, 60}) {  // sub-pixel symbols up to long lines
        const std::vector<ScreenLine> lines = RandomLines(random, 40, reach);
        QImage batched = BusyImage(format), single = BusyImage(format);
        {
          QPainterCanvas canvas(&batched);
          canvas.SetPen(pen);
          canvas.Lines(lines);
        }
        {
          QPainter painter(&single);
          painter.setPen(PlainPen(pen));
          if (pen.mode == PenMode::Invert) painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
          for (const ScreenLine& l : lines) painter.drawLine(l.a.x, l.a.y, l.b.x, l.b.y);
        }
        EXPECT_TRUE(batched == single) << "format " << format << ", width " << pen.width << ", reach " << reach
                                       << ", invert " << (pen.mode == PenMode::Invert);
      }
    }
  }
}

TEST(QPainterCanvasFastPaths, PixelsWrittenIntoTheImageAreThePointsThePainterDraws) {
  const ScreenPoint points[] = {{0, 0}, {5, 7}, {kWidth - 1, kHeight - 1}, {-1, 3}, {3, kHeight}, {kWidth, -5}};
  for (const QImage::Format format : kFormats) {
    QImage direct = BusyImage(format), painted = BusyImage(format);
    {
      QPainterCanvas canvas(&direct);
      // An inverting pen before the pixels: pixels copy their colour whatever the pen.
      canvas.SetPen(Pen{Colour::FromRgb(0x00FF00), 2, PenStyle::Solid, PenMode::Invert});
      canvas.Line({0, 5}, {50, 5});
      for (const ScreenPoint& p : points) canvas.SetPixel(p, Colour::FromRgb(0x12A4F0));
      canvas.Line({0, 9}, {50, 9});  // the pen is back on the painter afterwards
    }
    {
      QPainter painter(&painted);
      painter.setPen(PlainPen(Pen{Colour::FromRgb(0x00FF00), 2, PenStyle::Solid, PenMode::Invert}));
      painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
      painter.drawLine(0, 5, 50, 5);
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
      painter.setPen(QPen(QColor(0x12, 0xA4, 0xF0), 1));
      for (const ScreenPoint& p : points) painter.drawPoint(p.x, p.y);
      painter.setPen(PlainPen(Pen{Colour::FromRgb(0x00FF00), 2, PenStyle::Solid, PenMode::Invert}));
      painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
      painter.drawLine(0, 9, 50, 9);
    }
    EXPECT_TRUE(direct == painted) << "format " << format;
  }
}

// Element numbers and dimension values as the renderer writes them: normal and bold,
// hollow and on a solid background, drawn twice (the second time from the cache).
TEST(QPainterCanvasFastPaths, CachedTextsDrawWhatThePaintersTextDrawingDraws) {
  struct Case {
    int height;
    bool bold;
    bool hollow;
  } cases[] = {{24, false, true}, {16, true, true}, {12, false, false}, {31, true, false}};
  std::vector<std::string> texts;
  for (int n = 1; n <= 120; n += 7) texts.push_back(std::to_string(n));
  texts.insert(texts.end(), {"11", "1111", "-250", "999998", "Knoten 12", "\xC4\xD6\xDC\xDF"});
  std::mt19937 random(3);
  std::uniform_int_distribution<int> x(-20, kWidth - 10), y(-20, kHeight - 10);
  for (const QImage::Format format : kFormats) {
    for (const Case& c : cases) {
      QImage cached = BusyImage(format), plain = BusyImage(format);
      Font font;
      font.height = c.height;
      font.bold = c.bold;
      font.colour = Colour::FromRgb(0x204080);
      const Brush brush{Colour::FromRgb(0xFFFF00), c.hollow};
      std::vector<ScreenPoint> at;
      for (std::size_t i = 0; i < 2 * texts.size(); ++i) at.push_back({x(random), y(random)});
      {
        QPainterCanvas canvas(&cached);
        canvas.SetFont(font);
        canvas.SetBrush(brush);
        for (std::size_t i = 0; i < at.size(); ++i) canvas.Text(at[i], texts[i % texts.size()]);
      }
      {
        QPainter painter(&plain);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        QFont qfont(QString("Arial"));
        qfont.setPixelSize(c.height);
        qfont.setBold(c.bold);
        qfont.setStyleStrategy(QFont::PreferMatch);
        const QFontMetrics metrics(qfont, &plain);
        painter.setFont(qfont);
        for (std::size_t i = 0; i < at.size(); ++i) {
          const QString text = ToQString(texts[i % texts.size()]);
          if (!c.hollow)
            painter.fillRect(QRect(at[i].x, at[i].y, metrics.horizontalAdvance(text), metrics.height()),
                             QColor(0xFF, 0xFF, 0x00));
          painter.setPen(QColor(0x20, 0x40, 0x80));
          painter.save();
          painter.translate(at[i].x, at[i].y);
          painter.drawText(QPointF(0, metrics.ascent()), text);
          painter.restore();
        }
      }
      EXPECT_TRUE(cached == plain) << "format " << format << ", height " << c.height << ", bold " << c.bold
                                   << ", hollow " << c.hollow;
    }
  }
}

}  // namespace
}  // namespace ravovev::gui

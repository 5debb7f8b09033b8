#include "part_icons.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ravovev::gui {

namespace {

constexpr int kSize = 32;

void DrawComplete(QPainter& p) {
  // A green disc with a white tick: every joint of the junction is closed.
  p.setPen(QPen(QColor(0x1B, 0x5E, 0x20), 1.5));
  p.setBrush(QColor(0x2E, 0x9D, 0x3A));
  p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
  p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(9, 16.5), QPointF(14, 21.5), QPointF(23, 10.5)}));
}

void DrawIncomplete(QPainter& p) {
  // An amber warning triangle: open sockets or spigots are left.
  QPainterPath triangle;
  triangle.moveTo(16, 2.5);
  triangle.lineTo(30, 28.5);
  triangle.lineTo(2, 28.5);
  triangle.closeSubpath();
  p.setPen(QPen(QColor(0x8A, 0x4B, 0x00), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(0xF5, 0xB0, 0x1B));
  p.drawPath(triangle);
  p.setPen(QPen(QColor(0x30, 0x20, 0x00), 3.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(16, 11), QPointF(16, 19.5));
  p.drawPoint(QPointF(16, 24.5));
}

void DrawQuarterTurn(QPainter& p) {
  // Three quarters of a circle with an arrow head: a quarter turn clockwise.
  p.setPen(QPen(QColor(0x1F, 0x4E, 0x8C), 3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  const QRectF circle(6, 6, 20, 20);
  p.drawArc(circle, 90 * 16, -270 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1F, 0x4E, 0x8C));
  p.drawPolygon(QPolygonF({QPointF(16, 1), QPointF(23, 6), QPointF(16, 11)}));
}

void DrawJunction(QPainter& p) {
  // Two pipes meeting in a tee: the junction the buttons below act on.
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
  p.setBrush(QColor(0x6F, 0x8F, 0xB5));
  p.drawRect(QRectF(3, 11, 26, 8));
  p.drawRect(QRectF(12, 19, 8, 10));
}

void DrawNewJunction(QPainter& p) {
  DrawJunction(p);
  p.setPen(QPen(QColor(0x2E, 0x9D, 0x3A), 4, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(25, 1), QPointF(25, 11));
  p.drawLine(QPointF(20, 6), QPointF(30, 6));
}

void DrawCopyJunction(QPainter& p) {
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
  p.setBrush(QColor(0xC8, 0xD6, 0xE8));
  p.drawRect(QRectF(2, 3, 18, 18));
  p.setBrush(QColor(0x6F, 0x8F, 0xB5));
  p.drawRect(QRectF(11, 11, 18, 18));
}

void DrawDeleteJunction(QPainter& p) {
  DrawJunction(p);
  p.setPen(QPen(QColor(0xC6, 0x28, 0x28), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(20, 2), QPointF(29, 11));
  p.drawLine(QPointF(29, 2), QPointF(20, 11));
}

}  // namespace

QPixmap DrawnPartPicture(const QString& name) {
  QPixmap picture(kSize, kSize);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  if (name == QLatin1String("junction_complete")) {
    DrawComplete(p);
  } else if (name == QLatin1String("junction_incomplete")) {
    DrawIncomplete(p);
  } else if (name == QLatin1String("BitBtn4")) {
    DrawQuarterTurn(p);
  } else if (name == QLatin1String("Button2")) {
    DrawNewJunction(p);
  } else if (name == QLatin1String("BitBtn3")) {
    DrawCopyJunction(p);
  } else if (name == QLatin1String("BitBtn5")) {
    DrawDeleteJunction(p);
  } else {
    p.end();
    return {};
  }
  return picture;
}

QIcon PartIcon(const std::string& program_dir, const QString& name) {
  // The junction buttons do what the menu's junction commands do: without a picture of
  // their own they show the command's.
  QStringList files{name};
  if (name == QLatin1String("Button2")) files << QStringLiteral("actNewJunction");
  if (name == QLatin1String("BitBtn5")) files << QStringLiteral("actDeleteJunction");
  for (const QString& candidate : files) {
    const QString file = QString::fromStdString(program_dir) + QStringLiteral("resources/icons/") + candidate + ".png";
    if (!QFileInfo::exists(file)) continue;
    QIcon icon(file);
    if (!icon.isNull()) return icon;
  }
  const QPixmap drawn = DrawnPartPicture(name);
  return drawn.isNull() ? QIcon() : QIcon(drawn);
}

}  // namespace ravovev::gui

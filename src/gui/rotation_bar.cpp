#include "rotation_bar.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>
#include <exception>

#include "qt_text.h"
#include "shell/application.h"

namespace ravovev::gui {

namespace {

// resources/icons/<name>.png when the program has it, otherwise an arc with an arrow
// head (clockwise for minus 90, counter-clockwise for plus 90) or, for the dialog
// button, the arc with a small angle mark.
QIcon RotationGlyph(const std::string& program_dir, const char* name, int mode) {
  const QString file = QString::fromStdString(program_dir) + "resources/icons/" + name + ".png";
  if (QFile::exists(file)) return QIcon(file);
  QPixmap pixmap(24, 24);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink(0x10, 0x30, 0x80);
  p.setPen(QPen(ink, 2));
  const QRectF circle(4, 4, 16, 16);
  if (mode == 0) {
    p.drawArc(circle, 0, 270 * 16);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(12, 12), QPointF(20, 12));
    p.drawLine(QPointF(12, 12), QPointF(17.5, 6.5));
    return QIcon(pixmap);
  }
  const bool counter_clockwise = mode == 1;
  p.drawArc(circle, 90 * 16, (counter_clockwise ? 1 : -1) * 270 * 16);
  // Arrow head at the end of the arc.
  QPainterPath head;
  if (counter_clockwise) {
    head.moveTo(20, 12);
    head.lineTo(16.5, 8);
    head.lineTo(23.5, 8);
  } else {
    head.moveTo(4, 12);
    head.lineTo(0.5, 8);
    head.lineTo(7.5, 8);
  }
  head.closeSubpath();
  p.fillPath(head, ink);
  return QIcon(pixmap);
}

}  // namespace

RotationBar::RotationBar(Application& app, QWidget* parent) : QFrame(parent), app_(app) {
  setObjectName("pnlRotation");
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(1);
  layout->addWidget(MakeButton("btnRotDialog", 0, "Drehen ..."));
  layout->addWidget(MakeButton("btnRotPlus", 1, "+90"));
  layout->addWidget(MakeButton("btnRotMinus", 2, "-90"));
  adjustSize();
  hide();
}

QToolButton* RotationBar::MakeButton(const char* name, int mode, const QString& hint) {
  auto* button = new QToolButton(this);
  button->setObjectName(name);
  button->setIcon(RotationGlyph(app_.ProgramDir(), name, mode));
  button->setIconSize(QSize(24, 24));
  button->setAutoRaise(true);
  button->setToolTip(hint);
  button->setAccessibleName(hint);
  button->setFocusPolicy(Qt::NoFocus);
  connect(button, &QToolButton::clicked, this, [this, mode] { Rotate(mode); });
  return button;
}

void RotationBar::Rotate(int mode) {
  try {
    const auto rotate = [this, mode] { app_.Edit([mode](JunctionEditor& e) { e.RotationBarButton(mode); }); };
    if (scope_)
      scope_(rotate);
    else
      rotate();
  } catch (const std::exception& e) {
    emit coreFailed(ToQString(e.what()));
  }
  Sync();
  emit coreChanged();
}

void RotationBar::Sync(const QWidget* anchor) {
  const bool visible = app_.Editor().RotationBarVisible();
  if (visible && anchor != nullptr && parentWidget() != nullptr) {
    const QPoint corner = anchor->mapTo(parentWidget(), QPoint(8, 8));
    if (pos() != corner) move(corner);
  }
  if (visible != isVisible()) {
    setVisible(visible);
    if (visible) raise();
  }
}

}  // namespace ravovev::gui

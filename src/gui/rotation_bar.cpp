/*
 * Builds the floating frame of three icon buttons and keeps it matching the editor's rotation bar
 * state. Each button passes its mode (0 for the dialog button, 1 for "+90", 2 for "-90") to
 * Rotate. Rotate runs the editor's RotationBarButton through the optional core-call scope and
 * turns a thrown exception into coreFailed. Whether or not the call failed, it then calls Sync and
 * emits coreChanged.
 */
#include "rotation_bar.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <exception>

#include "program_icons.h"
#include "qt_text.h"
#include "app/application.h"

namespace ravovev::gui {

namespace {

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
  // The bar stays hidden until a Sync finds the editor's rotation bar visible.
  hide();
}

QToolButton* RotationBar::MakeButton(const char* name, int mode, const QString& hint) {
  auto* button = new QToolButton(this);
  button->setObjectName(name);
  button->setIcon(ProgramIcon(app_.ProgramDir(), name));
  button->setIconSize(QSize(24, 24));
  button->setAutoRaise(true);
  button->setToolTip(hint);
  button->setAccessibleName(hint);
  // Without focus, a click leaves keyboard focus on whatever widget had it.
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
  // Called without an anchor, Sync only shows or hides the bar and leaves its position as it was.
  Sync();
  emit coreChanged();
}

void RotationBar::Sync(const QWidget* anchor) {
  const bool visible = app_.Editor().RotationBarVisible();
  if (visible && anchor != nullptr && parentWidget() != nullptr) {
    // The corner lies 8 pixels in from the anchor's top left, in parent coordinates: an anchor at
    // (100, 40) puts the bar at (108, 48). mapTo needs the parent to be an ancestor of the anchor.
    const QPoint corner = anchor->mapTo(parentWidget(), QPoint(8, 8));
    if (pos() != corner) move(corner);
  }
  if (visible != isVisible()) {
    setVisible(visible);
    // Raised so the bar floats above sibling widgets such as the drawing panel.
    if (visible) raise();
  }
}

}  // namespace ravovev::gui

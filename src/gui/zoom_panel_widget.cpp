#include "zoom_panel_widget.h"

#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QWheelEvent>
#include <exception>

#include "drawing_surface.h"
#include "program_icons.h"
#include "qt_text.h"
#include "app/application.h"

namespace ravovev::gui {

namespace {

// A zoom button that acts on the press of any mouse button (plus and minus repeat while
// held); the left button keeps Qt's own handling, so the button also looks pressed.
class ZoomButton : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) {
      QToolButton::mousePressEvent(event);
    } else if (event->button() == Qt::RightButton || event->button() == Qt::MiddleButton) {
      setDown(true);
      emit pressed();
      event->accept();
    }
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) {
      QToolButton::mouseReleaseEvent(event);
    } else if (event->button() == Qt::RightButton || event->button() == Qt::MiddleButton) {
      setDown(false);
      emit released();
      event->accept();
    }
  }
};

ZoomButtonKind KindOf(int kind) { return static_cast<ZoomButtonKind>(kind); }

}  // namespace

ZoomPanelWidget::ZoomPanelWidget(Application& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName("ZoomBox");
  setAutoFillBackground(true);
  BuildChildren();
}

ZoomPanelWidget::~ZoomPanelWidget() {
  // The application must not draw into a buffer that is about to go.
  surface_->ReleaseBuffer([this] { app_.SetSurface(nullptr); });
}

ZoomPanel& ZoomPanelWidget::Panel() const { return app_.Main().Panel(); }

QWidget* ZoomPanelWidget::Surface() const { return surface_; }

const QImage& ZoomPanelWidget::Buffer() const { return surface_->Buffer(); }

void ZoomPanelWidget::SetSurfaceCursor(CursorKind kind) { surface_->SetCursorKind(kind); }

PanelRect ZoomPanelWidget::GlobalRect() const {
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  return PanelRect{origin.x(), origin.y(), width(), height()};
}

void ZoomPanelWidget::BuildChildren() {
  surface_ = new DrawingSurface(this);
  SurfaceMouseHandlers& h = surface_->Handlers();
  h.press = [this](MouseButton b, QPoint p) { MousePressed(b, p); };
  h.move = [this](QPoint p) { MouseMoved(p); };
  h.release = [this](MouseButton b, QPoint p) { MouseReleased(b, p); };
  h.double_click = [this](MouseButton b, QPoint p) { DoubleClicked(b, p); };
  h.resized = [this] { SurfaceResized(); };

  auto make_bar = [this](Qt::Orientation orientation, const char* name) {
    auto* bar = new QScrollBar(orientation, this);
    bar->setObjectName(name);
    bar->setRange(ScrollBarState::kMin, ScrollBarState::kMax);
    bar->setSingleStep(1);
    bar->setPageStep(917);
    bar->setValue(500);
    // The window zooms on the wheel; the bars must not scroll on the same notch.
    bar->installEventFilter(this);
    return bar;
  };
  hbar_ = make_bar(Qt::Horizontal, "sbHorizontal");
  vbar_ = make_bar(Qt::Vertical, "sbVertical");
  connect(hbar_, &QScrollBar::valueChanged, this, [this](int v) { Scrolled(true, v); });
  connect(vbar_, &QScrollBar::valueChanged, this, [this](int v) { Scrolled(false, v); });

  auto make_button = [this](const char* name, const char* icon, const char* hint) {
    auto* button = new ZoomButton(this);
    button->setObjectName(name);
    button->setAutoRaise(true);  // flat
    button->setIcon(ProgramIcon(app_.ProgramDir(), icon));
    button->setAccessibleName(hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
  };
  minus_ = make_button("btnZoomMinus", "Z_MINUS", "-");
  plus_ = make_button("btnZoomPlus", "Z_PLUS", "+");
  reset_ = make_button("btnZoomReset", "Z_RESET", "1:1");
  // No Qt auto-repeat: the repeat runs in the model on its own timer.
  connect(minus_, &QToolButton::pressed, this, [this] { ZoomPressed(static_cast<int>(ZoomButtonKind::Minus)); });
  connect(plus_, &QToolButton::pressed, this, [this] { ZoomPressed(static_cast<int>(ZoomButtonKind::Plus)); });
  connect(minus_, &QToolButton::released, this, [this] { ZoomReleased(); });
  connect(plus_, &QToolButton::released, this, [this] { ZoomReleased(); });
  connect(reset_, &QToolButton::clicked, this, [this] { ZoomReset(); });

  auto make_label = [this](const char* name, const char* colour) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setStyleSheet(QString("color: %1;").arg(colour));
    return label;
  };
  coordinates_ = make_label("lbCoordinates", "#000080");
  scale_ = make_label("lbScale", "#800000");
  coordinates_->setText(ToQString(Panel().CoordinatesLabel()));
  scale_->setText(ToQString(Panel().ScaleLabel()));

  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  setPalette(palette);
}

void ZoomPanelWidget::resizeEvent(QResizeEvent*) { LayoutChildren(); }

void ZoomPanelWidget::LayoutChildren() {
  const int w = width();
  const int h = height();
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  // Bottom strip: two bar heights across the whole width; right strip: one bar width.
  const int strip_top = h - 2 * bar;
  const int hbar_width = std::max(0, w - 6 * bar);
  hbar_->setGeometry(0, strip_top, hbar_width, bar);
  vbar_->setGeometry(w - bar, 0, bar, std::max(0, strip_top));
  const int button_w = 2 * bar;
  const int button_h = 2 * bar;
  minus_->setGeometry(hbar_width, strip_top, button_w, button_h);
  plus_->setGeometry(hbar_width + button_w, strip_top, button_w, button_h);
  reset_->setGeometry(hbar_width + 2 * button_w, strip_top, button_w, button_h);
  minus_->setIconSize(QSize(button_w - 6, button_h - 6));
  plus_->setIconSize(QSize(button_w - 6, button_h - 6));
  reset_->setIconSize(QSize(button_w - 6, button_h - 6));

  QFont font("Arial");
  font.setPixelSize(std::max(6, bar - 1));
  coordinates_->setFont(font);
  scale_->setFont(font);
  const int label_top = strip_top + bar + 1;
  const int scale_left = hbar_width - 2 * button_w;
  coordinates_->setGeometry(8, label_top, std::max(0, scale_left - 16), bar - 1);
  scale_->setGeometry(scale_left, label_top, std::max(0, hbar_width - scale_left), bar - 1);

  surface_->setGeometry(0, 0, std::max(1, w - bar), std::max(1, strip_top));
  // The surface's own resize notification rebuilds the buffer; a widget not shown yet
  // gets it only when shown, so the buffer is made here for the first time.
  if (!surface_->HasBuffer()) SurfaceResized();
}

void ZoomPanelWidget::SurfaceResized() {
  if (surface_->HasBuffer() && surface_->BufferSize() == surface_->size()) return;
  if (ButtonDragActive()) {
    // The button is held: the new buffer waits for the release.
    repaint_waiting_ = true;
    return;
  }
  Guarded([this] {
    RebuildBuffer();
    Repaint();
    // A pending insertion can last long: its preview is drawn afresh on the next move.
    ForgetWipedPreview();
  });
}

void ZoomPanelWidget::RebuildBuffer() {
  // The application draws the junction and the panel the rubber band through it.
  surface_->ReplaceBuffer(surface_->size(), [this](Canvas* canvas) { app_.SetSurface(canvas); });
}

bool ZoomPanelWidget::PreviewActive() const { return app_.Main().Panel().InsertPending() || ButtonDragActive(); }

bool ZoomPanelWidget::ButtonDragActive() const {
  const ZoomPanel& panel = app_.Main().Panel();
  return panel.Mode() == MouseMode::MoveStart || panel.Mode() == MouseMode::Move || panel.RubberBand();
}

void ZoomPanelWidget::Repaint() {
  if (PreviewActive() && !dispatching_) preview_wiped_ = true;
  Panel().Paint();
  surface_->update();
}

void ZoomPanelWidget::RequestRepaint() {
  if (ButtonDragActive()) {
    repaint_waiting_ = true;
    return;
  }
  Guarded([this] {
    Repaint();
    ForgetWipedPreview();
  });
}

void ZoomPanelWidget::ForgetWipedPreview() {
  if (!preview_wiped_) return;
  preview_wiped_ = false;
  if (PreviewActive()) app_.PreviewsWiped();
}

void ZoomPanelWidget::Sync() {
  Guarded([this] {
    ForgetWipedPreview();
    if (repaint_waiting_ && !ButtonDragActive()) {
      repaint_waiting_ = false;
      if (surface_->BufferSize() != surface_->size()) RebuildBuffer();
      Repaint();
    }
  });
  MirrorScrollBars();
  MirrorLabels();
  // The core may have drawn into the buffer (a timer's replayed moves): show it.
  surface_->update();
}

void ZoomPanelWidget::MirrorScrollBars() {
  const ScrollBarState& h = Panel().ScrollBar(ScrollBarKind::Horizontal);
  const ScrollBarState& v = Panel().ScrollBar(ScrollBarKind::Vertical);
  // Under a blocker: the mirrored value must not come back as a scroll.
  const QSignalBlocker block_h(hbar_);
  const QSignalBlocker block_v(vbar_);
  if (hbar_->pageStep() != h.large_change) hbar_->setPageStep(h.large_change);
  if (hbar_->value() != h.position) hbar_->setValue(h.position);
  if (vbar_->pageStep() != v.large_change) vbar_->setPageStep(v.large_change);
  if (vbar_->value() != v.position) vbar_->setValue(v.position);
}

void ZoomPanelWidget::MirrorLabels() {
  const QString coordinates = ToQString(Panel().CoordinatesLabel());
  if (coordinates_->text() != coordinates) coordinates_->setText(coordinates);
  const QString scale = ToQString(Panel().ScaleLabel());
  if (scale_->text() != scale) scale_->setText(scale);
}

template <typename F>
bool ZoomPanelWidget::Guarded(F&& call) {
  try {
    if (scope_)
      scope_(call);
    else
      call();
    return true;
  } catch (const std::exception& e) {
    emit coreFailed(ToQString(e.what()));
  }
  return false;
}

void ZoomPanelWidget::AfterCommand() {
  Sync();
  emit coreChanged();
}

// ---------------------------------------------------------------- mouse

void ZoomPanelWidget::MousePressed(MouseButton button, QPoint p) {
  dispatching_ = true;
  Guarded([&] { Panel().MousePress(button, {p.x(), p.y()}); });
  dispatching_ = false;
  AfterCommand();
}

void ZoomPanelWidget::MouseMoved(QPoint p) {
  // A move draws only the previews; the labels follow, nothing else is mirrored.
  dispatching_ = true;
  Guarded([&] { Panel().MouseMove({p.x(), p.y()}); });
  dispatching_ = false;
  surface_->update();
  MirrorLabels();
}

void ZoomPanelWidget::MouseReleased(MouseButton button, QPoint p) {
  dispatching_ = true;
  Guarded([&] { Panel().MouseRelease(button, {p.x(), p.y()}); });
  dispatching_ = false;
  AfterCommand();
}

void ZoomPanelWidget::DoubleClicked(MouseButton button, QPoint p) {
  // The second press of a double click arrives as this event: recentre on the press
  // before, then handle the press as any other.
  dispatching_ = true;
  Guarded([&] {
    if (button == MouseButton::Left) Panel().DoubleClick();
    Panel().MousePress(button, {p.x(), p.y()});
  });
  dispatching_ = false;
  AfterCommand();
}

// ---------------------------------------------------------------- zoom buttons, bars

void ZoomPanelWidget::ZoomPressed(int kind) {
  Guarded([&] { Panel().ZoomButtonPressed(KindOf(kind)); });
  AfterCommand();
}

void ZoomPanelWidget::ZoomReleased() {
  Guarded([&] { Panel().ZoomButtonReleased(); });
  AfterCommand();
}

void ZoomPanelWidget::ZoomReset() {
  Guarded([&] { Panel().ZoomButton(ZoomButtonKind::Reset); });
  AfterCommand();
}

void ZoomPanelWidget::Scrolled(bool horizontal, int value) {
  Guarded([&] { Panel().Scroll(horizontal ? ScrollBarKind::Horizontal : ScrollBarKind::Vertical, value); });
  // Mirrored back at once: a page step clamped at the end of the range arrives as a
  // smaller step, which the model takes as millimetres and places the thumb itself.
  AfterCommand();
}

bool ZoomPanelWidget::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == hbar_ || watched == vbar_) && event->type() == QEvent::Wheel) {
    event->ignore();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace ravovev::gui

#pragma once
// The drawing panel's model: the three view records (home, current, previous), zooming,
// scrolling, recentring, the scale and coordinates labels, the zoom buttons with their
// auto-repeat, and the mouse dispatch by mouse mode. It works in pixels of the drawing
// surface and knows no toolkit: the widget forwards events and mirrors the state.
#include <functional>
#include <string>

#include "geometry/points.h"
#include "view/canvas.h"
#include "junction/editing_operations.h"
#include "util/panel_ports.h"
#include "view/view_record.h"
#include "util/timers.h"

namespace ravovev {

enum class MouseMode { Unset, Nothing, Zoom, Insert, MoveStart, Move };
// "", "Nothing", "Zoom", "Insert", "MoveStart", "Move".
const char* MouseModeName(MouseMode mode);

enum class MouseButton { Left, Right, Middle };
enum class ZoomButtonKind { Minus, Plus, Reset };
enum class ScrollBarKind { Horizontal, Vertical };

struct ScrollBarState {
  static constexpr int kMin = 0;
  static constexpr int kMax = 1000;
  int position = 500;
  int large_change = 917;
  friend bool operator==(const ScrollBarState&, const ScrollBarState&) = default;
};

// Notifications the panel raises; unassigned ones are skipped.
struct ZoomPanelEvents {
  std::function<void()> on_paint;  // draw the junction onto the surface
  std::function<void(MouseButton, ScreenPoint)> on_mouse_down;
  std::function<void(MouseButton, ScreenPoint)> on_mouse_up;
  std::function<void(ScreenPoint)> on_mouse_move;
  std::function<void()> on_zoom_in;
  std::function<void()> on_zoom_out;
  std::function<void()> on_zoom_reset;
  std::function<void()> on_double_click;
};

class ZoomPanel {
 public:
  static constexpr int kRepeatTimer = timers::kZoomRepeat;  // timer id of the zoom buttons' auto-repeat
  static constexpr int kRepeatFirstMs = timers::kZoomRepeatFirstMs;
  static constexpr int kRepeatNextMs = timers::kZoomRepeatNextMs;
  static constexpr double kPickRadius = 100;  // mm: picking and hover reach

  ZoomPanel(PanelPort& port, TimerPort& timers, EditingOperations& editing);

  // --- surface and collaborators
  void SetSurfaceSize(int width, int height);
  int SurfaceWidth() const { return width_; }
  int SurfaceHeight() const { return height_; }
  // Where the rubber band is drawn with the inverting pen (may be null: nothing drawn).
  void SetOverlayCanvas(Canvas* canvas) { overlay_ = canvas; }
  ZoomPanelEvents& Events() { return events_; }

  // --- view
  const ViewRecord& HomeView() const { return home_; }
  const ViewRecord& CurrentView() const { return current_; }
  // Replaces the current view as a whole (the printout draws at a page's view and puts
  // the screen's back afterwards); no repaint, no scroll bar or label update.
  void SetCurrentView(const ViewRecord& view) { current_ = view; }
  const ViewRecord& PreviousView() const { return previous_; }
  bool ViewReady() const { return view_ready_; }
  std::optional<ScreenPoint> TryWorldToScreen(const WorldPoint& w) const { return ravovev::TryWorldToScreen(current_, w); }
  ScreenPoint WorldToScreen(const WorldPoint& w) const { return ravovev::WorldToScreen(current_, w); }
  PlanePoint ScreenToWorld(ScreenPoint s) const { return ravovev::ScreenToWorld(current_, s); }

  void SetHomeView(double mx, double my, double x1, double x2, double y1, double y2);
  void ZoomBy(double f);
  void ZoomButton(ZoomButtonKind which);
  void ZoomWindow(double x1, double x2, double y1, double y2);
  void CenterOn(ScreenPoint s);
  void RestorePreviousView();
  void UpdateScrollBars();

  double ZoomFactor() const { return zoom_factor_; }
  void SetZoomFactor(double f) { zoom_factor_ = f; }

  // --- paint: raises on_paint; a point beyond the pixel range while drawing sends the
  // view back to the previous one (or home when that is the same) and asks a repaint.
  void Paint();

  // --- zoom buttons: plus and minus act on the press and repeat while held.
  void ZoomButtonPressed(ZoomButtonKind which);
  void ZoomButtonReleased();
  void TimerExpired(int id);

  // --- scroll bars
  const ScrollBarState& ScrollBar(ScrollBarKind bar) const;
  // The bar reports a new position (thumb, arrow or page step).
  void Scroll(ScrollBarKind bar, int new_position);

  // --- labels
  const std::string& ScaleLabel() const { return scale_label_; }
  const std::string& CoordinatesLabel() const { return coordinates_label_; }

  // --- mouse
  MouseMode Mode() const { return mode_; }
  void SetMode(MouseMode mode) { mode_ = mode; }
  void MousePress(MouseButton button, ScreenPoint p);
  void MouseMove(ScreenPoint p);
  void MouseRelease(MouseButton button, ScreenPoint p);
  void DoubleClick();

  ScreenPoint DownPoint() const { return down_; }
  ScreenPoint LastPoint() const { return last_; }
  bool RubberBand() const { return rubber_band_; }
  // The surface was repainted in full while the rubber band was shown, which wiped it:
  // the next move draws the band without first inverting the old one away, so no
  // ghost is left. A window calls it (through Application::PreviewsWiped) after a
  // repaint of its own during a drag.
  void RubberBandInvalidated() { band_wiped_ = true; }
  bool MoveArmed() const { return move_armed_; }
  bool InsertPending() const { return insert_pending_; }
  void SetInsertPending(bool pending) { insert_pending_ = pending; }
  ScreenPoint ReleasePoint() const { return release_point_; }

  static constexpr const char* kMoveStatus = "Bitte, zwei Punkte eingeben!";

 private:
  void SetScaleLabel();
  void DrawRubberBand(ScreenPoint a, ScreenPoint b);
  // Status panels 3 and 4; false when the move handling is to end here.
  bool Hover(PlanePoint w);
  void RecoverFromOverflow();
  int NearestElement(PlanePoint w, double& distance) const;
  void RepeatAction();

  PanelPort& port_;
  TimerPort& timers_;
  EditingOperations& editing_;
  Canvas* overlay_ = nullptr;
  bool band_wiped_ = false;  // the band drawn last is no longer on the surface
  ZoomPanelEvents events_;

  int width_ = 0, height_ = 0;
  ViewRecord home_, current_, previous_;
  bool view_ready_ = false;
  double zoom_factor_ = 1.25;

  ScrollBarState hbar_, vbar_;
  std::string scale_label_ = "1 : 1";
  std::string coordinates_label_ = "X= 0  Y= 0";

  MouseMode mode_ = MouseMode::Unset;
  ScreenPoint down_, last_;
  bool rubber_band_ = false;
  bool move_armed_ = false;
  bool insert_pending_ = false;
  ScreenPoint release_point_;

  bool repeat_plus_ = false, repeat_minus_ = false;
  int repeat_interval_ = 0;  // 0 while the repeat timer is off
};

}  // namespace ravovev

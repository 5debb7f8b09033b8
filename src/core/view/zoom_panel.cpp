/*
 * Keeps three views: home, fitted to the given rectangle; current; and previous, saved before each
 * change. Zoom steps, window zoom, recentring and scrolling drive these views, and most of them
 * refresh the scale label and the per-mille scroll bar state afterwards. Painting and the mouse
 * handlers catch ViewOverflow and fall back to the previous view, then to home. Mouse handling is
 * a state machine on mode_: Zoom draws an inverting rubber band and zooms to it on release;
 * Nothing picks an element and arms a move (MoveStart, then Move on the first drag); Insert passes
 * drags and the release to the editing operations. Hovering fills status panels 3 and 4.
 */
#include "view/zoom_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "util/numbers.h"
#include "util/separated_text.h"

namespace ravovev {

namespace {

// "x,y" as written into the element table and the point list.
// "x,y" of two whole numbers without a sign before the comma's partner other than '-':
// the common case, read without allocating; the value is the one StrToFloatMibo gives.
bool ReadWholePair(const std::string& text, PlanePoint& p) {
  double v[2] = {0, 0};
  std::size_t i = 0;
  const std::size_t n = text.size();
  for (int k = 0; k < 2; ++k) {
    const bool negative = i < n && text[i] == '-';
    if (negative) ++i;
    const std::size_t start = i;
    long long value = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') value = value * 10 + (text[i++] - '0');
    // More than 15 digits is left to the general parser, so the long long cannot overflow and the
    // value stays exact in a double.
    if (i == start || i - start > 15) return false;
    v[k] = static_cast<double>(negative ? -value : value);
    if (k == 0) {
      if (i >= n || text[i] != ',') return false;
      ++i;
    }
  }
  // Trailing text, such as a decimal part, a space or a third field, falls back to the general
  // parse.
  if (i != n) return false;
  p = {v[0], v[1]};
  return true;
}

std::optional<PlanePoint> ParsePosition(const std::string& text) {
  PlanePoint whole;
  if (ReadWholePair(text, whole)) return whole;
  try {
    // Fields 1 and 2 of the comma-separated text. A field that fails conversion makes the position
    // unknown instead of raising.
    return PlanePoint{StrToFloatMibo(GetField(text, ',', 1)), StrToFloatMibo(GetField(text, ',', 2))};
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

int ClampToInt(double value, int lo, int hi) {
  // std::clamp passes NaN through unchanged, and casting NaN to int is undefined, so NaN maps to
  // lo.
  if (std::isnan(value)) return lo;
  return static_cast<int>(std::clamp(value, static_cast<double>(lo), static_cast<double>(hi)));
}

template <typename F, typename... Args>
void Raise(const F& f, Args&&... args) {
  // Unassigned handlers are skipped, so every notification is optional.
  if (f) f(std::forward<Args>(args)...);
}

}  // namespace

const char* MouseModeName(MouseMode mode) {
  switch (mode) {
    case MouseMode::Unset: return "";
    case MouseMode::Nothing: return "Nothing";
    case MouseMode::Zoom: return "Zoom";
    case MouseMode::Insert: return "Insert";
    case MouseMode::MoveStart: return "MoveStart";
    case MouseMode::Move: return "Move";
  }
  return "";
}

ZoomPanel::ZoomPanel(PanelPort& port, TimerPort& timers, EditingOperations& editing)
    : port_(port), timers_(timers), editing_(editing) {}

void ZoomPanel::SetSurfaceSize(int width, int height) {
  width_ = width;
  height_ = height;
}

// ---------------------------------------------------------------- view

void ZoomPanel::SetHomeView(double mx, double my, double x1, double x2, double y1, double y2) {
  // Uses the surface size set before this call. The current view starts equal to home, and
  // view_ready_ unlocks ZoomBy, ZoomButton and CenterOn.
  home_ = FitView(width_, height_, mx, my, x1, x2, y1, y2);
  current_ = home_;
  view_ready_ = true;
}

void ZoomPanel::ZoomBy(double f) {
  if (!view_ready_) return;
  // The view before the step is what RestorePreviousView and overflow recovery bring back.
  previous_ = current_;
  ViewRecord& v = current_;
  v.cx = (v.xmin + v.xmax) / 2;
  v.cy = (v.ymin + v.ymax) / 2;
  // w and h are the window's size in pixels at the old scale. Dividing the scale by f and
  // respanning with them shows f times more world: with f = 1.25, a 400 mm wide window becomes 500
  // mm wide.
  const double w = (v.xmax - v.xmin) * v.scaleX;
  const double h = (v.ymax - v.ymin) * v.scaleY;
  v.scaleX /= f;
  v.scaleY /= f;
  SpanAroundCentre(v, w, h);
  SetScaleLabel();
  UpdateScrollBars();
  port_.Repaint();
}

void ZoomPanel::ZoomButton(ZoomButtonKind which) {
  if (!view_ready_) return;
  switch (which) {
    case ZoomButtonKind::Minus:
      // With the default factor of 1.25 the scale shrinks, so the view zooms out. Plus divides by
      // the reciprocal, which zooms in.
      ZoomBy(zoom_factor_);
      Raise(events_.on_zoom_out);
      break;
    case ZoomButtonKind::Plus:
      ZoomBy(1 / zoom_factor_);
      Raise(events_.on_zoom_in);
      break;
    case ZoomButtonKind::Reset: {
      const ViewRecord before = current_;
      current_ = home_;
      // ZoomBy(1) keeps home's scale, respans it to the current window's pixel size, and updates
      // labels, bars and paint. It also sets previous_ to home, which the next line replaces.
      ZoomBy(1);
      previous_ = before;  // the view before the reset can be brought back
      Raise(events_.on_zoom_reset);
      break;
    }
  }
}

void ZoomPanel::ZoomWindow(double x1, double x2, double y1, double y2) {
  previous_ = current_;
  // The rectangle is fitted into a square of the surface's smaller side.
  const int d = std::min(width_, height_);
  // No margins, no view_ready_ check and no repaint here. Example: on an 800 x 600 surface with a
  // 300 x 100 mm rectangle, d = 600 and the scale is min(600/300, 600/100) = 2. Respanning over
  // 800 x 600 then shows 400 x 300 mm.
  ViewRecord v = FitView(d, d, 0, 0, x1, x2, y1, y2);
  SpanAroundCentre(v, width_, height_);
  current_ = v;
  SetScaleLabel();
  UpdateScrollBars();
}

void ZoomPanel::CenterOn(ScreenPoint s) {
  if (!view_ready_) return;
  previous_ = current_;
  ViewRecord& v = current_;
  const double w = (v.xmax - v.xmin) * v.scaleX;
  const double h = (v.ymax - v.ymin) * v.scaleY;
  // ScreenToWorld rounds to whole millimetres, so the new centre is whole. The scale is kept.
  const PlanePoint c = ScreenToWorld(s);
  v.cx = c.x;
  v.cy = c.y;
  SpanAroundCentre(v, w, h);
  UpdateScrollBars();
  port_.Repaint();
}

void ZoomPanel::RestorePreviousView() {
  // previous_ is left as it is, so a second call changes nothing further.
  current_ = previous_;
  SetScaleLabel();
  UpdateScrollBars();
  port_.Repaint();
}

void ZoomPanel::UpdateScrollBars() {
  const ViewRecord& h = home_;
  const ViewRecord& c = current_;
  const double hw = h.xmax - h.xmin;
  // Page size and position are per mille of the home view. Example: a window half as wide as home
  // gives a large change of 500, and a centre at home's middle gives position 500.
  if (hw == 0) return;
  // A large change is at most 32765 and at least 1 (a view far smaller than the home
  // view would otherwise give a page step of 0).
  hbar_.large_change = ClampToInt(RoundHalfEven((c.xmax - c.xmin) * 1000 / hw), 1, 32765);
  hbar_.position = ClampToInt(RoundHalfEven((c.cx - h.xmin) / hw * 1000), ScrollBarState::kMin, ScrollBarState::kMax);
  const double hh = h.ymax - h.ymin;
  // An empty home height leaves the vertical bar as it was, while the horizontal bar has already
  // been updated.
  if (hh == 0) return;
  vbar_.large_change = ClampToInt(RoundHalfEven((c.ymax - c.ymin) * 1000 / hh), 1, 32765);
  vbar_.position =
      ClampToInt(1000 - RoundHalfEven((c.cy - h.ymin) / hh * 1000), ScrollBarState::kMin, ScrollBarState::kMax);
}

void ZoomPanel::SetScaleLabel() {
  if (home_.scaleX == 0 || current_.scaleX == 0) return;
  // Example: r = 2 reads "2 : 1" and r = 0.5 reads "1 : 2". Ratios from 0.999 up stay on the "x :
  // 1" side.
  const double r = current_.scaleX / home_.scaleX;
  if (r >= 0.999) {
    scale_label_ = FormatGeneral(r, 3) + " : 1";
  } else {
    scale_label_ = "1 : " + FormatGeneral(home_.scaleX / current_.scaleX, 3);
  }
}

void ZoomPanel::Paint() {
  try {
    Raise(events_.on_paint);
  } catch (const ViewOverflow&) {
    RecoverFromOverflow();
  }
}

void ZoomPanel::RecoverFromOverflow() {
  // The first overflow goes back to the previous view, and RestorePreviousView repaints it. If
  // that paint overflows too, previous now equals current, so the next call goes home.
  if (!(previous_ == current_)) {
    RestorePreviousView();
  } else if (!(home_ == current_)) {
    // The previous view fails as well: the home view is the last safe one.
    current_ = previous_ = home_;
    SetScaleLabel();
    UpdateScrollBars();
    port_.Repaint();
  }
  // Otherwise nothing is left to go back to; asking for another repaint would loop.
}

// ---------------------------------------------------------------- zoom buttons

void ZoomPanel::ZoomButtonPressed(ZoomButtonKind which) {
  if (which == ZoomButtonKind::Reset) return;  // the reset button acts on a click
  // The button acts once at once. The timer fires after kRepeatFirstMs, and TimerExpired then
  // switches it to kRepeatNextMs.
  repeat_plus_ = which == ZoomButtonKind::Plus;
  repeat_minus_ = which == ZoomButtonKind::Minus;
  repeat_interval_ = kRepeatFirstMs;
  timers_.StartTimer(kRepeatTimer, kRepeatFirstMs);
  ZoomButton(which);
}

void ZoomPanel::ZoomButtonReleased() {
  repeat_plus_ = repeat_minus_ = false;
  // repeat_interval_ being 0 marks the timer as off, so a release without a press stops nothing.
  if (repeat_interval_ != 0) timers_.StopTimer(kRepeatTimer);
  repeat_interval_ = 0;
}

void ZoomPanel::TimerExpired(int id) {
  if (id != kRepeatTimer || repeat_interval_ == 0) return;
  // Only the first expiry restarts the timer with the follow-up interval; later expiries leave it
  // running.
  if (repeat_interval_ != kRepeatNextMs) {
    repeat_interval_ = kRepeatNextMs;
    timers_.StartTimer(kRepeatTimer, kRepeatNextMs);
  }
  if (repeat_plus_) ZoomButton(ZoomButtonKind::Plus);
  if (repeat_minus_) ZoomButton(ZoomButtonKind::Minus);
}

// ---------------------------------------------------------------- scroll bars

const ScrollBarState& ZoomPanel::ScrollBar(ScrollBarKind bar) const {
  return bar == ScrollBarKind::Horizontal ? hbar_ : vbar_;
}

void ZoomPanel::Scroll(ScrollBarKind bar, int new_position) {
  ScrollBarState& state = bar == ScrollBarKind::Horizontal ? hbar_ : vbar_;
  const int d = new_position - state.position;
  if (d == 0) return;
  state.position = new_position;
  // A move of exactly large_change counts as a page step. Example: home 12000 mm wide and d = 917
  // give e = 11004 and a shift of round(11004 - 917) = 10087 mm. Any other move shifts by d
  // millimetres.
  const bool page = std::abs(d) == state.large_change;
  ViewRecord& c = current_;
  if (bar == ScrollBarKind::Horizontal) {
    double shift = d;  // an arrow step or a thumb drag: one unit is one millimetre
    if (page) {
      const double e = d * (home_.xmax - home_.xmin) / 1000;
      shift = RoundHalfEven(e - e / 12);  // 11/12 of a page
    }
    c.cx += shift;
    c.xmin += shift;
    c.xmax += shift;
  } else {
    double shift = -d;  // the bar grows downwards, the world upwards
    if (page) {
      const double e = -d * (home_.ymax - home_.ymin) / 1000;
      shift = RoundHalfEven(e - e / 12);
    }
    c.cy += shift;
    c.ymin += shift;
    c.ymax += shift;
  }
  // Recomputes the positions from the moved centre, so the stored position can differ from
  // new_position after rounding or clamping.
  UpdateScrollBars();
  port_.Repaint();
}

// ---------------------------------------------------------------- mouse

int ZoomPanel::NearestElement(PlanePoint w, double& distance) const {
  // Positions that cannot be parsed are skipped. distance is written only when an element is
  // found; otherwise -1 comes back. On equal distances the lower index wins.
  int best = -1;
  const int n = editing_.ElementCount();
  for (int i = 0; i < n; ++i) {
    const auto p = ParsePosition(editing_.ElementPosition(i));
    if (!p) continue;
    const double d = Distance(*p, w);
    if (best < 0 || d < distance) {
      best = i;
      distance = d;
    }
  }
  return best;
}

void ZoomPanel::DrawRubberBand(ScreenPoint a, ScreenPoint b) {
  if (overlay_ == nullptr) return;
  const Pen saved_pen = overlay_->GetPen();
  const Brush saved_brush = overlay_->GetBrush();
  // The inverting pen makes a second draw of the same rectangle remove the first. MouseMove and
  // MouseRelease rely on this to erase the band.
  overlay_->SetPen(Pen{Colour::FromRgb(0xFF0000), 1, PenStyle::DashDotDot, PenMode::Invert});
  overlay_->SetBrush(Brush{Colour{}, true});
  overlay_->Rectangle(a, b);
  overlay_->SetPen(saved_pen);
  overlay_->SetBrush(saved_brush);
}

void ZoomPanel::MousePress(MouseButton button, ScreenPoint p) {
  try {
    switch (button) {
      case MouseButton::Right:
        down_ = last_ = p;
        // The right button only selects the element nearest the pointer.
        editing_.SelectNearestElement(ScreenToWorld(p));
        break;
      case MouseButton::Middle:
        break;
      case MouseButton::Left:
        down_ = last_ = p;
        // Set for every left press and read at release to tell whether a left drag ended.
        rubber_band_ = true;
        band_wiped_ = false;
        if (mode_ == MouseMode::Zoom) {
          DrawRubberBand(down_, down_);
        } else if (mode_ == MouseMode::Nothing) {
          const PlanePoint w = ScreenToWorld(p);
          double distance = 0;
          const int nearest = NearestElement(w, distance);
          // Beyond the pick radius nothing happens. A press on another element only selects it,
          // and a press on the selected one arms the move.
          if (nearest < 0 || distance > kPickRadius) return;
          if (nearest != editing_.SelectedElement()) {
            editing_.SelectNearestElement(w);
            return;
          }
          mode_ = MouseMode::MoveStart;
          port_.SetCursor(CursorKind::SizeAll);
          port_.SetStatus(0, kMoveStatus);
          move_armed_ = true;
          editing_.BeginMove();
          // The band's origin sits on the element's reference point.
          const std::string position = editing_.Element(nearest).position;
          const WorldPoint origin{static_cast<double>(StrToIntMibo(GetField(position, ',', 1))),
                                  static_cast<double>(StrToIntMibo(GetField(position, ',', 2))), 0};
          // The band origin moves to the element's reference point in pixels. An overflow here is
          // recovered below.
          down_ = WorldToScreen(origin);
        }
        break;
    }
  } catch (const ViewOverflow&) {
    RecoverFromOverflow();
  }
  // The early returns in Nothing mode skip this notification.
  Raise(events_.on_mouse_down, button, p);
}

void ZoomPanel::MouseMove(ScreenPoint p) {
  // Runs on every move, even before the view is ready.
  editing_.ClearSharedBrush();
  if (!view_ready_ || p == last_) return;
  try {
    if (rubber_band_ && mode_ == MouseMode::Zoom) {
      // Inverting at the last drawn position erases the old band, unless a full repaint already
      // wiped it.
      if (!band_wiped_) DrawRubberBand(down_, last_);  // removes the old band
      band_wiped_ = false;
      DrawRubberBand(down_, p);
    }
    if (mode_ == MouseMode::Insert) {
      try {
        // Passes the new and previous world points. ViewOverflow goes to the outer recovery; any
        // other failure only drops this preview.
        editing_.DragInsert(ScreenToWorld(p), ScreenToWorld(last_));
      } catch (const ViewOverflow&) {
        throw;
      } catch (const std::exception&) {
        // A preview that cannot be drawn is skipped; the next move tries again.
      }
    } else if ((mode_ == MouseMode::MoveStart || mode_ == MouseMode::Move) && move_armed_) {
      if (editing_.ElementCount() == 0) return;
      editing_.DragMove(ScreenToWorld(p), ScreenToWorld(last_));
      // The first drag turns MoveStart into Move. Only Move commits on release; a release still in
      // MoveStart cancels.
      mode_ = MouseMode::Move;
    }
  } catch (const ViewOverflow&) {
    RecoverFromOverflow();
  }
  // last_ is updated only after drawing, so the next move erases the band at this position.
  last_ = p;
  const PlanePoint w = ScreenToWorld(p);
  // A false result skips the coordinates label and on_mouse_move.
  if (!Hover(w)) return;
  coordinates_label_ = "X= " + FormatFixed0(w.x) + "   Y= " + FormatFixed0(w.y);
  Raise(events_.on_mouse_move, p);
}

bool ZoomPanel::Hover(PlanePoint w) {
  // Joint under the mouse: the nearest point-list row within reach.
  double best = kPickRadius;
  int row = -1;
  const int rows = editing_.PointRowCount();
  for (int i = 0; i < rows; ++i) {
    for (const bool partner : {false, true}) {
      const std::string& text = editing_.PointRowPosition(i, partner);
      if (text.empty()) continue;
      const auto p = ParsePosition(text);
      if (!p) continue;
      const double d = Distance(*p, w);
      if (d < best) {
        best = d;
        row = i;
      }
    }
  }
  const PanelPointRow shown = row < 0 ? PanelPointRow{} : editing_.PointRow(row);
  port_.SetStatus(3, row < 0 ? std::string()
                             : shown.first_conn + "/" + shown.partner_conn + "  -  DN:" + shown.dn + "  -  " +
                                   shown.gasket);

  // Element under the mouse.
  double distance = 0;
  const int element = NearestElement(w, distance);
  // An element exactly at the pick radius is not shown on hover.
  if (element < 0 || !(distance < kPickRadius)) {
    port_.SetStatus(4, "");
    return true;
  }
  const PanelElement e = editing_.Element(element);
  // The element number is shown one-based.
  port_.SetStatus(4, std::to_string(element + 1) + "    Typ:" + e.name + "  DN" + e.dn);
  return editing_.ShowHoverDefinition(element);
}

void ZoomPanel::MouseRelease(MouseButton button, ScreenPoint p) {
  try {
    if (button == MouseButton::Left && rubber_band_) {
      rubber_band_ = false;
      if (mode_ == MouseMode::Zoom) {
        if (!band_wiped_) DrawRubberBand(down_, last_);  // removes the band
        band_wiped_ = false;
      } else if (mode_ == MouseMode::Move) {
        // The number CommitMove returns goes to status panel 5.
        const int snapped = editing_.CommitMove(ScreenToWorld(p));
        port_.SetStatus(5, std::to_string(snapped));
        port_.SetCursor(CursorKind::Arrow);
        mode_ = MouseMode::Nothing;
      }
    }
    if (mode_ == MouseMode::MoveStart) {
      port_.SetCursor(CursorKind::Arrow);
      mode_ = MouseMode::Nothing;
      editing_.CancelMove();
    }
    if (mode_ == MouseMode::Zoom) {
      // A band of 2 pixels or less in either direction keeps the mode for another try.
      if (std::abs(down_.x - last_.x) > 2 && std::abs(down_.y - last_.y) > 2) {
        const ScreenPoint left_top{std::min(down_.x, last_.x), std::min(down_.y, last_.y)};
        const ScreenPoint right_bottom{std::max(down_.x, last_.x), std::max(down_.y, last_.y)};
        const PlanePoint lt = ScreenToWorld(left_top);
        const PlanePoint rb = ScreenToWorld(right_bottom);
        // The left-top pixel holds the larger world y, so rb.y is the lower bound and lt.y the
        // upper.
        ZoomWindow(lt.x, rb.x, rb.y, lt.y);
        port_.Repaint();
        port_.SetCursor(CursorKind::Arrow);
        mode_ = MouseMode::Nothing;
      }
    }
    if (mode_ == MouseMode::Insert) {
      // Ends insert mode, clears the pending flag and keeps the release pixel for ReleasePoint.
      editing_.CommitInsert(ScreenToWorld(p), p);
      mode_ = MouseMode::Nothing;
      insert_pending_ = false;
      release_point_ = p;
    }
  } catch (const ViewOverflow&) {
    RecoverFromOverflow();
  }
  // Runs after every release, including one recovered from an overflow.
  editing_.SetInteractive();
  Raise(events_.on_mouse_up, button, p);
}

void ZoomPanel::DoubleClick() {
  // down_ is the last press point, or the element origin when a press armed a move.
  CenterOn(down_);
  Raise(events_.on_double_click);
}

}  // namespace ravovev

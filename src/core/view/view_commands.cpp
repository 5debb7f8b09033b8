/*
 * Keeps the display options that the renderer reads and the tool bar mirrors, and sends zoom
 * commands to the zoom panel or to the zoom-all callback. Every toggle and size change updates the
 * options and then asks the port for a repaint.
 */
#include "view/view_commands.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace ravovev {

namespace {

// trunc(size * num / den) exactly, in integers; held within the int range.
int ScaleSize(int size, int num, int den) {
  // The 64-bit product cannot overflow: 24 * 11 / 10 = 264 / 10 = 26.
  const std::int64_t scaled = static_cast<std::int64_t>(size) * num / den;  // truncates towards zero
  if (scaled > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(scaled);
}

}  // namespace

ViewCommands::ViewCommands(ZoomPanel& panel, PanelPort& port, std::function<void()> zoom_all)
    : panel_(panel), port_(port), zoom_all_(std::move(zoom_all)) {}

void ViewCommands::ApplyStoredValues(int connection_points_shown, int element_number_size) {
  options_.connection_points_shown = connection_points_shown;
  // Only the stored value 1 presses the connect button.
  options_.show_connect_pressed = connection_points_shown == 1;
  options_.element_number_size = element_number_size;
  // A size of 0 means the numbers are hidden and the size buttons are disabled.
  options_.show_numbers_pressed = element_number_size != 0;
  options_.size_buttons_enabled = element_number_size != 0;
}

void ViewCommands::ZoomAll() {
  if (zoom_all_) zoom_all_();
}

void ViewCommands::ZoomWindowMode(std::string_view two_point_text) {
  panel_.SetMode(MouseMode::Zoom);
  port_.SetCursor(CursorKind::Crosshair);
  port_.SetStatus(0, std::string(two_point_text));
}

void ViewCommands::ZoomWindowKey() { ZoomWindowMode(kZoomWindowKeyStatus); }

void ViewCommands::ZoomIn() { panel_.ZoomButton(ZoomButtonKind::Plus); }

void ViewCommands::ZoomOut() { panel_.ZoomButton(ZoomButtonKind::Minus); }

bool ViewCommands::Wheel(ScreenPoint pointer, const PanelRect& panel, int delta) {
  const bool inside = panel.left < pointer.x && pointer.x < panel.left + panel.width && panel.top < pointer.y &&
                      pointer.y < panel.top + panel.height;
  // Only a pointer strictly inside the rectangle zooms. A positive delta divides the scale by 0.8,
  // so it zooms in.
  if (inside) panel_.ZoomBy(delta > 0 ? 0.8 : 1.25);  // one step per notification
  return false;
}

void ViewCommands::ShowConnectionPoints(bool pressed) {
  options_.show_connect_pressed = pressed;
  options_.connection_points_shown = pressed ? 1 : 0;
  port_.Repaint();
}

void ViewCommands::ShowElementNumbers(bool pressed) {
  options_.show_numbers_pressed = pressed;
  options_.element_number_size = pressed ? kShownNumberSize : 0;
  options_.size_buttons_enabled = pressed;
  port_.Repaint();
}

void ViewCommands::ShowDimensions(bool pressed) {
  options_.show_dimensions_pressed = pressed;
  port_.Repaint();
}

void ViewCommands::BiggerNumbers() {
  // Sizes up to 9 never grow, because 9 * 11 / 10 truncates to 9. A hidden size of 0 stays 0.
  options_.element_number_size = ScaleSize(options_.element_number_size, 11, 10);
  port_.Repaint();
}

void ViewCommands::SmallerNumbers() {
  // From 13 one step gives 117 / 10 = 11, which is below the guard, so shrinking stops there.
  if (options_.element_number_size > 12) options_.element_number_size = ScaleSize(options_.element_number_size, 9, 10);
  port_.Repaint();
}

}  // namespace ravovev

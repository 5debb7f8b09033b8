#pragma once
// The main window's view commands: zoom all, zoom window mode, zoom steps, the mouse
// wheel, the three display toggles and the size of the element numbers. They change
// what the drawing shows, never the junction.
#include <functional>
#include <string>
#include <string_view>

#include "view/zoom_panel.h"

namespace ravovev {

// The state the junction renderer reads and the tool bar mirrors.
struct DisplayOptions {
  bool show_connect_pressed = true;      // tbShowConnect
  int connection_points_shown = 1;       // stored with the junction
  bool show_numbers_pressed = true;      // tbShowElemId
  int element_number_size = 24;          // pixels; 0 while the numbers are hidden
  bool size_buttons_enabled = true;      // tbBigger and tbSmaller
  bool show_dimensions_pressed = true;   // tbMessuring
  friend bool operator==(const DisplayOptions&, const DisplayOptions&) = default;
};

// A rectangle in the coordinates of a wheel notification's pointer.
struct PanelRect {
  int left = 0, top = 0, width = 0, height = 0;
};

class ViewCommands {
 public:
  static constexpr const char* kZoomWindowKeyStatus = "Bitte, zwei Punkte auswahlen!";
  static constexpr int kShownNumberSize = 18;

  // zoom_all shows the whole junction (the junction renderer's ZoomAll).
  ViewCommands(ZoomPanel& panel, PanelPort& port, std::function<void()> zoom_all);

  const DisplayOptions& Options() const { return options_; }

  // Loading or creating a junction sets the two stored values and the buttons.
  void ApplyStoredValues(int connection_points_shown, int element_number_size);

  void ZoomAll();
  // Zoom window command: mode "Zoom", crosshair, `two_point_text` (the translation of
  // "@TwoPoint") in status panel 0.
  void ZoomWindowMode(std::string_view two_point_text);
  // The key W: the same with the fixed, untranslated status text.
  void ZoomWindowKey();
  void ZoomIn();   // menu "vergrössern", Page Up
  void ZoomOut();  // menu "verkleinern", Page Down
  // Wheel notification with the pointer and the panel's rectangle in the same
  // coordinates. Returns whether the notification is consumed (never).
  bool Wheel(ScreenPoint pointer, const PanelRect& panel, int delta);

  // The check buttons; `pressed` is the button's state after the click.
  void ShowConnectionPoints(bool pressed);
  void ShowElementNumbers(bool pressed);
  void ShowDimensions(bool pressed);
  void BiggerNumbers();
  void SmallerNumbers();

 private:
  ZoomPanel& panel_;
  PanelPort& port_;
  std::function<void()> zoom_all_;
  DisplayOptions options_;
};

}  // namespace ravovev

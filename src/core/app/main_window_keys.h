#pragma once
// The main window's keys: the application-wide key handler (zoom steps, junction
// switching, element number size, zoom window, the editor's R and Escape) and the
// keyboard shortcuts of the menu commands, in one table shared by every driver.
//
// How a window uses it: its one key filter on the main window's QWindow maps a key
// event to a KeyStroke and calls PressKey when IsFilterKey(stroke) holds (W, R and
// Escape only while no text field has the focus); it eats the event when PressKey
// returns KeyOutcome::Consumed. The remaining strokes of the table are its QAction
// shortcuts, which call the same commands. A script names a stroke as "Ctrl+PageUp".
#include <optional>
#include <string>
#include <string_view>

#include "junction/junction_editor.h"

namespace ravovev {

class Application;

enum class KeyCode { PageUp, PageDown, Up, Down, A, D, N, O, R, S, T, U, W, Y, Z, Delete, Escape };

struct KeyStroke {
  KeyCode key = KeyCode::Escape;
  bool ctrl = false;
  bool shift = false;  // only Ctrl+Shift+Z (redo) takes Shift
  friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// "PageUp", "Ctrl+PageUp", "W", "Ctrl+Delete", "Ctrl+Shift+Z" ...; none for a name not in
// the table.
std::optional<KeyStroke> ParseKeyName(std::string_view name);
std::string KeyName(KeyStroke stroke);

// True for the strokes the application-wide key handler takes (PageUp, PageDown, with
// or without Ctrl, Ctrl+Up, Ctrl+Down, W, R, Escape); the others are menu shortcuts.
bool IsFilterKey(KeyStroke stroke);

// Runs the stroke's command. NotMine for a stroke that is not in the table. The zoom
// steps, junction switching and number size are Consumed; W, R and Escape are
// PassedOn, so the focused control sees them too.
KeyOutcome PressKey(Application& app, KeyStroke stroke);

}  // namespace ravovev

/*
 * Maps key names to key codes in one table and runs the command each known stroke stands for.
 * ParseKeyName and KeyName turn script names into strokes and back, Known decides which key and
 * modifier combinations exist, and IsFilterKey splits the known strokes into those the window's
 * key filter handles and those that are menu shortcuts. PressKey rejects unknown strokes first,
 * then either calls the planner and its view commands directly or hands editor keys to the
 * junction editor through Application::Edit.
 */
#include "app/main_window_keys.h"

#include <array>

#include "app/application.h"

namespace ravovev {

namespace {

struct KeyEntry {
  const char* name;
  KeyCode key;
};

// Both parsing and naming search this table linearly; every KeyCode has exactly one entry.
constexpr std::array<KeyEntry, 17> kKeys{{{"PageUp", KeyCode::PageUp},
                                          {"PageDown", KeyCode::PageDown},
                                          {"Up", KeyCode::Up},
                                          {"Down", KeyCode::Down},
                                          {"A", KeyCode::A},
                                          {"D", KeyCode::D},
                                          {"N", KeyCode::N},
                                          {"O", KeyCode::O},
                                          {"R", KeyCode::R},
                                          {"S", KeyCode::S},
                                          {"T", KeyCode::T},
                                          {"U", KeyCode::U},
                                          {"W", KeyCode::W},
                                          {"Y", KeyCode::Y},
                                          {"Z", KeyCode::Z},
                                          {"Delete", KeyCode::Delete},
                                          {"Escape", KeyCode::Escape}}};

KeyOutcome Editor(Application& app, EditorKey key, bool ctrl) {
  // The outcome stays NotMine unless the editor's answer is stored inside the Edit callback.
  KeyOutcome outcome = KeyOutcome::NotMine;
  app.Edit([&](JunctionEditor& e) { outcome = e.KeyPressed(key, ctrl); });
  return outcome;
}

// Whether the stroke is one the table knows (plain or with Ctrl).
bool Known(KeyStroke s) {
  // Redo is Ctrl+Y or Ctrl+Shift+Z; no other stroke of the table takes Shift.
  if (s.key == KeyCode::Z) return s.ctrl && s.shift;
  // Apart from Ctrl+Shift+Z, any stroke with Shift is unknown, so "Shift+PageUp" parses to
  // nothing.
  if (s.shift) return false;
  switch (s.key) {
    case KeyCode::PageUp:
    case KeyCode::PageDown:
    case KeyCode::W:
    case KeyCode::R:
    case KeyCode::Delete:
      return true;
    case KeyCode::Escape:
      // Escape exists only without Ctrl.
      return !s.ctrl;
    case KeyCode::Up:
    case KeyCode::Down:
    case KeyCode::A:
    case KeyCode::D:
    case KeyCode::N:
    case KeyCode::O:
    case KeyCode::S:
    case KeyCode::T:
    case KeyCode::U:
    case KeyCode::Y:
      // These letters and arrows exist only with Ctrl: plain "A" is unknown, "Ctrl+A" is known.
      return s.ctrl;
    case KeyCode::Z:
      return false;  // taken above
  }
  return false;
}

}  // namespace

std::optional<KeyStroke> ParseKeyName(std::string_view name) {
  KeyStroke stroke;
  constexpr std::string_view kCtrl = "Ctrl+";
  constexpr std::string_view kShift = "Shift+";
  // Ctrl+ must come before Shift+: "Shift+Ctrl+Z" strips Shift+, then looks up "Ctrl+Z", which no
  // entry matches, and fails.
  if (name.substr(0, kCtrl.size()) == kCtrl) {
    stroke.ctrl = true;
    name.remove_prefix(kCtrl.size());
  }
  if (name.substr(0, kShift.size()) == kShift) {
    stroke.shift = true;
    name.remove_prefix(kShift.size());
  }
  for (const KeyEntry& entry : kKeys) {
    if (name != entry.name) continue;
    stroke.key = entry.key;
    // A name from the table with the wrong modifiers, such as "Ctrl+Escape", is rejected here.
    if (!Known(stroke)) return std::nullopt;
    return stroke;
  }
  return std::nullopt;
}

std::string KeyName(KeyStroke stroke) {
  for (const KeyEntry& entry : kKeys)
    if (entry.key == stroke.key)
      return std::string(stroke.ctrl ? "Ctrl+" : "") + (stroke.shift ? "Shift+" : "") + entry.name;
  return {};
}

bool IsFilterKey(KeyStroke s) {
  switch (s.key) {
    case KeyCode::PageUp:
    case KeyCode::PageDown:
      return true;
    case KeyCode::Up:
    case KeyCode::Down:
      // Ctrl+Up and Ctrl+Down go through the filter; a plain Up or Down is not a known stroke.
      return s.ctrl;
    case KeyCode::W:
    case KeyCode::R:
    case KeyCode::Escape:
      // Ctrl+R is known but is not a filter key, so it reaches the editor only as a menu shortcut.
      return !s.ctrl;
    default:
      return false;
  }
}

KeyOutcome PressKey(Application& app, KeyStroke s) {
  // Without this check a stroke such as plain "A" would fall into the switch and run ZoomAll.
  if (!Known(s)) return KeyOutcome::NotMine;
  Planner& main = app.Main();
  ViewCommands& view = main.View();
  const JunctionList& list = main.Junctions();
  switch (s.key) {
    case KeyCode::PageUp:
      if (!s.ctrl) view.ZoomIn();
      else if (list.Selected() + 1 < list.Count()) main.SelectJunction(list.Selected() + 1);
      return KeyOutcome::Consumed;
    case KeyCode::PageDown:
      if (!s.ctrl) view.ZoomOut();
      else if (list.Selected() > 0) main.SelectJunction(list.Selected() - 1);
      return KeyOutcome::Consumed;
    case KeyCode::Up:
      view.BiggerNumbers();
      return KeyOutcome::Consumed;
    case KeyCode::Down:
      view.SmallerNumbers();
      return KeyOutcome::Consumed;
    case KeyCode::W:
      view.ZoomWindowKey();
      // The zoom window key is returned as PassedOn, so the key filter does not eat it.
      return KeyOutcome::PassedOn;
    case KeyCode::A:
      view.ZoomAll();
      return KeyOutcome::Consumed;
    case KeyCode::S:
      main.Save();
      return KeyOutcome::Consumed;
    case KeyCode::O:
      main.Open();
      return KeyOutcome::Consumed;
    case KeyCode::N:
      main.New();
      return KeyOutcome::Consumed;
    case KeyCode::Delete:
      // Ctrl+Delete removes the whole junction; plain Delete goes to the editor, which decides
      // whether it deletes an element.
      if (s.ctrl) {
        main.DeleteJunction();
        return KeyOutcome::Consumed;
      }
      return Editor(app, EditorKey::Delete, false);
    case KeyCode::Escape:
      return Editor(app, EditorKey::Escape, false);
    case KeyCode::R:
      return Editor(app, EditorKey::R, s.ctrl);
    case KeyCode::D:
      return Editor(app, EditorKey::D, true);
    case KeyCode::T:
      return Editor(app, EditorKey::T, true);
    case KeyCode::U:
      return Editor(app, EditorKey::U, true);
    case KeyCode::Y:
    case KeyCode::Z:
      // Known accepts Y and Z only with Ctrl (Z also needs Shift), so both reach here as redo.
      return Editor(app, EditorKey::Redo, true);
  }
  return KeyOutcome::NotMine;
}

}  // namespace ravovev

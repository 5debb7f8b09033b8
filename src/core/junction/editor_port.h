#pragma once
// What the junction editor asks of the window around it, beyond the drawing panel's
// status bar, cursor and repaint (PanelPort) and the timers (TimerPort): messages,
// the Yes/No question of deleting, the rotation dialog, the completeness mark of the
// junction list and the selection panel's open-DN list.
#include <string>

namespace ravovev {

// The rotation dialog's choices. They are kept between two uses of the dialog.
struct RotationChoice {
  static constexpr int kFree = 5;  // index of "Frei:" / "Free:"
  bool left = true;                // "nach Links" (true) or "nach Rechts"
  int angle_index = 0;             // "30°", "45°", "90°", "180°", "270°", "Frei:"
  double free_angle = 15;          // the whole-number field of "Frei:"
  friend bool operator==(const RotationChoice&, const RotationChoice&) = default;
};

// The turn in degrees the dialog's choices stand for: the chosen angle, or the free
// value rounded to whole degrees, negative for "nach Links".
int RotationChangeOf(const RotationChoice& choice);

class EditorPort {
 public:
  virtual ~EditorPort() = default;
  // A message of the main window's translation table in the active language.
  virtual std::string Translate(const std::string& key) const = 0;
  // A Yes/No question captioned "RavoVEV"; true for "Yes".
  virtual bool AskYesNo(const std::string& question) = 0;
  // A message with an OK button.
  virtual void Inform(const std::string& text) = 0;
  // Shows the rotation dialog with `choice` as its current choices; on "OK" the
  // dialog's choices are written back and true comes back, on "Abbrechen" false.
  virtual bool AskRotation(RotationChoice& choice) = 0;
  // Runs the completeness test of the junction and shows its mark in the junction list.
  virtual void UpdateCompletenessMark() = 0;
  // The selection panel rebuilds its open-DN list (which calls RebuildOpenDNList).
  virtual void RebuildOpenDnList() = 0;
  // Appends a DN to the selection panel's open-DN list unless it is there already.
  virtual void AddOpenDn(const std::string& dn) = 0;
};

}  // namespace ravovev

#pragma once
// Everything the main window's model asks of the platform: message boxes, file and
// naming dialogs, timers, status bar panels, the cursor, repaints and opening a
// document with its associated application. The GUI implements it with Qt (every
// message box captioned "RavoVEV"); tests and the command-line program implement it
// with scripted answers and a virtual clock. The core passes texts only.
#include <optional>
#include <string>

#include "i18n/translatable_component.h"
#include "outputs/output_ports.h"
#include "util/panel_ports.h"

namespace ravovev {

// An open or save file dialog.
struct FileDialogRequest {
  std::string default_extension;  // ".nuro"
  std::string filter;             // "NURO|*.nuro"
  std::string initial_folder;     // empty: the platform's choice
  std::string proposed_name;      // the file name the dialog starts with; empty: none
};

// Timers, status panels, cursor and repaint come from the panel ports, so the zoom
// panel's auto-repeat and the main window's timers run on the same clock. Messages
// (Inform), opening documents and the progress of long commands come from the outputs'
// port (OutputUi); progress has do-nothing defaults, so a port without a waiting panel
// need not care. The translation component's refusal message is shown as information.
class UiPort : public TimerPort, public OutputUi, public LanguageMessages {
 public:
  // The chosen path, or nothing when the dialog was cancelled.
  virtual std::optional<std::string> ChooseOpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> ChooseSaveFile(const FileDialogRequest& request) = 0;
  // The junction naming dialog with the initial text of its edit field: the edited text
  // on "OK", nothing on "Abrechen" or when it is closed.
  virtual std::optional<std::string> AskName(const std::string& initial_text) = 0;

  void ShowMessage(const std::string& text) override { Inform(text); }
};

}  // namespace ravovev

#pragma once
// Everything the main window's model asks of the platform: message boxes, file and
// naming dialogs, timers, status bar panels, the cursor, repaints and opening a
// document with its associated application. The GUI implements it with Qt (every
// message box captioned "RavoVEV"); tests and the command-line program implement it
// with scripted answers and a virtual clock. The core passes texts only.
#include <optional>
#include <string>

#include "i18n/translatable_component.h"
#include "view/panel_ports.h"

namespace ravovev {

enum class Answer { Yes, No, Cancel, OK };

// The buttons of a question box.
enum class AnswerButtons { OK, YesNo, YesNoCancel };

// An open or save file dialog.
struct FileDialogRequest {
  std::string default_extension;  // ".nuro"
  std::string filter;             // "NURO|*.nuro"
  std::string initial_folder;     // empty: the platform's choice
  std::string proposed_name;      // the file name the dialog starts with; empty: none
};

// Long commands (the outputs that load every junction in turn).
//
// How a window uses it: between BeginProgress and EndProgress it shows a busy cursor
// and a waiting panel with a progress bar of `total` steps; StepProgress reports that
// step `done` (1-based) of `total` begins and returns false when the user asked to
// cancel, after which the command ends with OutputCancelled and restores the
// project as it was. EndProgress comes also when the command fails.
class ProgressPort {
 public:
  virtual ~ProgressPort() = default;
  virtual void BeginProgress(int /*total*/) {}
  virtual bool StepProgress(int /*done*/, int /*total*/) { return true; }
  virtual void EndProgress() {}
};

// Timers, status panels, cursor and repaint come from the panel ports, so the zoom
// panel's auto-repeat and the main window's timers run on the same clock. The
// translation component's refusal message is shown as information. Progress of long
// commands has do-nothing defaults, so a port without a waiting panel need not care.
class UiPort : public TimerPort, public PanelPort, public LanguageMessages, public ProgressPort {
 public:
  // A question; the answer is one of the buttons offered.
  virtual Answer Ask(const std::string& question, AnswerButtons buttons) = 0;
  // Information with an OK button.
  virtual void Inform(const std::string& text) = 0;
  // The chosen path, or nothing when the dialog was cancelled.
  virtual std::optional<std::string> ChooseOpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> ChooseSaveFile(const FileDialogRequest& request) = 0;
  // The junction naming dialog with the initial text of its edit field: the edited text
  // on "OK", nothing on "Abrechen" or when it is closed.
  virtual std::optional<std::string> AskName(const std::string& initial_text) = 0;
  // Opens a document with the desktop's associated application.
  virtual void OpenDocument(const std::string& path) = 0;

  void ShowMessage(const std::string& text) override { Inform(text); }
};

}  // namespace ravovev

#pragma once
// What the outputs over a project (PDF print, spreadsheet print, tender texts, picture
// export) need of the main window: the project model they read and reload junction by
// junction, and the window's messages, document opening, repaints and progress. The
// Planner and the UiPort implement these; the outputs know nothing else of the window.
#include <string>

#include "junction/element_table.h"
#include "util/settings_table.h"
#include "util/panel_ports.h"

namespace ravovev {

// The four texts of project data (project data page, file header, printed documents).
struct ProjectData {
  std::string name;         // "Projektname:"
  std::string designation;  // "Benennung:"
  std::string date;         // "Datum:" (free text)
  std::string author;       // "Autor:"
};

enum class Answer { Yes, No, Cancel, OK };

// The buttons of a question box.
enum class AnswerButtons { OK, YesNo, YesNoCancel };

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

// The window as the outputs see it: status panels, cursor and repaints, progress,
// questions, messages and opening the written document.
class OutputUi : public PanelPort, public ProgressPort {
 public:
  // A question captioned "RavoVEV"; the answer is one of the buttons offered.
  virtual Answer Ask(const std::string& question, AnswerButtons buttons) = 0;
  // Information with an OK button.
  virtual void Inform(const std::string& text) = 0;
  // Opens a document with the desktop's associated application.
  virtual void OpenDocument(const std::string& path) = 0;
};

// The project as the outputs see it.
class OutputProject {
 public:
  virtual ~OutputProject() = default;
  virtual const SettingsLocation& Settings() const = 0;
  virtual std::string Translate(const std::string& key) const = 0;
  virtual int ActiveLanguage() const = 0;
  virtual int DiagnosticLevel() const = 0;
  virtual const ProjectData& Data() const = 0;
  virtual const std::string& ProjectFileName() const = 0;

  // The junction list: count, names, the selected entry (-1 none), the current junction.
  virtual int JunctionCount() const = 0;
  virtual const std::string& JunctionName(int index) const = 0;
  // The list icon: the completeness value, 1 incomplete.
  virtual int JunctionIcon(int index) const = 0;
  virtual int SelectedJunction() const = 0;
  virtual int CurrentJunction() const = 0;
  // The element table of the junction loaded last.
  virtual ElementTable& Elements() = 0;
  virtual void StoreJunction(int index) = 0;
  virtual void LoadJunction(int index) = 0;
  virtual void SelectJunction(int index) = 0;
  // While set, selecting a junction loads nothing and no element is highlighted.
  virtual void SetBatchOutput(bool on) = 0;
  // The drawing panel: its size in pixels and "zoom all".
  virtual int SurfaceWidth() const = 0;
  virtual int SurfaceHeight() const = 0;
  virtual void ZoomAllView() = 0;
};

}  // namespace ravovev

#pragma once
// The main window's model: every piece of state the main window owns and the commands
// of the project, the junction list, start-up, closing and the language switch. It
// talks to the platform only through UiPort; the GUI forwards events to it and mirrors
// its state into widgets after each command.
//
// Collaborators that live in other subsystems (the connection analysis, the
// completeness test, the catalogue stores, the junction renderer, the selection panel)
// are reached through PlannerServices, so the Planner runs headless with any of them
// missing; an unset service does nothing (see each member for its fallback).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "i18n/multi_lang.h"
#include "outputs/output_ports.h"
#include "junction/element_table.h"
#include "shell/help_documents.h"
#include "shell/junction_list.h"
#include "shell/project_lines.h"
#include "shell/ui_port.h"
#include "junction/edit_session.h"
#include "util/settings_table.h"
#include "junction/editing_operations.h"
#include "view/view_commands.h"
#include "view/zoom_panel.h"
#include "util/timers.h"

namespace ravovev {

struct PlannerServices {
  // Completeness value of the junction in the table (runs the analysis first):
  // 1 incomplete, 0 or negative complete. Unset: 1 for an empty table, otherwise 0.
  std::function<int(const ElementTable&)> check_completeness;
  // The connection analysis of the current junction.
  std::function<void(const ElementTable&)> analyse;
  // The catalogue's point list of an element read back from a project (`-`), by `Typ`
  // and `DxfName`. Unset: empty.
  std::function<std::string(const std::string& typ, const std::string& dxf_name)> stored_element_points;
  // Loads the product tree of tree_language (0 "TREE", otherwise "TREEEN") and the
  // element catalogue (again) and gives the tree nodes their icons.
  std::function<void(int tree_language)> load_catalogue;
  // The start page's header picture of the language (AfterLanguageChanged).
  std::function<void(int language)> show_header_picture;
  // Shows the whole junction (the junction renderer's ZoomAll on the drawing panel).
  std::function<void()> zoom_all;
  // Empties and rebuilds the open-DN list from the current junction.
  std::function<void()> rebuild_open_dn;
  std::function<void()> clear_open_dn;
  // Refreshes the selection panel for the selected tree node.
  std::function<void()> refresh_selection_panel;
  // Empties the parts-list, summary and project-totals grids of the bill of materials.
  std::function<void()> clear_material_grids;
  // Registers the ".nuro" file type with the desktop; errors are ignored.
  std::function<void()> register_file_type;
  // Today's date in the short date format; unset: dd.mm.yyyy of the system clock.
  std::function<std::string()> today;
  // Timers the Planner does not own itself (the insert follow-up ...).
  std::function<void(int id)> other_timer;
};

struct PlannerSetup {
  std::string program_dir;  // ends in '/': ravovev.ini and the resources
  std::string temp_dir;     // ends in '/': tixcad.ini and "unnamed.nuro"
  std::vector<std::string> main_words;  // the main window's translation table
  PlannerServices services;
};

// What the window shows around the drawing, mirrored by the GUI.
struct WindowState {
  bool start_page_visible = true;
  bool start_page_on_data_page = false;  // page 2 instead of the welcome page
  bool toolbar_enabled = false;
  bool commands_enabled = false;  // menus, junction buttons, selection panel
  bool tree_enabled = false;
  bool drawing_enabled = false;
  std::string project_name_field;  // right end of the tool bar
};

class Planner : public OutputProject {
 public:
  static constexpr int kStartTimer = timers::kStart;
  static constexpr int kSaveReminder = timers::kSaveReminder;
  static constexpr int kStartTimerMs = timers::kStartMs;
  static constexpr int kSaveReminderMs = timers::kSaveReminderMs;
  static constexpr const char* kUnnamedFile = "unnamed.nuro";
  // Shown when project data would break the project file.
  static constexpr const char* kHashInProjectData = "The character '#' cannot be used in the project data.";

  // ui and the optional external window must outlive the Planner. `window` receives the
  // main window's translated texts; without it only the caption is kept.
  Planner(UiPort& ui, PlannerSetup setup, TranslatableWindow* window = nullptr);
  ~Planner() override;
  Planner(const Planner&) = delete;
  Planner& operator=(const Planner&) = delete;

  // --- start-up and end
  // Creating the main window: diagnostic level, start timer, active language.
  void Create();
  // The main window is first shown: catalogue, command line, stored language, start page.
  void FirstShown(const std::string& first_parameter);
  // Closing the window ("Ende" or the close button). False when the user cancelled.
  bool Close();
  // A timer of the UI port expired.
  void TimerExpired(int id);

  // --- project
  void New();
  void Open();
  void Save();
  void SaveAs();
  void NewProjectFromWelcome();
  void ShowProjectData();
  // "OK" on the project data page with the four texts; false (and a message) when a
  // text contains '#', in which case nothing changes.
  bool ConfirmProjectData(const ProjectData& data);
  void OpenFromWelcome();
  // Opens the project file at `path` as Open does after its dialog (the list of recent
  // projects): asks "Speichern?" first when a project is open. From the welcome page it
  // then also hides the start page, starts the save reminder and enables all commands.
  void OpenPath(const std::string& path, bool from_welcome);
  // Opens the project text kept in `recovery_file` (crash recovery) as the project file
  // `project_file`, which it does not touch: the project counts as changed (two
  // snapshots), so the user decides whether a save writes it there.
  void OpenRecovered(const std::string& recovery_file, const std::string& project_file);
  // The project lines as a save would write them now, with the current junction's table
  // (without the row of an insertion in progress). Changes nothing; empty without a
  // project.
  std::vector<std::string> ProjectText() const;
  // Whether `text` (a ProjectText()) is what the project file holds, or what a new
  // project held when it was created: false from the first change until the next save.
  bool MatchesProjectFile(const std::vector<std::string>& text) const { return text == clean_text_; }
  void StoreJunction(int index) override;
  void LoadJunction(int index) override;
  void ReadJunctionList();

  // --- junction list
  void NewJunction();
  void CopyJunction();
  void RenameJunction();
  void DeleteJunction();
  // The user selects entry `index` of the list (-1: an empty area was clicked).
  void SelectJunction(int index) override;

  // --- language
  void SwitchLanguage(int language);

  // --- help documents (see help_documents.h)
  // Opens the entry's document of the program directory. A missing document is named
  // in a message ("@HelpMissing") instead of doing nothing, so the user knows why.
  void OpenHelp(HelpEntry entry);
  // The save dialog proposes the instructions of the active language; on "OK" the
  // document is copied there. A missing document is named before any dialog opens, and
  // a copy that fails is reported ("@CopyFailed") rather than passing as saved.
  void SaveInstructions();
  // The path OpenHelp hands to UiPort::OpenDocument.
  std::string HelpDocumentPath(HelpEntry entry) const;

  // --- undo list and completeness mark (undo itself is the junction editor's)
  void PushSnapshot();
  // Runs the completeness test, enables the list, selects entry 0 when none is
  // selected and gives the value to the selected entry as its icon.
  int CheckCompletenessMark();

  // --- state
  std::string Translate(const std::string& key) const override { return lang_.Translate(key); }
  int ActiveLanguage() const override { return lang_.ActiveLanguage(); }
  int DiagnosticLevel() const override { return diagnostic_level_; }
  const std::string& Caption() const { return caption_; }
  const std::string& StartFile() const { return start_file_; }
  const std::string& ProjectFileName() const override { return project_file_name_; }
  const ProjectData& Data() const override { return data_; }
  const std::vector<std::string>& Lines() const { return lbFile_; }
  const JunctionList& Junctions() const { return junctions_; }
  int CurrentJunction() const override { return current_index_; }
  const std::string& CurrentJunctionName() const { return current_name_; }
  ElementTable& Elements() override { return table_; }
  const ElementTable& Elements() const { return table_; }
  int SelectedElement() const { return edit_.selected; }
  void SetSelectedElement(int index);
  const UndoList& UndoSnapshots() const { return edit_.undo; }
  bool Interactive() const { return edit_.interactive; }
  void SetInteractive(bool on) { edit_.interactive = on; }
  // The selection, interactive flag and undo list, shared with the junction editor.
  EditSession& Session() { return edit_; }
  const EditSession& Session() const { return edit_; }
  bool BatchOutput() const { return batch_output_; }
  void SetBatchOutput(bool on) override { batch_output_ = on; }
  bool InsertPending() const { return panel_.InsertPending(); }
  const WindowState& Window() const { return window_; }
  ZoomPanel& Panel() { return panel_; }
  ViewCommands& View() { return view_; }
  const DisplayOptions& Display() const { return view_.Options(); }
  const SettingsLocation& Settings() const override { return settings_; }
  // --- the project as the outputs see it (OutputProject)
  int JunctionCount() const override { return junctions_.Count(); }
  const std::string& JunctionName(int index) const override { return junctions_.Entry(index).name; }
  int JunctionIcon(int index) const override { return junctions_.Entry(index).icon; }
  int SelectedJunction() const override { return junctions_.Selected(); }
  int SurfaceWidth() const override { return panel_.SurfaceWidth(); }
  int SurfaceHeight() const override { return panel_.SurfaceHeight(); }
  void ZoomAllView() override { view_.ZoomAll(); }
  // The editing side of the drawing panel (insert, move ...); null restores the
  // built-in one that only reads the element table.
  void SetEditing(EditingOperations* editing) { editing_target_ = editing; }

 private:
  // True when the help document exists; otherwise names it in a message.
  bool HelpDocumentPresent(const std::string& path);
  class WindowAdapter;
  class EditingForwarder;

  void Diagnostic(const char* text);
  void SetLine(std::size_t index, std::string text);
  void SelectFirstElement();
  void ZoomAll();
  void ResetUndo();
  void Analyse();
  void ShowProjectInCaption();
  void WriteProject(const std::string& path);
  // Reads the project file `path` into the project, named `project_file`.
  void ReadIntoProject(const std::string& path, const std::string& project_file);
  // The project as it is now is the one in its file.
  void MarkClean();
  void JunctionSwitch();
  // Refuses an existing name or one that would break the project file.
  bool NameAccepted(const std::string& name);
  std::string ProposedName(int number) const;
  void EnableAll();
  ProjectData DefaultProjectData() const;
  void StoreLanguageSetting();

  UiPort& ui_;
  PlannerServices services_;
  SettingsLocation settings_;
  std::string caption_;
  std::unique_ptr<WindowAdapter> window_adapter_;
  MultiLang lang_;
  std::unique_ptr<EditingForwarder> editing_;
  EditingOperations* editing_target_ = nullptr;
  ZoomPanel panel_;
  ViewCommands view_;

  int diagnostic_level_ = 0;
  std::string start_file_;
  std::string project_file_name_;
  ProjectData data_;
  std::vector<std::string> lbFile_;
  JunctionList junctions_;
  ElementTable table_;
  EditSession edit_;
  int current_index_ = -1;
  std::string current_name_;
  bool batch_output_ = false;
  WindowState window_;
  std::vector<std::string> clean_text_;  // ProjectText() when last opened, saved or created
};

}  // namespace ravovev

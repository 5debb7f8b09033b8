#include "shell/planner.h"

#include <filesystem>
#include <utility>

#include "shell/platform_services.h"
#include "util/directories.h"
#include "util/file_copy.h"
#include "util/path_text.h"
#include "util/separated_text.h"
#include "util/settings_file.h"
#include "util/text_file.h"

namespace ravovev {

namespace {

// The two trailing fields stay empty; Open fills in the folder from the settings.
const FileDialogRequest kOpenDialog{".nuro", "NURO|*.nuro", "", ""};
const FileDialogRequest kSaveDialog{".nuro", "Nuro Text File|*.nuro", "", ""};

// The eight stored fields of a row, `Benennung` to `-`, in record order.
std::vector<const std::string*> StoredFields(const ElementRow& row) {
  // This order must match the field numbers 1 to 7 that LoadJunction reads; the eighth field,
  // catalogue_points, is stored but rebuilt from the catalogue on load.
  return {&row.name, &row.dxf_name, &row.dn, &row.position, &row.placement, &row.points, &row.variant,
          &row.catalogue_points};
}

}  // namespace

// Receives the translated texts of the main window: the caption is kept as model state,
// every other component goes to the GUI's window when there is one.
class Planner::WindowAdapter : public TranslatableWindow {
 public:
  // caption_ is kept in the Planner even without a GUI window (outer null); the font queries then
  // fall back to the base class defaults.
  WindowAdapter(std::string& caption, TranslatableWindow* outer) : caption_(caption), outer_(outer) {}
  void SetCaption(const std::string& text) override {
    caption_ = text;
    if (outer_) outer_->SetCaption(text);
  }
  TranslatableComponent* FindComponent(const std::string& name) override {
    return outer_ ? outer_->FindComponent(name) : nullptr;
  }
  std::string FontFace() const override { return outer_ ? outer_->FontFace() : TranslatableWindow::FontFace(); }
  int FontCharSet() const override { return outer_ ? outer_->FontCharSet() : TranslatableWindow::FontCharSet(); }
  void SetFont(const std::string& face, int char_set) override {
    if (outer_) outer_->SetFont(face, char_set);
  }

 private:
  std::string& caption_;
  TranslatableWindow* outer_;
};

// The zoom panel's view of the junction: reads come from the element table; the editing
// operations go to the editing side once it is attached.
class Planner::EditingForwarder : public EditingOperations {
 public:
  explicit EditingForwarder(Planner& owner) : owner_(owner) {}
  // Until an editing target is attached, Element is read from the table row (name, dn, position),
  // point rows are empty, and every move or insert does nothing.
  int ElementCount() const override { return static_cast<int>(owner_.table_.Size()); }
  PanelElement Element(int index) const override {
    if (auto* t = owner_.editing_target_) return t->Element(index);
    const ElementRow& row = owner_.table_[static_cast<std::size_t>(index)];
    return {row.name, row.dn, row.position};
  }
  int SelectedElement() const override { return owner_.edit_.selected; }
  int PointRowCount() const override { return Target() ? Target()->PointRowCount() : 0; }
  PanelPointRow PointRow(int index) const override { return Target() ? Target()->PointRow(index) : PanelPointRow{}; }
  const std::string& ElementPosition(int index) const override {
    if (auto* t = owner_.editing_target_) return t->ElementPosition(index);
    return std::as_const(owner_.table_)[static_cast<std::size_t>(index)].position;
  }
  const std::string& PointRowPosition(int index, bool partner) const override {
    // A static empty string, because the result is returned by reference and must outlive the
    // call.
    static const std::string kNone;
    return Target() ? Target()->PointRowPosition(index, partner) : kNone;
  }
  void SelectNearestElement(PlanePoint w) override {
    if (Target()) Target()->SelectNearestElement(w);
  }
  void BeginMove() override {
    if (Target()) Target()->BeginMove();
  }
  void DragMove(PlanePoint w, PlanePoint previous) override {
    if (Target()) Target()->DragMove(w, previous);
  }
  int CommitMove(PlanePoint w) override { return Target() ? Target()->CommitMove(w) : -1; }
  void CancelMove() override {
    if (Target()) Target()->CancelMove();
  }
  void DragInsert(PlanePoint w, PlanePoint previous) override {
    if (Target()) Target()->DragInsert(w, previous);
  }
  void CommitInsert(PlanePoint w, ScreenPoint s) override {
    if (Target()) Target()->CommitInsert(w, s);
  }
  bool ShowHoverDefinition(int index) override { return Target() ? Target()->ShowHoverDefinition(index) : true; }
  void ClearSharedBrush() override {
    if (Target()) Target()->ClearSharedBrush();
  }
  // Not forwarded: this sets the Planner's own flag that JunctionSwitch checks.
  void SetInteractive() override { owner_.edit_.interactive = true; }

 private:
  EditingOperations* Target() const { return owner_.editing_target_; }
  Planner& owner_;
};

// Each of these members receives a reference to one built before it (the adapter before lang_,
// editing_ before panel_, panel_ before view_), so the declaration order must keep them in this
// order.
Planner::Planner(UiPort& ui, PlannerSetup setup, TranslatableWindow* window)
    : ui_(ui),
      services_(std::move(setup.services)),
      settings_{setup.program_dir, setup.temp_dir},
      window_adapter_(std::make_unique<WindowAdapter>(caption_, window)),
      lang_(*window_adapter_, &ui),
      editing_(std::make_unique<EditingForwarder>(*this)),
      panel_(ui, ui, *editing_),
      view_(panel_, ui, [this] { ZoomAll(); }) {
  lang_.SetWords(std::move(setup.main_words));
  lang_.SetDoNot({"ListView3"});
  // After every language change, the header picture for that language is shown when the service is
  // set.
  lang_.SetAfterLanguageChanged([this](MultiLang&, int language) {
    if (services_.show_header_picture) services_.show_header_picture(language);
  });
}

Planner::~Planner() = default;

// ---------------------------------------------------------------- helpers

void Planner::Diagnostic(const char* text) {
  // Messages are shown only at level 1; any other level stays silent.
  if (diagnostic_level_ == 1) ui_.Inform(text);
}

void Planner::SetLine(std::size_t index, std::string text) {
  if (lbFile_.size() <= index) lbFile_.resize(index + 1);
  lbFile_[index] = std::move(text);
}

void Planner::SetSelectedElement(int index) { edit_.Select(index, table_); }

void Planner::SelectFirstElement() { edit_.SelectFirst(table_); }

void Planner::ZoomAll() {
  if (services_.zoom_all) services_.zoom_all();
}

void Planner::ResetUndo() {
  edit_.undo.Clear();
  PushSnapshot();
}

void Planner::Analyse() {
  if (services_.analyse) services_.analyse(table_);
}

void Planner::ShowProjectInCaption() {
  // The path is file-system bytes; the caption and the status panel are CP1252 text.
  ui_.SetStatus(1, PathText(project_file_name_));
  // The caption is the translation of "%Form%" followed by the file name only; the status panel
  // shows the whole path.
  caption_ = Translate("%Form%") + PathText(FileNameOf(project_file_name_));
}

std::string Planner::ProposedName(int number) const { return Translate("@Punkt") + " " + std::to_string(number); }

bool Planner::NameAccepted(const std::string& name) {
  // Duplicates (compared case-sensitively) and names that IsStorableName refuses both get the same
  // message.
  if (junctions_.Contains(name) || !IsStorableName(name)) {
    ui_.Inform(Translate("@Newname2"));
    return false;
  }
  return true;
}

void Planner::EnableAll() {
  window_.toolbar_enabled = true;
  window_.commands_enabled = true;
  window_.tree_enabled = true;
  window_.drawing_enabled = true;
  junctions_.SetEnabled(true);
}

ProjectData Planner::DefaultProjectData() const {
  // services_.today is used when set, otherwise the system date.
  std::string date = services_.today ? services_.today() : SystemDate();
  // Language 0 gives the German defaults; any other language gives the English ones.
  if (ActiveLanguage() == 0) return {"Projekt Name", "Benennung", date, "Ersteller"};
  return {"Projectname", "Name", date, "Name"};
}

void Planner::StoreLanguageSetting() {
  // A failed write leaves the language active; only the stored setting is missing.
  try {
    settings_.Write(settings::kLang, std::to_string(ActiveLanguage()));
  } catch (const SettingsWriteError&) {
    // The choice is only a preference for the next start.
  }
}

// ---------------------------------------------------------------- undo and completeness

void Planner::PushSnapshot() { edit_.undo.Push(MakeUndoSnapshot(table_)); }

int Planner::CheckCompletenessMark() {
  // Without the service, an empty table counts as 1 and any other table as 0.
  int value = services_.check_completeness ? services_.check_completeness(table_) : (table_.Empty() ? 1 : 0);
  // A positive result becomes 1 (e.g. 3 gives 1), and an empty table is always marked 1, whatever
  // the service says.
  if (value > 0 || table_.Empty()) value = 1;
  junctions_.SetEnabled(true);
  // The mark goes on the selected entry; with none selected, entry 0 is selected first. With an
  // empty list, Select gives -1 and SetIcon ignores it.
  if (junctions_.Selected() < 0) junctions_.Select(0);
  junctions_.SetIcon(junctions_.Selected(), value);
  return value;
}

// ---------------------------------------------------------------- store and load

void Planner::StoreJunction(int index) {
  // An index out of range stores nothing.
  if (index < 0 || index >= junctions_.Count()) return;
  // Check every text before anything is written, so a refused text leaves the project
  // lines as they were.
  if (!IsStorableName(junctions_.Entry(index).name))
    throw ProjectFileError("Cannot store the junction \"" + junctions_.Entry(index).name +
                           "\": its name contains '#'.");
  std::vector<std::string> records;
  for (const ElementRow& row : table_) {
    std::string record;
    const std::vector<const std::string*> fields = StoredFields(row);
    // Every field is checked before the first SetLine, so a throw leaves lbFile_ exactly as it
    // was.
    for (std::size_t f = 0; f < fields.size(); ++f) {
      if (!IsStorableElementField(*fields[f]))
        throw ProjectFileError("Cannot store element " + row.number + " of the junction \"" +
                               junctions_.Entry(index).name + "\": the text \"" + *fields[f] +
                               "\" contains ';' or '#'.");
      if (f > 0) record += ';';
      record += *fields[f];
    }
    records.push_back(std::move(record));
  }
  // The header is rewritten with the current project data and language on every store.
  SetLine(0, FormatHeader(data_, ActiveLanguage()));
  JunctionViewState state;
  // This also sets the selected entry's icon, so the list and the stored line agree.
  state.completeness = CheckCompletenessMark();
  state.points_shown = Display().connection_points_shown == 1;
  state.number_height = Display().element_number_size;
  // Junction i goes to line i + 1, behind the header.
  SetLine(static_cast<std::size_t>(index) + 1, FormatJunctionLine(junctions_.Entry(index).name, state, records));
}

void Planner::LoadJunction(int index) {
  // Switched off while the table is rebuilt, so that selection callbacks such as JunctionSwitch
  // return at once.
  edit_.interactive = false;
  table_.Clear();
  edit_.selected = -1;
  window_.toolbar_enabled = true;
  std::size_t at = static_cast<std::size_t>(index) + 1;
  // An index out of range, or a line that does not exist, yields an empty line and therefore no
  // records.
  const std::string line = index >= 0 && at < lbFile_.size() ? lbFile_[at] : std::string();
  JunctionViewState state = ParseJunctionState(line);
  view_.ApplyStoredValues(state.points_shown ? 1 : 0, state.number_height);
  std::vector<ElementRow> rows;
  for (const std::string& record : JunctionRecords(line)) {
    ElementRow row;
    // Fields are numbered from 1 here; the stored eighth field is never read, and catalogue_points
    // is rebuilt from variant and dxf name only when the service is set.
    row.name = GetField(record, ';', 1);
    row.dxf_name = GetField(record, ';', 2);
    row.dn = GetField(record, ';', 3);
    row.position = GetField(record, ';', 4);
    row.placement = GetField(record, ';', 5);
    row.points = GetField(record, ';', 6);
    row.variant = GetField(record, ';', 7);
    if (services_.stored_element_points) row.catalogue_points = services_.stored_element_points(row.variant, row.dxf_name);
    rows.push_back(std::move(row));
  }
  table_.Assign(std::move(rows));
  table_.Renumber();  // numbers are positions, whatever the table showed when it was saved
  SelectFirstElement();
  edit_.interactive = true;
}

void Planner::ReadJunctionList() { junctions_.Assign(ravovev::ReadJunctionList(lbFile_)); }

// ---------------------------------------------------------------- project commands

void Planner::New() {
  // -1 marks that no junction is current while the old project is replaced.
  current_index_ = -1;
  window_.tree_enabled = true;
  // The question is asked only when a project is open; answering No drops its unsaved changes.
  if (!project_file_name_.empty() && ui_.Ask(Translate("@Save"), AnswerButtons::YesNo) == Answer::Yes) Save();
  table_.Clear();
  edit_.selected = -1;
  // One empty header line; FormatHeader fills it in whenever a junction is stored.
  lbFile_.assign(1, std::string());
  if (services_.clear_material_grids) services_.clear_material_grids();
  edit_.interactive = false;
  junctions_.Clear();
  junctions_.Append(ProposedName(1), 1);
  junctions_.Select(0);
  edit_.interactive = true;
  current_index_ = 0;
  current_name_ = junctions_.Entry(0).name;
  data_ = DefaultProjectData();
  window_.project_name_field = data_.name;
  // Save recognises kUnnamedFile in the path and asks for a real name then.
  project_file_name_ = settings_.temp_dir + kUnnamedFile;
  caption_ = Translate("%Form%") + kUnnamedFile;
  Analyse();
  edit_.undo.Clear();
  window_.start_page_visible = false;
  EnableAll();
  MarkClean();  // the new project as created: nothing to recover yet
}

void Planner::Open() {
  // The start timer is stopped before any dialog, so it cannot fire while the project is being
  // replaced.
  ui_.StopTimer(kStartTimer);
  if (!project_file_name_.empty() && ui_.Ask(Translate("@Save"), AnswerButtons::YesNo) == Answer::Yes) Save();

  // A start_file_ is opened without a dialog, and the remembered folder is left unchanged.
  std::string path = start_file_;
  if (path.empty()) {
    FileDialogRequest request = kOpenDialog;
    request.initial_folder = settings_.ReadText(settings::kOpenFolder);
    std::optional<std::string> chosen = ui_.ChooseOpenFile(request);
    if (!chosen) return;  // the open project stays as it was
    path = *chosen;
    try {
      // The folder is remembered for the next open dialog; a failed settings write is ignored.
      settings_.Write(settings::kOpenFolder, FolderOf(path));
    } catch (const SettingsWriteError&) {
    }
  }
  ReadIntoProject(path, path);
}

void Planner::OpenPath(const std::string& path, bool from_welcome) {
  ui_.StopTimer(kStartTimer);
  if (!project_file_name_.empty() && ui_.Ask(Translate("@Save"), AnswerButtons::YesNo) == Answer::Yes) Save();
  ReadIntoProject(path, path);
  // Only an opening from the welcome page hides the start page and starts the save reminder.
  if (!from_welcome) return;
  window_.start_page_visible = false;
  ui_.StartTimer(kSaveReminder, kSaveReminderMs);
  EnableAll();
}

void Planner::OpenRecovered(const std::string& recovery_file, const std::string& project_file) {
  ui_.StopTimer(kStartTimer);
  start_file_.clear();  // the recovered project is the one the user works on
  ReadIntoProject(recovery_file, project_file);
  EnableAll();
  // It holds changes that were never saved: closing, opening or a new project asks
  // "Speichern?" as after an edit, and only a save writes it to its file.
  PushSnapshot();
  // ProjectText of an open project is never empty, so the recovered project always differs from
  // this clean state.
  clean_text_.clear();
}

std::vector<std::string> Planner::ProjectText() const {
  // Empty means "no project": no file name or no junction.
  if (project_file_name_.empty() || junctions_.Count() == 0) return {};
  std::vector<std::string> lines = lbFile_;
  if (lines.empty()) lines.resize(1);
  lines[0] = FormatHeader(data_, ActiveLanguage());
  // Works on a copy of the lines: the live table replaces the shown junction's line without
  // changing lbFile_. Unlike StoreJunction, fields are not validated and the entry's current icon
  // is used as the mark.
  const int index = junctions_.Selected() >= 0 ? junctions_.Selected() : current_index_;
  if (index < 0 || index >= junctions_.Count()) return lines;
  const std::vector<ElementRow>& rows = table_.Rows();
  // The row of an insertion in progress is not placed yet.
  const std::size_t placed = rows.size() - (InsertPending() && !rows.empty() ? 1 : 0);
  std::vector<std::string> records;
  for (std::size_t r = 0; r < placed; ++r) {
    std::string record;
    const std::vector<const std::string*> fields = StoredFields(rows[r]);
    for (std::size_t f = 0; f < fields.size(); ++f) {
      if (f > 0) record += ';';
      record += *fields[f];
    }
    records.push_back(std::move(record));
  }
  JunctionViewState state;
  state.completeness = junctions_.Entry(index).icon;
  state.points_shown = Display().connection_points_shown == 1;
  state.number_height = Display().element_number_size;
  const std::size_t at = static_cast<std::size_t>(index) + 1;
  if (lines.size() <= at) lines.resize(at + 1);
  lines[at] = FormatJunctionLine(junctions_.Entry(index).name, state, records);
  return lines;
}

// This snapshot is what later states are compared with to tell whether the project is as its file.
void Planner::MarkClean() { clean_text_ = ProjectText(); }

void Planner::ReadIntoProject(const std::string& path, const std::string& project_file) {
  // Read and check everything before the open project is touched: a file that cannot
  // be read, holds no junction or has a broken junction line leaves it as it was.
  ProjectFileText file = ReadProjectFileText(path);
  std::vector<std::string> lines = std::move(file.lines);
  std::vector<JunctionEntry> entries;
  try {
    // Faults become a ProjectFileError with a translated description; at this point nothing of the
    // open project has changed.
    CheckProjectLines(lines);
    entries = ravovev::ReadJunctionList(lines);
  } catch (const ProjectLineError& e) {
    throw ProjectFileError(DescribeLineFault(path, e, [this](const std::string& key) { return Translate(key); }));
  }
  ProjectData data = ParseHeaderData(lines[0]);
  int language = ParseHeaderLanguage(lines[0]);

  // Nothing is current and editing is off, so nothing stores the old table into the new lines
  // during the switch.
  current_index_ = -1;
  edit_.interactive = false;
  table_.Clear();
  edit_.selected = -1;
  project_file_name_ = project_file;
  lbFile_ = std::move(lines);
  junctions_.Assign(std::move(entries));
  current_name_ = junctions_.Entry(0).name;
  data_ = data;
  window_.project_name_field = data_.name;
  // The file's header language becomes active and is also stored as the language setting.
  SwitchLanguage(language);
  LoadJunction(0);
  current_index_ = 0;
  if (services_.rebuild_open_dn) services_.rebuild_open_dn();
  SelectFirstElement();
  junctions_.Select(0);
  ZoomAll();
  ShowProjectInCaption();
  Analyse();
  // The undo history restarts with a snapshot of the loaded junction.
  ResetUndo();
  edit_.interactive = true;
  SelectFirstElement();
  window_.start_page_visible = false;
  window_.toolbar_enabled = true;
  window_.drawing_enabled = true;
  window_.tree_enabled = true;
  window_.commands_enabled = true;
  junctions_.SetEnabled(true);
  // The clean state is the file exactly as loaded.
  MarkClean();
  // The notice comes last, after the project is fully set up; %FILE% is replaced by the path.
  if (file.converted_from_utf8) ui_.Inform(ReplaceAll(Translate("@Utf8Converted"), "%FILE%", path));
}

void Planner::WriteProject(const std::string& path) {
  // A file the user protected is not replaced behind their back; Save as can take another name.
  if (IsReadOnlyFile(path)) throw ProjectFileError("Cannot create file \"" + path + "\". " + Translate("@ReadOnlyFile"));
  // The shown junction is stored first. A refused text throws before WriteProjectFile, so the file
  // on disk stays untouched.
  int index = junctions_.Selected() >= 0 ? junctions_.Selected() : current_index_;
  StoreJunction(index);
  WriteProjectFile(path, lbFile_);
}

void Planner::Save() {
  ui_.StopTimer(kSaveReminder);
  std::string path = project_file_name_;
  // When the dialog is cancelled, the path stays the unnamed file in the temporary folder.
  if (path.find(kUnnamedFile) != std::string::npos) {
    if (auto chosen = ui_.ChooseSaveFile(kSaveDialog)) path = *chosen;
  }
  WriteProject(path);
  project_file_name_ = path;  // only once the file is written
  ShowProjectInCaption();
  panel_.SetMode(MouseMode::Nothing);
  // After a save, the undo history holds only the saved state.
  ResetUndo();
  MarkClean();
}

void Planner::SaveAs() {
  std::optional<std::string> chosen = ui_.ChooseSaveFile(kSaveDialog);
  // Cancelling changes nothing, and the save reminder keeps running.
  if (!chosen) return;
  ui_.StopTimer(kSaveReminder);
  WriteProject(*chosen);
  project_file_name_ = *chosen;
  ShowProjectInCaption();
  panel_.SetMode(MouseMode::Nothing);
  ResetUndo();
  MarkClean();
}

void Planner::NewProjectFromWelcome() {
  // Only prepares the data and shows the data page; ConfirmProjectData creates the project.
  data_ = DefaultProjectData();
  window_.start_page_visible = true;
  window_.start_page_on_data_page = true;
  if (services_.clear_material_grids) services_.clear_material_grids();
}

void Planner::ShowProjectData() {
  window_.start_page_visible = true;
  window_.start_page_on_data_page = true;
}

bool Planner::ConfirmProjectData(const ProjectData& data) {
  // All four fields are checked before anything changes; false keeps the data page as it is.
  if (!IsStorableName(data.name) || !IsStorableName(data.designation) || !IsStorableName(data.date) ||
      !IsStorableName(data.author)) {
    ui_.Inform(Translate("@HashInProjectData"));
    return false;
  }
  data_ = data;
  // A fresh one-junction project is created only when none is open; otherwise just the data and
  // the caption change. An old unnamed file is removed first.
  if (project_file_name_.empty()) {
    std::string unnamed = settings_.temp_dir + kUnnamedFile;
    std::error_code ignored;
    std::filesystem::remove(unnamed, ignored);
    project_file_name_ = unnamed;
    lbFile_.assign(1, std::string());
    table_.Clear();
    edit_.selected = -1;
    edit_.undo.Clear();
    junctions_.Clear();
    junctions_.Append(ProposedName(1), 1);
    junctions_.Select(0);
    current_name_ = junctions_.Entry(0).name;
    current_index_ = 0;  // so that leaving this junction stores it
    edit_.interactive = true;
    MarkClean();  // the new project as created: nothing to recover yet
  }
  caption_ = Translate("%Form%") + PathText(FileNameOf(project_file_name_));
  window_.project_name_field = data_.name;
  window_.start_page_visible = false;
  window_.start_page_on_data_page = false;
  ui_.StartTimer(kSaveReminder, kSaveReminderMs);
  EnableAll();
  ZoomAll();
  return true;
}

void Planner::OpenFromWelcome() {
  Open();
  // A cancelled dialog with no project open keeps the start page.
  if (project_file_name_.empty()) return;
  window_.start_page_visible = false;
  ui_.StartTimer(kSaveReminder, kSaveReminderMs);
  EnableAll();
}

// ---------------------------------------------------------------- junction list

void Planner::NewJunction() {
  int selected = junctions_.Selected();
  // Only a warning about the junction being left; the new junction is still created.
  if (selected >= 0 && junctions_.Entry(selected).icon == 1) ui_.Inform(Translate("@PointnotOK"));
  edit_.interactive = false;
  // The proposal counts on from the list, e.g. with three junctions it is the translated "@Punkt"
  // followed by " 4".
  std::optional<std::string> name = ui_.AskName(ProposedName(junctions_.Count() + 1));
  if (!name || !NameAccepted(*name)) {
    edit_.interactive = true;
    return;
  }
  // The old table goes into its own line before the new entry is appended and the table is
  // cleared.
  StoreJunction(selected >= 0 ? selected : current_index_);
  current_name_ = *name;
  int index = junctions_.Append(*name, 1);
  junctions_.Select(index);
  // The new line has mark 1, points shown, number size 30 and no records, and the view gets the
  // same values.
  SetLine(static_cast<std::size_t>(index) + 1, FormatJunctionLine(*name, {1, true, 30}, {}));
  view_.ApplyStoredValues(1, 30);
  table_.Clear();
  edit_.selected = -1;
  ZoomAll();
  if (services_.clear_open_dn) services_.clear_open_dn();
  edit_.undo.Clear();
  current_index_ = index;
  if (services_.refresh_selection_panel) services_.refresh_selection_panel();
  edit_.interactive = true;
}

void Planner::CopyJunction() {
  int source = junctions_.Selected() >= 0 ? junctions_.Selected() : current_index_;
  if (source < 0 || source >= junctions_.Count()) return;
  StoreJunction(source);
  current_index_ = source;
  // The line is copied after StoreJunction, so it holds the source's current table.
  const std::string line = lbFile_[static_cast<std::size_t>(source) + 1];
  if (junctions_.Entry(source).icon == 1) ui_.Inform(Translate("@PointnotOK"));
  std::optional<std::string> name = ui_.AskName("");
  // Cancelling or an empty name copies nothing, although the source is already stored.
  if (!name || name->empty()) return;
  if (!NameAccepted(*name)) return;
  int index = junctions_.Append(*name, junctions_.Entry(source).icon);
  SetLine(static_cast<std::size_t>(index) + 1, line);
  // SelectJunction stores the source under its current name and loads the copied line;
  // StoreJunction then rewrites that line under the new name.
  SelectJunction(index);
  StoreJunction(index);
  SelectFirstElement();
  current_index_ = index;
  current_name_ = *name;  // the copy is current under its own name
}

void Planner::RenameJunction() {
  if (junctions_.Empty()) return;
  std::optional<std::string> name = ui_.AskName("");
  if (!name || !NameAccepted(*name)) return;
  int selected = junctions_.Selected() >= 0 ? junctions_.Selected() : current_index_;
  if (selected < 0) return;
  current_name_ = *name;
  junctions_.SetName(selected, *name);
  StoreJunction(selected);
  // A rename is saved at once; for an unnamed project, Save asks for a file name.
  Save();
}

void Planner::DeleteJunction() {
  if (ui_.Ask(Translate("@Delete"), AnswerButtons::YesNo) != Answer::Yes) return;
  int s = junctions_.Selected();
  // Line s + 1 is erased along with its entry. The previous junction, or the new first one, is
  // loaded: deleting 2 of 3 loads 1, deleting 0 loads the former 1.
  if (junctions_.Count() > 1) {
    if (s < 0) return;  // nothing selected: no junction is destroyed
    edit_.interactive = false;
    table_.Clear();
    edit_.selected = -1;
    junctions_.Delete(s);
    lbFile_.erase(lbFile_.begin() + s + 1);
    ZoomAll();
    int next = s > 0 ? s - 1 : 0;
    junctions_.Select(next);
    current_name_ = junctions_.Entry(next).name;
    edit_.interactive = true;
    LoadJunction(next);
    current_index_ = next;
    junctions_.SetEnabled(true);
    // The snapshots belonged to the deleted junction.
    Analyse();
    ResetUndo();
    return;
  }
  // The last junction is never removed: it is reset to the first proposed name, an empty line and
  // mark 1.
  if (junctions_.Count() == 1) {
    std::string name = ProposedName(1);
    junctions_.SetName(0, name);
    junctions_.SetIcon(0, 1);
    SetLine(1, std::string());
    table_.Clear();
    edit_.selected = -1;
    ZoomAll();
    current_index_ = 0;
    current_name_ = name;
    edit_.undo.Clear();
  }
}

void Planner::SelectJunction(int index) {
  junctions_.Select(index);
  JunctionSwitch();
}

void Planner::JunctionSwitch() {
  int selected = junctions_.Selected();
  // Nothing happens during batch output or a non-interactive sequence, without a project, with
  // nothing selected, or when the selected entry has the name of the junction on show.
  if (batch_output_ || !edit_.interactive || project_file_name_.empty() || selected < 0 ||
      junctions_.Entry(selected).name == current_name_)
    return;
  edit_.interactive = false;
  // The junction being left is marked and warned about before it is stored.
  if (CheckCompletenessMark() > 0) ui_.Inform(Translate("@PointnotOK"));
  if (current_index_ >= 0) StoreJunction(current_index_);
  table_.Clear();
  edit_.selected = -1;
  // The name is field 1 of the stored line, split at '#'.
  current_name_ = GetField(lbFile_[static_cast<std::size_t>(selected) + 1], '#', 1);
  LoadJunction(selected);
  edit_.interactive = false;
  if (services_.rebuild_open_dn) services_.rebuild_open_dn();
  SelectFirstElement();
  ZoomAll();
  panel_.SetMode(MouseMode::Nothing);
  current_index_ = selected;
  Analyse();
  ResetUndo();
  ui_.Repaint();
  // The second check marks the newly loaded junction's entry.
  CheckCompletenessMark();
  edit_.interactive = true;
}

// ---------------------------------------------------------------- language

void Planner::SwitchLanguage(int language) {
  // Translating sets the caption through WindowAdapter, so it is saved before and restored after.
  std::string caption = caption_;
  // Any language other than 0 becomes 1.
  lang_.SetActiveLanguage(language == 0 ? 0 : 1);
  StoreLanguageSetting();
  caption_ = caption;
  // The catalogue language is read back from the stored setting: "0" means German, anything else
  // means 1.
  int tree_language = settings_.ReadText(settings::kLang) == "0" ? 0 : 1;
  if (services_.load_catalogue) services_.load_catalogue(tree_language);
}

// ---------------------------------------------------------------- help documents

std::string Planner::HelpDocumentPath(HelpEntry entry) const {
  return settings_.app_dir + HelpDocumentName(entry, ActiveLanguage());
}

bool Planner::HelpDocumentPresent(const std::string& path) {
  if (FileExists(path)) return true;
  // The message and the missing path are separated by '\r'.
  ui_.Inform(Translate("@HelpMissing") + "\r" + path);
  return false;
}

void Planner::OpenHelp(HelpEntry entry) {
  const std::string path = HelpDocumentPath(entry);
  if (HelpDocumentPresent(path)) ui_.OpenDocument(path);
}

void Planner::SaveInstructions() {
  const std::string source = HelpDocumentPath(HelpEntry::Instructions);
  if (!HelpDocumentPresent(source)) return;
  // The proposed name is the instructions file of the active language.
  FileDialogRequest request{".pdf", "PDF|*.pdf", "", HelpDocumentName(HelpEntry::Instructions, ActiveLanguage())};
  if (std::optional<std::string> chosen = ui_.ChooseSaveFile(request)) {
    // A failed copy is reported together with the target path; nothing else changes.
    if (!CopyFileSafe(source, *chosen)) ui_.Inform(Translate("@CopyFailed") + "\r" + *chosen);
  }
}

}  // namespace ravovev

// Start-up, the timers and closing of the main window's model.
#include <stdexcept>

#include "shell/planner.h"
#include "util/directories.h"
#include "util/separated_text.h"
#include "util/settings_file.h"
#include "util/text_file.h"

namespace ravovev {

void Planner::Create() {
  diagnostic_level_ = settings_.ReadInt(settings::kDebugOK);
  if (diagnostic_level_ == 0) ui_.StartTimer(kStartTimer, kStartTimerMs);
  Diagnostic("Create 001.");
  Diagnostic("Create 002.");  // the number format is fixed in the number helpers
  lang_.SetActiveLanguage(settings_.ReadInt(settings::kLang));
  Diagnostic("Create 003.");
}

void Planner::FirstShown(const std::string& first_parameter) {
  ui_.SetStatus(0, GetAppVersion());
  panel_.SetMode(MouseMode::Nothing);
  project_file_name_.clear();
  Diagnostic("Show 001.");
  int tree_language = settings_.ReadText(settings::kLang) == "0" ? 0 : 1;
  if (services_.load_catalogue) services_.load_catalogue(tree_language);
  Diagnostic("Show 003.");
  Diagnostic("Show 004.");
  Diagnostic("Show 002.");  // the block index is built with the symbol library
  Diagnostic("Show 005.");

  if (!first_parameter.empty() && FileExists(first_parameter) && !DirectoryExists(first_parameter))
    start_file_ = first_parameter;
  if (GetField(first_parameter, '=', 1) == "/lang") {
    std::string value = GetField(first_parameter, '=', 2);
    if (value == "0") SwitchLanguage(0);
    if (value == "1") SwitchLanguage(1);
  }
  Diagnostic("Show 006.");
  StoreLanguageSetting();
  Diagnostic("Show 007.");

  if (!start_file_.empty()) {
    window_.start_page_visible = false;
    window_.start_page_on_data_page = false;
    EnableAll();
  } else {
    window_.start_page_visible = true;
    window_.start_page_on_data_page = false;
    window_.toolbar_enabled = false;
    ui_.StopTimer(kStartTimer);
  }
  Diagnostic("Show 008.");
  if (services_.register_file_type) {
    try {
      services_.register_file_type();
    } catch (const std::exception&) {
      // Registration needs rights the user may not have; the program works without it.
    }
  }
  Diagnostic("Show 009.");
}

void Planner::TimerExpired(int id) {
  if (id == kStartTimer) {
    // Stopped before opening, so a failing open is reported once, not every 500 ms.
    ui_.StopTimer(kStartTimer);
    window_.start_page_visible = false;
    window_.start_page_on_data_page = false;
    window_.toolbar_enabled = true;
    struct ClearStartFile {
      std::string& file;
      ~ClearStartFile() { file.clear(); }
    } clear{start_file_};
    if (!start_file_.empty()) Open();
    return;
  }
  if (id == kSaveReminder) {
    Save();
    return;
  }
  if (id == ZoomPanel::kRepeatTimer) {
    panel_.TimerExpired(id);
    return;
  }
  if (services_.other_timer) services_.other_timer(id);
}

bool Planner::Close() {
  edit_.interactive = false;
  if (edit_.undo.Changed()) {
    Answer answer = ui_.Ask(Translate("@Save"), AnswerButtons::YesNoCancel);
    if (answer == Answer::Cancel) {
      edit_.interactive = true;  // the window stays open and in use
      return false;
    }
    if (answer == Answer::Yes) Save();
  }
  return true;
}

}  // namespace ravovev

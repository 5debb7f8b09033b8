#pragma once
// Every settings entry the program reads or writes, in one place. Two files exist:
// ravovev.ini beside the program (read only, set by hand or an installer) and
// tixcad.ini in the temporary directory (per user, read and written). Names compare
// without regard to case, so "Rimcad"/"Lang" and "rimcad"/"lang" are one entry.
#include <string>
#include <string_view>

namespace ravovev {

enum class SettingsFile { Program, User };

struct SettingKey {
  SettingsFile file;
  std::string_view section;
  std::string_view key;
  std::string_view default_text;
  int default_int;
};

inline constexpr std::string_view kProgramSettingsName = "ravovev.ini";
inline constexpr std::string_view kUserSettingsName = "tixcad.ini";

namespace settings {
// Diagnostic level: 0 normal; non-zero keeps the start file from opening by itself;
// 1 also reports every start-up step.
inline constexpr SettingKey kDebugOK{SettingsFile::Program, "Debug", "DebugOK", "0", 0};
// Language of the about box and the rotation dialog.
inline constexpr SettingKey kNuroLang{SettingsFile::Program, "setup", "nurolang", "0", 0};
// Tender texts: lines per page and the fill level that starts a new page.
inline constexpr SettingKey kPage{SettingsFile::Program, "Setup", "Page", "56", 56};
inline constexpr SettingKey kNewPage{SettingsFile::Program, "Setup", "NewPage", "44", 44};
// User interface language index (0 German, 1 English).
inline constexpr SettingKey kLang{SettingsFile::User, "rimcad", "lang", "0", 0};
// Initial folder of the open dialog, ending in '/'.
inline constexpr SettingKey kOpenFolder{SettingsFile::User, "nurocadsetup", "open", "", 0};
// Line width of the junction pictures in the PDF print.
inline constexpr SettingKey kPrintLineWidth{SettingsFile::User, "NuroSetup", "PrintLineWidth", "4", 4};
}  // namespace settings

// The two folders the settings files live in.
struct SettingsLocation {
  std::string app_dir;   // ends in '/'
  std::string temp_dir;  // ends in '/'

  std::string PathOf(SettingsFile file) const;
  std::string ReadText(const SettingKey& key) const;
  int ReadInt(const SettingKey& key) const;
  // Raises SettingsWriteError when the file cannot be written.
  void Write(const SettingKey& key, std::string_view value) const;
};

}  // namespace ravovev

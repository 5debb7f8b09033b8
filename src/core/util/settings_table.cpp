/*
 * Maps each SettingKey to one of two INI files and forwards reads and writes to the settings-file
 * functions. The key's own defaults are passed along: default_text for text reads and default_int
 * for integer reads.
 */
#include "util/settings_table.h"

#include "util/directories.h"
#include "util/settings_file.h"

namespace ravovev {

std::string SettingsLocation::PathOf(SettingsFile file) const {
  // Any value other than Program resolves to the user file. The name is appended to temp_dir with
  // no separator added, so temp_dir must already end in '/'.
  return file == SettingsFile::Program ? ProgramSettingsPath(app_dir)
                                       : temp_dir + std::string(kUserSettingsName);
}

std::string SettingsLocation::ReadText(const SettingKey& key) const {
  return ReadIniString(PathOf(key.file), key.section, key.key, key.default_text);
}

int SettingsLocation::ReadInt(const SettingKey& key) const {
  return ReadIniInteger(PathOf(key.file), key.section, key.key, key.default_int);
}

void SettingsLocation::Write(const SettingKey& key, std::string_view value) const {
  WriteIniString(PathOf(key.file), key.section, key.key, value);
}

}  // namespace ravovev

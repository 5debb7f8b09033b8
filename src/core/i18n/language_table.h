#pragma once
// Translation tables as data files: one file per window under resources/lang/, named
// after the window ("frmMain.txt"), holding the lines of the window's `Words` table in
// code page 1252. Line ends may be CR LF, LF or CR; every line, also an empty one, is a
// line of the table.
#include <stdexcept>
#include <string>
#include <vector>

namespace ravovev {

class LanguageTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// <app_dir>resources/lang/<window_name>.txt; app_dir ends in '/'.
std::string LanguageTablePath(const std::string& app_dir, const std::string& window_name);

// The table lines of the file at path. Raises LanguageTableError
// "Cannot open file "<path>"." when the file cannot be read.
std::vector<std::string> LoadLanguageTable(const std::string& path);

}  // namespace ravovev

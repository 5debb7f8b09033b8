/*
 * Builds the path of a window's translation file under the application directory and reads its
 * lines, turning a failed read into LanguageTableError.
 */
#include "i18n/language_table.h"

#include "util/text_file.h"

namespace ravovev {

std::string LanguageTablePath(const std::string& app_dir, const std::string& window_name) {
  return app_dir + "resources/lang/" + window_name + ".txt";
}

std::vector<std::string> LoadLanguageTable(const std::string& path) {
  std::vector<std::string> lines;
  if (!ReadTextLines(path, lines)) throw LanguageTableError("Cannot open file \"" + path + "\".");
  return lines;
}

}  // namespace ravovev

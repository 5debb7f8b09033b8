/*
 * Builds a catalogue resource's path from a program directory and a name, and reads its lines or
 * raises CatalogueLoadError.
 */
#include "catalogue/catalogue_files.h"

#include "util/directories.h"
#include "util/text_file.h"

namespace ravovev {

std::string CatalogueResourcePath(const std::string& program_dir, const std::string& name) {
  return WithTrailingSlash(program_dir) + "resources/catalogue/" + name + ".txt";
}

std::vector<std::string> ReadCatalogueResource(const std::string& path) {
  std::vector<std::string> lines;
  // The message quotes the whole path.
  if (!ReadTextLines(path, lines)) throw CatalogueLoadError("Cannot open file \"" + path + "\".");
  return lines;
}

}  // namespace ravovev

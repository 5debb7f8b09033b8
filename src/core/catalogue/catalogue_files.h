#pragma once
// Where the catalogue resources live in a program directory, and how they are read.
#include <stdexcept>
#include <string>
#include <vector>

namespace ravovev {

// Raised when a catalogue resource cannot be read. The resources travel with the
// program, so this means a broken installation; the message names the file.
class CatalogueLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// program_dir + "resources/catalogue/" + name + ".txt"; program_dir ends in '/' or not.
std::string CatalogueResourcePath(const std::string& program_dir, const std::string& name);

// The lines of a resource file (code page 1252; CR LF, LF or CR line ends).
// Raises CatalogueLoadError "Cannot open file "<path>"." when it cannot be read.
std::vector<std::string> ReadCatalogueResource(const std::string& path);

}  // namespace ravovev

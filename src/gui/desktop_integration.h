#pragma once
// The ".nuro" file type on a freedesktop desktop: a MIME type for "*.nuro" and a desktop
// entry that opens such a file with this program (the file as first parameter).
#include <string>

namespace ravovev::gui {

// Writes $XDG_DATA_HOME/mime/packages/ravovev-nuro.xml and
// $XDG_DATA_HOME/applications/ravovev.desktop (XDG_DATA_HOME defaults to
// ~/.local/share) when their content differs, then asks the desktop's databases to
// update. `description` is the type's name in the active language (CP1252);
// `program_dir` ends in '/'. Raises std::runtime_error when a file cannot be written.
void RegisterNuroFileType(const std::string& description, const std::string& program_dir);

}  // namespace ravovev::gui

#pragma once
// Where a project-wide output is written: beside the project file, or in the temporary
// directory when the project folder cannot take it.
#include <string>

namespace ravovev {

// The project file name with its extension replaced by `extension` (".xlsx", ".rtf").
std::string ReplaceExtension(const std::string& path, const std::string& extension);

// The output file beside the project file. An older file of that name is deleted; when
// an empty file cannot be created there (folder missing or not writable, file held
// open), the same file name in temp_dir (ending in '/') instead.
std::string OutputPathBesideProject(const std::string& project_file, const std::string& extension,
                                    const std::string& temp_dir);

}  // namespace ravovev

#pragma once
// Where a project-wide output is written: beside the project file, or in the temporary
// directory when the project folder cannot take it.
#include <string>

namespace ravovev {

// The project file name with its extension replaced by `extension` (".xlsx", ".rtf").
std::string ReplaceExtension(const std::string& path, const std::string& extension);

// Whether a new file can be put in place at path: its folder takes new files, and a
// file already there is writable. Nothing is changed.
bool CanReplaceFile(const std::string& path);

// The output file beside the project file; the same file name in temp_dir (ending in
// '/') when it cannot be put there (folder missing or not writable, an older file of
// that name read-only). An older file is not touched: the document replaces it only
// once it is complete.
std::string OutputPathBesideProject(const std::string& project_file, const std::string& extension,
                                    const std::string& temp_dir);

}  // namespace ravovev

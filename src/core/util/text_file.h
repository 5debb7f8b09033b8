#pragma once
// Whole-file reading and writing. Readers split lines at CR LF, LF or a lone CR.
// Writers never leave a half-written file: they write a temporary file beside the
// target, flush it to disk and only then rename it over the target.
#include <string>
#include <vector>

namespace ravovev {

// Whole file as bytes; false when it cannot be opened or read.
bool ReadFileBytes(const std::string& path, std::string& bytes);

// Lines of a text file without their line ends; false when it cannot be read.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);

// Splits text into lines at CR LF, LF or CR. A final line end does not start a new line.
std::vector<std::string> SplitLines(const std::string& text);

// Writes bytes to path through a temporary file and a rename; false on any failure,
// in which case the previous file at path is untouched. Stale temporaries of path
// (RemoveStaleTemporaries) are removed first.
bool WriteFileAtomically(const std::string& path, const std::string& bytes);

// The temporary a write of path goes through, beside it:
// ".<file name>.tmp<pid>-<random>@<host>". The owner's process number and machine in the
// name let a later write tell a temporary left by a killed writer from a live one.
std::string TemporaryPathFor(const std::string& path, unsigned random);

// Removes the temporaries of path that no running writer owns: those of a process of
// this machine that no longer exists, and those of the older naming without an owner
// (".<file name>.tmp<digits>") that have not changed for ten minutes. Temporaries of
// live processes, of this process and of other machines stay. Gives the number removed.
int RemoveStaleTemporaries(const std::string& path);

// Opens a new temporary for a write of path (stale ones removed first) and gives its
// descriptor, its name in `temporary`; -1 with errno set when none can be made. It
// carries the permissions of the file it will replace, or the usual ones for a new file.
int CreateTemporaryFor(const std::string& path, std::string& temporary);

// Every line followed by eol, written as WriteFileAtomically does.
bool WriteTextLinesAtomically(const std::string& path, const std::vector<std::string>& lines,
                              const std::string& eol);

// A regular file that has no write permission bit or that this process may not write.
bool IsReadOnlyFile(const std::string& path);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

}  // namespace ravovev

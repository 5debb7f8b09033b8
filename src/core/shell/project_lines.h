#pragma once
// The ".nuro" project file: one text line per project line, code page 1252, CR LF.
// Line 0 is the header, line k (k >= 1) holds junction k - 1. Lines are kept in memory
// exactly as in the file; only the current junction lives in the richer element table
// and is written back into its line when the program leaves it, saves or prints.
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/numbers.h"

namespace ravovev {

class ProjectFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The four texts of the project data page plus the interface language saved with them.
struct ProjectData {
  std::string name;         // "Projektname:"
  std::string designation;  // "Benennung:"
  std::string date;         // "Datum:" (free text)
  std::string author;       // "Autor:"
};

// Header line: name#designation#date#author#0#0#language.
std::string FormatHeader(const ProjectData& data, int language);
// Missing fields read as empty texts.
ProjectData ParseHeaderData(const std::string& header);
// The language index saved in the header (field 7); German (0) when it is missing.
int ParseHeaderLanguage(const std::string& header);

// Field 2 of a junction line: completeness>points shown>element number height.
struct JunctionViewState {
  int completeness = 1;
  bool points_shown = false;
  int number_height = 0;  // 0: element numbers hidden
};

// name#c>p>h#record#record#...# — every record followed by '#'. A junction without
// elements is written as name#c>p>h#.
std::string FormatJunctionLine(const std::string& name, const JunctionViewState& state,
                               const std::vector<std::string>& records);

// The state field leniently: missing parts read as 0.
JunctionViewState ParseJunctionState(const std::string& line);

// The non-empty element records of a junction line (fields 3 ...), in order.
std::vector<std::string> JunctionRecords(const std::string& line);

// Where a project line is broken and how. Lines count from 1 as in the file (the
// header is line 1, junction k is line k + 2).
struct LineFault {
  enum class Kind {
    NotInteger,  // a number the program reads as an integer is none
    Empty,       // the completeness value is missing: the line ends too early
    BadAngle,    // a rotation that is not finite or beyond +-kMaxAngle
  };
  Kind kind = Kind::NotInteger;
  std::size_t line = 0;
  std::string junction;  // field 1 of the line
  int element = 0;       // element record (1-based); 0: the state field
  int field = 0;         // '#'-field of the line, or ';'-field of the element record
  int part = 0;          // part of the state field ('>'-separated, 1-based); 0 otherwise
  std::string value;     // the text found there
};

// A broken junction line. Its message is the reader's own ("'x' is not a valid integer
// value" for a completeness value that is no integer), the fault says where it is.
class ProjectLineError : public ConversionError {
 public:
  ProjectLineError(const std::string& message, LineFault fault) : ConversionError(message), fault_(std::move(fault)) {}
  const LineFault& Fault() const { return fault_; }

 private:
  LineFault fault_;
};

// One entry of the junction list as read from the project lines.
struct JunctionEntry {
  std::string name;
  int icon = 1;  // completeness value: 1 incomplete, 0 or less complete
};

// The junction list from lines 1..n that are not empty. The icon is the integer before
// the first '>' of field 2, read strictly: a non-numeric value raises ProjectLineError
// "'%s' is not a valid integer value".
std::vector<JunctionEntry> ReadJunctionList(const std::vector<std::string>& lines);

// Checks what loading a junction line converts before the project is opened: the
// three state values (the completeness value strictly, the others as the loader reads
// them) and the rotation of every element record (IsUsableAngleText). Raises
// ProjectLineError for the first broken place; one pass over the text of each line.
void CheckProjectLines(const std::vector<std::string>& lines);

// The message for a broken line of the file at path, in the language of `translate`
// (which gives the text of a message key): the open error "Cannot open file "<path>". "
// followed by the line, the junction, the field and what is wrong with it.
std::string DescribeLineFault(const std::string& path, const ProjectLineError& error,
                              const std::function<std::string(const std::string&)>& translate);

// The lines of a project file and how they were stored.
struct ProjectFileText {
  std::vector<std::string> lines;
  bool converted_from_utf8 = false;  // stored as UTF-8 by another tool, now code page 1252
};

// Reads a project file (CR LF, LF or CR line ends). Raises ProjectFileError
// "Cannot open file "<path>". <reason>" when it cannot be read, and refuses a file
// without any junction line with "Cannot open file "<path>". No junction in the file."
// A file another tool stored as UTF-8 (ConvertedFromUtf8) is converted to code page 1252.
ProjectFileText ReadProjectFileText(const std::string& path);
// The lines of ReadProjectFileText.
std::vector<std::string> ReadProjectFile(const std::string& path);

// Writes the lines with CR LF through a temporary file renamed over the target, so a
// failed or interrupted save leaves the previous file intact. Raises ProjectFileError
// "Cannot create file "<path>". <reason>".
void WriteProjectFile(const std::string& path, const std::vector<std::string>& lines);

// Texts that would break the line format: '#' anywhere (names, project data) and ';'
// inside an element field. True when the text can be stored.
bool IsStorableName(const std::string& text);
bool IsStorableElementField(const std::string& text);

}  // namespace ravovev

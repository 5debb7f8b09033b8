#pragma once
// The ".nuro" project file: one text line per project line, code page 1252, CR LF.
// Line 0 is the header, line k (k >= 1) holds junction k - 1. Lines are kept in memory
// exactly as in the file; only the current junction lives in the richer element table
// and is written back into its line when the program leaves it, saves or prints.
#include <stdexcept>
#include <string>
#include <vector>

#include "outputs/output_ports.h"

namespace ravovev {

class ProjectFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The four texts of the project data page (ProjectData, declared with the output ports
// because the printed documents show them) plus the interface language saved with them.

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

// One entry of the junction list as read from the project lines.
struct JunctionEntry {
  std::string name;
  int icon = 1;  // completeness value: 1 incomplete, 0 or less complete
};

// The junction list from lines 1..n that are not empty. The icon is the integer before
// the first '>' of field 2, read strictly: a non-numeric value raises ConversionError
// "'%s' is not a valid integer value".
std::vector<JunctionEntry> ReadJunctionList(const std::vector<std::string>& lines);

// Reads a project file (CR LF, LF or CR line ends). Raises ProjectFileError
// "Cannot open file "<path>". <reason>" when it cannot be read, and refuses a file
// without any junction line with "Cannot open file "<path>". No junction in the file."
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

#pragma once
// The text a script's `print NAME` writes and the command-line program's tables, as
// UTF-8 lines: undo (the snapshot count), junctions, panel, view, and the tables
// parts, points, summary, totals, conn and elements. Both script drivers print through
// here, so their transcripts can be compared line by line.
#include <optional>
#include <string>
#include <vector>

namespace ravovev {

class Application;

// The `print` lines of NAME; ScriptUsageError for an unknown name.
std::vector<std::string> ScriptPrintLines(Application& app, const std::string& name);

// The entries of a list as UTF-8, divided by " | " (the combo box lists of the transcript).
std::string Joined(const std::vector<std::string>& items);

// The lines of a table as tab-separated UTF-8 text. `junction` (0-based) is loaded
// first when given. ScriptUsageError for an unknown name or junction index.
std::vector<std::string> ScriptTableLines(Application& app, const std::string& name, std::optional<int> junction);

// ScriptUsageError unless 0 <= index < the junction count.
void CheckJunctionIndex(const Application& app, int index);

}  // namespace ravovev

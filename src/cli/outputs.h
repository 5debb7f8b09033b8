#pragma once
// The documents the command-line program writes: the PDF and spreadsheet project
// prints, the tender texts, the picture of a junction and its DXF drawing.
#include <optional>
#include <string>

#include "session.h"

namespace ravovev::cli {

// What happens to a workbook already where the spreadsheet print would put it, when no
// path names it: a question through the UI port (scripts), refusal (one-shot command
// without --force) or replacement (--force). A workbook at a path named is replaced.
enum class ExistingWorkbook { Ask, Refuse, Replace };

// Writes the output `kind` ("pdf", "xlsx", "tender", "jpg" or "dxf") of the open project to
// `path` (empty: where the program puts it) and returns the written file's path (empty
// when the question whether to replace a workbook was answered No). Only the file
// written is touched; it is replaced only by a complete document. The picture shows
// and the DXF drawing show junction `junction` (default: the current one). Raises NotAvailable when the program
// cannot make that output yet, UsageError for an unknown kind or a workbook refused.
std::string WriteOutput(Session& session, const std::string& kind, const std::string& path,
                        std::optional<int> junction = std::nullopt,
                        ExistingWorkbook existing = ExistingWorkbook::Ask);

}  // namespace ravovev::cli

#pragma once
// The documents the command-line program writes: the PDF and spreadsheet project
// prints, the tender texts and the picture of a junction.
#include <optional>
#include <string>

#include "session.h"

namespace ravovev::cli {

// Writes the output `kind` ("pdf", "xlsx", "tender" or "jpg") of the open project to
// `path` (empty: where the program puts it) and returns the written file's path. The
// picture shows junction `junction` (default: the current one). Raises NotAvailable
// when the program cannot make that output yet, UsageError for an unknown kind.
std::string WriteOutput(Session& session, const std::string& kind, const std::string& path,
                        std::optional<int> junction = std::nullopt);

}  // namespace ravovev::cli

#include "outputs.h"

namespace ravovev::cli {

std::string WriteOutput(Session& session, const std::string& kind, const std::string& path,
                        std::optional<int> junction) {
  (void)path;
  if (kind != "pdf" && kind != "xlsx" && kind != "tender" && kind != "jpg")
    throw UsageError("unknown output '" + kind + "'");
  if (junction) session.CheckJunctionIndex(*junction);
  throw NotAvailable(kind + ": not available yet");
}

}  // namespace ravovev::cli

/*
 * Copies a file over another with two strategies, the filesystem library's copy_file and then a
 * stream copy, and leaves the result owner-readable and owner-writable; any exception ends as
 * false too.
 */
#include "util/file_copy.h"

#include <filesystem>
#include <fstream>

#include "util/text_file.h"

namespace ravovev {
namespace {

void MakeWritable(const std::string& path) {
  // Permission errors go into ec and are ignored; the copy's outcome does not depend on them.
  std::error_code ec;
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add, ec);
}

bool ByteCopy(const std::string& source, const std::string& destination) {
  std::ifstream in(source, std::ios::binary);
  if (!in) return false;
  std::ofstream out(destination, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << in.rdbuf();
  out.flush();
  // Input reaching its end is expected after the copy, so only a bad input stream counts against
  // it.
  return static_cast<bool>(out) && !in.bad();
}

}  // namespace

bool CopyFileSafe(const std::string& source, const std::string& destination) {
  try {
    if (!FileExists(source)) return false;
    std::error_code ec;
    if (std::filesystem::exists(destination, ec)) {
      // An existing destination is made writable and removed first, so a read-only target does not
      // block the copy.
      MakeWritable(destination);
      std::filesystem::remove(destination, ec);
    }
    if (std::filesystem::copy_file(source, destination, std::filesystem::copy_options::overwrite_existing, ec) &&
        !ec) {
      MakeWritable(destination);
      return true;
    }
    // No second system copy service exists here; the byte copy is the last resort.
    if (ByteCopy(source, destination)) {
      MakeWritable(destination);
      return true;
    }
    return false;
  } catch (...) {
    return false;
  }
}

}  // namespace ravovev

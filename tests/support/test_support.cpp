/*
 * Scratch folders are created under the system temp folder and named by process id, label and a
 * counter. Each one is recorded in a static registry whose destructor deletes them all at program
 * exit. Byte-exact file reading and writing and fixture paths complete the helpers.
 */
#include "test_support.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace ravovev::test {
namespace {

struct ScratchRegistry {
  std::vector<std::filesystem::path> dirs;
  ~ScratchRegistry() {
    std::error_code ec;
    // The error_code overload keeps a folder that is missing or cannot be removed from throwing
    // during static destruction.
    for (const auto& d : dirs) std::filesystem::remove_all(d, ec);
  }
};

ScratchRegistry& Registry() {
  static ScratchRegistry registry;
  return registry;
}

}  // namespace

std::filesystem::path MakeScratchDir(const std::string& label) {
  // The atomic counter gives concurrent calls distinct names, and the pid keeps parallel test
  // processes apart: process 4242 calling with "window" first gets ravovev-test-4242-window-0.
  static std::atomic<int> counter{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("ravovev-test-" + std::to_string(::getpid()) + "-" + label + "-" +
              std::to_string(counter++));
  // This clears anything left behind by an earlier process that had the same pid; this overload
  // throws if removal fails.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Registry().dirs.push_back(dir);
  return dir;
}

// A missing file gives an empty string, because nothing can be copied from an unopened buffer.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  // Binary mode writes "\r\n" unchanged, and trunc replaces any earlier content.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The macro is joined without a separator, so its value has to end in one.
std::string Fixture(const std::string& relative) { return std::string(RAVOVEV_FIXTURES_DIR) + relative; }

}  // namespace ravovev::test

#pragma once
// Helpers shared by the unit tests: fresh scratch folders and file contents.
#include <filesystem>
#include <string>

namespace ravovev::test {

// A new empty folder below the system temp area, unique per call; removed at exit.
std::filesystem::path MakeScratchDir(const std::string& label);

// Whole file as bytes; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);

// Writes bytes exactly as given (no newline translation).
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

// Path of a file under tests/fixtures.
std::string Fixture(const std::string& relative);

}  // namespace ravovev::test

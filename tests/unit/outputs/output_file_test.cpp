// Output documents replace their target whole or not at all.
#include "outputs/output_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "outputs/output_path.h"
#include "test_support.h"

namespace ravovev {
namespace {

// Sorted file names in dir, so a test can check that only the target remains and no temporary file
// is left.
std::vector<std::string> FolderContents(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The test sets mode 0640 on the old file first and expects the replaced file to keep it.
TEST(AtomicOutputFile, TheTargetChangesOnlyAtCommitAndKeepsItsPermissions) {
  const std::filesystem::path dir = test::MakeScratchDir("atomic_output");
  const std::string target = (dir / "netz.pdf").string();
  test::WriteBytes(target, "yesterday's print");
  ::chmod(target.c_str(), 0640);
  {
    AtomicOutputFile file(target);
    file.Write("today's ");
    file.Write("print");
    // Before Commit, reading under the target name must still give the old contents.
    EXPECT_EQ(test::ReadBytes(target), "yesterday's print") << "nothing replaced before the commit";
    file.Commit();
  }
  EXPECT_EQ(test::ReadBytes(target), "today's print");
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(FolderContents(dir), std::vector<std::string>{"netz.pdf"});
}

// Destroying the object without Commit must keep the old contents and leave no other file in the
// folder.
TEST(AtomicOutputFile, AnAbandonedDocumentLeavesTheOlderFileAndNoTemporary) {
  const std::filesystem::path dir = test::MakeScratchDir("atomic_abandoned");
  const std::string target = (dir / "netz.rtf").string();
  test::WriteBytes(target, "the good texts");
  {
    AtomicOutputFile file(target);
    file.Write("half a docu");
  }  // an error ended the output here
  EXPECT_EQ(test::ReadBytes(target), "the good texts");
  EXPECT_EQ(FolderContents(dir), std::vector<std::string>{"netz.rtf"});
}

// The message is "Cannot create file" with the quoted path, followed by the system's text. It is
// checked for a missing folder and for a folder standing at the target path, and neither case may
// leave a temporary file behind.
TEST(AtomicOutputFile, ErrorsNameTheSystemsReason) {
  const std::filesystem::path dir = test::MakeScratchDir("atomic_reason");
  const std::string missing = (dir / "no/folder/netz.pdf").string();
  try {
    WriteOutputFile(missing, "bytes");
    ADD_FAILURE() << "no error";
  } catch (const OutputFileError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + missing + "\". No such file or directory");
  }
  // A folder in the target's place cannot be replaced by the document.
  std::filesystem::create_directories(dir / "taken.pdf");
  try {
    WriteOutputFile((dir / "taken.pdf").string(), "bytes");
    ADD_FAILURE() << "no error";
  } catch (const OutputFileError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + (dir / "taken.pdf").string() + "\". Is a directory");
  }
  EXPECT_EQ(FolderContents(dir), std::vector<std::string>{"taken.pdf"}) << "no temporary file is left";
}

TEST(AtomicOutputFile, RemovesWhatAKilledWriteOfTheSameDocumentLeftBehind) {
  const std::filesystem::path dir = test::MakeScratchDir("atomic_output_stale");
  const std::filesystem::path stale = dir / ".netz.pdf.tmp123456";
  test::WriteBytes(stale.string(), "half a print");
  std::filesystem::last_write_time(stale, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  const std::filesystem::path other = dir / ".plan.pdf.tmp654321";
  test::WriteBytes(other.string(), "another document's");
  std::filesystem::last_write_time(other, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  WriteOutputFile((dir / "netz.pdf").string(), "print");
  EXPECT_EQ(FolderContents(dir), (std::vector<std::string>{".plan.pdf.tmp654321", "netz.pdf"}));
}

}  // namespace
}  // namespace ravovev

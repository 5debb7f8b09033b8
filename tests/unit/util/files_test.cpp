/*
 * Exercises the file helpers on scratch folders. It covers copying over a read-only file, atomic
 * writes that keep or set permissions and leave the old file when they fail, and temp-folder
 * lookup through environment variables. It also covers line splitting, opening documents through
 * an injected opener, combo lookup and code page conversion. Some tests change the umask,
 * environment variables or folder permissions and set them back at the end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "test_support.h"
#include "util/codepage.h"
#include "util/combo_find.h"
#include "util/directories.h"
#include "util/document_opener.h"
#include "util/file_copy.h"
#include "util/text_file.h"

namespace ravovev {
namespace {

TEST(CopyFileSafe, ReplacesReadOnlyDestinationAndLeavesItWritable) {
  auto dir = test::MakeScratchDir("copy");
  auto src = dir / "src.pdf", dst = dir / "dst.pdf";
  test::WriteBytes(src, "new");
  ::chmod(src.c_str(), 0444);
  test::WriteBytes(dst, "old");
  ::chmod(dst.c_str(), 0444);
  EXPECT_TRUE(CopyFileSafe(src, dst));
  EXPECT_EQ(test::ReadBytes(dst), "new");
  struct stat st;
  ASSERT_EQ(::stat(dst.c_str(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_IWUSR);
}

// A project saved over its file keeps that file's permissions; a new file gets the
// usual ones, whatever the private temporary started with.
TEST(WriteFileAtomically, KeepsTheReplacedFilesPermissionsAndGivesANewFileTheUsualOnes) {
  auto dir = test::MakeScratchDir("atomic");
  const std::string kept = (dir / "kept.nuro").string();
  test::WriteBytes(kept, "old");
  ::chmod(kept.c_str(), 0640);
  ASSERT_TRUE(WriteFileAtomically(kept, "new"));
  EXPECT_EQ(test::ReadBytes(kept), "new");
  struct stat st;
  ASSERT_EQ(::stat(kept.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  // The mask is fixed at 022 so the expected 0644 is 0666 with the mask applied; the old mask is
  // restored right after the write.
  const mode_t mask = ::umask(022);
  const std::string fresh = (dir / "fresh.nuro").string();
  ASSERT_TRUE(WriteFileAtomically(fresh, "x"));
  ::umask(mask);
  ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
  // A missing parent folder makes the write fail rather than being created.
  EXPECT_FALSE(WriteFileAtomically((dir / "missing" / "p.nuro").string(), "x"));
}

TEST(CopyFileSafe, MissingSourceLeavesDestination) {
  auto dir = test::MakeScratchDir("copy");
  test::WriteBytes(dir / "dst", "keep");
  EXPECT_FALSE(CopyFileSafe((dir / "nothing").string(), (dir / "dst").string()));
  EXPECT_EQ(test::ReadBytes(dir / "dst"), "keep");
}

TEST(TempDir, HonoursTempVariableThenPerUserFolder) {
  auto dir = test::MakeScratchDir("temp");
  ::setenv("temp", dir.c_str(), 1);
  EXPECT_EQ(GetTempDir(), std::filesystem::canonical(dir).string() + "/");
  ::setenv("temp", (dir / "absent").c_str(), 1);
  ::setenv("XDG_CACHE_HOME", dir.c_str(), 1);
  EXPECT_EQ(GetTempDir(), dir.string() + "/ravovev/");
  EXPECT_TRUE(DirectoryExists(dir.string() + "/ravovev"));
  ::setenv("XDG_CACHE_HOME", "/proc/not-writable", 1);
  // When that folder cannot be made either, the lookup throws instead of returning a path.
  EXPECT_THROW(GetTempDir(), DirectoryError);
  ::unsetenv("temp");
  ::unsetenv("XDG_CACHE_HOME");
}

TEST(AppDirAndVersion, ProgramFolderAndDottedVersion) {
  std::string app = GetAppDir();
  EXPECT_EQ(app.back(), '/');
  EXPECT_TRUE(DirectoryExists(app));
  EXPECT_EQ(GetAppVersion(), "2.0.0.1013");
}

TEST(TextFile, SplitsEveryLineEnd) {
  // CR LF, bare LF and bare CR each end one line, and a CR LF pair counts once, so "\r\n\r\n"
  // after d gives exactly one empty line.
  auto lines = SplitLines("a\r\nb\nc\rd\r\n\r\ne");
  std::vector<std::string> expected{"a", "b", "c", "d", "", "e"};
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(SplitLines("").empty());
}

TEST(TextFile, FailedAtomicWriteKeepsOldFile) {
  auto dir = test::MakeScratchDir("atomic");
  auto path = (dir / "p.nuro").string();
  ASSERT_TRUE(WriteFileAtomically(path, "first"));
  ::chmod(dir.c_str(), 0555);  // no new file may be created beside it
  bool ok = WriteFileAtomically(path, "second");
  ::chmod(dir.c_str(), 0755);
  // Root ignores the folder's write bit, so the write may then succeed; failure is expected only
  // for other users, and the content check follows ok either way.
  if (::geteuid() != 0) {
    EXPECT_FALSE(ok);
  }
  EXPECT_EQ(test::ReadBytes(path), ok ? "second" : "first");
}

struct RecordingOpener : DocumentOpener {
  std::vector<std::string> opened;
  // Records instead of launching, so the test sees which paths reached the opener; the second
  // argument is ignored.
  void Open(const std::string& path, const std::string&) override { opened.push_back(path); }
};

TEST(OpenDocument, OnlyExistingFiles) {
  auto dir = test::MakeScratchDir("open");
  test::WriteBytes(dir / "a.pdf", "x");
  RecordingOpener opener;
  OpenDocument(opener, (dir / "a.pdf").string());
  // b.pdf does not exist, so only a.pdf reaches the opener.
  OpenDocument(opener, (dir / "b.pdf").string());
  ASSERT_EQ(opener.opened.size(), 1u);
}

TEST(ComboFind, ExactAndNamePartLastWins) {
  std::vector<std::string> items{"80", "100", "100/100 (DA125)", "100"};
  // index starts at -7 to show that a miss leaves it untouched. The exact match takes the last
  // "100", at index 3.
  int index = -7;
  EXPECT_TRUE(ComboFindExact(items, "100", index));
  EXPECT_EQ(index, 3);
  index = -7;
  EXPECT_FALSE(ComboFindExact(items, "DA125", index));
  EXPECT_EQ(index, -7);
  // "100" is found within the first entry's name, while "DA125" inside the brackets does not count
  // as part of the name.
  EXPECT_TRUE(ComboFindInName({"100/100 (DA125)", "80"}, "100", index));
  EXPECT_EQ(index, 0);
  EXPECT_FALSE(ComboFindInName({"100/100 (DA125)"}, "DA125", index));
}

TEST(CodePage, RoundTripsEveryByte) {
  std::string all;
  // Bytes 1 to 255 must come back unchanged after a trip through UTF-8.
  for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
  EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");     // euro sign
  EXPECT_EQ(Cp1252ToUtf8("St\xfc" "ck"), "St\xC3\xBC" "ck");
  EXPECT_EQ(Utf8ToCp1252("\xE2\x98\x83"), "?");        // snowman has no code page form
}

}  // namespace
}  // namespace ravovev

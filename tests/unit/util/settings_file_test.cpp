/*
 * Exercises the INI helpers and SettingsLocation against scratch files. Section and key names
 * match without regard to case. An absent file, section or key, or an empty value, gives the
 * caller's default. Integers may be decimal or hex. A write rewrites the whole file with CRLF line
 * ends and keeps every other line. A write that cannot create the file throws SettingsWriteError
 * naming the path.
 */
#include "util/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "test_support.h"
#include "util/settings_table.h"

namespace ravovev {
namespace {

TEST(IniFile, NamesCompareWithoutCase) {
  auto dir = test::MakeScratchDir("ini");
  std::string path = (dir / "tixcad.ini").string();
  WriteIniString(path, "rimcad", "lang", "1");
  EXPECT_EQ(ReadIniInteger(path, "Rimcad", "Lang", 0), 1);
  WriteIniString(path, "RIMCAD", "LANG", "0");
  // The upper-case write replaces the existing entry in place, so the lines keep the spelling of
  // the first write.
  EXPECT_EQ(test::ReadBytes(path), "[rimcad]\r\nlang=0\r\n");
}

TEST(IniFile, MissingOrEmptyGivesDefault) {
  auto dir = test::MakeScratchDir("ini");
  std::string path = (dir / "a.ini").string();
  EXPECT_EQ(ReadIniString(path, "s", "k", "def"), "def");
  test::WriteBytes(path, "[s]\r\nk=\r\nn=12\r\n");
  EXPECT_EQ(ReadIniString(path, "s", "k", "def"), "def");
  EXPECT_EQ(ReadIniString(path, "s", "n", "def"), "12");
  EXPECT_EQ(ReadIniString(path, "other", "n", "def"), "def");
}

TEST(IniFile, IntegersDecimalAndHex) {
  auto dir = test::MakeScratchDir("ini");
  std::string path = (dir / "a.ini").string();
  // Only LF line ends here; both "0x" and "$" mark hex, so 0x1F gives 31 and $ff gives 255.
  test::WriteBytes(path, "[s]\nd=-42\nh=0x1F\ng=$ff\nbad=12a\nblank= 7 \n");
  EXPECT_EQ(ReadIniInteger(path, "s", "d", 0), -42);
  EXPECT_EQ(ReadIniInteger(path, "s", "h", 0), 31);
  EXPECT_EQ(ReadIniInteger(path, "s", "g", 0), 255);
  // A trailing letter invalidates the whole value, so the default 5 comes back rather than 12,
  // while blanks around a number, as in " 7 ", are accepted.
  EXPECT_EQ(ReadIniInteger(path, "s", "bad", 5), 5);
  EXPECT_EQ(ReadIniInteger(path, "s", "blank", 0), 7);
  EXPECT_EQ(ReadIniInteger(path, "s", "none", 56), 56);
}

TEST(IniFile, WriteKeepsOtherContent) {
  auto dir = test::MakeScratchDir("ini");
  std::string path = (dir / "a.ini").string();
  test::WriteBytes(path, "; comment\n[One]\nA=1\n\n[Two]\nB=2\n");
  WriteIniString(path, "one", "c", "3");
  WriteIniString(path, "two", "b", "20");
  WriteIniString(path, "Three", "d", "4");
  // "c" lands at the end of [One] before its blank line, B keeps its own spelling with the new
  // value, and [Three] is appended after a blank line.
  EXPECT_EQ(test::ReadBytes(path), "; comment\r\n[One]\r\nA=1\r\nc=3\r\n\r\n[Two]\r\nB=20\r\n\r\n[Three]\r\nd=4\r\n");
}

TEST(IniFile, LongValuesAreCut) {
  auto dir = test::MakeScratchDir("ini");
  std::string path = (dir / "a.ini").string();
  WriteIniString(path, "s", "k", std::string(3000, 'x'));
  // 3000 characters go in and 2047 come back.
  EXPECT_EQ(ReadIniString(path, "s", "k", "").size(), 2047u);
}

TEST(IniFile, UnwritableRaisesWithPath) {
  auto dir = test::MakeScratchDir("ini");
  // The parent folder does not exist, so the file cannot be created.
  std::string path = (dir / "missing-folder" / "a.ini").string();
  try {
    WriteIniString(path, "s", "k", "v");
    FAIL();
  } catch (const SettingsWriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
  }
}

TEST(SettingsTable, DefaultsAndPaths) {
  auto dir = test::MakeScratchDir("settings");
  // With no file present each setting reads its built-in default; the write goes to tixcad.ini in
  // the second directory, under [Rimcad] Lang.
  SettingsLocation where{dir.string() + "/app/", dir.string() + "/"};
  EXPECT_EQ(where.ReadInt(settings::kPage), 56);
  EXPECT_EQ(where.ReadInt(settings::kNewPage), 44);
  EXPECT_EQ(where.ReadInt(settings::kPrintLineWidth), 4);
  EXPECT_EQ(where.ReadText(settings::kLang), "0");
  where.Write(settings::kLang, "1");
  EXPECT_EQ(ReadIniInteger(dir.string() + "/tixcad.ini", "Rimcad", "Lang", 0), 1);
}

}  // namespace
}  // namespace ravovev

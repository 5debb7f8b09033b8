// The list of recent projects: newest first, each path once, at most eight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/recent_projects.h"

namespace ravovev::test {
namespace {

using Paths = std::vector<std::string>;

// Each case builds a list from stored paths and then applies the steps. The stored list itself is
// cleaned: empty entries and later repeats are dropped, and it is cut to eight. The last case goes
// from eleven entries to /a through /h. Adding an already listed path at the limit only moves it,
// so nothing drops.
TEST(RecentProjects, AddRemoveAndTheLimit) {
  struct Case {
    const char* what;
    Paths stored;
    std::vector<std::string> steps;  // "+path" adds, "-path" removes
    Paths expected;
  } cases[] = {
      {"newest first", {}, {"+/a/1.nuro", "+/a/2.nuro"}, {"/a/2.nuro", "/a/1.nuro"}},
      {"a repeat moves to the front", {"/a/1.nuro", "/a/2.nuro", "/a/3.nuro"}, {"+/a/3.nuro"},
       {"/a/3.nuro", "/a/1.nuro", "/a/2.nuro"}},
      {"the same name in two folders is two entries", {}, {"+/a/p.nuro", "+/b/p.nuro"}, {"/b/p.nuro", "/a/p.nuro"}},
      {"the ninth drops the oldest",
       {"/8", "/7", "/6", "/5", "/4", "/3", "/2", "/1"},
       {"+/9"},
       {"/9", "/8", "/7", "/6", "/5", "/4", "/3", "/2"}},
      {"a listed path re-added at the limit loses nothing",
       {"/8", "/7", "/6", "/5", "/4", "/3", "/2", "/1"},
       {"+/1"},
       {"/1", "/8", "/7", "/6", "/5", "/4", "/3", "/2"}},
      {"removing keeps the order", {"/a", "/b", "/c"}, {"-/b"}, {"/a", "/c"}},
      {"removing what is not listed", {"/a"}, {"-/x"}, {"/a"}},
      {"an empty path is no entry", {"/a"}, {"+"}, {"/a"}},
      {"a stored list is cleaned", {"/a", "", "/b", "/a", "/c", "/d", "/e", "/f", "/g", "/h", "/i"}, {},
       {"/a", "/b", "/c", "/d", "/e", "/f", "/g", "/h"}},
  };
  for (const Case& c : cases) {
    RecentProjects recent(c.stored);
    for (const std::string& step : c.steps) {
      // No step here is empty, since even the empty-path case is "+".
      if (step[0] == '+') recent.Add(step.substr(1));
      else recent.Remove(step.substr(1));
    }
    EXPECT_EQ(recent.Paths(), c.expected) << c.what;
  }
}

TEST(RecentProjects, EntriesShowTheFileNameWithTheFolderAsTooltip) {
  // FileName takes the text after the last '/'. Folder keeps everything up to and including that
  // '/', and is empty when there is none.
  EXPECT_EQ(RecentProjects::FileName("/home/u/Netz Ost/Knoten.nuro"), "Knoten.nuro");
  EXPECT_EQ(RecentProjects::Folder("/home/u/Netz Ost/Knoten.nuro"), "/home/u/Netz Ost/");
  EXPECT_EQ(RecentProjects::FileName("Knoten.nuro"), "Knoten.nuro");
  EXPECT_EQ(RecentProjects::Folder("Knoten.nuro"), "");
}

}  // namespace
}  // namespace ravovev::test

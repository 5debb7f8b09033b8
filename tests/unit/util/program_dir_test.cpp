// Where an installed program and a build tree find their resources and ravovev.ini.
#include <gtest/gtest.h>

#include <filesystem>

#include "test_support.h"
#include "util/directories.h"
#include "util/settings_table.h"

namespace ravovev {
namespace {

namespace fs = std::filesystem;

TEST(ProgramDir, InstalledProgramUsesItsDataDirectoryBuildTreeItsOwnFolder) {
  fs::path root = test::MakeScratchDir("layout");
  fs::create_directories(root / "usr/bin");
  fs::create_directories(root / "build/resources");
  const std::string bin = (root / "usr/bin").string() + "/";
  const std::string build = (root / "build").string() + "/";
  // Without the installed resources the program folder stays the program directory.
  EXPECT_EQ(ProgramDirOf(bin), bin);
  fs::create_directories(root / "usr/share/ravovev/resources");
  EXPECT_EQ(ProgramDirOf(bin), (root / "usr/share/ravovev").string() + "/");
  EXPECT_EQ(ProgramDirOf(build), build);
  // A folder called "bin" inside a build tree without share/ravovev/ beside it.
  fs::create_directories(root / "build/bin");
  EXPECT_EQ(ProgramDirOf(build + "bin/"), build + "bin/");
}

TEST(ProgramDir, SettingsOfAnInstalledProgramComeFromTheSystemConfigurationWhenPresent) {
  fs::path root = test::MakeScratchDir("etc");
  const std::string etc = (root / "etc/ravovev").string() + "/";
  const std::string data = (root / "usr/share/ravovev").string() + "/";
  const std::string build = (root / "build").string() + "/";
  fs::create_directories(etc);
  fs::create_directories(data);
  fs::create_directories(build);
  EXPECT_EQ(ProgramSettingsPath(data, etc), data + "ravovev.ini");
  test::WriteBytes(etc + "ravovev.ini", "[Debug]\r\nDebugOK=1\r\n");
  EXPECT_EQ(ProgramSettingsPath(data, etc), etc + "ravovev.ini");
  // A build tree never reads the machine's configuration.
  EXPECT_EQ(ProgramSettingsPath(build, etc), build + "ravovev.ini");
  // Every reader of the program settings goes through that path.
  SettingsLocation installed{data, (root / "build").string() + "/"};
  EXPECT_EQ(installed.PathOf(SettingsFile::Program), ProgramSettingsPath(data));
}

}  // namespace
}  // namespace ravovev

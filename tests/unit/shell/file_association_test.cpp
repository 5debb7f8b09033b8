#include "shell/file_association.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "i18n/language_table.h"
#include "test_support.h"
#include "util/codepage.h"

namespace ravovev {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// German and English text of a key in the main window's translation table.
std::pair<std::string, std::string> MainWindowTexts(const std::string& key) {
  auto lines = LoadLanguageTable(LanguageTablePath(RAVOVEV_SOURCE_DIR, "frmMain"));
  for (std::size_t i = 0; i + 2 < lines.size(); ++i)
    if (lines[i] == key) return {Cp1252ToUtf8(lines[i + 1]), Cp1252ToUtf8(lines[i + 2])};
  return {};
}

TEST(FileAssociation, InstalledFilesAreTheGeneratorsOutput) {
  // resources/desktop/ is what `make install` and the package ship; it must say what the
  // program itself would register, with the file type's description from the table.
  auto [german, english] = MainWindowTexts("@RavoVevFile");
  ASSERT_EQ(german, "RavoVEV Datei");
  ASSERT_EQ(english, "Nuro CAD File");
  const std::string dir = std::string(RAVOVEV_SOURCE_DIR) + "resources/desktop/";
  EXPECT_EQ(test::ReadBytes(dir + "ravovev.xml"), InstalledMimePackageXml(english, german));
  EXPECT_EQ(test::ReadBytes(dir + "ravovev.desktop"), InstalledDesktopEntry());
  for (int size : kIconSizes)
    EXPECT_TRUE(fs::is_regular_file(dir + "icons/" + std::to_string(size) + "x" + std::to_string(size) +
                                    "/application-x-ravovev-project.png"))
        << size;
}

TEST(FileAssociation, ExecQuotesReservedCharacters) {
  struct Case {
    const char* program;
    const char* exec;
  } cases[] = {
      {"/usr/bin/ravovev", "/usr/bin/ravovev"},
      {"/home/a b/ravovev", "\"/home/a b/ravovev\""},
      // '%' would start a field code even outside quotes.
      {"/opt/100%/ravovev", "/opt/100%%/ravovev"},
      // Inside quotes `"`, '`', '$' and '\' are escaped; then every '\' once more as a string value.
      {"/a b/$x\\y\"z`", "\"/a b/\\\\$x\\\\\\\\y\\\\\"z\\\\`\""},
      {"/it's/ravovev", "\"/it's/ravovev\""},
  };
  for (const Case& c : cases) EXPECT_EQ(DesktopExecProgram(c.program), c.exec) << c.program;
  std::string entry = DesktopEntry({"/home/a b/ravovev", true, {{"", "x"}}});
  EXPECT_NE(entry.find("\nExec=\"/home/a b/ravovev\" %f\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nMimeType=application/x-ravovev-project;\n"), std::string::npos);
}

TEST(FileAssociation, DescriptionIsEscapedInXml) {
  std::string xml = MimePackageXml("A & <B>", {{"de", "\"C\""}});
  EXPECT_NE(xml.find("<comment>A &amp; &lt;B&gt;</comment>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<comment xml:lang=\"de\">&quot;C&quot;</comment>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<glob pattern=\"*.nuro\"/>"), std::string::npos);
}

TEST(FileAssociation, UserRegistrationWritesOnceAndSkipsUnchangedFiles) {
  fs::path home = test::MakeScratchDir("xdg_data");
  const std::string data_home = home.string() + "/";
  auto files = UserRegistrationFiles("RavoVEV Datei", "/opt/rv/ravovev",
                                     std::string(RAVOVEV_SOURCE_DIR) + "resources/desktop/icons/");
  // MIME package, desktop entry, and each icon as file type and as program icon.
  ASSERT_EQ(files.size(), 2 + 2 * (std::size(kIconSizes) + 1));
  bool changed = false;
  ASSERT_TRUE(WriteRegistrationFiles(data_home, files, changed));
  EXPECT_TRUE(changed);
  EXPECT_NE(test::ReadBytes(home / "mime/packages/ravovev.xml").find("<comment>RavoVEV Datei</comment>"),
            std::string::npos);
  EXPECT_NE(test::ReadBytes(home / "applications/ravovev.desktop").find("\nExec=/opt/rv/ravovev %f\n"),
            std::string::npos);
  EXPECT_EQ(test::ReadBytes(home / "icons/hicolor/48x48/mimetypes/application-x-ravovev-project.png"),
            test::ReadBytes(std::string(RAVOVEV_SOURCE_DIR) +
                            "resources/desktop/icons/48x48/application-x-ravovev-project.png"));
  EXPECT_TRUE(fs::exists(home / "icons/hicolor/scalable/apps/ravovev.svg"));

  ASSERT_TRUE(WriteRegistrationFiles(data_home, files, changed));
  EXPECT_FALSE(changed);  // a second start writes nothing and refreshes no database

  // Another language changes the description, and only that is written again.
  auto english = UserRegistrationFiles("Nuro CAD File", "/opt/rv/ravovev", "/nonexistent/");
  ASSERT_EQ(english.size(), 2u);  // missing icons are left out
  ASSERT_TRUE(WriteRegistrationFiles(data_home, english, changed));
  EXPECT_TRUE(changed);
  EXPECT_NE(test::ReadBytes(home / "mime/packages/ravovev.xml").find("Nuro CAD File"), std::string::npos);
}

TEST(FileAssociation, FailedWriteStopsAndLeavesWholeFiles) {
  fs::path home = test::MakeScratchDir("xdg_blocked");
  test::WriteBytes(home / "applications", "not a folder");
  auto files = UserRegistrationFiles("RavoVEV Datei", "/opt/rv/ravovev", "/nonexistent/");
  bool changed = false;
  EXPECT_FALSE(WriteRegistrationFiles(home.string() + "/", files, changed));
  EXPECT_EQ(test::ReadBytes(home / "mime/packages/ravovev.xml"), files[0].bytes);
  EXPECT_EQ(test::ReadBytes(home / "applications"), "not a folder");
  for (const auto& entry : fs::recursive_directory_iterator(home))
    EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST(FileAssociation, SystemWideInstallationIsRecognised) {
  fs::path prefix = test::MakeScratchDir("prefix");
  fs::create_directories(prefix / "bin");
  const std::string program = (prefix / "bin/ravovev").string();
  EXPECT_FALSE(InstalledSystemWide(program));
  fs::create_directories(prefix / "share/applications");
  test::WriteBytes(prefix / "share/applications/ravovev.desktop", InstalledDesktopEntry());
  EXPECT_FALSE(InstalledSystemWide(program));  // the MIME type is missing still
  fs::create_directories(prefix / "share/mime/packages");
  test::WriteBytes(prefix / "share/mime/packages/ravovev.xml", "x");
  EXPECT_TRUE(InstalledSystemWide(program));
  // A build tree is never an installation.
  fs::create_directories(prefix / "build");
  EXPECT_FALSE(InstalledSystemWide((prefix / "build/ravovev").string()));
}

TEST(FileAssociation, UserDataHomeFollowsTheBaseDirectoryRules) {
  ScopedEnv home("HOME", "/home/planner");
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/data/share");
    EXPECT_EQ(UserDataHome(), "/data/share/");
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", "relative/share");  // relative paths are ignored
    EXPECT_EQ(UserDataHome(), "/home/planner/.local/share/");
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(UserDataHome(), "/home/planner/.local/share/");
    ScopedEnv no_home("HOME", nullptr);
    EXPECT_EQ(UserDataHome(), "");
  }
}

}  // namespace
}  // namespace ravovev

// The desktop's services: the application asks for each of them at the right moment,
// refuses an incomplete set, and runs without a desktop on the unattended defaults.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fake_ui.h"
#include "shell/application.h"
#include "test_support.h"

namespace ravovev::test {
namespace {

// The services record each header picture path and count registrations. They return a fixed date,
// so a new project's date shows whether these services or the defaults were used.
struct RecordingPlatform {
  std::vector<std::string> pictures;
  int registrations = 0;
  // The lambdas capture this, so the returned services stay usable only while this
  // RecordingPlatform is alive.
  PlatformServices Services() {
    PlatformServices s;
    s.show_header_picture = [this](const std::string& path) { pictures.push_back(path); };
    s.register_file_type = [this] { ++registrations; };
    s.today = [] { return std::string("24.12.2026"); };
    return s;
  }
};

// The path ends in '/', like every other temp folder handed to Application in these tests.
std::string Temp(const char* label) { return MakeScratchDir(label).string() + "/"; }

// Without SetPlatformServices all three services are already set, and today gives the system date.
// A project created from the welcome page takes that date.
TEST(PlatformServices, UnattendedDefaultsAreInPlaceUntilTheWindowSetsItsOwn) {
  FakeUi ui;
  Application app(ui, RAVOVEV_PROGRAM_DIR, Temp("platform_default"));
  ASSERT_TRUE(app.Platform().today && app.Platform().show_header_picture && app.Platform().register_file_type);
  EXPECT_EQ(app.Platform().today(), SystemDate());
  app.Start();
  app.Main().NewProjectFromWelcome();
  EXPECT_EQ(app.Main().Data().date, SystemDate());
}

TEST(PlatformServices, AnIncompleteSetIsRefused) {
  FakeUi ui;
  Application app(ui, RAVOVEV_PROGRAM_DIR, Temp("platform_incomplete"));
  RecordingPlatform platform;
  // missing picks which one of the three services is nulled. Each of these sets must be refused
  // with invalid_argument.
  for (int missing = 0; missing < 3; ++missing) {
    PlatformServices s = platform.Services();
    if (missing == 0) s.show_header_picture = nullptr;
    if (missing == 1) s.register_file_type = nullptr;
    if (missing == 2) s.today = nullptr;
    EXPECT_THROW(app.SetPlatformServices(s), std::invalid_argument) << missing;
  }
  // The same application receives all three refused sets. Its today still giving the system date
  // shows that none of them took effect.
  EXPECT_EQ(app.Platform().today(), SystemDate()) << "a refused set changes nothing";
}

// Start registers the file type once and shows the stored language's picture. Each language
// switch, including the switch back, shows one more picture, giving de, en, de. A direct
// RegisterFileType call brings the count to 2.
TEST(PlatformServices, StartRegistersLanguageSwitchShowsPictureNewProjectTakesToday) {
  FakeUi ui;
  Application app(ui, RAVOVEV_PROGRAM_DIR, Temp("platform_calls"));
  RecordingPlatform platform;
  app.SetPlatformServices(platform.Services());
  app.Start();
  EXPECT_EQ(platform.registrations, 1);
  const std::string de = std::string(RAVOVEV_PROGRAM_DIR) + "resources/jpg/Header_NURO-CAD_de.jpg";
  const std::string en = std::string(RAVOVEV_PROGRAM_DIR) + "resources/jpg/Header_NURO-CAD_en.jpg";
  EXPECT_EQ(platform.pictures, (std::vector<std::string>{de})) << "the start shows the stored language's picture";
  app.Main().SwitchLanguage(1);
  app.Main().SwitchLanguage(0);
  EXPECT_EQ(platform.pictures, (std::vector<std::string>{de, en, de}));
  app.Main().NewProjectFromWelcome();
  EXPECT_EQ(app.Main().Data().date, "24.12.2026");
  app.RegisterFileType();
  EXPECT_EQ(platform.registrations, 2);
}

// The registration service throws, and this must be swallowed both inside Start and in a direct
// RegisterFileType call.
TEST(PlatformServices, AFailingRegistrationIsIgnored) {
  FakeUi ui;
  Application app(ui, RAVOVEV_PROGRAM_DIR, Temp("platform_failing"));
  PlatformServices s = UnattendedPlatform();
  s.register_file_type = [] { throw std::runtime_error("no rights"); };
  app.SetPlatformServices(s);
  EXPECT_NO_THROW(app.Start());
  EXPECT_NO_THROW(app.RegisterFileType());
}

// A new junction starts with an empty open-DN list, not with the last junction's.
TEST(PlatformServices, NewJunctionEmptiesTheOpenDnList) {
  FakeUi ui;
  Application app(ui, RAVOVEV_PROGRAM_DIR, Temp("platform_open_dn"));
  const std::string project = (MakeScratchDir("platform_open_dn_project") / "p.nuro").string();
  WriteBytes(project, ReadBytes(Fixture("cli/two_junctions.nuro")));
  app.Start();
  ui.open_files.push_back(project);
  app.Main().Open();
  // The list is rebuilt explicitly and checked to be non-empty. Without that, the emptiness check
  // after NewJunction would prove nothing.
  app.Selection().RebuildOpenDNList();
  ASSERT_FALSE(app.Selection().cbxDNList().empty()) << "the fixture's first junction has open ends";
  // The queued name answers NewJunction's name prompt. Three junctions means the fixture's two
  // plus the new one.
  ui.names.push_back(std::string("Knoten 3"));
  app.Main().NewJunction();
  ASSERT_EQ(app.Main().Junctions().Count(), 3);
  EXPECT_TRUE(app.Selection().cbxDNList().empty());
}

}  // namespace
}  // namespace ravovev::test

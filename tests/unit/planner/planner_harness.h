#pragma once
// A Planner on scratch program and temporary folders, with the shipped main-window
// translation table, a scripted UI and small stand-ins for the catalogue and the
// completeness test: a junction is incomplete when it is empty or holds an element
// whose name begins with "Offen".
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fake_ui.h"
#include "i18n/language_table.h"
#include "shell/planner.h"
#include "test_support.h"
#include "util/settings_file.h"
#include "util/text_file.h"

namespace ravovev::test {

class PlannerHarness {
 public:
  explicit PlannerHarness(const std::string& label = "planner") {
    program_ = MakeScratchDir(label + "_program");
    temp_ = MakeScratchDir(label + "_temp");
  }

  // `adjust` may replace services before the Planner is built.
  Planner& Make(const std::function<void(PlannerServices&)>& adjust = {}) {
    PlannerSetup setup;
    setup.program_dir = program_.string() + "/";
    setup.temp_dir = temp_.string() + "/";
    setup.main_words = LoadLanguageTable(std::string(RAVOVEV_SOURCE_DIR) + "resources/lang/frmMain.txt");
    PlannerServices& s = setup.services;
    s.check_completeness = [](const ElementTable& table) {
      if (table.Empty()) return 1;
      for (const ElementRow& row : table)
        if (row.name.rfind("Offen", 0) == 0) return 1;
      return 0;
    };
    s.stored_element_points = [](const std::string& typ, const std::string& dxf) {
      return typ.empty() && dxf == "qz-080f.dxf" ? std::string("1/80/150/0|2/80/-150/0") : std::string();
    };
    s.load_catalogue = [this](int language) { catalogue_loads.push_back(language); };
    s.today = [] { return std::string("12.12.2024"); };
    if (adjust) adjust(s);
    planner = std::make_unique<Planner>(ui, std::move(setup));
    ui.on_timer = [this](int id) { planner->TimerExpired(id); };
    return *planner;
  }

  // A copy of a fixture project in a scratch folder, so saving never touches fixtures.
  std::string CopyFixture(const std::string& name) {
    std::filesystem::path target = MakeScratchDir("project") / name;
    WriteBytes(target, ReadBytes(Fixture("projects/" + name)));
    return target.string();
  }

  // Opens a copy of the fixture through the open dialog.
  std::string OpenFixture(const std::string& name) {
    std::string path = CopyFixture(name);
    ui.open_files.push_back(path);
    planner->Open();
    return path;
  }

  std::string UserSetting(const char* section, const char* key) const {
    return ReadIniString(temp_.string() + "/tixcad.ini", section, key, "<missing>");
  }
  void ProgramSetting(const char* section, const char* key, const char* value) {
    WriteIniString(program_.string() + "/ravovev.ini", section, key, value);
  }
  std::string TempDir() const { return temp_.string() + "/"; }

  FakeUi ui;
  std::vector<int> catalogue_loads;
  std::unique_ptr<Planner> planner;

 private:
  std::filesystem::path program_, temp_;
};

inline std::vector<std::string> FileLines(const std::string& path) {
  std::vector<std::string> lines;
  ReadTextLines(path, lines);
  return lines;
}

// A row as the editing commands would place it.
inline ElementRow PlacedRow(const std::string& name, const std::string& position) {
  ElementRow row;
  row.name = name;
  row.dxf_name = "qz-080f.dxf";
  row.dn = "80";
  row.position = position;
  row.placement = "1|0|1";
  row.catalogue_points = "1/80/150/0|2/80/-150/0";
  return row;
}

}  // namespace ravovev::test

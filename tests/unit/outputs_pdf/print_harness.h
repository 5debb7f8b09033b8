#pragma once
// A Planner on a scratch project with a recording UI, a picture port that paints a
// marker per junction, and a bill whose summary lists the loaded junction's elements
// (one row per element, an element named "Dicht..." stands for a gasket row without
// element list); the project totals go through the real accumulation. A junction is
// incomplete when it is empty or holds an element named "Hydrant...".
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "grid/grid_operations.h"
#include "i18n/language_table.h"
#include "junction/analysis.h"
#include "outputs/junction_picture.h"
#include "outputs/pdf_print.h"
#include "shell/planner.h"
#include "test_support.h"
#include "util/text_file.h"

namespace ravovev::test {

class RecordingUi : public UiPort {
 public:
  std::vector<std::string> messages;
  std::vector<std::string> opened;
  std::vector<std::string> open_answers;
  int repaints = 0;

  Answer Ask(const std::string&, AnswerButtons) override { return Answer::No; }
  void Inform(const std::string& text) override { messages.push_back(text); }
  std::optional<std::string> ChooseOpenFile(const FileDialogRequest&) override {
    if (open_answers.empty()) return std::nullopt;
    std::string path = open_answers.front();
    open_answers.erase(open_answers.begin());
    return path;
  }
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> AskName(const std::string&) override { return std::nullopt; }
  void OpenDocument(const std::string& path) override { opened.push_back(path); }
  void SetStatus(int, const std::string&) override {}
  void SetCursor(CursorKind) override {}
  void Repaint() override { ++repaints; }
  void StartTimer(int, int) override {}
  void StopTimer(int) override {}
};

// Paints a picture whose left half is dark when the junction has elements, and records
// what it was asked for.
class FakePicture : public JunctionPicture {
 public:
  struct DrawCall {
    int width, height, line_width;
    std::size_t rows;  // element rows loaded at the time
  };
  explicit FakePicture(const Planner* planner = nullptr) : planner_(planner) {}
  void SetPlanner(const Planner* planner) { planner_ = planner; }
  int fits = 0;
  std::vector<DrawCall> draws;
  int fail_at_draw = -1;  // throws at this draw (0-based)

  void FitForPicture() override { ++fits; }
  void DrawInto(RgbPicture& picture, int line_width) override {
    const std::size_t rows = planner_ ? planner_->Elements().Size() : 0;
    if (static_cast<int>(draws.size()) == fail_at_draw) throw JpegError("the surface is gone");
    const int width = picture.width;
    const int height = picture.height;
    draws.push_back({width, height, line_width, rows});
    picture = RgbPicture::Filled(width, height, 0xFFFFFF);
    if (rows > 0)
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2; ++x) picture.At(x, y)[0] = 0x20;
  }

 private:
  const Planner* planner_;
};

class FakeBill : public ProjectBill {
 public:
  StringGrid stgSum{summary_col::kCount, 2, 1};
  StringGrid stgSumSum{totals_col::kCount, 2, 1};
  // The summary starts with an empty row, as the analysis gives it for a junction
  // that starts with a pipe end.
  bool empty_first_row = false;

  void ClearTotals() override { ClearGrid(stgSumSum); }
  const StringGrid& AnalyseJunction(const ElementTable& table) override {
    stgSum.SetRowCount(1);
    stgSum.SetRowCount(2);
    int r = empty_first_row && !table.Empty() ? 2 : 1;
    for (const ElementRow& row : table) {
      stgSum.SetRowCount(r + 1);
      const bool gasket = row.name.rfind("Dicht", 0) == 0;
      stgSum.SetCell(summary_col::kQuantity, r, "1");
      stgSum.SetCell(summary_col::kName, r, row.name);
      stgSum.SetCell(summary_col::kDn, r, row.dn);
      stgSum.SetCell(summary_col::kSort, r, std::to_string(r));
      stgSum.SetCell(summary_col::kElements, r, gasket ? "" : row.number);
      stgSum.SetCell(summary_col::kVariant, r, row.variant);
      ++r;
    }
    return stgSum;
  }
  void AccumulateTotals() override { AccumulateProjectTotals(stgSum, stgSumSum); }
  StringGrid& Totals() override { return stgSumSum; }
};

struct TestElement {
  std::string name;
  std::string dn = "100";
  std::string variant;
};

struct TestJunction {
  std::string name;
  std::vector<TestElement> elements;
  bool incomplete = false;
};

// count elements "<prefix> 1" .. "<prefix> count".
inline std::vector<TestElement> Numbered(const std::string& prefix, int count, const std::string& variant = "") {
  std::vector<TestElement> elements;
  for (int i = 1; i <= count; ++i) elements.push_back({prefix + " " + std::to_string(i), std::to_string(50 + i), variant});
  return elements;
}

class PrintHarness {
 public:
  explicit PrintHarness(const std::string& label, int diagnostic_level = 0) {
    program_ = MakeScratchDir(label + "_program");
    temp_ = MakeScratchDir(label + "_temp");
    project_dir_ = MakeScratchDir(label + "_project");
    std::filesystem::create_directories(program_ / "resources/lang");
    std::filesystem::create_directories(program_ / "resources/jpg");
    const std::string source = RAVOVEV_SOURCE_DIR;
    std::filesystem::copy_file(source + "resources/lang/frmPDF.txt", program_ / "resources/lang/frmPDF.txt");
    std::filesystem::copy_file(source + "resources/jpg/logo.jpg", program_ / "resources/jpg/logo.jpg");
    if (diagnostic_level != 0)
      WriteBytes(program_ / "ravovev.ini", "[Debug]\r\nDebugOK=" + std::to_string(diagnostic_level) + "\r\n");
    PlannerSetup setup;
    setup.program_dir = program_.string() + "/";
    setup.temp_dir = temp_.string() + "/";
    setup.main_words = LoadLanguageTable(source + "resources/lang/frmMain.txt");
    setup.services.check_completeness = [](const ElementTable& table) {
      if (table.Empty()) return 1;
      for (const ElementRow& row : table)
        if (row.name.rfind("Hydrant", 0) == 0) return 1;
      return 0;
    };
    planner_ = std::make_unique<Planner>(ui, std::move(setup));
    planner_->Create();
    picture.SetPlanner(planner_.get());
  }

  Planner& Main() { return *planner_; }
  std::string TempDir() const { return temp_.string() + "/"; }
  std::filesystem::path ProjectDir() const { return project_dir_; }

  // Writes the project (language 0 German, 1 English) and opens it.
  std::string Open(const std::vector<TestJunction>& junctions, int language = 0, const std::string& file = "") {
    ProjectData data{"Wasserleitung Nord", "Ringschluss", "07.03.2024", "M. Huber"};
    std::vector<std::string> lines{FormatHeader(data, language)};
    for (const TestJunction& j : junctions) {
      std::vector<std::string> records;
      int x = 0;
      for (const TestElement& e : j.elements) {
        records.push_back(e.name + ";SYM;" + e.dn + ";" + std::to_string(x) + ",0;0;;" + e.variant);
        x += 500;
      }
      JunctionViewState state;
      state.completeness = j.incomplete ? 1 : 0;
      lines.push_back(FormatJunctionLine(j.name, state, records));
    }
    const std::string path = file.empty() ? (project_dir_ / "netz.nuro").string() : file;
    WriteProjectFile(path, lines);
    ui.open_answers.push_back(path);
    planner_->Open();
    return path;
  }

  std::string Print(const std::string& target = {}) {
    PdfProjectPrint print(*planner_, ui, picture, bill, [] { return PdfDateTime{2024, 3, 7, 9, 5, 1}; });
    return print.Run(target);
  }

  RecordingUi ui;
  FakePicture picture;
  FakeBill bill;

 private:
  std::filesystem::path program_, temp_, project_dir_;
  std::unique_ptr<Planner> planner_;
};

struct ToolResult {
  int status = -1;
  std::string output;
};

// Runs a shell command and collects its standard output.
inline ToolResult RunTool(const std::string& command) {
  ToolResult result;
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  std::size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, got);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// The text of one page (1-based) as pdftotext reads it, UTF-8, layout kept.
inline std::string PageText(const std::string& pdf, int page) {
  const std::string p = std::to_string(page);
  return RunTool("pdftotext -layout -enc UTF-8 -f " + p + " -l " + p + " '" + pdf + "' -").output;
}

inline int PageCount(const std::string& pdf) {
  const std::string info = RunTool("pdfinfo '" + pdf + "'").output;
  const std::size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

}  // namespace ravovev::test

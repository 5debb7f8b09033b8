// The PDF project print of a generated project of 100 junctions: the whole command, its
// floor (drawing, JPEG encoding and writing the pages, nothing else) and its parts —
// drawing a junction picture, encoding it as JPEG, writing the document.
// With the GUI the pictures are drawn on a QImage as in the program; without it the
// drawing goes to the recording canvas and the picture is plain white.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "outputs/junction_picture.h"
#include "outputs/pdf_print.h"
#include "outputs/pdf_print_layout.h"
#include "outputs/renderer_junction_drawing.h"
#include "i18n/language_table.h"
#include "pdf/pdf_report.h"
#include "shell/application.h"
#include "shell/project_lines.h"
#include "shell/quiet_ui_port.h"
#include "view/recording_canvas.h"

#if __has_include("qimage_junction_picture.h")
#include <QGuiApplication>

#include "qimage_junction_picture.h"
#define RAVOVEV_BENCH_QIMAGE 1
#endif

namespace ravovev {
namespace {

#ifndef RAVOVEV_BENCH_QIMAGE
// Draws through the renderer onto a recording canvas; the picture stays white.
class RecordingPicture : public JunctionPicture {
 public:
  explicit RecordingPicture(JunctionDrawing& drawing) : drawing_(drawing) {}
  void FitForPicture() override { drawing_.FitForPicture(); }
  void DrawInto(RgbPicture& picture, int line_width) override {
    RecordingCanvas canvas(picture.width, picture.height);
    drawing_.DrawOn(canvas, line_width);
    picture = RgbPicture::Filled(picture.width, picture.height, 0xFFFFFF);
  }

 private:
  JunctionDrawing& drawing_;
};
#endif

// A project of `count` junctions, each a gate valve beside a socket cross, written in
// CP1252 into folder/netz.nuro.
std::string WriteProject(const std::filesystem::path& folder, int count) {
  std::vector<std::string> lines{FormatHeader({"Bench", "100 Knoten", "01.01.2025", "Bench"}, 0)};
  for (int i = 0; i < count; ++i) {
    JunctionViewState state;
    state.completeness = i % 3 == 0 ? 1 : 0;
    state.points_shown = true;
    state.number_height = 24;
    lines.push_back(FormatJunctionLine(
        "Knoten " + std::to_string(i + 1), state,
        {"NURO\xAE GERO\xAE 200 Absperrschieber MU/SP;gero-ms-100f.dxf;100;0,0;1|0|1;;",
         "NURO\xAE Muffenkreuz;mmkr-100f.dxf;100;-330,0;1|0|1;;"}));
  }
  const std::string path = (folder / "netz.nuro").string();
  WriteProjectFile(path, lines);
  return path;
}

// The assembled program with the generated project open.
struct Setup {
  std::filesystem::path folder;
  QuietUiPort ui;
  std::unique_ptr<Application> app;
  std::unique_ptr<JunctionPicture> picture;
  JunctionAnalysis tables;
  std::unique_ptr<AnalysisProjectBill> bill;

  explicit Setup(int junctions) {
#ifdef RAVOVEV_BENCH_QIMAGE
    if (!QGuiApplication::instance()) {
      if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
      static int argc = 1;
      static char name[] = "pdf_print_bench";
      static char* argv[] = {name, nullptr};
      new QGuiApplication(argc, argv);  // lives for the whole run
    }
#endif
    char pattern[] = "/tmp/pdf_print_bench_XXXXXX";
    folder = mkdtemp(pattern);
    app = std::make_unique<Application>(ui, RAVOVEV_PROGRAM_DIR, folder.string() + "/");
    // The program's own picture drawing, as the outputs use it.
#ifdef RAVOVEV_BENCH_QIMAGE
    picture = std::make_unique<gui::QImageJunctionPicture>(app->PictureDrawing());
#else
    picture = std::make_unique<RecordingPicture>(app->PictureDrawing());
#endif
    bill = std::make_unique<AnalysisProjectBill>(tables, app->ProjectTotalsGrid(), app->Stores().Elements().lbNuro(),
                                                 app->Gaskets());
    app->Start();
    ui.open_answer = WriteProject(folder, junctions);
    app->Main().Open();
  }
  ~Setup() {
    app.reset();
    std::filesystem::remove_all(folder);
  }
};

void BM_PdfPrintWholeCommand(benchmark::State& state) {
  Setup setup(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    PdfProjectPrint print(setup.app->Main(), setup.ui, *setup.picture, *setup.bill);
    benchmark::DoNotOptimize(print.Run());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PdfPrintWholeCommand)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor of the print, in the same run: what no print of these pages can avoid —
// drawing each junction's picture into one pixel buffer, encoding it with libjpeg and
// writing a page that shows it into a file — without the bills, the layout and the
// loading of the junctions. The junctions are loaded and fitted before the clock runs.
void BM_PdfPrintFloor(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Setup setup(count);
  Planner& main = setup.app->Main();
  const std::string path = (setup.folder / "floor.pdf").string();
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::vector<long> offsets;
    std::string head = "%PDF-1.2 \r\n";
    std::fwrite(head.data(), 1, head.size(), file);
    RgbPicture picture = RgbPicture::Sized(kDefaultPictureWidth, kDefaultPictureHeight);
    for (int i = 0; i < count; ++i) {
      state.PauseTiming();
      main.LoadJunction(i);
      setup.picture->FitForPicture();
      state.ResumeTiming();
      setup.picture->DrawInto(picture, 4);
      const std::string jpeg = EncodeJpeg(picture);
      const std::string content = "q 583 0 0 406 5 377 cm /I Do Q\n";
      const int number = 3 * i + 3;
      std::string page;
      offsets.push_back(std::ftell(file));
      page += std::to_string(number) + " 0 obj\r\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 596 842] /Resources << "
              "/XObject << /I " + std::to_string(number + 2) + " 0 R >> >> /Contents " + std::to_string(number + 1) +
              " 0 R >>\r\nendobj\r\n";
      page += std::to_string(number + 1) + " 0 obj\r\n<< /Length " + std::to_string(content.size()) +
              " >>\r\nstream\r\n" + content + "\nendstream\r\nendobj\r\n";
      page += std::to_string(number + 2) + " 0 obj\r\n<< /Type /XObject /Subtype /Image /Width 1000 /Height 700 "
              "/ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode /Length " + std::to_string(jpeg.size()) +
              " >>\r\nstream\r\n";
      std::fwrite(page.data(), 1, page.size(), file);
      std::fwrite(jpeg.data(), 1, jpeg.size(), file);
      const std::string end = "\nendstream\r\nendobj\r\n";
      std::fwrite(end.data(), 1, end.size(), file);
    }
    std::fflush(file);
    fsync(fileno(file));
    std::fclose(file);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PdfPrintFloor)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DrawJunctionPicture(benchmark::State& state) {
  Setup setup(1);
  setup.picture->FitForPicture();
  for (auto _ : state) benchmark::DoNotOptimize(setup.picture->Draw(1000, 700, 4));
}
BENCHMARK(BM_DrawJunctionPicture)->Unit(benchmark::kMillisecond);

void BM_EncodeJpeg(benchmark::State& state) {
  Setup setup(1);
  setup.picture->FitForPicture();
  const RgbPicture picture = setup.picture->Draw(1000, 700, 4);
  for (auto _ : state) benchmark::DoNotOptimize(EncodeJpeg(picture));
}
BENCHMARK(BM_EncodeJpeg)->Unit(benchmark::kMillisecond);

// The document alone: 100 junction pages with their pictures and bills, the summary.
void BM_WritePdf(benchmark::State& state) {
  Setup setup(1);
  setup.picture->FitForPicture();
  const std::string jpeg = EncodeJpeg(setup.picture->Draw(1000, 700, 4));
  const std::vector<std::string> words = LoadLanguageTable(LanguageTablePath(RAVOVEV_PROGRAM_DIR, "frmPDF"));
  const std::string path = (setup.folder / "write.pdf").string();
  for (auto _ : state) {
    PdfReport report;
    report.BeginDoc();
    PdfPrintLayout layout(words);
    layout.SetLanguage(0);
    layout.SetProjectData({"Bench", "100 Knoten", "01.01.2025", "Bench"});
    for (int i = 0; i < 100; ++i) {
      PageLayout& page = layout.JunctionPage();
      page.Item(PdfPrintLayout::kJunctionTitle).text = "Knoten " + std::to_string(i + 1);
      page.Item(PdfPrintLayout::kQuantity1).lines = {"1 (1)", "1 (2)", "2 (-)"};
      page.Item(PdfPrintLayout::kNames1).lines = {"NURO\xAE GERO\xAE 200 Absperrschieber MU/SP", "NURO\xAE Muffenkreuz",
                                                  "Tyton-Dichtung"};
      page.Item(PdfPrintLayout::kDns1).lines = {"100", "100", "100"};
      PrintLayoutPage(report, page, jpeg, nullptr);
    }
    PrintLayoutPage(report, layout.SummaryPage(), {}, nullptr);
    report.EndDoc(path);
  }
}
BENCHMARK(BM_WritePdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ravovev

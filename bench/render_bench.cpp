// One repaint (DrawJunction, which only reads the refreshed tables) of junctions of 10,
// 100, 1000 and 5000 elements: on the recording canvas (the renderer's own work plus
// logging every primitive) and on a 1920 x 1080 QImage through the QPainter canvas (what
// a repaint of a full-HD panel costs), with the whole junction in view and zoomed in to
// a tenth of its width, and the same on the drawing panel's 32-bit back buffer. Then the refresh of the derived data that every command runs
// once (placements, point lists, connection point table with real positions and
// states), the extent measured without drawing, and the two derived-data steps of the
// refresh on their own, connection states and real positions.
//
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <string>

#include "catalogue/catalogue_stores.h"
#include "junction/connection_table.h"
#include "qpainter_canvas.h"
#include "view/junction_renderer.h"
#include "view/library_symbol_blocks.h"
#include "view/recording_canvas.h"

namespace {

using namespace ravovev;

constexpr int kPictureWidth = 1920;
constexpr int kPictureHeight = 1080;

// Text on a QImage needs the application object; the offscreen platform is enough. It
// is created on first use and never destroyed (not after main has returned either).
void EnsureGuiApplication() {
  static int argc = 1;
  static char name[] = "render_bench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

// Sets the view the way the drawing panel does for its home view, on a fixed surface.
class PictureView : public ViewFitter {
 public:
  explicit PictureView(ViewRecord& view) : view_(view) {}
  void SetHomeView(double mx, double my, double x1, double x2, double y1, double y2) override {
    view_ = FitView(kPictureWidth, kPictureHeight, mx, my, x1, x2, y1, y2);
  }
  void Repaint() override {}

 private:
  ViewRecord& view_;
};

// Element k of the chain: pipe pieces at 800·j, mirrored valves at 800·j + 400.
ElementRow ChainElement(int k) {
  ElementRow row;
  const long long x = 800LL * (k / 2) + (k % 2 ? 400 : 0);
  if (k % 2 == 0) {
    row.name = "NURO\xAE Rohrst\xFC" "ck";
    row.dxf_name = "rst-100-0500f.dxf";
    row.variant = "0,5 m";
    row.catalogue_points = "1/100/-250/0|2/100/250/0";
    row.placement = "1|0|1";
  } else {
    row.name = "NURO\xAE GERO\xAE 200 Absperrschieber MU/SP";
    row.dxf_name = "gero-ms-100f.dxf";
    row.catalogue_points = "1/100/-150/0|2/100/150/0";
    row.placement = "1|0|-1";  // socket to the left, spigot to the right
  }
  row.dn = "100";
  row.position = std::to_string(x) + ",0";
  return row;
}

struct Junction {
  static const CatalogueStores& Stores() {
    static const CatalogueStores stores{RAVOVEV_SOURCE_DIR, 0};
    return stores;
  }
  LibrarySymbolBlocks blocks{Stores().Library()};
  ElementTable table;
  ConnectionTable conn;
  JunctionDisplay display;
  bool interactive = true;
  ViewRecord view;
  PictureView fitter{view};
  RecordingCanvas recording{kPictureWidth, kPictureHeight};
  DrawingState drawing;
  JunctionRefresher junction{table, blocks, conn};
  JunctionRenderer renderer{drawing, junction, display, interactive};

  explicit Junction(int elements) {
    for (int k = 0; k < elements; ++k) table.Append(ChainElement(k));
    drawing.target = &recording;
    drawing.view = &view;
    renderer.FitForPicture(fitter);  // draws once: the point lists and the view are set
    recording.ClearRecords();
  }
};

void Args(benchmark::internal::Benchmark* b) {
  b->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();
}

void BM_DrawJunctionRecording(benchmark::State& state) {
  Junction j(static_cast<int>(state.range(0)));
  std::size_t primitives = 0;
  for (auto _ : state) {
    j.recording.ClearRecords();
    j.renderer.DrawJunction();
    primitives = j.recording.Records().size();
  }
  state.counters["primitives"] = static_cast<double>(primitives);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DrawJunctionRecording)->Apply(Args);

// One repaint onto a full-HD image of `format`, the whole junction fitted (or, with
// `tenth`, the view narrowed about its centre to a tenth of the fitted width: a tenth of
// the elements lies on the surface). The canvas lives as long as the image, as the
// drawing panel's canvas lives as long as its back buffer.
void DrawOnImage(benchmark::State& state, QImage::Format format, bool tenth) {
  EnsureGuiApplication();
  Junction j(static_cast<int>(state.range(0)));
  if (tenth) {
    j.view = FitView(kPictureWidth, kPictureHeight, 10, 10, j.view.cx - (j.view.xmax - j.view.xmin) / 20,
                     j.view.cx + (j.view.xmax - j.view.xmin) / 20, j.view.cy - 300, j.view.cy + 300);
  }
  QImage image(kPictureWidth, kPictureHeight, format);
  gui::QPainterCanvas canvas(&image);
  j.drawing.target = &canvas;
  for (auto _ : state) {
    canvas.Clear(Colour{255, 255, 255});
    j.renderer.DrawJunction();
  }
  j.drawing.target = &j.recording;
  state.SetComplexityN(state.range(0));
}

// The picture buffer of the outputs (RGB, three bytes a pixel, what JPEG takes).
void BM_DrawJunctionQImage(benchmark::State& state) { DrawOnImage(state, QImage::Format_RGB888, false); }
BENCHMARK(BM_DrawJunctionQImage)->Apply(Args);

void BM_DrawJunctionQImageZoomedTenth(benchmark::State& state) { DrawOnImage(state, QImage::Format_RGB888, true); }
BENCHMARK(BM_DrawJunctionQImageZoomedTenth)->Apply(Args);

// The drawing panel's back buffer (32 bits a pixel, Qt's native raster format).
void BM_DrawJunctionPanelBuffer(benchmark::State& state) { DrawOnImage(state, QImage::Format_RGB32, false); }
BENCHMARK(BM_DrawJunctionPanelBuffer)->Apply(Args);

void BM_DrawJunctionPanelBufferZoomedTenth(benchmark::State& state) {
  DrawOnImage(state, QImage::Format_RGB32, true);
}
BENCHMARK(BM_DrawJunctionPanelBufferZoomedTenth)->Apply(Args);

void BM_RefreshJunction(benchmark::State& state) {
  Junction j(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    j.junction.Refresh();
    benchmark::DoNotOptimize(j.conn.data());
  }
  state.counters["entries"] = static_cast<double>(j.conn.size());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RefreshJunction)->Apply(Args);

void BM_JunctionExtent(benchmark::State& state) {
  Junction j(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const WorldBox box = JunctionExtent(j.junction, j.display);
    benchmark::DoNotOptimize(box.maxX);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_JunctionExtent)->Apply(Args);

void BM_ConnectionStates(benchmark::State& state) {
  Junction j(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    SetConnectionStates(j.conn);
    benchmark::DoNotOptimize(j.conn.data());
  }
  int joined = 0;
  for (const ConnectionPoint& p : j.conn) joined += p.State == kStateJoined;
  // Every point but the two chain ends is joined.
  if (joined + 2 != static_cast<int>(j.conn.size())) state.SkipWithError("the chain is not joined");
  state.counters["entries"] = static_cast<double>(j.conn.size());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ConnectionStates)->Apply(Args);

void BM_RealPositions(benchmark::State& state) {
  Junction j(static_cast<int>(state.range(0)));
  // The chain is placed end to end: the last element's real centre is known.
  if (j.conn.back().RealCenterx == kNotComputed) state.SkipWithError("the chain is not joined");
  for (auto _ : state) {
    ComputeRealPositions(j.conn);
    benchmark::DoNotOptimize(j.conn.data());
  }
  state.counters["entries"] = static_cast<double>(j.conn.size());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RealPositions)->Apply(Args);

}  // namespace

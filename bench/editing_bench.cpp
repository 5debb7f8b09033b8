// One fixed insertion (CommitInsert: refresh, connection analysis, automatic orientation,
// undo snapshot, selection panel refresh, rules and the one repaint) at the open end of
// a chain of gate valves DN 100 joined socket to spigot, for junctions of 10, 100 and
// 1000 elements: drawn to a surface that keeps nothing (the program's own work), and
// where the GUI is built also to a 1920 x 1080 QImage (the image panel). Then one mouse
// move while a new element is dragged over the junction (preview, snap search, hover
// information) at 1000 and 5000 elements. The shipped catalogue supplies the symbols.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "catalogue/catalogue_stores.h"
#include "catalogue/picture_loader.h"
#include "catalogue/selection_panel.h"
#include "i18n/language_table.h"
#include "junction/analysis.h"
#include "junction/junction_editor.h"
#include "junction/snapshot_stack.h"
#include "util/separated_text.h"
#include "view/junction_renderer.h"
#include "view/library_symbol_blocks.h"
#include "view/panel_editor_surface.h"
#include "view/zoom_panel.h"

#if __has_include("qpainter_canvas.h")
#include <QGuiApplication>
#include <QImage>
#include <cstdlib>

#include "qpainter_canvas.h"
#define RAVOVEV_BENCH_QIMAGE 1
#endif

namespace {

using namespace ravovev;

class NullCanvas : public Canvas {
 public:
  int Width() const override { return 1000; }
  int Height() const override { return 800; }
  void SetPen(const Pen& pen) override { pen_ = pen; }
  const Pen& GetPen() const override { return pen_; }
  void SetBrush(const Brush& brush) override { brush_ = brush; }
  const Brush& GetBrush() const override { return brush_; }
  void SetFont(const Font& font) override { font_ = font; }
  const Font& GetFont() const override { return font_; }
  void Line(ScreenPoint, ScreenPoint) override {}
  void Arc(ScreenPoint, ScreenPoint, ScreenPoint, ScreenPoint) override {}
  void Ellipse(ScreenPoint, ScreenPoint) override {}
  void Rectangle(ScreenPoint, ScreenPoint) override {}
  void SetPixel(ScreenPoint, Colour) override {}
  void Text(ScreenPoint, const std::string&) override {}
  int TextWidth(const std::string& text) override { return static_cast<int>(text.size()) * 7; }
  int TextHeight(const std::string&) override { return 12; }
  void Clear(Colour) override {}

 private:
  Pen pen_;
  Brush brush_;
  Font font_;
};

class NoPictures : public PictureLoader {
 public:
  Bitmap Load(const std::string&) override { return Bitmap{}; }
};

class QuietScreen : public PanelPort, public TimerPort {
 public:
  std::function<void()> on_repaint;
  void SetStatus(int, const std::string&) override {}
  void SetCursor(CursorKind) override {}
  void Repaint() override { on_repaint(); }
  void StartTimer(int, int) override {}
  void StopTimer(int) override {}
};

class QuietPort : public EditorPort {
 public:
  std::vector<std::string> words;
  std::string Translate(const std::string& key) const override {
    for (std::size_t i = 0; i + 1 < words.size(); i += 3)
      if (UpperCase(words[i]) == UpperCase(key)) return words[i + 1];
    return LowerCase(key);
  }
  bool AskYesNo(const std::string&) override { return true; }
  void Inform(const std::string&) override {}
  bool AskRotation(RotationChoice&) override { return false; }
  void UpdateCompletenessMark() override {}
  void RebuildOpenDnList() override {}
  void AddOpenDn(const std::string&) override {}
};

const std::string kValveMs = "NURO\xAE GERO\xAE 200 Absperrschieber MU/SP";

struct Bench {
  CatalogueStores stores{RAVOVEV_SOURCE_DIR, 0};
  LibrarySymbolBlocks blocks{stores.Library()};
  NoPictures pictures;
  ElementTable table;
  EditSession session{-1, true, {}};
  int& selected = session.selected;
  bool& interactive = session.interactive;
  UndoList& undo = session.undo;
  ConnectionTable conn;
  JunctionAnalysis analysis;
  NullCanvas canvas;
  DrawingState drawing;
  GasketTexts gaskets;
  JunctionDisplay display;
  JunctionRefresher junction{table, blocks, conn};
  JunctionRenderer renderer{drawing, junction, display, interactive};
  QuietScreen screen;
  QuietPort port;
  PanelEditorSurface surface{panel, drawing, blocks};
  JunctionEditor editor{EditorContext{table, session, conn, junction, analysis, blocks, stores.Elements(),
                                      stores.Tree(), selection, gaskets},
                        surface, screen, screen, port};
  ZoomPanel panel{screen, screen, editor};
  SelectionPanel selection{stores.Elements(), stores.Library(), stores.Tree(), pictures, editor, RAVOVEV_SOURCE_DIR};

  explicit Bench(int elements) {
    port.words = LoadLanguageTable(LanguageTablePath(RAVOVEV_SOURCE_DIR, "frmMain"));
    gaskets = GasketTextsOfTable(LoadLanguageTable(LanguageTablePath(RAVOVEV_SOURCE_DIR, "frmLists")), 0);
    panel.SetSurfaceSize(1000, 800);
    panel.SetHomeView(0, 0, -2500, 2500, -2000, 2000);
    panel.SetMode(MouseMode::Nothing);
    drawing.target = &canvas;
    drawing.view = &panel.CurrentView();
    screen.on_repaint = [this] {
      display.selected = selected;
      if (junction.Stale()) junction.Refresh();
      if (!table.Empty()) renderer.DrawJunction();
    };
    for (std::size_t i = 0; i < stores.Tree().Size(); ++i)
      if (stores.Tree().Nodes()[i].text == kValveMs) stores.Tree().Select(i);
    selection.SelectElement();  // empty junction: every DN is offered, the first is DN 80
    for (std::size_t i = 0; i < selection.cbxDN().items.size(); ++i)
      if (selection.cbxDN().items[i] == "100") selection.ChooseDn(static_cast<int>(i));
    // A chain along x: valve k at 300·k, its socket on the spigot of valve k + 1.
    for (int k = 0; k < elements; ++k) {
      editor.BeginInsert();
      table.SetPosition(table.Size() - 1, 300LL * k, 0);
      panel.SetInsertPending(false);
      panel.SetMode(MouseMode::Nothing);
    }
    screen.Repaint();
  }
};

// Times the release of an insertion at the end of the chain; each one is taken back
// (untimed) so the next meets the same junction.
void TimeInsertions(benchmark::State& state, Bench& b) {
  const double end = 300.0 * static_cast<double>(state.range(0)) + 40;
  for (auto _ : state) {
    state.PauseTiming();
    b.editor.BeginInsert();
    b.editor.DragInsert({end, 30}, {0, 0});
    state.ResumeTiming();
    b.editor.CommitInsert({end, 30}, {500, 400});
    state.PauseTiming();
    b.table.Delete(b.table.Size() - 1);
    b.undo.Clear();
    b.screen.Repaint();
    state.ResumeTiming();
  }
}

void BM_CommitInsert(benchmark::State& state) {
  Bench b(static_cast<int>(state.range(0)));
  TimeInsertions(state, b);
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_CommitInsert)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

#ifdef RAVOVEV_BENCH_QIMAGE
void EnsureGuiApplication() {
  static int argc = 1;
  static char name[] = "editing_bench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

void BM_CommitInsertImagePanel(benchmark::State& state) {
  EnsureGuiApplication();
  Bench b(static_cast<int>(state.range(0)));
  QImage image(1920, 1080, QImage::Format_RGB888);
  gui::QPainterCanvas canvas(&image);
  b.panel.SetSurfaceSize(1920, 1080);
  b.panel.SetHomeView(0, 0, -2500, 2500, -1400, 1400);
  b.drawing.target = &canvas;
  TimeInsertions(state, b);
  b.drawing.target = &b.canvas;
}
BENCHMARK(BM_CommitInsertImagePanel)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
#endif

// The panel in insert mode with a pending valve; each iteration is one mouse move to
// the other of two pixels near the chain.
void BM_DragInsertMove(benchmark::State& state) {
  Bench b(static_cast<int>(state.range(0)));
  b.editor.BeginInsert();
  b.panel.SetMode(MouseMode::Insert);
  b.panel.SetInsertPending(true);
  b.panel.SetHomeView(0, 0, 0, 5000, -2000, 2000);
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    b.panel.MouseMove({flip ? 500 : 520, flip ? 400 : 410});
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DragInsertMove)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

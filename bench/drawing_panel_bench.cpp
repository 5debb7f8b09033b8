// One mouse move over the drawing panel widget during a drag, on a junction of 10, 100
// and 1000 elements: the move goes through the drawing surface's own event handler, so
// it costs what the window pays — the erasing and drawing of the inverting preview in
// the back buffer, the snap search, the hover texts and the labels, no full repaint.
// Two drags: an element being moved, and a new element following the mouse after
// "Einfügen". The junction is a straight chain of DN 100 pipe pieces and gate valves
// joined spigot into socket, on an 1200 x 800 surface zoomed to 3 m around the dragged part.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "shell/application.h"
#include "shell/quiet_ui_port.h"
#include "zoom_panel_widget.h"

namespace {

using namespace ravovev;

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "drawing_panel_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return new QApplication(argc, argv);
  }();
  (void)app;
}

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
    row.placement = "1|0|-1";
  }
  row.dn = "100";
  row.position = std::to_string(x) + ",0";
  return row;
}

class PanelPort : public QuietUiPort {
 public:
  gui::ZoomPanelWidget* panel = nullptr;
  void Repaint() override {
    if (panel) panel->Repaint();
  }
};

struct Panel {
  QTemporaryDir temp;
  PanelPort ui;
  Application app{ui, RAVOVEV_PROGRAM_DIR, temp.path().toStdString() + "/"};
  gui::ZoomPanelWidget widget{app};

  explicit Panel(int elements) {
    ui.panel = &widget;
    widget.resize(1200 + 16, 800 + 32);
    widget.show();
    app.Start();
    app.Main().New();
    for (int k = 0; k < elements; ++k) app.Main().Elements().Append(ChainElement(k));
    app.Main().View().ZoomAll();
    widget.Sync();
  }
  // A 3 m window around (x, 0), as a user zooms in to work on one part.
  void ZoomAround(double x) {
    app.Main().Panel().ZoomWindow(x - 1500, x + 1500, -1500, 1500);
    widget.Repaint();
    widget.Sync();
  }
  QPoint Pixel(double x, double y) {
    const ScreenPoint s = app.Main().Panel().WorldToScreen({x, y, 0});
    return {s.x, s.y};
  }
  void Send(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(p), widget.Surface()->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget.Surface(), &event);
  }
  // Moves between two points near `at`, one event handler call per iteration.
  void Drag(benchmark::State& state, QPoint at, Qt::MouseButtons held) {
    const QPoint a = at + QPoint(3, 2), b = at + QPoint(9, 5);
    bool there = false;
    for (auto _ : state) {
      Send(QEvent::MouseMove, there ? a : b, Qt::NoButton, held);
      there = !there;
    }
  }
};

void Args(benchmark::internal::Benchmark* b) { b->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond); }

void BM_MoveDragMouseMove(benchmark::State& state) {
  EnsureApplication();
  const int elements = static_cast<int>(state.range(0));
  Panel p(elements);
  // The middle element, selected, then pressed on: the move is armed.
  const int k = elements / 2;
  p.app.Main().SetSelectedElement(k);
  const double x = 800.0 * (k / 2) + (k % 2 ? 400 : 0);
  p.ZoomAround(x);
  const QPoint at = p.Pixel(x, 0);
  p.Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  if (p.app.Main().Panel().Mode() != MouseMode::MoveStart) state.SkipWithError("the move did not start");
  p.Drag(state, at, Qt::LeftButton);
  p.Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_MoveDragMouseMove)->Apply(Args);

void BM_InsertDragMouseMove(benchmark::State& state) {
  EnsureApplication();
  Panel p(static_cast<int>(state.range(0)));
  ProductTree& tree = p.app.Stores().Tree();
  for (std::size_t i = 0; i < tree.Size(); ++i)
    if (tree.Nodes()[i].text == "NURO\xAE Muffenkreuz") tree.Select(i);
  p.app.Selection().SelectElement();
  p.ZoomAround(0);
  p.app.Edit([](JunctionEditor& e) { e.BeginInsert(); });
  if (!p.app.Main().InsertPending()) state.SkipWithError("the insert did not start");
  p.Drag(state, p.Pixel(-400, 0), Qt::NoButton);
  p.app.Edit([](JunctionEditor& e) { e.CancelInsert(); });
}
BENCHMARK(BM_InsertDragMouseMove)->Apply(Args);

}  // namespace

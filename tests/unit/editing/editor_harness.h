#pragma once
// A junction editor on the shipped catalogue, with the drawing panel model, the
// selection panel model, the junction renderer drawing into a recording canvas, and
// scripted ports: questions and the rotation dialog answer from queues, messages and
// status texts are recorded, and a virtual clock fires due timers.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue_stores.h"
#include "catalogue/picture_loader.h"
#include "catalogue/selection_panel.h"
#include "i18n/language_table.h"
#include "junction/analysis.h"
#include "junction/junction_editor.h"
#include "junction/snapshot_stack.h"
#include "shell/virtual_clock.h"
#include "util/separated_text.h"
#include "view/junction_renderer.h"
#include "view/library_symbol_blocks.h"
#include "view/panel_editor_surface.h"
#include "view/recording_canvas.h"
#include "view/zoom_panel.h"

namespace ravovev::test {

// German text of a key in a translation table of key, German, English blocks.
inline std::string TableText(const std::vector<std::string>& words, const std::string& key) {
  for (std::size_t i = 0; i + 1 < words.size(); i += 3)
    if (UpperCase(words[i]) == UpperCase(key)) return words[i + 1];
  return LowerCase(key);
}

class NoPictures : public PictureLoader {
 public:
  Bitmap Load(const std::string&) override { return Bitmap{}; }
};

// Status bar, cursor, repaints and a virtual clock.
class FakeScreen : public PanelPort, public TimerPort {
 public:
  std::map<int, std::string> status;
  CursorKind cursor = CursorKind::Arrow;
  std::function<void()> on_repaint;
  std::function<void(int)> on_timer;

  void SetStatus(int panel, const std::string& text) override { status[panel] = text; }
  void SetCursor(CursorKind c) override { cursor = c; }
  void Repaint() override {
    if (on_repaint) on_repaint();
  }

  VirtualClock clock;

  void StartTimer(int id, int ms) override { clock.StartTimer(id, ms); }
  void StopTimer(int id) override { clock.StopTimer(id); }
  bool Running(int id) const { return clock.Running(id); }

  // Lets `ms` milliseconds pass, firing every timer when it is due.
  void Advance(long long ms) { clock.Advance(ms, on_timer); }
};

class FakeEditorPort : public EditorPort {
 public:
  std::vector<std::string> words;
  std::deque<bool> answers;                         // AskYesNo
  std::deque<std::optional<RotationChoice>> rotations;  // AskRotation: none = cancel
  std::vector<std::string> questions;
  std::vector<std::string> messages;
  std::vector<std::string> added_open_dns;
  int completeness_updates = 0;
  int open_dn_rebuilds = 0;

  std::string Translate(const std::string& key) const override { return TableText(words, key); }
  bool AskYesNo(const std::string& question) override {
    questions.push_back(question);
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected question " << question;
      return false;
    }
    const bool a = answers.front();
    answers.pop_front();
    return a;
  }
  void Inform(const std::string& text) override { messages.push_back(text); }
  bool AskRotation(RotationChoice& choice) override {
    if (rotations.empty()) {
      ADD_FAILURE() << "unexpected rotation dialog";
      return false;
    }
    const auto r = rotations.front();
    rotations.pop_front();
    if (!r) return false;
    choice = *r;
    return true;
  }
  void UpdateCompletenessMark() override { ++completeness_updates; }
  void RebuildOpenDnList() override { ++open_dn_rebuilds; }
  void AddOpenDn(const std::string& dn) override { added_open_dns.push_back(dn); }
};

struct EditorHarness {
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
  RecordingCanvas canvas{1000, 800};
  DrawingState drawing;
  GasketTexts gaskets;
  JunctionDisplay display;
  JunctionRefresher junction{table, blocks, conn};
  JunctionRenderer renderer{drawing, junction, display, interactive};
  FakeScreen screen;
  FakeEditorPort port;
  int repaints = 0;
  PanelEditorSurface surface{panel, drawing, blocks};
  JunctionEditor editor{EditorContext{table, session, conn, junction, analysis, blocks, stores.Elements(),
                                      stores.Tree(), selection, gaskets},
                        surface, screen, screen, port};
  ZoomPanel panel{screen, screen, editor};
  SelectionPanel selection{stores.Elements(), stores.Library(), stores.Tree(), pictures, editor, RAVOVEV_SOURCE_DIR};

  EditorHarness() {
    port.words = LoadLanguageTable(LanguageTablePath(RAVOVEV_SOURCE_DIR, "frmMain"));
    gaskets = GasketTextsOfTable(LoadLanguageTable(LanguageTablePath(RAVOVEV_SOURCE_DIR, "frmLists")), 0);
    panel.SetSurfaceSize(1000, 800);
    panel.SetHomeView(0, 0, -2500, 2500, -2000, 2000);  // 0.2 pixels per millimetre
    panel.SetMode(MouseMode::Nothing);
    drawing.target = &canvas;
    drawing.view = &panel.CurrentView();
    // As the main window paints: a table left changed by a command refreshes first.
    screen.on_repaint = [this] {
      ++repaints;
      display.selected = selected;
      if (junction.Stale()) junction.Refresh();
      if (!table.Empty()) renderer.DrawJunction();
    };
    screen.on_timer = [this](int id) {
      if (!editor.TimerExpired(id)) panel.TimerExpired(id);
    };
  }

  std::string T(const std::string& key) const { return port.Translate(key); }

  // Selects the product-tree node `name` and the DN `dn` in the selection panel.
  void Choose(const std::string& name, const std::string& dn) {
    std::size_t node = stores.Tree().Size();
    for (std::size_t i = 0; i < stores.Tree().Size(); ++i)
      if (stores.Tree().Nodes()[i].text == name) node = i;
    ASSERT_LT(node, stores.Tree().Size()) << name;
    stores.Tree().Select(node);
    selection.SelectElement();
    int found = -1;
    for (std::size_t i = 0; i < selection.cbxDN().items.size(); ++i)
      if (selection.cbxDN().items[i] == dn) found = static_cast<int>(i);
    ASSERT_GE(found, 0) << dn;
    selection.ChooseDn(found);
    ASSERT_TRUE(selection.InsertEnabled()) << name << " " << dn;
  }

  // Inserts the chosen element: drags it to `at` and releases it there.
  void InsertAt(const std::string& name, const std::string& dn, PlanePoint at, const std::string& rotation = "0") {
    Choose(name, dn);
    selection.SetRotationText(rotation);
    editor.BeginInsert();
    editor.DragInsert(at, {0, 0});
    editor.CommitInsert(at, {0, 0});
  }

  // A junction as a project load leaves it: its one snapshot.
  void Opened() {
    undo.Clear();
    editor.PushSnapshot();
  }

  std::string Position(std::size_t i) const { return table[i].position; }
  std::string Placement(std::size_t i) const { return table[i].placement; }
};

// Names and DNs of the shipped catalogue.
inline const std::string kValveMs = "NURO\xAE GERO\xAE 200 Absperrschieber MU/SP";
inline const std::string kPullLock = "NURO\xAEstop Zugsicherung PE-HD";
inline const std::string kPipeEndPehd = "Rohrende PE-HD";

}  // namespace ravovev::test

/*
 * Test doubles for ZoomPanel's collaborators. FakePanelPort keeps the last status text per panel
 * number, the cursor and a repaint count. FakeClock moves virtual time to an absolute instant.
 * FakeEditing serves elements and point rows from public vectors and logs each editing call as a
 * string. Its fields choose what CommitMove and ShowHoverDefinition return and whether DragInsert
 * throws. Tests set those fields, drive the panel and compare the logs.
 */
#pragma once
// Scripted stand-ins for the zoom panel's ports and editing operations.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/virtual_clock.h"
#include "util/numbers.h"
#include "junction/editing_operations.h"
#include "util/panel_ports.h"

namespace ravovev::test {

class FakePanelPort : public PanelPort {
 public:
  void SetStatus(int panel, const std::string& text) override { status[panel] = text; }
  void SetCursor(CursorKind c) override { cursor = c; }
  void Repaint() override { ++repaints; }

  std::map<int, std::string> status;
  CursorKind cursor = CursorKind::Arrow;
  int repaints = 0;
};

// A virtual clock: periodic timers expire when the test advances time.
class FakeClock : public VirtualClock {
 public:
  // Advances to `until` milliseconds, handing every expiry to `expired` in time order.
  template <typename F>
  void AdvanceTo(long until, F&& expired) {
    // Advance takes a span, so the absolute target is turned into a step from Now().
    Advance(until - Now(), [&](int id) { expired(id); });
  }
};

// Element table and point list as plain vectors; every call is logged as text with its
// world points in whole millimetres.
class FakeEditing : public EditingOperations {
 public:
  int ElementCount() const override { return static_cast<int>(elements.size()); }
  // at() throws std::out_of_range for an index past the vector.
  PanelElement Element(int index) const override { return elements.at(index); }
  int SelectedElement() const override { return selected; }
  int PointRowCount() const override { return static_cast<int>(rows.size()); }
  PanelPointRow PointRow(int index) const override { return rows.at(index); }
  // The returned reference points into the vector and is invalid once the vector changes.
  const std::string& ElementPosition(int index) const override { return elements.at(index).position; }
  const std::string& PointRowPosition(int index, bool partner) const override {
    return partner ? rows.at(index).partner_position : rows.at(index).first_position;
  }

  void SelectNearestElement(PlanePoint w) override { calls.push_back("SelectNearestElement " + P(w)); }
  void BeginMove() override { calls.push_back("BeginMove"); }
  void DragMove(PlanePoint w, PlanePoint previous) override {
    calls.push_back("DragMove " + P(w) + " from " + P(previous));
  }
  int CommitMove(PlanePoint w) override {
    calls.push_back("CommitMove " + P(w));
    return commit_move_result;
  }
  void CancelMove() override { calls.push_back("CancelMove"); }
  void DragInsert(PlanePoint w, PlanePoint previous) override {
    calls.push_back("DragInsert " + P(w) + " from " + P(previous));
    // The call is logged before it throws, so a failed preview still counts in calls.
    if (fail_drag_insert) throw std::runtime_error("no symbol");
  }
  void CommitInsert(PlanePoint w, ScreenPoint s) override {
    calls.push_back("CommitInsert " + P(w) + " at " + std::to_string(s.x) + "," + std::to_string(s.y));
  }
  bool ShowHoverDefinition(int index) override {
    calls.push_back("ShowHoverDefinition " + std::to_string(index));
    return hover_definition_found;
  }
  // Not logged, so it never shows in calls.
  void ClearSharedBrush() override {}
  void SetInteractive() override { calls.push_back("SetInteractive"); }

  // Points print as whole millimetres, as in "560,240".
  static std::string P(PlanePoint p) { return FormatFixed0(p.x) + "," + FormatFixed0(p.y); }

  std::vector<PanelElement> elements;
  std::vector<PanelPointRow> rows;
  // -1: no element is selected.
  int selected = -1;
  int commit_move_result = -1;
  bool fail_drag_insert = false;
  bool hover_definition_found = true;
  std::vector<std::string> calls;
};

}  // namespace ravovev::test

/*
 * Implements the junction editor: read access for the drawing panel, and inserting, dragging and
 * snap-fixing, rotating, mirroring, deleting, reference changes, undo and redo, and the rules run
 * after an insertion. Edits go to the element table, usually followed by Refresh, Analyse (which
 * fills the point list analysis_.stgPunkten) and Redraw; joint look-ups read that point list, so
 * Analyse must follow any change they depend on. The row of an insertion in progress is kept as
 * the table's last row and is left out of undo snapshots. While a rebuild runs, interactive_ is
 * cleared. After some insertions a timer chain inserts a pull lock by replaying mouse events.
 */
#include "junction/junction_editor.h"

#include <cmath>
#include <exception>
#include <optional>

#include "catalogue/element_catalogue.h"
#include "catalogue/product_tree.h"
#include "catalogue/selection_panel.h"
#include "junction/connection_point_list.h"
#include "junction/placement.h"
#include "junction/rotation.h"
#include "junction/rules.h"
#include "util/combo_find.h"
#include "util/numbers.h"
#include "util/separated_text.h"

namespace ravovev {

namespace {

constexpr const char* kReady = "Bereit";  // status text after fixing an insertion, in both languages

// Fields 1 and 2 of "x,y", split at the comma; FloatPosition reads them as floating values,
// IntPosition as integers.
PlanePoint FloatPosition(const std::string& position) {
  return {StrToFloatMibo(GetField(position, ',', 1)), StrToFloatMibo(GetField(position, ',', 2))};
}

PlanePoint IntPosition(const std::string& position) {
  return {static_cast<double>(StrToIntMibo(GetField(position, ',', 1))),
          static_cast<double>(StrToIntMibo(GetField(position, ',', 2)))};
}

long long Whole(double v) { return static_cast<long long>(RoundHalfEven(v)); }

// A typed free angle as the refusal message shows it.
std::string AngleText(double degrees) {
  // Non-finite angles get fixed texts before the general formatting.
  if (std::isnan(degrees)) return "NaN";
  if (std::isinf(degrees)) return degrees < 0 ? "-Inf" : "Inf";
  return FormatGeneral(degrees, 15);
}

}  // namespace

// Indices 0..4 select from the table, index 5 uses the rounded free angle, and any other index
// gives 0. "nach Links" negates the result: for example, left with index 2 gives -90.
int RotationChangeOf(const RotationChoice& choice) {
  static constexpr int kAngles[] = {30, 45, 90, 180, 270};
  int angle = 0;
  if (choice.angle_index == RotationChoice::kFree)
    angle = static_cast<int>(RoundHalfEven(choice.free_angle));
  else if (choice.angle_index >= 0 && choice.angle_index < RotationChoice::kFree)
    angle = kAngles[choice.angle_index];
  return choice.left ? -angle : angle;
}

JunctionEditor::JunctionEditor(EditorContext c, EditorSurface& surface, PanelPort& screen, TimerPort& timers,
                               EditorPort& port)
    : table_(c.table),
      selected_(c.session.selected),
      interactive_(c.session.interactive),
      undo_(c.session.undo),
      conn_(c.conn),
      junction_(c.junction),
      analysis_(c.analysis),
      blocks_(c.blocks),
      catalogue_(c.catalogue),
      tree_(c.tree),
      selection_(c.selection),
      gaskets_(c.gaskets),
      surface_(surface),
      screen_(screen),
      timers_(timers),
      port_(port) {}

// ---------------------------------------------------------------- panel read access

int JunctionEditor::ElementCount() const { return static_cast<int>(table_.Size()); }

PanelElement JunctionEditor::Element(int index) const {
  const ElementRow& row = table_[static_cast<std::size_t>(index)];
  return {row.name, row.dn, row.position};
}

// Grid row 0 of stgPunkten is the header, so data row `index` is grid row index + 1.
int JunctionEditor::PointRowCount() const { return analysis_.stgPunkten.RowCount() - 1; }

PanelPointRow JunctionEditor::PointRow(int index) const {
  using namespace points_col;
  const StringGrid& g = analysis_.stgPunkten;
  const int r = index + 1;
  return {g.Cell(kKind, r), g.Cell(kPartnerKind, r), g.Cell(kDn, r),
          g.Cell(kGasket, r), g.Cell(kCoord, r), g.Cell(kPartnerCoord, r)};
}

// A reference into the row is returned so the hover search does not copy text. It stays tied to
// the table's storage.
const std::string& JunctionEditor::ElementPosition(int index) const {
  return Rows()[static_cast<std::size_t>(index)].position;
}

const std::string& JunctionEditor::PointRowPosition(int index, bool partner) const {
  return analysis_.stgPunkten.Cell(partner ? points_col::kPartnerCoord : points_col::kCoord, index + 1);
}

// The product tree is scanned from its last node back to the first; the first node whose text
// occurs in the element's name decides, true when the catalogue has a section for it. When no node
// matches, the result is true.
bool JunctionEditor::ShowHoverDefinition(int index) {
  const std::string& name = Rows()[static_cast<std::size_t>(index)].name;
  const std::vector<ProductTreeNode>& nodes = tree_.Nodes();
  for (std::size_t i = nodes.size(); i-- > 0;) {
    if (name.find(nodes[i].text) == std::string::npos) continue;
    return catalogue_.FindSection(nodes[i].text).has_value();
  }
  return true;
}

void JunctionEditor::ClearSharedBrush() { surface_.ClearSharedBrush(); }

bool JunctionEditor::HasSelection() const {
  return selected_ >= 0 && static_cast<std::size_t>(selected_) < table_.Size();
}

void JunctionEditor::Analyse() { AnalyseJunction(table_, catalogue_.lbNuro(), gaskets_, analysis_); }

// The analysis is run afresh first. A row whose two DNs are equal is skipped; this covers a joined
// pair and a row with both sides empty. Otherwise, the row's DN goes to the list only when the
// other side's DN is empty.
void JunctionEditor::RebuildOpenDNList(std::vector<std::string>& open_dn_list) {
  using namespace points_col;
  Analyse();
  open_dn_list.clear();
  const StringGrid& g = analysis_.stgPunkten;
  for (int r = 1; r < g.RowCount(); ++r) {
    const std::string& first = g.Cell(kDn, r);
    const std::string& second = g.Cell(kPartnerDn, r);
    if (first == second) continue;
    if (second.empty()) open_dn_list.push_back(first);
    else if (first.empty()) open_dn_list.push_back(second);
  }
}

// ---------------------------------------------------------------- drag previews and snapping

SnapTarget JunctionEditor::FindSnapTarget(std::size_t index) const {
  const ElementRow& row = table_[index];
  // The element number is index + 1, and the search uses the row's current position and point
  // list.
  return ravovev::FindSnapTarget(conn_, table_.Size(), static_cast<int>(index) + 1, FloatPosition(row.position),
                                 row.points);
}

std::string JunctionEditor::PlacedPointList(const ElementRow& row, PlanePoint w, const std::string& carried) const {
  const ParsedSymbol* symbol = blocks_.FindSymbol(row.dxf_name);
  // An element whose symbol is not among the blocks gets an empty point list.
  if (!symbol) return std::string();
  const Placement placement = ParsePlacement(row.placement);
  const PlacementTransform transform(placement, {w.x, w.y});
  return CarryOverPointFields(SymbolPointList(*symbol, transform), carried);
}

void JunctionEditor::DrawMark(int candidate) {
  // Candidates are 1-based indices into conn_, so -1 or an out-of-range value draws nothing. That
  // makes erasing a mark that was never set a no-op.
  if (candidate < 1 || static_cast<std::size_t>(candidate) > conn_.size()) return;
  const ConnectionPoint& c = conn_[static_cast<std::size_t>(candidate) - 1];
  surface_.DrawSnapMark({static_cast<double>(c.x), static_cast<double>(c.y)}, kMarkHalfSize);
}

// The preview uses the inverting pen: drawing again at `previous` erases the last picture before
// it is drawn at `w`. On the first move nothing was drawn yet, so the erase is skipped. The row
// then takes the new position and point list, and the snap target is searched from them.
SnapTarget JunctionEditor::DragElement(std::size_t index, PlanePoint w, PlanePoint previous, bool highlight,
                                       bool carry_over) {
  ElementRow& row = table_[index];
  // Moving an existing element carries its point fields over; an insertion passes false and starts
  // from the symbol alone.
  const std::string carried = carry_over ? row.points : std::string();
  // Without a surface the points are still taken from the symbol.
  const bool surface = surface_.CanDraw();
  if (surface) {
    if (!first_move_) surface_.DrawPreview(row, previous, highlight);
    surface_.DrawPreview(row, w, highlight);
  }
  const std::string points = PlacedPointList(row, w, carried);
  // The flag is cleared even without a surface, so the next drawn move never erases a picture that
  // was never drawn.
  first_move_ = false;
  row.position = FormatPosition(Whole(w.x), Whole(w.y));
  row.points = NormalizePointList(points);

  const SnapTarget target = FindSnapTarget(index);
  // The mark is swapped only for a new, different candidate; a -1 result leaves the last mark, and
  // marked_, as they were.
  if (target.candidate != -1 && target.candidate != marked_) {
    if (surface) {
      DrawMark(marked_);  // removes the previous mark
      DrawMark(target.candidate);
    }
    marked_ = target.candidate;
  }
  return target;
}

PlanePoint JunctionEditor::FixingPosition(std::size_t index, const SnapTarget& target, PlanePoint w) const {
  if (target.candidate == -1) return w;
  // The offset was measured with the element at its last drag position: taking it from
  // there puts the fitting point exactly onto the candidate even when the release
  // happened somewhere else than the last move.
  const PlanePoint at = FloatPosition(Rows()[index].position);
  return {at.x - target.offset.x, at.y - target.offset.y};
}

// ---------------------------------------------------------------- insertion

void JunctionEditor::BeginInsert() {
  if (!selection_.InsertEnabled()) return;
  // The angle text is checked before anything changes, so a refused angle leaves the table and any
  // pending insertion untouched.
  if (!IsUsableAngleText(selection_.cbxDeg().text)) {
    port_.Inform(ReplaceAll(T("@RotationRefused"), "%VALUE%", selection_.cbxDeg().text));
    return;
  }
  // An insertion still pending is dropped before a new one starts, so the table holds at most one
  // pending row at a time.
  if (surface_.InsertPending() && !table_.Empty()) {
    table_.Delete(PendingIndex());
    port_.RebuildOpenDnList();
    Refresh();
    Redraw();
  }
  surface_.SetInsertPending(true);
  first_move_ = true;
  marked_ = -1;
  surface_.EnterInsertMode();
  screen_.SetCursor(CursorKind::Crosshair);
  // The flag stays cleared while the new row is built and appended, and is set again at the end.
  interactive_ = false;

  ElementRow row;
  row.name = tree_.SelectedText();
  if (row.name == T("@PE-HD-Rohrende")) {
    // PE-HD pipes are always laid with a pull lock: the pipe end is placed as one.
    row.name = T("@NuroStopPE-HD");
    port_.Inform(T("@PEHDChangeText1") + "\n\r" + T("@PEHDChangeText2") + "\n\r" + T("@PEHDChangeText3") + "\n\r" +
                 T("@PEHDChangeText4"));
  }
  row.dxf_name = selection_.SymbolFileName();
  row.dn = selection_.cbxDN().Text();
  row.position = "0,0";
  // Placement is yscale|angle|xscale. For example, a mirrored choice with angle text 45 gives
  // "-1|45|1".
  row.placement = std::string(selection_.Mirrored() ? "-1" : "1") + "|" + selection_.cbxDeg().text + "|1";
  row.variant = selection_.InsertTypeText();
  row.catalogue_points = GetField(selection_.TypeRow(), ';', 9);
  // Append returns the new last index, so the pending row becomes the selected one.
  selected_ = static_cast<int>(table_.Append(std::move(row)));

  const std::string dn = Rows()[PendingIndex()].dn;
  // Each '/'-separated part of the DN is offered as open. For example, "150/150(DA180)" adds "150"
  // and "150(DA180)".
  for (int i = 1; i <= FieldCount(dn, '/'); ++i) port_.AddOpenDn(GetField(dn, '/', i));

  selection_.ResetRotationAndMirror();
  interactive_ = true;
}

void JunctionEditor::DragInsert(PlanePoint w, PlanePoint previous) {
  if (!surface_.InsertPending() || table_.Empty()) return;
  DragElement(PendingIndex(), w, previous, true, false);
}

void JunctionEditor::CommitInsert(PlanePoint w, ScreenPoint s) {
  if (!surface_.InsertPending() || table_.Empty()) return;
  const std::size_t index = PendingIndex();
  // The snap target comes from the position of the last drag, not from the release point `w`.
  const SnapTarget target = FindSnapTarget(index);
  screen_.SetStatus(5, std::to_string(target.candidate));
  const PlanePoint fix = FixingPosition(index, target, w);
  table_.SetPosition(index, Whole(fix.x), Whole(fix.y));
  marked_ = -1;
  screen_.SetCursor(CursorKind::Arrow);
  screen_.SetStatus(0, kReady);
  selected_ = static_cast<int>(index);
  Refresh();

  // The flag is cleared across analysis, auto-orientation and the snapshot, so none of them runs
  // as a user edit.
  interactive_ = false;
  Analyse();
  port_.UpdateCompletenessMark();
  AutoOrient(target.candidate);
  PushSnapshot();
  // Auto-orientation pushes its own snapshot before turning; this one holds the element as fixed
  // and turned.
  Redraw();  // the element is fixed and turned: the one repaint of the insertion

  surface_.LeaveMouseMode();
  // The insertion is complete from here on; a failing preview picture of the refreshed
  // selection panel must not keep the rules from running.
  surface_.SetInsertPending(false);
  // The selection panel's failure is held back until the rules have run and the flag is set again,
  // then rethrown.
  std::exception_ptr refresh_failure;
  try {
    selection_.SelectElement();
  } catch (...) {
    refresh_failure = std::current_exception();
  }
  // The release point is where a later pull-lock insertion replays its mouse events from.
  release_point_ = s;
  CheckInsertedElement();
  interactive_ = true;
  if (refresh_failure) std::rethrow_exception(refresh_failure);
}

void JunctionEditor::CancelInsert() {
  // Only a pending row in insert mode is removed. Otherwise only the mode, cursor, mark and
  // rotation choices are reset.
  if (surface_.InInsertMode() && surface_.InsertPending() && !table_.Empty()) {
    table_.Delete(PendingIndex());
    // When the selection pointed at the removed last row, it no longer exists and is cleared.
    if (!HasSelection()) selected_ = -1;
  }
  surface_.LeaveMouseMode();
  screen_.SetCursor(CursorKind::Arrow);
  marked_ = -1;
  Refresh();
  Redraw();
  selection_.ResetRotationAndMirror();
  surface_.SetInsertPending(false);
}

// Turns a just-fixed element with exactly one joint so that it points away from its partner. u is
// the direction from the joint to the element's reference point, v the direction from the joint to
// the partner's. The turn is h = angle(u) - angle(v) - 180: for example, u at 90 and v at 0 give
// -90, while u opposite v gives 0 and nothing is turned.
void JunctionEditor::AutoOrient(int candidate) {
  if (candidate == -1 || !HasSelection()) return;
  const std::size_t index = static_cast<std::size_t>(selected_);
  const int number = selected_ + 1;
  const ElementJoints joints = FindJoints(analysis_.stgPunkten, number);
  if (joints.count != 1) return;
  std::optional<PlanePoint> partner;
  // joints.partner is compared with the number texts; when several rows match, the last one wins.
  for (const ElementRow& row : Rows())
    if (row.number == joints.partner) partner = IntPosition(row.position);
  if (!partner) return;
  const PlanePoint p = IntPosition(Rows()[index].position);
  const PlanePoint j = IntPosition(joints.joint);
  // With the element's or the partner's reference point on the joint there is no
  // direction to turn to: the element stays as it is.
  if ((p.x == j.x && p.y == j.y) || (partner->x == j.x && partner->y == j.y)) return;
  PlanePoint u, v;
  Normalize({p.x - j.x, p.y - j.y}, u);
  Normalize({partner->x - j.x, partner->y - j.y}, v);
  const int h = DirectionAngle(u) - DirectionAngle(v) - 180;
  if (h % 360 == 0) return;  // already pointing away: no turn, no snapshot

  const std::optional<std::string> turned = TurnPlacement(Rows()[index].placement, h);
  if (!turned) return;
  PushSnapshot();
  table_.SetPlacement(index, *turned);
  Refresh();
  Analyse();
  // After the turn, the element's joint point is looked up again and the element is shifted by the
  // joint minus that point, so the point returns onto the joint. For example, p=(100,0), j=(0,0)
  // and a point at (10,5) give (90,-5).
  if (const auto k = PointPosition(analysis_.stgPunkten, number, joints.own_ordinal)) {
    const PlanePoint kp = IntPosition(*k);
    table_.SetPosition(index, Whole(p.x + j.x - kp.x), Whole(p.y + j.y - kp.y));
    Refresh();
    Analyse();
  }
}

// ---------------------------------------------------------------- selecting and moving

void JunctionEditor::SelectNearestElement(PlanePoint w) {
  // The nearest element is judged by its reference point. Because of the strict comparison, a tie
  // keeps the earlier row.
  if (table_.Empty()) return;
  std::size_t nearest = 0;
  double best = 0;
  for (std::size_t i = 0; i < table_.Size(); ++i) {
    const double d = Distance(FloatPosition(Rows()[i].position), w);
    if (i == 0 || d < best) {
      best = d;
      nearest = i;
    }
  }
  selected_ = static_cast<int>(nearest);
  Redraw();
  // The product tree follows: the first node holding the element's name, else the last.
  if (tree_.Size() == 0) return;
  const std::string name = LowerCase(Rows()[nearest].name);
  std::size_t node = tree_.Size() - 1;
  for (std::size_t i = 0; i < tree_.Size(); ++i) {
    if (LowerCase(tree_.Nodes()[i].text).find(name) != std::string::npos) {
      node = i;
      break;
    }
  }
  tree_.Select(node);
  selection_.SelectElement();
}

// Resetting the flag keeps the first drag from erasing a preview that was never drawn.
void JunctionEditor::BeginMove() {
  first_move_ = true;
  marked_ = -1;
}

void JunctionEditor::DragMove(PlanePoint w, PlanePoint previous) {
  if (table_.Empty() || !HasSelection()) return;
  // Moving carries the point fields over and draws without the red highlight.
  const SnapTarget target = DragElement(static_cast<std::size_t>(selected_), w, previous, false, true);
  screen_.SetStatus(5, std::to_string(target.candidate));
}

int JunctionEditor::CommitMove(PlanePoint w) {
  if (!HasSelection()) return -1;
  const std::size_t index = static_cast<std::size_t>(selected_);
  const SnapTarget target = FindSnapTarget(index);
  screen_.SetStatus(5, std::to_string(target.candidate));
  marked_ = -1;
  // With a candidate, the fit offset is applied to the last drag position, so the element snaps
  // even when released elsewhere.
  const PlanePoint fix = FixingPosition(index, target, w);
  table_.SetPosition(index, Whole(fix.x), Whole(fix.y));
  screen_.SetStatus(0, T("@Bereit"));
  screen_.SetCursor(CursorKind::Arrow);
  Refresh();
  PushSnapshot();
  Analyse();
  port_.UpdateCompletenessMark();
  PushSnapshot();
  AutoOrient(target.candidate);
  Redraw();
  return target.candidate;
}

// ---------------------------------------------------------------- rotating and mirroring

void JunctionEditor::RotationBarButton(int mode) {
  // Mode 1 turns by 90, mode 2 by -90, and any other mode asks the rotation dialog.
  rotation_mode_ = mode;
  RotateElement();
}

void JunctionEditor::RotateElement() {
  if (!HasSelection()) {
    screen_.SetStatus(0, T("@ElementFirst"));
    rotation_bar_visible_ = false;
    return;
  }
  PushSnapshot();
  int change = 0;
  if (rotation_mode_ == 1) {
    change = 90;
  } else if (rotation_mode_ == 2) {
    change = -90;
  } else {
    // The dialog works on a copy; only accepted, usable choices replace the kept ones.
    RotationChoice choice = rotation_choice_;
    if (!port_.AskRotation(choice)) {
      // cancelled: no change
    } else if (choice.angle_index == RotationChoice::kFree && !IsUsableAngle(choice.free_angle)) {
      port_.Inform(ReplaceAll(T("@RotationRefused"), "%VALUE%", AngleText(choice.free_angle)));
    } else {
      rotation_choice_ = choice;
      change = RotationChangeOf(choice);
    }
  }
  const std::size_t index = static_cast<std::size_t>(selected_);
  // A change of 0 (cancel, refused angle, or a zero angle) and a failed TurnPlacement both end
  // here without touching the placement.
  const std::optional<std::string> turned =
      change == 0 ? std::nullopt : TurnPlacement(Rows()[index].placement, change);
  if (!turned) {
    rotation_bar_visible_ = false;
    return;
  }
  // The joints are read from the junction as it is now (a mirror does not analyse).
  Refresh();
  Analyse();
  const int number = selected_ + 1;
  const ElementJoints joints = FindJoints(analysis_.stgPunkten, number);
  const PlanePoint p = IntPosition(Rows()[index].position);

  table_.SetPlacement(index, *turned);
  Refresh();
  Analyse();
  // With no joint, or with several, the element keeps its position and turns about its reference
  // point.
  if (joints.count == 1) {
    // Turning about the joint: the element's point goes back onto it. The point is
    // looked for on both sides of the point list, so a point that the turn brought onto
    // another free point (and joined there) still takes the element back to its joint.
    if (const auto k = PointPosition(analysis_.stgPunkten, number, joints.own_ordinal)) {
      const PlanePoint j = IntPosition(joints.joint);
      const PlanePoint kp = IntPosition(*k);
      table_.SetPosition(index, Whole(p.x + j.x - kp.x), Whole(p.y + j.y - kp.y));
      Refresh();
      Analyse();
    }
  }
  rotation_bar_visible_ = false;
  Redraw();
}

void JunctionEditor::MirrorHorizontal() {
  if (!HasSelection()) {
    screen_.SetStatus(0, T("@ElementFirst"));
    return;
  }
  PushSnapshot();
  // Non-const row access raises the table's revision, which signals the change to readers.
  ElementRow& row = table_[static_cast<std::size_t>(selected_)];
  row.placement = MirrorHorizontalPlacement(row.placement);
  Refresh();
  Redraw();
}

void JunctionEditor::MirrorVertical() {
  if (!HasSelection()) {
    screen_.SetStatus(0, T("@ElementFirst"));
    return;
  }
  PushSnapshot();
  ElementRow& row = table_[static_cast<std::size_t>(selected_)];
  row.placement = MirrorVerticalPlacement(row.placement);
  Refresh();
  Redraw();
}

// ---------------------------------------------------------------- deleting, reference, undo

void JunctionEditor::DeleteElement() {
  if (!HasSelection()) return;
  if (!port_.AskYesNo(T("@Delete"))) {
    port_.UpdateCompletenessMark();
    return;
  }
  const std::size_t index = static_cast<std::size_t>(selected_);
  // Whether the row is the pending one is decided before it is deleted.
  const bool pending_row = surface_.InsertPending() && index == PendingIndex();
  PushSnapshot();
  table_.Delete(index);
  if (pending_row) {
    // The element being inserted is gone: insert mode ends with it.
    surface_.SetInsertPending(false);
    surface_.LeaveMouseMode();
    screen_.SetCursor(CursorKind::Arrow);
    marked_ = -1;
  }
  port_.RebuildOpenDnList();
  // The selection moves to the previous row: deleting index 3 selects 2, and deleting index 0
  // selects the new first row.
  selected_ = table_.Empty() ? -1 : (index == 0 ? 0 : static_cast<int>(index) - 1);
  Refresh();
  Redraw();
  port_.UpdateCompletenessMark();
}

void JunctionEditor::MakeReferenceElement() {
  // A reference change needs at least two rows and a selection.
  if (table_.Size() < 2 || !HasSelection()) return;
  // The element being inserted stays the last row.
  if (surface_.InsertPending() && static_cast<std::size_t>(selected_) == PendingIndex()) return;
  interactive_ = false;
  table_.MoveToFront(static_cast<std::size_t>(selected_));
  // A change without a snapshot: an undone step no longer fits the table.
  undo_.ForgetRedo();
  selected_ = 0;
  interactive_ = true;
  port_.RebuildOpenDnList();
  Refresh();
  Redraw();
  port_.UpdateCompletenessMark();
}

void JunctionEditor::PushSnapshot() { undo_.Push(MakeUndoSnapshot(table_)); }

// The table as it is now is handed to the undo list, so a redo can return to it.
void JunctionEditor::Undo() {
  interactive_ = false;
  if (undo_.CanUndo()) {
    // Redo brings back the table as it is now, without the row of an insertion in
    // progress (that row is no part of any snapshot).
    std::string current;
    if (surface_.InsertPending() && !table_.Empty()) {
      // A copy without the last (pending) row gives the snapshot that the insertion's redo should
      // restore.
      ElementTable committed = Rows();
      committed.Delete(committed.Size() - 1);
      current = MakeUndoSnapshot(committed);
    } else {
      current = MakeUndoSnapshot(Rows());
    }
    if (const std::optional<std::string> snapshot = undo_.Undo(std::move(current))) RestoreSnapshot(*snapshot);
  }
  interactive_ = true;
  Redraw();
}

void JunctionEditor::Redo() {
  interactive_ = false;
  if (const std::optional<std::string> snapshot = undo_.Redo()) RestoreSnapshot(*snapshot);
  interactive_ = true;
  Redraw();
}

void JunctionEditor::RestoreSnapshot(const std::string& snapshot) {
  // An insertion in progress goes on with its own row only: the pending row is not
  // part of any snapshot, so it is put back at the end of the restored table.
  std::optional<ElementRow> pending;
  if (surface_.InsertPending() && !table_.Empty()) pending = Rows()[PendingIndex()];
  std::vector<ElementRow> rows = ParseUndoSnapshot(snapshot);
  // A snapshot does not hold the catalogue point lists: they come from the catalogue,
  // as when a project is opened, or the real positions and the saved records lose them.
  for (ElementRow& row : rows) row.catalogue_points = catalogue_.StoredElementPoints(row.variant, row.dxf_name);
  table_.Assign(std::move(rows));
  // The pending row is appended at the end again and gets the next free number from Append.
  if (pending) table_.Append(std::move(*pending));
  // After a restore the first row is selected, or none when the table is empty.
  selected_ = table_.Empty() ? -1 : 0;
  Refresh();
  port_.UpdateCompletenessMark();
}

KeyOutcome JunctionEditor::KeyPressed(EditorKey key, bool ctrl) {
  switch (key) {
    case EditorKey::Delete:
      // Consumed keys are handled here only; PassedOn keys are handled here and still go on to the
      // caller; NotMine keys are left to others.
      if (ctrl) return KeyOutcome::NotMine;  // Ctrl+Delete removes the junction
      DeleteElement();
      return KeyOutcome::Consumed;
    case EditorKey::Escape:
      CancelInsert();
      return KeyOutcome::PassedOn;
    case EditorKey::R:
      rotation_mode_ = 1;
      RotateElement();
      return KeyOutcome::PassedOn;
    case EditorKey::D:
      if (!ctrl) return KeyOutcome::NotMine;
      // Ctrl+D does not set rotation_mode_, so it repeats the last mode: 1 after an R press, or
      // the dialog for any mode other than 1 and 2.
      RotateElement();
      return KeyOutcome::Consumed;
    case EditorKey::T:
      if (!ctrl) return KeyOutcome::NotMine;
      MirrorHorizontal();
      return KeyOutcome::Consumed;
    case EditorKey::U:
      if (!ctrl) return KeyOutcome::NotMine;
      Undo();
      return KeyOutcome::Consumed;
    case EditorKey::Redo:
      if (!ctrl) return KeyOutcome::NotMine;
      Redo();
      return KeyOutcome::Consumed;
  }
  return KeyOutcome::NotMine;
}

// ---------------------------------------------------------------- rules

void JunctionEditor::CheckInsertedElement() {
  if (!HasSelection()) return;
  const ElementRow& row = Rows()[static_cast<std::size_t>(selected_)];
  // A PE-HD pipe end or pull lock left without a joint gets a message chosen by its DN, when the
  // DN has one.
  if (row.name == T("@NuroStopPE-HD") || row.name == T("@PipeEndPE-HD")) {
    if (!HasJoint(analysis_.stgPunkten, selected_ + 1)) {
      const std::string key = SmPieceMessageKey(row.dn);
      if (!key.empty()) port_.Inform(T(key));
    }
  }
  // A GERO200MS with a pull-lock DN starts the follow-up chain; replay_next_ 0 makes the first
  // tick start the automatic insertion.
  if (row.name == T("@GERO200MS") && TakesPullLock(row.dn)) {
    remembered_dn_ = row.dn;
    replay_next_ = 0;
    timers_.StartTimer(kFollowUpTimer, kFollowUpMs);
  }
}

// replay_next_ is the chain's state: 0 starts the insertion, a positive value replays the next
// step, and a negative value stops a stray timer. Other timer ids return false.
bool JunctionEditor::TimerExpired(int id) {
  if (id != kFollowUpTimer) return false;
  if (replay_next_ == 0)
    StartAutoInsert();
  else if (replay_next_ > 0)
    ReplayNext();
  else
    timers_.StopTimer(kFollowUpTimer);
  return true;
}

void JunctionEditor::StartAutoInsert() {
  timers_.StopTimer(kFollowUpTimer);
  // The state is set to -1 first, so the chain ends when the insertion cannot start.
  replay_next_ = -1;
  if (tree_.Size() > 0) {
    const std::string wanted = LowerCase(T("@NuroStopPE-HD"));
    std::size_t node = tree_.Size() - 1;
    // The pull-lock node is found by case-insensitive exact text; when none matches, the last node
    // is selected.
    for (std::size_t i = 0; i < tree_.Size(); ++i) {
      if (LowerCase(tree_.Nodes()[i].text) == wanted) {
        node = i;
        break;
      }
    }
    tree_.Select(node);
  }
  selection_.SelectElement();
  int found = -1;
  // The DN list entry for the pull lock of the remembered DN is chosen; when none matches exactly,
  // a plain DN change runs instead.
  if (ComboFindExact(selection_.cbxDN().items, PullLockDn(remembered_dn_), found))
    selection_.ChooseDn(found);
  else
    selection_.DnChange();
  if (!selection_.InsertEnabled()) return;
  BeginInsert();
  replay_release_ = release_point_;
  replay_next_ = 0;
  // The first move is replayed at once; later ticks replay the rest.
  ReplayNext();
  timers_.StartTimer(kFollowUpTimer, kFollowUpMs);
}

void JunctionEditor::ReplayNext() {
  if (replay_next_ < kReplayMoves) {
    // The moves walk diagonally toward the release point, starting kReplayReach before it and
    // advancing kReplayStep per move on both axes.
    const int step = replay_next_ * kReplayStep - kReplayReach;
    ++replay_next_;
    surface_.ReplayMouseMove({replay_release_.x + step, replay_release_.y + step});
    return;
  }
  // After kReplayMoves moves, the timer stops and a left release at the release point commits the
  // insertion.
  timers_.StopTimer(kFollowUpTimer);
  replay_next_ = -1;
  surface_.ReplayLeftRelease(replay_release_);
}

}  // namespace ravovev

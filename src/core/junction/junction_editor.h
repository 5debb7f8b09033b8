#pragma once
// The junction editor: every change to the elements of the junction being edited —
// inserting with snapping and automatic orientation, selecting, moving, rotating,
// mirroring, deleting, making the reference element, undo and redo — and the rules checked
// after an insertion (SM piece message, automatic PE-HD pull lock). It implements the
// drawing panel's editing operations and the selection panel's open-DN source.
//
// The editor owns no model data: the element table, the edit session (selected element,
// interactive flag, undo list), the connection point table, the analysis tables,
// the drawing state and the catalogue stores belong to the main window and are handed
// in. A command that changes the element table refreshes the junction's derived data
// (point lists, connection point table) itself wherever it reads them next, and asks
// the PanelPort for one repaint when the model is final.
#include <cstddef>
#include <string>
#include <vector>

#include "catalogue/open_dn_source.h"
#include "junction/analysis.h"
#include "junction/connection_table.h"
#include "junction/edit_session.h"
#include "junction/editing_operations.h"
#include "junction/editor_port.h"
#include "junction/editor_surface.h"
#include "junction/element_table.h"
#include "junction/joint_pairs.h"
#include "junction/junction_refresh.h"
#include "junction/snap.h"
#include "junction/snapshot_stack.h"
#include "util/panel_ports.h"
#include "util/timers.h"

namespace ravovev {

class Catalogue;
class ProductTree;
class SelectionPanel;

// The model data the editor works on; all of it outlives the editor.
struct EditorContext {
  ElementTable& table;
  EditSession& session;            // selected element, interactive flag, undo list
  ConnectionTable& conn;           // rebuilt by every refresh of the junction
  JunctionRefresher& junction;     // the refresh of the derived data
  JunctionAnalysis& analysis;      // stgList1, stgPunkten, stgSum
  const SymbolBlocks& blocks;
  const Catalogue& catalogue;
  ProductTree& tree;
  SelectionPanel& selection;
  const GasketTexts& gaskets;      // in the language of the user interface
};

// Keys of the main window that belong to editing.
enum class EditorKey { Delete, Escape, R, D, T, U, Redo };  // Redo: Ctrl+Y or Ctrl+Shift+Z
enum class KeyOutcome { NotMine, Consumed, PassedOn };

class JunctionEditor : public EditingOperations, public OpenDnSource {
 public:
  static constexpr int kFollowUpTimer = timers::kInsertFollowUp;  // the insert follow-up: automatic pull lock
  static constexpr int kFollowUpMs = timers::kInsertFollowUpMs;
  static constexpr int kReplayMoves = 6;
  static constexpr int kReplayStep = 80;       // pixels between two replayed moves
  static constexpr int kReplayReach = 400;     // pixels: the first replayed move
  static constexpr double kMarkHalfSize = 20;  // mm: the snap mark's square

  JunctionEditor(EditorContext context, EditorSurface& surface, PanelPort& screen, TimerPort& timers,
                 EditorPort& port);

  // --- EditingOperations (the drawing panel's mouse dispatch)
  int ElementCount() const override;
  PanelElement Element(int index) const override;
  int SelectedElement() const override { return selected_; }
  int PointRowCount() const override;
  PanelPointRow PointRow(int index) const override;
  const std::string& ElementPosition(int index) const override;
  const std::string& PointRowPosition(int index, bool partner) const override;
  void SelectNearestElement(PlanePoint w) override;
  void BeginMove() override;
  void DragMove(PlanePoint w, PlanePoint previous) override;
  int CommitMove(PlanePoint w) override;
  void CancelMove() override { marked_ = -1; }
  void DragInsert(PlanePoint w, PlanePoint previous) override;
  void CommitInsert(PlanePoint w, ScreenPoint s) override;
  bool ShowHoverDefinition(int index) override;
  void ClearSharedBrush() override;
  void SetInteractive() override { interactive_ = true; }

  // --- OpenDnSource (the selection panel)
  void RebuildOpenDNList(std::vector<std::string>& open_dn_list) override;
  bool JunctionIsEmpty() const override { return table_.Empty(); }

  // --- insertion
  // Appends the pending row for the selection panel's current choice and enters insert
  // mode; a pending row of an earlier start is dropped first. Nothing happens while
  // the selection panel does not allow an insertion.
  void BeginInsert();
  // Escape: drops the pending row (in insert mode) and resets the selectors.
  void CancelInsert();
  // The snap search for the element at `index` at its current position and points.
  SnapTarget FindSnapTarget(std::size_t index) const;
  // Turns the selected element, just snapped onto `candidate` (-1: not snapped), to
  // point away from its only partner, and closes the joint again.
  void AutoOrient(int candidate);

  // --- editing commands
  void RotateElement();
  // A button of the rotation bar: sets the rotation mode (0 dialog, 1 plus 90, 2 minus
  // 90) and rotates.
  void RotationBarButton(int mode);
  void ShowRotationBar() { rotation_bar_visible_ = true; }
  bool RotationBarVisible() const { return rotation_bar_visible_; }
  int RotationMode() const { return rotation_mode_; }
  const RotationChoice& RotationDialogChoice() const { return rotation_choice_; }
  void MirrorHorizontal();
  void MirrorVertical();
  void DeleteElement();
  void MakeReferenceElement();
  void PushSnapshot();
  void Undo();
  // Takes back the latest undo (until the next change); the table is rebuilt as it was
  // before that undo, with the first row selected.
  void Redo();
  // Undo button and menu item.
  bool UndoEnabled() const { return undo_.Count() >= 2; }
  // Redo button and menu item.
  bool RedoEnabled() const { return undo_.CanRedo(); }
  // The application-wide key handler's share.
  KeyOutcome KeyPressed(EditorKey key, bool ctrl);

  // --- rules
  // After an element has been fixed: the SM piece message, and the start of the
  // automatic pull lock for the gate valves whose socket takes a PE-HD pipe.
  void CheckInsertedElement();
  // A timer of the UI port expired; false when it is not the editor's.
  bool TimerExpired(int id);
  const std::string& RememberedDn() const { return remembered_dn_; }
  // The screen point of the release that fixed the last inserted element; the
  // automatic pull lock replays its moves towards it.
  ScreenPoint ReleasePoint() const { return release_point_; }

  // --- state
  int MarkedCandidate() const { return marked_; }
  // The surface was repainted in full during an insert or move drag, which wiped the
  // inverted preview and snap mark: the next move draws them afresh without inverting
  // the old ones away, so no ghost is left.
  void PreviewInvalidated() {
    first_move_ = true;
    marked_ = -1;
  }
  // The automatic pull lock is under way: its timer will replay moves and a release.
  // A script driver runs the due timers while this holds.
  bool FollowUpPending() const { return replay_next_ >= 0; }
  bool InsertPending() const { return surface_.InsertPending(); }
  // Runs the connection analysis of the element table.
  void Analyse();

 private:
  // The element table for reading: const access leaves it unchanged in the eyes of the
  // refresh (see ElementTable::Revision).
  const ElementTable& Rows() const { return table_; }
  // One repaint of the drawing panel, once a command's model is final.
  void Redraw() { screen_.Repaint(); }
  // Brings the derived data up to date with the element table.
  void Refresh() { junction_.Refresh(); }
  std::string T(const std::string& key) const { return port_.Translate(key); }
  bool HasSelection() const;
  std::size_t PendingIndex() const { return table_.Size() - 1; }
  // Draws the preview of row `index` at w (erasing the one at `previous`), takes its
  // points there and marks the snap target. `carry_over` keeps the last three fields of
  // the row's point list (moving).
  SnapTarget DragElement(std::size_t index, PlanePoint w, PlanePoint previous, bool highlight, bool carry_over);
  // The connection point list of row's symbol placed at w, the last three fields of
  // each point taken over from `carried`; empty for an unknown symbol.
  std::string PlacedPointList(const ElementRow& row, PlanePoint w, const std::string& carried) const;
  void DrawMark(int candidate);
  // Where a fixed element goes: its snapped position, or the release point.
  PlanePoint FixingPosition(std::size_t index, const SnapTarget& target, PlanePoint w) const;
  void StartAutoInsert();
  void ReplayNext();
  // Rebuilds the table from a snapshot line (undo and redo).
  void RestoreSnapshot(const std::string& snapshot);

  ElementTable& table_;
  int& selected_;
  bool& interactive_;
  UndoList& undo_;
  ConnectionTable& conn_;
  JunctionRefresher& junction_;
  JunctionAnalysis& analysis_;
  const SymbolBlocks& blocks_;
  const Catalogue& catalogue_;
  ProductTree& tree_;
  SelectionPanel& selection_;
  const GasketTexts& gaskets_;
  EditorSurface& surface_;
  PanelPort& screen_;
  TimerPort& timers_;
  EditorPort& port_;

  bool first_move_ = false;
  int marked_ = -1;
  int rotation_mode_ = 0;
  bool rotation_bar_visible_ = false;
  RotationChoice rotation_choice_;
  std::string remembered_dn_;
  ScreenPoint release_point_;
  // The automatic pull lock: -1 idle, 0 waiting for the first expiry, 1..5 the next
  // replayed move, 6 the release.
  int replay_next_ = -1;
  ScreenPoint replay_release_;
};

}  // namespace ravovev

#pragma once
// The junction editor's surface on the drawing panel: previews and the snap mark go
// through the symbol renderer onto the renderers' drawing state, insert mode and the
// replayed mouse events to the zoom panel.
#include "catalogue/symbol_blocks.h"
#include "junction/editor_surface.h"
#include "view/drawing_state.h"
#include "view/zoom_panel.h"

namespace ravovev {

class PanelEditorSurface : public EditorSurface {
 public:
  // All three outlive this object.
  PanelEditorSurface(ZoomPanel& panel, DrawingState& drawing, const SymbolBlocks& blocks)
      : panel_(panel), drawing_(drawing), blocks_(blocks) {}

  bool CanDraw() const override { return drawing_.target != nullptr && drawing_.view != nullptr; }
  void DrawPreview(const ElementRow& row, PlanePoint at, bool highlight) override;
  void DrawSnapMark(PlanePoint at, double half) override;
  void ClearSharedBrush() override { drawing_.brush.hollow = true; }

  bool InsertPending() const override { return panel_.InsertPending(); }
  void SetInsertPending(bool pending) override { panel_.SetInsertPending(pending); }
  bool InInsertMode() const override { return panel_.Mode() == MouseMode::Insert; }
  void EnterInsertMode() override { panel_.SetMode(MouseMode::Insert); }
  void LeaveMouseMode() override { panel_.SetMode(MouseMode::Nothing); }

  void ReplayMouseMove(ScreenPoint s) override { panel_.MouseMove(s); }
  void ReplayLeftRelease(ScreenPoint s) override { panel_.MouseRelease(MouseButton::Left, s); }

 private:
  ZoomPanel& panel_;
  DrawingState& drawing_;
  const SymbolBlocks& blocks_;
};

}  // namespace ravovev

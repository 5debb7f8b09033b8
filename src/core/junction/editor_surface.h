#pragma once
// What the junction editor asks of the drawing panel and its surface: the inverting
// drag previews and snap mark, the shared brush of the renderers, the panel's insert
// mode, and the replayed mouse events of the automatic pull lock. Declared with the
// junction so that the editor knows no drawing type; the drawing side implements it
// (view/panel_editor_surface.h).
#include <string>

#include "geometry/points.h"
#include "junction/element_table.h"

namespace ravovev {

class EditorSurface {
 public:
  virtual ~EditorSurface() = default;

  // A surface and a view are bound, so previews and marks can be drawn.
  virtual bool CanDraw() const = 0;
  // The symbol of `row` placed at `at` (world millimetres) with its placement, drawn
  // with the inverting pen (drawing it again at the same place erases it), in red when
  // `highlight` is set. Raises ViewOverflow like any drawing beyond the pixel range.
  virtual void DrawPreview(const ElementRow& row, PlanePoint at, bool highlight) = 0;
  // The snap mark: an inverting square of half size `half` about `at`.
  virtual void DrawSnapMark(PlanePoint at, double half) = 0;
  // Makes the renderers' shared brush hollow (every handled mouse move starts so).
  virtual void ClearSharedBrush() = 0;

  // The panel's pending insertion and its insert mode ("Insert", left for "Nothing").
  virtual bool InsertPending() const = 0;
  virtual void SetInsertPending(bool pending) = 0;
  virtual bool InInsertMode() const = 0;
  virtual void EnterInsertMode() = 0;
  virtual void LeaveMouseMode() = 0;

  // Mouse events the automatic pull lock replays at surface pixels, handled as the
  // panel handles real ones.
  virtual void ReplayMouseMove(ScreenPoint s) = 0;
  virtual void ReplayLeftRelease(ScreenPoint s) = 0;
};

}  // namespace ravovev

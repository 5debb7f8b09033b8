#include "view/panel_editor_surface.h"

#include "view/drawing_primitives.h"
#include "view/symbol_renderer.h"

namespace ravovev {

void PanelEditorSurface::DrawPreview(const ElementRow& row, PlanePoint at, bool highlight) {
  Pen pen = drawing_.pen;
  pen.mode = PenMode::Invert;
  pen.style = PenStyle::Solid;
  DrawSymbol(drawing_, blocks_, row.dxf_name, {at.x, at.y, 0}, row.placement, pen, highlight, std::string());
}

void PanelEditorSurface::DrawSnapMark(PlanePoint at, double half) {
  const Pen saved_pen = drawing_.pen;
  const Brush saved_brush = drawing_.brush;
  // The mark is drawn with the inverting pen, so that drawing it again removes it.
  drawing_.pen.mode = PenMode::Invert;
  drawing_.pen.style = PenStyle::Solid;
  drawing_.pen.width = 1;
  drawing_.brush.hollow = true;
  DrawSquare(drawing_, {at.x, at.y, 0}, half);
  drawing_.pen = saved_pen;
  drawing_.brush = saved_brush;
}

}  // namespace ravovev

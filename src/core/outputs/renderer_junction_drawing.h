#pragma once
// JunctionDrawing through the junction renderer: the picture surface becomes the
// renderer's target for one drawing, with the outputs' line width, and the drawing
// panel is its target again afterwards.
#include "outputs/junction_picture.h"
#include "view/drawing_state.h"
#include "view/junction_renderer.h"

namespace ravovev {

class RendererJunctionDrawing : public JunctionDrawing {
 public:
  // All three must outlive this object; fitter is the drawing panel's home view.
  RendererJunctionDrawing(DrawingState& state, JunctionRenderer& renderer, ViewFitter& fitter)
      : state_(state), renderer_(renderer), fitter_(fitter) {}

  void FitForPicture() override { renderer_.FitForPicture(fitter_); }
  void DrawOn(Canvas& target, int line_width) override;

 private:
  DrawingState& state_;
  JunctionRenderer& renderer_;
  ViewFitter& fitter_;
};

}  // namespace ravovev

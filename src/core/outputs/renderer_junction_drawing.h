#pragma once
// JunctionDrawing through the junction renderer: the picture surface becomes the
// renderer's target for one drawing, with the outputs' line width, and the drawing
// panel is its target again afterwards.
#include <functional>

#include "outputs/junction_picture.h"
#include "view/drawing_state.h"
#include "view/junction_renderer.h"

namespace ravovev {

class RendererJunctionDrawing : public JunctionDrawing {
 public:
  // All three must outlive this object; fitter is the drawing panel's home view.
  // prepare runs before every drawing: it brings the renderer's display settings (the
  // selected element, the batch-output flag ...) up to date with the main window, so
  // that no element is highlighted while an output runs.
  RendererJunctionDrawing(DrawingState& state, JunctionRenderer& renderer, ViewFitter& fitter,
                          std::function<void()> prepare = {})
      : state_(state), renderer_(renderer), fitter_(fitter), prepare_(std::move(prepare)) {}

  void FitForPicture() override;
  void DrawOn(Canvas& target, int line_width) override;

 private:
  DrawingState& state_;
  JunctionRenderer& renderer_;
  ViewFitter& fitter_;
  std::function<void()> prepare_;
};

}  // namespace ravovev

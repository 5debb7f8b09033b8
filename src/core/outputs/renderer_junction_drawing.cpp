/*
 * Lets outputs draw the junction through the shared renderer by briefly pointing its drawing state
 * at another canvas and line width. A guard then returns the state to the previous target and line
 * width 1.
 */
#include "outputs/renderer_junction_drawing.h"

namespace ravovev {

void RendererJunctionDrawing::FitForPicture() {
  if (prepare_) prepare_();
  renderer_.FitForPicture(fitter_);
}

void RendererJunctionDrawing::DrawOn(Canvas& target, int line_width) {
  struct Restore {
    DrawingState& state;
    Canvas* panel;
    ~Restore() {
      state.symbol_line_width = 1;
      state.target = panel;
    }
  } restore{state_, state_.target};
  // prepare runs before the target is switched, so refreshed display settings apply to this
  // drawing.
  if (prepare_) prepare_();
  state_.target = &target;
  state_.symbol_line_width = line_width;
  renderer_.DrawJunction();
}

}  // namespace ravovev

#pragma once
// The junction picture port on an off-screen QImage drawn through the QPainter canvas.
#include "outputs/junction_picture.h"

namespace ravovev::gui {

class QImageJunctionPicture : public JunctionPicture {
 public:
  // drawing must outlive this object.
  explicit QImageJunctionPicture(JunctionDrawing& drawing) : drawing_(drawing) {}

  void FitForPicture() override { drawing_.FitForPicture(); }
  void DrawInto(RgbPicture& picture, int line_width) override;

 private:
  JunctionDrawing& drawing_;
};

}  // namespace ravovev::gui

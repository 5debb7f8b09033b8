#include "qimage_junction_picture.h"

#include <QImage>

#include "qpainter_canvas.h"

namespace ravovev::gui {

void QImageJunctionPicture::DrawInto(RgbPicture& picture, int line_width) {
  if (picture.width <= 0 || picture.height <= 0) throw JpegError("JPEG error: the picture is empty");
  picture.FitBuffer();
  // The painter draws straight into the picture's own buffer: no image of its own and
  // no copy of the pixels.
  QImage image(picture.pixels.data(), picture.width, picture.height, static_cast<qsizetype>(picture.width) * 3,
               QImage::Format_RGB888);
  if (image.isNull()) throw JpegError("JPEG error: not enough memory for the picture");
  QPainterCanvas canvas(&image);
  canvas.Clear(Colour{255, 255, 255});
  drawing_.DrawOn(canvas, line_width);
}

}  // namespace ravovev::gui

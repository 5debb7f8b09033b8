#include "qimage_junction_picture.h"

#include <QImage>
#include <cstring>
#include <stdexcept>

#include "qpainter_canvas.h"

namespace ravovev::gui {

RgbPicture QImageJunctionPicture::Draw(int width, int height, int line_width) {
  if (width <= 0 || height <= 0) throw JpegError("JPEG error: the picture is empty");
  QImage image(width, height, QImage::Format_RGB888);
  if (image.isNull()) throw JpegError("JPEG error: not enough memory for the picture");
  {
    QPainterCanvas canvas(&image);
    canvas.Clear(Colour{255, 255, 255});
    drawing_.DrawOn(canvas, line_width);
  }  // the painter ends before the pixels are read
  RgbPicture picture;
  picture.width = width;
  picture.height = height;
  picture.pixels.resize(static_cast<std::size_t>(width) * height * 3);
  const std::size_t row_bytes = static_cast<std::size_t>(width) * 3;
  for (int y = 0; y < height; ++y)
    std::memcpy(picture.pixels.data() + y * row_bytes, image.constScanLine(y), row_bytes);
  return picture;
}

}  // namespace ravovev::gui

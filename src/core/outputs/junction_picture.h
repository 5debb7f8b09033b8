#pragma once
// Pictures of the current junction for the outputs. The port JunctionPicture draws the
// junction off-screen into an RGB picture; the toolkit layer implements it on a QImage.
// Encoding and saving the picture as a JPEG file (quality 100) happens here, from the
// plain RGB buffer, so every surface gives byte-identical files for identical pixels.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace ravovev {

class Canvas;

// An RGB picture: rows from top to bottom, three bytes (red, green, blue) per pixel,
// no padding.
struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  // A picture filled with one colour (0xRRGGBB).
  static RgbPicture Filled(int width, int height, std::uint32_t rgb);
  // A picture of that size with a pixel buffer of the right length (contents unset;
  // no buffer for a size that is not positive).
  static RgbPicture Sized(int width, int height);
  // Gives the buffer the right length for the size (kept when it has it already).
  void FitBuffer() {
    const std::size_t bytes = width > 0 && height > 0 ? static_cast<std::size_t>(width) * height * 3 : 0;
    if (pixels.size() != bytes) pixels.resize(bytes);
  }
  const std::uint8_t* At(int x, int y) const { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 3; }
  std::uint8_t* At(int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 3; }
};

class JpegError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The JPEG quality of every picture the program writes.
inline constexpr int kJpegQuality = 100;

// Encodes the picture as a baseline JPEG file. Raises JpegError for an empty picture,
// a pixel buffer of the wrong size or an encoder failure.
std::string EncodeJpeg(const RgbPicture& picture, int quality = kJpegQuality);

// What the renderer side offers the picture surfaces.
class JunctionDrawing {
 public:
  virtual ~JunctionDrawing() = default;
  // Fits the view to the current junction for a picture (its extent plus 200 mm on every
  // side); leaves the view as it is for an empty junction.
  virtual void FitForPicture() = 0;
  // Draws the current junction onto target with the given symbol line width, then sets
  // the line width back to 1 and lets the renderer draw on the drawing panel again, also
  // when the drawing fails.
  virtual void DrawOn(Canvas& target, int line_width) = 0;
};

// The port the outputs take their junction pictures through.
class JunctionPicture {
 public:
  virtual ~JunctionPicture() = default;
  // See JunctionDrawing::FitForPicture.
  virtual void FitForPicture() = 0;
  // Fills picture (its width and height as given; its pixel buffer is reused, so one
  // buffer serves every junction of an output) with white and draws the current junction
  // on it with the given line width. The renderer draws on the drawing panel again
  // afterwards.
  virtual void DrawInto(RgbPicture& picture, int line_width) = 0;
  // A new width x height picture drawn as DrawInto draws.
  RgbPicture Draw(int width, int height, int line_width) {
    RgbPicture picture = RgbPicture::Sized(width, height);
    DrawInto(picture, line_width);
    return picture;
  }
};

}  // namespace ravovev

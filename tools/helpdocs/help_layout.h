#pragma once
// Lays the blocks of a help text out on A4 pages (headings, wrapped paragraphs,
// lists, notes, pictures with captions, a table of contents, running header and
// page numbers) and prints them through the program's PDF writer.
#include <functional>
#include <string>
#include <vector>

#include "help_markup.h"

namespace helpdocs {

// A picture ready for the PDF: JPEG bytes and its size in pixels.
struct LoadedImage {
  std::string jpeg;
  int width = 0;
  int height = 0;
};

// Loads an image file of the image folder; raises std::runtime_error when it
// cannot.
using ImageLoader = std::function<LoadedImage(const std::string &file)>;

// One piece of text or one picture on a page, in points from the page's
// top-left corner.
struct PlacedItem {
  double left = 0;
  double top = 0;
  double width = 0; // the box: text is never cut, pictures are scaled into it
  double height = 0;
  std::string text; // code page 1252; empty for a picture
  std::string font; // "Arial", "Arial-Bold", ...
  double size = 10;
  unsigned colour = 0x000000;
  int image = -1; // index into the loaded images
};

struct LaidOutDocument {
  std::vector<std::vector<PlacedItem>> pages;
  std::vector<LoadedImage> images;
};

inline constexpr double kPageWidth = 596;
inline constexpr double kPageHeight = 842;
inline constexpr double kMarginLeft = 62;
inline constexpr double kMarginRight = 62;
inline constexpr double kMarginTop = 70;
inline constexpr double kMarginBottom = 72;

LaidOutDocument LayOut(const HelpText &text, const ImageLoader &load_image);

// Writes the document; the dates are fixed so that an unchanged text gives the
// same file.
void WritePdf(const HelpText &text, const LaidOutDocument &laid_out,
              const std::string &path);

} // namespace helpdocs

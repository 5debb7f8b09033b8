/*
 * Builds the printed page from the screen's zoomed view and stamps a title block over the
 * bottom-right corner. PageView turns the panel's view into one that fills the page from the same
 * top-left world corner. DrawTitleBlock draws through two local helpers: Box sets a one-pixel
 * solid pen and a white brush, and Write sets a black, upright font for each line. Every position
 * is a fraction of the canvas's width or height, so the layout follows any page size.
 */
#include "outputs/printer_page.h"

#include <algorithm>
#include <cmath>

namespace ravovev {

namespace {

constexpr Colour kBlack = Colour::FromRgb(0x000000);
constexpr Colour kWhite = Colour::FromRgb(0xFFFFFF);

// A fraction of a page extent, rounded to the nearest whole pixel.
int At(double fraction, int extent) { return static_cast<int>(std::lround(fraction * extent)); }

// filled selects the white fill; when it is false the brush flag is set, and the page frame uses
// that to surround the drawing.
void Box(Canvas& page, ScreenPoint a, ScreenPoint b, Colour border, bool filled) {
  page.SetPen(Pen{border, 1, PenStyle::Solid, PenMode::Copy});
  page.SetBrush(Brush{kWhite, !filled});
  page.Rectangle(a, b);
}

void Write(Canvas& page, int height, ScreenPoint at, const std::string& text) {
  Font font = page.GetFont();
  font.height = height;
  font.colour = kBlack;
  font.bold = false;
  font.angle_tenths = 0;
  page.SetFont(font);
  page.Text(at, text);
}

}  // namespace

ViewRecord PageView(const ViewRecord& v, int panel_width, int panel_height, int page_width, int page_height) {
  ViewRecord page = v;
  if (panel_width <= 0 || panel_height <= 0) return page;
  // Taking the smaller of the two fits keeps the panel's whole view on the page; the other axis
  // shows extra world beyond the panel's edge.
  const double scale = std::min(page_width * v.scaleX / panel_width, page_height * v.scaleY / panel_height);
  // The top-left corner stays; the page shows more or less world towards right and bottom.
  page.scaleX = page.scaleY = scale;
  page.xmax = v.xmin + page_width / scale;
  page.ymin = v.ymax - page_height / scale;
  page.cx = (page.xmin + page.xmax) / 2;
  page.cy = (page.ymin + page.ymax) / 2;
  return page;
}

void DrawTitleBlock(Canvas& page, const TitleBlockTexts& t) {
  const int w = page.Width();
  const int h = page.Height();
  const ScreenPoint corner{w - 2, h - 2};
  // The blanking box comes first so it hides the drawing under the title block; on a 3000x2000
  // page it starts at (2070, 1680).
  Box(page, {At(0.69, w), At(0.84, h)}, corner, kWhite, true);  // blanking area
  Box(page, {At(0.70, w), At(0.85, h)}, corner, kBlack, true);  // title block frame
  Box(page, {1, 1}, corner, kBlack, false);                      // page frame

  const int right = At(0.90, w);
  const double maker_rows[] = {0.86, 0.88, 0.90};
  // std::lround rounds halves away from zero, so row fractions landing on .5 pixels move down or
  // right.
  for (int i = 0; i < 3; ++i) Write(page, 100, {right, At(maker_rows[i], h)}, t.maker_lines[i]);
  // The divider gets a black pen set explicitly rather than relying on whichever pen the last Box
  // left behind.
  page.SetPen(Pen{kBlack, 1, PenStyle::Solid, PenMode::Copy});
  page.Line({At(0.88, w), At(0.85, h)}, {At(0.88, w), h - 2});  // divider
  Write(page, 60, {right, At(0.94, h)}, "Dr\xFC" "cken aus RavoVEV");
  Write(page, 60, {right, At(0.96, h)}, "ver.:" + t.version);

  const struct {
    const char* label;
    const std::string& value;
    double row;
  } lines[] = {{"Projektname: ", t.data.name, 0.88},     {"Benennung: ", t.data.designation, 0.90},
               {"Datum: ", t.data.date, 0.92},           {"Ersteller: ", t.data.author, 0.94},
               {"Datei: ", t.file_name, 0.96},           {"Druckdatum: ", t.print_date, 0.98}};
  for (const auto& line : lines) {
    Write(page, 60, {At(0.71, w), At(line.row, h)}, line.label);
    Write(page, 60, {At(0.77, w), At(line.row, h)}, line.value);
  }
}

}  // namespace ravovev

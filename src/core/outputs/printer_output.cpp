/*
 * Prints the current junction onto any Canvas page and then draws a title block over its
 * bottom-right corner. PrinterOutput::Run swaps the zoom panel's view for one scaled to the page,
 * draws through the JunctionDrawing and then DrawPrinterTitleBlock, reporting progress steps 1 to
 * 3. It puts the panel's saved view back through a scope guard, also when drawing throws.
 * FileNameOnly supplies the file-name line of the title block.
 */
#include "outputs/printer_output.h"

#include <algorithm>
#include <cmath>

namespace ravovev {

namespace {

// A fraction of a page length, rounded to the nearest pixel (ties to even).
int At(double fraction, int length) {
  // std::nearbyint uses the current rounding mode, which is round-half-to-even by default: 0.5 of
  // 5 pixels gives 2, not 3.
  return static_cast<int>(std::nearbyint(fraction * length));
}

// Each call resets the font to black, upright and non-bold at the given height. Earlier page state
// therefore cannot leak into a text line.
void Text(Canvas &page, int x, int y, const std::string &text, int height) {
  Font font = page.GetFont();
  font.height = height;
  font.bold = false;
  font.angle_tenths = 0;
  font.colour = Colour{0, 0, 0};
  page.SetFont(font);
  page.Text({x, y}, text);
}

} // namespace

// Splits at the last '/' or '\': "C:\proj\a.rvp" gives "a.rvp", a path without separators comes
// back whole, and a trailing separator gives "".
std::string FileNameOnly(const std::string &path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

ViewRecord PrinterPageView(const ViewRecord &panel_view, int panel_width,
                           int panel_height, int page_width, int page_height) {
  ViewRecord view = panel_view;
  // A panel without a size yet leaves the view unchanged rather than dividing by zero.
  if (panel_width <= 0 || panel_height <= 0)
    return view;
  // Both axes get the same scale, the smaller fit, so the whole panel view fits on the page
  // without distortion. For example, panel 800x600 at scale 2 on a 4000x2800 page gives min(10,
  // 9.33) = 9.33.
  const double sx = std::min(page_width * panel_view.scaleX / panel_width,
                             page_height * panel_view.scaleY / panel_height);
  view.scaleX = sx;
  view.scaleY = sx;
  // Anchored at the top-left corner: xmin and ymax stay, the rest follows the
  // page.
  if (sx > 0) {
    // In the example above, xmax becomes xmin + 4000/9.33 ≈ xmin + 428.6 and ymin becomes ymax −
    // 300, so the page shows the panel's width and some more.
    view.xmax = view.xmin + page_width / sx;
    view.ymin = view.ymax - page_height / sx;
    view.cx = (view.xmin + view.xmax) / 2;
    view.cy = (view.ymin + view.ymax) / 2;
  }
  return view;
}

void DrawPrinterTitleBlock(Canvas &page, const PrinterTitleBlock &block) {
  const int w = page.Width();
  const int h = page.Height();
  Pen pen = page.GetPen();
  pen.colour = Colour{255, 255, 255};
  pen.mode = PenMode::Copy;
  page.SetPen(pen);
  page.SetBrush(Brush{Colour{255, 255, 255}, false});
  // The white box is drawn first so it covers the junction drawing under the title block; the
  // black frame is then drawn on top with the same filled white brush.
  page.Rectangle({At(0.69, w), At(0.84, h)}, {w - 2, h - 2}); // blanking area
  pen.colour = Colour{0, 0, 0};
  page.SetPen(pen);
  page.Rectangle({At(0.70, w), At(0.85, h)},
                 {w - 2, h - 2}); // title block frame
  page.SetBrush(Brush{Colour{255, 255, 255}, true});
  // The brush flag is switched for the page frame, the setting printer_page's Box uses for its
  // unfilled boxes.
  page.Rectangle({1, 1}, {w - 2, h - 2}); // page frame
  const int maker_x = At(0.90, w);
  for (double y : {0.86, 0.88, 0.90})
    Text(page, maker_x, At(y, h), kPrinterMakerLine, 100);
  page.Line({At(0.88, w), At(0.85, h)}, {At(0.88, w), h - 2}); // divider
  Text(page, maker_x, At(0.94, h),
       "Dr\xfc"
       "cken aus RavoVEV",
       60);
  Text(page, maker_x, At(0.96, h), "ver.:" + block.version, 60);
  // The values are held as references into block, which outlives the loop; each row's label and
  // value share one y.
  const struct {
    double y;
    const char *label;
    const std::string &value;
  } lines[] = {
      {0.88, "Projektname: ", block.project_name},
      {0.90, "Benennung: ", block.designation},
      {0.92, "Datum: ", block.date},
      {0.94, "Ersteller: ", block.author},
      {0.96, "Datei: ", block.file_name},
      {0.98, "Druckdatum: ", block.print_date},
  };
  for (const auto &line : lines) {
    Text(page, At(0.71, w), At(line.y, h), line.label, 60);
    Text(page, At(0.77, w), At(line.y, h), line.value, 60);
  }
}

void PrinterOutput::Run(Canvas &page, const PrinterTitleBlock &block) {
  // The view is copied before it changes, because the guard below restores this copy.
  const ViewRecord saved = panel_.CurrentView();
  struct RestoreView { // the screen shows exactly the view it showed before
    ZoomPanel &panel;
    const ViewRecord &view;
    ~RestoreView() { panel.SetCurrentView(view); }
  } restore{panel_, saved};
  panel_.SetCurrentView(PrinterPageView(saved, panel_.SurfaceWidth(),
                                        panel_.SurfaceHeight(), page.Width(),
                                        page.Height()));
  // The progress steps come before the drawing and before the title block, and step 3 comes after
  // both.
  Step(1);
  drawing_.DrawOn(page, kPrinterLineWidth);
  Step(2);
  DrawPrinterTitleBlock(page, block);
  Step(3);
}

} // namespace ravovev

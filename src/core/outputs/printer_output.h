#pragma once
// The printout of the current junction ("Drucken" / "Print", Ctrl+P): one
// landscape page showing the drawing panel's view enlarged to the page, a page
// frame and a title block with the project data. The page is any Canvas (the
// printer's in the program, a recording canvas in tests); choosing the printer
// is the window's business.
#include <functional>
#include <string>

#include "outputs/junction_picture.h"
#include "view/canvas.h"
#include "view/view_record.h"
#include "view/zoom_panel.h"

namespace ravovev {

// The maker's line of the title block, printed three times (the title block's
// maker lines) — the program's publisher.
inline constexpr const char *kPrinterMakerLine = "RavoVEV Planungssysteme GmbH";
// The symbol line width on the page (the screen uses 1).
inline constexpr int kPrinterLineWidth = 4;

// The view for a page of page_width x page_height pixels: the panel's view with
// both scales multiplied by the smaller of page_width / panel_width and
// page_height / panel_height, anchored at its top-left corner (xmin, ymax
// kept).
ViewRecord PrinterPageView(const ViewRecord &panel_view, int panel_width,
                           int panel_height, int page_width, int page_height);

// What the title block shows; the labels are German in both languages.
struct PrinterTitleBlock {
  std::string project_name;
  std::string designation;
  std::string date; // the project's date as typed
  std::string author;
  std::string file_name;  // the project file's name without its folder
  std::string print_date; // today's date in the short format
  std::string version;    // GetAppVersion()
};

// Blanking area, title block frame, page frame, maker lines, divider, program
// and version lines, then the project lines, on a page of page.Width() x
// page.Height().
void DrawPrinterTitleBlock(Canvas &page, const PrinterTitleBlock &block);

// The project file's name without its folder.
std::string FileNameOnly(const std::string &path);

class PrinterOutput {
public:
  // progress(step) reports steps 1 to 3 of the waiting panel. Everything must
  // outlive the output.
  PrinterOutput(ZoomPanel &panel, JunctionDrawing &drawing,
                std::function<void(int step)> progress = {})
      : panel_(panel), drawing_(drawing), progress_(std::move(progress)) {}

  // Draws the page onto page, whose document the caller has begun and ends
  // afterwards: the junction at the panel's view enlarged to the page with line
  // width 4, then the title block. The panel's view is the same afterwards,
  // also when drawing fails (the error then goes on to the caller).
  void Run(Canvas &page, const PrinterTitleBlock &block);

private:
  void Step(int step) {
    if (progress_)
      progress_(step);
  }

  ZoomPanel &panel_;
  JunctionDrawing &drawing_;
  std::function<void(int)> progress_;
};

} // namespace ravovev

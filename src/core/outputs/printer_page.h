#pragma once
// The printed page of the junction shown in the window: the panel's view enlarged to
// the page and a title block with the project data in the bottom right corner, drawn
// through Canvas so the recording canvas of the tests sees exactly what a printer gets.
//
// How a window uses it: for "Drucken" (Ctrl+P) it opens the default printer in
// landscape, wraps its page in a QPainterCanvas and calls Application::PrintPage with
// it; the application scales the view, draws the junction with line width 4, then the
// title block (DrawTitleBlock), restores the view and reports three progress steps.
#include <array>
#include <string>

#include "outputs/output_ports.h"
#include "view/canvas.h"
#include "view/view_record.h"

namespace ravovev {

struct TitleBlockTexts {
  std::array<std::string, 3> maker_lines;  // the maker's company name, three lines
  std::string version;                     // the program's version text
  ProjectData data;
  std::string file_name;                   // the project file name without its folder
  std::string print_date;                  // today's date in the short date format
};

// The maker lines of this program's title block.
inline constexpr std::array<const char*, 3> kMakerLines = {"KEM", "NURO\xAE plus", "RavoVEV"};

// The panel's view scaled to a page of page_width x page_height pixels: both scales
// become the smaller of page_width * sx / panel_width and page_height * sy /
// panel_height, anchored at the view's top-left corner.
ViewRecord PageView(const ViewRecord& panel_view, int panel_width, int panel_height, int page_width,
                    int page_height);

// Draws the title block on the page (its size is the canvas's): blanking area, frame,
// page frame, maker lines, divider, program and version lines, then the project lines
// from project name to print date, each label before its value. German in both
// languages; all text black.
void DrawTitleBlock(Canvas& page, const TitleBlockTexts& texts);

}  // namespace ravovev

#pragma once
// "Drucken" (Ctrl+P): the junction shown in the window on one printer page.
//
// How a window uses it: it opens the default printer in landscape, wraps the page in a
// QPainterCanvas and calls PrintPage with it and its UiPort (for the waiting panel).
// The panel's view is enlarged to the page (outputs/printer_page.h), the junction is
// drawn with line width 4, then the title block with the project data; the panel's own
// view and surface stay as they were. Progress 1, 2 and 3 of 3 follow the scaling, the
// drawing and the title block. A printer error comes through as the canvas raises it.
#include "outputs/output_ports.h"
#include "view/canvas.h"

namespace ravovev {

class Application;

void PrintPage(Application& app, Canvas& page, ProgressPort& progress);

}  // namespace ravovev

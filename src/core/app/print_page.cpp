/*
 * Prints the window's junction on one page: the view is scaled to the page, the elements are
 * drawn, then the title block, with progress reported in three steps. Scope guards end the
 * progress and restore the drawing view, even when drawing raises.
 */
#include "app/print_page.h"

#include "app/application.h"
#include "outputs/printer_page.h"
#include "util/directories.h"
#include "util/path_text.h"

namespace ravovev {

void PrintPage(Application& app, Canvas& page, ProgressPort& progress) {
  progress.BeginProgress(3);
  struct End {
    ProgressPort& progress;
    // EndProgress runs on every exit, including an error raised by the canvas.
    ~End() { progress.EndProgress(); }
  } end{progress};
  Planner& main = app.Main();
  ZoomPanel& panel = main.Panel();
  ViewRecord page_view =
      PageView(panel.CurrentView(), panel.SurfaceWidth(), panel.SurfaceHeight(), page.Width(), page.Height());
  progress.StepProgress(1, 3);
  {
    DrawingState& drawing = app.Drawing();
    struct RestoreView {
      DrawingState& drawing;
      const ViewRecord* view;
      // The drawing state's view pointer goes back to the panel's view on leaving the block, so
      // page_view is never used after it is destroyed.
      ~RestoreView() { drawing.view = view; }
    } restore{drawing, drawing.view};
    drawing.view = &page_view;
    // An empty junction draws nothing, but its page still gets the title block.
    if (!main.Elements().Empty()) app.PictureDrawing().DrawOn(page, 4);
  }
  progress.StepProgress(2, 3);
  TitleBlockTexts texts;
  for (std::size_t i = 0; i < texts.maker_lines.size(); ++i) texts.maker_lines[i] = kMakerLines[i];
  texts.version = GetAppVersion();
  texts.data = main.Data();
  texts.file_name = PathText(FileNameOf(main.ProjectFileName()));
  texts.print_date = app.Platform().today();
  DrawTitleBlock(page, texts);
  progress.StepProgress(3, 3);
}

}  // namespace ravovev

/*
 * Draws the current junction into an in-memory RGB picture, encodes it as JPEG, writes it to the
 * target path or to a time-named file, and opens that file through the UI port. DrawExportPicture
 * does the drawing. Its local guard repaints the UI and zooms the view out whether drawing returns
 * or throws. PictureExport::Run chains drawing, encoding, naming, writing and opening in that
 * order, so a failed draw or encode writes no file.
 */
#include "outputs/picture_export.h"

#include <ctime>

#include "outputs/output_file.h"
#include "outputs/pdf_print.h"

namespace ravovev {

ClockTime LocalClockTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec};
}

// temp_dir is joined as it stands, so it must end with a separator: "/tmp/" at 9:05:07 gives
// "/tmp/temp9_5_7.jpg".
std::string PictureExportPath(const std::string& temp_dir, const ClockTime& time) {
  return temp_dir + "temp" + std::to_string(time.hour) + "_" + std::to_string(time.minute) + "_" +
         std::to_string(time.second) + ".jpg";
}

RgbPicture DrawExportPicture(OutputProject& planner, OutputUi& ui, JunctionPicture& picture) {
  struct ViewBack {  // the whole junction again, also when drawing fails
    OutputProject& planner;
    OutputUi& ui;
    // The destructor also runs during unwinding, so the repaint and zoom-all happen when
    // FitForPicture or DrawInto throws.
    ~ViewBack() {
      ui.Repaint();
      planner.ZoomAllView();
    }
  } view_back{planner, ui};
  int width = planner.SurfaceWidth();
  int height = planner.SurfaceHeight();
  // A panel not yet laid out reports a zero or negative size; the picture then uses the default
  // size instead.
  if (width <= 0 || height <= 0) {
    width = kDefaultPictureWidth;
    height = kDefaultPictureHeight;
  }
  picture.FitForPicture();
  RgbPicture drawing = RgbPicture::Sized(width, height);
  picture.DrawInto(drawing, 1);
  return drawing;
}

std::string PictureExport::Run(const std::string& target) {
  const std::string jpeg = EncodeJpeg(DrawExportPicture(planner_, ui_, picture_), kJpegQuality);
  const std::string path = target.empty() ? PictureExportPath(planner_.Settings().temp_dir, clock_()) : target;
  WriteOutputFile(path, jpeg);
  ui_.OpenDocument(path);
  return path;
}

}  // namespace ravovev

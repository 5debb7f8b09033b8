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

std::string PictureExportPath(const std::string& temp_dir, const ClockTime& time) {
  return temp_dir + "temp" + std::to_string(time.hour) + "_" + std::to_string(time.minute) + "_" +
         std::to_string(time.second) + ".jpg";
}

std::string PictureExport::Run(const std::string& target) {
  int width = planner_.Panel().SurfaceWidth();
  int height = planner_.Panel().SurfaceHeight();
  if (width <= 0 || height <= 0) {
    width = kDefaultPictureWidth;
    height = kDefaultPictureHeight;
  }
  std::string path;
  try {
    picture_.FitForPicture();
    // The junction is drawn with the symbol line width of the screen.
    RgbPicture drawing = RgbPicture::Sized(width, height);
    picture_.DrawInto(drawing, 1);
    const std::string jpeg = EncodeJpeg(drawing, kJpegQuality);
    path = target.empty() ? PictureExportPath(planner_.Settings().temp_dir, clock_()) : target;
    WriteOutputFile(path, jpeg);
  } catch (...) {
    ui_.Repaint();
    planner_.View().ZoomAll();
    throw;
  }
  ui_.Repaint();
  planner_.View().ZoomAll();
  ui_.OpenDocument(path);
  return path;
}

}  // namespace ravovev

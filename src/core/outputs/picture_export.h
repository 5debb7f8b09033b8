#pragma once
// The picture export ("Export JPG"): the current junction, fitted for a picture and drawn
// on white at the drawing panel's size, saved as a JPEG file in the temporary directory
// and opened with the desktop's application for JPEG files.
#include <functional>
#include <string>

#include "outputs/junction_picture.h"
#include "outputs/output_ports.h"

namespace ravovev {

struct ClockTime {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The local time of day.
ClockTime LocalClockTime();

// temp_dir + "temp<h>_<m>_<s>.jpg", the numbers without leading zeros.
std::string PictureExportPath(const std::string& temp_dir, const ClockTime& time);

// The current junction fitted for a picture and drawn on white at the drawing panel's
// size (the default picture size when the panel has none yet), with the symbol line
// width of the screen. The view shows the whole junction afterwards, also when drawing
// fails. Shared by the picture export and "save picture as".
RgbPicture DrawExportPicture(OutputProject& planner, OutputUi& ui, JunctionPicture& picture);

class PictureExport {
 public:
  // Everything must outlive the export.
  PictureExport(OutputProject& planner, OutputUi& ui, JunctionPicture& picture,
                std::function<ClockTime()> clock = LocalClockTime)
      : planner_(planner), ui_(ui), picture_(picture), clock_(std::move(clock)) {}

  // Writes the picture to target (empty: the temporary directory's name of the time,
  // replacing one written in the same second), opens it through the UI port and
  // returns its path. The picture is encoded in memory and its file replaced only by a
  // complete one. The view shows the whole junction afterwards, also when the export
  // fails.
  std::string Run(const std::string& target = {});

 private:
  OutputProject& planner_;
  OutputUi& ui_;
  JunctionPicture& picture_;
  std::function<ClockTime()> clock_;
};

}  // namespace ravovev

/*
 * Runs the export: Run refreshes a stale junction, builds its DxfDrawing and passes it to
 * WriteDxfFile, naming the file from the clock when no target is given.
 */
#include "outputs/dxf/dxf_export.h"

#include "outputs/dxf/dxf_drawing.h"
#include "outputs/dxf/dxf_writer.h"

namespace ravovev {

std::string DxfExportPath(const std::string& temp_dir, const ClockTime& time) {
  // temp_dir is joined as given, so it needs its trailing separator; 9:05:03 gives
  // "temp9_5_3.dxf".
  return temp_dir + "temp" + std::to_string(time.hour) + "_" + std::to_string(time.minute) + "_" +
         std::to_string(time.second) + ".dxf";
}

std::string DxfExport::Run(const std::string& target) {
  if (junction_.Stale()) junction_.Refresh();
  const DxfDrawing drawing = JunctionDxfDrawing(junction_, number_size_);
  const std::string path = target.empty() ? DxfExportPath(project_.Settings().temp_dir, clock_()) : target;
  WriteDxfFile(drawing, path);
  return path;
}

}  // namespace ravovev

#pragma once
// "Export DXF": the current junction as a DXF drawing in world millimetres (layers and
// entities in dxf_drawing.h), written where the caller says or, without a target, in
// the temporary directory under the name of the time as the picture export names its
// pictures. Neither the project, the junction nor the view changes.
#include <string>

#include "junction/junction_refresh.h"
#include "outputs/output_ports.h"
#include "outputs/picture_export.h"

namespace ravovev {

// temp_dir + "temp<h>_<m>_<s>.dxf", the numbers without leading zeros.
std::string DxfExportPath(const std::string& temp_dir, const ClockTime& time);

class DxfExport {
 public:
  // Everything must outlive the export. number_size: the window's element number size.
  DxfExport(OutputProject& project, JunctionRefresher& junction, int number_size,
            std::function<ClockTime()> clock = LocalClockTime)
      : project_(project), junction_(junction), number_size_(number_size), clock_(std::move(clock)) {}

  // Writes the current junction to target (empty: DxfExportPath of now) and returns
  // the path written. The junction is refreshed first when its table changed. Raises
  // what drawing the junction raises and OutputFileError when the file cannot be
  // written; the target is replaced only by a complete file.
  std::string Run(const std::string& target = {});

 private:
  OutputProject& project_;
  JunctionRefresher& junction_;
  int number_size_;
  std::function<ClockTime()> clock_;
};

}  // namespace ravovev

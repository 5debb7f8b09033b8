#pragma once
// Writes a DXF drawing (DXF R2000, ASCII) through dxflib, as a whole or not at all:
// the library writes the temporary file of an AtomicOutputFile by name, which then
// replaces the target only once the file is complete.
#include <string>

#include "outputs/dxf/dxf_drawing.h"

namespace ravovev {

// Raises OutputFileError ("Cannot create file "<path>". <reason>") when the file cannot
// be written; a file already at path then stays as it was.
void WriteDxfFile(const DxfDrawing& drawing, const std::string& path);

}  // namespace ravovev

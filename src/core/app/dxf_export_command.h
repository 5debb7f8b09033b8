#pragma once
// "Export DXF" in the main window's File menu: asks where to save the DXF drawing of
// the current junction and writes it there (outputs/dxf/dxf_export.h).
#include <optional>
#include <string>

namespace ravovev {

class Application;
class UiPort;

// Asks through the save dialog (filter "*.dxf", proposing "<junction>.dxf" in the
// project's folder) and writes the drawing; returns the path written, nothing when the
// dialog was cancelled. Neither the project nor the view changes. Raises what the
// export raises (a junction that cannot be drawn, a file that cannot be written).
std::optional<std::string> ExportDxfWithDialog(Application& app, UiPort& ui);

// The file name the dialog proposes: the junction's name with the characters a file
// name cannot hold replaced by "_", then ".dxf"; "junction.dxf" for an empty name.
// Code page 1252 in, UTF-8 out (the name of a file on disk).
std::string ProposedDxfName(const std::string& junction_name);

}  // namespace ravovev

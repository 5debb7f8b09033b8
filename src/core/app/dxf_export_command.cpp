/*
 * Builds the file name the save dialog proposes and exports the current junction as DXF to the
 * path the user picks. The dialog opens in the project file's folder when the project has been
 * saved, and a cancelled dialog writes nothing.
 */
#include "app/dxf_export_command.h"

#include <filesystem>

#include "app/application.h"
#include "outputs/dxf/dxf_export.h"
#include "shell/ui_port.h"
#include "util/codepage.h"

namespace ravovev {

std::string ProposedDxfName(const std::string& junction_name) {
  // The name is converted before the scan, so UTF-8 bytes of 0x80 and above pass unchanged; only
  // slashes and control bytes become "_", and "A/B" gives "A_B.dxf".
  std::string name = Cp1252ToUtf8(junction_name);
  for (char& c : name)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) c = '_';
  // "." and ".." would name a directory rather than a file, so they get the same fallback as an
  // empty name.
  if (name.empty() || name == "." || name == "..") name = "junction";
  return name + ".dxf";
}

std::optional<std::string> ExportDxfWithDialog(Application& app, UiPort& ui) {
  Planner& main = app.Main();
  FileDialogRequest request;
  request.default_extension = ".dxf";
  request.filter = "DXF|*.dxf";
  const std::filesystem::path project(main.ProjectFileName());
  // An unsaved project has no file name, and the dialog keeps its own initial folder.
  if (!main.ProjectFileName().empty()) request.initial_folder = project.parent_path().string();
  request.proposed_name = ProposedDxfName(main.CurrentJunctionName());
  const std::optional<std::string> path = ui.ChooseSaveFile(request);
  if (!path) return std::nullopt;
  return DxfExport(main, app.Junction(), main.Display().element_number_size).Run(*path);
}

}  // namespace ravovev

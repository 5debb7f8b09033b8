/*
 * Writes one project output and returns the path written. The kind is checked first, and a project
 * must be open. One picture renderer built on the application's drawing serves the PDF,
 * spreadsheet and picture exports.
 */
#include "outputs.h"

#include "outputs/dxf/dxf_export.h"
#include "outputs/output_path.h"
#include "outputs/pdf_print.h"
#include "outputs/picture_export.h"
#include "outputs/tender_texts.h"
#include "outputs/xlsx_print.h"
#include "qimage_junction_picture.h"
#include "util/text_file.h"

namespace ravovev::cli {

std::string WriteOutput(Session& session, const std::string& kind, const std::string& path,
                        std::optional<int> junction, ExistingWorkbook existing) {
  if (kind != "pdf" && kind != "xlsx" && kind != "tender" && kind != "jpg" && kind != "dxf")
    throw UsageError("unknown output '" + kind + "'");
  Application& app = session.App();
  Planner& main = session.Main();
  if (main.ProjectFileName().empty()) throw UsageError(kind + ": no project is open");
  gui::QImageJunctionPicture picture(app.PictureDrawing());
  if (kind == "pdf") {
    PdfProjectPrint print(main, session.Ui(), picture, app.Bill());
    return print.Run(path);
  }
  if (kind == "jpg" || kind == "dxf") {
    // Only jpg and dxf use -j; without it they use the junction that is already current.
    if (junction) {
      session.CheckJunctionIndex(*junction);
      // A batch run edits nothing, so the junction is only loaded.
      if (*junction != main.CurrentJunction()) main.LoadJunction(*junction);
    }
    if (kind == "dxf") return DxfExport(main, app.Junction(), main.Display().element_number_size).Run(path);
    PictureExport export_picture(main, session.Ui(), picture);
    return export_picture.Run(path);
  }
  if (kind == "xlsx") {
    XlsxProjectPrint print(main, session.Ui(), picture, app.Bill());
    // An explicit path or --force writes at once. Under Refuse, the workbook path beside the
    // project is checked first, so an existing file stops the run with a usage error instead of
    // being overwritten.
    if (!path.empty() || existing == ExistingWorkbook::Replace) return print.Run(path, false);
    if (existing == ExistingWorkbook::Refuse) {
      const std::string beside =
          OutputPathBesideProject(main.ProjectFileName(), ".xlsx", main.Settings().temp_dir);
      if (FileExists(beside))
        throw UsageError("\"" + beside + "\" already exists and may hold changes; --force replaces it.");
      return print.Run({}, false);
    }
    return print.Run();
  }
  // Any kind reaching this point is tender, by the check at the top.
  TenderTextOutput tender(main, session.Ui(), app.Bill(), app.Stores().Elements());
  return tender.Run(path);
}

}  // namespace ravovev::cli

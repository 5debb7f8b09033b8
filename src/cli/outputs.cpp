#include "outputs.h"

#include <cstdio>
#include <filesystem>

#include "outputs/pdf_print.h"
#include "outputs/picture_export.h"
#include "outputs/tender_texts.h"
#include "outputs/xlsx_print.h"
#include "qimage_junction_picture.h"
#include "util/codepage.h"
#include "util/text_file.h"

namespace ravovev::cli {

namespace {

// Moves the written document to the path the user asked for. The target appears whole
// or not at all: a rename where possible, otherwise an atomic copy.
std::string MoveTo(const std::string& written, const std::string& target) {
  if (target.empty() || target == written) return written;
  std::error_code ec;
  std::filesystem::rename(written, target, ec);
  if (!ec) return target;
  std::string bytes;
  if (!ReadFileBytes(written, bytes) || !WriteFileAtomically(target, bytes))
    throw RunError("Cannot write \"" + target + "\"; the output stays at \"" + written + "\".");
  std::filesystem::remove(written, ec);
  return target;
}

}  // namespace

std::string WriteOutput(Session& session, const std::string& kind, const std::string& path,
                        std::optional<int> junction) {
  if (kind != "pdf" && kind != "xlsx" && kind != "tender" && kind != "jpg")
    throw UsageError("unknown output '" + kind + "'");
  Application& app = session.App();
  Planner& main = session.Main();
  if (main.ProjectFileName().empty()) throw UsageError(kind + ": no project is open");
  gui::QImageJunctionPicture picture(app.PictureDrawing());
  if (kind == "pdf") {
    PdfProjectPrint print(main, session.Ui(), picture, app.Bill());
    return MoveTo(print.Run(), path);
  }
  if (kind == "jpg") {
    if (junction) {
      session.CheckJunctionIndex(*junction);
      // A batch run edits nothing, so the junction is only loaded.
      if (*junction != main.CurrentJunction()) main.LoadJunction(*junction);
    }
    PictureExport export_picture(main, session.Ui(), picture);
    return MoveTo(export_picture.Run(), path);
  }
  if (kind == "xlsx") {
    XlsxProjectPrint print(main, session.Ui(), picture, app.Bill());
    return MoveTo(print.Run(), path);
  }
  TenderTextOutput tender(main, session.Ui(), app.Bill(), app.Stores().Elements());
  return MoveTo(tender.Run(), path);
}

}  // namespace ravovev::cli

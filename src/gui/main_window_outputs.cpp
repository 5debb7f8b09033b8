// The main window's three outputs of the current junction that begin with a
// dialog: the printout, saving its picture and its DXF drawing under a chosen
// name. They run as
// the window's other commands do (an error becomes a message captioned
// "RavoVEV", the window is mirrored afterwards), without the busy cursor while
// their dialog is open.
#include "main_window.h"
#include "picture_save_as.h"
#include "qimage_junction_picture.h"
#include "qprinter_output.h"
#include "qt_ui_port.h"
#include "app/application.h"
#include "app/dxf_export_command.h"

namespace ravovev::gui {

void MainWindow::PrintCurrentJunction() {
  Run([this] {
    QPrinterOutput(app_->Main(), *ui_, app_->PictureDrawing(),
                   QPrinterOutput::SystemDialogs(this))
        .Run();
  });
}

void MainWindow::SaveJunctionPicture() {
  Run([this] {
    QImageJunctionPicture picture(app_->PictureDrawing());
    SavePictureAs(app_->Main(), *ui_, picture);
  });
}

void MainWindow::ExportJunctionDxf() {
  Run([this] { ExportDxfWithDialog(*app_, *ui_); });
}

} // namespace ravovev::gui

// The main window's two outputs of the current junction that begin with a
// dialog: the printout and saving its picture under a chosen name. Both run as
// the window's other commands do (an error becomes a message captioned
// "RavoVEV", the window is mirrored afterwards), without the busy cursor while
// their dialog is open.
#include "main_window.h"
#include "picture_save_as.h"
#include "qimage_junction_picture.h"
#include "qprinter_output.h"
#include "qt_ui_port.h"
#include "app/application.h"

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

} // namespace ravovev::gui

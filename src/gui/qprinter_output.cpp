/*
 * Prints the current junction on a QPrinter: either a printer picked in the print dialog, or a PDF
 * file when no printer is installed. QPrinterOutput::Run checks the Dialogs it was given, sets up
 * the QPrinter and hands it to PrintJunction. PrintJunction opens a QPainterCanvas on the printer,
 * fills the title block from the planner's project data, and lets PrinterOutput draw the page
 * while a three-step progress panel is shown. The scope of the canvas decides when the document is
 * finished: its painter ends there, before the screen is repainted.
 */
#include "qprinter_output.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <stdexcept>

#include "outputs/printer_output.h"
#include "qpainter_canvas.h"
#include "qt_text.h"
#include "shell/planner.h"
#include "shell/ui_port.h"
#include "util/codepage.h"
#include "util/directories.h"

namespace ravovev::gui {

// Takes the date in the system locale's short format and converts it from UTF-16 into the code
// page 1252 bytes the title block holds.
std::string ShortDateToday() {
  return FromQString(
      QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

void PrintJunction(QPrinter &printer, Planner &planner, UiPort &ui,
                   JunctionDrawing &drawing,
                   const std::function<std::string()> &today) {
  // Set again after any dialog the caller ran, so the page is landscape whatever was chosen there.
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setFullPage(true); // the page frame runs along the page's edges
  {
    QPainterCanvas page(&printer);
    // A painter that could not begin on the printer stays inactive; this is the only check that
    // the device accepted the document.
    if (!page.Painter().isActive()) {
      // Names the output file when there is one (PDF), otherwise the printer, so the message says
      // where printing failed.
      const QString target = printer.outputFileName().isEmpty()
                                 ? printer.printerName()
                                 : printer.outputFileName();
      // Thrown before the progress panel exists, so no panel is left open, and the Repaint below
      // is skipped.
      throw std::runtime_error("Printer error: cannot print on \"" +
                               FromQString(target) + "\".");
    }
    const ProjectData &data = planner.Data();
    // An empty today function leaves the date field blank; of the project file name only its file
    // part is printed.
    const PrinterTitleBlock block{data.name,
                                  data.designation,
                                  data.date,
                                  data.author,
                                  FileNameOnly(planner.ProjectFileName()),
                                  today ? today() : std::string(),
                                  GetAppVersion()};
    // The waiting panel with its three steps.
    struct Progress {
      UiPort &ui;
      // EndProgress runs in the destructor, so the panel and its wait cursor are removed also when
      // PrinterOutput throws.
      explicit Progress(UiPort &u) : ui(u) { ui.BeginProgress(3); }
      ~Progress() { ui.EndProgress(); }
    } progress(ui);
    // Each step PrinterOutput reports is shown out of 3, e.g. step 2 shows "2 / 3".
    PrinterOutput(planner.Panel(), drawing, [&ui](int step) {
      ui.StepProgress(step, 3);
    }).Run(page, block);
  } // the painter ends: the document is complete and goes to the printer
  ui.Repaint();
}

QPrinterOutput::Dialogs QPrinterOutput::SystemDialogs(QWidget *parent) {
  Dialogs d;
  // Any installed printer counts; the dialog itself starts on the default printer set up in Run.
  d.printers_installed = [] {
    return !QPrinterInfo::availablePrinters().isEmpty();
  };
  d.choose_printer = [parent](QPrinter &printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("dlgPrint");
    // Printing to a file is offered, choosing a page range is not.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
  };
  return d;
}

// With no printers the PDF route replaces the dialog. A cancel in either dialog and a finished
// printer printout both return nothing; only a written PDF file reports its path. Exceptions from
// PrintJunction pass on to the caller.
std::optional<std::string> QPrinterOutput::Run() {
  if (!dialogs_.printers_installed())
    return PrintToPdfFile();
  QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName("RavoVEV");
  if (!dialogs_.choose_printer(printer))
    return std::nullopt;
  PrintJunction(printer, planner_, ui_, drawing_);
  return std::nullopt;
}

std::optional<std::string> QPrinterOutput::PrintToPdfFile() {
  // Anything but Yes ends here without a file.
  if (ui_.Ask(planner_.Translate("@NoPrinter"), AnswerButtons::YesNo) !=
      Answer::Yes)
    return std::nullopt;
  FileDialogRequest request;
  request.default_extension = ".pdf";
  request.filter = "PDF|*.pdf";
  // The save dialog starts in the project file's folder; decodeName and encodeName convert between
  // the local 8-bit file name encoding and QString.
  const QFileInfo project(
      QFile::decodeName(QByteArray::fromStdString(planner_.ProjectFileName())));
  request.initial_folder =
      QFile::encodeName(project.absolutePath()).toStdString();
  // The junction name is code page 1252, so it is turned into UTF-8 for the file name, and each
  // '/' becomes '_', so "A/B" proposes "A_B.pdf" and not a sub-folder.
  std::string name = Cp1252ToUtf8(planner_.CurrentJunctionName());
  for (char &c : name)
    if (c == '/')
      c = '_';
  request.proposed_name =
      (name.empty() ? std::string("RavoVEV") : name) + ".pdf";
  const std::optional<std::string> path = ui_.ChooseSaveFile(request);
  if (!path)
    return std::nullopt;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  // A fixed resolution keeps the title block's pixel font heights at one printed size in every
  // PDF.
  printer.setResolution(kPrinterResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setOutputFileName(
      QFile::decodeName(QByteArray::fromStdString(*path)));
  printer.setDocName("RavoVEV");
  PrintJunction(printer, planner_, ui_, drawing_);
  // Reached only when PrintJunction returned; if it threw, the file is not opened and no path is
  // returned.
  ui_.OpenDocument(*path);
  return path;
}

} // namespace ravovev::gui

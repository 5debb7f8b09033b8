#pragma once
// The printout of the current junction on a QPrinter: the page content is the
// core's (PrinterOutput draws the junction and the title block through a
// QPainterCanvas on the printer); this side chooses the printer. The print
// dialog offers the printers with the default one chosen, landscape, and the
// number of copies. With no printer installed the user is told so and offered
// to print into a PDF file instead.
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QPrinter;
class QWidget;

namespace ravovev {
class JunctionDrawing;
class Planner;
class UiPort;
} // namespace ravovev

namespace ravovev::gui {

// The device resolution of the page (the title block's font heights are pixels
// of it).
inline constexpr int kPrinterResolution = 600;

// Today's date in the system's short date format.
std::string ShortDateToday();

// Prints the page onto printer, which is set up already (printer or PDF file):
// begins the document, draws, ends it. Raises std::runtime_error when the
// printer cannot begin a document; the screen's view is unchanged afterwards
// either way.
void PrintJunction(QPrinter &printer, Planner &planner, UiPort &ui,
                   JunctionDrawing &drawing,
                   const std::function<std::string()> &today = ShortDateToday);

class QPrinterOutput {
public:
  // The dialogs, replaceable in tests.
  struct Dialogs {
    // Are there printers at all?
    std::function<bool()> printers_installed;
    // The print dialog on printer; false when cancelled.
    std::function<bool(QPrinter &)> choose_printer;
  };
  // The real dialogs, owned by parent.
  static Dialogs SystemDialogs(QWidget *parent);

  QPrinterOutput(Planner &planner, UiPort &ui, JunctionDrawing &drawing,
                 Dialogs dialogs)
      : planner_(planner), ui_(ui), drawing_(drawing),
        dialogs_(std::move(dialogs)) {}

  // The command "Drucken": printer dialog and printout, or the PDF file offered
  // when no printer is installed (written, then opened with the desktop's
  // viewer). Returns the PDF file's path when one was written; nothing for a
  // printer or a cancel.
  std::optional<std::string> Run();

private:
  std::optional<std::string> PrintToPdfFile();

  Planner &planner_;
  UiPort &ui_;
  JunctionDrawing &drawing_;
  Dialogs dialogs_;
};

} // namespace ravovev::gui

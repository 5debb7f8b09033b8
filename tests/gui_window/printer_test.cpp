// The printout of the current junction through a QPrinter that writes a PDF
// file, read back with pdftotext: landscape page, the title block with the
// project data and the print date, the screen's view unchanged; and the
// command's way without a printer.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>

#include "qpainter_canvas.h"
#include "picture_save_as.h"
#include "qimage_junction_picture.h"
#include "qprinter_output.h"
#include "app/application.h"
#include "shell/quiet_ui_port.h"
#include "util/codepage.h"

namespace ravovev::gui {
namespace {

// The UI of the no-printer way: answers the question, names the file, records
// the rest.
class PrinterTestUi : public QuietUiPort {
public:
  Answer answer = Answer::Yes;
  std::optional<std::string> save_answer;
  std::vector<std::string> questions;
  std::vector<FileDialogRequest> save_requests;
  int progress_steps = 0;

  Answer Ask(const std::string &question, AnswerButtons) override {
    questions.push_back(question);
    return answer;
  }
  std::optional<std::string>
  ChooseSaveFile(const FileDialogRequest &request) override {
    save_requests.push_back(request);
    return save_answer;
  }
  bool StepProgress(int, int) override {
    ++progress_steps;
    return true;
  }
};

// The application on the demo project with a 947 x 500 drawing panel.
class PrinterTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    project_ = temp_.filePath("demo_de.nuro").toStdString();
    std::filesystem::copy_file(
        std::string(RAVOVEV_SOURCE_DIR) + "examples/demo_de.nuro", project_);
    surface_.fill(Qt::white);
    canvas_ = std::make_unique<QPainterCanvas>(&surface_);
    app_ = std::make_unique<Application>(ui_, RAVOVEV_PROGRAM_DIR,
                                         temp_.path().toStdString() + "/");
    app_->SetSurface(canvas_.get());
    app_->Start();
    ui_.open_answer = project_;
    app_->Main().Open();
    ASSERT_EQ(app_->Main().ProjectFileName(), project_);
  }
  void TearDown() override {
    app_.reset();
    canvas_.reset();
  }

  // The text of a PDF file (UTF-8), page layout kept.
  static QString PdfText(const QString &path) {
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  static QString PdfInfo(const QString &path) {
    QProcess p;
    p.start("pdfinfo", {path});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
  }

  QTemporaryDir temp_;
  std::string project_;
  PrinterTestUi ui_;
  QImage surface_{947, 500, QImage::Format_RGB32};
  std::unique_ptr<QPainterCanvas> canvas_;
  std::unique_ptr<Application> app_;
};

TEST_F(PrinterTest, PrintsTheJunctionWithItsTitleBlockOnALandscapePage) {
  Planner &main = app_->Main();
  const ViewRecord before = main.Panel().CurrentView();
  const QString pdf = temp_.filePath("print.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setResolution(kPrinterResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setOutputFileName(pdf);

  PrintJunction(printer, main, ui_, app_->PictureDrawing(),
                [] { return std::string("05.01.2027"); });

  EXPECT_EQ(main.Panel().CurrentView(), before) << "the screen keeps its view";
  EXPECT_EQ(ui_.progress_steps, 3);
  const QString info = PdfInfo(pdf);
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n")))
      << info.toStdString();
  const QRegularExpression size("Page size:\\s+([0-9.]+) x ([0-9.]+)");
  const auto m = size.match(info);
  ASSERT_TRUE(m.hasMatch()) << info.toStdString();
  EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble()) << "landscape";

  const QString text = PdfText(pdf);
  // Label and value of each project line, German in both languages; the date
  // typed into the project and the date of printing are different lines.
  const char *expected[] = {"Projektname:",     "Wasserversorgung Musterstadt",
                            "Benennung:",       "Ortsnetz Nord",
                            "Datum:",           "12.03.2024",
                            "Ersteller:",       "Beispiel",
                            "Datei:",           "demo_de.nuro",
                            "Druckdatum:",      "05.01.2027",
                            "cken aus RavoVEV", "ver.:"};
  for (const char *e : expected)
    EXPECT_TRUE(text.contains(QString::fromUtf8(e))) << e << "\n"
                                                     << text.toStdString();
  EXPECT_FALSE(text.contains(temp_.path())) << "the file line shows no folder";
}

TEST_F(PrinterTest, APrinterThatCannotBeginLeavesTheViewAndReportsIt) {
  Planner &main = app_->Main();
  const ViewRecord before = main.Panel().CurrentView();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(temp_.filePath("no_such_folder/print.pdf"));
  EXPECT_THROW(PrintJunction(printer, main, ui_, app_->PictureDrawing()),
               std::runtime_error);
  EXPECT_EQ(main.Panel().CurrentView(), before);
}

// Without a printer the command asks, and on "Yes" prints into the chosen PDF
// file and opens it; "No" and a cancelled file dialog print nothing.
TEST_F(PrinterTest, WithoutAPrinterThePdfFileIsOffered) {
  const std::string pdf = temp_.filePath("junction.pdf").toStdString();
  struct Case {
    Answer answer;
    std::optional<std::string> file;
    bool written;
  };
  const Case cases[] = {{Answer::No, pdf, false},
                        {Answer::Yes, std::nullopt, false},
                        {Answer::Yes, pdf, true}};
  for (const Case &c : cases) {
    std::filesystem::remove(pdf);
    ui_.questions.clear();
    ui_.opened.clear();
    ui_.answer = c.answer;
    ui_.save_answer = c.file;
    int dialogs_shown = 0;
    QPrinterOutput::Dialogs dialogs{
        [] { return false; },
        [&](QPrinter &) { return ++dialogs_shown, true; }};
    const auto written =
        QPrinterOutput(app_->Main(), ui_, app_->PictureDrawing(), dialogs)
            .Run();
    ASSERT_EQ(ui_.questions.size(), 1u);
    EXPECT_EQ(ui_.questions[0], app_->Main().Translate("@NoPrinter"));
    EXPECT_EQ(dialogs_shown, 0) << "no print dialog without printers";
    EXPECT_EQ(std::filesystem::exists(pdf), c.written);
    EXPECT_EQ(written.has_value(), c.written);
    EXPECT_EQ(ui_.opened, c.written ? std::vector<std::string>{pdf}
                                    : std::vector<std::string>{});
  }
  ASSERT_FALSE(ui_.save_requests.empty());
  EXPECT_EQ(ui_.save_requests.back().proposed_name,
            Cp1252ToUtf8(app_->Main().CurrentJunctionName()) + ".pdf");
  EXPECT_TRUE(PdfText(QString::fromStdString(pdf)).contains("Projektname:"));
}

// With printers the print dialog decides: cancelled, nothing is printed.
TEST_F(PrinterTest, ACancelledPrintDialogPrintsNothing) {
  int dialogs_shown = 0;
  QPrinterOutput::Dialogs dialogs{
      [] { return true; }, [&](QPrinter &) { return ++dialogs_shown, false; }};
  EXPECT_FALSE(
      QPrinterOutput(app_->Main(), ui_, app_->PictureDrawing(), dialogs)
          .Run()
          .has_value());
  EXPECT_EQ(dialogs_shown, 1);
  EXPECT_TRUE(ui_.questions.empty());
  EXPECT_EQ(ui_.progress_steps, 0);
}

// "Save picture as": the format follows the name's ending, the picture has the drawing
// panel's size, a failed write leaves no file; the view shows the whole junction after.
TEST_F(PrinterTest, SavePictureAsWritesPngOrJpegAtThePanelSize) {
  Planner &main = app_->Main();
  main.View().ZoomAll();
  const ViewRecord whole = main.Panel().CurrentView();
  struct Case {
    const char *name;
    const char *format;  // what the written bytes are
    bool written;
  } cases[] = {{"picture.png", "png", true},
               {"picture.JPG", "jpg", true},
               {"picture.jpeg", "jpg", true},
               {"no_such_folder/picture.png", "", false}};
  for (const Case &c : cases) {
    const std::string path = temp_.filePath(c.name).toStdString();
    ui_.save_answer = path;
    main.View().ZoomIn();
    QImageJunctionPicture picture(app_->PictureDrawing());
    if (c.written) {
      EXPECT_EQ(SavePictureAs(main, ui_, picture), path) << c.name;
      const QImage image(QString::fromStdString(path), c.format);
      EXPECT_EQ(image.size(), QSize(947, 500)) << c.name;
    } else {
      EXPECT_THROW(SavePictureAs(main, ui_, picture), std::runtime_error) << c.name;
      EXPECT_FALSE(std::filesystem::exists(path)) << c.name;
    }
    EXPECT_EQ(main.Panel().CurrentView(), whole) << c.name << ": the whole junction again";
  }
  EXPECT_EQ(ui_.save_requests.back().proposed_name, Cp1252ToUtf8(main.CurrentJunctionName()) + ".png");
}

} // namespace
} // namespace ravovev::gui

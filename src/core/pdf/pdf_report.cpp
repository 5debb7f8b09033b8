/*
 * Prints report items through PdfDocument. BeginDoc sets the document options and an optional
 * sink, and NewPage starts pages. The item methods turn top-left boxes into PDF coordinates with
 * PdfY, using the height of the page most recently started. EndDoc or Finish ends the document.
 * begun_ enforces the call order: pages need a begun document, items also need a current page, and
 * ending clears the flag. Images are registered once per name and then drawn by that name.
 */
#include "pdf/pdf_report.h"

#include "pdf/pdf_error.h"

namespace ravovev {
namespace {

bool IsBlankOrBreak(char c) { return c == ' ' || c == '\r' || c == '\n'; }

// Only space, CR and LF count, so tabs survive. For example, " \r\nA\r\nB\r\n" becomes "A\r\nB";
// with keep_start it becomes " \r\nA\r\nB".
std::string TrimBlanksAndBreaks(std::string text, bool keep_start = false) {
  std::size_t start = 0;
  while (!keep_start && start < text.size() && IsBlankOrBreak(text[start])) ++start;
  std::size_t end = text.size();
  while (end > start && IsBlankOrBreak(text[end - 1])) --end;
  return text.substr(start, end - start);
}

}  // namespace

PdfReport::PdfReport(std::function<PdfDateTime()> clock, std::function<int()> random)
    : document_(std::move(clock)), random_(std::move(random)) {}

void PdfReport::BeginDoc(const PdfReportInfo& info, PdfSink* sink) {
  PdfDocumentOptions options;
  options.outlines = true;
  options.page_mode = PdfPageMode::UseNone;
  options.page_layout = PdfPageLayout::SinglePage;
  options.viewer_preferences.fit_window = true;
  options.viewer_preferences.center_window = true;
  options.info = {{"Author", info.author},
                  {"Creator", info.creator},
                  {"Keywords", info.keywords},
                  {"Subject", info.subject},
                  {"Title", info.title}};
  // begun_ is set only after Begin returns, so a Begin that throws leaves the report unbegun.
  document_.Begin(options);
  if (sink) document_.StreamTo(*sink);
  begun_ = true;
}

void PdfReport::NewPage(int width, int height) {
  if (!begun_) throw PdfError("no report document was begun");
  document_.AddPage();
  // A4 is the default page size, so it is set only for other sizes; page_height_ still records the
  // height for PdfY. On a page 600 high, a box top of 100 gives a PDF y of 500.
  if (width != kA4Width || height != kA4Height) document_.SetPageSize(width, height);
  page_height_ = height;
}

void PdfReport::RequirePage() {
  if (!begun_ || !document_.CurrentPage()) throw PdfError("no document is open: no canvas");
}

void PdfReport::Label(const PdfItemBox& box, std::string_view text, std::string_view font_name, double size,
                      PdfAlignment alignment) {
  RequirePage();
  // The page check comes first, so even empty text without a page raises the error.
  if (text.empty()) return;
  auto& canvas = document_.Canvas();
  canvas.SetFont(font_name, size);
  canvas.TextInBox(box.left, PdfY(box.top), box.left + box.width, PdfY(box.top + box.height), text, alignment);
}

void PdfReport::TextBox(const PdfItemBox& box, const std::vector<std::string>& lines, std::string_view font_name,
                        double size, double leading, bool keep_leading_lines) {
  RequirePage();
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  // Blank lines at the start and end disappear, so lines that are all blank give empty text and
  // nothing is printed.
  text = TrimBlanksAndBreaks(std::move(text), keep_leading_lines);
  if (text.empty()) return;
  auto& canvas = document_.Canvas();
  canvas.SetFont(font_name, size);
  canvas.SetLeading(leading);
  canvas.MultiLineTextBox(box.left, PdfY(box.top), box.left + box.width, PdfY(box.top + box.height), text, false);
}

std::string PdfReport::ImageName(std::string_view item_name, bool shared, ImageNameSearch search) {
  // A shared item keeps its own name, so later calls with the same name find the image already
  // registered.
  if (shared) return std::string(item_name);
  return FreeImageName(document_, item_name, search, random_);
}

std::string PdfReport::Picture(const PdfItemBox& box, std::string_view item_name, std::string jpeg_bytes,
                               bool shared) {
  RequirePage();
  const std::string name = ImageName(item_name, shared, ImageNameSearch::Random);
  // When the name is already taken (a shared picture), the bytes are neither checked nor used. If
  // MakeJpegImage raises, nothing is registered and nothing is drawn.
  if (!document_.HasImage(name)) document_.RegisterImage(name, MakeJpegImage(std::move(jpeg_bytes)));
  document_.Canvas().DrawImageStretched(name, box.left, PdfY(box.top), box.left + box.width,
                                        PdfY(box.top + box.height));
  return name;
}

std::string PdfReport::Logo(const PdfItemBox& box, std::string_view item_name, const PalettePicture& picture,
                            bool shared) {
  RequirePage();
  // Successive search gives the first free number, so unshared logos get item_name0, item_name1, …
  // in order.
  const std::string name = ImageName(item_name, shared, ImageNameSearch::Successive);
  if (!document_.HasImage(name)) document_.RegisterImage(name, MakeBitmapImage(picture));
  document_.Canvas().DrawImageNaturalSize(name, box.left, PdfY(box.top), box.left + box.width,
                                          PdfY(box.top + box.height));
  return name;
}

void PdfReport::Finish() {
  if (!begun_) throw PdfError("no report document was begun");
  document_.Finish();
  begun_ = false;
}

void PdfReport::EndDoc(const std::string& path) {
  if (!begun_) throw PdfError("no report document was begun");
  // If Save raises, Close is not reached and the report stays begun.
  document_.Save(path);
  document_.Close();
  begun_ = false;
}

}  // namespace ravovev

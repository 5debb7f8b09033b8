#pragma once
// Prints laid-out pages through the PDF writer: items placed in points from the page's
// top-left corner (y growing downwards), as page definitions describe them. Labels,
// multi-line text boxes, JPEG pictures scaled into their box and bitmaps at natural
// size.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/pdf_canvas.h"
#include "pdf/pdf_document.h"
#include "pdf/pdf_images.h"

namespace ravovev {

// An item's box in points from the top-left corner of the page.
struct PdfItemBox {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// The document information a report carries besides the producer and its dates.
struct PdfReportInfo {
  std::string title;
  std::string author;
  std::string subject;
  std::string creator;
  std::string keywords;
};

class PdfReport {
 public:
  // random draws the numbers of unshared picture names (0..65534).
  explicit PdfReport(std::function<PdfDateTime()> clock = CurrentPdfDateTime,
                     std::function<int()> random = SystemImageNameRandom());

  // Begins the document with the print's properties: outline root without entries,
  // single-page layout, no page mode panel, window fitted and centred, and the
  // information texts author, creator, keywords, subject and title (empty by default).
  // With a sink the document is written into it page by page (PdfDocument::StreamTo)
  // and ended with Finish instead of EndDoc.
  void BeginDoc(const PdfReportInfo& info = {}, PdfSink* sink = nullptr);
  bool Begun() const { return begun_; }
  // Starts a page of the given size in points.
  void NewPage(int width = kA4Width, int height = kA4Height);

  // One line of text; the baseline lies 0.85 x size below the box top. Empty text
  // prints nothing.
  void Label(const PdfItemBox& box, std::string_view text, std::string_view font_name, double size,
             PdfAlignment alignment = PdfAlignment::Left);
  // Lines of text, one per entry, with the given leading. Blanks and line breaks at the
  // start and end of the whole text are removed first; lines are cut to the box width,
  // never wrapped, and only lines whose top stays within the box are printed. With
  // keep_leading_lines only the end is trimmed, so that every line stays where it is
  // (columns of one table printed line by line side by side).
  void TextBox(const PdfItemBox& box, const std::vector<std::string>& lines, std::string_view font_name,
               double size, double leading, bool keep_leading_lines = false);
  // A JPEG picture scaled to fill the box. A shared picture is registered once under
  // item_name and reused; otherwise it gets a fresh name item_name + random number.
  // Returns the image name used.
  std::string Picture(const PdfItemBox& box, std::string_view item_name, std::string jpeg_bytes, bool shared = false);
  // A bitmap at natural size (one pixel per point) from the box's top-left corner,
  // clipped to the box. Unshared bitmaps take item_name + the next free number.
  std::string Logo(const PdfItemBox& box, std::string_view item_name, const PalettePicture& picture, bool shared = true);

  // Writes the file and ends the document. Raises "no report document was begun".
  void EndDoc(const std::string& path);
  // Ends a document begun with a sink: the rest of it goes into the sink.
  void Finish();

  PdfDocument& Document() { return document_; }

 private:
  std::string ImageName(std::string_view item_name, bool shared, ImageNameSearch search);
  void RequirePage();
  double PdfY(double y) const { return page_height_ - y; }

  PdfDocument document_;
  std::function<int()> random_;
  bool begun_ = false;
  int page_height_ = kA4Height;
};

}  // namespace ravovev

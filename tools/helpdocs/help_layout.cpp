/*
 * Turns a parsed help text into pages of positioned text and picture boxes, then writes those
 * boxes to a PDF. LayOut runs a Layouter that walks the blocks in order and keeps a vertical
 * cursor y_ on the last page. Each block either wraps its runs into lines with Wrap and places one
 * item per piece, or places a scaled picture. Headings are recorded with their page during the
 * walk, so the contents page is filled only after all blocks are placed. The running header and
 * page numbers come last, once the page count is known; WritePdf then replays each page's items in
 * order.
 */
#include "help_layout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

#include "pdf/pdf_font.h"
#include "pdf/pdf_report.h"
#include "util/standard_fonts.h"

namespace helpdocs {

namespace {

// Usable width between the margins is 596 - 62 - 62 = 472 points, and kBottom, 842 - 72 = 770, is
// the lowest y a line may reach.
constexpr double kTextWidth = kPageWidth - kMarginLeft - kMarginRight;
constexpr double kBottom = kPageHeight - kMarginBottom;
constexpr unsigned kBlue = 0x1F3A68;
constexpr unsigned kGrey = 0x555555;
constexpr unsigned kBlack = 0x000000;
constexpr char kBullet = '\x95'; // code page 1252 bullet

// A font for plain runs and one for bold runs, the font size, the advance from one line to the
// next, and a 0xRRGGBB colour that WritePdf splits into bytes.
struct TextStyle {
  const char *regular;
  const char *bold;
  double size;
  double leading;
  unsigned colour;
};

constexpr TextStyle kBody{"Arial", "Arial-Bold", 10.5, 14.5, kBlack};
constexpr TextStyle kNote{"Arial-Italic", "Arial-BoldItalic", 10.5, 14.5,
                          0x6B4E00};
constexpr TextStyle kCaption{"Arial-Italic", "Arial-BoldItalic", 9, 12, kGrey};
constexpr TextStyle kHeading1{"Arial-Bold", "Arial-Bold", 17, 21, kBlue};
constexpr TextStyle kHeading2{"Arial-Bold", "Arial-Bold", 12.5, 16, kBlue};
constexpr TextStyle kTitle{"Arial-Bold", "Arial-Bold", 28, 34, kBlue};
constexpr TextStyle kSubtitle{"Arial", "Arial-Bold", 14, 19, kGrey};

// Looks up the standard font's metrics by name and measures the text at the given size; wrapping,
// centring, right alignment and every item box rely on it.
double Width(const char *font, double size, std::string_view text) {
  ravovev::PdfTextStyle style;
  style.metrics = ravovev::FindStandardFont(ravovev::StandardBaseFont(font));
  style.size = size;
  return ravovev::PdfTextWidth(style, text);
}

// A piece of one line: text in one font at an offset from the line's start.
struct Piece {
  double x = 0;
  std::string text;
  bool bold = false;
};
using Line = std::vector<Piece>;

// Breaks the runs into lines no wider than width; words are never split.
std::vector<Line> Wrap(const std::vector<Run> &runs, const TextStyle &style,
                       double width) {
  struct Word {
    std::string text;
    bool bold;
    bool glued; // follows the word before without a blank ("*.nuro*." ->
                // ".nuro" ".")
  };
  std::vector<Word> words;
  // Whether the last character seen, across run boundaries, was a space; a word that starts a run
  // right after a non-space is glued to the word before.
  bool blank_before = true;
  for (const Run &run : runs) {
    std::size_t start = 0;
    // The <= lets the loop reach the text end, where find's npos is clamped to the size. An empty
    // run or repeated spaces push no word and leave blank_before unchanged. For "a b", "a" is
    // pushed, then "b" with glued false, and blank_before ends false.
    while (start <= run.text.size()) {
      const std::size_t end =
          std::min(run.text.find(' ', start), run.text.size());
      if (end > start)
        words.push_back({run.text.substr(start, end - start), run.bold,
                         !blank_before && start == 0});
      if (end < run.text.size())
        blank_before = true;
      else if (end > start)
        blank_before = false;
      start = end + 1;
    }
  }
  // Starts with one empty line so lines.back() is always valid; with no words the result is one
  // empty line, which Paragraph still advances by a leading.
  std::vector<Line> lines(1);
  double x = 0;
  for (const Word &w : words) {
    const char *font = w.bold ? style.bold : style.regular;
    const double word_width = Width(font, style.size, w.text);
    double blank =
        lines.back().empty() || w.glued ? 0 : Width(font, style.size, " ");
    // A break happens only on a line that already has content and only before a non-glued word, so
    // the first word of a line and glued words stay even when they overflow.
    if (!lines.back().empty() && !w.glued && x + blank + word_width > width) {
      lines.emplace_back();
      x = 0;
      blank = 0;
    }
    Line &line = lines.back();
    const double at = x + blank;
    // Consecutive words of the same weight join into one piece that keeps the x of its first word,
    // so a line has one piece per change of weight.
    if (!line.empty() && line.back().bold == w.bold) {
      line.back().text += (w.glued ? "" : " ") + w.text;
    } else {
      line.push_back({at, w.text, w.bold});
    }
    x = at + word_width;
  }
  return lines;
}

class Layouter {
public:
  Layouter(const HelpText &text, const ImageLoader &load)
      : text_(text), load_(load) {}

  // NewPage runs first so doc_.pages.back() exists for every later step.
  LaidOutDocument Build() {
    NewPage();
    y_ = 250; // the title page starts lower
    for (std::size_t i = 0; i < text_.blocks.size(); ++i) {
      // A heading stays with the picture that follows it.
      next_image_height_ = 0;
      // Set before every block but read only by headings, so a heading followed by a picture asks
      // for the picture's height plus 40 and moves to a new page together with it.
      if (i + 1 < text_.blocks.size() &&
          text_.blocks[i + 1].kind == BlockKind::Image)
        next_image_height_ = ImageSize(text_.blocks[i + 1]).second + 40;
      Place(text_.blocks[i]);
    }
    FillContents();
    AddPageFurniture();
    return std::move(doc_);
  }

private:
  struct ContentsEntry {
    std::string text;
    int level;
    std::size_t page;
  };

  void NewPage() {
    doc_.pages.emplace_back();
    y_ = kMarginTop;
  }
  bool PageEmpty() const { return doc_.pages.back().empty(); }
  // A new page is started only when the page already holds something, so an item taller than a
  // page is placed anyway instead of producing blank pages; Space likewise adds no gap at the top
  // of an empty page.
  void Ensure(double height) {
    if (y_ + height > kBottom && !PageEmpty())
      NewPage();
  }
  void Space(double points) {
    if (!PageEmpty())
      y_ += points;
  }

  void Text(double left, double top, const std::string &text, const char *font,
            double size, unsigned colour) {
    TextOn(doc_.pages.back(), left, top, text, font, size, colour);
  }
  // Static and taking a page, so FillContents can write onto the reserved contents page rather
  // than the last one; the +2 width and 1.3 height give the text box slack.
  static void TextOn(std::vector<PlacedItem> &page, double left, double top,
                     const std::string &text, const char *font, double size,
                     unsigned colour) {
    PlacedItem item;
    item.left = left;
    item.top = top;
    item.width = Width(font, size, text) + 2;
    item.height = size * 1.3;
    item.text = text;
    item.font = font;
    item.size = size;
    item.colour = colour;
    page.push_back(std::move(item));
  }

  // Lines of wrapped text from left; a marker (bullet, number) sits before the
  // first line.
  void Paragraph(const std::vector<Run> &runs, const TextStyle &style,
                 double indent, const std::string &marker = "",
                 double marker_indent = 0, bool centred = false) {
    const double left = kMarginLeft + indent;
    const std::vector<Line> lines = Wrap(runs, style, kTextWidth - indent);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // Keep at least two lines of a paragraph together at a page end.
      Ensure(style.leading * (i == 0 && lines.size() > 1 ? 2 : 1));
      double offset = 0;
      if (centred && !lines[i].empty()) {
        const Piece &last = lines[i].back();
        // The line's width is the last piece's x plus its measured width. With indent 0, a
        // 200-point line gets offset (472 - 200) / 2 = 136; the offset is never negative.
        const double width =
            last.x + Width(last.bold ? style.bold : style.regular, style.size,
                           last.text);
        offset = std::max(0.0, (kTextWidth - indent - width) / 2);
      }
      if (i == 0 && !marker.empty())
        Text(kMarginLeft + marker_indent, y_, marker, style.bold, style.size,
             style.colour);
      for (const Piece &p : lines[i])
        Text(left + offset + p.x, y_, p.text,
             p.bold ? style.bold : style.regular, style.size, style.colour);
      y_ += style.leading;
    }
  }

  // Heading1 asks for its leading plus the larger of four body lines and the following picture,
  // e.g. 21 + max(58, 0) = 79 points. The contents entry is taken after Ensure, so it records the
  // page the heading moves to. A contents block closes the current page unless empty, reserves the
  // next page for FillContents and opens another page for what follows.
  void Place(const Block &b) {
    switch (b.kind) {
    case BlockKind::Title:
      Paragraph(b.runs, kTitle, 0);
      y_ += 10;
      break;
    case BlockKind::Subtitle:
      Paragraph(b.runs, kSubtitle, 0);
      y_ += 6;
      break;
    case BlockKind::Heading1:
      Space(14);
      Ensure(kHeading1.leading +
             std::max(4 * kBody.leading, next_image_height_));
      contents_.push_back({PlainText(b.runs), 1, doc_.pages.size() - 1});
      Paragraph(b.runs, kHeading1, 0);
      y_ += 6;
      break;
    case BlockKind::Heading2:
      Space(8);
      Ensure(kHeading2.leading +
             std::max(3 * kBody.leading, next_image_height_));
      contents_.push_back({PlainText(b.runs), 2, doc_.pages.size() - 1});
      Paragraph(b.runs, kHeading2, 0);
      y_ += 3;
      break;
    case BlockKind::Paragraph:
      Paragraph(b.runs, kBody, 0);
      y_ += 6;
      break;
    case BlockKind::Bullet:
      Paragraph(b.runs, kBody, 18, std::string(1, kBullet), 6);
      y_ += 3;
      break;
    case BlockKind::Numbered:
      Paragraph(b.runs, kBody, 22, b.marker, 4);
      y_ += 3;
      break;
    case BlockKind::Note:
      Paragraph(b.runs, kNote, 14);
      y_ += 6;
      break;
    case BlockKind::Image:
      PlaceImage(b);
      break;
    case BlockKind::Contents:
      if (!PageEmpty())
        NewPage();
      contents_page_ = doc_.pages.size() - 1;
      NewPage();
      break;
    case BlockKind::PageBreak:
      if (!PageEmpty())
        NewPage();
      break;
    }
  }

  // The picture, loaded once and kept for placing.
  const LoadedImage &Picture(const Block &b) {
    // Caches by file name, so ImageSize and PlaceImage share one load; a picture with a zero or
    // negative size throws with its file name.
    auto it = loaded_.find(b.image);
    if (it == loaded_.end()) {
      LoadedImage image = load_(b.image);
      if (image.width <= 0 || image.height <= 0)
        throw std::runtime_error(b.image + ": empty picture");
      it = loaded_.emplace(b.image, std::move(image)).first;
    }
    return it->second;
  }

  // Width and height of a picture on the page: its share of the text width,
  // made smaller when it would not fit one page.
  std::pair<double, double> ImageSize(const Block &b) {
    const LoadedImage &image = Picture(b);
    // The share is clamped to 10..100 percent and the height keeps the aspect ratio. Without a
    // caption room is 770 - 70 - 8 = 692; a full-width 1000 x 2000 pixel picture would be 944
    // high, so width becomes 472 * 692 / 944 = 346.
    double width = kTextWidth * std::clamp(b.width_percent, 10.0, 100.0) / 100;
    double height = width * image.height / image.width;
    const double caption_height = b.runs.empty() ? 0 : 2 * kCaption.leading;
    const double room = kBottom - kMarginTop - caption_height - 8;
    if (height > room) {
      width *= room / height;
      height = room;
    }
    return {width, height};
  }

  void PlaceImage(const Block &b) {
    const auto [width, height] = ImageSize(b);
    // Copied from the cache because doc_.images takes ownership; a file placed twice is appended
    // twice, and item.image is the index of this copy.
    LoadedImage image = Picture(b);
    const double caption_height = b.runs.empty() ? 0 : 2 * kCaption.leading;
    Space(4);
    Ensure(height + caption_height + 8);
    PlacedItem item;
    item.left = kMarginLeft + (kTextWidth - width) / 2;
    item.top = y_;
    item.width = width;
    item.height = height;
    item.image = static_cast<int>(doc_.images.size());
    doc_.images.push_back(std::move(image));
    doc_.pages.back().push_back(std::move(item));
    y_ += height + 5;
    if (!b.runs.empty())
      Paragraph(b.runs, kCaption, 0, "", 0, true);
    y_ += 8;
  }

  static std::string PlainText(const std::vector<Run> &runs) {
    std::string s;
    for (const Run &r : runs)
      s += r.text;
    return s;
  }

  // Any language other than "en", including none, gets the German texts.
  bool German() const { return text_.language != "en"; }

  void FillContents() {
    // Without a contents block the index keeps its -1 marker and nothing is filled. Page numbers
    // shown are 1-based page indexes, counting the title page; entries that do not fit the one
    // page are dropped.
    if (contents_page_ == static_cast<std::size_t>(-1))
      return;
    auto &page = doc_.pages[contents_page_];
    double y = kMarginTop;
    const std::string heading = German() ? "Inhalt" : "Contents";
    TextOn(page, kMarginLeft, y, heading, kHeading1.bold, kHeading1.size,
           kHeading1.colour);
    y += kHeading1.leading + 10;
    for (const ContentsEntry &e : contents_) {
      if (y + kBody.leading > kBottom)
        break; // the contents keep to one page
      const double indent = e.level == 1 ? 0 : 16;
      const char *font = e.level == 1 ? kBody.bold : kBody.regular;
      if (e.level == 1)
        y += 4;
      const std::string number = std::to_string(e.page + 1);
      const double number_width = Width(font, kBody.size, number);
      const double text_width = Width(font, kBody.size, e.text);
      TextOn(page, kMarginLeft + indent, y, e.text, font, kBody.size, kBlack);
      // Dot leaders between the heading and its page number.
      const double dot = Width("Arial", kBody.size, " .");
      const double from = kMarginLeft + indent + text_width + 6;
      const double to = kPageWidth - kMarginRight - number_width - 6;
      const int dots = static_cast<int>((to - from) / dot);
      if (dots > 0) {
        std::string leaders;
        for (int i = 0; i < dots; ++i)
          leaders += " .";
        TextOn(page, to - dots * dot, y, leaders, "Arial", kBody.size, kGrey);
      }
      TextOn(page, kPageWidth - kMarginRight - number_width, y, number, font,
             kBody.size, kBlack);
      y += kBody.leading + 1;
    }
  }

  // Skips page 0, the title page. The header text and the right-aligned "Page n of m" go to the
  // front of each page's items, so they are drawn before the content.
  void AddPageFurniture() {
    const std::size_t count = doc_.pages.size();
    for (std::size_t i = 1; i < count; ++i) {
      auto &page = doc_.pages[i];
      std::vector<PlacedItem> furniture;
      auto add = [&](double left, double top, const std::string &text,
                     double size) {
        PlacedItem item;
        item.left = left;
        item.top = top;
        item.width = Width("Arial", size, text) + 2;
        item.height = size * 1.3;
        item.text = text;
        item.font = "Arial";
        item.size = size;
        item.colour = kGrey;
        furniture.push_back(std::move(item));
      };
      add(kMarginLeft, 36, text_.title, 8.5);
      const std::string number =
          (German() ? "Seite " : "Page ") + std::to_string(i + 1) +
          (German() ? " von " : " of ") + std::to_string(count);
      add(kPageWidth - kMarginRight - Width("Arial", 8.5, number),
          kPageHeight - 44, number, 8.5);
      page.insert(page.begin(), furniture.begin(), furniture.end());
    }
  }

  const HelpText &text_;
  const ImageLoader &load_;
  LaidOutDocument doc_;
  double y_ = kMarginTop;
  std::vector<ContentsEntry> contents_;
  std::size_t contents_page_ = static_cast<std::size_t>(-1);
  std::map<std::string, LoadedImage> loaded_;
  double next_image_height_ = 0;
};

} // namespace

// The loader is called at most once for each distinct picture file.
LaidOutDocument LayOut(const HelpText &text, const ImageLoader &load_image) {
  return Layouter(text, load_image).Build();
}

void WritePdf(const HelpText &text, const LaidOutDocument &laid_out,
              const std::string &path) {
  // Fixed dates and picture names: regenerating an unchanged text gives the
  // same bytes.
  int next_name = 0;
  // The second callback names pictures 0, 1, 2 and so on, in placing order.
  ravovev::PdfReport report(
      [] { return ravovev::PdfDateTime{2026, 12, 1, 12, 0, 0}; },
      [&next_name] { return next_name++; });
  ravovev::PdfReportInfo info;
  info.title = text.title;
  info.author = "RavoVEV";
  info.creator = "RavoVEV helpdocs";
  report.BeginDoc(info);
  for (const auto &page : laid_out.pages) {
    report.NewPage();
    auto &canvas = report.Document().Canvas();
    for (const PlacedItem &item : page) {
      const ravovev::PdfItemBox box{item.left, item.top, item.width,
                                    item.height};
      if (item.image >= 0) {
        report.Picture(
            box, "Picture",
            laid_out.images.at(static_cast<std::size_t>(item.image)).jpeg);
        continue;
      }
      // Splits 0xRRGGBB by shifts and byte truncation: 0x1F3A68 gives 0x1F, 0x3A, 0x68; pictures
      // skip this and get no colour.
      canvas.SetFillColour(static_cast<std::uint8_t>(item.colour >> 16),
                           static_cast<std::uint8_t>(item.colour >> 8),
                           static_cast<std::uint8_t>(item.colour));
      report.Label(box, item.text, item.font, item.size);
    }
  }
  report.EndDoc(path);
}

} // namespace helpdocs

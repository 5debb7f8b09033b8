/*
 * Builds the three page layouts of the PDF print as lists of positioned items and draws them. The
 * factories give labels a fixed 17-point height and a 12-point font, and give text boxes a
 * 10-point font. AddHeader supplies the header each page shares, with a per-page suffix on every
 * item name. PdfPrintLayout acts as a translatable window: when the language is set, the
 * translation walk asks FindComponent for each name, and one reused LabelComponent writes the
 * caption into the matching label's text. PrintLayoutPage then turns each item into the report
 * call of its kind.
 */
#include "outputs/pdf_print_layout.h"

#include <stdexcept>

#include "util/separated_text.h"

namespace ravovev {
namespace {

constexpr const char* kRegular = "Arial";
constexpr const char* kBold = "Arial-Bold";

LayoutItem Label(std::string name, double left, double top, double width, bool bold, std::string text = {}) {
  LayoutItem item;
  item.name = std::move(name);
  item.kind = LayoutItemKind::Label;
  item.box = {left, top, width, 17};
  item.font_size = 12;
  item.bold = bold;
  item.text = std::move(text);
  return item;
}

LayoutItem Box(std::string name, double left, double top, double width, double height) {
  LayoutItem item;
  item.name = std::move(name);
  item.kind = LayoutItemKind::TextBox;
  item.box = {left, top, width, height};
  item.font_size = 10;
  return item;
}

LayoutItem Picture(std::string name, PdfItemBox box, LayoutItemKind kind) {
  LayoutItem item;
  item.name = std::move(name);
  item.kind = kind;
  item.box = box;
  return item;
}

// The header every page shares: titles, logo, the four project labels and their values.
// top is the top of the product line title; the project block starts 48 points lower.
void AddHeader(PageLayout& page, const std::string& n, double top, double logo_width, const char* product_line) {
  // The suffix n keeps item names unique per page, so the translation table and SetProjectData can
  // address each page's copy separately.
  page.items.push_back(Label("prProductLine" + n, 32, top, 209, true, product_line));
  page.items.push_back(Label("prProgram" + n, 32, top + 16, 209, true, "Auslegungsprogramm"));
  page.items.push_back(Picture("prLogo" + n, {456, top, logo_width, 41}, LayoutItemKind::Logo));
  const char* labels[] = {"prProjectLabel", "prDesignationLabel", "prDateLabel", "prAuthorLabel"};
  const char* texts[] = {"Projekt:", "Benennung:", "Datum:", "Ersteller:"};
  const char* values[] = {"prProject", "prDesignation", "prDate", "prAuthor"};
  // Rows are 16 points apart from top + 48: with top 24 they sit at 72, 88, 104 and 120, with
  // labels at x 40 and values at x 160.
  for (int i = 0; i < 4; ++i) page.items.push_back(Label(labels[i] + n, 40, top + 48 + 16 * i, 113, false, texts[i]));
  for (int i = 0; i < 4; ++i) page.items.push_back(Label(values[i] + n, 160, top + 48 + 16 * i, 225, false));
}

PageLayout MakeJunctionPage() {
  PageLayout page;
  AddHeader(page, "1", 24, 137, "KEM NURO\xAE plus");
  page.items.push_back(Label("prPointLabel1", 32, 139, 49, true, "Punkt:"));
  page.items.push_back(Label(PdfPrintLayout::kJunctionTitle, 112, 139, 329, true));
  // The literal is split after the hex escape, since a following hex digit such as 'a' or 'c'
  // would otherwise be read as part of the escape.
  page.items.push_back(Label("prNote1", 32, 155, 185, false, "Hinweis: Ma\xDF" "angaben in mm"));
  // Run sets this box again from the drawing panel's size.
  page.items.push_back(Picture(PdfPrintLayout::kPicture, PictureBox(1000, 700), LayoutItemKind::Picture));
  page.items.push_back(Label("prQuantityHead1", 48, 472, 65, true, "St\xFC" "ckzahl"));
  page.items.push_back(Label("prNameHead1", 128, 472, 65, true, "Benennung"));
  page.items.push_back(Label("prDnHead1", 408, 472, 65, true, "DN"));
  page.items.push_back(Label("prElementHead1", 40, 488, 89, true, "(Elementziffer)"));
  page.items.push_back(Box(PdfPrintLayout::kQuantity1, 48, 504, 65, 329));
  page.items.push_back(Box(PdfPrintLayout::kNames1, 128, 504, 273, 329));
  page.items.push_back(Box(PdfPrintLayout::kDns1, 408, 504, 169, 329));
  return page;
}

PageLayout MakeContinuationPage() {
  PageLayout page;
  AddHeader(page, "2", 24, 137, "KEM NURO\xAEplus");
  page.items.push_back(Label("prPointLabel2", 32, 155, 49, true, "Punkt:"));
  page.items.push_back(Label(PdfPrintLayout::kContinuationTitle, 112, 155, 329, true));
  page.items.push_back(Label("prQuantityHead2", 40, 168, 65, true, "St\xFC" "ckzahl"));
  page.items.push_back(Label("prNameHead2", 120, 184, 65, true, "Benennung"));
  page.items.push_back(Label("prDnHead2", 408, 184, 65, true, "DN"));
  page.items.push_back(Label("prElementHead2", 32, 184, 89, true, "(Elementziffer)"));
  page.items.push_back(Box(PdfPrintLayout::kQuantity2, 40, 208, 65, 617));
  page.items.push_back(Box(PdfPrintLayout::kNames2, 120, 208, 281, 617));
  page.items.push_back(Box(PdfPrintLayout::kDns2, 408, 208, 169, 617));
  return page;
}

PageLayout MakeSummaryPage() {
  PageLayout page;
  AddHeader(page, "3", 40, 129, "KEM NURO\xAE plus");
  page.items.push_back(Label("prSummaryTitle3", 40, 160, 297, true, "Zusammenfassung aller Knotenpunkte:"));
  page.items.push_back(Label("prQuantityHead3", 40, 184, 65, true, "St\xFC" "ck"));
  page.items.push_back(Label("prNameHead3", 104, 184, 65, true, "Benennung"));
  page.items.push_back(Label("prDnHead3", 408, 184, 65, true, "DN"));
  page.items.push_back(Box(PdfPrintLayout::kQuantity3, 40, 208, 57, 593));
  page.items.push_back(Box(PdfPrintLayout::kNames3, 104, 208, 297, 593));
  page.items.push_back(Box(PdfPrintLayout::kDns3, 408, 208, 161, 593));
  return page;
}

}  // namespace

// Names compare in upper case, so the match ignores case; the first matching item wins.
LayoutItem* PageLayout::Find(const std::string& name) {
  for (LayoutItem& item : items)
    if (UpperCase(item.name) == UpperCase(name)) return &item;
  return nullptr;
}

LayoutItem& PageLayout::Item(const std::string& name) {
  if (LayoutItem* item = Find(name)) return *item;
  throw std::out_of_range("no page layout item " + name);
}

const LayoutItem& PageLayout::Item(const std::string& name) const {
  // The const overload reuses the non-const lookup, which only searches.
  return const_cast<PageLayout*>(this)->Item(name);
}

PdfItemBox PictureBox(int width, int height) {
  PdfItemBox box{0, 176, 0, 289};
  // Integer arithmetic in long long: with 1000 x 700 pixels, 289 * 1000 / 700 gives 412, so the
  // box is 412 wide at left (593 - 412) / 2 = 90. Height must not be zero.
  const long long box_width = 289LL * width / height;
  if (box_width < 593) {
    box.width = static_cast<double>(box_width);
    box.left = static_cast<double>((593 - box_width) / 2);
  } else {
    // Example: 2000 x 700 gives 825, which is too wide, so the box is 583 wide at left 5 and 583 *
    // 700 / 2000 = 204 points high, still at top 176.
    box.width = 583;
    box.left = 5;
    box.height = static_cast<double>(583LL * height / width);
  }
  return box;
}

// A page-layout label as the translation walk sees it: its caption is the item's text.
class PdfPrintLayout::LabelComponent : public TranslatableComponent {
 public:
  // Points at the item found last; FindComponent re-aims it at each lookup, and pages_ never grows
  // after construction, so the pointer stays valid.
  LayoutItem* item = nullptr;
  bool HasCaption() const override { return true; }
  void SetCaption(const std::string& text) override { item->text = text; }
};

// lang_ is declared last, so it is initialised after pages_ and component_; both exist before
// lang_ is given this window.
PdfPrintLayout::PdfPrintLayout(std::vector<std::string> words)
    : pages_{MakeJunctionPage(), MakeContinuationPage(), MakeSummaryPage()},
      component_(std::make_unique<LabelComponent>()),
      lang_(*this) {
  lang_.SetLanguages(2);
  lang_.SetWords(std::move(words));
}

PdfPrintLayout::~PdfPrintLayout() = default;

void PdfPrintLayout::SetLanguage(int language) { lang_.SetActiveLanguage(language); }

TranslatableComponent* PdfPrintLayout::FindComponent(const std::string& name) {
  for (PageLayout& page : pages_) {
    LayoutItem* item = page.Find(name);
    // Only labels take a caption; a table entry naming a text box, picture or logo finds nothing.
    if (item && item->kind == LayoutItemKind::Label) {
      component_->item = item;
      return component_.get();
    }
  }
  return nullptr;
}

void PdfPrintLayout::SetProjectData(const ProjectData& data) {
  // Pages 0 to 2 carry the suffixes 1 to 3 given by AddHeader; Item throws std::out_of_range if a
  // label is missing.
  for (int p = 0; p < 3; ++p) {
    const std::string n = std::to_string(p + 1);
    pages_[p].Item("prProject" + n).text = data.name;
    pages_[p].Item("prDesignation" + n).text = data.designation;
    pages_[p].Item("prDate" + n).text = data.date;
    pages_[p].Item("prAuthor" + n).text = data.author;
  }
}

void PrintLayoutPage(PdfReport& report, const PageLayout& page, std::string picture_jpeg,
                     const PalettePicture* logo) {
  // Every call begins a new report page, then draws the items in their list order.
  report.NewPage();
  for (const LayoutItem& item : page.items) {
    const char* font = item.bold ? kBold : kRegular;
    switch (item.kind) {
      case LayoutItemKind::Label:
        report.Label(item.box, item.text, font, item.font_size);
        break;
      case LayoutItemKind::TextBox:
        report.TextBox(item.box, item.lines, font, item.font_size, kTextBoxLeading, item.keep_leading_lines);
        break;
      case LayoutItemKind::Picture:
        // The JPEG bytes are moved into the report, so the string is empty for any later picture
        // item.
        if (!picture_jpeg.empty()) report.Picture(item.box, "prPicture", std::move(picture_jpeg));
        break;
      case LayoutItemKind::Logo:
        if (logo) report.Logo(item.box, "prLogo", *logo);
        break;
    }
  }
}

}  // namespace ravovev

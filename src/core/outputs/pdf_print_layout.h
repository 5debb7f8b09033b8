#pragma once
// The three page layouts of the PDF project print — junction page, continuation page and
// summary page — as items placed in points from the page's top-left corner, and the
// layout window `TfrmPDF` whose translation table gives the printed captions.
#include <memory>
#include <string>
#include <vector>

#include "i18n/multi_lang.h"
#include "i18n/translatable_component.h"
#include "pdf/pdf_images.h"
#include "pdf/pdf_report.h"
#include "shell/project_lines.h"

namespace ravovev {

enum class LayoutItemKind { Label, TextBox, Picture, Logo };

struct LayoutItem {
  std::string name;  // component name in the translation table ("prProject1")
  LayoutItemKind kind = LayoutItemKind::Label;
  PdfItemBox box;
  double font_size = 12;
  bool bold = false;
  std::string text;                // label
  std::vector<std::string> lines;  // text box
  bool keep_leading_lines = false; // text box: lines stay in place (see PdfReport::TextBox)
};

// Lines a text box of each page shows (10-point font, 14-point leading).
inline constexpr int kJunctionPageLines = 23;
inline constexpr int kContinuationPageLines = 44;
inline constexpr int kSummaryPageLines = 42;
inline constexpr double kTextBoxLeading = 14;
// Widths of the name columns of the junction, continuation and summary pages.
inline constexpr double kJunctionNameWidth = 273;
inline constexpr double kContinuationNameWidth = 281;
inline constexpr double kSummaryNameWidth = 297;

struct PageLayout {
  std::vector<LayoutItem> items;
  // The item of that name; raises std::out_of_range when the page has none.
  LayoutItem& Item(const std::string& name);
  const LayoutItem& Item(const std::string& name) const;
  LayoutItem* Find(const std::string& name);
};

// The picture box on the junction page for a drawing panel of width x height pixels:
// 289 points high and centred in 593 points; a picture too wide for that is 583 points
// wide from the left edge 5, with its height reduced to keep the proportions.
PdfItemBox PictureBox(int width, int height);

class PdfPrintLayout : public TranslatableWindow {
 public:
  // Item names of the values and columns.
  static constexpr const char* kJunctionTitle = "prPointName1";
  static constexpr const char* kContinuationTitle = "prPointName2";
  static constexpr const char* kPicture = "prPicture1";
  static constexpr const char* kQuantity1 = "prQuantities1";
  static constexpr const char* kNames1 = "prNames1";
  static constexpr const char* kDns1 = "prDns1";
  static constexpr const char* kQuantity2 = "prQuantities2";
  static constexpr const char* kNames2 = "prNames2";
  static constexpr const char* kDns2 = "prDns2";
  static constexpr const char* kQuantity3 = "prQuantities3";
  static constexpr const char* kNames3 = "prNames3";
  static constexpr const char* kDns3 = "prDns3";

  // words: the layout's translation table (German and English).
  explicit PdfPrintLayout(std::vector<std::string> words);
  ~PdfPrintLayout() override;

  // Writes the captions of the language (0 German, 1 English) into the items.
  void SetLanguage(int language);
  int ActiveLanguage() const { return lang_.ActiveLanguage(); }

  PageLayout& JunctionPage() { return pages_[0]; }
  PageLayout& ContinuationPage() { return pages_[1]; }
  PageLayout& SummaryPage() { return pages_[2]; }

  // The project name, caption, date and author into the value labels of all pages.
  void SetProjectData(const ProjectData& data);

  // TranslatableWindow
  void SetCaption(const std::string& text) override { caption_ = text; }
  TranslatableComponent* FindComponent(const std::string& name) override;

 private:
  class LabelComponent;

  std::vector<PageLayout> pages_;
  std::unique_ptr<LabelComponent> component_;
  std::string caption_;
  MultiLang lang_;
};

// Prints one page of a layout onto a new page of the report. picture_jpeg fills the
// picture item (none when empty); the logo is drawn at natural size (none when null).
void PrintLayoutPage(PdfReport& report, const PageLayout& page, std::string picture_jpeg,
                     const PalettePicture* logo);

}  // namespace ravovev

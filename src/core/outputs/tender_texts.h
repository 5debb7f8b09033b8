#pragma once
// The tender texts ("Ausschreibungstexte") of a project: one rich-text document with the
// tender text of every part of the project's bill of materials, each filled in with the
// row's DN and quantity (and the chosen variant), with page breaks placed so that a new
// text starts on a fresh page once a page is filled beyond a set level.
//
// Line counting: the page-break rule counts lines of text as a reader sees them. Every
// paragraph of the collected document counts as the number of lines it takes when
// word-wrapped into a 393 pixel wide column in Arial at 13 pixels (character widths of
// the Helvetica metrics, which Arial shares); an empty paragraph is one line. The
// paragraphs of a tender-text file are addressed as paragraphs, never as wrapped lines.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "catalogue/element_catalogue.h"
#include "grid/string_grid.h"
#include "outputs/pdf_print.h"
#include "outputs/rtf/rtf_document.h"
#include "shell/planner.h"
#include "shell/ui_port.h"
#include "util/settings_table.h"

namespace ravovev {

class TenderTextError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The paragraph that stands for a page break while the document is collected; in the
// written file its line becomes kPageBreakLine.
inline constexpr std::string_view kPageBreakMarker = "%%%NewPage";
inline constexpr std::string_view kPageBreakLine = "\\par \\page";

// Lines per printed page and the fill level above which a new text starts a new page.
struct TenderPageSettings {
  int lines_per_page = 56;
  int new_page_level = 44;
};

// "Page" and "NewPage" of ravovev.ini; a value that is not a positive number gives the
// default, so the fill level can always be computed.
TenderPageSettings ReadTenderPageSettings(const SettingsLocation& settings);

// True when a page-break marker goes before the next text: the lines since the last
// marker, taken modulo the page length, exceed the fill level.
bool PageBreakDue(int lines_since_mark, const TenderPageSettings& page);

// Lines a paragraph text takes in the collected document's column (see above); a line
// break character ('\v') starts a new line.
int WrappedLineCount(std::string_view text);

// The name under which a bill row is looked up in the catalogue: a name containing
// "GKS" is cut before its first '+' and trimmed ("GKS-Dichtung + Edelstahlstützhülse"
// -> "GKS-Dichtung"); other names stay.
std::string TenderLookupName(const std::string& name);

// Fills a tender text in: paragraphs beginning with "DN " read "DN " + dn; those
// beginning with "Stück", "Pc .." or "Pc..." carry the quantity and the price columns
// (euro sign as code page 1252 byte 128). With a non-empty variant, after each example
// paragraph ("z. B." in German, "e.g." in English, compared in upper case) the
// paragraph "Gewählte Ausführung: " / "Selected version: " + variant and an empty one
// are inserted before the last empty paragraph at or after it, or before the
// document's last paragraph when there is none. language: 0 German, 1 English.
void FillTenderText(RtfDocument& text, const std::string& dn, const std::string& quantity,
                    const std::string& variant, int language);

// Builds the collected document from the project totals (stgSumSum: column 0 quantity,
// 1 name, 2 DN, 5 variant), row by row from row 0. A row without name contributes
// nothing; a name without catalogue definition is reported through `inform` as
// "No sales text for " + name. Tender-text files are read from rtf_folder (ending in
// '/'); one that cannot be read raises TenderTextError naming the file.
class TenderTextCollector {
 public:
  TenderTextCollector(const Catalogue& catalogue, std::string rtf_folder, int language, TenderPageSettings page,
                      std::function<void(const std::string&)> inform)
      : catalogue_(catalogue),
        rtf_folder_(std::move(rtf_folder)),
        language_(language),
        page_(page),
        inform_(std::move(inform)) {}

  RtfDocument Collect(const StringGrid& stgSumSum) const;

 private:
  const Catalogue& catalogue_;
  std::string rtf_folder_;
  int language_;
  TenderPageSettings page_;
  std::function<void(const std::string&)> inform_;
};

// The collected document as the file's text: every line holding the page-break marker
// becomes kPageBreakLine.
std::string TenderTextFileContent(const RtfDocument& collected);

// The command: stores the current junction, loads every junction in list order under
// the batch-output flag and adds its bill into the project totals, collects the tender
// texts, writes them beside the project file (".rtf"; the temporary directory when the
// project folder cannot take it) and opens the file through the UI port. The junction
// that was current is loaded again at the end, also when the command fails; then the
// error (an unreadable tender-text file, a file that cannot be written) is raised with
// its message. Returns the written file's path.
class TenderTextOutput {
 public:
  // Everything must outlive the command. The catalogue is the element catalogue in the
  // active language.
  TenderTextOutput(Planner& planner, UiPort& ui, ProjectBill& bill, const Catalogue& catalogue)
      : planner_(planner), ui_(ui), bill_(bill), catalogue_(catalogue) {}

  // Writes the document to target (empty: beside the project, or in the temporary
  // directory when it cannot go there), replacing an older file only by a complete one,
  // opens it through the UI port and returns its path.
  std::string Run(const std::string& target = {});

 private:
  void Diagnostic(const std::string& text);

  Planner& planner_;
  UiPort& ui_;
  ProjectBill& bill_;
  const Catalogue& catalogue_;
};

}  // namespace ravovev

#pragma once
// A PDF 1.2 document: catalog, optional outline root, information dictionary, page
// tree, pages with their content streams, fonts and images, saved with a
// cross-reference table. Objects are numbered in the order they are created.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/pdf_font.h"
#include "pdf/pdf_format.h"
#include "pdf/pdf_objects.h"

namespace ravovev {

class PdfCanvas;

enum class PdfPageMode { NotSet, UseNone, UseOutlines, UseThumbs, FullScreen };
enum class PdfPageLayout { NotSet, SinglePage, OneColumn, TwoColumnLeft, TwoColumnRight };

struct PdfViewerPreferences {
  bool hide_toolbar = false;
  bool hide_menubar = false;
  bool hide_window_ui = false;
  bool fit_window = false;
  bool center_window = false;
};

struct PdfInfoText {
  std::string key;    // "Author", "Creator", "Keywords", "Subject", "Title"
  std::string value;  // code page 1252
};

struct PdfDocumentOptions {
  bool outlines = false;
  PdfPageMode page_mode = PdfPageMode::NotSet;
  PdfPageLayout page_layout = PdfPageLayout::NotSet;
  PdfViewerPreferences viewer_preferences;
  std::vector<PdfInfoText> info;  // written in this order after the producer
};

inline constexpr std::string_view kPdfProducer = "RavoVEV PDF 1.0";
inline constexpr int kA4Width = 596;
inline constexpr int kA4Height = 842;

// One page: its dictionary, content stream and the resource dictionaries the canvas
// fills as it draws.
struct PdfPage {
  PdfDictionary* dictionary = nullptr;
  PdfStream* contents = nullptr;
  PdfDictionary* fonts = nullptr;     // Resources/Font
  PdfDictionary* xobjects = nullptr;  // Resources/XObject
};

// Where a document writes itself as it goes (a file being written, for example).
class PdfSink {
 public:
  virtual ~PdfSink() = default;
  virtual void Write(std::string_view bytes) = 0;
};

class PdfDocument {
 public:
  // clock gives the time of the creation and modification dates.
  explicit PdfDocument(std::function<PdfDateTime()> clock = CurrentPdfDateTime);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // Starts a new document (dropping any previous one): catalog, outline root when
  // options.outlines, information dictionary, page-tree root.
  void Begin(const PdfDocumentOptions& options = {});
  bool IsOpen() const { return catalog_ != nullptr; }
  // Drops the document; a later Begin starts afresh.
  void Close();

  PdfDictionary& Catalog();
  PdfDictionary& Info();
  // Sets an information text such as "Title" (replacing an earlier value).
  void SetInfoText(std::string_view key, std::string value);
  PdfCanvas& Canvas();

  // Appends a page of 596 x 842 points and makes it the canvas's page.
  PdfPage& AddPage();
  // Changes the MediaBox of the current page.
  void SetPageSize(int width, int height);
  std::size_t PageCount() const { return pages_.size(); }
  PdfPage& Page(std::size_t index) { return pages_.at(index); }
  PdfPage* CurrentPage() { return pages_.empty() ? nullptr : &pages_.back(); }

  // The document's font of a program font name ("Arial-Bold"), created and registered
  // on first use with the resource name F<number of fonts before it>. Raises
  // "unknown font name: <name>".
  PdfFont& Font(std::string_view name);

  // Adds an image object under name (also written into its "Name" entry). Raises
  // "an image named <name> exists already" and "not an image object".
  PdfStream& RegisterImage(const std::string& name, PdfObjectPtr image);
  PdfStream* FindImage(std::string_view name) const;
  bool HasImage(std::string_view name) const { return FindImage(name) != nullptr; }

  std::size_t ObjectCount() const { return objects_.Count(); }

  // The complete file. Sets "ModDate" and the outline count first. Raises
  // "nothing to save: no document" without a document or a page.
  std::string Serialize();
  // Writes the file atomically: either the whole new file is there or the old one is
  // untouched. Raises PdfError when the file cannot be written.
  void Save(const std::string& path);

  // Writes the document into sink as it is made, so that memory does not grow with the
  // pages: the file header at once; when a page is added, every object of the pages
  // before it (page, contents, pictures, fonts) is written and dropped — fonts and the
  // dictionaries of pictures stay for later pages, without their picture data. The
  // catalog, outline root, information dictionary and page tree follow at Finish, then
  // the cross-reference table built from the offsets. Call after Begin.
  void StreamTo(PdfSink& sink);
  bool Streaming() const { return sink_ != nullptr; }
  // Sets "ModDate", writes what is left and the cross-reference table into the sink and
  // closes the document. Raises "nothing to save: no document" without a page.
  void Finish();

 private:
  std::function<PdfDateTime()> clock_;
  PdfObjectTable objects_;
  PdfDictionary* catalog_ = nullptr;
  PdfDictionary* outlines_ = nullptr;
  PdfDictionary* info_ = nullptr;
  PdfDictionary* page_tree_ = nullptr;
  PdfArray* kids_ = nullptr;
  std::deque<PdfPage> pages_;  // a deque keeps references to pages valid
  std::vector<std::unique_ptr<PdfFont>> fonts_;
  std::vector<std::pair<std::string, PdfStream*>> images_;
  std::unique_ptr<PdfCanvas> canvas_;

  // Streaming: the sink, bytes written so far, each object's offset (-1: not written),
  // the objects kept after writing (fonts, pictures), and the count of document objects
  // (catalog to page tree) that are written last.
  void StreamOut(int number);
  void StreamFinishedPages(int last_number);
  void AddFinalSections(std::string& out, const std::vector<long long>& offsets, long long xref_offset);
  PdfSink* sink_ = nullptr;
  long long sink_offset_ = 0;
  std::vector<long long> offsets_;
  std::vector<bool> kept_;
  int document_objects_ = 0;
};

}  // namespace ravovev

/*
 * Builds a PDF object graph (catalog, optional outlines, information dictionary and page tree) in
 * a registry whose object numbers index the cross-reference table. It adds pages with their
 * resources and content streams, registers each font and image once by name, and writes the result
 * either whole (Serialize, Save) or streamed (StreamTo, then AddPage, then Finish). Begin must
 * come first; most accessors raise "no document is open" before it. In streaming, offsets_ holds
 * each written object's byte position (-1 while unwritten), and kept_ marks the fonts and images
 * later pages still need.
 */
#include "pdf/pdf_document.h"

#include <cstdio>

#include "pdf/pdf_canvas.h"
#include "pdf/pdf_error.h"
#include "util/text_file.h"

namespace ravovev {
namespace {

// NotSet gives an empty name; Begin never asks for it.
std::string_view PageModeName(PdfPageMode mode) {
  switch (mode) {
    case PdfPageMode::UseNone: return "UseNone";
    case PdfPageMode::UseOutlines: return "UseOutlines";
    case PdfPageMode::UseThumbs: return "UseThumbs";
    case PdfPageMode::FullScreen: return "FullScreen";
    case PdfPageMode::NotSet: break;
  }
  return {};
}

std::string_view PageLayoutName(PdfPageLayout layout) {
  switch (layout) {
    case PdfPageLayout::SinglePage: return "SinglePage";
    case PdfPageLayout::OneColumn: return "OneColumn";
    case PdfPageLayout::TwoColumnLeft: return "TwoColumnLeft";
    case PdfPageLayout::TwoColumnRight: return "TwoColumnRight";
    case PdfPageLayout::NotSet: break;
  }
  return {};
}

// Builds arrays of integers such as a page's MediaBox.
std::unique_ptr<PdfArray> NumberArray(std::initializer_list<int> numbers) {
  auto array = std::make_unique<PdfArray>();
  for (int n : numbers) array->Add(std::make_unique<PdfNumber>(n));
  return array;
}

std::unique_ptr<PdfArray> NameArray(std::initializer_list<const char*> names) {
  auto array = std::make_unique<PdfArray>();
  for (const char* n : names) array->Add(std::make_unique<PdfName>(n));
  return array;
}

// Zero-pads to width: 1234 at width 10 gives "0000001234", the offset field of an xref entry. 32
// bytes hold any long long.
std::string PaddedNumber(long long value, int width) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%0*lld", width, value);
  return buffer;
}

}  // namespace

PdfDocument::PdfDocument(std::function<PdfDateTime()> clock) : clock_(std::move(clock)) {}

PdfDocument::~PdfDocument() = default;

void PdfDocument::Close() {
  // The canvas goes first, since it points into pages_.
  canvas_.reset();
  images_.clear();
  fonts_.clear();
  pages_.clear();
  catalog_ = outlines_ = info_ = page_tree_ = nullptr;
  kids_ = nullptr;
  objects_.Clear();
  sink_ = nullptr;
  sink_offset_ = 0;
  offsets_.clear();
  kept_.clear();
  document_objects_ = 0;
}

void PdfDocument::Begin(const PdfDocumentOptions& options) {
  // Close first, so a second Begin starts from an empty registry.
  Close();
  // Registration order fixes the numbers: catalog 1, outlines 2 when requested, then the
  // information dictionary and the page tree.
  catalog_ = &objects_.Register(std::make_unique<PdfDictionary>());
  catalog_->SetName("Type", "Catalog");
  if (options.outlines) {
    outlines_ = &objects_.Register(std::make_unique<PdfDictionary>());
    outlines_->SetName("Type", "Outlines");
    catalog_->SetReference("Outlines", *outlines_);
  }
  info_ = &objects_.Register(std::make_unique<PdfDictionary>());
  info_->SetText("Producer", std::string(kPdfProducer));
  for (const auto& text : options.info) info_->SetText(text.key, text.value);
  info_->SetText("CreationDate", PdfDateText(clock_()));

  page_tree_ = &objects_.Register(std::make_unique<PdfDictionary>());
  page_tree_->SetName("Type", "Pages");
  auto kids = std::make_unique<PdfArray>();
  // A raw pointer to the array the page tree now owns, so AddPage can append kids.
  kids_ = kids.get();
  page_tree_->Set("Kids", std::move(kids));
  page_tree_->SetNumber("Count", 0);
  catalog_->SetReference("Pages", *page_tree_);

  if (options.page_mode != PdfPageMode::NotSet)
    catalog_->SetName("PageMode", std::string(PageModeName(options.page_mode)));
  if (options.page_layout != PdfPageLayout::NotSet)
    catalog_->SetName("PageLayout", std::string(PageLayoutName(options.page_layout)));
  const auto& prefs = options.viewer_preferences;
  // ViewerPreferences is written only when at least one flag is set.
  if (prefs.hide_toolbar || prefs.hide_menubar || prefs.hide_window_ui || prefs.fit_window || prefs.center_window) {
    auto preferences = std::make_unique<PdfDictionary>();
    if (prefs.hide_toolbar) preferences->SetBoolean("HideToolbar", true);
    if (prefs.hide_menubar) preferences->SetBoolean("HideMenubar", true);
    if (prefs.hide_window_ui) preferences->SetBoolean("HideWindowUI", true);
    if (prefs.fit_window) preferences->SetBoolean("FitWindow", true);
    if (prefs.center_window) preferences->SetBoolean("CenterWindow", true);
    catalog_->Set("ViewerPreferences", std::move(preferences));
  }
  canvas_ = std::make_unique<PdfCanvas>(*this);
  // Objects up to this number are the document's own. Streaming skips them, and Finish writes them
  // once Count and ModDate have their final values.
  document_objects_ = static_cast<int>(objects_.Count());
}

PdfDictionary& PdfDocument::Catalog() {
  if (!catalog_) throw PdfError("no document is open: no catalog");
  return *catalog_;
}

PdfDictionary& PdfDocument::Info() {
  if (!info_) throw PdfError("no document is open: no information dictionary");
  return *info_;
}

void PdfDocument::SetInfoText(std::string_view key, std::string value) { Info().SetText(key, std::move(value)); }

PdfCanvas& PdfDocument::Canvas() {
  if (!canvas_) throw PdfError("no document is open: no canvas");
  return *canvas_;
}

PdfPage& PdfDocument::AddPage() {
  if (!page_tree_) throw PdfError("cannot add a page: no page tree");
  PdfPage page;
  // The page dictionary is registered before its contents stream, so the stream always gets the
  // next number.
  page.dictionary = &objects_.Register(std::make_unique<PdfDictionary>());
  page.dictionary->SetName("Type", "Page");
  page.dictionary->SetReference("Parent", *page_tree_);
  page.dictionary->Set("MediaBox", NumberArray({0, 0, kA4Width, kA4Height}));
  auto resources = std::make_unique<PdfDictionary>();
  auto fonts = std::make_unique<PdfDictionary>();
  auto xobjects = std::make_unique<PdfDictionary>();
  page.fonts = fonts.get();
  page.xobjects = xobjects.get();
  resources->Set("Font", std::move(fonts));
  resources->Set("XObject", std::move(xobjects));
  resources->Set("ProcSet", NameArray({"PDF", "Text", "ImageC"}));
  page.dictionary->Set("Resources", std::move(resources));
  page.contents = &objects_.Register(std::make_unique<PdfStream>());
  page.contents->Dictionary().Set("Filter", std::make_unique<PdfArray>());
  page.dictionary->SetReference("Contents", *page.contents);

  kids_->Add(std::make_unique<PdfReference>(*page.dictionary));
  page_tree_->SetNumber("Count", static_cast<std::int32_t>(kids_->Size()));
  // Every object numbered below this page's dictionary belongs to earlier pages or to fonts and
  // images registered before; those are ready to stream.
  const int finished = page.dictionary->ObjectNumber() - 1;
  pages_.push_back(page);
  // The canvas leaves its state in the page before; only then is that page written.
  canvas_->StartPage(pages_.back());
  // After streaming, every earlier page entry is blanked, so no PdfPage keeps pointers to released
  // objects; only the new page stays usable.
  if (sink_) {
    StreamFinishedPages(finished);
    for (std::size_t p = 0; p + 1 < pages_.size(); ++p) pages_[p] = PdfPage{};
  }
  return pages_.back();
}

void PdfDocument::SetPageSize(int width, int height) {
  PdfPage* page = CurrentPage();
  if (!page) throw PdfError("no document is open: no canvas");
  page->dictionary->Set("MediaBox", NumberArray({0, 0, width, height}));
}

PdfFont& PdfDocument::Font(std::string_view name) {
  // A font already registered under this program name is returned, so each font is created once.
  for (auto& font : fonts_)
    if (font->Name() == name) return *font;
  const std::string_view base = StandardBaseFont(name);
  const StandardFontMetrics* metrics = base.empty() ? nullptr : FindStandardFont(base);
  if (!metrics) throw PdfError("unknown font name: " + std::string(name));
  if (!catalog_) throw PdfError("no document is open: no canvas");
  auto& object = objects_.Register(std::make_unique<PdfDictionary>());
  // Resource names follow registration order: F0, F1, and so on.
  const std::string resource_name = "F" + std::to_string(fonts_.size());
  object.SetName("Type", "Font");
  object.SetName("Subtype", "Type1");
  object.SetName("Encoding", "WinAnsiEncoding");
  object.SetNumber("FirstChar", kFirstMeasuredCode);
  object.SetNumber("LastChar", kLastMeasuredCode);
  object.SetName("BaseFont", std::string(base));
  object.SetName("Name", resource_name);
  fonts_.push_back(std::make_unique<PdfFont>(std::string(name), *metrics, resource_name, object));
  kept_.resize(objects_.Count(), false);
  // Marked as kept, so streaming writes the font but does not release it; later pages still refer
  // to it.
  kept_[static_cast<std::size_t>(object.ObjectNumber() - 1)] = true;
  return *fonts_.back();
}

PdfStream& PdfDocument::RegisterImage(const std::string& name, PdfObjectPtr image) {
  if (!catalog_) throw PdfError("no document is open: no canvas");
  // Duplicate names and objects that are not Image streams raise before ownership is taken, so on
  // failure the caller's object is destroyed with its pointer.
  if (HasImage(name)) throw PdfError("an image named " + name + " exists already");
  auto* stream = dynamic_cast<PdfStream*>(image.get());
  auto* subtype = stream ? dynamic_cast<PdfName*>(stream->Dictionary().Find("Subtype")) : nullptr;
  if (!subtype || subtype->Value() != "Image") throw PdfError("not an image object");
  // Ownership moves from the generic pointer to a stream pointer for the registry, which then owns
  // the object.
  image.release();
  auto& registered = objects_.Register(std::unique_ptr<PdfStream>(stream));
  registered.Dictionary().SetName("Name", name);
  images_.emplace_back(name, &registered);
  kept_.resize(objects_.Count(), false);
  // Kept like fonts; after streaming only the image's data is dropped.
  kept_[static_cast<std::size_t>(registered.ObjectNumber() - 1)] = true;
  return registered;
}

PdfStream* PdfDocument::FindImage(std::string_view name) const {
  for (const auto& [image_name, image] : images_)
    if (image_name == name) return image;
  return nullptr;
}

std::string PdfDocument::Serialize() {
  if (!catalog_ || pages_.empty()) throw PdfError("nothing to save: no document");
  // ModDate is taken at save time, and the outline count is set to 0.
  info_->SetText("ModDate", PdfDateText(clock_()));
  if (outlines_) outlines_->SetNumber("Count", 0);

  std::string out = "%PDF-1.2 \r\n";
  std::vector<std::size_t> offsets;
  const int count = static_cast<int>(objects_.Count());
  for (int number = 1; number <= count; ++number) {
    // Each object's offset is recorded before it is written, as the cross-reference table needs.
    offsets.push_back(out.size());
    objects_.WriteIndirect(number, out);
  }
  const long long xref_offset = static_cast<long long>(out.size());
  AddFinalSections(out, std::vector<long long>(offsets.begin(), offsets.end()), xref_offset);
  return out;
}

void PdfDocument::AddFinalSections(std::string& out, const std::vector<long long>& offsets, long long xref_offset) {
  const int count = static_cast<int>(offsets.size());
  // The Size is count + 1 because entry 0 is the free-list head.
  out += "xref\r\n0 " + std::to_string(count + 1) + "\r\n";
  // Every entry is 20 bytes: 10 digits, blank, 5 digits, blank, a letter and CR LF.
  out += "0000000000 65535 f\r\n";
  for (long long offset : offsets) out += PaddedNumber(offset, 10) + " 00000 n\r\n";

  PdfDictionary trailer;
  trailer.SetNumber("Size", count + 1);
  trailer.SetReference("Root", *catalog_);
  trailer.SetReference("Info", *info_);
  out += "trailer\r\n";
  trailer.Write(out);
  out += "\r\nstartxref\r\n" + std::to_string(xref_offset) + "\r\n%%EOF\r\n";
}

void PdfDocument::StreamTo(PdfSink& sink) {
  if (!catalog_) throw PdfError("nothing to save: no document");
  sink_ = &sink;
  const std::string header = "%PDF-1.2 \r\n";
  sink_->Write(header);
  // The header is 11 bytes, so the first object's offset is 11.
  sink_offset_ = static_cast<long long>(header.size());
  // Objects registered by then start as unwritten (-1).
  offsets_.assign(objects_.Count(), -1);
}

void PdfDocument::StreamOut(int number) {
  std::string out;
  objects_.WriteIndirect(number, out);
  // Grown because objects may have been registered since StreamTo.
  offsets_.resize(objects_.Count(), -1);
  offsets_[static_cast<std::size_t>(number - 1)] = sink_offset_;
  sink_->Write(out);
  sink_offset_ += static_cast<long long>(out.size());
}

void PdfDocument::StreamFinishedPages(int last_number) {
  kept_.resize(objects_.Count(), false);
  offsets_.resize(objects_.Count(), -1);
  for (int number = document_objects_ + 1; number <= last_number; ++number) {
    // Objects already written are skipped, so a font or image that was kept and written is not
    // written twice.
    if (offsets_[static_cast<std::size_t>(number - 1)] >= 0) continue;
    StreamOut(number);
    // Unkept objects are released once written; kept ones stay for later pages' references.
    if (!kept_[static_cast<std::size_t>(number - 1)]) {
      objects_.Release(number);
    } else if (auto* stream = dynamic_cast<PdfStream*>(&objects_.At(number))) {
      std::string().swap(stream->Data());  // a picture: later pages need only its name and size
    }
  }
}

void PdfDocument::Finish() {
  if (!sink_) throw PdfError("nothing to save: no document");
  if (!catalog_ || pages_.empty()) throw PdfError("nothing to save: no document");
  info_->SetText("ModDate", PdfDateText(clock_()));
  if (outlines_) outlines_->SetNumber("Count", 0);
  offsets_.resize(objects_.Count(), -1);
  // Writes whatever is still unwritten, including the document's own objects and the last page.
  // Afterwards every offset is at least 0, so AddFinalSections gets a complete table.
  for (int number = 1; number <= static_cast<int>(objects_.Count()); ++number)
    if (offsets_[static_cast<std::size_t>(number - 1)] < 0) StreamOut(number);
  std::string out;
  AddFinalSections(out, offsets_, sink_offset_);
  sink_->Write(out);
  // Closing ends the document; a new Begin is needed before more output.
  Close();
}

void PdfDocument::Save(const std::string& path) {
  const std::string bytes = Serialize();
  // The whole file is serialised first, so a failure before writing leaves any existing file as it
  // was.
  if (!WriteFileAtomically(path, bytes)) throw PdfError("Cannot create file \"" + path + "\"");
}

}  // namespace ravovev

/*
 * Tests PdfDocument as a whole: object numbering and byte-exact serialisation, the cross-reference
 * table and trailer, and streaming finished pages to a sink. It also covers font naming by first
 * use, catalog and information settings, exact misuse messages, and saving to disk. Each test
 * builds its own document with a fixed clock so dates repeat. Objects are found by their "n 0 obj"
 * heads and by the 20-byte entries after "xref".
 */
#include "pdf/pdf_document.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "pdf/pdf_canvas.h"
#include "pdf/pdf_error.h"
#include "pdf/pdf_images.h"
#include "test_support.h"

namespace ravovev {
namespace {

// Serialised as D:20240307090501 in both CreationDate and ModDate.
PdfDateTime FixedTime() { return {2024, 3, 7, 9, 5, 1}; }

// The options the project print uses.
PdfDocumentOptions PrintOptions() {
  PdfDocumentOptions options;
  options.outlines = true;
  options.page_mode = PdfPageMode::UseNone;
  options.page_layout = PdfPageLayout::SinglePage;
  options.viewer_preferences.fit_window = true;
  options.viewer_preferences.center_window = true;
  // These keys follow /Producer in this order, each with an empty string.
  for (const char* key : {"Author", "Creator", "Keywords", "Subject", "Title"}) options.info.push_back({key, ""});
  return options;
}

// Text of indirect object n of a serialised file (between "n 0 obj\r\n" and "\r\nendobj").
std::string ObjectText(const std::string& file, int n) {
  // The leading CR LF keeps "1 0 obj" from matching inside "11 0 obj". Object 1 has one too,
  // because the header line ends in CR LF.
  const std::string head = "\r\n" + std::to_string(n) + " 0 obj\r\n";
  const auto start = file.find(head);
  // An absent object gives an empty text, which makes the callers' prefix checks fail.
  if (start == std::string::npos) return {};
  const auto body = start + head.size();
  // The body ends before the CR LF that precedes endobj.
  return file.substr(body, file.find("\r\nendobj\r\n", body) - body);
}

std::unique_ptr<PdfStream> SmallImage() {
  PalettePicture picture;
  // A 2 by 1 bitmap at 24 bits per pixel keeps the image object small.
  picture.bitmap = Bitmap::Make(2, 1, 24);
  return MakeBitmapImage(picture);
}

TEST(PdfDocument, OnePageFileIsWrittenByteForByte) {
  PdfDocument document(FixedTime);
  document.Begin(PrintOptions());
  document.AddPage();
  document.Canvas().TextInBox(40, 770, 153, 753, "St\xFC" "ck (2)");
  // Objects are numbered in creation order: catalog, outline root, information, page tree, then
  // the page, its contents and the Arial font the page start selects. /Length 45 counts the
  // 10-byte font selection plus the 35-byte text block, not the newline before endstream. The
  // first xref offset, 11, is the header line's length.
  const std::string expected =
      "%PDF-1.2 \r\n"
      "1 0 obj\r\n<<\r\n/Type /Catalog\r\n/Outlines 2 0 R\r\n/Pages 4 0 R\r\n/PageMode /UseNone\r\n"
      "/PageLayout /SinglePage\r\n/ViewerPreferences <<\r\n/FitWindow true\r\n/CenterWindow true\r\n>>\r\n>>\r\n"
      "endobj\r\n"
      "2 0 obj\r\n<<\r\n/Type /Outlines\r\n/Count 0\r\n>>\r\nendobj\r\n"
      "3 0 obj\r\n<<\r\n/Producer (RavoVEV PDF 1.0)\r\n/Author ()\r\n/Creator ()\r\n/Keywords ()\r\n"
      "/Subject ()\r\n/Title ()\r\n/CreationDate (D:20240307090501)\r\n/ModDate (D:20240307090501)\r\n>>\r\n"
      "endobj\r\n"
      "4 0 obj\r\n<<\r\n/Type /Pages\r\n/Kids [5 0 R ]\r\n/Count 1\r\n>>\r\nendobj\r\n"
      "5 0 obj\r\n<<\r\n/Type /Page\r\n/Parent 4 0 R\r\n/MediaBox [0 0 596 842 ]\r\n/Resources <<\r\n"
      "/Font <<\r\n/F0 7 0 R\r\n>>\r\n/XObject <<\r\n>>\r\n/ProcSet [/PDF /Text /ImageC ]\r\n>>\r\n"
      "/Contents 6 0 R\r\n>>\r\nendobj\r\n"
      "6 0 obj\r\n<<\r\n/Filter []\r\n/Length 45\r\n>>\r\nstream\r\n"
      "/F0 10 Tf\nBT\n40 761.5 Td\n(St\xFC" "ck \\(2\\)) Tj\nET\n\nendstream\r\nendobj\r\n"
      "7 0 obj\r\n<<\r\n/Type /Font\r\n/Subtype /Type1\r\n/Encoding /WinAnsiEncoding\r\n/FirstChar 32\r\n"
      "/LastChar 255\r\n/BaseFont /Helvetica\r\n/Name /F0\r\n>>\r\nendobj\r\n"
      "xref\r\n0 8\r\n"
      "0000000000 65535 f\r\n"
      "0000000011 00000 n\r\n"
      "0000000192 00000 n\r\n"
      "0000000244 00000 n\r\n"
      "0000000424 00000 n\r\n"
      "0000000489 00000 n\r\n"
      "0000000678 00000 n\r\n"
      "0000000792 00000 n\r\n"
      "trailer\r\n<<\r\n/Size 8\r\n/Root 1 0 R\r\n/Info 3 0 R\r\n>>\r\nstartxref\r\n938\r\n%%EOF\r\n";
  EXPECT_EQ(document.Serialize(), expected);
}

TEST(PdfDocument, TwoPagesWithOneFontMakeNineObjectsAndAConsistentCrossReference) {
  PdfDocument document(FixedTime);
  document.Begin(PrintOptions());
  document.AddPage();
  document.AddPage();
  const std::string file = document.Serialize();
  // The second page adds only page 8 and contents 9; font object 7 is shared.
  EXPECT_EQ(document.ObjectCount(), 9u);

  const char* kinds[] = {"/Type /Catalog", "/Type /Outlines", "/Producer ", "/Type /Pages", "/Type /Page\r\n",
                         "/Filter []",     "/Type /Font",     "/Type /Page\r\n", "/Filter []"};
  for (int n = 1; n <= 9; ++n)
    EXPECT_EQ(ObjectText(file, n).rfind("<<\r\n" + std::string(kinds[n - 1]), 0), 0u) << "object " << n;
  EXPECT_NE(ObjectText(file, 4).find("/Kids [5 0 R 8 0 R ]\r\n/Count 2"), std::string::npos);

  // Every cross-reference entry points at its object, startxref at the table.
  const auto xref = file.rfind("xref\r\n0 10\r\n");
  ASSERT_NE(xref, std::string::npos);
  for (int n = 1; n <= 9; ++n) {
    // "xref\r\n0 10\r\n" is 12 bytes long, and entry n starts 20 bytes per entry after it; entry 0
    // is the free entry.
    const std::string entry = file.substr(xref + 12 + 20 * n, 20);
    ASSERT_TRUE(std::regex_match(entry, std::regex("\\d{10} 00000 n\r\n"))) << entry;
    const auto offset = std::stoul(entry.substr(0, 10));
    // Each offset must land on the first byte of its "n 0 obj" head.
    EXPECT_EQ(file.compare(offset, std::to_string(n).size() + 6, std::to_string(n) + " 0 obj"), 0) << n;
  }
  EXPECT_EQ(file.substr(xref + 12, 20), "0000000000 65535 f\r\n");
  // /Size counts object 0 as well, one more than the nine objects, and startxref holds the offset
  // of the xref keyword.
  EXPECT_NE(file.find("trailer\r\n<<\r\n/Size 10\r\n/Root 1 0 R\r\n/Info 3 0 R\r\n>>\r\nstartxref\r\n" +
                      std::to_string(xref) + "\r\n%%EOF\r\n"),
            std::string::npos);
}

// Collects what a streaming document writes.
class StringSink : public PdfSink {
 public:
  std::string bytes;
  // Chunks are appended in call order, so bytes holds exactly what the document wrote.
  void Write(std::string_view more) override { bytes.append(more); }
};

TEST(PdfDocument, StreamingWritesEachPageWhenTheNextBeginsAndDropsIt) {
  PdfDocument streamed(FixedTime);
  PdfDocument whole(FixedTime);
  StringSink sink;
  streamed.Begin(PrintOptions());
  whole.Begin(PrintOptions());
  streamed.StreamTo(sink);
  // The large payload makes each picture's data visibly present or emptied after it is written.
  const std::string picture(20000, 'p');
  // Both documents get identical calls, so their objects can be compared number by number.
  for (PdfDocument* document : {&streamed, &whole}) {
    for (int page = 0; page < 3; ++page) {
      document->AddPage();
      document->Canvas().SetFont("Arial-Bold", 12);
      document->Canvas().TextInBox(40, 800, 200, 780, "Seite " + std::to_string(page), PdfAlignment::Left);
      auto image = SmallImage();
      image->Data() = picture;
      document->RegisterImage("pic" + std::to_string(page), std::move(image));
      document->Canvas().DrawImageStretched("pic" + std::to_string(page), 10, 300, 200, 100);
    }
  }
  // Two pages with their pictures are out; the third page is still being drawn.
  EXPECT_EQ(sink.bytes.rfind("%PDF-1.2 \r\n", 0), 0u);
  // Page 1 went out when page 2 was added; page 2 stays in memory until Finish.
  EXPECT_NE(sink.bytes.find("(Seite 1) Tj"), std::string::npos);
  EXPECT_EQ(sink.bytes.find("(Seite 2) Tj"), std::string::npos);
  EXPECT_EQ(sink.bytes.find("/Type /Catalog"), std::string::npos) << "the document objects come last";
  EXPECT_EQ(streamed.Page(0).dictionary, nullptr) << "a written page is dropped";
  EXPECT_TRUE(streamed.FindImage("pic0")->Data().empty()) << "a written picture keeps no data";

  const std::string serialised = whole.Serialize();
  streamed.Finish();
  const std::string& file = sink.bytes;
  // The same objects as the document written at once, each exactly once, found through
  // a cross-reference table of their offsets.
  const int count = static_cast<int>(whole.ObjectCount());
  const auto xref = file.rfind("xref\r\n0 " + std::to_string(count + 1) + "\r\n");
  ASSERT_NE(xref, std::string::npos);
  // The table entries start after the "0 N" line, where N is count + 1.
  const std::size_t table = file.find("\r\n", xref + 6) + 2;
  for (int n = 1; n <= count; ++n) {
    const std::string entry = file.substr(table + 20 * n, 20);
    ASSERT_TRUE(std::regex_match(entry, std::regex("\\d{10} 00000 n\r\n"))) << entry;
    const std::size_t offset = std::stoul(entry.substr(0, 10));
    const std::string head = std::to_string(n) + " 0 obj\r\n";
    ASSERT_EQ(file.compare(offset, head.size(), head), 0) << n;
    const std::size_t end = file.find("\r\nendobj\r\n", offset);
    // Each streamed object, from its head up to endobj, must equal the same-numbered object of the
    // document serialised at once.
    EXPECT_EQ("\r\n" + file.substr(offset, end - offset), "\r\n" + std::to_string(n) + " 0 obj\r\n" + ObjectText(serialised, n))
        << n;
  }
  EXPECT_NE(file.find("startxref\r\n" + std::to_string(xref) + "\r\n%%EOF\r\n"), std::string::npos);
  EXPECT_EQ(file.size(), serialised.size());
  // Finish also closes the document.
  EXPECT_FALSE(streamed.IsOpen());
}

TEST(PdfDocument, FontsAreNamedInOrderOfFirstUseAndPagesListOnlyWhatTheyUse) {
  PdfDocument document(FixedTime);
  document.Begin({});
  document.RegisterImage("Logo", SmallImage());
  document.AddPage();
  auto& canvas = document.Canvas();
  // Arial-Bold becomes F1 because the page start already made Arial F0.
  canvas.SetFont("Arial-Bold", 12);
  canvas.TextInBox(32, 818, 241, 801, "KEM");
  document.AddPage();  // Arial only
  document.AddPage();
  // The canvas reference taken on the first page still draws on the current, third page.
  canvas.SetFont("Times-Roman", 10);
  canvas.DrawImageNaturalSize("Logo", 456, 818, 593, 777);
  const std::string file = document.Serialize();

  // Objects: catalog 1, info 2, page tree 3, image 4, page 5, contents 6, Arial 7,
  // Arial-Bold 8, page 9, contents 10, page 11, contents 12, Times-Roman 13.
  EXPECT_NE(ObjectText(file, 7).find("/BaseFont /Helvetica\r\n/Name /F0"), std::string::npos);
  EXPECT_NE(ObjectText(file, 8).find("/BaseFont /Helvetica-Bold\r\n/Name /F1"), std::string::npos);
  EXPECT_NE(ObjectText(file, 13).find("/BaseFont /Times-Roman\r\n/Name /F2"), std::string::npos);
  // A page lists only the fonts it selected, F0 included through the page start. It lists only the
  // images it drew, even though Logo was registered, as object 4, before any page.
  EXPECT_NE(ObjectText(file, 5).find("/Font <<\r\n/F0 7 0 R\r\n/F1 8 0 R\r\n>>\r\n/XObject <<\r\n>>"),
            std::string::npos);
  EXPECT_NE(ObjectText(file, 9).find("/Font <<\r\n/F0 7 0 R\r\n>>\r\n/XObject <<\r\n>>"), std::string::npos);
  EXPECT_NE(ObjectText(file, 11).find("/Font <<\r\n/F0 7 0 R\r\n/F2 13 0 R\r\n>>\r\n/XObject <<\r\n/Logo 4 0 R\r\n>>"),
            std::string::npos);
  // Every page starts with the selection of Arial 10, whatever the page before ended with.
  for (int contents : {6, 10, 12}) EXPECT_NE(ObjectText(file, contents).find("stream\r\n/F0 10 Tf\n"), std::string::npos);
}

TEST(PdfDocument, PageSizeInformationAndCatalogSettings) {
  PdfDocument document(FixedTime);
  PdfDocumentOptions options;
  options.page_mode = PdfPageMode::FullScreen;
  options.page_layout = PdfPageLayout::TwoColumnRight;
  // The first three flags, true, appear as HideToolbar, HideMenubar and HideWindowUI; the false
  // ones are left out.
  options.viewer_preferences = {true, true, true, false, false};
  options.info = {{"Title", "Knoten (1)"}};
  document.Begin(options);
  // Author lands after CreationDate but before ModDate in the information dictionary.
  document.SetInfoText("Author", "M\xFCller");
  document.AddPage();
  // SetPageSize applies to the current page, so the swapped width and height show in its MediaBox.
  document.SetPageSize(842, 596);
  const std::string file = document.Serialize();
  EXPECT_NE(file.find("/MediaBox [0 0 842 596 ]"), std::string::npos);
  EXPECT_NE(file.find("/Producer (RavoVEV PDF 1.0)\r\n/Title (Knoten \\(1\\))\r\n/CreationDate (D:20240307090501)"
                      "\r\n/Author (M\xFCller)\r\n/ModDate"),
            std::string::npos);
  // Without outlines no outline root is made, so the page tree is object 3.
  EXPECT_NE(file.find("/Type /Catalog\r\n/Pages 3 0 R\r\n/PageMode /FullScreen\r\n/PageLayout /TwoColumnRight\r\n"
                      "/ViewerPreferences <<\r\n/HideToolbar true\r\n/HideMenubar true\r\n/HideWindowUI true\r\n>>"),
            std::string::npos);
  EXPECT_EQ(file.find("/Outlines"), std::string::npos);  // outlines off: no outline root
}

TEST(PdfDocument, MisuseRaisesItsFixedText) {
  struct Case {
    const char* expected;
    std::function<void(PdfDocument&)> misuse;
  } cases[] = {
      {"no document is open: no canvas", [](PdfDocument& d) { d.Canvas(); }},
      {"no document is open: no information dictionary", [](PdfDocument& d) { d.Info(); }},
      {"no document is open: no catalog", [](PdfDocument& d) { d.Catalog(); }},
      {"cannot add a page: no page tree", [](PdfDocument& d) { d.AddPage(); }},
      {"nothing to save: no document", [](PdfDocument& d) { d.Serialize(); }},
      {"nothing to save: no document", [](PdfDocument& d) { d.Begin({}); d.Serialize(); }},
      {"unknown font name: Helvetica", [](PdfDocument& d) { d.Begin({}); d.AddPage(); d.Canvas().SetFont("Helvetica", 10); }},
      {"font size out of range", [](PdfDocument& d) { d.Begin({}); d.AddPage(); d.Canvas().SetFont("Arial", 300.5); }},
      {"font size out of range", [](PdfDocument& d) { d.Begin({}); d.AddPage(); d.Canvas().SetFont("Arial", -1); }},
      {"word spacing must not be negative", [](PdfDocument& d) { d.Begin({}); d.AddPage(); d.Canvas().SetWordSpacing(-0.5); }},
      {"an image named Logo exists already",
       [](PdfDocument& d) { d.Begin({}); d.RegisterImage("Logo", SmallImage()); d.RegisterImage("Logo", SmallImage()); }},
      {"not an image object", [](PdfDocument& d) { d.Begin({}); d.RegisterImage("X", std::make_unique<PdfStream>()); }},
      {"not an image object", [](PdfDocument& d) { d.Begin({}); d.RegisterImage("X", std::make_unique<PdfNumber>(1)); }},
      {"image not found: Pic7", [](PdfDocument& d) { d.Begin({}); d.AddPage(); d.Canvas().DrawImage("Pic7"); }},
      {"image not found: Pic7", [](PdfDocument& d) { d.Begin({}); d.AddPage(); d.Canvas().DrawImageStretched("Pic7", 0, 10, 10, 0); }},
      {"image not found: Pic7", [](PdfDocument& d) { d.Begin({}); d.AddPage(); d.Canvas().DrawImageNaturalSize("Pic7", 0, 10, 10, 0); }},
      {"no document is open: no canvas", [](PdfDocument& d) { d.Begin({}); d.Canvas().ShowText("x"); }},
  };
  // Each case gets a fresh document so no state carries over, and the message is compared exactly.
  // Begin without a page still gives no canvas and nothing to save.
  for (const auto& c : cases) {
    PdfDocument document(FixedTime);
    try {
      c.misuse(document);
      ADD_FAILURE() << "no error, expected " << c.expected;
    } catch (const PdfError& error) {
      EXPECT_STREQ(error.what(), c.expected);
    }
  }
}

TEST(PdfDocument, FailedDrawingLeavesTheContentsUntouched) {
  PdfDocument document(FixedTime);
  document.Begin({});
  document.AddPage();
  const std::string before = document.CurrentPage()->contents->Data();
  // Both calls throw before anything is appended, so the contents still hold only the page start.
  EXPECT_THROW(document.Canvas().DrawImageNaturalSize("Missing", 0, 10, 10, 0), PdfError);
  EXPECT_THROW(document.Canvas().SetFont("Arial", 400), PdfError);
  EXPECT_EQ(document.CurrentPage()->contents->Data(), before);
}

TEST(PdfDocument, SaveReplacesTheFileWholeOrNotAtAll) {
  const auto dir = test::MakeScratchDir("pdfsave");
  const std::string path = (dir / "project.pdf").string();
  test::WriteBytes(path, "old content");

  PdfDocument empty(FixedTime);
  empty.Begin({});
  // A document without pages throws before the file is touched.
  EXPECT_THROW(empty.Save(path), PdfError);  // no page: nothing written
  EXPECT_EQ(test::ReadBytes(path), "old content");

  PdfDocument document(FixedTime);
  document.Begin(PrintOptions());
  document.AddPage();
  const std::string missing_folder = (dir / "no such folder" / "x.pdf").string();
  try {
    document.Save(missing_folder);
    ADD_FAILURE() << "saved into a missing folder";
  } catch (const PdfError& error) {
    // The message quotes the path it could not create.
    EXPECT_EQ(std::string(error.what()), "Cannot create file \"" + missing_folder + "\"");
  }
  document.Save(path);
  EXPECT_EQ(test::ReadBytes(path), document.Serialize());
  // Only project.pdf remains in the folder, so saving leaves no extra file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

TEST(PdfDocument, BeginStartsAfresh) {
  PdfDocument document(FixedTime);
  document.Begin(PrintOptions());
  document.AddPage();
  document.RegisterImage("Logo", SmallImage());
  // Begin on an open document discards its pages and images. With default options it leaves only
  // the catalog, information and page tree objects.
  document.Begin({});
  EXPECT_EQ(document.PageCount(), 0u);
  EXPECT_FALSE(document.HasImage("Logo"));
  EXPECT_EQ(document.ObjectCount(), 3u);  // catalog, information, page tree
  document.Close();
  // After Close, Catalog throws as it does on a document never begun.
  EXPECT_FALSE(document.IsOpen());
  EXPECT_THROW(document.Catalog(), PdfError);
}

}  // namespace
}  // namespace ravovev

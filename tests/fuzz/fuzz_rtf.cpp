// The rich-text layer: parse the input, edit its paragraphs, append it to itself and to
// an empty document, and check that what it writes is read back with the same texts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz_support.h"
#include "outputs/rtf/rtf_document.h"
#include "outputs/rtf/rtf_tokens.h"

using namespace ravovev;

namespace {

std::vector<std::string> Texts(const RtfDocument& document) {
  std::vector<std::string> texts;
  for (int i = 0; i < document.ParagraphCount(); ++i) {
    texts.push_back(document.ParagraphText(i));
  }
  return texts;
}

std::string Visible(const std::string& text) {
  std::string shown;
  for (unsigned char c : text) {
    if (c >= 32 && c < 127) {
      shown += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "<%02X>", c);
      shown += hex;
    }
  }
  return shown;
}

// Stops with both paragraph lists on stderr, so a finding shows what differed.
void RequireSameTexts(const std::vector<std::string>& expected, const std::vector<std::string>& actual,
                      const char* what) {
  if (expected == actual) return;
  std::fprintf(stderr, "%s: paragraph texts differ (%zu before, %zu after)\n", what, expected.size(), actual.size());
  for (std::size_t i = 0; i < expected.size() || i < actual.size(); ++i)
    std::fprintf(stderr, "  %zu: [%s] -> [%s]\n", i, i < expected.size() ? Visible(expected[i]).c_str() : "-",
                 i < actual.size() ? Visible(actual[i]).c_str() : "-");
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::InputText(data, size);
  try {
    TokenizeRtf(text);
  } catch (const RtfError&) {
  }
  RtfDocument document;
  try {
    document = RtfDocument::Parse(text);
  } catch (const RtfError&) {
    return 0;  // malformed rich text is refused on purpose
  }

  // What the layer writes, it reads back with the same paragraph texts.
  const std::string written = document.ToRtf();
  RtfDocument again;
  try {
    again = RtfDocument::Parse(written);
  } catch (const RtfError&) {
    std::abort();
  }
  RequireSameTexts(Texts(document), Texts(again), "written and read back");

  // Editing keeps the document writable and readable.
  const std::string inserted = "Schieber {DN 100} \\ \xE4\xF6\xFC\t";
  if (document.ParagraphCount() > 0) {
    document.ReplaceParagraphText(0, inserted);
    if (document.ParagraphText(0) != inserted) std::abort();
  }
  document.InsertParagraph(document.ParagraphCount() / 2, inserted);
  document.AppendParagraph("Ende");
  RtfDocument combined;
  combined.AppendDocument(document);
  combined.AppendDocument(again);
  for (int i = 0; i < combined.ParagraphCount(); ++i) combined.FontName(combined.Paragraph(i).StartFormat().font);
  try {
    const RtfDocument reread = RtfDocument::Parse(combined.ToRtf());
    RequireSameTexts(Texts(combined), Texts(reread), "edited, written and read back");
  } catch (const RtfError&) {
    std::abort();
  }
  return 0;
}

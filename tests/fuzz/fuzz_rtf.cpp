// The rich-text layer: parse the input, edit its paragraphs, append it to itself and to
// an empty document, and check that what it writes is read back with the same texts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "outputs/rtf/rtf_document.h"
#include "outputs/rtf/rtf_tokens.h"

using namespace ravovev;

namespace {

std::vector<std::string> Texts(const RtfDocument& document) {
  std::vector<std::string> texts;
  for (int i = 0; i < document.ParagraphCount(); ++i) texts.push_back(document.ParagraphText(i));
  return texts;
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
  if (Texts(again) != Texts(document)) std::abort();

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
    if (Texts(reread) != Texts(combined)) std::abort();
  } catch (const RtfError&) {
    std::abort();
  }
  return 0;
}

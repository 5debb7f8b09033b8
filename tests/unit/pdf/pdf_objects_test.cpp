/*
 * Checks how each PDF object kind writes itself into a string. It also checks how a dictionary
 * orders, hides and removes entries, how a stream corrects its own dictionary, and how
 * PdfObjectTable numbers registered objects so others can point at them by reference.
 */
#include "pdf/pdf_objects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ravovev {
namespace {

std::string Written(PdfObject& object) {
  std::string out;
  object.Write(out);
  return out;
}

TEST(PdfObjects, SimpleKindsWriteThemselves) {
  PdfNull null_object;
  PdfBoolean yes(true), no(false);
  PdfNumber positive(596), negative(-42), zero(0);
  PdfReal real(0.85);
  EXPECT_EQ(Written(null_object), "null");
  EXPECT_EQ(Written(yes), "true");
  EXPECT_EQ(Written(no), "false");
  EXPECT_EQ(Written(positive), "596");
  EXPECT_EQ(Written(negative), "-42");
  EXPECT_EQ(Written(zero), "0");
  EXPECT_EQ(Written(real), "0.85");
}

// Parentheses, backslash and the control characters \r \n \t \b \f get backslash escapes; bytes
// above 127 are written unchanged, one byte each.
TEST(PdfObjects, LiteralStringsEscapeOnlyWhatTheyMust) {
  struct Case {
    std::string text;
    std::string written;
  } cases[] = {
      {"", "()"},
      {"St\xFC" "ck (2)", "(St\xFC" "ck \\(2\\))"},  // the u umlaut stays the single byte 252
      {"a\\b", "(a\\\\b)"},
      {"\r\n\t\b\f", "(\\r\\n\\t\\b\\f)"},
      {"\x80\xE4\xDF", "(\x80\xE4\xDF)"},  // euro sign, a umlaut, sharp s unchanged
      {"))((", "(\\)\\)\\(\\()"},
  };
  for (const auto& c : cases) {
    PdfText text(c.text);
    EXPECT_EQ(Written(text), c.written) << c.text;
  }
}

// Bytes outside '!' to '~', the '#' itself and the delimiters become # plus two upper-case hex
// digits, so the space in "Logo 12" becomes #20.
TEST(PdfObjects, NamesEscapeDelimitersAndBytesOutsidePrintableAscii) {
  struct Case {
    std::string name;
    std::string written;
  } cases[] = {
      {"Type", "/Type"},
      {"Logo 12", "/Logo#2012"},
      {"a#b%c(d)e/f<g>h[i]j{k}", "/a#23b#25c#28d#29e#2Ff#3Cg#3Eh#5Bi#5Dj#7Bk#7D"},
      {"\xFC" "\x7F", "/#FC#7F"},
      {"!~", "/!~"},
  };
  for (const auto& c : cases) {
    PdfName name(c.name);
    EXPECT_EQ(Written(name), c.written) << c.name;
  }
}

// Every element, nested arrays included, is followed by one blank, and an empty array holds none.
TEST(PdfObjects, ArraysEndEveryElementWithABlank) {
  PdfArray empty;
  EXPECT_EQ(Written(empty), "[]");
  PdfArray names;
  for (const char* n : {"PDF", "Text", "ImageC"}) names.Add(std::make_unique<PdfName>(n));
  EXPECT_EQ(Written(names), "[/PDF /Text /ImageC ]");
  PdfArray nested;
  nested.Add(std::make_unique<PdfNumber>(0));
  nested.Add(std::make_unique<PdfArray>());
  EXPECT_EQ(Written(nested), "[0 [] ]");
}

TEST(PdfObjects, DictionaryKeepsInsertionOrderAndSettingMovesTheKeyToTheEnd) {
  PdfDictionary dict;
  dict.SetName("Type", "Page");
  dict.SetNumber("Count", 1);
  dict.SetText("Title", "x");
  dict.SetNumber("Count", 2);  // replaces and moves behind Title
  // The third argument marks an entry that is kept in memory but left out when the dictionary is
  // written.
  dict.Set("Hidden", std::make_unique<PdfNumber>(7), true);
  EXPECT_EQ(Written(dict), "<<\r\n/Type /Page\r\n/Title (x)\r\n/Count 2\r\n>>");
  ASSERT_NE(dict.Find("Hidden"), nullptr);  // internal entries stay readable in memory
  EXPECT_EQ(dynamic_cast<PdfNumber*>(dict.Find("Hidden"))->Value(), 7);
  // Remove reports whether the key was present, so the second call returns false.
  EXPECT_TRUE(dict.Remove("Title"));
  EXPECT_FALSE(dict.Remove("Title"));
  EXPECT_EQ(Written(dict), "<<\r\n/Type /Page\r\n/Count 2\r\n>>");
}

TEST(PdfObjects, StreamSetsItsLengthAndDropsACompressionItDoesNotApply) {
  PdfStream stream;
  auto filter = std::make_unique<PdfArray>();
  filter->Add(std::make_unique<PdfName>("FlateDecode"));
  stream.Dictionary().Set("Filter", std::move(filter));
  stream.Dictionary().SetNumber("Length", 999);
  stream.Data() = "q\nQ\n";
  // The stream empties the Filter array because it writes the data as given. It replaces Length
  // 999 by the real 4 bytes and puts a newline between the data and endstream.
  EXPECT_EQ(Written(stream), "<<\r\n/Filter []\r\n/Length 4\r\n>>\r\nstream\r\nq\nQ\n\nendstream");
}

TEST(PdfObjects, RegisteredObjectsAreNumberedAndAppearElsewhereAsReferences) {
  PdfObjectTable table;
  auto& first = table.Register(std::make_unique<PdfDictionary>());
  auto& second = table.Register(std::make_unique<PdfNumber>(5));
  // Objects are numbered from 1 in the order they are registered.
  EXPECT_EQ(first.ObjectNumber(), 1);
  EXPECT_EQ(second.ObjectNumber(), 2);
  first.SetReference("Value", second);
  first.Set("Raw", std::make_unique<PdfRawData>("<00FF00 >"));
  std::string out;
  table.WriteIndirect(1, out);
  table.WriteIndirect(2, out);
  // A reference writes as the object number, generation 0 and R. Raw data is written verbatim, and
  // each indirect object sits between obj and endobj lines.
  EXPECT_EQ(out,
            "1 0 obj\r\n<<\r\n/Value 2 0 R\r\n/Raw <00FF00 >\r\n>>\r\nendobj\r\n"
            "2 0 obj\r\n5\r\nendobj\r\n");
}

}  // namespace
}  // namespace ravovev

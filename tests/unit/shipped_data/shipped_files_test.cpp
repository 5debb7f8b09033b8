// The files that travel beside the catalogue: pictures, icons and tender texts, and
// the byte form (code page 1252, CR LF) of the catalogue resources.
#include <gtest/gtest.h>

#include <cstdio>

#include "shipped_files.h"
#include "test_support.h"
#include "util/numbers.h"
#include "util/separated_text.h"
#include "util/text_file.h"

namespace ravovev::shipped {
namespace {

std::string Bytes(const std::string& relative) { return test::ReadBytes(Source(relative)); }

TEST(ShippedFiles, CatalogueResourcesAreCodePage1252WithCrLf) {
  for (const char* name : {"SUMGE.txt", "DXFS.txt", "TREE.txt", "TREEEN.txt"}) {
    SCOPED_TRACE(name);
    std::string bytes = Bytes(std::string("resources/catalogue/") + name);
    ASSERT_FALSE(bytes.empty());
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') {
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
      }
      if (bytes[i] == '\r') {
        ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
      }
    }
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // UTF-8 would write the registered sign as C2 AE; code page 1252 writes AE alone
    EXPECT_EQ(bytes.find("\xC2\xAE"), std::string::npos);
  }
  EXPECT_NE(Bytes("resources/catalogue/TREE.txt").find("NURO\xAE GERO\xAE 200"), std::string::npos);
}

// "dxffront0" names a picture in jpg/, "ausde"/"ausen" tender texts in rtf/, "iconnum"
// an icon of the tree's icon list.
TEST(ShippedFiles, EveryFileTheCatalogueNamesExists) {
  struct Case {
    const char* keyword;
    const char* folder;
    bool placeable_only;  // needed by every definition that has type rows
  } cases[] = {{"dxffront0", "resources/jpg/", true}, {"ausde", "resources/rtf/", false},
               {"ausen", "resources/rtf/", false}};
  auto definitions = Definitions(Lines("resources/catalogue/SUMGE.txt"));
  ASSERT_FALSE(definitions.empty());
  for (const auto& def : definitions) {
    bool placeable = !def.Rows("typ").empty();
    for (const auto& c : cases) {
      std::string file = def.Value(c.keyword);
      if (file.empty()) {
        EXPECT_TRUE(c.placeable_only && !placeable) << def.body[0] << " has no " << c.keyword << " line";
        continue;
      }
      EXPECT_TRUE(FileExists(Source(std::string(c.folder) + file))) << c.folder << file;
    }
    if (placeable) {
      int icon = StrToIntMibo(def.Value("iconnum"));
      EXPECT_GE(icon, 1) << def.body[0];
      EXPECT_NE(icon, 35) << "icon 35 is the fallback picture: " << def.body[0];
      char name[40];
      std::snprintf(name, sizeof name, "resources/icons/tree_%02d.png", icon - 1);
      EXPECT_TRUE(FileExists(Source(name))) << name;
    }
  }
  EXPECT_TRUE(FileExists(Source("resources/icons/tree_34.png"))) << "fallback icon, index 34";
}

TEST(ShippedFiles, PicturesHaveTheirFormat) {
  struct Case {
    const char* file;
    int width;   // 0: any
    int height;
  } cases[] = {{"resources/jpg/geroms.jpg", 150, 150},
               {"resources/jpg/Header_NURO-CAD_de.jpg", 0, 0},
               {"resources/jpg/Header_NURO-CAD_en.jpg", 0, 0},
               {"resources/jpg/logo.jpg", 137, 41}};
  for (const auto& c : cases) {
    std::string b = Bytes(c.file);
    ASSERT_GE(b.size(), 4u) << c.file;
    EXPECT_EQ(b.substr(0, 3), "\xFF\xD8\xFF") << c.file << " is no JPEG";
    if (!c.width) continue;
    // the frame header (SOF0..SOF2) holds height and width
    size_t i = 2;
    int w = 0, h = 0;
    while (i + 9 < b.size()) {
      unsigned char marker = static_cast<unsigned char>(b[i + 1]);
      int length = (static_cast<unsigned char>(b[i + 2]) << 8) | static_cast<unsigned char>(b[i + 3]);
      if (marker >= 0xC0 && marker <= 0xC2) {
        h = (static_cast<unsigned char>(b[i + 5]) << 8) | static_cast<unsigned char>(b[i + 6]);
        w = (static_cast<unsigned char>(b[i + 7]) << 8) | static_cast<unsigned char>(b[i + 8]);
        break;
      }
      i += 2 + length;
    }
    EXPECT_EQ(w, c.width) << c.file;
    EXPECT_EQ(h, c.height) << c.file;
  }
}

// Each tender text holds the paragraphs the tender-text output replaces: one beginning
// "DN ", one beginning with the quantity word, and an example paragraph followed by an
// empty paragraph, where the chosen variant is inserted.
TEST(ShippedFiles, TenderTextsHoldTheParagraphsTheOutputFillsIn) {
  struct Case {
    const char* keyword;
    const char* quantity;
    const char* example;
  } cases[] = {{"ausde", "St\xFC" "ck", "z. B."}, {"ausen", "Pc ..", "e.g."}};
  auto definitions = Definitions(Lines("resources/catalogue/SUMGE.txt"));
  for (const auto& def : definitions)
    for (const auto& c : cases) {
      std::string file = def.Value(c.keyword);
      SCOPED_TRACE(file);
      std::string rtf = Bytes("resources/rtf/" + file);
      ASSERT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
      EXPECT_NE(rtf.find("{\\fonttbl"), std::string::npos);
      for (unsigned char ch : rtf) EXPECT_LT(ch, 0x80) << "bytes >= 0x80 are written as \\'hh";
      auto paras = RtfParagraphs(rtf);
      auto begins = [&](const std::string& p, const std::string& with) { return p.rfind(with, 0) == 0; };
      int dn = 0, quantity = 0, example = 0;
      for (size_t i = 0; i < paras.size(); ++i) {
        if (begins(paras[i], "DN ")) ++dn;
        if (begins(paras[i], c.quantity)) ++quantity;
        if (UpperCase(paras[i]).find(UpperCase(c.example)) != std::string::npos) {
          ++example;
          EXPECT_TRUE(i + 1 < paras.size() && paras[i + 1].empty()) << "no empty paragraph after the example";
        }
      }
      EXPECT_EQ(dn, 1);
      EXPECT_EQ(quantity, 1);
      EXPECT_EQ(example, 1);
      ASSERT_FALSE(paras.empty());
      EXPECT_EQ(paras[0], def.names[c.keyword[3] == 'd' ? 0 : 1]) << "the text starts with the part's name";
    }
}

}  // namespace
}  // namespace ravovev::shipped

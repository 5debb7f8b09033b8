/*
 * Checks the shipped language tables and the table loader. For each window's table file, the bytes
 * must be code page 1252 with CR LF line ends, and the lines must split into whole three-line
 * blocks. The message blocks must come first, in the order of the expected lists, and a MultiLang
 * fed the table must translate every key to the expected German and English text. The loader tests
 * cover every line-end style, empty lines kept as empty texts, the path layout and the error
 * raised for a missing file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_window.h"
#include "i18n/language_table.h"
#include "i18n/multi_lang.h"
#include "test_support.h"
#include "util/codepage.h"

namespace ravovev {
namespace {

using Lines = std::vector<std::string>;

struct Message {
  const char* key;
  const char* german;   // UTF-8 here, code page 1252 in the table
  const char* english;
};

// The shipped vocabulary in its required order.
const std::vector<Message> kMainMessages = {
    {"%Form%", "KEM UseNURO®plus 6.1 Planungsprogramm - ", "KEM UseNURO®plus 6.1 Planning Program - "},
    {"@GERO200MS", "NURO® GERO® 200 Absperrschieber MU/SP", "NURO® GERO® 200 Gate Valve socket/spigot"},
    {"@PEHDChangeText1", "PE-HD Rohre müssen generell", "PE-HD pipes must always be laid with"},
    {"@PEHDChangeText2", "längskraftschlüssig verlegt werden", "longitudinal non-positive stop element"},
    {"@PEHDChangeText3", "=> NURO Stop PE-HD notwendig!!", "=> NURO Stop PE-HD neccessary!!"},
    {"@PEHDChangeText4", "(wurde automatisch ergänzt)", "(was completed automatically)"},
    {"@NuroStopPE-HD", "NURO®stop Zugsicherung PE-HD", "NURO®stop Pull-Lock PE-HD"},
    {"@PE-HD-Rohrende", "Rohrende PE-HD", "Pipeend PE-HD"},
    {"@RavoVevFile", "RavoVEV Datei", "Nuro CAD File"},
    {"@HelpMissing", "Diese Datei fehlt im Programmordner:", "This file is missing from the program folder:"},
    {"@CopyFailed", "Die Kopie konnte nicht geschrieben werden:", "The copy could not be written:"},
    {"@NoPrinter", "Es ist kein Drucker eingerichtet. Stattdessen in eine PDF-Datei drucken?",
     "No printer is set up. Print to a PDF file instead?"},
    {"@Bereit", "Bereit", "Ready"},
    {"@Delete", "Entfernen?", "Delete?"},
    {"@ElementFirst", "Sie müssen zuerst ein Element auswählen!", "You have to choose an element first!"},
    {"@Newname", "Neuer Name", "New name"},
    {"@Newname2", "Neuen Namen wählen!", "Choose a new name, please!"},
    {"@PipeEndPE-HD", "Rohrende PE-HD", "Pipe end PE-HD"},
    {"@PointnotOK", "Dieser Punkt ist nicht fertig!", "This point is incomplete!"},
    {"@Punkt", "Punkt", "Point"},
    {"@Save", "Speichern?", "Save?"},
    {"@SMDA125", "Sie müssen ein SM-Stück DA 125 einfügen!", "You have to insert an SM-Piece DA125!"},
    {"@SMDA180", "Sie müssen ein SM-Stück DA 180 einfügen!", "You have to insert an SM-Piece DA180!"},
    {"@TwoPoint", "Bitte zwei Punkte auswählen!", "Choose two junctions, please!"},
    {"@Summary", "Zusammenfassung", "Summary"},
    {"@Stuck", "Stk.", "Piece"},
    {"@PointnotOKCaption", "(nicht vollständig)", "(incomplete)"},
    {"@Hinweiss", "Hinweis: Maßangaben in mm", "Note: Dimensions in mm"},
    {"@Utf8Converted",
     "Die Datei \"%FILE%\" war als UTF-8 gespeichert und wurde umgewandelt; beim Speichern wird sie wie immer im "
     "Zeichensatz Windows-1252 geschrieben.",
     "The file \"%FILE%\" was stored as UTF-8 and has been converted; saving writes it in the Windows-1252 "
     "character set as always."},
    {"@ReadOnlyFile",
     "Die Datei ist schreibgeschützt und wurde nicht ersetzt. Mit \"Speichern als...\" lässt sich das Projekt unter "
     "einem anderen Namen speichern.",
     "The file is read-only and has not been replaced. Use \"Save as...\" to store the project under another name."},
    {"@RotationRefused", "Der Drehwinkel \"%VALUE%\" wird nicht angenommen: erlaubt sind Zahlen von -1000000 bis 1000000.",
     "The rotation \"%VALUE%\" is refused: numbers from -1000000 to 1000000 are allowed."},
    {"@FaultInLine", "Zeile %LINE%, Knotenpunkt \"%NAME%\", %WHERE%: %REASON%",
     "line %LINE%, junction \"%NAME%\", %WHERE%: %REASON%"},
    {"@FaultStateField", "Feld 2 (Zustand), Wert %PART%", "field 2 (state), value %PART%"},
    {"@FaultElementField", "Element %ELEMENT%, Feld %FIELD% (%COLUMN%)", "element %ELEMENT%, field %FIELD% (%COLUMN%)"},
    {"@FaultEmpty", "der Wert fehlt (ist die Datei abgeschnitten?)", "the value is missing (is the file truncated?)"},
    {"@FaultAngle", "der Drehwinkel \"%VALUE%\" ist keine endliche Zahl von -1000000 bis 1000000",
     "the rotation \"%VALUE%\" is not a finite number from -1000000 to 1000000"},
};

// The lists window's messages, checked in the same way and order as the main window's.
const std::vector<Message> kListsMessages = {
    {"@Tyton", "Tyton-Dichtung", "Tyton sealing"},
    {"@GKS", "GKS-Dichtung", "GKS sealing"},
    {"@GKSEdel", "GKS-Dichtung + Edelstahlstützhülse", "GKS Sealing  + Supporting sleeve"},
};

TEST(ShippedTables, HoldEveryMessageInOrderWithGermanAndEnglishText) {
  struct Table {
    const char* window;
    const std::vector<Message>* messages;
  };
  // Each table is found below the source directory under its window name.
  for (const Table& table : {Table{"frmMain", &kMainMessages}, Table{"frmLists", &kListsMessages}}) {
    SCOPED_TRACE(table.window);
    const std::string path = LanguageTablePath(RAVOVEV_SOURCE_DIR, table.window);
    const std::string bytes = test::ReadBytes(path);
    // Code page 1252 with CR LF: no UTF-8 sequences, no bare LF.
    EXPECT_EQ(Utf8ToCp1252(bytes), bytes);
    // Any LF must follow a CR; together with the conversion check above, this pins the file to
    // code page 1252 with CR LF.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') {
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
      }
    }

    const Lines words = LoadLanguageTable(path);
    // A block is three lines: key, German text, English text. A remainder would leave the last
    // block without one of its texts.
    ASSERT_EQ(words.size() % 3, 0u);
    // Every message has two non-empty texts (component blocks may hold empty captions,
    // such as the English "actPDF" or the status panels), and the messages lead in order.
    for (std::size_t i = 0; i < words.size(); i += 3) {
      // Only message blocks are checked: keys starting with '@', plus the window caption key. An
      // empty key line is skipped before its first character is read.
      if (words[i].empty() || (words[i][0] != '@' && words[i] != "%Form%")) continue;
      EXPECT_FALSE(words[i + 1].empty()) << words[i];
      EXPECT_FALSE(words[i + 2].empty()) << words[i];
    }
    // Keeps the indexed comparison below inside the table.
    ASSERT_GE(words.size(), table.messages->size() * 3);
    for (std::size_t m = 0; m < table.messages->size(); ++m)
      EXPECT_EQ(words[m * 3], (*table.messages)[m].key) << "block " << m;

    // A window without controls is enough, because only Translate is checked; applying a language
    // still writes the %Form% text to the fake caption.
    test::FakeWindow window;
    MultiLang ml(window);
    ml.SetWords(words);
    for (int language : {0, 1}) {
      ml.SetActiveLanguage(language);
      // Translate returns the table's code page 1252 bytes, so they are converted to UTF-8 before
      // being compared with the literals.
      for (const Message& message : *table.messages)
        EXPECT_EQ(Cp1252ToUtf8(ml.Translate(message.key)), language == 0 ? message.german : message.english)
            << message.key;
    }
  }
}

// Applying language 1 writes the English %Form% text to the window caption. The lookup ignores
// case, so "@NewName2" finds the "@Newname2" block.
TEST(ShippedTables, MainWindowCaptionIsAppliedFromTheTable) {
  test::FakeWindow window;
  MultiLang ml(window);
  ml.SetWords(LoadLanguageTable(LanguageTablePath(RAVOVEV_SOURCE_DIR, "frmMain")));
  ml.SetActiveLanguage(1);
  EXPECT_EQ(Cp1252ToUtf8(window.caption), "KEM UseNURO®plus 6.1 Planning Program - ");
  EXPECT_EQ(ml.Translate("@NewName2"), "Choose a new name, please!");
}

TEST(LoadLanguageTable, AcceptsEveryLineEndAndKeepsEmptyTexts) {
  auto dir = test::MakeScratchDir("lang");
  const Lines expected = {"Label1", "", "Label", "@Msg", "Text", ""};
  // Each line end is tried in turn, including a lone CR. The final line end must not add an empty
  // trailing line, and empty lines stay as empty texts, so the blocks keep their three-line
  // alignment.
  for (const std::string eol : {"\r\n", "\n", "\r"}) {
    std::string bytes;
    for (const auto& line : expected) bytes += line + eol;
    test::WriteBytes(dir / "frmTest.txt", bytes);
    EXPECT_EQ(LoadLanguageTable((dir / "frmTest.txt").string()), expected) << (eol == "\n" ? "LF" : "other");
  }
}

TEST(LoadLanguageTable, MissingFileRaisesWithItsPath) {
  auto dir = test::MakeScratchDir("lang");
  // LanguageTablePath appends resources/lang/<window>.txt straight onto the base, so the base must
  // end in a separator.
  const std::string path = LanguageTablePath(dir.string() + "/", "frmNone");
  EXPECT_EQ(path, dir.string() + "/resources/lang/frmNone.txt");
  try {
    LoadLanguageTable(path);
    FAIL() << "no error";
  } catch (const LanguageTableError& e) {
    // The error text quotes the full path that failed to open.
    EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + path + "\".");
  }
}

}  // namespace
}  // namespace ravovev

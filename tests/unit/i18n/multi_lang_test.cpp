/*
 * Exercises MultiLang against the fake window: Translate's key lookup and default-language
 * fallback, the refusal of a language index outside the two-language table, the after-change
 * notification and per-language fonts. It also covers the walk that applies each block to a
 * control. Words are a flat list read in blocks of three lines: key, German, English. A block
 * keyed by a single quote continues the preceding control, and one keyed quote-.Hint sets that
 * control's hint. Each test builds the window, calls SetWords and other setters, then calls
 * SetActiveLanguage, which runs the walk before raising the notification.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_window.h"
#include "i18n/multi_lang.h"
#include "util/codepage.h"

namespace ravovev {
namespace {

using test::FakeWindow;
using test::RecordingMessages;
using Lines = std::vector<std::string>;

const std::string Q = "\"";        // continuation key
const std::string H = "\".Hint";   // hint key

// ---------------------------------------------------------------- Translate

TEST(Translate, LooksUpKeysIgnoringCaseAndReturnsUnknownKeysLowered) {
  FakeWindow window;
  MultiLang ml(window);
  // Blocks are read in threes from the start; the last one has only two lines and is therefore
  // incomplete.
  ml.SetWords({"@Newname", "Neuer Name", "New name",        //
               "cbxMir", "Nein", "No",                      //
               Q, "Ja", "Yes",                              //
               "@Empty", "", "only English",                //
               "@Newname", "zweiter", "second",             //
               "@Tail", "unvollständig"});                  // incomplete trailing block
  struct Case {
    std::string key;
    int language;
    std::string expected;
  };
  // For duplicate keys Translate takes the first block, whereas the walk tests below show a later
  // component block overwriting an earlier one. Lowering also covers the code-page letters in the
  // last key but one.
  const std::vector<Case> cases = {
      {"@NewName", 0, "Neuer Name"},             // case ignored, first of two blocks wins
      {"@NEWNAME", 1, "New name"},
      {"cbxmir", 1, "No"},                       // component key lines take part too
      {"\"", 1, "Yes"},
      {"@Empty", 0, ""},                         // empty text stays empty without default
      {"@NoSuchKey", 0, "@nosuchkey"},           // absent: the key in lower case
      {"@Tail", 0, "@tail"},                     // an incomplete block is never used
      {Utf8ToCp1252("@ÄÖÜ-Key"), 1, Utf8ToCp1252("@äöü-key")},
      {"", 0, ""},
  };
  for (const auto& c : cases) {
    ml.SetActiveLanguage(c.language);
    EXPECT_EQ(ml.Translate(c.key), c.expected) << c.key << " in language " << c.language;
  }
}

TEST(Translate, EmptyTextFallsBackToDefaultLanguageOnlyWhenEnabled) {
  FakeWindow window;
  MultiLang ml(window);
  // "@A" has no English text and "@B" has no German text.
  ml.SetWords({"@A", "Deutsch", "", "@B", "", "English"});
  ml.SetActiveLanguage(1);
  // Fallback is off by default, so the empty English text is returned as it is.
  EXPECT_EQ(ml.Translate("@A"), "");
  ml.SetDefaultEnabled(true);
  // With fallback on, an empty text in the active language is replaced by the default language's
  // text; the default starts as 0.
  EXPECT_EQ(ml.Translate("@A"), "Deutsch");
  EXPECT_EQ(ml.Translate("@B"), "English");
  ml.SetDefaultLanguage(1);
  ml.SetActiveLanguage(0);
  // With default 1 and active 0, the missing German text of "@B" is taken from English.
  EXPECT_EQ(ml.Translate("@B"), "English");
}

// ---------------------------------------------------------------- refused language

TEST(ActiveLanguage, IndexOutsideTheTableIsReportedAndChangesNothing) {
  // Only languages 0 and 1 exist, so 2 and above and negative values are all refused with the same
  // message; the message uses a bare CR as its line break.
  for (int refused : {2, 3, 255, -1}) {
    FakeWindow window;
    window.Add("Label1").caption = "Beschriftung";
    RecordingMessages messages;
    MultiLang ml(window, &messages);
    ml.SetWords({"%Form%", "Fenster", "Window", "Label1", "Beschriftung", "Label"});
    int raised = 0;
    ml.SetAfterLanguageChanged([&](MultiLang&, int) { ++raised; });

    ml.SetActiveLanguage(refused);

    EXPECT_EQ(messages.shown, Lines{"Value must not be higher than\rnumber of available languages."})
        << refused;
    // None of the walk runs: the index, the window caption, the control caption, the font and the
    // notification all stay as before.
    EXPECT_EQ(ml.ActiveLanguage(), 0);
    EXPECT_EQ(window.caption, "untouched");
    EXPECT_EQ(window["Label1"].caption, "Beschriftung");
    EXPECT_EQ(window.font_changes, 0);
    EXPECT_EQ(raised, 0);
  }
}

TEST(ActiveLanguage, EveryApplicationRaisesTheNotificationOnceAfterTheTexts) {
  FakeWindow window;
  window.Add("Label1").caption = "";
  MultiLang ml(window);
  ml.SetWords({"Label1", "Beschriftung", "Label"});
  std::vector<std::pair<int, std::string>> seen;
  // The handler reads the label while it runs, which proves the texts are already written when the
  // notification fires.
  ml.SetAfterLanguageChanged(
      [&](MultiLang& sender, int language) { seen.emplace_back(language, *window["Label1"].caption);
                                             EXPECT_EQ(&sender, &ml); });
  ml.SetActiveLanguage(0);
  ml.SetActiveLanguage(1);
  ml.SetActiveLanguage(1);  // the same language again applies again
  const std::vector<std::pair<int, std::string>> expected = {
      {0, "Beschriftung"}, {1, "Label"}, {1, "Label"}};
  EXPECT_EQ(seen, expected);
}

TEST(ActiveLanguage, WindowFontFollowsCharSetsAndTheLeftLanguageKeepsTheCurrentFont) {
  FakeWindow window;
  MultiLang ml(window);
  // Each entry is "face,charset". The space after the comma in entry 1 stays out of the face, and
  // the number is still read as 204.
  ml.SetCharSets({"Arial,0", "Courier New, 204"});
  // Switching from 0 to 1 first saves the window's current font into entry 0, overwriting the
  // entry that was given, and then applies entry 1.
  ml.SetActiveLanguage(1);
  EXPECT_EQ(window.face, "Courier New");
  EXPECT_EQ(window.char_set, 204);
  // Leaving 0 stored the font the window had then.
  EXPECT_EQ(ml.CharSets(), (Lines{"MS Sans Serif,1", "Courier New, 204"}));

  // A short list is filled up with the current font.
  ml.SetCharSets({});
  // With an empty list, both entries are filled with the window's current font, so switching to 0
  // leaves the face unchanged.
  window.face = "Tahoma";
  window.char_set = 0;
  ml.SetActiveLanguage(0);
  EXPECT_EQ(ml.CharSets(), (Lines{"Tahoma,0", "Tahoma,0"}));
  EXPECT_EQ(window.face, "Tahoma");
}

// ---------------------------------------------------------------- the walk

TEST(Walk, CaptionsHintsAndContinuationsPerLanguage) {
  // Blocks as the main window has them: an action with caption and hint, an action whose
  // English caption is empty, a message and a block naming no control.
  const Lines words = {"%Form%", "Planungsprogramm - ", "Planning Program - ",  //
                       "@Save", "Speichern?", "Save?",                          //
                       "actOpen", Utf8ToCp1252("Öffnen"), "Open",               //
                       H, Utf8ToCp1252("Öffnen"), "Open file",                  //
                       "actPDF", "PDF Druck", "",                               //
                       "\".HINT", "PDF Dokument", "PDF document",               //
                       "NoSuchControl", "x", "y",                               //
                       "Label11", "DN", "DN",                                   //
                       H, "", "",                                               //
                       Q, "surplus", "surplus",                                 //
                       "mnuFile", "Datei", "File"};
  struct Expected {
    std::string form, open_caption, open_hint, pdf_caption, pdf_hint, label_caption, label_hint, menu;
  };
  const std::vector<std::pair<int, Expected>> cases = {
      {0, {"Planungsprogramm - ", Utf8ToCp1252("Öffnen"), Utf8ToCp1252("Öffnen"), "PDF Druck", "PDF Dokument",
           "DN", "old hint", "Datei"}},
      {1, {"Planning Program - ", "Open", "Open file", "", "PDF document", "DN", "old hint", "File"}},
  };
  // A fresh window for each language keeps the first pass from showing through in the second.
  for (const auto& [language, want] : cases) {
    FakeWindow window;
    auto& open = window.Add("actOpen");
    open.caption = "";
    open.hint = "";
    auto& pdf = window.Add("actPdf");  // names are matched ignoring case
    // Starts non-empty, so the English pass shows that an empty caption text is still written,
    // unlike an empty hint text.
    pdf.caption = "x";
    pdf.hint = "";
    auto& label = window.Add("Label11");
    label.caption = "";
    label.hint = "old hint";  // an empty hint text leaves the hint
    // Menu items take their caption from their block like any other control.
    window.Add("mnuFile", ComponentKind::MenuItem).caption = "";
    // A control named like the message key without its '@' stays untouched, so '@' keys are never
    // matched to controls.
    window.Add("Save");  // message keys never reach a control
    MultiLang ml(window);
    ml.SetWords(words);
    ml.SetActiveLanguage(language);
    EXPECT_EQ(window.caption, want.form);
    EXPECT_EQ(open.caption, want.open_caption);
    EXPECT_EQ(open.hint, want.open_hint);
    EXPECT_EQ(pdf.caption, want.pdf_caption);
    EXPECT_EQ(pdf.hint, want.pdf_hint);
    EXPECT_EQ(label.caption, want.label_caption);
    EXPECT_EQ(label.hint, want.label_hint);
    EXPECT_EQ(window["mnuFile"].caption, want.menu);
    EXPECT_FALSE(window["Save"].caption.has_value());
  }
}

TEST(Walk, ListRuleEmptiesSurplusEntriesAndKeepsTheSelection) {
  // The combo's own block gives entry 0 and each continuation the next entry. The label block
  // after them checks that the walk resumes after the list.
  const Lines words = {"cbxMir", "Nein", "No", Q, "Ja", "Yes", "Label1", "Etikett", "Label"};
  struct Case {
    Lines entries;
    int selected;
    Lines expected;
  };
  const std::vector<Case> cases = {
      {{"a", "b"}, 1, {"No", "Yes"}},
      {{"a", "b", "c", "d"}, 3, {"No", "Yes", "", ""}},  // more entries than texts
      {{"a"}, 0, {"No"}},                                // more texts than entries
      {{}, -1, {}},                                      // empty list stays empty
  };
  for (const auto& c : cases) {
    FakeWindow window;
    auto& combo = window.Add("cbxMir", ComponentKind::ComboBox);
    combo.lists[TextList::Entries] = c.entries;
    combo.item_index = c.selected;
    window.Add("Label1").caption = "";
    MultiLang ml(window);
    ml.SetWords(words);
    ml.SetActiveLanguage(1);
    EXPECT_EQ(combo.lists[TextList::Entries], c.expected) << c.entries.size() << " entries";
    // The fake drops the selection on every entry write, so the unchanged index shows that the
    // walk saves and restores it.
    EXPECT_EQ(combo.item_index, c.selected);
    // Surplus continuation blocks are skipped; the next control still gets its text.
    EXPECT_EQ(window["Label1"].caption, "Label");
  }
}

TEST(Walk, RadioGroupTakesCaptionThenEntriesFromTheFollowingBlocks) {
  FakeWindow window;
  auto& group = window.Add("rgView", ComponentKind::RadioGroup);
  group.caption = "";
  group.lists[TextList::Entries] = {"1", "2", "3"};
  MultiLang ml(window);
  // For a radio group the own block is the caption, so entries start with the first continuation.
  // With two texts for three entries, the third is emptied.
  ml.SetWords({"rgView", "Ansicht", "View", Q, "Oben", "Top", Q, "Seite", "Side"});
  ml.SetActiveLanguage(1);
  EXPECT_EQ(group.caption, "View");
  EXPECT_EQ(group.lists[TextList::Entries], (Lines{"Top", "Side", ""}));
}

TEST(Walk, ColumnRuleKeepsEntriesWithoutText) {
  Lines words = {"ListView1", "Nr.", "No."};
  // Nine blocks for ten columns: the ListView1 block plus eight continuations.
  for (int i = 2; i <= 9; ++i) words.insert(words.end(), {Q, "Spalte " + std::to_string(i), "Column " + std::to_string(i)});
  words.insert(words.end(), {"TreeView1", "Wurzel", "Root", Q, "Zweig", "Branch"});

  FakeWindow window;
  auto& list = window.Add("ListView1", ComponentKind::ListView);
  list.lists[TextList::Columns] = Lines(10, "old");
  list.sorted = true;
  auto& tree = window.Add("TreeView1", ComponentKind::TreeView);
  tree.lists[TextList::Nodes] = {"a", "b", "c"};
  // changes_while_sorted stays 0 only if the walk turns sorting off while it writes nodes, and it
  // must switch sorting back on afterwards.
  tree.sorted = true;
  MultiLang ml(window);
  ml.SetWords(words);
  ml.SetActiveLanguage(1);

  Lines columns = {"No."};
  for (int i = 2; i <= 9; ++i) columns.push_back("Column " + std::to_string(i));
  columns.push_back("old");  // the tenth column keeps its caption
  EXPECT_EQ(list.lists[TextList::Columns], columns);
  // Nodes follow the column rule as well: the third node, having no block, keeps its text.
  EXPECT_EQ(tree.lists[TextList::Nodes], (Lines{"Root", "Branch", "c"}));
  EXPECT_EQ(tree.changes_while_sorted, 0);
  EXPECT_TRUE(tree.sorted);
  EXPECT_TRUE(list.sorted);
}

TEST(Walk, ListViewItemsTakeContinuationsAndTheirSubItemsByTheListRule) {
  FakeWindow window;
  auto& view = window.Add("lvParts", ComponentKind::ListView);
  view.lists[TextList::Columns] = {"c1", "c2"};
  view.lists[TextList::Items] = {"i1", "i2"};
  view.sub_items = {{"s", "s", "s"}, {"u"}};
  view.sorted = true;
  window.Add("Label1").caption = "";
  MultiLang ml(window);
  // The own block and one continuation cover the two columns. The next continuation is item 0 and
  // the one after it is item 0's first sub-item, so items come only after all columns.
  ml.SetWords({"lvParts", "Spalte", "Column", Q, "Spalte 2", "Column 2",  //
               Q, "Zeile", "Row",                                          // item 0
               Q, "Zelle", "Cell",                                         // its first sub-item
               "Label1", "Etikett", "Label"});
  ml.SetActiveLanguage(1);
  EXPECT_EQ(view.lists[TextList::Columns], (Lines{"Column", "Column 2"}));
  EXPECT_EQ(view.lists[TextList::Items], (Lines{"Row", "i2"}));
  // Sub-items follow the list rule, so item 0's two sub-items without text are emptied. Item 1 and
  // its sub-item keep their texts once the continuations run out.
  EXPECT_EQ(view.sub_items[0], (Lines{"Cell", "", ""}));
  EXPECT_EQ(view.sub_items[1], (Lines{"u"}));
  EXPECT_EQ(view.changes_while_sorted, 0);
  EXPECT_TRUE(view.sorted);
  EXPECT_EQ(window["Label1"].caption, "Label");
}

TEST(Walk, StatusBarTakesSimpleTextAndOnePanelPerContinuation) {
  // Seven blocks with empty texts: the own block gives the simple text, and six continuations give
  // panels 0 to 5.
  Lines words = {"StatusBar1", "", ""};
  for (int i = 0; i < 6; ++i) words.insert(words.end(), {Q, "", ""});
  FakeWindow window;
  auto& bar = window.Add("StatusBar1", ComponentKind::StatusBar);
  bar.text = "simple";
  bar.lists[TextList::Panels] = {"Bereit", "c:/p/a.nuro", "3", "4", "5", "6", "seventh"};
  MultiLang ml(window);
  ml.SetWords(words);
  ml.SetActiveLanguage(1);
  EXPECT_EQ(bar.text, "");
  // Empty texts are written, and the seventh panel, having no block, is kept.
  EXPECT_EQ(bar.lists[TextList::Panels], (Lines{"", "", "", "", "", "", "seventh"}));
}

TEST(Walk, FileDialogTakesTitleAndFilterWhateverTheFilterKey) {
  FakeWindow window;
  auto& dialog = window.Add("OpenDialog1", ComponentKind::FileDialog);
  dialog.caption = "";
  dialog.text = "";
  MultiLang ml(window);
  // The dialog's own block gives the title, and the next block is read as the filter whatever its
  // key line says.
  ml.SetWords({"OpenDialog1", Utf8ToCp1252("Projekt öffnen"), "Open project",  //
               "anything", "Projekte|*.nuro", "Projects|*.nuro"});
  ml.SetActiveLanguage(1);
  EXPECT_EQ(dialog.caption, "Open project");
  EXPECT_EQ(dialog.text, "Projects|*.nuro");
}

TEST(Walk, EditFieldsFollowTranslateEditsAndLinkedControlsOnlyTheirHint) {
  struct Case {
    TranslateEditsMode mode;
    bool read_only;
    bool linked;
    bool edit;
    std::string expected_text;
  };
  // teReadOnly translates an edit field's text only when the field is read-only, teNever never
  // does, and teAlways always does. The last two cases are linked controls that are not edit
  // fields.
  const std::vector<Case> cases = {
      {TranslateEditsMode::teReadOnly, true, false, true, "Project name"},
      {TranslateEditsMode::teReadOnly, false, false, true, "typed"},
      {TranslateEditsMode::teNever, true, false, true, "typed"},
      {TranslateEditsMode::teAlways, false, false, true, "Project name"},
      {TranslateEditsMode::teReadOnly, false, true, false, "typed"},  // shows its action's texts
      {TranslateEditsMode::teAlways, false, true, false, "Project name"},
  };
  for (const auto& c : cases) {
    FakeWindow window;
    auto& field = window.Add("edName");
    field.text = "typed";
    field.hint = "";
    field.read_only = c.read_only;
    field.linked = c.linked;
    field.edit = c.edit;
    window.Add("Label1").caption = "";
    MultiLang ml(window);
    ml.SetTranslateEdits(c.mode);
    ml.SetWords({"edName", "Projekt Name", "Project name", H, "Name", "Name of the project",  //
                 "Label1", "Etikett", "Label"});
    ml.SetActiveLanguage(1);
    EXPECT_EQ(field.text, c.expected_text) << static_cast<int>(c.mode) << c.read_only << c.linked;
    EXPECT_EQ(field.hint, "Name of the project");  // the hint block is read either way
    EXPECT_EQ(window["Label1"].caption, "Label");
  }
}

// A labeled edit's caption is its label, which is translated even under teNever and although the
// field is writable.
TEST(Walk, LabeledEditTakesTheLabelCaptionEvenWhenWritable) {
  FakeWindow window;
  auto& field = window.Add("leDate", ComponentKind::LabeledEdit);
  field.caption = "";
  field.edit = true;
  MultiLang ml(window);
  ml.SetTranslateEdits(TranslateEditsMode::teNever);
  ml.SetWords({"leDate", "Datum", "Date"});
  ml.SetActiveLanguage(1);
  EXPECT_EQ(field.caption, "Date");
}

TEST(Walk, DoNotRepeatedBlocksIncompleteTailAndFailingControls) {
  FakeWindow window;
  auto& junctions = window.Add("ListView3", ComponentKind::ListView);
  junctions.lists[TextList::Columns] = {"Punkt 1"};
  window.Add("Label1").caption = "";
  auto& broken = window.Add("Label2");
  broken.caption = "";
  // Label2 throws on every text write. Its caption stays empty, its continuation block is skipped
  // with it, and Label3 still gets its text.
  broken.fail = true;
  window.Add("Label3").caption = "";
  window.Add("Label4").caption = "before";
  MultiLang ml(window);
  // The do-not list is matched ignoring case, so ListView3 keeps its column text.
  ml.SetDoNot({"listview3"});
  ml.SetWords({"ListView3", "Liste", "List",      //
               "Label1", "erstes", "first",       //
               "Label2", "kaputt", "broken",      //
               Q, "weiter", "more",               //
               "Label3", "drittes", "third",      //
               "Label1", "wieder", "again",       // the later block wins
               "Label4", "unvollständig"});       // trailing block without English line
  ml.SetActiveLanguage(0);
  EXPECT_EQ(junctions.lists[TextList::Columns], Lines{"Punkt 1"});
  EXPECT_EQ(window["Label1"].caption, "wieder");
  EXPECT_EQ(window["Label2"].caption, "");
  EXPECT_EQ(window["Label3"].caption, "drittes");
  EXPECT_EQ(window["Label4"].caption, "before");
}

TEST(Walk, ErrorOutsideOneControlEndsTheWalkKeepingTextsSoFar) {
  struct ThrowingWindow : FakeWindow {
    TranslatableComponent* FindComponent(const std::string& name) override {
      if (name == "Bad") throw std::runtime_error("lookup failed");
      return FakeWindow::FindComponent(name);
    }
  } window;
  window.Add("Label1").caption = "";
  window.Add("Label2").caption = "";
  MultiLang ml(window);
  ml.SetWords({"Label1", "eins", "one", "Bad", "", "", "Label2", "zwei", "two"});
  int raised = 0;
  ml.SetAfterLanguageChanged([&](MultiLang&, int) { ++raised; });
  // A throw from FindComponent is not contained per control. It leaves SetActiveLanguage, Label1
  // keeps the text already written, Label2 is never reached and the notification is not raised.
  EXPECT_THROW(ml.SetActiveLanguage(1), std::runtime_error);
  EXPECT_EQ(window["Label1"].caption, "one");
  EXPECT_EQ(window["Label2"].caption, "");
  EXPECT_EQ(raised, 0);
}

}  // namespace
}  // namespace ravovev

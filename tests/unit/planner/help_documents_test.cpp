// Which document each help command opens, and saving a copy of the instructions.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "planner_harness.h"

namespace ravovev::test {
namespace {

TEST(HelpDocuments, EachEntryOpensItsDocumentInTheActiveLanguage) {
  struct Case {
    HelpEntry entry;
    int language;
    const char* expected;
  };
  // Language 0 opens the German files and 1 the English ones; Menu, ToolButton and WelcomeButton
  // open the guide, Instructions the instructions document.
  const Case cases[] = {
      {HelpEntry::Menu, 0, "readme_deutsch.pdf"},
      {HelpEntry::Menu, 1, "readme_english.pdf"},  // F1 in English: the English guide
      {HelpEntry::ToolButton, 0, "readme_deutsch.pdf"},
      {HelpEntry::ToolButton, 1, "readme_english.pdf"},
      {HelpEntry::WelcomeButton, 1, "readme_english.pdf"},
      {HelpEntry::Instructions, 0, "DOK-Q-7731_ZADArivi_Edition4_de_01-09.pdf"},
      {HelpEntry::Instructions, 1, "DOK-Q-7731_ZADArivi_Edition4_en_01-09.pdf"},
  };
  PlannerHarness h("help");
  Planner& p = h.Make();
  p.Create();
  // Each document is created in the program directory, so every command has a file to open; the
  // content only needs to exist.
  for (const char* name : {kGuideGerman, kGuideEnglish, kInstructionsGerman, kInstructionsEnglish})
    WriteBytes(p.Settings().app_dir + name, "%PDF-1.2 document");
  for (const Case& c : cases) {
    p.SwitchLanguage(c.language);
    // Cleared before each command, so exactly one opening per command is checked.
    h.ui.opened_documents.clear();
    p.OpenHelp(c.entry);
    ASSERT_EQ(h.ui.opened_documents.size(), 1u);
    EXPECT_EQ(h.ui.opened_documents[0], p.Settings().app_dir + c.expected)
        << static_cast<int>(c.entry) << " in language " << c.language;
  }
  // No case may report a missing document, since all four exist.
  EXPECT_TRUE(h.ui.messages.empty());
}

// A document missing from the program directory is named to the user; nothing is
// opened and no save dialog appears for instructions that cannot be copied.
TEST(HelpDocuments, AMissingDocumentIsNamedInsteadOfIgnored) {
  struct Case {
    int language;
    std::function<void(Planner&)> command;
    const char* missing;
  };
  const Case cases[] = {
      {0, [](Planner& p) { p.OpenHelp(HelpEntry::Menu); }, "readme_deutsch.pdf"},
      {1, [](Planner& p) { p.OpenHelp(HelpEntry::WelcomeButton); }, "readme_english.pdf"},
      {1, [](Planner& p) { p.OpenHelp(HelpEntry::Instructions); }, "DOK-Q-7731_ZADArivi_Edition4_en_01-09.pdf"},
      {0, [](Planner& p) { p.SaveInstructions(); }, "DOK-Q-7731_ZADArivi_Edition4_de_01-09.pdf"},
  };
  PlannerHarness h("help_missing");
  Planner& p = h.Make();
  // No document is written for this harness, so every command below meets a missing file.
  p.Create();
  for (const Case& c : cases) {
    p.SwitchLanguage(c.language);
    h.ui.messages.clear();
    c.command(p);
    // Never cleared between cases, since no case may open anything or show a save dialog.
    EXPECT_TRUE(h.ui.opened_documents.empty());
    EXPECT_TRUE(h.ui.save_requests.empty());
    ASSERT_EQ(h.ui.messages.size(), 1u) << c.missing;
    // The message is the translated text, a "\r", and the full path of the missing file.
    EXPECT_EQ(h.ui.messages[0], p.Translate("@HelpMissing") + "\r" + p.Settings().app_dir + c.missing);
  }
  // Without these checks, the comparison above would also pass if the key were returned
  // untranslated.
  EXPECT_FALSE(p.Translate("@HelpMissing").empty());
  EXPECT_NE(p.Translate("@HelpMissing"), "@HelpMissing");
}

TEST(HelpDocuments, SavingTheInstructionsProposesTheirNameAndCopiesThem) {
  PlannerHarness h("help_save");
  Planner& p = h.Make();
  p.Create();
  p.SwitchLanguage(1);
  const std::string installed = p.Settings().app_dir + "DOK-Q-7731_ZADArivi_Edition4_en_01-09.pdf";
  WriteBytes(installed, "%PDF-1.4 instructions");
  const std::string target = (MakeScratchDir("help_save_target") / "copy.pdf").string();
  // The save dialog's answer is queued before the command, or FakeUi records an unexpected save
  // dialog.
  h.ui.save_files.push_back(target);
  p.SaveInstructions();
  ASSERT_EQ(h.ui.save_requests.size(), 1u);
  // Only the bare file name is proposed, not the program directory path.
  EXPECT_EQ(h.ui.save_requests[0].proposed_name, "DOK-Q-7731_ZADArivi_Edition4_en_01-09.pdf");
  EXPECT_EQ(h.ui.save_requests[0].default_extension, ".pdf");
  EXPECT_EQ(h.ui.save_requests[0].filter, "PDF|*.pdf");
  EXPECT_EQ(ReadBytes(target), "%PDF-1.4 instructions");
  EXPECT_TRUE(h.ui.messages.empty());

  // Cancelled: nothing is written.
  std::filesystem::remove(target);
  // An empty answer stands for a cancelled save dialog.
  h.ui.save_files.push_back(std::nullopt);
  p.SaveInstructions();
  EXPECT_FALSE(std::filesystem::exists(target));
  EXPECT_TRUE(h.ui.messages.empty());

  // A copy that cannot be written is reported, not passed off as saved.
  const std::string unwritable = (MakeScratchDir("help_save_target") / "no_such_folder" / "copy.pdf").string();
  h.ui.save_files.push_back(unwritable);
  p.SaveInstructions();
  // The messages were still empty before this call, so exactly one report is expected.
  ASSERT_EQ(h.ui.messages.size(), 1u);
  EXPECT_EQ(h.ui.messages[0], p.Translate("@CopyFailed") + "\r" + unwritable);
}

}  // namespace
}  // namespace ravovev::test

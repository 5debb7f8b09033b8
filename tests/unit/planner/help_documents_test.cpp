// Which document each help command opens, and saving a copy of the instructions.
#include <gtest/gtest.h>

#include <filesystem>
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
  const Case cases[] = {
      {HelpEntry::Menu, 0, "readme_deutsch.pdf"},
      {HelpEntry::Menu, 1, "readme_deutsch.pdf"},  // F1 stays German
      {HelpEntry::ToolButton, 0, "readme_deutsch.pdf"},
      {HelpEntry::ToolButton, 1, "readme_english.pdf"},
      {HelpEntry::WelcomeButton, 1, "readme_english.pdf"},
      {HelpEntry::Instructions, 0, "DOK-Q-7731_ZADArivi_Edition4_de_01-09.pdf"},
      {HelpEntry::Instructions, 1, "DOK-Q-7731_ZADArivi_Edition4_en_01-09.pdf"},
  };
  PlannerHarness h("help");
  Planner& p = h.Make();
  p.Create();
  for (const Case& c : cases) {
    p.SwitchLanguage(c.language);
    h.ui.opened_documents.clear();
    p.OpenHelp(c.entry);
    ASSERT_EQ(h.ui.opened_documents.size(), 1u);
    EXPECT_EQ(h.ui.opened_documents[0], p.Settings().app_dir + c.expected)
        << static_cast<int>(c.entry) << " in language " << c.language;
  }
}

TEST(HelpDocuments, SavingTheInstructionsProposesTheirNameAndCopiesThem) {
  PlannerHarness h("help_save");
  Planner& p = h.Make();
  p.Create();
  p.SwitchLanguage(1);
  const std::string installed = p.Settings().app_dir + "DOK-Q-7731_ZADArivi_Edition4_en_01-09.pdf";
  WriteBytes(installed, "%PDF-1.4 instructions");
  const std::string target = (MakeScratchDir("help_save_target") / "copy.pdf").string();
  h.ui.save_files.push_back(target);
  p.SaveInstructions();
  ASSERT_EQ(h.ui.save_requests.size(), 1u);
  EXPECT_EQ(h.ui.save_requests[0].proposed_name, "DOK-Q-7731_ZADArivi_Edition4_en_01-09.pdf");
  EXPECT_EQ(h.ui.save_requests[0].default_extension, ".pdf");
  EXPECT_EQ(h.ui.save_requests[0].filter, "PDF|*.pdf");
  EXPECT_EQ(ReadBytes(target), "%PDF-1.4 instructions");

  // Cancelled: nothing is written.
  std::filesystem::remove(target);
  h.ui.save_files.push_back(std::nullopt);
  p.SaveInstructions();
  EXPECT_FALSE(std::filesystem::exists(target));
}

}  // namespace
}  // namespace ravovev::test

// The tender texts and the spreadsheet print of a project on the shipped catalogue, with
// the real connection analysis behind the bill.
#include <gtest/gtest.h>

#include <string>

#include "../planner/fake_ui.h"
#include "output_test_support.h"
#include "outputs/tender_texts.h"
#include "app/application.h"
#include "test_support.h"
#include "util/text_file.h"

namespace ravovev::test {
namespace {

TEST(ShippedTenderTexts, EveryPartOfTheProjectOnceWithItsGasket) {
  const std::string temp = MakeScratchDir("tender_shipped_temp").string() + "/";
  const std::string project = (MakeScratchDir("tender_shipped") / "leitung.nuro").string();
  WriteBytes(project, ReadBytes(Fixture("cli/two_junctions.nuro")));
  FakeUi ui;
  Application app(ui, RAVOVEV_PROGRAM_DIR, temp);
  app.Start();
  ui.open_files.push_back(project);
  app.Main().Open();
  ASSERT_EQ(app.Main().Junctions().Count(), 2);

  TenderTextOutput output(app.Main(), ui, app.Bill(), app.Stores().Elements());
  const std::string path = output.Run();
  EXPECT_EQ(path, project.substr(0, project.size() - 5) + ".rtf");
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  EXPECT_EQ(app.Main().CurrentJunctionName(), "Knoten 1");
  EXPECT_EQ(app.Main().Elements().Size(), 2u);

  if (!FileExists("/usr/bin/unrtf")) GTEST_SKIP() << "unrtf is not installed";
  std::string text;
  ASSERT_TRUE(RunCommand("/usr/bin/unrtf --text '" + path + "' 2>/dev/null", text));
  // Totals: the gate valve once, the cross twice, one Tyton gasket DN 100.
  EXPECT_EQ(CountOf(text, "\nNURO\xAE GERO\xAE 200 Absperrschieber MU/SP\n"), 1u) << text;
  EXPECT_EQ(CountOf(text, "\nNURO\xAE Muffenkreuz\n"), 1u) << text;
  EXPECT_EQ(CountOf(text, "\nTyton-Dichtung\n"), 1u) << text;
  EXPECT_EQ(CountOf(text, "\nDN 100\n"), 3u);
  EXPECT_EQ(CountOf(text, "\nSt\xFC" "ck 2 "), 1u);
  EXPECT_EQ(CountOf(text, "\nSt\xFC" "ck 1 "), 2u);
  EXPECT_EQ(CountOf(text, "Gew\xE4hlte"), 0u);
}

}  // namespace
}  // namespace ravovev::test

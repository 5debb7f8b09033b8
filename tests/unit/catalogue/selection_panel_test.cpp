/*
 * Drives SelectionPanel over the real test catalogue. A fake OpenDnSource stands in for the
 * junction, and a loader records each picture path before decoding it. Selecting a tree node and
 * calling SelectElement asks the source for the open DNs, fills the DN, PN, actuator and view
 * lists, resolves the type row and symbol file, and loads the preview picture. ChooseDn and
 * ChooseType resolve the row again. QuarterTurn, ChooseMirror, SetRotationText and
 * ResetRotationAndMirror keep the rotation and mirror state, and a new selection resets it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "catalogue/catalogue_stores.h"
#include "catalogue/jpeg_picture_loader.h"
#include "catalogue/open_dn_source.h"
#include "catalogue/selection_panel.h"
#include "catalogue_fixture.h"
#include "util/separated_text.h"

namespace ravovev {
namespace {

using Items = std::vector<std::string>;

// The junction as the panel sees it: its unconnected DNs and whether it has rows.
class FakeOpenDn : public OpenDnSource {
 public:
  // Copies the configured open DNs into the panel's list and counts the calls, so tests can see
  // when the panel rebuilt it.
  void RebuildOpenDNList(std::vector<std::string>& list) override {
    ++rebuilds;
    list = open;
  }
  // While this is true, the panel offers every DN of the element, not only those that fit an open
  // point.
  bool JunctionIsEmpty() const override { return empty; }

  std::vector<std::string> open;
  bool empty = true;
  int rebuilds = 0;
};

// Loads the real pictures and remembers which files were asked for.
class RecordingLoader : public PictureLoader {
 public:
  // The path is recorded before loading, so a failed load still shows which file was asked for.
  Bitmap Load(const std::string& path) override {
    paths.push_back(path);
    return jpeg.Load(path);
  }
  JpegPictureLoader jpeg;
  std::vector<std::string> paths;
};

// Members are built in declaration order. The stores, open_dn and loader therefore exist before
// panel is built with references to them, and this order must stay.
struct Panel {
  explicit Panel(int language = 0)
      : stores(test::CatalogueProgramDir(), language),
        panel(stores.Elements(), stores.Library(), stores.Tree(), loader, open_dn, stores.ProgramDir()) {
    panel.SetLanguage(language);
  }
  // Selects the tree node with this text and runs the selection.
  void Select(const std::string& text) {
    // If several nodes share the text, the last one stays selected. The ASSERT below only leaves
    // this helper, not the calling test.
    for (std::size_t i = 0; i < stores.Tree().Size(); ++i)
      if (stores.Tree().Nodes()[i].text == text) stores.Tree().Select(i);
    ASSERT_EQ(stores.Tree().SelectedText(), text);
    panel.SelectElement();
  }

  CatalogueStores stores;
  FakeOpenDn open_dn;
  RecordingLoader loader;
  SelectionPanel panel;
};

// The valve-less QZ piece has only the actuator "0", so the actuator list stays hidden and the
// insert type text is empty. The view list offers only "Vorderansicht", whose code "f" gives
// "qz-080f.dxf".
TEST(SelectionPanel, EmptyJunctionOffersEveryDnAndResolvesTheFirstChoice) {
  Panel p;
  p.Select(test::kQzGerman);
  const SelectionPanel& s = p.panel;
  EXPECT_EQ(p.open_dn.rebuilds, 1);
  EXPECT_EQ(s.cbxDN().items, (Items{"80", "100/80"}));
  EXPECT_EQ(s.cbxDN().selected, 0);
  EXPECT_EQ(s.cbxPN().items, (Items{"16"}));
  EXPECT_EQ(s.cbxActuator().items, (Items{"0"}));
  EXPECT_FALSE(s.ActuatorVisible());
  EXPECT_EQ(s.InsertTypeText(), "");
  EXPECT_EQ(s.cbxView().items, (Items{"Vorderansicht"}));
  EXPECT_EQ(s.cbxView().selected, 0);
  EXPECT_EQ(s.SelectedDefinition(), std::optional<std::size_t>(2));
  EXPECT_EQ(s.FrontPictureName(), "qz-front.jpg");
  EXPECT_EQ(s.TypeRow(), "typ;16;80;0;0;qz-080;nuroplus;f;1/80/150/0|2/80/-150/0");
  EXPECT_EQ(s.SymbolFileName(), "qz-080f.dxf");
  EXPECT_TRUE(s.InsertEnabled());
  EXPECT_TRUE(s.DnReady());
  ASSERT_TRUE(s.Preview().has_value());
  EXPECT_EQ(s.Preview()->width, 32);
  EXPECT_EQ(p.loader.paths.back(), test::CatalogueProgramDir() + "jpg/qz-front.jpg");

  // Choosing the second DN resolves the "100/80" row again, with its own symbol and points.
  p.panel.ChooseDn(1);
  EXPECT_EQ(s.SymbolFileName(), "qz-100080f.dxf");
  EXPECT_EQ(GetField(s.TypeRow(), ';', 9), "1/100/160/0|2/80/-150/0");
  EXPECT_TRUE(s.InsertEnabled());
}

// The expected lists show the filter: an open "100" offers QZ's "100/80" but not its "80". An open
// "100(DA125)" also offers "100/80". With no fitting DN the list is empty, nothing is selected
// (-1) and insert stays off.
TEST(SelectionPanel, NonEmptyJunctionIsOfferedOnlyDnsThatFitAnOpenPoint) {
  struct Case {
    std::vector<std::string> open;
    std::string element;
    Items offered;
  } cases[] = {
      {{"100"}, test::kQzGerman, {"100/80"}},
      {{"100"}, test::kPlugGerman, {}},
      {{"80"}, test::kQzGerman, {"80", "100/80"}},
      {{"80"}, test::kPlugGerman, {"80"}},
      {{"100(DA125)"}, test::kQzGerman, {"100/80"}},
      {{"100(DA125)"}, test::kValveGerman, {"100", "100/100(DA125)"}},
      {{"150"}, test::kPlugGerman, {"150"}},  // DN 50 does not fit an open DN 150
      {{"125", "80 (DA90)"}, test::kPlugGerman, {"80"}},
      {{}, test::kQzGerman, {}},
  };
  for (const auto& c : cases) {
    Panel p;
    p.open_dn.empty = false;
    p.open_dn.open = c.open;
    p.Select(c.element);
    SCOPED_TRACE(c.element + " open " + (c.open.empty() ? std::string("-") : c.open.front()));
    // The panel keeps the source's list exactly as given, separate from the filtered DN items.
    EXPECT_EQ(p.panel.cbxDNList(), c.open);
    EXPECT_EQ(p.panel.cbxDN().items, c.offered);
    EXPECT_EQ(p.panel.cbxDN().selected, c.offered.empty() ? -1 : 0);
    if (c.offered.empty()) {
      EXPECT_FALSE(p.panel.InsertEnabled());
      EXPECT_EQ(p.panel.SymbolFileName(), "");
    }
  }
}

// The root text has no definition, so a selection that worked before is fully cleared: lists,
// preview, row and symbol.
TEST(SelectionPanel, RootNodeFindsNothingAndDisablesInsert) {
  Panel p;
  p.Select(test::kQzGerman);
  ASSERT_TRUE(p.panel.InsertEnabled());
  p.Select(test::kRootGerman);
  EXPECT_FALSE(p.panel.InsertEnabled());
  EXPECT_FALSE(p.panel.SelectedDefinition().has_value());
  EXPECT_TRUE(p.panel.cbxDN().items.empty());
  EXPECT_TRUE(p.panel.cbxPN().items.empty());
  EXPECT_TRUE(p.panel.cbxActuator().items.empty());
  EXPECT_FALSE(p.panel.Preview().has_value());
  EXPECT_EQ(p.panel.SymbolFileName(), "");
  EXPECT_EQ(p.panel.TypeRow(), "");
}

// With nothing selected, SelectElement picks node 1, the first element under the root, and
// resolves it.
TEST(SelectionPanel, WithoutASelectedNodeTheFirstElementIsSelected) {
  Panel p;
  p.panel.SelectElement();
  EXPECT_EQ(p.stores.Tree().Selected(), std::optional<std::size_t>(1));
  EXPECT_EQ(p.panel.SymbolFileName(), "qz-080f.dxf");
}

// The actuator list is shown only when the chosen DN has more than one type. When hidden, the
// insert type text is "". A resolved symbol that the library lacks still gets a file name but
// keeps insert disabled.
TEST(SelectionPanel, TypeListIsShownOnlyWhenTheDnHasSeveralTypes) {
  struct Case {
    int dn_index;
    int type_index;
    Items types;
    bool visible;
    std::string insert_type_text;
    std::string symbol;
    bool enabled;
  } cases[] = {
      {0, 0, {"0", "Einbaugarnitur 1,0 m"}, true, "0", "gero-ms-080f.dxf", true},
      // A symbol missing from the library keeps "Einfügen" disabled.
      {0, 1, {"0", "Einbaugarnitur 1,0 m"}, true, "Einbaugarnitur 1,0 m", "gero-ms-080ef.dxf", false},
      {1, 0, {"0", "Einbaugarnitur 1,0 m lang"}, true, "0", "gero-ms-100f.dxf", true},
      {2, 0, {"0"}, false, "", "gero-ms-100da125f.dxf", true},
  };
  for (const auto& c : cases) {
    Panel p;
    p.Select(test::kValveGerman);
    ASSERT_EQ(p.panel.cbxDN().items, (Items{"80", "100", "100/100(DA125)"}));
    p.panel.ChooseDn(c.dn_index);
    p.panel.ChooseType(c.type_index);
    SCOPED_TRACE(c.symbol);
    EXPECT_EQ(p.panel.cbxActuator().items, c.types);
    EXPECT_EQ(p.panel.ActuatorVisible(), c.visible);
    EXPECT_EQ(p.panel.InsertTypeText(), c.insert_type_text);
    EXPECT_EQ(p.panel.SymbolFileName(), c.symbol);
    EXPECT_EQ(p.panel.InsertEnabled(), c.enabled);
  }
}

// While the start page is visible, resolving still happens but insert stays off. Hiding it does
// not enable insert by itself; the next choice does.
TEST(SelectionPanel, StartPageKeepsInsertDisabled) {
  Panel p;
  p.panel.SetStartPageVisible(true);
  p.Select(test::kQzGerman);
  EXPECT_EQ(p.panel.SymbolFileName(), "qz-080f.dxf");
  EXPECT_FALSE(p.panel.InsertEnabled());
  p.panel.SetStartPageVisible(false);
  p.panel.ChooseDn(0);
  EXPECT_TRUE(p.panel.InsertEnabled());
}

TEST(SelectionPanel, QuarterTurnsCycleTheRotationAndTurnThePreview) {
  Panel p;
  p.Select(test::kQzGerman);
  const Bitmap original = *p.panel.Preview();
  struct Step {
    const char* rotation;
    int counter;
    int width, height;
  } steps[] = {{"90", 1, 16, 32}, {"180", 2, 32, 16}, {"270", 3, 16, 32}, {"0", 0, 32, 16}};
  for (const auto& step : steps) {
    p.panel.QuarterTurn();
    EXPECT_EQ(p.panel.cbxDeg().text, step.rotation);
    EXPECT_EQ(p.panel.QuarterTurns(), step.counter);
    ASSERT_TRUE(p.panel.Preview().has_value());
    EXPECT_EQ(p.panel.Preview()->width, step.width);
    EXPECT_EQ(p.panel.Preview()->height, step.height);
    if (step.counter == 1) {
      // Turned clockwise: the blue bottom-left quadrant is now at the top left.
      const std::uint8_t* top_left = p.panel.Preview()->At(1, 30);
      EXPECT_GT(top_left[0], 200);
      EXPECT_LT(top_left[2], 50);
    }
  }
  // Four quarter turns give back the original bytes exactly, so turning loses nothing.
  EXPECT_EQ(p.panel.Preview()->pixels, original.pixels);

  // A new selection starts again at no turn, rotation "0" and no mirroring.
  p.panel.QuarterTurn();
  p.panel.ChooseMirror(1);
  EXPECT_TRUE(p.panel.Mirrored());
  p.panel.SelectElement();
  EXPECT_EQ(p.panel.QuarterTurns(), 0);
  EXPECT_EQ(p.panel.cbxDeg().text, "0");
  EXPECT_FALSE(p.panel.Mirrored());
  EXPECT_EQ(p.panel.Preview()->pixels, original.pixels);
}

// DN and actuator lists follow the "entyp" rows. The view list keeps the German "Vorderansicht",
// because ViewCode only knows German names, while the mirror list is English.
TEST(SelectionPanel, EnglishListsComeFromEntypRowsAndTheViewStaysGerman) {
  Panel p(1);
  p.Select(test::kValveEnglish);
  const SelectionPanel& s = p.panel;
  EXPECT_EQ(s.cbxDN().items, (Items{"80", "100", "100/100(DA125)"}));
  EXPECT_EQ(s.cbxActuator().items, (Items{"0", "extension spindle 1.0 m"}));
  EXPECT_EQ(s.cbxView().items, (Items{"Vorderansicht"}));
  EXPECT_EQ(s.cbxMir().items, (Items{"No", "Yes"}));
  EXPECT_EQ(GetField(s.TypeRow(), ';', 1), "entyp");
  p.panel.ChooseType(1);
  EXPECT_EQ(s.SymbolFileName(), "gero-ms-080ef.dxf");
  EXPECT_EQ(s.InsertTypeText(), "extension spindle 1.0 m");
}

// The end cap's preview file is missing, so SelectElement throws the loader's error after the
// earlier QZ selection had enabled insert.
TEST(SelectionPanel, AFailingPreviewPictureEndsTheSelection) {
  Panel p;
  p.Select(test::kQzGerman);
  ASSERT_TRUE(p.panel.InsertEnabled());
  for (std::size_t i = 0; i < p.stores.Tree().Size(); ++i)
    if (p.stores.Tree().Nodes()[i].text == test::kCapGerman) p.stores.Tree().Select(i);
  try {
    p.panel.SelectElement();
    FAIL() << "no error for a missing preview picture";
  } catch (const PictureLoadError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot open file \"" + test::CatalogueProgramDir() + "jpg/kappe-missing.jpg\". No such file or directory");
  }
  // The failed selection leaves insert off and the DN-ready flag cleared.
  EXPECT_FALSE(p.panel.InsertEnabled());
  EXPECT_FALSE(p.panel.DnReady());
  // Without the DN-ready flag a DN choice changes nothing.
  const Items types = p.panel.cbxActuator().items;
  p.panel.ChooseDn(0);
  EXPECT_EQ(p.panel.cbxActuator().items, types);
  EXPECT_FALSE(p.panel.InsertEnabled());
}

// Any rotation text, such as "37", is kept as typed. The reset sets the text back to "0" and the
// mirror choice to its first item in the panel's language.
TEST(SelectionPanel, RotationAndMirrorGoBackAfterAnInsert) {
  struct Case {
    int language;
    Items mirror;
  } cases[] = {{0, {"Nein", "Ja"}}, {1, {"No", "Yes"}}};
  for (const auto& c : cases) {
    Panel p(c.language);
    EXPECT_EQ(p.panel.cbxMir().items, c.mirror);
    EXPECT_EQ(p.panel.cbxDeg().items, (Items{"0", "30", "45", "60", "90", "180", "270"}));
    p.panel.SetRotationText("37");
    p.panel.ChooseMirror(1);
    EXPECT_EQ(p.panel.cbxDeg().text, "37");
    EXPECT_TRUE(p.panel.Mirrored());
    p.panel.ResetRotationAndMirror();
    EXPECT_EQ(p.panel.cbxDeg().text, "0");
    EXPECT_FALSE(p.panel.Mirrored());
    EXPECT_EQ(p.panel.cbxMir().Text(), c.mirror[0]);
  }
}

}  // namespace
}  // namespace ravovev

namespace ravovev {
namespace {

// The file name is looked up in the program's jpg directory. A failed load throws and keeps the
// previous preview; an empty name clears it.
TEST(SelectionPanel, ShowPictureReplacesThePreviewOnlyWhenItLoads) {
  Panel p;
  p.Select(test::kQzGerman);
  p.panel.ShowPicture("gero-front.jpg");
  ASSERT_TRUE(p.panel.Preview().has_value());
  EXPECT_EQ(p.panel.Preview()->width, 8);
  EXPECT_EQ(p.loader.paths.back(), test::CatalogueProgramDir() + "jpg/gero-front.jpg");

  EXPECT_THROW(p.panel.ShowPicture("none.jpg"), PictureLoadError);
  ASSERT_TRUE(p.panel.Preview().has_value());
  EXPECT_EQ(p.panel.Preview()->width, 8);

  p.panel.ShowPicture("");
  EXPECT_FALSE(p.panel.Preview().has_value());
}

TEST(SelectionPanel, AddOpenDnAppendsOnlyTextsNotYetInTheList) {
  struct Case {
    Items open;   // the junction's open DNs
    Items added;  // AddOpenDn calls in order
    Items expected;
  };
  // AddOpenDn appends only when the exact text is not yet in the list. Duplicates already
  // delivered by the junction are kept, and the comparison is case-sensitive.
  const Case cases[] = {
      {{}, {"100", "80"}, {"100", "80"}},
      {{"100", "100"}, {"100", "80"}, {"100", "100", "80"}},  // repetitions of the junction stay
      {{"80"}, {"80", "80"}, {"80"}},
      {{"100(DA125)"}, {"100", "100(da125)"}, {"100(DA125)", "100", "100(da125)"}},  // exact comparison
  };
  for (const Case& c : cases) {
    Panel p;
    p.open_dn.open = c.open;
    p.panel.RebuildOpenDNList();
    for (const std::string& dn : c.added) p.panel.AddOpenDn(dn);
    EXPECT_EQ(p.panel.cbxDNList(), c.expected) << ::testing::PrintToString(c.added);
  }
}

// A rebuild replaces the whole open-DN list, dropping DNs added since. It leaves the DN items,
// their selection and the insert state untouched. Two rebuilds means one from Select and one
// explicit.
TEST(SelectionPanel, RebuildingTheOpenDnListLeavesTheSelectorsAsTheyAre) {
  Panel p;
  p.open_dn.empty = false;
  p.open_dn.open = {"80"};
  p.Select(test::kQzGerman);
  ASSERT_EQ(p.panel.cbxDN().items, (Items{"80", "100/80"}));
  p.panel.AddOpenDn("150");
  p.open_dn.open = {"100"};
  p.panel.RebuildOpenDNList();
  EXPECT_EQ(p.open_dn.rebuilds, 2);
  EXPECT_EQ(p.panel.cbxDNList(), (Items{"100"}));  // the added DN is gone with the rebuild
  EXPECT_EQ(p.panel.cbxDN().items, (Items{"80", "100/80"}));
  EXPECT_EQ(p.panel.cbxDN().selected, 0);
  EXPECT_TRUE(p.panel.InsertEnabled());
}

}  // namespace
}  // namespace ravovev

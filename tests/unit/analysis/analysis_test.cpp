/*
 * Checks AnalyseJunction against hand-built junctions: the parts list (stgList1), the point list
 * (stgPunkten) with its joints and gaskets, and the summary (stgSum), then
 * AccumulateProjectTotals, which adds junction summaries into a project totals grid. Each case
 * builds an ElementTable with the shared builders, analyses it against the small catalogue below
 * and compares data rows joined by "|". Expected rows are written with Cells, Open, Joint and
 * SummaryRow, which lay the cells out in the grids' column order.
 */
#include <gtest/gtest.h>

#include "analysis_builders.h"
#include "grid/grid_operations.h"
#include "junction/analysis.h"

namespace ravovev {
namespace {

using test::DataRows;
using test::Element;
using test::GermanGaskets;
using test::Table;

// Sort numbers: "Bogen" 1, "Schieber" 7 (its last line), "PEi" names 1010, others 1000.
const std::vector<std::string> kCatalogue = {
    "bogen.txt;",      "name;Bogen",        "name;Bend",           "bogen.txtend;",
    "schieber.txt;",   "name;Schieber",     "name;Gate valve",     "typ;100;Schieber;0;0;s",
    "schieber.txtend;", "pei.txt;",         "name;NURO PEi-Stueck", "pei.txtend;",
};

// Joins cells with "|" just as DataRows does, so an expected row compares directly with a grid
// row.
std::string Cells(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "|" : "") + cells[i];
  return line;
}

// An open point-list row: the first point only, the partner columns empty.
std::string Open(const std::string& number, const std::string& ordinal, const std::string& coord,
                 const std::string& name, const std::string& kind, const std::string& dn,
                 const std::string& gasket = "") {
  // Thirteen cells: six for the point, six empty partner columns, then the gasket entry.
  return Cells({number, ordinal, coord, name, kind, dn, "", "", "", "", "", "", gasket});
}

// Both points are written at "0,0", so this fits only cases whose joint lies at the origin; the
// gasket is the text the analysis chose for the pair.
std::string Joint(const std::string& number, const std::string& ordinal, const std::string& name,
                  const std::string& kind, const std::string& dn, const std::string& partner_number,
                  const std::string& partner_ordinal, const std::string& partner_name,
                  const std::string& partner_kind, const std::string& partner_dn, const std::string& gasket) {
  return Cells({number, ordinal, "0,0", name, kind, dn, partner_number, partner_ordinal, "0,0", partner_name,
                partner_kind, partner_dn, gasket});
}

// Seven cells in summary order: quantity, name, DN, id (the dxf name, or gasket text plus DN),
// sort number, element numbers joined by commas, variant.
std::string SummaryRow(const std::string& quantity, const std::string& name, const std::string& dn,
                       const std::string& id, const std::string& sort, const std::string& elements,
                       const std::string& variant) {
  return Cells({quantity, name, dn, id, sort, elements, variant});
}

// Fresh tables per call, so nothing from an earlier case can leak in; German gasket texts unless
// others are given.
JunctionAnalysis Analyse(const ElementTable& table, const GasketTexts& gaskets = GermanGaskets()) {
  JunctionAnalysis tables;
  AnalyseJunction(table, kCatalogue, gaskets, tables);
  return tables;
}

TEST(AnalyseJunction, PartsListHoldsEveryElementWithItsSortNumber) {
  const JunctionAnalysis tables = Analyse(Table({
      Element("Schieber", "sf.dxf", "100/100(DA125)", "Handrad", {}),
      Element("Bogen", "bf.dxf", "150", "", {}),
      Element("NURO PEi-Stueck", "pf.dxf", "100", "", {}),
      Element("Unbekannt", "uf.dxf", "80", "", {}),
  }));
  EXPECT_EQ(tables.stgList1.Cell(parts_col::kName, 0), "Benennung");
  EXPECT_EQ(tables.stgList1.Cell(parts_col::kSort, 0), "Index");
  EXPECT_EQ(DataRows(tables.stgList1), (std::vector<std::string>{
                                           "1|Schieber|100/100(DA125)|sf.dxf|7|Handrad|",
                                           "2|Bogen|150|bf.dxf|1||",
                                           "3|NURO PEi-Stueck|100|pf.dxf|1010||",
                                           "4|Unbekannt|80|uf.dxf|1000||",
                                       }));
}

// One table of elements with the expected point-list and summary data rows; what names the case in
// failure messages.
struct JunctionCase {
  const char* what;
  std::vector<ElementRow> elements;
  std::vector<std::string> points;
  std::vector<std::string> summary;
};

// Gasket rows in the summary take the gasket text and the DN of their row's first point, so their
// id is both joined, e.g. "Tyton-Dichtung" and "100(DA125)" give "Tyton-Dichtung100(DA125)", with
// sort number 1000 and no element list.
TEST(AnalyseJunction, PointListAndSummary) {
  // The third German gasket text, the one the "@GKSEdel" pair key selects.
  const std::string edel = "GKS-Dichtung + Edelstahlst\xFCtzh\xFClse";
  // Worked cases: bends of DN 100 and 150 share dxf name and empty variant, so one row counts 2
  // with elements "1,4" and DN 100; with three points at one spot the Rohr spigot replaces the
  // Schieber as partner, whose point then appears nowhere; two sockets at one spot are both joined
  // by the spigot, giving two gaskets; "STOPPEHD" then "M" is looked up as "STOPPEHDM", while "H"
  // then "M" joins nothing.
  const std::vector<JunctionCase> cases = {
      {"one element with two open sockets",
       {Element("Bogen", "bf.dxf", "100", "", {{"M", 0, 0, "100"}, {"M", 1000, -20, "100"}})},
       {Open("1", "1", "0,0", "Bogen", "M", "100"), Open("1", "2", "1000,-20", "Bogen", "M", "100")},
       {SummaryRow("1", "Bogen", "100", "bf.dxf", "1", "1", "")}},
      {"socket on spigot needs a Tyton gasket",
       {Element("Bogen", "bf.dxf", "100", "", {{"M", 0, 0, "100"}}),
        Element("Schieber", "sf.dxf", "100", "", {{"S", 0, 0, "100"}})},
       {Joint("1", "1", "Bogen", "M", "100", "2", "1", "Schieber", "S", "100", "Tyton-Dichtung")},
       {SummaryRow("1", "Bogen", "100", "bf.dxf", "1", "1", ""),
        SummaryRow("1", "Schieber", "100", "sf.dxf", "7", "2", ""),
        SummaryRow("1", "Tyton-Dichtung", "100", "Tyton-Dichtung100", "1000", "", "")}},
      {"flange on flange needs no gasket, whatever the point carried",
       {Element("Bogen", "bf.dxf", "80", "", {{"F", 0, 0, "80", "Tyton-Dichtung"}}),
        Element("Schieber", "sf.dxf", "80", "", {{"F", 0, 0, "80"}})},
       {Joint("1", "1", "Bogen", "F", "80", "2", "1", "Schieber", "F", "80", "")},
       {SummaryRow("1", "Bogen", "80", "bf.dxf", "1", "1", ""),
        SummaryRow("1", "Schieber", "80", "sf.dxf", "7", "2", "")}},
      {"identical elements share a row, another variant gets its own",
       {Element("Bogen", "bf.dxf", "100", "", {}), Element("Schieber", "sf.dxf", "100", "Handrad", {}),
        Element("Schieber", "sf.dxf", "100", "Kappe", {}), Element("Bogen", "bf.dxf", "150", "", {}),
        Element("Schieber", "sf.dxf", "100", "Handrad", {})},
       // Without any connection point one empty row remains: fewer than two rows are
       // never compacted.
       {std::string(12, '|')},
       {SummaryRow("2", "Bogen", "100", "bf.dxf", "1", "1,4", ""),
        SummaryRow("2", "Schieber", "100", "sf.dxf", "7", "2,5", "Handrad"),
        SummaryRow("1", "Schieber", "100", "sf.dxf", "7", "3", "Kappe")}},
      {"a German pipe end first leaves an empty first row; an English one is counted",
       {Element("Rohrende Guss", "rf.dxf", "100", "", {{"F", 0, 0, "80"}}),
        Element("Schieber", "sf.dxf", "100", "", {{"F", 100, 0, "80"}}),
        Element("Pipeend PVC", "pf.dxf", "100", "", {{"F", 200, 0, "80"}}),
        Element("ROHRENDE PVC", "qf.dxf", "100", "", {{"F", 300, 0, "80"}}),
        Element("NURO PEi-Stueck", "ef.dxf", "100", "", {{"F", 400, 0, "80"}})},
       {Open("1", "1", "0,0", "Rohrende Guss", "F", "80"), Open("2", "1", "100,0", "Schieber", "F", "80"),
        Open("3", "1", "200,0", "Pipeend PVC", "F", "80"), Open("4", "1", "300,0", "ROHRENDE PVC", "F", "80"),
        Open("5", "1", "400,0", "NURO PEi-Stueck", "F", "80")},
       {SummaryRow("", "", "", "", "", "", ""), SummaryRow("1", "Schieber", "100", "sf.dxf", "7", "2", ""),
        SummaryRow("1", "Pipeend PVC", "100", "pf.dxf", "1000", "3", ""),
        SummaryRow("1", "NURO PEi-Stueck", "100", "ef.dxf", "1010", "5", "")}},
      {"point DNs join on their first words only",
       {Element("Bogen", "bf.dxf", "100", "",
                {{"M", 0, 0, "100(DA125)"}, {"M", 500, 0, "100"}, {"M", 900, 0, "100(DA125)"}}),
        Element("Schieber", "sf.dxf", "100", "",
                {{"S", 0, 0, "100(DA125) PE-HD"}, {"S", 500, 0, "100(DA125)"}, {"S", 900, 0, "100(DA12"}})},
       {Joint("1", "1", "Bogen", "M", "100(DA125)", "2", "1", "Schieber", "S", "100(DA125) PE-HD", "Tyton-Dichtung"),
        Open("1", "2", "500,0", "Bogen", "M", "100"), Open("1", "3", "900,0", "Bogen", "M", "100(DA125)"),
        Open("2", "2", "500,0", "Schieber", "S", "100(DA125)"), Open("2", "3", "900,0", "Schieber", "S", "100(DA12")},
       {SummaryRow("1", "Bogen", "100", "bf.dxf", "1", "1", ""),
        SummaryRow("1", "Schieber", "100", "sf.dxf", "7", "2", ""),
        SummaryRow("1", "Tyton-Dichtung", "100(DA125)", "Tyton-Dichtung100(DA125)", "1000", "", "")}},
      {"open points: a gasket entry is counted, \"-\" is not",
       {Element("Bogen", "bf.dxf", "100", "",
                {{"M", 0, 0, "100", "-"}, {"S", 100, 0, "100", "GKS-Dichtung"}, {"C", 200, 0, "80", "GKS-Dichtung"}})},
       {Open("1", "1", "0,0", "Bogen", "M", "100", "-"), Open("1", "2", "100,0", "Bogen", "S", "100", "GKS-Dichtung"),
        Open("1", "3", "200,0", "Bogen", "C", "80", "GKS-Dichtung")},
       {SummaryRow("1", "Bogen", "100", "bf.dxf", "1", "1", ""),
        SummaryRow("1", "GKS-Dichtung", "100", "GKS-Dichtung100", "1000", "", ""),
        SummaryRow("1", "GKS-Dichtung", "80", "GKS-Dichtung80", "1000", "", "")}},
      {"three points at one spot: the last joining point is the partner",
       {Element("Bogen", "bf.dxf", "100", "", {{"M", 0, 0, "100"}}),
        Element("Schieber", "sf.dxf", "100", "", {{"S", 0, 0, "100"}}),
        Element("Rohr", "rf.dxf", "100", "", {{"S", 0, 0, "100"}})},
       {Joint("1", "1", "Bogen", "M", "100", "3", "1", "Rohr", "S", "100", "Tyton-Dichtung")},
       {SummaryRow("1", "Bogen", "100", "bf.dxf", "1", "1", ""),
        SummaryRow("1", "Schieber", "100", "sf.dxf", "7", "2", ""),
        SummaryRow("1", "Rohr", "100", "rf.dxf", "1000", "3", ""),
        SummaryRow("1", "Tyton-Dichtung", "100", "Tyton-Dichtung100", "1000", "", "")}},
      {"a point joins every earlier row at its spot, not just the first",
       {Element("Bogen", "bf.dxf", "100", "", {{"M", 0, 0, "100"}}),
        Element("Bogen", "bf.dxf", "100", "", {{"M", 0, 0, "100"}}),
        Element("Schieber", "sf.dxf", "100", "", {{"S", 0, 0, "100"}})},
       {Joint("1", "1", "Bogen", "M", "100", "3", "1", "Schieber", "S", "100", "Tyton-Dichtung"),
        Joint("2", "1", "Bogen", "M", "100", "3", "1", "Schieber", "S", "100", "Tyton-Dichtung")},
       {SummaryRow("2", "Bogen", "100", "bf.dxf", "1", "1,2", ""),
        SummaryRow("1", "Schieber", "100", "sf.dxf", "7", "3", ""),
        SummaryRow("2", "Tyton-Dichtung", "100", "Tyton-Dichtung100", "1000", "", "")}},
      {"the kinds are read first point first; pull locks and PVC get GKS gaskets",
       {Element("Schieber", "sf.dxf", "100", "",
                {{"STOPPEHD", 0, 0, "100(DA125)"}, {"P", 300, 0, "100"}, {"M", 600, 0, "80"}, {"H", 900, 0, "100"}}),
        Element("Bogen", "bf.dxf", "100", "",
                {{"M", 0, 0, "100(DA125)"}, {"M", 300, 0, "100"}, {"STOPPVC", 600, 0, "80"}, {"M", 900, 0, "100"}})},
       {Cells({"1", "1", "0,0", "Schieber", "STOPPEHD", "100(DA125)", "2", "1", "0,0", "Bogen", "M", "100(DA125)", edel}),
        Cells({"1", "2", "300,0", "Schieber", "P", "100", "2", "2", "300,0", "Bogen", "M", "100", "GKS-Dichtung"}),
        Cells({"1", "3", "600,0", "Schieber", "M", "80", "2", "3", "600,0", "Bogen", "STOPPVC", "80", "GKS-Dichtung"}),
        Open("1", "4", "900,0", "Schieber", "H", "100"), Open("2", "4", "900,0", "Bogen", "M", "100")},
       {SummaryRow("1", "Bogen", "100", "bf.dxf", "1", "2", ""),
        SummaryRow("1", "Schieber", "100", "sf.dxf", "7", "1", ""),
        SummaryRow("1", edel, "100(DA125)", edel + "100(DA125)", "1000", "", ""),
        SummaryRow("1", "GKS-Dichtung", "100", "GKS-Dichtung100", "1000", "", ""),
        SummaryRow("1", "GKS-Dichtung", "80", "GKS-Dichtung80", "1000", "", "")}},
  };
  // Point list and summary are checked separately, so a failure shows which of the two differs for
  // the named case.
  for (const JunctionCase& c : cases) {
    const JunctionAnalysis tables = Analyse(Table(c.elements));
    EXPECT_EQ(DataRows(tables.stgPunkten), c.points) << c.what;
    EXPECT_EQ(DataRows(tables.stgSum), c.summary) << c.what;
  }
}

// Two elements with one point each at (5,-5), DN 100, each carrying the entry "eigen"; only the
// kind text read in order decides the joint.
TEST(AnalyseJunction, JointPairsAndTheirGaskets) {
  struct Case {
    const char* first;
    const char* second;
    const char* gasket;  // nullptr: no joint, both points stay open
  } cases[] = {
      {"M", "S", "Tyton-Dichtung"},  {"S", "M", "Tyton-Dichtung"},  {"B", "G", "Tyton-Dichtung"},
      {"G", "B", "Tyton-Dichtung"},  {"G", "G", "Tyton-Dichtung"},  {"M", "G", "Tyton-Dichtung"},
      {"G", "M", "Tyton-Dichtung"},  {"M", "STOPGUSS", "Tyton-Dichtung"}, {"STOPGUSS", "M", "Tyton-Dichtung"},
      {"M", "P", "GKS-Dichtung"},    {"P", "M", "GKS-Dichtung"},    {"M", "STOPPVC", "GKS-Dichtung"},
      {"STOPPVC", "M", "GKS-Dichtung"}, {"F", "F", ""},
      {"M", "M", nullptr},           {"S", "S", nullptr},           {"M", "H", nullptr},
      {"B", "M", nullptr},           {"C", "M", nullptr},           {"m", "s", nullptr},
      {"M", "F", nullptr},           {"E", "E", nullptr},
  };
  for (const auto& c : cases) {
    const JunctionAnalysis tables = Analyse(Table({
        Element("Bogen", "bf.dxf", "100", "", {{c.first, 5, -5, "100", "eigen"}}),
        Element("Schieber", "sf.dxf", "100", "", {{c.second, 5, -5, "100", "eigen"}}),
    }));
    const StringGrid& points = tables.stgPunkten;
    const std::string what = std::string(c.first) + "+" + c.second;
    // No joint: heading plus two open rows, the first without partner and the second keeping its
    // own entry "eigen".
    if (c.gasket == nullptr) {
      ASSERT_EQ(points.RowCount(), 3) << what;
      EXPECT_EQ(points.Cell(points_col::kPartnerNumber, 1), "") << what;
      EXPECT_EQ(points.Cell(points_col::kNumber, 2), "2") << what;
      EXPECT_EQ(points.Cell(points_col::kGasket, 2), "eigen") << what;
    } else {
      // Joined: a single row whose partner is element 2 and whose gasket is the table's text in
      // place of "eigen"; for "F"+"F" it becomes empty.
      ASSERT_EQ(points.RowCount(), 2) << what;
      EXPECT_EQ(points.Cell(points_col::kPartnerNumber, 1), "2") << what;
      EXPECT_EQ(points.Cell(points_col::kGasket, 1), c.gasket) << what;
    }
  }
}

// English texts reach the summary as given: "M"+"S" gives the Tyton text and "M"+"STOPPEHD" the
// third text, each with DN 100 appended as its id, in the order their points were listed.
TEST(AnalyseJunction, GasketTextsFollowTheGivenLanguage) {
  const GasketTexts english{"Tyton sealing", "GKS sealing", "GKS Sealing  + Supporting sleeve"};
  const JunctionAnalysis tables = Analyse(
      Table({Element("Bogen", "bf.dxf", "100", "", {{"M", 0, 0, "100"}, {"M", 9, 0, "100"}}),
             Element("Schieber", "sf.dxf", "100", "", {{"S", 0, 0, "100"}, {"STOPPEHD", 9, 0, "100"}})}),
      english);
  EXPECT_EQ(DataRows(tables.stgSum),
            (std::vector<std::string>{SummaryRow("1", "Bogen", "100", "bf.dxf", "1", "1", ""),
                                      SummaryRow("1", "Schieber", "100", "sf.dxf", "7", "2", ""),
                                      SummaryRow("1", "Tyton sealing", "100", "Tyton sealing100", "1000", "", ""),
                                      SummaryRow("1", "GKS Sealing  + Supporting sleeve", "100",
                                                 "GKS Sealing  + Supporting sleeve100", "1000", "", "")}));
}

// A first run fills the grids; the empty table then leaves each with its heading row and one empty
// data row, the headings still in place.
TEST(AnalyseJunction, EmptyTableOnlyClearsTheTables) {
  JunctionAnalysis tables;
  AnalyseJunction(Table({Element("Bogen", "bf.dxf", "100", "", {{"M", 0, 0, "100"}, {"S", 1, 0, "100"}})}),
                  kCatalogue, GermanGaskets(), tables);
  ASSERT_EQ(tables.stgPunkten.RowCount(), 3);
  AnalyseJunction(ElementTable(), kCatalogue, GermanGaskets(), tables);
  for (const StringGrid* grid : {&tables.stgList1, &tables.stgPunkten, &tables.stgSum}) {
    ASSERT_EQ(grid->RowCount(), 2);
    // ColCount-1 separators: a single row of empty cells.
    EXPECT_EQ(DataRows(*grid), std::vector<std::string>{std::string(grid->ColCount() - 1, '|')});
  }
  EXPECT_EQ(tables.stgPunkten.Cell(points_col::kGasket, 0), "Dichtring");
  EXPECT_EQ(tables.stgSum.Cell(summary_col::kQuantity, 0), "St\xFC" "ck");
}

// The second run's single open flange replaces every row of the first, including its joint and
// gasket.
TEST(AnalyseJunction, RerunReplacesEarlierRows) {
  JunctionAnalysis tables;
  AnalyseJunction(Table({Element("Bogen", "bf.dxf", "100", "", {{"M", 0, 0, "100"}, {"M", 1, 0, "100"}}),
                         Element("Schieber", "sf.dxf", "100", "", {{"S", 0, 0, "100"}})}),
                  kCatalogue, GermanGaskets(), tables);
  AnalyseJunction(Table({Element("Schieber", "sf.dxf", "80", "", {{"F", 7, 7, "80"}})}), kCatalogue,
                  GermanGaskets(), tables);
  EXPECT_EQ(DataRows(tables.stgList1), std::vector<std::string>{"1|Schieber|80|sf.dxf|7||"});
  EXPECT_EQ(DataRows(tables.stgPunkten), std::vector<std::string>{Open("1", "1", "7,7", "Schieber", "F", "80")});
  EXPECT_EQ(DataRows(tables.stgSum),
            std::vector<std::string>{SummaryRow("1", "Schieber", "80", "sf.dxf", "7", "1", "")});
}

// An empty totals grid with totals_col::kCount columns to accumulate into.
StringGrid ClearedTotals() {
  StringGrid totals;
  totals.SetColCount(totals_col::kCount);
  ClearGrid(totals);
  return totals;
}

// Junction 3 starts with a pipe end, leaving its summary's first row empty, and its bf2.dxf bend
// still adds to the bf.dxf bend row, giving 2, since name, DN and variant match; each junction's
// socket joint adds one Tyton gasket. Totals rows carry no element list.
TEST(AccumulateProjectTotals, AddsEqualNameDnAndVariantAndSortsBySortNumber) {
  StringGrid totals = ClearedTotals();
  const std::vector<std::vector<ElementRow>> junctions = {
      {Element("Schieber", "sf.dxf", "100", "Handrad", {{"M", 0, 0, "100"}}),
       Element("Bogen", "bf.dxf", "100", "", {{"S", 0, 0, "100"}})},
      {},  // an empty junction adds nothing
      {Element("Rohrende Guss", "rf.dxf", "100", "", {{"G", 0, 0, "100"}}),
       Element("Schieber", "sf.dxf", "100", "Handrad", {{"M", 0, 0, "100"}}),
       Element("Schieber", "sf.dxf", "100", "Kappe", {}), Element("Bogen", "bf2.dxf", "100", "", {})},
  };
  for (const auto& rows : junctions) {
    const JunctionAnalysis tables = Analyse(Table(rows));
    // Each junction's summary is added in turn; the empty junction's summary holds no data and
    // adds nothing.
    AccumulateProjectTotals(tables.stgSum, totals);
  }
  EXPECT_EQ(DataRows(totals), (std::vector<std::string>{
                                  "2|Bogen|100|bf.dxf|1||",
                                  "2|Schieber|100|sf.dxf|7|Handrad|",
                                  "1|Schieber|100|sf.dxf|7|Kappe|",
                                  "2|Tyton-Dichtung|100|Tyton-Dichtung100|1000||",
                              }));
}

// Adding the same summary twice gives the bend 2+2=4, while the empty row and the pipe end
// (quantity 3) add nothing.
TEST(AccumulateProjectTotals, PipeEndsAndEmptySummariesLeaveNoRow) {
  StringGrid totals = ClearedTotals();
  StringGrid summary;
  summary.SetColCount(summary_col::kCount);
  summary.SetRowCount(4);
  // Row 1 empty (a pipe end was the first element), row 2 a pipe end, row 3 a part.
  for (const auto& [row, cells] : std::vector<std::pair<int, std::vector<std::string>>>{
           {2, {"3", "Rohrende PE-HD", "100", "rf.dxf", "1000", "1", ""}},
           {3, {"2", "Bogen", "80", "bf.dxf", "1", "2,3", ""}}}) {
    // Cells are written column by column; row 0, the heading, stays empty here.
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) summary.SetCell(c, row, cells[c]);
  }
  AccumulateProjectTotals(summary, totals);
  AccumulateProjectTotals(summary, totals);
  EXPECT_EQ(DataRows(totals), std::vector<std::string>{"4|Bogen|80|bf.dxf|1||"});
}

}  // namespace
}  // namespace ravovev

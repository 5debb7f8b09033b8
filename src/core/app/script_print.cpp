/*
 * Produces the UTF-8 lines that `print` writes and the tables of the command-line program.
 * ScriptPrintLines answers the state names (undo, junctions, panel, view) itself and passes every
 * other name to ScriptTableLines. ScriptTableLines checks the name, loads the requested junction,
 * refreshes the analysis and reads the chosen grid or element list. All text from the core is
 * converted from code page 1252 at this point.
 */
#include "app/script_print.h"

#include <cstdio>

#include "app/script_verbs.h"
#include "junction/connection_table.h"
#include "app/application.h"
#include "util/codepage.h"

namespace ravovev {

std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  // Items are converted one by one and joined with " | ": {"DN 50","DN 65"} becomes "DN 50 | DN
  // 65"; an empty list gives "".
  for (std::size_t i = 0; i < items.size(); ++i) text += (i ? " | " : "") + Cp1252ToUtf8(items[i]);
  return text;
}

namespace {

std::string ViewText(const ViewRecord& v) {
  char text[256];
  // %.6g keeps six significant digits, so the same view prints the same text in both drivers;
  // snprintf cuts anything beyond the 256-byte buffer.
  std::snprintf(text, sizeof text, "scale %.6g x %.6g..%.6g y %.6g..%.6g centre %.6g,%.6g", v.scaleX, v.xmin,
                v.xmax, v.ymin, v.ymax, v.cx, v.cy);
  return text;
}

std::string JoinCells(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t c = 0; c < cells.size(); ++c) {
    if (c > 0) line += '\t';
    line += Cp1252ToUtf8(cells[c]);
  }
  return line;
}

std::vector<std::string> GridLines(const StringGrid& grid, int first_row) {
  std::vector<std::string> lines;
  // first_row lets a caller skip a grid's heading row; a first_row at or past RowCount gives no
  // lines.
  for (int r = first_row; r < grid.RowCount(); ++r) lines.push_back(JoinCells(grid.Row(r)));
  return lines;
}

std::vector<std::string> ElementLines(const ElementTable& table) {
  std::vector<std::string> heading{"Nr."};
  // The heading is "Nr." followed by one caption per element field, in the same order as the cells
  // of each row below.
  for (int f = 0; f < kElementFieldCount; ++f) heading.push_back(ElementFieldCaption(static_cast<ElementField>(f)));
  std::vector<std::string> lines{JoinCells(heading)};
  for (const ElementRow& row : table) {
    std::vector<std::string> cells{row.number};
    for (int f = 0; f < kElementFieldCount; ++f) cells.push_back(row.Field(static_cast<ElementField>(f)));
    lines.push_back(JoinCells(cells));
  }
  return lines;
}

}  // namespace

void CheckJunctionIndex(const Application& app, int index) {
  const int count = app.Main().Junctions().Count();
  if (index < 0 || index >= count)
    throw ScriptUsageError("Junction index " + std::to_string(index) + " is out of range (the project has " +
                           std::to_string(count) + " junctions).");
}

std::vector<std::string> ScriptTableLines(Application& app, const std::string& name, std::optional<int> junction) {
  static const char* const kNames[] = {"parts", "points", "summary", "totals", "conn", "elements"};
  bool known = false;
  // The name is checked before anything is loaded or analysed, so an unknown name changes no
  // state.
  for (const char* n : kNames) known = known || name == n;
  if (!known)
    throw ScriptUsageError("Unknown table \"" + name + "\" (parts, points, summary, totals, conn or elements).");
  Planner& main = app.Main();
  if (name == "totals") {
    // The totals are summed over the whole project, so a junction argument has no effect on them.
    app.AccumulateProjectTotals();
    // The totals have no heading row: row 0 stays without texts.
    return GridLines(app.ProjectTotals(), 1);
  }
  if (junction) {
    CheckJunctionIndex(app, *junction);
    // Nothing is edited in a batch run, so the junction is only loaded, not switched to.
    if (*junction != main.CurrentJunction()) main.LoadJunction(*junction);
  }
  // Analysis runs after any load, so the grids below describe the junction now current.
  app.RefreshAndAnalyse();
  if (name == "parts") return GridLines(app.Analysis().stgList1, 0);
  if (name == "points") return GridLines(app.Analysis().stgPunkten, 0);
  if (name == "summary") return GridLines(app.Analysis().stgSum, 0);
  if (name == "conn") {
    std::vector<std::string> lines;
    for (const std::string& line : ConnectionDumpLines(app.Connections())) lines.push_back(Cp1252ToUtf8(line));
    return lines;
  }
  // Only "elements" is left at this point.
  return ElementLines(main.Elements());
}

std::vector<std::string> ScriptPrintLines(Application& app, const std::string& what) {
  Planner& main = app.Main();
  // "undo" prints a single line with the number of stored undo snapshots.
  if (what == "undo") return {std::to_string(main.UndoSnapshots().Count())};
  if (what == "junctions") {
    std::vector<std::string> lines;
    for (const JunctionEntry& entry : main.Junctions().Entries())
      lines.push_back(Cp1252ToUtf8(entry.name) + '\t' + std::to_string(entry.icon));
    return lines;
  }
  if (what == "panel") {
    const SelectionPanel& p = app.Selection();
    return {"dn: " + Joined(p.cbxDN().items) + " -> " + Cp1252ToUtf8(p.cbxDN().Text()),
            std::string("type") + (p.ActuatorVisible() ? "" : " (hidden)") + ": " + Joined(p.cbxActuator().items) +
                " -> " + Cp1252ToUtf8(p.cbxActuator().Text()),
            "pn: " + Joined(p.cbxPN().items) + " -> " + Cp1252ToUtf8(p.cbxPN().Text()),
            "view: " + Joined(p.cbxView().items) + " -> " + Cp1252ToUtf8(p.cbxView().Text()),
            std::string("insert: ") + (p.InsertEnabled() ? "enabled" : "disabled")};
  }
  if (what == "view") {
    const ZoomPanel& panel = main.Panel();
    return {"home: " + ViewText(panel.HomeView()), "current: " + ViewText(panel.CurrentView()),
            "previous: " + ViewText(panel.PreviousView()), "scale: " + Cp1252ToUtf8(panel.ScaleLabel())};
  }
  // Any other name is read as a table of the current junction; an unknown name raises there.
  return ScriptTableLines(app, what, std::nullopt);
}

}  // namespace ravovev

#include "session.h"

#include "junction/connection_table.h"
#include "shell/project_lines.h"
#include "util/codepage.h"

namespace ravovev::cli {

Session::Session(const SessionOptions& options, std::ostream& out, std::ostream& err)
    : options_(options),
      out_(out),
      ui_(out, err),
      image_(kSurfaceWidth, kSurfaceHeight, QImage::Format_RGB32) {
  image_.fill(Qt::white);
  canvas_ = std::make_unique<gui::QPainterCanvas>(&image_);
  app_ = std::make_unique<Application>(ui_, options.program_dir, options.temp_dir);
  app_->SetSurface(canvas_.get());
  ui_.on_repaint = [this] { app_->Main().Panel().Paint(); };
  ui_.on_timer = [this](int id) { TimerExpired(id); };
  app_->SetRotationDialog([this](RotationChoice& choice) { return ui_.AskRotation(choice); });
  app_->Start();
  if (options.language) app_->Main().SwitchLanguage(*options.language);
}

Session::~Session() {
  // The application draws on the canvas until it is gone.
  app_.reset();
  canvas_.reset();
}

void Session::TimerExpired(int id) { app_->Main().TimerExpired(id); }

void Session::OpenProject(const std::string& path) {
  ui_.QueueFile(path);
  try {
    Main().Open();
  } catch (const std::exception& e) {
    const std::string message = Cp1252ToUtf8(e.what());
    if (message.find(path) != std::string::npos) throw UsageError(message);
    throw UsageError("Cannot open the project \"" + path + "\": " + message);
  }
  if (Main().ProjectFileName() != path) throw UsageError("Cannot open the project \"" + path + "\".");
  if (options_.language) Main().SwitchLanguage(*options_.language);
}

int Session::JunctionIndex(const std::string& name) const {
  const JunctionList& list = app_->Main().Junctions();
  for (int i = 0; i < list.Count(); ++i)
    if (list.Entry(i).name == name) return i;
  throw UsageError("There is no junction named \"" + Cp1252ToUtf8(name) + "\".");
}

void Session::CheckJunctionIndex(int index) const {
  const int count = app_->Main().Junctions().Count();
  if (index < 0 || index >= count)
    throw UsageError("Junction index " + std::to_string(index) + " is out of range (the project has " +
                     std::to_string(count) + " junctions).");
}

namespace {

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
  for (int r = first_row; r < grid.RowCount(); ++r) lines.push_back(JoinCells(grid.Row(r)));
  return lines;
}

std::vector<std::string> ElementLines(const ElementTable& table) {
  std::vector<std::string> heading{"Nr."};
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

std::vector<std::string> TableLines(Session& session, const std::string& name, std::optional<int> junction) {
  static const char* const kNames[] = {"parts", "points", "summary", "totals", "conn", "elements"};
  bool known = false;
  for (const char* n : kNames) known = known || name == n;
  if (!known)
    throw UsageError("Unknown table \"" + name + "\" (parts, points, summary, totals, conn or elements).");
  Application& app = session.App();
  Planner& main = app.Main();
  if (name == "totals") {
    app.AccumulateProjectTotals();
    // The totals have no heading row: row 0 stays without texts.
    return GridLines(app.ProjectTotals(), 1);
  }
  if (junction) {
    session.CheckJunctionIndex(*junction);
    // Nothing is edited in a batch run, so the junction is only loaded, not switched to.
    if (*junction != main.CurrentJunction()) main.LoadJunction(*junction);
  }
  app.RefreshAndAnalyse();
  if (name == "parts") return GridLines(app.Analysis().stgList1, 0);
  if (name == "points") return GridLines(app.Analysis().stgPunkten, 0);
  if (name == "summary") return GridLines(app.Analysis().stgSum, 0);
  if (name == "conn") {
    std::vector<std::string> lines;
    for (const std::string& line : ConnectionDumpLines(app.Connections())) lines.push_back(Cp1252ToUtf8(line));
    return lines;
  }
  return ElementLines(main.Elements());
}

}  // namespace ravovev::cli

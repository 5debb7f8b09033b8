/*
 * Builds and wires the application core. The constructor creates the stores and the selection
 * panel, then the Planner with services whose callbacks call back into Application. It then builds
 * the junction refresher and renderer over the Planner's element table, and finally the editor
 * over the Planner's editing state. planner_ must exist before junction_, renderer_ and editor_
 * are made, and surface_ must be set before the panel is sized. Painting arrives through the zoom
 * panel's paint event. analysis_ holds the latest analysis, which completeness, the bill, the open
 * DN list and the project totals all read.
 */
#include "shell/application.h"

#include "grid/grid_operations.h"
#include "i18n/language_table.h"
#include "junction/completeness.h"
#include "junction/joint_pairs.h"
#include "shell/planner_wiring.h"

namespace ravovev {

// What the editor asks of the main window.
class Application::EditorWindow : public EditorPort {
 public:
  explicit EditorWindow(Application& app) : app_(app) {}
  std::string Translate(const std::string& key) const override { return app_.planner_->Translate(key); }
  bool AskYesNo(const std::string& question) override {
    return app_.ui_.Ask(question, AnswerButtons::YesNo) == Answer::Yes;
  }
  void Inform(const std::string& text) override { app_.ui_.Inform(text); }
  bool AskRotation(RotationChoice& choice) override {
    // Without a rotation dialog installed, the question counts as declined.
    return app_.rotation_dialog_ ? app_.rotation_dialog_(choice) : false;
  }
  void UpdateCompletenessMark() override { app_.planner_->CheckCompletenessMark(); }
  void RebuildOpenDnList() override { app_.selection_->RebuildOpenDNList(); }
  void AddOpenDn(const std::string& dn) override { app_.selection_->AddOpenDn(dn); }

 private:
  Application& app_;
};

Application::Application(UiPort& ui, std::string program_dir, std::string temp_dir, TranslatableWindow* window)
    : ui_(ui),
      program_dir_(std::move(program_dir)),
      temp_dir_(std::move(temp_dir)),
      lists_words_(LoadLanguageTable(LanguageTablePath(program_dir_, "frmLists"))),
      stores_(program_dir_, 0),
      blocks_(stores_.Library()) {
  // The scratch surface stands in until SetSurface supplies a real one, so drawing always has a
  // target.
  surface_ = &scratch_surface_;
  drawing_.target = surface_;
  selection_ = std::make_unique<SelectionPanel>(stores_.Elements(), stores_.Library(), stores_.Tree(), pictures_,
                                                static_cast<OpenDnSource&>(*this), program_dir_ + "resources/");
  PlannerSetup setup;
  setup.program_dir = program_dir_;
  setup.temp_dir = temp_dir_;
  setup.main_words = LoadLanguageTable(LanguageTablePath(program_dir_, "frmMain"));
  setup.services = MakeServices();
  // The services capture this and call into members made after this line; they run only once the
  // Planner calls them later.
  planner_ = std::make_unique<Planner>(ui_, std::move(setup), window);
  // The renderer draws the Planner's element table.
  junction_ = std::make_unique<JunctionRefresher>(planner_->Elements(), blocks_, conn_);
  renderer_ = std::make_unique<JunctionRenderer>(drawing_, *junction_, display_, drawing_interactive_);
  ZoomPanel& panel = planner_->Panel();
  // The panel learns the surface size so its view maps onto the surface drawn on.
  panel.SetSurfaceSize(surface_->Width(), surface_->Height());
  panel.Events().on_paint = [this] { Paint(); };
  // A pointer into the panel, so the drawing always uses the panel's current view.
  drawing_.view = &panel.CurrentView();

  picture_drawing_ =
      std::make_unique<RendererJunctionDrawing>(drawing_, *renderer_, PanelFitter(), [this] { SyncDisplay(); });
  bill_ = std::make_unique<AnalysisProjectBill>(analysis_, stgSumSum_, stores_.Elements().lbNuro(), gaskets_);

  // The editor works on the Planner's own element table, selection, interactive flag
  // and undo list, and is the drawing panel's editing side.
  editor_window_ = std::make_unique<EditorWindow>(*this);
  const Planner::EditingState state = planner_->StateForEditor();
  editor_ = std::make_unique<JunctionEditor>(
      EditorContext{planner_->Elements(), state.selected, state.interactive, state.undo, conn_, *junction_, analysis_,
                    drawing_, blocks_, stores_.Elements(), stores_.Tree(), *selection_, gaskets_},
      panel, ui_, ui_, *editor_window_);
  // Only from here on does the Planner route editing to the editor; before this point editor_ is
  // null.
  planner_->SetEditing(editor_.get());
}

void Application::Edit(const std::function<void(JunctionEditor&)>& command) { command(*editor_); }

Application::~Application() = default;

PlannerServices Application::MakeServices() {
  PlannerServices s;
  ConnectCatalogue(s, stores_);
  // The catalogue loader from ConnectCatalogue is copied so the wrapper can call it. If it raises,
  // LanguageChanged is skipped.
  auto load = s.load_catalogue;
  s.load_catalogue = [this, load](int tree_language) {
    load(tree_language);
    LanguageChanged();
  };
  s.analyse = [this](const ElementTable& table) { Analyse(table); };
  s.check_completeness = [this](const ElementTable& table) {
    // Analysis first, because CheckCompleteness reads the points grid that Analyse fills.
    Analyse(table);
    return CheckCompleteness(analysis_.stgPunkten, table.Empty(), planner_->Translate("@NuroStopPE-HD"));
  };
  s.zoom_all = [this] {
    // The display options are synced first so the renderer zooms with the current settings.
    SyncDisplay();
    renderer_->ZoomAll(*this);
  };
  s.refresh_selection_panel = [this] {
    if (stores_.Tree().Selected()) selection_->SelectElement();
  };
  s.rebuild_open_dn = s.refresh_selection_panel;
  s.other_timer = [this](int id) { editor_->TimerExpired(id); };
  s.clear_material_grids = [this] {
    ClearGrid(analysis_.stgList1);
    ClearGrid(analysis_.stgSum);
    ClearGrid(stgSumSum_);
  };
  return s;
}

void Application::Start(const std::string& first_parameter) {
  planner_->Create();
  planner_->FirstShown(first_parameter);
  // Runs after FirstShown so the gasket texts and the selection panel follow the language the
  // Planner ended up with.
  LanguageChanged();
}

void Application::SetSurface(Canvas* surface) {
  // Passing null goes back to the scratch surface.
  surface_ = surface ? surface : &scratch_surface_;
  drawing_.target = surface_;
  planner_->Panel().SetSurfaceSize(surface_->Width(), surface_->Height());
}

void Application::LanguageChanged() {
  gaskets_ = GasketTextsOfTable(lists_words_, planner_->ActiveLanguage());
  selection_->SetLanguage(planner_->ActiveLanguage());
}

void Application::SyncDisplay() {
  const DisplayOptions& options = planner_->Display();
  display_.show_points = options.show_connect_pressed;
  display_.show_numbers = options.show_numbers_pressed;
  display_.show_dimensions = options.show_dimensions_pressed;
  display_.number_size = options.element_number_size;
  display_.selected = planner_->SelectedElement();
  display_.batch_output = planner_->BatchOutput();
}

void Application::Analyse(const ElementTable& table) {
  AnalyseJunction(table, stores_.Elements().lbNuro(), gaskets_, analysis_);
}

void Application::Draw() {
  // The editor's commands refresh the junction themselves; the Planner's own commands
  // (loading, switching, undo of the Planner) leave it to the next paint.
  if (junction_->Stale()) junction_->Refresh();
  // An empty table is still refreshed but draws nothing.
  if (planner_->Elements().Empty()) return;
  SyncDisplay();
  renderer_->DrawJunction();
  // Records on the scratch surface are dropped after each drawing, so they do not pile up while no
  // real surface is set.
  if (surface_ == &scratch_surface_) scratch_surface_.ClearRecords();
}

void Application::Paint() {
  // A repaint asked for while drawing is already covered by the drawing under way.
  if (painting_) return;
  painting_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{painting_};
  surface_->Clear(Colour::FromRgb(0xFFFFFF));
  Draw();
}

void Application::RefreshAndAnalyse() {
  junction_->Refresh();
  Analyse(planner_->Elements());
}

int Application::Completeness() {
  RefreshAndAnalyse();
  return CheckCompleteness(analysis_.stgPunkten, planner_->Elements().Empty(),
                           planner_->Translate("@NuroStopPE-HD"));
}

void Application::AccumulateProjectTotals() {
  Planner& p = *planner_;
  const JunctionList& list = p.Junctions();
  // The element table belongs to the current junction: it is stored, so that the reloads
  // below keep its changes, and loaded again at the end.
  const int remembered = p.CurrentJunction() >= 0 ? p.CurrentJunction() : list.Selected();
  // remembered is -1 when no junction is current and none is selected; then nothing is stored or
  // reloaded.
  if (remembered >= 0) p.StoreJunction(remembered);
  p.SetBatchOutput(true);
  // The junction that was current is shown again afterwards, also when a junction fails.
  auto restore = [&] {
    p.SetBatchOutput(false);
    if (remembered >= 0) p.LoadJunction(remembered);
    SyncDisplay();
    renderer_->ZoomAll(*this);
  };
  try {
    ClearGrid(stgSumSum_);
    for (int i = 0; i < list.Count(); ++i) {
      p.LoadJunction(i);
      RefreshAndAnalyse();
      // Each junction's material sum is added to the project grid that was cleared above.
      ravovev::AccumulateProjectTotals(analysis_.stgSum, stgSumSum_);
    }
  } catch (...) {
    try {
      restore();
    } catch (...) {
      // The first failure is the one to report.
    }
    // The original exception is rethrown after the restore attempt.
    throw;
  }
  restore();
}

void Application::RebuildOpenDNList(std::vector<std::string>& open_dn_list) {
  Analyse(planner_->Elements());
  open_dn_list.clear();
  const StringGrid& points = analysis_.stgPunkten;
  // Row 0 is skipped. A row whose two DN cells are equal, either both empty or the same DN, is
  // closed. When exactly one cell is filled, that DN is open; when both are filled but different,
  // neither is listed.
  for (int r = 1; r < points.RowCount(); ++r) {
    const std::string& first = points.Cell(points_col::kDn, r);
    const std::string& second = points.Cell(points_col::kPartnerDn, r);
    if (first == second) continue;
    if (!first.empty() && second.empty()) open_dn_list.push_back(first);
    if (first.empty() && !second.empty()) open_dn_list.push_back(second);
  }
}

bool Application::JunctionIsEmpty() const { return planner_->Elements().Empty(); }

void Application::SetHomeView(double mx, double my, double x1, double x2, double y1, double y2) {
  planner_->Panel().SetHomeView(mx, my, x1, x2, y1, y2);
}

void Application::Repaint() { ui_.Repaint(); }

}  // namespace ravovev

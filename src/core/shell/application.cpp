#include "shell/application.h"

#include "grid/grid_operations.h"
#include "i18n/language_table.h"
#include "junction/completeness.h"
#include "junction/joint_pairs.h"
#include "shell/planner_wiring.h"

namespace ravovev {

Application::Application(UiPort& ui, std::string program_dir, std::string temp_dir, TranslatableWindow* window)
    : ui_(ui),
      program_dir_(std::move(program_dir)),
      temp_dir_(std::move(temp_dir)),
      lists_words_(LoadLanguageTable(LanguageTablePath(program_dir_, "frmLists"))),
      stores_(program_dir_, 0),
      blocks_(stores_.Library()) {
  surface_ = &scratch_surface_;
  drawing_.target = surface_;
  selection_ = std::make_unique<SelectionPanel>(stores_.Elements(), stores_.Library(), stores_.Tree(), pictures_,
                                                static_cast<OpenDnSource&>(*this), program_dir_ + "resources/");
  PlannerSetup setup;
  setup.program_dir = program_dir_;
  setup.temp_dir = temp_dir_;
  setup.main_words = LoadLanguageTable(LanguageTablePath(program_dir_, "frmMain"));
  setup.services = MakeServices();
  planner_ = std::make_unique<Planner>(ui_, std::move(setup), window);
  // The renderer draws the Planner's element table.
  renderer_ = std::make_unique<JunctionRenderer>(drawing_, blocks_, planner_->Elements(), conn_, display_,
                                                 drawing_interactive_);
  ZoomPanel& panel = planner_->Panel();
  panel.SetSurfaceSize(surface_->Width(), surface_->Height());
  panel.Events().on_paint = [this] { Paint(); };
  drawing_.view = &panel.CurrentView();
}

Application::~Application() = default;

PlannerServices Application::MakeServices() {
  PlannerServices s;
  ConnectCatalogue(s, stores_);
  auto load = s.load_catalogue;
  s.load_catalogue = [this, load](int tree_language) {
    load(tree_language);
    LanguageChanged();
  };
  s.analyse = [this](const ElementTable& table) { Analyse(table); };
  s.check_completeness = [this](const ElementTable& table) {
    Analyse(table);
    return CheckCompleteness(analysis_.stgPunkten, table.Empty(), planner_->Translate("@NuroStopPE-HD"));
  };
  s.zoom_all = [this] {
    SyncDisplay();
    renderer_->ZoomAll(*this);
  };
  s.refresh_selection_panel = [this] {
    if (stores_.Tree().Selected()) selection_->SelectElement();
  };
  s.rebuild_open_dn = s.refresh_selection_panel;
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
  LanguageChanged();
}

void Application::SetSurface(Canvas* surface) {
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
  if (planner_->Elements().Empty()) return;
  SyncDisplay();
  renderer_->DrawJunction();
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
  planner_->Panel().Paint();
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
  const int remembered = list.Selected() >= 0 ? list.Selected() : p.CurrentJunction();
  if (remembered >= 0) p.StoreJunction(remembered);
  p.SetBatchOutput(true);
  struct EndBatch {
    Planner& p;
    ~EndBatch() { p.SetBatchOutput(false); }
  } end_batch{p};
  ClearGrid(stgSumSum_);
  for (int i = 0; i < list.Count(); ++i) {
    p.LoadJunction(i);
    RefreshAndAnalyse();
    ravovev::AccumulateProjectTotals(analysis_.stgSum, stgSumSum_);
  }
  if (remembered >= 0) p.LoadJunction(remembered);
  p.SetBatchOutput(false);
  SyncDisplay();
  renderer_->ZoomAll(*this);
}

void Application::RebuildOpenDNList(std::vector<std::string>& open_dn_list) {
  Analyse(planner_->Elements());
  open_dn_list.clear();
  const StringGrid& points = analysis_.stgPunkten;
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

#include "shell/application.h"

#include "grid/grid_operations.h"
#include "i18n/language_table.h"
#include "junction/completeness.h"
#include "junction/joint_pairs.h"
#include "shell/planner_wiring.h"

namespace ravovev {

// The Planner's undo list as the editor's snapshot stack.
class Application::PlannerSnapshots : public SnapshotStack {
 public:
  explicit PlannerSnapshots(Planner& planner) : planner_(planner) {}
  // The editor pushes snapshots of the very table the Planner snapshots itself.
  void Push(std::string) override { planner_.PushSnapshot(); }
  std::size_t Count() const override { return planner_.UndoSnapshots().Count(); }
  std::optional<std::string> Undo() override {
    if (!planner_.UndoSnapshots().CanUndo()) return std::nullopt;
    // The Planner's undo restores the table itself; the editor restores it its own
    // way (keeping a pending row), so it gets the table as it was before.
    std::vector<ElementRow> rows = planner_.Elements().Rows();
    planner_.Undo();
    planner_.Elements().Assign(std::move(rows));
    return planner_.UndoSnapshots().Lines().back();
  }

 private:
  Planner& planner_;
};

// Hands the Planner's selected element and interactive flag to the editor for one
// command and takes them back after it; nested commands share the outer hand-over.
class Application::EditScope {
 public:
  explicit EditScope(Application& app) : app_(app), outer_(!app.editing_) {
    if (!outer_) return;
    app_.edit_selected_ = app_.planner_->SelectedElement();
    app_.edit_interactive_ = app_.planner_->Interactive();
    app_.editing_ = true;
  }
  ~EditScope() {
    if (!outer_) return;
    app_.editing_ = false;
    app_.planner_->SetSelectedElement(app_.edit_selected_);
    app_.planner_->SetInteractive(app_.edit_interactive_);
  }
  EditScope(const EditScope&) = delete;
  EditScope& operator=(const EditScope&) = delete;

 private:
  Application& app_;
  bool outer_;
};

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
    return app_.rotation_dialog_ ? app_.rotation_dialog_(choice) : false;
  }
  void UpdateCompletenessMark() override { app_.planner_->CheckCompletenessMark(); }
  // The selection panel rebuilds its open-DN list when it is refreshed for its node.
  void RebuildOpenDnList() override {
    if (app_.stores_.Tree().Selected()) app_.selection_->SelectElement();
  }
  // The panel's list is rebuilt from the analysis at its next refresh, which then
  // holds this DN as an open end.
  void AddOpenDn(const std::string&) override {}

 private:
  Application& app_;
};

// The drawing panel's editing side: every call goes to the editor inside a hand-over.
class Application::EditingSync : public EditingOperations {
 public:
  explicit EditingSync(Application& app) : app_(app), e_(*app.editor_) {}
  int ElementCount() const override { return e_.ElementCount(); }
  PanelElement Element(int index) const override { return e_.Element(index); }
  int SelectedElement() const override { return app_.editing_ ? app_.edit_selected_ : app_.planner_->SelectedElement(); }
  int PointRowCount() const override { return e_.PointRowCount(); }
  PanelPointRow PointRow(int index) const override { return e_.PointRow(index); }
  void SelectNearestElement(PlanePoint w) override { Run([&] { e_.SelectNearestElement(w); }); }
  void BeginMove() override { Run([&] { e_.BeginMove(); }); }
  void DragMove(PlanePoint w, PlanePoint previous) override { Run([&] { e_.DragMove(w, previous); }); }
  int CommitMove(PlanePoint w) override {
    int result = -1;
    Run([&] { result = e_.CommitMove(w); });
    return result;
  }
  void CancelMove() override { Run([&] { e_.CancelMove(); }); }
  void DragInsert(PlanePoint w, PlanePoint previous) override { Run([&] { e_.DragInsert(w, previous); }); }
  void CommitInsert(PlanePoint w, ScreenPoint s) override { Run([&] { e_.CommitInsert(w, s); }); }
  bool ShowHoverDefinition(int index) override {
    bool shown = true;
    Run([&] { shown = e_.ShowHoverDefinition(index); });
    return shown;
  }
  void ClearSharedBrush() override { e_.ClearSharedBrush(); }
  void SetInteractive() override {
    Run([&] { e_.SetInteractive(); });
  }

 private:
  template <class F>
  void Run(F&& f) {
    EditScope scope(app_);
    f();
  }
  Application& app_;
  JunctionEditor& e_;
};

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

  picture_drawing_ = std::make_unique<RendererJunctionDrawing>(drawing_, *renderer_, PanelFitter());
  bill_ = std::make_unique<AnalysisProjectBill>(analysis_, stgSumSum_, stores_.Elements().lbNuro(), gaskets_);

  snapshots_ = std::make_unique<PlannerSnapshots>(*planner_);
  editor_window_ = std::make_unique<EditorWindow>(*this);
  editor_ = std::make_unique<JunctionEditor>(
      EditorContext{planner_->Elements(), edit_selected_, edit_interactive_, *snapshots_, conn_, analysis_, drawing_,
                    blocks_, stores_.Elements(), stores_.Tree(), *selection_, gaskets_},
      panel, ui_, ui_, *editor_window_);
  editing_sync_ = std::make_unique<EditingSync>(*this);
  planner_->SetEditing(editing_sync_.get());
}

void Application::Edit(const std::function<void(JunctionEditor&)>& command) {
  EditScope scope(*this);
  command(*editor_);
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
  s.other_timer = [this](int id) {
    EditScope scope(*this);
    editor_->TimerExpired(id);
  };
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
  display_.selected = editing_ ? edit_selected_ : planner_->SelectedElement();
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
  // The element table belongs to the current junction: it is stored, so that the reloads
  // below keep its changes, and loaded again at the end.
  const int remembered = p.CurrentJunction() >= 0 ? p.CurrentJunction() : list.Selected();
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
      ravovev::AccumulateProjectTotals(analysis_.stgSum, stgSumSum_);
    }
  } catch (...) {
    try {
      restore();
    } catch (...) {
      // The first failure is the one to report.
    }
    throw;
  }
  restore();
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

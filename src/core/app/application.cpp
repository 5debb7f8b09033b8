/*
 * Assembles one working program from the catalogue stores, drawing state, renderer, analysis
 * tables, selection panel, Planner and junction editor. The construction order matters: each piece
 * receives references to pieces built before it. The Planner reaches back into the application
 * only through the service callbacks from MakeServices, and the editor only through EditorWindow.
 * Painting, analysis and project totals go through the JunctionRefresher, so the derived junction
 * data is refreshed before the renderer or the analysis reads it. WatchChanges registers one
 * digest per window aspect, which TakeChanges then compares.
 */
#include "app/application.h"

#include <stdexcept>
#include <utility>

#include "grid/grid_operations.h"
#include "i18n/language_table.h"
#include "junction/completeness.h"
#include "junction/joint_pairs.h"
#include "app/planner_wiring.h"
#include "util/path_text.h"
#include "util/separated_text.h"

namespace ravovev {

// What the editor asks of the main window.
class Application::EditorWindow : public EditorPort {
 public:
  explicit EditorWindow(Application& app) : app_(app) {}
  std::string Translate(const std::string& key) const override { return app_.planner_->Translate(key); }
  bool AskYesNo(const std::string& question) override {
    // Only Yes counts as agreement; any other answer is taken as No.
    return app_.ui_.Ask(question, AnswerButtons::YesNo) == Answer::Yes;
  }
  void Inform(const std::string& text) override { app_.ui_.Inform(text); }
  bool AskRotation(RotationChoice& choice) override {
    // With no rotation dialog set, the rotation counts as cancelled.
    return app_.rotation_dialog_ ? app_.rotation_dialog_(choice) : false;
  }
  void UpdateCompletenessMark() override { app_.planner_->CheckCompletenessMark(); }
  void RebuildOpenDnList() override { app_.selection_->RebuildOpenDNList(); }
  void AddOpenDn(const std::string& dn) override { app_.selection_->AddOpenDn(dn); }

 private:
  Application& app_;
};

// Members are initialised in declaration order. lists_words_ and stores_ read program_dir_, which
// is declared before them, and blocks_ reads stores_.
Application::Application(UiPort& ui, std::string program_dir, std::string temp_dir, TranslatableWindow* window)
    : ui_(ui),
      program_dir_(std::move(program_dir)),
      temp_dir_(std::move(temp_dir)),
      lists_words_(LoadLanguageTable(LanguageTablePath(program_dir_, "frmLists"))),
      stores_(program_dir_, 0),
      blocks_(stores_.Library()) {
  // Until SetSurface is called, everything is drawn on the recording surface of the default size.
  surface_ = &scratch_surface_;
  drawing_.target = surface_;
  // The selection panel gets the application itself as its OpenDnSource, so its open-DN list comes
  // from RebuildOpenDNList below.
  selection_ = std::make_unique<SelectionPanel>(stores_.Elements(), stores_.Library(), stores_.Tree(), pictures_,
                                                static_cast<OpenDnSource&>(*this), program_dir_ + "resources/");
  PlannerSetup setup;
  setup.program_dir = program_dir_;
  setup.temp_dir = temp_dir_;
  setup.main_words = LoadLanguageTable(LanguageTablePath(program_dir_, "frmMain"));
  setup.services = MakeServices();
  // The service callbacks are made before the Planner exists. They read planner_ only when they
  // are called later, never during construction.
  planner_ = std::make_unique<Planner>(ui_, std::move(setup), window);
  // The renderer draws the Planner's element table.
  junction_ = std::make_unique<JunctionRefresher>(planner_->Elements(), blocks_, conn_);
  renderer_ = std::make_unique<JunctionRenderer>(drawing_, *junction_, display_, drawing_interactive_);
  ZoomPanel& panel = planner_->Panel();
  panel.SetSurfaceSize(surface_->Width(), surface_->Height());
  panel.Events().on_paint = [this] { Paint(); };
  // Holds the address of the panel's current view record, not a copy of it.
  drawing_.view = &panel.CurrentView();

  // Gets SyncDisplay as its callback, so it can bring the display options in line with the Planner
  // before it draws.
  picture_drawing_ =
      std::make_unique<RendererJunctionDrawing>(drawing_, *renderer_, PanelFitter(), [this] { SyncDisplay(); });
  bill_ = std::make_unique<AnalysisProjectBill>(analysis_, stgSumSum_, stores_.Elements().lbNuro(), gaskets_);

  // The editor works on the Planner's own element table, selection, interactive flag
  // and undo list, and is the drawing panel's editing side.
  editor_window_ = std::make_unique<EditorWindow>(*this);
  editor_surface_ = std::make_unique<PanelEditorSurface>(panel, drawing_, blocks_);
  editor_ = std::make_unique<JunctionEditor>(
      EditorContext{planner_->Elements(), planner_->Session(), conn_, *junction_, analysis_, blocks_,
                    stores_.Elements(), stores_.Tree(), *selection_, gaskets_},
      *editor_surface_, ui_, ui_, *editor_window_);
  planner_->SetEditing(editor_.get());
  // Comes last because the digests read the Planner, the editor and the selection panel, which
  // must all exist by now.
  WatchChanges();
}

void Application::SetPlatformServices(PlatformServices services) {
  // Checked one member at a time, so the exception names the first missing one. platform_ keeps
  // its old value when any check fails.
  if (!services.show_header_picture) throw std::invalid_argument("platform service show_header_picture is not set");
  if (!services.register_file_type) throw std::invalid_argument("platform service register_file_type is not set");
  if (!services.today) throw std::invalid_argument("platform service today is not set");
  platform_ = std::move(services);
}

void Application::RegisterFileType() {
  try {
    platform_.register_file_type();
  } catch (const std::exception&) {
    // Registration needs rights the user may not have; the program works without it.
  }
}

void Application::WatchChanges() {
  // Each watcher adds the values one aspect of the window shows to a digest. TakeChanges compares
  // these digests with those from the previous call.
  changes_.Watch(Aspect::Window, [this](Digest& d) {
    const Planner& p = *planner_;
    const WindowState& w = p.Window();
    d.Add(p.Caption()).Add(p.ActiveLanguage());
    d.Add(w.start_page_visible).Add(w.start_page_on_data_page).Add(w.toolbar_enabled).Add(w.commands_enabled);
    d.Add(w.tree_enabled).Add(w.drawing_enabled).Add(w.project_name_field);
    d.Add(editor_->UndoEnabled()).Add(editor_->RedoEnabled()).Add(editor_->RotationBarVisible());
    const ProjectData& data = p.Data();
    d.Add(data.name).Add(data.designation).Add(data.date).Add(data.author);
  });
  changes_.Watch(Aspect::Junctions, [this](Digest& d) {
    const JunctionList& list = planner_->Junctions();
    for (const JunctionEntry& e : list.Entries()) d.Add(e.name).Add(e.icon);
    d.Add(list.Selected()).Add(list.Enabled());
  });
  changes_.Watch(Aspect::Elements, [this](Digest& d) {
    for (const ElementRow& row : std::as_const(planner_->Elements())) {
      d.Add(row.number);
      for (int f = 0; f < kElementFieldCount; ++f) d.Add(row.Field(static_cast<ElementField>(f)));
    }
    // The row count is added as well, so tables whose values run together the same way still give
    // different digests.
    d.Add(static_cast<std::int64_t>(planner_->Elements().Size())).Add(planner_->SelectedElement());
  });
  changes_.Watch(Aspect::Selection, [this](Digest& d) {
    const SelectionPanel& s = *selection_;
    for (const ComboList* list : {&s.cbxDN(), &s.cbxPN(), &s.cbxActuator(), &s.cbxView(), &s.cbxMir()}) {
      for (const std::string& item : list->items) d.Add(item);
      // Same reason: the item count separates lists whose items concatenate alike.
      d.Add(static_cast<std::int64_t>(list->items.size())).Add(list->selected);
    }
    for (const std::string& item : s.cbxDeg().items) d.Add(item);
    d.Add(s.cbxDeg().text);
    for (const std::string& dn : s.cbxDNList()) d.Add(dn);
    d.Add(static_cast<std::int64_t>(s.cbxDNList().size()));
    d.Add(s.ActuatorVisible()).Add(s.InsertEnabled());
    d.Add(s.Preview().has_value());
    if (s.Preview()) {
      d.Add(static_cast<std::int64_t>(s.Preview()->width)).Add(static_cast<std::int64_t>(s.Preview()->height));
      // The preview's pixels are added as raw bytes, so a new picture of the same size still
      // counts as a change.
      d.Add(std::string_view(reinterpret_cast<const char*>(s.Preview()->pixels.data()), s.Preview()->pixels.size()));
    }
    const std::optional<std::size_t> node = stores_.Tree().Selected();
    // -1 stands for no selected tree node.
    d.Add(node ? static_cast<std::int64_t>(*node) : std::int64_t{-1});
  });
  changes_.Watch(Aspect::Display, [this](Digest& d) {
    const DisplayOptions& o = planner_->Display();
    d.Add(o.show_connect_pressed).Add(o.connection_points_shown).Add(o.show_numbers_pressed);
    d.Add(o.element_number_size).Add(o.size_buttons_enabled).Add(o.show_dimensions_pressed);
  });
  changes_.Watch(Aspect::View, [this](Digest& d) {
    ZoomPanel& panel = planner_->Panel();
    const ViewRecord& v = panel.CurrentView();
    d.Add(v.scaleX).Add(v.scaleY).Add(v.xmin).Add(v.xmax).Add(v.ymin).Add(v.ymax).Add(v.cx).Add(v.cy);
    d.Add(panel.ScaleLabel()).Add(panel.CoordinatesLabel());
    for (ScrollBarKind bar : {ScrollBarKind::Horizontal, ScrollBarKind::Vertical})
      d.Add(panel.ScrollBar(bar).position).Add(panel.ScrollBar(bar).large_change);
  });
  changes_.Watch(Aspect::Tree, [this](Digest& d) {
    for (const ProductTreeNode& node : stores_.Tree().Nodes()) d.Add(node.text).Add(node.level).Add(node.icon_index);
    d.Add(static_cast<std::int64_t>(stores_.Tree().Size()));
  });
  changes_.Take();  // the state the window is built from is the starting point
}

void Application::Edit(const std::function<void(JunctionEditor&)>& command) { command(*editor_); }

void Application::EnableCrashRecovery(std::function<std::string()> now) {
  recovery_ = std::make_unique<CrashRecovery>(temp_dir_, ui_, std::move(now));
}

void Application::NoteProjectState() {
  if (!recovery_) return;
  const Planner& p = *planner_;
  const std::vector<std::string> text = p.ProjectText();
  // The third argument tells recovery whether the current text equals the project file. Per the
  // header, a match removes the copy.
  recovery_->Note(text, p.ProjectFileName(), p.MatchesProjectFile(text));
}

bool Application::OfferRecovery() {
  if (!recovery_) return false;
  Planner& p = *planner_;
  // Every copy gets its own question. No, or a copy that cannot be read back, removes it, and the
  // loop moves on to the next copy.
  for (const RecoveryFile& file : RecoveryFile::LeftBehind(temp_dir_)) {
    const std::string question =
        ReplaceAll(ReplaceAll(p.Translate("@Restore"), "%FILE%", PathText(file.project_file)), "%TIME%", file.changed);
    if (ui_.Ask(question, AnswerButtons::YesNo) != Answer::Yes) {
      file.Remove();
      continue;
    }
    try {
      p.OpenRecovered(file.copy, file.project_file);
    } catch (const std::exception& e) {
      // A copy that cannot be read back is of no use: say why and let it go.
      ui_.Inform(e.what());
      file.Remove();
      continue;
    }
    // This run's own copy exists before the old one goes, so a second crash right now
    // loses nothing either.
    NoteProjectState();
    recovery_->WriteNow();
    file.Remove();
    // Only one project is restored; copies not yet asked about stay on disk.
    return true;
  }
  return false;
}

void Application::EndCleanly() {
  if (recovery_) recovery_->Discard();
}

Application::~Application() = default;

PlannerServices Application::MakeServices() {
  PlannerServices s;
  ConnectCatalogue(s, stores_);
  // The loader from ConnectCatalogue is wrapped, so loading the tree in a language also updates
  // the gasket texts and the selection panel's language.
  auto load = s.load_catalogue;
  s.load_catalogue = [this, load](int tree_language) {
    load(tree_language);
    LanguageChanged();
  };
  s.analyse = [this](const ElementTable& table) { Analyse(table); };
  s.check_completeness = [this](const ElementTable& table) {
    // Analysed first, so stgPunkten holds this table's points before the completeness test reads
    // them.
    Analyse(table);
    return CheckCompleteness(analysis_.stgPunkten, table.Empty(), planner_->Translate("@NuroStopPE-HD"));
  };
  s.zoom_all = [this] {
    // Brings the renderer's display options in line with the Planner before the fit.
    SyncDisplay();
    renderer_->ZoomAll(*this);
  };
  s.refresh_selection_panel = [this] {
    if (stores_.Tree().Selected()) selection_->SelectElement();
  };
  // Rebuilding the open-DN list is the same selection-panel refresh.
  s.rebuild_open_dn = s.refresh_selection_panel;
  s.other_timer = [this](int id) {
    // A timer that recovery consumes stops here; every other timer goes to the editor.
    if (recovery_ && recovery_->TimerExpired(id)) return;
    editor_->TimerExpired(id);
  };
  // A new junction starts with an empty table, so rebuilding the open-DN list empties it.
  s.clear_open_dn = [this] { selection_->RebuildOpenDNList(); };
  s.show_header_picture = [this](int language) {
    platform_.show_header_picture(HeaderPicturePath(program_dir_, language));
  };
  s.register_file_type = [this] { platform_.register_file_type(); };
  s.today = [this] { return platform_.today(); };
  s.clear_material_grids = [this] {
    ClearGrid(analysis_.stgList1);
    ClearGrid(analysis_.stgSum);
    ClearGrid(stgSumSum_);
  };
  return s;
}

void Application::Start(const std::string& first_parameter) {
  // The gasket texts and the selection language are set after FirstShown, which can change the
  // active language.
  planner_->Create();
  planner_->FirstShown(first_parameter);
  LanguageChanged();
}

void Application::SetSurface(Canvas* surface) {
  // A null surface falls back to the scratch surface for drawing. The panel's overlay, however,
  // gets the pointer exactly as passed, null included.
  surface_ = surface ? surface : &scratch_surface_;
  drawing_.target = surface_;
  planner_->Panel().SetOverlayCanvas(surface);
  planner_->Panel().SetSurfaceSize(surface_->Width(), surface_->Height());
}

void Application::SelectElementRow(int index) {
  Planner& p = *planner_;
  p.SetSelectedElement(index);
  // Outside interactive mode, or with no row selected (-1), only the selection is stored; no
  // repaint or preview follows.
  if (!p.Interactive() || p.SelectedElement() < 0) return;
  ui_.Repaint();
  const ElementRow& row = std::as_const(p.Elements())[static_cast<std::size_t>(p.SelectedElement())];
  const std::optional<std::size_t> start = stores_.Elements().FindSection(row.name);
  if (!start) return;
  const std::string picture = stores_.Elements().PreviewPicture(*start);
  // row_picture_ is updated only after ShowPicture succeeds, so a picture that failed to load is
  // tried again on the next selection.
  if (picture == row_picture_) return;
  try {
    selection_->ShowPicture(picture);
    row_picture_ = picture;
  } catch (const std::exception& e) {
    ui_.Inform(e.what());
  }
}

void Application::PreviewsWiped() {
  editor_->PreviewInvalidated();
  planner_->Panel().RubberBandInvalidated();
}

void Application::LanguageChanged() {
  // The gasket texts are taken from the frmLists table for the active language.
  gaskets_ = GasketTextsOfTable(lists_words_, planner_->ActiveLanguage());
  selection_->SetLanguage(planner_->ActiveLanguage());
}

void Application::SyncDisplay() {
  const DisplayOptions& options = planner_->Display();
  display_.show_points = options.show_connect_pressed;
  display_.show_numbers = options.show_numbers_pressed;
  display_.show_dimensions = options.show_dimensions_pressed;
  display_.number_size = options.element_number_size;
  // The selected element is copied so the renderer can highlight it.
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
  // An empty table draws nothing, so the surface stays as Paint cleared it.
  if (planner_->Elements().Empty()) return;
  SyncDisplay();
  renderer_->DrawJunction();
  // The records are dropped after each drawing, so the scratch surface keeps nothing between
  // paints.
  if (surface_ == &scratch_surface_) scratch_surface_.ClearRecords();
}

void Application::Paint() {
  // A repaint asked for while drawing is already covered by the drawing under way.
  if (painting_) return;
  painting_ = true;
  // Reset clears painting_ whenever Paint leaves, including when Draw throws. Without it, one
  // failed paint would block every later paint.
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
  if (remembered >= 0) p.StoreJunction(remembered);
  // Batch output reaches the renderer through SyncDisplay's display_.batch_output.
  p.SetBatchOutput(true);
  // The junction that was current is shown again afterwards, also when a junction fails.
  auto restore = [&] {
    p.SetBatchOutput(false);
    if (remembered >= 0) p.LoadJunction(remembered);
    SyncDisplay();
    renderer_->ZoomAll(*this);
  };
  try {
    // The totals start from an empty grid. For three junctions, this loads 0, 1 and 2, adds each
    // stgSum into stgSumSum_, then reloads the remembered one.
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
    // The original exception is rethrown after the restore attempt.
    throw;
  }
  restore();
}

void Application::RebuildOpenDNList(std::vector<std::string>& open_dn_list) {
  Analyse(planner_->Elements());
  open_dn_list.clear();
  const StringGrid& points = analysis_.stgPunkten;
  // A point counts as open when exactly one of its DN and its partner's DN is filled, and the
  // filled one is listed. For example, "80" with an empty partner adds "80"; "80" against "100"
  // adds nothing; equal values are skipped.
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
  // The ViewFitter side of the application goes straight to the drawing panel.
  planner_->Panel().SetHomeView(mx, my, x1, x2, y1, y2);
}

void Application::Repaint() { ui_.Repaint(); }

}  // namespace ravovev

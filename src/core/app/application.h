#pragma once
// The one place that assembles a working program from its pieces: the catalogue stores
// of the program directory, the drawing state and the junction renderer, the analysis
// tables with the connection analysis and the completeness test, the selection panel,
// and the Planner with its services filled so that its commands work for real. The GUI
// and the command-line program both build their main window's model this way; they
// only supply the UI port and, when they want pixels, the drawing surface.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue_stores.h"
#include "catalogue/jpeg_picture_loader.h"
#include "catalogue/open_dn_source.h"
#include "catalogue/selection_panel.h"
#include "grid/string_grid.h"
#include "junction/analysis.h"
#include "junction/editor_port.h"
#include "junction/junction_editor.h"
#include "outputs/pdf_print.h"
#include "outputs/renderer_junction_drawing.h"
#include "junction/connection_table.h"
#include "shell/change_notices.h"
#include "shell/crash_recovery.h"
#include "shell/planner.h"
#include "shell/platform_services.h"
#include "view/drawing_state.h"
#include "view/junction_renderer.h"
#include "view/library_symbol_blocks.h"
#include "view/panel_editor_surface.h"
#include "view/recording_canvas.h"

namespace ravovev {

class Application : private OpenDnSource, private ViewFitter {
 public:
  // The drawing panel's default size in pixels until the surface is set.
  static constexpr int kDefaultSurfaceWidth = 1000;
  static constexpr int kDefaultSurfaceHeight = 700;

  // program_dir and temp_dir end in '/'; the pictures are in program_dir + "resources/jpg/". Loads the catalogue (raises CatalogueLoadError
  // for a broken installation) and the translation tables (LanguageTableError). `ui`
  // and `window` must outlive the application.
  Application(UiPort& ui, std::string program_dir, std::string temp_dir, TranslatableWindow* window = nullptr);
  ~Application() override;
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Creating and first showing the main window, with the first command-line parameter.
  void Start(const std::string& first_parameter = std::string());

  // The desktop's services (header picture, file type registration, today's date).
  // Every member must be set; std::invalid_argument names a missing one. Until this is
  // called the application uses UnattendedPlatform().
  void SetPlatformServices(PlatformServices services);
  const PlatformServices& Platform() const { return platform_; }
  // The hidden menu item "Öffnen *.nuro mit diesem Program": registers the file type;
  // errors are ignored as at the start.
  void RegisterFileType();

  // Crash recovery (see crash_recovery.h), for the window only: a program run by a
  // script or a batch command leaves the temporary directory alone. `now` gives the time
  // of a change as shown when restoring; unset: the local time.
  void EnableCrashRecovery(std::function<std::string()> now = {});
  bool CrashRecoveryEnabled() const { return recovery_ != nullptr; }
  const CrashRecovery* Recovery() const { return recovery_.get(); }
  // After every event the window forwarded: a project changed since its file was last
  // written is copied a few seconds later; one as its file removes the copy.
  void NoteProjectState();
  // At start, before any project is open: for each copy a crashed run left behind
  // (newest first) asks "@Restore" with the project file and the time of the last
  // change. Yes opens it as that project file, marked as changed, and keeps the other
  // copies for a later start; No deletes the copy. True when a project was restored.
  bool OfferRecovery();
  // The window closes without a crash: the copy goes.
  void EndCleanly();

  // The parts of the window that changed since the previous call (see change_notices.h);
  // a window calls it after every event it forwarded and refreshes those parts.
  ChangeSet TakeChanges() { return changes_.Take(); }
  // How often the aspect was reported changed by TakeChanges.
  std::uint64_t Revision(Aspect aspect) const { return changes_.Revision(aspect); }

  Planner& Main() { return *planner_; }
  // Where the application's messages and questions go (the window's boxes, the CLI's
  // transcript): a front end reports its own failures there too.
  UiPort& Ui() { return ui_; }
  const Planner& Main() const { return *planner_; }
  CatalogueStores& Stores() { return stores_; }
  SelectionPanel& Selection() { return *selection_; }
  const JunctionAnalysis& Analysis() const { return analysis_; }
  const StringGrid& ProjectTotals() const { return stgSumSum_; }
  const ConnectionTable& Connections() const { return conn_; }
  DrawingState& Drawing() { return drawing_; }
  JunctionRenderer& Renderer() { return *renderer_; }
  // The junction's derived data: refreshed by the commands, read by the renderer.
  JunctionRefresher& Junction() { return *junction_; }
  const std::string& ProgramDir() const { return program_dir_; }

  // Where the drawing panel paints, also the rubber band of zoom window mode; null draws
  // into an internal recording surface that keeps nothing. The panel takes the
  // surface's size.
  void SetSurface(Canvas* surface);

  // A row of the element table was selected (-1: none). How a window uses it: call it
  // from the table's selection change. While the window is interactive it repaints with
  // the element highlighted and shows the element's preview picture in the selection
  // panel when that picture differs from the one a row selection showed last. A
  // picture that cannot be loaded is reported and the preview stays as it was.
  void SelectElementRow(int index);

  // The window repainted the surface in full during a drag (resize, activation): the
  // inverted preview, snap mark and rubber band are gone from the surface, so the
  // editor and the panel draw them afresh instead of inverting a ghost back in. How a
  // window uses it: call it after any Panel().Paint() it runs while InsertPending(),
  // Mode() is MoveStart or Move, or RubberBand() is set.
  void PreviewsWiped();

  // The drawing panel's paint: draws the junction when the table has rows.
  void Paint();
  // Brings the current junction's derived data (point lists, connection point table) up
  // to date, then runs the connection analysis.
  void RefreshAndAnalyse();
  // The project totals: stores the current junction, loads every junction in list
  // order, analyses it and adds its summary into the totals, then reloads the junction
  // that was current. Afterwards the analysis tables hold the last junction's results.
  void AccumulateProjectTotals();
  // The completeness value of the current junction (1 incomplete).
  int Completeness();

  // The gasket texts in the active language (kept up to date by the language switch).
  const GasketTexts& Gaskets() const { return gaskets_; }
  // The analysis tables and the project totals for the outputs that fill them.
  JunctionAnalysis& AnalysisTables() { return analysis_; }
  StringGrid& ProjectTotalsGrid() { return stgSumSum_; }
  // The drawing panel's home view and repaint, as the fit operations need them.
  ViewFitter& PanelFitter() { return *this; }
  // The junction drawn onto picture surfaces, and the bills of materials, for the outputs.
  JunctionDrawing& PictureDrawing() { return *picture_drawing_; }
  ProjectBill& Bill() { return *bill_; }

  // Runs a command of the junction editor, which works on the Planner's element table,
  // selected element, interactive flag and undo list.
  void Edit(const std::function<void(JunctionEditor&)>& command);
  // Read access to the editor (rotation bar, marked candidate ...).
  const JunctionEditor& Editor() const { return *editor_; }
  // The rotation dialog: fills the choice and returns true for "OK". Unset: cancelled.
  void SetRotationDialog(std::function<bool(RotationChoice&)> dialog) { rotation_dialog_ = std::move(dialog); }

 private:
  // OpenDnSource
  void RebuildOpenDNList(std::vector<std::string>& open_dn_list) override;
  bool JunctionIsEmpty() const override;
  // ViewFitter: the drawing panel's home view
  void SetHomeView(double mx, double my, double x1, double x2, double y1, double y2) override;
  void Repaint() override;

  class EditorWindow;

  PlannerServices MakeServices();
  void WatchChanges();
  // The gasket texts and the selection panel follow the active language.
  void LanguageChanged();
  void SyncDisplay();
  void Analyse(const ElementTable& table);
  // Draws the current junction onto the surface (derived data) when it has rows.
  void Draw();

  UiPort& ui_;
  PlatformServices platform_ = UnattendedPlatform();
  ChangeNotices changes_;
  std::string program_dir_;
  std::string temp_dir_;
  std::vector<std::string> lists_words_;
  CatalogueStores stores_;
  LibrarySymbolBlocks blocks_;
  JpegPictureLoader pictures_;
  RecordingCanvas scratch_surface_{kDefaultSurfaceWidth, kDefaultSurfaceHeight};
  Canvas* surface_ = nullptr;
  DrawingState drawing_;
  ConnectionTable conn_;
  JunctionDisplay display_;
  bool drawing_interactive_ = true;
  JunctionAnalysis analysis_;
  StringGrid stgSumSum_{totals_col::kCount, 2, 1};
  std::unique_ptr<SelectionPanel> selection_;
  std::unique_ptr<JunctionRefresher> junction_;
  std::unique_ptr<JunctionRenderer> renderer_;
  std::unique_ptr<Planner> planner_;
  GasketTexts gaskets_;
  bool painting_ = false;
  std::string row_picture_;  // the preview picture a row selection showed last
  std::unique_ptr<RendererJunctionDrawing> picture_drawing_;
  std::unique_ptr<AnalysisProjectBill> bill_;

  // The junction editor and what it asks of the main window.
  std::function<bool(RotationChoice&)> rotation_dialog_;
  std::unique_ptr<EditorWindow> editor_window_;
  std::unique_ptr<PanelEditorSurface> editor_surface_;  // the editor's previews and insert mode on the panel
  std::unique_ptr<JunctionEditor> editor_;
  std::unique_ptr<CrashRecovery> recovery_;
};

}  // namespace ravovev

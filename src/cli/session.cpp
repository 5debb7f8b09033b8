/*
 * Builds one command-line run around an offscreen white image. A Qt painter canvas over that image
 * becomes the application's drawing surface, and the UI port's repaint and timer hooks call back
 * into the Planner. The other methods wrap Planner commands and turn their exceptions into
 * RunError or UsageError, with messages converted to UTF-8.
 */
#include "session.h"

#include "app/script_print.h"
#include "util/codepage.h"

namespace ravovev::cli {

Session::Session(const SessionOptions& options, std::ostream& out, std::ostream& err)
    : options_(options),
      out_(out),
      ui_(out, err),
      image_(kSurfaceWidth, kSurfaceHeight, QImage::Format_RGB32) {
  // Starts white, the same colour Application::Paint clears the surface to before each drawing.
  image_.fill(Qt::white);
  canvas_ = std::make_unique<gui::QPainterCanvas>(&image_);
  app_ = std::make_unique<Application>(ui_, options.program_dir, options.temp_dir);
  app_->SetSurface(canvas_.get());
  ui_.on_repaint = [this] { app_->Main().Panel().Paint(); };
  ui_.on_timer = [this](int id) { TimerExpired(id); };
  app_->SetRotationDialog([this](RotationChoice& choice) { return ui_.AskRotation(choice); });
  app_->Start();
  // Applied after Start, so the --lang choice replaces whatever language Start set.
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
    // The core's message is converted from CP-1252 to UTF-8. A message that already names the file
    // is passed on as it is; otherwise the path is put in front as context.
    const std::string message = Cp1252ToUtf8(e.what());
    if (message.find(path) != std::string::npos) throw RunError(message);
    throw RunError("Cannot open the project \"" + path + "\": " + message);
  }
  // Open can return without raising and still leave another project, or none, open. Comparing the
  // file name afterwards catches that case.
  if (Main().ProjectFileName() != path) throw RunError("Cannot open the project \"" + path + "\".");
  // Set again because opening a project reads the language from its header.
  if (options_.language) Main().SwitchLanguage(*options_.language);
}

void Session::CheckAllJunctions() {
  Planner& main = Main();
  // Remembered here because the loop below leaves the last junction loaded.
  const int current = main.CurrentJunction();
  for (int i = 0; i < main.Junctions().Count(); ++i) {
    try {
      main.LoadJunction(i);
      app_->RefreshAndAnalyse();
    } catch (const std::exception& e) {
      // The first junction that fails to load or analyse ends the check. Its name and the core's
      // message are both converted to UTF-8.
      throw RunError("Junction \"" + Cp1252ToUtf8(main.Junctions().Entry(i).name) + "\": " + Cp1252ToUtf8(e.what()));
    }
  }
  // With -1 (no current junction), the last junction checked stays loaded.
  if (current >= 0) main.LoadJunction(current);
}

int Session::JunctionIndex(const std::string& name) const {
  const JunctionList& list = app_->Main().Junctions();
  // The comparison is exact, on the stored bytes; only the error message converts the name. With
  // duplicate names, the first index wins.
  for (int i = 0; i < list.Count(); ++i)
    if (list.Entry(i).name == name) return i;
  throw UsageError("There is no junction named \"" + Cp1252ToUtf8(name) + "\".");
}

void Session::CheckJunctionIndex(int index) const { ravovev::CheckJunctionIndex(*app_, index); }

std::vector<std::string> TableLines(Session& session, const std::string& name, std::optional<int> junction) {
  return ScriptTableLines(session.App(), name, junction);
}

}  // namespace ravovev::cli

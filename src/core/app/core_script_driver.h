#pragma once
// The script driver that calls the core directly, as the command-line program runs
// scripts: each verb is the core call the window's control makes. Timers run on a
// virtual clock; `print` writes to a stream; outputs go to a writer the program
// supplies (pictures need a raster library the core does not have).
#include <functional>
#include <ostream>
#include <string>

#include "app/script_verbs.h"
#include "shell/virtual_clock.h"

namespace ravovev {

class CoreScriptDriver : public ScriptDriver {
 public:
  // Writes output `kind` to `path` (empty: where the program puts it) and returns the
  // written file's path.
  using OutputWriter = std::function<std::string(const std::string& kind, const std::string& path)>;

  CoreScriptDriver(Application& app, ScriptDialogs& dialogs, VirtualClock& clock, std::ostream& out,
                   OutputWriter write_output)
      : app_(app), dialogs_(dialogs), clock_(clock), out_(out), write_output_(std::move(write_output)) {}

  ScriptDialogs& Dialogs() override { return dialogs_; }
  void NewProject() override;
  void Open(const std::string& path) override;
  void Save(const std::optional<std::string>& path) override;
  void Data(const ProjectData& data) override;
  void Language(int language) override;
  void Junction(JunctionCommand command) override;
  void SelectJunction(int index) override;
  void TreeNode(std::size_t node) override;
  void ChooseDn(int index) override;
  void ChooseType(int index) override;
  void Rotation(const std::string& text) override;
  void Mirror(bool mirrored) override;
  void QuarterTurn() override;
  void SelectRow(int index) override;
  void Mouse(MouseCommand command, ScreenPoint p) override;
  void Drag(int index, ScreenPoint from, ScreenPoint to) override;
  void Insert(ScreenPoint p) override;
  void Key(KeyStroke stroke) override;
  void Wait(long long ms) override;
  void Edit(EditCommand command) override;
  void Print(const std::string& what) override;
  void Output(const std::string& kind, const std::string& path) override;

  // Runs the timers that follow an insertion (the automatic pull lock), leaving the
  // save reminder and the zoom buttons' repeat, which are always running, alone.
  void RunFollowUpTimers();

 private:
  Application& app_;
  ScriptDialogs& dialogs_;
  VirtualClock& clock_;
  std::ostream& out_;
  OutputWriter write_output_;
};

}  // namespace ravovev

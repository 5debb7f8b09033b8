#pragma once
// The window's script driver: each verb of the editing-script language (resolved by
// the core's shared parser, app/script_verbs.h) becomes what a person does on the real
// widgets: clicks on tree items, buttons and the items of combo box popups, typing into
// fields, mouse events on the drawing at the pixel of a world point, keys through the
// main window's QWindow, the commands through their tool buttons or menu actions.
// Dialogs the verbs open are answered by the dialog responder; timers run on the
// virtual clock, which `wait` advances.
#include <QString>
#include <Qt>
#include <ostream>
#include <string>
#include <vector>

#include "app/script_verbs.h"
#include "shell/virtual_clock.h"

class QAction;
class QWidget;

namespace ravovev::gui {

class MainWindow;

class WindowScriptDriver : public ScriptDriver {
 public:
  // `opened` lists the documents the program asked to open (the script's recorder); an
  // output's written file is the last one.
  WindowScriptDriver(MainWindow& window, ScriptDialogs& dialogs, VirtualClock& clock, std::ostream& out,
                     std::vector<std::string>& opened)
      : window_(window), dialogs_(dialogs), clock_(clock), out_(out), opened_(opened) {}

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

  // The window's action that writes output `kind`; none when the window has no such
  // command.
  static QString OutputAction(const std::string& kind);

 private:
  QWidget* Control(const char* name) const;  // fails unless it exists
  QAction* Command(const char* name) const;
  void Activate(const char* action);
  void Press(const char* button);
  // The project data page: shown through its command when it is not, then filled and
  // confirmed (`data` none: confirmed as it is).
  void ConfirmData(const std::optional<ProjectData>& data);
  QWidget* Surface() const;

  MainWindow& window_;
  ScriptDialogs& dialogs_;
  VirtualClock& clock_;
  std::ostream& out_;
  std::vector<std::string>& opened_;
  Qt::MouseButtons held_ = Qt::NoButton;  // buttons pressed on the drawing
};

}  // namespace ravovev::gui

#pragma once
// A real application for tests of the window's side parts: a UI port that answers
// questions and file dialogs from queues, asks names through the real naming dialog
// (answered by DialogAnswerer), repaints synchronously into an off-screen picture, and
// the four parts built on it.
#include <gtest/gtest.h>

#include <QImage>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/application.h"
#include "shell/ui_port.h"

namespace ravovev::gui {

class QPainterCanvas;
class ProductTreeWidget;
class SelectionPanelWidget;
class JunctionListWidget;
class ElementListWidget;

class PanelsUiPort : public UiPort {
 public:
  Application* app = nullptr;
  std::deque<Answer> answers;                    // next answers to questions (default No)
  std::deque<std::optional<std::string>> files;  // next answers to file dialogs (default cancel)
  std::vector<std::string> questions, messages;
  int names_asked = 0;

  Answer Ask(const std::string& question, AnswerButtons buttons) override;
  void Inform(const std::string& text) override { messages.push_back(text); }
  std::optional<std::string> ChooseOpenFile(const FileDialogRequest&) override { return NextFile(); }
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest&) override { return NextFile(); }
  // The real naming dialog in the language of the stored setting.
  std::optional<std::string> AskName(const std::string& initial_text) override;
  void OpenDocument(const std::string&) override {}
  void SetStatus(int, const std::string&) override {}
  void SetCursor(CursorKind) override {}
  void Repaint() override;
  void StartTimer(int, int) override {}
  void StopTimer(int) override {}

 private:
  std::optional<std::string> NextFile();
};

// Answers the next modal dialog that opens: types `text` into its edit field and
// presses OK, or presses the other button when `text` is empty. Remembers the dialog's
// title and its buttons' texts.
class DialogAnswerer : public QObject {
 public:
  explicit DialogAnswerer(std::optional<QString> text);
  bool answered = false;
  QString title, initial_text, ok_text, abort_text;

 private:
  void Poll();
  std::optional<QString> text_;
  QTimer timer_;
};

// Lends a part to a host widget for one test and takes it back when it goes out of
// scope (declare it after the host), so the host never deletes the fixture's part.
class LentPart {
 public:
  LentPart(QWidget* part, QWidget* host) : part_(part) { part_->setParent(host); }
  ~LentPart() { part_->setParent(nullptr); }
  LentPart(const LentPart&) = delete;
  LentPart& operator=(const LentPart&) = delete;

 private:
  QWidget* part_;
};

class PanelsTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1000;
  static constexpr int kHeight = 700;

  PanelsTest();
  ~PanelsTest() override;

  Planner& Main() { return app->Main(); }
  // A new project with its first junction, as the welcome page's "Neues Projekt" + OK.
  void NewProject();
  // Opens a copy of a tests/fixtures/cli project.
  void OpenFixture(const std::string& name);
  // Every part mirrors the model, as the main window's Sync does.
  void SyncAll();
  // The product-tree index of the node with this text (code page 1252); -1 when none.
  int NodeIndex(const std::string& text) const;
  // Inserts the selection panel's choice at world point (x, y) through the core's
  // insertion, as a click on the drawing after "Einfügen" does.
  void InsertAt(double x, double y);

  QTemporaryDir temp;
  PanelsUiPort ui;
  QImage image{kWidth, kHeight, QImage::Format_RGB32};
  std::unique_ptr<QPainterCanvas> canvas;
  std::unique_ptr<Application> app;
  std::unique_ptr<ProductTreeWidget> tree;
  std::unique_ptr<SelectionPanelWidget> selection;
  std::unique_ptr<JunctionListWidget> junctions;
  std::unique_ptr<ElementListWidget> elements;
};

}  // namespace ravovev::gui

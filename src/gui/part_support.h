#pragma once
// What the window's side parts (tree, selection panel, junction list, element table)
// share: running a core command with its error shown to the user, and accessible names
// that follow the captions the translation walk writes.
#include <QString>
#include <functional>

class QWidget;

namespace ravovev {
class Application;
}

namespace ravovev::gui {

// Runs a command of the core. An exception it raises carries a message for the user:
// it goes to the application's UI port like every other message (a box in the window,
// a transcript line in script mode). Returns false when the command failed.
bool RunCoreCommand(Application& app, const std::function<void()>& command);

// Sets the widget's accessible name to `caption` (its visible caption, ampersands of
// mnemonics removed), or to `fallback` when the caption is empty, unless it is already
// that text.
void FollowCaption(QWidget* widget, const QString& caption, const QString& fallback = QString());

}  // namespace ravovev::gui

namespace ravovev {
struct ComboList;
}

class QComboBox;

namespace ravovev::gui {

// Puts the model's list into the combo box without raising its change signals: the
// items only when they differ (an open drop-down keeps its place), then the selection.
void MirrorCombo(QComboBox* box, const ComboList& list);

}  // namespace ravovev::gui

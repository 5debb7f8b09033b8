#pragma once
// User input made of real events, for the window's script mode: mouse presses, moves
// and releases on a widget's pixels, typing into a text field, a key as the keyboard
// sends it to a window, choosing an item from a combo box's popup. Each one fails with
// ScriptEventError when a person could not do it either (a hidden or disabled control,
// an item that is not shown), so a script line that cannot be performed is reported
// instead of reaching the core behind the window's back.
#include <QPoint>
#include <QString>
#include <stdexcept>
#include <string>

class QAbstractButton;
class QAction;
class QComboBox;
class QLineEdit;
class QWidget;

namespace ravovev::gui {

// A control the script wants cannot take the input now. The text is UTF-8.
class ScriptEventError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Fails unless `widget` is shown and enabled (its window included). `what` names it.
void RequireUsable(const QWidget* widget, const QString& what);

// Mouse events at `pos` in `widget`'s own pixels, with the global position a screen
// would give. `buttons` is the state after the event.
void MousePress(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
void MouseRelease(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
void MouseMove(QWidget* widget, QPoint pos, Qt::MouseButtons held = Qt::NoButton);
// Press and release at `pos` (the centre when none is given) after moving there.
void Click(QWidget* widget, QPoint pos);
void Click(QWidget* widget);

// The tool button that shows `action` in the window's tool bar when there is a usable
// one; otherwise the action as a menu item triggers it. Fails when it is disabled.
void Activate(QWidget* window, QAction* action);

// Gives `edit` the focus, selects its text and types `text` over it.
void TypeInto(QLineEdit* edit, const QString& text);

// Opens the combo box's popup with a click and clicks item `index` in it.
void ChooseFromPopup(QComboBox* combo, int index);

// A key as the keyboard delivers it to `window`'s top-level QWindow: a focused control
// that claims the key (ShortcutOverride) gets it; otherwise an enabled shortcut of the
// window's actions runs; otherwise the key goes through the QWindow to the focus.
void PressKeyOn(QWidget* window, int key, Qt::KeyboardModifiers modifiers, const QString& text);

}  // namespace ravovev::gui

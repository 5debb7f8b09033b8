/*
 * Builds user input from real Qt events, each sent synchronously with QApplication::sendEvent. The
 * file-local SendMouse and SendKey fill in positions and modifiers, and the public helpers combine
 * them into clicks, typing, popup choices and key presses. Click always moves before it presses
 * and releases, and TypeInto and ChooseFromPopup build on that, so a widget sees the sequence a
 * hand would give. When the input cannot happen as a person would do it, the entry throws
 * ScriptEventError.
 */
#include "script_events.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QWindow>

namespace ravovev::gui {

namespace {

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

// The event carries three positions: `pos` in the widget's own pixels, the same point in its
// top-level window's coordinates, and the global one. Its modifiers are whatever the application
// currently reports as held.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
  const QPointF global = widget->mapToGlobal(QPointF(pos));
  const QPointF scene = widget->window()->mapFromGlobal(global);
  QMouseEvent event(type, QPointF(pos), scene, global, button, buttons, QApplication::keyboardModifiers());
  QApplication::sendEvent(widget, &event);
}

void SendKey(QObject* target, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent event(type, key, modifiers, text);
  QApplication::sendEvent(target, &event);
}

// The action's enabled shortcut for this key, as the window's shortcut map would find it.
QAction* ShortcutAction(QWidget* window, int key, Qt::KeyboardModifiers modifiers) {
  // Only a one-key sequence is built, so a shortcut that is a multi-key chord is never found.
  // Hidden or disabled actions are skipped, and the first usable match that findChildren returns
  // wins.
  const QKeySequence sequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
  for (QAction* action : window->findChildren<QAction*>()) {
    if (!action->isEnabled() || !action->isVisible()) continue;
    if (action->shortcuts().contains(sequence)) return action;
  }
  return nullptr;
}

}  // namespace

void RequireUsable(const QWidget* widget, const QString& what) {
  if (!widget) throw ScriptEventError("The window has no control " + Utf8(what) + ".");
  if (!widget->isVisible()) throw ScriptEventError("The control " + Utf8(what) + " is not shown.");
  if (!widget->isEnabled()) throw ScriptEventError("The control " + Utf8(what) + " is not enabled.");
}

void MousePress(QWidget* widget, QPoint pos, Qt::MouseButton button) {
  SendMouse(widget, QEvent::MouseButtonPress, pos, button, button);
}

void MouseRelease(QWidget* widget, QPoint pos, Qt::MouseButton button) {
  SendMouse(widget, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

void MouseMove(QWidget* widget, QPoint pos, Qt::MouseButtons held) {
  SendMouse(widget, QEvent::MouseMove, pos, Qt::NoButton, held);
}

void Click(QWidget* widget, QPoint pos) {
  MouseMove(widget, pos);
  MousePress(widget, pos);
  MouseRelease(widget, pos);
}

// QRect's right edge is width minus one, so a 100 x 25 button is clicked at (49, 12).
void Click(QWidget* widget) { Click(widget, widget->rect().center()); }

void Activate(QWidget* window, QAction* action) {
  const QString what = action->objectName();
  for (QToolButton* button : window->findChildren<QToolButton*>()) {
    // A button counts only if it shows this very action and is visible and enabled. The first such
    // button gets a real click, and the enabled check below is not reached.
    if (button->defaultAction() != action || !button->isVisible() || !button->isEnabled()) continue;
    Click(button);
    return;
  }
  if (!action->isEnabled()) throw ScriptEventError("The command " + Utf8(what) + " is not enabled.");
  // The menu item: the menus show the same action.
  action->trigger();
}

void TypeInto(QLineEdit* edit, const QString& text) {
  RequireUsable(edit, edit->objectName());
  Click(edit);
  edit->setFocus(Qt::MouseFocusReason);
  // Ctrl+A selects the whole text so the typed text replaces it. For an empty `text`, Delete then
  // removes the selection, leaving the field empty.
  SendKey(edit, QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QString());
  SendKey(edit, QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier, QString());
  if (text.isEmpty()) {
    SendKey(edit, QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString());
    SendKey(edit, QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier, QString());
  }
  // The text arrives in one key event, as an input method commits a word: completions
  // that a field offers after each character (a file dialog's) cannot mix into it.
  if (!text.isEmpty()) {
    // Key code 0 with the text and its length as the count makes the field insert the text as
    // typed characters.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text, false, static_cast<quint16>(text.size()));
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text, false, static_cast<quint16>(text.size()));
    QApplication::sendEvent(edit, &release);
  }
}

void ChooseFromPopup(QComboBox* combo, int index) {
  const QString what = combo->objectName();
  RequireUsable(combo, what);
  // Indexes are zero-based while the message counts from one, so index 3 on a three-item list
  // reports item 4.
  if (index < 0 || index >= combo->count())
    throw ScriptEventError("The list " + Utf8(what) + " has no item " + std::to_string(index + 1) + ".");
  const QPoint click = combo->rect().center();
  MouseMove(combo, click);
  MousePress(combo, click);
  MouseRelease(combo, click);
  QAbstractItemView* view = combo->view();
  // The click on the closed box must open its popup at once; with the view still hidden, no click
  // below could land on an item.
  if (!view->isVisible()) throw ScriptEventError("The list " + Utf8(what) + " did not open.");
  const QModelIndex item = combo->model()->index(index, combo->modelColumn(), combo->rootModelIndex());
  view->scrollTo(item);
  const QRect rect = view->visualRect(item);
  QWidget* viewport = view->viewport();
  // Even after scrollTo, the item's rectangle may miss the viewport, and then a click at its
  // centre would hit nothing.
  if (!rect.intersects(viewport->rect())) throw ScriptEventError("The list " + Utf8(what) + " does not show the item.");
  // The hand moves away from where it opened the list before it picks an item (the
  // popup ignores a release right where it was opened).
  const QPoint origin = viewport->mapFromGlobal(combo->mapToGlobal(click));
  const QRect area = viewport->rect();
  // The farther viewport corner by Manhattan distance is chosen. An origin at (10, 5) in a 200 x
  // 100 viewport is 15 from the top left and 283 from (199, 99), so it moves to the bottom right.
  const QPoint far = (origin - area.topLeft()).manhattanLength() > (origin - area.bottomRight()).manhattanLength()
                         ? area.topLeft()
                         : area.bottomRight();
  MouseMove(viewport, far);
  const QPoint target = rect.center();
  MouseMove(viewport, target);
  MousePress(viewport, target);
  MouseRelease(viewport, target);
  // A popup that took the item closes. One still open is closed here, so it does not stay open
  // after the failed line.
  if (view->isVisible()) {
    combo->hidePopup();
    throw ScriptEventError("The list " + Utf8(what) + " did not take the item.");
  }
}

void PressKeyOn(QWidget* window, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QWindow* handle = window->window()->windowHandle();
  if (!handle) throw ScriptEventError("The window is not shown.");
  QWidget* focus = window->window()->focusWidget();
  QObject* target = focus ? static_cast<QObject*>(focus) : static_cast<QObject*>(handle);
  // A focused control claims keys it handles itself (Delete in a text field) before
  // any shortcut.
  QKeyEvent claim(QEvent::ShortcutOverride, key, modifiers, text);
  // ShortcutOverride starts unaccepted. A widget that accepts it wants the key itself, so the
  // shortcut search is skipped and the key goes out as an ordinary press.
  claim.setAccepted(false);
  QApplication::sendEvent(target, &claim);
  if (!claim.isAccepted()) {
    if (QAction* action = ShortcutAction(window->window(), key, modifiers)) {
      action->trigger();
      return;
    }
  }
  // Press and release go to the QWindow rather than the widget, and Qt's own delivery carries them
  // on to the focus.
  SendKey(handle, QEvent::KeyPress, key, modifiers, text);
  SendKey(handle, QEvent::KeyRelease, key, modifiers, text);
}

}  // namespace ravovev::gui

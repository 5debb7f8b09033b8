/*
 * Runs core commands so that their exceptions reach the user through the UI port, and mirrors
 * captions and combo lists into Qt widgets without repeated writes or change signals.
 */
#include "part_support.h"

#include "qt_ui_port.h"

#include <QWidget>
#include <exception>

#include "app/application.h"
#include "qt_text.h"

namespace ravovev::gui {

bool RunCoreCommand(Application& app, const std::function<void()>& command) {
  try {
    // Only std::exception is caught below and reported; an exception of any other type passes on
    // to the caller.
    command();
    return true;
  } catch (const std::exception& e) {
    // The window's port also counts it: a script run whose command failed ends with 2.
    if (auto* qt = dynamic_cast<QtUiPort*>(&app.Ui()))
      qt->ReportError(e.what());
    else
      app.Ui().Inform(e.what());
  }
  return false;
}

void FollowCaption(QWidget* widget, const QString& caption, const QString& fallback) {
  QString name = caption;
  name.remove(QLatin1Char('&'));
  if (name.trimmed().isEmpty()) name = fallback;
  if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

}  // namespace ravovev::gui

#include <QComboBox>
#include <QSignalBlocker>

#include "catalogue/selection_panel.h"

namespace ravovev::gui {

void MirrorCombo(QComboBox* box, const ComboList& list) {
  const QSignalBlocker blocker(box);
  bool same = box->count() == static_cast<int>(list.items.size());
  // The texts are compared one by one. With the same count but one differing text, every item is
  // cleared and added again.
  for (int i = 0; same && i < box->count(); ++i) same = box->itemText(i) == ToQString(list.items[static_cast<std::size_t>(i)]);
  if (!same) {
    box->clear();
    for (const std::string& item : list.items) box->addItem(ToQString(item));
  }
  // The selection is applied even when the items were kept; the blocker stops this from reaching
  // the model.
  if (box->currentIndex() != list.selected) box->setCurrentIndex(list.selected);
}

}  // namespace ravovev::gui

// The main window's translation table and its widgets agree: every component block
// names exactly one object of the window, and every object the walk would write to has
// a block. A misspelt name (Kiiras for Kiiras1) leaves a control untranslated silently.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "i18n/language_table.h"
#include "qt_text.h"
#include "window_test_support.h"

namespace ravovev::gui {
namespace {

// Objects whose texts are data, not translations: the catalogue's product tree and lists,
// the junction names, the version, pictures, and the status panels (which the status
// bar's block fills).
const QSet<QString> kDataObjects = {"treeview1", "listview3", "cbxdn", "cbxactuator", "cbxdeg", "cbxpn",
                                    "cbxview",   "cbxdnlist", "lbversion", "imgheader", "image2",
                                    "panel0",    "panel1",    "panel2",    "panel3", "panel4", "panel5",
                                    "lbcoordinates", "lbscale"};

QStringList ComponentKeys(const std::vector<std::string>& words) {
  QStringList keys;
  for (std::size_t i = 0; i + 2 < words.size(); i += 3) {
    const std::string& key = words[i];
    if (key.empty() || key[0] == '@' || key[0] == '"' || key == "%Form%") continue;
    keys << ToQString(key).toLower();
  }
  return keys;
}

// Objects of the main window itself (not of a dialog it owns) with a name.
QList<QObject*> WindowObjects(MainWindow& w) {
  QList<QObject*> out;
  for (QObject* o : w.findChildren<QObject*>()) {
    const QString name = o->objectName();
    if (name.isEmpty() || name.startsWith("qt_") || name.startsWith("_q_")) continue;  // Qt internals
    // Dialogs the window owns have tables of their own; menus are pop-ups of the window.
    if (auto* widget = qobject_cast<QWidget*>(o); widget && qobject_cast<QDialog*>(widget->window())) continue;
    out << o;
  }
  return out;
}

// Whether the translation walk would write texts of its own into the object.
bool Translatable(QObject* o) {
  if (kDataObjects.contains(o->objectName().toLower())) return false;
  if (qobject_cast<QAction*>(o) || qobject_cast<QMenu*>(o) || qobject_cast<QToolBar*>(o)) return true;
  if (qobject_cast<QStatusBar*>(o) || qobject_cast<QGroupBox*>(o) || qobject_cast<QComboBox*>(o)) return true;
  if (auto* b = qobject_cast<QToolButton*>(o)) return b->defaultAction() == nullptr;
  if (qobject_cast<QAbstractButton*>(o)) return true;
  if (auto* l = qobject_cast<QLabel*>(o)) return l->pixmap().isNull();
  if (auto* e = qobject_cast<QLineEdit*>(o)) return e->isReadOnly();
  if (qobject_cast<QTreeWidget*>(o)) return true;
  return false;
}

TEST(TranslationTable, EveryComponentKeyNamesExactlyOneObjectOfTheMainWindow) {
  test::TestWindow w;
  w->Start();
  const QStringList keys = ComponentKeys(LoadLanguageTable(LanguageTablePath(RAVOVEV_PROGRAM_DIR, "frmMain")));
  ASSERT_GT(keys.size(), 50);
  QHash<QString, int> count;
  for (QObject* o : WindowObjects(*w)) ++count[o->objectName().toLower()];
  for (const QString& key : keys) {
    EXPECT_EQ(count.value(key), 1) << "block " << key.toStdString();
  }
}

TEST(TranslationTable, EveryTranslatableObjectHasABlock) {
  test::TestWindow w;
  w->Start();
  const QStringList keys = ComponentKeys(LoadLanguageTable(LanguageTablePath(RAVOVEV_PROGRAM_DIR, "frmMain")));
  const QSet<QString> blocks(keys.begin(), keys.end());
  int checked = 0;
  for (QObject* o : WindowObjects(*w)) {
    if (!Translatable(o)) continue;
    ++checked;
    EXPECT_TRUE(blocks.contains(o->objectName().toLower()))
        << o->metaObject()->className() << " " << o->objectName().toStdString() << " has no block";
  }
  EXPECT_GT(checked, 50);
}

}  // namespace
}  // namespace ravovev::gui

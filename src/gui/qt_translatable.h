#pragma once
// The translation walk on real widgets: the window's named objects (found by objectName,
// ignoring case) wrapped as the translatable components the core's translation table
// writes to. Captions, hints, menu items, combo entries with the selection kept, list
// view column titles and status bar panels.
#include <QHash>
#include <QPointer>
#include <QString>
#include <memory>
#include <string>

#include "i18n/translatable_component.h"

class QObject;
class QWidget;

namespace ravovev::gui {

// One wrapper for any supported Qt object; which texts it has depends on the object.
class QtComponent : public TranslatableComponent {
 public:
  void Bind(QObject* object);

  ComponentKind Kind() const override;
  bool LinkedToAction() const override;
  bool IsEditField() const override;
  bool ReadOnly() const override;
  bool HasCaption() const override;
  void SetCaption(const std::string& text) override;
  bool HasText() const override;
  void SetText(const std::string& text) override;
  bool HasHint() const override;
  void SetHint(const std::string& text) override;
  int Count(TextList list) const override;
  void SetEntry(TextList list, int index, const std::string& text) override;
  int SubItemCount(int item) const override;
  void SetSubItem(int item, int index, const std::string& text) override;
  int ItemIndex() const override;
  void SetItemIndex(int index) override;
  bool Sorted() const override;
  void SetSorted(bool sorted) override;

 private:
  QObject* object_ = nullptr;
};

// Property that keeps a status bar's simple text (a QStatusBar shows panels only).
inline constexpr const char* kSimpleTextProperty = "simpleText";
// Property that keeps the status bar's panel labels in order: a QStatusBar holding its
// six panels as QLabel children named "Panel0" .. "Panel5".
inline constexpr const char* kPanelPrefix = "Panel";

class QtTranslatableWindow : public TranslatableWindow {
 public:
  // root must outlive this object; its children are looked up lazily.
  explicit QtTranslatableWindow(QWidget* root) : root_(root) {}

  // Forgets the name index; the next look-up sees the current children.
  void Invalidate() { index_.clear(); }
  // An object that is no child of the window but has its texts in the table.
  void Register(QObject* object);

  void SetCaption(const std::string& text) override;
  TranslatableComponent* FindComponent(const std::string& name) override;

  // The object named `name` (ignoring case), or null. Several objects with one name:
  // the first one found.
  QObject* Find(const QString& name);

 private:
  void BuildIndex();

  QWidget* root_;
  QHash<QString, QObject*> index_;
  QHash<QString, QPointer<QObject>> registered_;
  QtComponent component_;
};

// After a walk: every widget and action gets its caption or hint as accessible name
// (labels keep their displayed text, so they get none).
void RenewAccessibleNames(QWidget* root);

}  // namespace ravovev::gui

#pragma once
// What the translation component needs to know about a window and its controls.
// The toolkit layer wraps each named widget in a TranslatableComponent; tests use fakes.
// Every member has a harmless default, so a wrapper implements only what its widget has.
#include <string>

namespace ravovev {

// How a component takes its texts from a translation table.
enum class ComponentKind {
  Plain,          // caption if it has one, then text if it has one (actions, buttons, labels,
                  // panels, tab sheets, tool bars, tool buttons, edit fields, colour buttons)
  MenuItem,       // caption
  ComboBox,       // entries (list rule); the selected index is kept
  RadioGroup,     // caption, then entries (list rule)
  TextList,       // entries (list rule): list boxes, memos, tab sets, notebook pages
  TreeView,       // node texts in node index order (column rule); sorting off meanwhile
  ListView,       // columns (column rule), then item captions with their sub-items
  HeaderControl,  // sections, held as Columns (column rule)
  StatusBar,      // simple text (held as Text), then one panel text per continuation block
  FileDialog,     // title (held as Caption), then filter (held as Text)
  LabeledEdit,    // the attached label's caption (held as Caption)
};

// The text lists a component may hold.
enum class TextList {
  Entries,  // combo box, radio group and list entries
  Columns,  // list view column captions, header sections
  Nodes,    // tree view nodes in index order
  Items,    // list view item captions
  Panels,   // status bar panels
};

// One named control of a window, as the translation walk sees it.
class TranslatableComponent {
 public:
  virtual ~TranslatableComponent() = default;

  virtual ComponentKind Kind() const { return ComponentKind::Plain; }

  // True when the control shows the texts of an action (the action has its own block).
  virtual bool LinkedToAction() const { return false; }
  // True for edit fields (controls with a read-only switch and a text or lines).
  virtual bool IsEditField() const { return false; }
  virtual bool ReadOnly() const { return false; }

  // Has* tell whether the control has such a property at all (an empty value counts):
  // Plain controls take a caption and a text only where they have one, and a hint block
  // is read only for controls that can show a hint (widgets and actions; not dialogs).
  virtual bool HasCaption() const { return false; }
  virtual void SetCaption(const std::string& /*text*/) {}
  virtual bool HasText() const { return false; }
  virtual void SetText(const std::string& /*text*/) {}
  virtual bool HasHint() const { return false; }
  virtual void SetHint(const std::string& /*text*/) {}

  // Number of entries of one of the text lists, and writing entry `index` (0-based).
  virtual int Count(TextList /*list*/) const { return 0; }
  virtual void SetEntry(TextList /*list*/, int /*index*/, const std::string& /*text*/) {}

  // Sub-items (further cells) of list view item `item`.
  virtual int SubItemCount(int /*item*/) const { return 0; }
  virtual void SetSubItem(int /*item*/, int /*index*/, const std::string& /*text*/) {}

  // Selected entry of a combo box (-1 none).
  virtual int ItemIndex() const { return -1; }
  virtual void SetItemIndex(int /*index*/) {}

  // Sorting of tree and list views.
  virtual bool Sorted() const { return false; }
  virtual void SetSorted(bool /*sorted*/) {}
};

// The window that owns a translation component.
class TranslatableWindow {
 public:
  virtual ~TranslatableWindow() = default;

  virtual void SetCaption(const std::string& text) = 0;

  // The component whose name equals name ignoring case; nullptr when the window has none.
  // The pointer is used only until the next call.
  virtual TranslatableComponent* FindComponent(const std::string& name) = 0;

  // The window font: face and character set number.
  virtual std::string FontFace() const { return "MS Sans Serif"; }
  virtual int FontCharSet() const { return 1; }
  virtual void SetFont(const std::string& /*face*/, int /*char_set*/) {}
};

// Port for the one message the translation component shows itself: a refused language
// index. The user interface shows it as information with a single Cancel button; "\r"
// in the text is a line break.
class LanguageMessages {
 public:
  virtual ~LanguageMessages() = default;
  virtual void ShowMessage(const std::string& text) = 0;
};

}  // namespace ravovev

/*
 * Fake controls and a fake window for the translation walk. Each control keeps what it is given in
 * optional fields and per-list vectors, so tests can read the result back after SetActiveLanguage.
 * Controls also copy toolkit behaviour where the walk must cope with it: rewriting a combo entry
 * clears the selection, and item or node writes while sorting is on are counted. The window looks
 * controls up by upper-cased name, records font changes and starts with a marker caption.
 * RecordingMessages collects the texts MultiLang would show to the user.
 */
#pragma once
// A window of fake controls for the translation walk: each control stores what it is
// given, and behaves like a toolkit widget where that matters (setting a combo entry
// drops the selection; changing a sorted view's texts is recorded).
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "i18n/multi_lang.h"
#include "util/separated_text.h"

namespace ravovev::test {

struct FakeComponent : TranslatableComponent {
  ComponentKind kind = ComponentKind::Plain;
  // fail makes SetCaption, SetText, SetHint and SetEntry throw through Check; SetSubItem does not
  // call Check.
  bool linked = false, edit = false, read_only = false, fail = false;
  // An empty optional means the control lacks that property, so the Has methods report false;
  // after the walk, tests read these fields to see what was written.
  std::optional<std::string> caption, text, hint;
  // A list missing from the map counts as zero entries; SetEntry uses at, so writing into a
  // missing list or past its end throws std::out_of_range.
  std::map<TextList, std::vector<std::string>> lists;
  std::vector<std::vector<std::string>> sub_items;
  // -1 means no selection, which is also what a combo box falls back to after any SetEntry.
  int item_index = -1;
  bool sorted = false;
  int changes_while_sorted = 0;  // item and node texts changed while sorting was on

  ComponentKind Kind() const override { return kind; }
  bool LinkedToAction() const override { return linked; }
  bool IsEditField() const override { return edit; }
  bool ReadOnly() const override { return read_only; }
  bool HasCaption() const override { return caption.has_value(); }
  void SetCaption(const std::string& t) override { Check(); caption = t; }
  bool HasText() const override { return text.has_value(); }
  void SetText(const std::string& t) override { Check(); text = t; }
  bool HasHint() const override { return hint.has_value(); }
  void SetHint(const std::string& t) override { Check(); hint = t; }
  int Count(TextList list) const override {
    auto it = lists.find(list);
    return it == lists.end() ? 0 : static_cast<int>(it->second.size());
  }
  void SetEntry(TextList list, int index, const std::string& t) override {
    Check();
    if (sorted && (list == TextList::Items || list == TextList::Nodes)) ++changes_while_sorted;
    lists.at(list).at(index) = t;
    // Copies the toolkit: rewriting a combo entry loses the selection, so the walk must save and
    // restore it itself.
    if (kind == ComponentKind::ComboBox) item_index = -1;
  }
  int SubItemCount(int item) const override {
    // Items beyond the end of sub_items have no sub-items.
    return item < static_cast<int>(sub_items.size()) ? static_cast<int>(sub_items[item].size()) : 0;
  }
  void SetSubItem(int item, int index, const std::string& t) override { sub_items.at(item).at(index) = t; }
  int ItemIndex() const override { return item_index; }
  void SetItemIndex(int index) override { item_index = index; }
  bool Sorted() const override { return sorted; }
  void SetSorted(bool s) override { sorted = s; }

  void Check() const {
    if (fail) throw std::runtime_error("control refuses text");
  }
};

struct FakeWindow : TranslatableWindow {
  // A caption nothing writes stays "untouched", so tests can show the window was left alone.
  std::string caption = "untouched";
  std::map<std::string, FakeComponent> components;  // keyed by upper-case name
  // The starting font is what leaving a language stores into that language's char-set entry.
  std::string face = "MS Sans Serif";
  int char_set = 1;
  // Counts SetFont calls, so a refused language can be shown not to touch the font.
  int font_changes = 0;

  // The map's operator[] reuses an existing entry, and std::map keeps references valid across
  // later inserts. Tests may therefore hold the returned reference while adding more controls.
  FakeComponent& Add(const std::string& name, ComponentKind kind = ComponentKind::Plain) {
    FakeComponent& c = components[UpperCase(name)];
    c.kind = kind;
    return c;
  }
  FakeComponent& operator[](const std::string& name) { return components.at(UpperCase(name)); }

  void SetCaption(const std::string& t) override { caption = t; }
  TranslatableComponent* FindComponent(const std::string& name) override {
    auto it = components.find(UpperCase(name));
    return it == components.end() ? nullptr : &it->second;
  }
  std::string FontFace() const override { return face; }
  int FontCharSet() const override { return char_set; }
  void SetFont(const std::string& f, int c) override {
    face = f;
    char_set = c;
    ++font_changes;
  }
};

// Stores each message instead of showing it, so a test can compare the exact texts reported.
struct RecordingMessages : LanguageMessages {
  std::vector<std::string> shown;
  void ShowMessage(const std::string& text) override { shown.push_back(text); }
};

}  // namespace ravovev::test

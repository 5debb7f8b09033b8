#include "i18n/multi_lang.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>

#include "util/numbers.h"
#include "util/separated_text.h"

namespace ravovev {

namespace {

constexpr const char* kFormKey = "%Form%";
constexpr const char* kContinuationKey = "\"";
constexpr const char* kHintKey = "\".hint";  // compared with the lower-cased key line

// The text of the block starting at line `at` for language, falling back to the default
// language for an empty text when enabled. Lines beyond the table count as missing.
std::string BlockTextAt(const std::vector<std::string>& words, std::size_t at, int language,
                        bool default_enabled, int default_language) {
  std::size_t line = at + 1 + static_cast<std::size_t>(language);
  std::string text = line < words.size() ? words[line] : std::string();
  if (text.empty() && default_enabled && default_language >= 0) {
    std::size_t fallback = at + 1 + static_cast<std::size_t>(default_language);
    if (fallback < words.size()) text = words[fallback];
  }
  return text;
}

// Switches a view's sorting off and puts it back when the scope ends, also on an error.
class SortingOff {
 public:
  explicit SortingOff(TranslatableComponent& component) : component_(component), sorted_(component.Sorted()) {
    component_.SetSorted(false);
  }
  ~SortingOff() {
    try {
      component_.SetSorted(sorted_);
    } catch (...) {
    }
  }
  SortingOff(const SortingOff&) = delete;
  SortingOff& operator=(const SortingOff&) = delete;

 private:
  TranslatableComponent& component_;
  bool sorted_;
};

}  // namespace

// One pass over the table with a cursor that always stands on a key line.
class MultiLang::Walk {
 public:
  explicit Walk(MultiLang& owner) : owner_(owner), words_(owner.words_) {}

  void Run() {
    while (cursor_ < words_.size()) {
      const std::string& key = words_[cursor_];
      if (key == kFormKey) {
        if (CanTake())
          owner_.window_.SetCaption(TakeNext());
        else
          SkipBlock();
        continue;
      }
      TranslatableComponent* component = IsComponentKey(key) ? owner_.window_.FindComponent(key) : nullptr;
      if (!component) {
        SkipBlock();
        continue;
      }
      std::size_t own = cursor_;
      try {
        ApplyComponent(*component);
      } catch (const std::exception&) {
        // One faulty control must not stop the others from being translated.
        cursor_ = std::max(cursor_, own + BlockSize());
      }
    }
  }

 private:
  std::size_t BlockSize() const { return 1 + static_cast<std::size_t>(owner_.languages_); }
  void SkipBlock() { cursor_ += BlockSize(); }

  // A text can be taken only from a complete block: a trailing block with fewer lines
  // is never used, whatever language is active.
  bool CanTake() const { return cursor_ + static_cast<std::size_t>(owner_.languages_) < words_.size(); }
  bool AtContinuation() const { return cursor_ < words_.size() && words_[cursor_] == kContinuationKey; }
  bool AtHint() const { return cursor_ < words_.size() && LowerCase(words_[cursor_]) == kHintKey; }

  std::string TakeNext() {
    std::string text = BlockTextAt(words_, cursor_, owner_.active_language_, owner_.default_enabled_,
                                   owner_.default_language_);
    SkipBlock();
    return text;
  }

  bool IsComponentKey(const std::string& key) const {
    if (key.empty() || key.front() == '@' || key.front() == '"') return false;
    std::string lower = LowerCase(key);
    return std::none_of(owner_.do_not_.begin(), owner_.do_not_.end(),
                        [&](const std::string& name) { return LowerCase(name) == lower; });
  }

  bool TakesOwnTexts(const TranslatableComponent& component) const {
    if (owner_.translate_edits_ == TranslateEditsMode::teAlways) return true;
    if (component.LinkedToAction()) return false;
    if (component.Kind() == ComponentKind::LabeledEdit) return true;
    if (component.IsEditField())
      return owner_.translate_edits_ == TranslateEditsMode::teReadOnly && component.ReadOnly();
    return true;
  }

  // Entry 0 takes the next text, further entries one continuation block each; entries
  // the table gives no text for are emptied.
  void ListRule(int count, const std::function<void(int, const std::string&)>& set) {
    if (count <= 0 || !CanTake()) return;
    set(0, TakeNext());
    int i = 1;
    for (; i < count && AtContinuation() && CanTake(); ++i) set(i, TakeNext());
    for (; i < count; ++i) set(i, std::string());
  }

  // Like the list rule, but entries without a text keep theirs.
  void ColumnRule(TranslatableComponent& component, TextList list) {
    int count = component.Count(list);
    if (count <= 0 || !CanTake()) return;
    component.SetEntry(list, 0, TakeNext());
    for (int i = 1; i < count && AtContinuation() && CanTake(); ++i) component.SetEntry(list, i, TakeNext());
  }

  void ListRule(TranslatableComponent& component, TextList list) {
    ListRule(component.Count(list),
             [&](int i, const std::string& text) { component.SetEntry(list, i, text); });
  }

  void TakeCaption(TranslatableComponent& component) {
    if (CanTake()) component.SetCaption(TakeNext());
  }

  void TakeOwnTexts(TranslatableComponent& component) {
    switch (component.Kind()) {
      case ComponentKind::ComboBox: {
        int selected = component.ItemIndex();
        ListRule(component, TextList::Entries);
        component.SetItemIndex(selected);
        break;
      }
      case ComponentKind::RadioGroup:
        TakeCaption(component);
        ListRule(component, TextList::Entries);
        break;
      case ComponentKind::TextList:
        ListRule(component, TextList::Entries);
        break;
      case ComponentKind::TreeView: {
        SortingOff unsorted(component);
        ColumnRule(component, TextList::Nodes);
        break;
      }
      case ComponentKind::ListView: {
        ColumnRule(component, TextList::Columns);
        SortingOff unsorted(component);
        for (int item = 0; item < component.Count(TextList::Items) && AtContinuation() && CanTake(); ++item) {
          component.SetEntry(TextList::Items, item, TakeNext());
          ListRule(component.SubItemCount(item),
                   [&](int i, const std::string& text) { component.SetSubItem(item, i, text); });
        }
        break;
      }
      case ComponentKind::HeaderControl:
        ColumnRule(component, TextList::Columns);
        break;
      case ComponentKind::StatusBar:
        if (CanTake()) component.SetText(TakeNext());
        for (int i = 0; i < component.Count(TextList::Panels) && AtContinuation() && CanTake(); ++i)
          component.SetEntry(TextList::Panels, i, TakeNext());
        break;
      case ComponentKind::FileDialog:
        TakeCaption(component);                          // title
        if (CanTake()) component.SetText(TakeNext());    // filter, whatever the key line
        break;
      case ComponentKind::MenuItem:
      case ComponentKind::LabeledEdit:
        TakeCaption(component);
        break;
      case ComponentKind::Plain:
        if (component.HasCaption()) TakeCaption(component);
        if (component.HasText() && CanTake()) component.SetText(TakeNext());
        break;
    }
  }

  void ApplyComponent(TranslatableComponent& component) {
    const std::size_t own = cursor_;
    if (TakesOwnTexts(component)) TakeOwnTexts(component);
    if (component.HasHint()) {
      if (cursor_ == own && CanTake()) TakeNext();  // the own block's text is not for the hint
      if (AtHint() && CanTake()) {
        std::string hint = TakeNext();
        if (!hint.empty()) component.SetHint(hint);
      }
    }
    if (cursor_ == own) SkipBlock();
  }

  MultiLang& owner_;
  const std::vector<std::string>& words_;
  std::size_t cursor_ = 0;
};

MultiLang::MultiLang(TranslatableWindow& window, LanguageMessages* messages)
    : window_(window), messages_(messages) {}

std::string MultiLang::Translate(const std::string& key) const {
  const std::string lower = LowerCase(key);
  const std::size_t block = 1 + static_cast<std::size_t>(languages_);
  for (std::size_t i = 0; i + static_cast<std::size_t>(languages_) < words_.size(); i += block) {
    if (LowerCase(words_[i]) == lower)
      return BlockTextAt(words_, i, active_language_, default_enabled_, default_language_);
  }
  return lower;
}

void MultiLang::SetActiveLanguage(int language) {
  if (language < 0 || language >= languages_) {
    if (messages_) messages_->ShowMessage(kLanguageTooHighMessage);
    return;
  }
  ApplyFont(active_language_, language);
  Walk(*this).Run();
  if (after_language_changed_) after_language_changed_(*this, language);
}

// Remembers the window font for the language being left and gives the window the font
// recorded for the new one.
void MultiLang::ApplyFont(int leaving, int language) {
  const std::string current = window_.FontFace() + "," + std::to_string(window_.FontCharSet());
  while (char_sets_.size() < static_cast<std::size_t>(languages_)) char_sets_.push_back(current);
  if (leaving >= 0 && static_cast<std::size_t>(leaving) < char_sets_.size()) char_sets_[leaving] = current;

  active_language_ = language;

  if (static_cast<std::size_t>(language) >= char_sets_.size()) return;
  const std::string& line = char_sets_[language];
  std::size_t comma = line.find(',');
  std::string face = line.substr(0, comma);
  int char_set = window_.FontCharSet();
  std::int64_t number;
  if (comma != std::string::npos && TryParseInt(TrimSpaces(line.substr(comma + 1)), number))
    char_set = static_cast<int>(number);
  window_.SetFont(face, char_set);
}

}  // namespace ravovev

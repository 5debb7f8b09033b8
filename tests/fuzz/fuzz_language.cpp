// Translation tables: a table file made of the input applied to a window of every kind
// of control, in each language, and the messages looked up by every key it holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>

#include "fuzz_support.h"
#include "i18n/language_table.h"
#include "i18n/multi_lang.h"
#include "util/separated_text.h"

using namespace ravovev;

namespace {

// A control that accepts whatever it is given and has a few entries in each list.
struct Control : TranslatableComponent {
  ComponentKind kind;
  std::map<TextList, std::vector<std::string>> lists;
  std::vector<std::vector<std::string>> sub_items{{"a", "b"}, {"c"}};
  int item_index = 1;
  bool sorted = true;

  explicit Control(ComponentKind k) : kind(k) {
    for (TextList list : {TextList::Entries, TextList::Columns, TextList::Nodes, TextList::Items, TextList::Panels})
      lists[list] = {"x", "y", "z"};
  }
  ComponentKind Kind() const override { return kind; }
  bool IsEditField() const override { return kind == ComponentKind::Plain; }
  bool HasCaption() const override { return true; }
  void SetCaption(const std::string&) override {}
  bool HasText() const override { return true; }
  void SetText(const std::string&) override {}
  bool HasHint() const override { return true; }
  void SetHint(const std::string&) override {}
  int Count(TextList list) const override { return static_cast<int>(lists.at(list).size()); }
  void SetEntry(TextList list, int index, const std::string& text) override { lists.at(list).at(index) = text; }
  int SubItemCount(int item) const override {
    return item >= 0 && item < static_cast<int>(sub_items.size()) ? static_cast<int>(sub_items[item].size()) : 0;
  }
  void SetSubItem(int item, int index, const std::string& text) override { sub_items.at(item).at(index) = text; }
  int ItemIndex() const override { return item_index; }
  void SetItemIndex(int index) override { item_index = index; }
  bool Sorted() const override { return sorted; }
  void SetSorted(bool s) override { sorted = s; }
};

// Every key line of the table names a control; the kind follows the name's length.
constexpr int kComponentKinds = static_cast<int>(ComponentKind::LabeledEdit) + 1;

struct Window : TranslatableWindow {
  std::map<std::string, std::unique_ptr<Control>> controls;
  std::string caption;
  void SetCaption(const std::string& text) override { caption = text; }
  TranslatableComponent* FindComponent(const std::string& name) override {
    auto& control = controls[UpperCase(name)];
    if (!control) control = std::make_unique<Control>(static_cast<ComponentKind>(name.size() % kComponentKinds));
    return control.get();
  }
};

struct Messages : LanguageMessages {
  void ShowMessage(const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::ScratchDir() + "frmFuzz.txt";
  fuzz::WriteWholeFile(path, fuzz::InputText(data, size));
  std::vector<std::string> words = LoadLanguageTable(path);

  Window window;
  Messages messages;
  MultiLang lang(window, &messages);
  lang.SetWords(words);
  lang.SetDoNot({"ListView3"});
  lang.SetDefaultEnabled(size % 2 == 0);
  for (int language : {1, 0, 2, -1, 1}) {
    lang.SetActiveLanguage(language);
    if (lang.ActiveLanguage() < 0 || lang.ActiveLanguage() >= lang.Languages()) std::abort();
    for (std::size_t i = 0; i < words.size() && i < 64; i += 3) lang.Translate(words[i]);
  }
  return 0;
}

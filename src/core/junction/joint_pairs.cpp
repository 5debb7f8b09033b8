/*
 * Implements the joint pair look-up, the first-word comparison of point DNs, the gasket texts in
 * one language, and the catalogue sort number. JointGasketKey decides both whether two kinds form
 * a joint (a non-null result) and which gasket the joint needs. JoinsByPairList combines it with
 * the DN comparison. GasketTexts maps the returned key to its translated text.
 */
#include "junction/joint_pairs.h"

#include <utility>

#include "i18n/multi_lang.h"

namespace ravovev {

const char* JointGasketKey(std::string_view first_kind, std::string_view second_kind) {
  static constexpr std::pair<std::string_view, const char*> kPairs[] = {
      {"MS", kTytonKey},         {"SM", kTytonKey},         {"BG", kTytonKey},
      {"GB", kTytonKey},         {"GG", kTytonKey},         {"MG", kTytonKey},
      {"GM", kTytonKey},         {"MSTOPGUSS", kTytonKey},  {"STOPGUSSM", kTytonKey},
      {"MP", kGksKey},           {"PM", kGksKey},           {"MSTOPPVC", kGksKey},
      {"STOPPVCM", kGksKey},     {"MSTOPPEHD", kGksEdelKey}, {"STOPPEHDM", kGksEdelKey},
      {"FF", ""},
  };
  // The joined text is never built: a list entry matches when its length equals both lengths
  // together, its prefix equals the first kind and its remainder equals the second. For example,
  // "M" + "S" matches "MS" and gives the Tyton key.
  const std::size_t length = first_kind.size() + second_kind.size();
  for (const auto& [text, key] : kPairs) {
    if (text.size() == length && text.substr(0, first_kind.size()) == first_kind &&
        text.substr(first_kind.size()) == second_kind) {
      return key;
    }
  }
  // nullptr (no joint) is kept apart from the flange joint's "", which is a joint without a
  // gasket.
  return nullptr;
}

// Without a blank, find returns npos and substr keeps the whole text.
std::string_view FirstWord(std::string_view text) { return text.substr(0, text.find(' ')); }

bool JoinsByPairList(std::string_view first_kind, std::string_view first_dn, std::string_view second_kind,
                     std::string_view second_dn) {
  return JointGasketKey(first_kind, second_kind) != nullptr && FirstWord(first_dn) == FirstWord(second_dn);
}

const std::string& GasketTexts::ForKey(std::string_view key) const {
  // Any other key, including the flange joint's "", gets this static empty string, so the returned
  // reference stays valid.
  static const std::string kNone;
  if (key == kTytonKey) return tyton;
  if (key == kGksKey) return gks;
  if (key == kGksEdelKey) return gks_edel;
  return kNone;
}

GasketTexts TranslateGasketTexts(const MultiLang& lists_language) {
  return {lists_language.Translate(kTytonKey), lists_language.Translate(kGksKey),
          lists_language.Translate(kGksEdelKey)};
}

namespace {

// A window without controls: the gasket texts are messages, read only by key.
class NoControlsWindow : public TranslatableWindow {
 public:
  void SetCaption(const std::string&) override {}
  TranslatableComponent* FindComponent(const std::string&) override { return nullptr; }
};

}  // namespace

GasketTexts GasketTextsOfTable(const std::vector<std::string>& words, int language) {
  // The window only lets MultiLang be constructed. It is declared first, so it outlives `lists`.
  NoControlsWindow window;
  MultiLang lists(window);
  lists.SetWords(words);
  lists.SetActiveLanguage(language);
  return TranslateGasketTexts(lists);
}

int SortNumber(std::string_view name, const std::vector<std::string>& catalogue_lines) {
  int number = 1000;
  for (std::size_t i = catalogue_lines.size(); i-- > 0;) {
    if (catalogue_lines[i].find(name) != std::string::npos) {
      number = static_cast<int>(i);
      break;
    }
  }
  // "PEi" overrides any line index found.
  if (name.find("PEi") != std::string_view::npos) number = kPeiSortNumber;
  return number;
}

}  // namespace ravovev

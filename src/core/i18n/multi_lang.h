#pragma once
// The translation component every window owns. It holds the window's translation table
// `Words`, writes the texts of the active language into the window's controls, and looks
// up messages by key.
//
// `Words` is a flat list of blocks of 1 + Languages() lines: a key line, then one text per
// language (index 0 German, 1 English). An empty line is an empty text; a trailing block
// with fewer lines is never used. Key lines:
//   "%Form%"            the window's caption
//   a component name    the first text of that component (caption, first entry, column...)
//   "\""                continuation: the next text of the component named above
//   "\".Hint"           the hint of the component named above (".Hint" ignoring case)
//   "@Name"             a message, read only through Translate
#include <functional>
#include <string>
#include <vector>

#include "i18n/translatable_component.h"

namespace ravovev {

enum class TranslateEditsMode { teNever, teReadOnly, teAlways };

// Text shown through LanguageMessages when a language index is refused.
inline constexpr const char* kLanguageTooHighMessage =
    "Value must not be higher than\rnumber of available languages.";

class MultiLang {
 public:
  using LanguageChanged = std::function<void(MultiLang& sender, int language)>;

  // window must outlive the component; messages may be null (a refusal is then silent).
  explicit MultiLang(TranslatableWindow& window, LanguageMessages* messages = nullptr);

  // Looks up a message: the text of the first block whose key line equals key ignoring
  // case, in the active language (empty falls back to DefaultLanguage when DefaultEnabled).
  // Without a match the key itself comes back in lower case. Never fails.
  std::string Translate(const std::string& key) const;

  int ActiveLanguage() const { return active_language_; }
  // Applies language to the window (again, when it is the active one already) and raises
  // AfterLanguageChanged. An index outside 0 .. Languages()-1 is refused: the message
  // kLanguageTooHighMessage is shown and nothing changes. An error of one component is
  // ignored (the walk goes on after its block); any other error ends the walk and
  // propagates, leaving the texts applied so far.
  void SetActiveLanguage(int language);

  int Languages() const { return languages_; }
  void SetLanguages(int languages) { languages_ = languages < 1 ? 1 : languages; }

  int DefaultLanguage() const { return default_language_; }
  void SetDefaultLanguage(int language) { default_language_ = language; }
  bool DefaultEnabled() const { return default_enabled_; }
  void SetDefaultEnabled(bool enabled) { default_enabled_ = enabled; }

  const std::vector<std::string>& Words() const { return words_; }
  void SetWords(std::vector<std::string> words) { words_ = std::move(words); }

  // Names (ignoring case) of components that are never touched by the walk.
  const std::vector<std::string>& DoNot() const { return do_not_; }
  void SetDoNot(std::vector<std::string> names) { do_not_ = std::move(names); }

  // Window font per language: "face,character set number".
  const std::vector<std::string>& CharSets() const { return char_sets_; }
  void SetCharSets(std::vector<std::string> char_sets) { char_sets_ = std::move(char_sets); }

  TranslateEditsMode TranslateEdits() const { return translate_edits_; }
  void SetTranslateEdits(TranslateEditsMode mode) { translate_edits_ = mode; }

  void SetAfterLanguageChanged(LanguageChanged handler) { after_language_changed_ = std::move(handler); }
  void SetMessages(LanguageMessages* messages) { messages_ = messages; }

 private:
  class Walk;

  void ApplyFont(int leaving, int language);

  TranslatableWindow& window_;
  LanguageMessages* messages_;
  int languages_ = 2;
  int active_language_ = 0;
  int default_language_ = 0;
  bool default_enabled_ = false;
  std::vector<std::string> words_;
  std::vector<std::string> do_not_;
  std::vector<std::string> char_sets_{"MS Sans Serif,1", "MS Sans Serif,1"};
  TranslateEditsMode translate_edits_ = TranslateEditsMode::teReadOnly;
  LanguageChanged after_language_changed_;
};

}  // namespace ravovev

/*
 * Holds the catalogue as a flat list of lines and answers look-ups by scanning it. A display name
 * locates a definition's first line, Definition cuts the span up to the next ".txtend" line, and
 * each query reads semicolon-separated fields of the lines in that span. FindSection and
 * Definition are the building blocks the other methods combine, while StoredElementPoints and
 * TenderTextFile scan the whole list themselves. No state is kept besides the lines, so each
 * look-up rescans them.
 */
#include "catalogue/element_catalogue.h"

#include "catalogue/catalogue_files.h"
#include "catalogue/type_row.h"
#include "util/numbers.h"
#include "util/separated_text.h"

namespace ravovev {

namespace {

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

// Only these four exact German names give a letter; ResolveTypeRow makes the letter part of a
// symbol file name.
std::string ViewCode(std::string_view view_name) {
  if (view_name == "Vorderansicht") return "f";
  if (view_name == "Draufsicht") return "t";
  if (view_name == "Seitenansicht links") return "l";
  if (view_name == "Seitenansicht rechts") return "r";
  return "";
}

Catalogue Catalogue::LoadFromProgramDir(const std::string& program_dir) {
  return Catalogue(ReadCatalogueResource(CatalogueResourcePath(program_dir, "SUMGE")));
}

std::optional<std::size_t> Catalogue::FindSection(std::string_view name) const {
  if (name.empty() || lbNuro_.empty()) return std::nullopt;
  // The last line never counts as a match: a definition cannot start there.
  for (std::size_t i = 0; i + 1 < lbNuro_.size(); ++i)
    if (Contains(lbNuro_[i], name)) return i;
  return std::nullopt;
}

std::span<const std::string> Catalogue::Definition(std::size_t start) const {
  if (start >= lbNuro_.size()) return {};
  // Searching starts after the opening line, so a ".txtend" on the start line itself does not end
  // the definition.
  std::size_t end = start + 1;
  while (end < lbNuro_.size() && !Contains(lbNuro_[end], ".txtend")) ++end;
  return std::span<const std::string>(lbNuro_).subspan(start, end - start);
}

int Catalogue::IconNumber(std::string_view name) const {
  int number = kDefaultIconNumber;
  auto start = FindSection(name);
  if (!start) return number;
  // Every matching line overwrites number, so the last "iconnum" line in the definition decides.
  for (const std::string& line : Definition(*start))
    if (Contains(line, "iconnum")) number = StrToIntMibo(GetField(line, ';', 2));
  return number;
}

std::vector<std::string> Catalogue::TypeRows(std::size_t start, int language) const {
  std::vector<std::string> rows;
  for (const std::string& line : Definition(start))
    if (IsTypeRowOf(line, language)) rows.push_back(line);
  return rows;
}

std::optional<ResolvedTypeRow> Catalogue::ResolveTypeRow(std::string_view name, std::string_view pn,
                                                         std::string_view dn, std::string_view actuator,
                                                         std::string_view view_name, int language) const {
  auto start = FindSection(name);
  if (!start) return std::nullopt;
  // Fields are compared whole: a text that merely contains the key could be a
  // switched-off "*typ" row or a longer actuator text ("1,0 m" inside "1,0 m lang").
  const std::string* found = nullptr;
  for (const std::string& line : Definition(*start)) {
    if (IsTypeRowOf(line, language) && GetField(line, ';', kTypeRowPn) == pn &&
        GetField(line, ';', kTypeRowDn) == dn && GetField(line, ';', kTypeRowActuator) == actuator)
      found = &line;
  }
  if (!found) return std::nullopt;
  ResolvedTypeRow result;
  result.type_row = *found;
  // For block field "V100" and view "Draufsicht" this gives "V100t.dxf"; an unknown view adds no
  // letter, giving "V100.dxf".
  result.symbol_file_name = GetField(*found, ';', kTypeRowBlock) + ViewCode(view_name) + ".dxf";
  return result;
}

std::string Catalogue::StoredElementPoints(std::string_view typ, std::string_view dxf_name) const {
  const std::string actuator = typ.empty() ? std::string("0") : std::string(typ);
  // A name shorter than five characters cannot hold the view letter and ".dxf", so no block can be
  // cut from it.
  if (dxf_name.size() < 5) return "";
  // "V100f.dxf" leaves block "V100".
  const std::string_view block = dxf_name.substr(0, dxf_name.size() - 5);
  for (std::size_t i = 0; i + 1 < lbNuro_.size(); ++i) {
    const std::string& line = lbNuro_[i];
    if (GetField(line, ';', kTypeRowActuator) == actuator && GetField(line, ';', kTypeRowStoredDn) == "0" &&
        GetField(line, ';', kTypeRowBlock) == block)
      return GetField(line, ';', kTypeRowPoints);
  }
  return "";
}

std::string Catalogue::PreviewPicture(std::size_t start) const {
  std::string picture;
  for (const std::string& line : Definition(start))
    if (GetField(line, ';', 1) == "dxffront0") picture = GetField(line, ';', 2);
  return picture;
}

std::optional<std::string> Catalogue::TenderTextFile(std::string_view name, std::string_view variant,
                                                     int language) const {
  // Only the name is upper-cased here and each line is upper-cased during the search, so finding
  // the definition ignores case, while the keys below are compared case-sensitively.
  const std::string wanted = UpperCase(name);
  if (wanted.empty()) return std::nullopt;
  std::optional<std::size_t> start;
  for (std::size_t i = 0; i + 1 < lbNuro_.size() && !start; ++i)
    if (Contains(UpperCase(lbNuro_[i]), wanted)) start = i;
  if (!start) return std::nullopt;
  const std::string key = language == 0 ? "ausde" : "ausen";
  const std::string plain_key = key + ";";
  // With key "ausde" and variant "X" the variant key is "ausdeX;"; an empty variant makes it equal
  // plain_key.
  const std::string variant_key = key + std::string(variant) + ";";
  std::string file;
  for (const std::string& line : Definition(*start))
    if (Contains(line, plain_key) || Contains(line, variant_key)) file = GetField(line, ';', 2);
  // A found definition with no matching line returns an empty text, not none.
  return file;
}

}  // namespace ravovev

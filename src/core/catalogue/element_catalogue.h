#pragma once
// The element catalogue: every placeable part as an element definition of text lines
// (names, type rows, preview picture, tree icon, tender texts), held as the store
// `lbNuro`, and the look-ups the rest of the program performs on it.
//
// A definition starts at its opening file-name line and ends before the first
// following line that contains ".txtend". Look-ups find a definition by the first
// catalogue line containing a display name; the name lines stand at the top of each
// definition, so that line is one of the wanted definition's names.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ravovev {

// Icon number of a name without a definition or without an "iconnum" line.
inline constexpr int kDefaultIconNumber = 35;

// The German view names of the program's view lists and their letters.
inline constexpr const char* kFrontViewName = "Vorderansicht";

// "Vorderansicht" -> "f", "Draufsicht" -> "t", "Seitenansicht links" -> "l",
// "Seitenansicht rechts" -> "r", anything else -> "".
std::string ViewCode(std::string_view view_name);

// A resolved choice: the type row and the symbol file name
// (block base name + view letter + ".dxf").
struct ResolvedTypeRow {
  std::string type_row;
  std::string symbol_file_name;
};

class Catalogue {
 public:
  Catalogue() = default;
  explicit Catalogue(std::vector<std::string> lines) : lbNuro_(std::move(lines)) {}

  // Reads resources/catalogue/SUMGE.txt of the program directory.
  // Raises CatalogueLoadError when it cannot be read.
  static Catalogue LoadFromProgramDir(const std::string& program_dir);

  const std::vector<std::string>& lbNuro() const { return lbNuro_; }

  // Index of the first line that contains name (case-sensitive). None for an empty
  // name, no match, or a match only on the catalogue's last line.
  std::optional<std::size_t> FindSection(std::string_view name) const;

  // The definition starting at line `start`: that line and the lines after it up to,
  // not including, the first following line that contains ".txtend"; an unclosed
  // definition runs to the end of the catalogue. Out of range gives no lines.
  std::span<const std::string> Definition(std::size_t start) const;

  // Icon number of the definition found by name: field 2 of its last line containing
  // "iconnum" (read with StrToIntMibo); kDefaultIconNumber when there is none.
  int IconNumber(std::string_view name) const;

  // The lines of the definition at `start` whose keyword is "typ" (language 0) or
  // "entyp" (language 1), in catalogue order.
  std::vector<std::string> TypeRows(std::size_t start, int language) const;

  // The type row of the definition found by name whose PN, DN label and actuator text
  // equal the given ones (the last such row wins), with the symbol file name built
  // from its block name and the view's letter. None when the name or the row is not
  // found.
  std::optional<ResolvedTypeRow> ResolveTypeRow(std::string_view name, std::string_view pn,
                                                std::string_view dn, std::string_view actuator,
                                                std::string_view view_name, int language) const;

  // Catalogue point list of an element read back from a project: field 9 of the first
  // catalogue line (the last line excepted) whose actuator is `typ` ("0" when empty),
  // whose field 5 is "0" and whose block name is dxf_name without its last five
  // characters (view letter and ".dxf"). Empty when nothing matches.
  std::string StoredElementPoints(std::string_view typ, std::string_view dxf_name) const;

  // Field 2 of the definition's last line whose keyword is "dxffront0"; empty if none.
  std::string PreviewPicture(std::size_t start) const;

  // The tender-text file of a bill-of-materials row. The definition is the first line
  // (the last line excepted) containing the name, compared in upper case; none when
  // there is no such line. Within it, every line containing "ausde;" (language 0) or
  // "ausen;" (language 1), or that key followed by the variant and ";", sets the file
  // to its field 2; the last one wins. An empty text when no line names a file.
  std::optional<std::string> TenderTextFile(std::string_view name, std::string_view variant,
                                            int language) const;

 private:
  std::vector<std::string> lbNuro_;
};

}  // namespace ravovev

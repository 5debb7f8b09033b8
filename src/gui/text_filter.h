#pragma once
// Matching product-tree node texts against what the user types into the search field:
// any part of the text, without regard to case, with the German umlauts and "ß" equal
// to their two-letter spellings ("Flansch" finds "Flanschstück", "stueck" finds "Stück").
#include <QString>

namespace ravovev::gui {

// Lower case with "ä" -> "ae", "ö" -> "oe", "ü" -> "ue", "ß" -> "ss".
QString FoldForSearch(const QString& text);

// True when `query` (blanks at either end ignored) is empty or occurs in `text` once
// both are folded.
bool MatchesSearch(const QString& text, const QString& query);

}  // namespace ravovev::gui

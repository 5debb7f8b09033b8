/*
 * Folds texts for searching and tests whether a folded query occurs within a folded text.
 */
#include "text_filter.h"

namespace ravovev::gui {

QString FoldForSearch(const QString& text) {
  QString folded = text.toCaseFolded();
  folded.replace(QChar(0x00E4), QLatin1String("ae"));
  folded.replace(QChar(0x00F6), QLatin1String("oe"));
  folded.replace(QChar(0x00FC), QLatin1String("ue"));
  folded.replace(QChar(0x00DF), QLatin1String("ss"));
  return folded;
}

bool MatchesSearch(const QString& text, const QString& query) {
  const QString wanted = query.trimmed();
  // A blank query matches every text, so an empty search field hides nothing.
  if (wanted.isEmpty()) return true;
  return FoldForSearch(text).contains(FoldForSearch(wanted));
}

}  // namespace ravovev::gui

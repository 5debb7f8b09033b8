/*
 * Converts text at the Qt boundary, going through UTF-8 between code page 1252 bytes and QString.
 */
#include "qt_text.h"

#include "util/codepage.h"

namespace ravovev::gui {

QString ToQString(std::string_view cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

std::string FromQString(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

}  // namespace ravovev::gui

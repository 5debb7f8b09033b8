#pragma once
// The Qt boundary for text: the core holds code page 1252 bytes, Qt holds UTF-16.
#include <QString>
#include <string>
#include <string_view>

namespace ravovev::gui {

QString ToQString(std::string_view cp1252);
std::string FromQString(const QString& text);

}  // namespace ravovev::gui

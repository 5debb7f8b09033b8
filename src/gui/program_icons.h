#pragma once
// The window's pictures: resources/icons/<name>.png of the program directory (Qt picks
// <name>@2x.png on high-density screens). tools/icons/generate.py draws them all.
#include <QIcon>
#include <QString>
#include <string>

namespace ravovev::gui {

// The icon of `name`, or a null icon when the program has no such picture.
QIcon ProgramIcon(const std::string& program_dir, const QString& name);

}  // namespace ravovev::gui

/*
 * Finds a named PNG picture in the program directory's icon folder, or gives a null icon.
 */
#include "program_icons.h"

#include <QFileInfo>

namespace ravovev::gui {

QIcon ProgramIcon(const std::string& program_dir, const QString& name) {
  const QString file = QString::fromStdString(program_dir) + QStringLiteral("resources/icons/") + name + ".png";
  return QFileInfo::exists(file) ? QIcon(file) : QIcon();
}

}  // namespace ravovev::gui

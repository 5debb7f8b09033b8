#pragma once
// Pictures of the side parts: the junction list's complete and incomplete marks, the
// quarter-turn button and the three junction buttons. A picture file
// resources/icons/<name>.png of the program directory is used when it exists;
// otherwise the picture is drawn here, so the parts never show an empty button.
#include <QIcon>
#include <QString>
#include <string>

namespace ravovev::gui {

// Names: "junction_complete", "junction_incomplete", "BitBtn4", "Button2", "BitBtn3",
// "BitBtn5" (the last two fall back on the files of the menu commands actNewJunction and
// actDeleteJunction). An unknown name without a file gives a null icon.
QIcon PartIcon(const std::string& program_dir, const QString& name);

// The drawn picture of a name (32 x 32), whatever files exist.
QPixmap DrawnPartPicture(const QString& name);

}  // namespace ravovev::gui

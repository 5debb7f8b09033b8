#pragma once
// "Bild speichern unter..." / "Save picture as...": the picture of the current
// junction, drawn as the picture export draws it, saved where the user chooses,
// as PNG or JPEG (by the file name's extension; PNG when it names neither).
#include <optional>
#include <string>

namespace ravovev {
class JunctionPicture;
class Planner;
class UiPort;
}  // namespace ravovev

namespace ravovev::gui {

// Asks for the path (proposing "<junction>.png" in the project's folder),
// writes the picture as a whole or not at all and returns the path written;
// nothing when the dialog was cancelled. The view shows the whole junction
// afterwards, as after the picture export. Raises std::runtime_error ("Cannot
// create file "<path>".") when the file cannot be written.
std::optional<std::string> SavePictureAs(Planner &planner, UiPort &ui, JunctionPicture &picture);

// The format a path is written in: "JPG" for .jpg and .jpeg (any case), else
// "PNG".
const char *PictureFormatOf(const std::string &path);

}  // namespace ravovev::gui

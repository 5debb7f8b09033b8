#pragma once
// What only the desktop around the program can do for the core.
//
// How a window uses it: it fills every member and calls
// Application::SetPlatformServices before Application::Start (the start registers the
// file type and may switch the language, which shows the header picture). A run without
// a desktop (tests, ravovev-cli) keeps UnattendedPlatform(), which Application starts
// with, so what such a run does instead is written down here and not a silent gap.
#include <functional>
#include <string>

namespace ravovev {

struct PlatformServices {
  // Shows the start page's header picture: the path of the active language's picture.
  std::function<void(const std::string& picture_path)> show_header_picture;
  // Registers ".nuro" files with the desktop so that they open this program. Errors
  // may be thrown as std::exception; the start ignores them.
  std::function<void()> register_file_type;
  // Today's date in the short date format of the desktop (project data default).
  std::function<std::string()> today;
};

// Today's date of the system clock as dd.mm.yyyy.
std::string SystemDate();

// No start page, so no picture; no desktop, so no registration; the system clock's date.
PlatformServices UnattendedPlatform();

// program_dir + "resources/jpg/Header_NURO-CAD_de.jpg" for language 0, "_en" otherwise.
std::string HeaderPicturePath(const std::string& program_dir, int language);

}  // namespace ravovev

#pragma once
// Registers the project file type ".nuro" with the desktop for the current user: the
// MIME type application/x-ravovev-project with its description and icon, and the desktop
// entry that starts this program with the file as first parameter. Run at every start of
// the window program and by the hidden command actRegister.
#include <string>

namespace ravovev::gui {

enum class RegistrationOutcome {
  Written,    // files were written and the desktop's databases refreshed
  Unchanged,  // every file already held what it should
  Skipped,    // switched off, or installed system-wide, or no data folder known
  Failed,     // a file could not be written (the error is not shown, as at start-up)
};

// Writes the registration below $XDG_DATA_HOME (default ~/.local/share) and runs
// update-mime-database and update-desktop-database when they exist and something
// changed. description_cp1252 is Translate("@RavoVevFile") of the active language. The
// icons come from the program directory's resources/desktop/icons/. Never throws.
// Does nothing when the environment variable RAVOVEV_NO_FILE_REGISTRATION is set to a
// non-empty value (script and test runs must not touch the user's desktop), or when
// the program was installed with its own desktop entry and MIME type.
RegistrationOutcome RegisterFileType(const std::string& description_cp1252);

// The same with the program path, program directory and data folder given (tests).
RegistrationOutcome RegisterFileTypeAt(const std::string& description_cp1252, const std::string& program_path,
                                       const std::string& program_dir, const std::string& data_home);

}  // namespace ravovev::gui

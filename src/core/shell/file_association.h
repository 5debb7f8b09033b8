#pragma once
// The project file type ".nuro" on a freedesktop desktop: a shared-mime-info package that
// names the type, its description and its icon, and a desktop entry that opens such a
// file with the program (the file's path as the first parameter). The same generator
// makes the files installed system-wide (committed under resources/desktop/) and the
// files the program writes for the current user at start, so the two never drift apart.
// All text here is UTF-8, as these formats require.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ravovev {

inline constexpr std::string_view kProjectMimeType = "application/x-ravovev-project";
inline constexpr std::string_view kProjectGlob = "*.nuro";
// Icon theme names: the project file's icon and the program's (the same picture).
inline constexpr std::string_view kProjectIconName = "application-x-ravovev-project";
inline constexpr std::string_view kProgramIconName = "ravovev";
inline constexpr std::string_view kDesktopEntryFileName = "ravovev.desktop";
inline constexpr std::string_view kMimePackageFileName = "ravovev.xml";
// Pixel sizes of the PNG icons under resources/desktop/icons/<n>x<n>/.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

struct LocalizedText {
  std::string language;  // "de", "en"
  std::string text;
};

// The shared-mime-info package: the type with the glob "*.nuro", the icon name and the
// description (`comment`) in the default text plus one localized comment per entry.
std::string MimePackageXml(std::string_view description, const std::vector<LocalizedText>& translations = {});

struct DesktopEntryContent {
  // The program to start: a bare name found on PATH for an installed program, or the
  // absolute path of the program file.
  std::string program;
  // Also written as TryExec, so a desktop entry whose program is gone is hidden.
  bool try_exec = true;
  std::vector<LocalizedText> comments;  // the first one is the default comment
};

// The desktop entry "RavoVEV": an application for the project type whose Exec passes the
// file as first parameter (%f).
std::string DesktopEntry(const DesktopEntryContent& content);

// The program path as an Exec argument: quoted and escaped when it holds characters the
// desktop entry format reserves, then escaped once more as a desktop entry string value.
std::string DesktopExecProgram(std::string_view program);

// `&`, `<`, `>`, `"` and `'` as XML entities.
std::string XmlEscape(std::string_view text);

// The program's description in the desktop entry: English, then German.
std::vector<LocalizedText> ProgramComments();

// The files installed system-wide (resources/desktop/): the MIME package with the English
// description as default and the German one for "de", and the desktop entry that starts
// "ravovev" from PATH.
std::string InstalledMimePackageXml(std::string_view english, std::string_view german);
std::string InstalledDesktopEntry();

// A file of the registration, relative to the user's data folder ($XDG_DATA_HOME).
struct RegistrationFile {
  std::string relative_path;
  std::string bytes;
};

// What the per-user registration writes: the MIME package, the desktop entry and the
// icons (read from icon_dir, the program's resources/desktop/icons/). An icon that
// cannot be read is left out.
std::vector<RegistrationFile> UserRegistrationFiles(std::string_view description, const std::string& program_path,
                                                    const std::string& icon_dir);

// Writes the files below data_home (ends in '/'), each through a temporary file and a
// rename, creating folders as needed. Skips a file whose content is already there, so a
// start with an unchanged registration writes nothing. Returns false at the first file
// that cannot be written; the files written before stay (each one whole).
bool WriteRegistrationFiles(const std::string& data_home, const std::vector<RegistrationFile>& files,
                            bool& changed);

// True when the program at program_path (".../bin/ravovev") was installed with its desktop
// entry and MIME package beside it (".../share/applications/", ".../share/mime/packages/");
// the desktop then knows the type already and the per-user registration is not needed.
bool InstalledSystemWide(const std::string& program_path);

// The per-user data folder: $XDG_DATA_HOME when it is an absolute path, otherwise
// $HOME/.local/share; ends in '/'. Empty when neither can be determined.
std::string UserDataHome();

}  // namespace ravovev

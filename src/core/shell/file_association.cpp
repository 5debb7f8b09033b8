/*
 * Builds the text of the shared-mime-info package and of the desktop entry for the project file
 * type, assembles the per-user registration files including icons, and writes them under the
 * user's data folder. MimePackageXml and DesktopEntry are pure string builders.
 * InstalledMimePackageXml and InstalledDesktopEntry call them with fixed inputs;
 * UserRegistrationFiles calls them with the running program's path. WriteRegistrationFiles
 * compares each file with what is on disk before writing it. InstalledSystemWide and UserDataHome
 * decide whether the per-user files are needed and where they go.
 */
#include "shell/file_association.h"

#include <cstdlib>
#include <filesystem>

#include "util/text_file.h"

namespace ravovev {

namespace {

// Characters that force an Exec argument into double quotes.
constexpr std::string_view kExecReserved = " \t\n\"'\\><~|&;$*?#()`";

// Writes "Comment=..." for the default text and "Comment[de]=..." for a localized one; the
// language is ignored when localized is false.
void AppendComment(std::string& out, std::string_view key, const LocalizedText& text, bool localized) {
  out += key;
  if (localized) out += "[" + text.language + "]";
  out += "=";
  // A desktop entry value is one line; line ends inside it are escaped.
  for (char c : text.text) {
    // The backslash itself is doubled as well, so every escape reads back unambiguously: a text
    // with a line break becomes the two characters backslash and 'n'.
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\\') out += "\\\\";
    else out += c;
  }
  out += "\n";
}

}  // namespace

// All five characters are replaced, so the result fits both element text and attribute values in
// either kind of quote.
std::string XmlEscape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string MimePackageXml(std::string_view description, const std::vector<LocalizedText>& translations) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
      "  <mime-type type=\"" + std::string(kProjectMimeType) + "\">\n"
      "    <comment>" + XmlEscape(description) + "</comment>\n";
  // The language code goes into an attribute, so it is escaped as well.
  for (const LocalizedText& t : translations)
    xml += "    <comment xml:lang=\"" + XmlEscape(t.language) + "\">" + XmlEscape(t.text) + "</comment>\n";
  xml +=
      "    <icon name=\"" + std::string(kProjectIconName) + "\"/>\n"
      // A project is lines of text; a text editor is a sensible second choice.
      "    <sub-class-of type=\"text/plain\"/>\n"
      "    <glob pattern=\"" + std::string(kProjectGlob) + "\"/>\n"
      "  </mime-type>\n"
      "</mime-info>\n";
  return xml;
}

std::string DesktopExecProgram(std::string_view program) {
  std::string arg;
  // A plain program such as "ravovev" is written bare, without quotes.
  if (program.find_first_of(kExecReserved) == std::string_view::npos) {
    arg = program;
  } else {
    arg = "\"";
    for (char c : program) {
      // Inside double quotes, these four characters are prefixed with a backslash. E.g. "/opt/my
      // apps/rv" becomes "\"/opt/my apps/rv\"" with no inner escapes.
      if (c == '"' || c == '`' || c == '$' || c == '\\') arg += '\\';
      arg += c;
    }
    arg += "\"";
  }
  // A literal '%' would start a field code.
  std::string unpercented;
  // Each '%' is doubled, e.g. "/data/50%/rv" holds "50%%".
  for (char c : arg) {
    unpercented += c;
    if (c == '%') unpercented += '%';
  }
  // The quoting rule applies to the value after the string escapes are undone.
  std::string value;
  // This is the second escaping layer. A path "/a$b" becomes the argument "/a\$b" in quotes, and
  // here its backslash doubles to give "/a\\$b" in the file.
  for (char c : unpercented) {
    if (c == '\\') value += "\\\\";
    else if (c == '\n') value += "\\n";
    else if (c == '\t') value += "\\t";
    else if (c == '\r') value += "\\r";
    else value += c;
  }
  return value;
}

std::string DesktopEntry(const DesktopEntryContent& content) {
  // Escaped once and reused for both Exec and TryExec.
  std::string exec = DesktopExecProgram(content.program);
  std::string out =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Version=1.4\n"
      "Name=RavoVEV\n";
  for (std::size_t i = 0; i < content.comments.size(); ++i)
    AppendComment(out, "Comment", content.comments[i], i > 0);
  // The field code is appended after escaping, so its '%' stays a single field code and is not
  // doubled.
  out += "Exec=" + exec + " %f\n";
  if (content.try_exec) out += "TryExec=" + exec + "\n";
  out +=
      "Icon=" + std::string(kProgramIconName) + "\n"
      "Terminal=false\n"
      "MimeType=" + std::string(kProjectMimeType) + ";\n"
      "Categories=Graphics;Engineering;\n"
      "Keywords=water;pipe;network;junction;valve;fitting;\n"
      "Keywords[de]=Wasser;Rohrnetz;Knotenpunkt;Schieber;Formst\xc3\xbc" "ck;\n";  // UTF-8
  return out;
}

std::vector<LocalizedText> ProgramComments() {
  return {{"", "Plans the junctions of water-supply pipe networks"},
          {"de", "Planung der Knotenpunkte von Wasserversorgungsnetzen"}};
}

std::string InstalledMimePackageXml(std::string_view english, std::string_view german) {
  // The installed package carries exactly one translation, German.
  return MimePackageXml(english, {{"de", std::string(german)}});
}

std::string InstalledDesktopEntry() {
  DesktopEntryContent entry;
  // A bare name, resolved on PATH when the desktop starts it.
  entry.program = "ravovev";
  entry.comments = ProgramComments();
  return DesktopEntry(entry);
}

std::vector<RegistrationFile> UserRegistrationFiles(std::string_view description, const std::string& program_path,
                                                    const std::string& icon_dir) {
  std::vector<RegistrationFile> files;
  // The per-user package has only the default description and no translations.
  files.push_back({"mime/packages/" + std::string(kMimePackageFileName), MimePackageXml(description)});
  DesktopEntryContent entry;
  entry.program = program_path;
  entry.comments = ProgramComments();
  files.push_back({"applications/" + std::string(kDesktopEntryFileName), DesktopEntry(entry)});

  // An icon that cannot be read is skipped, together with both of its copies for that size.
  auto add_icon = [&](const std::string& source, const std::string& size_dir, const std::string& ext) {
    std::string bytes;
    if (!ReadFileBytes(icon_dir + source, bytes)) return;
    const std::string base = "icons/hicolor/" + size_dir + "/";
    // The same bytes are installed twice: as the project type's icon and as the program's icon.
    files.push_back({base + "mimetypes/" + std::string(kProjectIconName) + ext, bytes});
    files.push_back({base + "apps/" + std::string(kProgramIconName) + ext, bytes});
  };
  for (int size : kIconSizes) {
    const std::string size_dir = std::to_string(size) + "x" + std::to_string(size);
    // The source path is "<n>x<n>/<project icon name>.png" below icon_dir, e.g. "48x48/...png".
    add_icon(size_dir + "/" + std::string(kProjectIconName) + ".png", size_dir, ".png");
  }
  add_icon("scalable/" + std::string(kProjectIconName) + ".svg", "scalable", ".svg");
  return files;
}

bool WriteRegistrationFiles(const std::string& data_home, const std::vector<RegistrationFile>& files,
                            bool& changed) {
  changed = false;
  for (const RegistrationFile& file : files) {
    const std::string path = data_home + file.relative_path;
    std::string present;
    // A file whose bytes already match is neither rewritten nor counted in changed.
    if (ReadFileBytes(path, present) && present == file.bytes) continue;
    std::error_code ec;
    // Errors creating the folder are ignored here; the write that follows reports the failure.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // The function stops at the first failure; changed may already be true for files written
    // before it.
    if (!WriteFileAtomically(path, file.bytes)) return false;
    changed = true;
  }
  return true;
}

bool InstalledSystemWide(const std::string& program_path) {
  namespace fs = std::filesystem;
  const fs::path bin = fs::path(program_path).parent_path();
  // E.g. "/usr/bin/ravovev" leads to "/usr/share". A program that is not in a folder named "bin"
  // always gives false.
  if (bin.filename() != "bin") return false;
  const fs::path share = bin.parent_path() / "share";
  return FileExists((share / "applications" / kDesktopEntryFileName).string()) &&
         FileExists((share / "mime" / "packages" / kMimePackageFileName).string());
}

std::string UserDataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as desktop tools ignore it, so the files land
  // where the file manager looks for them.
  if (xdg && xdg[0] == '/') {
    std::string dir(xdg);
    // A trailing '/' is added, so that callers can append relative paths directly.
    if (dir.back() != '/') dir += '/';
    return dir;
  }
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') {
    std::string dir(home);
    if (dir.back() != '/') dir += '/';
    return dir + ".local/share/";
  }
  // Empty when neither variable holds an absolute path; callers then have no place to register.
  return std::string();
}

}  // namespace ravovev

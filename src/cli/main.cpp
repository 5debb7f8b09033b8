// ravovev-cli: the project outputs, tables, the completeness check, the catalogue and
// scripted editing, on the same core as the window and without a display.
#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "outputs.h"
#include "script_runner.h"
#include "session.h"
#include "util/codepage.h"
#include "util/directories.h"
#include "util/text_file.h"

namespace ravovev::cli {
namespace {

// Printed on standard error when no argument is given, and on standard output after the version
// for --help. Its script section lists the lines the run command accepts.
const char* const kUsage =
    R"(usage: ravovev-cli [--lang 0|1] [--temp DIR] COMMAND [ARGS]
  pdf     PROJECT [-o FILE]                     the PDF project print
  xlsx    PROJECT [-o FILE] [--force]           the spreadsheet project print; without -o an existing
                                                PROJECT.xlsx is replaced only with --force
  tender  PROJECT [-o FILE]                     the tender texts (RTF)
  jpg     PROJECT [-j INDEX] [-o FILE]          picture export of junction INDEX (0-based, default 0)
  dxf     PROJECT [-j INDEX] [-o FILE]          DXF drawing of junction INDEX (0-based, default 0) in millimetres
  table   PROJECT -t NAME [-j INDEX]            print a table of junction INDEX as tab-separated UTF-8 lines
                                                NAME: parts, points, summary, totals, conn, elements
  check   PROJECT                               one line per junction: index TAB name TAB completeness value;
                                                exit status 1 when any junction is incomplete
  run     SCRIPT | -                            run an editing script; - reads standard input
  catalogue [NAME]                              the product tree, or the type rows of one element

  --lang 0|1   the language (0 German, 1 English); wins over a project's own language
  --temp DIR   the temporary directory of this run (settings, unnamed.nuro), created when missing

PROJECT is opened as the Open command opens it. Without -o an output goes where the program
puts it; the written path is printed. Errors: a message on stderr and exit status 2.

Script lines (blank lines and lines starting with '#' are ignored; coordinates are world
millimetres; the drawing surface is 1000 x 700 pixels). The transcript shows every message as
"message: TEXT", every question as "question: TEXT -> ANSWER", every status text as
"status N: TEXT".
  new                            a new project with the default project data
  open PATH | save [PATH]        open; save, or save as PATH
  data NAME|CAPTION|DATE|AUTHOR  set the project data
  lang 0|1                       switch the language
  answer yes|no|cancel           the answer to the next question (without it: yes)
  file PATH                      the answer to the next file dialog (without it: cancelled)
  name TEXT                      the answer to the next naming dialog (without it: cancelled)
  rotation-dialog left|right ANGLE | cancel   the answer to the next rotation dialog
  junction new|copy|rename|delete  the junction-list commands
  junction select NAME           select the junction with that name
  element TEXT                   select the product-tree node with that text
  dn TEXT | type TEXT | rotation TEXT | mirror yes|no | quarter-turn   the selection panel
  insert X Y                     "Einfügen", move to (X, Y), release; then due timers run
  select N | drag N X Y          select element N; drag element N to (X, Y)
  press X Y | move X Y | release X Y | rpress X Y   raw mouse events
  rotate +90 | rotate -90 | rotate dialog
  mirror-h | mirror-v | delete | reference | undo | redo | escape
  key NAME                       PageUp, PageDown, Ctrl+PageUp, Ctrl+PageDown, Ctrl+Up, Ctrl+Down,
                                 W, R, Delete, Escape, Ctrl+A, Ctrl+D, Ctrl+T, Ctrl+U, Ctrl+S, ...
  wait MS                        advance the virtual clock
  print NAME                     a table as 'table' prints it, or undo, junctions, panel, view
  pdf [PATH] | xlsx [PATH] | tender [PATH] | jpg [PATH] | dxf [PATH]   the outputs
)";

// The parsed command line: options collects the run-wide --lang and --temp, command is the first
// non-option word, and positional gathers every later non-option word in order. A repeated option
// keeps its last value.
struct Arguments {
  SessionOptions options;
  std::string command;
  std::vector<std::string> positional;
  std::optional<std::string> output;  // -o
  std::optional<int> junction;        // -j
  std::optional<std::string> table;   // -t
  bool force = false;                 // --force
};

// Only the exact texts "0" and "1" pass, so "01" or "1 " are usage errors rather than being read
// as numbers.
int Language(const std::string& text) {
  if (text != "0" && text != "1") throw UsageError("--lang takes 0 or 1, not \"" + text + "\".");
  return text == "0" ? 0 : 1;
}

// Walks the arguments once with a shared index. --lang and --temp are accepted anywhere, while -o,
// -j, --force and -t are recognised only after the command, so "ravovev-cli -o out.pdf pdf P"
// fails as an unknown option.
Arguments Parse(const std::vector<std::string>& argv) {
  Arguments a;
  std::size_t i = 0;
  // Moves the shared index onto the value, so the loop's own increment then skips past it. An
  // option in last place is a usage error.
  auto value = [&](const std::string& option) -> std::string {
    if (i + 1 >= argv.size()) throw UsageError(option + " needs a value.");
    return argv[++i];
  };
  for (; i < argv.size(); ++i) {
    const std::string& arg = argv[i];
    if (arg == "--lang") {
      a.options.language = Language(value(arg));
    } else if (arg == "--temp") {
      a.options.temp_dir = value(arg);
      if (a.options.temp_dir.empty()) throw UsageError("--temp needs a folder.");
    } else if (!a.command.empty() && arg == "-o") {
      a.output = value(arg);
    } else if (!a.command.empty() && arg == "-j") {
      const long long j = IntegerArgument(value(arg), "INDEX");
      // The upper bound keeps the cast to int in range.
      if (j < 0 || j > 1000000) throw UsageError("INDEX must be 0 or more.");
      a.junction = static_cast<int>(j);
    } else if (!a.command.empty() && arg == "--force") {
      a.force = true;
    } else if (!a.command.empty() && arg == "-t") {
      a.table = value(arg);
    } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
      throw UsageError("unknown option '" + arg + "'");
    } else if (a.command.empty()) {
      a.command = arg;
    } else {
      a.positional.push_back(arg);
    }
  }
  return a;
}

// The number of positional words must match exactly, and an option that was given but is not
// allowed for the command is an error. For example, "pdf P -j 1" fails because only jpg and dxf
// take -j.
void Expect(const Arguments& a, std::size_t positional, bool output, bool junction, bool table) {
  if (a.positional.size() != positional) throw UsageError("wrong number of arguments for '" + a.command + "'");
  if ((a.output && !output) || (a.junction && !junction) || (a.table && !table))
    throw UsageError("an option does not belong to '" + a.command + "'");
}

// A --temp folder is created, made absolute and exported as "temp" before GetTempDir is asked, so
// the usual lookup returns that folder; either way temp_dir is replaced by GetTempDir's result.
void PrepareTempDir(SessionOptions& options) {
  if (!options.temp_dir.empty()) {
    std::error_code ec;
    // The error_code form lets creation fail without throwing; the DirectoryExists test decides,
    // and it also accepts a folder that was already there.
    std::filesystem::create_directories(options.temp_dir, ec);
    if (!DirectoryExists(options.temp_dir))
      throw RunError("Cannot use the temporary directory \"" + options.temp_dir + "\".");
    std::string absolute = std::filesystem::absolute(options.temp_dir).string();
    // The program's temporary directory is the variable "temp" when it names a folder.
    setenv("temp", absolute.c_str(), 1);
  }
  options.temp_dir = GetTempDir();
  options.program_dir = GetAppDir();
}

// Needs no project. Without NAME it prints every product-tree node indented by one tab per level.
// With NAME it converts the name to the catalogue's code page, finds its section and prints the
// type rows in the active language.
int Catalogue(Session& session, const Arguments& a) {
  std::ostream& out = session.Out();
  Application& app = session.App();
  if (a.positional.empty()) {
    for (const ProductTreeNode& node : app.Stores().Tree().Nodes())
      out << std::string(static_cast<std::size_t>(node.level), '\t') << Cp1252ToUtf8(node.text) << '\n';
    return 0;
  }
  const std::string name = Utf8ToCp1252(a.positional[0]);
  const ravovev::Catalogue& catalogue = app.Stores().Elements();
  std::optional<std::size_t> start = catalogue.FindSection(name);
  if (!start) throw UsageError("The catalogue has no element \"" + a.positional[0] + "\".");
  for (const std::string& row : catalogue.TypeRows(*start, session.Main().ActiveLanguage()))
    out << Cp1252ToUtf8(row) << '\n';
  return 0;
}

// Loads each junction in turn and prints its completeness. A positive value, or a junction with no
// elements, is printed as 1, so a value of 0 on an empty junction still prints 1 and makes the
// exit status 1.
int Check(Session& session) {
  Planner& main = session.Main();
  Application& app = session.App();
  bool incomplete = false;
  for (int i = 0; i < main.Junctions().Count(); ++i) {
    main.LoadJunction(i);
    int value = app.Completeness();
    if (value > 0 || main.Elements().Empty()) value = 1;
    incomplete = incomplete || value == 1;
    session.Out() << i << '\t' << Cp1252ToUtf8(main.Junctions().Entry(i).name) << '\t' << value << '\n';
  }
  // The element table belongs to the current junction again.
  if (main.CurrentJunction() >= 0) main.LoadJunction(main.CurrentJunction());
  return incomplete ? 1 : 0;
}

// The script name "-" reads standard input. Any other script is opened in binary mode, and a file
// that cannot be opened ends the run before any line is read.
int Run(Session& session, const Arguments& a, std::ostream& err) {
  const std::string& script = a.positional[0];
  ScriptRunner runner(session);
  if (script == "-") return runner.Run(std::cin, "<stdin>", err);
  std::ifstream file(script, std::ios::binary);
  if (!file) throw RunError("Cannot open the script \"" + script + "\".");
  return runner.Run(file, script, err);
}

// Checks the whole command line before a session exists, so a usage error creates no temporary
// folder. catalogue and run then work on a fresh session; every other command opens PROJECT and
// checks all its junctions first.
int Dispatch(const Arguments& a, std::ostream& out, std::ostream& err) {
  const std::string& c = a.command;
  if (c.empty()) throw UsageError("missing COMMAND");
  const bool project_output = c == "pdf" || c == "xlsx" || c == "tender" || c == "jpg" || c == "dxf";
  // --force is rejected here for other commands because Expect has no flag for it.
  if (a.force && c != "xlsx") throw UsageError("--force belongs to 'xlsx' only");
  if (project_output) Expect(a, 1, true, c == "jpg" || c == "dxf", false);
  else if (c == "table") Expect(a, 1, false, true, true);
  else if (c == "check") Expect(a, 1, false, false, false);
  else if (c == "run") Expect(a, 1, false, false, false);
  else if (c == "catalogue") {
    // catalogue takes zero or one NAME. Passing the actual count to Expect leaves it to check only
    // the options.
    if (a.positional.size() > 1) throw UsageError("usage: catalogue [NAME]");
    Expect(a, a.positional.size(), false, false, false);
  } else throw UsageError("unknown command '" + c + "'");
  // Expect only permits -t; table is the one command that requires it.
  if (c == "table" && !a.table) throw UsageError("table needs -t NAME");

  SessionOptions options = a.options;
  PrepareTempDir(options);
  Session session(options, out, err);
  if (c == "catalogue") return Catalogue(session, a);
  if (c == "run") return Run(session, a, err);
  session.OpenProject(a.positional[0]);
  session.CheckAllJunctions();
  if (c == "check") return Check(session);
  if (c == "table") {
    for (const std::string& line : TableLines(session, *a.table, a.junction)) out << line << '\n';
    return 0;
  }
  // The single line printed is the path WriteOutput returns. Without -o an empty path is passed,
  // and --force selects replacing an existing workbook.
  out << WriteOutput(session, c, a.output.value_or(std::string()), a.junction,
                     a.force ? ExistingWorkbook::Replace : ExistingWorkbook::Refuse)
      << '\n';
  return 0;
}

// Qt's note that it picked a runtime folder itself says nothing about the run.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (text.contains(QStringLiteral("XDG_RUNTIME_DIR"))) return;
  std::cerr << text.toStdString() << '\n';
}

}  // namespace
}  // namespace ravovev::cli

// An empty command line prints the usage on standard error with status 2. --help anywhere, or -h
// in first place, prints the version and usage with status 0, while --version counts only in first
// place.
int main(int argc, char** argv) {
  using namespace ravovev::cli;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  if (std::find(args.begin(), args.end(), "--help") != args.end() || args[0] == "-h") {
    std::cout << "ravovev-cli " << ravovev::GetAppVersion() << "\n" << kUsage;
    return 0;
  }
  if (args[0] == "--version") {
    std::cout << "ravovev-cli " << ravovev::GetAppVersion() << "\n";
    return 0;
  }
  // Text on pictures needs a GUI application; without a display it runs off screen.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(QuietQtMessages);
  // Qt receives only the program name, so none of ravovev-cli's own arguments reach Qt's option
  // handling.
  int qt_argc = 1;
  char* qt_argv[] = {argv[0], nullptr};
  QGuiApplication qt(qt_argc, qt_argv);
  try {
    return Dispatch(Parse(args), std::cout, std::cerr);
  } catch (const UsageError& e) {
    std::cerr << "ravovev-cli: " << e.what() << "\n";
    // The hint to try --help is left out for NotAvailable errors and when the first argument is
    // "run". Every error path ends with status 2.
    if (!dynamic_cast<const NotAvailable*>(&e) && args[0] != "run") std::cerr << "Try 'ravovev-cli --help'.\n";
    return 2;
  } catch (const RunError& e) {
    std::cerr << "ravovev-cli: " << e.what() << "\n";  // already UTF-8
    return 2;
  } catch (const std::exception& e) {
    // Other exceptions carry text in the program's code page and are converted to UTF-8 before
    // printing.
    std::cerr << "ravovev-cli: " << ravovev::Cp1252ToUtf8(e.what()) << "\n";
    return 2;
  }
}

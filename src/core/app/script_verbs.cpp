/*
 * Parses one script line into a verb and its arguments and turns it into calls on the
 * ScriptDriver. RunScriptLine trims the line, skips blank lines and comments, and passes the verb,
 * the trimmed rest and its words to Verb. Verb checks argument counts and converts arguments, such
 * as element numbers to rows, world coordinates to pixels, junction names to indices and list
 * texts to indices, before calling the driver. Dialog answers, file paths, names and rotation
 * choices are only queued on the driver's dialogs, so a script gives them before the command that
 * asks. Any bad input raises ScriptUsageError with a usage text.
 */
#include "app/script_verbs.h"

#include <exception>
#include <utility>

#include "app/application.h"
#include "util/codepage.h"
#include "util/separated_text.h"
#include "app/script_print.h"

namespace ravovev {

namespace {

// Splits on spaces and tabs only, with no quoting: "  a\tb " gives {"a", "b"}, and a text of
// blanks gives none.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

std::string Trim(const std::string& text) {
  // A text of only blanks and line ends trims to an empty string.
  std::size_t b = text.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  std::size_t e = text.find_last_not_of(" \t\r\n");
  return text.substr(b, e - b + 1);
}

void NeedArgs(const std::vector<std::string>& args, std::size_t min, std::size_t max, const std::string& usage) {
  // Both bounds are inclusive; callers pass 99 as the upper bound when the text after the verb can
  // hold any number of words.
  if (args.size() < min || args.size() > max) throw ScriptUsageError("usage: " + usage);
}

int IndexOf(const std::vector<std::string>& items, const std::string& text, const std::string& what) {
  // The match is exact and the first equal entry wins; the error lists every choice so the script
  // author sees what was offered.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == text) return static_cast<int>(i);
  throw ScriptUsageError("\"" + Cp1252ToUtf8(text) + "\" is not in the " + what + " list (" + Joined(items) + ").");
}

// The pixel of a world point given as two whole numbers.
ScreenPoint Screen(Application& app, const std::string& x, const std::string& y) {
  // Coordinates must be whole numbers: "12.5" raises. The world point's third coordinate is 0.
  const WorldPoint w{static_cast<double>(IntegerArgument(x, "X")), static_cast<double>(IntegerArgument(y, "Y")), 0};
  std::optional<ScreenPoint> s = app.Main().Panel().TryWorldToScreen(w);
  // A point the panel cannot map to a pixel raises instead of sending an event to an undefined
  // place.
  if (!s) throw ScriptUsageError("The point " + x + "," + y + " lies outside the drawing surface's pixel range.");
  return *s;
}

// 1-based element number N as a 0-based row.
int ElementRowOf(Application& app, const std::string& n_text) {
  const long long n = IntegerArgument(n_text, "N");
  // Script numbers are 1-based: "3" is row 2, and "0" or a number past the element count raises.
  if (n < 1 || n > static_cast<long long>(app.Main().Elements().Size()))
    throw ScriptUsageError("There is no element " + n_text + ".");
  return static_cast<int>(n - 1);
}

int JunctionNamed(Application& app, const std::string& name) {
  const JunctionList& list = app.Main().Junctions();
  // The first junction whose name equals the code page 1252 text exactly wins.
  for (int i = 0; i < list.Count(); ++i)
    if (list.Entry(i).name == name) return i;
  throw ScriptUsageError("There is no junction named \"" + Cp1252ToUtf8(name) + "\".");
}

void JunctionVerb(const std::vector<std::string>& args, const std::string& rest, Application& app,
                  ScriptDriver& driver) {
  const std::string usage = "junction new | copy | rename | delete | select NAME";
  if (args.empty()) throw ScriptUsageError("usage: " + usage);
  const std::string& what = args[0];
  if (what == "select") {
    if (args.size() < 2) throw ScriptUsageError("usage: junction select NAME");
    // The name is taken from the text rather than from the words, so inner spaces are kept:
    // "select North  Side" gives "North  Side"; the 6 skips the word "select".
    const std::string name = Trim(rest.substr(rest.find("select") + 6));
    driver.SelectJunction(JunctionNamed(app, name));
    return;
  }
  // new, copy, rename and delete take no further words.
  if (args.size() != 1) throw ScriptUsageError("usage: " + usage);
  if (what == "new") driver.Junction(JunctionCommand::New);
  else if (what == "copy") driver.Junction(JunctionCommand::Copy);
  else if (what == "rename") driver.Junction(JunctionCommand::Rename);
  else if (what == "delete") driver.Junction(JunctionCommand::Delete);
  else throw ScriptUsageError("usage: " + usage);
}

void MouseVerb(const std::string& verb, const std::vector<std::string>& args, Application& app, ScriptDriver& driver) {
  if (verb == "drag") {
    NeedArgs(args, 3, 3, "drag N X Y");
    const int row = ElementRowOf(app, args[0]);
    // The element's stored position holds the world X and Y as the first and second
    // comma-separated fields; these must be whole numbers, since Screen reads them through
    // IntegerArgument.
    const std::string& position = std::as_const(app.Main().Elements())[static_cast<std::size_t>(row)].position;
    const ScreenPoint from = Screen(app, GetField(position, ',', 1), GetField(position, ',', 2));
    const ScreenPoint to = Screen(app, args[1], args[2]);
    driver.Drag(row, from, to);
    return;
  }
  // The other mouse verbs take exactly X and Y; any pixel outside the surface raises before a
  // driver call.
  NeedArgs(args, 2, 2, verb + " X Y");
  const ScreenPoint p = Screen(app, args[0], args[1]);
  if (verb == "press") driver.Mouse(MouseCommand::Press, p);
  else if (verb == "rpress") driver.Mouse(MouseCommand::RightPress, p);
  else if (verb == "move") driver.Mouse(MouseCommand::Move, p);
  else driver.Mouse(MouseCommand::Release, p);
}

void Verb(const std::string& verb, const std::string& rest, const std::vector<std::string>& args, Application& app,
          ScriptDriver& driver) {
  SelectionPanel& panel = app.Selection();
  ScriptDialogs& dialogs = driver.Dialogs();
  // Catalogue, list and junction texts are held in code page 1252, so script text is converted
  // before it is compared with them; paths are passed on unconverted.
  const std::string text = Utf8ToCp1252(rest);

  if (verb == "new") {
    NeedArgs(args, 0, 0, "new");
    driver.NewProject();
  } else if (verb == "open") {
    NeedArgs(args, 1, 99, "open PATH");
    driver.Open(rest);
  } else if (verb == "save") {
    // "save" with nothing after it saves in place; any text is taken whole as the new path.
    driver.Save(rest.empty() ? std::nullopt : std::optional<std::string>(rest));
  } else if (verb == "data") {
    // The text must split into exactly four "|"-separated fields, taken in order as name, caption,
    // date and author.
    if (FieldCount(text, '|') != 4) throw ScriptUsageError("usage: data NAME|CAPTION|DATE|AUTHOR");
    driver.Data({GetField(text, '|', 1), GetField(text, '|', 2), GetField(text, '|', 3), GetField(text, '|', 4)});
  } else if (verb == "lang") {
    NeedArgs(args, 1, 1, "lang 0|1");
    if (args[0] != "0" && args[0] != "1") throw ScriptUsageError("usage: lang 0|1");
    driver.Language(args[0] == "0" ? 0 : 1);
  } else if (verb == "answer") {
    NeedArgs(args, 1, 1, "answer yes|no|cancel");
    if (args[0] == "yes") dialogs.QueueAnswer(Answer::Yes);
    else if (args[0] == "no") dialogs.QueueAnswer(Answer::No);
    else if (args[0] == "cancel") dialogs.QueueAnswer(Answer::Cancel);
    else throw ScriptUsageError("usage: answer yes|no|cancel");
  } else if (verb == "file") {
    NeedArgs(args, 1, 99, "file PATH");
    dialogs.QueueFile(rest);
  } else if (verb == "name") {
    // The name is queued as given, even when it is empty.
    dialogs.QueueName(text);
  } else if (verb == "junction") {
    JunctionVerb(args, text, app, driver);
  } else if (verb == "element") {
    NeedArgs(args, 1, 99, "element TEXT");
    const ProductTree& tree = app.Stores().Tree();
    // The first tree node whose text matches exactly is chosen.
    for (std::size_t i = 0; i < tree.Size(); ++i) {
      if (tree.Nodes()[i].text != text) continue;
      driver.TreeNode(i);
      return;
    }
    throw ScriptUsageError("The product tree has no node \"" + rest + "\".");
  } else if (verb == "dn") {
    NeedArgs(args, 1, 99, "dn TEXT");
    driver.ChooseDn(IndexOf(panel.cbxDN().items, text, "DN"));
  } else if (verb == "type") {
    NeedArgs(args, 1, 99, "type TEXT");
    driver.ChooseType(IndexOf(panel.cbxActuator().items, text, "type"));
  } else if (verb == "rotation") {
    NeedArgs(args, 1, 99, "rotation TEXT");
    driver.Rotation(text);
  } else if (verb == "mirror") {
    NeedArgs(args, 1, 1, "mirror yes|no");
    if (args[0] != "yes" && args[0] != "no") throw ScriptUsageError("usage: mirror yes|no");
    driver.Mirror(args[0] == "yes");
  } else if (verb == "quarter-turn") {
    NeedArgs(args, 0, 0, "quarter-turn");
    driver.QuarterTurn();
  } else if (verb == "select") {
    NeedArgs(args, 1, 1, "select N");
    driver.SelectRow(ElementRowOf(app, args[0]));
  } else if (verb == "press" || verb == "move" || verb == "release" || verb == "rpress" || verb == "drag") {
    MouseVerb(verb, args, app, driver);
  } else if (verb == "key") {
    NeedArgs(args, 1, 1, "key NAME");
    const std::optional<KeyStroke> stroke = ParseKeyName(args[0]);
    if (!stroke) throw ScriptUsageError("unknown key '" + args[0] + "'");
    driver.Key(*stroke);
  } else if (verb == "wait") {
    NeedArgs(args, 1, 1, "wait MS");
    const long long ms = IntegerArgument(args[0], "MS");
    if (ms < 0) throw ScriptUsageError("MS must not be negative.");
    driver.Wait(ms);
  } else if (verb == "print") {
    NeedArgs(args, 1, 1, "print NAME");
    driver.Print(args[0]);
  } else if (verb == "pdf" || verb == "xlsx" || verb == "tender" || verb == "jpg" || verb == "dxf") {
    // The rest may be empty, and the writer then chooses where the file goes.
    driver.Output(verb, rest);
  } else if (verb == "insert") {
    NeedArgs(args, 2, 2, "insert X Y");
    // The point is converted before the enabled check, so a bad coordinate is reported first.
    const ScreenPoint p = Screen(app, args[0], args[1]);
    if (!panel.InsertEnabled())
      throw ScriptUsageError("\"Einf\xC3\xBCgen\" is not enabled for the selection panel's choice.");
    driver.Insert(p);
  } else if (verb == "rotate") {
    NeedArgs(args, 1, 1, "rotate +90 | rotate -90 | rotate dialog");
    if (args[0] == "+90") driver.Edit(EditCommand::RotatePlus);
    else if (args[0] == "-90") driver.Edit(EditCommand::RotateMinus);
    else if (args[0] == "dialog") driver.Edit(EditCommand::RotateDialog);
    else throw ScriptUsageError("usage: rotate +90 | rotate -90 | rotate dialog");
  } else if (verb == "rotation-dialog") {
    // A lone "cancel" queues an empty choice; every other form needs a direction and an angle.
    if (args.size() == 1 && args[0] == "cancel") {
      dialogs.QueueRotation(std::nullopt);
    } else {
      NeedArgs(args, 2, 2, "rotation-dialog left|right ANGLE | cancel");
      dialogs.QueueRotation(RotationAnswer(args[0], args[1]));
    }
  } else if (verb == "mirror-h" || verb == "mirror-v" || verb == "delete" || verb == "reference" ||
             verb == "undo" || verb == "redo" || verb == "escape") {
    // These editor verbs take no arguments.
    NeedArgs(args, 0, 0, verb);
    if (verb == "mirror-h") driver.Edit(EditCommand::MirrorH);
    else if (verb == "mirror-v") driver.Edit(EditCommand::MirrorV);
    else if (verb == "delete") driver.Edit(EditCommand::Delete);
    else if (verb == "reference") driver.Edit(EditCommand::Reference);
    else if (verb == "undo") driver.Edit(EditCommand::Undo);
    else if (verb == "redo") driver.Edit(EditCommand::Redo);
    else driver.Edit(EditCommand::Escape);
  } else {
    throw ScriptUsageError("unknown command '" + verb + "'");
  }
}

}  // namespace

long long IntegerArgument(const std::string& text, const std::string& what) {
  std::size_t used = 0;
  long long value = 0;
  try {
    // std::stoll raises on text with no digits or a value outside long long; both cases fall into
    // the same error below.
    value = std::stoll(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // The whole text must be used: "12a" stops after 2 characters and raises, and an empty text
  // raises too.
  if (text.empty() || used != text.size())
    throw ScriptUsageError(what + " must be a whole number, not \"" + text + "\".");
  return value;
}

RotationChoice RotationAnswer(const std::string& direction, const std::string& angle) {
  RotationChoice choice;
  if (direction != "left" && direction != "right")
    throw ScriptUsageError("usage: rotation-dialog left|right ANGLE | cancel");
  choice.left = direction == "left";
  static const char* const kAngles[] = {"30", "45", "90", "180", "270"};
  // The fixed angles map to indices below kFree: "30" is 0 and "270" is 4.
  for (int i = 0; i < RotationChoice::kFree; ++i)
    if (angle == kAngles[i]) {
      choice.angle_index = i;
      return choice;
    }
  // "free:15" chooses the free angle with 15 degrees; "free:" or "free:1.5" raises through
  // IntegerArgument.
  if (angle.rfind("free:", 0) == 0) {
    choice.angle_index = RotationChoice::kFree;
    choice.free_angle = static_cast<double>(IntegerArgument(angle.substr(5), "the free angle"));
    return choice;
  }
  throw ScriptUsageError("ANGLE is one of 30, 45, 90, 180, 270 or free:N, not \"" + angle + "\".");
}

void RunScriptLine(const std::string& raw, Application& app, ScriptDriver& driver) {
  const std::string line = Trim(raw);
  // Blank lines and lines starting with "#" are skipped without any driver call.
  if (line.empty() || line[0] == '#') return;
  const std::size_t space = line.find_first_of(" \t");
  const std::string verb = line.substr(0, space);
  // A line with no blank has an empty rest: "undo" runs with no arguments, while "junction select
  // North" gives the verb "junction" and the rest "select  North".
  const std::string rest = space == std::string::npos ? std::string() : Trim(line.substr(space));
  Verb(verb, rest, Words(rest), app, driver);
}

}  // namespace ravovev

#include "script_runner.h"

#include <cstdio>
#include <exception>

#include "outputs.h"
#include "util/codepage.h"
#include "util/separated_text.h"

namespace ravovev::cli {

namespace {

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
  std::size_t b = text.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  std::size_t e = text.find_last_not_of(" \t\r\n");
  return text.substr(b, e - b + 1);
}

void NeedArgs(const std::vector<std::string>& args, std::size_t min, std::size_t max, const std::string& usage) {
  if (args.size() < min || args.size() > max) throw UsageError("usage: " + usage);
}

std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) text += (i ? " | " : "") + Cp1252ToUtf8(items[i]);
  return text;
}

std::string ViewText(const ViewRecord& v) {
  char text[256];
  std::snprintf(text, sizeof text, "scale %.6g x %.6g..%.6g y %.6g..%.6g centre %.6g,%.6g", v.scaleX, v.xmin,
                v.xmax, v.ymin, v.ymax, v.cx, v.cy);
  return text;
}

int IndexOf(const std::vector<std::string>& items, const std::string& text, const std::string& what) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == text) return static_cast<int>(i);
  throw UsageError("\"" + Cp1252ToUtf8(text) + "\" is not in the " + what + " list (" + Joined(items) + ").");
}

// "30", "45", "90", "180", "270" or "free:N" as the rotation dialog's choice.
RotationChoice RotationAnswer(const std::string& direction, const std::string& angle) {
  RotationChoice choice;
  if (direction != "left" && direction != "right") throw UsageError("usage: rotation-dialog left|right ANGLE | cancel");
  choice.left = direction == "left";
  static const char* const kAngles[] = {"30", "45", "90", "180", "270"};
  for (int i = 0; i < RotationChoice::kFree; ++i)
    if (angle == kAngles[i]) {
      choice.angle_index = i;
      return choice;
    }
  if (angle.rfind("free:", 0) == 0) {
    choice.angle_index = RotationChoice::kFree;
    choice.free_angle = static_cast<double>(IntegerArgument(angle.substr(5), "the free angle"));
    return choice;
  }
  throw UsageError("ANGLE is one of 30, 45, 90, 180, 270 or free:N, not \"" + angle + "\".");
}

}  // namespace

long long IntegerArgument(const std::string& text, const std::string& what) {
  std::size_t used = 0;
  long long value = 0;
  try {
    value = std::stoll(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (text.empty() || used != text.size()) throw UsageError(what + " must be a whole number, not \"" + text + "\".");
  return value;
}

int ScriptRunner::Run(std::istream& script, const std::string& script_name, std::ostream& err) {
  session_.Ui().SetEcho(true);
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    try {
      Execute(line);
    } catch (const NotAvailable& e) {
      err << "ravovev-cli: " << script_name << ":" << number << ": " << e.what() << '\n';
      return 2;
    } catch (const UsageError& e) {
      err << "ravovev-cli: " << script_name << ":" << number << ": " << e.what() << '\n';
      return 2;
    }
  }
  return 0;
}

void ScriptRunner::Execute(const std::string& raw) {
  const std::string line = Trim(raw);
  if (line.empty() || line[0] == '#') return;
  const std::size_t space = line.find_first_of(" \t");
  const std::string verb = line.substr(0, space);
  const std::string rest = space == std::string::npos ? std::string() : Trim(line.substr(space));
  const std::vector<std::string> args = Words(rest);
  try {
    Verb(verb, rest, args);
  } catch (const UsageError&) {
    throw;
  } catch (const std::exception& e) {
    // The window shows a command's error in a message box and goes on.
    session_.Ui().Inform(e.what());
  }
}

ScreenPoint ScriptRunner::Screen(const std::string& x, const std::string& y) const {
  const WorldPoint w{static_cast<double>(IntegerArgument(x, "X")), static_cast<double>(IntegerArgument(y, "Y")), 0};
  std::optional<ScreenPoint> s = session_.App().Main().Panel().TryWorldToScreen(w);
  if (!s) throw UsageError("The point " + x + "," + y + " lies outside the drawing surface's pixel range.");
  return *s;
}

void ScriptRunner::RunFollowUpTimers() {
  session_.Ui().RunDueTimers(
      [](int id) { return id == Planner::kSaveReminder || id == ZoomPanel::kRepeatTimer; });
}

void ScriptRunner::Verb(const std::string& verb, const std::string& rest, const std::vector<std::string>& args) {
  Planner& main = session_.Main();
  CliUi& ui = session_.Ui();
  Application& app = session_.App();
  SelectionPanel& panel = app.Selection();
  const std::string text = Utf8ToCp1252(rest);

  if (verb == "new") {
    NeedArgs(args, 0, 0, "new");
    main.New();
    main.ShowProjectData();
    main.ConfirmProjectData(main.Data());
  } else if (verb == "open") {
    NeedArgs(args, 1, 99, "open PATH");
    ui.QueueFile(rest);
    main.Open();
  } else if (verb == "save") {
    if (rest.empty()) {
      main.Save();
    } else {
      ui.QueueFile(rest);
      main.SaveAs();
    }
  } else if (verb == "data") {
    if (FieldCount(text, '|') != 4) throw UsageError("usage: data NAME|CAPTION|DATE|AUTHOR");
    main.ShowProjectData();
    main.ConfirmProjectData(
        {GetField(text, '|', 1), GetField(text, '|', 2), GetField(text, '|', 3), GetField(text, '|', 4)});
  } else if (verb == "lang") {
    NeedArgs(args, 1, 1, "lang 0|1");
    if (args[0] != "0" && args[0] != "1") throw UsageError("usage: lang 0|1");
    main.SwitchLanguage(args[0] == "0" ? 0 : 1);
  } else if (verb == "answer") {
    NeedArgs(args, 1, 1, "answer yes|no|cancel");
    if (args[0] == "yes") ui.QueueAnswer(Answer::Yes);
    else if (args[0] == "no") ui.QueueAnswer(Answer::No);
    else if (args[0] == "cancel") ui.QueueAnswer(Answer::Cancel);
    else throw UsageError("usage: answer yes|no|cancel");
  } else if (verb == "file") {
    NeedArgs(args, 1, 99, "file PATH");
    ui.QueueFile(rest);
  } else if (verb == "name") {
    ui.QueueName(text);
  } else if (verb == "junction") {
    JunctionVerb(args, text);
  } else if (verb == "element") {
    NeedArgs(args, 1, 99, "element TEXT");
    ProductTree& tree = session_.App().Stores().Tree();
    for (std::size_t i = 0; i < tree.Size(); ++i) {
      if (tree.Nodes()[i].text != text) continue;
      tree.Select(i);
      panel.SelectElement();
      return;
    }
    throw UsageError("The product tree has no node \"" + rest + "\".");
  } else if (verb == "dn") {
    NeedArgs(args, 1, 99, "dn TEXT");
    panel.ChooseDn(IndexOf(panel.cbxDN().items, text, "DN"));
  } else if (verb == "type") {
    NeedArgs(args, 1, 99, "type TEXT");
    panel.ChooseType(IndexOf(panel.cbxActuator().items, text, "type"));
  } else if (verb == "rotation") {
    NeedArgs(args, 1, 99, "rotation TEXT");
    panel.SetRotationText(text);
  } else if (verb == "mirror") {
    NeedArgs(args, 1, 1, "mirror yes|no");
    if (args[0] != "yes" && args[0] != "no") throw UsageError("usage: mirror yes|no");
    panel.ChooseMirror(args[0] == "yes" ? 1 : 0);
  } else if (verb == "quarter-turn") {
    NeedArgs(args, 0, 0, "quarter-turn");
    panel.QuarterTurn();
  } else if (verb == "select") {
    NeedArgs(args, 1, 1, "select N");
    const long long n = IntegerArgument(args[0], "N");
    if (n < 1 || n > static_cast<long long>(main.Elements().Size()))
      throw UsageError("There is no element " + args[0] + ".");
    main.SetSelectedElement(static_cast<int>(n - 1));
    ui.Repaint();
  } else if (verb == "press" || verb == "move" || verb == "release" || verb == "rpress" || verb == "drag") {
    Mouse(verb, args);
  } else if (verb == "key") {
    NeedArgs(args, 1, 1, "key NAME");
    Key(args[0]);
  } else if (verb == "wait") {
    NeedArgs(args, 1, 1, "wait MS");
    const long long ms = IntegerArgument(args[0], "MS");
    if (ms < 0) throw UsageError("MS must not be negative.");
    ui.Advance(ms);
  } else if (verb == "print") {
    NeedArgs(args, 1, 1, "print NAME");
    Print(args[0]);
  } else if (verb == "pdf" || verb == "xlsx" || verb == "tender" || verb == "jpg") {
    Output(verb, rest);
  } else if (verb == "insert") {
    NeedArgs(args, 2, 2, "insert X Y");
    const ScreenPoint p = Screen(args[0], args[1]);
    if (!panel.InsertEnabled()) throw UsageError("\"Einfügen\" is not enabled for the selection panel's choice.");
    app.Edit([](JunctionEditor& e) { e.BeginInsert(); });
    if (!main.InsertPending()) return;
    main.Panel().MouseMove(p);
    main.Panel().MouseRelease(MouseButton::Left, p);
    RunFollowUpTimers();
  } else if (verb == "rotate") {
    NeedArgs(args, 1, 1, "rotate +90 | rotate -90 | rotate dialog");
    int mode = args[0] == "+90" ? 1 : args[0] == "-90" ? 2 : args[0] == "dialog" ? 0 : -1;
    if (mode < 0) throw UsageError("usage: rotate +90 | rotate -90 | rotate dialog");
    app.Edit([mode](JunctionEditor& e) { e.RotationBarButton(mode); });
  } else if (verb == "rotation-dialog") {
    if (args.size() == 1 && args[0] == "cancel") {
      ui.QueueRotation(std::nullopt);
    } else {
      NeedArgs(args, 2, 2, "rotation-dialog left|right ANGLE | cancel");
      ui.QueueRotation(RotationAnswer(args[0], args[1]));
    }
  } else if (verb == "mirror-h" || verb == "mirror-v" || verb == "delete" || verb == "reference" ||
             verb == "undo" || verb == "escape") {
    NeedArgs(args, 0, 0, verb);
    app.Edit([&verb](JunctionEditor& e) {
      if (verb == "mirror-h") e.MirrorHorizontal();
      else if (verb == "mirror-v") e.MirrorVertical();
      else if (verb == "delete") e.DeleteElement();
      else if (verb == "reference") e.MakeReferenceElement();
      else if (verb == "undo") e.Undo();
      else e.CancelInsert();
    });
  } else {
    throw UsageError("unknown command '" + verb + "'");
  }
}

void ScriptRunner::JunctionVerb(const std::vector<std::string>& args, const std::string& rest) {
  Planner& main = session_.Main();
  const std::string usage = "junction new | copy | rename | delete | select NAME";
  if (args.empty()) throw UsageError("usage: " + usage);
  const std::string& what = args[0];
  if (what == "select") {
    if (args.size() < 2) throw UsageError("usage: junction select NAME");
    const std::string name = Trim(rest.substr(rest.find("select") + 6));
    main.SelectJunction(session_.JunctionIndex(name));
    return;
  }
  if (args.size() != 1) throw UsageError("usage: " + usage);
  if (what == "new") main.NewJunction();
  else if (what == "copy") main.CopyJunction();
  else if (what == "rename") main.RenameJunction();
  else if (what == "delete") main.DeleteJunction();
  else throw UsageError("usage: " + usage);
}

void ScriptRunner::Mouse(const std::string& verb, const std::vector<std::string>& args) {
  ZoomPanel& panel = session_.Main().Panel();
  if (verb == "drag") {
    NeedArgs(args, 3, 3, "drag N X Y");
    Planner& main = session_.Main();
    const long long n = IntegerArgument(args[0], "N");
    if (n < 1 || n > static_cast<long long>(main.Elements().Size()))
      throw UsageError("There is no element " + args[0] + ".");
    const std::string& position = main.Elements()[static_cast<std::size_t>(n - 1)].position;
    const ScreenPoint from = Screen(GetField(position, ',', 1), GetField(position, ',', 2));
    const ScreenPoint to = Screen(args[1], args[2]);
    // A press on an element that is not selected only selects it; the next press arms the move.
    if (main.SelectedElement() != n - 1) {
      panel.MousePress(MouseButton::Left, from);
      panel.MouseRelease(MouseButton::Left, from);
    }
    panel.MousePress(MouseButton::Left, from);
    panel.MouseMove(to);
    panel.MouseRelease(MouseButton::Left, to);
    return;
  }
  NeedArgs(args, 2, 2, verb + " X Y");
  const ScreenPoint p = Screen(args[0], args[1]);
  if (verb == "press") panel.MousePress(MouseButton::Left, p);
  else if (verb == "rpress") panel.MousePress(MouseButton::Right, p);
  else if (verb == "move") panel.MouseMove(p);
  else panel.MouseRelease(MouseButton::Left, p);
}

void ScriptRunner::Key(const std::string& name) {
  Planner& main = session_.Main();
  ViewCommands& view = main.View();
  const JunctionList& list = main.Junctions();
  if (name == "PageUp") view.ZoomIn();
  else if (name == "PageDown") view.ZoomOut();
  else if (name == "Ctrl+PageUp") {
    if (list.Selected() + 1 < list.Count()) main.SelectJunction(list.Selected() + 1);
  } else if (name == "Ctrl+PageDown") {
    if (list.Selected() > 0) main.SelectJunction(list.Selected() - 1);
  } else if (name == "Ctrl+Up") view.BiggerNumbers();
  else if (name == "Ctrl+Down") view.SmallerNumbers();
  else if (name == "W" || name == "Ctrl+W") view.ZoomWindowKey();
  else if (name == "Ctrl+A") view.ZoomAll();
  else if (name == "Ctrl+S") main.Save();
  else if (name == "Ctrl+O") main.Open();
  else if (name == "Ctrl+N") main.New();
  else if (name == "Ctrl+Delete") main.DeleteJunction();
  else if (name == "Delete") EditorKeyPress(EditorKey::Delete, false);
  else if (name == "Escape") EditorKeyPress(EditorKey::Escape, false);
  else if (name == "R" || name == "Ctrl+R") EditorKeyPress(EditorKey::R, name != "R");
  else if (name == "Ctrl+D") EditorKeyPress(EditorKey::D, true);
  else if (name == "Ctrl+T") EditorKeyPress(EditorKey::T, true);
  else if (name == "Ctrl+U") EditorKeyPress(EditorKey::U, true);
  else
    throw UsageError("unknown key '" + name + "'");
}

void ScriptRunner::EditorKeyPress(EditorKey key, bool ctrl) {
  session_.App().Edit([key, ctrl](JunctionEditor& e) { e.KeyPressed(key, ctrl); });
}

void ScriptRunner::Print(const std::string& what) {
  std::ostream& out = session_.Out();
  Planner& main = session_.Main();
  if (what == "undo") {
    out << main.UndoSnapshots().Count() << '\n';
  } else if (what == "junctions") {
    for (const JunctionEntry& entry : main.Junctions().Entries())
      out << Cp1252ToUtf8(entry.name) << '\t' << entry.icon << '\n';
  } else if (what == "panel") {
    const SelectionPanel& p = session_.App().Selection();
    out << "dn: " << Joined(p.cbxDN().items) << " -> " << Cp1252ToUtf8(p.cbxDN().Text()) << '\n';
    out << "type" << (p.ActuatorVisible() ? "" : " (hidden)") << ": " << Joined(p.cbxActuator().items) << " -> "
        << Cp1252ToUtf8(p.cbxActuator().Text()) << '\n';
    out << "pn: " << Joined(p.cbxPN().items) << " -> " << Cp1252ToUtf8(p.cbxPN().Text()) << '\n';
    out << "view: " << Joined(p.cbxView().items) << " -> " << Cp1252ToUtf8(p.cbxView().Text()) << '\n';
    out << "insert: " << (p.InsertEnabled() ? "enabled" : "disabled") << '\n';
  } else if (what == "view") {
    const ZoomPanel& panel = main.Panel();
    out << "home: " << ViewText(panel.HomeView()) << '\n';
    out << "current: " << ViewText(panel.CurrentView()) << '\n';
    out << "previous: " << ViewText(panel.PreviousView()) << '\n';
    out << "scale: " << Cp1252ToUtf8(panel.ScaleLabel()) << '\n';
  } else {
    for (const std::string& line : TableLines(session_, what, std::nullopt)) out << line << '\n';
  }
}

void ScriptRunner::Output(const std::string& kind, const std::string& path) {
  const std::string written = WriteOutput(session_, kind, path);
  session_.Out() << kind << ": " << written << '\n';
}

}  // namespace ravovev::cli

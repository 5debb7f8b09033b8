// Crash recovery: a changed project is copied to the temporary directory a few seconds
// after the change (never over the user's file), a save or a clean end removes the
// copy, and the next start offers the copies of runs that ended without cleaning up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <utility>
#include <string>
#include <vector>

#include "app/application.h"
#include "fake_ui.h"
#include "shell/crash_recovery.h"
#include "test_support.h"
#include "util/process_owner.h"
#include "util/text_file.h"

namespace ravovev::test {
namespace {

namespace fs = std::filesystem;

// A process number no Linux system hands out (pid_max is at most 2^22).
constexpr long kGonePid = 99999999;

std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> lines;
  EXPECT_TRUE(ReadTextLines(path, lines)) << path;
  return lines;
}

TEST(CrashRecovery, ACopyIsWrittenAFewSecondsAfterTheFirstUnwrittenChange) {
  const std::string temp = MakeScratchDir("recovery_unit").string() + "/";
  VirtualClock clock;
  int stamp = 0;
  CrashRecovery recovery(temp, clock, [&] { return "t" + std::to_string(++stamp); });
  auto advance = [&](long long ms) { clock.Advance(ms, [&](int id) { EXPECT_TRUE(recovery.TimerExpired(id)); }); };

  recovery.Note({"head", "A#1>0>0#"}, "/p/x.nuro", false);
  advance(CrashRecovery::kDelayMs - 1);
  EXPECT_FALSE(FileExists(recovery.CopyPath())) << "not before the delay";
  // Steady editing does not put the write off: the timer keeps its first start.
  recovery.Note({"head", "A#1>0>0#B"}, "/p/x.nuro", false);
  advance(1);
  EXPECT_EQ(Lines(recovery.CopyPath()), (std::vector<std::string>{"head", "A#1>0>0#B"}));
  EXPECT_EQ(ReadBytes(recovery.CopyPath()), "head\r\nA#1>0>0#B\r\n");
  EXPECT_EQ(Lines(recovery.InfoPath()),
            (std::vector<std::string>{"RavoVEV recovery", "project=/p/x.nuro", "changed=t2"}));
  EXPECT_FALSE(clock.Running(CrashRecovery::kTimer));

  // The same state again is no change; a new one is written after the delay again.
  recovery.Note({"head", "A#1>0>0#B"}, "/p/x.nuro", false);
  EXPECT_FALSE(clock.Running(CrashRecovery::kTimer));
  recovery.Note({"head", "A#1>0>0#C"}, "/p/x.nuro", false);
  advance(CrashRecovery::kDelayMs);
  EXPECT_EQ(Lines(recovery.CopyPath())[1], "A#1>0>0#C");

  // As its file again (saved): both files go, and the pending timer with them.
  recovery.Note({"head", "A#1>0>0#D"}, "/p/x.nuro", false);
  recovery.Note({"head", "A#1>0>0#D"}, "/p/x.nuro", true);
  EXPECT_FALSE(FileExists(recovery.CopyPath()));
  EXPECT_FALSE(FileExists(recovery.InfoPath()));
  EXPECT_FALSE(clock.Running(CrashRecovery::kTimer));
  // A change after that is noticed afresh.
  recovery.Note({"head", "A#1>0>0#D"}, "/p/x.nuro", false);
  advance(CrashRecovery::kDelayMs);
  EXPECT_TRUE(FileExists(recovery.CopyPath()));
  recovery.Discard();
  EXPECT_TRUE(fs::is_empty(temp));
}

TEST(CrashRecovery, OnlyCopiesOfEndedProcessesOfThisMachineAreLeftBehind) {
  const std::string temp = MakeScratchDir("recovery_find").string() + "/";
  const std::string host = HostTag();
  auto copy = [&](const std::string& owner, const std::string& changed, bool with_copy, bool with_info) {
    const std::string base = temp + "ravovev-recovery-" + owner;
    if (with_copy) WriteBytes(base + ".nuro", "head\r\nA#1>0>0#\r\n");
    if (with_info) WriteBytes(base + ".info", "RavoVEV recovery\r\nproject=/p/" + owner + ".nuro\r\nchanged=" + changed + "\r\n");
  };
  const std::string gone = std::to_string(kGonePid) + "@" + host;
  const std::string gone2 = std::to_string(kGonePid - 1) + "@" + host;
  const std::string own = std::to_string(CurrentProcessId()) + "@" + host;
  const std::string parent = std::to_string(::getppid()) + "@" + host;  // alive
  const std::string elsewhere = std::to_string(kGonePid - 2) + "@" + host + "x";
  const std::string half_copy = std::to_string(kGonePid - 3) + "@" + host;
  const std::string half_info = std::to_string(kGonePid - 4) + "@" + host;
  copy(gone, "2026-12-13 00:10:00", true, true);
  copy(gone2, "2026-12-13 00:20:00", true, true);
  copy(own, "2026-12-13 00:30:00", true, true);
  copy(parent, "2026-12-13 00:30:00", true, true);
  copy(elsewhere, "2026-12-13 00:30:00", true, true);
  copy(half_copy, "", true, false);
  copy(half_info, "2026-12-13 00:30:00", false, true);
  WriteBytes(temp + "ravovev-recovery-notapid.nuro", "x");

  const std::vector<RecoveryFile> found = RecoveryFile::LeftBehind(temp);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].project_file, "/p/" + gone2 + ".nuro") << "newest change first";
  EXPECT_EQ(found[0].changed, "2026-12-13 00:20:00");
  EXPECT_EQ(found[1].project_file, "/p/" + gone + ".nuro");
  EXPECT_EQ(found[1].copy, temp + "ravovev-recovery-" + gone + ".nuro");
  // Halves of a dead writer's first write go; what live or foreign owners keep stays.
  EXPECT_FALSE(FileExists(temp + "ravovev-recovery-" + half_copy + ".nuro"));
  EXPECT_FALSE(FileExists(temp + "ravovev-recovery-" + half_info + ".info"));
  for (const std::string& kept : {own, parent, elsewhere}) EXPECT_TRUE(FileExists(temp + "ravovev-recovery-" + kept + ".nuro")) << kept;
  EXPECT_TRUE(FileExists(temp + "ravovev-recovery-notapid.nuro"));
}

// The window's application with crash recovery, on a copy of a fixture project.
struct Window {
  explicit Window(const std::string& temp_dir) : app(ui, RAVOVEV_PROGRAM_DIR, temp_dir) {
    ui.on_timer = [this](int id) { app.Main().TimerExpired(id); };
    app.EnableCrashRecovery([] { return std::string("2026-12-13 00:41:07"); });
    app.Start();
  }
  FakeUi ui;
  Application app;

  // Opens the project, mirrors its first element and lets the copy's delay pass.
  void OpenChangeAndWait(const std::string& project) {
    ui.open_files.push_back(project);
    app.Main().Open();
    app.Edit([](JunctionEditor& e) { e.MirrorHorizontal(); });
    app.NoteProjectState();
    ui.Advance(CrashRecovery::kDelayMs);
  }
};

// The copy a killed run left behind: this run's copy under the name of a gone process.
void PretendKilled(const CrashRecovery& recovery, const std::string& temp) {
  const std::string base = temp + "ravovev-recovery-" + std::to_string(kGonePid) + "@" + HostTag();
  fs::rename(recovery.CopyPath(), base + ".nuro");
  fs::rename(recovery.InfoPath(), base + ".info");
}

TEST(CrashRecovery, AKilledRunsChangesAreRestoredAsTheProjectMarkedChanged) {
  const std::string temp = MakeScratchDir("recovery_app_temp").string() + "/";
  const std::string project = (MakeScratchDir("recovery_app") / "p.nuro").string();
  WriteBytes(project, ReadBytes(Fixture("cli/two_junctions.nuro")));
  std::string mirrored;
  {
    Window w(temp);
    EXPECT_FALSE(w.app.OfferRecovery()) << "nothing left behind";
    w.ui.open_files.push_back(project);
    w.app.Main().Open();
    w.app.NoteProjectState();
    EXPECT_FALSE(FileExists(w.app.Recovery()->CopyPath())) << "an opened project is as its file";
    w.app.Edit([](JunctionEditor& e) { e.MirrorHorizontal(); });
    w.app.NoteProjectState();
    mirrored = std::as_const(w.app.Main().Elements())[0].placement;
    w.ui.Advance(CrashRecovery::kDelayMs);
    ASSERT_TRUE(FileExists(w.app.Recovery()->CopyPath()));
    EXPECT_EQ(ReadBytes(project), ReadBytes(Fixture("cli/two_junctions.nuro"))) << "the user's file is untouched";
    PretendKilled(*w.app.Recovery(), temp);
  }

  Window w(temp);
  w.ui.answers.push_back(Answer::Yes);
  ASSERT_TRUE(w.app.OfferRecovery());
  ASSERT_EQ(w.ui.questions.size(), 1u);
  EXPECT_EQ(w.ui.questions[0].buttons, AnswerButtons::YesNo);
  const std::string& q = w.ui.questions[0].text;
  EXPECT_NE(q.find(project), std::string::npos) << q;
  EXPECT_NE(q.find("2026-12-13 00:41:07"), std::string::npos) << q;
  EXPECT_NE(q.find("Wiederherstellen?"), std::string::npos) << q;

  const Planner& p = w.app.Main();
  EXPECT_EQ(p.ProjectFileName(), project);
  EXPECT_EQ(std::as_const(p.Elements())[0].placement, mirrored);
  EXPECT_TRUE(p.UndoSnapshots().Changed()) << "closing asks \"Speichern?\"";
  EXPECT_FALSE(p.Window().start_page_visible);
  EXPECT_TRUE(p.Window().commands_enabled);
  EXPECT_EQ(ReadBytes(project), ReadBytes(Fixture("cli/two_junctions.nuro")));
  // The old copy went only after this run's own was written.
  EXPECT_TRUE(RecoveryFile::LeftBehind(temp).empty());
  EXPECT_TRUE(FileExists(w.app.Recovery()->CopyPath()));

  // Saving writes the user's file and ends the need for a copy.
  w.app.Main().Save();
  w.app.NoteProjectState();
  EXPECT_FALSE(FileExists(w.app.Recovery()->CopyPath()));
  EXPECT_NE(ReadBytes(project), ReadBytes(Fixture("cli/two_junctions.nuro")));
}

TEST(CrashRecovery, NoDiscardsTheCopyAndACleanEndLeavesNothing) {
  const std::string temp = MakeScratchDir("recovery_no_temp").string() + "/";
  const std::string project = (MakeScratchDir("recovery_no") / "p.nuro").string();
  WriteBytes(project, ReadBytes(Fixture("cli/two_junctions.nuro")));
  {
    Window w(temp);
    w.OpenChangeAndWait(project);
    PretendKilled(*w.app.Recovery(), temp);
  }
  Window w(temp);
  w.ui.answers.push_back(Answer::No);
  EXPECT_FALSE(w.app.OfferRecovery());
  EXPECT_TRUE(w.app.Main().ProjectFileName().empty());
  EXPECT_TRUE(RecoveryFile::LeftBehind(temp).empty());

  // A change, then a clean end (the window closed after "Speichern?" was answered No).
  w.OpenChangeAndWait(project);
  ASSERT_TRUE(FileExists(w.app.Recovery()->CopyPath()));
  w.app.EndCleanly();
  EXPECT_FALSE(FileExists(w.app.Recovery()->CopyPath()));
  EXPECT_FALSE(FileExists(w.app.Recovery()->InfoPath()));
}

// Undoing back to the opened state makes the project as its file again: no copy.
// Other changes than elements (a new junction) count as well.
TEST(CrashRecovery, TheCopyFollowsTheProjectNotTheUndoCount) {
  const std::string temp = MakeScratchDir("recovery_undo_temp").string() + "/";
  const std::string project = (MakeScratchDir("recovery_undo") / "p.nuro").string();
  WriteBytes(project, ReadBytes(Fixture("cli/two_junctions.nuro")));
  Window w(temp);
  w.OpenChangeAndWait(project);
  ASSERT_TRUE(FileExists(w.app.Recovery()->CopyPath()));
  w.app.Edit([](JunctionEditor& e) { e.Undo(); });
  w.app.NoteProjectState();
  EXPECT_FALSE(FileExists(w.app.Recovery()->CopyPath()));

  w.ui.names.push_back(std::string("Knoten 3"));
  w.app.Main().NewJunction();
  w.app.NoteProjectState();
  w.ui.Advance(CrashRecovery::kDelayMs);
  ASSERT_TRUE(FileExists(w.app.Recovery()->CopyPath()));
  const std::vector<std::string> copy = Lines(w.app.Recovery()->CopyPath());
  EXPECT_EQ(copy, w.app.Main().ProjectText());
  EXPECT_EQ(copy.size(), 4u);
}

}  // namespace
}  // namespace ravovev::test

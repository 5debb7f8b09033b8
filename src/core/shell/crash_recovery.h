#pragma once
// Crash recovery: while the project has changes that are not in its file, the window
// keeps a copy of it in the temporary directory, written a few seconds after a change,
// so that a crash or a killed program loses at most those seconds. The copy is
// "ravovev-recovery-<pid>@<host>.nuro" (the project lines exactly as a save would write
// them) with a side file ".info" naming the project file it belongs to and the time of
// the last change. Both are written through a temporary and a rename, and the user's
// own file is never touched. A save, or a project that is as its file again, removes
// the copy; so does a clean end of the program. The next start finds the copies whose
// process is gone (RecoveryFile::LeftBehind) and offers to restore them.
//
// How a window uses it: Application::EnableCrashRecovery() once; after every event it
// forwarded, Application::NoteProjectState(); at a clean close EndCleanly().
#include <functional>
#include <string>
#include <vector>

#include "util/timers.h"
#include "util/panel_ports.h"

namespace ravovev {

// A copy left behind by a program that ended without cleaning up.
struct RecoveryFile {
  std::string copy;          // the project lines
  std::string info;          // the side file
  std::string project_file;  // the user's project file the copy belongs to
  std::string changed;       // time of the last change, "yyyy-mm-dd hh:mm:ss" local time

  // The copies in temp_dir whose process on this machine no longer runs, newest change
  // first. Halves of a copy without the other half are removed on the way.
  static std::vector<RecoveryFile> LeftBehind(const std::string& temp_dir);
  // Removes both files.
  void Remove() const;
};

class CrashRecovery {
 public:
  static constexpr int kTimer = timers::kRecovery;
  static constexpr int kDelayMs = timers::kRecoveryMs;

  // temp_dir ends in '/'. `now` gives the time of a change as the user reads it; unset:
  // the local time "yyyy-mm-dd hh:mm:ss".
  CrashRecovery(std::string temp_dir, TimerPort& timers, std::function<std::string()> now = {});

  // The project as it is now: its lines (empty: no project), its file and whether it is
  // as its file. A change starts the timer unless it runs already, so that steady
  // editing is written every few seconds; a clean project removes the copy.
  void Note(const std::vector<std::string>& lines, const std::string& project_file, bool clean);
  // The timer: writes the last noted state. False for another timer.
  bool TimerExpired(int id);
  // Removes the copy and forgets the noted state (a clean end, a save).
  void Discard();
  // Writes a noted change at once instead of when the timer expires.
  void WriteNow();

  const std::string& CopyPath() const { return copy_; }
  const std::string& InfoPath() const { return info_; }
  // Whether a change is waiting for the timer.
  bool Pending() const { return pending_; }

  // "yyyy-mm-dd hh:mm:ss" of the local time.
  static std::string LocalTimeText();

 private:
  void Write();

  std::string copy_;
  std::string info_;
  TimerPort& timers_;
  std::function<std::string()> now_;
  std::vector<std::string> lines_;
  std::string project_file_;
  std::string changed_;
  bool pending_ = false;
  bool armed_ = false;
  bool written_ = false;
};

}  // namespace ravovev

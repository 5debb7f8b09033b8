/*
 * Keeps a copy of an unsaved project, with a side file, in the temporary folder for each process,
 * and at a later start finds the copies of processes that no longer run. Note records the latest
 * state and starts a timer. TimerExpired or WriteNow then call Write, which writes the copy before
 * the side file. Discard stops the timer and removes both files once anything was written. Three
 * flags link these calls: pending_ (the noted state is not on disk yet), armed_ (the timer runs)
 * and written_ (there are files to remove). LeftBehind pairs a copy with its side file by their
 * common owner part and sorts the pairs by change time.
 */
#include "shell/crash_recovery.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "util/process_owner.h"
#include "util/text_file.h"

namespace ravovev {

namespace {

namespace fs = std::filesystem;

constexpr const char* kPrefix = "ravovev-recovery-";
constexpr const char* kCopyExtension = ".nuro";
constexpr const char* kInfoExtension = ".info";
constexpr const char* kInfoTitle = "RavoVEV recovery";
constexpr const char* kProjectKey = "project=";
constexpr const char* kChangedKey = "changed=";

// "<pid>@<host>" of this process, the owner part of its copies' names.
std::string OwnerTag() {
  const std::string host = HostTag();
  // The host part is left out when HostTag gives nothing, so the owner is then the pid alone, e.g.
  // "4711".
  return std::to_string(CurrentProcessId()) + (host.empty() ? "" : "@" + host);
}

// Reads "<pid>@<host>" (or "<pid>") from the owner part of a name.
bool ParseOwner(const std::string& owner, long& pid, std::string& host) {
  const std::size_t at = owner.find('@');
  const std::string digits = owner.substr(0, at);
  // Only a non-empty run of at most ten decimal digits counts as a pid. Names such as "@box" or
  // "12x@box" are rejected before std::stol sees them.
  if (digits.empty() || digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  pid = std::stol(digits);
  // A name without '@' is taken to belong to this machine's host.
  host = at == std::string::npos ? HostTag() : owner.substr(at + 1);
  return true;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

bool EndsWith(const std::string& text, const std::string& suffix) {
  // The size test comes first, so the offset given to compare can never be negative.
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

CrashRecovery::CrashRecovery(std::string temp_dir, TimerPort& timers, std::function<std::string()> now)
    : timers_(timers), now_(std::move(now)) {
  // temp_dir is joined directly to the prefix, so it must already end in '/'.
  const std::string base = temp_dir + kPrefix + OwnerTag();
  copy_ = base + kCopyExtension;
  info_ = base + kInfoExtension;
  // Without an injected clock, the change time is the local wall time.
  if (!now_) now_ = &CrashRecovery::LocalTimeText;
}

void CrashRecovery::Note(const std::vector<std::string>& lines, const std::string& project_file, bool clean) {
  if (lines.empty() || clean) {
    Discard();
    return;
  }
  // An identical state keeps changed_ at the time of the real change instead of the time of the
  // repeated note.
  if (lines == lines_ && project_file == project_file_) return;  // nothing new since the last note
  lines_ = lines;
  project_file_ = project_file;
  changed_ = now_();
  pending_ = true;
  // The timer is not restarted by every change. Steady editing is therefore written kDelayMs after
  // the first unwritten change, not postponed for as long as the edits go on.
  if (!armed_) {
    timers_.StartTimer(kTimer, kDelayMs);
    armed_ = true;
  }
}

bool CrashRecovery::TimerExpired(int id) {
  if (id != kTimer) return false;
  // The timer is used as a one-shot: stopping it here means the next change has to arm it again.
  timers_.StopTimer(kTimer);
  armed_ = false;
  if (pending_) Write();
  return true;
}

void CrashRecovery::Write() {
  // The copy first: a side file names only a copy that is complete. A failed write
  // (disk full, the folder gone) is tried again at the next change; the user's work
  // goes on undisturbed.
  if (!WriteTextLinesAtomically(copy_, lines_, "\r\n")) return;
  const std::vector<std::string> info = {kInfoTitle, kProjectKey + project_file_, kChangedKey + changed_};
  if (!WriteTextLinesAtomically(info_, info, "\r\n")) return;
  // pending_ is cleared only when both files are on disk; after any failure the state stays
  // pending for WriteNow or the next armed expiry.
  pending_ = false;
  written_ = true;
}

void CrashRecovery::WriteNow() {
  // The timer is stopped first, so an expiry that is still queued finds nothing armed and nothing
  // pending.
  if (armed_) timers_.StopTimer(kTimer);
  armed_ = false;
  if (pending_) Write();
}

void CrashRecovery::Discard() {
  if (armed_) timers_.StopTimer(kTimer);
  armed_ = false;
  pending_ = false;
  lines_.clear();
  project_file_.clear();
  // Only files this object wrote are removed, so an object that never wrote leaves the folder
  // alone; removal errors are ignored.
  if (written_) {
    std::error_code ignored;
    fs::remove(copy_, ignored);
    fs::remove(info_, ignored);
    written_ = false;
  }
}

std::string CrashRecovery::LocalTimeText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  // Fixed-width, most-significant-first fields make these texts sort in time order as plain
  // strings; LeftBehind's sort relies on that.
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

std::vector<RecoveryFile> RecoveryFile::LeftBehind(const std::string& temp_dir) {
  std::vector<RecoveryFile> found;
  std::error_code ec;
  // An empty temp_dir means the current folder. A directory error ends the scan quietly, and
  // whatever was found so far is returned.
  for (fs::directory_iterator it(temp_dir.empty() ? "." : temp_dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!StartsWith(name, kPrefix)) continue;
    const bool is_copy = EndsWith(name, kCopyExtension);
    if (!is_copy && !EndsWith(name, kInfoExtension)) continue;
    const std::string extension = is_copy ? kCopyExtension : kInfoExtension;
    const std::string owner = name.substr(std::string(kPrefix).size(), name.size() - std::string(kPrefix).size() - extension.size());
    long pid = 0;
    std::string host;
    // Names that cannot be parsed, and files whose process still runs, are left untouched.
    if (!ParseOwner(owner, pid, host) || !OwnerGone(pid, host)) continue;
    const std::string base = (it->path().parent_path() / (kPrefix + owner)).string();
    RecoveryFile file{base + kCopyExtension, base + kInfoExtension, "", ""};
    std::vector<std::string> info;
    // A pair is whole only when the copy exists and the side file reads back with the title as its
    // first line.
    const bool whole = FileExists(file.copy) && ReadTextLines(file.info, info) && !info.empty() && info[0] == kInfoTitle;
    if (!whole) {
      file.Remove();  // half of a copy whose writer died before the first write ended
      continue;
    }
    // Both files of a pair reach this point; only the copy's pass records the pair, so each pair
    // appears once in the result.
    if (!is_copy) continue;  // each copy once, found by its project lines
    for (const std::string& line : info) {
      if (StartsWith(line, kProjectKey)) file.project_file = line.substr(std::string(kProjectKey).size());
      if (StartsWith(line, kChangedKey)) file.changed = line.substr(std::string(kChangedKey).size());
    }
    found.push_back(std::move(file));
  }
  // Descending by the changed text, so the newest change comes first.
  std::sort(found.begin(), found.end(),
            [](const RecoveryFile& a, const RecoveryFile& b) { return a.changed > b.changed; });
  return found;
}

void RecoveryFile::Remove() const {
  std::error_code ignored;
  fs::remove(copy, ignored);
  fs::remove(info, ignored);
}

}  // namespace ravovev

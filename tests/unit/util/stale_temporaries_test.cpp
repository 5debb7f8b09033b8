#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "test_support.h"
#include "util/text_file.h"

namespace ravovev {
namespace {

namespace fs = std::filesystem;

// Runs a writer in a child process: it creates its temporary of `target` beside it,
// writes part of a project into it, reports the temporary's path and then either is
// killed before the rename (`stay` false) or keeps running until killed.
pid_t StartWriter(const std::string& target, bool stay, std::string& temp) {
  int channel[2];
  if (::pipe(channel) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    const std::string path = TemporaryPathFor(target, 4711);
    test::WriteBytes(path, "Projekt#half");
    (void)!::write(channel[1], path.data(), path.size());
    ::close(channel[1]);
    if (!stay) ::raise(SIGKILL);
    for (;;) ::pause();
  }
  ::close(channel[1]);
  char buffer[512];
  ssize_t n;
  temp.clear();
  while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0) temp.append(buffer, static_cast<std::size_t>(n));
  ::close(channel[0]);
  return child;
}

std::string TemporaryOfKilledWriter(const std::string& target) {
  std::string temp;
  const pid_t child = StartWriter(target, false, temp);
  int status = 0;
  ::waitpid(child, &status, 0);
  return temp;
}

// A writer that is still at work: its temporary exists and its process runs until killed.
struct LiveWriter {
  pid_t pid = -1;
  std::string temp;
  explicit LiveWriter(const std::string& target) { pid = StartWriter(target, true, temp); }
  void Kill() {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    pid = -1;
  }
  ~LiveWriter() { Kill(); }
};

void MakeOld(const std::string& path) {
  struct utimbuf times;
  times.actime = times.modtime = std::time(nullptr) - 3600;
  ::utime(path.c_str(), &times);
}

TEST(StaleTemporaries, SaveRemovesWhatKilledWritersLeftAndNothingElse) {
  const fs::path dir = test::MakeScratchDir("stale");
  const std::string target = (dir / "Netz.nuro").string();
  test::WriteBytes(target, "old");

  const std::string killed = TemporaryOfKilledWriter(target);
  ASSERT_TRUE(fs::exists(killed)) << killed;
  ASSERT_NE(killed.find(".Netz.nuro.tmp"), std::string::npos);
  LiveWriter live(target);
  ASSERT_TRUE(fs::exists(live.temp)) << live.temp;

  // The same dead owner on another machine of a shared folder: its pids mean nothing here.
  const std::string elsewhere = killed.substr(0, killed.find('@')) + "@another-host";
  test::WriteBytes(elsewhere, "x");
  // The older naming without an owner: removed once it has not changed for a while.
  const std::string old_unowned = (dir / ".Netz.nuro.tmp123456").string();
  test::WriteBytes(old_unowned, "x");
  MakeOld(old_unowned);
  const std::string fresh_unowned = (dir / ".Netz.nuro.tmp654321").string();
  test::WriteBytes(fresh_unowned, "x");
  // This process's own temporary, another file's temporary and look-alikes stay.
  const std::string own = TemporaryPathFor(target, 99);
  test::WriteBytes(own, "x");
  const std::string other_file = (dir / fs::path(killed).filename().string().replace(1, 4, "Haus")).string();
  test::WriteBytes(other_file, "x");
  const std::string look_alike = (dir / ".Netz.nuro.tmp-notes").string();
  test::WriteBytes(look_alike, "x");
  MakeOld(look_alike);

  ASSERT_TRUE(WriteFileAtomically(target, "new"));
  EXPECT_EQ(test::ReadBytes(target), "new");
  struct Expect {
    const std::string& path;
    bool kept;
  };
  const Expect expectations[] = {
      {killed, false},    {live.temp, true}, {elsewhere, true}, {old_unowned, false},
      {fresh_unowned, true}, {own, true},    {other_file, true}, {look_alike, true},
  };
  for (const Expect& e : expectations) EXPECT_EQ(fs::exists(e.path), e.kept) << e.path;

  // Once the live writer is gone, the next save clears its temporary too.
  live.Kill();
  ASSERT_TRUE(WriteFileAtomically(target, "newer"));
  EXPECT_FALSE(fs::exists(live.temp));
  EXPECT_TRUE(fs::exists(own));
}

TEST(StaleTemporaries, TemporaryNameCarriesTheOwner) {
  const std::string temp = TemporaryPathFor("/some/folder/Netz.nuro", 1234567);
  const std::string expected_start = "/some/folder/.Netz.nuro.tmp" + std::to_string(::getpid()) + "-234567";
  EXPECT_EQ(temp.rfind(expected_start, 0), 0u) << temp;
  // A file name near the length limit still gets a usable temporary (without the host).
  const std::string long_name(240, 'n');
  const std::string long_temp = TemporaryPathFor("/f/" + long_name, 1);
  EXPECT_LE(fs::path(long_temp).filename().string().size(), 255u) << long_temp;
}

TEST(ReadOnlyFile, NoWriteBitOrNoPermissionCounts) {
  const fs::path dir = test::MakeScratchDir("readonly");
  const std::string path = (dir / "p.nuro").string();
  test::WriteBytes(path, "x");
  EXPECT_FALSE(IsReadOnlyFile(path));
  ::chmod(path.c_str(), 0444);
  EXPECT_TRUE(IsReadOnlyFile(path));  // also for the superuser, who could write it
  ::chmod(path.c_str(), 0644);
  EXPECT_FALSE(IsReadOnlyFile((dir / "missing.nuro").string()));
  EXPECT_FALSE(IsReadOnlyFile(dir.string()));
}

}  // namespace
}  // namespace ravovev

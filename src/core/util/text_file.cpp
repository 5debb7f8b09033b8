#include "util/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string_view>

#include "util/process_owner.h"

namespace ravovev {

bool ReadFileBytes(const std::string& path, std::string& bytes) {
  bytes.clear();
  if (DirectoryExists(path)) return false;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string current;
  bool pending = false;  // a line has started (possibly empty) and is not yet ended
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(current));
      current.clear();
      pending = false;
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      current.push_back(c);
      pending = true;
    }
  }
  if (pending) lines.push_back(std::move(current));
  return lines;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
  std::string bytes;
  lines.clear();
  if (!ReadFileBytes(path, bytes)) return false;
  lines = SplitLines(bytes);
  return true;
}

namespace {

namespace fs = std::filesystem;

// A temporary left by a writer of the old naming (".<file>.tmp<digits>", no owner
// recorded) is taken as stale once it has not changed for this long; no save takes
// anywhere near that.
constexpr auto kUnownedTemporaryAge = std::chrono::minutes(10);

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Whether the temporary with this name suffix (after ".<file>.tmp") was left by a writer
// that can no longer finish it.
bool IsStaleTemporary(const fs::path& temp, std::string_view suffix, const std::string& host) {
  if (AllDigits(suffix)) {  // the old naming: no owner, judged by age
    std::error_code ec;
    const auto changed = fs::last_write_time(temp, ec);
    return !ec && fs::file_time_type::clock::now() - changed > kUnownedTemporaryAge;
  }
  // "<pid>-<random>@<host>" (or "<pid>-<random>" when the name had no room for the host).
  const std::size_t dash = suffix.find('-');
  if (dash == std::string_view::npos) return false;
  const std::string_view pid_text = suffix.substr(0, dash);
  std::string_view rest = suffix.substr(dash + 1);
  std::string_view owner_host = host;
  if (const std::size_t at = rest.find('@'); at != std::string_view::npos) {
    owner_host = rest.substr(at + 1);
    rest = rest.substr(0, at);
  }
  if (!AllDigits(pid_text) || !AllDigits(rest) || pid_text.size() > 10) return false;
  const long pid = std::stol(std::string(pid_text));
  return OwnerGone(pid, std::string(owner_host));
}

}  // namespace

std::string TemporaryPathFor(const std::string& path, unsigned random) {
  const fs::path target(path);
  fs::path dir = target.parent_path();
  if (dir.empty()) dir = ".";
  const std::string base = "." + target.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
                           std::to_string(random % 1000000);
  const std::string host = HostTag();
  // Keep within the usual 255-byte limit of a file name; the host is the part to give up.
  const std::string name = host.empty() || base.size() + 1 + host.size() > 255 ? base : base + "@" + host;
  return (dir / name).string();
}

int RemoveStaleTemporaries(const std::string& path) {
  const fs::path target(path);
  fs::path dir = target.parent_path();
  if (dir.empty()) dir = ".";
  const std::string prefix = "." + target.filename().string() + ".tmp";
  const std::string host = HostTag();
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    struct stat st;
    if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (!IsStaleTemporary(it->path(), std::string_view(name).substr(prefix.size()), host)) continue;
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

int CreateTemporaryFor(const std::string& path, std::string& temporary) {
  // Temporaries of this file that an earlier, killed writer left behind go first.
  const int saved_errno = errno;
  RemoveStaleTemporaries(path);
  errno = saved_errno;

  std::random_device random;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temporary = TemporaryPathFor(path, random());
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return -1;
  // The temporary starts private: a replaced file keeps its permissions, a new one gets
  // the usual ones.
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) {
    ::fchmod(fd, old.st_mode & 07777);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, static_cast<mode_t>(0666) & ~mask);
  }
  return fd;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes) {
  std::string temp;
  const int fd = CreateTemporaryFor(path, temp);
  if (fd < 0) return false;
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  bool ok = true;
  while (left > 0) {
    ssize_t w = ::write(fd, p, left);
    if (w < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    p += w;
    left -= static_cast<std::size_t>(w);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    const int failure = errno;
    ::unlink(temp.c_str());
    errno = failure;
  }
  return ok;
}

bool WriteTextLinesAtomically(const std::string& path, const std::vector<std::string>& lines,
                              const std::string& eol) {
  std::string bytes;
  for (const auto& line : lines) {
    bytes += line;
    bytes += eol;
  }
  return WriteFileAtomically(path, bytes);
}

bool IsReadOnlyFile(const std::string& path) {
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  // No write permission bit at all is the read-only mark even for the superuser, who
  // would pass the access check.
  return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

bool FileExists(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace ravovev

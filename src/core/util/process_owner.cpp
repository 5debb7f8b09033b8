/*
 * Identifies the owner of a shared file by machine tag and process number, and decides with a
 * signal-0 probe through kill whether such an owner on this machine has ended.
 */
#include "util/process_owner.h"

#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>

namespace ravovev {

std::string HostTag() {
  char buffer[256] = {};
  // The zeroed buffer and the size one short of it keep the name terminated even when gethostname
  // fills the space it is given.
  if (::gethostname(buffer, sizeof buffer - 1) != 0) return "";
  std::string tag;
  for (const char* p = buffer; *p && tag.size() < 32; ++p) {
    const char c = *p;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.')
      tag.push_back(c);
  }
  return tag;
}

long CurrentProcessId() { return static_cast<long>(::getpid()); }

bool ProcessAlive(long pid) {
  if (pid <= 0 || pid > INT32_MAX) return false;
  if (::kill(static_cast<pid_t>(pid), 0) == 0) return true;
  return errno == EPERM;  // exists, but belongs to another user
}

bool OwnerGone(long pid, const std::string& host) {
  if (host != HostTag()) return false;
  return pid != CurrentProcessId() && !ProcessAlive(pid);
}

}  // namespace ravovev

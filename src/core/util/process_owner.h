#pragma once
// Who owns a file that a running program keeps in a shared folder: its process number
// and machine. A file whose owner ran on this machine and no longer exists was left by
// a program that ended without cleaning up (killed, crashed).
#include <string>

namespace ravovev {

// The machine name reduced to characters that are safe in file names (at most 32), so
// that a shared folder never has one machine judge another's process numbers.
std::string HostTag();

// This process's number.
long CurrentProcessId();

// Whether a process with this number exists on this machine (also one of another user).
bool ProcessAlive(long pid);

// Whether the owner `pid` on `host` can no longer use its file: a process of this
// machine, not this one, that no longer exists. Owners on other machines are alive as
// far as anybody here can tell.
bool OwnerGone(long pid, const std::string& host);

}  // namespace ravovev

/*
 * Writes a document atomically. The constructor opens a temporary file as a stdio stream, Write
 * appends bytes, and Commit flushes, syncs to disk, closes and renames the temporary over the
 * target. CommitWrittenByName does the same sync and rename for a temporary that another writer
 * filled through its path. Every failure throws OutputFileError through Fail. The destructor
 * deletes the temporary unless a commit set committed_, so a throw before the rename leaves the
 * target untouched.
 */
#include "outputs/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "util/text_file.h"

namespace ravovev {

std::string CannotCreateFile(const std::string& path, int error_number) {
  // An errno of zero reads as "Write failed" instead of the system's text for zero.
  return "Cannot create file \"" + path + "\". " + (error_number ? std::strerror(error_number) : "Write failed");
}

AtomicOutputFile::AtomicOutputFile(std::string path) : path_(std::move(path)) {
  // The temporary is named as every atomic write of this program names it, so a later
  // write of the same document removes what a killed print left behind.
  const int fd = CreateTemporaryFor(path_, temporary_);
  if (fd < 0) throw OutputFileError(CannotCreateFile(path_, errno));
  file_ = fdopen(fd, "wb");
  if (!file_) {
    // errno is saved first because close and unlink may change it.
    const int error = errno;
    ::close(fd);
    ::unlink(temporary_.c_str());
    throw OutputFileError(CannotCreateFile(path_, error));
  }
}

AtomicOutputFile::~AtomicOutputFile() {
  if (file_) std::fclose(file_);
  if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

void AtomicOutputFile::Fail(int error_number) { throw OutputFileError(CannotCreateFile(path_, error_number)); }

void AtomicOutputFile::Write(std::string_view bytes) {
  if (!file_) Fail(EBADF);
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) Fail(errno ? errno : EIO);
}

void AtomicOutputFile::Commit() {
  if (!file_) Fail(EBADF);
  errno = 0;
  if (std::fflush(file_) != 0) Fail(errno ? errno : EIO);
  if (::fsync(fileno(file_)) != 0) Fail(errno);
  std::FILE* file = file_;
  // Cleared before fclose so the destructor never closes this stream a second time, even when
  // fclose fails.
  file_ = nullptr;
  if (std::fclose(file) != 0) Fail(errno ? errno : EIO);
  if (std::rename(temporary_.c_str(), path_.c_str()) != 0) Fail(errno);
  committed_ = true;
}

void AtomicOutputFile::CommitWrittenByName() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  const int fd = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail(errno);
  if (::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    Fail(error);
  }
  ::close(fd);
  if (std::rename(temporary_.c_str(), path_.c_str()) != 0) Fail(errno);
  committed_ = true;
}

void WriteOutputFile(const std::string& path, std::string_view bytes) {
  AtomicOutputFile file(path);
  file.Write(bytes);
  file.Commit();
}

}  // namespace ravovev

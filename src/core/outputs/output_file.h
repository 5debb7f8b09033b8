#pragma once
// An output document written as a whole or not at all: the bytes go into a temporary
// file beside the target, which is flushed to disk and renamed over the target only
// when the document is complete. Until then an older file of that name stays as it
// was; a document that fails leaves nothing behind.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

#include "pdf/pdf_document.h"

namespace ravovev {

// "Cannot create file "<path>". <the system's reason>"
class OutputFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The message of a file that cannot be written, with the system's reason for errno.
std::string CannotCreateFile(const std::string& path, int error_number);

class AtomicOutputFile : public PdfSink {
 public:
  // Creates the temporary file beside path. Raises OutputFileError.
  explicit AtomicOutputFile(std::string path);
  // Removes the temporary file unless the document was committed.
  ~AtomicOutputFile() override;
  AtomicOutputFile(const AtomicOutputFile&) = delete;
  AtomicOutputFile& operator=(const AtomicOutputFile&) = delete;

  // Raises OutputFileError.
  void Write(std::string_view bytes) override;
  // Flushes the file to disk and renames it over the target; the permissions of a file
  // it replaces are kept. Raises OutputFileError (nothing is replaced then).
  void Commit();

  // Commit for a temporary file that another writer filled through its name
  // (TemporaryPath) instead of Write.
  void CommitWrittenByName();

  const std::string& Path() const { return path_; }
  const std::string& TemporaryPath() const { return temporary_; }

 private:
  void Fail(int error_number);

  std::string path_;
  std::string temporary_;
  std::FILE* file_ = nullptr;
  bool committed_ = false;
};

// Writes bytes to path as a whole; raises OutputFileError with the system's reason.
void WriteOutputFile(const std::string& path, std::string_view bytes);

}  // namespace ravovev

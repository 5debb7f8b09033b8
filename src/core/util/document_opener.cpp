#include "util/document_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include "util/text_file.h"

extern char** environ;

namespace ravovev {

void OpenDocument(DocumentOpener& opener, const std::string& path, const std::string& parameters) {
  if (!FileExists(path)) return;
  try {
    opener.Open(path, parameters);
  } catch (...) {
    // Opening is a courtesy; the document was written all the same.
  }
}

void XdgDocumentOpener::Open(const std::string& path, const std::string& /*parameters*/) {
  // xdg-open returns quickly after handing the file over; reap it so no zombie stays.
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(path.c_str()), nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) == 0) {
    int status;
    waitpid(pid, &status, 0);
  }
}

}  // namespace ravovev

#pragma once
// Opening a produced document with the desktop's associated application.
#include <string>

namespace ravovev {

// Port: the desktop opener (xdg-open in the program, a recorder in tests and the CLI).
class DocumentOpener {
 public:
  virtual ~DocumentOpener() = default;
  virtual void Open(const std::string& path, const std::string& parameters) = 0;
};

// Asks the opener to open path only when the file exists; a missing file does nothing.
// Never raises.
void OpenDocument(DocumentOpener& opener, const std::string& path, const std::string& parameters = "");

// The desktop's opener: starts "xdg-open path" detached and does not wait for it.
class XdgDocumentOpener : public DocumentOpener {
 public:
  void Open(const std::string& path, const std::string& parameters) override;
};

}  // namespace ravovev

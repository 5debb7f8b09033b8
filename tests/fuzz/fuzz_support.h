#pragma once
// Helpers shared by the fuzz targets: the input as text and lines, a private scratch
// folder per process for the readers that take a path, and a UI port that answers
// every dialog the quiet way (No, Cancel, no file).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "shell/ui_port.h"

namespace ravovev::fuzz {

inline std::string InputText(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Splits at CR LF, LF or CR, as the text file reader does.
inline std::vector<std::string> InputLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Splits text at every occurrence of `marker` (the marker itself dropped).
inline std::vector<std::string> SplitAt(const std::string& text, const std::string& marker) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (;;) {
    std::size_t at = text.find(marker, from);
    if (at == std::string::npos) break;
    parts.push_back(text.substr(from, at - from));
    from = at + marker.size();
  }
  parts.push_back(text.substr(from));
  return parts;
}

// A fresh folder of this process, ending in '/'.
inline const std::string& ScratchDir() {
  static const std::string dir = [] {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/ravovev-fuzz-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) std::abort();
    return std::string(buffer.data()) + "/";
  }();
  return dir;
}

inline void WriteWholeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) std::abort();
}

// Answers No to every question, cancels every naming and save dialog, offers the file
// queued with `open_file` to the open dialog once, and records nothing.
class QuietUi : public UiPort {
 public:
  std::optional<std::string> open_file;
  Answer Ask(const std::string&, AnswerButtons buttons) override {
    return buttons == AnswerButtons::OK ? Answer::OK : Answer::No;
  }
  void Inform(const std::string&) override {}
  std::optional<std::string> ChooseOpenFile(const FileDialogRequest&) override {
    std::optional<std::string> chosen = open_file;
    open_file.reset();
    return chosen;
  }
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> AskName(const std::string&) override { return std::nullopt; }
  void OpenDocument(const std::string&) override {}
  void SetStatus(int, const std::string&) override {}
  void SetCursor(CursorKind) override {}
  void Repaint() override {}
  void StartTimer(int, int) override {}
  void StopTimer(int) override {}
};

}  // namespace ravovev::fuzz

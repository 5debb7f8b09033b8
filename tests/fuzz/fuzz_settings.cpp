// Settings files: reading strings and integers from a file made of the input, then
// writing a value into it and reading that value back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "util/settings_file.h"

using namespace ravovev;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::InputText(data, size);
  const std::string path = fuzz::ScratchDir() + "settings.ini";
  fuzz::WriteWholeFile(path, text);

  // Section and key names as the program uses them, and ones taken from the file.
  std::vector<std::pair<std::string, std::string>> names = {
      {"Settings", "Lang"}, {"Settings", "Diagnose"}, {"Folders", "Open"}, {"", ""}};
  for (const std::string& line : fuzz::InputLines(text)) {
    if (names.size() > 12) break;
    const std::size_t close = line.find(']');
    if (!line.empty() && line[0] == '[' && close != std::string::npos) names.push_back({line.substr(1, close - 1), "x"});
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos && !names.empty()) names.push_back({names.back().first, line.substr(0, equals)});
  }
  for (const auto& [section, key] : names) {
    const std::string value = ReadIniString(path, section, key, "default");
    if (value.size() > 2047) std::abort();  // values are read up to 2047 characters
    ReadIniInteger(path, section, key, -7);
  }

  // A plain value written into a plain key is read back as written, and every other
  // plain key keeps its value.
  const std::string before = ReadIniString(path, "Settings", "Other", "none");
  try {
    WriteIniString(path, "Settings", "FuzzKey", "value 42");
  } catch (const SettingsWriteError&) {
    return 0;
  }
  if (ReadIniString(path, "Settings", "FuzzKey", "") != "value 42") std::abort();
  if (ReadIniInteger(path, "Settings", "FuzzKey", 5) != 5) std::abort();
  if (ReadIniString(path, "Settings", "Other", "none") != before) std::abort();
  return 0;
}

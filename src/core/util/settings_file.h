#pragma once
// INI-style settings files: "[section]" header lines followed by "key=value" lines.
// Section and key names compare without regard to case. Every call opens and closes
// the file; nothing is cached, so a value written in one place is seen by the next
// read anywhere else.
#include <stdexcept>
#include <string>
#include <string_view>

namespace ravovev {

class SettingsWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The value (up to 2047 characters); the default when file, section or key is missing
// or the value is empty. Never raises.
std::string ReadIniString(const std::string& path, std::string_view section, std::string_view key,
                          std::string_view default_value);

// Decimal with optional sign, or hexadecimal after "0x" or "$"; the default otherwise.
int ReadIniInteger(const std::string& path, std::string_view section, std::string_view key,
                   int default_value);

// Writes key=value into section, creating file, section and key as needed and keeping
// every other line. Lines end in CR LF. The file is replaced atomically. Raises
// SettingsWriteError "Unable to write to <path>" when it cannot be written.
void WriteIniString(const std::string& path, std::string_view section, std::string_view key,
                    std::string_view value);

}  // namespace ravovev

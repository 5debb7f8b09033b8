/*
 * Supplies the desktop hooks for runs without a desktop: a header picture hook and a file type
 * registration that do nothing, and today's date from the system clock; it also builds the header
 * picture path for a language.
 */
#include "shell/platform_services.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace ravovev {

std::string SystemDate() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[40];
  // tm_mon counts months from 0 and tm_year years since 1900, hence the +1 and +1900; the buffer
  // is far larger than the ten characters written.
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
  return text;
}

PlatformServices UnattendedPlatform() {
  PlatformServices s;
  s.show_header_picture = [](const std::string&) {};
  s.register_file_type = [] {};
  s.today = [] { return SystemDate(); };
  return s;
}

std::string HeaderPicturePath(const std::string& program_dir, int language) {
  return program_dir + "resources/jpg/Header_NURO-CAD_" + (language == 0 ? "de" : "en") + ".jpg";
}

}  // namespace ravovev

#include <cstring>
#include <iostream>

#include "util/directories.h"

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
    std::cout << "ravovev-cli " << ravovev::GetAppVersion() << "\n"
              << "usage: ravovev-cli [--lang 0|1] [--temp DIR] COMMAND [ARGS]\n";
    return 0;
  }
  std::cerr << "ravovev-cli: unknown command '" << argv[1] << "'\n";
  return 2;
}

#pragma once
#include <stdexcept>

namespace ravovev {

// Misuse of the PDF writer or input it cannot turn into PDF; the message is the text
// shown to the user.
class PdfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ravovev

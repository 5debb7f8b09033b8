#pragma once
// The port through which the selection panel loads its preview pictures.
#include <stdexcept>
#include <string>

#include "geometry/bitmap.h"

namespace ravovev {

// Raised by a loader for a picture that is missing or cannot be read; the message is
// shown to the user as it is.
class PictureLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PictureLoader {
 public:
  virtual ~PictureLoader() = default;
  // The picture of the file at path, or PictureLoadError.
  virtual Bitmap Load(const std::string& path) = 0;
};

}  // namespace ravovev

#pragma once
// Loads JPEG preview pictures into 24-bit bottom-up bitmaps (blue, green, red bytes).
#include <string>

#include "catalogue/picture_loader.h"

namespace ravovev {

// Decodes JPEG bytes. Raises PictureLoadError carrying the decoder's message
// (prefixed "JPEG error: ") when the bytes are no readable JPEG picture.
Bitmap DecodeJpeg(const std::string& bytes);

class JpegPictureLoader : public PictureLoader {
 public:
  // A file that cannot be opened raises PictureLoadError
  // "Cannot open file "<path>". <reason>"; undecodable contents raise DecodeJpeg's error.
  Bitmap Load(const std::string& path) override;
};

}  // namespace ravovev

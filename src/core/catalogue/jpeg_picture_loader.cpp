/*
 * Turns JPEG files into 24-bit bitmaps. Load reads the file bytes, and DecodeJpeg rejects empty
 * input and calls DecodeRgb, which runs libjpeg into a malloc'd top-down RGB buffer. The rows are
 * then copied bottom-up with their bytes reordered to blue, green, red. Decoder errors leave
 * libjpeg through a long jump and surface as PictureLoadError.
 */
#include "catalogue/jpeg_picture_loader.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

#include "util/text_file.h"

namespace ravovev {

namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's default error exit, which would end the program, by saving the formatted
// message and jumping back to the setjmp in DecodeRgb.
void OnJpegError(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  errors->base.format_message(info, errors->message);
  std::longjmp(errors->jump, 1);
}

void OnJpegMessage(j_common_ptr) {}  // warnings are not shown

// Decodes into rgb (top row first, 3 bytes per pixel). No C++ object with a destructor
// lives in this frame across setjmp, so the long jump out of the decoder is safe.
// Returns false with the decoder's message on failure.
bool DecodeRgb(const unsigned char* data, unsigned long size, unsigned char** rgb, int* width, int* height,
               char* message) {
  jpeg_decompress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnJpegError;
  errors.base.output_message = OnJpegMessage;
  *rgb = nullptr;
  // A nonzero return means OnJpegError jumped here; *rgb was set to null beforehand, so the free
  // does nothing when the error came before allocation.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    std::free(*rgb);
    *rgb = nullptr;
    std::strcpy(message, errors.message);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, size);
  jpeg_read_header(&info, TRUE);
  // Requests three bytes per pixel, which row_bytes below relies on.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  *width = static_cast<int>(info.output_width);
  *height = static_cast<int>(info.output_height);
  const std::size_t row_bytes = static_cast<std::size_t>(*width) * 3;
  *rgb = static_cast<unsigned char*>(std::malloc(row_bytes * static_cast<std::size_t>(*height) + 1));
  if (!*rgb) {
    jpeg_destroy_decompress(&info);
    std::strcpy(message, "out of memory");
    return false;
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = *rgb + row_bytes * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

Bitmap DecodeJpeg(const std::string& bytes) {
  unsigned char* rgb = nullptr;
  int width = 0, height = 0;
  char message[JMSG_LENGTH_MAX] = {0};
  if (bytes.empty()) throw PictureLoadError("JPEG error: empty picture file");
  if (!DecodeRgb(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()),
                 &rgb, &width, &height, message))
    throw PictureLoadError(std::string("JPEG error: ") + message);
  Bitmap picture = Bitmap::Make(width, height, 24);
  for (int y = 0; y < height; ++y) {
    const unsigned char* source = rgb + static_cast<std::size_t>(y) * width * 3;
    // For height 100, source row 0 lands in bitmap row 99.
    std::uint8_t* target = picture.At(0, height - 1 - y);  // stored bottom row first
    for (int x = 0; x < width; ++x) {
      // Red, green, blue become blue, green, red: source bytes (255, 0, 10) are written as 10, 0,
      // 255.
      target[3 * x] = source[3 * x + 2];
      target[3 * x + 1] = source[3 * x + 1];
      target[3 * x + 2] = source[3 * x];
    }
  }
  std::free(rgb);
  return picture;
}

Bitmap JpegPictureLoader::Load(const std::string& path) {
  std::string bytes;
  // Cleared first so that only an errno set by this read is reported; otherwise a generic reason
  // is used.
  errno = 0;
  if (!ReadFileBytes(path, bytes)) {
    const char* reason = errno != 0 ? std::strerror(errno) : "The file cannot be read.";
    throw PictureLoadError("Cannot open file \"" + path + "\". " + reason);
  }
  return DecodeJpeg(bytes);
}

}  // namespace ravovev

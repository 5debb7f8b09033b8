/*
 * Encodes RgbPicture buffers as in-memory JPEG with libjpeg and creates pictures of a given size.
 * Fatal libjpeg errors come back to EncodeJpeg through setjmp/longjmp. OnEncoderError formats the
 * message into the EncoderError around the error manager and jumps back, where the compressor and
 * the output buffer are freed and a JpegError is thrown.
 */
#include "outputs/junction_picture.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>


namespace ravovev {
namespace {

// libjpeg reports fatal errors through error_exit, which must not return: jump back to
// the encoder with the library's message.
struct EncoderError {
  // Must stay the first member, so that info->err, which points at it, can be cast back to the
  // whole EncoderError.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnEncoderError(j_common_ptr info) {
  auto* error = reinterpret_cast<EncoderError*>(info->err);
  (*info->err->format_message)(info, error->message);
  std::longjmp(error->jump, 1);
}

// Warnings and trace messages are discarded.
void SilenceMessages(j_common_ptr) {}

}  // namespace

RgbPicture RgbPicture::Filled(int width, int height, std::uint32_t rgb) {
  RgbPicture picture;
  picture.width = width;
  picture.height = height;
  picture.pixels.resize(static_cast<std::size_t>(width) * height * 3);
  for (std::size_t i = 0; i < picture.pixels.size(); i += 3) {
    // 0xRRGGBB is split into bytes in red, green, blue order.
    picture.pixels[i] = static_cast<std::uint8_t>(rgb >> 16);
    picture.pixels[i + 1] = static_cast<std::uint8_t>(rgb >> 8);
    picture.pixels[i + 2] = static_cast<std::uint8_t>(rgb);
  }
  return picture;
}

RgbPicture RgbPicture::Sized(int width, int height) {
  RgbPicture picture;
  picture.width = width;
  picture.height = height;
  // FitBuffer leaves the buffer empty for a size that is not positive.
  picture.FitBuffer();
  return picture;
}

std::string EncodeJpeg(const RgbPicture& picture, int quality) {
  if (picture.width <= 0 || picture.height <= 0) throw JpegError("JPEG error: the picture is empty");
  // Checked before libjpeg runs, so every row read below stays inside the buffer.
  if (picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height * 3)
    throw JpegError("JPEG error: the pixel buffer does not match the picture size");

  jpeg_compress_struct info{};
  EncoderError error{};
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = OnEncoderError;
  error.manager.output_message = SilenceMessages;
  // jpeg_mem_dest allocates this buffer, which is released with free, and `size` receives its byte
  // count.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;  // NOLINT(runtime/int): libjpeg's type

  // setjmp returns nonzero only when OnEncoderError jumps back.
  if (setjmp(error.jump)) {
    jpeg_destroy_compress(&info);
    std::free(buffer);
    throw JpegError(std::string("JPEG error: ") + error.message);
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(picture.width);
  info.image_height = static_cast<JDIMENSION>(picture.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  // TRUE limits the quantization tables to baseline values.
  jpeg_set_quality(&info, quality, TRUE);
  // Full colour resolution: thin coloured lines of a drawing would bleed with the
  // default halved chroma.
  for (int c = 0; c < info.num_components; ++c) {
    info.comp_info[c].h_samp_factor = 1;
    info.comp_info[c].v_samp_factor = 1;
  }
  jpeg_start_compress(&info, TRUE);
  const std::size_t row_bytes = static_cast<std::size_t>(picture.width) * 3;
  while (info.next_scanline < info.image_height) {
    // The const_cast is needed because libjpeg takes non-const rows; next_scanline advances by one
    // per call.
    JSAMPROW row = const_cast<JSAMPROW>(picture.pixels.data() + info.next_scanline * row_bytes);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  // The bytes are copied out before the buffer is freed.
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return bytes;
}

}  // namespace ravovev

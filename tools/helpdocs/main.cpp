// helpdocs: turns a help text (see help_markup.h) into the PDF document shipped
// beside the program, through the program's own PDF writer.
//
//   helpdocs_tool TEXT IMAGE_FOLDER OUTPUT.pdf
//
// Pictures (PNG or JPEG) are reduced to at most 1400 pixels in width and
// embedded as JPEG pictures.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "help_layout.h"
#include "help_markup.h"
#include "util/text_file.h"

namespace {

constexpr int kMaxPictureWidth = 1400;
constexpr int kJpegQuality = 88;

std::string ReadFile(const std::string &path) {
  std::string bytes;
  if (!ravovev::ReadFileBytes(path, bytes))
    throw std::runtime_error("cannot read " + path);
  return bytes;
}

helpdocs::LoadedImage LoadImage(const std::string &folder,
                                const std::string &file) {
  const std::string path = folder + "/" + file;
  QImage image(QString::fromStdString(path));
  if (image.isNull())
    throw std::runtime_error("cannot load the picture " + path);
  if (image.width() > kMaxPictureWidth)
    image = image.scaledToWidth(kMaxPictureWidth, Qt::SmoothTransformation);
  image = image.convertToFormat(QImage::Format_RGB888);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "JPG", kJpegQuality))
    throw std::runtime_error("cannot encode the picture " + path);
  return {bytes.toStdString(), image.width(), image.height()};
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: helpdocs_tool TEXT IMAGE_FOLDER OUTPUT.pdf\n");
    return 2;
  }
  try {
    const helpdocs::HelpText text = helpdocs::ParseHelpText(ReadFile(argv[1]));
    const std::string folder = argv[2];
    const auto laid_out = helpdocs::LayOut(
        text, [&](const std::string &file) { return LoadImage(folder, file); });
    helpdocs::WritePdf(text, laid_out, argv[3]);
    std::printf("%s: %zu pages\n", argv[3], laid_out.pages.size());
  } catch (const std::exception &e) {
    std::fprintf(stderr, "helpdocs: %s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}

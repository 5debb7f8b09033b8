#include "picture_save_as.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cstring>
#include <stdexcept>

#include "outputs/junction_picture.h"
#include "outputs/output_file.h"
#include "outputs/pdf_print.h"
#include "outputs/picture_export.h"
#include "shell/planner.h"
#include "shell/ui_port.h"
#include "util/codepage.h"

namespace ravovev::gui {

namespace {

QImage ToQImage(const RgbPicture &picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB888);
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(image.scanLine(y), picture.At(0, y), static_cast<std::size_t>(picture.width) * 3);
  return image;
}

// The picture's file contents: JPEG as every other picture of the program (quality
// 100), otherwise PNG.
std::string Encode(const RgbPicture &picture, const std::string &path) {
  if (std::string(PictureFormatOf(path)) == "JPG") return EncodeJpeg(picture, kJpegQuality);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!ToQImage(picture).save(&buffer, "PNG"))
    throw std::runtime_error("Cannot encode the picture for \"" + path + "\".");
  return png.toStdString();
}

}  // namespace

const char *PictureFormatOf(const std::string &path) {
  const QString suffix = QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).suffix().toLower();
  return suffix == "jpg" || suffix == "jpeg" ? "JPG" : "PNG";
}

std::optional<std::string> SavePictureAs(Planner &planner, UiPort &ui, JunctionPicture &picture) {
  FileDialogRequest request;
  request.default_extension = ".png";
  request.filter = "PNG|*.png|JPEG|*.jpg;*.jpeg";
  const QFileInfo project(QFile::decodeName(QByteArray::fromStdString(planner.ProjectFileName())));
  request.initial_folder = QFile::encodeName(project.absolutePath()).toStdString();
  // The junction's name (code page 1252) as a file name in the system's
  // encoding.
  std::string name = Cp1252ToUtf8(planner.CurrentJunctionName());
  for (char &c : name)
    if (c == '/') c = '_';
  request.proposed_name = (name.empty() ? std::string("junction") : name) + ".png";
  const std::optional<std::string> path = ui.ChooseSaveFile(request);
  if (!path) return std::nullopt;

  // Written whole or not at all: an existing file is replaced only by a complete one.
  WriteOutputFile(*path, Encode(DrawExportPicture(planner, ui, picture), *path));
  return path;
}

}  // namespace ravovev::gui

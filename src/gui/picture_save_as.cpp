#include "picture_save_as.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <cstring>
#include <stdexcept>

#include "outputs/junction_picture.h"
#include "outputs/pdf_print.h"
#include "shell/planner.h"
#include "shell/ui_port.h"
#include "util/codepage.h"

namespace ravovev::gui {

namespace {

QImage ToQImage(const RgbPicture &picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB888);
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(image.scanLine(y), picture.At(0, y),
                static_cast<std::size_t>(picture.width) * 3);
  return image;
}

void Write(const RgbPicture &picture, const std::string &path) {
  const QString name = QFile::decodeName(QByteArray::fromStdString(path));
  QSaveFile file(name);
  const char *format = PictureFormatOf(path);
  // JPEG pictures are encoded as every other picture of the program (quality
  // 100).
  bool written = file.open(QIODevice::WriteOnly);
  if (written && std::string(format) == "JPG") {
    const std::string jpeg = EncodeJpeg(picture, kJpegQuality);
    written = file.write(jpeg.data(), static_cast<qint64>(jpeg.size())) ==
              static_cast<qint64>(jpeg.size());
  } else if (written) {
    written = ToQImage(picture).save(&file, format);
  }
  if (!written || !file.commit())
    throw std::runtime_error("Cannot create file \"" + path + "\".");
}

} // namespace

const char *PictureFormatOf(const std::string &path) {
  const QString suffix =
      QFileInfo(QFile::decodeName(QByteArray::fromStdString(path)))
          .suffix()
          .toLower();
  return suffix == "jpg" || suffix == "jpeg" ? "JPG" : "PNG";
}

std::optional<std::string> SavePictureAs(Planner &planner, UiPort &ui,
                                         JunctionPicture &picture) {
  FileDialogRequest request;
  request.default_extension = ".png";
  request.filter = "PNG|*.png|JPEG|*.jpg;*.jpeg";
  const QFileInfo project(
      QFile::decodeName(QByteArray::fromStdString(planner.ProjectFileName())));
  request.initial_folder =
      QFile::encodeName(project.absolutePath()).toStdString();
  // The junction's name (code page 1252) as a file name in the system's
  // encoding.
  std::string name = Cp1252ToUtf8(planner.CurrentJunctionName());
  for (char &c : name)
    if (c == '/')
      c = '_';
  request.proposed_name =
      (name.empty() ? std::string("junction") : name) + ".png";
  const std::optional<std::string> path = ui.ChooseSaveFile(request);
  if (!path)
    return std::nullopt;

  int width = planner.Panel().SurfaceWidth();
  int height = planner.Panel().SurfaceHeight();
  if (width <= 0 || height <= 0) {
    width = kDefaultPictureWidth;
    height = kDefaultPictureHeight;
  }
  struct ViewBack { // the whole junction again, also when writing fails
    Planner &planner;
    UiPort &ui;
    ~ViewBack() {
      ui.Repaint();
      planner.View().ZoomAll();
    }
  } view_back{planner, ui};
  picture.FitForPicture();
  Write(picture.Draw(width, height, 1), *path);
  return path;
}

} // namespace ravovev::gui

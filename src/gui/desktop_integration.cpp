#include "desktop_integration.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <stdexcept>

#include "qt_text.h"

namespace ravovev::gui {

namespace {

constexpr const char* kMimeType = "application/x-ravovev-nuro";

QString DataHome() {
  const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
  return xdg.isEmpty() ? QDir::homePath() + "/.local/share" : xdg;
}

// Writes the file only when its content changes; true when it was written.
bool WriteIfChanged(const QString& path, const QByteArray& content) {
  QFile file(path);
  if (file.open(QIODevice::ReadOnly) && file.readAll() == content) return false;
  file.close();
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
    throw std::runtime_error("Cannot create file \"" + path.toStdString() + "\".");
  return true;
}

QString Escaped(QString text) {
  return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

}  // namespace

void RegisterNuroFileType(const std::string& description, const std::string& program_dir) {
  const QString home = DataHome();
  const QString program = QFile::decodeName(QByteArray::fromStdString(program_dir)) + "ravovev";
  const QString mime = QString(
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                           "  <mime-type type=\"%1\">\n"
                           "    <comment>%2</comment>\n"
                           "    <glob pattern=\"*.nuro\"/>\n"
                           "  </mime-type>\n"
                           "</mime-info>\n")
                           .arg(kMimeType, Escaped(ToQString(description)));
  const QString entry = QString(
                            "[Desktop Entry]\n"
                            "Type=Application\n"
                            "Name=RavoVEV\n"
                            "Comment=%1\n"
                            "Exec=\"%2\" %f\n"
                            "MimeType=%3;\n"
                            "Terminal=false\n"
                            "Categories=Engineering;\n")
                            .arg(ToQString(description), program, kMimeType);
  const bool mime_written = WriteIfChanged(home + "/mime/packages/ravovev-nuro.xml", mime.toUtf8());
  const bool entry_written = WriteIfChanged(home + "/applications/ravovev.desktop", entry.toUtf8());
  // The desktop reads its caches; the tools may be missing, which changes nothing here.
  if (mime_written && !QStandardPaths::findExecutable("update-mime-database").isEmpty())
    QProcess::startDetached("update-mime-database", {home + "/mime"});
  if (entry_written && !QStandardPaths::findExecutable("update-desktop-database").isEmpty())
    QProcess::startDetached("update-desktop-database", {home + "/applications"});
}

}  // namespace ravovev::gui

// The ".nuro" registration writes its two freedesktop files under XDG_DATA_HOME, with
// the type's name in the active language, and leaves unchanged files alone.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "desktop_integration.h"
#include "test_support.h"

namespace ravovev::gui {
namespace {

// Read returns an empty array when the file cannot be opened, so a missing file fails each
// contains check instead of stopping the test.
QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(DesktopIntegration, WritesMimeTypeAndDesktopEntryUnderXdgDataHome) {
  const QString home = QString::fromStdString(ravovev::test::MakeScratchDir("xdg").string());
  // qgetenv gives a null array when XDG_DATA_HOME is unset, which the restore at the end uses to
  // tell an unset variable from an empty one.
  const QByteArray saved = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", home.toUtf8());
  RegisterNuroFileType("RavoVEV Datei", "/opt/ravovev/");
  const QString mime = home + "/mime/packages/ravovev-nuro.xml";
  const QString entry = home + "/applications/ravovev.desktop";
  EXPECT_TRUE(Read(mime).contains("<glob pattern=\"*.nuro\"/>"));
  EXPECT_TRUE(Read(mime).contains("<comment>RavoVEV Datei</comment>"));
  EXPECT_TRUE(Read(entry).contains("Exec=\"/opt/ravovev/ravovev\" %f\n"));
  EXPECT_TRUE(Read(entry).contains("MimeType=application/x-ravovev-nuro;"));

  // The entry's time from the first write is kept so the identical second registration can be
  // checked to leave the file untouched.
  const QDateTime written = QFileInfo(entry).lastModified();
  RegisterNuroFileType("RavoVEV Datei", "/opt/ravovev/");
  EXPECT_EQ(QFileInfo(entry).lastModified(), written) << "an unchanged entry is not written again";
  // A different type name with the same program folder must rewrite the MIME file with the new
  // comment.
  RegisterNuroFileType("Nuro CAD File", "/opt/ravovev/");
  EXPECT_TRUE(Read(mime).contains("<comment>Nuro CAD File</comment>")) << "the other language's name";
  if (saved.isNull()) qunsetenv("XDG_DATA_HOME");
  else qputenv("XDG_DATA_HOME", saved);
}

}  // namespace
}  // namespace ravovev::gui

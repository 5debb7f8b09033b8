// The naming dialog and the about box: their own translation tables, and the language
// each takes from its stored setting.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "about_box.h"
#include "name_dialog.h"
#include "panels_support.h"
#include "test_support.h"
#include "util/settings_table.h"

namespace ravovev::gui {
namespace {

// Looks a label up by object name and returns "<missing>" when none exists, so a renamed label
// fails the comparison instead of dereferencing null.
QString LabelText(QWidget& box, const char* name) {
  auto* label = box.findChild<QLabel*>(QLatin1String(name));
  return label ? label->text() : QStringLiteral("<missing>");
}

TEST(AboutBoxTest, ShowsTitleVersionAndContactInItsLanguage) {
  AboutBox box(RAVOVEV_PROGRAM_DIR);
  // The box has exactly the size its two constants give.
  EXPECT_EQ(box.size(), QSize(AboutBox::kWidth, AboutBox::kHeight));
  struct Case {
    int language;
    const char* program;
    const char* contact;
    const char* country;
  } cases[] = {{0, "Programm", "Kontakt:", "Deutschland"}, {1, "Programme", "Contact:", "Germany"}};
  for (const Case& c : cases) {
    box.ApplyLanguage(c.language);
    // The window title and the product line are the same in both languages.
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(LabelText(box, "lbTitle"), QString::fromUtf8("KEM NURO®plus"));
    EXPECT_EQ(LabelText(box, "lbProgram"), QString::fromUtf8(c.program));
    EXPECT_EQ(LabelText(box, "lbContact"), QString::fromUtf8(c.contact));
    EXPECT_EQ(LabelText(box, "lbCountry"), QString::fromUtf8(c.country));
    // The address lines are only checked for being non-empty in each language, not for their
    // wording.
    for (const char* line : {"lbCompany", "lbStreet", "lbTown", "lbPhone", "lbFax", "lbWeb", "lbMail"})
      EXPECT_FALSE(LabelText(box, line).isEmpty()) << line;
  }
  // The version line is checked once, after the last language has been applied.
  EXPECT_TRUE(LabelText(box, "lbVersion").startsWith(QStringLiteral("RavoVEV ")));
  EXPECT_FALSE(box.findChild<QLabel*>("imgLogo")->pixmap().isNull());
}

TEST(AboutBoxTest, TakesItsLanguageFromTheProgramSettings) {
  QTemporaryDir app_dir, temp_dir;
  // Both directories end in '/' because file names such as "ravovev.ini" are appended directly.
  const SettingsLocation settings{app_dir.path().toStdString() + "/", temp_dir.path().toStdString() + "/"};
  // The app directory is still empty at this point.
  EXPECT_EQ(AboutBox::StoredLanguage(settings), 0);  // no ravovev.ini: German
  test::WriteBytes(settings.app_dir + "ravovev.ini", "[setup]\r\nnurolang=1\r\n");
  EXPECT_EQ(AboutBox::StoredLanguage(settings), 1);
  // The user's language setting is not the box's.
  settings.Write(settings::kLang, "0");
  EXPECT_EQ(AboutBox::StoredLanguage(settings), 1);
}

TEST(NameDialogTest, ReturnsTheEditedTextOnOkAndNothingOnAbort) {
  NameDialog dialog(RAVOVEV_PROGRAM_DIR);
  EXPECT_EQ(dialog.size(), QSize(NameDialog::kWidth, NameDialog::kHeight));
  {
    DialogAnswerer answer(QString::fromUtf8("Schacht Süd"));
    // The literal is split so the hex escape ends before the 'd'. The answer comes back with one
    // byte for the non-ASCII letter, where UTF-8 would use two.
    EXPECT_EQ(dialog.Ask("Punkt 2", 0), std::optional<std::string>("Schacht S\xFC" "d"));
    EXPECT_EQ(answer.initial_text, QStringLiteral("Punkt 2"));
    EXPECT_EQ(answer.title, QStringLiteral("Punktname"));
  }
  {
    DialogAnswerer answer(std::nullopt);
    EXPECT_EQ(dialog.Ask("Punkt 2", 1), std::nullopt);
    EXPECT_EQ(answer.title, QStringLiteral("Name of junction"));
    EXPECT_EQ(answer.abort_text, QStringLiteral("Abort"));
  }
  // The prompt label is left empty, and only the field carries an accessible name.
  EXPECT_TRUE(dialog.findChild<QLabel*>("lbPrompt")->text().isEmpty());
  EXPECT_FALSE(dialog.TextField()->accessibleName().isEmpty());
}

}  // namespace
}  // namespace ravovev::gui

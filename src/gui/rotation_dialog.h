#pragma once
// The rotation dialog (frmKoords, "Koordinaten" / "Coordinates"): the direction "nach
// Links" / "nach Rechts", the angle 30, 45, 90, 180, 270 degrees or a free whole number,
// OK and Cancel. It keeps its choices between uses and takes its language, each time it
// opens, from ravovev.ini [setup] nurolang, through its own table frmKoords.txt.
#include <QDialog>
#include <array>
#include <memory>
#include <string>

#include "junction/editor_port.h"

class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace ravovev {
class Application;
}

namespace ravovev::gui {

class DialogTexts;

class RotationDialog : public QDialog {
  Q_OBJECT
 public:
  // Becomes the application's rotation dialog for its lifetime. `app` must outlive it.
  explicit RotationDialog(Application& app, QWidget* parent = nullptr);
  ~RotationDialog() override;

  // Shows the dialog modally with `choice` preset; on OK the choice holds what the user
  // picked and the result is true.
  bool Ask(RotationChoice& choice);

  // The texts of language `language` (0 German, 1 English); an unknown index keeps the
  // texts as they are.
  void ApplyLanguage(int language);
  // The controls' state as a choice, and the other way round.
  RotationChoice Choice() const;
  void SetChoice(const RotationChoice& choice);

 private:
  Application& app_;
  QGroupBox* direction_ = nullptr;
  std::array<QRadioButton*, 2> directions_{};
  QGroupBox* angle_ = nullptr;
  std::array<QRadioButton*, 6> angles_{};
  QSpinBox* free_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  std::unique_ptr<DialogTexts> texts_;
};

}  // namespace ravovev::gui

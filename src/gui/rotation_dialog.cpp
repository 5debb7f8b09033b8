/*
 * Builds the modal rotation dialog: a direction group, six angle buttons with a spin box for the
 * free angle, and OK and Cancel. Its Ask is registered as the application's rotation dialog until
 * the destructor clears it. Ask reloads the texts for the stored language and loads the caller's
 * choice with SetChoice. It then runs exec and, on OK, reads the controls back with Choice.
 * Between calls the controls keep their state, but each Ask overwrites it with the choice passed
 * in.
 */
#include "rotation_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "app/application.h"
#include "dialog_texts.h"
#include "util/settings_table.h"

namespace ravovev::gui {

RotationDialog::RotationDialog(Application& app, QWidget* parent) : QDialog(parent), app_(app) {
  setObjectName("frmKoords");
  setModal(true);

  direction_ = new QGroupBox(this);
  direction_->setObjectName("rgDirection");
  auto* direction_layout = new QVBoxLayout(direction_);
  // Each group makes its radio buttons exclusive among themselves, so exactly one direction and
  // one angle can be checked.
  auto* direction_group = new QButtonGroup(this);
  const char* direction_names[] = {"rbLeft", "rbRight"};
  for (std::size_t i = 0; i < directions_.size(); ++i) {
    directions_[i] = new QRadioButton(direction_);
    directions_[i]->setObjectName(direction_names[i]);
    direction_group->addButton(directions_[i]);
    direction_layout->addWidget(directions_[i]);
  }
  direction_layout->addStretch();

  angle_ = new QGroupBox(this);
  angle_->setObjectName("rgAngle");
  auto* angle_layout = new QGridLayout(angle_);
  auto* angle_group = new QButtonGroup(this);
  const char* angle_names[] = {"rb30", "rb45", "rb90", "rb180", "rb270", "rbFree"};
  for (std::size_t i = 0; i < angles_.size(); ++i) {
    angles_[i] = new QRadioButton(angle_);
    angles_[i]->setObjectName(angle_names[i]);
    angle_group->addButton(angles_[i]);
    // Angle buttons fill column 0 row by row. The spin box goes into column 1 of the kFree row, so
    // it sits beside the free button.
    angle_layout->addWidget(angles_[i], static_cast<int>(i), 0);
  }
  free_ = new QSpinBox(angle_);
  free_->setObjectName("edFree");
  free_->setAlignment(Qt::AlignRight);
  // The range allows a free turn in either sense, short of a full turn. Typing 360 or more is not
  // possible.
  free_->setRange(-359, 359);
  free_->setAccessibleName("Frei");
  angle_layout->addWidget(free_, RotationChoice::kFree, 1);
  // The free value is taken only with "Frei:" chosen; typing into it chooses it.
  connect(free_, &QSpinBox::valueChanged, this, [this] { angles_[RotationChoice::kFree]->setChecked(true); });

  ok_ = new QPushButton(this);
  ok_->setObjectName("btnOK");
  ok_->setDefault(true);
  cancel_ = new QPushButton(this);
  cancel_->setObjectName("btnCancel");
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  auto* groups = new QHBoxLayout;
  groups->addWidget(direction_);
  groups->addWidget(angle_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(groups);
  layout->addLayout(buttons);

  texts_ = std::make_unique<DialogTexts>(*this, app_.ProgramDir(), "frmKoords");
  texts_->Apply(0);
  // Starts from a default-constructed choice so that some direction and some angle are always
  // checked.
  SetChoice(RotationChoice{});

  // Registered last, once every control exists, so a call through the application never reaches a
  // half-built dialog. The destructor unregisters it for the same reason.
  app_.SetRotationDialog([this](RotationChoice& choice) { return Ask(choice); });
}

RotationDialog::~RotationDialog() { app_.SetRotationDialog(nullptr); }

void RotationDialog::ApplyLanguage(int language) {
  texts_->Apply(language);
}

RotationChoice RotationDialog::Choice() const {
  RotationChoice choice;
  // Reads as left unless "rbRight" is checked, so a state with neither button checked also counts
  // as left.
  choice.left = !directions_[1]->isChecked();
  choice.angle_index = 0;
  // If several angle buttons were checked, the last one would win. With none checked, the index
  // stays 0, the 30-degree button.
  for (std::size_t i = 0; i < angles_.size(); ++i)
    if (angles_[i]->isChecked()) choice.angle_index = static_cast<int>(i);
  // The free value is read even when a fixed angle is chosen. Only angle_index says which one
  // applies.
  choice.free_angle = free_->value();
  return choice;
}

void RotationDialog::SetChoice(const RotationChoice& choice) {
  directions_[choice.left ? 0 : 1]->setChecked(true);
  {
    // Presetting the free value is no choice of "Frei:".
    const QSignalBlocker block(free_);
    // lround rounds halves away from zero (44.5 gives 45, -44.5 gives -45). setValue clamps to the
    // range, so 400 becomes 359.
    free_->setValue(static_cast<int>(std::lround(choice.free_angle)));
  }
  // An index outside the six buttons, such as -1 or 6, falls back to 0.
  const int index = choice.angle_index >= 0 && choice.angle_index < static_cast<int>(angles_.size())
                        ? choice.angle_index
                        : 0;
  angles_[static_cast<std::size_t>(index)]->setChecked(true);
}

bool RotationDialog::Ask(RotationChoice& choice) {
  // The language is read on every opening, so a changed setting shows the next time the dialog
  // appears.
  ApplyLanguage(app_.Main().Settings().ReadInt(settings::kNuroLang));
  SetChoice(choice);
  adjustSize();
  // Cancel or closing the window leaves `choice` untouched.
  if (exec() != QDialog::Accepted) return false;
  choice = Choice();
  return true;
}

}  // namespace ravovev::gui

#pragma once
// The element selection panel: DN, variant, rotation, mirroring, quarter turn, preview picture and the insert button.
#include <QWidget>
#include <functional>
#include <optional>

#include "geometry/bitmap.h"

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace ravovev {
class Application;
}

namespace ravovev::gui {

class InsertDrag;

class SelectionPanelWidget : public QWidget {
  Q_OBJECT
 public:
  // Builds the part with its child controls (objectName "pnlSelection"); nothing is read from the
  // model until the first Sync.
  explicit SelectionPanelWidget(Application& app, QWidget* parent = nullptr);

  // Mirrors the model's state into the controls. Called by the main window after every
  // core call, mouse event, key and timer; cheap when nothing changed.
  void Sync();

  // "Einfügen": starts the core's insertion (the drawing then takes the mouse). Does
  // nothing while the button is disabled. True when an insertion is pending afterwards.
  bool Insert();
  // The drawing surface that receives the mouse while the preview picture is dragged
  // (see InsertDrag); the main window sets it once the drawing panel exists.
  void SetInsertDropTarget(QWidget* surface);
  // The drag that inserts from the preview picture, for the main window and tests.
  InsertDrag& PreviewDrag() { return *preview_drag_; }

  QComboBox* DnBox() const { return cbxDN_; }
  QComboBox* TypeBox() const { return cbxActuator_; }
  QComboBox* RotationBox() const { return cbxDeg_; }
  QComboBox* MirrorBox() const { return cbxMir_; }
  QPushButton* InsertButton() const { return Button1_; }
  QToolButton* QuarterTurnButton() const { return BitBtn4_; }
  QLabel* Preview() const { return Image2_; }

 signals:
  // Emitted after this part called a command of the core, so the main window mirrors
  // the whole model again.
  void coreChanged();

 private:
  void Build();
  void Connect();
  // The rotation text as the model keeps it: the typed degrees, "12,5" and "12.5" alike,
  // rounded to whole degrees (the placement holds integer degrees) and reduced below a
  // full turn; empty when the text is no number.
  static std::string RotationFromText(const QString& text);
  void RotationEdited(const QString& text);
  void RotationEditFinished();
  void SyncRotation();
  void SyncPreview();
  void SyncAccessibleNames();
  void Command(const std::function<void()>& command);

  Application& app_;
  QLabel* Label1_;
  QComboBox* cbxDN_;
  QLabel* lbActuator_;
  QComboBox* cbxActuator_;
  QLabel* Label4_;
  QComboBox* cbxDeg_;
  QLabel* Label5_;
  QComboBox* cbxMir_;
  QPushButton* Button1_;
  QToolButton* BitBtn4_;
  QLabel* Image2_;
  QLabel* Label2_;
  QComboBox* cbxPN_;
  QLabel* Label3_;
  QComboBox* cbxView_;
  QComboBox* cbxDNList_;
  InsertDrag* preview_drag_;
  std::optional<Bitmap> shown_preview_;
  bool preview_shown_once_ = false;
};

}  // namespace ravovev::gui

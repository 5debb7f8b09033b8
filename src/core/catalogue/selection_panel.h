#pragma once
// The element selection panel without its widgets: the lists below the product tree
// (DN, PN, type, view, rotation, mirroring, the hidden open-DN list), the preview
// picture and the state that decides whether "Einfügen" is enabled. The GUI mirrors
// this model into its controls and forwards the controls' events to it.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "geometry/bitmap.h"

namespace ravovev {

class Catalogue;
class SymbolLibrary;
class ProductTree;
class PictureLoader;
class OpenDnSource;

// A list control: its item texts and the selected index (-1 none).
struct ComboList {
  std::vector<std::string> items;
  int selected = -1;

  // The selected item's text; empty when nothing is selected.
  std::string Text() const;
  void Clear();
  // Appends text unless an equal item is present.
  void AddIfAbsent(const std::string& text);
  // Selects the first item, or nothing when the list is empty.
  void SelectFirst();
};

// The rotation list accepts typed text: its text need not be one of its items.
struct EditableCombo {
  std::vector<std::string> items;
  std::string text;
};

class SelectionPanel {
 public:
  // The panel reads the stores and the tree given here for its whole life; the GUI
  // keeps them alive (a language switch reloads them in place).
  SelectionPanel(const Catalogue& catalogue, const SymbolLibrary& library, ProductTree& tree,
                 PictureLoader& pictures, OpenDnSource& open_dn, std::string program_dir);

  // Active language: 0 German, 1 English. Changes the mirror list's texts.
  void SetLanguage(int language);
  int Language() const { return language_; }
  // "Einfügen" is never enabled while the start page is visible.
  void SetStartPageVisible(bool visible) { start_page_visible_ = visible; }

  // Events. A failing preview picture load raises the loader's PictureLoadError; the
  // rest of that event is then not carried out.
  void SelectElement();                // a tree node is selected, or the tree gets the focus
  void ChooseDn(int index);            // a DN chosen in cbxDN
  void ChooseType(int index);          // a type chosen in cbxActuator
  void ChooseView(int index);          // cbxView changed
  void ChoosePn(int index);            // cbxPN changed
  void ChooseMirror(int index);        // cbxMir changed
  void SetRotationText(const std::string& text);  // rotation chosen or typed
  void QuarterTurn();                  // the quarter-turn button
  // After an insert (and on cancelling one): rotation "0", mirroring "Nein" / "No".
  void ResetRotationAndMirror();

  void DnChange();
  void TypeChange();
  void ViewChange();

  // Shows the picture program dir + "jpg/" + picture_name as the preview (the element
  // table shows the selected element's picture this way); an empty name clears it.
  // Raises the loader's PictureLoadError and then keeps the previous preview.
  void ShowPicture(const std::string& picture_name) { LoadPreview(picture_name); }

  const ComboList& cbxDN() const { return cbxDN_; }
  const ComboList& cbxPN() const { return cbxPN_; }
  const ComboList& cbxActuator() const { return cbxActuator_; }
  const ComboList& cbxView() const { return cbxView_; }
  const ComboList& cbxMir() const { return cbxMir_; }
  const EditableCombo& cbxDeg() const { return cbxDeg_; }
  // The open-DN list: the DN of every unconnected connection point of the junction.
  const std::vector<std::string>& cbxDNList() const { return cbxDNList_; }
  // Rebuilds the open-DN list from the panel's open-DN source (the junction's analysis).
  // The DN selector keeps its items until the panel is next refreshed for its node.
  void RebuildOpenDNList();
  // Appends a DN to the open-DN list unless an equal text is there already.
  void AddOpenDn(const std::string& dn);

  bool ActuatorVisible() const { return actuator_visible_; }
  bool InsertEnabled() const { return insert_enabled_; }
  int QuarterTurns() const { return quarter_turns_; }
  bool DnReady() const { return dn_ready_; }
  bool Mirrored() const { return cbxMir_.selected > 0; }
  // The variant text an insert records: the type text while the list is visible.
  std::string InsertTypeText() const { return actuator_visible_ ? cbxActuator_.Text() : std::string(); }

  // First line of the selected element's definition; none for the root or no selection.
  std::optional<std::size_t> SelectedDefinition() const { return selected_definition_; }
  const std::string& FrontPictureName() const { return front_picture_; }
  const std::string& TypeRow() const { return type_row_; }
  const std::string& SymbolFileName() const { return symbol_file_name_; }
  // The preview picture as shown (turned by the quarter turns); none when cleared.
  const std::optional<Bitmap>& Preview() const { return preview_; }

 private:
  std::optional<std::size_t> FindSelectedDefinition();
  bool DiameterIsOpen(const std::string& diameter) const;
  void LoadPreview(const std::string& picture_name);
  void ResolveAndEnable();

  const Catalogue& catalogue_;
  const SymbolLibrary& library_;
  ProductTree& tree_;
  PictureLoader& pictures_;
  OpenDnSource& open_dn_;
  std::string program_dir_;
  int language_ = 0;
  bool start_page_visible_ = false;

  ComboList cbxDN_, cbxPN_, cbxActuator_, cbxView_, cbxMir_;
  EditableCombo cbxDeg_;
  std::vector<std::string> cbxDNList_;

  bool actuator_visible_ = false;
  bool insert_enabled_ = false;
  int quarter_turns_ = 0;
  bool dn_ready_ = false;
  std::optional<std::size_t> selected_definition_;
  std::string front_picture_;
  std::string shown_front_picture_;  // the front view's picture name in use
  std::string type_row_;
  std::string symbol_file_name_;
  std::optional<Bitmap> preview_;
};

}  // namespace ravovev

/*
 * Derives the selection lists from the catalogue definition of the selected tree node.
 * SelectElement refills the DN, PN, type and view lists, and the Choose handlers with DnChange,
 * TypeChange and ViewChange narrow or re-resolve them. Each path ends in ResolveAndEnable, which
 * maps the chosen texts to a type row and symbol file name. It enables insertion only when the
 * symbol library has that block and the start page is hidden.
 */
#include "catalogue/selection_panel.h"

#include "catalogue/element_catalogue.h"
#include "catalogue/open_dn_source.h"
#include "catalogue/picture_loader.h"
#include "catalogue/product_tree.h"
#include "catalogue/symbol_library.h"
#include "catalogue/type_row.h"
#include "util/combo_find.h"
#include "util/directories.h"
#include "util/separated_text.h"

namespace ravovev {

namespace {

// Rotation items in degrees; the first item is the text ResetRotationAndMirror restores.
const char* const kRotations[] = {"0", "30", "45", "60", "90", "180", "270"};
const char* const kQuarterTurnRotations[] = {"0", "90", "180", "270"};

// Index 0 is the unmirrored choice, which Mirrored() relies on.
std::vector<std::string> MirrorItems(int language) {
  if (language == 0) return {"Nein", "Ja"};
  return {"No", "Yes"};
}

}  // namespace

std::string ComboList::Text() const {
  if (selected < 0 || selected >= static_cast<int>(items.size())) return "";
  return items[static_cast<std::size_t>(selected)];
}

void ComboList::Clear() {
  items.clear();
  selected = -1;
}

void ComboList::AddIfAbsent(const std::string& text) {
  for (const std::string& item : items)
    if (item == text) return;
  items.push_back(text);
}

void ComboList::SelectFirst() { selected = items.empty() ? -1 : 0; }

SelectionPanel::SelectionPanel(const Catalogue& catalogue, const SymbolLibrary& library, ProductTree& tree,
                               PictureLoader& pictures, OpenDnSource& open_dn, std::string program_dir)
    : catalogue_(catalogue),
      library_(library),
      tree_(tree),
      pictures_(pictures),
      open_dn_(open_dn),
      program_dir_(WithTrailingSlash(std::move(program_dir))) {
  cbxDeg_.items.assign(std::begin(kRotations), std::end(kRotations));
  cbxDeg_.text = "0";
  cbxMir_.items = MirrorItems(language_);
  cbxMir_.selected = 0;
}

void SelectionPanel::SetLanguage(int language) {
  language_ = language;
  // Only the texts change; the index is kept so a mirrored choice stays mirrored after switching
  // language.
  int keep = cbxMir_.selected;
  cbxMir_.items = MirrorItems(language_);
  cbxMir_.selected = keep;
}

std::optional<std::size_t> SelectionPanel::FindSelectedDefinition() {
  // Selects node 1 of the shared tree when none is selected; with fewer than two nodes that clears
  // the selection instead, and the text looked up is empty.
  if (!tree_.Selected()) tree_.Select(1);  // the first element under the root
  return catalogue_.FindSection(tree_.SelectedText());
}

// A diameter fits when it equals the diameter of an open point: the part of the
// open-DN entry before '(' without surrounding blanks ("100(DA125)" has 100). The
// whole text is compared, so DN 50 does not fit an open DN 150.
bool SelectionPanel::DiameterIsOpen(const std::string& diameter) const {
  if (diameter.empty()) return false;
  for (const std::string& open : cbxDNList_)
    if (TrimSpaces(GetField(open, '(', 1)) == diameter) return true;
  return false;
}

void SelectionPanel::RebuildOpenDNList() { open_dn_.RebuildOpenDNList(cbxDNList_); }

void SelectionPanel::AddOpenDn(const std::string& dn) {
  for (const std::string& open : cbxDNList_)
    if (open == dn) return;
  cbxDNList_.push_back(dn);
}

void SelectionPanel::SelectElement() {
  quarter_turns_ = 0;
  // Held false while the lists are refilled, so a DN event arriving meanwhile does nothing; if a
  // preview load throws further down, it stays false until the next selection.
  dn_ready_ = false;
  front_picture_.clear();
  shown_front_picture_.clear();
  cbxDN_.Clear();
  cbxPN_.Clear();
  cbxActuator_.Clear();
  cbxView_.Clear();

  RebuildOpenDNList();

  selected_definition_ = FindSelectedDefinition();
  if (!selected_definition_) {
    // The root (or nothing at all): nothing can be inserted. The resolved choice is
    // forgotten too, so that no insert path can pick up the previous element's symbol.
    insert_enabled_ = false;
    type_row_.clear();
    symbol_file_name_.clear();
    preview_.reset();
    return;
  }

  const bool junction_empty = open_dn_.JunctionIsEmpty();
  for (const std::string& line : catalogue_.Definition(*selected_definition_)) {
    if (IsTypeRowOf(line, language_)) {
      const std::string label = GetField(line, ';', kTypeRowDn);
      int found_at = -1;
      if (!ComboFindExact(cbxDN_.items, label, found_at)) {
        // A new DN label is offered when the junction has no points yet or any of its '/'-parts is
        // open: label 100/80 with open entry 80(DA90) is kept, label 150 with it is not.
        bool fits = junction_empty;
        for (const DnLabelPart& part : SplitDnLabel(label)) fits = fits || DiameterIsOpen(part.diameter);
        if (fits) cbxDN_.items.push_back(label);
      }
      cbxPN_.AddIfAbsent(GetField(line, ';', kTypeRowPn));
      cbxActuator_.AddIfAbsent(GetField(line, ';', kTypeRowActuator));
      if (HasFrontView(GetField(line, ';', kTypeRowViews))) cbxView_.AddIfAbsent(kFrontViewName);
    } else if (GetField(line, ';', 1) == "dxffront0") {
      front_picture_ = GetField(line, ';', 2);
    }
  }

  cbxDN_.SelectFirst();
  cbxPN_.SelectFirst();
  cbxActuator_.SelectFirst();
  // A first type value of "0" hides the type list here; DnChange below recomputes visibility from
  // the DN-filtered list.
  actuator_visible_ = cbxActuator_.Text() != "0";
  // Runs while no view is selected, so no preview is loaded yet; the ViewChange after SelectFirst
  // loads it.
  TypeChange();
  cbxView_.SelectFirst();
  ViewChange();
  ResetRotationAndMirror();
  dn_ready_ = true;
  DnChange();
}

void SelectionPanel::DnChange() {
  if (!dn_ready_) return;
  // The type list is narrowed to rows whose DN field equals the chosen DN label exactly.
  cbxActuator_.Clear();
  auto start = FindSelectedDefinition();
  if (!start) {
    insert_enabled_ = false;
    return;
  }
  const std::string dn = cbxDN_.Text();
  for (const std::string& line : catalogue_.Definition(*start))
    if (IsTypeRowOf(line, language_) && GetField(line, ';', kTypeRowDn) == dn)
      cbxActuator_.AddIfAbsent(GetField(line, ';', kTypeRowActuator));
  cbxActuator_.SelectFirst();
  // Visible unless exactly one type is left for this DN.
  actuator_visible_ = cbxActuator_.items.size() != 1;
  ResolveAndEnable();
}

void SelectionPanel::TypeChange() {
  shown_front_picture_ = front_picture_;
  ViewChange();
}

void SelectionPanel::ViewChange() {
  if (cbxView_.Text() == kFrontViewName) LoadPreview(shown_front_picture_);
  ResolveAndEnable();
}

void SelectionPanel::LoadPreview(const std::string& picture_name) {
  // A definition without a picture line has nothing to show; the folder itself is
  // no picture file.
  if (picture_name.empty()) {
    preview_.reset();
    return;
  }
  // Assigned only after the load returns, so a throwing load keeps the previous preview.
  Bitmap picture = pictures_.Load(program_dir_ + "jpg/" + picture_name);
  preview_ = std::move(picture);
}

void SelectionPanel::ResolveAndEnable() {
  auto resolved = catalogue_.ResolveTypeRow(tree_.SelectedText(), cbxPN_.Text(), cbxDN_.Text(),
                                            cbxActuator_.Text(), cbxView_.Text(), language_);
  type_row_ = resolved ? resolved->type_row : std::string();
  symbol_file_name_ = resolved ? resolved->symbol_file_name : std::string();
  // An unresolved choice leaves an empty symbol name, which HasBlock rejects, so insertion is
  // disabled.
  insert_enabled_ = library_.HasBlock(symbol_file_name_) && !start_page_visible_;
}

void SelectionPanel::ChooseDn(int index) {
  cbxDN_.selected = index >= 0 && index < static_cast<int>(cbxDN_.items.size()) ? index : -1;
  DnChange();
}

void SelectionPanel::ChooseType(int index) {
  cbxActuator_.selected = index >= 0 && index < static_cast<int>(cbxActuator_.items.size()) ? index : -1;
  TypeChange();
}

void SelectionPanel::ChooseView(int index) {
  cbxView_.selected = index >= 0 && index < static_cast<int>(cbxView_.items.size()) ? index : -1;
  ViewChange();
}

void SelectionPanel::ChoosePn(int index) {
  cbxPN_.selected = index >= 0 && index < static_cast<int>(cbxPN_.items.size()) ? index : -1;
  // A PN change reloads the front preview when that view is shown and re-resolves the type row.
  ViewChange();
}

void SelectionPanel::ChooseMirror(int index) {
  // Unlike the other lists, an invalid index falls back to 0, the unmirrored item, so mirroring
  // always has a defined choice.
  cbxMir_.selected = index >= 0 && index < static_cast<int>(cbxMir_.items.size()) ? index : 0;
}

void SelectionPanel::SetRotationText(const std::string& text) { cbxDeg_.text = text; }

void SelectionPanel::ResetRotationAndMirror() {
  cbxDeg_.text = cbxDeg_.items.front();
  cbxMir_.selected = 0;
}

void SelectionPanel::QuarterTurn() {
  // Cycles 0, 1, 2, 3, 0, so the fourth press shows "0" again; the preview bitmap is turned in
  // place each time, so it follows the count without reloading.
  quarter_turns_ = (quarter_turns_ + 1) % 4;
  cbxDeg_.text = kQuarterTurnRotations[quarter_turns_];
  if (preview_) ravovev::QuarterTurn(*preview_);
}

}  // namespace ravovev

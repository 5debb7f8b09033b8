#pragma once
// The editing state of the junction on screen that both the main window's commands and
// the junction editor change: the selected element, the interactive flag and the undo
// list. The Planner owns the one instance and hands it whole to the editor, so there is
// one selection, one flag and one undo list whoever works on them.
#include <cstddef>

#include "junction/element_table.h"
#include "junction/undo_list.h"

namespace ravovev {

struct EditSession {
  int selected = -1;         // selected element index, -1 for none
  bool interactive = false;  // cleared while a command rebuilds the element table
  UndoList undo;             // lbUndo: snapshots of the element table, oldest first

  // Selects `index` when it is a row of `table`, otherwise nothing.
  void Select(int index, const ElementTable& table) {
    selected = index >= 0 && static_cast<std::size_t>(index) < table.Size() ? index : -1;
  }
  // The first row, or nothing for an empty table.
  void SelectFirst(const ElementTable& table) { selected = table.Empty() ? -1 : 0; }
};

}  // namespace ravovev

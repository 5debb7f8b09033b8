#pragma once
// What the zoom panel needs from the junction being edited: the editing operations its
// mouse dispatch calls, and read access to the element table and the point list for
// picking and hover information. The main window's model implements it (forwarding to
// the junction editor); it is declared with the junction, below the panel that calls it.
#include <string>

#include "geometry/points.h"

namespace ravovev {

// One element row as the panel reads it: `Benennung`, `DN` and `Koord.` ("x,y").
struct PanelElement {
  std::string name;
  std::string dn;
  std::string position;
};

// One data row of the point list of the connection analysis.
struct PanelPointRow {
  std::string first_conn;        // "Conn." of the first point
  std::string partner_conn;      // "Conn." of the partner point
  std::string dn;                // "DN"
  std::string gasket;            // "Dichtring"
  std::string first_position;    // "Koord." of the first point, "x,y"
  std::string partner_position;  // "Koord." of the partner point, "x,y" or empty
};

class EditingOperations {
 public:
  virtual ~EditingOperations() = default;

  // Element table, 0-based indices; the element number is index + 1.
  virtual int ElementCount() const = 0;
  virtual PanelElement Element(int index) const = 0;
  virtual int SelectedElement() const = 0;  // -1 when none

  // Data rows of the point list.
  virtual int PointRowCount() const = 0;
  virtual PanelPointRow PointRow(int index) const = 0;

  // The "x,y" texts the hover search reads on every mouse move, without copying rows:
  // the position of element `index`, and the "Koord." of point-list row `index` (of its
  // first point, or with `partner` of its partner point, empty for an open point).
  virtual const std::string& ElementPosition(int index) const = 0;
  virtual const std::string& PointRowPosition(int index, bool partner) const = 0;

  // Right press, or a left press near an element that is not selected.
  virtual void SelectNearestElement(PlanePoint w) = 0;
  // Left press on the selected element: the editing side takes the element's symbol as
  // the dragged one and sets its first-move flag. The panel itself sets the mode
  // "MoveStart", the cursor, the status text and its move-armed flag.
  virtual void BeginMove() = 0;
  // Mouse move while a move is armed; `previous` is the last handled mouse position.
  virtual void DragMove(PlanePoint w, PlanePoint previous) = 0;
  // Left release in mode "Move": fixes the element; returns the snap result (candidate
  // number or -1), which the panel shows in status panel 5.
  virtual int CommitMove(PlanePoint w) = 0;
  // Release in mode "MoveStart" (pressed without dragging): clears the marked candidate.
  virtual void CancelMove() = 0;
  // Mouse move in mode "Insert"; a failure inside is ignored by the panel.
  virtual void DragInsert(PlanePoint w, PlanePoint previous) = 0;
  // Release in mode "Insert", with the world point and the screen point of the release.
  virtual void CommitInsert(PlanePoint w, ScreenPoint s) = 0;

  // Hover over element `index`: makes its catalogue definition the selection panel's
  // current one. False when the definition is not in the catalogue, which ends the
  // panel's move handling before the coordinates label.
  virtual bool ShowHoverDefinition(int index) = 0;
  // Every handled mouse move starts by making the renderers' shared brush hollow.
  virtual void ClearSharedBrush() = 0;
  // A release sets the main window's interactive flag.
  virtual void SetInteractive() = 0;
};

}  // namespace ravovev

#pragma once
// The connection point table `conn`: every connection point of the junction, rebuilt
// from the element rows each time the junction is drawn — rows in table order, within
// a row the entries of its point list in order. It has no fixed capacity.
#include <cstdint>
#include <string>
#include <vector>

#include "geometry/points.h"
#include "junction/element_table.h"

namespace ravovev {

// Not computed, for the real positions.
inline constexpr std::int64_t kNotComputed = -10000000;

enum ConnectionState : int { kStateOpen = 0, kStateJoined = 1, kStateConflict = 2 };

struct ConnectionPoint {
  std::string Kind;     // entry field 2, upper-cased
  std::string DN;       // entry field 5, upper-cased
  std::string Elemtyp;  // Benennung
  std::string ElemDN;   // DN of the row
  std::int64_t id1 = 0;  // element number
  std::int64_t id2 = 0;  // ordinal of the point in its element
  std::int64_t x = 0, y = 0;
  std::int64_t Centerx = 0, Centery = 0;
  int State = kStateOpen;
  std::int64_t Realx = kNotComputed, Realy = kNotComputed;
  std::int64_t RealCenterx = kNotComputed, RealCentery = kNotComputed;
  std::string PipeEnd, PullLock, Gasket;  // entry fields 6, 7, 8
  std::int64_t ElemRot = 0;    // placement angle
  std::int64_t ElemMirr = 1;   // yscale
  std::int64_t ElemMirrX = 1;  // xscale, 0 read as 1
  std::string ElemPlus;        // Typ
  std::string ElemPoints;      // '-': the catalogue point list
};

using ConnectionTable = std::vector<ConnectionPoint>;

// Reads a position "x,y" as two whole numbers; anything else raises ConversionError
// "'<text>' is not a valid integer value".
void ReadIntegerPosition(const std::string& position, std::int64_t& x, std::int64_t& y);

// Builds the table from the rows' point lists, all states open and no real positions.
// id1 is the row's 1-based position, which is always its element number.
ConnectionTable BuildConnectionTable(const ElementTable& table);

// Points with exactly the same x and y are coincident. A point with one coincident
// partner is joined when the pair fits the snap compatibility rule and in conflict
// otherwise; three or more points at one spot are all in conflict; a point alone is open.
void SetConnectionStates(ConnectionTable& conn);

// The offset of entry's point from its element's reference point according to the
// catalogue point list (piece id2, fields 3 and 4 split at "/"), mirrored and turned
// like the element; (0, 0) when the list has no such piece.
PlanePoint CatalogueOffset(const ConnectionPoint& entry);

// Real positions: starting with the reference element (that of entry 0) at its drawn
// position, every element reachable through coincident points is placed so that its
// catalogue point lies on its partner's real point. Unreachable points keep kNotComputed.
void ComputeRealPositions(ConnectionTable& conn);

// Every entry of element n gets Realx/Realy = (cx, cy) + its rounded catalogue offset.
void PlaceElement(ConnectionTable& conn, std::int64_t n, std::int64_t cx, std::int64_t cy);

// The debug dump "connlist.txt" in `directory` (which ends in '/'): a header line with
// the sixteen field names and one line per entry, tab-separated, CR LF. False when the
// file cannot be written.
[[nodiscard]] bool WriteConnectionDump(const std::string& directory, const ConnectionTable& conn);
// The dump's lines, without line ends.
std::vector<std::string> ConnectionDumpLines(const ConnectionTable& conn);

}  // namespace ravovev

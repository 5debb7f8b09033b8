#include "junction/connection_table.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <unordered_map>

#include "junction/connection_kinds.h"
#include "junction/connection_point_list.h"
#include "junction/placement.h"
#include "util/numbers.h"
#include "util/separated_text.h"
#include "util/text_file.h"

namespace ravovev {

namespace {

std::int64_t ReadStrictInteger(const std::string& text) {
  std::int64_t value = 0;
  if (!TryParseInt(text, value)) throw ConversionError("'" + text + "' is not a valid integer value");
  return value;
}

// Scale field of a placement: missing, empty or 0 count as 1.
std::int64_t ReadScale(const std::string& placement, int field) {
  const std::int64_t value = StrToIntMibo(GetField(placement, '|', field));
  return value == 0 ? 1 : value;
}

// Indices of the entries that share exactly one (x, y), each group in table order;
// only groups of two or more entries are returned.
std::vector<std::vector<std::size_t>> CoincidentGroups(const ConnectionTable& conn) {
  std::vector<std::size_t> order(conn.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (conn[a].x != conn[b].x) return conn[a].x < conn[b].x;
    return conn[a].y < conn[b].y;
  });
  std::vector<std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < order.size();) {
    std::size_t j = i + 1;
    while (j < order.size() && conn[order[j]].x == conn[order[i]].x && conn[order[j]].y == conn[order[i]].y) ++j;
    if (j - i >= 2) groups.emplace_back(order.begin() + static_cast<std::ptrdiff_t>(i),
                                        order.begin() + static_cast<std::ptrdiff_t>(j));
    i = j;
  }
  return groups;
}

std::int64_t RoundToInt(double v) { return static_cast<std::int64_t>(RoundHalfEven(v)); }

}  // namespace

void ReadIntegerPosition(const std::string& position, std::int64_t& x, std::int64_t& y) {
  x = ReadStrictInteger(GetField(position, ',', 1));
  y = ReadStrictInteger(GetField(position, ',', 2));
}

ConnectionTable BuildConnectionTable(const ElementTable& table) {
  ConnectionTable conn;
  for (std::size_t r = 0; r < table.Size(); ++r) {
    const ElementRow& row = table[r];
    const auto entries = SplitPointList(row.points);
    if (entries.empty()) continue;
    std::int64_t cx = 0, cy = 0;
    ReadIntegerPosition(row.position, cx, cy);
    const std::int64_t rot = StrToIntMibo(GetField(row.placement, '|', 2));
    const std::int64_t mirr = ReadScale(row.placement, 1);
    const std::int64_t mirr_x = ReadScale(row.placement, 3);
    for (const auto& f : entries) {
      ConnectionPoint p;
      p.Kind = UpperCase(f[1]);
      p.DN = UpperCase(f[4]);
      p.Elemtyp = row.name;
      p.ElemDN = row.dn;
      p.id1 = static_cast<std::int64_t>(r) + 1;
      p.id2 = StrToIntMibo(f[0]);
      p.x = StrToIntMibo(f[2]);
      p.y = StrToIntMibo(f[3]);
      p.Centerx = cx;
      p.Centery = cy;
      p.PipeEnd = f[5];
      p.PullLock = f[6];
      p.Gasket = f[7];
      p.ElemRot = rot;
      p.ElemMirr = mirr;
      p.ElemMirrX = mirr_x;
      p.ElemPlus = row.variant;
      p.ElemPoints = row.catalogue_points;
      conn.push_back(std::move(p));
    }
  }
  return conn;
}

void SetConnectionStates(ConnectionTable& conn) {
  for (const auto& group : CoincidentGroups(conn)) {
    int state = kStateConflict;
    if (group.size() == 2) {
      const ConnectionPoint& a = conn[group[0]];
      const ConnectionPoint& b = conn[group[1]];
      state = SnapCompatible(a.Kind, a.DN, b.Kind, b.DN) ? kStateJoined : kStateConflict;
    }
    for (std::size_t i : group) conn[i].State = state;
  }
}

PlanePoint CatalogueOffset(const ConnectionPoint& entry) {
  const std::string piece = GetField(entry.ElemPoints, '|', static_cast<int>(entry.id2));
  if (piece.empty()) return {0, 0};
  const double x = StrToFloatMibo(GetField(piece, '/', 3));
  const double y = StrToFloatMibo(GetField(piece, '/', 4));
  return TurnOffset(entry.ElemMirrX == -1 ? -1 : 1, entry.ElemMirr == -1 ? -1 : 1,
                    static_cast<double>(entry.ElemRot), x, y);
}

void PlaceElement(ConnectionTable& conn, std::int64_t n, std::int64_t cx, std::int64_t cy) {
  for (auto& p : conn) {
    if (p.id1 != n) continue;
    const PlanePoint o = CatalogueOffset(p);
    p.Realx = cx + RoundToInt(o.x);
    p.Realy = cy + RoundToInt(o.y);
  }
}

void ComputeRealPositions(ConnectionTable& conn) {
  for (auto& p : conn) p.Realx = p.Realy = p.RealCenterx = p.RealCentery = kNotComputed;
  if (conn.empty()) return;

  // The catalogue offsets do not change while the positions are propagated.
  std::vector<std::int64_t> off_x(conn.size()), off_y(conn.size());
  std::unordered_map<std::int64_t, std::vector<std::size_t>> by_element;
  for (std::size_t i = 0; i < conn.size(); ++i) {
    const PlanePoint o = CatalogueOffset(conn[i]);
    off_x[i] = RoundToInt(o.x);
    off_y[i] = RoundToInt(o.y);
    by_element[conn[i].id1].push_back(i);
  }
  const auto groups = CoincidentGroups(conn);
  constexpr std::size_t kNoGroup = static_cast<std::size_t>(-1);
  std::vector<std::size_t> group_of(conn.size(), kNoGroup);
  for (std::size_t g = 0; g < groups.size(); ++g)
    for (std::size_t i : groups[g]) group_of[i] = g;

  // The propagation works in rounds: real points spread to coincident points, then the
  // elements that gained a real point get their real centre, which places their other
  // points. Instead of rescanning the whole table each round, only the groups that
  // gained a real point and the entries that gained one without a centre are visited;
  // the order within a round is the table order, so the result equals the full rescan.
  std::vector<char> group_dirty(groups.size(), 0);
  std::vector<std::size_t> dirty_groups;
  std::set<std::size_t> pending;  // real point known, real centre not yet derived
  auto gained_real_point = [&](std::size_t i) {
    const std::size_t g = group_of[i];
    if (g != kNoGroup && !group_dirty[g]) {
      group_dirty[g] = 1;
      dirty_groups.push_back(g);
    }
    if (conn[i].RealCenterx == kNotComputed) pending.insert(i);
  };
  auto place = [&](std::int64_t n, std::int64_t cx, std::int64_t cy) {
    for (std::size_t i : by_element[n]) {
      const bool newly = conn[i].Realx == kNotComputed;
      conn[i].Realx = cx + off_x[i];
      conn[i].Realy = cy + off_y[i];
      if (newly) gained_real_point(i);
    }
  };

  const std::int64_t reference = conn[0].id1;
  for (std::size_t i : by_element[reference]) {
    conn[i].RealCenterx = conn[i].Centerx;
    conn[i].RealCentery = conn[i].Centery;
  }
  place(reference, conn[0].RealCenterx, conn[0].RealCentery);

  for (std::size_t round = 0; round < conn.size() && (!dirty_groups.empty() || !pending.empty()); ++round) {
    // Propagate: every unset member of a group takes the first real point in table order.
    std::vector<std::size_t> groups_now;
    groups_now.swap(dirty_groups);
    std::sort(groups_now.begin(), groups_now.end());
    for (std::size_t g : groups_now) group_dirty[g] = 0;
    for (std::size_t g : groups_now) {
      const auto& group = groups[g];
      auto source = std::find_if(group.begin(), group.end(),
                                 [&](std::size_t e) { return conn[e].Realx != kNotComputed; });
      if (source == group.end()) continue;
      for (std::size_t f : group) {
        if (conn[f].Realx != kNotComputed) continue;
        conn[f].Realx = conn[*source].Realx;
        conn[f].Realy = conn[*source].Realy;
        if (conn[f].RealCenterx == kNotComputed) pending.insert(f);
      }
    }
    // Derive, in table order; entries placed behind the current one are derived in this
    // same pass, entries placed before it in the next round.
    for (auto it = pending.begin(); it != pending.end();) {
      const std::size_t e = *it;
      pending.erase(it);
      ConnectionPoint& p = conn[e];
      if (p.RealCenterx == kNotComputed && p.Realx != kNotComputed) {
        p.RealCenterx = p.Realx - off_x[e];
        p.RealCentery = p.Realy - off_y[e];
        place(p.id1, p.RealCenterx, p.RealCentery);
      }
      it = pending.upper_bound(e);
    }
  }
}

std::vector<std::string> ConnectionDumpLines(const ConnectionTable& conn) {
  std::vector<std::string> lines;
  lines.reserve(conn.size() + 1);
  lines.push_back(
      "Elemtyp\tElemDN\tid1\tid2\tDN\tElemMirr\tElemRot\tElemPlus\tCenterx\tCentery\tx\ty\tRealCenterx\t"
      "RealCentery\tRealx\tRealy");
  for (const auto& p : conn) {
    std::string line = p.Elemtyp + "\t" + p.ElemDN;
    for (std::int64_t v : {p.id1, p.id2}) line += "\t" + std::to_string(v);
    line += "\t" + p.DN;
    for (std::int64_t v : {p.ElemMirr, p.ElemRot}) line += "\t" + std::to_string(v);
    line += "\t" + p.ElemPlus;
    for (std::int64_t v : {p.Centerx, p.Centery, p.x, p.y, p.RealCenterx, p.RealCentery, p.Realx, p.Realy})
      line += "\t" + std::to_string(v);
    lines.push_back(std::move(line));
  }
  return lines;
}

bool WriteConnectionDump(const std::string& directory, const ConnectionTable& conn) {
  return WriteTextLinesAtomically(directory + "connlist.txt", ConnectionDumpLines(conn), "\r\n");
}

}  // namespace ravovev

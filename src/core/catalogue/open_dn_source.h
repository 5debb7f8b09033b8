#pragma once
// What the selection panel needs to know about the junction being edited.
#include <string>
#include <vector>

namespace ravovev {

class OpenDnSource {
 public:
  virtual ~OpenDnSource() = default;
  // Runs the connection analysis of the current junction and replaces open_dn_list by
  // the DN of every unconnected connection point, in point-list order.
  virtual void RebuildOpenDNList(std::vector<std::string>& open_dn_list) = 0;
  // True when the element table of the current junction has no rows.
  virtual bool JunctionIsEmpty() const = 0;
};

}  // namespace ravovev

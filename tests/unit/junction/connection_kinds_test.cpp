/*
 * Checks the layer-name rules for pipe connections. It covers the kind code and DN read from the
 * dash-separated parts of a layer name, which names count as connection layers, and which pairs of
 * kind and DN may snap together.
 */
#include <gtest/gtest.h>

#include "junction/connection_kinds.h"

namespace ravovev {
namespace {

// Kind words match ignoring case, and an unknown word gives "E". As these cases show, the DN is
// the third part without its first two characters: "D" gives an empty DN and "SPITZ" gives "ITZ".
TEST(ConnectionKinds, KindAndDnFromLayerName) {
  struct Case {
    const char* layer;
    const char* kind;
    const char* dn;
  } cases[] = {
      {"NURO-MUFFE-DN100", "M", "100"},
      {"NURO-SPITZE-DN100", "S", "100"},
      {"NURO-FLANSCH-DN80", "F", "80"},
      {"NURO-TAV-DN100", "C", "100"},
      {"NURO-GUSS-DN150", "G", "150"},
      {"NURO-PVC-DN100(DA110)", "P", "100(DA110)"},
      {"NURO-PEHD-DN100(DA125)", "H", "100(DA125)"},
      {"NURO-STOPPEHD-DN100(DA125)", "STOPPEHD", "100(DA125)"},
      {"NURO-BEIDE-DN80", "B", "80"},
      {"NURO-STOPPVC-DN100", "STOPPVC", "100"},
      {"NURO-STOPGUSS-DN80", "STOPGUSS", "80"},
      {"nuro-muffe-dn100", "M", "100"},
      {"NURO-UNBEKANNT-DN100", "E", "100"},
      {"NURO-MUFFE", "M", ""},
      {"NURO-MUFFE-D", "M", ""},
      // A later word overrides an earlier one, wherever they stand in the name.
      {"NURO-MUFFE-SPITZ", "S", "ITZ"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConnectionKindOfLayer(c.layer), c.kind) << c.layer;
    EXPECT_EQ(PointDnOfLayer(c.layer), c.dn) << c.layer;
  }
  // A DN longer than 50 characters is cut to its first 50.
  EXPECT_EQ(PointDnOfLayer("NURO-MUFFE-DN" + std::string(60, '7')), std::string(50, '7'));
}

// The part before the first dash, or the whole name if it has no dash, must equal the connection
// prefix ignoring case. A longer first word fails, and so does an empty name.
TEST(ConnectionKinds, ConnectionLayerIsNuroBeforeTheFirstDash) {
  EXPECT_TRUE(IsConnectionLayer("NURO-MUFFE-DN100"));
  EXPECT_TRUE(IsConnectionLayer("nuro-x"));
  EXPECT_TRUE(IsConnectionLayer("NURO"));
  EXPECT_FALSE(IsConnectionLayer("ABC-MUFFE-DN80"));
  EXPECT_FALSE(IsConnectionLayer("NUROEGY"));
  EXPECT_FALSE(IsConnectionLayer(""));
}

// Every fitting pair snaps in both orders, but only when the two DNs are equal.
TEST(ConnectionKinds, SnapCompatibilityPairsInBothOrders) {
  const char* fitting[][2] = {{"M", "S"},       {"F", "F"},       {"M", "P"},        {"M", "G"}, {"M", "STOPPEHD"},
                              {"M", "STOPPVC"}, {"M", "STOPGUSS"}, {"B", "G"},       {"G", "G"}};
  for (const auto& p : fitting) {
    EXPECT_TRUE(SnapCompatible(p[0], "100", p[1], "100")) << p[0] << "-" << p[1];
    EXPECT_TRUE(SnapCompatible(p[1], "100", p[0], "100")) << p[1] << "-" << p[0];
    EXPECT_FALSE(SnapCompatible(p[0], "100", p[1], "80")) << p[0] << "-" << p[1];
  }
  const char* not_fitting[][2] = {{"M", "M"}, {"S", "S"}, {"H", "M"}, {"H", "H"}, {"C", "M"}, {"E", "M"},
                                  {"B", "M"}, {"B", "B"}, {"P", "P"}, {"F", "M"}, {"S", "G"}};
  for (const auto& p : not_fitting) {
    EXPECT_FALSE(SnapCompatible(p[0], "100", p[1], "100")) << p[0] << "-" << p[1];
    EXPECT_FALSE(SnapCompatible(p[1], "100", p[0], "100")) << p[1] << "-" << p[0];
  }
  // DNs are compared ignoring case.
  EXPECT_TRUE(SnapCompatible("M", "100(da125)", "STOPPEHD", "100(DA125)"));
}

}  // namespace
}  // namespace ravovev

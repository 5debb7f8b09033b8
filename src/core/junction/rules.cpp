/*
 * Small checks for the rules applied after an element is fixed, each working only on the DN text
 * or the point list.
 */
#include "junction/rules.h"

#include "junction/joint_pairs.h"
#include "junction/rotation.h"
#include "util/separated_text.h"

namespace ravovev {

std::string SmPieceMessageKey(const std::string& dn) {
  const std::string_view word = FirstWord(dn);
  // DA125 is tested first, so a first word that contains both sizes gives "@SMDA125".
  if (word.find("DA125") != std::string_view::npos) return "@SMDA125";
  if (word.find("DA180") != std::string_view::npos) return "@SMDA180";
  return "";
}

bool HasJoint(const StringGrid& stgPunkten, int number) { return FindJoints(stgPunkten, number).count > 0; }

bool TakesPullLock(const std::string& dn) { return dn == "100/100(DA125)" || dn == "150/150(DA180)"; }

// "150/150(DA180)" gives "150(DA180)".
std::string PullLockDn(const std::string& valve_dn) { return GetField(valve_dn, '/', 2); }

}  // namespace ravovev

#pragma once
// The small test catalogue: a program directory with resources/catalogue/ and jpg/.
#include <string>

namespace ravovev::test {

inline std::string CatalogueProgramDir() { return std::string(RAVOVEV_FIXTURES_DIR) + "catalogue/"; }

// Code page 1252 texts of the test catalogue.
inline const std::string kQzGerman = "NURO\xAEQZ-St\xFC" "ck";
inline const std::string kQzEnglish = "NURO\xAEQZ-piece";
inline const std::string kValveGerman = "Absperrschieber MU/SP";
inline const std::string kValveEnglish = "Gate valve socket/spigot";
inline const std::string kPlugGerman = "Muffenstopfen";
inline const std::string kCapGerman = "Endkappe";
inline const std::string kRootGerman = "NURO\xAE plus System";

}  // namespace ravovev::test

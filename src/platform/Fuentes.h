#pragma once
// The installed fonts, through fontconfig: the family that stands in for one
// the system does not have, as the desktop's programs choose it.
#include <string>

namespace fuentes {

// The family itself when it is installed (its installed spelling), else
// fontconfig's closest match; the family given when fontconfig finds none.
std::string FamiliaInstalada(const std::string& familia);

}  // namespace fuentes

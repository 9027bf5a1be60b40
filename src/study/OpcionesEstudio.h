#pragma once
// The study options under the key names of the program settings
// ("TabIAna"/"MosFilNs"), so that a table builder asks for a yes/no option
// from either source with one call.
#include <string>
#include <vector>

class TPropietats;

// The 77 option keys in their fixed order, upper case.
const std::vector<std::string>& ClavesOpciones();

// The option named by clave (compared without regard to case) as text: a flag
// "1" or "0", an alignment "0", "1" or "2", a number in decimal, a margin in
// the shortest form with the regional decimal separator, a text unchanged.
// False, leaving texto as it was, for a key not in the list.
bool ValorOpcionEstudio(const TPropietats& opciones, const std::string& clave, std::string& texto);

// origen 0: the program setting seccion/clave; 1: the option reads exactly
// "1"; any other origin: false.
bool LeerOpcionTabla(const TPropietats& opciones, const std::string& seccion, const std::string& clave,
                     int origen);

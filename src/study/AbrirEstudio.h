#pragma once
// Opening a study file it did not just write: the first six bytes choose the
// reader. Why a file did not open is answered for the caller to tell.
#include <cstddef>
#include <string>

class TEstudi;

// Why a study file did not open.
struct FalloApertura {
    enum class Causa { Ninguna, NoExiste, NoLegible, NoEsEstudio, Danado };
    Causa causa = Causa::Ninguna;
    std::size_t byte = 0;  // Danado: where the read stopped
    int error = 0;         // NoLegible: the system's error number
};

// True when the study was read into estudio. A current-format file of either
// product goes to the current-format reader and any other file to the
// version-1 reader; each accepts only the running product's magics. A file
// that is missing or cannot be read, a file of no accepted kind and a file
// that a reader stops in give false and, in *fallo, why. No message is shown.
bool AbrirFichero(TEstudi& estudio, const std::string& nombre, bool conDatos, bool conProgreso,
                  FalloApertura* fallo = nullptr);

// The message of a study file that a reader stopped in: "No se puede cargar
// el estudio", the name and the byte where the read stopped.
void AvisarLecturaDetenida(const std::string& nombre, std::size_t byte);

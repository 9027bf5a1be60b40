/*
 * Offers to convert the groups of binary variables found in a study, in one detect, ask and build
 * pass; finding no group or getting any answer but Yes gives false.
 */
#include "io/MultiplesImportacion.h"

#include <string>
#include <vector>

#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/MultiplesDicotomicas.h"

bool OfrecerMultiplesBinarias(TEstudi& e) {
    const std::vector<std::string> grupos = DetectarMultiples(e, nullptr);
    if (grupos.empty()) return false;
    const std::string pregunta = Traducir("Se ha detectado la presencia") + " " +
                                 Traducir("de grupos de variables binarias convertibles en múltiples.") + "\r" +
                                 Traducir("¿Desea convertirlas?");
    if (Preguntar(pregunta, "Importación de ficheros") != kRespuestaSi) return false;
    // The list found above is handed on, sparing a second detection.
    CrearMultiples(e, nullptr, &grupos);
    return true;
}

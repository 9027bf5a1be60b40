/*
 * Finds batteries of binary variables in the current study and turns them into multiple-response
 * variables. Detection and building work on the same study with the same kReglasMontaje, so the
 * groups offered are judged by the rules that later build them. The offer chains detection,
 * question, chooser and building, and stops without building at the first one that yields nothing.
 */
#include "restructure/MultiplesBinarias.h"

#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "study/MultiplesDicotomicas.h"

namespace {

// A blank is not binary, a root that names a variable is dropped quietly and
// a record without a member at 1 gets "-".
constexpr TReglasBinarias kReglasMontaje{
    .vaciosComoGuion = false, .avisarRaiz = false, .guionSinCodigos = true, .seleccionarTodos = false};

}  // namespace

std::vector<std::string> DetectarMultiplesBinarias() {
    return DetectarGruposBinarios(EstudioActual(), kReglasMontaje);
}

void MontarMultiplesBinarias(const std::vector<std::string>& lista) {
    CrearGruposBinarios(EstudioActual(), &lista, kReglasMontaje);
    MarcarModificado(true);
}

bool OfrecerMultiplesBinarias(const ElegirGruposBinarios& elegir) {
    const std::vector<std::string> grupos = DetectarMultiplesBinarias();
    if (grupos.empty()) return false;
    const std::string pregunta = Traducir("Se ha detectado la presencia") + " " +
                                 Traducir("de grupos de variables binarias convertibles en múltiples.") + "\r" +
                                 Traducir("¿Desea convertirlas?");
    if (Preguntar(pregunta, Traducir("Importación de ficheros")) != kRespuestaSi) return false;
    const std::optional<std::vector<std::string>> elegidos = elegir(grupos);
    // An empty choice has to stop here like a cancel: passed on, an empty list would mean "detect
    // and build the groups".
    if (!elegidos || elegidos->empty()) return false;
    MontarMultiplesBinarias(*elegidos);
    return true;
}

/*
 * Recognises a structure text, turns it into the current study and offers to load its data.
 */
#include "io/AbrirEstructura.h"

#include "io/AnaStr.h"
#include "io/LectorColumnas.h"
#include "model/StringUtils.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "shell/ShellServices.h"
#include "study/EstudioActual.h"

bool EsTextoEstructura(const std::string& fichero) {
    std::string bytes;
    if (!files::ReadWholeFile(fichero, bytes)) return false;
    // With no line end, find gives npos and the whole file counts as the first line.
    std::string primera = cp1252::DecodeTextFile(bytes.substr(0, bytes.find('\n')));
    RecortarBlancos(primera);
    return cp1252::Upper(primera) == "'VER 4.0'";
}

bool CrearEstudioDeTextoEstructura(TAnaStr& ana, const std::string& fichero) {
    TAnaStr comprobacion(nullptr);
    if (!comprobacion.AnalizarFichero(fichero, TAnaStr::kComprobar)) return false;
    if (comprobacion.HayError()) {
        MostrarError(kTextoEstructuraIncorrecta, kTituloImportacionDatos);
        return false;
    }
    // Only now is the old study given up: the trial run without a target has already passed.
    CerrarEstudio();
    return ana.AnalizarFichero(fichero, TAnaStr::kCrear) && !ana.HayError();
}

bool OfrecerDatosTextoEstructura(TAnaStr& ana, const std::function<std::string()>& pedir) {
    // The question is asked only if there are columns, and pedir runs only after a yes.
    if (!ana.HayColumnas() || Preguntar("¿ Desea cargar datos ?", "Importación") != kRespuestaSi) return false;
    const std::string datos = pedir();
    return !datos.empty() && ana.CargarDatos(datos);
}

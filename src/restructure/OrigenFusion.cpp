/*
 * Holds the other study of a merge with the key names of both sides, and saves, restores and
 * checks them. Cargar sets the file name, the study and cargado_ together; Escribir and Leer are
 * mirror images, so a change of layout in one needs the same change in the other. Keys are kept as
 * names and become variable indices only in Pares, which ComprobarClaves uses for its last checks.
 */
#include "restructure/OrigenFusion.h"

#include <algorithm>

#include "model/StringUtils.h"
#include "restructure/EstudioOrigen.h"
#include "restructure/FusionEstudios.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

// Holds the file's place when there is none: Leer takes the file from the next non-empty line, so
// a blank one would be passed over and later text read as the file.
constexpr const char* kSinFichero = "#";

}  // namespace

// Names up to the first empty line; those the study offers and the list
// lacks are appended.
void TOrigenFusion::LeerNombres(LectorParametros& l, const TEstudi& estudio, std::vector<std::string>& nombres) const {
    const std::vector<int> candidatas = candidatas_(estudio);
    std::string linea;
    while (l.LeerLinea(linea)) {
        RecortarDerecha(linea);
        if (linea.empty()) break;
        const int i = estudio.IndiceVariable(linea);
        // Unknown names and variables that candidatas_ does not offer are dropped without a
        // message, so the two key lists can come back with different lengths; ComprobarClaves
        // rejects that.
        if (i < 0 || std::find(candidatas.begin(), candidatas.end(), i) == candidatas.end()) continue;
        const std::string nombre = estudio.NombreVariable(i);
        // The name is stored as the study gives it, and one already in the list is not added
        // again. Names are appended, so keys held before the reading stay.
        if (std::find(nombres.begin(), nombres.end(), nombre) == nombres.end()) nombres.push_back(nombre);
    }
}

std::vector<int> CandidatasOrigen(const TEstudi& estudio) {
    std::vector<int> r;
    for (int i = 0; i < estudio.NumVariables(); ++i) {
        const int tipo = estudio.Variable(i)->TipoVisual();
        if (tipo != 13 && tipo != 14) r.push_back(i);
    }
    return r;
}

bool TOrigenFusion::Cargar(const std::string& fichero) {
    fichero_ = fichero;
    cargado_ = LeerEstudioOrigen(estudio_, fichero);
    if (cargado_) return true;
    // The file's keys name variables of a study that did not load, so they go; ClavesActual
    // belongs to the current study and stays.
    ClavesFusion.clear();
    MostrarError(Traducir("No se puede abrir el fichero") + " " + fichero, Traducir(kTituloFusion));
    return false;
}

void TOrigenFusion::Vaciar() {
    ClavesActual.clear();
    ClavesFusion.clear();
    fichero_.clear();
    estudio_.VaciarVariables();
    cargado_ = false;
}

void TOrigenFusion::Escribir(EscritorParametros& e, const char* tituloVariables, const char* tituloArchivo) const {
    e.Linea(tituloVariables);
    for (const std::string& n : ClavesActual) e.Linea(n);
    // This empty line ends the key list for LeerNombres; without it the file title would be read
    // as one more name.
    e.LineaVacia();
    e.Linea(tituloArchivo);
    e.Linea(fichero_.empty() ? kSinFichero : fichero_);
    for (const std::string& n : ClavesFusion) e.Linea(n);
    e.LineaVacia();
}

bool TOrigenFusion::Leer(LectorParametros& l, const char* tituloVariables, const char* tituloArchivo,
                         const std::string& titulo) {
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != tituloVariables) {
        MostrarError(Traducir("No se encuentra la variable de fusión"), titulo);
        return false;
    }
    LeerNombres(l, EstudioActual(), ClavesActual);
    if (!l.LeerLineaNoVacia(linea) || linea != tituloArchivo) {
        MostrarError(Traducir("No se encuentra el archivo a fusionar"), titulo);
        return false;
    }
    l.LeerLineaNoVacia(linea);
    if (linea == kSinFichero || linea.empty()) return true;
    // The file is loaded first because its key names are looked up in estudio_. A failed load
    // still returns true: Cargar has already shown its message, and ComprobarClaves later refuses
    // on cargado_.
    if (Cargar(linea)) LeerNombres(l, estudio_, ClavesFusion);
    return true;
}

TParesClave TOrigenFusion::Pares() const {
    TParesClave p;
    // A name no longer in its study gives a negative index instead of being left out, so position
    // k still means the same pair on both sides.
    for (const std::string& n : ClavesActual) p.actual.push_back(EstudioActual().IndiceVariable(n));
    for (const std::string& n : ClavesFusion) p.fusion.push_back(estudio_.IndiceVariable(n));
    return p;
}

std::optional<TRechazoDialogo> TOrigenFusion::ComprobarClaves(const std::string& tituloExtension, bool emparejar) const {
    const std::string titulo = Traducir(kTituloFusion);
    if (ClavesActual.empty() && ClavesFusion.empty())
        return Rechazar(Traducir("Debe introducir variable de fusión"), titulo);
    // Equal counts, together with the check above, guarantee a first file key for front() below
    // and let the loop over the pairs index both lists with one k.
    if (ClavesActual.size() != ClavesFusion.size())
        return Rechazar(Traducir("El emparejamiento de variables no es correcto"), titulo);
    const std::string extension = ExtensionMayusculas(fichero_);
    if (extension != ".QTV" && extension != ".KCX")
        return Rechazar(Traducir("Debe especificar un estudio de Quorva Tolmire"), tituloExtension);
    std::string primera = ClavesFusion.front();
    RecortarBlancos(primera);
    if (primera.empty()) return Rechazar(Traducir("Debe introducir variable de fusión en el archivo"), titulo);
    if (!cargado_) return Rechazar(Traducir("No se puede abrir el fichero") + " " + fichero_, titulo);
    const TParesClave pares = Pares();
    for (std::size_t k = 0; k < pares.actual.size(); ++k)
        if (pares.actual[k] < 0 || pares.fusion[k] < 0)
            return Rechazar(Traducir("La variable") + " " + (pares.actual[k] < 0 ? ClavesActual[k] : ClavesFusion[k]) +
                                " " + Traducir("no existe"),
                            titulo);
    // Comparing the pairs comes last because it needs a loaded study and indices that exist.
    if (emparejar)
        if (const auto fallo = ComprobarParesClave(EstudioActual(), estudio_, pares)) return Rechazar(*fallo, titulo);
    return std::nullopt;
}

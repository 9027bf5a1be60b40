/*
 * Loads the study's named conditions into a grid, checks them and rebuilds the study's list from
 * the rows. Variables hold their bases by position, so each rebuild records the old names,
 * replaces the list, maps old positions to new ones by name and rewrites the positions in every
 * variable. The tabulation bases and the code bases follow the same path with different study
 * calls, chosen by clase_. Aceptar changes nothing until all the conditions have passed.
 */
#include "variables/BasesTabulacion.h"

#include "formula/Evaluador.h"
#include "shell/ShellServices.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kBorrarBases = "Se van a borrar las bases seleccionadas\r¿ Desea continuar ?";
constexpr const char* kBaseIncorrecta = "Definición de base no correcta";

std::vector<std::string> NombresBases(const TEstudi& e, bool codigos) {
    std::vector<std::string> nombres;
    const int n = codigos ? e.NumBasesCodigos() : e.NumBases();
    for (int b = 0; b < n; ++b) nombres.push_back(codigos ? e.NombreBaseCodigos(b) : e.NombreBase(b));
    return nombres;
}

}  // namespace

// The search stops at the first match. Old names A, B, C against new names C, A give the map 1,
// -1, 0.
std::vector<int> MapaPorNombre(const std::vector<std::string>& antes, const std::vector<std::string>& despues) {
    std::vector<int> mapa;
    for (const std::string& nombre : antes) {
        int nuevo = -1;
        for (std::size_t k = 0; k < despues.size() && nuevo < 0; ++k)
            if (despues[k] == nombre) nuevo = static_cast<int>(k);
        mapa.push_back(nuevo);
    }
    return mapa;
}

std::vector<int> ReconstruirBasesTabulacion(TEstudi& e, const std::vector<TFilaBase>& filas, bool repetidasSustituyen) {
    // The old names must be read before the deletion, since they are the only link between old and
    // new positions.
    const std::vector<std::string> antes = NombresBases(e, false);
    // Deleting from the end leaves the positions still to be deleted unchanged.
    for (int b = e.NumBases() - 1; b >= 0; --b) e.BorrarBase(b);
    for (const auto& [nombre, condicion] : filas) {
        if (nombre.empty()) continue;
        if (repetidasSustituyen)
            e.AnadirOCambiarBase(nombre, condicion, true);
        else
            e.AnadirBase(nombre, condicion);
    }
    e.Modificado = true;
    const std::vector<int> mapa = MapaPorNombre(antes, NombresBases(e, false));
    for (int i = 0; i < e.NumVariables(); ++i) {
        TVariable& v = *e.Variable(i);
        // This is a copy because BorrarBases empties the variable's list, which is then refilled
        // in the same order.
        const std::vector<std::int32_t> bases = v.Bases().Items();
        v.BorrarBases();
        for (std::int32_t b : bases) {
            // A negative entry is not a position in the map and goes back as -1. A real position
            // whose base has gone also yields -1, but the test on b below drops it.
            const int nueva = b < 0 ? -1 : (b < static_cast<int>(mapa.size()) ? mapa[static_cast<std::size_t>(b)] : -1);
            if (b < 0 || nueva >= 0) v.AnadirBase(nueva);
        }
    }
    return mapa;
}

void AplicarMapaBasesCodigo(TVariable& v, const std::vector<int>& mapa) {
    // Walking backwards lets an attachment be removed without shifting those still to be visited.
    for (int k = v.NumBasesCodigo() - 1; k >= 0; --k) {
        const int b = v.BaseDeBaseCodigo(k);
        const int nueva = b >= 0 && b < static_cast<int>(mapa.size()) ? mapa[static_cast<std::size_t>(b)] : -1;
        if (nueva < 0)
            v.BorrarBaseCodigo(k);
        else if (nueva != b)
            v.ModificarBaseCodigo(k, v.CodigoDeBaseCodigo(k), nueva, v.BaseCodigoPonderada(k));
    }
}

std::vector<int> ReconstruirBasesCodigos(TEstudi& e, const std::vector<TFilaBase>& filas) {
    const std::vector<std::string> antes = NombresBases(e, true);
    for (int b = e.NumBasesCodigos() - 1; b >= 0; --b) e.BorrarBaseCodigos(b);
    for (const auto& [nombre, condicion] : filas)
        if (!nombre.empty()) e.AnadirOCambiarBaseCodigos(nombre, condicion, true);
    e.Modificado = true;
    const std::vector<int> mapa = MapaPorNombre(antes, NombresBases(e, true));
    for (int i = 0; i < e.NumVariables(); ++i) AplicarMapaBasesCodigo(*e.Variable(i), mapa);
    return mapa;
}

TDefinicionBases::TDefinicionBases(Clase clase)
    : clase_(clase),
      rejilla_({"Texto de la base", "Condición de la base"}, false, {kLimiteNombre, kLimiteCondicion},
               FilaConColumnas({0, 1})) {
    const TEstudi& e = EstudioActual();
    std::vector<std::vector<std::string>> filas;
    const bool codigos = clase_ == Clase::Codigos;
    // NumBasesEstudio reads clase_, which must therefore be set before the grid is filled.
    for (int b = 0; b < NumBasesEstudio(); ++b)
        filas.push_back({codigos ? e.NombreBaseCodigos(b) : e.NombreBase(b),
                         codigos ? e.DefinicionBaseCodigos(b) : e.DefinicionBase(b)});
    rejilla_.Cargar(filas);
}

const char* TDefinicionBases::Titulo() const {
    return clase_ == Clase::Codigos ? kTituloCodigos : kTituloTabulacion;
}

int TDefinicionBases::ContextoAyuda() const { return clase_ == Clase::Codigos ? kAyudaCodigos : kAyudaTabulacion; }

int TDefinicionBases::NumBasesEstudio() const {
    const TEstudi& e = EstudioActual();
    return clase_ == Clase::Codigos ? e.NumBasesCodigos() : e.NumBases();
}

bool TDefinicionBases::Borrar(int arriba, int abajo) {
    if (Preguntar(kBorrarBases, Titulo()) != kRespuestaSi) return false;
    rejilla_.PonerCelda(0, rejilla_.UltimaFila(), std::string());
    rejilla_.PonerCelda(1, rejilla_.UltimaFila(), std::string());
    rejilla_.BorrarFilas(arriba, abajo);
    return true;
}

bool TDefinicionBases::Comprobar() {
    EstudioActual().PrimerSeleccionado();
    // Rows start at 1, and the one at UltimaFila is the blank entry row, so it is left out here
    // and in Filas. With no other row the check passes.
    for (int f = 1; f < rejilla_.UltimaFila(); ++f) {
        if (rejilla_.Celda(0, f).empty()) continue;
        bool cumple = false;
        // Only whether the condition can be evaluated matters; the outcome in cumple is not used.
        if (EvaluarCondicionActual(rejilla_.Celda(1, f), cumple)) continue;
        MostrarError(kBaseIncorrecta, Titulo());
        rejilla_.FijarActual(1, f);
        return false;
    }
    return true;
}

std::vector<TFilaBase> TDefinicionBases::Filas() const {
    std::vector<TFilaBase> filas;
    for (int f = 1; f < rejilla_.UltimaFila(); ++f) filas.emplace_back(rejilla_.Celda(0, f), rejilla_.Celda(1, f));
    return filas;
}

bool TDefinicionBases::Aceptar() {
    if (!Comprobar()) return false;
    TEstudi& e = EstudioActual();
    // The map is replaced only after a passed check, so a refused accept keeps the previous one. A
    // repeated name gives its condition to the first base in both cases.
    mapa_ = clase_ == Clase::Codigos ? ReconstruirBasesCodigos(e, Filas()) : ReconstruirBasesTabulacion(e, Filas(), true);
    return true;
}

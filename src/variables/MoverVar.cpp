/*
 * Reorders variables of the current study, and finds a name in a list from typed keys. A request
 * becomes a set of names plus one target position t, counted in the order before anything moves.
 * The resulting order is first worked out on a plain list of names, and the study is touched only
 * if the variable that would come first is acceptable. Preview and real move take their sequence
 * of steps from the same routine. The key search is independent and remembers just its prefix and
 * the time of the last key.
 */
#include "variables/MoverVar.h"

#include <algorithm>
#include <cmath>

#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"

namespace {

constexpr int kTipoSinonimo = 12;
constexpr const char* kTituloMover = "Mover variables";

// The moves of the names to position t: each at its present index, found by
// indice(name), handed to mover(from, to).
template <class Indice, class Mover>
void Movimientos(const std::vector<std::string>& nombres, int t, Indice indice, Mover mover) {
    // The first name alone picks the direction, so nombres must not be empty. Taking a name out
    // from before t shifts the target down by one, hence t - 1: in A B C D E, moving B and C to 4
    // gives A C D B E, then A D B C E.
    if (indice(nombres.front()) < t) {
        for (const std::string& n : nombres) mover(indice(n), t - 1);
    } else {
        // Here the last name goes first and the others land in front of it: D and E to 1 give A E
        // B C D, then A D E B C.
        for (auto it = nombres.rbegin(); it != nombres.rend(); ++it) mover(indice(*it), t);
    }
}

// Checks that no synonym comes first, then moves the names to t.
bool MoverA(const std::vector<std::string>& nombres, int t) {
    TEstudi& e = EstudioActual();
    const std::vector<std::string> orden = OrdenTrasMover(nombres, t);
    if (!orden.empty() && e.Variable(e.IndiceVariable(orden.front()))->TipoVisual() == kTipoSinonimo) {
        MostrarError("La primera variable del estudio no puede ser de tipo sinónimo", kTituloMover);
        return false;
    }
    Movimientos(nombres, t, [&](const std::string& n) { return e.IndiceVariable(n); },
                [&](int desde, int hasta) { MoverVariable(e, desde, hasta, true); });
    e.Modificado = true;
    return true;
}

// Sorting makes the result follow study order, whatever the order of selection. Names are kept
// because indices shift with the moves.
std::vector<std::string> Nombres(const std::vector<int>& indices) {
    std::vector<int> orden = indices;
    std::sort(orden.begin(), orden.end());
    std::vector<std::string> nombres;
    for (int i : orden) nombres.push_back(EstudioActual().NombreVariable(i));
    return nombres;
}

}  // namespace

std::vector<std::string> OrdenTrasMover(const std::vector<std::string>& nombres, int t) {
    const TEstudi& e = EstudioActual();
    std::vector<std::string> orden;
    for (int i = 0; i < e.NumVariables(); ++i) orden.push_back(e.NombreVariable(i));
    if (nombres.empty()) return orden;
    const auto indice = [&](const std::string& n) {
        // An unknown name yields orden.size(), which the range test below turns into no move.
        return static_cast<int>(std::find(orden.begin(), orden.end(), n) - orden.begin());
    };
    Movimientos(nombres, t, indice, [&](int desde, int hasta) {
        if (desde < 0 || desde >= static_cast<int>(orden.size()) || hasta < 0 ||
            hasta >= static_cast<int>(orden.size()))
            return;
        std::string nombre = orden[static_cast<std::size_t>(desde)];
        orden.erase(orden.begin() + desde);
        // hasta counts in the list already shortened by the erase, so it is the final index.
        orden.insert(orden.begin() + hasta, std::move(nombre));
    });
    return orden;
}

bool MoverVariables(const std::vector<int>& seleccionadas, DestinoMover destino, int delante) {
    const TEstudi& e = EstudioActual();
    if (seleccionadas.empty() || (destino == DestinoMover::Delante && delante < 0)) {
        MostrarError("No hay variables seleccionadas", "Variables");
        return false;
    }
    if (destino == DestinoMover::Delante &&
        std::find(seleccionadas.begin(), seleccionadas.end(), delante) != seleccionadas.end()) {
        MostrarError("Ha seleccionado la misma variable", "Variables");
        return false;
    }
    const std::vector<std::string> nombres = Nombres(seleccionadas);
    std::string nombreDestino;
    if (destino == DestinoMover::Primero) nombreDestino = e.NombreVariable(0);
    if (destino == DestinoMover::Ultimo) nombreDestino = e.NombreVariable(e.NumVariables() - 1);
    if (destino == DestinoMover::Delante) nombreDestino = e.NombreVariable(delante);
    const int t = e.IndiceVariable(nombreDestino);
    if (nombreDestino.empty() || t < 0) {
        MostrarError("Posición de destino incorrecta", kTituloMover);
        return false;
    }
    // For Ultimo, t + 1 is one past the end, so the names count as standing before it and go in
    // turn to the last index.
    return MoverA(nombres, destino == DestinoMover::Ultimo ? t + 1 : t);
}

bool MoverDetras(const std::vector<int>& seleccionadas, const std::string& detras) {
    const TEstudi& e = EstudioActual();
    const int t = e.IndiceVariable(detras);
    if (seleccionadas.empty() || t < 0) {
        MostrarError("Posición de destino incorrecta", kTituloMover);
        return false;
    }
    return MoverA(Nombres(seleccionadas), t + 1);
}

int TBusquedaTecleada::Tecla(char32_t tecla, double segundos, const std::vector<std::string>& nombres) {
    // The gap is cut to whole seconds: 2.9 still extends the prefix, 3.0 starts a new one.
    if (std::floor(segundos - ultima_) > 2) prefijo_.clear();
    std::string letra;
    cp1252::AppendUtf8(letra, tecla);
    prefijo_ += cp1252::Upper(letra);
    ultima_ = segundos;
    const std::size_t largo = cp1252::Length(prefijo_);
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        const std::string nombre = cp1252::Upper(nombres[i]);
        // Comparing over the shorter length lets a typed P10 stop at an earlier P1.
        const std::size_t n = std::min(largo, cp1252::Length(nombre));
        if (cp1252::Left(nombre, n) == cp1252::Left(prefijo_, n)) return static_cast<int>(i);
    }
    return -1;
}

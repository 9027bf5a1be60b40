/*
 * Moves bases between an available and a chosen list, both held as names, and stores the chosen
 * ones in the current study's variables. Abrir comes first: it drops indices that name no
 * variable, which Aceptar relies on, and fills Elegidas from the bases already stored. Refrescar
 * then derives Disponibles as whatever is not chosen. The adding and removing methods work on the
 * two lists alone, so the study's variables stay as they were until Aceptar.
 */
#include "variables/SelBases.h"

#include <algorithm>

#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "variables/BasesTabulacion.h"
#include "variables/ListasTraspaso.h"

namespace {

constexpr const char* kBasesDiferentes =
    "Ha seleccionado ud. variables con bases diferentes. La selección actual sustituirá a la anterior.¿ Desea continuar ?";
constexpr const char* kTextoBaseTotal = "Base total";

TIntegerList Enteros(const std::vector<int>& lista) {
    TIntegerList l;
    for (int i : lista) l.Anadir(i);
    return l;
}

}  // namespace

TSelBases::TSelBases(std::vector<int> lista) : lista_(std::move(lista)) {}

bool TSelBases::Abrir() {
    TEstudi& e = EstudioActual();
    lista_.erase(std::remove_if(lista_.begin(), lista_.end(), [&](int i) { return !e.Variable(i); }), lista_.end());
    if (lista_.empty()) return false;
    std::vector<std::int32_t> inicial;
    if (lista_.size() == 1) {
        inicial = e.Variable(lista_.front())->Bases().Items();
    } else {
        const TIntegerList indices = Enteros(lista_);
        // The question comes up only when the variables' bases differ; any answer but yes leaves
        // before Elegidas is touched.
        if (!e.MismasBases(indices) && Preguntar(kBasesDiferentes, kTitulo) != kRespuestaSi) return false;
        inicial = e.BasesComunes(indices).Items();
    }
    Elegidas.clear();
    // A negative stored index stands for the total base, the counterpart of the -1 that Aceptar
    // writes.
    for (std::int32_t b : inicial) Elegidas.push_back(b < 0 ? std::string(kBaseTotal) : e.NombreBase(b));
    // A variable without bases is shown as having the total base alone, and Aceptar turns that
    // state back into no bases.
    if (Elegidas.empty()) Elegidas.push_back(kBaseTotal);
    Refrescar();
    // Refrescar has just set the flag, so it must be cleared after that call or a freshly opened
    // picker would count as changed.
    cambiado_ = false;
    return true;
}

std::string TSelBases::Caption() const {
    const TVariable* v = lista_.empty() ? nullptr : EstudioActual().Variable(lista_.front());
    if (lista_.size() > 1) return Traducir("Múltiples variables - Selección de bases");
    return (v ? v->Nombre() : std::string()) + " - " + Traducir("Selección de bases");
}

void TSelBases::Refrescar() {
    const TEstudi& e = EstudioActual();
    auto elegida = [&](const std::string& n) { return std::find(Elegidas.begin(), Elegidas.end(), n) != Elegidas.end(); };
    Disponibles.clear();
    if (!elegida(kBaseTotal)) Disponibles.push_back(kBaseTotal);
    for (int b = 0; b < e.NumBases(); ++b)
        if (!elegida(e.NombreBase(b))) Disponibles.push_back(e.NombreBase(b));
    cambiado_ = true;
}

void TSelBases::Anadir(const std::vector<int>& seleccion) {
    TraspasarSeleccion(Disponibles, Elegidas, seleccion);
    cambiado_ = true;
}

void TSelBases::AnadirTodas() {
    TraspasarTodos(Disponibles, Elegidas);
    cambiado_ = true;
}

void TSelBases::Quitar(const std::vector<int>& seleccion) {
    TraspasarSeleccion(Elegidas, Disponibles, seleccion);
    cambiado_ = true;
}

void TSelBases::QuitarTodas() {
    TraspasarTodos(Elegidas, Disponibles);
    cambiado_ = true;
}

std::string TSelBases::Pista(const std::string& item) {
    if (item == kBaseTotal) return kTextoBaseTotal;
    const TEstudi& e = EstudioActual();
    return e.DefinicionBase(e.IndiceBase(item));
}

void TSelBases::Aceptar() {
    TEstudi& e = EstudioActual();
    const bool soloTotal = Elegidas.size() == 1 && Elegidas.front() == kBaseTotal;
    for (int i : lista_) {
        TVariable& v = *e.Variable(i);
        // Clearing first makes the choice replace the old bases; with only the total base chosen,
        // the variable is left with none.
        v.BorrarBases();
        if (soloTotal) continue;
        for (const std::string& nombre : Elegidas) {
            if (nombre == kBaseTotal)
                v.AnadirBase(-1);
            else
                v.AnadirBasePorNombre(nombre);
        }
    }
    e.Modificado = true;
}

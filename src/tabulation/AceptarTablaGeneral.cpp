/*
 * Turns an accepted definition of a general table into finished tables. Aceptar keeps an order
 * that matters: the checks common to all kinds, unit coding of uncoded variables, the choice of
 * kind, the checks of that kind, and then the builds by calculation group. A built table goes to
 * the matching function in Destino when one is set and otherwise to MostrarTablaGeneral.
 * codificadas_ gathers the names coded across calls of Aceptar, and Cerrar takes that coding off
 * again, so it has to follow the last Aceptar.
 */
#include "tabulation/AceptarTablaGeneral.h"

#include <algorithm>

#include "model/Variable.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "tabulation/AceptarTabulacion.h"
#include "tabulation/BibliotecaTablas.h"
#include "tabulation/CodificacionUnitaria.h"
#include "tabulation/EstadisticosTabla.h"
#include "tabulation/GruposCalculo.h"
#include "tabulation/TablaGeneralRegistros.h"
#include "tabulation/VariableTabla.h"

namespace {

void Error(const std::string& texto) { MostrarError(texto, kTituloTablaGeneral); }

std::vector<TItemTabula> Items(const TListaTabula& lista) {
    std::vector<TItemTabula> items;
    for (const TEntradaTabula& e : lista) items.push_back(e.Item);
    return items;
}

std::vector<int> Variables(const TListaTabula& lista) {
    std::vector<int> v;
    for (const TEntradaTabula& e : lista) v.push_back(e.Item.Variable);
    return v;
}

// Counts the entries that ask for the statistic; a Posicion below 0 means it is not in the entry's
// list.
int Veces(const std::vector<const TEntradaTabula*>& entradas, int codigo) {
    int n = 0;
    for (const TEntradaTabula* e : entradas) n += e->Item.Estadisticos.Posicion(codigo) >= 0 ? 1 : 0;
    return n;
}

// The first pair statistic asked by exactly one entry, by precedence: Student
// t, correlation, ratio; -1 when none.
int ParSolo(const std::vector<const TEntradaTabula*>& entradas) {
    // A count of 0, or of 2 and more, passes. With Student t in two entries and correlation in
    // one, t is passed over and correlation returned.
    for (int codigo : {kEntradaTStudent, kEntradaCorrelacion, kEntradaRatio})
        if (Veces(entradas, codigo) == 1) return codigo;
    return -1;
}

// Pointers into lista, valid while the list is neither changed nor destroyed.
std::vector<const TEntradaTabula*> Todas(const TListaTabula& lista) {
    std::vector<const TEntradaTabula*> r;
    for (const TEntradaTabula& e : lista) r.push_back(&e);
    return r;
}

// An entry counts in each base it has. If A has base 0 and B has bases 0 and 1, both asking for
// Student t, base 0 counts two and passes, while base 1 counts one and is reported. The first
// failing base ends the check, so one message is shown.
bool ComprobarParesMismaBase(const TListaTabula& filas) {
    for (int b = 0; b < NumBases(); ++b) {
        std::vector<const TEntradaTabula*> deLaBase;
        for (const TEntradaTabula& e : filas)
            if (e.Item.Bases.Posicion(b) >= 0) deLaBase.push_back(&e);
        const int solo = ParSolo(deLaBase);
        if (solo < 0) continue;
        if (solo == kEntradaTStudent)
            Error(Traducir("El estadístico de la T de Student debe aplicarse al menos") + " " +
                  Traducir("a dos variables de la misma base"));
        else if (solo == kEntradaCorrelacion)
            Error(Traducir("El estadístico del Coeficiente de Correlación debe aplicarse al menos") + " " +
                  Traducir("a dos variables de la misma base"));
        else
            Error(Traducir("El estadístico del Ratio debe aplicarse al menos a dos variables de la misma base"));
        return false;
    }
    return true;
}

bool ComprobarPares(const TListaTabula& lista) {
    switch (ParSolo(Todas(lista))) {
        case kEntradaTStudent:
            Error(Traducir("El estadístico de la T de Student debe aplicarse al menos a dos variables"));
            return false;
        case kEntradaCorrelacion:
            Error(Traducir("El estadístico del Coeficiente de Correlación debe aplicarse al menos a dos variables"));
            return false;
        case kEntradaRatio:
            Error(Traducir("El estadístico del Ratio debe aplicarse al menos a dos variables"));
            return false;
        default: return true;
    }
}

// repetida changes the wording for the cells kind alone; the other kinds ignore it.
std::string MensajeMemoria(ClaseTablaGeneral clase, bool repetida) {
    switch (clase) {
        case ClaseTablaGeneral::Filas:
            return Traducir("No hay suficiente memoria para realizar la tabulación general de descriptivos");
        case ClaseTablaGeneral::EstadisticosFilas:
            return Traducir("No hay suficiente memoria para realizar toda la tabulación general de") + " " +
                   Traducir("estadísticos en filas");
        case ClaseTablaGeneral::EstadisticosColumnas:
            return Traducir("No hay suficiente memoria para realizar toda la tabulación general de") + " " +
                   Traducir("estadísticos en columnas");
        case ClaseTablaGeneral::EstadisticosCeldas:
            return Traducir(repetida ? "No hay suficiente memoria para realizar toda la tabulación general de"
                                     : "No hay suficiente memoria para realizar la tabulación general de") +
                   " " + Traducir("estadísticos en celdas");
    }
    return {};
}

// Builds one table of the kind and hands it on; false when the memory could
// not be had.
template <class T, class Calculo>
bool Entregar(const std::function<void(std::unique_ptr<T>)>& destino, const Calculo& calcular) {
    // On failure the table is destroyed here and destino is never called; on success ownership
    // passes on with the pointer.
    auto tabla = std::make_unique<T>();
    if (!calcular(*tabla)) return false;
    if (destino)
        destino(std::move(tabla));
    else
        MostrarTablaGeneral(std::move(tabla));
    return true;
}

}  // namespace

// release gives up ownership before Mostrar, so nothing here deletes the table afterwards.
void MostrarTablaGeneral(std::unique_ptr<TTabGenFil> tabla) { tabla.release()->Mostrar(false); }
void MostrarTablaGeneral(std::unique_ptr<TTabGenEstFil> tabla) { tabla.release()->Mostrar(false); }
void MostrarTablaGeneral(std::unique_ptr<TTabGenEstCol> tabla) { tabla.release()->Mostrar(false); }
void MostrarTablaGeneral(std::unique_ptr<TTabGenEstCel> tabla) { tabla.release()->Mostrar(false); }

// Cells decide first, even with no columns, which is why ComprobarClase still has to test the
// columns for that kind. With columns but no cells, the kind depends on whether the columns side
// is the active one.
ClaseTablaGeneral ClaseDeDefinicion(const TDefinicionTablaGeneral& d) {
    if (!d.Celdas.empty()) return ClaseTablaGeneral::EstadisticosCeldas;
    if (d.Columnas.empty()) return ClaseTablaGeneral::Filas;
    return d.Activo(kLadoColumnas) ? ClaseTablaGeneral::EstadisticosColumnas : ClaseTablaGeneral::EstadisticosFilas;
}

// Stops at the first failure. The test for a negative side has to come before the cast to
// LadoTablaGeneral below.
bool TAceptacionTablaGeneral::Comprobar() const {
    if (definicion_.Filas.empty()) {
        Error(Traducir("Debe definir variables en filas"));
        return false;
    }
    if (NumRegistrosSeleccionados() == 0) {
        Error(Traducir("No hay registros de datos seleccionados.") + "\r" +
              Traducir("Debe cambiar la selección de datos para tabular"));
        return false;
    }
    if (definicion_.LadoConEstadisticos() < 0) {
        Error(Traducir("Debe asociar estadísticos a variables"));
        return false;
    }
    const TListaTabula& conEstadisticos = definicion_.Lista(static_cast<LadoTablaGeneral>(definicion_.LadoConEstadisticos()));
    if (std::any_of(conEstadisticos.begin(), conEstadisticos.end(),
                    [](const TEntradaTabula& e) { return e.Item.Estadisticos.Count() == 0; })) {
        Error(Traducir("Todas las variables deben tener estadísicos asociados"));
        return false;
    }
    return ComprobarBasesTabula({&definicion_.Columnas, &definicion_.Filas, &definicion_.Celdas}, kTituloTablaGeneral);
}

// Variables are coded by name, once each, even when they stand in both columns and rows; those
// with codes already, or not found in the study, are left out. A side whose Activo is true is
// skipped.
void TAceptacionTablaGeneral::Codificar() {
    std::vector<std::string> nombres;
    auto anadir = [&](const TListaTabula& lista) {
        for (const TEntradaTabula& e : lista) {
            const TVariable* v = VariableDelEstudio(e.Item.Variable);
            if (v && v->NumCodigos() == 0 && std::find(nombres.begin(), nombres.end(), v->Nombre()) == nombres.end())
                nombres.push_back(v->Nombre());
        }
    };
    if (!definicion_.Activo(kLadoColumnas)) anadir(definicion_.Columnas);
    if (!definicion_.Activo(kLadoFilas)) anadir(definicion_.Filas);
    if (nombres.empty()) return;
    CodificacionUnitaria(nombres);
    // Names from earlier calls stay in the list, so Cerrar can undo them all at once.
    for (const std::string& n : nombres)
        if (std::find(codificadas_.begin(), codificadas_.end(), n) == codificadas_.end()) codificadas_.push_back(n);
}

bool TAceptacionTablaGeneral::ComprobarClase(ClaseTablaGeneral clase) const {
    switch (clase) {
        case ClaseTablaGeneral::Filas:
        // Rows are tested base by base; columns and cells, below, as one whole list.
        case ClaseTablaGeneral::EstadisticosFilas: return ComprobarParesMismaBase(definicion_.Filas);
        case ClaseTablaGeneral::EstadisticosColumnas: return ComprobarPares(definicion_.Columnas);
        case ClaseTablaGeneral::EstadisticosCeldas:
            if (definicion_.Columnas.empty()) {
                Error(Traducir("Debe definir las variables en columnas"));
                return false;
            }
            // Comprobar looks at one side, the one LadoConEstadisticos names, so the cells are
            // gone through here whatever that side is.
            for (const TEntradaTabula& e : definicion_.Celdas)
                if (e.Item.Estadisticos.Count() == 0) {
                    Error(Traducir("Debe asociar estadísticos a todas las variables de celdas"));
                    return false;
                }
            return ComprobarPares(definicion_.Celdas);
    }
    return false;
}

void TAceptacionTablaGeneral::Construir(ClaseTablaGeneral clase, int variable, int codigo, bool repetida) {
    // Every build takes fresh copies of the entries (the kinds consume the row bases).
    const TDefinicionTablaGeneral& d = definicion_;
    const bool calPor = d.CalPor;
    bool hecha = false;
    switch (clase) {
        case ClaseTablaGeneral::Filas:
            hecha = Entregar<TTabGenFil>(Destino.Filas,
                                         [&](TTabGenFil& t) { return t.Calcular(Items(d.Filas), variable, codigo); });
            break;
        case ClaseTablaGeneral::EstadisticosFilas:
            hecha = Entregar<TTabGenEstFil>(Destino.EstadisticosFilas, [&](TTabGenEstFil& t) {
                // Columns go as bare variable numbers in this kind; the rows take their statistics
                // and bases along as full items.
                return t.Calcular(Variables(d.Columnas), Items(d.Filas), variable, codigo, calPor);
            });
            break;
        case ClaseTablaGeneral::EstadisticosColumnas:
            hecha = Entregar<TTabGenEstCol>(Destino.EstadisticosColumnas, [&](TTabGenEstCol& t) {
                return t.Calcular(Items(d.Columnas), Items(d.Filas), variable, codigo, calPor);
            });
            break;
        case ClaseTablaGeneral::EstadisticosCeldas:
            hecha = Entregar<TTabGenEstCel>(Destino.EstadisticosCeldas, [&](TTabGenEstCel& t) {
                return t.Calcular(Variables(d.Columnas), Items(d.Filas), Items(d.Celdas), variable, codigo, calPor);
            });
            break;
    }
    // tablas_ counts the tables handed on; a failed build shows its message and leaves the count
    // alone.
    if (hecha)
        ++tablas_;
    else
        Error(MensajeMemoria(clase, repetida));
}

// False means a common check failed. True says no more than that those passed: it is returned too
// when ComprobarClase refuses or a build fails, with tablas_ telling how many tables came out.
bool TAceptacionTablaGeneral::Aceptar() {
    CursorEsperaScoped espera;
    tablas_ = 0;
    if (!Comprobar()) return false;
    Codificar();
    const ClaseTablaGeneral clase = ClaseDeDefinicion(definicion_);
    if (!ComprobarClase(clase)) return true;
    // Comes after both sets of checks, so a refused definition is not remembered.
    definicion_.Recordar();
    // The callback answers true even after a failed build.
    RepetirPorGruposCalculo([&](int variable, int codigo, bool repetida) {
        Construir(clase, variable, codigo, repetida);
        return true;
    });
    return true;
}

// Clearing the list makes a second call do nothing.
void TAceptacionTablaGeneral::Cerrar() {
    if (!codificadas_.empty()) QuitarCodificacionUnitaria(codificadas_);
    codificadas_.clear();
}

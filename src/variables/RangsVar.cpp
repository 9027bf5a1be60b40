/*
 * Loads the ranges of the selected variables into a grid, takes edits there and writes the rows
 * back to the study. The constructor drops indices without a variable and finds out whether the
 * rest agree; that result decides if the grid starts filled, if a notice is due and if writing
 * must replace. Edits stay in the grid until Escribir, which checks nothing itself, so Comprobar
 * has to run before it.
 */
#include "variables/RangsVar.h"

#include <algorithm>

#include "formula/Evaluador.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kTitulo = "Rangos de la variable";
constexpr const char* kNoIguales =
    "Se ha detectado que los rangos no son iguales.\rLos nuevos rangos creados podrán añadirse o sustituir a los ya "
    "existentes para todas las variables seleccionadas.";
constexpr const char* kRepetido = "El nombre de rango está repetido";
constexpr const char* kNoCorrecta = "La definición de rango no es correcta";
constexpr const char* kIncorrecta = "Definición de rango incorrecta";
constexpr const char* kBorrar = "Se van a borrar los rangos¿ Desea continuar ?";
constexpr int kCortePegadoNombre = 255;

}  // namespace

// Only the success of the reading counts; the two bounds and the final position are discarded.
// Positions start at 1.
bool IntervaloValido(const std::string& texto) {
    int posicion = 1;
    double bajo = 0, alto = 0;
    return TEvaluador::LeerRangoReales(texto, posicion, bajo, alto);
}

TRangsVar::TRangsVar(std::vector<int> lista)
    : lista_(std::move(lista)),
      rejilla_({"", "Texto", "Rango de valores"}, true, {0, kLimiteNombre, kLimiteIntervalo}, FilaConColumnas({1, 2})) {
    TEstudi& e = EstudioActual();
    // Must come before any use of the list: here and in Escribir the pointer from Variable(i) is
    // dereferenced without a test.
    lista_.erase(std::remove_if(lista_.begin(), lista_.end(), [&](int i) { return !e.Variable(i); }), lista_.end());
    if (lista_.empty()) return;
    TIntegerList indices;
    for (int i : lista_) indices.Anadir(i);
    iguales_ = lista_.size() == 1 || e.MismosRangos(indices);
    if (!iguales_) return;
    const TVariable& v = *e.Variable(lista_.front());
    std::vector<std::vector<std::string>> filas;
    for (int r = 0; r < v.NumRangos(); ++r) filas.push_back({v.EtiquetaRango(r), v.DefinicionRango(r)});
    rejilla_.Cargar(filas);
}

std::string TRangsVar::Caption() const {
    if (lista_.size() > 1) return Traducir("Selección múltiple") + " - " + Traducir("Rangos de las variables");
    const TVariable* v = lista_.empty() ? nullptr : EstudioActual().Variable(lista_.front());
    return (v ? v->Nombre() : std::string()) + " - " + Traducir(kTitulo);
}

void TRangsVar::Avisar() const {
    if (!iguales_) MostrarMensaje(kNoIguales, kTitulo);
}

bool TRangsVar::Guardar(int columna, int fila, const std::string& texto, bool comprobar) {
    const char* rechazo = nullptr;
    if (comprobar && columna == 1 && !texto.empty() && rejilla_.BuscarEnColumna(1, texto, fila) >= 0) rechazo = kRepetido;
    if (comprobar && columna == 2 && !IntervaloValido(texto)) rechazo = kNoCorrecta;
    if (rechazo) {
        // Comparing pointers is enough, since rechazo can only hold one of the two constants
        // assigned above. The refused text is not stored.
        MostrarError(rechazo, rechazo == kRepetido ? "" : kTitulo);
        rejilla_.FijarActual(columna, fila);
        return false;
    }
    if (rejilla_.Guardar(columna, fila, texto)) cambiado_ = true;
    return true;
}

bool TRangsVar::Eliminar(int arriba, int abajo) {
    if (Preguntar(kBorrar, kTitulo) != kRespuestaSi) return false;
    rejilla_.BorrarFilas(arriba, abajo);
    cambiado_ = true;
    return true;
}

std::string TRangsVar::Copiar(int arriba, int abajo) const {
    std::string texto;
    // The selection is clamped to the existing rows from 1 on: with a last row of 3, asking for 0
    // to 99 copies rows 1 to 3.
    for (int f = std::max(arriba, 1); f <= std::min(abajo, rejilla_.UltimaFila()); ++f)
        texto += rejilla_.Celda(1, f) + "\t" + rejilla_.Celda(2, f) + "\r\n";
    return texto;
}

void TRangsVar::Pegar(const std::string& texto) {
    rejilla_.PegarSeguido(texto, {0, kCortePegadoNombre, kLimiteIntervalo});
    cambiado_ = true;
}

bool TRangsVar::Comprobar() {
    // Stops short of the last row, the blank one kept for new input. Rows whose name is blank are
    // passed over without reading their interval.
    for (int f = 1; f < rejilla_.UltimaFila(); ++f) {
        if (rejilla_.CeldaRecortada(1, f).empty() || IntervaloValido(rejilla_.Celda(2, f))) continue;
        MostrarError(kIncorrecta, kTitulo);
        rejilla_.FijarActual(2, f);
        return false;
    }
    return true;
}

void TRangsVar::Escribir(MezclaReglas mezcla) {
    TEstudi& e = EstudioActual();
    // When the ranges were equal the grid already holds them, so mezcla is ignored and they are
    // cleared first; adding would put the loaded rows on top of themselves.
    const bool sustituir = iguales_ || mezcla == MezclaReglas::Sustituir;
    for (int i : lista_) {
        TVariable& v = *e.Variable(i);
        if (sustituir) v.BorrarRangos();
        for (int f = 1; f < rejilla_.UltimaFila(); ++f) v.AnadirRango(rejilla_.Celda(1, f), rejilla_.Celda(2, f));
    }
    e.Modificado = true;
}

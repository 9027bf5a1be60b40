/*
 * Splits one variable's codes into visible and hidden labels, lets them be moved across, and
 * writes the result to a whole list of variables. Abrir fills both lists and must come before the
 * moves; until Aceptar, moves change just these lists. Codes are matched by label, so the listed
 * variables may hold them in different positions.
 */
#include "variables/CodVis.h"

#include "model/Variable.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "variables/ListasTraspaso.h"

TCodVis::TCodVis(std::vector<int> lista) : lista_(std::move(lista)) {}

bool TCodVis::Abrir() {
    const TVariable* v = lista_.empty() ? nullptr : EstudioActual().Variable(lista_.front());
    if (!v) return false;
    Visibles.clear();
    Invisibles.clear();
    for (int c = 0; c < v->NumCodigos(); ++c) (v->CodigoVisible(c) ? Visibles : Invisibles).push_back(v->EtiquetaCodigo(c));
    cambiado_ = false;
    return true;
}

void TCodVis::Ocultar(const std::vector<int>& seleccion) {
    if (seleccion.empty()) return;
    TraspasarSeleccion(Visibles, Invisibles, seleccion, true);
    cambiado_ = true;
}

// Counts as a change even if no label was left to move, unlike Ocultar with an empty selection.
void TCodVis::OcultarTodos() {
    TraspasarTodos(Visibles, Invisibles, true);
    cambiado_ = true;
}

void TCodVis::Mostrar(const std::vector<int>& seleccion) {
    if (seleccion.empty()) return;
    TraspasarSeleccion(Invisibles, Visibles, seleccion, true);
    cambiado_ = true;
}

void TCodVis::MostrarTodos() {
    TraspasarTodos(Invisibles, Visibles, true);
    cambiado_ = true;
}

// Empty text when there is no reference variable or it lacks the label.
std::string TCodVis::Pista(const std::string& etiqueta) const {
    const TVariable* v = lista_.empty() ? nullptr : EstudioActual().Variable(lista_.front());
    const int c = v ? v->PosicionCodigo(etiqueta) : -1;
    return c < 0 ? std::string() : etiqueta + "=" + v->DefinicionCodigo(c);
}

void TCodVis::Aceptar() {
    TEstudi& e = EstudioActual();
    for (int i : lista_) {
        TVariable* v = e.Variable(i);
        if (!v) continue;
        for (const std::string& etiqueta : Visibles) v->SetCodigoVisible(v->PosicionCodigo(etiqueta), true);
        for (const std::string& etiqueta : Invisibles) v->SetCodigoVisible(v->PosicionCodigo(etiqueta), false);
    }
    // The flags are written in any case, but the study is marked as modified just when a move was
    // made since Abrir.
    if (cambiado_) e.Modificado = true;
}

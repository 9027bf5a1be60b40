/*
 * Splits the codes shared by several variables into two lists of labels, those considered and
 * those set aside, and stores the second as each variable's CodigosExceptoOrden. Abrir has to
 * succeed first, on a fresh object, because it appends to both lists. The moves then touch only
 * the labels, and the variables change in Aceptar.
 */
#include "variables/OrdCodis.h"

#include <algorithm>

#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"

TOrdCodis::TOrdCodis(std::vector<int> lista) : lista_(std::move(lista)) {}

bool TOrdCodis::Abrir() {
    TEstudi& e = EstudioActual();
    TIntegerList indices;
    for (int i : lista_) {
        if (!e.Variable(i)) return false;
        indices.Anadir(i);
    }
    int primero = 0, ultimo = 0;
    if (lista_.empty() || !MismosCodigos(e, indices, primero, ultimo)) return false;
    const TVariable& v = *e.Variable(lista_.front());
    const TIntegerList& fuera = v.CodigosExceptoOrden;
    // Stored exclusions are shown only if they are the same in all the variables; otherwise every
    // code starts as considered.
    const bool iguales = std::all_of(lista_.begin(), lista_.end(), [&](int i) {
        return e.Variable(i)->CodigosExceptoOrden.Items() == fuera.Items();
    });
    std::vector<bool> apartado(static_cast<std::size_t>(v.NumCodigos()), false);
    if (iguales) {
        for (std::int32_t c : fuera.Items()) {
            // Positions out of range and repeats are skipped: with 5 codes, a stored 3, 3, 9 sets
            // aside just code 3, once.
            if (c < 0 || c >= v.NumCodigos() || apartado[static_cast<std::size_t>(c)]) continue;
            apartado[static_cast<std::size_t>(c)] = true;
            NoConsiderados.push_back(v.EtiquetaCodigo(c));
        }
    }
    for (int c = 0; c < v.NumCodigos(); ++c)
        if (!apartado[static_cast<std::size_t>(c)]) Considerados.push_back(v.EtiquetaCodigo(c));
    return true;
}

std::string TOrdCodis::Titulo() const {
    const TVariable* v = lista_.empty() ? nullptr : EstudioActual().Variable(lista_.front());
    return (v ? v->Nombre() : std::string()) + " - " + kTitulo;
}

// Moved labels go to the end of a in their old order: from A B C D, selection 2, 0, 2 becomes 0,
// 2, so a gains A and C, and B and D stay. Indices must not be negative, as one would never match
// and would hold up those after it.
void TOrdCodis::Mover(std::vector<std::string>& de, std::vector<std::string>& a, std::vector<int> seleccion) {
    std::sort(seleccion.begin(), seleccion.end());
    seleccion.erase(std::unique(seleccion.begin(), seleccion.end()), seleccion.end());
    std::vector<std::string> quedan;
    std::size_t k = 0;
    for (int i = 0; i < static_cast<int>(de.size()); ++i) {
        if (k < seleccion.size() && seleccion[k] == i) {
            a.push_back(de[static_cast<std::size_t>(i)]);
            ++k;
        } else {
            quedan.push_back(de[static_cast<std::size_t>(i)]);
        }
    }
    de = std::move(quedan);
}

void TOrdCodis::Incluir(const std::vector<int>& seleccion) {
    Mover(Considerados, NoConsiderados, seleccion);
    cambiado_ = true;
}

void TOrdCodis::Excluir(const std::vector<int>& seleccion) {
    Mover(NoConsiderados, Considerados, seleccion);
    cambiado_ = true;
}

void TOrdCodis::IncluirTodos() {
    NoConsiderados.insert(NoConsiderados.end(), Considerados.begin(), Considerados.end());
    Considerados.clear();
    cambiado_ = true;
}

void TOrdCodis::ExcluirTodos() {
    Considerados.insert(Considerados.end(), NoConsiderados.begin(), NoConsiderados.end());
    NoConsiderados.clear();
    cambiado_ = true;
}

// Keeps the selection near its old place: first index 4 with 3 entries left gives 2.
int TOrdCodis::SeleccionTrasMover(int primeraSeleccion, int cuenta) {
    if (cuenta <= 0) return -1;
    return primeraSeleccion < 0 ? 0 : std::min(primeraSeleccion, cuenta - 1);
}

void TOrdCodis::Aceptar() {
    TEstudi& e = EstudioActual();
    for (int i : lista_) {
        TVariable* v = e.Variable(i);
        if (!v) continue;
        v->CodigosExceptoOrden.Clear();
        for (const std::string& etiqueta : NoConsiderados) {
            // Labels are looked up in each variable separately, and one it lacks is skipped.
            const int c = v->PosicionCodigo(etiqueta);
            if (c >= 0) v->CodigosExceptoOrden.Anadir(c);
        }
    }
    if (cambiado_) e.Modificado = true;
}

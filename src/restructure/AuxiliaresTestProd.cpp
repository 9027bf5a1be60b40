/*
 * Holds the decisions behind the product-test helper dialogs as plain functions on lists and text.
 * Names are looked up by position without regard to case, and TParesProducto relies on its two
 * blocks running in parallel: Elegir pairs the names at one position, Devolver removes that
 * position from both, and ConstruirFilas turns the pairs into rows.
 */
#include "restructure/AuxiliaresTestProd.h"

#include <algorithm>

#include "model/Variable.h"
#include "model/VariableFisica.h"
#include "platform/Cp1252.h"
#include "restructure/CopiaSubfichero.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "transform/RejillaCalVar.h"

namespace {

bool Igual(const std::string& a, const std::string& b) { return cp1252::Upper(a) == cp1252::Upper(b); }

int Posicion(const std::vector<std::string>& lista, const std::string& nombre) {
    const auto it = std::find_if(lista.begin(), lista.end(), [&](const std::string& n) { return Igual(n, nombre); });
    return it == lista.end() ? -1 : static_cast<int>(it - lista.begin());
}

}  // namespace

std::vector<std::string> CodigosBinarizacion(bool parcial, const std::string& caja) {
    std::vector<std::string> codigos;
    if (!parcial) return codigos;
    std::size_t inicio = 0;
    while (inicio <= caja.size()) {
        // A missing slash becomes the end of the text, so the last piece is taken too and the loop
        // then ends. Empty pieces are dropped: 1//3 gives (1) and (3).
        const std::size_t barra = std::min(caja.find('/', inicio), caja.size());
        const std::string pieza = SinBlancos(caja.substr(inicio, barra - inicio));
        if (!pieza.empty()) codigos.push_back("(" + pieza + ")");
        inicio = barra + 1;
    }
    return codigos;
}

std::vector<std::string> TodosLosCodigos(const TVariable& variable) {
    std::vector<std::string> codigos;
    for (int c = 0; c < variable.NumCodigos(); ++c) codigos.push_back("(" + variable.DefinicionCodigo(c) + ")");
    return codigos;
}

std::string AnadirCodigoCaja(const std::string& caja, const std::string& definicion) {
    return caja.empty() ? definicion : caja + "/" + definicion;
}

std::vector<std::string> RangoVariables(const std::vector<std::string>& lista, const std::string& inicial,
                                        const std::string& final_) {
    const int desde = Posicion(lista, inicial);
    const int hasta = Posicion(lista, final_);
    // A missing last name has position -1 and so also falls under hasta < desde.
    if (desde < 0 || hasta < desde) return {};
    return {lista.begin() + desde, lista.begin() + hasta + 1};
}

void TParesProducto::Elegir(const std::string& nombre) {
    int b = Posicion(Bloque1, nombre);
    if (b < 0) b = Posicion(Bloque2, nombre);
    const auto k = static_cast<std::size_t>(b);
    // A position past the end of the shorter block has no partner and chooses nothing.
    if (b < 0 || k >= Bloque1.size() || k >= Bloque2.size()) return;
    const std::pair<std::string, std::string> par{Bloque1[k], Bloque2[k]};
    if (std::find(Pares.begin(), Pares.end(), par) == Pares.end()) Pares.push_back(par);
}

void TParesProducto::Devolver(const std::string& nombre) {
    // Searched in the first block alone; a name found just in the second changes nothing.
    const int b = Posicion(Bloque1, nombre);
    if (b < 0) return;
    const auto k = static_cast<std::size_t>(b);
    if (k < Bloque2.size()) Bloque2.erase(Bloque2.begin() + b);
    Bloque1.erase(Bloque1.begin() + b);
}

TFilasProducto TParesProducto::ConstruirFilas(const std::string& producto1, const std::string& producto2, bool copia,
                                              bool peso) const {
    TFilasProducto filas{.copia = copia, .peso = peso};
    const std::string p1 = NombreEnFormula(producto1);
    const std::string p2 = NombreEnFormula(producto2);
    const bool directo = copia || peso;
    for (const auto& [a, b] : Pares) {
        const std::string va = directo ? a : "[" + a + "]";
        const std::string vb = directo ? b : "[" + b + "]";
        // Conditions and values must stay in step. For a pair A, B the four values are [A], [B],
        // [B], [A], or A, B, A, B when directo is set.
        filas.condiciones.insert(filas.condiciones.end(), {p1 + "=1", p2 + "=1", p1 + "=2", p2 + "=2"});
        filas.valores.insert(filas.valores.end(), {va, vb, directo ? va : vb, directo ? vb : va});
    }
    return filas;
}


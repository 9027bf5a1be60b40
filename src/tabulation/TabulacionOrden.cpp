// Ordering of the code cells of a block by their counts, ascending or
// descending, with the exception codes last and, with code groups, the
// groups ordered by their totals.
#include <cmath>
#include <map>

#include "model/Variable.h"
#include "study/EstudioActual.h"
#include "tabulation/Tabulacion.h"

namespace {

// Rounded counts must stay below this for the exceptions to come last in ascending order; in
// descending order the negative key puts them behind counts down to zero.
constexpr double kClaveExcepcionAscendente = 10000000.0;
constexpr double kClaveExcepcionDescendente = -1000.0;

// The Part's selection sort: for each position the first later item strictly
// before the best so far becomes the candidate and trades places with it.
template <class T, class Clave>
void Seleccion(std::vector<T>& items, bool ascendente, Clave clave) {
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        std::size_t candidato = i;
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            // Strict, so the earliest of equal keys is taken, yet the swap can still reorder ties:
            // ascending 2a, 2b, 1 becomes 1, 2b, 2a.
            const bool antes = ascendente ? clave(items[j]) < clave(items[candidato])
                                          : clave(items[j]) > clave(items[candidato]);
            if (antes) candidato = j;
        }
        if (candidato != i) std::swap(items[i], items[candidato]);
    }
}

// A copy of the cell with its key and group fixed at collection: the sorts move these copies and
// leave the block alone until the write-back.
struct Elemento {
    TDefCabTab celda;
    double clave = 0.0;
    int grupo = -1;
};

// Works on one block and holds references to table, block and variable, so it has to stay within
// their lifetime; OrdenarCodigos uses it as a temporary.
class OrdenBloque {
public:
    OrdenBloque(TTabulacion& t, TDefCabTabVar& b, bool banner, const TVariable& v)
        : t_(t), b_(b), banner_(banner), v_(v), ascendente_(v.OrdenCodigos == 1) {}

    // Code cells trade places among the positions they already hold, and the rest stay put: total,
    // code 5 with 10, code 2 with 30 becomes total, code 2, code 5 when descending. Cells carry
    // their Indice along, so the matrix is not touched.
    void Ordenar() {
        std::vector<std::size_t> posiciones;
        std::vector<Elemento> codigos;
        for (std::size_t i = 0; i < b_.Celdas.size(); ++i) {
            const TDefCabTab& c = b_.Celdas[i];
            if (c.Clase != kClaseCodigo || c.Codigo < 0) continue;
            posiciones.push_back(i);
            codigos.push_back({c, Clave(c), Grupo(c.Codigo)});
        }
        Seleccion(codigos, ascendente_, [](const Elemento& e) { return e.clave; });
        if (b_.RegVariable && !b_.RegVariable->NombresGrupos.empty()) PorGrupos(codigos);
        for (std::size_t k = 0; k < posiciones.size(); ++k) b_.Celdas[posiciones[k]] = codigos[k].celda;
    }

private:
    bool Excepcion(int codigo) const { return v_.CodigosExceptoOrden.Posicion(codigo) >= 0; }

    double Clave(const TDefCabTab& c) const {
        if (Excepcion(c.Codigo)) return ascendente_ ? kClaveExcepcionAscendente : kClaveExcepcionDescendente;
        // Rounding makes near counts tie: 9.6 and 10.4 both give 10.
        return std::round(banner_ ? t_.Valor(c.Indice, 0) : t_.Valor(0, c.Indice));
    }

    int Grupo(int codigo) const {
        const TIntegerList& g = b_.RegVariable ? b_.RegVariable->GruposCodigos : vacia_;
        return codigo < g.Count() ? g.Elemento(codigo) : -1;
    }

    // Reads RegVariable unchecked; Ordenar tests it before calling PorGrupos, the one route here.
    int Padre(int grupo) const {
        const TIntegerList& p = b_.RegVariable->PadresGrupos;
        return grupo >= 0 && grupo < p.Count() ? p.Elemento(grupo) : -1;
    }

    // The top group a code's group belongs to; -1 for no group, -2 for a
    // group below a subgroup.
    int Superior(int grupo) const {
        // Say group 1 lies under 0 and group 2 under 1: groups 0 and 1 give 0, group 2 gives -2.
        if (grupo < 0) return -1;
        const int padre = Padre(grupo);
        if (padre < 0) return grupo;
        return Padre(padre) < 0 ? padre : -2;
    }

    // Groups ordered by their totals, their stretches by theirs.
    void PorGrupos(std::vector<Elemento>& codigos) const {
        std::vector<std::size_t> movibles;
        std::vector<Elemento> orden;
        for (std::size_t i = 0; i < codigos.size(); ++i) {
            // Left out of the regrouping, exceptions and codes of deeper groups keep the place the
            // plain sort gave them.
            if (Excepcion(codigos[i].celda.Codigo) || Superior(codigos[i].grupo) == -2) continue;
            movibles.push_back(i);
            orden.push_back(codigos[i]);
        }
        orden = Reunir(orden);
        struct Entrada {
            int superior;
            double suma = 0.0;
            std::vector<Elemento> celdas;
        };
        std::vector<Entrada> entradas;
        for (int g = 0; g < static_cast<int>(b_.RegVariable->NombresGrupos.size()); ++g)
            if (Padre(g) < 0) entradas.push_back({g, 0.0, {}});
        // Codes without a group compete as a block of their own, by their sum.
        entradas.push_back({-1, 0.0, {}});
        for (const Elemento& e : orden) {
            for (Entrada& en : entradas) {
                if (en.superior != Superior(e.grupo)) continue;
                // Adds up the rounded keys; no total is read from the matrix.
                en.suma += e.clave;
                en.celdas.push_back(e);
            }
        }
        Seleccion(entradas, ascendente_, [](const Entrada& e) { return e.suma; });
        std::vector<Elemento> resultado;
        for (Entrada& en : entradas) {
            std::vector<std::vector<Elemento>> tramos;
            for (const Elemento& e : en.celdas) {
                // Reunir has put equal groups side by side, so a stretch is a whole group:
                // descending, a subgroup of 5 and 7 comes before one of 10.
                if (tramos.empty() || tramos.back().back().grupo != e.grupo) tramos.emplace_back();
                tramos.back().push_back(e);
            }
            const auto suma = [](const std::vector<Elemento>& tramo) {
                double s = 0.0;
                for (const Elemento& e : tramo) s += e.clave;
                return s;
            };
            Seleccion(tramos, ascendente_, suma);
            for (const auto& tramo : tramos) resultado.insert(resultado.end(), tramo.begin(), tramo.end());
        }
        // Refills just the places collected in movibles, in their order.
        for (std::size_t k = 0; k < movibles.size(); ++k) codigos[movibles[k]] = resultado[k];
    }

    // Each group's codes brought together behind its first, in their order.
    static std::vector<Elemento> Reunir(const std::vector<Elemento>& orden) {
        // Groups 1, 2, 1 come out as 1, 1, 2; codes with group -1 are gathered the same way.
        std::vector<Elemento> reunidos;
        std::vector<bool> hecho(orden.size(), false);
        for (std::size_t i = 0; i < orden.size(); ++i) {
            if (hecho[i]) continue;
            for (std::size_t j = i; j < orden.size(); ++j) {
                if (hecho[j] || orden[j].grupo != orden[i].grupo) continue;
                reunidos.push_back(orden[j]);
                hecho[j] = true;
            }
        }
        return reunidos;
    }

    TTabulacion& t_;
    TDefCabTabVar& b_;
    bool banner_;
    const TVariable& v_;
    bool ascendente_;
    // Read by Grupo for a block without RegVariable, which gives every code group -1.
    TIntegerList vacia_;
};

}  // namespace

void TTabulacion::OrdenarCodigos() {
    for (const bool banner : {true, false}) {
        for (TDefCabTabVar& b : banner ? BloquesCol : BloquesFil) {
            const TEntradaVariable* e = b.Variable >= 0 ? VariablePorIndice(b.Variable) : nullptr;
            // OrdenCodigos 1 means ascending and 2 descending; OrdenBloque takes whatever is not 1
            // as descending, so other values must stop here.
            if (!e || !b.ConFrecuencias || (e->Objeto->OrdenCodigos != 1 && e->Objeto->OrdenCodigos != 2)) continue;
            OrdenBloque(*this, b, banner, *e->Objeto).Ordenar();
        }
    }
}

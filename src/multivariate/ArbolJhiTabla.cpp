/*
 * Builds a segmentation tree by chi-square tests and can store its segments as a new variable.
 * Records, weights and codes are loaded once; each node then crosses its remaining candidates with
 * the dependent variable, picks the best and either closes with one terminal child or splits into
 * a child per code, recursively. Member lists hold positions in the loaded record list, not study
 * record numbers; the terminal child is where they are translated. Creating the variable needs a
 * finished tree, since it numbers the nodes on the way up and writes those records.
 */
#include "multivariate/ArbolJhiTabla.h"

#include <algorithm>
#include <span>

#include "entry/TextosDatos.h"
#include "formula/AnaLex.h"
#include "model/CodComList.h"
#include "model/StatFormulas.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "multivariate/CodigosRegistros.h"
#include "multivariate/ResultadosSegmentacion.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tabulation/LectorVariable.h"
#include "tabulation/TablaBasica.h"

namespace {

constexpr std::size_t kRegistrosPorTramo = 4096;
// A result equal to this value is not taken as a probability: JhiCuadradoCruce turns it into 1.0.
constexpr double kSinProbabilidad = 200.0;

// The run's records, their weights and every variable's codes.
struct DatosJhi {
    // Held by reference, so the settings must outlive this object.
    const AjustesSegmenTabla& a;
    std::vector<int> registros{};
    std::vector<double> pesos{};
    std::unique_ptr<TCodigosRegistros> dependiente{};
    // Slots of variables outside the independent list stay null, and Cruzar and Dividir
    // dereference without a check, so only indices taken from that list may reach them.
    std::vector<std::unique_ptr<TCodigosRegistros>> candidatas{};  // by study index
    bool validoUnaVez = true;
    ArbolJhiTabla arbol{};

    explicit DatosJhi(const AjustesSegmenTabla& ajustes) : a(ajustes) {
        // The records come first: the weights and every code reader are built over this list and
        // share its positions.
        registros = RegistrosSeleccionados(EstudioActual());
        LeerPesos();
        dependiente = std::make_unique<TCodigosRegistros>(a.dependiente, registros, false);
        candidatas.resize(static_cast<std::size_t>(NumVariables()));
        for (int v : a.independientes)
            if (!candidatas[static_cast<std::size_t>(v)])
                candidatas[static_cast<std::size_t>(v)] = std::make_unique<TCodigosRegistros>(v, registros, false);
        validoUnaVez = TOpcionesTablaBasica::Leer().ValidoUnaVez;
    }

    // As a table weighs its records: the rounded weight where it is valid, else 1.
    void LeerPesos() {
        // The default of 1 stays for a study without a weight variable and for each record whose
        // weight is not valid.
        pesos.assign(registros.size(), 1.0);
        const int peso = VariablePonderacion();
        if (peso < 0 || !EstudioActual().Variable(peso)) return;
        const TCodComList vacia;
        const auto lector = TLectorVariable::Crear(peso, vacia);
        std::vector<double> valores;
        for (std::size_t i = 0; i < registros.size(); i += kRegistrosPorTramo) {
            // The last stretch is shorter: 10000 records are read as 4096, 4096 and 1808.
            const std::size_t n = std::min(kRegistrosPorTramo, registros.size() - i);
            lector->ValoresTramo(std::span<const int>(registros).subspan(i, n), true, valores);
            for (std::size_t k = 0; k < n; ++k)
                if (EsValorValido(valores[k])) pesos[i + k] = valores[k];
        }
    }
};

// Builds the weighted table of one candidate (rows) by the dependent variable (columns) for the
// given positions. Cells are stored row by row, so with 3 columns the cell of row 2, column 1 is
// at 2 * 3 + 1 = 7.
CruceJhi Cruzar(const DatosJhi& d, const TCodigosRegistros& fila, const std::vector<int>& miembros) {
    const TCodigosRegistros& col = *d.dependiente;
    CruceJhi x;
    x.filas = fila.NumCodigos();
    x.columnas = col.NumCodigos();
    x.o.assign(static_cast<std::size_t>(x.filas * x.columnas), 0.0);
    x.r.assign(static_cast<std::size_t>(x.filas), 0.0);
    x.c.assign(static_cast<std::size_t>(x.columnas), 0.0);
    if (!fila.Multiple() && !col.Multiple()) {
        for (int p : miembros) {
            const std::uint16_t i = fila.Unico(p);
            if (i == TCodigosRegistros::kNinguno) continue;
            const double w = d.pesos[static_cast<std::size_t>(p)];
            x.r[i] += w;
            x.n += w;
            const std::uint16_t j = col.Unico(p);
            // A record with a row code but no column code has already entered the row total and n,
            // so these can exceed the sum of the cells. One without a row code counts nowhere.
            if (j == TCodigosRegistros::kNinguno) continue;
            x.c[j] += w;
            x.o[static_cast<std::size_t>(i * x.columnas + j)] += w;
        }
        return x;
    }
    for (int p : miembros) {
        const std::span<const std::uint16_t> filas = fila.Elementos(p);
        if (filas.empty()) continue;
        const double w = d.pesos[static_cast<std::size_t>(p)];
        for (std::uint16_t i : filas) x.r[i] += w;
        // With multiple rows the total counts either records or answers: a record of weight 2 with
        // three row codes adds 2 when validoUnaVez is set and 6 when it is not.
        x.n += fila.Multiple() && !d.validoUnaVez ? w * static_cast<double>(filas.size()) : w;
        for (std::uint16_t j : col.Elementos(p)) {
            x.c[j] += w;
            for (std::uint16_t i : filas) x.o[static_cast<std::size_t>(i * x.columnas + j)] += w;
        }
    }
    return x;
}

std::unique_ptr<NodoJhiTab> NuevoHijo(NodoJhiTab& padre, std::string etiqueta, std::string variable) {
    auto hijo = std::make_unique<NodoJhiTab>();
    hijo->nivel = padre.nivel + 1;
    hijo->etiqueta = std::move(etiqueta);
    hijo->variable = std::move(variable);
    hijo->padre = &padre;
    return hijo;
}

// Declared ahead because Dividir and ExaminarNodo call each other.
void ExaminarNodo(DatosJhi& d, NodoJhiTab& nodo, const std::vector<int>& miembros);

// One child per code of the best candidate, each examined before the next is made.
void Dividir(DatosJhi& d, NodoJhiTab& nodo, const std::vector<int>& miembros) {
    // mejorCandidata is a position in the node's own candidate list; v is the variable's index in
    // the study.
    const int v = nodo.candidatas[static_cast<std::size_t>(nodo.mejorCandidata)];
    const TCodigosRegistros& codigos = *d.candidatas[static_cast<std::size_t>(v)];
    std::vector<std::vector<int>> partes(static_cast<std::size_t>(codigos.NumCodigos()));
    // A record with several codes joins several parts and one without a code joins none, so the
    // children's cases need not add up to the parent's.
    for (int p : miembros)
        for (std::uint16_t c : codigos.Elementos(p)) partes[c].push_back(p);
    const std::string nombre = EstudioActual().Variable(v)->Nombre();
    for (int c = 0; c < codigos.NumCodigos(); ++c) {
        auto hijo = NuevoHijo(nodo, nodo.etiqueta + "." + numfmt::IntToStr(c + 1), nombre);
        hijo->codigo = DefinicionCodigo(EstudioActual(), v, c);
        const std::string pieza = nombre + "=(" + hijo->codigo + ")";
        hijo->condicion = nodo.condicion.empty() ? pieza : nodo.condicion + TraducirFormulaAIdioma(" Y ") + "\r" + pieza;
        // The variable just used is dropped, so it cannot appear twice on a path and the recursion
        // must end. Both lists are filled together to keep names and indices aligned.
        for (std::size_t k = 0; k < nodo.candidatas.size(); ++k) {
            if (nodo.candidatas[k] == v) continue;
            hijo->candidatas.push_back(nodo.candidatas[k]);
            hijo->nombresCandidatas.push_back(nodo.nombresCandidatas[k]);
        }
        // Taken before the move empties hijo; the node itself stays at the same address when the
        // vector of children grows.
        NodoJhiTab& h = *hijo;
        nodo.hijos.push_back(std::move(hijo));
        // Moved out so that this part's memory is released once its branch is done.
        std::vector<int> parte = std::move(partes[static_cast<std::size_t>(c)]);
        ExaminarNodo(d, h, parte);
    }
}

// The smallest probability; on a tie the larger chi-square; on a full tie the first.
int MejorCandidata(const NodoJhiTab& nodo) {
    int mejor = -1;
    // Starting at 1 and -1 lets a candidate with probability 1 and chi-square 0 still be chosen.
    // With (0.01, 7), (0.01, 9) and (0.03, 12) the second wins, on its larger chi-square.
    double p = 1.0, jhi = -1.0;
    for (std::size_t k = 0; k < nodo.candidatas.size(); ++k) {
        const double pk = nodo.significacionesCandidatas[k], jk = nodo.jhiCandidatas[k];
        if (pk < p || (pk == p && jk > jhi)) {
            p = pk;
            jhi = jk;
            mejor = static_cast<int>(k);
        }
    }
    return mejor;
}

void ExaminarNodo(DatosJhi& d, NodoJhiTab& nodo, const std::vector<int>& miembros) {
    // Updated before the minimum is checked, so a node too small to be tested still counts for the
    // depth.
    d.arbol.nivelMaximo = std::max(d.arbol.nivelMaximo, nodo.nivel);
    nodo.casos = static_cast<int>(miembros.size());
    if (d.a.casosCheck && nodo.casos < d.a.casosMinimos) return;
    // Results are appended in candidate order, which MejorCandidata relies on to pair them; a node
    // must therefore be examined only once.
    for (int v : nodo.candidatas) {
        const PruebaJhi prueba = JhiCuadradoCruce(Cruzar(d, *d.candidatas[static_cast<std::size_t>(v)], miembros));
        nodo.jhiCandidatas.push_back(prueba.jhi);
        nodo.significacionesCandidatas.push_back(prueba.significacion);
    }
    // No candidate left: a leaf.
    nodo.mejorCandidata = MejorCandidata(nodo);
    if (nodo.mejorCandidata < 0) return;
    nodo.jhiCuadrado = nodo.jhiCandidatas[static_cast<std::size_t>(nodo.mejorCandidata)];
    nodo.significacion = nodo.significacionesCandidatas[static_cast<std::size_t>(nodo.mejorCandidata)];
    // Two remaining candidates close the node whatever the probability: from three at the root,
    // the root can split once and its children then close. With a limit of 0.05, a best
    // probability of 0.05 still splits and 0.06 closes.
    if (nodo.candidatas.size() == 2 || (d.a.sigCheck && d.a.significacion < nodo.significacion)) {
        auto hijo = NuevoHijo(nodo, nodo.etiqueta + ".1",
                              nodo.nombresCandidatas[static_cast<std::size_t>(nodo.mejorCandidata)]);
        hijo->terminal = true;
        hijo->registrosSegmento.reserve(miembros.size());
        // Positions become study record numbers here, which Codificar uses as indices.
        for (int p : miembros) hijo->registrosSegmento.push_back(d.registros[static_cast<std::size_t>(p)]);
        nodo.hijos.push_back(std::move(hijo));
    } else {
        Dividir(d, nodo, miembros);
    }
    d.arbol.maximoHijos = std::max(d.arbol.maximoHijos, static_cast<int>(nodo.hijos.size()));
}

// Children before their parent, the same order in which Codificar adds the codes, so label k
// belongs to code k + 1.
void Etiquetas(const NodoJhiTab& n, std::vector<std::string>& e) {
    for (const auto& h : n.hijos) Etiquetas(*h, e);
    e.push_back(n.etiqueta);
}

// The node's code in post-order: a leaf its number n, a parent its
// children's definitions from the last child to the first, each with ";",
// then n; a terminal child's records take n.
std::string Codificar(const NodoJhiTab& nodo, TVariable& v, int& n, std::vector<std::int32_t>& valores) {
    std::vector<std::string> hijos;
    for (const auto& h : nodo.hijos) hijos.push_back(Codificar(*h, v, n, valores));
    // Numbered after the children, so n is this node's own number from here on. If the root has a
    // child with one terminal child, then a leaf, the definitions are "1", "1;2", "3" and, for the
    // root, "3;1;2;4".
    const std::string numero = numfmt::IntToStr(++n);
    std::string definicion;
    for (auto h = hijos.rbegin(); h != hijos.rend(); ++h) definicion += *h + ";";
    definicion += numero;
    v.AnadirCodigo(nodo.etiqueta, definicion);
    for (int r : nodo.registrosSegmento) valores[static_cast<std::size_t>(r)] = n;
    if (!nodo.registrosSegmento.empty()) TformBarPro::Avanzar(static_cast<int>(nodo.registrosSegmento.size()));
    return definicion;
}

}  // namespace

PruebaJhi JhiCuadradoCruce(const CruceJhi& x) {
    PruebaJhi p;
    int filas = 0, columnas = 0;
    // Empty rows and columns are left out of the degrees of freedom as well as the sum: a 2 by 3
    // table with one empty column has 1 degree, not 2.
    for (int i = 0; i < x.filas; ++i) filas += x.r[static_cast<std::size_t>(i)] != 0.0;
    for (int j = 0; j < x.columnas; ++j) columnas += x.c[static_cast<std::size_t>(j)] != 0.0;
    for (int i = 0; i < x.filas; ++i) {
        const double r = x.r[static_cast<std::size_t>(i)];
        if (r == 0.0) continue;
        for (int j = 0; j < x.columnas; ++j) {
            const double c = x.c[static_cast<std::size_t>(j)];
            if (c == 0.0) continue;
            // Expected count from the margins. For cells 30, 10, 10, 30 every margin is 40 and n
            // is 80, so e is 20, each cell adds 100 / 20 = 5 and the chi-square is 20.
            const double e = r * c / x.n;
            if (e != 0.0) p.jhi += (x.O(i, j) - e) * (x.O(i, j) - e) / e;
        }
    }
    p.grados = (columnas - 1) * (filas - 1);
    // With a single non-empty row or column there is nothing to test, and significacion keeps its
    // initial value.
    if (p.grados > 0) {
        const double s = ProbabilidadEstadisticoSuperior(kEstadisticoChi, 1, p.grados, p.jhi);
        p.significacion = s == kSinProbabilidad ? 1.0 : s;
    }
    return p;
}

// Same test on an already computed table: -1 in place of an item reads a total, and the cells are
// pushed row by row as Cruzar stores them.
PruebaJhi JhiCuadradoTabla(const TTabBas& t) {
    CruceJhi x;
    x.filas = t.NumCodigosVarFil(0);
    x.columnas = t.NumCodigosVarCol(0);
    for (int i = 0; i < x.filas; ++i) {
        x.r.push_back(t.Valor(-1, 0, kPrimerItemCodigo + i, 0));
        for (int j = 0; j < x.columnas; ++j) x.o.push_back(t.Valor(0, kPrimerItemCodigo + j, kPrimerItemCodigo + i, 0));
    }
    for (int j = 0; j < x.columnas; ++j) x.c.push_back(t.Valor(0, kPrimerItemCodigo + j, -1, 0));
    x.n = t.Valor(-1, 0, -1, 0);
    return JhiCuadradoCruce(x);
}

ArbolJhiTabla CalcularArbolJhi(const AjustesSegmenTabla& a) {
    DatosJhi d(a);
    auto raiz = std::make_unique<NodoJhiTab>();
    raiz->etiqueta = "1";
    raiz->variable = EstudioActual().Variable(a.dependiente)->Nombre();
    for (int v : a.independientes) {
        raiz->candidatas.push_back(v);
        raiz->nombresCandidatas.push_back(EstudioActual().Variable(v)->Nombre());
    }
    std::vector<int> todos(d.registros.size());
    for (std::size_t p = 0; p < todos.size(); ++p) todos[p] = static_cast<int>(p);
    // The tree takes the root before the examination, which updates the depth and width in the
    // same d.arbol.
    d.arbol.raiz = std::move(raiz);
    ExaminarNodo(d, *d.arbol.raiz, todos);
    // A member is not moved implicitly on return, so the move is explicit; the nodes keep their
    // addresses and the parent pointers stay valid.
    return std::move(d.arbol);
}

void ListarEtiquetasJhi(const NodoJhiTab& raiz, std::vector<std::string>& etiquetas) { Etiquetas(raiz, etiquetas); }

int CrearVariableSegmentosJhi(const ArbolJhiTabla& arbol, const std::string& dependiente) {
    TformBarPro::Iniciar(Traducir("Creando variable"), NumRegistros());
    const int indice = CrearVariable(NombreVariableLibre(kRaizVariableSegmentos), 1);
    if (indice < 0) {
        TformBarPro::Terminar();
        return -1;
    }
    TVariable& v = *VariablePorIndice(indice)->Objeto;
    v.SetTexto(Traducir("Segmentación de la variable") + " " + dependiente);
    v.TamCampo = 8;
    v.SetDecimales(4);
    VaciarVariable(indice);
    // Cannot clash with a segment, since node numbers start at 1.
    constexpr std::int32_t kNinguno = -1;
    std::vector<std::int32_t> valores(static_cast<std::size_t>(NumRegistros()), kNinguno);
    int n = 0;
    Codificar(*arbol.raiz, v, n, valores);
    // Writes only the runs of assigned records, leaving the others as VaciarVariable left them.
    // For -1, 2, 2, -1, 5 it writes two values from record 1 and one from record 4.
    for (std::size_t r = 0; r < valores.size();) {
        std::size_t fin = r;
        while (fin < valores.size() && valores[fin] != kNinguno) ++fin;
        if (fin > r) EstudioActual().EscribirCodigos(indice, static_cast<int>(r),
                                                     std::span<const std::int32_t>(valores).subspan(r, fin - r));
        r = fin + 1;
    }
    TformBarPro::Terminar();
    MarcarModificado(true);
    return indice;
}

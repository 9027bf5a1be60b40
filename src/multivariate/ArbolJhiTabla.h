#pragma once
// The chi-square segmentation of a table: at every node each candidate
// variable is crossed with the dependent as a basic table would cross them
// (rows the candidate's codes, columns the dependent's, special answers out
// of the base, the study's weights), the candidate of the most significant
// chi-square splits the node into one child per code, and the tree stops on
// the minimum cases, the maximum significance or two candidates left (a
// terminal child then holds the node's records). Every record's codes are
// read once; a node keeps its records, inside the active selection, and its
// children share them out by code.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TTabBas;

struct NodoJhiTab {
    int nivel = 0;
    std::string etiqueta{};   // "1", "1.2", a terminal child's parent label + ".1"
    std::string variable{};   // the root: the dependent; a child: the variable that split its parent
    std::string codigo{};     // a split child's code definition
    double jhiCuadrado = 0.0;
    double significacion = 0.0;
    int casos = 0;
    std::string condicion{};  // the path, pieces joined by " Y " and a CR
    NodoJhiTab* padre = nullptr;
    std::vector<std::unique_ptr<NodoJhiTab>> hijos{};
    std::vector<int> candidatas{};
    std::vector<std::string> nombresCandidatas{};
    int mejorCandidata = -1;
    std::vector<double> significacionesCandidatas{}, jhiCandidatas{};
    bool terminal = false;              // a terminal child
    std::vector<int> registrosSegmento{};  // a terminal child: its parent's records
};

struct AjustesSegmenTabla {
    int dependiente = -1;
    std::vector<int> independientes{};
    bool casosCheck = true;
    int casosMinimos = 30;
    bool sigCheck = true;
    double significacion = 0.05;
};

// A candidate's crossing with the dependent: observed counts by (row code,
// column code), the row totals (every record in the row), the column totals
// (records with some row code) and the total of the block's valid records.
struct CruceJhi {
    int filas = 0, columnas = 0;
    std::vector<double> o{}, r{}, c{};
    double n = 0.0;
    double O(int i, int j) const { return o[static_cast<std::size_t>(i * columnas + j)]; }
};

struct PruebaJhi {
    double jhi = 0.0;
    double significacion = 1.0;
    int grados = 0;
};

// Over the rows and columns whose totals are not 0, with unrounded expected
// counts; a table without degrees of freedom has the significance 1.
PruebaJhi JhiCuadradoCruce(const CruceJhi& cruce);
// The same over a computed basic table's first column and row variables.
PruebaJhi JhiCuadradoTabla(const TTabBas& tabla);

struct ArbolJhiTabla {
    std::unique_ptr<NodoJhiTab> raiz{};
    int nivelMaximo = 0;
    int maximoHijos = 0;
};

// The tree over the active selection's records; raises eMemException or
// std::bad_alloc when memory runs out.
ArbolJhiTabla CalcularArbolJhi(const AjustesSegmenTabla& ajustes);

// Every node's label in post-order (children in order, then the node).
void ListarEtiquetasJhi(const NodoJhiTab& raiz, std::vector<std::string>& etiquetas);
// The segment variable: one code per node in post-order; each terminal
// child's records get its post-order number. Its index, -1 when the study
// refused it.
int CrearVariableSegmentosJhi(const ArbolJhiTabla& arbol, const std::string& dependiente);

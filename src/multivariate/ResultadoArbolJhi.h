#pragma once
// A finished chi-square segmentation of a table as its window shows it: the
// tree (owned), the base of the percentages (the active records), the
// dependent's name, the page "Resultados" (every node of a level, level by
// level), the outline (one item per node, children below their parent) and
// the hidden code table.
#include <memory>
#include <string>
#include <vector>

#include "multivariate/ArbolJhiTabla.h"
#include "output/RejillaTexto.h"
#include "shell/ShellServices.h"

inline constexpr const char* kClaseVentanaArbolSegTabla = "TFormArbolSegTabla";
inline constexpr const char* kTituloArbolSegTabla = "Arbol de segmentación de tabla Jhi²";
inline constexpr const char* kTextoAsterisco = "(*) En este nodo no se continua el proceso de segmentación";

// An outline item: its depth, its picture (0 a node with children, 1 one
// without) and its text.
struct ElementoEsquema {
    int nivel = 0;
    int icono = 0;
    std::string texto{};
};

// The description of the nodes of the level below the node, depth first.
void EscribirNivelJhi(const NodoJhiTab& nodo, int nivel, const std::string& dependiente, int base, int minimos,
                      std::vector<std::string>& lineas);
// The node and its children in pre-order.
std::vector<ElementoEsquema> EsquemaArbolJhi(const NodoJhiTab& raiz);
// The outline as text, each item after one tab per level.
std::vector<std::string> TextoEsquema(const std::vector<ElementoEsquema>& esquema);

class TResultadoArbolSegTabla : public TResultadoVentana {
public:
    TResultadoArbolSegTabla(ArbolJhiTabla arbol, int base, std::string dependiente, const std::vector<int>& independientes,
                            int minimos);

    std::string ClaseVentana() const override { return kClaseVentanaArbolSegTabla; }
    std::string TituloResultado() const override;
    void Retener() override { ++usos_; }
    void Soltar() override {
        if (--usos_ <= 0) delete this;
    }

    ArbolJhiTabla arbol;
    int base;
    std::string dependiente;
    std::vector<std::string> resultados;
    std::vector<ElementoEsquema> esquema;
    RejillaTexto tablaCodigos;

private:
    int usos_ = 0;
};

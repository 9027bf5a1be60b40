#pragma once
// A finished AID or chi-square segmentation as its tree window shows it:
// the tree (owned), the kind, the base of the percentages, the dependent's
// name, the results text with every segment's profile level by level, the
// code table of the independents and the levels per tree page (0 for one
// page). The table segmentation's window shares the code table.
#include <memory>
#include <string>
#include <vector>

#include "multivariate/Segmentacion.h"
#include "output/RejillaTexto.h"
#include "shell/ShellServices.h"

inline constexpr const char* kClaseVentanaArbolSeg = "TFormArbolSeg";

// "Variable", "Num. código", "Definición del código"; each independent's
// name on the row of its first code, one row per code (its number from 0
// and its label without "^"), an empty row between variables.
RejillaTexto TablaCodigosSegmentacion(const std::vector<int>& independientes);
// The rows of the code table that start a variable (its name in column 0).
std::vector<int> FilasVariablesTabla(const RejillaTexto& tabla);

class SalidaEstadisticos;

// A results page of a tree window to the results: in a block of its own,
// the title "Resultados segmentación", every line and a new page.
void EnviarPaginaResultados(SalidaEstadisticos& salida, const std::vector<std::string>& lineas);

// The results text: (chi-square) the dichotomy and an empty line, then per
// level from 0 to the deepest every segment from left to right.
std::vector<std::string> PerfilesSegmentacion(const DatosSegmentacion& datos);

class TResultadoArbolSeg : public TResultadoVentana {
public:
    explicit TResultadoArbolSeg(DatosSegmentacion& datos, int nivelesPagina);

    std::string ClaseVentana() const override { return kClaseVentanaArbolSeg; }
    std::string TituloResultado() const override;
    void Retener() override { ++usos_; }
    void Soltar() override {
        if (--usos_ <= 0) delete this;
    }

    std::unique_ptr<Nodo> raiz;
    TipoSegmentacion tipo;
    int total;
    int nivelMaximo;
    std::string dependiente;
    std::vector<std::string> perfiles;
    RejillaTexto tablaCodigos;
    int nivelesPagina;

private:
    int usos_ = 0;
};

// "Arbol de segmentación AID de" + " " + the dependent, or "Arbol de segmentación Jhi²".
std::string TituloArbolSegmentacion(TipoSegmentacion tipo, const std::string& dependiente);

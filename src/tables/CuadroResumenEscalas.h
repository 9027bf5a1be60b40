#pragma once
// The scales summary: row variables that share one code frame, tabulated
// over the whole sample, one row per variable and one column per code of
// the first; with vertical percentages, a section more per base of the
// codes. Its definition (the row list with the header and footer texts), the
// checks, the settings text "Cuadro resumen tipo 2" of this layout, and the
// grid.
#include <memory>
#include <string>
#include <vector>

#include "macros/FicheroParametrosDialogo.h"
#include "tables/RejillaResumen.h"

inline constexpr const char* kTituloCuadroResumenEscalas = "Cuadro Resumen 2";
inline constexpr int kCodigoCuadroResumenEscalas = 100;
inline constexpr const char* kAccionCuadroResumenEscalas = "Crear cuadro resumen escalas";

struct TDefinicionResumenEscalas {
    std::vector<std::string> Cabecera;
    int AlinCabecera = 0;  // 0 left, 1 centre, 2 right
    std::vector<std::string> Pie;
    int AlinPie = 2;
    int TipoTabla = 0;
    TListaTabula Filas;

    // False when the variable is already a row.
    bool AnadirVariable(int variable);
    // Every later variable fits the first one's codes and code bases; the
    // message under "Comprobando formato de variables" otherwise.
    bool Validar() const;
    EscritorParametros Escritor() const;
    // False, with the message under "Cuadro Resumen 2", for another text;
    // variables the study lacks are told and left out.
    bool LeerTexto(const std::vector<std::string>& lineas);
    // The table over the rows; null after the message when it could not.
    std::unique_ptr<TTabulacion> Definir() const;
};

RejillaTabla LlenarRejillaResumenEscalas(TTabulacion& t, VistaResumen vista);

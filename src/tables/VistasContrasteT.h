#pragma once
// The grids of a Student t contrast table, one cross at a time (a column
// variable, and for percentages one row variable) in one of five views: the
// letters of the codes a cell beats at 90, 95 or 99 %, the t statistics of
// every pair of codes, or the values (percentages or means). The t
// statistics: two column percentages, two column means (independent
// samples) and the mean of paired differences (dependent samples); each is
// the missing value when it cannot be computed.
#include <string>
#include <vector>

#include "tables/RejillaTabla.h"

class TTabConTStu;

enum VistaContraste { kVistaLetras90, kVistaLetras95, kVistaLetras99, kVistaT, kVistaValores };

// 1.64, 1.96, 2.58 for the letters views; 0 for the others.
double CriticoVista(int vista);

// An item of the crosses list: its text and its number, the column variable
// in the low 16 bits and (percentages) the row variable in the high ones.
struct CruceContraste {
    std::string texto;
    int numero = 0;
    int Columna() const { return numero & 0xFFFF; }
    int Fila() const { return numero >> 16; }
};
std::vector<CruceContraste> CrucesContraste(const TTabConTStu& tabla);

// Column items are the matrix classes: 0..2 special, 3 + k code k.
double TPorcentajes(const TTabConTStu& t, int a, int b, int fila, int r, int e);
double TMediasInd(const TTabConTStu& t, int a, int b, int r, int d);
double TMediasDep(const TTabConTStu& t, int a, int columna, int q, int p);
// "99%" above 2.58, "95%" above 1.96, "90%" above 1.64, else empty.
std::string NivelSignificacionT(double t);

// The grid of the cross in the view, with its layout lists.
RejillaTabla LlenarVistaContraste(const TTabConTStu& tabla, const CruceContraste& cruce, int vista);
// "Exportar a Ascii" of the window: every cross in the view, each as the
// table's title, the grid without line breaks and an empty line.
std::string TextoExportacionContraste(const TTabConTStu& tabla, int vista);
// The print title of a view: "Contraste T-Student" + the cross + the level or
// "Por. Ver." + the selection part.
std::string TituloVistaContraste(const TTabConTStu& tabla, const CruceContraste& cruce, int vista);
// The preview title: "Contraste T-Student al 90% de <cross>" + the selection part.
std::string TituloPreviaContraste(const TTabConTStu& tabla, const CruceContraste& cruce, int vista);

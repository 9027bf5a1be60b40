/*
 * Lists what can be chosen for an XY chart of a tabulation and turns the choice into points.
 * Column blocks supply the titles and items to choose from; the chosen block and item are then
 * resolved to matrix columns, and the row blocks are walked for one point per matching row. Hidden
 * cells are passed over throughout, in the lists as in the points.
 */
#include "charts/SeleccionGraficoXY.h"

#include <algorithm>

#include "model/CodComList.h"
#include "model/CodComListInterno.h"
#include "model/SpecialValues.h"
#include "model/StringUtils.h"
#include "model/TypeCodes.h"
#include "shell/Traduccion.h"
#include "platform/NumberFormat.h"
#include "study/Workspace.h"
#include "tabulation/Tabulacion.h"

namespace {

constexpr std::uint8_t kClaseTexto = 2;
constexpr std::uint8_t kClaseFormula = 3;

std::string NombreEstadistico(int tipo) {
    return tipo >= 0 && tipo < kNumEstadisticosCelda ? NombresEstadisticosCelda[static_cast<std::size_t>(tipo)]
                                                     : std::string();
}

// The matrix index of the n-th visible cell of a block; -1 when none.
int CeldaVisible(const TDefCabTabVar* b, int n) {
    if (!b || n < 0) return -1;
    for (const TDefCabTab& c : b->Celdas)
        if (c.Visible && n-- == 0) return c.Indice;
    return -1;
}

// A code row's short text: the code's own number (the low end of its first
// interval) or, for a text code, its first text; a code of neither kind its
// number from 1, and a special answer its cell number.
std::string NumeroCodigoXY(const TTabulacion& t, int variable, int codigo) {
    if (codigo < 0) return std::to_string(codigo);
    const int tipo = codcom::TipoDeVariable(variable);
    for (const std::unique_ptr<TVarTab>& r : t.Variables) {
        // The table can hold the variable without a classification, which has no intervals to
        // search.
        if (r->Variable != variable || !r->Clasificacion) continue;
        for (int i = 0; i < r->Clasificacion->Count(); ++i) {
            const TCodCom& e = r->Clasificacion->Elemento(i);
            if (e.Codigo != codigo) continue;
            if (codcom::EsNumerico(tipo) || tipo == codcom::kMultiple)
                return numfmt::FloatToStr(e.NumBajo, CurrentWorkspace().Regional.decimal);
            if (tipo == codcom::kTexto) return e.TextoBajo;
            // Ends the search in this classification only; a later entry for the same variable may
            // still answer, and otherwise the number from 1 is used.
            break;
        }
    }
    return std::to_string(codigo + 1);
}

// X / divisor x 100 unless the divisor is 0.
void Dividir(double& v, double divisor) {
    // 30 over 120 becomes 25; over 0 the value stays 30.
    if (divisor != 0.0) v = v / divisor * 100.0;
}

}  // namespace

std::string TituloBloqueXY(const TDefCabTabVar& b, const std::string& nombreVariable) {
    // A variable takes precedence over a base, and the translated word stands in only when there
    // is no variable.
    std::string texto = b.Variable >= 0 ? nombreVariable : b.Base >= 0 ? Traducir("Base") : std::string();
    if (!b.NombreBase.empty()) texto += " (" + b.NombreBase + ")";
    return texto;
}

std::string TituloBloqueColXY(TTabulacion& t, int bloque) {
    const TDefCabTabVar* b = t.BloqueCol(bloque);
    return b ? TituloBloqueXY(*b, t.NombreBloqueCol(bloque)) : std::string();
}

std::vector<std::string> ItemsBloqueXY(TTabulacion& t, int bloque) {
    std::vector<std::string> items;
    const TDefCabTabVar* b = t.BloqueCol(bloque);
    if (!b || (b->Variable < 0 && b->Base < 0)) return items;
    for (const TDefCabTab& c : b->Celdas) {
        // Hidden cells take no place in the list, just as they take none in the count of
        // CeldaVisible.
        if (!c.Visible) continue;
        switch (c.Clase) {
            case kClaseCodigo: items.push_back("Cod:" + t.EtiquetaCodigo(b->Variable, c.Codigo)); break;
            case kClaseEstadistico: items.push_back("Est:" + NombreEstadistico(c.Tipo)); break;
            case kClaseTexto: items.push_back("Cad:" + c.Texto); break;
            case kClaseFormula: items.push_back("Fun:" + c.Texto); break;
            default: break;
        }
    }
    return items;
}

std::vector<std::string> EstadisticosFilasXY(TTabulacion& t) {
    std::vector<std::string> nombres;
    for (int i = 0; i < t.NumBloquesFil(); ++i)
        for (const TDefCabTab& c : t.BloqueFil(i)->Celdas) {
            if (!c.Visible || c.Clase != kClaseEstadistico) continue;
            const std::string n = NombreEstadistico(c.Tipo);
            // Several row blocks can carry the same statistic; the first appearance fixes its
            // place in the list.
            if (std::find(nombres.begin(), nombres.end(), n) == nombres.end()) nombres.push_back(n);
        }
    return nombres;
}

// Resolves both choices to matrix columns first and gives no points when either is missing. Each
// visible row then passes through one of two branches, codes or the chosen statistic, which set
// its values and labels.
PuntosGraficoXY PuntosXY(TTabulacion& t, const EleccionXY& e) {
    PuntosGraficoXY p;
    const int cx = CeldaVisible(t.BloqueCol(e.bloqueX), e.itemX);
    const int cy = CeldaVisible(t.BloqueCol(e.bloqueY), e.itemY);
    if (cx < 0 || cy < 0) return p;
    // The choice holds a name while the cells hold a type number, so the name is translated once
    // before the rows are compared.
    const int estadistico = PosicionEstadisticoCelda(e.estadistico);
    for (int i = 0; i < t.NumBloquesFil(); ++i) {
        const TDefCabTabVar& b = *t.BloqueFil(i);
        const std::string bloque = TituloBloqueXY(b, t.NombreBloqueFil(i));
        for (const TDefCabTab& c : b.Celdas) {
            if (!c.Visible) continue;
            // A row that neither branch takes keeps these absent values and is dropped by the
            // validity test below.
            double x = kValorAusente;
            double y = kValorAusente;
            std::string larga;
            std::string corta;
            const int fila = c.Indice;
            if (e.filas != FilasXY::Estadisticos && c.Clase == kClaseCodigo) {
                x = t.Valor(cx, fila);
                y = t.Valor(cy, fila);
                larga = bloque + ":" + t.EtiquetaCodigo(b.Variable, c.Codigo);
                corta = bloque + "(" + NumeroCodigoXY(t, b.Variable, c.Codigo) + ")";
                switch (e.filas) {
                    case FilasXY::Verticales:
                        // Each column is divided by its own value in the block's first row, so X
                        // and Y have different divisors: 30 of 120 in X gives 25, 30 of 60 in Y
                        // gives 50.
                        Dividir(x, t.Valor(cx, b.PrimeraCelda));
                        Dividir(y, t.Valor(cy, b.PrimeraCelda));
                        larga += " % " + Traducir("Vert.");
                        break;
                    case FilasXY::Horizontales: {
                        // Both values share one divisor, column 0 of the same row.
                        const double d = t.Valor(0, fila);
                        Dividir(x, d);
                        Dividir(y, d);
                        larga += " % " + Traducir("Horiz.");
                        break;
                    }
                    case FilasXY::Totales: {
                        // One cell divides every row of the block: column 0 of the block's first
                        // row.
                        const double d = t.Valor(0, b.PrimeraCelda);
                        Dividir(x, d);
                        Dividir(y, d);
                        larga += " % " + Traducir("Total");
                        break;
                    }
                    default: break;
                }
            } else if (e.filas == FilasXY::Estadisticos && c.Clase == kClaseEstadistico && c.Tipo == estadistico) {
                x = t.Valor(cx, fila);
                y = t.Valor(cy, fila);
                larga = bloque + " " + e.estadistico;
                corta = larga;
            }
            // Nothing is stored until both values are valid, so the five lists grow together and
            // one index finds a point in all of them.
            if (!EsValorValido(x) || !EsValorValido(y)) continue;
            ReemplazarTexto(larga, "^", " ");
            p.x.push_back(x);
            p.y.push_back(y);
            p.largas.push_back(larga);
            p.cortas.push_back(corta);
            // The number counts row blocks, including those that give no points: if the second
            // block gives none, the third is still group 3.
            p.grupos.push_back(std::to_string(i + 1));
        }
    }
    return p;
}

std::string TituloEjeXY(const std::string& titulo, const std::string& bloque, const std::string& item) {
    return titulo.empty() ? bloque + " " + item : titulo;
}

/*
 * Fills a TablaAnaco from a basic table, a table of statistics or the study's records, then marks
 * the lines with too few cases in estados. That list holds the columns first and the rows after
 * them, so row i sits at the number of columns plus i. Cells are filled and checked before any
 * line is marked, so a wrong value ends the selection with its message and no removals. Removed
 * lines keep their cells in the table, as only their state changes. At least two columns and two
 * rows must remain for the selection to succeed.
 */
#include "multivariate/DatosAnaco.h"

#include <cmath>
#include <functional>

#include "model/Misc.h"
#include "model/SpecialValues.h"
#include "model/StatFormulas.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/SalidaEstadisticos.h"
#include "study/EstudioActual.h"
#include "tabulation/TablaBasica.h"
#include "tabulation/TablaGeneralEstFil.h"
#include "tabulation/TablasBasicas.h"

namespace {

char Decimal() { return CurrentWorkspace().Regional.decimal; }

// "La variable X con el código "L" " and the rest.
std::string LineaCodigo(const std::string& variable, const std::string& etiqueta, const std::string& resto) {
    return Traducir("La variable") + " " + variable + " " + Traducir("con el código") + " \"" + etiqueta + "\" " + resto;
}

std::string TieneValoresIncorrectos() { return Traducir("tiene") + " " + Traducir("valores incorrectos"); }

// One block of lines (the table's columns or rows): its states from desde,
// the names its lines are said under, their labels and totals.
struct BloqueAnaco {
    // 0 for the columns, the number of columns for the rows.
    int desde = 0;
    // Parallel to totales and to the label list handed to EliminarLineas: entry n of each speaks
    // of the same line.
    std::vector<std::string> nombres;
    std::vector<double> totales;
};

// The lines below the minimum (or, without one, those without cases)
// removed and said; the number removed.
int EliminarLineas(const BloqueAnaco& b, const std::vector<EtiquetaLineaAnaco>& etiquetas, const MinimoCasosAnaco& m,
                   const char* textoMinimo, std::vector<int>& estados, SalidaEstadisticos& salida) {
    // With a minimum set, its heading is written even when no line falls below it.
    if (m.activo) salida.AgregarTexto(Traducir(textoMinimo) + " " + numfmt::IntToStr(m.casos));
    int eliminadas = 0;
    for (std::size_t n = 0; n < b.totales.size(); ++n) {
        const double total = b.totales[n];
        // The comparison is strict: a minimum of 5 removes a line with 4 cases and keeps one with
        // 5.
        const bool eliminar = m.activo ? total < m.casos : total == 0.0;
        if (!eliminar) continue;
        // With 3 columns, desde is 3 for the rows, so the second row (n = 1) is entry 4.
        estados[static_cast<std::size_t>(b.desde) + n] = kLineaEliminada;
        ++eliminadas;
        const std::string casos = m.activo ? numfmt::FloatToStr(total, Decimal()) : "0";
        salida.AgregarTexto(LineaCodigo(b.nombres[n], etiquetas[n].etiqueta,
                                        Traducir("ha sido eliminada por tener") + " " + casos + " " + Traducir("casos")));
    }
    return eliminadas;
}

// Fewer than two columns or rows left: said in the results.
bool Suficientes(int columnas, int filas, SalidaEstadisticos& salida) {
    // A correspondence analysis has at most min(columns, rows) - 1 axes, so a single line either
    // way would leave none.
    if (columnas >= 2 && filas >= 2) return true;
    salida.AgregarError(Traducir("No hay suficientes datos para realizar el análisis"));
    return false;
}

// The totals of the table's columns or rows, for the lines that are all 0.
BloqueAnaco Totales(const TablaAnaco& tabla, bool columnas, std::vector<std::string> nombres) {
    // The rows' states follow those of the columns, hence the start at tabla.columnas.
    BloqueAnaco b{columnas ? 0 : tabla.columnas, std::move(nombres), {}};
    const int lineas = columnas ? tabla.columnas : tabla.filas;
    // Absolute values are summed, so a total is 0 only when every cell of the line is 0, which is
    // what EliminarLineas tests when there is no minimum.
    b.totales.assign(static_cast<std::size_t>(lineas), 0.0);
    for (int i = 0; i < tabla.filas; ++i)
        for (int j = 0; j < tabla.columnas; ++j)
            b.totales[static_cast<std::size_t>(columnas ? j : i)] += std::fabs(tabla.Valor(j, i));
    return b;
}

// The lines of a variable with n codes: its name on the first.
void EtiquetasVariable(std::vector<EtiquetaLineaAnaco>& etiquetas, const std::string& nombre, int n,
                       const std::function<std::string(int)>& etiqueta) {
    // The index starts again at 1 for each variable. One with 3 codes adds lines "1", "2" and "3",
    // the last two with an empty name.
    for (int k = 0; k < n; ++k)
        etiquetas.push_back({k == 0 ? nombre : "", numfmt::IntToStr(k + 1), TMisc::QuitarCircunflejos(etiqueta(k))});
}

// The removals of a table whose lines have no minimum: those all 0.
bool EliminarCeros(const TablaAnaco& tabla, const std::vector<std::string>& nombresColumnas,
                   const std::vector<std::string>& nombresFilas, std::vector<int>& estados, SalidaEstadisticos& salida) {
    // The empty braces are an inactive minimum: the test becomes total == 0 and the empty heading
    // is not written. Both totals come from the whole table, which changes nothing, as a line of
    // zeros adds nothing to the other direction.
    const int columnas = EliminarLineas(Totales(tabla, true, nombresColumnas), tabla.etiquetasColumnas, {}, "", estados, salida);
    const int filas = EliminarLineas(Totales(tabla, false, nombresFilas), tabla.etiquetasFilas, {}, "", estados, salida);
    return Suficientes(tabla.columnas - columnas, tabla.filas - filas, salida);
}

// Ties the progress bar to a scope: the destructor closes it on the early returns for wrong values
// as well as at the normal end. The total given must match the calls to Avanzar in the filling
// loop, one per column or one per row.
class ProgresoDatos {
public:
    explicit ProgresoDatos(int total) { TformBarPro::Iniciar(Traducir("Seleccionando datos"), total); }
    ~ProgresoDatos() { TformBarPro::Terminar(); }
    ProgresoDatos(const ProgresoDatos&) = delete;
    ProgresoDatos& operator=(const ProgresoDatos&) = delete;
};

}  // namespace

std::string NombreVisibleAnaco(int variable, const std::string& nombre) {
    const TEntradaVariable* e = VariablePorIndice(variable);
    if (!e || !e->Objeto) return nombre;
    return e->Objeto->Alias.empty() ? e->Objeto->Nombre() : e->Objeto->Alias;
}

// The minimum is compared with totals read from the source table, not with sums of the cells
// copied, so it counts cases even when the cells become percentages. estados must already hold an
// entry for each column and row code.
bool SeleccionarDatosTablaBasica(const TTabBas& t, const OpcionesDatosAnaco& o, std::vector<int>& estados,
                                 TablaAnaco& tabla, SalidaEstadisticos& salida) {
    // Codes are added up over the variables: column variables with 3 and 2 codes give C = 5.
    int C = 0, R = 0;
    for (int a = 0; a < t.NumVarCol(); ++a) C += t.NumCodigosVarCol(a);
    for (int b = 0; b < t.NumVarFil(); ++b) R += t.NumCodigosVarFil(b);
    tabla = TablaAnaco(C, R, kAnacoFrecuencias);
    // EtiquetasVariable appends, so the labels the new table already has must go first, or label n
    // would no longer belong to line n.
    tabla.etiquetasColumnas.clear();
    tabla.etiquetasFilas.clear();
    BloqueAnaco columnas{0, {}, {}}, filas{C, {}, {}};
    ProgresoDatos progreso(C);
    for (int a = 0; a < t.NumVarCol(); ++a) {
        // Two names are in use: the labels show the alias when there is one, while the messages
        // use the name the table gives.
        EtiquetasVariable(tabla.etiquetasColumnas, NombreVisibleAnaco(t.VarCol(a).Variable, t.NombreVarCol(a)),
                          t.NumCodigosVarCol(a), [&](int k) { return t.EtiquetaCodigoCol(a, k); });
        for (int k = 0; k < t.NumCodigosVarCol(a); ++k) {
            columnas.nombres.push_back(t.NombreVarCol(a));
            // The row side is left out (item 0, variable -1) to get the column's total; the rows
            // below do the same with the column side.
            columnas.totales.push_back(t.Valor(a, kPrimerItemCodigo + k, 0, -1));
        }
    }
    for (int b = 0; b < t.NumVarFil(); ++b) {
        EtiquetasVariable(tabla.etiquetasFilas, NombreVisibleAnaco(t.VariableFil(b), t.NombreVarFil(b)),
                          t.NumCodigosVarFil(b), [&](int k) { return t.EtiquetaCodigoFil(b, k); });
        for (int k = 0; k < t.NumCodigosVarFil(b); ++k) {
            filas.nombres.push_back(t.NombreVarFil(b));
            filas.totales.push_back(t.Valor(-1, 0, kPrimerItemCodigo + k, b));
        }
    }
    // j and i run on across variables while k and q restart in each. After a first variable with 3
    // codes, code 0 of the second is column 3.
    int j = 0;
    for (int a = 0; a < t.NumVarCol(); ++a) {
        for (int k = 0; k < t.NumCodigosVarCol(a); ++k, ++j) {
            int i = 0;
            for (int b = 0; b < t.NumVarFil(); ++b) {
                // The base depends on the column code and the row variable, so percentages are
                // taken separately within each row variable's block. A base of 0 gives 0 instead
                // of a division; 1 case out of 3 gives 33.3333.
                const double base = t.BasePorcentajes(a, kPrimerItemCodigo + k, b);
                for (int q = 0; q < t.NumCodigosVarFil(b); ++q, ++i) {
                    double x = t.Valor(a, kPrimerItemCodigo + k, kPrimerItemCodigo + q, b);
                    // Column percentages to four decimals, halves to even.
                    if (o.porcentajes) x = base == 0.0 ? 0.0 : std::nearbyint(CalcularPorcentaje(base, x) * 10000.0) / 10000.0;
                    // The finite test is needed besides the sign, because a NaN is not less than
                    // 0. On this return estados is untouched and tabla is partly filled.
                    if (!std::isfinite(x) || x < 0.0) {
                        salida.AgregarTexto(LineaCodigo(t.NombreVarCol(a), tabla.etiquetasColumnas[static_cast<std::size_t>(j)].etiqueta,
                                                        TieneValoresIncorrectos()));
                        return false;
                    }
                    tabla.Valor(j, i) = x;
                }
            }
            TformBarPro::Avanzar();
        }
    }
    // Both removals run before the final test, so the results name the columns and rows removed
    // even when too few remain.
    const int sinColumnas = EliminarLineas(columnas, tabla.etiquetasColumnas, o.columnas,
                                           "Número de casos mínimo para columnas:", estados, salida);
    const int sinFilas = EliminarLineas(filas, tabla.etiquetasFilas, o.filas, "Número de casos mínimo para filas:",
                                        estados, salida);
    salida.AgregarTexto("");
    return Suficientes(C - sinColumnas, R - sinFilas, salida);
}

// Here a row is a whole variable, with its first statistic in the cells, and only the columns are
// split into codes. No minimum of cases applies: the lines removed are those whose cells are all
// 0.
bool SeleccionarDatosTablaEstadisticos(const TTabGenEstFil& t, int tipo, std::vector<int>& estados, TablaAnaco& tabla,
                                       SalidaEstadisticos& salida) {
    int C = 0;
    for (int j = 0; j < t.NumVarCol(); ++j) C += t.NumCodigosVarCol(j);
    const int R = t.NumVarFil();
    tabla = TablaAnaco(C, R, tipo);
    // Only the column labels are emptied, since they are appended; the row labels are written by
    // position below and need their entries.
    tabla.etiquetasColumnas.clear();
    std::vector<std::string> nombresColumnas, nombresFilas;
    for (int j = 0; j < t.NumVarCol(); ++j) {
        EtiquetasVariable(tabla.etiquetasColumnas, NombreVisibleAnaco(t.VarsCol.Elemento(j).Variable, t.NombreVarCol(j)),
                          t.NumCodigosVarCol(j), [&](int k) { return t.EtiquetaCodigoCol(j, k); });
        // The name is repeated once per code to keep one entry for each column, as EliminarLineas
        // reads names by line.
        nombresColumnas.insert(nombresColumnas.end(), static_cast<std::size_t>(t.NumCodigosVarCol(j)), t.NombreVarCol(j));
    }
    ProgresoDatos progreso(R);
    for (int i = 0; i < R; ++i) {
        tabla.etiquetasFilas[static_cast<std::size_t>(i)].variable = NombreVisibleAnaco(t.VarsFil.Elemento(i).Variable, t.NombreVarFil(i));
        nombresFilas.push_back(t.NombreVarFil(i));
        int c = 0;
        for (int j = 0; j < t.NumVarCol(); ++j) {
            for (int k = 0; k < t.NumCodigosVarCol(j); ++k, ++c) {
                const double x = t.Estadistico(i, j, kPrimerItemCodigo + k, t.EstadisticoFil(i, 0), -1);
                // A code without cases has no statistic: nothing in the cell.
                if (x == kValorAusente) continue;
                if (!std::isfinite(x) || x < 0.0) {
                    salida.AgregarTexto(LineaCodigo(t.NombreVarFil(i), tabla.etiquetasColumnas[static_cast<std::size_t>(c)].etiqueta,
                                                    TieneValoresIncorrectos()));
                    return false;
                }
                tabla.Valor(c, i) = x;
            }
        }
        TformBarPro::Avanzar();
    }
    return EliminarCeros(tabla, nombresColumnas, nombresFilas, estados, salida);
}

bool SeleccionarDatosFichero(std::vector<int>& estados, TablaAnaco& tabla, SalidaEstadisticos& salida) {
    // The first variable names the records, so column j is variable j + 1. With 5 variables and
    // 100 records there are 4 columns and 104 states; with no variables the count is held at 0.
    const int C = std::max(NumVariables() - 1, 0);
    const int R = NumRegistros();
    tabla = TablaAnaco(C, R, kAnacoFichero);
    // Unlike the other two selections, any states passed in are discarded.
    estados.assign(static_cast<std::size_t>(C + R), kLineaActiva);
    std::vector<std::string> nombres;
    for (int j = 0; j < C; ++j) {
        const std::string nombre = NombreVisibleAnaco(j + 1, "");
        tabla.etiquetasColumnas[static_cast<std::size_t>(j)] = {nombre, numfmt::IntToStr(j + 1), nombre};
        // Kept apart from the labels, which may show an alias: the messages give the variable's
        // own name.
        nombres.push_back(VariablePorIndice(j + 1)->Objeto->Nombre());
    }
    ProgresoDatos progreso(R);
    const char decimal = Decimal();
    for (int i = 0; i < R; ++i) {
        const std::string nombre = LeerValor(i, 0);
        tabla.etiquetasFilas[static_cast<std::size_t>(i)] = {nombre, numfmt::IntToStr(i + 1), nombre};
        for (int j = 0; j < C; ++j) {
            double x = 0.0;
            // One value that is not a number, or is negative, ends the whole selection. The
            // message counts records from 1.
            if (!numfmt::ParseNumber(LeerValor(i, j + 1), decimal, x) || x < 0.0) {
                salida.AgregarError(Traducir("La variable") + " " + nombres[static_cast<std::size_t>(j)] + " " +
                                    TieneValoresIncorrectos() + " " + Traducir("en el registro") + " " +
                                    numfmt::IntToStr(i + 1));
                return false;
            }
            tabla.Valor(j, i) = x;
        }
        TformBarPro::Avanzar();
    }
    // A record is said under the first variable, whose value names it.
    const std::string primera = NumVariables() > 0 ? VariablePorIndice(0)->Objeto->Nombre() : "";
    // Every row needs a name entry, so the first variable's is repeated R times.
    return EliminarCeros(tabla, nombres, std::vector<std::string>(static_cast<std::size_t>(R), primera), estados, salida);
}

RejillaTexto RejillaDatosAnaco(const TablaAnaco& tabla, int decimales) {
    // The two extra columns and rows hold the headings, hence the + 2 on each position below.
    // Cells are addressed column first, as in tabla.Valor.
    RejillaTexto g(tabla.columnas + 2, tabla.filas + 2, 2, 2);
    for (int j = 0; j < tabla.columnas; ++j) {
        g.PonerCelda(j + 2, 0, tabla.etiquetasColumnas[static_cast<std::size_t>(j)].variable);
        g.PonerCelda(j + 2, 1, tabla.etiquetasColumnas[static_cast<std::size_t>(j)].indice);
    }
    const char decimal = Decimal();
    // Every row of tabla is written, with no look at any state.
    for (int i = 0; i < tabla.filas; ++i) {
        g.PonerCelda(0, i + 2, tabla.etiquetasFilas[static_cast<std::size_t>(i)].variable);
        g.PonerCelda(1, i + 2, tabla.etiquetasFilas[static_cast<std::size_t>(i)].indice);
        for (int j = 0; j < tabla.columnas; ++j) {
            const double x = tabla.Valor(j, i);
            // With 2 decimals 0.5 is written with a final zero, as 0.50; a negative decimales
            // keeps it as 0.5, both with the regional decimal sign.
            g.PonerCelda(j + 2, i + 2, decimales < 0 ? numfmt::FloatToStr(x, decimal) : numfmt::FormatFixed(x, decimales, decimal));
        }
    }
    return g;
}

/*
 * Builds the text grids of the general tables: descriptives, and statistics in rows, in columns or
 * in cells. Each builder places its headers, moves the writer to the first body row, writes the
 * optional total row and then goes through the row variables, opening a base row where the filter
 * text changes. EscritorGeneral is the shared state: canvas, current row, current base and layout
 * lists, which Terminar turns into the measured grid. Statistic codes carry the statistic in the
 * low byte and, for paired ones, the partner variable's index above it, so 2 * 256 + k is
 * statistic k with variable 2.
 */
#include "tables/RejillaGeneral.h"

#include <algorithm>

#include "model/CodComList.h"
#include "model/StatFormulas.h"
#include "model/StringUtils.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "tables/FilasEstCeldas.h"
#include "tables/MedidorTexto.h"
#include "tabulation/EstadisticosTabla.h"
#include "tabulation/TablaGeneralEstCel.h"
#include "tabulation/TablaGeneralEstCol.h"
#include "tabulation/TablaGeneralEstFil.h"
#include "tabulation/TablaGeneralFil.h"

namespace {

// Width to which leader dots fill a stub text. The next two are floors: the least width of the
// stub column after measuring, and the least number of characters assumed for a value column.
constexpr int kAnchoConPuntos = 22;
constexpr int kAnchoStub = 150;
constexpr int kMinimoCaracteres = 12;

// Terminar turns each remaining "^" into a line break, so a text that has to stay on one line must
// pass through here first.
std::string SinCircunflejos(std::string texto) {
    texto.erase(std::remove(texto.begin(), texto.end(), '^'), texto.end());
    return texto;
}

std::string CaptionLargo(std::int32_t codigo) {
    std::string t;
    NombreEstadisticoTabla(codigo & 255, t);
    return t;
}

}  // namespace

// Only the low byte counts, so a partner index does not change the answer. Statistics outside this
// list are printed as plain values even in a percentage table.
bool AdmitePorcentaje(std::int32_t codigo) {
    switch (codigo & 255) {
        case kEstTablaBase:
        case kEstTablaSuma:
        case kEstTablaMedia:
        case kEstTablaDesviacion:
        case kEstTablaRatio: return true;
        default: return false;
    }
}

std::string CaptionCorto(std::int32_t codigo) {
    std::string t;
    NombreEstadisticoTablaCorto(codigo & 255, t);
    return t;
}

std::string TextoEspecialGeneral(int s) {
    std::string t;
    TextoCodigoEspecial(s, t);
    return t;
}

std::string ItemEstadisticoCelda(std::int32_t codigo, const std::string& nombre, const std::string& pareja) {
    std::string item = CaptionCorto(codigo) + " " + Traducir("de") + " " + nombre;
    // The partner's name is added only to paired codes. A caller with no partner to name passes an
    // empty text and gets the short form.
    if (codigo > kEstTablaIntervalo && !pareja.empty()) item += " Y " + pareja;
    return item;
}

std::string SubtituloGeneral(const TCapaGeneral& capa, const std::string& seleccion) {
    std::string s;
    // The layer text wins over the selection variable. A negative VarSeleccion means the table is
    // not split, and then only the bracketed part can appear.
    if (!capa.TextoGrupos.empty())
        s = "  " + capa.TextoGrupos;
    else if (capa.VarSeleccion >= 0)
        s = "  (" + capa.NombreVarSeleccion + " = " + capa.TextoCodSeleccion + ")";
    if (!seleccion.empty()) s += "  [" + seleccion + "]";
    return s;
}

EscritorGeneral::EscritorGeneral(const TOpcionesTablaGeneral& opciones, bool descriptivos, const std::string& progreso,
                                 int pasos)
    : o_(opciones), descriptivos_(descriptivos) {
    // The progress bar lives as long as the writer, since the destructor ends it. Builders give
    // the number of row variables as pasos and call Paso once for each.
    TformBarPro::Iniciar(Traducir(progreso), pasos);
}

EscritorGeneral::~EscritorGeneral() { TformBarPro::Terminar(); }

void EscritorGeneral::Paso() { TformBarPro::Avanzar(); }

// Writes the stub without moving the row, so the caller can still fill the other cells of the same
// row before Siguiente. Outside descriptives, "UFabc" becomes "DUFabc" when texts are not
// left-aligned. When they are, it gets leader dots if ConPun is set. Label rows are exempt from
// the "D" there, but not in descriptives, where dots go to name rows alone.
void EscritorGeneral::PonerStub(int fila, std::string texto, Stub clase) {
    texto = SinCircunflejos(std::move(texto));
    const bool izquierda = o_.AliTextCero;
    if (descriptivos_) {
        if (!izquierda)
            texto = "D" + texto;
        else if (o_.ConPun && clase == Stub::Nombre)
            texto = RellenarConPuntos(texto, kAnchoConPuntos);
    } else if (clase != Stub::Etiqueta && !izquierda) {
        texto = "D" + texto;
    } else if (o_.ConPun && !texto.empty() && texto[0] == 'U') {
        texto = RellenarConPuntos(texto, kAnchoConPuntos);
    }
    lienzo_.Poner(0, fila, std::move(texto));
}

void EscritorGeneral::FilaEtiqueta(const std::string& etiqueta) {
    // Nothing is written and the row does not advance, so a variable without a label leaves no
    // gap.
    if (etiqueta.empty() || o_.EliTexExt) return;
    PonerStub(fila_++, "NF" + etiqueta, Stub::Etiqueta);
}

void EscritorGeneral::FilaNombre(const std::string& nombre) {
    if (o_.EliNomVar) return;
    PonerStub(fila_++, "NF" + nombre, Stub::Otra);
}

std::string EscritorGeneral::StubBase(const std::string& base) {
    return "NF" + (base.empty() ? Traducir("BASE TOTAL") : base);
}

std::string EscritorGeneral::Cuenta(double x) const { return FormatearReal(0, true, x); }

std::string EscritorGeneral::Estadistico(double x) const { return FormatearReal(o_.DecEst, true, x); }

std::string EscritorGeneral::Porcentaje(double base, double valor) const {
    // The base comes first and the value second: base 80 and value 20 give 25 percent.
    return FormatearReal(o_.DecPor, true, CalcularPorcentaje(base, valor)) + "%";
}

std::string EscritorGeneral::CeldaEstadistico(std::int32_t codigo, double x) const {
    // The whole code is compared, not its low byte, so a code that carries a partner index does
    // not get the sign.
    return (codigo == kEstTablaIntervalo ? "DF±" : "DF") + Estadistico(x);
}

// Adds one entry to FilBase on each call, so calling it once per row variable keeps that list
// parallel to the variables. An unchanged or suppressed base repeats the last header row, or -1
// when there is none yet. For a new base one row is left blank: with fila_ at 7, row 8 is recorded
// and becomes current. On true the caller must write the header there and move on.
bool EscritorGeneral::CabeceraBase(const std::string& base) {
    std::vector<int>& cabeceras = disposicion_.FilBase;
    if (base == base_ || o_.EliInfBas) {
        cabeceras.push_back(cabeceras.empty() ? -1 : cabeceras.back());
        return false;
    }
    ++fila_;
    cabeceras.push_back(fila_);
    base_ = base;
    return true;
}

RejillaTabla EscritorGeneral::Terminar(int columnas, int columnasFijas, int filasFijas, int anchoValores,
                                       const MedidorTexto& medidor, int tamFuente) {
    RejillaTabla r;
    // fila_ is the row after the last one written, so it serves as the row count.
    r.rejilla = lienzo_.Rejilla(columnas, fila_, columnasFijas, filasFijas);
    RejillaTexto& g = r.rejilla;
    for (int f = 0; f < g.Filas(); ++f)
        for (int c = 0; c < g.Columnas(); ++c) {
            std::string t = g.Celda(c, f);
            if (t.find('^') == std::string::npos) continue;
            // Done before measuring, so that the widths are taken from the texts as they will be
            // shown.
            std::replace(t.begin(), t.end(), '^', '\r');
            g.PonerCelda(c, f, std::move(t));
        }
    // At font size 10 and a value width of 8 characters this gives 10 * 12 = 120, as the floor of
    // 12 applies.
    g.anchoDefecto = tamFuente * std::max(kMinimoCaracteres, anchoValores);
    MedirRejilla(g, medidor, tamFuente);
    if (!g.anchos.empty()) g.anchos[0] = std::max(g.anchos[0], kAnchoStub);
    // The layout lists are moved out, so a writer can finish only one grid.
    r.disposicion = std::move(disposicion_);
    return r;
}

// Column 0 and row 0 of s are the totals that serve as percentage bases. Horizontal divides by
// s(0, r), total by s(0, 0) and vertical by s(m, vertical): with s(m, vertical) = 50 and s(m, r) =
// 20 it gives 40 percent. A negative vertical means no base, so the plain statistic is shown. With
// total set, the horizontal view stays plain, and the total view does so at row 0 alone.
std::string ValorEnVista(const EscritorGeneral& w, std::uint8_t vista, int m, int r, bool total, int vertical,
                         const std::function<double(int, int)>& s) {
    if (vista == kVistaEstadisticos || (vista == kVistaPorVer && vertical < 0) ||
        (total && (vista == kVistaPorHor || (vista == kVistaPorTot && r == 0))))
        return w.Estadistico(s(m, r));
    if (vista == kVistaPorHor) return w.Porcentaje(s(0, r), s(m, r));
    if (vista == kVistaPorTot) return w.Porcentaje(s(0, 0), s(m, r));
    return w.Porcentaje(s(m, vertical), s(m, r));
}

// ---- descriptives

RejillaTabla RejillaTablaGenFil(const TTabGenFil& t, const MedidorTexto& medidor, int tamFuente) {
    const TOpcionesTablaGeneral& o = t.Opciones;
    EscritorGeneral w(o, true, "Creando tabla general de descriptivos", t.NumVarFil());
    const bool conTotal = !o.EliColTot;
    const int primera = conTotal ? 2 : 1;
    // One shared set of columns for all row variables. A variable that lacks a statistic leaves
    // its cell blank instead of shifting the later ones.
    const std::vector<std::int32_t> columnas = t.EstadisticosPareados();
    if (conTotal) w.Poner(1, 0, "NDF" + Traducir("Total"));
    for (std::size_t k = 0; k < columnas.size(); ++k) {
        const std::int32_t e = columnas[k];
        std::string caption = CaptionCorto(e);
        if (e > kEstTablaIntervalo) caption += t.NombreVarFil(e >> 8);
        w.Poner(primera + static_cast<int>(k), 0, "NDF" + caption);
    }
    w.FijarFila(1);
    if (!o.EliFilTot) {
        w.PonerStub(1, "NF" + Traducir("Total"), EscritorGeneral::Stub::Otra);
        if (conTotal) w.Poner(1, 1, "TA00000NDF" + w.Cuenta(t.Total));
        w.Siguiente();
    }
    for (int j = 0; j < t.NumVarFil(); ++j) {
        const std::string base = t.FiltroVarFil(j);
        if (w.CabeceraBase(base)) {
            w.PonerStub(w.Fila(), EscritorGeneral::StubBase(base), EscritorGeneral::Stub::Otra);
            // An empty filter means the whole sample, so the table total is used. A filtered base
            // takes its count from the variable that opens it.
            if (conTotal) w.Poner(1, w.Fila(), "TA00000NDF" + w.Cuenta(base.empty() ? t.Total : t.BaseVarFil(j)));
            w.Siguiente();
        }
        w.IniciarGrupo();
        w.FilaEtiqueta(t.TextoVarFil(j));
        w.PonerStub(w.Fila(), "NF" + t.NombreVarFil(j), EscritorGeneral::Stub::Nombre);
        if (conTotal) w.Poner(1, w.Fila(), "TA00000NDF" + w.Cuenta(t.ValidosVarFil(j)));
        const TIntegerList& propios = t.EstadisticosFil(j);
        for (std::size_t k = 0; k < columnas.size(); ++k) {
            const std::int32_t e = columnas[k];
            const std::int32_t c = e & 255;
            if (propios.Posicion(c) < 0) continue;
            const int columna = primera + static_cast<int>(k);
            if (e <= kEstTablaIntervalo) {
                w.Poner(columna, w.Fila(), w.CeldaEstadistico(c, t.Estadistico(j, c, -1)));
                continue;
            }
            const int p = e >> 8;
            // A paired statistic is shown only if the partner exists and has the same filter text,
            // as both variables must rest on the same base. Otherwise the cell stays blank.
            if (p < t.NumVarFil() && t.FiltroVarFil(p) == base)
                w.Poner(columna, w.Fila(), "DF" + w.Estadistico(t.Estadistico(j, c, p)));
        }
        w.Siguiente();
        w.Paso();
    }
    return w.Terminar(primera + static_cast<int>(columnas.size()), conTotal ? 2 : 1, 1, t.AnchoColumna(), medidor,
                      tamFuente);
}

// ---- statistics in rows

namespace {

// The code columns and then the special-item columns shown of each column
// variable, with the variable's name in row 0 and the columns' texts in row 1.
template <class Tabla, class Mostrada>
std::vector<ColumnaCodigo> ColumnasCodificadas(EscritorGeneral& w, const Tabla& t, int primera, Mostrada mostrada,
                                               int& siguiente) {
    std::vector<ColumnaCodigo> columnas;
    int columna = primera;
    for (int j = 0; j < t.NumVarCol(); ++j) {
        w.Poner(columna, 0, "NF" + t.NombreVarCol(j));
        w.GrupoColumnas(columna);
        const auto anadir = [&](int s, const std::string& texto) {
            if (!mostrada(j, s)) return;
            w.Poner(columna, 1, "UF" + texto);
            columnas.push_back({j, s});
            ++columna;
        };
        // Special items hold the positions below kClasePrimerCodigo and codes follow them, yet
        // codes are placed first. Row builders must therefore read the stored position and not
        // derive it from the grid column.
        for (int k = 0; k < t.NumCodigosVarCol(j); ++k) anadir(kClasePrimerCodigo + k, t.EtiquetaCodigoCol(j, k));
        for (int s = 0; s < kClasePrimerCodigo; ++s) anadir(s, TextoEspecialGeneral(s));
    }
    // Handed back as the column count for Terminar. The returned list follows grid order from
    // primera, so rows can be filled by counting up from there.
    siguiente = columna;
    return columnas;
}

// Each statistic of a row variable takes one row, across the code columns. conTotal_ and columnas_
// are set at the start of Construir and must be ready before the first row, because both row
// writers read them.
class ConstructorEstFil {
public:
    ConstructorEstFil(const TTabGenEstFil& t, bool porcentajes)
        : t_(t), por_(porcentajes), w_(t.Opciones, false, "Creando tabla general de est. en filas", t.NumVarFil()) {}

    RejillaTabla Construir(const MedidorTexto& medidor, int tamFuente) {
        const TOpcionesTablaGeneral& o = t_.Opciones;
        conTotal_ = !o.EliColTot;
        int siguiente = 0;
        columnas_ = ColumnasCodificadas(
            w_, t_, conTotal_ ? 2 : 1, [this](int j, int s) { return t_.MostrarColumna(j, s); }, siguiente);
        if (conTotal_) w_.Poner(1, 1, "NDF" + Traducir("Total"));
        w_.FijarFila(2);
        if (!o.EliFilTot) FilaBase("NF" + Traducir("Total"), 0);
        for (int c = 0; c < t_.NumVarFil(); ++c) Variable(c);
        return w_.Terminar(siguiente, conTotal_ ? 2 : 1, o.EliFilTot ? 2 : 3, t_.AnchoColumna(), medidor, tamFuente);
    }

private:
    void Variable(int c) {
        const std::string base = t_.FiltroVarFil(c);
        // Base row 0 is the whole table and 2 * c + 1 is the filtered base of variable c, so
        // variable 3 reads row 7.
        if (w_.CabeceraBase(base)) FilaBase(EscritorGeneral::StubBase(base), base.empty() ? 0 : 2 * c + 1);
        w_.IniciarGrupo();
        w_.FilaEtiqueta(t_.TextoVarFil(c));
        w_.FilaNombre(t_.NombreVarFil(c));
        int anterior = -1;
        for (int q = 0; q < t_.NumEstadisticosFil(c); ++q) {
            const std::int32_t codigo = t_.EstadisticoFil(c, q);
            const int k = codigo & 255;
            const int p = codigo >> 8;
            std::string caption;
            if (k > kEstTablaIntervalo) {
                // A pair on different bases gets no row at all. The skip leaves anterior
                // untouched, so the next pair shown still gets the full statistic name if none
                // came before it.
                if (p >= t_.NumVarFil() || t_.FiltroVarFil(p) != base) continue;
                // Consecutive rows of the same statistic with different partners show the name
                // once and then "...", which relies on the codes coming grouped by statistic.
                caption = (anterior == k ? std::string("...") : CaptionLargo(k)) + " " + Traducir("con") + "  " +
                          t_.NombreVarFil(p);
            } else {
                caption = CaptionLargo(k);
            }
            FilaEstadistico("UF" + caption, c, k, k > kEstTablaIntervalo ? p : -1);
            anterior = k;
        }
        w_.Paso();
    }

    // The total column is a count in both modes. With percentages the other columns are shares of
    // it: 50 out of a total of 200 prints 25 percent.
    void FilaBase(const std::string& stub, int r) {
        w_.PonerStub(w_.Fila(), stub, EscritorGeneral::Stub::Otra);
        const double total = t_.BaseColumna(r, -1, 0);
        if (conTotal_) w_.Poner(1, w_.Fila(), "TA00000NDF" + w_.Cuenta(total));
        int columna = conTotal_ ? 2 : 1;
        for (const ColumnaCodigo& x : columnas_) {
            const double v = t_.BaseColumna(r, x.variable, x.posicion);
            w_.Poner(columna++, w_.Fila(), "TA00000NDF" + (por_ ? w_.Porcentaje(total, v) : w_.Cuenta(v)));
        }
        w_.Siguiente();
    }

    void FilaEstadistico(const std::string& stub, int c, int k, int p) {
        w_.PonerStub(w_.Fila(), stub, EscritorGeneral::Stub::Otra);
        const double total = t_.Estadistico(c, -1, 0, k, p);
        if (conTotal_) w_.Poner(1, w_.Fila(), "TA00000N" + w_.CeldaEstadistico(k, total));
        int columna = conTotal_ ? 2 : 1;
        for (const ColumnaCodigo& x : columnas_) {
            const double v = t_.Estadistico(c, x.variable, x.posicion, k, p);
            // The percentage is horizontal, over the same statistic in the total column. That
            // value is computed even when the total column is hidden, since it is still the base.
            w_.Poner(columna++, w_.Fila(),
                     por_ && AdmitePorcentaje(k) ? "DF" + w_.Porcentaje(total, v) : w_.CeldaEstadistico(k, v));
        }
        w_.Siguiente();
    }

    const TTabGenEstFil& t_;
    bool por_;
    EscritorGeneral w_;
    bool conTotal_ = true;
    std::vector<ColumnaCodigo> columnas_;
};

}  // namespace

RejillaTabla RejillaTablaGenEstFil(const TTabGenEstFil& t, bool porcentajes, const MedidorTexto& medidor,
                                   int tamFuente) {
    return ConstructorEstFil(t, porcentajes).Construir(medidor, tamFuente);
}

// ---- statistics in columns

namespace {

// A value row's percentage base: none.
constexpr int kSinBase = -1;

// Each column variable spreads its statistics over columns and each row is a code or special item.
// FilaValor writes the total, base, name and code rows alike, so the row index r and the base
// index b carry the difference between them.
class ConstructorEstCol {
public:
    ConstructorEstCol(const TTabGenEstCol& t, bool porcentajes)
        : t_(t), por_(porcentajes), w_(t.Opciones, false, "Creando tabla general de est. en columnas", t.NumVarFil()) {}

    RejillaTabla Construir(const MedidorTexto& medidor, int tamFuente) {
        const TOpcionesTablaGeneral& o = t_.Opciones;
        conTotal_ = !o.EliColTot;
        int columna = conTotal_ ? 2 : 1;
        for (int i = 0; i < t_.NumVarCol(); ++i) {
            // Stripped here so that the name stays on one line, while carets in the statistic
            // captions below still become line breaks.
            w_.Poner(columna, 0, "NF" + SinCircunflejos(t_.NombreVarCol(i)));
            w_.GrupoColumnas(columna);
            if (t_.NumEstadisticosCol(i) == 0) {
                // A variable without statistics keeps one empty column, so that its name has a
                // place of its own and the next variable does not land on it.
                columnas_.push_back({i, -1});
                ++columna;
            }
            for (int q = 0; q < t_.NumEstadisticosCol(i); ++q) {
                const std::int32_t codigo = t_.EstadisticoCol(i, q);
                std::string caption = CaptionCorto(codigo);
                if ((codigo & 255) > kEstTablaIntervalo) caption += t_.NombreVarCol(codigo >> 8);
                w_.Poner(columna++, 1, "UF" + caption);
                columnas_.push_back({i, codigo});
            }
        }
        if (conTotal_) w_.Poner(1, 1, "NDF" + Traducir("Total"));
        w_.FijarFila(2);
        if (!o.EliFilTot) FilaValor("NF" + Traducir("Total"), 0, "TA00000N", kSinBase);
        for (int i = 0; i < t_.NumVarFil(); ++i) Variable(i);
        return w_.Terminar(columna, conTotal_ ? 2 : 1, o.EliFilTot ? 2 : 3, t_.AnchoColumna(), medidor, tamFuente);
    }

private:
    struct Columna {
        int variable = 0;
        std::int32_t codigo = -1;  // -1 a variable without statistics
    };

    bool FueraDeBase() const {
        const TOpcionesTablaGeneral& o = t_.Opciones;
        return o.BCNcForaBas || o.BCGuioForaBas || o.BCNoDefForaBas;
    }

    void Variable(int i) {
        const TOpcionesTablaGeneral& o = t_.Opciones;
        // The variable's element rows start at f: f is its base, f + 1 the row read for its name,
        // then the special items from f + 2 and the codes after them. With f = 10, special item 1
        // is row 13 and the first code is row 12 + kClasePrimerCodigo.
        const int f = t_.PrimeraFilaVarFil(i);
        const std::string base = t_.FiltroVarFil(i);
        if (w_.CabeceraBase(base))
            FilaValor(EscritorGeneral::StubBase(base), base.empty() ? 0 : f, "TA00000N", kSinBase);
        w_.IniciarGrupo();
        w_.FilaEtiqueta(t_.TextoVarFil(i));
        if (!o.EliNomVar) {
            // When some answers are kept out of the base, the name row carries values of its own,
            // because the percentages below are taken over it. Otherwise it holds only the name.
            if (FueraDeBase()) {
                FilaValor("NF" + t_.NombreVarFil(i), f + 1, "TA00000N", kSinBase);
            } else {
                w_.PonerStub(w_.Fila(), "NF" + t_.NombreVarFil(i), EscritorGeneral::Stub::Otra);
                w_.Siguiente();
            }
        }
        int b = kSinBase;
        // Picks the row that percentages divide by: the name row if some answers are out of the
        // base, else the variable's filtered base, else the table total. The current base is known
        // only after CabeceraBase has run.
        if (por_) b = FueraDeBase() ? f + 1 : (!w_.BaseActual().empty() ? f : 0);
        for (int k = 0; k < t_.NumCodigosVarFil(i); ++k)
            if (t_.MostrarFila(i, kClasePrimerCodigo + k))
                FilaValor("UF" + t_.EtiquetaCodigoFil(i, k), f + 2 + kClasePrimerCodigo + k, "", b);
        for (int s = 0; s < kClasePrimerCodigo; ++s)
            if (t_.MostrarFila(i, s)) FilaValor("UF" + TextoEspecialGeneral(s), f + 2 + s, "", b);
        w_.Paso();
    }

    double Recuento(int r) const { return t_.ValorElemento(0, r, 0); }

    // Percentages are vertical: each column divides row r by row b of that same column, so 20 over
    // 80 prints 25 percent. The total column does this with counts. Statistics that admit no
    // percentage keep their plain value, so one row can mix both.
    void FilaValor(const std::string& stub, int r, const std::string& prefijo, int b) {
        w_.PonerStub(w_.Fila(), stub, EscritorGeneral::Stub::Otra);
        if (conTotal_)
            w_.Poner(1, w_.Fila(),
                     "TA00000NDF" + (b == kSinBase ? w_.Cuenta(Recuento(r)) : w_.Porcentaje(Recuento(b), Recuento(r))));
        int columna = conTotal_ ? 2 : 1;
        for (const Columna& x : columnas_) {
            if (x.codigo < 0) {
                // The column is still counted, or the later values would slide under the wrong
                // heading.
                ++columna;
                continue;
            }
            // Element 0 is the total, which Recuento reads, so column variable i is element i + 1.
            const double v = t_.Estadistico(x.variable + 1, r, x.codigo);
            std::string texto;
            if (b != kSinBase && AdmitePorcentaje(x.codigo))
                texto = "DF" + w_.Porcentaje(t_.Estadistico(x.variable + 1, b, x.codigo), v);
            else
                texto = w_.CeldaEstadistico(x.codigo, v);
            w_.Poner(columna++, w_.Fila(), prefijo + texto);
        }
        w_.Siguiente();
    }

    const TTabGenEstCol& t_;
    bool por_;
    EscritorGeneral w_;
    bool conTotal_ = true;
    std::vector<Columna> columnas_;
};

// ---- statistics in cells

constexpr EstilosEstCeldas kEstilosEstCel{.codigo = "UF", .total = "TA00000N", .base = "TA00000N",
                                          .columnaTotal = "TA00000N", .especiales = kClasePrimerCodigo,
                                          .especial = TextoEspecialGeneral};

RejillaTabla ConstruirEstCel(const TTabGenEstCel& t, const MedidorTexto& medidor, int tamFuente) {
    const TOpcionesTablaGeneral& o = t.Opciones;
    EscritorGeneral w(o, false, "Creando tabla general de est. en celdas", t.NumVarFil());
    FilasEstCeldas<TTabGenEstCel> filas(w, t, kEstilosEstCel);
    const bool conTotal = !o.EliColTot;
    int siguiente = 0;
    // The filler must know its columns before FilaTotal or Variable runs. Which columns are shown
    // depends on the current cell variable, so the grid has to be rebuilt when that changes. The
    // same call sets siguiente, which Terminar needs as the column count.
    filas.FijarColumnas(conTotal, ColumnasCodificadas(
                                      w, t, conTotal ? 2 : 1,
                                      [&t](int j, int s) { return t.MostrarColumna(j, s, t.VarCelActual); },
                                      siguiente));
    if (conTotal) w.Poner(1, 1, "DNF" + Traducir("Total"));
    w.FijarFila(2);
    if (!o.EliFilTot) filas.FilaTotal();
    for (int i = 0; i < t.NumVarFil(); ++i) {
        filas.Variable(i);
        w.Paso();
    }
    return w.Terminar(siguiente, conTotal ? 2 : 1, o.EliFilTot ? 2 : 3, t.AnchoColumna(), medidor, tamFuente);
}

}  // namespace

RejillaTabla RejillaTablaGenEstCol(const TTabGenEstCol& t, bool porcentajes, const MedidorTexto& medidor,
                                   int tamFuente) {
    return ConstructorEstCol(t, porcentajes).Construir(medidor, tamFuente);
}

RejillaTabla RejillaTablaGenEstCel(const TTabGenEstCel& t, const MedidorTexto& medidor, int tamFuente) {
    return ConstruirEstCel(t, medidor, tamFuente);
}

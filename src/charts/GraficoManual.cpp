/*
 * Turns a table of texts typed by hand into a chart and reads the chart's values back into such a
 * table. Most types draw rows as series and columns as points, but kGalPuntos turns this round:
 * columns go in X and Y pairs, one pair per series, and rows are the points. Drawing, reading back
 * and resizing must agree on that layout. Sizes are changed through Redimensionar, which keeps
 * names, columns and values in step.
 */
#include "charts/GraficoManual.h"

#include <algorithm>

#include "charts/TChartFXCS.h"
#include "model/Misc.h"
#include "model/StringUtils.h"
#include "platform/NumberFormat.h"

namespace {

struct TipoManual {
    const char* nombre;
    int codigo;
};

// The order here is the order of NombresTiposManual, and the names are the keys that
// CodigoTipoManual looks up.
constexpr TipoManual kTipos[] = {
    {"Lineas", kGalLineas},         {"BarVer", kGalBarras},        {"BarHor", kGalBarrasHorizontales},
    {"Aprox", kGalCurva},           {"Mapa", kGalPuntos},          {"Pastel", kGalTarta},
    {"Areas", kGalArea},            {"Pareto", kGalPareto},        {"Escalera", kGalEscalera},
    {"Bursátil", kGalBursatil},     {"Superficies", kGalSuperficie}, {"Polar", kGalPolar},
    {"Cubos", kGalCubos},           {"Donut", kGalDonut},          {"Pirámide", kGalPiramide},
    {"Burbujas", kGalBurbujas},     {"Candelabro", kGalCandelabro}, {"Contorno", kGalContorno},
    {"Area curva", kGalAreaCurva}};

char Decimal() {
    const std::string s = TMisc::SeparadorDecimal();
    return s.empty() ? '.' : s[0];
}

// Text that does not parse counts as 0, so a mistyped cell still draws.
double Numero(const std::string& texto) {
    double v = 0;
    return numfmt::ParseNumber(texto, Decimal(), v) ? v : 0.0;
}

// Writes with the same decimal sign that Numero reads, so values read from a chart can be drawn
// again. What cannot be drawn becomes "0".
std::string Corto(double v) { return ValorDibujable(v) ? numfmt::FloatToStr(v, Decimal()) : std::string("0"); }

std::string Rotulo(const char* base, int n) { return std::string(base) + " " + numfmt::IntToStr(n); }

// The largest of the values read back, or nothing.
struct Maximo {
    double v = -1.0E300;
    bool hay = false;
    void Ver(double x) {
        if (!ValorDibujable(x)) return;
        // The first value replaces the starting one outright, so a set of negative values gets its
        // true maximum.
        v = hay ? std::max(v, x) : x;
        hay = true;
    }
    void Fijar(TChartFXCS& g, int escala) const {
        // With no values seen the scale is left alone, and a maximum of 0 becomes 1 to give it
        // some height.
        if (hay) g.SetScale(escala, v == 0 ? 1.0 : v);
    }
};

void PintarSeries(const TablaGraficoManual& t, TChartFXCS& g) {
    g.OpenDataEx(kCanalValores, t.S(), t.P());
    Maximo max;
    for (int r = 0; r < t.S(); ++r) {
        g.ThisSerie = r;
        g.FijarLeyendaSerie(r, t.filas[static_cast<std::size_t>(r)]);
        for (int c = 0; c < t.P(); ++c) {
            g.FijarLeyendaPunto(c, t.columnas[static_cast<std::size_t>(c)]);
            g.SetValue(c, Numero(t.Valor(r, c)));
            // The maximum is taken from what the chart now holds, not from the text.
            max.Ver(g.GetValue(c));
        }
    }
    g.CloseData(kCanalValores);
    max.Fijar(g, 4);
}

// Exactly the series written: one per column pair, the last one of an odd
// count holding its X column only.
void PintarPuntos(const TablaGraficoManual& t, TChartFXCS& g) {
    // Rounded up so that an odd last column gets a series: 5 columns make 3.
    const int series = (t.P() + 1) / 2;
    // Both channels are opened with the same size, since each series fills one with its Y values
    // and the other with its X values.
    g.OpenDataEx(kCanalValores, series, t.S());
    g.OpenDataEx(kCanalValoresX, series, t.S());
    Maximo maxX;
    Maximo maxY;
    for (int i = 0; i < t.P(); ++i) {
        const int s = i / 2;
        g.ThisSerie = s;
        // Runs for both columns of a pair, so the name of the Y column is the one that remains.
        // The X name is not kept in the chart, and LeerValoresGrafico has to take it from the
        // earlier table.
        g.FijarLeyendaSerie(s, t.columnas[static_cast<std::size_t>(i)]);
        for (int j = 0; j < t.S(); ++j) {
            g.FijarLeyendaPunto(j, t.filas[static_cast<std::size_t>(j)]);
            const double v = Numero(t.Valor(j, i));
            // Even columns hold X and odd ones Y: columns 2 and 3 both belong to series 1.
            if (i % 2) {
                g.SetValue(j, v);
                maxY.Ver(g.Valor(s, j));
            } else {
                g.SetXValue(j, v);
                maxX.Ver(g.ValorX(s, j));
            }
        }
    }
    g.CloseData(kCanalValores);
    g.CloseData(kCanalValoresX);
    maxY.Fijar(g, 4);
    maxX.Fijar(g, 6);
}

// Builds a new table and copies the part both sizes share; added cells hold "0" and added names
// are numbered from 1. The old table is replaced only at the end, because it is read throughout.
// Growing 2 columns to 3 adds "Columna 3".
void Redimensionar(TablaGraficoManual& t, int columnas, int filas) {
    TablaGraficoManual n;
    n.tipo = t.tipo;
    for (int r = 0; r < filas; ++r)
        n.filas.push_back(r < t.S() ? t.filas[static_cast<std::size_t>(r)] : Rotulo("Serie", r + 1));
    for (int c = 0; c < columnas; ++c)
        n.columnas.push_back(c < t.P() ? t.columnas[static_cast<std::size_t>(c)] : Rotulo("Columna", c + 1));
    // Values are added row by row, the order that Valor expects.
    for (int r = 0; r < filas; ++r)
        for (int c = 0; c < columnas; ++c) n.valores.push_back(r < t.S() && c < t.P() ? t.Valor(r, c) : "0");
    t = std::move(n);
}

// Scatter tables grow and shrink by a whole X and Y pair.
int Paso(const TablaGraficoManual& t) { return t.tipo == kGalPuntos ? 2 : 1; }

}  // namespace

const std::string& TablaGraficoManual::Valor(int fila, int columna) const {
    // Cells are stored row by row: with 3 columns, row 1 and column 2 is index 1 x 3 + 2 = 5.
    // Nothing is checked, so both arguments must lie inside the table.
    return valores[static_cast<std::size_t>(fila) * columnas.size() + static_cast<std::size_t>(columna)];
}

int CodigoTipoManual(const std::string& nombre) {
    // The name must match exactly, accents and case included; an unknown one gives 0.
    for (const TipoManual& t : kTipos)
        if (nombre == t.nombre) return t.codigo;
    return 0;
}

const std::vector<std::string>& NombresTiposManual() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::string> nombres = [] {
        std::vector<std::string> v;
        for (const TipoManual& t : kTipos) v.emplace_back(t.nombre);
        return v;
    }();
    return nombres;
}

bool UnaSerieManual(int tipo) { return tipo == kGalTarta || tipo == kGalPareto || tipo == kGalDonut; }

TablaGraficoManual EjemploGraficoManual(int tipo, int decimales, std::mt19937& azar) {
    TablaGraficoManual t;
    t.tipo = tipo;
    if (UnaSerieManual(tipo)) t.filas = {"Total"};
    else t.filas = {"Edad -25", "Edad +25"};
    std::vector<std::string> valores;
    if (tipo == kGalPuntos) {
        t.columnas = {"Tiempo(X)", "Espacio(Y)"};
    } else if (tipo == kGalArea || tipo == kGalSuperficie) {
        t.columnas = {"Nivel bajo", "Nivel medio", "Nivel alto"};
    } else if (tipo == kGalPareto) {
        t.columnas = {"Zona 1", "Zona 3", "Zona 2", "Zona 4"};
        valores = {"26", "48", "52", "95"};
    } else {
        t.columnas = {"Hombre", "Mujer"};
    }
    std::uniform_int_distribution<int> cien(0, 99);
    // Fills just the cells not already given. The Pareto sample has its 4 values, so it draws
    // nothing from azar; the other types draw one whole number from 0 to 99 per cell.
    for (std::size_t k = valores.size(); k < t.filas.size() * t.columnas.size(); ++k)
        valores.push_back(numfmt::IntToStr(cien(azar)));
    for (const std::string& v : valores) t.valores.push_back(FormatearReal(decimales, true, Numero(v)));
    return t;
}

void DibujarGraficoManual(const TablaGraficoManual& t, TChartFXCS& g) {
    if (t.tipo == kGalPuntos) PintarPuntos(t, g);
    else PintarSeries(t, g);
}

TablaGraficoManual LeerValoresGrafico(const TChartFXCS& g, const TablaGraficoManual& anterior) {
    TablaGraficoManual t;
    t.tipo = anterior.tipo;
    if (t.tipo != kGalPuntos) {
        for (int s = 0; s < g.NSeries(); ++s) t.filas.push_back(g.LeyendaSerie(s));
        for (int p = 0; p < g.NValues(); ++p) t.columnas.push_back(g.LeyendaPunto(p));
        for (int s = 0; s < g.NSeries(); ++s)
            for (int p = 0; p < g.NValues(); ++p) t.valores.push_back(Corto(g.Valor(s, p)));
        return t;
    }
    for (int p = 0; p < g.NValues(); ++p) t.filas.push_back(g.LeyendaPunto(p));
    for (int s = 0; s < g.NSeries(); ++s) {
        // Series s had its X name at column 2 x s. Where the earlier table is too short a numbered
        // name is used: series 1 gets "Columna 3".
        const auto x = static_cast<std::size_t>(2 * s);
        t.columnas.push_back(x < anterior.columnas.size() ? anterior.columnas[x] : Rotulo("Columna", 2 * s + 1));
        t.columnas.push_back(g.LeyendaSerie(s));
    }
    // X and Y alternate within each row, matching the pairs of columns above. The result thus has
    // an even number of columns, even if the table drawn had an odd one.
    for (int p = 0; p < g.NValues(); ++p)
        for (int s = 0; s < g.NSeries(); ++s) {
            t.valores.push_back(Corto(g.ValorX(s, p)));
            t.valores.push_back(Corto(g.Valor(s, p)));
        }
    return t;
}

bool DimensionarGraficoManual(TablaGraficoManual& t, int columnas, int series) {
    // Sizes out of range are refused before the table is changed.
    if (columnas < 1 || series < 1 || columnas > kMaxDimensionManual || series > kMaxDimensionManual) return false;
    // A scatter table needs whole pairs, so 3 columns become 4.
    if (t.tipo == kGalPuntos && columnas % 2) ++columnas;
    Redimensionar(t, columnas, series);
    return true;
}

void AnadirValorManual(TablaGraficoManual& t) { Redimensionar(t, t.P() + Paso(t), t.S()); }

bool EliminarValorManual(TablaGraficoManual& t) {
    // Refused when the step would leave no column, so a scatter table keeps at least one column.
    if (t.P() <= Paso(t)) return false;
    Redimensionar(t, t.P() - Paso(t), t.S());
    return true;
}

bool AnadirSerieManual(TablaGraficoManual& t) {
    // Types that show one series do not grow, though EliminarSerieManual can still cut them down
    // to one.
    if (UnaSerieManual(t.tipo)) return false;
    Redimensionar(t, t.P(), t.S() + 1);
    return true;
}

bool EliminarSerieManual(TablaGraficoManual& t) {
    if (t.S() <= 1) return false;
    Redimensionar(t, t.P(), t.S() - 1);
    return true;
}

#include "output/office/TablaOffice.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "model/TextoRejilla.h"
#include "platform/Cp1252.h"

namespace {

// DejaVu Sans Bold's advance widths in thousandths of the size, from the
// blank (32) to 255; the C1 controls (128-159) and every other character
// count as one size wide.
constexpr unsigned short kAnchos[224] = {
    349, 457, 521, 838, 696, 1002, 873, 307, 458, 458, 523, 838, 380, 416, 380, 366,
    696, 696, 696, 696, 696, 696, 696, 696, 696, 696, 400, 400, 838, 838, 838, 581,
    1000, 774, 763, 734, 831, 684, 684, 821, 837, 373, 373, 775, 638, 996, 837, 851,
    733, 851, 771, 721, 683, 812, 774, 1104, 771, 725, 726, 458, 366, 458, 838, 500,
    500, 675, 716, 593, 716, 679, 436, 716, 712, 343, 343, 666, 343, 1042, 712, 687,
    716, 716, 494, 596, 479, 712, 652, 924, 646, 652, 583, 712, 366, 712, 838, 601,
    1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,
    1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,
    349, 457, 696, 696, 637, 696, 366, 500, 500, 1000, 564, 646, 838, 416, 1000, 500,
    500, 838, 438, 438, 500, 736, 637, 380, 500, 438, 564, 646, 1036, 1036, 1036, 581,
    774, 774, 774, 774, 774, 774, 1085, 734, 684, 684, 684, 684, 373, 373, 373, 373,
    838, 837, 851, 851, 851, 851, 851, 838, 851, 812, 812, 812, 812, 725, 738, 720,
    675, 675, 675, 675, 675, 675, 1048, 593, 679, 679, 679, 679, 343, 343, 343, 343,
    687, 712, 687, 687, 687, 687, 687, 838, 687, 712, 712, 712, 712, 652, 716, 652,
};

double AnchoPalabras(std::string_view texto, double tam) {
    double milesimas = 0;
    for (std::size_t i = 0; i < texto.size();) {
        const char32_t c = cp1252::NextCodePoint(texto, i);
        if (c >= 32 && c < 256) milesimas += kAnchos[c - 32];
        else if (c >= 256) milesimas += 1000;
    }
    return milesimas * tam / 1000;
}

// The blank-separated words of a line.
std::vector<std::string_view> Palabras(std::string_view linea) {
    std::vector<std::string_view> palabras;
    std::size_t i = 0;
    while (i < linea.size()) {
        while (i < linea.size() && linea[i] == ' ') ++i;
        const std::size_t inicio = i;
        while (i < linea.size() && linea[i] != ' ') ++i;
        if (i > inicio) palabras.push_back(linea.substr(inicio, i - inicio));
    }
    return palabras;
}

std::string TextoCelda(const RejillaTexto& g, int c, int r, bool unaLinea) {
    std::string t = g.Celda(c, r);
    if (unaLinea) std::replace_if(t.begin(), t.end(), [](char x) { return x == '\r' || x == '\n'; }, ' ');
    return t;
}

// A text's room in a cell: its margins, and some slack for the rounding of
// the program that lays it out (a word given its exact width may still break).
double ConHolgura(double ancho, const OpcionesTablaOffice& o) { return ancho * 1.05 + 1 + 2 * o.margen; }

struct Medida {
    double minimo = 0;
    double preferido = 0;
};

// A heading of the fixed rows above the last: its width goes to the columns it stands over.
bool EsCabecera(const RejillaTexto& g, int c, int r) {
    return r + 1 < std::min(g.filasFijas, g.Filas()) && c >= g.columnasFijas && !g.Celda(c, r).empty();
}

// Each column's narrowest width (its longest word) and natural width (its
// longest line) at a font size, the cell margins included; the headings left out.
class MedidasColumnas {
public:
    MedidasColumnas(const RejillaTexto& g, const OpcionesTablaOffice& o, double tam) : g_(g), o_(o), tam_(tam) {
        for (int c = 0; c < g.Columnas(); ++c) {
            Medida m{2 * o.margen, 2 * o.margen};
            for (int r = 0; r < g.Filas(); ++r) {
                if (EsCabecera(g, c, r)) continue;
                const std::string t = TextoCelda(g, c, r, o.fijasEnUnaLinea && c < g.columnasFijas);
                m.minimo = std::max(m.minimo, ConHolgura(AnchoPalabraOffice(t, tam), o));
                m.preferido = std::max(m.preferido, ConHolgura(AnchoLineasOffice(t, tam), o));
            }
            columnas_.push_back(m);
        }
    }
    double Tam() const { return tam_; }

    // The columns' measures, each heading widening the columns it stands
    // over evenly where it needs more than they take.
    std::vector<Medida> De(const std::vector<int>& columnas) const {
        std::vector<Medida> m;
        for (const int c : columnas) m.push_back(columnas_[static_cast<std::size_t>(c)]);
        for (const TramoCabecera& t : TramosCabecera(g_, columnas)) {
            const auto desde = static_cast<std::size_t>(std::find(columnas.begin(), columnas.end(), t.columna) - columnas.begin());
            const std::size_t hasta = std::min(columnas.size(), desde + static_cast<std::size_t>(t.columnas));
            const std::string& texto = g_.Celda(t.columna, t.fila);
            double minimo = 0, preferido = 0;
            for (std::size_t i = desde; i < hasta; ++i) {
                minimo += m[i].minimo;
                preferido += m[i].preferido;
            }
            const double n = static_cast<double>(hasta - desde);
            const double faltaMinimo = ConHolgura(AnchoPalabraOffice(texto, tam_), o_) - minimo;
            const double faltaPreferido = ConHolgura(AnchoLineasOffice(texto, tam_), o_) - preferido;
            for (std::size_t i = desde; i < hasta; ++i) {
                if (faltaMinimo > 0) m[i].minimo += faltaMinimo / n;
                if (faltaPreferido > 0) m[i].preferido += faltaPreferido / n;
                m[i].preferido = std::max(m[i].preferido, m[i].minimo);
            }
        }
        return m;
    }

private:
    const RejillaTexto& g_;
    const OpcionesTablaOffice& o_;
    double tam_;
    std::vector<Medida> columnas_;
};

// The widths within the total: the natural ones when they fit, else the
// narrowest ones and the room left shared by what each lacks of its natural
// width; false when even the narrowest do not fit (then scaled down to it).
bool Repartir(const std::vector<Medida>& m, double total, std::vector<double>& anchos) {
    double minimo = 0, preferido = 0;
    for (const Medida& x : m) {
        minimo += x.minimo;
        preferido += x.preferido;
    }
    anchos.clear();
    for (const Medida& x : m) {
        if (preferido <= total) anchos.push_back(x.preferido);
        else if (minimo <= total)
            anchos.push_back(x.minimo + (total - minimo) * (x.preferido - x.minimo) / (preferido - minimo));
        else
            anchos.push_back(x.minimo * total / minimo);
    }
    return minimo <= total;
}

// The column limit binds while the fixed columns leave room under it.
bool Cabe(const RejillaTexto& g, const std::vector<int>& columnas, const OpcionesTablaOffice& o,
          const MedidasColumnas& medidas, std::vector<double>& anchos) {
    const bool limite = o.maxColumnas > std::min(g.columnasFijas, g.Columnas());
    const bool cabe = Repartir(medidas.De(columnas), o.ancho, anchos);
    return cabe && !(limite && static_cast<int>(columnas.size()) > o.maxColumnas);
}

// The banner blocks of the data columns: each starts at a heading of the first row.
std::vector<std::vector<int>> Bloques(const RejillaTexto& g, int fijas) {
    std::vector<std::vector<int>> bloques;
    for (int c = fijas; c < g.Columnas(); ++c) {
        if (bloques.empty() || !g.Celda(c, 0).empty() || g.filasFijas < 2) bloques.emplace_back();
        bloques.back().push_back(c);
    }
    return bloques;
}

}  // namespace

double AnchoLineasOffice(std::string_view texto, double tam) {
    double mayor = 0;
    for (const std::string& l : LineasCelda(texto)) mayor = std::max(mayor, AnchoPalabras(l, tam));
    return mayor;
}

double AnchoPalabraOffice(std::string_view texto, double tam) {
    double mayor = 0;
    for (const std::string& l : LineasCelda(texto))
        for (const std::string_view p : Palabras(l)) mayor = std::max(mayor, AnchoPalabras(p, tam));
    return mayor;
}

int LineasAjustadasOffice(std::string_view texto, double ancho, double tam) {
    const double blanco = AnchoPalabras(" ", tam);
    int lineas = 0;
    for (const std::string& l : LineasCelda(texto)) {
        int enLinea = 1;
        double usado = 0;
        for (const std::string_view p : Palabras(l)) {
            const double w = AnchoPalabras(p, tam);
            if (usado > 0 && usado + blanco + w > ancho) {
                ++enLinea;
                usado = 0;
            }
            if (usado == 0 && w > ancho && ancho > 0) {
                enLinea += static_cast<int>(std::ceil(w / ancho)) - 1;
                usado = std::fmod(w, ancho);
            } else {
                usado += (usado > 0 ? blanco : 0) + w;
            }
        }
        lineas += enLinea;
    }
    return std::max(lineas, 1);
}

std::vector<TramoCabecera> TramosCabecera(const RejillaTexto& g, const std::vector<int>& columnas) {
    std::vector<TramoCabecera> tramos;
    for (int r = 0; r + 1 < std::min(g.filasFijas, g.Filas()); ++r)
        for (std::size_t i = 0; i < columnas.size(); ++i) {
            if (columnas[i] < g.columnasFijas || g.Celda(columnas[i], r).empty()) continue;
            TramoCabecera t{r, columnas[i], 1};
            while (i + 1 < columnas.size() && columnas[i + 1] == columnas[i] + 1 && g.Celda(columnas[i + 1], r).empty()) {
                ++t.columnas;
                ++i;
            }
            tramos.push_back(t);
        }
    return tramos;
}

TablaOffice DisponerTablaOffice(const RejillaTexto& g, const OpcionesTablaOffice& o) {
    const int fijas = std::clamp(g.columnasFijas, 0, g.Columnas());
    std::vector<int> todas(static_cast<std::size_t>(g.Columnas()));
    std::iota(todas.begin(), todas.end(), 0);
    TablaOffice t;
    std::vector<double> anchos;
    const double minimo = std::min(o.tam, o.tamMinimo);
    for (double tam = o.tam; tam > minimo; tam -= 1) {
        if (Cabe(g, todas, o, MedidasColumnas(g, o, tam), anchos)) {
            t.tam = tam;
            t.piezas.push_back({todas, anchos});
            return t;
        }
    }
    t.tam = minimo;
    const MedidasColumnas medidas(g, o, minimo);
    if (Cabe(g, todas, o, medidas, anchos)) {
        t.piezas.push_back({todas, anchos});
        return t;
    }
    const std::vector<int> soloFijas(todas.begin(), todas.begin() + fijas);
    std::vector<int> pieza = soloFijas;
    const auto cerrar = [&] {
        if (pieza.size() == soloFijas.size()) return;
        Cabe(g, pieza, o, medidas, anchos);
        t.piezas.push_back({pieza, anchos});
        pieza = soloFijas;
    };
    for (const std::vector<int>& bloque : Bloques(g, fijas)) {
        std::vector<int> con = pieza;
        con.insert(con.end(), bloque.begin(), bloque.end());
        if (Cabe(g, con, o, medidas, anchos)) {
            pieza = std::move(con);
            continue;
        }
        cerrar();
        con = pieza;
        con.insert(con.end(), bloque.begin(), bloque.end());
        if (Cabe(g, con, o, medidas, anchos)) {
            pieza = std::move(con);
            continue;
        }
        // A block wider than a table goes column by column.
        for (const int c : bloque) {
            pieza.push_back(c);
            if (pieza.size() > soloFijas.size() + 1 && !Cabe(g, pieza, o, medidas, anchos)) {
                pieza.pop_back();
                cerrar();
                pieza.push_back(c);
            }
        }
    }
    cerrar();
    if (t.piezas.empty()) {
        Cabe(g, todas, o, medidas, anchos);
        t.piezas.push_back({todas, anchos});
    }
    return t;
}

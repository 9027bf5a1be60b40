/*
 * Builds the text by appending to one string: sizes and title first, then the column and row
 * blocks with their cells, the two display orders, and last the matrix. Small helpers format
 * numbers and quoted texts so that the same value comes out the same way wherever it appears. A
 * change of label, spacing or order here changes the text of an unchanged table, and stored golden
 * files no longer match.
 */
#include "tabulation/VolcadoTabulacion.h"

#include <charconv>

#include "model/SpecialValues.h"
#include "tabulation/Tabulacion.h"

namespace {

// The open ends and the missing value by name, every other number with 17
// significant digits.
std::string Numero(double x) {
    // The open limits are matched exactly and written as short fixed words, ahead of the general
    // format.
    if (x == kAbiertoBajo) return "-1e300";
    if (x == kAbiertoAlto) return "1e300";
    char texto[40];
    // 17 significant digits are enough to read the same double back: 0.1 is written as
    // 0.10000000000000001. The longest result has 24 characters, so the buffer of 40 suffices. No
    // terminating null is written, hence the string built from r.ptr.
    const auto r = std::to_chars(texto, texto + sizeof texto, x, std::chars_format::general, 17);
    return std::string(texto, r.ptr);
}

std::string Entero(long long n) { return std::to_string(n); }

std::string Comillas(const std::string& t) { return "\"" + t + "\""; }

void Celda(std::string& s, std::size_t i, const TDefCabTab& c) {
    s += "  celda " + Entero(static_cast<long long>(i)) + " indice=" + Entero(c.Indice) +
         " clase=" + Entero(c.Clase) + " tipo=" + Entero(c.Tipo) + " codigo=" + Entero(c.Codigo) +
         " visible=" + Entero(c.Visible) + " recuento=" + Entero(c.Recuento) + " primera=" + Entero(c.Primera) +
         " ultima=" + Entero(c.Ultima) + " rango=" + Entero(c.Rango) + " pareja=" + Entero(c.BloqueParejo) + "/" +
         Entero(c.RangoParejo) + " limites=" + Numero(c.Minimo) + "_" + Numero(c.Maximo);
    // These two fields are printed just for base-code statistics, so other cell lines are shorter.
    if (c.Clase == kClaseEstadistico && c.Tipo == kCeldaBaseCodigo)
        s += " propio=" + Entero(c.IndicePropio) + " de=" + Entero(c.CodigoBase);
    if (!c.Texto.empty()) s += " texto=" + Comillas(c.Texto);
    s += "\n";
}

void Bloques(std::string& s, const char* lado, const std::vector<TDefCabTabVar>& bloques) {
    s += std::string(lado) + " " + Entero(static_cast<long long>(bloques.size())) + "\n";
    for (std::size_t i = 0; i < bloques.size(); ++i) {
        const TDefCabTabVar& b = bloques[i];
        // The name is left out when the block has no variable record. The three switches after
        // "cruces=" stand together without spaces: 1, 0 and 1 give "cruces=101".
        s += " bloque " + Entero(static_cast<long long>(i)) + " variable=" + Entero(b.Variable) +
             (b.RegVariable ? " " + Comillas(b.RegVariable->Nombre) : std::string()) + " base=" + Entero(b.Base) +
             " " + Comillas(b.NombreBase) + " ponderacion=" + Entero(b.VarPonderacion) + " " +
             Comillas(b.NombrePonderacion) + " primera=" + Entero(b.PrimeraCelda) +
             " frecuencias=" + Entero(b.ConFrecuencias) + " estadisticos=" + Entero(b.ConEstadisticos) +
             " multiple=" + Entero(b.Multiple) + " categoria=" + Entero(b.CategoriaConEstad) +
             " cruces=" + Entero(b.ConTStudent) + Entero(b.ConCorrelacion) + Entero(b.ConRatio) +
             " salto=" + Entero(b.Salto) + "\n";
        for (std::size_t j = 0; j < b.Celdas.size(); ++j) Celda(s, j, b.Celdas[j]);
    }
}

void Orden(std::string& s, const char* nombre, const TIntegerList& orden) {
    s += nombre;
    for (int i : orden.Items()) s += " " + Entero(i);
    s += "\n";
}

}  // namespace

std::string VolcadoTabulacion(const TTabulacion& t) {
    std::string s = "tabulacion modo=" + Entero(t.ModoTabulacion) + " columnas=" + Entero(t.NumColumnas) +
                    " filas=" + Entero(t.NumFilas) + " sincolumnas=" + Entero(t.SinColumnas) + "\n";
    s += "titulo " + Comillas(t.Titulo) + "\n";
    Bloques(s, "banner", t.BloquesCol);
    Bloques(s, "stub", t.BloquesFil);
    Orden(s, "orden columnas", t.OrdenCol);
    Orden(s, "orden filas", t.OrdenFil);
    // A table without a matrix still gets its full structure, closed by this line in place of the
    // numbers.
    if (!t.Matriz) return s + "sin matriz\n";
    s += "matriz\n";
    for (int r = 0; r < t.NumFilas; ++r) {
        s += Entero(r) + ":";
        // Leer takes the column first, though the text runs row by row. Rows and columns go by
        // matrix index; the display orders are not applied here.
        for (int c = 0; c < t.NumColumnas; ++c) s += " " + Numero(t.Matriz->Leer(c, r));
        s += "\n";
    }
    return s;
}

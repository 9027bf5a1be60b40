/*
 * Checks a range typed as column letters and row numbers, and loads a block of cells into a study.
 * The load makes one text variable per column, retypes it by a vote over sample rows, adds the
 * records and writes the values column by column. Cells get the same cleaning before the vote and
 * before the write, so both judge the same text. The column index doubles as the variable index
 * and writing starts at record 0, so the study has to come in empty.
 */
#include "io/ImportacionExcel.h"

#include <array>
#include <cctype>

#include "io/FicheroTexto.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ComprobacionDatos.h"
#include "study/ConversionTipo.h"
#include "study/Estudi.h"
#include "study/MantenimientoFormulas.h"

namespace {

constexpr int kMaxColumna = 255;
constexpr int kMaxFila = 64000;
constexpr int kFilasMuestra = 100;
constexpr int kAlfanumerico = 5;
constexpr std::size_t kMaxNombre = 20;

// Accepts a whole value however it is written, so "12.0" is 12 and "2.5" is refused; n is set only
// on success.
bool Fila(const std::string& t, int& n) {
    double x = 0.0;
    if (!numfmt::ParseNumber(t, '.', x) || x != static_cast<int>(x)) return false;
    n = static_cast<int>(x);
    return true;
}

// Without the characters 0x90, CR and LF.
std::string Limpia(const std::string& t) {
    std::string r;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' || t[i] == '\n') continue;
        // Character 0x90 takes two bytes in UTF-8, so the second one is skipped as well.
        if (t.compare(i, 2, "\xC2\x90") == 0) {
            ++i;
            continue;
        }
        r += t[i];
    }
    return r;
}

}  // namespace

// Counts in base 26 with A as 1: "AA" is 27 and "IV" is 9 * 26 + 22 = 256, the highest accepted.
// Lower case, an empty text or three letters give -1.
int IndiceColumnaLetras(const std::string& letras) {
    if (letras.empty() || letras.size() > 2) return -1;
    int n = 0;
    for (char c : letras) {
        if (c < 'A' || c > 'Z') return -1;
        n = n * 26 + (c - 'A' + 1);
    }
    return n <= 256 ? n : -1;
}

// Shows one message at most, for the first test that fails. The output values may already have
// been written when it returns false.
bool ValidarRangoExcel(const RangoExcel& r, bool aceptar, int& colIni, int& filIni, int& colFin, int& filFin) {
    colIni = IndiceColumnaLetras(r.colIni);
    colFin = IndiceColumnaLetras(r.colFin);
    if (colIni < 1 || colIni > kMaxColumna) {
        MostrarError("Error en la columna de inicio", "Rango");
        return false;
    }
    if (colFin < 1 || colFin > kMaxColumna) {
        MostrarError("Error en la columna de fin", "Rango");
        return false;
    }
    const bool filas = Fila(r.filIni, filIni) && Fila(r.filFin, filFin);
    // The row limits are compared only if both rows were read, since otherwise filIni or filFin
    // has no value from this range.
    if (colFin < colIni || (filas && (filFin < filIni || filIni < 1 || filIni > kMaxFila || filFin < 0 ||
                                      filFin > kMaxFila))) {
        MostrarError("Error en los rangos", "Rangos");
        return false;
    }
    if (!filas) {
        MostrarError("Error en las filas", aceptar ? "Rangos" : "Rango");
        return false;
    }
    return true;
}

// Picks the commonest type among the rows with an index below kFilasMuestra, so a header row
// leaves 99 to look at.
int TipoMayoritario(const RangoCeldas& celdas, int columna, int desde) {
    std::array<int, 17> cuentas{};
    bool alguna = false;
    for (int f = desde; f < celdas.filas && f < kFilasMuestra; ++f) {
        const std::string t = Limpia(celdas.Celda(columna, f));
        // Empty cells and lone marks have no vote, so a column of numbers with some "&" can still
        // be numeric.
        if (t.empty() || t == "+" || t == "-" || t == "&") continue;
        const int tipo = TipoValorTexto(t);
        ++cuentas[static_cast<std::size_t>(tipo >= 0 && tipo <= 16 ? tipo : kAlfanumerico)];
        alguna = true;
    }
    int ganador = 0;
    // The strict comparison settles ties for the lower type: 10 votes each for 2 and 4 give 2.
    for (int t = 1; t <= 16; ++t)
        if (cuentas[static_cast<std::size_t>(t)] > cuentas[static_cast<std::size_t>(ganador)]) ganador = t;
    return !alguna || ganador == 0 || ganador == kAlfanumerico ? kAlfanumerico : ganador;
}

bool ImportarExcel(TEstudi& e, const RangoCeldas& celdas, bool nombresPrimeraFila, const std::string& fichero,
                   int colIni, int filIni) {
    const int desde = nombresPrimeraFila ? 1 : 0;
    for (int c = 0; c < celdas.columnas; ++c) {
        std::string nombre = nombresPrimeraFila && celdas.filas > 0 ? Limpia(celdas.Celda(c, 0)) : std::string();
        // A third column without a name becomes VAR3.
        if (nombre.empty()) nombre = "VAR" + numfmt::IntToStr(c + 1);
        std::string legible;
        e.NombreLegible(cp1252::Left(nombre, kMaxNombre), legible);
        // Made as text, as the text import makes its columns, so that the
        // type each column takes shows its values whole.
        const int v = e.CrearVariable(legible, kAlfanumerico);
        if (v < 0) {
            MostrarError("No se pueden crear todas las variables", kTituloImportarExcel);
            return false;
        }
    }
    TformBarPro::Iniciar("Ajustando tipos variables...", celdas.columnas);
    for (int c = 0; c < celdas.columnas; ++c) {
        const int tipo = TipoMayoritario(celdas, c, desde);
        // Types are settled before any record is added, so the change has no values to convert.
        if (tipo != kAlfanumerico) CambiarTipoVariable(e, c, tipo, false, true, false);
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    const int registros = celdas.filas - desde;
    // A block with just the header is a valid import: it leaves the variables without data.
    if (registros <= 0) return true;
    if (e.AnadirRegistros(registros) < 0) {
        MostrarError("No se pueden crear más registros de datos", kTituloImportarExcel);
        return false;
    }
    TformBarPro::Iniciar("Importando datos", celdas.columnas);
    int noCaben = 0;
    int filaMala = 0;
    int columnaMala = 0;
    for (int c = 0; c < celdas.columnas; ++c) {
        std::vector<std::string> textos(static_cast<std::size_t>(registros));
        for (int r = 0; r < registros; ++r) {
            std::string t = Limpia(celdas.Celda(c, r + desde));
            if (!ValorValido(e, t, c)) {
                // All misfits are counted but only the first is located. With filIni 5 and a
                // header row, the first record is reported as row 6.
                if (noCaben++ == 0) {
                    filaMala = filIni + r + desde;
                    columnaMala = colIni + c;
                }
                // The value is written empty, which keeps the later rows in their places.
                t.clear();
            }
            textos[static_cast<std::size_t>(r)] = std::move(t);
        }
        e.EscribirTextos(c, 0, textos);
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    // Values that did not fit are announced once at the end, and the import still counts as done.
    if (noCaben > 0)
        MostrarError(Traducir("Hay valores que no caben en el tipo de su variable") + ": " + numfmt::IntToStr(noCaben) +
                         "\r" + UbicacionEnFichero(fichero, filaMala, columnaMala),
                     kTituloImportarExcel);
    e.Seleccionar("", "");
    return true;
}

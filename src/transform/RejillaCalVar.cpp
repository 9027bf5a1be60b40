/*
 * Keeps the rows of a formula grid and does its text work: copy and paste as TAB-separated lines,
 * duplicating a row, and building names and conditions in formula syntax. The free functions work
 * on any definition grid through a column count, and the class calls them with its three columns.
 * Paste and duplicate share one path: the cells are read out as plain text rows, changed there,
 * and loaded back whole, after which the cursor is set again. Row 0 is left out throughout, data
 * starts at row 1, and the last row is the entry row, which copying and deleting leave alone.
 */
#include "transform/RejillaCalVar.h"

#include <algorithm>

#include "model/Misc.h"
#include "model/TextoRejilla.h"
#include "platform/Cp1252.h"

namespace {

// Bytes of pasted text that are read. Anything longer is cut here before it is split into lines,
// so the last line taken may end in the middle of a field.
constexpr std::size_t kMaxPegado = 65191;
constexpr int kColumnas = 3;

// The lines of a text split at CR, LF or CR LF.
std::vector<std::string> Lineas(std::string_view texto) {
    std::vector<std::string> lineas;
    std::string actual;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c != '\r' && c != '\n') {
            actual += c;
            continue;
        }
        // CR LF counts as one break: "a", CR, LF, "b" gives two lines. Without this skip the LF
        // would add an empty line between them.
        if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        lineas.push_back(std::move(actual));
        actual.clear();
    }
    // A final break adds no empty line, but empty lines in the middle are kept and become rows.
    if (!actual.empty()) lineas.push_back(std::move(actual));
    return lineas;
}

int Campos(const std::string& linea) {
    // Fields are one more than the TABs, so an empty line has one field and a line with two TABs
    // has three.
    int n = 1;
    for (char c : linea) n += c == '\t';
    return n;
}

// Rows 1 to hasta, the cells of each from the first edited column on.
std::vector<std::vector<std::string>> TextosFilas(const CeldasRejilla& celdas, int primera, int hasta) {
    std::vector<std::vector<std::string>> filas;
    for (int f = 1; f <= hasta; ++f) {
        std::vector<std::string> fila;
        for (int c = primera; c < celdas.Columnas(); ++c) fila.push_back(celdas.Celda(c, f));
        filas.push_back(std::move(fila));
    }
    return filas;
}

}  // namespace

std::string CopiarFilasFormula(const TRejillaDefinicion& rejilla, int campos) {
    std::string texto;
    for (int f = 1; f < rejilla.UltimaFila(); ++f) {
        for (int c = 0; c < campos; ++c) texto += (c ? "\t" : "") + rejilla.Celda(c, f);
        texto += "\r\n";
    }
    return texto;
}

bool PegarFilasFormula(TRejillaDefinicion& rejilla, std::string_view texto, const SeleccionRejilla& seleccion,
                       int campos) {
    const std::vector<std::string> lineas = Lineas(texto.substr(0, kMaxPegado));
    // Only the first line is measured, and the result does not stop the paste; it is just handed
    // back at the end.
    const bool cabe = lineas.empty() || Campos(lineas.front()) <= campos;
    int fila = rejilla.Fila();
    // The entry row is kept out of the removal, and after that at least two rows must remain
    // selected. With the last row at 5, a selection of 3 to 5 removes rows 3 and 4 and inserts at
    // 3; one of 4 to 5 shrinks to row 4 alone, so nothing is removed and the lines go in at the
    // current row.
    const int abajo = std::min(seleccion.abajo, rejilla.UltimaFila() - 1);
    if (abajo > seleccion.arriba && seleccion.arriba >= 1) {
        rejilla.BorrarFilas(seleccion.arriba, abajo);
        fila = seleccion.arriba;
    }
    CeldasRejilla celdas = rejilla.Celdas();
    InsertarFilasRejilla(celdas, rejilla.Numerada(), lineas, fila);
    // The insertion is made on a copy of the cells, and the grid changes only when the rows are
    // loaded back. Blank rows at the end are dropped first, so the old entry row does not come
    // back as data.
    std::vector<std::vector<std::string>> filas = TextosFilas(celdas, rejilla.PrimeraColumna(), celdas.Filas() - 1);
    const auto vacia = [](const std::vector<std::string>& f) {
        return std::all_of(f.begin(), f.end(), [](const std::string& t) { return t.empty(); });
    };
    while (!filas.empty() && vacia(filas.back())) filas.pop_back();
    rejilla.Cargar(filas);
    // Dropping blank rows may leave the grid shorter than the insertion row, hence the limit.
    rejilla.FijarActual(rejilla.PrimeraColumna(), std::min(fila, rejilla.UltimaFila()));
    return cabe;
}

void DuplicarFilaFormula(TRejillaDefinicion& rejilla) {
    const int ultima = rejilla.UltimaFila();
    if (ultima <= 1) return;
    // With the last row at 4, a complete row 4 is copied to a new row 5; otherwise row 3 is
    // written over row 4, and what had been typed there is lost.
    const bool completa = !rejilla.Celda(0, ultima).empty() && !rejilla.Celda(1, ultima).empty();
    const int origen = completa ? ultima : ultima - 1;
    const int destino = completa ? ultima + 1 : ultima;
    std::vector<std::vector<std::string>> textos = TextosFilas(rejilla.Celdas(), rejilla.PrimeraColumna(), ultima);
    // Row n sits at index n - 1. The resize adds the empty slot for a new row and changes nothing
    // when the last row is the target.
    textos.resize(static_cast<std::size_t>(destino));
    textos[static_cast<std::size_t>(destino - 1)] = textos[static_cast<std::size_t>(origen - 1)];
    rejilla.Cargar(textos);
    rejilla.FijarActual(rejilla.PrimeraColumna(), destino);
}

std::string NombreEnFormula(const std::string& nombre) {
    return nombre.find(' ') == std::string::npos ? nombre : "\"" + nombre + "\"";
}

std::string CondicionDeCodigos(const std::string& nombre, int tipo, const std::vector<std::string>& lineas) {
    const std::string comillas = tipo == 6 || tipo == 7 ? "\"" : "";
    std::string valores;
    for (const std::string& linea : lineas) {
        if (!valores.empty()) valores += TMisc::SeparadorLista();
        const std::size_t tab = linea.find('\t');
        // A line without a TAB is taken whole. For P1 and the lines "Uno" TAB "1" and "Dos" TAB
        // "2", with ";" as separator, the result is P1=(1;2), or P1=("1";"2") for types 6 and 7.
        valores += comillas + (tab == std::string::npos ? linea : linea.substr(tab + 1)) + comillas;
    }
    return NombreEnFormula(nombre) + "=(" + valores + ")";
}

TRejillaCalVar::TRejillaCalVar()
    : rejilla_({"Variable", "Expresión", "Condición"}, false, {0, kLargoCeldaCalVar, kLargoCeldaCalVar},
               FilaConColumnas({kNombre, kExpresion})) {}

std::vector<TFilaCalVar> TRejillaCalVar::Filas() const {
    std::vector<TFilaCalVar> filas;
    for (int f = 1; f < rejilla_.Filas(); ++f) {
        TFilaCalVar fila{rejilla_.Celda(kNombre, f), rejilla_.Celda(kExpresion, f), rejilla_.Celda(kCondicion, f)};
        // Only the last row can be left out for being empty; a blank row further up is still
        // returned.
        if (f == rejilla_.UltimaFila() && fila.Vacia()) break;
        filas.push_back(std::move(fila));
    }
    return filas;
}

void TRejillaCalVar::Cargar(const std::vector<TFilaCalVar>& filas) {
    std::vector<std::vector<std::string>> textos;
    for (const TFilaCalVar& f : filas) textos.push_back({f.nombre, f.expresion, f.condicion});
    rejilla_.Cargar(textos);
    // With two rows loaded and the last row at 3, the cursor goes to row 2. With none loaded it
    // stays on the last row.
    rejilla_.FijarActual(kCondicion, std::max(1, rejilla_.UltimaFila() - (filas.empty() ? 0 : 1)));
}

void TRejillaCalVar::Restablecer() {
    rejilla_.Cargar({});
    rejilla_.FijarActual(kNombre, 1);
}

void TRejillaCalVar::Poner(int columna, int fila, const std::string& texto) {
    rejilla_.PonerCelda(columna, fila, texto);
    rejilla_.CompletarUltima();
}

bool TRejillaCalVar::Anadir(const std::string& texto) {
    const int c = rejilla_.Columna();
    const int f = rejilla_.Fila();
    const std::string nuevo = rejilla_.Celda(c, f) + texto;
    // The length is counted in characters, not bytes, and a text that does not fit is dropped
    // whole: at 1023 characters " + " adds nothing.
    if (static_cast<int>(cp1252::Length(nuevo)) > kLargoCeldaCalVar) return false;
    Poner(c, f, nuevo);
    return true;
}

void TRejillaCalVar::PonerVariable(const std::string& nombre) {
    if (rejilla_.Columna() == kNombre) {
        if (cp1252::Length(nombre) <= static_cast<std::size_t>(kLargoCeldaCalVar))
            Poner(kNombre, rejilla_.Fila(), NombreEnFormula(nombre));
        return;
    }
    // A name that would pass the limit is dropped without notice, as the result is not looked at.
    Anadir(NombreEnFormula(nombre));
}

void TRejillaCalVar::BorrarCaracter() {
    const std::string& celda = rejilla_.Celda(rejilla_.Columna(), rejilla_.Fila());
    if (celda.empty()) return;
    // Steps back over UTF-8 continuation bytes to the lead byte, so "ñ", which is two bytes, goes
    // in one press and no half character stays in the cell.
    std::size_t fin = celda.size() - 1;
    while (fin > 0 && (static_cast<unsigned char>(celda[fin]) & 0xC0) == 0x80) --fin;  // one whole character
    rejilla_.PonerCelda(rejilla_.Columna(), rejilla_.Fila(), celda.substr(0, fin));
}

std::string TRejillaCalVar::Copiar() const { return CopiarFilasFormula(rejilla_, kColumnas); }

bool TRejillaCalVar::Pegar(std::string_view texto, const SeleccionRejilla& seleccion) {
    return PegarFilasFormula(rejilla_, texto, seleccion, kColumnas);
}

void TRejillaCalVar::Duplicar() { DuplicarFilaFormula(rejilla_); }

bool TRejillaCalVar::BorrarFila(int fila) {
    if (fila < 1 || fila >= rejilla_.UltimaFila()) return false;
    return rejilla_.BorrarFilas(fila, fila) > 0;
}

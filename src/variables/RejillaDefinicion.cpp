/*
 * Holds the cells of a definition grid and the current cell, and keeps one blank row at the bottom
 * through typing, pasting, deleting and inserting. Typed text goes through Guardar, which cuts it
 * and lets CompletarUltima decide whether the last row is now a definition and a new blank one
 * must follow. Both pastes split their text with TrozosPegado and ask CompletarUltima after each
 * piece, so the grid grows while the paste runs. Operations that shift rows copy from the first
 * edited column on, which leaves the numbers of column 0 to be put right by Numerar where the row
 * count changes.
 */
#include "variables/RejillaDefinicion.h"

#include <algorithm>

#include "model/StringUtils.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"

namespace {

// Without the cast, accented letters would be negative where char is signed and would pass for
// control characters.
bool EsControl(char c) { return static_cast<unsigned char>(c) < 32; }

}  // namespace

// A tab, "a", two tabs, "b", CR, LF and "c" give three pieces: "a" ended by a tab, "b" ended by CR
// and "c" ended by 0. The separator kept is the first of its run, so an empty cell between two
// tabs leaves no trace.
std::vector<TrozoPegado> TrozosPegado(std::string_view texto) {
    std::vector<TrozoPegado> trozos;
    std::size_t i = 0;
    while (i < texto.size()) {
        while (i < texto.size() && EsControl(texto[i])) ++i;
        // Control characters at the end of the text would otherwise add an empty piece.
        if (i >= texto.size()) break;
        const std::size_t inicio = i;
        while (i < texto.size() && !EsControl(texto[i])) ++i;
        trozos.push_back({std::string(texto.substr(inicio, i - inicio)), i < texto.size() ? texto[i] : '\0'});
    }
    return trozos;
}

std::string CortarTexto(const std::string& texto, int limite) {
    if (limite <= 0 || cp1252::Length(texto) <= static_cast<std::size_t>(limite)) return texto;
    return cp1252::Left(texto, static_cast<std::size_t>(limite));
}

TRejillaDefinicion::TRejillaDefinicion(std::vector<std::string> titulos, bool numerada, std::vector<int> limites,
                                       FilaCompleta completa)
    : celdas_(static_cast<int>(titulos.size()), 2),
      numerada_(numerada),
      limites_(std::move(limites)),
      completa_(std::move(completa)),
      columna_(numerada ? 1 : 0) {
    for (int c = 0; c < Columnas(); ++c) celdas_.PonerCelda(c, 0, titulos[static_cast<std::size_t>(c)]);
}

int TRejillaDefinicion::Limite(int columna) const {
    return columna >= 0 && columna < static_cast<int>(limites_.size()) ? limites_[static_cast<std::size_t>(columna)]
                                                                       : 0;
}

std::string TRejillaDefinicion::CeldaRecortada(int columna, int fila) const {
    std::string texto = Celda(columna, fila);
    RecortarBlancos(texto);
    return texto;
}

void TRejillaDefinicion::PonerCelda(int columna, int fila, std::string texto) {
    celdas_.PonerCelda(columna, fila, std::move(texto));
}

void TRejillaDefinicion::Cargar(const std::vector<std::vector<std::string>>& filas) {
    // Cutting down to the title row drops the former definitions. Three new ones then need 3 + 2 =
    // 5 rows: titles in row 0, definitions in 1 to 3, the blank row in 4. The texts are stored
    // uncut and the rule of the last row is not asked.
    celdas_.PonerFilas(1);
    celdas_.PonerFilas(static_cast<int>(filas.size()) + 2);
    for (std::size_t f = 0; f < filas.size(); ++f)
        for (std::size_t k = 0; k < filas[f].size(); ++k)
            celdas_.PonerCelda(PrimeraColumna() + static_cast<int>(k), static_cast<int>(f) + 1, filas[f][k]);
    Numerar();
    FijarActual(PrimeraColumna(), 1);
}

void TRejillaDefinicion::FijarActual(int columna, int fila) {
    columna_ = std::clamp(columna, PrimeraColumna(), UltimaColumna());
    fila_ = std::clamp(fila, 1, UltimaFila());
}

void TRejillaDefinicion::PonerDentro(int columna, int fila, const std::string& texto) {
    celdas_.PonerCelda(columna, fila, CortarTexto(texto, Limite(columna)));
}

bool TRejillaDefinicion::Guardar(int columna, int fila, const std::string& texto) {
    // False stands both for a cell that cannot be edited and for a text stored without a new row,
    // so callers cannot tell a refusal from the result.
    if (!Editable(columna, fila)) return false;
    PonerDentro(columna, fila, texto);
    return CompletarUltima();
}

bool TRejillaDefinicion::CompletarUltima(const FilaCompleta& completa) {
    // An empty completa falls back on the grid's own rule; with neither, the grid does not grow.
    const FilaCompleta& regla = completa ? completa : completa_;
    if (!regla || !regla(*this, UltimaFila())) return false;
    // The number must be written before the row is added, because UltimaFila() moves with it: with
    // 3 rows, row 2 gets "2" and row 3 becomes the blank one.
    if (numerada_) celdas_.PonerCelda(0, UltimaFila(), numfmt::IntToStr(UltimaFila()));
    celdas_.PonerFilas(Filas() + 1);
    return true;
}

void TRejillaDefinicion::Mover(int pasoColumna, int pasoFila) {
    int columna = columna_ + pasoColumna;
    int fila = fila_ + pasoFila;
    if (columna > UltimaColumna()) {
        columna = PrimeraColumna();
        ++fila;
    } else if (columna < PrimeraColumna()) {
        columna = UltimaColumna();
        --fila;
    }
    columna_ = columna;
    // The row is clamped after the wrap, so a step right from the last cell of the last row lands
    // on the first edited column of that same row.
    fila_ = std::clamp(fila, 1, UltimaFila());
}

std::string TRejillaDefinicion::CopiarBloque(const SeleccionRejilla& s) const {
    std::string texto;
    for (int f = s.arriba; f <= s.abajo; ++f) {
        for (int c = s.izquierda; c <= s.derecha; ++c) {
            if (c > s.izquierda) texto += '\t';
            texto += Celda(c, f);
        }
        texto += "\r\n";
    }
    return texto;
}

void TRejillaDefinicion::PegarPorSeparadores(const std::string& texto, const SeleccionRejilla& s,
                                              const std::vector<int>& limitesPegado, const FilaCompleta& completa) {
    const std::vector<TrozoPegado> trozos = TrozosPegado(texto);
    const bool bloque = s.derecha > s.izquierda || s.abajo > s.arriba;
    int columna = std::max(s.izquierda, PrimeraColumna());
    int fila = std::max(s.arriba, 1);
    for (const TrozoPegado& t : trozos) {
        // Filas() is read again for each piece, so a row appended by CompletarUltima can take the
        // next line of the paste. If the last row stays incomplete, the pieces meant for the row
        // below it are dropped.
        if (bloque && (fila > s.abajo || fila >= Filas())) break;
        if (!bloque && (columna > UltimaColumna() || fila >= Filas())) break;
        const auto c = static_cast<std::size_t>(columna);
        const int limite = c < limitesPegado.size() ? limitesPegado[c] : Limite(columna);
        celdas_.PonerCelda(columna, fila, CortarTexto(t.texto, limite));
        CompletarUltima(completa);
        if (bloque) {
            // Over a block the separators are ignored: four pieces on columns 1 to 2 and rows 1 to
            // 2 fill row 1, then row 2, however they were divided.
            if (++columna > s.derecha) {
                columna = std::max(s.izquierda, PrimeraColumna());
                ++fila;
            }
        } else if (t.separador == '\t') {
            ++columna;
        } else if (t.separador == '\r' || t.separador == '\n') {
            columna = std::max(s.izquierda, PrimeraColumna());
            ++fila;
        }
    }
    FijarActual(s.izquierda, s.arriba);
}

void TRejillaDefinicion::PegarSeguido(const std::string& texto, const std::vector<int>& limitesPegado,
                                      const TransformarPegado& transformar, const FilaCompleta& completa) {
    columna_ = PrimeraColumna();
    for (const TrozoPegado& t : TrozosPegado(texto)) {
        const auto c = static_cast<std::size_t>(columna_);
        const int limite = c < limitesPegado.size() ? limitesPegado[c] : Limite(columna_);
        // transformar runs before the cut, so the limit applies to its result. It receives the
        // target cell, not yet written.
        const std::string valor = transformar ? transformar(columna_, fila_, t.texto) : t.texto;
        celdas_.PonerCelda(columna_, fila_, CortarTexto(valor, limite));
        if (++columna_ > UltimaColumna()) {
            columna_ = PrimeraColumna();
            if (fila_ < UltimaFila()) ++fila_;
        }
        // This comes after the step to the next cell and overrides it: a rule met before the last
        // column sends the next piece to the new row, not to the column that follows.
        if (CompletarUltima(completa)) {
            fila_ = UltimaFila();
            columna_ = PrimeraColumna();
        }
    }
}

int TRejillaDefinicion::BorrarFilas(int arriba, int abajo) {
    // The blank row is left out of the range, so a grid without definitions answers 0.
    abajo = std::min(abajo, UltimaFila() - 1);
    arriba = std::max(arriba, 1);
    if (abajo < arriba) return 0;
    const int n = abajo - arriba + 1;
    // Going down the grid is right here, as each row is copied upwards before it is overwritten.
    // With 6 rows, removing 2 to 3 copies row 4 to 2 and row 5 to 3, and 4 rows remain.
    for (int f = abajo + 1; f < Filas(); ++f) celdas_.CopiarFila(f, f - n, PrimeraColumna());
    celdas_.PonerFilas(Filas() - n);
    celdas_.VaciarFila(UltimaFila());
    Numerar();
    FijarActual(columna_, fila_);
    return n;
}

void TRejillaDefinicion::InsertarFila(int fila, const std::vector<std::string>& textos) {
    fila = std::clamp(fila, 1, UltimaFila());
    celdas_.PonerFilas(Filas() + 1);
    // Copied from the bottom up, so that each row is read before the one above replaces it.
    // Inserting at the last row pushes the blank row down.
    for (int f = UltimaFila(); f > fila; --f) celdas_.CopiarFila(f - 1, f, PrimeraColumna());
    celdas_.VaciarFila(fila, PrimeraColumna());
    for (std::size_t k = 0; k < textos.size(); ++k) PonerDentro(PrimeraColumna() + static_cast<int>(k), fila, textos[k]);
    Numerar();
}

void TRejillaDefinicion::MoverFila(int desde, int hasta) {
    const int ultima = UltimaFila() - 1;
    // With no definitions ultima is 0 and this returns, which also keeps the clamp below from
    // getting a lower bound above its upper one.
    if (desde < 1 || desde > ultima) return;
    hasta = std::clamp(hasta, 1, ultima);
    std::vector<std::string> fila;
    for (int c = PrimeraColumna(); c < Columnas(); ++c) fila.push_back(Celda(c, desde));
    const int paso = hasta > desde ? 1 : -1;
    // The row being moved is saved first, since the first copy overwrites it. Moving 1 to 3 turns
    // A, B, C into B, C, A; the numbers in column 0 stay where they are.
    for (int f = desde; f != hasta; f += paso) celdas_.CopiarFila(f + paso, f, PrimeraColumna());
    for (std::size_t k = 0; k < fila.size(); ++k) celdas_.PonerCelda(PrimeraColumna() + static_cast<int>(k), hasta, fila[k]);
}

void TRejillaDefinicion::Numerar() {
    if (!numerada_) return;
    for (int f = 1; f < UltimaFila(); ++f) celdas_.PonerCelda(0, f, numfmt::IntToStr(f));
    celdas_.PonerCelda(0, UltimaFila(), std::string());
}

int TRejillaDefinicion::BuscarEnColumna(int columna, const std::string& texto, int excepto) const {
    for (int f = 1; f < Filas(); ++f)
        if (f != excepto && !Celda(columna, f).empty() && cp1252::EqualNoCase(Celda(columna, f), texto)) return f;
    return -1;
}

TRejillaDefinicion::FilaCompleta FilaConColumnas(std::vector<int> columnas) {
    // The columns are grid indexes, so in a numbered grid the first edited one is 1. Cells are not
    // trimmed: a single space counts as filled, and an empty list makes every row complete.
    return [columnas = std::move(columnas)](const TRejillaDefinicion& r, int fila) {
        return std::all_of(columnas.begin(), columnas.end(), [&](int c) { return !r.Celda(c, fila).empty(); });
    };
}

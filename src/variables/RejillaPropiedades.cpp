/*
 * Keeps the rows of an assignment grid and its current cell, with column rules that depend on the
 * dialog given by ClaseRejilla. Text typed in a cell goes through GuardarCelda, which checks it,
 * and then CerrarEditor, which converts it with TextoDeCierre and adds a row once the last one is
 * full. Pasted and loaded text is written directly, without those checks and without expanding
 * wildcards. The grid keeps at least one row at all times, and the code that reads the last row or
 * clamps the current cell relies on it.
 */
#include "variables/RejillaPropiedades.h"

#include <algorithm>
#include <cctype>

#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

bool EsImprimible(char c) { return static_cast<unsigned char>(c) >= 32; }

// The property named by the first character typed; the text as typed otherwise.
std::string Propiedad(const std::string& texto, bool conNombre) {
    if (texto.empty()) return texto;
    // The first character alone decides, so "tiempo" becomes "Texto". "n" becomes "Nombre" when
    // conNombre is set and otherwise stays as typed.
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(texto.front())));
    if (c == 'A' || c == '!') return "Alias";
    if (c == 'T' || c == '4') return "Texto";
    if (conNombre && (c == 'N' || c == '.')) return "Nombre";
    return texto;
}

}  // namespace

std::string SinFinales(std::string texto) {
    while (!texto.empty() && static_cast<unsigned char>(texto.back()) < 33) texto.pop_back();
    return texto;
}

// ---- wildcards

void TTablaComodines::Clic() {
    if (filas_.front().texto.empty()) filas_.front().numero = "1";
}

int TTablaComodines::NuevaFila() {
    // The size is read before the row is added, so a table of one row gets a second numbered "2".
    filas_.push_back({numfmt::IntToStr(static_cast<long long>(filas_.size()) + 1), {}});
    return NumFilas() - 1;
}

void TTablaComodines::AnadirLeida(const std::string& numero, const std::string& texto) {
    // Overwrites the last row, whatever it holds. Starting from a new table, the third pair read
    // becomes wildcard 3 even if its numero says otherwise, because Comodin goes by position.
    filas_.back() = {numero, texto};
    filas_.push_back({});
}

std::string TTablaComodines::Comodin(int n) const {
    if (n == 0) return "Texto";
    // n must not be negative; Expandir passes a single digit, so rows after the ninth cannot be
    // reached from a text.
    return n <= NumFilas() ? filas_[static_cast<std::size_t>(n - 1)].texto : std::string();
}

std::string TTablaComodines::Expandir(const std::string& texto) const {
    std::string salida;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        // With "casa" as wildcard 1, "%12" gives "casa2", since one digit is read. A "%" at the
        // end, as in "100%", is copied as it is.
        const bool comodin = texto[i] == '%' && i + 1 < texto.size() && texto[i + 1] >= '0' && texto[i + 1] <= '9';
        if (!comodin) {
            salida += texto[i];
            continue;
        }
        salida += Comodin(texto[i + 1] - '0');
        // Skips the digit; the loop's own step skips the "%".
        ++i;
    }
    return salida;
}

// ---- the grid

TRejillaPropiedades::TRejillaPropiedades(ClaseRejilla clase) : clase_(clase) { Restablecer(); }

const std::string& TRejillaPropiedades::Celda(int fila, int columna) const {
    // at() throws on an index outside the grid; a negative one turns into a huge unsigned value
    // and throws too.
    return filas_.at(static_cast<std::size_t>(fila)).at(static_cast<std::size_t>(columna));
}

void TRejillaPropiedades::FijarCelda(int fila, int columna, const std::string& texto) {
    filas_.at(static_cast<std::size_t>(fila)).at(static_cast<std::size_t>(columna)) = texto;
}

void TRejillaPropiedades::Situar(int fila, int columna) {
    // Needs at least one row, or the upper bound would fall below 0. Methods that remove rows
    // therefore restore an empty one before they call this.
    fila_ = std::clamp(fila, 0, NumFilas() - 1);
    columna_ = std::clamp(columna, 0, NumColumnas() - 1);
}

int TRejillaPropiedades::LimiteEditor(int columna) const {
    static const int kLimites[] = {255, 32, 2048};
    return kLimites[columna];
}

int TRejillaPropiedades::LimitePegado(int columna) const {
    static const int kLimites[] = {128, 1024, 0};
    return kLimites[columna];
}

const char* TRejillaPropiedades::Cabecera(int columna) const {
    if (columna == 0) return "Variable";
    if (clase_ == ClaseRejilla::Bases) return "Base";
    if (columna == 1) return "Prop";
    return clase_ == ClaseRejilla::Propiedades ? "Texto    %Comodín" : "Texto";
}

std::vector<std::string>& TRejillaPropiedades::FilaVacia() {
    // Adding a row can move the others in memory, so a reference to a row taken earlier must not
    // be used after this call.
    filas_.emplace_back(static_cast<std::size_t>(NumColumnas()));
    return filas_.back();
}

void TRejillaPropiedades::Restablecer() {
    filas_.clear();
    FilaVacia();
    fila_ = columna_ = 0;
}

void TRejillaPropiedades::AnadirVariables(const std::vector<std::string>& nombres) {
    for (const std::string& nombre : nombres) {
        // Tested again for each name: in a new grid the first name takes the existing row and the
        // second gets its own.
        const bool unicaVacia = filas_.size() == 1 && filas_.front()[0].empty();
        std::vector<std::string>& fila = unicaVacia ? filas_.front() : FilaVacia();
        fila[0] = nombre;
        if (clase_ == ClaseRejilla::Textos) fila[1] = "Texto";
    }
}

void TRejillaPropiedades::AnadirPares(const std::vector<std::string>& variables, const std::vector<std::string>& bases) {
    // Starts by writing over the last row. Two variables and three bases in a new grid give 6
    // filled rows and an empty one, which becomes current as row 6.
    fila_ = NumFilas() - 1;
    for (const std::string& v : variables)
        for (const std::string& b : bases) {
            filas_[static_cast<std::size_t>(fila_)][0] = v;
            filas_[static_cast<std::size_t>(fila_)][1] = b;
            FilaVacia();
            fila_ = NumFilas() - 1;
        }
}

std::string TRejillaPropiedades::TextoDeCierre(int columna, const std::string& texto) const {
    // Variable names and bases are stored as given; the conversions below concern the property and
    // value columns.
    if (clase_ == ClaseRejilla::Bases || columna == 0) return texto;
    if (columna == 1) return Propiedad(texto, clase_ == ClaseRejilla::Propiedades);
    return clase_ == ClaseRejilla::Propiedades ? Comodines.Expandir(texto) : texto;
}

void TRejillaPropiedades::AnadirFilaSiLlena() {
    const std::vector<std::string>& ultima = filas_.back();
    if (std::all_of(ultima.begin(), ultima.end(), [](const std::string& c) { return !c.empty(); })) FilaVacia();
}

bool TRejillaPropiedades::GuardarCelda(const std::string& texto) {
    const std::string t = SinFinales(texto);
    // An unknown variable gets a message but is still stored, and so is an unlisted property in
    // the next check. A missing base is the case that stops the storing.
    if (clase_ != ClaseRejilla::Propiedades && columna_ == 0 && !t.empty() && IndiceVariable(t) < 0)
        MostrarMensaje("Variable inexistente", Titulo);
    if (clase_ == ClaseRejilla::Textos && columna_ == 1) {
        static const char* const kAceptadas[] = {"Texto", "Alias", "T", "A", "t", "a"};
        if (std::find(std::begin(kAceptadas), std::end(kAceptadas), t) == std::end(kAceptadas))
            MostrarError("Existen algunos datos incorrectos", Titulo);
    }
    if (clase_ == ClaseRejilla::Bases && columna_ == 1 && EstudioActual().IndiceBase(t) < 0 && t != kBaseTotalRejilla) {
        MostrarError(Traducir("La base ") + t + Traducir(" no existe"), Titulo);
        return false;
    }
    CerrarEditor(t);
    return true;
}

void TRejillaPropiedades::CerrarEditor(const std::string& texto) {
    // No check is made here, so text from an editor that loses the focus is stored even where
    // GuardarCelda would refuse it.
    filas_[static_cast<std::size_t>(fila_)][static_cast<std::size_t>(columna_)] = TextoDeCierre(columna_, texto);
    AnadirFilaSiLlena();
}

void TRejillaPropiedades::MoverCelda(int columnas, int filas) {
    int c = columna_ + columnas;
    int f = fila_ + filas;
    if (c >= NumColumnas()) {
        c = 0;
        ++f;
    } else if (c < 0) {
        c = NumColumnas() - 1;
        --f;
    }
    // Situar clamps the row after the wrap: moving right from the last cell of the grid goes back
    // to column 0 of the same row.
    Situar(f, c);
}

void TRejillaPropiedades::BorrarFilas(int desde, int hasta) {
    desde = std::clamp(desde, 0, NumFilas() - 1);
    // The lower bound is desde, so a reversed range removes row desde alone.
    hasta = std::clamp(hasta, desde, NumFilas() - 1);
    filas_.erase(filas_.begin() + desde, filas_.begin() + hasta + 1);
    if (filas_.empty()) FilaVacia();
    Situar(fila_, columna_);
}

std::string TRejillaPropiedades::Copiar(int fila0, int columna0, int fila1, int columna1) const {
    std::string texto;
    for (int f = fila0; f <= fila1; ++f) {
        for (int c = columna0; c <= columna1; ++c) {
            if (c > columna0) texto += '\t';
            texto += Celda(f, c);
        }
        texto += "\r\n";
    }
    return texto;
}

void TRejillaPropiedades::AnadirFilaSiPegada() {
    const std::vector<std::string>& ultima = filas_.back();
    // Two filled cells are enough here, while AnadirFilaSiLlena wants them all. The next row thus
    // exists before the third value arrives, and a line end after it has somewhere to go.
    if (!ultima[0].empty() && !ultima[1].empty()) FilaVacia();
}

namespace {

// The next run of printable characters from pos on, after the control
// characters before it; the character that ended it (0 at the end).
bool SiguienteTramo(const std::string& texto, std::size_t& pos, std::string& tramo, char& fin) {
    while (pos < texto.size() && !EsImprimible(texto[pos])) ++pos;
    const std::size_t inicio = pos;
    while (pos < texto.size() && EsImprimible(texto[pos])) ++pos;
    tramo = texto.substr(inicio, pos - inicio);
    // The ending character is not consumed; the next call skips it with the rest of its run. CR LF
    // therefore counts as one line end, and blank lines disappear.
    fin = pos < texto.size() ? texto[pos] : '\0';
    return !tramo.empty();
}

}  // namespace

void TRejillaPropiedades::PegarDesdeCelda(const std::string& texto) {
    int f = fila_;
    int c = columna_;
    std::size_t pos = 0;
    std::string tramo;
    char fin = 0;
    while (SiguienteTramo(texto, pos, tramo, fin)) {
        if (const int limite = LimitePegado(c); limite > 0) tramo = cp1252::Left(tramo, static_cast<std::size_t>(limite));
        // Pasted abbreviations are recognised as a lone capital T or A; a lower-case one is stored
        // as it came.
        if (clase_ == ClaseRejilla::Textos && c == 1 && (tramo == "T" || tramo == "A"))
            tramo = tramo == "T" ? "Texto" : "Alias";
        FijarCelda(f, c, tramo);
        AnadirFilaSiPegada();
        if (fin == '\t') {
            ++c;
        } else if (fin == '\r' || fin == '\n') {
            ++f;
            // Each new line starts again at the column where the paste began. In the texts dialog,
            // V1, tab, T, tab, "hola", line end, V2 pasted at the first cell of a new grid fills
            // row 0 and puts V2 in row 1.
            c = columna_;
        } else {
            break;
        }
        if (c >= NumColumnas() || f >= NumFilas()) break;
    }
}

void TRejillaPropiedades::PegarEnSeleccion(const std::string& texto, int fila0, int columna0, int fila1,
                                           int columna1) {
    std::size_t pos = 0;
    std::string tramo;
    char fin = 0;
    // NumFilas() is read again for each row, so rows added by the paste can be filled if the
    // selection reaches them.
    for (int f = fila0; f <= fila1 && f < NumFilas(); ++f)
        for (int c = columna0; c <= columna1; ++c) {
            // When the text runs out, the rest of the selected cells keep what they had.
            if (!SiguienteTramo(texto, pos, tramo, fin)) return;
            if (const int limite = LimitePegado(c); limite > 0)
                tramo = cp1252::Left(tramo, static_cast<std::size_t>(limite));
            FijarCelda(f, c, tramo);
            AnadirFilaSiPegada();
        }
}

void TRejillaPropiedades::QuitarFilasSinVariable() {
    // Only the first cell counts: a row with a value but no variable goes as well.
    std::erase_if(filas_, [](const std::vector<std::string>& f) { return f[0].empty(); });
    if (filas_.empty()) FilaVacia();
    Situar(fila_, columna_);
}

void TRejillaPropiedades::AnadirFilaLeida(const std::vector<std::string>& celdas) {
    std::vector<std::string>& ultima = filas_.back();
    // "#" stands for an empty cell. Surplus values are ignored, and with too few the remaining
    // cells of the row are left as they were.
    for (std::size_t c = 0; c < ultima.size() && c < celdas.size(); ++c) ultima[c] = celdas[c] == "#" ? "" : celdas[c];
    // The row is added even when the one just read has gaps, so the next call does not write over
    // it.
    FilaVacia();
}

/*
 * Turns card images into cell texts, by two routes that part in TextoCeldaIBM. A binary card is
 * read column by column as punch rows, which become a Hollerith character or codes. A text card is
 * split at its DEL, and its "*" columns find their punches in the bytes behind it by counting the
 * "*" before them. Card and column numbers in the variables count from 1, while the card views and
 * bit helpers count from 0. LeerMuestraIBM and RejillaIBM need the same options, because card size
 * and byte order come from them.
 */
#include "io/ImpIBM.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>

#include "platform/Cp1252.h"

namespace {

constexpr char kDel = 127;
constexpr std::string_view kCabeceraMapa = "#Data map";
constexpr std::string_view kTipoTarjeta = "#cardtype";
// The rows in their order and their characters.
constexpr int kFilas = 12;
// The index is the k of Fila, so the order here must follow the bits from 11 down. MultipleDeTexto
// also counts on "0" being at index 2, as it takes the digit as index minus 2.
constexpr char kCaracterFila[kFilas] = {'&', '-', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};

// k runs from the top bit: 0 tests bit 11 (row 12), 2 tests bit 9 (row 0) and 11 tests bit 0 (row
// 9).
bool Fila(FilasIBM filas, int k) { return (filas >> (kFilas - 1 - k)) & 1; }

// ---- the map

std::string_view Campo(std::string_view linea, std::size_t primera, std::size_t ultima) {
    // Columns count from 1 with both ends included, so primera must be at least 1. Without this
    // test substr would throw on a line that ends well before the field; a line ending inside it
    // gives the part that is there.
    if (linea.size() < primera) return {};
    return linea.substr(primera - 1, ultima - primera + 1);
}

std::string_view SinBlancos(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) t.remove_suffix(1);
    return t;
}

bool Entero(std::string_view t, int& n) {
    t = SinBlancos(t);
    if (t.empty()) return false;
    // from_chars skips no blanks, hence the trimming before it. The end pointer must reach the end
    // of the field: "12a" is refused, though n already holds 12 by then.
    const auto r = std::from_chars(t.data(), t.data() + t.size(), n);
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

// A field of the raw bytes as text: UTF-8 when it is, Windows-1252 otherwise.
std::string Texto(std::string_view bytes) {
    return cp1252::IsValidUtf8(bytes) ? std::string(bytes) : cp1252::Decode(bytes);
}

// Matches the start of the word, case included; anything else, a blank field too, becomes a
// character field.
int TipoDeCampo(std::string_view campo) {
    campo = SinBlancos(campo);
    if (campo.starts_with("Numeric")) return kCampoNumericoIBM;
    if (campo.starts_with("Single")) return kCampoSimpleIBM;
    if (campo.starts_with("Multi")) return kCampoMultipleIBM;
    return kCampoCaracterIBM;
}

// False when the card or a column does not read, or the card is below 1.
bool LeerLineaMapa(std::string_view linea, std::vector<VariableIBM>& variables) {
    VariableIBM v;
    // The order of the columns is not checked here. A field whose last column lies before its
    // first stays in the list and gives empty cells by both routes.
    if (!Entero(Campo(linea, 36, 39), v.Tarjeta) || v.Tarjeta < 1 || !Entero(Campo(linea, 41, 44), v.Primera) ||
        !Entero(Campo(linea, 46, 49), v.Ultima))
        return false;
    std::string_view nombre = Campo(linea, 1, 16);
    while (!nombre.empty() && nombre.back() == ' ') nombre.remove_suffix(1);
    v.Nombre = Texto(nombre);
    v.Tipo = TipoDeCampo(Texto(Campo(linea, 18, 28)));
    int numero = 0;
    // Compared before v joins the list, so the first variable of a name keeps it plain. A second
    // "Q5" with 3 in columns 31 to 33 becomes "Q5_3"; if that number does not read, the name stays
    // repeated.
    const bool repetido = std::any_of(variables.begin(), variables.end(),
                                      [&v](const VariableIBM& otra) { return otra.Nombre == v.Nombre; });
    if (repetido && Entero(Campo(linea, 31, 33), numero)) v.Nombre += "_" + std::to_string(numero);
    variables.push_back(std::move(v));
    return true;
}

// The lines of a text, without their line ends.
std::vector<std::string_view> Lineas(std::string_view t) {
    // The views point into t, which must outlive them. Empty lines are kept, because LeerMapaIBM
    // takes one as the end of its first block.
    std::vector<std::string_view> lineas;
    for (std::size_t i = 0; i < t.size();) {
        // Without a further line end, find gives npos and min brings it down to the size; i then
        // passes the size and the loop ends.
        const std::size_t fin = std::min(t.find('\n', i), t.size());
        std::string_view l = t.substr(i, fin - i);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        lineas.push_back(l);
        i = fin + 1;
    }
    return lineas;
}

// ---- cell texts

// The punches of a column as "&", "-" and digits joined by ";".
void PartePerforaciones(FilasIBM filas, std::string& parte) {
    for (int k = 0; k < kFilas; ++k) {
        if (!Fila(filas, k)) continue;
        // The separator depends on parte being empty at the start, so callers clear it first. Rows
        // 12 and 3 give "&;3".
        if (!parte.empty()) parte += ';';
        parte += kCaracterFila[k];
    }
}

void ReemplazarPrimero(std::string& t, std::string_view que, std::string_view por) {
    const std::size_t i = t.find(que);
    if (i != std::string::npos) t.replace(i, que.size(), por);
}

void ReemplazarTodos(std::string& t, std::string_view que, std::string_view por) {
    // The search goes on behind the inserted text, so a replacement that contains que is not
    // replaced again. que must not be empty.
    for (std::size_t i = t.find(que); i != std::string::npos; i = t.find(que, i + por.size())) t.replace(i, que.size(), por);
}

// Every number of the part moved on by the offset: "3" in the second column is 13.
void SumarDesplazamiento(std::string& parte, int desplazamiento) {
    std::string r;
    // Signs and separators are copied as they are and whole runs of digits are read as one number:
    // "&;3" with offset 10 gives "&;13".
    for (std::size_t i = 0; i < parte.size();) {
        if (parte[i] < '0' || parte[i] > '9') {
            r += parte[i++];
            continue;
        }
        int n = 0;
        while (i < parte.size() && parte[i] >= '0' && parte[i] <= '9') n = n * 10 + (parte[i++] - '0');
        r += std::to_string(n + desplazamiento);
    }
    parte.swap(r);
}

void CeldaBinaria(std::string_view tarjeta, const VariableIBM& v, const OpcionesIBM& o, std::string& texto) {
    int desplazamiento = 0;
    std::string parte;
    // Each column adds 10 to the codes of a multiple field: a 3 in its first column and a 5 in its
    // second give "3;15".
    for (int c = v.Primera; c <= v.Ultima; ++c, desplazamiento += 10) {
        const FilasIBM filas = FilasColumnaBinaria(tarjeta, c - 1, o.Orden);
        parte.clear();
        if (v.Tipo == kCampoCaracterIBM) {
            // Never empty, since a column without punches gives a blank; the characters therefore
            // keep their places in the text.
            parte += CaracterHollerith(filas);
        } else {
            PartePerforaciones(filas, parte);
            if (o.CodigosEspeciales && parte == "0") parte = "10";
            else if (o.CodigosEspeciales && parte == "-") parte = "11";
            else if (o.CodigosEspeciales && parte == "&") parte = "12";
            // Several punches in the first column are recoded even without the special codes:
            // "&;0;3" becomes "12;10;3". A part that is already "10" from the step above comes
            // here too, and the search for "10" keeps it from turning into "110".
            if (desplazamiento == 0 && parte.size() >= 2) {
                ReemplazarPrimero(parte, "&", "12");
                ReemplazarPrimero(parte, "-", "11");
                if (parte.find("10") == std::string::npos) ReemplazarPrimero(parte, "0", "10");
            }
        }
        if (parte.empty()) continue;
        if (v.Tipo == kCampoMultipleIBM) {
            if (desplazamiento > 0) SumarDesplazamiento(parte, desplazamiento);
            parte += ';';
        }
        texto += parte;
    }
    // Each part of a multiple field was added with its ";", so the last one is taken off.
    if (v.Tipo == kCampoMultipleIBM && !texto.empty()) texto.pop_back();
}

// The appendix pair of the "*" at column k of the text: one pair for each
// "*" of the line, in column order.
FilasIBM FilasApendice(const TarjetaTextoIBM& t, std::size_t columna, OrdenBytesIBM orden) {
    // Counts over the text of the whole card, not the field, since a "*" in an earlier field uses
    // up a pair too. The third "*" has two before it and so takes bytes 4 and 5.
    const auto par = static_cast<std::size_t>(std::count(t.Texto.begin(), t.Texto.begin() + columna, '*'));
    if (2 * par + 1 >= t.Apendice.size()) return 0;
    const auto a = static_cast<std::uint8_t>(t.Apendice[2 * par]);
    const auto b = static_cast<std::uint8_t>(t.Apendice[2 * par + 1]);
    // Under Hembra the second byte is the zone byte here, whereas FilasColumnaBinaria takes the
    // first; the two readings are not interchangeable.
    return orden == OrdenBytesIBM::Hembra ? FilasIBMDeBytes(b, a) : FilasIBMDeBytes(a, b);
}

void MultipleDeTexto(const TarjetaTextoIBM& t, std::size_t desde, std::string_view campo, OrdenBytesIBM orden,
                     std::string& texto) {
    std::string r;
    int desplazamiento = 0;
    for (std::size_t k = 0; k < campo.size(); ++k, desplazamiento += 10) {
        const char c = campo[k];
        if (c == '*') {
            const FilasIBM filas = FilasApendice(t, desde + k, orden);
            for (int f = 0; f < kFilas; ++f) {
                if (!Fila(filas, f)) continue;
                // Rows 12 and 11 stay as signs without an offset. Row 3 has f = 5, so in the
                // second column it gives 5 - 2 + 10 = 13.
                if (f < 2) r += kCaracterFila[f];
                else r += std::to_string(f - 2 + desplazamiento);
                r += ';';
            }
        } else if ((c >= '0' && c <= '9') || c == ':') {
            // ":" follows "9" in ASCII, so it counts as 10 in the first column and as 20 in the
            // second.
            r += std::to_string(c - '0' + desplazamiento) + ";";
        } else if (static_cast<unsigned char>(c) > ' ') {
            r += c;
            r += ';';
        }
    }
    if (!r.empty()) r.pop_back();
    texto = std::move(r);
}

void CodigosEspecialesTexto(std::string& t) {
    // The cases exclude one another, and the first that fits decides: "&;3" becomes "12;3", and
    // "0;4" reaches the last case and becomes "10;4".
    if (t.find('&') != std::string::npos) ReemplazarTodos(t, "&", "12");
    else if (t.find('-') != std::string::npos) ReemplazarTodos(t, "-", "11");
    else if (t == "0") t = "10";
    else if (t.find(";0") != std::string::npos) ReemplazarTodos(t, ";0", ";10");
    else if (t.starts_with("0;")) t.replace(0, 2, "10;");
}

void CeldaTexto(std::string_view linea, const VariableIBM& v, const OpcionesIBM& o, std::string& texto) {
    const TarjetaTextoIBM t = PartirTarjetaTexto(linea);
    const auto desde = static_cast<std::size_t>(std::max(v.Primera, 1) - 1);
    // A field that begins past the text leaves the cell empty. One that runs past its end is cut
    // short by substr, so appendix bytes do not get into it.
    if (desde < t.Texto.size() && v.Ultima >= v.Primera) {
        const std::string_view campo = t.Texto.substr(desde, static_cast<std::size_t>(v.Ultima - v.Primera + 1));
        texto.assign(campo);
        if (v.Tipo == kCampoMultipleIBM && !texto.empty()) MultipleDeTexto(t, desde, campo, o.Orden, texto);
        // The cast keeps bytes above 127 from counting as negative, which would trim accented
        // Windows-1252 letters as blanks.
        const auto blanco = [](char c) { return static_cast<unsigned char>(c) < 33; };
        const auto inicio = std::find_if_not(texto.begin(), texto.end(), blanco);
        texto.erase(texto.begin(), inicio);
        while (!texto.empty() && blanco(texto.back())) texto.pop_back();
        // Columns are bytes, so the conversion waits until the field is cut and its "*" are
        // matched; converting earlier could shift both.
        if (!cp1252::IsValidUtf8(texto)) texto = cp1252::Decode(texto);
    }
    if (o.CodigosEspeciales && v.Tipo != kCampoCaracterIBM) CodigosEspecialesTexto(texto);
}

}  // namespace

std::vector<VariableIBM> VariablesPorColumnaIBM(int columnas) {
    std::vector<VariableIBM> v;
    for (int c = 1; c <= columnas; ++c) v.push_back({"V" + std::to_string(c), kCampoNumericoIBM, 1, c, c});
    return v;
}

bool LeerMapaIBM(std::string_view bytes, std::vector<VariableIBM>& variables) {
    const std::vector<std::string_view> lineas = Lineas(bytes);
    if (lineas.empty() || !lineas[0].starts_with(kCabeceraMapa)) return false;
    std::vector<VariableIBM> leidas;
    std::size_t i = 1;
    while (i < lineas.size() && lineas[i].size() <= 9) ++i;
    bool seguir = true;
    for (; i < lineas.size() && seguir; ++i) {
        const std::string_view l = lineas[i];
        // The break leaves i on the line that ended the block, and the ++i that opens the next
        // loop steps over it.
        if (l.empty() || l.starts_with(kTipoTarjeta)) break;
        seguir = LeerLineaMapa(l, leidas);
    }
    // After the variable list, every further line that is not empty.
    for (++i; i < lineas.size() && seguir; ++i)
        if (!lineas[i].empty()) seguir = LeerLineaMapa(lineas[i], leidas);
    // Lines read before a bad one are kept and the result is still true, so the list can come out
    // short or even empty.
    variables = std::move(leidas);
    return true;
}

int TarjetasPorRegistroIBM(const std::vector<VariableIBM>& variables) {
    int r = 0;
    for (const VariableIBM& v : variables) r = std::max(r, v.Tarjeta);
    return r;
}

char CaracterHollerith(FilasIBM filas) {
    constexpr FilasIBM kDoce = 1 << 11, kOnce = 1 << 10, kCero = 1 << 9;
    if (filas == 0) return ' ';
    const FilasIBM zona = filas & (kDoce | kOnce | kCero);
    const FilasIBM digitos = filas & 0x1FF;  // rows 1 to 9
    // A single digit row: its position from row 1.
    int digito = 0;
    if (digitos != 0) {
        // n & (n - 1) clears the lowest set bit; anything left means a second digit row, which has
        // no character here.
        if ((digitos & (digitos - 1)) != 0) return '[';
        // Shifts the single bit up to row 1 at bit 8. Row 3 is bit 6: two shifts, and the one
        // added after the loop makes 3. With no bit set the loop would not end, hence the test
        // around it.
        for (FilasIBM d = digitos; d != 0x100; d <<= 1) ++digito;
        ++digito;
    }
    if (digitos == 0) return zona == kDoce ? '&' : zona == kOnce ? '-' : zona == kCero ? '0' : '[';
    if (zona == 0) return static_cast<char>('0' + digito);
    // Row 12 with 1 to 9 gives A to I, row 11 gives J to R. Row 0 starts its letters at 2, giving
    // S to Z, because 0 with 1 is "/".
    if (zona == kDoce) return static_cast<char>('A' + digito - 1);
    if (zona == kOnce) return static_cast<char>('J' + digito - 1);
    if (zona == kCero) return digito == 1 ? '/' : static_cast<char>('S' + digito - 2);
    return '[';
}

TarjetaTextoIBM PartirTarjetaTexto(std::string_view linea) {
    const std::size_t del = linea.find(kDel);
    // The first DEL divides the line, so a byte of that value further on stays in the appendix.
    if (del == std::string_view::npos) return {linea, {}};
    return {linea.substr(0, del), linea.substr(del + 1)};
}

void PartirLineasIBM(std::string_view bytes, bool final, std::vector<std::string_view>& lineas) {
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // CR is 13 and does not cut, so a line ending in CR LF keeps its CR. Two cutting bytes in
        // a row give an empty card.
        if (static_cast<unsigned char>(bytes[i]) >= 13) continue;
        lineas.push_back(bytes.substr(inicio, i - inicio));
        inicio = i + 1;
    }
    if (final && inicio < bytes.size()) lineas.push_back(bytes.substr(inicio));
}

void TextoCeldaIBM(std::string_view tarjeta, const VariableIBM& v, const OpcionesIBM& o, std::string& texto) {
    // Both routes need this: the binary one appends to texto, and the text one leaves it alone
    // when the field is off the card.
    texto.clear();
    if (o.Binario)
        CeldaBinaria(tarjeta, v, o, texto);
    else
        CeldaTexto(tarjeta, v, o, texto);
}

MuestraIBM LeerMuestraIBM(const std::string& fichero, const OpcionesIBM& o) {
    MuestraIBM m;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(fichero.c_str(), "rb"), &std::fclose);
    if (!f) return m;
    // Two bytes a column: 80 columns make 160 bytes a card and 8000 for the sample. Text cards are
    // read within the same number of bytes.
    const auto tamano = static_cast<std::size_t>(2 * o.Columnas);
    std::string bytes(tamano * kTarjetasMuestraIBM, '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f.get()));
    if (o.Binario) {
        // A last card cut short is left out. Columnas must be above 0, or k would not advance.
        for (std::size_t k = 0; k + tamano <= bytes.size(); k += tamano) m.Tarjetas.emplace_back(bytes, k, tamano);
        m.Texto = TextoMuestraBinaria(m.Tarjetas, o);
        return m;
    }
    std::vector<std::string_view> lineas;
    // When the read filled the buffer before the end of the file, the last line may be cut in the
    // middle and is dropped.
    PartirLineasIBM(bytes, std::feof(f.get()) != 0, lineas);
    for (std::size_t k = 0; k < lineas.size() && k < kTarjetasMuestraIBM; ++k) {
        // The card keeps its raw bytes, which the column numbers and the appendix refer to; the
        // preview text alone is converted.
        m.Tarjetas.emplace_back(lineas[k]);
        m.Texto += Texto(lineas[k]) + "\n";
    }
    return m;
}

std::string TextoMuestraBinaria(const std::vector<std::string>& tarjetas, const OpcionesIBM& o) {
    std::string texto;
    std::string parte;
    for (const std::string& t : tarjetas) {
        for (int c = 0; c < o.Columnas; ++c) {
            parte.clear();
            PartePerforaciones(FilasColumnaBinaria(t, c, o.Orden), parte);
            texto += parte.empty() ? std::string(" ") : parte;
        }
        texto += '\n';
    }
    return texto;
}

std::vector<std::vector<std::string>> RejillaIBM(const std::vector<std::string>& tarjetas,
                                                 const std::vector<VariableIBM>& variables, const OpcionesIBM& o) {
    std::vector<std::vector<std::string>> rejilla;
    const int r = TarjetasPorRegistroIBM(variables);
    if (r == 0) return rejilla;
    // The row starts with one empty cell, the corner. The reference must not be used once rows are
    // added below, as the growing vector may move its elements.
    std::vector<std::string>& cabecera = rejilla.emplace_back(1);
    for (const VariableIBM& v : variables) cabecera.push_back(v.Nombre);
    // Whole division drops an incomplete record: 50 cards at 3 a record give 16 rows and leave 2
    // cards out.
    const std::size_t registros = tarjetas.size() / static_cast<std::size_t>(r);
    for (std::size_t k = 0; k < registros; ++k) {
        std::vector<std::string>& fila = rejilla.emplace_back();
        fila.push_back(std::to_string(k + 1));
        // With 3 cards a record, card 2 of the second record is at 1 * 3 + 2 - 1 = 4. The index
        // stays in range because r is the largest card number.
        for (const VariableIBM& v : variables)
            TextoCeldaIBM(tarjetas[k * static_cast<std::size_t>(r) + static_cast<std::size_t>(v.Tarjeta) - 1], v, o,
                          fila.emplace_back());
    }
    return rejilla;
}

/*
 * Turns raw data records into values of the current study, in batches. The constructor builds one
 * field per study variable, with its class, position and parsed code conditions. Decodificar then
 * appends one value per record to every field that has a class, so those fields stay aligned by
 * record. When 4096 records are pending, Volcar adds them to the study and has each field write
 * its values; a smaller final batch stays in memory until Volcar is called.
 */
#include "io/ImpPelmarDatos.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "io/ImpPelmar.h"
#include "model/Misc.h"
#include "model/SpecialValues.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

// Records gathered before they are written.
constexpr int kTanda = 4096;

bool TodoIgual(std::string_view v, char c) {
    return !v.empty() && std::all_of(v.begin(), v.end(), [c](char x) { return x == c; });
}

// The characters at the column, blanks past the end of the record.
std::string Trozo(std::string_view r, int columna, int n) {
    // The padding guarantees exactly n characters, which the six-character comparisons in
    // FechaOHora depend on when a record is short.
    std::string t(Columnas(r, columna, columna + n - 1));
    t.resize(static_cast<std::size_t>(n), ' ');
    return t;
}

// A six-character date or time field as the records write it: two "-" or more
// are "-", "&" and five blanks "&", six blanks empty, anything else the text.
template <class Texto>
std::string FechaOHora(const std::string& seis, Texto texto) {
    // This test comes first, so a field with two hyphens is "-" whatever else it holds, while one
    // with a single hyphen still goes to the conversion.
    if (std::count(seis.begin(), seis.end(), '-') >= 2) return "-";
    if (seis == "&     ") return "&";
    if (seis == "      ") return {};
    return texto(seis);
}

}  // namespace

TLectorRegistrosPelmar::TLectorRegistrosPelmar(const TImpPelmar& imp, const TTextosPelmar& textos, bool surelo,
                                               const std::function<void(const std::string&)>& informar)
    : estudio_(EstudioActual()), textos_(textos), separador_(TMisc::SeparadorLista().front()) {
    for (int v = 0; v < estudio_.NumVariables(); ++v) {
        const FichaPelmar& f = imp.Ficha(v);
        Campo c;
        c.variable = v;
        c.columna = f.columna;
        c.ancho = f.ancho;
        c.mitadHora = f.mitadHora;
        const int tipo = estudio_.Variable(v)->TipoVisual();
        int columnaCaracter = 0;
        char caracter = 0;
        switch (tipo) {
            case tipo_pelmar::kCategorica: c.clase = Clase::Categorica; break;
            case tipo_pelmar::kMultiple: c.clase = Clase::Multiple; break;
            case tipo_pelmar::kNumerica: c.clase = Clase::Numerica; break;
            case tipo_pelmar::kAlfanumerica:
                // The first code alone decides whether the variable is read as single characters;
                // the remaining codes are checked one by one further down.
                c.clase = surelo && !f.codigos.empty() &&
                                  EsCodigoCaracter(SinBlancos(f.codigos.front().definicion), columnaCaracter, caracter)
                              ? Clase::Caracteres
                              : Clase::Alfanumerica;
                break;
            case tipo_pelmar::kFecha: c.clase = surelo && f.nombre == "FECHA" ? Clase::FechaSurelo : Clase::Fecha; break;
            case tipo_pelmar::kHora: c.clase = Clase::Hora; break;
            default: c.clase = Clase::Nada; break;
        }
        if (c.clase == Clase::Caracteres) {
            for (const CodigoPelmar& codigo : f.codigos) {
                // A code of another form keeps its place with column 0, which Caracteres skips.
                // Dropping it would shift the numbers of the codes after it, since a code's number
                // is its position. The reset is needed because EsCodigoCaracter can leave a column
                // behind when it fails.
                if (!EsCodigoCaracter(SinBlancos(codigo.definicion), columnaCaracter, caracter)) columnaCaracter = 0;
                c.caracteres.emplace_back(columnaCaracter, caracter);
            }
        }
        if (c.clase == Clase::Categorica || c.clase == Clase::Multiple) {
            for (const CodigoPelmar& codigo : f.codigos) {
                CodigoCondicion cc;
                const std::string_view d = SinBlancos(codigo.definicion);
                // A definition that does not parse is left out and takes no number: if the second
                // of three fails, the third gets the number after the first. Keeping it would be
                // wrong too, as a condition without terms holds on every record.
                if (!cc.condicion.Analizar(d, imp)) continue;
                if (cc.condicion.LeeOtraClase())
                    informar(Traducir("Condición sobre una variable de otro tipo, que no se cumple") + ": " +
                             estudio_.NombreVariable(v) + " \"" + std::string(d) + "\"");
                cc.noContesta = EsEtiquetaNoContesta(codigo.etiqueta);
                c.condiciones.push_back(std::move(cc));
            }
        }
        if (c.clase != Clase::Nada && c.columna > 0) {
            int ancho = c.ancho;
            if (c.clase == Clase::Categorica) ancho = 1;
            if (c.clase == Clase::Multiple) ancho = 2;
            // Keeps the last column that a field reaches by its width: a multiple variable at
            // column 24 takes two bytes and needs 25.
            necesarias_ = std::max(necesarias_, c.columna + std::max(ancho, 1) - 1);
        }
        campos_.push_back(std::move(c));
    }
}

void TLectorRegistrosPelmar::Decodificar(std::string_view r) {
    ++decodificados_;
    // The counter has already been raised, so the first short record is remembered by its number
    // from 1. The right-hand side runs only for short records, which are still decoded.
    if (static_cast<int>(r.size()) < necesarias_ && cortos_++ == 0) primerCorto_ = decodificados_;
    for (Campo& c : campos_) {
        switch (c.clase) {
            case Clase::Nada: break;
            case Clase::Categorica: Categorica(c, r); break;
            case Clase::Multiple: Multiple(c, r); break;
            case Clase::Numerica: Numerica(c, r); break;
            case Clase::Alfanumerica: c.textos.push_back(Alfanumerica(c, r)); break;
            case Clase::Caracteres: c.textos.push_back(Caracteres(c, r)); break;
            case Clase::Fecha: case Clase::FechaSurelo: c.textos.push_back(Fecha(c, r)); break;
            case Clase::Hora: c.textos.push_back(Hora(c, r)); break;
        }
    }
    if (decodificados_ - volcados_ >= kTanda) Volcar();
}

// An N/C code would apply only to an empty value, which a categorical value
// never is: "-" stands for an empty field. It numbers nothing.
void TLectorRegistrosPelmar::Categorica(Campo& c, std::string_view r) {
    std::int32_t v = kEnteroGuion;
    const char x = c.columna > 0 && static_cast<std::size_t>(c.columna) <= r.size()
                       ? r[static_cast<std::size_t>(c.columna - 1)]
                       : ' ';
    bool suelto = false;
    // The cast keeps bytes above 127 from counting as negative, and so as blanks, where char is
    // signed. Hyphen and "&" must be caught before ValorCaracterPelmar, which would return 11 and
    // 12 for them.
    if (c.columna == 0 || static_cast<unsigned char>(x) < 33 || x == '-') v = kEnteroGuion;
    else if (x == '&') v = kEnteroNC;
    else if (x == '+') v = kEnteroNS;
    else if (const int n = ValorCaracterPelmar(x); n >= 0) v = n;
    else suelto = true;
    // Conditions are numbered from 20 when the variable also has a column of its own, whose
    // character gives the lower codes, and from 1 when it has none.
    int numero = c.columna > 0 ? 20 : 1;
    for (const CodigoCondicion& cc : c.condiciones) {
        if (cc.noContesta) continue;
        // There is no break, so the last condition that holds decides the code. It also replaces a
        // character that had no value of its own.
        if (cc.condicion.Cumple(r)) {
            v = numero;
            suelto = false;
        }
        ++numero;
    }
    // The size before the push is the index this value is about to take, which ties the
    // unrecognised character to its entry. It must be read before the push_back below.
    if (suelto) c.sueltos.emplace_back(static_cast<int>(c.codigos.size()), textos_.Oem(std::string_view(&x, 1)));
    c.codigos.push_back(suelto ? kEnteroVacio : v);
}

void TLectorRegistrosPelmar::Multiple(Campo& c, std::string_view r) {
    std::string v;
    // Row 0 is written as code 10.
    if (c.columna > 0) v = CodigosPunzonesPelmar(PunzonesPelmar(r, c.columna), separador_, 10);
    int numero = c.columna > 0 ? 20 : 1;
    for (const CodigoCondicion& cc : c.condiciones) {
        if (!cc.noContesta) {
            // The separator is always put in front, even on an empty text, and the surplus is
            // removed after the loop: conditions 1 and 3 without a column give ";1;3" and then
            // "1;3".
            if (cc.condicion.Cumple(r)) v += separador_ + numfmt::IntToStr(numero);
            ++numero;
            continue;
        }
        // Once there is a no-answer condition, it decides about an empty value: a column without
        // punches keeps "&" only if that condition holds, and otherwise ends up as "-". Codes
        // already gathered are left alone.
        if (v == "&") v.clear();
        if (v.empty() && cc.condicion.Cumple(r)) v = "&";
    }
    if (!v.empty() && v.front() == separador_) v.erase(0, 1);
    if (!v.empty() && v.back() == separador_) v.pop_back();
    // A real code outranks the no-answer mark: "&;20" becomes "20".
    if (v.size() >= 2 && v[0] == '&' && v[1] == separador_) v.erase(0, 2);
    if (v.empty()) v = "-";
    TodoMarcaPelmar(v);
    c.textos.push_back(std::move(v));
}

void TLectorRegistrosPelmar::Numerica(Campo& c, std::string_view r) {
    const std::string_view campo = SinBlancosFinales(Columnas(r, c.columna, c.columna + c.ancho - 1));
    // This mark remains for a blank field, a lone hyphen or a field with two or more hyphens, none
    // of which is parsed.
    double valor = kMarcaGuion;
    if (!campo.empty() && std::count(campo.begin(), campo.end(), '-') <= 1 && !TodoIgual(campo, '-')) {
        const std::string_view numero = SinBlancos(campo);
        const auto [fin, error] = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
        // The number must fill the field, so "5-" is rejected, and isfinite rejects "inf" and
        // "nan", which from_chars accepts. A rejected text is kept with its index, and the value
        // becomes the empty mark in place of whatever was partly parsed.
        if (error != std::errc() || fin != numero.data() + numero.size() || !std::isfinite(valor)) {
            std::string texto(campo);
            std::replace(texto.begin(), texto.end(), '.', TMisc::SeparadorDecimal().front());
            TodoMarcaPelmar(texto);
            c.sueltos.emplace_back(static_cast<int>(c.numeros.size()), textos_.Oem(texto));
            valor = kMarcaVacio;
        }
    }
    c.numeros.push_back(valor);
}

std::string TLectorRegistrosPelmar::Alfanumerica(const Campo& c, std::string_view r) const {
    const std::string_view campo = SinBlancosFinales(Columnas(r, c.columna, c.columna + c.ancho - 1));
    // Two hyphens anywhere make the field "-", so a text such as "A-B-C" is not kept. An empty
    // field gives "&" instead, unlike in Numerica.
    if (std::count(campo.begin(), campo.end(), '-') > 1) return "-";
    std::string v = textos_.Oem(campo);
    if (v.empty()) return "&";
    TodoMarcaPelmar(v);
    return v;
}

std::string TLectorRegistrosPelmar::Caracteres(const Campo& c, std::string_view r) const {
    std::string v;
    for (std::size_t k = 0; k < c.caracteres.size(); ++k) {
        const auto [columna, caracter] = c.caracteres[k];
        // A code whose character is "&" never matches, and neither does one beyond the end of the
        // record.
        if (columna <= 0 || static_cast<std::size_t>(columna) > r.size() || caracter == '&' ||
            r[static_cast<std::size_t>(columna - 1)] != caracter)
            continue;
        if (!v.empty()) v += separador_;
        // The number is the position of the code in the list, from 1: matches on the first and
        // third codes give "1;3" with ";" as separator. No match gives "&".
        v += numfmt::IntToStr(static_cast<std::int64_t>(k + 1));
    }
    return v.empty() ? "&" : v;
}

std::string TLectorRegistrosPelmar::Fecha(const Campo& c, std::string_view r) const {
    if (c.clase == Clase::FechaSurelo) {
        const std::string s = TMisc::SeparadorFecha();
        // Takes eight columns as two, two and four characters. It does not pass through
        // FechaOHora, so a blank field keeps its blanks around the separators.
        std::string v = Trozo(r, c.columna, 2) + s + Trozo(r, c.columna + 2, 2) + s + Trozo(r, c.columna + 4, 4);
        TodoMarcaPelmar(v);
        return v;
    }
    std::string v = FechaOHora(Trozo(r, c.columna, 6), [this](const std::string& seis) { return textos_.TextoFecha(seis); });
    TodoMarcaPelmar(v);
    return v;
}

std::string TLectorRegistrosPelmar::Hora(const Campo& c, std::string_view r) const {
    // A half-length time is filled up to six characters so that the tests for "&" and for blanks
    // in FechaOHora apply to it unchanged.
    const std::string seis = c.mitadHora ? Trozo(r, c.columna, 4) + "  " : Trozo(r, c.columna, 6);
    std::string v = FechaOHora(seis, [](const std::string& t) { return TTextosPelmar::TextoHora(t); });
    TodoMarcaPelmar(v);
    return v;
}

// Does nothing when no record is pending, so calling it again is harmless.
void TLectorRegistrosPelmar::Volcar() {
    const int n = decodificados_ - volcados_;
    if (n <= 0) return;
    // The count must be taken before the records are added, as it marks where the new ones begin.
    const int desde = estudio_.NumRegistros();
    // On failure volcados_ stays as it was, so the records still count as pending and the next
    // call tries them again.
    if (estudio_.AnadirRegistros(n) < 0) return;
    for (Campo& c : campos_) c.Volcar(estudio_, c.variable, desde);
    volcados_ = decodificados_;
}

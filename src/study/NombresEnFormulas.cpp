// Variable names inside one formula text, found at token level: the mention
// test, the names a formula uses and the rewriting of a name.
#include <string>
#include <string_view>
#include <vector>

#include "formula/AnaLex.h"
#include "platform/Cp1252.h"
#include "study/Estudi.h"
#include "study/MantenimientoFormulas.h"

namespace {

// Bytes [inicio, fin) of the UTF-8 text.
struct Ocurrencia {
    std::size_t inicio = 0;
    std::size_t fin = 0;
    bool identificador = true;
};

// The byte offset of every character of the UTF-8 text, and of its end.
std::vector<std::size_t> Desplazamientos(std::string_view texto) {
    std::vector<std::size_t> d;
    for (std::size_t i = 0; i < texto.size();) {
        d.push_back(i);
        cp1252::NextCodePoint(texto, i);
    }
    d.push_back(texto.size());
    return d;
}

// Every token of the text; a blank is appended so that the last token ends.
std::vector<TTokenLex> Tokens(const std::string& texto) { return TokenizarFormula(texto + " "); }

// The characters [inicio, inicio + n) of the text as bytes, when they spell
// the name; the lexer's positions are trusted only that far.
bool Situar(const std::string& texto, const std::vector<std::size_t>& d, int inicio, const std::string& nombreMayus,
            Ocurrencia& o) {
    const int n = static_cast<int>(cp1252::Length(nombreMayus));
    if (inicio < 0 || inicio + n >= static_cast<int>(d.size())) return false;
    o.inicio = d[static_cast<std::size_t>(inicio)];
    o.fin = d[static_cast<std::size_t>(inicio + n)];
    return cp1252::Upper(std::string_view(texto).substr(o.inicio, o.fin - o.inicio)) == nombreMayus;
}

// The name's occurrences: identifiers equal to it and, when cadenas, quoted
// texts equal to it (only their contents), in text order.
std::vector<Ocurrencia> Ocurrencias(const std::string& texto, const std::string& nombreMayus, bool cadenas) {
    const std::vector<std::size_t> d = Desplazamientos(texto);
    std::vector<Ocurrencia> r;
    for (const TTokenLex& t : Tokens(texto)) {
        Ocurrencia o;
        if (t.tipo == kTokIdentificador && t.texto == nombreMayus) {
            if (!Situar(texto, d, t.inicio, nombreMayus, o)) continue;
        } else if (cadenas && t.tipo == kTokCadena && cp1252::Upper(t.texto) == nombreMayus) {
            if (!Situar(texto, d, t.inicio + 1, nombreMayus, o)) continue;
            o.identificador = false;
        } else {
            continue;
        }
        if (r.empty() || o.inicio >= r.back().fin) r.push_back(o);
    }
    return r;
}

bool ContieneNombre(const std::string& texto, const std::string& nombreMayus) {
    return !nombreMayus.empty() && cp1252::Upper(texto).find(nombreMayus) != std::string::npos;
}

// Builds the text with the new name in place of each occurrence; identifiers
// get the prefix before it.
std::string Reemplazar(const std::string& texto, const std::vector<Ocurrencia>& ocurrencias,
                       const std::string& nuevo, const std::string& prefijo) {
    std::string r;
    std::size_t desde = 0;
    for (const Ocurrencia& o : ocurrencias) {
        r.append(texto, desde, o.inicio - desde);
        if (o.identificador) r += prefijo;
        r += nuevo;
        desde = o.fin;
    }
    r.append(texto, desde, std::string::npos);
    return r;
}

std::string Renombrar(const TEstudi& e, const std::string& texto, const std::string& viejo, const std::string& nuevo,
                      const std::string& prefijo) {
    const std::string viejoMayus = cp1252::Upper(viejo);
    if (!ContieneNombre(texto, viejoMayus)) return texto;
    const bool cadenas = e.IndiceVariable(viejo) >= 0 || e.IndiceVariable(nuevo) >= 0;
    return Reemplazar(texto, Ocurrencias(texto, viejoMayus, cadenas), nuevo, prefijo);
}

}  // namespace

bool TextoMencionaVariable(const TEstudi& e, const std::string& nombre, const std::string& texto) {
    const std::string nombreMayus = cp1252::Upper(nombre);
    if (!ContieneNombre(texto, nombreMayus)) return false;
    return !Ocurrencias(texto, nombreMayus, e.IndiceVariable(nombre) >= 0).empty();
}

std::vector<std::string> NombresEnExpresion(const TEstudi& e, const std::string& texto) {
    std::vector<std::string> nombres;
    if (texto.empty()) return nombres;
    for (const TTokenLex& t : Tokens(texto)) {
        if (t.tipo == kTokIdentificador || (t.tipo == kTokCadena && e.IndiceVariable(t.texto) >= 0))
            nombres.push_back(t.texto);
    }
    return nombres;
}

std::string CambiarNombreEnTexto(const TEstudi& e, const std::string& texto, const std::string& viejo,
                                 const std::string& nuevo) {
    return Renombrar(e, texto, viejo, nuevo, " ");
}

std::string SustituirNombreEnTexto(const TEstudi& e, const std::string& texto, const std::string& viejo,
                                   const std::string& nuevo) {
    return Renombrar(e, texto, viejo, nuevo, "");
}

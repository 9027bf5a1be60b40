/*
 * Turns pasted text into a block of results and builds the notices shown while results load or are
 * generated. Pasted text is cut at each CR, and for a table each row is cut again at its tabs,
 * before PegarTexto writes everything between the opening and the closing of one block. The
 * notices are translated patterns whose blank is filled according to a one-digit mode.
 */
#include "output/PegarResultados.h"

#include <algorithm>

#include "output/DocumentoResultados.h"
#include "shell/Traduccion.h"

namespace {

// The parts are views into texto, which must outlive them. There is one part more than there are
// separators, so the result is never empty: "a,b," cut at commas gives "a", "b" and "".
std::vector<std::string_view> Partes(std::string_view texto, char separador) {
    std::vector<std::string_view> partes;
    std::size_t desde = 0;
    for (std::size_t p = texto.find(separador); p != std::string_view::npos; p = texto.find(separador, desde)) {
        partes.push_back(texto.substr(desde, p - desde));
        desde = p + 1;
    }
    partes.push_back(texto.substr(desde));
    return partes;
}

// Only the first "%s" is filled; a pattern without one comes back unchanged.
std::string Rellenar(std::string texto, std::string_view valor) {
    const std::size_t p = texto.find("%s");
    if (p != std::string::npos) texto.replace(p, 2, valor);
    return texto;
}

}  // namespace

RejillaTexto RejillaDePegado(std::string_view texto) {
    std::vector<std::string_view> filas = Partes(texto, '\r');
    // Drops what follows the last CR; Partes returns at least one part, so there is one to remove.
    // "a\tb\rc\r" leaves two rows and a width of two, and the missing second cell of the last row
    // is not written.
    filas.pop_back();
    // Starts at one so that a text without any CR still gives a grid with a column, though with no
    // rows.
    std::size_t columnas = 1;
    std::vector<std::vector<std::string_view>> piezas;
    for (std::string_view fila : filas) {
        piezas.push_back(Partes(fila, '\t'));
        columnas = std::max(columnas, piezas.back().size());
    }
    RejillaTexto rejilla(static_cast<int>(columnas), static_cast<int>(piezas.size()));
    for (std::size_t f = 0; f < piezas.size(); ++f)
        for (std::size_t c = 0; c < piezas[f].size(); ++c)
            rejilla.PonerCelda(static_cast<int>(c), static_cast<int>(f), std::string(piezas[f][c]));
    return rejilla;
}

std::vector<std::string> LineasDePegado(std::string_view texto) {
    std::vector<std::string> lineas;
    const std::vector<std::string_view> partes = Partes(texto, '\r');
    // Only the last part is dropped when empty; blank lines inside stay. "a\r\rb\r" gives "a", ""
    // and "b".
    for (std::size_t i = 0; i < partes.size(); ++i)
        if (i + 1 < partes.size() || !partes[i].empty()) lineas.emplace_back(partes[i]);
    return lineas;
}

void PegarTexto(DocumentoResultados& documento, std::string_view texto, ModoPegado modo) {
    documento.AbrirBloque(0);
    if (modo == ModoPegado::Tabla) {
        documento.AgregarTabla(RejillaDePegado(texto), Traducir("Tabla"), true, "");
    } else {
        // The opening and closing tags depend on the same mode, so they must stay paired around
        // the lines.
        if (modo == ModoPegado::Formato) documento.AgregarHtml("<pre><font size=\"5\">");
        for (const std::string& linea : LineasDePegado(texto)) documento.AgregarTexto(linea);
        if (modo == ModoPegado::Formato) documento.AgregarHtml("</font></pre>");
    }
    documento.CerrarBloque();
}

std::string TextoCargando(std::string_view modo) {
    static const char* const kDestinos[] = {"páginas de resultados", "objeto servidor de Microsoft Word",
                                            "objeto servidor de Microsoft Excel",
                                            "objeto servidor de Microsoft PowerPoint"};
    // The length is tested first, so modo[0] is not read from an empty text, and the digit range
    // keeps the index within the four names.
    const bool valido = modo.size() == 1 && modo[0] >= '0' && modo[0] <= '3';
    // The pattern is translated while it still holds its "%s", and the name is translated apart
    // and put in afterwards.
    return Rellenar(Traducir("Cargando %s"), valido ? Traducir(kDestinos[modo[0] - '0']) : std::string());
}

std::string TextoGenerando(std::string_view modo) {
    static const char* const kFormatos[] = {"HTML", "Word", "Excel", "PowerPoint"};
    const bool valido = modo.size() == 1 && modo[0] >= '0' && modo[0] <= '3';
    return Rellenar(Traducir("Generando resultados en formato %s"), valido ? kFormatos[modo[0] - '0'] : "");
}

/*
 * Flattens a grid into tab-separated text and passes it, with the file name that the base path and
 * mode give, to the shared export writer.
 */
#include "stats/ExportacionRejilla.h"

#include "model/CeldaTabla.h"

namespace {

// Each line break as one blank (en blanco) or as nothing.
std::string SinSaltos(const std::string& celda, bool enBlanco) {
    std::string s;
    s.reserve(celda.size());
    for (std::size_t i = 0; i < celda.size(); ++i) {
        const char c = celda[i];
        if (c != '\r' && c != '\n') {
            s += c;
            continue;
        }
        // CR LF counts as one break: "a\r\nb" becomes "a b", not "a" and "b" with two blanks
        // between them.
        if (c == '\r' && i + 1 < celda.size() && celda[i + 1] == '\n') ++i;
        if (enBlanco) s += ' ';
    }
    return s;
}

}  // namespace

std::string TextoExportacionResultado(const std::string& titulo, const RejillaTexto& r) {
    std::string texto = titulo + "\n";
    for (int f = 0; f < r.Filas(); ++f) {
        for (int c = 0; c < r.Columnas(); ++c) {
            const bool fija = c < r.columnasFijas;
            // The first free cell takes no tab, since the last fixed cell already wrote one;
            // without fixed columns the line starts with its text.
            if (!fija && c > r.columnasFijas) texto += '\t';
            texto += SinSaltos(ContenidoCopiado(r.Celda(c, f)), fija && f >= r.filasFijas);
            if (fija) texto += '\t';
        }
        texto += '\n';
    }
    return texto + "\n";
}

ResultadoExportacion ExportarRejillaResultado(const std::string& base, int modo, const std::string& titulo,
                                              const RejillaTexto& rejilla) {
    return EscribirExportacion(FicheroExportacionOtros(base, modo), TextoExportacionResultado(titulo, rejilla), true);
}

/*
 * Builds the text grid of percentage differences between two tabulations. RejillaOlas first
 * prepares the two header rows and the list of matrix columns, then walks the row blocks of the
 * first tabulation, asks DiferenciaOlas for one value per column, and copies the collected rows
 * into the grid last. Labels, blocks and indices come from the first tabulation; the second is
 * only read for its cell values.
 */
#include "stats/TablaOlas.h"

#include <vector>

#include "model/StatFormulas.h"
#include "model/StringUtils.h"
#include "model/TypeCodes.h"
#include "platform/Cp1252.h"
#include "shell/Traduccion.h"
#include "tabulation/Tabulacion.h"

namespace {

// A block without a variable gives an empty name; any other name is cut to kLargoNombreOlas (22)
// characters.
std::string NombreBloque(const TDefCabTabVar& bloque) {
    return bloque.RegVariable ? cp1252::Left(bloque.RegVariable->Nombre, kLargoNombreOlas) : std::string();
}

std::string Etiqueta(TTabulacion& t, const TDefCabTabVar& bloque, const TDefCabTab& celda) {
    return t.EtiquetaCodigo(bloque.Variable, celda.Codigo);
}

// The matrix columns of the shown code cells of every column block, in order.
std::vector<int> ColumnasMostradas(const TTabulacion& t) {
    // RejillaOlas builds its cross headers with the same loops and the same test; a change to the
    // order or the filter here must be made there too, or values would stand under the wrong
    // header.
    std::vector<int> columnas;
    for (const TDefCabTabVar& b : t.BloquesCol)
        for (const TDefCabTab& c : b.Celdas)
            if (CeldaCodigoMostrada(c)) columnas.push_back(c.Indice);
    return columnas;
}

// A missing difference gives a wholly empty cell, without even the "DF" prefix, so it cannot be
// taken for a difference of zero.
std::string Diferencia(const std::optional<double>& d) { return d ? "DF" + FormatearReal(2, true, *d) : std::string(); }

}  // namespace

bool CeldaCodigoMostrada(const TDefCabTab& celda) { return celda.Clase == kClaseCodigo && celda.Visible; }

std::optional<double> DiferenciaOlas(const TTabulacion& primera, const TTabulacion& segunda, int columna,
                                     const TDefCabTabVar& bloqueFil, int fila) {
    const auto porcentaje = [&](const TTabulacion& t) -> std::optional<double> {
        // The base is the first cell of the row block in the same column, and it is tested before
        // the percentage is computed. With 50 over a base of 200 in the first wave and 30 over 150
        // in the second, the result is 25 - 20 = 5 points.
        const double base = t.Valor(columna, bloqueFil.PrimeraCelda);
        if (!EsValorValido(base) || base == 0.0) return std::nullopt;
        const double p = CalcularPorcentaje(base, t.Valor(columna, fila));
        return EsValorValido(p) ? std::optional<double>(p) : std::nullopt;
    };
    const std::optional<double> p1 = porcentaje(primera);
    const std::optional<double> p2 = porcentaje(segunda);
    if (!p1 || !p2) return std::nullopt;
    return *p1 - *p2;
}

RejillaTexto RejillaOlas(TTabulacion& primera, const TTabulacion& segunda) {
    // The mask drops bit 7, so the modes 0x00 and 0x80 both count as marginal.
    const bool marginal = (primera.ModoTabulacion & 0x7F) == 0;
    std::vector<std::string> cabecera0{""};
    std::vector<std::string> cabecera1{""};
    if (marginal) {
        // The marginal header has three columns although its rows hold only a label and one value;
        // the third column stays empty.
        cabecera0 = {"", "NDF% " + Traducir("Porcentajes"), ""};
        cabecera1.assign(3, "");
    } else {
        for (const TDefCabTabVar& b : primera.BloquesCol) {
            bool nombre = false;
            for (const TDefCabTab& c : b.Celdas) {
                if (!CeldaCodigoMostrada(c)) continue;
                // The block name goes over its first shown code only: three shown codes give the
                // name and two empty cells.
                cabecera0.push_back(nombre ? std::string() : "NF" + NombreBloque(b));
                cabecera1.push_back("NF" + Etiqueta(primera, b, c));
                nombre = true;
            }
        }
    }
    // A marginal table reads its single value from matrix column 0.
    const std::vector<int> columnas = marginal ? std::vector<int>{0} : ColumnasMostradas(primera);
    std::vector<std::vector<std::string>> filas;
    for (const TDefCabTabVar& bf : primera.BloquesFil) {
        // A base block (no variable) holds only its total.
        if (!bf.RegVariable) continue;
        // An empty row separates blocks, and none precedes the first.
        if (!filas.empty()) filas.emplace_back();
        filas.push_back({"NF" + NombreBloque(bf)});
        for (const TDefCabTab& c : bf.Celdas) {
            if (!CeldaCodigoMostrada(c)) continue;
            const std::string etiqueta = Etiqueta(primera, bf, c);
            std::vector<std::string> fila{etiqueta.empty() ? std::string() : "NF" + etiqueta};
            for (int columna : columnas) fila.push_back(Diferencia(DiferenciaOlas(primera, segunda, columna, bf, c.Indice)));
            filas.push_back(std::move(fila));
        }
    }
    // The header sets the width. Two blocks with 3 and 2 shown codes give 1 + 3 + 1 + 1 + 2 = 8
    // rows, plus the 2 header rows.
    const int numColumnas = static_cast<int>(cabecera0.size());
    RejillaTexto r(numColumnas, static_cast<int>(filas.size()) + 2, 1, 2);
    for (int k = 0; k < numColumnas; ++k) {
        r.PonerCelda(k, 0, cabecera0[static_cast<std::size_t>(k)]);
        r.PonerCelda(k, 1, cabecera1[static_cast<std::size_t>(k)]);
    }
    for (std::size_t f = 0; f < filas.size(); ++f)
        for (std::size_t k = 0; k < filas[f].size() && static_cast<int>(k) < numColumnas; ++k)
            r.PonerCelda(static_cast<int>(k), static_cast<int>(f) + 2, filas[f][k]);
    return r;
}

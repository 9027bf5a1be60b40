/*
 * Ties a table record to its study base in both directions: a base's index yields the name and
 * definition to store, cut to the record's widths, and a stored pair yields the index again. The
 * last function checks that the bases of a list of entries still exist and compile.
 */
#include "tabulation/BasesRegistro.h"

#include <vector>

#include "formula/Evaluador.h"
#include "platform/Cp1252.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "tabulation/TablaBasica.h"

namespace {

bool CondicionCompila(TEstudi& e, const std::string& condicion) {
    std::vector<std::uint8_t> nada;
    return !condicion.empty() && TEvaluador(&e).EvaluarCondicionRegistros(condicion, 0, 0, nada);
}

}  // namespace

int BaseGuardada(const std::string& nombre, const std::string& definicion) {
    const TEstudi& e = EstudioActual();
    const std::string buscado = cp1252::Upper(nombre);
    // The study's side is cut like the stored text before comparing, so a base whose name is
    // longer than the field is still found.
    for (int i = 0; i < e.NumBases(); ++i)
        if (cp1252::Upper(cp1252::Left(e.NombreBase(i), kMaxNombreRegistroTabla)) == buscado &&
            cp1252::Left(e.DefinicionBase(i), kMaxDefinicionBaseRegistroTabla) == definicion)
            return i;
    return -1;
}

void FijarBaseRegistro(int base, int& indice, std::string& nombre, std::string& definicion) {
    const TEstudi& e = EstudioActual();
    indice = base >= 0 && base < e.NumBases() ? base : -1;
    nombre = indice >= 0 ? cp1252::Left(e.NombreBase(indice), kMaxNombreRegistroTabla) : std::string();
    definicion = indice >= 0 ? cp1252::Left(e.DefinicionBase(indice), kMaxDefinicionBaseRegistroTabla) : std::string();
}

std::string BaseNoValida(const TListaTabula& entradas) {
    TEstudi& e = EstudioActual();
    for (const TEntradaTabula& entrada : entradas)
        for (const int base : entrada.Item.Bases.Items()) {
            // A negative index means no base and needs no check; one past the end has no name, so
            // its number is shown.
            if (base < 0) continue;
            const std::string nombre = base < e.NumBases() ? e.NombreBase(base) : std::to_string(base);
            if (base >= e.NumBases() || !CondicionCompila(e, e.DefinicionBase(base)))
                return Traducir(kTextoNoSeEncuentraBase) + " " + nombre;
        }
    return {};
}

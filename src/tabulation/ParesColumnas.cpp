/*
 * Edits two parallel lists in which position i of both makes one ordered pair, so a change to one
 * list has to be made at the same position of the other. Text and file share one form: a header,
 * the number of pairs, then two lines per pair. Leer hands the file's lines to LeerTexto, which
 * does the checking.
 */
#include "tabulation/ParesColumnas.h"

#include <algorithm>

#include "macros/FicheroParametrosDialogo.h"
#include "shell/Traduccion.h"

std::string EtiquetaColumna(int indice) {
    // 26 gives "A1", 27 "B1" and 52 "A2". A label is one letter followed by digits, so two joined
    // labels split in one way and can identify a pair.
    std::string etiqueta(1, static_cast<char>('A' + indice % 26));
    if (indice >= 26) etiqueta += std::to_string(indice / 26);
    return etiqueta;
}

std::string TParesColumnas::EtiquetaPar(int i) const {
    return EtiquetaColumna(primeras_.Elemento(i)) + EtiquetaColumna(segundas_.Elemento(i));
}

std::vector<std::string> TParesColumnas::Etiquetas() const {
    std::vector<std::string> etiquetas;
    for (int i = 0; i < NumPares(); ++i) etiquetas.push_back(EtiquetaPar(i));
    return etiquetas;
}

bool TParesColumnas::Listado(const std::string& etiqueta) const {
    for (int i = 0; i < NumPares(); ++i)
        if (EtiquetaPar(i) == etiqueta) return true;
    return false;
}

void TParesColumnas::Combinar(const std::vector<int>& columnasElegidas) {
    // Columns 0, 1 and 2 give AB, BA, AC, CA, BC and CB, in that order.
    for (std::size_t i = 0; i < columnasElegidas.size(); ++i)
        for (std::size_t j = i + 1; j < columnasElegidas.size(); ++j) {
            const int a = columnasElegidas[i];
            const int b = columnasElegidas[j];
            for (auto [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
                // Looked up for each direction, as one of the two may be listed already.
                if (Listado(EtiquetaColumna(x) + EtiquetaColumna(y))) continue;
                primeras_.Anadir(x);
                segundas_.Anadir(y);
            }
        }
}

void TParesColumnas::Eliminar(std::vector<int> posiciones) {
    // Reverse iterators leave the highest position first, so a deletion does not shift those still
    // to come. Ascending, deleting 1 would move pair 4 to position 3 before 3 is deleted.
    std::sort(posiciones.rbegin(), posiciones.rend());
    // A repeated position would also delete the pair that moved into its place.
    posiciones.erase(std::unique(posiciones.begin(), posiciones.end()), posiciones.end());
    for (int p : posiciones) {
        if (p < 0 || p >= NumPares()) continue;
        primeras_.Delete(p);
        segundas_.Delete(p);
    }
}

void TParesColumnas::Restablecer() {
    primeras_.Clear();
    segundas_.Clear();
}

namespace {
EscritorParametros EscritorDe(const TIntegerList& primeras, const TIntegerList& segundas) {
    EscritorParametros e(kCabeceraParesColumnas);
    e.Linea(std::to_string(primeras.Count()));
    for (int i = 0; i < primeras.Count(); ++i) {
        e.Linea(std::to_string(primeras.Elemento(i)));
        e.Linea(std::to_string(segundas.Elemento(i)));
    }
    return e;
}
}  // namespace

std::string TParesColumnas::Texto() const { return EscritorDe(primeras_, segundas_).Texto(); }

bool TParesColumnas::Guardar(const std::string& fichero) const {
    return !EscritorDe(primeras_, segundas_).Guardar(fichero, kTituloParesColumnas).empty();
}

bool TParesColumnas::Leer(const std::string& fichero) {
    LectorParametros l;
    if (!l.Abrir(fichero, kTituloParesColumnas)) return false;
    return LeerTexto(TextoDeLineas(l.Lineas()), fichero);
}

bool TParesColumnas::LeerTexto(const std::string& texto, const std::string& nombre) {
    LectorParametros l;
    l.AbrirTexto(texto, nombre);
    if (!l.LeerCabecera(kCabeceraParesColumnas, MensajeNoContiene(nombre, Traducir("información de tabulación")),
                        kTituloParesColumnas))
        return false;
    // Emptied after the header is accepted, so a text of another kind leaves the pairs as they
    // were.
    Restablecer();
    std::string linea;
    // The number of pairs is read past; the loop goes by the lines that follow.
    l.LeerLineaNoVacia(linea);
    std::string otra;
    // A first column without a second ends the loop and is dropped.
    while (l.LeerLineaNoVacia(linea) && l.LeerLineaNoVacia(otra)) {
        int a = 0;
        int b = 0;
        // A line that is no integer ends the pairs.
        if (!LeerEnteroDeLinea(linea, a) || !LeerEnteroDeLinea(otra, b)) break;
        // Skips this pair alone, say column 7 in a table of 5, and reads on.
        if (a < 0 || b < 0 || a >= columnas_ || b >= columnas_) continue;
        primeras_.Anadir(a);
        segundas_.Anadir(b);
    }
    return true;
}

/*
 * Turns the edited codes and groups into a flat list of tree nodes and applies to them what the
 * user does on that tree. A node refers to its code or group by position, so a node list holds
 * only until the codes change and must then be made again with NodosArbolCodigos. A drop of
 * several nodes keeps a parallel list of identities, because each move shifts the positions the
 * remaining nodes refer to. Deletions ask the user first, and a refused action leaves the codes as
 * they were.
 */
#include "variables/ArbolCodigos.h"

#include <numeric>

#include "model/StringUtils.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"

namespace {

constexpr const char* kPreguntaBorrarCodigo = "¿Desea borrar el código ";
constexpr const char* kPreguntaBorrarGrupo = "¿Desea borrar el grupo ";
constexpr const char* kTituloBorrarCodigo = "Borrar código";
constexpr const char* kTituloBorrarGrupo = "Borrar grupo";
constexpr const char* kSinNombre = "No se ha introducido en nombre del código";
constexpr const char* kSinDefinicion = "No se ha introducido la definción del código";
constexpr const char* kDefinicionIncorrecta = "Definición de código incorrecta";
constexpr std::size_t kMaxEtiqueta = 255;

// The whole code list is scanned for each group, so the codes of a group appear in the order of
// Codigos; grupo -1 picks those without a group.
void AnadirCodigos(const TCodigosEditados& c, int grupo, int padre, std::vector<TNodoCodigos>& nodos) {
    for (std::size_t k = 0; k < c.Codigos.size(); ++k)
        if (c.Codigos[k].grupo == grupo)
            nodos.push_back({TNodoCodigos::kCodigo, static_cast<int>(k), padre, c.Codigos[k].etiqueta});
}

// The group goes in before its codes so that its own position can serve as their padre. With three
// nodes already in the list the group becomes node 3 and its codes get padre 3.
int AnadirGrupo(const TCodigosEditados& c, int grupo, int padre, std::vector<TNodoCodigos>& nodos) {
    nodos.push_back({TNodoCodigos::kGrupo, grupo, padre, c.Grupos[static_cast<std::size_t>(grupo)].nombre});
    const int yo = static_cast<int>(nodos.size()) - 1;
    AnadirCodigos(c, grupo, yo, nodos);
    return yo;
}

// Moves code desde onto the place of code hasta, keeping the identities in step.
void MoverConIdentidad(TCodigosEditados& c, std::vector<int>& ids, int desde, int hasta) {
    // ids[k] is the position that the code now at k had before the drop, so ids must get the same
    // move as Codigos. With ids 0,1,2,3, moving 0 to 2 gives 1,2,0,3. The min keeps the insertion
    // within the list, which is one shorter after the erase.
    c.MoverCodigo(desde, hasta);
    const int id = ids[static_cast<std::size_t>(desde)];
    ids.erase(ids.begin() + desde);
    ids.insert(ids.begin() + std::min(hasta, static_cast<int>(ids.size())), id);
}

int Posicion(const std::vector<int>& ids, int id) {
    for (std::size_t k = 0; k < ids.size(); ++k)
        if (ids[k] == id) return static_cast<int>(k);
    return -1;
}

// The indices in n and destino date from before the drop, so codes are looked up through ids. Only
// the code onto code case changes ids; the other relies on SetGrupoCodigo leaving the code order
// alone. A group dropped onto a code matches no case and changes nothing.
void Soltar(TCodigosEditados& c, std::vector<int>& ids, const TNodoCodigos& n, const TNodoCodigos& destino) {
    if (n.tipo == TNodoCodigos::kCodigo) {
        const int actual = Posicion(ids, n.indice);
        if (destino.tipo == TNodoCodigos::kCodigo)
            MoverConIdentidad(c, ids, actual, Posicion(ids, destino.indice));
        else
            c.SetGrupoCodigo(actual, destino.tipo == TNodoCodigos::kGrupo ? destino.indice : -1);
    } else if (n.tipo == TNodoCodigos::kGrupo) {
        if (destino.tipo == TNodoCodigos::kRaiz) c.SetGrupoPadre(n.indice, -1);
        if (destino.tipo == TNodoCodigos::kGrupo) c.SetGrupoPadre(n.indice, destino.indice);
    }
}

}  // namespace

std::vector<TNodoCodigos> NodosArbolCodigos(const TCodigosEditados& c) {
    // The root must be node 0, since the ungrouped codes and the top-level groups name 0 as their
    // parent.
    std::vector<TNodoCodigos> nodos{{TNodoCodigos::kRaiz, -1, -1, kRaizCodigos}};
    AnadirCodigos(c, -1, 0, nodos);
    for (std::size_t g = 0; g < c.Grupos.size(); ++g) {
        // A sub-group is skipped here and entered by the inner loop under its parent, wherever it
        // stands in Grupos.
        if (c.Grupos[g].padre != -1) continue;
        const int nodo = AnadirGrupo(c, static_cast<int>(g), 0, nodos);
        for (std::size_t h = 0; h < c.Grupos.size(); ++h)
            if (c.Grupos[h].padre == static_cast<int>(g)) AnadirGrupo(c, static_cast<int>(h), nodo, nodos);
    }
    return nodos;
}

bool ArrastreValido(const std::vector<TNodoCodigos>& arrastrados) {
    if (arrastrados.empty()) return false;
    for (const TNodoCodigos& n : arrastrados)
        if (n.tipo == TNodoCodigos::kRaiz || n.tipo != arrastrados.front().tipo || n.padre != arrastrados.front().padre)
            return false;
    return true;
}

bool SoltarNodos(TCodigosEditados& c, const std::vector<TNodoCodigos>& arrastrados, const TNodoCodigos& destino) {
    if (!ArrastreValido(arrastrados)) return false;
    // Comparing with a copy tells a real change from a drop that ends where it began, such as a
    // code onto its own group.
    const TCodigosEditados antes = c;
    std::vector<int> ids(c.Codigos.size());
    std::iota(ids.begin(), ids.end(), 0);
    // The target is looked up again for each node. With codes A, B, C, D, dropping A and B onto D
    // first moves B, giving A, C, D, B, and then A takes D's present place, giving C, D, A, B.
    for (auto n = arrastrados.rbegin(); n != arrastrados.rend(); ++n) Soltar(c, ids, *n, destino);
    return !(c == antes);
}

std::string NombreGrupoPropuesto(const TCodigosEditados& c) {
    return "Grupo" + numfmt::IntToStr(static_cast<std::int64_t>(c.Grupos.size()) + 1);
}

int NuevoGrupo(TCodigosEditados& c, const TNodoCodigos& sel, const std::string& nombre) {
    std::string n = nombre;
    RecortarBlancos(n);
    if (n.empty() || c.PosicionGrupo(n) >= 0) return -1;
    if (sel.tipo == TNodoCodigos::kGrupo) {
        // Refusing a parent that has a parent itself keeps new groups within the two levels that
        // the tree shows.
        if (c.Grupos[static_cast<std::size_t>(sel.indice)].padre != -1) return -1;
        return c.AnadirGrupo(nombre, sel.indice);
    }
    if (sel.tipo == TNodoCodigos::kCodigo && c.Codigos[static_cast<std::size_t>(sel.indice)].grupo != -1) return -1;
    return c.AnadirGrupo(nombre, -1);
}

bool BorrarNodo(TCodigosEditados& c, const TNodoCodigos& nodo) {
    if (nodo.tipo == TNodoCodigos::kCodigo) {
        // etiqueta refers into Codigos, so the question has to be put together before BorrarCodigo
        // removes the entry.
        const std::string& etiqueta = c.Codigos[static_cast<std::size_t>(nodo.indice)].etiqueta;
        if (Preguntar(Traducir(kPreguntaBorrarCodigo) + etiqueta + "?", kTituloBorrarCodigo) != kRespuestaSi)
            return false;
        c.BorrarCodigo(nodo.indice);
        return true;
    }
    if (nodo.tipo != TNodoCodigos::kGrupo) return false;
    const std::string& nombre = c.Grupos[static_cast<std::size_t>(nodo.indice)].nombre;
    if (Preguntar(Traducir(kPreguntaBorrarGrupo) + nombre + "?", kTituloBorrarGrupo) != kRespuestaSi) return false;
    return c.BorrarGrupo(nodo.indice);
}

std::string PistaNodo(const TCodigosEditados& c, const TNodoCodigos& nodo) {
    if (nodo.tipo != TNodoCodigos::kCodigo) return {};
    const TCodigoEditado& k = c.Codigos[static_cast<std::size_t>(nodo.indice)];
    return k.etiqueta + " = " + k.definicion;
}

int ComprobarInfoCodigo(int tipoDato, const std::string& nombre, const std::string& definicion) {
    // The tests run on trimmed copies, so a text made only of blanks counts as empty while the
    // caller's strings stay as typed.
    std::string n = nombre, d = definicion;
    RecortarBlancos(n);
    RecortarBlancos(d);
    if (n.empty()) {
        MostrarError(kSinNombre, kTituloInfoCodigo);
        return 1;
    }
    if (d.empty()) {
        MostrarError(kSinDefinicion, kTituloInfoCodigo);
        return 2;
    }
    if (!DefinicionValida(tipoDato, d)) {
        MostrarError(kDefinicionIncorrecta, kTituloInfoCodigo);
        return 2;
    }
    return 0;
}

void CambiarInfoCodigo(TCodigoEditado& c, int tipoDato, const std::string& nombre, const std::string& definicion,
                       const std::string& valor) {
    // Each part is judged by itself: a label of 300 characters leaves the old etiqueta in place,
    // while a valid definition and the value are still taken.
    const std::size_t largo = cp1252::Length(nombre);
    if (largo >= 1 && largo <= kMaxEtiqueta) c.etiqueta = nombre;
    if (DefinicionValida(tipoDato, definicion)) c.definicion = definicion;
    c.valor = valor;
}

/*
 * Edits a detached copy of a variable's codes and groups and writes it back to one or more
 * variables. The constructor numbers each code with its original position, and the edits reorder,
 * delete or regroup the copy while that number travels with the code. Escribir builds a new list
 * through Lista, combines the original numbers with the new positions, and passes that map to
 * MoverReferenciasCodigos, so that references kept outside the list follow their codes. Groups are
 * referred to by index, so deleting one renumbers the references of codes and sub-groups.
 */
#include "variables/CodigosEditados.h"

#include <algorithm>

#include "formula/Evaluador.h"
#include "model/CodigoList.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/ByteStream.h"
#include "platform/Cp1252.h"
#include "study/Estudi.h"

bool DefinicionValida(int tipoDato, const std::string& definicion) {
    switch (tipoDato) {
    case 1:
    case 2:
        return EsListaRangosEnteros(definicion);
    case 3:
    case 4:
    case 13:
        return EsListaRangosReales(definicion);
    case 5:
        return EsListaRangosCadenas(definicion);
    case 6:
        return EsListaRangosFechas(definicion);
    case 7:
        return EsListaRangosHoras(definicion);
    case 14: {
        // What counts is whether the condition can be evaluated; its outcome for the current
        // record is discarded.
        bool cumple = false;
        return EvaluarCondicionActual(definicion, cumple);
    }
    default:
        return true;
    }
}

std::string EtiquetaConSaltos(std::string etiqueta) {
    ReemplazarTexto(etiqueta, "<br>", "<BR>");
    return etiqueta;
}

TCodigosEditados::TCodigosEditados(const TVariable& v)
    : tipo_(v.TipoDato()), tipoLista_(v.Codigos().Tipo()), originales_(v.NumCodigos()) {
    const TCodigoList& lista = v.Codigos();
    for (int c = 0; c < v.NumCodigos(); ++c)
        Codigos.push_back({v.EtiquetaCodigo(c), v.DefinicionCodigo(c), v.ValorNumericoCodigo(c), v.CodigoVisible(c),
                           lista.GrupoCodigo(c), c});
    for (int g = 0; g < lista.NumGrupos(); ++g) Grupos.push_back({lista.NombreGrupo(g), lista.GrupoPadre(g)});
}

void TCodigosEditados::BorrarCodigo(int codigo) {
    if (codigo >= 0 && codigo < static_cast<int>(Codigos.size())) Codigos.erase(Codigos.begin() + codigo);
}

void TCodigosEditados::MoverCodigo(int desde, int hasta) {
    const int n = static_cast<int>(Codigos.size());
    if (desde < 0 || desde >= n || n == 0) return;
    // The target is the position once the code has been taken out: in A, B, C, D moving 0 to 2
    // gives B, C, A, D. A target outside the list goes to the nearest end.
    hasta = std::clamp(hasta, 0, n - 1);
    TCodigoEditado c = Codigos[static_cast<std::size_t>(desde)];
    Codigos.erase(Codigos.begin() + desde);
    Codigos.insert(Codigos.begin() + hasta, std::move(c));
}

int TCodigosEditados::PosicionEtiqueta(const std::string& etiqueta) const {
    for (std::size_t c = 0; c < Codigos.size(); ++c)
        if (Codigos[c].etiqueta == etiqueta) return static_cast<int>(c);
    return -1;
}

int TCodigosEditados::PosicionGrupo(const std::string& nombre) const {
    for (std::size_t g = 0; g < Grupos.size(); ++g)
        if (cp1252::EqualNoCase(Grupos[g].nombre, nombre)) return static_cast<int>(g);
    return -1;
}

int TCodigosEditados::AnadirGrupo(const std::string& nombre, int padre) {
    Grupos.push_back({nombre, padre});
    return static_cast<int>(Grupos.size()) - 1;
}

bool TCodigosEditados::BorrarGrupo(int grupo) {
    if (grupo < 0 || grupo >= static_cast<int>(Grupos.size())) return false;
    // Corrects one stored group index for the deletion: with group 1 deleted, 1 becomes -1, 2
    // becomes 1 and 3 becomes 2. It is applied to the codes and to the parents, as both hold
    // indexes into Grupos.
    auto bajar = [grupo](int& g) {
        if (g == grupo)
            g = -1;
        else if (g > grupo)
            --g;
    };
    for (TCodigoEditado& c : Codigos) bajar(c.grupo);
    for (TGrupoEditado& g : Grupos) bajar(g.padre);
    Grupos.erase(Grupos.begin() + grupo);
    return true;
}

bool TCodigosEditados::TieneSubgrupos(int grupo) const {
    return std::any_of(Grupos.begin(), Grupos.end(), [grupo](const TGrupoEditado& g) { return g.padre == grupo; });
}

void TCodigosEditados::SetGrupoPadre(int grupo, int padre) {
    const int n = static_cast<int>(Grupos.size());
    if (grupo < 0 || grupo >= n || padre < -1 || padre >= n || padre == grupo) return;
    // Keeps the tree at two levels: the parent must itself be top-level, and a group with
    // sub-groups cannot go under another.
    if (padre >= 0 && (Grupos[static_cast<std::size_t>(padre)].padre != -1 || TieneSubgrupos(grupo))) return;
    Grupos[static_cast<std::size_t>(grupo)].padre = padre;
}

void TCodigosEditados::SetGrupoCodigo(int codigo, int grupo) {
    if (codigo < 0 || codigo >= static_cast<int>(Codigos.size())) return;
    if (grupo < -1 || grupo >= static_cast<int>(Grupos.size())) return;
    Codigos[static_cast<std::size_t>(codigo)].grupo = grupo;
}

std::unique_ptr<TCodigoList> TCodigosEditados::Lista(int tipoLista, std::vector<int>* posiciones) const {
    auto lista = std::make_unique<TCodigoList>(static_cast<std::uint8_t>(tipoLista));
    // All groups are created at top level first and linked afterwards, because a parent may stand
    // after its sub-group in Grupos and would not exist yet.
    for (const TGrupoEditado& g : Grupos) lista->AnadirGrupo(g.nombre, -1);
    for (std::size_t g = 0; g < Grupos.size(); ++g) lista->SetGrupoPadre(static_cast<int>(g), Grupos[g].padre);
    if (posiciones) posiciones->assign(Codigos.size(), -1);
    for (std::size_t k = 0; k < Codigos.size(); ++k) {
        const TCodigoEditado& c = Codigos[k];
        // A refused code is skipped and the later ones close up, so positions in the new list can
        // differ from those in the copy; posiciones records where each one went, with -1 for the
        // refused.
        if (!lista->AnadirCodigo(c.etiqueta, c.definicion)) continue;
        const int nuevo = lista->NumCodigos() - 1;
        if (!c.valor.empty()) lista->SetValorNumericoCodigo(nuevo, c.valor);
        lista->Codigo(nuevo).SetVisible(c.visible);
        lista->SetGrupoCodigo(nuevo, c.grupo);
        if (posiciones) (*posiciones)[k] = nuevo;
    }
    return lista;
}

void MoverReferenciasCodigos(TVariable& v, const std::vector<int>& nuevo) {
    // Positions outside the map count as deleted. With nuevo = 1, -1, 0, references to code 0 go
    // to 1, those to code 1 are dropped and those to code 2 go to 0.
    auto destino = [&nuevo](int c) { return c >= 0 && c < static_cast<int>(nuevo.size()) ? nuevo[static_cast<std::size_t>(c)] : -1; };
    // Runs from the last attachment to the first, so that deleting one leaves the indexes still to
    // be visited unchanged.
    for (int k = v.NumBasesCodigo() - 1; k >= 0; --k) {
        const int c = v.CodigoDeBaseCodigo(k);
        if (c < 0) continue;
        if (destino(c) < 0)
            v.BorrarBaseCodigo(k);
        else if (destino(c) != c)
            v.ModificarBaseCodigo(k, destino(c), v.BaseDeBaseCodigo(k), v.BaseCodigoPonderada(k));
    }
    // Built apart and assigned at the end, since the old list is being read in the loop; the
    // remaining codes keep their order.
    TIntegerList fuera;
    for (std::int32_t c : v.CodigosExceptoOrden.Items())
        if (destino(c) >= 0) fuera.Anadir(destino(c));
    v.CodigosExceptoOrden = fuera;
}

void TCodigosEditados::Escribir(TEstudi& e, const std::vector<int>& variables) const {
    std::vector<int> posiciones;
    const std::unique_ptr<TCodigoList> lista = Lista(tipoLista_, &posiciones);
    // The list is serialised once and each variable reads its own copy from the bytes, so the
    // variables do not share one list object. The reader is created anew for each, to start at the
    // first byte.
    ByteWriter w;
    lista->GuardarEnStream(w);
    const std::string bytes(w.Bytes());
    // Joins two steps, original position to place in the copy and from there to place in the new
    // list. What stays -1 was deleted from the copy or refused by the list. New codes have origen
    // -1 and take no part.
    std::vector<int> nuevo(static_cast<std::size_t>(originales_), -1);
    for (std::size_t k = 0; k < Codigos.size(); ++k) {
        const int o = Codigos[k].origen;
        if (o >= 0 && o < originales_) nuevo[static_cast<std::size_t>(o)] = posiciones[k];
    }
    for (int i : variables) {
        TVariable* v = e.Variable(i);
        if (!v) continue;
        ByteReader r(bytes);
        v->Codigos().LeerDeStream(r);
        v->Codigos().SetModificado(true);
        v->SetModificado(true);
        MoverReferenciasCodigos(*v, nuevo);
    }
}

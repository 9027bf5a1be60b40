/*
 * Edits the study's groups in two ways. The grid dialog works on a draft: two parallel lists hold
 * the name and text each study group will have, the grid holds the rows, and a row is tied to its
 * group only by its current name. Nothing reaches the study until Aceptar, which depends on list
 * positions still being study group indexes. The tree functions at the end keep no draft: each
 * reads or changes the current study directly, and the flat node list is built anew on each call.
 */
#include "variables/GruposVariables.h"

#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/ServiciosRejilla.h"

namespace {

constexpr const char* kTituloEntrada = "Entrada de datos";
constexpr const char* kNombreIncorrecto = "Nombre de grupo incorrecto.";
constexpr const char* kNombreDeVariable = "Ya existe una variable con ese mismo nombre.";
constexpr const char* kNombreDeGrupo = "Ya existe un grupo con ese mismo nombre.";
constexpr const char* kNombreDeVariableAceptar = "Nombre de grupo incorrecto. Ya existe una variable con este nombre.";
constexpr const char* kBorrarGrupos = "Se van a borrar los grupos\n¿ Desea continuar ?";
constexpr const char* kTituloBorrarGrupos = "Borrar grupos";
constexpr const char* kElGrupo = "El grupo";
constexpr const char* kContieneVariables = "contiene variables";
constexpr const char* kNoSePuedeBorrar = "por lo que no se puede borrar.";
constexpr const char* kNombreVariableIncorrecto = "Nombre incorrecto";
constexpr const char* kTituloCambiarNombre = "Cambiar nombre";

std::string Recortado(std::string texto) {
    RecortarBlancos(texto);
    return texto;
}

}  // namespace

TGrpVar::TGrpVar()
    : rejilla_({"", "Nombre", "Texto extra"}, true, {0, kLimiteNombre, kLimiteTexto}, FilaConColumnas({1})) {
    Recargar();
}

// Position g in nombres_ and textos_ is the study's group g. Eliminar and Aceptar pass these
// positions to the study as group indexes, so entries must not be removed or reordered between two
// loads.
void TGrpVar::Recargar() {
    const TEstudi& e = EstudioActual();
    nombres_.clear();
    textos_.clear();
    std::vector<std::vector<std::string>> filas;
    for (int g = 0; g < NumGrupos(e); ++g) {
        nombres_.push_back(NombreGrupo(e, g));
        textos_.push_back(TextoGrupo(e, g));
        filas.push_back({nombres_.back(), textos_.back()});
    }
    rejilla_.Cargar(filas);
}

// Compares without regard to case and answers the study index of the group, or -1 for a name that
// belongs to no listed group, as in a newly typed row.
int TGrpVar::GrupoListado(const std::string& nombre) const {
    for (std::size_t g = 0; g < nombres_.size(); ++g)
        if (cp1252::EqualNoCase(nombres_[g], nombre)) return static_cast<int>(g);
    return -1;
}

bool TGrpVar::GuardarCelda(int columna, int fila, const std::string& texto) {
    // The old name has to be read before the cell is overwritten, because it is the only link from
    // the row to its group.
    const std::string antes = rejilla_.CeldaRecortada(1, fila);
    const std::string celdaAntes = rejilla_.Celda(columna, fila);
    rejilla_.PonerCelda(columna, fila, CortarTexto(texto, rejilla_.Limite(columna)));
    if (columna == 1) {
        const std::string nombre = Recortado(texto);
        const char* rechazo = nullptr;
        // Here -1 marks a row that stands for no study group yet; such a row gets its group only
        // in Aceptar.
        const int propio = GrupoListado(antes);
        if (nombre.empty())
            rechazo = kNombreIncorrecto;
        else if (EstudioActual().IndiceVariable(nombre) >= 0)
            rechazo = kNombreDeVariable;
        else if (rejilla_.BuscarEnColumna(1, nombre, fila) >= 0)
            rechazo = kNombreDeGrupo;
        else if (propio < 0 && GrupoListado(nombre) >= 0)
            rechazo = kNombreDeGrupo;
        // The cell was already overwritten, so the previous content is put back. Without it the
        // row would lose the name that GrupoListado uses to find its group.
        if (rechazo) {
            MostrarError(rechazo, kTituloEntrada);
            rejilla_.PonerCelda(columna, fila, celdaAntes);
            rejilla_.FijarActual(columna, fila);
            return false;
        }
        // Only the draft name changes, at the same position. If group 2 goes from "A" to "B",
        // nombres_[2] becomes "B" and Aceptar later renames group 2 rather than deleting one and
        // adding another.
        if (propio >= 0) nombres_[static_cast<std::size_t>(propio)] = nombre;
    } else {
        // The text of a row without a listed group stays in the grid alone, and Aceptar takes it
        // from there when it adds the group.
        const int g = GrupoListado(rejilla_.CeldaRecortada(1, fila));
        if (g >= 0 && !rejilla_.CeldaRecortada(1, fila).empty()) textos_[static_cast<std::size_t>(g)] = texto;
    }
    rejilla_.CompletarUltima();
    return true;
}

bool TGrpVar::Eliminar(int arriba, int abajo) {
    if (Preguntar(kBorrarGrupos, kTitulo) != kRespuestaSi) return false;
    const TEstudi& e = EstudioActual();
    // Goes upwards so that deleting a row does not shift those still to be visited. Row 0 and the
    // last row are left out: with arriba 0, abajo 5 and a last row of 5, rows 4 to 1 are visited.
    for (int f = std::min(abajo, rejilla_.UltimaFila() - 1); f >= std::max(arriba, 1); --f) {
        const std::string nombre = rejilla_.CeldaRecortada(1, f);
        const int g = GrupoListado(nombre);
        if (g >= 0 && GrupoConVariables(e, g)) {
            MostrarError(Traducir(kElGrupo) + " " + nombre + " " + Traducir(kContieneVariables) + "\r" +
                             Traducir(kNoSePuedeBorrar),
                         kTituloBorrarGrupos);
            continue;
        }
        // Only the row goes. The name stays in nombres_, and its absence from the grid is what
        // tells Aceptar to delete the group.
        rejilla_.BorrarFilas(f, f);
    }
    return true;
}

std::string TGrpVar::Copiar(int arriba, int abajo) const {
    std::string texto;
    for (int f = std::max(arriba, 1); f <= std::min(abajo, rejilla_.UltimaFila()); ++f)
        texto += rejilla_.CeldaRecortada(1, f) + "\t\r\n";
    return texto;
}

std::string TGrpVar::NombreUnico(const std::string& nombre, int fila) const {
    std::string candidato = nombre;
    // The suffix is added to the original name, not to the last candidate: with "Zona" and
    // "Zona_1" taken, the answer is "Zona_2" and not "Zona_1_2".
    for (int n = 1; rejilla_.BuscarEnColumna(1, candidato, fila) >= 0; ++n) candidato = nombre + "_" + numfmt::IntToStr(n);
    return candidato;
}

void TGrpVar::Pegar(const std::string& texto) {
    rejilla_.PegarSeguido(
        texto, {},
        [this](int columna, int fila, const std::string& t) { return columna == 1 ? NombreUnico(t, fila) : t; },
        FilaConColumnas({1, 2}));
}

bool TGrpVar::Aceptar() {
    TEstudi& e = EstudioActual();
    // This pass comes before any change, so a refusal leaves the study untouched. It is needed
    // although GuardarCelda tests names, because Pegar fills cells without going through it.
    for (int f = 1; f < rejilla_.Filas(); ++f) {
        const std::string nombre = rejilla_.CeldaRecortada(1, f);
        if (nombre.empty() || e.IndiceVariable(nombre) < 0) continue;
        MostrarError(kNombreDeVariableAceptar, kTituloEntrada);
        rejilla_.FijarActual(1, f);
        return false;
    }
    // Renames go first, while list positions still match the study's group indexes; the deletions
    // below would shift them.
    for (std::size_t g = 0; g < nombres_.size(); ++g) CambiarGrupo(e, static_cast<int>(g), nombres_[g], textos_[g]);
    // From the last group down, so each deletion leaves the lower indexes valid: to drop groups 1
    // and 2, 2 goes first and 1 still means the same group.
    for (int g = static_cast<int>(nombres_.size()) - 1; g >= 0; --g)
        if (rejilla_.BuscarEnColumna(1, nombres_[static_cast<std::size_t>(g)]) < 0) BorrarGrupo(e, g);
    // After the renames, a name the study does not know can only be a new row. Looking it up again
    // for each row also keeps a repeated name from being added twice.
    for (int f = 1; f < rejilla_.UltimaFila(); ++f) {
        const std::string nombre = rejilla_.CeldaRecortada(1, f);
        if (!nombre.empty() && IndiceGrupo(e, nombre) < 0) AnadirGrupo(e, nombre, rejilla_.Celda(2, f));
    }
    e.Modificado = true;
    return true;
}

std::vector<TNodoGrupos> NodosArbolGrupos() {
    const TEstudi& e = EstudioActual();
    std::vector<TNodoGrupos> nodos{{TNodoGrupos::kRaiz, -1, -1, kRaizVariables}};
    // Appends the variables whose group is the given one, scanning them all each time, which keeps
    // study order inside each group.
    auto variables = [&](int grupo, int padre) {
        for (int i = 0; i < e.NumVariables(); ++i)
            if (GrupoDeVariable(e, i) == grupo) nodos.push_back({TNodoGrupos::kVariable, i, padre, e.NombreVariable(i)});
    };
    for (int g = 0; g < NumGrupos(e); ++g) {
        nodos.push_back({TNodoGrupos::kGrupo, g, 0, NombreGrupo(e, g)});
        // The parent is the group node just appended. If group 0 holds two variables, the root is
        // node 0, the group node 1, its variables nodes 2 and 3 with padre 1, and the next group
        // node 4.
        variables(g, static_cast<int>(nodos.size()) - 1);
    }
    variables(-1, 0);
    return nodos;
}

bool SoltarEnGrupo(const TNodoGrupos& arrastrado, const TNodoGrupos& destino) {
    TEstudi& e = EstudioActual();
    if (arrastrado.tipo == TNodoGrupos::kVariable) {
        // The root stands for group -1, "no group". Dropping onto another variable, or where the
        // variable already belongs, changes nothing and answers false.
        const int grupo = destino.tipo == TNodoGrupos::kGrupo ? destino.indice : -1;
        if (destino.tipo == TNodoGrupos::kVariable || GrupoDeVariable(e, arrastrado.indice) == grupo) return false;
        AsignarGrupo(e, arrastrado.indice, grupo);
        e.Modificado = true;
        return true;
    }
    if (arrastrado.tipo != TNodoGrupos::kGrupo || destino.tipo != TNodoGrupos::kGrupo ||
        arrastrado.indice == destino.indice)
        return false;
    MoverGrupo(e, arrastrado.indice, destino.indice);
    return true;
}

bool RenombrarNodo(const TNodoGrupos& nodo, const std::string& nombre) {
    TEstudi& e = EstudioActual();
    if (nodo.tipo == TNodoGrupos::kGrupo) return CambiarGrupo(e, nodo.indice, nombre, TextoGrupo(e, nodo.indice));
    if (nodo.tipo != TNodoGrupos::kVariable) return false;
    // Variable names are trimmed and put in upper case before the test, so validity is judged on
    // the name that will be stored; a group name is passed on as typed.
    const std::string nuevo = cp1252::Upper(Recortado(nombre));
    if (!NombreVariableValido(e, nodo.indice, nuevo) || !RenombrarVariable(e, nodo.indice, nuevo)) {
        MostrarError(kNombreVariableIncorrecto, kTituloCambiarNombre);
        return false;
    }
    e.Modificado = true;
    ActualizarRejilla(false);
    return true;
}

int AnadirGrupoArbol() {
    TEstudi& e = EstudioActual();
    const std::string nombre = "Grupo" + numfmt::IntToStr(NumGrupos(e));
    AnadirGrupo(e, nombre, nombre);
    // The index is looked up by name after adding. With three groups in the study, the new one is
    // called "Grupo3".
    return IndiceGrupo(e, nombre);
}

std::string PistaNodoGrupos(const TNodoGrupos& nodo) {
    const TEstudi& e = EstudioActual();
    if (nodo.tipo == TNodoGrupos::kVariable) return e.Variable(nodo.indice) ? e.Variable(nodo.indice)->Texto() : "";
    if (nodo.tipo == TNodoGrupos::kGrupo) return TextoGrupo(e, nodo.indice);
    return kRaizVariables;
}

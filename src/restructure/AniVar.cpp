/*
 * Nests several coded variables into one multiple variable. AnidarVariables collects the code
 * counts, lets TArbolAnidado size the tree, asks before a large one, creates the variable and
 * fills it in two passes: InsertarCodigos adds the codes and EscribirCaminos writes the records'
 * answers as code numbers. The passes share nothing but the numbering, counted while adding in the
 * first and computed by Posicion in the second, so both must follow the same depth-first order.
 * TAniVar puts the settings text and the checks around this, and the work relies on those checks
 * having passed.
 */
#include "restructure/AniVar.h"

#include "macros/FicheroParametrosDialogo.h"
#include "model/CodigoList.h"
#include "model/VariableMultiple.h"
#include "platform/NumberFormat.h"
#include "restructure/SeccionColumnas.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "transform/ProgresoTemporizado.h"

namespace {

constexpr const char* kTituloMensajes = "Anidar";

std::string Titulo() { return Traducir(kTituloAniVar); }

// Replaces just the first %d; a translation without one comes back unchanged and shows no number.
std::string ConNumero(const char* mensaje, long long n) {
    std::string t = Traducir(mensaje);
    if (const std::size_t p = t.find("%d"); p != std::string::npos) t.replace(p, 2, numfmt::IntToStr(n));
    return t;
}

// One level of the tree. The variable stays owned by its study entry, and the count is the one the
// tree was built from, so that walk and positions agree.
struct TNivel {
    const TVariable* variable;
    int codigos;
};

// The codes of the tree in depth-first order, each outer code a group and
// each code of the second level a subgroup of it.
void InsertarCodigos(TVariable& destino, const std::vector<TNivel>& niveles, long long total) {
    TCodigoList& lista = destino.Codigos();
    TProgresoTemporizado progreso(Traducir("Insertando códigos"), static_cast<int>(total));
    std::vector<int> camino;
    long long posicion = 0;
    int grupo = -1;
    int subgrupo = -1;
    // The lambda gets itself as self in order to recurse; the depth reached is the number of
    // variables.
    const auto visitar = [&](auto&& self, std::size_t nivel) -> void {
        const TVariable& v = *niveles[nivel].variable;
        for (int c = 0; c < niveles[nivel].codigos; ++c) {
            const std::string etiqueta = std::string(nivel, '^') + v.EtiquetaCodigo(c);
            // Codes are numbered from 1 as they are added: with counts 2 and 3 the first outer
            // code is 1, its children 2 to 4 and the second outer code 5.
            lista.AnadirCodigo(etiqueta, numfmt::IntToStr(++posicion));
            const int codigo = lista.Count() - 1;
            if (nivel == 0) {
                grupo = lista.AnadirGrupo(etiqueta, -1);
                lista.SetGrupoCodigo(codigo, grupo);
            } else {
                if (nivel == 1) subgrupo = lista.AnadirGrupo(etiqueta, grupo);
                // From the third level on subgrupo is still that of the second-level ancestor, so
                // deeper codes join it instead of opening groups of their own.
                lista.SetGrupoCodigo(codigo, subgrupo);
            }
            progreso.Avanzar();
            if (nivel + 1 < niveles.size()) self(self, nivel + 1);
        }
    };
    visitar(visitar, 0);
}

// Each record's path through the tree, written in one step; a record with
// a level that is no valid answer or in no code stays empty.
void EscribirCaminos(int destino, const std::vector<int>& fuentes, const TArbolAnidado& arbol) {
    TEstudi& e = EstudioActual();
    std::vector<int> registros;
    std::vector<std::uint32_t> fines;
    std::vector<std::int32_t> numeros;
    std::vector<int> camino(fuentes.size());
    TProgresoTemporizado progreso(Traducir("Generando valores"), e.NumRegistros());
    for (int r = 0; r < e.NumRegistros(); ++r) {
        if (!e.RegistroSeleccionado(r)) continue;
        progreso.Avanzar();
        bool valido = true;
        // camino is reused between records; that is sound because a record that stops halfway is
        // skipped before its path is read.
        for (std::size_t m = 0; m < fuentes.size() && valido; ++m) {
            const TVariable& v = *VariablePorIndice(fuentes[m])->Objeto;
            if (v.EsEspecial(r)) {
                valido = false;
                break;
            }
            const auto codigos = v.CodigosDeRegistro(r);
            valido = codigos && codigos->Count() > 0;
            // Just the first code listed counts, so a record with several codes in one source
            // still follows a single path.
            if (valido) camino[m] = codigos->Elemento(0);
        }
        if (!valido) continue;
        std::vector<int> parcial;
        // Each prefix of the path is a node to answer. With counts 2 and 3, path 1, 2 gives
        // positions 4 and 7, stored as codes 5 and 8.
        for (const int p : camino) {
            parcial.push_back(p);
            numeros.push_back(static_cast<std::int32_t>(arbol.Posicion(parcial) + 1));
        }
        registros.push_back(r);
        // Marks where this record's numbers end in the shared list: with two levels the ends run
        // 2, 4, 6.
        fines.push_back(static_cast<std::uint32_t>(numeros.size()));
    }
    if (auto* m = dynamic_cast<TVariableMultiple*>(VariablePorIndice(destino)->Objeto.get()))
        m->SetValoresNumeros(registros, fines, numeros);
}

}  // namespace

TArbolAnidado::TArbolAnidado(std::vector<int> codigos) : codigos_(std::move(codigos)) {
    subarbol_.assign(codigos_.size(), 1);
    // Goes from the last level up, a node being itself plus its children's subtrees: counts 2, 3
    // and 4 give sizes 1, then 5, then 16, and so 2 x 16 = 32 nodes.
    for (std::size_t d = codigos_.size(); d-- > 1;) subarbol_[d - 1] = 1 + codigos_[d] * subarbol_[d];
    nodos_ = codigos_.empty() ? 0 : codigos_[0] * subarbol_[0];
}

long long TArbolAnidado::Posicion(const std::vector<int>& camino) const {
    long long p = 0;
    // Skips whole subtrees of earlier siblings and, below the first level, the parent itself. The
    // path must not be longer than the tree is deep.
    for (std::size_t d = 0; d < camino.size(); ++d) p += (d ? 1 : 0) + camino[d] * subarbol_[d];
    return p;
}

const TDescriptorDialogo& DescriptorAniVar() {
    static const TDescriptorDialogo d{
        .titulo = kTituloAniVar,
        .cabecera = kCabeceraAniVar,
        .palabra = "Alinear",
        .interprete = true,
        .codigo = 95,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::PasoMacro,
                  PasoAceptacion::Trabajo, PasoAceptacion::Refrescos, PasoAceptacion::Modificado,
                  PasoAceptacion::Modal, PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

bool ConfirmarCodigosGenerados(long long total) {
    return total <= kMaxCodigosSinPreguntar ||
           Preguntar(ConNumero("Se van a generar %d códigos; esto puede tardar algunos minutos. ¿Desea continuar?",
                               total),
                     Traducir("Número de códigos generados")) == kRespuestaSi;
}

std::vector<int> CandidatasAniVar() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i) {
        const TVariable& v = *VariablePorIndice(i)->Objeto;
        if (v.TipoVisual() >= 1 && v.TipoVisual() <= 5 && v.NumCodigos() > 0) r.push_back(i);
    }
    return r;
}

int AnidarVariables(const std::vector<std::string>& variables, const std::string& destino) {
    std::vector<int> fuentes;
    std::vector<TNivel> niveles;
    std::vector<int> codigos;
    for (const std::string& n : variables) {
        fuentes.push_back(IndiceVariable(n));
        const TVariable* v = VariablePorIndice(fuentes.back())->Objeto.get();
        niveles.push_back({v, v->NumCodigos()});
        codigos.push_back(v->NumCodigos());
    }
    const TArbolAnidado arbol(codigos);
    const long long total = arbol.Nodos();
    // Asked before anything is created, so a refusal leaves the study as it was.
    if (!ConfirmarCodigosGenerados(total)) return -1;
    // The final name comes from NombreNoUsado, so callers should go by the returned index and not
    // by destino.
    const int nueva = CrearVariable(EstudioActual().NombreNoUsado(destino), 2);
    if (nueva < 0) return -1;
    InsertarCodigos(*VariablePorIndice(nueva)->Objeto, niveles, total);
    EscribirCaminos(nueva, fuentes, arbol);
    EstudioActual().Modificado = true;
    return nueva;
}

std::string TAniVar::NombrePropuesto() { return EstudioActual().NombreNoUsado(Traducir(kRaizAniVar)); }

EscritorParametros TAniVar::Escritor() const {
    EscritorParametros e(kCabeceraAniVar);
    e.LineaVacia();
    e.Linea(kSeccionVariablesColumnas);
    for (const std::string& v : Variables) e.Linea(v);
    e.LineaVacia();
    e.Linea(Destino);
    return e;
}

bool TAniVar::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(kCabeceraAniVar, Traducir("El fichero no contiene información de normalización"), Titulo()))
        return false;
    // Reset after the header check, so a text of another kind leaves the chosen variables alone.
    // Destino is not reset and keeps its value if the text ends early.
    Restablecer();
    if (!LeerSeccionColumnas(l, Titulo(), Variables)) return false;
    std::string linea;
    if (l.LeerLinea(linea)) Destino = linea;
    return true;
}

std::optional<TRechazoDialogo> TAniVar::Validar() {
    const std::string anidar = Traducir(kTituloMensajes);
    if (Variables.empty()) return Rechazar(Traducir("Debe definir variables a analizar"), anidar);
    if (Variables.size() < 2) return Rechazar(Traducir("Debe definir al menos 2 variables a analizar"), anidar);
    for (const std::string& n : Variables) {
        const int i = IndiceVariable(n);
        // Must come before the count of codes, which uses the entry found by this index.
        if (i < 0) return Rechazar(Traducir("La variable") + " " + n + " " + Traducir("no existe"), Titulo());
        if (VariablePorIndice(i)->Objeto->NumCodigos() == 0)
            return Rechazar(Traducir("Las variables deben estar codificadas"), anidar);
    }
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir("No hay registros de datos activos"), Titulo());
    if (Destino.empty()) return Rechazar(Traducir("Debe definir la variable destino"), Titulo());
    return std::nullopt;
}

bool TAniVar::Trabajar() { return AnidarVariables(Variables, Destino) >= 0; }

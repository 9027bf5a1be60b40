/*
 * Turns a battery of variables into one multiple variable, in which code n marks that the n-th
 * grouped variable holds one of the values to group. The settings live in Peticion; Validar checks
 * them, then Trabajar hands them to GenerarMultiple. That function parses the value text with
 * ValoresAAgrupar, creates the destination with its codes and writes one Resultado per selected
 * record. Escritor and Leer carry the same settings to and from text and must agree line by line.
 * Variables are kept by name and turned into indices only when needed, because deleting a variable
 * may move the indices.
 */
#include "restructure/GenMult.h"

#include <algorithm>

#include "formula/CompNomVar.h"
#include "formula/Evaluador.h"
#include "macros/FicheroParametrosDialogo.h"
#include "restructure/ColumnasParametros.h"
#include "model/StringUtils.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "tabulation/CodificacionUnitaria.h"

namespace {

constexpr const char* kRaizCrear = "GENMULT";
constexpr const char* kRaizRestablecer = "GENMUL";
constexpr const char* kVariablesFilas = "Variables de filas";
constexpr const char* kPermitirSustituir = "Permitir sustituir";
constexpr int kTipoMultiple = 2;
constexpr int kRegistrosPorPaso = 100;
// Ranges a value text may list.
constexpr int kMaxRangos = 1024;

std::string Titulo() { return Traducir(kTituloGenMult); }

// Needs a valid index, as the lookup is used without a check; CandidatasGenMult passes only 0 to
// NumVariables() - 1.
bool Candidata(int indice) {
    const int tipo = VariablePorIndice(indice)->Objeto->TipoVisual();
    return tipo >= 1 && tipo <= 4;
}

std::string Recortado(std::string texto) {
    RecortarBlancos(texto);
    return texto;
}

// The name is that of a listed variable.
bool ContieneVariable(const std::vector<std::string>& nombres, const std::string& nombre) {
    // Compares indices instead of texts, so two spellings that IndiceVariable resolves to the same
    // variable count as one. A name that matches no variable gives a negative index and the answer
    // false.
    const int i = IndiceVariable(nombre);
    return i >= 0 && std::any_of(nombres.begin(), nombres.end(), [i](const std::string& n) { return IndiceVariable(n) == i; });
}

std::string EtiquetaCodigo(const TPeticionGenMult& p, int variable, std::int32_t primerValor) {
    // Falls back to the variable's name when the chosen text is empty, so a code does not get an
    // empty label just because its variable has no text. primerValor matters only for TextoCodigo:
    // of all the values to group, the first one supplies the label.
    const TVariable& v = *VariablePorIndice(variable)->Objeto;
    std::string etiqueta;
    if (p.etiquetas == EtiquetasGenMult::TextosVariables) etiqueta = v.Texto();
    if (p.etiquetas == EtiquetasGenMult::TextoCodigo) etiqueta = TextoCodigo(EstudioActual(), variable, primerValor);
    return etiqueta.empty() ? v.Nombre() : etiqueta;
}

// The value is one of the texts to group; a multiple value counts for each of its codes.
bool Agrupa(const std::string& valor, bool multiple, const std::vector<std::string>& grupos) {
    const auto esGrupo = [&](std::string_view v) { return std::find(grupos.begin(), grupos.end(), v) != grupos.end(); };
    // A variable that is not multiple is compared as a whole, even if its value contains ";".
    if (!multiple || valor.find(';') == std::string::npos) return esGrupo(valor);
    // Walks the pieces between semicolons without copying them: with "2;5" and the group "5", the
    // first piece "2" fails and the second matches. The last piece has no semicolon after it,
    // which ends the loop.
    for (std::size_t inicio = 0;;) {
        const std::size_t fin = valor.find(';', inicio);
        const std::string_view pieza = std::string_view(valor).substr(inicio, fin == std::string::npos ? fin : fin - inicio);
        if (esGrupo(pieza)) return true;
        if (fin == std::string::npos) return false;
        inicio = fin + 1;
    }
}

// The record's result: the numbers of the grouped variables holding a value
// to group, else "-" when one held a dash, else "&".
std::string Resultado(int registro, const std::vector<int>& agrupadas, const std::vector<bool>& multiples,
                      const std::vector<std::string>& grupos) {
    std::string r;
    bool guion = false;
    for (std::size_t n = 0; n < agrupadas.size(); ++n) {
        // Example with the single group "1": the values "1", "-" and "1" give "1;3", as a match
        // outweighs the dash. The values "2" and "-" give "-", and "2" and "&" give "&".
        const std::string v = LeerValor(registro, agrupadas[n]);
        if (v == "-") {
            guion = true;
        } else if (v != "&" && Agrupa(v, multiples[n], grupos)) {
            r += (r.empty() ? "" : ";") + std::to_string(n + 1);
        }
    }
    if (!r.empty()) return r;
    return guion ? "-" : "&";
}

}  // namespace

const TDescriptorDialogo& DescriptorGenMult() {
    // Built at the first call and kept for the rest of the run, so the reference handed to
    // TDialogoMarco stays valid.
    static const TDescriptorDialogo d{
        .titulo = kTituloGenMult,
        .cabecera = kCabeceraGenMult,
        .palabra = "agrbin",
        .interprete = true,
        .codigo = 22,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo,
                  PasoAceptacion::Modificado, PasoAceptacion::Rejilla, PasoAceptacion::TablaVariables,
                  PasoAceptacion::Arbol, PasoAceptacion::PasoMacro, PasoAceptacion::Modal, PasoAceptacion::Historico,
                  PasoAceptacion::Cerrar}};
    return d;
}

std::vector<int> CandidatasGenMult() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i)
        if (Candidata(i)) r.push_back(i);
    return r;
}

std::optional<std::vector<std::int32_t>> ValoresAAgrupar(const std::string& texto) {
    const std::string t = Recortado(texto);
    // Positions count from 1, so a text read to its end leaves pos at size + 1. Anything less
    // means trailing characters that are no range, and the whole text is refused.
    int pos = 1;
    int cuenta = kMaxRangos;
    std::vector<double> limites;
    if (!TEvaluador::LeerListaRangosEnteros(t, pos, limites, cuenta) || pos != static_cast<int>(t.size()) + 1)
        return std::nullopt;
    // limites holds pairs of lower and upper limit. The values are counted before the list is
    // expanded, so a huge range is refused without building it, and in double, so that wide limits
    // cannot overflow an integer. The limits 1, 3, 7, 7 count 3 + 1 = 4; 0 to 10000 counts 10001
    // and is refused. A reversed pair adds nothing.
    double total = 0;
    for (std::size_t i = 0; i + 1 < limites.size(); i += 2) total += std::max(0.0, limites[i + 1] - limites[i] + 1);
    TIntegerList lista;
    if (total > kMaxValoresGenMult || !ExpandirListaRangosEnteros(t, lista)) return std::nullopt;
    std::vector<std::int32_t> valores;
    for (int i = 0; i < lista.Count(); ++i) valores.push_back(lista.Elemento(i));
    return valores;
}

void GenerarMultiple(const TPeticionGenMult& p) {
    // A text that does not parse gives an empty list here, so no value would match; Validar
    // refuses such a text beforehand.
    const std::vector<std::int32_t> valores = ValoresAAgrupar(p.valores).value_or(std::vector<std::int32_t>{});
    const std::string destino = Recortado(p.destino);
    // Must come before the indices below are collected, since a deletion could leave them pointing
    // at other variables.
    if (p.sustituir && IndiceVariable(destino) >= 0) BorrarVariable(IndiceVariable(destino));
    std::vector<int> agrupadas;
    std::vector<bool> multiples;
    for (const std::string& nombre : p.agrupadas) {
        const int i = IndiceVariable(nombre);
        // A name that no longer exists is skipped, and the variables after it take the next free
        // position. agrupadas and multiples grow together, so the same n addresses both.
        if (i < 0) continue;
        agrupadas.push_back(i);
        multiples.push_back(VariablePorIndice(i)->Objeto->TipoDato() == kTipoMultiple);
    }
    const int nueva = CrearVariable(destino, kTipoMultiple);
    if (nueva < 0) return;
    TVariable& v = *VariablePorIndice(nueva)->Objeto;
    v.SetTexto(Traducir("Creación de variables múltiples") + " " + p.valores);
    v.Longitud = 8;
    v.SetDecimales(5);
    // The selection loop below writes only the selected records; the others keep the empty value
    // set here.
    VaciarVariable(nueva);
    const std::int32_t primero = valores.empty() ? 0 : valores.front();
    for (std::size_t n = 0; n < agrupadas.size(); ++n) {
        const std::string etiqueta = EtiquetaCodigo(p, agrupadas[n], primero);
        if (PosicionCodigoEtiqueta(EstudioActual(), nueva, etiqueta) < 0)
            AnadirCodigo(EstudioActual(), nueva, etiqueta, std::to_string(n + 1));
    }
    std::vector<std::string> grupos;
    // Agrupa compares texts, so the numbers are turned into plain decimal text once, instead of
    // parsing each record's value.
    for (const std::int32_t g : valores) grupos.push_back(std::to_string(g));
    TformBarPro::Iniciar(Traducir("Calculando nuevos valores"), NumRegistros() / kRegistrosPorPaso);
    for (bool hay = PrimerSeleccionado(); hay; hay = SiguienteSeleccionado()) {
        const int r = RegistroActual();
        EscribirValor(r, nueva, Resultado(r, agrupadas, multiples, grupos));
        if (r % kRegistrosPorPaso == 0) TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    MarcarModificado(true);
}

TGenMult::TGenMult() : TDialogoMarco(DescriptorGenMult()) { Peticion.destino = NombreVariableLibre(kRaizCrear); }

void TGenMult::Restablecer() {
    Peticion.agrupadas.clear();
    Peticion.destino = NombreVariableLibre(kRaizRestablecer);
    Peticion.valores.clear();
}

EscritorParametros TGenMult::Escritor() const {
    // Leer takes the lines back in this order: the column names up to the end of their block, the
    // destination, the values, then the option's title and its 1 or 0. A change here needs the
    // same change there.
    EscritorParametros e(kCabeceraGenMult);
    e.LineaVacia();
    e.Linea(kVariablesColumnas);
    for (const std::string& n : Peticion.agrupadas) e.Linea(n);
    e.LineaVacia();
    e.Linea(Peticion.destino);
    e.Linea(Peticion.valores);
    e.Linea(kPermitirSustituir);
    e.Linea(Peticion.sustituir ? "1" : "0");
    return e;
}

bool TGenMult::Leer(LectorParametros& l) {
    const std::string noContiene = Traducir("El fichero no contiene información de agrupar") + " " + Traducir("binarias");
    // The heading is checked before Restablecer, so a text of another kind leaves the current
    // settings untouched.
    if (!l.LeerCabecera(kCabeceraGenMult, noContiene, Titulo())) return false;
    Restablecer();
    if (!LeerCabeceraColumnas(l, Titulo())) return false;
    std::string nombre;
    // The title of the row variables may stand among the names and is no variable, so it is passed
    // over. Names for which VariableDeColumna finds nothing are dropped and the reading goes on.
    while (LeerNombreColumna(l, nombre))
        if (nombre != kVariablesFilas && VariableDeColumna(nombre, Titulo()) >= 0) Peticion.agrupadas.push_back(nombre);
    std::string linea;
    if (l.LeerLinea(linea)) Peticion.destino = Recortado(linea);
    if (l.LeerLinea(linea)) Peticion.valores = Recortado(linea);
    if (l.LeerLinea(linea) && Recortado(linea) == kPermitirSustituir && l.LeerLineaNoVacia(linea) && linea == "1")
        Peticion.sustituir = true;
    return true;
}

std::optional<TRechazoDialogo> TGenMult::Validar() {
    // The order of the checks decides which message the user sees, as the first failure returns.
    const std::string destino = Recortado(Peticion.destino);
    if (Peticion.agrupadas.empty()) return Rechazar(Traducir("Debe definir variables a analizar"), Titulo());
    // With sustituir an existing name is allowed. An empty one then goes on to the name check
    // below.
    if (!Peticion.sustituir && (destino.empty() || IndiceVariable(destino) >= 0))
        return Rechazar(Traducir("La variable a crear debe ser nueva"), Titulo());
    if (!NombreVariableCorrecto(destino))
        return Rechazar(Traducir("Debe definir un nombre correcto para la variable"), Titulo());
    // This matters with sustituir, when an existing name gets this far: GenerarMultiple would
    // delete the destination first and lose one of its own sources.
    if (ContieneVariable(Peticion.agrupadas, destino))
        return Rechazar(Traducir("La variable a crear no puede ser una variable a agrupar"), Titulo());
    if (Recortado(Peticion.valores).empty())
        return Rechazar(Traducir("Debe definirse el valor a agrupar"), Titulo());
    if (!ValoresAAgrupar(Peticion.valores))
        return Rechazar(Traducir("No es una lista de valores correcta"), Titulo());
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir("No hay registros de datos activos"), Titulo());
    return std::nullopt;
}

bool TGenMult::Trabajar() {
    // Lists the variables that have no codes so they can be coded for the duration of the work.
    // The same list undoes it afterwards, so variables with codes of their own are not touched. It
    // holds names because GenerarMultiple may delete and create variables in between. When the
    // coding fails, nothing is generated.
    std::vector<std::string> sinCodigos;
    for (const std::string& n : Peticion.agrupadas)
        if (const int i = IndiceVariable(n); i >= 0 && VariablePorIndice(i)->Objeto->NumCodigos() == 0)
            sinCodigos.push_back(n);
    if (!sinCodigos.empty() && !CodificacionUnitaria(sinCodigos)) return false;
    GenerarMultiple(Peticion);
    if (!sinCodigos.empty()) QuitarCodificacionUnitaria(sinCodigos);
    return true;
}

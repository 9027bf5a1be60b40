/*
 * Ranks the RLQ score variables within each selected record and, when asked, writes a dated
 * library of macros that repeats the ranking for each generation and item. The accept runs Validar
 * first and then Trabajar, which saves the library before handing over to the base class's rank
 * pass. Destinos supplies the variables that the pass writes into, either the sources themselves
 * or new ones coded with the highest brand of the study. The library text is built from the same
 * settings text a single dialog writes, so its blocks can be read back by this class.
 */
#include "centre/RangosRLQ.h"

#include <map>
#include <new>

#include "centre/FicherosCentro.h"
#include "centre/NombresRLQ.h"
#include "shell/ShellServices.h"
#include "model/Variable.h"
#include "platform/Files.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"

namespace {

constexpr int kTipoCategoria = 1;
constexpr int kTipoNumerico = 3;
constexpr int kDecimalesOrden = 3;
constexpr int kCodigoHistorico = 82;

TVariable& Var(int indice) { return *VariablePorIndice(indice)->Objeto; }

}  // namespace

const TDescriptorDialogo& DescriptorRangosRLQ() {
    using P = PasoAceptacion;
    // Built on the first call and kept for the whole run, so the reference stays valid and
    // namespace-scope objects elsewhere may ask for it during their own initialisation.
    static const TDescriptorDialogo d{.titulo = kTituloRangosRLQ,
                                      .cabecera = kCabeceraRangosRLQ,
                                      .palabra = "",
                                      .interprete = true,
                                      .codigo = kCodigoHistorico,
                                      .orden = {P::Validacion, P::Ocultar, P::Trabajo, P::Modificado, P::Refrescos,
                                                P::Modal, P::Historico, P::Cerrar}};
    return d;
}

int MarcaMayorRLQ() {
    // Starting at 1 means that a study without a readable brand still gives one code to new rank
    // variables.
    int mayor = 1;
    for (const int i : VariablesRLQ()) {
        const std::string& nombre = Var(i).Nombre();
        if (nombre.find(kPrefijoRangoRLQ) != std::string::npos) continue;
        const std::size_t ultimo = nombre.rfind('_');
        // Two characters must stand before the last "_", or the reads below would fall outside the
        // name. For "RLQ01_12_03" the last "_" is at 8, so characters 6 and 7 give brand 12.
        if (ultimo == std::string::npos || ultimo < 2) continue;
        const char a = nombre[ultimo - 2];
        const char b = nombre[ultimo - 1];
        if (a < '0' || a > '9' || b < '0' || b > '9') continue;
        mayor = std::max(mayor, (a - '0') * 10 + (b - '0'));
    }
    return mayor;
}

void CopiarAjustesTabla(const TVariable& s, TVariable& d) {
    d.DecimalesEstadisticos = s.DecimalesEstadisticos;
    d.DecimalesPorcentajes = s.DecimalesPorcentajes;
    // The old bases go first, so the destination ends with the source's bases and not with both
    // sets.
    d.BorrarBases();
    for (const std::int32_t base : s.Bases().Items()) d.AnadirBase(base);
    d.CodigosExceptoOrden.Clear();
    TIntegerList::CopiarEn(s.CodigosExceptoOrden, d.CodigosExceptoOrden);
    d.Ponderar = s.Ponderar;
    d.VarPon = s.VarPon;
    d.NombreVarPon = s.NombreVarPon;
    d.PorcBaseNoPonderada = s.PorcBaseNoPonderada;
    for (int k = 0; k < s.NumBasesCodigo(); ++k)
        d.AnadirBaseCodigo(s.CodigoDeBaseCodigo(k), s.BaseDeBaseCodigo(k), s.BaseCodigoPonderada(k));
    d.CalcularCodigosBases = s.CalcularCodigosBases;
    d.NombreCodigosBases = s.NombreCodigosBases;
}

TRangosRLQ::TRangosRLQ() : TRangos(DescriptorRangosRLQ()) {
    Descendente = true;
    EnOtras = true;
}

bool TRangosRLQ::LeerCabecera(LectorParametros& l) {
    std::string linea;
    return l.LeerLineaNoVacia(linea) && linea == kCabeceraRangosRLQ;
}

std::optional<ClaveRLQ> TRangosRLQ::Inicial() const {
    // A name that is not a score name gives no key, and both Validar and TextoLibreria take that
    // as no initial variable.
    if (!EsPuntuacionRLQ(VariableInicial)) return std::nullopt;
    return LeerPuntuacionRLQ(VariableInicial);
}

std::optional<TRechazoDialogo> TRangosRLQ::Validar() {
    // The initial variable matters only to the library, so a replay, which writes none, passes
    // without it.
    if (EscribirLibreria && !Inicial()) return Rechazar(Traducir("Debe elegir la variable inicial"), Titulo());
    // Ranks written in place would overwrite the source, so categorical variables are refused only
    // then. With EnOtras the results go to new numeric variables.
    if (!EnOtras)
        for (const int i : Indices())
            if (TipoVariable(EstudioActual(), i) == kTipoCategoria)
                return Rechazar(Traducir("No se puede calcular sobre variables de categoría"), Titulo());
    return std::nullopt;
}

std::vector<int> TRangosRLQ::Destinos(const std::vector<int>& fuentes) const {
    // The result has one destination for each source, in the same order. In place, the sources are
    // their own destinations.
    if (!EnOtras) return fuentes;
    const int marcas = MarcaMayorRLQ();
    std::vector<int> destinos;
    for (const int f : fuentes) {
        const int d = CrearVariable(NombreVariableLibre(Var(f).Nombre()), kTipoNumerico);
        // A negative index means that no variable was created. Throwing leaves the loop before
        // that index is used.
        if (d < 0) throw std::bad_alloc();
        TVariable& v = Var(d);
        // Codes run from "1" to the highest brand, each labelled with its own number: with brand
        // 12 as the highest, twelve codes.
        for (int c = 1; c <= marcas; ++c) v.AnadirCodigo(std::to_string(c), std::to_string(c));
        CopiarAjustesTabla(Var(f), v);
        v.SetTexto(Traducir("Orden:") + " " + Var(f).Texto());
        v.SetDecimales(kDecimalesOrden);
        destinos.push_back(d);
    }
    return destinos;
}

std::string TRangosRLQ::TextoLibreria() const {
    const std::optional<ClaveRLQ> inicial = Inicial();
    if (!inicial) return {};
    // The highest brand and item of each generation.
    std::map<int, ClaveRLQ> tamanos;
    for (int i = 0; i < NumVariables(); ++i) {
        const std::string& nombre = Var(i).Nombre();
        if (!EsPuntuacionRLQ(nombre)) continue;
        const ClaveRLQ c = *LeerPuntuacionRLQ(nombre);
        ClaveRLQ& t = tamanos[c.generacion];
        // The two maxima are independent. Scores for brand 3 item 1 and brand 1 item 5 give brand
        // 3 and item 5, although no single variable has both.
        t.marca = std::max(t.marca, c.marca);
        t.item = std::max(t.item, c.item);
    }
    std::string texto;
    std::string llamadas;
    // A separate object carries the options, so its variable list can change from block to block
    // while this const dialog keeps its own.
    TRangosRLQ bloque;
    bloque.Tipo = Tipo;
    bloque.Descendente = Descendente;
    bloque.EnOtras = EnOtras;
    bloque.Especiales = Especiales;
    // The map walks the generations in ascending order, which also fixes the order of the calls.
    // Starting at item 2 and brand 1 with maxima of 3 and 4, generation 1 gives RLQ1_Items2 and
    // RLQ1_Items3, each listing four names.
    for (const auto& [g, t] : tamanos)
        for (int i = inicial->item; i <= t.item; ++i) {
            const std::string nombre = "RLQ" + std::to_string(g) + "_Items" + std::to_string(i);
            bloque.Variables.clear();
            for (int m = inicial->marca; m <= t.marca; ++m) bloque.Variables.push_back(NombrePuntuacionRLQ(g, m, i));
            texto += "<MACRO ";
            texto += nombre;
            texto += ">\n";
            texto += bloque.Texto();
            texto += "</MACRO>\n";
            llamadas += "CALL ";
            llamadas += nombre;
            llamadas += '\n';
        }
    // The calls were gathered apart so that this block comes after the macros it calls.
    texto += std::string("<MACRO ") + kBloqueEjecutarRangos + ">\n";
    texto += llamadas;
    texto += "</MACRO>\n";
    return texto;
}

std::string TRangosRLQ::GuardarLibreria() const {
    const std::string fichero = NombreFicheroCentro(CarpetaEstudioActual(), kPrefijoLibreriaRangos, ".mac", MomentoActual());
    if (!files::WriteFileAtomically(fichero, TextoLibreria())) {
        MostrarError(Traducir("No se puede crear el archivo") + " " + fichero, Titulo());
        return {};
    }
    return fichero;
}

bool TRangosRLQ::Trabajar() {
    // An empty path means that the library was not written and its message already shown, so no
    // ranks are calculated either.
    if (EscribirLibreria && GuardarLibreria().empty()) return false;
    return TRangos::Trabajar();
}

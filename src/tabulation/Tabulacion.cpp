// Construction of a table from the study options, the variable records its
// blocks share, failure reports and destruction.
#include "tabulation/Tabulacion.h"

#include <algorithm>

#include "model/CodigoList.h"
#include "model/Misc.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "model/VariableFecha.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "tabulation/PasadaTabulacion.h"
#include "tabulation/VariableTabla.h"

namespace {

// Sets a table up before it has blocks. The constructor copies the study's options into the table,
// completes the statistic labels and fixes the hour and date inside the header and footer texts.
// Blocks then ask RegistroVariable for their variable: the first request builds a record with the
// help of the Copiar functions, and later ones get the same record. Each table owns its records,
// so they live as long as it does. FalloCalculo leaves the table without a matrix, and Destruir
// respects the count of holders.
constexpr std::size_t kMaxNombreVariable = 20;
constexpr std::size_t kMaxTextoVariable = 200;
constexpr std::size_t kCorteTextoVariable = 191;
constexpr std::size_t kMaxAlias = 128;
constexpr std::size_t kMaxEtiqueta = 200;

// The statistic labels of the study, in the table's order.
std::array<std::string, TVarTab::kNumEtiquetas> EtiquetasEstudio(const TPropietats& o) {
    return {o.TextMedia, o.TextDesTip,  o.TextCasos,   o.TextCasosVal, o.TextMax,    o.TextMin,
            o.TextSum,   o.TextporSum,  o.TextVar,     o.TextCoefVar,  o.TextConfMed, o.TextCofcorr,
            o.TextStu,   o.TextRat};
}

// The positions must match those of EtiquetasEstudio, because CompletarEtiquetas pairs the two
// arrays by index.
constexpr std::array<const char*, TVarTab::kNumEtiquetas> kEtiquetasPropias = {
    "Media", "Desviación", "Casos", "Casos válidos", "Máximo", "Mínimo", "Suma", "%Suma", "Varianza",
    "Coef. de variación", "Intervalo de confianza media", "Correlación", "T-Student", "Ratio"};

// Labels from position desde on fall back to the built-in text when empty.
void CompletarEtiquetas(std::array<std::string, TVarTab::kNumEtiquetas>& etiquetas, std::size_t desde) {
    for (std::size_t i = desde; i < etiquetas.size(); ++i)
        if (etiquetas[i].empty()) etiquetas[i] = Traducir(kEtiquetasPropias[i]);
}

// The first placeholder gives way to the text, swallowing the one character after it.
void ReemplazarMarcador(std::string& texto, std::string_view marcador, const std::string& valor) {
    const std::size_t p = texto.find(marcador);
    // A text without the mark stays as it is, so headers need not contain one.
    if (p == std::string::npos) return;
    std::size_t fin = p + marcador.size();
    if (fin < texto.size()) cp1252::NextCodePoint(texto, fin);
    texto.replace(p, fin - p, valor);
}

void ReemplazarFechaHora(std::string& texto) {
    // One clock reading serves both marks, so the hour and date of a text cannot fall on either
    // side of midnight.
    const double ahora = AhoraLocal();
    ReemplazarMarcador(texto, "(-HORA-)", FormatearHora(ahora));
    ReemplazarMarcador(texto, "(-FECHA-)", FormatearFecha(ahora));
}

std::string TextoCortado(const std::string& texto) {
    // A text of exactly 200 characters stays whole. One of 201 keeps 191 and gains the 8 of the
    // suffix, 199 in all, so the result stays within the limit.
    if (cp1252::Length(texto) <= kMaxTextoVariable) return texto;
    return cp1252::Left(texto, kCorteTextoVariable) + " (../..)";
}

void CopiarClasificacion(TVarTab& r, const TVariable& v) {
    r.Clasificacion = CrearCodComList(r.Variable);
    // Thrown before RegistroVariable stores the record, so a failure leaves no partial record in
    // Variables.
    if (!r.Clasificacion) throw std::bad_alloc();
    r.NumClasif = r.Clasificacion->Count();
    if (TipoTabla(v) != 1 || !v.TieneValoresNumericos()) return;
    for (int i = 0; i < r.Clasificacion->Count(); ++i) {
        TCodCom& e = r.Clasificacion->Elemento(i);
        const std::string numero = v.ValorNumericoCodigo(e.Codigo);
        // With number 3 the label "Si" becomes "(3)-Si". A code without a number keeps its plain
        // label.
        if (!numero.empty()) e.Etiqueta = "(" + numero + ")-" + e.Etiqueta;
    }
}

void CopiarGrupos(TVarTab& r, const TVariable& v) {
    // Without code grouping the three group lists stay empty.
    if (!v.GrpCod) return;
    const TCodigoList& codigos = v.Codigos();
    for (int g = 0; g < codigos.NumGrupos(); ++g) {
        r.NombresGrupos.push_back(codigos.NombreGrupo(g));
        r.PadresGrupos.Anadir(codigos.GrupoPadre(g));
    }
    // One entry per code, in code order, whereas the two lists above have one entry per group.
    for (int c = 0; c < codigos.NumCodigos(); ++c) r.GruposCodigos.Anadir(codigos.GrupoCodigo(c));
}

void CopiarContrastes(TVarTab& r, const TVariable& v) {
    for (int i = 0; i < v.NumContrastes(); ++i) {
        TContrasteTabla c;
        c.Nombre = v.NombreContraste(i);
        c.Formula = v.ExpresionContraste(i);
        c.Tipo = v.TipoContraste(i);
        v.ElementosContraste(i, c.Valores, c.Tipos, c.Operadores);
        // The study's order is kept because contrasts are later addressed by number: number 1 is
        // element 0.
        r.Contrastes.push_back(std::move(c));
    }
}

void CopiarBasesCodigo(TVarTab& r, const TVariable& v) {
    for (int i = 0; i < v.NumBasesCodigo(); ++i) {
        // The three lists run in parallel: position i of each describes the same assignment, so
        // they must grow together.
        r.AsigCodigos.Anadir(v.CodigoDeBaseCodigo(i));
        r.AsigBases.Anadir(v.BaseDeBaseCodigo(i));
        r.AsigPonderadas.Anadir(v.BaseCodigoPonderada(i) ? 1 : 0);
    }
}

}  // namespace

TTabulacion::TTabulacion() {
    const TPropietats& o = EstudioActual().Opciones;
    // An AliText of 1 leaves both flags false.
    AliTextCero = o.AliText == 0;
    AliTextDos = o.AliText == 2;
    EliFilTot = o.EliFilTot;
    EliColTot = o.EliColTot;
    EliInfBas = o.EliInfBas;
    DecEst = o.DecEst;
    DecPor = o.DecPer;
    Cabecera = o.CabTab;
    AlinCabecera = o.AliCabTab;
    Pie = o.PieTab;
    AlinPie = o.AliPieTab;
    EliTotsNoPon = o.EliTotsNoPon;
    PrioridadPonderacion = o.PriorPon != 0;
    EliminarSubtotales = o.EliInfBasEsp;
    Etiquetas = EtiquetasEstudio(o);
    // Positions 0 to 3 may stay empty here. RegistroVariable starts at 3 instead, so an empty
    // "Casos válidos" is filled in the variable's record but not in the table.
    CompletarEtiquetas(Etiquetas, 4);
    ReemplazarFechaHora(Cabecera);
    ReemplazarFechaHora(Pie);
    VarPonderacion = VariablePonderacion();
}

// Defined here, where TPasadaTabulacion is a complete type, as the unique_ptr member needs in
// order to delete it.
TTabulacion::~TTabulacion() = default;

void TTabulacion::Destruir(TTabulacion* tabla) {
    if (tabla && tabla->NumUsos <= 0) delete tabla;
}

void TTabulacion::FalloCalculo(int numero) {
    AvisarErrorNumero(numero);
    // From here on Valor answers 0 and writes are ignored, while blocks and texts remain readable.
    Matriz.reset();
}

std::string TVarTab::EtiquetaRango(int rango) const {
    // A cell's -1 becomes position 0, the first range. Anything below -1 is rejected by the test
    // before Rangos is indexed.
    const std::size_t i = static_cast<std::size_t>(rango + 1);
    return TieneRangos && rango >= -1 && i < Rangos.size() ? Rangos[i] : std::string();
}

// The pointer stays valid while Variables grows, since the vector moves the owning pointers and
// not the records. An unknown variable, or one without an object, gives null.
TVarTab* TTabulacion::RegistroVariable(int variable) {
    for (const auto& r : Variables)
        if (r->Variable == variable) return r.get();
    const TEntradaVariable* entrada = VariablePorIndice(variable);
    if (!entrada || !entrada->Objeto) return nullptr;
    const TVariable& v = *entrada->Objeto;
    auto r = std::make_unique<TVarTab>();
    r->Variable = variable;
    r->Nombre = cp1252::Left(v.Nombre(), kMaxNombreVariable);
    r->TipoVar = static_cast<std::uint8_t>(v.TipoVisual());
    r->Texto = TextoCortado(v.Texto());
    r->Alias = cp1252::Left(v.Alias, kMaxAlias);
    CopiarClasificacion(*r, v);
    r->TextoNS = v.TextoNs();
    r->TextoNC = v.TextoNc();
    r->TextoGuion = v.TextoGuion();
    r->TextoNoDef = v.TextoNoDef();
    r->TextoAgrEsp = v.TextoAgrEsp();
    r->TieneRangos = v.NumRangos() > 0;
    for (int i = 0; i < v.NumRangos(); ++i) r->Rangos.push_back(v.EtiquetaRango(i));
    CopiarGrupos(*r, v);
    r->MostrarInfBase = v.MosInfBas;
    r->MostrarNombre = v.MosNomVar;
    r->MostrarTexto = v.MosTexVar;
    // The automatic statistics are consulted just for variables of table type 2.
    r->ModoRespuestas = TipoTabla(v) == 2 && EstadisticosAutomaticos(v).SobreRespuestas;
    r->PorcNoPonderado = v.PorcBaseNoPonderada;
    CopiarContrastes(*r, v);
    r->CodigosConBases = v.CalcularCodigosBases;
    CopiarBasesCodigo(*r, v);
    r->MostrarNomCodBases = v.NombreCodigosBases;
    // The record takes its own shortened copies, so later changes to the table's labels do not
    // reach it.
    for (std::size_t i = 0; i < r->Etiquetas.size(); ++i) r->Etiquetas[i] = cp1252::Left(Etiquetas[i], kMaxEtiqueta);
    CompletarEtiquetas(r->Etiquetas, 3);
    // Stored once complete, so an exception above leaves Variables unchanged.
    Variables.push_back(std::move(r));
    return Variables.back().get();
}

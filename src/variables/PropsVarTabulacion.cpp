// The Tabulación/análisis page with its interlocks, the Versión macro page,
// and the marks of the buttons that open the sub-dialogs.
#include <algorithm>

#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "variables/PropsVar.h"
#include "variables/PropsVarInterno.h"

using namespace propsvar;

namespace {

constexpr const char* kNinguna = "-Ninguna-";
constexpr std::size_t kMaxBloque = 125;

// The flag of each "Eliminar" pair (it means show) and its threshold.
struct CampoEliminar {
    // Pointers to members let one loop load and store all five pairs. The flag says show while the
    // box says eliminate, so both directions negate it.
    bool TVariable::*mostrar;
    std::int32_t TVariable::*umbral;
};
// The position in this table is the index in the page's Eliminar array, so reordering one without
// the other would cross the boxes.
constexpr CampoEliminar kEliminar[5] = {{&TVariable::MosColSin, &TVariable::MinRegCols},
                                        {&TVariable::MosFilSin, &TVariable::MinRegFilas},
                                        {&TVariable::MosBaseSin, &TVariable::MinRegBases},
                                        {&TVariable::MosColSinEsp, &TVariable::MinRegColsEsp},
                                        {&TVariable::MosFilSinEsp, &TVariable::MinRegFilasEsp}};
// Each special answer takes two places, the column flag and then the row flag, in the order of the
// page's Mostrar array.
constexpr bool TVariable::*kMostrar[8] = {&TVariable::MosNsCol,    &TVariable::MosNsFil,    &TVariable::MosNcCol,
                                          &TVariable::MosNcFil,    &TVariable::MosGuionCol, &TVariable::MosGuionFil,
                                          &TVariable::MosNoDefCol, &TVariable::MosNoDefFil};
constexpr bool TVariable::*kFueraBase[4] = {&TVariable::NsFueraBase, &TVariable::NcFueraBase,
                                            &TVariable::GuionFueraBase, &TVariable::NoDefFueraBase};
// ClicNoCodificada relies on this order: the first two can be chosen together and the third
// excludes both.
constexpr bool TVariable::*kNoCod[3] = {&TVariable::CalFrecNoCod, &TVariable::CalEstNoCod,
                                        &TVariable::NoProcesarNoCod};

// Type 1 qualifies only when the variable has numeric values. CargarTabulacion passes the
// effective type and GuardarTabulacion the variable's own data type.
bool ConEstadisticos(const TVariable& v, int tipo) {
    return tipo == 3 || tipo == 13 || (tipo == 1 && v.TieneValoresNumericos());
}

bool Invertido(const TVariable& v, bool TVariable::*campo) { return !(v.*campo); }

}  // namespace

// The texts are matched by position with those of the variable, so this order must stay the same
// as the one used by TextosTabulacion and SetTextoTabulacion.
TextosTab TextosTabulacionPorDefecto(const TPropietats& o) {
    return {o.TextMedia, o.TextDesTip, o.TextCasos, o.TextCasosVal, o.TextMax,     o.TextMin,      o.TextSum,
            o.TextporSum, o.TextVar,   o.TextCoefVar, o.TextConfMed, o.TextCofcorr, o.TextStu, o.TextRat};
}

std::vector<std::string> propsvar::ListaPonderacion(const TEstudi& e, const std::vector<int>& lista) {
    // The entry for no weighting is always first, so index 0 means none and the list is never
    // empty.
    std::vector<std::string> nombres = {kNinguna};
    for (int i = 0; i < e.NumVariables(); ++i) {
        const int d = e.Variable(i)->TipoDato();
        // Listed variables are left out so that none can be chosen to weight itself.
        if ((d == 3 || d == 13) && std::find(lista.begin(), lista.end(), i) == lista.end())
            nombres.push_back(e.NombreVariable(i));
    }
    return nombres;
}

// Fills the boxes by the shared-value rule. The weighting is not loaded here although
// GuardarCasillasTabulacion stores it, so the caller must set Ponderar, VarPon and the list of
// names.
void propsvar::CargarCasillasTabulacion(const TEstudi& e, const std::vector<int>& lista, TPaginaTabulacion& t) {
    const auto marca = [&](auto valor) { return MarcaComun(e, lista, valor); };
    // The -1 marks differing orders, and the store skips it.
    t.Orden = Comun(e, lista, [](const TVariable& x) { return static_cast<int>(x.OrdenCodigos); }).value_or(-1);
    for (std::size_t k = 0; k < 5; ++k) {
        const auto mostrar = Comun(e, lista, [&](const TVariable& x) { return x.*kEliminar[k].mostrar; });
        const auto umbral = Comun(e, lista, [&](const TVariable& x) { return x.*kEliminar[k].umbral; });
        // The flag and its threshold are loaded as one. If either differs the box is grayed, and
        // the store then leaves both alone. A hidden flag with a threshold of 5 shows as a marked
        // box, "5" and an enabled field.
        if (mostrar && umbral) {
            t.Eliminar[k] = {MarcaDe(!*mostrar), TextoEntero(*umbral), !*mostrar};
        } else {
            t.Eliminar[k] = {Marca::Gris, std::string(), false};
        }
    }
    // These three boxes also say eliminate over a flag that says show, so they are read negated. A
    // selection with differing flags still gives gray.
    t.EliNomVar = marca([](const TVariable& x) { return Invertido(x, &TVariable::MosNomVar); });
    t.EliTexExt = marca([](const TVariable& x) { return Invertido(x, &TVariable::MosTexVar); });
    t.EliInfBas = marca([](const TVariable& x) { return Invertido(x, &TVariable::MosInfBas); });
    t.AgrEsp = marca([](const TVariable& x) { return x.AgrEsp; });
    for (std::size_t k = 0; k < 4; ++k) t.FueraBase[k] = marca([&](const TVariable& x) { return x.*kFueraBase[k]; });
    for (std::size_t k = 0; k < 8; ++k) t.Mostrar[k] = marca([&](const TVariable& x) { return x.*kMostrar[k]; });
    for (std::size_t k = 0; k < 3; ++k) t.NoCod[k] = marca([&](const TVariable& x) { return x.*kNoCod[k]; });
}

void propsvar::GuardarCasillasTabulacion(const TEstudi& e, const TPaginaTabulacion& t, TVariable& v) {
    // A grayed box keeps the variable's weighting whole: the flag, the index and the name.
    if (t.Ponderar != Marca::Gris) {
        // VarPon is a position in the list of names, not a variable index. It is checked against
        // the list and then turned into a name, which IndiceVariable looks up in the study.
        const std::string nombre = t.VarPon >= 0 && t.VarPon < static_cast<int>(t.VariablesPonderacion.size())
                                       ? t.VariablesPonderacion[static_cast<std::size_t>(t.VarPon)]
                                       : std::string();
        v.Ponderar = t.Ponderar == Marca::Si;
        // The index is -1 when weighting is off or the first entry is chosen.
        v.VarPon = v.Ponderar && nombre != kNinguna ? e.IndiceVariable(nombre) : -1;
        v.NombreVarPon = nombre;
    }
    for (std::size_t k = 0; k < 8; ++k) Guardar(t.Mostrar[k], v.*kMostrar[k]);
    Guardar(t.AgrEsp, v.AgrEsp);
    for (std::size_t k = 0; k < 5; ++k) {
        if (t.Eliminar[k].Eliminar == Marca::Gris) continue;
        v.*kEliminar[k].mostrar = t.Eliminar[k].Eliminar != Marca::Si;
        // An empty or unreadable threshold is stored as 0.
        v.*kEliminar[k].umbral = Entero(t.Eliminar[k].Umbral).value_or(0);
    }
    // Undoes the negation made at loading. Guardar cannot be used here because it stores the mark
    // as it is.
    for (const auto& [marca, campo] : {std::pair{t.EliNomVar, &TVariable::MosNomVar},
                                       std::pair{t.EliTexExt, &TVariable::MosTexVar},
                                       std::pair{t.EliInfBas, &TVariable::MosInfBas}})
        if (marca != Marca::Gris) v.*campo = marca != Marca::Si;
    if (t.Orden >= 0) v.OrdenCodigos = static_cast<std::uint8_t>(t.Orden);
    for (std::size_t k = 0; k < 4; ++k) Guardar(t.FueraBase[k], v.*kFueraBase[k]);
    for (std::size_t k = 0; k < 3; ++k) Guardar(t.NoCod[k], v.*kNoCod[k]);
}

void TPropsVar::LlenarVariablesPonderacion() { P.Tab.VariablesPonderacion = ListaPonderacion(E(), lista_); }

void TPropsVar::CargarNoCodificadas() {
    TPaginaTabulacion& t = P.Tab;
    // The choices for uncoded variables show only when no listed variable has codes.
    t.NoCodVisible = !Alguna(E(), lista_, [](const TVariable& v) { return v.NumCodigos() > 0; });
    // Graying the hidden boxes makes Guardar skip them, so saving does not change flags the user
    // could not see. It has to come after CargarCasillasTabulacion, which fills the same boxes.
    if (!t.NoCodVisible) t.NoCod.fill(Marca::Gris);
}

// Refreshes the marks and enabled states of the buttons from the variables themselves. It runs on
// loading and again after each sub-dialog, which may have changed them. A current variable must
// exist.
void TPropsVar::MarcarBotones() {
    TPaginaTabulacion& t = P.Tab;
    const TVariable& v = *Actual();
    t.BasesRojo = Alguna(E(), lista_, [](const TVariable& x) { return x.NumBases() > 0; });
    t.ContrastesRojo = Alguna(E(), lista_, [](const TVariable& x) { return x.NumContrastes() > 0; });
    t.CodBasRojo = Alguna(E(), lista_, [](const TVariable& x) { return x.NumBasesCodigo() > 0; });
    // Having ranges is not enough over a selection: the mark also needs them to be the same in all
    // the listed variables.
    t.RangosRojo = v.NumRangos() > 0 && (unaVariable_ || E().MismosRangos(ListaEnteros()));
    int primero = 0, ultimo = 0;
    // The two integers are only there because MismosCodigos fills them; their values are not used
    // here.
    t.NoOrdreHabilitado = v.NumCodigos() > 0 && (unaVariable_ || MismosCodigos(E(), ListaEnteros(), primero, ultimo));
    t.NoOrdreRojo = v.CodigosExceptoOrden.Count() > 0;
    P.Carac.CodigosRojo = Alguna(E(), lista_, [](const TVariable& x) { return x.NumCodigos() > 0; });
    P.Carac.GruposRojo = NumGrupos(E()) > 0;
    const TIntegerList l = ListaEnteros();
    P.Grab.SaltosRojo = E().AlgunaConSaltos(l);
    P.Grab.FiltrosRojo = E().AlgunaConFiltros(l);
    P.Grab.ControlesRojo = E().AlgunaConControles(l);
}

// Loads the whole page. The weighting names must be filled before VarPon is looked up, and the
// boxes before CargarNoCodificadas grays some of them.
void TPropsVar::CargarTabulacion() {
    TPaginaTabulacion& t = P.Tab;
    TVariable& v = *Actual();
    LlenarVariablesPonderacion();
    MarcarBotones();
    t.EstadisticosVisible = t.RangosHabilitado = ConEstadisticos(v, tipoEfectivo_);
    t.MultipleVisible = tipoEfectivo_ == 2 || tipoEfectivo_ == 14;
    CargarCasillasTabulacion(E(), lista_, t);
    CargarNoCodificadas();
    const auto marca = [&](auto valor) { return MarcaComun(E(), lista_, valor); };
    t.Ponderar = marca([](const TVariable& x) { return x.Ponderar; });
    const auto pon = Comun(E(), lista_, [](const TVariable& x) { return x.VarPon; });
    // When the listed variables are weighted by different ones, VarPon is not set here.
    if (pon) {
        // An index outside the study counts as no weighting and selects the first entry.
        const bool ninguna = *pon < 0 || *pon >= E().NumVariables();
        const auto it = ninguna ? t.VariablesPonderacion.begin()
                                : std::find(t.VariablesPonderacion.begin(), t.VariablesPonderacion.end(),
                                            E().NombreVariable(*pon));
        // A weighting variable missing from the names, for instance because it is itself listed,
        // falls back to position 0, no weighting.
        t.VarPon = it == t.VariablesPonderacion.end() ? 0 : static_cast<int>(it - t.VariablesPonderacion.begin());
    }
    // The list can be used only when the box is marked for all the variables; a grayed box
    // disables it.
    t.VarPonHabilitado = t.Ponderar == Marca::Si && t.VarPon >= 0;
    if (t.MultipleVisible)
        for (std::size_t k = 0; k < 3; ++k)
            t.Multiple[k] = marca([&](const TVariable& x) {
                // Multiple takes a variable it may change because it returns pointers for writing.
                // Here they are only read, so removing const changes nothing.
                const BanderasMultiple b = Multiple(const_cast<TVariable&>(x));
                // A variable without these flags counts as false, so mixed with one whose flag is
                // true it grays the box. The test must come first because the pointers would be
                // null.
                return b.Hay() && *(k == 0 ? b.media : k == 1 ? b.casos : b.respuestas);
            });
    if (t.EstadisticosVisible)
        for (std::size_t k = 0; k < 4; ++k)
            t.Estadisticos[k] = marca([&](const TVariable& x) {
                const BanderasEstadisticos b = Estadisticos(const_cast<TVariable&>(x));
                bool* const banderas[4] = {b.media, b.desviacion, b.casos, b.nombres};
                return b.Hay() && *banderas[k];
            });
    t.GrpCod = marca([](const TVariable& x) { return x.GrpCod; });
    const TextosTab defecto = TextosTabulacionPorDefecto(E().Opciones);
    for (std::size_t k = 0; k < kNumTextosTab; ++k)
        t.TextosMostrados[k] = v.TextosTabulacion()[k].empty() ? defecto[k] : v.TextosTabulacion()[k];
    // TextosMostrados stays as the starting point. GuardarTabulacion compares Textos with it to
    // find which texts the user changed.
    t.Textos = t.TextosMostrados;
    t.TextosAceptados = false;
}

// Stores the page into each listed variable. Grayed boxes change nothing, and the
// multiple-response and statistics flags are written only where the variable has them.
void TPropsVar::GuardarTabulacion() {
    const TPaginaTabulacion& t = P.Tab;
    for (int i : lista_) {
        TVariable* v = E().Variable(i);
        if (!v) continue;
        GuardarCasillasTabulacion(E(), t, *v);
        Guardar(t.GrpCod, v->GrpCod);
        const int visual = v->TipoVisual();
        // Visibility was decided once for the page, so each variable's flags and display type are
        // tested again before the pointers are used.
        if (const BanderasMultiple b = Multiple(*v);
            t.MultipleVisible && b.Hay() && (visual == 2 || visual == 14 || visual == 12)) {
            Guardar(t.Multiple[0], *b.media);
            Guardar(t.Multiple[1], *b.casos);
            Guardar(t.Multiple[2], *b.respuestas);
        }
        // Over several variables only the texts the user changed in the texts
        // dialog, so that each keeps its own others and the study's defaults
        // stay defaults; the one-variable dialog writes all fourteen.
        if (dialogo_ == Dialogo::Una)
            v->SetTextosTabulacion(t.Textos);
        else if (t.TextosAceptados)
            for (std::size_t k = 0; k < kNumTextosTab; ++k)
                if (t.Textos[k] != t.TextosMostrados[k]) v->SetTextoTabulacion(k, t.Textos[k]);
        // Hay() guards the null pointers. The type test is repeated because a type 1 variable
        // without numeric values must not receive statistics flags.
        if (const BanderasEstadisticos b = Estadisticos(*v); b.Hay() && ConEstadisticos(*v, v->TipoDato())) {
            Guardar(t.Estadisticos[0], *b.media);
            Guardar(t.Estadisticos[1], *b.desviacion);
            Guardar(t.Estadisticos[2], *b.casos);
            Guardar(t.Estadisticos[3], *b.nombres);
        }
    }
    E().Modificado = true;
}

void TPropsVar::CargarVersionMacro() {
    if (!paginaVisible_[kHojaMacro]) return;
    TPaginaMacro& m = P.Macro;
    const TVariable& v = *Actual();
    m.Bloque.texto = TextoComun(E(), lista_, [](const TVariable& x) { return x.BloqueGrabacion(); });
    // The field shows the stored width divided by 7 without the remainder, so 70 shows as 10 and
    // 75 also as 10. Over several variables it is not filled here.
    if (unaVariable_) m.Ancho = TextoEntero(v.AnchoColumna / 7);
    const bool mismos = Comun(E(), lista_, [](const TVariable& x) { return x.TipoGrabacion; }).has_value();
    // When the listed variables differ, -1 is set and GuardarVersionMacro keeps each variable's
    // type.
    m.TipoGrabacion = mismos ? v.TipoGrabacion : -1;
    m.TipoExportacion = mismos ? v.TipoExportacion : -1;
    m.TipoGrabacionHabilitado = m.TipoExportacionVisible = v.TipoDato() == 1 || v.TipoDato() == 2;
    m.BaseNoPonderada = v.PorcBaseNoPonderada;
    m.CodigosBases = v.CalcularCodigosBases;
    m.NombreCodigosBases = v.NombreCodigosBases;
}

void TPropsVar::GuardarVersionMacro() {
    // The loader leaves a hidden page unfilled, so its fields must not be written to the
    // variables.
    if (!paginaVisible_[kHojaMacro]) return;
    const TPaginaMacro& m = P.Macro;
    for (int i : lista_) {
        TVariable* v = E().Variable(i);
        if (!v) continue;
        if (m.Bloque.marcado) v->SetBloqueGrabacion(cp1252::Left(m.Bloque.texto, kMaxBloque));
        // The number goes to AjustarAnchoColumna in the unit of the field, not as the stored
        // width. An empty field leaves the width alone.
        if (const auto ancho = Entero(m.Ancho)) v->AjustarAnchoColumna(*ancho);
        if (m.TipoGrabacion >= 0) v->TipoGrabacion = static_cast<std::uint8_t>(m.TipoGrabacion);
        if (m.TipoExportacion >= 0) v->TipoExportacion = static_cast<std::uint8_t>(m.TipoExportacion);
        v->PorcBaseNoPonderada = m.BaseNoPonderada;
        v->CalcularCodigosBases = m.CodigosBases;
        v->NombreCodigosBases = m.NombreCodigosBases;
    }
}

void TPropsVar::CambioTipoGrabacion() {
    // The export type follows the recording type only while its control is visible. It can still
    // be changed on its own afterwards.
    if (P.Macro.TipoExportacionVisible) P.Macro.TipoExportacion = P.Macro.TipoGrabacion;
    Cambiado();
}

void TPropsVar::ClicPonderar() {
    P.Tab.VarPonHabilitado = P.Tab.Ponderar == Marca::Si;
    Cambiado();
}

// The threshold can be edited only while its box is marked; its text is kept when it is not. The
// index must be 0 to 4, as it is not checked.
void propsvar::ClicEliminar(TPaginaTabulacion& t, int par) {
    TParEliminar& p = t.Eliminar[static_cast<std::size_t>(par)];
    p.UmbralHabilitado = p.Eliminar == Marca::Si;
}

// Choosing to eliminate the variable's text takes back the elimination of its name, so the two are
// not left marked together.
void propsvar::ClicNombreTexto(TPaginaTabulacion& t) {
    if (t.EliTexExt == Marca::Si) t.EliNomVar = Marca::No;
}

// "Variables no codificadas" keeps at least one choice.
bool propsvar::ClicNoCodificada(TPaginaTabulacion& t, int casilla) {
    // The box already holds its new mark when this runs; the rest is adjusted to it.
    std::array<Marca, 3>& c = t.NoCod;
    const std::size_t k = static_cast<std::size_t>(casilla);
    if (c[k] == Marca::Gris) return false;
    if (k < 2) {
        // For the first two boxes, 1 - k is the other one: 1 for 0, and 0 for 1.
        const Marca otra = c[1 - k];
        if (c[k] == Marca::Si)
            c[2] = Marca::No;
        else if (otra == Marca::No)
            c[2] = Marca::Si;
    } else if (c[2] == Marca::Si) {
        c[0] = c[1] = Marca::No;
    } else if (c[0] == Marca::No && c[1] == Marca::No) {
        // The third box cannot be cleared while the other two are unmarked, so the mark is put
        // back.
        c[2] = Marca::Si;
    }
    return true;
}

void TPropsVar::ClicEliminar(int par) {
    propsvar::ClicEliminar(P.Tab, par);
    Cambiado();
}

void TPropsVar::ClicNombreTexto() {
    propsvar::ClicNombreTexto(P.Tab);
    Cambiado();
}

void TPropsVar::ClicNoCodificada(int casilla) {
    // Cambiado is called only when the click counted, so a grayed box does not mark the dialog as
    // changed.
    if (propsvar::ClicNoCodificada(P.Tab, casilla)) Cambiado();
}

// Takes the result of the texts dialog. The texts are only held on the page until
// GuardarTabulacion writes them.
void TPropsVar::TrasTextos(bool aceptado, const TextosTab& textos) {
    if (aceptado) {
        P.Tab.Textos = textos;
        // Without this mark the dialog over several variables writes no texts at all.
        P.Tab.TextosAceptados = true;
    }
    modificado_ = true;
}

// With one variable the sub-dialog gets the current index, whatever lista_ holds.
std::vector<int> TPropsVar::ListaSubdialogo() const { return unaVariable_ ? std::vector<int>{indice_} : lista_; }

// Decides whether the button's sub-dialog may open, with a message when the codes differ. Buttons
// not named here are always allowed.
bool TPropsVar::PuedeAbrir(const std::string& boton) const {
    int primero = 0, ultimo = 0;
    const bool mismos = MismosCodigos(E(), ListaEnteros(), primero, ultimo);
    if (boton == "btnCodVis" && lista_.size() > 1 && !mismos) {
        MostrarMensaje("Se ha detectado que los códigos no son iguales.", "Cod. Visibles");
        return false;
    }
    if (boton == "btnCodBas" && !mismos) {
        MostrarError("Las variables seleccionadas no tienen los mismos códigos", "Códigos con bases");
        return false;
    }
    // Refused without a message: this one needs a single current variable that has codes.
    if (boton == "btnGrpCod") return unaVariable_ && Actual() && Actual()->NumCodigos() > 0;
    return true;
}

// Brings the page up to date after a sub-dialog closes. The button marks are refreshed for every
// button, even after a cancel; the group list is rebuilt only for "botoGrups".
void TPropsVar::TrasSubdialogo(const std::string& boton, bool aceptado, bool cambiado) {
    // The selected position is kept before the list is rebuilt, to put it back when there are
    // several variables.
    const int grupo = P.Carac.Grupo;
    MarcarBotones();
    if (boton == "botoCodis" && aceptado) CargarNoCodificadas();
    if (boton == "btnCodVis" && aceptado) modificado_ = true;
    if (boton == "botoNoOrdre" && cambiado) modificado_ = true;
    if (boton != "botoGrups") return;
    P.Carac.Grupos.clear();
    for (int g = 0; g < NumGrupos(E()); ++g) P.Carac.Grupos.push_back(NombreGrupo(E(), g));
    const int propio = indice_ >= 0 ? GrupoDeVariable(E(), indice_) : -1;
    // Positions are one above the group index, which leaves 0 for no group: index 2 selects
    // position 3 and -1 selects 0.
    P.Carac.Grupo = unaVariable_ ? propio + 1 : grupo;
}

/*
 * Loads the properties that a set of variables share into P, takes the user's changes there and
 * writes them back to the variables. The object holds study entries, which Lista turns into their
 * present indices whenever the study is read or written. MostrarPropiedades fills P and keeps a
 * copy in referencia_; it has to run first, because cargando_ starts true and Cambiado ignores
 * changes until it is cleared. Aplicar writes the recording, general and tabulation pages in that
 * order, and Cancelar asks whether to do so when HayCambios finds differences from the copy.
 */
#include "variables/PropsVarDifTipus.h"

#include <algorithm>
#include <optional>

#include "model/VariableFisica.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "study/MantenimientoFormulas.h"
#include "study/ServiciosRejilla.h"
#include "study/Workspace.h"
#include "variables/PropsVar.h"
#include "variables/PropsVarInterno.h"
#include "variables/ReglasVariables.h"

using namespace propsvar;

namespace {

constexpr int kErrorGuardado = 4031;
constexpr std::size_t kMaxComentario = 255;
constexpr std::size_t kMaxTextoTabla = 40;
constexpr int kMaxTamGrabacion = 1024;
constexpr int kMaxDecimales = 20;

// Null when the variable is not a TVariableFisica, so the result must be tested before use.
const TVariableFisica* Fisica(const TVariable& v) { return dynamic_cast<const TVariableFisica*>(&v); }
TVariableFisica* Fisica(TVariable& v) { return dynamic_cast<TVariableFisica*>(&v); }

// The reference value: the first variable's, or inicial when it does not
// count; nothing as soon as a later one that counts differs. Only entered
// variables count for the recording properties.
template <class T, class F>
std::optional<T> Referencia(const std::vector<const TVariable*>& vs, bool grabacion, T inicial, F valor) {
    // The list must not be empty. Decimals 2, 2, 3 give nothing; for a recording check box whose
    // first variable is not entered, the reference is false, and a later entered variable with
    // true also gives nothing.
    const auto cuenta = [grabacion](const TVariable& v) { return !grabacion || v.Indicador16(); };
    T ref = cuenta(*vs.front()) ? valor(*vs.front()) : inicial;
    for (std::size_t k = 1; k < vs.size(); ++k)
        if (cuenta(*vs[k]) && !(valor(*vs[k]) == ref)) return std::nullopt;
    return ref;
}

Marca MarcaReferencia(const std::vector<const TVariable*>& vs, bool TVariable::*campo) {
    const auto r = Referencia(vs, true, false, [campo](const TVariable& v) { return v.*campo; });
    return r ? MarcaDe(*r) : Marca::Gris;
}

}  // namespace

// Entries are kept instead of the indices received, because an index changes when an earlier
// variable is deleted. Indices without an entry are dropped.
TPropsVarDifTipus::TPropsVarDifTipus(const std::vector<int>& lista, int pagina) : pagina_(pagina) {
    for (int i : lista)
        if (TEntradaVariable* e = EstudioActual().VariablePorIndice(i)) entradas_.push_back(e);
}

bool TPropsVarDifTipus::GrabacionVisible() const { return CurrentWorkspace().ModoPrograma != 1; }

std::vector<int> TPropsVarDifTipus::Lista() const {
    std::vector<int> indices;
    for (const TEntradaVariable* e : entradas_)
        if (const int i = EstudioActual().IndiceEntrada(e); i >= 0) indices.push_back(i);
    return indices;
}

void TPropsVarDifTipus::MostrarPropiedades() {
    cargando_ = true;
    const TEstudi& e = EstudioActual();
    const std::vector<int> lista = Lista();
    std::vector<const TVariable*> vs;
    for (int i : lista) vs.push_back(e.Variable(i));
    // A fresh P also takes the white mark off all boxes, so nothing counts as changed after a
    // load.
    P = TPaginasDifTipus{};
    if (vs.empty()) return;
    // Differing values give an empty text, the same as a shared empty one. The box alone cannot
    // tell them apart, so writing depends on its white mark.
    const auto texto = [&](bool grabacion, auto valor) {
        return Referencia(vs, grabacion, std::string(), valor).value_or(std::string());
    };
    P.TamCampoGrabacion.texto = texto(true, [](const TVariable& v) { return TextoEntero(v.TamCampoGrabacion); });
    P.Comentario.texto = texto(true, [](const TVariable& v) { return Fisica(v) ? Fisica(v)->ComentarioGrabacion : ""; });
    // A variable that is not a TVariableFisica counts as 0. Differing values give -1, which
    // AplicarGrabacion does not write.
    P.Dlg = Referencia(vs, true, 0, [](const TVariable& v) { return Fisica(v) ? int{Fisica(v)->CodigosNoExistentes} : 0; })
                .value_or(-1);
    P.CambioPagina = MarcaReferencia(vs, &TVariable::CambioPagina);
    P.SenalSonora = MarcaReferencia(vs, &TVariable::SenalSonora);
    P.Imprescindible = MarcaReferencia(vs, &TVariable::Imprescindible);
    P.DecEst.texto = texto(false, [](const TVariable& v) { return TextoEntero(v.DecimalesEstadisticos); });
    P.DecPor.texto = texto(false, [](const TVariable& v) { return TextoEntero(v.DecimalesPorcentajes); });
    P.TENs.texto = texto(false, [](const TVariable& v) { return v.TextoNs(); });
    P.TENc.texto = texto(false, [](const TVariable& v) { return v.TextoNc(); });
    P.TEGuio.texto = texto(false, [](const TVariable& v) { return v.TextoGuion(); });
    P.TENoDef.texto = texto(false, [](const TVariable& v) { return v.TextoNoDef(); });
    P.TEAgrEsp.texto = texto(false, [](const TVariable& v) { return v.TextoAgrEsp(); });

    TPaginaTabulacion& t = P.Tab;
    t.Ponderar = MarcaComun(e, lista, [](const TVariable& v) { return v.Ponderar; });
    t.VariablesPonderacion = ListaPonderacion(e, lista);
    // The combo follows the first variable alone. An index outside the study selects position 0,
    // and a variable missing from the offered list gives -1, no selection.
    const int pon = vs.front()->VarPon;
    if (pon < 0 || pon >= e.NumVariables()) {
        t.VarPon = 0;
    } else {
        const auto it = std::find(t.VariablesPonderacion.begin(), t.VariablesPonderacion.end(), e.NombreVariable(pon));
        t.VarPon = it == t.VariablesPonderacion.end() ? -1 : static_cast<int>(it - t.VariablesPonderacion.begin());
    }
    t.VarPonHabilitado = t.Ponderar == Marca::Si;
    CargarCasillasTabulacion(e, lista, t);
    const TextosTab defecto = TextosTabulacionPorDefecto(e.Opciones);
    // The texts come from the first variable too, and each empty one is replaced by the study's
    // default.
    for (std::size_t k = 0; k < kNumTextosTab; ++k)
        t.Textos[k] = vs.front()->TextosTabulacion()[k].empty() ? defecto[k] : vs.front()->TextosTabulacion()[k];
    MarcarBotones();
    referencia_ = P;
    cargando_ = false;
}

// Run on loading and again after each sub-dialog, which may have changed what the colours report.
// With no variable left it returns early, since the first element is needed below.
void TPropsVarDifTipus::MarcarBotones() {
    const TEstudi& e = EstudioActual();
    TIntegerList l;
    for (int i : Lista()) l.Anadir(i);
    if (l.Count() == 0) return;
    P.SaltosRojo = e.AlgunaConSaltos(l);
    P.FiltrosRojo = e.AlgunaConFiltros(l);
    P.ControlesRojo = e.AlgunaConControles(l);
    P.Tab.BasesRojo = Alguna(e, Lista(), [](const TVariable& v) { return v.NumBases() > 0; });
    int primero = 0, ultimo = 0;
    const TVariable& v = *e.Variable(l.Elemento(0));
    // The button is enabled only when the variables have the same codes and the first has at least
    // one; its colour depends on the first variable alone.
    P.Tab.NoOrdreHabilitado = MismosCodigos(e, l, primero, ultimo) && v.NumCodigos() > 0;
    P.Tab.NoOrdreRojo = v.CodigosExceptoOrden.Count() > 0;
}

// ---- the user's changes

CampoBlanco* TPropsVarDifTipus::Campo(const std::string& control) {
    struct Enlace {
        const char* control;
        CampoBlanco TPaginasDifTipus::*campo;
    };
    // The table holds member pointers, not addresses, so it can be static and serve any dialog
    // object; they are applied to the P of this one. An unknown control gives null, and Cambiado
    // then does nothing.
    static const Enlace kEnlaces[] = {
        {"SpinTamCamGra", &TPaginasDifTipus::TamCampoGrabacion}, {"editComent", &TPaginasDifTipus::Comentario},
        {"SpinDecEst", &TPaginasDifTipus::DecEst},               {"SpinDecPer", &TPaginasDifTipus::DecPor},
        {"EditTENs", &TPaginasDifTipus::TENs},                   {"EditTENc", &TPaginasDifTipus::TENc},
        {"EditTEGuio", &TPaginasDifTipus::TEGuio},               {"EditTENoDef", &TPaginasDifTipus::TENoDef},
        {"EditTEAgrEsp", &TPaginasDifTipus::TEAgrEsp}};
    for (const Enlace& e : kEnlaces)
        if (control == e.control) return &(P.*e.campo);
    return nullptr;
}

void TPropsVarDifTipus::Cambiado(const std::string& control) {
    if (cargando_) return;
    // The box stays white until the next load even if its old text is typed back, hence the
    // comparisons with referencia_ elsewhere.
    if (CampoBlanco* c = Campo(control)) c->blanco = true;
}

void TPropsVarDifTipus::TamanoACero() {
    P.TamCampoGrabacion.texto = "0";
    // Marked directly, as if the user had typed the 0; without the mark AplicarGrabacion would not
    // write the size.
    P.TamCampoGrabacion.blanco = true;
}

void TPropsVarDifTipus::ClicPonderar() { P.Tab.VarPonHabilitado = P.Tab.Ponderar == Marca::Si; }
// The qualifier is needed: inside the class the plain name finds this method, not the function in
// propsvar with other parameters.
void TPropsVarDifTipus::ClicEliminar(int par) { propsvar::ClicEliminar(P.Tab, par); }
void TPropsVarDifTipus::ClicNombreTexto() { propsvar::ClicNombreTexto(P.Tab); }
void TPropsVarDifTipus::ClicNoCodificada(int casilla) { propsvar::ClicNoCodificada(P.Tab, casilla); }

void TPropsVarDifTipus::TrasTextos(bool aceptado, const TextosTab& textos) {
    if (aceptado) P.Tab.Textos = textos;
}

void TPropsVarDifTipus::TrasSubdialogo(const std::string&) { MarcarBotones(); }

// ---- writing back

bool TPropsVarDifTipus::AplicarGrabacion() {
    TEstudi& e = EstudioActual();
    // No value when the box is not white or its text gives no number; the sizes are then left
    // alone. A size of 2000 is stored as 1024.
    const auto tam = P.TamCampoGrabacion.blanco ? Entero(P.TamCampoGrabacion.texto) : std::nullopt;
    const std::string comentario = cp1252::Left(Recortado(P.Comentario.texto), kMaxComentario);
    const bool conComentario = P.Comentario.blanco && P.Comentario.texto != referencia_.Comentario.texto;
    for (int i : Lista()) {
        TVariable& v = *e.Variable(i);
        // Variables that are not entered did not count for the values shown, so they are not
        // written either; types above 8 are also passed over.
        if (!v.Indicador16() || v.TipoVisual() > 8) continue;
        if (tam) v.TamCampoGrabacion = std::clamp(*tam, 0, kMaxTamGrabacion);
        if (TVariableFisica* f = Fisica(v)) {
            if (conComentario) f->ComentarioGrabacion = comentario;
            if (P.Dlg >= 0 && P.Dlg != referencia_.Dlg) f->CodigosNoExistentes = static_cast<std::uint8_t>(P.Dlg);
        }
        Guardar(P.CambioPagina, v.CambioPagina);
        Guardar(P.SenalSonora, v.SenalSonora);
        Guardar(P.Imprescindible, v.Imprescindible);
    }
    return true;
}

bool TPropsVarDifTipus::AplicarGenerales() {
    TEstudi& e = EstudioActual();
    // Gives a value only for a white box whose text differs from the loaded one and reads as a
    // number; 35 is limited to 20.
    const auto decimales = [](const CampoBlanco& c, const CampoBlanco& ref) -> std::optional<int> {
        if (!c.blanco || c.texto == ref.texto) return std::nullopt;
        const auto n = Entero(c.texto);
        return n ? std::optional<int>(std::clamp(*n, 0, kMaxDecimales)) : std::nullopt;
    };
    // An emptied box leaves each variable's own value.
    const auto est = decimales(P.DecEst, referencia_.DecEst);
    // The percentage box differs from the statistics box: emptying it after it showed a number
    // writes 0 to all the listed variables.
    const bool porVaciado = P.DecPor.blanco && P.DecPor.texto != referencia_.DecPor.texto && Recortado(P.DecPor.texto).empty();
    const auto por = porVaciado ? std::optional<int>(0) : decimales(P.DecPor, referencia_.DecPor);
    for (int i : Lista()) {
        TVariable& v = *e.Variable(i);
        // Pairs each box with the setter that stores its text. The setters must share one
        // signature, or the type of the braced list cannot be deduced. A white box left empty
        // stores an empty text.
        for (const auto& [campo, destino] :
             {std::pair{&P.TENs, &TVariable::SetTextoNs}, std::pair{&P.TENc, &TVariable::SetTextoNc},
              std::pair{&P.TEGuio, &TVariable::SetTextoGuion}, std::pair{&P.TENoDef, &TVariable::SetTextoNoDef},
              std::pair{&P.TEAgrEsp, &TVariable::SetTextoAgrEsp}})
            if (campo->blanco) (v.*destino)(cp1252::Left(Recortado(campo->texto), kMaxTextoTabla));
        if (est) v.DecimalesEstadisticos = *est;
        if (por) v.DecimalesPorcentajes = *por;
    }
    return true;
}

bool TPropsVarDifTipus::AplicarTabulacion() {
    TEstudi& e = EstudioActual();
    for (int i : Lista()) {
        TVariable& v = *e.Variable(i);
        GuardarCasillasTabulacion(e, P.Tab, v);
        for (std::size_t k = 0; k < kNumTextosTab; ++k) v.SetTextoTabulacion(k, P.Tab.Textos[k]);
    }
    // Cancelar reaches Aplicar without going through Aceptar, so the study has to be marked here
    // as well.
    MarcarModificado(true);
    return true;
}

bool TPropsVarDifTipus::Aplicar() {
    try {
        // The chain fixes the order of the pages. An exception in one skips those after it and is
        // reported; the grid and the views are refreshed in either case, as earlier pages may have
        // been written.
        AplicarGrabacion() && AplicarGenerales() && AplicarTabulacion();
    } catch (const std::exception&) {
        AvisarErrorNumero(kErrorGuardado);
    }
    ActualizarRejilla(true);
    if (refresco_) refresco_();
    return true;
}

bool TPropsVarDifTipus::Aceptar() {
    MarcarModificado(true);
    return Aplicar();
}

bool TPropsVarDifTipus::HayCambios() const {
    const TPaginasDifTipus& r = referencia_;
    // With noVacio, used for the size and both decimals boxes, an emptied box does not count as a
    // change; an emptied comment does. A white box with its loaded text never counts.
    const auto cambiado = [](const CampoBlanco& c, const CampoBlanco& ref, bool noVacio) {
        return c.blanco && (!noVacio || !c.texto.empty()) && c.texto != ref.texto;
    };
    // A grayed box has no value to write, so it is not a change even when it was loaded as checked
    // or unchecked.
    const auto marca = [](Marca m, Marca ref) { return m != Marca::Gris && m != ref; };
    return cambiado(P.TamCampoGrabacion, r.TamCampoGrabacion, true) || cambiado(P.Comentario, r.Comentario, false) ||
           (P.Dlg >= 0 && P.Dlg != r.Dlg) || marca(P.CambioPagina, r.CambioPagina) ||
           marca(P.SenalSonora, r.SenalSonora) || marca(P.Imprescindible, r.Imprescindible) ||
           cambiado(P.TENs, r.TENs, false) || cambiado(P.TENc, r.TENc, false) || cambiado(P.TEGuio, r.TEGuio, false) ||
           cambiado(P.TENoDef, r.TENoDef, false) || cambiado(P.TEAgrEsp, r.TEAgrEsp, false) ||
           cambiado(P.DecEst, r.DecEst, true) || cambiado(P.DecPor, r.DecPor, true);
}

bool TPropsVarDifTipus::Cancelar() {
    if (!HayCambios()) return true;
    const int r = PreguntarCancelar("¿Desea guardar las modificaciones realizadas?", kTituloPreguntas);
    if (r == kRespuestaCancelar) return false;
    // No closes without writing; yes writes first and closes with the answer of Aplicar.
    return r == kRespuestaNo || Aplicar();
}

bool TPropsVarDifTipus::Borrar() {
    TEstudi& e = EstudioActual();
    if (!ConfirmarBorrado(e)) return false;
    std::vector<std::string> nombres;
    for (int i : Lista()) nombres.push_back(e.NombreVariable(i));
    for (const std::string& nombre : nombres) {
        const int i = e.IndiceVariable(nombre);
        if (i < 0) continue;
        if (!ConfirmarBorradoReferenciada(e, nombre, i)) return false;
        // The entry is taken before the deletion, because afterwards index i may belong to another
        // variable. From then on the pointer is only compared, to remove it from entradas_, and
        // not followed.
        const TEntradaVariable* entrada = e.VariablePorIndice(i);
        if (!e.BorrarVariable(i)) return false;
        std::erase(entradas_, entrada);
        MarcarModificado(true);
    }
    // Done once after the loop, so the expressions are compiled against the study without any of
    // the deleted variables.
    if (!nombres.empty()) RecompilarExpresiones(e, true);
    ActualizarRejilla(true);
    if (refresco_) refresco_();
    return true;
}

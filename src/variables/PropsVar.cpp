/*
 * Holds the state of a variable properties dialog and drives its cycle of opening, loading,
 * checking and storing. Abrir comes first, because it sets the current index and effective type
 * that Mostrar uses to start a new variable or load the listed ones. Loading fills the page values
 * in P and keeps a copy in cargadas_, from which Restaurar takes back single fields. User edits
 * set change marks and modificado_, and Aceptar and Cancelar read these to decide whether to
 * store, ask or just close. The dialog kind, Varias or Una, decides how an exception in a page
 * step is reported and whether the work goes on after it.
 */
#include "variables/PropsVar.h"

#include <algorithm>
#include <stdexcept>

#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "study/ServiciosRejilla.h"
#include "study/Workspace.h"
#include "variables/PropsVarInterno.h"

using namespace propsvar;

namespace {

constexpr const char* kSinonimosDistintos = "Las variables de tipo sinónimo deben apuntar todas ellas a la misma variable";
constexpr const char* kTituloSinonimos = "Propiedades de las variables";
constexpr const char* kGuardarCambios = "¿Desea guardar las modificaciones realizadas?";
// Base numbers for the several-variable dialog. Loading and storing add 100 for each step, so a
// load failure on page 2 reports 4030 + 200 = 4230; checking reports 4061 whatever the step.
constexpr int kErrorCarga = 4030;
constexpr int kErrorGuardado = 4031;
constexpr int kErrorValidacion = 4061;

}  // namespace

// Ties control names to the fields of p. The pointers lead into p itself, so the result must not
// outlive it. The rows come in the same order on each call, which lets Restaurar pair two page
// sets by position.
std::vector<EnlaceTexto> EnlacesTexto(TPaginasPropsVar& p) {
    auto& c = p.Carac;
    auto& g = p.Grab;
    auto& n = p.Gen;
    return {
        {"EditNom", kHojaCarac, &c.Nombre.texto, &c.Nombre.marcado},
        {"EditTexExt", kHojaCarac, &c.Texto.texto, &c.Texto.marcado},
        {"EditAlies", kHojaCarac, &c.Alias.texto, &c.Alias.marcado},
        {"EditValors", kHojaCarac, &c.Valores.texto, &c.Valores.marcado},
        {"EditExp", kHojaCarac, &c.Expresion.texto, &c.Expresion.marcado},
        {"EditValDef", kHojaGrab, &g.ValDef.texto, &g.ValDef.marcado},
        {"EditValIntro", kHojaGrab, &g.ValIntro.texto, &g.ValIntro.marcado},
        {"SpinTamCam", kHojaGrab, &g.TamCampo, nullptr},
        {"SpinTamCamGra", kHojaGrab, &g.TamCampoGrabacion, nullptr},
        {"EditComent", kHojaGrab, &g.Comentario.texto, &g.Comentario.marcado},
        {"spinColIni", kHojaGrab, &g.ColIni, nullptr},
        {"spinColFi", kHojaGrab, &g.ColFin, nullptr},
        {"EditValNs", kHojaGen, &n.ValNs.texto, &n.ValNs.marcado},
        {"EditTENs", kHojaGen, &n.TENs.texto, &n.TENs.marcado},
        {"EditValNc", kHojaGen, &n.ValNc.texto, &n.ValNc.marcado},
        {"EditTENc", kHojaGen, &n.TENc.texto, &n.TENc.marcado},
        {"EditValGuio", kHojaGen, &n.ValGuio.texto, &n.ValGuio.marcado},
        {"EditTEGuio", kHojaGen, &n.TEGuio.texto, &n.TEGuio.marcado},
        {"EditValNoDef", kHojaGen, &n.ValNoDef.texto, &n.ValNoDef.marcado},
        {"EditTENoDef", kHojaGen, &n.TENoDef.texto, &n.TENoDef.marcado},
        {"EditTEAgrEsp", kHojaGen, &n.TEAgrEsp.texto, &n.TEAgrEsp.marcado},
        {"spinLon1", kHojaGen, &n.Lon1, nullptr},
        {"spinValMin", kHojaGen, &n.Minimo, nullptr},
        {"spinValMax", kHojaGen, &n.Maximo, nullptr},
        {"SpinDecDat", kHojaGen, &n.DecDat.texto, &n.DecDat.marcado},
        {"SpinDecEst", kHojaGen, &n.DecEst.texto, &n.DecEst.marcado},
        {"SpinDecPer", kHojaGen, &n.DecPer.texto, &n.DecPer.marcado},
        {"EditMen", kHojaGen, &n.Menciones.texto, &n.Menciones.marcado},
        {"seRegCols", kHojaTab, &p.Tab.Eliminar[0].Umbral, nullptr},
        {"seRegFilas", kHojaTab, &p.Tab.Eliminar[1].Umbral, nullptr},
        {"seRegBases", kHojaTab, &p.Tab.Eliminar[2].Umbral, nullptr},
        {"seRegColsEsp", kHojaTab, &p.Tab.Eliminar[3].Umbral, nullptr},
        {"seRegFilasEsp", kHojaTab, &p.Tab.Eliminar[4].Umbral, nullptr},
        {"editBlocGrav", kHojaMacro, &p.Macro.Bloque.texto, &p.Macro.Bloque.marcado},
        {"SpinAncho", kHojaMacro, &p.Macro.Ancho, nullptr},
    };
}

const std::vector<int>& TiposComboPropsVar() {
    static const std::vector<int> tipos{1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15};
    return tipos;
}

// The same fourteen codes as the combo, but in menu order, so a position in one list must not be
// used in the other.
const std::vector<int>& TiposMenuNuevaVariable() {
    static const std::vector<int> tipos{1, 2, 3, 4, 5, 6, 7, 13, 14, 9, 10, 11, 15, 12};
    return tipos;
}

// Only stores its arguments; the study is first consulted in Abrir.
TPropsVar::TPropsVar(int pagina, int tipoNuevo, std::vector<int> lista, Dialogo dialogo)
    : lista_(std::move(lista)), dialogo_(dialogo), paginaInicial_(pagina), pagina_(pagina), tipoNuevo_(tipoNuevo) {}

int TPropsVar::ContextoAyudaPagina() const {
    if (dialogo_ == Dialogo::Varias) return kContextoAyuda;
    // Zero means the page has no topic of its own. Pages 0 and 4, and a page number out of range,
    // fall back to the general help context.
    static const int kContextos[kNumPaginasPropsVar] = {0, 65, 66, 1001, 0};
    const int contexto = pagina_ >= 0 && pagina_ < kNumPaginasPropsVar ? kContextos[pagina_] : 0;
    return contexto != 0 ? contexto : ContextoAyuda();
}

// paso indexes the text table without a check, so it must be 0 to 4, in page order.
void TPropsVar::FalloCarga(int paso) {
    if (dialogo_ == Dialogo::Varias) return AvisarErrorNumero(kErrorCarga + 100 * paso);
    static const char* const kTextos[] = {
        "Error al mostrar propiedades características", "Error al mostrar propiedades grabación",
        "Error al mostrar propiedades generales", "Error al mostrar propiedades tabulación",
        "Error al mostrar propiedades Centro de Cálculo"};
    MostrarError(kTextos[paso], "Mostrar");
}

void TPropsVar::FalloValidacion(int paso) {
    if (dialogo_ == Dialogo::Varias) return AvisarErrorNumero(kErrorValidacion);
    static const char* const kTextos[] = {"Error interno 1", "Error interno 4", "Error interno 3"};
    MostrarError(kTextos[paso], Titulo());
}

// paso counts the store steps of AplicarCambios, 0 to 4. In the several-variable dialog a failure
// in step 3 reports 4031 + 300 = 4331.
void TPropsVar::FalloGuardado(int paso) {
    if (dialogo_ == Dialogo::Varias) return AvisarErrorNumero(kErrorGuardado + 100 * paso);
    static const char* const kTextos[] = {"Error interno 5", "Error interno 8", "Error interno 7", "Error interno 9",
                                          "Error interno 6"};
    MostrarError(kTextos[paso], Titulo());
}

TPropsVar::~TPropsVar() = default;

TEstudi& TPropsVar::E() const { return EstudioActual(); }

TIntegerList TPropsVar::ListaEnteros() const {
    TIntegerList l;
    for (int i : lista_) l.Anadir(i);
    return l;
}

bool TPropsVar::ProductoModo() const { return CurrentWorkspace().ModoPrograma == 1; }

// Null while the index is -1, as it is for a new variable not yet created; callers must test the
// result.
TVariable* TPropsVar::Actual() const { return indice_ >= 0 ? E().Variable(indice_) : nullptr; }

int TPropsVar::TipoDatoActual() const {
    const TVariable* v = Actual();
    return v ? v->TipoDato() : 0;
}

int TPropsVar::TipoVisualActual() const {
    const TVariable* v = Actual();
    return v ? v->TipoVisual() : 0;
}

bool TPropsVar::Abrir() {
    // Set before the early returns, as LimpiarControles and HabilitarControles leave these two
    // values alone.
    paginaVisible_[kHojaMacro] = CurrentWorkspace().ModoCentroCalculo;
    P.Macro.AnchoVisible = CurrentWorkspace().ModoInterno;
    if (lista_.empty()) return false;
    unaVariable_ = lista_.size() == 1;
    posicion_ = 0;
    indice_ = lista_[0];
    // A new variable has nothing in the study to check yet, so its type comes from the constructor
    // argument and the checks below are skipped.
    if (indice_ == -1) {
        tipoEfectivo_ = tipoNuevo_;
        return true;
    }
    // One index that finds no variable refuses the whole list, without a message.
    for (int i : lista_)
        if (!E().Variable(i)) return false;
    HabilitarControles();
    tipoEfectivo_ = TipoDatoActual();
    // Listed synonyms are edited together only if they share one target; otherwise the dialog is
    // refused with a message.
    if (TipoVisualActual() == 12 && !SinonimosMismaVariable(E(), ListaEnteros())) {
        MostrarError(kSinonimosDistintos, kTituloSinonimos);
        return false;
    }
    return true;
}

void TPropsVar::Mostrar() {
    if (indice_ == -1)
        NovaVar(tipoEfectivo_);
    else
        CargarVariable();
}

std::string TPropsVar::Titulo() const {
    if (!unaVariable_) return "Propiedades de las variables";
    const TVariable* v = Actual();
    // For a variable named EDAD the one-variable dialog gives "Propiedades de la variable EDAD"
    // and the other "Propiedades de la variable - EDAD".
    const char* separador = dialogo_ == Dialogo::Una ? " " : " - ";
    return std::string("Propiedades de la variable") + separador + (v ? v->Nombre() : std::string());
}

bool TPropsVar::NuevaHabilitada() const { return !todoDeshabilitado_ && unaVariable_ && !ProductoModo(); }

bool TPropsVar::NavegacionHabilitada() const { return !todoDeshabilitado_ && unaVariable_ && E().NumVariables() > 0; }

bool TPropsVar::BorrarHabilitado() const { return !todoDeshabilitado_; }

bool TPropsVar::LibreriaHabilitada() const { return !todoDeshabilitado_ && E().NumVariables() > 0; }

bool TPropsVar::TamanosVisibles() const { return !ProductoModo(); }

void TPropsVar::HabilitarControles() {
    todoDeshabilitado_ = false;
    // The first page and the macro page are left out: CargarVariable decides the first, Abrir the
    // second.
    for (int p : {kHojaGrab, kHojaGen, kHojaTab}) paginaVisible_[p] = true;
}

void TPropsVar::DeshabilitarControles() {
    todoDeshabilitado_ = true;
    for (int p : {kHojaGrab, kHojaGen, kHojaTab}) paginaVisible_[p] = false;
}

// Every control empty, each combo and radio group without selection; the
// visibility of the macro page and its width field stay.
void TPropsVar::LimpiarControles() {
    // The width field's visibility was set once in Abrir and lives inside P, so it must be carried
    // over the reset. Page visibility is held outside P and needs no saving.
    const bool anchoVisible = P.Macro.AnchoVisible;
    P = TPaginasPropsVar{};
    P.Macro.AnchoVisible = anchoVisible;
}

void TPropsVar::Refrescar() {
    ActualizarRejilla(true);
    if (refresco_) refresco_();
}

void TPropsVar::Fallar(int pagina, const std::string& control) {
    // Keeps the page and control for UltimoFallo, and moves to that page so the refused field can
    // be shown.
    fallo_ = {pagina, control};
    pagina_ = pagina;
}

void TPropsVar::Cambiado() {
    // Filling the controls during a load can raise change events too; they must not count as user
    // edits.
    if (!cargando_) modificado_ = true;
}

void TPropsVar::CambiadoTexto(const std::string& control) {
    if (cargando_) return;
    for (const EnlaceTexto& e : EnlacesTexto(P)) {
        if (control != e.control) continue;
        // Clearing the name of a new variable not yet stored sets no mark, so an untouched or
        // blank name does not count as a name change. A name of spaces only is treated as empty.
        const bool nombreVacio = control == "EditNom" && variableNueva_ && !guardadaUnaVez_ &&
                                 Recortado(*e.texto).empty();
        if (e.marca && !nombreVacio) *e.marca = true;
    }
    modificado_ = true;
}

void TPropsVar::Restaurar(const std::string& control) {
    // With several variables listed, this field is not restored.
    if (control == "EditTexExt" && !unaVariable_) return;
    const std::vector<EnlaceTexto> actuales = EnlacesTexto(P);
    const std::vector<EnlaceTexto> cargados = EnlacesTexto(cargadas_);
    // Only the value goes back; the change mark and modificado_ keep their state.
    for (std::size_t k = 0; k < actuales.size(); ++k)
        if (control == actuales[k].control) *actuales[k].texto = *cargados[k].texto;
    // The type is read from the variable itself, not from the loaded copy.
    if (control == "comboTipo") P.Carac.Tipo = TipoVisualActual();
    if (control == "ComboGrup") P.Carac.Grupo = cargadas_.Carac.Grupo;
    if (control == "cmbNomVarHomlg") P.Carac.Sinonimo = cargadas_.Carac.Sinonimo;
}

// A page the load hid gives way to "Generales", else to the first one shown.
static int PaginaMostrable(const bool* visibles, int pagina) {
    if (pagina >= 0 && pagina < kNumPaginasPropsVar && visibles[pagina]) return pagina;
    if (visibles[kHojaGen]) return kHojaGen;
    for (int p = 0; p < kNumPaginasPropsVar; ++p)
        if (visibles[p]) return p;
    // With no page visible the request is returned unchanged.
    return pagina;
}

void TPropsVar::CargarVariable() {
    if (!Actual()) return;
    if (todoDeshabilitado_) HabilitarControles();
    // Must be set before the controls are cleared, so that change events raised until the end of
    // the load are ignored.
    cargando_ = true;
    LimpiarControles();
    // A page that fails ends the load in the dialog over several variables;
    // the one-variable dialog goes on with the next page.
    const auto cargar = [this](int paso) {
        switch (paso) {
            case kHojaCarac: CargarCaracteristicas(); break;
            case kHojaGrab: CargarGrabacion(); break;
            case kHojaGen: CargarGenerales(); break;
            case kHojaTab: CargarTabulacion(); break;
            default: CargarVersionMacro(); break;
        }
    };
    for (int paso = 0; paso < kNumPaginasPropsVar; ++paso) {
        try {
            cargar(paso);
        } catch (const std::exception&) {
            FalloCarga(paso);
            // Leaves only the loop; the visibility, marks and copy below are still set.
            if (dialogo_ == Dialogo::Varias) break;
        }
    }
    if (ProductoModo()) {
        paginaVisible_[kHojaGrab] = false;
        // rfind with position 0 tests only the start of the text. The page is editable for a new
        // variable or when no listed text lacks the leading asterisk: "*Edad" with "*Sexo" passes,
        // "*Edad" with "Sexo" does not.
        caracteristicasEditables_ =
            variableNueva_ || !Alguna(E(), lista_, [](const TVariable& v) { return v.Texto().rfind('*', 0) != 0; });
        paginaVisible_[kHojaCarac] = caracteristicasEditables_;
        P.Carac.TipoHabilitado = false;
    } else {
        caracteristicasEditables_ = false;
        paginaVisible_[kHojaCarac] = true;
    }
    // Runs after the visibility is settled, since the page shown until now may just have been
    // hidden.
    pagina_ = PaginaMostrable(paginaVisible_, pagina_);
    // A freshly loaded field counts as unchanged. The two check boxes below are not in the link
    // table and are cleared by hand.
    for (const EnlaceTexto& e : EnlacesTexto(P))
        if (e.marca) *e.marca = false;
    P.Grab.Constante.marcado = false;
    P.Grab.Imprescindible.marcado = false;
    modificado_ = false;
    // Copied after the marks are cleared, so the copy holds the state of an unedited load.
    cargadas_ = P;
    cargando_ = false;
}

// An unexpected failure counts as passed in the dialog over several
// variables and as failed in the one-variable dialog.
bool TPropsVar::ValidarPaginas() {
    const auto validar = [this](int paso) {
        if (paso == 0) return ValidarCaracteristicas();
        return paso == 1 ? ValidarGrabacion() : ValidarGenerales();
    };
    for (int paso = 0; paso < 3; ++paso) {
        try {
            if (!validar(paso)) return false;
        } catch (const std::exception&) {
            FalloValidacion(paso);
            if (dialogo_ == Dialogo::Una) return false;
            // The checks not yet run are skipped as well: an exception in step 1 means
            // ValidarGenerales is not called.
            return true;
        }
    }
    return true;
}

bool TPropsVar::AplicarCambios() {
    fallo_ = {};
    // Also refuses a new variable that has no place in the study yet; CrearVariableNueva has to
    // come first.
    if (indice_ < 0 || indice_ >= E().NumVariables()) return false;
    if (!ValidarPaginas()) return false;
    // Follows the store steps so that the handler can report which one failed.
    int paso = 0;
    try {
        // The only store step that can refuse by its result, and it runs first, so a refusal here
        // comes before the other pages are stored.
        if (!GuardarCaracteristicas()) return false;
        paso = 1;
        GuardarGrabacion();
        paso = 2;
        GuardarGenerales();
        paso = 3;
        GuardarTabulacion();
        paso = 4;
        GuardarVersionMacro();
    } catch (const std::exception&) {
        FalloGuardado(paso);
        // The several-variable dialog reports the failure, skips the remaining steps and still
        // ends as applied.
        if (dialogo_ == Dialogo::Una) return false;
    }
    if (ProductoModo() && caracteristicasEditables_) {
        // Keeps the leading asterisk that makes the first page editable at the next load: "Edad"
        // is stored as "*Edad", while "*Edad" stays as it is.
        for (int i : lista_)
            if (TVariable* v = E().Variable(i); v && v->Texto().rfind('*', 0) != 0) v->SetTexto("*" + v->Texto());
    }
    Refrescar();
    // From here on Aceptar and Cancelar apply changes to the existing variable instead of creating
    // another.
    guardadaUnaVez_ = true;
    return true;
}

// True means the caller may go on: nothing to save, a new variable, an answer other than Yes, or a
// successful store. False means the store was refused.
bool TPropsVar::PreguntarGuardar() {
    if (!modificado_ || variableNueva_) return true;
    return Preguntar(kGuardarCambios, kTitulo) != kRespuestaSi || AplicarCambios();
}

TPropsVar::Cierre TPropsVar::Aceptar() {
    if (dialogo_ == Dialogo::Una) {
        // Read before storing, because this dialog stores even without edits. The study ends up
        // marked only if it was already marked or the user changed something.
        const bool antes = E().Modificado;
        if (!AplicarCambios()) return Cierre::Seguir;
        MarcarModificado(antes || modificado_);
        return Cierre::Aceptar;
    }
    // Without changes the several-variable dialog closes and stores nothing.
    if (variableNueva_ || modificado_ || P.Carac.Nombre.marcado) {
        if (variableNueva_ && !guardadaUnaVez_) {
            const Creacion c = CrearVariableNueva();
            // A cancelled creation closes the dialog, while a failed one leaves it open to be
            // corrected.
            if (c == Creacion::Cancelada) return Cierre::Cancelar;
            if (c == Creacion::Fallida) return Cierre::Seguir;
        }
        if (!AplicarCambios()) return Cierre::Seguir;
        MarcarModificado(true);
    }
    return Cierre::Aceptar;
}

TPropsVar::Cierre TPropsVar::Cancelar() {
    const bool nombreCambiado = P.Carac.Nombre.marcado && !Recortado(P.Carac.Nombre.texto).empty();
    if (!modificado_ && !nombreCambiado) return Cierre::Cancelar;
    const int r = PreguntarCancelar(kGuardarCambios, kTitulo);
    if (r == kRespuestaCancelar) return Cierre::Seguir;
    if (r == kRespuestaSi) {
        const bool creada = variableNueva_ && !guardadaUnaVez_;
        const bool ok = creada ? CrearVariableNueva() == Creacion::Creada : AplicarCambios();
        // After Yes the dialog still closes as cancelled, once the data is stored; if creating or
        // storing fails it stays open.
        return ok ? Cierre::Cancelar : Cierre::Seguir;
    }
    // The variable this dialog created, wherever it is now.
    if (variableNueva_ && guardadaUnaVez_ && creada_) {
        // Found by its entry, since its index may have shifted since it was created. A negative
        // result means it is no longer in the study and there is nothing to delete.
        const int i = E().IndiceEntrada(creada_);
        if (i >= 0) E().BorrarVariable(i);
        creada_ = nullptr;
        Refrescar();
    }
    return Cierre::Cancelar;
}

// The Grabación page: the data-entry properties and the fixed-column layout,
// with its tools over the whole study.
#include <algorithm>

#include "model/CodComList.h"
#include "model/VariableFisica.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "study/MantenimientoFormulas.h"
#include "variables/PropsVar.h"
#include "variables/PropsVarInterno.h"

using namespace propsvar;

namespace {

constexpr const char* kTituloEntrada = "Entrada de datos";
constexpr const char* kValorIncorrecto = "El valor introducido no es correcto";
constexpr std::size_t kMaxComentario = 255;
constexpr int kMaxTamGrabacion = 255;

// Gives null for a variable that is not a physical one. The readers below turn that into an empty
// text or 0, and GuardarGrabacion skips those properties.
TVariableFisica* Fisica(TVariable* v) { return dynamic_cast<TVariableFisica*>(v); }
const TVariableFisica* Fisica(const TVariable& v) { return dynamic_cast<const TVariableFisica*>(&v); }
std::string Intro(const TVariable& v) { return Fisica(v) ? Fisica(v)->GetTextoActual() : std::string(); }
std::string Comentario(const TVariable& v) { return Fisica(v) ? Fisica(v)->ComentarioGrabacion : std::string(); }
int Dlg(const TVariable& v) { return Fisica(v) ? Fisica(v)->CodigosNoExistentes : 0; }

// The display types whose values are never entered: order, random, the
// recording date, synonym, expression, virtual, the recording time.
bool NoSeGraba(int tipoVisual) { return tipoVisual >= 9 && tipoVisual <= 15; }

}  // namespace

// Loads the page in one of two ways: directly from the current variable, or by the shared-value
// rule over the list. Both ways also set anchoColumna_, which CambiarColumnaInicio needs.
void TPropsVar::CargarGrabacion() {
    TPaginaGrabacion& g = P.Grab;
    // One listed variable without this flag is enough to hide the page, and its fields are then
    // left unloaded.
    if (Alguna(E(), lista_, [](const TVariable& v) { return !v.Indicador16(); })) {
        paginaVisible_[kHojaGrab] = false;
        return;
    }
    paginaVisible_[kHojaGrab] = true;
    const TVariable& v = *Actual();
    g.PanelDlg = v.TipoDato() == 1 || v.TipoDato() == 2;
    if (unaVariable_) {
        g.ColIni = TextoEntero(v.ColumnaInicial);
        g.ColFin = TextoEntero(v.ColumnaFinal);
        // This is the distance between the columns, one less than the width. Columns 5 to 8 give
        // 3, so moving the start to 10 moves the end to 13.
        anchoColumna_ = v.ColumnaFinal - v.ColumnaInicial;
        g.ValDef.texto = v.Expresion();
        g.Constante.valor = v.Constante;
        g.Imprescindible.valor = v.Imprescindible;
        g.SaltosRojo = NumSaltos(indice_) > 0;
        g.FiltrosRojo = NumFiltros(indice_) > 0;
        g.ControlesRojo = NumControles(indice_) > 0;
        g.ValIntro.texto = Intro(v);
        g.TamCampo = TextoEntero(v.TamCampo);
        g.TamCampoGrabacion = TextoEntero(v.TamCampoGrabacion);
        g.Comentario.texto = Comentario(v);
        g.CambioPagina = MarcaDe(v.CambioPagina);
        g.SenalSonora = MarcaDe(v.SenalSonora);
        g.Dlg = Dlg(v);
        return;
    }
    // There is no common width over several variables, so typing a start column puts the same
    // number in the end column.
    anchoColumna_ = 0;
    const auto ini = Comun(E(), lista_, [](const TVariable& x) { return x.ColumnaInicial; });
    const auto fin = Comun(E(), lista_, [](const TVariable& x) { return x.ColumnaFinal; });
    // The columns are shown only when both are shared, so that a start is never paired with
    // another variable's end.
    if (ini && fin) {
        g.ColIni = TextoEntero(*ini);
        g.ColFin = TextoEntero(*fin);
    }
    g.ValDef.texto = TextoComun(E(), lista_, [](const TVariable& x) { return x.Expresion(); });
    g.ValIntro.texto = TextoComun(E(), lista_, Intro);
    g.Comentario.texto = TextoComun(E(), lista_, Comentario);
    g.TamCampo = TextoComun(E(), lista_, [](const TVariable& x) { return TextoEntero(x.TamCampo); });
    g.TamCampoGrabacion = TextoComun(E(), lista_, [](const TVariable& x) { return TextoEntero(x.TamCampoGrabacion); });
    // This value has no grayed state, so differing variables show as false. GuardarGrabacion
    // writes it only when the field is marked.
    g.Constante.valor = MarcaComun(E(), lista_, [](const TVariable& x) { return x.Constante; }) == Marca::Si;
    g.Imprescindible.valor = MarcaComun(E(), lista_, [](const TVariable& x) { return x.Imprescindible; }) == Marca::Si;
    g.CambioPagina = MarcaComun(E(), lista_, [](const TVariable& x) { return x.CambioPagina; });
    g.SenalSonora = MarcaComun(E(), lista_, [](const TVariable& x) { return x.SenalSonora; });
    // The value -1 stands for differing variables, and GuardarGrabacion stores nothing for it.
    g.Dlg = Comun(E(), lista_, Dlg).value_or(-1);
    const TIntegerList l = ListaEnteros();
    g.SaltosRojo = E().AlgunaConSaltos(l);
    g.FiltrosRojo = E().AlgunaConFiltros(l);
    g.ControlesRojo = E().AlgunaConControles(l);
}

bool TPropsVar::ValidarGrabacion() {
    const TPaginaGrabacion& g = P.Grab;
    // The order is tested only when both columns are filled. Equal columns pass, as a field one
    // column wide: 7 to 7 is accepted and 7 to 6 is not.
    if (!Recortado(g.ColIni).empty() && !Recortado(g.ColFin).empty()) {
        const auto ini = Entero(g.ColIni);
        const auto fin = Entero(g.ColFin);
        if (!ini || !fin || *fin < *ini) {
            MostrarError("Los valores de columnado no son correctos", kTituloEntrada);
            Fallar(kHojaGrab, "spinColIni");
            return false;
        }
    }
    for (int i : lista_) {
        const TVariable* v = E().Variable(i);
        // Display types from 9 up are not checked against the default and initial values.
        if (!v || v->TipoVisual() >= 9) continue;
        for (const auto& [texto, control] : {std::pair{&g.ValDef.texto, "EditValDef"}, {&g.ValIntro.texto, "EditValIntro"}}) {
            // An empty text is accepted as no value; any other must be valid for each listed
            // variable, because validity is asked with the variable's index.
            if (texto->empty() || ValorTextoValido(*texto, i)) continue;
            MostrarError(kValorIncorrecto, kTituloEntrada);
            Fallar(kHojaGrab, control);
            return false;
        }
    }
    return true;
}

void TPropsVar::GuardarGrabacion() {
    const TPaginaGrabacion& g = P.Grab;
    // The study's option is read once and handed to both column setters for every variable.
    const bool desplazar = E().Opciones.ActCol;
    for (int i : lista_) {
        TVariable* v = E().Variable(i);
        if (!v) continue;
        if (NoSeGraba(v->TipoVisual())) return;
        // The start is set before the end. An empty or unreadable field leaves that column as it
        // was, which is how a selection with differing columns keeps them.
        if (const auto n = Entero(g.ColIni)) FijarColumnaInicial(E(), i, *n, desplazar);
        if (const auto n = Entero(g.ColFin)) FijarColumnaFinal(E(), i, *n, desplazar);
        if (g.ValDef.marcado) v->SetTexto2(g.ValDef.texto);
        if (g.Constante.marcado) v->Constante = g.Constante.valor;
        if (g.Imprescindible.marcado) v->Imprescindible = g.Imprescindible.valor;
        TVariableFisica* f = Fisica(v);
        if (f && g.ValIntro.marcado) f->SetTextoActual(g.ValIntro.texto);
        // Only 0 to 254 is stored. Any other number, like an empty field, leaves the variable's
        // size unchanged without a message.
        if (const auto n = Entero(g.TamCampoGrabacion); n && *n >= 0 && *n < kMaxTamGrabacion) v->TamCampoGrabacion = *n;
        if (f && g.Comentario.marcado) f->ComentarioGrabacion = cp1252::Left(g.Comentario.texto, kMaxComentario);
        // The negative mark for differing variables must be stopped here, since the cast to an
        // unsigned byte would turn -1 into 255.
        if (f && g.Dlg >= 0) f->CodigosNoExistentes = static_cast<std::uint8_t>(g.Dlg);
        Guardar(g.CambioPagina, v->CambioPagina);
        Guardar(g.SenalSonora, v->SenalSonora);
    }
    E().Modificado = true;
}

// Keeps the width while the start moves: the end becomes the start plus anchoColumna_. A negative
// start becomes 0 and leaves the end alone, and text that is not a whole number is kept as typed.
void TPropsVar::CambiarColumnaInicio(const std::string& texto) {
    P.Grab.ColIni = texto;
    Cambiado();
    const auto n = Entero(texto);
    if (!n) return;
    if (*n < 0)
        P.Grab.ColIni = "0";
    else
        P.Grab.ColFin = TextoEntero(static_cast<long long>(*n) + anchoColumna_);
}

// The end moves alone. It does not update anchoColumna_, so a later change of the start still uses
// the distance found at loading.
void TPropsVar::CambiarColumnaFin(const std::string& texto) {
    P.Grab.ColFin = texto;
    Cambiado();
    if (const auto n = Entero(texto); n && *n < 0) P.Grab.ColFin = "0";
}

// Works on every variable of the study, not only the listed ones, and writes to them at once
// without waiting for the dialog to be saved. Only the size field is refreshed, from the current
// variable.
void TPropsVar::CalcularTamanosGrabacion() {
    for (int i = 0; i < E().NumVariables(); ++i) E().Variable(i)->TamCampoGrabacion = AnchoCampo(E(), i);
    if (const TVariable* v = Actual()) P.Grab.TamCampoGrabacion = TextoEntero(v->TamCampoGrabacion);
    E().Modificado = true;
}

// Unlike the calculation above, this changes only the field. The variables get the 0 when
// GuardarGrabacion runs.
void TPropsVar::LimpiarTamanosGrabacion() {
    P.Grab.TamCampoGrabacion = "0";
    Cambiado();
}

namespace {

bool FueraDeColumnas(int tipoDato) { return tipoDato == 13 || tipoDato == 14; }

// Widths from the longest value text of each variable over the selected
// records (the current record when none is selected); a multiple variable
// takes its number of codes.
std::vector<int> AnchosDeDatos(TEstudi& e) {
    const int n = e.NumVariables();
    // Starting from 1 gives a variable whose values are all empty one column. The types outside
    // the layout get 0, which RecalcularColumnas takes as the sign to skip them.
    std::vector<int> anchos(static_cast<std::size_t>(n), 1);
    for (int i = 0; i < n; ++i)
        if (FueraDeColumnas(e.Variable(i)->TipoDato())) anchos[static_cast<std::size_t>(i)] = 0;
    TformBarPro::Iniciar("Calculando longitudes máximas", e.NumRegistrosSeleccionados());
    e.PrimerSeleccionado();
    // The body runs before the next record is asked for, so at least one record is always
    // measured.
    do {
        for (int i = 0; i < n; ++i) {
            int& ancho = anchos[static_cast<std::size_t>(i)];
            const int tipo = e.Variable(i)->TipoDato();
            if (FueraDeColumnas(tipo)) continue;
            // The width of a multiple variable does not depend on the record, so it is assigned
            // rather than compared with the longest so far.
            if (tipo == 2)
                ancho = e.Variable(i)->NumCodigos();
            else
                ancho = std::max(ancho, static_cast<int>(cp1252::Length(e.LeerValorActual(i))));
        }
        TformBarPro::Avanzar();
    } while (e.SiguienteSeleccionado());
    TformBarPro::Terminar();
    return anchos;
}

}  // namespace

// Lays the variables out one after another from column 1, in study order. Option 1 takes the
// stored recording sizes; any other value measures the data. The study is changed at once and
// CargarVariable then reloads the dialog.
void TPropsVar::RecalcularColumnas(int opcion) {
    TEstudi& e = E();
    int columna = 1;
    if (opcion == 1) {
        for (int i = 0; i < e.NumVariables(); ++i) {
            TVariable* v = e.Variable(i);
            // Types outside the layout use up no columns and keep the ones they already had.
            if (FueraDeColumnas(v->TipoDato())) continue;
            v->ColumnaInicial = columna;
            // Here columna moves to the first free column, so the end is one less. Sizes 3 and 2
            // give columns 1 to 3 and 4 to 5.
            columna += v->TipoDato() == 2 ? v->NumCodigos() : v->TamCampoGrabacion;
            v->ColumnaFinal = columna - 1;
        }
    } else {
        const std::vector<int> anchos = AnchosDeDatos(e);
        for (int i = 0; i < e.NumVariables(); ++i) {
            const int ancho = anchos[static_cast<std::size_t>(i)];
            if (ancho <= 0) continue;
            e.Variable(i)->ColumnaInicial = columna;
            e.Variable(i)->ColumnaFinal = columna + ancho - 1;
            columna += ancho;
        }
    }
    e.Modificado = true;
    CargarVariable();
}

void TPropsVar::EliminarColumnas() {
    // The deletion covers the whole study, not just the listed variables, so it is confirmed
    // first.
    if (Preguntar("Esta opción eliminará los valores de columnado de todas las variables\r¿Está seguro de que desea "
                  "continuar?",
                  kTitulo) == kRespuestaNo)
        return;
    BorrarColumnas(E());
    E().Modificado = true;
    // The fields still hold the old columns, and a later save would write them back, so the page
    // is reloaded.
    CargarVariable();
}

/*
 * Takes typed or pasted values through one path: static checks on the text, a provisional write,
 * the variable's rules run against the written record, then confirmation or a full undo. Only
 * after confirmation come the warnings, new codes, time stamps and the move to the next variable.
 * Verification shares the static checks but compares the stored forms, and enters the writing path
 * only when the user agrees to replace the value. The entered record, its text lines and its
 * verified marks are reset together whenever another record is started.
 */
#include "entry/EntradaDatos.h"

#include <algorithm>

#include "entry/BloqueoRegistros.h"
#include "entry/EscrituraProvisional.h"
#include "entry/ReglasEntrada.h"
#include "entry/TextosDatos.h"
#include "model/CodigoList.h"
#include "model/Saltos.h"
#include "model/StringUtils.h"
#include "model/VariableFisica.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ComprobacionDatos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

constexpr const char* kTextoEstructuraBloqueada =
    "No se pueden grabar datos mientras la estructura del estudio está bloqueada.";
constexpr const char* kTextoRegistroBloqueado = "El registro está bloqueado y no se puede modificar:";
constexpr const char* kTextoNoEsEntrada = "La variable no admite la entrada de datos:";
constexpr const char* kTextoImprescindible = "Es imprescindible dar un valor a la variable";
constexpr const char* kTextoValorNoValido = "El valor no es válido para la variable";
constexpr const char* kTextoCodigoNoExiste = "El código no existe en la variable";
constexpr const char* kTextoDestinoNoExiste = "No existe la variable de destino del salto:";
constexpr const char* kTextoControl = "No se cumple un control de la variable";
constexpr const char* kTituloVerificacion = "Verificación de datos";
constexpr const char* kTextoNoCoincide = "El valor tecleado no coincide con el grabado.";
constexpr const char* kTextoGrabado = "Valor grabado:";
constexpr const char* kTextoTecleado = "Valor tecleado:";
constexpr const char* kPreguntaSustituir = "¿Desea sustituir el valor grabado?";
constexpr const char* kTextoSinDatosQueVerificar = "Un registro nuevo no tiene datos que verificar.";

// Visual types of the recording date and the recording time.
constexpr int kFechaGrabacion = 11;
constexpr int kHoraGrabacion = 15;

std::string Frase(const char* texto, const std::string& dato) { return Traducir(texto) + " " + dato; }

// Texts that stand for themselves instead of naming a code, so the search for missing codes passes
// over them.
bool EsMarca(const std::string& t) { return t.empty() || t == " " || t == "-" || t == "+" || t == "&" || t == ","; }

}  // namespace

// True implies a non-null TVariableFisica, which is what lets Comprobar dereference Fisica() once
// the cell is found editable.
bool EsVariableDeEntrada(const TVariable* variable) {
    return variable && variable->Indicador16() && dynamic_cast<const TVariableFisica*>(variable) != nullptr;
}

TEntradaDatos::TEntradaDatos(TEstudi& estudio) : estudio_(estudio), reglas_(std::make_unique<TReglasEntrada>(estudio)) {
    IniciarRegistro(0);
}

TEntradaDatos::~TEntradaDatos() = default;

void TEntradaDatos::IniciarRegistro(int registro) {
    // The upper bound is NumRegistros() itself, not the last index: with 10 records, 10 is the new
    // record, and an empty study starts on it with 0.
    registro_ = std::clamp(registro, 0, estudio_.NumRegistros());
    const int n = estudio_.NumVariables();
    lineas_.assign(static_cast<std::size_t>(n), std::string());
    verificadas_.assign(static_cast<std::size_t>(n), false);
    // A new record has nothing stored to read and no index to make current, so its lines stay
    // empty.
    if (RegistroNuevo()) return;
    estudio_.FijarRegistroActual(registro_);
    for (int v = 0; v < n; ++v) lineas_[static_cast<std::size_t>(v)] = estudio_.LeerValor(registro_, v);
}

bool TEntradaDatos::RegistroNuevo() const { return registro_ >= estudio_.NumRegistros(); }

std::string TEntradaDatos::TextoLinea(int variable) const {
    if (variable < 0 || static_cast<std::size_t>(variable) >= lineas_.size()) return {};
    return lineas_[static_cast<std::size_t>(variable)];
}

TVariableFisica* TEntradaDatos::Fisica(int variable) const {
    return dynamic_cast<TVariableFisica*>(estudio_.Variable(variable));
}

// The reasons go from the widest to the narrowest, study, record, variable, and the first that
// applies is the one told.
std::string TEntradaDatos::MotivoNoEditable(int registro, int variable) const {
    if (estudio_.Opciones.BloqEstructura != 0) return Traducir(kTextoEstructuraBloqueada);
    if (RegistroBloqueado(estudio_.Opciones, registro))
        return Frase(kTextoRegistroBloqueado, numfmt::IntToStr(registro + 1));
    const TVariable* v = estudio_.Variable(variable);
    if (!EsVariableDeEntrada(v)) return Frase(kTextoNoEsEntrada, v ? v->Nombre() : std::string());
    return {};
}

TResultadoEntrada TEntradaDatos::Aceptar(int variable, const std::string& texto) {
    TResultadoEntrada r = Procesar(variable, texto, Modo::Grabacion);
    if (!r.aceptado) MostrarError(r.motivo, kTituloEntrada);
    return r;
}

TResultadoEntrada TEntradaDatos::Pegar(int registro, int variable, const std::string& texto) {
    if (registro != registro_) IniciarRegistro(registro);
    return Procesar(variable, texto, Modo::Pegado);
}

// The typed text as it is stored: the "Intro" value for an empty text.
std::string TEntradaDatos::Comprobar(int registro, int variable, std::string& texto) const {
    // This must come first: an empty reason guarantees that Fisica() below is not null.
    std::string motivo = MotivoNoEditable(registro, variable);
    if (!motivo.empty()) return motivo;
    TVariableFisica& v = *Fisica(variable);
    // Tested before the "Intro" value is filled in, so a variable that must have a value refuses
    // an empty text even when it has a default to offer.
    if (v.Imprescindible && (texto.empty() || texto == " ")) return Frase(kTextoImprescindible, v.Nombre());
    // Changes the caller's string, so that what is checked here is also what gets written and kept
    // as the typed line.
    if (texto.empty()) texto = v.GetTextoActual();
    if (!ValorValido(estudio_, texto, variable)) return Frase(kTextoValorNoValido, v.Nombre());
    if (v.CodigosNoExistentes == TVariableFisica::kNoAceptar && !CodigosQueFaltan(v, texto).empty())
        return Frase(kTextoCodigoNoExiste, v.Nombre());
    return {};
}

// The parts of a categorical or multiple value that no code holds.
std::vector<std::string> TEntradaDatos::CodigosQueFaltan(const TVariable& v, const std::string& texto) const {
    std::vector<std::string> faltan;
    // A variable without codes reports nothing missing, and so takes texts that a code list would
    // refuse.
    if (v.NumCodigos() == 0 || (v.TipoDato() != 1 && v.TipoDato() != 2) || EsMarca(texto)) return faltan;
    // Type 2 holds several codes in one text, split at the regional list separator. With ";" and
    // only code 1 defined, "1; 7" gives "1" and "7" after trimming, and "7" is reported; type 1
    // looks up the whole text as one code.
    const std::vector<std::string> partes =
        v.TipoDato() == 2 ? PartirCampos(texto, CurrentWorkspace().Regional.list) : std::vector<std::string>{texto};
    for (std::string parte : partes) {
        RecortarBlancos(parte);
        if (!EsMarca(parte) && v.Codigos().CodigosDeTexto(parte).Count() == 0) faltan.push_back(parte);
    }
    return faltan;
}

TResultadoEntrada TEntradaDatos::Procesar(int variable, std::string texto, Modo modo) {
    TResultadoEntrada r;
    r.registro = registro_;
    r.motivo = Comprobar(registro_, variable, texto);
    if (!r.motivo.empty()) return r;
    std::vector<std::string> avisos;
    const std::string anterior = TextoLinea(variable);
    // Set before the rules run, because they may ask for the typed text of this variable; the
    // former text is kept for a refusal.
    lineas_[static_cast<std::size_t>(variable)] = texto;
    {
        // The block sets the lifetime of the write: leaving it without Confirmar() undoes the
        // value, or removes the record added for it, before anything below runs.
        TEscrituraProvisional escritura(estudio_, registro_, variable, texto);
        if (escritura.Valida()) {
            // The rules read the current record, and for a new one the index exists only after the
            // write.
            estudio_.FijarRegistroActual(escritura.Registro());
            r.motivo = ComprobarReglas(variable, texto, modo, avisos);
            if (r.motivo.empty()) {
                escritura.Confirmar();
                // From here RegistroNuevo() is false: with 10 records the new one was 10, and once
                // it is stored NumRegistros() is 11.
                registro_ = escritura.Registro();
            }
        } else {
            r.motivo = Frase(kTextoValorNoValido, estudio_.NombreVariable(variable));
        }
    }
    if (!r.motivo.empty()) {
        // The destructor has already restored the study; the text line is kept here, so it has to
        // be put back by hand.
        lineas_[static_cast<std::size_t>(variable)] = anterior;
        return r;
    }
    r.aceptado = true;
    r.registro = registro_;
    // Shown only now, so a value refused by a later check does not first bring up the warnings of
    // earlier ones.
    for (const std::string& aviso : avisos) MostrarMensaje(aviso, kTituloEntrada);
    TrasAceptar(variable, texto);
    // The jump of the accepted variable goes first, then the filters of the variable it lands on.
    // A paste simply names the next variable and writes no "-".
    r.siguiente = modo == Modo::Grabacion ? Avanzar(Saltar(variable), true) : variable + 1;
    return r;
}

// Checks whose condition holds on a value other than "-": the warning ones are
// kept for later, the first other one refuses the value. Then the target of
// the jump that holds must exist.
std::string TEntradaDatos::ComprobarReglas(int variable, const std::string& texto, Modo modo,
                                           std::vector<std::string>& avisos) {
    const TVariableFisica& v = *Fisica(variable);
    if (texto != "-") {
        for (int n = 0; n < v.Controles.Count(); ++n) {
            const TControl& c = v.Controles.Control(n);
            // A control describes the faulty case: its condition holding is what warns or refuses.
            if (!reglas_->Cumple(c.Condicion())) continue;
            const std::string mensaje = c.Mensaje().empty() ? Frase(kTextoControl, v.Nombre()) : c.Mensaje();
            if (c.Modo() != TControl::kModoAviso) return mensaje;
            if (modo == Modo::Grabacion) avisos.push_back(mensaje);
        }
    }
    // A paste does not follow jumps, so a missing target is no reason to refuse the value.
    if (modo == Modo::Pegado) return {};
    const int salto = reglas_->PrimeraQueCumple(v.Saltos);
    if (salto >= 0) {
        const std::string& destino = v.Saltos.Salto(salto).Destino();
        if (reglas_->Destino(variable, destino) == kDestinoInexistente) return Frase(kTextoDestinoNoExiste, destino);
    }
    return {};
}

void TEntradaDatos::TrasAceptar(int variable, const std::string& texto) {
    TVariableFisica& v = *Fisica(variable);
    // Codes are added only after acceptance, so a refused value leaves the code list as it was.
    // Each missing part is passed as both arguments of the new code.
    if (v.CodigosNoExistentes == TVariableFisica::kAceptarYAnadir)
        for (const std::string& parte : CodigosQueFaltan(v, texto)) v.AnadirCodigo(parte, parte);
    Estampar();
    if (verificando_) verificadas_[static_cast<std::size_t>(variable)] = true;
}

// The recording date and time variables take the moment of the write.
void TEntradaDatos::Estampar() {
    for (int v = 0; v < estudio_.NumVariables(); ++v) {
        const int tipo = estudio_.Variable(v)->TipoVisual();
        if (tipo == kFechaGrabacion || tipo == kHoraGrabacion) estudio_.EscribirValor(registro_, v, "");
    }
}

int TEntradaDatos::Saltar(int variable) {
    const int siguiente = variable + 1;
    const TVariableFisica* v = Fisica(variable);
    const int salto = v ? reglas_->PrimeraQueCumple(v->Saltos) : -1;
    if (salto < 0) return siguiente;
    const int destino = reglas_->Destino(variable, v->Saltos.Salto(salto).Destino());
    // Jumps only go forward. From variable 3, a jump to 7 puts "-" in 4, 5 and 6 and returns 7,
    // while a jump to 2 writes nothing and returns 4.
    if (destino <= siguiente) return siguiente;
    PonerGuiones(siguiente, destino);
    return destino;
}

// The range excludes hasta, the variable that will be asked. Values stored earlier in the typed
// variables passed over are replaced by "-".
void TEntradaDatos::PonerGuiones(int desde, int hasta) {
    if (RegistroNuevo()) return;
    for (int w = desde; w < hasta; ++w) {
        // Variables that are not typed keep their values, and those already at "-" are not written
        // again.
        if (!EsVariableDeEntrada(estudio_.Variable(w)) || TextoLinea(w) == "-") continue;
        estudio_.EscribirValor(registro_, w, "-");
        lineas_[static_cast<std::size_t>(w)] = "-";
    }
}

int TEntradaDatos::SiguientePregunta(int desde) { return Avanzar(desde, false); }

int TEntradaDatos::Avanzar(int desde, bool escribir) {
    const int n = estudio_.NumVariables();
    if (!RegistroNuevo()) estudio_.FijarRegistroActual(registro_);
    int w = std::max(desde, 0);
    while (w < n) {
        const TVariableFisica* f = Fisica(w);
        if (!EsVariableDeEntrada(f)) {
            ++w;
            continue;
        }
        // Filters are conditions on stored data, so on a new record none is tried and the first
        // typed variable is asked.
        const int filtro = RegistroNuevo() ? -1 : reglas_->PrimeraQueCumple(f->Filtros);
        if (filtro < 0) break;
        const int destino = reglas_->Destino(w, f->Filtros.Salto(filtro).Destino());
        // A filter whose target does not exist is not followed: its variable is asked instead.
        if (destino == kDestinoInexistente) break;
        // Moving on by at least one guarantees that the loop ends: at variable 4, a filter to 8
        // continues at 8, and one to 2 continues at 5.
        const int hasta = std::max(destino, w + 1);
        // Written before the next filter is tried, so that later filters already see the "-" in
        // the record.
        if (escribir) PonerGuiones(w, hasta);
        w = hasta;
    }
    // A target past the last variable is cut to NumVariables(), the value that tells callers the
    // record is finished.
    return std::min(w, n);
}

// ---- double entry

void TEntradaDatos::SetVerificando(bool verificando) {
    // Turning the mode on or off restarts the record either way: the count goes to zero, the marks
    // are cleared and the lines are read again.
    verificando_ = verificando;
    discrepancias_ = 0;
    IniciarRegistro(registro_);
}

bool TEntradaDatos::Verificada(int variable) const {
    return variable >= 0 && static_cast<std::size_t>(variable) < verificadas_.size() &&
           verificadas_[static_cast<std::size_t>(variable)];
}

bool TEntradaDatos::MostrarOriginal() const {
    const TEstudi* primero = CurrentWorkspace().PrimerEstudio;
    return (primero ? primero->Opciones.MosDadesOr : estudio_.Opciones.MosDadesOr) != 0;
}

TResultadoEntrada TEntradaDatos::Verificar(int variable, const std::string& texto) {
    TResultadoEntrada r;
    r.registro = registro_;
    if (RegistroNuevo()) {
        r.motivo = Traducir(kTextoSinDatosQueVerificar);
        MostrarError(r.motivo, kTituloVerificacion);
        return r;
    }
    // A copy, because Comprobar may replace an empty text with the "Intro" value, which is then
    // the one compared.
    std::string tecleado = texto;
    r.motivo = Comprobar(registro_, variable, tecleado);
    if (!r.motivo.empty()) {
        MostrarError(r.motivo, kTituloEntrada);
        return r;
    }
    const std::string grabado = estudio_.LeerValor(registro_, variable);
    std::string leido;
    {
        // Writing the typed text and reading it back compares both values as the study stores
        // them, not as they were keyed. It is never confirmed, so the stored value returns at the
        // end of the block.
        TEscrituraProvisional prueba(estudio_, registro_, variable, tecleado);
        leido = estudio_.LeerValor(registro_, variable);
    }
    if (leido != grabado) {
        // Counted before the question, so it includes the differences where the user keeps the
        // stored value.
        ++discrepancias_;
        const std::string pregunta = Traducir(kTextoNoCoincide) + "\r" + Frase(kTextoGrabado, grabado) + "\r" +
                                     Frase(kTextoTecleado, leido) + "\r" + Traducir(kPreguntaSustituir);
        // Replacing takes the full path, rules included, and can still be refused; the variable is
        // then not marked as verified here.
        if (Preguntar(pregunta, kTituloVerificacion) == kRespuestaSi) return Aceptar(variable, tecleado);
    }
    // Reached when the values agree or the user keeps the stored one; both count as verified.
    verificadas_[static_cast<std::size_t>(variable)] = true;
    r.aceptado = true;
    const TVariableFisica* f = Fisica(variable);
    const int salto = f ? reglas_->PrimeraQueCumple(f->Saltos) : -1;
    // Jumps are followed on the stored value without writing "-", since verifying must leave the
    // other variables untouched. The maximum below keeps a backward jump from returning to an
    // earlier variable.
    const int destino = salto >= 0 ? reglas_->Destino(variable, f->Saltos.Salto(salto).Destino()) : variable + 1;
    r.siguiente = SiguientePregunta(std::max(destino, variable + 1));
    return r;
}

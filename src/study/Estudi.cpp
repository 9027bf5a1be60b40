/*
 * Holds the ordered list of a study's variables and keeps in step what depends on positions in it:
 * the name index, the cached first stored variable, the record selection, the weighting variable
 * and the links of synonyms. A new variable has its key entered in the index first and is then
 * appended by Anexar, so the two steps must agree on the position. Removal runs the other way:
 * synonyms are released and the old record count is read, then the entry goes, the index is
 * rebuilt and CambioEstructura settles the rest. Look-ups by name go through the index, which
 * repairs itself when an entry turns out to be stale.
 */
#include "study/Estudi.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "model/MotivoNombre.h"
#include "model/Recortes.h"
#include "model/StringUtils.h"
#include "model/VariableExpAri.h"
#include "model/VariableFisica.h"
#include "model/VariableSinonimo.h"
#include "model/VariableVirtual.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "study/EstudioActual.h"
#include "study/MantenimientoFormulas.h"
#include "study/Workspace.h"

namespace {

// Counted in characters, not bytes: the names are UTF-8, so a name with "Ñ" may take more than 20
// bytes and still fit.
constexpr std::size_t kMaxNombre = 20;

// The form under which the index holds a name. Names that differ only in case share one key, so
// they count as the same variable in look-ups.
std::string Clave(const std::string& nombre) { return cp1252::Upper(SinBlancos(nombre)); }

std::string ClaveDe(const TVariable* v) { return v ? Clave(v->Nombre()) : std::string(); }

// Upper case, "-" and "." as "_".
std::string NormalizarNombre(const std::string& nombre) {
    std::string n = cp1252::Upper(nombre);
    for (char& c : n)
        if (c == '-' || c == '.') c = '_';
    return n;
}

// An upper-case letter without its accent; other characters as they are.
char32_t SinAcento(char32_t c) {
    // The two strings run in parallel: the position found in the first picks the plain letter in
    // the second, so a letter added to one needs its partner at the same place in the other. "Ç"
    // and "Ñ" are left out because CaracterDeNombre accepts them as they are.
    constexpr std::u32string_view kConAcento = U"ÁÀÂÄÃÅÉÈÊËÍÌÎÏÓÒÔÖÕØÚÙÛÜÝŸ";
    constexpr std::string_view kSinAcento = "AAAAAAEEEEIIIIOOOOOOUUUUYY";
    const std::size_t i = kConAcento.find(c);
    return i == std::u32string_view::npos ? c : static_cast<char32_t>(kSinAcento[i]);
}

bool CaracterDeNombre(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' || c == U'Ç' || c == U'Ñ';
}

// The accents folded and every character a name cannot hold as "_"; a name
// that does not start with a letter or "$" gets a "V" in front.
std::string NombreDeCaracteresLegibles(const std::string& nombre) {
    std::string limpio = NormalizarNombre(nombre);
    RecortarBlancos(limpio);
    std::string legible;
    for (std::size_t pos = 0; pos < limpio.size();) {
        const char32_t c = SinAcento(cp1252::NextCodePoint(limpio, pos));
        cp1252::AppendUtf8(legible, CaracterDeNombre(c) ? c : U'_');
    }
    // The "V" goes in before the cut, so a 20-character name that starts with a digit loses its
    // last character. A name left empty becomes just "V".
    if (legible.empty() || !((legible[0] >= 'A' && legible[0] <= 'Z') || legible[0] == '$')) legible.insert(0, "V");
    return cp1252::Left(legible, kMaxNombre);
}

// The letters and digits of a name, cut to what a name holds after a "V".
std::string LetrasYCifras(const std::string& nombre) {
    std::string resto;
    for (std::size_t pos = 0; pos < nombre.size();) {
        const char32_t c = cp1252::NextCodePoint(nombre, pos);
        if (CaracterDeNombre(c) && c != U'_' && c != U'$') cp1252::AppendUtf8(resto, c);
    }
    // One character less than the limit, since NombreLegible puts a "V" in front of the result.
    return cp1252::Left(resto, kMaxNombre - 1);
}

// The stem, or stem + "_1", "_2" ..., that reads and no variable of the study
// has; false when a suffix does not read or none is free.
bool NombreLibreQueLee(const TEstudi& e, const std::string& raiz, std::string& legible) {
    legible = raiz;
    if (TVariable::NombreValido(legible) && e.IndiceVariable(legible) < 0) return true;
    // The candidates differ one from another, so past the variable count one is free.
    for (int n = 1; n <= e.NumVariables() + 1; ++n) {
        const std::string sufijo = "_" + std::to_string(n);
        // The stem gives way to the suffix, so the candidate stays within 20 characters: with
        // "_12" at most 17 characters of the stem are kept.
        legible = cp1252::Left(raiz, kMaxNombre - std::min(kMaxNombre, sufijo.size())) + sufijo;
        if (!TVariable::NombreValido(legible)) return false;
        if (e.IndiceVariable(legible) < 0) return true;
    }
    return false;
}

}  // namespace

TEstudi::TEstudi() : regAct_(std::make_unique<TVariableBooleana>(kNombreRegAct)) { Reiniciar(); }

// The shared variable environment may still point at this study; it is cleared only in that case,
// so destroying one study does not unhook another that has taken its place.
TEstudi::~TEstudi() {
    if (EntornoVariables() == this) FijarEntornoVariables(nullptr);
}

// Sets the descriptive fields, the counters and the card layout to their starting values and reads
// the options from the configuration. The variables, the name index, Bases and Grupos are not
// touched; VaciarListaVariables deals with those.
void TEstudi::Reiniciar() {
    CondicionSeleccion.clear();
    DescripcionSeleccion.clear();
    NombreFichero.clear();
    Descripcion.clear();
    Modificado = false;
    registroActual_ = 0;
    numSeleccionados_ = 0;
    GruposCalculoUni = false;
    GruposCalculoCom = false;
    TipoExportacion = 1;
    ColumnasTarjeta = 80;
    TarjetasRegistro = 8;
    Opciones.LeerConfiguracion();
}

// The record count is read before the list is cleared, because CambioEstructura compares it with
// the count afterwards to decide whether the selection flags must be cut. The index is emptied
// together with the list, so no key points at a position that has gone.
void TEstudi::VaciarListaVariables() {
    const int antes = NumRegistros();
    variables_.clear();
    nombres_.Vaciar();
    CambioEstructura(antes);
    Bases.Vaciar();
    BasesCodigos.Vaciar();
    Grupos = TGruposVar();
    numSeleccionados_ = 0;
    CondicionSeleccion.clear();
    DescripcionSeleccion.clear();
    NombreFichero = kSinTitulo;
    Descripcion.clear();
}

bool TEstudi::Cerrar() {
    VaciarListaVariables();
    Opciones.Vaciar();
    Codigo.clear();
    return true;
}

bool TEstudi::VaciarVariables() {
    VaciarListaVariables();
    return true;
}

void TEstudi::HacerActual() {
    Workspace& ws = CurrentWorkspace();
    if (!ws.EntradaActual) return;
    ws.EntradaActual->Mostrar(this);
    ActivarEstudio(this);
}

// Exchanges the contents of two studies in place, without copying variables. A field added to the
// class has to be added here too, or it stays behind with the wrong study.
void TEstudi::Intercambiar(TEstudi& otro) {
    using std::swap;
    swap(variables_, otro.variables_);
    swap(regAct_, otro.regAct_);
    swap(registroActual_, otro.registroActual_);
    swap(numSeleccionados_, otro.numSeleccionados_);
    swap(nombres_, otro.nombres_);
    swap(CondicionSeleccion, otro.CondicionSeleccion);
    swap(DescripcionSeleccion, otro.DescripcionSeleccion);
    Bases.Intercambiar(otro.Bases);
    BasesCodigos.Intercambiar(otro.BasesCodigos);
    swap(Codigo, otro.Codigo);
    swap(Opciones, otro.Opciones);
    swap(NombreFichero, otro.NombreFichero);
    swap(Descripcion, otro.Descripcion);
    swap(Modificado, otro.Modificado);
    swap(GruposCalculoUni, otro.GruposCalculoUni);
    swap(GruposCalculoCom, otro.GruposCalculoCom);
    swap(Grupos, otro.Grupos);
    swap(TipoExportacion, otro.TipoExportacion);
    swap(ColumnasTarjeta, otro.ColumnasTarjeta);
    swap(TarjetasRegistro, otro.TarjetasRegistro);
    // Both studies get a number higher than either had, so a result remembered under an earlier
    // count matches neither. With 5 and 9, both go to 10.
    cambiosVariables_ = otro.cambiosVariables_ = std::max(cambiosVariables_, otro.cambiosVariables_) + 1;
    // The cached pointer is not swapped and would name a variable now owned by the other study, so
    // both caches are marked for a new search.
    primeraFisicaValida_ = otro.primeraFisicaValida_ = false;
    // Synonyms hold their target's cell, which moved with it; the formula
    // variables are told their new study.
    for (TEstudi* e : {this, &otro}) {
        for (int i = 0; i < e->NumVariables(); ++i) {
            if (auto* x = dynamic_cast<TVariableExpAri*>(e->Variable(i))) x->AsignarEstudio(e);
            else if (auto* w = dynamic_cast<TVariableVirtual*>(e->Variable(i))) w->AsignarEstudio(e);
        }
    }
}

// ---- variable list

TEntradaVariable* TEstudi::VariablePorIndice(int indice) const {
    // An index outside the list gives null rather than an error. Callers use this to pass on the
    // -1 of a failed search without testing it first.
    if (indice < 0 || indice >= NumVariables()) return nullptr;
    return variables_[static_cast<std::size_t>(indice)].get();
}

const TVariable* TEstudi::Variable(int indice) const {
    const TEntradaVariable* e = VariablePorIndice(indice);
    return e ? e->Objeto.get() : nullptr;
}

TVariable* TEstudi::Variable(int indice) {
    TEntradaVariable* e = VariablePorIndice(indice);
    return e ? e->Objeto.get() : nullptr;
}

std::string TEstudi::NombreVariable(int indice) const {
    const TVariable* v = Variable(indice);
    return v ? v->Nombre() : std::string();
}

int TEstudi::IndiceEntrada(const TEntradaVariable* entrada) const {
    for (int i = 0; i < NumVariables(); ++i)
        if (variables_[static_cast<std::size_t>(i)].get() == entrada) return i;
    return -1;
}

// Walks in list order, and a key already entered is not replaced, so of two variables with equal
// keys the first is the one found. It is const because look-ups call it to repair the index.
void TEstudi::ReconstruirNombres() const {
    nombres_.Vaciar();
    nombres_.Reservar(variables_.size());
    for (int i = 0; i < NumVariables(); ++i) nombres_.Anadir(ClaveDe(Variable(i)), i);
}

int TEstudi::IndiceVariable(const std::string& nombre) const { return IndiceClave(Clave(nombre)); }

// Tells whether the variable at that position still answers to the key. The plain comparison comes
// first because a name already in key form then needs no conversion.
bool TEstudi::EntradaVigente(std::string_view clave, int indice) const {
    const TVariable* v = Variable(indice);
    return v && (v->Nombre() == clave || ClaveDe(v) == clave);
}

// A hit is checked against the list, and a stale one causes one rebuild and a second search. A
// miss is returned at once, so the key of an added or renamed variable must be entered in the
// index at that time; it is not discovered here.
int TEstudi::IndiceClave(const std::string& clave) const {
    const int indice = nombres_.Buscar(clave);
    if (indice < 0 || EntradaVigente(clave, indice)) return indice;
    ReconstruirNombres();
    return nombres_.Buscar(clave);
}

// Enters the key for the position the next appended variable will take, so the append must follow
// before another variable is added. The key must come already in upper case, as NormalizarNombre
// leaves it. False means that a present variable holds it.
bool TEstudi::ReservarClave(std::string_view clave) {
    const int indice = NumVariables();
    // One look-up that enters the key when it is free.
    if (nombres_.Anadir(clave, indice)) return true;
    if (EntradaVigente(clave, nombres_.Buscar(clave))) return false;
    // The key belongs to an entry no longer true, such as a renamed variable or a reservation
    // never used; the rebuild drops it and the second try can take the key.
    ReconstruirNombres();
    return nombres_.Anadir(clave, indice);
}

void TEstudi::FijarNombreVariable(int indice, const std::string& nombre) {
    TVariable* v = Variable(indice);
    if (!v) return;
    v->SetNombre(nombre);
    ReconstruirNombres();
    Modificado = true;
}

// To be called after the list has changed, with the record count read before the change. The
// cached first variable is dropped ahead of NumRegistros, so the new count does not rest on a
// variable that has been removed. When the count is the same, the selection is left alone.
void TEstudi::CambioEstructura(int registrosAntes, bool primeraFisicaSigue) {
    ++cambiosVariables_;
    if (!primeraFisicaSigue) primeraFisicaValida_ = false;
    const int n = NumRegistros();
    if (n == registrosAntes) return;
    // Flags past the records are dropped so that the count stays exact.
    if (regAct_->NumRegistros() > n) regAct_->SetNumRegistros(n);
    RecontarSeleccionados();
}

// The key is entered before the append because NumVariables() is at that moment the index the
// variable will get. A name already present is not refused: the variable joins the list, but a
// search by name finds the earlier one.
int TEstudi::AnadirVariable(std::unique_ptr<TVariable> variable) {
    if (!variable) return -1;
    // The first of two equal names wins, as a walk in list order would.
    nombres_.Anadir(ClaveDe(variable.get()), NumVariables());
    return Anexar(std::move(variable));
}

// Takes ownership and returns the new position. It does not touch the name index, so the caller
// must have entered the key.
int TEstudi::Anexar(std::unique_ptr<TVariable> variable) {
    // An appended variable becomes the first stored one only when there was
    // none: only then may the record count change.
    const bool primeraSigue = PrimeraFisica() != nullptr;
    // Read before the move below, which leaves the pointer empty. A variable that is not a stored
    // one gives null here, so the study still has no first stored variable.
    if (!primeraSigue) primeraFisica_ = dynamic_cast<const TVariableFisica*>(variable.get());
    auto entrada = std::make_unique<TEntradaVariable>();
    entrada->Objeto = std::move(variable);
    variables_.push_back(std::move(entrada));
    if (primeraSigue)
        ++cambiosVariables_;
    else
        CambioEstructura(0, true);
    return NumVariables() - 1;
}

// Replaces nombre by the form that was reserved: itself, or with "_1", "_2" and so on. With cortar
// the result holds at most 20 characters; without it the length is left as it comes.
void TEstudi::ReservarNombreUnico(std::string& nombre, bool cortar) {
    // A string never has more characters than bytes, so the cheap byte test spares counting the
    // characters of short names.
    if (cortar && nombre.size() > kMaxNombre && cp1252::Length(nombre) > kMaxNombre)
        nombre = cp1252::Left(nombre, kMaxNombre);
    if (ReservarClave(SinBlancos(nombre))) return;
    const std::string raiz = nombre;
    const std::size_t largo = cp1252::Length(raiz);
    for (int n = 1;; ++n) {
        const std::string sufijo = "_" + std::to_string(n);
        // Too long a candidate: the stem loses as many characters as the suffix has.
        const bool recortar = cortar && largo + sufijo.size() > kMaxNombre;
        // With a stem of 19 characters and "_1" the total would be 21, so the stem is cut to 17
        // and the name has 19. A stem of 18 is kept whole.
        nombre = (recortar ? cp1252::Left(raiz, largo - std::min(largo, sufijo.size())) : raiz) + sufijo;
        if (ReservarClave(SinBlancos(nombre))) return;
    }
}

// False means the name, once normalised, already reads, and legible holds that form without a test
// for being free. Otherwise up to three stems are tried: for "EDAD (AÑOS)" they are "EDAD__AÑOS_",
// "VEDADAÑOS" and finally "V".
bool TEstudi::NombreLegible(const std::string& nombre, std::string& legible) const {
    legible = NormalizarNombre(nombre);
    if (TVariable::NombreValido(legible)) return false;
    // A stem that starts with an operator word before "$" never reads, whatever follows.
    const std::string raiz = NombreDeCaracteresLegibles(nombre);
    for (const std::string& r : {raiz, "V" + LetrasYCifras(raiz)})
        if (NombreLibreQueLee(*this, r, legible)) return true;
    NombreLibreQueLee(*this, "V", legible);
    return true;
}

// The common end of the creating methods, called with the key already reserved and with the record
// count from before the append. An absent or nameless object gives -1 and adds nothing.
int TEstudi::AnadirNueva(std::unique_ptr<TVariable> variable, bool rellenar, int registros) {
    // The variable keeps no name that the formula language could not read; a
    // reservation that no variable takes is found stale like a renamed one.
    if (!variable || variable->Nombre().empty()) return -1;
    const int tipo = variable->TipoVisual();
    if (CurrentWorkspace().ModoPrograma == 1) variable->SetTexto("*");
    // Type and pointer are taken before the object is moved into the list. The pointer stays good
    // afterwards, since the move hands over ownership and leaves the object where it is.
    TVariableFisica* fisica = variable->ComoFisica();
    const int indice = Anexar(std::move(variable));
    if (rellenar && tipo < 9) RellenarVacios(fisica, registros);
    AplicarOpcionCodNoDef(fisica);
    Grupos.AsignarGrupo(indice, -1);
    Modificado = true;
    return indice;
}

void TEstudi::RellenarVacios(TVariableFisica* fisica, int registros) {
    if (fisica) fisica->RellenarBlancos(0, registros);
    Modificado = true;
}

int TEstudi::NuevaVariable(const std::string& nombre, int tipo, bool rellenar) {
    // Normalised before the uniqueness test, so "A-B" beside "A_B" stays unique.
    std::string unico = NormalizarNombre(nombre);
    ReservarNombreUnico(unico, true);
    const int registros = NumRegistros();
    const int indice = AnadirNueva(CrearObjetoVariable(unico, tipo, registros), rellenar, registros);
    // The object takes no name that no variable may take (a word of the
    // formula language, say): it is refused with its reason.
    if (indice < 0) {
        const std::string motivo = MotivoNombreNoValido(unico);
        if (!motivo.empty()) MostrarError(motivo, "Nombre");
    }
    return indice;
}

// Returns -1 when the target is not an entry of this study or is itself a synonym. Links are thus
// one step long, which is as far as Leida follows them.
int TEstudi::CrearSinonimo(const std::string& nombre, bool rellenar, TEntradaVariable* destino) {
    // A target outside this study would be left dangling when that study goes.
    if (IndiceEntrada(destino) < 0 || !destino->Objeto) return -1;
    if (destino->Objeto->TipoVisual() == TVariableSinonimo::kTipoVisual) return -1;
    std::string unico = NormalizarNombre(nombre);
    ReservarNombreUnico(unico, false);
    return AnadirNueva(std::make_unique<TVariableSinonimo>(unico, destino, TVariableSinonimo::kTipoVisual, Opciones),
                       rellenar, NumRegistros());
}

// Looks up by name, in this study, what a formula or a synonym refers to, because the source may
// come from another study. The first name not found is shown to the user and ends the check.
bool TEstudi::ReferenciasPresentes(const TVariable& fuente) const {
    int indice = 0;
    int clase = 0;
    if (const auto* x = dynamic_cast<const TVariableExpAri*>(&fuente)) {
        for (const std::string& nombre : NombresEnExpresion(*this, x->Texto2())) {
            if (ResolverNombre(nombre, indice, clase)) continue;
            MostrarMensaje("La variable expresión " + fuente.Nombre() + " necesita\rtener la variable referenciada " +
                               nombre,
                           "Expr. Arit.");
            return false;
        }
    }
    if (const auto* s = dynamic_cast<const TVariableSinonimo*>(&fuente)) {
        const TVariable* destino = s->VariableDestino();
        const std::string nombre = destino ? destino->Nombre() : std::string();
        if (nombre.empty() || IndiceVariable(nombre) < 0) {
            MostrarMensaje("La variable sinónimo " + fuente.Nombre() + " necesita\rtener la variable referenciada " +
                               nombre,
                           "Sinónimo");
            return false;
        }
    }
    return true;
}

// Makes an empty variable of the same type and passes the contents through a byte stream, so the
// copy shares no data with the source. If the source cannot be written, the new variable remains
// with its initial contents.
int TEstudi::CopiarVariable(const TEntradaVariable* origen) {
    if (!origen || !origen->Objeto) return -1;
    TVariable& fuente = *origen->Objeto;
    // A copy that would lack what it refers to is not made.
    if (!ReferenciasPresentes(fuente)) return -1;
    std::string candidato = fuente.Nombre();
    for (int n = 1; IndiceVariable(candidato) >= 0; ++n) candidato = fuente.Nombre() + "_" + std::to_string(n);
    const int indice = NuevaVariable(candidato, fuente.TipoVisual(), false);
    TVariable* copia = Variable(indice);
    if (!copia) return -1;
    ByteWriter w;
    if (fuente.GuardarEnStream(w, false)) {
        ByteReader lector(w.Bytes());
        copia->LeerDeStream(lector, false);
    }
    // Done after the stream is read, so that the copy ends with its own name whatever the reading
    // left there, and the index is rebuilt to match.
    FijarNombreVariable(indice, candidato);
    if (auto* s = dynamic_cast<TVariableSinonimo*>(copia)) {
        const TVariable* destino = static_cast<const TVariableSinonimo&>(fuente).VariableDestino();
        // The link is made to this study's variable of the same name, not to the source's target
        // entry, which may belong to another study. ReferenciasPresentes has already proved that
        // the target exists and has a name.
        s->SetVariableOrigen(VariablePorIndice(IndiceVariable(destino->Nombre())));
    }
    if (copia->TipoVisual() < 9) RellenarVacios(Fisica(indice), NumRegistros());
    Modificado = true;
    return indice;
}

std::string TEstudi::NombrePonderacion() const {
    return Opciones.VarPon >= 0 ? NombreVariable(Opciones.VarPon) : std::string();
}

// Called once the list and the index are without the variable, with the weighting name read
// beforehand. If the weighting is at 5 and variable 2 goes, the name is found again at 4; if 5
// itself goes, weighting is switched off.
void TEstudi::AjustarPonderacionTrasQuitar(int indice, const std::string& nombrePonderacion) {
    if (Opciones.VarPon == indice)
        Opciones.VarPon = -1;
    else if (!nombrePonderacion.empty())
        Opciones.VarPon = IndiceVariable(nombrePonderacion);
    if (Opciones.VarPon < 0) {
        Opciones.VarPon = -1;
        Opciones.Pon = false;
    }
    Modificado = true;
}

// Compares entry addresses, not names or indices, so renaming or moving a variable in the list
// does not lose its synonyms. A null entry gives an empty list.
std::vector<int> TEstudi::SinonimosDe(const TEntradaVariable* entrada) const {
    std::vector<int> indices;
    for (int i = 0; entrada && i < NumVariables(); ++i) {
        const auto* s = dynamic_cast<const TVariableSinonimo*>(Variable(i));
        if (s && s->Destino() == entrada) indices.push_back(i);
    }
    return indices;
}

void TEstudi::SoltarSinonimosDe(const TEntradaVariable* entrada) {
    for (int i : SinonimosDe(entrada)) static_cast<TVariableSinonimo*>(Variable(i))->SetVariableOrigen(nullptr);
}

// Turns the target index that each synonym carries into a link to the entry, and gives formula
// variables their study. The whole list must be in place, as a synonym may stand before its
// target; an index outside the list leaves it unlinked.
void TEstudi::EnlazarVariables() {
    for (int i = 0; i < NumVariables(); ++i) {
        TVariable* v = Variable(i);
        if (auto* s = dynamic_cast<TVariableSinonimo*>(v)) {
            s->SetVariableOrigen(nullptr);
            s->SetVariableOrigen(VariablePorIndice(s->IndiceDestino()));
        } else if (auto* x = dynamic_cast<TVariableExpAri*>(v)) {
            x->AsignarEstudio(this);
        } else if (auto* w = dynamic_cast<TVariableVirtual*>(v)) {
            w->AsignarEstudio(this);
        }
    }
}

void TEstudi::CalcularExpresiones(const TIntegerList& variables, bool calcular) {
    const int n = NumRegistros();
    for (std::int32_t i : variables.Items()) {
        // An index outside the list gives a null variable, both casts then yield null, and the
        // item is passed over.
        if (auto* w = dynamic_cast<TVariableVirtual*>(Variable(i))) w->CalcularValores(calcular, n);
        auto* x = dynamic_cast<TVariableExpAri*>(Variable(i));
        if (!x) continue;
        if (n > 0) x->Valor(0);
        x->CalcularValores(calcular, n);
    }
}

// Hands the object to the caller, or null for a bad index. Synonyms are released while their
// target entry still exists, and the weighting name and record count are read before the object
// leaves the list, since neither could be recovered afterwards.
std::unique_ptr<TVariable> TEstudi::QuitarVariable(int indice) {
    if (!VariablePorIndice(indice)) return nullptr;
    SoltarSinonimosDe(VariablePorIndice(indice));
    const std::string ponderacion = NombrePonderacion();
    const int antes = NumRegistros();
    std::unique_ptr<TVariable> objeto = std::move(variables_[static_cast<std::size_t>(indice)]->Objeto);
    variables_.erase(variables_.begin() + indice);
    ReconstruirNombres();
    CambioEstructura(antes);
    AjustarPonderacionTrasQuitar(indice, ponderacion);
    return objeto;
}

namespace {

std::string ListaNombres(const TEstudi& e, const std::vector<int>& indices) {
    std::string texto;
    for (int i : indices) texto += (texto.empty() ? "" : ", ") + e.NombreVariable(i);
    return texto;
}

}  // namespace

bool TEstudi::BorrarVariable(int indice) {
    TEntradaVariable* entrada = VariablePorIndice(indice);
    if (!entrada) return false;
    std::vector<int> borrar = SinonimosDe(entrada);
    if (!borrar.empty()) {
        const std::string nombre = NombreVariable(indice);
        const std::string sinonimos = ListaNombres(*this, borrar);
        if (Preguntar("La variable " + nombre + " tiene los sinónimos " + sinonimos + ".\r¿Desea borrarlos también?",
                      "Borrar variable") != kRespuestaSi) {
            MostrarMensaje("No se ha borrado la variable " + nombre + ": la usan los sinónimos " + sinonimos,
                           "Borrar variable");
            return false;
        }
    }
    borrar.push_back(indice);
    // From the highest index down, so that each removal leaves the remaining indices valid: for
    // variable 3 with synonyms 5 and 8 the order is 8, 5, 3. Upwards, removing 3 would shift the
    // other two.
    std::sort(borrar.rbegin(), borrar.rend());
    for (int i : borrar) QuitarVariable(i).reset();
    // Formulas that named the deleted variables are reset or removed.
    RecompilarExpresiones(*this, false);
    Modificado = true;
    return true;
}

// Destroys the object along with its entry, where QuitarVariable would hand it over. The synonyms
// are released first so that none keeps a link to the destroyed entry.
void TEstudi::EliminarVariable(int indice) {
    if (!VariablePorIndice(indice)) return;
    SoltarSinonimosDe(VariablePorIndice(indice));
    const int antes = NumRegistros();
    variables_.erase(variables_.begin() + indice);
    ReconstruirNombres();
    CambioEstructura(antes);
}

// Only proposes a name and reserves nothing: two calls without adding a variable in between give
// the same answer. The length is not limited.
std::string TEstudi::NombreNoUsado(const std::string& raiz) const {
    std::string candidato = raiz;
    for (int n = 1; IndiceVariable(candidato) >= 0; ++n) candidato = raiz + "_" + std::to_string(n);
    return candidato;
}

std::string TEstudi::NombreVariableLibre(const std::string& raiz) const {
    const std::string prefijo = "$" + raiz + "_";
    long long n = 0;
    for (int i = 0; i < NumVariables(); ++i) {
        const std::string nombre = NombreVariable(i);
        if (nombre.compare(0, prefijo.size(), prefijo) != 0) continue;
        const std::string resto = nombre.substr(prefijo.size());
        // Only endings of one to nine digits count as numbers, which keeps the conversion and the
        // later n + 1 far from overflow.
        if (resto.empty() || resto.size() > 9) continue;
        bool entero = true;
        for (char c : resto) entero = entero && c >= '0' && c <= '9';
        if (entero) n = std::stoll(resto);
    }
    const std::string numero = std::to_string(n + 1);
    // The "$" and the "_" take two of the 20 characters, and the stem and the number share the
    // other 18: the number 7 leaves 17 for the stem, 12 leaves 16.
    const std::size_t largo = numero.size() < 18 ? 18 - numero.size() : 0;
    return "$" + cp1252::Left(raiz, largo) + "_" + numero;
}

// On false, ultimo holds the first index whose type differs from that of primero. An empty list is
// true and leaves both outputs untouched, and a leading -1 is true without looking at the rest. An
// index with no variable counts as type -1.
bool TEstudi::MismoTipo(const TIntegerList& indices, int& primero, int& ultimo) const {
    if (indices.Count() == 0) return true;
    primero = indices.Elemento(0);
    ultimo = primero;
    if (primero == -1) return true;
    const TVariable* v0 = Variable(primero);
    const int tipo = v0 ? v0->TipoVisual() : -1;
    for (int k = 1; k < indices.Count(); ++k) {
        ultimo = indices.Elemento(k);
        const TVariable* v = Variable(ultimo);
        if ((v ? v->TipoVisual() : -1) != tipo) return false;
    }
    return true;
}

// Bit c of the mask asks for class c: a mask of 10, binary 1010, counts the variables of classes 1
// and 3. The range test keeps the shift within the 16 bits.
int TEstudi::NumVariablesDeClases(std::uint16_t clases) const {
    int n = 0;
    for (const auto& e : variables_) {
        const int clase = e->Objeto->ClaseCodigos();
        if (clase >= 0 && clase < 16 && (clases & (1U << clase)) != 0) ++n;
    }
    return n;
}

void TEstudi::AplicarOpcionCodNoDef(TVariableFisica* fisica) const {
    if (fisica && fisica->Indicador16()) fisica->CodigosNoExistentes = Opciones.DlgCodNoDef;
}

// The two reserved names come before the variables and give negative indices, -1 and -2, which are
// not list positions; Variable returns null for them. When nothing matches, indice and clase keep
// the values they had.
bool TEstudi::ResolverNombre(const std::string& nombre, int& indice, int& clase) const {
    const std::string n = cp1252::Upper(nombre);
    if (n == kNombreRegAct) {
        indice = -1;
        clase = 14;
        return true;
    }
    if (n == "RESULT") {
        indice = -2;
        clase = 3;
        return true;
    }
    // The first variable of the name's key, from the index, is most often the
    // first of the name; otherwise the list is walked.
    int i = IndiceVariable(n);
    if (i < 0 || NombreVariable(i) != n) {
        i = 0;
        while (i < NumVariables() && NombreVariable(i) != n) ++i;
        if (i == NumVariables()) return false;
    }
    indice = i;
    clase = Variable(i)->ClaseCodigos();
    return true;
}

// Null both for an index outside the list and for a variable that has no stored form, so one test
// by the caller covers the two cases.
TVariableFisica* TEstudi::Fisica(int indice) const {
    const TEntradaVariable* e = VariablePorIndice(indice);
    return e && e->Objeto ? e->Objeto->ComoFisica() : nullptr;
}

// The variable whose data is to be read: a synonym's target, or the variable itself. An unlinked
// synonym gives null, just as an index outside the list does.
const TVariable* TEstudi::Leida(int indice) const {
    const TVariable* v = Variable(indice);
    const auto* s = dynamic_cast<const TVariableSinonimo*>(v);
    return s ? s->VariableDestino() : v;
}

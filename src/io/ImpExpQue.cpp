/*
 * Creates, fills and reads back the questionnaire held in a ContextoCuestionario. A questionnaire
 * has to be created first; the text reader then turns the file's bytes into UTF-8 and lets the
 * parser fill the questionnaire and the variable list, and a failed parse puts both back. The
 * accessors at the end reach the list by position through a few checked templates and return
 * copies, so callers need not test indexes. The language picker is the one piece of state outside
 * the context, shared by all imports.
 */
#include "io/ImpExpQue.h"

#include <array>

#include "io/LectorQue.h"
#include "model/VariableFecha.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "platform/FuncionInstalada.h"
#include "shell/Traduccion.h"

namespace {

// The place in the array is the type code less one, so the order is part of the meaning. A name
// left out would leave a null pointer at the end, which TipoCuestionarioDeNombre would compare as
// text.
constexpr std::array<const char*, kNumTiposCuestionario> kNombresTipo = {
    "Categoría", "Múltiple",             "Numérica métrica", "Numérica ordinal", "Alfanumérica",
    "Fecha",     "Hora",                 "Expresión aritmética", "Virtual",      "Fecha/hora",
    "Aleatoria", "Imagen",               "Sonido"};

// One picker for the whole program, built on the first call, so it can be installed at any moment
// of the start-up.
FuncionInstalada<int(const std::vector<std::string>&)>& SelectorInstalado() {
    static FuncionInstalada<int(const std::vector<std::string>&)> selector;
    return selector;
}

const TVariableQue* Var(const ContextoCuestionario& c, int v) { return VariableCuestionario(c, v); }

// The sign is tested before the cast, which would turn -1 into a huge position. The pointer stays
// owned by the list.
template <class T>
const T* En(const ListaQue<T>& lista, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < lista.size() ? lista[static_cast<std::size_t>(i)].get() : nullptr;
}

// A field of the i-th element of one list of the variable; empty out of range.
template <class T, class L>
std::string Campo(const ContextoCuestionario& c, int v, L TVariableQue::*lista, int i, std::string T::*campo) {
    // The list and the field arrive as pointers to members, so one body serves codes, jumps,
    // filters and checks. An unknown variable and an unknown element both end in the empty text.
    const TVariableQue* var = Var(c, v);
    const auto* e = var ? En(var->*lista, i) : nullptr;
    return e ? e->*campo : std::string();
}

// An unknown variable counts 0, so a loop over its elements does nothing.
template <class L>
int Cuenta(const ContextoCuestionario& c, int v, L TVariableQue::*lista) {
    const TVariableQue* var = Var(c, v);
    return var ? static_cast<int>((var->*lista).size()) : 0;
}

}  // namespace

// "/a/b.que" gives "/a/", ready to be put before a file name.
std::string CarpetaCuestionarioDe(const std::string& fichero) {
    const std::size_t barra = fichero.find_last_of('/');
    return barra == std::string::npos ? std::string() : fichero.substr(0, barra + 1);
}

// The font is copied: changing the model's font later does not reach the element.
TVisualComp::TVisualComp(const TFuente* modelo) : Fuente(modelo ? *modelo : TFuente{}) {}

TVariableQue::TVariableQue(const TFuente* modelo) : TVisualComp(modelo) {
    PosX = 30;
    PosY = 35;
    LongX = 40;
    LongY = 30;
}

// Number and colour are taken as they stand at this moment; a later change in the questionnaire
// does not alter questions already made.
TPregunta::TPregunta(const TEstudioQue& cuestionario)
    : TVisualComp(&cuestionario.Fuente), NumPre(cuestionario.NumPre), Color(cuestionario.Color) {}

TPagina::TPagina(const TEstudioQue& cuestionario) : TVisualComp(&cuestionario.Fuente) {}

// Each new object gets the current time, which is why RestauracionCuestionario has to carry the
// earlier date over.
TEstudioQue::TEstudioQue() : Fecha(AhoraLocal()) {}

void InstalarSelectorIdioma(std::function<int(const std::vector<std::string>&)> selector) {
    SelectorInstalado().Instalar(std::move(selector));
}

// A picker set in the context goes before the installed one, even when it answers -1.
int ElegirIdiomaCuestionario(const ContextoCuestionario& c, const std::vector<std::string>& entradas) {
    if (c.ElegirIdioma) return c.ElegirIdioma(entradas);
    return SelectorInstalado().Hay() ? SelectorInstalado()(entradas) : -1;
}

// Destroys the previous questionnaire, so pointers taken from ObtenerCuestionario become invalid.
// The variable list is left alone; it has its own routines to empty it.
void CrearCuestionario(ContextoCuestionario& c, const std::string& nombre, std::uint8_t modo) {
    c.CuestionarioActual = std::make_unique<TEstudioQue>();
    c.CuestionarioActual->NomEst = nombre;
    c.CuestionarioActual->Tipo = modo;
    c.CarpetaCuestionario.clear();
}

// Null when there is none. The context keeps ownership, and the pointer holds until the
// questionnaire is created again, released or restored.
TEstudioQue* ObtenerCuestionario(const ContextoCuestionario& c) { return c.CuestionarioActual.get(); }

// Needs an existing questionnaire, as it reads its fields at once. Of the variable list it keeps
// just the size, which is enough as long as the read adds entries at the end and leaves the
// earlier ones alone.
RestauracionCuestionario::RestauracionCuestionario(ContextoCuestionario& c)
    : c_(c),
      nombre_(c.CuestionarioActual->NomEst),
      tipo_(c.CuestionarioActual->Tipo),
      fecha_(c.CuestionarioActual->Fecha),
      variables_(c.VariablesCuestionario.size()) {}

// Starts from a fresh questionnaire instead of undoing what was read, so all other settings return
// to their defaults.
void RestauracionCuestionario::Restaurar() {
    auto nuevo = std::make_unique<TEstudioQue>();
    nuevo->NomEst = nombre_;
    nuevo->Tipo = tipo_;
    nuevo->Fecha = fecha_;
    // The half-read questionnaire goes before the variables because its questions point to them.
    // With 4 variables before and 3 added by the read, the resize deletes the last 3.
    c_.CuestionarioActual = std::move(nuevo);
    c_.VariablesCuestionario.resize(variables_);
}

bool LeerCuestionarioTexto(ContextoCuestionario& c, const std::string& fichero) {
    c.Razon.clear();
    if (!c.CuestionarioActual) {
        c.Razon = Traducir("No hay un cuestionario creado");
        return false;
    }
    // Set before the parse because the reader is given the folder.
    c.CarpetaCuestionario = CarpetaCuestionarioDe(fichero);
    std::string bytes;
    // Nothing has been changed in the questionnaire yet, so this failure needs no restoring.
    if (!files::ReadWholeFile(fichero, bytes)) {
        c.Razon = Traducir("No se puede leer el fichero") + " " + fichero;
        return false;
    }
    // UTF-8 as it is (less a byte order mark), else Windows-1252.
    std::size_t inicio = 0;
    // Validity decides the encoding, as Windows-1252 text with accents is seldom valid UTF-8;
    // plain ASCII passes and reads the same in both. The byte order mark is skipped by an offset,
    // without moving the text.
    if (!cp1252::IsValidUtf8(bytes))
        bytes = cp1252::Decode(bytes);
    else if (std::string_view(bytes).starts_with(cp1252::kByteOrderMark))
        inicio = cp1252::kByteOrderMark.size();
    // A view into bytes, which therefore must stay unchanged while the reader is in use.
    const std::string_view texto = std::string_view(bytes).substr(inicio);
    // Taken before the reader can add anything, or the added variables would count as earlier
    // ones.
    RestauracionCuestionario restauracion(c);
    TLectorQue lector(texto, *c.CuestionarioActual, c.VariablesCuestionario, c.CarpetaCuestionario);
    if (!c.CuestionarioActual->LeerTexto(lector, c.VariablesCuestionario)) {
        // The reason is fetched first: Restaurar destroys the questionnaire the reader was given,
        // and the reader is not used after it.
        c.Razon = lector.Razon();
        restauracion.Restaurar();
        return false;
    }
    c.CarpetaCuestionario = CarpetaCuestionarioDe(fichero);
    return true;
}

// The variable list remains and can still be read.
void LiberarCuestionario(ContextoCuestionario& c) { c.CuestionarioActual.reset(); }

int NumTablasCuestionario(const ContextoCuestionario& c) {
    return c.CuestionarioActual ? static_cast<int>(c.CuestionarioActual->Tablas.size()) : 0;
}

// Deletes the entries themselves. Questions hold plain pointers to them, so the Variables of a
// questionnaire still in memory must not be followed after this.
void CrearVariablesCuestionario(ContextoCuestionario& c) { c.VariablesCuestionario.clear(); }

void VaciarVariablesCuestionario(ContextoCuestionario& c) { c.VariablesCuestionario.clear(); }

// The entry is held by its own pointer, so it keeps its address when the list grows; it is gone
// once the list is emptied or cut back.
const TVariableQue* VariableCuestionario(const ContextoCuestionario& c, int indice) {
    return En(c.VariablesCuestionario, indice);
}

int NumVariablesCuestionario(const ContextoCuestionario& c) {
    return static_cast<int>(c.VariablesCuestionario.size());
}

// Compares from the start of the list, so with names that differ just in case the earlier one is
// found.
int IndiceVariableCuestionario(const ContextoCuestionario& c, const std::string& nombre) {
    for (std::size_t i = 0; i < c.VariablesCuestionario.size(); ++i)
        if (cp1252::EqualNoCase(c.VariablesCuestionario[i]->NomVar, nombre)) return static_cast<int>(i);
    return -1;
}

// 1 gives "Categoría" and 13 "Sonido"; 0 and 14 give the empty text.
std::string NombreTipoCuestionario(int tipo) {
    return tipo >= 1 && tipo <= kNumTiposCuestionario ? kNombresTipo[static_cast<std::size_t>(tipo - 1)]
                                                       : std::string();
}

// The reverse of NombreTipoCuestionario: "Fecha/hora" gives 10. Accents and case count, so
// "Multiple" gives 0.
int TipoCuestionarioDeNombre(const std::string& nombre) {
    for (std::size_t i = 0; i < kNombresTipo.size(); ++i)
        if (nombre == kNombresTipo[i]) return static_cast<int>(i) + 1;
    return 0;
}

int NumCodigosVarCuestionario(const ContextoCuestionario& c, int v) { return Cuenta(c, v, &TVariableQue::Codigos); }
int NumSaltosVarCuestionario(const ContextoCuestionario& c, int v) { return Cuenta(c, v, &TVariableQue::Saltos); }
int NumFiltrosVarCuestionario(const ContextoCuestionario& c, int v) { return Cuenta(c, v, &TVariableQue::Filtros); }
int NumControlesVarCuestionario(const ContextoCuestionario& c, int v) {
    return Cuenta(c, v, &TVariableQue::Controles);
}

std::string NombreCodigoVarCuestionario(const ContextoCuestionario& c, int v, int i) {
    return Campo(c, v, &TVariableQue::Codigos, i, &TCodigoQue::NomCod);
}
std::string DefCodigoVarCuestionario(const ContextoCuestionario& c, int v, int i) {
    return Campo(c, v, &TVariableQue::Codigos, i, &TCodigoQue::DefCod);
}
std::string DestinoSaltoVarCuestionario(const ContextoCuestionario& c, int v, int i) {
    // NomVar is declared in TFiltroQue, so &TSaltoQue::NomVar is a pointer to a member of that
    // base; naming TSaltoQue lets it convert to the jump's own type. The same holds for the
    // inherited Condicion and Descripcion below.
    return Campo<TSaltoQue>(c, v, &TVariableQue::Saltos, i, &TSaltoQue::NomVar);
}
std::string CondSaltoVarCuestionario(const ContextoCuestionario& c, int v, int i) {
    return Campo<TSaltoQue>(c, v, &TVariableQue::Saltos, i, &TSaltoQue::Condicion);
}
std::string DescSaltoVarCuestionario(const ContextoCuestionario& c, int v, int i) {
    return Campo<TSaltoQue>(c, v, &TVariableQue::Saltos, i, &TSaltoQue::Descripcion);
}
std::string DestinoFiltroVarCuestionario(const ContextoCuestionario& c, int v, int i) {
    return Campo<TFiltroQue>(c, v, &TVariableQue::Filtros, i, &TFiltroQue::NomVar);
}
std::string CondFiltroVarCuestionario(const ContextoCuestionario& c, int v, int i) {
    return Campo<TFiltroQue>(c, v, &TVariableQue::Filtros, i, &TFiltroQue::Condicion);
}
std::string DescFiltroVarCuestionario(const ContextoCuestionario& c, int v, int i) {
    return Campo<TFiltroQue>(c, v, &TVariableQue::Filtros, i, &TFiltroQue::Descripcion);
}
std::string CondControlVarCuestionario(const ContextoCuestionario& c, int v, int i) {
    return Campo<TControlQue>(c, v, &TVariableQue::Controles, i, &TControlQue::Condicion);
}
std::string MensajeControlVarCuestionario(const ContextoCuestionario& c, int v, int i) {
    return Campo<TControlQue>(c, v, &TVariableQue::Controles, i, &TControlQue::Mensaje);
}

// Upper case makes the test ignore how the action was typed. A check that states no action keeps
// the default "Advertir" and gives true; one that does not exist has an empty action and gives
// false.
bool ControlAdvierteVarCuestionario(const ContextoCuestionario& c, int v, int i) {
    return cp1252::Upper(Campo<TControlQue>(c, v, &TVariableQue::Controles, i, &TControlQue::Accion)) == "ADVERTIR";
}

/*
 * Gives access to the current study through plain values and keywords. Two static tables pair each
 * keyword with a function that reads the property as text and one that sets it from text; the Get
 * and Set functions find the row with Buscar and run it on the study or on one variable. E() is
 * asked for the study at each use, so no call holds on to a study that has since been replaced.
 * Seguro turns an exception into a neutral result, so callers see a failure only as an empty text,
 * 0, -1, false or no change.
 */
#include "study/InterfazClaves.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <exception>
#include <functional>
#include <limits>

#include "model/CodComList.h"
#include "model/StringUtils.h"
#include "model/VariableFisica.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "study/ConsultasEstudio.h"
#include "study/ConversionTipo.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/MantenimientoFormulas.h"

namespace {

constexpr std::size_t kMaxCorto = 255;

// Limits what is handed out, not what is stored: a text of 300 characters comes back as its first
// 255, while the setters pass their value on whole.
std::string Corto(const std::string& texto) {
    return cp1252::Length(texto) > kMaxCorto ? cp1252::Left(texto, kMaxCorto) : texto;
}

// Works on a copy, so the caller's key stays as it was; "nombre" and "NOMBRE" reach the same row.
std::string Clave(const std::string& clave) {
    std::string c = clave;
    RecortarBlancos(c);
    return cp1252::Upper(c);
}

// Two spellings of a truth value are in use: "1" and "0" here, "TRUE" and "FALSE" in Logico. Each
// keyword's setter expects the spelling its reader gives.
std::string Bandera(bool valor) { return valor ? "1" : "0"; }
std::string Logico(bool valor) { return valor ? "TRUE" : "FALSE"; }

// Read from the workspace at each call, so margins are written and parsed with the separator in
// force at that moment.
char Decimal() { return CurrentWorkspace().Regional.decimal; }

// The shortest text that reads back as the same float.
std::string TextoMargen(float x) {
    // Going through text avoids widening the float directly: 0.1f as a double is 0.10000000149...,
    // while its shortest text "0.1" reads back as the double 0.1. The buffer has room for the
    // shortest form of any float.
    std::array<char, 32> buf{};
    const auto fin = std::to_chars(buf.data(), buf.data() + buf.size(), x).ptr;
    double d = 0;
    std::from_chars(buf.data(), fin, d);
    return numfmt::FloatToStr(d, Decimal());
}

template <class T>
void PonerEntero(T& campo, const std::string& valor) {
    std::int32_t n = 0;
    // Text that is not a whole number, such as "12x", leaves the field as it was.
    if (TextoAEntero(valor, n)) campo = static_cast<T>(n);
}

// One keyword: how it reads and how it is set (null: read only).
template <class... Args>
struct Propiedad {
    // Must be upper case, because Buscar compares it exactly with a key already put in upper case.
    const char* clave;
    std::function<std::string(Args...)> leer;
    // The new text comes first, then the same objects that leer takes.
    std::function<void(const std::string&, Args...)> poner;
};

using PropEstudio = Propiedad<TEstudi&>;

// F is a member path such as Opciones.CapTex, which a macro can paste into both lambdas; a plain
// function argument could not carry it.
#define CAMPO_TEXTO(K, F) {K, [](TEstudi& e) { return e.F; }, [](const std::string& v, TEstudi& e) { e.F = v; }}
#define CAMPO_ENTERO(K, F) \
    {K, [](TEstudi& e) { return std::to_string(e.F); }, [](const std::string& v, TEstudi& e) { PonerEntero(e.F, v); }}
// Any text other than "1" clears the flag.
#define CAMPO_BANDERA(K, F) \
    {K, [](TEstudi& e) { return Bandera(e.F); }, [](const std::string& v, TEstudi& e) { e.F = (v == "1"); }}
// Adds Opciones itself, so the table names just the margin field. A text that does not parse
// leaves the margin alone.
#define CAMPO_MARGEN(K, F)                                                        \
    {K, [](TEstudi& e) { return TextoMargen(e.Opciones.F); },                     \
     [](const std::string& v, TEstudi& e) {                                       \
         double x = 0;                                                            \
         if (numfmt::ParseNumber(v, Decimal(), x)) e.Opciones.F = static_cast<float>(x); \
     }}

// Built on the first call and kept for the whole run, so the row pointers that Buscar answers stay
// valid. MAXCOL is computed from the study and has no setter, so SetPropEstudio ignores it.
const std::vector<PropEstudio>& PropiedadesEstudio() {
    static const std::vector<PropEstudio> tabla = {
        CAMPO_TEXTO("NOMBRE", NombreFichero),
        CAMPO_TEXTO("DESCRI", Descripcion),
        CAMPO_TEXTO("CODIGO", Codigo),
        {"MODIFICADO", [](TEstudi& e) { return Bandera(e.Modificado); },
         [](const std::string& v, TEstudi& e) {
             // Stricter than CAMPO_BANDERA: a text other than "1" or "0" leaves the mark unchanged
             // instead of clearing it.
             if (v == "1" || v == "0") e.Modificado = (v == "1");
         }},
        CAMPO_BANDERA("COLMANUAL", Opciones.NoColumnat),
        CAMPO_BANDERA("TIPOEXP", TipoExportacion),
        CAMPO_ENTERO("NUMTARJ", TarjetasRegistro),
        CAMPO_ENTERO("COLTARJ", ColumnasTarjeta),
        CAMPO_TEXTO("FONT", Opciones.FontNom),
        CAMPO_ENTERO("FONTTAM", Opciones.FontTam),
        CAMPO_ENTERO("FONDOCAPS", Opciones.ColorFondoCap),
        CAMPO_ENTERO("FONDODADES", Opciones.ColorFondoDades),
        CAMPO_BANDERA("LINHOR", Opciones.LinHor),
        CAMPO_BANDERA("LINVER", Opciones.LinVer),
        CAMPO_BANDERA("LINHORGRUPS", Opciones.LinHorGrp),
        CAMPO_BANDERA("LINVERGRUPS", Opciones.LinVerGrp),
        CAMPO_MARGEN("MARGEESQ", MarEsq),
        CAMPO_MARGEN("MARGEDRET", MarDre),
        CAMPO_MARGEN("MARGESUP", MarSup),
        CAMPO_MARGEN("MARGEINF", MarInf),
        CAMPO_TEXTO("CAP", Opciones.CapTex),
        CAMPO_TEXTO("PEU", Opciones.PeuTex),
        CAMPO_TEXTO("CAPTAU", Opciones.CabTab),
        CAMPO_TEXTO("PEUTAU", Opciones.PieTab),
        CAMPO_ENTERO("PRIPAG", Opciones.PriPag),
        CAMPO_ENTERO("ALINCAP", Opciones.CapAli),
        CAMPO_ENTERO("ALINPEU", Opciones.PeuAli),
        CAMPO_ENTERO("ALINCAPTAU", Opciones.AliCabTab),
        CAMPO_ENTERO("ALINPEUTAU", Opciones.AliPieTab),
        CAMPO_BANDERA("LINVERMARG", Opciones.LinVerMarg),
        CAMPO_BANDERA("LINHORMARG", Opciones.LinHorMarg),
        CAMPO_ENTERO("PERMINFIL", Opciones.PerMinFil),
        CAMPO_ENTERO("PERMINCOL", Opciones.PerMinCol),
        CAMPO_BANDERA("CELELISIMPERCEN", Opciones.EliSimPercen),
        CAMPO_BANDERA("CELELIAMBZERO", Opciones.EliCelZero),
        {"MAXCOL", [](TEstudi& e) { return std::to_string(UltimaColumna(e)); }, nullptr},
    };
    return tabla;
}

#undef CAMPO_TEXTO
#undef CAMPO_ENTERO
#undef CAMPO_BANDERA
#undef CAMPO_MARGEN

using PropVariable = Propiedad<TEstudi&, TVariable&>;

// Zero stands for no character and reads as an empty text, which PrimerCaracter turns back into
// zero.
std::string Caracter(char c) { return c == 0 ? std::string() : cp1252::Decode(std::string_view(&c, 1)); }
// Only the first byte of the encoded text is kept, so "AB" sets 'A'.
char PrimerCaracter(const std::string& v) {
    const std::string b = cp1252::Encode(v);
    return b.empty() ? '\0' : b.front();
}

// In these macros v is the variable and x the new text, whereas in the study macros above v is the
// text.
#define VAR_ENTERO(K, F)                                            \
    {K, [](TEstudi&, TVariable& v) { return std::to_string(v.F); }, \
     [](const std::string& x, TEstudi&, TVariable& v) { PonerEntero(v.F, x); }}
// G and S are pasted as expressions, so a row may use accessors, as in SetTexto(x), or a field, as
// in Alias = x. The setter's parameter must therefore keep the name x.
#define VAR_TEXTO(K, G, S) \
    {K, [](TEstudi&, TVariable& v) { return v.G; }, [](const std::string& x, TEstudi&, TVariable& v) { v.S; }}
// Only the exact text "TRUE" sets the flag; "true" or "1" clears it.
#define VAR_LOGICO(K, F)                                      \
    {K, [](TEstudi&, TVariable& v) { return Logico(v.F); }, \
     [](const std::string& x, TEstudi&, TVariable& v) { v.F = (x == "TRUE"); }}
#define VAR_CARACTER(K, F)                                      \
    {K, [](TEstudi&, TVariable& v) { return Caracter(v.F); }, \
     [](const std::string& x, TEstudi&, TVariable& v) { v.F = PrimerCaracter(x); }}

// The dynamic_cast gives null for a variable that is not physical, and the answer is then empty.
std::string TextoIntro(const TVariable& v) {
    const auto* f = dynamic_cast<const TVariableFisica*>(&v);
    return f ? f->GetTextoActual() : std::string();
}

// The name is set as the variable takes it, unless another variable has it.
void PonerNombre(const std::string& x, TEstudi& e, TVariable& v) {
    // A table row receives the variable but not its index, so the index is found again from the
    // current name.
    const int indice = e.IndiceVariable(v.Nombre());
    const int otra = e.IndiceVariable(x);
    // A negative index means the name is free. Equality lets through a name that already resolves
    // to this same variable; a name held by another one changes nothing.
    if (otra < 0 || otra == indice) e.FijarNombreVariable(indice, x);
}

// Converted without questions, the old object replaced, the study recompiled.
void PonerTipo(const std::string& x, TEstudi& e, TVariable& v) {
    const int tipo = TipoVariableDeNombre(x);
    // A type of 0 is an unknown name and is ignored. The conversion replaces the object, so v must
    // not be used after this call.
    if (tipo != 0) CambiarTipoVariable(e, e.IndiceVariable(v.Nombre()), tipo, false, true, true);
}

std::string NombreTipo(const TVariable& v) {
    std::string texto;
    NombreTipoVariable(v.TipoVisual(), texto);
    return texto;
}

// TIPOGRAB and TIPOEXPORT work on the same field, so setting one changes the other. RECOLAUTO
// ignores the variable and sets an option of the whole study, though it still needs a valid index
// to be reached.
const std::vector<PropVariable>& PropiedadesVariable() {
    static const std::vector<PropVariable> tabla = {
        {"NOMBRE", [](TEstudi&, TVariable& v) { return v.Nombre(); }, PonerNombre},
        {"TIPO", [](TEstudi&, TVariable& v) { return NombreTipo(v); }, PonerTipo},
        VAR_TEXTO("TEXEXT", Texto(), SetTexto(x)),
        VAR_TEXTO("VALORES", ValoresValidos(), SetValoresValidos(x)),
        VAR_TEXTO("VALDEF", Expresion(), SetTexto2(x)),
        VAR_ENTERO("LON1", Longitud),
        {"LON2", [](TEstudi&, TVariable& v) { return std::to_string(v.Decimales()); },
         [](const std::string& x, TEstudi&, TVariable& v) {
             // Decimals go through SetDecimales, not straight into a field, so VAR_ENTERO does not
             // fit this row.
             std::int32_t n = 0;
             if (TextoAEntero(x, n)) v.SetDecimales(n);
         }},
        VAR_ENTERO("TAMCAM", TamCampo),
        VAR_ENTERO("TAMCAMGRA", TamCampoGrabacion),
        VAR_LOGICO("SENSON", SenalSonora),
        VAR_LOGICO("MARCAMPAG", CambioPagina),
        {"VALINTRO", [](TEstudi&, TVariable& v) { return TextoIntro(v); },
         [](const std::string& x, TEstudi&, TVariable& v) {
             // Setting this on a variable that is not physical does nothing.
             if (auto* f = dynamic_cast<TVariableFisica*>(&v)) f->SetTextoActual(x);
         }},
        VAR_ENTERO("CUOTAS", Cuotas),
        VAR_TEXTO("VARCOD", VariableCodificada(), SetVariableCodificada(x)),
        VAR_ENTERO("TIPOGRAB", TipoExportacion),
        VAR_ENTERO("COLINI", ColumnaInicial),
        VAR_ENTERO("COLFI", ColumnaFinal),
        {"RECOLAUTO", [](TEstudi& e, TVariable&) { return Bandera(e.Opciones.ActCol); },
         [](const std::string& x, TEstudi& e, TVariable&) { e.Opciones.ActCol = (x == "1"); }},
        VAR_TEXTO("ALIAS", Alias, Alias = x),
        VAR_TEXTO("VALGUION", GetValorGuion(), SetValorGuion(x)),
        VAR_TEXTO("VALVACIO", GetValorVacio(), SetValorVacio(x)),
        VAR_TEXTO("VALNS", GetValorMas(), SetValorMas(x)),
        VAR_TEXTO("VALNC", GetValorAmp(), SetValorAmp(x)),
        VAR_ENTERO("TIPOEXPORT", TipoExportacion),
        VAR_TEXTO("BLOCGRAV", BloqueGrabacion(), SetBloqueGrabacion(x)),
        VAR_CARACTER("VAL0", Val0),
        VAR_CARACTER("VALX", ValX),
        VAR_CARACTER("VALY", ValY),
    };
    return tabla;
}

#undef VAR_ENTERO
#undef VAR_TEXTO
#undef VAR_LOGICO
#undef VAR_CARACTER

// Answers a pointer into the table, null for an unknown key. The comparison is by content, since
// one side is a std::string.
template <class P>
const P* Buscar(const std::vector<P>& tabla, const std::string& clave) {
    const std::string c = Clave(clave);
    const auto it = std::find_if(tabla.begin(), tabla.end(), [&](const P& p) { return c == p.clave; });
    return it == tabla.end() ? nullptr : &*it;
}

// Runs f and answers its result, or the neutral one when anything raised.
template <class T, class F>
T Seguro(T neutro, F&& f) {
    // T is taken from the neutral value, so callers pass std::string() where a text is wanted.
    // Setters with nothing to answer pass false and return true from the lambda just to satisfy
    // this signature.
    try {
        return f();
    } catch (const std::exception&) {
        return neutro;
    }
}

TEstudi& E() { return EstudioActual(); }

}  // namespace

// Writes valor only on success, so a caller's default survives a failure. " +42" gives 42; "42 "
// fails because blanks are skipped only in front.
bool TextoAEntero(std::string_view texto, std::int32_t& valor) {
    while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
    // std::from_chars accepts a minus sign but not a plus, so the plus is removed by hand.
    if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
    if (texto.empty()) return false;
    // Parsed in 64 bits so that a number such as 3000000000 is read whole and then refused by the
    // range test; one too long even for 64 bits fails through ec.
    std::int64_t n = 0;
    const auto [fin, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    // The whole text must be consumed: in "12x" the parse succeeds but stops at the x.
    if (ec != std::errc() || fin != texto.data() + texto.size()) return false;
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) return false;
    valor = static_cast<std::int32_t>(n);
    return true;
}

void ClearEstudio() {
    // The answer of CerrarEstudio is dropped, so the caller does not learn whether the study was
    // closed.
    Seguro(false, [] { return CerrarEstudio(); });
}

std::string GetPropEstudio(const std::string& clave) {
    const PropEstudio* p = Buscar(PropiedadesEstudio(), clave);
    return p ? Seguro(std::string(), [&] { return Corto(p->leer(E())); }) : std::string();
}

void SetPropEstudio(const std::string& clave, const std::string& valor) {
    const PropEstudio* p = Buscar(PropiedadesEstudio(), clave);
    if (!p || !p->poner) return;
    // Modificado is not touched here, unlike in SetPropVariable; setting it after the row ran
    // would undo a MODIFICADO of "0".
    Seguro(false, [&] {
        p->poner(valor, E());
        return true;
    });
}

bool CheckValor(const std::string& valor, int variable) {
    return Seguro(false, [&] { return ValorTextoValido(valor, variable); });
}

int GetNumVariables() {
    return Seguro(0, [] { return E().NumVariables(); });
}

int AddVariable(const std::string& nombre, const std::string& tipo) {
    return Seguro(-1, [&] {
        // An unknown type gives 0 and stops before anything is created. This lookup is not the one
        // used by the TIPO keyword, which calls TipoVariableDeNombre.
        const int t = TipoVariablePorNombre(tipo);
        return t == 0 ? -1 : E().CrearVariable(nombre, t);
    });
}

int GetIndiceVariable(const std::string& nombre) {
    return Seguro(-1, [&] { return E().IndiceVariable(nombre); });
}

std::string GetPropVariable(int variable, const std::string& clave) {
    const PropVariable* p = Buscar(PropiedadesVariable(), clave);
    TVariable* v = E().Variable(variable);
    // Either a missing keyword or a missing variable ends here, before the row dereferences the
    // pointer.
    if (!p || !v) return {};
    return Seguro(std::string(), [&] { return Corto(p->leer(E(), *v)); });
}

void SetPropVariable(int variable, const std::string& clave, const std::string& valor) {
    const PropVariable* p = Buscar(PropiedadesVariable(), clave);
    TVariable* v = E().Variable(variable);
    if (!p || !p->poner || !v) return;
    Seguro(false, [&] {
        p->poner(valor, E(), *v);
        // Reached only if the setter did not raise, though also when it ignored the text. It goes
        // through E() and leaves v alone, because setting TIPO replaces that object.
        E().Modificado = true;
        return true;
    });
}

std::string GetNombreVariable(int variable) { return E().NombreVariable(variable); }

std::string GetNombreTipo(int variable) {
    const TVariable* v = E().Variable(variable);
    return v ? NombreTipo(*v) : std::string();
}

void DelVariable(int variable) { E().BorrarVariable(variable); }

void MoveVariable(int desde, int hasta, bool recompilar) {
    Seguro(false, [&] {
        MoverVariable(E(), desde, hasta, recompilar);
        return true;
    });
}

bool SetNombreVariable(int variable, const std::string& nombre) {
    // Takes a different path from the NOMBRE keyword, which calls FijarNombreVariable after its
    // own check for a name in use.
    return Seguro(false, [&] { return RenombrarVariable(E(), variable, nombre); });
}

bool AddCodigo(int variable, const std::string& etiqueta, const std::string& definicion) {
    return Seguro(false, [&] { return AnadirCodigo(E(), variable, etiqueta, definicion); });
}

std::string GetDefCodigo(int variable, int codigo) {
    const TVariable* v = E().Variable(variable);
    return v ? Seguro(std::string(), [&] { return v->DefinicionCodigo(codigo); }) : std::string();
}

int GetNumCodigos(int variable) {
    const TVariable* v = E().Variable(variable);
    // -1 tells a missing variable from one that has no codes, which gives 0.
    return v ? v->NumCodigos() : -1;
}

bool AddSalto(int variable, const std::string& destino, const std::string& condicion, bool compilar) {
    // The comment is left empty, as this interface has no argument for it.
    return Seguro(false, [&] { return E().AnadirSalto(variable, destino, condicion, compilar, ""); });
}

bool AddFiltro(int variable, const std::string& origen, const std::string& condicion, bool compilar) {
    return Seguro(false, [&] { return E().AnadirFiltro(variable, origen, condicion, compilar, ""); });
}

bool AddControl(int variable, const std::string& condicion, std::int32_t tipo) {
    // Unlike jumps and filters, a control has its compile argument fixed to true. The
    // questionnaire import passes 1 as tipo for a control that warns and 0 for the others.
    return Seguro(false, [&] { return E().AnadirControl(variable, condicion, true, "", tipo); });
}

int GetNumRegistros() { return E().NumRegistros(); }
int GetNumSeleccionados() { return E().NumRegistrosSeleccionados(); }
bool FirstSeleccionado() { return E().PrimerSeleccionado(); }
bool NextSeleccionado() { return E().SiguienteSeleccionado(); }

void SetSeleccion(const std::string& condicion, const std::string& descripcion) {
    // The answer of Seleccionar is dropped; GetNumSeleccionados gives the resulting count.
    Seguro(false, [&] { return E().Seleccionar(condicion, descripcion); });
}

int GetRegistroActual() { return E().RegistroActual(); }

int AddRegistro() {
    return Seguro(-1, [] { return E().AnadirRegistro(true); });
}

std::string GetValor(int variable, int registro) {
    // The argument order turns round: the variable comes first here, the record first in LeerValor
    // and EscribirValor.
    return Seguro(std::string(), [&] { return Corto(E().LeerValor(registro, variable)); });
}

void SetValor(int variable, int registro, const std::string& valor) {
    Seguro(false, [&] {
        E().EscribirValor(registro, variable, valor);
        return true;
    });
}

// Goes from the variable to its display name and back to a number, so the result agrees with what
// GetNombreTipo shows.
int GetTipoVariable(int variable) { return TipoVariableDeTexto(GetNombreTipo(variable)); }

int TipoVariableDeTexto(const std::string& nombre) { return TipoVariableDeNombre(nombre); }

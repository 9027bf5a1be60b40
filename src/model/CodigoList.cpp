/*
 * Manages the codes of one variable and their groups, and finds which codes a value falls in. The
 * variable's type byte is mapped to a family, which decides how a definition is checked, which
 * code class is created and how a value is looked up. Groups live in two parallel lists, names and
 * parents, and codes refer to them by index, so an operation that removes or moves groups has to
 * keep names, parents and code indices in step. In a stream the codes come first, then the group
 * names, then the parents.
 */
#include "model/CodigoList.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <new>

#include "formula/Evaluador.h"
#include "model/CodigoVir.h"
#include "model/Misc.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "study/Workspace.h"

namespace {

// What a variable type code means to its code list.
enum class Familia { Ninguna, Natural, Real, Texto, Fecha, Hora, FechaHora, Virtual };

// Several type codes share a family. An unlisted one, such as 0 or 12, becomes Ninguna, for which
// no definition is accepted and no value finds a code.
Familia FamiliaDeTipo(std::uint8_t tipo) {
    switch (tipo) {
        case 1:
        case 2: return Familia::Natural;
        case 3:
        case 4:
        case 9:
        case 10:
        case 13: return Familia::Real;
        case 5: return Familia::Texto;
        case 6:
        case 11: return Familia::Fecha;
        case 7:
        case 15: return Familia::Hora;
        case 8: return Familia::FechaHora;
        case 14: return Familia::Virtual;
        default: return Familia::Ninguna;
    }
}

bool EsNumerica(Familia f) { return f == Familia::Natural || f == Familia::Real; }

bool EsTemporal(Familia f) { return f == Familia::Fecha || f == Familia::Hora || f == Familia::FechaHora; }

// Types 1 and 2 are both Natural, yet they part in two places: only type 2 reads a text as several
// integers, and only type 1 gives access to the attached numeric value.
constexpr std::uint8_t kTipoMultiple = 2;
constexpr std::uint8_t kTipoCategoria = 1;

// Smallest code record: kind byte, label length, compiled size, group index.
constexpr std::size_t kMinBytesCodigo = 13;

// The whole-text check a definition passes before a code is added. The code's
// own compiler may still refuse what the check takes (a natural code given
// "-1", a time range past midnight); the code then comes without elements.
bool DefinicionAceptada(Familia familia, const std::string& texto) {
    switch (familia) {
        case Familia::Natural: return EsListaRangosEnteros(texto);
        case Familia::Real: return EsListaRangosReales(texto);
        case Familia::Texto: return EsListaRangosCadenas(texto);
        case Familia::Fecha: return EsListaRangosFechas(texto);
        case Familia::Hora: return EsListaRangosHoras(texto);
        // Nothing is checked beforehand for date-times. A text the compiler refuses still yields a
        // code, without elements, that returns the text as its definition.
        case Familia::FechaHora: return true;
        case Familia::Virtual: return CompilarCondicion(texto).EsLogica();
        default: return false;
    }
}

// An empty code of a stored kind; every kind above the value lists is a condition code.
std::unique_ptr<TCodigo> CrearCodigo(std::uint8_t clase, const std::string& etiqueta) {
    switch (clase) {
        case kCodigoNat: return std::make_unique<TCodigoNat>(etiqueta);
        case kCodigoReal: return std::make_unique<TCodigoReal>(etiqueta);
        case kCodigoAlf: return std::make_unique<TCodigoAlf>(etiqueta);
        case kCodigoFecha: return std::make_unique<TCodigoFecha>(etiqueta);
        case kCodigoHora: return std::make_unique<TCodigoHora>(etiqueta);
        case kCodigoFechaHora: return std::make_unique<TCodigoFechaHora>(etiqueta);
        default: return std::make_unique<TCodigoVir>(etiqueta);
    }
}

// Called only for a family that takes codes.
std::uint8_t ClaseDeFamilia(Familia familia) {
    switch (familia) {
        case Familia::Natural: return kCodigoNat;
        case Familia::Real: return kCodigoReal;
        case Familia::Texto: return kCodigoAlf;
        case Familia::Fecha: return kCodigoFecha;
        case Familia::Hora: return kCodigoHora;
        case Familia::FechaHora: return kCodigoFechaHora;
        // Ninguna would also end up here as a condition code, which is why AnadirCodigo runs
        // DefinicionAceptada first.
        default: return kCodigoVir;
    }
}

std::string_view RecortarBlancos(std::string_view t) {
    const auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!t.empty() && blanco(t.front())) t.remove_prefix(1);
    while (!t.empty() && blanco(t.back())) t.remove_suffix(1);
    return t;
}

// A whole decimal integer with an optional sign, blanks around allowed.
bool LeerEntero(std::string_view texto, std::int32_t& valor) {
    std::string_view t = RecortarBlancos(texto);
    // from_chars takes no leading plus, so it is removed by hand. "+-5" keeps its plus and is
    // refused, as is a lone "+".
    if (t.size() > 1 && t.front() == '+' && t[1] != '-') t.remove_prefix(1);
    const char* fin = t.data() + t.size();
    const auto [ptr, ec] = std::from_chars(t.data(), fin, valor);
    // The whole text must be consumed, so "12a" is refused; a number too big for int32 comes back
    // as an error in ec.
    return !t.empty() && ec == std::errc() && ptr == fin;
}

// Round half to even, as a virtual variable's code number is rounded; false
// for a value that is no code number at all.
bool IndiceVirtual(double valor, std::int32_t& indice) {
    // Code numbers count from 1 and indices from 0. In the default rounding mode 2.5 becomes 1.5
    // and then 2, while 3.5 becomes 2.5 and then also 2.
    const double r = std::nearbyint(valor - 1.0);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // It has to precede the cast, which is undefined for a double outside int32.
    if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max())) {
        return false;
    }
    indice = static_cast<std::int32_t>(r);
    return true;
}

std::string SinBR(std::string_view texto) {
    std::string limpio(texto);
    // The search resumes at the place of the removal, so adjacent tags both go: "a<BR><BR>b" gives
    // "ab". Only the upper-case form is matched.
    for (std::size_t at = limpio.find("<BR>"); at != std::string::npos; at = limpio.find("<BR>", at)) {
        limpio.erase(at, 4);
    }
    return limpio;
}

}  // namespace

TCodigoList::TCodigoList(std::uint8_t tipo) : tipo_(tipo) {}

// The codes carry group indices, so names and parents have to move together with them; the type
// goes along because it decides how the codes are searched.
void TCodigoList::IntercambiarLista(TCodigoList& otra) {
    Intercambiar(otra);
    std::swap(tipo_, otra.tipo_);
    nombres_.swap(otra.nombres_);
    std::swap(padres_, otra.padres_);
}

// The cast relies on the elements being TCodigo objects, which is what CrearCodigo makes. The
// index is not checked here, so methods that take one from outside test it first.
TCodigo& TCodigoList::Codigo(int index) const {
    return static_cast<TCodigo&>(Elemento(index));
}

bool TCodigoList::AnadirCodigo(const std::string& etiqueta, const std::string& definicion) {
    const Familia familia = FamiliaDeTipo(tipo_);
    if (!DefinicionAceptada(familia, definicion)) return false;
    std::unique_ptr<TCodigo> codigo = CrearCodigo(ClaseDeFamilia(familia), etiqueta);
    codigo->SetDefinicion(definicion);
    try {
        Agregar(std::move(codigo));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool TCodigoList::AnadirCopia(const TCodigo& codigo) {
    // The copy is compiled again from label and definition text under this list's own type. Group,
    // visibility and attached value are not carried over, and a definition that does not suit this
    // type is refused.
    return AnadirCodigo(codigo.Etiqueta(), codigo.GetDefinicion());
}

bool TCodigoList::AnadirCodigosDe(const TCodigoList& otra) {
    const int n = otra.NumCodigos();  // fixed first: the other list may be this one
    for (int i = 0; i < n; ++i) {
        // Stops at the first code refused; those added before it stay in the list.
        if (!AnadirCopia(otra.Codigo(i))) return false;
    }
    return true;
}

std::string TCodigoList::EtiquetaCodigo(int index) const {
    if (index < 0 || index >= NumCodigos()) return {};
    return Codigo(index).Etiqueta();
}

int TCodigoList::PosicionEtiqueta(std::string_view etiqueta) const {
    for (int i = 0; i < NumCodigos(); ++i) {
        if (Codigo(i).Etiqueta() == etiqueta) return i;
    }
    return -1;
}

int TCodigoList::PosicionEtiquetaSinBR(std::string_view etiqueta) const {
    for (int i = 0; i < NumCodigos(); ++i) {
        // Only the stored label is stripped, so the caller passes its text already without the
        // tags.
        if (SinBR(Codigo(i).Etiqueta()) == etiqueta) return i;
    }
    return -1;
}

// Compares with the text GetDefinicion returns, usually rebuilt from the compiled list, so spacing
// typed by the user can prevent a match. To find the next equal definition, pass the previous
// result plus 1; a negative start counts as 0.
int TCodigoList::PosicionDefinicion(std::string_view definicion, int inicio) const {
    for (int i = inicio < 0 ? 0 : inicio; i < NumCodigos(); ++i) {
        if (Codigo(i).GetDefinicion() == definicion) return i;
    }
    return -1;
}

TIntegerList TCodigoList::CodigosDeNumero(double valor) const {
    TIntegerList codigos;
    CodigosDeNumero(valor, codigos);
    return codigos;
}

void TCodigoList::CodigosDeNumero(double valor, TIntegerList& codigos) const {
    // Cleared before the family is looked at, so a list the caller reuses holds no old results
    // even when the type takes no numbers.
    codigos.Clear();
    const Familia familia = FamiliaDeTipo(tipo_);
    if (familia == Familia::Virtual) {
        std::int32_t indice = 0;
        // The value is itself the code number, so no code is searched: 3 gives index 2. The index
        // is not compared with NumCodigos(), and 0 gives -1.
        if (IndiceVirtual(valor, indice)) codigos.Anadir(indice);
        return;
    }
    if (!EsNumerica(familia) && !EsTemporal(familia)) return;
    // Does not stop at the first hit, because ranges of different codes may overlap; indices are
    // added in ascending order.
    for (int i = 0; i < NumCodigos(); ++i) {
        if (Codigo(i).ContieneNumero(valor)) codigos.Anadir(i);
    }
}

TIntegerList TCodigoList::CodigosDeTexto(std::string_view texto) const {
    TIntegerList codigos;
    CodigosDeTexto(texto, codigos);
    return codigos;
}

void TCodigoList::CodigosDeTexto(std::string_view texto, TIntegerList& codigos) const {
    codigos.Clear();
    const Familia familia = FamiliaDeTipo(tipo_);
    // Tested on the type itself and ahead of the families: type 2 is also Natural and would
    // otherwise have its whole text parsed as one number.
    if (tipo_ == kTipoMultiple) {
        // Integers joined by ";"; the reading stops at the first part that is not one.
        while (!texto.empty()) {
            const std::size_t corte = texto.find(';');
            std::int32_t entero = 0;
            // Codes found so far are kept: "3;x;5" yields the codes of 3 and never reaches 5.
            if (!LeerEntero(texto.substr(0, corte), entero)) return;
            for (int i = 0; i < NumCodigos(); ++i) {
                if (Codigo(i).ContieneNumero(entero)) codigos.Anadir(i);
            }
            // Without a separator the text becomes empty and the loop ends. A trailing ";" ends it
            // the same way, so "3;" reads like "3".
            texto = corte == std::string_view::npos ? std::string_view() : texto.substr(corte + 1);
        }
        return;
    }
    if (familia == Familia::Texto) {
        for (int i = 0; i < NumCodigos(); ++i) {
            if (Codigo(i).ContieneTexto(texto)) codigos.Anadir(i);
        }
        return;
    }
    if (familia == Familia::Virtual) {
        std::int32_t entero = 0;
        // The smallest int32 is left out because subtracting 1 from it would overflow.
        if (LeerEntero(texto, entero) && entero != std::numeric_limits<std::int32_t>::min()) {
            codigos.Anadir(entero - 1);
        }
        return;
    }
    double valor = 0.0;
    // Dates and times have their own reader, and plain numbers use the regional decimal separator.
    // Both then go through the numeric search; a family that is neither, or a text that cannot be
    // read, leaves the result empty.
    const bool leido = EsTemporal(familia) ? TextoAFechaHora(texto, valor)
                       : EsNumerica(familia) ? numfmt::ParseNumber(texto, CurrentWorkspace().Regional.decimal, valor)
                                             : false;
    if (leido) CodigosDeNumero(valor, codigos);
}

TDoubleList TCodigoList::ValoresCodigo(int index) const {
    TDoubleList valores;
    const Familia familia = FamiliaDeTipo(tipo_);
    if (index < 0 || index >= NumCodigos() || !(EsNumerica(familia) || EsTemporal(familia))) return valores;
    // The class of a loaded code comes from its stored kind byte, not from tipo_, so the two may
    // disagree; a code that is not a range code gives an empty list.
    const auto* codigo = dynamic_cast<const TCodigoRangos*>(&Codigo(index));
    if (!codigo) return valores;
    for (int i = 0; i < codigo->NumeroElementos(); ++i) {
        // Bounds go in as flat low and high pairs: elements 1 to 5 and 8 to 8 give 1, 5, 8, 8.
        // Open ends are not left out but appear as their stored extreme values.
        valores.Anadir(codigo->Limite(i, true));
        valores.Anadir(codigo->Limite(i, false));
    }
    return valores;
}

std::vector<std::string> TCodigoList::TextosLimites(int index) const {
    std::vector<std::string> textos;
    if (FamiliaDeTipo(tipo_) == Familia::Texto) {
        // An index out of range and a code of another class both become a null pointer, which the
        // loop condition turns into an empty answer.
        const auto* codigo = index >= 0 && index < NumCodigos() ? dynamic_cast<const TCodigoAlf*>(&Codigo(index)) : nullptr;
        for (int i = 0; codigo && i < codigo->NumeroElementos(); ++i) {
            textos.push_back(codigo->TextoLimite(i, true));
            textos.push_back(codigo->TextoLimite(i, false));
        }
        return textos;
    }
    const char decimal = CurrentWorkspace().Regional.decimal;
    const TDoubleList valores = ValoresCodigo(index);
    // Date and time bounds are also written as plain numbers here, not in their calendar form.
    for (double v : valores.Items()) textos.push_back(numfmt::FloatToStr(v, decimal));
    return textos;
}

std::string TCodigoList::ValorNumericoCodigo(int index) const {
    if (tipo_ != kTipoCategoria || index < 0 || index >= NumCodigos()) return {};
    const auto* codigo = dynamic_cast<const TCodigoNat*>(&Codigo(index));
    return codigo ? codigo->ValorNumerico() : std::string();
}

void TCodigoList::SetValorNumericoCodigo(int index, const std::string& texto) {
    if (tipo_ != kTipoCategoria || index < 0 || index >= NumCodigos()) return;
    if (auto* codigo = dynamic_cast<TCodigoNat*>(&Codigo(index))) codigo->SetValorNumerico(texto);
}

int TCodigoList::AnadirGrupo(const std::string& nombre, int padre) {
    try {
        nombres_.push_back(nombre);
        padres_.Anadir(padre);
    } catch (const std::bad_alloc&) {
        // Undoes the name when adding the parent ran out of memory. The sizes tell which step
        // failed: 3 names against 2 parents means the name had already gone in, while equal sizes
        // mean there is nothing to undo.
        if (nombres_.size() > static_cast<std::size_t>(padres_.Count())) nombres_.pop_back();
        return -1;
    }
    return NumGrupos() - 1;
}

std::string TCodigoList::NombreGrupo(int grupo) const {
    if (grupo < 0 || grupo >= NumGrupos()) return {};
    return nombres_[static_cast<std::size_t>(grupo)];
}

void TCodigoList::SetNombreGrupo(int grupo, const std::string& nombre) {
    if (grupo >= 0 && grupo < NumGrupos()) nombres_[static_cast<std::size_t>(grupo)] = nombre;
}

int TCodigoList::PosicionGrupo(std::string_view nombre) const {
    for (int i = 0; i < NumGrupos(); ++i) {
        // Group names are matched without regard to case, unlike code labels, which must be
        // identical.
        if (cp1252::EqualNoCase(nombres_[static_cast<std::size_t>(i)], nombre)) return i;
    }
    return -1;
}

int TCodigoList::GrupoPadre(int grupo) const {
    // -2 stands for a group that does not exist, since -1 is a real answer: a group without a
    // parent.
    if (grupo < 0 || grupo >= NumGrupos()) return -2;
    return padres_.Elemento(grupo);
}

void TCodigoList::SetGrupoPadre(int grupo, int padre) {
    // A parent of -1 is let through and puts the group at the top level.
    if (grupo < 0 || grupo >= NumGrupos() || padre < -1 || padre >= NumGrupos()) return;
    padres_.PonerElemento(grupo, padre);
}

bool TCodigoList::BorrarGrupo(int grupo) {
    if (grupo < 0 || grupo >= NumGrupos()) return false;
    // The group's members and children lose it; the indices above it move down.
    const auto renumerar = [grupo](int indice) { return indice == grupo ? -1 : indice > grupo ? indice - 1 : indice; };
    // Indices are rewritten before the group is erased, while NumGrupos() still counts it.
    // Deleting group 1 of four keeps 0, turns 1 into -1, 2 into 1 and 3 into 2; -1 stays as it is.
    // Children of the deleted group move to the top level, not to its parent.
    for (int i = 0; i < NumCodigos(); ++i) Codigo(i).SetGrupo(renumerar(Codigo(i).Grupo()));
    for (int g = 0; g < NumGrupos(); ++g) padres_.PonerElemento(g, renumerar(padres_.Elemento(g)));
    nombres_.erase(nombres_.begin() + grupo);
    padres_.Delete(grupo);
    return true;
}

bool TCodigoList::QuitarGrupos() {
    nombres_.clear();
    padres_.Clear();
    // Without this the codes would keep indices into lists that are now empty.
    for (int i = 0; i < NumCodigos(); ++i) Codigo(i).SetGrupo(-1);
    return true;
}

void TCodigoList::SetGrupoCodigo(int codigo, int grupo) {
    // Group -1 is accepted and takes the code out of its group.
    if (codigo < 0 || codigo >= NumCodigos() || grupo < -1 || grupo >= NumGrupos()) return;
    Codigo(codigo).SetGrupo(grupo);
}

int TCodigoList::GrupoCodigo(int codigo) const {
    if (codigo < 0 || codigo >= NumCodigos()) return -1;
    return Codigo(codigo).Grupo();
}

void TCodigoList::Vaciar() {
    TCodigoCompiladoConModList::Vaciar();
    nombres_.clear();
    padres_.Clear();
}

void TCodigoList::GuardarEnStream(ByteWriter& w) {
    TCodigoCompiladoConModList::GuardarEnStream(w);
    w.WriteI32(NumGrupos());
    for (const std::string& nombre : nombres_) w.WriteText(nombre);
    // The parents carry their own count, which LeerGrupos reads separately from the number of
    // names.
    w.WriteI32(padres_.Count());
    for (std::int32_t padre : padres_.Items()) w.WriteI32(padre);
}

bool TCodigoList::LeerDeStream(ByteReader& r) {
    // Consumes the kind byte and builds an empty code of that class, so that the code's own
    // LeerDeStream can start at the label.
    const auto crear = [](ByteReader& lector) -> std::unique_ptr<TCodigoCompiladoConMod> {
        std::uint8_t clase = 0;
        if (!lector.ReadU8(clase)) return nullptr;
        return CrearCodigo(clase, std::string());
    };
    if (!LeerDefiniciones(r, crear, kMinBytesCodigo) || !LeerGrupos(r)) return false;
    // Comes last, so the list is marked unmodified only after codes and groups have both been read
    // in full.
    SetModificado(false);
    return true;
}

bool TCodigoList::LeerGrupos(ByteReader& r) {
    std::int32_t grupos = 0;
    if (!r.ReadCount(grupos, sizeof(std::int32_t))) return false;
    for (std::int32_t g = 0; g < grupos; ++g) {
        std::string nombre;
        if (!r.ReadText(nombre)) return false;
        // The parents follow after the last name, so each group starts at the top level and gets
        // its parent in the second loop. This also lets a group have a parent with a higher index
        // than its own.
        AnadirGrupo(nombre, -1);
    }
    std::int32_t padres = 0;
    if (!r.ReadCount(padres, sizeof(std::int32_t))) return false;
    // More parents than names would address groups that do not exist. Fewer are accepted, and the
    // remaining groups keep -1.
    if (padres > grupos) return r.Fail();
    for (std::int32_t g = 0; g < padres; ++g) {
        std::int32_t padre = -1;
        if (!r.ReadI32(padre)) return false;
        padres_.PonerElemento(g, padre);
    }
    return true;
}

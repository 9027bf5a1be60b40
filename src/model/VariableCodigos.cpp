// Codes, ranges, assigned bases and code-base assignments of a variable.
#include <charconv>
#include <string_view>

#include "model/CodigoList.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"

namespace {

// TieneValoresNumericos answers false for every other type, whatever its codes hold.
constexpr std::uint8_t kTipoCategorica = 1;

// The whole text must be one integer: "12" reads as 12, while "12a", "+5", " 5", an empty text and
// a number too large for long long are refused.
bool EnteroDeTexto(std::string_view texto, long long& valor) {
    const char* fin = texto.data() + texto.size();
    auto [p, ec] = std::from_chars(texto.data(), fin, valor);
    return ec == std::errc() && p == fin && !texto.empty();
}

// An element "low_high" split at its first "_"; false when it holds none.
bool PartirRango(std::string_view elemento, std::string_view& bajo, std::string_view& alto) {
    // "1_5_9" gives "1" and "5_9". Both results are views into elemento, so its text has to
    // outlive them.
    std::size_t guion = elemento.find('_');
    if (guion == std::string_view::npos) return false;
    bajo = elemento.substr(0, guion);
    alto = elemento.substr(guion + 1);
    return true;
}

// An element before a separator: equal ignoring case, or a range compared as text.
bool ElementoIntermedioContiene(std::string_view elemento, const std::string& valor) {
    if (cp1252::EqualNoCase(elemento, valor)) return true;
    std::string_view bajo, alto;
    // As text, "10" lies within "1_2" and "5" lies outside "1_10", because the order follows the
    // characters and not the amounts.
    return PartirRango(elemento, bajo, alto) && cp1252::Compare(valor, bajo) >= 0 &&
           cp1252::Compare(valor, alto) <= 0;
}

// The last element: a range compares as integers; anything that does not read
// as an integer is outside it.
bool UltimoElementoContiene(std::string_view elemento, const std::string& valor) {
    std::string_view bajo, alto;
    // Here "5" is inside "1_10" and "10" is outside "1_2", the reverse of the text rule for
    // earlier elements.
    if (PartirRango(elemento, bajo, alto)) {
        long long v = 0, b = 0, a = 0;
        return EnteroDeTexto(valor, v) && EnteroDeTexto(bajo, b) && EnteroDeTexto(alto, a) && b <= v &&
               v <= a;
    }
    // A single element is matched as text, so "01" does not match "1". An empty one matches
    // nothing, so an empty definition does not take in an empty value.
    return !elemento.empty() && cp1252::EqualNoCase(elemento, valor);
}

// Tests the elements from left to right and stops at the first hit. What follows the last
// separator goes to the integer rule, so the place of a range in the list decides how it is
// compared. A definition without separators counts as one last element.
bool DefinicionContiene(const std::string& definicion, const std::string& valor) {
    const std::string separador = TInfo::SeparadorLista();
    std::string_view resto = definicion;
    for (std::size_t p = resto.find(separador); p != std::string_view::npos; p = resto.find(separador)) {
        if (ElementoIntermedioContiene(resto.substr(0, p), valor)) return true;
        resto.remove_prefix(p + separador.size());
    }
    return UltimoElementoContiene(resto, valor);
}

}  // namespace

int TVariable::NumCodigos() const { return codigos_.NumCodigos(); }

// Gives null for an index out of range, which the methods below test instead of checking the index
// themselves. The pointer leads into the list, so changes made through it change the variable.
TCodigo* TVariable::Codigo(int indice) const {
    if (indice < 0 || indice >= NumCodigos()) return nullptr;
    return &codigos_.Codigo(indice);
}

std::string TVariable::EtiquetaCodigo(int indice) const { return codigos_.EtiquetaCodigo(indice); }

// Unlike Codigo, this makes no range test of its own before going to the list.
std::string TVariable::EtiquetaCodigoDirecta(int indice) const { return codigos_.Codigo(indice).Etiqueta(); }

// The elements of the list are positions of codes, not definitions: 0 and 2 give the first and
// third labels with the list separator between them. An empty list returns sinCodigos as it is.
std::string TVariable::EtiquetasCodigos(const TIntegerList& codigos, const std::string& sinCodigos) const {
    if (codigos.Count() == 0) return sinCodigos;
    const std::string separador = TInfo::SeparadorLista();
    std::string texto;
    for (int i = 0; i < codigos.Count(); ++i) {
        if (i > 0) texto += separador;
        texto += EtiquetaCodigo(codigos.Elemento(i));
    }
    return texto;
}

std::string TVariable::DefinicionCodigo(int indice) const {
    const TCodigo* codigo = Codigo(indice);
    return codigo ? codigo->GetDefinicion() : std::string();
}

bool TVariable::CodigoVisible(int indice) const {
    const TCodigo* codigo = Codigo(indice);
    // A code that does not exist counts as visible.
    return codigo ? codigo->Visible() : true;
}

void TVariable::SetCodigoVisible(int indice, bool visible) {
    TCodigo* codigo = Codigo(indice);
    if (!codigo) return;
    codigo->SetVisible(visible);
    modificado_ = true;
}

std::string TVariable::ValorNumericoCodigo(int indice) const { return codigos_.ValorNumericoCodigo(indice); }

bool TVariable::TieneValoresNumericos() const {
    if (tipoCodigo_ != kTipoCategorica) return false;
    for (int i = 0; i < NumCodigos(); ++i)
        if (!ValorNumericoCodigo(i).empty()) return true;
    return false;
}

// One "_" anywhere in a definition is enough, also in one element of a longer list.
bool TVariable::TieneRangosEnCodigos() const {
    for (int i = 0; i < NumCodigos(); ++i)
        if (DefinicionCodigo(i).find('_') != std::string::npos) return true;
    return false;
}

int TVariable::PosicionCodigo(const std::string& etiqueta) const { return codigos_.PosicionEtiqueta(etiqueta); }

int TVariable::PosicionCodigoSinSaltos(const std::string& texto) const {
    return codigos_.PosicionEtiquetaSinBR(texto);
}

// Label and definition together identify a code here, and both must match exactly, case included.
// The same label with another definition is therefore a different code.
int TVariable::PosicionCodigoDefinido(const std::string& etiqueta, const std::string& definicion) const {
    for (int i = 0; i < NumCodigos(); ++i)
        if (EtiquetaCodigo(i) == etiqueta && DefinicionCodigo(i) == definicion) return i;
    return -1;
}

// Compares whole definitions, not their elements, and takes the first match. An empty answer can
// mean no match or a code with an empty label.
std::string TVariable::EtiquetaDeDefinicion(const std::string& definicion) const {
    for (int i = 0; i < NumCodigos(); ++i)
        if (cp1252::EqualNoCase(DefinicionCodigo(i), definicion)) return EtiquetaCodigo(i);
    return std::string();
}

// Both sides are upper-cased so that ranges compared as text ignore case too. Where definitions
// overlap, the code with the lowest index wins.
int TVariable::CodigoDeValorTexto(const std::string& valor) const {
    const std::string mayusculas = cp1252::Upper(valor);
    for (int i = 0; i < NumCodigos(); ++i)
        if (DefinicionContiene(cp1252::Upper(DefinicionCodigo(i)), mayusculas)) return i;
    return -1;
}

// Judges just the first code that takes in the value: "5" held by "4_6" gives true, held by a
// plain "5" it gives false.
bool TVariable::ValorEnCodigoCompuesto(const std::string& valor) const {
    int indice = CodigoDeValorTexto(valor);
    if (indice < 0) return false;
    const std::string definicion = DefinicionCodigo(indice);
    return definicion.find(TInfo::SeparadorLista()) != std::string::npos ||
           definicion.find('_') != std::string::npos;
}

// 0 stands both for a pair that is already there and for one the list refused; in both cases
// modificado_ stays as it was.
int TVariable::AnadirCodigo(const std::string& etiqueta, const std::string& definicion) {
    if (PosicionCodigoDefinido(etiqueta, definicion) >= 0) return 0;
    if (!codigos_.AnadirCodigo(etiqueta, definicion)) return 0;
    modificado_ = true;
    return 1;
}

int TVariable::PonerCodigo(const std::string& etiqueta, const std::string& definicion) {
    int indice = PosicionCodigoDefinido(etiqueta, definicion);
    if (indice < 0) return AnadirCodigo(etiqueta, definicion);
    ModificarCodigo(indice, etiqueta, definicion);
    // The definition is read back, so 1 means that the code now holds exactly the text asked for.
    return DefinicionCodigo(indice) == definicion ? 1 : 0;
}

void TVariable::ModificarCodigo(int indice, const std::string& etiqueta, const std::string& definicion) {
    TCodigo* codigo = Codigo(indice);
    if (!codigo) return;
    codigo->SetEtiqueta(etiqueta);
    codigo->SetDefinicion(definicion);
    modificado_ = true;
}

// Adds label and definition of each source code behind the existing ones, without looking for
// duplicates here. A refused code ends the copy with false, and the codes added before it stay.
bool TVariable::CopiarCodigosDe(int indiceVariable) {
    const TEntornoVariables* entorno = EntornoVariables();
    const TVariable* origen = entorno ? entorno->Variable(indiceVariable) : nullptr;
    if (!origen) return false;
    // The count is taken before the loop because the source can be this same variable: its list
    // grows with each added code, and a count read anew would keep the loop from ending.
    const int n = origen->NumCodigos();
    for (int i = 0; i < n; ++i) {
        if (!codigos_.AnadirCodigo(origen->EtiquetaCodigo(i), origen->DefinicionCodigo(i))) return false;
        modificado_ = true;
    }
    return true;
}

bool TVariable::AnadirRango(const std::string& etiqueta, const std::string& definicion) {
    // listas_ can be null, as BorrarRangos shows, so changes that add go through ListasPropias and
    // reads through Listas.
    if (!ListasPropias().rangos.AnadirRango(etiqueta, definicion)) return false;
    modificado_ = true;
    return true;
}

// An unknown index leaves bajo and alto untouched, so the caller should give them a value first.
void TVariable::LimitesRango(int indice, double& bajo, double& alto) const {
    const TRang* rango = Listas().rangos.Rango(indice);
    if (!rango) return;
    bajo = rango->Bajo();
    alto = rango->Alto();
}

std::string TVariable::EtiquetaRango(int indice) const {
    const TRang* rango = Listas().rangos.Rango(indice);
    return rango ? rango->Etiqueta() : std::string();
}

std::string TVariable::DefinicionRango(int indice) const {
    const TRang* rango = Listas().rangos.Rango(indice);
    return rango ? rango->Texto() : std::string();
}

bool TVariable::BorrarRangos() {
    // With nothing to delete the call still succeeds, but the variable is not marked as modified.
    if (!listas_ || listas_->rangos.Count() == 0) return true;
    modificado_ = true;
    listas_->rangos.Vaciar();
    return true;
}

bool TVariable::TieneBase(int base) const { return Listas().bases.Posicion(base) >= 0; }

// Keeps each base once; adding a base that is already there also answers true, without marking a
// change.
bool TVariable::AnadirBase(int base) {
    if (!TieneBase(base)) {
        ListasPropias().bases.Anadir(base);
        modificado_ = true;
    }
    return true;
}

bool TVariable::AnadirBasePorNombre(const std::string& nombre) {
    const TEntornoVariables* entorno = EntornoVariables();
    int base = entorno ? entorno->PosicionBase(nombre) : -1;
    // The test on base comes first so that an unknown name, or a missing environment, does not
    // store -1 as a base.
    return base >= 0 && AnadirBase(base);
}

bool TVariable::BorrarBases() {
    if (!listas_ || listas_->bases.Count() == 0) return true;
    modificado_ = true;
    listas_->bases.Clear();
    return true;
}

// One assignment is spread over three parallel lists at the same index: code, base and weighted
// flag as 1 or 0. All three must grow, change and shrink together, or the later entries would pair
// the wrong code and base.
void TVariable::AnadirBaseCodigo(int codigo, int base, bool ponderada) {
    TListas& l = ListasPropias();
    l.basesCodigo.Anadir(codigo);
    l.basesCodigoBase.Anadir(base);
    l.basesCodigoPonderada.Anadir(ponderada ? 1 : 0);
    modificado_ = true;
}

void TVariable::ModificarBaseCodigo(int indice, int codigo, int base, bool ponderada) {
    // The range test has to come before listas_ is dereferenced, as it may be null while nothing
    // is stored.
    if (indice < 0 || indice >= NumBasesCodigo()) return;
    TListas& l = *listas_;
    l.basesCodigo.PonerElemento(indice, codigo);
    l.basesCodigoBase.PonerElemento(indice, base);
    l.basesCodigoPonderada.PonerElemento(indice, ponderada ? 1 : 0);
    modificado_ = true;
}

// Later assignments move down by one, so a caller that deletes several by index should start with
// the highest.
void TVariable::BorrarBaseCodigo(int indice) {
    if (indice < 0 || indice >= NumBasesCodigo()) return;
    TListas& l = *listas_;
    l.basesCodigo.Delete(indice);
    l.basesCodigoBase.Delete(indice);
    l.basesCodigoPonderada.Delete(indice);
    modificado_ = true;
}

// The caller owns the list, which is empty rather than null when the code has no assignment. Bases
// keep the order of assignment, and a repeated one appears again.
std::unique_ptr<TIntegerList> TVariable::BasesDeCodigo(int codigo) const {
    auto bases = std::make_unique<TIntegerList>();
    for (int i = 0; i < NumBasesCodigo(); ++i)
        if (Listas().basesCodigo.Elemento(i) == codigo) bases->Anadir(BaseDeBaseCodigo(i));
    return bases;
}

bool TVariable::BaseCodigoPonderada(int indice) const {
    return indice >= 0 && indice < NumBasesCodigo() && Listas().basesCodigoPonderada.Elemento(indice) == 1;
}

// Finds the first assignment of the pair; AnadirBaseCodigo does not stop a pair from being stored
// twice.
int TVariable::PosicionBaseCodigo(int codigo, int base) const {
    for (int i = 0; i < NumBasesCodigo(); ++i)
        if (CodigoDeBaseCodigo(i) == codigo && BaseDeBaseCodigo(i) == base) return i;
    return -1;
}

int TVariable::CodigoDeBaseCodigo(int indice) const {
    return indice >= 0 && indice < NumBasesCodigo() ? Listas().basesCodigo.Elemento(indice) : -1;
}

int TVariable::BaseDeBaseCodigo(int indice) const {
    return indice >= 0 && indice < NumBasesCodigo() ? Listas().basesCodigoBase.Elemento(indice) : -1;
}


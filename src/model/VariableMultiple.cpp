/*
 * Keeps answers made of several numbers per record, and turns them into text, codes and stream
 * lines. TColumnaMultiple holds all numbers in one shared array, where each record has a start and
 * a count; a record also keeps its own text when the numbers alone would not reproduce it exactly.
 * Rewriting and deleting leave unused numbers behind, which sobrantes_ counts and Recuperar
 * reclaims. TVariableMultiple checks indexes, grows the column and compares records with the
 * equivalents of the marks before delegating to the column, which checks no index itself. In
 * memory the lists use the workspace separator, in the stream a fixed one.
 */
#include "model/VariableMultiple.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <unordered_set>
#include <utility>

#include "formula/Compilador.h"
#include "model/CodigoList.h"
#include "model/Recortes.h"
#include "model/SpecialValues.h"
#include "model/TypeCodes.h"
#include "model/VariableAlfanumerica.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "study/Propietats.h"
#include "study/Workspace.h"

namespace {

// Stored lines use this separator whatever the workspace says, so data saved under one list
// separator can be read under another.
constexpr char kSeparadorFichero = ';';
// Runs left behind are reclaimed past this many numbers and half the array.
constexpr std::size_t kMinSobrantes = 4096;
// A code-list text never expands to more numbers than this.
constexpr std::size_t kMaxCodigosLista = 1000000;
// Backs the span that Numeros returns for an empty answer; it has static storage, so the span does
// not dangle.
constexpr std::int32_t kNumeroVacio[1] = {kEnteroVacio};

// Asked again at each use, because parsed values depend on it and the workspace setting may differ
// from the one they were parsed with.
char SeparadorLista() { return CurrentWorkspace().Regional.list; }

// Blanks around, an optional sign and digits that fit an int32.
bool LeerEntero(std::string_view pieza, std::int32_t& valor) {
    pieza = SinBlancos(pieza);
    bool negativo = false;
    if (!pieza.empty() && (pieza.front() == '+' || pieza.front() == '-')) {
        negativo = pieza.front() == '-';
        pieza.remove_prefix(1);
    }
    // A digit must follow the optional sign. from_chars accepts a minus by itself, so without this
    // test "--5" or "+-5" would pass.
    if (pieza.empty() || pieza.front() < '0' || pieza.front() > '9') return false;
    std::int64_t v = 0;
    const auto [fin, error] = std::from_chars(pieza.data(), pieza.data() + pieza.size(), v);
    if (error != std::errc() || fin != pieza.data() + pieza.size()) return false;
    // The sign is applied in 64 bits: the digits of -2147483648 exceed the int32 maximum before
    // they are negated. Numbers too long even for 64 bits have already failed in from_chars.
    v = negativo ? -v : v;
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return false;
    valor = static_cast<std::int32_t>(v);
    return true;
}

// The mark a whole text stands for, 0 when none.
std::int32_t MarcaDeTexto(std::string_view t) {
    if (t.empty()) return kEnteroVacio;
    if (t == "+") return kEnteroNS;
    if (t == "&") return kEnteroNC;
    if (t == "-") return kEnteroGuion;
    return 0;
}

bool EsMarca(std::int32_t n) { return n >= kEnteroGuion && n <= kEnteroVacio; }

// Expects n >= 0. Zero has one digit, and 120 goes through 12 and 1, giving 3.
std::size_t CifrasDecimales(std::int32_t n) {
    std::size_t cifras = 1;
    for (; n >= 10; n /= 10) ++cifras;
    return cifras;
}

// Calls porPieza for every piece between separators, the empty ones included.
template <class F>
void RecorrerPiezas(std::string_view texto, char separador, F&& porPieza) {
    // "3;;5" gives "3", "" and "5", and an empty text gives one empty piece. A trailing separator
    // therefore yields a last empty piece as well.
    for (;;) {
        const std::size_t corte = texto.find(separador);
        porPieza(texto.substr(0, corte));
        if (corte == std::string_view::npos) return;
        texto.remove_prefix(corte + 1);
    }
}

// A piece of a code-list text that is no range: a mark or a natural number.
bool CodigoDePieza(std::string_view pieza, std::int32_t& codigo) {
    if (pieza.empty() || pieza == " ") {
        codigo = kEnteroVacio;
    } else if (pieza == "+") {
        codigo = kEnteroNS;
    } else if (pieza == "&" || pieza == ",") {
        codigo = kEnteroNC;
    } else if (pieza == "-") {
        codigo = kEnteroGuion;
    } else {
        // The compiler decides whether the piece is a natural number; LeerEntero then converts it
        // and refuses a value that does not fit an int32.
        TCompilaNatural natural(pieza, 1);
        return natural.Compilar() && natural.FinTexto() && LeerEntero(pieza, codigo);
    }
    return true;
}

// The codes of one piece appended to the list, repeats left out.
class TLectorCodigos {
public:
    bool Pieza(std::string_view pieza) {
        const std::size_t rango = pieza.find(TCompilador::kCaracterRango);
        if (rango == std::string_view::npos) {
            std::int32_t codigo = 0;
            return CodigoDePieza(pieza, codigo) && Anadir(codigo);
        }
        // "3" and "6" around the range character give 3, 4, 5 and 6, and equal ends give a single
        // code. Marks are not accepted as ends, because LeerEntero needs digits.
        std::int32_t bajo = 0;
        std::int32_t alto = 0;
        if (!LeerEntero(pieza.substr(0, rango), bajo) || !LeerEntero(pieza.substr(rango + 1), alto)) return false;
        // Every number of the range must be a natural one.
        if (alto < bajo || bajo < 0) return false;
        // Both ends are known to be non-negative here, so the subtraction cannot overflow. An
        // oversized range is refused before any of it is expanded.
        if (static_cast<std::size_t>(alto - bajo) >= kMaxCodigosLista) return false;
        // The counter is 64 bits wide because an int32 one could not step past alto when alto is
        // the int32 maximum.
        for (std::int64_t n = bajo; n <= alto; ++n)
            if (!Anadir(static_cast<std::int32_t>(n))) return false;
        return true;
    }
    const std::vector<std::int32_t>& Codigos() const { return codigos_; }

private:
    // A repeated code is a success that adds nothing. False means the list has outgrown
    // kMaxCodigosLista, and the whole text is then refused.
    bool Anadir(std::int32_t codigo) {
        if (vistos_.insert(codigo).second) codigos_.push_back(codigo);
        return codigos_.size() <= kMaxCodigosLista;
    }
    std::vector<std::int32_t> codigos_;
    std::unordered_set<std::int32_t> vistos_;
};

}  // namespace

// A mark is recognised when it is the whole trimmed text. In "3;-;5" the middle piece is not a
// whole number, so the result is 3 and 5, and a text such as "abc" leaves the list empty.
void NumerosDeValor(std::string_view texto, char separador, std::vector<std::int32_t>& numeros) {
    numeros.clear();
    const std::string_view t = SinBlancos(texto);
    if (const std::int32_t marca = MarcaDeTexto(t); marca != 0) {
        numeros.push_back(marca);
        return;
    }
    // Empty pieces and pieces that are no whole number give no number.
    RecorrerPiezas(t, separador, [&](std::string_view pieza) {
        std::int32_t n = 0;
        if (LeerEntero(pieza, n)) numeros.push_back(n);
    });
}

void TextoPlanoDeNumeros(std::span<const std::int32_t> numeros, char separador, std::string& texto) {
    texto.clear();
    if (numeros.size() == 1 && EsMarca(numeros[0])) {
        // Indexed by the distance from kEnteroGuion, so the texts must stay in the numeric order
        // of the mark constants, from kEnteroGuion up to kEnteroVacio.
        static constexpr const char* kTextos[] = {"-", "&", "+", ""};
        texto = kTextos[numeros[0] - kEnteroGuion];
        return;
    }
    for (std::size_t i = 0; i < numeros.size(); ++i) {
        if (i > 0) texto.push_back(separador);
        numfmt::AppendInt(texto, numeros[i]);
    }
}

// plano tells whether the numbers alone give the text back. "3;5" is plain under ";", while "03;5"
// is not, because its numbers write "3;5". The empty text is plain too: it parses to the blank
// mark, which writes as nothing.
void TColumnaMultiple::TAnalizado::Analizar(std::string_view valor, char separadorLista) {
    texto.assign(valor);
    separador = separadorLista;
    analizado = true;
    NumerosDeValor(texto, separador, numeros);
    std::string planoTexto;
    TextoPlanoDeNumeros(numeros, separador, planoTexto);
    plano = !numeros.empty() && planoTexto == texto;
}

// No numbers and no own text is how an empty answer is stored, and it reads as one blank mark. A
// record whose text gave no number, such as "abc", returns an empty span instead. The span points
// into numeros_, so a later write to the column may invalidate it.
std::span<const std::int32_t> TColumnaMultiple::Numeros(int registro) const {
    const Registro& r = registros_[static_cast<std::size_t>(registro)];
    if (r.cuenta == 0 && r.texto < 0) return kNumeroVacio;
    return {numeros_.data() + r.inicio, r.cuenta};
}

int TColumnaMultiple::MaximoNumeros() const {
    std::uint32_t maximo = 0;
    for (const Registro& r : registros_) {
        // A single negative number is taken as a mark and not counted, so a column with just marks
        // and empty answers gives 0. The count is tested first because an empty record has no
        // number to look at.
        const bool marca = r.cuenta == 1 && numeros_[r.inicio] < 0;
        if (!marca) maximo = std::max(maximo, r.cuenta);
    }
    return static_cast<int>(maximo);
}

const std::string* TColumnaMultiple::TextoPropio(int registro) const {
    const Registro& r = registros_[static_cast<std::size_t>(registro)];
    return r.texto >= 0 ? &textos_[static_cast<std::size_t>(r.texto)] : nullptr;
}

void TColumnaMultiple::Texto(int registro, char separador, std::string& texto) const {
    if (const std::string* propio = TextoPropio(registro)) {
        texto = *propio;
        return;
    }
    TextoPlanoDeNumeros(Numeros(registro), separador, texto);
}

// A record without own text can equal just a plain value, since its text is fully given by its
// numbers. A stored "3;5" thus differs from "03;5" although both parse to 3 and 5.
bool TColumnaMultiple::Igual(int registro, const TAnalizado& valor) const {
    if (const std::string* propio = TextoPropio(registro)) return *propio == valor.texto;
    const auto numeros = Numeros(registro);
    return valor.plano && std::equal(numeros.begin(), numeros.end(), valor.numeros.begin(), valor.numeros.end());
}

// Parses the text, writes the numbers back as text and compares. An exact match stores the numbers
// alone; otherwise the original text is kept beside them, so nothing typed is lost. analisis_ and
// plano_ are members so that their memory is reused from one record to the next.
void TColumnaMultiple::Poner(int registro, std::string_view texto, char separador) {
    NumerosDeValor(texto, separador, analisis_);
    TextoPlanoDeNumeros(analisis_, separador, plano_);
    Registro& r = registros_[static_cast<std::size_t>(registro)];
    const bool plano = !analisis_.empty() && plano_ == texto;
    // A plain empty answer keeps no number: it reads as the blank mark.
    if (plano && analisis_.size() == 1 && analisis_[0] == kEnteroVacio) analisis_.clear();
    PonerNumeros(r);
    if (plano) {
        if (r.texto >= 0) {
            // The slot is emptied and its index put in libres_ instead of being erased, because
            // erasing would shift the indexes that other records hold.
            textos_[static_cast<std::size_t>(r.texto)] = std::string();
            libres_.push_back(r.texto);
            r.texto = -1;
        }
    } else {
        PonerTexto(r, texto);
    }
    // Runs last, once the record's start, count and text agree with the arrays, because it may
    // move every run.
    Recuperar();
}

// Stores numbers directly, with no text to parse or compare. An empty span and a lone blank mark
// both become the stored form of an empty answer. The numbers pass through analisis_ because
// PonerNumeros takes its input there.
void TColumnaMultiple::PonerPlano(int registro, std::span<const std::int32_t> numeros) {
    const bool vacio = numeros.empty() || (numeros.size() == 1 && numeros[0] == kEnteroVacio);
    analisis_.assign(numeros.begin(), vacio ? numeros.begin() : numeros.end());
    Registro& r = registros_[static_cast<std::size_t>(registro)];
    PonerNumeros(r);
    if (r.texto >= 0) {
        textos_[static_cast<std::size_t>(r.texto)] = std::string();
        libres_.push_back(r.texto);
        r.texto = -1;
    }
    Recuperar();
}

// A run that fits is overwritten in place and the difference counted as left over; a longer one
// goes to the end and abandons the old run. Going from 2 numbers to 3 adds 2 to sobrantes_ and 3
// to the array; going back to 1 then adds 2 more and keeps the start.
void TColumnaMultiple::PonerNumeros(Registro& r) {
    const auto n = static_cast<std::uint32_t>(analisis_.size());
    if (n <= r.cuenta) {
        sobrantes_ += r.cuenta - n;
    } else {
        sobrantes_ += r.cuenta;
        r.inicio = static_cast<std::uint32_t>(numeros_.size());
        numeros_.resize(numeros_.size() + n);
    }
    std::copy(analisis_.begin(), analisis_.end(), numeros_.begin() + r.inicio);
    r.cuenta = n;
}

// Uses the record's own slot if it has one, then a freed one, and adds a new slot when neither
// exists.
void TColumnaMultiple::PonerTexto(Registro& r, std::string_view texto) {
    if (r.texto < 0) {
        if (libres_.empty()) {
            r.texto = static_cast<std::int32_t>(textos_.size());
            textos_.emplace_back();
        } else {
            r.texto = libres_.back();
            libres_.pop_back();
        }
    }
    textos_[static_cast<std::size_t>(r.texto)].assign(texto);
}

// Gives up the numbers and text slot of a record about to be dropped. Reclaiming is left to the
// caller, which does it once after the records are gone.
void TColumnaMultiple::Liberar(Registro& r) {
    sobrantes_ += r.cuenta;
    r.cuenta = 0;
    if (r.texto >= 0) {
        textos_[static_cast<std::size_t>(r.texto)] = std::string();
        libres_.push_back(r.texto);
        r.texto = -1;
    }
}

void TColumnaMultiple::Recuperar() {
    // Both limits must be reached, which keeps the copying rare. With 10000 numbers, 5000 left
    // over trigger it, while 4500 do not, as twice that is below 10000.
    if (sobrantes_ < kMinSobrantes || sobrantes_ * 2 < numeros_.size()) return;
    std::vector<std::int32_t> nuevos;
    nuevos.reserve(numeros_.size() - sobrantes_);
    // Live runs are copied in record order and each start is rewritten at once. The reserved size
    // is exact as long as sobrantes_ equals the array length minus the sum of the counts, a
    // balance that every edit must keep.
    for (Registro& r : registros_) {
        const auto inicio = static_cast<std::uint32_t>(nuevos.size());
        nuevos.insert(nuevos.end(), numeros_.begin() + r.inicio, numeros_.begin() + r.inicio + r.cuenta);
        r.inicio = inicio;
    }
    numeros_ = std::move(nuevos);
    sobrantes_ = 0;
}

void TColumnaMultiple::Anadir(std::string_view texto, char separador) {
    registros_.emplace_back();
    Poner(Num() - 1, texto, separador);
}

// registro may equal the count, which appends. The fresh record is an empty answer, so Poner finds
// no old run or text to release.
void TColumnaMultiple::Insertar(int registro, std::string_view texto, char separador) {
    registros_.insert(registros_.begin() + registro, Registro{});
    Poner(registro, texto, separador);
}

void TColumnaMultiple::Borrar(int a, int b) {
    // Released before erasing, because afterwards nothing would know which numbers and text slots
    // had belonged to these records.
    for (int i = a; i <= b; ++i) Liberar(registros_[static_cast<std::size_t>(i)]);
    registros_.erase(registros_.begin() + a, registros_.begin() + b + 1);
    Recuperar();
}

void TColumnaMultiple::Compactar(const std::vector<std::uint8_t>& borrar) {
    // Flags past the last record are cut off here, as this loop indexes registros_ directly.
    const std::size_t marcados = std::min(borrar.size(), registros_.size());
    for (std::size_t r = 0; r < marcados; ++r)
        if (borrar[r] != 0) Liberar(registros_[r]);
    CompactarVector(registros_, borrar);
    Recuperar();
}

// Just the record descriptors move; numbers and texts stay where they are, since each record
// carries its own start and text index.
void TColumnaMultiple::Permutar(const std::vector<int>& orden) {
    if (registros_.size() < orden.size()) registros_.resize(orden.size());
    PermutarVector(registros_, orden);
}

void TColumnaMultiple::Intercambiar(int a, int b) {
    std::swap(registros_[static_cast<std::size_t>(a)], registros_[static_cast<std::size_t>(b)]);
}

void TColumnaMultiple::Redimensionar(int n) {
    if (n < Num()) {
        Borrar(n, Num() - 1);
    } else {
        registros_.resize(static_cast<std::size_t>(n));
    }
}

void TColumnaMultiple::Vaciar() {
    registros_.clear();
    numeros_.clear();
    textos_.clear();
    libres_.clear();
    sobrantes_ = 0;
}

TVariableMultiple::TVariableMultiple(const std::string& nombre, std::uint8_t tipoCodigo,
                                     const TPropietats& opciones)
    : TVariableFisica(nombre, tipoCodigo, opciones),
      MediaSobreMenciones(opciones.MulMitMen),
      BaseSobreMenciones(opciones.MulBasMen),
      PorcentajeSobreRespuestas(opciones.MulPerBR),
      valorIntro_(opciones.IntGra) {}

TVariableMultiple::TVariableMultiple(const std::string& nombre, std::uint8_t tipoCodigo)
    : TVariableMultiple(nombre, tipoCodigo, TPropietats()) {}

// Null propias_ means the standard marks, shared by all variables of a thread. The reference is
// mutable although the method is const, because TextoEs parses these values late; one copy per
// thread keeps that parsing from being shared between threads.
TVariableMultiple::TEquivalentes& TVariableMultiple::Equivalentes() const {
    if (propias_) return *propias_;
    // Parsed when first compared, as the separator in force asks.
    thread_local TEquivalentes estandar = [] {
        TEquivalentes e;
        e.mas.texto = "+";
        e.amp.texto = "&";
        e.guion.texto = "-";
        return e;
    }();
    return estandar;
}

void TVariableMultiple::TomarEquivalentes(std::unique_ptr<TEquivalentes> propias) {
    const TEquivalentes& e = *propias;
    // A set equal to the standard one is dropped, so propias_ is non-null exactly when some
    // equivalent differs, a fact TextoValor relies on to skip its comparisons.
    const bool estandar = e.guion.texto == "-" && e.vacio.texto.empty() && e.mas.texto == "+" && e.amp.texto == "&";
    propias_ = estandar ? nullptr : std::move(propias);
}

// Changes a copy of the set in force, so the shared standard set stays as it is when a variable
// gets its first own equivalent. destino selects which of the four is replaced.
void TVariableMultiple::FijarEquivalente(TAnalizado TEquivalentes::*destino, const std::string& texto) {
    auto propias = std::make_unique<TEquivalentes>(Equivalentes());
    ((*propias).*destino).Analizar(texto, SeparadorLista());
    TomarEquivalentes(std::move(propias));
    modificado_ = true;
}

void TVariableMultiple::SetValorGuion(const std::string& texto) { FijarEquivalente(&TEquivalentes::guion, texto); }
void TVariableMultiple::SetValorVacio(const std::string& texto) { FijarEquivalente(&TEquivalentes::vacio, texto); }
void TVariableMultiple::SetValorMas(const std::string& texto) { FijarEquivalente(&TEquivalentes::mas, texto); }
void TVariableMultiple::SetValorAmp(const std::string& texto) { FijarEquivalente(&TEquivalentes::amp, texto); }

bool TVariableMultiple::TextoEs(int registro, TAnalizado& valor) const {
    const char separador = SeparadorLista();
    // Parsed on first use and again after the list separator changes. A copy of the text is passed
    // because Analizar assigns to valor.texto while its argument is still being read.
    if (!valor.analizado || valor.separador != separador) valor.Analizar(std::string(valor.texto), separador);
    return columna_.Igual(registro, valor);
}

// True for a mark stored in plain form. A text such as " - " also parses to the mark but keeps its
// own text, so it does not count here.
bool TVariableMultiple::MarcaPropia(int registro, std::int32_t marca) const {
    const auto numeros = columna_.Numeros(registro);
    return !columna_.TextoPropio(registro) && numeros.size() == 1 && numeros[0] == marca;
}

// The column indexes its records unchecked, so the tests and the single delete that come through
// here must stop a bad index first.
void TVariableMultiple::ComprobarRegistro(int registro) const {
    if (registro < 0 || registro >= NumRegistros()) LanzarErrorIndice(registro);
}

bool TVariableMultiple::EsGuion(int registro) const {
    ComprobarRegistro(registro);
    // Either form answers true: with "99" as the equivalent, both a stored "-" and a stored "99"
    // match. The other three tests work the same way.
    return MarcaPropia(registro, kEnteroGuion) || TextoEs(registro, Equivalentes().guion);
}

bool TVariableMultiple::EsMas(int registro) const {
    ComprobarRegistro(registro);
    return MarcaPropia(registro, kEnteroNS) || TextoEs(registro, Equivalentes().mas);
}

bool TVariableMultiple::EsAmp(int registro) const {
    ComprobarRegistro(registro);
    return MarcaPropia(registro, kEnteroNC) || TextoEs(registro, Equivalentes().amp);
}

bool TVariableMultiple::EsVacio(int registro) const {
    ComprobarRegistro(registro);
    return MarcaPropia(registro, kEnteroVacio) || TextoEs(registro, Equivalentes().vacio);
}

bool TVariableMultiple::EsEspecial(int registro) const {
    if (registro < 0) LanzarErrorIndice(registro);
    // A record past the end is simply not special, whereas the single tests treat it as an index
    // error. The bounds test must come first for that reason.
    return registro < NumRegistros() && (EsVacio(registro) || EsMas(registro) || EsAmp(registro) || EsGuion(registro));
}

std::span<const std::int32_t> TVariableMultiple::Numeros(int registro) const {
    // An index outside the column gives no number at all, unlike an empty answer, which gives the
    // blank mark.
    if (registro < 0 || registro >= NumRegistros()) return {};
    return columna_.Numeros(registro);
}

void TVariableMultiple::ValoresRegistro(int registro, TIntegerList& numeros) const {
    numeros.Clear();
    for (std::int32_t n : Numeros(registro)) numeros.Anadir(n);
}

TIntegerList TVariableMultiple::ValoresRegistro(int registro) const {
    TIntegerList numeros;
    ValoresRegistro(registro, numeros);
    return numeros;
}

// The blank mark also stands for a record outside the column and for a text that yielded no
// number.
std::int32_t TVariableMultiple::PrimerCodigo(int registro) const {
    const auto numeros = Numeros(registro);
    return numeros.empty() ? kEnteroVacio : numeros[0];
}

std::unique_ptr<TIntegerList> TVariableMultiple::CodigosDeRegistro(int registro) const {
    auto codigos = std::make_unique<TIntegerList>();
    TIntegerList delNumero;
    // One number may belong to several codes, and several numbers to the same code; each code
    // enters once, in the order first met.
    for (std::int32_t n : Numeros(registro)) {
        Codigos().CodigosDeNumero(static_cast<double>(n), delNumero);
        for (std::int32_t c : delNumero.Items())
            if (codigos->Posicion(c) < 0) codigos->Anadir(c);
    }
    return codigos;
}

std::string TVariableMultiple::TextosCodigos(int registro) const {
    const auto codigos = CodigosDeRegistro(registro);
    // An answer that matches no code is shown by its value instead of as an empty text.
    return codigos->Count() == 0 ? TextoValor(registro) : EtiquetasCodigos(*codigos, {});
}

std::string TVariableMultiple::TextoValorAlmacenado(int registro) const {
    std::string texto;
    if (registro >= 0 && registro < NumRegistros()) columna_.Texto(registro, SeparadorLista(), texto);
    return texto;
}

std::string TVariableMultiple::TextoValor(int registro) const {
    if (registro < 0 || registro >= NumRegistros()) return {};
    // Needed just for own equivalents, as a standard mark is already stored as itself. With "99"
    // as the equivalent of "-", a stored "99" is shown as "-". If two equivalents share a text,
    // the first one tested wins.
    if (propias_) {
        if (TextoEs(registro, propias_->mas)) return "+";
        if (TextoEs(registro, propias_->amp)) return "&";
        if (TextoEs(registro, propias_->guion)) return "-";
        if (TextoEs(registro, propias_->vacio)) return {};
    }
    return TextoValorAlmacenado(registro);
}

void TVariableMultiple::Ampliar(int n) {
    if (NumRegistros() < n) columna_.Redimensionar(n);
}

void TVariableMultiple::SetValorTexto(int registro, const std::string& texto) {
    if (registro < 0) return;
    // A lone comma is accepted as another way of writing "&". Both branches produce a temporary
    // string, which the reference keeps alive to the end of the method.
    const std::string& valor = texto == "," ? std::string("&") : texto;
    Ampliar(registro + 1);
    columna_.Poner(registro, valor, SeparadorLista());
    AjustarAnchoColumna(static_cast<int>(cp1252::Length(valor)));
    modificado_ = true;
}

// Equivalent to writing the texts one by one, but the column grows once, the separator is read
// once and the width is adjusted once for the longest text.
void TVariableMultiple::SetValoresTexto(int desde, std::span<const std::string> textos) {
    if (desde < 0 || textos.empty()) return;
    Ampliar(desde + static_cast<int>(textos.size()));
    const char separador = SeparadorLista();
    int largo = 0;
    for (std::size_t k = 0; k < textos.size(); ++k) {
        const std::string& valor = textos[k] == "," ? std::string("&") : textos[k];
        columna_.Poner(desde + static_cast<int>(k), valor, separador);
        largo = std::max(largo, CaracteresAjustables(static_cast<int>(cp1252::Length(valor))));
    }
    AjustarAnchoColumna(largo);
    modificado_ = true;
}

// fines[k] is the exclusive end of answer k in numeros, and each answer starts where the previous
// one ended. With fines 2, 2 and 5, the first record gets numbers 0 and 1, the second is empty and
// the third gets 2 to 4. The ends must therefore not decrease nor pass the end of numeros.
void TVariableMultiple::SetValoresNumeros(std::span<const int> registros, std::span<const std::uint32_t> fines,
                                          std::span<const std::int32_t> numeros) {
    if (registros.empty() || fines.size() != registros.size()) return;
    Ampliar(*std::max_element(registros.begin(), registros.end()) + 1);
    std::uint32_t inicio = 0;
    std::size_t largo = 0;
    for (std::size_t k = 0; k < registros.size(); ++k) {
        if (registros[k] < 0 || fines[k] < inicio || fines[k] > numeros.size()) return;
        const auto respuesta = numeros.subspan(inicio, fines[k] - inicio);
        columna_.PonerPlano(registros[k], respuesta);
        // Computes the text length without building the text: the separators, one character per
        // mark and the digits of each number. For 3 and 120 that is 1 + 1 + 3 = 5, as in "3;120".
        std::size_t caracteres = respuesta.empty() ? 0 : respuesta.size() - 1;
        for (const std::int32_t n : respuesta) caracteres += n < 0 ? 1 : CifrasDecimales(n);
        largo = std::max(largo, caracteres);
        inicio = fines[k];
    }
    AjustarAnchoColumna(CaracteresAjustables(static_cast<int>(largo)));
    modificado_ = true;
}

void TVariableMultiple::RellenarBlancos(int desde, int cuenta) {
    if (desde < 0 || cuenta <= 0) return;
    const int fin = desde + cuenta;
    const char separador = SeparadorLista();
    // Limited to records that already exist; writing an empty text releases their numbers and text
    // slot.
    for (int r = desde; r < std::min(fin, NumRegistros()); ++r) columna_.Poner(r, std::string_view(), separador);
    // Records added by growing are empty answers already.
    Ampliar(fin);
    modificado_ = true;
}

void TVariableMultiple::SetValorCodigos(int registro, const TIntegerList& numeros) {
    if (registro < 0) return;
    const char separador = SeparadorLista();
    std::string texto;
    for (std::int32_t n : numeros.Items()) {
        if (EsMarca(n)) {
            // A mark stands for the whole answer: this call clears what was collected so far and
            // leaves the mark's text.
            TextoPlanoDeNumeros(std::span(&n, 1), separador, texto);
        } else {
            numfmt::AppendInt(texto, n);
            texto.push_back(separador);
        }
    }
    texto = std::string(SinBlancos(texto));
    // Drops the separator after the last number, turning "3;5;" into "3;5". A number leaves at
    // least two characters, so a single one is a mark and must stay.
    if (texto.size() > 1) texto.pop_back();
    SetValorTexto(registro, texto);
}

// The result tells the caller whether records were added; a column that is already long enough is
// not marked as modified.
bool TVariableMultiple::AmpliarRespuestas(int n) {
    if (NumRegistros() >= n) return false;
    Ampliar(n);
    modificado_ = true;
    return true;
}

void TVariableMultiple::SetTextoActual(const std::string& texto) {
    valorIntro_ = texto;
    modificado_ = true;
}

int TVariableMultiple::AnadirValorTexto(const std::string& texto) {
    columna_.Anadir(texto, SeparadorLista());
    modificado_ = true;
    return NumRegistros() - 1;
}

void TVariableMultiple::InsertarValorTexto(int registro, const std::string& texto) {
    if (registro < 0) return;
    // Inserting at the count appends. Unlike the logical variable, an index beyond it is an error
    // and does not grow the column.
    if (registro > NumRegistros()) LanzarErrorIndice(registro);
    columna_.Insertar(registro, texto, SeparadorLista());
    modificado_ = true;
}

// A negative index is ignored but one past the end is an error, while BorrarRegistros ignores any
// bad range.
void TVariableMultiple::BorrarRegistro(int registro) {
    if (registro < 0) return;
    ComprobarRegistro(registro);
    columna_.Borrar(registro, registro);
    modificado_ = true;
}

void TVariableMultiple::IntercambiarRegistros(int a, int b) {
    if (a < 0 || b < 0) return;
    // Swapping with a record past the end first grows the column with empty answers, so the value
    // can move there; the logical variable ignores such a swap.
    Ampliar(std::max(a, b) + 1);
    columna_.Intercambiar(a, b);
    modificado_ = true;
}

void TVariableMultiple::BorrarRegistros(int a, int b) {
    if (a < 0 || a > b || b >= NumRegistros()) return;
    columna_.Borrar(a, b);
    modificado_ = true;
}

void TVariableMultiple::Compactar(const std::vector<std::uint8_t>& borrar) {
    columna_.Compactar(borrar);
    modificado_ = true;
}

void TVariableMultiple::Permutar(const std::vector<int>& orden) {
    columna_.Permutar(orden);
    modificado_ = true;
}

void TVariableMultiple::VaciarDatos() {
    columna_.Vaciar();
    modificado_ = true;
}

// Shrinks and does not grow: a count at or above the current one is ignored. AmpliarRespuestas is
// the method that adds empty records.
void TVariableMultiple::SetNumRegistros(int n) {
    if (n < 0 || n >= NumRegistros()) return;
    columna_.Redimensionar(n);
    modificado_ = true;
}

// lista is replaced after every piece has been accepted, so a refused text leaves it unchanged.
// After a failure the walk goes on, but the remaining pieces are no longer read. An empty text is
// one empty piece and gives a list holding the blank mark.
bool TVariableMultiple::TextoACodigos(const std::string& texto, TIntegerList& lista) {
    TLectorCodigos lector;
    bool bien = true;
    RecorrerPiezas(texto, SeparadorLista(), [&](std::string_view pieza) { bien = bien && lector.Pieza(pieza); });
    if (!bien) return false;
    lista.Clear();
    for (std::int32_t c : lector.Codigos()) lista.Anadir(c);
    return true;
}

bool TVariableMultiple::SetCodigosNoMencion(const std::string& texto) {
    if (!TextoACodigos(texto, codigosNoMencion_)) return false;
    modificado_ = true;
    return true;
}

std::string TVariableMultiple::TextoCodigosNoMencion() const { return CodigosATexto(codigosNoMencion_); }

std::string TVariableMultiple::CodigosATexto(const TIntegerList& numeros) {
    const char separador = SeparadorLista();
    std::string texto;
    // Each code is preceded by a separator, and the first character is cut at the end: ";3;5"
    // becomes "3;5". A mark ends the walk and replaces the text, with a blank in front for that
    // cut to remove. The blank mark just ends the walk, so 3, 5 and blank give "3;5".
    for (std::int32_t n : numeros.Items()) {
        if (EsMarca(n)) {
            if (n != kEnteroVacio) {
                texto = " ";
                texto += n == kEnteroGuion ? '-' : n == kEnteroNS ? '+' : '&';
            }
            break;
        }
        texto.push_back(separador);
        numfmt::AppendInt(texto, n);
    }
    if (!texto.empty()) texto.erase(0, 1);
    return texto;
}

void TVariableMultiple::GuardarValores(ByteWriter& w) const {
    const char separador = SeparadorLista();
    std::string linea;
    for (int i = 0; i < NumRegistros(); ++i) {
        if (const std::string* propio = columna_.TextoPropio(i)) {
            linea = LineaDeBloque(*propio);
            // The kept text uses the list separator, which must become the file's one before the
            // line is encoded.
            std::replace(linea.begin(), linea.end(), separador, kSeparadorFichero);
            w.WriteBytes(w.EncodeChars(linea));
        } else {
            // Written straight with the file separator; digits, signs and marks are plain ASCII,
            // so this line needs no encoding.
            columna_.Texto(i, kSeparadorFichero, linea);
            w.WriteBytes(linea);
        }
        w.WriteBytes("\r\n");
    }
}

bool TVariableMultiple::GuardarEnStream(ByteWriter& w, bool conDatos) {
    const bool bien = TVariableFisica::GuardarEnStream(w, conDatos);
    const TEquivalentes& e = Equivalentes();
    // The order is part of the format: LeerDeStream picks these five texts by position.
    const std::string* textos[] = {&valorIntro_, &e.mas.texto, &e.amp.texto, &e.guion.texto, &e.vacio.texto};
    for (const std::string* t : textos) w.WriteText(*t);
    w.WriteI32(codigosNoMencion_.Count());
    for (std::int32_t c : codigosNoMencion_.Items()) w.WriteI32(c);
    w.WriteBool(MediaSobreMenciones);
    w.WriteBool(BaseSobreMenciones);
    w.WriteBool(PorcentajeSobreRespuestas);
    const std::int32_t registros = conDatos ? NumRegistros() : 0;
    w.WriteI32(registros);
    // The block is present just when the count is above zero, and the reader tests the same
    // condition.
    if (registros > 0) {
        const std::size_t marca = w.BeginBlock();
        GuardarValores(w);
        w.EndBlock(marca);
    }
    return bien;
}

namespace {

// The lines of the block as records, ";" turned into the list separator.
bool LeerColumna(std::string_view bloque, std::int32_t registros, TColumnaMultiple& columna) {
    std::vector<std::string_view> lineas;
    if (!LineasDeBloque(bloque, registros, lineas)) return false;
    const char separador = SeparadorLista();
    std::string linea;
    for (std::string_view l : lineas) {
        // Windows-1252 agrees with ASCII below 128, so such a line needs no decoding.
        const bool ascii = std::all_of(l.begin(), l.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
        linea = ascii ? std::string(l) : cp1252::Decode(l);
        std::replace(linea.begin(), linea.end(), kSeparadorFichero, separador);
        // Anadir parses each line again, so whether a record keeps its own text is decided afresh
        // under the separator now in force.
        columna.Anadir(linea, separador);
    }
    return true;
}

}  // namespace

// The fields of this class are read into locals and assigned after the last read that can fail. A
// failure thus leaves them unchanged, though the inherited part may already be replaced.
bool TVariableMultiple::LeerDeStream(ByteReader& r, bool conDatos) {
    if (!TVariableFisica::LeerDeStream(r, conDatos)) return false;
    std::string textos[5];
    for (std::string& t : textos)
        if (!r.ReadText(t)) return false;
    std::int32_t cuenta = 0;
    if (!r.ReadCount(cuenta, 4)) return false;
    TIntegerList noMencion;
    for (std::int32_t i = 0; i < cuenta; ++i) {
        std::int32_t c = 0;
        if (!r.ReadI32(c)) return false;
        noMencion.Anadir(c);
    }
    bool banderas[3] = {};
    for (bool& b : banderas)
        if (!r.ReadBool(b)) return false;
    std::int32_t registros = 0;
    ByteReader bloque;
    // The block is taken from r even when data is not wanted, so that r ends after this record in
    // both cases.
    if (!r.ReadCount(registros, 2) || (registros > 0 && !r.ReadBlock(bloque))) return false;
    TColumnaMultiple columna;
    // A count of zero leaves bloque empty, and the new empty column then replaces the old one.
    // Without conDatos the current answers stay.
    if (conDatos) {
        std::string bytes;
        if (!bloque.ReadBytes(bloque.Size(), bytes) || !LeerColumna(bytes, registros, columna)) return r.Fail();
        columna_ = std::move(columna);
    }
    valorIntro_ = std::move(textos[0]);
    const char separador = SeparadorLista();
    auto propias = std::make_unique<TEquivalentes>();
    propias->mas.Analizar(textos[1], separador);
    propias->amp.Analizar(textos[2], separador);
    propias->guion.Analizar(textos[3], separador);
    propias->vacio.Analizar(textos[4], separador);
    // Stored standard marks collapse to a null propias_ here, as they do when set through the
    // setters.
    TomarEquivalentes(std::move(propias));
    codigosNoMencion_ = std::move(noMencion);
    MediaSobreMenciones = banderas[0];
    BaseSobreMenciones = banderas[1];
    PorcentajeSobreRespuestas = banderas[2];
    return true;
}

// Keeps the whole numbers that have a label in the definition. With labels for 1 and 3, "1;7;3"
// gives "1;3", each piece trimmed. When no piece qualifies, as for a lone mark, the text comes
// back unchanged instead of empty.
std::string CodigosDefinidosDeValor(const TVariable& variable, const std::string& texto) {
    const char separador = SeparadorLista();
    std::string definidos;
    bool alguno = false;
    RecorrerPiezas(texto, separador, [&](std::string_view pieza) {
        std::int32_t n = 0;
        const std::string recortada(SinBlancos(pieza));
        if (!LeerEntero(recortada, n) || variable.EtiquetaDeDefinicion(recortada).empty()) return;
        if (alguno) definidos.push_back(separador);
        definidos += recortada;
        alguno = true;
    });
    return alguno ? definidos : texto;
}

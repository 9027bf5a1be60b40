/*
 * Keeps the name, texts and display options of a variable, and checks new values before storing
 * them. A variable starts from a set of options, and its tabulation texts are a block shared with
 * other variables until one of them changes a text and gets its own copy. Name checks go through
 * one judgement, used both to accept a name and to explain a refusal. Most setters mark the
 * variable as modified; those for the shared texts do not.
 */
#include "model/Variable.h"

#include <string_view>

#include "formula/CompNomVar.h"
#include "model/CodigoList.h"
#include "model/MotivoNombre.h"
#include "model/Recortes.h"
#include "platform/Cp1252.h"
#include "shell/Traduccion.h"
#include "shell/TraduccionesFijas.h"
#include "study/Propietats.h"
#include "study/TextoOpcion.h"

namespace {

// Borrowed pointer shared by the whole program; nothing here deletes it, so its owner must clear
// or replace it before the object goes away.
const TEntornoVariables* entornoActual = nullptr;

constexpr std::size_t kMaxNombre = 20;
constexpr std::size_t kMaxTexto = 1024;
constexpr std::size_t kMaxBloque = 127;
constexpr std::size_t kMaxVariableCodificada = 255;
constexpr int kPixelesPorCaracter = 7;
constexpr int kAnchoMinimo = 32;
constexpr int kAnchoMaximo = 1024;

}  // namespace

const TEntornoVariables* EntornoVariables() { return entornoActual; }

// Returns the previous environment so that a caller can put it back afterwards.
const TEntornoVariables* FijarEntornoVariables(const TEntornoVariables* entorno) {
    const TEntornoVariables* anterior = entornoActual;
    entornoActual = entorno;
    return anterior;
}

TVariable::TVariable(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones)
    : tipoCodigo_(tipoCodigo), codigos_(tipoCodigo) {
    // An invalid name is ignored here, and the variable is still built, without that name.
    SetNombre(nombre);
    if (std::string_view(nombre) != kNombreRegAct) {
        CopiarOpciones(opciones);
    } else {
        // The record-state variable: four decimals, no options, no texts.
        decimales_ = 4;
        // textos_ must never be null, since the text setters read through it unchecked. The static
        // pointer also keeps this block shared, so a first change makes a copy and leaves the
        // empty one intact.
        static const std::shared_ptr<const Textos> vacios = std::make_shared<Textos>();
        textos_ = vacios;
    }
}

TVariable::TVariable(const std::string& nombre, std::uint8_t tipoCodigo)
    : TVariable(nombre, tipoCodigo, TPropietats()) {}

TVariable::~TVariable() = default;

// Reading never allocates: variables without lists share one empty object. A reference taken
// before ListasPropias creates the real lists does not see what is added later.
const TVariable::TListas& TVariable::Listas() const {
    static const TListas vacias;
    return listas_ ? *listas_ : vacias;
}

TVariable::TListas& TVariable::ListasPropias() {
    if (!listas_) listas_ = std::make_unique<TListas>();
    return *listas_;
}

void TVariable::CopiarOpciones(const TPropietats& o) {
    DecimalesEstadisticos = o.DecEst;
    DecimalesPorcentajes = o.DecPer;
    TipoGrabacion = o.TipusGravNDD;
    TipoExportacion = o.TipusExp;
    NsFueraBase = o.BCNsForaBas;
    NcFueraBase = o.BCNcForaBas;
    GuionFueraBase = o.BCGuioForaBas;
    NoDefFueraBase = o.BCNoDefForaBas;
    MosNsCol = o.MosColNs;
    MosNsFil = o.MosFilNs;
    MosNcCol = o.MosColNc;
    MosNcFil = o.MosFilNc;
    MosGuionCol = o.MosColFilt;
    MosGuionFil = o.MosFilFilt;
    MosNoDefCol = o.MosColNoDef;
    MosNoDefFil = o.MosFilNoDef;
    // The options say what to leave out and the variable says what to show, hence the negations
    // here and below.
    MosNomVar = !o.EliNomVar;
    MosTexVar = !o.EliTexExt;
    MosColSin = !o.EliColSenseInf;
    MosFilSin = !o.EliFilSenseInf;
    MosBaseSin = true;
    MosColSinEsp = !o.EliColSenseInfEsp;
    MosFilSinEsp = !o.EliFilSenseInfEsp;
    MosInfBas = true;
    AgrEsp = o.AgrEsp;
    GrpCod = o.GrpCod;
    CalFrecNoCod = o.VarNoCodFre;
    CalEstNoCod = o.VarNoCodEst;
    NoProcesarNoCod = !o.VarNoCod;
    PorcBaseNoPonderada = o.BaseNP;
    CalcularCodigosBases = o.CodBas;
    NombreCodigosBases = true;
    textos_ = TextosDeOpciones(o);
}

std::shared_ptr<const TVariable::Textos> TVariable::TextosDeOpciones(const TPropietats& o) {
    // The position in this table is the index used in tabulacion and by SetTextoTabulacion, so
    // both change together if it is reordered.
    static constexpr std::array<TTextoOpcion TPropietats::*, kNumTextosTabulacion> kTabulacion = {
        &TPropietats::TextMedia,   &TPropietats::TextDesTip,  &TPropietats::TextCasos, &TPropietats::TextCasosVal,
        &TPropietats::TextMax,     &TPropietats::TextMin,     &TPropietats::TextSum,   &TPropietats::TextporSum,
        &TPropietats::TextVar,     &TPropietats::TextCoefVar, &TPropietats::TextConfMed, &TPropietats::TextCofcorr,
        &TPropietats::TextStu,     &TPropietats::TextRat};
    // The last block handed out, with the serials of the options' texts it
    // was found equal to.
    struct Ultimos {
        TTraduccionesFijas<5> especiales{{"No definidos", "No sabe", "No contesta", "Filtrados", "Ns/Nc"}};
        std::shared_ptr<const Textos> textos;
        std::array<std::uint64_t, kNumTextosTabulacion> series{};
        std::uint64_t generacion = 0;
    };
    // One cache per thread, so it needs no lock.
    thread_local Ultimos ultimos;
    const auto mismasSeries = [&o] {
        for (std::size_t i = 0; i < kNumTextosTabulacion; ++i)
            if (ultimos.series[i] != (o.*kTabulacion[i]).Serie()) return false;
        return true;
    };
    const auto mismosTextos = [&o] {
        for (std::size_t i = 0; i < kNumTextosTabulacion; ++i)
            if (ultimos.textos->tabulacion[i] != (o.*kTabulacion[i]).Texto()) return false;
        return true;
    };
    // A change of language makes the block stale even if the options are the same, because the
    // special texts are translated.
    const bool vigentes = ultimos.textos && ultimos.generacion == GeneracionIdioma();
    // Equal serials settle it without comparing any text, the quick way when many variables are
    // built from the same options.
    if (vigentes && mismasSeries()) return ultimos.textos;
    // If only the serials differ, the block is kept and the new serials are noted below. Otherwise
    // a new block is built; the old one is not altered, because variables may still hold it.
    if (!vigentes || !mismosTextos()) {
        auto nuevos = std::make_shared<Textos>();
        nuevos->especiales = ultimos.especiales.Textos();
        for (std::size_t i = 0; i < kNumTextosTabulacion; ++i) nuevos->tabulacion[i] = o.*kTabulacion[i];
        ultimos.generacion = GeneracionIdioma();
        ultimos.textos = std::move(nuevos);
    }
    for (std::size_t i = 0; i < kNumTextosTabulacion; ++i) ultimos.series[i] = (o.*kTabulacion[i]).Serie();
    return ultimos.textos;
}

TVariable::Textos& TVariable::TextosPropios() {
    // Made with make_shared<Textos>, never const itself: writable once no
    // other variable holds it.
    if (textos_.use_count() != 1) textos_ = std::make_shared<Textos>(*textos_);
    return const_cast<Textos&>(*textos_);
}

// Comparing first avoids a private copy when the text is already the same. The index must be
// within the array, as in SetTextoTabulacion.
void TVariable::FijarEspecial(std::size_t indice, const std::string& texto) {
    if (textos_->especiales[indice] != texto) TextosPropios().especiales[indice] = texto;
}

void TVariable::SetTextoTabulacion(std::size_t indice, const std::string& texto) {
    if (textos_->tabulacion[indice] != texto) TextosPropios().tabulacion[indice] = texto;
}

void TVariable::SetTextosTabulacion(const TTextosTabulacion& textos) {
    // Replaces all the texts with at most one copy of the block.
    if (textos_->tabulacion != textos) TextosPropios().tabulacion = textos;
}

void TVariable::SetValoresValidos(const std::string& texto) {
    valoresValidos_ = texto;
    modificado_ = true;
}

bool TVariable::SetDecimales(std::int32_t n) {
    decimales_ = n;
    modificado_ = true;
    return true;
}

void TVariable::SetTexto2(const std::string& texto) {
    texto2_ = texto;
    modificado_ = true;
}

void TVariable::Operacion11(int, int) {}

void TVariable::Operacion12() {}

bool TVariable::AmpliarRespuestas(int) { return false; }

namespace {

// These sentences go to Traducir whole. The 20 in the second repeats kMaxNombre by hand, so the
// two must change together, and the reserved-word and character messages get the offending text
// added at the end.
constexpr const char* kNombreVacio = "El nombre de la variable está vacío.";
constexpr const char* kNombreLargo = "El nombre de la variable tiene más de 20 caracteres.";
constexpr const char* kNombrePrimerCaracter =
    "El nombre de la variable debe empezar por una letra de la A a la Z o por \"$\".";
constexpr const char* kNombreCaracter = "El nombre de la variable no admite el carácter";
constexpr const char* kNombreReservado = "El nombre de la variable es una palabra del lenguaje de fórmulas:";

// What keeps a text from being a name, without the message: a valid name is
// judged with no allocation when it is ASCII.
struct JuicioNombre {
    enum Fallo { kNinguno, kVacio, kLargo, kPrimerCaracter, kReservado, kCaracter } fallo;
    // A view into the text that was judged, valid only while that text lives.
    std::string_view recortado;
    // Characters read as a name before the first that a name cannot hold.
    std::size_t leidos;
};

// The checks run in a fixed order and the first failure is reported. Length is measured on the
// whole text, so a 20-letter name with a blank after it is already too long.
JuicioNombre JuzgarNombre(const std::string& texto) {
    const std::string_view recortado = SinBlancos(texto);
    if (recortado.empty()) return {JuicioNombre::kVacio, recortado, 0};
    // No character is shorter than a byte: a short text is not counted.
    if (texto.size() > kMaxNombre && cp1252::Length(texto) > kMaxNombre) return {JuicioNombre::kLargo, recortado, 0};
    // An ASCII name is its own Windows-1252 bytes.
    const bool ascii = cp1252::AsciiPrefix(recortado) == recortado.size();
    // Declared here because leer may point into it until the end of the function.
    std::string codificado;
    const std::string_view leer = ascii ? recortado : std::string_view(codificado = cp1252::Encode(recortado));
    // Preset so that a length of 0 with no other error reported counts as a bad first character.
    std::uint8_t error = TCompilaNomVar::kErrorPrimerCaracter;
    const std::size_t leidos = TCompilaNomVar::LongitudNombre(leer, error);
    if (leidos == 0)
        return {error == TCompilaNomVar::kErrorNoIdentificador ? JuicioNombre::kReservado
                                                               : JuicioNombre::kPrimerCaracter,
                recortado, 0};
    return {leidos == leer.size() ? JuicioNombre::kNinguno : JuicioNombre::kCaracter, recortado, leidos};
}

}  // namespace

std::string MotivoNombreNoValido(const std::string& texto) {
    const JuicioNombre juicio = JuzgarNombre(texto);
    switch (juicio.fallo) {
        case JuicioNombre::kNinguno: return {};
        case JuicioNombre::kVacio: return Traducir(kNombreVacio);
        case JuicioNombre::kLargo: return Traducir(kNombreLargo);
        case JuicioNombre::kPrimerCaracter: return Traducir(kNombrePrimerCaracter);
        case JuicioNombre::kReservado: return Traducir(kNombreReservado) + " " + std::string(juicio.recortado);
        case JuicioNombre::kCaracter: break;
    }
    // Each byte read is one character of the text: the next one is the first a name cannot hold.
    std::size_t posicion = 0;
    // Steps by characters, not bytes: if the reading of "AÑO%" stops after 3, the offending "%" is
    // at byte 4, because "Ñ" takes two bytes in UTF-8.
    for (std::size_t i = 0; i < juicio.leidos; ++i) cp1252::NextCodePoint(juicio.recortado, posicion);
    std::string caracter;
    cp1252::AppendUtf8(caracter, cp1252::NextCodePoint(juicio.recortado, posicion));
    return Traducir(kNombreCaracter) + " \"" + caracter + "\"";
}

bool TVariable::NombreValido(const std::string& texto) { return JuzgarNombre(texto).fallo == JuicioNombre::kNinguno; }

void TVariable::SetNombre(const std::string& texto) {
    // A refused name leaves the old one in place without any signal; MotivoNombreNoValido gives
    // the reason.
    if (!NombreValido(texto)) return;
    nombre_ = cp1252::Upper(SinBlancos(texto));
    modificado_ = true;
}

bool TVariable::TextoValido(const std::string& texto) {
    // No character is shorter than a byte: a short text is not counted.
    return texto.size() <= kMaxTexto || cp1252::Length(texto) <= kMaxTexto;
}

void TVariable::SetTexto(const std::string& texto) {
    if (!TextoValido(texto)) return;
    texto_ = texto;
    modificado_ = true;
}

// Only ever widens the column. Ten characters ask for 70 pixels, which replace a width of 64 but
// not one of 80; four ask for 28, below the minimum, and are ignored.
void TVariable::AjustarAnchoColumna(int caracteres) {
    // The limit is 1024 / 7 = 146 characters; checking it first also keeps a huge count from
    // overflowing the product.
    if (caracteres > kAnchoMaximo / kPixelesPorCaracter) return;
    int ancho = caracteres * kPixelesPorCaracter;
    if (ancho <= AnchoColumna || ancho < kAnchoMinimo || ancho > kAnchoMaximo) return;
    AnchoColumna = ancho;
    modificado_ = true;
}

// A count above 146 becomes 0, which AjustarAnchoColumna ignores, so a maximum taken over several
// texts skips those too long to fit.
int TVariable::CaracteresAjustables(int caracteres) {
    return caracteres > kAnchoMaximo / kPixelesPorCaracter ? 0 : caracteres;
}

// The limit counts characters, not bytes. Unlike SetNombre and SetTexto, a refusal is reported
// with false, and the old text stays.
bool TVariable::SetBloqueGrabacion(const std::string& texto) {
    if (cp1252::Length(texto) > kMaxBloque) return false;
    bloqueGrabacion_ = texto;
    modificado_ = true;
    return true;
}

bool TVariable::SetVariableCodificada(const std::string& texto) {
    if (cp1252::Length(texto) > kMaxVariableCodificada) return false;
    variableCodificada_ = texto;
    modificado_ = true;
    return true;
}

// One value of one variable at one record: written and read as text, number,
// code and code list, and the tests for the special marks.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "model/Misc.h"
#include "model/StringUtils.h"
#include "model/TypeCodes.h"
#include "model/VariableAlfanumerica.h"
#include "model/VariableEntera.h"
#include "model/VariableExpAri.h"
#include "model/VariableFecha.h"
#include "model/VariableFisica.h"
#include "model/VariableMultiple.h"
#include "model/VariableReal.h"
#include "model/VariableSinonimo.h"
#include "model/VariableVirtual.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "study/EscrituraTabla.h"
#include "study/Estudi.h"
#include "study/ServiciosRejilla.h"

namespace {

// Writes and reads the value of a variable at a record as text, number or code, singly or in
// blocks. Writers find the variable by index, tell its storage class by dynamic_cast and hand the
// value on; text and number writers leave synonyms alone. Block writers use one storage call where
// they can and otherwise go record by record. Readers work on what Leida returns and give an empty
// text, a no-value mark or null when the variable lacks the form asked for. Answer counts and the
// search for repeated records build on these readers.
constexpr int kTipoSinonimo = 12;

using TEnteros = TVariableValores<std::int32_t>;
using TReales = TVariableValores<double>;

// Nearest integer, a half to the even neighbour; false outside int32.
bool RedondearPar(double x, std::int32_t& entero) {
    // NaN has to be stopped here: it would pass both range comparisons below and reach the cast,
    // which is undefined for it.
    if (!std::isfinite(x)) return false;
    // nearbyint follows the current rounding mode, by default to even: 2.5 gives 2 and 3.5 gives
    // 4. On failure entero keeps the caller's value.
    const double r = std::nearbyint(x);
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
        return false;
    entero = static_cast<std::int32_t>(r);
    return true;
}

// The marks are themselves real numbers, so they are compared first; otherwise they would be
// rounded like ordinary values. What does not fit an int32 becomes kEnteroSinValor.
std::int32_t CodigoDeReal(double v) {
    if (RealesIguales(v, kMarcaGuion)) return kEnteroGuion;
    if (RealesIguales(v, kMarcaNC)) return kEnteroNC;
    if (RealesIguales(v, kMarcaNS)) return kEnteroNS;
    if (RealesIguales(v, kMarcaVacio)) return kEnteroVacio;
    std::int32_t entero = kEnteroSinValor;
    return RedondearPar(v, entero) ? entero : kEnteroSinValor;
}

std::string SinCaracteresVetados(std::string texto) {
    BorrarCaracter(texto, U'\u0090');
    BorrarCaracter(texto, U'\r');
    BorrarCaracter(texto, U'\n');
    BorrarCaracter(texto, U'"');
    return texto;
}

// A date (kind 6) keeps the day of the text, a time (kind 7) its time of day;
// the value read is stored as it is. False, nothing stored, when it does not read.
bool EscribirFechaOHora(TVariableTiempo& v, int registro, const std::string& texto) {
    // The empty text and the three marks are not dates, so they bypass the parser and go to the
    // general text writer.
    if (texto.empty() || texto == "&" || texto == "-" || texto == "+") {
        v.PonerValorTexto2(registro, texto);
        return true;
    }
    double valor = 0.0;
    if (!v.ValorDeFechaHora(texto, valor)) return false;
    v.PonerValor(registro, valor);
    return true;
}

// The record of a computed variable beyond its cache has no value.
bool FueraDeCache(const TVariableExpAri& x, int registro) {
    // With an active cache of 10 values, record 9 is inside and record 10 is not; without an
    // active cache no record counts as outside.
    return x.CacheActiva() && registro >= x.Cache().Count();
}

// "-", "&", "+" and empty as their codes, otherwise a whole number or none.
std::int32_t CodigoDeTexto(const std::string& texto) {
    if (texto == "-") return kEnteroGuion;
    if (texto == "&") return kEnteroNC;
    if (texto == "+") return kEnteroNS;
    if (texto.empty()) return kEnteroVacio;
    std::int32_t n = 0;
    const char* fin = texto.data() + texto.size();
    // The whole text has to be used up: "12" and "-7" read as numbers, while "12a", " 12", "+5"
    // and a number too large for int32 give kEnteroSinValor.
    const auto [p, error] = std::from_chars(texto.data(), fin, n);
    return error == std::errc() && p == fin ? n : kEnteroSinValor;
}

// The codes the variable does not count as answers; null when it has none.
const TIntegerList* CodigosExcluidos(const TVariable* v) {
    // The returned list belongs to the variable, so the pointer is good only as long as the
    // variable lives.
    if (const auto* m = dynamic_cast<const TVariableMultiple*>(v)) return &m->CodigosNoMencion();
    if (const auto* s = dynamic_cast<const TVariableSinonimo*>(v)) return &s->CodigosNoMencion;
    if (const auto* w = dynamic_cast<const TVariableVirtual*>(v)) return &w->CodigosNoMencion();
    return nullptr;
}

bool Contiene(const TIntegerList* lista, std::int32_t codigo) {
    return lista && std::find(lista->Items().begin(), lista->Items().end(), codigo) != lista->Items().end();
}

}  // namespace

// Strips the banned characters and then lets the storage class decide how the text is stored.
// Synonyms and unknown variables are refused before anything changes.
void TEstudi::EscribirValor(int registro, int variable, const std::string& texto) {
    TVariable* v = Variable(variable);
    if (!v || v->TipoVisual() == kTipoSinonimo) return;
    if (registro >= 0) {
        const std::string limpio = SinCaracteresVetados(texto);
        const int tipo = v->TipoVisual();
        auto* tiempo = dynamic_cast<TVariableTiempo*>(v);
        // Kinds 6 and 7 are caught first because their text is parsed as a date or a time; a
        // TVariableTiempo of another kind goes on to the general branches.
        if (tiempo && (tipo == 6 || tipo == 7)) {
            // A text that does not read leaves the record as it was and returns before Modificado
            // is raised.
            if (!EscribirFechaOHora(*tiempo, registro, limpio)) return;
        } else if (auto* e = dynamic_cast<TEnteros*>(v))
            e->PonerValorTexto2(registro, limpio);
        else if (auto* r = dynamic_cast<TReales*>(v))
            r->PonerValorTexto2(registro, limpio);
        else if (auto* b = dynamic_cast<TVariableBooleana*>(v))
            b->SetValorTexto(registro, limpio);
        else if (auto* m = dynamic_cast<TVariableMultiple*>(v))
            m->SetValorTexto(registro, limpio);
        else if (auto* a = dynamic_cast<TVariableAlfanumerica*>(v))
            a->SetValor(registro, limpio);
    }
    Modificado = true;
}

// Chooses by data type, where EscribirValor goes by storage class. A value that does not round
// leaves an integer or multiple record unchanged. Modificado is not raised here, and
// EscribirPorTabla keeps to that difference between numbers and texts.
void TEstudi::EscribirValorNumerico(int registro, int variable, double valor) {
    TVariable* v = Variable(variable);
    if (!v || registro < 0 || v->TipoVisual() == kTipoSinonimo) return;
    switch (v->TipoDato()) {
        case 1: {
            std::int32_t entero = 0;
            auto* e = dynamic_cast<TEnteros*>(v);
            if (e && RedondearPar(valor, entero)) e->PonerValor(registro, entero);
            break;
        }
        case 2: {
            std::int32_t entero = 0;
            auto* m = dynamic_cast<TVariableMultiple*>(v);
            // A multiple variable takes its answers as text, so 2.9 is rounded to 3 and written as
            // "3".
            if (m && RedondearPar(valor, entero)) m->SetValorTexto(registro, numfmt::FloatToStr(entero));
            break;
        }
        case 3:
        case 4:
        case 6:
        case 7:
        case 8:
            if (auto* r = dynamic_cast<TReales*>(v)) r->PonerValor(registro, valor);
            break;
        default: break;
    }
}

// Serves categorical and boolean variables and ignores other kinds. For a boolean only 1 is true,
// so 0, 2 and -1 all store false.
void TEstudi::EscribirValorEntero(int registro, int variable, std::int32_t valor) {
    TVariable* v = Variable(variable);
    if (!v || registro < 0) return;
    if (auto* e = dynamic_cast<TVariableCatNom*>(v))
        e->PonerValor(registro, valor);
    else if (auto* b = dynamic_cast<TVariableBooleana*>(v))
        b->SetValor(registro, valor == 1);
}

// ---- many records of one variable

namespace {

// The texts as EscribirValor stores them; a copy only when some text changes.
std::span<const std::string> TextosLimpios(std::span<const std::string> textos, std::vector<std::string>& copia) {
    // One pass over the bytes: find_first_of searches its set for every byte.
    const auto vetado = [](const std::string& t) {
        // The byte C2 opens the UTF-8 form of U+0090, but also that of common signs such as "¿"
        // (C2 BF). It therefore only marks the text as a candidate, and the exact search below
        // decides.
        const bool hay = std::any_of(t.begin(), t.end(), [](char c) { return c == '\r' || c == '\n' || c == '"' || c == '\xC2'; });
        return hay && (t.find_first_of("\r\n\"") != std::string::npos || t.find("\xC2\x90") != std::string::npos);
    };
    // With nothing to strip, the caller's own texts are returned uncopied. Otherwise the result
    // points into copia, which has to outlive the returned span.
    if (std::none_of(textos.begin(), textos.end(), vetado)) return textos;
    copia.reserve(textos.size());
    for (const std::string& t : textos) copia.push_back(vetado(t) ? SinCaracteresVetados(t) : t);
    return copia;
}

// EscribirValorNumerico's rounding of every value; false when one does not round.
bool TodosRedondeados(std::span<const double> valores, std::vector<std::int32_t>& enteros) {
    // On false, enteros is only partly filled and must not be used.
    enteros.resize(valores.size());
    for (std::size_t k = 0; k < valores.size(); ++k)
        if (!RedondearPar(valores[k], enteros[k])) return false;
    return true;
}

}  // namespace

void TEstudi::EscribirNumeros(int variable, int desde, std::span<const double> valores) {
    TVariable* v = Variable(variable);
    if (!v || desde < 0 || v->TipoVisual() == kTipoSinonimo) return;
    // Raised once for the whole block, before it is known whether any value will be accepted.
    Modificado = true;
    std::vector<std::int32_t> enteros;
    const int tipo = v->TipoDato();
    auto* e = dynamic_cast<TEnteros*>(v);
    auto* m = dynamic_cast<TVariableMultiple*>(v);
    auto* r = dynamic_cast<TReales*>(v);
    // Rounding is tried for types 1 and 2 alone, and one value that fails turns the block write
    // down for all of them. For {1.0, NaN, 3.0} the last branch then writes the first and third
    // records and leaves the second as it was.
    const bool redondeados = (tipo == 1 || tipo == 2) && TodosRedondeados(valores, enteros);
    if (tipo == 1 && e && redondeados) {
        e->PonerValores(desde, enteros);
    } else if (tipo == 2 && m && redondeados) {
        std::vector<std::string> textos;
        textos.reserve(enteros.size());
        for (std::int32_t n : enteros) textos.push_back(numfmt::FloatToStr(n));
        m->SetValoresTexto(desde, textos);
    } else if ((tipo == 3 || tipo == 4 || (tipo >= 6 && tipo <= 8)) && r) {
        r->PonerValores(desde, valores);
    } else if (tipo == 1 || tipo == 2) {
        // Some value does not round: the records of those that do, one by one.
        for (std::size_t k = 0; k < valores.size(); ++k)
            EscribirValorNumerico(desde + static_cast<int>(k), variable, valores[k]);
    }
}

// Writes from record 0 and gives the vector away where the column can take it, which is limited to
// real columns of types 3 and 4. Other variables go through the span overload.
void TEstudi::EscribirNumeros(int variable, std::vector<double>&& valores) {
    TVariable* v = Variable(variable);
    const int tipo = v ? v->TipoDato() : 0;
    auto* r = tipo == 3 || tipo == 4 ? dynamic_cast<TReales*>(v) : nullptr;
    // r is null whenever v is, so the test of r has to come first to keep v from being
    // dereferenced.
    if (!r || v->TipoVisual() == kTipoSinonimo) {
        EscribirNumeros(variable, 0, valores);
        return;
    }
    Modificado = true;
    r->TomarValores(std::move(valores));
}

// The block form of EscribirValorEntero, with the same two kinds of variable and the same rule for
// booleans: codes 1, 0, 2 are stored as true, false, false. Unlike the single write, it raises
// Modificado.
void TEstudi::EscribirCodigos(int variable, int desde, std::span<const std::int32_t> codigos) {
    TVariable* v = Variable(variable);
    if (!v || desde < 0) return;
    Modificado = true;
    if (auto* e = dynamic_cast<TVariableCatNom*>(v)) {
        e->PonerValores(desde, codigos);
    } else if (auto* b = dynamic_cast<TVariableBooleana*>(v)) {
        std::vector<std::uint8_t> bytes(codigos.size());
        for (std::size_t k = 0; k < codigos.size(); ++k)
            bytes[k] = codigos[k] == 1 ? TVariableBooleana::kVerdadero : TVariableBooleana::kFalso;
        b->EscribirBytes(desde, bytes);
    }
}

void TEstudi::EscribirTextos(int variable, int desde, std::span<const std::string> textos) {
    TVariable* v = Variable(variable);
    if (!v || desde < 0 || v->TipoVisual() == kTipoSinonimo) return;
    Modificado = true;
    // Declared out here because limpios may point into it until the last write is done.
    std::vector<std::string> copia;
    const std::span<const std::string> limpios = TextosLimpios(textos, copia);
    const int tipo = v->TipoVisual();
    const auto registro = [desde](std::size_t k) { return desde + static_cast<int>(k); };
    auto* tiempo = dynamic_cast<TVariableTiempo*>(v);
    if (tiempo && (tipo == 6 || tipo == 7)) {
        // A text that does not read is skipped and leaves its record alone; the following ones are
        // still written.
        for (std::size_t k = 0; k < limpios.size(); ++k) EscribirFechaOHora(*tiempo, registro(k), limpios[k]);
    } else if (auto* e = dynamic_cast<TEnteros*>(v)) {
        for (std::size_t k = 0; k < limpios.size(); ++k) e->PonerValorTexto2(registro(k), limpios[k]);
    } else if (auto* r = dynamic_cast<TReales*>(v)) {
        for (std::size_t k = 0; k < limpios.size(); ++k) r->PonerValorTexto2(registro(k), limpios[k]);
    } else if (auto* b = dynamic_cast<TVariableBooleana*>(v)) {
        for (std::size_t k = 0; k < limpios.size(); ++k) b->SetValorTexto(registro(k), limpios[k]);
    } else if (auto* m = dynamic_cast<TVariableMultiple*>(v)) {
        m->SetValoresTexto(desde, limpios);
    } else if (auto* a = dynamic_cast<TVariableAlfanumerica*>(v)) {
        a->SetValores(desde, limpios);
    }
}

namespace {

// The value an integer column stores for a valid text.
struct LecturaEntera : TEnteros {
    using TEnteros::ValorDeTexto;
};

// The code a categorical variable stores for the write, as the single-record
// writers work it out; false when they would leave the record unchanged.
bool CodigoDeEscritura(const TEscrituraTabla& e, std::int32_t& codigo, int& caracteres) {
    caracteres = 0;
    // A number must round and must not lie below the kGuion mark. It reports no width, so
    // caracteres stays 0 and numbers do not widen the column.
    if (e.numero) return RedondearPar(e.valor, codigo) && codigo >= TMarcas<std::int32_t>::kGuion;
    const std::string limpio = SinCaracteresVetados(e.texto);
    if (!TEnteros::TextoValido(limpio)) return false;
    codigo = LecturaEntera::ValorDeTexto(limpio);
    // Measured on the cleaned text, so stripped characters do not widen the column.
    caracteres = TVariable::CaracteresAjustables(static_cast<int>(cp1252::Length(limpio)));
    return true;
}

}  // namespace

// Record k receives tabla[indices[k]]: with two entries and indices 0, 1, 1, 0, the first entry
// goes to records 0 and 3. Each distinct entry is worked out once, which pays off when many
// records share few values.
void EscribirPorTabla(TEstudi& estudio, int variable, std::span<const TEscrituraTabla> tabla,
                      std::span<const std::int32_t> indices) {
    TVariable* v = estudio.Variable(variable);
    if (!v || v->TipoVisual() == kTipoSinonimo) return;
    std::vector<std::uint8_t> usada(tabla.size(), 0);
    // Only entries that some record uses are examined, so an unused bad entry does not spoil the
    // fast path. The indices must lie within the table.
    for (const std::int32_t i : indices) usada[static_cast<std::size_t>(i)] = 1;
    auto* categorica = v->TipoDato() == 1 ? dynamic_cast<TVariableCatNom*>(v) : nullptr;
    std::vector<std::int32_t> codigos(tabla.size(), 0);
    int caracteres = 0;
    bool textos = false;
    for (std::size_t i = 0; categorica && i < tabla.size(); ++i) {
        if (!usada[i]) continue;
        int propios = 0;
        // One refused entry gives up the fast path for the whole column. Nothing has been stored
        // yet, so the record-by-record loop below starts from unchanged data.
        if (!CodigoDeEscritura(tabla[i], codigos[i], propios)) categorica = nullptr;
        caracteres = std::max(caracteres, propios);
        textos = textos || !tabla[i].numero;
    }
    if (categorica) {
        // Every code is one PonerValores keeps, so the storage write is the same.
        categorica->EscribirPorTabla(codigos, indices);
        // One adjustment with the widest text replaces one for each record.
        if (caracteres > 0) categorica->AjustarAnchoColumna(caracteres);
        // Numbers alone do not raise Modificado, just as with EscribirValorNumerico.
        if (textos) estudio.Modificado = true;
        return;
    }
    // Refused writes leave their records as they are: each record by its own writer.
    for (std::size_t k = 0; k < indices.size(); ++k) {
        const TEscrituraTabla& e = tabla[static_cast<std::size_t>(indices[k])];
        if (e.numero)
            estudio.EscribirValorNumerico(static_cast<int>(k), variable, e.valor);
        else
            estudio.EscribirValor(static_cast<int>(k), variable, e.texto);
    }
}

void EscribirNumerosPorClaves(TEstudi& estudio, int variable, int desde, int cuenta, const ClavesEntradas& claves,
                              std::span<const double> valores) {
    TVariable* v = estudio.Variable(variable);
    if (!v || desde < 0 || cuenta <= 0) return;
    auto* real = dynamic_cast<TVariableReal*>(v);
    if (real && v->TipoVisual() != kTipoSinonimo && (v->TipoDato() == 3 || v->TipoDato() == 4)) {
        // EscribirNumeros puts a plain numeric variable's values as they are.
        estudio.Modificado = true;
        // Plain real columns of types 3 and 4 need no rounding or conversion, so they take keys
        // and values directly, without a temporary array.
        real->EscribirPorClaves(desde, cuenta, claves, valores);
        return;
    }
    // Other variables get the keys expanded into cuenta plain numbers, so that EscribirNumeros can
    // apply its rounding and type rules.
    std::vector<double> todos(static_cast<std::size_t>(cuenta));
    claves.Tomar(static_cast<std::size_t>(desde), todos.size(), valores.data(), todos.data());
    estudio.EscribirNumeros(variable, desde, todos);
}

// Tries the storage classes in turn and returns the text of the first that fits. An unknown
// variable, a negative record or a class not listed gives an empty string.
std::string TEstudi::LeerValor(int registro, int variable) const {
    const TVariable* v = Leida(variable);
    if (!v || registro < 0) return {};
    if (const auto* e = dynamic_cast<const TEnteros*>(v)) return e->TextoValor(registro);
    if (const auto* r = dynamic_cast<const TReales*>(v)) return r->TextoValor(registro);
    if (const auto* b = dynamic_cast<const TVariableBooleana*>(v)) return b->TextoValor(registro);
    if (const auto* m = dynamic_cast<const TVariableMultiple*>(v)) return m->TextoValor(registro);
    if (const auto* a = dynamic_cast<const TVariableAlfanumerica*>(v)) return a->Valor(registro);
    if (const auto* x = dynamic_cast<const TVariableExpAri*>(v))
        return FueraDeCache(*x, registro) ? std::string() : x->TextoValor(registro);
    if (const auto* w = dynamic_cast<const TVariableVirtual*>(v)) return w->TextoValor(registro);
    return {};
}

// Only TVariableEntera and TVariableReal have a raw text of their own; the rest give the same text
// as LeerValor.
std::string TEstudi::LeerValorBruto(int registro, int variable) const {
    const TVariable* v = Leida(variable);
    if (!v || registro < 0) return {};
    if (const auto* e = dynamic_cast<const TVariableEntera*>(v)) return e->TextoValorBruto(registro);
    if (const auto* r = dynamic_cast<const TVariableReal*>(v)) return r->TextoValorBruto(registro);
    return LeerValor(registro, variable);
}

// Fills cuenta numbers, for which destino must have room. Integer and real columns are read in one
// call; what cannot be read that way drops to the loop at the end.
void TEstudi::ValoresNumericos(int variable, int desde, int cuenta, double* destino) const {
    const TVariable* v = Leida(variable);
    if (v && desde >= 0 && cuenta > 0) {
        switch (v->TipoDato()) {
            case 1:
                if (const auto* e = dynamic_cast<const TEnteros*>(v)) {
                    // The column holds int32 values and destino doubles, so the codes pass through
                    // a buffer and are widened by the copy.
                    std::vector<std::int32_t> codigos(static_cast<std::size_t>(cuenta));
                    e->LeerValores(desde, cuenta, codigos.data());
                    std::copy(codigos.begin(), codigos.end(), destino);
                    return;
                }
                break;
            case 3:
            case 4:
            case 6:
            case 7:
            case 8:
                if (const auto* r = dynamic_cast<const TReales*>(v)) {
                    r->LeerValores(desde, cuenta, destino);
                    return;
                }
                break;
            default: break;
        }
    }
    // This also covers a negative desde: for an existing variable, desde -2 and cuenta 5 give 0.0
    // twice and then records 0 to 2. A cuenta of zero or less writes nothing.
    for (int k = 0; k < cuenta; ++k) destino[k] = ValorNumerico(desde + k, variable);
}

// A missing variable gives kValorAusente, but a negative record of an existing one gives 0.0.
// Types without a single number, such as 2, 5 and 14, also end in kValorAusente.
double TEstudi::ValorNumerico(int registro, int variable) const {
    const TVariable* v = Leida(variable);
    if (!v) return kValorAusente;
    if (registro < 0) return 0.0;
    switch (v->TipoDato()) {
        case 1:
            if (const auto* e = dynamic_cast<const TEnteros*>(v)) return e->Valor(registro);
            break;
        case 3:
        case 4:
        case 6:
        case 7:
        case 8:
            if (const auto* r = dynamic_cast<const TReales*>(v)) return r->Valor(registro);
            break;
        case 13:
            if (const auto* x = dynamic_cast<const TVariableExpAri*>(v))
                return FueraDeCache(*x, registro) ? kValorAusente : x->Valor(registro);
            break;
        case 16:
            if (const auto* b = dynamic_cast<const TVariableBooleana*>(v)) return b->Valor(registro) ? 1.0 : 0.0;
            break;
        default: break;
    }
    return kValorAusente;
}

double TEstudi::ValorActualRedondeado(int variable) const {
    const double x = ValorActual(variable);
    const TVariable* v = Leida(variable);
    // Only computed expressions are rounded, and only valid values, so that special marks pass
    // unchanged. With 2 decimals, 0.125 becomes 0.13, since halves go away from zero.
    if (v && v->TipoDato() == 13 && EsValorValido(x)) return numfmt::RoundHalfAway(x, v->Decimales());
    return x;
}

// Gives every kind that has one a whole-number code: reals are rounded with their marks
// translated, so 2.5 gives 2, and texts are parsed. Dates, times and other types give
// kEnteroSinValor.
std::int32_t TEstudi::ValorCodificado(int registro, int variable) const {
    const TVariable* v = Leida(variable);
    if (!v) return kEnteroSinValor;
    if (registro < 0) return 0;
    switch (v->TipoDato()) {
        case 1:
            if (const auto* e = dynamic_cast<const TEnteros*>(v)) return e->Valor(registro);
            break;
        case 3:
        case 4:
            if (const auto* r = dynamic_cast<const TReales*>(v)) return CodigoDeReal(r->Valor(registro));
            break;
        case 5:
            if (const auto* a = dynamic_cast<const TVariableAlfanumerica*>(v)) return CodigoDeTexto(a->Valor(registro));
            break;
        case 16:
            if (const auto* b = dynamic_cast<const TVariableBooleana*>(v)) return b->Valor(registro) ? 1 : 0;
            break;
        default: break;
    }
    return kEnteroSinValor;
}

// Null and an empty list differ: null says that the variable is not of data type 2 or 14, while an
// empty list answers a negative record. Respuestas and ContarRespuestasActual rely on null to
// leave early.
std::unique_ptr<TIntegerList> TEstudi::CodigosRegistro(int registro, int variable) const {
    const TVariable* v = Leida(variable);
    if (!v || (v->TipoDato() != 2 && v->TipoDato() != 14)) return nullptr;
    if (registro < 0) return std::make_unique<TIntegerList>();
    return v->CodigosDeRegistro(registro);
}

int TEstudi::CodigosActuales(int variable, std::vector<double>& codigos) const {
    codigos.clear();
    const std::unique_ptr<TIntegerList> lista = CodigosRegistro(registroActual_, variable);
    if (!lista) return 0;
    for (std::int32_t c : lista->Items()) codigos.push_back(c);
    return static_cast<int>(codigos.size());
}

// ---- answers at the current record

TRecuentoRespuestas::TRecuentoRespuestas(const TEstudi& estudio) { Reiniciar(estudio); }

// Lays out one row per variable with one zero counter per code, and drops the stray-answer entries
// of earlier counts.
void TRecuentoRespuestas::Reiniciar(const TEstudi& estudio) {
    PorCodigo.assign(static_cast<std::size_t>(estudio.NumVariables()), {});
    for (int i = 0; i < estudio.NumVariables(); ++i)
        PorCodigo[static_cast<std::size_t>(i)].assign(static_cast<std::size_t>(estudio.Variable(i)->NumCodigos()), 0);
    FueraDeCodigos.clear();
}

std::vector<std::int32_t> TEstudi::Respuestas(int registro, int variable) const {
    std::vector<std::int32_t> respuestas;
    const std::unique_ptr<TIntegerList> lista = CodigosRegistro(registro, variable);
    if (!lista) return respuestas;
    // A multiple variable answers with the numbers typed, not its code positions.
    const auto* m = dynamic_cast<const TVariableMultiple*>(Leida(variable));
    if (m && registro >= 0) {
        const auto numeros = m->Numeros(registro);
        respuestas.assign(numeros.begin(), numeros.end());
    } else {
        respuestas = lista->Items();
    }
    return respuestas;
}

// Drops the codes that the variable excludes: answers 1, 5, 9 with 9 excluded leave 1 and 5. Order
// and repeats are kept.
std::vector<std::int32_t> TEstudi::RespuestasContadas(int registro, int variable) const {
    std::vector<std::int32_t> codigos;
    const TIntegerList* excluidos = CodigosExcluidos(Variable(variable));
    for (std::int32_t c : Respuestas(registro, variable))
        if (!Contiene(excluidos, c)) codigos.push_back(c);
    return codigos;
}

double TEstudi::NumRespuestas(int registro, int variable) const {
    const std::vector<std::int32_t> codigos = RespuestasContadas(registro, variable);
    // A lone negative code counts as no answer, so {-1} gives 0 while {1, 4} gives 2.
    if (codigos.size() == 1 && codigos.front() < 0) return 0.0;
    return static_cast<double>(codigos.size());
}

// Adds the current record's answers to the tally and returns how many matched a code. A variable
// without code lists returns 0 before the tally is touched.
double TEstudi::ContarRespuestasActual(int variable, TRecuentoRespuestas& recuento) const {
    if (!CodigosRegistro(registroActual_, variable)) return 0.0;
    const std::vector<std::int32_t> codigos = RespuestasContadas(registroActual_, variable);
    const TVariable& v = *Variable(variable);
    // The tally may have been laid out for fewer variables or codes, so both levels grow on demand
    // and existing counters keep their values.
    if (recuento.PorCodigo.size() <= static_cast<std::size_t>(variable))
        recuento.PorCodigo.resize(static_cast<std::size_t>(variable) + 1);
    std::vector<int>& contadores = recuento.PorCodigo[static_cast<std::size_t>(variable)];
    if (contadores.size() < static_cast<std::size_t>(v.NumCodigos()))
        contadores.resize(static_cast<std::size_t>(v.NumCodigos()), 0);
    int fuera = 0;
    for (std::int32_t c : codigos) {
        const std::string texto = numfmt::FloatToStr(c);
        // The answer is turned into text and looked up, because counters are indexed by code
        // position and not by the number answered.
        const int codigo = v.CodigoDeValorTexto(texto);
        if (codigo < 0)
            ++fuera;
        else if (v.ValorEnCodigoCompuesto(texto))
            ++contadores[static_cast<std::size_t>(codigo)];
    }
    // One entry is added per call, zeros included. For answers 1, 3, 8 where 8 matches no code, 1
    // is stored here and 2 is returned.
    recuento.FueraDeCodigos.push_back(fuera);
    return static_cast<double>(codigos.size()) - fuera;
}

namespace {

enum class Marca { Guion, NoSabe, NoContesta, Vacio };

bool TextoEsMarca(const std::string& texto, Marca marca) {
    switch (marca) {
        case Marca::Guion: return texto == "-";
        case Marca::NoSabe: return texto == "+";
        case Marca::NoContesta: return texto == "&";
        // In typed text a single space counts as empty too.
        case Marca::Vacio: return texto.empty() || texto == " ";
    }
    return false;
}

bool VariableEsMarca(const TVariable& v, int registro, Marca marca) {
    switch (marca) {
        case Marca::Guion: return v.EsGuion(registro);
        case Marca::NoSabe: return v.EsMas(registro);
        case Marca::NoContesta: return v.EsAmp(registro);
        case Marca::Vacio: return v.EsVacio(registro);
    }
    return false;
}

// Record -1 asks about the text that TextoLineaDeVariable gives for the variable; other records
// are tested by the variable itself. An unknown variable carries no mark.
bool EsMarcaEn(const TEstudi& estudio, int registro, int variable, Marca marca) {
    const TVariable* v = estudio.Variable(variable);
    if (!v) return false;
    if (registro == -1) return TextoEsMarca(TextoLineaDeVariable(variable), marca);
    return VariableEsMarca(*v, registro, marca);
}

}  // namespace

bool TEstudi::EsGuion(int registro, int variable) const { return EsMarcaEn(*this, registro, variable, Marca::Guion); }
bool TEstudi::EsNoSabe(int registro, int variable) const {
    return EsMarcaEn(*this, registro, variable, Marca::NoSabe);
}
bool TEstudi::EsNoContesta(int registro, int variable) const {
    return EsMarcaEn(*this, registro, variable, Marca::NoContesta);
}
bool TEstudi::EsVacio(int registro, int variable) const { return EsMarcaEn(*this, registro, variable, Marca::Vacio); }

bool TEstudi::EsEspecialActual(int variable) const {
    const TVariable* v = Variable(variable);
    return v && v->EsEspecial(registroActual_);
}

// Besides testing the record it makes it the current one, which is why it is not const. An invalid
// record or variable leaves the current record alone.
bool TEstudi::EsEspecial(int registro, int variable) {
    const TVariable* v = Variable(variable);
    if (!v || registro < 0 || registro >= NumRegistros()) return false;
    registroActual_ = registro;
    return v->EsEspecial(registro);
}

// Returns the texts of the first record whose values in these variables all match those of an
// earlier record, or an empty vector when there is none. With no variables to compare, the result
// is also empty.
std::vector<std::string> TEstudi::BuscarValoresRepetidos(const TIntegerList& variables) const {
    const int n = NumRegistros();
    TformBarPro::Iniciar("Comprobando valores repetidos", n + 1);
    // Each record's texts, length-prefixed so that no two tuples share a key.
    std::unordered_set<std::string> vistos;
    std::vector<std::string> repetido;
    for (int r = 0; r < n && repetido.empty(); ++r) {
        std::vector<std::string> textos;
        std::string clave;
        for (std::int32_t var : variables.Items()) {
            textos.push_back(LeerValor(r, var));
            // The lengths keep neighbouring texts apart: "ab", "c" gives "2:ab1:c" and "a", "bc"
            // gives "1:a2:bc", where plain joining would make both "abc".
            clave += std::to_string(textos.back().size()) + ':' + textos.back();
        }
        if (!vistos.insert(clave).second) repetido = std::move(textos);
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    return repetido;
}

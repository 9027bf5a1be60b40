/*
 * Recodes variables: every pair of source and target is run against one shared list of codes, and
 * in each selected record the target receives the values of the codes whose condition holds, or an
 * undefined value when none does. Validar vets the settings, and Recodificar relies on that,
 * creating the missing targets and preparing the conditions before it walks the records in blocks.
 * Pairs that nothing else depends on go through ParPorTabla, which gathers a block's writes and
 * stores them together. The others go through RecodificarRegistro, record by record in pair order,
 * so that conditions can see what was just written. Escritor and Leer carry the same settings to
 * and from text.
 */
#include "transform/RecodVar.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <type_traits>

#include "formula/CompNomVar.h"
#include "formula/CompiladorCompartido.h"
#include "formula/EjeCodComp.h"
#include "formula/EjeCodCompCalculo.h"
#include "formula/Evaluador.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/CodigoList.h"
#include "model/Misc.h"
#include "model/SpecialValues.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "model/VariableValores.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"

namespace {

// Escritor writes these four headings and Leer compares whole lines with them, so a changed
// wording makes texts saved earlier unreadable.
constexpr const char* kSeccionFuentes = "Variables a recodificar";
constexpr const char* kSeccionDestinos = "Nuevos nombres de variables";
constexpr const char* kSeccionCodigos = "Códigos";
constexpr const char* kSeccionIndefinido = "Código indefinido";
// Stands for an empty cell in the saved text: Leer takes its lines through LeerLineaNoVacia, and a
// cell written as nothing would lose its line and shift those after it.
constexpr const char* kCeldaVacia = "#";
// Also what a record receives when no code holds and no undefined value was asked for; see
// Recodificar.
constexpr const char* kNoContesta = "&";
constexpr const char* kGuion = "-";
// Type numbers as TipoVariable and TipoVisual give them. The numbers 8 to 12 have no constant
// here, and TipoDestinoPorDefecto answers 0 for them.
constexpr int kTipoCategoria = 1;
constexpr int kTipoMultiple = 2;
constexpr int kTipoMetrica = 3;
constexpr int kTipoOrdinal = 4;
constexpr int kTipoAlfanumerica = 5;
constexpr int kTipoFecha = 6;
constexpr int kTipoHora = 7;
constexpr int kTipoExpresion = 13;
constexpr int kTipoVirtual = 14;
constexpr int kLongitudNueva = 8;
constexpr int kDecimalesNueva = 2;
constexpr int kLongitudTexto = 150;
// Selected records that make one step of the progress bar.
constexpr int kRegistrosPorPaso = 10;
// Records whose conditions are evaluated at once.
constexpr int kRegistrosPorBloque = 4000;
// Rows a pair run a block at a time may have, one bit each.
constexpr std::size_t kFilasPorTabla = 64;
// Codes from the lowest to the highest of the "source = code" rows a table may span.
constexpr std::int32_t kCodigosPorTabla = 65536;

std::string Titulo() { return Traducir(kTituloRecodVar); }

// The index must belong to a variable of the study: the lookup's result is dereferenced without a
// test.
TVariable& Var(int indice) { return *VariablePorIndice(indice)->Objeto; }

std::string OAlmohadilla(const std::string& texto) { return texto.empty() ? kCeldaVacia : texto; }
std::string SinAlmohadilla(const std::string& texto) { return texto == kCeldaVacia ? std::string() : texto; }

// The search resumes behind the inserted text, so a replacement that itself contains the mark is
// not replaced again. The mark must not be empty, since it would then be found at every position
// without end.
void ReemplazarTodo(std::string& texto, const std::string& marca, const std::string& por) {
    for (std::size_t p = texto.find(marca); p != std::string::npos; p = texto.find(marca, p + por.size()))
        texto.replace(p, marca.size(), por);
}

// The classes of target types; codes and numbers count as one when mixed.
enum class Clase { Codigos, Numeros, Texto, Fechas, Horas, Ninguna };

// Expression, virtual and unknown types fall to Ninguna, which Comprobar refuses for a target that
// has yet to be created.
Clase ClaseDeTipo(int tipo) {
    if (tipo == kTipoCategoria || tipo == kTipoMultiple) return Clase::Codigos;
    if (tipo == kTipoMetrica || tipo == kTipoOrdinal) return Clase::Numeros;
    if (tipo == kTipoAlfanumerica) return Clase::Texto;
    if (tipo == kTipoFecha) return Clase::Fechas;
    if (tipo == kTipoHora) return Clase::Horas;
    return Clase::Ninguna;
}

using Lector = bool (*)(std::string_view, int&, double&);

// The whole text read by the reader.
bool LeeEntero(const std::string& texto, Lector leer) {
    // Reader positions count from 1 and end one past the last character read. For "12" the
    // position must end at 3; if a reader stops at the "a" of "12a" it is also at 3, but 4 is
    // needed, so the text is refused.
    int p = 1;
    double v = 0.0;
    return leer(texto, p, v) && p == static_cast<int>(texto.size()) + 1;
}

// A text value is its code's definition as typed: a whole list of texts with
// more ranges than a code holds, which the code list would drop.
bool ListaDeTextosExcesiva(const std::string& valor) {
    // Two readings tell "too long" from "not a list". A list accepted under the normal limit is
    // fine; one that reads to its end only with the limit lifted is excessive. Text that fails
    // both is an ordinary value and yields false.
    if (EsListaRangosCadenas(valor)) return false;
    std::string t = valor;
    RecortarBlancos(t);
    int pos = 1;
    int cuenta = std::numeric_limits<int>::max();
    std::vector<std::string> limites;
    return TEvaluador::LeerListaRangosCadenas(t, pos, limites, cuenta) && pos == static_cast<int>(t.size()) + 1;
}

// Whether a code value reads with the reader of the first class present.
bool ValorCorrecto(const std::string& valor, const std::vector<Clase>& presentes) {
    // The order of the tests matters where code and number targets are mixed: codes come first, so
    // every value must then read as a whole number, and 2.5 is refused even though a metric target
    // could hold it. With no class present the value is treated as text.
    const auto hay = [&](Clase c) { return std::find(presentes.begin(), presentes.end(), c) != presentes.end(); };
    if (hay(Clase::Codigos)) return LeeEntero(valor, TEvaluador::LeerEntero);
    if (hay(Clase::Numeros)) return LeeEntero(valor, TEvaluador::LeerReal);
    if (hay(Clase::Fechas)) return LeeEntero(valor, TEvaluador::LeerFecha);
    if (hay(Clase::Horas)) return LeeEntero(valor, TEvaluador::LeerHora);
    return !ListaDeTextosExcesiva(valor);
}

std::string MensajeValor(const std::string& valor) {
    return Traducir("El valor del código") + " " + valor + " " + Traducir("no es correcto");
}

// The table options a new target takes from its source.
void CopiarOpcionesTabla(const TVariable& s, TVariable& d) {
    // Bases and excepted codes are cleared before copying, while contrasts and code bases are
    // simply appended. The target is therefore expected to be newly created, as it is in
    // CrearDestinos.
    d.DecimalesEstadisticos = s.DecimalesEstadisticos;
    d.DecimalesPorcentajes = s.DecimalesPorcentajes;
    d.BorrarBases();
    for (int i = 0; i < s.NumBases(); ++i) d.AnadirBase(s.Bases().Elemento(i));
    d.CodigosExceptoOrden.Clear();
    TIntegerList::CopiarEn(s.CodigosExceptoOrden, d.CodigosExceptoOrden);
    d.Ponderar = s.Ponderar;
    d.VarPon = s.VarPon;
    d.NombreVarPon = s.NombreVarPon;
    for (int i = 0; i < s.NumContrastes(); ++i)
        d.AnadirContraste(s.NombreContraste(i), s.ExpresionContraste(i), s.TipoContraste(i));
    for (int i = 0; i < s.NumBasesCodigo(); ++i)
        d.AnadirBaseCodigo(s.CodigoDeBaseCodigo(i), s.BaseDeBaseCodigo(i), s.BaseCodigoPonderada(i));
    d.PorcBaseNoPonderada = s.PorcBaseNoPonderada;
    d.CalcularCodigosBases = s.CalcularCodigosBases;
    d.NombreCodigosBases = s.NombreCodigosBases;
}

// A value as the pass writes it: a number where the target stores numbers
// and the text reads as one, its text otherwise.
struct ValorEscrito {
    std::string texto{};
    // Meaningful only while numerico is true.
    double numero = 0.0;
    bool numerico = false;
};

// Multiple targets are left out of the numeric types, so their values stay text and can be joined
// with the list separator. Text that does not read as a number to its last character also stays
// text, and is written through EscribirValor.
ValorEscrito Preparar(const std::string& texto, int tipoDestino) {
    ValorEscrito v{.texto = texto};
    const bool numerico =
        tipoDestino == kTipoCategoria || tipoDestino == kTipoMetrica || tipoDestino == kTipoOrdinal;
    int p = 1;
    v.numerico = numerico && TEvaluador::LeerReal(texto, p, v.numero) && p == static_cast<int>(texto.size()) + 1;
    return v;
}

// The target of a pair, its numbers written straight where it stores them.
class Destino {
public:
    // Looks up the storage once per pair, so that no record pays for the cast. At most one pointer
    // is set; if neither is, because of the type or a failed cast, numbers go through
    // EscribirValorNumerico.
    explicit Destino(int indice) : indice_(indice) {
        TVariable& v = *VariablePorIndice(indice)->Objeto;
        const int tipo = v.TipoVisual();
        if (tipo == kTipoCategoria) enteros_ = dynamic_cast<TVariableValores<std::int32_t>*>(&v);
        if (tipo == kTipoMetrica || tipo == kTipoOrdinal) reales_ = dynamic_cast<TVariableValores<double>*>(&v);
    }
    int Indice() const { return indice_; }
    // Integer storage takes the nearest whole number, with halves going to the even one under the
    // default rounding mode (2.5 gives 2, 3.5 gives 4). A number outside the 32-bit range, or NaN,
    // fails both comparisons and is left to EscribirValorNumerico instead of being cast, which
    // would be undefined.
    void Numero(int registro, double valor) {
        const double entero = std::nearbyint(valor);
        if (reales_)
            reales_->PonerValor(registro, valor);
        else if (enteros_ && entero >= std::numeric_limits<std::int32_t>::min() &&
                 entero <= std::numeric_limits<std::int32_t>::max())
            enteros_->PonerValor(registro, static_cast<std::int32_t>(entero));
        else
            EscribirValorNumerico(registro, indice_, valor);
    }
    void Escribir(int registro, const ValorEscrito& v) {
        if (v.numerico)
            Numero(registro, v.numero);
        else
            EscribirValor(registro, indice_, v.texto);
    }

private:
    int indice_;
    TVariableValores<std::int32_t>* enteros_ = nullptr;
    TVariableValores<double>* reales_ = nullptr;
};

// One (pair, row) condition, compiled once. A condition that names no target
// cannot see what the pass writes and is evaluated a block of records at a
// time; one that does, record by record. One that does not compile never holds.
class CondicionPar {
public:
    CondicionPar(const std::string& texto, bool porBloques)
        : compilador_(&EstudioActual()), porBloques_(porBloques) {
        compilada_ = compilador_.CompilarCondicion(texto).sinErrores;
    }
    // Must run for a block before Cumple is asked about its records. It does nothing for
    // conditions evaluated record by record or for those that did not compile.
    void Bloque(int inicio, int fin) {
        if (!compilada_ || !porBloques_) return;
        inicio_ = inicio;
        cumple_.assign(static_cast<std::size_t>(fin - inicio), 0);
        try {
            compilador_.Ejecutor().EvaluarRegistros(inicio, fin - inicio, cumple_.data(), true);
        } catch (const std::exception&) {
            // The evaluation may have filled part of the block before it threw, so the whole block
            // is reset to "does not hold".
            std::fill(cumple_.begin(), cumple_.end(), std::uint8_t{0});
        }
    }
    // In block mode the record must lie within the range last given to Bloque, because the answer
    // is found by its distance from inicio_. In record mode the condition runs now, against
    // whatever the record holds at this moment, and only a result of exactly 1 counts.
    bool Cumple(int registro) {
        if (!compilada_) return false;
        if (porBloques_) return cumple_[static_cast<std::size_t>(registro - inicio_)] != 0;
        compilador_.Ejecutor().EjecutarRegistros(registro, TEjeCodComp::kModoRegistro);
        return compilador_.Compilador().Resultado() == 1.0;
    }

private:
    TCompiladorEstudio compilador_;
    bool porBloques_;
    bool compilada_ = false;
    int inicio_ = 0;
    std::vector<std::uint8_t> cumple_{};
};

bool Contiene(const std::vector<int>& lista, int elemento) {
    return std::find(lista.begin(), lista.end(), elemento) != lista.end();
}

// A (pair, row) condition with the variables it names.
struct CondicionTexto {
    std::string texto{};
    std::vector<int> nombradas{};
};

CondicionTexto LeerCondicion(std::string texto) {
    // The names are collected before the text is moved into the result; the other way round there
    // would be nothing left to read.
    const TIntegerList nombradas = TEvaluador().VariablesDeExpresion(texto);
    CondicionTexto c{.texto = std::move(texto)};
    for (int i = 0; i < nombradas.Count(); ++i) c.nombradas.push_back(nombradas.Elemento(i));
    return c;
}

// Whether the condition names one of the variables the pass writes.
bool NombraDestino(const CondicionTexto& condicion, const std::vector<int>& destinos) {
    return std::any_of(condicion.nombradas.begin(), condicion.nombradas.end(),
                       [&](int v) { return Contiene(destinos, v); });
}

// The code of a condition that is the source, quoted, "=" and a whole number
// written in plain digits; none for any other text.
std::optional<std::int32_t> CodigoIgualado(const std::string& condicion, const std::string& fuente) {
    // For a source P1, the text "P1"=3 with the name quoted gives 3. A blank around the sign, a
    // minus, a leading zero as in 03, or a longer expression gives none. That costs only speed, as
    // such a row is then compiled like the rest.
    const std::string cabeza = "\"" + fuente + "\"=";
    if (condicion.size() <= cabeza.size() || condicion.compare(0, cabeza.size(), cabeza) != 0) return std::nullopt;
    const std::string_view cifras = std::string_view(condicion).substr(cabeza.size());
    // Nine digits reach 999999999 at most, which fits 32 bits, so from_chars below cannot
    // overflow.
    constexpr std::size_t kCifras = 9;
    if (cifras.size() > kCifras || (cifras.size() > 1 && cifras.front() == '0') ||
        !std::all_of(cifras.begin(), cifras.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int32_t codigo = 0;
    std::from_chars(cifras.data(), cifras.data() + cifras.size(), codigo);
    return codigo;
}

// One pair as the pass runs it: its conditions compiled once, its values typed.
struct ParPreparado {
    const TVariable* fuente = nullptr;
    Destino destino;
    // What happens when several rows hold in one record: Tomar leaves the value of the last one,
    // Sumar adds the numbers up, Juntar joins the texts into a list.
    enum class Modo { Tomar, Sumar, Juntar } modo = Modo::Tomar;
    // Runs parallel to valores: element k of both belongs to row k of Codigos.
    std::vector<std::unique_ptr<CondicionPar>> condiciones{};
    std::vector<ValorEscrito> valores{};
    ValorEscrito indefinido{};
};

// The pair's target at one record: the source's mark passed on, else each
// row that holds written at once, else the undefined value.
void RecodificarRegistro(int r, ParPreparado& p, const std::string& separador) {
    // A marked source settles the record before any condition is looked at. Otherwise the target
    // is written after every row that holds, not once at the end, because the condition of a later
    // row may name the target and must see the value so far.
    const bool guion = p.fuente->EsGuion(r);
    if (guion || p.fuente->EsAmp(r)) {
        EscribirValor(r, p.destino.Indice(), guion ? kGuion : kNoContesta);
        return;
    }
    bool alguna = false;
    double suma = 0.0;
    bool sumaNumerica = false;
    std::string juntos;
    for (std::size_t k = 0; k < p.condiciones.size(); ++k) {
        if (!p.condiciones[k]->Cumple(r)) continue;
        const ValorEscrito& v = p.valores[k];
        if (p.modo == ParPreparado::Modo::Juntar) {
            // The separator goes only between values, not ahead of the first. If it is ";" and the
            // rows with 1 and 3 hold, the target receives "1" and then "1;3".
            juntos = alguna && !juntos.empty() ? juntos + separador + v.texto : v.texto;
            EscribirValor(r, p.destino.Indice(), juntos);
        } else if (p.modo == ParPreparado::Modo::Sumar && v.numerico) {
            // Rows worth 2 and 3 that both hold write 2 and then 5. A text value between them
            // replaces the total and clears sumaNumerica, so the next number starts again from 0.
            suma = (sumaNumerica ? suma : 0.0) + v.numero;
            sumaNumerica = true;
            p.destino.Numero(r, suma);
        } else {
            sumaNumerica = false;
            p.destino.Escribir(r, v);
        }
        alguna = true;
    }
    if (!alguna) p.destino.Escribir(r, p.indefinido);
}

// A value as a typed target stores it: the number (a code rounded to the
// nearest, which the target must take) or, for the texts "-" and "&", their
// marks, which the text writer puts there; none for any other.
template <typename T>
std::optional<T> Tipar(const ValorEscrito& v) {
    using Marcas = TMarcas<T>;
    // Getting nothing back is no error: PorTabla then gives up the pair, and the record pass
    // writes the value through the general writers.
    if (!v.numerico) {
        if (v.texto == kGuion) return Marcas::kGuion;
        if (v.texto == kNoContesta) return Marcas::kAmp;
        return std::nullopt;
    }
    if constexpr (std::is_same_v<T, double>) {
        return v.numero;
    } else {
        const double entero = std::nearbyint(v.numero);
        // Written as a negated "within range" so that NaN is refused too. The lower bound is the
        // "-" mark itself.
        if (!(entero >= Marcas::kGuion && entero <= std::numeric_limits<std::int32_t>::max())) return std::nullopt;
        return static_cast<T>(entero);
    }
}

// A pair that no other waits for: no condition names its target, its own
// conditions name no target and no pair writes its source. It runs a block of
// records at a time: the rows "source = code" read the source's numbers, as
// the formula engine loads them, through a table from code to rows; the other
// rows take their conditions evaluated over the block. Every write the record
// pass would make, in its order, goes into the target in one step.
class ParIndependiente {
public:
    virtual ~ParIndependiente() = default;
    // The selected records of inicio .. fin - 1, ascending.
    virtual void Bloque(int inicio, int fin, std::span<const int> seleccionados) = 0;
};

// Keeps one 64-bit mask per record, in which bit k means that row k holds; table and compiled
// conditions add to the same mask. Values, undefined value, codes and conditions must all be set
// before the first Bloque. The source, loader and target are held by reference and must outlive
// the object.
template <typename T>
class ParPorTabla final : public ParIndependiente {
public:
    ParPorTabla(const TVariable& fuente, const CargadorVariable& cargador, TVariableValores<T>& destino)
        : fuente_(fuente), cargador_(cargador), destino_(destino) {}

    // False, the pair left unchanged, when the value cannot be stored typed.
    bool AnadirValor(const ValorEscrito& v) {
        // The place in valores_ is the row number that the mask bits refer to, so values have to
        // be added in row order without gaps.
        const auto t = Tipar<T>(v);
        if (t) valores_.push_back(*t);
        return t.has_value();
    }
    bool FijarIndefinido(const ValorEscrito& v) {
        const auto t = Tipar<T>(v);
        if (t) indefinido_ = *t;
        return t.has_value();
    }
    // The rows "source = code", as (row, code); false when they span too many codes.
    bool FijarCodigos(const std::vector<std::pair<int, std::int32_t>>& filas) {
        // With no such rows the table stays empty, and FilasDeCodigo answers 0 for every number.
        if (filas.empty()) return true;
        const auto [menor, mayor] = std::minmax_element(filas.begin(), filas.end(),
                                                        [](const auto& a, const auto& b) { return a.second < b.second; });
        // The table has one entry per code from lowest to highest, used or not. Codes 0 and 65535
        // still fit; 0 and 65536 are refused, and the pair goes to the record pass.
        if (static_cast<std::int64_t>(mayor->second) - menor->second >= kCodigosPorTabla) return false;
        menor_ = menor->second;
        tabla_.assign(static_cast<std::size_t>(mayor->second - menor_ + 1), 0);
        // Codes 3, 5 and 9 give seven entries, with 5 at entry 2. Rows that name the same code
        // share an entry: if rows 0 and 2 both ask for 3, entry 0 holds binary 101.
        for (const auto& [fila, codigo] : filas) tabla_[static_cast<std::size_t>(codigo - menor_)] |= Bit(fila);
        return true;
    }
    void AnadirCondicion(int fila, std::unique_ptr<CondicionPar> condicion) {
        condiciones_.emplace_back(fila, std::move(condicion));
    }

    // Three steps: load the block's numbers, collect in filas_ the rows whose compiled condition
    // holds, then turn each selected record into its writes. The vectors are members so that their
    // memory serves block after block.
    void Bloque(int inicio, int fin, std::span<const int> seleccionados) override {
        const auto cuenta = static_cast<std::size_t>(fin - inicio);
        numeros_.resize(cuenta);
        cargador_.Numeros(inicio, fin - inicio, numeros_.data());
        // Has to be zeroed for each block, because the conditions only ever add bits.
        filas_.assign(cuenta, 0);
        for (const auto& [fila, condicion] : condiciones_) {
            condicion->Bloque(inicio, fin);
            for (const int r : seleccionados)
                if (condicion->Cumple(r)) filas_[static_cast<std::size_t>(r - inicio)] |= Bit(fila);
        }
        registros_.clear();
        escritos_.clear();
        // A record may be put in several times, once for each row that holds, in row order.
        const auto Poner = [&](int r, T v) {
            registros_.push_back(r);
            escritos_.push_back(v);
        };
        for (const int r : seleccionados) {
            const double x = numeros_[static_cast<std::size_t>(r - inicio)];
            // The source's marks load below every number.
            if (!(x > kValorAusente)) {
                // EsGuion and EsAmp are asked only for these low values, which spares ordinary
                // numbers the calls. A value that carries neither mark goes on to the conditions
                // like any other.
                const bool guion = fuente_.EsGuion(r);
                if (guion || fuente_.EsAmp(r)) {
                    Poner(r, guion ? TMarcas<T>::kGuion : TMarcas<T>::kAmp);
                    continue;
                }
            }
            std::uint64_t filas = filas_[static_cast<std::size_t>(r - inicio)] | FilasDeCodigo(x);
            if (filas == 0) Poner(r, indefinido_);
            // Walks the set bits from the lowest: countr_zero gives the row and the AND with filas
            // - 1 clears it. Binary 101 writes the value of row 0 and then that of row 2, the
            // order in which the record pass takes them.
            for (; filas != 0; filas &= filas - 1) Poner(r, valores_[static_cast<std::size_t>(std::countr_zero(filas))]);
        }
        destino_.EscribirDispersos(registros_, escritos_);
    }

private:
    // The row must be below 64, which PorTabla ensures. The 1 is widened first, since shifting a
    // plain int that far would be undefined.
    static std::uint64_t Bit(int fila) { return std::uint64_t{1} << static_cast<unsigned>(fila); }
    // The rows "source = code" that hold for the number: equal as the formula
    // engine compares, only the nearest whole number can be.
    std::uint64_t FilasDeCodigo(double x) const {
        // With a lowest code of 3, the number 5 looks at entry 2. A number such as 5.4 reaches the
        // same entry, and Iguales decides whether it counts as 5. The range is tested while the
        // offset is still a double, so NaN and values outside the table are dropped before the
        // cast to an index.
        const double codigo = std::nearbyint(x);
        const double desde = codigo - static_cast<double>(menor_);
        if (!(desde >= 0.0 && desde < static_cast<double>(tabla_.size())) || !ejecuta::Iguales(x, codigo)) return 0;
        return tabla_[static_cast<std::size_t>(desde)];
    }

    const TVariable& fuente_;
    const CargadorVariable& cargador_;
    TVariableValores<T>& destino_;
    std::vector<T> valores_{};
    T indefinido_{};
    std::int32_t menor_ = 0;
    std::vector<std::uint64_t> tabla_{};
    std::vector<std::pair<int, std::unique_ptr<CondicionPar>>> condiciones_{};
    std::vector<double> numeros_{};
    std::vector<std::uint64_t> filas_{};
    std::vector<int> registros_{};
    std::vector<T> escritos_{};
};

// The pair with its rows parted between the table and compiled conditions;
// none when a value cannot be stored typed, there are too many rows or their
// codes lie too far apart.
template <typename T>
std::unique_ptr<ParIndependiente> PorTabla(const TVariable& fuente, const CargadorVariable& cargador,
                                           TVariableValores<T>& destino, const std::vector<CondicionTexto>& condiciones,
                                           const std::vector<ValorEscrito>& valores, const ValorEscrito& indefinido) {
    auto par = std::make_unique<ParPorTabla<T>>(fuente, cargador, destino);
    // The row limit is tested first, as every row needs its own bit. A failure part way through
    // the values does no harm to the target: the half-filled object is discarded and nothing has
    // been written yet.
    if (condiciones.size() > kFilasPorTabla || !par->FijarIndefinido(indefinido) ||
        !std::all_of(valores.begin(), valores.end(), [&](const ValorEscrito& v) { return par->AnadirValor(v); }))
        return nullptr;
    std::vector<std::pair<int, std::int32_t>> codigos;
    std::vector<int> compiladas;
    for (std::size_t k = 0; k < condiciones.size(); ++k) {
        // Both lists keep the original row number k, so dividing the rows between table and
        // conditions does not alter the order of the writes.
        if (const auto codigo = CodigoIgualado(condiciones[k].texto, fuente.Nombre()))
            codigos.emplace_back(static_cast<int>(k), *codigo);
        else
            compiladas.push_back(static_cast<int>(k));
    }
    if (!par->FijarCodigos(codigos)) return nullptr;
    // Block evaluation can be asked for outright here, because Independiente has already turned
    // away pairs whose conditions name a target.
    for (const int k : compiladas)
        par->AnadirCondicion(k, std::make_unique<CondicionPar>(condiciones[static_cast<std::size_t>(k)].texto, true));
    return par;
}

// The pair as ParPorTabla when its source is categorical or numeric and its
// target stores codes or numbers; none otherwise.
std::unique_ptr<ParIndependiente> ParIndependienteDe(const TVariable& fuente, const CargadorVariable* cargador,
                                                     TVariable& destino, const std::vector<CondicionTexto>& condiciones,
                                                     const std::vector<ValorEscrito>& valores,
                                                     const ValorEscrito& indefinido) {
    const int tipoFuente = fuente.TipoVisual();
    const int tipoDestino = destino.TipoVisual();
    // Multiple sources and multiple targets do not get past these type tests, so the table path
    // needs neither the summing nor the joining mode of ParPreparado.
    if (!cargador || (tipoFuente != kTipoCategoria && tipoFuente != kTipoMetrica && tipoFuente != kTipoOrdinal))
        return nullptr;
    // Storage and type must both agree, the same match that Destino makes; the storage class alone
    // does not select the path.
    if (auto* enteros = dynamic_cast<TVariableValores<std::int32_t>*>(&destino); enteros && tipoDestino == kTipoCategoria)
        return PorTabla(fuente, *cargador, *enteros, condiciones, valores, indefinido);
    if (auto* reales = dynamic_cast<TVariableValores<double>*>(&destino);
        reales && (tipoDestino == kTipoMetrica || tipoDestino == kTipoOrdinal))
        return PorTabla(fuente, *cargador, *reales, condiciones, valores, indefinido);
    return nullptr;
}

}  // namespace

const TDescriptorDialogo& DescriptorRecodVar() {
    // Built on the first call and shared by all later ones. In orden, validation stands ahead of
    // the work, which is why Recodificar does not check the settings again.
    static const TDescriptorDialogo d{
        .titulo = kTituloRecodVar,
        .cabecera = kCabeceraRecodVar,
        .palabra = "recodi",
        .interprete = true,
        .codigo = 27,
        .nuncaSobrescribir = true,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::PasoMacro, PasoAceptacion::Trabajo,
                  PasoAceptacion::Refrescos, PasoAceptacion::Modificado, PasoAceptacion::Modal,
                  PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

int TipoDestinoPorDefecto(int tipoFuente) {
    // Expression and virtual variables cannot be targets, so they get a type that can hold their
    // values. The 0 for other types belongs to no class, and Comprobar rejects it for a new
    // variable.
    if (tipoFuente >= kTipoCategoria && tipoFuente <= kTipoHora) return tipoFuente;
    if (tipoFuente == kTipoExpresion) return kTipoMetrica;
    if (tipoFuente == kTipoVirtual) return kTipoCategoria;
    return 0;
}

// With source P1, a condition made of the source mark followed by =3 becomes "P1"=3, name in
// quotes, which is the very form CodigoIgualado recognises.
std::string CondicionDePar(const std::string& condicion, const std::string& fuente, const std::string& destino) {
    std::string r = condicion;
    ReemplazarTodo(r, kMarcaFuente, "\"" + fuente + "\"");
    ReemplazarTodo(r, kMarcaDestino, "\"" + destino + "\"");
    return r;
}

void TRecodVar::AnadirPares(const std::vector<int>& variables) {
    for (const int v : variables) {
        const std::string nombre = Var(v).Nombre();
        // A source is passed over only if some pair already has the source's own name as its
        // target. It may thus appear in several pairs whose targets are named differently.
        if (std::any_of(Pares.begin(), Pares.end(), [&](const TParRecod& p) { return p.destino == nombre; })) continue;
        Pares.push_back({.fuente = v,
                         .destino = NombreVariableLibre(nombre),
                         .tipo = TipoDestinoPorDefecto(TipoVariable(EstudioActual(), v))});
    }
}

void TRecodVar::Restablecer() {
    Pares.clear();
    Codigos.clear();
    Indefinido = false;
    NombreIndefinido.clear();
    ValorIndefinido.clear();
}

// The order of sections and lines must match what Leer expects: sources, targets in the same
// order, three lines per code, and the undefined value, written even when it is switched off.
EscritorParametros TRecodVar::Escritor() const {
    EscritorParametros e(kCabeceraRecodVar);
    e.Linea(kSeccionFuentes);
    for (const TParRecod& p : Pares) e.Linea(p.fuente >= 0 && p.fuente < NumVariables() ? Var(p.fuente).Nombre() : "");
    e.LineaVacia();
    e.Linea(kSeccionDestinos);
    for (const TParRecod& p : Pares) e.Linea(OAlmohadilla(p.destino));
    e.LineaVacia();
    e.Linea(kSeccionCodigos);
    for (const TCodigoRecod& c : Codigos) {
        e.Linea(OAlmohadilla(c.nombre));
        e.Linea(OAlmohadilla(c.valor));
        e.Linea(OAlmohadilla(c.condicion));
    }
    e.LineaVacia();
    e.Linea(kSeccionIndefinido);
    e.Linea(Indefinido ? "1" : "0");
    e.Linea(OAlmohadilla(NombreIndefinido));
    e.Linea(OAlmohadilla(ValorIndefinido));
    return e;
}

// A wrong heading leaves the current settings alone. Once it is accepted they are cleared, so a
// later failure returns false with only what had been read up to then.
bool TRecodVar::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(kCabeceraRecodVar,
                        MensajeNoContiene(l.Fichero(), Traducir("información de recodificar variables")), Titulo()))
        return false;
    Restablecer();
    const auto Fallo = [](const char* mensaje) {
        MostrarError(Traducir(mensaje), Titulo());
        return false;
    };
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != kSeccionFuentes)
        return Fallo("No se encuentran las variables a recodificar");
    std::vector<int> fuentes;
    // Tells a loop that stopped at the next heading from one that ran out of text; only the first
    // lets the reading go on.
    bool destinos = false;
    while (l.LeerLineaNoVacia(linea)) {
        if (linea == kSeccionDestinos) {
            destinos = true;
            break;
        }
        // A variable that is not found stays in the list as a negative index, to keep the later
        // sources in step with their target names.
        fuentes.push_back(VariableDeTexto(linea, Traducir("No se encuentra la variable"), Titulo()));
    }
    if (!destinos) return Fallo("No se encuentran los nuevos nombres de las variables");
    std::vector<std::string> nombres;
    bool codigos = false;
    while (l.LeerLineaNoVacia(linea)) {
        if (linea == kSeccionCodigos) {
            codigos = true;
            break;
        }
        nombres.push_back(SinAlmohadilla(linea));
    }
    // Each target belongs to the source at its own place.
    for (std::size_t k = 0; k < fuentes.size(); ++k) {
        if (fuentes[k] < 0) continue;
        // AnadirPares may add nothing, and Pares.back() would then be an older pair; the size
        // shows whether there is a new one. A source without a name at its place keeps the free
        // name it was given.
        const std::size_t antes = Pares.size();
        AnadirPares({fuentes[k]});
        if (Pares.size() == antes || k >= nombres.size()) continue;
        TParRecod& p = Pares.back();
        p.destino = nombres[k];
        // A target that is the source itself has the source's real type, which differs from the
        // default for expression and virtual sources, among others.
        if (p.destino == Var(p.fuente).Nombre()) p.tipo = TipoVariable(EstudioActual(), p.fuente);
    }
    if (!codigos) return Fallo("No se encuentran los códigos");
    bool indefinido = false;
    while (l.LeerLineaNoVacia(linea)) {
        if (linea == kSeccionIndefinido) {
            indefinido = true;
            break;
        }
        TCodigoRecod c{.nombre = SinAlmohadilla(linea)};
        // If the text ends inside a code, the code is still kept, with its remaining cells empty.
        if (l.LeerLineaNoVacia(linea)) c.valor = SinAlmohadilla(linea);
        if (l.LeerLineaNoVacia(linea)) c.condicion = SinAlmohadilla(linea);
        Codigos.push_back(std::move(c));
    }
    if (!indefinido) return Fallo("No se encuentra el código indefinido");
    // These three lines may be missing, and the cleared values then stand. Anything but "1" leaves
    // the undefined value off.
    if (l.LeerLineaNoVacia(linea)) Indefinido = linea == "1";
    if (l.LeerLineaNoVacia(linea)) NombreIndefinido = SinAlmohadilla(linea);
    if (l.LeerLineaNoVacia(linea)) ValorIndefinido = SinAlmohadilla(linea);
    return true;
}

std::optional<TRechazoDialogo> TRecodVar::Validar() {
    // Set before the checks, and switched off by Comprobar once the pairs have passed, so
    // afterwards it tells whether a rejection concerns the pairs or the codes.
    rechazoEnPares_ = true;
    rechazo_ = Comprobar();
    return rechazo_;
}

// Stops at the first rejection. The two numbers passed to Rechazar are the column, from 0, and the
// row, from 1: name and type for pairs; name, value and condition for codes.
std::optional<TRechazoDialogo> TRecodVar::Comprobar() {
    const std::string titulo = Titulo();
    if (Pares.empty()) return Rechazar(Traducir("Debe definir variables a analizar"), titulo);
    std::vector<Clase> presentes;
    for (std::size_t i = 0; i < Pares.size(); ++i) {
        const TParRecod& p = Pares[i];
        const int fila = static_cast<int>(i) + 1;
        const int existente = IndiceVariable(p.destino);
        const int tipoFuente = TipoVariable(EstudioActual(), p.fuente);
        // Only earlier pairs are compared, so of two equal targets the second is the one reported.
        const bool repetido = std::any_of(Pares.begin(), Pares.begin() + static_cast<std::ptrdiff_t>(i),
                                          [&](const TParRecod& o) { return o.destino == p.destino; });
        if (p.destino.empty()) return Rechazar(Traducir("El nombre de variable no puede ser blanco"), titulo, 0, fila);
        if (!NombreVariableCorrecto(p.destino))
            return Rechazar(Traducir("Debe definir un nombre correcto para la variable"), titulo, 0, fila);
        // An existing variable is accepted only as the target of its own recoding; any other
        // target has to be new.
        if ((existente >= 0 && existente != p.fuente) || repetido)
            return Rechazar(Traducir("La variable destino debe ser igual que la") + " " +
                                Traducir("variable origen o nueva"),
                            titulo, 0, fila);
        // Past the previous test an existing target is the source itself, so this forbids recoding
        // an expression or virtual variable in place.
        if (existente >= 0 && (tipoFuente == kTipoExpresion || tipoFuente == kTipoVirtual))
            return Rechazar(Traducir("La variable") + " " + p.destino + " " + Traducir("debe crearse nueva"), titulo, 0,
                            fila);
        if (p.tipo == kTipoExpresion || p.tipo == kTipoVirtual)
            return Rechazar(Traducir("La variable destino no puede ser de tipo") + " " +
                                Traducir("expresión aritmética o virtual"),
                            titulo, 1, fila);
        if (existente < 0 && ClaseDeTipo(p.tipo) == Clase::Ninguna)
            return Rechazar(Traducir("Debe definir el tipo de la variable destino"), titulo, 1, fila);
        if (const Clase c = ClaseDeTipo(p.tipo);
            c != Clase::Ninguna && std::find(presentes.begin(), presentes.end(), c) == presentes.end())
            presentes.push_back(c);
    }
    const auto hay = [&](Clase c) { return std::find(presentes.begin(), presentes.end(), c) != presentes.end(); };
    // Codes and numbers count as one class because the same values serve both. A category and a
    // metric target give 1 and pass; a category and a text target give 2 and are refused, since
    // one list of values could not suit both.
    const int clases = (hay(Clase::Codigos) || hay(Clase::Numeros) ? 1 : 0) + (hay(Clase::Texto) ? 1 : 0) +
                       (hay(Clase::Fechas) ? 1 : 0) + (hay(Clase::Horas) ? 1 : 0);
    if (clases >= 2)
        return Rechazar(Traducir("Los tipos de las variables destino son incompatibles") + " " + Traducir("entre si"),
                        titulo);
    rechazoEnPares_ = false;
    if (Codigos.empty()) return Rechazar(Traducir("Debe definir códigos nuevos"), titulo);
    const std::string primera = Var(Pares.front().fuente).Nombre();
    for (std::size_t i = 0; i < Codigos.size(); ++i) {
        const TCodigoRecod& c = Codigos[i];
        const int fila = static_cast<int>(i) + 1;
        if (c.nombre.empty()) return Rechazar(Traducir("El nombre del código es erróneo"), titulo, 0, fila);
        if (!ValorCorrecto(c.valor, presentes)) return Rechazar(MensajeValor(c.valor), titulo, 1, fila);
        bool cumple = false;
        // The condition is tried with the first pair only, and its source stands in for the target
        // too, as the target may not exist yet. Only whether it can be evaluated matters; the
        // answer in cumple is not used.
        if (!EvaluarCondicionActual(CondicionDePar(c.condicion, primera, primera), cumple))
            return Rechazar(Traducir("La condición") + " " + c.condicion + " " + Traducir("no es correcta"), titulo, 2,
                            fila);
    }
    // "-" is accepted whatever the class of the targets, because it is written as a mark and not
    // as a code.
    if (Indefinido && ValorIndefinido != kGuion && !ValorCorrecto(ValorIndefinido, presentes))
        return Rechazar(MensajeValor(ValorIndefinido), titulo);
    return std::nullopt;
}

// Gives the (source, target) indices in the order of Pares. They are collected while variables are
// still being created, so a new variable must not move those already there.
std::optional<std::vector<std::pair<int, int>>> TRecodVar::CrearDestinos() {
    std::vector<std::pair<int, int>> pares;
    for (const TParRecod& p : Pares) {
        if (const int existente = IndiceVariable(p.destino); existente >= 0) {
            pares.emplace_back(p.fuente, existente);
            continue;
        }
        const int d = CrearVariable(p.destino, p.tipo);
        if (d < 0 || !VaciarVariable(d)) {
            MostrarError(Traducir("No hay memoria para crear variables"), Titulo());
            return std::nullopt;
        }
        TVariable& v = Var(d);
        v.Longitud = p.tipo == kTipoAlfanumerica ? kLongitudTexto : kLongitudNueva;
        v.SetDecimales(kDecimalesNueva);
        // Done for new targets only; a variable recoded in place keeps its own options, length and
        // decimals.
        CopiarOpcionesTabla(Var(p.fuente), v);
        pares.emplace_back(p.fuente, d);
    }
    return pares;
}

namespace {

// The variables the pass writes and reads, and each pair's conditions.
struct PaseRecod {
    // fuentes, destinos and condiciones run parallel, one element per pair, whereas nombradas
    // pools the variables of all pairs without repeats.
    std::vector<int> fuentes{};
    std::vector<int> destinos{};
    std::vector<int> nombradas{};  // by any condition
    std::vector<std::vector<CondicionTexto>> condiciones{};
};

// Looks at the whole pass, not just this pair, since independent pairs write their block ahead of
// the others. If pair A writes Q1 and a condition of pair B names Q1, neither qualifies. Recoding
// in place does not either, its target being a source as well.
bool Independiente(const PaseRecod& pase, std::size_t i) {
    const int fuente = pase.fuentes[i];
    const int destino = pase.destinos[i];
    const auto nombraDestino = [&](const CondicionTexto& c) { return NombraDestino(c, pase.destinos); };
    return !Contiene(pase.destinos, fuente) && !Contiene(pase.fuentes, destino) &&
           !Contiene(pase.nombradas, destino) &&
           std::count(pase.destinos.begin(), pase.destinos.end(), destino) == 1 &&
           std::none_of(pase.condiciones[i].begin(), pase.condiciones[i].end(), nombraDestino);
}

}  // namespace

bool TRecodVar::Recodificar() {
    // Targets come first, because the conditions may name them and are read and compiled further
    // down. A failure here is the only way this method returns false.
    const auto creados = CrearDestinos();
    if (!creados) return false;

    // Filled for all pairs before any is prepared: Independiente and NombraDestino need the
    // complete lists.
    PaseRecod pase;
    for (const auto& [fuente, destino] : *creados) {
        pase.fuentes.push_back(fuente);
        pase.destinos.push_back(destino);
        pase.condiciones.emplace_back();
        for (const TCodigoRecod& c : Codigos) {
            pase.condiciones.back().push_back(
                LeerCondicion(CondicionDePar(c.condicion, Var(fuente).Nombre(), Var(destino).Nombre())));
            for (const int v : pase.condiciones.back().back().nombradas)
                if (!Contiene(pase.nombradas, v)) pase.nombradas.push_back(v);
        }
    }
    // Declared ahead of the pairs so that it is destroyed after them; the table pairs keep
    // references to its loaders.
    TAccesoEstudio acceso(&EstudioActual());
    std::vector<ParPreparado> pares;
    std::vector<std::unique_ptr<ParIndependiente>> independientes;
    for (std::size_t i = 0; i < pase.fuentes.size(); ++i) {
        const int fuente = pase.fuentes[i];
        const int destino = pase.destinos[i];
        const int tipoFuente = TipoVariable(EstudioActual(), fuente);
        const int tipoDestino = TipoVariable(EstudioActual(), destino);
        std::vector<ValorEscrito> valores;
        // Typed anew for each target, as the same "3" is a number for a category and text for a
        // multiple variable.
        for (const TCodigoRecod& c : Codigos) valores.push_back(Preparar(c.valor, tipoDestino));
        const ValorEscrito indefinido = Preparar(Indefinido ? ValorIndefinido : kNoContesta, tipoDestino);
        if (bloques_ && Independiente(pase, i)) {
            if (auto par = ParIndependienteDe(Var(fuente), acceso.Cargador(fuente), Var(destino), pase.condiciones[i],
                                              valores, indefinido)) {
                // The values were only lent to ParIndependienteDe, so when it returns none they
                // are still intact for the record pass below.
                independientes.push_back(std::move(par));
                continue;
            }
        }
        ParPreparado p{.fuente = &Var(fuente), .destino = Destino(destino)};
        // Several codes can hold at once in a multiple source, and a single number can only
        // reflect them as a sum.
        if (tipoFuente == kTipoMultiple && tipoDestino == kTipoMetrica)
            p.modo = ParPreparado::Modo::Sumar;
        else if (tipoDestino == kTipoMultiple)
            p.modo = ParPreparado::Modo::Juntar;
        // A condition that names a target has to run record by record, since its answer may change
        // with what was written a moment earlier.
        for (const CondicionTexto& c : pase.condiciones[i])
            p.condiciones.push_back(std::make_unique<CondicionPar>(c.texto, !NombraDestino(c, pase.destinos)));
        p.valores = std::move(valores);
        p.indefinido = indefinido;
        pares.push_back(std::move(p));
    }

    paresEnBloques_ = static_cast<int>(independientes.size());
    const std::string separador = TMisc::SeparadorLista();
    std::vector<int> seleccionados;
    TformBarPro::Iniciar(Traducir("Recodificando variables"), NumRegistrosSeleccionados() / kRegistrosPorPaso);
    for (int inicio = 0; inicio < NumRegistros(); inicio += kRegistrosPorBloque) {
        // With 9000 records the blocks are 0 to 3999, 4000 to 7999 and 8000 to 8999.
        const int fin = std::min(NumRegistros(), inicio + kRegistrosPorBloque);
        seleccionados.clear();
        for (int r = inicio; r < fin; ++r)
            if (RegistroSeleccionado(r)) seleccionados.push_back(r);
        // Has to come before RecodificarRegistro, which reads the answers stored here.
        for (ParPreparado& p : pares)
            for (const auto& c : p.condiciones) c->Bloque(inicio, fin);
        for (const auto& p : independientes) p->Bloque(inicio, fin, seleccionados);
        // Records outside, pairs inside: within one record a later pair sees what the earlier ones
        // have written.
        for (const int r : seleccionados)
            for (ParPreparado& p : pares) RecodificarRegistro(r, p, separador);
        // The division drops remainders, so the steps of all blocks together cannot exceed the
        // total given to Iniciar.
        TformBarPro::Avanzar(static_cast<int>(seleccionados.size()) / kRegistrosPorPaso);
    }
    TformBarPro::Terminar();

    for (const int destino : pase.destinos) {
        // Replaced only after the pass, so a source recoded in place keeps its old code list while
        // the records are being read. Every target receives the same new list.
        TCodigoList& lista = Var(destino).Codigos();
        lista.Vaciar();
        for (const TCodigoRecod& c : Codigos) lista.AnadirCodigo(c.nombre, c.valor);
        // "-" gets no entry, being a mark rather than a code.
        if (Indefinido && ValorIndefinido != kGuion) lista.AnadirCodigo(NombreIndefinido, ValorIndefinido);
    }
    return true;
}

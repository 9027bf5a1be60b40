/*
 * Joins one fixed-width piece per source variable into a result variable, record by record over
 * the selected records, and then builds the result's codes. TAgregar turns its typed rows into a
 * checked TPeticionAgregar in Validar, and Trabajar hands that request to AgregarVariables, so
 * validation has to come first. Values take one of two roads: TConcatenador builds texts, while
 * TAgregadorNumerico works on integer codes and falls back to the text for the records it cannot
 * do. CodificarAgregada must run after the values are stored, because Existentes reads them back
 * to drop the combinations no record holds.
 */
#include "restructure/Agregar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <unordered_set>

#include "formula/CompNomVar.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/VariableAlfanumerica.h"
#include "model/VariableValores.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "restructure/PiezasValor.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "tabulation/CodificacionUnitaria.h"
#include "transform/ProgresoTemporizado.h"

namespace {

// Escritor puts "1" or "0" after this prefix; Leer looks just for the "=" and the character behind
// it, not for the word.
constexpr const char* kSustit = "SUSTIT=";
constexpr const char* kVariables = "Variables";
constexpr const char* kNoCreaCodigos = "No se crearán los códigos automáticamente.";
constexpr int kAnchoEtiquetas = 40;

std::string Titulo() { return Traducir(kTituloAgregar); }

// The "%s" is looked for in the translated text and its first occurrence alone is replaced; a
// translation without one is shown without the value.
std::string ConValor(const char* mensaje, const std::string& valor) {
    std::string t = Traducir(mensaje);
    if (const std::size_t p = t.find("%s"); p != std::string::npos) t.replace(p, 2, valor);
    return t;
}

bool EsCandidata(int indice) {
    const int tipo = VariablePorIndice(indice)->Objeto->TipoVisual();
    return tipo != 2 && tipo != 13 && tipo != 14;
}

// Two scales meet here: the dialog's choice (0 numeric, 1 alphanumeric) and the variable's type (4
// numeric, 5 alphanumeric). A request's tipo is on the first scale and has to pass through here
// before it is compared with a TipoVisual.
int TipoResultado(int tipo) { return tipo == kTipoAgregarNumerica ? 4 : 5; }

// An empty fill fails too, so a numeric result cannot be given a source without a fill digit.
bool EsDigito(const std::string& t) { return t.size() == 1 && t[0] >= '0' && t[0] <= '9'; }

// One piece per source, or the mark every source shares.
class TConcatenador {
public:
    explicit TConcatenador(const std::vector<TFuenteAgregar>& fuentes) : fuentes_(fuentes) {
        lectores_.reserve(fuentes.size());
        for (const TFuenteAgregar& f : fuentes) lectores_.emplace_back(f.variable);
    }

    // Reads every source before building anything, since a mark is the record's answer just when
    // all sources share it. In those three cases salida stays empty, which callers rely on for an
    // empty record. In a mixed record the marked source counts as an empty text and becomes all
    // fill: 7 and "-", both of width 2 with fill "0", give "0700".
    ClaseValor Concatenar(int registro, std::string& salida) {
        salida.clear();
        int amp = 0, guion = 0, vacio = 0;
        for (TLectorPieza& l : lectores_) {
            const ClaseValor c = l.Leer(registro);
            amp += c == ClaseValor::Amp;
            guion += c == ClaseValor::Guion;
            vacio += c == ClaseValor::Vacio;
        }
        const int n = static_cast<int>(lectores_.size());
        if (amp == n) return ClaseValor::Amp;
        if (guion == n) return ClaseValor::Guion;
        if (vacio == n) return ClaseValor::Vacio;
        for (std::size_t k = 0; k < lectores_.size(); ++k) {
            const TFuenteAgregar& f = fuentes_[k];
            std::string_view texto = lectores_[k].Texto();
            // The width counts characters, so the cut goes through OffsetCaracter to get a byte
            // position. A text longer than its piece loses its end: "12345" in width 4 leaves
            // "1234".
            texto = texto.substr(0, OffsetCaracter(texto, f.ancho));
            if (texto == "&" || texto == "-") texto = {};
            AnadirPieza(salida, texto, f.ancho, f.relleno, f.derecha);
        }
        return ClaseValor::Valor;
    }

private:
    // A reference, not a copy: the list of sources must outlive this object and keep its order,
    // because fuentes_[k] and lectores_[k] are used as a pair.
    const std::vector<TFuenteAgregar>& fuentes_;
    std::vector<TLectorPieza> lectores_;
};

// Needs registros in ascending order without repeats, with textos parallel to it. The bulk test
// rests on that: {0, 1, 2} ends in 2 = 3 - 1 and is a full run from 0, while {0, 2} ends in 2, not
// 1, and is written one by one.
void EscribirTextos(int variable, const std::vector<int>& registros, const std::vector<std::string>& textos) {
    if (auto* alfa = dynamic_cast<TVariableAlfanumerica*>(VariablePorIndice(variable)->Objeto.get())) {
        // Every record from the first on: one bulk store.
        if (!registros.empty() && registros.back() == static_cast<int>(registros.size()) - 1) alfa->SetValores(0, textos);
        else
            for (std::size_t k = 0; k < registros.size(); ++k) alfa->SetValor(registros[k], textos[k]);
        alfa->SetModificado(true);
        return;
    }
    for (std::size_t k = 0; k < registros.size(); ++k) EscribirValor(registros[k], variable, textos[k]);
}

// The number of a record's combined text; a text that is no number is
// written empty and clears correcto.
double NumeroCombinado(ClaseValor clase, const std::string& texto, bool& correcto) {
    double x = kMarcaVacio;
    switch (clase) {
        case ClaseValor::Amp: return kMarcaNC;
        case ClaseValor::Guion: return kMarcaGuion;
        // Just this case can clear correcto, and it is not set back to true here, so one flag
        // passed through all the records remembers a single failure.
        case ClaseValor::Valor:
            if (NumeroDePieza(texto, x)) return x;
            correcto = false;
            return kMarcaVacio;
        default: return kMarcaVacio;
    }
}

// The values of the records, or with no records listed of the records from
// desde on.
void EscribirNumeros(int variable, int desde, std::span<const int> registros, std::span<const double> valores) {
    // Null when the result does not store doubles; the values then go one at a time through
    // EscribirValorNumerico.
    auto* reales = dynamic_cast<TVariableValores<double>*>(VariablePorIndice(variable)->Objeto.get());
    // An empty list means consecutive records, not "no records". A caller with nothing selected
    // must therefore skip the call or pass no values either.
    const bool seguidos = registros.empty();
    if (reales && seguidos) reales->EscribirValores(desde, valores);
    else if (reales) reales->EscribirDispersos(registros, valores);
    else
        for (std::size_t k = 0; k < valores.size(); ++k)
            EscribirValorNumerico(seguidos ? desde + static_cast<int>(k) : registros[k], variable, valores[k]);
}

// The numeric result by arithmetic, where every source is a column of codes
// filled with a digit: a record whose codes are all whole numbers within
// their widths takes their digits side by side, the number the text road
// reads from the same text; any other record goes the text road. The number
// is built in a double a source at a time (shifted by the source's width,
// plus its piece), exact below 10^15; a piece that cannot be worked out so
// is NaN, which marks the record for the text road.
class TAgregadorNumerico {
public:
    // Must have returned true before an object is built: the constructor uses the cast pointer and
    // the first character of the fill without testing them. The fill has to be a digit because it
    // becomes part of the number, and the widths may add up to 15 at most so that the double holds
    // each digit exactly.
    static bool Aplicable(const std::vector<TFuenteAgregar>& fuentes) {
        int total = 0;
        for (const TFuenteAgregar& f : fuentes) {
            const auto* codigos = dynamic_cast<const TVariableValores<std::int32_t>*>(
                VariablePorIndice(f.variable)->Objeto.get());
            if (!codigos || !codigos->SinEquivalentes() || f.derecha || !EsDigito(f.relleno) || f.ancho <= 0) return false;
            total += f.ancho;
        }
        return !fuentes.empty() && total <= kMaxTamanoNumerico;
    }

    explicit TAgregadorNumerico(const std::vector<TFuenteAgregar>& fuentes) : texto_(fuentes) {
        for (const TFuenteAgregar& f : fuentes) {
            const auto* codigos =
                dynamic_cast<const TVariableValores<std::int32_t>*>(VariablePorIndice(f.variable)->Objeto.get());
            const std::uint64_t potencia = Potencia(f.ancho);
            Fuente fuente{codigos, static_cast<std::uint32_t>(potencia - 1), static_cast<double>(potencia),
                          static_cast<std::uint64_t>(f.relleno[0] - '0')};
            // Slots that no entry fills stay NaN, so a record pointing at one would go by its
            // text. The pieces of the entries are worked out once here, which leaves the pass over
            // compact storage a plain table lookup.
            fuente.piezas.fill(kNaN);
            const TListaGeneral<std::int32_t>& lista = codigos->ListaValores();
            for (int e = 0; e < lista.Cuenta(); ++e)
                fuente.piezas[static_cast<std::size_t>(e)] = Pieza(fuente, lista.Valor(e));
            fuentes_.push_back(fuente);
        }
    }

    // The numbers of the selected records into the variable, a block at a
    // time; false when some record's text was no number.
    bool Agregar(int variable, TProgresoTemporizado& progreso) {
        TEstudi& e = EstudioActual();
        const int n = e.NumRegistros();
        // With every record selected the block is stored straight from numeros; otherwise the
        // selected records are gathered into registros and valores first.
        const bool todos = e.NumRegistrosSeleccionados() == n;
        std::vector<double> numeros(kBloque);
        std::vector<int> registros;
        std::vector<double> valores;
        bool correctos = true;
        for (int desde = 0; desde < n; desde += kBloque) {
            // The last block may be short: 10000 records make blocks of 4096, 4096 and 1808.
            const int cuenta = std::min(kBloque, n - desde);
            const bool algunoFuera = Sumar(desde, cuenta, numeros.data());
            registros.clear();
            valores.clear();
            // The loop does not run at all when every record is selected and the block has no NaN.
            // With a partial selection it has to run, as Sumar works out unselected records too
            // and they must not be written.
            for (int i = 0; i < cuenta && (algunoFuera || !todos); ++i) {
                const int r = desde + i;
                if (todos) {
                    if (std::isnan(numeros[static_cast<std::size_t>(i)]))
                        numeros[static_cast<std::size_t>(i)] = PorTexto(r, correctos);
                } else if (e.RegistroSeleccionado(r)) {
                    registros.push_back(r);
                    const double x = numeros[static_cast<std::size_t>(i)];
                    valores.push_back(std::isnan(x) ? PorTexto(r, correctos) : x);
                }
            }
            // The empty list tells EscribirNumeros to store consecutive records from desde on.
            // That is why the other branch skips a block without selected records instead of
            // passing its empty list.
            if (todos)
                EscribirNumeros(variable, desde, {}, std::span<const double>(numeros.data(), static_cast<std::size_t>(cuenta)));
            else if (!registros.empty())
                EscribirNumeros(variable, 0, registros, valores);
            progreso.Avanzar(todos ? cuenta : static_cast<int>(registros.size()));
        }
        return correctos;
    }

private:
    static constexpr int kBloque = 4096;
    static constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

    struct Fuente {
        const TVariableValores<std::int32_t>* codigos;
        std::uint32_t maximo;  // the largest code of the width
        double potencia;       // 10 to the width
        std::uint64_t relleno;  // the fill digit
        std::array<double, 256> piezas{};  // of each entry in compact storage
    };

    static std::uint64_t Potencia(int exponente) {
        std::uint64_t p = 1;
        for (int k = 0; k < exponente; ++k) p *= 10;
        return p;
    }

    // The code with its fill digits on the left, up to its width.
    static double Pieza(const Fuente& f, std::int32_t codigo) {
        // Turning the code unsigned lets one comparison reject two cases. At width 4 the limit is
        // 9999: 12345 is above it, and -1 becomes 4294967295, also above it.
        const auto c = static_cast<std::uint32_t>(codigo);
        if (c > f.maximo) return kNaN;
        if (f.relleno == 0) return static_cast<double>(c);
        // Finds the power of ten just above the code, starting at 10 so that 0 counts as one
        // digit. The division by 9 then gives a 1 in each place to be filled. Code 12 at width 4
        // with fill 9: cifras is 100, (10000 - 100) / 9 = 1100, times 9 is 9900, plus 12 is 9912.
        std::uint64_t cifras = 10;
        while (cifras <= c) cifras *= 10;
        return static_cast<double>(c + f.relleno * ((std::uint64_t{f.maximo} + 1 - cifras) / 9));
    }

    // The block's numbers into numeros, NaN for the records of the text road
    // (a code below 0 or wider than its piece, a record past a column); true
    // when there is one.
    bool Sumar(int desde, int cuenta, double* numeros) {
        std::fill_n(numeros, cuenta, 0.0);
        // Each source shifts the number so far by its own width and adds its piece. With fill 0,
        // code 7 at width 2 and code 45 at width 3 give (0 * 100 + 7) * 1000 + 45 = 7045, the
        // number read from "07045".
        for (std::size_t k = 0; k < fuentes_.size(); ++k) {
            const Fuente& f = fuentes_[k];
            const TColumnaDatos<std::int32_t>& columna = f.codigos->Columna();
            // How many of the block's records this column holds. A column of 5000 values gives 904
            // for the block that starts at 4096, and one that ends before the block gives 0
            // through the clamp.
            const int dentro = std::clamp(columna.Num() - desde, 0, cuenta);
            const double potencia = f.potencia;
            const Fuente* siguiente = k + 1 < fuentes_.size() ? &fuentes_[k + 1] : nullptr;
            const std::uint8_t* entradas = columna.Entradas();
            const std::uint8_t* otras = siguiente ? siguiente->codigos->Columna().Entradas() : nullptr;
            // The pair is taken together when the second column reaches at least as far as the
            // first does within the block. If it is shorter, the first goes alone and the second
            // gets its own turn with its own limit.
            if (entradas && otras && siguiente->codigos->Columna().Num() - desde >= dentro) {
                // Two compact sources in one pass.
                const std::uint8_t* const propias = entradas + desde;
                const std::uint8_t* const ajenas = otras + desde;
                const double* const piezas = f.piezas.data();
                const double* const siguientes = siguiente->piezas.data();
                const double otraPotencia = siguiente->potencia;
                for (int i = 0; i < dentro; ++i)
                    numeros[i] = (numeros[i] * potencia + piezas[propias[i]]) * otraPotencia + siguientes[ajenas[i]];
                // The second source of the pair is already in the number; without this step it
                // would be added twice.
                ++k;
            } else if (entradas) {
                const std::uint8_t* const propias = entradas + desde;
                const double* const piezas = f.piezas.data();
                for (int i = 0; i < dentro; ++i) numeros[i] = numeros[i] * potencia + piezas[propias[i]];
            } else {
                const std::int32_t* const codigos = columna.Valores() + desde;
                for (int i = 0; i < dentro; ++i) numeros[i] = numeros[i] * potencia + Pieza(f, codigos[i]);
            }
            // NaN survives the multiplications and additions of later sources, so a record that
            // one column lacks is still marked at the end, whatever the other columns hold.
            std::fill(numeros + dentro, numeros + cuenta, kNaN);
        }
        bool nan = false;
        for (int i = 0; i < cuenta; ++i) nan |= std::isnan(numeros[i]);
        return nan;
    }

    // Reads the record as the text road does, marks included, so both roads agree on the records
    // the arithmetic leaves out. leido_ is kept as a member just to reuse its buffer.
    double PorTexto(int registro, bool& correctos) {
        const ClaseValor c = texto_.Concatenar(registro, leido_);
        return NumeroCombinado(c, leido_, correctos);
    }

    std::vector<Fuente> fuentes_;
    TConcatenador texto_;
    std::string leido_;
};

struct TCombinacion {
    std::string etiqueta;
    std::string valor;
};

// Brings a code's definition to the shape its source has inside a combined value, so that the two
// can be compared. Quotes are taken off first: "AB" in quotes at width 4, padded on the right with
// spaces, becomes AB and two spaces, while a numeric 7 with fill "0" becomes "0007".
std::string PiezaCodigo(const TVariable& v, int codigo, const TFuenteAgregar& f) {
    std::string d = v.DefinicionCodigo(codigo);
    if (!d.empty() && d.front() == '"') d = d.size() >= 2 ? d.substr(1, d.size() - 2) : std::string();
    const int largo = CaracteresPieza(d);
    if (largo >= f.ancho) return d;
    std::string r;
    AnadirPieza(r, d, f.ancho, f.relleno, f.derecha);
    return r;
}

// All sources are checked for having codes before any definition is looked at, so that reason wins
// when several apply. Intervals ("_") and lists (";") are refused because one such code stands for
// several values and has no single piece to join.
std::optional<std::string> MotivoSinCodigos(const std::vector<TFuenteAgregar>& fuentes) {
    for (const TFuenteAgregar& f : fuentes)
        if (VariablePorIndice(f.variable)->Objeto->NumCodigos() == 0)
            return Traducir("Existen variables sin codificar.") + "\r" + Traducir(kNoCreaCodigos);
    for (const TFuenteAgregar& f : fuentes) {
        const TVariable& v = *VariablePorIndice(f.variable)->Objeto;
        for (int c = 0; c < v.NumCodigos(); ++c) {
            const std::string d = v.DefinicionCodigo(c);
            if (d.find('_') != std::string::npos)
                return Traducir("Existen códigos con intervalos.") + "\r" + Traducir(kNoCreaCodigos);
            if (d.find(';') != std::string::npos)
                return Traducir("Existen códigos con listas de valores.") + "\r" + Traducir(kNoCreaCodigos);
        }
    }
    return std::nullopt;
}

// Every combination, the first source's codes varying slowest, each
// source's no-answer entry after its codes.
std::vector<TCombinacion> Combinaciones(const std::vector<TFuenteAgregar>& fuentes) {
    const int n = static_cast<int>(fuentes.size());
    // Shares 40 characters among the labels, leaving room for the spaces between them. Two sources
    // get 20 - 2 + 1 = 19 each, 39 with the space; three get 13 - 3 + 1 = 11. From seven sources
    // on the result would be negative and is held at 0. The list must not be empty, as n divides.
    const std::size_t w = static_cast<std::size_t>(std::max(kAnchoEtiquetas / n - n + 1, 0));
    // Starts with one blank combination, not an empty list: the loop extends what is there, so
    // with nothing to extend it would produce nothing.
    std::vector<TCombinacion> lista{{}};
    bool primera = true;
    for (const TFuenteAgregar& f : fuentes) {
        const TVariable& v = *VariablePorIndice(f.variable)->Objeto;
        std::vector<std::pair<std::string, std::string>> codigos;
        for (int c = 0; c < v.NumCodigos(); ++c)
            codigos.emplace_back(cp1252::Left(v.EtiquetaCodigo(c), w), PiezaCodigo(v, c, f));
        const std::string nc = RellenoRepetido(f.relleno, f.ancho);
        std::vector<TCombinacion> nueva;
        std::unordered_set<std::string> valores;
        for (const TCombinacion& anterior : lista) {
            for (const auto& [etiqueta, pieza] : codigos) {
                nueva.push_back({primera ? etiqueta : anterior.etiqueta + " " + etiqueta, anterior.valor + pieza});
                valores.insert(nueva.back().valor);
            }
            std::string valor = anterior.valor + nc;
            // The no-answer entry is left out when a code already gives the same value. At width 2
            // with fill "0" a code 0 is "00", exactly the no-answer text. Without such clashes,
            // sources of 3 and 2 codes make (3 + 1) * (2 + 1) = 12 combinations, so the list grows
            // as a product.
            if (valores.insert(valor).second) nueva.push_back({anterior.etiqueta + "NC", std::move(valor)});
        }
        lista = std::move(nueva);
        primera = false;
        TformBarPro::Avanzar();
    }
    return lista;
}

// The combinations whose value some active record holds: texts compared as
// texts, numbers as numbers (a "0" fill is no part of a number's value).
std::vector<TCombinacion> Existentes(std::vector<TCombinacion> lista, int resultado, bool numerica) {
    TEstudi& e = EstudioActual();
    std::unordered_set<std::string> textos;
    std::unordered_set<double> numeros;
    // Reads the result variable, not the sources, so the combined values must already be stored.
    TLectorPieza lector(resultado);
    for (int r = 0; r < e.NumRegistros(); ++r) {
        if (!e.RegistroSeleccionado(r)) continue;
        if (lector.Leer(r) != ClaseValor::Valor) continue;
        double x = 0.0;
        if (numerica && NumeroDePieza(lector.Texto(), x)) numeros.insert(x);
        else textos.insert(lector.Texto());
    }
    std::erase_if(lista, [&](const TCombinacion& c) {
        double x = 0.0;
        // A stored number has lost its leading fill: the combination "0012" is found through 12,
        // where a comparison of texts would drop it.
        if (numerica) return !NumeroDePieza(c.valor, x) || !numeros.contains(x);
        return !textos.contains(c.valor);
    });
    return lista;
}

// One flag for the whole program, off at the start; AgregarVariables looks at it each time it
// chooses the road for a numeric result.
bool& PorTexto() {
    static bool porTexto = false;
    return porTexto;
}

}  // namespace

void FijarAgregacionPorTexto(bool porTexto) { PorTexto() = porTexto; }
bool AgregacionPorTexto() { return PorTexto(); }

// Validacion stands before Trabajo in the order and has to: Validar fills the request that
// Trabajar passes on.
const TDescriptorDialogo& DescriptorAgregar() {
    static const TDescriptorDialogo d{
        .titulo = kTituloAgregar,
        .cabecera = kCabeceraAgregar,
        .palabra = "agrvar",
        .interprete = true,
        .codigo = 9,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::PasoMacro, PasoAceptacion::Ocultar,
                  PasoAceptacion::Trabajo, PasoAceptacion::Modificado, PasoAceptacion::Rejilla,
                  PasoAceptacion::TablaVariables, PasoAceptacion::Arbol, PasoAceptacion::Modal,
                  PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

std::vector<int> CandidatasAgregar() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i)
        if (EsCandidata(i)) r.push_back(i);
    return r;
}

bool AgregarVariables(const TPeticionAgregar& p) {
    TEstudi& e = EstudioActual();
    const int tipo = TipoResultado(p.tipo);
    // An existing destination is reused, whatever p.sustituir says. With that option off the
    // variable is emptied below; Validar keeps the dialog from getting there by asking for a new
    // name.
    int resultado = IndiceVariable(p.destino);
    if (resultado < 0) resultado = CrearVariable(p.destino, tipo);
    if (resultado < 0) return false;
    // When replacing, the text, the length and the decimals are left alone, and the records
    // outside the selection keep their values, because just the selected ones are written.
    if (!p.sustituir) {
        TVariable& v = *VariablePorIndice(resultado)->Objeto;
        v.SetTexto(Traducir("Agregación"));
        int total = 0;
        for (const TFuenteAgregar& f : p.fuentes) total += f.ancho;
        v.Longitud = total;
        v.SetDecimales(5);
        VaciarVariable(resultado);
    }
    const int seleccionados = e.NumRegistrosSeleccionados();
    bool correctos = true;
    {
        // Lives in its own block so that it is destroyed before CodificarAgregada starts a
        // progress bar of its own.
        TProgresoTemporizado progreso(Traducir("Creando nueva variable"), seleccionados);
        // The arithmetic road needs a numeric result, suitable sources and the test switch off.
        // The two branches after it do the same work from texts, for numeric and for alphanumeric
        // results.
        if (tipo == 4 && TAgregadorNumerico::Aplicable(p.fuentes) && !AgregacionPorTexto()) {
            correctos = TAgregadorNumerico(p.fuentes).Agregar(resultado, progreso);
        } else if (tipo == 4) {
            std::vector<int> registros;
            registros.reserve(static_cast<std::size_t>(seleccionados));
            std::vector<double> valores;
            valores.reserve(static_cast<std::size_t>(seleccionados));
            TConcatenador concatenador(p.fuentes);
            std::string texto;
            for (int r = 0; r < e.NumRegistros(); ++r) {
                if (!e.RegistroSeleccionado(r)) continue;
                registros.push_back(r);
                valores.push_back(NumeroCombinado(concatenador.Concatenar(r, texto), texto, correctos));
                progreso.Avanzar();
            }
            // Every record from the first on: one bulk store.
            if (!registros.empty() && registros.back() == static_cast<int>(registros.size()) - 1) registros.clear();
            EscribirNumeros(resultado, 0, registros, valores);
        } else {
            std::vector<int> registros;
            registros.reserve(static_cast<std::size_t>(seleccionados));
            std::vector<std::string> textos;
            textos.reserve(static_cast<std::size_t>(seleccionados));
            TConcatenador concatenador(p.fuentes);
            std::string texto;
            for (int r = 0; r < e.NumRegistros(); ++r) {
                if (!e.RegistroSeleccionado(r)) continue;
                const ClaseValor c = concatenador.Concatenar(r, texto);
                registros.push_back(r);
                // An empty record needs no case of its own, since Concatenar leaves texto empty
                // for it.
                textos.push_back(c == ClaseValor::Amp ? "&" : c == ClaseValor::Guion ? "-" : texto);
                progreso.Avanzar();
            }
            EscribirTextos(resultado, registros, textos);
        }
    }
    e.Modificado = true;
    // Comes after the values are stored, because the codes may be filtered by them. Replacing runs
    // the coding even with codificar off. Its result is not used: sources that cannot be coded
    // give a message, but the new values stay and the function still returns true.
    if (p.codificar || p.sustituir) CodificarAgregada(p, resultado);
    if (!correctos)
        MostrarMensaje(Traducir("Hay algunos valores obtenidos que tenían valores incorrectos.") + "\r" +
                           Traducir("Han sido reemplazados por un No Def."),
                       Titulo());
    return true;
}

// The refusal comes before the bar is started, so an early return leaves no bar open. The bar has
// one step per source, advanced inside Combinaciones, and one more.
bool CodificarAgregada(const TPeticionAgregar& p, int resultado) {
    if (const auto motivo = MotivoSinCodigos(p.fuentes)) {
        MostrarMensaje(*motivo, Titulo());
        return false;
    }
    TformBarPro::Iniciar(Traducir("Creando nuevos códigos"), static_cast<int>(p.fuentes.size()) + 1);
    std::vector<TCombinacion> lista = Combinaciones(p.fuentes);
    const bool numerica = TipoResultado(p.tipo) == 4;
    if (p.eliminarNoExistentes) lista = Existentes(std::move(lista), resultado, numerica);
    TVariable& v = *VariablePorIndice(resultado)->Objeto;
    for (const TCombinacion& c : lista) {
        // A label the variable already has is passed over, so a replaced variable keeps the codes
        // it had, with their definitions.
        if (v.PosicionCodigo(c.etiqueta) >= 0) continue;
        v.AnadirCodigo(c.etiqueta, numerica ? c.valor : DefinicionDeTexto(c.valor));
    }
    TformBarPro::Terminar();
    return true;
}

void TAgregar::Restablecer() {
    Filas.clear();
    Radio = 0;
    Tipo = kTipoAgregarAlfanumerica;
    Codificar = true;
    EliminarNoExistentes = true;
    Destino = NombreVariableLibre(kRaizAgregar);
}

void TAgregar::AnadirVariables(const std::vector<int>& variables) {
    for (const int i : variables) {
        const TVariable& v = *VariablePorIndice(i)->Objeto;
        const auto igual = [&](const TFilaAgregar& f) { return f.nombre == v.Nombre(); };
        // Rows are added as the loop goes, so a variable repeated within the given list is caught
        // as well as one that was there before.
        if (std::any_of(Filas.begin(), Filas.end(), igual)) continue;
        Filas.push_back({v.Nombre(), "4", v.TipoVisual() == 5 ? " " : "0"});
    }
}

void TAgregar::QuitarFila(int fila) {
    if (fila < 0 || fila >= static_cast<int>(Filas.size())) return;
    Filas.erase(Filas.begin() + fila);
}

// Works one way: switching the coding back on does not bring the removal of absent codes back.
void TAgregar::FijarCodificar(bool codificar) {
    Codificar = codificar;
    if (!codificar) EliminarNoExistentes = false;
}

// The order of the lines is the format, as Leer goes by position. Each row takes three lines, a
// blank line closes the rows, and then come the choice, the destination, the type, the two coding
// options and the replace option.
EscritorParametros TAgregar::Escritor() const {
    EscritorParametros e(kCabeceraAgregar);
    e.LineaVacia();
    e.Linea(Traducir(kVariables));
    for (const TFilaAgregar& f : Filas) {
        e.Linea(f.nombre);
        e.Linea(f.tamano);
        e.Linea(f.relleno);
    }
    e.LineaVacia();
    e.Linea(numfmt::IntToStr(Radio));
    e.Linea(Destino);
    e.Linea(numfmt::IntToStr(Tipo));
    e.Linea(Codificar ? "1" : "0");
    e.Linea(EliminarNoExistentes ? "1" : "0");
    e.Linea(std::string(kSustit) + (Sustituir ? "1" : "0"));
    return e;
}

bool TAgregar::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(kCabeceraAgregar, Traducir("El fichero no contiene información de agregar"), Titulo()))
        return false;
    std::string linea;
    // Takes the blank line that Escritor leaves after the heading, without looking at it.
    l.LeerLinea(linea);
    // Done once the heading is accepted: a file of another kind leaves the dialog as it was, but
    // one without the variables line leaves it reset. Option lines absent at the end of the file
    // keep these defaults, and Sustituir, which is not reset, keeps its current value.
    Restablecer();
    if (!l.LeerLineaNoVacia(linea) || linea != Traducir(kVariables)) {
        MostrarError(Traducir("No se encuentran las variables"), Titulo());
        return false;
    }
    // Just the name's position is tested for the blank line that ends the rows. An empty fill,
    // read inside the body, therefore does not end them.
    while (l.LeerLinea(linea) && !linea.empty()) {
        TFilaAgregar fila{linea, {}, {}};
        l.LeerLinea(fila.tamano);
        l.LeerLinea(fila.relleno);
        // Checked after the row's three lines are read, so skipping an unknown variable leaves the
        // reader at the next name.
        if (IndiceVariable(fila.nombre) < 0) {
            MostrarMensaje(Traducir("No se ha encontrado la variable") + " " + fila.nombre, Titulo());
            continue;
        }
        Filas.push_back(std::move(fila));
    }
    int entero = 0;
    if (l.LeerLinea(linea) && LeerEnteroDeLinea(linea, entero)) Radio = entero;
    if (l.LeerLinea(linea)) Destino = linea;
    if (l.LeerLinea(linea) && LeerEnteroDeLinea(linea, entero))
        Tipo = entero == kTipoAgregarNumerica ? kTipoAgregarNumerica : kTipoAgregarAlfanumerica;
    if (l.LeerLinea(linea)) Codificar = linea == "1";
    if (l.LeerLinea(linea)) EliminarNoExistentes = linea == "1";
    if (l.LeerLinea(linea))
        if (const std::size_t igual = linea.find('='); igual != std::string::npos)
            Sustituir = igual + 1 < linea.size() && linea[igual + 1] == '1';
    return true;
}

// Returns the first refusal, and fills peticion_ on the way. The request is complete just when the
// result is nullopt; a refusal in the rows leaves it with part of its sources.
std::optional<TRechazoDialogo> TAgregar::Validar() {
    if (Filas.size() < 2) return Rechazar(Traducir("Han de haber 2 o más variables para agregar"), Titulo());
    if (Destino.empty()) return Rechazar(Traducir("Ha de introducirse la variable destino"), Titulo());
    const int destino = IndiceVariable(Destino);
    if (!Sustituir && destino >= 0) return Rechazar(Traducir("La variable destino ha de ser nueva"), Titulo());
    if (!NombreVariableCorrecto(Destino))
        return Rechazar(Traducir("Debe definir un nombre correcto para la variable"), Titulo());
    const int tipo = TipoResultado(Tipo);
    if (Sustituir && destino >= 0 && VariablePorIndice(destino)->Objeto->TipoVisual() != tipo)
        return Rechazar(ConValor("La variable %s no tiene el tipo apropiado", Destino), Titulo());
    // Assigns a whole new request, which also empties its sources; otherwise a second validation
    // would add the rows to those of the first.
    peticion_ = {.destino = Destino, .tipo = Tipo, .codificar = Codificar,
                 .eliminarNoExistentes = EliminarNoExistentes, .sustituir = Sustituir};
    for (std::size_t k = 0; k < Filas.size(); ++k) {
        const TFilaAgregar& f = Filas[k];
        const int fila = static_cast<int>(k) + 1;
        const int variable = IndiceVariable(f.nombre);
        if (variable < 0)
            return Rechazar(Traducir("La variable") + " " + f.nombre + " " + Traducir("no existe"), Titulo(), 0, fila);
        // An alphanumeric result accepts an empty fill, which becomes a space further down. A
        // numeric one needs exactly one digit.
        if (CaracteresPieza(f.relleno) > 1 || (tipo == 4 && !EsDigito(f.relleno)))
            return Rechazar(ConValor("El valor de relleno %s no es correcto", f.relleno), Titulo(), 2, fila);
        int ancho = 0;
        // The last two arguments point at the offending cell: column 0 is the name, 1 the width
        // and 2 the fill, and rows count from 1.
        if (!LeerEnteroDeLinea(f.tamano, ancho) || ancho <= 0)
            return Rechazar(Traducir("El tamaño") + " " + f.tamano + " " + Traducir("no es correcto"), Titulo(), 1,
                            fila);
        const bool alfa = VariablePorIndice(variable)->Objeto->TipoVisual() == 5;
        peticion_.fuentes.push_back({variable, ancho, f.relleno.empty() ? " " : f.relleno, alfa});
    }
    // A loop of its own, after all the rows, so that a wrong name, fill or width in any row is
    // reported before an unsuitable type.
    for (const TFuenteAgregar& f : peticion_.fuentes)
        if (f.derecha && tipo == 4)
            return Rechazar(Traducir("El tipo de la variable") + " " + VariablePorIndice(f.variable)->Objeto->Nombre() +
                                "\r" + Traducir("no es adecuado para la variable destino"),
                            Titulo());
    // Added up in long long because single widths have no upper limit yet: two of 2000000000 would
    // overflow an int. Past this check the total is at most 150, which lets AgregarVariables add
    // the widths in an int.
    long long total = 0;
    for (const TFuenteAgregar& f : peticion_.fuentes) total += f.ancho;
    if (total < static_cast<long long>(peticion_.fuentes.size()) || total > kMaxTamanoAgregado)
        return Rechazar(Traducir("Tamaño total incorrecto"), Titulo());
    // Three sources of width 5 make 15 digits and pass; four of width 4 make 16 and are refused,
    // while the same widths are accepted for an alphanumeric result.
    if (tipo == 4 && total > kMaxTamanoNumerico)
        return Rechazar(Traducir("Una variable Numérica Ordinal guarda como mucho 15 cifras: elija Alfanumérica"),
                        Titulo());
    return std::nullopt;
}

// Uses the request as Validar left it; rows changed since then have no effect until the next
// validation.
bool TAgregar::Trabajar() { return AgregarVariables(peticion_); }

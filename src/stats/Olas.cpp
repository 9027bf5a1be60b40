/*
 * Builds the same table twice, once for the records meeting each of two conditions, and joins both
 * in a result that a window shows. CalcularOlas chooses the path: either both conditions are
 * evaluated into one byte of marks per record and the tables count by bits, or each condition is
 * really selected in the study before its table is made. The marks path first tries a single pass
 * shared by both tables and can fall back to a pass per wave. The current study is global state:
 * its selection texts, and on the other path its flags, change during the work and are put back by
 * guard objects on every way out.
 */
#include "stats/Olas.h"

#include <algorithm>
#include <array>

#include "formula/Evaluador.h"
#include "model/Variable.h"
#include "model/VariableFisica.h"
#include "platform/Cp1252.h"
#include "shell/Traduccion.h"
#include "stats/CruceDialogo.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tabulation/DefinicionTabulacion.h"
#include "tabulation/DialogoTablaBasica.h"
#include "tabulation/PasadaTabulacion.h"

namespace {

constexpr const char* kTextoNoHayRegistrosActivos = "No hay registros de datos activos";
constexpr const char* kTextoCondicion1 = "La condición 1 es incorrecta";
constexpr const char* kTextoCondicion2 = "La condición 2 es incorrecta";
constexpr const char* kTextoCondicionesIguales = "Las condiciones no pueden ser iguales";
constexpr const char* kTextoErrorPrimeraOla = "Error en la tabulación de la primera ola";
constexpr const char* kTextoErrorSegundaOla = "Error en la tabulación de la segunda ola";
constexpr const char* kTextoTotalesCero = "Hay tabulaciones con totales igulaes a 0";
constexpr const char* kTextoSinColumnasFichero = "No se encuentran las variables de columnas";
constexpr const char* kTextoSinFilasFichero = "No se encuentran las variables de filas";
constexpr const char* kTextoColumnaNoEncontrada = "No se ha encontrado la variable de columna";
constexpr const char* kTextoFilaNoEncontrada = "No se ha encontrado la variable de fila";
constexpr const char* kTextoInformacionOlas = "información de diferencia de tablas";

// The two kinds of dialog share everything but their code and history text, so a change to the
// order of steps here reaches both.
TDescriptorDialogo Descriptor(int codigo, const char* historico) {
    return {.titulo = kTituloOlas,
            .cabecera = kCabeceraOlas,
            .palabra = "normal",
            .interprete = true,
            .codigo = codigo,
            .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::PasoMacro,
                      PasoAceptacion::Trabajo, PasoAceptacion::Modal, PasoAceptacion::Historico,
                      PasoAceptacion::Cerrar},
            .historico = historico};
}

// The emptiness test makes a blank condition count as wrong without asking the parser about it.
bool CondicionValida(const std::string& condicion) { return !condicion.empty() && EsCondicionValida(condicion); }

// Shared by the whole program: a change through FijarCaminoOlas holds for all later calculations,
// not for one dialog.
CaminoOlas caminoOlas = CaminoOlas::UnaPasada;

// Records per block over which both conditions are evaluated in turn.
constexpr int kRegistrosPorBloque = 16384;

// The study's selection condition and description, put back at the end.
class TextosRecordados {
public:
    TextosRecordados() : condicion_(CondicionSeleccion()), descripcion_(DescripcionSeleccion()) {}
    // Runs on early returns as well, so no exit of the calling function has to restore the texts
    // itself.
    ~TextosRecordados() {
        TEstudi& e = EstudioActual();
        e.CondicionSeleccion = condicion_;
        e.DescripcionSeleccion = descripcion_;
    }
    // A copy would write the texts back a second time, possibly over a later change.
    TextosRecordados(const TextosRecordados&) = delete;
    TextosRecordados& operator=(const TextosRecordados&) = delete;

private:
    std::string condicion_;
    std::string descripcion_;
};

// The study's selection flags too.
class SeleccionRecordada {
public:
    SeleccionRecordada() : flags_(EstudioActual().Seleccion().Bytes()) {}
    ~SeleccionRecordada() {
        TEstudi& e = EstudioActual();
        // The flags must be back before the recount, which would otherwise count those of the last
        // wave. The swap leaves the wave's flags in flags_, to be freed with it.
        e.Seleccion().IntercambiarBytes(flags_);
        e.RecontarSeleccionados();
    }
    SeleccionRecordada(const SeleccionRecordada&) = delete;
    SeleccionRecordada& operator=(const SeleccionRecordada&) = delete;

private:
    // As a member it is destroyed after the destructor's body, so the texts return once flags and
    // count are in place.
    TextosRecordados textos_;
    std::vector<std::uint8_t> flags_;
};

// A condition reading "REG_ACT" sees the flags that selecting it sets first.
bool LeeSeleccion(const std::string& condicion) {
    // A plain search that ignores case, so a longer name containing this one matches too. Such a
    // match only sends the run down the path of real selections.
    return cp1252::Upper(condicion).find(kNombreRegAct) != std::string::npos;
}

// Each record's waves as bits of its byte (1 the first condition, 2 the
// second, 4 either), both conditions evaluated block by block in one pass,
// as selecting by each would: records locked out of selections are in
// neither. A condition that fails while running marks nothing and sets its
// bit in fallidas.
constexpr std::uint8_t kBitAlgunaOla = 4;
// The three marked sets point at bytes inside this same object, so it must stay where it is and
// outlive each tabulation that uses them.
struct MarcasOlas {
    std::vector<std::uint8_t> bytes;
    std::array<TTabulacion::TRegistrosMarcados, 2> olas;
    TTabulacion::TRegistrosMarcados juntas;
    std::uint8_t fallidas = 0;
};

// The records of the first wave, of the second and of either, these last
// ones marked with kBitAlgunaOla too.
struct CuentasOlas {
    int primera = 0;
    int segunda = 0;
    int juntas = 0;
};

// Block by block, so that the sums fit 16 bits.
void ContarOlas(std::uint8_t* bytes, std::size_t n, CuentasOlas& c) {
    constexpr auto kTramo = static_cast<std::size_t>(kRegistrosPorBloque);
    // In one stretch a counter can reach 16384 at most; a block size above 65535 would let it
    // wrap, and this stops such a change from compiling.
    static_assert(kTramo <= 0xFFFF);
    for (std::size_t desde = 0; desde < n; desde += kTramo) {
        const std::size_t hasta = std::min(n, desde + kTramo);
        std::uint16_t primera = 0;
        std::uint16_t segunda = 0;
        std::uint16_t juntas = 0;
        for (std::size_t r = desde; r < hasta; ++r) {
            const std::uint8_t b = bytes[r];
            // Taken from the whole byte, so bit 4 must be clear on entry or a record in neither
            // wave would count. The bytes 1, 2, 3, 0 add 2 to the first wave, 2 to the second and
            // 3 to either, and become 5, 6, 7, 0.
            const auto alguna = static_cast<std::uint8_t>(b != 0);
            primera = static_cast<std::uint16_t>(primera + (b & 1));
            segunda = static_cast<std::uint16_t>(segunda + ((b >> 1) & 1));
            juntas = static_cast<std::uint16_t>(juntas + alguna);
            bytes[r] = static_cast<std::uint8_t>(b | (alguna << 2));
        }
        // Adds to what c already holds; a caller that counts again has to reset it first.
        c.primera += primera;
        c.segunda += segunda;
        c.juntas += juntas;
    }
}

// Bit kBit on the records that meet the condition (cumple 1, else 0).
template <std::uint8_t kBit>
void MarcarOla(std::uint8_t* bytes, const std::uint8_t* cumple, int cuenta) {
    // The product is either 0 or the wave's bit, so the marks are set without a branch, and the OR
    // keeps what the other wave has marked.
    for (int k = 0; k < cuenta; ++k) bytes[k] |= static_cast<std::uint8_t>(cumple[k] * kBit);
}

// Each block is counted while it is at hand; locked records are taken out
// afterwards, and a condition that failed part of the way clears its bit
// and the counts are made again.
void MarcarOlas(TEstudi& e, const std::array<const std::string*, 2>& condiciones, MarcasOlas& m) {
    const int n = e.NumRegistros();
    // A negative record count gives no bytes instead of turning into a huge size.
    m.bytes.assign(static_cast<std::size_t>(std::max(n, 0)), 0);
    TIntegerList calculadas;
    for (const std::string* c : condiciones) CalcularNombradas(e, *c, calculadas);
    std::array<TEvaluador, 2> evaluadores{TEvaluador(&e), TEvaluador(&e)};
    std::vector<std::uint8_t> cumple;
    CuentasOlas cuentas;
    for (int desde = 0; desde < n; desde += kRegistrosPorBloque) {
        const int cuenta = std::min(kRegistrosPorBloque, n - desde);
        std::uint8_t* bytes = m.bytes.data() + desde;
        for (std::size_t o = 0; o < 2; ++o) {
            const auto bit = static_cast<std::uint8_t>(1u << o);
            // Once a condition has failed it is not evaluated in later blocks, while the other
            // goes on. The marks it left in earlier blocks stay until the clean-up further down.
            if ((m.fallidas & bit) != 0) continue;
            if (!evaluadores[o].EvaluarCondicionRegistros(*condiciones[o], desde, cuenta, cumple)) {
                m.fallidas |= bit;
                continue;
            }
            if (o == 0) MarcarOla<1>(bytes, cumple.data(), cuenta);
            else MarcarOla<2>(bytes, cumple.data(), cuenta);
        }
        ContarOlas(bytes, static_cast<std::size_t>(cuenta), cuentas);
    }
    if (calculadas.Count() > 0) e.CalcularExpresiones(calculadas, false);
    if (e.Opciones.AplicarBloqueos != 0)
        for (int r : e.Opciones.BloqRegistros) {
            // The list of locked records may hold numbers outside the study, which would index
            // past the marks.
            if (r < 0 || r >= n) continue;
            std::uint8_t& b = m.bytes[static_cast<std::size_t>(r)];
            // By now the record has been counted, so its share is taken out before its byte is
            // cleared. A byte of 7 takes one from each count and a byte of 6 only from the second
            // and the joint one. If the same record is listed twice, the second time finds 0 and
            // subtracts nothing.
            cuentas.primera -= b & 1;
            cuentas.segunda -= (b >> 1) & 1;
            cuentas.juntas -= b != 0 ? 1 : 0;
            b = 0;
        }
    if (m.fallidas != 0) {
        // The joint bit goes as well, because it has to be derived again from the wave that is
        // left. If the first condition failed, the mask is ~(1 | 4), which keeps bit 2: a byte of
        // 7 becomes 2, and the recount makes it 6. Locked records are already 0 and stay out of
        // the new counts.
        const auto quedan = static_cast<std::uint8_t>(~(m.fallidas | kBitAlgunaOla));
        for (std::uint8_t& b : m.bytes) b &= quedan;
        cuentas = {};
        ContarOlas(m.bytes.data(), m.bytes.size(), cuentas);
    }
    m.olas[0] = {.bytes = &m.bytes, .bit = 1, .cuenta = cuentas.primera};
    m.olas[1] = {.bytes = &m.bytes, .bit = 2, .cuenta = cuentas.segunda};
    m.juntas = {.bytes = &m.bytes, .bit = kBitAlgunaOla, .cuenta = cuentas.juntas, .propio = 1};
}

}  // namespace

void FijarCaminoOlas(CaminoOlas camino) { caminoOlas = camino; }

const TDescriptorDialogo& DescriptorOlas(int tipo) {
    // Both are built once and live for the whole run, so a dialog can keep a reference. Any type
    // other than kOlasCruzadas gets the second one.
    static const TDescriptorDialogo cruzadas = Descriptor(76, "Diferencia de tablas cruzadas");
    static const TDescriptorDialogo marginales = Descriptor(77, "Diferencia de tablas marginales");
    return tipo == kOlasCruzadas ? cruzadas : marginales;
}

int TipoOlasDeTexto(const std::vector<std::string>& lineas) {
    const auto titulo = std::find(lineas.begin(), lineas.end(), kTituloVariablesColumnasOlas);
    // The kind is not written in the text, so it is read from what follows the columns title. A
    // variable name there means crossed tables; an empty line, the rows title or nothing at all
    // means marginal ones, which matches the empty list Escritor writes for them.
    if (titulo == lineas.end() || titulo + 1 == lineas.end()) return kOlasMarginales;
    const std::string& primera = *(titulo + 1);
    return primera.empty() || primera == kTituloVariablesFilasOlas ? kOlasMarginales : kOlasCruzadas;
}

// ---- the result

TResultadoOlas::TResultadoOlas(std::unique_ptr<TTabulacion> primera, std::unique_ptr<TTabulacion> segunda,
                               std::string condicion1, std::string condicion2)
    : primera_(primera.release()),
      segunda_(segunda.release()),
      condicion1_(std::move(condicion1)),
      condicion2_(std::move(condicion2)) {
    primera_->Retener();
    segunda_->Retener();
}

TResultadoOlas::~TResultadoOlas() {
    primera_->Soltar();
    segunda_->Soltar();
}

std::string TResultadoOlas::TituloResultado() const {
    return Traducir("Tabla de olas") + " {" + condicion1_ + "} - {" + condicion2_ + "}";
}

// ---- the dialog's engine

TOlas::TOlas(int tipo) : TDialogoMarco(DescriptorOlas(tipo)), tipo_(tipo) {}

void TOlas::Anadir(std::vector<int>& lista, const std::vector<int>& variables) {
    for (int v : variables)
        if (std::find(lista.begin(), lista.end(), v) == lista.end()) lista.push_back(v);
}

void TOlas::Restablecer() {
    Columnas.clear();
    Condicion1.clear();
    Condicion2.clear();
}

EscritorParametros TOlas::Escritor() const {
    EscritorParametros w(kCabeceraOlas);
    const auto nombres = [](const std::vector<int>& lista) {
        std::vector<std::string> n;
        for (int v : lista) n.push_back(EstudioActual().Variable(v)->Nombre());
        return n;
    };
    w.Linea(kTituloVariablesColumnasOlas);
    // The title is written for marginal tables too, followed by an empty list, because Leer
    // insists on finding both titles. Columns that such a dialog happens to hold are not written.
    w.Lista(tipo_ == kOlasCruzadas ? nombres(Columnas) : std::vector<std::string>{}, FinLista::LineaVacia);
    w.Linea(kTituloVariablesFilasOlas);
    w.Lista(nombres(Filas), FinLista::LineaVacia);
    // The conditions go last, one per line and without a title, so Leer knows them by position
    // alone.
    w.Linea(Condicion1);
    w.Linea(Condicion2);
    return w;
}

void TOlas::LeerVariables(LectorParametros& lector, const char* mensaje, std::vector<int>& lista) {
    for (const std::string& nombre : lector.LeerLista(FinLista::LineaVacia)) {
        if (nombre == kTituloVariablesFilasOlas) continue;
        const int v = VariableDeTexto(nombre, Traducir(mensaje), Traducir(kTituloOlas));
        // A name that gives no variable is left out and the reading goes on with the next one.
        if (v >= 0) Anadir(lista, {v});
    }
}

bool TOlas::Leer(LectorParametros& lector) {
    if (!lector.LeerCabecera(kCabeceraOlas, MensajeNoContiene(lector.Fichero(), Traducir(kTextoInformacionOlas)),
                             kTituloOlas))
        return false;
    // Comes after the heading check, so a file of another kind changes nothing; a failure further
    // down finds the columns and conditions already cleared.
    Restablecer();
    std::string linea;
    if (!lector.LeerLineaNoVacia(linea) || linea != kTituloVariablesColumnasOlas) {
        MostrarError(kTextoSinColumnasFichero, kTituloOlas);
        return false;
    }
    LeerVariables(lector, kTextoColumnaNoEncontrada, Columnas);
    if (!lector.LeerLineaNoVacia(linea) || linea != kTituloVariablesFilasOlas) {
        MostrarError(kTextoSinFilasFichero, kTituloOlas);
        return false;
    }
    LeerVariables(lector, kTextoFilaNoEncontrada, Filas);
    // Taken as they come; whether they are valid is decided later in Validar.
    lector.LeerLinea(Condicion1);
    lector.LeerLinea(Condicion2);
    return true;
}

std::optional<TRechazoDialogo> TOlas::Validar() {
    if (tipo_ == kOlasCruzadas && Columnas.empty()) return Rechazar(kTextoSinVariablesColumnas, kTituloOlas);
    if (Filas.empty()) return Rechazar(kTextoSinFilas, kTituloOlas);
    if (NumRegistrosSeleccionados() == 0) return Rechazar(kTextoNoHayRegistrosActivos, kTituloOlas);
    if (!CondicionValida(Condicion1)) return Rechazar(kTextoCondicion1, kTituloOlas);
    if (!CondicionValida(Condicion2)) return Rechazar(kTextoCondicion2, kTituloOlas);
    // Compares the texts, not their meaning: two spellings of one condition that differ by a space
    // pass as different. SeleccionarOla depends on this check to tell which of them failed.
    if (Condicion1 == Condicion2) return Rechazar(kTextoCondicionesIguales, kTituloOlas);
    return std::nullopt;
}

TListaTabula TOlas::Entradas(const std::vector<int>& variables) {
    TListaTabula lista;
    for (int v : variables) {
        const TVariable& var = *EstudioActual().Variable(v);
        TEntradaTabula e;
        e.Texto = var.Nombre();
        e.Item.Variable = v;
        // A variable without bases still gets one entry, −1, so its list is never empty. Given no
        // variables at all, the function returns an empty list, which is how marginal tables are
        // asked for without columns.
        if (var.NumBases() == 0) e.Item.Bases.Anadir(-1);
        else TIntegerList::CopiarEn(var.Bases(), e.Item.Bases);
        lista.push_back(std::move(e));
    }
    return lista;
}

std::unique_ptr<TTabulacion> TOlas::Tabular(const TListaTabula& columnas, const TListaTabula& filas,
                                            const TTabulacion::TRegistrosMarcados* marcados,
                                            const TTabulacion::TCuentasGemela* dadas, const char* error) const {
    auto tabla = std::make_unique<TTabulacion>();
    tabla->ModoTabulacion = static_cast<std::uint8_t>(tipo_ == kOlasCruzadas ? kTabulaFrecuencias
                                                                             : kTabulaMarginalFrecuencias);
    // Both pointers are only lent for the call to Definir. The table lives on inside the result,
    // while the marks and counts belong to the callers' local objects, so leaving them set would
    // make them dangle.
    tabla->RegistrosMarcados = marcados;
    tabla->CuentasDadas = dadas;
    const bool hecha = tabla->Definir(columnas, filas, -1, 0, true);
    tabla->RegistrosMarcados = nullptr;
    tabla->CuentasDadas = nullptr;
    if (hecha) return tabla;
    // Two failures stay silent: one the user cancelled, and one where the shared pass could not
    // serve the second table, since the caller then tries again wave by wave.
    const bool sinGemela = marcados && marcados->gemela && marcados->gemela->fallida;
    if (!tabla->Cancelada && !sinGemela) MostrarError(error, kTituloOlas);
    return nullptr;
}

std::unique_ptr<TTabulacion> TOlas::TabularOla(std::size_t ola, const TListaTabula& columnas,
                                               const TListaTabula& filas,
                                               const TTabulacion::TRegistrosMarcados* marcados,
                                               const TTabulacion::TCuentasGemela* dadas) const {
    TEstudi& e = EstudioActual();
    // Changes only the texts; which records count is decided by the marks. The caller must hold a
    // TextosRecordados, because nothing here puts the old texts back.
    e.CondicionSeleccion = ola == 0 ? Condicion1 : Condicion2;
    e.DescripcionSeleccion.clear();
    return Tabular(columnas, filas, marcados, dadas, ola == 0 ? kTextoErrorPrimeraOla : kTextoErrorSegundaOla);
}

bool TOlas::SeleccionarOla(const std::string& condicion) const {
    if (EstudioActual().Seleccionar(condicion, {})) return true;
    // The failed condition is recognised by its text, which works because equal conditions have
    // been refused before.
    MostrarError(condicion == Condicion1 ? kTextoCondicion1 : kTextoCondicion2, kTituloOlas);
    return false;
}

bool TOlas::TabularPorSelecciones(const TListaTabula& columnas, const TListaTabula& filas,
                                  std::unique_ptr<TTabulacion>& primera,
                                  std::unique_ptr<TTabulacion>& segunda) const {
    // Declared before the first selection, so the user's own selection returns whichever of the
    // exits below is taken.
    const SeleccionRecordada seleccion;
    if (!SeleccionarOla(Condicion1)) return false;
    // This table has to be finished before the second condition is selected, since that replaces
    // the flags it counts by. No marks are passed, so the selection itself decides.
    primera = Tabular(columnas, filas, nullptr, nullptr, kTextoErrorPrimeraOla);
    if (!primera || !SeleccionarOla(Condicion2)) return false;
    segunda = Tabular(columnas, filas, nullptr, nullptr, kTextoErrorSegundaOla);
    return segunda != nullptr;
}

std::optional<bool> TOlas::TabularJuntas(const TListaTabula& columnas, const TListaTabula& filas,
                                         TTabulacion::TRegistrosMarcados juntas,
                                         const TTabulacion::TRegistrosMarcados& deLaSegunda,
                                         std::unique_ptr<TTabulacion>& primera,
                                         std::unique_ptr<TTabulacion>& segunda) const {
    // Lives through both calls: the first reaches it through juntas and the second receives it as
    // given counts. As juntas is a copy, linking it here leaves the caller's marks untouched.
    TTabulacion::TCuentasGemela gemela;
    gemela.bit = deLaSegunda.bit;
    juntas.gemela = &gemela;
    primera = TabularOla(0, columnas, filas, &juntas, nullptr);
    // There are three outcomes. No value means that the shared pass did not serve and separate
    // passes may still work; false means a failure or cancellation that must not be retried; true
    // means that both tables are ready.
    if (!primera) return gemela.fallida ? std::nullopt : std::optional<bool>(false);
    segunda = TabularOla(1, columnas, filas, &deLaSegunda, &gemela);
    return segunda != nullptr;
}

bool TOlas::TabularPorMarcas(const TListaTabula& columnas, const TListaTabula& filas,
                             std::unique_ptr<TTabulacion>& primera, std::unique_ptr<TTabulacion>& segunda) const {
    // Declared ahead of everything that points into it, so it is destroyed last.
    MarcasOlas marcas;
    MarcarOlas(EstudioActual(), {&Condicion1, &Condicion2}, marcas);
    const TextosRecordados textos;
    // An empty wave's table has no pass to share.
    if (caminoOlas == CaminoOlas::UnaPasada && marcas.fallidas == 0 && marcas.olas[0].cuenta > 0 &&
        marcas.olas[1].cuenta > 0)
        if (const std::optional<bool> hechas = TabularJuntas(columnas, filas, marcas.juntas, marcas.olas[1], primera,
                                                             segunda))
            return *hechas;
    // Reached when the shared pass was ruled out or gave no answer. The array lets one loop fill
    // both of the caller's pointers, replacing anything left by the attempt.
    std::array<std::unique_ptr<TTabulacion>*, 2> tablas{&primera, &segunda};
    for (std::size_t o = 0; o < 2; ++o) {
        // Checked wave by wave, so a failed second condition is reported only after the first
        // table has been made, in the same order as with real selections. With fallidas at 2, the
        // first turn tabulates and the second stops.
        if ((marcas.fallidas & marcas.olas[o].bit) != 0) {
            MostrarError(o == 0 ? kTextoCondicion1 : kTextoCondicion2, kTituloOlas);
            return false;
        }
        *tablas[o] = TabularOla(o, columnas, filas, &marcas.olas[o], nullptr);
        if (!*tablas[o]) return false;
    }
    return true;
}

std::unique_ptr<TResultadoOlas> TOlas::CalcularOlas() const {
    const TListaTabula columnas = Entradas(tipo_ == kOlasCruzadas ? Columnas : std::vector<int>{});
    const TListaTabula filas = Entradas(Filas);
    std::unique_ptr<TTabulacion> primera;
    std::unique_ptr<TTabulacion> segunda;
    // One condition that reads the selection is enough to send both down the other path: marks are
    // made without selecting anything, so it would see different flags.
    const bool porMarcas = caminoOlas != CaminoOlas::PorSelecciones && !LeeSeleccion(Condicion1) &&
                           !LeeSeleccion(Condicion2);
    if (!(porMarcas ? TabularPorMarcas(columnas, filas, primera, segunda)
                    : TabularPorSelecciones(columnas, filas, primera, segunda)))
        return nullptr;
    // An empty wave leaves nothing to compare. The tables are still held by the unique pointers
    // here and are freed on return.
    if (primera->Valor(0, 0) == 0.0 || segunda->Valor(0, 0) == 0.0) {
        MostrarMensaje(kTextoTotalesCero, kTituloOlas);
        return nullptr;
    }
    return std::make_unique<TResultadoOlas>(std::move(primera), std::move(segunda), Condicion1, Condicion2);
}

bool TOlas::Trabajar() {
    std::unique_ptr<TResultadoOlas> resultado = CalcularOlas();
    if (!resultado) return false;
    TResultadoOlas* r = resultado.release();
    // Our own hold keeps the result alive while the window is being opened. After Soltar it
    // belongs to whoever else holds it, so r must not be used again.
    r->Retener();
    MostrarVentanaResultado(*r);
    r->Soltar();
    return true;
}

/*
 * Cleans a source variable into a target: records are sorted by the source's codes, and each code
 * is kept, replaced or turned into a mark. ElegirOrigen and ElegirDestino set the choice, Aplicar
 * checks it and fills Filas with the codes and their counts, Comprobar validates the edited rows
 * and creates a missing target, and Trabajar makes the pass and then rebuilds the target's codes.
 * The flag aplicado_ ties these steps together: a new source, filter or existing target clears it,
 * and Comprobar refuses without it. Both kinds of pass go through Recorrer, which gathers the
 * writes in a table before it touches the target. Escritor and Leer save and restore the choice as
 * text.
 */
#include "transform/FiltrarVar.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "formula/CompNomVar.h"
#include "formula/Evaluador.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/CodComList.h"
#include "model/CodigoList.h"
#include "model/Misc.h"
#include "model/Variable.h"
#include "model/VariableFisica.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/EscrituraTabla.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/InterfazClaves.h"
#include "study/Workspace.h"
#include "tabulation/CodificacionUnitaria.h"
#include "tabulation/LectorVariable.h"
#include "transform/NetVar.h"
#include "transform/TemporalesDialogo.h"

namespace {

// Stands for an empty text in the settings, because the reader skips blank lines and the values
// after one would move up. A text that is itself this sign comes back empty.
constexpr const char* kVacio = "#";
// As a row's new code, it keeps what the source has instead of replacing it.
constexpr const char* kIgual = "=";
constexpr const char* kSeccionOrigen = "Variable origen";
constexpr const char* kSeccionDestino = "Variable destino";
constexpr const char* kSeccionFiltro = "Filtro";
constexpr const char* kSeccionCodigos = "Códigos";
constexpr const char* kSeccionNoFiltro = "No cumplen filtro";
constexpr const char* kSeccionNoDefinidos = "No definidos";
constexpr const char* kSeccionSustituir = "Permitir sustituir";
constexpr const char* kSinMemoria = "No hay suficiente memoria para calcular frecuencias";
constexpr int kCategoria = 1;
constexpr int kMultiple = 2;
constexpr int kMetrica = 3;
constexpr int kExpresion = 13;
constexpr int kVirtual = 14;
constexpr int kRegistrosPorPaso = 64;

std::string Titulo() { return Traducir(kTituloFiltrarVar); }
std::string OVacio(const std::string& t) { return t.empty() ? kVacio : t; }
std::string SinVacio(const std::string& t) { return t == kVacio ? std::string() : t; }
std::string Uno(bool b) { return b ? "1" : "0"; }

// A missing variable gives 0, which equals none of the kinds tested here, so callers can compare
// types without checking the index first.
int Tipo(int variable) { return variable >= 0 ? TipoVariable(EstudioActual(), variable) : 0; }
// Needs the index of an existing variable, as the result is a reference.
TVariable& Var(int variable) { return *EstudioActual().Variable(variable); }

// A new target's type: an expression gives a metric variable, a virtual one a multiple.
int TipoNuevo(int tipoOrigen) {
    return tipoOrigen == kExpresion ? kMetrica : tipoOrigen == kVirtual ? kMultiple : tipoOrigen;
}

// The two marks are accepted whatever the target's type, so that a numeric target can take them
// without passing ValorDeTipo.
bool Marca(const std::string& t) { return t == "&" || t == "-"; }

// A value that suits the target's type (any text for the types without a check).
bool ValorDeTipo(const std::string& t, int tipo) {
    switch (tipo) {
        case 1: case 2: return EsTextoEntero(t);
        case 3: case 4: return EsTextoNumeroValido(t, -1);
        case 6: return EsTextoFecha(t);
        case 7: return EsTextoHora(t);
        default: return true;
    }
}

// A value written to the target: a number goes straight in, a text or mark by the value setter.
using Escritura = TEscrituraTabla;

Escritura Preparar(const std::string& texto, int tipo) {
    Escritura e{.texto = texto};
    // When the text does not parse as a number, numero stays false and the text itself is written.
    // Type 2 is left out because its value is a list of codes, not one number.
    if (tipo == 1 || tipo == 3 || tipo == 4)
        e.numero = numfmt::ParseNumber(texto, CurrentWorkspace().Regional.decimal, e.valor);
    return e;
}

// The unit coding of a source without codes; none for a coded one.
std::unique_ptr<TCodificacionTemporal> CodificarSinCodigos(int variable) {
    // The caller owns the coding and has to keep it while it works with the codes. Null here means
    // there is nothing to undo later.
    if (variable < 0 || Var(variable).NumCodigos() > 0) return nullptr;
    return std::make_unique<TCodificacionTemporal>(std::vector<std::string>{Var(variable).Nombre()});
}

// Where the filter holds over every record, compiled once; empty for no filter.
std::vector<std::uint8_t> Cumplen(const std::string& filtro) {
    std::vector<std::uint8_t> cumple;
    // A filter that cannot be evaluated must not look like no filter. An empty vector lets every
    // record through, so a failure fills it with zeros and every record fails instead.
    if (!filtro.empty() && !RegistrosQueCumplen(EstudioActual(), filtro, cumple))
        cumple.assign(static_cast<std::size_t>(NumRegistros()), 0);
    return cumple;
}

// The distinct writes of a pass and the one each record takes; the first,
// the write of the records that fail the filter.
class TablaEscrituras {
public:
    // Indices start at 0, the write for a failed filter, so a record that is skipped during the
    // pass already has its right write.
    TablaEscrituras(const Escritura& noFiltro, int registros)
        : tabla_{noFiltro}, indices_(static_cast<std::size_t>(registros), 0) {}
    // The first entry is taken by the constructor, so the index returned is at least 1 and cannot
    // be confused with the failed filter's.
    std::int32_t Anadir(Escritura e) {
        tabla_.push_back(std::move(e));
        return static_cast<std::int32_t>(tabla_.size()) - 1;
    }
    void Poner(int registro, std::int32_t indice) { indices_[static_cast<std::size_t>(registro)] = indice; }
    void Escribir(int destino) const { EscribirPorTabla(EstudioActual(), destino, tabla_, indices_); }

private:
    std::vector<Escritura> tabla_;
    std::vector<std::int32_t> indices_;
};

// A source whose codes and own text follow from its stored value alone: the
// reader numbers its distinct values and each is worked out once.
bool PorValor(int origen) {
    const int tipo = Var(origen).TipoDato();
    return tipo == 1 || tipo == 3 || tipo == 4;
}

constexpr int kRegistrosPorTramo = 4096;

// The records of a compact source column, from the first on, in one pass:
// each entry's write is worked out at the first record holding the filter
// that takes it (kept by its value's number in deValor); every other record
// takes its entry's index, or the first for a failed filter, with no branch.
// Returns the records done.
template <class F>
int PorEntradas(TLectorVariable& lector, const std::vector<std::uint8_t>& cumple, int total,
                TablaEscrituras& escrituras, std::vector<std::int32_t>& deValor, F&& salida) {
    int num = 0;
    const std::uint8_t* entradas = lector.EntradasCompactas(num);
    // Zero when the column has no compact form; the caller's loop then starts at the first record
    // and does all the work.
    const int compactos = entradas ? std::clamp(num, 0, total) : 0;
    constexpr std::int32_t kSinMirar = -1;
    constexpr std::int32_t kSinNumero = -2;  // a value the reader does not number: a write per record
    // An entry is one byte, so 256 places cover every possible entry and the lookup needs no range
    // check.
    std::array<std::int32_t, 256> deEntrada;
    deEntrada.fill(kSinMirar);
    const auto mirar = [&](int r) {
        const int registro[] = {r};
        lector.LeerTramo(registro, false);
        const int hueco = lector.HuecoEn(0);
        std::int32_t& indice = deEntrada[entradas[r]];
        if (hueco < 0) {
            // This mark is negative like kSinMirar, so the loop comes back here for the next
            // record with the same entry and gives it a write of its own.
            indice = kSinNumero;
            return escrituras.Anadir(salida(r, lector.CodigosEn(0)));
        }
        if (deValor.size() <= static_cast<std::size_t>(hueco)) deValor.resize(static_cast<std::size_t>(hueco) + 1, -1);
        // Entries whose values share a number share one write. The list belongs to Recorrer, which
        // goes on using it for the records after the compact part. It is grown before this
        // reference is taken, since growing can move its contents.
        std::int32_t& deHueco = deValor[static_cast<std::size_t>(hueco)];
        if (deHueco < 0) deHueco = escrituras.Anadir(salida(r, lector.CodigosDeHueco(hueco)));
        indice = deHueco;
        return indice;
    };
    for (int desde = 0; desde < compactos; desde += kRegistrosPorTramo) {
        const int hasta = std::min(compactos, desde + kRegistrosPorTramo);
        for (int r = desde; r < hasta; ++r) {
            const std::int32_t pasa = cumple.empty() || cumple[static_cast<std::size_t>(r)] != 0 ? 1 : 0;
            // An index below zero leads to mirar just when the record holds the filter. With index
            // 5, pasa 1 gives 5 & -1 = 5 and pasa 0 gives 5 & 0 = 0, the failed filter's write;
            // with index -1 and pasa 0 the result is 0 too, and the entry stays unexamined.
            const std::int32_t indice = deEntrada[entradas[r]];
            // All bits of the entry's index for a record that holds the filter, none otherwise.
            escrituras.Poner(r, (pasa & (indice < 0 ? 1 : 0)) != 0 ? mirar(r) : indice & -pasa);
        }
        // Taking the difference of two divisions makes the steps add up to the total announced.
        // For 5000 records that is 78: the first stretch gives 4096 / 64 = 64 and the second 78 -
        // 64 = 14.
        TformBarPro::Avanzar(hasta / kRegistrosPorPaso - desde / kRegistrosPorPaso);
    }
    return compactos;
}

// Every record of the study in order, with its progress: one that fails the
// filter gets noFiltro, any other what salida(record, its codes) gives. The
// target is written once every record is read, so that it may be the source.
template <class F>
void Recorrer(int origen, int destino, const std::string& filtro, const Escritura& noFiltro,
              const TCodComList& lista, TClasificadorCodigos& clasificador, F&& salida) {
    // Worked out before the pass, so the filter sees the target's old values even when it names
    // the target.
    const std::vector<std::uint8_t> cumple = Cumplen(filtro);
    const int total = NumRegistros();
    TablaEscrituras escrituras(noFiltro, total);
    // Without a reader, or with one that does not number its values, the records are classified
    // one by one by clasificador.
    const std::unique_ptr<TLectorVariable> lector = PorValor(origen) ? TLectorVariable::Crear(origen, lista) : nullptr;
    const bool numerados = lector && lector->NumeraValores();
    std::vector<std::int32_t> deValor;  // by value number: its write, -1 not yet met
    std::vector<int> registros;
    TformBarPro::Iniciar(Traducir("Depurando la variable") + " " + Var(origen).Nombre(), total / kRegistrosPorPaso);
    // The compact part is done first and the loop below starts where it ended. Both fill the same
    // table and the same deValor, so a value met in both parts is worked out once.
    const int compactos = numerados ? PorEntradas(*lector, cumple, total, escrituras, deValor, salida) : 0;
    for (int desde = compactos; desde < total; desde += kRegistrosPorTramo) {
        const int hasta = std::min(total, desde + kRegistrosPorTramo);
        // The records that hold the filter, taken without a branch per record.
        registros.resize(static_cast<std::size_t>(hasta - desde));
        // The place is written first and kept only if the record passes, by moving cuantos on. For
        // records 10, 11 and 12 with 11 failing, 11 is overwritten by 12, which leaves 10 and 12.
        // cuantos cannot pass the number of records seen, so the writes stay inside the vector.
        std::size_t cuantos = 0;
        for (int r = desde; r < hasta; ++r) {
            registros[cuantos] = r;
            cuantos += cumple.empty() || cumple[static_cast<std::size_t>(r)] ? 1 : 0;
        }
        registros.resize(cuantos);
        // Reads the records that passed, so the positions asked of the reader below are places in
        // registros and not record numbers.
        if (numerados) lector->LeerTramo(registros, false);
        for (std::size_t k = 0; k < registros.size(); ++k) {
            const int r = registros[k];
            const int hueco = numerados ? lector->HuecoEn(static_cast<int>(k)) : -1;
            if (hueco < 0) {
                const auto codigos = numerados ? lector->CodigosEn(static_cast<int>(k)) : clasificador.Clasificar(r);
                escrituras.Poner(r, escrituras.Anadir(salida(r, codigos)));
                continue;
            }
            if (deValor.size() <= static_cast<std::size_t>(hueco)) deValor.resize(static_cast<std::size_t>(hueco) + 1, -1);
            std::int32_t& indice = deValor[static_cast<std::size_t>(hueco)];
            // What salida gives for the first record with a value serves the later ones as well,
            // so for a numbered source its result may depend on the record just through that
            // value.
            if (indice < 0) indice = escrituras.Anadir(salida(r, lector->CodigosDeHueco(hueco)));
            escrituras.Poner(r, indice);
        }
        TformBarPro::Avanzar(hasta / kRegistrosPorPaso - desde / kRegistrosPorPaso);
    }
    // Records that failed the filter were not visited in the loop above; they are written here
    // with the index 0 they started with.
    escrituras.Escribir(destino);
    TformBarPro::Terminar();
}

std::string UnirEnteros(const std::vector<std::int32_t>& valores) {
    std::string r;
    const std::string separador = TMisc::SeparadorLista();
    // An empty list gives an empty text, which is what a multiple target gets when no code
    // contributes an integer.
    for (std::size_t i = 0; i < valores.size(); ++i) {
        if (i > 0) r += separador;
        numfmt::AppendInt(r, valores[i]);
    }
    return r;
}

// Keeps the order in which values are first met. When two codes are both replaced by 5, a record
// that has both gets 5 once.
void AnadirUnico(std::vector<std::int32_t>& lista, std::int32_t v) {
    if (std::find(lista.begin(), lista.end(), v) == lista.end()) lista.push_back(v);
}

}  // namespace

const TDescriptorDialogo& DescriptorFiltrarVar() {
    // In orden the validation has to stay ahead of the work, because validating creates the target
    // that Trabajar then looks up.
    static const TDescriptorDialogo d{
        .titulo = kTituloFiltrarVar,
        .cabecera = kTituloFiltrarVar,
        .palabra = "depura",
        .interprete = true,
        .codigo = 18,
        .nuncaSobrescribir = true,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::PasoMacro, PasoAceptacion::Trabajo,
                  PasoAceptacion::Rejilla, PasoAceptacion::TablaVariables, PasoAceptacion::Arbol,
                  PasoAceptacion::Modificado, PasoAceptacion::Modal, PasoAceptacion::Historico,
                  PasoAceptacion::Cerrar}};
    return d;
}

// Goes round 1, 2, 3 and back to 1; a type outside these three also becomes 1.
int SiguienteTipoDepurado(int tipo) { return tipo == kCategoria ? kMultiple : tipo == kMultiple ? kMetrica : kCategoria; }

// ---- the saved selection

TSeleccionGuardada::TSeleccionGuardada() : condicion_(CondicionSeleccion()), descripcion_(DescripcionSeleccion()) {
    // The condition and its description were copied by the initialisers before this clears the
    // selection, so Restaurar can bring both back. With no condition there is nothing to clear and
    // cambiada_ stays false.
    if (!condicion_.empty()) Seleccionar({});
}

TSeleccionGuardada::~TSeleccionGuardada() { Restaurar(); }

void TSeleccionGuardada::Seleccionar(const std::string& condicion) {
    if (!EntradaEstudioActual()) return;
    // Set before the call, so the old selection is brought back later even if the new one fails
    // part-way.
    cambiada_ = true;
    ::Seleccionar(condicion, {});
}

void TSeleccionGuardada::Restaurar() {
    // Does nothing unless the selection was changed through this object, so the destructor has no
    // effect after an explicit Restaurar.
    if (!cambiada_ || !EntradaEstudioActual()) return;
    cambiada_ = false;
    ::Seleccionar(condicion_, descripcion_);
}

std::string LineaSeleccionados() {
    const int n = NumRegistrosSeleccionados();
    const int total = NumRegistros();
    // The product is taken in 64 bits because n * 100 would overflow an int from about 21.5
    // million records. The division drops the fraction, so 2 of 3 shows 66%, and a study without
    // records shows 0%.
    return Traducir("Seleccionados") + " " + numfmt::IntToStr(n) + " " + Traducir("de") + " " +
           numfmt::IntToStr(total) + ", " +
           numfmt::IntToStr(total > 0 ? static_cast<std::int64_t>(n) * 100 / total : 0) + "%";
}

// ---- the choice

TFiltrarVar::TFiltrarVar() : TDialogoMarco(DescriptorFiltrarVar()) {}

TFiltrarVar::~TFiltrarVar() = default;

void TFiltrarVar::QuitarCodificacion() { unitaria_.reset(); }

void TFiltrarVar::ElegirOrigen(const std::string& nombre) {
    Origen = nombre;
    const int o = IndiceVariable(nombre);
    // An unknown name is kept as typed, but the proposed target, its type and the rows change only
    // for a variable that exists.
    if (o < 0) return;
    aplicado_ = false;
    QuitarCodificacion();
    Destino = NombreVariableLibre(nombre);
    TipoDestino = TipoNuevo(Tipo(o));
    // The rows belong to the codes of the source before; Aplicar builds new ones.
    Filas.clear();
}

void TFiltrarVar::ElegirDestino(const std::string& nombre) {
    Destino = nombre;
    const int o = IndiceVariable(Origen);
    if (nombre.empty() || o < 0) return;
    if (const int d = IndiceVariable(nombre); d >= 0) {
        // An existing target brings its own type, which Aplicar has to compare with the source's,
        // so the choice must be applied again. A new name below just takes the type that follows
        // from the source.
        TipoDestino = Tipo(d);
        aplicado_ = false;
    } else {
        TipoDestino = TipoNuevo(Tipo(o));
    }
}

// An existing target keeps its type, and a source of another kind has the one that TipoNuevo
// gives.
bool TFiltrarVar::PuedeCambiarTipo() const {
    const int t = Tipo(IndiceVariable(Origen));
    return (t == kCategoria || t == kMultiple || t == kVirtual) && IndiceVariable(Destino) < 0;
}

void TFiltrarVar::CambiarFiltro(const std::string& filtro) {
    // The counts in the rows were made with the old filter. Setting the same text again keeps them
    // valid.
    if (filtro != Filtro) aplicado_ = false;
    Filtro = filtro;
}

void TFiltrarVar::Restablecer() {
    Origen.clear();
    Destino.clear();
    TipoDestino = 0;
    Filtro.clear();
    LineaCasos.clear();
    Filas.clear();
    NoFiltro = {};
    NoDefinido = {};
    Sustituir = false;
    aplicado_ = false;
    QuitarCodificacion();
}

// ---- Apply

bool TFiltrarVar::Aplicar() {
    // foco tells which field was refused: 0 the source, 1 the target, 2 the filter, and -1 none of
    // them.
    const auto rechazar = [this](int foco, const std::string& mensaje) {
        foco_ = foco;
        MostrarError(mensaje, Titulo());
        return false;
    };
    if (Origen.empty()) return rechazar(0, Traducir("Debe indicar una variable de origen"));
    const int o = IndiceVariable(Origen);
    if (o < 0) return rechazar(0, Traducir("La variable origen debe existir"));
    if (Destino.empty()) return rechazar(1, Traducir("Debe indicar una variable de destino"));
    // A clash of types is possible just with an existing target. For an expression or virtual
    // source, Comprobar later turns down an existing target even when its type passes here.
    if (const int d = IndiceVariable(Destino); d >= 0) {
        const int to = Tipo(o);
        const int td = Tipo(d);
        if (to == kExpresion && td != kMetrica)
            return rechazar(1, Traducir("El tipo de la variables destino debe ser") + " " + Traducir("Numérica Métrica"));
        if (to == kVirtual && td != kMultiple)
            return rechazar(1, Traducir("El tipo de la variable destino debe ser") + " " + Traducir("múltiple"));
        if (to != kExpresion && to != kVirtual && to != td)
            return rechazar(1, Traducir("El tipo de las variables origen y destino debe") + " " + Traducir("ser el mismo"));
    }
    if (!Filtro.empty() && !EsCondicionValida(Filtro))
        return rechazar(2, Traducir("La condición de filtro no es correcta"));

    // Kept in the object and not in a local, so that the coding outlasts this call; applying again
    // with the same source reuses it.
    if (!unitaria_) unitaria_ = CodificarSinCodigos(o);
    // Both counts in one pass where the values allow it, else the marginal table before and after.
    std::optional<std::vector<double>> antes;
    std::optional<std::vector<double>> despues;
    if (const auto contador = TCuentasPorValor::Crear(o)) {
        // A copy, because the next line changes the selection these bytes come from and the first
        // count needs them as they were.
        const std::vector<std::uint8_t> previa = EstudioActual().Seleccion().Bytes();
        seleccion_.Seleccionar(Filtro);
        const std::span<const std::uint8_t> selecciones[] = {previa, EstudioActual().Seleccion().Bytes()};
        auto cuentas = contador->Contar(selecciones);
        antes = std::move(cuentas[0]);
        despues = std::move(cuentas[1]);
    } else {
        // The count follows the selection in force, so this one has to run before Seleccionar and
        // the other after it.
        if (auto a = FrecuenciasMarginales({o})) antes = std::move(a->front());
        if (!antes) return rechazar(-1, Traducir(kSinMemoria));
        seleccion_.Seleccionar(Filtro);
        if (auto d = FrecuenciasMarginales({o})) despues = std::move(d->front());
    }
    const TVariable& v = Var(o);
    Filas.clear();
    // Row k stands for code k, and the passes rely on that to find a code's row by its index. A
    // row starts by keeping its code, except for a virtual source, where Comprobar refuses the
    // equals sign and the row starts empty.
    for (int k = 0; k < v.NumCodigos(); ++k)
        Filas.push_back({.etiqueta = v.EtiquetaCodigo(k),
                         .nuevo = Tipo(o) == kVirtual ? std::string() : std::string(kIgual),
                         .casosAnterior = (*antes)[static_cast<std::size_t>(k)],
                         .definicion = v.DefinicionCodigo(k)});
    LineaCasos = LineaSeleccionados();
    if (!despues) return rechazar(-1, Traducir(kSinMemoria));
    for (std::size_t k = 0; k < Filas.size(); ++k) Filas[k].casosNuevos = (*despues)[k];
    aplicado_ = true;
    foco_ = -1;
    return true;
}

// ---- the settings text

EscritorParametros TFiltrarVar::Escritor() const {
    // Leer takes these lines by their order within each section, so a line added or moved here
    // needs the same change there. The blank lines are just for the eye, as the reader skips them.
    EscritorParametros e(kTituloFiltrarVar);
    e.LineaVacia();
    e.Linea(kSeccionOrigen);
    e.Linea(OVacio(Origen));
    e.LineaVacia();
    e.Linea(kSeccionDestino);
    e.Linea(OVacio(Destino));
    e.LineaVacia();
    e.Linea(kSeccionFiltro);
    e.Linea(OVacio(Filtro));
    e.LineaVacia();
    e.Linea(kSeccionCodigos);
    // One line per row with no label: the position alone ties a new code to its row when it is
    // read back.
    for (const TFilaDepurado& f : Filas) e.Linea(OVacio(f.nuevo));
    e.LineaVacia();
    e.Linea(kSeccionNoFiltro);
    e.Linea(Uno(NoFiltro.marcado));
    e.Linea(OVacio(NoFiltro.nombre));
    e.Linea(OVacio(NoFiltro.codigo));
    e.LineaVacia();
    e.Linea(kSeccionNoDefinidos);
    e.Linea(Uno(NoDefinido.marcado));
    e.Linea(kSeccionSustituir);
    e.Linea(Uno(Sustituir));
    e.Linea(OVacio(NoDefinido.nombre));
    e.Linea(OVacio(NoDefinido.codigo));
    return e;
}

bool TFiltrarVar::Leer(LectorParametros& l) {
    const std::string fichero = l.Fichero();
    if (!l.LeerCabecera(kTituloFiltrarVar, MensajeNoContiene(fichero, Traducir("información de depurar variable")),
                        Titulo()))
        return false;
    Restablecer();
    std::string linea;
    const auto seccion = [&](const char* nombre, const char* falta) {
        if (l.LeerLineaNoVacia(linea) && linea == nombre) return true;
        MostrarError(Traducir(falta), Titulo());
        return false;
    };
    // Gives an empty text both for the empty sign and at the end of the input, so the callers
    // cannot tell the two apart.
    const auto siguiente = [&] { return l.LeerLineaNoVacia(linea) ? SinVacio(linea) : std::string(); };
    if (!seccion(kSeccionOrigen, "No se encuentra la variable de origen")) return false;
    // The source goes before the target because choosing it proposes a target name and type, which
    // the saved target then replaces.
    if (const std::string t = siguiente(); !t.empty()) ElegirOrigen(t);
    if (!seccion(kSeccionDestino, "No se encuentra la variable destino")) return false;
    if (const std::string t = siguiente(); !t.empty()) ElegirDestino(t);
    if (!seccion(kSeccionFiltro, "No se encuentra el filtro")) return false;
    CambiarFiltro(siguiente());
    // Has to run before the codes are read, since it creates the rows that receive them. It also
    // refuses settings whose variables or filter do not fit the current study.
    if (!Aplicar()) return false;
    if (!seccion(kSeccionCodigos, "No se encuentran los códigos")) return false;
    std::size_t fila = 0;
    while (l.LeerLineaNoVacia(linea) && linea != kSeccionNoFiltro) {
        // Lines beyond the rows are read and dropped, and rows without a line keep their starting
        // value. With 3 rows and 5 lines, the last 2 lines have no effect.
        if (fila < Filas.size()) Filas[fila].nuevo = SinVacio(linea);
        ++fila;
    }
    // The loop also stops when the text runs out; this tells that apart from reaching the next
    // section.
    if (linea != kSeccionNoFiltro) {
        MostrarError(Traducir("No se encuentran los que no cumplen el filtro"), Titulo());
        return false;
    }
    NoFiltro.marcado = siguiente() == "1";
    NoFiltro.nombre = siguiente();
    NoFiltro.codigo = siguiente();
    if (!seccion(kSeccionNoDefinidos, "No se encuentran los no definidos")) return false;
    NoDefinido.marcado = siguiente() == "1";
    // The text may end here, and the group's name and code then stay empty.
    if (!l.LeerLineaNoVacia(linea)) return true;
    // The heading is optional. Without it the line just read is already the group's name, so it is
    // used below and not read again.
    if (linea == kSeccionSustituir) {
        Sustituir = siguiente() == "1";
        if (!l.LeerLineaNoVacia(linea)) return true;
    }
    NoDefinido.nombre = SinVacio(linea);
    NoDefinido.codigo = siguiente();
    return true;
}

// ---- Accept

std::optional<TRechazoDialogo> TFiltrarVar::ValidarGrupo(const TCodigoGrupo& g, int tipo) const {
    // The name and code of an unmarked group are not used, so they may hold anything.
    if (!g.marcado) return std::nullopt;
    if (g.nombre.empty()) return Rechazar(Traducir("Debe definir nombre de código"), Titulo());
    // Compared with the labels of the rows, which end up in the same code list as the group's
    // name.
    for (const TFilaDepurado& f : Filas)
        if (f.etiqueta == g.nombre) return Rechazar(Traducir("El nombre de código está repetido"), Titulo());
    if (!Marca(g.codigo) && !ValorDeTipo(g.codigo, tipo))
        return Rechazar(Traducir("El código") + " " + g.codigo + " " + Traducir("no es correcto"), Titulo());
    return std::nullopt;
}

std::optional<TRechazoDialogo> TFiltrarVar::Validar() {
    rechazo_ = Comprobar();
    return rechazo_;
}

std::optional<TRechazoDialogo> TFiltrarVar::Comprobar() {
    if (!aplicado_) return Rechazar(Traducir("Debe pulsar el botón de aplicar antes de aceptar"), Titulo());
    const int o = IndiceVariable(Origen);
    const int d = IndiceVariable(Destino);
    const int to = Tipo(o);
    if ((to == kExpresion || to == kVirtual) && d >= 0)
        return Rechazar(Traducir("La variable destino debe ser creada y no puede existir"), Titulo());
    for (std::size_t k = 0; k < Filas.size(); ++k) {
        const std::string& nuevo = Filas[k].nuevo;
        // Rows are counted from 1 in the place given to the refusal, so the first element of Filas
        // is row 1.
        const int fila = static_cast<int>(k) + 1;
        if (nuevo == kIgual && to == kVirtual)
            return Rechazar(Traducir("La variable virtual no puede tener los códigos") + " " + Traducir("iguales"),
                            Titulo(), 1, fila);
        if (nuevo != kIgual && !Marca(nuevo) && !ValorDeTipo(nuevo, TipoDestino))
            return Rechazar(Traducir("El código") + " " + nuevo + " " + Traducir("no es correcto"), Titulo(), 1, fila);
    }
    if (auto r = ValidarGrupo(NoFiltro, TipoDestino)) return r;
    if (auto r = ValidarGrupo(NoDefinido, TipoDestino)) return r;
    if (d < 0) {
        if (!NombreVariableCorrecto(Destino))
            return Rechazar(Traducir("Debe definir un nombre correcto para la variable"), Titulo());
        // Creating the target is the last step, after the checks on rows, groups and name, so a
        // refusal by one of those leaves no new variable in the study.
        if (!CrearDestino()) return Rechazar(Traducir("No hay memoria para crear más variables"), Titulo());
    } else if (!Sustituir &&
               Preguntar(Traducir("La variable") + " " + Destino + Traducir(" ya existe y") + " " +
                             Traducir("será sobreescrita") + "\n" + Traducir("¿ Desea continuar ?"),
                         Titulo()) != kRespuestaSi) {
        // The user has just said no, so the refusal stops the acceptance with no text of its own.
        return TRechazoDialogo{};
    }
    return std::nullopt;
}

bool TFiltrarVar::CrearDestino() {
    const int o = IndiceVariable(Origen);
    const int d = CrearVariable(Destino, TipoDestino);
    if (d < 0) return false;
    TVariable& v = Var(d);
    // Both variables are looked up after CrearVariable, so no reference is held while the study's
    // variables change.
    const TVariable& s = Var(o);
    v.Longitud = 8;
    v.SetDecimales(2);
    v.DecimalesEstadisticos = s.DecimalesEstadisticos;
    v.DecimalesPorcentajes = s.DecimalesPorcentajes;
    for (const std::int32_t b : s.Bases().Items()) v.AnadirBase(b);
    v.CodigosExceptoOrden = s.CodigosExceptoOrden;
    v.Ponderar = s.Ponderar;
    v.VarPon = s.VarPon;
    v.NombreVarPon = s.NombreVarPon;
    for (int c = 0; c < s.NumContrastes(); ++c)
        v.AnadirContraste(s.NombreContraste(c), s.ExpresionContraste(c), s.TipoContraste(c));
    for (int k = 0; k < s.NumBasesCodigo(); ++k)
        v.AnadirBaseCodigo(s.CodigoDeBaseCodigo(k), s.BaseDeBaseCodigo(k), s.BaseCodigoPonderada(k));
    v.PorcBaseNoPonderada = s.PorcBaseNoPonderada;
    v.CalcularCodigosBases = s.CalcularCodigosBases;
    v.NombreCodigosBases = s.NombreCodigosBases;
    v.SetTexto(s.Texto());
    // Replaces the length of 8 set above, which serves the other types.
    if (TipoDestino == 5) v.Longitud = 150;
    // A target that cannot be emptied is deleted again, so a failure leaves no half-made variable.
    // The codes are not copied here; ReconstruirCodigos sets them after the pass.
    if (!VaciarVariable(d)) {
        BorrarVariable(d);
        return false;
    }
    return true;
}

// ---- the passes

void TFiltrarVar::DepurarSimple(int origen, int destino) {
    // Made before the code list and the classifier, and held until the pass has ended, so that a
    // source without codes can be classified.
    const auto unitaria = CodificarSinCodigos(origen);
    const std::unique_ptr<TCodComList> lista = CrearCodComList(origen);
    TClasificadorCodigos clasificador(origen, *lista, true);
    const int tipoDestino = Tipo(destino);
    const bool multiple = tipoDestino == kMultiple;
    const bool expresion = Tipo(origen) == kExpresion;
    const int decimales = Var(origen).Decimales();
    // Without a marked group, a record that fails the filter gets - and one that fits no code gets
    // &.
    const Escritura noFiltro = Preparar(NoFiltro.marcado ? NoFiltro.codigo : "-", tipoDestino);
    const Escritura noDefinido = Preparar(NoDefinido.marcado ? NoDefinido.codigo : "&", tipoDestino);
    std::vector<Escritura> nuevos;
    // Parsed once per row for a multiple target. A row whose new code is no integer, a mark for
    // example, has no value here and adds nothing to the list.
    std::vector<std::optional<std::int32_t>> enteros;
    for (const TFilaDepurado& f : Filas) {
        nuevos.push_back(Preparar(f.nuevo, tipoDestino));
        std::int32_t n = 0;
        enteros.push_back(TextoAEntero(f.nuevo, n) ? std::optional(n) : std::nullopt);
    }
    const int filas = static_cast<int>(Filas.size());
    // The source's own value, for "=".
    const auto propio = [&](int r) {
        // An expression's number is computed for the record and rounded to the source's decimals;
        // other sources pass their stored text on to Preparar.
        if (!expresion) return Preparar(LeerValor(r, origen), tipoDestino);
        return Escritura{.texto = {}, .numero = true, .valor = numfmt::RoundHalfAway(ValorNumerico(r, origen), decimales)};
    };
    std::vector<std::int32_t> valores;
    Recorrer(origen, destino, Filtro, noFiltro, *lista, clasificador,
             [&](int r, std::span<const std::int32_t> codigos) -> Escritura {
                 // A target with one value takes the last code that has a row: codes 0 and 2 give
                 // the write of row 2. A multiple target collects from all of them. Codes without
                 // a row are skipped, and if none is left ultimo stays -1 and the record counts as
                 // not defined.
                 int ultimo = -1;
                 valores.clear();
                 for (const std::int32_t c : codigos) {
                     if (c < 0 || c >= filas) continue;
                     ultimo = c;
                     if (!multiple) continue;
                     if (Filas[static_cast<std::size_t>(c)].nuevo == kIgual) {
                         std::int32_t n = 0;
                         // A kept code adds the record's own value, so several kept codes still
                         // add it once.
                         if (TextoAEntero(LeerValor(r, origen), n)) AnadirUnico(valores, n);
                     } else if (const auto& n = enteros[static_cast<std::size_t>(c)]) {
                         AnadirUnico(valores, *n);
                     }
                 }
                 // Tested before the multiple case, so a record without codes gets the group's
                 // value and not an empty list.
                 if (ultimo < 0) return noDefinido;
                 if (multiple) return Escritura{.texto = UnirEnteros(valores)};
                 if (Filas[static_cast<std::size_t>(ultimo)].nuevo == kIgual) return propio(r);
                 return nuevos[static_cast<std::size_t>(ultimo)];
             });
}

void TFiltrarVar::DepurarMultiple(int origen, int destino) {
    const auto unitaria = CodificarSinCodigos(origen);
    const std::unique_ptr<TCodComList> lista = CrearCodComList(origen);
    TClasificadorCodigos clasificador(origen, *lista, true);
    const Escritura noFiltro = Preparar(NoFiltro.marcado ? NoFiltro.codigo : "-", Tipo(destino));
    std::vector<std::optional<std::int32_t>> enteros;
    for (const TFilaDepurado& f : Filas) {
        std::int32_t n = 0;
        // A kept code stands for its definition here, because the source's value is a list and not
        // the number of one code. Definition 3 with the equals sign gives 3, and with 7 as the new
        // code gives 7; a definition that is no single integer adds nothing.
        const std::string& texto = f.nuevo == kIgual ? f.definicion : f.nuevo;
        enteros.push_back(TextoAEntero(texto, n) ? std::optional(n) : std::nullopt);
    }
    const int filas = static_cast<int>(Filas.size());
    std::vector<std::int32_t> valores;
    Recorrer(origen, destino, Filtro, noFiltro, *lista, clasificador,
             [&](int, std::span<const std::int32_t> codigos) {
                 valores.clear();
                 for (const std::int32_t c : codigos)
                     if (c >= 0 && c < filas)
                         if (const auto& n = enteros[static_cast<std::size_t>(c)]) AnadirUnico(valores, *n);
                 // A record left with no integers gets an empty text; the group for undefined
                 // records plays no part in this pass.
                 return Escritura{.texto = UnirEnteros(valores)};
             });
}

void TFiltrarVar::ReconstruirCodigos(int destino) const {
    TVariable& v = Var(destino);
    // The target may be the source itself. Nothing is lost by emptying its codes, because Aplicar
    // copied the labels and definitions into the rows.
    v.Codigos().Vaciar();
    for (const TFilaDepurado& f : Filas) v.AnadirCodigo(f.etiqueta, f.nuevo == kIgual ? f.definicion : f.nuevo);
    // The groups go after the rows, the one for failed filters first, so the rows keep their
    // positions in the code list.
    for (const TCodigoGrupo* g : {&NoFiltro, &NoDefinido})
        if (g->marcado) v.AnadirCodigo(g->nombre, g->codigo);
    v.Codigos().SetModificado(true);
    v.SetModificado(true);
}

bool TFiltrarVar::Trabajar() {
    const int o = IndiceVariable(Origen);
    const int d = IndiceVariable(Destino);
    // Looked up again by name, since the target may have been created during validation.
    if (o < 0 || d < 0) return false;
    // A virtual source takes the simple pass, which builds lists too when the target is multiple.
    if (Tipo(o) == kMultiple)
        DepurarMultiple(o, d);
    else
        DepurarSimple(o, d);
    QuitarCodificacion();
    // Comes after the pass, which classifies by the source's old codes; with the source as its own
    // target, rebuilding earlier would change the codes being read.
    ReconstruirCodigos(d);
    return true;
}

/*
 * Ranks the values of the chosen variables against one another within each selected record, and
 * saves or reads the settings for it. CalcularRangos loads the variables as whole columns, hands
 * one record's values at a time to TOrdenRangos, puts the ranks into the output columns and writes
 * those back at the end. The output columns are either the ones read or those of new variables,
 * which Destinos creates first. Quenouille ranks take a second pass that recentres them. The
 * random generator sits in TRangos and is handed to the sorter for breaking ties.
 */
#include "transform/Rang.h"

#include <algorithm>
#include <numeric>

#include "macros/FicheroParametrosDialogo.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/ConversionTipo.h"
#include "study/EstudioActual.h"
#include "transform/ColumnaNumerica.h"
#include "transform/ProgresoTemporizado.h"

namespace {

constexpr const char* kVariablesColumnas = "Variables de columnas";
constexpr const char* kVariablesFilas = "Variables de filas";
constexpr int kTipoCategoria = 1;
constexpr int kTipoNumerico = 3;
constexpr int kTipoNumericoEntero = 4;
constexpr int kDecimalesOrden = 3;
// Special values take part in the ranking beyond every value.
constexpr double kEspecialAlFinal = 1.0E300;

TVariable& Var(int indice) { return *VariablePorIndice(indice)->Objeto; }

// One option line as a whole number within 0 .. maximo; otherwise the option stays.
void LeerOpcion(LectorParametros& l, int maximo, int& opcion) {
    std::string linea;
    int n = 0;
    // The line is consumed even when its content is refused, so the options after it still fall on
    // their own lines.
    if (l.LeerLinea(linea) && LeerEnteroDeLinea(linea, n) && n >= 0 && n <= maximo) opcion = n;
}

}  // namespace

const TDescriptorDialogo& DescriptorRangos() {
    using P = PasoAceptacion;
    static const TDescriptorDialogo d{.titulo = kTituloRangos,
                                      .cabecera = kCabeceraRangos,
                                      .palabra = "rang",
                                      .interprete = true,
                                      .codigo = 37,
                                      .orden = {P::Validacion, P::PasoMacro, P::Ocultar, P::Trabajo, P::Modificado,
                                                P::Refrescos, P::Modal, P::Historico, P::Cerrar}};
    return d;
}

std::vector<int> CandidatasRangos() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i) {
        const int tipo = Var(i).TipoVisual();
        if (tipo == kTipoCategoria || tipo == kTipoNumerico || tipo == kTipoNumericoEntero) r.push_back(i);
    }
    return r;
}

// Walks the sorted values one run of ties at a time, with s counting the values before the run.
// For 10, 20, 20, 30 the tie starts at s = 1: Repeticion gives both 2, Rangos deals out 2 and 3 at
// random, and otherwise both get the mean, 1 + 3 / 2.0 = 2.5. The last value gets 4 in every case,
// because s moves on by the size of the run.
void TOrdenRangos::Calcular(const std::vector<double>& valores, std::vector<double>& rangos) {
    const std::size_t n = valores.size();
    Ordenar(valores);
    rangos.resize(n);
    for (std::size_t s = 0; s < n;) {
        std::size_t fin = s + 1;
        while (fin < n && orden_[fin].valor == orden_[s].valor) ++fin;
        const std::size_t grupo = fin - s;
        if (tipo_ == TipoRango::Rangos && grupo > 1) {
            Sortear(s, grupo, rangos);
        } else {
            const double rango = tipo_ == TipoRango::Repeticion ? static_cast<double>(s + 1)
                                                                : static_cast<double>(s) + static_cast<double>(grupo + 1) / 2.0;
            for (std::size_t k = s; k < fin; ++k) rangos[orden_[k].posicion] = rango;
        }
        s = fin;
    }
}

// Ascending (or descending) and stable, so the earlier of equal values comes
// first; a record's few values sort in place by insertion.
void TOrdenRangos::Ordenar(const std::vector<double>& valores) {
    const std::size_t n = valores.size();
    orden_.resize(n);
    // Descending order negates the values instead of turning the comparison round, so one
    // comparison serves both sorts and equal values keep their input order.
    for (std::size_t k = 0; k < n; ++k) orden_[k] = {descendente_ ? -valores[k] : valores[k], static_cast<std::uint32_t>(k)};
    const auto menor = [](const Posicionado& a, const Posicionado& b) { return a.valor < b.valor; };
    if (n > kInsercionHasta) {
        std::stable_sort(orden_.begin(), orden_.end(), menor);
        return;
    }
    for (std::size_t k = 1; k < n; ++k) {
        const Posicionado x = orden_[k];
        std::size_t j = k;
        // The comparison is strict, so an equal value is not moved past and the sort stays stable.
        for (; j > 0 && menor(x, orden_[j - 1]); --j) orden_[j] = orden_[j - 1];
        orden_[j] = x;
    }
}

// Each member of the tie draws a free position among s+1 .. s+n.
void TOrdenRangos::Sortear(std::size_t desde, std::size_t n, std::vector<double>& rangos) {
    tomado_.assign(n, 0);
    std::uniform_int_distribution<std::size_t> posicion(0, n - 1);
    for (std::size_t k = desde; k < desde + n; ++k) {
        // A place already taken is drawn again; with n places for n members, one is still free at
        // every draw. For desde = 1 and n = 2 the ranks dealt out are 2 and 3.
        std::size_t p = posicion(azar_);
        while (tomado_[p]) p = posicion(azar_);
        tomado_[p] = 1;
        rangos[orden_[k].posicion] = static_cast<double>(desde + p + 1);
    }
}

TRangos::TRangos() : TRangos(DescriptorRangos()) {}

TRangos::TRangos(const TDescriptorDialogo& descriptor) : TDialogoMarco(descriptor), azar_(std::random_device{}()) {}

std::string TRangos::Titulo() const { return Traducir(Descriptor().titulo); }

std::vector<int> TRangos::Indices() const {
    std::vector<int> r;
    for (const std::string& nombre : Variables)
        if (const int i = IndiceVariable(nombre); i >= 0) r.push_back(i);
    return r;
}

EscritorParametros TRangos::Escritor() const {
    EscritorParametros e(Descriptor().cabecera);
    e.LineaVacia();
    e.Linea(kVariablesColumnas);
    for (const std::string& v : Variables) e.Linea(v);
    // This blank line is what ends the list of names when Leer reads it back.
    e.LineaVacia();
    e.Linea(std::to_string(static_cast<int>(Tipo)));
    e.Linea(Descendente ? "1" : "0");
    e.Linea(EnOtras ? "1" : "0");
    e.Linea(Especiales ? "1" : "0");
    return e;
}

bool TRangos::LeerCabecera(LectorParametros& l) {
    std::string linea;
    // The first line with text may be either heading; if it is neither, the next one is tried, but
    // only as kCabeceraRangosRLQ.
    const bool propio = l.LeerLineaNoVacia(linea) && (linea == kCabeceraRangos || linea == kCabeceraRangosRLQ);
    return propio || (l.LeerLineaNoVacia(linea) && linea == kCabeceraRangosRLQ);
}

bool TRangos::Leer(LectorParametros& l) {
    if (!LeerCabecera(l)) {
        MostrarError(Traducir("El fichero no contiene información de calcular rangos"), Titulo());
        return false;
    }
    Restablecer();
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != kVariablesColumnas) {
        MostrarError(Traducir("No se encuentran las variables de columnas"), Titulo());
        return false;
    }
    while (l.LeerLinea(linea) && !linea.empty()) {
        // Skipped instead of ending the loop, so names under both headings go into the one list.
        if (linea == kVariablesFilas) continue;
        if (IndiceVariable(linea) < 0)
            MostrarMensaje(Traducir("No se ha encontrado la variable de columna") + " " + linea, Titulo());
        else
            Variables.push_back(linea);
    }
    int tipo = static_cast<int>(Tipo);
    int orden = Descendente ? 1 : 0;
    int resultado = EnOtras ? 1 : 0;
    // A line refused by LeerOpcion leaves the value set above, whereas Especiales below turns
    // false unless its line is "1".
    LeerOpcion(l, 3, tipo);
    LeerOpcion(l, 1, orden);
    LeerOpcion(l, 1, resultado);
    Tipo = static_cast<TipoRango>(tipo);
    Descendente = orden == 1;
    EnOtras = resultado == 1;
    Especiales = l.LeerLinea(linea) && linea == "1";
    return true;
}

std::optional<TRechazoDialogo> TRangos::Validar() {
    const std::vector<int> indices = Indices();
    // Counts the names found in the study, so two chosen names of which one is unknown are
    // refused.
    if (indices.size() < 2) return Rechazar(Traducir("Debe definir variables a analizar"), Traducir("Calcular rangos"));
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir("No hay registros de datos activos"), Titulo());
    if (!EnOtras)
        for (const int i : indices)
            if (TipoVariable(EstudioActual(), i) == kTipoCategoria)
                return Rechazar(Traducir("No se puede calcular sobre variables de categoría"), Titulo());
    return std::nullopt;
}

// The new numeric variables "Orden: " + label, each a copy of its source.
std::vector<int> TRangos::Destinos(const std::vector<int>& fuentes) const {
    // Handing back the sources themselves is what tells CalcularRangos, by equal indices, to write
    // in place.
    if (!EnOtras) return fuentes;
    std::vector<int> destinos;
    TEstudi& e = EstudioActual();
    for (const int f : fuentes) {
        const std::string nombre = NombreVariableLibre(Var(f).Nombre());
        const int d = CrearVariable(nombre, kTipoNumerico);
        // The type is set after the copy so that the destination ends up numeric whatever its
        // source was; the label and decimals come last so that the copy does not replace them. A
        // failure leaves as an exception, before any rank is computed.
        if (d < 0 || !CopiarDefinicionVariable(e, *VariablePorIndice(f), *VariablePorIndice(d), true) ||
            !CambiarTipoVariable(e, d, kTipoNumerico, false, true, false))
            throw std::bad_alloc();
        Var(d).SetTexto(Traducir("Orden:") + " " + Var(f).Texto());
        Var(d).SetDecimales(kDecimalesOrden);
        destinos.push_back(d);
    }
    return destinos;
}

void TRangos::CalcularRangos() {
    const std::vector<int> fuentes = Indices();
    const std::vector<int> destinos = Destinos(fuentes);
    std::vector<ColumnaNumerica> entrada;
    std::vector<ColumnaNumerica> otras;
    // Ranks written in place go into the column read: a record's values are all read before its ranks go in.
    std::vector<ColumnaNumerica*> salida;
    // Needed for correctness, not speed: salida keeps pointers into both vectors, and a push_back
    // that reallocated would leave them dangling.
    entrada.reserve(fuentes.size());
    otras.reserve(fuentes.size());
    for (const int f : fuentes) entrada.push_back(LeerColumnaNumerica(f));
    for (std::size_t k = 0; k < fuentes.size(); ++k) {
        if (destinos[k] == fuentes[k]) {
            salida.push_back(&entrada[k]);
        } else {
            otras.push_back(LeerColumnaNumerica(destinos[k]));
            salida.push_back(&otras.back());
        }
    }
    TOrdenRangos orden(Tipo, Descendente, azar_);
    std::vector<double> valores;
    std::vector<double> rangos;
    std::vector<std::size_t> cuales;
    std::vector<int> registros;
    std::vector<int> ranqueados;
    {
        // The enclosing block ends this display before the Quenouille pass opens its own.
        TProgresoTemporizado progreso(Traducir("Calculando rangos"), NumRegistrosSeleccionados());
        for (int r = 0; r < NumRegistros(); ++r) {
            if (!RegistroSeleccionado(r)) continue;
            const auto i = static_cast<std::size_t>(r);
            valores.clear();
            cuales.clear();
            for (std::size_t k = 0; k < fuentes.size(); ++k) {
                if (entrada[k].especiales[i]) {
                    if (!Especiales) continue;
                    // The sign is turned for a descending sort because Ordenar negates it again,
                    // so specials rank last both ways. For 5, a special and 3 the ranks are 2, 3,
                    // 1 ascending and 1, 3, 2 descending; several specials in one record tie.
                    valores.push_back(Descendente ? -kEspecialAlFinal : kEspecialAlFinal);
                } else {
                    valores.push_back(entrada[k].valores[i]);
                }
                // Remembers which column each value came from, since skipped specials make valores
                // shorter than fuentes.
                cuales.push_back(k);
            }
            if (Tipo == TipoRango::Quenouille) {
                registros.push_back(r);
                ranqueados.push_back(static_cast<int>(valores.size()));
            }
            orden.Calcular(valores, rangos);
            for (std::size_t j = 0; j < cuales.size(); ++j) {
                salida[cuales[j]]->valores[i] = rangos[j];
                // Marks the entry as holding a rank; the second pass passes over those still
                // flagged.
                salida[cuales[j]]->especiales[i] = 0;
            }
            progreso.Avanzar();
        }
    }
    if (Tipo == TipoRango::Quenouille) {
        TProgresoTemporizado progreso(Traducir("Calculando rangos de Quenouille"), NumRegistrosSeleccionados());
        for (std::size_t j = 0; j < registros.size(); ++j) {
            const auto i = static_cast<std::size_t>(registros[j]);
            // The middle rank, from which each rank is subtracted: with three values, ranks 1, 2,
            // 3 become 1, 0, -1, so the first in order gets the highest figure and the record sums
            // to zero.
            const double centro = (ranqueados[j] + 1) / 2.0;
            for (ColumnaNumerica* c : salida)
                if (!c->especiales[i]) c->valores[i] = centro - c->valores[i];
            progreso.Avanzar();
        }
    }
    // Sources ranked in place keep their stored values until here, when whole columns are written.
    for (std::size_t k = 0; k < destinos.size(); ++k) EscribirColumnaNumerica(destinos[k], salida[k]->valores);
}

bool TRangos::Trabajar() {
    CalcularRangos();
    return true;
}

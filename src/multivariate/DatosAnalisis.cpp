/*
 * Turns the records of one pass into a dense matrix of doubles with matching lists of column
 * descriptions, records and row names. Fuentes first fixes the column layout, which gives the
 * matrix its width; the build loop then reads the records in stretches, decides whether a record
 * is kept and has EscribirFila write its row and add to the sums. Cells without a usable value
 * hold a marker until Sustituir, which needs the complete sums, puts the column means in their
 * place. The row count is the size of registros, so a record has to be entered there before its
 * row is addressed.
 */
#include "multivariate/DatosAnalisis.h"

#include <algorithm>
#include <new>
#include <span>

#include "model/CodComList.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "shell/Traduccion.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/RegistrosAnalisis.h"
#include "study/EstudioActual.h"
#include "transform/ProgresoTemporizado.h"

namespace {

// Records read per stretch, and the size of the buffers valores and usables. 10000 records are
// read as 4096, 4096 and 1808.
constexpr std::size_t kTramo = 4096;

bool EsCodificada(int tipo) { return tipo == 1 || tipo == 2 || tipo == 14; }

// One analysed variable: its first column (1-based) and how it is read.
struct Fuente {
    int variable = -1;
    int primera = 1;
    int columnas = 1;
    const TVariable* objeto = nullptr;
    std::unique_ptr<TCodComList> lista{};
    // Built on the list above. Held by pointer, that list keeps its address when the Fuente moves
    // into the vector, and being declared first it is destroyed after the classifier.
    std::unique_ptr<TClasificadorCodigos> clasificador{};
    // A stretch of a value column and whether each value is usable.
    std::vector<double> valores{};
    std::vector<std::uint8_t> usables{};
};

// Lays the columns out in the order of the variables, filling columnas along the way. With a value
// variable, a coded one of three codes and another value variable, primera is 1, 2 and 5. A coded
// variable without codes gets no column, yet its special answers still count when records are
// dropped.
std::vector<Fuente> Fuentes(const PeticionDatosAnalisis& p, std::vector<ColumnaDatos>& columnas) {
    std::vector<Fuente> fuentes;
    for (const int v : p.variables) {
        Fuente f;
        f.variable = v;
        f.objeto = EstudioActual().Variable(v);
        f.primera = static_cast<int>(columnas.size()) + 1;
        const std::string nombre = f.objeto->Nombre();
        if (p.columnasPorCodigo && EsCodificada(f.objeto->TipoDato())) {
            f.lista = CrearCodComList(v);
            if (!f.lista) throw std::bad_alloc();
            f.clasificador = std::make_unique<TClasificadorCodigos>(v, *f.lista, true);
            f.columnas = f.objeto->NumCodigos();
            for (int c = 0; c < f.columnas; ++c)
                columnas.push_back({.variable = v, .codigo = c, .nombre = nombre + "_" + std::to_string(c + 1)});
        } else {
            f.valores.resize(kTramo);
            f.usables.resize(kTramo);
            columnas.push_back({.variable = v, .codigo = -1, .nombre = nombre});
        }
        fuentes.push_back(std::move(f));
    }
    return fuentes;
}

// k is the place in the current stretch, registro the study record: a value variable is looked up
// in its buffer, which has to hold that stretch, while a coded one is asked by record.
bool Usable(const Fuente& f, std::size_t k, int registro) {
    return f.clasificador ? !f.objeto->EsEspecial(registro) : f.usables[k] != 0;
}

// The sums and counts of the valid values, per column, for the substitution.
struct Sumas {
    // Both vectors are indexed by matrix column, so entry 0 stays unused.
    std::vector<double> suma;
    std::vector<int> cuenta;
};

// Writes one kept record's cells into its row.
void EscribirFila(std::vector<Fuente>& fuentes, std::size_t k, int registro, double* fila, Sumas& sumas) {
    for (Fuente& f : fuentes) {
        double* celdas = fila + f.primera;
        const auto columna = static_cast<std::size_t>(f.primera);
        // Reached with an unusable value just when means are substituted, since dropping skips
        // such records beforehand. All the columns of a coded variable are marked together, and
        // neither sums nor counts change.
        if (!Usable(f, k, registro)) {
            std::fill(celdas, celdas + f.columnas, kMarcaPerdido);
            continue;
        }
        if (!f.clasificador) {
            celdas[0] = f.valores[k];
            sumas.suma[columna] += f.valores[k];
            ++sumas.cuenta[columna];
            continue;
        }
        std::fill(celdas, celdas + f.columnas, 0.0);
        // An answered record counts in all the variable's columns, not just where it has a 1, so
        // the mean of a code's column is a share: a code given by two of three answered records
        // has the mean 2/3.
        for (int c = 0; c < f.columnas; ++c) ++sumas.cuenta[columna + static_cast<std::size_t>(c)];
        // A code outside 0..columnas - 1 would land in the cells of another variable, so it is
        // passed over.
        for (const std::int32_t codigo : f.clasificador->Clasificar(registro))
            if (codigo >= 0 && codigo < f.columnas) {
                celdas[codigo] = 1.0;
                sumas.suma[columna + static_cast<std::size_t>(codigo)] += 1.0;
            }
    }
}

std::string NombreFila(const PeticionDatosAnalisis& p, int registro, int fila) {
    if (p.variableNombres >= 0) return LeerValor(registro, p.variableNombres);
    return std::to_string(fila);
}

// Every marked cell of a column takes the column's mean (0 without values).
void Sustituir(DatosAnalisis& d, const Sumas& sumas) {
    const int ancho = d.Columnas() + 1;
    double* datos = d.matriz->Datos();
    for (int c = 1; c < ancho; ++c) {
        const auto i = static_cast<std::size_t>(c);
        d.columnas[i - 1].validos = sumas.cuenta[i];
        // Marked cells never entered the sums: valid values adding up to 6 over a count of 3 give
        // 2 to each marked cell, however many there are.
        const double media = sumas.cuenta[i] > 0 ? sumas.suma[i] / sumas.cuenta[i] : 0.0;
        for (int r = 1; r <= d.Filas(); ++r) {
            double& celda = datos[static_cast<std::size_t>(r) * static_cast<std::size_t>(ancho) + i];
            if (RealesIguales(celda, kMarcaPerdido)) celda = media;
        }
    }
}

}  // namespace

// Any valores other than 1 means dropping the record.
PeticionDatosAnalisis PeticionPorCodigos(const std::vector<int>& variables, int valores) {
    PeticionDatosAnalisis p;
    p.variables = variables;
    p.perdidos = valores == 1 ? PerdidosAnalisis::SustituirMedia : PerdidosAnalisis::EliminarRegistro;
    p.columnasPorCodigo = true;
    return p;
}

std::unique_ptr<TMatDouble> ReservarMatrizAnalisis(std::int64_t columnas, std::int64_t filas) {
    auto m = std::make_unique<TMatDouble>(columnas, filas);
    // A failed reservation shows in the dimensions, which then differ from those asked for.
    if (m->Columnas() != columnas || m->Filas() != filas) throw std::bad_alloc();
    return m;
}

// Numbers may repeat, and those beyond the last column match nothing. Column 0 must not be among
// them, as the first column left is taken to be the empty one.
void DatosAnalisis::QuitarColumnas(std::vector<int> quitar) {
    std::sort(quitar.begin(), quitar.end());
    quitar.erase(std::unique(quitar.begin(), quitar.end()), quitar.end());
    if (quitar.empty()) return;
    const int antes = Columnas() + 1;
    std::vector<int> quedan;
    for (int c = 0; c < antes; ++c)
        if (!std::binary_search(quitar.begin(), quitar.end(), c)) quedan.push_back(c);
    const int ancho = static_cast<int>(quedan.size());
    double* datos = matriz->Datos();
    // Packs the cells within the same buffer. Ascending order is needed: a target index is never
    // greater than its source's, so no cell is overwritten before it is read. Removing column 2
    // from a width of 4 leaves 0, 1 and 3, and column 3 of row 1 moves from index 7 to 5.
    for (int r = 0; r <= Filas(); ++r)
        for (int j = 0; j < ancho; ++j)
            datos[static_cast<std::size_t>(r) * static_cast<std::size_t>(ancho) + static_cast<std::size_t>(j)] =
                datos[static_cast<std::size_t>(r) * static_cast<std::size_t>(antes) +
                      static_cast<std::size_t>(quedan[static_cast<std::size_t>(j)])];
    std::vector<ColumnaDatos> restantes;
    for (int j = 1; j < ancho; ++j) restantes.push_back(columnas[static_cast<std::size_t>(quedan[static_cast<std::size_t>(j)] - 1)]);
    columnas = std::move(restantes);
    // Comes after the packing, and relies on the resize leaving the leading cells where they are.
    if (!matriz->Redimensionar(ancho, Filas() + 1)) throw std::bad_alloc();
}

DatosAnalisis ConstruirDatosAnalisis(const PasadaGrupo& pasada, const PeticionDatosAnalisis& peticion) {
    DatosAnalisis d;
    std::vector<Fuente> fuentes = Fuentes(peticion, d.columnas);
    const RegistrosAnalisis pase = RegistrosAnalisis::DePasada(pasada);
    d.examinados = pase.Cuenta();
    const int ancho = d.Columnas() + 1;
    // Room for the case that all records are kept, plus row 0. The column layout must be complete
    // by now.
    d.matriz = ReservarMatrizAnalisis(ancho, static_cast<std::int64_t>(pase.Cuenta()) + 1);
    Sumas sumas{std::vector<double>(static_cast<std::size_t>(ancho), 0.0),
                std::vector<int>(static_cast<std::size_t>(ancho), 0)};
    const bool eliminar = peticion.perdidos == PerdidosAnalisis::EliminarRegistro;
    TProgresoTemporizado progreso(Traducir(peticion.progreso), NumRegistrosSeleccionados());
    const std::span<const int> todos(pase.registros);
    for (std::size_t desde = 0; desde < todos.size(); desde += kTramo) {
        const std::span<const int> tramo = todos.subspan(desde, std::min(kTramo, todos.size() - desde));
        for (Fuente& f : fuentes)
            if (!f.clasificador) LeerValoresRegistros(f.variable, tramo, f.valores.data(), f.usables.data());
        for (std::size_t k = 0; k < tramo.size(); ++k) {
            const int registro = tramo[k];
            const auto usable = [&](const Fuente& f) { return Usable(f, k, registro); };
            // One unusable variable drops the record before anything is stored, so the rows stay
            // contiguous.
            if (eliminar && !std::all_of(fuentes.begin(), fuentes.end(), usable)) continue;
            // Entered first: Filas() is now this record's row number, so the first one kept goes
            // to row 1, at offset ancho.
            d.registros.push_back(registro);
            double* fila = d.matriz->Datos() + static_cast<std::size_t>(d.Filas()) * static_cast<std::size_t>(ancho);
            EscribirFila(fuentes, k, registro, fila, sumas);
            if (peticion.nombrarFilas) d.nombres.push_back(NombreFila(peticion, registro, d.Filas()));
        }
        progreso.Avanzar(static_cast<int>(tramo.size()));
    }
    if (!d.matriz->Redimensionar(ancho, d.Filas() + 1)) throw std::bad_alloc();
    // After dropping, no cell is marked, so each column has as many valid values as there are rows
    // and the sums are not needed.
    if (eliminar)
        for (int c = 0; c < d.Columnas(); ++c) d.columnas[static_cast<std::size_t>(c)].validos = d.Filas();
    else
        Sustituir(d, sumas);
    return d;
}

std::string EtiquetaAnalisis(int variable) {
    const TVariable* v = EstudioActual().Variable(variable);
    return v->Alias.empty() ? v->Nombre() : v->Alias;
}

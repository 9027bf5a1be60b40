// Set-up of a general table: the groups of (base, weighting) on each side, the
// base blocks, the variable blocks with their cells, the record pass and the
// display orders.
#include <algorithm>
#include <new>
#include <utility>

#include "model/Misc.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "study/EstudioActual.h"
#include "tabulation/Tabulacion.h"

namespace {

// Longest base name kept in a block; both AnadirBloqueBase and ConstruirGrupo cut to it.
constexpr std::size_t kMaxNombreBase = 128;

// Each pair becomes one run of blocks on its side. Two entries on the same base but with different
// weightings land in different groups, because their totals are not the same.
struct Grupo {
    int base;
    int ponderacion;
};

// The weighting variable an entry's variable is tabulated with: its own when
// its own weighting is on (-1 without a variable), else the study's.
int PonderacionEntrada(int variable) {
    // An index with no variable behind it falls back to the study's weighting instead of failing.
    // A variable that has its own weighting on but names no existing weighting variable gives -1,
    // not the study's.
    const TEntradaVariable* e = VariablePorIndice(variable);
    if (!e || !e->Objeto) return VariablePonderacion();
    const TVariable& v = *e->Objeto;
    if (!v.Ponderar) return VariablePonderacion();
    return v.VarPon >= 0 && VariablePorIndice(v.VarPon) ? v.VarPon : -1;
}

// A pair already listed stays; a new base goes last; another weighting of a
// listed base goes right after that base's last pair.
void AnadirGrupo(std::vector<Grupo>& grupos, Grupo g) {
    int ultimaDeBase = -1;
    for (std::size_t i = 0; i < grupos.size(); ++i) {
        if (grupos[i].base == g.base && grupos[i].ponderacion == g.ponderacion) return;
        if (grupos[i].base == g.base) ultimaDeBase = static_cast<int>(i);
    }
    // With {-1,5} and {3,5} listed, {-1,7} finds ultimaDeBase 0 and goes in at index 1, before
    // {3,5}; {4,5} leaves it at -1 and goes to the end.
    grupos.insert(grupos.begin() + (ultimaDeBase < 0 ? static_cast<std::ptrdiff_t>(grupos.size()) : ultimaDeBase + 1),
                  g);
}

// Groups come out in the order their bases are first met. The text of every entry is appended,
// even of one without bases, so the texts stay parallel to the entry list. hayMaxMin is raised
// here but not lowered, which lets both sides share one flag.
std::vector<Grupo> Grupos(const TListaTabula& entradas, std::vector<std::string>& textos, bool& hayMaxMin) {
    std::vector<Grupo> grupos;
    for (const TEntradaTabula& e : entradas) {
        textos.push_back(e.Texto);
        if (e.Item.Bases.Count() == 0) continue;
        if (e.Item.Estadisticos.Posicion(kEntradaMaximo) >= 0 || e.Item.Estadisticos.Posicion(kEntradaMinimo) >= 0)
            hayMaxMin = true;
        for (int base : e.Item.Bases.Items()) AnadirGrupo(grupos, {base, PonderacionEntrada(e.Item.Variable)});
    }
    return grupos;
}

// kEntradaPorcSuma is tested apart from the run of codes between kEntradaBase and
// kEntradaFrecuencias.
bool CodigoEntradaValido(int codigo) {
    return (codigo >= kEntradaBase && codigo <= kEntradaFrecuencias) || codigo == kEntradaPorcSuma;
}

// Turns an entry's Tipo into the one cell type its block is forced to; a value outside 0 to 3
// forces nothing.
std::uint8_t TipoForzadoDeEntrada(int tipo) {
    switch (tipo) {
        case 0: return kCeldaSuma;
        case 1: return kCeldaMedia;
        case 2: return kCeldaMaximo;
        case 3: return kCeldaMinimo;
        default: return kSinTipoForzado;
    }
}

}  // namespace

// Base -1 has no name here: AnadirBloqueBase puts kNombreBaseTotal in its place, while the
// variable blocks of ConstruirGrupo keep it empty. A given base past the end of the list also
// yields an empty name.
std::string NombreBaseTabla(int base, const std::vector<TBaseDada>& dadas) {
    if (base == -1) return {};
    if (EsBaseDada(base)) {
        const int k = PosicionBaseDada(base);
        return k < static_cast<int>(dadas.size()) ? dadas[static_cast<std::size_t>(k)].Nombre : std::string();
    }
    return NombreBase(base);
}

// Appends the block that heads a group, recognised later by Variable -1. It moves contador on by
// one cell, or by two when weighted: from 2 with a weighting, the total takes 2, the unweighted
// total 3, and contador is left at 4.
void TTabulacion::AnadirBloqueBase(std::vector<TDefCabTabVar>& bloques, int base, int ponderacion, int& contador,
                                   bool visible) {
    TDefCabTabVar b;
    b.Variable = -1;
    b.Base = base;
    b.NombreBase = base == -1 ? kNombreBaseTotal : cp1252::Left(NombreBaseTabla(base, BasesDadas), kMaxNombreBase);
    b.VarPonderacion = ponderacion;
    const TEntradaVariable* pond = ponderacion >= 0 ? VariablePorIndice(ponderacion) : nullptr;
    if (pond) b.NombrePonderacion = pond->Objeto->Nombre();
    // Must be read before the push_back below, while the size still equals the position this block
    // will get.
    b.Indice = static_cast<std::int32_t>(bloques.size());
    b.PrimeraCelda = contador;
    b.ConEstadisticos = true;
    b.DecEst = DecEst;
    b.DecPor = DecPor;
    // Bases lists each base once, however many blocks stand on it.
    if (Bases.Posicion(base) < 0) Bases.Anadir(base);
    const auto celda = [&](std::uint8_t tipo) {
        TDefCabTab c = CeldaEstadistico(tipo, visible, true);
        c.Indice = contador++;
        b.Celdas.push_back(c);
    };
    celda(kCeldaTotal);
    if (ponderacion >= 0) celda(kCeldaTotalNoPonderado);
    bloques.push_back(std::move(b));
}

// Checks all the input before anything is built, so the construction steps can look variables and
// given bases up by index without testing for a missing one.
bool TTabulacion::ComprobarEntradas(const TListaTabula& columnas, const TListaTabula& filas) const {
    const auto baseValida = [&](int base) {
        if (base == -1) return true;
        if (EsBaseDada(base)) return PosicionBaseDada(base) < static_cast<int>(BasesDadas.size());
        return base < NumBases();
    };
    const auto entradasValidas = [&](const TListaTabula& lista) {
        return std::all_of(lista.begin(), lista.end(), [&](const TEntradaTabula& e) {
            const TItemTabula& it = e.Item;
            return VariablePorIndice(it.Variable) != nullptr &&
                   std::all_of(it.Bases.Items().begin(), it.Bases.Items().end(), baseValida) &&
                   std::all_of(it.Estadisticos.Items().begin(), it.Estadisticos.Items().end(), CodigoEntradaValido);
        });
    };
    const auto conBloques = [](const TListaTabula& lista) {
        return std::any_of(lista.begin(), lista.end(), [](const TEntradaTabula& e) { return e.Item.Bases.Count() > 0; });
    };
    if (!entradasValidas(columnas) || !entradasValidas(filas)) return false;
    // With a layer variable the code must not be negative; -1 as the variable means no layer, and
    // the code is then not looked at.
    if (VarSeleccion != -1 && (!VariablePorIndice(VarSeleccion) || CodSeleccion < 0)) return false;
    // At least one entry on either side must have a base, or there would be no block to tabulate.
    // An empty column list passes anyway, since ConstruirBanner then makes a total column by
    // itself.
    return conBloques(filas) || conBloques(columnas) || columnas.empty();
}

// Adds one variable block for each entry that has this base and this weighting, in list order,
// numbering cells on from contador. Returning false leaves the side half built; Definir then frees
// it.
bool TTabulacion::ConstruirGrupo(const TListaTabula& entradas, bool banner, int base, int ponderacion, bool primero,
                                 int& contador) {
    std::vector<TDefCabTabVar>& bloques = banner ? BloquesCol : BloquesFil;
    if (Bases.Posicion(base) < 0) Bases.Anadir(base);
    // Kept for the crossed cells at the end, which need to know where this group's cells begin.
    const int primeraCelda = contador;
    std::array<std::vector<int>, 3> cruces;
    for (const TEntradaTabula& e : entradas) {
        const TItemTabula& it = e.Item;
        if (it.Bases.Posicion(base) < 0 || PonderacionEntrada(it.Variable) != ponderacion) continue;
        if (!banner && !primero && base == -1 && ponderacion >= 0)
            AnadirBloqueBase(bloques, -1, ponderacion, contador, true);
        TDefCabTabVar nuevo;
        nuevo.Variable = it.Variable;
        nuevo.RegVariable = RegistroVariable(it.Variable);
        nuevo.Base = base;
        nuevo.NombreBase = cp1252::Left(NombreBaseTabla(base, BasesDadas), kMaxNombreBase);
        nuevo.PrimeraCelda = contador;
        nuevo.Salto = it.Salto;
        bloques.push_back(std::move(nuevo));
        // The reference points into the vector, so it is taken after the push and holds until
        // another block is appended.
        TDefCabTabVar& b = bloques.back();
        if (TipoForzado) {
            // The forced type is set anew for each entry. Maximum and minimum are flagged here as
            // well because Grupos looks at the statistic lists and not at Tipo.
            TipoEstadistico = TipoForzadoDeEntrada(it.Tipo);
            if (TipoEstadistico == kCeldaMaximo || TipoEstadistico == kCeldaMinimo) HayMaxMin = true;
        }
        if (!CrearCeldasBloque(bloques, contador, it.Estadisticos, banner, TipoEstadistico, b)) return false;
        const int indice = static_cast<int>(bloques.size()) - 1;
        // Positions and not references are remembered, since blocks added later may move the
        // vector's storage.
        if (b.ConTStudent) cruces[0].push_back(indice);
        if (b.ConCorrelacion) cruces[1].push_back(indice);
        if (b.ConRatio) cruces[2].push_back(indice);
        if (b.ConFrecuencias || b.CategoriaConEstad) {
            HayFrecuencias = true;
            (banner ? HayFrecuenciasCol : HayFrecuenciasFil) = true;
        }
        if (b.ConEstadisticos) HayEstadisticos = true;
        const TVariable& v = *VariablePorIndice(it.Variable)->Objeto;
        if (v.OrdenCodigos == 1 || v.OrdenCodigos == 2) HayOrden = true;
        if (b.RegVariable->CodigosConBases && b.RegVariable->AsigCodigos.Count() > 0) HayBasesCodigos = true;
        if (MostrarProgreso) TformBarPro::Avanzar();
    }
    // Crossed cells pair blocks with each other, so they wait until every block of the group
    // exists and need at least two that ask for them. Adding s relies on the T, correlation and
    // ratio cell types being consecutive in the order of cruces.
    for (int s = 0; s < 3; ++s)
        if (cruces[static_cast<std::size_t>(s)].size() > 1)
            AnadirCeldasCruce(bloques, primeraCelda, cruces[static_cast<std::size_t>(s)], kCeldaTStudent + s,
                              contador);
    return true;
}

bool TTabulacion::ConstruirBanner(const TListaTabula& columnas) {
    std::vector<Grupo> grupos = Grupos(columnas, TextosCol, HayMaxMin);
    // Cells are numbered from 2; indices 0 and 1 stay out of the blocks built here.
    int contador = 2;
    if (columnas.empty()) {
        // Without columns the table still gets one block: an unweighted total at index 2 and a
        // value cell at 3, so NumColumnas ends as 4. There are no groups then, and the loop below
        // does nothing.
        AnadirBloqueBase(BloquesCol, -1, -1, contador, true);
        TDefCabTab c = CeldaEstadistico(kCeldaValor, true, true);
        c.Indice = contador++;
        BloquesCol.back().Celdas.push_back(c);
        SinColumnas = true;
    }
    for (const Grupo& g : grupos) {
        // Groups on base -1 get no heading block in the banner, whatever their weighting. The
        // heading of another base is always created, and EliInfBas affects only its visibility.
        if (g.base != -1) AnadirBloqueBase(BloquesCol, g.base, g.ponderacion, contador, !EliInfBas);
        if (!ConstruirGrupo(columnas, true, g.base, g.ponderacion, false, contador)) return false;
    }
    NumColumnas = contador;
    return true;
}

bool TTabulacion::ConstruirStub(const TListaTabula& filas) {
    std::vector<Grupo> grupos = Grupos(filas, TextosFil, HayMaxMin);
    const auto sinBase = std::find_if(grupos.begin(), grupos.end(), [](const Grupo& g) { return g.base == -1; });
    // The first group on base -1 changes places with the first of all: (3,5), (-1,5), (-1,7)
    // becomes (-1,5), (3,5), (-1,7). At position 0 it goes without a heading block; further groups
    // on -1 do get one.
    if (sinBase != grupos.end()) std::iter_swap(grupos.begin(), sinBase);
    int contador = 2;
    for (std::size_t i = 0; i < grupos.size(); ++i) {
        const Grupo& g = grupos[i];
        if (g.base != -1 || i != 0) AnadirBloqueBase(BloquesFil, g.base, g.ponderacion, contador, true);
        if (!ConstruirGrupo(filas, false, g.base, g.ponderacion, i == 0, contador)) return false;
    }
    NumFilas = contador;
    return true;
}

// Undoes a construction that stopped halfway, so that no partial set of blocks remains.
void TTabulacion::LiberarBloques() {
    BloquesCol.clear();
    BloquesFil.clear();
    Variables.clear();
    Bases.Clear();
    Matriz.reset();
}

// Checks, builds both sides, runs the pass, then sets the orders and the title. A construction
// failure frees the blocks. A failed pass shows only as a null Matriz: orders and title are still
// made, and Resultado is false.
bool TTabulacion::Definir(const TListaTabula& columnas, const TListaTabula& filas, int seleccionVariable,
                          int seleccionCodigo, bool ordenVariableBase) {
    CursorEsperaScoped espera;
    VarSeleccion = seleccionVariable;
    CodSeleccion = seleccionCodigo;
    Resultado = false;
    Cancelada = false;
    if (!ComprobarEntradas(columnas, filas)) return false;
    if (VarSeleccion != -1) {
        const TVariable& v = *VariablePorIndice(VarSeleccion)->Objeto;
        NombreVarSeleccion = v.Nombre();
        TextoCodSeleccion = TMisc::QuitarCircunflejos(v.EtiquetaCodigo(CodSeleccion));
        // Needed from the pass until the title is built, and released right after it.
        clasifSeleccion_ = CrearCodComList(VarSeleccion);
    }
    try {
        if (MostrarProgreso)
            TformBarPro::Iniciar("Iniciando tabulación", static_cast<int>(columnas.size() + filas.size()));
        const bool hechos = ConstruirBanner(columnas) && ConstruirStub(filas);
        if (MostrarProgreso) TformBarPro::Terminar();
        if (!hechos) {
            LiberarBloques();
            return false;
        }
    } catch (const std::bad_alloc&) {
        // The exception skipped the normal Terminar call, so the progress bar is closed here.
        if (MostrarProgreso) TformBarPro::Terminar();
        LiberarBloques();
        return false;
    }
    // Comes before the orders because OrdenVariableBase may append a row block that takes no part
    // in numbering the matrix.
    CerrarTabulacion();
    if (ordenVariableBase) OrdenVariableBase(columnas, filas);
    else OrdenBaseVariable();
    Titulo = ConstruirTitulo();
    clasifSeleccion_.reset();
    Resultado = Matriz != nullptr;
    return Resultado;
}

// The pass and the compaction; any failure leaves no matrix.
void TTabulacion::CerrarTabulacion() {
    try {
        Tabular();
        if (Matriz && !HayFrecuenciasFil && !ModoGrupos) Optimizar();
    } catch (const std::exception&) {
        // The pass may have been cut short with the progress bar still open.
        TformBarPro::Terminar();
        FalloCalculo(kErrorTabulacion);
    }
}

// Blocks were built group by group, so their plain index order already gives each base followed by
// its variables.
void TTabulacion::OrdenBaseVariable() {
    OrdenCol.Clear();
    OrdenFil.Clear();
    for (int i = 0; i < NumBloquesCol(); ++i) OrdenCol.Anadir(i);
    for (int i = 0; i < NumBloquesFil(); ++i) OrdenFil.Anadir(i);
}

// Follows the entries and repeats a base's heading whenever base or weighting changes. Rows A and
// B, both on bases -1 and 3 with the study's weighting, give A on -1, heading 3, A on 3, heading
// -1, B on -1, heading 3, B on 3.
void TTabulacion::OrdenVariableBase(const TListaTabula& columnas, const TListaTabula& filas) {
    OrdenCol.Clear();
    OrdenFil.Clear();
    const auto recorrer = [&](const TListaTabula& entradas, bool banner) {
        TIntegerList& orden = banner ? OrdenCol : OrdenFil;
        // Starting from the total under the study's weighting means a first entry on that pair
        // gets no heading.
        Grupo anterior{-1, VariablePonderacion()};
        for (const TEntradaTabula& e : entradas) {
            const int ponderacion = PonderacionEntrada(e.Item.Variable);
            for (int base : e.Item.Bases.Items()) {
                if (base != anterior.base || ponderacion != anterior.ponderacion) {
                    int bloqueBase = banner ? BuscarBloqueCol(-1, base, ponderacion)
                                            : BuscarBloqueFil(-1, base, ponderacion);
                    if (bloqueBase < 0 && !banner && base == -1) {
                        // The leading total group was built without a heading, so one is made when
                        // the order returns to it. Its own counter starts at 0: the total takes
                        // index 0 and, if weighted, the unweighted total takes 1, the two indices
                        // ConstruirStub left out. NumFilas does not change.
                        int contador = 0;
                        AnadirBloqueBase(BloquesFil, -1, ponderacion, contador, true);
                        bloqueBase = NumBloquesFil() - 1;
                    }
                    // A heading that is not found is passed over, as happens for base -1 in the
                    // banner.
                    if (bloqueBase >= 0) orden.Anadir(bloqueBase);
                }
                const int bloque = banner ? BuscarBloqueCol(e.Item.Variable, base, ponderacion)
                                          : BuscarBloqueFil(e.Item.Variable, base, ponderacion);
                if (bloque >= 0) orden.Anadir(bloque);
                anterior = {base, ponderacion};
            }
        }
    };
    // Block 0 is the total block ConstruirBanner made for an empty column list.
    if (columnas.empty()) OrdenCol.Anadir(0);
    else recorrer(columnas, true);
    recorrer(filas, false);
}

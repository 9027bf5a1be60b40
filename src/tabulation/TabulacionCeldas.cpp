// The header cells of a variable block, in display order, and the cells that
// compare the blocks of one group (T de Student, correlation, ratio).
#include <algorithm>

#include "model/CodigoList.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "study/EstudioActual.h"
#include "tabulation/Tabulacion.h"
#include "tabulation/VariableTabla.h"

namespace {

// Statistics a contrast formula may name alone, which switch their cells on.
constexpr std::array<int, 8> kEstadisticosContraste = {2, 3, 4, 5, 6, 7, 13, 16};

bool Contiene(const TIntegerList& lista, int valor) { return lista.Posicion(valor) >= 0; }

// Removes every item equal to the value; true when there was one.
bool QuitarTodos(TIntegerList& lista, int valor) {
    // Quitar is repeated until it answers a negative position, so duplicates of the value go too,
    // not just the first.
    bool habia = false;
    while (lista.Quitar(valor) >= 0) habia = true;
    return habia;
}


// Appends the cell with the next matrix index.
void Anadir(std::vector<TDefCabTab>& celdas, TDefCabTab c, int& contador) {
    // The counter is the caller's own, passed by reference, so indices run on from one block to
    // the next without gaps or repeats.
    c.Indice = contador++;
    celdas.push_back(std::move(c));
}

// The first group of computed cells: contrasts on code cells only.
bool EsCalculadaDeCodigos(const std::string& formula) {
    // Upper-casing lets a lower-case s or n in a formula count as well.
    const std::string f = cp1252::Upper(formula);
    // A '#' decides first: such a formula is left for the second group even when it also holds a
    // '%'.
    if (f.find('#') != std::string::npos) return false;
    // A '%' outweighs the characters that follow: "S2%" answers true, while "S2" and "1.5" answer
    // false.
    return f.find('%') != std::string::npos || f.find_first_of("S.,N") == std::string::npos;
}

struct PreparacionEstadisticos {
    TIntegerList lista;
    bool conFrecuencias = false;
    bool conEstadisticos = false;
};

// Both flags are worked out afresh from the list, so this can run again after the list has grown.
// An empty request counts as asking for frequencies, and an item of 0 never counts as a statistic.
void Clasificar(PreparacionEstadisticos& p, bool pedidaVacia) {
    p.conFrecuencias = pedidaVacia;
    p.conEstadisticos = false;
    for (int codigo : p.lista.Items()) {
        if (codigo == kEntradaFrecuencias) p.conFrecuencias = true;
        else if (codigo != 0) p.conEstadisticos = true;
    }
}

void AnadirSiFalta(TIntegerList& lista, int codigo) {
    if (!Contiene(lista, codigo)) lista.Anadir(codigo);
}

// The statistics a variable adds when its entry asks only for frequencies.
void AnadirAutomaticos(const TVariable& v, TIntegerList& lista) {
    const TEstadisticosAutomaticos a = EstadisticosAutomaticos(v);
    // Type 1 adds statistics only when the variable has numeric values, and then shares the rule
    // of types 3 and 13. Types 2 and 14 ignore the automatic deviation setting: there the
    // deviation comes with the mean, and only in ModoCentroCalculo.
    switch (TipoTabla(v)) {
        case 1:
            if (!v.TieneValoresNumericos()) return;
            [[fallthrough]];
        case 3:
        case 13:
            if (a.Media) AnadirSiFalta(lista, kCeldaMedia);
            if (a.Desviacion) AnadirSiFalta(lista, kCeldaDesviacion);
            if (a.Casos) AnadirSiFalta(lista, kCeldaBaseEstadisticos);
            return;
        case 2:
        case 14:
            if (a.Media) {
                AnadirSiFalta(lista, kCeldaMedia);
                if (CurrentWorkspace().ModoCentroCalculo) AnadirSiFalta(lista, kCeldaDesviacion);
            }
            if (a.Casos) AnadirSiFalta(lista, kCeldaBaseEstadisticos);
            if (a.SobreRespuestas) AnadirSiFalta(lista, kCeldaRespuestas);
            return;
        default: return;
    }
}

// Pointers to the variable's own switches, so one loop can treat the four special answers alike
// and pick the column or the row switch according to the side of the table.
struct EspecialCelda {
    std::int32_t codigo;
    bool TVariable::*fuera;
    bool TVariable::*columna;
    bool TVariable::*fila;
};

constexpr std::array<EspecialCelda, 4> kEspeciales = {{
    {kCeldaNs, &TVariable::NsFueraBase, &TVariable::MosNsCol, &TVariable::MosNsFil},
    {kCeldaNc, &TVariable::NcFueraBase, &TVariable::MosNcCol, &TVariable::MosNcFil},
    {kCeldaGuion, &TVariable::GuionFueraBase, &TVariable::MosGuionCol, &TVariable::MosGuionFil},
    {kCeldaNoDefinido, &TVariable::NoDefFueraBase, &TVariable::MosNoDefCol, &TVariable::MosNoDefFil},
}};

// Appends cells to one block and keeps references to the block, its cell vector and the running
// counter. All must outlive it, and the block's Indice must be set beforehand because several
// cells copy it into BloqueParejo.
class ConstructorCeldas {
public:
    ConstructorCeldas(const TVariable& v, TDefCabTabVar& bloque, int& contador, bool banner)
        : v_(v), bloque_(bloque), celdas_(bloque.Celdas), contador_(contador), banner_(banner) {}

    // codigo is the number by which code bases are looked up, codigoCelda the one stored in the
    // cell; they differ only for the grouped specials. The bases must follow at once, since
    // BasesDeCodigo takes the last cell of the vector as its parent.
    void CodigoConBases(int codigo, bool visible, std::int32_t codigoCelda) {
        TDefCabTab c;
        c.Clase = kClaseCodigo;
        c.Codigo = codigoCelda;
        c.Recuento = true;
        c.Visible = visible;
        Anadir(celdas_, c, contador_);
        BasesDeCodigo(codigo);
    }

    // Kind-24 cells under the code cell just made.
    void BasesDeCodigo(int codigo) {
        if (!v_.CalcularCodigosBases || v_.NumBasesCodigo() == 0) return;
        // Read before the loop, because each push_back below changes which cell is last.
        const int indiceCodigo = celdas_.back().Indice;
        for (int i = 0; i < v_.NumBasesCodigo(); ++i) {
            if (v_.CodigoDeBaseCodigo(i) != codigo) continue;
            TDefCabTab c = CeldaEstadistico(kCeldaBaseCodigo, true, true);
            c.Codigo = v_.BaseDeBaseCodigo(i);
            c.CodigoBase = codigo;
            c.BloqueParejo = bloque_.Indice;
            // The base cell shares its code cell's index and takes a number of its own in
            // IndicePropio, which is why it bypasses Anadir. With a code cell at 5 and the counter
            // at 6, two bases get Indice 5 and IndicePropio 6 and 7, and the next cell gets 8.
            c.Indice = indiceCodigo;
            c.IndicePropio = contador_++;
            celdas_.push_back(c);
        }
    }

    void Codigos() {
        const TCodigoList& lista = v_.Codigos();
        const int n = lista.NumCodigos();
        if (!v_.GrpCod || lista.NumGrupos() == 0) {
            for (int c = 0; c < n; ++c) CodigoConBases(c, v_.CodigoVisible(c), c);
            return;
        }
        // Codes that are not visible still get a cell, marked hidden, so they keep a place in the
        // matrix.
        const auto deGrupo = [&](int grupo) {
            for (int c = 0; c < n; ++c)
                if (lista.GrupoCodigo(c) == grupo) CodigoConBases(c, v_.CodigoVisible(c), c);
        };
        // Ungrouped codes come first, then each top group directly followed by its child groups.
        // If groups 0 and 1 are top groups and 2 is a child of 0, the order is ungrouped, 0, 2, 1.
        deGrupo(-1);
        for (int g = 0; g < lista.NumGrupos(); ++g) {
            if (lista.GrupoPadre(g) != -1) continue;
            deGrupo(g);
            for (int h = 0; h < lista.NumGrupos(); ++h)
                if (lista.GrupoPadre(h) == g) deGrupo(h);
        }
    }

    void Especiales() {
        bool alguno = false;
        bool todosFuera = true;
        for (const EspecialCelda& e : kEspeciales) {
            alguno = alguno || v_.*(banner_ ? e.columna : e.fila);
            todosFuera = todosFuera && v_.*e.fuera;
        }
        // One merged cell replaces the four only when at least one special is shown on this side
        // and at least one counts in the base. Otherwise they are handled one by one below.
        if (v_.AgrEsp && alguno && !todosFuera) {
            CodigoConBases(v_.NumCodigos(), true, kCeldaEspecialesAgrupados);
            return;
        }
        for (const EspecialCelda& e : kEspeciales) {
            // A special outside the base gets no cell at all, whereas one inside it that is merely
            // not shown gets a hidden cell.
            if (v_.*e.fuera) continue;
            CodigoConBases(e.codigo, v_.*(banner_ ? e.columna : e.fila), e.codigo);
        }
    }

    // Run twice per block with opposite deCodigos, so each contrast lands in exactly one of the
    // two passes. Only the first cell made can carry Primera.
    void Calculadas(const TVarTab& r, bool deCodigos, bool primera) {
        for (std::size_t j = 0; j < r.Contrastes.size(); ++j) {
            const TContrasteTabla& k = r.Contrastes[j];
            if (EsCalculadaDeCodigos(k.Formula) != deCodigos) continue;
            TDefCabTab c = CeldaEstadistico(kCeldaCalculada, k.Tipo != 0, deCodigos);
            // The contrast's position from 1 in the full list, counting those skipped in this
            // pass: the third contrast is 3 in either group.
            c.Codigo = static_cast<std::int32_t>(j) + 1;
            c.BloqueParejo = bloque_.Indice;
            c.Primera = primera;
            primera = false;
            Anadir(celdas_, c, contador_);
        }
    }

    // Four hidden cells per range, of which only the base is a count.
    void Acumuladores(int rango, double bajo, double alto) {
        for (std::uint8_t tipo : {kCeldaBaseEstadisticos, kCeldaSuma, kCeldaSumaCuadrados, kCeldaDobleSuma}) {
            TDefCabTab c = CeldaEstadistico(tipo, false, tipo == kCeldaBaseEstadisticos);
            c.Rango = rango;
            c.Minimo = bajo;
            c.Maximo = alto;
            Anadir(celdas_, c, contador_);
        }
    }

    // The statistic cells of the list; false when none was made.
    bool Estadisticos(const TIntegerList& lista, int tipoForzado, const std::array<bool, 26>& flags) {
        bool hecha = false;
        const int n = lista.Count();
        const auto celda = [&](int i, std::uint8_t tipo) {
            TDefCabTab c = CeldaEstadistico(tipo, tipo != kCeldaRespuestas,
                                            tipo == kCeldaTotal || tipo == kCeldaBaseEstadisticos ||
                                                tipo == kCeldaTotalNoPonderado);
            // Marks the end of the list, once per range when there are ranges. AnadirCeldasCruce
            // looks for this mark to place its cells.
            c.Ultima = i == n - 1;
            return c;
        };
        if (v_.NumRangos() == 0) {
            for (int i = 0; i < n; ++i) {
                const int codigo = lista.Elemento(i);
                // A forced type replaces every requested code except the statistics base, which
                // keeps its own.
                const auto tipo = static_cast<std::uint8_t>(
                    tipoForzado == kSinTipoForzado || codigo == kCeldaBaseEstadisticos ? codigo : tipoForzado);
                TDefCabTab c = celda(i, tipo);
                c.Primera = !hecha;
                // A statistic that a contrast formula names alone keeps its cell but is hidden.
                // The type is checked before it indexes the flags, so a larger type never reads
                // past the 26 entries.
                if (((tipo >= 3 && tipo <= 7) || tipo == kCeldaBaseEstadisticos) && flags[tipo]) c.Visible = false;
                Anadir(celdas_, c, contador_);
                hecha = true;
            }
            return hecha;
        }
        // With ranges the whole list is repeated for each one, and neither the forced type nor the
        // contrast flags apply.
        for (int k = 0; k < v_.NumRangos(); ++k) {
            double bajo = kAbiertoBajo;
            double alto = kAbiertoAlto;
            v_.LimitesRango(k, bajo, alto);
            for (int i = 0; i < n; ++i) {
                TDefCabTab c = celda(i, static_cast<std::uint8_t>(lista.Elemento(i)));
                c.Primera = i == 0;
                // Stored ranges start at -1: three ranges give -1, 0 and 1. The first therefore
                // carries the same value as a cell without ranges.
                c.Rango = k - 1;
                c.Minimo = bajo;
                c.Maximo = alto;
                c.BloqueParejo = bloque_.Indice;
                Anadir(celdas_, c, contador_);
                hecha = true;
            }
        }
        return hecha;
    }

private:
    const TVariable& v_;
    TDefCabTabVar& bloque_;
    std::vector<TDefCabTab>& celdas_;
    int& contador_;
    bool banner_;
};

}  // namespace

// Answers false, leaving block and counter untouched, when the variable or its table entry is not
// there. Otherwise cells are laid out as totals, accumulators, codes, specials, code contrasts,
// statistics and remaining contrasts; the counter numbers them in that order, so moving a step
// renumbers the matrix.
bool TTabulacion::CrearCeldasBloque(std::vector<TDefCabTabVar>& bloques, int& contador,
                                    const TIntegerList& estadisticos, bool banner, int tipoForzado,
                                    TDefCabTabVar& bloque) {
    const TEntradaVariable* entrada = VariablePorIndice(bloque.Variable);
    if (!entrada || !entrada->Objeto || !bloque.RegVariable) return false;
    const TVariable& v = *entrada->Objeto;
    const TVarTab& r = *bloque.RegVariable;
    std::array<bool, 26>& flags = banner ? flagsCol_ : flagsFil_;
    // Flags of both sides are cleared only by a block without contrasts; with contrasts, the new
    // ones add to those already set.
    if (r.Contrastes.empty()) {
        flagsCol_.fill(false);
        flagsFil_.fill(false);
    }
    // Only a formula that is exactly one statistic counts: "s3" sets flag 3, "S3+S4" sets none.
    for (const TContrasteTabla& k : r.Contrastes) {
        const std::string f = cp1252::Upper(k.Formula);
        for (int e : kEstadisticosContraste)
            if (f == "S" + std::to_string(e)) flags[static_cast<std::size_t>(e)] = true;
    }

    // A variable with its own weighting overrides the table's. If its weight variable cannot be
    // found the block goes unweighted, with "#" as the name.
    if (v.Ponderar) {
        const TEntradaVariable* pond = v.VarPon >= 0 ? VariablePorIndice(v.VarPon) : nullptr;
        bloque.VarPonderacion = pond ? v.VarPon : -1;
        bloque.NombrePonderacion = pond ? pond->Objeto->Nombre() : "#";
    } else {
        bloque.VarPonderacion = VariablePonderacion();
        bloque.NombrePonderacion.clear();
    }
    // The index is the distance from the start of the vector, so bloque must be an element of
    // bloques and not a copy.
    bloque.Indice = static_cast<std::int32_t>(&bloque - bloques.data());
    bloque.Multiple = EsMultipleTabla(v);
    bloque.DecEst = v.DecimalesEstadisticos;
    bloque.DecPor = v.DecimalesPorcentajes;

    PreparacionEstadisticos p;
    p.lista = estadisticos;
    const bool pedidaVacia = estadisticos.Count() == 0;
    for (int i = 0; i < p.lista.Count(); ++i)
        if (p.lista.Elemento(i) == kEntradaBase) p.lista.PonerElemento(i, kCeldaBaseEstadisticos);
    // This first pass decides whether automatic statistics are due; the second, below, takes in
    // what was added meanwhile.
    Clasificar(p, pedidaVacia);
    if (p.conFrecuencias && !p.conEstadisticos) AnadirAutomaticos(v, p.lista);
    if (!r.Contrastes.empty())
        for (int e : kEstadisticosContraste)
            if (flagsCol_[static_cast<std::size_t>(e)] || flagsFil_[static_cast<std::size_t>(e)])
                AnadirSiFalta(p.lista, e);
    Clasificar(p, pedidaVacia);
    bloque.ConFrecuencias = p.conFrecuencias;
    bloque.ConEstadisticos = p.conEstadisticos;
    bloque.CategoriaConEstad = TipoTabla(v) == 1 && p.conEstadisticos;
    // These three requests become block marks and leave the list, or Estadisticos would make
    // ordinary cells of them. ConEstadisticos was settled before they were removed.
    bloque.ConTStudent = QuitarTodos(p.lista, kEntradaTStudent);
    bloque.ConCorrelacion = QuitarTodos(p.lista, kEntradaCorrelacion);
    bloque.ConRatio = QuitarTodos(p.lista, kEntradaRatio);

    ConstructorCeldas cc(v, bloque, contador, banner);
    Anadir(bloque.Celdas, CeldaEstadistico(kCeldaTotal, true, true), contador);
    if (bloque.VarPonderacion >= 0)
        Anadir(bloque.Celdas, CeldaEstadistico(kCeldaTotalNoPonderado, false, true), contador);
    if (bloque.ConEstadisticos) {
        if (v.NumRangos() == 0) cc.Acumuladores(-1, kAbiertoBajo, kAbiertoAlto);
        for (int k = 0; k < v.NumRangos(); ++k) {
            double bajo = kAbiertoBajo;
            double alto = kAbiertoAlto;
            v.LimitesRango(k, bajo, alto);
            cc.Acumuladores(k - 1, bajo, alto);
        }
    }
    if (bloque.ConFrecuencias) {
        cc.Codigos();
        cc.Especiales();
    }
    cc.Calculadas(r, true, false);
    // Set after the accumulators were decided, so contrasts that name no statistic do not bring in
    // those hidden cells by themselves.
    if (!r.Contrastes.empty()) bloque.ConEstadisticos = true;
    QuitarTodos(p.lista, kEntradaFrecuencias);
    const bool conEstadisticos = cc.Estadisticos(p.lista, tipoForzado, flags);
    // The first of these contrasts opens the statistics section only when no statistic cell has
    // done so.
    cc.Calculadas(r, false, !conEstadisticos);
    return true;
}

namespace {

// State kept across insertions: desplazamiento grows over all blocks, while inicioTramo tells
// whether the next visible cell opens a section and is reset by AnadirCeldasCruce.
struct InsercionCruce {
    std::vector<TDefCabTabVar>& bloques;
    const std::vector<int>& lista;
    int estadistico;
    int desplazamiento = 0;
    bool inicioTramo = true;

    // Inserts after position pos of the current block's cells; answers how many.
    int Insertar(int actual, std::size_t pos, int rango) {
        TDefCabTabVar& b = bloques[static_cast<std::size_t>(actual)];
        const TVariable* v = VariablePorIndice(b.Variable) ? VariablePorIndice(b.Variable)->Objeto.get() : nullptr;
        const bool conRangos = v && v->NumRangos() > 0;
        double bajo = kAbiertoBajo;
        double alto = kAbiertoAlto;
        // Here rango counts from 0, whereas the cells store it less one.
        if (conRangos) v->LimitesRango(rango, bajo, alto);
        std::vector<TDefCabTab> nuevas;
        // New cells are numbered on from the cell at pos, whose index must already include the
        // earlier insertions.
        int indice = b.Celdas[pos].Indice;
        const auto nueva = [&](std::uint8_t tipo, bool visible, int pareja, int rangoPareja) {
            TDefCabTab c = CeldaEstadistico(tipo, visible, false);
            c.Indice = ++indice;
            c.Rango = conRangos ? rango - 1 : -1;
            c.Minimo = bajo;
            c.Maximo = alto;
            c.BloqueParejo = pareja;
            c.RangoParejo = rangoPareja;
            // Hidden cells do not use up the section start, so Primera falls on a cell that is
            // displayed.
            if (visible) {
                c.Primera = inicioTramo;
                inicioTramo = false;
            }
            nuevas.push_back(c);
        };
        for (int p : lista) {
            if (p == actual) continue;
            const TDefCabTabVar& bp = bloques[static_cast<std::size_t>(p)];
            const TVariable* vp =
                VariablePorIndice(bp.Variable) ? VariablePorIndice(bp.Variable)->Objeto.get() : nullptr;
            const int rangosPareja = vp ? vp->NumRangos() : 0;
            // A partner without ranges still gets one turn, with range -1; one with two ranges
            // gets -1 and 0.
            for (int k = 0; k < std::max(rangosPareja, 1); ++k) {
                const int rangoPareja = rangosPareja > 0 ? k - 1 : -1;
                // Each correlation is preceded by its four hidden accumulators, so three partners
                // without ranges add 15 cells.
                if (estadistico == kCeldaCorrelacion)
                    for (std::uint8_t t : {kCeldaParN, kCeldaParSuma, kCeldaParCuadrados, kCeldaParDobleSuma})
                        nueva(t, false, p, rangoPareja);
                nueva(static_cast<std::uint8_t>(estadistico), true, p, rangoPareja);
            }
        }
        if (!nuevas.empty()) nuevas.back().Ultima = true;
        b.Celdas.insert(b.Celdas.begin() + static_cast<std::ptrdiff_t>(pos) + 1, nuevas.begin(), nuevas.end());
        desplazamiento += static_cast<int>(nuevas.size());
        return static_cast<int>(nuevas.size());
    }
};

}  // namespace

// Blocks before the one that starts at primeraCelda stay as they are, and if none starts there
// nothing changes. From it on, every block is renumbered, but only those in lista receive cells.
void TTabulacion::AnadirCeldasCruce(std::vector<TDefCabTabVar>& bloques, int primeraCelda,
                                    const std::vector<int>& lista, int estadistico, int& contador) {
    std::size_t inicio = 0;
    while (inicio < bloques.size() && bloques[inicio].PrimeraCelda != primeraCelda) ++inicio;
    InsercionCruce ins{bloques, lista, estadistico};
    for (std::size_t i = inicio; i < bloques.size(); ++i) {
        TDefCabTabVar& b = bloques[i];
        const int actual = static_cast<int>(i);
        const bool pide = std::find(lista.begin(), lista.end(), actual) != lista.end();
        b.PrimeraCelda += ins.desplazamiento;
        ins.inicioTramo = true;
        const TVariable* v = VariablePorIndice(b.Variable) ? VariablePorIndice(b.Variable)->Objeto.get() : nullptr;
        for (std::size_t j = 0; j < b.Celdas.size(); ++j) {
            TDefCabTab& c = b.Celdas[j];
            // Shifted before any insertion after this cell, because Insertar numbers from it. If
            // two cells go in after index 2 they take 3 and 4, and the cell that was 3 becomes 5.
            c.Indice += ins.desplazamiento;
            if (c.Clase == kClaseEstadistico && c.Tipo == kCeldaBaseCodigo) c.IndicePropio += ins.desplazamiento;
            // Once the block has a visible opening statistic, the inserted cells must not open the
            // section again.
            if (c.Visible && c.Clase == kClaseEstadistico && c.Primera) ins.inicioTramo = false;
            if (!pide || !(c.Ultima || j + 1 == b.Celdas.size())) continue;
            int insertadas = 0;
            if (c.Ultima) {
                // Adding one turns the stored range back into a count from 0; without ranges
                // Insertar ignores the value.
                insertadas = ins.Insertar(actual, j, c.Rango + 1);
            } else if (v && v->NumRangos() > 0) {
                // No statistic closes this block, so the cells of all its ranges go in here, each
                // range after the previous one's cells and opening a section of its own.
                for (int k = 0; k < v->NumRangos(); ++k) {
                    ins.inicioTramo = true;
                    insertadas += ins.Insertar(actual, j + static_cast<std::size_t>(insertadas), k);
                }
            } else {
                insertadas = ins.Insertar(actual, j, -1);
            }
            // Reached by position, since the insertion may have moved the vector's storage and
            // left c dangling.
            b.Celdas[j].Ultima = false;
            // Skips the inserted cells, whose indices are already final and must not be shifted
            // again.
            j += static_cast<std::size_t>(insertadas);
        }
    }
    contador += ins.desplazamiento;
}

// Starts with -1 for range, code and partner block and with open limits; callers overwrite what
// applies. The index is left to Anadir or the caller.
TDefCabTab CeldaEstadistico(std::uint8_t tipo, bool visible, bool recuento) {
    TDefCabTab c;
    c.Clase = kClaseEstadistico;
    c.Tipo = tipo;
    c.Visible = visible;
    c.Recuento = recuento;
    c.Rango = -1;
    c.Codigo = -1;
    c.BloqueParejo = -1;
    c.Minimo = kAbiertoBajo;
    c.Maximo = kAbiertoAlto;
    return c;
}

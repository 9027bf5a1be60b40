/*
 * Stores the four general tables as library bodies, reads them back, and handles their output and
 * release. Saving passes through Anadir, which gives AnadirTablaBiblioteca a callback to
 * EscribirCuerpo; loading passes through Leer and LeerCuerpo. Writer and reader of a kind must
 * keep the same field order. The reader derives the expected dimensions from the variable lists it
 * has just read, so lists come before sums, and a refused body empties the table. Mostrar and
 * Soltar share NumUsos to decide when a table made with new is deleted.
 */
#include "tabulation/TablaGeneralRegistros.h"

#include <array>
#include <new>

#include "model/TypeCodes.h"
#include "platform/Cp1252.h"
#include "tabulation/BasesRegistro.h"
#include "tabulation/BibliotecaTablas.h"

namespace {

constexpr std::size_t kMaxCadena = 255;

void Cadena(ByteWriter& w, const std::string& s) { w.WriteShortText(cp1252::Left(s, kMaxCadena)); }

// A stored text longer than maximo is shortened, not refused; false means that the bytes could not
// be read.
bool Cadena(ByteReader& r, std::string& s, std::size_t maximo = kMaxCadena) {
    if (!r.ReadShortText(s)) return false;
    s = cp1252::Left(s, maximo);
    return true;
}

// Variable types have their own codes in the file, so both directions must go through the
// conversion pair and never store the byte in memory directly.
void Tipo(ByteWriter& w, std::uint8_t tipo) { w.WriteU8(TipoVarAFichero(tipo)); }

bool Tipo(ByteReader& r, std::uint8_t& tipo) {
    std::uint8_t b = 0;
    if (!r.ReadU8(b)) return false;
    tipo = TipoVarDeFichero(b);
    return true;
}

void Lista(ByteWriter& w, const TIntegerList& l) {
    w.WriteI32(l.Count());
    for (std::int32_t x : l.Items()) w.WriteI32(x);
}

bool Lista(ByteReader& r, TIntegerList& l) {
    std::int32_t n = 0;
    // The second argument is the least number of bytes one item takes, here a 32-bit integer,
    // which ties the count to the data that can follow.
    if (!r.ReadCount(n, 4)) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        std::int32_t x = 0;
        if (!r.ReadI32(x)) return false;
        // Values are appended, so the list must be empty on entry; the same holds for the variable
        // lists read below.
        l.Anadir(x);
    }
    return true;
}

void Clasificacion(ByteWriter& w, const TCodComList* c) {
    // A null classification is written as a count of 0. The reader creates a list in either case,
    // so null comes back as an empty list.
    w.WriteI32(c ? c->Count() : 0);
    for (int i = 0; c && i < c->Count(); ++i) {
        w.WriteI32(c->Elemento(i).Codigo);
        Cadena(w, c->Elemento(i).Etiqueta);
    }
}

bool Clasificacion(ByteReader& r, std::unique_ptr<TCodComList>& c) {
    std::int32_t n = 0;
    // The least item is 5 bytes: a 4-byte code and the length byte of an empty label.
    if (!r.ReadCount(n, 5)) return false;
    c = std::make_unique<TCodComList>();
    for (std::int32_t i = 0; i < n; ++i) {
        TCodCom* e = c->NuevoElemento();
        // A failed allocation is raised as an exception so that LeerOVaciar handles it like any
        // other lack of memory.
        if (!e) throw std::bad_alloc();
        if (!r.ReadI32(e->Codigo) || !Cadena(r, e->Etiqueta)) return false;
    }
    return true;
}

void Capa(ByteWriter& w, const TCapaGeneral& c) {
    w.WriteI32(c.VarSeleccion);
    w.WriteI32(c.CodSeleccion);
    Cadena(w, c.NombreVarSeleccion);
    Cadena(w, c.TextoCodSeleccion);
}

bool Capa(ByteReader& r, TCapaGeneral& c) {
    // The group text is not part of the body, so it is cleared here; otherwise a reused table
    // would keep the text of its former layer.
    c.TextoGrupos.clear();
    return r.ReadI32(c.VarSeleccion) && r.ReadI32(c.CodSeleccion) && Cadena(r, c.NombreVarSeleccion) &&
           Cadena(r, c.TextoCodSeleccion);
}

// One field of a body, written or read: the closing fields below list
// each kind's fields once for the writer and the reader.
bool Campo(ByteWriter& w, std::int32_t x) {
    w.WriteI32(x);
    return true;
}
// The reading overloads bind to a reference of the exact type, so a field closed through Campo
// must be a 32-bit integer, bool, double or string.
bool Campo(ByteReader& r, std::int32_t& x) { return r.ReadI32(x); }
bool Campo(ByteWriter& w, bool b) {
    w.WriteBool(b);
    return true;
}
bool Campo(ByteReader& r, bool& b) { return r.ReadBool(b); }
bool Campo(ByteWriter& w, double x) {
    w.WriteDouble(x);
    return true;
}
bool Campo(ByteReader& r, double& x) { return r.ReadDouble(x); }
bool Campo(ByteWriter& w, const std::string& s) {
    // The writing overloads return true so that the closing templates can chain fields with && in
    // both directions without skipping any on output.
    Cadena(w, s);
    return true;
}
bool Campo(ByteReader& r, std::string& s) { return Cadena(r, s); }

template <std::size_t N>
bool Marcas(ByteWriter& w, const std::array<const bool*, N>& marcas) {
    // The array holds pointers to the table's own flags, so the same list gives the values to
    // write and the places to read into.
    for (const bool* b : marcas) w.WriteBool(*b);
    return true;
}

template <std::size_t N>
bool Marcas(ByteReader& r, const std::array<bool*, N>& marcas) {
    for (bool* b : marcas)
        if (!r.ReadBool(*b)) return false;
    return true;
}

// The flags of each kind's body, in their stored order; one list serves the
// writer (a const table) and the reader.
template <class Tabla>
auto MarcasFil(Tabla& t) {
    // With a const table, o is const too and the array holds const bool pointers, which selects
    // the writing Marcas; otherwise the reading one is chosen. Swapping two entries still compiles
    // but changes the format of stored tables.
    auto& o = t.Opciones;
    return std::array{&o.AliTextCero, &o.ConPun, &o.AliTextDos, &o.EliTexExt, &o.EliInfBas, &o.EliColTot,
                      &o.EliFilTot};
}

// This kind has both row and column visibility flags, 21 in all. CalPor is not among them:
// CierreEstCel stores it after the decimals.
template <class Tabla>
auto MarcasEstCel(Tabla& t) {
    auto& o = t.Opciones;
    return std::array{&o.BCNcForaBas, &o.BCGuioForaBas, &o.BCNoDefForaBas, &o.AliTextCero, &o.ConPun,
                      &o.AliTextDos, &o.EliColSenseInf, &o.EliFilSenseInf, &o.EliColSenseInfEsp,
                      &o.EliFilSenseInfEsp, &o.EliNomVar, &o.EliTexExt, &o.EliFilTot, &o.EliColTot, &o.EliInfBas,
                      &o.MosColNc, &o.MosColFilt, &o.MosColNoDefs, &o.MosFilNc, &o.MosFilFilt, &o.MosFilNoDef};
}

// Statistics in rows have coded columns only, so the flags for hiding or showing special rows are
// absent. CalPor closes the list of 17.
template <class Tabla>
auto MarcasEstFil(Tabla& t) {
    auto& o = t.Opciones;
    return std::array{&o.BCNcForaBas, &o.BCGuioForaBas, &o.BCNoDefForaBas, &o.AliTextCero, &o.ConPun,
                      &o.AliTextDos, &o.EliColSenseInf, &o.EliColSenseInfEsp, &o.EliNomVar, &o.EliTexExt,
                      &o.MosColNc, &o.MosColFilt, &o.MosColNoDefs, &o.EliFilTot, &o.EliInfBas, &o.EliColTot,
                      &t.CalPor};
}

// The counterpart for coded rows also has 17 flags, but in a different order, so the two lists
// cannot be merged.
template <class Tabla>
auto MarcasEstCol(Tabla& t) {
    auto& o = t.Opciones;
    return std::array{&o.AliTextCero, &o.ConPun, &o.AliTextDos, &o.BCNcForaBas, &o.BCGuioForaBas,
                      &o.BCNoDefForaBas, &o.EliFilSenseInf, &o.EliFilSenseInfEsp, &o.MosFilNc, &o.MosFilFilt,
                      &o.MosFilNoDef, &o.EliNomVar, &o.EliTexExt, &o.EliFilTot, &o.EliColTot, &o.EliInfBas,
                      &t.CalPor};
}

// The fields that close each kind's body, in their stored order: the table
// is const for the writer.
template <class Flujo, class Tabla>
bool CierreFil(Flujo& f, Tabla& t) {
    // The && chain fixes the order from left to right and, when reading, stops at the first field
    // that fails.
    return Campo(f, t.Opciones.DecEst) && Marcas(f, MarcasFil(t)) && Campo(f, t.Total) && Campo(f, t.TextoSeleccion);
}

// Here the flags precede the decimals, the reverse of the other kinds.
template <class Flujo, class Tabla>
bool CierreEstCel(Flujo& f, Tabla& t) {
    return Marcas(f, MarcasEstCel(t)) && Campo(f, t.Opciones.DecEst) && Campo(f, t.Opciones.DecPor) &&
           Campo(f, t.CalPor) && Campo(f, t.TextoSeleccion);
}

// Statistics in rows and in columns: the decimals, then the kind's flags.
template <class Flujo, class Tabla, class Lista>
bool CierreDecimalesMarcas(Flujo& f, Tabla& t, const Lista& marcas) {
    // marcas points into t, so reading through it sets the table's flags although the list itself
    // is const.
    return Campo(f, t.Opciones.DecEst) && Campo(f, t.Opciones.DecPor) && Marcas(f, marcas) &&
           Campo(f, t.TextoSeleccion);
}

// C x R doubles of a matrix whose dimensions must be the expected ones.
bool Dimensiones(ByteReader& r, std::int64_t columnas, std::int64_t filas, std::int32_t& c, std::int32_t& f) {
    if (!r.ReadI32(c) || !r.ReadI32(f)) return false;
    // The expected sizes are 64-bit, so a large computed dimension cannot wrap round and match a
    // stored one. For descriptives of 2 variables they are 14 columns and 4 rows.
    if (c != columnas || f != filas) return r.Fail();
    // The product is taken in 64 bits and checked against 8 bytes per double before the caller
    // allocates the matrix.
    return r.FitsItems(static_cast<std::int64_t>(c) * f, 8) || r.Fail();
}


void Columnas(ByteWriter& w, const TVarColTabList& lista) {
    w.WriteI32(lista.Count());
    for (int j = 0; j < lista.Count(); ++j) {
        const TVarColTab& c = lista.Elemento(j);
        w.WriteI32(c.Variable);
        Cadena(w, c.Nombre);
        Tipo(w, c.TipoVar);
        // The position could be worked out from the preceding records; it is stored all the same,
        // and LeerColumnas uses it as a consistency check.
        w.WriteI32(c.Posicion);
        w.WriteI32(c.NumCodigos);
        Clasificacion(w, c.Clasificacion.get());
    }
}

void FilasCodificadas(ByteWriter& w, const TVarFilTabList& lista) {
    w.WriteI32(lista.Count());
    for (int i = 0; i < lista.Count(); ++i) {
        const TVarFilTab& f = lista.Elemento(i);
        w.WriteI32(f.Variable);
        Cadena(w, f.Nombre);
        Tipo(w, f.TipoVar);
        Cadena(w, f.Texto);
        w.WriteI32(f.Posicion);
        // The base travels as its name and definition, from which the reader resolves it again.
        Cadena(w, f.NombreBase);
        Cadena(w, f.DefinicionBase);
        w.WriteI32(f.NumCodigos);
        Clasificacion(w, f.Clasificacion.get());
    }
}

// Statistic variables: index, name, entries.
void Estadisticas(ByteWriter& w, const TVarTabGenList& lista) {
    w.WriteI32(lista.Count());
    for (int e = 0; e < lista.Count(); ++e) {
        w.WriteI32(lista.Elemento(e).Variable);
        Cadena(w, lista.Elemento(e).Nombre);
        Lista(w, lista.Elemento(e).Estadisticos);
    }
}

bool Estadisticas(ByteReader& r, TVarTabGenList& lista) {
    std::int32_t n = 0;
    // The least record is 9 bytes: a 4-byte index, an empty name of 1 byte and a 4-byte count of
    // statistics.
    if (!r.ReadCount(n, 9)) return false;
    for (std::int32_t e = 0; e < n; ++e) {
        TVarTabGen* v = lista.Anadir();
        if (!v) throw std::bad_alloc();
        if (!r.ReadI32(v->Variable) || !Cadena(r, v->Nombre, kMaxNombreRegistroTabla) || !Lista(r, v->Estadisticos))
            return false;
    }
    return true;
}

// Row records with statistics (without their variable index).
void FilasEstadisticas(ByteWriter& w, const TVarFilTabGenList& lista) {
    w.WriteI32(lista.Count());
    for (int i = 0; i < lista.Count(); ++i) {
        const TVarFilTabGen& f = lista.Elemento(i);
        Cadena(w, f.Nombre);
        Tipo(w, f.TipoVar);
        Cadena(w, f.Texto);
        Cadena(w, f.NombreBase);
        Cadena(w, f.DefinicionBase);
        Lista(w, f.Estadisticos);
    }
}

// The variable index is not in the body, so Variable keeps whatever value a new record starts
// with.
bool FilasEstadisticas(ByteReader& r, TVarFilTabGenList& lista) {
    std::int32_t n = 0;
    if (!r.ReadCount(n, 10)) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        TVarFilTabGen* f = lista.Anadir();
        if (!f) throw std::bad_alloc();
        if (!Cadena(r, f->Nombre, kMaxNombreRegistroTabla) || !Tipo(r, f->TipoVar) ||
            !Cadena(r, f->Texto, kMaxTextoRegistroTabla) || !Cadena(r, f->NombreBase, kMaxNombreRegistroTabla) ||
            !Cadena(r, f->DefinicionBase, kMaxDefinicionBaseRegistroTabla) || !Lista(r, f->Estadisticos))
            return false;
        // The base can be resolved only now, once its name and definition have both been read.
        ResolverBaseRegistro(*f);
    }
    return true;
}

// Cells row by row, each as its length and its doubles (0 for none).
void Celdas(ByteWriter& w, const std::vector<std::vector<double>>& celdas) {
    for (const std::vector<double>& v : celdas) {
        // The length is written for empty cells too, so a cell without data takes 4 bytes and the
        // reader never loses its place in the grid.
        w.WriteI32(static_cast<std::int32_t>(v.size()));
        w.WriteDoubles(v.data(), v.size());
    }
}

// The cells of a C x R matrix whose every length must be the layout's.
template <class Largo>
bool Celdas(ByteReader& r, std::int32_t columnas, std::int32_t filas, Largo largo,
            std::vector<std::vector<double>>& celdas) {
    // Each cell needs at least its 4-byte length, so this check limits the grid before memory is
    // taken for it.
    if (!r.FitsItems(static_cast<std::int64_t>(columnas) * filas, 4)) return r.Fail();
    celdas.assign(static_cast<std::size_t>(columnas) * static_cast<std::size_t>(filas), {});
    for (std::int32_t f = 0; f < filas; ++f)
        for (std::int32_t c = 0; c < columnas; ++c) {
            std::int32_t l = 0;
            if (!r.ReadI32(l)) return false;
            // largo gives the one length the layout allows at (c, f). Accepting another would let
            // the query methods index past the end of a cell.
            if (l != largo(c, f)) return r.Fail();
            if (!r.ReadDoubles(celdas[static_cast<std::size_t>(f) * static_cast<std::size_t>(columnas) +
                                      static_cast<std::size_t>(c)],
                               static_cast<std::size_t>(l)))
                return false;
        }
    return true;
}

// Reads a body with `leer`; a body that does not read, or does not fit in
// memory, leaves the table without its lists and sums.
template <class Tabla>
bool LeerOVaciar(ByteReader& r, Tabla& t, bool (*leer)(ByteReader&, Tabla&)) {
    // Any false from leer and any bad_alloc end in the same state. Other exceptions are not caught
    // here and pass to the caller.
    bool bien = false;
    try {
        bien = leer(r, t);
    } catch (const std::bad_alloc&) {
        bien = false;
    }
    if (!bien) t.Vaciar();
    return bien;
}

}  // namespace

void EscribirCuerpo(ByteWriter& w, const TTabGenFil& t) {
    FilasEstadisticas(w, t.VarsFil);
    Capa(w, t.Capa);
    w.WriteI32(t.Columnas);
    w.WriteI32(t.Filas);
    // The matrix is written as one run of doubles without lengths per row, since its two
    // dimensions already describe it fully.
    w.WriteDoubles(t.Matriz.data(), t.Matriz.size());
    CierreFil(w, t);
}

namespace {

bool LeerCuerpoFil(ByteReader& r, TTabGenFil& t) {
    if (!FilasEstadisticas(r, t.VarsFil) || !Capa(r, t.Capa)) return false;
    const int n = t.VarsFil.Count();
    // The dimensions follow from the number of row variables, so the list must be read first.
    if (!Dimensiones(r, LongitudVectorGeneral(n), 2 * n, t.Columnas, t.Filas)) return false;
    if (!r.ReadDoubles(t.Matriz, static_cast<std::size_t>(t.Columnas) * static_cast<std::size_t>(t.Filas)))
        return false;
    return CierreFil(r, t);
}

}  // namespace

bool LeerCuerpo(ByteReader& r, TTabGenFil& t) {
    return LeerOVaciar(r, t, LeerCuerpoFil);
}

void EscribirCuerpo(ByteWriter& w, const TTabGenEstCel& t) {
    Columnas(w, t.VarsCol);
    FilasCodificadas(w, t.VarsFil);
    const int n = t.VarsCel.Count();
    Estadisticas(w, t.VarsCel);
    Capa(w, t.Capa);
    w.WriteI32(t.Columnas);
    w.WriteI32(t.Filas);
    w.WriteI32(n);
    // This nesting is the order of Desplazamiento, with e fastest, then c, then r, which lets the
    // reader rebuild the block by appending.
    for (int r = 0; r < t.Filas; ++r)
        for (int c = 0; c < t.Columnas; ++c)
            for (int e = 0; e < n; ++e) {
                // The length is repeated before each vector although it is constant: with 2 cell
                // variables, 14 doubles take 4 + 112 = 116 bytes.
                w.WriteI32(LongitudVectorGeneral(n));
                w.WriteDoubles(t.Vector(c, r, e), static_cast<std::size_t>(LongitudVectorGeneral(n)));
            }
    CierreEstCel(w, t);
}

namespace {

// The records' first positions must follow one another from 1.
bool LeerColumnas(ByteReader& r, TVarColTabList& lista, std::int64_t& columnas) {
    std::int32_t n = 0;
    // The least record is 18 bytes: four 4-byte integers counting that of the classification, an
    // empty name and the type byte.
    if (!r.ReadCount(n, 18)) return false;
    // Column 0 is the total, so the first variable starts at 1.
    columnas = 1;
    for (std::int32_t j = 0; j < n; ++j) {
        TVarColTab* c = lista.Anadir();
        if (!c) throw std::bad_alloc();
        if (!r.ReadI32(c->Variable) || !Cadena(r, c->Nombre, kMaxNombreRegistroTabla) || !Tipo(r, c->TipoVar) ||
            !r.ReadI32(c->Posicion) || !r.ReadI32(c->NumCodigos) || !Clasificacion(r, c->Clasificacion))
            return false;
        // The number of codes is also limited by the bytes left, which keeps an absurd value from
        // inflating the running position.
        if (c->Posicion != columnas || c->NumCodigos < 0 || static_cast<std::size_t>(c->NumCodigos) > r.Remaining()) return r.Fail();
        // A variable takes its codes plus three further positions: with 4 codes from position 1,
        // the next must start at 8.
        columnas += c->NumCodigos + 3;
    }
    return true;
}

bool LeerFilas(ByteReader& r, TVarFilTabList& lista, std::int64_t& filas) {
    std::int32_t n = 0;
    if (!r.ReadCount(n, 21)) return false;
    filas = 1;
    for (std::int32_t i = 0; i < n; ++i) {
        TVarFilTab* f = lista.Anadir();
        if (!f) throw std::bad_alloc();
        if (!r.ReadI32(f->Variable) || !Cadena(r, f->Nombre, kMaxNombreRegistroTabla) || !Tipo(r, f->TipoVar) ||
            !Cadena(r, f->Texto, kMaxTextoRegistroTabla) || !r.ReadI32(f->Posicion) ||
            !Cadena(r, f->NombreBase, kMaxNombreRegistroTabla) ||
            !Cadena(r, f->DefinicionBase, kMaxDefinicionBaseRegistroTabla) || !r.ReadI32(f->NumCodigos) ||
            !Clasificacion(r, f->Clasificacion))
            return false;
        ResolverBaseRegistro(*f);
        if (f->Posicion != filas || f->NumCodigos < 0 || static_cast<std::size_t>(f->NumCodigos) > r.Remaining()) return r.Fail();
        // Rows take two more places than columns, for the base and total rows: a variable with 4
        // codes from row 1 fills rows 1 to 9, and the next starts at 10.
        filas += f->NumCodigos + 5;
    }
    return true;
}

bool LeerCuerpoCel(ByteReader& r, TTabGenEstCel& t) {
    std::int64_t columnas = 0, filas = 0;
    if (!LeerColumnas(r, t.VarsCol, columnas) || !LeerFilas(r, t.VarsFil, filas)) return false;
    if (!Estadisticas(r, t.VarsCel) || !Capa(r, t.Capa)) return false;
    const std::int32_t n = t.VarsCel.Count();
    std::int32_t celdas = 0;
    if (!r.ReadI32(t.Columnas) || !r.ReadI32(t.Filas) || !r.ReadI32(celdas)) return false;
    const std::int64_t largo = LongitudVectorGeneral(n);
    // A negative result means that the sums would pass the limit, the same rule Calcular applies
    // to the other celled tables, so a stored body cannot exceed it.
    const std::int64_t vectores = ValoresTablaGeneral({columnas, filas, n});
    // The sign is tested before FitsItems, which then requires 4 + 8 * largo bytes for each
    // vector.
    if (t.Columnas != columnas || t.Filas != filas || celdas != n || vectores < 0 ||
        !r.FitsItems(vectores, static_cast<std::size_t>(4 + 8 * largo)))
        return r.Fail();
    t.Sumas.clear();
    // The whole block is reserved at once, after its size has been checked, so the appends below
    // do not reallocate it.
    t.Sumas.reserve(static_cast<std::size_t>(vectores * largo));
    std::vector<double> v;
    for (std::int64_t k = 0; k < vectores; ++k) {
        std::int32_t l = 0;
        if (!r.ReadI32(l)) return false;
        if (l != largo) return r.Fail();
        if (!r.ReadDoubles(v, static_cast<std::size_t>(l))) return false;
        t.Sumas.insert(t.Sumas.end(), v.begin(), v.end());
    }
    return CierreEstCel(r, t);
}

}  // namespace

bool LeerCuerpo(ByteReader& r, TTabGenEstCel& t) {
    return LeerOVaciar(r, t, LeerCuerpoCel);
}

void EscribirCuerpo(ByteWriter& w, const TTabGenEstFil& t) {
    Columnas(w, t.VarsCol);
    FilasEstadisticas(w, t.VarsFil);
    Capa(w, t.Capa);
    w.WriteI32(t.Columnas);
    w.WriteI32(t.Filas);
    Celdas(w, t.Matriz);
    CierreDecimalesMarcas(w, t, MarcasEstFil(t));
}

namespace {

bool LeerCuerpoEstFil(ByteReader& r, TTabGenEstFil& t) {
    std::int64_t columnas = 0;
    if (!LeerColumnas(r, t.VarsCol, columnas) || !FilasEstadisticas(r, t.VarsFil) || !Capa(r, t.Capa)) return false;
    const std::int32_t n = t.VarsFil.Count();
    if (!r.ReadI32(t.Columnas) || !r.ReadI32(t.Filas)) return false;
    // The row count is formed in 64 bits so that doubling n cannot overflow.
    if (t.Columnas != columnas || t.Filas != 2 * static_cast<std::int64_t>(n) + 1) return r.Fail();
    // Count rows carry data in column 0 alone. With 1 row variable and 8 columns, rows 0 and 1
    // have lengths 8, 0, 0 and so on, and row 2 has 9 in every column.
    const auto largo = [&](std::int32_t c, std::int32_t f) {
        if (f == 0 || f % 2 == 1) return c == 0 ? t.Columnas : 0;
        return LongitudVectorGeneral(n);
    };
    if (!Celdas(r, t.Columnas, t.Filas, largo, t.Matriz)) return false;
    return CierreDecimalesMarcas(r, t, MarcasEstFil(t));
}

}  // namespace

bool LeerCuerpo(ByteReader& r, TTabGenEstFil& t) {
    return LeerOVaciar(r, t, LeerCuerpoEstFil);
}

void EscribirCuerpo(ByteWriter& w, const TTabGenEstCol& t) {
    Estadisticas(w, t.VarsCol);
    FilasCodificadas(w, t.VarsFil);
    Capa(w, t.Capa);
    w.WriteI32(t.Columnas);
    w.WriteI32(t.Filas);
    Celdas(w, t.Matriz);
    CierreDecimalesMarcas(w, t, MarcasEstCol(t));
}

namespace {

bool LeerCuerpoEstCol(ByteReader& r, TTabGenEstCol& t) {
    std::int64_t filas = 0;
    if (!Estadisticas(r, t.VarsCol) || !LeerFilas(r, t.VarsFil, filas) || !Capa(r, t.Capa)) return false;
    const std::int32_t n = t.VarsCol.Count();
    if (!r.ReadI32(t.Columnas) || !r.ReadI32(t.Filas)) return false;
    if (t.Columnas != n + 1 || t.Filas != filas) return r.Fail();
    // Column 0 has a single count in every row, so the row argument is left unnamed.
    const auto largo = [&](std::int32_t c, std::int32_t) { return c == 0 ? 1 : LongitudVectorGeneral(n); };
    if (!Celdas(r, t.Columnas, t.Filas, largo, t.Matriz)) return false;
    return CierreDecimalesMarcas(r, t, MarcasEstCol(t));
}

}  // namespace

bool LeerCuerpo(ByteReader& r, TTabGenEstCol& t) {
    return LeerOVaciar(r, t, LeerCuerpoEstCol);
}

namespace {

template <class Tabla>
bool Anadir(const std::string& fichero, std::uint8_t tipo, const std::string& titulo, const Tabla& t) {
    // The overload of EscribirCuerpo follows from the table type; the callback holds t by
    // reference, so t must outlive the call.
    return AnadirTablaBiblioteca(fichero, tipo, titulo, [&t](ByteWriter& w) { EscribirCuerpo(w, t); });
}

template <class Tabla>
bool Leer(ByteReader& r, const std::string& titulo, Tabla& t) {
    if (!LeerCuerpo(r, t)) return false;
    // The title comes from outside the body and is set only after a full read, so a refused body
    // leaves the former title.
    t.Titulo = titulo;
    return true;
}

}  // namespace

bool GuardarTablaGeneral(const std::string& fichero, const std::string& titulo, const TTabGenFil& t) {
    // The type code must match the overload, since it identifies the kind of body stored in the
    // library.
    return Anadir(fichero, kTablaGeneralDescriptivos, titulo, t);
}
bool GuardarTablaGeneral(const std::string& fichero, const std::string& titulo, const TTabGenEstFil& t) {
    return Anadir(fichero, kTablaGeneralEstFilas, titulo, t);
}
bool GuardarTablaGeneral(const std::string& fichero, const std::string& titulo, const TTabGenEstCol& t) {
    return Anadir(fichero, kTablaGeneralEstColumnas, titulo, t);
}
bool GuardarTablaGeneral(const std::string& fichero, const std::string& titulo, const TTabGenEstCel& t) {
    return Anadir(fichero, kTablaGeneralEstCeldas, titulo, t);
}
bool CargarTablaGeneral(ByteReader& r, const std::string& titulo, TTabGenFil& t) { return Leer(r, titulo, t); }
bool CargarTablaGeneral(ByteReader& r, const std::string& titulo, TTabGenEstFil& t) { return Leer(r, titulo, t); }
bool CargarTablaGeneral(ByteReader& r, const std::string& titulo, TTabGenEstCol& t) { return Leer(r, titulo, t); }
bool CargarTablaGeneral(ByteReader& r, const std::string& titulo, TTabGenEstCel& t) { return Leer(r, titulo, t); }

namespace {

template <class Tabla>
void SoltarTabla(Tabla* t) {
    // Dropping to zero or below deletes the table, so a table never retained is freed by its first
    // release. The caller must not use the pointer afterwards.
    if (--t->NumUsos <= 0) delete t;
}

template <class Tabla>
void MostrarTabla(Tabla* t, bool forzarVentana) {
    // SalidaTabla receives two actions: saving the table to a library file and giving it up.
    SalidaTabla(
        *t, forzarVentana,
        [t](const std::string& fichero) { return GuardarTablaGeneral(fichero, t->Titulo, *t); },
        [t] {
            // Nothing is subtracted here because the caller never counted itself as a use. A table
            // that a window has retained survives and is freed later by Soltar.
            if (t->NumUsos <= 0) delete t;
        });
}

}  // namespace

// These members may delete their own object, so they do nothing after the call.
void TTabGenFil::Soltar() { SoltarTabla(this); }
void TTabGenEstFil::Soltar() { SoltarTabla(this); }
void TTabGenEstCol::Soltar() { SoltarTabla(this); }
void TTabGenEstCel::Soltar() { SoltarTabla(this); }
// After Mostrar the object may no longer exist, so it must have been made with new and the caller
// must drop its pointer.
void TTabGenFil::Mostrar(bool forzarVentana) { MostrarTabla(this, forzarVentana); }
void TTabGenEstFil::Mostrar(bool forzarVentana) { MostrarTabla(this, forzarVentana); }
void TTabGenEstCol::Mostrar(bool forzarVentana) { MostrarTabla(this, forzarVentana); }
void TTabGenEstCel::Mostrar(bool forzarVentana) { MostrarTabla(this, forzarVentana); }

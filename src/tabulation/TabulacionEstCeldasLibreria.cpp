// The tabulation with statistics in cells in the table library (kind 9).
// Counts, sizes and vector lengths read back are checked against the bytes
// of the record and against each other before anything is made of them.
#include <array>
#include <cstring>

#include "model/TypeCodes.h"
#include "platform/ByteStream.h"
#include "platform/Cp1252.h"
#include "tabulation/BasesRegistro.h"
#include "tabulation/BibliotecaTablas.h"
#include "tabulation/TabulacionEstCeldas.h"

namespace {

// Longest classification label kept on loading. A longer one is cut to this length and does not
// fail the record.
constexpr std::size_t kMaxCadena = 255;

using Opcion = bool TTabulaEstCel::*;
// The order here is the file order: EscribirCuerpo writes one boolean per entry and Cargar reads
// them back through the same array. Moving, adding or removing an entry shifts every field after
// it, so tables already stored would load with wrong options.
constexpr std::array<Opcion, 24> kOpciones = {
    &TTabulaEstCel::BCNsForaBas,      &TTabulaEstCel::BCNcForaBas,       &TTabulaEstCel::BCGuioForaBas,
    &TTabulaEstCel::BCNoDefForaBas,   &TTabulaEstCel::AliTextNoUno,      &TTabulaEstCel::AliTextFijo,
    &TTabulaEstCel::AliTextUno,       &TTabulaEstCel::EliColSenseInf,    &TTabulaEstCel::EliFilSenseInf,
    &TTabulaEstCel::EliColSenseInfEsp, &TTabulaEstCel::EliFilSenseInfEsp, &TTabulaEstCel::EliNomVar,
    &TTabulaEstCel::EliTexExt,        &TTabulaEstCel::EliFilTot,         &TTabulaEstCel::EliColTot,
    &TTabulaEstCel::EliInfBas,        &TTabulaEstCel::MosColNs,          &TTabulaEstCel::MosColNc,
    &TTabulaEstCel::MosColFilt,       &TTabulaEstCel::MosColNoDefs,      &TTabulaEstCel::MosFilNs,
    &TTabulaEstCel::MosFilNc,         &TTabulaEstCel::MosFilFilt,        &TTabulaEstCel::MosFilNoDef};


// The text is read whole and cut afterwards, so the reader always moves past the full stored
// length and the next field starts in the right place. The cut limits only what is kept.
bool LeerCadena(ByteReader& r, std::string& texto, std::size_t maximo) {
    if (!r.ReadShortText(texto)) return false;
    texto = cp1252::Left(texto, maximo);
    return true;
}

// Must stay field for field in step with CargarRegistros, which reads the same sequence.
void EscribirRegistros(ByteWriter& w, const TVarFilTabList& registros) {
    w.WriteI32(registros.Count());
    for (int i = 0; i < registros.Count(); ++i) {
        const TVarFilTab& v = registros.Elemento(i);
        w.WriteI32(v.Variable);
        EscribirCadenaTabla(w, v.Nombre);
        w.WriteU8(TipoVarAFichero(v.TipoVar));
        EscribirCadenaTabla(w, v.Texto);
        w.WriteI32(v.Posicion);
        EscribirCadenaTabla(w, v.NombreBase);
        EscribirCadenaTabla(w, v.DefinicionBase);
        w.WriteI32(v.NumCodigos);
        // A missing classification is stored as zero entries. It comes back as an empty list, not
        // as a null pointer, because CargarRegistros always creates one.
        const int entradas = v.Clasificacion ? v.Clasificacion->Count() : 0;
        w.WriteI32(entradas);
        for (int k = 0; k < entradas; ++k) {
            w.WriteI32(v.Clasificacion->Elemento(k).Codigo);
            EscribirCadenaTabla(w, v.Clasificacion->Elemento(k).Etiqueta);
        }
    }
}

}  // namespace

// Cargar reads these fields in exactly this order and nothing marks where one ends, so a change
// here needs the same change there.
void TTabulaEstCel::EscribirCuerpo(ByteWriter& w) const {
    w.WriteU8(ModoTabulacion);
    EscribirRegistros(w, VarsCol);
    EscribirRegistros(w, VarsFil);
    w.WriteI32(NumVarCel());
    for (int a = 0; a < NumVarCel(); ++a) {
        const TVarTabGen& c = VarsCel.Elemento(a);
        w.WriteI32(c.Variable);
        EscribirCadenaTabla(w, c.Nombre);
        w.WriteI32(c.Estadisticos.Count());
        w.WriteI32s(c.Estadisticos.Items().data(), c.Estadisticos.Items().size());
    }
    w.WriteI32(VarSeleccion);
    w.WriteI32(CodSeleccion);
    EscribirCadenaTabla(w, NombreVarSeleccion);
    EscribirCadenaTabla(w, TextoCodSeleccion);
    // Without a usable arena the sizes go out as 0 by 0, so no vectors follow. CargarArena then
    // finds nothing to read and leaves Arena unset, while the rest of the table still loads.
    const bool conArena = Arena && Arena->Valido();
    w.WriteI32(conArena ? NumColumnas : 0);
    w.WriteI32(conArena ? NumFilas : 0);
    // Stored a second time, after the cell variable list itself, so that CargarArena can check the
    // two against each other.
    w.WriteI32(NumVarCel());
    const int largo = LargoVector();
    for (int f = 0; conArena && f < NumFilas; ++f)
        for (int c = 0; c < NumColumnas; ++c)
            for (int a = 0; a < NumVarCel(); ++a) {
                // Each vector carries its own length, which lets the loader notice a vector laid
                // out for another number of values.
                w.WriteI32(largo);
                w.WriteDoubles(Sumas(c, f, a), static_cast<std::size_t>(largo));
            }
    for (const Opcion o : kOpciones) w.WriteBool(this->*o);
    w.WriteI32(DecEst);
    w.WriteI32(DecPor);
    EscribirCadenaTabla(w, Cabecera);
    w.WriteU8(AlinCabecera);
    EscribirCadenaTabla(w, Pie);
    w.WriteU8(AlinPie);
    w.WriteBool(ConPorcentajes);
    EscribirCadenaTabla(w, TextoSeleccion);
    EscribirCadenaTabla(w, TextoCapa);
}

bool TTabulaEstCel::CargarRegistros(ByteReader& r, TVarFilTabList& registros) {
    std::int32_t n = 0;
    // 21 is the least a record can take: four bytes for each of Variable, Posicion, NumCodigos and
    // the entry count, one for the type and one for each of the four texts when empty (16 + 1 +
    // 4). An impossible count is refused before the loop adds anything.
    if (!r.ReadCount(n, 21)) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        TVarFilTab* v = registros.Anadir();
        std::uint8_t tipo = 0;
        std::int32_t entradas = 0;
        if (!v || !r.ReadI32(v->Variable) || !LeerCadena(r, v->Nombre, kMaxNombreRegistroTabla) || !r.ReadU8(tipo) ||
            !LeerCadena(r, v->Texto, kMaxTextoRegistroTabla) || !r.ReadI32(v->Posicion) ||
            !LeerCadena(r, v->NombreBase, kMaxNombreRegistroTabla) ||
            !LeerCadena(r, v->DefinicionBase, kMaxDefinicionBaseRegistroTabla) || !r.ReadI32(v->NumCodigos) ||
            v->NumCodigos < 0 || !r.ReadCount(entradas, 5))
            return false;
        // Needs NombreBase and DefinicionBase already filled in, so it comes after the whole
        // record has been read.
        ResolverBaseRegistro(*v);
        v->TipoVar = TipoVarDeFichero(tipo);
        v->Clasificacion = std::make_unique<TCodComList>();
        for (std::int32_t k = 0; k < entradas; ++k) {
            TCodCom* e = v->Clasificacion->NuevoElemento();
            if (!e || !r.ReadI32(e->Codigo) || !LeerCadena(r, e->Etiqueta, kMaxCadena)) return false;
        }
    }
    return true;
}

bool TTabulaEstCel::CargarArena(ByteReader& r) {
    std::int32_t columnas = 0, filas = 0, n = 0;
    // The cell variables must be loaded before this point, since the stored count is compared with
    // NumVarCel(). A mismatch would place every sum in the wrong vector.
    if (!r.ReadI32(columnas) || !r.ReadI32(filas) || !r.ReadI32(n) || columnas < 0 || filas < 0 || n != NumVarCel())
        return r.Fail();
    NumColumnas = columnas;
    NumFilas = filas;
    const std::int64_t largo = LargoVector();
    const std::int64_t vectores = static_cast<std::int64_t>(columnas) * filas * n;
    // A vector takes 4 bytes of length plus 8 per value, so one of 9 values needs 4 + 8 * 9 = 76.
    // Checking the total first keeps a false size from causing a huge allocation.
    if (!r.FitsItems(vectores, static_cast<std::size_t>(4 + 8 * largo))) return r.Fail();
    // An empty table is valid and keeps no arena, matching what the writer does when it has none.
    if (vectores == 0) return true;
    Arena = std::make_unique<TMemDouble>(vectores * largo);
    if (!Arena->Valido()) return false;
    double* d = Arena->Datos();
    std::vector<double> valores;
    for (std::int64_t k = 0; k < vectores; ++k) {
        std::int32_t l = 0;
        // The offset k * largo below holds only if all vectors have the same length, so any other
        // length fails the load.
        if (!r.ReadI32(l) || l != largo) return r.Fail();
        if (!r.ReadDoubles(valores, static_cast<std::size_t>(largo))) return false;
        std::memcpy(d + k * largo, valores.data(), valores.size() * sizeof(double));
    }
    return true;
}

// On false the object keeps whatever was read up to the failure, so it must not be used as a
// table. The lists are appended to, not replaced, so loading needs a fresh object.
bool TTabulaEstCel::Cargar(ByteReader& r, const std::string& titulo) {
    Titulo = titulo;
    std::int32_t n = 0;
    // A cell variable takes at least 9 bytes: its number (4), an empty name (1) and the count of
    // its statistics (4).
    if (!r.ReadU8(ModoTabulacion) || !CargarRegistros(r, VarsCol) || !CargarRegistros(r, VarsFil) ||
        !r.ReadCount(n, 9))
        return false;
    for (std::int32_t i = 0; i < n; ++i) {
        TVarTabGen* c = VarsCel.Anadir();
        std::int32_t codigos = 0;
        std::vector<std::int32_t> valores;
        if (!c || !r.ReadI32(c->Variable) || !LeerCadena(r, c->Nombre, kMaxNombreRegistroTabla) ||
            !r.ReadCount(codigos, 4) || !r.ReadI32s(valores, static_cast<std::size_t>(codigos)))
            return false;
        for (const std::int32_t v : valores) c->Estadisticos.Anadir(v);
    }
    // CargarArena sits here both because its data follows these fields and because VarsCel is
    // complete by now, which its count check and the vector length depend on.
    if (!r.ReadI32(VarSeleccion) || !r.ReadI32(CodSeleccion) || !r.ReadShortText(NombreVarSeleccion) ||
        !r.ReadShortText(TextoCodSeleccion) || !CargarArena(r))
        return false;
    for (const Opcion o : kOpciones)
        if (!r.ReadBool(this->*o)) return false;
    return r.ReadI32(DecEst) && r.ReadI32(DecPor) && r.ReadShortText(Cabecera) && r.ReadU8(AlinCabecera) &&
           r.ReadShortText(Pie) && r.ReadU8(AlinPie) && r.ReadBool(ConPorcentajes) && r.ReadShortText(TextoSeleccion) &&
           r.ReadShortText(TextoCapa);
}

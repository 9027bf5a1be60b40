// The general tabulation's record in the table library (kind 8) and its
// output step. The variable, block, cell and contrast records are fixed-size
// raw blocks whose byte layout is part of the format, written and read field
// by field in offset order. Every count, size and index read back is checked
// against the record's bytes, the matrix and the block lists before use.
#include <cstring>

#include "model/Variable.h"
#include "platform/ByteStream.h"
#include "tabulation/BibliotecaTablas.h"
#include "tabulation/Tabulacion.h"

namespace {

// Turns a tabulation into a byte record for the table library, reads it back, and hands the
// finished table to the output step. EscribirCuerpo and Cargar mirror each other: options first,
// then variables, column and row blocks, texts and display orders, the matrix, and a marked
// section of size-prefixed chunks. Nothing in the stream names a field, so the two sides agree
// only through identical order and widths. Loading has to follow that order too, because blocks
// are linked to variables already read, and the matrix dimensions are what the cell indices are
// checked against.
constexpr std::size_t kLargoVariable = 1672;
// The raw sizes serve only as lower bounds when a count is read; no write uses them. A change to a
// record's fields must therefore be carried into its constant by hand.
constexpr std::size_t kLargoBloque = 224;
// This is 224 bytes up to and including Peso; the cell count that follows is extra, hence the + 4
// where blocks are counted.
constexpr std::size_t kLargoCelda = 64;
constexpr std::size_t kLargoContraste = 320;
constexpr std::size_t kMaxCadena = 255;
constexpr const char* kMarcaPropiedades = "NEWPROP";


// Writes a count and then the values, the form LeerEnteros expects. An empty list is just the four
// bytes of a zero count.
void Enteros(ByteWriter& w, const TIntegerList& lista) {
    w.WriteI32(lista.Count());
    w.WriteI32s(lista.Items().data(), lista.Items().size());
}

void Cadenas(ByteWriter& w, const std::vector<std::string>& lista) {
    w.WriteI32(static_cast<std::int32_t>(lista.size()));
    for (const std::string& s : lista) EscribirCadenaTabla(w, s);
}

// Reads into a local vector first, so the caller's list keeps its old content if the count or the
// values cannot be read. The 4 is the size of one item, which lets ReadCount refuse a count the
// remaining bytes cannot hold.
bool LeerEnteros(ByteReader& r, TIntegerList& lista) {
    std::int32_t n = 0;
    std::vector<std::int32_t> valores;
    if (!r.ReadCount(n, 4) || !r.ReadI32s(valores, static_cast<std::size_t>(n))) return false;
    lista.Clear();
    for (const std::int32_t v : valores) lista.Anadir(v);
    return true;
}

// An empty string still takes its length byte, so 1 is the smallest size per item. A failure
// midway leaves the list with its full count but only the first strings filled.
bool LeerCadenas(ByteReader& r, std::vector<std::string>& lista) {
    std::int32_t n = 0;
    if (!r.ReadCount(n, 1)) return false;
    lista.assign(static_cast<std::size_t>(n), {});
    for (std::string& s : lista)
        if (!r.ReadShortText(s)) return false;
    return true;
}

// Reads one flag per pointer, in the order given, and stops at the first failure. The order of the
// pointers is the order of the bytes, so it must match the list of flags on the writing side.
bool LeerFlags(ByteReader& r, std::initializer_list<bool*> flags) {
    for (bool* f : flags)
        if (!r.ReadBool(*f)) return false;
    return true;
}

// ---- the variable record: raw block, then its lists

void EscribirRegistroVariable(ByteWriter& w, const TVarTab& v) {
    // The raw block adds up to 1672 bytes because each short field takes one byte more than its
    // capacity: 4 + 21 + 1 + 201 + 129 + 12 gives 368, five texts of 256 bring it to 1648, and 1 +
    // 19 + 4 complete it. Adding or resizing a field without adjusting the zero filling shifts
    // everything after it.
    w.WriteI32(v.Variable);
    EscribirCampoCorto(w, v.Nombre, 20);
    w.WriteU8(v.TipoVar);
    EscribirCampoCorto(w, v.Texto, 200);
    EscribirCampoCorto(w, v.Alias, 128);
    w.WriteZeros(4);
    w.WriteI32(v.NumClasif);
    w.WriteZeros(4);
    for (const std::string* t : {&v.TextoNS, &v.TextoNC, &v.TextoGuion, &v.TextoNoDef, &v.TextoAgrEsp})
        EscribirCampoCorto(w, *t, kMaxCadena);
    w.WriteBool(v.TieneRangos);
    w.WriteZeros(3 + 16);
    for (const bool f : {v.MostrarInfBase, v.MostrarNombre, v.MostrarTexto, v.ModoRespuestas}) w.WriteBool(f);
    // A variable without a classification object is written as having zero entries. It comes back
    // with an empty list rather than a null pointer, since LeerClasificacion creates one in either
    // case.
    const int clasif = v.Clasificacion ? v.Clasificacion->Count() : 0;
    w.WriteI32(clasif);
    for (int i = 0; i < clasif; ++i) {
        const TCodCom& e = v.Clasificacion->Elemento(i);
        w.WriteI32(e.Codigo);
        EscribirCadenaTabla(w, e.Etiqueta);
    }
    Cadenas(w, v.Rangos);
    Cadenas(w, v.NombresGrupos);
    Enteros(w, v.PadresGrupos);
    Enteros(w, v.GruposCodigos);
}

// An entry needs at least 5 bytes: a 4-byte code and the length byte of an empty label. NumClasif
// is set only after every entry has been read, so it agrees with the list.
bool LeerClasificacion(ByteReader& r, TVarTab& v) {
    std::int32_t n = 0;
    if (!r.ReadCount(n, 5)) return false;
    v.Clasificacion = std::make_unique<TCodComList>();
    for (std::int32_t i = 0; i < n; ++i) {
        TCodCom* e = v.Clasificacion->NuevoElemento();
        if (!e || !r.ReadI32(e->Codigo) || !r.ReadShortText(e->Etiqueta)) return false;
    }
    v.NumClasif = n;
    return true;
}

bool LeerRegistroVariable(ByteReader& r, TVarTab& v) {
    std::int32_t clasifGuardada = 0;
    if (!r.ReadI32(v.Variable) || !LeerCampoCorto(r, v.Nombre, 20) || !r.ReadU8(v.TipoVar) ||
        !LeerCampoCorto(r, v.Texto, 200) || !LeerCampoCorto(r, v.Alias, 128) || !r.Skip(4) ||
        !r.ReadI32(clasifGuardada) || !r.Skip(4))
        return false;
    for (std::string* t : {&v.TextoNS, &v.TextoNC, &v.TextoGuion, &v.TextoNoDef, &v.TextoAgrEsp})
        if (!LeerCampoCorto(r, *t, kMaxCadena)) return false;
    if (!r.ReadBool(v.TieneRangos) || !r.Skip(3 + 16) ||
        !LeerFlags(r, {&v.MostrarInfBase, &v.MostrarNombre, &v.MostrarTexto, &v.ModoRespuestas}))
        return false;
    // The record carries no value for this option, so it is set explicitly.
    v.PorcNoPonderado = false;
    // The count of the raw block is not trusted: the entries read give it.
    return LeerClasificacion(r, v) && LeerCadenas(r, v.Rangos) && LeerCadenas(r, v.NombresGrupos) &&
           LeerEnteros(r, v.PadresGrupos) && LeerEnteros(r, v.GruposCodigos);
}

// ---- header blocks and cells

void EscribirCelda(ByteWriter& w, const TDefCabTab& c) {
    // A cell is 64 bytes whatever its class. The common part fills 41 (6 flags, 2 filler, 4, two
    // doubles, three integers and the class byte), and every branch below must add exactly 23: 3 +
    // 4 + 16 for a code, 1 + 12 + 10 for a statistic, 1 + 22 for a text.
    for (const bool f : {c.Acierto, c.Visible, c.Marca, c.Primera, c.Ultima, c.Recuento}) w.WriteBool(f);
    w.WriteZeros(2);
    w.WriteI32(c.Rango);
    w.WriteDouble(c.Minimo);
    w.WriteDouble(c.Maximo);
    w.WriteI32(c.BloqueParejo);
    w.WriteI32(c.RangoParejo);
    w.WriteI32(c.Indice);
    w.WriteU8(c.Clase);
    if (c.Clase == kClaseCodigo) {
        w.WriteZeros(3);
        w.WriteI32(c.Codigo);
        w.WriteZeros(16);
    } else if (c.Clase == kClaseEstadistico) {
        // The type byte comes straight after the class, with no filler, so the three integers sit
        // at unaligned offsets. That is harmless because the fields are written one at a time and
        // never copied as a struct.
        w.WriteU8(c.Tipo);
        w.WriteI32(c.Codigo);
        w.WriteI32(c.IndicePropio);
        w.WriteI32(c.CodigoBase);
        w.WriteZeros(10);
    } else if (c.Clase == 2 || c.Clase == 3) {
        EscribirCampoCorto(w, c.Texto, 22);
    } else {
        w.WriteZeros(23);
    }
}

// Reads the common part first, since the class byte at its end decides how the last 23 bytes are
// understood. Fields belonging to other classes are not touched and keep the values of a new cell.
// An unknown class is accepted and its tail skipped, so the next cell still starts in the right
// place.
bool LeerCelda(ByteReader& r, TDefCabTab& c) {
    if (!LeerFlags(r, {&c.Acierto, &c.Visible, &c.Marca, &c.Primera, &c.Ultima, &c.Recuento}) || !r.Skip(2) ||
        !r.ReadI32(c.Rango) || !r.ReadDouble(c.Minimo) || !r.ReadDouble(c.Maximo) || !r.ReadI32(c.BloqueParejo) ||
        !r.ReadI32(c.RangoParejo) || !r.ReadI32(c.Indice) || !r.ReadU8(c.Clase))
        return false;
    if (c.Clase == kClaseCodigo) return r.Skip(3) && r.ReadI32(c.Codigo) && r.Skip(16);
    if (c.Clase == kClaseEstadistico)
        return r.ReadU8(c.Tipo) && r.ReadI32(c.Codigo) && r.ReadI32(c.IndicePropio) && r.ReadI32(c.CodigoBase) &&
               r.Skip(10);
    if (c.Clase == 2 || c.Clase == 3) return LeerCampoCorto(r, c.Texto, 22);
    return r.Skip(23);
}

// Writes the fixed 224 bytes, then the cell count and the cells. RegVariable is a pointer and is
// not stored; CargarRegistros finds it again from the number in Variable.
void EscribirBloque(ByteWriter& w, const TDefCabTabVar& b) {
    w.WriteZeros(4);
    w.WriteI32(b.PrimeraCelda);
    w.WriteZeros(8);
    w.WriteI32(b.Variable);
    w.WriteI32(b.Base);
    EscribirCampoCorto(w, b.NombreBase, 128);
    w.WriteZeros(3);
    w.WriteI32(b.VarPonderacion);
    EscribirCampoCorto(w, b.NombrePonderacion, 20);
    w.WriteZeros(3);
    w.WriteI32(b.Indice);
    for (const bool f : {b.EnBase, b.ConFrecuencias, b.ConEstadisticos, b.Multiple, b.CategoriaConEstad,
                         b.ConTStudent, b.ConCorrelacion, b.ConRatio, b.Salto})
        w.WriteBool(f);
    w.WriteZeros(3);
    w.WriteI32(b.DecEst);
    w.WriteI32(b.DecPor);
    w.WriteDouble(b.Valor);
    w.WriteDouble(b.Peso);
    w.WriteI32(static_cast<std::int32_t>(b.Celdas.size()));
    for (const TDefCabTab& c : b.Celdas) EscribirCelda(w, c);
}

bool LeerBloque(ByteReader& r, TDefCabTabVar& b) {
    if (!r.Skip(4) || !r.ReadI32(b.PrimeraCelda) || !r.Skip(8) || !r.ReadI32(b.Variable) || !r.ReadI32(b.Base) ||
        !LeerCampoCorto(r, b.NombreBase, 128) || !r.Skip(3) || !r.ReadI32(b.VarPonderacion) ||
        !LeerCampoCorto(r, b.NombrePonderacion, 20) || !r.Skip(3) || !r.ReadI32(b.Indice) ||
        !LeerFlags(r, {&b.EnBase, &b.ConFrecuencias, &b.ConEstadisticos, &b.Multiple, &b.CategoriaConEstad,
                       &b.ConTStudent, &b.ConCorrelacion, &b.ConRatio, &b.Salto}) ||
        !r.Skip(3) || !r.ReadI32(b.DecEst) || !r.ReadI32(b.DecPor) || !r.ReadDouble(b.Valor) ||
        !r.ReadDouble(b.Peso))
        return false;
    std::int32_t n = 0;
    // The count is checked against 64 bytes per cell before the vector is sized, so a damaged
    // count cannot cause a huge allocation.
    if (!r.ReadCount(n, kLargoCelda)) return false;
    b.Celdas.assign(static_cast<std::size_t>(n), {});
    for (TDefCabTab& c : b.Celdas)
        if (!LeerCelda(r, c)) return false;
    return true;
}

// The range is half open: with limits 0 and 5, 4 passes and 5 does not. When both limits are 0
// nothing passes.
bool DentroDe(std::int32_t v, std::int32_t desde, std::int32_t hasta) { return v >= desde && v < hasta; }

// Indices that later code follows unchecked: cells into the matrix, display
// orders into the block lists, blocks into the variable records.
bool BloquesCoherentes(const std::vector<TDefCabTabVar>& bloques, const TIntegerList& orden, std::int32_t tamano) {
    // An order entry is a position in the block list, so with 3 blocks only 0 to 2 are accepted.
    // Only the range is tested: repeated entries, or an order shorter than the list, pass.
    const auto n = static_cast<std::int32_t>(bloques.size());
    for (const std::int32_t o : orden.Items())
        if (!DentroDe(o, 0, n)) return false;
    for (const TDefCabTabVar& b : bloques) {
        // A negative number means the block has no variable and is allowed. A number of 0 or more
        // must have been matched to a record, so the links have to be made before this check runs.
        if (b.Variable >= 0 && !b.RegVariable) return false;
        for (const TDefCabTab& c : b.Celdas) {
            if (!DentroDe(c.Indice, 0, tamano)) return false;
            // IndicePropio is a second matrix position only in this kind of statistic cell. In
            // other cells it is not checked here, so code that uses it as an index there must test
            // it first.
            if (c.Clase == kClaseEstadistico && c.Tipo == kCeldaBaseCodigo && !DentroDe(c.IndicePropio, 0, tamano))
                return false;
        }
    }
    return true;
}

// ---- the chunks after the matrix

void EscribirContraste(ByteWriter& w, const TContrasteTabla& k) {
    // The fields take 41 + 256 + 1 + 22 = 320 bytes, the size the reader uses to check the
    // contrast count. The parsed values, types and operators are not stored, as the formula is
    // enough to build them again.
    EscribirCampoCorto(w, k.Nombre, 40);
    EscribirCampoCorto(w, k.Formula, kMaxCadena);
    w.WriteU8(k.Tipo);
    w.WriteZeros(22);
}

bool LeerContraste(ByteReader& r, TContrasteTabla& k) {
    if (!LeerCampoCorto(r, k.Nombre, 40) || !LeerCampoCorto(r, k.Formula, kMaxCadena) || !r.ReadU8(k.Tipo) ||
        !r.Skip(22))
        return false;
    // Rebuilds the three parsed lists from the formula text, so they cannot disagree with what was
    // stored.
    AnalizarFormulaContraste(k.Formula, k.Valores, k.Tipos, k.Operadores);
    return true;
}

// Puts a 4-byte size before the content. That size lets ReadBlock confine each chunk to its own
// reader, so a chunk's loader can use AtEnd to notice that later fields are absent.
void Trozo(ByteWriter& acumulado, const ByteWriter& trozo) {
    acumulado.WriteI32(static_cast<std::int32_t>(trozo.Bytes().size()));
    acumulado.WriteBytes(trozo.Bytes());
}

// The block chunks are empty: a size 0 for each block and each of its cells.
void TrozosVacios(ByteWriter& acumulado, const std::vector<TDefCabTabVar>& bloques) {
    // A zero size is four zero bytes, so a block with 3 cells adds 4 * (1 + 3) = 16 bytes.
    for (const TDefCabTabVar& b : bloques) acumulado.WriteZeros(4 * (1 + b.Celdas.size()));
}

// Steps over one chunk for the block and one for each cell, which is why the inner loop runs up to
// and including the cell count. Chunks with content are accepted too, and their content is
// ignored.
bool SaltarTrozos(ByteReader& r, const std::vector<TDefCabTabVar>& bloques) {
    ByteReader trozo;
    for (const TDefCabTabVar& b : bloques)
        for (std::size_t i = 0; i <= b.Celdas.size(); ++i)
            if (!r.ReadBlock(trozo)) return false;
    return true;
}

}  // namespace

// ---- writing

void TTabulacion::GuardarPropiedades(ByteWriter& w) const {
    // The names are joined with a line break after each one and no count. The flag goes last, in a
    // single byte, so the reader can take everything before the final byte as text.
    std::string nombres;
    for (const std::string& n : NombresBasesCodigos) nombres += n + "\r\n";
    w.WriteBytes(w.EncodeChars(nombres));
    w.WriteBool(HayBasesCodigos);
}

// Three parts in a fixed order: contrasts, code assignments, captions. CargarPropiedadesVariable
// accepts a chunk that ends after the first or second part, so new data belongs at the end.
void TTabulacion::GuardarPropiedadesVariable(ByteWriter& w, const TVarTab& variable) const {
    w.WriteI32(static_cast<std::int32_t>(variable.Contrastes.size()));
    for (const TContrasteTabla& k : variable.Contrastes) EscribirContraste(w, k);
    w.WriteI32(variable.AsigCodigos.Count());
    for (int i = 0; i < variable.AsigCodigos.Count(); ++i) {
        w.WriteI32(variable.AsigCodigos.Elemento(i));
        // AsigCodigos sets the number of triples, and shorter companion lists are padded with -1
        // for the base and 0 for the weighting. With codes {5, 7} and bases {2}, the second triple
        // has base -1.
        w.WriteI32(i < variable.AsigBases.Count() ? variable.AsigBases.Elemento(i) : -1);
        w.WriteI32(i < variable.AsigPonderadas.Count() ? variable.AsigPonderadas.Elemento(i) : 0);
    }
    w.WriteBool(variable.CodigosConBases);
    w.WriteBool(variable.MostrarNomCodBases);
    // A table read back keeps its captions in the table only.
    for (std::size_t i = 0; i < TVarTab::kNumEtiquetas; ++i)
        w.WriteText(variable.Etiquetas[i].empty() ? Etiquetas[i] : variable.Etiquetas[i]);
}

// Any change to the order or width of a field here must be repeated in Cargar or the method it
// calls for that part. The constant false among the flags holds a byte that Cargar reads into a
// local and drops.
void TTabulacion::EscribirCuerpo(ByteWriter& w) const {
    w.WriteU8(ModoTabulacion);
    for (const bool f : {AliTextCero, AliTextDos, EliFilTot, EliColTot, EliInfBas, false, SinColumnas,
                         HayEstadisticos, HayFrecuencias, HayFrecuenciasFil, HayFrecuenciasCol})
        w.WriteBool(f);
    w.WriteI32(DecEst);
    w.WriteI32(DecPor);
    EscribirCadenaTabla(w, Cabecera);
    w.WriteU8(AlinCabecera);
    EscribirCadenaTabla(w, Pie);
    w.WriteU8(AlinPie);
    w.WriteBool(EliTotsNoPon);
    w.WriteI32(VarPonderacion);
    EscribirCadenaTabla(w, LineaCab1);
    EscribirCadenaTabla(w, LineaCab2);
    w.WriteBool(IndicadorJhi);
    w.WriteBool(PruebaT);
    w.WriteI32(ReservaPrueba);
    w.WriteU8(AmbitoVariable);
    Enteros(w, ParesPrueba);
    Enteros(w, ParesContra);
    w.WriteI32(VarSeleccion);
    w.WriteI32(CodSeleccion);
    w.WriteI32(static_cast<std::int32_t>(Variables.size()));
    for (const auto& v : Variables) EscribirRegistroVariable(w, *v);
    for (const std::vector<TDefCabTabVar>* lado : {&BloquesCol, &BloquesFil}) {
        w.WriteI32(static_cast<std::int32_t>(lado->size()));
        for (const TDefCabTabVar& b : *lado) EscribirBloque(w, b);
    }
    Cadenas(w, TextosCol);
    Cadenas(w, TextosFil);
    Enteros(w, OrdenCol);
    Enteros(w, OrdenFil);
    // Without a valid matrix both dimensions are written as 0, so the reader expects no values
    // even if NumColumnas and NumFilas hold something else.
    const bool conMatriz = Matriz && Matriz->Valido();
    w.WriteI32(conMatriz ? NumColumnas : 0);
    w.WriteI32(conMatriz ? NumFilas : 0);
    if (conMatriz) w.WriteDoubles(Matriz->Datos(), static_cast<std::size_t>(NumColumnas) * NumFilas);
    EscribirCadenaTabla(w, kMarcaPropiedades);
    // The chunks are gathered in a separate writer because the section's total size has to be
    // written before its content.
    ByteWriter acumulado;
    ByteWriter trozo;
    GuardarPropiedades(trozo);
    Trozo(acumulado, trozo);
    // Chunks carry no identifier and are matched by position: the table's own first, then one per
    // variable in the order of Variables, then the column and row blocks.
    for (const auto& v : Variables) {
        trozo = ByteWriter();
        GuardarPropiedadesVariable(trozo, *v);
        Trozo(acumulado, trozo);
    }
    TrozosVacios(acumulado, BloquesCol);
    TrozosVacios(acumulado, BloquesFil);
    w.WriteI32(static_cast<std::int32_t>(acumulado.Bytes().size()));
    w.WriteBytes(acumulado.Bytes());
}

// The library function receives the body as a callback that writes this object's record; the kind
// and title are passed separately, and the body does not contain the title.
bool TTabulacion::Guardar(const std::string& fichero, const std::string& titulo) const {
    return AnadirTablaBiblioteca(fichero, kTablaTabulacion, titulo, [this](ByteWriter& w) { EscribirCuerpo(w); });
}

// Gives the output step two callbacks, one to save the table under its current title and one to
// destroy it. Both hold a plain pointer to this object, so it must still exist when either is
// called.
void TTabulacion::Mostrar(bool forzarVentana) {
    SalidaTabla(
        *this, forzarVentana, [this](const std::string& fichero) { return Guardar(fichero, Titulo); },
        [this] { Destruir(this); });
}

// The use count is lowered before Destruir is called, so that call already sees the object without
// this use.
void TTabulacion::Soltar() {
    --NumUsos;
    Destruir(this);
}

// ---- reading

bool TTabulacion::CargarPropiedades(ByteReader& r) {
    // An empty chunk is valid and leaves the names and the flag as they were. The test also
    // protects the Remaining() - 1 below, which needs at least one byte.
    if (r.AtEnd()) return true;
    std::string texto;
    if (!r.ReadChars(r.Remaining() - 1, texto) || !r.ReadBool(HayBasesCodigos)) return false;
    NombresBasesCodigos.clear();
    std::size_t desde = 0;
    // Cuts the text at each line break. For "A\r\nB\r\n" the breaks are found at 1 and 4, giving
    // "A" and "B", and desde ends at 6, the text's length, so no empty name is added. A last name
    // without a break is still picked up after the loop.
    for (std::size_t fin = texto.find("\r\n"); fin != std::string::npos; fin = texto.find("\r\n", desde)) {
        NombresBasesCodigos.push_back(texto.substr(desde, fin - desde));
        desde = fin + 2;
    }
    if (desde < texto.size()) NombresBasesCodigos.push_back(texto.substr(desde));
    return true;
}

// Entries are appended to the assignment lists without clearing them, so the variable must be a
// new one, as those made by CargarRegistros are.
bool TTabulacion::CargarPropiedadesVariable(ByteReader& r, TVarTab& variable) {
    std::int32_t n = 0;
    if (!r.ReadCount(n, kLargoContraste)) return false;
    variable.Contrastes.assign(static_cast<std::size_t>(n), {});
    for (TContrasteTabla& k : variable.Contrastes)
        if (!LeerContraste(r, k)) return false;
    if (r.AtEnd()) return true;
    // A triple is three 4-byte integers, hence 12 bytes per item.
    if (!r.ReadCount(n, 12)) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        std::int32_t codigo = 0, base = 0, ponderada = 0;
        if (!r.ReadI32(codigo) || !r.ReadI32(base) || !r.ReadI32(ponderada)) return false;
        variable.AsigCodigos.Anadir(codigo);
        variable.AsigBases.Anadir(base);
        variable.AsigPonderadas.Anadir(ponderada);
    }
    if (!r.ReadBool(variable.CodigosConBases) || !r.ReadBool(variable.MostrarNomCodBases)) return false;
    if (r.AtEnd()) return true;
    for (std::string& e : Etiquetas)
        if (!r.ReadText(e)) return false;
    return true;
}

// The fields are read through one short-circuit chain, so the first failure stops the load. On
// false the object may be partly filled and should not be used as a table.
bool TTabulacion::Cargar(ByteReader& r, const std::string& titulo) {
    Titulo = titulo;
    bool reservado = false;
    if (!r.ReadU8(ModoTabulacion) ||
        !LeerFlags(r, {&AliTextCero, &AliTextDos, &EliFilTot, &EliColTot, &EliInfBas, &reservado, &SinColumnas,
                       &HayEstadisticos, &HayFrecuencias, &HayFrecuenciasFil, &HayFrecuenciasCol}) ||
        !r.ReadI32(DecEst) || !r.ReadI32(DecPor) || !r.ReadShortText(Cabecera) || !r.ReadU8(AlinCabecera) ||
        !r.ReadShortText(Pie) || !r.ReadU8(AlinPie) || !r.ReadBool(EliTotsNoPon) || !r.ReadI32(VarPonderacion) ||
        !r.ReadShortText(LineaCab1) || !r.ReadShortText(LineaCab2) || !r.ReadBool(IndicadorJhi) ||
        !r.ReadBool(PruebaT) || !r.ReadI32(ReservaPrueba) || !r.ReadU8(AmbitoVariable) ||
        !LeerEnteros(r, ParesPrueba) || !LeerEnteros(r, ParesContra) || !r.ReadI32(VarSeleccion) ||
        !r.ReadI32(CodSeleccion))
        return false;
    return CargarRegistros(r) && CargarMatriz(r) && CargarSeccionPropiedades(r);
}

bool TTabulacion::CargarRegistros(ByteReader& r) {
    std::int32_t n = 0;
    // The smallest variable record is the raw block plus five empty lists, each a 4-byte count:
    // 1672 + 20 = 1692 bytes.
    if (!r.ReadCount(n, kLargoVariable + 20)) return false;
    Variables.clear();
    for (std::int32_t i = 0; i < n; ++i) {
        auto v = std::make_unique<TVarTab>();
        if (!LeerRegistroVariable(r, *v)) return false;
        Variables.push_back(std::move(v));
    }
    for (std::vector<TDefCabTabVar>* lado : {&BloquesCol, &BloquesFil}) {
        if (!r.ReadCount(n, kLargoBloque + 4)) return false;
        lado->assign(static_cast<std::size_t>(n), {});
        for (TDefCabTabVar& b : *lado) {
            if (!LeerBloque(r, b)) return false;
            b.RegVariable = nullptr;
            // The pointer refers to an object owned by Variables, so it is valid only while that
            // entry lives. The search does not stop at a match: if two records share a number, the
            // later one is linked.
            for (const auto& v : Variables)
                if (b.Variable >= 0 && v->Variable == b.Variable) b.RegVariable = v.get();
        }
    }
    return LeerCadenas(r, TextosCol) && LeerCadenas(r, TextosFil) && LeerEnteros(r, OrdenCol) &&
           LeerEnteros(r, OrdenFil);
}

// Checks everything before it allocates. Dimensions, available bytes and cell indices are tested
// first, and NumColumnas and NumFilas change only once those tests have passed.
bool TTabulacion::CargarMatriz(ByteReader& r) {
    std::int32_t columnas = 0, filas = 0;
    if (!r.ReadI32(columnas) || !r.ReadI32(filas) || columnas < 0 || filas < 0) return r.Fail();
    // The product is taken in 64 bits, because two valid 32-bit dimensions can overflow: 50000 by
    // 50000 is 2,500,000,000, above the 32-bit limit of 2,147,483,647.
    const std::int64_t n = static_cast<std::int64_t>(columnas) * filas;
    if (!r.FitsItems(n, sizeof(double))) return r.Fail();
    // Column blocks index columns and row blocks index rows, so each side has its own limit. If a
    // dimension is 0, a single cell on that side is enough to reject the record.
    if (!BloquesCoherentes(BloquesCol, OrdenCol, columnas) || !BloquesCoherentes(BloquesFil, OrdenFil, filas))
        return r.Fail();
    NumColumnas = columnas;
    NumFilas = filas;
    Matriz = std::make_unique<TMatDouble>(columnas, filas);
    // An invalid matrix is an error only when there are values to hold; a table with no rows or no
    // columns goes on.
    if (n > 0 && !Matriz->Valido()) return false;
    std::vector<double> valores;
    if (!r.ReadDoubles(valores, static_cast<std::size_t>(n))) return false;
    if (n > 0) std::memcpy(Matriz->Datos(), valores.data(), valores.size() * sizeof(double));
    return true;
}

// A record that ends right after the matrix is accepted. If anything follows, it must begin with
// the marker, or the load fails.
bool TTabulacion::CargarSeccionPropiedades(ByteReader& r) {
    if (r.AtEnd()) {
        // A record older than the section: statistic cells name no contrast.
        for (std::vector<TDefCabTabVar>* lado : {&BloquesCol, &BloquesFil})
            for (TDefCabTabVar& b : *lado)
                for (TDefCabTab& c : b.Celdas)
                    if (c.Clase == kClaseEstadistico) c.Codigo = -1;
        return true;
    }
    std::string marca;
    std::int32_t largo = 0;
    if (!r.ReadShortText(marca) || marca != kMarcaPropiedades || !r.ReadI32(largo)) return r.Fail();
    // A section with no content leaves the properties at their current values; the marking of
    // statistic cells done above for records without a section does not apply here.
    if (largo <= 0) return true;
    std::string bytes;
    if (!r.ReadBytes(static_cast<std::size_t>(largo), bytes)) return false;
    ByteReader seccion(bytes);
    ByteReader trozo;
    if (!seccion.ReadBlock(trozo) || !CargarPropiedades(trozo)) return false;
    // Takes exactly one chunk per variable, in the order they were loaded. A missing chunk is an
    // error, while one that is present but short may still be accepted by its loader.
    for (const auto& v : Variables)
        if (!seccion.ReadBlock(trozo) || !CargarPropiedadesVariable(trozo, *v)) return false;
    return SaltarTrozos(seccion, BloquesCol) && SaltarTrozos(seccion, BloquesFil);
}

// The general tabulation's library record: the bytes against a record laid
// out by hand at the format's offsets, tables read back as they were made,
// damaged records refused, and the output step by destination.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>

#include "../support/EstudioPrueba.h"
#include "AyudaTabulacion.h"
#include "shell/RecordingShell.h"
#include "study/Estudi.h"
#include "tabulation/BibliotecaTablas.h"

namespace fs = std::filesystem;

namespace {

// A record built by hand: raw blocks filled at their offsets, the rest in
// order.
class Hecho {
public:
    // Only the low byte of v is kept, so a value above 255 would wrap without notice; S relies on
    // this for its length byte.
    Hecho& U8(int v) {
        b_ += static_cast<char>(v);
        return *this;
    }
    Hecho& I32(std::int32_t v) {
        // Shifting the unsigned value puts the low byte first whatever the host's byte order: 258
        // becomes 02 01 00 00, and -1 becomes four FF bytes.
        for (int i = 0; i < 4; ++i) b_ += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
        return *this;
    }
    // Unlike I32, this copies the double's memory as it stands, so the eight bytes follow the
    // host's byte order.
    Hecho& D(double v) {
        char c[8];
        std::memcpy(c, &v, 8);
        b_.append(c, 8);
        return *this;
    }
    // A length byte comes first and there is no terminator: "Cab" takes four bytes, 03 and the
    // three letters, and an empty text is a single zero. The length counts bytes, not characters,
    // and must stay within 255.
    Hecho& S(const std::string& s) {
        U8(static_cast<int>(s.size()));
        b_ += s;
        return *this;
    }
    Hecho& Raw(const std::string& s) {
        b_ += s;
        return *this;
    }
    const std::string& Bytes() const { return b_; }
    std::size_t Size() const { return b_.size(); }

private:
    std::string b_;
};

// A block of fixed size that starts as zeros. The setters write at absolute offsets, so fields can
// be given in any order and whatever is not set stays zero in the expected record. Nothing checks
// the bounds: the caller keeps each offset plus its width within n.
class Crudo {
public:
    explicit Crudo(std::size_t n) : b_(n, '\0') {}
    Crudo& I32(std::size_t at, std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            b_[at + static_cast<std::size_t>(i)] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
        return *this;
    }
    Crudo& U8(std::size_t at, int v) {
        b_[at] = static_cast<char>(v);
        return *this;
    }
    Crudo& D(std::size_t at, double v) {
        std::memcpy(b_.data() + at, &v, 8);
        return *this;
    }
    // The length byte sits at the offset and the text right after it. As many bytes are replaced
    // as are put in, so the block keeps its size; a text running past the end would lengthen it
    // and shift everything that follows.
    Crudo& S(std::size_t at, const std::string& s) {
        b_[at] = static_cast<char>(s.size());
        b_.replace(at + 1, s.size(), s);
        return *this;
    }
    const std::string& Bytes() const { return b_; }

private:
    std::string b_;
};

// Used three times: to fill the table, to lay out the expected record and to check what is read
// back. The position of a label is its index, so reordering them changes the record.
const std::array<std::string, 14> kEtiquetas = {
    "Media",  "Desviación", "Casos",      "Casos válidos", "Máximo", "Mínimo", "Suma",
    "%Suma",  "Varianza",   "Coef. de variación", "Intervalo de confianza media", "Correlación",
    "T-Student", "Ratio"};

// A small table: one variable P1 (codes 0 and 1, one contrast), the
// "BASE TOTAL" banner and a stub of two codes, a computed cell and a text.
std::unique_ptr<TTabulacion> TablaPequena() {
    // The fields are set one by one instead of through Definir, so no study data decides them.
    // CuerpoPequeno repeats these values by hand: a change here needs the same change there.
    auto t = std::make_unique<TTabulacion>();
    t->ModoTabulacion = 2;
    t->AliTextCero = true;
    t->EliColTot = true;
    t->SinColumnas = true;
    t->HayFrecuencias = true;
    t->HayFrecuenciasFil = true;
    t->DecEst = 1;
    t->DecPor = 2;
    t->Cabecera = "Cab";
    t->AlinCabecera = 1;
    t->Pie = "Pie";
    t->AlinPie = 2;
    t->EliTotsNoPon = true;
    t->VarPonderacion = -1;
    t->LineaCab1 = "L1";
    t->LineaCab2 = "";
    t->PruebaT = true;
    // Two lists of pairs, here 3 against 4. Each is written with a count of its own, hence the run
    // 1, 3, 1, 4 in the expected bytes.
    t->ParesPrueba.Anadir(3);
    t->ParesContra.Anadir(4);
    t->VarSeleccion = -1;
    t->CodSeleccion = 0;
    for (std::size_t i = 0; i < 14; ++i) t->Etiquetas[i] = kEtiquetas[i];
    auto v = std::make_unique<TVarTab>();
    v->Variable = 0;
    v->Nombre = "P1";
    v->TipoVar = 1;
    v->Texto = "Pregunta";
    v->NumClasif = 2;
    v->TextoNS = "Ns";
    v->TextoAgrEsp = "Agr";
    v->MostrarNombre = true;
    v->Clasificacion = std::make_unique<TCodComList>();
    for (const auto& [codigo, etiqueta] : std::vector<std::pair<int, std::string>>{{0, "Si"}, {1, "No"}}) {
        TCodCom* e = v->Clasificacion->NuevoElemento();
        e->Codigo = codigo;
        e->Etiqueta = etiqueta;
    }
    TContrasteTabla k;
    k.Nombre = "K";
    k.Formula = "I1-I2";
    v->Contrastes.push_back(k);
    // The three lists run in parallel, one entry each: code 1, base 0, weighted 1. The record
    // holds a single count for the three, so they must have the same length.
    v->AsigCodigos.Anadir(1);
    v->AsigBases.Anadir(0);
    v->AsigPonderadas.Anadir(1);
    v->CodigosConBases = true;
    t->Variables.push_back(std::move(v));

    TDefCabTabVar col;
    col.PrimeraCelda = 2;
    col.NombreBase = "BASE TOTAL";
    TDefCabTab total;
    total.Visible = true;
    total.Rango = -1;
    total.BloqueParejo = -1;
    total.RangoParejo = -1;
    // Index 2 is the last of the table's three columns; an index must stay below NumColumnas.
    total.Indice = 2;
    total.Clase = kClaseEstadistico;
    total.Tipo = kCeldaTotal;
    total.Codigo = -1;
    col.Celdas.push_back(total);
    t->BloquesCol.push_back(col);

    TDefCabTabVar fil;
    fil.PrimeraCelda = 2;
    fil.Variable = 0;
    // Points at the variable the table owns, so it is taken from the table after v was moved into
    // it. Reading has to rebuild this link, since an address means nothing in a record.
    fil.RegVariable = t->Variables[0].get();
    fil.NombreBase = "BASE TOTAL";
    fil.NombrePonderacion = "#";
    fil.ConFrecuencias = true;
    fil.DecEst = 1;
    fil.DecPor = 2;
    fil.Valor = 1.5;
    fil.Peso = -2.0;
    // One row block that covers the three cell classes: i = 0 and 1 are codes 0 and 1, i = 2 is a
    // computed statistic with code 1, and i = 3 is a text. Their indices 2 to 5 end at the last of
    // the six rows.
    for (int i = 0; i < 4; ++i) {
        TDefCabTab c;
        c.Visible = true;
        c.Acierto = i == 0;
        c.Rango = -1;
        c.Minimo = -1.0E300;
        c.Maximo = 1.0E300;
        c.BloqueParejo = -1;
        c.RangoParejo = -1;
        c.Indice = 2 + i;
        c.Clase = i < 2 ? kClaseCodigo : (i == 2 ? kClaseEstadistico : 2);
        c.Codigo = i < 2 ? i : (i == 2 ? 1 : 0);
        c.Tipo = i == 2 ? kCeldaCalculada : 0;
        c.Texto = i == 3 ? "Txt" : "";
        fil.Celdas.push_back(c);
    }
    t->BloquesFil.push_back(fil);
    t->TextosCol = {};
    t->TextosFil = {"P1"};
    t->OrdenCol.Anadir(0);
    t->OrdenFil.Anadir(0);
    t->NumColumnas = 3;
    t->NumFilas = 6;
    t->Matriz = std::make_unique<TMatDouble>(3, 6);
    // The column runs fastest: i = 7 goes to column 1, row 2, with 3.5. The expected record lists
    // the doubles in this same order.
    for (int i = 0; i < 18; ++i) t->Matriz->Escribir(i % 3, i / 3, i * 0.5);
    t->NombresBasesCodigos = {"CB1"};
    t->HayBasesCodigos = true;
    return t;
}

// The same table, laid out by hand at the format's offsets.
std::string CuerpoPequeno() {
    Hecho h;
    h.U8(2);
    // The on/off options, one byte each, in the order the format gives them; swapping two equal
    // values here would go unnoticed.
    for (int f : {1, 0, 0, 1, 0, 0, 1, 0, 1, 1, 0}) h.U8(f);
    h.I32(1).I32(2).S("Cab").U8(1).S("Pie").U8(2).U8(1).I32(-1).S("L1").S("");
    h.U8(0).U8(1).I32(2).U8(1).I32(1).I32(3).I32(1).I32(4).I32(-1).I32(0);
    // A variable takes a block of fixed size, with each text in a slot of its own: the length byte
    // of "P1" is at 4 and its letters at 5 and 6. The bytes between a text and the next field must
    // be zero.
    Crudo v(1672);
    v.I32(0, 0).S(4, "P1").U8(25, 1).S(26, "Pregunta").S(227, "").I32(360, 2).S(368, "Ns").S(1392, "Agr");
    v.U8(1669, 1);
    h.I32(1).Raw(v.Bytes());
    // The codes do not fit a fixed block, so they follow it: a count of 2, then each code with its
    // label.
    h.I32(2).I32(0).S("Si").I32(1).S("No").I32(0).I32(0).I32(0).I32(0);
    Crudo base(224);
    base.I32(4, 2).I32(16, -1).I32(20, -1).S(24, "BASE TOTAL").I32(156, -1).S(160, "").I32(184, 0);
    // The column block never sets Valor or Peso, so the record must carry the absent value in both
    // places; the row block has 1.5 and -2.0 there.
    base.D(208, kValorAusente).D(216, kValorAusente);
    Crudo total(64);
    total.U8(1, 1).I32(8, -1).I32(28, -1).I32(32, -1).I32(36, 2).U8(40, 1).U8(41, 0).I32(42, -1);
    h.I32(1).Raw(base.Bytes()).I32(1).Raw(total.Bytes());
    Crudo fil(224);
    // Same layout as the column block. Offset 16 holds the variable's index, 0 here and -1 for the
    // banner, which has no variable; the pointer itself is not stored.
    fil.I32(4, 2).I32(16, 0).I32(20, -1).S(24, "BASE TOTAL").I32(156, -1).S(160, "#").I32(184, 0);
    fil.U8(189, 1).I32(200, 1).I32(204, 2).D(208, 1.5).D(216, -2.0);
    h.I32(1).Raw(fil.Bytes()).I32(4);
    for (int i = 0; i < 4; ++i) {
        Crudo c(64);
        c.U8(0, i == 0).U8(1, 1).I32(8, -1).D(12, -1.0E300).D(20, 1.0E300).I32(28, -1).I32(32, -1).I32(36, 2 + i);
        // The class byte at 40 decides how the bytes after it are read. A code cell has its code
        // at 44; a statistic has its kind at 41 and its code at 42, which is not aligned; a text
        // has its length at 41 and its letters from 42.
        if (i < 2) c.U8(40, 0).I32(44, i);
        if (i == 2) c.U8(40, 1).U8(41, kCeldaCalculada).I32(42, 1);
        if (i == 3) c.U8(40, 2).S(41, "Txt");
        h.Raw(c.Bytes());
    }
    // No column texts, one row text, the two orders with one entry each, then 3 columns and 6
    // rows, which announce the 18 doubles that follow.
    h.I32(0).I32(1).S("P1").I32(1).I32(0).I32(1).I32(0).I32(3).I32(6);
    for (int i = 0; i < 18; ++i) h.D(i * 0.5);
    // With its length byte this makes the eight bytes that the tests below search for to find
    // where the last section begins.
    h.S("NEWPROP");
    // The section is built apart because its size in bytes is written before it.
    Hecho seccion;
    // The 6 counts the five bytes of "CB1" with its line end plus the flag byte after them, not
    // the number of names.
    seccion.I32(6).Raw("CB1\r\n").U8(1);
    Hecho variable;
    Crudo k(320);
    k.S(0, "K").S(41, "I1-I2").U8(297, 0);
    // After the contrasts comes the one count shared by the three assignment lists, then their
    // values 1, 0 and 1, and last the two flags CodigosConBases and PorcNoPonderado.
    variable.I32(1).Raw(k.Bytes()).I32(1).I32(1).I32(0).I32(1).U8(1).U8(0);
    for (const std::string& e : kEtiquetas) {
        // The labels go through the program's own writer, so for them the comparison checks place
        // and order, not how the text is encoded.
        ByteWriter w;
        w.WriteText(e);
        variable.Raw(w.Bytes());
    }
    seccion.I32(static_cast<std::int32_t>(variable.Size())).Raw(variable.Bytes());
    // One empty chunk per block and per cell: 1 + 1 column, 1 + 4 row.
    for (int i = 0; i < 7; ++i) seccion.I32(0);
    h.I32(static_cast<std::int32_t>(seccion.Size())).Raw(seccion.Bytes());
    return h.Bytes();
}

std::string Cuerpo(const TTabulacion& t) {
    ByteWriter w;
    // The title is not part of the body; that is why Cargar is given it separately and two tables
    // with different titles can give equal bytes.
    t.EscribirCuerpo(w);
    return w.Take();
}

class Libreria : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and afterwards patron
        // holds the name of the folder it created.
        std::string patron = (fs::temp_directory_path() / "libreria-XXXXXX").string();
        ASSERT_NE(::mkdtemp(patron.data()), nullptr);
        carpeta_ = patron;
    }
    void TearDown() override { fs::remove_all(carpeta_); }
    std::string Ruta(const std::string& nombre) const { return (carpeta_ / nombre).string(); }

    EstudioPrueba p_;
    fs::path carpeta_;
};

TEST_F(Libreria, RecordMatchesTheHandLaidBytesAndReadsBackToTheSameBytes) {
    p_.Categorica("P1", 2);
    const auto t = TablaPequena();
    const std::string esperado = CuerpoPequeno();
    // The size is checked first and stops the test, so a missing or extra field shows as two
    // numbers before the long byte comparison.
    ASSERT_EQ(Cuerpo(*t).size(), esperado.size());
    EXPECT_EQ(Cuerpo(*t), esperado);

    TTabulacion leida;
    ByteReader r(esperado);
    ASSERT_TRUE(leida.Cargar(r, "Leida"));
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(leida.Titulo, "Leida");
    EXPECT_EQ(Cuerpo(leida), esperado);
    // The title came from the argument of Cargar, so it is made equal before the two dumps are
    // compared.
    leida.Titulo = t->Titulo;
    EXPECT_EQ(VolcadoTabulacion(leida), VolcadoTabulacion(*t));
    ASSERT_EQ(leida.BloquesFil.size(), 1u);
    // The link must lead to the variable of the table just read, not to the one of the table that
    // was written.
    EXPECT_EQ(leida.BloquesFil[0].RegVariable, leida.Variables[0].get());
    EXPECT_EQ(leida.NombresBasesCodigos, std::vector<std::string>{"CB1"});
    EXPECT_TRUE(leida.HayBasesCodigos);
    ASSERT_EQ(leida.Variables[0]->Contrastes.size(), 1u);
    // TablaPequena gives the formula without working it out, and the record holds just its text,
    // so reading has to turn "I1-I2" into operators.
    EXPECT_GT(leida.Variables[0]->Contrastes[0].Operadores.Count(), 0);
    EXPECT_EQ(leida.Etiquetas, kEtiquetas);
    EXPECT_FALSE(leida.Variables[0]->PorcNoPonderado);
}

TEST_F(Libreria, EmptyCodeBaseListAndOldRecordsWithoutTheLastSection) {
    p_.Categorica("P1", 2);
    auto t = TablaPequena();
    // With no names the list must come back empty, not as one name without letters.
    t->NombresBasesCodigos.clear();
    t->HayBasesCodigos = false;
    TTabulacion vacia;
    const std::string cuerpo = Cuerpo(*t);
    ByteReader r(cuerpo);
    ASSERT_TRUE(vacia.Cargar(r, "T"));
    EXPECT_TRUE(vacia.NombresBasesCodigos.empty());
    EXPECT_FALSE(vacia.HayBasesCodigos);

    // Cut at the section's marker: statistic cells then name no contrast.
    const std::size_t marca = cuerpo.find(std::string("\x07NEWPROP", 8));
    ASSERT_NE(marca, std::string::npos);
    TTabulacion vieja;
    // The reader works on a view of cuerpo, which has to outlive it.
    ByteReader corto(std::string_view(cuerpo).substr(0, marca));
    ASSERT_TRUE(vieja.Cargar(corto, "T"));
    // The statistic cell was written with code 1 and must lose it, because the contrasts are
    // stored in the section that was cut off; a code cell keeps its own code.
    EXPECT_EQ(vieja.BloquesFil[0].Celdas[2].Codigo, -1);
    EXPECT_EQ(vieja.BloquesFil[0].Celdas[0].Codigo, 0);
}

// A body cut anywhere, or with any count, size or index damaged, is refused
// or read without reading outside the record.
TEST_F(Libreria, DamagedRecordsAreRefusedWithoutReadingOutside) {
    p_.Categorica("P1", 2);
    const std::string bueno = CuerpoPequeno();
    const std::size_t marca = bueno.find(std::string("\x07NEWPROP", 8));
    // Takes each shorter prefix, from the empty one to the record less its last byte. The length
    // is printed on failure, which tells the field where the cut was accepted.
    for (std::size_t n = 0; n < bueno.size(); ++n) {
        if (n == marca) continue;  // a record of before the section
        TTabulacion t;
        ByteReader r(std::string_view(bueno).substr(0, n));
        EXPECT_FALSE(t.Cargar(r, "T")) << n;
    }
    // The fixed seed gives the same 3000 damaged records on each run, so a failure can be
    // repeated.
    std::mt19937 azar(8);
    for (int vuelta = 0; vuelta < 3000; ++vuelta) {
        std::string danado = bueno;
        // Up to three bytes change: two positions can coincide, and a new byte can equal the old
        // one.
        for (int k = 0; k < 3; ++k) danado[azar() % danado.size()] = static_cast<char>(azar());
        TTabulacion t;
        ByteReader r(danado);
        // Refusing is not required here, since damage inside a label or a double can leave a
        // readable record. A table that is accepted must then stand being dumped and keep its
        // column indices inside the matrix.
        if (!t.Cargar(r, "T")) continue;
        VolcadoTabulacion(t);
        for (const TDefCabTabVar& b : t.BloquesCol)
            for (const TDefCabTab& c : b.Celdas) EXPECT_LT(c.Indice, t.NumColumnas);
    }
    // A matrix size whose product overflows 32 bits.
    const std::size_t pos = bueno.find(std::string("\x03\0\0\0\x06\0\0\0", 8));
    ASSERT_NE(pos, std::string::npos);
    std::string enorme = bueno;
    // Both sizes become 65536, whose product is 2 to the 32nd: in 32 bits that wraps to 0 and
    // would look like a matrix with no cells. The explicit length is needed because the literal
    // contains zero bytes.
    enorme.replace(pos, 8, std::string("\0\0\1\0\0\0\1\0", 8));
    TTabulacion t;
    ByteReader r(enorme);
    EXPECT_FALSE(t.Cargar(r, "T"));
}

TEST_F(Libreria, ComputedTableReadsBackFromTheLibraryAsItWasMade) {
    const int s = p_.Categorica("S", 2);
    // The third code is 5, so a code and its position in the list differ and cannot be mistaken
    // for each other.
    const int a = p_.Variable("A", 1, {{"uno", "1"}, {"dos", "2"}, {"cinco", "5"}});
    p_.V(a).AnadirContraste("dif", "I1-I2", 1);
    p_.Registros({{"1", "1"}, {"1", "2"}, {"2", "5"}, {"2", "2"}});
    auto t = std::make_unique<TTabulacion>();
    ASSERT_TRUE(t->Definir({p_.Entrada(s)}, {p_.Entrada(a, {-1}, {kEntradaMedia})}, -1, 0, false));
    const std::string fichero = Ruta("t.tab");
    ASSERT_TRUE(t->Guardar(fichero, "Tabla A"));
    TBibliotecaTablas b;
    ASSERT_TRUE(b.AbrirAvisando(fichero));
    ASSERT_EQ(b.NumTablas(), 1);
    // The list line is the title, a tab and a description of the table.
    EXPECT_EQ(b.LineaLista(0), "Tabla A\tmarginal frecuencias");
    TTabulacion leida;
    ByteReader r = b.Cuerpo(0);
    ASSERT_TRUE(leida.Cargar(r, b.Registro(0).Titulo));
    EXPECT_EQ(leida.Titulo, "Tabla A");
    leida.Titulo = t->Titulo;
    EXPECT_EQ(VolcadoTabulacion(leida), VolcadoTabulacion(*t));
    // The study changes; the table read back is final and never computed again.
    p_.Registros({{"1", "1"}});
    EXPECT_EQ(Cuerpo(leida), Cuerpo(*t));
}

TEST_F(Libreria, OutputGoesToTheWindowTheLibraryOrNowhere) {
    const int s = p_.Categorica("S", 2);
    p_.Registros({{"1"}, {"2"}});
    RecordingShell shell;
    ScopedShell instalado(shell);
    TPropietats& o = p_.E().Opciones;
    // The setting has another extension, yet the library is looked for below as salida.tab: the
    // output step changes the extension.
    o.FitxerDesTaules = Ruta("salida.kcx");
    // The table is handed to Mostrar as a raw pointer and the test does not delete it afterwards,
    // whichever destination is set.
    auto hacer = [&] {
        auto* t = new TTabulacion();
        EXPECT_TRUE(t->Definir({p_.Entrada(s)}, {p_.Entrada(s)}, -1, 0, false));
        t->Titulo = "Tabla S";
        return t;
    };
    o.DesTaules = 2;
    hacer()->Mostrar(false);
    EXPECT_TRUE(shell.Ventanas().empty());
    TBibliotecaTablas b;
    ASSERT_TRUE(b.AbrirAvisando(Ruta("salida.tab")));
    EXPECT_EQ(b.NumTablas(), 1);
    EXPECT_EQ(b.Registro(0).Titulo, "Tabla S");

    // The destination is still the library, but the argument true sends the table to a window. The
    // count of one table at the end of the test shows that it was not stored as well.
    hacer()->Mostrar(true);
    o.DesTaules = 1;
    hacer()->Mostrar(false);
    ASSERT_EQ(shell.Ventanas().size(), 2u);
    EXPECT_EQ(shell.Ventanas()[0].clase, "TformTablaTab");
    EXPECT_EQ(shell.Ventanas()[1].titulo, "Tabla S");
    // With 0 the table goes nowhere: there are still two windows and one table in the library.
    o.DesTaules = 0;
    hacer()->Mostrar(false);
    EXPECT_EQ(shell.Ventanas().size(), 2u);
    ASSERT_TRUE(b.AbrirAvisando(Ruta("salida.tab")));
    EXPECT_EQ(b.NumTablas(), 1);
    // Letting go of the recorded windows frees their tables (the sanitizer
    // finds any that is left).
    shell.Limpiar();
}

}  // namespace

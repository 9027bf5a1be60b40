// The library bodies of the general tables: read back as written, and every
// damaged body refused without a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "../support/EstudioPrueba.h"
#include "tabulation/BibliotecaTablas.h"
#include "tabulation/TablaGeneralRegistros.h"

namespace {

// Builds one table entry: a variable, the bases it is counted on (-1 is the total base) and the
// codes of its statistics. Both lists keep the order of the call.
TItemTabula Item(int variable, std::initializer_list<int> bases, std::initializer_list<int> estadisticos) {
    TItemTabula i;
    i.Variable = variable;
    for (int b : bases) i.Bases.Anadir(b);
    for (int s : estadisticos) i.Estadisticos.Anadir(s);
    return i;
}

// Two tables count as equal in these tests when their bodies are byte for byte the same, so a new
// stored field is covered as soon as it is written to the body.
template <class Tabla>
std::string Cuerpo(const Tabla& t) {
    ByteWriter w;
    EscribirCuerpo(w, t);
    return w.Bytes();
}

// The fields that close a body, in the order one kind stores them.
enum class Campo { DecEst, DecPor, Marcas, CalPor, Total, Seleccion };
using MarcaOpcion = bool TOpcionesTablaGeneral::*;

// Sets the closing fields of the table (decimals 2 and 5, every third flag
// true, CalPor false, total 17.5, a selection text) and writes them here
// field by field in the order given: the bytes the body must end with.
template <class Tabla>
std::string Cierre(Tabla& t, std::initializer_list<Campo> orden, std::initializer_list<MarcaOpcion> marcas) {
    TOpcionesTablaGeneral& o = t.Opciones;
    ByteWriter w;
    // The order list drives both the assignment to the table and the expected bytes, so each value
    // is set and written in one expression and the two cannot drift apart.
    for (Campo c : orden) switch (c) {
            case Campo::DecEst: w.WriteI32(o.DecEst = 2); break;
            case Campo::DecPor: w.WriteI32(o.DecPor = 5); break;
            case Campo::Marcas: {
                int k = 0;
                // The comparison binds tighter than the assignment, so the flag receives k % 3 ==
                // 0 and that same value is written. With seven flags, those at 0, 3 and 6 are
                // true.
                for (MarcaOpcion m : marcas) w.WriteBool(o.*m = k++ % 3 == 0);
                break;
            }
            case Campo::CalPor:
                // The requires test drops this branch for a table kind without the field, which
                // lets one template serve all four kinds. Listing the step for such a kind writes
                // nothing.
                if constexpr (requires { t.CalPor; }) w.WriteBool(t.CalPor = false);
                break;
            case Campo::Total:
                if constexpr (requires { t.Total; }) w.WriteDouble(t.Total = 17.5);
                break;
            case Campo::Seleccion:
                t.TextoSeleccion = "EDAD>30";
                w.WriteShortText(t.TextoSeleccion);
                break;
        }
    return w.Bytes();
}

class RegistrosGeneralesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // X holds 1 to 4 and the second variable 2, 4, blank, 3. G holds 1, 2, "+", 1, so base b1
        // (G=1) takes the first and last records. The sums the tests read back rest on these four
        // rows.
        x_ = p_.Variable("X", 3);
        y_ = p_.Variable("Z", 3);
        g_ = p_.Categorica("G", 2);
        p_.Registros({{"1", "2", "1"}, {"2", "4", "2"}, {"3", "", "+"}, {"4", "3", "1"}});
        b1_ = p_.Base("b1", "G=1");
        // Both options are set before the tables are calculated because a table takes its options
        // from the study at that moment. The reading tests find them again as EliNomVar true and
        // DecPor 3.
        EstudioActual().Opciones.EliNomVar = true;
        EstudioActual().Opciones.DecPer = 3;
        // The -1 and 0 after the entries are the layer variable and its code; -1 means no layer. X
        // stands on two bases and the other variable on one, which gives three row records.
        ASSERT_TRUE(fil_.Calcular({Item(x_, {-1, b1_}, {2, 10}), Item(y_, {b1_}, {10})}, -1, 0));
        ASSERT_TRUE(estFil_.Calcular({g_}, {Item(x_, {-1}, {2, 10}), Item(y_, {b1_}, {10})}, -1, 0, true));
        ASSERT_TRUE(estCol_.Calcular({Item(x_, {}, {2, 11}), Item(y_, {}, {11})}, {Item(g_, {-1, b1_}, {})}, -1, 0,
                                     false));
        ASSERT_TRUE(cel_.Calcular({g_}, {Item(g_, {b1_}, {})}, {Item(x_, {}, {2, 10}), Item(y_, {}, {10})}, -1, 0,
                                  true));
    }
    // Every cut of the body and a run of random byte changes: refused or read,
    // never a crash; a refused read leaves no lists or sums.
    template <class Tabla, class Vacia>
    void Danar(const std::string& bytes, Vacia vacia) {
        // Stops one short of the full length, since the whole body is the one length that must be
        // accepted.
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            Tabla t;
            ByteReader r(std::string_view(bytes).substr(0, n));
            EXPECT_FALSE(LeerCuerpo(r, t)) << "cut at " << n;
            // The table is checked after the refusal too: a reader that fills lists before it
            // finds the fault has to empty them again.
            EXPECT_TRUE(vacia(t)) << n;
        }
        // The fixed seed gives the same 2000 damaged bodies on each run, so a failure can be
        // repeated.
        std::mt19937 azar(22);
        for (int k = 0; k < 2000; ++k) {
            std::string b = bytes;
            // The three positions may coincide and a new byte may equal the old one, so a round
            // can leave a readable body. That is why acceptance is no failure here and only
            // refused reads are checked further.
            for (int j = 0; j < 3; ++j) b[azar() % b.size()] = static_cast<char>(azar() % 256);
            Tabla t;
            ByteReader r(b);
            if (!LeerCuerpo(r, t)) {
                EXPECT_TRUE(vacia(t));
            }
        }
    }
    EstudioPrueba p_;
    int x_ = 0, y_ = 0, g_ = 0, b1_ = 0;
    TTabGenFil fil_;
    TTabGenEstFil estFil_;
    TTabGenEstCol estCol_;
    TTabGenEstCel cel_;
};

TEST_F(RegistrosGeneralesTest, DescriptivesReadBackAsWritten) {
    const std::string bytes = Cuerpo(fil_);
    TTabGenFil t;
    t.Titulo = "leída";
    ByteReader r(bytes);
    ASSERT_TRUE(LeerCuerpo(r, t));
    // Reading must use up the body exactly; a reader that stopped early would leave the rest to be
    // taken for something else.
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(Cuerpo(t), bytes);
    // Rows are grouped by base: X on the total base is row 0, X on b1 is row 1 and the second
    // variable on b1 is row 2.
    EXPECT_EQ(t.NumVarFil(), 3);
    EXPECT_EQ(t.FiltroVarFil(1), "b1");
    EXPECT_EQ(t.Total, fil_.Total);
    EXPECT_EQ(t.Estadistico(0, kEstTablaMedia, -1), fil_.Estadistico(0, kEstTablaMedia, -1));
    EXPECT_EQ(t.EstadisticosPareados(), fil_.EstadisticosPareados()) << "the lists stay bare";
    EXPECT_TRUE(t.Capa.TextoGrupos.empty());
}

TEST_F(RegistrosGeneralesTest, StatisticsInCellsReadBackAsWritten) {
    const std::string bytes = Cuerpo(cel_);
    TTabGenEstCel t;
    ByteReader r(bytes);
    ASSERT_TRUE(LeerCuerpo(r, t));
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(Cuerpo(t), bytes);
    EXPECT_EQ(t.Sumas, cel_.Sumas);
    EXPECT_TRUE(t.Opciones.EliNomVar);
    // The study option DecPer, set to 3 in SetUp, is what the table keeps as DecPor.
    EXPECT_EQ(t.Opciones.DecPor, 3);
    EXPECT_TRUE(t.CalPor);
    // Code positions count from 0, so position 1 is the second category, labelled C2.
    EXPECT_EQ(t.EtiquetaCodigoCol(0, 1), "C2");
    // X was given codes 2 and 10; pairing adds 10 + 256 = 266 at position 2, and the expanded list
    // must survive the trip.
    EXPECT_EQ(t.EstadisticoCel(0, 2), 266);
}

TEST_F(RegistrosGeneralesTest, StatisticsInRowsAndColumnsReadBackAsWritten) {
    const std::string filas = Cuerpo(estFil_);
    TTabGenEstFil f;
    ByteReader rf(filas);
    ASSERT_TRUE(LeerCuerpo(rf, f));
    EXPECT_TRUE(rf.AtEnd());
    EXPECT_EQ(Cuerpo(f), filas);
    EXPECT_TRUE(f.Celda(1, 1).empty()) << "no vector where there was none";
    EXPECT_EQ(f.Estadistico(0, 0, 3, kEstTablaMedia, -1), estFil_.Estadistico(0, 0, 3, kEstTablaMedia, -1));
    EXPECT_TRUE(f.CalPor);
    const std::string columnas = Cuerpo(estCol_);
    TTabGenEstCol c;
    ByteReader rc(columnas);
    ASSERT_TRUE(LeerCuerpo(rc, c));
    EXPECT_TRUE(rc.AtEnd());
    EXPECT_EQ(Cuerpo(c), columnas);
    // Same pairing with code 11: 11 + 256 = 267 stands after 2 and 11.
    EXPECT_EQ(c.EstadisticoCol(0, 2), 267);
    EXPECT_EQ(c.Estadistico(1, 0, 267), estCol_.Estadistico(1, 0, 267));
}

// The settings that close each kind's body keep the library's stored order.
TEST_F(RegistrosGeneralesTest, BodiesEndWithTheirSettingsInTheStoredOrder) {
    using O = TOpcionesTablaGeneral;
    using C = Campo;
    // The body ends with those bytes and reads back into the same body.
    const auto termina = []<class Tabla>(const Tabla& t, const std::string& fin) {
        // A generic lambda, so one check covers the four table kinds. It must run after Cierre,
        // which changes the table whose body is taken here.
        const std::string cuerpo = Cuerpo(t);
        Tabla leida;
        ByteReader r(cuerpo);
        // The length test comes first: with a body shorter than the ending the unsigned
        // subtraction would wrap and compare would throw. The read also has to precede AtEnd and
        // the second Cuerpo, and && keeps that order.
        return cuerpo.size() >= fin.size() && cuerpo.compare(cuerpo.size() - fin.size(), fin.size(), fin) == 0 &&
               LeerCuerpo(r, leida) && r.AtEnd() && Cuerpo(leida) == cuerpo;
    };
    // This kind stores neither DecPor nor CalPor, and it is the one that stores its total among
    // the closing fields.
    const std::string fil =
        Cierre(fil_, {C::DecEst, C::Marcas, C::Total, C::Seleccion},
               {&O::AliTextCero, &O::ConPun, &O::AliTextDos, &O::EliTexExt, &O::EliInfBas, &O::EliColTot, &O::EliFilTot});
    EXPECT_TRUE(termina(fil_, fil)) << "descriptives";
    // The cells kind is the one that puts its flags before the decimals. It has 21 of them, since
    // it can hide or show both columns and rows.
    const std::string cel = Cierre(
        cel_, {C::Marcas, C::DecEst, C::DecPor, C::CalPor, C::Seleccion},
        {&O::BCNcForaBas, &O::BCGuioForaBas, &O::BCNoDefForaBas, &O::AliTextCero, &O::ConPun, &O::AliTextDos,
         &O::EliColSenseInf, &O::EliFilSenseInf, &O::EliColSenseInfEsp, &O::EliFilSenseInfEsp, &O::EliNomVar,
         &O::EliTexExt, &O::EliFilTot, &O::EliColTot, &O::EliInfBas, &O::MosColNc, &O::MosColFilt, &O::MosColNoDefs,
         &O::MosFilNc, &O::MosFilFilt, &O::MosFilNoDef});
    EXPECT_TRUE(termina(cel_, cel)) << "statistics in cells";
    // Sixteen flags; those that hide empty lines or show special classes concern columns only.
    const std::string filas = Cierre(
        estFil_, {C::DecEst, C::DecPor, C::Marcas, C::CalPor, C::Seleccion},
        {&O::BCNcForaBas, &O::BCGuioForaBas, &O::BCNoDefForaBas, &O::AliTextCero, &O::ConPun, &O::AliTextDos,
         &O::EliColSenseInf, &O::EliColSenseInfEsp, &O::EliNomVar, &O::EliTexExt, &O::MosColNc, &O::MosColFilt,
         &O::MosColNoDefs, &O::EliFilTot, &O::EliInfBas, &O::EliColTot});
    EXPECT_TRUE(termina(estFil_, filas)) << "statistics in rows";
    // Also sixteen flags, but the row versions of those settings, and the text flags come before
    // the BC ones.
    const std::string columnas = Cierre(
        estCol_, {C::DecEst, C::DecPor, C::Marcas, C::CalPor, C::Seleccion},
        {&O::AliTextCero, &O::ConPun, &O::AliTextDos, &O::BCNcForaBas, &O::BCGuioForaBas, &O::BCNoDefForaBas,
         &O::EliFilSenseInf, &O::EliFilSenseInfEsp, &O::MosFilNc, &O::MosFilFilt, &O::MosFilNoDef, &O::EliNomVar,
         &O::EliTexExt, &O::EliFilTot, &O::EliColTot, &O::EliInfBas});
    EXPECT_TRUE(termina(estCol_, columnas)) << "statistics in columns";
}

TEST_F(RegistrosGeneralesTest, TablesGoToTheLibraryAndComeBackUnderTheirTitles) {
    std::string carpeta = (std::filesystem::temp_directory_path() / "generales-XXXXXX").string();
    // mkdtemp replaces the six X in place, so the string must be writable and holds the real
    // folder name from here on.
    ASSERT_NE(::mkdtemp(carpeta.data()), nullptr);
    const std::string fichero = carpeta + "/t.tab";
    // The four saves go to one file and each adds a record, so records 0 to 3 follow the order of
    // these calls.
    ASSERT_TRUE(GuardarTablaGeneral(fichero, "Uno", fil_));
    ASSERT_TRUE(GuardarTablaGeneral(fichero, "Dos", estFil_));
    ASSERT_TRUE(GuardarTablaGeneral(fichero, "Tres", estCol_));
    ASSERT_TRUE(GuardarTablaGeneral(fichero, "Cuatro", cel_));
    TBibliotecaTablas b;
    ASSERT_TRUE(b.AbrirAvisando(fichero));
    ASSERT_EQ(b.NumTablas(), 4);
    EXPECT_EQ(b.Registro(0).Tipo, kTablaGeneralDescriptivos);
    EXPECT_EQ(b.Registro(3).Tipo, kTablaGeneralEstCeldas);
    TTabGenFil uno;
    ByteReader r0 = b.Cuerpo(0);
    ASSERT_TRUE(CargarTablaGeneral(r0, b.Registro(0).Titulo, uno));
    // The title comes from the library record handed to the load, while the rest of the table
    // comes from the body.
    EXPECT_EQ(uno.Titulo, "Uno");
    EXPECT_EQ(Cuerpo(uno), Cuerpo(fil_));
    TTabGenEstCel cuatro;
    ByteReader r3 = b.Cuerpo(3);
    ASSERT_TRUE(CargarTablaGeneral(r3, b.Registro(3).Titulo, cuatro));
    EXPECT_EQ(cuatro.Titulo, "Cuatro");
    EXPECT_EQ(cuatro.Sumas, cel_.Sumas);
    TTabGenEstCol tres;
    // Record 1 holds the table with statistics in rows. Reading it into the columns kind must
    // fail, even though the bytes themselves are undamaged.
    ByteReader r1 = b.Cuerpo(1);
    EXPECT_FALSE(CargarTablaGeneral(r1, "Dos", tres)) << "a body of another kind";
    std::filesystem::remove_all(carpeta);
}

TEST_F(RegistrosGeneralesTest, DamagedBodiesAreRefused) {
    Danar<TTabGenFil>(Cuerpo(fil_), [](const TTabGenFil& t) { return t.NumVarFil() == 0 && t.Matriz.empty(); });
    Danar<TTabGenEstFil>(Cuerpo(estFil_), [](const TTabGenEstFil& t) {
        return t.NumVarCol() == 0 && t.NumVarFil() == 0 && t.Matriz.empty();
    });
    Danar<TTabGenEstCol>(Cuerpo(estCol_), [](const TTabGenEstCol& t) {
        return t.NumVarCol() == 0 && t.NumVarFil() == 0 && t.Matriz.empty();
    });
    // This kind keeps its values in Sumas where the other three use Matriz, and it has a third
    // list, the cell variables.
    Danar<TTabGenEstCel>(Cuerpo(cel_), [](const TTabGenEstCel& t) {
        return t.NumVarCol() == 0 && t.NumVarFil() == 0 && t.NumVarCel() == 0 && t.Sumas.empty();
    });
}

// A matrix or vector whose stated size disagrees with the records is refused
// even when the bytes are there.
TEST_F(RegistrosGeneralesTest, SizesThatDisagreeWithTheRecordsAreRefused) {
    std::string bytes = Cuerpo(fil_);
    // The rows of the matrix follow its columns (5n + 4 = 19 for three records).
    const std::string columnas("\x13\x00\x00\x00\x06\x00\x00\x00", 8);
    // The pattern is built with an explicit length because it contains zero bytes. The find must
    // be asserted before the write: npos + 4 would wrap round to index 3.
    const std::size_t p = bytes.find(columnas);
    ASSERT_NE(p, std::string::npos);
    // Changes the low byte of the row count from 6 to 4. The body then holds more bytes than the
    // matrix asks for, so only the comparison with the records can refuse it.
    bytes[p + 4] = 4;
    TTabGenFil t;
    ByteReader r(bytes);
    EXPECT_FALSE(LeerCuerpo(r, t));

    std::string celdas = Cuerpo(cel_);
    // C = 6, R = 8, n = 2, then the first vector's length 14.
    const std::string tamanos("\x06\x00\x00\x00\x08\x00\x00\x00\x02\x00\x00\x00\x0e\x00\x00\x00", 16);
    const std::size_t q = celdas.find(tamanos);
    ASSERT_NE(q, std::string::npos);
    // Offset 12 is the low byte of the first vector's length. For n = 2 variables a vector has 5 *
    // 2 + 4 = 14 values, so 15 contradicts n.
    celdas[q + 12] = 15;
    TTabGenEstCel c;
    ByteReader rc(celdas);
    EXPECT_FALSE(LeerCuerpo(rc, c));
}

}  // namespace

// The marginal table: layout, exclusions by the variable's own flags,
// valid rows, statistics, shown rows, titles and the kind-0/7 record.
#include <gtest/gtest.h>

#include <random>

#include "../support/EstudioPrueba.h"
#include "platform/ByteStream.h"
#include "study/ProgramSettings.h"
#include "study/Propietats.h"
#include "tabulation/TablaMarginal.h"

namespace {

TFilaBasica Fila(int variable, std::vector<int> bases = {-1}) { return {variable, std::move(bases)}; }

class TablaMarginal : public ::testing::Test {
protected:
    void SetUp() override {
        TPropietats& o = p_.E().Opciones;
        // Starts from all of these switched off, so that each test turns on just what it examines.
        o.EstBasMit = o.EstBasDes = o.EstBasBas = o.MulMitMen = o.MulBasMen = o.MulPerBR = false;
        o.MosFilNc = o.MosFilFilt = o.MosFilNoDef = o.EliFilSenseInf = false;
    }
    // This setting is written to the program's settings and not to the study, so it outlives the
    // fixture. Left true, it would drop zeros from the statistics of later tests.
    void TearDown() override { EscribirIniBool("TabIAna", "NoIncCer", false); }

    // Each call replaces the table held in t_, which ends the life of any reference returned
    // before. After a second call a test has to read t_. The check is a non-fatal one because a
    // fatal assertion needs a function returning void.
    TTabBasMar& Hacer(const std::vector<TFilaBasica>& filas, int variable = -1, int codigo = 0) {
        t_ = std::make_unique<TTabBasMar>();
        EXPECT_TRUE(t_->Calcular(filas, variable, codigo)) << t_->Error();
        return *t_;
    }

    EstudioPrueba p_;
    std::unique_ptr<TTabBasMar> t_;
};

TEST_F(TablaMarginal, OneColumnAndFiveRowsPerBlockBesidesTheCodes) {
    const int a = p_.Categorica("A", 4);
    const int b = p_.Categorica("B", 2);
    p_.Registros({{"1", "2"}, {"3", "1"}});
    const int x = p_.Base("X", "A=1");
    TTabBasMar& t = Hacer({Fila(a), Fila(b, {x})});
    EXPECT_EQ(t.Matriz()->Columnas(), 1);
    // One general row, then five fixed rows plus the codes of each block: 1 + (5 + 4) + (5 + 2) =
    // 17, and the second block starts at 1 + 9 = 10.
    EXPECT_EQ(t.Matriz()->Filas(), 17);
    EXPECT_EQ(t.PrimeraFila(1), 10);
    // The total base keeps 0 in its base row; a named base counts.
    EXPECT_EQ(t.Base(0), 0.0);
    EXPECT_EQ(t.Base(1), 1.0);
    EXPECT_EQ(t.Total(1), 1.0);
    // Base X keeps the first record alone, whose B is 2, that is, code position 1.
    EXPECT_EQ(t.ValorCodigo(1, 1), 1.0);
    EXPECT_EQ(t.ValorCodigo(0, 2), 1.0);
    EXPECT_EQ(t.TotalGeneral(), 2.0);
    EXPECT_EQ(t.TituloTabla(), "A-B");
}

// "+" leaves by "No sabe" while "&" still counts under item 0.
TEST_F(TablaMarginal, SpecialAnswersLeaveByTheVariablesOwnFlags) {
    const int a = p_.Variable("A", 3, {{"BAJO", "0_5"}, {"ALTO", "6_10"}});
    p_.Registros({{"+"}, {"&"}, {"2"}, {"8"}, {""}});
    p_.V(a).NsFueraBase = true;
    p_.E().Opciones.EstBasMit = true;
    p_.E().Opciones.EstBasDes = true;
    TTabBasMar& t = Hacer({Fila(a)});
    // Of the five records only "+" leaves; "&", the two numbers and the blank remain.
    EXPECT_EQ(t.Total(0), 4.0);
    EXPECT_EQ(t.ValorEspecial(0, kItemNsNc), 1.0);
    EXPECT_EQ(t.ValorEspecial(0, kItemNoDefinido), 1.0);
    EXPECT_EQ(t.BaseEstadisticos(0), 2.0);
    EXPECT_DOUBLE_EQ(t.Media(0), 5.0);
    // The deviations from 5 are -3 and 3, so the variance is 18 / (2 - 1).
    EXPECT_NEAR(t.DesviacionTipica(0), std::sqrt(18.0), 1e-12);
    p_.V(a).NcFueraBase = true;
    // With the second flag "&" leaves as well, and the total falls from 4 to 3. The flags are read
    // when the table is calculated, hence the new one.
    EXPECT_EQ(Hacer({Fila(a)}).ValorEspecial(0, kItemNsNc), 0.0);
    EXPECT_EQ(t_->Total(0), 3.0);
}

TEST_F(TablaMarginal, MentionsOfMultipleVariables) {
    const int m = p_.Variable("M", 2, EstudioPrueba::CodigosDel1Al(3));
    p_.Registros({{"1;2;3"}, {"2"}, {""}});
    p_.E().Opciones.MulMitMen = true;
    struct Caso {
        bool sobreRespuestas;
        double validos;
    };
    // Over responses the total is 3 + 1 mentions plus the blank record, 5; over records it is 3.
    // The statistics rest on the two answered records either way.
    for (const Caso& c : {Caso{true, 5.0}, Caso{false, 3.0}}) {
        p_.E().Opciones.MulPerBR = c.sobreRespuestas;
        TTabBasMar& t = Hacer({Fila(m)});
        EXPECT_EQ(t.Total(0), c.validos);
        // The blank counts under item 2 and not in the mentions.
        EXPECT_EQ(t.ValorEspecial(0, kItemNoDefinido), 1.0);
        EXPECT_EQ(t.BaseEstadisticos(0), 2.0);
        EXPECT_DOUBLE_EQ(t.Media(0), 2.0);
    }
}

TEST_F(TablaMarginal, ZerosLeaveTheStatisticsButStayCounted) {
    const int a = p_.Variable("A", 3, {{"CERO", "0"}, {"MAS", "1_9"}});
    p_.Registros({{"0"}, {"4"}});
    p_.E().Opciones.EstBasMit = true;
    // Must be set before the table is calculated, as the zero is kept out of the statistics while
    // the records are added up.
    EscribirIniBool("TabIAna", "NoIncCer", true);
    TTabBasMar& t = Hacer({Fila(a)});
    EXPECT_EQ(t.Total(0), 2.0);
    EXPECT_EQ(t.ValorCodigo(0, 0), 1.0);
    EXPECT_EQ(t.BaseEstadisticos(0), 1.0);
    EXPECT_DOUBLE_EQ(t.Media(0), 4.0);
}

TEST_F(TablaMarginal, ShownRowsAndTitles) {
    const int a = p_.Categorica("A", 3);
    p_.Registros({{"1"}, {"&"}, {"1"}});
    p_.E().Opciones.BCNcForaBas = false;
    p_.E().Opciones.MosFilNc = true;
    p_.E().Opciones.EliFilSenseInf = true;
    // Hiding empty rows leaves code 1 and the "&" row. Without it the three codes and that row are
    // all shown, 4 in total.
    EXPECT_EQ(Hacer({Fila(a)}).NumFilasVisibles(0), 2);
    p_.E().Opciones.EliFilSenseInf = false;
    EXPECT_EQ(Hacer({Fila(a)}).NumFilasVisibles(0), 4);
    EXPECT_EQ(Hacer({Fila(a)}, a, 0).TituloTabla(), "A # [A=C1]");
    p_.Seleccionar("A=1");
    EXPECT_EQ(Hacer({Fila(a)}).TituloTabla(), "A #(A=1) ");
    EXPECT_EQ(t_->TextoFiltro(), "A=1");
}

TEST_F(TablaMarginal, TheRecordReadsBackAndRefusesDamage) {
    const int a = p_.Variable("A", 3, {{"BAJO", "0_5"}, {"ALTO", "6_10"}});
    p_.Registros({{"2"}, {"8"}});
    const int x = p_.Base("X", "A>1");
    p_.E().Opciones.EstBasMit = true;
    p_.E().Opciones.EstBasDes = true;
    // One variable on two bases makes two blocks, so the record holds more than one base and
    // filter.
    TTabBasMar& t = Hacer({Fila(a, {-1, x})});
    // Set on the source only to show that it is not stored: the table read back has it false.
    t.Escalas = true;
    EXPECT_EQ(t.TipoRegistro(), 7);
    ByteWriter w;
    t.EscribirCuerpo(w);
    const std::string bytes = w.Take();
    TTabBasMar leida;
    ByteReader r(bytes);
    ASSERT_TRUE(leida.Cargar(r, "A"));
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(leida.Escalas);
    EXPECT_EQ(leida.NumVars(), 2);
    EXPECT_EQ(leida.FiltroVar(1), "X");
    EXPECT_DOUBLE_EQ(leida.Media(1), 5.0);
    EXPECT_DOUBLE_EQ(leida.DesviacionTipica(0), t.DesviacionTipica(0));
    EXPECT_EQ(leida.ValorCodigo(1, 1), 1.0);
    EXPECT_EQ(leida.EtiquetaCodigo(0, 1), "ALTO");
    // Writing the loaded table again covers the fields that have no expectation of their own.
    ByteWriter otra;
    leida.EscribirCuerpo(otra);
    EXPECT_EQ(otra.Bytes(), bytes);
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        TTabBasMar corta;
        ByteReader c(std::string_view(bytes).substr(0, n));
        EXPECT_FALSE(corta.Cargar(c, "")) << n;
    }
    std::mt19937 azar(7);
    for (int i = 0; i < 2000; ++i) {
        std::string danado = bytes;
        for (int k = 0; k < 3; ++k) danado[azar() % danado.size()] = static_cast<char>(azar());
        TTabBasMar d;
        ByteReader c(danado);
        // Some damaged records still read, because a changed byte may fall in a text or a count.
        // Those are held to the check below.
        if (!d.Cargar(c, "")) continue;
        // An accepted record must keep each block inside its matrix, or later reads by row would
        // run past the end. Undamaged, the second block ends at 8 + 2 + 5 = 15, exactly the number
        // of rows.
        for (int b = 0; b < d.NumVars(); ++b) EXPECT_LE(d.PrimeraFila(b) + d.NumCodigosVar(b) + 5, d.Matriz()->Filas());
    }
}

}  // namespace

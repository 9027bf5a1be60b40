// The multiple correspondence analysis dialog without its window: the
// settings text and its reader, the checks in their order with temporary
// codes taken away on every way out, the answer matrix of a pass (special
// answers and values in no code are 0, a multiple answer counts its first
// code), calculation-group passes with their titles, and the result window
// handed over for each successful pass.
#include <gtest/gtest.h>

#include <algorithm>

#include "EstudioPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "multivariate/DialogoAnacoMultiple.h"
#include "multivariate/PaginasAnacoMultiple.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/SalidaEstadisticos.h"

namespace {

// Twelve records that alternate between men at even indices and women at odd ones, six of each.
// The last two carry the odd answers: record 10 has a blank A and a 9 in C that is no code, record
// 11 a special answer in B.
class DialogoAnacoMultipleTest : public ::testing::Test {
protected:
    void SetUp() override {
        a_ = p_.Categorica("A", 3);
        b_ = p_.Categorica("B", 2);
        c_ = p_.Categorica("C", 3);
        sexo_ = p_.Variable("SEXO", 1, {{"Hombre", "1"}, {"Mujer", "2"}});
        p_.Registros({{"1", "1", "1", "1"}, {"2", "2", "3", "2"}, {"3", "1", "2", "1"}, {"1", "2", "1", "2"},
                      {"2", "1", "3", "1"}, {"3", "2", "2", "2"}, {"1", "1", "1", "1"}, {"2", "2", "3", "2"},
                      {"3", "2", "2", "1"}, {"1", "1", "2", "2"}, {"", "1", "9", "1"}, {"2", "&", "3", "2"}});
        d_.Salida = &salida_;
    }
    // The switch for calculation groups is set through a free function and does not belong to the
    // fixture's study, so it is turned off here; otherwise a later test could run in passes it did
    // not ask for.
    void TearDown() override { FijarGruposCalculoUni(false); }

    // Looks at the last notice without taking it away, which is why the loops clear the shell
    // before each case.
    std::string UltimoAviso() { return p_.Shell().Avisos().empty() ? "" : p_.Shell().Avisos().back().texto; }
    // One entry for each window opened, in order. The cast gives null for a result of another
    // class, so a wrong kind of window shows up as a null pointer and not as a shorter list.
    std::vector<TPaginasAnacoMultiple*> Ventanas() {
        std::vector<TPaginasAnacoMultiple*> v;
        for (const VentanaGrabada& w : p_.Shell().Ventanas()) v.push_back(dynamic_cast<TPaginasAnacoMultiple*>(w.resultado));
        return v;
    }
    // Compares the whole recorded line, including the word in front that tells its kind, such as
    // "titulo" or "texto".
    bool Escrito(const std::string& linea) const {
        return std::find(salida_.Lineas().begin(), salida_.Lineas().end(), linea) != salida_.Lineas().end();
    }

    EstudioPrueba p_;
    SalidaGrabada salida_;
    TDialogoAnacoMultiple d_;
    int a_ = 0, b_ = 0, c_ = 0, sexo_ = 0;
};

TEST_F(DialogoAnacoMultipleTest, TheSettingsTextIsWrittenAndReadBack) {
    d_.Columnas = {a_, c_};
    d_.CheckVar = true;
    // The four flags are CheckRej, CheckInfor, CheckVar and MosGra, in that order. CheckVar alone
    // is set here, so the first two are on by default and the last is off.
    EXPECT_EQ(d_.Texto(), "Anaco múltiple\n\nVariables de columnas\nA\nC\n\n1\n1\n1\n0\n");
    struct Caso {
        const char* nombre;
        std::string texto;
        bool leido;
        std::vector<int> columnas;
        std::vector<bool> marcas;
        std::string aviso;
    };
    // The second text has a heading for rows: it is passed over and the names after it join the
    // columns, with a notice for the unknown OTRA that does not stop the reading. In the third the
    // title alone decides, so its columns and flags are not compared.
    const std::vector<Caso> casos = {
        {"the flags as written", "Anaco múltiple\n\nVariables de columnas\nB\nA\n\n0\n1\n0\n1\n", true, {b_, a_}, {false, true, false, true}, ""},
        {"rows read as columns", "Anaco múltiple\n\nVariables de columnas\nA\nVariables de filas\nB\nOTRA\n\n1\n0\n0\n0\n", true, {a_, b_},
         {true, false, false, false}, "No se ha encontrado la variable de columna OTRA"},
        {"another dialog's file", "Anaco\n\nVariables de columnas\nA\n", false, {b_, a_}, {true, false, false, false},
         "El fichero no contiene información del análisis de Correspondencias"},
    };
    for (const Caso& c : casos) {
        p_.Shell().Limpiar();
        LectorParametros l;
        l.AbrirTexto(c.texto);
        EXPECT_EQ(d_.Leer(l), c.leido) << c.nombre;
        if (c.leido) {
            EXPECT_EQ(d_.Columnas, c.columnas) << c.nombre;
            EXPECT_EQ((std::vector<bool>{d_.CheckRej, d_.CheckInfor, d_.CheckVar, d_.MosGra}), c.marcas) << c.nombre;
        }
        EXPECT_EQ(UltimoAviso(), c.aviso) << c.nombre;
    }
}

TEST_F(DialogoAnacoMultipleTest, TheChecksRefuseInTheirOrderAndUndoTheTemporaryCodes) {
    // UNO has one code; NUM has no codes and holds the same value 7 in all the records; VACIA has
    // neither codes nor values. The sizes 100, 49 and 1 add up to exactly 150 codes, and the first
    // two to 149.
    const int uno = p_.Categorica("UNO", 1);
    p_.Valores(uno, std::vector<std::string>(12, "1"));
    const int num = p_.Variable("NUM", 3);
    p_.Valores(num, std::vector<std::string>(12, "7"));
    const int vacia = p_.Variable("VACIA", 3);
    std::vector<int> grandes;
    for (int n : {100, 49, 1}) grandes.push_back(p_.Categorica("G" + std::to_string(n), n));
    struct Caso {
        const char* nombre;
        std::vector<int> columnas;
        bool opciones;
        std::string aviso;
    };
    // The limits refuse at 150 itself, for columns and for codes alike. In the last case VACIA
    // contributes no code and UNO one, a total of 1 where two are needed.
    const std::vector<Caso> casos = {
        {"no columns", {}, true, "Debe definir variables en columnas"},
        {"150 columns", std::vector<int>(150, a_), true, "Máximo 150 columnas."},
        {"no output", {a_, b_}, false, "Ha de seleccionar al menos una opción."},
        {"150 codes", grandes, true, "Excede el máximo de códigos de las variables columna en conjunto (150)."},
        {"two variables, one code between them", {vacia, uno}, true, "Debe definir variables columna con al menos dos códigos en total"},
    };
    for (const Caso& c : casos) {
        p_.Shell().Limpiar();
        d_.Columnas = c.columnas;
        d_.CheckRej = d_.CheckInfor = c.opciones;
        EXPECT_FALSE(d_.Aceptar()) << c.nombre;
        EXPECT_EQ(UltimoAviso(), c.aviso) << c.nombre;
        EXPECT_EQ(p_.V(num).NumCodigos(), 0) << c.nombre;
    }
    d_.CheckRej = d_.CheckInfor = true;
    int preguntado = 0;
    std::vector<int> codigosNum;
    // Stands in for the window that picks the active variables. It notes how many codes NUM has at
    // that moment, and returns false as if the user had cancelled.
    d_.SeleccionarActivas = [&](const TDialogoAnacoMultiple& d, std::vector<int>& activas) {
        EXPECT_EQ(activas.size(), d.Columnas.size());
        codigosNum.push_back(p_.V(num).NumCodigos());
        ++preguntado;
        return false;
    };
    p_.Shell().Limpiar();
    d_.Columnas = {num, uno, a_};
    EXPECT_FALSE(d_.Aceptar()) << "three variables pass whatever their codes; the window cancelled";
    // Being asked once shows that the checks were passed, since Aceptar returns false both for a
    // refusal and for a cancelled window.
    EXPECT_EQ(preguntado, 1);
    // The single code comes from the only distinct value of NUM, 7. This has to be checked before
    // the next Aceptar, which would add another count to the list.
    EXPECT_EQ(codigosNum, (std::vector<int>{1})) << "coded while the window is open";
    // Cancelling also takes the temporary code away, so the variable is left as it was.
    EXPECT_EQ(p_.V(num).NumCodigos(), 0);
    d_.Columnas = {grandes[0], grandes[1]};
    EXPECT_FALSE(d_.Aceptar());
    EXPECT_EQ(preguntado, 2) << "149 codes pass";
    // A has codes 1 to 3, so no record is selected. The columns are still the pair of 149 codes,
    // which has just passed the other checks.
    p_.Seleccionar("A=9");
    EXPECT_FALSE(d_.Aceptar());
    EXPECT_EQ(UltimoAviso(), "No hay registros de datos activos");
}

TEST_F(DialogoAnacoMultipleTest, APassTakesTheFirstCodeOfEachAnswerAndZeroForTheRest) {
    const int m = p_.Variable("M", 2, {{"x", "1"}, {"y", "2"}, {"z", "3"}});
    p_.Valores(m, {"2;3", "1", "", "3;1", "2", "1", "1", "2", "3", "1", "2", "1"});
    const PasadaGrupo todas;
    const RespuestasAnacoMultiple r = RespuestasPasada({a_, c_, m}, todas);
    // Records with a missing answer stay in the matrix with a 0 in that place: all twelve are
    // here, unlike an analysis that drops them.
    ASSERT_EQ(r.registros, 12);
    EXPECT_EQ(r.registrosEstudio.front(), 0);
    // Both arguments count from 0: the row in the pass and the place in the list of variables, so
    // 2 is M.
    EXPECT_EQ(r.Respuesta(0, 2), 2) << "the first code of a multiple answer";
    // The answer is "3;1", so first means first as written, not the lowest code.
    EXPECT_EQ(r.Respuesta(3, 2), 3);
    EXPECT_EQ(r.Respuesta(2, 2), 0) << "no answer";
    EXPECT_EQ(r.Respuesta(10, 0), 0) << "blank";
    EXPECT_EQ(r.Respuesta(10, 1), 0) << "a value in no code";
    EXPECT_EQ(r.Respuesta(11, 1), 3);
    // The title joins the names of the first and last variables; the one in between is not named.
    EXPECT_EQ(TituloPasadaAnacoMultiple({a_, c_, m}, todas), "A-M");
}

TEST_F(DialogoAnacoMultipleTest, EachGroupPassAnalysesItsRecordsUnderItsTitle) {
    p_.V(sexo_).EnGrupoCalculo = true;
    FijarGruposCalculoUni(true);
    d_.Columnas = {a_, b_, c_};
    d_.CheckVar = true;
    ASSERT_TRUE(d_.Aceptar());
    EXPECT_TRUE(Escrito("titulo Análisis correspondencias múltiple A-C ( SEXO = Hombre )"));
    EXPECT_TRUE(Escrito("titulo Análisis correspondencias múltiple A-C ( SEXO = Mujer )"));
    // Six in either pass. The men's count includes record 10, although its A is blank and its C is
    // in no code.
    EXPECT_TRUE(Escrito("texto Número de observaciones 6"));
    // Each pass hands over its own window, men first, following the order of the codes of SEXO.
    ASSERT_EQ(Ventanas().size(), 2u);
    EXPECT_EQ(Ventanas()[0]->ClaseVentana(), "TFormAnacoMulPag");
    EXPECT_EQ(Ventanas()[1]->TituloPasada(), "A-C ( SEXO = Mujer )");
    // The names of the two score variables differ in the last number, 1 for the men's pass and 2
    // for the women's.
    EXPECT_FALSE(Ventanas()[0]->Representacion());
    // Each pass made its own score variables, filled only for its records.
    const int hombres = p_.E().IndiceVariable("$D1_1"), mujeres = p_.E().IndiceVariable("$D1_2");
    ASSERT_GE(hombres, 0);
    ASSERT_GE(mujeres, 0);
    EXPECT_NE(p_.E().LeerValor(0, hombres), "");
    EXPECT_EQ(p_.E().LeerValor(1, hombres), "") << "a woman's record in the men's pass";
    EXPECT_NE(p_.E().LeerValor(1, mujeres), "");
}

TEST_F(DialogoAnacoMultipleTest, WithoutTheGridNoWindowOpensAndTheReportStands) {
    d_.Columnas = {a_, b_, c_};
    d_.CheckRej = false;
    d_.SeleccionarActivas = [](const TDialogoAnacoMultiple&, std::vector<int>& activas) {
        // One entry for each column, in the order of Columnas, so the 1 marks B. Returning true
        // lets the analysis go on with this choice.
        activas = {0, 1, 0};
        return true;
    };
    ASSERT_TRUE(d_.Aceptar());
    EXPECT_TRUE(Ventanas().empty());
    // The opening list keeps the order of Columnas whatever was marked.
    EXPECT_TRUE(Escrito("texto Variables analizadas:              A              B              C "));
    EXPECT_TRUE(Escrito("subtitulo Coordenadas y valores de test para las modalidades suplementarias"));
    // B is second in Columnas but is numbered 3 in this part of the report, so the number cannot
    // be used as an index into the list.
    EXPECT_TRUE(Escrito("texto Pregunta: 3 B"));
}

}  // namespace

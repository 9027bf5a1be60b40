// "Agregar variables" without its window: the pieces cut, padded and joined
// for the numeric and the text result, the checks in their order (each
// leaving the study as it was), the codes made from the sources' codes, the
// settings text read back, and a combined value cut back into its sources.
#include <string>
#include <vector>

#include "../transform/TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/VariableAlfanumerica.h"
#include "model/VariableValores.h"
#include "restructure/Agregar.h"
#include "restructure/Desagregar.h"

namespace {

// Each test fills a small study, builds a request through Peticion, runs Aceptar and reads the new
// variable back as text, numbers, stored bytes or codes. SetUp gives every test the same five
// records, so an expected list is read by position: record 0 holds plain values, and later ones
// mix values with marks and blanks. P and Q carry codes and serve the tests that combine codes.
// Errors, notices and history entries pile up in the fixture during a test, which is why checks
// look at the last one or count the difference.
class Agregar : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        const int a = Variable("A", 1);
        // Records 1, 3 and 4 hold the same mark or blank in A, B and N, while record 2 has a mark
        // in A beside real values in B and N. The first kind must come through as the mark itself;
        // the second must be filled and joined.
        Valores(a, {"7", "&", "&", "", "-"});
        Valores(Variable("B", 5), {"X", "&", "Y", "", "-"});
        Valores(Variable("N", 3), {"-5", "&", "12", "", "-"});
        for (const char* n : {"P", "Q"}) {
            const int i = Variable(n, 1);
            VariablePorIndice(i)->Objeto->AnadirCodigo(std::string(n) + "uno", "1");
            VariablePorIndice(i)->Objeto->AnadirCodigo(std::string(n) + "dos", "2");
        }
        // P is blank in record 1 and Q in record 2, so the pairs include a missing answer on
        // either side but never on both at once.
        Valores(IndiceVariable("P"), {"1", "", "2", "1", "2"});
        Valores(IndiceVariable("Q"), {"2", "2", "", "1", "2"});
    }
    // The stored texts of a text variable, blanks included.
    std::vector<std::string> Textos(int variable) {
        // The cast to a reference throws std::bad_cast when the result is not a text variable, so
        // a wrong result type fails the test here instead of giving odd texts.
        const auto& v = dynamic_cast<const TVariableAlfanumerica&>(*VariablePorIndice(variable)->Objeto);
        std::vector<std::string> t;
        for (int r = 0; r < E().NumRegistros(); ++r) t.push_back(v.Valor(r));
        return t;
    }
    // Sustituir is not set here and keeps its default, so a test that depends on replacing an
    // existing variable has to set it after this call. Tipo 0 asks for a numeric result and 1 for
    // a text one.
    TAgregar Peticion(std::vector<TFilaAgregar> filas, int tipo, const std::string& destino = "R") {
        TAgregar a;
        a.Filas = std::move(filas);
        a.Tipo = tipo;
        a.Destino = destino;
        a.Codificar = false;
        a.EliminarNoExistentes = false;
        return a;
    }
    // Label and definition are joined as "label=definition" in stored order, so one comparison
    // checks the texts, the values and the order of the codes.
    std::vector<std::string> Codigos(int variable) {
        std::vector<std::string> c;
        const TVariable& v = *VariablePorIndice(variable)->Objeto;
        for (int i = 0; i < v.NumCodigos(); ++i) c.push_back(v.EtiquetaCodigo(i) + "=" + v.DefinicionCodigo(i));
        return c;
    }
};

TEST_F(Agregar, EachSourceGivesOnePieceCutOrPaddedToItsWidthAndSharedMarksStay) {
    TAgregar texto = Peticion({{"A", "3", "0"}, {"B", "2", ""}}, kTipoAgregarAlfanumerica);
    ASSERT_TRUE(texto.Aceptar());
    // Numbers are padded on the left and texts on the right: 7 in width 3 gives "007", X in width
    // 2 gives "X ". In record 2 the mark of A turns into three fill characters because B has a
    // value, hence "000Y ".
    EXPECT_EQ(Textos(IndiceVariable("R")), (std::vector<std::string>{"007X ", "&", "000Y ", "", "-"}));
    EXPECT_EQ(VariablePorIndice(IndiceVariable("R"))->Objeto->Texto(), "Agregación");
    // The length is the sum of the widths, 3 + 2.
    EXPECT_EQ(VariablePorIndice(IndiceVariable("R"))->Objeto->Longitud, 5);

    // "-5" cut to one character leaves the dash, which becomes one fill character.
    TAgregar numero = Peticion({{"A", "3", "0"}, {"N", "1", "0"}}, kTipoAgregarNumerica, "RN");
    ASSERT_TRUE(numero.Aceptar());
    const int rn = IndiceVariable("RN");
    EXPECT_EQ(VariablePorIndice(rn)->Objeto->TipoVisual(), 4);
    // Record 2 joins "000" for the mark of A with "12" cut to "1", and "0001" is stored as 1.
    // Record 0 joins "007" and "0" into 70.
    EXPECT_EQ(Columna(rn), (std::vector<std::string>{"70", "&", "1", "", "-"}));
    EXPECT_TRUE(Avisos(TipoAviso::Informacion).empty());

    // "007-5" is no number: the record is left empty and the fact said once.
    TAgregar mal = Peticion({{"A", "3", "0"}, {"N", "2", "0"}}, kTipoAgregarNumerica, "RM");
    ASSERT_TRUE(mal.Aceptar());
    // Record 2 is still fine in this wider piece: "000" and "12" make 12, so only record 0 is
    // emptied.
    EXPECT_EQ(Columna(IndiceVariable("RM")), (std::vector<std::string>{"", "&", "12", "", "-"}));
    EXPECT_EQ(Avisos(TipoAviso::Informacion),
              (std::vector<std::string>{"Agregar variables|Hay algunos valores obtenidos que tenían valores incorrectos."
                                        "\rHan sido reemplazados por un No Def."}));
}

// Numeric results of code columns are worked out by arithmetic: the same
// values and the same message as the text road, whatever the widths, fills,
// marks, codes too wide for their piece and the selection.
TEST_F(Agregar, TheArithmeticOfCodesGivesTheTextRoadsNumbers) {
    Valores(Variable("C1", 1), {"0", "123", "&", "9", "+"});
    Valores(Variable("C2", 1), {"45", "&", "-", "", "7"});
    Valores(Variable("C3", 1), {"3", "&", "1", "99999", "2"});
    // The rows cover fills other than zero, pieces narrower than their values, and 5 + 5 + 5 = 15
    // digits, the widest numeric result accepted. In the third one P = 1 in width 4 with fill 1
    // becomes "1111", so the fill must count as digits and not as plain zeros.
    const std::vector<std::vector<TFilaAgregar>> casos = {
        {{"C1", "2", "0"}, {"C2", "2", "0"}, {"C3", "2", "0"}},
        {{"C1", "3", "9"}, {"C3", "5", "5"}},
        {{"A", "1", "0"}, {"P", "4", "1"}, {"Q", "2", "0"}},
        {{"C1", "5", "0"}, {"C2", "5", "0"}, {"C3", "5", "0"}},
        {{"C3", "1", "3"}, {"C1", "1", "0"}},
        {{"P", "1", "0"}, {"Q", "1", "0"}},
    };
    const auto valores = [&](int variable) {
        // The stored doubles are compared rather than their printed form, so a difference that
        // formatting would round away still shows.
        const auto& v = dynamic_cast<const TVariableValores<double>&>(*VariablePorIndice(variable)->Objeto);
        std::vector<double> x;
        for (int r = 0; r < E().NumRegistros(); ++r) x.push_back(v.Valor(r));
        return x;
    };
    int n = 0;
    for (bool todos : {true, false}) {
        // The second pass leaves record 2 out of the selection. The count of selected records is
        // refreshed after the mark changes and before anything is accepted.
        E().MarcarSeleccionado(2, todos);
        E().RecontarSeleccionados();
        for (const auto& filas : casos) {
            std::vector<std::vector<double>> resultados;
            std::vector<std::size_t> avisos;
            for (bool porTexto : {false, true}) {
                // Notices accumulate over all the cases, so only the number added by this accept
                // is compared between the two roads.
                const std::size_t antes = Avisos(TipoAviso::Informacion).size();
                FijarAgregacionPorTexto(porTexto);
                TAgregar a = Peticion(filas, kTipoAgregarNumerica, "R" + std::to_string(++n));
                const bool hecho = a.Aceptar();
                // The road is a setting outside the request, so it is put back before the
                // assertion. An ASSERT that left the test first would carry the text road into
                // later tests.
                FijarAgregacionPorTexto(false);
                ASSERT_TRUE(hecho) << n;
                resultados.push_back(valores(IndiceVariable("R" + std::to_string(n))));
                avisos.push_back(Avisos(TipoAviso::Informacion).size() - antes);
            }
            EXPECT_EQ(resultados[0], resultados[1]) << n;
            EXPECT_EQ(avisos[0], avisos[1]) << n;
        }
    }
    // "123" cut to "12", marks among values filled, "+" no number.
    EXPECT_EQ(Columna(IndiceVariable("R1")), (std::vector<std::string>{"4503", "120000", "1", "90099", ""}));
    // R3 is the second request: 0 filled with 9 to width 3 is "990", 3 filled with 5 to width 5 is
    // "55553", together 99055553.
    EXPECT_EQ(Columna(IndiceVariable("R3")), (std::vector<std::string>{"99055553", "12355555", "99955551", "99999999", ""}));
}

// Over several blocks of records the arithmetic stores the bytes the text
// road stores, the switch to full storage and codes too wide for their piece
// included, whatever records the selection leaves out.
TEST_F(Agregar, OverManyRecordsTheArithmeticStoresWhatTheTextRoadStores) {
    // 12388 records: three full stretches of 4096 and a short one of 100, so that the handling of
    // the last partial stretch is run too.
    constexpr int kRegistros = 3 * 4096 + 100;
    const int c1 = Variable("C1", 1);
    const int c2 = Variable("C2", 1);
    // The study already has the records made by SetUp, so only the difference is added and the
    // total is exactly kRegistros.
    E().AnadirRegistros(kRegistros - E().NumRegistros());
    auto& uno = dynamic_cast<TVariableValores<std::int32_t>&>(*E().Variable(c1));
    auto& dos = dynamic_cast<TVariableValores<std::int32_t>&>(*E().Variable(c2));
    for (int r = 0; r < kRegistros; ++r) {
        // 123 does not fit its width of 2 and turns up at records 0, 997, 1994 and so on, so each
        // stretch of 4096 contains some. Record 0 gives "12" and "00", that is 1200; the last
        // record, 12387, gives 27 and 29, that is 2729.
        uno.PonerValor(r, r % 997 == 0 ? 123 : r % 40);
        dos.PonerValor(r, (r / 7) % 30);
    }
    struct Caso {
        const char* nombre;
        // A plain function pointer accepts only lambdas without captures. They can still name
        // kRegistros because it is a compile-time constant.
        bool (*fuera)(int registro);
    };
    const Caso casos[] = {{"every record", [](int) { return false; }},
                          {"every fifth record out", [](int r) { return r % 5 == 0; }},
                          {"the first block and the last record out", [](int r) { return r < 4096 || r == kRegistros - 1; }}};
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Every record is marked again for each case, in or out, so nothing remains of the
        // previous selection.
        for (int r = 0; r < kRegistros; ++r) E().MarcarSeleccionado(r, !c.fuera(r));
        E().RecontarSeleccionados();
        std::vector<std::string> bytes;
        for (bool porTexto : {false, true}) {
            FijarAgregacionPorTexto(porTexto);
            TAgregar a = Peticion({{"C1", "2", "0"}, {"C2", "2", "0"}}, kTipoAgregarNumerica, "R" + std::to_string(++n));
            const bool hecho = a.Aceptar();
            FijarAgregacionPorTexto(false);
            ASSERT_TRUE(hecho);
            bytes.push_back(BytesColumna(IndiceVariable("R" + std::to_string(n))));
        }
        // Whole stored columns are compared, which also catches a difference in how the two roads
        // store equal values.
        EXPECT_EQ(bytes[0], bytes[1]);
    }
}

TEST_F(Agregar, ARefusedAcceptSaysWhyInTheOrderOfTheChecksAndChangesNothing) {
    Variable("EXISTE", 3);
    // Several rows break more than one rule or sit next to a neighbour that differs in one field,
    // so the message shows which check speaks first. EXISTE is refused as not new while replacing
    // is off, and for its type once it is on. A blank or empty fill is refused for a numeric
    // result. Two widths of 2000000000 add up to 4000000000, beyond a 32-bit int, so the sum has
    // to be taken without wrapping; 8 + 8 = 16 passes the limit of 15 digits.
    struct Caso {
        std::vector<TFilaAgregar> filas;
        int tipo;
        std::string destino;
        bool sustituir;
        std::string error;
    } casos[] = {
        {{{"A", "3", "0"}}, 1, "R", false, "Han de haber 2 o más variables para agregar"},
        {{{"A", "3", "0"}, {"B", "1", ""}}, 1, "", false, "Ha de introducirse la variable destino"},
        {{{"A", "3", "0"}, {"B", "1", ""}}, 1, "EXISTE", false, "La variable destino ha de ser nueva"},
        {{{"A", "3", "0"}, {"B", "1", ""}}, 1, "1R", false, "Debe definir un nombre correcto para la variable"},
        {{{"A", "3", "0"}, {"B", "1", ""}}, 1, "EXISTE", true, "La variable EXISTE no tiene el tipo apropiado"},
        {{{"A", "3", "0"}, {"Z", "1", ""}}, 1, "R", false, "La variable Z no existe"},
        {{{"A", "3", "00"}, {"B", "1", ""}}, 1, "R", false, "El valor de relleno 00 no es correcto"},
        {{{"A", "3", " "}, {"N", "1", "0"}}, 0, "R", false, "El valor de relleno   no es correcto"},
        {{{"A", "3", ""}, {"N", "1", "0"}}, 0, "R", false, "El valor de relleno  no es correcto"},
        {{{"A", "tres", "0"}, {"B", "1", ""}}, 1, "R", false, "El tamaño tres no es correcto"},
        {{{"A", "0", "0"}, {"B", "1", ""}}, 1, "R", false, "El tamaño 0 no es correcto"},
        {{{"A", "3", "0"}, {"B", "1", "0"}}, 0, "R", false,
         "El tipo de la variable B\rno es adecuado para la variable destino"},
        {{{"A", "100", "0"}, {"B", "51", ""}}, 1, "R", false, "Tamaño total incorrecto"},
        {{{"A", "2000000000", "0"}, {"B", "2000000000", ""}}, 1, "R", false, "Tamaño total incorrecto"},
        {{{"A", "8", "0"}, {"N", "8", "0"}}, 0, "R", false,
         "Una variable Numérica Ordinal guarda como mucho 15 cifras: elija Alfanumérica"},
    };
    // Recording runs during all the refusals, and the number of variables is taken after EXISTE is
    // created, so both tell what the refused accepts alone did.
    const std::string macro = Grabar();
    const int variables = NumVariables();
    for (const Caso& c : casos) {
        TAgregar a = Peticion(c.filas, c.tipo, c.destino);
        a.Sustituir = c.sustituir;
        EXPECT_FALSE(a.Aceptar()) << c.error;
        // back() on an empty list is undefined, so the test stops here if no error was reported.
        ASSERT_FALSE(Errores().empty());
        EXPECT_EQ(Errores().back(), "Agregar variables|" + c.error);
        EXPECT_EQ(NumVariables(), variables) << c.error;
    }
    // Recording is stopped before the macro is read, and no command of an aggregation may appear
    // in it.
    TMacro::DetenerGrabacion();
    EXPECT_TRUE(historico_->Acciones().empty());
    EXPECT_EQ(Leer(macro).find("agrvar"), std::string::npos);
}

TEST_F(Agregar, CodesCombineEverySourceCodeAndNoAnswerAndKeepOnlyThoseTheRecordsHold) {
    TAgregar todas = Peticion({{"P", "1", "0"}, {"Q", "1", "0"}}, kTipoAgregarAlfanumerica);
    todas.Codificar = true;
    ASSERT_TRUE(todas.Aceptar());
    // Two codes plus no answer in each source give 3 x 3 = 9 combinations, with the last source
    // changing fastest. No answer takes the fill of its piece, so P = 1 without Q is "10". The
    // definitions are quoted because the result is text.
    EXPECT_EQ(Codigos(IndiceVariable("R")),
              (std::vector<std::string>{"Puno Quno=\"11\"", "Puno Qdos=\"12\"", "PunoNC=\"10\"", "Pdos Quno=\"21\"",
                                        "Pdos Qdos=\"22\"", "PdosNC=\"20\"", "NC Quno=\"01\"", "NC Qdos=\"02\"",
                                        "NCNC=\"00\""}));

    // The numeric result holds 2 for "02": the combination matches by its value.
    TAgregar usadas = Peticion({{"P", "1", "0"}, {"Q", "1", "0"}}, kTipoAgregarNumerica, "RN");
    usadas.Codificar = true;
    usadas.EliminarNoExistentes = true;
    ASSERT_TRUE(usadas.Aceptar());
    EXPECT_EQ(Columna(IndiceVariable("RN")), (std::vector<std::string>{"12", "2", "20", "11", "22"}));
    // The codes 10, 21, 01 and 00 occur in no record and are dropped; the five left keep the order
    // of the combinations and are not sorted by value.
    EXPECT_EQ(Codigos(IndiceVariable("RN")),
              (std::vector<std::string>{"Puno Quno=11", "Puno Qdos=12", "Pdos Qdos=22", "PdosNC=20", "NC Qdos=2"}));
}

TEST_F(Agregar, CodingStopsWithItsMessageWhenASourceHasNoCodesOrIntervalsOrLists) {
    struct Caso {
        std::string definicion;
        std::string mensaje;
    } casos[] = {
        {"", "Existen variables sin codificar."},
        {"3_5", "Existen códigos con intervalos."},
        {"3;5", "Existen códigos con listas de valores."},
    };
    int n = 0;
    for (const Caso& c : casos) {
        const std::string nombre = "S" + std::to_string(n++);
        const int s = Variable(nombre, 1);
        Valores(s, {"3", "4"});
        // The first case adds no code at all, so the source is uncoded; the other two have one
        // code whose definition covers more than a single value.
        if (!c.definicion.empty()) VariablePorIndice(s)->Objeto->AnadirCodigo("Tres", c.definicion);
        TAgregar a = Peticion({{"P", "1", "0"}, {nombre, "1", "0"}}, kTipoAgregarAlfanumerica, "R" + nombre);
        a.Codificar = true;
        // Only the coding is given up. The accept still succeeds and the joined values are stored,
        // as "1" and "3" giving "13" show.
        ASSERT_TRUE(a.Aceptar());
        const int r = IndiceVariable("R" + nombre);
        EXPECT_EQ(Textos(r)[0], "13");
        EXPECT_EQ(VariablePorIndice(r)->Objeto->NumCodigos(), 0);
        EXPECT_EQ(Avisos(TipoAviso::Informacion).back(),
                  "Agregar variables|" + c.mensaje + "\rNo se crearán los códigos automáticamente.");
    }
}

TEST_F(Agregar, TheSettingsTextReadsBackSkippingVariablesTheStudyLacks) {
    TAgregar a = Peticion({{"A", "3", "0"}, {"B", "2", " "}}, kTipoAgregarNumerica, "DEST");
    a.Codificar = true;
    a.Sustituir = true;
    // Each source takes three lines: name, width and fill. The fill of B is a line with one blank,
    // which must stay distinct from the empty line that closes the list. After DEST come the type,
    // 0 for numeric, and then 1 for Codificar.
    const std::string texto = "Agregar\n\nVariables\nA\n3\n0\nB\n2\n \n\n0\nDEST\n0\n1\n0\nSUSTIT=1\n";
    EXPECT_EQ(a.Texto(), texto);

    TAgregar leido;
    LectorParametros l;
    // ZZ has to be skipped with its width and fill; otherwise its 9 would be read as the next
    // name.
    l.AbrirTexto("Agregar\n\nVariables\nA\n3\n0\nZZ\n9\n9\nB\n2\n \n\n0\nDEST\n0\n1\n0\nSUSTIT=1\n");
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Texto(), texto);
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(), "Agregar variables|No se ha encontrado la variable ZZ");

    // A file without the last line keeps "Permitir sustituir" as it was.
    TAgregar corto;
    LectorParametros c;
    c.AbrirTexto("Agregar\n\nVariables\nA\n3\n0\n\n0\nDEST\n1\n0\n0\n");
    ASSERT_TRUE(corto.Leer(c));
    EXPECT_FALSE(corto.Sustituir);
    EXPECT_FALSE(corto.Codificar);
    EXPECT_EQ(corto.Tipo, kTipoAgregarAlfanumerica);

    // The first text differs from the right one only in a small letter of the header, the second
    // in the missing last letter of the section name. Both must match exactly.
    for (const char* malo : {"agregar\n\nVariables\n", "Agregar\n\nVariable\n"}) {
        TAgregar x;
        LectorParametros m;
        m.AbrirTexto(malo);
        EXPECT_FALSE(x.Leer(m));
    }
    // The two refusals each add one error in the order of the loop, so the header error is the
    // last but one.
    EXPECT_EQ(Errores()[Errores().size() - 2], "Agregar variables|El fichero no contiene información de agregar");
    EXPECT_EQ(Errores().back(), "Agregar variables|No se encuentran las variables");
}

TEST_F(Agregar, AnAcceptedAggregationLeavesItsHistoryEntryAndCutsBackIntoItsSources) {
    TAgregar a = Peticion({{"P", "2", "0"}, {"Q", "3", "0"}}, kTipoAgregarAlfanumerica, "PQ");
    ASSERT_TRUE(a.Aceptar());
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 9);
    // The blank of P in record 1 is filled to "00" beside the "002" of Q, and the blank of Q in
    // record 2 becomes "000".
    EXPECT_EQ(Textos(IndiceVariable("PQ")), (std::vector<std::string>{"01002", "00002", "02000", "01001", "02002"}));

    TDesAgregar d;
    d.Origen = "PQ";
    d.TipoResultado = 1;
    // The widths must repeat those of the aggregation, 2 and 3, for the cuts to fall between the
    // two sources.
    d.Segmentos = {{"P2", "2"}, {"Q2", "3"}};
    ASSERT_TRUE(d.Aceptar());
    // Blanks do not come back: the "00" that stood for the missing P reads as 0, so cutting
    // restores the values but not the gaps.
    EXPECT_EQ(Columna(IndiceVariable("P2")), (std::vector<std::string>{"1", "0", "2", "1", "2"}));
    EXPECT_EQ(Columna(IndiceVariable("Q2")), (std::vector<std::string>{"2", "2", "0", "1", "2"}));
}

}  // namespace

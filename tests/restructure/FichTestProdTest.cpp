// The product-test sub-file without its window: the expression grid and its
// commands, the helper dialogs' decisions, the settings text (legacy texts
// included), the checks in their order, the evaluation into the second study
// and its save, the refused destinations and the history entry.
#include <filesystem>
#include <string>
#include <vector>

#include "../transform/TransformPrueba.h"
#include "SubficheroPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "restructure/AuxiliaresTestProd.h"
#include "restructure/CopiaSubfichero.h"
#include "restructure/FichTestProd.h"
#include "restructure/RejillaTestProd.h"
#include "study/ConsultasEstudio.h"
#include "transform/Reem.h"

namespace {

// Evaluates grids of expression rows into a second study saved on disk, then reads that file back
// and compares its variables and columns. Rows come from the commands of TRejillaTestProd or
// straight from Fila, and TFichTestProd takes them in Filas together with a Destino. Ejecutar sets
// the destination, accepts and loads the saved study, so it fits tests where accepting must
// succeed; refusals call Aceptar themselves and look at Rechazo, the disk and the history. A row
// holds its type as text, which is why the tests pass type numbers through Tipo. The last tests
// exercise grid commands, product pairs, code boxes and the selection without accepting anything.
std::string Tipo(int tipo) {
    std::string t;
    TextoTipoVariable(tipo, t);
    return t;
}

// Builds a row from pairs of column and text. The row starts with all its cells empty, so a test
// names just the columns it needs; if a column came twice, the later text would win.
TFilaTestProd Fila(std::initializer_list<std::pair<int, std::string>> celdas) {
    TFilaTestProd f{};
    for (const auto& [c, t] : celdas) f[static_cast<std::size_t>(c)] = t;
    return f;
}

class FichTestProd : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        // Four respondents: the multiple P5, the product each rated first
        // (PROD), the product named in each answer (MARCA), a rating with
        // numeric values (NOTA) and a metric P3.
        const int p5 = Variable("P5", 2);
        for (const char* c : {"1", "2", "3"}) VariablePorIndice(p5)->Objeto->AnadirCodigo(std::string("C") + c, c);
        Valores(p5, {"1;2", "3", "2", ""});
        const int p7 = Variable("P7", 2);
        for (const char* c : {"1", "2"}) VariablePorIndice(p7)->Objeto->AnadirCodigo(std::string("D") + c, c);
        Valores(p7, {"2", "1", "1;2", "-"});
        const int prod = Variable("PROD", 1);
        for (const char* c : {"1", "2"}) VariablePorIndice(prod)->Objeto->AnadirCodigo(std::string("Prod") + c, c);
        Valores(prod, {"1", "2", "1", "2"});
        const int marca = Variable("MARCA", 1);
        // The 7 is no code of PROD and "&" is no product either, which gives the comparison test
        // two records that are neither a match nor a mismatch.
        Valores(marca, {"1", "1", "7", "&"});
        const int nota = Variable("NOTA", 1);
        for (const char* c : {"1", "2"}) VariablePorIndice(nota)->Objeto->AnadirCodigo(std::string("N") + c, c);
        // The third argument is the position of the code, not its definition: position 0 is code
        // 1, worth 10, and position 1 is code 2, worth 20. The 5 answered by record 2 has no code
        // and so no numeric value.
        FijarValorNumericoCodigo(E(), nota, 0, "10");
        FijarValorNumericoCodigo(E(), nota, 1, "20");
        Valores(nota, {"1", "2", "5", "2"});
        Valores(Variable("P3", 3), {"4", "5", "6", "7"});
        Valores(Variable("NOMBRE", 5), {"Ana", "x", "", "Eva"});
    }
    // The settings name the destination without an extension and the saved file has one, so checks
    // on the disk go through this path and not through Destino.
    std::string Sub() const { return ConExtensionEstudio(Ruta("sub")); }
    // The grid run over every record into the sub-file; the study read back.
    std::unique_ptr<TEstudi> Ejecutar(TFichTestProd& t) {
        t.Destino = Ruta("sub");
        // A fatal assertion cannot be used in a function that returns a value, so a refused accept
        // is reported and the reading is tried all the same. Callers therefore assert the returned
        // pointer before they use it.
        EXPECT_TRUE(t.Aceptar()) << (t.Rechazo() ? t.Rechazo()->mensaje : "");
        return LeerDestino(Sub());
    }
};

// Each code gives a pair of rows, one writing 1 where the condition holds and one writing 0 where
// it does not. Three codes of P5 and two of P7 make 5 pairs, or 10 rows, and each pair shares one
// destination, so the sub-file gets 5 variables.
TEST_F(FichTestProd, BinarisedCodesGiveTwoRowsEachNamedByPairAcrossTheGrid) {
    TRejillaTestProd g;
    g.Binarizar("P5", TodosLosCodigos(*VariablePorIndice(IndiceVariable("P5"))->Objeto));
    g.Binarizar("P7", CodigosBinarizacion(true, "1/2"));
    const auto filas = g.Filas();
    ASSERT_EQ(filas.size(), 10u);
    EXPECT_EQ(filas[0][kTpCondicion], "P5=(1)");
    EXPECT_EQ(filas[0][kTpValor], "1");
    EXPECT_EQ(filas[1][kTpCondicion], "P5<>(1)");
    EXPECT_EQ(filas[1][kTpValor], "0");
    EXPECT_EQ(filas[1][kTpTipo], Tipo(3));
    EXPECT_EQ(filas[5][kTpBinarizar], "P5");
    // Grid rows count from 1, so the ten rows end at 10 and row 11 is the blank one kept for
    // typing.
    EXPECT_EQ(g.Rejilla().UltimaFila(), 11);

    TFichTestProd t;
    t.Filas = filas;
    const auto sub = Ejecutar(t);
    ASSERT_TRUE(sub);
    std::vector<std::string> nombres;
    for (int i = 0; i < sub->NumVariables(); ++i) nombres.push_back(sub->NombreVariable(i));
    // The number in the name is that of the pair within the whole grid, not of the code: P7 starts
    // at 4 because P5 used 1 to 3.
    EXPECT_EQ(nombres, (std::vector<std::string>{"P5_1", "P5_2", "P5_3", "P7_4", "P7_5"}));
    EXPECT_EQ(sub->Variable(0)->TipoVisual(), 3);
    EXPECT_EQ(ColumnaDe(*sub, "P5_1"), (std::vector<std::string>{"1", "0", "0", "0"}));
    // A condition on a multiple variable holds when the code is among the answers, so "1;2" in
    // record 0 gives 1 for both P5_1 and P5_2. The empty answer of record 3 meets the opposite
    // condition and gives 0.
    EXPECT_EQ(ColumnaDe(*sub, "P5_2"), (std::vector<std::string>{"1", "0", "1", "0"}));
    EXPECT_EQ(ColumnaDe(*sub, "P5_3"), (std::vector<std::string>{"0", "1", "0", "0"}));
    EXPECT_EQ(ColumnaDe(*sub, "P7_5"), (std::vector<std::string>{"1", "0", "1", "0"}));
}

TEST_F(FichTestProd, ComparisonsWeightsAndConditionedCopiesWriteRecordByRecord) {
    TRejillaTestProd g;
    // Gives a row for equality and one for difference, the latter writing -1. Record 0 has 1 in
    // both variables and gets 1; record 1 has 1 against 2 and gets -1.
    g.Comparar("MARCA", "PROD");
    auto filas = g.Filas();
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0][kTpCondicion], "MARCA=PROD");
    EXPECT_EQ(filas[1][kTpValor], "-1");
    // The blank in the destination becomes an underscore in the sub-file, where the variable is
    // PESO_NOTA.
    filas.push_back(Fila({{kTpDestino, "PESO NOTA"}, {kTpTipo, Tipo(3)}, {kTpPeso, "NOTA"}}));
    // The condition holds for records 0 and 2, which take 4 and 6 from P3. The other two match no
    // row for this destination and stay empty.
    filas.push_back(Fila({{kTpDestino, "COPIA"}, {kTpTipo, Tipo(3)}, {kTpValor, "[P3]"}, {kTpCondicion, "PROD=1"}}));
    TFichTestProd t;
    t.Filas = filas;
    t.Producto = "PROD";
    const auto sub = Ejecutar(t);
    ASSERT_TRUE(sub);
    // Record 2 names a product that is no code of PROD, record 3 holds "&".
    EXPECT_EQ(ColumnaDe(*sub, "MARCA"), (std::vector<std::string>{"1", "-1", "0", "0"}));
    // A value that is no code's definition travels unchanged.
    EXPECT_EQ(ColumnaDe(*sub, "PESO_NOTA"), (std::vector<std::string>{"10", "20", "5", "20"}));
    EXPECT_EQ(ColumnaDe(*sub, "COPIA"), (std::vector<std::string>{"4", "", "6", ""}));
}

// The sub-file still has four records: the unselected one is left empty at its position instead of
// being dropped, so record numbers agree between the two studies.
TEST_F(FichTestProd, OnlySelectedRecordsAreWrittenAndKeepTheirPositions) {
    E().MarcarSeleccionado(1, false);
    E().RecontarSeleccionados();
    TFichTestProd t;
    t.Filas = {Fila({{kTpDestino, "X"}, {kTpTipo, Tipo(1)}, {kTpValor, "5"}})};
    const auto sub = Ejecutar(t);
    ASSERT_TRUE(sub);
    EXPECT_EQ(ColumnaDe(*sub, "X"), (std::vector<std::string>{"5", "", "5", "5"}));
}

// Names do not fit a numeric type and the numbers of P3 do not fit a date, so four records are
// rejected for each row, the one with an empty name included. The 8 rejections are added up over
// the grid and told in one message, not one for each row or record.
TEST_F(FichTestProd, ValuesThatDoNotSuitTheirRowAreCountedAndSaidOnce) {
    TFichTestProd t;
    t.Filas = {Fila({{kTpDestino, "N"}, {kTpTipo, Tipo(1)}, {kTpValor, "NOMBRE"}}),
               Fila({{kTpDestino, "F"}, {kTpTipo, Tipo(6)}, {kTpValor, "[P3]"}})};
    const auto sub = Ejecutar(t);
    ASSERT_TRUE(sub);
    EXPECT_EQ(ColumnaDe(*sub, "N"), (std::vector<std::string>(4, "")));
    EXPECT_EQ(Avisos(TipoAviso::Informacion),
              (std::vector<std::string>{"Reemplazar|Han sido rechazados 8 registros erroneos"}));
}

// Rows apply in order to the same destination. Record 1 takes 3 from P5, the "+" row adds 1 from
// P7 to give "3;1", and the last row swaps the 1 named in the copy column for 9, giving "3;9".
// Record 0 already holds the 2 that P7 brings, so it is not repeated. Record 3 is still empty when
// the last row reaches it and simply takes the 9.
TEST_F(FichTestProd, CopyPlusMergesTheCodesIntoTheDestinationAndACodeListSwapsThem) {
    TFichTestProd t;
    t.Filas = {Fila({{kTpDestino, "M"}, {kTpTipo, Tipo(2)}, {kTpValor, "[P5]"}}),
               Fila({{kTpDestino, "M"}, {kTpTipo, Tipo(2)}, {kTpValor, "[P7]"}, {kTpCopiar, "+"}}),
               Fila({{kTpDestino, "M"}, {kTpTipo, Tipo(2)}, {kTpValor, "9"}, {kTpCopiar, "1"},
                     {kTpCondicion, "PROD=2"}})};
    const auto sub = Ejecutar(t);
    ASSERT_TRUE(sub);
    // Record 3's P5 is empty and its P7 a dash: neither suits a multiple row.
    EXPECT_EQ(ColumnaDe(*sub, "M"), (std::vector<std::string>{"1;2", "3;9", "2;1", "9"}));
    EXPECT_EQ(Avisos(TipoAviso::Informacion),
              (std::vector<std::string>{"Reemplazar|Han sido rechazados 2 registros erroneos"}));
}

TEST_F(FichTestProd, EachCheckStopsWithItsMessageOnItsCellAndWritesNothing) {
    struct Caso {
        TFilaTestProd fila;
        std::string mensaje;
        // The cell at which the refusal points, which need not be the one that looks filled in: a
        // product without a destination points at the empty destination cell.
        int columna;
    };
    const std::vector<Caso> casos = {
        {Fila({{kTpTipo, Tipo(1)}, {kTpValor, "[P3]"}, {kTpProducto, "PROD"}}),
         "Existen variables de producto sin variable destino", kTpDestino},
        {Fila({{kTpDestino, "A"}, {kTpTipo, Tipo(13)}, {kTpValor, "1"}}),
         "La variable destino no puede ser expresión aritmética ni virtual", kTpTipo},
        {Fila({{kTpDestino, "A"}, {kTpTipo, "Ninguno"}, {kTpValor, "1"}}), "El tipo de Variable es incorrecto",
         kTpTipo},
        {Fila({{kTpDestino, "A"}, {kTpTipo, Tipo(1)}, {kTpValor, "[NADA]"}}),
         "La variable NADA, no es una variable del estudio", kTpValor},
        {Fila({{kTpDestino, "A"}, {kTpTipo, Tipo(1)}, {kTpValor, "1,5"}}),
         "El valor 1,5 no es válido para una variable de tipo Categoría/Nominal", kTpValor},
        {Fila({{kTpDestino, "A"}, {kTpTipo, Tipo(6)}, {kTpValor, "ayer"}}),
         "El valor ayer no es válido para una variable de tipo Fecha", kTpValor},
        {Fila({{kTpDestino, "A"}, {kTpTipo, Tipo(2)}, {kTpValor, "1"}, {kTpCopiar, "x"}}),
         "El valor x no es válido para una variable de tipo Múltiple", kTpCopiar},
        {Fila({{kTpDestino, "A"}, {kTpTipo, Tipo(1)}, {kTpValor, "1"}, {kTpCondicion, "P3=="}}),
         "La expresión lógica P3== no es correcta", kTpCondicion},
    };
    for (const Caso& c : casos) {
        TFichTestProd t;
        t.Destino = Ruta("sub");
        // A valid row goes first, so the expected row is 2, counted from 1 as in the grid. It also
        // shows that one good row is not enough for anything to be saved.
        t.Filas = {Fila({{kTpDestino, "B"}, {kTpTipo, Tipo(3)}, {kTpValor, "1"}}), c.fila};
        EXPECT_FALSE(t.Aceptar()) << c.mensaje;
        // The refusal is asserted before its fields are read, since reading through an empty
        // result would break the run instead of failing one case.
        ASSERT_TRUE(t.Rechazo());
        EXPECT_EQ(t.Rechazo()->mensaje, c.mensaje);
        EXPECT_EQ(t.Rechazo()->columna, c.columna) << c.mensaje;
        EXPECT_EQ(t.Rechazo()->fila, 2) << c.mensaje;
        EXPECT_FALSE(std::filesystem::exists(Sub())) << c.mensaje;
    }
    EXPECT_TRUE(historico_->Acciones().empty());
}

TEST_F(FichTestProd, NoValueOrNoActiveRecordIsRefused) {
    TFichTestProd vacio;
    vacio.Destino = Ruta("sub");
    // A condition alone does not count as a value, so this row leaves the grid with nothing to
    // write.
    vacio.Filas = {Fila({{kTpCondicion, "P3>1"}})};
    EXPECT_FALSE(vacio.Aceptar());
    EXPECT_EQ(vacio.Rechazo()->mensaje, "Hay que introducir algún valor");

    E().DeseleccionarTodos();
    TFichTestProd t;
    t.Destino = Ruta("sub");
    t.Filas = {Fila({{kTpDestino, "A"}, {kTpTipo, Tipo(1)}, {kTpValor, "1"}})};
    EXPECT_FALSE(t.Aceptar());
    EXPECT_EQ(t.Rechazo()->mensaje, "No hay registros de datos activos");
    EXPECT_FALSE(std::filesystem::exists(Sub()));
}

// The "x" in row 2 causes the refusal, but by then A and B already exist in the second study,
// which belongs to t. Accepting again with the same object finds them by name and does not create
// them twice. A therefore keeps type 3 from the first attempt although its row now says type 1.
TEST_F(FichTestProd, DestinationsCreatedByARefusedAcceptAreFoundAgain) {
    TFichTestProd t;
    t.Destino = Ruta("sub");
    t.Filas = {Fila({{kTpDestino, "A"}, {kTpTipo, Tipo(3)}, {kTpValor, "1"}}),
               Fila({{kTpDestino, "B"}, {kTpTipo, Tipo(1)}, {kTpValor, "x"}})};
    EXPECT_FALSE(t.Aceptar());
    EXPECT_EQ(t.Segundo().NumVariables(), 2);
    // The existing destination's type wins over the row's.
    t.Filas[0][kTpTipo] = Tipo(1);
    t.Filas[1][kTpValor] = "2";
    EXPECT_TRUE(t.Aceptar());
    const auto sub = LeerDestino(Sub());
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->Variable(0)->TipoVisual(), 3);
    EXPECT_EQ(ColumnaDe(*sub, "B"), (std::vector<std::string>(4, "2")));
}

TEST_F(FichTestProd, AnExistingDestinationIsReplacedOnlyWhenTheUserOrTheStepSaysSo) {
    const std::string viejo = Sub();
    // A known text stands in the destination, so comparing the content afterwards tells whether
    // the file was touched.
    Escribir(std::filesystem::path(viejo).filename(), "viejo");
    const auto filas = std::vector<TFilaTestProd>{Fila({{kTpDestino, "A"}, {kTpTipo, Tipo(1)}, {kTpValor, "1"}})};
    {
        TFichTestProd t;
        t.Filas = filas;
        t.Destino = Ruta("sub");
        shell_.AgregarRespuesta(kRespuestaNo);
        EXPECT_FALSE(t.Aceptar());
        EXPECT_EQ(Leer(viejo), "viejo");
    }
    {
        // The replay mark lasts until the end of this block. While it is alive an existing file is
        // refused with a message instead of a question, and Sobrescribir is what lets the step go
        // on. The accept after the block relies on the mark being gone, because it answers a
        // question again.
        MarcaReproduccionHistorico replay;
        TFichTestProd t;
        t.Filas = filas;
        t.Destino = Ruta("sub");
        EXPECT_FALSE(t.Aceptar());
        EXPECT_EQ(t.Rechazo()->mensaje, "El fichero ya existe");
        EXPECT_EQ(Leer(viejo), "viejo");
        t.Sobrescribir = true;
        EXPECT_TRUE(t.Aceptar());
        EXPECT_NE(Leer(viejo), "viejo");
    }
    TFichTestProd t;
    t.Filas = filas;
    t.Destino = Ruta("sub");
    shell_.AgregarRespuesta(kRespuestaSi);
    EXPECT_TRUE(t.Aceptar());
    // The user's yes becomes part of the settings text, in the same form as a Sobrescribir set
    // beforehand.
    EXPECT_NE(t.Texto().find("\nSobrescribir"), std::string::npos);
    EXPECT_TRUE(LeerDestino(viejo));

    TFichTestProd propio;
    propio.Filas = filas;
    // The path has no extension and is still recognised as that of the open study.
    propio.Destino = "/datos/ola1";
    EXPECT_FALSE(propio.Aceptar());
    EXPECT_EQ(propio.Rechazo()->mensaje, "El archivo de destino no puede ser el del estudio abierto");
}

TEST_F(FichTestProd, AFailedSaveIsSaidAndLeavesNoHistoryEntry) {
    TFichTestProd t;
    t.Filas = {Fila({{kTpDestino, "A"}, {kTpTipo, Tipo(1)}, {kTpValor, "1"}})};
    // A folder stands where the study would go.
    std::filesystem::create_directories(Sub() + "/dentro");
    t.Destino = Ruta("sub");
    t.Sobrescribir = true;
    EXPECT_FALSE(t.Aceptar());
    ASSERT_FALSE(Errores().empty());
    EXPECT_EQ(Errores().back(), "Guardar estudio...|Error al guardar el estudio");
    EXPECT_TRUE(historico_->Acciones().empty());
}

TEST_F(FichTestProd, AnAcceptRecordsItsHistoryEntryUnderCode90) {
    TFichTestProd t;
    t.Filas = {Fila({{kTpDestino, "A"}, {kTpTipo, Tipo(1)}, {kTpValor, "1"}})};
    ASSERT_TRUE(Ejecutar(t));
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 90);
    EXPECT_EQ(historico_->Acciones()[0].titulo, "Creación subfichero V.U.X.");
}

// A text headed "Reemplazar" may hold product-test rows or the rows of TReem, so the heading
// cannot decide between them. EsTextoFichTestProd goes by the rows: the same text with its heading
// changed is still accepted, while the five-cell rows that TReem writes are not.
TEST_F(FichTestProd, TheSettingsTextRoundTripsAndLegacyTextsAreToldApartByTheirRows) {
    TFichTestProd t;
    t.Filas = {Fila({{kTpDestino, "A"}, {kTpTipo, Tipo(1)}, {kTpValor, "[P3]"}, {kTpCondicion, "PROD=1"},
                     {kTpProducto, "PROD"}}),
               Fila({{kTpTipo, Tipo(3)}, {kTpBinarizar, "P5"}})};
    t.Producto = "PROD";
    t.Destino = "/datos/sub.qtv";
    const std::string texto = t.Texto();
    EXPECT_TRUE(texto.starts_with("Subfichero test de producto\n\nExpresiones\nA\n"));
    EXPECT_NE(texto.find("\n#\n#\n#\n#\n#\n#\n#\n#\n#\n#\n\nProducto\nPROD\n\nArchivo Destino\n/datos/sub.qtv\n"),
              std::string::npos);
    TFichTestProd leido;
    LectorParametros l;
    l.AbrirTexto(texto);
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Filas, t.Filas);
    EXPECT_EQ(leido.Producto, "PROD");
    EXPECT_EQ(leido.Destino, "/datos/sub.qtv");

    std::string antiguo = texto;
    antiguo.replace(0, std::string("Subfichero test de producto").size(), "Reemplazar");
    EXPECT_TRUE(EsTextoFichTestProd(LineasDeTexto(antiguo)));
    TFichTestProd legado;
    l.AbrirTexto(antiguo);
    ASSERT_TRUE(legado.Leer(l));
    EXPECT_EQ(legado.Filas, t.Filas);

    TReem reem;
    reem.Filas = {{"A", Tipo(1), "1", "", ""}, {"B", Tipo(3), "2", "", ""}};
    EXPECT_FALSE(EsTextoFichTestProd(LineasDeTexto(reem.Texto())));
    l.AbrirTexto(reem.Texto(), "r.txt");
    // A refused reading must leave the rows of the earlier one in place, which the next comparison
    // checks. The message takes the name given with the text.
    EXPECT_FALSE(legado.Leer(l));
    EXPECT_EQ(legado.Filas, t.Filas);
    // The whole list of errors is compared, so this also proves that the two accepted readings
    // reported none.
    EXPECT_EQ(Errores(), (std::vector<std::string>{"Reemplazar|El archivo r.txt no contiene información de reemplazar"}));
}

TEST_F(FichTestProd, GridCommandsEditRowsAndKeepABlankRowLast) {
    TRejillaTestProd g;
    TRejillaDefinicion& r = g.Rejilla();
    // What a command does depends on the current cell. The type column takes no typed text, and
    // the destination takes text but neither calculator pieces nor 1024 characters more.
    r.FijarActual(kTpTipo, 1);
    EXPECT_FALSE(g.Anadir("x"));
    r.FijarActual(kTpDestino, 1);
    EXPECT_TRUE(g.Anadir("A"));
    EXPECT_FALSE(g.AnadirCalculadora(" + "));
    EXPECT_FALSE(g.Anadir(std::string(1024, 'x')));
    g.PonerVariable("P3", Tipo(3));
    EXPECT_EQ(r.Celda(kTpTipo, 1), Tipo(3));
    // From the copy column the variable goes to the value cell in brackets, and its type replaces
    // the one that P3 had set.
    r.FijarActual(kTpCopiar, 1);
    g.PonerVariable("NOTA", Tipo(1));
    EXPECT_EQ(r.Celda(kTpValor, 1), "[NOTA]");
    EXPECT_EQ(r.Celda(kTpTipo, 1), Tipo(1));
    r.FijarActual(kTpValor, 1);
    EXPECT_TRUE(g.AnadirCalculadora(" + "));
    // The calculator added " + " with its blanks, so deleting one character removes the last blank
    // and leaves the sign.
    g.BorrarCaracter();
    EXPECT_EQ(r.Celda(kTpValor, 1), "[NOTA] +");
    EXPECT_EQ(r.UltimaFila(), 2);

    // Row 1 is copied below itself and the cursor moves to the blank row at the end. The copy is
    // then renamed B so that the two rows can be told apart in the steps that follow.
    g.Duplicar();
    ASSERT_EQ(g.Filas().size(), 2u);
    EXPECT_EQ(g.Filas()[1], g.Filas()[0]);
    EXPECT_EQ(r.Fila(), r.UltimaFila());
    r.FijarActual(kTpDestino, 2);
    g.Rejilla().PonerCelda(kTpDestino, 2, "B");
    r.FijarActual(kTpDestino, 1);
    // Inserting at row 1 gives blank, A, B. Filas reports a blank row that has others after it,
    // unlike the one kept at the end. Deleting it and cutting row 1 leaves B, and pasting at row 2
    // puts A after it.
    g.Insertar();
    EXPECT_TRUE(FilaVaciaTestProd(g.Filas()[0]));
    EXPECT_TRUE(g.Borrar());
    g.Cortar(1, 1);
    ASSERT_EQ(g.Filas().size(), 1u);
    EXPECT_EQ(g.Filas()[0][kTpDestino], "B");
    r.FijarActual(kTpDestino, 2);
    g.Pegar();
    ASSERT_EQ(g.Filas().size(), 2u);
    EXPECT_EQ(g.Filas()[1][kTpDestino], "A");
    r.FijarActual(kTpDestino, r.UltimaFila());
    // The closing blank row cannot be deleted, so the grid keeps a place to type in.
    EXPECT_FALSE(g.Borrar());
    g.Restablecer();
    EXPECT_TRUE(g.Filas().empty());
}

TEST_F(FichTestProd, ProductPairsGiveFourRowsSwappedUnlessCopiedOrWeighted) {
    TParesProducto p;
    const std::vector<std::string> lista = {"P1A", "P1B", "P1C", "P2A", "P2B", "P2C"};
    p.Bloque1 = RangoVariables(lista, "P1A", "P1C");
    p.Bloque2 = RangoVariables(lista, "P2A", "P2C");
    // A range includes both of its ends, and one whose end comes before its start is empty.
    EXPECT_TRUE(RangoVariables(lista, "P2A", "P1A").empty());
    // Choosing either member takes the pair at that position in the two blocks: P2C brings P1C
    // with it. Choosing P1B a second time adds nothing, so two pairs remain.
    p.Elegir("P1B");
    p.Elegir("P2C");
    p.Elegir("P1B");
    ASSERT_EQ(p.Pares.size(), 2u);
    // Each pair gives four rows, one for each order variable with each value 1 and 2. For order 1
    // the values are P1B, P2B and for order 2 they are swapped to P2B, P1B. A name with a blank is
    // quoted inside the condition.
    const TFilasProducto cambiadas = p.ConstruirFilas("ORDEN 1", "ORDEN2", false, false);
    EXPECT_EQ(cambiadas.condiciones,
              (std::vector<std::string>{"\"ORDEN 1\"=1", "ORDEN2=1", "\"ORDEN 1\"=2", "ORDEN2=2", "\"ORDEN 1\"=1",
                                        "ORDEN2=1", "\"ORDEN 1\"=2", "ORDEN2=2"}));
    EXPECT_EQ(std::vector<std::string>(cambiadas.valores.begin(), cambiadas.valores.begin() + 4),
              (std::vector<std::string>{"[P1B]", "[P2B]", "[P2B]", "[P1B]"}));
    // When copying, the second half repeats P1B, P2B without the swap, and the names go in without
    // brackets.
    const TFilasProducto copiadas = p.ConstruirFilas("O1", "O2", true, false);
    EXPECT_EQ(std::vector<std::string>(copiadas.valores.begin(), copiadas.valores.begin() + 4),
              (std::vector<std::string>{"P1B", "P2B", "P1B", "P2B"}));

    TRejillaTestProd g;
    g.AnadirProducto(p.ConstruirFilas("O1", "O2", false, true));
    ASSERT_EQ(g.Filas().size(), 8u);
    EXPECT_EQ(g.Filas()[0][kTpPeso], "P1B");
    EXPECT_EQ(g.Filas()[0][kTpTipo], Tipo(3));
    EXPECT_EQ(g.Filas()[0][kTpProducto], "PROD");
    // Giving back P1A also takes away its partner P2A, so the two blocks stay matched by position.
    p.Devolver("P1A");
    EXPECT_EQ(p.Bloque2, (std::vector<std::string>{"P2B", "P2C"}));
}

TEST_F(FichTestProd, PartialBinarisationTakesTheBoxPiecesAndAnEmptyBoxTakesEveryCode) {
    EXPECT_EQ(CodigosBinarizacion(true, "1/3"), (std::vector<std::string>{"(1)", "(3)"}));
    // The first code goes into an empty box as it is and the second is joined to it, and "2_4"
    // stays one piece instead of being opened into three codes.
    EXPECT_EQ(CodigosBinarizacion(true, AnadirCodigoCaja(AnadirCodigoCaja("", "1"), "2_4")),
              (std::vector<std::string>{"(1)", "(2_4)"}));
    EXPECT_TRUE(CodigosBinarizacion(true, "").empty());
    // With the partial option off, whatever is left in the box is ignored.
    EXPECT_TRUE(CodigosBinarizacion(false, "1/3").empty());
}

TEST_F(FichTestProd, TheProductSelectionSeesEveryRecordAndGivesTheUsersSelectionBack) {
    E().MarcarSeleccionado(0, false);
    E().MarcarSeleccionado(2, false);
    E().RecontarSeleccionados();
    E().DescripcionSeleccion = "a mano";
    {
        // The object selects every record when it is created and gives back the flags, the count
        // and the description when the block ends. Inside, all 4 records count; afterwards the 2
        // chosen by the user do again.
        TSeleccionConservada todas;
        EXPECT_EQ(E().NumRegistrosSeleccionados(), 4);
    }
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 2);
    EXPECT_FALSE(E().RegistroSeleccionado(0));
    EXPECT_TRUE(E().RegistroSeleccionado(1));
    EXPECT_EQ(E().DescripcionSeleccion, "a mano");
}

}  // namespace

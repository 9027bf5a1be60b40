// The correspondence analysis dialog and its result window without windows:
// the settings text and its reader, the checks in their order, temporary
// codes taken away on every way out, the kind switches, the tables taken
// from a basic table, a table of means and the study's data with their
// removals, the report, the finished window and its exports.
#include <gtest/gtest.h>

#include <algorithm>

#include "EstudioPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/Misc.h"
#include "platform/NumberFormat.h"
#include "multivariate/DialogoAnaco.h"
#include "multivariate/EstadosAnaco.h"
#include "multivariate/PaginasAnaco.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Propietats.h"

namespace {

// Rows I1..I4 by brands A, B, C.
const std::vector<std::vector<int>> kConteos = {{5, 1, 2}, {1, 4, 1}, {2, 2, 5}, {0, 1, 1}};

// Runs the dialog object on a small coded study while recorders stand in for the shell and the
// report. The 25 records are generated from kConteos, so expected figures can be worked out by
// hand: columns A, B and C total 8, 8 and 9, and rows I1 to I4 total 8, 6, 9 and 2. A test sets
// lists and options on d_, runs it, then reads the messages, the opened windows and the lines of
// salida_.
class DialogoAnacoTest : public ::testing::Test {
protected:
    void SetUp() override {
        marca_ = p_.Variable("MARCA", 1, {{"A", "1"}, {"B", "2"}, {"C", "3"}});
        imagen_ = p_.Variable("IMAGEN", 1, {{"I1", "1"}, {"I2", "2"}, {"I3", "3"}, {"I4^x", "4"}});
        edad_ = p_.Variable("EDAD", 3);
        peso_ = p_.Variable("PESO", 3);
        nombre_ = p_.Variable("NOMBRE", 5);
        std::vector<std::vector<std::string>> registros;
        // Writes one record per counted case: I1 with A gives five records, I4 with A none. EDAD
        // follows the row and PESO the brand, each raised by the repeat number. The minimum and
        // percentage tests depend on these totals, so changing kConteos changes their figures.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j)
                for (int n = 0; n < kConteos[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]; ++n)
                    registros.push_back({std::to_string(j + 1), std::to_string(i + 1),
                                         std::to_string(20 + 5 * i + n), std::to_string(60 + 3 * j + n), "x"});
        p_.Registros(registros);
        d_.Salida = &salida_;
    }
    // Grouping is switched through a free function, not a member of the fixture, so it is turned
    // off here for the tests that run after the grouped one.
    void TearDown() override { FijarGruposCalculoUni(false); }

    std::string UltimoAviso() { return p_.Shell().Avisos().empty() ? "" : p_.Shell().Avisos().back().texto; }
    // A window of another class stays in the list as a null pointer. The size therefore counts
    // openings, and a test checks it before following an entry.
    std::vector<TAnalisisAnaco*> Ventanas() {
        std::vector<TAnalisisAnaco*> v;
        for (const VentanaGrabada& w : p_.Shell().Ventanas()) v.push_back(dynamic_cast<TAnalisisAnaco*>(w.resultado));
        return v;
    }
    bool Contiene(const std::string& linea) const {
        const auto& l = salida_.Lineas();
        return std::find(l.begin(), l.end(), linea) != l.end();
    }
    // Accepts with whatever kind is current, which is why the column percentages test can use it
    // after switching kinds.
    bool Frecuencias(std::vector<int> columnas, std::vector<int> filas) {
        d_.Columnas = std::move(columnas);
        d_.Filas = std::move(filas);
        return d_.Aceptar();
    }

    // Members are built in this order and destroyed in reverse, so the study and the recorder that
    // d_ points to outlive the dialog.
    EstudioPrueba p_;
    SalidaGrabada salida_;
    TDialogoAnaco d_;
    int marca_ = 0, imagen_ = 0, edad_ = 0, peso_ = 0, nombre_ = 0;
};

TEST_F(DialogoAnacoTest, TheSettingsTextIsWrittenAndReadBack) {
    d_.Columnas = {marca_};
    d_.Filas = {imagen_, marca_};
    // The number after the row list is the kind: 0 for frequencies here, and in the texts below 1
    // for means, 2 for sums, 3 for the current data and 4 for column percentages.
    EXPECT_EQ(d_.Texto(), "Anaco\n\nVariables de columnas\nMARCA\n\nVariables de filas\nIMAGEN\nMARCA\n\n0\n\n");
    d_.CambiarEleccion(kEleccionMedias);
    ASSERT_TRUE(d_.Filas.empty()) << "no numeric row survives the switch";
    // PESO goes in before EDAD although it was created later. Writing and reading keep the order
    // of the list, whereas a switch of kind can put it back in study order.
    d_.AnadirFila(peso_);
    d_.AnadirFila(edad_);
    EXPECT_EQ(d_.TextoFila(peso_), "PESO  (E)");
    const std::string medias = d_.Texto();
    EXPECT_EQ(medias, "Anaco\n\nVariables de columnas\nMARCA\n\nVariables de filas\nPESO\nEDAD\n\n1\n\n");

    struct Caso {
        const char* nombre;
        std::string texto;
        bool leido;
        int eleccion;
        std::vector<int> columnas, filas;
        std::string aviso;
    };
    // The cases share d_, so each starts from what the one before left. The other dialog's file is
    // refused with the sums kind, MARCA and EDAD still in place from the previous case. The file
    // without a column section is refused after both lists have been emptied, but the kind stays.
    const std::vector<Caso> casos = {
        {"means with their statistic", medias, true, kEleccionMedias, {marca_}, {peso_, edad_}, ""},
        {"the current data empties both lists", "Anaco\n\nVariables de columnas\nMARCA\n\nVariables de filas\nIMAGEN\n\n3\n", true, kEleccionFichero, {}, {}, ""},
        {"an unknown row is said and skipped", "Anaco\n\nVariables de columnas\nMARCA\n\nVariables de filas\nOTRA\nIMAGEN\n\n4\n", true, kEleccionPorcentajes, {marca_}, {imagen_}, "No se ha encontrado la variable de fila OTRA"},
        {"a means file refuses a coded row", "Anaco\n\nVariables de columnas\nMARCA\n\nVariables de filas\nIMAGEN\nEDAD\n\n2\n", true, kEleccionSumas, {marca_}, {edad_},
         "No se puede aplicar estadísticos sobre la Variable \"IMAGEN\" por no ser Numérica Métrica o Expresión aritmética"},
        {"another dialog's file", "Escalas\n\nVariables de columnas\nMARCA\n", false, kEleccionSumas, {marca_}, {edad_},
         "El fichero no contiene información del análisis de Correspondencias"},
        {"no column section", "Anaco\n\nFilas\n", false, kEleccionSumas, {}, {}, "No se encuentran las variables de columnas"},
    };
    for (const Caso& c : casos) {
        p_.Shell().Limpiar();
        LectorParametros l;
        l.AbrirTexto(c.texto);
        EXPECT_EQ(d_.Leer(l), c.leido) << c.nombre;
        EXPECT_EQ(d_.Eleccion(), c.eleccion) << c.nombre;
        EXPECT_EQ(d_.Columnas, c.columnas) << c.nombre;
        EXPECT_EQ(d_.Filas, c.filas) << c.nombre;
        EXPECT_EQ(UltimoAviso(), c.aviso) << c.nombre;
    }
}

TEST_F(DialogoAnacoTest, SwitchingKindsTakesTheListsAgainInStudyOrder) {
    d_.Columnas = {imagen_, marca_};
    d_.Filas = {peso_, imagen_, edad_};
    d_.CambiarEleccion(kEleccionPorcentajes);
    EXPECT_EQ(d_.Filas, (std::vector<int>{peso_, imagen_, edad_})) << "between frequency kinds nothing moves";
    // Sums take numeric rows, so both lists are gone through again: columns IMAGEN, MARCA come
    // back as MARCA, IMAGEN, and rows PESO, IMAGEN, EDAD as EDAD, PESO, with IMAGEN refused.
    d_.CambiarEleccion(kEleccionSumas);
    EXPECT_EQ(d_.Columnas, (std::vector<int>{marca_, imagen_}));
    EXPECT_EQ(d_.Filas, (std::vector<int>{edad_, peso_}));
    EXPECT_EQ(p_.Shell().Avisos().size(), 1u) << "one message for the coded row";
    d_.CambiarEleccion(kEleccionFichero);
    EXPECT_TRUE(d_.Columnas.empty());
    EXPECT_TRUE(d_.Filas.empty());
}

TEST_F(DialogoAnacoTest, TheChecksRefuseInTheirOrderAndLeaveNoTemporaryCodes) {
    const int uno = p_.Categorica("UNO", 1);
    p_.Valores(uno, std::vector<std::string>(25, "1"));
    // NUM has no codes of its own and holds 4 in each record, so coding it for a run gives it
    // exactly one code. That is one short of the two row codes required, and a leftover would show
    // as a count of 1 instead of 0.
    const int sinCodigos = p_.Variable("NUM", 3);
    p_.Valores(sinCodigos, std::vector<std::string>(25, "4"));
    struct Caso {
        const char* nombre;
        int eleccion;
        std::vector<int> columnas, filas;
        std::string aviso;
    };
    const std::vector<Caso> casos = {
        {"no rows", kEleccionFrecuencias, {marca_}, {}, "Debe definir variables en filas"},
        {"one row of means", kEleccionMedias, {marca_}, {edad_}, "Debe definir al menos dos variables en filas"},
        {"no columns", kEleccionFrecuencias, {}, {imagen_}, "Debe definir variables en columnas"},
        {"one column code in all", kEleccionFrecuencias, {uno}, {imagen_}, "Debe definir variables columna con al menos dos códigos en total"},
        {"one row code in all, coded for the run", kEleccionFrecuencias, {marca_}, {sinCodigos}, "Debe definir variables fila con al menos dos códigos en total"},
    };
    for (const Caso& c : casos) {
        p_.Shell().Limpiar();
        // The kind goes first because a switch can reorder or empty the lists set after it.
        d_.CambiarEleccion(c.eleccion);
        d_.Columnas = c.columnas;
        d_.Filas = c.filas;
        EXPECT_FALSE(d_.Aceptar()) << c.nombre;
        EXPECT_EQ(UltimoAviso(), c.aviso) << c.nombre;
        EXPECT_EQ(p_.V(sinCodigos).NumCodigos(), 0) << c.nombre;
    }
    d_.CambiarEleccion(kEleccionFrecuencias);
    d_.Columnas = {marca_};
    d_.Filas = {imagen_};
    p_.Seleccionar("MARCA=9");
    EXPECT_FALSE(d_.Aceptar());
    EXPECT_EQ(UltimoAviso(), "No hay registros de datos activos");
    p_.Seleccionar("");
    // NUM and UNO bring one row code each, two together, so the run passes the row check and
    // reaches the selection step. The callback sees the temporary code of NUM; its false cancels
    // the run, and the code has to be gone once Aceptar returns.
    d_.SeleccionarEstados = [&](const TDialogoAnaco&, std::vector<int>&) {
        EXPECT_EQ(p_.V(sinCodigos).NumCodigos(), 1) << "coded while the window is open";
        return false;
    };
    d_.Columnas = {marca_, imagen_};
    d_.Filas = {sinCodigos, uno};
    EXPECT_FALSE(d_.Aceptar()) << "the selection window cancelled";
    EXPECT_EQ(p_.V(sinCodigos).NumCodigos(), 0);
}

TEST_F(DialogoAnacoTest, EntryAndCodeLimitsStopJustBelowFourHundredAndOneHundredFifty) {
    std::vector<int> grandes;
    // The sizes sit around the limit: 100 + 49 = 149 codes go through, and the single code of the
    // third variable makes 150, which is refused. The number in the message is thus the first one
    // too many.
    for (int n : {100, 49, 1}) grandes.push_back(p_.Categorica("G" + std::to_string(n), n));
    struct Caso {
        std::vector<int> columnas;
        bool aceptado;
    };
    d_.Filas = {imagen_};
    // The states of columns and rows share one list: 149 column codes plus the four of IMAGEN.
    // Returning false ends the run quietly, so the first call leaves no message.
    d_.SeleccionarEstados = [](const TDialogoAnaco& d, std::vector<int>& estados) {
        EXPECT_EQ(estados.size(), static_cast<std::size_t>(149 + 4));
        (void)d;
        return false;
    };
    d_.Columnas = {grandes[0], grandes[1]};
    EXPECT_FALSE(d_.Aceptar());
    EXPECT_TRUE(p_.Shell().Avisos().empty()) << "149 column codes reach the selection window";
    d_.Columnas = grandes;
    EXPECT_FALSE(d_.Aceptar());
    EXPECT_EQ(UltimoAviso(), "Excede el máximo de códigos de las variables columna en conjunto (150).");
    // Repeating MARCA 150 times would break the code limit too, with 150 x 3 = 450 codes, so the
    // message tells which check comes first.
    std::vector<int> muchas(150, marca_);
    d_.Columnas = muchas;
    EXPECT_FALSE(d_.Aceptar());
    EXPECT_EQ(UltimoAviso(), "Máximo 150 columnas.") << "entries are counted before codes";
}

TEST_F(DialogoAnacoTest, AFrequencyRunAnalysesEachGroupAndOpensItsWindows) {
    const int sexo = p_.Variable("SEXO", 1, {{"H", "1"}, {"M", "2"}});
    std::vector<std::string> sexos;
    for (int r = 0; r < 25; ++r) sexos.push_back(r % 2 ? "1" : "2");
    p_.Valores(sexo, sexos);
    ASSERT_TRUE(Frecuencias({marca_}, {imagen_}));
    ASSERT_EQ(Ventanas().size(), 1u);
    TAnalisisAnaco& a = *Ventanas()[0];
    EXPECT_TRUE(a.Correcto());
    // Three columns by four rows give min(3, 4) - 1 = 2 dimensions. The grid adds a heading line,
    // which makes three.
    EXPECT_EQ(a.Dimensiones(), 2);
    EXPECT_EQ(a.Rejilla(PaginaAnaco::Dimensiones).Filas(), 3) << "K rows once finished";
    EXPECT_FALSE(a.TieneDatos());
    EXPECT_TRUE(Contiene("subtitulo Datos")) << "the report shows the table";
    EXPECT_TRUE(Contiene("texto Número de filas  4 (activas 4)"));
    EXPECT_TRUE(Contiene("subtitulo Contribuciones absolutas"));
    EXPECT_TRUE(Contiene("subtitulo Masa/Distancia"));
    EXPECT_NE(a.Titulo().find("Análisis de correspondencia simple  "), std::string::npos);

    p_.V(sexo).EnGrupoCalculo = true;
    FijarGruposCalculoUni(true);
    p_.Shell().Limpiar();
    // Assigning a new recorder empties the lines in place, so the pointer in d_ stays good. The
    // old lines must go because the first run wrote the Datos subtitle that is now expected to be
    // missing.
    salida_ = SalidaGrabada();
    d_.MosDat = false;
    d_.MosGra = false;
    ASSERT_TRUE(Frecuencias({marca_}, {imagen_}));
    EXPECT_EQ(Ventanas().size(), 2u) << "one window per code of the group variable";
    EXPECT_FALSE(Contiene("subtitulo Datos"));
}

TEST_F(DialogoAnacoTest, MinimumCasesRemoveCodesAndSayTheirTotals) {
    // A row minimum of 3 takes out I4 alone, which has 2 cases. The column totals 8, 8 and 9 all
    // reach 8.
    d_.MinimoFilas = {true, 3};
    d_.MinimoColumnas = {true, 8};
    ASSERT_TRUE(Frecuencias({marca_}, {imagen_}));
    EXPECT_TRUE(Contiene("texto Número de casos mínimo para columnas: 8"));
    EXPECT_TRUE(Contiene("texto La variable IMAGEN con el código \"I4x\" ha sido eliminada por tener 2 casos"));
    ASSERT_EQ(Ventanas().size(), 1u);
    const TAnalisisAnaco& a = *Ventanas()[0];
    // The three columns come first and the four rows after them; 0 is an active line and 2 an
    // eliminated one, here I4.
    EXPECT_EQ(a.Estados(), (std::vector<int>{0, 0, 0, 0, 0, 0, 2})) << "exactly the minimum stays";
    EXPECT_EQ(a.Cuentas().filas, 3);
    EXPECT_EQ(a.Dimensiones(), 2);

    p_.Shell().Limpiar();
    // At 9, brands A and B go with 8 cases each and C alone is left. The run still returns true:
    // the failure is a line in the report, not a refusal by the dialog.
    d_.MinimoColumnas = {true, 9};
    ASSERT_TRUE(Frecuencias({marca_}, {imagen_}));
    EXPECT_TRUE(Ventanas().empty());
    EXPECT_TRUE(Contiene("error No hay suficientes datos para realizar el análisis"));

    // A code the selection window made inactive is removed by the minimum all the same.
    p_.Shell().Limpiar();
    d_.MinimoColumnas = {false, 1};
    // The row minimum of 3 is still on from above. The callback only makes I4 inactive, but its 2
    // cases fall under the minimum and it ends as eliminated.
    d_.SeleccionarEstados = [](const TDialogoAnaco&, std::vector<int>& e) {
        e.back() = kLineaInactiva;
        return true;
    };
    ASSERT_TRUE(Frecuencias({marca_}, {imagen_}));
    ASSERT_EQ(Ventanas().size(), 1u);
    EXPECT_EQ(Ventanas()[0]->Estados().back(), kLineaEliminada);
}

TEST_F(DialogoAnacoTest, ColumnPercentagesNeverApplyTheRowMinimum) {
    d_.CambiarEleccion(kEleccionPorcentajes);
    // A minimum of 100 would remove all four rows, the largest having 9 cases. The run turns the
    // option off in the dialog itself, so it stays off afterwards.
    d_.MinimoFilas = {true, 100};
    d_.MosGra = false;
    ASSERT_TRUE(Frecuencias({marca_}, {imagen_}));
    EXPECT_FALSE(d_.MinimoFilas.activo);
    ASSERT_EQ(Ventanas().size(), 1u);
    EXPECT_EQ(Ventanas()[0]->Cuentas().filas, 4);
    EXPECT_TRUE(Contiene("||1|2|3")) << "the table's column codes";
    // Each count is divided by its column total: 5 / 8, 1 / 8 and 2 / 9.
    EXPECT_TRUE(Contiene("IMAGEN|1|62,5|12,5|22,2222")) << "percentages of each column, four decimals";
}

TEST_F(DialogoAnacoTest, MeansTablesDropEmptyRowsAndRefuseWhatIsLeftTooSmall) {
    // Zeros in each record give a mean of 0 under each code of IMAGEN, so the row is empty. A row
    // of means has no code, hence the empty quotes in the removal line.
    const int cero = p_.Variable("CERO", 3);
    p_.Valores(cero, std::vector<std::string>(25, "0"));
    d_.CambiarEleccion(kEleccionMedias);
    d_.MosGra = false;
    d_.Columnas = {imagen_};
    d_.Filas = {edad_, peso_, cero};
    ASSERT_TRUE(d_.Aceptar());
    EXPECT_TRUE(Contiene("texto La variable CERO con el código \"\" ha sido eliminada por tener 0 casos"));
    ASSERT_EQ(Ventanas().size(), 1u);
    const TAnalisisAnaco& a = *Ventanas()[0];
    EXPECT_EQ(a.Tipo(), kAnacoMedias);
    EXPECT_EQ(a.Estados().back(), kLineaEliminada);
    EXPECT_EQ(a.Dimensiones(), 1);
    EXPECT_EQ(a.Rejilla(PaginaAnaco::Coordenadas).Celda(1, 6), "EDAD") << "a row of means names its variable";

    p_.Shell().Limpiar();
    // Two variables satisfy the dialog's own check, but the removal of CERO leaves one, so the
    // analysis is what fails and Aceptar returns true.
    d_.Filas = {edad_, cero};
    ASSERT_TRUE(d_.Aceptar());
    EXPECT_TRUE(Ventanas().empty());
    EXPECT_TRUE(Contiene("error No hay suficientes datos para realizar el análisis"));
}

TEST_F(DialogoAnacoTest, TheCurrentDataTakesEveryRecordAndNamesABadValue) {
    // The dialog is handed no study, yet it works on this one and not on p_: its windows turn up
    // in this shell.
    EstudioPrueba datos;
    datos.Variable("PERSONA", 5);
    datos.Variable("X", 3);
    datos.Variable("W", 3);
    datos.Variable("Z", 3);
    // X, W and Z become the columns and each record a row named by PERSONA. Sol has nothing but
    // zeros and is removed.
    datos.Registros({{"Ana", "5", "2", "1"}, {"Luis", "1", "6", "2"}, {"Eva", "2", "2", "7"}, {"Sol", "0", "0", "0"}});
    TDialogoAnaco d;
    SalidaGrabada salida;
    d.Salida = &salida;
    d.CambiarEleccion(kEleccionFichero);
    d.MosGra = false;
    ASSERT_TRUE(d.AnalizarFichero());
    ASSERT_EQ(datos.Shell().Ventanas().size(), 1u);
    const auto& a = dynamic_cast<const TAnalisisAnaco&>(*datos.Shell().Ventanas()[0].resultado);
    EXPECT_EQ(a.Estados(), (std::vector<int>{0, 0, 0, 0, 0, 0, 2})) << "the record of zeros removed";
    EXPECT_EQ(a.TextoFuente(), "matriz del fichero actual");
    EXPECT_EQ(a.Rejilla(PaginaAnaco::Coordenadas).Celda(1, 6), "Luis");
    EXPECT_EQ(a.Rejilla(PaginaAnaco::Coordenadas).Celda(2, 6), "2");

    // Index 2 counts from 0, so the value belongs to Eva, whom the message calls record 3. A
    // negative value stops the whole run instead of dropping the record.
    datos.E().EscribirValor(2, 2, "-3");
    SalidaGrabada otra;
    d.Salida = &otra;
    EXPECT_FALSE(d.AnalizarFichero());
    EXPECT_EQ(otra.Errores(), (std::vector<std::string>{"La variable W tiene valores incorrectos en el registro 3"}));
}

TEST_F(DialogoAnacoTest, AGraphWithOneDimensionClosesTheWindow) {
    d_.Columnas = {p_.Variable("DOS", 1, {{"x", "1"}, {"y", "2"}})};
    std::vector<std::string> dos;
    for (int r = 0; r < 25; ++r) dos.push_back(r % 3 ? "1" : "2");
    p_.Valores(d_.Columnas[0], dos);
    d_.Filas = {imagen_};
    // Two column codes allow min(2, 4) - 1 = 1 dimension, too few for the graph. The result is
    // true all the same, so a caller cannot take it as proof that a window stayed open.
    ASSERT_TRUE(d_.Aceptar());
    EXPECT_TRUE(Ventanas().empty());
    EXPECT_TRUE(Contiene("error No hay suficientes dimensiones para realizar el gráfico"));
    d_.MosGra = false;
    p_.Shell().Limpiar();
    ASSERT_TRUE(d_.Aceptar());
    ASSERT_EQ(Ventanas().size(), 1u);
    EXPECT_EQ(Ventanas()[0]->Dimensiones(), 1);
}

TEST_F(DialogoAnacoTest, TheFinishedWindowPrintsReportsAndExportsItsThreeTables) {
    d_.MosGra = false;
    ASSERT_TRUE(Frecuencias({marca_}, {imagen_}));
    ASSERT_EQ(Ventanas().size(), 1u);
    const TAnalisisAnaco& a = *Ventanas()[0];
    const PeticionImpresion dimensiones = a.PeticionPagina(PaginaAnaco::Dimensiones);
    EXPECT_EQ(dimensiones.titulo, "Análisis de correspondencia");
    EXPECT_EQ(dimensiones.subtitulo, "Valores de las dimensiones");
    EXPECT_EQ(dimensiones.listas.iniciosGruposFila, (std::vector<int>{1, 2}));
    EXPECT_EQ(a.PeticionPagina(PaginaAnaco::Contribuciones).listas.iniciosGruposColumna, (std::vector<int>{3, 5}));
    const PeticionImpresion coordenadas = a.PeticionPagina(PaginaAnaco::Coordenadas);
    EXPECT_EQ(coordenadas.listas.iniciosGruposColumna, (std::vector<int>{3, 5}));
    EXPECT_EQ(coordenadas.listas.iniciosGruposFila, (std::vector<int>{2, 5})) << "at each named line";
    EXPECT_TRUE(a.PeticionPagina(PaginaAnaco::Datos).titulo.empty());

    const std::string texto = a.TextoExportacion();
    // A search by rfind from position 0 can match only at the very start, so this fixes the
    // headings and the first label but not the figures.
    EXPECT_EQ(texto.rfind("Análisis de correspondencias:Dimensiones\n\tValor propio\t% de varianza\t% de varianza acumulado\t\nDimensión 1\t", 0), 0u) << texto;
    EXPECT_NE(texto.find("\n\nAnálisis de correspondencias:Contribuciones\n"), std::string::npos);
    EXPECT_NE(texto.find("\n\nAnálisis de correspondencias:Coordenadas\n\t\t\t\t\tCoordenadas\t\t\nVariable\t"), std::string::npos);

    SalidaGrabada pagina;
    a.InformePagina(PaginaAnaco::Dimensiones, pagina);
    ASSERT_GE(pagina.Lineas().size(), 4u);
    EXPECT_EQ(pagina.Lineas()[1].rfind("titulo Análisis de correspondencia ", 0), 0u);
    EXPECT_EQ(pagina.Lineas()[2], "subtitulo Dimensiones");
    // "Valor propio" holds 100 times the eigenvalue with the study's decimals.
    const std::string celda = a.Rejilla(PaginaAnaco::Dimensiones).Celda(1, 1);
    EXPECT_EQ(celda, TMisc::FormatearDecimales(numfmt::FloatToStr(100.0 * a.Resultado().valoresPropios[0], ','),
                                                p_.E().Opciones.DecEst));
}

TEST(EstadosAnaco, TheSelectionLinesAndTheirChecks) {
    EstudioPrueba p;
    const int a = p.Variable("A", 1, {{"a^1", "1"}, {"a2", "2"}});
    const int x = p.Variable("X", 3);
    const int y = p.Variable("W", 3);
    // Rows are passed before columns, yet the lines come out columns first: two codes of A, then
    // one line per summed variable. Each side is numbered from 0.
    const auto lineas = LineasSeleccionAnaco(kEleccionSumas, {x, y}, {a});
    ASSERT_EQ(lineas.size(), 4u);
    EXPECT_EQ(lineas[0].linea, "Col 0");
    EXPECT_EQ(lineas[0].variable, "A");
    EXPECT_EQ(lineas[0].codigo, "a1");
    EXPECT_EQ(lineas[1].variable, "");
    EXPECT_EQ(lineas[3].linea, "Fil 1");
    EXPECT_EQ(lineas[3].codigo, "Sumas");
    EXPECT_EQ(EstadoDeTexto("Activo"), kLineaActiva);
    EXPECT_EQ(EstadoDeTexto("Inactivo"), kLineaInactiva);
    // A name in the wrong case is no error but takes the line out of the analysis, so the spelling
    // must match exactly.
    EXPECT_EQ(EstadoDeTexto("activo"), kLineaEliminada) << "letter case counts";
    struct Caso {
        std::vector<int> estados;
        int eleccion;
        std::string mensaje;
    };
    // The 2 in the call says that the first two states are columns. With {0, 1, 0, 1} one row is
    // active: too few for means, which need two, but enough for percentages. Inactive and
    // eliminated lines alike fail to count as active.
    for (const Caso& c : std::vector<Caso>{
             {{1, 2, 0, 0}, kEleccionFrecuencias, "Deben haber al menos un código ACTIVO en columnas"},
             {{0, 1, 1, 2}, kEleccionFrecuencias, "Deben haber al menos un código ACTIVO en filas"},
             {{0, 1, 0, 1}, kEleccionMedias, "Deben haber al menos dos variables ACTIVAS en filas"},
             {{0, 1, 0, 1}, kEleccionPorcentajes, ""},
         })
        EXPECT_EQ(ComprobarEstadosAnaco(c.estados, 2, c.eleccion).value_or(""), c.mensaje);
}

}  // namespace

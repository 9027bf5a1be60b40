// The thematic map's state headless: the table map's object values from a
// grid with 5 fixed rows and columns, the object titles, the classes and the
// legend, a change of column, and the grid built from a computed table.
#include <gtest/gtest.h>

#include "MapasPrueba.h"
#include "maps/CodigosObjetos.h"
#include "maps/MapaTematico.h"
#include "maps/TablaMapa.h"
#include "model/Variable.h"
#include "study/EstudioActual.h"

namespace {

// A grid of the table-map dialog: data columns from 5, rows from 5 (the total first).
CeldasRejilla Rejilla(const std::vector<std::string>& etiquetas, const std::vector<std::vector<std::string>>& columnas,
                      const std::vector<std::string>& cabeceras, const std::string& tipo = "Códigos") {
    // The grid takes columns first, then rows. The extra row is the total, so eight labels make 5
    // + 1 + 8 = 14 rows and label r sits in row 6 + r.
    CeldasRejilla g(kFijasTablaMapa + static_cast<int>(columnas.size()), kFijasTablaMapa + 1 + static_cast<int>(etiquetas.size()));
    for (std::size_t c = 0; c < columnas.size(); ++c) {
        const int col = kFijasTablaMapa + static_cast<int>(c);
        g.PonerCelda(col, 0, "EDAD");
        // Row 3 holds the kind of the column. "Estad" makes the map use the statistics decimals of
        // the variable named in row 0; "Códigos" gives no decimals.
        g.PonerCelda(col, 3, tipo);
        g.PonerCelda(col, 4, cabeceras[c]);
        g.PonerCelda(col, kFijasTablaMapa, "     100");
        for (std::size_t r = 0; r < etiquetas.size(); ++r)
            g.PonerCelda(col, kFijasTablaMapa + 1 + static_cast<int>(r), columnas[c][r]);
    }
    // The left columns describe the rows: the kind in column 2 and the label in column 3. Objects
    // are matched to rows through that label.
    g.PonerCelda(2, kFijasTablaMapa, "Estad");
    g.PonerCelda(3, kFijasTablaMapa, "Base");
    for (std::size_t r = 0; r < etiquetas.size(); ++r) {
        g.PonerCelda(2, kFijasTablaMapa + 1 + static_cast<int>(r), "Códigos");
        g.PonerCelda(3, kFijasTablaMapa + 1 + static_cast<int>(r), etiquetas[r]);
    }
    return g;
}

// Sets up a study and a layer that deliberately do not match in size: ZONA has codes for 1 to 6,
// while the layer has seven objects, so object 7 is the one without a code.
class MapaTematicoPrueba : public MapasPrueba {
protected:
    void SetUp() override {
        // This override replaces the base version, so the base set-up has to be called by hand.
        MapasPrueba::SetUp();
        zona_ = EstudioActual().CrearVariable("ZONA", 1);
        for (const auto& [etiqueta, def] : std::vector<std::pair<std::string, std::string>>{
                 {"Norte", "1"}, {"Sur", "2"}, {"Este", "3"}, {"Oeste", "4"}, {"Centro", "5"}, {"Islas", "6"}})
            EstudioActual().Variable(zona_)->AnadirCodigo(etiqueta, def);
        // The tests reach EDAD by the literal index 1, so it must stay the second variable
        // created.
        EstudioActual().CrearVariable("EDAD", 3);
        capa_.objetos.resize(7);
        capa_.Numerar();
    }
    // Reads the values from the fixture's own layer. The map object works on that same layer, so
    // its changes show here without a copy back.
    std::vector<double> Valores() const {
        std::vector<double> v;
        for (const MapObject& o : capa_.objetos) v.push_back(o.valor);
        return v;
    }
    std::vector<std::string> Titulos() const {
        std::vector<std::string> t;
        for (const MapObject& o : capa_.objetos) t.push_back(o.titulo);
        return t;
    }
    int zona_ = -1;
    MapLayer capa_;
};

TEST_F(MapaTematicoPrueba, ObjectsTakeTheValueOfTheFirstRowOfTheirCodesLabel) {
    MapaTematico m(capa_);
    // Finds the link variable by its name and resets the object values to zero.
    m.IniciarConsulta("/m/regiones.shp", "ZONA");
    EXPECT_EQ(m.IndiceVarEnlace, zona_);
    EXPECT_EQ(Valores(), std::vector<double>(7, 0.0)) << "a query map starts uncoloured";
    // Rows: a quoted label, a repeated one (the first counts), a zero, a text, a missing value.
    m.TablaMapa = Rejilla({"\"Norte\"", "Sur", "Sur", "Este", "Oeste", "Centro", "Islas", "7"},
                          {{"   12,50", "     3,00", "    99,00", "     0,00", "  abc", "-1E300", "  4,25", "55"}},
                          {"Media"});
    m.EsMapaTabla = true;
    // Each object goes from its number to a code, from the code to its label, and from the label
    // to a row: object 1 has "Norte", found despite the quotes, and takes 12.5. Text that is no
    // number and the -1E300 mark both end as 0. The row labelled "7" is not matched by number, so
    // its 55 is unused.
    m.RellenarValoresDeTabla();
    EXPECT_EQ(Valores(), (std::vector<double>{12.5, 3, 0, 0, 0, 4.25, 0}))
        << "object 7 has no code, whatever the table says";
    m.MostrarEtiquetas = true;
    m.ReconstruirTitulos();
    // Objects whose value is 0 get no title, even when, like "Este", they have a code and a label.
    EXPECT_EQ(Titulos(), (std::vector<std::string>{"Norte", "Sur", "", "", "", "Islas", ""}));
    m.MostrarValores = true;
    m.ReconstruirTitulos();
    // 12.5 written without decimals becomes 13, on a second line under the label.
    EXPECT_EQ(Titulos()[0], "Norte\n13") << "the value with the label's decimals (0 for a code column)";
    m.MostrarEtiquetas = false;
    m.ReconstruirTitulos();
    // With labels off, the value stands alone, without the line break.
    EXPECT_EQ(Titulos()[1], "3");
}

TEST_F(MapaTematicoPrueba, AStatisticColumnWritesItsVariablesStatisticsDecimals) {
    EstudioActual().Variable(1)->DecimalesEstadisticos = 2;
    MapaTematico m(capa_);
    m.IniciarConsulta("/m/regiones.shp", "ZONA");
    ASSERT_TRUE(m.IniciarTabla(Rejilla({"Norte", "Sur"}, {{"  1,50", "  2,25"}}, {"Media"}, "Estad"), 0xFF0000, 0x0000FF,
                               {}, 2, 4, 0, 2));
    EXPECT_EQ(m.Decimales(), 2);
    // Two intervals from 0 to 4 give bounds 0, 2 and 4 plus the open top, written with the two
    // decimals set above.
    EXPECT_EQ(m.TextosBreaks, (std::vector<std::string>{"< 0,00", "0,00 - 2,00", "2,00 - 4,00", "> 4,00"}));
    // 1.5 falls in the second class and 2.25 in the third, so the two end classes stay out of the
    // legend.
    EXPECT_EQ(m.SeleccionesMapa, (std::vector<std::string>{"0,00 - 2,00", "2,00 - 4,00"}));
    EXPECT_EQ(m.TituloLeyenda, "EDAD (Media)");
    m.MostrarValores = true;
    m.ReconstruirTitulos();
    EXPECT_EQ(Titulos()[0], "1,50");
    // Index 1 because index 0 is the colour of "< 0,00".
    EXPECT_EQ(m.PresentadorMapa.ColorDe(capa_.objetos[0].valor), m.ColoresBreaks[1]);
    EXPECT_EQ(m.PresentadorMapa.ColorDe(0.0), kColorBlanco) << "no data in white";
}

TEST_F(MapaTematicoPrueba, AChangeOfColumnRecomputesOrSaysWhyNot) {
    MapaTematico m(capa_);
    m.IniciarConsulta("/m/regiones.shp", "ZONA");
    // The three columns cover the three outcomes: usable values, only zeros, and an empty heading.
    ASSERT_TRUE(m.IniciarTabla(Rejilla({"Norte", "Sur"}, {{"5", "7"}, {"0", "0"}, {"1", "2"}}, {"Hombre", "Mujer", ""}),
                               0, 0, {}, 10, 2, 1, 0));
    EXPECT_EQ(m.EntradasColumnas(), (std::vector<std::string>{"EDAD (Hombre)", "EDAD (Mujer)", "EDAD ()"}));
    // A combined selection is planted first to show that a change of column discards it, even when
    // the change ends in a message.
    m.SeleccionesCombinadas.push_back({"Unión", 0, {0}});
    EXPECT_EQ(m.CambiarColumna(1, "EDAD (Mujer)"), kSinDatosMapa) << "only zeros";
    EXPECT_TRUE(m.SeleccionesCombinadas.empty());
    // This column does hold values, 1 and 2, so it is the empty heading that causes the message.
    EXPECT_EQ(m.CambiarColumna(2, "EDAD ()"), kSinSeleccionMapa) << "a column without a label";
    // nullopt means the change succeeded; the two refusals before it do not block a return to a
    // good column.
    EXPECT_EQ(m.CambiarColumna(0, "EDAD (Hombre)"), std::nullopt);
    // ColumnaTabla is a column of the grid, not an index into the list of entries: entry 0 is
    // column 5.
    EXPECT_EQ(m.ColumnaTabla, kFijasTablaMapa);
    EXPECT_EQ(m.TituloLeyenda, "EDAD (Hombre)");
    EXPECT_EQ(Valores()[1], 7.0);
}

TEST_F(MapaTematicoPrueba, EachObjectNumberTakesTheFirstCodeThatHoldsIt) {
    const int v = EstudioActual().CrearVariable("AREA", 1);
    TVariable& area = *EstudioActual().Variable(v);
    area.AnadirCodigo("Bajos", "1_3");
    area.AnadirCodigo("Dos", "2");
    area.AnadirCodigo("Altos", "5_9");
    // The result is indexed by object number, so it has one slot more than there are objects and
    // slot 0 stays -1. "1_3" covers 1 to 3 and takes object 2 before "Dos" can; 4 is in no code; 5
    // and 6 fall in "5_9", the code at index 2.
    EXPECT_EQ(CodigosDeObjetos(v, 6), (std::vector<int>{-1, 0, 0, 0, -1, 2, 2}));
    // Even with no objects, slot 0 is there.
    EXPECT_EQ(CodigosDeObjetos(v, 0), std::vector<int>{-1});
}

TEST_F(MapaTematicoPrueba, AComputedTableBecomesTheGridOfTheMap) {
    const int sexo = EstudioActual().CrearVariable("SEXO", 1);
    EstudioActual().Variable(sexo)->AnadirCodigo("Hombre", "1");
    EstudioActual().Variable(sexo)->AnadirCodigo("Mujer", "2");
    // Pairs of ZONA and SEXO: Norte has one man and one woman, Sur one man, Este one woman.
    for (const auto& [z, s] : std::vector<std::pair<const char*, const char*>>{{"1", "1"}, {"1", "2"}, {"2", "1"}, {"3", "2"}}) {
        const int r = EstudioActual().AnadirRegistro(true);
        EstudioActual().EscribirValor(r, zona_, z);
        EstudioActual().EscribirValor(r, sexo, s);
    }
    // Brings the count of selected records up to date after the additions, before the table is
    // computed.
    EstudioActual().RecontarSeleccionados();
    TEntradaTabula columna;
    columna.Item.Variable = sexo;
    columna.Item.Bases.Anadir(-1);
    TEntradaTabula fila;
    fila.Item.Variable = zona_;
    fila.Item.Bases.Anadir(-1);
    const std::optional<CeldasRejilla> g = TabularMapaTabla({columna}, fila);
    ASSERT_TRUE(g.has_value());
    // Column 5 is the total of the SEXO block, 6 is Hombre and 7 is Mujer. The rows follow the
    // same pattern: 5 is the total, then Norte, Sur and Este at 6, 7 and 8.
    EXPECT_EQ(g->Celda(kFijasTablaMapa, 0), "SEXO");
    EXPECT_EQ(g->Celda(kFijasTablaMapa, 3), "Estad") << "the block's total first";
    EXPECT_EQ(g->Celda(kFijasTablaMapa + 1, 3), "Códigos");
    EXPECT_EQ(g->Celda(kFijasTablaMapa + 1, 4), "Hombre");
    EXPECT_EQ(g->Celda(2, kFijasTablaMapa), "Estad");
    EXPECT_EQ(g->Celda(3, kFijasTablaMapa + 1), "Norte");
    // Column 4 carries the definition of the code whose label is in column 3.
    EXPECT_EQ(g->Celda(4, kFijasTablaMapa + 1), "1");
    EXPECT_EQ(g->Celda(kFijasTablaMapa + 1, kFijasTablaMapa + 1), "    1,00") << "%8.2f with the row block's decimals";
    // Column 7 and row 8 cross Mujer with Este, which holds one record.
    EXPECT_EQ(g->Celda(kFijasTablaMapa + 2, kFijasTablaMapa + 3), "    1,00");
    EXPECT_EQ(FormatoCeldaMapa(3.14159, 2), "    3,14");
}

TEST_F(MapaTematicoPrueba, TheRowVariableGetsItsOwnSettingsBackAndTheChecksStopTheAccept) {
    TVariable& z = *EstudioActual().Variable(zona_);
    // Both flags start opposite to what the guard sets, so the change and the restoring can each
    // be seen.
    z.CalFrecNoCod = false;
    z.NoProcesarNoCod = true;
    {
        // The constructor changes the row variable's settings and the destructor puts the old ones
        // back, so the inner block decides how long they last.
        const AjustesFilaMapa ajustes(zona_);
        EXPECT_TRUE(z.CalFrecNoCod);
        EXPECT_TRUE(z.CalEstNoCod);
        EXPECT_FALSE(z.NoProcesarNoCod);
    }
    EXPECT_FALSE(z.CalFrecNoCod);
    EXPECT_FALSE(z.CalEstNoCod);
    EXPECT_TRUE(z.NoProcesarNoCod);

    // Each refusal returns false and logs an error as title, bar, message. The three calls meet
    // the conditions one at a time: no columns, no selected records, and a variable without codes.
    EXPECT_FALSE(ComprobarMapaTabla({}));
    EXPECT_EQ(Errores().back(), "Tabulación general|Debe definir variables en columnas");
    TEntradaTabula edad;
    edad.Item.Variable = 1;
    edad.Item.Bases.Anadir(-1);
    EXPECT_FALSE(ComprobarMapaTabla({edad}));
    EXPECT_EQ(Errores().back(), "Tabulación general|No hay registros de datos seleccionados. Debe cambiar la selección de "
                                "datos para tabular");
    // A record without any values is enough to get past the record check, provided the selected
    // ones are recounted.
    EstudioActual().AnadirRegistro(true);
    EstudioActual().RecontarSeleccionados();
    // With this flag set, EDAD, which has no codes, is refused by name.
    EstudioActual().Variable(1)->NoProcesarNoCod = true;
    EXPECT_FALSE(ComprobarMapaTabla({edad}));
    EXPECT_EQ(Errores().back(), "Mapa de tabla|La variable \"EDAD\" no está codificada");
}

}  // namespace

// The link of a study to a map without its dialog: the candidates, the count
// of the records on the map and its message, the link's message, what "Ver
// datos" shows by extension; and the information grid's contents, copy and
// grouping.
#include <gtest/gtest.h>

#include "MapasPrueba.h"
#include "maps/CargaCapa.h"
#include "maps/EnlaceMapa.h"
#include "maps/RejillaInfoMapa.h"
#include "study/EstudioActual.h"

namespace {

// Adds two helpers to the shared map fixture: one fills the current study with a variable and its
// records, the other turns a grid into nested vectors that compare with a literal.
class EnlaceMapaPrueba : public MapasPrueba {
protected:
    // Returns the index of the new variable. Value r goes to record r, and records are added only
    // while the study has too few, so a second variable with values would share the records of the
    // first.
    int Variable(const std::string& nombre, int tipo, const std::vector<std::string>& valores = {}) {
        const int v = EstudioActual().CrearVariable(nombre, tipo);
        for (std::size_t r = 0; r < valores.size(); ++r) {
            while (NumRegistros() <= static_cast<int>(r)) EstudioActual().AnadirRegistro(true);
            EstudioActual().EscribirValor(static_cast<int>(r), v, valores[r]);
        }
        return v;
    }
    // Celda takes the column before the row. The result is built row by row, so the expected
    // literals read as the grid looks on screen, header row first.
    static std::vector<std::vector<std::string>> Filas(const CeldasRejilla& c) {
        std::vector<std::vector<std::string>> f(static_cast<std::size_t>(c.Filas()));
        for (int r = 0; r < c.Filas(); ++r)
            for (int k = 0; k < c.Columnas(); ++k) f[static_cast<std::size_t>(r)].push_back(c.Celda(k, r));
        return f;
    }
};

// Types 2 and 3 are left out, and the two variables of type 1 come back in the order they were
// created.
TEST_F(EnlaceMapaPrueba, OnlyCategoricalVariablesAreCandidatesInStudyOrder) {
    Variable("EDAD", 3);
    Variable("PROVINCIA", 1);
    Variable("MARCAS", 2);
    Variable("ZONA", 1);
    EXPECT_EQ(CandidatosEnlace(), (std::vector<std::string>{"PROVINCIA", "ZONA"}));
}

TEST_F(EnlaceMapaPrueba, RecordsOnTheMapAreThoseWhoseValueNumbersAnObject) {
    const int zona = Variable("ZONA", 1, {"1", "3", "7", "", "2"});
    // The second argument is the number of objects. With 5, the values 1, 3 and 2 count; with 7
    // objects the value 7 counts too; with none, nothing can match.
    EXPECT_EQ(RegistrosEnMapa(zona, 5), 3) << "7 is no object and the empty value none";
    EXPECT_EQ(RegistrosEnMapa(zona, 7), 4);
    EXPECT_EQ(RegistrosEnMapa(zona, 0), 0);
    // Only the first record meets ZONA=1, so a count that followed the selection would drop from 3
    // to 1.
    Seleccionar("ZONA=1", "");
    EXPECT_EQ(RegistrosEnMapa(zona, 5), 3) << "every record, whatever the selection";
    // The 5 here is the total of records in the message, not the number of objects passed above.
    EXPECT_EQ(TextoComprobacion(3, 5), "Existen 3 de 5 registros referenciados en el mapa");
    // The message shows the file name without its folder.
    EXPECT_EQ(TextoEnlazado("/datos/mapas/regiones.shp", "ZONA"),
              "mapa (regiones.shp)\nenlazado con el estudio\nmediante el campo ZONA");
}

TEST_F(EnlaceMapaPrueba, OpeningAStudyClearsTheLink) {
    // EnlaceActual returns a reference to shared state, so the link assigned here is the one
    // BorrarEnlaceMapa has to empty, in all three fields.
    EnlaceActual() = {"/m/regiones.shp", "ZONA", true};
    BorrarEnlaceMapa();
    EXPECT_EQ(EnlaceActual().FicheroGIS, "");
    EXPECT_EQ(EnlaceActual().CampoEnlaceGIS, "");
    EXPECT_FALSE(EnlaceActual().MapaAbierto);
}

TEST_F(EnlaceMapaPrueba, TheMapDataShownFollowTheExtensionInAnyCase) {
    // The first element names std::pair so that the list's element type can be deduced; the bare
    // braces after it then convert to that type. A name with no extension falls under
    // NoDisponible.
    for (const auto& [fichero, datos] : {std::pair{"a.MIF", DatosDeMapa::Objetos}, {"a.lyr", DatosDeMapa::Objetos},
                                         {"a.Shp", DatosDeMapa::CamposShp}, {"a.tab", DatosDeMapa::NoDisponible},
                                         {"", DatosDeMapa::NoDisponible}})
        EXPECT_EQ(DatosDeFichero(fichero), datos) << fichero;
}

TEST_F(EnlaceMapaPrueba, TheGridListsObjectsOrChosenFields) {
    const CargaCapa carga = CargarCapa(MifTresRegiones());
    ASSERT_TRUE(carga.Correcta());
    EXPECT_EQ(Filas(RejillaDeObjetos(carga.capa)),
              (std::vector<std::vector<std::string>>{
                  {"", "Descripción", "Valor"}, {"1", "Norte", "1"}, {"2", "Centro", "2"}, {"3", "Sur", "3"}}));
    // A requested field that the table lacks still gets its column, with empty cells, and the
    // headings keep the text and order of the request.
    EXPECT_EQ(Filas(RejillaDeCampos(carga.capa.atributos, {"CODIGO", "nombre", "FALTA"})),
              (std::vector<std::vector<std::string>>{{"", "CODIGO", "nombre", "FALTA", "Valor"},
                                                     {"1", "1", "Norte", "", "1"},
                                                     {"2", "2", "Centro", "", "2"},
                                                     {"3", "3", "Sur", "", "3"}}));
    MapLayer uno;
    uno.objetos.resize(1);
    uno.Numerar();
    // The header counts as a row, so one object gives two.
    EXPECT_EQ(RejillaDeObjetos(uno).Filas(), 2) << "one object, one data row";
}

TEST_F(EnlaceMapaPrueba, TheCopyTakesTheLeftmostAndRightmostColumnsOfTheBlock) {
    // The grid has four columns: the row number at 0, A at 1, B at 2 and Valor at 3.
    const CeldasRejilla c = RejillaDeCampos({{"A", "B"}, {{"a1", "b1"}, {"a2", "b2"}}}, {"A", "B"});
    // The block is given as left, top, right, bottom. Columns 1 to 3 copy as A and Valor, leaving
    // B out, with a tab between cells and CR LF after each row.
    EXPECT_EQ(TextoCopiaRejilla(c, 1, 1, 3, 2), "a1\t1\r\na2\t2\r\n");
    EXPECT_EQ(TextoCopiaRejilla(c, 2, 1, 2, 2), "b1\tb1\r\nb2\tb2\r\n") << "one column twice";
}

TEST_F(EnlaceMapaPrueba, GroupingJoinsTheRowsOfEachDistinctText) {
    AttributeTable tabla{{"TIPO", "NOMBRE"}, {{"A", "uno"}, {"B", "dos"}, {"A", "tres"}, {"C", "cuatro"}, {"B", "cinco"}, {"A", "seis"}}};
    const CeldasRejilla rejilla = RejillaDeCampos(tabla, {"TIPO", "NOMBRE"});
    // The row number and Valor columns are not offered for grouping.
    EXPECT_EQ(CamposAgrupables(rejilla), (std::vector<std::string>{"TIPO", "NOMBRE"}));
    // A fills rows 1, 3 and 6, so its other cells join in row order as "uno;tres;seis" and
    // "1;3;6", and the groups are numbered afresh.
    EXPECT_EQ(Filas(AgruparRejilla(rejilla, "TIPO")),
              (std::vector<std::vector<std::string>>{{"", "TIPO", "NOMBRE", "Valor"},
                                                     {"1", "A", "uno;tres;seis", "1;3;6"},
                                                     {"2", "B", "dos;cinco", "2;5"},
                                                     {"3", "C", "cuatro", "4"}}));
    // Texts that differ in case form one group named by the first form met;
    // only the rows of that very form fill it.
    AttributeTable casos{{"T"}, {{"b"}, {"A"}, {"a"}, {"B"}}};
    // "A" comes before "b" although "b" was met first, so the groups are sorted, not left in order
    // of appearance.
    EXPECT_EQ(Filas(AgruparRejilla(RejillaDeCampos(casos, {"T"}), "T")),
              (std::vector<std::vector<std::string>>{{"", "T", "Valor"}, {"1", "A", "2"}, {"2", "b", "1"}}));
    // An unknown field gives the grid back unchanged.
    EXPECT_EQ(Filas(AgruparRejilla(rejilla, "OTRO")), Filas(rejilla));
}

}  // namespace

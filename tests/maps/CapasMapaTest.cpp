// Map layers read from shapefiles and MapInfo files made by the tests: the
// objects in file order with their rings, kinds and attributes, numbered
// 1..N; names resolved by the data-file search, extensions in any case; and
// every damaged or missing file refused with the load's message.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "MapasPrueba.h"
#include "maps/CargaCapa.h"
#include "maps/LectorMapInfo.h"
#include "maps/LectorShapefile.h"
#include "platform/Cp1252.h"

namespace {

class CapasMapa : public MapasPrueba {
protected:
    // Titles in the order of the objects, so a comparison checks the order as well.
    static std::vector<std::string> Titulos(const MapLayer& c) {
        std::vector<std::string> t;
        for (const MapObject& o : c.objetos) t.push_back(o.titulo);
        return t;
    }
    // The one expectation for the three demo regions, whatever format they came from. It returns
    // void because the ASSERT macros need that; a failed one leaves this helper, not the test that
    // called it.
    void EsperarTresRegiones(const MapLayer& c) {
        ASSERT_EQ(c.objetos.size(), 3U);
        EXPECT_EQ(c.atributos.campos, (std::vector<std::string>{"NOMBRE", "CODIGO"}));
        EXPECT_EQ(c.atributos.filas, (std::vector<std::vector<std::string>>{{"Norte", "1"}, {"Centro", "2"}, {"Sur", "3"}}));
        EXPECT_EQ(Titulos(c), (std::vector<std::string>{"Norte", "Centro", "Sur"})) << "the first attribute";
        for (std::size_t i = 0; i < 3; ++i) {
            const MapObject& o = c.objetos[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(o.geometria, GeometriaObjeto::Poligono);
            ASSERT_EQ(o.anillos.size(), 1U);
            // Four corners and the first one repeated to close the ring.
            EXPECT_EQ(o.anillos[0].size(), 5U);
            // The squares stand side by side, each 10 wide: region 2 runs from x = 20 to 30, with
            // user number 3 and value 3.
            EXPECT_DOUBLE_EQ(o.caja.minX, 10.0 * static_cast<double>(i));
            EXPECT_DOUBLE_EQ(o.caja.maxX, 10.0 * static_cast<double>(i) + 10.0);
            EXPECT_DOUBLE_EQ(o.caja.minY, 0.0);
            EXPECT_DOUBLE_EQ(o.caja.maxY, 10.0);
            EXPECT_EQ(o.numeroUsuario, static_cast<int>(i) + 1);
            EXPECT_DOUBLE_EQ(o.valor, static_cast<double>(i) + 1.0);
            EXPECT_EQ(o.presentador, kPresentadorMapa);
        }
        // The extent joins the boxes of the objects, here 0 to 10, 10 to 20 and 20 to 30.
        const CajaMapa e = c.Extension();
        EXPECT_DOUBLE_EQ(e.minX, 0.0);
        EXPECT_DOUBLE_EQ(e.maxX, 30.0);
    }
};

TEST_F(CapasMapa, ShapefilesAndMapInfoFilesGiveTheSameNumberedRegions) {
    // Both formats go through CargarCapa and the same expectation, so a difference between the two
    // readers shows up here.
    for (const std::string& ruta : {ShapefileTresRegiones(), MifTresRegiones()}) {
        SCOPED_TRACE(ruta);
        const CargaCapa carga = CargarCapa(ruta);
        ASSERT_TRUE(carga.Correcta());
        EXPECT_EQ(carga.capa.fichero, ruta);
        EsperarTresRegiones(carga.capa);
    }
}

TEST_F(CapasMapa, HolesLinesAndPointsKeepTheirShapes) {
    // A square of side 10 whose second ring is the hole from 3 to 7. The point (1, 5) lies between
    // the rings and (5, 5) inside the hole.
    EscribirShapefile(Ruta("agujero"), SHPT_POLYGON, {"N"}, {{{Cuadrado(0, 0, 10), {{3, 3}, {7, 3}, {7, 7}, {3, 7}, {3, 3}}}, {"x"}}});
    EscribirShapefile(Ruta("rios"), SHPT_ARC, {"N"}, {{{{{0, 0}, {5, 5}}, {{5, 5}, {9, 1}}}, {"r"}}});
    EscribirShapefile(Ruta("pueblos"), SHPT_POINT, {"N"}, {{{{{2, 3}}}, {"a"}}, {{{{4, 1}}}, {"b"}}});
    const CargaCapa agujero = CargarCapa(Ruta("agujero.shp"));
    ASSERT_TRUE(agujero.Correcta());
    const MapObject& a = agujero.capa.objetos.at(0);
    EXPECT_EQ(a.anillos.size(), 2U);
    EXPECT_TRUE(a.Contiene(1, 5));
    EXPECT_FALSE(a.Contiene(5, 5)) << "inside the hole";
    // The centre of the square falls in the hole, so a title simply placed at the middle of the
    // box would fail this.
    EXPECT_TRUE(a.Contiene(a.PuntoTitulo().x, a.PuntoTitulo().y)) << "the title lies on the region";

    const CargaCapa rios = CargarCapa(Ruta("rios.shp"));
    ASSERT_TRUE(rios.Correcta());
    EXPECT_EQ(rios.capa.objetos.at(0).geometria, GeometriaObjeto::Linea);
    EXPECT_EQ(rios.capa.objetos.at(0).anillos.size(), 2U);
    // The point (2, 2) is on the first stretch, from (0, 0) to (5, 5), and still does not count as
    // contained.
    EXPECT_FALSE(rios.capa.objetos.at(0).Contiene(2, 2)) << "lines hold no point";

    const CargaCapa pueblos = CargarCapa(Ruta("pueblos.shp"));
    ASSERT_TRUE(pueblos.Correcta());
    ASSERT_EQ(pueblos.capa.objetos.size(), 2U);
    EXPECT_EQ(pueblos.capa.objetos[1].geometria, GeometriaObjeto::Punto);
    EXPECT_DOUBLE_EQ(pueblos.capa.objetos[1].PuntoTitulo().x, 4.0);
    EXPECT_DOUBLE_EQ(pueblos.capa.objetos[1].PuntoTitulo().y, 1.0);
}

TEST_F(CapasMapa, ExtensionsAndTheFilesBesideAreFoundInAnyCase) {
    ShapefileTresRegiones("mapa");
    namespace fs = std::filesystem;
    // Each of the three files gets a different mix of case, so the companions cannot be found by
    // copying the case of the .shp extension.
    fs::rename(Ruta("mapa.shp"), Ruta("mapa.Shp"));
    fs::rename(Ruta("mapa.shx"), Ruta("mapa.SHX"));
    fs::rename(Ruta("mapa.dbf"), Ruta("mapa.Dbf"));
    const CargaCapa carga = CargarCapa(Ruta("mapa.Shp"));
    ASSERT_TRUE(carga.Correcta());
    EsperarTresRegiones(carga.capa);
    EXPECT_EQ(ExtensionMayusculas("/x/MAPA.lyr"), ".LYR");
    // The answer is the name as it stands on disk, not the one asked for; with no such file it is
    // an empty string.
    EXPECT_EQ(FicheroHermano(Ruta("mapa.Shp"), ".dbf"), Ruta("mapa.Dbf"));
    EXPECT_EQ(FicheroHermano(Ruta("mapa.Shp"), ".prj"), "");
}

TEST_F(CapasMapa, ANameIsSearchedInTheMapsFolderThenInTheProgramFolder) {
    namespace fs = std::filesystem;
    fs::create_directories(Ruta("mapas"));
    EscribirShapefile(Ruta("mapas/provincias"), SHPT_POLYGON, {"NOMBRE", "CODIGO"}, TresRegiones());
    // Neither folder is set yet, so the file must not be found although it exists under mapas.
    EXPECT_EQ(CargarCapa("provincias.shp").estado, EstadoCarga::NoEncontrada);
    EscribirIniCadena("Internes", "DirInst", Ruta("mapas"));
    EXPECT_EQ(ResolverFicheroDatos("provincias.shp"), Ruta("mapas/provincias.shp"));
    // The first folder is cleared before the second is set, so the load below can succeed only
    // through DirMapas.
    EscribirIniCadena("Internes", "DirInst", "");
    EscribirIniCadena("Generals", "DirMapas", Ruta("mapas"));
    // The folders in this path do not exist under the test's folder; the search has to drop them
    // and look for provincias.shp alone.
    const CargaCapa carga = CargarCapa("otra/carpeta/provincias.shp");
    ASSERT_TRUE(carga.Correcta()) << "found by its name alone";
    EsperarTresRegiones(carga.capa);
}

TEST_F(CapasMapa, MissingAndDamagedFilesAreRefusedWithTheLoadMessage) {
    namespace fs = std::filesystem;
    const std::string shp = ShapefileTresRegiones();
    const std::string mif = MifTresRegiones("mi");
    std::string bytes = Leer(shp);
    struct Caso {
        const char* nombre;
        // The preparation runs just before the case is loaded, not when the table is built. The
        // lambdas hold references to bytes and copia, which must outlive the table.
        std::function<void()> preparar;
        std::string ruta;
        EstadoCarga estado;
        const char* mensaje;
    };
    // Takes the new name first and the source second, and passes over a file that the source does
    // not have.
    const auto copia = [this](const std::string& base, const std::string& de) {
        for (const char* ext : {".shp", ".shx", ".dbf"})
            if (fs::exists(Ruta(de + ext))) fs::copy_file(Ruta(de + ext), Ruta(base + ext));
    };
    const std::vector<Caso> casos{
        {"no file", [] {}, Ruta("ninguno.shp"), EstadoCarga::NoEncontrada, kErrorCargaMapa},
        {"no .dbf", [&] { copia("sindbf", "regiones"); fs::remove(Ruta("sindbf.dbf")); }, Ruta("sindbf.shp"),
         EstadoCarga::Erronea, kErrorCargaMapa},
        {"no .shx", [&] { copia("sinshx", "regiones"); fs::remove(Ruta("sinshx.shx")); }, Ruta("sinshx.shp"),
         EstadoCarga::Erronea, kErrorCargaMapa},
        {"no .mid", [&] { Escribir("sinmid.mif", kMifTresRegiones); }, Ruta("sinmid.mif"), EstadoCarga::Erronea,
         kErrorCargaMapa},
        {"a header that lies about the size",
         [&] {
             copia("miente", "regiones");
             std::string b = bytes;
             // Bytes 24 to 27 of a .shp header hold the file length in 16-bit words, high byte
             // first. Changing the last of them makes the header disagree with the real size.
             b[27] = static_cast<char>(b[27] + 2);
             Escribir("miente.shp", b);
         },
         Ruta("miente.shp"), EstadoCarga::Erronea, kErrorCargaMapa},
        {"the kit's own layers", [&] { Escribir("mapa.LYR", "x"); }, Ruta("mapa.LYR"), EstadoCarga::LyrNoSoportado,
         kLyrNoSoportado},
        {"another kind of file", [&] { Escribir("mapa.txt", "x"); }, Ruta("mapa.txt"), EstadoCarga::FormatoDesconocido,
         kErrorCargaMapa},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.preparar();
        const CargaCapa carga = CargarCapa(c.ruta);
        EXPECT_EQ(carga.estado, c.estado);
        EXPECT_EQ(carga.Mensaje(), c.mensaje);
        // A refused load must not hand over objects read before the failure.
        EXPECT_TRUE(carga.capa.objetos.empty());
    }
    EXPECT_TRUE(CargarCapa(mif).Correcta()) << "the sound files still load";
}

TEST_F(CapasMapa, AFailedReadNamesTheFileAndTheOffset) {
    const std::string shp = ShapefileTresRegiones();
    std::string bytes = Leer(shp);
    // The same change to the length as in the refusal cases, but the damaged bytes replace the
    // sound file, so the reader is called on the path it already had.
    bytes[27] = static_cast<char>(bytes[27] + 2);
    Escribir("regiones.shp", bytes);
    MapLayer capa;
    FalloLectura fallo;
    EXPECT_FALSE(LeerShapefile(shp, capa, &fallo));
    EXPECT_EQ(fallo.fichero, shp);
    // The offset is where the length field starts, 24, not the byte that was changed, 27.
    EXPECT_EQ(fallo.offset, 24U) << "the file length of the header";

    std::string dbf = Leer(Ruta("regiones.dbf"));
    // A .dbf keeps its record count in bytes 4 to 7, low byte first, so the count becomes at least
    // 127 while the table has three rows.
    dbf[4] = static_cast<char>(0x7F);  // far more records than the file holds
    Escribir("regiones.dbf", dbf);
    AttributeTable tabla;
    EXPECT_FALSE(LeerTablaDbf(Ruta("regiones.dbf"), tabla, &fallo));
    EXPECT_EQ(fallo.offset, 4U);
}

// Every prefix of each of the three files, and damaged bytes at random, end
// the read with a refusal or a layer, never with a crash or a huge allocation.
TEST_F(CapasMapa, TruncatedAndDamagedShapefilesNeverCrashTheReader) {
    EscribirShapefile(Ruta("base"), SHPT_POLYGON, {"NOMBRE"},
                      {{{Cuadrado(0, 0, 10), Cuadrado(2, 2, 3)}, {"Norte"}}, {{Cuadrado(10, 0, 10)}, {"Sur"}}});
    // A fixed seed repeats the same sequence of numbers, so a failure can be reproduced.
    std::mt19937 azar(1974);
    for (const char* ext : {".shp", ".shx", ".dbf"}) {
        const std::string original = Leer(Ruta(std::string("base") + ext));
        // Each round starts from three sound files and damages only the one under test, so the
        // reader gets as far as that file.
        for (const char* otra : {".shp", ".shx", ".dbf"})
            Escribir(std::string("prueba") + otra, Leer(Ruta(std::string("base") + otra)));
        SCOPED_TRACE(ext);
        // Starts at 0, the empty file, and stops one byte short of the whole. The result is not
        // checked: either answer is allowed as long as the call returns.
        for (std::size_t n = 0; n < original.size(); ++n) {
            Escribir(std::string("prueba") + ext, original.substr(0, n));
            MapLayer capa;
            LeerShapefile(Ruta("prueba.shp"), capa);
        }
        // Up to three bytes change in each of the 400 trials. They may fall where the reader does
        // not look or keep their old value, so a successful read is possible.
        for (int k = 0; k < 400; ++k) {
            std::string danado = original;
            for (int b = 0; b < 3; ++b)
                danado[azar() % danado.size()] = static_cast<char>(azar() % 256);
            Escribir(std::string("prueba") + ext, danado);
            MapLayer capa;
            if (LeerShapefile(Ruta("prueba.shp"), capa)) {
                // The sound file has two objects. The small bound shows that a damaged count is
                // not taken at its word.
                EXPECT_LE(capa.objetos.size(), 16U);
            }
        }
        Escribir(std::string("prueba") + ext, original);
    }
}

TEST_F(CapasMapa, MapInfoObjectsOfEveryKindKeepTheirPartsAndRows) {
    const std::string mif =
        "Version 300\r\nCharset \"WindowsLatin1\"\r\nDelimiter \";\"\r\nCoordSys Earth Projection 1, 0\r\n"
        "Columns 2\r\n  NOMBRE Char(30)\r\n  VALOR Decimal(8,2)\r\nData\r\n\r\n"
        "Region 2\r\n  5\r\n0 0\r\n0 4\r\n4 4\r\n4 0\r\n0 0\r\n  5\r\n1 1\r\n1 2\r\n2 2\r\n2 1\r\n1 1\r\n"
        "    Pen (1,2,0)\r\n    Brush (2,16777215,16777215)\r\n    Center 2 2\r\n"
        "Pline Multiple 2\r\n  2\r\n5 5\r\n6 6\r\n  3\r\n7 7 8 8 9 9\r\n    Pen (1,2,0)\r\n"
        "Point -3.5 40.25\r\n    Symbol (35,0,12)\r\n"
        "none\r\n"
        "Rect 10 10 12 11\r\n"
        "Text \"Etiqueta \"\"Sur\"\"\"\r\n  20 20 22 24\r\n    Font (\"Arial\",0,9,0)\r\n";
    // With ; as the delimiter the comma in 1,5 belongs to the value, the quoted Río; ramal is one
    // field, and doubled quotes stand for one. The blank line at the end must not count as a
    // seventh row.
    const std::string mid = "\"Lago\";1,5\r\n\"Río; ramal\";2\r\nPueblo;3\r\nVacío;\r\n\"Caja\";4\r\n\"Texto \"\"A\"\"\";5\r\n\r\n";
    // The literal is UTF-8, while the .mif declares WindowsLatin1, so the attributes are written
    // in Windows-1252 for the reader to decode.
    Escribir("tipos.mid", cp1252::Encode(mid));
    MapLayer capa;
    ASSERT_TRUE(LeerMapInfo(Escribir("tipos.mif", mif), capa));
    ASSERT_EQ(capa.objetos.size(), 6U);
    EXPECT_EQ(capa.atributos.filas, (std::vector<std::vector<std::string>>{{"Lago", "1,5"}, {"Río; ramal", "2"},
                                                                           {"Pueblo", "3"}, {"Vacío", ""},
                                                                           {"Caja", "4"}, {"Texto \"A\"", "5"}}))
        << "quoted fields keep the delimiter and their quotes; Windows-1252 texts are decoded";
    const MapObject& region = capa.objetos[0];
    EXPECT_EQ(region.geometria, GeometriaObjeto::Poligono);
    ASSERT_EQ(region.anillos.size(), 2U) << "the hole is a ring of its own";
    EXPECT_EQ(region.anillos[1].size(), 5U);
    EXPECT_TRUE(region.Contiene(3, 3));
    EXPECT_FALSE(region.Contiene(1.5, 1.5)) << "inside the hole";
    EXPECT_EQ(capa.objetos[1].geometria, GeometriaObjeto::Linea);
    ASSERT_EQ(capa.objetos[1].anillos.size(), 2U);
    EXPECT_EQ(capa.objetos[1].anillos[1].size(), 3U) << "pairs may share a line";
    ASSERT_EQ(capa.objetos[2].anillos.size(), 1U);
    EXPECT_EQ(capa.objetos[2].anillos[0][0].x, -3.5);
    EXPECT_EQ(capa.objetos[2].anillos[0][0].y, 40.25);
    // The none object still takes the fourth row, Vacío; without it the rows after it would belong
    // to the wrong objects.
    EXPECT_TRUE(capa.objetos[3].anillos.empty()) << "an object without geometry keeps its row";
    EXPECT_TRUE(capa.objetos[4].Contiene(11, 10.5)) << "a rectangle is its box";
    EXPECT_EQ(capa.objetos[5].geometria, GeometriaObjeto::Punto);
    // The box runs from x = 20 to 22, which puts its middle at 21.
    EXPECT_EQ(capa.objetos[5].anillos[0][0].x, 21.0) << "a text stands at the middle of its box";
    EXPECT_EQ(Titulos(capa)[1], "Río; ramal");
}

TEST_F(CapasMapa, DamagedMapInfoFilesAreRefusedAndLeaveTheLayer) {
    const std::string mif = kMifTresRegiones;
    // Each case pairs the .mif text with its .mid text. Those about counts and rows are otherwise
    // well formed: for example, three regions with two rows, and the same three with four.
    const std::vector<std::pair<const char*, std::pair<std::string, std::string>>> casos{
        {"no Data line", {mif.substr(0, mif.find("Data")), kMidTresRegiones}},
        {"a ring cut short", {mif.substr(0, mif.size() - 6), kMidTresRegiones}},
        {"a count larger than the file", {"Columns 1\n N Char(5)\nData\nRegion 1\n 99999999\n0 0\n", "\"a\"\n"}},
        {"a coordinate that is no number", {"Columns 1\n N Char(5)\nData\nPoint 1 x\n", "\"a\"\n"}},
        {"a negative count", {"Columns 1\n N Char(5)\nData\nPline -2\n0 0 1 1\n", "\"a\"\n"}},
        {"fewer rows than objects", {mif, "\"Norte\",1\n\"Centro\",2\n"}},
        {"more rows than objects", {mif, std::string(kMidTresRegiones) + "\"Oeste\",4\n"}},
        {"an unclosed delimiter", {"Delimiter \"\nColumns 1\n N Char(5)\nData\nnone\n", "a\n"}},
    };
    for (const auto& [nombre, ficheros] : casos) {
        SCOPED_TRACE(nombre);
        Escribir("danado.mid", ficheros.second);
        MapLayer capa;
        // A mark to see whether the layer was touched: a refused read must leave the caller's
        // layer as it was, not half filled.
        capa.fichero = "antes";
        EXPECT_FALSE(LeerMapInfo(Escribir("danado.mif", ficheros.first), capa));
        EXPECT_EQ(capa.fichero, "antes");
    }
}

TEST_F(CapasMapa, AMapInfoFileWrittenByGdalLoadsLikeTheShapefile) {
    // The shell answers with a status other than 0 when the tool is not found; the test is then
    // skipped instead of failing on machines without it.
    if (std::system("command -v ogr2ogr > /dev/null 2>&1") != 0) GTEST_SKIP() << "ogr2ogr is not installed";
    const std::string shp = ShapefileTresRegiones();
    const std::string mif = Ruta("convertido.mif");
    // FORMAT=MIF asks the driver for the MIF and MID text pair, the one that LeerMapInfo takes,
    // instead of the TAB files.
    const std::string orden = "ogr2ogr -f \"MapInfo File\" -dsco FORMAT=MIF " + mif + " " + shp + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(orden.c_str()), 0);
    MapLayer capa;
    ASSERT_TRUE(LeerMapInfo(mif, capa));
    // The layer comes straight from the reader and not through CargarCapa, so it is numbered here,
    // before the user numbers 1 to 3 and their values are checked.
    capa.Numerar();
    EsperarTresRegiones(capa);
}

}  // namespace

#pragma once
// Shared set-up of the map tests: the macro tests' private folder, settings,
// workspace, current study and recording shell, no map link, and the map
// files made from readable recipes: shapefiles written by shapelib (the
// library of the format's own tools) and MapInfo files written by hand.
#include <shapefil.h>

#include <string>
#include <utility>
#include <vector>

#include "../macros/MacrosTestSupport.h"
#include "formula/CompiladorCompartido.h"
#include "maps/ClasesMapa.h"
#include "maps/EnlaceMapa.h"
#include "maps/GeometriaMapa.h"

// Class settings built field by field: GCC 12 at -O3 misreads designated
// initializers of these settings inside a table or a temporary.
inline AjustesClases ClasesPrueba(int tipo, double minimo, double maximo, int intervalos, int decimales = 0) {
    AjustesClases a;
    a.tipo = tipo;
    a.minimo = minimo;
    a.maximo = maximo;
    a.intervalos = intervalos;
    a.decimales = decimales;
    return a;
}

inline AjustesClases ClasesUsuarioPrueba(std::vector<double> limites) {
    AjustesClases a;
    a.tipo = 3;
    a.limitesUsuario = std::move(limites);
    return a;
}

// One object of a test layer: its rings (or line parts, or points) and its attribute texts.
struct ObjetoPrueba {
    std::vector<AnilloMapa> anillos;
    std::vector<std::string> atributos;
};

// A square of side lado with its lower left corner at (x, y), clockwise as shapefiles keep outer rings.
inline AnilloMapa Cuadrado(double x, double y, double lado) {
    return {{x, y}, {x, y + lado}, {x + lado, y + lado}, {x + lado, y}, {x, y}};
}

// Writes base.shp, base.shx and base.dbf: the objects as shapes of the type
// (SHPT_POLYGON, SHPT_ARC, SHPT_POINT...), the attributes as text fields.
inline void EscribirShapefile(const std::string& base, int tipo, const std::vector<std::string>& campos,
                              const std::vector<ObjetoPrueba>& objetos) {
    SHPHandle shp = SHPCreate(base.c_str(), tipo);
    DBFHandle dbf = DBFCreate(base.c_str());
    ASSERT_NE(shp, nullptr);
    ASSERT_NE(dbf, nullptr);
    for (const std::string& c : campos) DBFAddField(dbf, c.c_str(), FTString, 20, 0);
    for (std::size_t i = 0; i < objetos.size(); ++i) {
        std::vector<int> inicios;
        std::vector<double> x;
        std::vector<double> y;
        for (const AnilloMapa& a : objetos[i].anillos) {
            inicios.push_back(static_cast<int>(x.size()));
            for (const PuntoMapa& p : a) {
                x.push_back(p.x);
                y.push_back(p.y);
            }
        }
        SHPObject* o = SHPCreateObject(tipo, -1, static_cast<int>(inicios.size()), inicios.data(), nullptr,
                                       static_cast<int>(x.size()), x.data(), y.data(), nullptr, nullptr);
        SHPWriteObject(shp, -1, o);
        SHPDestroyObject(o);
        for (std::size_t f = 0; f < campos.size(); ++f)
            DBFWriteStringAttribute(dbf, static_cast<int>(i), static_cast<int>(f),
                                    f < objetos[i].atributos.size() ? objetos[i].atributos[f].c_str() : "");
    }
    SHPClose(shp);
    DBFClose(dbf);
}

// Three squares of side 10 in a row from x = 0, named Norte, Centro and Sur.
inline std::vector<ObjetoPrueba> TresRegiones() {
    return {{{Cuadrado(0, 0, 10)}, {"Norte", "1"}}, {{Cuadrado(10, 0, 10)}, {"Centro", "2"}},
            {{Cuadrado(20, 0, 10)}, {"Sur", "3"}}};
}

// The same three regions as a MapInfo interchange file and its data file.
inline const char* kMifTresRegiones =
    "Version 300\n"
    "Charset \"WindowsLatin1\"\n"
    "Delimiter \",\"\n"
    "Columns 2\n"
    "  NOMBRE Char(20)\n"
    "  CODIGO Integer\n"
    "Data\n"
    "\n"
    "Region 1\n  5\n0 0\n0 10\n10 10\n10 0\n0 0\n"
    "Region 1\n  5\n10 0\n10 10\n20 10\n20 0\n10 0\n"
    "Region 1\n  5\n20 0\n20 10\n30 10\n30 0\n20 0\n";
inline const char* kMidTresRegiones = "\"Norte\",1\n\"Centro\",2\n\"Sur\",3\n";

class MapasPrueba : public MacrosTest {
protected:
    void SetUp() override {
        MacrosTest::SetUp();
        InstalarCompiladorCompartido();
        BorrarEnlaceMapa();
    }
    void TearDown() override {
        BorrarEnlaceMapa();
        MacrosTest::TearDown();
    }
    // The three regions as a shapefile; the path of its .shp.
    std::string ShapefileTresRegiones(const std::string& nombre = "regiones") {
        EscribirShapefile(Ruta(nombre), SHPT_POLYGON, {"NOMBRE", "CODIGO"}, TresRegiones());
        return Ruta(nombre + ".shp");
    }
    std::string MifTresRegiones(const std::string& nombre = "regiones") {
        Escribir(nombre + ".mid", kMidTresRegiones);
        return Escribir(nombre + ".mif", kMifTresRegiones);
    }
};

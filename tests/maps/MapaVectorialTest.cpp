// The vector-map engine headless: point location with the raised-side rule
// and the zone buckets, label points, the screen transform rounding halves
// to even, the 32 selection slots and their set operations, the legend box,
// the loader from a map layer, the colouring classes of a table column and
// the page arithmetic of its window.
#include <gtest/gtest.h>

#include <random>

#include "MapasPrueba.h"
#include "maps/CargaCapa.h"
#include "maps/CargaMapaVectorial.h"
#include "maps/ClasesVectorial.h"
#include "maps/MapaVectorial.h"
#include "maps/PaginaVectorial.h"
#include "maps/PresentadorTematico.h"

namespace {

// A zone holding one object of the polygon, key clave.
ZonaMapa Zona(const std::string& clave, const std::vector<PuntoMapa>& puntos) {
    // Each point goes once into the zone's vertex list, and the object refers to it by index, so
    // an object's indices hold only while that list keeps its order. The box grows with the same
    // points, which keeps it in step with the polygon.
    ZonaMapa z;
    ObjetoMapa o;
    o.clave = clave;
    for (const PuntoMapa& p : puntos) {
        z.vertices.push_back({p.x, p.y, 0, 0});
        o.vertices.push_back(static_cast<int>(z.vertices.size()) - 1);
        o.caja.Ampliar(p);
    }
    // The outline and the single object are separate copies with the same key, indices and box.
    // Changing the object's key, or clearing the object list, leaves the outline as it was, and
    // the point location test relies on that.
    z.contorno = o;
    z.objetos.push_back(o);
    return z;
}

// Builds a map ready for searching without a loader. The bucket factors are buckets per map unit,
// so both sides must be above zero; the cast keeps the division from truncating. The factors and
// the zones must be in place before LlenarCubetas, which spreads the zones over the buckets.
TMapaVectorial Mapa(std::vector<ZonaMapa> zonas, int ancho = 30, int alto = 20) {
    TMapaVectorial m;
    m.anchoMapa = ancho;
    m.altoMapa = alto;
    m.factorCubetaX = static_cast<double>(kCubetas) / ancho;
    m.factorCubetaY = static_cast<double>(kCubetas) / alto;
    m.zonas = std::move(zonas);
    m.LlenarCubetas();
    return m;
}

class MapaVectorialPrueba : public MapasPrueba {};

// The expected values follow from counting the sides above the point, each raised by 0.001, with
// an odd count meaning inside. At (5, 0.0005) the bottom side rises to 0.001 and counts along with
// the top one: two sides, outside. At (5, 0.002) only the top side counts: inside. A side's x
// range leaves out its maximum, so x = 0 is inside and x = 10 is not.
TEST_F(MapaVectorialPrueba, TheSquareAndTheLShapeLocatePointsByTheRaisedSideRule) {
    TMapaVectorial m = Mapa({Zona("C", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}),
                             Zona("L", {{12, 0}, {22, 0}, {22, 5}, {17, 5}, {17, 10}, {12, 10}})});
    const ZonaMapa& c = m.zonas[0];
    const ZonaMapa& l = m.zonas[1];
    struct Caso {
        const ZonaMapa* zona;
        double x, y;
        bool dentro;
    };
    // At y = 10.0005 the top side, raised to 10.001, would still count, but the point is already
    // outside the square's box. The L's point at 5.0005 has the same margin over the side at y = 5
    // and is inside, because the L's box reaches up to 10.
    for (const Caso& k : {Caso{&c, 5, 5, true}, Caso{&c, 0, 5, true}, Caso{&c, 10, 5, false}, Caso{&c, 5, 10, true},
                          Caso{&c, 5, 0, false}, Caso{&c, 5, 0.0005, false}, Caso{&c, 5, 0.002, true},
                          Caso{&c, 5, 10.0005, false}, Caso{&l, 19, 5.0005, true}, Caso{&l, 19, 5.01, false}})
        EXPECT_EQ(m.PuntoEnPoligono(*k.zona, k.zona->objetos[0], k.x, k.y), k.dentro) << k.x << ", " << k.y;
    // ObjetoEnPunto gives the key of the object hit, "$" when no zone holds the point and "#" when
    // a zone does but yields no keyed object. It also leaves the hit in ultimoAcierto, a pointer
    // into the zone's own object vector, or null after a miss.
    EXPECT_EQ(m.ObjetoEnPunto(5, 5), "C");
    EXPECT_EQ(m.ultimoAcierto, &m.zonas[0].objetos[0]);
    EXPECT_EQ(m.ObjetoEnPunto(19, 8), "$") << "in the L's notch: no zone";
    EXPECT_EQ(m.ultimoAcierto, nullptr);
    EXPECT_EQ(m.ObjetoEnPunto(-1, 5), "$");
    // The buckets are not refilled after this change or the clear below. The zone is still found
    // through its untouched outline, so the answer turns from "C" to "#" and not to "$".
    m.zonas[0].objetos[0].clave = kSeleccionVacia;
    EXPECT_EQ(m.ObjetoEnPunto(5, 5), "#");
    m.zonas[0].objetos.clear();
    EXPECT_EQ(m.ObjetoEnPunto(5, 5), "#") << "a zone without an object there";
}

// The box's centre (5, 5) falls in the notch, which spans x from 3 to 7 above y = 3. PuntoEtiqueta
// writes the label point into the object it is given. Being left of 5, at y = 5 and inside the
// polygon together place it in the left arm, whatever step the search uses.
TEST_F(MapaVectorialPrueba, AUShapeTakesItsLabelLeftOfItsCentre) {
    TMapaVectorial m = Mapa({Zona("U", {{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}})});
    ZonaMapa& z = m.zonas[0];
    m.PuntoEtiqueta(z, z.objetos[0]);
    EXPECT_EQ(z.objetos[0].etiquetaY, 5);
    EXPECT_LT(z.objetos[0].etiquetaX, 5);
    EXPECT_TRUE(m.PuntoEnPoligono(z, z.objetos[0], z.objetos[0].etiquetaX, z.objetos[0].etiquetaY));
}

TEST_F(MapaVectorialPrueba, TheScreenTransformRoundsHalvesToEven) {
    EXPECT_EQ(RedondeoParEntero(2.5), 2);
    EXPECT_EQ(RedondeoParEntero(3.5), 4);
    EXPECT_EQ(RedondeoParEntero(-2.5), -2);
    TMapaVectorial m = Mapa({Zona("C", {{0, 0}, {10, 0}, {10, 10}, {0, 10}})}, 20, 10);
    m.VentanaDeCanvas(100, 60);
    EXPECT_DOUBLE_EQ(m.escala, 5.0) << "the smaller of 60 / 10 and 100 / 20";
    // Map y grows upwards and screen y downwards, so the base line lies at the map's height in
    // pixels, 10 * 5 = 50, and a vertex at y = 10 lands on row 50 - 50 = 0.
    EXPECT_EQ(m.lineaBase, 50);
    EXPECT_EQ(m.zonas[0].vertices[3].pantallaX, 50);
    EXPECT_EQ(m.zonas[0].vertices[3].pantallaY, 0);
    // The arguments are edges, not sizes: the width 30 - 10 = 20 over 20 map units gives 1, the
    // height 40 - 20 = 20 over 10 gives 2, and the smaller is kept.
    m.VentanaDeRectangulo(10, 20, 30, 40);
    EXPECT_DOUBLE_EQ(m.escala, 1.0);
    EXPECT_EQ(m.lineaBase, 20);
    // The scale is overwritten by hand to reach exact halves. The rectangle's left edge, 10, is
    // still in force: 5 * 0.5 = 2.5 gives 10 + 2, and 7 * 0.5 = 3.5 gives 10 + 4.
    m.escala = 0.5;
    EXPECT_EQ(m.PantallaX(5), 12) << "2.5 goes to 2";
    EXPECT_EQ(m.PantallaX(7), 14) << "3.5 goes to 4";
    EXPECT_EQ(m.TamanoLetra(true), 2);
}

// A plain search through the zones in order serves as the reference for BuscarZona. The squares
// have side 9 and stand 10 apart, so they never overlap and at most one can hold a point; points
// in the gaps must give -1 both ways.
TEST_F(MapaVectorialPrueba, TheBucketsFindTheSameZoneAsASearchOfEveryZone) {
    std::vector<ZonaMapa> zonas;
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            zonas.push_back(Zona(std::to_string(i * 10 + j), {{i * 10.0, j * 10.0}, {i * 10.0 + 9, j * 10.0}, {i * 10.0 + 9, j * 10.0 + 9}, {i * 10.0, j * 10.0 + 9}}));
    const TMapaVectorial m = Mapa(std::move(zonas), 100, 100);
    // The fixed seed repeats the same points on each run, and the upper bound of 99.99 keeps them
    // within the map's side of 100.
    std::mt19937 azar(3);
    std::uniform_real_distribution<double> coordenada(0.0, 99.99);
    for (int k = 0; k < 2000; ++k) {
        const double x = coordenada(azar);
        const double y = coordenada(azar);
        int esperada = -1;
        for (std::size_t z = 0; z < m.zonas.size() && esperada < 0; ++z)
            if (m.PuntoEnPoligono(m.zonas[z], m.zonas[z].contorno, x, y)) esperada = static_cast<int>(z);
        ASSERT_EQ(m.BuscarZona(x, y), esperada) << x << ", " << y;
    }
    // Four is the count for a bucket lying where two columns and two rows of squares meet. The
    // comparison above would also pass if each bucket listed all 100 zones; this bound is what
    // notices it.
    for (int i = 0; i < kCubetas; ++i)
        for (int j = 0; j < kCubetas; ++j) EXPECT_LE(m.Cubeta(i, j).size(), 4U) << "a bucket lists a few zones";
}

// Slots are numbered from 1, and keys go into the current one, which NuevaSeleccion sets. The
// slots build up in order: 1 holds A, B and NOHAY123; 2 holds B and C; 3 is their union, 4 their
// intersection, 5 their difference, 6 holds Z and 7 is the empty intersection of 4 and 6.
// Inserting a step shifts the numbers used after it.
TEST_F(MapaVectorialPrueba, SelectionSlotsKeepSortedKeysAndCombine) {
    TMapaVectorial m = Mapa({Zona("A", {{0, 0}, {1, 0}, {1, 1}}), Zona("B", {{2, 0}, {3, 0}, {3, 1}})});
    ASSERT_TRUE(m.NuevaSeleccion());
    EXPECT_EQ(m.seleccionActual, 1);
    EXPECT_TRUE(m.modificado);
    EXPECT_TRUE(m.AnadirASeleccion("B"));
    EXPECT_TRUE(m.AnadirASeleccion("A"));
    EXPECT_FALSE(m.AnadirASeleccion("A")) << "a key once";
    EXPECT_TRUE(m.AnadirASeleccion("NOHAY123456")) << "a key without objects is entered, cut to 8";
    // B was entered before A, so finding A first shows that the entries are sorted by key and not
    // kept in order of entry.
    const auto& uno = m.selecciones[1].entradas;
    ASSERT_EQ(uno.size(), 3U);
    EXPECT_EQ(uno[0].clave, "A");
    EXPECT_EQ(uno[1].clave, "B");
    EXPECT_EQ(uno[2].clave, "NOHAY123");
    EXPECT_EQ(uno[0].objetos.size(), 1U);
    EXPECT_TRUE(uno[2].objetos.empty());
    m.selecciones[1].nombre = "Uno";
    ASSERT_TRUE(m.NuevaSeleccion());
    m.AnadirASeleccion("B");
    m.AnadirASeleccion("C");
    ASSERT_TRUE(m.UnirSelecciones(1, 2));
    EXPECT_EQ(m.selecciones[3].entradas.size(), 4U) << "the common key once";
    ASSERT_TRUE(m.IntersecarSelecciones(1, 2));
    ASSERT_EQ(m.selecciones[4].entradas.size(), 1U);
    EXPECT_EQ(m.selecciones[4].entradas[0].clave, "B");
    // Slot 1 less slot 2 loses only B, leaving A and NOHAY123.
    ASSERT_TRUE(m.RestarSelecciones(1, 2));
    EXPECT_EQ(m.selecciones[5].entradas.size(), 2U);
    ASSERT_TRUE(m.NuevaSeleccion());
    m.AnadirASeleccion("Z");
    ASSERT_TRUE(m.IntersecarSelecciones(4, 6));
    EXPECT_TRUE(m.selecciones[7].enUso) << "the intersection of disjoint selections: new, empty, in use";
    EXPECT_TRUE(m.selecciones[7].entradas.empty());
    EXPECT_EQ(m.selecciones[7].nombre, kSeleccionVacia);
    EXPECT_EQ(m.BuscarSeleccion("Uno"), 1);
    EXPECT_EQ(m.BuscarSeleccion("Dos"), -1);
    m.VaciarSeleccion(2);
    ASSERT_TRUE(m.NuevaSeleccion());
    EXPECT_EQ(m.seleccionActual, 2) << "the lowest free slot again";
}

TEST_F(MapaVectorialPrueba, AThirtyThirdSelectionIsRefusedAndChangesNothing) {
    TMapaVectorial m = Mapa({Zona("A", {{0, 0}, {1, 0}, {1, 1}})});
    for (int s = 1; s <= kSelecciones; ++s) ASSERT_TRUE(m.NuevaSeleccion());
    // Slot 32 gets a key so that the union has something to join; it is refused only for want of a
    // free slot.
    m.AnadirASeleccion("A");
    EXPECT_FALSE(m.NuevaSeleccion());
    EXPECT_FALSE(m.UnirSelecciones(1, 32));
    EXPECT_EQ(m.seleccionActual, 32);
    // Comparing the whole list checks that each of the two refusals gives one notice and that
    // nothing else does.
    EXPECT_EQ(Avisos(TipoAviso::Informacion), std::vector<std::string>(2, "|No se pueden agregar más selecciones"));
}

// The 30 by 20 map in 600 by 400 pixels has a scale of 20, so the bar's value is 20 / 20 = 1. With
// a text height of 12 the box ends at 388 and starts at 316 with the bar, at 340 without it and at
// 328 with a title instead.
TEST_F(MapaVectorialPrueba, TheLegendBoxGrowsByTheScaleBar) {
    TMapaVectorial m = Mapa({Zona("A", {{0, 0}, {1, 0}, {1, 1}}), Zona("B", {{2, 0}, {3, 0}, {3, 1}})});
    m.VentanaDeRectangulo(0, 0, 600, 400);
    for (const char* k : {"A", "B"}) {
        ASSERT_TRUE(m.NuevaSeleccion());
        m.AnadirASeleccion(k);
    }
    // A fixed width of 7 per byte stands for the font, so the layout needs no drawing surface; the
    // right margin of 7 is one such character.
    const auto ancho = [](const std::string& t) { return static_cast<int>(t.size()) * 7; };
    const int H = 12;
    const LeyendaVectorial con = m.DisponerLeyenda(true, "", H, ancho);
    ASSERT_TRUE(con.dibujar);
    EXPECT_EQ(con.abajo, 400 - H);
    EXPECT_EQ(con.arriba, 400 - 7 * H) << "six text heights tall with the scale bar";
    EXPECT_EQ(con.valorEscala, RedondeoParEntero(20.0 / m.escala));
    EXPECT_EQ(con.derecha, 600 - 7);
    const LeyendaVectorial sin = m.DisponerLeyenda(false, "", H, ancho);
    EXPECT_EQ(sin.arriba, 400 - 5 * H) << "four without it";
    EXPECT_EQ(m.DisponerLeyenda(false, "Título", H, ancho).arriba, 400 - 6 * H) << "a title is one more row";
    m.selecciones[1].visible = false;
    m.selecciones[2].visible = false;
    EXPECT_FALSE(m.DisponerLeyenda(true, "", H, ancho).dibujar);
}

// The hole's points run counter-clockwise, against the clockwise outer rings, and that marks it as
// a hole. Keys come from the object's position in the file, 1 and 2, not from the attributes "uno"
// and "dos".
TEST_F(MapaVectorialPrueba, ALayerBecomesZonesKeyedByTheObjectNumbers) {
    EscribirShapefile(Ruta("islas"), SHPT_POLYGON, {"N"},
                      {{{Cuadrado(0, 0, 10), {{3, 3}, {7, 3}, {7, 7}, {3, 7}, {3, 3}}, Cuadrado(20, 0, 5)}, {"uno"}},
                       {{Cuadrado(10, 0, 10)}, {"dos"}}});
    const CargaCapa carga = CargarCapa(Ruta("islas.shp"));
    ASSERT_TRUE(carga.Correcta());
    TMapaVectorial m;
    ASSERT_TRUE(CargarMapaVectorial(carga.capa, m));
    ASSERT_EQ(m.zonas.size(), 3U) << "two rings of the first region (the hole left out) and one of the second";
    EXPECT_EQ(m.zonas[0].contorno.clave, "1");
    EXPECT_EQ(m.zonas[1].contorno.clave, "1");
    EXPECT_EQ(m.zonas[2].contorno.clave, "2");
    // The layer is 25 units wide, from 0 to 20 + 5, and is stretched to 100000, or 4000 map units
    // for each layer unit; the points looked up below are scaled by that factor.
    EXPECT_EQ(m.anchoMapa, 100001);
    EXPECT_EQ(m.ObjetosDeClave("1").size(), 2U);
    EXPECT_EQ(m.capas.size(), 16U);
    EXPECT_EQ(m.capas[1].nombre, "MANZANAS");
    EXPECT_EQ(m.capas[4].color, 0x0000FF) << "PARCELAS in red";
    EXPECT_EQ(m.capaRelleno, kSinCapa) << "zones fill in yellow";
    EXPECT_EQ(m.ObjetoEnPunto(5 * 4000, 1 * 4000), "1");
    EXPECT_EQ(m.ObjetoEnPunto(15 * 4000, 5 * 4000), "2");
    const ZonaMapa& z = m.zonas[2];
    EXPECT_TRUE(m.PuntoEnPoligono(z, z.objetos[0], z.objetos[0].etiquetaX, z.objetos[0].etiquetaY));
    // The map already holds three zones here, so a failed load that cleared it first would show.
    MapLayer vacia;
    EXPECT_FALSE(CargarMapaVectorial(vacia, m));
    EXPECT_EQ(m.zonas.size(), 3U) << "unchanged";
}

TEST_F(MapaVectorialPrueba, AColumnIsColouredByClassesOfEachMode) {
    // The row with 10 comes before the one with 6.5, so the expected order of keys, 1, 2, 4, 3,
    // shows that classes follow the values and not the rows.
    const std::vector<std::pair<std::string, double>> filas{{"1", 0}, {"2", 3}, {"3", 10}, {"4", 6.5}};
    struct Caso {
        const char* nombre;
        int modo;
        ParametrosColumnaVectorial p;
        std::vector<double> limites;
        std::vector<std::string> nombres;
        std::vector<std::vector<std::string>> claves;
    };
    // Classes without rows are left out: in the first case the width is 10 / 5 = 2 and nothing
    // falls between 4 and 6. Mode 0 takes its range from the rows, mode 2 from the settings with
    // an open class added at each end, and mode 3 from the bounds, where three bounds make four
    // classes.
    const std::vector<Caso> casos{
        {"mode 0, 5 classes over 0..10: 10 in the fifth, 0 in the first", 0, {.clases = 5}, {},
         {"    0,00-    2,00", "    2,00-    4,00", "    6,00-    8,00", "    8,00-   10,00"}, {{"1"}, {"2"}, {"4"}, {"3"}}},
        {"mode 2, 0..10 in 5: seven classes, 10 in the last, 0 in the second", 2, {.minimo = 0, .maximo = 10, .clases = 5}, {},
         {"    0,00-    2,00", "    2,00-    4,00", "    6,00-    8,00", ">    10,00"}, {{"1"}, {"2"}, {"4"}, {"3"}}},
        {"mode 3, bounds 2, 5, 8", 3, {}, {2, 5, 8},
         {"<     2,00", "    2,00-    5,00", "    5,00-    8,00", ">     8,00"}, {{"1"}, {"2"}, {"4"}, {"3"}}},
        {"mode 1, one class a value", 1, {}, {}, {"    0,00", "    3,00", "    6,50", "   10,00"}, {{"1"}, {"2"}, {"4"}, {"3"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const ColoreadoVectorial r = ClasesDeColumna(c.modo, c.p, c.limites, filas);
        std::vector<std::string> nombres;
        std::vector<std::vector<std::string>> claves;
        for (const ClaseVectorial& k : r.clases) {
            nombres.push_back(k.nombre);
            claves.push_back(k.claves);
        }
        EXPECT_EQ(nombres, c.nombres);
        EXPECT_EQ(claves, c.claves);
    }
    EXPECT_EQ(ClaseDeValor(2, -1, 0, 10, 7, {}), 1) << "below the range";
    const ColoreadoVectorial iguales = ClasesDeColumna(0, {.clases = 4}, {}, {{"1", 5}, {"2", 5}});
    ASSERT_EQ(iguales.clases.size(), 1U) << "equal values leave no width: all in the first class";
    EXPECT_EQ(iguales.clases[0].claves.size(), 2U);
    std::vector<std::pair<std::string, double>> muchos;
    for (int i = 0; i < 26; ++i) muchos.emplace_back(std::to_string(i), i);
    EXPECT_TRUE(ClasesDeColumna(1, {}, {}, muchos).demasiadosValores);
    // Each colour part is scaled by the same factor: 0.8 here, taking 200 to 160, and 0.6 with the
    // last argument true, taking it to 120.
    EXPECT_EQ(ColorClaseVectorial(ColorDePartes(200, 100, 50), 1, 3, false), ColorDePartes(160, 80, 40));
    EXPECT_EQ(ColorClaseVectorial(ColorDePartes(200, 100, 50), 1, 3, true), ColorDePartes(120, 60, 30));
}

TEST(PaginaVectorial, ZoomPagesCellsAndTheMousePoint) {
    EXPECT_EQ(TamanoImagenPagina(3, 300, 401, 2100, 2970).alto, 1002) << "5 * 401 div 2";
    // Zoom 0 fits the whole page into 300 by 401. At full height a portrait page is 401 * 2100 /
    // 2970 = 283.5 wide, rounded to 284. A landscape page would need 567, so its width decides
    // instead.
    const TamanoPagina cero = TamanoImagenPagina(0, 300, 401, 2100, 2970);
    EXPECT_EQ(cero.ancho, 284);
    EXPECT_EQ(cero.alto, 401);
    EXPECT_EQ(TamanoImagenPagina(0, 300, 401, 2970, 2100).ancho, 300) << "landscape, shrunk to the width";
    // A last page that is only partly filled still counts: 5 maps at 2 a page take 3 pages.
    EXPECT_EQ(PaginasVectoriales(5, 2), 3);
    EXPECT_EQ(PaginasVectoriales(4, 4), 1);
    // The cells share the height from 20 to 220, so two of them meet at 120 without a gap. Four
    // make two columns of 100, and the last one starts at 100.
    const std::vector<CeldaPagina> dos = CeldasPagina(2, 200, 20, 220);
    ASSERT_EQ(dos.size(), 2U);
    EXPECT_EQ(dos[0].abajo, 120);
    EXPECT_EQ(dos[1].arriba, 120);
    EXPECT_EQ(CeldasPagina(4, 200, 20, 220)[3].izquierda, 100);
    // The map is 1000 by 500 and the window square, so the width sets the scale and the area shown
    // grows in height to 1000.
    const AreaMapa area = AreaMostrada(1000, 500, 200, 200);
    EXPECT_EQ(area.ancho, 1000);
    EXPECT_EQ(area.alto, 1000);
    int x = 0;
    int y = 0;
    PuntoDeRaton(area, 200, 190, 180, 100, 100, x, y);
    EXPECT_EQ(x, 500);
    EXPECT_EQ(y, 500);
}

}  // namespace

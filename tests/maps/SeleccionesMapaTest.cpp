// Map selections over a 6-object layer and a study, headless: query
// selections from conditions, combined selections by union, intersection and
// difference, their deletion, the recolouring from the legend and the
// multi-page view; and the arithmetic of printing them.
#include <gtest/gtest.h>

#include "MapasPrueba.h"
#include "maps/ImpresionMapa.h"
#include "maps/MapaTematico.h"
#include "model/Variable.h"
#include "study/EstudioActual.h"

namespace {

// A layer of six objects, a study whose records name them through ZONA, and the thematic map
// joining both. The map works on capa_ itself, so its effects are read back from the layer's
// values; capa_ is declared first so that it outlives mapa_.
class SeleccionesMapa : public MapasPrueba {
protected:
    // The base set-up has to run first, as it prepares the current study filled here. The eight
    // records are then the data behind the expected values: MARCA 1 goes with zones 1, 2, 6, 9 and
    // 1, and MARCA 2 with zones 2, 3 and 4.
    void SetUp() override {
        MapasPrueba::SetUp();
        TEstudi& e = EstudioActual();
        const int zona = e.CrearVariable("ZONA", 1);
        for (int c = 1; c <= 5; ++c) e.Variable(zona)->AnadirCodigo("Z" + std::to_string(c), std::to_string(c));
        const int marca = e.CrearVariable("MARCA", 1);
        e.Variable(marca)->AnadirCodigo("A", "1");
        e.Variable(marca)->AnadirCodigo("B", "2");
        // ZONA 6 has no code; 9 names no object.
        for (const auto& [z, m] : std::vector<std::pair<const char*, const char*>>{
                 {"1", "1"}, {"2", "1"}, {"2", "2"}, {"3", "2"}, {"6", "1"}, {"9", "1"}, {"4", "2"}, {"1", "1"}}) {
            const int r = e.AnadirRegistro(true);
            e.EscribirValor(r, zona, z);
            e.EscribirValor(r, marca, m);
        }
        // The number of selected records decides whether a query runs over them or only over the
        // current record, so it is counted again once the records are in.
        e.RecontarSeleccionados();
        // The objects must exist before Numerar can number them, and those numbers are what the
        // ZONA codes refer to: code 1 names the object at index 0.
        capa_.objetos.resize(6);
        capa_.Numerar();
        mapa_ = std::make_unique<MapaTematico>(capa_);
        mapa_->IniciarConsulta("/m/seis.shp", "ZONA");
    }
    // One value for each object, in layer order. Zero means no selection; any other value n points
    // to the class at index n - 1.
    std::vector<double> Valores() const {
        std::vector<double> v;
        for (const MapObject& o : capa_.objetos) v.push_back(o.valor);
        return v;
    }
    // The brushes now in the presenter, one for each class. They change with recolouring and
    // paging, while the objects' values do not.
    std::vector<std::int32_t> ColoresClases() const {
        std::vector<std::int32_t> c;
        for (const ClaseMapa& k : mapa_->PresentadorMapa.clases) c.push_back(k.breakBrush);
        return c;
    }
    MapLayer capa_;
    std::unique_ptr<MapaTematico> mapa_;
};

// MARCA=1 reaches objects 1 and 2, which take the value 1. MARCA=2 reaches 2, 3 and 4, which take
// the value 2, so object 2 passes from the first class to the second. Zone 1 occurs in two records
// and is still marked once.
TEST_F(SeleccionesMapa, AQuerySelectionIsANewClassOfTheObjectsItsRecordsName) {
    EXPECT_EQ(mapa_->NombreNuevaSeleccion(), "Selección 1");
    ASSERT_TRUE(mapa_->SeleccionDeConsulta("MARCA=1", "Compran A", 100));
    EXPECT_EQ(Valores(), (std::vector<double>{1, 1, 0, 0, 0, 0})) << "6 has no code and 9 no object";
    ASSERT_TRUE(mapa_->SeleccionDeConsulta("MARCA=2", "Compran B", 200));
    EXPECT_EQ(Valores(), (std::vector<double>{1, 2, 2, 2, 0, 0})) << "the object shared takes the latest";
    EXPECT_EQ(mapa_->SeleccionesMapa, (std::vector<std::string>{"Compran A", "Compran B"}));
    EXPECT_EQ(mapa_->TextosBreaks, mapa_->SeleccionesMapa);
    EXPECT_EQ(mapa_->Leyenda, mapa_->SeleccionesMapa);
    EXPECT_EQ(mapa_->PresentadorMapa.ColorDe(capa_.objetos[1].valor), 200);
    EXPECT_EQ(mapa_->PresentadorMapa.ColorDe(0.0), kColorGlobo);
    EXPECT_FALSE(mapa_->SeleccionDeConsulta("MARCA=7", "Nadie", 1)) << "nothing collected, nothing made";
    EXPECT_FALSE(mapa_->SeleccionDeConsulta("MARCA=", "Mal", 1)) << "a condition that does not compile";
    // Neither the query without matches nor the condition that fails to compile has left a class
    // behind.
    EXPECT_EQ(mapa_->PresentadorMapa.clases.size(), 2U);
    EXPECT_TRUE(Errores().empty());
}

// Records count from 0, so record 3 is the fourth one added, zone 3 with MARCA 2, and object 3
// gets the value. ZONA=99 matches no record and so empties the selection.
TEST_F(SeleccionesMapa, WithNoSelectedRecordOnlyTheCurrentRecordIsLookedAt) {
    Seleccionar("ZONA=99", "");
    ASSERT_EQ(NumRegistrosSeleccionados(), 0);
    FijarRegistroActual(3);
    ASSERT_TRUE(mapa_->SeleccionDeConsulta("MARCA=2", "Actual", 1));
    EXPECT_EQ(Valores(), (std::vector<double>{0, 0, 1, 0, 0, 0}));
    // Records with MARCA 1 name objects 1 and 2, which move to the second class. ZONA>0 would also
    // hold for the records of zones 3 and 4, but they are not selected, so object 3 keeps its 1
    // and object 4 its 0.
    Seleccionar("MARCA=1", "");
    ASSERT_TRUE(mapa_->SeleccionDeConsulta("ZONA>0", "Seleccionados", 2));
    EXPECT_EQ(Valores(), (std::vector<double>{2, 2, 1, 0, 0, 0})) << "only the selected records";
}

// A combined selection stores indices of classes, counted from 0, rather than objects, so the
// operations work on those sets: U13 is {0, 2}, U13 less S3 is {0}, and S3 less U13 is empty and
// refused.
TEST_F(SeleccionesMapa, CombinedSelectionsJoinClassSets) {
    ASSERT_TRUE(mapa_->SeleccionDeConsulta("ZONA=1", "S1", 1));
    ASSERT_TRUE(mapa_->SeleccionDeConsulta("ZONA=2", "S2", 2));
    ASSERT_TRUE(mapa_->SeleccionDeConsulta("ZONA=3", "S3", 3));
    struct Caso {
        const char* a;
        const char* b;
        OperacionSelecciones op;
        const char* nombre;
        ResultadoCombinacion resultado;
        std::vector<int> miembros;
    };
    // The order of the rows matters, since U13 is made by the first and then used as an operand by
    // later ones. The last two show that a new name may match neither a query selection nor a
    // combined one.
    const std::vector<Caso> casos{
        {"S1", "S3", OperacionSelecciones::Union, "U13", ResultadoCombinacion::Creada, {0, 2}},
        {"U13", "S3", OperacionSelecciones::Diferencia, "D", ResultadoCombinacion::Creada, {0}},
        {"S3", "U13", OperacionSelecciones::Diferencia, "Nada", ResultadoCombinacion::Vacia, {}},
        {"S1", "S2", OperacionSelecciones::Interseccion, "Vacia", ResultadoCombinacion::Vacia, {}},
        {"U13", "S1", OperacionSelecciones::Interseccion, "I", ResultadoCombinacion::Creada, {0}},
        {"S1", "", OperacionSelecciones::Union, "X", ResultadoCombinacion::FaltanSelecciones, {}},
        {"S1", "S2", OperacionSelecciones::Union, "S2", ResultadoCombinacion::NombreExiste, {}},
        {"S1", "S2", OperacionSelecciones::Union, "U13", ResultadoCombinacion::NombreExiste, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::size_t antes = mapa_->SeleccionesCombinadas.size();
        EXPECT_EQ(mapa_->Combinar(c.a, c.b, c.op, c.nombre, 77), c.resultado);
        if (c.resultado == ResultadoCombinacion::Creada) {
            ASSERT_EQ(mapa_->SeleccionesCombinadas.size(), antes + 1);
            EXPECT_EQ(mapa_->SeleccionesCombinadas.back().miembros, c.miembros);
            EXPECT_EQ(mapa_->SeleccionesMapa.back(), c.nombre);
        } else {
            EXPECT_EQ(mapa_->SeleccionesCombinadas.size(), antes);
        }
    }
    // A combined entry keeps the colour passed to Combinar, and a query entry the one from its
    // query, even though combining recolours the map.
    EXPECT_EQ(mapa_->ColorEntrada("U13"), 77);
    EXPECT_EQ(mapa_->ColorEntrada("S2"), 2);
}

// Names C0 to C40 fill the 41 places. C41 is a new name, so it can be refused only for the limit
// and not as a duplicate. Joining S1 with itself gives a valid one-class set, which keeps the loop
// short.
TEST_F(SeleccionesMapa, TheFortySecondCombinedSelectionIsRefused) {
    ASSERT_TRUE(mapa_->SeleccionDeConsulta("ZONA=1", "S1", 1));
    for (int i = 0; i < kMaxSeleccionesCombinadas; ++i)
        ASSERT_EQ(mapa_->Combinar("S1", "S1", OperacionSelecciones::Union, "C" + std::to_string(i), 5),
                  ResultadoCombinacion::Creada);
    EXPECT_EQ(mapa_->Combinar("S1", "S1", OperacionSelecciones::Union, "C41", 9), ResultadoCombinacion::Limite);
    EXPECT_EQ(mapa_->SeleccionesCombinadas.size(), 41U);
    // The one class has taken colour 5 from the combined selections; colour 9 from the refused
    // call must not reach it.
    EXPECT_EQ(ColoresClases(), std::vector<std::int32_t>{5}) << "the map unchanged";
}

TEST_F(SeleccionesMapa, DeletingEmptiesAClassOrDropsACombinedSelection) {
    ASSERT_TRUE(mapa_->SeleccionDeConsulta("ZONA=1", "S1", 1));
    ASSERT_TRUE(mapa_->SeleccionDeConsulta("ZONA=2", "S2", 2));
    // A query may reuse a name, unlike Combinar, so there are now two classes called S2, with
    // values 2 and 3.
    ASSERT_TRUE(mapa_->SeleccionDeConsulta("ZONA=3", "S2", 3));
    ASSERT_EQ(mapa_->Combinar("S1", "S2", OperacionSelecciones::Union, "C1", 50), ResultadoCombinacion::Creada);
    ASSERT_EQ(mapa_->Combinar("S1", "S1", OperacionSelecciones::Union, "C2", 60), ResultadoCombinacion::Creada);
    // A title is set so that the later deletion of S1 can be seen to clear it together with the
    // value.
    capa_.objetos[0].titulo = "Z1";
    // The first "S2" and the first combined one.
    mapa_->BorrarSelecciones({1, 3});
    // The positions passed refer to the list S1, S2, S2, C1, C2, query selections first. Removing
    // 1 and 3 leaves S1, the second S2 and C2, and the next call counts in this shorter list.
    EXPECT_EQ(mapa_->SeleccionesMapa, (std::vector<std::string>{"S1", "S2", "C2"}));
    // Object 2 drops to 0, but object 3 keeps the value 3: classes are not renumbered, so the
    // members held by C2 stay valid too.
    EXPECT_EQ(Valores(), (std::vector<double>{1, 0, 3, 0, 0, 0})) << "the first class of the name emptied";
    EXPECT_EQ(mapa_->TextosBreaks.size(), 3U) << "the class and its label stay";
    ASSERT_EQ(mapa_->SeleccionesCombinadas.size(), 1U);
    EXPECT_EQ(mapa_->SeleccionesCombinadas[0].nombre, "C2");
    EXPECT_EQ(mapa_->SeleccionesCombinadas[0].miembros, std::vector<int>{0});
    EXPECT_EQ(ColoresClases(), (std::vector<std::int32_t>{60, 2, kColorGlobo}))
        << "the legend colours: S1 then C2 over it; the second S2 finds the first class of its name";
    mapa_->BorrarSelecciones({0});
    EXPECT_EQ(capa_.objetos[0].valor, 0.0);
    EXPECT_EQ(capa_.objetos[0].titulo, "");
    EXPECT_EQ(mapa_->Combinar("S2", "S2", OperacionSelecciones::Union, "S1", 1), ResultadoCombinacion::NombreExiste)
        << "a deleted class's label is still taken";
}

// CambiarVistaMultiple switches the view on and off, and refuses when there is nothing to page.
// IrAPagina answers true only if the page really changes, so both the present page and one past
// the end give false.
TEST_F(SeleccionesMapa, TheMultiPageViewShowsOneSelectionAPage) {
    EXPECT_FALSE(mapa_->CambiarVistaMultiple()) << "no selection";
    for (int z = 1; z <= 3; ++z) ASSERT_TRUE(mapa_->SeleccionDeConsulta("ZONA=" + std::to_string(z), "S" + std::to_string(z), z * 10));
    ASSERT_TRUE(mapa_->CambiarVistaMultiple());
    EXPECT_EQ(mapa_->IndicadorPagina(), "1/3");
    EXPECT_EQ(mapa_->Leyenda, std::vector<std::string>{"S1"});
    EXPECT_TRUE(mapa_->IrAPagina(3));
    EXPECT_FALSE(mapa_->IrAPagina(3)) << "already there";
    EXPECT_FALSE(mapa_->IrAPagina(4));
    EXPECT_EQ(mapa_->IndicadorPagina(), "3/3");
    // On page 3 the other two classes are painted in the colour of objects without a class; their
    // own colours return when the view is switched off.
    EXPECT_EQ(ColoresClases(), (std::vector<std::int32_t>{kColorGlobo, kColorGlobo, 30}));
    ASSERT_TRUE(mapa_->CambiarVistaMultiple());
    EXPECT_EQ(mapa_->IndicadorPagina(), "1/1");
    EXPECT_EQ(ColoresClases(), (std::vector<std::int32_t>{10, 20, 30}));
    EXPECT_FALSE(mapa_->IrAPagina(2)) << "one page outside the multi-page view";
}

TEST(ImpresionMapa, SheetsPlacesAndTextsFollowThePrintArithmetic) {
    // Sheets are rounded up, so 5 maps at 4 a sheet need 2, and no maps need no sheet.
    EXPECT_EQ(HojasMapa(5, 4), 2);
    EXPECT_EQ(HojasMapa(5, 2), 3);
    EXPECT_EQ(HojasMapa(5, 1), 5);
    EXPECT_EQ(HojasMapa(0, 4), 0);
    const int B = 3000;
    const int h = 50;
    // Two lines of height 50 start at 3000 - 100 = 2900, and one more height as a gap puts the
    // bottom of the maps at 2850.
    const int y = InicioPieMapa(B, SaltosTexto("Línea 1\r\nLínea 2"), h);
    EXPECT_EQ(y, B - 2 * h);
    EXPECT_EQ(y - h, B - 3 * h) << "a footer of two lines lifts the bottom by three heights";
    // The mark (#) becomes the page number, each line is trimmed, and a lone carriage return
    // splits lines too. The flag tells whether the text stops without a line break at its end.
    const LineasTextoPagina cab = LineasTextoMapa("  Estudio (#) \rPágina (#)", 3);
    EXPECT_EQ(cab.lineas, (std::vector<std::string>{"Estudio 3", "Página 3"}));
    EXPECT_TRUE(cab.ultimaSinAvance);
    EXPECT_FALSE(LineasTextoMapa("Arriba\n", 1).ultimaSinAvance);
    // The modes are left, centred and right, for a text 100 wide on a page of 2000 with margins
    // 120 and 80. Centring ignores the margins, (2000 - 100) / 2 = 950, while the right mode gives
    // 2000 - 80 - 100 = 1820.
    EXPECT_EQ(XLineaMapa(0, 100, 2000, 120, 80), 120);
    EXPECT_EQ(XLineaMapa(1, 100, 2000, 120, 80), 950);
    EXPECT_EQ(XLineaMapa(2, 100, 2000, 120, 80), 1820);

    // Between the margins the portrait sheet offers 2200 by 3000. One map takes the smaller side,
    // 2200, and is centred in height at 200 + 800 / 2 = 600.
    const MarcoHojaMapa vertical{2400, 3400, 200, 3200, 100, 100};
    struct Caso {
        int porHoja;
        bool apaisado;
        MarcoHojaMapa marco;
        std::vector<std::pair<int, int>> esquinas;
        int lado;
    };
    const MarcoHojaMapa horizontal{3400, 2400, 200, 2200, 100, 100};
    // With several maps, each side is the smaller share of the space less 40. Two in portrait get
    // 3000 / 2 - 40 = 1460, two in landscape 3200 / 2 - 40 = 1560, and four in portrait 2200 / 2 -
    // 40 = 1060, placed 1100 apart.
    for (const Caso& c : {Caso{1, false, vertical, {{100, 600}}, 2200}, Caso{1, true, horizontal, {{700, 200}}, 2000},
                          Caso{2, false, vertical, {{470, 200}, {470, 1700}}, 1460},
                          Caso{2, true, horizontal, {{100, 420}, {1700, 420}}, 1560},
                          Caso{4, false, vertical, {{140, 640}, {1240, 640}, {140, 1740}, {1240, 1740}}, 1060}}) {
        SCOPED_TRACE(c.porHoja * 10 + c.apaisado);
        const std::vector<CuadroMapa> cuadros = ColocarMapas(c.porHoja, c.apaisado, c.marco);
        ASSERT_EQ(cuadros.size(), c.esquinas.size());
        for (std::size_t i = 0; i < cuadros.size(); ++i) {
            EXPECT_EQ(cuadros[i].x, c.esquinas[i].first) << i;
            EXPECT_EQ(cuadros[i].y, c.esquinas[i].second) << i;
            EXPECT_EQ(cuadros[i].lado, c.lado);
        }
    }
    // The map square ends at 1100 both ways, and the box stops 60 short of that corner. Two
    // entries with a height of 40 make it six heights tall, from 800 to 1040, with the entries
    // starting at 920.
    const CajaLeyendaMapa caja = CajaLeyenda({100, 100, 1000}, 2, 40, 300);
    EXPECT_EQ(caja.derecha, 1040);
    EXPECT_EQ(caja.abajo, 1040);
    EXPECT_EQ(caja.izquierda, 580);
    EXPECT_EQ(caja.arriba, 1040 - 6 * 40);
    EXPECT_EQ(caja.yEntradas, caja.arriba + 3 * 40);
}

}  // namespace

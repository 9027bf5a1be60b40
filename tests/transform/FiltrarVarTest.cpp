// Cleaning one variable: the settings text as written and read back (the
// reader runs the Apply), the counts before and after the filter, the checks
// with their messages, the passes for simple and multiple sources and the
// selection of the dialog's creation put back on every exit.
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/VariableFisica.h"
#include "study/ConsultasEstudio.h"
#include "transform/FiltrarVar.h"
#include "transform/NetVar.h"

namespace {

// Shared ground of the tests below: seven records, a coded ZONA and a numeric EDAD, whose pairing
// decides the expected counts and columns. The helpers turn codes and row counts into plain
// vectors, so one comparison covers content, order and length at once.
class FiltrarVar : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        // The tests write multiple values and code definitions as "1;3" or "3;4", so the list
        // separator is fixed before any variable gets its values.
        CurrentWorkspace().Regional.list = ';';
        zona_ = Variable("ZONA", 1);
        edad_ = Variable("EDAD", 3);
        for (const auto& [e, d] : {std::pair{"Norte", "1"}, {"Sur", "2"}, {"Este", "3"}})
            EXPECT_GE(V(zona_).AnadirCodigo(e, d), 0);
        // Two records hold 1, one holds 2 and one holds 3; the last three (9, "+" and blank) match
        // no code. A change here shifts the expected counts and columns of the tests that keep
        // these values.
        Valores(zona_, {"1", "2", "3", "1", "9", "+", ""});
        // The 10 sits on the fourth record, the second one with ZONA 1, so EDAD>=20 leaves out
        // that record alone and takes Norte from 2 cases to 1.
        Valores(edad_, {"20", "30", "40", "10", "50", "60", "70"});
    }
    TVariable& V(int i) { return *VariablePorIndice(i)->Objeto; }
    // Gives "label=definition" in the variable's own code order, so a comparison also fails when
    // codes are right but come in another order.
    std::vector<std::string> Codigos(int v) {
        std::vector<std::string> r;
        for (int k = 0; k < V(v).NumCodigos(); ++k) r.push_back(V(v).EtiquetaCodigo(k) + "=" + V(v).DefinicionCodigo(k));
        return r;
    }
    static std::vector<double> Nuevos(const TFiltrarVar& f) {
        std::vector<double> r;
        for (const TFilaDepurado& fila : f.Filas) r.push_back(fila.casosNuevos);
        return r;
    }
    static std::vector<double> Anteriores(const TFiltrarVar& f) {
        std::vector<double> r;
        for (const TFilaDepurado& fila : f.Filas) r.push_back(fila.casosAnterior);
        return r;
    }
    int zona_ = -1, edad_ = -1;
};

// One line per row stands under "Códigos": "=" for the row left alone, then the two edited ones.
// An active group is written as 1, its name and its code; an inactive one as a bare 0.
constexpr const char* kTexto =
    "Depurar variable\n\nVariable origen\nZONA\n\nVariable destino\nLIMPIA\n\nFiltro\nEDAD>=20\n\n"
    "Códigos\n=\n5\n-\n\nNo cumplen filtro\n1\nJoven\n8\n\nNo definidos\n0\nPermitir sustituir\n1\n#\n#\n";

TEST_F(FiltrarVar, TheSettingsTextReadsBackAndItsReaderRunsTheApply) {
    TFiltrarVar f;
    f.ElegirOrigen("ZONA");
    // Choosing the source alone already proposes a target name and takes over the source's type;
    // ElegirDestino then replaces the name.
    EXPECT_EQ(f.Destino, "$ZONA_1");
    EXPECT_EQ(f.TipoDestino, 1);
    f.ElegirDestino("LIMPIA");
    f.CambiarFiltro("EDAD>=20");
    ASSERT_TRUE(f.Aplicar());
    // The rows are edited after the Apply because that is what fills Filas; before it there is no
    // row to index.
    f.Filas[1].nuevo = "5";
    f.Filas[2].nuevo = "-";
    f.NoFiltro = {true, "Joven", "8"};
    f.Sustituir = true;
    EXPECT_EQ(f.Texto(), kTexto);

    TFiltrarVar leido;
    LectorParametros l;
    l.AbrirTexto(kTexto);
    ASSERT_TRUE(leido.Leer(l));
    // Nobody calls Aplicar on this object: the flag and the counts below come from Leer itself.
    // The texts being equal also shows that the Apply inside the read does not lose the new codes
    // of the rows.
    EXPECT_TRUE(leido.Aplicado());
    EXPECT_EQ(leido.Texto(), kTexto);
    EXPECT_EQ(Nuevos(leido), (std::vector<double>{1, 1, 1}));

    // Each of the first six texts stops short of one section, and the message names that section.
    // The last one also lacks its codes, yet the unknown source is what gets reported.
    struct Caso {
        std::string texto, mensaje;
    } casos[] = {
        {"Depurar\n", "El archivo  no contiene información de depurar variable"},
        {"Depurar variable\n\nOrigen\nZONA\n", "No se encuentra la variable de origen"},
        {"Depurar variable\n\nVariable origen\nZONA\n\nFiltro\n#\n", "No se encuentra la variable destino"},
        {"Depurar variable\n\nVariable origen\nZONA\n\nVariable destino\nX\n\nCódigos\n", "No se encuentra el filtro"},
        {"Depurar variable\n\nVariable origen\nZONA\n\nVariable destino\nX\n\nFiltro\n#\n\nNo cumplen filtro\n",
         "No se encuentran los códigos"},
        {"Depurar variable\n\nVariable origen\nZONA\n\nVariable destino\nX\n\nFiltro\n#\n\nCódigos\n=\n",
         "No se encuentran los que no cumplen el filtro"},
        {"Depurar variable\n\nVariable origen\nNADA\n\nVariable destino\nX\n\nFiltro\n#\n",
         "La variable origen debe existir"},
    };
    for (const Caso& c : casos) {
        TFiltrarVar otro;
        LectorParametros m;
        m.AbrirTexto(c.texto);
        EXPECT_FALSE(otro.Leer(m)) << c.texto;
        // The message carries the dialog title before the bar; looking at the last error ties it
        // to the read just refused.
        EXPECT_EQ(Errores().back(), "Depurar variable|" + c.mensaje);
    }
}

TEST_F(FiltrarVar, TheApplyCountsUnderTheSelectionBeforeAndUnderTheFilterWhichGoesBackAtTheEnd) {
    // EDAD<65 drops the record aged 70, leaving 6 of 7. Having a selection in force beforehand is
    // what lets the end of the test see it return.
    Seleccionar("EDAD<65", "menores");
    ASSERT_EQ(NumRegistrosSeleccionados(), 6);
    {
        // Construction already lifts the selection, hence 7 records again. The inner block
        // matters: the selection is put back when the object is destroyed, so the checks on it
        // have to stand after the closing brace.
        TFiltrarVar f;
        EXPECT_EQ(CondicionSeleccion(), "");
        EXPECT_EQ(NumRegistrosSeleccionados(), 7);
        f.ElegirOrigen("ZONA");
        ASSERT_TRUE(f.Aplicar());
        // Norte has two records, Sur and Este one each; 9, "+" and blank add to no row. With no
        // filter the new counts equal the earlier ones.
        EXPECT_EQ(Anteriores(f), (std::vector<double>{2, 1, 1}));
        EXPECT_EQ(Nuevos(f), Anteriores(f));
        EXPECT_EQ(f.LineaCasos, "Seleccionados 7 de 7, 100%");
        f.CambiarFiltro("EDAD>=20");
        // A changed filter makes the previous Apply stale, so the counts must be taken again
        // before they can be accepted.
        EXPECT_FALSE(f.Aplicado());
        ASSERT_TRUE(f.Aplicar());
        EXPECT_EQ(Nuevos(f), (std::vector<double>{1, 1, 1}));
        f.CambiarFiltro("EDAD>=30");
        ASSERT_TRUE(f.Aplicar());
        // The earlier counts are now those of the previous filter, EDAD>=20, not those of the
        // whole study. EDAD>=30 also drops the record aged 20, so both Norte records are out and
        // its row falls to 0; 5 of 7 is shown as 71%.
        EXPECT_EQ(Anteriores(f), (std::vector<double>{1, 1, 1}));
        EXPECT_EQ(Nuevos(f), (std::vector<double>{0, 1, 1}));
        EXPECT_EQ(f.LineaCasos, "Seleccionados 5 de 7, 71%");
        EXPECT_EQ(f.Filas[0].etiqueta, "Norte");
        EXPECT_EQ(f.Filas[0].definicion, "1");
        // A refused accept still gives the selection back.
        f.Filas[0].nuevo = "x";
        EXPECT_FALSE(f.Aceptar());
    }
    EXPECT_EQ(CondicionSeleccion(), "EDAD<65");
    EXPECT_EQ(DescripcionSeleccion(), "menores");
    EXPECT_EQ(NumRegistrosSeleccionados(), 6);
    // Still ZONA and EDAD alone: the refused accept left no half-made target behind.
    EXPECT_EQ(NumVariables(), 2);
}

TEST_F(FiltrarVar, TheApplysCountsAreTheMarginalTablesUnderTheSelectionBeforeAndUnderTheFilter) {
    // More records than one run of the count, with every mark and a value of
    // no code; NOTA is metric with codes. The selection before is the one in
    // force (records unmarked by hand) and then the previous Apply's filter.
    constexpr int kMuchos = 9001;
    const int nota = Variable("NOTA", 3);
    for (const auto& [e, d] : {std::pair{"Baja", "1"}, {"Media", "2"}, {"Alta", "3"}})
        EXPECT_GE(V(nota).AnadirCodigo(e, d), 0);
    const int peso = Variable("PESO", 3);
    const std::vector<std::string> zonas = {"1", "2", "3", "9", "+", "&", "-", ""};
    const std::vector<std::string> notas = {"1", "2", "2.5", "3", "", "+"};
    std::vector<std::string> z, e, n, p;
    // The cycles of 8 zones and 7 ages share no factor, so every pairing of the two turns up
    // within 56 records. Ages run from 0 to 60, which makes EDAD>90 a filter that selects nobody.
    for (int r = 0; r < kMuchos; ++r) {
        z.push_back(zonas[static_cast<std::size_t>(r % 8)]);
        e.push_back(std::to_string(r % 7 * 10));
        n.push_back(notas[static_cast<std::size_t>(r % 6)]);
        // Both weights are exact in binary, so the weighted sums carry no rounding and can be
        // compared for equality whatever the order of adding.
        p.push_back(r % 2 ? "1.5" : "0.25");
    }
    Valores(zona_, z);
    Valores(edad_, e);
    Valores(nota, n);
    Valores(peso, p);
    struct Caso {
        const char* origen;
        bool marcados;
        bool ponderado;
        std::string filtro, segundo;
    } casos[] = {{"ZONA", false, false, "EDAD>=20", "EDAD<50"},  {"ZONA", true, false, "EDAD>=20", ""},
                 {"NOTA", true, false, "ZONA<>2", "EDAD>90"},    {"ZONA", false, false, "", "EDAD=30"},
                 {"ZONA", true, true, "EDAD>=20", "EDAD<50"}};
    for (const Caso& c : casos) {
        const std::string nombre = std::string(c.origen) + " " + c.filtro + " " + c.segundo;
        // Clears what the previous case left selected before this case unmarks its own records;
        // the recount then brings the number of selected records into line with the marks.
        Seleccionar("", {});
        if (c.marcados)
            for (int r = 0; r < kMuchos; r += 3) MarcarSeleccionado(r, false);
        E().RecontarSeleccionados();
        FijarVariablePonderacion(c.ponderado ? peso : -1);
        const int o = IndiceVariable(c.origen);
        // Taken before the object exists, because building it and applying its filter change the
        // selection. These are the figures the first Apply must report as its earlier counts.
        const auto previas = FrecuenciasMarginales({o});
        ASSERT_TRUE(previas) << nombre;
        TFiltrarVar f;
        f.ElegirOrigen(c.origen);
        f.CambiarFiltro(c.filtro);
        ASSERT_TRUE(f.Aplicar()) << nombre;
        EXPECT_EQ(Anteriores(f), previas->front()) << nombre;
        // The Apply leaves its filter in force on the study, so a marginal table asked for now
        // counts under that same filter and can serve as the reference.
        EXPECT_EQ(Nuevos(f), FrecuenciasMarginales({o})->front()) << nombre;
        // Copied because the second Apply refills the rows, and these figures must come back as
        // its earlier counts.
        const std::vector<double> primeras = Nuevos(f);
        f.CambiarFiltro(c.segundo);
        ASSERT_TRUE(f.Aplicar()) << nombre;
        EXPECT_EQ(Anteriores(f), primeras) << nombre;
        EXPECT_EQ(Nuevos(f), FrecuenciasMarginales({o})->front()) << nombre;
    }
    FijarVariablePonderacion(-1);
}

TEST_F(FiltrarVar, ChecksRefuseWithTheirMessagesAndLeaveTheStudyUnchanged) {
    Variable("TOTAL", 13);
    const int otra = Variable("OTRA", 3);
    // A case with aplicar false goes straight to the accept. The pairs in nuevos are row index and
    // new code, typed in after a successful Apply.
    struct Caso {
        std::string origen, destino, filtro;
        bool aplicar;
        std::vector<std::pair<int, std::string>> nuevos;
        TCodigoGrupo noFiltro;
        std::string mensaje;
    } casos[] = {
        {"", "", "", true, {}, {}, "Debe indicar una variable de origen"},
        {"NADA", "", "", true, {}, {}, "La variable origen debe existir"},
        {"ZONA", "", "", true, {}, {}, "Debe indicar una variable de destino"},
        {"ZONA", "EDAD", "", true, {}, {}, "El tipo de las variables origen y destino debe ser el mismo"},
        {"TOTAL", "ZONA", "", true, {}, {}, "El tipo de la variables destino debe ser Numérica Métrica"},
        {"ZONA", "NUEVA", "EDAD>>2", true, {}, {}, "La condición de filtro no es correcta"},
        {"ZONA", "NUEVA", "", false, {}, {}, "Debe pulsar el botón de aplicar antes de aceptar"},
        {"TOTAL", "OTRA", "", true, {}, {}, "La variable destino debe ser creada y no puede existir"},
        {"ZONA", "NUEVA", "", true, {{1, "2.5"}}, {}, "El código 2.5 no es correcto"},
        {"ZONA", "NUEVA", "", true, {}, {true, "", "4"}, "Debe definir nombre de código"},
        {"ZONA", "NUEVA", "", true, {}, {true, "Sur", "4"}, "El nombre de código está repetido"},
        {"ZONA", "NUEVA", "", true, {}, {true, "Otros", "x"}, "El código x no es correcto"},
        {"ZONA", "1NUEVA", "", true, {}, {}, "Debe definir un nombre correcto para la variable"},
    };
    for (const Caso& c : casos) {
        TFiltrarVar f;
        f.ElegirOrigen(c.origen);
        f.ElegirDestino(c.destino);
        f.CambiarFiltro(c.filtro);
        // A refusal may come from the Apply or from the accept. When the Apply refuses, neither
        // branch runs and its own message is the last error; when it succeeds, the accept has to
        // refuse.
        if (c.aplicar && f.Aplicar()) {
            for (const auto& [fila, nuevo] : c.nuevos) f.Filas[static_cast<std::size_t>(fila)].nuevo = nuevo;
            f.NoFiltro = c.noFiltro;
            EXPECT_FALSE(f.Aceptar()) << c.mensaje;
        } else if (!c.aplicar) {
            EXPECT_FALSE(f.Aceptar()) << c.mensaje;
        }
        EXPECT_EQ(Errores().back(), "Depurar variable|" + c.mensaje);
        // ZONA, EDAD, TOTAL and OTRA: a fifth variable would mean that a refused run had already
        // created its target.
        EXPECT_EQ(NumVariables(), 4) << c.mensaje;
        EXPECT_EQ(Columna(otra), std::vector<std::string>(7, "")) << c.mensaje;
    }
    EXPECT_TRUE(historico_->Acciones().empty());
}

TEST_F(FiltrarVar, TheSimplePassMapsEachCodeAndMarksTheRecordsOutsideTheFilterOrEveryCode) {
    // Gives value 3 a second code, and so a fourth row, which lets the cases show what happens
    // when two rows claim the same value.
    ASSERT_GE(V(zona_).AnadirCodigo("Centro", "3"), 0);
    struct Caso {
        int tipo;
        std::vector<std::string> nuevos;
        TCodigoGrupo noDefinido;
        std::vector<std::string> columna, codigos;
    } casos[] = {
        // EDAD 10 fails the filter; 9, "+" and blank belong to no code; "Este"
        // and "Centro" both hold 3, the later one decides. A mark defines no
        // code, so its row leaves none in the target.
        {1, {"=", "&", "7", "8"}, {},
         {"1", "&", "8", "-", "&", "&", "&"}, {"Norte=1", "Este=7", "Centro=8"}},
        {1, {"5", "6", "7", "-"}, {true, "Resto", "0"},
         {"5", "6", "-", "-", "0", "0", "0"}, {"Norte=5", "Sur=6", "Este=7", "Resto=0"}},
        {2, {"=", "4", "7", "8"}, {},
         {"1", "4", "7;8", "-", "&", "&", "&"}, {"Norte=1", "Sur=4", "Este=7", "Centro=8"}},
    };
    for (const Caso& c : casos) {
        TFiltrarVar f;
        f.ElegirOrigen("ZONA");
        // Turns the proposed simple target (1) into a multiple one (2) while the source stays
        // simple.
        if (c.tipo == 2) f.CambiarTipo();
        f.CambiarFiltro("EDAD>=20");
        ASSERT_TRUE(f.Aplicar());
        for (std::size_t k = 0; k < c.nuevos.size(); ++k) f.Filas[k].nuevo = c.nuevos[k];
        f.NoDefinido = c.noDefinido;
        ASSERT_TRUE(f.Aceptar()) << c.tipo;
        const int d = IndiceVariable(f.Destino);
        ASSERT_GE(d, 0);
        EXPECT_EQ(TipoVariable(E(), d), c.tipo);
        // In the second case the third record holds 3: Este offers 7, Centro offers "-", and "-"
        // is stored. The fourth record fails the filter and gets "-", while the last three take
        // the 0 of the group for undefined values. The multiple target of the third case has room
        // for both codes and stores "7;8".
        EXPECT_EQ(Columna(d), c.columna) << f.Destino;
        EXPECT_EQ(Codigos(d), c.codigos) << f.Destino;
    }
    EXPECT_EQ(historico_->Acciones().size(), 3U);
}

TEST_F(FiltrarVar, ManyRecordsAreMappedAlikeIntoANewAnExistingOrTheSourceVariable) {
    // Enough records for several runs of the pass: ZONA cycles through its
    // codes, a value of no code and every mark; EDAD fails the filter for two
    // records in seven.
    constexpr int kMuchos = 9001;
    const std::vector<std::string> zonas = {"1", "2", "3", "9", "+", "&", "-", ""};
    std::vector<std::string> z, e, esperado;
    for (int r = 0; r < kMuchos; ++r) {
        z.push_back(zonas[static_cast<std::size_t>(r % 8)]);
        e.push_back(std::to_string(r % 7 * 10));
        const std::string& v = z.back();
        // The filter is tested first, so ages 0 and 10 give 8 whatever the zone. Record 8 has zone
        // 1 but age 10 and gives 8; record 9 has zone 2 and age 20 and gives 7; record 3 has zone
        // 9 and age 30 and gives "&".
        esperado.push_back(r % 7 < 2 ? "8" : v == "1" ? "1" : v == "2" ? "7" : v == "3" ? "-" : "&");
    }
    // ZONA comes last because accepting into the source replaces its codes as well as its values,
    // and the cases before it need the original codes.
    struct Caso {
        const char* destino;
        bool existente;
    } casos[] = {{"LIMPIA", false}, {"PREVIA", true}, {"ZONA", true}};
    for (const Caso& c : casos) {
        Valores(zona_, z);
        Valores(edad_, e);
        // PREVIA starts full of 5, a value absent from the expected column, so a record the pass
        // failed to write would show up.
        if (c.existente && IndiceVariable(c.destino) < 0)
            Valores(Variable(c.destino, 1), std::vector<std::string>(kMuchos, "5"));
        TFiltrarVar f;
        f.ElegirOrigen("ZONA");
        f.ElegirDestino(c.destino);
        f.CambiarFiltro("EDAD>=20");
        ASSERT_TRUE(f.Aplicar()) << c.destino;
        f.Filas[1].nuevo = "7";
        f.Filas[2].nuevo = "-";
        f.NoFiltro = {true, "Joven", "8"};
        f.Sustituir = c.existente;
        ASSERT_TRUE(f.Aceptar()) << c.destino;
        EXPECT_EQ(Columna(IndiceVariable(c.destino)), esperado) << c.destino;
        // Este is missing because its row was set to a mark, and the group for records outside the
        // filter adds its own code at the end.
        EXPECT_EQ(Codigos(IndiceVariable(c.destino)), (std::vector<std::string>{"Norte=1", "Sur=7", "Joven=8"}))
            << c.destino;
    }
}

TEST_F(FiltrarVar, ACompactSourceGivesWhatTheSameValuesInFullStorageGiveRecordByRecord) {
    // Each case's QA.. is compact and QFA.. holds the same values in full
    // storage; both end 500 records before the study (only ZONA reaches its
    // end). Every mark, a value of no code, two codes sharing a value; records
    // unmarked by hand or all of them, a filter that names the target, one
    // that selects nothing, weights.
    constexpr int kPropios = 8501;
    // The 500 extra records lie beyond the end of the twins, so the pass also has to deal with
    // records for which the source stores nothing.
    constexpr int kMuchos = kPropios + 500;
    const std::vector<std::string> valores = {"1", "2", "3", "4", "5", "9", "+", "&", "-", ""};
    std::vector<std::string> z, e, q;
    for (int r = 0; r < kPropios; ++r) {
        z.push_back(std::to_string(r % 3 + 1));
        e.push_back(std::to_string(r % 7 * 10));
        // Steps of 7 through ten values visit all of them before repeating: positions 0, 7, 4, 1,
        // 8 and so on.
        q.push_back(valores[static_cast<std::size_t>(r * 7 % 10)]);
    }
    Valores(zona_, z);
    Valores(edad_, e);
    const int peso = Variable("PESO", 3);
    Valores(peso, std::vector<std::string>(kPropios, "1.5"));
    struct Caso {
        std::string filtro;  // % stands for the source
        bool enSiMisma;
        int apartados;  // every n-th record unmarked by hand, 1 all, 0 none
        bool ponderado;
        std::vector<std::string> nuevos;
    } casos[] = {
        {"EDAD>=20", false, 0, false, {"=", "7", "-", "&"}},
        {"", false, 3, false, {"5", "=", "=", "8"}},
        {"%<>2", true, 0, false, {"=", "7", "=", "-"}},
        {"EDAD>900", false, 1, false, {"=", "=", "=", "="}},
        {"ZONA<>1", true, 2, true, {"9", "=", "-", "="}},
    };
    // All the twins are made and filled before the study grows; made afterwards, they could not be
    // relied on to end at kPropios, which is checked further down.
    std::vector<std::pair<int, int>> gemelos;
    for (std::size_t k = 0; k < std::size(casos); ++k) {
        const std::string letra(1, static_cast<char>('A' + k));
        // Value 4 belongs to both Tres and Cuatro, so the two storages must also agree on which
        // row decides it.
        const auto crear = [this](const std::string& nombre) {
            const int v = Variable(nombre, 1);
            for (const auto& [etiqueta, definicion] :
                 {std::pair{"Uno", "1"}, {"Dos", "2"}, {"Tres", "3;4"}, {"Cuatro", "4"}})
                EXPECT_GE(V(v).AnadirCodigo(etiqueta, definicion), 0);
            return v;
        };
        gemelos.emplace_back(crear("Q" + letra), crear("QF" + letra));
        Valores(gemelos.back().first, q);
        ValoresEnCompleta(gemelos.back().second, q);
    }
    while (NumRegistros() < kMuchos) AnadirRegistro(false);
    for (std::size_t k = 0; k < std::size(casos); ++k) {
        const Caso& c = casos[k];
        std::vector<std::vector<std::string>> columnas, codigos;
        std::vector<std::string> bytes;
        std::vector<std::vector<double>> cuentas;
        for (const int origen : {gemelos[k].first, gemelos[k].second}) {
            const std::string nombre = V(origen).Nombre();
            const std::string caso = nombre + " " + c.filtro;
            // Guards the premise: if both twins were stored alike, the comparisons would still
            // pass and prove nothing.
            ASSERT_EQ(Compacta(origen), origen == gemelos[k].first) << caso;
            ASSERT_EQ(dynamic_cast<TVariableFisica&>(V(origen)).NumRegistros(), kPropios) << caso;
            Seleccionar("", {});
            // Unmarks records 0, n, 2n and so on. The test for a positive step is needed, since a
            // step of 0 would never leave the loop.
            for (int r = 0; c.apartados > 0 && r < kMuchos; r += c.apartados) MarcarSeleccionado(r, false);
            E().RecontarSeleccionados();
            FijarVariablePonderacion(c.ponderado ? peso : -1);
            std::string filtro = c.filtro;
            // Puts the name of the current twin into the filter. As those cases also write onto
            // the source, the condition reads the very variable being rewritten.
            if (const auto p = filtro.find('%'); p != std::string::npos) filtro.replace(p, 1, nombre);
            TFiltrarVar f;
            f.ElegirOrigen(nombre);
            if (c.enSiMisma) f.ElegirDestino(nombre);
            f.CambiarFiltro(filtro);
            ASSERT_TRUE(f.Aplicar()) << caso;
            ASSERT_EQ(f.Filas.size(), c.nuevos.size()) << caso;
            for (std::size_t fila = 0; fila < c.nuevos.size(); ++fila) f.Filas[fila].nuevo = c.nuevos[fila];
            f.NoFiltro = {true, "Fuera", "0"};
            f.Sustituir = true;
            ASSERT_TRUE(f.Aceptar()) << caso;
            const int d = IndiceVariable(f.Destino);
            columnas.push_back(Columna(d));
            codigos.push_back(Codigos(d));
            // A target written onto its source leaves an empty text for both twins, so the byte
            // comparison below says something just for the newly created targets.
            bytes.push_back(c.enSiMisma ? std::string() : BytesColumna(d));
            // Each twin adds its earlier counts and then its new ones, so the compact twin holds
            // entries 0 and 1 and the full one 2 and 3. That is why 0 is compared with 2 and 1
            // with 3.
            cuentas.push_back(Anteriores(f));
            cuentas.push_back(Nuevos(f));
        }
        EXPECT_EQ(columnas[0], columnas[1]) << c.filtro;
        EXPECT_EQ(codigos[0], codigos[1]) << c.filtro;
        EXPECT_EQ(bytes[0], bytes[1]) << c.filtro;
        EXPECT_EQ(cuentas[0], cuentas[2]) << c.filtro;
        EXPECT_EQ(cuentas[1], cuentas[3]) << c.filtro;
    }
    FijarVariablePonderacion(-1);
}

TEST_F(FiltrarVar, AMetricSourceKeepsEachValueAndItsMarksFallOutsideEveryCode) {
    constexpr int kMuchos = 5000;
    std::vector<std::string> valores, esperado;
    for (int r = 0; r < kMuchos; ++r) {
        valores.push_back(r % 9 == 0 ? "+" : r % 11 == 0 ? "" : std::to_string(r % 13 * 3));
        // valores.back() is the text pushed just above. Record 14 gives 3 and keeps it; record 9
        // is "+" and record 11 is blank, and both are expected as "&".
        esperado.push_back(r % 9 == 0 || r % 11 == 0 ? "&" : valores.back());
    }
    Valores(edad_, valores);
    TFiltrarVar f;
    f.ElegirOrigen("EDAD");
    ASSERT_TRUE(f.Aplicar());
    // r % 13 * 3 yields thirteen different values, 0 to 36, each with its own row; the "+" and the
    // blanks get none.
    ASSERT_EQ(f.Filas.size(), 13U);
    ASSERT_TRUE(f.Aceptar());
    EXPECT_EQ(Columna(IndiceVariable(f.Destino)), esperado);
}

TEST_F(FiltrarVar, AMultipleSourceKeepsEachNewCodeOnceAndAMarkGivesAnEmptyValue) {
    const int m = Variable("MARCAS", 2);
    for (const auto& [e, d] : {std::pair{"Uno", "1"}, {"Dos", "2"}, {"Tres", "3"}})
        EXPECT_GE(V(m).AnadirCodigo(e, d), 0);
    Valores(m, {"1;3", "2;1", "&", "3", "", "5", "1;2;3"});
    TFiltrarVar f;
    f.ElegirOrigen("MARCAS");
    f.ElegirDestino("MARCAS");
    f.CambiarFiltro("EDAD<>10");
    ASSERT_TRUE(f.Aplicar());
    f.Filas[0].nuevo = "9";
    f.Filas[1].nuevo = "9";
    f.NoFiltro = {true, "Ninguno", "0"};
    f.Sustituir = true;
    ASSERT_TRUE(f.Aceptar());
    EXPECT_EQ(NumVariables(), 3);
    // Codes 1 and 2 both become 9, so "2;1" gives a single 9 and "1;2;3" gives "9;3". The fourth
    // record, aged 10, fails the filter and takes 0. The mark, the blank and the 5 of no code end
    // up empty.
    EXPECT_EQ(Columna(m), (std::vector<std::string>{"9;3", "9", "", "0", "", "", "9;3"}));
    // Uno and Dos keep separate labels though they now share the value 9; it is the record values
    // that are merged, not the codes.
    EXPECT_EQ(Codigos(m), (std::vector<std::string>{"Uno=9", "Dos=9", "Tres=3", "Ninguno=0"}));
}

TEST_F(FiltrarVar, AnUncodedSourceListsItsValuesAndTheTargetGetsOneCodeForEach) {
    const int n = Variable("NOTA", 1);
    Valores(n, {"7", "5", "7", "", "5", "9", "7"});
    TFiltrarVar f;
    f.ElegirOrigen("NOTA");
    ASSERT_TRUE(f.Aplicar());
    ASSERT_EQ(f.Filas.size(), 3U);
    // The rows come in ascending order of value, not of appearance: 5 twice, 7 three times, 9
    // once. The blank makes no row.
    EXPECT_EQ(Nuevos(f), (std::vector<double>{2, 3, 1}));
    f.Filas[2].nuevo = "10";
    ASSERT_TRUE(f.Aceptar());
    // The listed values serve the dialog alone: the source itself is left without codes.
    EXPECT_EQ(V(n).NumCodigos(), 0);
    const int d = IndiceVariable("$NOTA_1");
    ASSERT_GE(d, 0);
    EXPECT_EQ(Columna(d), (std::vector<std::string>{"7", "5", "7", "&", "5", "10", "7"}));
    EXPECT_EQ(Codigos(d).size(), 3U);
    // The label is the value found in the source and the definition is the new code, so 9 stays
    // readable after becoming 10.
    EXPECT_EQ(Codigos(d)[2], "9=10");
}

}  // namespace

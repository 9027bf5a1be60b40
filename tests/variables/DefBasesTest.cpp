// The condition assistant: rows made from the codes of chosen variables and
// accepted as the study's bases or as the codes of a working copy.
#include "EstudioVariables.h"
#include "variables/CodigosEditados.h"
#include "variables/DefBases.h"

namespace {

// Each test sets the options of a TDefBases, lets Generar turn variable codes into grid rows, and
// reads the rows back or calls Aceptar to write them out. ZONA carries the awkward codes: a label
// with a caret, which must come out as a blank, and a range.
class DefBases : public EstudioVariables {
protected:
    void SetUp() override {
        EstudioVariables::SetUp();
        sexo_ = Crear("SEXO", 1);
        Registros(1);
        V(sexo_).AnadirCodigo("Hombre", "1");
        V(sexo_).AnadirCodigo("Mujer", "2");
        zona_ = Crear("ZONA", 1);
        V(zona_).AnadirCodigo("Norte", "1");
        V(zona_).AnadirCodigo("Sur^Este", "2_3");
        V(zona_).AnadirCodigo("Oeste", "4");
    }
    // Row 0 is the heading and the last row is the blank one for typing, so only the rows between
    // them are read, as pairs of name (column 1) and condition (column 2).
    static std::vector<std::pair<std::string, std::string>> Filas(const TDefBases& d) {
        std::vector<std::pair<std::string, std::string>> f;
        for (int r = 1; r < d.Rejilla().UltimaFila(); ++r) f.emplace_back(d.Rejilla().Celda(1, r), d.Rejilla().Celda(2, r));
        return f;
    }
    using Filas_ = std::vector<std::pair<std::string, std::string>>;
    int sexo_ = -1, zona_ = -1;
};

TEST_F(DefBases, OneRowPerCodeWithTheVariablesNameOnRequest) {
    TDefBases d;
    ASSERT_TRUE(d.Generar({sexo_}));
    EXPECT_EQ(Filas(d), (Filas_{{"Hombre", "SEXO=(1)"}, {"Mujer", "SEXO=(2)"}}));
    EXPECT_EQ(d.Rejilla().Celda(0, 2), "2");
    d.CheckNombre = true;
    // The grid keeps its two SEXO rows from the first call, so only the three ZONA rows are added,
    // 2 + 3 = 5. The new option therefore shows only in the names from index 3 - 1 = 2 on.
    ASSERT_TRUE(d.Generar({sexo_, zona_}));
    EXPECT_EQ(Filas(d).size(), 5u) << "conditions already in the grid are not made again";
    EXPECT_EQ(Filas(d)[3], (std::pair<std::string, std::string>{"ZONA=Sur Este", "ZONA=(2_3)"}));
}

TEST_F(DefBases, ANameWithABlankIsQuotedInConditions) {
    EXPECT_EQ(NombreEnCondicion("MI VAR"), "\"MI VAR\"");
    EXPECT_EQ(NombreEnCondicion("MIVAR"), "MIVAR");
}

TEST_F(DefBases, AllCombinationsChangeTheLastVariableFastestAndJoinWithTheLanguagesKeyword) {
    TDefBases d;
    d.RadioSel = TDefBases::CombinadasTodos;
    d.RadioOpe = 1;
    // 2 codes of SEXO times 3 of ZONA. ContarFilas works from the variables alone, before any row
    // exists.
    EXPECT_EQ(d.ContarFilas({sexo_, zona_}), 6);
    ASSERT_TRUE(d.Generar({sexo_, zona_}));
    const Filas_ f = Filas(d);
    ASSERT_EQ(f.size(), 6u);
    EXPECT_EQ(f[0], (std::pair<std::string, std::string>{"Hombre o Norte", "SEXO=(1) O ZONA=(1)"}));
    EXPECT_EQ(f[1].first, "Hombre o Sur Este");
    // ZONA runs through its three codes before SEXO moves on, so the rows of Mujer begin at index
    // 3.
    EXPECT_EQ(f[3].first, "Mujer o Norte");
}

TEST_F(DefBases, CodeByCodeTakesThePartsOfTheVariablesThatHaveTheCode) {
    TDefBases d;
    d.RadioSel = TDefBases::CombinadasCodigo;
    // Codes are paired by position, and the longest list sets the number of rows: ZONA has three
    // codes and SEXO two, so the third row has a ZONA part only and no joining word.
    ASSERT_TRUE(d.Generar({zona_, sexo_}));
    const Filas_ f = Filas(d);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0], (std::pair<std::string, std::string>{"Norte y Norte", "ZONA=(1) Y SEXO=(1)"}));
    EXPECT_EQ(f[2], (std::pair<std::string, std::string>{"Oeste", "ZONA=(4)"}));
    TDefBases primera;
    primera.RadioSel = TDefBases::CombinadasCodigo;
    // With CheckCodigo the name comes from the first variable alone, while CheckNombre puts that
    // variable's name before it.
    primera.CheckCodigo = primera.CheckNombre = true;
    ASSERT_TRUE(primera.Generar({zona_, sexo_}));
    EXPECT_EQ(Filas(primera)[1].first, "ZONA=Sur Este");
}

TEST_F(DefBases, ManyRowsAskFirstAndTooManyCombinationsAreRefused) {
    std::vector<int> once;
    for (int i = 0; i < 11; ++i) {
        once.push_back(Crear("B" + std::to_string(i), 1));
        Codigos(once.back(), 2);
    }
    TDefBases d;
    d.RadioSel = TDefBases::CombinadasTodos;
    // Eleven variables of two codes give 2^11 = 2048, under the limit of 10000, so Generar asks
    // instead of refusing. The answer has to be queued before the call, and No must leave the grid
    // empty.
    EXPECT_EQ(d.ContarFilas(once), 2048);
    shell_.AgregarRespuesta(kRespuestaNo);
    EXPECT_FALSE(d.Generar(once));
    EXPECT_TRUE(Dijo("Se van a crear 2048 condiciones ¿Desea continuar?"));
    EXPECT_EQ(d.Rejilla().NumDefiniciones(), 0);

    std::vector<int> muchas;
    for (int i = 0; i < 7; ++i) {
        muchas.push_back(Crear("G" + std::to_string(i), 1));
        Codigos(muchas.back(), 30);
    }
    // 30^7 is 21,870,000,000. A 32-bit product could wrap to a small number and slip under the
    // limit.
    EXPECT_GT(d.ContarFilas(muchas), TDefBases::kMaxCombinaciones) << "30^7 passes 32 bits and is not wrapped";
    EXPECT_FALSE(d.Generar(muchas));
    EXPECT_TRUE(Dijo("No se pueden crear más de 10000 condiciones"));
    EXPECT_EQ(d.Rejilla().NumDefiniciones(), 0);

    TDefBases sinCodigos;
    EXPECT_FALSE(sinCodigos.Generar({Crear("VACIA", 1)}));
    EXPECT_TRUE(Dijo("Las variables no están codificadas"));
}

TEST_F(DefBases, AcceptingInBaseModeReplacesTheBasesAndVariablesKeepThemByName) {
    E().AnadirBase("Hombre", "SEXO=1");
    E().AnadirBase("Vieja", "SEXO=2");
    // The variable holds -1, then Vieja (1), then Hombre (0); the negative entry names no base of
    // the study and must survive each replacement.
    V(zona_).AnadirBase(-1);
    V(zona_).AnadirBase(1);
    V(zona_).AnadirBase(0);
    TDefBases d;
    ASSERT_TRUE(d.Generar({sexo_}));
    // The grid opens with the study's two bases, and Generar adds both SEXO rows because
    // "SEXO=(1)" is not the same text as "SEXO=1". Removing row 2 drops Vieja and leaves Hombre,
    // Hombre, Mujer.
    d.Rejilla().BorrarFilas(2, 2);
    ASSERT_TRUE(d.Aceptar());
    ASSERT_EQ(E().NumBases(), 3) << "two rows of one name give two bases";
    EXPECT_EQ(E().NombreBase(2), "Mujer");
    // Vieja is gone, so its entry goes too, and Hombre is found again at the first base of that
    // name, 0.
    EXPECT_EQ(V(zona_).Bases().Items(), (std::vector<std::int32_t>{-1, 0}));

    TDefBases vacio;
    // Deleting from the last row upwards keeps the numbers of the rows still to be deleted
    // unchanged.
    for (int f = vacio.Rejilla().NumDefiniciones(); f >= 1; --f) vacio.Rejilla().BorrarFilas(f, f);
    ASSERT_TRUE(vacio.Aceptar());
    EXPECT_EQ(E().NumBases(), 0);
    EXPECT_EQ(V(zona_).Bases().Items(), (std::vector<std::int32_t>{-1}));
}

TEST_F(DefBases, AnInvalidConditionStopsAcceptingWithNothingChanged) {
    E().AnadirBase("Hombre", "SEXO=1");
    TDefBases d;
    // Inserting at the last row puts the new one before the blank row, here as row 2 after the
    // loaded base. That is the row the grid must stand on after the refusal.
    d.Rejilla().InsertarFila(d.Rejilla().UltimaFila(), {"Mal", "SEXO="});
    EXPECT_FALSE(d.Aceptar());
    EXPECT_TRUE(Dijo("Existen valores incorrectos"));
    EXPECT_EQ(d.Rejilla().Fila(), 2);
    EXPECT_EQ(E().NumBases(), 1);
}

TEST_F(DefBases, InVirtualCodeModeTheRowsBecomeTheWorkingCopysCodes) {
    const int vir = Crear("VIR", 14);
    V(vir).AnadirCodigo("Hombre", "SEXO=1");
    TCodigosEditados copia(V(vir));
    copia.Codigos[0].visible = false;
    TDefBases d(copia);
    EXPECT_EQ(Filas(d), (Filas_{{"Hombre", "SEXO=1"}}));
    ASSERT_TRUE(d.Generar({zona_}));
    // This row has a new condition but the label of a generated one. One original code plus three
    // from ZONA makes four, so the label decides what counts as repeated.
    d.Rejilla().InsertarFila(d.Rejilla().UltimaFila(), {"Norte", "ZONA=4"});
    ASSERT_TRUE(d.Aceptar());
    ASSERT_EQ(copia.Codigos.size(), 4u) << "a repeated label is left out";
    EXPECT_FALSE(copia.Codigos[0].visible) << "a code kept as it was keeps its flags";
    EXPECT_EQ(copia.Codigos[0].origen, 0);
    EXPECT_EQ(copia.Codigos[2].etiqueta, "Sur Este");
    EXPECT_EQ(V(vir).NumCodigos(), 1) << "the variable waits for the code dialog's Aceptar";
}

}  // namespace

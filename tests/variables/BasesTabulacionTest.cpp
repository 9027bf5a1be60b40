// The study's bases and code bases rebuilt from their grids, the variables
// following their bases by name, and the picker of a variable's bases.
#include "EstudioVariables.h"
#include "variables/BasesTabulacion.h"
#include "variables/SelBases.h"

namespace {

// Tests how the study's bases and code bases are rebuilt from an edited grid and how variables
// keep pointing at them. Variables store bases by number, with -1 for the total base, so a rebuild
// that moves, renames or deletes rows has to renumber those references through the base names. The
// tests attach bases first, then open the grid, edit it and accept, and compare names and numbers
// afterwards. The later tests use the picker, which edits the list of bases of one or several
// variables and writes it on accepting. Questions take their answers from a queue filled
// beforehand.
class BasesTabulacion : public EstudioVariables {
protected:
    void SetUp() override {
        EstudioVariables::SetUp();
        sexo_ = Crear("SEXO", 1);
        Codigos(sexo_, 2);
        edad_ = Crear("EDAD", 3);
        Registros(2);
        // The bases get the numbers 0, 1 and 2 in this order, which the tests below rely on.
        E().AnadirBase("HOMBRES", "SEXO=1");
        E().AnadirBase("MUJERES", "SEXO=2");
        E().AnadirBase("JOVENES", "EDAD<30");
    }
    std::vector<std::int32_t> Bases(int v) { return V(v).Bases().Items(); }
    std::vector<std::string> Nombres() {
        std::vector<std::string> n;
        for (int b = 0; b < E().NumBases(); ++b) n.push_back(E().NombreBase(b));
        return n;
    }
    int sexo_ = -1, edad_ = -1;
};

TEST_F(BasesTabulacion, AcceptingTheGridAsLoadedKeepsEveryVariablesBasesTotalBaseIncluded) {
    // The numbers are added out of order, with the total base in the middle, to show that
    // accepting does not sort them.
    V(sexo_).AnadirBase(2);
    V(sexo_).AnadirBase(-1);
    V(sexo_).AnadirBase(0);
    TDefinicionBases d(TDefinicionBases::Clase::Tabulacion);
    EXPECT_EQ(d.Rejilla().NumDefiniciones(), 3);
    ASSERT_TRUE(d.Aceptar());
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"HOMBRES", "MUJERES", "JOVENES"}));
    EXPECT_EQ(Bases(sexo_), (std::vector<std::int32_t>{2, -1, 0}));
    EXPECT_EQ(E().DefinicionBase(2), "EDAD<30");
}

TEST_F(BasesTabulacion, VariablesFollowTheirBasesByNameAndLoseTheRenamedOrDeletedOnes) {
    V(sexo_).AnadirBase(0);
    V(sexo_).AnadirBase(2);
    V(edad_).AnadirBase(1);
    TDefinicionBases d(TDefinicionBases::Clase::Tabulacion);
    // Cells are given as column, then row, and row 0 holds the titles, so this renames MUJERES.
    d.Rejilla().PonerCelda(0, 2, "MUJERES_2");
    // JOVENES goes to the top, which leaves HOMBRES in row 2, the row deleted next.
    d.Rejilla().MoverFila(3, 1);
    shell_.AgregarRespuesta(kRespuestaSi);
    ASSERT_TRUE(d.Borrar(2, 2));
    ASSERT_TRUE(d.Aceptar());
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"JOVENES", "MUJERES_2"}));
    // The variable had bases 0 and 2. HOMBRES is gone and JOVENES has changed from 2 to 0, so a
    // single 0 is left.
    EXPECT_EQ(Bases(sexo_), (std::vector<std::int32_t>{0})) << "JOVENES moved to the first place";
    EXPECT_TRUE(Bases(edad_).empty()) << "the renamed base left; the variable is on the total base";
}

TEST_F(BasesTabulacion, TwoRowsOfOneNameGiveOneBaseWithTheLowerRowsCondition) {
    TDefinicionBases d(TDefinicionBases::Clase::Tabulacion);
    // Row 4 is the first below the three loaded ones. The repeated name keeps the place of its
    // first row, number 0, and takes the condition of the later one.
    d.Rejilla().Guardar(0, 4, "HOMBRES");
    d.Rejilla().Guardar(1, 4, "SEXO=1 O EDAD<20");
    ASSERT_TRUE(d.Aceptar());
    EXPECT_EQ(E().NumBases(), 3);
    EXPECT_EQ(E().DefinicionBase(0), "SEXO=1 O EDAD<20");
}

TEST_F(BasesTabulacion, ABadConditionStopsAcceptingOnItsCellWithNothingChanged) {
    V(sexo_).AnadirBase(1);
    TDefinicionBases d(TDefinicionBases::Clase::Tabulacion);
    d.Rejilla().PonerCelda(1, 2, "SEXO=");
    // A valid rename in an earlier row must not reach the study either, since one bad condition
    // stops the whole accept.
    d.Rejilla().PonerCelda(0, 1, "OTRO");
    EXPECT_FALSE(d.Aceptar());
    EXPECT_TRUE(Dijo("Definición de base no correcta"));
    // The grid's position is left on the bad cell, column 1 of row 2.
    EXPECT_EQ(d.Rejilla().Columna(), 1);
    EXPECT_EQ(d.Rejilla().Fila(), 2);
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"HOMBRES", "MUJERES", "JOVENES"}));
    EXPECT_EQ(Bases(sexo_), (std::vector<std::int32_t>{1}));
    EXPECT_FALSE(E().DefinicionBase(2).empty());
}

TEST_F(BasesTabulacion, AStudyWithoutBasesShowsOneBlankRowAndAcceptsIt) {
    // Goes backwards because deleting a base shifts the numbers of those after it.
    for (int b = E().NumBases() - 1; b >= 0; --b) E().BorrarBase(b);
    V(sexo_).AnadirBase(-1);
    TDefinicionBases d(TDefinicionBases::Clase::Tabulacion);
    // The title row and one blank row; the blank one makes no base.
    EXPECT_EQ(d.Rejilla().Filas(), 2);
    ASSERT_TRUE(d.Aceptar());
    EXPECT_EQ(Bases(sexo_), (std::vector<std::int32_t>{-1}));
}

TEST_F(BasesTabulacion, CodeBaseAttachmentsFollowTheirBaseByNameAcrossARebuild) {
    E().AnadirBaseCodigos("B1", "SEXO=1");
    E().AnadirBaseCodigos("B2", "SEXO=2");
    E().AnadirBaseCodigos("B3", "EDAD>0");
    // The arguments are the code, the base and whether it is weighted. Negative codes such as -3
    // stand for the special rows.
    V(sexo_).AnadirBaseCodigo(0, 0, true);
    V(sexo_).AnadirBaseCodigo(0, 2, false);
    V(sexo_).AnadirBaseCodigo(1, 1, false);
    V(sexo_).AnadirBaseCodigo(-3, 2, true);
    TDefinicionBases d(TDefinicionBases::Clase::Codigos);
    shell_.AgregarRespuesta(kRespuestaSi);
    ASSERT_TRUE(d.Borrar(1, 1));
    ASSERT_TRUE(d.Aceptar());
    ASSERT_EQ(E().NumBasesCodigos(), 2);
    EXPECT_EQ(E().NombreBaseCodigos(0), "B2");
    // The map goes from old number to new: B1 is deleted and gives -1, B2 goes from 1 to 0 and B3
    // from 2 to 1.
    EXPECT_EQ(d.Mapa(), (std::vector<int>{-1, 0, 1}));
    ASSERT_EQ(V(sexo_).NumBasesCodigo(), 3) << "the attachment of the deleted base went";
    // The first attachment went with B1, so number 0 is now code 0 on B3, unweighted.
    EXPECT_EQ(V(sexo_).BaseDeBaseCodigo(0), 1);
    EXPECT_FALSE(V(sexo_).BaseCodigoPonderada(0));
    EXPECT_EQ(V(sexo_).BaseDeBaseCodigo(1), 0);
    EXPECT_EQ(V(sexo_).CodigoDeBaseCodigo(2), -3);
    EXPECT_EQ(V(sexo_).BaseDeBaseCodigo(2), 1);
}

TEST_F(BasesTabulacion, ThePickerStoresOnlyTheTotalBaseAsAnEmptyListAndKeepsItsPlaceOtherwise) {
    TSelBases d({sexo_});
    ASSERT_TRUE(d.Abrir());
    EXPECT_EQ(d.Caption(), "SEXO - Selección de bases");
    // A variable with no bases of its own shows the total base as chosen, and accepting that
    // leaves its list empty.
    EXPECT_EQ(d.Elegidas, (std::vector<std::string>{kBaseTotal}));
    EXPECT_EQ(d.Disponibles, (std::vector<std::string>{"HOMBRES", "MUJERES", "JOVENES"}));
    d.Aceptar();
    EXPECT_TRUE(Bases(sexo_).empty());

    // The chosen positions are added in list order, not in the order given, so HOMBRES comes
    // before JOVENES.
    d.Anadir({2, 0});
    EXPECT_EQ(d.Elegidas, (std::vector<std::string>{kBaseTotal, "HOMBRES", "JOVENES"}));
    // The total base returns to the available list after MUJERES, so position 1 picks it again,
    // now at the end.
    d.Quitar({0});
    d.Anadir({1});
    EXPECT_EQ(d.Elegidas, (std::vector<std::string>{"HOMBRES", "JOVENES", kBaseTotal}));
    d.Aceptar();
    // Next to other bases the total base is stored as -1 in its place.
    EXPECT_EQ(Bases(sexo_), (std::vector<std::int32_t>{0, 2, -1}));
    EXPECT_EQ(TSelBases::Pista("JOVENES"), "EDAD<30");
    EXPECT_EQ(TSelBases::Pista(kBaseTotal), "Base total");
}

TEST_F(BasesTabulacion, SeveralVariablesStartFromTheirCommonStudyBasesAfterAskingWhenTheyDiffer) {
    // The lists are -1, 1, 0 and 0, so the picker asks first, and No keeps it from opening.
    V(sexo_).AnadirBase(-1);
    V(sexo_).AnadirBase(1);
    V(sexo_).AnadirBase(0);
    V(edad_).AnadirBase(0);
    TSelBases no({sexo_, edad_});
    shell_.AgregarRespuesta(kRespuestaNo);
    EXPECT_FALSE(no.Abrir());
    EXPECT_TRUE(Dijo("Ha seleccionado ud. variables con bases diferentes."));

    V(edad_).AnadirBase(-1);
    TSelBases si({sexo_, edad_});
    shell_.AgregarRespuesta(kRespuestaSi);
    ASSERT_TRUE(si.Abrir());
    EXPECT_EQ(si.Caption(), "Múltiples variables - Selección de bases");
    EXPECT_EQ(si.Elegidas, (std::vector<std::string>{"HOMBRES"})) << "the total base is never common";
    // Position 0 of the available list is the total base here, as the stored -1 shows.
    si.Anadir({0});
    si.Aceptar();
    EXPECT_EQ(Bases(sexo_), (std::vector<std::int32_t>{0, -1}));
    EXPECT_EQ(Bases(edad_), Bases(sexo_));
    EXPECT_TRUE(E().Modificado);
}

TEST_F(BasesTabulacion, AnEmptyListShowsNoPicker) {
    TSelBases d({});
    EXPECT_FALSE(d.Abrir());
}

}  // namespace

// Table contrasts edited on a working copy, and the code bases attached to
// codes: the grid, its commands and the code-bases text file.
#include <filesystem>
#include <fstream>

#include "EstudioVariables.h"
#include "macros/FicheroParametrosDialogo.h"
#include "variables/DefContras.h"
#include "variables/GesCodBas.h"

namespace {

// Tests two dialogs that edit copies and write to the variables on Aceptar: the table contrasts,
// and the bases attached to single codes. The contrast tests use variable A with three codes and B
// with two, so an expression can fit one and fail the other. The code-base tests have a fixture of
// their own further down and also write and read the text file that carries attachments between
// studies. In both halves a test opens the dialog over some variables, edits by grid row or
// position, accepts, and then reads each variable.
class Contrastes : public EstudioVariables {
protected:
    void SetUp() override {
        EstudioVariables::SetUp();
        a_ = Crear("A", 1);
        Codigos(a_, 3);
        b_ = Crear("B", 1);
        Codigos(b_, 2);
    }
    std::vector<std::string> Nombres(int v) {
        std::vector<std::string> n;
        for (int k = 0; k < V(v).NumContrastes(); ++k) n.push_back(V(v).NombreContraste(k));
        return n;
    }
    int a_ = -1, b_ = -1;
};

TEST_F(Contrastes, TheExpressionLanguageIsCheckedAgainstEveryListedVariable) {
    struct Caso {
        const char* expresion;
        bool sola, conB;
    };
    // An expression must hold for every listed variable: I3 fits A, which has three codes, and
    // fails once B with two is added. I0 shows that numbering starts at 1, and S24 is refused for
    // both lists where S23 is accepted. Blanks inside an expression are refused too.
    const Caso casos[] = {
        {"C1-C2", true, true}, {"C1 - C2", false, false}, {"C9", false, false}, {"%C1", true, true},
        {"I0", false, false},  {"I3", true, false},       {"S23", true, true},  {"S24", false, false},
    };
    TDefContras sola({a_});
    TDefContras dos({a_, b_});
    for (const Caso& c : casos) {
        EXPECT_EQ(sola.Comprobar({"N", c.expresion, true}), c.sola) << c.expresion;
        EXPECT_EQ(dos.Comprobar({"N", c.expresion, true}), c.conB) << c.expresion;
    }
    // The field reports what was refused: 1 for the name, 2 for the expression.
    int campo = 0;
    EXPECT_FALSE(sola.Comprobar({"", "C1", true}, &campo));
    EXPECT_EQ(campo, 1);
    EXPECT_TRUE(Dijo("Debe introducir un nombre correcto"));
    EXPECT_FALSE(sola.Comprobar({std::string(41, 'N'), "C1", true}, &campo));
    // The prefix and 253 digits make 256 characters, which is too long even though the text is
    // otherwise a plain sum.
    EXPECT_FALSE(sola.Comprobar({"N", "C1+" + std::string(253, '1'), true}, &campo));
    EXPECT_EQ(campo, 2);
    EXPECT_TRUE(Dijo("Debe introducir una expresión correcta"));
}

TEST_F(Contrastes, EqualListsAreEditedTogetherAndWrittenOnlyAtAceptar) {
    for (int v : {a_, b_}) {
        // The last argument is the type: 1 shows as Visible in the grid and 0 as Invisible.
        V(v).AnadirContraste("DIF", "C1-C2", 1);
        V(v).AnadirContraste("SUMA", "C1+C2", 0);
    }
    TDefContras d({a_, b_});
    ASSERT_TRUE(d.Iguales());
    const CeldasRejilla c = d.Celdas();
    EXPECT_EQ(c.Celda(3, 1), "Visible");
    EXPECT_EQ(c.Celda(3, 2), "Invisible");
    // Modificar counts contrasts from 0, so this changes SUMA, while Borrar counts grid rows from
    // 1, so the delete below removes DIF.
    d.Modificar(1, {"TOTAL", "C1+C2", true});
    d.Nuevo({"RATIO", "C1/C2", false});
    d.Borrar(1, 1);
    // The variables keep their lists until Aceptar.
    EXPECT_EQ(Nombres(a_), (std::vector<std::string>{"DIF", "SUMA"}));
    d.Aceptar();
    for (int v : {a_, b_}) EXPECT_EQ(Nombres(v), (std::vector<std::string>{"TOTAL", "RATIO"}));
    EXPECT_EQ(V(b_).TipoContraste(0), 1);
}

TEST_F(Contrastes, DifferentListsStartEmptyAndTheNewContrastsAreAddedToEach) {
    V(a_).AnadirContraste("DIF", "C1-C2", 1);
    V(b_).AnadirContraste("OTRO", "C2", 1);
    V(b_).AnadirContraste("MAS", "C1+C2", 1);
    TDefContras d({a_, b_});
    EXPECT_FALSE(d.Iguales());
    EXPECT_TRUE(d.Contrastes.empty());
    d.Avisar();
    EXPECT_TRUE(Dijo("Se ha detectado que los contrastes no son iguales."));
    d.Nuevo({"NUEVO", "C1", true});
    // Row 1 is the new contrast just added, as the list began empty; the contrasts the variables
    // already had are out of its reach.
    d.Borrar(1, 1);
    d.Nuevo({"NUEVO2", "C2", true});
    d.Aceptar();
    // Accepting adds to the lists here instead of replacing them, so each variable keeps its own
    // contrasts in front.
    EXPECT_EQ(Nombres(a_), (std::vector<std::string>{"DIF", "NUEVO2"}));
    EXPECT_EQ(Nombres(b_), (std::vector<std::string>{"OTRO", "MAS", "NUEVO2"}));
}

TEST_F(Contrastes, PastedContrastsPassTheSameChecksOrNoneIsAdded) {
    TDefContras d({a_});
    d.Nuevo({"DIF", "C1-C2", true});
    const std::string copiado = d.Copiar(1, 1);
    EXPECT_EQ(copiado, "DIF\tC1-C2\tVisible\r\n");
    // The pasted text repeats DIF, and a repeated name is accepted: the list becomes DIF, DIF,
    // SUMA.
    ASSERT_TRUE(d.Pegar(copiado + "SUMA\tC1+C3\tInvisible\r\n", 2));
    ASSERT_EQ(d.Contrastes.size(), 3u);
    EXPECT_FALSE(d.Contrastes[2].visible);
    // The first line is valid but is not added either, because the second has blanks in its
    // expression.
    EXPECT_FALSE(d.Pegar("BIEN\tC1\tVisible\r\nMAL\tC1 + C2\tVisible\r\n", 4));
    EXPECT_TRUE(Dijo("Debe introducir una expresión correcta"));
    EXPECT_EQ(d.Contrastes.size(), 3u);
    EXPECT_FALSE(d.Pegar(std::string(50, 'N') + "\tC1\tVisible\r\n", 4));
    EXPECT_EQ(d.Contrastes.size(), 3u);
}

// Two variables with three codes each, labelled C1 to C3 and Z1 to Z3, and three code bases
// numbered 0 to 2. The folder carries the process number, so test processes running at once do not
// share it, and it is removed after each test.
class BasesCodigo : public EstudioVariables {
protected:
    void SetUp() override {
        EstudioVariables::SetUp();
        v_ = Crear("P1", 1);
        Registros(1);
        Codigos(v_, 3);
        otra_ = Crear("P2", 1);
        Codigos(otra_, 3, "Z");
        E().AnadirBaseCodigos("B0", "P1=1");
        E().AnadirBaseCodigos("B1", "P1=2");
        E().AnadirBaseCodigos("B2", "P2=1");
        dir_ = std::filesystem::temp_directory_path() / ("gescodbas-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        EstudioVariables::TearDown();
    }
    int v_ = -1, otra_ = -1;
    std::filesystem::path dir_;
};

TEST_F(BasesCodigo, TheGridShowsEachCodesBasesAndTheFiveSpecialRows) {
    // The arguments are the code from 0, the base and whether it is weighted; -4 is one of the
    // special codes.
    V(v_).AnadirBaseCodigo(0, 0, false);
    V(v_).AnadirBaseCodigo(0, 2, false);
    V(v_).AnadirBaseCodigo(1, 0, false);
    V(v_).AnadirBaseCodigo(1, 1, false);
    V(v_).AnadirBaseCodigo(1, 2, false);
    V(v_).AnadirBaseCodigo(-4, 1, true);
    TGesCodBas d({v_});
    const CeldasRejilla c = d.Celdas();
    // One title row, three codes and five special rows make nine.
    EXPECT_EQ(c.Filas(), 9);
    EXPECT_EQ(c.Columnas(), 5);
    EXPECT_EQ(c.Celda(0, 0), "Nombre código");
    EXPECT_EQ(c.Celda(2, 0), "Base 2");
    EXPECT_EQ(c.Celda(3, 0), "") << "the titles cover the first code's bases";
    EXPECT_EQ(c.Celda(3, 2), "B2");
    EXPECT_EQ(c.Celda(0, 7), "No sabe");
    EXPECT_EQ(c.Celda(1, 7), "B1");
    // Special rows follow the codes: the row minus the number of codes, made negative. With three
    // codes, row 4 is -1 and row 8 is -5.
    EXPECT_EQ(d.CodigoDeFila(4), -1);
    EXPECT_EQ(d.CodigoDeFila(8), -5);
    EXPECT_EQ(d.Caption(), "Gestión de códigos con bases P1");
}

TEST_F(BasesCodigo, AttachmentsAreEditedOnACopyAndWrittenAtAceptar) {
    TGesCodBas d({v_, otra_});
    EXPECT_EQ(d.TextoVariables(), "Variables: P1...");
    EXPECT_EQ(d.TextoCodigos(2, 4), "CódigosC2...No definido");
    // Rows 2 to 4 are C2, C3 and the special code -1, so one call attaches base 1 to three codes.
    d.NuevaBase(2, 4, 1, true);
    EXPECT_EQ(V(v_).NumBasesCodigo(), 0);
    EXPECT_EQ(d.BaseEnCelda(v_, 1, 3), 1);
    EXPECT_TRUE(d.PonderadaEnCelda(1, 3));
    d.ModificarBase(1, 3, 2, false);
    shell_.AgregarRespuesta(kRespuestaSi);
    // Removes the base of row 2, which is C2; the question takes the queued Yes.
    ASSERT_TRUE(d.BorrarBases({1, 2, 1, 2}));
    d.Aceptar();
    // Both variables end with C3 on base 2, unweighted after the change, and the special code -1
    // still on base 1.
    for (int v : {v_, otra_}) {
        ASSERT_EQ(V(v).NumBasesCodigo(), 2);
        EXPECT_EQ(V(v).CodigoDeBaseCodigo(0), 2);
        EXPECT_EQ(V(v).BaseDeBaseCodigo(0), 2);
        EXPECT_FALSE(V(v).BaseCodigoPonderada(0));
        EXPECT_EQ(V(v).CodigoDeBaseCodigo(1), -1);
    }
    EXPECT_TRUE(E().Modificado);
}

TEST_F(BasesCodigo, AnotherVariablesCodesMakeOneWeightedBasePerCode) {
    TGesCodBas distinto({v_});
    // P3 has no codes while P1 has three, so they cannot be paired.
    EXPECT_FALSE(distinto.AsignarVariable(Crear("P3", 1), 0));
    EXPECT_TRUE(Dijo("El número de códigos es distinto"));
    TGesCodBas d({v_});
    ASSERT_TRUE(d.AsignarVariable(otra_, 1));
    // The three new bases are in the study before Aceptar; the attachments to P1 wait for it.
    ASSERT_EQ(E().NumBasesCodigos(), 6);
    // Codes are paired by position, the first with the first. The name uses their labels and the
    // definition their values.
    EXPECT_EQ(E().NombreBaseCodigos(3), "P1=C1 Y P2=Z1");
    EXPECT_EQ(E().DefinicionBaseCodigos(5), "\"P1\"=3 Y \"P2\"=3");
    d.Aceptar();
    ASSERT_EQ(V(v_).NumBasesCodigo(), 3);
    EXPECT_EQ(V(v_).BaseDeBaseCodigo(2), 5);
    EXPECT_TRUE(V(v_).BaseCodigoPonderada(2));
}

TEST_F(BasesCodigo, TheFileRecreatesMissingBasesByNameAndReattachesTheirCodes) {
    V(v_).AnadirBaseCodigo(0, 1, false);
    V(v_).AnadirBaseCodigo(2, 0, false);
    V(v_).AnadirBaseCodigo(2, 2, false);
    TGesCodBas d({v_});
    // BAS counts the bases within one code from 0, and COD is the code's position. Code 2
    // therefore has BAS:0 for B0 and BAS:1 for B2.
    EXPECT_EQ(d.Texto(), "Bases de codigos\n\nVariables\nP1\nBAS:0\tCOD:0\tB1\tP1=2\nBAS:0\tCOD:2\tB0\tP1=1\n"
                         "BAS:1\tCOD:2\tB2\tP2=1\n\n");
    const std::string f = d.GuardarInformacion((dir_ / "bases.txt").string());
    ASSERT_FALSE(f.empty());
    // Both loops go backwards because a deletion shifts the numbers after it.
    for (int b = E().NumBasesCodigos() - 1; b >= 0; --b) E().BorrarBaseCodigos(b);
    // This base takes number 0, so the recreated ones get new numbers and the attachments have to
    // be matched by name.
    E().AnadirBaseCodigos("OTRA", "P1=3");
    for (int k = V(v_).NumBasesCodigo() - 1; k >= 0; --k) V(v_).BorrarBaseCodigo(k);
    TGesCodBas leido({v_});
    ASSERT_TRUE(leido.AbrirInformacion(f));
    leido.Aceptar();
    ASSERT_EQ(E().NumBasesCodigos(), 4);
    EXPECT_EQ(E().NombreBaseCodigos(1), "B1");
    ASSERT_EQ(V(v_).NumBasesCodigo(), 3);
    EXPECT_EQ(E().NombreBaseCodigos(V(v_).BaseDeBaseCodigo(2)), "B2");
    // The file lines hold no weight, so the unweighted attachments saved above come back weighted.
    EXPECT_TRUE(V(v_).BaseCodigoPonderada(0)) << "read attachments are weighted";
}

TEST_F(BasesCodigo, CodesTheVariableLacksAndUnknownVariablesAreSkippedWithAMessage) {
    LectorParametros l;
    // NADIE is unknown, so the line below it is skipped. P1 lacks code 7, and -2 is left out in
    // the same way, which leaves code 1. P2 is not open in the dialog.
    l.AbrirTexto("Bases de codigos\n\nVariables\nNADIE\nBAS:0\tCOD:0\tB0\tP1=1\nP1\nBAS:0\tCOD:7\tB0\tP1=1\n"
                 "BAS:0\tCOD:-2\tB0\tP1=1\nBAS:0\tCOD:1\tB0\tP1=1\nP2\nBAS:0\tCOD:2\tB2\tP2=1\n");
    TGesCodBas d({v_});
    ASSERT_TRUE(d.LeerTexto(l));
    EXPECT_TRUE(Dijo("No se encuentra la variable NADIE"));
    EXPECT_TRUE(Dijo("Se han omitido los códigos que no tiene la variable P1: 7 -2"));
    d.Aceptar();
    ASSERT_EQ(V(v_).NumBasesCodigo(), 1);
    EXPECT_EQ(V(v_).CodigoDeBaseCodigo(0), 1);
    ASSERT_EQ(V(otra_).NumBasesCodigo(), 1) << "a variable named in the file gets its attachments too";

    struct Caso {
        const char* texto;
        const char* mensaje;
    };
    // The first text has the wrong heading; the second has the right one but no variables after
    // it.
    for (const Caso& c : {Caso{"Otra cosa\n", "El archivo no contiene información de bases de códigos"},
                          Caso{"Bases de codigos\nFilas\n", "No se encuentran las variables de filas"}}) {
        LectorParametros malo;
        malo.AbrirTexto(c.texto);
        TGesCodBas m({v_});
        EXPECT_FALSE(m.LeerTexto(malo));
        EXPECT_TRUE(Dijo(c.mensaje));
    }
}

TEST_F(BasesCodigo, TheChooserNeedsABaseOrANewOneThatCompiles) {
    TNewCodBas sin(-1, false);
    EXPECT_FALSE(sin.Aceptar()) << "no attachment to base -1";
    // Choosing an existing base fills in its condition.
    TNewCodBas elegida(2, true);
    EXPECT_EQ(elegida.Condicion, "P2=1");
    EXPECT_TRUE(elegida.Aceptar());
    TNewCodBas nueva(-1, false);
    // A new base is refused without a condition, then with one that does not compile, and accepted
    // on the third try with the same object.
    nueva.CrearNueva = true;
    nueva.Nombre = "N";
    EXPECT_FALSE(nueva.Aceptar());
    EXPECT_TRUE(Dijo("Debe introducir valores tanto en el nombre como en la definición"));
    nueva.Condicion = "P1=";
    EXPECT_FALSE(nueva.Aceptar());
    EXPECT_TRUE(Dijo("Base incorrecta"));
    nueva.Condicion = "P1=3";
    ASSERT_TRUE(nueva.Aceptar());
    // The new base goes after the three of the fixture and gets number 3.
    EXPECT_EQ(nueva.Base, 3);
    EXPECT_EQ(TNewCodBas::Nombres().back(), "N");
}

}  // namespace

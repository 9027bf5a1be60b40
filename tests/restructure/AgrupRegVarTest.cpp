// The grouped sub-file without its window: the order of the records by
// grouping and pivot values, the spread variables filled per group and pivot
// code (range codes classified, long composed names kept by their variable),
// the refusals, the settings text, and a current study that is never changed.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../transform/TransformPrueba.h"
#include "SubficheroPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "restructure/AgrupRegVar.h"
#include "study/AbrirEstudio.h"

namespace {

// Five records of households and products are turned into a new study with one record per
// household, which is written to a file and read back for checking. SetUp leaves the records out
// of order on purpose, so sorting, grouping and spreading all have work to do. Peticion fills in a
// request that would be accepted, and each test then alters the part it is about. Grouping and
// pivot variables are given by index and can be refused at once; the remaining settings are plain
// fields checked by Aceptar.
class AgrupRegVar : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        hogar_ = Variable("HOGAR", 3);
        producto_ = Variable("PROD", 1);
        for (const char* c : {"1", "2"}) VariablePorIndice(producto_)->Objeto->AnadirCodigo("Producto " + std::string(c), c);
        nota_ = Variable("NOTA", 3);
        zona_ = Variable("ZONA", 5);
        Valores(hogar_, {"2", "1", "2", "&", "1"});
        Valores(producto_, {"2", "2", "1", "1", "1"});
        Valores(nota_, {"7", "5", "9", "4", "6"});
        Valores(zona_, {"Sur", "Norte", "Este", "Oeste", "Centro"});
    }
    // The request is filled through a reference because ASSERT macros need a function returning
    // void. A failure in them leaves only this helper, and the calling test goes on.
    void Peticion(TAgrupRegVar& a) {
        ASSERT_TRUE(a.PonerAgrupacion({hogar_}));
        ASSERT_TRUE(a.PonerPivote({producto_}));
        a.Fijas = {"ZONA"};
        a.Relacionadas = {"NOTA"};
        a.Destino = Ruta("hogares.kcx");
    }

    // Positions in the current study, -1 until SetUp creates the variables.
    int hogar_ = -1;
    int producto_ = -1;
    int nota_ = -1;
    int zona_ = -1;
};

TEST_F(AgrupRegVar, OneRecordPerGroupSpreadByPivotCodeAndTheCurrentStudyUnchanged) {
    // Creating variables and values may have marked the study as modified, so the flag is cleared
    // here for the later check to mean something.
    E().Modificado = false;
    TAgrupRegVar a;
    Peticion(a);
    // Sorted by household, then product: record 4 is (1, 1), 1 is (1, 2), 2 is (2, 1), 0 is (2, 2)
    // and 3 is ("&", 1). The result is a list of positions; the records themselves stay where they
    // are.
    EXPECT_EQ(a.OrdenarRegistros(), (std::vector<int>{4, 1, 2, 0, 3}));
    ASSERT_TRUE(a.Aceptar());
    auto t = LeerDestino(Ruta("hogares.kcx"));
    ASSERT_TRUE(t);
    std::vector<std::string> nombres;
    for (int i = 0; i < t->NumVariables(); ++i) nombres.push_back(t->NombreVariable(i));
    EXPECT_EQ(nombres, (std::vector<std::string>{"HOGAR", "ZONA", "NOTA_1", "NOTA_2"}));
    // Groups 1, 2 and "&" (special values last); the fixed values of each group's first record.
    EXPECT_EQ(ColumnaDe(*t, "HOGAR"), (std::vector<std::string>{"1", "2", "&"}));
    EXPECT_EQ(ColumnaDe(*t, "ZONA"), (std::vector<std::string>{"Centro", "Este", "Oeste"}));
    // Product 1 of households 1, 2 and "&" is found in records 4, 2 and 3, whose NOTA is 6, 9 and
    // 4.
    EXPECT_EQ(ColumnaDe(*t, "NOTA_1"), (std::vector<std::string>{"6", "9", "4"}));
    // Household "&" has no record for product 2, so its cell holds "-".
    EXPECT_EQ(ColumnaDe(*t, "NOTA_2"), (std::vector<std::string>{"5", "7", "-"}));
    EXPECT_TRUE(t->Variable(t->IndiceVariable("NOTA_2"))->Texto().ends_with(" Producto 2"));
    // The current study keeps its order and is not marked modified.
    EXPECT_EQ(Columna(hogar_), (std::vector<std::string>{"2", "1", "2", "&", "1"}));
    EXPECT_FALSE(E().Modificado);
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 97);

    // By related variable, over the selected records only.
    E().MarcarSeleccionado(4, false);
    E().RecontarSeleccionados();
    TAgrupRegVar b;
    Peticion(b);
    // With this off, the pivot columns of one related variable stay together: NOTA_1, NOTA_2,
    // ZONA_1, ZONA_2. The checks on positions 2 and 3 depend on it.
    b.PorCodigos = false;
    b.Relacionadas = {"NOTA", "ZONA"};
    b.Fijas.clear();
    b.Destino = Ruta("seleccion.kcx");
    ASSERT_TRUE(b.Aceptar());
    t = LeerDestino(Ruta("seleccion.kcx"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->NombreVariable(2), "NOTA_2");
    EXPECT_EQ(t->NombreVariable(3), "ZONA_1");
    EXPECT_EQ(ColumnaDe(*t, "NOTA_1"), (std::vector<std::string>{"-", "9", "4"}));
    EXPECT_EQ(ColumnaDe(*t, "ZONA_2"), (std::vector<std::string>{"Norte", "Sur", "-"}));
}

TEST_F(AgrupRegVar, RangePivotCodesAreClassifiedAndLongNamesKeepTheirValues) {
    const int edad = Variable("EDAD", 1);
    VariablePorIndice(edad)->Objeto->AnadirCodigo("Joven", "1_3");
    VariablePorIndice(edad)->Objeto->AnadirCodigo("Mayor", "4_9");
    // Ages 2, 1 and 3 fall in the first range and 5 and 8 in the second, so no record is matched
    // by comparing its age with the text of a definition.
    Valores(edad, {"2", "5", "8", "1", "3"});
    const int larga = Variable("VALORACION_GENERAL1", 3);  // 19 characters
    Valores(larga, {"1", "2", "3", "4", "5"});
    TAgrupRegVar a;
    ASSERT_TRUE(a.PonerAgrupacion({hogar_}));
    ASSERT_TRUE(a.PonerPivote({edad}));
    a.Relacionadas = {"VALORACION_GENERAL1"};
    a.Destino = Ruta("rangos.kcx");
    ASSERT_TRUE(a.Aceptar()) << (Errores().empty() ? "" : Errores().back());
    auto t = LeerDestino(Ruta("rangos.kcx"));
    ASSERT_TRUE(t);
    ASSERT_EQ(t->NumVariables(), 3);
    // The columns are reached by position, not by a composed name. Household 1 has its younger
    // member in record 4 with value 5, household 2 in record 0 with 1, and "&" in record 3 with 4.
    EXPECT_EQ(ColumnaDe(*t, t->NombreVariable(1)), (std::vector<std::string>{"5", "1", "4"}));
    EXPECT_EQ(ColumnaDe(*t, t->NombreVariable(2)), (std::vector<std::string>{"2", "3", "-"}));

    // Two pivot codes with one definition would make one name twice.
    const int doble = Variable("DOBLE", 1);
    VariablePorIndice(doble)->Objeto->AnadirCodigo("Uno", "1");
    VariablePorIndice(doble)->Objeto->AnadirCodigo("Otro uno", "1");
    TAgrupRegVar d;
    ASSERT_TRUE(d.PonerAgrupacion({hogar_}));
    ASSERT_TRUE(d.PonerPivote({doble}));
    d.Relacionadas = {"VALORACION_GENERAL1"};
    d.Destino = Ruta("doble.kcx");
    EXPECT_FALSE(d.Aceptar());
    EXPECT_TRUE(Errores().back().find("coincide con el de otra variable") != std::string::npos) << Errores().back();
    // The refusal must come before the destination is created, so no half-made study is left
    // behind.
    EXPECT_FALSE(std::filesystem::exists(Ruta("doble.kcx")));
}

TEST_F(AgrupRegVar, TheButtonsAndTheChecksRefuseWithTheirMessages) {
    TAgrupRegVar a;
    EXPECT_FALSE(a.PonerAgrupacion({hogar_, nota_}));
    EXPECT_EQ(Errores().back(), "Listar datos|Sólo se puede agrupar por una variable");
    // The same variable cannot serve for both roles, and the check also works when the pivot is
    // chosen first.
    ASSERT_TRUE(a.PonerPivote({producto_}));
    EXPECT_FALSE(a.PonerAgrupacion({producto_}));
    EXPECT_EQ(Errores().back(), "Listar datos|Variable repetida");
    TAgrupRegVar b;
    // NOTA has no codes, and the spread columns are made from the codes of the pivot.
    EXPECT_FALSE(b.PonerPivote({nota_}));
    EXPECT_EQ(Errores().back(), "Listar datos|La variable para operar ha de estar codificada");

    struct Caso {
        const char* que;
        // Each function spoils one thing in a valid request, so the message can only come from
        // that change. The second argument is the test folder, since lambdas turned into function
        // pointers cannot capture it.
        void (*preparar)(TAgrupRegVar&, const std::string&);
        std::string error;
    } casos[] = {
        {"no destination", [](TAgrupRegVar& x, const std::string&) { x.Destino = " "; },
         "Entrada de datos|Debe definir el nombre del archivo"},
        {"no pivot", [](TAgrupRegVar& x, const std::string&) { x.Pivote.clear(); },
         std::string(kTituloAgrupRegVar) + "|Debe elegir la variable de agrupación y la variable pivote"},
        {"an existing study", [](TAgrupRegVar& x, const std::string& ruta) { x.Destino = ruta + "/hecho.kcx"; },
         "Guardar estudio|El fichero ya existe"},
        {"an unreadable file", [](TAgrupRegVar& x, const std::string& ruta) { x.Destino = ruta + "/roto.kcx"; },
         "Abrir estudio|No se puede abrir el estudio "},
    };
    TAgrupRegVar hecho;
    Peticion(hecho);
    hecho.Destino = Ruta("hecho.kcx");
    ASSERT_TRUE(hecho.Aceptar());
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the loop tries to open it as a study.
    std::ofstream(Ruta("roto.kcx")) << "nada";
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        TAgrupRegVar x;
        Peticion(x);
        caso.preparar(x, carpeta_);
        EXPECT_FALSE(x.Aceptar());
        // Only the beginning is compared, because a message may go on after the part listed in the
        // table.
        EXPECT_TRUE(Errores().back().starts_with(caso.error)) << Errores().back();
    }
    // The single entry belongs to the request that made hecho.kcx; the four refusals add none.
    EXPECT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(Columna(hogar_), (std::vector<std::string>{"2", "1", "2", "&", "1"}));
}

TEST_F(AgrupRegVar, TheSettingsTextReadsBackWithoutWhatWasChosenBefore) {
    Variable("PONDERA", 3);
    TAgrupRegVar a;
    Peticion(a);
    const std::string texto = a.Texto();
    EXPECT_EQ(texto, "RECREAR FICHERO PRINCIPAL\n\nDESTINO " + Ruta("hogares.kcx") +
                         "\n\nVAR AGRUP HOGAR\n\nVAR PIVOTE PROD\n\nVARIABLES FIJAS\nZONA\n\nVARIABLES "
                         "RELACIONADAS\nNOTA\n\n");
    TAgrupRegVar leido;
    // PONDERA exists in the study, so it would survive as a valid choice if reading added to the
    // earlier settings instead of replacing them.
    leido.Fijas = {"PONDERA"};
    leido.Agrupar = "PONDERA";
    LectorParametros l;
    // The input is looser than what Texto writes: the blank lines between sections are missing, an
    // unknown name is listed, and ZONA is followed by a tab and a remark. Reading must still lead
    // to the same settings, which the comparison of both texts proves.
    l.AbrirTexto("RECREAR FICHERO PRINCIPAL\nDESTINO " + Ruta("hogares.kcx") +
                 "\nVAR AGRUP HOGAR\nVAR PIVOTE PROD\nVARIABLES FIJAS\nNADA\nZONA\t(texto)\n\n"
                 "VARIABLES RELACIONADAS\nNOTA\n");
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Texto(), texto);
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(),
              std::string(kTituloAgrupRegVar) + "|No se encuentra la variable NADA");

    LectorParametros otro;
    otro.AbrirTexto("Copiar variables y/o registros\n");
    EXPECT_FALSE(leido.Leer(otro));
    EXPECT_EQ(Errores().back(), std::string(kTituloAgrupRegVar) +
                                    "|El fichero no contiene información de recrear el fichero principal");
}

}  // namespace

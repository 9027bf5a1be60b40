// The RLQ sub-file: a generated study with its ranks, one brand lacking an
// item, stacked into one record per respondent and item with its bases and
// summary tabulation; appending to a target made earlier and refusing one of
// another layout; the refusals that leave both studies as they were; the
// settings text, read back here and by the general sub-file.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../restructure/SubficheroPrueba.h"
#include "CentroPrueba.h"
#include "centre/RLQGenVar.h"
#include "centre/RLQSubFich.h"
#include "centre/RangosRLQ.h"
#include "model/VariableReal.h"
#include "study/FicheroEstudio.h"

namespace {

namespace fs = std::filesystem;

// The open study is the source, and the targets are files in the private folder that the tests
// read back as separate studies.
class RLQSubFich : public CentroPrueba {
protected:
    // Three items by two brands; brand 1 lacks item 3; two respondents
    // with an id and a sex; the ranks of items 1 and 2.
    void SetUp() override {
        // The base set-up comes first, since the lines below add variables to the study and
        // actions to the history it prepares.
        CentroPrueba::SetUp();
        Valores(Variable("ID", 3), {"1", "2"});
        const int sexo = Variable("SEXO", 1);
        VariablePorIndice(sexo)->Objeto->AnadirCodigo("Hombre", "1");
        VariablePorIndice(sexo)->Objeto->AnadirCodigo("Mujer", "2");
        Valores(sexo, {"1", "2"});
        TRLQGenVar g;
        g.NumItems = "3";
        g.NumMarcas = "2";
        g.Items = {"Precio", "Calidad", "Sabor"};
        g.Marcas = {"Alfa", "Beta"};
        ASSERT_TRUE(g.Aceptar());
        // The generator makes all six pairs, so the gap at brand 1, item 3 is made by deleting
        // one. The remaining variables are then looked up by name, because the deletion can shift
        // their indices.
        BorrarVariable(IndiceVariable("RLQ01_01_03"));
        const std::vector<std::pair<const char*, std::vector<std::string>>> puntos = {
            {"RLQ01_01_01", {"7", "5"}}, {"RLQ01_01_02", {"6", "4"}}, {"RLQ01_02_01", {"8", "3"}},
            {"RLQ01_02_02", {"2", "9"}}, {"RLQ01_02_03", {"5", "1"}}};
        // No respondent scores both brands alike on items 1 or 2, so the expected ranks involve no
        // ties.
        for (const auto& [n, v] : puntos) Valores(IndiceVariable(n), v);
        // Item 3 gets no ranks, having a score for one brand alone. The matrix still names its
        // rank variable, and the stacked rank is then "-".
        for (const char* item : {"01", "02"}) {
            TRangosRLQ r;
            r.Variables = {std::string("RLQ01_01_") + item, std::string("RLQ01_02_") + item};
            r.Tipo = TipoRango::Medios;
            r.Sembrar(11);
            ASSERT_TRUE(r.Aceptar()) << ::testing::PrintToString(Errores());
        }
        // Taken last, so that the tests compare against the study with its scores and ranks
        // already in place.
        variables_ = NumVariables();
        acciones_ = historico_->Acciones().size();
    }
    // A matrix of generation 1 with ID and SEXO fixed and SEXO as base. The check is an EXPECT
    // because an ASSERT returns without a value and cannot stand in a function that returns one.
    TRLQSubFich Preparado(const std::string& destino) {
        TRLQSubFich s;
        s.Fijas = {"ID", "SEXO"};
        s.Bases = {"SEXO"};
        EXPECT_TRUE(s.GenerarMatriz("1"));
        s.Destino = destino;
        return s;
    }
    // Lists the variables of the study passed in, such as a target read back. Within this class it
    // hides the Nombres() without arguments.
    static std::vector<std::string> Nombres(const TEstudi& e) {
        std::vector<std::string> n;
        for (int i = 0; i < e.NumVariables(); ++i) n.push_back(e.NombreVariable(i));
        return n;
    }
    int variables_ = 0;
    std::size_t acciones_ = 0;
};

// Follows one accept from the matrix to the target's variables, values, codes and bases, then to
// the macro file and the history entry.
TEST_F(RLQSubFich, AGeneratedStudyStacksOneRecordPerRespondentAndItem) {
    const std::string destino = Ruta("sub.qtv");
    TRLQSubFich s = Preparado(destino);
    // Column conditions are kept, never applied.
    s.Matriz.PonerFiltro(2, "ID>1");
    // Cells are addressed by column, then row. Column 0 holds the target names and columns 1 to 3
    // the items; row 1 is the identification variable, rows 2 and 3 are brand 1's score and rank,
    // rows 4 and 5 brand 2's.
    EXPECT_EQ(s.Matriz.UltimaColumna(), 3);
    EXPECT_EQ(s.Matriz.Celda(3, 2), "");  // brand 1 lacks item 3
    EXPECT_EQ(s.Matriz.Celda(3, 4), "RLQ01_02_03");
    EXPECT_EQ(s.Matriz.Celda(3, 5), "$RLQ01_02_03_1");
    ASSERT_TRUE(s.Aceptar()) << ::testing::PrintToString(Errores());
    // The accept writes the names back into the matrix in capitals; before it, the row is called
    // "Alfa".
    EXPECT_EQ(s.Matriz.Celda(0, 2), "ALFA");
    EXPECT_EQ(s.Matriz.Celda(0, 5), "BETA_1");

    // The target is read from disk, so the checks cover what was saved and not what the step held
    // in memory.
    const auto sub = LeerDestino(destino);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(Nombres(*sub), (std::vector<std::string>{"ID", "SEXO", "ITEMS", "ALFA", "ALFA_1", "BETA", "BETA_1"}));
    // Every item column is copied, the last one too; what a brand lacks is "-".
    EXPECT_EQ(ColumnaDe(*sub, "ID"), (std::vector<std::string>{"1", "1", "1", "2", "2", "2"}));
    // Two respondents by three items give six records. The item number runs fastest, while the
    // fixed variables repeat over a respondent's three records.
    EXPECT_EQ(ColumnaDe(*sub, "ITEMS"), (std::vector<std::string>{"1", "2", "3", "1", "2", "3"}));
    EXPECT_EQ(ColumnaDe(*sub, "ALFA"), (std::vector<std::string>{"7", "6", "-", "5", "4", "-"}));
    EXPECT_EQ(ColumnaDe(*sub, "BETA"), (std::vector<std::string>{"8", "2", "5", "3", "9", "1"}));
    // The higher score gets rank 1. Respondent 1 gives item 1 a 7 for Alfa and an 8 for Beta, so
    // ALFA_1 is 2 and BETA_1 is 1; on item 2 the scores 6 and 2 turn it round.
    EXPECT_EQ(ColumnaDe(*sub, "ALFA_1"), (std::vector<std::string>{"2", "1", "-", "1", "2", "-"}));
    EXPECT_EQ(ColumnaDe(*sub, "BETA_1"), (std::vector<std::string>{"1", "2", "-", "2", "1", "-"}));

    // The items' codes by item number, though brand 1 has no label for item 3.
    const TVariable& items = *sub->Variable(sub->IndiceVariable("ITEMS"));
    EXPECT_EQ(items.TipoVisual(), 5);
    ASSERT_EQ(items.NumCodigos(), 3);
    EXPECT_EQ(items.EtiquetaCodigo(2), "Sabor");
    // The definition is the item number inside quotation marks, unlike the bare "1" of the rank
    // row's code below.
    EXPECT_EQ(items.DefinicionCodigo(2), "\"3\"");
    // The target has two bases, 0 and 1, made from the codes of SEXO. ITEMS lists them after -1,
    // in the same order in which the macro below prints BASE TOTAL, Hombre and Mujer.
    ASSERT_EQ(items.NumBases(), 3);
    EXPECT_EQ(items.Bases().Items(), (std::vector<std::int32_t>{-1, 0, 1}));
    ASSERT_EQ(sub->NumBases(), 2);
    EXPECT_EQ(sub->NombreBase(1), "Mujer");
    EXPECT_EQ(sub->DefinicionBase(1), "SEXO=(2)");
    EXPECT_TRUE(sub->Opciones.EliFilTot);
    EXPECT_TRUE(sub->Opciones.EliColTot);

    // A rank row: only "Top", the alias before its "_", no mean nor deviation.
    const auto* rango = dynamic_cast<const TVariableReal*>(sub->Variable(sub->IndiceVariable("ALFA_1")));
    ASSERT_NE(rango, nullptr);
    ASSERT_EQ(rango->NumCodigos(), 1);
    EXPECT_EQ(rango->EtiquetaCodigo(0), "Top");
    EXPECT_EQ(rango->DefinicionCodigo(0), "1");
    EXPECT_EQ(rango->Alias, "ALFA");
    EXPECT_FALSE(rango->MediaAritmetica);
    EXPECT_FALSE(rango->DesviacionTipica);
    // A stacked row covers all three items but takes its text from the first one, hence "Precio"
    // here and in BETA below.
    EXPECT_EQ(rango->Texto(), "Orden: Alfa - Precio");
    const auto* marca = dynamic_cast<const TVariableReal*>(sub->Variable(sub->IndiceVariable("BETA")));
    ASSERT_NE(marca, nullptr);
    EXPECT_EQ(marca->Texto(), "Beta - Precio");

    // The macro is named after the target file, MacroRes_ plus "sub". It puts the four brand rows
    // in columns and ITEMS in rows, with the three bases under it.
    EXPECT_EQ(Leer(Ruta("MacroRes_sub.txt")),
              "Tabulación nueva\nTab. frecuencias\n\n0\n\nTextos tablas\n0\n1\n0\n1\n\nVariables de columnas\n"
              "ALFA\n BASE TOTAL\nALFA_1\n BASE TOTAL\nBETA\n BASE TOTAL\nBETA_1\n BASE TOTAL\n"
              "Variables de filas\nITEMS\n BASE TOTAL\n Hombre\n Mujer\n*SALTPAG\n\nVariables de celdas\n");
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(), "Tabulación RLQ|Se ha generado la macro de tabulación resumen");
    // One accept adds one history entry, and the open study gains no variables from it.
    ASSERT_EQ(historico_->Acciones().size(), acciones_ + 1);
    EXPECT_EQ(historico_->Acciones().back().codigo, 83);
    EXPECT_TRUE(historico_->Acciones().back().texto.starts_with("11#"));
    EXPECT_EQ(NumVariables(), variables_);
}

// The same settings are accepted twice on one target. Then copies of that target, each altered in
// one detail, must be refused.
TEST_F(RLQSubFich, AnExistingTargetTakesTheNewRecordsAfterItsOwnOrIsRefusedUntouched) {
    const std::string destino = Ruta("sub.qtv");
    TRLQSubFich s = Preparado(destino);
    ASSERT_TRUE(s.Aceptar());
    // With the first respondent unselected, the second accept adds the three records of respondent
    // 2 to the six already there, which makes nine.
    E().MarcarSeleccionado(0, false);
    E().RecontarSeleccionados();
    ASSERT_TRUE(s.Aceptar()) << ::testing::PrintToString(Errores());
    auto sub = LeerDestino(destino);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(ColumnaDe(*sub, "ID"), (std::vector<std::string>{"1", "1", "1", "2", "2", "2", "2", "2", "2"}));

    // A target of another layout is refused and left as it was.
    struct Caso {
        const char* variable;
        void (*cambiar)(TVariable&);
        std::string error;
    } casos[] = {
        {"ID", [](TVariable& v) { v.Longitud = 3; }, "La primera longitud de la variable ID no es correcta"},
        {"ITEMS", [](TVariable& v) { v.Longitud = 31; },
         "La longitud de la variable de identificación debe ser al menos de 32"},
        {"ITEMS", [](TVariable& v) { v.SetNombre("ITEM"); },
         "El nombre de la variable de identificación no coincide con el del fichero"},
        {"BETA", [](TVariable& v) { v.SetNombre("GAMMA"); }, "La variable destino BETA no existe en el fichero"},
    };
    // The good file is kept as text and written back at the end of each case, so that the changes
    // do not pile up.
    const std::string correcto = Leer(destino);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.error);
        auto otro = LeerDestino(destino);
        ASSERT_NE(otro, nullptr);
        c.cambiar(*otro->Variable(otro->IndiceVariable(c.variable)));
        ASSERT_TRUE(GuardarEstudio(*otro, destino, true));
        // Makes the open study the active one again after the work on the altered target, since
        // the accept takes its records from there.
        ActivarEstudio(&EstudioActual());
        // Read after the altered target was saved, so the comparison shows what the accept itself
        // did to the file.
        const std::string antes = Leer(destino);
        EXPECT_FALSE(s.Aceptar());
        // Two messages are expected: an error that says which rule failed, and a notice that names
        // the file.
        EXPECT_EQ(Errores().back(), "Comprobando formato de fichero|" + c.error);
        EXPECT_EQ(Avisos(TipoAviso::Informacion).back(),
                  "Copiar variables y/o registros|El fichero " + destino + " no tiene el formato adecuado");
        // Compared inside EXPECT_TRUE so that a failure does not print two whole study files.
        EXPECT_TRUE(Leer(destino) == antes);
        Escribir("sub.qtv", correcto);
    }
}

// Each case spoils one setting of a good step. The accept must fail with its message and leave the
// target, the macro file and the open study as they were.
TEST_F(RLQSubFich, RefusalsLeaveBothStudiesAsTheyWere) {
    struct Caso {
        const char* nombre;
        // A plain function pointer takes lambdas without captures only, so the folder is handed
        // over as a parameter.
        void (*preparar)(TRLQSubFich&, const std::string& carpeta);
        std::string error;
    } casos[] = {
        {"the open study's own file", [](TRLQSubFich& s, const std::string&) { s.Destino = "/datos/ola1.kcx"; },
         "Copiar variables y/o registros|El archivo de destino no puede ser el del estudio abierto"},
        {"no fixed variable", [](TRLQSubFich& s, const std::string&) { s.Fijas.clear(); },
         "Copiar variables y/o registros|Debe seleccionar las variables a copiar"},
        {"a row without a name",
         [](TRLQSubFich& s, const std::string&) {
             s.Matriz.PonerCelda(0, 4, "");
             // The limits are worked out again after the name is cleared, while the row's item
             // cells stay filled.
             s.Matriz.RecalcularLimites();
         },
         "Comprobando nombres de variables|Nombre de variable incorrecto en fila."},
        {"a brand name that is no variable name",
         [](TRLQSubFich& s, const std::string&) { s.Matriz.PonerCelda(0, 2, "1ALFA"); },
         "Nombre|El nombre de la variable debe empezar por una letra"},
        {"an identification name that is no variable name",
         [](TRLQSubFich& s, const std::string&) { s.Matriz.PonerCelda(0, 1, "LOS ITEMS"); },
         "Crear subfichero RLQ|Debe definir un nombre correcto para la variable"},
        {"a target that is no study",
         [](TRLQSubFich& s, const std::string& carpeta) {
             s.Destino = carpeta + "/sub.qtv";
             // The temporary stream closes at the end of the statement, so the text is on disk
             // before the accept tries to open it as a study.
             std::ofstream(s.Destino) << "no es un estudio";
         },
         "Abrir estudio|No se puede abrir el estudio "},
        {"a folder that takes no file",
         [](TRLQSubFich& s, const std::string& carpeta) {
             std::ofstream(carpeta + "/fichero") << "";
             // The parent "folder" is a regular file, so nothing can be created under it and the
             // save fails.
             s.Destino = carpeta + "/fichero/sub.qtv";
         },
         "Guardar estudio...|Error al guardar el estudio"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TRLQSubFich s = Preparado(Ruta("sub.qtv"));
        c.preparar(s, carpeta_);
        // Read after the case was prepared, because that may change the target or write it. A
        // missing target counts as empty text, so creating one with content would also fail the
        // comparison.
        const std::string antes = fs::exists(s.Destino) ? Leer(s.Destino) : std::string();
        // Drops the messages of the preparation, so the last error checked below comes from this
        // accept.
        shell_.Limpiar();
        EXPECT_FALSE(s.Aceptar());
        // Must stop the test when there is no error, since back() on an empty vector is undefined.
        ASSERT_FALSE(Errores().empty());
        // The start is compared because a message may go on after it, as the one about opening a
        // study does.
        EXPECT_TRUE(Errores().back().starts_with(c.error)) << Errores().back();
        EXPECT_TRUE((fs::exists(s.Destino) ? Leer(s.Destino) : std::string()) == antes);
        EXPECT_FALSE(fs::exists(Ruta("MacroRes_sub.txt")));
        EXPECT_EQ(NumVariables(), variables_);
        // This form of remove reports through the code and does not throw. It clears the target
        // one case wrote, so the next starts without a file.
        std::error_code ec;
        fs::remove(Ruta("sub.qtv"), ec);
    }
    // A generation the study lacks leaves the matrix as it was.
    TRLQSubFich s = Preparado(Ruta("sub.qtv"));
    // Asking for generation 7 fails with a message, and the cells from generation 1 are still
    // there.
    EXPECT_FALSE(s.GenerarMatriz("7"));
    EXPECT_EQ(Errores().back(), "Error|No existe el RLQ");
    EXPECT_EQ(s.Matriz.Celda(1, 2), "RLQ01_01_01");
    // Checked after all the refusals, so none of them left a history entry.
    EXPECT_EQ(historico_->Acciones().size(), acciones_);
}

// With no record selected the accept still succeeds. The target has no records but seven
// variables: two fixed, ITEMS, and a score and a rank for each of two brands.
TEST_F(RLQSubFich, AnEmptySelectionStillMakesTheStructureAndTheBases) {
    for (int r = 0; r < E().NumRegistros(); ++r) E().MarcarSeleccionado(r, false);
    E().RecontarSeleccionados();
    TRLQSubFich s = Preparado(Ruta("vacio.qtv"));
    ASSERT_TRUE(s.Aceptar());
    const auto sub = LeerDestino(Ruta("vacio.qtv"));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->NumRegistros(), 0);
    EXPECT_EQ(sub->NumVariables(), 7);
    EXPECT_EQ(sub->NumBases(), 2);
}

// The text is compared at its start and end, then read into two kinds of step to show that both
// find the same settings in it.
TEST_F(RLQSubFich, TheSettingsTextReadsBackHereAndInTheGeneralSubFile) {
    TRLQSubFich s = Preparado(Ruta("sub.qtv"));
    s.Matriz.PonerFiltro(2, "ID>1");
    const std::string fichero = s.GuardarInformacion(Ruta("rlq.txt"));
    ASSERT_FALSE(fichero.empty());
    const std::string texto = Leer(fichero);
    // Each item cell is followed by a tab, so the item that Alfa lacks leaves two tabs in a row
    // before the line end. The name is still "Alfa", since no accept has put it in capitals.
    EXPECT_TRUE(texto.starts_with("Copiar variables y/o registros\n\nArchivo\t" + Ruta("sub.qtv") +
                                  "\nTipoIns\t0\n\nVariables Fijas\nID\nSEXO\n\nMatriz\nITEMS\t1\t2\t3\t\n"
                                  "Alfa\tRLQ01_01_01\tRLQ01_01_02\t\t\n"))
        << texto;
    // The conditions line starts with column 0, so two tabs come before the condition of column 2.
    EXPECT_TRUE(texto.ends_with("\nControles\n\t\tID>1\t\t\nVariables base\nSEXO\n\n\n")) << texto;

    TRLQSubFich leido;
    // Filled beforehand to show that reading replaces the bases and does not add to them.
    leido.Bases = {"ID"};
    ASSERT_TRUE(leido.AbrirInformacion(fichero));
    EXPECT_EQ(leido.Destino, s.Destino);
    EXPECT_EQ(leido.Fijas, s.Fijas);
    EXPECT_EQ(leido.Matriz.Celda(3, 5), "$RLQ01_02_03_1");
    EXPECT_EQ(leido.Matriz.Filtro(2), "ID>1");
    EXPECT_EQ(leido.Bases, std::vector<std::string>{"SEXO"});
    EXPECT_TRUE(leido.Matriz.Marca(3));

    // The general sub-file reads the same step: the file, the fixed variables, the matrix.
    TCopRegVar general;
    ASSERT_TRUE(general.AbrirInformacion(fichero));
    EXPECT_EQ(general.Destino, Ruta("sub.qtv"));
    EXPECT_EQ(general.Factor, 0);
    EXPECT_EQ(general.Fijas, s.Fijas);
    EXPECT_EQ(general.Matriz.Celda(2, 4), "RLQ01_02_02");
    EXPECT_EQ(general.Matriz.Filtro(2), "ID>1");
    // A column without a condition reads back as empty, so the tabs of that line keep the
    // conditions in their columns.
    EXPECT_EQ(general.Matriz.Filtro(0), "");
}

}  // namespace

// The sub-file without its window: placing blocks in the matrix, the settings
// text, the checks, the copy into a new study and the appending to one made
// earlier, the refusals of a target of another layout, the formula variables
// and the saves that must leave an old target as it was.
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../transform/TransformPrueba.h"
#include "SubficheroPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "platform/Cp1252.h"
#include "restructure/CopRegVar.h"
#include "study/AbrirEstudio.h"
#include "study/ConsultasEstudio.h"
#include "study/FicheroEstudio.h"

namespace {

// Checks TCopRegVar, which writes records of the current study into another study file: one for
// each selected record and block column, or one for each selected record when there are only fixed
// variables. Matrix cells are addressed column first, then row. Column 0 holds the identifier's
// name in row 1 and the target variables' names from row 2; each further column holds a header and
// the source variables under it. Tests fill Fijas, Matriz and Destino, call Aceptar, then read the
// target back with LeerDestino, which makes the current study current again. Refusals are checked
// by message and by the target's bytes.
class Subfichero : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        id_ = Variable("ID", 3);
        Valores(id_, {"1", "2", "3"});
        // A battery: item 1 to 3 rated on two scales, P<item>_<scale>.
        const char* valores[3][2][3] = {{{"1", "2", "-"}, {"2", "2", "1"}},
                                        {{"2", "1", "1"}, {"1", "&", "2"}},
                                        {{"1", "1", "2"}, {"2", "1", "1"}}};
        // The table is indexed by item, scale and record, so P2_2 holds 1, & and 2 in the three
        // records.
        for (int item = 1; item <= 3; ++item)
            for (int escala = 1; escala <= 2; ++escala) {
                const int i = Variable("P" + std::to_string(item) + "_" + std::to_string(escala), 1);
                VariablePorIndice(i)->Objeto->AnadirCodigo("Sí", "1");
                VariablePorIndice(i)->Objeto->AnadirCodigo("No", "2");
                // The first code gets a numeric value other than its own text, so a copied code
                // list can be shown to carry it.
                FijarValorNumericoCodigo(E(), i, 0, "10");
                std::vector<std::string> col(valores[item - 1][escala - 1], valores[item - 1][escala - 1] + 3);
                Valores(i, col);
            }
        nombre_ = Variable("NOMBRE", 5);
        Valores(nombre_, {"Ana", "Luis", ""});
        Valores(Variable("PESO", 3), {"1", "2", "3"});
    }
    std::vector<int> Indices(const std::vector<std::string>& nombres) {
        std::vector<int> r;
        // Keeps the order of the names, which decides the cell each variable takes in the matrix.
        for (const std::string& n : nombres) r.push_back(IndiceVariable(n));
        return r;
    }
    // The battery down three columns: rows ITEM1, ITEM2 from P<k>_1, P<k>_2.
    void Bateria(TCopRegVar& c) {
        c.Fijas = {"ID"};
        c.Factor = 2;
        // With a factor of 2 the six names split into three blocks of two: P1_1 and P1_2 fill rows
        // 2 and 3 of column 1, the P2 pair column 2, the P3 pair column 3. ASSERT leaves only this
        // helper on failure, not the test that called it.
        ASSERT_TRUE(c.AnadirBloque(Indices({"P1_1", "P1_2", "P2_1", "P2_2", "P3_1", "P3_2"})));
        // Replaces the headers by 1, 2 and 3, which become the identifier's values in the target's
        // records.
        c.Matriz.Numerar();
        c.Matriz.PonerCelda(0, 2, "ITEM1");
        c.Matriz.PonerCelda(0, 3, "ITEM2");
        c.Destino = Ruta("bateria.kcx");
    }
    static std::string Bytes(const std::string& fichero) {
        // Binary mode, so that two readings can be compared byte for byte.
        std::ifstream in(fichero, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    int id_ = -1;
    int nombre_ = -1;
};

TEST_F(Subfichero, BlocksPlacedDownAColumnOrAcrossARowNameTheirRowsAndHeaders) {
    TCopRegVar c;
    // The beginning both names share, P1_, heads the column, and what is left of each name after
    // it makes the rows: "1" gives ITEM1, "2" gives ITEM2.
    ASSERT_TRUE(c.AnadirBloque(Indices({"P1_1", "P1_2"})));
    EXPECT_EQ(c.Matriz.Celda(0, 1), "IDENTIFICADOR");
    EXPECT_EQ(c.Matriz.Celda(1, 1), "P1_");
    EXPECT_EQ(c.Matriz.Celda(0, 2), "ITEM1");
    EXPECT_EQ(c.Matriz.Celda(0, 3), "ITEM2");
    EXPECT_EQ(c.Matriz.Celda(1, 3), "P1_2");
    // X has moved on to column 2, the first one free, while the last column in use is 1.
    EXPECT_EQ(c.Matriz.X, 2);
    EXPECT_EQ(c.Matriz.UltimaColumna(), 1);
    EXPECT_EQ(c.Matriz.UltimaFila(), 3);

    // Across a row: the common ending names the row, the parts before it head the columns.
    Variable("P1_A", 1);
    Variable("P2_A", 1);
    Variable("P3_A", 1);
    TCopRegVar h;
    h.Horizontal = true;
    ASSERT_TRUE(h.AnadirBloque(Indices({"P1_A", "P2_A", "P3_A"})));
    // The three names share only their ending _A, which goes after ITEM to name the row.
    EXPECT_EQ(h.Matriz.Celda(0, 2), "ITEM_A");
    EXPECT_EQ(h.Matriz.Celda(1, 1), "P1");
    EXPECT_EQ(h.Matriz.Celda(2, 1), "P2");
    EXPECT_EQ(h.Matriz.Celda(3, 1), "P3");
    EXPECT_EQ(h.Matriz.Celda(3, 2), "P3_A");
    // Placed across, the block takes columns 1 to 3 of row 2, and it is Y that moves on, to row 3.
    EXPECT_EQ(h.Matriz.Y, 3);
    EXPECT_EQ(h.Matriz.UltimaColumna(), 3);

    // Names sharing nothing: the free "ITEM" name heads the block.
    Variable("ITEM", 3);
    TCopRegVar libre;
    ASSERT_TRUE(libre.AnadirBloque(Indices({"ID", "NOMBRE"})));
    // ITEM is a variable of the study by now, so the header takes the next free name. With nothing
    // in common to cut off, the row names carry the whole source name, as in ITEMNOMBRE.
    EXPECT_EQ(libre.Matriz.Celda(1, 1), "ITEM_1");
    EXPECT_EQ(libre.Matriz.Celda(0, 3), "ITEMNOMBRE");
}

TEST_F(Subfichero, TheGroupingFactorSplitsTheChoiceIntoBlocksOrRefusesAnIncompleteMatrix) {
    TCopRegVar c;
    c.Factor = 3;
    // Four variables can't fill blocks of three, so the choice is refused whole: no column is in
    // use and not even the identifier's name has been written.
    EXPECT_FALSE(c.AnadirBloque(Indices({"P1_1", "P1_2", "P2_1", "P2_2"})));
    EXPECT_EQ(Errores().back(),
              "Error en el factor de agrupación|El número de variables seleccionadas y el factor de agrupación no "
              "generan una matriz completa");
    EXPECT_EQ(c.Matriz.UltimaColumna(), 0);
    EXPECT_EQ(c.Matriz.Celda(0, 1), "");

    TCopRegVar b;
    Bateria(b);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(b.Matriz.Celda(k, 1), std::to_string(k));
        EXPECT_EQ(b.Matriz.Celda(k, 2), "P" + std::to_string(k) + "_1");
        EXPECT_EQ(b.Matriz.Celda(k, 3), "P" + std::to_string(k) + "_2");
        EXPECT_TRUE(b.Matriz.Marca(k));
    }
    EXPECT_EQ(b.Matriz.UltimaColumna(), 3);
    EXPECT_GE(b.Matriz.NumFilas(), 5);
}

TEST_F(Subfichero, DeletingCellsAndColumnsKeepsMarksFiltersAndExtentsInStep) {
    TCopRegVar c;
    Bateria(c);
    c.Matriz.PonerFiltro(3, "ID>1");
    // Columns 1 and 2 go and column 3 moves to position 1. Its mark and its filter must move with
    // it, or the filter would act on another block.
    c.Matriz.BorrarColumnas(1, 2);
    EXPECT_EQ(c.Matriz.Celda(1, 2), "P3_1");
    EXPECT_TRUE(c.Matriz.Marca(1));
    EXPECT_FALSE(c.Matriz.Marca(2));
    EXPECT_FALSE(c.Matriz.Marca(3));
    EXPECT_EQ(c.Matriz.Filtro(1), "ID>1");
    EXPECT_EQ(c.Matriz.UltimaColumna(), 1);

    // Emptying every block cell clears headers, marks and filters; the row names keep R.
    c.Matriz.EliminarCeldas(1, 2, 6, 7);
    EXPECT_EQ(c.Matriz.UltimaColumna(), 0);
    EXPECT_EQ(c.Matriz.Celda(1, 1), "");
    EXPECT_FALSE(c.Matriz.Marca(1));
    EXPECT_EQ(c.Matriz.Filtro(1), "");
    // The rows still reach 3 because ITEM2 stands in column 0, although no block is left.
    EXPECT_EQ(c.Matriz.UltimaFila(), 3);
    // Without the names and the identifier there is no matrix left.
    c.Matriz.BorrarFilas(1, 3);
    EXPECT_EQ(c.Matriz.UltimaFila(), 0);
    EXPECT_FALSE(c.Matriz.HayMatriz());
}

TEST_F(Subfichero, TheSettingsTextReadsBackFixedListMatrixFiltersAndOptions) {
    const int e = Variable("ADICION", 13);
    VariablePorIndice(e)->Objeto->SetTexto2("ID+PESO");
    TCopRegVar c;
    c.AnadirFijas(Indices({"ADICION", "NOMBRE"}));
    // ADICION is a formula over ID and PESO, so its inputs are added behind the chosen names;
    // otherwise it could not be worked out in the target.
    EXPECT_EQ(c.Fijas, (std::vector<std::string>{"ADICION", "NOMBRE", "ID", "PESO"}));
    c.Factor = 2;
    ASSERT_TRUE(c.AnadirBloque(Indices({"P1_1", "P1_2", "P2_1", "P2_2"})));
    c.Matriz.PonerFiltro(2, "ID>1");
    // Set after the block was placed, so it changes only the TipoIns line of the text and not the
    // cells.
    c.Horizontal = true;
    c.Destino = "/datos/sub.kcx";
    const std::string texto = c.Texto();
    // The second line is the factor. Both blocks are headed P, the beginning that all four chosen
    // names share, not P1_ and P2_.
    EXPECT_TRUE(texto.starts_with("Copiar variables y/o registros\n2\n\nArchivo\t/datos/sub.kcx\nTipoIns\t1\n\n"
                                  "Variables Fijas\nADICION\nNOMBRE\nID\nPESO\n\nMatriz\nIDENTIFICADOR\tP\tP\t"))
        << texto;

    // The study gains a variable between writing and reading, which must not change what is read
    // back.
    Variable("PONDERA", 3);
    TCopRegVar leido;
    LectorParametros l;
    l.AbrirTexto(texto);
    ASSERT_TRUE(leido.Leer(l));
    // Comparing the texts covers the fixed list, cells, filter and options in one go.
    EXPECT_EQ(leido.Texto(), texto);
    EXPECT_EQ(leido.Matriz.UltimaColumna(), 2);
    EXPECT_EQ(leido.Matriz.UltimaFila(), 3);
    EXPECT_TRUE(leido.Matriz.Marca(2));

    // A name the study no longer has is skipped alone; a foreign header changes nothing.
    TCopRegVar falta;
    LectorParametros m;
    // The second line, "uno", is no number: the factor reads as 0 and the rest of the text is
    // still taken.
    m.AbrirTexto("Copiar variables y/o registros\nuno\n\nVariables Fijas\nID\nNADA\nNOMBRE\n\n");
    ASSERT_TRUE(falta.Leer(m));
    EXPECT_EQ(falta.Fijas, (std::vector<std::string>{"ID", "NOMBRE"}));
    EXPECT_EQ(falta.Factor, 0);
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(), std::string(kTituloCopRegVar) + "|No se encuentra la variable NADA");
    LectorParametros x;
    x.AbrirTexto("Copiar variables\n");
    EXPECT_FALSE(falta.Leer(x));
    // The refused text left the list from the earlier reading in place.
    EXPECT_EQ(falta.Fijas.size(), 2U);
}

// A key and its value stand apart by a tab: a value run into its key is
// refused with its line, never cut inside a character and written back.
TEST_F(Subfichero, ASettingsLineWithoutItsTabIsRefusedWithItsNumber) {
    for (const char* linea : {"ArchivoÉxito.kcx", "TipoIns1"}) {
        // Clears the errors of the turn before, since the check below compares the whole list and
        // expects one entry.
        shell_.Limpiar();
        TCopRegVar c;
        LectorParametros l;
        // Title, factor and blank line come first, so the faulty line is the fourth, the number
        // the message gives.
        l.AbrirTexto(std::string("Copiar variables y/o registros\n2\n\n") + linea + "\n", "s.txt");
        EXPECT_FALSE(c.Leer(l)) << linea;
        EXPECT_EQ(Errores(), std::vector<std::string>{std::string(kTituloCopRegVar) +
                                                      "|La línea 4 del archivo s.txt no es correcta"})
            << linea;
        // É takes two bytes in UTF-8. Skipping one byte after "Archivo" as if it were the tab
        // would leave half of it in the destination.
        EXPECT_TRUE(cp1252::IsValidUtf8(c.Texto())) << linea;
    }
    TCopRegVar vacio;
    LectorParametros l;
    l.AbrirTexto("Copiar variables y/o registros\n2\n\nArchivo\nTipoIns\t1\n", "s.txt");
    ASSERT_TRUE(vacio.Leer(l)) << "a key with nothing after it keeps its empty value";
    EXPECT_EQ(vacio.Destino, "");
    // The empty key before it does not stop the reading: TipoIns on the next line still counts.
    EXPECT_TRUE(vacio.Horizontal);
}

TEST_F(Subfichero, TheChecksRefuseInTheirOrderWithTheirMessages) {
    struct Caso {
        const char* que;
        // A plain function pointer, so the lambdas can't capture anything and change only the
        // request they are handed.
        void (*preparar)(TCopRegVar&);
        std::string error;
    } casos[] = {
        {"no fixed variables", [](TCopRegVar& c) { c.Fijas.clear(); },
         "Copiar variables y/o registros|Debe seleccionar las variables a copiar"},
        {"no destination", [](TCopRegVar& c) { c.Destino = "  "; },
         "Copiar variables y/o registros|Debe definir el nombre del archivo de destino"},
        {"the open study's file", [](TCopRegVar& c) { c.Destino = "/datos/ola1"; },
         "Copiar variables y/o registros|El archivo de destino no puede ser el del estudio abierto"},
        {"no identifier", [](TCopRegVar& c) { c.Matriz.PonerCelda(0, 1, " "); },
         "Copiar variables y/o registros|Debe definir el identificador de los registros"},
        {"a row without name", [](TCopRegVar& c) { c.Matriz.PonerCelda(0, 3, ""); },
         "Comprobando nombres de variables|Nombre de variable incorrecto en fila."},
        {"types of a row", [](TCopRegVar& c) { c.Matriz.PonerCelda(2, 3, "NOMBRE"); },
         "Comprobando formato de variables|Los tipos de las variables P1_2 y NOMBRE no coinciden."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        TCopRegVar c;
        // Every case starts from a battery that would be accepted and spoils one thing. A
        // destination or identifier of blanks alone counts as empty. In the last case NOMBRE, a
        // text, joins a row whose first variable, P1_2, is coded.
        Bateria(c);
        caso.preparar(c);
        EXPECT_FALSE(c.Aceptar());
        EXPECT_EQ(Errores().back(), caso.error);
        // The refusal must come before the target is created.
        EXPECT_FALSE(std::filesystem::exists(Ruta("bateria.kcx")));
    }
    EXPECT_TRUE(historico_->Acciones().empty());
}

TEST_F(Subfichero, TheBatteryBecomesOneRecordPerItemAndAppendingContinuesTheNumbering) {
    TCopRegVar c;
    Bateria(c);
    c.Matriz.PonerFiltro(2, "ID<>2");
    c.Matriz.PonerCelda(3, 3, "");  // no source: the dash mark
    ASSERT_TRUE(c.Aceptar());
    auto t = LeerDestino(Ruta("bateria.kcx"));
    ASSERT_TRUE(t);
    // ID, the identifier and the two row variables.
    ASSERT_EQ(t->NumVariables(), 4);
    EXPECT_EQ(t->NombreVariable(1), "IDENTIFICADOR");
    // Records 1 and 3 give three blocks, record 2 loses block 2 to its filter.
    EXPECT_EQ(ColumnaDe(*t, "ID"), (std::vector<std::string>{"1", "1", "1", "2", "2", "3", "3", "3"}));
    // The identifier takes the header of the block a record came from, so the filtered block shows
    // as a gap: 1, 3 for the second record.
    EXPECT_EQ(ColumnaDe(*t, "IDENTIFICADOR"), (std::vector<std::string>{"1", "2", "3", "1", "3", "1", "2", "3"}));
    // Record by record: P1_1, P2_1 and P3_1 give 1, 2, 1 for the first, 2 and 1 for the second
    // without its block 2, and -, 1, 2 for the third.
    EXPECT_EQ(ColumnaDe(*t, "ITEM1"), (std::vector<std::string>{"1", "2", "1", "2", "1", "-", "1", "2"}));
    // Block 3 has no source in this row, so each of its records gets the dash. The & of P2_2 does
    // not appear, as it belongs to the block that the filter removed.
    EXPECT_EQ(ColumnaDe(*t, "ITEM2"), (std::vector<std::string>{"2", "1", "-", "2", "-", "1", "2", "-"}));
    // Row variables: the first block's label and the codes with their numeric values.
    const TVariable* item = t->Variable(t->IndiceVariable("ITEM1"));
    EXPECT_EQ(item->TipoVisual(), 1);
    EXPECT_EQ(item->NumCodigos(), 2);
    // The value set in the fixture, so the numeric values travel with the codes.
    EXPECT_EQ(ValorNumericoCodigo(*t, t->IndiceVariable("ITEM1"), 0), "10");
    // The copy goes through the records but must leave the current one at position 2.
    EXPECT_EQ(EstudioActual().RegistroActual(), 2);
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 13);

    // The same request again appends after the last record.
    TCopRegVar otra;
    Bateria(otra);
    E().MarcarSeleccionado(0, false);
    // The count of selected records does not follow a single mark by itself, so it is renewed
    // after the change.
    E().RecontarSeleccionados();
    ASSERT_TRUE(otra.Aceptar());
    t = LeerDestino(Ruta("bateria.kcx"));
    ASSERT_TRUE(t);
    // Two selected records by three blocks, this time without the filter, add six to the eight
    // there. The new ones fill positions 8 to 13, from ID 2 in block 1 to ID 3 in block 3.
    EXPECT_EQ(t->NumRegistros(), 8 + 6);
    EXPECT_EQ(t->LeerValor(8, t->IndiceVariable("ID")), "2");
    EXPECT_EQ(t->LeerValor(13, t->IndiceVariable("IDENTIFICADOR")), "3");
}

TEST_F(Subfichero, AnExistingTargetOfAnotherLayoutIsRefusedByEachCheckAndLeftAsItWas) {
    TCopRegVar hecha;
    Bateria(hecha);
    ASSERT_TRUE(hecha.Aceptar());
    const std::string antes = Bytes(Ruta("bateria.kcx"));
    struct Caso {
        const char* que;
        void (*preparar)(TCopRegVar&);
        std::string error;
    } casos[] = {
        {"one more variable", [](TCopRegVar& c) { c.Fijas.push_back("NOMBRE"); },
         "Comprobando formato de fichero|El número de variables no es el correcto"},
        {"another type", [](TCopRegVar& c) { c.Fijas = {"NOMBRE"}; },
         "Comprobando formato de fichero|El tipo de la variable NOMBRE no es correcto"},
        {"another identifier", [](TCopRegVar& c) { c.Matriz.PonerCelda(0, 1, "CLAVE"); },
         "Comprobando formato de fichero|El nombre de la variable de identificación no coincide con el del fichero"},
        {"a missing row", [](TCopRegVar& c) { c.Matriz.PonerCelda(0, 3, "ITEMX"); },
         "Comprobando formato de fichero|La variable destino ITEMX no existe en el fichero"},
        {"a row of another type", [](TCopRegVar& c) {
             // All three blocks change, so the row agrees with itself. With only one changed, the
             // comparison inside the row would refuse it first, with another message.
             for (int k = 1; k <= 3; ++k) c.Matriz.PonerCelda(k, 3, "NOMBRE");
         },
         "Comprobando formato de fichero|El tipo de la variable ITEM2 no es correcto"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        TCopRegVar c;
        Bateria(c);
        caso.preparar(c);
        EXPECT_FALSE(c.Aceptar());
        EXPECT_EQ(Errores().back(), caso.error);
        // The error tells the detail, and a notice after it names the file.
        EXPECT_EQ(Avisos(TipoAviso::Informacion).back(),
                  "Copiar variables y/o registros|El fichero " + Ruta("bateria.kcx") + " no tiene el formato adecuado");
        EXPECT_EQ(Bytes(Ruta("bateria.kcx")), antes);
    }

    // An identifier shorter than 32 characters.
    auto t = LeerDestino(Ruta("bateria.kcx"));
    t->Variable(1)->Longitud = 20;
    ASSERT_TRUE(GuardarEstudio(*t, Ruta("corto.kcx"), true));
    // The requests take their source variables from the current study, so it is made current again
    // after working on the other one.
    ActivarEstudio(&EstudioActual());
    TCopRegVar corto;
    Bateria(corto);
    // Must come after Bateria, which sets its own destination.
    corto.Destino = Ruta("corto.kcx");
    EXPECT_FALSE(corto.Aceptar());
    EXPECT_EQ(Errores().back(),
              "Comprobando formato de fichero|La longitud de la variable de identificación debe ser al menos de 32");

    // A file that is no study.
    std::ofstream(Ruta("roto.kcx")) << "nada";
    // The unnamed stream above is destroyed at the end of its statement, so the text is on disk
    // before the copy opens the file.
    TCopRegVar roto;
    Bateria(roto);
    roto.Destino = Ruta("roto.kcx");
    EXPECT_FALSE(roto.Aceptar());
    EXPECT_EQ(Errores().back(), "Abrir estudio|No se puede abrir el estudio " + Ruta("roto.kcx"));
    EXPECT_EQ(Bytes(Ruta("roto.kcx")), "nada");
}

TEST_F(Subfichero, ASaveIntoAReadOnlyFolderLeavesTheOldTargetIntact) {
    std::filesystem::create_directories(Ruta("solo"));
    TCopRegVar c;
    Bateria(c);
    c.Destino = Ruta("solo/bateria.kcx");
    // The first copy is made while the folder can be written; its bytes are the ones the failed
    // save must preserve.
    ASSERT_TRUE(c.Aceptar());
    const std::string antes = Bytes(c.Destino);
    std::filesystem::permissions(Ruta("solo"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Root writes into read-only folders: a file-size limit makes its save fail as well.
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    const bool raiz = ::geteuid() == 0;
    if (raiz) {
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, the write
        // fails with an error that the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit is the size of the present target. The second copy appends records, so its
        // file needs more than that. The hard limit stays as it was, so the soft one can be raised
        // again.
        const rlimit corto{static_cast<rlim_t>(antes.size()), limite.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &corto);
    }
    TCopRegVar otra;
    Bateria(otra);
    otra.Destino = Ruta("solo/bateria.kcx");
    // Kept in a variable, not checked at once, so that the size limit and the permissions are
    // restored before a check can end the test.
    const bool aceptada = otra.Aceptar();
    if (raiz) ::setrlimit(RLIMIT_FSIZE, &limite);
    std::filesystem::permissions(Ruta("solo"), std::filesystem::perms::owner_all);
    EXPECT_FALSE(aceptada);
    EXPECT_EQ(Errores().back(), "Guardar estudio...|Error al guardar el estudio");
    EXPECT_EQ(Bytes(Ruta("solo/bateria.kcx")), antes);
    // Only the first copy is in the history; the failed one leaves no entry.
    EXPECT_EQ(historico_->Acciones().size(), 1U);
}

TEST_F(Subfichero, FixedVariablesOnlyCopyOneRecordPerSelectedRecordAndFormulasTravelOrBecomeValues) {
    const int suma = Variable("ADICION", 13);
    VariablePorIndice(suma)->Objeto->SetTexto2("ID*2");
    const int doble = Variable("DOBLE", 13);
    VariablePorIndice(doble)->Objeto->SetTexto2("ID+PESO");
    E().MarcarSeleccionado(1, false);
    E().RecontarSeleccionados();
    TCopRegVar c;
    // ID is among the fixed variables and PESO is not, so ADICION has its input in the target and
    // DOBLE lacks one of its two.
    c.Fijas = {"ID", "NOMBRE", "ADICION", "DOBLE"};
    // Given without extension; the file made is plano.kcx.
    c.Destino = Ruta("plano");
    ASSERT_TRUE(c.Aceptar());
    auto t = LeerDestino(Ruta("plano.kcx"));
    ASSERT_TRUE(t);
    EXPECT_EQ(ColumnaDe(*t, "ID"), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(ColumnaDe(*t, "NOMBRE"), (std::vector<std::string>{"Ana", ""}));
    // ADICION's inputs travel: it stays a formula; DOBLE's do not: its values are data.
    EXPECT_EQ(t->Variable(t->IndiceVariable("ADICION"))->TipoVisual(), 13);
    EXPECT_EQ(t->Variable(t->IndiceVariable("ADICION"))->Expresion(), "ID*2");
    EXPECT_EQ(t->Variable(t->IndiceVariable("DOBLE"))->TipoVisual(), 3);
    // ID+PESO for the two selected records: 1+1 and 3+3.
    EXPECT_EQ(ColumnaDe(*t, "DOBLE"), (std::vector<std::string>{"2", "6"}));
    // Both variables share one notice, with a carriage return between their lines.
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(),
              std::string(kTituloCopRegVar) +
                  "|La variable ADICION se copia con su fórmula\rLa variable DOBLE se copia con sus valores");

    // A virtual variable without its inputs keeps its answers as a multiple variable.
    const int virtual_ = Variable("TRAMO", 14);
    VariablePorIndice(virtual_)->Objeto->AnadirCodigo("Bajo", "ID<2");
    VariablePorIndice(virtual_)->Objeto->AnadirCodigo("Alto", "ID>1");
    TCopRegVar v;
    v.Fijas = {"TRAMO"};
    v.Destino = Ruta("virtual.kcx");
    ASSERT_TRUE(v.Aceptar());
    t = LeerDestino(Ruta("virtual.kcx"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Variable(0)->TipoVisual(), 2);
    EXPECT_EQ(t->Variable(0)->EtiquetaCodigo(1), "Alto");
    // Record 2 is still unselected. ID 1 meets the first condition and gives code 1, ID 3 meets
    // the second and gives code 2.
    EXPECT_EQ(ColumnaDe(*t, "TRAMO"), (std::vector<std::string>{"1", "2"}));

    // Row names without a block column: the variables and no records.
    TCopRegVar filas;
    filas.Fijas = {"ID"};
    filas.Matriz.PonerCelda(0, 1, "CLAVE");
    filas.Matriz.PonerCelda(0, 2, "ITEMA");
    // The cells were written one by one, so the extents are worked out again before the copy
    // relies on them.
    filas.Matriz.RecalcularLimites();
    filas.Destino = Ruta("filas.kcx");
    ASSERT_TRUE(filas.Aceptar());
    t = LeerDestino(Ruta("filas.kcx"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->NumVariables(), 3);
    EXPECT_EQ(t->NumRegistros(), 0);
    // No block gives the row a source variable to take a type from, so ITEMA is created as text,
    // the type of NOMBRE.
    EXPECT_EQ(t->Variable(2)->TipoVisual(), 5);
}

TEST_F(Subfichero, RowNamesAreMadeValidAndUniqueAndAWrongIdentifierStopsTheCopy) {
    TCopRegVar c;
    Bateria(c);
    c.Matriz.PonerCelda(0, 3, "ITEM1");
    // Building the template corrects the names in the matrix itself: the second ITEM1 becomes
    // ITEM1_1, so the two rows don't meet in one target variable.
    ASSERT_TRUE(c.CrearPlantilla());
    EXPECT_EQ(c.Matriz.Celda(0, 3), "ITEM1_1");
    // The source of a row is found through its cells, so renaming the row does not lose it; the
    // first block supplies it.
    EXPECT_EQ(c.VariableFuenteDeFila(3), IndiceVariable("P1_2"));

    TCopRegVar mal;
    Bateria(mal);
    // A name starting with a digit. Unlike a row name, the identifier is not put right but
    // refused, and no file is made.
    mal.Matriz.PonerCelda(0, 1, "1CLAVE");
    EXPECT_FALSE(mal.Aceptar());
    EXPECT_EQ(Errores().back(), std::string(kTituloCopRegVar) + "|Debe definir un nombre correcto para la variable");
    EXPECT_FALSE(std::filesystem::exists(Ruta("bateria.kcx")));
}

}  // namespace

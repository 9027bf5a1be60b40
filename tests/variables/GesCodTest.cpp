// The code management dialog's working copy: typing, checking, pasting,
// deleting and moving codes, and writing them back to the variables with
// their attachments and sorting exceptions following their codes.
#include "EstudioVariables.h"
#include "model/CodigoList.h"
#include "variables/GesCod.h"

namespace {

// The tests edit a TGesCod's copy of P1 (codes 1 to 3, labels C1 to C3) and then look at the
// variable, which must change only through Aceptar. The two Etiquetas overloads read one side
// each. Grid rows count from 1 and codes from 0, so row 2 is code 1.
class GesCod : public EstudioVariables {
protected:
    void SetUp() override {
        EstudioVariables::SetUp();
        p1_ = Crear("P1", 1);
        Codigos(p1_, 3);
        Registros(1);
    }
    static std::vector<std::string> Etiquetas(const TVariable& v) {
        std::vector<std::string> e;
        for (int c = 0; c < v.NumCodigos(); ++c) e.push_back(v.EtiquetaCodigo(c));
        return e;
    }
    static std::vector<std::string> Etiquetas(const TGesCod& d) {
        std::vector<std::string> e;
        for (const TCodigoEditado& c : d.Copia().Codigos) e.push_back(c.etiqueta);
        return e;
    }
    // Types a new code into the blank row as a user does: label, then definition.
    static bool Teclear(TGesCod& d, const std::string& etiqueta, const std::string& definicion) {
        d.Guardar(1, d.UltimaFila(), etiqueta);
        return d.Guardar(2, d.UltimaFila(), definicion);
    }
    int p1_ = -1;
};

TEST_F(GesCod, ANewCategoricalCodeIsProposedTheNumberAfterTheLargestClosedBound) {
    const int v = Crear("V", 1);
    V(v).AnadirCodigo("Uno", "1");
    V(v).AnadirCodigo("Varios", "2_5");
    V(v).AnadirCodigo("Muchos", "7_");
    TGesCod d({v});
    // The bounds that count are 1, 5 from "2_5" and 7 from "7_", whose open end gives nothing, so
    // the proposal is 7 + 1 = 8.
    EXPECT_EQ(d.TextoEditor(2, d.UltimaFila()), "8");
    EXPECT_EQ(d.TextoEditor(1, d.UltimaFila()), "");

    TGesCod vacia({Crear("SIN", 1)});
    // An uncoded variable still shows two rows, the heading and the blank row.
    EXPECT_EQ(vacia.Filas(), 2);
    EXPECT_EQ(vacia.TextoEditor(2, 1), "1");
    TGesCod texto({Crear("T", 5)});
    EXPECT_EQ(texto.TextoEditor(2, 1), "") << "only categorical and multiple variables get a proposal";
    // Row number, label and definition: a variable of this type has no column for the value.
    EXPECT_EQ(texto.Columnas(), 3);
}

TEST_F(GesCod, ATypedCodeJoinsTheCopyWithItsLineBreaksAndTheGridShowsIt) {
    TGesCod d({p1_});
    // A value typed before the label and definition waits in the blank row and must go along when
    // the code joins.
    d.Guardar(3, d.UltimaFila(), "2,5");
    ASSERT_TRUE(Teclear(d, "Sí<br>mucho", "4"));
    EXPECT_EQ(d.NumCodigos(), 4);
    EXPECT_EQ(d.Celda(1, 4), "Sí<BR>mucho");
    EXPECT_EQ(d.Celda(3, 4), "2,5");
    EXPECT_EQ(d.Celda(0, 4), "4");
    EXPECT_EQ(d.Celda(1, 5), "") << "a blank row follows";
    EXPECT_EQ(V(p1_).NumCodigos(), 3) << "nothing reaches the variable before Aceptar";
    ASSERT_TRUE(d.Aceptar());
    EXPECT_EQ(V(p1_).EtiquetaCodigo(3), "Sí<BR>mucho");
    EXPECT_EQ(V(p1_).ValorNumericoCodigo(3), "2,5");
}

TEST_F(GesCod, TheCheckReportsTheFirstFaultyRowOnItsCellAndAcceptsNothing) {
    struct Caso {
        const char* nombre;
        std::string etiqueta, definicion, valor;
        const char* mensaje;
        int columna;
    };
    const Caso casos[] = {
        {"definition without label", "", "5", "", "El nombre del código no puede estar vacío", 1},
        {"label without definition", "Cinco", "", "", "Definición de código incorrecta", 2},
        {"definition of another type", "Cinco", "\"A\"", "", "Definición de código incorrecta", 2},
        {"value that is no number", "Cinco", "5", "abc", "Valor de Marca de Clase incorrecto", 3},
    };
    for (const Caso& c : casos) {
        // Messages pile up in the shell, so they are cleared to keep one case from passing on the
        // text of an earlier one.
        shell_.Limpiar();
        TGesCod d({p1_});
        d.Guardar(2, 2, "2");
        d.Guardar(1, 2, c.etiqueta);
        d.Guardar(2, 2, c.definicion);
        d.Guardar(3, 2, c.valor);
        EXPECT_FALSE(d.Aceptar()) << c.nombre;
        EXPECT_TRUE(Dijo(c.mensaje)) << c.nombre;
        // The fault names a grid cell, row and column, so that the dialog can place the user on
        // it.
        EXPECT_EQ(d.UltimoFallo().fila, 2) << c.nombre;
        EXPECT_EQ(d.UltimoFallo().columna, c.columna) << c.nombre;
        EXPECT_EQ(V(p1_).EtiquetaCodigo(1), "C2") << c.nombre;
    }
    TGesCod d({p1_});
    // Label and definition are both emptied while the value stays, which separates this row from
    // the first case, where a definition without a label fails.
    d.Guardar(3, 1, "7");
    d.Guardar(1, 1, "");
    d.Guardar(2, 1, "");
    EXPECT_TRUE(d.ValidarCodigos()) << "a row holding only a value passes";
}

TEST_F(GesCod, ANewCodeThatFailsTheCheckIsNotAppended) {
    TGesCod d({p1_});
    // "x" is no definition for this type of variable. The copy keeps its three codes, and the
    // fault is on row 4, the blank row where the text was typed.
    EXPECT_FALSE(Teclear(d, "Mal", "x"));
    EXPECT_EQ(d.NumCodigos(), 3);
    EXPECT_EQ(d.UltimoFallo().fila, 4);
    EXPECT_EQ(d.Celda(1, 4), "Mal") << "the row stays to be mended";
}

TEST_F(GesCod, EditingTwoVariablesGivesBothTheSameCodesGroupsAndVisibleFlags) {
    const int p2 = Crear("P2", 1);
    Codigos(p2, 1, "Otro");
    // The copy starts from the first variable's codes, so on accepting, the single code of P2 is
    // replaced by the three of P1.
    TGesCod d({p1_, p2});
    const int g = d.Copia().AnadirGrupo("Grupo1", -1);
    d.Copia().SetGrupoCodigo(1, g);
    d.Copia().Codigos[2].visible = false;
    // The asterisk beside the row number marks a code that is not visible.
    EXPECT_EQ(d.Celda(0, 3), "3*");
    ASSERT_TRUE(d.Aceptar());
    for (int v : {p1_, p2}) {
        EXPECT_EQ(Etiquetas(V(v)), (std::vector<std::string>{"C1", "C2", "C3"}));
        ASSERT_EQ(V(v).Codigos().NumGrupos(), 1);
        EXPECT_EQ(V(v).Codigos().GrupoCodigo(1), 0);
        // -1 stands for a code outside any group.
        EXPECT_EQ(V(v).Codigos().GrupoCodigo(0), -1);
        EXPECT_FALSE(V(v).CodigoVisible(2));
    }
    EXPECT_TRUE(E().Modificado);
}

TEST_F(GesCod, DeletingAndMovingCodesMovesTheirAttachmentsAndSortingExceptions) {
    for (int c = 4; c <= 5; ++c) V(p1_).AnadirCodigo("C" + std::to_string(c), std::to_string(c));
    // Attachments pair a code index with a base number. Those of codes 0, 1 and 3 must follow C1,
    // C2 and C4; -2 is a special row, not a code, and must not be renumbered.
    V(p1_).AnadirBaseCodigo(0, 7, true);
    V(p1_).AnadirBaseCodigo(1, 8, false);
    V(p1_).AnadirBaseCodigo(3, 9, false);
    V(p1_).AnadirBaseCodigo(-2, 6, true);
    V(p1_).CodigosExceptoOrden.Anadir(4);
    V(p1_).CodigosExceptoOrden.Anadir(1);
    TGesCod d({p1_});
    shell_.AgregarRespuesta(kRespuestaSi);
    // Deleting asks first, hence the queued Yes. C2 goes, leaving C1, C3, C4, C5, so the move
    // below takes C5 from row 4, not 5.
    ASSERT_TRUE(d.Eliminar(2, 2));
    d.MoverFila(4, 1);
    EXPECT_EQ(Etiquetas(d), (std::vector<std::string>{"C5", "C1", "C3", "C4"}));
    ASSERT_TRUE(d.Aceptar());
    ASSERT_EQ(V(p1_).NumBasesCodigo(), 3);
    // C1 went from 0 to 1 and keeps base 7. C4 dropped to 2 with the deletion and returned to 3
    // with the move, keeping base 9. Base 8 went with C2.
    EXPECT_EQ(V(p1_).CodigoDeBaseCodigo(0), 1);
    EXPECT_EQ(V(p1_).BaseDeBaseCodigo(0), 7);
    EXPECT_EQ(V(p1_).CodigoDeBaseCodigo(1), 3);
    EXPECT_EQ(V(p1_).BaseDeBaseCodigo(1), 9);
    EXPECT_EQ(V(p1_).CodigoDeBaseCodigo(2), -2) << "special rows keep their attachments";
    // Exception 4 was C5, now at 0; exception 1 was C2 and disappears with it.
    EXPECT_EQ(V(p1_).CodigosExceptoOrden.Items(), (std::vector<std::int32_t>{0})) << "C5 moved first, C2 went";
}

TEST_F(GesCod, PastingOverSeveralRowsReplacesThemAndAtOneRowInsertsBeforeIt) {
    TGesCod d({p1_});
    d.Pegar("A\t10\t1\r\nB\t11\r\n", 2, 3);
    EXPECT_EQ(Etiquetas(d), (std::vector<std::string>{"C1", "A", "B"}));
    EXPECT_EQ(d.Copia().Codigos[1].valor, "1");
    // The same row given as start and end means insertion, so C1 moves down instead of being
    // replaced. The empty third field is no fault.
    d.Pegar("X<br>Y\t12\t\r\n", 1, 1);
    EXPECT_EQ(Etiquetas(d), (std::vector<std::string>{"X<BR>Y", "C1", "A", "B"}));
    d.Pegar("Z\t13", d.UltimaFila(), d.UltimaFila());
    EXPECT_EQ(Etiquetas(d).back(), "Z") << "a last line without its end counts, and goes before the blank row";
    EXPECT_FALSE(Dijo("El número de columnas en el portapapeles excede"));
    // Text beyond the third field brings the message, but the row is still pasted with the fields
    // that fit.
    d.Pegar("W\t14\t\t\tsobra\r\n", d.UltimaFila(), d.UltimaFila());
    EXPECT_TRUE(Dijo("El número de columnas en el portapapeles excede"));
    EXPECT_EQ(Etiquetas(d).back(), "W");
    ASSERT_TRUE(d.Aceptar());
    EXPECT_EQ(V(p1_).NumCodigos(), 6);
}

TEST_F(GesCod, CopiedRowsAlwaysCarryThreeFieldsAndPasteBackAsTheSameCodes) {
    const int t = Crear("T", 5);
    V(t).AnadirCodigo("Madrid", "\"M\"");
    TGesCod d({t});
    const std::string texto = d.Copiar(1, d.UltimaFila());
    // Each field is followed by a tab, even the value this variable does not show, and the blank
    // row is copied as three empty fields.
    EXPECT_EQ(texto, "Madrid\t\"M\"\t\t\r\n\t\t\t\r\n");
    // Pasting at a single row inserts, so the copied code appears twice instead of replacing
    // itself.
    d.Pegar(d.Copiar(1, 1), 1, 1);
    EXPECT_EQ(Etiquetas(d), (std::vector<std::string>{"Madrid", "Madrid"}));
}

TEST_F(GesCod, CancelAsksOnlyWhenSomethingChanged) {
    TGesCod d({p1_});
    EXPECT_TRUE(d.Cancelar());
    EXPECT_TRUE(shell_.Avisos().empty());
    d.MoverFila(3, 1);
    shell_.AgregarRespuesta(kRespuestaNo);
    // No keeps the dialog open with its changes; Yes gives them up, and P1 still begins with C1.
    EXPECT_FALSE(d.Cancelar());
    EXPECT_TRUE(Dijo("Se han modificado algunos códigos"));
    shell_.AgregarRespuesta(kRespuestaSi);
    EXPECT_TRUE(d.Cancelar());
    EXPECT_EQ(V(p1_).EtiquetaCodigo(0), "C1");
}

TEST_F(GesCod, AVirtualVariablesDefinitionsAreConditions) {
    const int v = Crear("VIR", 14);
    TGesCod d({v});
    EXPECT_TRUE(d.Virtual());
    EXPECT_FALSE(Teclear(d, "Mal", "P1="));
    // The failed text is still in the blank row, and typing again overwrites it, so "Bien" becomes
    // the first code.
    EXPECT_TRUE(Teclear(d, "Bien", "P1=1"));
    ASSERT_TRUE(d.Aceptar());
    EXPECT_EQ(V(v).EtiquetaCodigo(0), "Bien");
}

}  // namespace

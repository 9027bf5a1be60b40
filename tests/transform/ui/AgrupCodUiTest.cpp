// "Agrupar códigos" as a person uses it: the two lists, the table of jobs as
// painted and the kind list over its cell; and replayed from the history:
// the same variable and codes as by hand.
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <gtest/gtest.h>

#include "../TransformPrueba.h"
#include "TextosCeldas.h"
#include "VentanasPrueba.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/StringGrid.h"
#include "shell/ui/FRPrinc.h"
#include "transform/ui/FRAgrupCod.h"

namespace {

// A source variable and a group variable are paired into a job, and accepting the dialog turns the
// job into a new variable, $MARCA, with the source's codes plus the group's totals. The first test
// follows the lists, the table and the kind list laid over a cell up to a refused accept. The
// second accepts a job by hand, changes the source data and runs the history entry, which rebuilds
// the dialog through the factory registered here. Codes are compared as label=definition, so that
// labels, definitions and order are checked together.
const RegistroVentanaPrueba kAgrupCod("TFormAgrupCod", [](ContextoVentana& c) {
    return std::make_unique<TFormAgrupCod>(&c.Principal()); });

class AgrupCodUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        marca_ = Variable("MARCA", 1);
        for (const auto& [etiqueta, valor] : {std::pair{"A", "1"}, {"B", "2"}, {"C", "3"}})
            ASSERT_GE(VariablePorIndice(marca_)->Objeto->AnadirCodigo(etiqueta, valor), 0);
        const int g = Variable("GDC_M", 1);
        // The definition 1_2 takes in codes 1 and 2 of MARCA; C, with 3, stays outside the group.
        ASSERT_GE(VariablePorIndice(g)->Objeto->AnadirCodigo("AB", "1_2"), 0);
        // A numeric variable, there to show that neither list offers it.
        Variable("LIBRE", 3);
        // One value inside the group, one outside it and one empty.
        Valores(marca_, {"1", "3", ""});
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
    std::vector<std::string> Codigos(int variable) {
        const TVariable& v = *VariablePorIndice(variable)->Objeto;
        std::vector<std::string> c;
        for (int i = 0; i < v.NumCodigos(); ++i) c.push_back(v.EtiquetaCodigo(i) + "=" + v.DefinicionCodigo(i));
        return c;
    }
    int marca_ = -1;
};

TEST_F(AgrupCodUi, TheTableShowsTheJobsAndTheKindListSitsOverItsCell) {
    TFormAgrupCod d(nullptr);
    d.show();
    EXPECT_TRUE(EstructuraBloqueada());
    EXPECT_EQ(Textos(*d.ListBoxOri()), (std::vector<std::string>{"MARCA"}));
    EXPECT_EQ(Textos(*d.ListBoxGrup()), (std::vector<std::string>{"GDC_M"}));
    // With no jobs the table still keeps one blank row under its header.
    EXPECT_EQ(TextosCeldas(*d.StringGrid()), (std::vector<std::string>{"Origen|Grupos|Tipo total", "||"}));
    d.ListBoxOri()->item(0)->setSelected(true);
    d.btnATaulaClick();
    // A source alone makes no job; the warning appears and the table is left for the next attempt.
    EXPECT_EQ(shell_.Avisos().back().texto, "Seleccione una variable grupo");
    d.ListBoxOri()->item(0)->setSelected(true);
    // MARCA is added to the groups and also stays among the sources, as its use as a source just
    // below shows.
    d.btnAGrupClick();
    EXPECT_EQ(Textos(*d.ListBoxGrup()), (std::vector<std::string>{"GDC_M", "MARCA"}));
    d.ListBoxGrup()->setCurrentRow(0);
    d.ListBoxOri()->item(0)->setSelected(true);
    d.btnATaulaClick();
    EXPECT_EQ(TextosCeldas(*d.StringGrid()),
              (std::vector<std::string>{"Origen|Grupos|Tipo total", "MARCA|GDC_M|Al principio"}));
    // Row first, then column: row 1 is the first job under the header and column 2 its total type.
    d.StringGridClick(1, 2);
    EXPECT_TRUE(d.cmbTipus()->isVisible());
    // The kind list must cover exactly the cell it edits.
    EXPECT_EQ(d.cmbTipus()->geometry(), d.StringGrid()->visualItemRect(d.StringGrid()->item(1, 2)));
    d.cmbTipus()->setCurrentIndex(4);
    // The test calls the selection handler itself; that call hides the list and writes the chosen
    // kind, here index 4, into the cell.
    d.cmbTipusSelect();
    EXPECT_FALSE(d.cmbTipus()->isVisible());
    EXPECT_EQ(TextosCeldas(*d.StringGrid())[1], "MARCA|GDC_M|Sólo totales");
    // The current row tells the button which job to remove; removing the last job brings the blank
    // row back.
    d.StringGrid()->setCurrentCell(1, 0);
    d.btnLlevaTaulaClick();
    EXPECT_EQ(TextosCeldas(*d.StringGrid()), (std::vector<std::string>{"Origen|Grupos|Tipo total", "||"}));
    d.btnRestClick();
    EXPECT_TRUE(Textos(*d.ListBoxGrup()).empty());
    d.btnAceptarClick();
    // An accept with no jobs gives an error and does not close the dialog as accepted.
    EXPECT_EQ(Errores().back(), "Agrupar códigos|Debe definir variables a analizar");
    EXPECT_NE(d.result(), QDialog::Accepted);
}

TEST_F(AgrupCodUi, TheHistoryReplaysWhatWasDoneByHand) {
    {
        TFormAgrupCod d(nullptr);
        d.ListBoxGrup()->setCurrentRow(0);
        d.ListBoxOri()->item(0)->setSelected(true);
        d.btnATaulaClick();
        d.StringGridClick(1, 2);
        // Index 5 gives the numbered form: A and B get the prefix (1), and the group's code
        // becomes AB (Total 1), placed after the codes.
        d.cmbTipus()->setCurrentIndex(5);
        d.cmbTipusSelect();
        d.chkSubs()->setChecked(true);
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_FALSE(EstructuraBloqueada());
    const int nueva = IndiceVariable("$MARCA");
    ASSERT_GE(nueva, 0);
    const std::vector<std::string> aMano = Codigos(nueva);
    EXPECT_EQ(aMano, (std::vector<std::string>{"(1) A=1", "(1) B=2", "C=3", "AB (Total 1)=1_2"}));
    // The new variable keeps the source's values as they are, the empty one included; the total
    // exists as a code definition and not as a stored value.
    EXPECT_EQ(Columna(nueva), (std::vector<std::string>{"1", "3", ""}));

    ASSERT_EQ(historico_->Acciones().size(), 1U);
    // New source data makes the replay provable: a $MARCA left from the first run would still hold
    // 1, 3 and empty.
    Valores(marca_, {"2", "2", "2"});
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    // MARCA, GDC_M, LIBRE and one $MARCA: the replay replaces the earlier result instead of adding
    // a fifth variable.
    EXPECT_EQ(NumVariables(), 4);
    // Looked up again by name, since the index from before the replay need not hold.
    const int repetida = IndiceVariable("$MARCA");
    EXPECT_EQ(Codigos(repetida), aMano);
    EXPECT_EQ(Columna(repetida), (std::vector<std::string>{"2", "2", "2"}));
}

}  // namespace

// The analysis of variance and point-biserial dialogs as a person uses
// them: the boxes each kind shows, the buttons that take the variable
// selected first, the checks that keep the dialog open, a factor without
// codes coded only for the run, the filter applied at accept and the
// selection given back at close, and both dialogs recorded as macro steps
// and replayed by the macro interpreter and by the history.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "../../transform/TransformPrueba.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "output/DocumentoResultados.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"
#include "stats/ui/FRAnova.h"
#include "stats/ui/FRCorBiPun.h"

namespace {

// Drives the variance and point-biserial dialogs through their widgets and button handlers against
// a six-case table, then checks the notices, the saved settings text and the results text. The
// registrations bind window names to builders, with one class serving both variance kinds through
// the number 5 or 6. The fixture's creation order fixes the row numbers the tests select. Results
// accumulate within a test, so the recording tests count a title before and after: one accepted
// run, a macro replay and a history replay must give one, two and three times the same count.
const RegistroVentanaPrueba kAnovaUno("TformAnovaDlg", [](ContextoVentana& c) {
    return std::make_unique<TformAnovaDlg>(&c.Principal(), 5); });
const RegistroVentanaPrueba kAnovaDos("TformAnovaDlg_Dos", [](ContextoVentana& c) {
    return std::make_unique<TformAnovaDlg>(&c.Principal(), 6); });
const RegistroVentanaPrueba kBiserial("TformCorBiPunDlg", [](ContextoVentana& c) {
    return std::make_unique<TformCorBiPunDlg>(&c.Principal()); });

// Variables are created as EDAD, NOTA, SEXO, ZONA, NOMBRE, and the tests rely on that order: rows
// 0, 2 and 3 of the variance list are EDAD, SEXO and ZONA, and ZONA is also looked up as variable
// 3. A new variable belongs at the end, and it changes the expected list counts.
class AnovaUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        Valores(Variable("EDAD", 3), {"20", "30", "40", "50", "60", "35"});
        Valores(Variable("NOTA", 4), {"1", "3", "2", "5", "4", "4"});
        sexo_ = Variable("SEXO", 1);
        // SEXO gets codes while ZONA, created with the same type argument, gets none. That
        // difference is what the test of the uncoded factor needs.
        E().Variable(sexo_)->AnadirCodigo("Hombre", "1");
        E().Variable(sexo_)->AnadirCodigo("Mujer", "2");
        Valores(sexo_, {"1", "2", "1", "2", "1", "2"});
        Valores(Variable("ZONA", 1), {"1", "1", "2", "2", "1", "2"});
        // NOMBRE holds letters, so it serves as the variable that the variance check refuses and
        // that the biserial list leaves out.
        Valores(Variable("NOMBRE", 5), {"a", "b", "c", "d", "e", "f"});
    }
    // Clears first because the buttons take the variable selected earliest, so a row left over
    // from a previous step would win over the new one.
    static void Elegir(QListWidget& l, std::initializer_list<int> filas) {
        l.clearSelection();
        for (int f : filas) l.item(f)->setSelected(true);
    }
    // Counts over the whole results text, which keeps the output of earlier runs; callers subtract
    // a count taken beforehand. The search resumes one character after each hit, so it ends when
    // find returns npos.
    int veces(const std::string& titulo) {
        int n = 0;
        const std::string& t = Resultados().Texto();
        for (std::size_t p = t.find(titulo); p != std::string::npos; p = t.find(titulo, p + 1)) ++n;
        return n;
    }
    int sexo_ = -1;
};

TEST_F(AnovaUi, EachKindShowsItsBoxesAndTheButtonsTakeTheVariableSelectedFirst) {
    for (int tipo : {5, 6}) {
        TformAnovaDlg d(nullptr, tipo);
        d.show();
        EXPECT_EQ(d.windowTitle().toStdString(), tipo == 5 ? "Análisis de Varianza (ANOVA) de 1 factor"
                                                           : "Análisis de Varianza (ANOVA) de 2 factores");
        EXPECT_EQ(d.Label(1)->text().toStdString(), tipo == 5 ? "Variables independientes" : "Variable independiente 1");
        // The third box and its button exist in both kinds and are merely hidden for one factor,
        // so they can still be read and called there.
        EXPECT_EQ(d.Edit(2)->isVisible(), tipo == 6);
        EXPECT_EQ(d.SpeedButton(2)->isVisible(), tipo == 6);
        EXPECT_EQ(d.listboxVar()->count(), 5) << "every variable but virtual ones";
    }
    TformAnovaDlg d(nullptr, 6);
    d.show();
    // Row 3 is selected before row 0, so the first button must take ZONA although EDAD stands
    // higher in the list. Taking it also deselects it, which leaves EDAD as the earliest selection
    // for the second button.
    d.listboxVar()->item(3)->setSelected(true);
    d.listboxVar()->item(0)->setSelected(true);
    d.SpeedButton1Click();
    EXPECT_EQ(d.Edit(0)->text().toStdString(), "ZONA");
    EXPECT_FALSE(d.listboxVar()->item(3)->isSelected());
    d.SpeedButton2Click();
    EXPECT_EQ(d.Edit(1)->text().toStdString(), "EDAD");
}

TEST_F(AnovaUi, TheChecksKeepTheDialogOpenWithTheirMessages) {
    struct Caso {
        int tipo;
        const char* var1;
        const char* var2;
        const char* var3;
        const char* mensaje;
    };
    // Each row breaks one rule and keeps the rest valid, so the expected message can come from
    // that rule alone. For example, the fourth row fills two boxes of the two-factor kind and
    // leaves the third empty, while the fifth repeats SEXO in both factors.
    const std::vector<Caso> casos = {
        {5, "", "SEXO", "", "Debe definir variable a contrastar"},
        {5, "EDAD", "", "", "Debe definir la variable independiente"},
        {5, "EDAD", "EDAD", "", "La variable no se puede contrastar con ella misma"},
        {6, "EDAD", "SEXO", "", "Debe definir la variable independiente"},
        {6, "EDAD", "SEXO", "SEXO", "La variable no se puede contrastar con ella misma"},
        {5, "NOMBRE", "SEXO", "", "La variable a contrastar no es del tipo adecuado"},
    };
    for (const Caso& c : casos) {
        TformAnovaDlg d(nullptr, c.tipo);
        d.show();
        // Writing straight into the boxes bypasses the buttons, so the accept handler has to read
        // the names from the boxes itself.
        d.Edit(0)->setText(QString::fromUtf8(c.var1));
        d.Edit(1)->setText(QString::fromUtf8(c.var2));
        d.Edit(2)->setText(QString::fromUtf8(c.var3));
        d.btnAceptarClick();
        EXPECT_TRUE(d.isVisible()) << c.mensaje;
        EXPECT_EQ(Avisos(TipoAviso::Error).back(), d.windowTitle().toStdString() + "|" + c.mensaje);
    }
    // With no case selected the names are valid and the data are what fails. The check is called
    // directly on the settings object, without showing the dialog; a returned value means refusal.
    E().DeseleccionarTodos();
    TformAnovaDlg d(nullptr, 5);
    d.Anova().Var1 = "EDAD";
    d.Anova().Var2 = "SEXO";
    EXPECT_TRUE(d.Anova().Validar().has_value());
    EXPECT_EQ(Avisos(TipoAviso::Error).back(), d.windowTitle().toStdString() + "|No hay registros de datos activos");
}

TEST_F(AnovaUi, AFactorWithoutCodesIsCodedForTheRunOnly) {
    TformAnovaDlg d(nullptr, 5);
    d.Edit(0)->setText("EDAD");
    d.Edit(1)->setText("ZONA");
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The factor still has no codes after the run, yet the results have a mean for group 2. The
    // codes therefore existed while the analysis ran and did not stay in the variable.
    EXPECT_EQ(E().Variable(3)->NumCodigos(), 0);
    EXPECT_NE(Resultados().Texto().find("Media en ( 2 )"), std::string::npos) << Resultados().Texto();
}

TEST_F(AnovaUi, ASettingsTextOfTwoFactorsReadsIntoTheOneFactorDialog) {
    const std::string fichero = Ruta("anova.txt");
    {
        TformAnovaDlg dos(nullptr, 6);
        dos.Anova().Var1 = "EDAD";
        dos.Anova().Var2 = "SEXO";
        dos.Anova().Var3 = "ZONA";
        dos.Anova().Bilateral = true;
        dos.Anova().GuardarInformacion(fichero);
    }
    // The names sit at fixed positions after the header and a blank line, with the side of the
    // test last. A one-factor text must keep an empty third line so that the side is still found
    // in its place.
    EXPECT_EQ(Leer(fichero), "AnovaDosF\n\nEDAD\nSEXO\nZONA\n\nBILATERAL\n");
    TformAnovaDlg uno(nullptr, 5);
    // The one-factor dialog accepts the two-factor header, and the third name goes into its hidden
    // box.
    ASSERT_TRUE(uno.AbrirInformacion(fichero));
    EXPECT_EQ(uno.Edit(2)->text().toStdString(), "ZONA");
    EXPECT_TRUE(uno.Bilateral()->isChecked());
    // A name that is not among the variables empties its box and gives an information notice, but
    // the read still succeeds. Because the last notice is about FALTA, the empty third name after
    // it added none.
    Escribir("anova.txt", "AnovaUnF\n\nEDAD\nFALTA\n\n\nUNILATERAL\n");
    ASSERT_TRUE(uno.AbrirInformacion(fichero));
    EXPECT_EQ(uno.Edit(1)->text().toStdString(), "");
    EXPECT_EQ(uno.Edit(2)->text().toStdString(), "") << "an empty second factor gives no message";
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(), uno.windowTitle().toStdString() + "|No se ha encontrado la variable FALTA");
    Escribir("anova.txt", "\nAnovaUnF\n");
    EXPECT_FALSE(uno.AbrirInformacion(fichero)) << "the header is the very first line";
    EXPECT_EQ(Avisos(TipoAviso::Error).back(), uno.windowTitle().toStdString() + "|El fichero no contiene información del ANOVA");
}

TEST_F(AnovaUi, BothKindsAreRecordedAndReplayedByTheMacroAndTheHistory) {
    // Serves as the position of the current action in the history; the expected history size is
    // this value plus one.
    int codigo = 0;
    for (int tipo : {5, 6}) {
        const std::string titulo = tipo == 5 ? "Análisis de varianza de 1 factor EDAD x ( SEXO )"
                                             : "Análisis de varianza de 2 factores EDAD x ( SEXO , ZONA )";
        // Baseline for this title. A single run may write it more than once, so later checks
        // compare multiples of the count of one run instead of fixed numbers.
        const int antes = veces(titulo);
        const std::string libreria = Ruta("anova" + std::to_string(tipo) + ".mac");
        ASSERT_TRUE(TMacro::IniciarGrabacion(libreria));
        {
            TformAnovaDlg d(nullptr, tipo);
            d.show();
            Elegir(*d.listboxVar(), {0});
            d.SpeedButton1Click();
            Elegir(*d.listboxVar(), {2});
            d.SpeedButton2Click();
            Elegir(*d.listboxVar(), {3});
            // Pressed for both kinds, although the one-factor kind hides this button. Its expected
            // title still lists SEXO alone, so the extra name must not reach the analysis.
            d.SpeedButton3Click();
            d.btnAceptarClick();
            EXPECT_EQ(d.result(), QDialog::Accepted) << tipo;
        }
        TMacro::DetenerGrabacion();
        const int una = veces(titulo) - antes;
        ASSERT_GT(una, 0) << titulo;
        // Both kinds share the macro name; the line after it tells them apart.
        EXPECT_NE(Leer(libreria).find(std::string("<MACRO anova>\n") + (tipo == 5 ? "AnovaUnF" : "AnovaDosF") + "\n"),
                  std::string::npos)
            << Leer(libreria);
        const ResultadoMacro m = EjecutarMacro(libreria);
        EXPECT_TRUE(m.completa) << MensajeParada(m);
        EXPECT_EQ(veces(titulo) - antes, 2 * una);
        // Checked after the macro replay, so it also proves that replaying adds no action of its
        // own. In the second round the size must be 2, which shows the same for the history replay
        // of the first.
        ASSERT_EQ(historico_->Acciones().size(), static_cast<std::size_t>(codigo + 1));
        EXPECT_EQ(historico_->Acciones().back().codigo, tipo == 5 ? 52 : 53);
        EXPECT_EQ(historico_->Acciones().back().titulo, tipo == 5 ? "ANOVA de 1 factor" : "ANOVA de 2 factores");
        // The list holds positions in the history, not action codes such as 52 or 53.
        const ResultadoHistorico h = EjecutarAcciones(*historico_, {codigo});
        EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
        EXPECT_EQ(veces(titulo) - antes, 3 * una);
        ++codigo;
    }
}

TEST_F(AnovaUi, TheBiserialDialogAppliesTheTypedFilterAtAcceptAndGivesTheSelectionBack) {
    // Drops just the first case, whose EDAD is 20, leaving 5 of 6; 5 / 6 is 83.3 percent, shown as
    // 83%.
    E().Seleccionar("EDAD > 25", "");
    ASSERT_EQ(NumRegistrosSeleccionados(), 5);
    {
        TformCorBiPunDlg d(nullptr);
        d.show();
        EXPECT_EQ(d.LabelCasos()->text().toStdString(), "seleccionados 5 de 6, 83%");
        EXPECT_EQ(d.listboxVar()->count(), 2) << "numeric variables only";
        // The refusals come in order: first the missing variable, then the missing filter, so the
        // second message can appear only once EDAD is in its box.
        d.btnAceptarClick();
        EXPECT_EQ(Avisos(TipoAviso::Error).back(), d.windowTitle().toStdString() + "|Debe definir la variable a calcular");
        Elegir(*d.listboxVar(), {0});
        d.btnDerClick();
        EXPECT_EQ(d.EditVarDes()->text().toStdString(), "EDAD");
        d.btnAceptarClick();
        EXPECT_EQ(Avisos(TipoAviso::Error).back(), d.windowTitle().toStdString() + "|Debe difinir el filtro");
        d.EditFiltro()->setText("EDAD >");
        d.btnAplicarClick();
        EXPECT_EQ(Avisos(TipoAviso::Error).back(), d.windowTitle().toStdString() + "|La condición de filtro no es correcta");
        EXPECT_EQ(NumRegistrosSeleccionados(), 5) << "a wrong filter keeps the selection";
        // This condition is well formed but true for every case, so the group that fails it is
        // empty. The accept is refused because the coefficient compares two groups.
        d.EditFiltro()->setText("EDAD > 0");
        d.btnAceptarClick();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Avisos(TipoAviso::Informacion).back(),
                  d.windowTitle().toStdString() + "|El número de casos que no se cumple el filtro es 0");
        // SEXO is 2 in the second, fourth and sixth cases, so both groups have members.
        d.EditFiltro()->setText("SEXO = 2");
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted) << "the typed filter is applied without pressing Aplicar";
        EXPECT_NE(Resultados().Texto().find("Coeficiente correlación biserial puntual de EDAD (con SEXO = 2)"),
                  std::string::npos)
            << Resultados().Texto();
    }
    // Checked outside the block, once the dialog is destroyed: the earlier condition is back in
    // place of the typed one, text and count alike.
    EXPECT_EQ(CondicionSeleccion(), "EDAD > 25");
    EXPECT_EQ(NumRegistrosSeleccionados(), 5);
}

TEST_F(AnovaUi, TheBiserialSettingsKeepALongFilterAndReplayWithItsFilterApplied) {
    // Starts at 8 characters and grows by 13 until it passes 120, which takes nine rounds and
    // gives 125. The added condition holds for every case, so the length changes but not the cases
    // chosen.
    std::string largo = "SEXO = 2";
    while (largo.size() <= 120) largo += " AND EDAD > 1";
    const std::string fichero = Ruta("biserial.txt");
    {
        TformCorBiPunDlg d(nullptr);
        d.Biserial().VarDes = "EDAD";
        d.Biserial().Filtro = largo;
        d.Biserial().GuardarInformacion(fichero);
        // Saving again under the same name must leave biserial001.txt beside the first file, and
        // biserial.txt must still hold one copy of the settings, not two appended.
        d.Biserial().GuardarInformacion(fichero);
    }
    EXPECT_EQ(Leer(fichero), "Biserial\n\nUNILATERAL\nFiltro\n#" + largo +
                                 "\nVariables a desarrollar\n\nVariable destino\nEDAD\n");
    EXPECT_TRUE(std::filesystem::exists(Ruta("biserial001.txt")));
    TformCorBiPunDlg d(nullptr);
    ASSERT_TRUE(d.AbrirInformacion(fichero));
    EXPECT_EQ(d.EditFiltro()->text().toStdString(), largo);
    EXPECT_EQ(NumRegistrosSeleccionados(), 6) << "the reader does not apply the filter";

    const std::string titulo = "Coeficiente correlación biserial puntual de EDAD (con SEXO = 2)";
    const int antes = veces(titulo);
    const std::string libreria = Ruta("corbis.mac");
    ASSERT_TRUE(TMacro::IniciarGrabacion(libreria));
    // Replaces the long filter read from the file, because the title searched for quotes the short
    // one.
    d.EditFiltro()->setText("SEXO = 2");
    d.Bilateral()->setChecked(true);
    d.btnAceptarClick();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    TMacro::DetenerGrabacion();
    const int una = veces(titulo) - antes;
    ASSERT_GT(una, 0);
    // Removes the active condition before the replay, so the macro has to bring the filter from
    // its own recorded text.
    E().Seleccionar("", "");
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    EXPECT_EQ(veces(titulo) - antes, 2 * una) << "the replay applies the recorded filter first";
    ASSERT_FALSE(historico_->Acciones().empty());
    EXPECT_EQ(historico_->Acciones().back().codigo, 56);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(veces(titulo) - antes, 3 * una);
}

}  // namespace

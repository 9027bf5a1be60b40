// "Sustituir" and "Filtrar" as a person uses them, and replayed by the macro
// interpreter and the history: the same values as by hand. "Filtrar" holds
// the busy flag while it is open, and a refused replay lets it go.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include "../TransformPrueba.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"
#include "transform/ui/FRReemEsp.h"

namespace {

// Works the two dialogs that swap codes in chosen variables, on a study of four records that the
// fixture sets up afresh for each test. The replay tests do the work by hand while a macro records
// it, keep the resulting columns, put the old values back and expect the recorded library to give
// those columns again; the "Sustituir" test then does the same from the history. The dialogs are
// driven through their handlers, and the shared flags for a busy program and a held structure are
// checked around them.
const RegistroVentanaPrueba kReemEsp("TformReemEsp", [](ContextoVentana& c) { return std::make_unique<TformReemEsp>(&c.Principal()); });
const RegistroVentanaPrueba kReemFiltro("TformReemFiltro", [](ContextoVentana& c) { return std::make_unique<TformReemFiltro>(&c.Principal()); });

class ReemEspUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        cat_ = Variable("CAT", 1);
        // FEC is here to be left out: neither dialog's list is expected to hold it, so row 2 of
        // the "Sustituir" list is ALF.
        Variable("FEC", 6);
        edad_ = Variable("EDAD", 3);
        alf_ = Variable("ALF", 5);
        // Read down the three columns for one record: the second has CAT 1, EDAD 20 and ALF a, and
        // is the only one that fails the condition EDAD>25 used below.
        Valores(cat_, {"-", "1", "-", "0"});
        Valores(edad_, {"70", "20", "30", "80"});
        Valores(alf_, {"-", "a", "", "b"});
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
    int cat_ = -1, edad_ = -1, alf_ = -1;
};

TEST_F(ReemEspUi, TheListsOfferTheirKindsAndTheChosenOnesGoOverAndBack) {
    TformReemEsp d(nullptr);
    d.show();
    EXPECT_TRUE(EstructuraBloqueada());
    EXPECT_EQ(d.windowTitle().toStdString(), "Sustituir");
    EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"CAT", "EDAD", "ALF"}));
    std::vector<std::string> rotulos;
    for (const QLabel* l : d.findChildren<QLabel*>()) rotulos.push_back(l->text().toStdString());
    for (const char* r : {"[ - ] Guión", "[ + ] NS ", "[ 0 ] Cero", "por", "Condición que debe cumplirse para sustituir "})
        EXPECT_NE(std::find(rotulos.begin(), rotulos.end(), r), rotulos.end()) << r;
    // Picked last first, yet they go over in list order, CAT before ALF.
    d.listboxVar()->item(2)->setSelected(true);
    d.listboxVar()->item(0)->setSelected(true);
    d.btnDerClick();
    EXPECT_EQ(Textos(*d.listboxVarUnir()), (std::vector<std::string>{"CAT", "ALF"}));
    EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"EDAD"}));
    d.listboxVarUnir()->item(0)->setSelected(true);
    d.btnIzqClick();
    EXPECT_EQ(Textos(*d.listboxVarUnir()), (std::vector<std::string>{"ALF"}));
    d.Campo("EditGuion")->setText(QStringLiteral("9"));
    // With nothing to the right of ">" the condition is refused, so the dialog is not accepted.
    d.editFiltro()->setText(QStringLiteral("EDAD>"));
    d.btnAceptarClick();
    EXPECT_EQ(Errores().back(), "Sustituir|La condición no es correcta");
    EXPECT_NE(d.result(), QDialog::Accepted);
    // Clearing empties the chosen variables and the replacement codes but leaves the condition as
    // typed, even a faulty one.
    d.btnRestClick();
    EXPECT_TRUE(Textos(*d.listboxVarUnir()).empty());
    EXPECT_TRUE(d.Campo("EditGuion")->text().isEmpty());
    EXPECT_EQ(d.editFiltro()->text().toStdString(), "EDAD>");
}

TEST_F(ReemEspUi, AMacroAndTheHistoryReplayWhatWasDoneByHand) {
    const std::string libreria = Grabar();
    {
        // The inner block destroys the dialog before the structure is checked as free again.
        TformReemEsp d(nullptr);
        d.listboxVar()->item(0)->setSelected(true);
        d.listboxVar()->item(2)->setSelected(true);
        d.btnDerClick();
        d.Campo("EditGuion")->setText(QStringLiteral("9"));
        d.Campo("EditCero")->setText(QStringLiteral("&"));
        d.editFiltro()->setText(QStringLiteral("EDAD>25"));
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    EXPECT_FALSE(EstructuraBloqueada());
    const std::vector<std::string> cat = Columna(cat_);
    const std::vector<std::string> alf = Columna(alf_);
    // Records 1, 3 and 4 pass EDAD>25, so in CAT both "-" become 9 and "0" becomes "&". In ALF
    // only the "-" changes: the empty value of record 3 stays empty though its condition holds.
    EXPECT_EQ(cat, (std::vector<std::string>{"9", "1", "9", "&"}));
    EXPECT_EQ(alf, (std::vector<std::string>{"9", "a", "", "b"}));
    // Needed before each replay: the replaced columns hold no "-" or "0" any more, so a replay
    // that did nothing would otherwise pass the comparison.
    const auto reponer = [&] {
        Valores(cat_, {"-", "1", "-", "0"});
        Valores(alf_, {"-", "a", "", "b"});
    };
    reponer();
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    EXPECT_EQ(Columna(cat_), cat);
    EXPECT_EQ(Columna(alf_), alf);
    reponer();
    ASSERT_FALSE(historico_->Acciones().empty());
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(Columna(cat_), cat);
    EXPECT_EQ(Columna(alf_), alf);
}

TEST_F(ReemEspUi, FilterHoldsTheBusyFlagWhileOpenAndItsReplaysMatchTheWorkByHand) {
    const std::string libreria = Grabar();
    {
        TformReemFiltro d(nullptr);
        // The flag is up from construction on; the dialog has not been shown.
        EXPECT_TRUE(ProgramaOcupado());
        EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"CAT", "EDAD"}));
        d.listboxVar()->item(0)->setSelected(true);
        d.btnDerClick();
        d.EditGuion()->setText(QStringLiteral("5"));
        d.editFiltro()->setText(QStringLiteral("EDAD>25"));
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        // Accepting lets the flag go while the dialog object still exists, so this does not rest
        // on its destructor.
        EXPECT_FALSE(ProgramaOcupado());
    }
    TMacro::DetenerGrabacion();
    const std::vector<std::string> cat = Columna(cat_);
    // The value goes into each record that passes the condition, whatever code it held: "0" in
    // record 4 becomes 5 just like the "-" of records 1 and 3.
    EXPECT_EQ(cat, (std::vector<std::string>{"5", "1", "5", "5"}));
    Valores(cat_, {"-", "1", "-", "0"});
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    EXPECT_EQ(Columna(cat_), cat);
    EXPECT_FALSE(ProgramaOcupado());

    // A replay that the checks refuse does not leave the program busy.
    const std::string malo = Escribir("malo.mac", "\n<MACRO reemfil>\nReemplazar valores filtrados\n\nVariables a reemplazar\n"
                                                  "CAT\n#\nCambio\n5\nCondición\nEDAD>\n</MACRO>\n");
    const ResultadoMacro rechazada = EjecutarMacro(malo);
    EXPECT_FALSE(rechazada.completa);
    EXPECT_FALSE(ProgramaOcupado());
    EXPECT_FALSE(EstructuraBloqueada());
}

}  // namespace

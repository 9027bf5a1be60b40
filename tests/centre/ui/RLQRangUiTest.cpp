// "Cálculo de rangos R.L.Q." as a person uses it: the RLQ variables, the
// initial and last variable kept one each, the library written by the
// accept and run as a macro, and the history entry that ranks again.
#include <QListWidget>
#include <filesystem>
#include <set>
#include <gtest/gtest.h>

#include "../CentroPrueba.h"
#include "VentanasPrueba.h"
#include "centre/NombresRLQ.h"
#include "centre/ui/FRRLQRang.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "platform/NumberFormat.h"
#include "shell/ui/FRPrinc.h"

namespace {

// As a namespace-scope object it is constructed before the tests run, and it ties the form's name
// to a function that builds it with the main window as parent.
const RegistroVentanaPrueba kRLQRang("TformRLQRang",
                                     [](ContextoVentana& c) { return std::make_unique<TformRLQRang>(&c.Principal()); });

// Gives the rank dialog six scores, three brands by two items, plus a variable that is not a
// score, and follows a library from the accept to its run as a macro. The study gets a file name
// because the library is written in the study's folder. Tests read results from the first record,
// the only one filled.
class RLQRangUi : public CentroPrueba {
protected:
    void SetUp() override {
        CentroPrueba::SetUp();
        E().NombreFichero = Ruta("ola1.kcx");
        Variable("EDAD", 3);
        // Rows are brands and columns are items: item 1 scores 5, 9, 5, with a tie, and item 2
        // scores 1, 2, 3.
        const char* valores[3][2] = {{"5", "1"}, {"9", "2"}, {"5", "3"}};
        for (int m = 1; m <= 3; ++m)
            for (int i = 1; i <= 2; ++i) Valores(Variable(NombrePuntuacionRLQ(1, m, i), 3), {valores[m - 1][i - 1]});
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
    std::vector<std::string> Librerias() const { return FicherosDe("RLQ_Rango"); }
    std::string Valor(const std::string& nombre) { return Fila(0, {nombre})[0]; }
};

TEST_F(RLQRangUi, TheLibraryIsWrittenFromTheInitialVariableAndRunsAsAMacro) {
    TformRLQRang d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Cálculo de rangos R.L.Q.");
    // Three brands by two items give six entries; EDAD is not offered.
    EXPECT_EQ(Textos(*d.listboxVar()).size(), 6U);
    d.btnAceptarClick();
    EXPECT_EQ(Errores().back(), "Cálculo de rangos R.L.Q.|Debe elegir la variable inicial");
    EXPECT_TRUE(Librerias().empty());
    // Several selected: the last one selected stays.
    d.listboxVar()->item(2)->setSelected(true);
    d.listboxVar()->item(0)->setSelected(true);
    d.btnVarColClick();
    EXPECT_EQ(Textos(*d.listVarIni()), std::vector<std::string>{"RLQ01_01_01"});
    d.listboxVar()->item(5)->setSelected(true);
    d.btnVarFinClick();
    EXPECT_EQ(d.Rangos().VariableFinal, "RLQ01_03_02");
    // The final variable can be taken out again, and the accept that follows goes through with
    // only the initial one.
    d.btnFinVarClick();
    EXPECT_TRUE(Textos(*d.listVarFin()).empty());
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const std::vector<std::string> librerias = Librerias();
    ASSERT_EQ(librerias.size(), 1U);
    EXPECT_EQ(Leer(librerias[0]), d.Rangos().TextoLibreria());

    // The library ranks every item's brands into new rank variables.
    const ResultadoMacro m = EjecutarMacro(librerias[0]);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    // "Rangos" by default: the tied fives draw 2 and 3.
    EXPECT_EQ(Valor("$RLQ01_02_01_1"), "1");
    EXPECT_EQ(std::set<std::string>({Valor("$RLQ01_01_01_1"), Valor("$RLQ01_03_01_1")}),
              (std::set<std::string>{"2", "3"}));
    // Item 2 scores 1, 2, 3, and from the highest down the third brand comes first.
    EXPECT_EQ(Valor("$RLQ01_03_02_1"), "1");
    const TVariable& rango = *VariablePorIndice(IndiceVariable("$RLQ01_01_02_1"))->Objeto;
    EXPECT_EQ(rango.NumCodigos(), 3);
}

TEST_F(RLQRangUi, TheHistoryEntryHoldsTheDialogsOwnTextAndRanksAgain) {
    // This text ranks item 2 from the lowest value up and writes the ranks over the scores.
    const std::string texto = Escribir("rangos.txt", "Rangos RLQ\n\nVariables de columnas\nRLQ01_01_02\nRLQ01_02_02\n"
                                                     "RLQ01_03_02\n\n2\n0\n0\n0\n");
    {
        TformRLQRang d(nullptr);
        ASSERT_TRUE(d.AbrirInformacion(texto));
        // With an initial variable chosen, the same accept also writes a library file.
        d.listboxVar()->item(0)->setSelected(true);
        d.btnVarColClick();
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    // In ascending order the scores 1, 2, 3 rank as themselves.
    EXPECT_EQ(Valor("RLQ01_03_02"), "3");
    EXPECT_EQ(Librerias().size(), 1U);
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 82);
    // The entry keeps the settings exactly as they were read; the initial variable chosen in the
    // dialog leaves no trace in it.
    EXPECT_EQ(Leer(historico_->Acciones()[0].fichero), Leer(texto));

    // The item now holds 1, 2, 0, so the replay has to move the third brand from rank 3 to rank 1.
    Valores(IndiceVariable("RLQ01_03_02"), {"0"});
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(Valor("RLQ01_03_02"), "1");
    // A replay writes no library.
    EXPECT_EQ(Librerias().size(), 1U);
}

}  // namespace

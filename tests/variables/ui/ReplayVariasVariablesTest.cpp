// Automatic coding accepted by hand is recorded as a macro step and a
// history entry that code another study headless; the bulk texts and bases
// enter the history under their own codes, which reopen the dialog filled.
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "../../macros/MacrosTestSupport.h"
#include "VariablesUiSupport.h"
#include "macros/EjecutarMacro.h"
#include "macros/Historico.h"
#include "macros/Macro.h"
#include "macros/ReproducirHistorico.h"
#include "model/Variable.h"
#include "variables/ui/FRAnadirBasVar.h"
#include "variables/ui/FRCodAut.h"
#include "variables/ui/FRtextvar.h"

namespace {

class ReplayVariasVariables : public MacrosTest {
protected:
    void SetUp() override {
        MacrosTest::SetUp();
        shell_.FijarRespuestaPorDefecto(kRespuestaSi);
        historico_ = std::make_unique<THistorico>(temporal_, Ruta("almacen"));
        instalado_ = std::make_unique<HistoricoInstalado>(*historico_);
        NuevoMes({4, 1, 4, 2, 9});
    }
    void TearDown() override {
        TMacro::DetenerGrabacion();
        instalado_.reset();
        MacrosTest::TearDown();
    }
    // A study of the month: one numeric variable over the values.
    void NuevoMes(const std::vector<int>& valores) {
        if (EntradaEstudioActual()) LiberarEstudios();
        CrearEstudio();
        CrearVariable("GASTO", 3);
        for (std::size_t r = 0; r < valores.size(); ++r) {
            AnadirRegistro(true);
            EscribirValor(static_cast<int>(r), 0, std::to_string(valores[r]));
        }
    }
    static std::vector<std::string> Etiquetas() {
        const TVariable& v = *VariablePorIndice(0)->Objeto;
        std::vector<std::string> e;
        for (int c = 0; c < v.NumCodigos(); ++c) e.push_back(v.EtiquetaCodigo(c));
        return e;
    }
    // Equal classes of the one variable, chosen and accepted through the controls.
    static void CodificarAMano() {
        TformCodAut d(nullptr);
        d.Control<QListWidget>("listboxVar")->item(0)->setSelected(true);
        d.Control<QPushButton>("btnDer")->click();
        d.Control<QRadioButton>("radioIguCla")->click();
        d.Control<QSpinBox>("editInt")->setValue(2);
        d.Control<QPushButton>("btnAceptar")->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }

    std::unique_ptr<THistorico> historico_;
    std::unique_ptr<HistoricoInstalado> instalado_;
};

TEST_F(ReplayVariasVariables, CodingByHandReplaysAsAMacroAndFromTheHistory) {
    ASSERT_TRUE(TMacro::IniciarGrabacion(Ruta("mes.mac")));
    CodificarAMano();
    TMacro::DetenerGrabacion();
    EXPECT_EQ(Etiquetas(), (std::vector<std::string>{"1-4", "5-9"}));
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 12);

    NuevoMes({20, 11, 15});
    const ResultadoMacro r = EjecutarMacro(Ruta("mes.mac"));
    EXPECT_TRUE(r.completa) << MensajeParada(r);
    EXPECT_EQ(Etiquetas(), (std::vector<std::string>{"11-15", "16-20"}));

    NuevoMes({3, 8});
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(Etiquetas(), (std::vector<std::string>{"3-5", "6-8"}));
}

TEST_F(ReplayVariasVariables, TextsAndBasesEntriesReopenTheirDialogFilled) {
    ASSERT_TRUE(EstudioActual().AnadirBase("ALTOS", "GASTO>3"));
    {
        Tformtextvar textos(nullptr);
        textos.Modelo().Rejilla().AnadirVariables({"GASTO"});
        textos.Modelo().Rejilla().FijarCelda(0, 2, "Gasto mensual");
        textos.btnAceptarClick();
        Tformanadirbasvar bases(nullptr);
        bases.Modelo().Rejilla().AnadirPares({"GASTO"}, {"ALTOS"});
        bases.btnAceptarClick();
    }
    ASSERT_EQ(historico_->Acciones().size(), 2u);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 101);
    EXPECT_EQ(historico_->Acciones()[1].codigo, 102);
    EXPECT_EQ(VariablePorIndice(0)->Objeto->Texto(), "Gasto mensual");

    for (const char* valor : {"Gasto mensual", "ALTOS"}) {
        std::string visto;
        AlAbrirModal([&](QWidget* modal) {
            if (auto* rejilla = modal->findChild<QTableWidget*>(QStringLiteral("gridCod")))
                visto = rejilla->item(0, rejilla->columnCount() - 1)->text().toStdString();
            modal->close();
        });
        EXPECT_TRUE(AbrirAccion(*historico_, valor == std::string("ALTOS") ? 1 : 0));
        EXPECT_EQ(visto, valor);
    }
}

}  // namespace

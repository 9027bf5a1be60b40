// The group tabulation dialog driven offscreen as a user drives it: from the
// submenu row to the result window, picking variables, a within-group and a
// between-group statistic through the picker; the controls each kind hides;
// and the same definition replayed headless by the macro interpreter and the
// history.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../support/EstudioPrueba.h"
#include "../CarpetaPrueba.h"
#include "ElegirEnSelector.h"
#include "VentanasPrueba.h"
#include "entry/OrdenesDatos.h"
#include "macros/EjecutarMacro.h"
#include "macros/Historico.h"
#include "macros/Macro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "shell/ui/EditorSeleccion.h"
#include "shell/ui/FRPrinc.h"
#include "tabulation/TabulacionGrp.h"
#include "tabulation/VolcadoTabulacion.h"
#include "tabulation/ui/FRTabulaGrp.h"

namespace {

// The name registers a factory that builds the dialog on the main form. One class serves several
// kinds of table, so the cell mode needs a second name, TformTabulaGrp_Celdas, for the same
// dialog.
const RegistroVentanaPrueba kTabulaGrp("TformTabulaGrp", [](ContextoVentana& c) {
    return std::make_unique<TformTabulaGrp>(&c.Principal(), kTabulaEstadisticos); });
const RegistroVentanaPrueba kTabulaGrpCeldas("TformTabulaGrp_Celdas", [](ContextoVentana& c) {
    return std::make_unique<TformTabulaGrp>(&c.Principal(), kTabulaEstadisticosCeldas); });

// Five records in three households: H1 holds X 10 and 20, H2 holds 1 and 3, H3 holds 5. The
// household means are 15, 2 and 5, whose mean is 7.33, while the plain mean of the five records is
// 7.8, so averaging by household and by record give different figures.
class TabulaGrpUi : public ::testing::Test {
protected:
    void SetUp() override {
        hogar_ = p_.Variable("HOGAR", 5);
        a_ = p_.Categorica("A", 2);
        x_ = p_.Variable("X", 3);
        // The values of a record follow the order in which the variables were created above:
        // household, A, X. Moving a declaration without moving its column would shift the data.
        p_.Registros({{"H1", "1", "10"}, {"H2", "2", "1"}, {"H1", "1", "20"}, {"H3", "1", "5"}, {"H2", "1", "3"}});
        p_.V(x_).NoProcesarNoCod = false;
        p_.E().Opciones.DesTaules = 1;
        historico_ = std::make_unique<THistorico>(carpeta_.Ruta("hist"), carpeta_.Ruta("almacen"));
        instalado_ = std::make_unique<HistoricoInstalado>(*historico_);
    }
    // The installed guard refers to the history, so it goes first. Recording is stopped here as
    // well as in the test, because a failed ASSERT leaves the test body before its own stop.
    void TearDown() override {
        instalado_.reset();
        TMacro::DetenerGrabacion();
    }
    static void Elegir(TformTabulaGrp& d, const char* nombre) {
        d.ListBoxVar->findItems(QString::fromUtf8(nombre), Qt::MatchExactly).front()->setSelected(true);
    }
    // Columns A; rows X with its mean within each household and the mean
    // between households.
    static void DefinirAMano(TformTabulaGrp& d) {
        Elegir(d, "A");
        d.Paneles.Entrar[kGrpColumnas]->click();
        Elegir(d, "X");
        d.Paneles.Entrar[kGrpFilas]->click();
        d.Paneles.Listas[kGrpFilas]->item(0)->setSelected(true);
        // The picker is answered in advance, since the click that follows opens it. The row is
        // selected again before the second button, so that step does not rely on what the first
        // left selected.
        ElegirEnSelector({1});
        d.BotonesIntra[kGrpFilas]->click();
        d.Paneles.Listas[kGrpFilas]->item(0)->setSelected(true);
        ElegirEnSelector({2});
        d.BotonesEntre[kGrpFilas]->click();
        d.ComboVarGrp->setCurrentText(QStringLiteral("hogar"));
    }
    // An empty string means that window i holds a result of another type; at() throws when there
    // is no such window. Two empty dumps would compare equal, so the replay test first checks that
    // its reference has text.
    std::string Volcado(std::size_t i) {
        const auto* tabla = dynamic_cast<const TTabulacion*>(p_.Shell().Ventanas().at(i).resultado);
        return tabla ? VolcadoTabulacion(*tabla) : std::string();
    }
    std::string Avisos() {
        std::string avisos;
        for (const AvisoGrabado& a : p_.Shell().Avisos()) avisos += a.titulo + "|" + a.texto + "\n";
        return avisos;
    }

    CarpetaPrueba carpeta_;
    EstudioPrueba p_;
    int hogar_ = 0, a_ = 0, x_ = 0;
    std::unique_ptr<THistorico> historico_;
    std::unique_ptr<HistoricoInstalado> instalado_;
};

TEST_F(TabulaGrpUi, FromTheSubmenuRowByMouseToTheResultWindowOfTheEngineTable) {
    TFormPrinc principal;
    QAction* fila = principal.findChild<QAction*>(QStringLiteral("Estadsticos1"));
    ASSERT_NE(fila, nullptr);
    auto* submenu = qobject_cast<QMenu*>(fila->parent());
    ASSERT_NE(submenu, nullptr);
    EXPECT_EQ(submenu->title(), QStringLiteral("Tabulación &grupos"));
    for (const char* otra : {"Marginalesdefrecuencias1", "Marginalesdeestadsticos1", "Frecuencias1", "Estadsticosdecelda1"})
        EXPECT_EQ(principal.findChild<QAction*>(QString::fromUtf8(otra))->parent(), submenu) << otra;
    // The handler is set before trigger(), which returns once the modal dialog has closed. An
    // ASSERT inside the lambda leaves the lambda, not the test, so the flag checked afterwards is
    // what proves that a dialog of the right type opened.
    bool abierto = false;
    AlAbrirModal([&](QWidget* w) {
        auto* d = qobject_cast<TformTabulaGrp*>(w);
        ASSERT_NE(d, nullptr);
        abierto = true;
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Tabulación general"));
        EXPECT_EQ(d->ComboVarGrp->currentText(), QStringLiteral("HOGAR")) << "the study's first variable";
        DefinirAMano(*d);
        EXPECT_EQ(d->Paneles.Listas[kGrpFilas]->item(0)->text(), QStringLiteral("X  (Estad)  (Media)"));
        EXPECT_FALSE(d->BotonesEntre[kGrpColumnas]->isEnabled()) << "row statistics keep the columns without";
        d->btnAceptar->click();
        EXPECT_EQ(d->result(), QDialog::Accepted) << Avisos();
    });
    fila->trigger();
    ASSERT_TRUE(abierto);
    ASSERT_EQ(p_.Shell().Ventanas().size(), 1u) << Avisos();
    EXPECT_EQ(p_.Shell().Ventanas()[0].clase, "TformTablaTab");

    // The reference is built straight in the engine with no dialog. The within-household choice
    // goes in Item.Tipo and the between-household one in the list of statistics; the text is set
    // by hand to the label the dialog's list showed, so both dumps describe the same row.
    TTabulacionGrp motor;
    motor.ModoTabulacion = kTabulaEstadisticos;
    TListaTabula columnas = {p_.Entrada(a_)};
    TListaTabula filas = {p_.Entrada(x_, {-1}, {kEntradaMedia})};
    filas[0].Item.Tipo = 1;
    filas[0].Texto = "X  (Estad)  (Media)";
    ASSERT_TRUE(motor.DefinirGrupos(columnas, filas, {}, "", "HOGAR", true, -1, 0));
    EXPECT_EQ(Volcado(0), VolcadoTabulacion(motor));
}

TEST_F(TabulaGrpUi, EachKindHidesItsControlsAndTheWithinGroupButtonsStayWhereTheirListDoes) {
    // The cases below follow a pattern: columns show from kind 2 up, cells in kind 4, the
    // between-group row button in kinds 1 and 3, and the within-group button and the methods in
    // kinds 0 to 3.
    struct Caso {
        int tipo;
        bool columnas, celdas, entreFilas, intraFilas, metodos;
    };
    for (const Caso& c : {Caso{0, false, false, false, true, true}, Caso{1, false, false, true, true, true},
                          Caso{2, true, false, false, true, true}, Caso{3, true, false, true, true, true},
                          Caso{4, true, true, false, false, false}}) {
        TformTabulaGrp d(nullptr, c.tipo);
        // The dialog is not shown here, so isVisible() would be false for every control;
        // isHidden() tells which ones were hidden explicitly.
        EXPECT_EQ(!d.Paneles.Paneles[kGrpColumnas]->isHidden(), c.columnas) << c.tipo;
        EXPECT_EQ(!d.Paneles.Paneles[kGrpCeldas]->isHidden(), c.celdas) << c.tipo;
        EXPECT_EQ(!d.BotonesEntre[kGrpFilas]->isHidden(), c.entreFilas) << c.tipo;
        EXPECT_EQ(!d.BotonesIntra[kGrpFilas]->isHidden(), c.intraFilas) << c.tipo;
        EXPECT_EQ(!d.RadioMetEst->isHidden(), c.metodos) << c.tipo;
        EXPECT_TRUE(d.RadioIntra->isHidden()) << c.tipo;
        EXPECT_FALSE(d.RadioVarBas->isHidden()) << c.tipo;
    }
}

TEST_F(TabulaGrpUi, AWrongGroupConditionKeepsTheDialogOpenWithTheFocusOnIt) {
    TformTabulaGrp d(nullptr, kTabulaFrecuencias);
    d.show();
    DefinirAMano(d);
    // X+1 yields a number, not a condition, and that stops the accept. The row list is counted at
    // the end to see that the definition survives the stop.
    d.EditSelGrp->setText(QStringLiteral("X+1"));
    d.btnAceptar->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(p_.Shell().Avisos().back().texto, "La expresión lógica no es correcta");
    EXPECT_EQ(d.focusWidget(), d.EditSelGrp);
    EXPECT_EQ(d.Paneles.Listas[kGrpFilas]->count(), 1);
}

TEST_F(TabulaGrpUi, TheGroupConditionIsEditedInTheSelectionDialogWithoutChangingTheStudysSelection) {
    // A=1 keeps four of the five records. Had the dialog applied what is typed later, A=2 would
    // leave one and X>100 none, so a count of 4 shows the study's selection unchanged.
    ASSERT_TRUE(AplicarSeleccion(p_.E(), "A=1", "Uno"));
    ASSERT_EQ(p_.E().NumRegistrosSeleccionados(), 4);
    TformTabulaGrp d(nullptr, kTabulaFrecuencias);
    ASSERT_TRUE(d.btnCalc->isEnabled());
    d.EditSelGrp->setText(QStringLiteral("X>2"));
    // Each case types a condition in the selection dialog and leaves it by one button.
    struct Caso {
        const char* tecleada;
        const char* boton;
        const char* queda;
    };
    // The cases depend on their order: the first accepts A=2, and the second starts from that text
    // and must still find it after Cancel.
    for (const Caso& c : {Caso{"A=2", "&Aceptar", "A=2"}, Caso{"X>100", "&Cancelar", "A=2"}}) {
        const QString antes = d.EditSelGrp->text();
        bool abierto = false;
        AlAbrirModal([&](QWidget* w) {
            abierto = true;
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Selección de datos"));
            auto* condicion = w->findChild<QLineEdit*>(QStringLiteral("editCondicion"));
            auto* descripcion = w->findChild<QLineEdit*>(QStringLiteral("editDescripcion"));
            ASSERT_TRUE(condicion && descripcion);
            EXPECT_EQ(condicion->text(), antes) << "the edit's text";
            EXPECT_EQ(descripcion->text(), QString()) << "no description";
            condicion->setText(QString::fromUtf8(c.tecleada));
            for (auto* b : w->findChildren<QPushButton*>())
                if (b->text() == QString::fromUtf8(c.boton)) b->click();
        });
        d.btnCalc->click();
        ASSERT_TRUE(abierto) << c.boton;
        EXPECT_EQ(d.EditSelGrp->text(), QString::fromUtf8(c.queda)) << c.boton;
        EXPECT_EQ(p_.E().CondicionSeleccion, "A=1") << c.boton;
        EXPECT_EQ(p_.E().DescripcionSeleccion, "Uno") << c.boton;
        EXPECT_EQ(p_.E().NumRegistrosSeleccionados(), 4) << c.boton;
    }

    // Installing an editor hands back the previous one, which is put back at the end so that later
    // tests find it. The check in between is an EXPECT, so a failure still reaches that line.
    FuncionEditarSeleccion instalado = InstalarEditarSeleccion({});
    EXPECT_FALSE(TformTabulaGrp(nullptr, kTabulaFrecuencias).btnCalc->isEnabled()) << "no editor installed";
    InstalarEditarSeleccion(std::move(instalado));
}

// The table made by hand comes back equal from the macro and from the
// history, each replay running the dialog's accept without showing it.
TEST_F(TabulaGrpUi, ATableDefinedByHandComesBackFromTheMacroAndTheHistory) {
    ASSERT_TRUE(TMacro::IniciarGrabacion(carpeta_.Ruta("g.mac")));
    {
        TformTabulaGrp d(nullptr, kTabulaEstadisticos);
        DefinirAMano(d);
        d.btnAceptar->click();
        ASSERT_EQ(d.result(), QDialog::Accepted) << Avisos();
    }
    TMacro::DetenerGrabacion();
    ASSERT_EQ(p_.Shell().Ventanas().size(), 1u);
    const std::string aMano = Volcado(0);
    ASSERT_FALSE(aMano.empty());

    const ResultadoMacro r = EjecutarMacro(carpeta_.Ruta("g.mac"));
    EXPECT_TRUE(r.completa) << MensajeParada(r);
    EXPECT_EQ(r.pasos, 1);
    // Replays append their windows: 0 is the table made by hand, 1 the macro's, 2 the history's.
    ASSERT_EQ(p_.Shell().Ventanas().size(), 2u);
    EXPECT_EQ(Volcado(1), aMano) << "the within-group mean travels in the step";

    ASSERT_EQ(historico_->Acciones().size(), 1u) << "the replays add no entry";
    EXPECT_EQ(historico_->Acciones()[0].codigo, 46);
    EXPECT_EQ(historico_->Acciones()[0].titulo, "Tabulación general por grupos");
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    ASSERT_EQ(p_.Shell().Ventanas().size(), 3u);
    EXPECT_EQ(Volcado(2), aMano);
}

}  // namespace

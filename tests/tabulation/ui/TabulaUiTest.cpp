// The tabulation dialog, its pickers and the calculation groups dialog driven
// offscreen as a user drives them: picking variables in click order, groups,
// statistics and bases through the pickers, dragging, saving and reopening
// the definition, accepting; and the same definitions replayed headless by
// the macro interpreter and the history.
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../support/EstudioPrueba.h"
#include "../CarpetaPrueba.h"
#include "ElegirEnSelector.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/Historico.h"
#include "macros/Macro.h"
#include "macros/ReproducirHistorico.h"
#include "macros/ui/DialogosInformacion.h"
#include "model/ui/ImageListBox.h"
#include "platform/Files.h"
#include "shell/ui/FRPrinc.h"
#include "study/Workspace.h"
#include "tabulation/VolcadoTabulacion.h"
#include "tabulation/ui/FRAsoBas.h"
#include "tabulation/ui/FRGrpCal.h"
#include "tabulation/ui/FRTabula.h"

namespace {

const RegistroVentanaPrueba kTabula("TformTabula", [](ContextoVentana& c) {
    return std::make_unique<TformTabula>(&c.Principal(), kTabulaEstadisticos); });
const RegistroVentanaPrueba kTabulaCeldas("TformTabula_Celdas", [](ContextoVentana& c) {
    return std::make_unique<TformTabula>(&c.Principal(), kTabulaEstadisticosCeldas); });
const RegistroVentanaPrueba kGrpCal("TformGrpCal", [](ContextoVentana& c) { return std::make_unique<TformGrpCal>(&c.Principal()); });
// The pickers take the list they edit by reference, as the picker test below shows when its own
// list changes. A registered factory can run long after this point, so the list it passes must be
// static.
TIntegerList& ListaPrueba() {
    static TIntegerList lista;
    return lista;
}
const RegistroVentanaPrueba kAsoBas("TformAsoBas", [](ContextoVentana& c) { return std::make_unique<TformAsoBas>(&c.Principal(), ListaPrueba()); });
const RegistroVentanaPrueba kAsoEst("TformAsoEst", [](ContextoVentana& c) { return std::make_unique<TformAsoEst>(&c.Principal(), ListaPrueba()); });

// HOMBRES, the one base, has index 0 and covers records 1, 4 and 5; -1 stands for the total. SEXO
// and ZONA have codes and EDAD has none, a difference on which the statistics and the calculation
// groups below depend.
class TabulaUi : public ::testing::Test {
protected:
    void SetUp() override {
        sexo_ = p_.Variable("SEXO", 1, {{"Hombre", "1"}, {"Mujer", "2"}});
        zona_ = p_.Variable("ZONA", 1, {{"Norte", "1"}, {"Centro", "2"}, {"Sur", "3"}});
        edad_ = p_.Variable("EDAD", 3);
        p_.Registros({{"1", "1", "20"}, {"2", "2", "35"}, {"2", "3", "50"}, {"1", "1", "41"}, {"1", "2", "28"}});
        p_.Base("HOMBRES", "SEXO=1");
        p_.V(edad_).NoProcesarNoCod = false;
        // Two dots in the name let the save test tell a cut at the first from a cut at the last:
        // "ola-" against "ola.uno-".
        p_.E().NombreFichero = Ruta("ola.uno.kcx");
    }
    // The selectors and the workspace mode outlive a test, and the selectors installed below
    // capture the fixture or locals of a test body. Clearing them here, which a failed ASSERT does
    // not skip, keeps them from being called after those are gone.
    void TearDown() override {
        FijarSelectorInformacion({});
        FijarSelectorVariasInformaciones({});
        CurrentWorkspace().ModoCentroCalculo = false;
        TMacro::DetenerGrabacion();
    }
    std::string Ruta(const std::string& nombre) const { return carpeta_.Ruta(nombre); }
    // Items are selected one by one in the order given, because that order is the one the dialog
    // keeps: ZONA then SEXO stays so, although the study declares SEXO first.
    static void Elegir(TformTabula& d, const std::vector<std::string>& nombres) {
        for (const std::string& n : nombres) {
            QListWidgetItem* item = d.ListBoxVar->findItems(QString::fromStdString(n), Qt::MatchExactly).front();
            item->setSelected(true);
        }
    }
    static std::vector<std::string> Textos(const QListWidget* lista) {
        std::vector<std::string> t;
        for (int i = 0; i < lista->count(); ++i) t.push_back(lista->item(i)->text().toStdString());
        return t;
    }
    // The user's table: columns ZONA and SEXO picked in that order, rows EDAD
    // with statistics and SEXO under HOMBRES, a header text.
    void DefinirAMano(TformTabula& d) {
        Elegir(d, {"ZONA", "SEXO"});
        d.btnVarCol->click();
        Elegir(d, {"EDAD"});
        d.SoltarEn(d.ListBoxVar, d.listboxFil);
        Elegir(d, {"SEXO"});
        d.btnVarFil->click();
        // The rows are cleared and one is selected, so the statistics fall on EDAD alone; SEXO, a
        // category without class marks, would be refused.
        d.listboxFil->clearSelection();
        d.listboxFil->item(0)->setSelected(true);
        ElegirEnSelector({2, 5});
        d.btnEstFil->click();
        d.listboxFil->clearSelection();
        d.listboxFil->item(1)->setSelected(true);
        // Row 0 of this picker is the total and row 1 is HOMBRES. The total stays chosen beside
        // it, so the entry ends with bases -1 and 0, as the engine table in the next test has
        // them.
        ElegirEnSelector({1});
        d.btnBasFil->click();
        d.MemoCabTab->setPlainText(QStringLiteral("Ola uno"));
    }

    CarpetaPrueba carpeta_;
    EstudioPrueba p_;
    int sexo_ = 0, zona_ = 0, edad_ = 0;
};

TEST_F(TabulaUi, AUserDefinesATableWithTheMouseAndGetsTheEngineTable) {
    TformTabula d(nullptr, kTabulaEstadisticos);
    DefinirAMano(d);
    EXPECT_EQ(Textos(d.listboxCol), (std::vector<std::string>{"ZONA", "SEXO"})) << "click order, not list order";
    EXPECT_EQ(Textos(d.listboxFil), (std::vector<std::string>{"EDAD  (Estad)", "SEXO  (Base)"}));
    EXPECT_FALSE(d.btnEstCol->isEnabled()) << "row statistics keep the columns without";
    std::string aMano;
    // Destino receives ownership of the finished table, which dies with the lambda, so the dump is
    // taken inside it. If the accept stopped, the string would stay empty and the ASSERT below
    // would catch it.
    d.Aceptacion().Destino = [&](std::unique_ptr<TTabulacion> t) { aMano = VolcadoTabulacion(*t); };
    d.btnAceptar->click();
    std::string avisos;
    for (const AvisoGrabado& a : p_.Shell().Avisos()) avisos += a.titulo + "|" + a.texto + "\n";
    EXPECT_EQ(d.result(), QDialog::Accepted) << avisos;
    ASSERT_FALSE(aMano.empty());

    TTabulacion motor;
    motor.ModoTabulacion = kTabulaEstadisticos;
    TListaTabula columnas = {p_.Entrada(zona_), p_.Entrada(sexo_)};
    TListaTabula filas = {p_.Entrada(edad_, {-1}, {2, 5}), p_.Entrada(sexo_, {-1, 0})};
    filas[0].Texto = "EDAD  (Estad)";
    filas[1].Texto = "SEXO  (Base)";
    ASSERT_TRUE(motor.Definir(columnas, filas, -1, 0, true));
    EXPECT_EQ(aMano, VolcadoTabulacion(motor));
    EXPECT_EQ(p_.E().Opciones.CabTab, "Ola uno");
}

TEST_F(TabulaUi, GroupsPageBreaksRemovingAndTheMessagesOfStatistics) {
    // SEXO and ZONA belong to DATOS, so the grouped list shows DATOS in their place and leaves
    // EDAD by itself.
    p_.E().Grupos.AnadirGrupo("DATOS", "");
    p_.E().Grupos.AsignarGrupo(sexo_, 0);
    p_.E().Grupos.AsignarGrupo(zona_, 0);
    TformTabula d(nullptr, kTabulaEstadisticos);
    EXPECT_FALSE(d.btnBolas->isEnabled());
    d.btnGruposClick();
    EXPECT_EQ(Textos(d.ListBoxVar), (std::vector<std::string>{"DATOS", "EDAD"}));
    Elegir(d, {"EDAD"});
    d.btnVarFil->click();
    Elegir(d, {"DATOS"});
    d.btnVarFil->click();
    // A page break falls on the last row of each addition: EDAD alone, then ZONA, which closes the
    // pair that DATOS expands to.
    EXPECT_EQ(Textos(d.listboxFil), (std::vector<std::string>{"EDAD  (Salto)", "SEXO", "ZONA  (Salto)"}));

    d.listboxFil->clearSelection();
    d.listboxFil->item(1)->setSelected(true);
    d.btnEstFil->click();
    ASSERT_FALSE(p_.Shell().Avisos().empty());
    EXPECT_EQ(p_.Shell().Avisos().back().texto,
              "No se puede aplicar estadísticos sobre la Variable \"SEXO\" por ser de tipo Categoría y no tener Marcas "
              "de Clase.");
    // The page-break button takes the break off EDAD, which already has one. Then ZONA is removed
    // and EDAD stays, so the earlier selection must be gone by the second click.
    d.listboxFil->clearSelection();
    d.listboxFil->item(0)->setSelected(true);
    d.btnSalPagFil->click();
    d.listboxFil->item(2)->setSelected(true);
    d.btnFilVar->click();
    EXPECT_EQ(Textos(d.listboxFil), (std::vector<std::string>{"EDAD", "SEXO"}));
    d.btnRestClick();
    EXPECT_EQ(d.listboxFil->count(), 0);
}

TEST_F(TabulaUi, TheDefinitionIsSavedUnderTheStudyNameAndReopened) {
    std::vector<QString> propuestos;
    FijarSelectorInformacion([&](bool, const QString& propuesto) {
        propuestos.push_back(propuesto);
        return QString::fromStdString(Ruta("def.txt"));
    });
    TformTabula d(nullptr, kTabulaEstadisticos);
    DefinirAMano(d);
    d.RadioCab[1]->setChecked(true);
    d.RadioBaseVariable->setChecked(true);
    d.findChild<QPushButton*>(QStringLiteral("btnGuaTab"))->click();
    ASSERT_EQ(propuestos.size(), 1u);
    EXPECT_EQ(propuestos[0], QStringLiteral("ola-")) << "cut at the study name's first dot";

    // A second dialog, built empty, does the opening, so what it shows comes from the file. The
    // column statistics button is checked too, because its state has to follow from the rows just
    // read.
    TformTabula otro(nullptr, kTabulaEstadisticos);
    otro.findChild<QPushButton*>(QStringLiteral("btnAbrir"))->click();
    EXPECT_EQ(Textos(otro.listboxFil), Textos(d.listboxFil));
    EXPECT_EQ(Textos(otro.listboxCol), Textos(d.listboxCol));
    EXPECT_EQ(otro.MemoCabTab->toPlainText(), QStringLiteral("Ola uno"));
    EXPECT_TRUE(otro.RadioCab[1]->isChecked());
    EXPECT_TRUE(otro.RadioBaseVariable->isChecked());
    EXPECT_FALSE(otro.btnEstCol->isEnabled());

    TformTabula frecuencias(nullptr, kTabulaFrecuencias);
    EXPECT_FALSE(frecuencias.LeerDefinicion(Ruta("def.txt"))) << "a text of another kind";
}

TEST_F(TabulaUi, TheCalculationCentreOpensSeveralDefinitionsAtOnceAndMergesThem) {
    // Merging works list by list: columns SEXO plus ZONA and SEXO give SEXO, ZONA, while ZONA can
    // be both a row from a and a column from b. The header is not joined but taken from the last
    // file.
    TDefinicionTabulacion a(kTabulaEstadisticos), b(kTabulaEstadisticos);
    a.Columnas = {p_.Entrada(sexo_)};
    a.Filas = {p_.Entrada(zona_)};
    b.Columnas = {p_.Entrada(zona_), p_.Entrada(sexo_)};
    b.Filas = {p_.Entrada(edad_, {-1}, {2})};
    b.Cabecera = {"De b"};
    ASSERT_TRUE(a.GuardarDefinicion(Ruta("a.txt")));
    ASSERT_TRUE(b.GuardarDefinicion(Ruta("b.txt")));
    CurrentWorkspace().ModoCentroCalculo = true;
    TformTabula d(nullptr, kTabulaEstadisticos);
    // Qt's own file dialog is driven through its child widgets. The folder comes first so that the
    // bare names resolve in it, several names are typed in quotes, and accept() is invoked by name
    // because it is a protected slot of QFileDialog.
    AlAbrirModal([this](QWidget* w) {
        auto* dialogo = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialogo, nullptr);
        EXPECT_EQ(dialogo->fileMode(), QFileDialog::ExistingFiles);
        dialogo->setDirectory(QString::fromStdString(carpeta_.Ruta("")));
        dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("\"a.txt\" \"b.txt\""));
        QMetaObject::invokeMethod(dialogo, "accept", Qt::DirectConnection);
    });
    d.findChild<QPushButton*>(QStringLiteral("btnAbrir"))->click();
    EXPECT_EQ(Textos(d.listboxCol), (std::vector<std::string>{"SEXO", "ZONA"})) << "SEXO of b skipped";
    EXPECT_EQ(Textos(d.listboxFil), (std::vector<std::string>{"ZONA", "EDAD  (Estad)"}));
    EXPECT_EQ(d.MemoCabTab->toPlainText(), QStringLiteral("De b")) << "the texts of the last file";

    // The installed selector now answers in place of the file dialog. A single file replaces what
    // the dialog holds, unlike the two merged above.
    FijarSelectorVariasInformaciones([this] { return QStringList{QString::fromStdString(Ruta("a.txt"))}; });
    d.findChild<QPushButton*>(QStringLiteral("btnAbrir"))->click();
    EXPECT_EQ(Textos(d.listboxCol), std::vector<std::string>{"SEXO"}) << "one file replaces the lists";
    EXPECT_EQ(Textos(d.listboxFil), std::vector<std::string>{"ZONA"});
    EXPECT_TRUE(p_.Shell().Avisos().empty());
}

TEST_F(TabulaUi, AStoppedAcceptLeavesTheDialogOpen) {
    TformTabula d(nullptr, kTabulaFrecuencias);
    Elegir(d, {"SEXO"});
    d.btnVarCol->click();
    d.btnAceptar->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(p_.Shell().Avisos().back().texto, "Debe definir variables en filas");
    EXPECT_EQ(d.listboxCol->count(), 1);
}

TEST_F(TabulaUi, CellEntriesTakeTheirOwnStatistics) {
    TformTabula d(nullptr, kTabulaEstadisticosCeldas);
    EXPECT_TRUE(d.btnBasCol->isHidden());
    Elegir(d, {"EDAD"});
    d.btnVarCel->click();
    // Both 2 and 12 are picked, but 12 is dropped for a cell entry, so the definition holds 2
    // alone.
    ElegirEnSelector({2, 12});
    d.btnEstCelClick();
    EXPECT_EQ(Textos(d.ListBoxCel), std::vector<std::string>{"EDAD  (Estad)"});
    EXPECT_EQ(d.Definicion().Celdas[0].Estadisticos.Items(), std::vector<int>{2}) << "never Frecuencias in cells";
    EXPECT_FALSE(d.btnEstFil->isEnabled());
}

TEST_F(TabulaUi, CellTablesRunClassicByDefaultOrNewWhenChosen) {
    TformTabula d(nullptr, kTabulaEstadisticosCeldas);
    EXPECT_TRUE(d.RadioClasica->isEnabled());
    EXPECT_TRUE(d.RadioClasica->isChecked());
    Elegir(d, {"SEXO"});
    d.btnVarCol->click();
    Elegir(d, {"ZONA"});
    d.btnVarFil->click();
    Elegir(d, {"EDAD"});
    d.btnVarCel->click();
    ElegirEnSelector({2});
    d.btnEstCelClick();
    int celdas = 0, generales = 0;
    // The classic run delivers a TTabulaEstCel and the new one a TTabulacion, through separate
    // destinations. The counters tell which ran: 1 and 0 after the first accept, 1 and 1 after the
    // second, which reuses the same dialog and definition.
    d.Aceptacion().DestinoCeldas = [&](std::unique_ptr<TTabulaEstCel>) { ++celdas; };
    d.Aceptacion().Destino = [&](std::unique_ptr<TTabulacion> t) {
        EXPECT_EQ(t->ModoTabulacion, kTabulaEstadisticosCeldas);
        ++generales;
    };
    d.btnAceptar->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ((std::pair{celdas, generales}), (std::pair{1, 0}));
    d.RadioNueva->click();
    d.btnAceptar->click();
    EXPECT_EQ((std::pair{celdas, generales}), (std::pair{1, 1}));
    EXPECT_NE(d.Definicion().Texto().find("\nNueva\n"), std::string::npos);
}

TEST_F(TabulaUi, TheBasePickerNeverLeavesTheChoiceEmpty) {
    // Base 0 is row 1 of the picker, as row 0 is the total. Deselecting the last chosen row brings
    // row 0 back. SpeedButton1 then writes -1 alone, although row 1 had been selected again just
    // before.
    TIntegerList bases;
    bases.Anadir(0);
    TformAsoBas b(nullptr, bases);
    EXPECT_TRUE(b.ListBoxBases()->item(1)->isSelected());
    b.ListBoxBases()->item(1)->setSelected(false);
    EXPECT_TRUE(b.ListBoxBases()->item(0)->isSelected()) << "- BASE TOTAL - comes back";
    b.ListBoxBases()->item(1)->setSelected(true);
    b.SpeedButton1Click();
    EXPECT_EQ(b.result(), 1);
    EXPECT_EQ(bases.Items(), std::vector<int>{-1});

    // Statistic 13 is in the list but not offered, so one row comes up selected. Cancelling must
    // still leave the caller's list with both numbers.
    TIntegerList estadisticos;
    estadisticos.Anadir(13);
    estadisticos.Anadir(2);
    TformAsoEst e(nullptr, estadisticos);
    EXPECT_EQ(e.ListBoxEst()->selectedItems().size(), 1) << "no % Suma outside the calculation centre";
    e.btnCancelarClick();
    EXPECT_EQ(e.result(), 2);
    EXPECT_EQ(estadisticos.Count(), 2);
}

TEST_F(TabulaUi, CalculationGroupsDialogAppliesItsModes) {
    TformGrpCal g(nullptr);
    EXPECT_FALSE(g.checkActOpc->isEnabled());
    // EDAD has no codes and is left out, so rows 0 and 1 are SEXO and ZONA; both go over in one
    // drag.
    g.listboxVar->item(0)->setSelected(true);
    g.listboxVar->item(1)->setSelected(true);
    ASSERT_EQ(g.listboxVar->count(), 2) << "coded variables only";
    g.SoltarEn(g.listboxVar, g.listboxGruCal);
    // Filling the list ticks checkActOpc by itself, and clicking CheckActCom unticks it, as these
    // two modes exclude each other. Accepting then publishes the mode and marks the variables.
    EXPECT_TRUE(g.checkActOpc->isChecked());
    g.CheckActCom->click();
    EXPECT_FALSE(g.checkActOpc->isChecked());
    g.btnAceptar->click();
    EXPECT_EQ(g.result(), QDialog::Accepted);
    EXPECT_TRUE(GruposCalculoCom());
    EXPECT_TRUE(p_.V(sexo_).EnGrupoCalculo);
}

// ---- replay

class ReplayTabula : public TabulaUi {
protected:
    // googletest calls the overriding SetUp and TearDown, so the base versions have to be called
    // explicitly: first on the way in, last on the way out. The guard is released before the
    // history it refers to.
    void SetUp() override {
        TabulaUi::SetUp();
        historico_ = std::make_unique<THistorico>(Ruta("hist"), Ruta("almacen"));
        instalado_ = std::make_unique<HistoricoInstalado>(*historico_);
    }
    void TearDown() override {
        instalado_.reset();
        TabulaUi::TearDown();
    }
    std::unique_ptr<THistorico> historico_;
    std::unique_ptr<HistoricoInstalado> instalado_;
};

TEST_F(ReplayTabula, CalculationGroupsReplayFromTheMacroAndTheHistory) {
    ASSERT_TRUE(TMacro::IniciarGrabacion(Ruta("g.mac")));
    {
        TformGrpCal g(nullptr);
        g.listboxVar->item(1)->setSelected(true);
        g.btnDerClick();
        g.btnAceptarClick();
    }
    TMacro::DetenerGrabacion();
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 2);
    // What the accept did is undone by hand before each replay; otherwise a replay that did
    // nothing would pass.
    p_.V(zona_).EnGrupoCalculo = false;
    FijarGruposCalculoUni(false);
    const ResultadoMacro r = EjecutarMacro(Ruta("g.mac"));
    EXPECT_TRUE(r.completa) << MensajeParada(r);
    EXPECT_TRUE(GruposCalculoUni());
    EXPECT_TRUE(p_.V(zona_).EnGrupoCalculo);

    p_.V(zona_).EnGrupoCalculo = false;
    FijarGruposCalculoUni(false);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_TRUE(p_.V(zona_).EnGrupoCalculo);
}

// The table the dialog made by hand comes back equal from the macro and from
// the history, each replay running the dialog's accept without showing it.
TEST_F(ReplayTabula, ATableDefinedByHandComesBackFromTheMacroAndTheHistory) {
    p_.E().Opciones.DesTaules = 1;
    auto volcado = [this](std::size_t i) {
        const auto* tabla = dynamic_cast<const TTabulacion*>(p_.Shell().Ventanas().at(i).resultado);
        return tabla ? VolcadoTabulacion(*tabla) : std::string();
    };
    ASSERT_TRUE(TMacro::IniciarGrabacion(Ruta("t.mac")));
    {
        TformTabula d(nullptr, kTabulaEstadisticos);
        DefinirAMano(d);
        d.btnAceptar->click();
        ASSERT_EQ(d.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    ASSERT_EQ(p_.Shell().Ventanas().size(), 1u);
    EXPECT_EQ(p_.Shell().Ventanas()[0].clase, "TformTablaTab");
    const std::string aMano = volcado(0);
    ASSERT_FALSE(aMano.empty());
    // The accept left the header text in the options. It is cleared so that finding "Ola uno"
    // again proves that the macro step carries it.
    p_.E().Opciones.CabTab.clear();

    const ResultadoMacro r = EjecutarMacro(Ruta("t.mac"));
    EXPECT_TRUE(r.completa) << MensajeParada(r);
    EXPECT_EQ(r.pasos, 1);
    ASSERT_EQ(p_.Shell().Ventanas().size(), 2u);
    EXPECT_EQ(volcado(1), aMano);
    EXPECT_EQ(p_.E().Opciones.CabTab, "Ola uno");

    ASSERT_EQ(historico_->Acciones().size(), 1u) << "the replays add no entry";
    // The expected code is derived from the kind of table: 38 plus its number.
    EXPECT_EQ(historico_->Acciones()[0].codigo, 38 + kTabulaEstadisticos);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    ASSERT_EQ(p_.Shell().Ventanas().size(), 3u);
    EXPECT_EQ(volcado(2), aMano);
}

}  // namespace

// The univariate dialog and result window as a person and a replay drive
// them: the lists of each kind and the moving arrows, the windows opened in
// the main window under their numbers, the painted cells, the mode button
// and its list, the copies with the mode lists, and macro steps and history
// entries replayed in the kind of their header or code.
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <fstream>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../support/EstudioPrueba.h"
#include "PintadoRejilla.h"
#include "EnvioOffice.h"
#include "ReproducirPaso.h"
#include "VentanasPrueba.h"
#include "macros/RegistroDialogos.h"
#include "model/Misc.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/RejillaVirtual.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"
#include "stats/AnalisisUnivariado.h"
#include "stats/ui/FRAnaUni.h"
#include "stats/ui/FRResAnaUni.h"
#include "tables/ui/PanelRejillaTabla.h"

namespace {

// A result of the first variable the kind lists in the current study.
TResultadoUnivariado* ResultadoDe(int tipo, int variable) {
    // Stays null unless the group passes call the lambda at least once. The result has to be built
    // inside a pass because its constructor and the accumulators take that pass as an argument.
    TResultadoUnivariado* r = nullptr;
    PasadasGruposCalculo().Recorrer([&](const PasadaGrupo& p) {
        // Kind 1 takes the descriptive accumulators, any other kind the counts. A single variable
        // goes in, so its data is datos[0].
        const auto datos = tipo == 1 ? AcumularDescriptivos({variable}, p) : AcumularRecuentos({variable}, p);
        const std::string nombre = VariablePorIndice(variable)->Objeto->Nombre();
        r = new TResultadoUnivariado(tipo, nombre, nombre, p);
        r->MostrarDescriptivos(datos[0], nombre, 0);
        return true;
    });
    return r;
}

int PrimeraDeTipo(int tipo) {
    // Gives the index of the lowest variable the kind accepts, or 0 when none qualifies, so the
    // result then cannot be told apart from a match on the first variable.
    for (int i = 0; i < NumVariables(); ++i)
        if (VariableDeTipoUnivariado(tipo, i)) return i;
    return 0;
}

std::unique_ptr<QWidget> VentanaDemo(int tipo) {
    return std::make_unique<TformResAnaUni>(*ResultadoDe(tipo, PrimeraDeTipo(tipo)));
}

const RegistroVentanaPrueba kAnaUni("TformAnaUni", [](ContextoVentana& c) { return std::make_unique<TformAnaUni>(&c.Principal(), 1); });
const RegistroVentanaPrueba kAnaUniRecuentos("TformAnaUni_Recuentos", [](ContextoVentana& c) { return std::make_unique<TformAnaUni>(&c.Principal(), 2); });
const RegistroVentanaPrueba kResAnaUni("TformResAnaUni", [](ContextoVentana&) { return VentanaDemo(1); });
const RegistroVentanaPrueba kResAnaUniRecuentos("TformResAnaUni_Recuentos", [](ContextoVentana&) { return VentanaDemo(2); });
const RegistroVentanaPrueba kLisMod("TformLisMod", [](ContextoVentana&) {
    // The list takes a reference to its result window, so the window has to exist first and must
    // outlive the list.
    auto* ventana = new TformResAnaUni(*ResultadoDe(1, PrimeraDeTipo(1)));
    auto lista = std::make_unique<TformLisMod>(*ventana, std::vector<double>{1.5, 2.5, 1000});
    // The unique_ptr that is returned owns the list. With delete-on-close left on, closing the
    // list would delete it a second time.
    lista->setAttribute(Qt::WA_DeleteOnClose, false);
    // Ties the window's life to the list's. QObject emits destroyed from its own destructor, after
    // the destructors of the derived classes have run, so the list has finished its own cleanup
    // when the window goes.
    QObject::connect(lista.get(), &QObject::destroyed, [ventana] { delete ventana; });
    return lista; });

class UnivariadoUi : public ShellUiTest {
protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        p_ = std::make_unique<EstudioPrueba>();
        sexo_ = p_->Variable("SEXO", 1, {{"Hombre", "1"}, {"Mujer", "2"}});
        edad_ = p_->Variable("EDAD", 3);
        nota_ = p_->Variable("NOTA", 3);
        // The columns are SEXO, EDAD and NOTA. NOTA holds 5 and 6 twice and 7 once, which gives
        // the two tied modes the mode tests rely on; EDAD holds three distinct values, 20, 30 and
        // 40, for the ordering test.
        p_->Registros({{"1", "20", "5"}, {"1", "30", "5"}, {"2", "30", "6"}, {"2", "20", "6"}, {"1", "40", "7"}});
    }
    void TearDown() override {
        // The study is released while the shell fixture is still up, the reverse of the order in
        // SetUp.
        p_.reset();
        ShellUiTest::TearDown();
    }
    // The results handed to the shell for their windows.
    std::vector<TResultadoVentana*> Ventanas() {
        // Collects from the recording of the whole test, so the count grows with each step and
        // later checks have to add the earlier windows.
        std::vector<TResultadoVentana*> r;
        for (const VentanaGrabada& v : p_->Shell().Ventanas())
            if (v.clase == kClaseResultadoUnivariado) r.push_back(v.resultado);
        return r;
    }
    // The default of -1 is for a macro step, whose kind comes from the header text; history
    // entries pass their code as well.
    std::unique_ptr<DialogoReproducible> Reproducir(const std::string& texto, int codigo = -1) {
        return ReproducirPaso(dir_, texto, codigo);
    }
    std::unique_ptr<EstudioPrueba> p_;
    int sexo_ = 0, edad_ = 0, nota_ = 0;
};

std::vector<std::string> Textos(const QListWidget& l) {
    std::vector<std::string> r;
    for (int i = 0; i < l.count(); ++i) r.push_back(l.item(i)->text().toStdString());
    return r;
}

TEST_F(UnivariadoUi, TheArrowsMoveVariablesAndAcceptingOpensANumberedWindow) {
    // Declared before the dialogs so that it is destroyed after them. Both dialogs are its
    // children on the stack, and a parent destroyed first would try to delete them.
    TFormPrinc principal;
    TformAnaUni d(&principal, 1);
    EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"EDAD", "NOTA"}));
    // Row 1 of the list is NOTA, so only that name crosses to the analysis list and EDAD stays
    // behind.
    d.listboxVar()->item(1)->setSelected(true);
    d.btnDerClick();
    EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"EDAD"}));
    EXPECT_EQ(Textos(*d.listboxAna()), (std::vector<std::string>{"NOTA"}));
    d.btnAceptarClick();
    const auto ventanas = Ventanas();
    ASSERT_EQ(ventanas.size(), 1u);
    // Accepting leaves the result with the recording shell. The real window appears only when the
    // registered opener is called here, which is why the main window is searched afterwards.
    ASSERT_TRUE(AbrirVentanaResultadoRegistrada(*ventanas[0]));
    QMdiSubWindow* marco = principal.AreaDocumentos()->subWindowList().back();
    ASSERT_NE(qobject_cast<TformResAnaUni*>(marco->widget()), nullptr);
    EXPECT_TRUE(marco->windowTitle().startsWith(QStringLiteral("Descriptivos de NOTA - ["))) << marco->windowTitle().toStdString();
    // A second dialog, of the counts kind, also lists the categorical SEXO. NOTA is back in its
    // list, so the move made in the first dialog stays within that dialog.
    TformAnaUni r(&principal, 2);
    EXPECT_EQ(Textos(*r.listboxVar()), (std::vector<std::string>{"SEXO", "EDAD", "NOTA"}));
}

TEST_F(UnivariadoUi, TheModeButtonListsTheModesAndTheCopyGivesThemJoined) {
    TformResAnaUni v(*ResultadoDe(1, nota_));
    v.resize(600, 600);
    v.show();
    QApplication::processEvents();
    TRejillaVirtual& g = *v.Panel()->Grid();
    // 5 and 6 tie with two cases each, so the cell shows a word instead of a number. TextoCelda
    // takes the row first and then the column.
    EXPECT_EQ(g.TextoCelda(kFilaModa, 1), "Varias");
    EXPECT_GT(TramosDeTintaCelda(g, kFilaModa, 1), 0) << "the mode cell is painted";
    EXPECT_TRUE(CeldasNoPintadasEnteras(g).empty());
    ASSERT_TRUE(v.btnModa()->isVisible());
    // The list opens as a popup, so it is reached through the application's active popup and not
    // through the window. The test has to close it before going on.
    v.btnModa()->click();
    auto* lista = QApplication::activePopupWidget() ? qobject_cast<TformLisMod*>(QApplication::activePopupWidget())
                                                    : nullptr;
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(Textos(*lista->listboxModas()), (std::vector<std::string>{"5", "6"}));
    EXPECT_FALSE(v.btnModa()->isEnabled());
    lista->close();
    // Closing the list takes effect through the event loop, so events run before the button is
    // checked as enabled again.
    QApplication::processEvents();
    EXPECT_TRUE(v.btnModa()->isEnabled());
    // A selection is given column first (left, top, right, bottom), the opposite of TextoCelda, so
    // this is the single mode cell. Its copy gives the modes themselves and not the word it shows.
    g.SetSeleccion({1, kFilaModa, 1, kFilaModa});
    v.CopiarSeleccion();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "5" + TMisc::SeparadorLista() + "6\r\n");
    // Swaps rows and columns, so what was row kFilaModa, column 1 is now read as row 1, column
    // kFilaModa.
    v.btnRestClick();
    EXPECT_EQ(g.TextoCelda(1, kFilaModa), "Varias") << "transposed, the mode cell is in column 8";
    v.btnCopEspClick();
    const std::string especial = QApplication::clipboard()->text().toStdString();
    EXPECT_TRUE(especial.starts_with("\tBase casos")) << especial;
}

TEST_F(UnivariadoUi, TheCountsWindowOrdersBothWaysAndPaintsItsRows) {
    TformResAnaUni v(*ResultadoDe(2, edad_));
    v.show();
    QApplication::processEvents();
    TRejillaVirtual& g = *v.Panel()->Grid();
    EXPECT_EQ(g.TextoCelda(0, kColValor), "Valor");
    EXPECT_EQ(g.TextoCelda(1, kColValor), "20");
    EXPECT_TRUE(CeldasNoPintadasEnteras(g).empty());
    EXPECT_EQ(v.Boton("btnRest"), nullptr);
    // The order turns from 20, 30, 40 to 40, 30, 20. Row 0 keeps the headings, so the data sits in
    // rows 1 to 3.
    v.btnOrdenClick();
    EXPECT_EQ(g.TextoCelda(1, kColValor), "40");
    EXPECT_EQ(g.TextoCelda(3, kColValor), "20");
}

TEST_F(UnivariadoUi, MacroStepsAndHistoryEntriesRunInTheKindOfTheirHeaderOrCode) {
    const std::string cuerpo = "\n\nVAR=SEXO\nVAR=EDAD\n\nFIN\n";
    auto recuentos = Reproducir(CabeceraAnalisisUnivariado(2) + cuerpo);
    ASSERT_TRUE(recuentos);
    EXPECT_TRUE(recuentos->Aceptar());
    // SEXO and EDAD each get a window, which makes two.
    EXPECT_EQ(Ventanas().size(), 2u) << "counts: one window per variable";
    auto descriptivos = Reproducir(CabeceraAnalisisUnivariado(1) + cuerpo, 50);
    ASSERT_TRUE(descriptivos);
    EXPECT_TRUE(descriptivos->Aceptar());
    // The same body in the descriptive kind adds a single window, 2 + 1 = 3. The counts entry
    // below adds two again, 3 + 2 = 5.
    EXPECT_EQ(Ventanas().size(), 3u);
    auto historico = Reproducir(CabeceraAnalisisUnivariado(2) + cuerpo, 51);
    ASSERT_TRUE(historico);
    EXPECT_TRUE(historico->Aceptar());
    EXPECT_EQ(Ventanas().size(), 5u);
}

// "Pasar a Excel" writes the window's grid at once, the counts' style
// prefixes dropped, the descriptive grid's texts as they stand.
TEST_F(UnivariadoUi, TheExcelButtonWritesTheWholeGridAtOnce) {
    struct Caso {
        int tipo;
        int variable;
        const char* celda;
    } casos[] = {{1, nota_, "A2=Base casos"}, {2, edad_, "A1=Valor"}};
    for (const Caso& c : casos) {
        TformResAnaUni v(*ResultadoDe(c.tipo, c.variable));
        TRejillaVirtual& g = *v.Panel()->Grid();
        const LibroEnviado libro = PulsarExcel(v, g, dir_);
        ASSERT_EQ(libro.abiertos.size(), 1u) << c.tipo;
        // The skip follows the check of the opened file, so that check still runs when the cells
        // cannot be read back. It leaves the whole test, so the second case is not reached either.
        if (libro.sinLector) GTEST_SKIP() << libro.celdas;
        // The newline closes the match, so a cell whose text merely begins with the expected one
        // does not pass.
        EXPECT_NE(libro.celdas.find(std::string(c.celda) + "\n"), std::string::npos) << libro.celdas;
        int llenas = 0;
        for (int f = 0; f < g.Filas(); ++f)
            for (int col = 0; col < g.Columnas(); ++col) llenas += !g.TextoCelda(f, col).empty();
        // The number of cells read back must equal the number of non-empty grid cells, which
        // catches both lost and extra cells without listing them.
        EXPECT_EQ(CeldasLeidas(libro.celdas), llenas) << libro.celdas;
        EXPECT_EQ(libro.celdas.find("NDF"), std::string::npos) << libro.celdas;
    }
}

}  // namespace

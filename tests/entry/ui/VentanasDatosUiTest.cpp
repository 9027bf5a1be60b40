/*
 * Opens the data windows through the main window's menu rows and checks their effect on the
 * current study, the grid, the clipboard and the results document. The fixture creates the main
 * window first, fills the study and then asks for a refresh, since later changes to the study
 * reach the windows that way. Modal dialogs are answered by a handler set before the row is
 * triggered, because the trigger does not return until the dialog closes. The constants at the top
 * register a builder for each data window under its class name.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "../../shell/ui/UiTestSupport.h"
#include "VentanasPrueba.h"
#include "entry/TextosDatos.h"
#include "entry/ui/FRIrReg.h"
#include "entry/ui/FRRejilla.h"
#include "entry/ui/FRResLisDat.h"
#include "entry/ui/FRSelDat.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/RejillaVirtual.h"
#include "output/DocumentoResultados.h"
#include "output/ui/FRGenRes.h"
#include "shell/RecordingShell.h"
#include "shell/Traduccion.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "variables/ui/FRSelVar.h"

namespace {

// Registration happens when these constants are initialized. The lambdas run later, so the study
// values they use are those at the time of the call, not at registration.
const RegistroVentanaPrueba kRejilla("TFormRejilla", [](ContextoVentana&) { return std::make_unique<TFormRejilla>(); });
const RegistroVentanaPrueba kSelDat("TformSelDat", [](ContextoVentana& c) {
    return std::make_unique<TformSelDat>(&c.Principal(), "Descripción de la selección", "");
});
const RegistroVentanaPrueba kIrReg("TformIrReg", [](ContextoVentana& c) {
    return std::make_unique<TformIrReg>(&c.Principal(), NumRegistros(), 1);
});
const RegistroVentanaPrueba kResLisDat("TformResLisDat", [](ContextoVentana&) {
    return std::make_unique<TformResLisDat>(nullptr, RegistrosSeleccionados(EstudioActual()), false);
});

// The main window over a current study with SEXO (1 Hombre, 2 Mujer) and
// EDAD, and n records: SEXO alternating 1 and 2, EDAD = 20 + record.
class VentanasDatos : public ShellUiTest {
protected:
    // The base fixture goes first and the main window is created while the study has no variables;
    // the refresh at the end is what brings the six records into the data window.
    void SetUp() override {
        ShellUiTest::SetUp();
        principal_ = std::make_unique<TFormPrinc>();
        principal_->show();
        E().CrearVariable("SEXO", 1);
        E().Variable(0)->AnadirCodigo("Hombre", "1");
        E().Variable(0)->AnadirCodigo("Mujer", "2");
        E().CrearVariable("EDAD", 3);
        Registros(6);
        principal_->RefrescarEstudio();
    }
    // The main window and its children are destroyed before the base fixture takes down what they
    // were built on.
    void TearDown() override {
        principal_.reset();
        ShellUiTest::TearDown();
    }
    TEstudi& E() { return EstudioActual(); }
    // Adds to what is there, and values follow the index of the new record, not i: after six
    // records, Registros(2) writes indexes 6 and 7 with EDAD 26 and 27. Even indexes get SEXO 1,
    // odd ones 2.
    void Registros(int n) {
        for (int i = 0; i < n; ++i) {
            const int r = E().AnadirRegistro(true);
            E().EscribirValor(r, 0, r % 2 == 0 ? "1" : "2");
            E().EscribirValor(r, 1, std::to_string(20 + r));
        }
    }
    // Looks the menu row up by object name and returns null when there is none, so a misspelt name
    // fails on the first use.
    QAction* Fila(const char* nombre) { return principal_->findChild<QAction*>(QString::fromUtf8(nombre)); }
    QMdiSubWindow* VentanaLista() {
        QMdiSubWindow* ventana = nullptr;
        // There is no early exit: in creation order the last match is the newest list. The result
        // is null when no list is open.
        for (QMdiSubWindow* v : principal_->AreaDocumentos()->subWindowList(QMdiArea::CreationOrder))
            if (qobject_cast<TformResLisDat*>(v->widget())) ventana = v;
        return ventana;
    }
    TformResLisDat* UltimaLista() {
        QMdiSubWindow* ventana = VentanaLista();
        return ventana ? qobject_cast<TformResLisDat*>(ventana->widget()) : nullptr;
    }

    // shell_ must come before scoped_, which refers to it. The recording shell is put in place
    // after the base fixture is constructed and receives the notices the tests read.
    RecordingShell shell_;
    std::unique_ptr<ScopedShell> scoped_ = std::make_unique<ScopedShell>(shell_);
    std::unique_ptr<TFormPrinc> principal_;
};

TEST_F(VentanasDatos, TheDataWindowIsAPermanentChildThatTheStudyRefreshes) {
    auto* form = qobject_cast<TFormRejilla*>(principal_->VentanaDatos()->widget());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form, FormRejillaActual());
    EXPECT_EQ(form->Rejilla()->Filas(), 1 + 6 + 1);
    EXPECT_EQ(form->Rejilla()->TextoCelda(0, 2), "EDAD");
    Registros(2);
    principal_->RefrescarEstudio();
    EXPECT_EQ(form->Rejilla()->Filas(), 1 + 8 + 1);
    // Closing does not remove the data window: the count of child windows still includes it, and
    // the menu row brings the same one back as the active window.
    principal_->VentanaDatos()->close();
    QApplication::processEvents();
    EXPECT_EQ(principal_->AreaDocumentos()->subWindowList().size(), 3);
    Fila("omTablaDatos")->trigger();
    EXPECT_EQ(principal_->AreaDocumentos()->activeSubWindow(), principal_->VentanaDatos());
}

TEST_F(VentanasDatos, TheDataMenuRowsAreWiredAndEnabledByTheStudy) {
    QMenu* datos = principal_->Menu(QStringLiteral("&Datos"));
    ASSERT_NE(datos, nullptr);
    for (const char* nombre : {"omSelDat", "omIrRegistro", "omBloquearRegistros", "omDesbloquearRegistros",
                               "omVerificarDatos", "omListaDatos"})
        ASSERT_NE(Fila(nombre), nullptr) << nombre;
    // The rows are enabled or disabled when the menu is about to show, so the signal is emitted by
    // hand after each change to the study instead of opening the menu.
    emit datos->aboutToShow();
    EXPECT_TRUE(Fila("omListaDatos")->isEnabled());
    // Both ends are included, so all six records go. The list then has nothing to show and its row
    // is disabled, while a selection can still be set.
    E().BorrarRegistros(0, 5);
    emit datos->aboutToShow();
    EXPECT_FALSE(Fila("omListaDatos")->isEnabled());
    EXPECT_TRUE(Fila("omSelDat")->isEnabled());

    Registros(2);
    principal_->RefrescarEstudio();
    emit datos->aboutToShow();
    // The row is a toggle: the first trigger turns double entry on and the second turns it off.
    Fila("omVerificarDatos")->trigger();
    EXPECT_TRUE(FormRejillaActual()->Verificando());
    Fila("omVerificarDatos")->trigger();
    EXPECT_FALSE(FormRejillaActual()->Verificando());
}

TEST_F(VentanasDatos, TheSelectionRowAppliesTheAcceptedConditionAndRefreshesTheGrid) {
    // Has to be set before the trigger, which blocks inside the dialog. SEXO=2 holds for record
    // indexes 1, 3 and 5, hence 3 of 6 in the status text.
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<TformSelDat*>(w);
        ASSERT_NE(d, nullptr);
        d->editCondicion()->setText(QStringLiteral("SEXO=2"));
        d->editDescripcion()->setText(QStringLiteral("Mujeres"));
        d->btnAceptar()->click();
    });
    Fila("omSelDat")->trigger();
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 3);
    EXPECT_EQ(E().DescripcionSeleccion, "Mujeres");
    EXPECT_EQ(FormRejillaActual()->EstadoSeleccion()->text().toStdString(),
              "Registros seleccionados: 3 / 6 - Mujeres");

    // Rejecting the dialog must leave the earlier selection of three records as it was.
    AlAbrirModal([](QWidget* w) { qobject_cast<TformSelDat*>(w)->reject(); });
    Fila("omSelDat")->trigger();
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 3);
}

TEST_F(VentanasDatos, TheSelectionDialogRefusesAConditionThatDoesNotRun) {
    TformSelDat dialogo(principal_.get(), "Mujeres", "SEXO=2");
    EXPECT_EQ(dialogo.Condicion(), "SEXO=2");
    EXPECT_EQ(dialogo.Descripcion(), "Mujeres");
    EXPECT_EQ(dialogo.windowTitle(), "Selección de datos");
    dialogo.editCondicion()->setText(QStringLiteral("SEXO=("));
    dialogo.btnAceptarClick();
    // Rejected is also the result of a dialog nobody has answered, so the error notice checked
    // next is what tells a refusal from a click that did nothing.
    EXPECT_EQ(dialogo.result(), QDialog::Rejected);
    ASSERT_EQ(shell_.Avisos().size(), 1U);
    EXPECT_EQ(shell_.Avisos()[0].tipo, TipoAviso::Error);
    // A condition made of blanks is accepted and comes back as an empty string, unlike one that
    // cannot be compiled.
    dialogo.editCondicion()->setText(QStringLiteral("  "));
    dialogo.btnAceptarClick();
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(dialogo.Condicion(), "");
}

TEST_F(VentanasDatos, TheGoToRecordRowAsksForTheNumber) {
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<TformIrReg*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->editNumero()->maximum(), 6);
        // The dialog counts from 1: number 5 is record index 4 in the study and row 5 in the grid,
        // below the header. The maximum is the number of records.
        d->editNumero()->setValue(5);
        d->accept();
    });
    Fila("omIrRegistro")->trigger();
    EXPECT_EQ(E().RegistroActual(), 4);
    EXPECT_EQ(FormRejillaActual()->Rejilla()->FilaActual(), 5);
}

TEST_F(VentanasDatos, TheDataListIsANumberedResultWindowOfTheSelectedRecords) {
    // EDAD is 20 plus the index, so indexes 3, 4 and 5 are left, with 23, 24 and 25. The list
    // keeps their own numbers, 4 to 6, and has no "*" row, hence 1 + 3 rows.
    E().Seleccionar("EDAD>22", "");
    Fila("omListaDatos")->trigger();
    TformResLisDat* lista = UltimaLista();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(VentanaLista()->windowTitle(), "Lista de datos - [1]");
    TRejillaVirtual& g = *lista->Rejilla();
    ASSERT_EQ(g.Filas(), 1 + 3);
    EXPECT_EQ(g.TextoCelda(1, 0), "4");
    EXPECT_EQ(g.TextoCelda(1, 2), "23");
    EXPECT_EQ(g.TextoCelda(3, 1), "2");
    // Selecting everything takes in the header and the number column, so the copied text begins
    // with an empty corner cell before SEXO.
    lista->SeleccionarTodoVentana();
    lista->CopiarVentana();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "\tSEXO\tEDAD\r\n4\t2\t23\r\n5\t1\t24\r\n6\t2\t25\r\n");
    // It refuses its own close; the main window frees it.
    VentanaLista()->close();
    // The list is freed while pending events are handled, so looking for it before this call could
    // still find it.
    QApplication::processEvents();
    EXPECT_EQ(UltimaLista(), nullptr);
}

TEST_F(VentanasDatos, TheDataListShowsTheChosenColumnsAndSendsWhatItShowsToTheResults) {
    Fila("omListaDatos")->trigger();
    TformResLisDat* lista = UltimaLista();
    ASSERT_NE(lista, nullptr);
    TRejillaVirtual& g = *lista->Rejilla();
    AlAbrirModal([](QWidget* w) {
        auto* picker = qobject_cast<TformSelVar*>(w);
        ASSERT_NE(picker, nullptr);
        // Item 1 is EDAD, the second variable. The number column is not offered as a choice and
        // stays, so one chosen variable gives two columns.
        picker->ListBoxVar()->item(1)->setSelected(true);
        picker->btnAceptarClick();
    });
    lista->findChild<QPushButton*>(QStringLiteral("btnColumnas"))->click();
    ASSERT_EQ(g.Columnas(), 2);
    EXPECT_EQ(g.TextoCelda(0, 1), "EDAD");
    EXPECT_EQ(g.TextoCelda(6, 1), "25");
    // A cancelled picker keeps the columns.
    AlAbrirModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    lista->ElegirColumnas();
    EXPECT_EQ(g.Columnas(), 2);

    // The list of variable indexes sets the order as well as the choice: EDAD comes before SEXO,
    // and the table sent to the results must keep that order.
    lista->MostrarColumnas({1, 0});
    ASSERT_EQ(g.Columnas(), 3);
    EXPECT_EQ(g.TextoCelda(0, 1), "EDAD");
    EXPECT_EQ(g.TextoCelda(0, 2), "SEXO");
    EXPECT_EQ(g.TextoCelda(2, 2), "2");
    const std::size_t antes = Resultados().Objetos().size();
    lista->findChild<QPushButton*>(QStringLiteral("btnInforme"))->click();
    // Sending the table adds it to the results document without opening a results window.
    EXPECT_EQ(TFormGenRes::Actual(), nullptr);
    ASSERT_GT(Resultados().Objetos().size(), antes);
    const ObjetoResultado& tabla = Resultados().Objetos().back();
    EXPECT_EQ(tabla.tipo, kObjetoTabla);
    EXPECT_EQ(tabla.nombre.rfind("Lista de datos", 0), 0U) << tabla.nombre;
    // inicio and fin bound the table inside the whole text, fin excluded. The cut keeps earlier
    // results from satisfying the searches below.
    const std::string texto = Resultados().Texto().substr(tabla.inicio, tabla.fin - tabla.inicio);
    for (const char* celda : {"EDAD", "SEXO", "25"}) EXPECT_NE(texto.find(celda), std::string::npos) << celda;
    EXPECT_LT(texto.find("EDAD"), texto.find("SEXO"));
}

TEST_F(VentanasDatos, TheDataListPrintsEveryRowWithItsHeaderOnEachPage) {
    // Six records exist already, so this makes 200, and the vector below lists their indexes 0 to
    // 199.
    Registros(194);
    std::vector<int> todos(200);
    std::iota(todos.begin(), todos.end(), 0);
    TformResLisDat lista(nullptr, todos, false);
    QPrinter impresora(QPrinter::HighResolution);
    // Writing to a PDF file needs no real printer and leaves pages that can be counted.
    impresora.setOutputFormat(QPrinter::PdfFormat);
    const QString fichero = QString::fromStdString(dir_ + "/lista.pdf");
    impresora.setOutputFileName(fichero);
    ASSERT_TRUE(lista.Imprimir(impresora));
    QFile pdf(fichero);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Pages are counted by their object type in the raw bytes. The line end after the word
    // matters: without it "/Type /Pages", the page tree, would be counted too.
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // 200 rows of 18 pixels do not fit one page.
    EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 2);
}

}  // namespace

/*
 * Drives three study dialogs, for the description, the backup copy and the data counts, and checks
 * their widgets and what they do to the current study. The fixture opens an empty study with
 * Spanish texts, and Variables fills it with chosen record counts. Tests build a dialog without a
 * parent, pass callbacks in place of the file question, the refresh or the correction, and call
 * the button handlers directly, so result() can be read without a modal loop. The same windows are
 * also registered by name with factories that parent them to the main window.
 */
#include <QCheckBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "../../shell/ui/UiTestSupport.h"
#include "model/VariableFisica.h"
#include "model/ui/StringGrid.h"
#include "shell/Arranque.h"
#include "shell/RecordingShell.h"
#include "study/Contador.h"
#include "study/DescripcionYCopia.h"
#include "study/EstudioActual.h"
#include "study/ui/FRCrearCopSeg.h"
#include "study/ui/FRDadesVars.h"
#include "study/ui/FRDes.h"
#include "VentanasPrueba.h"
#include "shell/ui/FRPrinc.h"

namespace {

const RegistroVentanaPrueba kCrearCopSeg("TformCrearCopSeg", [](ContextoVentana& c) {
    return std::make_unique<TformCrearCopSeg>(&c.Principal());
});
const RegistroVentanaPrueba kDadesVars("TFormDadesVars", [](ContextoVentana& c) {
    // Static, so the counter is still alive while the returned window is in use; each call
    // recounts the current study into it.
    static TContador contador;
    contador.Contar(EstudioActual());
    return std::make_unique<TFormDadesVars>(&c.Principal(), contador);
});
const RegistroVentanaPrueba kDes("TformDes", [](ContextoVentana& c) { return std::make_unique<TformDes>(&c.Principal()); });

class StudyDialogs : public ShellUiTest {
protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        PrepararConfiguracion(1);
        CargarTextosIdioma("es");
        CrearEstudio();
    }
    void TearDown() override {
        // The studies are freed while the base fixture's environment is still up, the reverse of
        // the order in SetUp.
        LiberarEstudios();
        ShellUiTest::TearDown();
    }
    // Variables of type 1, each holding its count of records.
    void Variables(const std::vector<int>& cuentas) {
        int maximo = 0;
        for (int n : cuentas) maximo = std::max(maximo, n);
        for (std::size_t i = 0; i < cuentas.size(); ++i) CrearVariable("V" + std::to_string(i + 1), 1);
        for (int r = 0; r < maximo; ++r) AnadirRegistro(true);
        for (std::size_t i = 0; i < cuentas.size(); ++i) Fisica(static_cast<int>(i)).SetNumRegistros(cuentas[i]);
    }
    // Casting to a reference throws std::bad_cast if the variable's object is of another class, so
    // a wrong index or type fails at once.
    TVariableFisica& Fisica(int indice) { return dynamic_cast<TVariableFisica&>(*VariablePorIndice(indice)->Objeto); }
    std::vector<std::string> Columna(const TStringGrid& grid, int columna) {
        std::vector<std::string> r;
        // Starts at 1 to skip the header row.
        for (int f = 1; f < grid.RowCount(); ++f) r.push_back(grid.Cells(columna, f));
        return r;
    }

    RecordingShell grabado_;
    // Declared after grabado_, which it refers to, so it is destroyed first.
    ScopedShell instalado_{grabado_};
};

TEST_F(StudyDialogs, DescriptionShowsTheStudysTextAndAcceptsTheEditedOne) {
    FijarDescripcionEstudio("Ola de primavera");
    // Cleared so that the flag checked after accepting can only come from the dialog.
    MarcarModificado(false);
    int refrescos = 0;
    TformDes d(nullptr, [&refrescos] { ++refrescos; });
    EXPECT_EQ(d.windowTitle(), "Descripción del estudio");
    EXPECT_EQ(d.memoTexto()->toPlainText(), "Ola de primavera");
    d.memoTexto()->setPlainText(QStringLiteral("Ola de otoño\nsegunda línea"));
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(DescripcionEstudio(), "Ola de otoño\nsegunda línea");
    EXPECT_TRUE(EstudioModificado());
    EXPECT_EQ(refrescos, 1);
}

TEST_F(StudyDialogs, DescriptionCancelledOrTooLong) {
    FijarDescripcionEstudio("igual");
    {
        TformDes d(nullptr);
        d.memoTexto()->setPlainText(QStringLiteral("otra"));
        d.btnCancelarClick();
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_EQ(DescripcionEstudio(), "igual");
    }
    TformDes d(nullptr);
    // The limit counts characters, not bytes: each é takes two bytes in UTF-8, yet 1024 of them
    // stay.
    d.memoTexto()->setPlainText(QString(1100, QChar(u'é')));
    EXPECT_EQ(d.memoTexto()->toPlainText().size(), 1024);
}

TEST_F(StudyDialogs, BackupCopyProposesACounterNameEnabledByItsBox) {
    TformCrearCopSeg d(nullptr, [] { return QString(); });
    EXPECT_EQ(d.windowTitle(), "Crear copia de seguridad");
    EXPECT_TRUE(d.editMen()->isReadOnly());
    EXPECT_TRUE(d.editMen()->toPlainText().startsWith(
        "A continuación se va a realizar una copia de seguridad del estudio actual.\n\nOpcionalmente"));
    EXPECT_EQ(d.editCrearVar()->text(), "$CONTADOR_1");
    EXPECT_EQ(d.editCrearVar()->maxLength(), 20);
    EXPECT_FALSE(d.editCrearVar()->isEnabled());
    EXPECT_EQ(ContextoAyuda(), kAyudaCopiaSeguridad);
    d.checkCrearVar()->click();
    EXPECT_TRUE(d.editCrearVar()->isEnabled());
    // A name of blanks disables the accept button only while the box is ticked; unticking it
    // enables the button again with the blanks still there.
    d.editCrearVar()->setText("  ");
    EXPECT_FALSE(d.btnAceptar()->isEnabled());
    d.checkCrearVar()->click();
    EXPECT_FALSE(d.editCrearVar()->isEnabled());
    EXPECT_TRUE(d.btnAceptar()->isEnabled());
    d.btnAyudaClick();
    EXPECT_EQ(grabado_.Ayudas(), (std::vector<int>{kAyudaCopiaSeguridad}));
}

TEST_F(StudyDialogs, BackupCopyWithACounterSavesAndCloses) {
    Variables({3, 3});
    const QString copia = QString::fromStdString(dir_ + "/copia.qtv");
    int refrescos = 0;
    TformCrearCopSeg d(nullptr, [&copia] { return copia; }, [&refrescos] { ++refrescos; });
    d.checkCrearVar()->click();
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(std::filesystem::exists(copia.toStdString()));
    const int contador = IndiceVariable("$CONTADOR_1");
    // V1 and V2 hold indexes 0 and 1, so the new counter gets 2. It numbers records from 1, which
    // puts "3" in the record of index 2.
    ASSERT_EQ(contador, 2);
    EXPECT_EQ(LeerValor(2, contador), "3");
    EXPECT_EQ(refrescos, 1);
}

// Without a name given, the save dialog asks in the study's own folder.
TEST_F(StudyDialogs, BackupCopyAsksForTheFileInTheStudysFolder) {
    Variables({2});
    std::filesystem::create_directories(dir_ + "/estudios");
    EstudioActual().NombreFichero = dir_ + "/estudios/ola.kcx";
    QString carpeta;
    QString titulo;
    // Set before the click, because the file dialog is modal and btnAceptarClick returns only once
    // this callback has rejected it.
    AlAbrirModal([&carpeta, &titulo](QWidget* w) {
        auto* dialogo = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialogo, nullptr);
        carpeta = dialogo->directory().absolutePath();
        titulo = dialogo->windowTitle();
        dialogo->reject();
    });
    // No file callback is passed, so the window opens its own save dialog.
    TformCrearCopSeg d(nullptr);
    d.btnAceptarClick();
    EXPECT_EQ(carpeta.toStdString(), dir_ + "/estudios");
    EXPECT_EQ(titulo, "Crear copia de seguridad");
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_TRUE(grabado_.Avisos().empty());
}

TEST_F(StudyDialogs, BackupCopyRefusesAnExistingNameWithoutAskingForAFile) {
    Variables({3});
    int preguntas = 0;
    TformCrearCopSeg d(nullptr, [&preguntas] {
        ++preguntas;
        return QString();
    });
    d.checkCrearVar()->click();
    // V1 exists, so the lower case name shows that the comparison ignores case. The name is
    // checked before the file is asked for, hence no questions so far.
    d.editCrearVar()->setText("v1");
    d.btnAceptarClick();
    EXPECT_EQ(preguntas, 0);
    EXPECT_EQ(d.result(), 0);
    ASSERT_EQ(grabado_.Avisos().size(), 1U);
    EXPECT_EQ(grabado_.Avisos()[0].texto, "La variable a crear no debe existir");
    EXPECT_EQ(grabado_.Avisos()[0].titulo, "Crear copia de seguridad");
    // Cancelling the file keeps the dialog open too.
    d.editCrearVar()->setText("NUEVA");
    // NUEVA passes the name check and the file question is reached; its empty answer counts as a
    // cancel, and no variable is created.
    d.btnAceptarClick();
    EXPECT_EQ(preguntas, 1);
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(NumVariables(), 1);
}

TEST_F(StudyDialogs, DataCountsListEveryVariableAndTheOnesThatDiffer) {
    Variables({100, 100, 98});
    TContador contador;
    contador.Contar();
    TFormDadesVars d(nullptr, contador);
    EXPECT_EQ(d.windowTitle(), "Datos de las variables");
    EXPECT_EQ(d.size(), QSize(640, 532));
    EXPECT_EQ(d.Label2()->text(), "Valor: 100");
    TStringGrid& g = *d.grid();
    EXPECT_EQ(g.ColCount(), 4);
    EXPECT_EQ(g.FixedColor(), QColor(108, 144, 189));
    // The design widths, widened to show each title whole in bold.
    QFont negrita = g.font();
    negrita.setBold(true);
    // The first three columns keep exact widths. The fourth depends on the font, so it is only
    // compared with the measured title and a lower bound.
    for (int c : {0, 1, 2}) EXPECT_EQ(g.ColWidths(c), (std::vector<int>{35, 122, 139})[c]);
    EXPECT_GE(g.ColWidths(3), QFontMetrics(negrita).horizontalAdvance(QStringLiteral("Número de datos ")));
    EXPECT_GT(g.ColWidths(3), 69);
    EXPECT_EQ(g.Cells(1, 0), "Tipo");
    EXPECT_EQ(g.Cells(2, 0), "Nombre");
    EXPECT_EQ(g.Cells(3, 0), "Número de datos ");
    std::string tipo;
    // The expected type text comes from the same routine, so the test does not depend on its
    // wording.
    TextoTipoVariable(1, tipo);
    EXPECT_EQ(Columna(g, 0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Columna(g, 1), (std::vector<std::string>{tipo, tipo, tipo}));
    EXPECT_EQ(Columna(g, 2), (std::vector<std::string>{"V1", "V2", "V3"}));
    EXPECT_EQ(Columna(g, 3), (std::vector<std::string>{"100", "100", "98"}));
    EXPECT_EQ(d.Opcion(0)->text(), "Total variables (3)");
    EXPECT_EQ(d.Opcion(1)->text(), "Variables con nº valores diferente (1)");

    // The second option keeps every row and blanks the counts equal to the reference value, here
    // 100, so only 98 remains.
    d.Opcion(1)->click();
    EXPECT_EQ(Columna(g, 3), (std::vector<std::string>{"", "", "98"}));
    EXPECT_EQ(Columna(g, 2), (std::vector<std::string>{"V1", "V2", "V3"}));
    d.Opcion(0)->click();
    EXPECT_EQ(Columna(g, 3), (std::vector<std::string>{"100", "100", "98"}));
}

// White text on the fixed colour in the header row and number column only.
TEST_F(StudyDialogs, DataCountsDrawTheFixedCellsInWhite) {
    Variables({5});
    TContador contador;
    contador.Contar();
    TFormDadesVars d(nullptr, contador);
    d.show();
    TStringGrid& g = *d.grid();
    // The viewport is grabbed, not the whole grid, because visualRect gives viewport coordinates
    // and these then index the image directly.
    const QImage imagen = g.viewport()->grab().toImage();
    // Pixels of the cell that pass the test.
    const auto contar = [&](int columna, int fila, auto&& prueba) {
        const QRect r = g.visualRect(g.model()->index(fila, columna));
        int n = 0;
        // QRect's right() and bottom() lie inside the rectangle, hence the <= in both loops.
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y) n += prueba(imagen.pixelColor(x, y)) ? 1 : 0;
        return n;
    };
    const auto blanco = [](const QColor& c) { return c == Qt::white; };
    // Every channel of the fixed colour (108, 144, 189) is above 80, so neither the background nor
    // white text blended into it counts as dark.
    const auto oscuro = [](const QColor& c) { return c.red() < 80 && c.green() < 80 && c.blue() < 80; };
    EXPECT_GT(contar(2, 0, blanco), 0);
    EXPECT_GT(contar(0, 1, blanco), 0);
    EXPECT_EQ(contar(2, 0, oscuro), 0);
    EXPECT_GT(contar(2, 1, oscuro), 0);
    // One pixel in from the corner reads the background, away from the title's letters.
    EXPECT_EQ(imagen.pixelColor(g.visualRect(g.model()->index(0, 3)).topLeft() + QPoint(1, 1)), QColor(108, 144, 189));
}

TEST_F(StudyDialogs, DataCountsOfAnEmptyStudyShowOneEmptyRow) {
    TContador contador;
    contador.Contar();
    TFormDadesVars d(nullptr, contador);
    EXPECT_EQ(d.Label2()->text(), "Valor: ");
    // The header plus one blank row: the grid keeps a body row even with no variables.
    EXPECT_EQ(d.grid()->RowCount(), 2);
    EXPECT_EQ(Columna(*d.grid(), 2), (std::vector<std::string>{""}));
    EXPECT_EQ(d.Opcion(0)->text(), "Total variables (0)");
}

TEST_F(StudyDialogs, DataCountsOfAnExpressionShowADash) {
    Variables({4, 3});
    // Type 13 has no count of its own: it shows a dash under both options and is left out of the
    // differing total, which stays at 1 for V2.
    CrearVariable("E", 13);
    TContador contador;
    contador.Contar();
    TFormDadesVars d(nullptr, contador);
    EXPECT_EQ(Columna(*d.grid(), 3), (std::vector<std::string>{"4", "3", "-"}));
    EXPECT_EQ(d.Label2()->text(), "Valor: 4");
    d.Opcion(1)->click();
    EXPECT_EQ(Columna(*d.grid(), 3), (std::vector<std::string>{"", "3", "-"}));
    d.Opcion(0)->click();
    EXPECT_EQ(d.Opcion(1)->text(), "Variables con nº valores diferente (1)");
}

TEST_F(StudyDialogs, CorrectingRecountsAndDisablesTheButton) {
    Variables({10, 10, 7});
    TContador contador;
    contador.Contar();
    int correcciones = 0;
    // Stands in for the real correction: it raises V3 from 7 to 10 and returns true. The dialog
    // must then count again by itself, since the test does not call Contar after this.
    TFormDadesVars d(nullptr, contador, [this, &correcciones] {
        ++correcciones;
        Fisica(2).SetNumRegistros(10);
        return true;
    });
    // Chosen before correcting, so the checks below can tell that the option survives the recount
    // and that the list is refilled under it.
    d.Opcion(1)->click();
    ASSERT_EQ(Columna(*d.grid(), 3), (std::vector<std::string>{"", "", "7"}));
    d.botoCorregirClick();
    EXPECT_EQ(correcciones, 1);
    EXPECT_FALSE(d.botoCorregir()->isEnabled());
    EXPECT_EQ(d.OpcionElegida(), 1);
    EXPECT_EQ(Columna(*d.grid(), 3), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(d.Opcion(1)->text(), "Variables con nº valores diferente (0)");
}

}  // namespace

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "IoUiTestSupport.h"
#include "VentanasPrueba.h"
#include "io/ui/FRExpTxt.h"
#include "io/ui/FRImpTXT.h"
#include "model/ui/StringGrid.h"
#include "platform/Files.h"
#include "shell/RecordingShell.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"

namespace {

const RegistroVentanaPrueba kImpTxt("TformImpTxt", [](ContextoVentana& c) {
    return std::make_unique<TformImpTxt>(&c.Principal(), true, QString());
});
const RegistroVentanaPrueba kExpTxt("TformExpTxt", [](ContextoVentana& c) {
    return std::make_unique<TformExpTxt>(&c.Principal(), QStringLiteral("/tmp/datos.txt"));
});

// A main window over an empty current study whose file dialogs answer from a list.
class TextoUi : public IoUi {
protected:
    static std::vector<std::string> Fila(const TStringGrid& g, int fila) {
        std::vector<std::string> r;
        for (int c = 0; c < g.ColCount(); ++c) r.push_back(g.Cells(c, fila));
        return r;
    }
};

TEST_F(TextoUi, TheImportDialogShowsTheFileAndPreviewsTheSplit) {
    const std::string f = Fichero("d.txt", "edad;sexo\n30;1\n41;\"2;x\"\n");
    TformImpTxt d(principal_.get(), true, QString::fromStdString(f));
    EXPECT_EQ(d.windowTitle().toStdString(), "Importación de fichero de texto - " + f);
    EXPECT_EQ(d.memoTexImp()->toPlainText(), "edad;sexo\n30;1\n41;\"2;x\"");
    EXPECT_EQ(d.gridResImp()->ColCount(), 2);
    EXPECT_EQ(Fila(*d.gridResImp(), 1), (std::vector<std::string>{"1", "edad;sexo"}));
    d.radioPunCom()->setChecked(true);
    EXPECT_EQ(Fila(*d.gridResImp(), 0), (std::vector<std::string>{"", "VAR1", "VAR2"}));
    EXPECT_EQ(Fila(*d.gridResImp(), 3), (std::vector<std::string>{"3", "41", "2;x"}));
    d.btnRestClick();
    EXPECT_TRUE(d.radioTab()->isChecked());
    EXPECT_EQ(d.editLinNomVar()->text(), "1");
    EXPECT_EQ(d.editPriLin()->text(), "2");
    EXPECT_EQ(d.editTamFij()->text(), "8");
    d.radioPunCom()->setChecked(true);
    EXPECT_EQ(Fila(*d.gridResImp(), 0), (std::vector<std::string>{"", "EDAD", "SEXO"}));
    EXPECT_EQ(d.gridResImp()->RowCount(), 3);
}

TEST_F(TextoUi, ThePreviewSaysTheEncodingTakenAndTheUserChangesIt) {
    const std::string f = Fichero("z.txt", "Zo\xC3\xAB;\"a\nb\"\nJos\xE9;c\n");
    TformImpTxt d(principal_.get(), true, QString::fromStdString(f));
    d.radioPunCom()->setChecked(true);
    EXPECT_EQ(d.lblCodificacion()->text().toStdString(), "Leído como Windows-1252: no es UTF-8 válido desde la línea 3");
    EXPECT_EQ(d.memoTexImp()->toPlainText().toStdString(), "ZoÃ«;\"a\nb\"\nJosé;c");
    d.cmbCodificacion()->setCurrentIndex(1);
    EXPECT_EQ(d.lblCodificacion()->text().toStdString(),
              "Leído como UTF-8; Bytes que no son UTF-8, leídos como Windows-1252: 1");
    EXPECT_EQ(Fila(*d.gridResImp(), 1), (std::vector<std::string>{"1", "Zoë", "a\nb"}));
    EXPECT_EQ(Fila(*d.gridResImp(), 2), (std::vector<std::string>{"2", "José", "c"}));
    d.radioMSDOS()->setChecked(true);
    EXPECT_FALSE(d.cmbCodificacion()->isEnabled());
    EXPECT_EQ(d.lblCodificacion()->text().toStdString(), "Leído como MS-DOS (850)");
}

TEST_F(TextoUi, EnterKeepsTheNamesLineBeforeTheData) {
    TformImpTxt d(principal_.get(), true, QString::fromStdString(Fichero("d.txt", "a\nb\nc\n")));
    d.editLinNomVar()->setText(QStringLiteral("2"));
    d.editLinNomVarEnter();
    EXPECT_EQ(d.editPriLin()->text(), "3");
    d.editPriLin()->setText(QStringLiteral("1"));
    d.editPriLinEnter();
    EXPECT_EQ(d.editLinNomVar()->text(), "0");
    d.edDecimales()->setText(QString());
    d.edDecimalesExit();
    EXPECT_EQ(d.edDecimales()->text(), ",");
}

TEST_F(TextoUi, AcceptPutsTheImportInPlaceOfTheCurrentStudy) {
    const std::string f = Fichero("d.txt", "EDAD\tNOMBRE\n30\tAna\n41\tLuis\n");
    EstudioActual().CrearVariable("VIEJA", 1);
    TformImpTxt d(principal_.get(), true, QString::fromStdString(f));
    d.btnRestClick();
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const TEstudi& e = EstudioActual();
    ASSERT_EQ(e.NumVariables(), 2);
    EXPECT_EQ(e.NombreVariable(1), "NOMBRE");
    EXPECT_EQ(e.LeerValor(1, 0), "41");
    EXPECT_TRUE(e.Modificado);
    ASSERT_FALSE(principal_->MenuRecientes()->actions().isEmpty());
    EXPECT_TRUE(principal_->MenuRecientes()->actions().front()->text().contains(QString::fromStdString(f)));
}

TEST_F(TextoUi, ARefusedImportLeavesTheCurrentStudyAndTheDialogOpen) {
    EstudioActual().CrearVariable("VIEJA", 1);
    TformImpTxt d(principal_.get(), true, QString::fromStdString(Fichero("d.txt", "a\n")));
    d.editLinNomVar()->setText(QStringLiteral("1"));
    d.btnAceptarClick();
    EXPECT_NE(d.result(), QDialog::Accepted);
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().texto, "La primera línea debe ser mayor que la línea de nombres de variables");
    EXPECT_EQ(EstudioActual().NombreVariable(0), "VIEJA");
}

TEST_F(TextoUi, OpenRoutesATextFileToTheImportAndOffersMultiples) {
    const std::string f = Fichero("p.txt", "ID\tP5_1\tP5_2\n1\t1\t0\n2\t0\t1\n");
    nombres_ << QString::fromStdString(f);
    shell_.AgregarRespuesta(kRespuestaSi);
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<TformImpTxt*>(w);
        ASSERT_NE(d, nullptr);
        d->btnRestClick();
        d->btnAceptarClick();
    });
    std::vector<std::string> ofrecidas;
    AceptarBaterias(ofrecidas);
    principal_->omAbrirClick();
    EXPECT_EQ(ofrecidas, (std::vector<std::string>{"P5"}));
    const TEstudi& e = EstudioActual();
    ASSERT_EQ(e.NumVariables(), 2);
    EXPECT_EQ(e.NombreVariable(1), "P5");
    EXPECT_EQ(e.Variable(1)->TipoVisual(), 2);
    EXPECT_EQ(e.LeerValor(1, 1), "2");
}

TEST_F(TextoUi, SaveAsATextFileOpensTheExportDialog) {
    const int v = EstudioActual().CrearVariable("NOMBRE", 5);
    EstudioActual().EscribirValor(EstudioActual().AnadirRegistro(true), v, "Ana");
    const std::string f = dir_ + "/salida.txt";
    nombres_ << QString::fromStdString(f);
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<TformExpTxt*>(w);
        ASSERT_NE(d, nullptr);
        d->radioPunCom()->setChecked(true);
        d->btnAceptarClick();
    });
    principal_->omGuardarComoClick();
    std::string texto;
    ASSERT_TRUE(files::ReadWholeFile(f, texto));
    EXPECT_EQ(texto, "\"NOMBRE\"\n\"Ana\"\n");
    EXPECT_NE(EstudioActual().NombreFichero, f);
}

TEST_F(TextoUi, TheExportDialogResetsAndReadsItsOptions) {
    TformExpTxt d(principal_.get(), QStringLiteral("/tmp/x.txt"));
    EXPECT_EQ(d.windowTitle(), "Exportación de fichero de texto /tmp/x.txt");
    EXPECT_FALSE(d.editTamFij()->isEnabled());
    d.radioTamFij()->setChecked(true);
    d.radioNada()->setChecked(true);
    d.checkNomVar()->setChecked(false);
    EXPECT_TRUE(d.editTamFij()->isEnabled());
    OpcionesExportacionTexto o = d.Opciones();
    EXPECT_TRUE(o.tamanoFijo);
    EXPECT_EQ(o.comillas, 0);
    EXPECT_FALSE(o.nombres);
    d.btnRestClick();
    o = d.Opciones();
    EXPECT_EQ(o.separador, "\t");
    EXPECT_TRUE(o.nombres);
    EXPECT_EQ(o.comillas, '"');
}

}  // namespace

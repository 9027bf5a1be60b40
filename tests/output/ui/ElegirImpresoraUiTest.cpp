// The printer choice offers the PDF printer beside the system's printers.
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "VentanasPrueba.h"
#include "output/ui/FRElegirImpresora.h"
#include "output/ui/ImpresoraQt.h"

namespace {

// A namespace-scope object is constructed before the tests run, which is when the window's name
// and its builder are handed over. One made-up printer gives the dialog something to list on any
// machine.
const RegistroVentanaPrueba kElegirImpresora("TFormElegirImpresora", [](ContextoVentana&) {
    return std::make_unique<TFormElegirImpresora>(nullptr, QStringList{QStringLiteral("Oficina")}, QString());
});

// Keeps the order of the combo box, so comparing the lists checks positions as well as names.
QStringList Entradas(const QComboBox& combo) {
    QStringList textos;
    for (int i = 0; i < combo.count(); ++i) textos << combo.itemText(i);
    return textos;
}

TEST(ElegirImpresoraUi, ThePdfPrinterStandsAfterTheSystemPrintersAndTheLastChoiceIsShown) {
    struct Caso {
        QStringList impresoras;
        QString elegida;
        QString mostrada;
    };
    // "PDF" can be the last choice although the caller's list lacks it, because the dialog adds
    // it. "Retirada" is no longer among the printers, so the first entry, "Oficina", is shown in
    // its place.
    const Caso casos[] = {
        {{QStringLiteral("Oficina"), QStringLiteral("Planta 2")}, QStringLiteral("Planta 2"), QStringLiteral("Planta 2")},
        {{QStringLiteral("Oficina"), QStringLiteral("Planta 2")}, QStringLiteral("PDF"), QStringLiteral("PDF")},
        {{QStringLiteral("Oficina")}, QStringLiteral("Retirada"), QStringLiteral("Oficina")},
    };
    for (const Caso& c : casos) {
        TFormElegirImpresora dialogo(nullptr, c.impresoras, c.elegida);
        SCOPED_TRACE(c.elegida.toStdString());
        EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Impresora"));
        EXPECT_EQ(Entradas(*dialogo.comboImpresoras()), c.impresoras + QStringList{QStringLiteral("PDF")});
        EXPECT_EQ(dialogo.comboImpresoras()->currentText(), c.mostrada);
        EXPECT_EQ(dialogo.Elegida(), c.mostrada);
    }
}

TEST(ElegirImpresoraUi, PickingThePdfPrinterAnswersPdf) {
    TFormElegirImpresora dialogo(nullptr, {QStringLiteral("Oficina")}, QStringLiteral("Oficina"));
    // The single system printer has index 0, which puts the PDF printer at 1.
    dialogo.comboImpresoras()->setCurrentIndex(1);
    dialogo.findChild<QPushButton*>(QStringLiteral("btnAceptar"))->click();
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(dialogo.Elegida(), QStringLiteral("PDF"));
}

// Without a system printer a print's PDF file is asked at once: a print with
// a name of its own proposes that name in the folder of the last PDF, never
// the last file, and the dialog asks before replacing a file.
class NombreImpresion : public ShellUiTest {};

TEST_F(NombreImpresion, APrintProposesItsOwnNameInTheLastFolderAndAsksBeforeReplacing) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    const QString carpeta = QString::fromStdString(dir_);
    struct Caso {
        const char* nombre;
        QString elegido;
        QString propuesto;  // "" for whatever the dialog shows first
    } casos[] = {
        {"Grafico de barras", carpeta + QStringLiteral("/grafico.pdf"), {}},
        {"Frecuencias 1: Edad", carpeta + QStringLiteral("/tabla.pdf"), carpeta + QStringLiteral("/Frecuencias_1_Edad.pdf")},
        {"", carpeta + QStringLiteral("/otra.pdf"), carpeta + QStringLiteral("/tabla.pdf")},
    };
    // The cases depend on their order, as each leaves its folder and file behind for the next.
    // After grafico.pdf, "Frecuencias 1: Edad" is proposed as Frecuencias_1_Edad.pdf, the colon
    // and blank giving a single underscore. The unnamed third print then gets tabla.pdf, the file
    // of the second.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QString propuesto;
        bool confirma = false;
        // The handler runs while ElegirImpresora is blocked in its dialog and fills these
        // variables by reference. Since confirma starts false, a dialog that never opened also
        // fails the test.
        AlAbrirModal([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            // "fileNameEdit" is the object name inside Qt's own file dialog, so this finds nothing
            // in a native one.
            const auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nombre, nullptr);
            propuesto = d->directory().filePath(nombre->text());
            confirma = !d->testOption(QFileDialog::DontConfirmOverwrite);
            d->selectFile(c.elegido);
            static_cast<QDialog*>(d)->accept();
        });
        ASSERT_TRUE(ElegirImpresora(nullptr, QString::fromUtf8(c.nombre)));
        if (!c.propuesto.isEmpty()) {
            EXPECT_EQ(QDir::cleanPath(propuesto).toStdString(), c.propuesto.toStdString());
        }
        EXPECT_TRUE(confirma);
        EXPECT_EQ(ArchivoDestino().toStdString(), c.elegido.toStdString());
    }
}

}  // namespace

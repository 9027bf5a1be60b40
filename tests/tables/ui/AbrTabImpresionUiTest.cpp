// "Abrir tablas" printing: every chosen table opens in its window, goes to
// the printer and its window closes; the print question of the frequency
// tables is asked once when its answer is for all of them; the study's table
// destination is put back.
#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinterInfo>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "PruebaTablas.h"
#include "output/ImpresionRejillas.h"
#include "output/ui/FRImpTabNue.h"
#include "output/ui/ImpresoraQt.h"
#include "shell/Arranque.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"
#include "study/EstudioActual.h"
#include "tables/ui/FRAbrTab.h"
#include "tables/ui/FRTablaTab.h"

namespace {

// Results open in their registered windows, as the program's own shell does.
class ShellConVentanas : public RecordingShell {
public:
    bool AbrirVentanaResultado(TResultadoVentana& resultado) override {
        return AbrirVentanaResultadoRegistrada(resultado);
    }
};

void EsperarCola() {
    for (int i = 0; i < 6000 && !ColaImpresionPrograma().Vacia(); ++i) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
}

class AbrTabImpresion : public PruebaTablas {
protected:
    void SetUp() override {
        PruebaTablas::SetUp();
        PrepararConfiguracion(1);
        shell_ = std::make_unique<ScopedShell>(ventanas_);
        principal_ = std::make_unique<TFormPrinc>();
        fichero_ = dir_ + "/tablas.tab";
        for (const char* titulo : {"Primera", "Segunda"}) {
            std::unique_ptr<TTabulacion> t(Tabla());
            ASSERT_TRUE(t->Guardar(fichero_, titulo));
        }
        pdf_ = QString::fromStdString(dir_ + "/impreso.pdf");
        FijarArchivoImpresion(pdf_);
    }
    void TearDown() override {
        EsperarCola();
        FijarArchivoImpresion({});
        principal_.reset();
        shell_.reset();
        PruebaTablas::TearDown();
    }
    ShellConVentanas ventanas_;
    std::unique_ptr<ScopedShell> shell_;
    std::unique_ptr<TFormPrinc> principal_;
    std::string fichero_;
    QString pdf_;
};

TEST_F(AbrTabImpresion, ChosenTablesPrintAfterOneQuestionForAllAndTheirWindowsClose) {
    TPropietats& opciones = EstudioActual().Opciones;
    opciones.DesTaules = 2;
    TformAbrTab d(principal_.get(), true, fichero_);
    ASSERT_TRUE(d.FormShow());
    ASSERT_EQ(d.ListboxTablas()->topLevelItemCount(), 2);
    d.ListboxTablas()->topLevelItem(0)->setSelected(true);
    d.ListboxTablas()->topLevelItem(1)->setSelected(true);
    // Every print question is answered "for all", and counted.
    int preguntas = 0;
    QTimer respuesta;
    respuesta.setInterval(10);
    QObject::connect(&respuesta, &QTimer::timeout, [&preguntas] {
        if (auto* pregunta = qobject_cast<TFormImpTabNue*>(QApplication::activeModalWidget())) {
            ++preguntas;
            pregunta->CheckTodas()->setChecked(true);
            pregunta->accept();
        }
    });
    respuesta.start();
    d.btnImprimirClick();
    respuesta.stop();
    EXPECT_EQ(preguntas, 1);
    // The main window frees a closed window from its event loop.
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (QMdiSubWindow* w : principal_->AreaDocumentos()->subWindowList())
        EXPECT_EQ(qobject_cast<TformTablaTab*>(w->widget()), nullptr) << w->windowTitle().toStdString();
    EXPECT_EQ(opciones.DesTaules, 2);
    EsperarCola();
    // The file holds the last job: the table's frequencies.
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {pdf_, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(60000));
    const QString impreso = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(impreso.contains(QStringLiteral("Frecuencias"))) << impreso.left(300).toStdString();
}

// With no printer installed a table window prints to the PDF printer: the
// file is asked, and holds the table's labels and figures.
TEST_F(AbrTabImpresion, WithoutAPrinterATableWindowPrintsToAPdfTheUserNames) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer installed";
    FijarArchivoImpresion({});
    TformTablaTab v(Tabla());
    const std::string pdf = dir_ + "/tabla sin impresora.pdf";
    ElegirEnDialogoFichero(pdf);
    v.ImprimirDirecto();
    EsperarCola();
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(60000));
    const QString impreso = QString::fromUtf8(texto.readAllStandardOutput());
    for (const char* t : {"Frecuencias", "C1", "C2", "Total"})
        EXPECT_TRUE(impreso.contains(QString::fromUtf8(t))) << t << "\n" << impreso.left(300).toStdString();
}

}  // namespace

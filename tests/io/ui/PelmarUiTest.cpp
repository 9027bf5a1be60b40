// Pelmar studies through the Open command and the import's report window.
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "../../output/ImpresionPrueba.h"
#include "../PelmarTestSupport.h"
#include "IoUiTestSupport.h"
#include "VentanasPrueba.h"
#include "io/ui/FRInfImpPelmar.h"
#include "output/Impresora.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"

using namespace pelmar_prueba;

namespace {

const RegistroVentanaPrueba kInfImpPelmar("TformInfImpPelmar",
                                          [](ContextoVentana& c) { return std::make_unique<TformInfImpPelmar>(&c.Principal()); });

class PelmarUi : public IoUi {
protected:
    // A report window can still be open when a test ends. Deleting it here, before the main window
    // goes, keeps Informe() in the next test from finding it. The list walked is a copy, so the
    // deletions do not disturb the loop.
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* informe = qobject_cast<TformInfImpPelmar*>(w)) delete informe;
        IoUi::TearDown();
    }
    // Open does not hand back the report it shows, so the window is looked for among the
    // application's top-level ones. Returns null when there is none.
    static TformInfImpPelmar* Informe() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* informe = qobject_cast<TformInfImpPelmar*>(w)) return informe;
        return nullptr;
    }
    // Splits the report's text into lines. An empty report still gives one empty line, so front()
    // and back() have something to return.
    static std::vector<std::string> Lineas(const TformInfImpPelmar& v) {
        std::vector<std::string> l;
        for (const QString& t : v.editInforme()->toPlainText().split(QLatin1Char('\n'))) l.push_back(t.toStdString());
        return l;
    }
    // Writes a variables file and an empty data file that share the letters "abc", and returns the
    // path of the data file, the one to open. The helper that composes the text needs its
    // namespace, because the Fichero inherited from IoUi hides it inside the class.
    std::string Estudio() {
        Fichero("abcVAR.BAR", pelmar_prueba::Fichero({Var("FECHA", "10", "Fecha"), Var("P1", "20", "Uno"),
                                                      Cod("Si", "1"), ".end"}));
        return Fichero("abcdefp.bar", "");
    }
};

TEST_F(PelmarUi, OpenImportsAPlainStudyAndKeepsTheReportOpen) {
    EstudioActual().CrearVariable("VIEJA", 1);
    MarcarModificado(false);
    nombres_ << QString::fromStdString(Estudio());
    principal_->omAbrirClick();
    const TEstudi& e = EstudioActual();
    ASSERT_EQ(e.NumVariables(), 2);
    EXPECT_EQ(e.NombreVariable(0), "FECHA");
    // FECHA gets type 1 in the plain dialect; the Surelo test reads the same files and expects 6.
    EXPECT_EQ(e.Variable(0)->TipoVisual(), 1);
    EXPECT_TRUE(e.Modificado);
    TformInfImpPelmar* informe = Informe();
    ASSERT_NE(informe, nullptr);
    EXPECT_TRUE(informe->isVisible());
    EXPECT_EQ(informe->windowTitle(), QStringLiteral("Importando de Pelmar DOS..."));
    EXPECT_EQ(Lineas(*informe).front(), "Importando variables...");
    // The report outlives the import, with its closing line last and both its buttons enabled.
    EXPECT_EQ(Lineas(*informe).back(), "Importación terminada.");
    EXPECT_TRUE(informe->btnImprimir()->isEnabled());
    EXPECT_TRUE(informe->btnCopiar()->isEnabled());
}

TEST_F(PelmarUi, TheSureloEntryReadsTheSureloDialect) {
    // The file names match either dialect, so the filter passed along with the path is what
    // selects Surelo.
    const QString filtro = Tr(QStringLiteral("Estudios Pelmar-Surelo (??????p.bar ??????t.bar ??????P.BAR ??????T.BAR)"));
    ASSERT_TRUE(principal_->AbrirEstudioFichero(QString::fromStdString(Estudio()), filtro));
    EXPECT_EQ(EstudioActual().Variable(0)->TipoVisual(), 6);
}

TEST_F(PelmarUi, AMissingVariablesFileLeavesTheStudyAndClosesTheReport) {
    EstudioActual().CrearVariable("VIEJA", 1);
    MarcarModificado(false);
    // Only the data file is written: there is no variables file beginning with "xyz", and the
    // import has to stop there.
    nombres_ << QString::fromStdString(Fichero("xyzdefp.bar", ""));
    principal_->omAbrirClick();
    EXPECT_EQ(EstudioActual().NombreVariable(0), "VIEJA");
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().titulo, "Importar variables Pelmar 90");
    // A window closed with a deferred delete exists until that event is handled. No event loop is
    // running here, so the event is delivered by hand before looking for the report.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Informe(), nullptr);
}

TEST_F(PelmarUi, ThePlainEntryReadsAStudyWithACompanionByItsLayout) {
    // The companion shares the "abc" prefix with the files of Estudio(). It defines P1, P2 and
    // their union U, while the variables file has FECHA and P1, so the three variables found below
    // show that the companion's layout was used.
    Fichero("abcQTV.BAR", pelmar_prueba::Fichero({Var("P1", "2", "Uno"), Var("P2", "3", "Dos"),
                                                  Desde20("U", "U     Union"), " P1,P2", ".end"}));
    nombres_ << QString::fromStdString(Estudio());
    principal_->omAbrirClick();
    const TEstudi& e = EstudioActual();
    ASSERT_EQ(e.NumVariables(), 3);
    EXPECT_EQ(e.NombreVariable(2), "U");
    EXPECT_EQ(e.Variable(2)->TipoVisual(), 2);
    TformInfImpPelmar* informe = Informe();
    ASSERT_NE(informe, nullptr);
    EXPECT_EQ(Lineas(*informe).back(), "Importación terminada.");
}

TEST_F(PelmarUi, AMissingDataFileIsToldInTheReportWhichStaysOpen) {
    EstudioActual().CrearVariable("VIEJA", 1);
    // The variables can be read this time, but the data file named in the next line is never
    // written.
    Fichero("abcVAR.BAR", pelmar_prueba::Fichero({Var("P1", "2", "Uno"), ".end"}));
    EXPECT_FALSE(principal_->AbrirEstudioFichero(QString::fromStdString(dir_ + "/abcdefp.bar")));
    EXPECT_EQ(EstudioActual().NombreVariable(0), "VIEJA");
    TformInfImpPelmar* informe = Informe();
    ASSERT_NE(informe, nullptr);
    EXPECT_TRUE(informe->isVisible());
    EXPECT_EQ(Lineas(*informe).back(), "No se puede abrir el fichero " + dir_ + "/abcdefp.bar");
    // What was reported can still be printed after the failure, but copying stays disabled, unlike
    // after a finished import.
    EXPECT_TRUE(informe->btnImprimir()->isEnabled());
    EXPECT_FALSE(informe->btnCopiar()->isEnabled());
}

TEST_F(PelmarUi, TheReportRefusesToCloseWhileTheImportRuns) {
    auto* v = new TformInfImpPelmar(principal_.get());
    v->show();
    v->Anadir("Importando variables...");
    // Adds an empty line to be overwritten: CambiarUltima replaces the last line, so a running
    // count takes up one line of the report however often it changes.
    v->Anadir("");
    v->CambiarUltima("Registros leidos: 10");
    EXPECT_EQ(Lineas(*v), (std::vector<std::string>{"Importando variables...", "Registros leidos: 10"}));
    // Until Terminar is called the window refuses to close and stays visible.
    EXPECT_FALSE(v->close());
    EXPECT_TRUE(v->isVisible());
    EXPECT_FALSE(v->btnCopiar()->isEnabled());
    v->Terminar(true);
    // The whole text is selected first, and the copy must then put both lines on the clipboard.
    v->editInforme()->selectAll();
    v->btnCopiarClick();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Importando variables...\nRegistros leidos: 10"));
    EXPECT_TRUE(v->close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Informe(), nullptr);
}

TEST_F(PelmarUi, PrintingNeedsRoomForTheLongestLine) {
    auto* v = new TformInfImpPelmar(principal_.get());
    // Enough lines to need more than one page, which the page count below confirms.
    for (int i = 0; i < 150; ++i) v->Anadir("Línea " + std::to_string(i));
    // The longest line, 60 characters, sets the width needed and is the 60 in the refusal's
    // message.
    v->Anadir(std::string(60, 'x'));
    v->Terminar(true);
    DispositivoPrueba ancha;
    TImpresora anchaImp(ancha);
    ASSERT_TRUE(v->Imprimir(anchaImp));
    EXPECT_EQ(ancha.titulo_, "Informe de importación Pelmar DOS");
    // Joins the text of all the pages, so that a line is found whichever page it fell on. The bar
    // after each text looked for marks its end: "Línea 14|" would not match "Línea 149|".
    std::string todo;
    for (const auto& p : ancha.lienzo.paginas) todo += p.Todo();
    EXPECT_NE(todo.find("Línea 0|"), std::string::npos);
    EXPECT_NE(todo.find("Línea 149|"), std::string::npos);
    EXPECT_NE(todo.find(std::string(60, 'x') + "|"), std::string::npos);
    EXPECT_GT(ancha.lienzo.paginas.size(), 1u);

    // The same report on a much narrower page, where 60 characters do not fit.
    DispositivoPrueba estrecha(900, 3508);
    TImpresora estrechaImp(estrecha);
    EXPECT_FALSE(v->Imprimir(estrechaImp));
    // Either outcome will do: a job aborted, or one never finished.
    EXPECT_TRUE(estrecha.abortado || !estrecha.terminado);
    // The width has to be checked before any line is drawn, so no page may hold a line of the
    // report.
    for (const auto& p : estrecha.lienzo.paginas) EXPECT_EQ(p.Todo().find("Línea"), std::string::npos);
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().titulo, "Imprimir informe de importación Pelmar 90");
    EXPECT_EQ(shell_.Avisos().back().texto,
              "No hay suficientes columnas para imprimir(Mínimo60).\nModifique el tamaño de letra desde el botón de "
              "opciones de la barra de herramientas general");
    EXPECT_FALSE(CancelarImpresion());
}

}  // namespace

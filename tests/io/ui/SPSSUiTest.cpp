/*
 * Checks the two ways an SPSS study comes in: a .sav file through the main window's Open command,
 * and the TFormTrevo dialog, which puts a study together from a dictionary listing and a
 * tab-separated data file. The Open tests queue file names in nombres_ and look at the current
 * study and the recorded notices afterwards. The dialog test supplies its own file selector and
 * follows the buttons in the order they become enabled: listing, data, import, export. It ends by
 * reading the exported study back from disk.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "IoUiTestSupport.h"
#include "../SavTestSupport.h"
#include "VentanasPrueba.h"
#include "io/ui/FRTrevo.h"
#include "model/Variable.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/StringGrid.h"
#include "platform/Files.h"
#include "shell/RecordingShell.h"
#include "shell/ui/FRPrinc.h"
#include "study/AbrirEstudio.h"
#include "study/EstudioActual.h"

namespace {

const RegistroVentanaPrueba kTrevo("TFormTrevo",
                                   [](ContextoVentana& c) { return std::make_unique<TFormTrevo>(&c.Principal()); });

using SPSSUi = IoUi;

TEST_F(SPSSUi, OpenReadsASavFileIntoTheCurrentStudyAndOffersMultiples) {
    const std::string f = dir_ + "/a.sav";
    // P5_1 and P5_2 share a stem and hold only 0 and 1, which makes them a binary battery that can
    // be joined into one multiple variable.
    ASSERT_TRUE(EscribirSav(f,
                            {{.nombre = "ID", .formato = "F4.0", .medida = READSTAT_MEASURE_SCALE},
                             {.nombre = "P5_1", .formato = "F1.0"},
                             {.nombre = "P5_2", .formato = "F1.0"}},
                            {{1.0, 1.0, 0.0}, {2.0, 0.0, 1.0}}));
    EstudioActual().CrearVariable("VIEJA", 1);
    MarcarModificado(false);
    // The answer must be queued before Open, which asks its question while it runs.
    shell_.AgregarRespuesta(kRespuestaSi);
    nombres_ << QString::fromStdString(f);
    std::vector<std::string> ofrecidas;
    // Starts a timer that looks for the selection window every 10 ms. It has to be running before
    // the click, since Open does not return while that window is up.
    AceptarBaterias(ofrecidas);
    principal_->omAbrirClick();
    EXPECT_EQ(ofrecidas, (std::vector<std::string>{"P5"}));
    const TEstudi& e = EstudioActual();
    // Three fields become two variables: ID stays, and the battery is replaced by P5.
    ASSERT_EQ(e.NumVariables(), 2) << (shell_.Avisos().empty() ? "" : shell_.Avisos().back().texto);
    EXPECT_EQ(e.NombreVariable(0), "ID");
    EXPECT_EQ(e.NombreVariable(1), "P5");
    // The second record has P5_1 = 0 and P5_2 = 1, so the joined variable holds the code 2, the
    // position of the field that is set.
    EXPECT_EQ(e.LeerValor(1, 1), "2");
    EXPECT_TRUE(e.Modificado);
    EXPECT_TRUE(EstudioSinTitulo(e));
}

TEST_F(SPSSUi, ADamagedSavFileLeavesTheCurrentStudy) {
    EstudioActual().CrearVariable("VIEJA", 1);
    MarcarModificado(false);
    // The text begins with the signature of a .sav file but has no proper header after it, so the
    // failure comes from reading the file and not from its type.
    nombres_ << QString::fromStdString(Fichero("b.sav", "$FL2 roto"));
    principal_->omAbrirClick();
    EXPECT_EQ(EstudioActual().NombreVariable(0), "VIEJA");
    ASSERT_FALSE(shell_.Avisos().empty());
    // Searching backwards from position 0 can match only at the start, so this checks how the
    // message begins and leaves its ending free.
    EXPECT_EQ(shell_.Avisos().back().texto.rfind("El fichero de datos no se ha podido importar.", 0), 0u);
}

TEST_F(SPSSUi, TheManualRoadBuildsTheStudyFromTheListingAndTheData) {
    const std::string listado = Fichero("l.lst",
                                        "SEXO      Sexo                                                 1\n"
                                        "           Measurement Level: Nominal\n"
                                        "           Write Format: F1\n"
                                        "           Value    Label\n"
                                        "             1,00   Hombre\n"
                                        "EDAD      Edad                                                 2\n"
                                        "           Measurement Level: Scale\n"
                                        "           Write Format: F8.2\n");
    // The data columns come in the opposite order to the listing, with a decimal comma in EDAD, so
    // values have to be matched by the names in the heading.
    const std::string datos = Fichero("d.dat", "EDAD\tSEXO\n30,5\t1\n");
    // The selector hands these out one per request: the listing, the data, then the file to save.
    // The clicks below must keep that order, or a path would go to the wrong step.
    QStringList pedidos{QString::fromStdString(listado), QString::fromStdString(datos),
                        QString::fromStdString(dir_ + "/salida.qtv")};
    TFormTrevo d(principal_.get(), [&pedidos](bool) { return pedidos.takeFirst(); });
    EXPECT_EQ(d.windowTitle(), "Abrir estudio SPSS");
    EXPECT_EQ(d.memoSpss()->toPlainText(),
              "DISPLAY DICTIONARY.\nSAVE TRANSLATE OUTFILE='fichero.dat' /TYPE=TAB /MAP /REPLA /FIELDNAMES.");
    EXPECT_FALSE(d.btnImportar()->isEnabled());
    d.sbStrClick();
    d.sbDatosClick();
    EXPECT_TRUE(d.btnImportar()->isEnabled());
    // Both files are chosen but no SPSS version is, so this first import ends in a notice asking
    // for it.
    d.btnImportarClick();
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().texto, "Selecciona versión de SPSS");
    d.cmbVer()->setCurrentIndex(2);
    d.btnImportarClick();
    EXPECT_TRUE(d.GroupImp()->isEnabled());
    EXPECT_TRUE(d.btnExportar()->isEnabled());
    ASSERT_EQ(d.ListVar()->count(), 2);
    // Variable 1 is EDAD, second in the listing although first in the data: the study keeps the
    // listing's order.
    EXPECT_EQ(d.EstudioSPSS().LeerValor(0, 1), "30,5");
    EXPECT_EQ(d.EstudioSPSS().LeerValor(0, 0), "1");
    // SEXO has a labelled value, so its code table shows, with the label in column 1 and the code
    // in column 2. EDAD, chosen next, has no labels and its table is hidden.
    d.ListVar()->setCurrentRow(0);
    EXPECT_FALSE(d.TablaCod()->isHidden());
    EXPECT_EQ(d.TablaCod()->Cells(1, 1), "Hombre");
    EXPECT_EQ(d.TablaCod()->Cells(2, 1), "1");
    d.ListVar()->setCurrentRow(1);
    EXPECT_TRUE(d.TablaCod()->isHidden());
    // Takes the third path from the selector and writes the study there; opening that file in a
    // fresh study proves that it was saved with its one record.
    d.btnExportarClick();
    TEstudi guardado;
    ASSERT_TRUE(AbrirFichero(guardado, dir_ + "/salida.qtv", true, false));
    EXPECT_EQ(guardado.NumRegistros(), 1);
}

}  // namespace

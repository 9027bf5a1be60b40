// "Ficheros creados": the exports' saved documents, opened by a double click
// on the selected lines, and emptied when the window is closed.
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

#include "../../shell/ui/UiTestSupport.h"
#include "VentanasPrueba.h"
#include "output/office/ColaOffice.h"
#include "output/office/OfficeComun.h"
#include "output/ui/FRMSFich.h"

namespace {

// One file is added beforehand so that the window is shown with a line in its list.
const RegistroVentanaPrueba kMSFich("TFormMSFich", [](ContextoVentana&) {
    auto v = std::make_unique<TFormMSFich>(nullptr); v->AnadirFichero(QStringLiteral("(Total)_Sexo_Edad_2.docx")); return v; });

class FicherosCreadosUi : public ShellUiTest {};

TEST_F(FicherosCreadosUi, ADoubleClickOpensTheSelectedFilesAndAceptarEmptiesTheList) {
    // The folder, the queue, the list of created files and its shown flag live outside the
    // fixture, so they are put into a known state first. The folder is given with its final slash.
    AsignarCarpetaOffice(dir_ + "/");
    IniciarColaOffice();
    VaciarFicherosCreados();
    MostrarFicherosCreados() = false;
    RejillaTexto r(2, 2, 1, 1);
    r.PonerCelda(1, 1, "5");
    // Blanks in the title turn into underscores in the file name: "Edad # Sexo" gives
    // "Edad_#_Sexo_Edad.docx", while "Zona" stays "Zona.docx".
    EncolarTablaOffice(r, "Edad # Sexo", "", 1, "", "");
    EncolarTablaOffice(r, "Zona", "", 2, "", "");
    ASSERT_TRUE(ExportarColaOffice(AplicacionOffice::Word));
    std::vector<std::string> abiertos;
    // Records the paths in place of starting a program. The lambda refers to a local vector, so
    // the previous opener has to be put back before the test ends.
    const AbridorDocumentos anterior = InstalarAbridorDocumentos([&](const std::string& ruta) {
        abiertos.push_back(ruta);
        return true;
    });
    TFormMSFich v(nullptr);
    v.Llenar();
    ASSERT_EQ(v.ListBoxFich()->count(), 2);
    EXPECT_EQ(v.ListBoxFich()->item(0)->text(), QStringLiteral("Edad_#_Sexo_Edad.docx"));
    EXPECT_EQ(v.ListBoxFich()->item(1)->text(), QStringLiteral("Zona.docx"));
    // Two lines are listed but one is selected, so a single path must reach the opener.
    v.ListBoxFich()->item(1)->setSelected(true);
    v.ListBoxFichDblClick();
    InstalarAbridorDocumentos(anterior);
    EXPECT_EQ(abiertos, std::vector<std::string>{dir_ + "/Zona.docx"});
    v.findChild<QPushButton*>(QStringLiteral("btnAceptar"))->click();
    EXPECT_EQ(v.ListBoxFich()->count(), 0);
    EXPECT_TRUE(FicherosCreados().empty());
    AsignarCarpetaOffice("");
}

}  // namespace

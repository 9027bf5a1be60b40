// "Abrir tablas": the list of a library, opening the chosen tables, the
// answer to an empty choice, deleting with the question, and a foreign file.
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../support/EstudioPrueba.h"
#include "VentanasPrueba.h"
#include "tables/AbrirTablas.h"
#include "tables/ui/FRAbrTab.h"

namespace {

// Drives the dialog that lists the tables of a library file by calling its handlers directly,
// while the study's shell supplies queued answers and records warnings and opened windows. The
// AbrTab fixture writes four tables to a fresh library, and FormShow has to read it before rows
// can be chosen. LibreriaDemo serves the registered test window instead: it removes the former
// file first, since adding a table to it would make the list grow from run to run.
std::string LibreriaDemo() {
    const std::string fichero = (std::filesystem::temp_directory_path() / "abrtab-demo.tab").string();
    std::filesystem::remove(fichero);
    AnadirTablaBiblioteca(fichero, kTablaTabulacion, "Tabla de demostración", [](ByteWriter& w) { w.WriteU8(2); });
    return fichero;
}

// The demo library is written inside the lambda, when the window is made.
const RegistroVentanaPrueba kAbrTab("TformAbrTab", [](ContextoVentana&) {
    return std::make_unique<TformAbrTab>(nullptr, true, LibreriaDemo()); });

class AbrTab : public ShellUiTest {
protected:
    void SetUp() override {
        // The base fixture goes first because the library path is built from its dir_.
        ShellUiTest::SetUp();
        p_ = std::make_unique<EstudioPrueba>();
        const int s = p_->Categorica("S", 2);
        p_->Registros({{"1"}, {"2"}, {"2"}});
        fichero_ = dir_ + "/tablas.tab";
        // The names T0 to T3 match the row numbers, so an expected title tells which row it came
        // from.
        for (int i = 0; i < 4; ++i) {
            TTabulacion t;
            ASSERT_TRUE(t.Definir({p_->Entrada(s)}, {p_->Entrada(s)}, -1, 0, false));
            t.ModoTabulacion = 2;
            ASSERT_TRUE(t.Guardar(fichero_, "T" + std::to_string(i)));
        }
    }
    void TearDown() override {
        // The shell's records are cleared while the study that owns the shell still exists.
        p_->Shell().Limpiar();
        p_.reset();
        ShellUiTest::TearDown();
    }
    // Replaces the former choice. The rows must be in the list, as topLevelItem returns null
    // outside it.
    static void Elegir(TformAbrTab& d, std::initializer_list<int> filas) {
        d.ListboxTablas()->clearSelection();
        for (const int i : filas) d.ListboxTablas()->topLevelItem(i)->setSelected(true);
    }
    std::unique_ptr<EstudioPrueba> p_;
    std::string fichero_;
};

TEST_F(AbrTab, ListsTheLibraryAndOpensTheChosenTables) {
    TformAbrTab d(nullptr, true, fichero_);
    ASSERT_TRUE(d.FormShow());
    EXPECT_EQ(d.windowTitle().toStdString(), "Abrir tablas - " + fichero_);
    ASSERT_EQ(d.ListboxTablas()->topLevelItemCount(), 4);
    EXPECT_EQ(d.ListboxTablas()->topLevelItem(2)->text(0), QStringLiteral("T2"));
    EXPECT_EQ(d.ListboxTablas()->topLevelItem(2)->text(1), QStringLiteral("frecuencias"));

    // With nothing chosen the click warns and does not accept the dialog.
    d.btnAceptarClick();
    EXPECT_EQ(p_->Shell().Avisos().back().texto, "Debe seleccionar al menos una tabla");
    EXPECT_NE(d.result(), QDialog::Accepted);

    // Chosen as 3, 1 but opened in list order, T1 before T3.
    Elegir(d, {3, 1});
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const auto& ventanas = p_->Shell().Ventanas();
    ASSERT_EQ(ventanas.size(), 2u);
    EXPECT_EQ(ventanas[0].titulo, "T1");
    EXPECT_EQ(ventanas[1].titulo, "T3");
}

TEST_F(AbrTab, DeletesOnlyAfterYesAndListsTheRestAgain) {
    TformAbrTab d(nullptr, true, fichero_);
    ASSERT_TRUE(d.FormShow());
    Elegir(d, {0, 2});
    // The answer is queued before the click, because the question is asked during it.
    p_->Shell().AgregarRespuesta(kRespuestaNo);
    d.btnBorrarClick();
    EXPECT_EQ(d.ListboxTablas()->topLevelItemCount(), 4);
    p_->Shell().AgregarRespuesta(kRespuestaSi);
    d.btnBorrarClick();
    ASSERT_EQ(d.ListboxTablas()->topLevelItemCount(), 2);
    EXPECT_EQ(d.ListboxTablas()->topLevelItem(0)->text(0), QStringLiteral("T1"));
    EXPECT_EQ(d.ListboxTablas()->topLevelItem(1)->text(0), QStringLiteral("T3"));

    // The rows are counted anew after the deletion: 0 and 1 are now T1 and T3.
    Elegir(d, {0, 1});
    p_->Shell().AgregarRespuesta(kRespuestaSi);
    d.btnBorrarClick();
    // Deleting the last tables removes the library file itself.
    EXPECT_FALSE(std::filesystem::exists(fichero_));
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_F(AbrTab, AForeignFileIsRefusedAndLeftAlone) {
    {
        // The inner block closes the stream, so the text is on disk before the dialog reads it;
        // trunc drops the four tables.
        std::ofstream f(fichero_, std::ios::binary | std::ios::trunc);
        f << "otra cosa";
    }
    TformAbrTab d(nullptr, true, fichero_);
    EXPECT_FALSE(d.FormShow());
    EXPECT_EQ(p_->Shell().Avisos().back().texto, "Incorrecto el formato del fichero " + fichero_);
    EXPECT_EQ(d.ListboxTablas()->topLevelItemCount(), 0);
}

}  // namespace

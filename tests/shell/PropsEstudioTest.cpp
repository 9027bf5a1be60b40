/*
 * Checks how study options travel between a TPropietats object and the program settings.
 * GuardarOpcionesEnConfiguracion writes an object out, and a TPropietats built afterwards must
 * start from what was written; AplicarOpcionesEstudio carries edited options onto an existing
 * study. Each test gets settings in its own temporary folder and the Spanish texts, since default
 * construction depends on both.
 */
#include "shell/PropsEstudio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "shell/Arranque.h"
#include "shell/TextosIdioma.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace {

namespace fs = std::filesystem;

class PropsEstudioTest : public ::testing::Test {
protected:
    // mkdtemp replaces the X characters inside tmpl itself, so dir_ is taken only afterwards. The
    // scope must be in place before PrepararConfiguracion, or the preparation would run against
    // the settings outside the temporary folder.
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "propsest-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        scope_ = std::make_unique<ScopedSettingsFolder>(dir_ + "/user", dir_ + "/machine");
        PrepararConfiguracion(1);
        CargarTextosIdioma("es");
    }
    void TearDown() override {
        // End the redirection while its folder still exists, then delete the folder.
        scope_.reset();
        fs::remove_all(dir_);
    }
    // Every option changed from the defaults.
    static TPropietats Editadas() {
        TPropietats p;
        // campo is a pointer to member, so negating through it gives the opposite of the default,
        // whatever that is. The defaults come from the current settings: called again after its
        // result was saved, this would flip the yes/no options back.
        for (const OpcionSiNo& o : OpcionesSiNoEstudio()) p.*o.campo = !(p.*o.campo);
        p.GuardarMin = 15;
        p.DecEst = 4;
        p.DecPer = 2;
        p.ColsTrunc = 12;
        p.ColorFondoCap = 255;
        p.ColorFondoDades = 65280;
        p.PerMinCol = 50;
        p.PerMinFil = 60;
        p.ColorFon = 123;
        p.ColorSer[11] = 4444;
        p.FontNom = "Arial";
        p.FontTam = 9;
        p.PaperOr = 1;
        p.PriPag = 3;
        p.TipusGrav = 3;
        p.TipusGravNDD = 2;
        p.DlgCodNoDef = 2;
        p.ExpOffice = 3;
        p.AliText = 2;
        p.CapAli = 1;
        p.PeuAli = 0;
        p.IntGra = "-";
        p.DesTaules = 2;
        p.FitxerDesTaules = "/d/tablas.tab";
        p.PaperTam = "Letter";
        p.CapTex = "Encuesta ñ";
        p.PeuTex = "Página (#)";
        p.MarSup = 1.5F;
        p.MarInf = 2.25F;
        p.MarEsq = 0.8F;
        p.MarDre = 3.1F;
        p.TextMedia = "Promedio";
        p.PriorPon = 1;
        return p;
    }
    std::string dir_;
    std::unique_ptr<ScopedSettingsFolder> scope_;
};

TEST_F(PropsEstudioTest, SavedOptionsAreTheStartOfANewStudy) {
    const TPropietats editadas = Editadas();
    GuardarOpcionesEnConfiguracion(editadas);
    // The constructor is the reading half of the round trip, so this object must be built after
    // the save.
    const TPropietats nueva;
    for (const OpcionSiNo& o : OpcionesSiNoEstudio()) EXPECT_EQ(nueva.*o.campo, editadas.*o.campo) << o.clave;
    EXPECT_EQ(nueva.GuardarMin, 15);
    EXPECT_EQ(nueva.DecEst, 4);
    EXPECT_EQ(nueva.DecPer, 2);
    EXPECT_EQ(nueva.ColsTrunc, 12);
    EXPECT_EQ(nueva.ColorFondoCap, 255);
    EXPECT_EQ(nueva.ColorFondoDades, 65280);
    EXPECT_EQ(nueva.PerMinCol, 50);
    EXPECT_EQ(nueva.PerMinFil, 60);
    EXPECT_EQ(nueva.ColorFon, 123);
    EXPECT_EQ(nueva.ColorSer, editadas.ColorSer);
    EXPECT_EQ(nueva.FontNom, "Arial");
    EXPECT_EQ(nueva.FontTam, 9);
    EXPECT_EQ(nueva.PaperOr, 1);
    EXPECT_EQ(nueva.PriPag, 3);
    EXPECT_EQ(nueva.TipusGrav, 3);
    EXPECT_EQ(nueva.TipusGravNDD, 2);
    EXPECT_EQ(nueva.DlgCodNoDef, 2);
    EXPECT_EQ(nueva.ExpOffice, 3);
    EXPECT_EQ(nueva.AliText, 2);
    EXPECT_EQ(nueva.CapAli, 1);
    EXPECT_EQ(nueva.PeuAli, 0);
    EXPECT_EQ(nueva.IntGra, "-");
    EXPECT_EQ(nueva.DesTaules, 2);
    EXPECT_EQ(nueva.FitxerDesTaules, "/d/tablas.tab");
    EXPECT_EQ(nueva.PaperTam, "Letter");
    EXPECT_EQ(nueva.CapTex, "Encuesta ñ");
    EXPECT_EQ(nueva.PeuTex, "Página (#)");
    // The margins pass through text, and 0.8 and 3.1 have no exact binary form, so the comparison
    // allows a few units of rounding.
    EXPECT_FLOAT_EQ(nueva.MarSup, 1.5F);
    EXPECT_FLOAT_EQ(nueva.MarInf, 2.25F);
    EXPECT_FLOAT_EQ(nueva.MarEsq, 0.8F);
    EXPECT_FLOAT_EQ(nueva.MarDre, 3.1F);
    EXPECT_EQ(nueva.TextMedia, "Promedio");
    EXPECT_EQ(nueva.PriorPon, 1);
}

TEST_F(PropsEstudioTest, MarginsAreWrittenWithTheRegionalSeparator) {
    TPropietats p;
    p.MarSup = 1.5F;
    GuardarOpcionesEnConfiguracion(p);
    EXPECT_EQ(LeerIniCadena("Pagina", "MarSup"), CurrentWorkspace().Regional.decimal == ',' ? "1,5" : "1.5");
}

TEST_F(PropsEstudioTest, BuiltInLabelsAreWrittenEmptySoTheyFollowTheLanguage) {
    TPropietats p;
    // The case makes sense only while the label is still the built-in one; an edited label would
    // have to be stored.
    ASSERT_EQ(p.TextDesTip, TextosIdioma()[kTextoDesviacion]);
    GuardarOpcionesEnConfiguracion(p);
    EXPECT_EQ(LeerIniCadena("TabIAna", "TextDesTip"), "");
    // With an empty entry in the settings, a new object takes its label from the language loaded
    // now. Had the Spanish word been stored, it would come back here.
    CargarTextosIdioma("en");
    EXPECT_EQ(TPropietats().TextDesTip, "Deviation");
    CargarTextosIdioma("es");
}

TEST_F(PropsEstudioTest, ApplyingKeepsWhatTheDialogDoesNotEdit) {
    TPropietats estudio;
    estudio.BloqRegistros = {1, 5};
    estudio.HayBloqueos = 1;
    estudio.Pon = true;
    estudio.VarPon = 4;
    estudio.FormatoFichero = 3;
    estudio.Logo = "BM..";
    estudio.AplicarBloqueos = 1;
    const TPropietats editadas = Editadas();
    AplicarOpcionesEstudio(editadas, estudio);
    EXPECT_EQ(estudio.BloqRegistros, (std::vector<int>{1, 5}));
    EXPECT_TRUE(estudio.Pon);
    EXPECT_EQ(estudio.VarPon, 4);
    EXPECT_EQ(estudio.FormatoFichero, 3);
    EXPECT_EQ(estudio.Logo, "BM..");
    EXPECT_EQ(estudio.AplicarBloqueos, 1);
    EXPECT_EQ(estudio.EliNomVar, editadas.EliNomVar);
    EXPECT_EQ(estudio.DecEst, 4);
    // Editadas does not assign TipusExp, and a negated yes/no option can only be 0 or 1, so this 2
    // is not one of its edits.
    EXPECT_EQ(estudio.TipusExp, 2);
    EXPECT_EQ(estudio.CapTex, "Encuesta ñ");
    EXPECT_EQ(estudio.ColorSer[11], 4444);
}

TEST(OpcionesSiNoEstudio, EachOptionOnceWithItsSetting) {
    std::set<std::string> claves;
    for (const OpcionSiNo& o : OpcionesSiNoEstudio()) {
        // insert gives false in second for a repeat. The key joins section and name, so a name may
        // occur in two sections but not twice in one.
        EXPECT_TRUE(claves.insert(std::string(o.seccion) + "/" + o.clave).second) << o.clave;
        EXPECT_GE(o.pagina, kPagTabulacion);
        EXPECT_LE(o.pagina, kPagGeneral);
    }
}

}  // namespace

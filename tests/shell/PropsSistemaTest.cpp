/*
 * Checks that the system options survive a round trip through the settings and that unusable
 * stored values give way to defaults. GuardarOpcionesSistema writes the whole structure and
 * LeerOpcionesSistema rebuilds it, while LeerIniCadena and EscribirIniCadena reach single entries
 * behind their back. A temporary settings folder keeps each test at a first run.
 */
#include "shell/PropsSistema.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "shell/Arranque.h"
#include "study/ProgramSettings.h"

namespace {

namespace fs = std::filesystem;

class PropsSistemaTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "propssis-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        scope_ = std::make_unique<ScopedSettingsFolder>(dir_ + "/user", dir_ + "/machine");
        PrepararConfiguracion(1);
    }
    void TearDown() override {
        scope_.reset();
        fs::remove_all(dir_);
    }
    std::string dir_;
    std::unique_ptr<ScopedSettingsFolder> scope_;
};

TEST_F(PropsSistemaTest, DefaultsOfAFirstRun) {
    const OpcionesSistema o = LeerOpcionesSistema();
    EXPECT_EQ(o.modoEditResult, 0);
    EXPECT_FALSE(o.puntosRelleno);
    EXPECT_TRUE(o.rejillaHorizontal);
    EXPECT_FALSE(o.actualizarAuto);
    EXPECT_EQ(o.actualizarDias, 7);
    EXPECT_TRUE(o.soloNovedades);
    EXPECT_EQ(o.usuario, "");
}

TEST_F(PropsSistemaTest, WrittenOptionsReadBack) {
    OpcionesSistema o;
    o.modoEditResult = 2;
    o.puntosRelleno = true;
    o.rejillaVertical = false;
    o.leyendaY = false;
    o.actualizarAuto = true;
    o.actualizarDias = 30;
    o.noticiasAuto = true;
    o.soloNovedades = false;
    o.noticiasDias = 1;
    o.usuario = "empresa";
    GuardarOpcionesSistema(o);
    // Compares whole structures, so the fields left at their defaults must survive too.
    EXPECT_EQ(LeerOpcionesSistema(), o);
    EXPECT_EQ(LeerIniCadena("Office", "ModoEditResult"), "2");
}

TEST_F(PropsSistemaTest, OutOfRangeValuesAreBroughtBack) {
    OpcionesSistema o;
    // Bad values return to the default, not to the nearest limit: 9999 days becomes 7, and mode 5
    // becomes 0 although 2 is accepted.
    o.modoEditResult = 5;
    o.actualizarDias = 0;
    o.noticiasDias = 9999;
    GuardarOpcionesSistema(o);
    const OpcionesSistema leidas = LeerOpcionesSistema();
    EXPECT_EQ(leidas.modoEditResult, 0);
    EXPECT_EQ(leidas.actualizarDias, 7);
    EXPECT_EQ(leidas.noticiasDias, 7);
    // Written straight to the settings, so it is the reading side that must cope with a word or an
    // empty entry where a number belongs.
    EscribirIniCadena("Internet", "ActuDias", "diez");
    EscribirIniCadena("Office", "ModoEditResult", "");
    EXPECT_EQ(LeerOpcionesSistema().actualizarDias, 7);
    EXPECT_EQ(LeerOpcionesSistema().modoEditResult, 0);
}

}  // namespace

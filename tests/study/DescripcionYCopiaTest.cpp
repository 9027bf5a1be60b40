/*
 * Covers two actions on the open study: accepting its description, and saving a backup copy that
 * may first add a variable numbering the records. For the copy, the fixture saves a small study as
 * its own file and stands in for the file dialog and the table refresh with functions that count
 * their calls. Copiar runs the action, and the tests then compare its result, the notices, the
 * study in memory and the file on disk. A rule that runs through them is that the open study keeps
 * its own file name, whether the copy succeeds or not.
 */
#include "study/DescripcionYCopia.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "shell/RecordingShell.h"
#include "study/EstudioActual.h"
#include "study/FicheroEstudio.h"
#include "study/ProgramSettings.h"
#include "study/ServiciosRejilla.h"
#include "study/Workspace.h"

namespace {

TEST(DescripcionTest, TheTextIsTakenAndOnlyAVisibleOneMarksTheStudy) {
    struct Caso {
        const char* nombre;
        std::string texto;
        std::string guardado;
        bool modificado;
    };
    std::string enes;
    // The limit is 1024 characters, not bytes. In UTF-8 an ñ takes two bytes, so a cut by bytes
    // would keep only 512 of them.
    for (int i = 0; i < 1100; ++i) enes += "ñ";
    std::string cortado;
    for (int i = 0; i < 1024; ++i) cortado += "ñ";
    // Blanks are stored as typed, but they do not mark the study as modified; only a text with
    // something visible does.
    const Caso casos[] = {
        {"empty", "", "", false},
        {"blanks", "  \t ", "  \t ", false},
        {"text", " Encuesta 2026\nola 2 ", " Encuesta 2026\nola 2 ", true},
        {"too long", enes, cortado, true},
    };
    for (const Caso& c : casos) {
        ScopedWorkspace ws;
        CrearEstudio();
        // An earlier text is set first so that the empty case shows it being replaced, not merely
        // absent.
        FijarDescripcionEstudio("anterior");
        AceptarDescripcion(c.texto);
        EXPECT_EQ(DescripcionEstudio(), c.guardado) << c.nombre;
        EXPECT_EQ(cp1252::Length(DescripcionEstudio()), cp1252::Length(c.guardado)) << c.nombre;
        EXPECT_EQ(EstudioModificado(), c.modificado) << c.nombre;
    }
}

// A current study of P1 and P2 over five records, saved as its own file.
class CopiaSeguridadTest : public ::testing::Test {
protected:
    void SetUp() override {
        char plantilla[] = "/tmp/copiaseguridad-XXXXXX";
        ASSERT_NE(mkdtemp(plantilla), nullptr);
        carpeta_ = plantilla;
        // Settings go to a folder inside the temporary one, set up before the study is created, so
        // the tests do not depend on the user's own.
        ajustes_ = std::make_unique<ScopedSettingsFolder>(carpeta_ + "/config");
        CrearEstudio();
        CrearVariable("P1", 1);
        CrearVariable("P2", 3);
        for (int r = 0; r < 5; ++r) {
            AnadirRegistro(true);
            // P1 gets 1, 2, 1, 2, 1; P2 is left blank.
            EscribirValor(r, 0, std::to_string(r % 2 + 1));
        }
        propio_ = Ruta("propio.kcx");
        ASSERT_TRUE(GuardarEstudio(EstudioActual(), propio_, true));
        // Installing a handler returns the previous one, which TearDown puts back.
        rejilla_ = InstalarActualizarRejilla([this](bool) { ++rejillas_; });
        // Drops whatever the save above may have recorded, so tests count only the notices of the
        // copy.
        shell_.Limpiar();
    }
    // The handler goes first because it points into this fixture. The folder goes last, since the
    // settings folder lies inside it.
    void TearDown() override {
        InstalarActualizarRejilla(rejilla_);
        LiberarEstudios();
        ajustes_.reset();
        std::filesystem::remove_all(carpeta_);
    }
    std::string Ruta(const std::string& nombre) const { return carpeta_ + "/" + nombre; }
    // Stands in for the dialog that asks for a file. An empty name means that the user cancelled,
    // and the count shows whether the question was reached at all.
    std::function<std::string()> Elegir(const std::string& nombre) {
        return [this, nombre] {
            ++preguntas_;
            return nombre;
        };
    }
    ResultadoCopia Copiar(bool contador, const std::string& nombre, const std::string& fichero) {
        PeticionCopia p;
        p.crearContador = contador;
        p.nombreContador = nombre;
        return CrearCopiaSeguridad(p, Elegir(fichero), [this] { ++tablas_; });
    }
    // Keeps only errors, as title|text, so that confirmations do not disturb the comparison.
    std::vector<std::string> Errores() const {
        std::vector<std::string> r;
        for (const AvisoGrabado& a : shell_.Avisos())
            if (a.tipo == TipoAviso::Error) r.push_back(a.titulo + "|" + a.texto);
        return r;
    }
    std::vector<std::string> Valores(int variable) const {
        std::vector<std::string> r;
        for (int i = 0; i < NumRegistros(); ++i) r.push_back(LeerValor(i, variable));
        return r;
    }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scopedShell_{shell_};
    std::string carpeta_;
    std::unique_ptr<ScopedSettingsFolder> ajustes_;
    std::string propio_;
    FuncionActualizarRejilla rejilla_;
    int preguntas_ = 0;
    int tablas_ = 0;
    int rejillas_ = 0;
};

TEST_F(CopiaSeguridadTest, TheCounterNumbersEveryRecordInBothStudies) {
    // One record is left unselected on purpose: the numbering must still reach it, and afterwards
    // all five are selected.
    MarcarSeleccionado(3, false);
    const std::string copia = Ruta("copia.qtv");
    ASSERT_EQ(Copiar(true, NombreVariableLibre(kRaizContador), copia), ResultadoCopia::Guardada);
    ASSERT_EQ(NumVariables(), 3);
    const TVariable& contador = *VariablePorIndice(2)->Objeto;
    EXPECT_EQ(contador.Nombre(), "$CONTADOR_1");
    EXPECT_EQ(contador.TipoVisual(), 3);
    EXPECT_EQ(contador.Longitud, 8);
    EXPECT_EQ(contador.Decimales(), 0);
    EXPECT_EQ(Valores(2), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(NumRegistrosSeleccionados(), 5);
    EXPECT_EQ(tablas_, 1);
    EXPECT_EQ(rejillas_, 1);
    EXPECT_TRUE(Errores().empty());
    ASSERT_FALSE(shell_.Progreso().empty());
    EXPECT_EQ(shell_.Progreso().front().texto, kTituloNumerarRegistros);
    EXPECT_EQ(shell_.Progreso().front().valor, 5);

    // The open study goes on as its own file, with the counter still to save.
    EXPECT_EQ(EstudioActual().NombreFichero, propio_);
    EXPECT_TRUE(EstudioModificado());

    TEstudi leido;
    // The copy is loaded into a separate study to prove that the counter reached the disk and not
    // just the open study.
    ASSERT_TRUE(CargarEstudio(leido, copia, true, false));
    ASSERT_EQ(leido.NumVariables(), 3);
    EXPECT_EQ(leido.NombreVariable(2), "$CONTADOR_1");
    for (int r = 0; r < 5; ++r) EXPECT_EQ(leido.LeerValor(r, 2), std::to_string(r + 1));
}

TEST_F(CopiaSeguridadTest, LockedRecordsStayOutOfTheNumbering) {
    EstudioActual().Opciones.AplicarBloqueos = 1;
    EstudioActual().Opciones.BloqRegistros = {1};
    ASSERT_EQ(Copiar(true, "NUM", Ruta("copia")), ResultadoCopia::Guardada);
    // The lock on index 1 leaves the second record blank, and the third gets 3, not 2: the number
    // follows the record's position, not how many were numbered.
    EXPECT_EQ(Valores(IndiceVariable("NUM")), (std::vector<std::string>{"1", "", "3", "4", "5"}));
}

// The copy is confirmed with the name written, the extension the writer added included.
TEST_F(CopiaSeguridadTest, ASavedCopyIsConfirmedWithItsName) {
    // P1 already exists, but without a counter the name is not looked at, so the copy goes ahead.
    ASSERT_EQ(Copiar(false, "P1", Ruta("respaldo")), ResultadoCopia::Guardada);
    ASSERT_EQ(shell_.Avisos().size(), 1U);
    EXPECT_EQ(shell_.Avisos()[0].tipo, TipoAviso::Informacion);
    EXPECT_EQ(shell_.Avisos()[0].titulo, kTituloCopiaSeguridad);
    EXPECT_EQ(shell_.Avisos()[0].texto, "Se ha creado la copia de seguridad:\r" + Ruta("respaldo.kcx"));
    EXPECT_TRUE(std::filesystem::exists(Ruta("respaldo.kcx")));
}

TEST_F(CopiaSeguridadTest, WithoutACounterTheCopyHoldsTheStudyAsItIs) {
    // A format is set beforehand to show that saving the copy does not leave a different one in
    // the open study's options.
    EstudioActual().Opciones.FormatoFichero = 3;
    MarcarModificado(false);
    const std::string copia = Ruta("sin.qtv");
    ASSERT_EQ(Copiar(false, "P1", copia), ResultadoCopia::Guardada);
    EXPECT_EQ(NumVariables(), 2);
    EXPECT_EQ(tablas_, 0);
    EXPECT_EQ(EstudioActual().NombreFichero, propio_);
    EXPECT_EQ(EstudioActual().Opciones.FormatoFichero, 3);
    // The mark was cleared above and no counter was added, yet the study ends up marked as
    // modified, because the copy is not a save of its own file.
    EXPECT_TRUE(EstudioModificado());
    TEstudi leido;
    ASSERT_TRUE(CargarEstudio(leido, copia, true, false));
    EXPECT_EQ(leido.NumVariables(), 2);
    EXPECT_EQ(leido.NumRegistros(), 5);
}

TEST_F(CopiaSeguridadTest, RefusalsLeaveTheStudyAndTheDiskAsTheyWere) {
    MarcarModificado(false);
    struct Caso {
        const char* nombre;
        const char* contador;
        const char* fichero;
        ResultadoCopia resultado;
        int preguntas;
        std::vector<std::string> errores;
    };
    // The name p2 clashes with P2 regardless of case, and this is found before the file is asked
    // for, hence no question. A blank name passes that check and fails only when the variable is
    // created, after the question and without an error notice.
    const Caso casos[] = {
        {"existing name", "p2", "x.qtv", ResultadoCopia::ContadorExistente, 0,
         {"Crear copia de seguridad|La variable a crear no debe existir"}},
        {"cancelled", "NUEVA", "", ResultadoCopia::Cancelada, 1, {}},
        {"blank name", "  ", "x.qtv", ResultadoCopia::ContadorFallido, 1, {}},
    };
    for (const Caso& c : casos) {
        shell_.Limpiar();
        preguntas_ = 0;
        // An empty name is passed on as it is; through Ruta it would turn into the folder's path
        // and no longer mean cancelled.
        const std::string fichero = *c.fichero ? Ruta(c.fichero) : std::string();
        EXPECT_EQ(Copiar(true, c.contador, fichero), c.resultado) << c.nombre;
        EXPECT_EQ(preguntas_, c.preguntas) << c.nombre;
        EXPECT_EQ(Errores(), c.errores) << c.nombre;
        EXPECT_EQ(NumVariables(), 2) << c.nombre;
        EXPECT_FALSE(EstudioModificado()) << c.nombre;
        EXPECT_FALSE(std::filesystem::exists(Ruta("x.qtv"))) << c.nombre;
    }
}

TEST_F(CopiaSeguridadTest, AFailedSaveIsReportedByTheWriterAndTheStudyKeepsItsName) {
    // A plain file sits where the path needs a folder, so the save fails whatever rights the user
    // has.
    std::ofstream(Ruta("fichero")) << "x";
    const std::string imposible = Ruta("fichero/copia.qtv");
    ASSERT_EQ(Copiar(true, "NUM", imposible), ResultadoCopia::NoGuardada);
    ASSERT_EQ(Errores().size(), 1U);
    // The title is the writer's own, and this is the only error, so the copy adds no second one.
    EXPECT_EQ(Errores().front().rfind("Guardar|", 0), 0U) << Errores().front();
    EXPECT_EQ(EstudioActual().NombreFichero, propio_);
    EXPECT_TRUE(EstudioModificado());
    // The counter is created before the save and is not taken back when that fails, so the study
    // keeps the new variable and stays modified.
    EXPECT_GE(IndiceVariable("NUM"), 0);
}

}  // namespace

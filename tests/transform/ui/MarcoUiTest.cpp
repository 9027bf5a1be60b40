// The window side of the transformation frame: the variable lists with their
// pictures and hints, the two-list chooser, and a dialog that releases the
// structure lock and the busy flag when it closes or, never closed, ends.
#include <QListWidget>
#include <gtest/gtest.h>

#include <memory>

#include "formula/CompiladorCompartido.h"
#include "model/Variable.h"
#include "model/ui/ImageListBox.h"
#include "shell/RecordingShell.h"
#include "shell/ShellServices.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "transform/ui/DialogoTransformacion.h"
#include "variables/ui/ImagenesTipos.h"

namespace {

// Tests the parts the transformation dialogs share, without any particular transformation: filling
// a variable list, moving entries between two lists, and holding the structure lock and busy flag
// for a dialog's lifetime. Each test starts from a fresh workspace with four variables of types 3,
// 1, 5 and 1, so that filters by type and pictures can be told apart. The recording shell is
// declared before the guard that refers to it, so it is destroyed after that guard.
class MarcoUi : public ::testing::Test {
protected:
    void SetUp() override {
        // The study has to exist first: the variables below are created through E(), which returns
        // the current one.
        CrearEstudio();
        InstalarCompiladorCompartido();
        for (const auto& [nombre, tipo] : {std::pair{"EDAD", 3}, {"SEXO", 1}, {"NOMBRE", 5}, {"ZONA", 1}})
            E().CrearVariable(nombre, tipo);
        E().Variable(1)->SetTexto("Sexo del entrevistado");
    }
    TEstudi& E() { return EstudioActual(); }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scoped_{shell_};
};

const TDescriptorDialogo kDescriptor{.titulo = "Prueba marco", .cabecera = "Prueba marco"};

TEST_F(MarcoUi, ListsKeepTheTypesAskedForWithPictureAndLabelAsHint) {
    QWidget padre;
    TImageListBox* lista = ListaVariablesMarco("listboxVar", &padre, true);
    // Keeps only type 1. With the extra true the same set works the other way round and leaves out
    // type 1; each fill replaces what the list held.
    LlenarListaVariablesMarco(*lista, {1});
    EXPECT_EQ(Textos(*lista), (std::vector<std::string>{"SEXO", "ZONA"}));
    EXPECT_EQ(lista->item(0)->toolTip().toStdString(), "Sexo del entrevistado");
    EXPECT_EQ(lista->item(0)->data(Qt::UserRole).toInt(), 1);
    EXPECT_EQ(lista->ImagenDeItem(0), ImagenTipoVariable(1));
    LlenarListaVariablesMarco(*lista, {1}, true);
    EXPECT_EQ(Textos(*lista), (std::vector<std::string>{"EDAD", "NOMBRE"}));
}

TEST_F(MarcoUi, TheChooserMovesTheSelectedEntriesInListOrderWithTheirPictures) {
    QWidget padre;
    TImageListBox* disponibles = ListaVariablesMarco("listboxVar", &padre, true);
    TImageListBox* elegidas = ListaVariablesMarco("listboxCol", &padre, true);
    // An empty set of types means no filter: all four variables are listed.
    LlenarListaVariablesMarco(*disponibles, {});
    TElectorDosListas elector(&padre, *disponibles, *elegidas);
    // ZONA is selected before EDAD, yet they go over as EDAD, ZONA: the chooser follows list
    // order, not the order of selection.
    disponibles->item(3)->setSelected(true);
    disponibles->item(0)->setSelected(true);
    elector.Elegir();
    EXPECT_EQ(Textos(*disponibles), (std::vector<std::string>{"SEXO", "NOMBRE"}));
    EXPECT_EQ(Textos(*elegidas), (std::vector<std::string>{"EDAD", "ZONA"}));
    // The result is the variables' positions in the study, 0 and 3, not their rows in the chosen
    // list.
    EXPECT_EQ(elector.Elegidas(), (std::vector<int>{0, 3}));
    // Pictures travel with their entries: row 1 is now ZONA (type 1) among the chosen and NOMBRE
    // (type 5) among those left.
    EXPECT_EQ(elegidas->ImagenDeItem(1), ImagenTipoVariable(1));
    EXPECT_EQ(disponibles->ImagenDeItem(1), ImagenTipoVariable(5));
    elector.DevolverTodas();
    // Returned entries are appended at the end; the original order is not rebuilt.
    EXPECT_EQ(Textos(*disponibles), (std::vector<std::string>{"SEXO", "NOMBRE", "EDAD", "ZONA"}));
    EXPECT_TRUE(elector.Elegidas().empty());
}

TEST_F(MarcoUi, ADialogHoldsTheLockWhileOpenAndReleasesItAndTheBusyFlagOnEveryPath) {
    // The flag is set from outside and the first dialog does not ask for it, yet rejecting the
    // dialog clears it along with the lock.
    FijarProgramaOcupado(true);
    {
        TDialogoTransformacion dialogo(nullptr, kDescriptor, QStringLiteral("Prueba"), 0, {});
        EXPECT_TRUE(EstructuraBloqueada());
        EXPECT_EQ(dialogo.windowTitle().toStdString(), "Prueba marco");
        dialogo.reject();
        EXPECT_FALSE(EstructuraBloqueada());
        EXPECT_FALSE(ProgramaOcupado());
    }
    {
        // Here the dialog raises the flag itself through its option, and is destroyed without
        // being shown or closed, so the release has to come from its destructor.
        auto oculto = std::make_unique<TDialogoTransformacion>(nullptr, kDescriptor, QStringLiteral("Prueba"), 0,
                                                               TDialogoTransformacion::Opciones{.ocupado = true});
        EXPECT_TRUE(ProgramaOcupado());
        oculto.reset();  // a replay frees it without closing it
    }
    EXPECT_FALSE(EstructuraBloqueada());
    EXPECT_FALSE(ProgramaOcupado());
}

}  // namespace

// The frame's lists keep the order in which entries were selected, and the
// two-list chooser carries entries first selected first, moving or copying
// them as its form says.
#include <QCoreApplication>
#include <QDrag>
#include <QListWidget>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "model/ui/ImageListBox.h"
#include "shell/RecordingShell.h"
#include "shell/ShellServices.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "transform/ui/DialogoTransformacion.h"
#include "variables/ui/ImagenesTipos.h"

namespace {

using Textos = std::vector<std::string>;

// The fixture rebuilds a study of four variables for each test and offers them in a pair of lists.
// Tests select entries by name in one list, let a chooser or the order tracker act on them, and
// compare the texts and images left. The members are declared in dependency order: scoped_ refers
// to shell_, so it must come after it and be destroyed before it.
class OrdenSeleccionUi : public ::testing::Test {
protected:
    void SetUp() override {
        CrearEstudio();
        // Creation order fixes the study indices the tests expect: EDAD 0, SEXO 1, NOMBRE 2, ZONA
        // 3. Only the first pair spells its type; the braced ones after it convert to that.
        for (const auto& [nombre, tipo] : {std::pair{"EDAD", 3}, {"SEXO", 1}, {"NOMBRE", 5}, {"ZONA", 1}})
            EstudioActual().CrearVariable(nombre, tipo);
        CrearListas(padre_);
    }
    // Also called by tests that need fresh lists under a parent of their own. It replaces both
    // pointers, so whatever was built on the previous lists keeps referring to those.
    void CrearListas(QWidget& padre) {
        disponibles_ = ListaVariablesMarco("listboxVar", &padre, true);
        elegidas_ = ListaVariablesMarco("listboxCol", &padre, true);
        LlenarListaVariablesMarco(*disponibles_, {});
    }
    static Textos TextosDe(const QListWidget& l) {
        Textos t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
    static void Seleccionar(QListWidget& l, const Textos& nombres) {
        // Entries are selected one at a time, so the order of nombres is the order of selection.
        // Each name must be present in the list, because the first match is taken without a check.
        for (const std::string& n : nombres) l.findItems(QString::fromStdString(n), Qt::MatchExactly)[0]->setSelected(true);
    }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scoped_{shell_};
    QWidget padre_;
    // These point into whichever parent CrearListas last received. After a test's local parent is
    // gone they must not be used until CrearListas runs again.
    TImageListBox* disponibles_ = nullptr;
    TImageListBox* elegidas_ = nullptr;
};

TEST_F(OrdenSeleccionUi, ANewSelectionGoesLastADeselectedOneLeavesAndTakingClearsTheSelection) {
    // The tracker is attached before anything is selected, so that it can follow each change as it
    // happens.
    TOrdenSeleccion orden(*disponibles_);
    Seleccionar(*disponibles_, {"ZONA", "EDAD", "NOMBRE"});
    // ZONA, EDAD and NOMBRE stand at rows 3, 0 and 2; a result in list order would be 0, 2, 3.
    EXPECT_EQ(orden.Indices(), (std::vector<int>{3, 0, 2}));
    disponibles_->item(0)->setSelected(false);
    EXPECT_EQ(orden.Indices(), (std::vector<int>{3, 2}));
    // EDAD had the second place before it was deselected. Selected again it goes last, so 3, 2
    // becomes 3, 2, 0.
    Seleccionar(*disponibles_, {"EDAD"});
    EXPECT_EQ(orden.Indices(), (std::vector<int>{3, 2, 0}));
    EXPECT_EQ(orden.Tomar(), (std::vector<int>{3, 2, 0}));
    EXPECT_TRUE(orden.Indices().empty());
    EXPECT_TRUE(disponibles_->selectedItems().isEmpty());
    // Taking the order does not end the tracking: a later selection starts a new order.
    Seleccionar(*disponibles_, {"SEXO"});
    EXPECT_EQ(orden.Indices(), (std::vector<int>{1}));
}

// Each case selects in the available list in the given order, chooses, then
// selects in the chosen list and gives back.
struct Caso {
    const char* nombre;
    FormaElector forma;
    Textos elegir;
    Textos disponiblesTrasElegir, elegidasTrasElegir;
    Textos devolver;
    Textos disponiblesTrasDevolver, elegidasTrasDevolver;
};

TEST_F(OrdenSeleccionUi, TheChooserCarriesEntriesAsItsFormSays) {
    // Both selections run against the order of the list they are made in, so list order and
    // selection order give different results. ZONA then EDAD arrives as EDAD, ZONA under Mover but
    // as ZONA, EDAD under MoverEnOrdenSeleccion. Entries moved back go to the end of the available
    // list, while a copying chooser only drops them from the chosen one.
    const Caso casos[] = {
        {"moved in list order", FormaElector::Mover, {"ZONA", "EDAD"}, {"SEXO", "NOMBRE"}, {"EDAD", "ZONA"},
         {"ZONA", "EDAD"}, {"SEXO", "NOMBRE", "EDAD", "ZONA"}, {}},
        {"moved first selected first", FormaElector::MoverEnOrdenSeleccion, {"ZONA", "EDAD"}, {"SEXO", "NOMBRE"},
         {"ZONA", "EDAD"}, {"EDAD", "ZONA"}, {"SEXO", "NOMBRE", "EDAD", "ZONA"}, {}},
        {"copied first selected first", FormaElector::Copiar, {"ZONA", "EDAD"}, {"EDAD", "SEXO", "NOMBRE", "ZONA"},
         {"ZONA", "EDAD"}, {"ZONA"}, {"EDAD", "SEXO", "NOMBRE", "ZONA"}, {"EDAD"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QWidget padre;
        CrearListas(padre);
        // Declared after padre, the chooser is destroyed first, while the lists it works on still
        // exist.
        TElectorDosListas elector(&padre, *disponibles_, *elegidas_, c.forma);
        Seleccionar(*disponibles_, c.elegir);
        elector.Elegir();
        EXPECT_EQ(TextosDe(*disponibles_), c.disponiblesTrasElegir);
        EXPECT_EQ(TextosDe(*elegidas_), c.elegidasTrasElegir);
        EXPECT_TRUE(disponibles_->selectedItems().isEmpty());
        for (int i = 0; i < elegidas_->count(); ++i) {
            // The item's user data is the variable's study index, which stays right when its row
            // changes.
            const int indice = elegidas_->item(i)->data(Qt::UserRole).toInt();
            EXPECT_EQ(elegidas_->ImagenDeItem(i), ImagenTipoVariable(EstudioActual().Variable(indice)->TipoVisual()));
        }
        Seleccionar(*elegidas_, c.devolver);
        elector.Devolver();
        EXPECT_EQ(TextosDe(*disponibles_), c.disponiblesTrasDevolver);
        EXPECT_EQ(TextosDe(*elegidas_), c.elegidasTrasDevolver);
        // ZONA, of type 1, ends last in all three cases: moved back there twice, and never gone
        // from there when copied.
        EXPECT_EQ(disponibles_->ImagenDeItem(disponibles_->count() - 1), ImagenTipoVariable(1));
    }
}

TEST_F(OrdenSeleccionUi, ACopyingChooserTakesEachVariableOnceAndResetEmptiesTheChosenList) {
    TElectorDosListas elector(&padre_, *disponibles_, *elegidas_, FormaElector::Copiar);
    Seleccionar(*disponibles_, {"NOMBRE", "SEXO"});
    elector.Elegir();
    // SEXO is already chosen, so the second round adds only EDAD and SEXO keeps its place: indices
    // 2, 1, then 0.
    Seleccionar(*disponibles_, {"EDAD", "SEXO"});
    elector.Elegir();
    EXPECT_EQ(TextosDe(*elegidas_), (Textos{"NOMBRE", "SEXO", "EDAD"}));
    EXPECT_EQ(elector.Elegidas(), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(elegidas_->ImagenDeItem(0), ImagenTipoVariable(5));
    elector.DevolverTodas();
    EXPECT_TRUE(elector.Elegidas().empty());
    // With the list emptied there is no row 0, and the image asked for is -1.
    EXPECT_EQ(elegidas_->ImagenDeItem(0), -1);
    EXPECT_EQ(TextosDe(*disponibles_), (Textos{"EDAD", "SEXO", "NOMBRE", "ZONA"}));
}

TEST_F(OrdenSeleccionUi, ADragStartsWithTheChoosersButtonAndTheLeftOneOnlyOnceThePointerMoves) {
    struct Caso {
        Qt::MouseButton elector, pulsado;
        // Pixels moved downwards between press and release; with 0 no move event is sent at all.
        int movimiento;
        bool arrastra;
    };
    const Caso casos[] = {
        {Qt::RightButton, Qt::RightButton, 0, true},
        {Qt::RightButton, Qt::LeftButton, 40, false},
        {Qt::LeftButton, Qt::LeftButton, 0, false},
        {Qt::LeftButton, Qt::LeftButton, 40, true},
        {Qt::LeftButton, Qt::RightButton, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.elector) + " " + std::to_string(c.pulsado) + " " + std::to_string(c.movimiento));
        // A new parent for each case matters here: a QDrag left under the list by one case would
        // be found by the next.
        QWidget padre;
        CrearListas(padre);
        TElectorDosListas elector(&padre, *disponibles_, *elegidas_, FormaElector::Copiar, c.elector);
        padre.resize(300, 300);
        disponibles_->resize(200, 200);
        padre.show();
        // The item's rectangle is read just below, so the layout is forced now instead of waiting
        // for the event loop.
        disponibles_->doItemsLayout();
        disponibles_->item(0)->setSelected(true);
        const QPoint punto = disponibles_->visualItemRect(disponibles_->item(0)).center();
        // Events go to the viewport, where an item view receives its mouse input. The third
        // argument is the button that changed and the fourth the buttons still held, so a move has
        // no changed button and a release has none held.
        const auto Raton = [&](QEvent::Type tipo, QPoint p, Qt::MouseButton boton, Qt::MouseButtons botones) {
            QMouseEvent e(tipo, p, disponibles_->viewport()->mapToGlobal(p), boton, botones, Qt::NoModifier);
            QCoreApplication::sendEvent(disponibles_->viewport(), &e);
        };
        const QPoint fin = punto + QPoint(0, c.movimiento);
        Raton(QEvent::MouseButtonPress, punto, c.pulsado, c.pulsado);
        if (c.movimiento > 0) Raton(QEvent::MouseMove, fin, Qt::NoButton, c.pulsado);
        Raton(QEvent::MouseButtonRelease, fin, c.pulsado, Qt::NoButton);
        // A finished drag leaves its QDrag to be deleted later.
        EXPECT_EQ(disponibles_->findChild<QDrag*>() != nullptr, c.arrastra);
    }
}

}  // namespace

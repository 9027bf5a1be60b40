/*
 * Drives the data-entry grid with synthetic key events and checks what reaches the study. The
 * fixture builds a small study first and then opens the window over it, so the grid maps variables
 * and records that already exist. Grid row 0 is the header and column 0 the record number, so
 * record r sits on row r + 1 and variable v in column v + 1; a last row marked "*" takes new
 * records. Tests type through the grid or change the study directly, then compare cells, stored
 * values and the notices kept by the recording shell.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "entry/ui/FRRejilla.h"
#include "entry/ui/ModeloDatos.h"
#include "formula/CompiladorCompartido.h"
#include "model/CodigoVir.h"
#include "model/ui/RejillaVirtual.h"
#include "shell/RecordingShell.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/ServiciosRejilla.h"
#include "study/Workspace.h"

namespace {

// The data window over SEXO (1 Hombre, 2 Mujer), EDAD, TRABAJA (1 Sí, 2 No;
// "No" jumps to FIN over SECTOR), SECTOR, FIN and CALC (an expression), with
// three records.
class RejillaDatos : public ::testing::Test {
protected:
    // The values are study indexes, so the Crear calls in SetUp must keep this order. In the grid
    // add one: EDAD is 1 here and column 2 there.
    enum { SEXO, EDAD, TRABAJA, SECTOR, FIN, CALC };

    void SetUp() override {
        IniciarEstudios();
        InstalarCompiladorCompartido();
        Crear("SEXO", 1, {"Hombre", "Mujer"});
        Crear("EDAD", 3, {});
        Crear("TRABAJA", 1, {"Sí", "No"});
        Crear("SECTOR", 1, {"Campo", "Industria"});
        Crear("FIN", 3, {});
        Crear("CALC", 13, {});
        // Set before the window is built, because the first test expects the grid to open with
        // this width in column 2.
        E().Variable(EDAD)->AnchoColumna = 77;
        ASSERT_TRUE(E().AnadirSalto(TRABAJA, "FIN", "TRABAJA=2", true, ""));
        // Values go in enum order, five for six variables, so CALC is never written. The second
        // record answers TRABAJA=2 and therefore carries "-" in SECTOR, the variable the jump
        // skips; the "&" in the third is the no-answer mark that labels show as NC.
        for (const auto& fila : {std::vector<std::string>{"1", "30", "1", "2", "5"},
                                 std::vector<std::string>{"2", "41", "2", "-", "7"},
                                 std::vector<std::string>{"1", "&", "1", "1", "9"}}) {
            const int r = E().AnadirRegistro(true);
            for (std::size_t v = 0; v < fila.size(); ++v) E().EscribirValor(r, static_cast<int>(v), fila[v]);
        }
        form_ = std::make_unique<TFormRejilla>();
        form_->resize(700, 400);
        form_->show();
        QApplication::processEvents();
    }
    // The window goes first, while the study and the condition compiler it may use are still in
    // place; the compiler is then replaced with an empty one so that it does not stay installed
    // for later tests.
    void TearDown() override {
        form_.reset();
        InstalarCompiladorCondiciones({});
    }
    TEstudi& E() { return EstudioActual(); }
    // Codes are numbered from 1 in the order of the labels: {"Campo", "Industria"} gives codes "1"
    // and "2". An empty list leaves the variable without codes.
    void Crear(const std::string& nombre, int tipo, std::vector<std::string> etiquetas) {
        const int v = E().CrearVariable(nombre, tipo);
        for (std::size_t c = 0; c < etiquetas.size(); ++c)
            E().Variable(v)->AnadirCodigo(etiquetas[c], std::to_string(c + 1));
    }
    TRejillaVirtual& G() { return *form_->Rejilla(); }
    std::string Celda(int fila, int columna) { return G().TextoCelda(fila, columna); }
    // Types the text into the current cell and presses Enter.
    void Teclear(const std::string& texto) {
        G().setFocus();
        for (char c : texto) {
            // Chosen again for every character, because a key sent to the grid can open the
            // editor: once Editando() is true, the rest of the text has to go to the editor. The
            // conversion from a single char limits the text to ASCII.
            QWidget* destino = G().Editando() ? static_cast<QWidget*>(G().Editor()) : &G();
            QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c)));
            QApplication::sendEvent(destino, &tecla);
        }
        if (texto.empty()) G().EditarCelda();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(G().Editando() ? static_cast<QWidget*>(G().Editor()) : &G(), &enter);
    }
    // Counts from the start of the test, not since the last action, so a later check has to
    // include earlier notices.
    int NumAvisos(TipoAviso tipo) {
        int n = 0;
        for (const AvisoGrabado& a : shell_.Avisos()) n += a.tipo == tipo ? 1 : 0;
        return n;
    }

    // Declaration order matters: scoped_ holds shell_, so shell_ must be built before it and
    // destroyed after it, and ws_ outlives them all.
    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scoped_{shell_};
    std::unique_ptr<TFormRejilla> form_;
};

TEST_F(RejillaDatos, TheGridReadsTheStudyWithHeadersNumbersAndLabels) {
    EXPECT_EQ(form_->windowTitle(), "Tabla de datos");
    EXPECT_EQ(G().Filas(), 1 + 3 + 1);
    EXPECT_EQ(G().Columnas(), 1 + 6);
    EXPECT_EQ(Celda(0, 1), "SEXO");
    EXPECT_EQ(Celda(0, 6), "CALC");
    EXPECT_EQ(Celda(1, 0), "1");
    EXPECT_EQ(Celda(4, 0), "*");
    EXPECT_EQ(Celda(2, 1), "2");
    EXPECT_EQ(Celda(2, 4), "-");
    EXPECT_EQ(Celda(3, 2), "&");
    EXPECT_EQ(G().AnchoColumna(2), 77);
    // With labels on, code 2 reads "Mujer", "-" reads "Filtrado" and "&" reads "NC"; FIN has no
    // codes, so its 5 stays a number.
    form_->VerEtiquetas()->setChecked(true);
    EXPECT_EQ(Celda(2, 1), "Mujer");
    EXPECT_EQ(Celda(2, 4), "Filtrado");
    EXPECT_EQ(Celda(3, 2), "NC");
    EXPECT_EQ(Celda(1, 5), "5");
    EXPECT_EQ(form_->EstadoSeleccion()->text().toStdString(), "Registros seleccionados: 3 / 3");
    // Cells of variables that are not typed cannot be edited.
    G().SetCeldaActual(1, 6);
    EXPECT_FALSE(G().EditarCelda());
}

TEST_F(RejillaDatos, TypingARecordFollowsTheJumpsAndStoresOnlyAcceptedValues) {
    // Row 4 is the "*" row. The first accepted value turns it into record index 3 and a new "*"
    // row appears below, which takes the grid from 5 rows to 6.
    G().SetCeldaActual(4, 1);
    Teclear("2");
    ASSERT_EQ(E().NumRegistros(), 4);
    EXPECT_EQ(E().LeerValor(3, SEXO), "2");
    EXPECT_EQ(G().Filas(), 6);
    EXPECT_EQ(G().FilaActual(), 4);
    EXPECT_EQ(G().ColumnaActual(), 2);
    Teclear("abc");
    EXPECT_TRUE(G().Editando());
    EXPECT_EQ(NumAvisos(TipoAviso::Error), 1);
    EXPECT_EQ(shell_.Avisos().back().texto, "El valor no es válido para la variable EDAD");
    EXPECT_EQ(E().LeerValor(3, EDAD), "");
    // A refused value leaves the editor open, so without this the next keys would go into that
    // same editor instead of starting the cell afresh.
    G().CancelarEdicion();
    Teclear("25");
    EXPECT_EQ(E().LeerValor(3, EDAD), "25");
    EXPECT_EQ(G().ColumnaActual(), 3);
    // Answering 2 fires the jump: SECTOR is filled with "-" and the cursor passes from column 3 to
    // column 5, which is FIN.
    Teclear("2");
    EXPECT_EQ(E().LeerValor(3, SECTOR), "-");
    EXPECT_EQ(G().ColumnaActual(), 5);
    EXPECT_EQ(TextoLineaDeVariable(TRABAJA), "2");
    EXPECT_TRUE(EsGuion(-1, SECTOR));
    Teclear("3");
    // Past the last typed variable the entry goes to the first of a new record.
    EXPECT_EQ(G().FilaActual(), 5);
    EXPECT_EQ(G().ColumnaActual(), 1);
    // Reaching the "*" row creates nothing; a record is added when its first value is accepted.
    EXPECT_EQ(E().NumRegistros(), 4);
    EXPECT_EQ(NumAvisos(TipoAviso::Error), 1);
}

TEST_F(RejillaDatos, RefreshingWithoutRemappingKeepsTheCountsAndWithRemappingFollowsTheStudy) {
    E().AnadirRegistro(true);
    E().EscribirValor(0, SEXO, "2");
    // Without remapping the row count stays at 5 although the study now has four records, yet the
    // cell text is read live and already shows the new "2".
    ActualizarRejilla(false);
    EXPECT_EQ(G().Filas(), 5);
    EXPECT_EQ(Celda(1, 1), "2");
    ActualizarRejilla(true);
    EXPECT_EQ(G().Filas(), 6);
    EXPECT_EQ(Celda(4, 0), "4");
    E().CrearVariable("NUEVA", 3);
    E().Variable(6)->AnchoColumna = 90;
    ActualizarRejilla(false);
    EXPECT_EQ(G().Columnas(), 8);
    EXPECT_EQ(Celda(0, 7), "NUEVA");
    ActualizarRejilla(true);
    EXPECT_EQ(G().AnchoColumna(7), 90);
    // Both ends are included: records 0 to 2 go and one remains. Here the rows shrink even without
    // remapping, to header, record and "*".
    E().BorrarRegistros(0, 2);
    ActualizarRejilla(false);
    EXPECT_EQ(G().Filas(), 3);
}

TEST_F(RejillaDatos, TheSelectionStatusAndTheUnselectedRecordsFollowTheStudy) {
    E().Seleccionar("SEXO=1", "Hombres");
    ActualizarRejilla(true);
    EXPECT_EQ(form_->EstadoSeleccion()->text().toStdString(), "Registros seleccionados: 2 / 3 - Hombres");
    const auto seleccionado = [this](int fila) {
        return form_->Modelo()->data(form_->Modelo()->index(fila, 0), TModeloDatos::kRolSeleccionado).toBool();
    };
    EXPECT_TRUE(seleccionado(1));
    EXPECT_FALSE(seleccionado(2));
}

TEST_F(RejillaDatos, LockedRecordsAndTheStructureLockRefuseEditing) {
    // The four numbers are left, top, right and bottom, so this covers rows 2 and 3, that is
    // record indexes 1 and 2.
    G().SetSeleccion({1, 2, 3, 3});
    form_->BloquearSeleccion(true);
    EXPECT_EQ(E().Opciones.BloqRegistros, (std::vector<int>{1, 2}));
    EXPECT_TRUE(form_->Modelo()->data(form_->Modelo()->index(2, 0), TModeloDatos::kRolBloqueado).toBool());
    G().SetCeldaActual(2, 1);
    Teclear("1");
    EXPECT_EQ(shell_.Avisos().back().texto, "El registro está bloqueado y no se puede modificar: 2");
    EXPECT_EQ(E().LeerValor(1, SEXO), "2");
    G().CancelarEdicion();
    G().SetSeleccion({1, 2, 1, 2});
    form_->BloquearSeleccion(false);
    EXPECT_EQ(E().Opciones.BloqRegistros, std::vector<int>{2});

    // Locking the structure removes the "*" row, 1 + 3 rows being left, and closes the existing
    // cells to editing as well.
    BloquearEstructura();
    ActualizarRejilla(false);
    EXPECT_EQ(G().Filas(), 4);
    G().SetCeldaActual(1, 1);
    EXPECT_FALSE(G().EditarCelda());
    DesbloquearEstructura();
    ActualizarRejilla(false);
    EXPECT_EQ(G().Filas(), 5);
}

TEST_F(RejillaDatos, CopyAndPasteGoThroughTheClipboardAndThePasteStopsAtARefusal) {
    G().SetSeleccion({1, 1, 2, 2});
    form_->Copiar();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "1\t30\r\n2\t41\r\n");
    G().SetCeldaActual(4, 1);
    // The first two lines become records 4 and 5. Code 9 does not exist in SEXO, so the paste
    // stops there, keeps what it has stored and names record 6, which is never created.
    QGuiApplication::clipboard()->setText(QStringLiteral("2\t50\n1\t51\n9\t52\n"));
    form_->Pegar();
    ASSERT_EQ(E().NumRegistros(), 5);
    EXPECT_EQ(E().LeerValor(4, EDAD), "51");
    EXPECT_EQ(G().Filas(), 7);
    ASSERT_EQ(NumAvisos(TipoAviso::Error), 1);
    EXPECT_EQ(shell_.Avisos().back().texto,
              "Se ha detenido el pegado en el registro 6, SEXO:\rEl código no existe en la variable SEXO");
}

TEST_F(RejillaDatos, DoubleEntryHidesTheStoredRecordUntilEachValueIsTyped) {
    G().SetCeldaActual(1, 1);
    form_->SetVerificando(true);
    EXPECT_FALSE(form_->EstadoVerificacion()->isHidden());
    EXPECT_EQ(Celda(1, 1), "");
    EXPECT_EQ(Celda(2, 1), "2");
    Teclear("1");
    EXPECT_EQ(Celda(1, 1), "1");
    EXPECT_EQ(G().ColumnaActual(), 2);
    // The answer is queued before typing because the question comes up while the Enter key is
    // being handled. Typing 31 over a stored 30 asks, and No keeps the 30.
    shell_.AgregarRespuesta(kRespuestaNo);
    Teclear("31");
    EXPECT_EQ(E().LeerValor(0, EDAD), "30");
    EXPECT_EQ(NumAvisos(TipoAviso::Pregunta), 1);
    form_->SetVerificando(false);
    EXPECT_TRUE(form_->EstadoVerificacion()->isHidden());
    EXPECT_EQ(Celda(1, 3), "1");
}

TEST_F(RejillaDatos, GoingToARecordMakesItCurrentAndShowsIt) {
    EXPECT_TRUE(form_->IrARegistro(3));
    EXPECT_EQ(E().RegistroActual(), 2);
    EXPECT_EQ(G().FilaActual(), 3);
    // Record numbers count from 1 here. One past the end gives a notice and leaves the current row
    // where it was.
    EXPECT_FALSE(form_->IrARegistro(9));
    EXPECT_EQ(shell_.Avisos().back().texto, "No existe el registro 9");
    EXPECT_EQ(G().FilaActual(), 3);
}

TEST_F(RejillaDatos, TheWindowStopsDrawingOnceTheStudiesAreFreedAndGivesBackItsCallbacks) {
    LiberarEstudios();
    EXPECT_EQ(Celda(1, 1), "");
    EXPECT_EQ(Celda(0, 1), "");
    ActualizarRejilla(true);
    EXPECT_EQ(G().Filas(), 1);
    form_.reset();
    // The window is gone, so these free functions must find no grid to call: the text comes back
    // empty and the refresh does nothing.
    EXPECT_EQ(TextoLineaDeVariable(0), "");
    ActualizarRejilla(true);
}

}  // namespace

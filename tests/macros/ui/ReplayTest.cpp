// A day's work driven by hand through Qt dialogs over the data core, recorded
// as a macro and entered in the history, replayed headless on next month's
// study: the study comes out equal to the one the hand-driven dialogs left.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../MacrosTestSupport.h"
#include "macros/EjecutarMacro.h"
#include "macros/FicheroParametrosDialogo.h"
#include "macros/Historico.h"
#include "macros/Macro.h"
#include "macros/PasosDialogo.h"
#include "macros/ReproducirHistorico.h"
#include "macros/ui/DialogoReproducibleQt.h"
#include "macros/ui/DialogosInformacion.h"
#include "model/Variable.h"
#include "study/DescripcionYCopia.h"

namespace {

// The frame every dialog follows: its settings text by one writer and one
// reader, the two settings buttons, and on accept the work of the data core,
// the macro step and the history entry.
class TformNumerar : public QDialog {
public:
    // The constructor's BloquearEstructura is matched by the DesbloquearEstructura in the
    // destructor, so the pair stays balanced whether the dialog is accepted, refused or only used
    // to read a text.
    explicit TformNumerar(QWidget* owner) : QDialog(owner) {
        BloquearEstructura();
        auto* columna = new QVBoxLayout(this);
        // The casts give the braced list a single element type, which the loop needs. The order of
        // the list is the order of the column.
        for (QWidget* w : {static_cast<QWidget*>(editNombre), static_cast<QWidget*>(editDescripcion),
                           static_cast<QWidget*>(btnGuardar), static_cast<QWidget*>(btnAbrir),
                           static_cast<QWidget*>(btnAceptar)})
            columna->addWidget(w);
        connect(btnAceptar, &QPushButton::clicked, this, &TformNumerar::btnAceptarClick);
        // An empty path ends the handler with nothing written. With these arguments a name already
        // taken is kept and the text goes to a numbered one: enero-a.txt first, then
        // enero-a001.txt.
        connect(btnGuardar, &QPushButton::clicked, this, [this] {
            const QString f = PedirGuardarInformacion(this);
            if (!f.isEmpty()) Escritor().Guardar(f.toStdString(), "Numerar", true);
        });
        connect(btnAbrir, &QPushButton::clicked, this, [this] {
            const QString f = PedirAbrirInformacion(this);
            if (!f.isEmpty()) AbrirInformacion(f.toStdString());
        });
    }
    ~TformNumerar() override { DesbloquearEstructura(); }

    // The save button, the macro step and the history entry all take their text from here, so what
    // is replayed has the same form as what is saved. The order of the lines must stay in step
    // with AbrirInformacion.
    EscritorParametros Escritor() const {
        EscritorParametros e("Numerar registros");
        e.LineaVacia();
        e.Linea("Contador");
        e.Linea(editNombre->text().toStdString());
        e.Linea("Descripcion");
        e.Linea(editDescripcion->text().toStdString());
        return e;
    }
    // Everything is read into locals first and the edits are filled at the end, so a refused text
    // leaves the fields as they were.
    bool AbrirInformacion(const std::string& fichero) {
        LectorParametros l;
        std::string titulo, nombre, descripcion;
        if (!l.Abrir(fichero, "Numerar") ||
            !l.LeerCabecera("Numerar registros", MensajeNoContiene(fichero, "información de numerar"), "Numerar"))
            return false;
        if (!l.LeerLineaNoVacia(titulo) || titulo != "Contador" || !l.LeerLineaNoVacia(nombre) ||
            !l.LeerLineaNoVacia(titulo) || titulo != "Descripcion")
            return false;
        // The result is not tested, unlike the reads before it: a description may be empty, and
        // that is no reason to refuse the text.
        l.LeerLinea(descripcion);
        editNombre->setText(QString::fromStdString(nombre));
        editDescripcion->setText(QString::fromStdString(descripcion));
        return true;
    }
    // By hand and in a replay the same handler does the work. A return before accept() leaves the
    // dialog unaccepted, with neither a macro step nor a history entry.
    void btnAceptarClick() {
        const std::string nombre = editNombre->text().toStdString();
        // The name is checked before anything is changed, so a refused attempt leaves the study
        // untouched and the user can correct the name.
        if (IndiceVariable(nombre) >= 0) {
            MostrarError(kTextoContadorExiste, "Numerar");
            return;
        }
        if (!CrearVariableContador(nombre, "Numerar", {})) return;
        AceptarDescripcion(editDescripcion->text().toStdString());
        // Reached only once the variable has been created, so the macro holds no step that failed.
        // The word must be the one the dialog is registered with, as must the code 210 given to
        // the history below.
        GrabarPasoDialogo(Escritor().Texto(), "numerar");
        accept();
        AgregarAccionDialogo(210, "Numerar registros", Escritor().Texto());
    }

    // These initialisers run before the constructor's body, so the widgets exist when it lays them
    // out and connects them. Their parent is the dialog, which deletes them.
    QLineEdit* editNombre = new QLineEdit(this);
    QLineEdit* editDescripcion = new QLineEdit(this);
    QPushButton* btnGuardar = new QPushButton(QStringLiteral("Guardar información"), this);
    QPushButton* btnAbrir = new QPushButton(QStringLiteral("Abrir información"), this);
    QPushButton* btnAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
};

// What makes two studies equal for this work.
struct Foto {
    std::string descripcion;
    std::vector<std::string> variables;  // name, label and every record's value
    // Compares member by member, so the order of the variables counts as well as their contents.
    // The file name is not part of it, which lets a January study equal a February one.
    bool operator==(const Foto&) const = default;
};

// Builds one string per variable with | before each value; the row of P1 in a new month ends in
// |1|2|3|1|2|3.
Foto Fotografiar() {
    Foto f{DescripcionEstudio(), {}};
    for (int i = 0; i < NumVariables(); ++i) {
        const TVariable& v = *VariablePorIndice(i)->Objeto;
        std::string fila = v.Nombre() + "|" + v.Texto();
        for (int r = 0; r < NumRegistros(); ++r) fila += "|" + LeerValor(r, i);
        f.variables.push_back(fila);
    }
    return f;
}

class Replay : public MacrosTest {
protected:
    // The base fixture goes first because the history is built on its temporary folder. The
    // history is installed before a test drives a dialog, so that accepted dialogs have somewhere
    // to enter their actions.
    void SetUp() override {
        MacrosTest::SetUp();
        NuevoMes("/datos/enero.kcx");
        historico_ = std::make_unique<THistorico>(temporal_, Ruta("almacen"));
        instalado_ = std::make_unique<HistoricoInstalado>(*historico_);
    }
    // The selector is cleared because a test's lambda holds references to that test's locals.
    // Recording is stopped here too, for a test that ends early on a failed assertion. The
    // installation goes while the history it refers to still exists.
    void TearDown() override {
        FijarSelectorInformacion({});
        TMacro::DetenerGrabacion();
        instalado_.reset();
        MacrosTest::TearDown();
    }
    // A study of the month: one variable over six records, the fourth not selected.
    void NuevoMes(const std::string& nombre) {
        // A second call within a test replaces the study, so the replay cannot find variables left
        // by the hand-driven work. Both months get the same records and selection, which makes
        // their photos comparable.
        if (EntradaEstudioActual()) LiberarEstudios();
        CrearEstudio();
        EstudioActual().NombreFichero = nombre;
        CrearVariable("P1", 1);
        for (int r = 0; r < 6; ++r) {
            AnadirRegistro(true);
            EscribirValor(r, 0, std::to_string(r % 3 + 1));
        }
        MarcarSeleccionado(3, false);
    }
    // The user fills the dialog and presses its accept button.
    static void AMano(const QString& nombre, const QString& descripcion, bool acepta = true) {
        // The dialog is never shown: click() runs the handler directly. A QDialog that nobody
        // accepted has the result Rejected, which is how a refused attempt is told from a good
        // one.
        TformNumerar d(nullptr);
        d.editNombre->setText(nombre);
        d.editDescripcion->setText(descripcion);
        d.btnAceptar->click();
        EXPECT_EQ(d.result() == QDialog::Accepted, acepta) << nombre.toStdString();
    }

    std::unique_ptr<THistorico> historico_;
    std::unique_ptr<HistoricoInstalado> instalado_;
    // Registers the dialog for as long as the fixture of each test lives. The header matches the
    // first line that Escritor writes, and the word and code match those that btnAceptarClick
    // passes on.
    const RegistroDialogoMacro kMacro{
        {.cabecera = "Numerar registros", .palabra = "numerar", .codigo = 210, .crear = Reproducible<TformNumerar>()}};
};

TEST_F(Replay, ARecordedMacroGivesNextMonthTheStudyTheHandGave) {
    ASSERT_TRUE(TMacro::IniciarGrabacion(Ruta("enero.mac")));
    AMano("ORDEN", "Ola de enero");
    // ORDEN exists by now, so this attempt must leave no trace in the macro: three attempts, two
    // steps.
    AMano("ORDEN", "no vale: la variable existe", false);
    AMano("SEGUNDO", "Ola de enero, numerada dos veces");
    TMacro::DetenerGrabacion();
    const Foto aMano = Fotografiar();
    // P1 from the new month, then ORDEN and SEGUNDO.
    ASSERT_EQ(aMano.variables.size(), 3u);

    NuevoMes("/datos/febrero.kcx");
    const ResultadoMacro r = EjecutarMacro(Ruta("enero.mac"));
    EXPECT_TRUE(r.completa) << MensajeParada(r);
    EXPECT_EQ(r.pasos, 2);
    EXPECT_EQ(Fotografiar(), aMano);
}

TEST_F(Replay, AHistoryEntryRunsAgainOnAnotherStudy) {
    AMano("ORDEN", "Ola de enero");
    AMano("SEGUNDO", "Otra");
    const Foto aMano = Fotografiar();
    ASSERT_EQ(historico_->Acciones().size(), 2u);

    NuevoMes("/datos/febrero.kcx");
    const ResultadoHistorico r = EjecutarAcciones(*historico_, {0, 1});
    EXPECT_TRUE(r.completa) << MensajeParadaHistorico(r);
    EXPECT_EQ(Fotografiar(), aMano);
    // The replayed dialogs go through the same accept handler, which calls AgregarAccionDialogo,
    // yet the history must still hold just the two entries made by hand.
    EXPECT_EQ(historico_->Acciones().size(), 2u);
}

TEST_F(Replay, SettingsButtonsSaveUnderTheStudyNameAndReopenTheText) {
    std::vector<QString> propuestos;
    // Stands in for the file chooser. For a save it adds a.txt to the proposed name, so enero-
    // gives enero-a.txt; for an open it answers with that same file.
    FijarSelectorInformacion([&](bool guardar, const QString& propuesto) {
        propuestos.push_back(propuesto);
        return guardar ? QString::fromStdString(Ruta(propuesto.toStdString() + "a.txt"))
                       : QString::fromStdString(Ruta("enero-a.txt"));
    });
    TformNumerar d(nullptr);
    d.editNombre->setText(QStringLiteral("N"));
    d.editDescripcion->setText(QStringLiteral("Descripción ñ"));
    d.btnGuardar->click();
    EXPECT_EQ(Leer(Ruta("enero-a.txt")), "Numerar registros\n\nContador\nN\nDescripcion\nDescripción ñ\n");
    d.btnGuardar->click();  // never overwrites
    EXPECT_TRUE(files::FileExists(Ruta("enero-a001.txt")));
    TformNumerar otro(nullptr);
    otro.btnAbrir->click();
    EXPECT_EQ(otro.editDescripcion->text(), QStringLiteral("Descripción ñ"));
    // Two saves, each proposing a name taken from the study's file enero.kcx, and one open, which
    // proposes nothing.
    EXPECT_EQ(propuestos, (std::vector<QString>{QStringLiteral("enero-"), QStringLiteral("enero-"), QString()}));
}

}  // namespace

// A Qt dialog joins the registry with one line and the interpreter drives it
// unshown; the program's own registrations are consistent.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../MacrosTestSupport.h"
#include "macros/EjecutarMacro.h"
#include "macros/FicheroParametrosDialogo.h"
#include "macros/Historico.h"
#include "macros/ReproducirHistorico.h"
#include "macros/ui/DialogoReproducibleQt.h"

namespace {

// A dialog as the program writes one: a reader answering bool and an accept
// handler that accepts only when its input is good.
class TformPrueba : public QDialog {
public:
    // The interpreter makes and frees the dialogs itself, so a test has no instance to look at;
    // the static counters and lists record what happened to them.
    explicit TformPrueba(QWidget* owner) : QDialog(owner) { ++creados; }
    ~TformPrueba() override { ++liberados; }
    bool AbrirInformacion(const std::string& fichero) {
        LectorParametros l;
        if (!l.Abrir(fichero, "Prueba") || !l.LeerCabecera("Prueba", "no es una prueba", "Prueba")) return false;
        return l.LeerLineaNoVacia(valor);
    }
    // Visibility is noted before the value is judged, so a refused run is recorded too. For the
    // value mal it returns without accept(), leaving the step uncompleted.
    void btnAceptarClick() {
        visibleAlAceptar.push_back(isVisible());
        if (valor == "mal") return;
        aceptados.push_back(valor);
        accept();
    }
    std::string valor;
    static inline int creados = 0;
    static inline int liberados = 0;
    static inline std::vector<std::string> aceptados;
    static inline std::vector<bool> visibleAlAceptar;
};

using ReproducibleQt = MacrosTest;

TEST_F(ReproducibleQt, AQtDialogJoinsWithOneLineAndRunsUnshown) {
    // The statics outlive each test, so they are reset before the counts are compared.
    TformPrueba::creados = TformPrueba::liberados = 0;
    TformPrueba::aceptados.clear();
    TformPrueba::visibleAlAceptar.clear();
    const RegistroDialogoMacro kMacro({.cabecera = "Prueba", .palabra = "prueba", .codigo = 201,
                                       .crear = Reproducible<TformPrueba>()});
    // Step a is read and accepted. Step b starts with the registered word in lower case: a dialog
    // is made for it, but its reader refuses the text, so dos is never accepted and the macro
    // stops at b.
    const std::string mac = Escribir("p.mac", "<MACRO a>\nPrueba\nuno\n</MACRO>\n<MACRO b>\nprueba\ndos\n</MACRO>\n");
    const ResultadoMacro r = EjecutarMacro(mac);
    EXPECT_FALSE(r.completa);
    EXPECT_EQ(r.paso, "b");
    EXPECT_EQ(r.motivo, "El diálogo no acepta el texto del paso");
    EXPECT_EQ(TformPrueba::aceptados, std::vector<std::string>{"uno"});
    EXPECT_EQ(TformPrueba::visibleAlAceptar, std::vector<bool>{false});
    EXPECT_EQ(TformPrueba::creados, 2);
    // The dialog whose text was refused must be freed as well.
    EXPECT_EQ(TformPrueba::liberados, 2);

    // Here the reader takes the text and it is the accept handler that holds back, which gives a
    // different reason from the refusal above.
    const ResultadoMacro mal = EjecutarMacro(Escribir("m.mac", "Prueba\nmal\n"));
    EXPECT_EQ(mal.motivo, "El diálogo no ha completado el paso");
}

TEST_F(ReproducibleQt, AHistoryEntryReopensItsDialogFilled) {
    const std::string fichero = Escribir("entrada.txt", "Prueba\nabierto\n");
    THistorico h(temporal_, Ruta("almacen"));
    ASSERT_TRUE(h.AgregarAccion(201, TextoEntrada(TextoEntradaDe(fichero)), TituloAccion("Prueba"),
                                FicheroAccion(fichero)));
    std::string leido;
    bool visible = false;
    // The hook copies the value out of the dialog, which the test cannot reach by itself; it must
    // see the entry's text already read.
    const RegistroDialogoMacro kMacro(
        {.cabecera = "Prueba", .codigo = 201, .crear = Reproducible<TformPrueba>({.despues = [&](TformPrueba& d, const ContextoDialogo&) {
             leido = d.valor;
         }})});
    // Queued before AbrirAccion because that call stays in the dialog's modal loop. The timer
    // fires inside the loop, notes that the window is visible and accepts it, which lets the call
    // return.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        visible = d->isVisible();
        d->accept();
    });
    EXPECT_TRUE(AbrirAccion(h, 0));
    EXPECT_TRUE(visible);
    EXPECT_EQ(leido, "abierto");
}

TEST(RegistroPrograma, EveryDialogOfTheProgramIsRegisteredConsistently) {
    const std::vector<std::string> problemas = ProblemasRegistro();
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(problemas.empty()) << problemas.front();
}

}  // namespace

/*
 * Finds the VentanaResultado behind a widget and uses it to answer what kind of window it is,
 * which commands it takes and how to run them. Two lookups carry the work: ResultadoDeVentana goes
 * down from a frame to its content, and Marco goes up from a widget to its frame. The number and
 * the parts of the caption live as dynamic properties on the frame, from which TituloNumerado
 * rebuilds the whole title. At the end, static objects register the copy and select-all menu rows,
 * which act on the active window.
 */
#include "shell/ui/ComandosVentanaResultado.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVariant>

#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"

namespace {

// The properties the main window keeps on a numbered result window.
const char kNumero[] = "numeroVentana";
const char kTituloBase[] = "tituloBase";
const char kSufijoTitulo[] = "sufijoTitulo";
const char kSeparadorNumero[] = "separadorNumero";

// The search starts at the widget itself, so a frame, its content or a widget nested deeper all
// lead to the same frame. Null comes back for a null widget or one outside a frame.
QMdiSubWindow* Marco(QWidget* ventana) {
    for (QWidget* w = ventana; w; w = w->parentWidget())
        if (auto* marco = qobject_cast<QMdiSubWindow*>(w)) return marco;
    return nullptr;
}

bool DeClase(QWidget* ventana, ClaseVentanaResultado clase) {
    const VentanaResultado* r = ResultadoDeVentana(ventana);
    return r && r->ClaseResultado() == clase;
}

}  // namespace

ComandosVentana Comandos(std::initializer_list<ComandoVentana> comandos) {
    ComandosVentana c;
    for (ComandoVentana x : comandos) c.set(static_cast<std::size_t>(x));
    return c;
}

VentanaResultado* ResultadoDeVentana(QWidget* ventana) {
    if (!ventana) return nullptr;
    // Only a frame is unwrapped and parents are not searched, so a control inside a result window
    // is not taken for the window itself. A frame without content gives null, which the cast
    // passes on.
    if (auto* marco = qobject_cast<QMdiSubWindow*>(ventana)) ventana = marco->widget();
    return dynamic_cast<VentanaResultado*>(ventana);
}

bool EsVentanaResultado(QWidget* ventana) { return ResultadoDeVentana(ventana) != nullptr; }
bool EsVentanaGrafico(QWidget* ventana) { return DeClase(ventana, ClaseVentanaResultado::Grafico); }
bool EsVentanaTabla(QWidget* ventana) { return DeClase(ventana, ClaseVentanaResultado::Tabla); }
bool EsVentanaEditor(QWidget* ventana) { return DeClase(ventana, ClaseVentanaResultado::Editor); }

int NumeroVentanaResultado(QWidget* ventana) {
    QMdiSubWindow* marco = Marco(ventana);
    if (!EsVentanaResultado(ventana) || !marco) return 0;
    return marco->property(kNumero).toInt();
}

bool FijarNumeroVentanaResultado(QWidget* ventana, int numero) {
    QMdiSubWindow* marco = Marco(ventana);
    // A frame without the number property has not been numbered, and it is refused here rather
    // than given its first number. The caption is not refreshed, so a caller that changes the
    // number must also call ActualizarTituloVentana.
    if (!EsVentanaResultado(ventana) || !marco || !marco->property(kNumero).isValid()) return false;
    marco->setProperty(kNumero, numero);
    return true;
}

void ActualizarTituloVentana(QWidget* ventana) {
    QMdiSubWindow* marco = Marco(ventana);
    if (!EsVentanaResultado(ventana) || !marco || !marco->property(kNumero).isValid()) return;
    marco->setWindowTitle(TituloNumerado(marco));
}

// The base title "Tabla" with number 3, no separator and no suffix gives "Tabla - [3]". A
// separator set to an empty text is still a valid property, so it gives "Tabla[3]" and not the
// default.
QString TituloNumerado(const QWidget* marco) {
    const QVariant separador = marco->property(kSeparadorNumero);
    return QStringLiteral("%1%2[%3]%4")
        .arg(marco->property(kTituloBase).toString())
        .arg(separador.isValid() ? separador.toString() : QStringLiteral(" - "))
        .arg(marco->property(kNumero).toInt())
        .arg(marco->property(kSufijoTitulo).toString());
}

void FijarSeparadorNumero(QWidget* ventana, const QString& separador) {
    // The separator is stored even when the frame has no number yet; the refresh then does
    // nothing, and the value is used once a number exists.
    if (QMdiSubWindow* marco = Marco(ventana)) marco->setProperty(kSeparadorNumero, separador);
    ActualizarTituloVentana(ventana);
}

void FijarSufijoTitulo(QWidget* ventana, const QString& sufijo) {
    if (QMdiSubWindow* marco = Marco(ventana)) marco->setProperty(kSufijoTitulo, sufijo);
    ActualizarTituloVentana(ventana);
}

bool RespondeComando(QWidget* ventana, ComandoVentana comando) {
    const VentanaResultado* r = ResultadoDeVentana(ventana);
    // The enum value is the bit position, so kNumComandosVentana must grow with ComandoVentana:
    // test throws for a position outside the set.
    return r && r->ComandosResultado().test(static_cast<std::size_t>(comando));
}

void EjecutarComandoVentana(QWidget* ventana, ComandoVentana comando, const std::string& fichero) {
    if (RespondeComando(ventana, comando)) ResultadoDeVentana(ventana)->EjecutarComando(comando, fichero);
}

namespace {

// Null when no child window is active; the lookups accept that, so the rows below are disabled and
// their actions do nothing.
QWidget* Activa(const TFormPrinc& p) { return p.AreaDocumentos()->activeSubWindow(); }

bool Responde(const TFormPrinc& p, ComandoVentana comando) { return RespondeComando(Activa(p), comando); }

const RegistroComandoMenu kCopiar({.menu = QStringLiteral("&Edición"),
                                   .posicion = 10,
                                   .texto = QStringLiteral("&Copiar"),
                                   .nombre = QStringLiteral("omCopiar"),
                                   .accion = [](TFormPrinc& p) { CopiarVentana(Activa(p)); },
                                   .habilitado = [](const TFormPrinc& p) { return Responde(p, ComandoVentana::Copiar); }});
const RegistroComandoMenu kSeleccionarTodo(
    {.menu = QStringLiteral("&Edición"),
     .posicion = 11,
     .texto = QStringLiteral("S&eleccionar todo"),
     .nombre = QStringLiteral("omSeleccionarTodo"),
     .accion = [](TFormPrinc& p) { SeleccionarTodoVentana(Activa(p)); },
     .habilitado = [](const TFormPrinc& p) { return Responde(p, ComandoVentana::SeleccionarTodo); }});

}  // namespace

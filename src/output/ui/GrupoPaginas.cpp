/*
 * Builds the page choice shared by print dialogs and turns it into page positions. The interval
 * button and its text field keep each other in step through a click handler and an event filter.
 * Elegir reads the buttons, leaves the parsing to ElegirPaginas and reports a failure itself, so a
 * caller only has to check bien and keep its dialog open.
 */
#include "output/ui/GrupoPaginas.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/ShellServices.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"

namespace {

constexpr int kMaxIntervalo = 100;

QRadioButton* Opcion(QWidget* padre, const char* caption, const char* nombre) {
    auto* r = new QRadioButton(QString::fromUtf8(caption), padre);
    r->setObjectName(QString::fromLatin1(nombre));
    return r;
}

}  // namespace

GrupoPaginas::GrupoPaginas(QWidget* padre, bool conActual)
    : QGroupBox(QStringLiteral("Páginas"), padre), todas_(Opcion(this, "&Todas las páginas", "radioTodas")),
      intervalo_(Opcion(this, "&Intervalo", "radioIntervalo")), edit_(new QLineEdit(this)) {
    // Without this option actual_ stays null, and so does what radioAct() returns; later uses test
    // it first.
    if (conActual) actual_ = Opcion(this, "&Página  actual", "radioAct");
    edit_->setObjectName(QStringLiteral("editIntervalo"));
    edit_->setMaxLength(kMaxIntervalo);
    edit_->installEventFilter(this);
    todas_->setChecked(true);
    // Uses clicked, which setChecked does not emit, so the check made by eventFilter does not come
    // back here.
    connect(intervalo_, &QRadioButton::clicked, edit_, [this] { edit_->setFocus(); });
    auto* columna = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{todas_, actual_, intervalo_, edit_})
        if (w) columna->addWidget(w);
    columna->addWidget(new QLabel(QStringLiteral("Escriba números de página e intervalos"), this));
    const QString ejemplo = QString::fromStdString(EjemploIntervalo(CurrentWorkspace().Regional.list));
    // The sample is replaced after translation, so a translated text must keep "1,3,5_12,14"
    // exactly for the user's list separator to appear in it.
    auto* linea2 = new QLabel(Tr(QStringLiteral("separados de esta forma: 1,3,5_12,14"))
                                  .replace(QStringLiteral("1,3,5_12,14"), ejemplo), this);
    linea2->setProperty("sinTraducir", true);
    columna->addWidget(linea2);
}

bool GrupoPaginas::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == edit_ && evento->type() == QEvent::FocusIn) intervalo_->setChecked(true);
    // The event is only watched, not consumed, so the field still receives its focus.
    return QGroupBox::eventFilter(objeto, evento);
}

PaginasElegidas GrupoPaginas::Elegir(int actual, int total, const QString& caption) {
    // Intervalo is what remains when neither other button is checked.
    const EleccionPaginas eleccion = todas_->isChecked()                ? EleccionPaginas::Todas
                                     : actual_ && actual_->isChecked() ? EleccionPaginas::Actual
                                                                        : EleccionPaginas::Intervalo;
    // The number printed on the first page, 1 with no study open; it lets the typed numbers be
    // matched to positions.
    const int primera = EntradaEstudioActual() ? EstudioActual().Opciones.PriPag : 1;
    PaginasElegidas r = ElegirPaginas(eleccion, actual, total, edit_->text().toStdString(), primera);
    if (!r.bien) {
        MostrarError(r.error, r.ninguna ? std::string("Imprimir") : caption.toStdString());
        edit_->setFocus();
    }
    return r;
}

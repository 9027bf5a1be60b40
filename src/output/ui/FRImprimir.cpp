#include "output/ui/FRImprimir.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "output/SeleccionPaginas.h"
#include "shell/ShellServices.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"

namespace {

constexpr int kMaxIntervalo = 100;

}  // namespace

TformImprimir::TformImprimir(QWidget* owner, int paginaActual, int numPaginas, const QString& titulo)
    : QDialog(owner), actual_n_(paginaActual), total_(numPaginas),
      todas_(new QRadioButton(QStringLiteral("&Todas las páginas"))),
      actual_(new QRadioButton(QStringLiteral("&Página  actual"))),
      intervalo_(new QRadioButton(QStringLiteral("&Intervalo"))), edit_(new QLineEdit), numero_(new QLabel) {
    setObjectName(QStringLiteral("formImprimir"));
    setWindowTitle(titulo);
    setProperty("sinTraducir", true);
    todas_->setObjectName(QStringLiteral("radioTodas"));
    actual_->setObjectName(QStringLiteral("radioAct"));
    intervalo_->setObjectName(QStringLiteral("radioIntervalo"));
    edit_->setObjectName(QStringLiteral("editIntervalo"));
    edit_->setMaxLength(kMaxIntervalo);
    edit_->installEventFilter(this);
    todas_->setChecked(true);
    connect(intervalo_, &QRadioButton::clicked, edit_, [this] { edit_->setFocus(); });
    auto* grupo = new QGroupBox(QStringLiteral("Páginas"), this);
    auto* columna = new QVBoxLayout(grupo);
    for (QWidget* w : std::initializer_list<QWidget*>{todas_, actual_, intervalo_, edit_}) columna->addWidget(w);
    auto* linea1 = new QLabel(QStringLiteral("Escriba números de página e intervalos"), grupo);
    const QString ejemplo = QString::fromStdString(EjemploIntervalo(CurrentWorkspace().Regional.list));
    auto* linea2 = new QLabel(Tr(QStringLiteral("separados de esta forma: 1,3,5_12,14"))
                                  .replace(QStringLiteral("1,3,5_12,14"), ejemplo), grupo);
    linea2->setProperty("sinTraducir", true);
    columna->addWidget(linea1);
    columna->addWidget(linea2);
    numero_->setObjectName(QStringLiteral("LabelNumPag"));
    numero_->setProperty("sinTraducir", true);
    numero_->setText(Tr(QStringLiteral("Número de páginas: ")) + QString::number(numPaginas));
    auto* botones = new QDialogButtonBox(this);
    QPushButton* aceptar = botones->addButton(QStringLiteral("&Aceptar"), QDialogButtonBox::AcceptRole);
    QPushButton* cancelar = botones->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    aceptar->setObjectName(QStringLiteral("btnAceptar"));
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    connect(botones, &QDialogButtonBox::accepted, this, &TformImprimir::btnAceptarClick);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(grupo);
    todo->addWidget(numero_);
    todo->addWidget(botones);
    TraducirFormulario(this);
}

bool TformImprimir::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == edit_ && evento->type() == QEvent::FocusIn) intervalo_->setChecked(true);
    return QDialog::eventFilter(objeto, evento);
}

void TformImprimir::btnAceptarClick() {
    const EleccionPaginas eleccion = todas_->isChecked()    ? EleccionPaginas::Todas
                                     : actual_->isChecked() ? EleccionPaginas::Actual
                                                            : EleccionPaginas::Intervalo;
    const int primera = EntradaEstudioActual() ? EstudioActual().Opciones.PriPag : 1;
    const PaginasElegidas r = ElegirPaginas(eleccion, actual_n_, total_, edit_->text().toStdString(), primera);
    if (!r.bien) {
        MostrarError(r.error, r.ninguna ? std::string("Imprimir") : windowTitle().toStdString());
        edit_->setFocus();
        return;
    }
    posiciones_ = r.posiciones;
    accept();
}

#include "charts/ui/FRImprimirGraf.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "charts/PaginasGraficos.h"
#include "output/SeleccionPaginas.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"

namespace {

constexpr int kMaxIntervalo = 100;
constexpr int kAyuda = 82;
constexpr int kPorPagina[] = {1, 2, 4};
constexpr const char* kNombres[] = {"btnImp1Graf", "btnImp2Graf", "btnImp4Graf"};
constexpr const char* kCaptions[] = {"1 gráfico/página", "2 gráficos/página", "4 gráficos/página"};

}  // namespace

TformImprimirGraf::TformImprimirGraf(QWidget* owner, int graficos, const QString& caption)
    : QDialog(owner), graficos_(graficos), todas_(new QRadioButton(QStringLiteral("&Todas las páginas"))),
      intervalo_(new QRadioButton(QStringLiteral("&Intervalo"))), edit_(new QLineEdit), numero_(new QLabel) {
    setObjectName(QStringLiteral("formImprimirGraf"));
    setWindowTitle(caption);
    setProperty("sinTraducir", true);
    todas_->setObjectName(QStringLiteral("radioTodas"));
    intervalo_->setObjectName(QStringLiteral("radioIntervalo"));
    edit_->setObjectName(QStringLiteral("editIntervalo"));
    edit_->setMaxLength(kMaxIntervalo);
    edit_->installEventFilter(this);
    todas_->setChecked(true);
    connect(intervalo_, &QRadioButton::clicked, edit_, [this] { edit_->setFocus(); });

    auto* grupo = new QGroupBox(QStringLiteral("Páginas"), this);
    auto* columna = new QVBoxLayout(grupo);
    for (QWidget* w : std::initializer_list<QWidget*>{todas_, intervalo_, edit_}) columna->addWidget(w);
    columna->addWidget(new QLabel(QStringLiteral("Escriba números de página e intervalos"), grupo));
    const QString ejemplo = QString::fromStdString(EjemploIntervalo(CurrentWorkspace().Regional.list));
    auto* linea2 = new QLabel(Tr(QStringLiteral("separados de esta forma: 1,3,5_12,14"))
                                  .replace(QStringLiteral("1,3,5_12,14"), ejemplo), grupo);
    linea2->setProperty("sinTraducir", true);
    columna->addWidget(linea2);
    numero_->setObjectName(QStringLiteral("LabelNumPag"));
    numero_->setProperty("sinTraducir", true);

    auto* fila = new QHBoxLayout;
    auto* unoDown = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(Tr(QString::fromUtf8(kCaptions[i])), this);
        b->setObjectName(QString::fromLatin1(kNombres[i]));
        b->setCheckable(true);
        unoDown->addButton(b);
        fila->addWidget(b);
        const int k = kPorPagina[i];
        connect(b, &QPushButton::clicked, this, [this, k] { FijarGraficosPorPagina(k); });
        porPagina_[i] = b;
    }
    btnImp1Graf()->setVisible(graficos >= 2);
    btnImp2Graf()->setVisible(graficos >= 2);
    btnImp4Graf()->setVisible(graficos >= 4);

    auto* botones = new QDialogButtonBox(this);
    QPushButton* aceptar = botones->addButton(QStringLiteral("&Aceptar"), QDialogButtonBox::AcceptRole);
    QPushButton* cancelar = botones->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    QPushButton* ayuda = botones->addButton(QStringLiteral("Ayuda"), QDialogButtonBox::HelpRole);
    aceptar->setObjectName(QStringLiteral("btnAceptar"));
    aceptar->setDefault(true);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    ayuda->setObjectName(QStringLiteral("btnAyuda"));
    connect(botones, &QDialogButtonBox::accepted, this, &TformImprimirGraf::btnAceptarClick);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(botones, &QDialogButtonBox::helpRequested, this, [] { MostrarAyuda(kAyuda); });

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(grupo);
    todo->addWidget(numero_);
    todo->addLayout(fila);
    todo->addWidget(botones);
    TraducirFormulario(this);
    FijarGraficosPorPagina(1);
}

void TformImprimirGraf::FijarGraficosPorPagina(int k) {
    porPaginaN_ = k;
    paginas_ = NumPaginasGraficos(graficos_, k);
    for (int i = 0; i < 3; ++i) porPagina_[i]->setChecked(kPorPagina[i] == k);
    numero_->setText(Tr(QStringLiteral("Número de páginas: ")) + QString::number(paginas_));
}

bool TformImprimirGraf::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == edit_ && evento->type() == QEvent::FocusIn) intervalo_->setChecked(true);
    return QDialog::eventFilter(objeto, evento);
}

void TformImprimirGraf::btnAceptarClick() {
    const EleccionPaginas eleccion = todas_->isChecked() ? EleccionPaginas::Todas : EleccionPaginas::Intervalo;
    const int primera = EntradaEstudioActual() ? EstudioActual().Opciones.PriPag : 1;
    const PaginasElegidas r = ElegirPaginas(eleccion, 1, paginas_, edit_->text().toStdString(), primera);
    if (!r.bien || r.posiciones.empty()) {
        const bool ninguna = r.ninguna || r.bien;
        MostrarError(ninguna ? Traducir("Debe introducir alguna página correcta en el intervalo") : r.error,
                     ninguna ? std::string("Imprimir") : windowTitle().toStdString());
        if (!ninguna) edit_->setFocus();
        return;
    }
    elegidas_ = r.posiciones;
    accept();
}

/*
 * Asks how many charts go on each printed page and which pages to print. Picking 1, 2 or 4 charts
 * recalculates the page count, and accepting resolves the page choice against that count, so the
 * two settings depend on each other in that order. The dialog ends as accepted only when at least
 * one page was chosen; the caller then takes the results from the getters.
 */
#include "charts/ui/FRImprimirGraf.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "charts/PaginasGraficos.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Traductor.h"

namespace {

constexpr int kAyuda = 82;
// These three arrays run in parallel, and porPagina_ follows the same order: position 2 is the
// 4-chart button that btnImp4Graf() returns.
constexpr int kPorPagina[] = {1, 2, 4};
constexpr const char* kNombres[] = {"btnImp1Graf", "btnImp2Graf", "btnImp4Graf"};
constexpr const char* kCaptions[] = {"1 gráfico/página", "2 gráficos/página", "4 gráficos/página"};

}  // namespace

TformImprimirGraf::TformImprimirGraf(QWidget* owner, int graficos, const QString& caption)
    : QDialog(owner), graficos_(graficos), grupo_(new GrupoPaginas(this, false)), numero_(new QLabel) {
    setObjectName(QStringLiteral("formImprimirGraf"));
    setWindowTitle(caption);
    setProperty("sinTraducir", true);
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
    // A single chart hides all three buttons and leaves the layout at 1; with 2 or 3 charts only
    // the 4-chart button is hidden.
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
    todo->addWidget(grupo_);
    todo->addWidget(numero_);
    todo->addLayout(fila);
    todo->addWidget(botones);
    TraducirFormulario(this);
    // Goes last because it needs the buttons and the label to exist; it sets the first page count
    // and checks the first button.
    FijarGraficosPorPagina(1);
}

void TformImprimirGraf::FijarGraficosPorPagina(int k) {
    porPaginaN_ = k;
    paginas_ = NumPaginasGraficos(graficos_, k);
    // In an exclusive group Qt ignores unchecking the current button; checking the new one
    // releases it. setChecked does not emit clicked, so this method is not entered again.
    for (int i = 0; i < 3; ++i) porPagina_[i]->setChecked(kPorPagina[i] == k);
    numero_->setText(Tr(QStringLiteral("Número de páginas: ")) + QString::number(paginas_));
}

void TformImprimirGraf::btnAceptarClick() {
    const PaginasElegidas r = grupo_->Elegir(1, paginas_, windowTitle());
    if (!r.bien) return;
    // A window without charts has no page to print.
    if (r.posiciones.empty()) {
        MostrarError(Traducir("Debe introducir alguna página correcta en el intervalo"), "Imprimir");
        return;
    }
    // Stored before accept(), which ends exec() and lets the caller read Paginas().
    elegidas_ = r.posiciones;
    accept();
}

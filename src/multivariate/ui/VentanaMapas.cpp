/*
 * Builds a result window whose tabs, maps and map buttons change together. The constructor makes
 * the tab widget, CrearMapas hands it with the maps to the object that handles them, and Disponer
 * lays the window out and starts listening for tab changes. CrearMapas has to come before the
 * first tab change that follows Disponer, since PaginaCambiada calls through mapas_.
 */
#include "multivariate/ui/VentanaMapas.h"

#include <QEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "multivariate/ui/MapasVentana.h"
#include "shell/ShellServices.h"

TVentanaMapas::TVentanaMapas(const char* nombre, const QString& titulo, int ayuda, QWidget* parent)
    : QWidget(parent), paginas_(new QTabWidget(this)), ayuda_(ayuda) {
    setObjectName(QString::fromLatin1(nombre));
    setProperty("sinTraducir", true);  // the title is the analysis's own
    setWindowTitle(titulo);
    paginas_->setObjectName(QStringLiteral("PageControl1"));
    paginas_->setProperty("sinTraducir", true);
}

void TVentanaMapas::CrearMapas(std::unique_ptr<TMapasFactoriales> mapas, const TextosMapas& textos) {
    mapas_ = new TMapasVentana(this, paginas_, std::move(mapas), textos);
}

void TVentanaMapas::Disponer(QBoxLayout* barra, QBoxLayout* fila, std::function<void()> cambio) {
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->addLayout(barra);
    capas->addLayout(fila);
    capas->addWidget(paginas_, 1);
    cambio_ = std::move(cambio);
    // Connected last, so tabs added before this call do not run PaginaCambiada.
    connect(paginas_, &QTabWidget::currentChanged, this, &TVentanaMapas::PaginaCambiada);
    resize(1060, 660);
}

void TVentanaMapas::PaginaCambiada() {
    mapas_->CambioPagina();
    mapas_->ActualizarBotones();
    if (cambio_) cambio_();
}

QPushButton* TVentanaMapas::Boton(const char* nombre) const { return findChild<QPushButton*>(QString::fromLatin1(nombre)); }

bool TVentanaMapas::event(QEvent* evento) {
    // The help context follows activation: this window's number while active, 0 once it loses it.
    if (evento->type() == QEvent::WindowActivate) FijarContextoAyuda(ayuda_);
    if (evento->type() == QEvent::WindowDeactivate) FijarContextoAyuda(0);
    return QWidget::event(evento);
}

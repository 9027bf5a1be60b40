/*
 * Connects basic and marginal tables to the table chart windows: each constructor fills the entry
 * list, marks a view, draws and then configures the control. The base classes' redraw reaches the
 * table through Rellenar, which reads the chosen entry and the marked view, so both must be set
 * before Redibujar.
 */
#include "charts/ui/FRGraTabBas.h"

#include <QComboBox>
#include <QPushButton>

#include "charts/ConfiguracionGrafico.h"
#include "charts/DibujoGraficoTabla.h"
#include "charts/TChartFXCS.h"
#include "tabulation/TablaBasica.h"
#include "tabulation/TablaMarginal.h"

namespace {

constexpr int kAyuda = 1012;

}  // namespace

TformGraTabBas::TformGraTabBas(TTabBas& tabla, QWidget* parent)
    : GraficoCuatroVistas(tabla, "TformGraTabBas", kAyuda, false, parent), tabla_(tabla) {
    // The button's position is used as the view's value, so Vistas() must keep the order of
    // VistaTablaGrafico.
    for (std::size_t v = 0; v < Vistas().size(); ++v)
        Vistas()[v]->setEnabled(VistaBasicaDisponible(tabla_, static_cast<VistaTablaGrafico>(v)));
    LlenarLista(EntradasGraficoBasica(tabla_));
    Marcar(VistaInicialGraficoBasica(tabla_));
    Redibujar(true, true);
    ConfigurarGrafico(Control(), true, true);
}

void TformGraTabBas::Rellenar(bool arriba, bool izquierdo) {
    // izquierdo goes before arriba here, while DibujarGraficoMarginal takes them the other way
    // round. Both are bool, so a swap would compile unnoticed.
    DibujarGraficoBasica(tabla_, comboVar()->currentIndex(), Vista(), izquierdo, arriba, Control());
}

TformGraTabBasMar::TformGraTabBasMar(TTabBasMar& tabla, QWidget* parent)
    : GraficoDeTabla(tabla, "TformGraTabBasMar", kAyuda, parent), tabla_(tabla) {
    btnAbs_ = BotonVista("btnAbs", "Absolutos", "A");
    btnPor_ = BotonVista("btnPor", "Porcentajes", "%");
    connect(btnAbs_, &QPushButton::clicked, this, &TformGraTabBasMar::btnAbsClick);
    connect(btnPor_, &QPushButton::clicked, this, &TformGraTabBasMar::btnPorClick);
    LlenarLista(EntradasGraficoMarginal(tabla_));
    Marcar(true);
    Redibujar(true, true);
    ConfigurarGrafico(Control(), true, true);
}

// Keeps the flag, the marked button and the control's view in step; the buttons must exist before
// the first call.
void TformGraTabBasMar::Marcar(bool absolutos) {
    absolutos_ = absolutos;
    MarcarVistas({btnAbs_, btnPor_}, absolutos ? btnAbs_ : btnPor_);
    FijarVistaEstadistico(Control(), absolutos);
}

void TformGraTabBasMar::btnAbsClick() {
    Marcar(true);
    Redibujar(false, true);
}

void TformGraTabBasMar::btnPorClick() {
    Marcar(false);
    Redibujar(false, true);
}

void TformGraTabBasMar::Rellenar(bool arriba, bool izquierdo) {
    DibujarGraficoMarginal(tabla_, comboVar()->currentIndex(), absolutos_, arriba, izquierdo, Control());
}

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

struct DatosVista {
    const char* nombre;
    const char* hint;
    const char* caption;
    VistaTablaGrafico vista;
};

constexpr DatosVista kVistas[] = {
    {"btnAbs", "Absolutos", "A", VistaTablaGrafico::Absolutos},
    {"btnVer", "Porcentajes verticales", "V", VistaTablaGrafico::Verticales},
    {"btnHor", "Porcentajes horizontales", "H", VistaTablaGrafico::Horizontales},
    {"btnTot", "Porcentajes totales", "T", VistaTablaGrafico::Totales},
};

}  // namespace

TformGraTabBas::TformGraTabBas(TTabBas& tabla, QWidget* parent)
    : GraficoDeTabla(tabla, "TformGraTabBas", kAyuda, parent), tabla_(tabla) {
    for (const DatosVista& v : kVistas) {
        QPushButton* b = BotonVista(v.nombre, v.hint, v.caption);
        const VistaTablaGrafico vista = v.vista;
        connect(b, &QPushButton::clicked, this, [this, vista] { VistaClick(vista); });
        b->setEnabled(VistaBasicaDisponible(tabla_, vista));
        vistas_.push_back(b);
    }
    LlenarLista(EntradasGraficoBasica(tabla_));
    vista_ = VistaInicialGraficoBasica(tabla_);
    MarcarVistas(vistas_, vistas_[static_cast<std::size_t>(vista_)]);
    Redibujar(true, true);
    ConfigurarGrafico(Control(), true, true);
}

void TformGraTabBas::VistaClick(VistaTablaGrafico vista) {
    vista_ = vista;
    MarcarVistas(vistas_, vistas_[static_cast<std::size_t>(vista)]);
    Redibujar(false, true);
}

void TformGraTabBas::Rellenar(bool arriba, bool izquierdo) {
    DibujarGraficoBasica(tabla_, comboVar()->currentIndex(), vista_, izquierdo, arriba, Control());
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

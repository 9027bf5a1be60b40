/*
 * Fills the frame's chart from a tabulation and opens such windows for stored results. Two
 * file-level registrations do the linking: one notes the main window when it is created, the other
 * hands results of this class to AbrirResultado, which needs that window to be there.
 */
#include "multivariate/ui/FRGraAnaco.h"

#include "charts/ConfiguracionGrafico.h"
#include "charts/ui/ChartWidget.h"
#include "shell/Traduccion.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"

namespace {

constexpr int kAyudaGraficoMedias = 6;

// A static inside a function is made on first use, so it does not depend on the order in which
// file-level objects start. The QPointer turns null when the main window is destroyed.
QPointer<TFormPrinc>& Principal() {
    static QPointer<TFormPrinc> principal;
    return principal;
}

// Returns false, making no window, for a result of another type or with no main window.
bool AbrirResultado(TResultadoVentana& resultado) {
    auto* r = dynamic_cast<TResultadoGraficoMedias*>(&resultado);
    if (!r || !Principal()) return false;
    auto* ventana = new TformGraAnaco(*r);
    Principal()->AgregarVentanaResultado(ventana, ventana->TituloVentana());
    return true;
}

const RegistroExtensionPrincipal kPrincipal({.creada = [](TFormPrinc& p) { Principal() = &p; }});
const RegistroVentanaResultado kVentana(kClaseVentanaGraficoMedias, AbrirResultado);

}  // namespace

TformGraAnaco::TformGraAnaco(TResultadoGraficoMedias& r, QWidget* parent)
    : MarcoGrafico("TformGraAnaco", kAyudaGraficoMedias, parent), resultado_(r) {
    // Retained before its table is read; the destructor's Soltar is the counterpart.
    resultado_.Retener();
    TChartFXCS& g = grafico()->Control();
    ConfigurarGrafico(g, true, true);
    DefValGra(*resultado_.tabla, resultado_.ejeX, resultado_.ejeY, g);
    g.ToolBars[0].FijarItem(kBarraLeyendaSeries, false);
    g.SerLegBox = true;
    grafico()->Actualizar();
}

TformGraAnaco::~TformGraAnaco() { resultado_.Soltar(); }

QString TformGraAnaco::TituloVentana() const { return QString::fromStdString(resultado_.TituloResultado()); }

std::string TformGraAnaco::TituloFuente() const { return resultado_.TituloResultado(); }

#pragma once
// The program's look for every chart and its way onto paper: ConfigurarGrafico
// gives a new chart the settings of section "VisGrafics" and the study's
// margins, colours and title font; PintarGrafico draws it into a rectangle of
// any chart canvas; ImprimirGrafico prints it alone on one page by the page
// rule (scale = the page's long side / 3983 in portrait, its width in
// landscape; margins in cm / 0.7 x 100 x scale, halves to even).
#include <cstdint>
#include <memory>
#include <string>

#include "charts/TChartFXCS.h"
#include "output/Lienzo.h"
#include "platform/FuncionInstalada.h"

class TPropietats;

// The family code of a font name ("Times New Roman" 0x90000), 0 for a name
// not in the table; names compare exactly.
std::int32_t CodigoFamiliaFuente(const std::string& nombre);
// The name of a family code, empty for 0 or a code not in the table.
std::string NombreFamiliaFuente(std::int32_t codigo);
// The legend position code of a setting text ("3" 515, "7" 7, "x" 256).
std::int32_t CodigoPosicionLeyenda(const std::string& ajuste);

// The page rule for a page of ancho x alto device units (landscape when wider than high).
double EscalaPagina(int ancho, int alto);
int MargenDispositivo(double cm, double escala);
// The one-chart rectangle of the page under the study's margins.
RectanguloLienzo RectanguloUnGrafico(int ancho, int alto, const TPropietats& opciones);

void ConfigurarGrafico(TChartFXCS& grafico, bool todosEstilos, bool completo);
void PintarGrafico(const TChartFXCS& grafico, LienzoGrafico& lienzo, const RectanguloLienzo& r);
// False, after the "no printer" message, when there is no printer; false
// and silent when the user cancels the printer choice; false too when the
// job cannot begin.
bool ImprimirGrafico(const TChartFXCS& grafico, const std::string& titulo);

// The device of the printer chosen for a chart print named nombre: none,
// and silent, when the user cancels the choice; none after "No hay
// impresoras instaladas" when there is no printer.
std::unique_ptr<DispositivoGrafico> DispositivoElegido(const std::string& nombre);

// The printer choice before a print: a device on the chosen printer, none
// when there is no printer, or the user's cancel.
struct ImpresoraElegida {
    std::unique_ptr<DispositivoGrafico> dispositivo;
    bool cancelada = false;
};

// Installed by the interface: the program's printer choice for a print of
// that name and the printer's name (empty when none is installed).
FuncionInstalada<ImpresoraElegida(const std::string&)>& ImpresoraGraficos();
FuncionInstalada<std::string()>& NombreImpresoraGraficos();

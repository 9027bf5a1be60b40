#pragma once
// The chart control as the chart windows use it: the chart model with the
// control's own state (tool bars, printer margins, language library,
// extensions, palettes) and the operations that take the control's numeric
// codes: value data by channel, the current series, scale settings by index,
// titles and axes by number. What the screen shows is the interface's
// ChartWidget over one of these.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "charts/ChartModel.h"

// Value data channels.
inline constexpr int kCanalValores = 1;
inline constexpr int kCanalColores = 2;
inline constexpr int kCanalValoresX = 6;

// Tool bar items the chart widget has; the control numbers up to 32.
enum ElementoBarra : int {
    kBarraEditor = 0, kBarraCopiar = 1, kBarraGaleria = 2, kBarra3D = 3, kBarraLeyendaSeries = 4,
    kBarraLeyendaPuntos = 5, kBarraRejillaHor = 6, kBarraRejillaVer = 7, kBarraPaleta = 8, kBarraTramas = 9,
    kBarraGuardarImagen = 10, kBarraFuentes = 11
};

struct CfxToolBar {
    bool Visible = true;
    std::int32_t Docked = 256;
    std::uint32_t ocultos = 0;
    bool ItemVisible(int item) const { return item < 0 || item >= 32 || !(ocultos >> item & 1u); }
    void FijarItem(int item, bool visible);
    bool operator==(const CfxToolBar&) const = default;
};

// Margins as the control keeps them, and the printer it was given (its name).
struct CfxPrinter {
    double LeftMargin = 0;
    double RightMargin = 0;
    double TopMargin = 0;
    double BottomMargin = 0;
    std::string Impresora;
};

class TChartFXCS : public ChartModel {
public:
    // Channel 1 with (series, points), 6 the X values with the same counts,
    // 2 the colour table with its number of entries (at most 12).
    bool OpenDataEx(int canal, int n1, int n2);
    void CloseData(int canal);
    // The value and X value of a point of the current series (ThisSerie).
    bool SetValue(int punto, double valor);
    bool SetXValue(int punto, double valor);
    double GetValue(int punto) const;
    // Entry i of the colour table while it is open.
    bool SetColor(int entrada, std::int32_t color);
    // 0 value-axis minimum, 2 X minimum, 4 value-axis maximum, 6 X maximum,
    // 8 value-axis step; false for any other index or a value that is not finite.
    bool SetScale(int indice, double valor);
    // Titles 0 left, 1 right, 2 top, 3 bottom.
    void SetTitle(int titulo, const std::string& texto);
    const std::string& GetTitle(int titulo) const;
    std::int32_t TitleFont(int titulo) const;
    void SetTitleFont(int titulo, std::int32_t atributo);
    void SetTitleColor(int titulo, std::int32_t color);
    // Axis 0 value, 2 X.
    void SetDecimals(int eje, int decimales);
    void LoadLanguage(const std::string& biblioteca) { Language = biblioteca; }
    void LoadExtension(const std::string& nombre) { Extensiones.push_back(nombre); }

    int ThisSerie = 0;
    bool AllowDrag = true;
    bool ContextMenus = true;
    std::array<CfxToolBar, 2> ToolBars{};
    CfxPrinter Printer;
    std::string Language;
    std::vector<std::string> Extensiones;

private:
    bool coloresAbiertos_ = false;
    int entradasColores_ = 0;
};

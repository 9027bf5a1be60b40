#pragma once
// The program's chart: series x points of values (and X values), the series
// and point legends, four titles, three axes, two legend boxes, the gallery,
// the colour and pattern tables and the drawing switches, under the names the
// chart windows use. Value data is opened with its counts; a write outside
// what was opened is refused (and asserted in debug builds), never out of
// bounds. A value that is not finite, or at or beyond +-1E300, is left out of
// the drawing and of the scale.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A font attribute: bits 0-7 the size in points (0: the default size), 0x100
// bold, 0x200 italic, 0x400 underline, bits 16-23 the family code.
inline constexpr std::int32_t kFuenteNegrita = 0x100;
inline constexpr std::int32_t kFuenteCursiva = 0x200;
inline constexpr std::int32_t kFuenteSubrayada = 0x400;
inline constexpr std::int32_t kMascaraFamilia = 0xFF0000;

// The font of one chart element (0-3 the titles, 4 the X legend, 5 the Y
// legend, 6 the legend constants, 7 the legend box, 8 the values, 9 the
// point labels); familia, when not empty, is a family chosen by name.
struct FuenteGrafico {
    std::int32_t atributo = 0;
    std::string familia;
    bool operator==(const FuenteGrafico&) const = default;
};

// Titles 0 left, 1 right, 2 top, 3 bottom.
struct TituloGrafico {
    std::string texto;
    std::int32_t color = 0;
    bool operator==(const TituloGrafico&) const = default;
};

// An axis: 0 the value axis, 1 the second value axis, 2 the X axis. A
// limit or step that is not finite is automatic.
struct EjeGrafico {
    int decimales = 0;
    double minimo;
    double maximo;
    double paso;
    EjeGrafico();
    bool operator==(const EjeGrafico& o) const;
};

// A legend box's position code: the low byte 0 top, 1 left, 2 right, 3
// bottom, 4 floating at the top right of the plot, 5 at its bottom left;
// any other code docks at the right.
struct CuadroLeyenda {
    std::int32_t posicion = 258;
    std::int32_t fondo = 0xFFFFFF;
    bool visible = false;
    bool operator==(const CuadroLeyenda&) const = default;
};

// Gallery codes.
enum GaleriaGrafico : int {
    kGalLineas = 1, kGalBarras = 2, kGalCurva = 3, kGalPuntos = 4, kGalTarta = 5, kGalArea = 6, kGalPareto = 7,
    kGalEscalera = 8, kGalBursatil = 9, kGalSuperficie = 10, kGalPolar = 11, kGalCubos = 12, kGalDonut = 13,
    kGalPiramide = 14, kGalBurbujas = 15, kGalCandelabro = 17, kGalContorno = 18, kGalAreaCurva = 19,
    kGalBarrasHorizontales = 514
};
// Every gallery code, in the order of the galleries menu.
const std::vector<int>& GaleriasGrafico();
bool EsGaleria(int codigo);

inline constexpr std::size_t kNumColoresGrafico = 12;
inline constexpr int kOrdinalSeries = 1;
inline constexpr int kOrdinalPuntos = 2;
inline constexpr std::size_t kNumFuentesGrafico = 10;

class ChartModel {
public:
    ChartModel();
    virtual ~ChartModel() = default;

    // Value data: new counts (0 or more) with every value, X value and legend
    // empty; the per-series settings are kept. False for negative counts.
    bool AbrirValores(int series, int puntos);
    // X values for the counts opened; false when they differ from them.
    bool AbrirValoresX(int series, int puntos);
    void CerrarValores() { abiertos_ = false; }
    void CerrarValoresX() { abiertosX_ = false; }
    bool ValoresAbiertos() const { return abiertos_; }
    bool HayValoresX() const { return hayX_; }

    // False (refused) outside the counts opened or while the data is closed.
    bool FijarValor(int serie, int punto, double valor);
    bool FijarValorX(int serie, int punto, double valor);
    // The empty value (not finite) outside the counts.
    double Valor(int serie, int punto) const;
    double ValorX(int serie, int punto) const;
    bool FijarLeyendaSerie(int serie, const std::string& texto);
    bool FijarLeyendaPunto(int punto, const std::string& texto);
    const std::string& LeyendaSerie(int serie) const;
    const std::string& LeyendaPunto(int punto) const;
    // The NValues() values of a series in point order (null outside the counts,
    // or for the X values before they were opened).
    const double* FilaValores(int serie) const;
    const double* FilaValoresX(int serie) const;
    int NSeries() const { return series_; }
    int NValues() const { return puntos_; }
    // Writes refused since the model was made.
    int Rechazos() const { return rechazos_; }

    // A series' own gallery (0: the chart's) and marker shape (0 none).
    int GaleriaSerie(int serie) const;
    int MarcaSerie(int serie) const;
    bool FijarGaleriaSerie(int serie, int galeria);
    bool FijarMarcaSerie(int serie, int marca);
    // Colour and pattern of a series: its own colour when it was given one,
    // else along the ordinal ramp while the series are the answers of a
    // scale, else from the tables by its index modulo 12; a point's colour
    // (the slices of pies) by the ramp or the tables likewise.
    std::int32_t ColorSerie(int serie) const;
    bool FijarColorSerie(int serie, std::int32_t color);
    // The series' own colours; -1 where a series takes the table's.
    const std::vector<std::int32_t>& ColoresSeries() const { return colorSerie_; }
    std::int32_t ColorPunto(int punto) const;
    // A colour dropped on series (or, in pies, point) i: an ordinal ramp in
    // force goes into the colour table first, so the other colours stay.
    void FijarColor(int i, std::int32_t color);
    const std::vector<int>& GaleriasSeries() const { return galeriaSerie_; }
    const std::vector<int>& MarcasSeries() const { return marcaSerie_; }
    int TramaSerie(int serie) const;

    bool operator==(const ChartModel& o) const;

    // The drawing switches under the control's names.
    int Gallery = kGalBarras;
    bool Chart3D = false;
    int CylSides = 0;
    bool Border = true;
    int MarkerSize = 3;
    std::uint32_t TypeMask = 0;
    std::int32_t Style = 0;
    // 1 horizontal grid lines, 2 vertical ones.
    int Grid = 0;
    // The first legend box lists the series while SerLegBox holds, the second
    // the points while LegendBox holds.
    bool SerLegBox = true;
    bool LegendBox = false;
    std::int32_t RGBBk = 0xFFFFFF;
    std::array<std::int32_t, kNumColoresGrafico> Colores{};
    std::array<int, kNumColoresGrafico> Tramas{};
    std::array<TituloGrafico, 4> Titulos{};
    std::array<FuenteGrafico, kNumFuentesGrafico> Fuentes{};
    std::array<EjeGrafico, 3> Ejes{};
    std::array<CuadroLeyenda, 2> Leyendas{};
    // kOrdinalSeries and kOrdinalPuntos: the series (the points) are the
    // ordered answers of a scale, coloured along the ordinal ramp.
    int Ordinales = 0;

private:
    bool Dentro(int serie, int punto) const;
    bool Rechazar();

    int series_ = 0;
    int puntos_ = 0;
    bool abiertos_ = false;
    bool abiertosX_ = false;
    bool hayX_ = false;
    std::vector<double> valores_;
    std::vector<double> valoresX_;
    std::vector<std::string> leyendasSerie_;
    std::vector<std::string> leyendasPunto_;
    std::vector<int> galeriaSerie_;
    std::vector<int> marcaSerie_;
    std::vector<std::int32_t> colorSerie_;
    int rechazos_ = 0;
};

// A value that the drawing shows.
inline bool ValorDibujable(double v) { return v > -1.0E300 && v < 1.0E300; }

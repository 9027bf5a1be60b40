/*
 * Stores a chart's data and settings, checking indices before each write. AbrirValores fixes the
 * counts and resets values and legends; AbrirValoresX may follow with the same counts, and closing
 * either only stops further writes, not reads. Values lie in one flat array, series after series.
 * Per-series galleries, markers and colours live in separate vectors that grow on demand, so they
 * may be set before the data and survive a new opening. Refused writes all pass through Rechazar.
 */
#include "charts/ChartModel.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "charts/PaletaGrafico.h"
#include "study/Propietats.h"

namespace {

// Not-a-number marks both an empty value and an automatic axis limit or step.
constexpr double kVacio = std::numeric_limits<double>::quiet_NaN();
// Per-series settings may be given before the data; beyond this they are refused.
constexpr int kMaxAjustesSerie = 4096;

// Not-a-number never equals itself under ==, so without the first test a model with an empty value
// would differ from its own copy.
bool Igual(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

bool IgualesVectores(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), Igual);
}

const std::string& Vacio() {
    // Static because the legend getters return a reference, which must outlive the call.
    static const std::string vacio;
    return vacio;
}

}  // namespace

const std::vector<int>& GaleriasGrafico() {
    static const std::vector<int> galerias = {
        kGalLineas,     kGalBarras,  kGalBarrasHorizontales, kGalCurva, kGalPuntos,    kGalTarta,
        kGalArea,       kGalPareto,  kGalEscalera,           kGalBursatil, kGalSuperficie, kGalPolar,
        kGalCubos,      kGalDonut,   kGalPiramide,           kGalBurbujas, kGalCandelabro, kGalContorno,
        kGalAreaCurva};
    return galerias;
}

// The codes have gaps (no 16, and 514 stands apart), so membership is looked up in the list, not
// tested as a range.
bool EsGaleria(int codigo) {
    const auto& g = GaleriasGrafico();
    return std::find(g.begin(), g.end(), codigo) != g.end();
}

EjeGrafico::EjeGrafico() : minimo(kVacio), maximo(kVacio), paso(kVacio) {}

bool EjeGrafico::operator==(const EjeGrafico& o) const {
    return decimales == o.decimales && Igual(minimo, o.minimo) && Igual(maximo, o.maximo) && Igual(paso, o.paso);
}

ChartModel::ChartModel() : Colores(kColoresSeriePorDefecto) {
    // Only the low byte gives the side: 515 is 2 * 256 + 3, the bottom, and 258 is 256 + 2, the
    // right.
    Leyendas[0].posicion = 515;
    Leyendas[1].posicion = 258;
}

bool ChartModel::AbrirValores(int series, int puntos) {
    if (series < 0 || puntos < 0) return Rechazar();
    series_ = series;
    puntos_ = puntos;
    // Widened before multiplying, so the product is not computed in int.
    const auto n = static_cast<std::size_t>(series) * static_cast<std::size_t>(puntos);
    valores_.assign(n, kVacio);
    // X values belong to the old counts, so they are dropped and must be opened again after this
    // call.
    valoresX_.clear();
    hayX_ = false;
    abiertosX_ = false;
    leyendasSerie_.assign(static_cast<std::size_t>(series), {});
    leyendasPunto_.assign(static_cast<std::size_t>(puntos), {});
    abiertos_ = true;
    return true;
}

bool ChartModel::AbrirValoresX(int series, int puntos) {
    // Must follow AbrirValores, whose counts it has to match; a repeated call empties the X
    // values.
    if (series != series_ || puntos != puntos_) return Rechazar();
    valoresX_.assign(valores_.size(), kVacio);
    hayX_ = true;
    abiertosX_ = true;
    return true;
}

bool ChartModel::Dentro(int serie, int punto) const {
    return serie >= 0 && serie < series_ && punto >= 0 && punto < puntos_;
}

bool ChartModel::Rechazar() {
    ++rechazos_;
    // Stops a debug build at the faulty write; with NDEBUG the caller just gets false and the
    // count goes up.
    assert(!"chart write outside the data opened");
    return false;
}

bool ChartModel::FijarValor(int serie, int punto, double valor) {
    if (!abiertos_ || !Dentro(serie, punto)) return Rechazar();
    // With 3 series of 4 points, series 1 and point 2 go to index 1 * 4 + 2 = 6.
    valores_[static_cast<std::size_t>(serie) * static_cast<std::size_t>(puntos_) + static_cast<std::size_t>(punto)] = valor;
    return true;
}

bool ChartModel::FijarValorX(int serie, int punto, double valor) {
    if (!abiertosX_ || !Dentro(serie, punto)) return Rechazar();
    valoresX_[static_cast<std::size_t>(serie) * static_cast<std::size_t>(puntos_) + static_cast<std::size_t>(punto)] = valor;
    return true;
}

double ChartModel::Valor(int serie, int punto) const {
    if (!Dentro(serie, punto)) return kVacio;
    return valores_[static_cast<std::size_t>(serie) * static_cast<std::size_t>(puntos_) + static_cast<std::size_t>(punto)];
}

double ChartModel::ValorX(int serie, int punto) const {
    if (!hayX_ || !Dentro(serie, punto)) return kVacio;
    return valoresX_[static_cast<std::size_t>(serie) * static_cast<std::size_t>(puntos_) + static_cast<std::size_t>(punto)];
}

// The pointer looks straight into valores_, so it must not be used after the next AbrirValores.
const double* ChartModel::FilaValores(int serie) const {
    if (serie < 0 || serie >= series_ || puntos_ == 0) return nullptr;
    return valores_.data() + static_cast<std::size_t>(serie) * static_cast<std::size_t>(puntos_);
}

const double* ChartModel::FilaValoresX(int serie) const {
    if (!hayX_ || serie < 0 || serie >= series_ || puntos_ == 0) return nullptr;
    return valoresX_.data() + static_cast<std::size_t>(serie) * static_cast<std::size_t>(puntos_);
}

bool ChartModel::FijarLeyendaSerie(int serie, const std::string& texto) {
    // Legends need only a valid index; they can still be changed after CerrarValores.
    if (serie < 0 || serie >= series_) return Rechazar();
    leyendasSerie_[static_cast<std::size_t>(serie)] = texto;
    return true;
}

bool ChartModel::FijarLeyendaPunto(int punto, const std::string& texto) {
    if (punto < 0 || punto >= puntos_) return Rechazar();
    leyendasPunto_[static_cast<std::size_t>(punto)] = texto;
    return true;
}

const std::string& ChartModel::LeyendaSerie(int serie) const {
    return serie >= 0 && serie < series_ ? leyendasSerie_[static_cast<std::size_t>(serie)] : Vacio();
}

const std::string& ChartModel::LeyendaPunto(int punto) const {
    return punto >= 0 && punto < puntos_ ? leyendasPunto_[static_cast<std::size_t>(punto)] : Vacio();
}

int ChartModel::GaleriaSerie(int serie) const {
    // A series never given a gallery answers 0, the same filler FijarGaleriaSerie uses for the
    // indices it skips; markers do likewise with 1.
    return serie >= 0 && static_cast<std::size_t>(serie) < galeriaSerie_.size() ? galeriaSerie_[static_cast<std::size_t>(serie)] : 0;
}

int ChartModel::MarcaSerie(int serie) const {
    return serie >= 0 && static_cast<std::size_t>(serie) < marcaSerie_.size() ? marcaSerie_[static_cast<std::size_t>(serie)] : 1;
}

bool ChartModel::FijarGaleriaSerie(int serie, int galeria) {
    // 0 is not in the gallery list, so it is admitted separately: it returns the series to the
    // chart's gallery.
    if (serie < 0 || serie >= kMaxAjustesSerie || (galeria != 0 && !EsGaleria(galeria))) return Rechazar();
    if (static_cast<std::size_t>(serie) >= galeriaSerie_.size()) galeriaSerie_.resize(static_cast<std::size_t>(serie) + 1, 0);
    galeriaSerie_[static_cast<std::size_t>(serie)] = galeria;
    return true;
}

bool ChartModel::FijarMarcaSerie(int serie, int marca) {
    if (serie < 0 || serie >= kMaxAjustesSerie) return Rechazar();
    if (static_cast<std::size_t>(serie) >= marcaSerie_.size()) marcaSerie_.resize(static_cast<std::size_t>(serie) + 1, 1);
    marcaSerie_[static_cast<std::size_t>(serie)] = marca;
    return true;
}

std::int32_t ChartModel::ColorSerie(int serie) const {
    // A negative entry means no colour of its own, so storing -1 sends the series back to the ramp
    // or the table.
    if (serie >= 0 && static_cast<std::size_t>(serie) < colorSerie_.size() && colorSerie_[static_cast<std::size_t>(serie)] >= 0)
        return colorSerie_[static_cast<std::size_t>(serie)];
    if ((Ordinales & kOrdinalSeries) && serie >= 0 && serie < series_) return ColorOrdinal(serie, series_);
    // The table repeats every 12 entries: series 14 takes entry 2. A negative index is raised to 0
    // before the cast, which would otherwise make it huge.
    return Colores[static_cast<std::size_t>(std::max(serie, 0)) % kNumColoresGrafico];
}

bool ChartModel::FijarColorSerie(int serie, std::int32_t color) {
    if (serie < 0 || serie >= kMaxAjustesSerie) return Rechazar();
    if (static_cast<std::size_t>(serie) >= colorSerie_.size()) colorSerie_.resize(static_cast<std::size_t>(serie) + 1, -1);
    colorSerie_[static_cast<std::size_t>(serie)] = color;
    return true;
}

std::int32_t ChartModel::ColorPunto(int punto) const {
    if ((Ordinales & kOrdinalPuntos) && punto >= 0 && punto < puntos_) return ColorOrdinal(punto, puntos_);
    return Colores[static_cast<std::size_t>(std::max(punto, 0)) % kNumColoresGrafico];
}

void ChartModel::FijarColor(int i, std::int32_t color) {
    // Pies and donuts colour their slices by point, so there i is a point index and the points'
    // ramp is the one concerned.
    const bool puntos = Gallery == kGalTarta || Gallery == kGalDonut;
    const int bit = puntos ? kOrdinalPuntos : kOrdinalSeries;
    if (Ordinales & bit) {
        const int n = std::min(puntos ? puntos_ : series_, static_cast<int>(kNumColoresGrafico));
        // The ramp colours are copied while the bit is still set, since ColorSerie and ColorPunto
        // consult it. With 5 series, entries 0 to 4 are overwritten and 5 to 11 stay; beyond 12
        // series only the first 12 colours fit.
        for (int k = 0; k < n; ++k) Colores[static_cast<std::size_t>(k)] = puntos ? ColorPunto(k) : ColorSerie(k);
        Ordinales &= ~bit;
    }
    Colores[static_cast<std::size_t>(std::max(i, 0)) % kNumColoresGrafico] = color;
}

int ChartModel::TramaSerie(int serie) const {
    return Tramas[static_cast<std::size_t>(std::max(serie, 0)) % kNumColoresGrafico];
}

// The open flags and the refusal count are left out, so a model still open equals a closed one
// with the same content. A new data or setting member must be added here, or changes to it go
// unnoticed.
bool ChartModel::operator==(const ChartModel& o) const {
    return Gallery == o.Gallery && Chart3D == o.Chart3D && CylSides == o.CylSides && Border == o.Border &&
           MarkerSize == o.MarkerSize && TypeMask == o.TypeMask && Style == o.Style && Grid == o.Grid &&
           SerLegBox == o.SerLegBox && LegendBox == o.LegendBox && RGBBk == o.RGBBk && Colores == o.Colores &&
           Tramas == o.Tramas && Titulos == o.Titulos && Fuentes == o.Fuentes && Ejes == o.Ejes &&
           Leyendas == o.Leyendas && Ordinales == o.Ordinales && series_ == o.series_ && puntos_ == o.puntos_ && hayX_ == o.hayX_ &&
           IgualesVectores(valores_, o.valores_) && IgualesVectores(valoresX_, o.valoresX_) &&
           leyendasSerie_ == o.leyendasSerie_ && leyendasPunto_ == o.leyendasPunto_ &&
           galeriaSerie_ == o.galeriaSerie_ && marcaSerie_ == o.marcaSerie_ && colorSerie_ == o.colorSerie_;
}

/*
 * Gives charts their settings from "VisGrafics" and the study's options, and takes them to a
 * printer. ConfigurarGrafico changes the chart in place. ImprimirGrafico asks DispositivoElegido
 * for a device, begins the job, draws through PintarGrafico inside the margins and ends the job.
 * The printer choice and the printer's name are reached through two function slots kept here as
 * statics.
 */
#include "charts/ConfiguracionGrafico.h"

#include <charconv>
#include <cmath>

#include "charts/DibujoGrafico.h"
#include "shell/ShellServices.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"

namespace {

constexpr const char* kSeccion = "VisGrafics";
constexpr double kUnidadesPagina = 3983.0;

struct Familia {
    const char* nombre;
    std::int32_t codigo;
};

// Each code leaves the low 16 bits clear, so it can be ORed into a title font, whose lowest byte
// is the size that UsarFuente reads.
constexpr Familia kFamilias[] = {
    {"Courier", 0x10000}, {"Courier New", 0x20000}, {"Helvetica", 0x30000}, {"Modern", 0x40000},
    {"Roman", 0x50000},   {"Script", 0x60000},      {"Symbol", 0x70000},    {"Times", 0x80000},
    {"Times New Roman", 0x90000}, {"WingDings", 0xA0000}};

// True only when the whole text is a number: "12" passes, while "12a", " 12", "+12" and "" fail.
// After "12a" v already holds 12, so use v only on true.
bool Entero(const std::string& t, std::int64_t& v) {
    const char* fin = t.data() + t.size();
    const auto [p, ec] = std::from_chars(t.data(), fin, v);
    return ec == std::errc() && p == fin && !t.empty();
}

}  // namespace

std::int32_t CodigoFamiliaFuente(const std::string& nombre) {
    for (const Familia& f : kFamilias)
        if (nombre == f.nombre) return f.codigo;
    return 0;
}

std::string NombreFamiliaFuente(std::int32_t codigo) {
    for (const Familia& f : kFamilias)
        if (codigo == f.codigo) return f.nombre;
    return {};
}

std::int32_t CodigoPosicionLeyenda(const std::string& ajuste) {
    static constexpr std::int32_t kCodigos[] = {256, 513, 258, 515, 1028, 1029};
    std::int64_t v = 0;
    // Text that is no number or does not fit 32 bits ends here, so the cast at the end loses
    // nothing.
    if (!Entero(ajuste, v) || v < INT32_MIN || v > INT32_MAX) return 256;
    // Only 0 to 5 may index the table: "2" gives 258, while "-1" goes through unchanged as -1.
    if (v >= 0 && v <= 5) return kCodigos[v];
    return static_cast<std::int32_t>(v);
}

double EscalaPagina(int ancho, int alto) { return (ancho > alto ? ancho : alto) / kUnidadesPagina; }

// At a scale of 0.88, 0.7 cm gives 88 device units and 1.4 cm gives 176.
int MargenDispositivo(double cm, double escala) { return static_cast<int>(std::nearbyint(cm / 0.7 * 100 * escala)); }

RectanguloLienzo RectanguloUnGrafico(int ancho, int alto, const TPropietats& o) {
    const double s = EscalaPagina(ancho, alto);
    // The last two values are edges, not sizes: a width of 2000 with a right margin of 100 units
    // ends at 1900.
    return {MargenDispositivo(o.MarEsq, s), MargenDispositivo(o.MarSup, s), ancho - MargenDispositivo(o.MarDre, s),
            alto - MargenDispositivo(o.MarInf, s)};
}

// Without completo only the style, language, toolbars, context menu and printer margins are set;
// grid, legends, colours, fonts and printer stay as they were.
void ConfigurarGrafico(TChartFXCS& g, bool todosEstilos, bool completo) {
    const TPropietats& o = EstudioActual().Opciones;
    if (todosEstilos) g.Style = -1;
    g.LoadLanguage("Lang40.dll");
    for (int item : {0, 10, 18, 19, 21}) g.ToolBars[0].FijarItem(item, false);
    g.ToolBars[0].Docked = 256;
    g.ToolBars[0].Visible = true;
    g.ToolBars[1].Visible = false;
    g.ContextMenus = false;
    constexpr double kMargenControl = 3.5 / 9;
    g.Printer.LeftMargin = o.MarEsq * kMargenControl;
    g.Printer.RightMargin = o.MarDre * kMargenControl;
    g.Printer.TopMargin = o.MarSup * kMargenControl;
    g.Printer.BottomMargin = o.MarInf * kMargenControl;
    if (!completo) return;
    g.AllowDrag = false;
    g.TypeMask &= ~((1u << 17) | (1u << 26));
    // Bit 1 is the horizontal grid and bit 2 the vertical one, so both together give 3.
    g.Grid = (LeerIniBool(kSeccion, "GridHor") ? 1 : 0) + (LeerIniBool(kSeccion, "GridVer") ? 2 : 0);
    if (LeerIniBool(kSeccion, "LeyendY")) g.Leyendas[0] = {CodigoPosicionLeyenda(LeerIniCadena(kSeccion, "LeyYPos")), o.ColorFon, true};
    if (LeerIniBool(kSeccion, "LeyendX")) {
        // DibujarGrafico shows box 1 only when LegendBox and the legend's own visible flag are
        // both set.
        g.LegendBox = true;
        g.Leyendas[1] = {CodigoPosicionLeyenda(LeerIniCadena(kSeccion, "LeyXPos")), o.ColorFon, true};
    }
    g.OpenDataEx(kCanalColores, static_cast<int>(kNumColoresGrafico), 0);
    for (std::size_t i = 0; i < kNumColoresGrafico; ++i) g.SetColor(static_cast<int>(i), o.ColorSer[i]);
    g.RGBBk = o.ColorFon;
    g.CloseData(kCanalColores);
    std::int32_t familia = CodigoFamiliaFuente(o.FontNom);
    const std::string titFont = LeerIniCadena(kSeccion, "TitFont");
    // A TitFont setting replaces the study's font even when its name is not in the table; the
    // family is then 0 and the OR below changes nothing.
    if (!titFont.empty()) familia = CodigoFamiliaFuente(titFont);
    for (int t : {2, 3, 1, 0}) g.SetTitleFont(t, g.TitleFont(t) | familia);
    std::int64_t color = 0;
    const std::string titCol = LeerIniCadena(kSeccion, "TitCol");
    // An empty, non-numeric or too large TitCol leaves the title colours alone.
    if (!titCol.empty() && Entero(titCol, color) && color >= INT32_MIN && color <= INT32_MAX)
        for (int t : {2, 3, 1, 0}) g.SetTitleColor(t, static_cast<std::int32_t>(color));
    g.LoadExtension("AnnotationX.AnnList");
    const std::string impresora = NombreImpresoraGraficos()();
    if (!impresora.empty()) g.Printer.Impresora = impresora;
}

void PintarGrafico(const TChartFXCS& g, LienzoGrafico& lienzo, const RectanguloLienzo& r) { DibujarGrafico(g, lienzo, r); }

std::unique_ptr<DispositivoGrafico> DispositivoElegido(const std::string& nombre) {
    ImpresoraElegida eleccion = ImpresoraGraficos()(nombre);
    if (!eleccion.cancelada && !eleccion.dispositivo) MostrarError("No hay impresoras instaladas", "Impresora");
    // The move is needed: a member of a local is not moved implicitly, and a unique_ptr cannot be
    // copied.
    return std::move(eleccion.dispositivo);
}

bool ImprimirGrafico(const TChartFXCS& g, const std::string& titulo) {
    const std::unique_ptr<DispositivoGrafico> d = DispositivoElegido(titulo);
    // The device is tested first, so Comenzar runs only on a real one; d owns it and releases it
    // on every return.
    if (!d || !d->Comenzar(titulo)) return false;
    PintarGrafico(g, d->Lienzo(), RectanguloUnGrafico(d->PageWidth(), d->PageHeight(), EstudioActual().Opciones));
    return d->Terminar();
}

FuncionInstalada<ImpresoraElegida(const std::string&)>& ImpresoraGraficos() {
    // Built on the first call and returned by reference, so what one caller installs is what later
    // callers find.
    static FuncionInstalada<ImpresoraElegida(const std::string&)> f;
    return f;
}

FuncionInstalada<std::string()>& NombreImpresoraGraficos() {
    static FuncionInstalada<std::string()> f;
    return f;
}

// The settings of the cell and table statistics of the basic tables.
#include "tabulation/EstadisticosCelda.h"

#include <charconv>
#include <utility>

#include "platform/FuncionInstalada.h"
#include "study/ProgramSettings.h"
#include "tabulation/TablaBasica.h"

namespace {

constexpr const char* kSeccion = "EstCel";
constexpr const char* kSeccionTabla = "EstTab";
constexpr std::array<const char*, kNumEstadisticosCelda> kNombres = {"ABS", "VER", "HOR", "TOT"};

// A position key's value; -1 when it holds no position of the layout.
int Posicion(const std::string& clave) {
    // The whole text has to be a number, so an empty key or "2a" gives -1, and so does "4", which
    // is past the last index 3. A negative number passes through as read ("-3" comes back as -3),
    // which is why callers test the sign and don't compare with -1.
    const std::string texto = LeerIniCadena(kSeccion, clave);
    int x = -1;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), x);
    if (error != std::errc() || fin != texto.data() + texto.size() || x >= kLadoDisposicion) return -1;
    return x;
}

// Builds names such as "PosVERx" for statistic 1 and axis 'x'. The index is not checked here, so
// it must lie in 0..3.
std::string Clave(int estadistico, char eje) { return std::string("Pos") + kNombres[static_cast<std::size_t>(estadistico)] + eje; }

// The holder is a local static, built on the first call, so a function can be installed during
// another source's static initialisation whatever the order. Installing and calling both go
// through this one instance.
FuncionInstalada<bool()>& PedirInstalado() {
    static FuncionInstalada<bool()> funcion;
    return funcion;
}

FuncionInstalada<void()>& AplicarInstalado() {
    static FuncionInstalada<void()> funcion;
    return funcion;
}

}  // namespace

FuncionEstadisticosCelda InstalarPedirEstadisticosCelda(FuncionEstadisticosCelda funcion) {
    return PedirInstalado().Instalar(std::move(funcion));
}

FuncionAplicarEstadisticosCelda InstalarAplicarEstadisticosCelda(FuncionAplicarEstadisticosCelda funcion) {
    return AplicarInstalado().Instalar(std::move(funcion));
}

bool PedirEstadisticosCelda() { return PedirInstalado()(); }

void AplicarEstadisticosCelda() { AplicarInstalado()(); }

const char* NombreEstadisticoCelda(int estadistico) {
    return estadistico >= 0 && estadistico < kNumEstadisticosCelda ? kNombres[static_cast<std::size_t>(estadistico)] : "";
}

// The match is exact, including upper case: "ver" gives -1.
int EstadisticoCeldaDeNombre(const std::string& nombre) {
    for (int i = 0; i < kNumEstadisticosCelda; ++i)
        if (nombre == kNombres[static_cast<std::size_t>(i)]) return i;
    return -1;
}

// Statistics are placed in enum order through Colocar, so when the keys of two name the same cell
// the later one keeps it: with ABS and VER both at (0, 0), VER stands there and ABS ends up not
// placed.
TDisposicionEstCel TDisposicionEstCel::Leer() {
    TDisposicionEstCel d;
    d.IndicadorJhi = LeerIniBool(kSeccion, "IndJhi");
    for (int e = 0; e < kNumEstadisticosCelda; ++e) {
        const int x = Posicion(Clave(e, 'x'));
        // The y key is not consulted once x is negative; Escribir relies on this, since it marks
        // an unplaced statistic in its x key alone.
        if (x < 0) continue;
        const int y = Posicion(Clave(e, 'y'));
        if (y >= 0) d.Colocar(x, y, e);
    }
    return d;
}

TDisposicionEstCel TDisposicionEstCel::PorDefecto() {
    TDisposicionEstCel d;
    d.Colocar(0, 0, kEstABS);
    d.Colocar(1, 0, kEstVER);
    d.Colocar(0, 1, kEstHOR);
    d.Colocar(1, 1, kEstTOT);
    return d;
}

// A position outside the layout is ignored and changes nothing. Cells are stored row by row, so
// (1, 0) is index 1 and (0, 1) is index 4.
void TDisposicionEstCel::Colocar(int columna, int fila, int estadistico) {
    if (columna < 0 || columna >= kLadoDisposicion || fila < 0 || fila >= kLadoDisposicion) return;
    // The old cell is cleared before the new one is written; the other way round, the loop would
    // also wipe the cell just filled. Moving VER from (1, 0) to (0, 0) in the default layout
    // empties index 1 and overwrites ABS, which then stands nowhere. With -1 there is nothing to
    // clear and the target is simply emptied.
    if (estadistico >= 0)
        for (int& c : celdas_)
            if (c == estadistico) c = -1;
    celdas_[static_cast<std::size_t>(fila * kLadoDisposicion + columna)] = estadistico;
}

// Testing the column is enough, because Buscar gives both coordinates as -1 when it finds nothing.
bool TDisposicionEstCel::Colocado(int estadistico) const { return Buscar(estadistico).first >= 0; }

std::pair<int, int> TDisposicionEstCel::Buscar(int estadistico) const {
    for (int x = 0; x < kLadoDisposicion; ++x)
        for (int y = 0; y < kLadoDisposicion; ++y)
            if (En(x, y) == estadistico) return {x, y};
    return {-1, -1};
}

bool TDisposicionEstCel::Vacia() const {
    for (int c : celdas_)
        if (c >= 0) return false;
    return true;
}

bool TDisposicionEstCel::Escribir() const {
    // The check comes before the first write, so refusing an empty layout leaves the stored
    // settings, indicator included, as they were.
    if (Vacia()) return false;
    EscribirIniBool(kSeccion, "IndJhi", IndicadorJhi);
    for (int e = 0; e < kNumEstadisticosCelda; ++e) {
        const auto [x, y] = Buscar(e);
        if (x < 0) {
            // The y key keeps whatever it held; a negative x already makes Leer skip the
            // statistic.
            EscribirIniCadena(kSeccion, Clave(e, 'x'), "-1");
            continue;
        }
        EscribirIniCadena(kSeccion, Clave(e, 'x'), std::to_string(x));
        EscribirIniCadena(kSeccion, Clave(e, 'y'), std::to_string(y));
    }
    return true;
}

// These switches are separate from the position keys: placing a statistic in the layout does not
// set its flag here. Only "IndJhi" is shared, being the same key that TDisposicionEstCel reads and
// writes.
std::uint8_t FlagsEstadisticosCelda() {
    std::uint8_t f = 0;
    if (LeerIniBool(kSeccion, "Fre")) f |= kCeldaFre;
    if (LeerIniBool(kSeccion, "PorVer")) f |= kCeldaPorVer;
    if (LeerIniBool(kSeccion, "PorHor")) f |= kCeldaPorHor;
    if (LeerIniBool(kSeccion, "PorTot")) f |= kCeldaPorTot;
    if (LeerIniBool(kSeccion, "IndJhi")) f |= kCeldaIndJhi;
    return f;
}

std::string ResumenEstadisticosCelda() {
    std::string t;
    if (LeerIniBool(kSeccion, "Fre")) t += std::string("Absolutos") + ", ";
    if (LeerIniBool(kSeccion, "PorVer")) t += std::string("% ") + "Verticales" + ", ";
    if (LeerIniBool(kSeccion, "PorHor")) t += std::string("% ") + "Horizontales" + ", ";
    if (LeerIniBool(kSeccion, "PorTot")) t += std::string("% ") + "Totales" + ", ";
    if (LeerIniBool(kSeccion, "IndJhi")) t += "Indice Jhi²";
    // Each entry but the last one brings its own ", ", so a text ending in a blank has a separator
    // too many: "Absolutos, % Verticales, " loses its last two characters. With the indicator on,
    // the text ends in "²" and nothing is cut.
    if (!t.empty() && t.back() == ' ') t.resize(t.size() - 2);
    return t;
}

// The position in this table is also the index in the arrays that LeerEstadisticosTabla returns
// and EscribirEstadisticosTabla takes, so reordering the rows changes the meaning of any fixed
// index into them.
const std::array<TEstadisticoTabla, kNumEstadisticosTabla>& EstadisticosTabla() {
    static const std::array<TEstadisticoTabla, kNumEstadisticosTabla> kTabla = {{
        {"PruJhi", "Prueba &Jhi cuadrado", "Prueba Jhi²", "General"},
        {"CoeCon", "C&oeficiente Contingencia", "Coeficiente de contingencia", "Datos nominales"},
        {"CoePhi", "Coeficiente  &Phi", "Coeficiente Phi", "Datos nominales"},
        {"VCra", "&V de Cramer", "Coeficiente V de Cramer", "Datos nominales"},
        {"CoeLam", "Coeficiente &Lambda", "Coeficiente Lambda", "Datos nominales"},
        {"CoeEtha", "Coeficiente &Etha", "Coeficiente Etha", "Nominales por intervalo"},
        {"CoeGam", "Coeficiente &Gamma", "Coeficiente Gamma", "Datos ordinales"},
        {"IndD", "Indice &D de Somer", "Coeficiente d de Sommers", "Datos ordinales"},
        {"TauA", "&Tau-A de Kendall", "Tau-A de Kendall", "Datos ordinales"},
        {"TauB", "Tau-&B de Kendall", "Tau-B de Kendall", "Datos ordinales"},
    }};
    return kTabla;
}

std::array<bool, kNumEstadisticosTabla> LeerEstadisticosTabla() {
    std::array<bool, kNumEstadisticosTabla> v{};
    for (std::size_t i = 0; i < kNumEstadisticosTabla; ++i) v[i] = LeerIniBool(kSeccionTabla, EstadisticosTabla()[i].Clave);
    return v;
}

// Switches that are off are written too, so a value stored earlier as on does not survive.
void EscribirEstadisticosTabla(const std::array<bool, kNumEstadisticosTabla>& valores) {
    for (std::size_t i = 0; i < kNumEstadisticosTabla; ++i) EscribirIniBool(kSeccionTabla, EstadisticosTabla()[i].Clave, valores[i]);
}

/*
 * Turns the print choices for a frequency table into the list of copies to print, and builds the
 * footer lines that describe its T test. PlanImpresion gives one version per ticked box, or a
 * single version with all their figures, and each version carries its own PruebasTabla so the
 * table's fields stay untouched. Choices pass from one window to the next through the single
 * MemoriaImpresion, written by RecordarEleccion and read by EleccionDeMemoria. The footer lines
 * share TextoParesPrueba for the pairs, and two of them read the levels from the settings on every
 * call.
 */
#include "output/ImpresionTablas.h"

#include "shell/Traduccion.h"
#include "study/ProgramSettings.h"

namespace {

struct Casilla {
    std::uint16_t medida;
    const char* rotulo;  // of the print title
    bool porcentaje;
};

// Indexed by CasillaImpresion, so the rows must keep the order of that enum. kMedPorVer has two
// rows because both boxes print the same figure and differ only in the chi-square indicator.
constexpr Casilla kCasillas[kNumCasillas] = {
    {kMedFrec, "Frecuencias", false},           {kMedPorVer, "Verticales", true},
    {kMedPorVer, "Verticales con Jhi²", true},  {kMedPorHor, "Horizontales", true},
    {kMedPorTot, "Totales", true},              {kMedFrecEsp, "Frecuencias esperadas", false},
    {kMedJhi, "Jhi²", false},                   {kMedResid, "Residuos", false},
    {kMedResNor, "Residuos normalizados", false}, {kMedResCor, "Residuos corregidos", false},
};

// A level's settings key and its texts: as the first level, ending in a dash, and as the second
// that follows it. A null segundo means the level cannot be the second.
struct Nivel {
    const char* clave;
    const char* primero;
    const char* segundo;
    const char* unaCola;
    const char* unaColaSegundo;
    const char* dosColas;
    const char* dosColasSegundo;
};

// The order of the rows decides which chosen level counts as the first.
constexpr Nivel kNiveles[] = {
    {"Stu67", "67-", nullptr, "67% (t~z=0.44) -", nullptr, "67% (t~z=0.98) -", nullptr},
    {"Stu6827", "68.27-", "68.27 %", "68.27% (t~z=0.48) -", " 68.27% (t~z=0.48)", "68.27% (t~z=1.00) -",
     " 68.27% (t~z=1.00)"},
    {"Stu80", "80-", "80 %", "80% (t~z=0.84) -", " 80% (t~z=0.84)", "80% (t~z=1.28) -", " 80% (t~z=1.28)"},
    {"Stu90", "90-", "90 %", "90% (t~z=1.28) -", " 90% (t~z=1.28)", "90% (t~z=1.64) -", " 90% (t~z=1.64)"},
    {"Stu95", "95-", "95 %", "95% (t~z=1.64) -", " 95% (t~z=1.64)", "95% (t~z=1.96) -", " 95% (t~z=1.96)"},
    {"Stu9545", "95.45-", "95.45 %", "95.45% (t~z=1.70) -", " 95.45% (t~z=1.70)", "95.45% (t~z=2.00) -",
     " 95.45% (t~z=2.00)"},
    {"Stu99", "99-", "99 %", "99% (t~z=2.33) -", " 99% (t~z=2.33)", "99% (t~z=2.58) -", " 99% (t~z=2.58)"},
    {"Stu9973", "99.73-", "99.73 %", "99.73% (t~z=2.80) -", " 99.73% (t~z=2.80)", "99.73% (t~z=3.00) -",
     " 99.73% (t~z=3.00)"},
};

// The first chosen level and the first chosen second level that differs from it.
std::pair<const Nivel*, const Nivel*> NivelesElegidos() {
    // With Stu80, Stu95 and Stu99 all on, the result is 80 and 95, and 99 is dropped. Either
    // pointer is null when no level fits.
    const Nivel* primero = nullptr;
    for (const Nivel& n : kNiveles)
        if (LeerIniBool("TabIAna", n.clave)) {
            primero = &n;
            break;
        }
    const Nivel* segundo = nullptr;
    for (const Nivel& n : kNiveles)
        if (n.segundo && &n != primero && LeerIniBool("TabIAna", n.clave)) {
            segundo = &n;
            break;
        }
    return {primero, segundo};
}

// For the kCasPorVer row and a table titled "Edad", untranslated, this gives "Tab1_% Verticales
// Edad".
std::string Titulo(const Casilla& c, const std::string& tabla) {
    return std::string("Tab") + "1" + "_" + (c.porcentaje ? "% " : "") + Traducir(c.rotulo) + " " + tabla;
}

// Works on a copy: only the four dialog fields are replaced, while baseReal and the pairs remain
// the table's.
PruebasTabla CopiarDialogo(const EleccionImpresion& e, PruebasTabla t) {
    t.pruebaT = e.pruebaT;
    t.indicadorJhi = e.indicadorJhi;
    t.reservaPrueba = e.reservaPrueba;
    t.ambitoVariable = e.ambitoVariable;
    return t;
}

// The table's own tests win. The dialog's are taken only when the table has neither test on and
// the dialog has at least one.
bool TomaDialogo(const EleccionImpresion& e, const PruebasTabla& t) {
    return !t.pruebaT && !t.indicadorJhi && (e.pruebaT || e.indicadorJhi);
}

}  // namespace

MemoriaImpresion& MemoriaImpresionTablas() {
    static MemoriaImpresion memoria;
    return memoria;
}

// Every box is set anew, so earlier ticks are lost. Just one of the two vertical boxes can be
// ticked: medidas 3 with the indicator on ticks kCasFrec and kCasVerChi2.
void CasillasDeMedidas(EleccionImpresion& e, std::uint16_t medidas, bool indicadorJhi) {
    for (int i = 0; i < kNumCasillas; ++i) e.casillas[i] = false;
    e.casillas[kCasFrec] = medidas & kMedFrec;
    e.casillas[indicadorJhi ? kCasVerChi2 : kCasPorVer] = medidas & kMedPorVer;
    e.casillas[kCasPorHor] = medidas & kMedPorHor;
    e.casillas[kCasPorTot] = medidas & kMedPorTot;
    e.casillas[kCasFrecEsp] = medidas & kMedFrecEsp;
    e.casillas[kCasJhi2] = medidas & kMedJhi;
    e.casillas[kCasRes] = medidas & kMedResid;
    e.casillas[kCasResNor] = medidas & kMedResNor;
    e.casillas[kCasResCor] = medidas & kMedResCor;
}

std::vector<VersionImpresion> PlanImpresion(const EleccionImpresion& e, const std::string& tituloTabla,
                                            const PruebasTabla& tabla) {
    std::vector<VersionImpresion> plan;
    if (!e.combinados) {
        for (int i = 0; i < kNumCasillas; ++i) {
            if (!e.casillas[i]) continue;
            VersionImpresion v{kCasillas[i].medida, Titulo(kCasillas[i], tituloTabla), true, tabla};
            // The dialog's tests reach only the plain vertical percentages; the other separate
            // copies keep the table's fields.
            if (i == kCasPorVer && TomaDialogo(e, tabla)) v.pruebas = CopiarDialogo(e, tabla);
            if (i == kCasVerChi2) v.pruebas.indicadorJhi = true;
            plan.push_back(std::move(v));
        }
        return plan;
    }
    VersionImpresion v{0, std::string("Tab") + "1" + "_" + tituloTabla, false, tabla};
    // Both vertical boxes add the same bit, so frequencies plus both verticals give 1 | 2 | 2 = 3
    // and the figure is not doubled.
    for (int i = 0; i < kNumCasillas; ++i)
        if (e.casillas[i]) v.medidas |= kCasillas[i].medida;
    if (v.medidas == 0) return plan;
    if (e.casillas[kCasPorVer] && TomaDialogo(e, tabla)) v.pruebas = CopiarDialogo(e, tabla);
    // Must follow the dialog copy, which would overwrite the indicator with the dialog's value.
    if (e.casillas[kCasVerChi2]) v.pruebas.indicadorJhi = true;
    plan.push_back(std::move(v));
    return plan;
}

// The ticked boxes are not remembered. preguntar is only ever switched off here, never back on.
void RecordarEleccion(const EleccionImpresion& e) {
    MemoriaImpresion& m = MemoriaImpresionTablas();
    m.combinados = e.combinados;
    m.pruebaT = e.pruebaT;
    m.indicadorJhi = e.indicadorJhi;
    m.reservaPrueba = e.reservaPrueba;
    m.ambitoVariable = e.ambitoVariable;
    if (e.aplicarATodas) m.preguntar = false;
}

// Does not look at preguntar, so the caller decides when the memory applies.
void EleccionDeMemoria(EleccionImpresion& e) {
    const MemoriaImpresion& m = MemoriaImpresionTablas();
    e.combinados = m.combinados;
    e.pruebaT = m.pruebaT;
    e.indicadorJhi = m.indicadorJhi;
    e.reservaPrueba = m.reservaPrueba;
    e.ambitoVariable = m.ambitoVariable;
}

// The variable scope goes before any pairs. Pairs {0,1} and {0,2} give "AB, AC"; a tested number
// with no partner in paresContra prints as a single letter.
std::string TextoParesPrueba(const PruebasTabla& t) {
    if (t.ambitoVariable) return Traducir("columna de variable");
    if (t.paresPrueba.empty()) return Traducir("todas con todas");
    std::string texto;
    for (std::size_t i = 0; i < t.paresPrueba.size(); ++i) {
        texto += static_cast<char>('A' + t.paresPrueba[i]);
        if (i < t.paresContra.size()) texto += static_cast<char>('A' + t.paresContra[i]);
        texto += ", ";
    }
    // Drops the last ", ". The list is not empty at this point, so there are always two characters
    // to remove.
    texto.resize(texto.size() - 2);
    return texto;
}

std::string LineaPruebaFrecuencias(const PruebasTabla& t) {
    static const char* const kReservas[] = {"90-95%", "90-99%", "95-99%"};
    // An index outside 0 to 2 leaves the level text empty instead of reading past the array.
    const char* nivel = t.reservaPrueba >= 0 && t.reservaPrueba <= 2 ? kReservas[t.reservaPrueba] : "";
    return "\r" + Traducir("Contraste T-Student") + " " + nivel + ":" + TextoParesPrueba(t);
}

// Stu95 and Stu99 give "95-99 %", and Stu95 alone gives "95-". With no level chosen, only the
// colon and the pairs follow the heading.
std::string LineaPruebaGeneral(const PruebasTabla& t) {
    const auto [primero, segundo] = NivelesElegidos();
    std::string nivel = primero ? primero->primero : "";
    if (segundo) nivel += segundo->segundo;
    return "\r" + Traducir("Contraste T-Student") + " " + nivel + ":" + TextoParesPrueba(t);
}

std::string LineaPruebaVistaPrevia(const PruebasTabla& t) {
    const bool unaCola = LeerIniBool("TabIAna", "1cola");
    std::string direccion = Traducir(LeerIniBool("TabIAna", "col") ? "Entre columnas - % verticales - "
                                                                   : "Entre filas - % horizontales - ");
    direccion += Traducir(unaCola ? "(1 cola)" : "(2 colas)");
    const auto [primero, segundo] = NivelesElegidos();
    std::string nivel;
    // The number of tails picks the z values: 95 and 99 with two tails read "95% (t~z=1.96) - 99%
    // (t~z=2.58)". The second text brings its own leading space.
    if (primero) nivel = unaCola ? primero->unaCola : primero->dosColas;
    if (segundo) nivel += unaCola ? segundo->unaColaSegundo : segundo->dosColasSegundo;
    std::string linea = "\r" + Traducir("Prueba de Significación T") + " " + direccion + " " + nivel + ": " +
                        TextoParesPrueba(t);
    if (t.baseReal) linea += " " + Traducir("(bases reales)");
    return linea;
}

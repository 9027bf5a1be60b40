/*
 * Writes the cell statistics choices as settings text, reads them back and stores accepted ones in
 * the program settings. The text is positional: writer and reader go through the same sequence of
 * lines, with "#" holding the place of an indicator that is off, so a change in one needs the same
 * change in the other. The text stops early when the test is off or the scope is the variable's
 * column.
 */
#include "tables/EstadisticosCelda.h"

#include <algorithm>

#include "study/ProgramSettings.h"
#include "tables/MarcasSignificacion.h"

namespace {

constexpr const char* kSeccion = "TabIAna";

const std::array<std::string, kNumNiveles>& TextosNiveles() {
    static const std::array<std::string, kNumNiveles> t = {"67", "6827", "80", "90", "95", "9545", "99", "9973"};
    return t;
}

// The whole text must be the number: "12a" is refused, but n is already 12 by then, so use n only
// on true.
bool Entero(const std::string& t, int& n) {
    try {
        std::size_t fin = 0;
        n = std::stoi(t, &fin);
        return fin == t.size();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

int EstadisticosCelda::NivelesMarcados() const {
    return static_cast<int>(std::count(niveles.begin(), niveles.end(), true));
}

const std::string& TextoNivel(std::size_t nivel) { return TextosNiveles().at(nivel); }

EscritorParametros EscritorEstadisticosCelda(const EstadisticosCelda& e) {
    EscritorParametros w(kCabeceraEstadisticosCelda);
    w.Linea(e.indicadorJhi ? "Indicador Jhi2" : "#");
    if (!e.pruebaT) return w;
    w.Linea("Indicador t-student");
    w.Linea(e.entreFilas ? "filas" : "columnas");
    w.Linea(e.unaCola ? "1 cola" : "2 colas");
    for (std::size_t i = 0; i < kNumNiveles; ++i)
        if (e.niveles[i]) w.Linea(TextoNivel(i));
    if (e.baseHabilitada) {
        w.Linea("Indicador Pond.");
        w.Linea(e.baseReal ? "base real" : "base ponderada");
    } else {
        w.Linea("#");
    }
    if (e.columnaVariable) {
        w.Linea("columna de variable");
        return w;
    }
    w.Linea("columna de tabla");
    w.Linea("Test t-Student columna");
    // Both lists are cut to the shorter, so each number written has its partner.
    const std::size_t n = std::min(e.paresPrueba.size(), e.paresContra.size());
    w.Linea(std::to_string(n));
    for (std::size_t i = 0; i < n; ++i) {
        w.Linea(std::to_string(e.paresPrueba[i]));
        w.Linea(std::to_string(e.paresContra[i]));
    }
    return w;
}

bool LeerEstadisticosCelda(LectorParametros& l, EstadisticosCelda& e, const std::string& titulo) {
    if (!l.LeerCabecera(kCabeceraEstadisticosCelda,
                        "El archivo " + l.Fichero() + " no contiene información de tabulación", titulo))
        return false;
    std::string linea;
    e.indicadorJhi = l.LeerLineaNoVacia(linea) && linea == "Indicador Jhi2";
    if (!l.LeerLineaNoVacia(linea) || linea != "Indicador t-student") {
        e.pruebaT = false;
        return true;
    }
    e.pruebaT = true;
    // Anything but "columnas" means rows, a missing line included.
    e.entreFilas = !(l.LeerLineaNoVacia(linea) && linea == "columnas");
    e.unaCola = l.LeerLineaNoVacia(linea) && linea == "1 cola";
    e.niveles.fill(false);
    // Up to two lines are taken as levels whatever they say, matching the two that
    // AceptarEstadisticosCelda demands; unknown text marks nothing.
    for (int k = 0; k < 2 && l.LeerLineaNoVacia(linea); ++k)
        for (std::size_t i = 0; i < kNumNiveles; ++i)
            if (linea == TextoNivel(i)) e.niveles[i] = true;
    // With "#" in this place both base fields keep the values e held on entry.
    if (l.LeerLineaNoVacia(linea) && linea == "Indicador Pond.") {
        e.baseHabilitada = true;
        e.baseReal = !(l.LeerLineaNoVacia(linea) && linea == "base ponderada");
    }
    if (!l.LeerLineaNoVacia(linea)) return true;
    e.columnaVariable = linea == "columna de variable";
    if (e.columnaVariable || !l.LeerLineaNoVacia(linea) || linea != "Test t-Student columna") return true;
    // The pair count is read only to step over it; the pairs run to the end of the text.
    l.LeerLineaNoVacia(linea);
    std::string contra;
    int a = 0;
    int b = 0;
    // Two lines go at a time, so a pair with an unreadable number is dropped without shifting the
    // following ones.
    while (l.LeerLineaNoVacia(linea) && l.LeerLineaNoVacia(contra))
        if (Entero(linea, a) && Entero(contra, b)) {
            e.paresPrueba.push_back(a);
            e.paresContra.push_back(b);
        }
    return true;
}

bool AceptarEstadisticosCelda(const EstadisticosCelda& e, std::string& mensaje) {
    if (e.pruebaT) {
        if (e.NivelesMarcados() != 2) {
            mensaje = kTextoDosNiveles;
            return false;
        }
        EscribirIniBool(kSeccion, "col", !e.entreFilas);
        EscribirIniBool(kSeccion, "1cola", e.unaCola);
        for (std::size_t i = 0; i < kNumNiveles; ++i) EscribirIniBool(kSeccion, ClavesNiveles()[i], e.niveles[i]);
    }
    EscribirIniBool(kSeccion, "IndJhi", e.indicadorJhi);
    EscribirIniBool(kSeccion, "IndStu", e.pruebaT);
    EscribirIniBool(kSeccion, "CalIndStu", e.columnaVariable);
    return true;
}

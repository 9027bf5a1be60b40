/*
 * Collects pairs of a variable and a base by name and then attaches the bases to the variables of
 * the current study. Combinar checks the chosen ratio against the two selections and adds the
 * pairs through Anadir, which ignores repeated ones. Names are turned into indexes in Aceptar, so
 * until then the pairs are just text lines.
 */
#include "variables/CombBasVar.h"

#include <algorithm>

#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

// The tab separates the two names, and Aceptar splits the line at it again.
void TCombinacionBases::Anadir(const std::string& variable, const std::string& base) {
    const std::string linea = variable + "\t" + base;
    if (std::find(lineas_.begin(), lineas_.end(), linea) == lineas_.end()) lineas_.push_back(linea);
}

bool TCombinacionBases::Combinar(int porVariable, int porBase, const std::vector<std::string>& variables,
                                 const std::vector<std::string>& bases) {
    const int v = porVariable;
    const int b = porBase;
    const double nv = static_cast<double>(variables.size());
    const double nb = static_cast<double>(bases.size());
    // One side of the ratio must be 1. With porVariable 1 and porBase 3, two variables need six
    // bases: the first variable takes bases 1 to 3 and the second 4 to 6.
    if (v != 1 && b != 1) {
        MostrarError(Traducir("La relación debe ser") + " " + "1->1 // n->1 // 1->n", "Relación");
        return false;
    }
    if (variables.empty()) {
        MostrarError("Debe seleccionar variables para combinar", "Variables");
        return false;
    }
    // Compared as real numbers, so a remainder is refused: 7 bases in threes give 2.33, which no
    // number of variables equals.
    if (b > 1 && nv != nb / b) {
        MostrarError(Traducir("Debe seleccionar ") + numfmt::IntToStr(static_cast<long long>(bases.size()) / b) +
                         Traducir(" variables para combinar"),
                     "Variables");
        return false;
    }
    if (bases.empty()) {
        MostrarError("Debe seleccionar bases para combinar", "Bases");
        return false;
    }
    if (v > 1 && nb != nv / v) {
        MostrarError(Traducir("Debe seleccionar ") + numfmt::IntToStr(static_cast<long long>(variables.size()) / v) +
                         " " + Traducir("bases para combinar"),
                     "Bases");
        return false;
    }
    // One cursor runs once through the second list.
    std::size_t cursor = 0;
    if (v < b) {
        for (const std::string& variable : variables)
            for (int k = 0; k < b && cursor < bases.size(); ++k) Anadir(variable, bases[cursor++]);
    } else {
        for (const std::string& base : bases)
            for (int k = 0; k < v && cursor < variables.size(); ++k) Anadir(variables[cursor++], base);
    }
    return true;
}

void TCombinacionBases::BorrarSeleccionadas(std::vector<int> posiciones) {
    // Erasing from the highest position down keeps the lower positions valid.
    std::sort(posiciones.rbegin(), posiciones.rend());
    for (int p : posiciones)
        if (p >= 0 && p < static_cast<int>(lineas_.size())) lineas_.erase(lineas_.begin() + p);
}

bool TCombinacionBases::Aceptar() {
    if (lineas_.empty()) {
        MostrarError("Debe seleccionar alguna combinación", "Bases");
        return false;
    }
    TEstudi& e = EstudioActual();
    for (const std::string& linea : lineas_) {
        std::string variable;
        std::string base;
        PartirCadena(linea, "\t", variable, base);
        TVariable* v = e.Variable(e.IndiceVariable(variable));
        // A variable or base whose name is no longer found is skipped, and the other pairs are
        // still attached.
        const int indice = e.IndiceBase(base);
        // A name no base has any more is not the total base.
        if (v && indice >= 0) v->AnadirBase(indice);
    }
    MarcarModificado(true);
    return true;
}

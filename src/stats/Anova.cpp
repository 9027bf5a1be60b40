/*
 * Holds the settings, the checks and the run of a one- or two-factor analysis of variance. The
 * kind, reduced to 5 or 6, picks the title, the header line and the descriptor. Escritor and Leer
 * share one positional line layout, so a change to either needs the same change in the other.
 * Validar builds Columnas from the factor names and Trabajar works from that list, which is why
 * the descriptor's order puts validation before the work.
 */
#include "stats/Anova.h"

#include <algorithm>

#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/CoInfo.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tabulation/CodificacionUnitaria.h"

namespace {

constexpr int kTipoVirtual = 14;

// Any kind but 6 becomes 5, so 0 or 7 gives the one-factor dialog, and later code needs to tell
// only two values apart.
int Normalizado(int tipo) { return tipo == 6 ? 6 : 5; }

// The factors without codes are coded for the run and uncoded after it, on
// every way out.
class CodigosTemporales {
public:
    explicit CodigosTemporales(const std::vector<std::string>& factores) {
        // Unknown names are passed over: the index test has to come before VariablePorIndice. Only
        // factors found with no codes are remembered, so codes that already existed are not
        // removed afterwards.
        for (const std::string& f : factores)
            if (const int i = IndiceVariable(f); i >= 0 && VariablePorIndice(i)->Objeto->NumCodigos() == 0)
                nombres_.push_back(f);
        // With nothing to code the coding call is skipped and the result counts as done.
        hechos_ = nombres_.empty() || CodificacionUnitaria(nombres_);
    }
    // The test is on nombres_, not on hechos_, so the removal also runs after a coding that
    // reported failure.
    ~CodigosTemporales() {
        if (!nombres_.empty()) QuitarCodificacionUnitaria(nombres_);
    }
    // A copy would hold the same names and remove their codes a second time, while the first
    // object may still need them.
    CodigosTemporales(const CodigosTemporales&) = delete;
    CodigosTemporales& operator=(const CodigosTemporales&) = delete;
    bool Hechos() const { return hechos_; }

private:
    std::vector<std::string> nombres_;
    bool hechos_ = true;
};

}  // namespace

std::string TituloAnova(int tipo) {
    return std::string("Análisis de Varianza (ANOVA)") + " " +
           (Normalizado(tipo) == 5 ? "de 1 factor" : "de 2 factores");
}

std::string CabeceraAnova(int tipo) {
    return Normalizado(tipo) == 5 ? kCabeceraAnovaUnFactor : kCabeceraAnovaDosFactores;
}

const TDescriptorDialogo& DescriptorAnova(int tipo) {
    // Built once, on the first call, so the returned reference stays valid for the rest of the
    // program. The loop's order 5, 6 fixes the positions 0 and 1 used in the return.
    static const std::vector<TDescriptorDialogo> descriptores = [] {
        std::vector<TDescriptorDialogo> d;
        for (int t : {5, 6})
            d.push_back({.titulo = TituloAnova(t),
                         .cabecera = CabeceraAnova(t),
                         .palabra = "anova",
                         .interprete = true,
                         .codigo = t == 5 ? 52 : 53,
                         .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo,
                                   PasoAceptacion::PasoMacro, PasoAceptacion::Modal, PasoAceptacion::Historico,
                                   PasoAceptacion::Cerrar},
                         .historico = t == 5 ? "ANOVA de 1 factor" : "ANOVA de 2 factores"});
        return d;
    }();
    return descriptores[Normalizado(tipo) == 5 ? 0 : 1];
}

std::vector<int> CandidatasAnova() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i)
        if (VariablePorIndice(i)->Objeto->TipoVisual() != kTipoVirtual) r.push_back(i);
    return r;
}

TAnova::TAnova(int tipo) : TDialogoMarco(DescriptorAnova(tipo)), tipo_(Normalizado(tipo)) {}

// Clears the three names only; Bilateral and Columnas keep their values.
void TAnova::Restablecer() {
    Var1.clear();
    Var2.clear();
    Var3.clear();
}

// Var3 is written for one factor too, so the line count does not depend on the kind and Leer can
// go by position.
EscritorParametros TAnova::Escritor() const {
    EscritorParametros e(CabeceraAnova(tipo_));
    e.LineaVacia();
    e.Linea(Var1);
    e.Linea(Var2);
    e.Linea(Var3);
    e.LineaVacia();
    e.Linea(TextoColas(Bilateral));
    return e;
}

bool TAnova::Leer(LectorParametros& l) {
    const std::string titulo = Traducir(TituloAnova(tipo_));
    std::string linea;
    // Either header is accepted whatever the dialog's own kind. The refusal comes before
    // Restablecer, so a foreign text leaves the current settings as they were.
    if (!l.LeerLinea(linea) || (linea != kCabeceraAnovaUnFactor && linea != kCabeceraAnovaDosFactores)) {
        MostrarError(Traducir("El fichero no contiene información del ANOVA"), titulo);
        return false;
    }
    // Steps over the blank line that Escritor puts after the header.
    l.LeerLinea(linea);
    Restablecer();
    // An unknown name is reported and its box stays empty, but reading goes on with the next line.
    // Only Var3 may be blank without a message, as it is for one factor.
    const auto variable = [&](std::string& caja, bool vaciaSinMensaje) {
        if (!l.LeerLinea(linea) || (vaciaSinMensaje && linea.empty())) return;
        if (IndiceVariable(linea) >= 0)
            caja = linea;
        else
            MostrarMensaje(Traducir("No se ha encontrado la variable") + " " + linea, titulo);
    };
    variable(Var1, false);
    variable(Var2, false);
    variable(Var3, true);
    // When no further line is found, Bilateral becomes false instead of keeping its earlier value.
    Bilateral = l.LeerLineaNoVacia(linea) && EsBilateral(linea);
    return true;
}

std::optional<TRechazoDialogo> TAnova::Validar() {
    const std::string titulo = Traducir(TituloAnova(tipo_));
    const bool dos = tipo_ == 6;
    // Cleared first, so a refusal for a missing or repeated name leaves no factors from an earlier
    // accept.
    Columnas.clear();
    if (Var1.empty()) return Rechazar(Traducir("Debe definir variable a contrastar"), titulo);
    if (Var2.empty()) return Rechazar(Traducir("Debe definir la variable independiente"), titulo);
    const std::string misma = Traducir("La variable no se puede contrastar con ella misma");
    if (Var1 == Var2) return Rechazar(misma, titulo);
    if (dos && Var3.empty()) return Rechazar(Traducir("Debe definir la variable independiente"), titulo);
    if (dos && (Var3 == Var1 || Var3 == Var2)) return Rechazar(misma, titulo);
    Columnas.push_back(Var2);
    if (dos) Columnas.push_back(Var3);
    const int dependiente = IndiceVariable(Var1);
    // A dependent variable that is not in the study gets type 0 and so falls under the type
    // refusal below.
    const int tipo = dependiente >= 0 ? VariablePorIndice(dependiente)->Objeto->TipoVisual() : 0;
    if (tipo != 3 && tipo != 4 && tipo != 13)
        return Rechazar(Traducir("La variable a contrastar no es del tipo adecuado"), titulo);
    if (Columnas.empty()) return Rechazar(Traducir("Debe definir variables a cruzar"), titulo);
    if (std::find(Columnas.begin(), Columnas.end(), Var1) != Columnas.end())
        return Rechazar(Traducir("La variable a analizar no debe cruzarse"), titulo);
    if (dos && Columnas.size() != 2) return Rechazar(Traducir("Han de haber 2 variables a cruzar"), titulo);
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir("No hay registros de datos activos"), titulo);
    return std::nullopt;
}

bool TAnova::Trabajar() {
    // Declared before everything else so that it is destroyed last: the temporary codes stay in
    // place through all passes and until a local results object is gone.
    const CodigosTemporales codigos(Columnas);
    if (!codigos.Hechos()) return false;
    // The dependent goes at the end of a copy, so Columnas keeps the factors alone.
    std::vector<std::string> items = Columnas;
    items.push_back(Var1);
    std::optional<SalidaResultados> resultados;
    // The local results object is created only when the caller gave no Salida, and it must outlive
    // the passes, which all write to the same output.
    if (!Salida) resultados.emplace();
    SalidaEstadisticos& salida = Salida ? *Salida : *resultados;
    PasadasGruposCalculo(PrimerModo::Combinaciones).Recorrer([&](const PasadaGrupo& pasada) {
        TFormCoInfo info(items, tipo_, !Bilateral, pasada);
        info.Calcular(salida);
        return true;
    });
    return true;
}

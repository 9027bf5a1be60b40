/*
 * Builds the four-column grid of a marginal table: stub, count, percentage and bar. One builder
 * walks the variables in table order and writes for each its base row when the filter changes, its
 * heading rows, codes, special items and statistics. A single row cursor links these steps:
 * written rows move it on and the layout lists record its value, so the order of the steps decides
 * which rows are recorded. The bar text depends only on a count and its base.
 */
#include "tables/RejillaMarginalBasica.h"

#include "model/CodComList.h"
#include "model/StatFormulas.h"
#include "model/StringUtils.h"
#include "model/TypeCodes.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "model/CeldaTabla.h"
#include "tables/FormatoTabla.h"
#include "tables/RejillaBasica.h"
#include "tabulation/TablaMarginal.h"

namespace {

constexpr double kLargoBarra = 30.0;
const std::string kPrefijoTotal = "TA00000N";

// One row before it is written. base divides both the percentage and the bar; with porcentaje
// false neither is written and base is not read.
struct FilaMarginal {
    std::string stub;
    // False prints valor with the decimals of the statistics.
    bool entero = true;
    std::string prefijo;
    double valor = 0.0;
    double base = 0.0;
    bool porcentaje = true;
};

class ConstructorMarginal {
public:
    explicit ConstructorMarginal(const TTabBasMar& t) : t_(t), o_(t.Opciones()) {}
    RejillaTabla Construir(bool progreso);

private:
    void Variable(int b, std::string& filtroAnterior);
    void Estadisticos(int b);
    void Fila(const FilaMarginal& f, bool sinAlinear = false);
    void Stub(const std::string& texto, bool sinAlinear = false) {
        lienzo_.Poner(0, fila_++, CabeceraFilaBasica(texto, sinAlinear, o_.TextoIzquierda, o_.ConPun));
    }

    const TTabBasMar& t_;
    const TOpcionesTablaBasica& o_;
    LienzoRejilla lienzo_;
    DisposicionTabla d_;
    int fila_ = 0;
};

RejillaTabla ConstructorMarginal::Construir(bool progreso) {
    if (progreso) TformBarPro::Iniciar(Traducir("Creando tabla básica de marginales"), t_.NumVars());
    // The total row, when shown, stays fixed under the header, so it counts as a second fixed row.
    const int filasFijas = o_.EliFilTot ? 1 : 2;
    lienzo_.Poner(1, 0, "DNF" + Traducir("Frecuencias"));
    lienzo_.Poner(2, 0, "DNF" + Traducir("Porcentaje"));
    lienzo_.Poner(3, 0, "CNF" + Traducir("Histograma"));
    fila_ = 1;
    const double total = t_.TotalGeneral();
    if (!o_.EliFilTot) Fila({"NF" + Traducir("Total"), true, kPrefijoTotal, total, total, true});
    std::string filtroAnterior;
    for (int b = 0; b < t_.NumVars(); ++b) {
        Variable(b, filtroAnterior);
        if (progreso) TformBarPro::Avanzar();
    }
    if (progreso) TformBarPro::Terminar();
    RejillaTabla r;
    r.rejilla = lienzo_.Rejilla(4, std::max(fila_, filasFijas), 1, filasFijas);
    r.disposicion = std::move(d_);
    return r;
}

void ConstructorMarginal::Variable(int b, std::string& filtroAnterior) {
    const std::string& filtro = t_.FiltroVar(b);
    const double total = t_.TotalGeneral();
    if (filtro != filtroAnterior && !o_.EliInfBas) {
        ++fila_;
        d_.FilBase.push_back(fila_);
        if (filtro.empty()) Fila({"NF" + Traducir("BASE TOTAL"), true, kPrefijoTotal, total, total, true});
        else Fila({"NF" + filtro, true, kPrefijoTotal, t_.Base(b), total, true});
    } else {
        // A base that is unchanged or not to be shown writes no row and repeats the last recorded
        // one, or -1 before the first, so FilBase keeps one entry per variable, in step with
        // FilIniBloque. filtroAnterior starts empty, so leading variables without a filter get -1.
        d_.FilBase.push_back(d_.FilBase.empty() ? -1 : d_.FilBase.back());
    }
    filtroAnterior = filtro;
    d_.FilIniBloque.push_back(fila_);
    if (!t_.EtiquetaVar(b).empty() && !o_.EliTexExt) Stub("NF" + t_.EtiquetaVar(b), true);
    if (!o_.EliNomVar) {
        const std::string nombre = NombreFilaBasica(t_.NombreVar(b), t_.TipoVar(b), o_);
        // With any of these options the name row carries figures: the variable's total against its
        // filtered base, or against the grand total when it has no filter.
        if (o_.BCNcForaBas || o_.BCGuioForaBas || o_.BCNoDefForaBas)
            Fila({nombre, true, kPrefijoTotal, t_.Total(b), filtro.empty() ? total : t_.Base(b), true});
        else Stub(nombre);
    }
    for (int k = 0; k < t_.NumCodigosVar(b); ++k) {
        const double n = t_.ValorCodigo(b, k);
        if (n > 0.0 || !o_.EliFilSenseInf) Fila({"UF" + t_.EtiquetaCodigo(b, k), true, "", n, t_.Total(b), true});
    }
    for (int j = 0; j < kPrimerItemCodigo; ++j) {
        const double n = t_.ValorEspecial(b, j);
        // Unlike a code, a special item without a count is dropped whatever the options.
        if (n <= 0.0 || !o_.MostrarFilaEspecial(j)) continue;
        std::string texto;
        TextoCodigoEspecial(j, texto);
        Fila({"UF" + texto, true, "", n, t_.Total(b), true});
    }
    Estadisticos(b);
}

void ConstructorMarginal::Estadisticos(int b) {
    const std::vector<FilaEstadistico> filas = FilasEstadisticos(t_.TipoVar(b), o_);
    if (filas.empty()) return;
    ++fila_;
    for (const FilaEstadistico& e : filas) {
        const double valor = e.e == -5 ? t_.Media(b) : e.e == -4 ? t_.DesviacionTipica(b) : t_.BaseEstadisticos(b);
        Fila({"UF" + Traducir(e.etiqueta), e.e == -6, "", valor, 0.0, false});
    }
}

// An invalid value still takes its row, with only the stub written.
void ConstructorMarginal::Fila(const FilaMarginal& f, bool sinAlinear) {
    lienzo_.Poner(0, fila_, CabeceraFilaBasica(f.stub, sinAlinear, o_.TextoIzquierda, o_.ConPun));
    if (EsValorValido(f.valor)) {
        lienzo_.Poner(1, fila_, "DTA00000NF" + FormatearReal(f.entero ? 0 : o_.DecEst, true, f.valor));
        if (f.porcentaje) {
            lienzo_.Poner(2, fila_, f.prefijo + "DF" +
                                        FormatearReal(o_.DecPer, true, CalcularPorcentaje(f.base, f.valor)) + "%");
            if (f.base != 0.0) lienzo_.Poner(3, fila_, f.prefijo + "F" + BarraMarginal(f.valor, f.base));
        }
    }
    ++fila_;
}

}  // namespace

RejillaTabla LlenarRejillaMarginal(const TTabBasMar& tabla, bool progreso) {
    return ConstructorMarginal(tabla).Construir(progreso);
}

std::string BarraMarginal(double valor, double base) {
    if (base == 0.0) return {};
    // 25 of 200 gives 3.75 and so 4 characters; 5 of 60 gives 2.5 and so 2; 1 of 200 gives 0.15,
    // which rounds to 0 and is raised to 1. A value above its base is not cut at 30.
    int n = static_cast<int>(RedondeoPar(valor * kLargoBarra / base));
    if (n <= 0) n = valor > 0.0 ? 1 : 0;
    std::string barra;
    for (int i = 0; i < n; ++i) barra += kBarraPantalla;
    return barra;
}

std::string TituloMarginal(const TTabBasMar& t) {
    return Traducir(kTituloTablaMarginal) + ParteSeleccionTitulo(t.Seleccion(), t.TextoFiltro());
}

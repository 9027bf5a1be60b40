/*
 * Computes one-factor and two-factor analyses of variance and lays them out as grid rows and text.
 * The arithmetic receives records in stretches from a callable it runs twice when the data are
 * valid: first for weighted means, then for squares around them. LectorTramos produces those
 * stretches by turning the factors' codes into group numbers, and Analizar joins it to the
 * progress bar. In both calculation classes Calcular must run first, since the grid and the text
 * are written from the entries and results it leaves behind.
 */
#include "stats/AnalisisVarianza.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <string>

#include "model/CodComList.h"
#include "model/Misc.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tabulation/LectorVariable.h"

namespace {

using Largo = long double;

// The first pass: the groups' weighted sums of the values shifted by the
// first one used and their weights, then the shifted means of the groups and
// of all; not valid when a group has no positive weight or the total is below 3.
class PrimeraPasada {
public:
    PrimeraPasada(const TramosAnova& tramos, std::size_t grupos)
        : pesos(grupos, 0.0L), medias(grupos, 0.0L) {
        std::vector<Largo> sumas(grupos, 0.0L);
        tramos([&](const TramoAnova& t) { Sumar(t, sumas); });
        Largo suma = 0.0L;
        valido = true;
        // An empty group keeps a mean of 0 and clears valido, but the loop goes on so that peso
        // still holds the full weight for the caller to report.
        for (std::size_t g = 0; g < grupos; ++g) {
            suma += sumas[g];
            peso += pesos[g];
            if (pesos[g] > 0.0L)
                medias[g] = sumas[g] / pesos[g];
            else
                valido = false;
        }
        valido = valido && peso >= 3.0L;
        // The division waits for valido, which guarantees a total weight of at least 3.
        if (valido) media = suma / peso;
    }

    double ref = 0.0;
    std::vector<Largo> pesos;
    // These means and media are relative to ref; callers add ref back only when reporting a mean,
    // as differences between means do not need it.
    std::vector<Largo> medias;
    Largo peso = 0.0L;
    Largo media = 0.0L;
    bool valido = false;

private:
    // With weight 1 throughout, values 1002 and 1004 in group 0 and 1009 in group 1 give ref 1002,
    // sums 2 and 7 and weights 2 and 1. The shifted means are then 1 and 7, and the overall one is
    // 9 / 3 = 3, which stands for 1005.
    void Sumar(const TramoAnova& t, std::vector<Largo>& sumas) {
        for (std::size_t k = 0; k < t.grupo.size(); ++k) {
            const int g = t.grupo[k];
            if (g < 0) continue;
            // The reference is set once for the whole pass, not per stretch; changing it midway
            // would mix sums taken from different origins.
            if (!conReferencia_) {
                ref = t.y[k];
                conReferencia_ = true;
            }
            sumas[static_cast<std::size_t>(g)] += static_cast<Largo>(t.w[k]) * (t.y[k] - ref);
            pesos[static_cast<std::size_t>(g)] += t.w[k];
        }
    }

    bool conReferencia_ = false;
};

// Σ w·(y − centre of the record's group)², the centres shifted.
// With one centre, every record used takes it.
Largo SumaCuadrados(const TramoAnova& t, double ref, const std::vector<Largo>& centros) {
    // One centre serves the total sum of squares, where records carry cell numbers that must not
    // be used as an index. It also fits a factor with a single group, whose number is 0.
    const bool uno = centros.size() == 1;
    Largo s = 0.0L;
    for (std::size_t k = 0; k < t.grupo.size(); ++k) {
        const int g = t.grupo[k];
        if (g < 0) continue;
        // The centres are already shifted, so ref must be the one from the pass that produced
        // them.
        const Largo d = static_cast<Largo>(t.y[k] - ref) - centros[uno ? 0 : static_cast<std::size_t>(g)];
        s += t.w[k] * d * d;
    }
    return s;
}

Largo SumaCuadrados(const TramosAnova& tramos, double ref, const std::vector<Largo>& centros) {
    Largo s = 0.0L;
    tramos([&](const TramoAnova& t) { s += SumaCuadrados(t, ref, centros); });
    return s;
}

}  // namespace

TramosAnova TramoUnico(TramoAnova tramo) {
    // The capture copies the spans, not the numbers behind them, so the arrays must outlive the
    // returned callable, which may be run any number of times.
    return [tramo](const std::function<void(const TramoAnova&)>& visita) { visita(tramo); };
}

AnovaUnFactor CalcularAnovaUnFactor(const TramosAnova& tramos, int k) {
    AnovaUnFactor r;
    const PrimeraPasada p(tramos, static_cast<std::size_t>(k));
    r.valido = p.valido;
    r.peso = static_cast<double>(p.peso);
    // An invalid result carries only its weight: the means stay empty and grupos stays 0.
    if (!r.valido) return r;
    const double ref = p.ref;
    const std::vector<Largo>& medias = p.medias;
    const Largo grand = p.media;
    r.media = static_cast<double>(ref + grand);
    r.ssw = static_cast<double>(SumaCuadrados(tramos, ref, medias));
    Largo ssb = 0.0L;
    for (std::size_t g = 0; g < medias.size(); ++g) {
        r.medias.push_back(static_cast<double>(ref + medias[g]));
        // The between sum needs no further pass. For shifted means 1 and 7 with weights 2 and 1
        // around 3, it is 2 * 4 + 1 * 16 = 24; with the values 0, 2 and 7 the within sum is 2, and
        // together they make the total of 26.
        ssb += p.pesos[g] * (medias[g] - grand) * (medias[g] - grand);
    }
    r.grupos = k;
    r.ssb = static_cast<double>(ssb);
    return r;
}

AnovaDosFactores CalcularAnovaDosFactores(const TramosAnova& tramos, int a, int b) {
    AnovaDosFactores r;
    const auto ab = static_cast<std::size_t>(a) * static_cast<std::size_t>(b);
    const PrimeraPasada p(tramos, ab);
    r.valido = p.valido;
    r.peso = static_cast<double>(p.peso);
    if (!r.valido) return r;
    const double ref = p.ref;
    const std::vector<Largo>& m = p.medias;
    const std::vector<Largo>& pesos = p.pesos;
    const Largo grand = p.media;
    r.media = static_cast<double>(ref + grand);
    Largo sse = 0.0L, sst = 0.0L;
    // Residual and total share this second pass: the first is taken around each record's cell
    // mean, the second around the one weighted mean.
    tramos([&](const TramoAnova& t) {
        sse += SumaCuadrados(t, ref, m);
        sst += SumaCuadrados(t, ref, {grand});
    });
    r.sse = static_cast<double>(sse);
    r.sst = static_cast<double>(sst);
    // Row, column and grand means of the cell means; the effects in their
    // centred form, equal to the sums of A_i², B_j² and m_ij² less T²/(ab).
    std::vector<Largo> filas(static_cast<std::size_t>(a), 0.0L), columnas(static_cast<std::size_t>(b), 0.0L);
    Largo total = 0.0L, inversas = 0.0L;
    for (int i = 0; i < a; ++i)
        for (int j = 0; j < b; ++j) {
            const Largo mij = m[static_cast<std::size_t>(i * b + j)];
            // Cell means 1, 3 in the first row and 5, 11 in the second give row means 2 and 8,
            // column means 3 and 7 and a centre of 5. Before scaling, ssa is 2 * (9 + 9) = 36, ssb
            // is 2 * (4 + 4) = 16 and ssab is 4.
            filas[static_cast<std::size_t>(i)] += mij / b;
            columnas[static_cast<std::size_t>(j)] += mij / a;
            total += mij;
            // Every cell weight is above zero here, because an invalid first pass has already
            // returned.
            inversas += 1.0L / pesos[static_cast<std::size_t>(i * b + j)];
        }
    // Each cell counts the same whatever its weight, so this centre generally differs from grand,
    // which is weighted.
    const Largo centro = total / static_cast<Largo>(ab);
    Largo ssa = 0.0L, ssb = 0.0L, ssab = 0.0L;
    for (const Largo f : filas) ssa += b * (f - centro) * (f - centro);
    for (const Largo c : columnas) ssb += a * (c - centro) * (c - centro);
    for (int i = 0; i < a; ++i)
        for (int j = 0; j < b; ++j) {
            const Largo d = m[static_cast<std::size_t>(i * b + j)] - filas[static_cast<std::size_t>(i)] -
                            columnas[static_cast<std::size_t>(j)] + centro;
            ssab += d * d;
        }
    // The mean of the inverse weights. Cells weighing 2, 2, 2 and 1 give 2.5 / 4 = 0.625, so an
    // unscaled 36 becomes 57.6. If all cells weigh w, h is 1 / w and the scaling multiplies by w.
    const Largo h = inversas / static_cast<Largo>(ab);
    r.h = static_cast<double>(h);
    r.ssa = static_cast<double>(ssa / h);
    r.ssb = static_cast<double>(ssb / h);
    r.ssab = static_cast<double>(ssab / h);
    return r;
}

namespace {

constexpr int kColumnas = 6;
// The header, four rows for effects and residual, an empty row, the model and total rows, and one
// more empty row.
constexpr int kFilasDosFactores = 9;

std::string Entero(int n) { return numfmt::IntToStr(n); }

int NumCodigosDe(int variable) { return VariablePorIndice(variable)->Objeto->NumCodigos(); }

// Only the first of several codes counts, and a negative result makes Leer leave the record out.
std::int32_t PrimerCodigo(std::span<const std::int32_t> codigos) { return codigos.empty() ? -1 : codigos.front(); }

// The records of the pass a stretch at a time, once per pass: the
// dependent's value, usable when it is a valid number (and falls into one of
// its codes when it has some), and the group of the factors' codes (the
// first factor's code varying slowest); -1 where a value is left out. Each
// stretch is a step of the progress for every hundred records.
class LectorTramos {
public:
    LectorTramos(const std::vector<int>& factores, int dependiente, const RegistrosAnalisis& registros)
        : registros_(registros), dependiente_(dependiente) {
        // Factors go in first so that codigos_ and lectores_ share their index. The dependent's
        // reader comes last and has no entry in codigos_.
        for (int f : factores) {
            Anadir(f);
            codigos_.push_back(NumCodigosDe(f));
        }
        if (NumCodigosDe(dependiente) > 0) lectorDependiente_ = Anadir(dependiente);
    }

    void Recorrer(const std::function<void(const TramoAnova&)>& visita) {
        const std::span<const int> todos(registros_.registros);
        // The buffers are sized once for the largest stretch and overwritten by the next, so a
        // visitor must not keep the spans it is given.
        grupos_.resize(std::min(kTramo, todos.size()));
        y_.resize(grupos_.size());
        for (std::size_t a = 0; a < todos.size(); a += kTramo) {
            // The last stretch takes what remains: 150000 records are split into 65536, 65536 and
            // 18928.
            const std::size_t n = std::min(kTramo, todos.size() - a);
            const std::span<int> grupo = std::span<int>(grupos_).first(n);
            const std::span<double> y = std::span<double>(y_).first(n);
            Leer(todos.subspan(a, n), grupo, y);
            // The weights run parallel to the record list, so the same offset and length cut both.
            visita({grupo, y, std::span<const double>(registros_.pesos).subspan(a, n)});
            if (n >= 100) TformBarPro::Avanzar(static_cast<int>(n / 100));
        }
    }

private:
    static constexpr std::size_t kTramo = 65536;
    // Must differ from -1, which is a remembered answer meaning that the value has no code.
    static constexpr std::int32_t kSinMirar = -100;

    void Leer(std::span<const int> tramo, std::span<int> grupo, std::span<double> y) {
        const std::size_t n = tramo.size();
        LeerValoresRegistros(dependiente_, tramo, y.data(), usables_.data());
        // A usable record starts in group 0 and the factors build on that; once at -1 it is
        // skipped by the readers that follow.
        for (std::size_t k = 0; k < n; ++k) grupo[k] = usables_[k] ? 0 : -1;
        for (std::size_t v = 0; v < lectores_.size(); ++v) {
            TLectorVariable& lector = *lectores_[v];
            const bool dependiente = lectorDependiente_ == &lector;
            const int multiplicador = dependiente ? 0 : codigos_[v];
            const auto poner = [&](std::size_t k, std::int32_t c) {
                // For factors of 3 and 4 codes, codes 2 and 1 give 0 * 3 + 2 = 2 and then 2 * 4 +
                // 1 = 9, the cell i * b + j. The dependent's reader can only drop a record, never
                // move it to another group.
                grupo[k] = c < 0 ? -1 : dependiente ? grupo[k] : grupo[k] * multiplicador + c;
            };
            lector.LeerTramo(tramo, false);
            const int* huecos = lector.NumeraValores() ? lector.HuecosTramo() : nullptr;
            // The short way looks up a code per distinct value instead of per record, and needs
            // every record in the stretch to have a number.
            if (huecos && !lector.TramoConSinNumero()) {
                for (std::size_t k = 0; k < n; ++k)
                    if (grupo[k] >= 0) poner(k, CodigoDeHueco(v, lector, huecos[k]));
                continue;
            }
            // Otherwise the stretch is read again with the flag set, before the codes are asked
            // for record by record.
            lector.LeerTramo(tramo, true);
            for (std::size_t k = 0; k < n; ++k)
                if (grupo[k] >= 0) poner(k, PrimerCodigo(lector.CodigosEn(static_cast<int>(k))));
        }
    }

    // The first code of a distinct value the reader numbered, kept once met.
    std::int32_t CodigoDeHueco(std::size_t v, const TLectorVariable& lector, int hueco) {
        // The memory lasts as long as the reader object, through all stretches and both passes, so
        // it relies on a number standing for the same value throughout.
        std::vector<std::int32_t>& memoria = porHueco_[v];
        const auto h = static_cast<std::size_t>(hueco);
        if (h >= memoria.size()) memoria.resize(h + 1, kSinMirar);
        if (memoria[h] == kSinMirar) memoria[h] = PrimerCodigo(lector.CodigosDeHueco(hueco));
        return memoria[h];
    }

    TLectorVariable* Anadir(int variable) {
        listas_.push_back(CrearCodComList(variable));
        if (!listas_.back()) throw std::bad_alloc();
        // The reader is created on the list just stored. Growth of listas_ moves only the owning
        // pointers, so the list itself keeps its address.
        lectores_.push_back(TLectorVariable::Crear(variable, *listas_.back()));
        porHueco_.emplace_back();
        return lectores_.back().get();
    }

    // Held by reference: the records must outlive this object.
    const RegistrosAnalisis& registros_;
    int dependiente_;
    // Declared ahead of lectores_ so that the readers are destroyed before the lists they were
    // created on.
    std::vector<std::unique_ptr<TCodComList>> listas_;
    std::vector<std::unique_ptr<TLectorVariable>> lectores_;
    std::vector<std::vector<std::int32_t>> porHueco_;
    std::vector<int> codigos_;
    // Points into lectores_, and stays null when the dependent has no codes, in which case any
    // valid number is accepted.
    TLectorVariable* lectorDependiente_ = nullptr;
    std::vector<int> grupos_;
    std::vector<double> y_;
    std::vector<std::uint8_t> usables_ = std::vector<std::uint8_t>(kTramo);
};

// The passes of the analysis under "Calculando valores ANOVA".
template <class Calculo>
auto Analizar(const std::vector<int>& factores, int dependiente, const RegistrosAnalisis& registros,
              const Calculo& calculo) {
    // Two passes at one step per hundred records make one step per fifty: 150000 records give
    // 3000.
    TformBarPro::Iniciar(Traducir("Calculando valores ANOVA"), registros.Cuenta() / 50);
    // A destructor closes the progress bar on every way out, including the exception LectorTramos
    // throws when a list cannot be created.
    struct Fin {
        ~Fin() { TformBarPro::Terminar(); }
    } fin;
    LectorTramos lector(factores, dependiente, registros);
    // The callable refers to the local reader, so calculo must finish with it before returning and
    // must not store it.
    return calculo([&lector](const std::function<void(const TramoAnova&)>& visita) { lector.Recorrer(visita); });
}

// A mean square: none where its degrees leave it undefined.
std::optional<double> CuadradoMedio(double ss, int grados) {
    if (grados <= 0) return std::nullopt;
    return ss / grados;
}

TEntradaCoInfo Fila(double ss, int grados, std::optional<double> cuadrado) {
    TEntradaCoInfo e;
    e.coeficiente = ss;
    e.grados = grados;
    e.estadistico = cuadrado;
    return e;
}

// A row's sum of squares, degrees and mean square in columns 1 to 3.
void EscribirFila(const TFormCoInfo& info, RejillaTexto& g, int fila, const char* nombre, const TEntradaCoInfo& e) {
    g.PonerCelda(0, fila, Traducir(nombre));
    // The sum and the degrees are read unchecked, so rows must come from Fila and not be the empty
    // entry pushed on failure.
    g.PonerCelda(1, fila, info.FormatoCoeficiente(*e.coeficiente));
    g.PonerCelda(2, fila, Entero(*e.grados));
    // A row without a mean square, such as the one-factor total, leaves column 3 untouched.
    if (e.estadistico) g.PonerCelda(3, fila, info.FormatoCoeficiente(*e.estadistico));
}

// F of a row over the error row, with its significance; "No calculada" in
// place of F where a mean square is undefined, "No definido" where the error
// mean square is zero. sinSignificacion: F is shown only with its significance.
void EscribirF(const TFormCoInfo& info, RejillaTexto& g, int fila, const TEntradaCoInfo& e,
               const TEntradaCoInfo& error, bool sinSignificacion) {
    if (!e.estadistico || !error.estadistico) {
        g.PonerCelda(4, fila, Traducir(kTextoNoCalculada));
        return;
    }
    // A zero error mean square gives an infinity, or a NaN when the numerator is zero too; the
    // finiteness test catches both.
    const double f = *e.estadistico / *error.estadistico;
    if (!std::isfinite(f)) {
        g.PonerCelda(4, fila, Traducir(kTextoNoDefinido));
        return;
    }
    const std::string sig = info.Significacion(Distribucion::F, f, *e.grados, *error.grados);
    // Without a significance text, the model row leaves F out while the effect rows still show it.
    if (!sig.empty() || !sinSignificacion) g.PonerCelda(4, fila, info.FormatoCoeficiente(f));
    g.PonerCelda(5, fila, sig);
}

// The grid with its header row: "Tabla" and the five column titles.
void Cabecera(TFormCoInfo& info, int filas) {
    RejillaTexto& g = info.Rejilla();
    // Replaces the whole grid, so this has to come before any row is written.
    g = RejillaTexto(kColumnas, filas);
    g.anchoDefecto = 80;
    g.anchos = {130, 80, 50, 80, 80, 80};
    const char* titulos[] = {"Tabla", "Suma cuadrados", "Grados libertad", "Cuadrados medios", "Prueba F",
                             "Significación"};
    for (int c = 0; c < kColumnas; ++c) g.PonerCelda(c, 0, Traducir(titulos[c]));
}

std::string Media(const TFormCoInfo& info, double x) { return info.FormatoCoeficiente(x); }

class CalculoUnFactor : public CalculoCoInfo {
public:
    // The last item is the dependent variable, which is not counted as analysed.
    int ItemsAnalizados(int items) const override { return items - 1; }

    void Calcular(TFormCoInfo& info) override {
        const int dependiente = IndiceVariable(info.Nombres().back());
        if (info.NumItems() < 1 || dependiente < 0) {
            info.Fallar();
            return;
        }
        for (int factor : info.Variables()) {
            AnovaUnFactor r = Analizar({factor}, dependiente, info.Registros(), [&](const TramosAnova& tramos) {
                return CalcularAnovaUnFactor(tramos, NumCodigosDe(factor));
            });
            // Set ahead of the validity check so that the weight is known even when the analysis
            // fails.
            info.PonerPesoTotal(r.peso);
            if (!r.valido) {
                // One invalid factor ends the whole calculation; the rows of the factors before it
                // stay in the entries.
                info.Entradas().push_back({});
                info.Fallar();
                return;
            }
            // The weight becomes a whole number once, for all three rows, so their degrees agree:
            // n = 10 with 3 groups gives 2, 7 and 9.
            const int n = EnteroPar(r.peso);
            info.Entradas().push_back(Fila(r.ssb, r.grupos - 1, CuadradoMedio(r.ssb, r.grupos - 1)));
            info.Entradas().push_back(Fila(r.ssw, n - r.grupos, CuadradoMedio(r.ssw, n - r.grupos)));
            info.Entradas().push_back(Fila(r.ssb + r.ssw, n - 1, std::nullopt));
            resultados_.push_back(std::move(r));
        }
    }

    void LlenarRejillas(TFormCoInfo& info) override {
        const int factores = static_cast<int>(resultados_.size());
        // The header, four rows per factor and one spare. Factor 0 fills rows 1 to 3 and factor 1
        // rows 5 to 7, with a separator after each.
        Cabecera(info, 2 + 4 * factores);
        RejillaTexto& g = info.Rejilla();
        for (int f = 0; f < factores; ++f) {
            const int base = 1 + 4 * f;
            // Calcular pushes three entries per factor, so those of factor 1 are 3, 4 and 5.
            const auto entrada = [&](int n) { return info.Entradas()[static_cast<std::size_t>(3 * f + n)]; };
            EscribirFila(info, g, base, "entre", entrada(0));
            EscribirFila(info, g, base + 1, "Intra", entrada(1));
            EscribirFila(info, g, base + 2, "Total", entrada(2));
            EscribirF(info, g, base, entrada(0), entrada(1), false);
            for (int c = 1; c < kColumnas; ++c) g.PonerCelda(c, base + 3, " ");
            // The separator doubles as the heading of the next factor's block, so the last one
            // gets no title.
            if (f + 1 < factores) g.PonerCelda(0, base + 3, Traducir("Tabla"));
        }
    }

    void EscribirPrevio(const TFormCoInfo& info, SalidaEstadisticos& salida) const override {
        const std::vector<std::string>& etiquetas = info.Etiquetas();
        const std::string& dependiente = etiquetas.back();
        for (std::size_t f = 0; f < resultados_.size(); ++f) {
            const AnovaUnFactor& r = resultados_[f];
            const TVariable& factor = *VariablePorIndice(info.Variables()[f])->Objeto;
            salida.AgregarTexto("");
            salida.AgregarTexto(Traducir("Variable dependiente") + " " + dependiente);
            salida.AgregarTexto(Traducir("Variables independientes") + ":" + etiquetas[f]);
            salida.AgregarTexto("");
            salida.AgregarTexto(Traducir("Media total") + " =" + Media(info, r.media));
            // Group numbers are code positions of the factor, so g picks both the mean and its
            // label.
            for (std::size_t g = 0; g < r.medias.size(); ++g)
                salida.AgregarTexto(Traducir("Media en") + " ( " +
                                    TMisc::QuitarCircunflejos(factor.EtiquetaCodigo(static_cast<int>(g))) + " ) = " +
                                    Media(info, r.medias[g]));
            salida.AgregarTexto("");
        }
    }

private:
    std::vector<AnovaUnFactor> resultados_;
};

class CalculoDosFactores : public CalculoCoInfo {
public:
    int ItemsAnalizados(int items) const override { return items - 1; }

    void Calcular(TFormCoInfo& info) override {
        const int dependiente = IndiceVariable(info.Nombres().back());
        if (info.NumItems() != 2 || dependiente < 0) {
            info.Fallar();
            return;
        }
        const int a = NumCodigosDe(info.Variables()[0]), b = NumCodigosDe(info.Variables()[1]);
        const AnovaDosFactores r = Analizar(info.Variables(), dependiente, info.Registros(),
                                            [&](const TramosAnova& tramos) { return CalcularAnovaDosFactores(tramos, a, b); });
        info.PonerPesoTotal(r.peso);
        if (!r.valido) {
            info.Entradas().push_back({});
            info.Fallar();
            return;
        }
        media_ = r.media;
        const int n = EnteroPar(r.peso);
        // The model takes a * b - 1 degrees. With a = 2, b = 3 and n = 20 they are 1, 2 and 2,
        // making 5, with 14 left for the residual; 5 + 14 is the total's 19.
        const int ga = a - 1, gb = b - 1, gab = ga * gb, gmodelo = ga + gb + gab, gres = n - gmodelo - 1;
        const auto fila = [&](double ss, int grados) { info.Entradas().push_back(Fila(ss, grados, CuadradoMedio(ss, grados))); };
        // LlenarRejillas finds these rows by position, with the residual at 3 and the model at 4,
        // so the order must not change.
        fila(r.ssa, ga);
        fila(r.ssb, gb);
        fila(r.ssab, gab);
        fila(r.sse, gres);
        // Taken as a difference because, with unequal cell weights, the three effects need not add
        // up to what the cells explain.
        fila(r.sst - r.sse, gmodelo);
        fila(r.sst, n - 1);
    }

    void LlenarRejillas(TFormCoInfo& info) override {
        Cabecera(info, kFilasDosFactores);
        RejillaTexto& g = info.Rejilla();
        const std::vector<TEntradaCoInfo>& e = info.Entradas();
        const char* nombres[] = {"Independiente 1", "Independiente 2", "Interacción", "Entre residuos", "Modelo",
                                 "Total"};
        // Row 5 is skipped to set the model and total apart from the effects.
        const int filas[] = {1, 2, 3, 4, 6, 7};
        for (int n = 0; n < 6; ++n) EscribirFila(info, g, filas[n], nombres[n], e[static_cast<std::size_t>(n)]);
        const TEntradaCoInfo& residuo = e[3];
        // Happens when n is no greater than a * b, which leaves the residual no degrees; one note
        // in the model row then replaces every F.
        if (!residuo.estadistico) {
            g.PonerCelda(4, 6, Traducir(kTextoNoCalculada));
            return;
        }
        EscribirF(info, g, 6, e[4], residuo, true);
        for (int n = 2; n >= 0; --n) EscribirF(info, g, filas[n], e[static_cast<std::size_t>(n)], residuo, false);
    }

    void EscribirPrevio(const TFormCoInfo& info, SalidaEstadisticos& salida) const override {
        const std::vector<std::string>& etiquetas = info.Etiquetas();
        salida.AgregarTexto("");
        salida.AgregarTexto(Traducir("Variable dependiente") + "......: " + etiquetas.back());
        salida.AgregarTexto(Traducir("Variable independiente 1") + ":" + etiquetas[0]);
        salida.AgregarTexto(Traducir("Variable independiente 2") + ":" + etiquetas[1]);
        salida.AgregarTexto("");
        salida.AgregarTexto(Traducir("Media total") + " =" + Media(info, media_));
        salida.AgregarTexto("");
    }

private:
    // The overall mean is not among the entries, so it is kept here for EscribirPrevio.
    double media_ = 0.0;
};

}  // namespace

std::unique_ptr<CalculoCoInfo> CrearCalculoAnova(int tipo) {
    // Every kind other than 5 gets the two-factor calculation.
    if (tipo == 5) return std::make_unique<CalculoUnFactor>();
    return std::make_unique<CalculoDosFactores>();
}

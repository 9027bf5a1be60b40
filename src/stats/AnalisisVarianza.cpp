#include "stats/AnalisisVarianza.h"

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

namespace {

using Largo = long double;

// The first value of a record used, the shift of every value.
double Referencia(std::span<const int> grupo, std::span<const double> y) {
    for (std::size_t k = 0; k < grupo.size(); ++k)
        if (grupo[k] >= 0) return y[k];
    return 0.0;
}

// The groups' weighted sums of the shifted values and their weights.
void SumarGrupos(std::span<const int> grupo, std::span<const double> y, std::span<const double> w, double ref,
                 std::vector<Largo>& sumas, std::vector<Largo>& pesos) {
    for (std::size_t k = 0; k < grupo.size(); ++k) {
        const int g = grupo[k];
        if (g < 0) continue;
        sumas[static_cast<std::size_t>(g)] += static_cast<Largo>(w[k]) * (y[k] - ref);
        pesos[static_cast<std::size_t>(g)] += w[k];
    }
}

// Σ w·(y − centre of the record's group)², the centres shifted.
Largo SumaCuadrados(std::span<const int> grupo, std::span<const double> y, std::span<const double> w, double ref,
                    const std::vector<Largo>& centros) {
    Largo s = 0.0L;
    for (std::size_t k = 0; k < grupo.size(); ++k) {
        const int g = grupo[k];
        if (g < 0) continue;
        const Largo d = static_cast<Largo>(y[k] - ref) - centros[static_cast<std::size_t>(g)];
        s += w[k] * d * d;
    }
    return s;
}

// The weights and shifted means of the groups; false when a group has no
// positive weight or the total is below 3.
bool Medias(const std::vector<Largo>& sumas, const std::vector<Largo>& pesos, std::vector<Largo>& medias,
            Largo& suma, Largo& peso) {
    suma = 0.0L;
    peso = 0.0L;
    bool llenos = true;
    medias.assign(sumas.size(), 0.0L);
    for (std::size_t g = 0; g < sumas.size(); ++g) {
        suma += sumas[g];
        peso += pesos[g];
        if (!(pesos[g] > 0.0L)) {
            llenos = false;
            continue;
        }
        medias[g] = sumas[g] / pesos[g];
    }
    return llenos && peso >= 3.0L;
}

}  // namespace

AnovaUnFactor CalcularAnovaUnFactor(std::span<const int> grupo, std::span<const double> y,
                                    std::span<const double> w, int k) {
    AnovaUnFactor r;
    const double ref = Referencia(grupo, y);
    std::vector<Largo> sumas(static_cast<std::size_t>(k), 0.0L), pesos(sumas.size(), 0.0L), medias;
    SumarGrupos(grupo, y, w, ref, sumas, pesos);
    Largo suma = 0.0L, peso = 0.0L;
    r.valido = Medias(sumas, pesos, medias, suma, peso);
    r.peso = static_cast<double>(peso);
    if (!r.valido) return r;
    const Largo grand = suma / peso;
    r.media = static_cast<double>(ref + grand);
    r.ssw = static_cast<double>(SumaCuadrados(grupo, y, w, ref, medias));
    Largo ssb = 0.0L;
    for (std::size_t g = 0; g < medias.size(); ++g) {
        r.medias.push_back(static_cast<double>(ref + medias[g]));
        ssb += pesos[g] * (medias[g] - grand) * (medias[g] - grand);
    }
    r.grupos = k;
    r.ssb = static_cast<double>(ssb);
    return r;
}

AnovaDosFactores CalcularAnovaDosFactores(std::span<const int> celda, std::span<const double> y,
                                          std::span<const double> w, int a, int b) {
    AnovaDosFactores r;
    const double ref = Referencia(celda, y);
    const auto ab = static_cast<std::size_t>(a) * static_cast<std::size_t>(b);
    std::vector<Largo> sumas(ab, 0.0L), pesos(ab, 0.0L), m;
    SumarGrupos(celda, y, w, ref, sumas, pesos);
    Largo suma = 0.0L, peso = 0.0L;
    r.valido = Medias(sumas, pesos, m, suma, peso);
    r.peso = static_cast<double>(peso);
    if (!r.valido) return r;
    const Largo grand = suma / peso;
    r.media = static_cast<double>(ref + grand);
    r.sse = static_cast<double>(SumaCuadrados(celda, y, w, ref, m));
    std::vector<int> usados(celda.size());
    for (std::size_t k = 0; k < celda.size(); ++k) usados[k] = celda[k] >= 0 ? 0 : -1;
    r.sst = static_cast<double>(SumaCuadrados(usados, y, w, ref, {grand}));
    // Row, column and grand means of the cell means; the effects in their
    // centred form, equal to the sums of A_i², B_j² and m_ij² less T²/(ab).
    std::vector<Largo> filas(static_cast<std::size_t>(a), 0.0L), columnas(static_cast<std::size_t>(b), 0.0L);
    Largo total = 0.0L, inversas = 0.0L;
    for (int i = 0; i < a; ++i)
        for (int j = 0; j < b; ++j) {
            const Largo mij = m[static_cast<std::size_t>(i * b + j)];
            filas[static_cast<std::size_t>(i)] += mij / b;
            columnas[static_cast<std::size_t>(j)] += mij / a;
            total += mij;
            inversas += 1.0L / pesos[static_cast<std::size_t>(i * b + j)];
        }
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
    const Largo h = inversas / static_cast<Largo>(ab);
    r.h = static_cast<double>(h);
    r.ssa = static_cast<double>(ssa / h);
    r.ssb = static_cast<double>(ssb / h);
    r.ssab = static_cast<double>(ssab / h);
    return r;
}

namespace {

constexpr int kColumnas = 6;
constexpr int kFilasDosFactores = 9;

std::string Entero(int n) { return numfmt::IntToStr(n); }

// "Calculando valores ANOVA", a step a hundred records in each of the two passes.
class ProgresoAnova {
public:
    explicit ProgresoAnova(int registros) : pasos_(registros / 100) {
        TformBarPro::Iniciar(Traducir("Calculando valores ANOVA"), registros / 50);
    }
    ~ProgresoAnova() { TformBarPro::Terminar(); }
    void Pasada() {
        if (pasos_ > 0) TformBarPro::Avanzar(pasos_);
    }

private:
    int pasos_;
};

// The code index of every record's value of the variable: -1 where it is no
// answer that falls into a code.
std::vector<int> CodigosRegistros(int variable, const RegistrosAnalisis& registros) {
    std::vector<int> codigos(registros.registros.size(), -1);
    const std::unique_ptr<TCodComList> lista = CrearCodComList(variable);
    if (!lista) throw std::bad_alloc();
    TClasificadorCodigos clasificador(variable, *lista, false);
    for (std::size_t k = 0; k < codigos.size(); ++k) {
        const auto c = clasificador.Clasificar(registros.registros[k]);
        if (!c.empty() && c.front() >= kClasePrimerCodigo) codigos[k] = c.front() - kClasePrimerCodigo;
    }
    return codigos;
}

// The dependent's values; a record without a usable value, or outside the
// dependent's codes when it has some, is marked in fuera.
std::vector<double> ValoresDependiente(int variable, const RegistrosAnalisis& registros, std::vector<char>& fuera) {
    ColumnaAnalisis c = LeerColumnaAnalisis(variable, registros);
    fuera.assign(c.valores.size(), 0);
    const bool conCodigos = VariablePorIndice(variable)->Objeto->NumCodigos() > 0;
    const std::vector<int> codigos = conCodigos ? CodigosRegistros(variable, registros) : std::vector<int>();
    for (std::size_t k = 0; k < fuera.size(); ++k)
        fuera[k] = !c.usables[k] || (conCodigos && codigos[k] < 0);
    return std::move(c.valores);
}

int NumCodigosDe(int variable) { return VariablePorIndice(variable)->Objeto->NumCodigos(); }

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
    g.PonerCelda(1, fila, info.FormatoCoeficiente(*e.coeficiente));
    g.PonerCelda(2, fila, Entero(*e.grados));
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
    const double f = *e.estadistico / *error.estadistico;
    if (!std::isfinite(f)) {
        g.PonerCelda(4, fila, Traducir(kTextoNoDefinido));
        return;
    }
    const std::string sig = info.Significacion(Distribucion::F, f, *e.grados, *error.grados);
    if (!sig.empty() || !sinSignificacion) g.PonerCelda(4, fila, info.FormatoCoeficiente(f));
    g.PonerCelda(5, fila, sig);
}

// The grid with its header row: "Tabla" and the five column titles.
void Cabecera(TFormCoInfo& info, int filas) {
    RejillaTexto& g = info.Rejilla();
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
    int ItemsAnalizados(int items) const override { return items - 1; }

    void Calcular(TFormCoInfo& info) override {
        const int dependiente = IndiceVariable(info.Nombres().back());
        if (info.NumItems() < 1 || dependiente < 0) {
            info.Fallar();
            return;
        }
        const RegistrosAnalisis& registros = info.Registros();
        std::vector<char> fuera;
        const std::vector<double> y = ValoresDependiente(dependiente, registros, fuera);
        for (int factor : info.Variables()) {
            ProgresoAnova progreso(registros.Cuenta());
            std::vector<int> grupo = CodigosRegistros(factor, registros);
            for (std::size_t k = 0; k < grupo.size(); ++k)
                if (fuera[k]) grupo[k] = -1;
            progreso.Pasada();
            AnovaUnFactor r = CalcularAnovaUnFactor(grupo, y, registros.pesos, NumCodigosDe(factor));
            progreso.Pasada();
            info.PonerPesoTotal(r.peso);
            if (!r.valido) {
                info.Entradas().push_back({});
                info.Fallar();
                return;
            }
            const int n = EnteroPar(r.peso);
            info.Entradas().push_back(Fila(r.ssb, r.grupos - 1, CuadradoMedio(r.ssb, r.grupos - 1)));
            info.Entradas().push_back(Fila(r.ssw, n - r.grupos, CuadradoMedio(r.ssw, n - r.grupos)));
            info.Entradas().push_back(Fila(r.ssb + r.ssw, n - 1, std::nullopt));
            resultados_.push_back(std::move(r));
        }
    }

    void LlenarRejillas(TFormCoInfo& info) override {
        const int factores = static_cast<int>(resultados_.size());
        Cabecera(info, 2 + 4 * factores);
        RejillaTexto& g = info.Rejilla();
        for (int f = 0; f < factores; ++f) {
            const int base = 1 + 4 * f;
            const auto entrada = [&](int n) { return info.Entradas()[static_cast<std::size_t>(3 * f + n)]; };
            EscribirFila(info, g, base, "entre", entrada(0));
            EscribirFila(info, g, base + 1, "Intra", entrada(1));
            EscribirFila(info, g, base + 2, "Total", entrada(2));
            EscribirF(info, g, base, entrada(0), entrada(1), false);
            for (int c = 1; c < kColumnas; ++c) g.PonerCelda(c, base + 3, " ");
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
        const RegistrosAnalisis& registros = info.Registros();
        ProgresoAnova progreso(registros.Cuenta());
        std::vector<char> fuera;
        const std::vector<double> y = ValoresDependiente(dependiente, registros, fuera);
        const int fa = info.Variables()[0], fb = info.Variables()[1];
        const int a = NumCodigosDe(fa), b = NumCodigosDe(fb);
        std::vector<int> celda = CodigosRegistros(fa, registros);
        const std::vector<int> columna = CodigosRegistros(fb, registros);
        for (std::size_t k = 0; k < celda.size(); ++k)
            celda[k] = fuera[k] || celda[k] < 0 || columna[k] < 0 ? -1 : celda[k] * b + columna[k];
        progreso.Pasada();
        const AnovaDosFactores r = CalcularAnovaDosFactores(celda, y, registros.pesos, a, b);
        progreso.Pasada();
        info.PonerPesoTotal(r.peso);
        if (!r.valido) {
            info.Entradas().push_back({});
            info.Fallar();
            return;
        }
        media_ = r.media;
        const int n = EnteroPar(r.peso);
        const int ga = a - 1, gb = b - 1, gab = ga * gb, gmodelo = ga + gb + gab, gres = n - gmodelo - 1;
        const auto fila = [&](double ss, int grados) { info.Entradas().push_back(Fila(ss, grados, CuadradoMedio(ss, grados))); };
        fila(r.ssa, ga);
        fila(r.ssb, gb);
        fila(r.ssab, gab);
        fila(r.sse, gres);
        fila(r.sst - r.sse, gmodelo);
        fila(r.sst, n - 1);
    }

    void LlenarRejillas(TFormCoInfo& info) override {
        Cabecera(info, kFilasDosFactores);
        RejillaTexto& g = info.Rejilla();
        const std::vector<TEntradaCoInfo>& e = info.Entradas();
        const char* nombres[] = {"Independiente 1", "Independiente 2", "Interacción", "Entre residuos", "Modelo",
                                 "Total"};
        const int filas[] = {1, 2, 3, 4, 6, 7};
        for (int n = 0; n < 6; ++n) EscribirFila(info, g, filas[n], nombres[n], e[static_cast<std::size_t>(n)]);
        const TEntradaCoInfo& residuo = e[3];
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
    double media_ = 0.0;
};

}  // namespace

std::unique_ptr<CalculoCoInfo> CrearCalculoAnova(int tipo) {
    if (tipo == 5) return std::make_unique<CalculoUnFactor>();
    return std::make_unique<CalculoDosFactores>();
}

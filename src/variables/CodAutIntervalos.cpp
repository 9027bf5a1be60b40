// The interval ways of automatic coding: the step rule over numbers, dates
// and times, intervals by parameters, of equal classes and of equal frequency.
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

#include "formula/Evaluador.h"
#include "model/Misc.h"
#include "model/SpecialValues.h"
#include "model/StringUtils.h"
#include "model/TypeCodes.h"
#include "model/VariableMultiple.h"
#include "model/VariableSinonimo.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "variables/CodAut.h"
#include "variables/CodAutInterno.h"

namespace {

// Turns times, held as a fraction of a day, into seconds and back.
constexpr double kSegundosDia = 86400.0;
// Upper bound on the numbers read from one record of a type 2 variable.
constexpr int kMaxCodigosMultiple = 2048;
constexpr double kMaxClasesParametros = 100000;

// Types handled as plain numbers here; 6 is handled as a date and 7 as a time of day.
bool Numerico(int tipo) { return (tipo >= 1 && tipo <= 4) || tipo == 13; }

// Gregorian leap rule: February has 29 days in 2000 but 28 in 1900. mes must already be 1 to 12,
// because it indexes the table unchecked; SumarPaso normalises the month before calling.
int DiasDelMes(int anyo, int mes) {
    static const int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bisiesto = (anyo % 4 == 0 && anyo % 100 != 0) || anyo % 400 == 0;
    return mes == 2 && bisiesto ? 29 : kDias[mes - 1];
}

// Milliseconds are dropped, so 10:00:00.900 counts as 36000, and ClasesIguales gets a whole number
// of seconds.
long long SegundosDelDia(double x) {
    int h = 0, m = 0, s = 0, ms = 0;
    DecodificarHora(x, h, m, s, ms);
    return h * 3600LL + m * 60LL + s;
}

// The whole text read as a number, a date or a time by the variable's type.
bool LeerLimite(int tipo, std::string texto, double& valor) {
    RecortarBlancos(texto);
    if (tipo == 6) return EsFechaValida(texto, valor);
    if (!Numerico(tipo)) return EsHoraValida(texto, valor);
    // Positions count from 1, so a text read to its end leaves pos one past its size. "12x" stops
    // at 3 where 4 is needed and is refused, which keeps trailing characters from being ignored.
    int pos = 1;
    return TEvaluador::LeerReal(texto, pos, valor) && pos == static_cast<int>(texto.size()) + 1;
}

// The values of a variable at the current record for the class ways, up to
// the first one that is not valid.
template <class F>
void ValoresClase(const TEstudi& e, int indice, int tipo, int registro, F usar) {
    // A special answer gives no value (those of an integer column read as negative numbers).
    if (tipo != 2 && tipo != 13 && e.EsEspecialActual(indice)) return;
    // Numbers are taken rounded, but dates and times as stored, since a time is itself the
    // fraction that rounding would lose.
    switch (tipo) {
        case 1:
        case 3:
        case 4:
        case 13:
            if (const double x = e.ValorActualRedondeado(indice); EsValorValido(x)) usar(x);
            break;
        case 6:
        case 7:
            if (const double x = e.ValorActual(indice); EsValorValido(x)) usar(x);
            break;
        case 2: {
            const auto numeros = codaut::NumerosMultiple(e, indice, registro);
            const std::size_t n = std::min<std::size_t>(numeros.size(), kMaxCodigosMultiple);
            // The first negative number ends the record's list: 3, 7, -1, 5 gives just 3 and 7.
            // One record can therefore add several values to the classes.
            for (std::size_t k = 0; k < n && numeros[k] >= 0; ++k) usar(numeros[k]);
            break;
        }
        default: break;
    }
}

// The values of one variable over the selected records for the class ways,
// straight from its stored column when it has one.
template <class F>
void ValoresSeleccion(TEstudi& e, int indice, int tipo, const std::string& progreso, F usar) {
    // The column pass can hand over values that are not valid, so they are filtered here;
    // ValoresClase does its own checks in the record pass.
    const auto valido = [&usar](double x) {
        if (EsValorValido(x)) usar(x);
    };
    if (codaut::RecorrerColumna(e, indice, progreso, true, valido)) return;
    codaut::RecorrerSeleccion(e, progreso, [&](int registro) { ValoresClase(e, indice, tipo, registro, usar); });
}

// The smallest and largest value of a variable over the records.
struct Extremos {
    // Both ends start as the absent value, which fails EsValorValido, so the first value added
    // becomes smallest and largest at once. Ends still absent after the pass mean that no value
    // was found, and ClasesIguales tests for that.
    double menor = kValorAusente;
    double mayor = kValorAusente;
    void Anadir(double x) {
        if (!EsValorValido(menor) || x < menor) menor = x;
        if (!EsValorValido(mayor) || x > mayor) mayor = x;
    }
};

// Builds the pair of texts of one code, the first joined with "-" and the second with "_". Bounds
// are compared as text, so values that print alike make a single-value code. From 10 to 19 gives
// "10-19" and "10_19", or "-19" and "_19" when accumulated upwards.
CodigoNuevo CodigoClase(const std::string& p, const std::string& q, bool acumulados, bool descendente) {
    if (p == q) return {p, p};
    if (acumulados && descendente) return {q + "-", q + "_"};
    if (acumulados) return {"-" + q, "_" + q};
    return {p + "-" + q, p + "_" + q};
}

}  // namespace

// Follows a synonym to its target; any other variable comes back as it is, and a null pointer
// stays null because the cast of null fails.
const TVariable* codaut::Resuelta(const TEstudi& e, int indice) {
    const TVariable* v = e.Variable(indice);
    if (const auto* s = dynamic_cast<const TVariableSinonimo*>(v)) return s->VariableDestino();
    return v;
}

// The result is a view that owns nothing, so it must not outlive the numbers it points to.
// Synonyms are resolved first; a variable that is not multiple gives an empty span.
std::span<const std::int32_t> codaut::NumerosMultiple(const TEstudi& e, int indice, int registro) {
    if (const auto* m = dynamic_cast<const TVariableMultiple*>(Resuelta(e, indice))) return m->Numeros(registro);
    return {};
}

std::string TCodAut::TextoIntervalo(int tipo, double x) {
    if (tipo == 6) return FormatearFecha(x);
    if (tipo == 7) return FormatearHora(x);
    return Numerico(tipo) ? FormatearReal(0, true, x) : std::string();
}

// Moves x by paso steps, whose unit follows the type: units for numbers, seconds for times, and
// days, months or years for dates according to meses_ and anyos_. A date step that cannot be made
// returns x unchanged.
double TCodAut::SumarPaso(int indice, long long paso, double x, double limite) {
    const int tipo = EstudioActual().Variable(indice)->TipoDato();
    double r = x;
    if (Numerico(tipo) || (tipo == 6 && !meses_ && !anyos_)) {
        r = x + static_cast<double>(paso);
    } else if (tipo == 6) {
        int anyo = 0, mes = 0, dia = 0;
        if (!DecodificarFecha(x, anyo, mes, dia)) return x;
        // The day of the first date is kept while later steps run, with 0 meaning not yet set.
        // Monthly steps from 31 January thus give 28 February and then 31 March, instead of
        // staying on the 28th after the short month.
        if (diaRecordado_ == 0) diaRecordado_ = dia;
        long long a = anyo;
        long long m = mes;
        if (meses_) m += paso;
        if (anyos_) a += paso;
        // Carries whole years out of the month, also for negative steps, where plain division
        // would round towards zero. Month 14 adds one year and becomes 2; month 0 takes one year
        // off and becomes 12. The year must be corrected before m is reduced on the next line.
        a += (m - 1 >= 0 ? (m - 1) / 12 : -((12 - m) / 12));
        m = ((m - 1) % 12 + 12) % 12 + 1;
        if (a < 1 || a > 9999) return x;
        const int mesFinal = static_cast<int>(m);
        const int diaFinal = std::min(diaRecordado_, DiasDelMes(static_cast<int>(a), mesFinal));
        r = CodificarFecha(static_cast<int>(a), mesFinal, diaFinal);
        if (!EsValorValido(r)) return x;
    } else if (tipo == 7) {
        // The seconds are split into hours, minutes and seconds, each added as its own fraction of
        // a day: 3661 becomes 1/24 + 1/1440 + 1/86400.
        const long long s = paso < 0 ? -paso : paso;
        const double hora = static_cast<double>(s / 3600) / 24.0 + static_cast<double>((s % 3600) / 60) / 1440.0 +
                            static_cast<double>(s % 60) / kSegundosDia;
        r = paso > 0 ? x + hora : x - hora;
    }
    // Just steps longer than 1 are cut at the limit. A single step may pass it, which is how the
    // loop in CodigosParametros gets beyond the maximum and ends.
    if (r > limite && paso > 1) r = limite;
    return r;
}

// ---- "Con parámetros"

bool TCodAut::ComprobarParametros(double& minimo, double& maximo, long long& paso) {
    // The type of the first chosen variable decides how the bounds are read and which units are
    // accepted. This has to run before CodigosParametros, because it also sets meses_ and anyos_,
    // which SumarPaso reads.
    const TEstudi& e = EstudioActual();
    const int tipo = e.Variable(elegidas_.front())->TipoDato();
    if (!LeerLimite(tipo, P.minimo, minimo)) return Rehusar("El valor mínimo no es correcto", kTituloAccion, "editMin");
    if (!LeerLimite(tipo, P.maximo, maximo)) return Rehusar("El valor máximo no es correcto", kTituloAccion, "editMax");
    if (minimo > maximo) return Rehusar("El valor mínimo es mayor que el máximo", kTituloAccion, "editMin");
    std::string ancho = P.ancho;
    RecortarBlancos(ancho);
    double clase = 0;
    int pos = 1;
    // The whole text must be an integer from 1 to INT_MAX; the upper bound also keeps the later
    // product by 3600 well inside a long long.
    if (!TEvaluador::LeerEntero(ancho, pos, clase) || pos != static_cast<int>(ancho.size()) + 1 || clase < 1 ||
        clase > INT_MAX)
        return Rehusar("La clase de los intervalos no es correcta", kTituloAccion, "editClase");
    if (tipo >= 1 && tipo <= 4 && P.unidad != kUnidades)
        return Rehusar("La clase debe venir en unidades", kTituloAccion, "comboTipCla");
    if (tipo == 6 && P.unidad != kDias && P.unidad != kMeses && P.unidad != kAnyos)
        return Rehusar("La clase debe venir en días, meses o años", kTituloAccion, "comboTipCla");
    if (tipo == 7 && P.unidad != kSegundos && P.unidad != kMinutos && P.unidad != kHoras)
        return Rehusar(Traducir("La clase debe venir en segundos, minutos u") + " " + Traducir("horas"), kTituloAccion,
                       "comboTipCla");
    long long ancura = static_cast<long long>(clase);
    if (P.unidad == kMinutos) ancura *= 60;
    if (P.unidad == kHoras) ancura *= 3600;
    meses_ = P.unidad == kMeses;
    anyos_ = P.unidad == kAnyos;
    // Tested after the conversion to seconds, so one limit serves the three units: 1439 minutes
    // (86340) pass, 24 hours (86400) do not.
    if (tipo == 7 && ancura >= static_cast<long long>(kSegundosDia))
        return Rehusar("La clase de los intervalos de horas debe ser menor de 24 horas", kTituloAccion, "editClase");
    // The classes the bounds and the width make, counted in the step units.
    double unidades = maximo - minimo;
    if (tipo == 7) unidades *= kSegundosDia;
    // Dividing by the shortest month, and by 365 for years, makes the estimate err on the high
    // side, so the limit is not passed unnoticed.
    if (meses_) unidades /= 28;
    if (anyos_) unidades /= 365;
    // Stops a huge list before it is built: 0 to 1000000 by 5 would make about 200000 classes.
    if (unidades / static_cast<double>(ancura) > kMaxClasesParametros)
        return Rehusar("Con ese ancho se crearían más de 100000 intervalos", kTituloAccion, "editClase");
    // Both ends belong to a class, so its last value lies one step less than the width from its
    // first: width 10 starting at 10 ends at 19.
    paso = ancura - 1;
    return true;
}

// Makes an open class below the minimum, the classes between the bounds and an open class at the
// end. With 10, 45 and width 10 (paso 9), ascending, the codes are "-9", "10-19", "20-29",
// "30-39", "40-45" and "46-".
std::vector<CodigoNuevo> TCodAut::CodigosParametros(int indice, long long paso, double minimo, double maximo) {
    const int tipo = EstudioActual().Variable(indice)->TipoDato();
    const auto texto = [tipo](double x) { return TextoIntervalo(tipo, x); };
    std::vector<CodigoNuevo> codigos;
    const double f = SumarPaso(indice, -1, minimo, maximo);
    const std::string tf = texto(f);
    codigos.push_back(P.descendente ? CodigoNuevo{tf + "-", tf + "_"} : CodigoNuevo{"-" + tf, "_" + tf});
    // Stepping back and forward again returns to the minimum. For months this leans on the
    // remembered day: 31 March goes back to the end of February and then to 31 March again.
    double g = SumarPaso(indice, 1, f, maximo);
    while (g < maximo) {
        const std::string p = texto(g);
        const double e = SumarPaso(indice, paso, g, maximo);
        const std::string q = texto(e);
        // Types 1 and 2 get plain ranges even when accumulated classes are asked for. For the
        // rest, 20 to 29 accumulated becomes "20-" downwards and "-29" upwards.
        if (p != q && (tipo == 1 || tipo == 2))
            codigos.emplace_back(p + "-" + q, p + "_" + q);
        else if (p != q && P.acumulados && P.descendente)
            codigos.emplace_back(p + "-", p + "_");
        else
            codigos.push_back(CodigoClase(p, q, P.acumulados, false));
        g = SumarPaso(indice, 1, e, maximo);
    }
    const std::string tg = texto(g);
    codigos.emplace_back(tg + "-", tg + "_");
    return codigos;
}

// ---- "De igual clase"

std::vector<CodigoNuevo> TCodAut::CodigosIgualClase(int indice) {
    TEstudi& e = EstudioActual();
    const int tipo = e.Variable(indice)->TipoDato();
    Extremos x;
    ValoresSeleccion(e, indice, tipo, "Calculando máximos y mínimos", [&](double v) { x.Anadir(v); });
    return ClasesIguales(indice, x.menor, x.mayor);
}

// Gives one list per chosen variable, in the order of elegidas_; a variable that ClasesIguales
// refuses keeps its place with an empty list.
std::vector<std::vector<CodigoNuevo>> TCodAut::CodigosIgualClaseTodas() {
    TEstudi& e = EstudioActual();
    std::vector<Extremos> extremos(elegidas_.size());
    std::vector<int> tipos;
    for (int i : elegidas_) tipos.push_back(e.Variable(i)->TipoDato());
    // Stored columns are read one by one; the other variables share one record pass.
    std::vector<std::size_t> resto;
    for (std::size_t k = 0; k < elegidas_.size(); ++k) {
        const auto anadir = [&extremos, k](double v) {
            if (EsValorValido(v)) extremos[k].Anadir(v);
        };
        if (!codaut::RecorrerColumna(e, elegidas_[k], "Calculando máximos y mínimos", true, anadir)) resto.push_back(k);
    }
    // Skipped when the columns served all the variables, since a pass over the records would then
    // find nothing to add.
    if (!resto.empty())
        codaut::RecorrerSeleccion(e, "Calculando máximos y mínimos", [&](int registro) {
            for (std::size_t k : resto)
                ValoresClase(e, elegidas_[k], tipos[k], registro, [&](double v) { extremos[k].Anadir(v); });
        });
    std::vector<std::vector<CodigoNuevo>> codigos;
    for (std::size_t k = 0; k < elegidas_.size(); ++k)
        codigos.push_back(ClasesIguales(elegidas_[k], extremos[k].menor, extremos[k].mayor));
    return codigos;
}

// Splits the range from menor to mayor into P.intervalos classes of equal width, the last one
// taking the remainder. From 1 to 10 in 3 classes there are 10 steps, paso is 2, and the codes are
// "1-3", "4-6" and "7-10". P.intervalos must be at least 1, as it divides.
std::vector<CodigoNuevo> TCodAut::ClasesIguales(int indice, double menor, double mayor) {
    const TVariable& v = *EstudioActual().Variable(indice);
    const int tipo = v.TipoDato();
    if (!EsValorValido(menor) || !EsValorValido(mayor)) {
        MostrarError(Traducir("La variable") + " " + v.Nombre() + " " +
                         Traducir("no tiene valores definidos en los registros") + " " + Traducir("seleccionados"),
                     kTituloAccion);
        return {};
    }
    // Both ends count, hence the + 1; times are counted in seconds because their plain difference
    // is below one day.
    const double pasos = tipo == 7 ? static_cast<double>(SegundosDelDia(mayor) - SegundosDelDia(menor) + 1)
                                   : std::round(mayor - menor + 1);
    const int k = P.intervalos;
    // With fewer steps than classes the width would be 0 and paso negative.
    if (pasos < k) {
        MostrarError(Traducir("No se pueden crear los intervalos solicitados") + " " + Traducir("para la variable") +
                         " " + v.Nombre(),
                     kTituloAccion);
        return {};
    }
    const long long paso = static_cast<long long>(std::floor(pasos / k)) - 1;
    const auto texto = [tipo](double x) { return TextoIntervalo(tipo, x); };
    std::vector<CodigoNuevo> codigos;
    double c = menor;
    for (int j = 0; j < k; ++j) {
        const double fin = SumarPaso(indice, paso, c, mayor);
        const std::string p = texto(c);
        // The last class ends at the true maximum, not at its computed end, so the values left
        // over by the rounded-down width are covered.
        const std::string q = j == k - 1 ? texto(mayor) : texto(fin);
        codigos.push_back(CodigoClase(p, q, P.acumulados, P.descendente));
        c = SumarPaso(indice, 1, fin, mayor);
    }
    return codigos;
}

// ---- "De igual frecuencia"

std::vector<CodigoNuevo> TCodAut::CodigosIgualFrecuencia(int indice) {
    TEstudi& e = EstudioActual();
    const TVariable& v = *e.Variable(indice);
    const int tipo = v.TipoDato();
    // Counts each distinct value; the map keeps them in ascending order, which the grouping into
    // consecutive classes needs.
    std::map<double, double> tabla;
    long long total = 0;
    ValoresSeleccion(e, indice, tipo, Traducir("Ordenando variable") + " " + v.Nombre(), [&](double x) {
        tabla[x] += 1;
        ++total;
    });
    const int k = P.intervalos;
    // A value cannot be split between classes, so there must be at least as many distinct values
    // as classes. This also makes total at least k, hence umbral at least 1, and each class takes
    // one value or more.
    if (static_cast<int>(std::min<std::size_t>(tabla.size(), INT_MAX)) < k) {
        MostrarError(Traducir("No se pueden crear los intervalos para la") + " " + Traducir("Variable") + " " +
                         v.Nombre(),
                     kTituloAccion);
        return {};
    }
    const std::vector<std::pair<double, double>> pares(tabla.begin(), tabla.end());
    const double umbral = static_cast<double>(total / k);
    const auto texto = [tipo](double x) { return TextoIntervalo(tipo, x); };
    std::vector<CodigoNuevo> codigos;
    std::size_t pos = 0;
    // The values can run out early: counts 1, 1, 1, 7 in 3 classes have a threshold of 3, the
    // first class takes three values, the second takes the last, and two codes result.
    for (int clase = 1; clase <= k && pos < pares.size(); ++clase) {
        const std::size_t primero = pos;
        std::size_t fin = pares.size();
        if (clase < k) {
            double suma = 0;
            fin = pos;
            while (fin < pares.size() && suma < umbral) suma += std::round(pares[fin++].second);
            // A value that overshoots the threshold goes to the next class, unless it is alone in
            // this one. Counts 2, 1, 4, 3 for the values 1 to 4 in 2 classes have a threshold of
            // 5: 2 + 1 + 4 is 7, so 3 is given back and the codes are "1-2" and "3-4".
            if (suma > umbral && fin - primero > 1) --fin;
        }
        pos = fin;
        const std::string a = texto(pares[primero].first);
        const std::string b = texto(pares[fin - 1].first);
        codigos.push_back(a == b ? CodigoNuevo{a, a} : CodigoNuevo{a + "-" + b, a + "_" + b});
    }
    return codigos;
}

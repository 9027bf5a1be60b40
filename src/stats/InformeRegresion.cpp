/*
 * Turns one fitted regression into report text and, through a separate call, into two study
 * variables. MostrarResultados writes the equation first and goes on to the tables only when
 * a.pruebas is true. Real numbers in the equation and the tables go through NumeroRegresion, so
 * they share one separator, rounding and width, while counts go through Entero.
 * GuardarPuntuaciones changes the current study: it names the variables after the model in the fit
 * and takes their values from the TablaRegresion, so both arguments must come from the same
 * regression.
 */
#include "stats/InformeRegresion.h"

#include <cmath>
#include <vector>

#include "model/Misc.h"
#include "model/SpecialValues.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

constexpr int kAnchoNumero = 5;
constexpr int kLongitudPuntuacion = 8;

// Takes the first character of the configured separator and falls back to '.', so an empty setting
// never reaches front().
char Decimal() {
    const std::string s = TMisc::SeparadorDecimal();
    return s.empty() ? '.' : s.front();
}

std::string Entero(int n) { return numfmt::IntToStr(n); }

struct Raices {
    const char* estimado;
    const char* residuo;
};

// Names must keep three characters, an underscore and then EST or RSD, because
// CrearVariablePuntuacion reads the kind from position 4.
Raices RaicesPuntuacion(const AjusteRegresion& a) {
    switch (a.modelo) {
        case kRegLineal: return {"LIN_EST", "LIN_RSD"};
        case kRegExponencial: return {"EXP_EST", "EXP_RSD"};
        case kRegLogaritmica: return {"LOG_EST", "LOG_RSD"};
        case kRegPotencial: return {"POT_EST", "POT_RSD"};
        // Polynomials arrive here: degree 2 gets the PO2 pair and any other degree the PO3 pair.
        default: return a.grado == 2 ? Raices{"PO2_EST", "PO2_RSD"} : Raices{"PO3_EST", "PO3_RSD"};
    }
}

// A signed term: " + " and the value when positivo, else " - " and its absolute value.
std::string Termino(double b, bool positivo, int decimales) {
    // The sign is already in the joining text, so fabs keeps a negative term from showing two:
    // -1.5 gives " - " and 1.5, not " - " and -1.5.
    return positivo ? " + " + NumeroRegresion(b, decimales) : " - " + NumeroRegresion(std::fabs(b), decimales);
}

// The name is translated once and serves as both subtitle and table title. Pass cabeceras as true
// when the first row and column hold headings, as in the variance table; the plain label and value
// pairs pass false.
void Tabla(SalidaEstadisticos& salida, const char* nombre, const std::vector<std::vector<std::string>>& filas,
           bool cabeceras) {
    const std::string titulo = Traducir(nombre);
    salida.AgregarSubtitulo(titulo);
    salida.AgregarTabla(RejillaDeFilas(filas, cabeceras ? 1 : 0, cabeceras ? 1 : 0), "", titulo, true);
}

void TablaVarianza(SalidaEstadisticos& salida, const AjusteRegresion& a, int d) {
    const auto n = [d](double x) { return NumeroRegresion(x, d); };
    // Empty strings fill the cells that have no value, so each row keeps the six columns of the
    // heading row. F and its significance belong to the regression row alone.
    Tabla(salida, "Análisis de Varianza",
          {{"", Traducir("Suma cuadrados"), Traducir("Grados libertad"), Traducir("Cuadrados medios"),
            Traducir("Prueba F"), Traducir("Significación")},
           {Traducir("Total"), n(a.sst), Entero(a.glTotal), n(a.mcTotal), "", ""},
           {Traducir("Regresión"), n(a.ssr), Entero(a.glRegresion), n(a.mcRegresion), n(a.F), n(a.probF)},
           {Traducir("Residual"), n(a.sse), Entero(a.glResidual), n(a.mcResidual), "", ""}},
          true);
}

void TablasLinea(SalidaEstadisticos& salida, const AjusteRegresion& a, int d) {
    const auto n = [d](double x) { return NumeroRegresion(x, d); };
    // The coefficient of determination is not a field of the fit but is squared here from
    // Pearson's r: 0.8 gives 0.64.
    Tabla(salida, "Correlaciones",
          {{Traducir("Coeficiente de Pearson"), n(a.r)},
           {Traducir("Coeficiente de determinación"), n(a.r * a.r)},
           {Traducir("Error típico de estimación"), n(a.errorTipico)},
           {Traducir("Valor t"), n(a.t)},
           {Traducir("Significación"), n(a.probT)}},
          false);
    Tabla(salida, "Estadísticos",
          {{Traducir("Media de X"), n(a.mediaX)},
           {Traducir("Media de Y"), n(a.mediaY)},
           {Traducir("Desviación típica de X"), n(a.sdX)},
           {Traducir("Desviación típica de Y"), n(a.sdY)},
           {Traducir("Número de casos"), Entero(RedondearPeso(a.W))},
           {Traducir("Covarianza"), n(a.covarianza)},
           {Traducir("Varianza residual"), n(a.varianzaResidual)}},
          false);
}

int CrearVariablePuntuacion(const std::string& raiz, const std::string& y, int decimales) {
    const int indice = CrearVariable(NombreVariableLibre(raiz), 3);
    // A negative index means the variable was not created; throwing here keeps it from reaching
    // VariablePorIndice and stops GuardarPuntuaciones before it reports success.
    if (indice < 0) throw std::bad_alloc();
    TVariable& v = *VariablePorIndice(indice)->Objeto;
    // Characters 4 to 6 of the root choose the label: "LIN_EST" yields "EST" and the estimate
    // text, "LIN_RSD" yields "RSD" and the residual text.
    const bool estimado = raiz.substr(4, 3) == "EST";
    v.SetTexto(Traducir(estimado ? "Valor estimado de la variable" : "Residuo en la estimación de la variable") + " " + y);
    v.Longitud = kLongitudPuntuacion;
    v.SetDecimales(decimales);
    VaciarVariable(indice);
    return indice;
}

// The values at the rows' records, "-" on every other record.
void EscribirPuntuaciones(int variable, const std::vector<double>& valores, const TablaRegresion& tabla,
                          int decimales) {
    // The column covers the whole study and starts as all marks, so records that took no part in
    // the regression need no further handling. With 6 records and rows at records 2 and 5, only
    // those two positions can receive numbers.
    std::vector<double> columna(static_cast<std::size_t>(NumRegistros()), kMarcaGuion);
    for (int i = 0; i < tabla.Filas(); ++i) {
        // valores runs parallel to the table's rows, while tabla.registros turns a row into a
        // zero-based record position. A value that is not finite is skipped and its record keeps
        // the mark.
        const double v = valores[static_cast<std::size_t>(i)];
        if (std::isfinite(v))
            columna[static_cast<std::size_t>(tabla.registros[static_cast<std::size_t>(i)])] =
                numfmt::RoundHalfAway(v, decimales);
    }
    EstudioActual().EscribirNumeros(variable, 0, columna);
}

}  // namespace

std::string TextoVariablesRegresion(const std::string& x, const std::string& y, const PasadaGrupo& pasada) {
    return x + " x " + y + pasada.Sufijo(" [ ", " = ", " ]");
}

// Any model outside the four named ones is titled as a polynomial, and only that title shows the
// degree.
std::string TituloRegresion(int modelo, int grado, const std::string& textoVariables) {
    switch (modelo) {
        case kRegLineal: return Traducir("Regresión lineal") + " " + textoVariables;
        case kRegExponencial: return Traducir("Regresión exponencial") + " " + textoVariables;
        case kRegLogaritmica: return Traducir("Regresión logarítmica") + " " + textoVariables;
        case kRegPotencial: return Traducir("Regresión potencial") + " " + textoVariables;
        default: return Traducir("Regresión polinómica de grado") + " " + Entero(grado) + " " + textoVariables;
    }
}

std::string NumeroRegresion(double x, int decimales) {
    const char decimal = Decimal();
    // The number is written as general text and read back before it is formatted, so the final
    // rounding works on the value that text shows. Writing and reading must use the same
    // separator.
    const std::string general = numfmt::FloatToStr(x, decimal);
    double leido = 0.0;
    // Infinities, NaN and text that cannot be read back return here, without fixed decimals or
    // padding.
    if (!std::isfinite(x) || !numfmt::ParseNumber(general, decimal, leido)) return general;
    // With 2 decimals, 2.5 becomes "2.50", four characters, and gets one space to fill the field
    // of 5.
    return RellenarCaracter(numfmt::FormatFixed(leido, decimales, decimal), false, U' ', kAnchoNumero);
}

std::string EcuacionRegresion(const AjusteRegresion& a, const std::string& x, const std::string& y, int decimales) {
    const auto n = [decimales](double v) { return NumeroRegresion(v, decimales); };
    const std::string inicio = y + " = ";
    switch (a.modelo) {
        // Padding aside, b0 = 1.5 and b1 = -2 with 1 decimal read "Y = 1.5 - 2.0 * X". The
        // exponential and potential forms multiply instead, so their coefficients carry their own
        // sign.
        case kRegLineal: return inicio + n(a.b0) + Termino(a.b1, a.b1 > 0, decimales) + " * " + x;
        case kRegExponencial: return inicio + n(a.b0) + " * " + n(a.b1) + " ^ " + x;
        case kRegLogaritmica: return inicio + n(a.b0) + Termino(a.b1, a.b1 > 0, decimales) + " * ln ( " + x + " )";
        case kRegPotencial: return inicio + n(a.b0) + " * " + x + " ^ " + n(a.b1);
        default: break;
    }
    // The position of a coefficient is its power, and at least two must be present. Coefficients
    // 1, 2, 3 give 1 + 2 * X + 3 * X ^ 2; a negative one keeps its minus after the " + ".
    std::string e = inicio + n(a.coeficientes[0]) + " + " + n(a.coeficientes[1]) + " * " + x;
    for (std::size_t j = 2; j < a.coeficientes.size(); ++j)
        e += " + " + n(a.coeficientes[j]) + " * " + x + " ^ " + Entero(static_cast<int>(j));
    return e;
}

void MostrarResultados(SalidaEstadisticos& salida, const AjusteRegresion& a, const std::string& x,
                       const std::string& y, int decimales) {
    salida.AgregarSubtitulo(Traducir("Ecuación de regresión"));
    salida.AgregarTexto("");
    salida.AgregarTexto(std::string(15, ' ') + EcuacionRegresion(a, x, y, decimales));
    // Written before the check on the tests, so the reader learns of dropped records even when no
    // table follows.
    if (a.excluidas > 0)
        salida.AgregarTexto(Traducir("Registros no incluidos por tener un valor menor o igual que 0:") + " " +
                            Entero(a.excluidas));
    // Without tests the page ends with the equation and this notice, and the variance and
    // correlation figures of the fit are not read.
    if (!a.pruebas) {
        salida.AgregarTexto("");
        salida.AgregarTexto(Traducir("la matriz es singular o la suma de cuadrados") +
                            Traducir(" residual es negativa, por lo que la selección se ignora"));
        return;
    }
    salida.AgregarTexto("");
    TablaVarianza(salida, a, decimales);
    if (a.modelo == kRegLineal) TablasLinea(salida, a, decimales);
}

void GuardarPuntuaciones(SalidaEstadisticos& salida, const AjusteRegresion& a, const TablaRegresion& tabla,
                         const std::string& y, int decimales) {
    {
        // The inner block ends the life of the progress object before the closing lines are added
        // to the output. Both variables are created before either is filled, so a failed creation
        // throws before any score is written.
        const ProgresoRegresion progreso(Traducir("Guardando puntuaciones"), 3);
        const Raices raices = RaicesPuntuacion(a);
        const int estimado = CrearVariablePuntuacion(raices.estimado, y, decimales);
        TformBarPro::Avanzar();
        const int residuo = CrearVariablePuntuacion(raices.residuo, y, decimales);
        TformBarPro::Avanzar();
        EscribirPuntuaciones(estimado, tabla.estimado, tabla, decimales);
        EscribirPuntuaciones(residuo, tabla.residuo, tabla, decimales);
    }
    salida.AgregarTexto("");
    salida.AgregarSubtitulo(Traducir("Se han creado 2 nuevas variables en el estudio que"));
    salida.AgregarTexto(Traducir("contienen los datos de la tabla residual con los valores"));
    salida.AgregarTexto(Traducir("predichos y los residuos de la variable dependiente"));
    salida.AgregarTexto(Traducir("que se han obtenido tras la regresión."));
}

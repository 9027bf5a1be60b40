/*
 * Turns number texts into texts of fixed width, working from a table of rows that also has a
 * line-based text form. FilaDe builds a row from the lengths MedirLongitudes finds, Escritor and
 * Leer carry Filas to and from parameter lines, and Formatear creates one variable per filled row
 * and writes its texts. Formatear relies on Comprobar having accepted the rows, which is why
 * validation stands before the work in the descriptor. Blank rows are skipped by both but keep
 * their place, so row numbers in refusals match Filas.
 */
#include "transform/FormatoFijo.h"

#include <algorithm>
#include <cctype>

#include "macros/FicheroParametrosDialogo.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/Arranque.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

constexpr const char* kExpresiones = "Expresiones";
// Stands for an empty cell in the parameter lines, because a really empty line in the place of a
// row's first cell ends the list in Leer.
constexpr const char* kCeldaVacia = "#";
constexpr int kTipoAlfanumerico = 5;
constexpr int kTipoNumerico = 3;
constexpr int kDigitosLibres = 20;

std::string Titulo() { return Traducir(kTituloFormatoFijo); }
std::string TituloPrograma() { return kTituloPrograma; }

std::string Recortado(std::string t) {
    RecortarBlancos(t);
    return t;
}

// An empty cell (-1, as many digits as needed) or a whole number not below 0.
bool LeerCifras(const std::string& celda, int& cifras) {
    const std::string t = Recortado(celda);
    cifras = -1;
    if (t.empty()) return true;
    return LeerEnteroDeLinea(t, cifras) && cifras >= 0;
}

// Builds one side of the number pattern: 3 gives "000", which pads with zeros, 0 gives nothing,
// and -1 gives a run of "#", which shows digits without padding.
std::string Marcadores(int cifras) { return cifras < 0 ? std::string(kDigitosLibres, '#') : std::string(cifras, '0'); }

bool HayDigitoSignificativo(const std::string& t) {
    return std::any_of(t.begin(), t.end(), [](char c) { return c >= '1' && c <= '9'; });
}

}  // namespace

// Cells holding only blanks count as empty, so such a row is neither checked nor turned into a
// variable.
bool TFilaFormato::Vacia() const {
    return std::all_of(std::begin(celdas), std::end(celdas), [](const std::string& c) { return Recortado(c).empty(); });
}

std::optional<std::string> FormatearFijo(const std::string& valor, const std::string& entera,
                                         const std::string& separador, const std::string& decimal) {
    const std::string t = Recortado(valor);
    if (t.empty() || t == "+" || t == "-" || t == "&") return t;
    const char coma = CurrentWorkspace().Regional.decimal;
    double v = 0.0;
    // Text that is no number gives an empty string and not nullopt, so Formatear leaves the record
    // empty without counting it as rejected.
    if (!numfmt::ParseNumber(t, coma, v)) return std::string();
    int n = -1;
    int d = -1;
    // Comprobar refuses unreadable cells, but this function can also be called directly; a bad
    // cell then counts as one digit.
    if (!LeerCifras(entera, n)) n = 1;
    if (!LeerCifras(decimal, d)) d = 1;
    const std::string patron = Marcadores(n) + "." + Marcadores(d);
    // The absolute value is formatted so that the sign takes no part in the padding or in the
    // width check. The pattern always has "." as its decimal mark, while the result carries the
    // regional one, which is why the split below searches for coma. For 12.5 with n = 4 and d = 2
    // the pattern is "0000.00" and the parts are "0012" and "50".
    const std::string s = numfmt::FormatFloat(patron, v < 0 ? -v : v, coma, CurrentWorkspace().Regional.thousand);
    const std::size_t p = s.find(coma);
    std::string parteEntera = p == std::string::npos ? s : s.substr(0, p);
    const std::string parteDecimal = d == 0 || p == std::string::npos ? std::string() : s.substr(p + 1);
    // With n = 0 only values without an integer part fit: 3.25 is rejected, while 0.25 with d = 2
    // goes on with its decimals alone and ends as "25", without separator.
    if (n == 0) {
        if (HayDigitoSignificativo(parteEntera)) return std::nullopt;
        parteEntera.clear();
    }
    // The width is checked on the formatted text and not on the value, so it sees the digits that
    // would really be written. The sign is not counted: -12 fits in n = 2 and gives "-12".
    if (n > 0 && static_cast<int>(parteEntera.size()) > n) return std::nullopt;
    // The sign is kept only if a digit other than zero is left, so that a small negative value cut
    // down to zeros, such as -0.001 with d = 2, does not become a negative zero.
    const std::string signo =
        v < 0 && (HayDigitoSignificativo(parteEntera) || HayDigitoSignificativo(parteDecimal)) ? "-" : "";
    if (parteEntera.empty() && parteDecimal.empty()) return std::string();
    if (parteDecimal.empty()) return signo + parteEntera;
    if (parteEntera.empty()) return signo + parteDecimal;
    // The separator cell is used untrimmed, so a blank is a valid separator; only an empty cell
    // falls back to the regional decimal mark.
    const std::string sep = separador.empty() ? std::string(1, coma) : separador;
    return signo + parteEntera + sep + parteDecimal;
}

const TDescriptorDialogo& DescriptorFormatoFijo() {
    static const TDescriptorDialogo d{
        .titulo = kTituloFormatoFijo,
        .cabecera = kCabeceraFormatoFijo,
        .palabra = "formfijodec",
        .interprete = true,
        .codigo = 92,
        .nuncaSobrescribir = true,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Trabajo, PasoAceptacion::PasoMacro,
                  PasoAceptacion::Historico, PasoAceptacion::Modificado, PasoAceptacion::Refrescos,
                  PasoAceptacion::Modal, PasoAceptacion::Cerrar}};
    return d;
}

// Starts from a name free in the study and raises its number while a row already uses it,
// comparing without regard to case. With rows "$EDAD_2" and "$EDAD_1" and the proposal "$EDAD_1",
// the second row raises it to "$EDAD_2", the new search meets the first row and the result is
// "$EDAD_3".
std::string TFormatoFijo::NombreDestino(const std::string& variable) const {
    std::string nombre = NombreVariableLibre(variable);
    for (std::size_t k = 0; k < Filas.size(); ++k) {
        const std::string& otro = Filas[k].celdas[kColDestino];
        if (cp1252::Upper(otro) != cp1252::Upper(nombre)) continue;
        const std::size_t barra = nombre.find('_');
        const std::string raiz = nombre.substr(0, barra == std::string::npos ? nombre.size() : barra);
        int numero = 1;
        if (barra == std::string::npos || !LeerEnteroDeLinea(nombre.substr(barra + 1), numero)) numero = 1;
        while (cp1252::Upper(nombre) == cp1252::Upper(otro)) nombre = raiz + "_" + numfmt::IntToStr(++numero);
        // The raised name may equal a row already passed, so the search starts again; the loop's
        // increment wraps this value round to 0.
        k = static_cast<std::size_t>(-1);
    }
    return nombre;
}

// Filas is not changed here. The caller has to add the row before asking for the next one, or
// NombreDestino cannot see its destination.
TFilaFormato TFormatoFijo::FilaDe(const std::string& variable, const TLongitudesFormato& l) const {
    TFilaFormato f;
    f.celdas[kColVariable] = variable;
    f.celdas[kColEntera] = numfmt::IntToStr(l.entera);
    f.celdas[kColSeparador] = ",";
    f.celdas[kColDecimal] = numfmt::IntToStr(l.decimal);
    f.celdas[kColDestino] = NombreDestino(variable);
    return f;
}

// The results follow the order of the variables given. Both maxima are taken separately: "123,4"
// and "7,25" give 3 and 2, although no single value has both lengths. With no records both stay 0.
std::vector<TLongitudesFormato> TFormatoFijo::MedirLongitudes(const std::vector<int>& variables) {
    std::vector<TLongitudesFormato> r(variables.size());
    const char coma = CurrentWorkspace().Regional.decimal;
    TformBarPro::Iniciar(Traducir("Calculando longitudes máximas.."), NumRegistros());
    for (int registro = 0; registro < NumRegistros(); ++registro) {
        for (std::size_t k = 0; k < variables.size(); ++k) {
            const std::string t = LeerValor(registro, variables[k]);
            const std::size_t p = t.find(coma);
            const int entera = static_cast<int>(p == std::string::npos ? t.size() : p);
            const int decimal = p == std::string::npos ? 0 : static_cast<int>(t.size() - p - 1);
            r[k].entera = std::max(r[k].entera, entera);
            r[k].decimal = std::max(r[k].decimal, decimal);
        }
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    return r;
}

EscritorParametros TFormatoFijo::Escritor() const {
    EscritorParametros e(kCabeceraFormatoFijo);
    e.LineaVacia();
    e.Linea(kExpresiones);
    // Each row takes exactly one line per column, in column order, since Leer rebuilds rows by
    // counting lines.
    for (const TFilaFormato& f : Filas)
        for (const std::string& c : f.celdas) e.Linea(c.empty() ? kCeldaVacia : c);
    return e;
}

bool TFormatoFijo::Leer(LectorParametros& l) {
    std::string linea;
    if (!l.LeerLinea(linea) || linea != kCabeceraFormatoFijo) {
        MostrarError(MensajeNoContiene(l.Fichero(), Traducir("información de formato fijo decimales")), Titulo());
        return false;
    }
    // Skips the blank line that Escritor puts after the header. The rows are cleared only once the
    // header has matched, so a file of another kind leaves them as they were.
    l.LeerLinea(linea);
    Filas.clear();
    if (!l.LeerLinea(linea) || linea != kExpresiones) {
        MostrarError(Traducir("No se encuentran las expresiones"), Titulo());
        return false;
    }
    // Only the line of a row's first cell can end the list; an empty line further inside a row is
    // read as an empty cell. If the lines run out within a row, the row is kept with its remaining
    // cells empty.
    while (l.LeerLinea(linea) && !linea.empty()) {
        TFilaFormato f;
        for (int c = 0; c < kNumColumnasFormato; ++c) {
            if (c > 0 && !l.LeerLinea(linea)) break;
            f.celdas[c] = linea == kCeldaVacia ? std::string() : linea;
        }
        Filas.push_back(f);
    }
    return true;
}

std::optional<TRechazoDialogo> TFormatoFijo::Validar() {
    rechazo_ = Comprobar();
    return rechazo_;
}

std::optional<TRechazoDialogo> TFormatoFijo::Comprobar() const {
    for (std::size_t k = 0; k < Filas.size(); ++k) {
        const TFilaFormato& f = Filas[k];
        if (f.Vacia()) continue;
        const int fila = static_cast<int>(k);
        int cifras = 0;
        if (!LeerCifras(f.celdas[kColEntera], cifras))
            return Rechazar(Traducir("Valor incorrecto en parte entera"), TituloPrograma(), kColEntera, fila);
        if (!LeerCifras(f.celdas[kColDecimal], cifras))
            return Rechazar(Traducir("Valor incorrecto en parte decimal"), TituloPrograma(), kColDecimal, fila);
        // The grid's editor writes names in upper case.
        const std::string destino = cp1252::Upper(Recortado(f.celdas[kColDestino]));
        // The destination must be new: a name already in the study is refused, so no existing
        // variable is taken as a target.
        if (IndiceVariable(destino) >= 0)
            return Rechazar(Traducir("El nombre de la variable es incorrecto o no existe"), TituloPrograma(),
                            kColDestino, fila);
        if (!TVariable::NombreValido(destino) || destino.size() > 20)
            return Rechazar(Traducir("Debe definir un nombre correcto para la variable"), Titulo());
        // Only earlier rows are compared, so of two equal destinations the later one is pointed
        // at.
        for (std::size_t j = 0; j < k; ++j)
            if (cp1252::Upper(Recortado(Filas[j].celdas[kColDestino])) == cp1252::Upper(destino))
                return Rechazar(Traducir("Variable destino repetida"), TituloPrograma(), kColDestino, fila);
    }
    return std::nullopt;
}

int TFormatoFijo::Formatear() {
    CursorEsperaScoped espera;
    int rechazados = 0;
    TformBarPro::Iniciar(Traducir("Creando valores"), static_cast<int>(Filas.size()));
    for (const TFilaFormato& f : Filas) {
        TformBarPro::Avanzar();
        if (f.Vacia()) continue;
        const int fuente = IndiceVariable(Recortado(f.celdas[kColVariable]));
        const int destino = CrearVariable(Recortado(f.celdas[kColDestino]), kTipoAlfanumerico);
        if (destino < 0) continue;
        std::vector<std::string> textos(static_cast<std::size_t>(NumRegistros()));
        // With a source that is not in the study the new variable is still made, with an empty
        // text in every record.
        if (fuente >= 0) {
            for (int r = 0; r < NumRegistros(); ++r) {
                const auto t = FormatearFijo(LeerValor(r, fuente), f.celdas[kColEntera], f.celdas[kColSeparador],
                                             f.celdas[kColDecimal]);
                // A rejected value keeps the empty text its record started with, and the count
                // goes back to Trabajar for its message.
                if (t)
                    textos[static_cast<std::size_t>(r)] = *t;
                else
                    ++rechazados;
            }
        }
        EstudioActual().EscribirTextos(destino, 0, textos);
    }
    TformBarPro::Terminar();
    return rechazados;
}

// Rejected values do not make the accept fail: the new variables stay, the user is told how many
// values were left empty, and the result is true either way.
bool TFormatoFijo::Trabajar() {
    const int rechazados = Formatear();
    if (rechazados > 0)
        MostrarMensaje(Traducir("Han sido rechazados") + " " + numfmt::IntToStr(rechazados) + " " +
                           Traducir("valores cuya parte entera no cabe en las cifras indicadas"),
                       Titulo());
    Hecho = true;
    return true;
}

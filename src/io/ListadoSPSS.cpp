/*
 * Reads an SPSS dictionary listing and creates its variables, labels and codes in a study. For the
 * text layout, LeerListado walks the lines once with a Listado as its state: a line that starts at
 * the margin opens a variable, and the indented ones after it change that variable. For the table
 * layout, LeerFilasTablas first gathers all rows into TVble records, since the values come in a
 * second table, and LeerTablas builds the variables afterwards. Both start from LeerLineas and
 * hand every code to AnadirCodigoSPSS.
 */
#include "io/ListadoSPSS.h"

#include <algorithm>

#include "io/FicheroTexto.h"
#include "io/FormatosSPSS.h"
#include "io/ImportacionSPSS.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "study/ConversionTipo.h"
#include "study/Estudi.h"
#include "study/FicheroEstudio.h"
#include "study/Workspace.h"

namespace {

// Type numbers as CrearVariable takes them and TipoVisual returns them.
constexpr int kCategorico = 1;
constexpr int kNumerico = 3;
constexpr int kAlfanumerico = 5;
// A no-break space takes two bytes in UTF-8, so it has to be matched and removed as a pair.
constexpr std::string_view kNbsp = "\xC2\xA0";

std::string Recortado(std::string t) {
    RecortarBlancos(t);
    return t;
}

// Ignores case, unlike Empieza.
bool Contiene(const std::string& texto, std::string_view clave) {
    return cp1252::Upper(texto).find(cp1252::Upper(std::string(clave))) != std::string::npos;
}

bool Empieza(const std::string& t, std::string_view p) { return t.compare(0, p.size(), p) == 0; }

// Clears only the ends of the line; no-break spaces inside it stay.
std::string SinNbsp(std::string t) {
    while (Empieza(t, kNbsp)) t.erase(0, kNbsp.size());
    while (t.size() >= kNbsp.size() && t.compare(t.size() - kNbsp.size(), kNbsp.size(), kNbsp) == 0)
        t.resize(t.size() - kNbsp.size());
    return t;
}

bool LeerLineas(const std::string& fichero, std::vector<std::string>& lineas) {
    FicheroTexto f;
    std::string mensaje;
    OpcionesTexto sinComillas;
    // Quotes are switched off because a label may hold a lone one, which here is plain text and
    // not the start of a quoted field.
    sinComillas.comillas = '\0';
    if (!f.Abrir(fichero, sinComillas, mensaje)) return false;
    lineas.clear();
    for (int n = 1; n <= f.NumLineas(); ++n) lineas.push_back(SinNbsp(std::string(f.Linea(n))));
    return true;
}

// A form feed on its own is a page break in the listing and counts as an empty line.
bool Vacia(const std::string& l) { return Recortado(l).empty() || l == "\f"; }

// The older listing's state while it walks the lines.
struct Listado {
    TEstudi& e;
    std::vector<std::string>& nombres;
    bool corchetes = false;
    // Index of the variable the indented lines belong to, or -1 when there is none yet.
    int variable = -1;
    // Set from the "Value" heading until the next variable: while it is true, unrecognised lines
    // are read as codes.
    bool valores = false;
    // Kept because Formato needs the measurement level together with the write format.
    std::string medida{};
    bool avisado = false;
};

// Where the variables start, and in which layout.
std::size_t BuscarCabecera(const std::vector<std::string>& lineas, bool& corchetes) {
    std::size_t i = 0;
    while (i < lineas.size() && (Vacia(lineas[i]) || Recortado(lineas[i]) == "File Information")) ++i;
    corchetes = false;
    if (i >= lineas.size() || cp1252::Upper(Recortado(lineas[i])) != "LIST OF VARIABLES ON THE WORKING FILE") return 0;
    for (++i; i < lineas.size() && Vacia(lineas[i]); ++i) {
    }
    if (i >= lineas.size()) return 0;
    const std::string& cabecera = lineas[i];
    // Brackets in the heading line tell the bracket layout from the fixed one.
    corchetes = cabecera.find('(') != std::string::npos && cabecera.find(')') != std::string::npos;
    const std::size_t pos = cabecera.find("Position");
    const bool hallada = cp1252::Upper(cabecera.substr(0, 4)) == "NAME" && pos != std::string::npos &&
                         cp1252::Upper(cabecera.substr(pos, 8)) == "POSITION";
    return hallada ? i + 1 : 0;
}

// The name ends at the first blank in the bracket layout and fills the first ten characters in the
// fixed one. cp1252::Left counts characters while substr counts bytes, hence the size of the cut
// piece as the offset.
void NuevaVariable(Listado& l, const std::string& linea) {
    std::string nombre = l.corchetes ? linea.substr(0, linea.find(' ')) : cp1252::Left(linea, 10);
    RecortarBlancos(nombre);
    std::replace(nombre.begin(), nombre.end(), '.', '_');
    // Starts as categorical; a later format or measurement line may change the type. The study may
    // need another name, so nombres keeps the SPSS one for matching the data.
    l.variable = l.e.CrearVariable(NombreDeSPSS(l.e, nombre), kCategorico);
    l.nombres.push_back(nombre);
    std::string etiqueta;
    if (l.corchetes) {
        const std::size_t cierre = linea.find(')');
        // Skips the bracket and the blank after it: in "AGE (12) Age" the bracket is at 7 and the
        // label starts at 9.
        if (cierre != std::string::npos && cierre + 2 < linea.size()) etiqueta = linea.substr(cierre + 2);
    } else {
        // From column 11, without the position column of the last five characters.
        etiqueta = Recortado(linea.substr(cp1252::Left(linea, 10).size()));
        // The line ends in the position, right-aligned: "Sexo    7" has nine characters and keeps
        // four, "Sexo".
        const std::size_t largo = cp1252::Length(etiqueta);
        etiqueta = cp1252::Left(etiqueta, largo >= 5 ? largo - 5 : 0);
    }
    etiqueta = Recortado(etiqueta);
    if (l.variable >= 0 && !etiqueta.empty() && !Contiene(etiqueta, "No label"))
        l.e.Variable(l.variable)->SetTexto(etiqueta);
    // The state of the previous variable must not leak into this one, or its lines would be read
    // as codes or typed by the old level.
    l.valores = false;
    l.medida.clear();
    l.avisado = false;
}

// The level counts here only if its line came first. When it comes later, LineaDeVariable itself
// switches a "Scale" variable to numeric.
void Formato(Listado& l, const std::string& formato) {
    const int tipo = TipoVariableSPSS(formato, l.medida);
    // Decimals are set only if the change worked and the new type is numeric.
    if (!CambiarTipoVariable(l.e, l.variable, tipo, false, true, false) || tipo != kNumerico) return;
    TVariable& v = *l.e.Variable(l.variable);
    v.SetDecimales(3);
    v.DecimalesEstadisticos = 3;
    v.DecimalesPorcentajes = 2;
}

void Valor(Listado& l, const std::string& linea) {
    // The line comes trimmed, so the first blank parts the code from its label. A code without a
    // blank has an empty label.
    const std::size_t blanco = linea.find(' ');
    std::string valor = linea.substr(0, blanco);
    std::string resto = blanco == std::string::npos ? std::string() : linea.substr(blanco + 1);
    if (l.corchetes && Empieza(resto, "M")) resto.erase(0, 1);
    const std::string etiqueta = Recortado(resto);
    const char decimal = CurrentWorkspace().Regional.decimal;
    // Brought to the workspace's decimal sign first, because ParseNumber is asked for that sign
    // just below.
    AjustarSeparadorDecimal(valor, decimal == ',' ? '.' : ',', decimal);
    double x = 0.0;
    // Categorical codes are whole numbers, so "2.00" becomes "2", with halves rounded away from
    // zero.
    if (l.e.Variable(l.variable)->TipoVisual() == kCategorico && numfmt::ParseNumber(valor, decimal, x))
        valor = numfmt::FloatToStr(numfmt::RoundHalfAway(x, 0));
    AnadirCodigoSPSS(l.e, l.variable, etiqueta, valor, l.avisado);
}

void LineaDeVariable(Listado& l, const std::string& linea) {
    const std::string t = Recortado(linea);
    const std::string mayusculas = cp1252::Upper(t);
    // Found in the upper-case copy but cut from t, so the case of the format is kept. 13 and 18
    // are the lengths of the two keywords.
    if (const std::size_t i = mayusculas.find("WRITE FORMAT:"); i != std::string::npos) {
        Formato(l, Recortado(t.substr(i + 13)));
    } else if (const std::size_t m = mayusculas.find("MEASUREMENT LEVEL:"); m != std::string::npos) {
        l.medida = Recortado(t.substr(m + 18));
        if (l.medida == "Scale") CambiarTipoVariable(l.e, l.variable, kNumerico, false, true, false);
    } else if (Empieza(t, "Value")) {
        // Tested before the codes, so a heading repeated after a page break is not taken for a
        // code.
        l.valores = true;
    } else if (l.valores) {
        Valor(l, t);
    }
}

// The fields of a table row after its leading " |"; empty for another line.
std::vector<std::string> Campos(const std::string& linea) {
    if (linea.size() < 2 || linea[1] != '|' || Empieza(linea, " | ---")) return {};
    std::vector<std::string> campos;
    // Each field ends at a bar and text after the last bar is dropped: " | SEXO | 1 |" gives
    // "SEXO" and "1". Empty cells are kept, since fields are found by position.
    const std::string resto = " " + linea.substr(2);
    std::size_t inicio = 0;
    for (std::size_t fin; (fin = resto.find('|', inicio)) != std::string::npos; inicio = fin + 1)
        campos.push_back(Recortado(resto.substr(inicio, fin - inicio)));
    return campos;
}

// Counts fields from 1 and gives an empty text past the end, so short rows need no check.
std::string Campo(const std::vector<std::string>& c, std::size_t n) { return n >= 1 && n <= c.size() ? c[n - 1] : ""; }

// Anything unreadable, negative or from a million up gives 0, which also keeps the cast within
// int.
int Numero(const std::string& t) {
    double x = 0.0;
    return numfmt::ParseNumber(t, '.', x) && x >= 0 && x < 1e6 ? static_cast<int>(x) : 0;
}

// Uses fields 1, 3, 4 and 8 of the row. A listed "F8.2" gives Formato "8.2", Ancho 8 and Decimales
// 2; "F8" gives 8 and 0.
TVble FilaVariable(const std::vector<std::string>& c) {
    TVble v;
    v.Nombre = Campo(c, 1);
    std::replace(v.Nombre.begin(), v.Nombre.end(), '@', 'A');
    v.Etiqueta = Campo(c, 3);
    v.Medida = Campo(c, 4);
    v.FormatoListado = Campo(c, 8);
    v.Formato = v.FormatoListado;
    if (Empieza(v.Formato, "F")) {
        v.Formato.erase(std::remove(v.Formato.begin(), v.Formato.end(), 'F'), v.Formato.end());
        RecortarBlancos(v.Formato);
    }
    const std::size_t punto = v.Formato.find('.');
    v.Ancho = Numero(v.Formato.substr(0, punto));
    v.Decimales = punto == std::string::npos ? 0 : Numero(v.Formato.substr(punto + 1));
    return v;
}

std::string DefinicionValor(const std::string& valor, int tipo) {
    if (tipo == kAlfanumerico) return "\"" + valor + "\"";
    // Zero is listed without its leading digit. Dropping the decimals below would leave nothing of
    // it, so it is answered first; "1,00" becomes "1".
    if (valor == ",00") return "0";
    std::string d = valor;
    for (std::size_t i; (i = d.find(",00")) != std::string::npos;) d.erase(i, 3);
    return d;
}

}  // namespace

bool LeerListado(TEstudi& e, const std::string& fichero, std::vector<std::string>& nombres) {
    std::vector<std::string> lineas;
    if (!LeerLineas(fichero, lineas)) return false;
    nombres.clear();
    Listado l{e, nombres};
    // Stops at the line on the written data, which ends the dictionary. Finding no variable at all
    // is still a success.
    for (std::size_t i = BuscarCabecera(lineas, l.corchetes); i < lineas.size(); ++i) {
        const std::string& linea = lineas[i];
        if (Contiene(linea, "DATA WRITTEN TO")) break;
        if (Vacia(linea)) continue;
        // Vacia has already removed empty lines, so the first character exists. Indented lines
        // before the first variable are ignored.
        if (linea[0] != ' ') NuevaVariable(l, linea);
        else if (l.variable >= 0) LineaDeVariable(l, linea);
    }
    return true;
}

std::vector<TVble> LeerFilasTablas(const std::vector<std::string>& lineas) {
    std::vector<TVble> variables;
    std::size_t i = 0;
    while (i < lineas.size() && !Empieza(lineas[i], " | Variable")) ++i;
    // Steps past the heading. If none was found, i is beyond the end, neither loop runs and the
    // result is empty.
    for (++i; i < lineas.size(); ++i) {
        const std::string& l = lineas[i];
        if (Empieza(l, "Variable Values") || Empieza(l, "Valores de las variables") || Empieza(l, "Valores de variable")) {
            // Passes the title of the values table and the two lines after it.
            i += 3;
            break;
        }
        const std::vector<std::string> c = Campos(l);
        if (!c.empty()) variables.push_back(FilaVariable(c));
    }
    // Points into variables, which must not grow during this loop or the pointer would dangle.
    TVble* actual = nullptr;
    for (; i < lineas.size() && !Empieza(lineas[i], "Data written to"); ++i) {
        const std::vector<std::string> c = Campos(lineas[i]);
        if (c.empty()) continue;
        // Only the first row of a variable carries its name; rows with an empty first field go on
        // with the same one. An unknown name clears actual, so its values are dropped.
        if (!Campo(c, 1).empty()) {
            std::string nombre = Campo(c, 1);
            std::replace(nombre.begin(), nombre.end(), '@', 'A');
            const auto it = std::find_if(variables.begin(), variables.end(),
                                         [&](const TVble& v) { return v.Nombre == nombre; });
            actual = it == variables.end() ? nullptr : &*it;
        }
        std::string valor = Campo(c, 2);
        // Removes a footnote mark from the value: "9(a)" becomes "9".
        if (valor.size() >= 3 && valor.compare(valor.size() - 3, 3, "(a)") == 0) valor.resize(valor.size() - 3);
        valor.erase(std::remove(valor.begin(), valor.end(), '$'), valor.end());
        valor = Recortado(valor);
        const std::string etiqueta = Campo(c, 3);
        if (Empieza(valor, "-") && Empieza(etiqueta, "-")) continue;
        if (actual) {
            // Pushed together, so that LeerTablas can read both lists with one index.
            actual->Valores.push_back(valor);
            actual->Etiquetas.push_back(etiqueta);
        }
        // The line after a value row is passed over unread; with the loop's own step, each value
        // takes two lines.
        ++i;
    }
    return variables;
}

bool LeerTablas(TEstudi& e, const std::string& fichero, std::vector<std::string>& nombres) {
    std::vector<std::string> lineas;
    if (!LeerLineas(fichero, lineas)) return false;
    nombres.clear();
    for (const TVble& v : LeerFilasTablas(lineas)) {
        // The type comes from the write format as listed: without its "F" every
        // number would be categorical and lose its decimals.
        const int indice = CrearVariableSPSS(e, v.Nombre, v.Etiqueta, v.FormatoListado, v.Medida);
        // A variable that could not be created adds no name either, which keeps nombres in step
        // with the study's variables.
        if (indice < 0) continue;
        nombres.push_back(v.Nombre);
        TVariable& var = *e.Variable(indice);
        // A width of 0 means none could be read, so the variable keeps the one it was created
        // with.
        if (v.Ancho > 0) var.TamCampo = v.Ancho;
        if (var.TipoVisual() == kNumerico || var.TipoVisual() == 4) var.SetDecimales(v.Decimales);
        bool avisado = false;
        for (std::size_t k = 0; k < v.Valores.size(); ++k)
            AnadirCodigoSPSS(e, indice, v.Etiquetas[k], DefinicionValor(v.Valores[k], var.TipoVisual()), avisado);
    }
    return true;
}

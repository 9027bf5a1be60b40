/*
 * Reads a data file into a DatosSav and rebuilds it in the study in two passes, variables first
 * and cell values last. In the first pass each variable has its user-missing values turned into
 * marks, then its type settled, then it is created and given its labels. That order matters,
 * because the type check ignores cells that already hold a mark. Between the passes the records
 * are added, so the second pass has rows to write to. A Cambios gathers what was altered or
 * dropped along the way and is shown as one report at the end.
 */
#include "io/ImportacionSPSS.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include "io/FicheroTexto.h"
#include "io/InformeImportacion.h"
#include "io/FormatosSPSS.h"
#include "io/LectorSav.h"
#include "model/SpecialValues.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConversionTipo.h"
#include "study/Estudi.h"
#include "study/Workspace.h"

namespace {

constexpr int kCategorico = 1;
constexpr int kNumerico = 3;
constexpr int kAlfanumerico = 5;
constexpr std::size_t kMaxEtiqueta = 1024;

// Each "%s" of the translated text in turn.
std::string Componer(const std::string& plantilla, const std::vector<std::string>& partes) {
    std::string t = Traducir(plantilla);
    std::size_t desde = 0;
    for (const std::string& p : partes) {
        const std::size_t i = t.find("%s", desde);
        if (i == std::string::npos) break;
        t.replace(i, 2, p);
        // Resuming after the inserted part keeps a "%s" inside a label or name from being taken as
        // the next placeholder. With the parts "50%s" and "P1", "P1" still lands in the template's
        // own second slot.
        desde = i + p.size();
    }
    return t;
}

// When the file states no level (portable files never do): strings and
// labelled whole numbers are nominal, numbers with decimals and the others scale.
std::string Medida(const VariableSav& v) {
    if (!v.medida.empty()) return v.medida;
    int ancho = 0;
    int decimales = 0;
    AnchoYDecimales(v.formato, ancho, decimales);
    // Labels alone do not make a number nominal: with labels and 0 decimals it is "Nominal", with
    // labels and 2 decimals it is "Scale".
    return v.esTexto || (!v.conjuntoEtiquetas.empty() && decimales == 0) ? "Nominal" : "Scale";
}

std::string SinBlancosFinales(std::string t) {
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

// Writes a value label's value as a code definition: quoted text for strings and for dates, a
// plain number with the regional decimal sign otherwise. Dates go through the same TextoFechaSPSS
// as the cells in EscribirColumna, so the code and the cell text agree. A value that is not finite
// gives an empty definition, which AnadirCodigoSPSS passes over in silence.
std::string DefinicionCodigo(const VariableSav& v, int tipo, const EtiquetaValorSav& e) {
    if (v.esTexto) return "\"" + SinBlancosFinales(e.texto) + "\"";
    if (!std::isfinite(e.numero)) return {};
    if (tipo == kAlfanumerico) return "\"" + TextoFechaSPSS(e.numero, v.formato) + "\"";
    return numfmt::FloatToStr(e.numero, CurrentWorkspace().Regional.decimal);
}

// What the import changed or could not carry, for its closing message.
struct Cambios {
    std::vector<std::string> numericas;
    std::vector<std::string> ausentes;
    // Entries have the form "name: value", the value as TextoAusente writes it; missing values of
    // strings, and those beyond the third, end up here.
    std::vector<std::string> perdidos;
    std::vector<std::string> etiquetasAjenas;
    std::string ponderacion;
};

// The marks the user-missing values of a variable become, in the file's order.
constexpr double kMarcasAusentes[] = {kMarcaNS, kMarcaNC, kMarcaGuion};
constexpr const char* kTextosMarcas[] = {"+", "&", "-"};
// The length of both arrays above, which run in parallel. CodigoDe and the choice of setter in
// EtiquetaDeMarca spell out the same three marks in the same order, so a change here has to reach
// them too.
constexpr std::size_t kNumMarcas = 3;

bool EsMarca(double x) { return x <= kUmbralMarca; }

std::string Extremo(double x, const char* abierto) {
    return std::isinf(x) ? std::string(abierto) : numfmt::FloatToStr(x, CurrentWorkspace().Regional.decimal);
}

// A single value is stored as a range whose two ends are equal. An infinite end is an open one:
// minus infinity to 0 reads "LOWEST - 0", and 90 to infinity reads "90 - HIGHEST".
std::string TextoAusente(const AusenteSav& a) {
    if (a.esTexto) return "\"" + SinBlancosFinales(a.texto) + "\"";
    if (a.bajo == a.alto) return Extremo(a.bajo, "");
    return Extremo(a.bajo, "LOWEST") + " - " + Extremo(a.alto, "HIGHEST");
}

// The mark of a value, or -1 when no missing value of the variable holds it.
int MarcaDe(const std::vector<AusenteSav>& ausentes, double x) {
    // Both ends belong to the range, and the first range that holds x wins. Ranges past the third
    // have no mark, so their values stay as ordinary numbers.
    for (std::size_t k = 0; k < ausentes.size() && k < kNumMarcas; ++k)
        if (x >= ausentes[k].bajo && x <= ausentes[k].alto) return static_cast<int>(k);
    return -1;
}

// Whether the variable's values, the marks and blanks aside, are all codes:
// whole numbers from 0 to the largest 32-bit integer.
bool SonCodigos(const std::vector<double>& numeros) {
    // Marks are skipped here, so a -9 declared as missing does not spoil a column of codes once
    // MarcarAusentes has replaced it. An undeclared -9, or a 2.5, makes the answer false. An empty
    // column counts as codes.
    return std::all_of(numeros.begin(), numeros.end(), [](double x) {
        return !std::isfinite(x) || EsMarca(x) ||
               (x >= 0.0 && x <= std::numeric_limits<std::int32_t>::max() && std::nearbyint(x) == x);
    });
}

// The user-missing values of a number variable become its marks where the
// type holds marks; the others are listed as not carried.
void MarcarAusentes(VariableSav& v, int tipo, Cambios& cambios) {
    if (v.ausentes.empty()) return;
    const bool conMarcas = !v.esTexto && (tipo == kCategorico || tipo == 3 || tipo == 4);
    for (std::size_t k = 0; k < v.ausentes.size(); ++k) {
        const std::string texto = v.nombre + ": " + TextoAusente(v.ausentes[k]);
        // With missing values 8 and 9, the cells holding 8 become "+" and those holding 9 become
        // "&".
        if (conMarcas && k < kNumMarcas) cambios.ausentes.push_back(texto + " → " + kTextosMarcas[k]);
        else cambios.perdidos.push_back(texto);
    }
    if (!conMarcas) return;
    for (double& x : v.numeros) {
        // System-missing cells are not finite and are kept out of the search, since a range open
        // at one end could otherwise claim an infinite one. They stay as they are until
        // EscribirColumna makes them blank.
        const int marca = std::isfinite(x) ? MarcaDe(v.ausentes, x) : -1;
        if (marca >= 0) x = kMarcasAusentes[marca];
    }
}

// A label of a missing value names the rows of its mark in place of the
// variable's own text; when several labels fall on one mark the first wins.
using MarcasEtiquetadas = std::array<bool, kNumMarcas>;

// True means the label belongs to a missing value and must not become a code as well. That holds
// even when its text is blank or the mark already has a name: the label is then dropped, but still
// counts as dealt with. It looks the value up in v.ausentes, not in the cells, which by now hold
// marks.
bool EtiquetaDeMarca(TVariable& var, const VariableSav& v, const EtiquetaValorSav& e, MarcasEtiquetadas& dadas) {
    if (v.esTexto || !std::isfinite(e.numero)) return false;
    const int marca = MarcaDe(v.ausentes, e.numero);
    if (marca < 0) return false;
    const auto fijar = marca == 0   ? &TVariable::SetTextoNs
                       : marca == 1 ? &TVariable::SetTextoNc
                                    : &TVariable::SetTextoGuion;
    std::string etiqueta = e.etiqueta;
    RecortarBlancos(etiqueta);
    if (!etiqueta.empty() && !dadas[static_cast<std::size_t>(marca)]) {
        (var.*fijar)(etiqueta);
        dadas[static_cast<std::size_t>(marca)] = true;
    }
    return true;
}

// The marks have to be translated before the cast, because they are doubles with integer
// counterparts of their own. For the other values the cast is exact only because TipoDe leaves a
// number column categorical when SonCodigos has accepted it.
std::int32_t CodigoDe(double x) {
    if (!std::isfinite(x)) return kEnteroVacio;
    if (x == kMarcaNS) return kEnteroNS;
    if (x == kMarcaNC) return kEnteroNC;
    if (x == kMarcaGuion) return kEnteroGuion;
    return static_cast<std::int32_t>(x);
}

// The column's values go to the variable; a numeric column is turned into the
// study's marks where it stands, with no copy.
void EscribirColumna(TEstudi& e, int indice, VariableSav& v) {
    // The type is asked of the variable itself and selects the typed writer. The numeric branch
    // overwrites v.numeros, so the column should not be read again after this call.
    const int tipo = e.Variable(indice)->TipoVisual();
    if (v.esTexto) {
        std::vector<std::string> textos;
        textos.reserve(v.textos.size());
        for (const std::string& t : v.textos) textos.push_back(SinBlancosFinales(t));
        e.EscribirTextos(indice, 0, textos);
    } else if (tipo == kAlfanumerico) {
        std::vector<std::string> textos;
        textos.reserve(v.numeros.size());
        // Here the numbers are dates, written as text in the variable's own format; a
        // system-missing one becomes an empty string.
        for (double x : v.numeros) textos.push_back(std::isfinite(x) ? TextoFechaSPSS(x, v.formato) : std::string());
        e.EscribirTextos(indice, 0, textos);
    } else if (tipo == kCategorico) {
        std::vector<std::int32_t> codigos(v.numeros.size());
        std::transform(v.numeros.begin(), v.numeros.end(), codigos.begin(), CodigoDe);
        e.EscribirCodigos(indice, 0, codigos);
    } else {
        for (double& x : v.numeros)
            if (!std::isfinite(x)) x = kMarcaVacio;
        e.EscribirNumeros(indice, 0, v.numeros);
    }
}

// The type the variable takes: its format's and level's, but numeric when
// those say categorical and the values are not all codes.
int TipoDe(const VariableSav& v, const std::string& formato, Cambios& cambios) {
    const int tipo = TipoVariableSPSS(formato, Medida(v));
    // Relies on MarcarAusentes having run on v. A column holding 1, 2 and 2.5 turns numeric and is
    // listed in the report, where a cast to codes would have cut 2.5 down to 2.
    if (tipo != kCategorico || v.esTexto || SonCodigos(v.numeros)) return tipo;
    cambios.numericas.push_back(v.nombre);
    return kNumerico;
}

void Informar(const Cambios& c) {
    InformeImportacion informe;
    informe.AnadirLista(Traducir("Variables numéricas por valores que no son códigos (negativos, no enteros o fuera de "
                                 "rango)"),
                        c.numericas);
    informe.AnadirLista(Traducir("Valores ausentes de usuario como respuestas especiales"), c.ausentes);
    informe.AnadirLista(Traducir("Valores ausentes de usuario que no se han podido conservar"), c.perdidos);
    informe.AnadirLista(Traducir("Etiquetas de valor de otro tipo que su variable, no conservadas"), c.etiquetasAjenas);
    if (!c.ponderacion.empty()) informe.Anadir(Traducir("Variable de ponderación") + ": " + c.ponderacion);
    informe.Mostrar(kTituloAbrirSPSS);
}

bool FicheroVacio(const std::string& fichero) {
    std::error_code ec;
    // A path that is not a regular file, or whose size cannot be read, gives false, so LeerSav is
    // the one to meet the problem and give the reason.
    return std::filesystem::is_regular_file(fichero, ec) && std::filesystem::file_size(fichero, ec) == 0 && !ec;
}

}  // namespace

std::string NombreDeSPSS(const TEstudi& e, const std::string& nombre) {
    std::string n = nombre;
    for (char& c : n)
        if (c == '@') c = 'A';
        else if (c == '.') c = '_';
    std::string legible;
    e.NombreLegible(n, legible);
    return legible;
}

int CrearVariableSPSS(TEstudi& e, const std::string& nombre, const std::string& etiqueta, const std::string& formato,
                      const std::string& medida) {
    return CrearVariableSPSSDeTipo(e, nombre, etiqueta, formato, TipoVariableSPSS(formato, medida));
}

int CrearVariableSPSSDeTipo(TEstudi& e, const std::string& nombre, const std::string& etiqueta,
                            const std::string& formato, int tipo) {
    const int v = e.CrearVariable(NombreDeSPSS(e, nombre), kCategorico);
    // The variable starts out categorical and is converted when another type is wanted; a refused
    // conversion gives -1, like a failed creation.
    if (v < 0 || (tipo != kCategorico && !CambiarTipoVariable(e, v, tipo, false, true, false))) return -1;
    TVariable& var = *e.Variable(v);
    std::string texto = etiqueta;
    RecortarBlancos(texto);
    // A label made only of blanks leaves the variable's text untouched, and a longer one is cut to
    // kMaxEtiqueta characters.
    if (!texto.empty()) var.SetTexto(cp1252::Left(texto, kMaxEtiqueta));
    int ancho = 0;
    int decimales = 0;
    AnchoYDecimales(formato, ancho, decimales);
    var.TamCampo = ancho;
    if (tipo == 3 || tipo == 4) var.SetDecimales(decimales);
    return v;
}

void AnadirCodigoSPSS(TEstudi& e, int variable, const std::string& etiqueta, const std::string& definicion,
                      bool& avisado) {
    TVariable* v = e.Variable(variable);
    // A non-zero result from AnadirCodigo ends the work. On zero, a code already present with the
    // same label and definition is no cause for a message, and neither is a second refusal once
    // avisado is set.
    if (!v || definicion.empty() || v->AnadirCodigo(etiqueta, definicion) != 0 ||
        v->PosicionCodigoDefinido(etiqueta, definicion) >= 0 || avisado)
        return;
    avisado = true;
    MostrarError(Componer("No se ha podido insertar el código '%s' en la variable %s.%sCompruebe que la definición "
                          "del código se ajusta al tipo de la variable.",
                          {etiqueta, cp1252::Upper(v->Nombre()), "\r"}),
                 "Definición de código incorrecta");
}

bool ImportarEstudioSPSS(TEstudi& e, const std::string& fichero) {
    if (FicheroVacio(fichero)) {
        MostrarError(Traducir("El fichero") + " " + fichero + " " + Traducir("está vacío"), "Importación de datos");
        return false;
    }
    DatosSav datos;
    std::string motivo;
    if (!LeerSav(fichero, datos, motivo)) {
        MostrarError(Traducir("El fichero de datos no se ha podido importar.") + "\r" + fichero + "\r" + motivo,
                     kTituloAbrirSPSS);
        return false;
    }
    // Study index of each file variable, in file order; the second pass pairs indices[k] with
    // datos.variables[k].
    std::vector<int> indices;
    Cambios cambios;
    for (std::size_t k = 0; k < datos.variables.size(); ++k) {
        VariableSav& v = datos.variables[k];
        // A string variable is text whatever its format says.
        std::string formato = v.formato;
        if (v.esTexto && TipoVariableSPSS(formato, Medida(v)) != kAlfanumerico) {
            int ancho = 0;
            int decimales = 0;
            AnchoYDecimales(formato, ancho, decimales);
            // The replacement format keeps the width when there is one: width 12 gives "A12",
            // width 0 gives "A255".
            formato = "A" + std::to_string(ancho > 0 ? ancho : 255);
        }
        int tipo = TipoVariableSPSS(formato, Medida(v));
        // This first type only tells whether the column can hold marks; TipoDe then decides again
        // on the marked cells.
        MarcarAusentes(v, tipo, cambios);
        tipo = TipoDe(v, formato, cambios);
        // The study weights by a numeric variable.
        const bool pondera = static_cast<int>(k) == datos.ponderacion && !v.esTexto;
        // Done before the variable is created, so that its codes and cells are written as numbers
        // from the start.
        if (pondera && tipo == kCategorico) tipo = kNumerico;
        const int i = CrearVariableSPSSDeTipo(e, v.nombre, v.etiqueta, formato, tipo);
        if (i < 0) {
            MostrarError("No se pueden crear todas las variables", kTituloAbrirSPSS);
            return false;
        }
        indices.push_back(i);
        if (pondera && (tipo == kNumerico || tipo == 4)) {
            e.Opciones.VarPon = i;
            e.Opciones.Pon = true;
            cambios.ponderacion = e.NombreVariable(i);
        }
        bool avisado = false;
        const auto conjunto = datos.etiquetas.find(v.conjuntoEtiquetas);
        if (v.conjuntoEtiquetas.empty() || conjunto == datos.etiquetas.end()) continue;
        TVariable& var = *e.Variable(i);
        MarcasEtiquetadas dadas{};
        for (const EtiquetaValorSav& et : conjunto->second) {
            // A text label on a number variable, or the reverse, is reported and never tried as a
            // code.
            if (et.esTexto != v.esTexto) cambios.etiquetasAjenas.push_back(v.nombre + ": " + et.etiqueta);
            else if (!EtiquetaDeMarca(var, v, et, dadas))
                AnadirCodigoSPSS(e, i, et.etiqueta, DefinicionCodigo(v, tipo, et), avisado);
        }
    }
    if (datos.registros > 0 && e.AnadirRegistros(datos.registros) < 0) {
        MostrarError("No se pueden crear más registros de datos", kTituloAbrirSPSS);
        return false;
    }
    for (std::size_t k = 0; k < datos.variables.size(); ++k) {
        EscribirColumna(e, indices[k], datos.variables[k]);
        // Frees each column once it is written, so the file's data and the study's copy are not
        // both held whole to the end.
        datos.variables[k] = VariableSav{};
    }
    e.Descripcion = "Importación SPSS";
    e.Seleccionar("", "");
    Informar(cambios);
    return true;
}

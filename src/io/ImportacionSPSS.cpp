#include "io/ImportacionSPSS.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include "io/FicheroTexto.h"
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
    return v.esTexto || (!v.conjuntoEtiquetas.empty() && decimales == 0) ? "Nominal" : "Scale";
}

std::string SinBlancosFinales(std::string t) {
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

std::string DefinicionCodigo(const VariableSav& v, int tipo, const EtiquetaValorSav& e) {
    if (v.esTexto) return "\"" + SinBlancosFinales(e.texto) + "\"";
    if (!std::isfinite(e.numero)) return {};
    if (tipo == kAlfanumerico) return "\"" + TextoFechaSPSS(e.numero, v.formato) + "\"";
    return numfmt::FloatToStr(e.numero, CurrentWorkspace().Regional.decimal);
}

// The column's values go to the variable; a numeric column is turned into the
// study's marks where it stands, with no copy.
void EscribirColumna(TEstudi& e, int indice, VariableSav& v, int& noCaben) {
    const int tipo = e.Variable(indice)->TipoVisual();
    if (v.esTexto) {
        std::vector<std::string> textos;
        textos.reserve(v.textos.size());
        for (const std::string& t : v.textos) textos.push_back(SinBlancosFinales(t));
        e.EscribirTextos(indice, 0, textos);
    } else if (tipo == kAlfanumerico) {
        std::vector<std::string> textos;
        textos.reserve(v.numeros.size());
        for (double x : v.numeros) textos.push_back(std::isfinite(x) ? TextoFechaSPSS(x, v.formato) : std::string());
        e.EscribirTextos(indice, 0, textos);
    } else if (tipo == kCategorico) {
        std::vector<std::int32_t> codigos(v.numeros.size(), kEnteroVacio);
        for (std::size_t k = 0; k < v.numeros.size(); ++k) {
            const double r = std::nearbyint(v.numeros[k]);
            if (!std::isfinite(v.numeros[k])) continue;
            if (r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max())
                codigos[k] = static_cast<std::int32_t>(r);
            else
                ++noCaben;
        }
        e.EscribirCodigos(indice, 0, codigos);
    } else {
        for (double& x : v.numeros)
            if (!std::isfinite(x)) x = kMarcaVacio;
        e.EscribirNumeros(indice, 0, v.numeros);
    }
}

bool FicheroVacio(const std::string& fichero) {
    std::error_code ec;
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
    const int tipo = TipoVariableSPSS(formato, medida);
    const int v = e.CrearVariable(NombreDeSPSS(e, nombre), kCategorico);
    if (v < 0 || (tipo != kCategorico && !CambiarTipoVariable(e, v, tipo, false, true, false))) return -1;
    TVariable& var = *e.Variable(v);
    std::string texto = etiqueta;
    RecortarBlancos(texto);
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
    std::vector<int> indices;
    for (const VariableSav& v : datos.variables) {
        // A string variable is text whatever its format says.
        std::string formato = v.formato;
        if (v.esTexto && TipoVariableSPSS(formato, Medida(v)) != kAlfanumerico) {
            int ancho = 0;
            int decimales = 0;
            AnchoYDecimales(formato, ancho, decimales);
            formato = "A" + std::to_string(ancho > 0 ? ancho : 255);
        }
        const int i = CrearVariableSPSS(e, v.nombre, v.etiqueta, formato, Medida(v));
        if (i < 0) {
            MostrarError("No se pueden crear todas las variables", kTituloAbrirSPSS);
            return false;
        }
        indices.push_back(i);
        bool avisado = false;
        const auto conjunto = datos.etiquetas.find(v.conjuntoEtiquetas);
        if (v.conjuntoEtiquetas.empty() || conjunto == datos.etiquetas.end()) continue;
        const int tipo = e.Variable(i)->TipoVisual();
        for (const EtiquetaValorSav& et : conjunto->second)
            AnadirCodigoSPSS(e, i, et.etiqueta, DefinicionCodigo(v, tipo, et), avisado);
    }
    if (datos.registros > 0 && e.AnadirRegistros(datos.registros) < 0) {
        MostrarError("No se pueden crear más registros de datos", kTituloAbrirSPSS);
        return false;
    }
    int noCaben = 0;
    for (std::size_t k = 0; k < datos.variables.size(); ++k) {
        EscribirColumna(e, indices[k], datos.variables[k], noCaben);
        datos.variables[k] = VariableSav{};
    }
    if (noCaben > 0)
        MostrarError(Traducir("Hay valores que no caben en el tipo de su variable") + ": " + numfmt::IntToStr(noCaben),
                     kTituloAbrirSPSS);
    e.Descripcion = "Importación SPSS";
    e.Seleccionar("", "");
    return true;
}

#include "restructure/AlfaMultiple.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "macros/FicheroParametrosDialogo.h"
#include "restructure/ColumnasParametros.h"
#include "model/StringUtils.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "study/InterfazClaves.h"

namespace {

constexpr int kTipoMultiple = 2;
constexpr int kTipoAlfanumerico = 5;
constexpr int kMaxNombre = 20;

std::string Titulo() { return Traducir(kTituloAlfaMultiple); }

std::string Recortado(std::string texto) {
    RecortarBlancos(texto);
    return texto;
}

// "$" + the source's name, cut to the longest name; made unique by the study.
int CrearDestino(int fuente) {
    const std::string nombre = cp1252::Left("$" + VariablePorIndice(fuente)->Objeto->Nombre(), kMaxNombre);
    return CrearVariable(nombre, kTipoMultiple);
}

std::vector<char32_t> Caracteres(const std::string& texto) {
    std::vector<char32_t> c;
    for (std::size_t pos = 0; pos < texto.size();) c.push_back(cp1252::NextCodePoint(texto, pos));
    return c;
}

std::string Unir(const std::vector<int>& numeros) {
    if (numeros.empty()) return "&";
    std::string t;
    for (const int n : numeros) t += (t.empty() ? "" : ";") + std::to_string(n);
    return t;
}

void AnadirCodigoNumero(int variable, int n) { AnadirCodigo(EstudioActual(), variable, std::to_string(n), std::to_string(n)); }

// The pieces of L characters that read as whole numbers of 0 or more, each once, sorted.
std::vector<int> Piezas(const std::string& texto, int longitud) {
    std::set<int> valores;
    const std::vector<char32_t> c = Caracteres(texto);
    for (std::size_t inicio = 0; inicio + static_cast<std::size_t>(longitud) <= c.size();
         inicio += static_cast<std::size_t>(longitud)) {
        std::string pieza;
        for (std::size_t k = inicio; k < inicio + static_cast<std::size_t>(longitud); ++k) cp1252::AppendUtf8(pieza, c[k]);
        std::int32_t n = -1;
        if (TextoAEntero(pieza, n) && n >= 0) valores.insert(n);
    }
    return {valores.begin(), valores.end()};
}

}  // namespace

const TDescriptorDialogo& DescriptorAlfaMultiple() {
    static const TDescriptorDialogo d{
        .titulo = kTituloAlfaMultiple,
        .cabecera = kCabeceraAlfaMultiple,
        .codigo = 10,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Trabajo, PasoAceptacion::Arbol,
                  PasoAceptacion::Rejilla, PasoAceptacion::TablaVariables, PasoAceptacion::Modal,
                  PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

std::optional<int> LongitudFila(const TFilaAlfaMultiple& fila) {
    std::int32_t n = -1;
    const std::string t = Recortado(fila.longitud);
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        !TextoAEntero(t, n))
        return std::nullopt;
    return n;
}

bool HayVariablesAlfanumericas() {
    for (int i = 0; i < NumVariables(); ++i)
        if (VariablePorIndice(i)->Objeto->TipoVisual() == kTipoAlfanumerico) return true;
    MostrarMensaje(Traducir("El estudio no contiene variables Alfanuméricas."), Traducir("Conversión a Múltiples"));
    return false;
}

int ConvertirPorLongitud(int fuente, int longitud) {
    const int destino = CrearDestino(fuente);
    if (destino < 0 || longitud <= 0) return destino;
    std::set<int> vistos;
    for (int r = 0; r < NumRegistros(); ++r) {
        const std::vector<int> valores = Piezas(LeerValor(r, fuente), longitud);
        vistos.insert(valores.begin(), valores.end());
        EscribirValor(r, destino, Unir(valores));
    }
    for (const int n : vistos) AnadirCodigoNumero(destino, n);
    return destino;
}

int ConvertirPorCaracter(int fuente, const std::string& caracter) {
    const int destino = CrearDestino(fuente);
    const std::vector<char32_t> marca = Caracteres(caracter);
    if (destino < 0 || marca.size() != 1) return destino;
    std::size_t largo = 0;
    for (int r = 0; r < NumRegistros(); ++r) {
        const std::vector<char32_t> c = Caracteres(LeerValor(r, fuente));
        largo = std::max(largo, c.size());
        std::vector<int> posiciones;
        for (std::size_t k = 0; k < c.size(); ++k)
            if (c[k] == marca.front()) posiciones.push_back(static_cast<int>(k) + 1);
        EscribirValor(r, destino, Unir(posiciones));
    }
    for (std::size_t n = 1; n <= largo; ++n) AnadirCodigoNumero(destino, static_cast<int>(n));
    return destino;
}

void TAlfaMultiple::AnadirVariables(const std::vector<std::string>& nombres) {
    for (const std::string& n : nombres)
        if (std::none_of(Filas.begin(), Filas.end(), [&](const TFilaAlfaMultiple& f) { return f.nombre == n; }))
            Filas.push_back({.nombre = n});
}

EscritorParametros TAlfaMultiple::Escritor() const {
    EscritorParametros e(kCabeceraAlfaMultiple);
    e.LineaVacia();
    e.Linea(kVariablesColumnas);
    for (const TFilaAlfaMultiple& f : Filas) {
        e.Linea(f.nombre);
        e.Linea(f.longitud);
        e.Linea(f.valor);
    }
    e.LineaVacia();
    e.Linea(Conservar ? "true" : "false");
    return e;
}

bool TAlfaMultiple::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(kCabeceraAlfaMultiple, Traducir("El fichero no contiene información de conversiones."),
                        Titulo()))
        return false;
    Filas.clear();
    if (!LeerCabeceraColumnas(l, Titulo())) return false;
    std::string nombre;
    while (LeerNombreColumna(l, nombre)) {
        TFilaAlfaMultiple fila{.nombre = nombre};
        l.LeerLinea(fila.longitud);
        l.LeerLinea(fila.valor);
        if (VariableDeColumna(nombre, Titulo()) >= 0) Filas.push_back(fila);
    }
    std::string linea;
    Conservar = l.LeerLinea(linea) && Recortado(linea) == "true";
    return true;
}

std::optional<TRechazoDialogo> TAlfaMultiple::Validar() {
    std::string anotadas;
    for (const TFilaAlfaMultiple& f : Filas) {
        const std::optional<int> longitud = LongitudFila(f);
        if (!longitud) anotadas += f.nombre + " (L)\r";
        else if (*longitud == 0 && cp1252::Length(f.valor) != 1) anotadas += f.nombre + " (V)\r";
    }
    if (anotadas.empty()) return std::nullopt;
    const std::string pregunta = Traducir("Longitud o valor no definidos en las siguientes variables:") + "\r" +
                                 anotadas + Traducir("¿ Desea continuar ?");
    if (Preguntar(pregunta, Traducir("Aviso")) == kRespuestaSi) return std::nullopt;
    return TRechazoDialogo{.titulo = Titulo()};
}

bool TAlfaMultiple::Trabajar() {
    CursorEsperaScoped espera;
    for (const TFilaAlfaMultiple& f : Filas) {
        const int fuente = IndiceVariable(f.nombre);
        const std::optional<int> longitud = LongitudFila(f);
        if (fuente < 0 || !longitud) continue;
        int destino = -1;
        if (*longitud > 0) destino = ConvertirPorLongitud(fuente, *longitud);
        else if (cp1252::Length(f.valor) == 1) destino = ConvertirPorCaracter(fuente, f.valor);
        if (destino < 0) continue;
        if (!Conservar) BorrarVariable(IndiceVariable(f.nombre));
    }
    MarcarModificado(true);
    return true;
}

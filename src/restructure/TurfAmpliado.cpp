/*
 * Extends existing combination variables by one item at a time, making a new variable for each
 * size. Variables and Salidas are paired by position: the first gives the starting codes and the
 * record values, the second gives the items to add and the new names. Validar checks the outputs,
 * Trabajar gives codes to sources that have none, and AmpliarTurf then calls CrearTamano size by
 * size. Each size takes its codes from the variable made just before it, so the sizes must be
 * built in ascending order.
 */
#include "restructure/TurfAmpliado.h"

#include <algorithm>
#include <charconv>

#include "macros/FicheroParametrosDialogo.h"
#include "platform/NumberFormat.h"
#include "restructure/SeccionColumnas.h"
#include "restructure/Turf.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "tabulation/CodificacionUnitaria.h"

namespace {

constexpr const char* kVariablesSalida = "Variables de salida";
constexpr const char* kClaveCombinados = "COMBINADOS=";

std::string Titulo() { return Traducir(kTituloTurfAmpliado); }

// The whole text has to be one integer: "-3" passes, while "", " 12", "12a" and a number too large
// for long long fail.
bool Entero(std::string_view t, long long& valor) {
    const auto [fin, error] = std::from_chars(t.data(), t.data() + t.size(), valor);
    return !t.empty() && error == std::errc() && fin == t.data() + t.size();
}

// One code of an output variable. Keeping the definition as a number means items are compared by
// value, so "07" and "7" count as the same item.
struct TItem {
    long long valor;
    std::string etiqueta;
};

// The items of an output variable; none when a definition is no integer.
std::optional<std::vector<TItem>> Items(int variable) {
    const TVariable& v = *VariablePorIndice(variable)->Objeto;
    std::vector<TItem> r;
    // A variable without codes gives an empty list, which differs from the nullopt that makes
    // callers refuse or skip the variable.
    for (int c = 0; c < v.NumCodigos(); ++c) {
        long long n = 0;
        if (!Entero(v.DefinicionCodigo(c), n)) return std::nullopt;
        r.push_back({n, v.EtiquetaCodigo(c)});
    }
    return r;
}

// The first cuantos items of a combination's definition.
std::vector<long long> Primeros(const std::string& definicion, int cuantos) {
    std::vector<long long> r;
    const char separador = CurrentWorkspace().Regional.list;
    std::size_t desde = 0;
    // Parts that are not integers are passed over and do not count towards cuantos. With ';' as
    // the list separator, "3;8;5" and cuantos = 2 give 3 and 8.
    while (static_cast<int>(r.size()) < cuantos && desde <= definicion.size()) {
        // When no separator is left, find returns npos and the minimum turns it into the end of
        // the text, so the last part is read as well. Then desde goes one past the size, which
        // ends the loop.
        const std::size_t fin = std::min(definicion.find(separador, desde), definicion.size());
        long long n = 0;
        if (Entero(std::string_view(definicion).substr(desde, fin - desde), n)) r.push_back(n);
        desde = fin + 1;
    }
    return r;
}

// The codes grow from actual, the variable of size s - 1, while the type and the values come from
// combinada. An output named O1 gives O1_3C for s = 3. The result is the new index, or -1 when the
// variable could not be created.
int CrearTamano(int actual, int combinada, const TVariable& salida, const std::vector<TItem>& items, int s) {
    const int nueva =
        CrearVariable(salida.Nombre() + "_" + numfmt::IntToStr(s) + "C", VariablePorIndice(combinada)->Objeto->TipoVisual());
    if (nueva < 0) return -1;
    const TVariable& fuente = *VariablePorIndice(actual)->Objeto;
    TVariable& v = *VariablePorIndice(nueva)->Objeto;
    TformBarPro::Iniciar(v.Nombre(), fuente.NumCodigos());
    for (int c = 0; c < fuente.NumCodigos(); ++c) {
        const std::string d = fuente.DefinicionCodigo(c);
        const std::string b = fuente.EtiquetaCodigo(c);
        // When the start is 0 items the first size is 1, so nothing counts as held and each code
        // takes every item.
        const std::vector<long long> tiene = Primeros(d, s - 1);
        // Where ';' is the list separator, code "1;2" with items 1, 2, 3 and s = 3 adds just
        // "1;2;3". Order matters and repeats are not merged: "1;3" would add "1;3;2" as a code of
        // its own.
        for (const TItem& i : items)
            if (std::find(tiene.begin(), tiene.end(), i.valor) == tiene.end())
                v.AnadirCodigo(b + "/" + i.etiqueta, d + ";" + numfmt::IntToStr(i.valor));
        TformBarPro::Avanzar();
    }
    CopiarValoresActivos(combinada, nueva);
    TformBarPro::Terminar();
    return nueva;
}

}  // namespace

// The palabra is the same as in DescriptorTurf; the header and the codigo are what differ.
const TDescriptorDialogo& DescriptorTurfAmpliado() {
    static const TDescriptorDialogo d{
        .titulo = kTituloTurfAmpliado,
        .cabecera = kCabeceraTurfAmpliado,
        .palabra = "agrbin",
        .interprete = true,
        .codigo = 134,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo,
                  PasoAceptacion::PasoMacro, PasoAceptacion::Refrescos, PasoAceptacion::Modificado,
                  PasoAceptacion::Modal, PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

std::vector<int> AmpliarTurf(const std::vector<TParejaTurf>& parejas, int combinados, int maximo) {
    std::vector<int> creadas;
    for (const TParejaTurf& p : parejas) {
        const int combinada = IndiceVariable(p.combinada);
        const int salida = IndiceVariable(p.salida);
        // A pair with an unknown name, or with an output whose codes are not all integers, is
        // skipped and the other pairs go on.
        if (combinada < 0 || salida < 0) continue;
        const auto items = Items(salida);
        if (!items) continue;
        int actual = combinada;
        // With combinados = 2 and maximo = 4 this makes size 3 from the original and size 4 from
        // size 3. A maximo not above combinados makes nothing.
        for (int s = combinados + 1; s <= maximo; ++s) {
            const int nueva = CrearTamano(actual, combinada, *VariablePorIndice(salida)->Objeto, *items, s);
            // The next size would need the codes of the one that failed, so this pair ends here;
            // the sizes already made stay.
            if (nueva < 0) break;
            creadas.push_back(nueva);
            actual = nueva;
        }
    }
    EstudioActual().Modificado = true;
    return creadas;
}

void TTurfAmpliado::Restablecer() {
    Variables.clear();
    NombreOculto = NombreVariableLibre(kRaizTurf);
    ValorOculto.clear();
}

EscritorParametros TTurfAmpliado::Escritor() const {
    EscritorParametros e(kCabeceraTurfAmpliado);
    e.LineaVacia();
    e.Linea(kSeccionVariablesColumnas);
    for (const std::string& v : Variables) e.Linea(v);
    e.LineaVacia();
    e.Linea(NombreOculto);
    e.Linea(ValorOculto);
    e.Linea(kVariablesSalida);
    for (const std::string& v : Salidas) e.Linea(v);
    // This empty line ends the list of outputs for Leer; without it the two count lines would be
    // read as variable names.
    e.LineaVacia();
    e.Linea(kClaveCombinados + numfmt::IntToStr(Combinados));
    e.Linea(kClaveMaximoTurf + numfmt::IntToStr(Maximo));
    return e;
}

bool TTurfAmpliado::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(kCabeceraTurfAmpliado, Traducir("El fichero no contiene información de ampliar Turf"),
                        Titulo()))
        return false;
    Restablecer();
    if (!LeerSeccionColumnas(l, Titulo(), Variables)) return false;
    std::string linea;
    if (l.LeerLinea(linea)) NombreOculto = linea;
    if (l.LeerLinea(linea)) ValorOculto = linea;
    // A text that stops before the outputs is still accepted, and Salidas, Combinados and Maximo
    // keep their earlier values because Restablecer does not touch them.
    if (!l.LeerLinea(linea) || linea != kVariablesSalida) return true;
    // LeerNombresColumnas appends, so names from an earlier use have to go first.
    Salidas.clear();
    LeerNombresColumnas(l, Titulo(), Salidas);
    int n = 0;
    // Each count is looked for on its own line only. Values out of range are brought into it, so
    // "COMBINADOS=14" gives 10 and a maximum below 1 gives 1; a line that does not match or parse
    // leaves its field unchanged.
    if (l.LeerLinea(linea) && linea.starts_with(kClaveCombinados) &&
        LeerEnteroDeLinea(linea.substr(std::string(kClaveCombinados).size()), n))
        Combinados = std::clamp(n, 0, kMaxCombinadosTurf);
    if (l.LeerLinea(linea) && linea.starts_with(kClaveMaximoTurf) &&
        LeerEnteroDeLinea(linea.substr(std::string(kClaveMaximoTurf).size()), n))
        Maximo = std::max(n, 1);
    return true;
}

std::optional<TRechazoDialogo> TTurfAmpliado::Validar() {
    if (Variables.empty()) return Rechazar(Traducir("Debe definir variables a analizar"), Titulo());
    // Surplus outputs are allowed, but there must be one for each variable, because Salidas[k] is
    // indexed without a check both below and in Trabajar.
    if (Salidas.size() < Variables.size())
        return Rechazar(Traducir("Cada variable a combinar necesita su variable de salida"), Titulo());
    for (std::size_t k = 0; k < Variables.size(); ++k) {
        const int salida = IndiceVariable(Salidas[k]);
        if (salida < 0)
            return Rechazar(Traducir("La variable") + " " + Salidas[k] + " " + Traducir("no existe"), Titulo());
        // Only success matters here. AmpliarTurf reads the items again and would silently skip a
        // pair that fails, so this is where the user hears of it.
        if (!Items(salida))
            return Rechazar(Traducir("Los códigos de la variable de salida") + " " + Salidas[k] + " " +
                                Traducir("han de ser números enteros"),
                            Titulo());
    }
    return std::nullopt;
}

bool TTurfAmpliado::Trabajar() {
    std::vector<std::string> sinCodigos;
    // New codes are built by extending existing ones, so a source without codes would yield
    // variables without codes. Such sources are coded first in a single call, and its failure
    // stops the work before any size is built.
    for (const std::string& v : Variables)
        if (const int i = IndiceVariable(v); i >= 0 && VariablePorIndice(i)->Objeto->NumCodigos() == 0)
            sinCodigos.push_back(v);
    if (!sinCodigos.empty() && !CodificacionUnitaria(sinCodigos)) return false;
    std::vector<TParejaTurf> parejas;
    for (std::size_t k = 0; k < Variables.size(); ++k) parejas.push_back({Variables[k], Salidas[k]});
    AmpliarTurf(parejas, Combinados, Maximo);
    return true;
}

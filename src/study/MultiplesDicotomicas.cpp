/*
 * Finds sets of 0/1 variables whose names share a root and folds each set into one
 * multiple-response variable. Detection filters repeated name prefixes and writes the survivors as
 * group texts, which are all the building half needs, so a caller may supply its own. Building
 * reads the members' columns as small state codes, turns them into a code list per record, then
 * moves the new variable and deletes the members. Member positions are taken once at the start of
 * a build and go stale when variables move, so the order of those steps matters.
 */
#include "study/MultiplesDicotomicas.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "model/SpecialValues.h"
#include "model/StringUtils.h"
#include "model/VariableEntera.h"
#include "model/VariableMultiple.h"
#include "model/VariableReal.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/InterfazClaves.h"
#include "study/MantenimientoFormulas.h"

namespace {

constexpr std::int32_t kGuion = kEnteroGuion;
constexpr std::int32_t kNoContesta = kEnteroNC;
constexpr int kTipoMultiple = 2;
constexpr const char* kTituloCreando = "Creando variables múltiples";

// What a member holds at a record.
enum Estado : std::uint8_t { kCero, kUno, kEstadoGuion, kEstadoVacio, kOtro };

Estado EstadoTexto(const std::string& x) {
    if (x == "0") return kCero;
    if (x == "1") return kUno;
    if (x == "-") return kEstadoGuion;
    return x.empty() ? kEstadoVacio : kOtro;
}

template <typename T>
Estado EstadoValor(T v) {
    using Marcas = TMarcas<T>;
    if (v == T(0)) return kCero;
    if (v == T(1)) return kUno;
    if (v == Marcas::kGuion) return kEstadoGuion;
    return Marcas::EsVacioPropio(v) ? kEstadoVacio : kOtro;
}

template <typename T>
void EstadosDeColumna(const TVariableValores<T>& v, int n, std::vector<std::uint8_t>& estados) {
    std::vector<T> valores(static_cast<std::size_t>(n));
    v.LeerValores(0, n, valores.data());
    for (std::size_t r = 0; r < valores.size(); ++r) estados[r] = EstadoValor(valores[r]);
}

// The stored value of every record as a member reads it: the coded and
// numeric columns in one read, any other variable record by record.
std::vector<std::uint8_t> Estados(const TEstudi& e, int indice) {
    const int n = e.NumRegistros();
    std::vector<std::uint8_t> estados(static_cast<std::size_t>(n));
    const TVariable* v = e.Variable(indice);
    if (const auto* entera = dynamic_cast<const TVariableEntera*>(v)) {
        EstadosDeColumna(*entera, n, estados);
    } else if (const auto* real = dynamic_cast<const TVariableReal*>(v)) {
        EstadosDeColumna(*real, n, estados);
    } else {
        for (int r = 0; r < n; ++r) estados[static_cast<std::size_t>(r)] = EstadoTexto(e.LeerValorBruto(r, indice));
    }
    return estados;
}

// Every record "0", "1" or "-" (or blank, when blanks count).
bool TodosEn(const TEstudi& e, int indice, bool vacioEsGuion) {
    // The index may be the negative result of a failed name lookup. The record check is needed
    // because all_of over nothing is true, which would make any variable of an empty study pass.
    if (indice < 0 || e.NumRegistros() == 0) return false;
    const std::vector<std::uint8_t> estados = Estados(e, indice);
    // Relies on the order of Estado. With blanks allowed the limit is 3, so states 0, 1 and 3
    // pass; otherwise it is 2 and the 3 fails.
    const std::uint8_t tope = vacioEsGuion ? kEstadoVacio : kEstadoGuion;
    return std::all_of(estados.begin(), estados.end(), [tope](std::uint8_t s) { return s <= tope; });
}

bool SoloDigitos(std::string_view texto) {
    return !texto.empty() && std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Another study keeps the root only as a multiple-response variable of that name.
bool RaizEnOtro(const TEstudi& otro, const std::string& raiz) {
    if (otro.IndiceVariable(raiz + "_") >= 0) return false;
    const int v = otro.IndiceVariable(raiz);
    return v >= 0 && otro.TipoDato(v) == kTipoMultiple;
}

bool RaizLibre(const TEstudi& e, const std::string& raiz, bool avisar) {
    if (e.IndiceVariable(raiz) < 0) return true;
    if (avisar)
        MostrarError("Existe la variable " + raiz + " que tiene la misma raíz en el nombre\rque las variables "
                     "múltiples detectadas: " + raiz + "_*",
                     "Error por raíz comun");
    return false;
}

// The root and its members' numbers, empty when no variable is a member.
std::string TextoGrupo(const TEstudi& e, const std::string& raiz, bool vaciosComoGuion) {
    const std::string prefijo = cp1252::Upper(raiz) + "_";
    std::string grupo;
    for (int i = 0; i < e.NumVariables(); ++i) {
        const std::string nombre = e.NombreVariable(i);
        // A name must be longer than the prefix, so that a number part is left to test. For root
        // P5 the prefix is "P5_": p5_1 passes, while P50_1 and a bare P5_ do not.
        if (nombre.size() <= prefijo.size() || cp1252::Upper(nombre.substr(0, prefijo.size())) != prefijo) continue;
        const std::string numero = nombre.substr(prefijo.size());
        // A variable with other values is left out without spoiling the group: if P5_1 and P5_3
        // are binary and P5_2 holds a 7, the result is "P5;1;3". Numbers follow the order of the
        // variables in the study, and one member is enough.
        if (SoloDigitos(numero) && TodosEn(e, i, vaciosComoGuion)) grupo += ";" + numero;
    }
    return grupo.empty() ? grupo : raiz + grupo;
}

struct Miembro {
    std::string nombre;
    std::int32_t numero = 0;
    int indice = -1;
};

std::vector<Miembro> Miembros(const TEstudi& e, const std::vector<std::string>& partes) {
    std::vector<Miembro> miembros;
    // Element 0 is the root. A number with no matching variable, or one that does not convert, is
    // skipped silently: "P5;1;9" without a P5_9 gives one member.
    for (std::size_t k = 1; k < partes.size(); ++k) {
        Miembro m;
        m.nombre = partes[0] + "_" + partes[k];
        m.indice = e.IndiceVariable(m.nombre);
        if (m.indice >= 0 && TextoAEntero(partes[k], m.numero)) miembros.push_back(m);
    }
    return miembros;
}

// The codes of every record from the members' columns, stored in one step.
void RellenarRegistros(TEstudi& e, int indice, const std::vector<Miembro>& miembros, const TReglasBinarias& reglas) {
    const int n = e.NumRegistros();
    std::vector<std::vector<std::uint8_t>> columnas;
    columnas.reserve(miembros.size());
    bool conVacios = false;
    for (const Miembro& m : miembros) {
        columnas.push_back(Estados(e, m.indice));
        const auto& c = columnas.back();
        conVacios = conVacios ||
                    std::all_of(c.begin(), c.end(), [](std::uint8_t s) { return s <= kEstadoVacio; });
    }
    std::vector<int> registros(static_cast<std::size_t>(n));
    // The codes of all records lie end to end in numeros, and fines[r] is the position just past
    // those of record r. Codes 1 and 3 for record 0 and a dash for record 1 give fines 2 and 3.
    std::vector<std::uint32_t> fines(static_cast<std::size_t>(n));
    std::vector<std::int32_t> numeros;
    numeros.reserve(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r) {
        const std::size_t antes = numeros.size();
        bool indeciso = false;
        for (std::size_t k = 0; k < miembros.size(); ++k) {
            const std::uint8_t s = columnas[k][static_cast<std::size_t>(r)];
            // Assigned, not accumulated, so the order of the members counts: values "-", "0" leave
            // it false and "0", "-" leave it true.
            indeciso = s > kUno;
            if (s == kUno) numeros.push_back(miembros[k].numero);
        }
        const bool sinCodigos = numeros.size() == antes;
        if (reglas.guionSinCodigos) {
            if (sinCodigos) numeros.push_back(kGuion);
        } else if (conVacios && sinCodigos) {
            // Reached when no member is at 1: "0", "-" gives the dash and "0", "0" gives
            // kNoContesta. A record that has codes keeps just those when conVacios is set.
            numeros.push_back(indeciso ? kGuion : kNoContesta);
        } else if (!conVacios && indeciso) {
            // Here the dash may follow real codes: members 1 and 2 at "1", "-" store 1 and the
            // dash. A record of zeros adds nothing, so its entry in fines equals the previous one.
            numeros.push_back(kGuion);
        }
        registros[static_cast<std::size_t>(r)] = r;
        fines[static_cast<std::size_t>(r)] = static_cast<std::uint32_t>(numeros.size());
    }
    if (auto* m = dynamic_cast<TVariableMultiple*>(e.Variable(indice))) m->SetValoresNumeros(registros, fines, numeros);
}

// A member that weights the study, or that another variable's formula names,
// is said before it goes.
void AvisarUsos(const TEstudi& e, const std::vector<Miembro>& miembros) {
    for (const Miembro& m : miembros) {
        // The stored positions must still be valid here, so this has to run before the members are
        // moved or deleted. VarPon is compared as a position too, and counts just while Pon is on.
        if (m.indice == e.Opciones.VarPon && e.Opciones.Pon)
            MostrarMensaje(Traducir("La variable") + " " + m.nombre + " " +
                               Traducir("pondera el estudio: el estudio deja de estar ponderado"),
                           Traducir(kTituloCreando));
        const int usa = VariableQueReferencia(e, m.nombre, m.indice);
        if (usa >= 0)
            MostrarMensaje(Traducir("La variable") + " " + m.nombre + " " + Traducir("se usa en la variable") + " " +
                               e.NombreVariable(usa) + ", " + Traducir("que deja de encontrarla"),
                           Traducir(kTituloCreando));
    }
}

}  // namespace

std::vector<std::string> PartesGrupo(const std::string& grupo) {
    std::vector<std::string> partes;
    // The loop ends after the piece with no ";" behind it, so there is at least one element and
    // partes[0] can be read without a check. "P5;" gives P5 and an empty text.
    for (std::size_t inicio = 0;;) {
        const std::size_t fin = grupo.find(';', inicio);
        partes.push_back(grupo.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio));
        if (fin == std::string::npos) return partes;
        inicio = fin + 1;
    }
}

bool EsBinaria(const TEstudi& e, const std::string& nombre) { return TodosEn(e, e.IndiceVariable(nombre), false); }

bool EsBinariaConVacios(const TEstudi& e, const std::string& nombre) {
    return TodosEn(e, e.IndiceVariable(nombre), true);
}

std::vector<std::string> DetectarGruposBinarios(TEstudi& e, const TReglasBinarias& reglas) {
    std::vector<std::string> nombres;
    for (int i = 0; i < e.NumVariables(); ++i) nombres.push_back(e.NombreVariable(i));
    std::vector<std::string> raices = PrefijosRepetidos(nombres);
    // An upper bound, since each pass advances once per root still left. Ten roots with another
    // study announce 30 steps; if four pass the first filter, at most 18 are made.
    const int pasos = static_cast<int>(raices.size()) * (reglas.otro ? 3 : 2);
    TformBarPro::Iniciar("buscando variables múltiples", pasos);
    const auto filtrar = [&](auto&& conservar) {
        std::vector<std::string> quedan;
        for (const std::string& r : raices) {
            if (conservar(r)) quedan.push_back(r);
            TformBarPro::Avanzar();
        }
        raices = std::move(quedan);
    };
    // Runs before the clash check, so a root rejected here never raises the clash message.
    if (reglas.otro) filtrar([&](const std::string& r) { return RaizEnOtro(*reglas.otro, r); });
    filtrar([&](const std::string& r) { return RaizLibre(e, r, reglas.avisarRaiz); });
    std::vector<std::string> grupos;
    for (const std::string& r : raices) {
        std::string grupo = TextoGrupo(e, r, reglas.vaciosComoGuion);
        if (!grupo.empty()) grupos.push_back(std::move(grupo));
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    return grupos;
}

void CrearGruposBinarios(TEstudi& e, const std::vector<std::string>* grupos, const TReglasBinarias& reglas) {
    std::vector<std::string> detectados;
    // A detected list is local but lives until the function ends, so the pointer stays valid for
    // the loop below.
    if (!grupos || grupos->empty()) {
        detectados = DetectarGruposBinarios(e, reglas);
        grupos = &detectados;
    }
    if (grupos->empty()) return;
    TformBarPro::Iniciar(kTituloCreando, static_cast<int>(grupos->size()));
    for (const std::string& g : *grupos) {
        CrearMultipleDeBinarias(e, g, reglas);
        TformBarPro::Avanzar();
    }
    if (reglas.seleccionarTodos) e.Seleccionar("", "");
    e.Modificado = true;
    TformBarPro::Terminar();
}

std::vector<std::string> DetectarMultiples(TEstudi& e, const TEstudi* otro) {
    return DetectarGruposBinarios(e, {.otro = otro});
}

void CrearMultiples(TEstudi& e, const TEstudi* otro, const std::vector<std::string>* grupos) {
    CrearGruposBinarios(e, grupos, {.otro = otro});
}

bool CrearMultipleDeBinarias(TEstudi& e, const std::string& grupo, const TReglasBinarias& reglas) {
    const std::vector<std::string> partes = PartesGrupo(grupo);
    // Positions are resolved before the new variable exists and used after it, so creating a
    // variable must not shift the existing ones.
    const std::vector<Miembro> miembros = Miembros(e, partes);
    const int indice = e.CrearVariable(partes[0], kTipoMultiple);
    if (indice < 0) return false;
    for (std::size_t k = 0; k < miembros.size(); ++k) {
        const std::string etiqueta = e.Variable(miembros[k].indice)->Texto();
        // A member without a text is labelled by its place in the group, not by its number:
        // unlabelled P5_2 and P5_4 get labels "1" and "2" with codes 2 and 4.
        AnadirCodigo(e, indice, etiqueta.empty() ? std::to_string(k + 1) : etiqueta,
                     std::to_string(miembros[k].numero));
    }
    RellenarRegistros(e, indice, miembros, reglas);
    // front() and back() below need a member; without one the new variable stays where it was
    // created.
    if (miembros.empty()) return true;
    TVariable* nueva = e.Variable(indice);
    nueva->ColumnaInicial = e.Variable(miembros.front().indice)->ColumnaInicial;
    nueva->ColumnaFinal = e.Variable(miembros.back().indice)->ColumnaFinal;
    AvisarUsos(e, miembros);
    MoverVariable(e, indice, miembros.front().indice, false);
    // The move may have shifted positions, and each deletion can shift them again, so members are
    // looked up by name instead of by their stored index.
    for (auto m = miembros.rbegin(); m != miembros.rend(); ++m) e.BorrarVariable(e.IndiceVariable(m->nombre));
    // Done after the deletions, so that formulas are compiled against the final set and order of
    // variables.
    RecompilarExpresiones(e, false);
    e.Modificado = true;
    return true;
}

void FijarCodigosMultiple(TEstudi& e, int registro, int indice, const TIntegerList& codigos) {
    auto* m = dynamic_cast<TVariableMultiple*>(e.Variable(indice));
    if (!m) return;
    m->SetValorCodigos(registro, codigos);
    e.Modificado = true;
}

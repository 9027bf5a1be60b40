#include "study/MultiplesDicotomicas.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "model/StringUtils.h"
#include "model/VariableMultiple.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/InterfazClaves.h"
#include "study/MantenimientoFormulas.h"

namespace {

constexpr std::int32_t kGuion = -5;
constexpr std::int32_t kNoContesta = -4;
constexpr int kTipoMultiple = 2;

bool TodosEn(const TEstudi& e, const std::string& nombre, bool vacioEsGuion) {
    const int v = e.IndiceVariable(nombre);
    if (v < 0 || e.NumRegistros() == 0) return false;
    for (int r = 0; r < e.NumRegistros(); ++r) {
        const std::string x = e.LeerValorBruto(r, v);
        if (x == "0" || x == "1" || x == "-" || (vacioEsGuion && x.empty())) continue;
        return false;
    }
    return true;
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

bool RaizLibre(const TEstudi& e, const std::string& raiz) {
    if (e.IndiceVariable(raiz) < 0) return true;
    MostrarError("Existe la variable " + raiz + " que tiene la misma raíz en el nombre\rque las variables "
                 "múltiples detectadas: " + raiz + "_*",
                 "Error por raíz comun");
    return false;
}

// The root and its members' numbers, empty when no variable is a member.
std::string TextoGrupo(const TEstudi& e, const std::string& raiz) {
    const std::string prefijo = cp1252::Upper(raiz) + "_";
    std::string grupo;
    for (int i = 0; i < e.NumVariables(); ++i) {
        const std::string nombre = e.NombreVariable(i);
        if (nombre.size() <= prefijo.size() || cp1252::Upper(nombre.substr(0, prefijo.size())) != prefijo) continue;
        const std::string numero = nombre.substr(prefijo.size());
        if (SoloDigitos(numero) && (EsBinaria(e, nombre) || EsBinariaConVacios(e, nombre))) grupo += ";" + numero;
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
    for (std::size_t k = 1; k < partes.size(); ++k) {
        Miembro m;
        m.nombre = partes[0] + "_" + partes[k];
        m.indice = e.IndiceVariable(m.nombre);
        if (m.indice >= 0 && TextoAEntero(partes[k], m.numero)) miembros.push_back(m);
    }
    return miembros;
}

void RellenarRegistros(TEstudi& e, int indice, const std::vector<Miembro>& miembros) {
    const bool conVacios = std::any_of(miembros.begin(), miembros.end(),
                                       [&](const Miembro& m) { return EsBinariaConVacios(e, m.nombre); });
    TIntegerList codigos;
    for (int r = 0; r < e.NumRegistros(); ++r) {
        codigos.Clear();
        bool indeciso = false;
        for (const Miembro& m : miembros) {
            const std::string x = e.LeerValor(r, m.indice);
            indeciso = x != "1" && x != "0";
            if (x == "1") codigos.Anadir(m.numero);
        }
        if (conVacios && codigos.Count() == 0)
            codigos.Anadir(indeciso ? kGuion : kNoContesta);
        else if (!conVacios && indeciso)
            codigos.Anadir(kGuion);
        FijarCodigosMultiple(e, r, indice, codigos);
    }
}

}  // namespace

bool EsBinaria(const TEstudi& e, const std::string& nombre) { return TodosEn(e, nombre, false); }

bool EsBinariaConVacios(const TEstudi& e, const std::string& nombre) { return TodosEn(e, nombre, true); }

std::vector<std::string> DetectarMultiples(TEstudi& e, const TEstudi* otro) {
    std::vector<std::string> nombres;
    for (int i = 0; i < e.NumVariables(); ++i) nombres.push_back(e.NombreVariable(i));
    std::vector<std::string> raices = PrefijosRepetidos(nombres);
    const int pasos = static_cast<int>(raices.size()) * (otro ? 3 : 2);
    TformBarPro::Iniciar("buscando variables múltiples", pasos);
    const auto filtrar = [&](auto&& conservar) {
        std::vector<std::string> quedan;
        for (const std::string& r : raices) {
            if (conservar(r)) quedan.push_back(r);
            TformBarPro::Avanzar();
        }
        raices = std::move(quedan);
    };
    if (otro) filtrar([&](const std::string& r) { return RaizEnOtro(*otro, r); });
    filtrar([&](const std::string& r) { return RaizLibre(e, r); });
    std::vector<std::string> grupos;
    for (const std::string& r : raices) {
        std::string grupo = TextoGrupo(e, r);
        if (!grupo.empty()) grupos.push_back(std::move(grupo));
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    return grupos;
}

void CrearMultiples(TEstudi& e, const TEstudi* otro, const std::vector<std::string>* grupos) {
    std::vector<std::string> detectados;
    if (!grupos || grupos->empty()) {
        detectados = DetectarMultiples(e, otro);
        grupos = &detectados;
    }
    if (grupos->empty()) return;
    TformBarPro::Iniciar("Creando variables múltiples", static_cast<int>(grupos->size()));
    for (const std::string& g : *grupos) {
        CrearMultipleDeBinarias(e, g);
        TformBarPro::Avanzar();
    }
    e.Seleccionar("", "");
    e.Modificado = true;
    TformBarPro::Terminar();
}

bool CrearMultipleDeBinarias(TEstudi& e, const std::string& grupo) {
    std::vector<std::string> partes;
    for (std::size_t inicio = 0;;) {
        const std::size_t fin = grupo.find(';', inicio);
        partes.push_back(grupo.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio));
        if (fin == std::string::npos) break;
        inicio = fin + 1;
    }
    const std::vector<Miembro> miembros = Miembros(e, partes);
    const int indice = e.CrearVariable(partes[0], kTipoMultiple);
    if (indice < 0) return false;
    for (std::size_t k = 0; k < miembros.size(); ++k) {
        const std::string etiqueta = e.Variable(miembros[k].indice)->Texto();
        AnadirCodigo(e, indice, etiqueta.empty() ? std::to_string(k + 1) : etiqueta,
                     std::to_string(miembros[k].numero));
    }
    RellenarRegistros(e, indice, miembros);
    if (miembros.empty()) return true;
    TVariable* nueva = e.Variable(indice);
    nueva->ColumnaInicial = e.Variable(miembros.front().indice)->ColumnaInicial;
    nueva->ColumnaFinal = e.Variable(miembros.back().indice)->ColumnaFinal;
    MoverVariable(e, indice, miembros.front().indice, false);
    for (auto m = miembros.rbegin(); m != miembros.rend(); ++m) e.BorrarVariable(e.IndiceVariable(m->nombre));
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

#include "restructure/AgrupRegVar.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>

#include "macros/FicheroParametrosDialogo.h"
#include "model/CodComList.h"
#include "model/StringUtils.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "restructure/CopiaSubfichero.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/AbrirEstudio.h"
#include "study/EstudioActual.h"
#include "study/FicheroEstudio.h"
#include "transform/ProgresoTemporizado.h"

namespace {

constexpr const char* kDestino = "DESTINO ";
constexpr const char* kVarAgrup = "VAR AGRUP ";
constexpr const char* kVarPivote = "VAR PIVOTE ";
constexpr const char* kVariablesFijas = "VARIABLES FIJAS";
constexpr const char* kVariablesRelacionadas = "VARIABLES RELACIONADAS";
constexpr const char* kTituloBotones = "Listar datos";
constexpr const char* kTextoCopiando = "Copiando variables y/o registros";

std::string Titulo() { return Traducir(kTituloAgrupRegVar); }

std::string NombreDe(int indice) {
    const TEntradaVariable* e = VariablePorIndice(indice);
    return e && e->Objeto ? e->Objeto->Nombre() : std::string();
}

bool Igual(const std::string& a, const std::string& b) { return cp1252::Upper(a) == cp1252::Upper(b); }

bool Contiene(const std::vector<std::string>& lista, const std::string& nombre) {
    return std::any_of(lista.begin(), lista.end(), [&](const std::string& n) { return Igual(n, nombre); });
}

// How one record's value of one key sorts: real values first, then "&", "-"
// and empty.
enum class Especial { Real, Amp, Guion, Vacio };

Especial EspecialDe(const std::string& texto) {
    if (texto == "&") return Especial::Amp;
    if (texto == "-") return Especial::Guion;
    if (texto.empty()) return Especial::Vacio;
    return Especial::Real;
}

// -1, 0, 1 over one key; sigue false when the key's type ends the comparison.
int CompararClave(const TEstudi& e, int variable, int a, int b, bool& sigue) {
    sigue = true;
    const std::string ta = e.LeerValor(a, variable);
    const std::string tb = e.LeerValor(b, variable);
    const Especial ea = EspecialDe(ta);
    const Especial eb = EspecialDe(tb);
    if (ea != eb) return ea < eb ? -1 : 1;
    if (ea != Especial::Real) return 0;
    const int tipo = e.Variable(variable)->TipoVisual();
    const auto comparar = [](const auto& x, const auto& y) { return x < y ? -1 : (y < x ? 1 : 0); };
    if ((tipo >= 1 && tipo <= 4) || tipo == 13) {
        const TVariable* v = e.Variable(variable);
        const auto redondeado = [&](int r) {
            const double x = e.ValorNumerico(r, variable);
            return tipo == 13 ? numfmt::RoundHalfAway(x, v->Decimales()) : x;
        };
        return comparar(redondeado(a), redondeado(b));
    }
    if (tipo == 5) return comparar(ta, tb);
    if (tipo == 6 || tipo == 7) return comparar(e.ValorNumerico(a, variable), e.ValorNumerico(b, variable));
    sigue = false;
    return 0;
}

// The spread variable of a related variable and a pivot code: the composed
// name, made readable, and the code's index.
struct Repartida {
    int relacionada;
    int codigo;
};

// A composed name as the study will read it, before any shortening: two
// spread variables whose readable names are one collide.
std::string Legible(const std::string& nombre) {
    std::string legible = cp1252::Upper(nombre);
    for (char& c : legible) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80 && !std::isalnum(u) && c != '_') c = '_';
    }
    return legible;
}

}  // namespace

const TDescriptorDialogo& DescriptorAgrupRegVar() {
    static const TDescriptorDialogo d{
        .titulo = kTituloAgrupRegVar,
        .cabecera = kCabeceraAgrupRegVar,
        .codigo = 97,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Trabajo, PasoAceptacion::Modal,
                  PasoAceptacion::Historico, PasoAceptacion::Cerrar},
        .historico = kAccionAgrupRegVar};
    return d;
}

void TAgrupRegVar::Restablecer() {
    Agrupar.clear();
    Pivote.clear();
    Fijas.clear();
    Relacionadas.clear();
    Destino.clear();
}

bool TAgrupRegVar::PonerAgrupacion(const std::vector<int>& elegidas) {
    if (!Agrupar.empty() || elegidas.empty()) return false;
    const std::string titulo = Traducir(kTituloBotones);
    if (elegidas.size() > 1) {
        MostrarError(Traducir("Sólo se puede agrupar por una variable"), titulo);
        return false;
    }
    const std::string nombre = NombreDe(elegidas.front());
    if (Igual(nombre, Pivote)) {
        MostrarError(Traducir("Variable repetida"), titulo);
        return false;
    }
    Agrupar = nombre;
    return true;
}

bool TAgrupRegVar::PonerPivote(const std::vector<int>& elegidas) {
    if (!Pivote.empty() || elegidas.empty()) return false;
    const std::string titulo = Traducir(kTituloBotones);
    if (elegidas.size() > 1) {
        MostrarError(Traducir("Sólo se puede pivotar por una variable"), titulo);
        return false;
    }
    const std::string nombre = NombreDe(elegidas.front());
    if (Igual(nombre, Agrupar)) {
        MostrarError(Traducir("Variable repetida"), titulo);
        return false;
    }
    if (VariablePorIndice(elegidas.front())->Objeto->NumCodigos() == 0) {
        MostrarError(Traducir("La variable para operar ha de estar codificada"), titulo);
        return false;
    }
    Pivote = nombre;
    return true;
}

void TAgrupRegVar::AnadirALista(std::vector<std::string>& lista, const std::vector<int>& elegidas) {
    std::vector<std::string> entradas;
    for (const int i : elegidas) {
        const std::string nombre = NombreDe(i);
        if (nombre.empty()) continue;
        if (!Contiene(lista, nombre)) lista.push_back(nombre);
        for (const std::string& n : EntradasFormula(EstudioActual(), i))
            if (!Contiene(entradas, n)) entradas.push_back(n);
    }
    for (const std::string& n : entradas)
        if (!Contiene(lista, n)) lista.push_back(n);
}

EscritorParametros TAgrupRegVar::Escritor() const {
    EscritorParametros e(kCabeceraAgrupRegVar);
    e.LineaVacia();
    e.Linea(kDestino + Destino);
    e.LineaVacia();
    e.Linea(kVarAgrup + Agrupar);
    e.LineaVacia();
    e.Linea(kVarPivote + Pivote);
    e.LineaVacia();
    e.Linea(kVariablesFijas);
    for (const std::string& f : Fijas) e.Linea(f);
    e.LineaVacia();
    e.Linea(kVariablesRelacionadas);
    for (const std::string& r : Relacionadas) e.Linea(r);
    e.LineaVacia();
    return e;
}

bool TAgrupRegVar::Leer(LectorParametros& l) {
    if (!l.LeerCabeceraQueEmpiezaPor(
            kCabeceraAgrupRegVar, Traducir("El fichero no contiene información de recrear el fichero principal"),
            Titulo()))
        return false;
    // Nothing chosen before counts: the names come from the text alone.
    Restablecer();
    const auto variable = [&](const std::string& nombre) {
        const int i = IndiceVariable(nombre);
        if (i < 0) MostrarMensaje(MensajeSubfichero("No se encuentra la variable %s", {nombre}), Titulo());
        return i;
    };
    std::string linea;
    for (int k = 0; k < 3 && l.LeerLineaNoVacia(linea); ++k) {
        if (linea.starts_with(kDestino)) Destino = SinBlancos(linea.substr(8));
        if (linea.starts_with(kVarAgrup))
            if (const int i = variable(SinBlancos(linea.substr(10))); i >= 0) PonerAgrupacion({i});
        if (linea.starts_with(kVarPivote))
            if (const int i = variable(SinBlancos(linea.substr(11))); i >= 0) PonerPivote({i});
    }
    std::vector<std::string>* lista = nullptr;
    while (l.LeerLinea(linea)) {
        const std::string recortada = SinBlancos(linea);
        if (recortada == kVariablesFijas) {
            lista = &Fijas;
            continue;
        }
        if (recortada == kVariablesRelacionadas) {
            lista = &Relacionadas;
            continue;
        }
        if (recortada.empty()) {
            if (lista == &Fijas) lista = nullptr;
            continue;
        }
        if (!lista) continue;
        const std::string nombre = SinBlancos(linea.substr(0, linea.find('\t')));
        if (const int i = variable(nombre); i >= 0) AnadirALista(*lista, {i});
    }
    return true;
}

std::optional<TRechazoDialogo> TAgrupRegVar::Validar() {
    if (SinBlancos(Destino).empty())
        return Rechazar(Traducir("Debe definir el nombre del archivo"), Traducir("Entrada de datos"));
    if (Fijas.empty() && Relacionadas.empty()) return TRechazoDialogo{};
    if (IndiceVariable(Agrupar) < 0 || IndiceVariable(Pivote) < 0)
        return Rechazar(Traducir("Debe elegir la variable de agrupación y la variable pivote"), Titulo());
    const std::string fichero = ConExtensionEstudio(SinBlancos(Destino));
    std::error_code error;
    if (std::filesystem::exists(fichero, error)) {
        TEstudi existente;
        const bool leido = AbrirFichero(existente, fichero, false, false);
        ActivarEstudio(&EstudioActual());
        if (!leido)
            return Rechazar(MensajeSubfichero("No se puede abrir el estudio %s", {fichero}), Traducir("Abrir estudio"));
        return Rechazar(Traducir("El fichero ya existe"), Traducir("Guardar estudio"));
    }
    return std::nullopt;
}

int TAgrupRegVar::CompararRegistros(int a, int b) const {
    const TEstudi& e = EstudioActual();
    bool sigue = true;
    const int porGrupo = CompararClave(e, IndiceVariable(Agrupar), a, b, sigue);
    if (porGrupo != 0 || !sigue) return porGrupo;
    return CompararClave(e, IndiceVariable(Pivote), a, b, sigue);
}

std::vector<int> TAgrupRegVar::OrdenarRegistros() const {
    std::vector<int> registros;
    for (int r = 0; r < NumRegistros(); ++r)
        if (RegistroSeleccionado(r)) registros.push_back(r);
    std::stable_sort(registros.begin(), registros.end(),
                     [this](int a, int b) { return CompararRegistros(a, b) < 0; });
    return registros;
}

bool TAgrupRegVar::Trabajar() {
    TEstudi& origen = EstudioActual();
    const int agrupar = IndiceVariable(Agrupar);
    const int pivote = IndiceVariable(Pivote);
    const TVariable* pivotes = origen.Variable(pivote);
    std::vector<int> fijas;
    std::vector<int> relacionadas;
    for (const std::string& n : Fijas)
        if (const int i = IndiceVariable(n); i >= 0) fijas.push_back(i);
    for (const std::string& n : Relacionadas)
        if (const int i = IndiceVariable(n); i >= 0) relacionadas.push_back(i);

    TEstudi destino;
    std::vector<std::string> copiadas{Agrupar};
    copiadas.insert(copiadas.end(), Fijas.begin(), Fijas.end());
    const auto copiar = [&](int i) {
        return CopiarVariableSubfichero(origen, i, destino, FormaCopiaFormula(origen, i, copiadas));
    };
    const int destinoAgrupar = copiar(agrupar);
    std::vector<int> destinosFijas;
    for (const int i : fijas) destinosFijas.push_back(copiar(i));
    if (destinoAgrupar < 0 || std::find(destinosFijas.begin(), destinosFijas.end(), -1) != destinosFijas.end()) {
        ActivarEstudio(&origen);
        return false;
    }
    // The spread variables in the chosen order, each kept by its (variable, code).
    std::vector<Repartida> repartidas;
    const int codigos = pivotes->NumCodigos();
    if (PorCodigos) {
        for (int c = 0; c < codigos; ++c)
            for (std::size_t k = 0; k < relacionadas.size(); ++k) repartidas.push_back({static_cast<int>(k), c});
    } else {
        for (std::size_t k = 0; k < relacionadas.size(); ++k)
            for (int c = 0; c < codigos; ++c) repartidas.push_back({static_cast<int>(k), c});
    }
    std::map<std::pair<int, int>, int> indiceRepartida;
    std::vector<std::string> usados{Legible(Agrupar)};
    for (const std::string& f : Fijas) usados.push_back(Legible(f));
    for (const Repartida& rep : repartidas) {
        const int fuente = relacionadas[static_cast<std::size_t>(rep.relacionada)];
        const TVariable* v = origen.Variable(fuente);
        const std::string compuesto = v->Nombre() + "_" + pivotes->DefinicionCodigo(rep.codigo);
        if (std::find(usados.begin(), usados.end(), Legible(compuesto)) != usados.end()) {
            ActivarEstudio(&origen);
            MostrarError(MensajeSubfichero("El nombre de la variable %s coincide con el de otra variable", {compuesto}),
                         Titulo());
            return false;
        }
        usados.push_back(Legible(compuesto));
        std::string legible;
        destino.NombreLegible(compuesto, legible);
        const int indice =
            CopiarDefinicion(origen, fuente, destino, legible, TipoCopia(origen, fuente, CopiaFormula::Valores));
        if (indice < 0) {
            ActivarEstudio(&origen);
            return false;
        }
        destino.Variable(indice)->SetTexto(v->Texto() + " " + pivotes->EtiquetaCodigo(rep.codigo));
        indiceRepartida[{rep.relacionada, rep.codigo}] = indice;
    }

    // Groups of the ordered records: the first record of each, and per spread
    // variable the last record of the group holding its code.
    const std::vector<int> orden = OrdenarRegistros();
    std::vector<int> primeros;
    std::vector<std::vector<int>> fuenteDe(static_cast<std::size_t>(codigos));
    {
        TProgresoTemporizado progreso(Traducir(kTextoCopiando), NumRegistros());
        const std::unique_ptr<TCodComList> lista = CrearCodComList(pivote);
        TClasificadorCodigos clasificador(pivote, *lista, false);
        std::string anterior;
        for (std::size_t k = 0; k < orden.size(); ++k) {
            const int r = orden[k];
            const std::string grupo = origen.LeerValor(r, agrupar);
            if (k == 0 || grupo != anterior) {
                primeros.push_back(r);
                for (auto& f : fuenteDe) f.push_back(-1);
            }
            anterior = grupo;
            for (const std::int32_t clase : clasificador.Clasificar(r))
                if (clase >= kClasePrimerCodigo && clase - kClasePrimerCodigo < codigos)
                    fuenteDe[static_cast<std::size_t>(clase - kClasePrimerCodigo)].back() = r;
            progreso.Avanzar();
        }
    }
    if (!primeros.empty() && destino.AnadirRegistros(static_cast<int>(primeros.size())) == 0) {
        CopiarColumna(origen, {.fuentes = {agrupar}, .registros = &primeros}, destino, destinoAgrupar, 0);
        for (std::size_t j = 0; j < fijas.size(); ++j)
            CopiarColumna(origen, {.fuentes = {fijas[j]}, .registros = &primeros}, destino, destinosFijas[j], 0);
        for (const auto& [clave, indice] : indiceRepartida)
            CopiarColumna(origen,
                          {.fuentes = {relacionadas[static_cast<std::size_t>(clave.first)]},
                           .registros = &fuenteDe[static_cast<std::size_t>(clave.second)]},
                          destino, indice, 0);
    }
    const bool guardado = GuardarEstudio(destino, ConExtensionEstudio(SinBlancos(Destino)), true);
    ActivarEstudio(&origen);
    if (!guardado) MostrarError(Traducir("Error al guardar el estudio"), Traducir("Guardar estudio..."));
    return guardado;
}

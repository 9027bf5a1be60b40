#include "transform/DicotoVar.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "macros/FicheroParametrosDialogo.h"
#include "model/CodComList.h"
#include "model/SpecialValues.h"
#include "model/Variable.h"
#include "model/VariableValores.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

constexpr const char* kSeccionVariables = "Variables";
constexpr const char* kNoEncontrada = "No se ha encontrado la variable";
constexpr const char* kClaveSustituir = "SUSTIT";
constexpr const char* kClaveNegar = "NEGAR";
constexpr int kTipoMetrica = 3;
constexpr double kLimiteValor = 1.0E300;
constexpr int kRegistrosPorPaso = 10;
// Records written at once; the display advances by the block's steps.
constexpr int kRegistrosPorBloque = 4000;

std::string Titulo() { return Traducir(kTituloDicotoVar); }

TVariable& Var(int indice) { return *VariablePorIndice(indice)->Objeto; }

std::string NombreDicotomica(const std::string& fuente, int codigo) {
    return fuente + "_" + numfmt::IntToStr(codigo + 1);
}

// A value that is empty or a number within the open bounds; "valores
// incorrectos" for a text that does not read, propio for one out of bounds.
std::optional<std::string> ComprobarValor(const std::string& texto, const char* propio) {
    if (texto.empty()) return std::nullopt;
    double v = 0.0;
    if (!numfmt::ParseNumber(texto, CurrentWorkspace().Regional.decimal, v)) return std::string("valores incorrectos");
    if (!(v > -kLimiteValor && v < kLimiteValor)) return std::string(propio);
    return std::nullopt;
}

// One source with its classification and its dichotomous variables, code order.
struct Fuente {
    int variable = -1;
    std::unique_ptr<TCodComList> lista{};
    std::vector<int> dicotomicas{};
};

// A yes/no variable written a block of records at a time straight into its
// numbers; one of another kind (a variable of that name kept by "Permitir
// sustituir") through the study, record by record.
class Dicotomica {
public:
    explicit Dicotomica(int variable) : variable_(variable) {
        TVariable& v = *VariablePorIndice(variable)->Objeto;
        if (v.TipoVisual() == kTipoMetrica) numeros_ = dynamic_cast<TVariableValores<double>*>(&v);
    }
    // The block starts with the values the records hold, so those left out keep them.
    void Abrir(int inicio, int fin) {
        inicio_ = inicio;
        if (!numeros_) return;
        bloque_.resize(static_cast<std::size_t>(fin - inicio));
        for (int r = inicio; r < fin; ++r) bloque_[static_cast<std::size_t>(r - inicio)] = numeros_->Valor(r);
    }
    void Escribir(int registro, bool vacio, double valor) {
        if (numeros_)
            bloque_[static_cast<std::size_t>(registro - inicio_)] = vacio ? kMarcaVacio : valor;
        else if (vacio)
            EscribirValor(registro, variable_, std::string());
        else
            EscribirValorNumerico(registro, variable_, valor);
    }
    void Cerrar() {
        if (numeros_) numeros_->PonerValores(inicio_, bloque_);
    }

private:
    int variable_;
    TVariableValores<double>* numeros_ = nullptr;
    int inicio_ = 0;
    std::vector<double> bloque_{};
};

}  // namespace

const TDescriptorDialogo& DescriptorDicotoVar() {
    static const TDescriptorDialogo d{
        .titulo = kTituloDicotoVar,
        .cabecera = kCabeceraDicotoVar,
        .palabra = "binari",
        .interprete = true,
        .codigo = 11,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::PasoMacro,
                  PasoAceptacion::Trabajo, PasoAceptacion::Modificado, PasoAceptacion::Refrescos,
                  PasoAceptacion::Modal,
                  PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

std::vector<int> CandidatasDicotomizar() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i) {
        const int tipo = TipoVariable(EstudioActual(), i);
        if (tipo >= 1 && tipo <= 5 && Var(i).NumCodigos() > 0) r.push_back(i);
    }
    return r;
}

void TDicotoVar::Anadir(const std::string& nombre) {
    if (std::find(Variables.begin(), Variables.end(), nombre) == Variables.end()) Variables.push_back(nombre);
}

void TDicotoVar::Restablecer() {
    Variables.clear();
    Si = "1";
    No = "0";
}

EscritorParametros TDicotoVar::Escritor() const {
    EscritorParametros e(kCabeceraDicotoVar);
    e.LineaVacia();
    e.Linea(kSeccionVariables);
    e.Lista(Variables, FinLista::LineaVacia);
    e.Linea(Si);
    e.Linea(No);
    e.LineaVacia();
    e.Indicador(kClaveSustituir, Sustituir);
    e.LineaVacia();
    e.Indicador(kClaveNegar, Negar);
    return e;
}

bool TDicotoVar::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(kCabeceraDicotoVar, Traducir("El fichero no contiene información sobre dicotomizar"),
                        Titulo()))
        return false;
    Restablecer();
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != kSeccionVariables) {
        MostrarError(Traducir(kNoEncontrada), Titulo());
        return false;
    }
    for (const std::string& nombre : l.LeerLista(FinLista::LineaVacia))
        if (VariableDeTexto(nombre, Traducir(kNoEncontrada), Titulo()) >= 0) Anadir(nombre);
    if (l.LeerLinea(linea)) Si = linea;
    if (l.LeerLinea(linea)) No = linea;
    l.LeerLinea(linea);
    l.LeerIndicador(kClaveSustituir, Sustituir);
    l.LeerLinea(linea);
    l.LeerIndicador(kClaveNegar, Negar);
    return true;
}

std::optional<TRechazoDialogo> TDicotoVar::Validar() {
    if (Variables.empty()) return Rechazar(Traducir("Debe definir variables a analizar"), Titulo());
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir("No hay registros de datos activos"), Titulo());
    for (const auto& [texto, propio] : {std::pair{Si, "Valor incorrecto para el Sí"},
                                        std::pair{No, "Valor incorrecto para el No"}})
        if (const auto mensaje = ComprobarValor(texto, propio)) return Rechazar(Traducir(*mensaje), Titulo());
    return std::nullopt;
}

void TDicotoVar::Dicotomizar() {
    std::vector<int> fuentes;
    for (const std::string& nombre : Variables)
        if (const int i = IndiceVariable(nombre); i >= 0) fuentes.push_back(i);
    for (const int f : fuentes)
        for (int k = 0; k < Var(f).NumCodigos(); ++k)
            if (IndiceVariable(NombreDicotomica(Var(f).Nombre(), k)) < 0) Sustituir = false;

    std::vector<Fuente> preparadas;
    for (const int f : fuentes) {
        Fuente p{.variable = f, .lista = CrearCodComList(f)};
        const TVariable& s = Var(f);
        for (int k = 0; k < s.NumCodigos(); ++k) {
            const std::string nombre = NombreDicotomica(s.Nombre(), k);
            if (Sustituir) {
                p.dicotomicas.push_back(IndiceVariable(nombre));
                continue;
            }
            const int d = CrearVariable(EstudioActual().NombreNoUsado(nombre), kTipoMetrica);
            TVariable& v = Var(d);
            const std::string etiqueta = s.EtiquetaCodigo(k);
            v.SetTexto(s.Texto());
            v.Alias = etiqueta;
            v.AnadirCodigo(etiqueta, Si);
            v.AnadirCodigo(Negar ? Traducir("No ") + etiqueta : Traducir("Resto"), No);
            p.dicotomicas.push_back(d);
        }
        preparadas.push_back(std::move(p));
    }

    const char decimal = CurrentWorkspace().Regional.decimal;
    double si = 0.0;
    double no = 0.0;
    const bool siVacio = !numfmt::ParseNumber(Si, decimal, si);
    const bool noVacio = !numfmt::ParseNumber(No, decimal, no);
    std::vector<std::unique_ptr<TClasificadorCodigos>> clasificadores;
    std::vector<std::vector<Dicotomica>> destinos;
    for (const Fuente& p : preparadas) {
        clasificadores.push_back(std::make_unique<TClasificadorCodigos>(p.variable, *p.lista, true));
        destinos.emplace_back();
        for (const int d : p.dicotomicas) destinos.back().emplace_back(d);
    }

    TformBarPro::Iniciar(Traducir("Generando valores"), NumRegistros() / kRegistrosPorPaso);
    for (int inicio = 0; inicio < NumRegistros(); inicio += kRegistrosPorBloque) {
        const int fin = std::min(NumRegistros(), inicio + kRegistrosPorBloque);
        for (std::vector<Dicotomica>& d : destinos)
            for (Dicotomica& v : d) v.Abrir(inicio, fin);
        for (int r = inicio; r < fin; ++r) {
            if (!RegistroSeleccionado(r)) continue;
            for (std::size_t f = 0; f < preparadas.size(); ++f) {
                std::vector<Dicotomica>& d = destinos[f];
                const auto codigos = clasificadores[f]->Clasificar(r);
                const bool guion = std::find(codigos.begin(), codigos.end(), kDetalleGuion) != codigos.end();
                for (Dicotomica& v : d) v.Escribir(r, guion || noVacio, no);
                if (guion) continue;
                for (const std::int32_t c : codigos)
                    if (c >= 0 && c < static_cast<std::int32_t>(d.size()))
                        d[static_cast<std::size_t>(c)].Escribir(r, siVacio, si);
            }
        }
        for (std::vector<Dicotomica>& d : destinos)
            for (Dicotomica& v : d) v.Cerrar();
        TformBarPro::Avanzar((fin - inicio) / kRegistrosPorPaso);
    }
    TformBarPro::Terminar();
}

bool TDicotoVar::Trabajar() {
    Dicotomizar();
    return true;
}

#include "stats/Olas.h"

#include <algorithm>

#include "formula/Evaluador.h"
#include "model/Variable.h"
#include "model/VariableFisica.h"
#include "shell/Traduccion.h"
#include "stats/CruceDialogo.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tabulation/DefinicionTabulacion.h"
#include "tabulation/DialogoTablaBasica.h"

namespace {

constexpr const char* kTextoNoHayRegistrosActivos = "No hay registros de datos activos";
constexpr const char* kTextoCondicion1 = "La condición 1 es incorrecta";
constexpr const char* kTextoCondicion2 = "La condición 2 es incorrecta";
constexpr const char* kTextoCondicionesIguales = "Las condiciones no pueden ser iguales";
constexpr const char* kTextoErrorPrimeraOla = "Error en la tabulación de la primera ola";
constexpr const char* kTextoErrorSegundaOla = "Error en la tabulación de la segunda ola";
constexpr const char* kTextoTotalesCero = "Hay tabulaciones con totales igulaes a 0";
constexpr const char* kTextoSinColumnasFichero = "No se encuentran las variables de columnas";
constexpr const char* kTextoSinFilasFichero = "No se encuentran las variables de filas";
constexpr const char* kTextoColumnaNoEncontrada = "No se ha encontrado la variable de columna";
constexpr const char* kTextoFilaNoEncontrada = "No se ha encontrado la variable de fila";
constexpr const char* kTextoInformacionOlas = "información de diferencia de tablas";

TDescriptorDialogo Descriptor(int codigo, const char* historico) {
    return {.titulo = kTituloOlas,
            .cabecera = kCabeceraOlas,
            .palabra = "normal",
            .interprete = true,
            .codigo = codigo,
            .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::PasoMacro,
                      PasoAceptacion::Trabajo, PasoAceptacion::Modal, PasoAceptacion::Historico,
                      PasoAceptacion::Cerrar},
            .historico = historico};
}

bool CondicionValida(const std::string& condicion) { return !condicion.empty() && EsCondicionValida(condicion); }

// The study's selection flags, condition and description, put back at the end.
class SeleccionRecordada {
public:
    SeleccionRecordada()
        : flags_(EstudioActual().Seleccion().Bytes()),
          condicion_(CondicionSeleccion()),
          descripcion_(DescripcionSeleccion()) {}
    ~SeleccionRecordada() {
        TEstudi& e = EstudioActual();
        e.Seleccion().IntercambiarBytes(flags_);
        e.RecontarSeleccionados();
        e.CondicionSeleccion = condicion_;
        e.DescripcionSeleccion = descripcion_;
    }
    SeleccionRecordada(const SeleccionRecordada&) = delete;
    SeleccionRecordada& operator=(const SeleccionRecordada&) = delete;

private:
    std::vector<std::uint8_t> flags_;
    std::string condicion_;
    std::string descripcion_;
};

}  // namespace

const TDescriptorDialogo& DescriptorOlas(int tipo) {
    static const TDescriptorDialogo cruzadas = Descriptor(76, "Diferencia de tablas cruzadas");
    static const TDescriptorDialogo marginales = Descriptor(77, "Diferencia de tablas marginales");
    return tipo == kOlasCruzadas ? cruzadas : marginales;
}

int TipoOlasDeTexto(const std::vector<std::string>& lineas) {
    const auto titulo = std::find(lineas.begin(), lineas.end(), kTituloVariablesColumnasOlas);
    if (titulo == lineas.end() || titulo + 1 == lineas.end()) return kOlasMarginales;
    const std::string& primera = *(titulo + 1);
    return primera.empty() || primera == kTituloVariablesFilasOlas ? kOlasMarginales : kOlasCruzadas;
}

// ---- the result

TResultadoOlas::TResultadoOlas(std::unique_ptr<TTabulacion> primera, std::unique_ptr<TTabulacion> segunda,
                               std::string condicion1, std::string condicion2)
    : primera_(primera.release()),
      segunda_(segunda.release()),
      condicion1_(std::move(condicion1)),
      condicion2_(std::move(condicion2)) {
    primera_->Retener();
    segunda_->Retener();
}

TResultadoOlas::~TResultadoOlas() {
    primera_->Soltar();
    segunda_->Soltar();
}

std::string TResultadoOlas::TituloResultado() const {
    return Traducir("Tabla de olas") + " {" + condicion1_ + "} - {" + condicion2_ + "}";
}

// ---- the dialog's engine

TOlas::TOlas(int tipo) : TDialogoMarco(DescriptorOlas(tipo)), tipo_(tipo) {}

void TOlas::Anadir(std::vector<int>& lista, const std::vector<int>& variables) {
    for (int v : variables)
        if (std::find(lista.begin(), lista.end(), v) == lista.end()) lista.push_back(v);
}

void TOlas::Restablecer() {
    Columnas.clear();
    Condicion1.clear();
    Condicion2.clear();
}

EscritorParametros TOlas::Escritor() const {
    EscritorParametros w(kCabeceraOlas);
    const auto nombres = [](const std::vector<int>& lista) {
        std::vector<std::string> n;
        for (int v : lista) n.push_back(EstudioActual().Variable(v)->Nombre());
        return n;
    };
    w.Linea(kTituloVariablesColumnasOlas);
    w.Lista(tipo_ == kOlasCruzadas ? nombres(Columnas) : std::vector<std::string>{}, FinLista::LineaVacia);
    w.Linea(kTituloVariablesFilasOlas);
    w.Lista(nombres(Filas), FinLista::LineaVacia);
    w.Linea(Condicion1);
    w.Linea(Condicion2);
    return w;
}

void TOlas::LeerVariables(LectorParametros& lector, const char* mensaje, std::vector<int>& lista) {
    for (const std::string& nombre : lector.LeerLista(FinLista::LineaVacia)) {
        if (nombre == kTituloVariablesFilasOlas) continue;
        const int v = VariableDeTexto(nombre, Traducir(mensaje), Traducir(kTituloOlas));
        if (v >= 0) Anadir(lista, {v});
    }
}

bool TOlas::Leer(LectorParametros& lector) {
    if (!lector.LeerCabecera(kCabeceraOlas, MensajeNoContiene(lector.Fichero(), Traducir(kTextoInformacionOlas)),
                             kTituloOlas))
        return false;
    Restablecer();
    std::string linea;
    if (!lector.LeerLineaNoVacia(linea) || linea != kTituloVariablesColumnasOlas) {
        MostrarError(kTextoSinColumnasFichero, kTituloOlas);
        return false;
    }
    LeerVariables(lector, kTextoColumnaNoEncontrada, Columnas);
    if (!lector.LeerLineaNoVacia(linea) || linea != kTituloVariablesFilasOlas) {
        MostrarError(kTextoSinFilasFichero, kTituloOlas);
        return false;
    }
    LeerVariables(lector, kTextoFilaNoEncontrada, Filas);
    lector.LeerLinea(Condicion1);
    lector.LeerLinea(Condicion2);
    return true;
}

std::optional<TRechazoDialogo> TOlas::Validar() {
    if (tipo_ == kOlasCruzadas && Columnas.empty()) return Rechazar(kTextoSinVariablesColumnas, kTituloOlas);
    if (Filas.empty()) return Rechazar(kTextoSinFilas, kTituloOlas);
    if (NumRegistrosSeleccionados() == 0) return Rechazar(kTextoNoHayRegistrosActivos, kTituloOlas);
    if (!CondicionValida(Condicion1)) return Rechazar(kTextoCondicion1, kTituloOlas);
    if (!CondicionValida(Condicion2)) return Rechazar(kTextoCondicion2, kTituloOlas);
    if (Condicion1 == Condicion2) return Rechazar(kTextoCondicionesIguales, kTituloOlas);
    return std::nullopt;
}

TListaTabula TOlas::Entradas(const std::vector<int>& variables) {
    TListaTabula lista;
    for (int v : variables) {
        const TVariable& var = *EstudioActual().Variable(v);
        TEntradaTabula e;
        e.Texto = var.Nombre();
        e.Item.Variable = v;
        if (var.NumBases() == 0) e.Item.Bases.Anadir(-1);
        else TIntegerList::CopiarEn(var.Bases(), e.Item.Bases);
        lista.push_back(std::move(e));
    }
    return lista;
}

std::unique_ptr<TTabulacion> TOlas::Tabular(const std::string& condicion, const TListaTabula& columnas,
                                            const TListaTabula& filas, const char* error) const {
    if (!EstudioActual().Seleccionar(condicion, {})) {
        MostrarError(condicion == Condicion1 ? kTextoCondicion1 : kTextoCondicion2, kTituloOlas);
        return nullptr;
    }
    auto tabla = std::make_unique<TTabulacion>();
    tabla->ModoTabulacion = static_cast<std::uint8_t>(tipo_ == kOlasCruzadas ? kTabulaFrecuencias
                                                                             : kTabulaMarginalFrecuencias);
    if (tabla->Definir(columnas, filas, -1, 0, true)) return tabla;
    if (!tabla->Cancelada) MostrarError(error, kTituloOlas);
    return nullptr;
}

std::unique_ptr<TResultadoOlas> TOlas::CalcularOlas() const {
    const TListaTabula columnas = Entradas(tipo_ == kOlasCruzadas ? Columnas : std::vector<int>{});
    const TListaTabula filas = Entradas(Filas);
    std::unique_ptr<TTabulacion> primera;
    std::unique_ptr<TTabulacion> segunda;
    {
        const SeleccionRecordada seleccion;
        primera = Tabular(Condicion1, columnas, filas, kTextoErrorPrimeraOla);
        if (!primera) return nullptr;
        segunda = Tabular(Condicion2, columnas, filas, kTextoErrorSegundaOla);
        if (!segunda) return nullptr;
    }
    if (primera->Valor(0, 0) == 0.0 || segunda->Valor(0, 0) == 0.0) {
        MostrarMensaje(kTextoTotalesCero, kTituloOlas);
        return nullptr;
    }
    return std::make_unique<TResultadoOlas>(std::move(primera), std::move(segunda), Condicion1, Condicion2);
}

bool TOlas::Trabajar() {
    std::unique_ptr<TResultadoOlas> resultado = CalcularOlas();
    if (!resultado) return false;
    TResultadoOlas* r = resultado.release();
    r->Retener();
    MostrarVentanaResultado(*r);
    r->Soltar();
    return true;
}

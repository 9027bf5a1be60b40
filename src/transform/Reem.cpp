#include "transform/Reem.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "formula/Evaluador.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/Misc.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "transform/EscrituraValor.h"
#include "transform/ProgresoTemporizado.h"
#include "transform/RegistrosActivos.h"

namespace {

constexpr const char* kSeccionExpresiones = "Expresiones";
constexpr const char* kCeldaVacia = "#";
constexpr double kMaxCodigo = 2147483647.0;
constexpr int kEntradaCategoria = 0;
constexpr int kEntradaMultiple = 1;
constexpr int kEntradaMetrica = 2;
constexpr int kEntradaOrdinal = 3;
constexpr int kEntradaFecha = 5;
constexpr int kEntradaHora = 6;
constexpr int kPrimeraNoDestino = 7;
constexpr int kTipoMultiple = 2;
constexpr int kLongitudNueva = 8;
constexpr int kDecimalesNueva = 4;

std::string Titulo() { return Traducir(kTituloReem); }

std::string Recortada(std::string t) {
    RecortarBlancos(t);
    return t;
}


std::string OAlmohadilla(const std::string& t) { return t.empty() ? kCeldaVacia : t; }
std::string SinAlmohadilla(const std::string& t) { return t == kCeldaVacia ? std::string() : t; }

// A scanner that must read the whole text.
template <class Lector>
bool Completo(const std::string& t, Lector leer) {
    int pos = 1;
    double v = 0.0;
    return leer(t, pos, v) && pos == static_cast<int>(t.size()) + 1;
}

bool EnteroEnRango(const std::string& t) {
    int pos = 1;
    double v = 0.0;
    return TEvaluador::LeerEntero(t, pos, v) && pos == static_cast<int>(t.size()) + 1 && v >= 0.0 && v <= kMaxCodigo;
}

// Deletes the variables from the index up, last first.
void BorrarDesde(int desde) {
    for (int i = NumVariables() - 1; i >= desde; --i) BorrarVariable(i);
}


// Records of a row written a block at a time between progress reports.
constexpr std::size_t kBloque = 4096;

}  // namespace

// The type word of the refusal of a value that does not read.
std::string MensajeValorReem(const std::string& texto, int entrada) {
    if (entrada == kEntradaMultiple)
        return Traducir("El valor") + " " + texto + Traducir(" no es válido para una variable de") + " " +
               Traducir("tipo Múltiple");
    const char* palabra = entrada == kEntradaFecha  ? "Fecha"
                          : entrada == kEntradaHora ? "Hora"
                          : entrada == kEntradaCategoria ? "Categoría/Nominal"
                                                         : "Numérica";
    return Traducir("El valor") + " " + texto + Traducir(" no es válido para una variable de tipo") + " " +
           Traducir(palabra);
}

int EntradaDeNombreReem(const std::string& nombre) {
    const std::vector<std::string> nombres = NombresTiposReem();
    const auto it = std::find(nombres.begin(), nombres.end(), nombre);
    return it == nombres.end() ? -1 : static_cast<int>(it - nombres.begin());
}

int EntradaDeTipoReem(int tipo) {
    const std::vector<int>& tipos = TiposReem();
    const auto it = std::find(tipos.begin(), tipos.end(), tipo);
    return it == tipos.end() ? -1 : static_cast<int>(it - tipos.begin());
}

bool EsMarcaOVacioReem(const std::string& v) { return v.empty() || v == "&" || v == "-" || v == "+"; }

const TDescriptorDialogo& DescriptorReem() {
    using P = PasoAceptacion;
    static const TDescriptorDialogo d{.titulo = kTituloReem,
                                      .cabecera = kCabeceraReem,
                                      .palabra = "codaut",
                                      .interprete = true,
                                      .codigo = 29,
                                      .repeticion = kRepeticionReem,
                                      .nuncaSobrescribir = true,
                                      .orden = {P::Validacion, P::PasoMacro, P::Repeticion, P::Trabajo, P::Refrescos,
                                                P::Modal, P::Historico, P::Cerrar},
                                      .historico = "Reemplazar datos"};
    return d;
}

const std::vector<int>& TiposReem() {
    static const std::vector<int> tipos = {1, 2, 3, 4, 5, 6, 7, 13, 14};
    return tipos;
}

std::vector<std::string> NombresTiposReem() {
    std::vector<std::string> nombres;
    for (const int tipo : TiposReem()) {
        std::string texto;
        TextoTipoVariable(tipo, texto);
        nombres.push_back(texto);
    }
    return nombres;
}

bool LeerCodigosReem(const std::string& texto, std::vector<double>& codigos) {
    int pos = 1;
    int cuenta = kMaxCodigosReem;
    if (!TEvaluador::LeerListaEnteros(texto, pos, codigos, cuenta) || pos != static_cast<int>(texto.size()) + 1)
        return false;
    return std::all_of(codigos.begin(), codigos.end(), [](double c) { return c >= 0.0 && c <= kMaxCodigo; });
}

std::string TextoCodigosReem(const std::vector<double>& codigos) {
    const std::string separador = TMisc::SeparadorLista();
    const char decimal = CurrentWorkspace().Regional.decimal;
    std::string texto;
    for (std::size_t i = 0; i < codigos.size(); ++i) {
        if (i > 0) texto += separador;
        texto += numfmt::FloatToStr(codigos[i], decimal);
    }
    return texto;
}

bool UnirCodigosReem(std::vector<double>& lista, const std::vector<double>& nuevos) {
    std::vector<double> union_ = lista;
    for (const double c : nuevos) {
        if (std::find(union_.begin(), union_.end(), c) != union_.end()) continue;
        if (static_cast<int>(union_.size()) >= kMaxCodigosReem) return false;
        union_.push_back(c);
    }
    lista = std::move(union_);
    return true;
}

std::string NombreReferencia(const std::string& valor) {
    if (valor.size() < 2 || valor.front() != '[' || valor.back() != ']') return {};
    return valor.substr(1, valor.size() - 2);
}

bool ValorSintacticoReem(const std::string& valor, int entrada) {
    switch (entrada) {
        case kEntradaCategoria: return EnteroEnRango(valor);
        case kEntradaMultiple: {
            std::vector<double> codigos;
            return LeerCodigosReem(valor, codigos);
        }
        case kEntradaMetrica:
        case kEntradaOrdinal: return Completo(valor, TEvaluador::LeerReal);
        case kEntradaFecha: return Completo(valor, TEvaluador::LeerFecha);
        case kEntradaHora: return Completo(valor, TEvaluador::LeerHora);
        default: return true;
    }
}

EscritorParametros TReem::Escritor() const {
    EscritorParametros w(kCabeceraReem);
    w.LineaVacia();
    w.Linea(kSeccionExpresiones);
    for (const TFilaReem& f : Filas)
        for (const std::string* celda : {&f.destino, &f.tipo, &f.valor, &f.condicion, &f.multiple})
            w.Linea(OAlmohadilla(*celda));
    return w;
}

bool TReem::Leer(LectorParametros& lector) {
    const std::string titulo = Titulo();
    if (!lector.LeerCabecera(kCabeceraReem,
                             MensajeNoContiene(lector.Fichero(), Traducir("información de reemplazar")), titulo))
        return false;
    Filas.clear();
    std::string linea;
    if (!lector.LeerLineaNoVacia(linea) || linea != kSeccionExpresiones) {
        MostrarError(Traducir("No se encuentran las expresiones"), titulo);
        return false;
    }
    std::string destino;
    while (lector.LeerLinea(destino) && !destino.empty()) {
        TFilaReem f{.destino = SinAlmohadilla(destino)};
        for (std::string* celda : {&f.tipo, &f.valor, &f.condicion, &f.multiple})
            if (lector.LeerLinea(linea)) *celda = SinAlmohadilla(linea);
        Filas.push_back(std::move(f));
    }
    return true;
}

std::optional<TRechazoDialogo> TReem::Validar() {
    rechazo_.reset();
    creadas_.clear();
    filasValidas_ = 0;
    const std::string titulo = Titulo();
    if (Filas.empty() || (Filas.size() == 1 && Filas[0].destino.empty() && Filas[0].tipo.empty() &&
                          Filas[0].valor.empty())) {
        MostrarMensaje(Traducir("Hay que introducir algún valor"), titulo);
        rechazo_ = TRechazoDialogo{Traducir("Hay que introducir algún valor"), titulo};
        return rechazo_;
    }
    const int entrada = NumVariables();
    const auto rechazar = [&](std::string mensaje, int columna, int fila) {
        BorrarDesde(entrada);
        rechazo_ = Rechazar(std::move(mensaje), titulo, columna, fila);
        return rechazo_;
    };
    const int filas = static_cast<int>(Filas.size());
    for (int i = 0; i < filas; ++i) {
        TFilaReem& f = Filas[static_cast<std::size_t>(i)];
        for (std::string* celda : {&f.destino, &f.tipo, &f.valor, &f.condicion, &f.multiple})
            *celda = Recortada(*celda);
        const int r = i + 1;
        if (f.Vacia()) continue;
        const std::string referencia = NombreReferencia(f.valor);
        const std::string nombre = cp1252::Upper(f.destino);
        if (nombre.empty()) return rechazar(Traducir("Debe definir el nombre de la variable destino"), 0, r);
        const int existente = IndiceVariable(nombre);
        if (static_cast<int>(cp1252::Length(nombre)) > kLargoMaximoDestinoReem ||
            (existente < 0 && !NombreVariableValido(EstudioActual(), -1, nombre)))
            return rechazar(Traducir("Debe definir un nombre correcto para la variable"), -1, -1);
        if (existente >= 0) TextoTipoVariable(VariablePorIndice(existente)->Objeto->TipoVisual(), f.tipo);
        const int tipo = EntradaDeNombreReem(f.tipo);
        if (tipo >= kPrimeraNoDestino)
            return rechazar(Traducir("La variable destino no puede ser expresión aritmética ni virtual"), 1, r);
        if (tipo < 0) return rechazar(Traducir("El tipo de Variable es incorrecto"), 1, r);
        if (existente < 0) {
            const int v = CrearVariable(nombre, TiposReem()[static_cast<std::size_t>(tipo)]);
            if (v < 0) return rechazar(Traducir("No hay memoria para crear nueva variable"), 0, r);
            TVariable& nueva = *VariablePorIndice(v)->Objeto;
            nueva.Longitud = kLongitudNueva;
            nueva.SetDecimales(kDecimalesNueva);
        }
        filasValidas_ = r;
        if (r == filas && filas > 1 && f.valor.empty() && f.condicion.empty()) break;
        if (!referencia.empty()) {
            if (IndiceVariable(referencia) < 0)
                return rechazar(Traducir("La variable") + " " + referencia + Traducir(", no es una variable del estudio"),
                                -1, -1);
        } else if (!EsMarcaOVacioReem(f.valor) && !ValorSintacticoReem(f.valor, tipo)) {
            return rechazar(MensajeValorReem(f.valor, tipo), -1, -1);
        }
        if (tipo == kEntradaMultiple && !f.multiple.empty() && f.multiple != "+" &&
            !ValorSintacticoReem(f.multiple, kEntradaMultiple))
            return rechazar(MensajeValorReem(f.multiple, kEntradaMultiple), -1, -1);
        bool cumple = false;
        if (!f.condicion.empty() && !EvaluarCondicionActual(f.condicion, cumple))
            return rechazar(Traducir("La expresión lógica") + " " + f.condicion + " " + Traducir("no es correcta"), 3, r);
        if (NumRegistrosSeleccionados() == 0) return rechazar(Traducir("No hay registros de datos activos"), -1, -1);
    }
    for (int v = entrada; v < NumVariables(); ++v) {
        if (VaciarVariable(v)) continue;
        return rechazar(Traducir("No hay memoria para crear nueva variable"), -1, -1);
    }
    for (int v = entrada; v < NumVariables(); ++v) creadas_.push_back(v);
    return std::nullopt;
}

bool TReem::ValorValido(const std::string& valor, int entrada) {
    const bool libre = entrada == 4 || entrada < 0 || entrada >= kPrimeraNoDestino;
    if (libre || (!EsMarcaOVacioReem(valor) && ValorSintacticoReem(valor, entrada))) return true;
    ++rechazados_;
    return false;
}

void TReem::ReemplazarFila(const TFilaReem& fila, int destino) {
    TEstudi& estudio = EstudioActual();
    TVariable& objetivo = *VariablePorIndice(destino)->Objeto;
    const bool multiple = objetivo.TipoVisual() == kTipoMultiple;
    const int entrada = EntradaDeTipoReem(objetivo.TipoVisual());
    const std::string nombreReferencia = NombreReferencia(fila.valor);
    const int referencia = nombreReferencia.empty() ? -1 : IndiceVariable(nombreReferencia);
    bool compila = false;
    const std::vector<int> registros = RegistrosActivos(estudio, fila.condicion, compila);
    if (!compila) return;
    TProgresoTemporizado progreso(Traducir("Reemplazando") + Traducir(" para") + " " + fila.condicion,
                                  static_cast<int>(registros.size()));
    TEscrituraValor constante(estudio, destino, fila.valor);
    const bool entero = !multiple || fila.multiple.empty() || EsMarcaOVacioReem(fila.valor);
    if (entero && referencia < 0) {
        for (std::size_t k = 0; k < registros.size(); k += kBloque) {
            const std::span<const int> bloque = std::span(registros).subspan(k, std::min(kBloque, registros.size() - k));
            constante.EscribirEn(bloque);
            progreso.Avanzar(static_cast<int>(bloque.size()));
        }
        return;
    }
    std::vector<double> quitar;
    if (!entero && fila.multiple != "+") LeerCodigosReem(fila.multiple, quitar);
    std::vector<double> nuevos;
    std::vector<double> actuales;
    for (const int r : registros) {
        progreso.Avanzar();
        std::string valor;
        if (referencia >= 0) {
            valor = estudio.LeerValor(r, referencia);
            if (!ValorValido(valor, entrada)) continue;
        }
        if (entero || objetivo.EsEspecial(r)) {
            if (referencia >= 0)
                estudio.EscribirValor(r, destino, valor);
            else
                constante.Escribir(r);
            continue;
        }
        // A union that would pass the list's size, or a text that does not
        // read, leaves the record as it was.
        if (!LeerCodigosReem(estudio.LeerValor(r, destino), actuales)) continue;
        if (!quitar.empty())
            std::erase_if(actuales, [&](double c) { return std::find(quitar.begin(), quitar.end(), c) != quitar.end(); });
        if (!LeerCodigosReem(referencia >= 0 ? valor : fila.valor, nuevos)) continue;
        if (!UnirCodigosReem(actuales, nuevos)) {
            ++rechazados_;
            continue;
        }
        estudio.EscribirValor(r, destino, TextoCodigosReem(actuales));
    }
}

void TReem::Reemplazar() {
    rechazados_ = 0;
    for (int i = 0; i < filasValidas_ && i < static_cast<int>(Filas.size()); ++i) {
        const TFilaReem& f = Filas[static_cast<std::size_t>(i)];
        if (f.Vacia()) continue;
        const int destino = IndiceVariable(cp1252::Upper(f.destino));
        if (destino >= 0) ReemplazarFila(f, destino);
    }
    if (rechazados_ != 0)
        MostrarMensaje(Traducir("Han sido rechazados") + " " + std::to_string(rechazados_) +
                           Traducir(" registros erroneos"),
                       Titulo());
    MarcarModificado(true);
}

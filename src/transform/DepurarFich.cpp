/*
 * Checks the study against the chosen variables' rules and repairs the problem lines the user
 * leaves marked. TDepurarFich keeps the names and the mode; its Trabajar runs Depurar and, when
 * there are problems, hands them to a TInformeDepuracion. The report keeps each line as
 * tab-separated text and splits it with Campos whenever it fills the grid or repairs. Its lines
 * and marks are two parallel vectors that must keep the same length and order.
 */
#include "transform/DepurarFich.h"

#include <algorithm>

#include "macros/FicheroParametrosDialogo.h"
#include "model/Lists.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ComprobacionDatos.h"
#include "study/EstudioActual.h"
#include "study/ServiciosRejilla.h"

namespace {

constexpr const char* kSeccionColumnas = "Variables de columnas";
constexpr const char* kSeccionFilas = "Variables de filas";
constexpr const char* kClaveModo = "MODO=";
constexpr const char* kTituloDepurar = "Depurar";
constexpr const char* kTipoControl = "Control";
constexpr int kCampos = 7;

std::string Titulo() { return Traducir(kTituloDepurarFich); }

// The answer has exactly kCampos fields, so callers index it without checking. "3", a tab and
// "EDAD" give those two fields and five empty ones. After six splits the rest of the line, tabs
// included, becomes the seventh field.
std::vector<std::string> Campos(const std::string& linea) {
    std::vector<std::string> campos;
    std::size_t desde = 0;
    while (campos.size() + 1 < kCampos) {
        const std::size_t tab = linea.find('\t', desde);
        if (tab == std::string::npos) break;
        campos.push_back(linea.substr(desde, tab - desde));
        desde = tab + 1;
    }
    campos.push_back(linea.substr(desde));
    campos.resize(kCampos);
    return campos;
}

// The record of a line (from its field 1), -1 when it names none.
int RegistroDeLinea(const std::vector<std::string>& campos) {
    int numero = 0;
    // Lines count records from 1 and the study from 0, so "12" gives 11. Zero and numbers above
    // the record count are refused here, before they can serve as an index.
    if (!LeerEnteroDeLinea(campos[0], numero) || numero < 1 || numero > NumRegistros()) return -1;
    return numero - 1;
}

}  // namespace

const TDescriptorDialogo& DescriptorDepurarFich() {
    static const TDescriptorDialogo d{
        .titulo = kTituloDepurarFich,
        .cabecera = kCabeceraDepurarFich,
        .palabra = "normal",
        .interprete = true,
        .codigo = 8,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::PasoMacro, PasoAceptacion::Ocultar,
                  PasoAceptacion::Trabajo, PasoAceptacion::Modal, PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

const std::vector<std::string>& ModosDepuracion() {
    // The position in this list is the value of Modo, and its size is the upper limit that Leer
    // accepts, so a new text has to go at the end.
    static const std::vector<std::string> modos = {
        "Directo:  saltos, filtros (analiza si la condición de salto y/o filtro está bien registrada) y controles",
        "Directo sin controles:  saltos, filtros (analiza si la condición de salto y/o filtro está bien registrada)",
        "Control inverso de saltos y filtro (localiza un guión y verifica si está bien registrado)"};
    return modos;
}

// ---- the report

TInformeDepuracion::TInformeDepuracion(bool reparar, std::vector<std::string> lineas)
    : reparar_(reparar), lineas_(std::move(lineas)), marcas_(lineas_.size(), true) {}

CeldasRejilla TInformeDepuracion::Rellenar() {
    static const char* const kCabeceras[kColumnas] = {"Registro",      "Variable",       "Tipo error",
                                                       "Índice",        "Descripción",    "Variable error",
                                                       "Dato existente", "Reparar"};
    // The extra variables take the columns after the fixed ones, so the first extra is column 8.
    const int columnas = kColumnas + static_cast<int>(extras_.size());
    CeldasRejilla celdas(columnas, static_cast<int>(lineas_.size()) + 1);
    for (int c = 0; c < kColumnas; ++c) celdas.PonerCelda(c, 0, Traducir(kCabeceras[c]));
    for (std::size_t k = 0; k < extras_.size(); ++k)
        celdas.PonerCelda(kColumnas + static_cast<int>(k), 0, VariablePorIndice(extras_[k])->Objeto->Nombre());
    // Filling the grid undoes the user's earlier toggles, in agreement with the "X" put in each
    // row below.
    marcas_.assign(lineas_.size(), true);
    for (std::size_t l = 0; l < lineas_.size(); ++l) {
        const int fila = static_cast<int>(l) + 1;
        const std::vector<std::string> campos = Campos(lineas_[l]);
        for (int c = 0; c < kCampos; ++c) celdas.PonerCelda(c, fila, campos[static_cast<std::size_t>(c)]);
        celdas.PonerCelda(kColumnaReparar, fila, "X");
        const int registro = RegistroDeLinea(campos);
        // A line that names no record keeps its own fields, but its extra cells stay unfilled.
        if (registro < 0) continue;
        for (std::size_t k = 0; k < extras_.size(); ++k)
            celdas.PonerCelda(kColumnas + static_cast<int>(k), fila, LeerValor(registro, extras_[k]));
    }
    return celdas;
}

void TInformeDepuracion::Alternar(int fila) {
    // Row 0 is the header; the test also stops rows past the last line from reaching marcas_.
    if (fila < 1 || fila > static_cast<int>(lineas_.size())) return;
    const auto k = static_cast<std::size_t>(fila - 1);
    marcas_[k] = !marcas_[k];
}

void TInformeDepuracion::FijarExtras(const std::vector<std::string>& nombres) {
    // A call replaces the earlier choice. The indexes are kept, not the names, and Rellenar uses
    // them without a check.
    extras_.clear();
    for (const std::string& nombre : nombres)
        if (const int v = IndiceVariable(nombre); v >= 0) extras_.push_back(v);
}

int TInformeDepuracion::Reparar() {
    int corregidos = 0;
    for (std::size_t l = lineas_.size(); l-- > 0;) {
        if (!marcas_[l]) continue;
        const std::vector<std::string> campos = Campos(lineas_[l]);
        const int registro = RegistroDeLinea(campos);
        const int variable = IndiceVariable(campos[5]);
        if (registro >= 0 && variable >= 0)
            EscribirValor(registro, variable, reparar_ && campos[2] != kTipoControl ? "-" : "&");
        // The line and its mark go together, or the marks after it would belong to other lines.
        lineas_.erase(lineas_.begin() + static_cast<std::ptrdiff_t>(l));
        marcas_.erase(marcas_.begin() + static_cast<std::ptrdiff_t>(l));
        ++corregidos;
    }
    if (corregidos > 0) {
        MarcarModificado(true);
        ActualizarRejilla(true);
    }
    // Unmarked lines stay in the report, and while one remains the closing message is held back.
    if (lineas_.empty())
        MostrarMensaje(std::to_string(corregidos) + " " + Traducir(kTextoCamposCorregidos), Traducir(kTituloDepurar));
    return corregidos;
}

// ---- the dialog

void TDepurarFich::Anadir(const std::string& nombre) {
    // The comparison is exact, and a repeated name keeps its first place.
    if (std::find(Variables.begin(), Variables.end(), nombre) == Variables.end()) Variables.push_back(nombre);
}

EscritorParametros TDepurarFich::Escritor() const {
    EscritorParametros e(kCabeceraDepurarFich);
    e.LineaVacia();
    e.Linea(kSeccionColumnas);
    for (const std::string& v : Variables) e.Linea(v);
    // This blank line ends the list of names for Leer, so it has to come before the mode.
    e.LineaVacia();
    e.Linea(kClaveModo + std::to_string(Modo));
    return e;
}

bool TDepurarFich::Leer(LectorParametros& l) {
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != kCabeceraDepurarFich) {
        MostrarError(Traducir("El fichero no contiene información de normalización"), Titulo());
        return false;
    }
    // The reset waits for the header, so a text of another kind leaves the present settings alone.
    // A missing section after it leaves them empty.
    Variables.clear();
    Modo = 0;
    if (!l.LeerLineaNoVacia(linea) || linea != kSeccionColumnas) {
        MostrarError(Traducir("No se encuentran las variables de columnas"), Titulo());
        return false;
    }
    while (l.LeerLinea(linea) && !linea.empty()) {
        // The rows heading is skipped inside the list, so names under it join the same Variables.
        // A blank line ends both.
        if (linea == kSeccionFilas) continue;
        if (VariableDeTexto(linea, Traducir("No se ha encontrado la variable de columna"), Titulo()) >= 0)
            Anadir(linea);
    }
    // Lines that are not a valid mode are passed over, and the last valid one wins. With three
    // modes, "MODO=2" is taken and "MODO=3" leaves the 0 set above. The 5 is the length of
    // "MODO=".
    while (l.LeerLinea(linea)) {
        int modo = 0;
        if (linea.starts_with(kClaveModo) && LeerEnteroDeLinea(linea.substr(5), modo) && modo >= 0 &&
            modo < static_cast<int>(ModosDepuracion().size()))
            Modo = modo;
    }
    return true;
}

std::optional<TRechazoDialogo> TDepurarFich::Validar() {
    if (Variables.empty()) return Rechazar(Traducir("Debe definir variables a analizar"), Traducir("Normalizar"));
    // The check covers the active records, so an empty selection is refused before any work.
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir("No hay registros de datos activos"), Titulo());
    return std::nullopt;
}

std::vector<std::string> TDepurarFich::Depurar() const {
    TIntegerList indices;
    // Names that the study no longer has are left out without a message.
    for (const std::string& nombre : Variables)
        if (const int v = IndiceVariable(nombre); v >= 0) indices.Anadir(v);
    std::vector<std::string> problemas;
    DepurarEstudio(EstudioActual(), indices, problemas, Modo);
    return problemas;
}

bool TDepurarFich::Trabajar() {
    std::vector<std::string> problemas = Depurar();
    if (problemas.empty()) {
        MostrarMensaje(Traducir("Estudio correctamente depurado"), Traducir(kTituloDepurar));
        return true;
    }
    // The report lives on this stack frame, so whoever shows it must be done with it before
    // MostrarInforme returns.
    TInformeDepuracion informe(Modo != kDepurarInverso, std::move(problemas));
    // Without a callback the problems are dropped and the work still counts as done.
    if (MostrarInforme) MostrarInforme(informe);
    return true;
}

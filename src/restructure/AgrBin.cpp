/*
 * Builds one multiple-answer variable from several existing ones: the answer of a record lists the
 * positions of the sources that hold a chosen value. CandidatasAgrBin gives the variables that can
 * be chosen, and TAgrBin holds the choice in Fuentes, Nombre and Valor. Escritor and Leer carry
 * these three to and from a parameter file, and Validar checks them. Trabajar then does the work
 * through AgruparBinarias, which relies on those checks having passed.
 */
#include "restructure/AgrBin.h"


#include "formula/CompNomVar.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/Misc.h"
#include "model/StringUtils.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "restructure/DivisionComun.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "tabulation/CodificacionUnitaria.h"

namespace {

constexpr int kTipoMultiple = 2;
constexpr int kLongitud = 8;
constexpr int kDecimales = 5;
constexpr int kRegistrosPorPaso = 100;

std::string Titulo() { return Traducir(kTituloAgrBin); }

// The index is not checked, so callers pass one from a loop over the variables or one already
// tested to be 0 or more.
TVariable& Var(int indice) { return *VariablePorIndice(indice)->Objeto; }

bool Agrupable(int indice) {
    const int tipo = Var(indice).TipoVisual();
    return tipo == 1 || tipo == 3 || tipo == 4;
}

std::string Recortado(std::string texto) {
    RecortarBlancos(texto);
    return texto;
}

// The chosen variables without codes coded by their values while the grouping runs.
class CodificacionTemporal {
public:
    explicit CodificacionTemporal(const std::vector<std::string>& fuentes) {
        // Only variables without codes are noted, so the destructor leaves alone those that came
        // with their own.
        for (const std::string& n : fuentes)
            if (const int i = IndiceVariable(n); i >= 0 && Var(i).NumCodigos() == 0) nombres_.push_back(n);
        if (!nombres_.empty()) CodificacionUnitaria(nombres_);
    }
    // Runs on each way out of AgruparBinarias, the early return included.
    ~CodificacionTemporal() {
        if (!nombres_.empty()) QuitarCodificacionUnitaria(nombres_);
    }
    CodificacionTemporal(const CodificacionTemporal&) = delete;
    CodificacionTemporal& operator=(const CodificacionTemporal&) = delete;

private:
    std::vector<std::string> nombres_{};
};

// The answer of one record: the positions (from 1) of the variables holding the value.
std::string Respuesta(int registro, const std::vector<int>& fuentes, double valor, const std::string& separador) {
    std::string respuesta;
    bool guion = false;
    for (std::size_t i = 0; i < fuentes.size(); ++i) {
        // Positions follow the order of fuentes. With three sources, the value 1 and the data 1,
        // 0, 1, the answer is "1" and "3" joined by the separator.
        if (RealesIguales(ValorNumerico(registro, fuentes[i]), valor))
            respuesta += (respuesta.empty() ? "" : separador) + numfmt::IntToStr(static_cast<int>(i + 1));
        else
            guion = guion || EsGuion(registro, fuentes[i]);
    }
    // The dash is given only when no source matched and at least one holds a dash; a single match
    // outweighs it. With neither, the answer is empty.
    return respuesta.empty() && guion ? std::string("-") : respuesta;
}

}  // namespace

const TDescriptorDialogo& DescriptorAgrBin() {
    static const TDescriptorDialogo d{
        .titulo = kTituloAgrBin,
        .cabecera = kCabeceraAgrBin,
        .palabra = "agrbin",
        .interprete = true,
        .codigo = 7,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo,
                  PasoAceptacion::Modificado, PasoAceptacion::Refrescos, PasoAceptacion::PasoMacro,
                  PasoAceptacion::Modal, PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

std::vector<int> CandidatasAgrBin() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i)
        if (Agrupable(i)) r.push_back(i);
    return r;
}

void TAgrBin::Restablecer() {
    Fuentes.clear();
    Nombre = NombreVariableLibre(kRaizAgrBin);
    Valor.clear();
}

// Columns, name and value go out in the order in which Leer takes them back.
EscritorParametros TAgrBin::Escritor() const {
    EscritorParametros e(kCabeceraAgrBin);
    e.LineaVacia();
    EscribirColumnas(e, Fuentes);
    e.Linea(Nombre);
    e.Linea(Valor);
    return e;
}

bool TAgrBin::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(kCabeceraAgrBin,
                        Traducir("El fichero no contiene información de agrupar") + " " + Traducir("binarias"),
                        Titulo()))
        return false;
    // The reset comes after the header test, so a file of another kind leaves the fields as they
    // were. A file that ends early keeps the free name and the empty Valor set here.
    Restablecer();
    if (!LeerColumnas(l, Titulo(), Fuentes)) return false;
    std::string linea;
    if (l.LeerLinea(linea)) Nombre = linea;
    if (l.LeerLinea(linea)) Valor = linea;
    return true;
}

std::optional<TRechazoDialogo> TAgrBin::Validar() {
    if (Fuentes.empty()) return Rechazar(Traducir("Debe definir variables a analizar"), Titulo());
    // The name is checked trimmed, just as AgruparBinarias trims it before creating the variable.
    const std::string nombre = Recortado(Nombre);
    if (nombre.empty() || IndiceVariable(nombre) >= 0)
        return Rechazar(Traducir("La variable a crear debe ser nueva"), Titulo());
    if (!NombreVariableCorrecto(nombre))
        return Rechazar(Traducir("Debe definir un nombre correcto para la variable"), Titulo());
    if (Valor.empty()) return Rechazar(Traducir("Debe definirse el valor a agrupar"), Titulo());
    int valor = 0;
    if (!LeerEnteroDeLinea(Valor, valor))
        return Rechazar(Traducir("Debe definirse el valor a agrupar como un número"), Titulo());
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir("No hay registros de datos activos"), Titulo());
    return std::nullopt;
}

bool TAgrBin::AgruparBinarias() {
    // Must stay alive until the records are done: its destructor takes the temporary codes away
    // again.
    const CodificacionTemporal codificacion(Fuentes);
    std::vector<int> fuentes;
    // A name that no longer exists is skipped, and the positions then count only the sources
    // found.
    for (const std::string& n : Fuentes)
        if (const int i = IndiceVariable(n); i >= 0) fuentes.push_back(i);
    const int nueva = CrearVariable(Recortado(Nombre), kTipoMultiple);
    if (nueva < 0) return false;
    TVariable& v = Var(nueva);
    v.SetTexto(Traducir("Agrupación binaria para") + " " + Valor + " = TRUE");
    v.Longitud = kLongitud;
    v.SetDecimales(kDecimales);
    VaciarVariable(nueva);
    // Code i + 1 carries the name of source i. Respuesta numbers the same vector in the same way,
    // so codes and answers must keep this shared order.
    for (std::size_t i = 0; i < fuentes.size(); ++i)
        v.AnadirCodigo(Var(fuentes[i]).Nombre(), numfmt::IntToStr(static_cast<int>(i + 1)));
    int valor = 0;
    // The result is not tested, because Validar accepts only a Valor that this same call can read.
    LeerEnteroDeLinea(Valor, valor);
    const std::string separador = TMisc::SeparadorLista();
    TformBarPro::Iniciar(Traducir("Calculando nuevos valores"), NumRegistros() / kRegistrosPorPaso);
    for (int r = 0; r < NumRegistros(); ++r) {
        if (r % kRegistrosPorPaso == 0) TformBarPro::Avanzar();
        // Records that are not selected, like those with an empty answer, get no value and stay as
        // VaciarVariable left them.
        if (!RegistroSeleccionado(r)) continue;
        if (const std::string respuesta = Respuesta(r, fuentes, valor, separador); !respuesta.empty())
            EscribirValor(r, nueva, respuesta);
    }
    TformBarPro::Terminar();
    return true;
}

bool TAgrBin::Trabajar() { return AgruparBinarias(); }

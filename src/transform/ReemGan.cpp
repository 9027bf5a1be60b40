/*
 * Merges the codes of source variables into target variables, one row of the table at a time, over
 * the selected records. Validar does more than check: it creates the targets that do not exist,
 * with the source's definition, and deletes them again if any row is refused. Acumular comes after
 * it, looks the names up again and hands each usable row to AcumularFila. Rows run in table order,
 * so with Borrado off those that share a target add to one another. The values refused along the
 * way are counted in rechazados_ and reported once at the end.
 */
#include "transform/ReemGan.h"

#include <algorithm>
#include <cstdint>

#include "formula/Evaluador.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "model/VariableFisica.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "transform/ProgresoTemporizado.h"
#include "transform/Reem.h"

namespace {

constexpr const char* kSeccionExpresiones = "Expresiones";
constexpr const char* kClaveBorrado = "Borrado";
constexpr const char* kCeldaVacia = "#";
constexpr const char* kTituloMensajes = "Reemplazar";
constexpr int kTipoMultiple = 2;
constexpr int kTipoMetrica = 3;
constexpr int kLongitudNueva = 8;
constexpr int kDecimalesNueva = 2;

std::string Recortada(std::string t) {
    RecortarBlancos(t);
    return t;
}

// Leer stops at the first blank line, so an empty cell has to be written as a visible sign.
std::string OAlmohadilla(const std::string& t) { return t.empty() ? kCeldaVacia : t; }
std::string SinAlmohadilla(const std::string& t) { return t == kCeldaVacia ? std::string() : t; }
bool EsMarca(const std::string& t) { return t == "&" || t == "-" || t == "+"; }

void BorrarDesde(int desde) {
    // From the last to the first, so that deleting one variable does not move those still to be
    // deleted.
    for (int i = NumVariables() - 1; i >= desde; --i) BorrarVariable(i);
}

// The source's definition that a new target takes over.
void CopiarDefinicion(const TVariable& origen, int indiceOrigen, TVariable& destino, const std::string& extra) {
    destino.CopiarCodigosDe(indiceOrigen);
    destino.Alias = origen.Alias;
    destino.DecimalesEstadisticos = origen.DecimalesEstadisticos;
    destino.DecimalesPorcentajes = origen.DecimalesPorcentajes;
    // The target's own bases are cleared first, so that it ends with the source's and no others.
    destino.BorrarBases();
    for (const std::int32_t base : origen.Bases().Items()) destino.AnadirBase(base);
    destino.Ponderar = origen.Ponderar;
    destino.VarPon = origen.VarPon;
    destino.NombreVarPon = origen.NombreVarPon;
    destino.OrdenCodigos = origen.OrdenCodigos;
    destino.CodigosExceptoOrden = origen.CodigosExceptoOrden;
    // The options are copied by name from this list; a new one in TVariable reaches the targets
    // only if it is added here.
    for (bool TVariable::*opcion :
         {&TVariable::NsFueraBase, &TVariable::NcFueraBase, &TVariable::GuionFueraBase, &TVariable::NoDefFueraBase,
          &TVariable::MosNsCol, &TVariable::MosNsFil, &TVariable::MosNcCol, &TVariable::MosNcFil,
          &TVariable::MosGuionCol, &TVariable::MosGuionFil, &TVariable::MosNoDefCol, &TVariable::MosNoDefFil,
          &TVariable::MosNomVar, &TVariable::MosTexVar, &TVariable::MosColSin, &TVariable::MosFilSin,
          &TVariable::MosBaseSin, &TVariable::MosColSinEsp, &TVariable::MosFilSinEsp, &TVariable::MosInfBas,
          &TVariable::AgrEsp, &TVariable::GrpCod, &TVariable::CalFrecNoCod, &TVariable::CalEstNoCod,
          &TVariable::NoProcesarNoCod})
        destino.*opcion = origen.*opcion;
    for (std::int32_t TVariable::*minimo : {&TVariable::MinRegCols, &TVariable::MinRegFilas, &TVariable::MinRegBases,
                                            &TVariable::MinRegColsEsp, &TVariable::MinRegFilasEsp})
        destino.*minimo = origen.*minimo;
    // Length and decimals do not come from the source: every new target gets the fixed width and
    // decimals.
    destino.Longitud = kLongitudNueva;
    destino.SetDecimales(kDecimalesNueva);
    // The fourth cell of the row, when filled, is the text of the new variable instead of the
    // source's.
    destino.SetTexto(extra.empty() ? origen.Texto() : extra);
}

}  // namespace

const TDescriptorDialogo& DescriptorReemGan() {
    using P = PasoAceptacion;
    // There is no Modificado step in this order because Acumular marks the study as modified
    // itself.
    static const TDescriptorDialogo d{.titulo = kTituloReemGan,
                                      .cabecera = kCabeceraReemGan,
                                      .palabra = "codaut",
                                      .interprete = true,
                                      .codigo = 32,
                                      .repeticion = kRepeticionReem,
                                      .nuncaSobrescribir = true,
                                      .orden = {P::Validacion, P::PasoMacro, P::Repeticion, P::Trabajo, P::Refrescos,
                                                P::Modal, P::Historico, P::Cerrar}};
    return d;
}

EscritorParametros TReemGan::Escritor() const {
    EscritorParametros w(kCabeceraReemGan);
    w.LineaVacia();
    w.Linea(kSeccionExpresiones);
    // Each row takes four lines in this order, and Leer counts on it to find where the next row
    // starts.
    for (const TFilaReemGan& f : Filas)
        for (const std::string* celda : {&f.destino, &f.origen, &f.condicion, &f.extra}) w.Linea(OAlmohadilla(*celda));
    w.Linea(std::string(kClaveBorrado) + "\t" + (Borrado ? "SI" : "NO"));
    return w;
}

bool TReemGan::Leer(LectorParametros& lector) {
    const std::string titulo = Traducir(kTituloReemGan);
    if (!lector.LeerCabecera(kCabeceraReemGan,
                             MensajeNoContiene(lector.Fichero(), Traducir("información de reemplazar")), titulo))
        return false;
    Filas.clear();
    std::string linea;
    if (!lector.LeerLineaNoVacia(linea) || linea != kSeccionExpresiones) {
        MostrarError(Traducir("No se encuentran las expresiones"), titulo);
        return false;
    }
    while (lector.LeerLinea(linea) && !linea.empty()) {
        if (linea.rfind(kClaveBorrado, 0) == 0) {
            // What follows the keyword is trimmed and compared with "SI"; any other text turns the
            // option off.
            Borrado = Recortada(linea.substr(std::string(kClaveBorrado).size())) == "SI";
            continue;
        }
        TFilaReemGan f{.destino = SinAlmohadilla(linea)};
        // If the lines run out in the middle of a row, the remaining cells stay empty and the row
        // is still kept.
        for (std::string* celda : {&f.origen, &f.condicion, &f.extra})
            if (lector.LeerLinea(linea)) *celda = SinAlmohadilla(linea);
        Filas.push_back(std::move(f));
    }
    return true;
}

std::optional<TRechazoDialogo> TReemGan::Validar() {
    rechazo_.reset();
    creadas_.clear();
    const std::string titulo = Traducir(kTituloReemGan);
    const std::string mensajes = Traducir(kTituloMensajes);
    if (Filas.empty() || (Filas.size() == 1 && Recortada(Filas[0].destino).empty() &&
                          Recortada(Filas[0].origen).empty())) {
        MostrarMensaje(Traducir("Hay que introducir algún valor"), titulo);
        rechazo_ = TRechazoDialogo{Traducir("Hay que introducir algún valor"), titulo};
        return rechazo_;
    }
    // Variables from this index on are the ones created during this call. The clean-up in
    // rechazar, the emptying and creadas_ all rest on new variables being added at the end.
    const int entrada = NumVariables();
    const auto rechazar = [&](std::string mensaje, const std::string& caption, int columna, int fila) {
        // Deletes what earlier rows created before reporting, so a refusal leaves the study with
        // the variables it had.
        BorrarDesde(entrada);
        rechazo_ = Rechazar(std::move(mensaje), caption, columna, fila);
        return rechazo_;
    };
    for (std::size_t i = 0; i < Filas.size(); ++i) {
        TFilaReemGan& f = Filas[i];
        const int r = static_cast<int>(i) + 1;
        // The trimmed cells are stored back, and Acumular later looks up these same texts.
        for (std::string* celda : {&f.destino, &f.origen, &f.condicion}) *celda = Recortada(*celda);
        if (f.Vacia()) continue;
        if (f.destino.empty()) return rechazar(Traducir("Debe definir el nombre de la variable destino"), mensajes, 0, r);
        if (f.origen.empty()) return rechazar(Traducir("Debe definir el nombre de la variable origen"), mensajes, 0, r);
        const std::string nombre = cp1252::Upper(f.destino);
        const int existente = IndiceVariable(nombre);
        // An existing target has only its length checked; a name to be created must also be valid
        // for the study.
        if (static_cast<int>(cp1252::Length(nombre)) > kLargoMaximoDestinoReem ||
            (existente < 0 && !NombreVariableValido(EstudioActual(), -1, nombre)))
            return rechazar(Traducir("Debe definir un nombre correcto para la variable"), titulo, -1, -1);
        // Looked up after the earlier rows have created their targets, so a row can use one of
        // them as its source.
        const int origen = IndiceVariable(f.origen);
        if (origen < 0) return rechazar(Traducir("La variable origen no existe en el estudio"), mensajes, 0, r);
        if (existente < 0) {
            const TVariable& fuente = *VariablePorIndice(origen)->Objeto;
            const int tipoFuente = fuente.TipoVisual();
            // Metric sources give a multiple target, since the target has to hold a list of codes:
            // type 3 becomes 2, type 2 stays 2 and the others keep their type.
            const int tipo = tipoFuente == kTipoMultiple || tipoFuente == kTipoMetrica ? kTipoMultiple : tipoFuente;
            const int v = CrearVariable(nombre, tipo);
            if (v < 0) return rechazar(Traducir("No hay memoria para crear nueva variable"), mensajes, 0, r);
            CopiarDefinicion(*VariablePorIndice(origen)->Objeto, origen, *VariablePorIndice(v)->Objeto, f.extra);
        }
        bool cumple = false;
        // Checked once the target exists, so the condition can name it. Column 2 marks the
        // condition cell; -1 in the other refusals stands for no cell.
        if (!f.condicion.empty() && !EvaluarCondicionActual(f.condicion, cumple))
            return rechazar(Traducir("La expresión lógica") + " " + f.condicion + " " + Traducir("no es correcta"),
                            mensajes, 2, r);
        if (NumRegistrosSeleccionados() == 0)
            return rechazar(Traducir("No hay registros de datos activos"), mensajes, -1, -1);
    }
    // Done only when all the rows have passed. A failure here also removes all the new variables,
    // and creadas_ is filled only on success.
    for (int v = entrada; v < NumVariables(); ++v) {
        if (VaciarVariable(v)) continue;
        return rechazar(Traducir("No hay memoria para crear nueva variable"), mensajes, -1, -1);
    }
    for (int v = entrada; v < NumVariables(); ++v) creadas_.push_back(v);
    return std::nullopt;
}

void TReemGan::AcumularFila(const TFilaReemGan& fila, int destino, int origen, TProgresoTemporizado& progreso) {
    TEstudi& estudio = EstudioActual();
    std::vector<std::uint8_t> cumple;
    const bool condicion = !fila.condicion.empty();
    // A condition that does not compile holds nowhere.
    const bool compila = !condicion || RegistrosQueCumplen(estudio, fila.condicion, cumple);
    const std::vector<std::uint8_t>& seleccion = estudio.Seleccion().Bytes();
    // The shorter of the two limits the loop, so neither the selection bytes nor the records are
    // passed.
    const std::size_t n = std::min(seleccion.size(), static_cast<std::size_t>(NumRegistros()));
    std::vector<double> fuente;
    std::vector<double> actuales;
    for (std::size_t k = 0; k < n; ++k) {
        if (seleccion[k] != TVariableBooleana::kVerdadero) continue;
        progreso.Avanzar();
        const int r = static_cast<int>(k);
        const bool cumplida = !condicion || (compila && k < cumple.size() && cumple[k] != 0);
        // Comes before the target is read, so the row starts from a blank: the record then gets
        // the source's value, "&" if the source is blank, or "-" where the condition fails.
        if (Borrado) estudio.EscribirValor(r, destino, std::string());
        const std::string s = estudio.LeerValor(r, origen);
        const std::string t = estudio.LeerValor(r, destino);
        if (!cumplida) {
            // An unmet condition only fills a blank target with a dash; a value already there
            // stays.
            if (t.empty()) estudio.EscribirValor(r, destino, "-");
            continue;
        }
        if (t.empty()) {
            estudio.EscribirValor(r, destino, s.empty() ? std::string("&") : s);
            continue;
        }
        // A source that is no code list is refused once for the record.
        const bool codigos = !s.empty() && !EsMarca(s) && LeerCodigosReem(s, fuente);
        if (!s.empty() && !EsMarca(s) && !codigos) ++rechazados_;
        // A target that is only "&" or "-" gives way to codes or to another of these two marks:
        // "&" with source "4" becomes "4". A "+" or an unreadable source does not replace it.
        if (t == "&" || t == "-") {
            if (codigos || s == "&" || s == "-") estudio.EscribirValor(r, destino, s);
        }
        // The target is read again because the step above may have changed it. Without codes on
        // both sides there is nothing to join and the target stays as it is.
        if (!codigos || !LeerCodigosReem(estudio.LeerValor(r, destino), actuales)) continue;
        if (UnirCodigosReem(actuales, fuente))
            estudio.EscribirValor(r, destino, TextoCodigosReem(actuales));
        else
            ++rechazados_;
    }
}

void TReemGan::Acumular() {
    rechazados_ = 0;
    const int filas = static_cast<int>(Filas.size());
    {
        // The total is records times rows: 500 selected records and 3 rows make 1500 steps. The
        // enclosing block ends the progress object's life before the message below appears.
        TProgresoTemporizado progreso(Traducir("Reemplazando"), NumRegistrosSeleccionados() * filas);
        for (const TFilaReemGan& f : Filas) {
            // Upper case as in Validar, so that the name leads to the target found or created
            // there.
            const int destino = f.destino.empty() ? -1 : IndiceVariable(cp1252::Upper(f.destino));
            const int origen = IndiceVariable(f.origen);
            // Blank rows, which Validar lets through, are passed over here.
            if (destino < 0 || origen < 0) continue;
            AcumularFila(f, destino, origen, progreso);
        }
    }
    if (rechazados_ != 0)
        MostrarMensaje(Traducir("Han sido rechazados") + " " + std::to_string(rechazados_) +
                           Traducir(" registros erroneos"),
                       Traducir(kTituloMensajes));
    MarcarModificado(true);
}

/*
 * Turns the chosen question variables into one answer matrix per calculation-group pass and hands
 * it to the correspondence analysis. Validar has to succeed before Trabajar runs: it gives
 * variables without codes temporary ones and fills the active list, and the passes read both. The
 * names in codificadas_ record what must be undone, so rejection, the end of the run and the
 * destructor all go through the same removal. Escritor and Leer share one line layout and have to
 * change together.
 */
#include "multivariate/DialogoAnacoMultiple.h"

#include <algorithm>

#include "model/CodComList.h"
#include "model/Variable.h"
#include "multivariate/AnacoMultiple.h"
#include "multivariate/DialogoAnaco.h"
#include "multivariate/FormatoAnalisis.h"
#include "multivariate/PaginasAnacoMultiple.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/SalidaEstadisticos.h"
#include "study/EstudioActual.h"
#include "study/Propietats.h"
#include "tabulation/CodificacionUnitaria.h"
#include "tabulation/DialogoTablaBasica.h"
#include "tabulation/LectorVariable.h"

namespace {

constexpr const char* kTituloMensajes = "Análisis de correspondencia";

const TVariable* Var(int v) { return EstudioActual().Variable(v); }

}  // namespace

const TDescriptorDialogo& DescriptorAnacoMultiple() {
    static const TDescriptorDialogo d{
        .titulo = kTituloDialogoAnacoMultiple,
        .cabecera = kCabeceraAnacoMultiple,
        .palabra = "anacomul",
        .interprete = true,
        .codigo = 49,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo,
                  PasoAceptacion::Refrescos, PasoAceptacion::PasoMacro, PasoAceptacion::Modal,
                  PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

RespuestasAnacoMultiple RespuestasPasada(const std::vector<int>& variables, const PasadaGrupo& pasada) {
    RespuestasAnacoMultiple r;
    r.preguntas = static_cast<int>(variables.size());
    r.variables = variables;
    // Declared before the readers, so the lists outlive the readers built from them.
    std::vector<std::unique_ptr<TCodComList>> listas;
    std::vector<std::unique_ptr<TLectorVariable>> lectores;
    for (int v : variables) {
        listas.push_back(CrearCodComList(v));
        // A variable without a code list gets a null reader, which keeps its place so that the
        // matrix columns still line up with the variables; its answers are 0.
        lectores.push_back(listas.back() ? TLectorVariable::Crear(v, *listas.back()) : nullptr);
    }
    TformBarPro::Iniciar(Traducir("Seleccionando datos"), NumRegistrosSeleccionados());
    pasada.RecorrerRegistros([&](int registro) {
        for (const std::unique_ptr<TLectorVariable>& lector : lectores) {
            std::int32_t x = 0;
            if (lector) {
                const std::span<const std::int32_t> codigos = lector->Codigos(registro);
                // Codes {2, 5} give the answer 3, the first index plus one; an empty list or a
                // negative first code leaves the 0.
                if (!codigos.empty() && codigos[0] >= 0) x = codigos[0] + 1;
            }
            // Answers are appended record by record: with 3 questions, the first answer of the
            // second record is element 3.
            r.matriz.push_back(x);
        }
        r.registrosEstudio.push_back(registro);
        TformBarPro::Avanzar();
        return true;
    });
    TformBarPro::Terminar();
    r.registros = static_cast<int>(r.registrosEstudio.size());
    return r;
}

std::string TituloPasadaAnacoMultiple(const std::vector<int>& variables, const PasadaGrupo& pasada) {
    // The list must not be empty; a single variable appears on both sides of the dash.
    return Var(variables.front())->Nombre() + "-" + Var(variables.back())->Nombre() +
           pasada.Sufijo(" ( ", " = ", " )");
}

TDialogoAnacoMultiple::TDialogoAnacoMultiple() : TDialogoMarco(DescriptorAnacoMultiple()) {}

TDialogoAnacoMultiple::~TDialogoAnacoMultiple() { QuitarCodigos(); }

void TDialogoAnacoMultiple::QuitarCodigos() {
    // Codes are taken away only while a study is open, but the list is emptied in either case, so
    // a second call does nothing.
    if (!codificadas_.empty() && EntradaEstudioActual()) QuitarCodificacionUnitaria(codificadas_);
    codificadas_.clear();
}

bool TDialogoAnacoMultiple::Anadir(int variable) {
    if (std::find(Columnas.begin(), Columnas.end(), variable) != Columnas.end()) return false;
    Columnas.push_back(variable);
    return true;
}

EscritorParametros TDialogoAnacoMultiple::Escritor() const {
    EscritorParametros e(kCabeceraAnacoMultiple);
    e.LineaVacia();
    e.Linea(kVariablesDeColumnas);
    for (int v : Columnas) e.Linea(Var(v)->Nombre());
    e.LineaVacia();
    // Leer restores these four flags by position, so the order here and there must stay the same.
    for (bool marcada : {CheckRej, CheckInfor, CheckVar, MosGra}) e.Linea(marcada ? "1" : "0");
    return e;
}

bool TDialogoAnacoMultiple::Leer(LectorParametros& l) {
    const std::optional<std::vector<int>> columnas =
        LeerColumnasAnaco(l, kCabeceraAnacoMultiple, Traducir(kTituloDialogoAnacoMultiple), [this] { Restablecer(); });
    if (!columnas) return false;
    for (int v : *columnas) Anadir(v);
    std::string linea;
    // A missing line, or any text other than "1", switches the option off.
    for (bool* marcada : {&CheckRej, &CheckInfor, &CheckVar, &MosGra}) *marcada = l.LeerLinea(linea) && linea == "1";
    return true;
}

std::optional<TRechazoDialogo> TDialogoAnacoMultiple::Validar() {
    const std::string titulo = Traducir(kTituloMensajes);
    if (Columnas.empty()) return Rechazar(Traducir("Debe definir variables en columnas"), titulo);
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir("No hay registros de datos activos"), titulo);
    if (Columnas.size() >= kMaxColumnasAnacoMultiple) return Rechazar(Traducir("Máximo 150 columnas."), titulo);
    if (!CheckRej && !CheckInfor && !CheckVar && !MosGra)
        return Rechazar(Traducir("Ha de seleccionar al menos una opción."), titulo);
    // Codes left by an earlier validation go first; otherwise those variables would count as coded
    // below and drop out of the list of codes to remove.
    QuitarCodigos();
    for (int v : Columnas)
        if (Var(v)->NumCodigos() == 0) codificadas_.push_back(Var(v)->Nombre());
    if (!codificadas_.empty() && !CodificacionUnitaria(codificadas_)) {
        QuitarCodigos();
        return TRechazoDialogo{"", titulo};
    }
    int codigos = 0;
    // Counted after the temporary coding, so variables that had no codes take part too: 60, 50 and
    // 45 codes make 155 and are rejected.
    for (int v : Columnas) codigos += Var(v)->NumCodigos();
    std::optional<TRechazoDialogo> rechazo;
    if (codigos >= kMaxColumnasAnacoMultiple)
        rechazo = Rechazar(Traducir("Excede el máximo de códigos de las variables columna en conjunto (150)."), titulo);
    else if (Columnas.size() < 3 && codigos < 2)
        rechazo = Rechazar(Traducir("Debe definir variables columna con al menos dos códigos en total"),
                           Traducir(kTituloDialogoAnacoMultiple));
    // One zero per column; the list stays like this when no selector is set.
    activas_.assign(Columnas.size(), 0);
    // The selector is asked last, once the other checks have passed and while the temporary codes
    // exist.
    if (!rechazo && SeleccionarActivas && !SeleccionarActivas(*this, activas_)) rechazo = TRechazoDialogo{"", titulo};
    // On success the codes stay in place, because the passes of Trabajar read them.
    if (rechazo) QuitarCodigos();
    return rechazo;
}

bool TDialogoAnacoMultiple::Trabajar() {
    std::optional<SalidaResultados> resultados;
    if (!Salida) resultados.emplace();
    SalidaEstadisticos& salida = Salida ? *Salida : *resultados;
    PasadasGruposCalculo(PrimerModo::Combinaciones).Recorrer([&](const PasadaGrupo& pasada) {
        Pasada(pasada, salida);
        return true;
    });
    // Removed after the last pass, since each pass builds its readers from these codes; if a pass
    // throws, the destructor does it.
    QuitarCodigos();
    return true;
}

void TDialogoAnacoMultiple::Pasada(const PasadaGrupo& pasada, SalidaEstadisticos& salida) {
    const BloqueSalida bloque(salida, 0);
    RespuestasAnacoMultiple respuestas = RespuestasPasada(Columnas, pasada);
    respuestas.activas = activas_;
    const std::string titulo = TituloPasadaAnacoMultiple(Columnas, pasada);
    if (CheckInfor) {
        salida.AgregarTitulo(Traducir("Análisis correspondencias múltiple") + " " + titulo);
        std::vector<std::string> nombres;
        for (int v : Columnas) nombres.push_back(Var(v)->Nombre());
        for (const std::string& linea : LineasVariablesAnalizadas(nombres, EstudioActual().Opciones.ColsTrunc))
            salida.AgregarTexto(linea);
    }
    RejillasAnacoMultiple rejillas;
    ResultadoAnacoMultiple r = AnalisisCorrespondenciasMultiple(respuestas, {.informe = CheckInfor, .variables = CheckVar},
                                                                rejillas, salida);
    // The window needs a successful analysis and the grid option, so MosGra has no effect here
    // without CheckRej.
    if (!r.correcto || !CheckRej) return;
    auto* paginas = new TPaginasAnacoMultiple(titulo, std::move(rejillas), std::move(r), MosGra);
    // Retener and Soltar bracket the showing of the window; the pointer is not used here after
    // Soltar.
    paginas->Retener();
    MostrarVentanaResultado(*paginas);
    paginas->Soltar();
}

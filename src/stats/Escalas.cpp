/*
 * Runs the scale analysis in its two modes, from settings text to finished output. Validar comes
 * first and, in the scales mode, gives unit codes to the row variables that have none, noting
 * their names in codificadas_. Trabajar then makes the output and takes those codes away; the
 * destructor does so when no run followed. The scales mode builds one marginal table per pass
 * under temporary base options and hands it over, while the reliability mode writes one report
 * section per calculation-group pass.
 */
#include "stats/Escalas.h"

#include <algorithm>

#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/FallosNumericos.h"
#include "stats/Fiabilidad.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Propietats.h"
#include "tabulation/CodificacionUnitaria.h"
#include "tabulation/DialogoTablaBasica.h"
#include "tabulation/TablaBasica.h"
#include "tabulation/TablaMarginal.h"

namespace {

// Source texts, kept untranslated here; each goes through Traducir at the moment it is shown, so
// it follows the language in use then.
constexpr const char* kTextoSinSalida = "Tiene que seleccionar, al menos, un tipo de salida";
constexpr const char* kTextoDosFilas = "Debe definir 2 o más variables en filas";
constexpr const char* kTextoNumericas = "Las variables deben ser numéricas";
constexpr const char* kTextoNumeroCodigos = "No tienen el mismo número de códigos";
constexpr const char* kTextoMismosCodigos = "No tienen los mismos códigos";
constexpr const char* kTextoNoContieneEscalas = "El fichero no contiene información de las escalas";
constexpr const char* kTextoSinColumnas = "No se encuentran las variables de columnas";
constexpr const char* kTextoColumnaNoEncontrada = "No se ha encontrado la variable de columna";

std::string Titulo() { return Traducir(kTituloEscalas); }

const TVariable* Var(int v) { return EstudioActual().Variable(v); }

// The six base options the scale table sets (means and deviations over the
// base, special answers inside it), given back on every way out.
class OpcionesTablaEscalas {
public:
    // The copy in antes_ is taken in the initialiser list, before the body changes the first
    // option; a copy made any later would hold the forced values.
    OpcionesTablaEscalas() : o_(EstudioActual().Opciones), antes_(o_) {
        o_.EstBasMit = true;
        o_.EstBasDes = true;
        o_.BCGuioForaBas = false;
        o_.BCNcForaBas = false;
        o_.BCNsForaBas = false;
        o_.BCNoDefForaBas = false;
    }
    // Puts back the six fields one by one instead of assigning the whole object, so other options
    // changed during the run, such as the header and footer texts, keep their new values.
    ~OpcionesTablaEscalas() {
        o_.EstBasMit = antes_.EstBasMit;
        o_.EstBasDes = antes_.EstBasDes;
        o_.BCGuioForaBas = antes_.BCGuioForaBas;
        o_.BCNcForaBas = antes_.BCNcForaBas;
        o_.BCNsForaBas = antes_.BCNsForaBas;
        o_.BCNoDefForaBas = antes_.BCNoDefForaBas;
    }
    OpcionesTablaEscalas(const OpcionesTablaEscalas&) = delete;
    OpcionesTablaEscalas& operator=(const OpcionesTablaEscalas&) = delete;

private:
    // A reference to the study's own options, so it must be declared before antes_, which is
    // initialised from it.
    TPropietats& o_;
    const TPropietats antes_;
};

}  // namespace

const TDescriptorDialogo& DescriptorEscalas(ModoEscalas modo) {
    const auto descriptor = [](bool escalas) {
        return TDescriptorDialogo{
            .titulo = kTituloEscalas,
            .cabecera = escalas ? kCabeceraEscalas : kCabeceraFiabilidad,
            .palabra = "tabesc",
            .interprete = true,
            .codigo = escalas ? 67 : 68,
            .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo, PasoAceptacion::PasoMacro,
                      PasoAceptacion::Historico, PasoAceptacion::Cerrar},
            .historico = escalas ? "Tabulación de escalas" : "Análisis de fiabilidad"};
    };
    // Both descriptors are built at the first call, whatever the mode, and live to the end of the
    // program, so the returned reference can be kept by the dialog.
    static const TDescriptorDialogo escalas = descriptor(true);
    static const TDescriptorDialogo fiabilidad = descriptor(false);
    return modo == ModoEscalas::Escalas ? escalas : fiabilidad;
}

// Compares each variable with the first one and stops at the first difference. The count is tested
// before the labels, so the index c is in range for both variables. Labels count by position:
// "Yes, No" against "No, Yes" is refused although the set is the same. An empty list has nothing
// to differ.
std::optional<std::string> CodigosDistintosEscalas(const std::vector<int>& variables) {
    if (variables.empty()) return std::nullopt;
    const TVariable* primera = Var(variables.front());
    for (int v : variables) {
        const TVariable* var = Var(v);
        if (var->NumCodigos() != primera->NumCodigos()) return Traducir(kTextoNumeroCodigos);
        for (int c = 0; c < var->NumCodigos(); ++c)
            if (var->EtiquetaCodigo(c) != primera->EtiquetaCodigo(c)) return Traducir(kTextoMismosCodigos);
    }
    return std::nullopt;
}

TEscalas::TEscalas(ModoEscalas modo) : TDialogoMarco(DescriptorEscalas(modo)), modo_(modo) {
    // In the reliability mode, or with no current study, the header and footer keep their
    // defaults: empty texts with alignments 0 and 2.
    if (modo_ != ModoEscalas::Escalas || !EntradaEstudioActual()) return;
    const TPropietats& o = EstudioActual().Opciones;
    CabTab = o.CabTab;
    AliCabTab = o.AliCabTab;
    PieTab = o.PieTab;
    AliPieTab = o.AliPieTab;
}

TEscalas::~TEscalas() {
    // Trabajar empties the list, so after a run nothing is taken away twice. The study is tested
    // because the dialog may outlive it.
    if (!codificadas_.empty() && EntradaEstudioActual()) QuitarCodificacionUnitaria(codificadas_);
}

// Duplicates are judged by the variable alone, whatever bases the listed row has; false means the
// list was left as it was.
bool TEscalas::Anadir(int variable) {
    const auto igual = [variable](const TFilaBasica& f) { return f.Variable == variable; };
    if (std::any_of(Filas.begin(), Filas.end(), igual)) return false;
    Filas.push_back({variable, {-1}});
    return true;
}

std::vector<int> TEscalas::Variables() const {
    std::vector<int> v;
    for (const TFilaBasica& f : Filas) v.push_back(f.Variable);
    return v;
}

// The blank line after the names is part of the format: Leer takes it as the end of the list and
// expects the method index right after it.
EscritorParametros TEscalas::Escritor() const {
    EscritorParametros e(Descriptor().cabecera);
    e.LineaVacia();
    e.Linea(kVariablesDeColumnas);
    for (const TFilaBasica& f : Filas) e.Linea(Var(f.Variable)->Nombre());
    e.LineaVacia();
    e.Linea(numfmt::IntToStr(Estudios));
    return e;
}

// A wrong header leaves the current rows untouched, but from Restablecer on they are gone, so a
// missing columns heading fails with an empty list. The output choices are not in the text and
// keep their values.
bool TEscalas::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(Descriptor().cabecera, Traducir(kTextoNoContieneEscalas), Titulo())) return false;
    Restablecer();
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != kVariablesDeColumnas) {
        MostrarError(Traducir(kTextoSinColumnas), Titulo());
        return false;
    }
    while (l.LeerLinea(linea) && !linea.empty()) {
        if (linea == kVariablesDeFilas) continue;
        const int v = VariableDeTexto(linea, Traducir(kTextoColumnaNoEncontrada), Titulo());
        // An unknown name is skipped and reading goes on with the next one; a repeated name is
        // dropped by Anadir.
        if (v >= 0) Anadir(v);
    }
    int estudios = 0;
    // Only a readable 1 selects the covariance method; a missing line, a text or a 2 all fall back
    // to 0.
    Estudios = l.LeerLinea(linea) && LeerEnteroDeLinea(linea, estudios) && estudios == 1 ? 1 : 0;
    return true;
}

// Success in the scales mode leaves the unit codes in the study, because the table built by
// Trabajar needs them. The refusals that come after the coding step take them away first.
std::optional<TRechazoDialogo> TEscalas::Validar() {
    if (!EditCheck && !TablaCheck) return Rechazar(Traducir(kTextoSinSalida), Titulo());
    if (Filas.size() < 2) return Rechazar(Traducir(kTextoDosFilas), Titulo());
    if (modo_ == ModoEscalas::Fiabilidad) {
        for (int v : Variables()) {
            const int tipo = Var(v)->TipoDato();
            // Reliability accepts types 3 and 4 alone and returns before the coding step, so
            // codificadas_ is not touched in this mode.
            if (tipo != 3 && tipo != 4) return Rechazar(Traducir(kTextoNumericas), Titulo());
        }
        return std::nullopt;
    }
    codificadas_.clear();
    for (int v : Variables())
        if (Var(v)->NumCodigos() == 0) codificadas_.push_back(Var(v)->Nombre());
    // When the coding does not go through, what was coded is undone and the list emptied, so the
    // destructor has nothing to repeat. The refusal carries an empty text.
    if (!codificadas_.empty() && !CodificacionUnitaria(codificadas_)) {
        QuitarCodificacionUnitaria(codificadas_);
        codificadas_.clear();
        return TRechazoDialogo{"", Titulo()};
    }
    // Must follow the coding: a variable still at 0 codes would differ in number from any coded
    // one.
    if (const std::optional<std::string> distintos = CodigosDistintosEscalas(Variables())) {
        QuitarCodificacionUnitaria(codificadas_);
        codificadas_.clear();
        return Rechazar(*distintos, Titulo());
    }
    return std::nullopt;
}

bool TEscalas::Trabajar() {
    decimales_ = EstudioActual().Opciones.DecEst;
    const bool hecho = modo_ == ModoEscalas::Escalas ? TrabajarEscalas() : TrabajarFiabilidad();
    // The codes can go only now, when the tables have been computed and handed over.
    QuitarCodificacionUnitaria(codificadas_);
    codificadas_.clear();
    return hecho;
}

bool TEscalas::TrabajarEscalas() {
    TPropietats& o = EstudioActual().Opciones;
    // Stored before the guard below is created and not among the fields it restores, so these four
    // settings stay in the study after the run.
    o.CabTab = CabTab;
    o.AliCabTab = static_cast<std::uint8_t>(AliCabTab);
    o.PieTab = PieTab;
    o.AliPieTab = static_cast<std::uint8_t>(AliPieTab);
    // Needs a name: an unnamed temporary would be destroyed at the end of its own statement and
    // the passes would run with the user's options.
    const OpcionesTablaEscalas opciones;
    RecorrerPasadasTablas([this](int variable, int codigo) { TablaEscalas(variable, codigo); });
    return true;
}

void TEscalas::TablaEscalas(int variable, int codigo) {
    auto t = std::make_unique<TTabBasMar>();
    // A failed pass shows its message and delivers no table, yet TrabajarEscalas still answers
    // true.
    if (!t->Calcular(Filas, variable, codigo)) {
        MostrarError(t->Error().empty() ? kTextoSinMemoriaMarginal : t->Error(), kTituloTabulacionBasica);
        return;
    }
    t->Escalas = true;
    // Flag and window choices are set before the hand-over, since after the move this method no
    // longer owns the table.
    t->VentanaEscalas = {.tStudent = false, .rejilla = TablaCheck, .editor = EditCheck, .perfil = CheckGraf};
    if (Entregar) Entregar(std::move(t));
    else SalidaTablasBasicasPorDefecto().marginal(std::move(t));
}

bool TEscalas::TrabajarFiabilidad() {
    // The results document is created only when the caller gave no destination. It is declared
    // before the block, so the block, destroyed first, still has a live output to close on.
    std::optional<SalidaResultados> resultados;
    if (!Salida) resultados.emplace();
    SalidaEstadisticos& salida = Salida ? *Salida : *resultados;
    const BloqueSalida bloque(salida, 0);
    PasadasGruposCalculo(PrimerModo::Codigos).Recorrer([&](const PasadaGrupo& pasada) {
        Fiabilidad(pasada, salida);
        return true;
    });
    return true;
}

void TEscalas::Fiabilidad(const PasadaGrupo& pasada, SalidaEstadisticos& salida) {
    salida.AgregarTitulo(TituloFiabilidad(pasada));
    salida.AgregarTexto("");
    const std::vector<int> items = Variables();
    CalcularControlado(salida, [&] {
        ResultadoFiabilidad r;
        // The failure is caught inside the controlled calculation and becomes error lines of the
        // report. The return leaves the lambda alone, so the callback of the pass still answers
        // true and the title already written stays.
        try {
            r = CalcularFiabilidad(items, pasada, Estudios == 1);
        } catch (const eFalloFiabilidad& fallo) {
            for (const std::string& linea : fallo.Lineas()) salida.AgregarError(Traducir(linea));
            // A pass without cases ends its page; an item of deviation 0 only says so.
            if (fallo.Lineas().front() == kTextoErrorCalculos) salida.NuevaPagina();
            return;
        }
        MostrarFiabilidad(salida, r, NombresFiabilidad(items), decimales_, EstudioActual().Opciones.ColsTrunc);
    });
}

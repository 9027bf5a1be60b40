/*
 * Merges another study into the current one, as a dialog with two variants told apart by a
 * constructor flag: the plain merge and the one with repetitions. The class joins the dialog frame
 * with the key and file handling of TOrigenFusion, adding three options of its own. The settings
 * text is written and read back in one fixed line order, and the work step only packs the settings
 * and hands them to RealizarFusion.
 */
#include "restructure/Fusion.h"

#include "model/StringUtils.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "study/MantenimientoFormulas.h"

namespace {

constexpr const char* kVariableFusion = "Variable de fusión";
constexpr const char* kArchivoFusion = "Archivo a fusionar";
constexpr const char* kRegistrosEstudio = "Registros estudio";
constexpr const char* kRegistrosFusion = "Registros fusión";
constexpr const char* kComprobar = "Comprobar";
constexpr const char* kTodos = "Todos";
constexpr const char* kCoincidentes = "Coincidentes";
constexpr const char* kTituloFicheros = "Fusión de Ficheros";

std::string RestoRecortado(const std::string& linea, std::size_t desde) {
    std::string resto = linea.substr(desde);
    RecortarBlancos(resto);
    return resto;
}

// A setting line "prefix<tab>value": the value trimmed, or nothing without the prefix.
std::optional<std::string> Ajuste(const std::string& linea, const std::string& prefijo) {
    // A line shorter than the prefix compares unequal without throwing, and a match guarantees
    // that the substr in RestoRecortado starts within the line. "Comprobar<tab>SI" gives "SI".
    if (linea.compare(0, prefijo.size(), prefijo) != 0) return std::nullopt;
    return RestoRecortado(linea, prefijo.size());
}

}  // namespace

const TDescriptorDialogo& DescriptorFusion() {
    static const TDescriptorDialogo d{
        .titulo = kTituloFusion,
        .cabecera = kCabeceraFusion,
        .palabra = "fusion",
        .interprete = true,
        .codigo = 19,
        .nuncaSobrescribir = true,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::PasoMacro, PasoAceptacion::Trabajo,
                  PasoAceptacion::Refrescos, PasoAceptacion::Modificado, PasoAceptacion::Modal,
                  PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

const TDescriptorDialogo& DescriptorFusionTotal() {
    // Has its own title, header and code but borrows the step order of the plain merge, so a
    // change to that order reaches both variants.
    static const TDescriptorDialogo d{
        .titulo = kTituloFusionTotal,
        .cabecera = kCabeceraFusionTotal,
        .palabra = "fusion",
        .interprete = true,
        .codigo = 21,
        .nuncaSobrescribir = true,
        .orden = DescriptorFusion().orden};
    return d;
}

// Gives indices in study order, not names. Types 2, 13 and 14 are left out, so they are not
// offered as keys.
std::vector<int> CandidatasFusion(const TEstudi& estudio) {
    std::vector<int> r;
    for (int i = 0; i < estudio.NumVariables(); ++i) {
        const int tipo = estudio.Variable(i)->TipoVisual();
        if (tipo != 2 && tipo != 13 && tipo != 14) r.push_back(i);
    }
    return r;
}

// The descriptor is picked from the parameter because the bases are built before conRepeticiones_
// has a value.
TFusion::TFusion(bool conRepeticiones)
    : TDialogoMarco(conRepeticiones ? DescriptorFusionTotal() : DescriptorFusion()),
      TOrigenFusion(CandidatasFusion),
      conRepeticiones_(conRepeticiones) {}

std::string TFusion::Titulo() const { return Traducir(Descriptor().titulo); }

EscritorParametros TFusion::Escritor() const {
    EscritorParametros e(Descriptor().cabecera);
    e.LineaVacia();
    Escribir(e, kVariableFusion, kArchivoFusion);
    e.Linea(std::string(kRegistrosEstudio) + "\t" + (TodosActual ? kTodos : kCoincidentes));
    e.Linea(std::string(kRegistrosFusion) + "\t" + (TodosFusion ? kTodos : kCoincidentes));
    e.Linea(std::string(kComprobar) + "\t" + (Comprobar ? "SI" : "NO"));
    return e;
}

bool TFusion::Leer(LectorParametros& l) {
    std::string operacion = Traducir("información de fusionar estudios");
    if (conRepeticiones_) operacion += " " + Traducir("con repeticiones");
    // The expected header depends on the variant, so a text saved by one is checked against that
    // variant's own header.
    if (!l.LeerCabecera(Descriptor().cabecera, MensajeNoContiene(l.Fichero(), operacion), Titulo())) return false;
    Vaciar();
    // Qualified because this class's own Leer hides the inherited one, which reads the keys and
    // the file.
    if (!TOrigenFusion::Leer(l, kVariableFusion, kArchivoFusion, Titulo())) return false;
    std::string linea;
    if (l.LeerLineaNoVacia(linea))
        if (const auto v = Ajuste(linea, kRegistrosEstudio)) TodosActual = *v == kTodos;
    if (l.LeerLineaNoVacia(linea))
        if (const auto v = Ajuste(linea, kRegistrosFusion)) TodosFusion = *v == kTodos;
    if (l.LeerLineaNoVacia(linea))
        if (const auto v = Ajuste(linea, kComprobar)) Comprobar = *v == "SI";
    return true;
}

std::optional<TRechazoDialogo> TFusion::Validar() { return ComprobarClaves(Traducir(kTituloFicheros), true); }

bool TFusion::Trabajar() {
    TOpcionesFusion o;
    o.pares = Pares();
    o.todosActual = TodosActual;
    o.todosFusion = TodosFusion;
    o.comprobarRepeticiones = Comprobar;
    o.conRepeticiones = conRepeticiones_;
    o.titulo = Traducir(kTituloFusion);
    o.guardar = Guardar;
    // Expressions are recompiled only after a merge that went through; on a refusal or failure the
    // method leaves before that.
    if (!RealizarFusion(EstudioActual(), Estudio(), o)) return false;
    RecompilarExpresiones(EstudioActual(), true);
    return true;
}

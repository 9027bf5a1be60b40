/*
 * Shares out the base among the chosen variables of each selected record in proportion to their
 * values, and saves or reads the settings that drive it. An accept checks the settings in Validar,
 * then Trabajar creates the destinations that do not exist and runs the rewrite. Variables and
 * Destinos are matched by position, and Pares turns both into study indices after the creation,
 * when the new names can be found. Within a record the results are held back until all values are
 * read, because a destination may itself be a source.
 */
#include "transform/Proporcional.h"

#include <algorithm>

#include "formula/Evaluador.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

constexpr const char* kVariablesAProporcionar = "Variables a proporcionar";
constexpr const char* kNuevasVariables = "Nuevas variables a proporcionar";
constexpr const char* kOpciones = "Opciones";
constexpr const char* kCondicion = "Condición";
constexpr const char* kFin = "#";
constexpr int kTipoNumerico = 3;
constexpr int kDecimalesDestino = 4;
constexpr int kAnchoDestino = 8;

std::string Titulo() { return Traducir(kTituloProporcional); }

// Dereferences without a check, so the index must exist; callers that start from a name test for a
// negative index first.
TVariable& Var(int indice) { return *VariablePorIndice(indice)->Objeto; }

std::string Recortado(std::string t) {
    RecortarBlancos(t);
    return t;
}

// A blank counts as special along with the three signs. The comparison is exact, so the text must
// be trimmed first.
bool EsEspecial(const std::string& t) { return t.empty() || t == "+" || t == "-" || t == "&"; }

void AvisarNoExiste(const std::string& nombre) {
    MostrarMensaje(Traducir("La variable") + " " + nombre + " " + Traducir("no existe"), Titulo());
}

// "0." and one "#" per decimal; "0" for none.
std::string Patron(const std::string& decimales) {
    // Text that is no whole number also gives "0", and more than nine decimals are cut to nine:
    // "3" gives "0.###", "12" gives nine signs.
    int d = 0;
    if (!LeerEnteroDeLinea(decimales, d) || d <= 0) return "0";
    return "0." + std::string(static_cast<std::size_t>(std::min(d, 9)), '#');
}

}  // namespace

const TDescriptorDialogo& DescriptorProporcional() {
    static const TDescriptorDialogo d{
        .titulo = kTituloProporcional,
        .cabecera = kCabeceraProporcional,
        .palabra = "",
        .interprete = false,
        .codigo = 26,
        .nuncaSobrescribir = true,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Creacion,
                  PasoAceptacion::Trabajo, PasoAceptacion::TablaVariables, PasoAceptacion::Rejilla,
                  PasoAceptacion::Modificado, PasoAceptacion::Modal, PasoAceptacion::Historico,
                  PasoAceptacion::Cerrar}};
    return d;
}

std::vector<int> CandidatasProporcionar() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i) {
        const int tipo = TipoVariable(EstudioActual(), i);
        bool valores = false;
        for (int k = 0; tipo == 1 && !valores && k < Var(i).NumCodigos(); ++k)
            valores = !Var(i).ValorNumericoCodigo(k).empty();
        if (tipo == 3 || tipo == 4 || tipo == 13 || valores) r.push_back(i);
    }
    return r;
}

void TProporcional::Restablecer() {
    Variables.clear();
    Destinos.clear();
    Decimales = "5";
    Base = "100";
    Nuevas = true;
}

EscritorParametros TProporcional::Escritor() const {
    EscritorParametros e(kCabeceraProporcional);
    e.LineaVacia();
    e.Linea(kVariablesAProporcionar);
    for (const std::string& v : Variables) e.Linea(v);
    e.Linea(kFin);
    e.Linea(kOpciones);
    e.Linea(Decimales);
    e.Linea(Base);
    e.Linea(TextoBooleano(Nuevas));
    e.Linea(kNuevasVariables);
    for (const std::string& d : Destinos) e.Linea(d);
    e.Linea(kFin);
    e.Linea(kCondicion);
    e.Linea(Condicion);
    return e;
}

bool TProporcional::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(kCabeceraProporcional, MensajeNoContiene(l.Fichero(), Traducir("información de proporcionar variables")),
                        Titulo()))
        return false;
    // Reset only once the heading matches, so a file of another kind leaves the current settings
    // alone; a failure further down leaves them reset.
    Restablecer();
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != kVariablesAProporcionar) {
        MostrarError(Traducir("No se encuentran las variables"), Titulo());
        return false;
    }
    while (l.LeerLinea(linea) && linea != kFin) {
        if (IndiceVariable(linea) < 0)
            AvisarNoExiste(linea);
        else
            Variables.push_back(linea);
    }
    if (!l.LeerLineaNoVacia(linea) || linea != kOpciones) {
        MostrarError(Traducir("No se encuentran las opciones"), Titulo());
        return false;
    }
    // From here on a line the file lacks is no error: the option keeps its default.
    if (l.LeerLinea(linea)) Decimales = linea;
    if (l.LeerLinea(linea)) Base = linea;
    if (l.LeerLinea(linea)) Nuevas = linea == "True";
    // The section's heading falls inside this loop and is skipped, so a file without it reads the
    // same way. Blank lines are kept as rows without a name, which holds the later names in their
    // positions.
    while (l.LeerLinea(linea) && linea != kFin)
        if (linea != kNuevasVariables) Destinos.push_back(linea);
    // Restablecer does not touch the condition, so without this the one from before the read would
    // survive a file that has none.
    Condicion.clear();
    if (l.LeerLineaNoVacia(linea) && linea == kCondicion && l.LeerLinea(linea)) Condicion = linea;
    return true;
}

// Gives -2 for a base that cannot be used: an unknown name, a variable not offered, or one that is
// itself being rescaled. A whole number is tried first, so "100" is a fixed base even if a
// variable bears that name.
int TProporcional::VariableBase() const {
    int fija = 0;
    if (LeerEnteroDeLinea(Base, fija)) return -1;
    const int v = IndiceVariable(Base);
    if (v < 0 || std::find(Variables.begin(), Variables.end(), Var(v).Nombre()) != Variables.end()) return -2;
    const std::vector<int> ofrecidas = CandidatasProporcionar();
    return std::find(ofrecidas.begin(), ofrecidas.end(), v) == ofrecidas.end() ? -2 : v;
}

std::optional<TRechazoDialogo> TProporcional::Validar() {
    if (VariableBase() == -2) return Rechazar(Traducir("Debe de introducir un valor correcto en la base"), Titulo());
    if (Variables.empty())
        return Rechazar(Traducir("Debe de introducir al menos una variable a proporcionalizar"), Titulo());
    bool cumple = false;
    // Run only to learn whether the condition can be evaluated; the value it puts in cumple is not
    // used.
    if (!Recortado(Condicion).empty() && !EvaluarCondicionActual(Recortado(Condicion), cumple))
        return Rechazar(Traducir("La condición no es correcta"), Titulo());
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir("No hay registros de datos activos"), Titulo());
    return std::nullopt;
}

bool TProporcional::CrearDestinos() {
    if (!Nuevas) return true;
    for (std::size_t k = 0; k < Destinos.size() && k < Variables.size(); ++k) {
        const std::string nombre = Recortado(Destinos[k]);
        const int fuente = IndiceVariable(Variables[k]);
        // A name that already exists gets no new variable and serves as the destination as it
        // stands; a blank row is passed over here and dropped by Pares.
        if (nombre.empty() || IndiceVariable(nombre) >= 0 || fuente < 0) continue;
        const int d = CrearVariable(nombre, kTipoNumerico);
        if (d < 0) {
            MostrarError(Traducir("No hay memoria para crear nueva variable"), Titulo());
            return false;
        }
        TVariable& v = Var(d);
        v.SetTexto(Var(fuente).Texto());
        v.Longitud = kAnchoDestino;
        v.SetDecimales(kDecimalesDestino);
        v.CopiarCodigosDe(fuente);
    }
    return true;
}

std::vector<std::pair<int, int>> TProporcional::Pares(bool avisar) const {
    std::vector<std::pair<int, int>> pares;
    for (std::size_t k = 0; k < Variables.size(); ++k) {
        const int fuente = IndiceVariable(Variables[k]);
        // Without new variables each source is its own destination. With them, a row past the end
        // of Destinos counts as blank and its pair is dropped without a message.
        const std::string destino = Nuevas ? (k < Destinos.size() ? Recortado(Destinos[k]) : std::string()) : Variables[k];
        const int d = destino.empty() ? -1 : IndiceVariable(destino);
        if (avisar && fuente < 0) AvisarNoExiste(Variables[k]);
        if (avisar && fuente >= 0 && d < 0 && !destino.empty()) AvisarNoExiste(destino);
        if (fuente >= 0 && d >= 0) pares.emplace_back(fuente, d);
    }
    return pares;
}

void TProporcional::Proporcionalizar() {
    const std::vector<std::pair<int, int>> pares = Pares(true);
    const std::string patron = Patron(Decimales);
    const char coma = CurrentWorkspace().Regional.decimal;
    const char miles = CurrentWorkspace().Regional.thousand;
    const int base = VariableBase();
    int fija = 100;
    LeerEnteroDeLinea(Base, fija);
    const std::string condicion = Recortado(Condicion);
    std::vector<std::uint8_t> cumple;
    // If the condition cannot be evaluated, cumple is emptied, and the size test in the loop then
    // treats every record as outside it.
    if (!condicion.empty() && !RegistrosQueCumplen(EstudioActual(), condicion, cumple)) cumple.clear();
    std::vector<std::string> textos(pares.size());
    std::vector<double> valores(pares.size());
    std::vector<std::uint8_t> especial(pares.size());
    TformBarPro::Iniciar(Traducir("Proporcionando valores"), NumRegistrosSeleccionados());
    for (int r = 0; r < NumRegistros(); ++r) {
        if (!RegistroSeleccionado(r)) continue;
        TformBarPro::Avanzar();
        if (!condicion.empty() && !(static_cast<std::size_t>(r) < cumple.size() && cumple[static_cast<std::size_t>(r)])) {
            // Outside the condition a destination of its own is dashed; a source keeps its value.
            for (const auto& [f, d] : pares)
                if (d != f) EscribirValor(r, d, "-");
            continue;
        }
        double suma = 0.0;
        std::size_t guiones = 0;
        std::size_t especiales = 0;
        for (std::size_t k = 0; k < pares.size(); ++k) {
            const std::string t = Recortado(LeerValor(r, pares[k].first));
            // Text that does not parse is special too. valores[k] may then hold a figure from an
            // earlier record, so it is read only where especial[k] is 0.
            especial[k] = EsEspecial(t) || !numfmt::ParseNumber(t, coma, valores[k]);
            if (especial[k]) {
                ++especiales;
                guiones += t == "-";
            } else {
                suma += valores[k];
            }
        }
        double b = fija;
        const bool sinBase = base >= 0 && !numfmt::ParseNumber(Recortado(LeerValor(r, base)), coma, b);
        // The order of the tests matters: all dashes give "-", while any other all-special record,
        // a zero sum or an unreadable base gives "&", which also keeps zero out of the division.
        // With base 100, the values 10, 30 and "&" have a sum of 40 and become 25, 75 and 0.
        for (std::size_t k = 0; k < pares.size(); ++k) {
            if (guiones == pares.size())
                textos[k] = "-";
            else if (especiales == pares.size() || suma == 0.0 || sinBase)
                textos[k] = "&";
            else if (especial[k])
                textos[k] = "0";
            else
                textos[k] = numfmt::FormatFloat(patron, valores[k] * b / suma, coma, miles);
        }
        for (std::size_t k = 0; k < pares.size(); ++k) EscribirValor(r, pares[k].second, textos[k]);
    }
    TformBarPro::Terminar();
}

bool TProporcional::Trabajar() {
    if (!CrearDestinos()) return false;
    Proporcionalizar();
    return true;
}

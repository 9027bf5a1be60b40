// Automatic coding: the chooser, the accept flow with every check first, unit
// coding and its ordering, the spelling merge, the labels from another study
// and the settings text. The interval ways are in CodAutIntervalos.cpp.
#include "variables/CodAut.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "formula/Evaluador.h"
#include "macros/FicheroParametrosDialogo.h"
#include "macros/PasosDialogo.h"
#include "model/CodComList.h"
#include "model/CodigoList.h"
#include "model/Misc.h"
#include "model/StringUtils.h"
#include "model/TypeCodes.h"
#include "model/VariableMultiple.h"
#include "model/VariableSinonimo.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "study/FicheroEstudio.h"
#include "variables/CodAutInterno.h"

namespace {

constexpr int kTipoAlfanumerica = 5;
constexpr int kTipoVirtual = 14;
constexpr int kMaxVariables = 256;
// At most this many numbers of one multiple answer are collected per record; further ones are
// passed over.
constexpr int kMaxValoresMultiple = 1025;
// The order must follow the values of FormaCodAut: Escritor uses the value as an index here, and
// Leer turns the index back into the value.
const char* const kFormas[] = {"Unitarios", "Con parámetros", "De igual clase", "De igual frecuencia"};

char Decimal() { return TMisc::SeparadorDecimal().front(); }

// The general number text of unit codes: 15 significant digits, and fixed
// notation with as many decimals as the exponent said when it had one.
std::string TextoGeneral(double x) {
    // A text such as 1E-5 gives k = -5 and is written again with five decimals, 0.00001, so that a
    // code's text carries no exponent.
    const std::string t = numfmt::FloatToStr(x, Decimal());
    const std::size_t e = t.find_first_of("eE");
    if (e == std::string::npos) return t;
    const int k = std::atoi(t.c_str() + e + 1);
    return numfmt::FormatFixed(x, std::abs(k), Decimal());
}

// The distinct value texts of one variable over the records, in the order
// they first appear; numbers, dates and times are kept as numbers until the end.
class Recolector {
public:
    Recolector(const TEstudi& e, int indice, bool separadorAlfa)
        : e_(e), indice_(indice), tipo_(e.Variable(indice)->TipoDato()), separadorAlfa_(separadorAlfa) {}

    int Tipo() const { return tipo_; }

    // The values straight from the variable's stored column; false when it has none.
    bool LeerColumna() {
        // The column goes through Numero just as the record pass does, so both ways drop invalid
        // values and repeats alike.
        return codaut::RecorrerColumna(e_, indice_, "Codificación unitaria", true, [this](double x) { Numero(x); });
    }

    // The values at the current record; quotes replaced in an alphanumeric
    // answer are noted in reescribir.
    void Leer(int registro, std::string& reescribir) {
        // Special answers give no code, except that for type 13 the value is still read and left
        // to Numero to judge.
        if (tipo_ != 13 && e_.EsEspecialActual(indice_)) return;
        switch (tipo_) {
            case 1:
            case 3:
            case 4:
            case 13: Numero(e_.ValorActualRedondeado(indice_)); break;
            case 6:
            // Types 6 and 7 take the value without rounding, unlike the plain numbers above;
            // Valores later writes them as a date or a time.
            case 7: Numero(e_.ValorActual(indice_)); break;
            case 2: {
                const auto numeros = codaut::NumerosMultiple(e_, indice_, registro);
                const std::size_t n = std::min<std::size_t>(numeros.size(), kMaxValoresMultiple);
                for (std::size_t k = 0; k < n; ++k)
                    if (numeros[k] >= 0) Numero(numeros[k]);
                break;
            }
            case kTipoAlfanumerica: Alfanumerico(e_.LeerValorActual(indice_), reescribir); break;
            default: break;
        }
    }

    // Numbers that differ may still share a text, so the texts are checked for repeats again. 0.1
    // + 0.2 and 0.3 are two doubles, but at 15 digits both read 0.3 and must give one code.
    std::vector<std::string> Valores() const {
        if (tipo_ == kTipoAlfanumerica) return textos_;
        std::vector<std::string> valores;
        std::unordered_set<std::string> vistos;
        for (double x : numeros_) {
            std::string t = tipo_ == 6 ? FormatearFecha(x) : tipo_ == 7 ? FormatearHora(x) : TextoGeneral(x);
            if (vistos.insert(t).second) valores.push_back(std::move(t));
        }
        return valores;
    }

private:
    void Numero(double x) {
        if (!EsValorValido(x)) return;
        if (vistosNumeros_.insert(x).second) numeros_.push_back(x);
    }
    void Texto(const std::string& t) {
        if (vistosTextos_.insert(t).second) textos_.push_back(t);
    }
    void Alfanumerico(std::string t, std::string& reescribir) {
        // Without splitting, the whole answer is one value. Double quotes become single ones
        // because CodigosDeValores puts the text between double quotes: 6" becomes 6'. The changed
        // text is also handed out in reescribir, so that the record can be made to match its code;
        // an empty reescribir means there is nothing to rewrite.
        if (!separadorAlfa_) {
            if (t.find('"') != std::string::npos) {
                std::replace(t.begin(), t.end(), '"', '\'');
                reescribir = t;
            }
            Texto(t);
            return;
        }
        // An empty piece makes no code: a code cannot hold an empty text.
        const std::string sep = TMisc::SeparadorLista();
        std::size_t desde = 0;
        // With ; as separator, a;;b gives a and b. The last piece has no separator after it, so
        // the loop ends only after that piece has been taken.
        while (true) {
            const std::size_t hasta = t.find(sep, desde);
            const std::string pieza = t.substr(desde, hasta == std::string::npos ? std::string::npos : hasta - desde);
            if (!pieza.empty()) Texto(pieza);
            if (hasta == std::string::npos) break;
            desde = hasta + sep.size();
        }
    }

    const TEstudi& e_;
    int indice_;
    int tipo_;
    bool separadorAlfa_;
    std::vector<double> numeros_;
    std::unordered_set<double> vistosNumeros_;
    std::vector<std::string> textos_;
    std::unordered_set<std::string> vistosTextos_;
};

// The codes of the values: label and definition by "Acumulados" and "Descendente".
std::vector<CodigoNuevo> CodigosDeValores(const std::vector<std::string>& valores, int tipo, bool acumulados,
                                          bool descendente) {
    // For the number 5 the label and definition are 5 and 5; accumulated, they are -5 and _5, or
    // 5- and 5_ when descending. An alphanumeric definition is always the quoted text, and Aceptar
    // relies on those quotes when it looks for a label in another study.
    std::vector<CodigoNuevo> codigos;
    codigos.reserve(valores.size());
    for (const std::string& v : valores) {
        if (tipo == kTipoAlfanumerica)
            codigos.emplace_back(acumulados ? (descendente ? v + "-" : "-" + v) : v, "\"" + v + "\"");
        else if (!acumulados)
            codigos.emplace_back(v, v);
        else if (descendente)
            codigos.emplace_back(v + "-", v + "_");
        else
            codigos.emplace_back("-" + v, "_" + v);
    }
    return codigos;
}

// The range of a definition as its type's comparison reads it.
struct Clave {
    // Alphanumeric definitions fill the two texts and the other types the two numbers. When valida
    // is false the limits mean nothing and must not be compared.
    bool valida = false;
    double bajo = 0;
    double alto = 0;
    std::string bajoTexto;
    std::string altoTexto;
};

// The types read here must be the same as those Ordenable accepts; any other type leaves the key
// invalid.
Clave ClaveDe(int tipo, const std::string& definicion) {
    Clave c;
    int pos = 1;
    switch (tipo) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 13: c.valida = TEvaluador::LeerRangoReales(definicion, pos, c.bajo, c.alto); break;
        case 6: c.valida = TEvaluador::LeerRangoFechas(definicion, pos, c.bajo, c.alto); break;
        case 7: c.valida = TEvaluador::LeerRangoHoras(definicion, pos, c.bajo, c.alto); break;
        case kTipoAlfanumerica:
            c.valida = TEvaluador::LeerRangoCadenas(definicion, pos, c.bajoTexto, c.altoTexto);
            break;
        default: break;
    }
    return c;
}

// 1 when a sorts before b, 2 after, 0 equal: low ends first, then high ends.
int CompararClaves(int tipo, const Clave& a, const Clave& b) {
    if (tipo == kTipoAlfanumerica) {
        if (const int c = cp1252::Compare(a.bajoTexto, b.bajoTexto)) return c < 0 ? 1 : 2;
        if (const int c = cp1252::Compare(a.altoTexto, b.altoTexto)) return c < 0 ? 1 : 2;
        return 0;
    }
    // With equal low ends the high end decides: 1 to 3 sorts before 1 to 5, so the answer is 1.
    if (a.bajo != b.bajo) return a.bajo < b.bajo ? 1 : 2;
    if (a.alto != b.alto) return a.alto < b.alto ? 1 : 2;
    return 0;
}

bool Ordenable(int tipo) { return (tipo >= 1 && tipo <= 7) || tipo == 13; }

}  // namespace

// ---- the chooser

TCodAut::TCodAut() {
    const TEstudi& e = EstudioActual();
    // The lists hold positions in the study and not names, so they are valid only while the
    // study's variables keep their places.
    for (int i = 0; i < e.NumVariables(); ++i)
        if (e.Variable(i)->TipoVisual() != kTipoVirtual) disponibles_.push_back(i);
}

// posiciones refer to de as it was before the move. They are sorted and stripped of repeats so
// that one index k can follow the single pass. With de 10, 11, 12 and posiciones 2, 0, 2, a
// receives 10 and 12 and de keeps 11: the moved ones arrive in list order, not in the order given.
static void Traspasar(std::vector<int>& de, std::vector<int>& a, std::vector<int> posiciones) {
    std::sort(posiciones.begin(), posiciones.end());
    posiciones.erase(std::unique(posiciones.begin(), posiciones.end()), posiciones.end());
    std::vector<int> quedan;
    std::size_t k = 0;
    for (int p = 0; p < static_cast<int>(de.size()); ++p) {
        const bool movida = k < posiciones.size() && posiciones[k] == p;
        if (movida) ++k;
        (movida ? a : quedan).push_back(de[static_cast<std::size_t>(p)]);
    }
    de = std::move(quedan);
}

void TCodAut::AElegidas(const std::vector<int>& posiciones) { Traspasar(disponibles_, elegidas_, posiciones); }

void TCodAut::ADisponibles(const std::vector<int>& posiciones) { Traspasar(elegidas_, disponibles_, posiciones); }

void TCodAut::Restablecer() {
    // The chosen variables go back to the end of the available list, not to their former places.
    // The settings not named below keep their values.
    disponibles_.insert(disponibles_.end(), elegidas_.begin(), elegidas_.end());
    elegidas_.clear();
    P.forma = FormaCodAut::Unitarios;
    P.minimo.clear();
    P.maximo.clear();
    P.intervalos = kMinIntervalos;
}

// ---- the accept flow

bool TCodAut::Rehusar(const std::string& texto, const std::string& titulo, const std::string& foco) {
    // The answer is always false so that a check can report and return in one statement. foco_
    // keeps the name of the control that the refusal concerns.
    MostrarError(texto, titulo);
    foco_ = foco;
    return false;
}

// The tests stop at the first refusal, so one message is shown at a time. Nothing in the study is
// changed here.
bool TCodAut::Comprobar() {
    const TEstudi& e = EstudioActual();
    if (elegidas_.empty()) return Rehusar("Debe seleccionar variables a codificar", kTituloAccion, "listboxVar");
    if (P.desdeEstudio && P.estudio.empty()) return Rehusar("Debe especificar el estudio", kCabecera, "btnEst");
    if (P.forma != FormaCodAut::Unitarios) {
        for (int i : elegidas_) {
            const TVariable& v = *e.Variable(i);
            if (v.TipoDato() == kTipoAlfanumerica)
                return Rehusar(Traducir("La variable") + " " + v.Nombre() + " " + Traducir("de tipo") + " " +
                                   Traducir("alfanumérica, sólo se puede codificar con") + " " +
                                   Traducir("intervalos unitarios"),
                               kTituloAccion, "listboxCod");
            if (v.TipoDato() == 8 || v.TipoDato() == 16)
                return Rehusar(Traducir("La variable") + " " + v.Nombre() + " " +
                                   Traducir("no se puede codificar con intervalos"),
                               kTituloAccion, "listboxCod");
        }
    }
    // Construir applies a single minimum, maximum and step to all the chosen variables, which
    // makes sense only when they share a type.
    if (P.forma == FormaCodAut::ConParametros)
        for (int i : elegidas_)
            if (e.Variable(i)->TipoDato() != e.Variable(elegidas_.front())->TipoDato())
                return Rehusar(Traducir("En la codificación con parámetros") + " " +
                                   Traducir("las variables deben ser todas del") + " " + Traducir("mismo tipo"),
                               kTituloAccion, "listboxCod");
    // Labels from another study are put on unit codes, so desdeEstudio counts as unit coding
    // whatever forma says. Construir and Sustituir decide by the same rule and must stay in step
    // with it. 256 variables still pass; 257 are refused.
    const bool unitaria = P.forma == FormaCodAut::Unitarios || P.desdeEstudio;
    if (unitaria && elegidas_.size() > kMaxVariables)
        return Rehusar(Traducir("No se pueden codificar más de 256 variables") + " " +
                           Traducir("a la vez en codificación unitaria"),
                       kTituloAccion, "listboxCod");
    if (!unitaria && P.forma == FormaCodAut::IgualClase && elegidas_.size() > kMaxVariables)
        return Rehusar(Traducir("No se pueden codificar más de 256 variables") + " " +
                           Traducir("a la vez en la codificación de igual clase"),
                       kTituloAccion, "listboxCod");
    return true;
}

bool TCodAut::ComprobarEstudio(std::vector<std::pair<std::string, std::string>>& etiquetas) {
    TEstudi otro;
    const bool leido = CargarEstudio(otro, P.estudio, true, false);
    // The current study is made active again before leido is looked at, so this holds on the
    // failing path too.
    ActivarEstudio(&EstudioActual());
    if (!leido) return Rehusar("No se ha podido abrir el estudio", kCabecera, "EditEst");
    if (otro.NumVariables() < 2) return Rehusar("No hay suficiente nº de variables", kCabecera, "EditEst");
    // The first variable of the other study is the key and the second its label, which is why
    // fewer than two variables are refused. Pairs are added in record order, and Aceptar depends
    // on that order for repeated keys.
    for (int r = 0; r < otro.NumRegistros(); ++r) etiquetas.emplace_back(otro.LeerValor(r, 0), otro.LeerValor(r, 1));
    return true;
}

// The order matters: the settings and the other study are checked, then the user is asked, then
// the codes are built, and only Sustituir touches the study. A return before that leaves the data
// and the codes as they were.
bool TCodAut::Aceptar() {
    foco_.clear();
    if (!Comprobar()) return false;
    double minimo = 0;
    double maximo = 0;
    long long paso = 0;
    meses_ = anyos_ = false;
    diaRecordado_ = 0;
    // The interval limits are checked only when they will be used; in the other cases they stay 0
    // and Construir does not read them.
    if (!P.desdeEstudio && P.forma == FormaCodAut::ConParametros && !ComprobarParametros(minimo, maximo, paso))
        return false;
    std::vector<std::pair<std::string, std::string>> etiquetas;
    if (P.desdeEstudio && !ComprobarEstudio(etiquetas)) return false;
    if (Preguntar(Traducir("Los códigos actuales de las variables a codificar") + " " + Traducir("serán eliminados") +
                      "\r" + Traducir("¿ Desea continuar ?"),
                  kTituloAccion) != kRespuestaSi) {
        foco_ = "listboxVar";
        return false;
    }
    // Set to 0 a second time so that the building starts from the same state whether or not the
    // parameter check ran.
    diaRecordado_ = 0;
    std::vector<std::vector<CodigoNuevo>> nuevas;
    std::vector<bool> codificar;
    // Rewrites noted by an earlier accept that failed must not be written by this one.
    reescrituras_.clear();
    if (!Construir(minimo, maximo, paso, nuevas, codificar)) return false;
    if (P.desdeEstudio) {
        std::unordered_map<std::string, std::string> etiqueta;
        // emplace keeps the entry already there, so for a repeated key the label of the first
        // record counts.
        for (const auto& [clave, texto] : etiquetas) etiqueta.emplace(clave, texto);
        for (std::vector<CodigoNuevo>& codigos : nuevas)
            for (CodigoNuevo& c : codigos) {
                std::string clave = c.second;
                // An alphanumeric definition is quoted while the study's key is not: "abc" is
                // looked up as abc. The length test keeps size - 2 from going below zero. A code
                // without a match keeps the label it was built with.
                if (clave.size() >= 2 && clave.front() == '"') clave = clave.substr(1, clave.size() - 2);
                if (const auto it = etiqueta.find(clave); it != etiqueta.end()) c.first = it->second;
            }
    }
    if (!Sustituir(nuevas, codificar)) return false;
    // The step is recorded only once the codes have been replaced, so a refused or failed accept
    // leaves no trace in it.
    GrabarPasoDialogo(TextoInformacion(), kPalabra);
    AgregarAccionDialogo(kCodigoAccion, kTituloAccion, TextoInformacion());
    return true;
}

// nuevas and codificar run parallel to elegidas_: entry k belongs to the k-th chosen variable. The
// study is only read here, and changes to its records are put aside in reescrituras_.
bool TCodAut::Construir(double minimo, double maximo, long long paso, std::vector<std::vector<CodigoNuevo>>& nuevas,
                        std::vector<bool>& codificar) {
    TEstudi& e = EstudioActual();
    nuevas.assign(elegidas_.size(), {});
    codificar.assign(elegidas_.size(), true);
    if (P.desdeEstudio || P.forma == FormaCodAut::Unitarios) {
        std::vector<Recolector> recolectores;
        recolectores.reserve(elegidas_.size());
        for (int i : elegidas_) recolectores.emplace_back(e, i, P.separadorAlfa);
        // Stored columns are read one by one; the other variables share one record pass.
        std::vector<std::size_t> resto;
        for (std::size_t k = 0; k < recolectores.size(); ++k)
            if (!recolectores[k].LeerColumna()) resto.push_back(k);
        if (!resto.empty())
            codaut::RecorrerSeleccion(e, "Codificación unitaria", [&](int registro) {
                for (std::size_t k : resto) {
                    std::string reescribir;
                    recolectores[k].Leer(registro, reescribir);
                    // The change is noted and not written, because Sustituir may still refuse and
                    // the records must then stay untouched.
                    if (!reescribir.empty()) reescrituras_.push_back({registro, elegidas_[k], std::move(reescribir)});
                }
            });
        for (std::size_t k = 0; k < recolectores.size(); ++k) {
            const int tipo = recolectores[k].Tipo();
            nuevas[k] = CodigosDeValores(recolectores[k].Valores(), tipo, P.acumulados, P.descendente);
            // The codes are sorted before the spellings are merged, so the spelling that sorts
            // first is the one that gives the merged code its label and place.
            OrdenarCodigos(tipo, nuevas[k]);
            if (P.agrupar && tipo == kTipoAlfanumerica) AgruparGrafias(nuevas[k]);
        }
        return true;
    }
    // This way builds the lists of all the variables in one call, and its answer must have one
    // entry per chosen variable because the loop below indexes it with k.
    if (P.forma == FormaCodAut::IgualClase) nuevas = CodigosIgualClaseTodas();
    for (std::size_t k = 0; k < elegidas_.size(); ++k) {
        const int i = elegidas_[k];
        if (P.forma == FormaCodAut::ConParametros) nuevas[k] = CodigosParametros(i, paso, minimo, maximo);
        if (P.forma == FormaCodAut::IgualFrecuencia) nuevas[k] = CodigosIgualFrecuencia(i);
        // A variable for which the equal class or equal frequency ways found no code keeps its
        // present codes. Coding with parameters replaces them even by an empty list, and so does
        // unit coding, where codificar stays true.
        codificar[k] = P.forma == FormaCodAut::ConParametros || !nuevas[k].empty();
    }
    return true;
}

// Every new list is made first; the variables' codes are replaced only when
// all were made. Unit codes must all be taken; interval codes a list refuses
// are left out.
bool TCodAut::Sustituir(const std::vector<std::vector<CodigoNuevo>>& nuevas, const std::vector<bool>& codificar) {
    TEstudi& e = EstudioActual();
    const bool unitaria = P.desdeEstudio || P.forma == FormaCodAut::Unitarios;
    std::vector<std::unique_ptr<TCodigoList>> listas(elegidas_.size());
    for (std::size_t k = 0; k < elegidas_.size(); ++k) {
        if (!codificar[k]) continue;
        const int i = elegidas_[k];
        // The provisional list has the type of the variable's own list, so a definition is judged
        // here by the type it will finally have.
        listas[k] = std::make_unique<TCodigoList>(e.Variable(i)->Codigos().Tipo());
        std::unordered_set<std::string> vistos;
        for (const CodigoNuevo& c : nuevas[k]) {
            // The zero character keeps label and definition apart: ab with c and a with bc would
            // otherwise give the same key. In interval coding a repeated pair is simply passed
            // over.
            const bool repetido = !vistos.insert(c.first + '\0' + c.second).second;
            bool anadido = false;
            if (!repetido) {
                try {
                    anadido = listas[k]->AnadirCodigo(c.first, c.second);
                } catch (const std::exception&) {
                    anadido = false;
                }
            }
            if (!anadido && unitaria) {
                MostrarError(Traducir("No hay memoria para guardar los códigos") + " " + Traducir("de la variable") +
                                 " " + numfmt::IntToStr(i + 1) + " " + Traducir("y las siguientes"),
                             kTituloAccion);
                // Returning here only drops the provisional lists; no variable and no record has
                // been changed yet.
                return false;
            }
        }
    }
    // The records get the texts with single quotes that the new definitions were made from;
    // without this those answers would not match their codes.
    for (const Reescritura& r : reescrituras_) e.EscribirValor(r.registro, r.variable, r.texto);
    for (std::size_t k = 0; k < elegidas_.size(); ++k) {
        // An empty pointer marks a variable that codificar excluded, and its codes stay.
        if (!listas[k]) continue;
        TCodigoList& codigos = e.Variable(elegidas_[k])->Codigos();
        // The variable keeps its own list object and only the contents are exchanged.
        codigos.Vaciar();
        codigos.AnadirCodigosDe(*listas[k]);
        e.Variable(elegidas_[k])->SetModificado(true);
    }
    MarcarModificado(true);
    return true;
}

// ---- unit codes, their order and the spelling merge

std::vector<CodigoNuevo> TCodAut::CodigosUnitarios(int indice) {
    // Follows the same steps as the unit branch of Construir for one variable, so a change to one
    // belongs in the other too. Here the rewritten texts are discarded and no record is altered.
    TEstudi& e = EstudioActual();
    Recolector r(e, indice, P.separadorAlfa);
    if (!r.LeerColumna())
        codaut::RecorrerSeleccion(e, "Codificación unitaria", [&](int registro) {
            std::string reescribir;
            r.Leer(registro, reescribir);
        });
    std::vector<CodigoNuevo> codigos = CodigosDeValores(r.Valores(), r.Tipo(), P.acumulados, P.descendente);
    OrdenarCodigos(r.Tipo(), codigos);
    if (P.agrupar && r.Tipo() == kTipoAlfanumerica) AgruparGrafias(codigos);
    return codigos;
}

// The order of the type's comparison of the definitions. When a definition
// does not read, the comparison is not an order: then the codes go through
// the selection of the smallest one position after another, as they compare.
void TCodAut::OrdenarCodigos(int tipo, std::vector<CodigoNuevo>& codigos) const {
    // Types without a readable range stay in the order in which their values first appeared.
    if (!Ordenable(tipo) || codigos.size() < 2) return;
    std::vector<Clave> claves;
    claves.reserve(codigos.size());
    bool todas = true;
    for (const CodigoNuevo& c : codigos) {
        claves.push_back(ClaveDe(tipo, c.second));
        todas = todas && claves.back().valida;
    }
    std::vector<std::size_t> orden(codigos.size());
    for (std::size_t k = 0; k < orden.size(); ++k) orden[k] = k;
    if (todas) {
        // stable_sort needs a consistent order, which valid keys give. Codes with equal ranges
        // keep their order of appearance.
        std::stable_sort(orden.begin(), orden.end(),
                         [&](std::size_t a, std::size_t b) { return CompararClaves(tipo, claves[a], claves[b]) == 1; });
    } else {
        // An unreadable definition counts as equal to every other one. With 5, an unreadable one
        // and 3, the middle is equal to both although 3 sorts before 5, and std::stable_sort must
        // not be given such a comparison.
        const auto compara = [&](std::size_t a, std::size_t b) {
            return claves[a].valida && claves[b].valida ? CompararClaves(tipo, claves[a], claves[b]) : 0;
        };
        for (std::size_t i = 0; i + 1 < orden.size(); ++i) {
            std::size_t candidato = i;
            // For 5, unreadable, 3 the candidate stays at 5 past the unreadable one and moves to
            // 3; the swap then gives 3, unreadable, 5.
            for (std::size_t j = i + 1; j < orden.size(); ++j)
                if (compara(orden[candidato], orden[j]) == 2) candidato = j;
            std::swap(orden[i], orden[candidato]);
        }
    }
    std::vector<CodigoNuevo> ordenados;
    ordenados.reserve(codigos.size());
    // orden holds each position exactly once, so no code is moved from twice.
    for (std::size_t k : orden) ordenados.push_back(std::move(codigos[k]));
    codigos = std::move(ordenados);
}

// Spellings that differ only in case, blanks or the accents of LetraSinAcento become one code,
// with the first label and all the definitions joined by semicolons. "Jose" followed by "JOSÉ"
// gives the definition "Jose";"JOSÉ", so both answers still count.
void TCodAut::AgruparGrafias(std::vector<CodigoNuevo>& codigos) const {
    std::vector<CodigoNuevo> agrupados;
    std::unordered_map<std::string, std::size_t> primero;
    for (CodigoNuevo& c : codigos) {
        const std::string clave = cp1252::Upper(QuitarBlancos(QuitarAcentos(c.second)));
        // agrupados.size() is the position the code will take if its key is new; for a known key
        // emplace leaves the stored position, which points to the code to extend.
        const auto [it, nuevo] = primero.emplace(clave, agrupados.size());
        if (nuevo)
            agrupados.push_back(std::move(c));
        else
            agrupados[it->second].second += ";" + c.second;
    }
    codigos = std::move(agrupados);
}

// Only the vowels listed lose their accent, and their case is kept. Letters such as ñ, ç or ü pass
// unchanged, so spellings that differ in them stay separate codes.
char32_t LetraSinAcento(char32_t c) {
    switch (c) {
        case U'à': case U'á': return U'a';
        case U'À': case U'Á': return U'A';
        case U'è': case U'é': return U'e';
        case U'È': case U'É': return U'E';
        case U'í': return U'i';
        case U'Í': return U'I';
        case U'ò': case U'ó': return U'o';
        case U'Ò': case U'Ó': return U'O';
        case U'ú': return U'u';
        case U'Ú': return U'U';
        default: return c;
    }
}

// The text is taken apart by code points and not by bytes, because an accented letter takes more
// than one byte in UTF-8. The loop depends on NextCodePoint moving pos forward.
std::string QuitarAcentos(const std::string& texto) {
    std::string salida;
    std::size_t pos = 0;
    while (pos < texto.size()) cp1252::AppendUtf8(salida, LetraSinAcento(cp1252::NextCodePoint(texto, pos)));
    return salida;
}

std::string QuitarBlancos(const std::string& texto) {
    std::string t = texto;
    RecortarBlancos(t);
    // The trim reaches only the ends; this removes the spaces inside as well, so that New York and
    // NewYork give the same key.
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    return t;
}

// ---- the settings text

std::string TCodAut::TextoInformacion() const { return Escritor().Texto(); }

std::string TCodAut::GuardarInformacion(const std::string& fichero) const {
    return Escritor().Guardar(fichero, kTitulo, true);
}

// The sequence of lines and the literal headings are what Leer expects, so any change here needs
// the same change there. The saved file and the recorded step both come from this one text.
EscritorParametros TCodAut::Escritor() const {
    const TEstudi& e = EstudioActual();
    // Leer skips blank lines, so an empty value written as such would be lost and the next line
    // taken in its place. The # keeps the line count and is turned back into an empty text.
    const auto oAlmohadilla = [](const std::string& t) { return t.empty() ? std::string("#") : t; };
    const auto siNo = [](bool b) { return std::string(b ? "SI" : "NO"); };
    EscritorParametros w(kCabecera);
    w.LineaVacia();
    w.Linea("Variables");
    for (int i : elegidas_) w.Linea(e.NombreVariable(i));
    w.LineaVacia();
    w.Linea("Tipos de intervalos");
    w.Linea(kFormas[static_cast<int>(P.forma)]);
    w.LineaVacia();
    w.Linea("Mínimo y máximo");
    w.Linea(oAlmohadilla(P.minimo));
    w.Linea(oAlmohadilla(P.maximo));
    w.LineaVacia();
    w.Linea("Ancho");
    w.Linea(oAlmohadilla(P.ancho));
    w.Linea(numfmt::IntToStr(P.unidad));
    w.LineaVacia();
    w.Linea("Intervalos");
    w.Linea(numfmt::IntToStr(P.intervalos));
    // The key and its SI or NO share a line; the reader checks the beginning of the line and trims
    // the rest, which removes the tab.
    w.Linea("Acumulados\t" + siNo(P.acumulados));
    w.Linea("Descendente\t" + siNo(P.descendente));
    w.Linea("Estudio\t" + siNo(P.desdeEstudio));
    w.Linea("Nombre estudio");
    w.Linea(P.estudio);
    return w;
}

bool TCodAut::AbrirInformacion(const std::string& fichero) {
    LectorParametros l;
    if (!l.Abrir(fichero, kTitulo)) return false;
    return Leer(l);
}

bool TCodAut::LeerTexto(const std::string& texto) {
    LectorParametros l;
    l.AbrirTexto(texto);
    return Leer(l);
}

bool TCodAut::Leer(LectorParametros& l) {
    // A wrong header is refused before Restablecer, so the present choice survives it. Refusals
    // further down come after the reset and leave what was read up to that point.
    if (!l.LeerCabecera(kCabecera, MensajeNoContiene(l.Fichero(), Traducir("información de codificar")), kTitulo))
        return false;
    Restablecer();
    P.intervalos = kMinIntervalos;
    const auto falta = [](const char* texto) {
        MostrarError(texto, kTitulo);
        return false;
    };
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != "Variables") return falta("No se encuentran las variables a codificar");
    bool hayTipos = false;
    // Every line up to the interval heading is taken as a variable.
    while (l.LeerLineaNoVacia(linea)) {
        if (linea == "Tipos de intervalos") {
            hayTipos = true;
            break;
        }
        const int i = VariableDeTexto(linea, Traducir("No se encuentra la variable"), kTitulo);
        const auto pos = std::find(disponibles_.begin(), disponibles_.end(), i);
        // Only a variable still available is moved, so an unknown name, one left out of the
        // chooser or a repeated one adds nothing to elegidas_.
        if (pos != disponibles_.end()) {
            disponibles_.erase(pos);
            elegidas_.push_back(i);
        }
    }
    if (!hayTipos) return falta("No se encuentran los tipos de intervalos");
    l.LeerLineaNoVacia(linea);
    // The loop tests only the first three names; the last form is what remains when none of them
    // matches, whatever the line says.
    P.forma = FormaCodAut::IgualFrecuencia;
    for (int f = 0; f < 3; ++f)
        if (linea == kFormas[f]) P.forma = static_cast<FormaCodAut>(f);
    const auto texto = [](const std::string& t) { return t == "#" ? std::string() : t; };
    if (!l.LeerLineaNoVacia(linea) || linea != "Mínimo y máximo") return falta("No se encuentran el mínimo y el máximo");
    l.LeerLineaNoVacia(linea);
    P.minimo = texto(linea);
    l.LeerLineaNoVacia(linea);
    P.maximo = texto(linea);
    if (!l.LeerLineaNoVacia(linea) || linea != "Ancho") return falta("No se encuentran el ancho");
    l.LeerLineaNoVacia(linea);
    P.ancho = texto(linea);
    l.LeerLineaNoVacia(linea);
    int numero = 0;
    // A unit that does not read as a number or lies outside kUnidades to kAnyos falls back to
    // kUnidades instead of refusing the text.
    P.unidad = LeerEnteroDeLinea(linea, numero) && numero >= kUnidades && numero <= kAnyos ? numero : kUnidades;
    if (!l.LeerLineaNoVacia(linea) || linea != "Intervalos") return falta("No se encuentran los intervalos");
    l.LeerLineaNoVacia(linea);
    // A number outside the limits is brought to the nearest one, while an unreadable one gives the
    // minimum.
    P.intervalos = LeerEnteroDeLinea(linea, numero) ? std::clamp(numero, kMinIntervalos, kMaxIntervalos) : kMinIntervalos;
    // Each call uses up one line, even when its key does not match, and the setting then keeps its
    // value. The calls below must therefore follow the order in which Escritor writes the marks.
    const auto marca = [&](const char* clave, bool& valor) {
        if (!l.LeerLineaNoVacia(linea)) return;
        const std::string c = clave;
        if (linea.compare(0, c.size(), c) != 0) return;
        std::string resto = linea.substr(c.size());
        RecortarBlancos(resto);
        valor = resto == "SI";
    };
    marca("Acumulados", P.acumulados);
    marca("Descendente", P.descendente);
    marca("Estudio", P.desdeEstudio);
    P.estudio.clear();
    // The study name may be empty, so it is read with LeerLinea, which unlike the other reads does
    // not skip blank lines. A text that ends before this point is still accepted and leaves the
    // name empty.
    if (l.LeerLineaNoVacia(linea) && linea == "Nombre estudio" && l.LeerLinea(linea)) P.estudio = linea;
    return true;
}

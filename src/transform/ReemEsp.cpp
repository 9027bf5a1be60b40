/*
 * Carries out two replacements on the current study and keeps their settings as text. Both work
 * from variable names that TVariablesReemplazo reads, writes and resolves to indices when needed,
 * so an unknown name drops out of the work. Validar has to accept the settings before Trabajar
 * runs, because Sustituir and Filtrar do not look at whether the condition compiled. Sustituir
 * picks a path by type and storage: multiple answers code by code, plain numeric columns in
 * blocks, the rest record by record. Filtrar fixes its records first and then writes one text into
 * them.
 */
#include "transform/ReemEsp.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <span>

#include "formula/Evaluador.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/Misc.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "model/SpecialValues.h"
#include "model/VariableValores.h"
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

constexpr const char* kSeccionVariables = "Variables a reemplazar";
constexpr const char* kFinVariables = "#";
constexpr const char* kSeccionCambio = "Cambio";
constexpr const char* kSeccionCondicion = "Condición";
constexpr int kTipoMultiple = 2;
constexpr int kTipoMetrica = 3;
constexpr int kTipoAlfanumerica = 5;

std::string Recortada(std::string t) {
    RecortarBlancos(t);
    return t;
}

bool EsMarcaOVacio(const std::string& v) { return v.empty() || v == "&" || v == "-" || v == "+"; }

// The texts of the marks, and the mark a stored value is exactly (-1 none).
constexpr const char* kMarcas[] = {"-", "+", "&", ""};
// The result is an index into kMarcas, so these cases and the order of that array must change
// together. Two different stored values, kEnteroVacio and kEnteroSinValor, count as the blank, 3.
int MarcaExacta(std::int32_t v) {
    switch (v) {
        case kEnteroGuion: return 0;
        case kEnteroNS: return 1;
        case kEnteroNC: return 2;
        case kEnteroVacio:
        case kEnteroSinValor: return 3;
        default: return -1;
    }
}
int MarcaExacta(double v) {
    if (v == kMarcaGuion) return 0;
    if (v == kMarcaNS) return 1;
    if (v == kMarcaNC) return 2;
    return v == kMarcaVacio ? 3 : -1;
}

// A stored value that reads as a number's text (a code is never negative).
bool EsNumeroEscrito(std::int32_t v) { return v >= 0; }
bool EsNumeroEscrito(double v) { return TMarcas<double>::EsNumero(v); }

// The standard integer conversion: an optional sign and digits within 32 bits.
bool LeerEnteroEstandar(const std::string& t, std::int32_t& valor) {
    const char* inicio = t.data();
    const char* fin = t.data() + t.size();
    // from_chars takes a minus but no plus, so the plus is stepped over by hand. A lone "+" then
    // leaves an empty range, which from_chars refuses.
    if (inicio != fin && *inicio == '+') ++inicio;
    const auto [p, error] = std::from_chars(inicio, fin, valor);
    // The whole text has to be used up: "12" passes, "12a" fails because p stops at the "a", and
    // "2147483648" fails with a range error. The number in valor counts only when the result is
    // true.
    return !t.empty() && error == std::errc() && p == fin;
}

bool EsNumero(const std::string& t) {
    double v = 0.0;
    // The decimal sign comes from the workspace's regional settings, so the same text can be a
    // number under one setting and not under another.
    return numfmt::ParseNumber(t, CurrentWorkspace().Regional.decimal, v);
}

std::vector<int> DeTipos(int desde, int hasta) {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i) {
        const int tipo = TipoVariable(EstudioActual(), i);
        if (tipo >= desde && tipo <= hasta) r.push_back(i);
    }
    return r;
}

// Records read and written a block at a time.
constexpr std::size_t kBloque = 4096;

// The values of the records: one read for a run of consecutive records.
template <class T>
void LeerValores(const TVariableValores<T>& variable, std::span<const int> registros, std::vector<T>& valores) {
    valores.resize(registros.size());
    // This must come before the test below, since front and back may not be called on an empty
    // span.
    if (registros.empty()) return;
    // First and last record tell whether the run has gaps: 10, 11, 12, 13 gives 13 - 10 + 1 = 4,
    // the count, so one read does; 10, 12, 13 gives 4 against a count of 3 and is read value by
    // value. This holds only for ascending records without repeats.
    if (registros.back() - registros.front() + 1 == static_cast<int>(registros.size())) {
        variable.LeerValores(registros.front(), static_cast<int>(registros.size()), valores.data());
        return;
    }
    for (std::size_t k = 0; k < registros.size(); ++k) valores[k] = variable.Valor(registros[k]);
}

// The class of each record's value for a pass, worked out once per value of
// a compact column's list (a byte read per record) and value by value in full
// storage. Records past the column's end hold the blank mark.
template <class T>
class TClasesRegistros {
public:
    // One object serves one column and one classifier, because the classes worked out for the list
    // are kept from call to call. The entries and the list are fetched anew in each call, since
    // the writes made between blocks may have changed the column.
    template <class Clase>
    void Leer(const TVariableValores<T>& variable, std::span<const int> registros, Clase clase,
              std::vector<std::uint8_t>& clases) {
        clases.resize(registros.size());
        const TColumnaDatos<T>& columna = variable.Columna();
        const std::uint8_t* entradas = columna.Entradas();
        // No entries means full storage, where there is no list to classify and the values
        // themselves are read.
        if (!entradas) {
            LeerValores(variable, registros, valores_);
            for (std::size_t k = 0; k < registros.size(); ++k) clases[k] = clase(valores_[k]);
            return;
        }
        const TListaGeneral<T>& lista = columna.Lista();
        // Goes on from where the last call stopped, so values added to the list since then get
        // their class before an entry can point at them.
        for (; hechas_ < lista.Cuenta(); ++hechas_) porEntrada_[static_cast<std::size_t>(hechas_)] = clase(lista.Valor(hechas_));
        const std::uint8_t fuera = clase(TVariableValores<T>::Marcas::kVacio);
        const int num = columna.Num();
        for (std::size_t k = 0; k < registros.size(); ++k) {
            const int r = registros[k];
            clases[k] = r < num ? porEntrada_[entradas[r]] : fuera;
        }
    }

private:
    // An entry is one byte, so 256 slots cover every index it can hold.
    std::array<std::uint8_t, 256> porEntrada_{};
    int hechas_ = 0;
    std::vector<T> valores_{};
};

std::string NoContiene(const LectorParametros& l) {
    return MensajeNoContiene(l.Fichero(), Traducir("información de unir variables"));
}

}  // namespace

// Built on the first call and shared afterwards, so the reference stays valid for the dialog
// objects that are constructed with it. Validacion stands ahead of Trabajo in the order, which
// Sustituir depends on.
const TDescriptorDialogo& DescriptorReemEsp() {
    using P = PasoAceptacion;
    static const TDescriptorDialogo d{.titulo = kTituloReemEsp,
                                      .cabecera = kCabeceraReemEsp,
                                      .palabra = "reemesp",
                                      .interprete = true,
                                      .codigo = 30,
                                      .nuncaSobrescribir = true,
                                      .orden = {P::Validacion, P::PasoMacro, P::Ocultar, P::Trabajo, P::TablaVariables,
                                                P::Rejilla, P::Modificado, P::Modal, P::Historico, P::Cerrar}};
    return d;
}

const TDescriptorDialogo& DescriptorReemFiltro() {
    using P = PasoAceptacion;
    static const TDescriptorDialogo d{.titulo = kTituloReemFiltro,
                                      .cabecera = kCabeceraReemFiltro,
                                      .palabra = "reemfil",
                                      .interprete = true,
                                      .codigo = 31,
                                      .nuncaSobrescribir = true,
                                      .orden = {P::Validacion, P::PasoMacro, P::Trabajo, P::TablaVariables, P::Rejilla,
                                                P::Modificado, P::Modal, P::Historico, P::Cerrar}};
    return d;
}

std::vector<int> CandidatasReemEsp() { return DeTipos(1, 5); }
std::vector<int> CandidatasReemFiltro() { return DeTipos(1, 4); }

void TVariablesReemplazo::Anadir(const std::string& nombre) {
    if (std::find(Variables.begin(), Variables.end(), nombre) == Variables.end()) Variables.push_back(nombre);
}

// LeerVariables expects exactly this sequence. The section title of the changes is written here
// too, so the Escritor of each dialog goes straight on with its replacement texts.
void TVariablesReemplazo::EscribirVariables(EscritorParametros& w) const {
    w.LineaVacia();
    w.Linea(kSeccionVariables);
    for (const std::string& v : Variables) w.Linea(v);
    w.Linea(kFinVariables);
    w.Linea(kSeccionCambio);
}

bool TVariablesReemplazo::LeerVariables(LectorParametros& l, const char* cabecera,
                                        const std::vector<int>* ofrecidas) {
    const std::string titulo = Traducir(Descriptor().titulo);
    if (!l.LeerCabecera(cabecera, NoContiene(l), titulo)) return false;
    // From here on the former names are gone, even if a later section turns out to be missing; a
    // wrong header returns before this and leaves them as they were.
    Variables.clear();
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != kSeccionVariables) {
        MostrarError(Traducir("No se encuentran las variables a unir"), titulo);
        return false;
    }
    // The loop also ends when the lines run out. A list without its closing "#" is therefore
    // noticed below, where the section of the changes is not found.
    while (l.LeerLinea(linea) && linea != kFinVariables) {
        const int indice = IndiceVariable(linea);
        if (indice < 0) {
            MostrarMensaje(Traducir("La variable") + " " + linea + " " + Traducir("no existe"), titulo);
            continue;
        }
        // The name kept is the study's own, not the line as written, so two spellings that lead to
        // the same variable are stored once by Anadir. A variable outside the offered list is
        // passed over without a message.
        if (!ofrecidas || std::find(ofrecidas->begin(), ofrecidas->end(), indice) != ofrecidas->end())
            Anadir(VariablePorIndice(indice)->Objeto->Nombre());
    }
    if (!l.LeerLineaNoVacia(linea) || linea != kSeccionCambio) {
        MostrarError(Traducir("No se encuentran los cambios"), titulo);
        return false;
    }
    return true;
}

// Resolved afresh at each call, since indices can move while the names stay. The result follows
// the order of the names and may be shorter than the list.
std::vector<int> TVariablesReemplazo::Indices() const {
    std::vector<int> indices;
    for (const std::string& v : Variables)
        if (const int i = IndiceVariable(v); i >= 0) indices.push_back(i);
    return indices;
}

std::optional<std::string> TVariablesReemplazo::ComprobarTextos(const std::vector<std::string>& textos,
                                                                const std::vector<std::string>& excepciones) const {
    bool enteros = false;
    bool metricas = false;
    // The strictest kind chosen decides for all the texts. With variables of types 1 and 3
    // together, "2.5" is refused because integers are required; with type 3 alone it only has to
    // be a number; with type 5 alone nothing is checked.
    for (const int i : Indices()) {
        const int tipo = TipoVariable(EstudioActual(), i);
        enteros = enteros || tipo == 1 || tipo == 2 || tipo == 4;
        metricas = metricas || tipo == kTipoMetrica;
    }
    const auto comprobable = [&](const std::string& t) {
        // An empty text means that replacement is not wanted, so it is not checked.
        return !t.empty() && std::find(excepciones.begin(), excepciones.end(), t) == excepciones.end();
    };
    for (const std::string& t : textos) {
        if (!comprobable(t)) continue;
        if (enteros) {
            std::int32_t n = 0;
            if (!LeerEnteroEstandar(t, n)) return std::string("Han de cambiarse por valores enteros");
            // The conversion accepts a minus sign, so negatives are refused separately: "0" passes
            // and "-3" does not. The messages go back untranslated and the callers translate them.
            if (n < 0) return std::string("Han de ser numeros positivos");
        } else if (metricas && !EsNumero(t)) {
            return std::string("Han de cambiarse por valores numéricos");
        }
    }
    return std::nullopt;
}

// ---- "Sustituir"

void TReemEsp::Restablecer() {
    Variables.clear();
    for (std::string* campo : {&Guion, &Ns, &NsNc, &Espacio, &Cero, &Valor, &Nuevo}) campo->clear();
}

EscritorParametros TReemEsp::Escritor() const {
    EscritorParametros w(kCabeceraReemEsp);
    EscribirVariables(w);
    // The seven texts carry no labels: a field is known only by its position. This list and the
    // one in Leer must keep the same order, and an empty field still takes up its line.
    for (const std::string* campo : {&Guion, &Ns, &NsNc, &Espacio, &Cero, &Valor, &Nuevo}) w.Linea(*campo);
    w.Linea(kSeccionCondicion);
    w.Linea(Condicion);
    return w;
}

bool TReemEsp::Leer(LectorParametros& l) {
    const std::vector<int> ofrecidas = CandidatasReemEsp();
    if (!LeerVariables(l, kCabeceraReemEsp, &ofrecidas)) return false;
    for (std::string* campo : {&Guion, &Ns, &NsNc, &Espacio, &Cero, &Valor, &Nuevo}) {
        campo->clear();
        // LeerLinea and not LeerLineaNoVacia, because a blank line here is an empty field;
        // skipping it would move all the later texts one field up.
        l.LeerLinea(*campo);
    }
    std::string linea;
    Condicion.clear();
    // The condition is optional: when its section is absent the reading still succeeds and
    // Condicion stays empty, which Sustituir takes as no condition.
    if (l.LeerLineaNoVacia(linea) && linea == kSeccionCondicion) l.LeerLinea(Condicion);
    return true;
}

std::optional<TRechazoDialogo> TReemEsp::Validar() {
    const std::string titulo = Traducir(kTituloReemEsp);
    // The trimmed text is stored back because Sustituir tests Condicion.empty(); a condition of
    // blanks alone must count there as none.
    Condicion = Recortada(Condicion);
    if (Variables.empty()) return Rechazar(Traducir("Al menos deben haber una variable"), titulo);
    const auto informar = [&](const char* mensaje) {
        MostrarMensaje(Traducir(mensaje), titulo);
        return TRechazoDialogo{Traducir(mensaje), titulo};
    };
    // Valor is left out of this test, as a value to look for replaces nothing by itself.
    if (Guion.empty() && NsNc.empty() && Espacio.empty() && Cero.empty() && Nuevo.empty() && Ns.empty())
        return informar("Debes de introducir al menos una sustitución");
    // Valor and Nuevo go in pairs: "5" without a new value is refused, and so is a new value
    // without the one it replaces.
    if (Valor.empty() != Nuevo.empty()) return informar("Debes de introducir el valor de sustitución");
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir("No hay registros de datos activos"), titulo);
    bool cumple = false;
    // Only whether the condition can be evaluated matters here; cumple is not used.
    if (!Condicion.empty() && !EvaluarCondicionActual(Condicion, cumple))
        return Rechazar(Traducir("La condición no es correcta"), titulo);
    // Nuevo is not among these texts. Whether it suits is decided for each variable in
    // SustituirVariable, so a value that fits just some of the chosen variables does not stop the
    // dialog.
    if (const auto mensaje = ComprobarTextos({Guion, Ns, NsNc, Espacio, Cero}, {"&", "-", " ", "+"}))
        return Rechazar(Traducir(*mensaje), titulo);
    return std::nullopt;
}

namespace {

// Whether the new value of "X by Y" suits the variable, decided once.
bool NuevoConviene(const std::string& valor, const std::string& nuevo, int tipo) {
    if (valor.empty() || nuevo == "&" || nuevo == "-" || nuevo == " " || nuevo == "+") return true;
    std::int32_t n = 0;
    // A new value that does not suit leaves "X by Y" out for that variable only, without a
    // message. With the point as decimal sign, "2.5" is applied to a variable of type 3 and passed
    // over for one of type 1.
    if (tipo == 1) return LeerEnteroEstandar(nuevo, n);
    if (tipo == 3 || tipo == 4) return EsNumero(nuevo);
    return tipo == kTipoAlfanumerica;
}

bool NuevoConvieneItem(const std::string& nuevo) {
    const std::string t = Recortada(nuevo);
    std::int32_t n = 0;
    return t.empty() || t == "+" || t == "&" || t == "-" || LeerEnteroEstandar(t, n);
}

}  // namespace

void TReemEsp::SustituirVariable(int variable, const std::vector<int>& registros) {
    TEstudi& estudio = EstudioActual();
    const int tipo = TipoVariable(estudio, variable);
    struct Regla {
        const char* marca;
        const std::string& campo;
    };
    const Regla reglas[] = {{"-", Guion}, {"+", Ns}, {"&", NsNc}, {"", Espacio}, {"0", Cero}};
    if (tipo == kTipoMultiple) {
        const std::string separador = TMisc::SeparadorLista();
        const bool conviene = NuevoConvieneItem(Nuevo);
        const std::string nuevo = Recortada(Nuevo);
        for (const int r : registros) {
            // A multiple answer is handled as text: it is cut at the separator, each code goes
            // through the rules, and the pieces are joined again. An answer that is blank as a
            // whole is settled first, when there is a text for the blank.
            const std::string v = Recortada(estudio.LeerValor(r, variable));
            if (v.empty() && !Espacio.empty()) {
                estudio.EscribirValor(r, variable, Espacio);
                continue;
            }
            std::string resultado;
            std::size_t desde = 0;
            // The limit is inclusive so that the piece after the last separator is also handled.
            // With ";" as separator, "1;3" is cut at 1 and then at 3, its size; desde becomes 4
            // and the loop ends.
            while (desde <= v.size()) {
                const std::size_t corte = std::min(v.find(separador[0], desde), v.size());
                const std::string c = v.substr(desde, corte - desde);
                std::string n = c;
                for (const Regla& regla : reglas)
                    if (c == regla.marca && !regla.campo.empty()) n = regla.campo;
                // Compared with the original code c and not with n, so the result of a rule is not
                // replaced a second time; where both apply, this one wins.
                if (!Valor.empty() && c == Valor && conviene) n = nuevo;
                // Empty pieces are dropped together with their separator: with 2 replaced by a
                // blank, "1;2;3" becomes "1;3".
                if (!n.empty()) resultado += (resultado.empty() ? "" : separador) + n;
                desde = corte + 1;
            }
            estudio.EscribirValor(r, variable, resultado);
        }
        return;
    }
    std::vector<TEscrituraValor> escrituras;
    escrituras.reserve(std::size(reglas));
    // One writer per rule at the same index, even for an empty text, so that k serves both lists.
    // Pointers to these elements are kept below, so the vector must not grow after this loop.
    for (const Regla& regla : reglas) escrituras.emplace_back(estudio, variable, regla.campo);
    TEscrituraValor nuevo(estudio, variable, Nuevo);
    const bool conviene = !Valor.empty() && !Nuevo.empty() && NuevoConviene(Valor, Nuevo, tipo);
    // The rules in their order on the value's text; a later write replaces an earlier one.
    std::vector<TEscrituraValor*> aplicables;
    // Returns the one reused vector, so the result holds only until the next call.
    const auto reglasDe = [&](const std::string& v) -> const std::vector<TEscrituraValor*>& {
        aplicables.clear();
        for (std::size_t k = 0; k < std::size(reglas); ++k)
            if (v == reglas[k].marca && !reglas[k].campo.empty()) aplicables.push_back(&escrituras[k]);
        if (conviene && v == Valor) aplicables.push_back(&nuevo);
        return aplicables;
    };
    // The writes of each mark worked out once; a number's text is never a
    // mark, so only the rule of 0 and "X by Y" read it, and without them the
    // numbers are passed over.
    std::array<std::vector<TEscrituraValor*>, std::size(kMarcas)> porMarca;
    for (std::size_t m = 0; m < std::size(kMarcas); ++m) {
        for (std::size_t k = 0; k < std::size(reglas); ++k)
            if (kMarcas[m] == reglas[k].marca && !reglas[k].campo.empty()) porMarca[m].push_back(&escrituras[k]);
        // Added last so that it prevails: with "-" replaced by 9 and also given as X with 8 as the
        // new value, the mark "-" gets both writes and ends as 8.
        if (conviene && kMarcas[m] == Valor) porMarca[m].push_back(&nuevo);
    }
    // With X = 7 the numbers have to be read as text; with only the dash replaced they need not
    // be, and they get class 0 unread.
    const bool textoNumeros = !Cero.empty() || (conviene && !EsMarcaOVacio(Valor));
    // 0 passed over, m + 1 the writes of mark m, kTexto the rules on the text.
    constexpr std::uint8_t kTexto = std::size(kMarcas) + 1;
    const auto clase = [&](auto valor) -> std::uint8_t {
        if (const int m = MarcaExacta(valor); m >= 0)
            return porMarca[static_cast<std::size_t>(m)].empty() ? 0 : static_cast<std::uint8_t>(m + 1);
        // A value that is neither a mark nor a written number, such as a negative code that
        // matches no mark, still goes through the rules on its text.
        return textoNumeros || !EsNumeroEscrito(valor) ? kTexto : 0;
    };
    const auto recorrer = [&]<class T>(TVariableValores<T>& columna) {
        TLoteEscrituras<T> lote(columna);
        TClasesRegistros<T> lector;
        std::vector<std::uint8_t> clases;
        for (std::size_t k = 0; k < registros.size(); k += kBloque) {
            const std::span<const int> bloque = std::span(registros).subspan(k, std::min(kBloque, registros.size() - k));
            // The classes of the whole block are taken before any of its records is written.
            lector.Leer(columna, bloque, clase, clases);
            for (std::size_t i = 0; i < bloque.size(); ++i) {
                const std::uint8_t c = clases[i];
                if (c == 0) continue;
                if (c == kTexto)
                    lote.Escribir(bloque[i], reglasDe(Recortada(columna.TextoValor(bloque[i]))));
                else
                    lote.Escribir(bloque[i], porMarca[c - 1u]);
            }
        }
        lote.Vaciar();
    };
    TVariable* v = estudio.Variable(variable);
    auto* enteros = dynamic_cast<TVariableValores<std::int32_t>*>(v);
    auto* reales = dynamic_cast<TVariableValores<double>*>(v);
    // The block path needs direct storage without equivalents; type 4 is taken in either storage.
    // Anything else, type 5 included, goes through LeerValor below, with the same rules on the
    // trimmed text.
    if (enteros && enteros->SinEquivalentes() && (tipo == 1 || tipo == 4)) {
        recorrer(*enteros);
    } else if (reales && reales->SinEquivalentes() && (tipo == 3 || tipo == 4)) {
        recorrer(*reales);
    } else {
        for (const int r : registros)
            for (TEscrituraValor* e : reglasDe(Recortada(estudio.LeerValor(r, variable)))) e->Escribir(r);
    }
}

void TReemEsp::Sustituir() {
    const std::vector<int> variables = Indices();
    TformBarPro::Iniciar(Traducir("Reemplazando valores"), static_cast<int>(variables.size()));
    // Without a condition the records are the selection's, which replacing leaves
    // as it is; a condition may name a variable replaced before, so it is met anew.
    TEstudi& estudio = EstudioActual();
    bool compila = false;
    const std::vector<int> seleccionados =
        Condicion.empty() ? RegistrosActivos(estudio, Condicion, compila) : std::vector<int>{};
    for (const int v : variables) {
        TformBarPro::Avanzar();
        if (Condicion.empty())
            SustituirVariable(v, seleccionados);
        else
            SustituirVariable(v, RegistrosActivos(estudio, Condicion, compila));
    }
    TformBarPro::Terminar();
}

// ---- "Filtrar"

EscritorParametros TReemFiltro::Escritor() const {
    EscritorParametros w(kCabeceraReemFiltro);
    EscribirVariables(w);
    w.Linea(Reemplazo);
    w.Linea(kSeccionCondicion);
    w.Linea(Condicion);
    return w;
}

bool TReemFiltro::Leer(LectorParametros& l) {
    // Null takes any existing variable, including kinds that CandidatasReemFiltro does not offer.
    if (!LeerVariables(l, kCabeceraReemFiltro, nullptr)) return false;
    Reemplazo.clear();
    l.LeerLinea(Reemplazo);
    std::string linea;
    // Unlike in "Sustituir", the condition section is required, and its absence makes the reading
    // fail.
    if (!l.LeerLineaNoVacia(linea) || linea != kSeccionCondicion) {
        MostrarError(Traducir("No se encuentra la condición"), Traducir(kTituloReemFiltro));
        return false;
    }
    Condicion.clear();
    l.LeerLinea(Condicion);
    return true;
}

std::optional<TRechazoDialogo> TReemFiltro::Validar() {
    const std::string titulo = Traducir(kTituloReemFiltro);
    if (Variables.empty()) return Rechazar(Traducir("Al menos deben haber una variable"), titulo);
    // Only a text of no length is refused here. A single space passes, and ComprobarTextos also
    // accepts it as it is.
    if (Reemplazo.empty()) {
        MostrarMensaje(Traducir("Debes de introducir al menos una sustitución"), titulo);
        return TRechazoDialogo{Traducir("Debes de introducir al menos una sustitución"), titulo};
    }
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir("No hay registros de datos activos"), titulo);
    bool cumple = false;
    if (Recortada(Condicion).empty() || !EvaluarCondicionActual(Condicion, cumple))
        return Rechazar(Traducir("La condición no es correcta"), titulo);
    if (const auto mensaje = ComprobarTextos({Reemplazo}, {"&", "-", " "})) return Rechazar(Traducir(*mensaje), titulo);
    return std::nullopt;
}

void TReemFiltro::Filtrar() {
    TEstudi& estudio = EstudioActual();
    bool compila = false;
    // The records are settled before anything is written, so writing into a variable that the
    // condition names does not change which records are reached.
    const std::vector<int> registros = RegistrosActivos(EstudioActual(), Condicion, compila);
    std::vector<TEscrituraValor> escrituras;
    // One writer per variable is prepared once and then used for all the records.
    for (const int v : Indices()) escrituras.emplace_back(estudio, v, Reemplazo);
    TProgresoTemporizado progreso(Traducir("Filtrando..."), static_cast<int>(registros.size()));
    for (const int r : registros) {
        progreso.Avanzar();
        for (TEscrituraValor& e : escrituras) e.Escribir(r);
    }
}

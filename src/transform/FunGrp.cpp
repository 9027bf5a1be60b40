/*
 * Turns a group variable, a list of variables and a set of options into new result variables,
 * either in the current study or in a freshly built one. Calcular groups the records, wraps the
 * target study in one DestinoGrupos and starts a CalculoGrupos per run, handing it the record mask
 * from Contribuyentes. CalculoGrupos reads its source values from the current study, reduces them
 * group by group and passes finished columns to DestinoGrupos, which maps groups to rows.
 * Statistics pass through one TAcumuladorGrupo per group. Settings travel as plain lines through
 * Escritor and Leer, which must agree line by line, and Validar has to accept them before
 * Calcular, which looks names up without testing the result.
 */
#include "transform/FunGrp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numeric>
#include <span>

#include "formula/Evaluador.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/CodComList.h"
#include "model/SpecialValues.h"
#include "model/Variable.h"
#include "model/VariableValores.h"
#include "platform/Memory.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "study/FicheroEstudio.h"
#include "study/Workspace.h"
#include "tabulation/TabulacionGrpGrupos.h"

namespace {

constexpr int kTipoMultiple = 2;
constexpr int kTipoNumerico = 3;
constexpr int kTipoAlfanumerico = 5;
// Bound, exclusive on both sides, for the values that enter the statistics; see
// TAcumuladorGrupo::Anadir.
constexpr double kLimite = 1.0E300;

// Indexed by the numeric value of EstadisticoGrupo, so both must keep the same order. Each name
// goes through Traducir before it enters a label, which makes these texts translation keys as
// well.
constexpr const char* kNombresEstadisticos[kNumEstadisticosGrupo] = {"Suma",       "Máximo",   "Mínimo", "Media",
                                                                     "Desv. tip.", "Varianza", "Casos"};
// The order of the statistics' flags in the settings text.
constexpr EstadisticoGrupo kOrdenIndicadores[kNumEstadisticosGrupo] = {
    EstadisticoGrupo::Suma,  EstadisticoGrupo::Maximo,     EstadisticoGrupo::Minimo,  EstadisticoGrupo::Media,
    EstadisticoGrupo::Casos, EstadisticoGrupo::Desviacion, EstadisticoGrupo::Varianza};

std::string Titulo() { return Traducir(kTituloFunGrp); }

// The index must belong to an existing variable of the current study: the result is dereferenced
// without a test.
TVariable& Var(int indice) { return *VariablePorIndice(indice)->Objeto; }

// Strips spaces only, not tabs or other blanks, from both ends; a text made of nothing but spaces
// becomes empty.
std::string Recortar(const std::string& texto) {
    const std::size_t a = texto.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return texto.substr(a, texto.find_last_not_of(' ') - a + 1);
}

bool EsMarca(const std::string& t) { return t == "-" || t == "&" || t == "+"; }

// "La variable" + " " + name + " " + "no existe".
std::string NoExiste(const std::string& nombre) {
    return Traducir("La variable") + " " + nombre + " " + Traducir("no existe");
}

// The records that contribute in one run: the condition's and the current
// calculation group's, over every record of the study.
std::vector<std::uint8_t> Contribuyentes(const std::string& condicion, int variableGrupo, int codigo) {
    // One byte per record, starting as "contributes"; the group code and then the condition can
    // only take records away.
    std::vector<std::uint8_t> aporta(static_cast<std::size_t>(NumRegistros()), 1);
    if (variableGrupo >= 0) {
        const std::unique_ptr<TCodComList> lista = CrearCodComList(variableGrupo);
        TClasificadorCodigos clasificador(variableGrupo, *lista, true);
        for (int r = 0; r < NumRegistros(); ++r) {
            const auto codigos = clasificador.Clasificar(r);
            // A record may carry several codes, so it contributes as soon as one of them is the
            // code of this run.
            aporta[static_cast<std::size_t>(r)] = std::find(codigos.begin(), codigos.end(), codigo) != codigos.end();
        }
    }
    if (condicion.empty()) return aporta;
    std::vector<std::uint8_t> cumple;
    // When the condition cannot be evaluated the mask is emptied, and the size test in the next
    // step then leaves no record contributing.
    if (!RegistrosQueCumplen(EstudioActual(), condicion, cumple)) cumple.clear();
    for (std::size_t r = 0; r < aporta.size(); ++r) aporta[r] = aporta[r] && r < cumple.size() && cumple[r];
    return aporta;
}

// The text "Identificar con valor" gives one record of a variable that is not multiple.
std::string ValorIdentificado(int r, int x, int tipo) {
    // A blank becomes "-", while marks and types outside 1 to 4 keep their trimmed text. Other
    // values are rounded to a whole number, halves away from zero: with a point as decimal sign,
    // "2.5" gives "3" and "-2.5" gives "-3". Text that does not parse is returned as it is.
    std::string t = Recortar(LeerValor(r, x));
    if (t.empty()) return "-";
    if (EsMarca(t) || tipo < 1 || tipo > 4) return t;
    double v = 0.0;
    if (!numfmt::ParseNumber(t, CurrentWorkspace().Regional.decimal, v)) return t;
    return numfmt::IntToStr(static_cast<std::int64_t>(std::round(v)));
}

// Every record's number of x: a numeric column's own values in full storage,
// else read into leidos.
const double* NumerosDe(const TEstudi& estudio, int x, std::vector<double>& leidos) {
    const TVariable* v = estudio.Variable(x);
    const int tipo = v ? v->TipoDato() : 0;
    const int n = estudio.NumRegistros();
    // The returned pointer may lead into leidos or into the variable's own column, so the caller
    // must keep both alive and unchanged while it reads. Types 3 and 4 that are not held as a
    // column of doubles fall through to the copy below.
    if (const auto* r = tipo == 3 || tipo == 4 ? dynamic_cast<const TVariableValores<double>*>(v) : nullptr)
        return r->Columna().Bloque(0, n, leidos);
    leidos.resize(static_cast<std::size_t>(n));
    estudio.ValoresNumericos(x, 0, n, leidos.data());
    return leidos.data();
}

// Where one run's targets go: new variables of the current study, filled
// over every record of each group, or of the new study, one record per group
// in the order of the groups' first appearance.
class DestinoGrupos {
public:
    // A null nuevo selects the current study, and posicion is then not used. The groups are kept
    // by reference and the study by plain pointer, so both must outlive this object.
    DestinoGrupos(const TGruposRegistros& grupos, TEstudi* nuevo, std::vector<int> posicion)
        : grupos_(grupos), nuevo_(nuevo), posicion_(std::move(posicion)) {}

    bool Nuevo() const { return nuevo_ != nullptr; }
    TEstudi& Estudio() const { return nuevo_ ? *nuevo_ : EstudioActual(); }
    // The row count a column must have before it goes to Escribir: groups in a new study, records
    // in the current one.
    int Filas() const { return nuevo_ ? grupos_.NumGrupos() : NumRegistros(); }

    int Crear(const std::string& plantilla, int tipo, const std::string& etiqueta) {
        TEstudi& e = Estudio();
        // The counter rises with each target, in all runs that share this object, so the fallback
        // names of a new study keep advancing from one run to the next.
        const int v = e.CrearVariable(NombreDestino(plantilla, etiqueta, ++creadas_), tipo);
        if (v >= 0 && !etiqueta.empty()) e.Variable(v)->SetTexto(etiqueta);
        return v;
    }
    // Group g's value into its rows of a column.
    template <class T>
    void Poner(std::vector<T>& columna, int g, const T& valor) const {
        // In a new study the group owns a single row, found through posicion_.
        if (nuevo_) {
            columna[static_cast<std::size_t>(posicion_[static_cast<std::size_t>(g)])] = valor;
            return;
        }
        // Group g owns the slice of Orden from Inicio[g] up to, but not including, Inicio[g + 1].
        // With Inicio = {0, 2, 5}, group 1 covers Orden[2] to Orden[4], and those entries are the
        // record numbers to fill.
        const auto desde = static_cast<std::size_t>(grupos_.Inicio[static_cast<std::size_t>(g)]);
        const auto hasta = static_cast<std::size_t>(grupos_.Inicio[static_cast<std::size_t>(g) + 1]);
        for (std::size_t k = desde; k < hasta; ++k) columna[static_cast<std::size_t>(grupos_.Orden[k])] = valor;
    }
    void Escribir(int v, std::vector<double>&& columna) const { Estudio().EscribirNumeros(v, std::move(columna)); }
    void Escribir(int v, const std::vector<std::string>& columna) const { Estudio().EscribirTextos(v, 0, columna); }

private:
    // In the current study "$" + template + "_" + n; in the new one the
    // label's first word when it makes a name, else "Var" + the target's
    // number from 1, made unique.
    std::string NombreDestino(const std::string& plantilla, const std::string& etiqueta, int numero) const {
        if (!nuevo_) return NombreVariableLibre(plantilla);
        // A label such as "Suma de X Grupo G" proposes "Suma". The same statistic of a second
        // variable proposes it again, which is why the name still goes through NombreNoUsado.
        std::string nombre = etiqueta.substr(0, etiqueta.find(' '));
        if (nombre.empty() || !TVariable::NombreValido(nombre)) nombre = "Var" + numfmt::IntToStr(numero);
        return nuevo_->NombreNoUsado(nombre);
    }

    const TGruposRegistros& grupos_;
    TEstudi* nuevo_;
    std::vector<int> posicion_;
    int creadas_ = 0;
};

// Chooses between the two accumulation passes in Estadisticos; shared by all calculations and
// changed through FijarEstadisticosPorRegistros.
bool estadisticosPorRegistros = true;

// One run over the groups for the settings, with the contributing records.
class CalculoGrupos {
public:
    // The settings, groups and destination are held by reference and must outlive the run. aporta
    // needs an entry for each record of the current study, and f.Grupo must name an existing
    // variable, since its name is looked up here for the labels.
    CalculoGrupos(const TFunGrp& f, const TGruposRegistros& grupos, DestinoGrupos& destino,
                  std::vector<std::uint8_t> aporta, std::string sufijo)
        : f_(f), grupos_(grupos), destino_(destino), aporta_(std::move(aporta)), sufijo_(std::move(sufijo)),
          grupo_(Var(IndiceVariable(f.Grupo)).Nombre()) {}

    void Ejecutar() {
        // Order numbers and running sums hold a value per record, so they are made only in the
        // current study; a new study has just one row per group.
        const bool ordenes = !destino_.Nuevo() && (f_.OrdenAscendente || f_.OrdenDescendente);
        if (ordenes) Ordenes();
        for (const std::string& nombre : f_.Variables) {
            const int x = IndiceVariable(nombre);
            if (f_.Identificar || f_.IdentificarValor) Identificacion(x);
            Estadisticos(x);
            // With an order function chosen, the running sum was already made once in Ordenes, for
            // the first variable only; otherwise each variable gets its own here.
            if (!destino_.Nuevo() && f_.Acumular && !ordenes) Acumulacion(x, Etiqueta("Acumular", Var(x).Nombre()));
        }
    }

private:
    // funcion + " de " + variable + " Grupo " + group variable; an order
    // function names no variable.
    std::string Etiqueta(const char* funcion, const std::string& variable = {}) const {
        // Without a variable the text closes up, as in "Orden ascendente de Grupo G"; sufijo_ adds
        // the calculation-group code of the run, so that labels of different runs can be told
        // apart.
        return Traducir(funcion) + " " + Traducir("de") + " " + (variable.empty() ? "" : variable + " ") +
               Traducir("Grupo") + " " + grupo_ + sufijo_;
    }
    bool Aporta(int r) const { return aporta_[static_cast<std::size_t>(r)] != 0; }
    std::span<const int> Registros(int g) const {
        // A view into grupos_.Orden, not a copy. Its elements are record numbers, and it includes
        // records that do not contribute, so callers test Aporta themselves.
        const auto desde = static_cast<std::size_t>(grupos_.Inicio[static_cast<std::size_t>(g)]);
        return {grupos_.Orden.data() + desde, static_cast<std::size_t>(grupos_.NumRegistrosGrupo(g))};
    }
    int Crear(int tipo, const std::string& etiqueta) { return destino_.Crear(f_.Plantilla, tipo, etiqueta); }

    void Ordenes() {
        if (f_.OrdenAscendente) Orden(false, Etiqueta("Orden ascendente"));
        if (f_.OrdenDescendente) Orden(true, Etiqueta("Orden descendente"));
        // The sum follows the first variable in the list and its target gets no label. It runs in
        // the groups' record order even when descending numbers were asked for.
        if (f_.Acumular && !f_.Variables.empty()) Acumulacion(IndiceVariable(f_.Variables.front()), {});
    }
    // The number of each record within its group; a record that does not
    // contribute shares its number with the next one that does.
    void Orden(bool descendente, const std::string& etiqueta) {
        const int t = Crear(kTipoNumerico, etiqueta);
        // Records that belong to no group keep the blank mark.
        std::vector<double> columna(static_cast<std::size_t>(NumRegistros()), kMarcaVacio);
        for (int g = 0; g < grupos_.NumGrupos(); ++g) {
            const std::span<const int> rs = Registros(g);
            double contador = 1.0;
            for (std::size_t k = 0; k < rs.size(); ++k) {
                // The number is written before the counter moves. For records 4, 7 and 9 with 7
                // not contributing, ascending gives 1, 2, 2; descending starts at 9 and gives 9
                // the 1, 7 the 2 and 4 also the 2.
                const int r = descendente ? rs[rs.size() - 1 - k] : rs[k];
                columna[static_cast<std::size_t>(r)] = contador;
                if (Aporta(r)) contador += 1.0;
            }
        }
        destino_.Escribir(t, std::move(columna));
    }
    // Writes a running sum that starts again from 0 in each group, following the order of the
    // group's records.
    void Acumulacion(int x, const std::string& etiqueta) {
        const int t = Crear(kTipoNumerico, etiqueta);
        const char decimal = CurrentWorkspace().Regional.decimal;
        std::vector<double> columna(static_cast<std::size_t>(NumRegistros()), kMarcaVacio);
        for (int g = 0; g < grupos_.NumGrupos(); ++g) {
            double suma = 0.0;
            for (const int r : Registros(g)) {
                double v = 0.0;
                // A record that does not contribute, or whose text is not a number, adds nothing
                // but still receives the sum so far: values 5, 4 and 3 with the second not
                // contributing give 5, 5, 8.
                if (Aporta(r) && numfmt::ParseNumber(Recortar(LeerValor(r, x)), decimal, v)) suma += v;
                columna[static_cast<std::size_t>(r)] = suma;
            }
        }
        destino_.Escribir(t, std::move(columna));
    }

    // Makes one text target per source variable, in one of two forms: the codes found in each
    // group, or the values themselves. When both options are set, the values win and the codes are
    // not written.
    void Identificacion(int x) {
        const TVariable& fuente = Var(x);
        const std::string etiqueta = Traducir("Identificar") + " " + fuente.Nombre() + " " + Traducir("Grupo") + " " +
                                     grupo_ + sufijo_;
        const int t = Crear(kTipoMultiple, etiqueta);
        // In the current study, rows of records outside the groups stay as empty strings; Poner
        // reaches only rows that belong to a group.
        std::vector<std::string> columna(static_cast<std::size_t>(destino_.Filas()));
        if (f_.IdentificarValor) {
            for (int g = 0; g < grupos_.NumGrupos(); ++g) destino_.Poner(columna, g, TextoValores(g, x));
            destino_.Escribir(t, columna);
            return;
        }
        const std::unique_ptr<TCodComList> lista = CrearCodComList(x);
        TClasificadorCodigos clasificador(x, *lista, true);
        std::vector<std::int32_t> codigos;
        for (int g = 0; g < grupos_.NumGrupos(); ++g) {
            codigos.clear();
            for (const int r : Registros(g)) {
                if (!Aporta(r)) continue;
                // Negative results of the classifier are not codes and are left out.
                for (const std::int32_t c : clasificador.Clasificar(r))
                    if (c >= 0) codigos.push_back(c);
            }
            // Sorting first brings equal codes together, which std::unique needs to remove the
            // duplicates.
            std::sort(codigos.begin(), codigos.end());
            codigos.erase(std::unique(codigos.begin(), codigos.end()), codigos.end());
            std::string texto;
            for (const std::int32_t c : codigos) {
                if (!texto.empty()) texto += ';';
                // Codes count from 0 inside the classifier and from 1 in the text: 2, 0, 2 becomes
                // "1;3".
                numfmt::AppendInt(texto, c + 1);
            }
            destino_.Poner(columna, g, texto.empty() ? std::string("-") : texto);
        }
        destino_.Escribir(t, columna);
        TVariable& nueva = *destino_.Estudio().Variable(t);
        // The new variable's codes are defined as 1, 2, 3 and so on, to match the numbers just
        // written, whatever definitions the source variable uses. Changing one numbering without
        // the other would attach the labels to the wrong codes.
        for (int k = 0; k < fuente.NumCodigos(); ++k) nueva.AnadirCodigo(fuente.EtiquetaCodigo(k), numfmt::IntToStr(k + 1));
    }
    // The values of a group's contributing records: a multiple variable's
    // codes sorted, others in order of first appearance, a mark only while
    // no value came; "-" for none.
    std::string TextoValores(int g, int x) const {
        const int tipo = TipoVariable(EstudioActual(), x);
        std::vector<std::string> vistos;
        bool soloMarca = false;
        if (tipo == kTipoMultiple) {
            std::vector<std::int32_t> codigos;
            for (const int r : Registros(g)) {
                if (!Aporta(r)) continue;
                // Codes from kEnteroGuion to kEnteroVacio, both ends included, are dropped. A
                // record without a code list adds nothing.
                if (const auto lista = CodigosRegistro(r, x))
                    for (int k = 0; k < lista->Count(); ++k)
                        if (const std::int32_t c = lista->Elemento(k); c < kEnteroGuion || c > kEnteroVacio) codigos.push_back(c);
            }
            std::sort(codigos.begin(), codigos.end());
            codigos.erase(std::unique(codigos.begin(), codigos.end()), codigos.end());
            for (const std::int32_t c : codigos) vistos.push_back(numfmt::IntToStr(c));
        } else {
            for (const int r : Registros(g)) {
                if (!Aporta(r)) continue;
                const std::string t = ValorIdentificado(r, x, tipo);
                const bool marca = EsMarca(t);
                // Marks count only while nothing better has come. The sequence "-", "&", "5", "-",
                // "5" first collects "-" and "&", drops both when "5" arrives, and then ignores
                // the later mark and the repeated value, ending as "5". Marks alone would give
                // "-;&".
                if (marca && !vistos.empty() && !soloMarca) continue;
                if (!marca && soloMarca) {
                    vistos.clear();
                    soloMarca = false;
                }
                if (std::find(vistos.begin(), vistos.end(), t) != vistos.end()) continue;
                vistos.push_back(t);
                // True exactly when the list holds marks and no value, because a mark reaches this
                // point only if no value was stored before it.
                soloMarca = marca;
            }
        }
        if (vistos.empty()) return "-";
        std::string texto;
        for (const std::string& v : vistos) texto += (texto.empty() ? "" : ";") + v;
        return texto;
    }

    // Creates the targets of all chosen statistics first, then reads the source once to fill them
    // all. With no statistic chosen it leaves without creating a variable.
    void Estadisticos(int x) {
        std::vector<int> elegidos;
        for (int e = 0; e < kNumEstadisticosGrupo; ++e)
            if (f_.Estadisticos[e]) elegidos.push_back(e);
        if (elegidos.empty()) return;
        std::vector<int> destinos;
        for (const int e : elegidos) destinos.push_back(Crear(kTipoNumerico, Etiqueta(kNombresEstadisticos[e], Var(x).Nombre())));
        const std::vector<TAcumuladorGrupo> acumuladores =
            estadisticosPorRegistros ? AcumularPorRegistros(x) : AcumularPorGrupos(x);
        // Each statistic's values per group (statistic k of group g at
        // k * grupos + g), all taken in one pass over the groups.
        const std::size_t grupos = acumuladores.size();
        // One block for all statistics, reserved first so that the resize stays within the
        // capacity already obtained. With 3 groups, the second chosen statistic of group 2 lies at
        // 1 * 3 + 2 = 5.
        auto porGrupo = memory::ReserveHugePages<double>(elegidos.size() * grupos);
        porGrupo.resize(elegidos.size() * grupos);
        for (std::size_t g = 0; g < grupos; ++g) {
            const std::array<double, kNumEstadisticosGrupo> valores = acumuladores[g].Valores();
            for (std::size_t k = 0; k < elegidos.size(); ++k)
                porGrupo[k * grupos + g] = valores[static_cast<std::size_t>(elegidos[k])];
        }
        // Each statistic is a contiguous slice of the block, as long as the number of groups, and
        // is spread to rows separately.
        for (std::size_t k = 0; k < elegidos.size(); ++k)
            destino_.Escribir(destinos[k], Columna(std::span(porGrupo).subspan(k * grupos, grupos)));
    }

    // Each group's values in its records' order: the records taken in order,
    // each adding to its group, the values read from the column in place.
    std::vector<TAcumuladorGrupo> AcumularPorRegistros(int x) {
        // The source is the current study even when the results go to a new one.
        const TEstudi& estudio = EstudioActual();
        std::vector<double> leidos;
        // leidos is declared outside the call because the pointer may refer to its storage until
        // the loop ends.
        const double* valores = NumerosDe(estudio, x, leidos);
        const std::vector<int>& grupoDe = GrupoDeRegistro();
        auto acumuladores = memory::ReserveHugePages<TAcumuladorGrupo>(static_cast<std::size_t>(grupos_.NumGrupos()));
        acumuladores.resize(static_cast<std::size_t>(grupos_.NumGrupos()));
        // Records outside the groups carry -1 and are skipped before the number could be used as
        // an index.
        for (std::size_t r = 0; r < grupoDe.size(); ++r)
            if (grupoDe[r] >= 0 && Aporta(static_cast<int>(r)))
                acumuladores[static_cast<std::size_t>(grupoDe[r])].Anadir(valores[r]);
        // One step per two groups, given in a single advance; Calcular sizes the bar with the same
        // amount for each variable.
        TformBarPro::Avanzar(grupos_.NumGrupos() / 2);
        return acumuladores;
    }

    // The same a group at a time, for the tests to compare with.
    std::vector<TAcumuladorGrupo> AcumularPorGrupos(int x) {
        const TEstudi& estudio = EstudioActual();
        std::vector<TAcumuladorGrupo> acumuladores(static_cast<std::size_t>(grupos_.NumGrupos()));
        // The sums and the running mean depend on the order of additions in their last digits, so
        // an exact match with the other pass needs each group's records listed in the same order
        // that pass meets them.
        for (int g = 0; g < grupos_.NumGrupos(); ++g) {
            for (const int r : Registros(g))
                if (Aporta(r)) acumuladores[static_cast<std::size_t>(g)].Anadir(estudio.ValorNumerico(r, x));
            if (g % 2 == 0) TformBarPro::Avanzar();
        }
        return acumuladores;
    }

    // The destination column of values per group: a row per group in a new
    // study, else each record its group's value (blank outside the groups).
    std::vector<double> Columna(std::span<const double> porGrupo) {
        const auto filas = static_cast<std::size_t>(destino_.Filas());
        std::vector<double> columna = memory::ReserveHugePages<double>(filas);
        // Starting from the blank mark is what leaves records outside the groups blank in the
        // current study.
        columna.resize(filas, kMarcaVacio);
        if (destino_.Nuevo()) {
            for (std::size_t g = 0; g < porGrupo.size(); ++g) destino_.Poner(columna, static_cast<int>(g), porGrupo[g]);
            return columna;
        }
        const std::vector<int>& grupoDe = GrupoDeRegistro();
        // Reaches the same rows that Poner would fill group by group, but walks the column in
        // record order.
        for (std::size_t r = 0; r < grupoDe.size() && r < columna.size(); ++r)
            if (grupoDe[r] >= 0) columna[r] = porGrupo[static_cast<std::size_t>(grupoDe[r])];
        return columna;
    }

    // Each record's group, -1 for a record in none; made once.
    const std::vector<int>& GrupoDeRegistro() {
        // Filled on the first request and kept for the rest of this run, so the groups must not
        // change while the object lives.
        if (grupoDe_.empty()) {
            grupoDe_.assign(static_cast<std::size_t>(NumRegistros()), -1);
            for (int g = 0; g < grupos_.NumGrupos(); ++g)
                for (const int r : Registros(g)) grupoDe_[static_cast<std::size_t>(r)] = g;
        }
        return grupoDe_;
    }

    const TFunGrp& f_;
    const TGruposRegistros& grupos_;
    DestinoGrupos& destino_;
    // The mask from Contribuyentes, nonzero where the record contributes.
    std::vector<std::uint8_t> aporta_;
    std::string sufijo_;
    std::string grupo_;
    // Empty until GrupoDeRegistro first needs it.
    std::vector<int> grupoDe_;
};

// The first calculation-group variable with a classification, or -1.
int VariableGruposCalculo() {
    // The list is created only to see whether there is one. Contribuyentes dereferences the list
    // of the variable returned here without a test, so a variable without one must not be chosen.
    for (int v = 0; v < NumVariables(); ++v)
        if (Var(v).EnGrupoCalculo && Var(v).NumCodigos() > 0 && CrearCodComList(v)) return v;
    return -1;
}

// The groups in the order of their first appearance: each group's position.
std::vector<int> PosicionesPrimeraAparicion(const TGruposRegistros& grupos) {
    std::vector<int> orden(static_cast<std::size_t>(grupos.NumGrupos()));
    std::iota(orden.begin(), orden.end(), 0);
    // orden lists the groups by first record, and posicion is its inverse. Groups whose first
    // records are 7, 0 and 3 give orden {1, 2, 0} and posicion {2, 0, 1}: group 0 goes to the last
    // row.
    std::sort(orden.begin(), orden.end(),
              [&](int a, int b) { return grupos.PrimerRegistro(a) < grupos.PrimerRegistro(b); });
    std::vector<int> posicion(orden.size());
    for (std::size_t k = 0; k < orden.size(); ++k) posicion[static_cast<std::size_t>(orden[k])] = static_cast<int>(k);
    return posicion;
}

// The new study's "Grupo": the group values, one record per group, with the
// group variable's codes, and the study's description.
void PrepararNuevoEstudio(TEstudi& nuevo, const TGruposRegistros& grupos, const std::vector<int>& posicion,
                          int variableGrupo) {
    const TVariable& fuente = Var(variableGrupo);
    int tipo = TipoVariable(EstudioActual(), variableGrupo);
    // Types 13 and 14 are not carried over to the new study: their group values are stored as
    // alphanumeric text.
    if (tipo == 13 || tipo == 14) tipo = kTipoAlfanumerico;
    const int g = nuevo.CrearVariable("Grupo", tipo);
    nuevo.Variable(g)->SetTexto(Traducir("Variable grupo") + " " + fuente.Nombre());
    for (int k = 0; k < fuente.NumCodigos(); ++k) nuevo.Variable(g)->AnadirCodigo(fuente.EtiquetaCodigo(k), fuente.DefinicionCodigo(k));
    // One record per group, the same count that DestinoGrupos::Filas gives for the result columns.
    nuevo.AnadirRegistros(grupos.NumGrupos());
    std::vector<std::string> valores(static_cast<std::size_t>(grupos.NumGrupos()));
    // Uses the same positions as DestinoGrupos::Poner, so that each group value lands on the row
    // of its own results.
    for (int k = 0; k < grupos.NumGrupos(); ++k)
        valores[static_cast<std::size_t>(posicion[static_cast<std::size_t>(k)])] = grupos.Texto(k);
    nuevo.EscribirTextos(g, 0, valores);
    nuevo.Descripcion = Traducir("Funciones de grupos de ") + EstudioActual().NombreFichero;
}

}  // namespace

void TAcumuladorGrupo::Anadir(double v) {
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // rejected too. A rejected value does not enter the count either.
    if (!(v > -kLimite && v < kLimite)) return;
    // The first value sets both extremes; comparing it with the initial zeros would give a wrong
    // maximum for all-negative groups and a wrong minimum for all-positive ones.
    if (n_ == 0) {
        maximo_ = minimo_ = v;
    } else {
        maximo_ = std::max(maximo_, v);
        minimo_ = std::min(minimo_, v);
    }
    ++n_;
    suma_ += v;
    // The count must already include v, and d must be taken before the mean moves, as the last
    // line multiplies the old distance by the new one. For 2, 4, 9 the mean goes 2, 3, 5 and the
    // squares 0, 2, 26, which is 9 + 1 + 16 around the final mean.
    const double d = v - media_;
    media_ += d / n_;
    cuadrados_ += d * (v - media_);
}

std::array<double, kNumEstadisticosGrupo> TAcumuladorGrupo::Valores() const {
    // The elements follow EstadisticoGrupo, since Valor and Estadisticos index them by it. Without
    // values only the sum and the count are real numbers, both 0.
    if (n_ == 0) return {suma_, kMarcaVacio, kMarcaVacio, kMarcaVacio, kMarcaVacio, kMarcaVacio, 0.0};
    const double n = n_;
    // Divides by n, not n - 1, so a single value has variance 0. The lower bound of 0 keeps the
    // square root defined. Values 2, 4 and 9 give 26 / 3, about 8.67.
    const double varianza = std::max(0.0, cuadrados_ / n);
    return {suma_, maximo_, minimo_, suma_ / n, std::sqrt(varianza), varianza, n};
}

std::optional<double> TAcumuladorGrupo::Valor(EstadisticoGrupo e) const {
    // Suma and Casos have a meaning for a group without values; the rest would be blank marks and
    // are reported as nullopt.
    if (n_ == 0 && e != EstadisticoGrupo::Suma && e != EstadisticoGrupo::Casos) return std::nullopt;
    return Valores()[static_cast<std::size_t>(e)];
}

void FijarEstadisticosPorRegistros(bool porRegistros) { estadisticosPorRegistros = porRegistros; }

const TDescriptorDialogo& DescriptorFunGrp() {
    // Built on the first call and shared by all TFunGrp objects. The step order puts validation
    // ahead of the work, which Calcular relies on.
    static const TDescriptorDialogo d{
        .titulo = kTituloFunGrp,
        .cabecera = kCabeceraFunGrp,
        .palabra = "fungrp",
        .interprete = true,
        .codigo = 36,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::PasoMacro, PasoAceptacion::Ocultar,
                  PasoAceptacion::Trabajo, PasoAceptacion::Refrescos, PasoAceptacion::Modal,
                  PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

void TFunGrp::Anadir(const std::string& nombre) {
    // The place in the list matters, not only the membership: targets are made in this order, and
    // the first name is the one summed alongside the order functions.
    if (std::find(Variables.begin(), Variables.end(), nombre) == Variables.end()) Variables.push_back(nombre);
}

// The options, the template and the file name keep their values; Leer depends on this, because a
// setting whose line is absent stays as it was.
void TFunGrp::Restablecer() {
    Grupo.clear();
    Variables.clear();
    Condicion.clear();
}

EscritorParametros TFunGrp::Escritor() const {
    EscritorParametros e(kCabeceraFunGrp);
    // Leer reads one line past the header and discards it, so this blank line is part of the
    // format.
    e.LineaVacia();
    e.Linea(Grupo);
    // The count tells Leer where the names end and the condition begins.
    e.Linea(numfmt::IntToStr(static_cast<std::int64_t>(Variables.size())));
    for (const std::string& v : Variables) e.Linea(v);
    e.Linea(Condicion);
    const auto flag = [&e](bool b) { e.Linea(b ? "1" : "0"); };
    flag(Identificar);
    // Follows the text's own order, in which Casos comes before Desviacion and Varianza, unlike
    // the enumeration.
    for (const EstadisticoGrupo s : kOrdenIndicadores) flag(Estadisticos[static_cast<int>(s)]);
    flag(OrdenAscendente);
    flag(OrdenDescendente);
    flag(Acumular);
    flag(IdentificarValor);
    e.Linea(numfmt::IntToStr(static_cast<int>(Salida)));
    flag(UsarGruposCalculo);
    e.Linea(Plantilla);
    // Optional and therefore last: a line missing here cannot shift the ones before it.
    if (Salida == SalidaGrupos::NuevoEstudio && !Fichero.empty()) e.Linea(Fichero);
    return e;
}

bool TFunGrp::Leer(LectorParametros& l) {
    // A text with another header is refused before the settings are touched.
    if (!l.LeerCabecera(kCabeceraFunGrp, Traducir("El fichero no contiene información de func. de grupos"), Titulo()))
        return false;
    std::string linea;
    // Discards the blank line that Escritor puts after the header.
    l.LeerLinea(linea);
    Restablecer();
    const auto existe = [this](const std::string& nombre) {
        if (IndiceVariable(nombre) >= 0) return true;
        MostrarMensaje(NoExiste(nombre), Titulo());
        return false;
    };
    // A text that ends here still counts as read, with no group variable chosen.
    if (!l.LeerLinea(linea)) return true;
    if (!existe(linea)) return false;
    Grupo = linea;
    int cuenta = 0;
    if (l.LeerLinea(linea) && !LeerEnteroDeLinea(linea, cuenta)) cuenta = 0;
    // Stops at the count or at the end of the text, whichever comes first. Repeated names are
    // stored once, so the list may end up shorter than the count.
    for (int k = 0; k < cuenta && l.LeerLinea(linea); ++k) {
        if (!existe(linea)) return false;
        Anadir(linea);
    }
    if (l.LeerLinea(linea)) Condicion = linea;
    // Only "1" means true; when the text has already ended, the option keeps its previous value.
    const auto flag = [&l, &linea](bool& b) {
        if (l.LeerLinea(linea)) b = linea == "1";
    };
    flag(Identificar);
    for (const EstadisticoGrupo s : kOrdenIndicadores) flag(Estadisticos[static_cast<int>(s)]);
    flag(OrdenAscendente);
    flag(OrdenDescendente);
    flag(Acumular);
    flag(IdentificarValor);
    if (l.LeerLinea(linea)) Salida = linea == "1" ? SalidaGrupos::NuevoEstudio : SalidaGrupos::EstudioActual;
    flag(UsarGruposCalculo);
    if (l.LeerLinea(linea)) Plantilla = linea;
    // Cleared first so that a text without a file line does not inherit the name of an earlier
    // one.
    Fichero.clear();
    if (l.LeerLinea(linea)) Fichero = linea;
    return true;
}

std::optional<TRechazoDialogo> TFunGrp::Validar() {
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir("No hay registros de datos activos"), Titulo());
    if (Grupo.empty() || IndiceVariable(Grupo) < 0)
        return Rechazar(Traducir("No hay variable de grupo o es incorrecta"), Titulo());
    // Order numbers need only the group variable, so an empty list is accepted when one of them is
    // chosen.
    if (Variables.empty() && !OrdenAscendente && !OrdenDescendente)
        return Rechazar(Traducir("No hay variables para el cálculo"), Titulo());
    const bool casos = Estadisticos[static_cast<int>(EstadisticoGrupo::Casos)];
    for (const std::string& nombre : Variables) {
        const int x = IndiceVariable(nombre);
        if (x < 0) return Rechazar(NoExiste(nombre), Titulo());
        const int tipo = TipoVariable(EstudioActual(), x);
        // An identification or the count can be made from other types too, so choosing either of
        // them lifts the demand for type 3, 4 or 13.
        if (!Identificar && !IdentificarValor && !casos && tipo != 3 && tipo != 4 && tipo != 13)
            return Rechazar(Traducir("Sólo puede operarse con variables númericas"), Titulo());
        // Identification by codes needs codes to classify with; this is tested whenever
        // Identificar is set, even if IdentificarValor is set too.
        if (Identificar && Var(x).NumCodigos() == 0)
            return Rechazar(Traducir("La variable para operar ha de estar codificada"), Titulo());
    }
    bool cumple = false;
    // Only whether the condition can be evaluated matters here; the value left in cumple is not
    // used.
    if (!Condicion.empty() && !EvaluarCondicionActual(Condicion, cumple))
        return Rechazar(Traducir("Condición del control errónea"), Titulo());
    if (Salida != SalidaGrupos::NuevoEstudio) return std::nullopt;
    // Order numbers and running sums are not made in a new study, so without a statistic or an
    // identification it would hold nothing but the groups.
    if (!Identificar && !IdentificarValor && std::none_of(std::begin(Estadisticos), std::end(Estadisticos), [](bool b) { return b; }))
        return Rechazar(Traducir("Ha de seleccionar estadísticos o identificación"), Titulo());
    if (Fichero.empty() && ElegirFichero) Fichero = ElegirFichero();
    // An empty rejection stops the accept without a message, as the user has just cancelled or no
    // file can be asked for.
    if (Fichero.empty()) return TRechazoDialogo{};
    std::error_code error;
    // The overload with an error code does not throw on a file system error; it returns false, and
    // then the question is not asked.
    if (std::filesystem::exists(Fichero, error) &&
        Preguntar(Traducir("El fichero") + " " + Fichero + " " + Traducir("ya existe") + "\n" +
                      Traducir("¿ Desea sobreescribirlo ?"),
                  Traducir("Guardar Como")) != kRespuestaSi)
        return TRechazoDialogo{};
    return std::nullopt;
}

bool TFunGrp::Calcular() {
    const int grupo = IndiceVariable(Grupo);
    TGruposRegistros grupos;
    AgruparRegistros(EstudioActual(), grupo, grupos);
    // Having no groups ends the work with a message but is not a failure, so the result is still
    // true.
    if (grupos.NumGrupos() == 0) {
        MostrarMensaje(Traducir("No existen grupos en la variable seleccionada"), Titulo());
        return true;
    }
    const bool nuevo = Salida == SalidaGrupos::NuevoEstudio;
    std::unique_ptr<TEstudi> estudio;
    std::vector<int> posicion;
    if (nuevo) {
        // Owned by this function until the end; DestinoGrupos only borrows it, and it is released
        // on return, after saving.
        estudio = std::make_unique<TEstudi>();
        posicion = PosicionesPrimeraAparicion(grupos);
        PrepararNuevoEstudio(*estudio, grupos, posicion, grupo);
    }
    // One destination serves all the runs, so results of successive codes add up in the same
    // study.
    DestinoGrupos destino(grupos, estudio.get(), posicion);
    const auto correr = [&](int variable, int codigo, const std::string& sufijo) {
        // Half a step per group for each variable, and at least one round when only order numbers
        // are wanted and the list is empty.
        TformBarPro::Iniciar(Traducir("Calculando valores") + " " + numfmt::IntToStr(grupos.NumGrupos()) + " " +
                                 Traducir("grupos"),
                             grupos.NumGrupos() / 2 * std::max<int>(1, static_cast<int>(Variables.size())));
        CalculoGrupos(*this, grupos, destino, Contribuyentes(Condicion, variable, codigo), sufijo).Ejecutar();
        TformBarPro::Terminar();
    };
    if (UsarGruposCalculo && GruposCalculoUni()) {
        const int v = VariableGruposCalculo();
        // The test of v comes first, so Var is not called with -1. If no variable qualifies there
        // is no run at all, and a new study is then saved with "Grupo" alone.
        for (int m = 0; v >= 0 && m < Var(v).NumCodigos(); ++m)
            correr(v, m, " [" + Var(v).Nombre() + "=" + Var(v).EtiquetaCodigo(m) + "]");
    } else {
        // The -1 tells Contribuyentes to skip the calculation group, leaving the condition as the
        // only filter.
        correr(-1, -1, {});
    }
    if (!nuevo) return true;
    // Saving comes after the last run, and a failure here is the only case in which the function
    // returns false.
    if (!GuardarEstudio(*estudio, Fichero, true)) return false;
    MostrarMensaje(Traducir("Estudio ") + Fichero + " " + Traducir("creado"), Titulo());
    return true;
}

bool TFunGrp::Trabajar() { return Calcular(); }

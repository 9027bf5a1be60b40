/*
 * Turns the codes of chosen variables into logical conditions and collects them with their names
 * in a grid until they are accepted. Generar sizes the job with ContarFilas, refuses or asks when
 * it is large, and inserts what Filas builds at the grid's last row. Aceptar lets Comprobar test
 * the conditions, then hands the filled rows to the study's bases or, when destino_ is set, to
 * that code list. The loops over the grid stop before its last row, which is not read as data. The
 * public options are read during each call, so they must be set beforehand.
 */
#include "variables/DefBases.h"

#include <algorithm>
#include <set>

#include "formula/AnaLex.h"
#include "formula/Evaluador.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "variables/BasesTabulacion.h"
#include "variables/CodigosEditados.h"

namespace {

constexpr const char* kSinCodigos = "Las variables no están codificadas";
constexpr const char* kDemasiadas = "No se pueden crear más de 10000 condiciones";
constexpr const char* kSeVanACrear = "Se van a crear";
constexpr const char* kCondicionesContinuar = "condiciones ¿Desea continuar?";
constexpr const char* kValoresIncorrectos = "Existen valores incorrectos";

std::string Recortado(std::string texto) {
    RecortarBlancos(texto);
    return texto;
}

std::string Etiqueta(const TVariable& v, int c) {
    std::string etiqueta = v.EtiquetaCodigo(c);
    CambiarCaracter(etiqueta, U'^', U' ');
    return etiqueta;
}

// The parentheses keep a definition together once parts are joined: a variable named Edad actual
// with definition 1 gives "Edad actual"=(1).
std::string Parte(const TVariable& v, int c) {
    return NombreEnCondicion(v.Nombre()) + "=(" + Recortado(v.DefinicionCodigo(c)) + ")";
}

// The word goes only between parts, so a single part comes back unchanged and an empty list gives
// an empty string.
std::string Unir(const std::vector<std::string>& partes, const std::string& palabra) {
    std::string texto;
    for (std::size_t k = 0; k < partes.size(); ++k) texto += (k ? " " + palabra + " " : "") + partes[k];
    return texto;
}

}  // namespace

std::string NombreEnCondicion(const std::string& nombre) {
    return nombre.find(' ') == std::string::npos ? nombre : "\"" + nombre + "\"";
}

TDefBases::TDefBases()
    : rejilla_({"", "Nombre", "Definición"}, true, {0, kLimite, kLimite}, FilaConColumnas({1})) {
    const TEstudi& e = EstudioActual();
    std::vector<std::vector<std::string>> filas;
    for (int b = 0; b < e.NumBases(); ++b) filas.push_back({e.NombreBase(b), e.DefinicionBase(b)});
    rejilla_.Cargar(filas);
    // Holds study indices, not positions in the offered list, so its values can be passed straight
    // to Generar.
    for (int i = 0; i < e.NumVariables(); ++i)
        if (e.Variable(i)->TipoVisual() != 12 && e.Variable(i)->TipoVisual() != 14) variables_.push_back(i);
}

// The delegated constructor fills variables_ first, then the grid is loaded again from the codes.
// Only the address of destino is kept, so the working copy must outlive this object.
TDefBases::TDefBases(TCodigosEditados& destino) : TDefBases() {
    destino_ = &destino;
    std::vector<std::vector<std::string>> filas;
    for (const TCodigoEditado& c : destino.Codigos) filas.push_back({c.etiqueta, c.definicion});
    rejilla_.Cargar(filas);
}

// Unitarias adds up the code counts, CombinadasCodigo takes the largest and CombinadasTodos
// multiplies them: 2, 3 and 4 codes give 9, 4 and 24. An index without a variable counts as having
// no codes, which turns a product into 0.
std::int64_t TDefBases::ContarFilas(const std::vector<int>& variables) const {
    const TEstudi& e = EstudioActual();
    // A product must start at 1, yet no variables at all must give 0 so that Generar refuses.
    std::int64_t total = RadioSel == CombinadasTodos && !variables.empty() ? 1 : 0;
    for (int i : variables) {
        const std::int64_t n = e.Variable(i) ? e.Variable(i)->NumCodigos() : 0;
        // The product is cut to 10001 at each step, which still shows that the limit is passed but
        // cannot overflow; a later variable without codes brings it back to 0.
        if (RadioSel == Unitarias)
            total += n;
        else if (RadioSel == CombinadasCodigo)
            total = std::max(total, n);
        else
            total = std::min<std::int64_t>(total * n, kMaxCombinaciones + 1);
    }
    return total;
}

std::vector<std::pair<std::string, std::string>> TDefBases::Filas(const std::vector<int>& indices) const {
    const TEstudi& e = EstudioActual();
    std::vector<const TVariable*> vars;
    for (int i : indices)
        if (e.Variable(i)) vars.push_back(e.Variable(i));
    std::set<std::string> presentes;
    // Upper case here and in anadir makes the search for an existing condition ignore case.
    for (int f = 1; f < rejilla_.UltimaFila(); ++f) presentes.insert(cp1252::Upper(rejilla_.CeldaRecortada(2, f)));
    const TConectoresLogicos conectores = ConectoresLogicos();
    const std::string palabra = RadioOpe == 0 ? conectores.y : conectores.o;
    // Conditions keep the connector as it comes, while names join their pieces with it in lower
    // case.
    const std::string palabraNombre = cp1252::Lower(palabra);
    std::vector<std::pair<std::string, std::string>> filas;
    auto anadir = [&](std::string nombre, std::string condicion, bool saltarPresentes) {
        if (saltarPresentes && presentes.count(cp1252::Upper(condicion))) return;
        filas.emplace_back(std::move(nombre), std::move(condicion));
    };
    if (RadioSel == Unitarias) {
        for (const TVariable* v : vars)
            for (int c = 0; c < v->NumCodigos(); ++c)
                anadir(CheckNombre ? v->Nombre() + "=" + Etiqueta(*v, c) : Etiqueta(*v, c), Recortado(Parte(*v, c)), true);
    } else if (RadioSel == CombinadasTodos) {
        // Filas can be called without Generar, so it applies the limit itself and returns no rows
        // above it.
        if (vars.empty() || ContarFilas(indices) > kMaxCombinaciones) return filas;
        std::vector<int> posicion(vars.size(), 0);
        // A count of 0 means some variable has no codes; the body would then read code 0 of an
        // empty list, so the loop must not start.
        for (bool sigue = ContarFilas(indices) > 0; sigue;) {
            std::vector<std::string> nombres, partes;
            for (std::size_t k = 0; k < vars.size(); ++k) {
                const std::string l = Etiqueta(*vars[k], posicion[k]);
                nombres.push_back(CheckNombre ? NombreEnCondicion(vars[k]->Nombre()) + "=" + l : l);
                partes.push_back(Parte(*vars[k], posicion[k]));
            }
            anadir(Unir(nombres, palabraNombre), Unir(partes, palabra), false);
            // Steps to the next combination like an odometer, the last variable moving fastest.
            // With 2 and 3 codes, (0,2) resets the last position and raises the first, giving
            // (1,0); after (1,2) both reset, k reaches 0 and the loop ends.
            std::size_t k = vars.size();
            while (k > 0 && ++posicion[k - 1] == vars[k - 1]->NumCodigos()) posicion[--k] = 0;
            sigue = k > 0;
        }
    } else if (!vars.empty()) {
        // The first variable sets the number of rows and the label used in their names. Row c
        // joins code c of each variable that has one: with 3 and 2 codes, the third row holds the
        // first variable alone.
        const TVariable& primera = *vars.front();
        for (int c = 0; c < primera.NumCodigos(); ++c) {
            const std::string l1 = Etiqueta(primera, c);
            std::vector<std::string> nombres, partes;
            for (const TVariable* v : vars) {
                if (c >= v->NumCodigos()) continue;
                partes.push_back(Parte(*v, c));
                nombres.push_back(CheckNombre ? Recortado(NombreEnCondicion(v->Nombre()) + "=" + l1) : l1);
            }
            std::string nombre = Unir(nombres, palabraNombre);
            // CheckCodigo replaces the joined name with the first variable's part; the condition
            // still covers them all.
            if (CheckCodigo) nombre = CheckNombre ? primera.Nombre() + "=" + l1 : l1;
            anadir(nombre, Unir(partes, palabra), true);
        }
    }
    return filas;
}

bool TDefBases::Generar(const std::vector<int>& variables) {
    const std::int64_t n = ContarFilas(variables);
    if (n == 0) {
        MostrarError(kSinCodigos, kTitulo);
        return false;
    }
    if (RadioSel == CombinadasTodos && n > kMaxCombinaciones) {
        MostrarError(kDemasiadas, kTitulo);
        return false;
    }
    // Exactly 100 rows pass without a question, 101 ask. Only combinations have a hard limit; the
    // other two choices can go beyond 10000 if the user agrees.
    if (n > kAvisoFilas && Preguntar(Traducir(kSeVanACrear) + " " + numfmt::IntToStr(n) + " " +
                                         Traducir(kCondicionesContinuar),
                                     kTitulo) != kRespuestaSi)
        return false;
    for (const auto& [nombre, condicion] : Filas(variables))
        rejilla_.InsertarFila(rejilla_.UltimaFila(), {nombre, condicion});
    return true;
}

bool TDefBases::Comprobar() {
    EstudioActual().PrimerSeleccionado();
    for (int f = 1; f < rejilla_.UltimaFila(); ++f) {
        bool cumple = false;
        // Only the return value matters: cumple tells whether the condition holds, which is
        // irrelevant to whether it is correct. Rows without a condition are not evaluated.
        if (rejilla_.CeldaRecortada(2, f).empty() || EvaluarCondicionActual(rejilla_.Celda(2, f), cumple)) continue;
        MostrarError(kValoresIncorrectos, kTitulo);
        rejilla_.FijarActual(2, f);
        return false;
    }
    return true;
}

bool TDefBases::Aceptar() {
    if (!Comprobar()) return false;
    std::vector<TFilaBase> filas;
    // A row with a name but no condition is dropped here without a message, as Comprobar lets it
    // through.
    for (int f = 1; f < rejilla_.UltimaFila(); ++f)
        if (!rejilla_.CeldaRecortada(2, f).empty()) filas.emplace_back(rejilla_.Celda(1, f), rejilla_.Celda(2, f));
    if (!destino_) {
        ReconstruirBasesTabulacion(EstudioActual(), filas, false);
        return true;
    }
    // Built apart because the old codes in destino_ are still searched for each row; they are
    // replaced only at the end.
    std::vector<TCodigoEditado> codigos;
    for (const auto& [nombre, condicion] : filas) {
        // Labels must be unique among the codes: of several rows with the same name, the first
        // stays and the rest are left out.
        if (std::any_of(codigos.begin(), codigos.end(), [&](const TCodigoEditado& c) { return c.etiqueta == nombre; }))
            continue;
        TCodigoEditado nuevo;
        nuevo.etiqueta = nombre;
        nuevo.definicion = condicion;
        // A row whose name and definition are both unchanged takes over the whole old code, so its
        // other fields, such as valor and visible, survive. Changing either one gives a code with
        // default values there.
        for (const TCodigoEditado& antes : destino_->Codigos)
            if (antes.etiqueta == nombre && antes.definicion == condicion) nuevo = antes;
        codigos.push_back(std::move(nuevo));
    }
    destino_->Codigos = std::move(codigos);
    return true;
}

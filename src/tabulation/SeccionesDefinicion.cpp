/*
 * Writes the entry sections of a table definition as text lines and reads them back into entry
 * lists. Both directions depend on the first character of a line: a variable name starts at the
 * margin, its attributes start with a blank, and a page break starts with "*". LeerSeccion feeds
 * lines to a LectorSeccion, which holds one entry open, adds attributes to it, and stores it when
 * the next name arrives or the section ends. That final Terminar call is what keeps the last entry
 * from being lost.
 */
#include "tabulation/SeccionesDefinicion.h"

#include <algorithm>

#include "formula/Evaluador.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/Misc.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "tabulation/VariableTabla.h"

namespace {

constexpr const char* kLineaBaseTotal = " BASE TOTAL";
constexpr const char* kSaltoPagina = "*SALTPAG";
constexpr int kMaxCodigosLinea = 20;

// The codes of a statistics line, from its fourth character on.
std::vector<int> CodigosDeLinea(const std::string& linea) {
    std::vector<double> valores;
    // Counted from 1, so 4 is the character just after the three of " E=".
    int pos = 4;
    int cuenta = kMaxCodigosLinea;
    TEvaluador::LeerListaEnteros(linea, pos, valores, cuenta);
    std::vector<int> codigos;
    for (double v : valores) codigos.push_back(static_cast<int>(v));
    return codigos;
}

}  // namespace

void EscribirCodigos(EscritorParametros& e, const TIntegerList& codigos) {
    std::string linea = kPrefijoEstadisticos;
    for (int i = 0; i < codigos.Count(); ++i) {
        if (i > 0) linea += TMisc::SeparadorLista();
        linea += std::to_string(codigos.Elemento(i));
    }
    e.Linea(linea);
}

void EscribirEntradas(EscritorParametros& e, const TListaTabula& entradas, bool conBases) {
    for (const TEntradaTabula& entrada : entradas) {
        const TItemTabula& item = entrada.Item;
        e.Linea(NombreVariableEstudio(item.Variable));
        if (item.Estadisticos.Count() > 0) EscribirCodigos(e, item.Estadisticos);
        EscribirIntra(e, item.Tipo);
        // Skips the page break as well as the base lines.
        if (!conBases) continue;
        for (int base : item.Bases.Items())
            e.Linea(base == -1 ? std::string(kLineaBaseTotal) : " " + NombreBase(base));
        if (item.Salto) e.Linea(kSaltoPagina);
    }
}

void EscribirColumnasYFilas(EscritorParametros& e, const TListaTabula& columnas, bool basesColumnas,
                            const TListaTabula& filas) {
    e.LineaVacia();
    e.Linea(kVariablesColumnas);
    EscribirEntradas(e, columnas, basesColumnas);
    e.LineaVacia();
    e.Linea(kVariablesFilas);
    EscribirEntradas(e, filas, true);
    e.LineaVacia();
    e.Linea(kVariablesCeldas);
}

bool LeerFicheroDefinicion(const std::string& fichero, const std::string& titulo, const LectorDefinicion& leer) {
    LectorParametros l;
    return l.Abrir(fichero, titulo) && leer(l, fichero);
}

bool LeerTextoComoDefinicion(const std::string& texto, const std::string& nombre, const LectorDefinicion& leer) {
    LectorParametros l;
    l.AbrirTexto(texto, nombre);
    return leer(l, nombre);
}

int TipoDeVariableEstudio(int indice) {
    const TVariable* v = VariableDelEstudio(indice);
    return v ? TipoTabla(*v) : 0;
}

void AnadirCodigosDeLinea(const std::string& linea, bool (*valido)(int), int variable, TIntegerList& destino,
                          const std::string& titulo) {
    // Valid codes are appended in line order with repeats kept; each refused one brings its own
    // message and the loop goes on.
    for (int codigo : CodigosDeLinea(linea)) {
        if (valido(codigo)) {
            destino.Anadir(codigo);
        } else {
            MostrarMensaje(Traducir("El código de estadístico no es válido") + " " + std::to_string(codigo) + " " +
                               NombreVariableEstudio(variable),
                           titulo);
        }
    }
}

void EscribirIntra(EscritorParametros& e, int tipo) {
    if (tipo >= 0) e.Linea(kPrefijoIntra + std::to_string(tipo));
}

int IntraDeLinea(const std::string& linea) {
    int tipo = -1;
    // substr throws on a line shorter than three characters, so the prefix has to be matched
    // first, as Linea does. " I=2" gives 2, while " I=4" gives -1.
    if (!LeerEnteroDeLinea(std::string_view(linea).substr(3), tipo) || tipo < 0 || tipo > 3) return -1;
    return tipo;
}

LectorSeccion::LectorSeccion(TListaTabula& lista, ReglasSeccion reglas, const std::string& titulo)
    : lista_(lista), reglas_(std::move(reglas)), titulo_(titulo) {
    // A snapshot taken before reading, so a name repeated within the section is not taken for an
    // earlier one. lista_ and titulo_ are references and must outlive the reader.
    for (const TEntradaTabula& e : lista_) previas_.push_back(e.Item.Variable);
}

void LectorSeccion::Linea(const std::string& linea) {
    if (linea.empty()) return;
    if (linea[0] == ' ') {
        // Attribute lines that follow a rejected variable have no open entry and are dropped, as
        // are those that come before the first name.
        if (!pendiente_) return;
        if (linea.rfind(kPrefijoEstadisticos, 0) == 0) {
            // An " E=" line the rules refuse is dropped here; it does not fall through to be read
            // as a base.
            if (reglas_.estadisticos && reglas_.tipoConEstadisticos(TipoDeVariableEstudio(item_.Variable)))
                AnadirCodigosDeLinea(linea, reglas_.codigoValido, item_.Variable, item_.Estadisticos, titulo_);
        } else if (reglas_.intra && linea.rfind(kPrefijoIntra, 0) == 0) {
            item_.Tipo = IntraDeLinea(linea);
        } else if (reglas_.bases) {
            Base(linea.substr(1));
        }
    } else if (linea[0] == '*' && reglas_.saltos) {
        if (pendiente_) item_.Salto = true;
    } else {
        Variable(linea);
    }
}

void LectorSeccion::Terminar() {
    if (!pendiente_) return;
    pendiente_ = false;
    // An entry without any accepted base gets the total, even if it named bases the study lacks.
    // Done before rotulo, which receives the finished item.
    if (item_.Bases.Count() == 0) item_.Bases.Anadir(-1);
    lista_.push_back({reglas_.rotulo(item_), item_});
}

void LectorSeccion::Variable(const std::string& linea) {
    // Runs before the new name is checked, so the previous entry is stored and closed even when
    // this name is rejected.
    Terminar();
    const int v = IndiceVariable(linea);
    if (v < 0) {
        MostrarMensaje(Traducir(reglas_.noEncontrada) + " " + linea, titulo_);
        return;
    }
    if (std::find(previas_.begin(), previas_.end(), v) != previas_.end()) return;
    item_ = TItemTabula{};
    item_.Variable = v;
    pendiente_ = true;
}

void LectorSeccion::Base(const std::string& nombre) {
    if (nombre == kNombreBaseTotal) {
        item_.Bases.Anadir(-1);
        return;
    }
    const int b = IndiceBase(nombre);
    if (b < 0) {
        MostrarError(Traducir("No se ha encontrado la base") + " " + nombre, titulo_);
        return;
    }
    item_.Bases.Anadir(b);
}

bool LeerSeccion(LectorParametros& l, LectorSeccion& seccion, const char* fin) {
    std::string linea;
    while (l.LeerLineaNoVacia(linea)) {
        if (fin && linea == fin) {
            seccion.Terminar();
            return true;
        }
        seccion.Linea(linea);
    }
    seccion.Terminar();
    // With no closing line the end of the text is the normal finish; otherwise the result is
    // false, with the entries read so far kept in the list.
    return fin == nullptr;
}

bool AlgunaConEstadisticos(const TListaTabula& lista) {
    return std::any_of(lista.begin(), lista.end(),
                       [](const TEntradaTabula& e) { return e.Item.Estadisticos.Count() > 0; });
}

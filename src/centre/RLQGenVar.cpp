/*
 * Creates the variables of a new RLQ generation and handles pasting into the grids that hold their
 * texts. The constructor settles the generation number, Validar checks the two typed counts, and
 * Trabajar then walks the brand and item pairs, leaving each pair to CrearPar and the last item's
 * order variable to CrearOrden. Escritor and Leer carry the item and brand texts to and from the
 * settings text, and the counts are rebuilt from the lists on reading. PegarTextosRLQ works apart
 * from the class, on any grid handed to it.
 */
#include "centre/RLQGenVar.h"

#include <algorithm>

#include "centre/NombresRLQ.h"
#include "formula/Evaluador.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "model/VariableSinonimo.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "study/MantenimientoFormulas.h"
#include "variables/PropsVarInterno.h"

namespace {

constexpr int kTipoNumerico = 3;
constexpr int kAnchoPuntuacion = 2;
constexpr const char* kHistorico = "Generación variables R.L.Q.";
// The formula language's negation opens the range check.
constexpr const char* kNegacion = "NO (";

TVariable& Var(int indice) { return *VariablePorIndice(indice)->Objeto; }

// A count typed into an edit: a whole number of at least 1.
std::optional<int> Cuenta(const std::string& texto) {
    int n = 0;
    if (!LeerEnteroDeLinea(texto, n) || n < 1) return std::nullopt;
    return n;
}

// numero counts from 1. A number past the end of the list gives "", so the typed count may exceed
// the texts entered.
std::string TextoDe(const std::vector<std::string>& textos, int numero) {
    const auto k = static_cast<std::size_t>(numero - 1);
    return k < textos.size() ? textos[k] : std::string();
}

// The codes of a list of integer ranges ("1_" + M), each number once.
void CodigosDeRangos(TVariable& v, const std::string& rangos) {
    TIntegerList numeros;
    // A list that is empty or has an open end, such as "_5" or "1_", adds no codes; "1_4" adds 1,
    // 2, 3 and 4.
    if (rangos.empty() || rangos.front() == '_' || rangos.back() == '_' || !ExpandirListaRangosEnteros(rangos, numeros))
        return;
    for (const std::int32_t n : numeros.Items()) {
        const std::string t = std::to_string(n);
        bool existe = false;
        for (int c = 0; c < v.NumCodigos() && !existe; ++c) existe = v.DefinicionCodigo(c) == t;
        if (!existe) v.AnadirCodigo(t, t);
    }
}

constexpr int kLargoTitulo = 128;
constexpr int kLargoTexto = 1024;

enum class Separador { Ninguno, Tab, Linea };
struct ValorPegado {
    std::string texto;
    Separador tras = Separador::Ninguno;
};

// The result holds at least one value, so an empty text gives a single empty one. "a\tb\r\n" gives
// "a" followed by Tab and "b" followed by Linea: a separator at the very end opens no further
// value, while one at the start leaves an empty first value.
std::vector<ValorPegado> ValoresPegados(std::string_view texto) {
    std::vector<ValorPegado> r(1);
    for (std::size_t k = 0; k < texto.size();) {
        // Without the cast, accented letters would be negative where char is signed and would be
        // taken for separators.
        if (static_cast<unsigned char>(texto[k]) >= 32) {
            r.back().texto += texto[k++];
            continue;
        }
        // The whole run counts as one separator: two tabs move a single column, and a line end
        // anywhere in the run outweighs the tabs.
        Separador s = Separador::Tab;
        for (; k < texto.size() && static_cast<unsigned char>(texto[k]) < 32; ++k)
            if (texto[k] == '\r' || texto[k] == '\n') s = Separador::Linea;
        r.back().tras = s;
        if (k < texto.size()) r.emplace_back();
    }
    return r;
}

void Controlar(int variable, const std::string& condicion) { AnadirControl(variable, condicion, true, "", 0); }

}  // namespace

const TDescriptorDialogo& DescriptorRLQGenVar() {
    using P = PasoAceptacion;
    static const TDescriptorDialogo d{.titulo = kTituloRLQGenVar,
                                      .cabecera = kCabeceraTextoItems,
                                      .palabra = "",
                                      .interprete = false,
                                      .codigo = 81,
                                      .orden = {P::Validacion, P::Trabajo, P::Modificado, P::Refrescos, P::Modal,
                                                P::Historico, P::Cerrar},
                                      .historico = kHistorico};
    return d;
}

std::string GeneracionSiguienteRLQ() {
    // Starting at 0 makes "01" the first generation; with 04 as the highest found the result is
    // "05".
    int mayor = 0;
    for (int i = 0; i < NumVariables(); ++i)
        if (const auto g = GeneracionRLQ(Var(i).Nombre())) mayor = std::max(mayor, *g);
    return DosCifras(mayor + 1);
}

TRLQGenVar::TRLQGenVar() : TDialogoMarco(DescriptorRLQGenVar()), generacion_(GeneracionSiguienteRLQ()) {
    // The text comes from DosCifras, so it holds digits and stoi can read it. The number stays
    // fixed for the life of the object.
    numGeneracion_ = std::stoi(generacion_);
}

EscritorParametros TRLQGenVar::Escritor() const {
    EscritorParametros e(kCabeceraTextoItems);
    for (const std::string& t : Items) e.Linea(t);
    e.Linea(kCabeceraTextoMarcas);
    for (const std::string& t : Marcas) e.Linea(t);
    return e;
}

bool TRLQGenVar::Leer(LectorParametros& l) {
    std::string linea;
    // Checked before Items is cleared, so a foreign text leaves the current lists alone.
    if (!l.LeerLinea(linea) || linea != kCabeceraTextoItems) return false;
    Items.clear();
    bool marcas = false;
    while (l.LeerLinea(linea)) {
        if (linea == kCabeceraTextoMarcas) {
            marcas = true;
            break;
        }
        Items.push_back(linea);
    }
    NumItems = std::to_string(Items.size());
    // Without the brand marker the brand texts and their count keep their values.
    if (!marcas) return true;
    Marcas.clear();
    while (l.LeerLinea(linea)) Marcas.push_back(linea);
    // A marker with nothing after it still means one brand with an empty text, which keeps the
    // count at 1. An empty item list instead gives "0", which Validar rejects.
    if (Marcas.empty()) Marcas.emplace_back();
    NumMarcas = std::to_string(Marcas.size());
    return true;
}

std::optional<TRechazoDialogo> TRLQGenVar::Validar() {
    if (!Cuenta(NumItems) || !Cuenta(NumMarcas))
        return Rechazar(Traducir("Número de ítems/marcas incorrecto"), Traducir(kTituloRLQGenVar));
    return std::nullopt;
}

bool TRLQGenVar::Trabajar() {
    // Both counts are dereferenced unchecked, so Validar must have passed first; the descriptor
    // puts Validacion before Trabajo.
    const int items = *Cuenta(NumItems);
    const int marcas = *Cuenta(NumMarcas);
    // The nesting decides the order of creation, not the names: with 2 items and 3 brands,
    // Horizontal makes item 1 for brands 1, 2 and 3 and then item 2. Either way the last item is
    // reached in rising brand order, so the order variables that CrearOrden's checks name have
    // been made before.
    const int exteriores = Horizontal ? items : marcas;
    const int interiores = Horizontal ? marcas : items;
    for (int a = 1; a <= exteriores; ++a)
        for (int b = 1; b <= interiores; ++b) {
            const int marca = Horizontal ? b : a;
            const int item = Horizontal ? a : b;
            CrearPar(marca, item, items, marcas);
        }
    return true;
}

// The score variable of one brand and item, then the order variable of the
// last item when asked; the range check goes to the last one made.
void TRLQGenVar::CrearPar(int marca, int item, int items, int marcas) {
    const std::string nombre = NombrePuntuacionRLQ(numGeneracion_, marca, item);
    const int creada = CrearVariable(nombre, kTipoNumerico);
    if (creada < 0) throw std::bad_alloc();
    Var(creada).TamCampoGrabacion = kAnchoPuntuacion;
    const int hallada = IndiceVariable(nombre);
    TVariable& v = Var(hallada);
    // A synonym found under the name keeps its own statistics flags and label.
    if (dynamic_cast<TVariableSinonimo*>(&v) == nullptr) {
        // The flag pointers may be followed only when Hay() says the variable has them.
        if (const propsvar::BanderasEstadisticos b = propsvar::Estadisticos(v); b.Hay()) {
            *b.media = true;
            *b.desviacion = true;
        }
        v.SetTexto(TextoDe(Marcas, marca) + " - " + TextoDe(Items, item));
    }
    int ultima = hallada;
    if (item == items && OrdenUltimo) ultima = CrearOrden(marca, items, marcas);
    const std::string x = Var(ultima).Nombre();
    // For RLQ01_01_02 the text is "NO (RLQ01_01_02=(0_99) O RLQ01_01_02=& O RLQ01_01_02=+)".
    Controlar(ultima, kNegacion + x + "=(0_99) O " + x + "=& O " + x + "=+)");
}

// Two brands may not share an order position.
int TRLQGenVar::CrearOrden(int marca, int items, int marcas) {
    const std::string nombre = NombreOrdenRLQ(numGeneracion_, marca, items);
    const int d = CrearVariable(nombre, kTipoNumerico);
    if (d < 0) throw std::bad_alloc();
    TVariable& v = Var(d);
    CodigosDeRangos(v, "1_" + std::to_string(marcas));
    if (v.TamCampoGrabacion == 0) v.TamCampoGrabacion = AnchoCampo(EstudioActual(), d);
    // Comparing with lower brands alone covers each pair once: brand 1 gets no check, brand 3 gets
    // one against brand 1 and one against brand 2.
    for (int k = 1; k < marca; ++k) Controlar(d, nombre + "=" + NombreOrdenRLQ(numGeneracion_, k, items));
    return d;
}

void PegarTextosRLQ(CeldasRejilla& celdas, const SeleccionRejilla& sel, std::string_view texto,
                    const std::function<std::string(int fila)>& titulo) {
    const auto Poner = [&](int columna, int fila, const std::string& valor) {
        celdas.PonerCelda(columna, fila, cp1252::Left(valor, columna == 0 ? kLargoTitulo : kLargoTexto));
        // Looked at again after every cell written. With 4 rows and both cells of row 3 filled,
        // the grid grows to 5 rows and the new row 4 gets its title.
        const int ultima = celdas.Filas() - 1;
        if (!celdas.Celda(0, ultima).empty() && !celdas.Celda(1, ultima).empty()) {
            celdas.PonerFilas(ultima + 2);
            celdas.PonerCelda(0, ultima + 1, titulo(ultima + 1));
        }
    };
    const std::vector<ValorPegado> valores = ValoresPegados(texto);
    // Over a rectangle the separators are ignored and empty values are written too; cells left
    // when the values run out keep their text.
    if (sel.derecha > sel.izquierda || sel.abajo > sel.arriba) {
        std::size_t k = 0;
        for (int f = sel.arriba; f <= sel.abajo && k < valores.size(); ++f)
            for (int c = sel.izquierda; c <= sel.derecha && k < valores.size(); ++c) Poner(c, f, valores[k++].texto);
        return;
    }
    int c = sel.izquierda;
    int f = sel.arriba;
    for (const ValorPegado& v : valores) {
        // The row count is read anew for every value, so rows added by Poner let a long list run
        // on past the original end of the grid.
        if (v.texto.empty() || c >= celdas.Columnas() || f >= celdas.Filas()) return;
        Poner(c, f, v.texto);
        if (v.tras == Separador::Tab) ++c;
        if (v.tras == Separador::Linea) {
            ++f;
            c = sel.izquierda;
        }
    }
}

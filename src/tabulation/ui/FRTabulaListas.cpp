// The lists of the tabulation dialog: the variables in their three orders,
// the order in which they were picked, moving them into the column, row and
// cell lists and out again (also by dragging with the right button), and the
// bases, statistics and page breaks of the entries.
#include <QGroupBox>
#include <QPushButton>
#include <algorithm>
#include <functional>

#include "model/Variable.h"
#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "tabulation/RepeticionTablas.h"
#include "tabulation/VariableTabla.h"
#include "tabulation/ui/FRAsoBas.h"
#include "tabulation/ui/FRTabula.h"
#include "tabulation/ui/LlenarListaVariables.h"
#include "variables/ui/ImagenesTipos.h"

namespace {

// The statistics picker is given this code in place of kEntradaPorcSuma; Estadisticos swaps it in
// before opening the picker and back afterwards, so the entries store only kEntradaPorcSuma.
constexpr int kCodigoPorcSumaSelector = 13;
// Pixels above the top of the cell panel at which btnEstCelClick opens its picker.
constexpr int kArribaSelectorCeldas = 44;

const TVariable* Variable(int v) { return VariableDelEstudio(v); }

// An index with no variable gives -1 as its picture instead of dereferencing null.
int Imagen(int v) {
    const TVariable* var = Variable(v);
    return var ? ImagenTipoVariable(var->TipoVisual()) : -1;
}

// Appends only what destino lacks and keeps the order of first appearance: {1, 3} joined with {3,
// 5} gives {1, 3, 5}.
void Unir(TIntegerList& destino, const TIntegerList& origen) {
    for (int x : origen.Items())
        if (destino.Posicion(x) < 0) destino.Anadir(x);
}

}  // namespace

// ---- the variables list

void TformTabula::ListarVariables(int modo) {
    // AnadirVariables reads the stored mode later to tell a group item from a variable, so it has
    // to match what the list shows.
    modoLista_ = modo;
    ListarVariablesTabla(*ListBoxVar, modos_, modo, true);
}

void TformTabula::btnBolasClick() { ListarVariables(kListaOrdenEstudio); }
void TformTabula::btnBolasOrdenClick() { ListarVariables(kListaOrdenada); }
void TformTabula::btnGruposClick() { ListarVariables(kListaGrupos); }

// Must run after each change of selection: the numbers it hands out are what lets AnadirVariables
// take the variables in the order they were picked rather than in list order.
void TformTabula::listboxVarClick() { NumerarSeleccion(*ListBoxVar, contadorSeleccion_); }

void TformTabula::SeleccionarVariables(const std::vector<std::string>& nombres) {
    for (const std::string& n : nombres) {
        // MatchFixedString compares the whole text without regard to case. Only the first match is
        // selected, and a name that is not listed is skipped.
        const auto encontrados = ListBoxVar->findItems(QString::fromStdString(n), Qt::MatchFixedString);
        if (!encontrados.isEmpty()) encontrados.front()->setSelected(true);
    }
}

// ---- entries shown

void TformTabula::MostrarEntradas(TImageListBox* lista) {
    // Columns and rows share one entry type and one filling routine. Cells have their own type,
    // with no stored caption, so their text is built here on each refresh.
    if (lista != ListBoxCel) {
        MostrarEntradasTabla(*lista, lista == listboxCol ? definicion_.Columnas : definicion_.Filas);
        return;
    }
    lista->clear();
    lista->BorrarImagenes();
    // Row i has to show entry i, because the other methods use selected row numbers directly as
    // indices into the definition.
    for (const TEntradaCeldaTabula& c : definicion_.Celdas) {
        lista->addItem(QString::fromStdString(TextoEntradaCelda(c)));
        lista->AsignarImagen(lista->count() - 1, Imagen(c.Variable));
    }
}

void TformTabula::ActualizarBotonesEstadisticos() {
    // The flags in definicion_ are the state and the buttons mirror them. AnadirVariables and
    // Repetir test the buttons, so this has to follow every change of a flag.
    btnEstCol->setEnabled(definicion_.EstColActivo);
    btnEstFil->setEnabled(definicion_.EstFilActivo);
    btnEstCel->setEnabled(definicion_.EstCelActivo);
}

// ---- moving variables in and out

void TformTabula::AnadirVariables(TImageListBox* lista) {
    // Cells take variables only while cell statistics are allowed; Estadisticos empties the cell
    // list when it puts statistics on columns or rows.
    if (lista == ListBoxCel && !btnEstCel->isEnabled()) return;
    const bool celdas = lista == ListBoxCel;
    // For cells this points at the rows but is not used, since each use below is guarded by
    // celdas.
    TListaTabula* entradas = lista == listboxCol ? &definicion_.Columnas : &definicion_.Filas;
    // Looks at the list as it grows, so a variable picked both alone and through its group is
    // added once.
    auto tiene = [&](int v) {
        if (celdas)
            return std::any_of(definicion_.Celdas.begin(), definicion_.Celdas.end(),
                               [v](const TEntradaCeldaTabula& c) { return c.Variable == v; });
        return std::any_of(entradas->begin(), entradas->end(),
                           [v](const TEntradaTabula& e) { return e.Item.Variable == v; });
    };
    std::vector<int> nuevas;
    // Each call deselects the item it returns, which is what ends the loop, and the items come in
    // the order they were picked.
    while (QListWidgetItem* elegido = TomarPrimeraSeleccion(*ListBoxVar)) {
        // A group item carries variable -1 and is expanded into its variables; any other item
        // stands for itself.
        const bool grupo = modoLista_ == kListaGrupos && VariableDeItem(*elegido) < 0;
        const std::vector<int> variables =
            grupo ? VariablesDeGrupo(GrupoDeItem(*elegido)) : std::vector<int>{VariableDeItem(*elegido)};
        // The size before this item's variables go in, used to find the entry just ahead of a
        // group. With 3 entries present and a group adding 2, the breaks go on index 4 (the
        // group's last) and index 2 (the entry before it).
        const std::size_t ultimaPrevia = celdas ? 0 : entradas->size();
        bool anadida = false;
        for (int v : variables) {
            if (v < 0 || tiene(v)) continue;
            anadida = true;
            // Taken before the push, so the size is the row the new entry will have.
            nuevas.push_back(celdas ? static_cast<int>(definicion_.Celdas.size()) : static_cast<int>(entradas->size()));
            if (celdas) {
                definicion_.Celdas.push_back({v, {}});
                continue;
            }
            TEntradaTabula e;
            e.Item.Variable = v;
            for (int b : Variable(v)->Bases().Items()) e.Item.Bases.Anadir(b);
            // A variable without bases of its own gets the single base -1, so a new entry does not
            // start with an empty list.
            if (e.Item.Bases.Count() == 0) e.Item.Bases.Anadir(-1);
            entradas->push_back(std::move(e));
        }
        if (grupo && anadida && !celdas) {
            entradas->back().Item.Salto = true;
            if (ultimaPrevia > 0) (*entradas)[ultimaPrevia - 1].Item.Salto = true;
        }
    }
    // The captions are rewritten first because MostrarEntradas copies the stored text into the
    // list.
    definicion_.ActualizarTextos();
    MostrarEntradas(lista);
    // Refilling the list dropped its selection; only the entries just added are selected now.
    SeleccionarFilas(*lista, nuevas);
}

void TformTabula::QuitarEntradas(TImageListBox* lista) {
    const std::vector<int> filas = FilasSeleccionadas(*lista);
    if (filas.empty()) return;
    bool conEstadisticos = false;
    // Erases the selected rows and answers whether no remaining entry has statistics, while
    // conEstadisticos records whether a removed one had them.
    auto quitar = [&](auto& vector, auto tieneEstadisticos) {
        // Goes from the last row to the first so the pending indices stay valid: for rows 1 and 3,
        // erasing 3 leaves 1 where it was.
        for (auto it = filas.rbegin(); it != filas.rend(); ++it) {
            conEstadisticos = conEstadisticos || tieneEstadisticos(vector[static_cast<std::size_t>(*it)]);
            vector.erase(vector.begin() + *it);
        }
        return std::none_of(vector.begin(), vector.end(), tieneEstadisticos);
    };
    bool ningunaQueda = false;
    if (lista == ListBoxCel) {
        ningunaQueda = quitar(definicion_.Celdas, [](const TEntradaCeldaTabula& c) { return c.Estadisticos.Count() > 0; });
        // Both conditions are needed. Removing a plain entry changes no flag, because the block
        // may come from statistics held in another list.
        if (conEstadisticos && ningunaQueda) definicion_.EstColActivo = definicion_.EstFilActivo = true;
    } else {
        const bool columnas = lista == listboxCol;
        ningunaQueda = quitar(columnas ? definicion_.Columnas : definicion_.Filas,
                              [](const TEntradaTabula& e) { return e.Item.Estadisticos.Count() > 0; });
        // Columns with statistics had blocked rows and cells, and rows had blocked columns and
        // cells; the same two are released here.
        if (conEstadisticos && ningunaQueda) {
            (columnas ? definicion_.EstFilActivo : definicion_.EstColActivo) = true;
            definicion_.EstCelActivo = true;
        }
    }
    MostrarEntradas(lista);
    ActualizarBotonesEstadisticos();
}

// ---- bases, statistics and page breaks

void TformTabula::Bases(bool columnas) {
    TImageListBox* lista = columnas ? listboxCol : listboxFil;
    TListaTabula& entradas = columnas ? definicion_.Columnas : definicion_.Filas;
    const std::vector<int> filas = FilasSeleccionadas(*lista);
    if (filas.empty()) return;
    TIntegerList bases;
    // The picker starts from the union of the selected entries' bases, and on acceptance each of
    // them receives the same resulting list.
    for (int f : filas) Unir(bases, entradas[static_cast<std::size_t>(f)].Item.Bases);
    TformAsoBas selector(this, bases);
    selector.move(EsquinaPanel(columnas ? *panelCol : *panelFil));
    if (selector.exec() != 1) return;
    for (int f : filas) entradas[static_cast<std::size_t>(f)].Item.Bases = bases;
    definicion_.ActualizarTextos();
    MostrarEntradas(lista);
}

void TformTabula::Estadisticos(bool columnas) {
    TImageListBox* lista = columnas ? listboxCol : listboxFil;
    TListaTabula& entradas = columnas ? definicion_.Columnas : definicion_.Filas;
    const std::vector<int> filas = FilasSeleccionadas(*lista);
    if (filas.empty()) return;
    const std::string titulo = definicion_.Titulo();
    // Every selected entry is checked before the picker opens, so one refusal leaves all of them
    // unchanged.
    for (int f : filas) {
        const TEntradaTabula& e = entradas[static_cast<std::size_t>(f)];
        if (!AdmiteEstadisticos(e.Item.Variable, e.Texto, true, titulo,
                                       columnas ? titulo : std::string(kTituloTabulacionGeneral)))
            return;
    }
    TIntegerList elegidos;
    for (int f : filas)
        for (int c : entradas[static_cast<std::size_t>(f)].Item.Estadisticos.Items()) {
            // Translated before the duplicate test, so the union is built in the picker's own
            // codes.
            const int item = c == kEntradaPorcSuma ? kCodigoPorcSumaSelector : c;
            if (elegidos.Posicion(item) < 0) elegidos.Anadir(item);
        }
    TformAsoEst selector(this, elegidos);
    selector.move(EsquinaPanel(columnas ? *panelCol : *panelFil));
    if (selector.exec() != 1) return;
    TIntegerList codigos;
    for (int item : elegidos.Items()) codigos.Anadir(item == kCodigoPorcSumaSelector ? kEntradaPorcSuma : item);
    for (int f : filas) entradas[static_cast<std::size_t>(f)].Item.Estadisticos = codigos;
    // Statistics may sit on one side only. Choosing some for columns turns off those of rows and
    // cells; choosing none turns both back on. The flag of the side being edited is left alone, so
    // its statistics can still be changed or removed.
    const bool libres = codigos.Count() == 0;
    (columnas ? definicion_.EstFilActivo : definicion_.EstColActivo) = libres;
    definicion_.EstCelActivo = libres;
    // Cell entries cannot stay beside column or row statistics, so they are dropped, which is why
    // the cell list is refreshed too.
    if (!libres) definicion_.Celdas.clear();
    definicion_.ActualizarTextos();
    MostrarEntradas(lista);
    MostrarEntradas(ListBoxCel);
    ActualizarBotonesEstadisticos();
}

void TformTabula::btnEstCelClick() {
    const std::vector<int> filas = FilasSeleccionadas(*ListBoxCel);
    if (filas.empty()) return;
    for (int f : filas) {
        const TEntradaCeldaTabula& c = definicion_.Celdas[static_cast<std::size_t>(f)];
        if (!AdmiteEstadisticos(c.Variable, TextoEntradaCelda(c), false, definicion_.Titulo(),
                                       kTituloTabulacionGeneral))
            return;
    }
    TIntegerList elegidos;
    for (int f : filas) Unir(elegidos, definicion_.Celdas[static_cast<std::size_t>(f)].Estadisticos);
    TformAsoEst selector(this, elegidos);
    selector.move(EsquinaPanel(*panelCel, kArribaSelectorCeldas));
    if (selector.exec() != 1) return;
    TIntegerList codigos;
    // The frequencies code is not stored for cells. Accepting with only that one chosen leaves
    // codigos empty, which counts as no statistics and frees columns and rows.
    for (int item : elegidos.Items())
        if (item != kEntradaFrecuencias) codigos.Anadir(item);
    for (int f : filas) definicion_.Celdas[static_cast<std::size_t>(f)].Estadisticos = codigos;
    definicion_.EstColActivo = definicion_.EstFilActivo = codigos.Count() == 0;
    MostrarEntradas(ListBoxCel);
    ActualizarBotonesEstadisticos();
}

void TformTabula::Saltos(bool columnas) {
    TImageListBox* lista = columnas ? listboxCol : listboxFil;
    TListaTabula& entradas = columnas ? definicion_.Columnas : definicion_.Filas;
    for (int f : FilasSeleccionadas(*lista)) {
        // A reference, so the flip reaches the entry itself. Each row is flipped on its own: a
        // mixed selection stays mixed, with its values exchanged.
        bool& salto = entradas[static_cast<std::size_t>(f)].Item.Salto;
        salto = !salto;
    }
    definicion_.ActualizarTextos();
    MostrarEntradas(lista);
}

// ---- repeating the last accepted lists

void TformTabula::Repetir(TImageListBox* lista, bool conEstadisticos, QPushButton* propio, bool& otroA, bool& otroB,
                          const std::function<void()>& rellenar) {
    // Tested before rellenar, so a refusal leaves the current list as it was. Remembered lists
    // without statistics may be repeated even while the button is disabled.
    if (conEstadisticos && !propio->isEnabled()) {
        MostrarError(Traducir("No se pueden poner variables con estadísticos"), definicion_.Titulo());
        return;
    }
    rellenar();
    // otroA and otroB refer to the flags of the other two lists. Statistics block both; a list
    // without them frees both only if this list was not itself blocked, since otherwise the
    // statistics sit elsewhere and the block must remain.
    if (conEstadisticos)
        otroA = otroB = false;
    else if (propio->isEnabled())
        otroA = otroB = true;
    MostrarEntradas(lista);
    ActualizarBotonesEstadisticos();
}

void TformTabula::btnRepColClick() {
    TRepParTab& m = RepeticionTablas();
    Repetir(listboxCol, m.ColumnasConEstadisticos(), btnEstCol, definicion_.EstFilActivo, definicion_.EstCelActivo,
            [&] { m.RepetirColumnasTabulacion(definicion_.Columnas); });
}

void TformTabula::btnRepFilClick() {
    TRepParTab& m = RepeticionTablas();
    Repetir(listboxFil, m.FilasConEstadisticos(), btnEstFil, definicion_.EstColActivo, definicion_.EstCelActivo,
            [&] { m.RepetirFilasTabulacion(definicion_.Filas); });
}

void TformTabula::btnRepCelClick() {
    TRepParTab& m = RepeticionTablas();
    Repetir(ListBoxCel, m.CeldasConEstadisticos(), btnEstCel, definicion_.EstColActivo, definicion_.EstFilActivo, [&] {
        TListaEnterosTabla celdas;
        m.RepetirCeldas(celdas);
        // Emptied first, so the remembered cells replace the present ones instead of joining them.
        definicion_.Celdas.clear();
        for (const TEntradaListaTabla& e : celdas) {
            TEntradaCeldaTabula c;
            // Each remembered list holds the variable first and its statistics after it: {7, 2, 5}
            // becomes variable 7 with statistics 2 and 5. It needs at least that first element.
            c.Variable = e.Lista.Elemento(0);
            for (int k = 1; k < e.Lista.Count(); ++k) c.Estadisticos.Anadir(e.Lista.Elemento(k));
            definicion_.Celdas.push_back(std::move(c));
        }
    });
}

void TformTabula::btnRestClick() {
    definicion_.Restablecer();
    // The three lists hold copies of the definition's captions, so each has to be refilled after
    // the reset.
    for (TImageListBox* l : {listboxCol, listboxFil, ListBoxCel}) MostrarEntradas(l);
    ActualizarBotonesEstadisticos();
}

// ---- dragging with the right button

void TformTabula::SoltarEn(QListWidget* origen, QListWidget* destino) {
    if (origen == destino) return;
    // A drop runs the matching button's handler, so dragging and clicking share one path. A drop
    // between two of the column, row and cell lists matches neither branch and does nothing.
    if (origen == ListBoxVar) {
        if (destino == listboxCol) btnVarColClick();
        if (destino == listboxFil) btnVarFilClick();
        if (destino == ListBoxCel) btnVarCelClick();
    } else if (destino == ListBoxVar) {
        if (origen == listboxCol) btnColVarClick();
        if (origen == listboxFil) btnFilVarClick();
        if (origen == ListBoxCel) btnCelVarClick();
    }
}

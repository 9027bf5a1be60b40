/*
 * Shows the window where the items and brands of an RLQ study are typed, and passes them to a
 * generator object that does the work. The window and the generator each hold a copy of the data:
 * Tomar carries it from the controls to the generator, and Mostrar carries it back. Saving,
 * opening and accepting therefore begin with Tomar, and opening ends with Mostrar. The two count
 * boxes size the two grids, whose row 0 and column 0 hold titles while the texts stand in column 1
 * from row 1 down.
 */
#include "centre/ui/FRRLQGenVar.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "centre/ui/RejillaCentro.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/ui/StringGrid.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyuda = 1000;
// Includes the title row, so an untouched grid has 99 text rows.
constexpr int kFilasIniciales = 100;

// Shared by Titular and the paste, so rows get the same title whichever way they come about.
std::string TituloFila(bool items, int fila) {
    return (items ? Traducir("Item") : Traducir("Marca")) + " " + std::to_string(fila);
}

TStringGrid* RejillaTextos(const char* nombre, QWidget* padre) {
    // The parent owns the grid, so nobody deletes it by hand.
    auto* g = new TStringGrid(padre);
    g->setObjectName(QString::fromLatin1(nombre));
    g->SetColCount(2);
    g->SetRowCount(kFilasIniciales);
    g->SetFixedCols(1);
    g->SetFixedRows(1);
    g->SetColWidths(0, 90);
    g->SetColWidths(1, 260);
    // Hidden until a valid count is entered or texts are loaded, by Dimensionar or Mostrar.
    g->setVisible(false);
    return g;
}

std::vector<std::string> TextosDe(const TStringGrid& g) {
    std::vector<std::string> t;
    // Row 0 is the title and is skipped. Blank cells are kept, so the position of a text still
    // tells its row: a grid of 6 rows gives 5 texts.
    for (int f = 1; f < g.RowCount(); ++f) t.push_back(g.Cells(1, f));
    return t;
}

}  // namespace

TFormRLQGenVar::TFormRLQGenVar(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorRLQGenVar(), QStringLiteral("TFormRLQGenVar"), kAyuda, {}),
      eNumItems_(new QLineEdit(this)),
      eNumMarcas_(new QLineEdit(this)),
      gridItems_(RejillaTextos("gridItems", this)),
      gridMarcas_(RejillaTextos("gridMarcas", this)),
      vertical_(new QRadioButton(QStringLiteral("Vertical"), this)),
      horizontal_(new QRadioButton(QStringLiteral("Horizontal"), this)),
      ordenSi_(new QRadioButton(QStringLiteral("Sí"), this)),
      ordenNo_(new QRadioButton(QStringLiteral("No"), this)) {
    // The order matters: Montar lays out the controls and sets a default size, Mostrar fills them
    // from the generator, and the saved geometry comes afterwards so that the default does not
    // override it. Translation is last, when all the captions exist.
    Montar();
    Titular(*gridItems_, true);
    Titular(*gridMarcas_, false);
    Mostrar();
    RestaurarGeometria(this, QStringLiteral("TFormRLQGenVar"));
    TraducirFormulario(this);
}

TFormRLQGenVar::~TFormRLQGenVar() {
    // The boxes are child widgets, destroyed by the base class after this class's own members are
    // gone. Losing focus then could still emit editingFinished, which would call a slot on a
    // half-destroyed window.
    eNumItems_->disconnect(this);
    eNumMarcas_->disconnect(this);
}

void TFormRLQGenVar::Montar() {
    eNumItems_->setObjectName(QStringLiteral("eNumItems"));
    eNumMarcas_->setObjectName(QStringLiteral("eNumMarcas"));
    auto* cuentas = new QGridLayout;
    cuentas->addWidget(controles::Etiqueta("Nº de Items:", this), 0, 0);
    cuentas->addWidget(eNumItems_, 0, 1);
    cuentas->addWidget(controles::Etiqueta("Nº de Marcas:", this), 1, 0);
    cuentas->addWidget(eNumMarcas_, 1, 1);
    QGroupBox* estructura = controles::Grupo("rgEstrucVar", "Estructura de Variables", this);
    auto* capaEstructura = new QVBoxLayout(estructura);
    capaEstructura->addWidget(vertical_);
    capaEstructura->addWidget(horizontal_);
    QGroupBox* orden = controles::Grupo("rgUltimoItem", "Añadir variables de orden al último item", this);
    auto* capaOrden = new QHBoxLayout(orden);
    capaOrden->addWidget(ordenSi_);
    capaOrden->addWidget(ordenNo_);
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(cuentas);
    arriba->addWidget(estructura);
    arriba->addWidget(orden);
    QGroupBox* items = EnmarcarControl("panelItems", "Listado de ítemes", gridItems_, this);
    QGroupBox* marcas = EnmarcarControl("panelMarcas", "Listado de marcas", gridMarcas_, this);
    auto* rejillas = new QHBoxLayout;
    rejillas->addWidget(items, 1);
    rejillas->addWidget(marcas, 1);
    QPushButton* copiar = BotonDialogo("Copiar", "btnCopiar", this, true);
    QPushButton* pegar = BotonDialogo("Pegar", "btnPegar", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuardar", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(arriba);
    columna->addLayout(rejillas, 1);
    columna->addLayout(BarraAceptar(this, {copiar, pegar, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    // The button is created by the accept bar above, so the search must follow it. It goes by
    // object name and gives null if that name changes, which eventFilter allows for.
    aceptar_ = findChild<QPushButton*>(QStringLiteral("btnAceptar"));
    // Captured by value in both handlers, because this local is gone by the time a button is
    // clicked.
    PeticionInformacion peticion{};
    connect(guardar, &QPushButton::clicked, this,
            [this, peticion] { btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); }, peticion); });
    connect(abrir, &QPushButton::clicked, this,
            [this, peticion] { btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }, peticion); });
    connect(copiar, &QPushButton::clicked, this, &TFormRLQGenVar::btnCopiarClick);
    connect(pegar, &QPushButton::clicked, this, &TFormRLQGenVar::btnPegarClick);
    // editingFinished comes with Enter and also when the box loses focus, so leaving with Tab or
    // the mouse resizes the grid as well.
    connect(eNumItems_, &QLineEdit::editingFinished, this, &TFormRLQGenVar::eNumItemsExit);
    connect(eNumMarcas_, &QLineEdit::editingFinished, this, &TFormRLQGenVar::eNumMarcasExit);
    connect(eNumItems_, &QLineEdit::returnPressed, this, [this] { eNumMarcas_->setFocus(); });
    connect(eNumMarcas_, &QLineEdit::returnPressed, this, [this] { gridMarcas_->setFocus(); });
    // Without these two calls eventFilter would not see the keys pressed in the grids.
    gridItems_->installEventFilter(this);
    gridMarcas_->installEventFilter(this);
    resize(820, 560);
}

// Enter in a grid goes down a row; from the last row of the items to the
// brand count, from the last row of the brands to "&Aceptar".
bool TFormRLQGenVar::eventFilter(QObject* objeto, QEvent* evento) {
    // Null for anything that is not a grid, so other objects go straight to the base class.
    auto* rejilla = qobject_cast<TStringGrid*>(objeto);
    if (rejilla && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            const int fila = rejilla->currentRow();
            // Rows count from 0, so the last is RowCount() - 1. With 6 rows, Enter on row 4 moves
            // to row 5, and Enter on row 5 leaves the grid.
            if (fila + 1 < rejilla->RowCount())
                rejilla->setCurrentCell(fila + 1, 1);
            else if (rejilla == gridItems_)
                eNumMarcas_->setFocus();
            else if (aceptar_)
                aceptar_->setFocus();
            // Reports the key as handled, so the grid does not process it as well after the focus
            // has moved.
            return true;
        }
    }
    return TDialogoTransformacion::eventFilter(objeto, evento);
}

// Titles all rows anew, so it must run after each change in the number of rows. Cells are
// addressed by column first and row second: (1, 0) is the heading over the texts.
void TFormRLQGenVar::Titular(TStringGrid& g, bool items) {
    g.SetCells(1, 0, items ? Traducir("Texto") : Traducir("Marca"));
    for (int f = 1; f < g.RowCount(); ++f) g.SetCells(0, f, TituloFila(items, f));
    EditarCeldasLibres(g);
}

void TFormRLQGenVar::Dimensionar(TStringGrid& g, const QLineEdit& cuenta, bool items) {
    int n = 0;
    // A count that is not a whole number, or is below 1, leaves the grid as it was, texts and
    // visibility included.
    if (!LeerEnteroDeLinea(cuenta.text().toStdString(), n) || n < 1) return;
    // One row more than the count, for the titles: 5 items give 6 rows, with the texts in rows 1
    // to 5.
    g.SetRowCount(n + 1);
    Titular(g, items);
    g.setVisible(true);
    // Room for all rows plus one more. With 6 rows and a default height of 30 pixels the minimum
    // is 7 x 30 = 210.
    g.setMinimumHeight((g.RowCount() + 1) * g.verticalHeader()->defaultSectionSize());
    // Row and column 1, the first text cell. This Qt call takes the row first, unlike Cells and
    // SetCells.
    g.setCurrentCell(1, 1);
}

void TFormRLQGenVar::eNumItemsExit() { Dimensionar(*gridItems_, *eNumItems_, true); }

void TFormRLQGenVar::eNumMarcasExit() { Dimensionar(*gridMarcas_, *eNumMarcas_, false); }

void TFormRLQGenVar::btnCopiarClick() {
    const TStringGrid& g = *gridItems_;
    CopiarTexto(TextoSeleccionRejilla([&g](int c, int f) { return g.Cells(c, f); }, g.Selection(), 0, 0, {}));
}

void TFormRLQGenVar::btnPegarClick() {
    // The brands receive the paste only while their grid itself holds the focus; in every other
    // case the items do.
    TStringGrid& g = focusWidget() == gridMarcas_ ? *gridMarcas_ : *gridItems_;
    const bool items = &g == gridItems_;
    const SeleccionRejilla sel = g.Selection();
    // The paste works on a copy of the cells, which is put back in one go. The title function is
    // passed along so that the row titles keep their wording.
    CeldasRejilla celdas = g.Celdas();
    PegarTextosRLQ(celdas, sel, TextoCopiado(), [items](int fila) { return TituloFila(items, fila); });
    g.PonerCeldas(celdas);
    // Applied again because the cells have just been replaced.
    EditarCeldasLibres(g);
    // Shrinks the selection to its top left cell, where the paste began.
    g.SetSelection({sel.izquierda, sel.arriba, sel.izquierda, sel.arriba});
}

void TFormRLQGenVar::Mostrar() {
    eNumItems_->setText(QString::fromStdString(generador_.NumItems));
    eNumMarcas_->setText(QString::fromStdString(generador_.NumMarcas));
    (generador_.Horizontal ? horizontal_ : vertical_)->setChecked(true);
    (generador_.OrdenUltimo ? ordenSi_ : ordenNo_)->setChecked(true);
    const auto Llenar = [](TStringGrid& g, const std::vector<std::string>& textos) {
        // An empty list leaves the grid untouched, so it keeps its rows, its texts and its
        // visibility.
        if (textos.empty()) return;
        // The rows follow the number of texts and not the count box, so the loop below stays
        // within the grid.
        g.SetRowCount(static_cast<int>(textos.size()) + 1);
        for (std::size_t k = 0; k < textos.size(); ++k) g.SetCells(1, static_cast<int>(k) + 1, textos[k]);
        g.setVisible(true);
    };
    Llenar(*gridItems_, generador_.Items);
    Llenar(*gridMarcas_, generador_.Marcas);
    // Comes after the filling, which may have changed the number of rows.
    Titular(*gridItems_, true);
    Titular(*gridMarcas_, false);
}

void TFormRLQGenVar::Tomar() {
    generador_.NumItems = eNumItems_->text().toStdString();
    generador_.NumMarcas = eNumMarcas_->text().toStdString();
    // Takes all text rows, blank ones included, and does so even while the grid is hidden.
    generador_.Items = TextosDe(*gridItems_);
    generador_.Marcas = TextosDe(*gridMarcas_);
    generador_.Horizontal = horizontal_->isChecked();
    generador_.OrdenUltimo = ordenSi_->isChecked();
}

bool TFormRLQGenVar::AbrirInformacion(const std::string& fichero) {
    // Whatever the read leaves unset in the generator is then what the user had typed, and Mostrar
    // puts it back on screen. Mostrar runs after a failed read too, so window and generator agree
    // either way.
    Tomar();
    const bool leida = generador_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TFormRLQGenVar::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return generador_.GuardarInformacion(fichero);
}

void TFormRLQGenVar::btnAceptarClick() {
    // The generator works only from its own fields, so without this step it would use the values
    // of the last transfer instead of those on screen.
    Tomar();
    generador_.Aceptar(AccionesInterfaz());
}

/*
 * Lets the user gather variables, or pairs of variable and base, into a grid of properties kept by
 * modelo_. Commands change the model's grid and then call MostrarModelo, which redraws the tables
 * from it. Edits travel the other way through editCod_, a line edit laid over the current cell,
 * and through LeerComodines for the wildcard table. While a redraw runs, mostrando_ silences the
 * table signals, so that the model isn't overwritten by its own display.
 */
#include "variables/ui/FRRejillaPropiedades.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "macros/ui/DialogosInformacion.h"
#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/FRProVar.h"

using namespace controles;

namespace {

// Builds an empty table that can't be edited in place; gridCod_ is edited through editCod_, and
// the wildcard table turns its own editing on afterwards.
QTableWidget* Tabla(const char* nombre, QWidget* padre, const QStringList& cabeceras) {
    auto* t = new QTableWidget(0, static_cast<int>(cabeceras.size()), padre);
    t->setObjectName(QString::fromUtf8(nombre));
    t->setProperty("textosLargos", true);
    t->setHorizontalHeaderLabels(cabeceras);
    t->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: #EF9A5A; color: white; font-weight: bold; }"));
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->setVisible(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

// Rows added by setRowCount have no items, so one is created on first use and reused later.
// AbrirEditor relies on this, as it asks for the rectangle of the current item.
void Celda(QTableWidget* t, int fila, int columna, const std::string& texto) {
    auto* item = t->item(fila, columna);
    if (!item) t->setItem(fila, columna, item = new QTableWidgetItem);
    item->setText(QString::fromStdString(texto));
}

}  // namespace

TDialogoRejillaPropiedades::TDialogoRejillaPropiedades(QWidget* owner, ClaseRejilla clase, const char* nombre)
    : TDialogo(owner, QString::fromUtf8(nombre), TAsignacionPropiedades::kContextoAyuda), modelo_(clase) {
    setWindowTitle(QString::fromUtf8(modelo_.Titulo()));
    // Lets the model request a refresh of the main window without knowing about widgets.
    modelo_.FijarRefresco([this] { RefrescarPrincipal(this); });
    auto* fila = new QHBoxLayout;
    fila->addWidget(PanelListas());
    fila->addWidget(PanelRejilla(), 2);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(fila, 1);
    columna->addWidget(PanelBotones());
    // Needs both panels built, since it writes straight into their tables.
    MostrarModelo();
    resize(780, 460);
    RestaurarGeometria(this, QString::fromUtf8(nombre));
    TraducirFormulario(this);
}

// QDialog sends both accept and reject through done, so the lock is released here whichever way
// the dialog ends.
void TDialogoRejillaPropiedades::done(int resultado) {
    bloqueo_.Soltar();
    TDialogo::done(resultado);
}

// ---- construction

QWidget* TDialogoRejillaPropiedades::PanelListas() {
    auto* panel = new QWidget(this);
    auto* columna = new QVBoxLayout(panel);
    columna->setContentsMargins(0, 0, 0, 0);
    QGroupBox* variables = Grupo("GrupoVariables", "Variables", panel);
    listboxVar_ = ListaVariables("listboxVar", variables, true);
    std::vector<int> todas;
    for (int i = 0; i < EstudioActual().NumVariables(); ++i) todas.push_back(i);
    LlenarListaVariables(listboxVar_, todas);
    (new QVBoxLayout(variables))->addWidget(listboxVar_);
    columna->addWidget(variables, 1);
    // The list exists only for this class; btnDerClick tests the same condition before reading it.
    if (modelo_.Clase() == ClaseRejilla::Bases) {
        QGroupBox* bases = Grupo("GrupoBases", "Bases", panel);
        listBoxBases_ = new QListWidget(bases);
        listBoxBases_->setObjectName(QStringLiteral("ListBoxBases"));
        listBoxBases_->setProperty("sinTraducir", true);
        listBoxBases_->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // The total goes in first, so base b of the study stands at row b + 1.
        listBoxBases_->addItem(QString::fromUtf8(kBaseTotalRejilla));
        for (int b = 0; b < EstudioActual().NumBases(); ++b)
            listBoxBases_->addItem(QString::fromStdString(EstudioActual().NombreBase(b)));
        (new QVBoxLayout(bases))->addWidget(listBoxBases_);
        columna->addWidget(bases, 1);
    }
    QPushButton* der = Boton("btnDer", ">", panel);
    connect(der, &QPushButton::clicked, this, &TDialogoRejillaPropiedades::btnDerClick);
    columna->addWidget(der);
    return panel;
}

QWidget* TDialogoRejillaPropiedades::PanelRejilla() {
    const TRejillaPropiedades& r = modelo_.Rejilla();
    const bool bases = modelo_.Clase() == ClaseRejilla::Bases;
    QWidget* panel = bases ? static_cast<QWidget*>(Grupo("GrupoCombinaciones", "Combinaciones", this)) : new QWidget(this);
    auto* columna = new QVBoxLayout(panel);
    if (!bases) columna->setContentsMargins(0, 0, 0, 0);
    QStringList cabeceras;
    for (int c = 0; c < r.NumColumnas(); ++c) cabeceras << QString::fromUtf8(r.Cabecera(c));
    gridCod_ = Tabla("gridCod", panel, cabeceras);
    gridCod_->installEventFilter(this);
    connect(gridCod_, &QTableWidget::cellDoubleClicked, this, [this] { AbrirEditor(); });
    // Keeps the model's position equal to the cell chosen by the user. Changes made by a redraw
    // are skipped, and so are the negative indexes sent when there is no current cell.
    connect(gridCod_, &QTableWidget::currentCellChanged, this, [this](int fila, int columna) {
        if (!mostrando_ && fila >= 0 && columna >= 0) modelo_.Rejilla().Situar(fila, columna);
    });
    // A child of the viewport, so the rectangle from visualItemRect can be used unchanged.
    editCod_ = new QLineEdit(gridCod_->viewport());
    editCod_->setObjectName(QStringLiteral("editCod"));
    editCod_->hide();
    editCod_->installEventFilter(this);
    columna->addWidget(gridCod_, 1);
    // Only the Propiedades class has wildcards, so only its hint mentions them. The text is empty
    // for bases, and then no label is added.
    const char* pista = modelo_.Clase() == ClaseRejilla::Propiedades ? "T->Texto   A-> Alias  N-> Nombre  %n-> Comodín"
                        : bases                                       ? ""
                                                                      : "  T->Texto   A-> Alias ";
    if (*pista) columna->addWidget(Etiqueta(pista, panel));
    if (modelo_.Clase() == ClaseRejilla::Propiedades) {
        QGroupBox* comodines = Grupo("GrupoComodines", "Comodines", panel);
        gridComod_ = Tabla("GridComod", comodines, {QString(), QStringLiteral("Texto")});
        gridComod_->setEditTriggers(QAbstractItemView::AllEditTriggers);
        gridComod_->installEventFilter(this);
        connect(gridComod_, &QTableWidget::cellClicked, this, [this] {
            modelo_.Rejilla().Comodines.Clic();
            MostrarModelo();
        });
        // itemChanged also fires when Celda sets a text; LeerComodines ignores those calls through
        // mostrando_.
        connect(gridComod_, &QTableWidget::itemChanged, this, [this] { LeerComodines(); });
        (new QVBoxLayout(comodines))->addWidget(gridComod_);
        columna->addWidget(comodines);
    }
    return panel;
}

QWidget* TDialogoRejillaPropiedades::PanelBotones() {
    return PanelBotonesModelo(this,
                              {{"btnBorCod", "Borrar códigos", [this] { btnBorCodClick(); }},
                               {"btnCopiar", "Copiar", [this] { btnCopiarClick(); }},
                               {"btnPegar", "Pegar", [this] { btnPegarClick(); }}},
                              {.guardar = [this] { btnGuardarClick(); },
                               .abrir = [this] { btnAbrirClick(); },
                               .restablecer = [this] { btnRestClick(); },
                               .propiedades = [this] { btnEnsProClick(); },
                               .aceptar = [this] { btnAceptarClick(); },
                               .contextoAyuda = TAsignacionPropiedades::kContextoAyuda});
}

// ---- the model and the grids

void TDialogoRejillaPropiedades::MostrarModelo() {
    // Raised for the whole redraw, because setRowCount, setText and setCurrentCell all emit
    // signals whose handlers write to the model.
    mostrando_ = true;
    const TRejillaPropiedades& r = modelo_.Rejilla();
    gridCod_->setRowCount(r.NumFilas());
    for (int f = 0; f < r.NumFilas(); ++f)
        for (int c = 0; c < r.NumColumnas(); ++c) Celda(gridCod_, f, c, r.Celda(f, c));
    // Comes after the cells are filled, and puts the table's cursor where the model's is.
    gridCod_->setCurrentCell(r.Fila(), r.Columna());
    // The wildcard table is created just for the Propiedades class, so the pointer must be tested.
    if (gridComod_) {
        const TTablaComodines& w = r.Comodines;
        gridComod_->setRowCount(w.NumFilas());
        for (int f = 0; f < w.NumFilas(); ++f) {
            Celda(gridComod_, f, 0, w.Numero(f));
            Celda(gridComod_, f, 1, w.Texto(f));
        }
    }
    mostrando_ = false;
}

// Copies the wildcard table into the model. During a redraw it must do nothing: writing the new
// row 0 would otherwise copy the still old row 1 back over the model.
void TDialogoRejillaPropiedades::LeerComodines() {
    if (mostrando_ || !gridComod_) return;
    TTablaComodines& w = modelo_.Rejilla().Comodines;
    // Stops at the shorter of the two, model or table. A cell without an item leaves the model's
    // text as it is.
    for (int f = 0; f < w.NumFilas() && f < gridComod_->rowCount(); ++f) {
        if (const QTableWidgetItem* n = gridComod_->item(f, 0)) w.Numero(f) = n->text().toStdString();
        if (const QTableWidgetItem* t = gridComod_->item(f, 1)) w.Texto(f) = t->text().toStdString();
    }
}

// ---- the in-place editor

void TDialogoRejillaPropiedades::AbrirEditor() {
    // Opens at the model's position, which MoverEditor may just have changed, and brings the
    // table's cursor along.
    const TRejillaPropiedades& r = modelo_.Rejilla();
    gridCod_->setCurrentCell(r.Fila(), r.Columna());
    const QRect celda = gridCod_->visualItemRect(gridCod_->item(r.Fila(), r.Columna()));
    // The limit depends on the column and must precede setText. If the last cell allowed 10
    // characters and this one 40, a text of 25 would otherwise be cut to 10.
    editCod_->setMaxLength(r.LimiteEditor(r.Columna()));
    editCod_->setText(QString::fromStdString(r.Celda(r.Fila(), r.Columna())));
    editCod_->setGeometry(celda);
    editCod_->show();
    editCod_->setFocus();
}

void TDialogoRejillaPropiedades::CerrarEditor() {
    // hide() on the focused editor sends FocusOut, which calls this method again; the editor is no
    // longer visible by then, so the nested call returns and the text is handed over once.
    if (!editCod_->isVisible()) return;
    editCod_->hide();
    modelo_.Rejilla().CerrarEditor(SinFinales(editCod_->text().toStdString()));
    MostrarModelo();
}

// Stores the text, moves by the given columns and rows, and reopens the editor at the position the
// model settles on.
void TDialogoRejillaPropiedades::MoverEditor(int columnas, int filas, bool guardar) {
    // Hidden first, so the FocusOut this causes finds the editor closed. The text is then stored
    // by GuardarCelda and not through CerrarEditor.
    editCod_->hide();
    if (guardar) modelo_.Rejilla().GuardarCelda(editCod_->text().toStdString());
    modelo_.Rejilla().MoverCelda(columnas, filas);
    MostrarModelo();
    AbrirEditor();
}

// Returns true for a key it has used up; false lets the line edit handle it.
bool TDialogoRejillaPropiedades::TeclaEditor(int tecla) {
    const bool sinSeleccion = !editCod_->hasSelectedText();
    switch (tecla) {
        case Qt::Key_Return:
        case Qt::Key_Enter: MoverEditor(1, 0, true); return true;
        case Qt::Key_Right:
            // Arrows leave the cell only from the end of the text and with nothing selected. In
            // "abc", Right at position 3 moves to the next cell, while at position 1 it just moves
            // the cursor. Left mirrors this at position 0.
            if (!sinSeleccion || editCod_->cursorPosition() < editCod_->text().size()) return false;
            MoverEditor(1, 0, true);
            return true;
        case Qt::Key_Left:
            if (!sinSeleccion || editCod_->cursorPosition() > 0) return false;
            MoverEditor(-1, 0, true);
            return true;
        case Qt::Key_Up: MoverEditor(0, -1, true); return true;
        case Qt::Key_Down: MoverEditor(0, 1, true); return true;
        case Qt::Key_Escape:
            // Esc closes like a loss of focus and still hands the text to the model. When the
            // focus change has already closed the editor, the call below returns at once.
            // Consuming the key keeps the dialog open.
            gridCod_->setFocus();
            CerrarEditor();
            return true;
        default: return false;
    }
}

bool TDialogoRejillaPropiedades::TeclaComodines(int tecla) {
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
    // Must come before NuevaFila and the redraw, which would replace whatever the table holds with
    // the model's texts.
    LeerComodines();
    // Enter goes from the number to its text, and from the text to a new row, with the cursor on
    // the text column.
    if (gridComod_->currentColumn() == 0) {
        gridComod_->setCurrentCell(gridComod_->currentRow(), 1);
        return true;
    }
    const int fila = modelo_.Rejilla().Comodines.NuevaFila();
    MostrarModelo();
    gridComod_->setCurrentCell(fila, 1);
    return true;
}

bool TDialogoRejillaPropiedades::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (objeto == editCod_ && TeclaEditor(tecla)) return true;
        if (objeto == gridCod_ && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
            AbrirEditor();
            return true;
        }
        // Where there is no wildcard table the pointer is null and matches no object.
        if (objeto == gridComod_ && TeclaComodines(tecla)) return true;
    }
    // Clicking elsewhere also stores the edit. The event still goes on, so the line edit can
    // finish its own handling.
    if (objeto == editCod_ && evento->type() == QEvent::FocusOut) CerrarEditor();
    return TDialogo::eventFilter(objeto, evento);
}

// ---- commands

void TDialogoRejillaPropiedades::btnDerClick() {
    // With bases, both selections are passed on to form pairs; otherwise the variables alone are
    // added.
    if (modelo_.Clase() == ClaseRejilla::Bases)
        modelo_.Rejilla().AnadirPares(TextosSeleccionados(listboxVar_), TextosSeleccionados(listBoxBases_));
    else
        modelo_.Rejilla().AnadirVariables(TextosSeleccionados(listboxVar_));
    MostrarModelo();
}

void TDialogoRejillaPropiedades::btnBorCodClick() {
    // Taking the focus closes an open editor, so its text is stored before rows are removed and
    // positions shift.
    gridCod_->setFocus();
    const QList<QTableWidgetSelectionRange> rangos = gridCod_->selectedRanges();
    // Without a selection the model's current row goes. Otherwise the first block decides, both
    // ends included: a block over rows 2 to 4 calls BorrarFilas(2, 4).
    if (rangos.isEmpty())
        modelo_.Rejilla().BorrarFilas(modelo_.Rejilla().Fila(), modelo_.Rejilla().Fila());
    else
        modelo_.Rejilla().BorrarFilas(rangos.front().topRow(), rangos.front().bottomRow());
    MostrarModelo();
}

void TDialogoRejillaPropiedades::btnCopiarClick() {
    const QList<QTableWidgetSelectionRange> rangos = gridCod_->selectedRanges();
    const TRejillaPropiedades& r = modelo_.Rejilla();
    // Without a selection the current cell is copied as a block of one by one.
    const std::string texto = rangos.isEmpty()
                                  ? r.Copiar(r.Fila(), r.Columna(), r.Fila(), r.Columna())
                                  : r.Copiar(rangos.front().topRow(), rangos.front().leftColumn(),
                                             rangos.front().bottomRow(), rangos.front().rightColumn());
    QApplication::clipboard()->setText(QString::fromStdString(texto));
}

void TDialogoRejillaPropiedades::btnPegarClick() {
    const QString texto = QApplication::clipboard()->text();
    if (texto.isEmpty()) return;
    const QList<QTableWidgetSelectionRange> rangos = gridCod_->selectedRanges();
    // Clicking a cell already selects it, so a single cell doesn't count as a block. Three rows by
    // one column fill the selection; one by one pastes from the model's current cell onwards.
    const bool bloque = !rangos.isEmpty() && (rangos.front().rowCount() > 1 || rangos.front().columnCount() > 1);
    if (bloque)
        modelo_.Rejilla().PegarEnSeleccion(texto.toStdString(), rangos.front().topRow(), rangos.front().leftColumn(),
                                           rangos.front().bottomRow(), rangos.front().rightColumn());
    else
        modelo_.Rejilla().PegarDesdeCelda(texto.toStdString());
    // Redrawn before the selection is cleared, because setCurrentCell would select a cell again.
    MostrarModelo();
    gridCod_->clearSelection();
}

void TDialogoRejillaPropiedades::btnRestClick() {
    listboxVar_->clearSelection();
    listboxVar_->setFocus();
    modelo_.Restablecer();
    MostrarModelo();
}

void TDialogoRejillaPropiedades::btnAceptarClick() {
    // The open editor and the wildcard table may hold text the model hasn't got yet, so both are
    // collected before it is asked to accept.
    CerrarEditor();
    LeerComodines();
    if (modelo_.Aceptar()) {
        accept();
        return;
    }
    // When the model doesn't accept, the dialog stays open and shows the model's state and
    // position.
    MostrarModelo();
}

// Redraws even when reading failed, so the tables match whatever the model holds; the result tells
// the caller which it was.
bool TDialogoRejillaPropiedades::AbrirInformacion(const std::string& fichero) {
    const bool leido = modelo_.AbrirInformacion(fichero);
    MostrarModelo();
    return leido;
}

void TDialogoRejillaPropiedades::btnGuardarClick() {
    // The file is written from the model, so the wildcards on screen are collected first. An empty
    // name means no file was chosen, and nothing is written.
    LeerComodines();
    const QString fichero = PedirGuardarInformacion(this);
    if (!fichero.isEmpty()) modelo_.GuardarInformacion(fichero.toStdString());
}

void TDialogoRejillaPropiedades::btnAbrirClick() {
    const QString fichero = PedirAbrirInformacion(this);
    if (!fichero.isEmpty()) AbrirInformacion(fichero.toStdString());
}

void TDialogoRejillaPropiedades::btnEnsProClick() { TformProVar::Mostrar(this, EstudioActual(), IndicesSeleccionados(listboxVar_)); }

/*
 * Runs the dialog that turns a battery of coded variables into new ones, and the two dialogs for
 * choosing codes. The two forms with settings keep them in an engine object: Tomar copies the
 * widgets into it and Mostrar repaints them from it, so a handler that changes settings calls
 * Tomar, alters the object and then calls Mostrar. On accept, EjecutarDesarrollo can give the
 * engine a callback that opens TFormDesaCod, which opens TFormSelCod for a partial choice. Chosen
 * codes travel as 0-based positions in the label list. When the main form closes, done has the
 * engine restore the selection.
 */
#include "restructure/ui/FRDesaVar.h"

#include <QAbstractItemDelegate>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "model/ui/StringGrid.h"
#include "variables/ui/BarraInformacion.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "study/ServiciosRejilla.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaDesaVar = 20;
// Row 0 of the code grid is the header, so record f of codigos_.Filas sits in row f + 1 in both
// Mostrar and Tomar.
constexpr int kFilaCabecera = 0;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The header row in bold white on the fixed colour.
class TDelegadoCabecera : public TStringGridDelegate {
public:
    explicit TDelegadoCabecera(TStringGrid* grid) : TStringGridDelegate(grid), grid_(grid) {}
    // Works on a copy because the option arrives const, and leaves the drawing itself to the base
    // delegate. EsFija takes the column first, unlike Qt's row-first cell calls.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o(option);
        if (grid_->EsFija(index.column(), index.row())) {
            o.font.setBold(true);
            o.palette.setColor(QPalette::Text, Qt::white);
        }
        TStringGridDelegate::paint(painter, o, index);
    }

private:
    TStringGrid* grid_;
};

// A position in the result is the code's 0-based index. A variable that IndiceVariable does not
// find gives an empty list.
std::vector<std::string> EtiquetasCodigos(const std::string& variable) {
    std::vector<std::string> r;
    if (const int i = IndiceVariable(variable); i >= 0) {
        const TVariable& v = *VariablePorIndice(i)->Objeto;
        for (int k = 0; k < v.NumCodigos(); ++k) r.push_back(v.EtiquetaCodigo(k));
    }
    return r;
}

}  // namespace

// ---- TFormSelCod

TFormSelCod::TFormSelCod(QWidget* owner, const std::vector<std::string>& etiquetas)
    : QDialog(owner), lista_(new QListWidget(this)) {
    setObjectName(QStringLiteral("TFormSelCod"));
    setWindowTitle(Q(Traducir(kTituloSelCod)));
    lista_->setObjectName(QStringLiteral("ListaCodigos"));
    lista_->setSelectionMode(QAbstractItemView::MultiSelection);
    // Rows follow the order of the labels because Elegidos reports row numbers as code positions.
    for (const std::string& e : etiquetas) lista_->addItem(Q(e));
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(lista_, 1);
    QPushButton* ok = controles::Boton("btnOK", "OK", this);
    QPushButton* cancelar = controles::Boton("btnCancel", "Cancel", this);
    auto* barra = new QHBoxLayout;
    barra->addStretch();
    barra->addWidget(ok);
    barra->addWidget(cancelar);
    columna->addLayout(barra);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    TraducirFormulario(this);
    resize(300, 360);
}

// Walks the rows from top to bottom, so the result is ascending whatever the order of the clicks:
// marking row 3 and then row 1 gives {1, 3}. With nothing marked it is empty.
std::vector<int> TFormSelCod::Elegidos() const {
    std::vector<int> r;
    for (int i = 0; i < lista_->count(); ++i)
        if (lista_->item(i)->isSelected()) r.push_back(i);
    return r;
}

// ---- TFormDesaCod

TFormDesaCod::TFormDesaCod(QWidget* owner, const std::vector<std::string>& etiquetas,
                           const TCodigosDesarrollo& codigos, int tipo)
    : QDialog(owner),
      etiquetas_(etiquetas),
      codigos_(codigos),
      tipo_(tipo),
      sgCod_(new TStringGrid(this)),
      editVarText_(new QLineEdit(this)),
      rbTodos_(new QRadioButton(QStringLiteral("Todos los códigos"), this)),
      rbSelec_(new QRadioButton(QStringLiteral("Seleccionados"), this)),
      rbTexto_(new QRadioButton(QStringLiteral("Texto extra como codigo de variable original"), this)),
      editSelec_(new QLineEdit(this)),
      listaDesarrollo_(new QListWidget(this)) {
    setObjectName(QStringLiteral("TFormDesaCod"));
    setWindowTitle(Q(Traducir(kTituloDesaCod)));
    // Montar sets up the two columns that Mostrar then writes into, and the translation comes
    // last, when the labels and buttons exist.
    Montar();
    Mostrar();
    TraducirFormulario(this);
}

void TFormDesaCod::Montar() {
    sgCod_->setObjectName(QStringLiteral("SGcod"));
    sgCod_->SetColCount(2);
    sgCod_->SetFixedRows(1);
    // The delegate must be in place before closeEditor is connected below, since that connection
    // is made on whatever itemDelegate() returns at that moment.
    sgCod_->setItemDelegate(new TDelegadoCabecera(sgCod_));
    sgCod_->SetColWidths(0, 200);
    sgCod_->SetColWidths(1, 120);
    sgCod_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                            QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Enter on a cell that is not being edited reaches the grid itself and is caught by
    // eventFilter. Enter in an open editor arrives through closeEditor instead.
    sgCod_->installEventFilter(this);
    connect(sgCod_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint pista) {
                // Qt's standard delegates give this hint when Enter closes the editor. Tab, Escape
                // and loss of focus carry other hints, so they do not advance the cursor a second
                // time.
                if (pista == QAbstractItemDelegate::SubmitModelCache) Avanzar();
            });
    editVarText_->setObjectName(QStringLiteral("EditVarText"));
    rbTodos_->setObjectName(QStringLiteral("rbTodos"));
    rbSelec_->setObjectName(QStringLiteral("rbSeleccionados"));
    rbTexto_->setObjectName(QStringLiteral("rbTextoCodigo"));
    editSelec_->setObjectName(QStringLiteral("EditSelec"));
    editSelec_->setReadOnly(true);
    listaDesarrollo_->setObjectName(QStringLiteral("ListaDesarrollo"));
    listaDesarrollo_->setSelectionMode(QAbstractItemView::NoSelection);
    auto* grupo = new QButtonGroup(this);
    for (QRadioButton* r : {rbTodos_, rbSelec_, rbTexto_}) grupo->addButton(r);
    // The clicked signal comes from the user and not from setChecked, so Mostrar can set the
    // buttons without starting these handlers again.
    connect(rbTodos_, &QRadioButton::clicked, this, &TFormDesaCod::rbTodosClick);
    connect(rbSelec_, &QRadioButton::clicked, this, &TFormDesaCod::rbSeleccionadosClick);
    connect(rbTexto_, &QRadioButton::clicked, this, [this] {
        Tomar();
        codigos_.Eleccion = EleccionDesaCod::TextoComoCodigo;
        Mostrar();
    });

    auto* texto = new QHBoxLayout;
    texto->addWidget(controles::Etiqueta("Texto Extra", this));
    texto->addWidget(editVarText_, 1);
    QGroupBox* desarrollar = controles::Grupo("grpDesarrollar", "Desarrollar", this);
    auto* capa = new QVBoxLayout(desarrollar);
    capa->addWidget(rbTodos_);
    capa->addWidget(rbSelec_);
    capa->addWidget(editSelec_);
    capa->addWidget(rbTexto_);
    capa->addWidget(listaDesarrollo_, 1);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addWidget(sgCod_, 1);
    cuerpo->addWidget(desarrollar, 1);
    QPushButton* ok = controles::Boton("btnOK", "&OK", this);
    QPushButton* cancelar = controles::Boton("btnCancel", "Cancel", this);
    // Kept so that Avanzar can pass the focus here after the last row.
    ok_ = ok;
    auto* barra = new QHBoxLayout;
    barra->addStretch();
    barra->addWidget(ok);
    barra->addWidget(cancelar);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(cuerpo, 1);
    columna->addLayout(texto);
    columna->addLayout(barra);
    connect(ok, &QPushButton::clicked, this, &TFormDesaCod::btnOKClick);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    resize(620, 400);
}

// Overwrites the grid and the fields from codigos_, so anything typed since the last Tomar is
// lost. That is why the radio handlers call Tomar first.
void TFormDesaCod::Mostrar() {
    const int filas = static_cast<int>(codigos_.Filas.size());
    sgCod_->SetRowCount(filas + 1);
    sgCod_->SetCells(0, kFilaCabecera, Traducir("Nombre de códigos"));
    sgCod_->SetCells(1, kFilaCabecera, Traducir("Códigos"));
    for (int f = 0; f < filas; ++f) {
        sgCod_->SetCells(0, f + 1, codigos_.Filas[static_cast<std::size_t>(f)].nombre);
        sgCod_->SetCells(1, f + 1, codigos_.Filas[static_cast<std::size_t>(f)].codigos);
    }
    editVarText_->setText(Q(codigos_.TextoExtra));
    rbTodos_->setChecked(codigos_.Eleccion == EleccionDesaCod::Todos);
    rbSelec_->setChecked(codigos_.Eleccion == EleccionDesaCod::Seleccionados);
    rbTexto_->setChecked(codigos_.Eleccion == EleccionDesaCod::TextoComoCodigo);
    editSelec_->setText(Q(codigos_.Seleccion));
    listaDesarrollo_->clear();
    // The results index etiquetas_ directly, so they must lie between 0 and the label count passed
    // in, less one.
    for (const int c : CodigosADesarrollar(codigos_, static_cast<int>(etiquetas_.size())))
        listaDesarrollo_->addItem(Q(etiquetas_[static_cast<std::size_t>(c)]));
}

// Reads the cells and the extra text, while the choice and the chosen codes are set by the radio
// handlers. The loop follows codigos_.Filas, so the number of records does not change here.
void TFormDesaCod::Tomar() {
    for (std::size_t f = 0; f < codigos_.Filas.size(); ++f) {
        codigos_.Filas[f].nombre = sgCod_->Cells(0, static_cast<int>(f) + 1);
        codigos_.Filas[f].codigos = sgCod_->Cells(1, static_cast<int>(f) + 1);
    }
    codigos_.TextoExtra = S(editVarText_->text());
}

void TFormDesaCod::rbTodosClick() {
    Tomar();
    codigos_.Eleccion = EleccionDesaCod::Todos;
    codigos_.Elegidos.clear();
    Mostrar();
}

// The radio is already checked when this runs. Cancelling, or accepting with nothing marked, gives
// an empty vector, and rbTodosClick then sets the choice back and repaints the buttons.
void TFormDesaCod::rbSeleccionadosClick() {
    Tomar();
    TFormSelCod seleccion(this, etiquetas_);
    const std::vector<int> elegidos = seleccion.exec() == QDialog::Accepted ? seleccion.Elegidos() : std::vector<int>{};
    if (elegidos.empty()) {
        rbTodosClick();
        return;
    }
    codigos_.Eleccion = EleccionDesaCod::Seleccionados;
    codigos_.Elegidos = elegidos;
    // Seleccion is the text of Elegidos shown in the read-only field, so both are set together.
    codigos_.Seleccion = TextoSeleccionCodigos(elegidos);
    Mostrar();
}

// Closes the dialog only when the values just read bring no rejection. Otherwise it stays open,
// and a row above 0 points to the grid cell to correct; row 0 is the header and is not used as a
// position.
void TFormDesaCod::btnOKClick() {
    Tomar();
    if (const auto rechazo = ValidarCodigosDesarrollo(codigos_, tipo_)) {
        if (rechazo->fila > 0) {
            sgCod_->setCurrentCell(rechazo->fila, rechazo->columna);
            sgCod_->setFocus();
        }
        return;
    }
    accept();
}

// RowCount includes the header. With three records it is 4: from the second column of row 2 the
// cursor goes to row 3, and from there 4 < 4 fails and the focus passes to the OK button.
void TFormDesaCod::Avanzar() {
    const int fila = sgCod_->currentRow();
    if (sgCod_->currentColumn() == 0) {
        sgCod_->setCurrentCell(fila, 1);
    } else if (fila + 1 < sgCod_->RowCount()) {
        sgCod_->setCurrentCell(fila + 1, 0);
    } else {
        ok_->setFocus();
    }
}

bool TFormDesaCod::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == sgCod_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            Avanzar();
            // Returning true ends the key here; passed on, Enter could reach the dialog and press
            // its default button.
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// ---- TformDesaVar

TformDesaVar::TformDesaVar(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorDesaVar(), QStringLiteral("TformDesaVar"), kAyudaDesaVar,
                             {.bloquear = true}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxVarUnir_(ListaVariablesMarco("listboxVarUnir", this, true)),
      editVarDes_(new QLineEdit(this)),
      checkSustit_(new QCheckBox(QStringLiteral("Permitir sustituir"), this)),
      editFiltro_(new QLineEdit(this)),
      labelCasos_(new QLabel(this)),
      elector_(this, *listboxVar_, *listboxVarUnir_, FormaElector::MoverEnOrdenSeleccion) {
    controles::LlenarListaVariables(listboxVar_, CandidatasDesaVar());
    Montar();
    Mostrar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TformDesaVar::Montar() {
    editVarDes_->setObjectName(QStringLiteral("editVarDes"));
    editVarDes_->setMaxLength(kMaxNombreDesaVar);
    MayusculasAlTeclear(*editVarDes_);
    checkSustit_->setObjectName(QStringLiteral("CheckSustit"));
    editFiltro_->setObjectName(QStringLiteral("EditFiltro"));
    labelCasos_->setObjectName(QStringLiteral("LabelCasos"));
    // The text of this label is the engine's LineaCasos, so it is marked before the constructor
    // runs TraducirFormulario.
    labelCasos_->setProperty("sinTraducir", true);
    QPushButton* derecha = controles::Boton("btnDer", ">", this);
    QPushButton* izquierda = controles::Boton("btnIzq", "<", this);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(ColumnaFlechas(derecha, izquierda));
    listas->addWidget(EnmarcarControl("grpDesarrollar", "Variables a desarrollar", listboxVarUnir_, this), 1);

    QGroupBox* tipo = controles::Grupo("grpTipo", "Tipo", this);
    auto* capaTipo = new QVBoxLayout(tipo);
    // The order of the entries sets the result type: RadioTipo reads position tipo - 1 and Tomar
    // stores position + 1. rbNumMet, at position 2, is type 3, so moving an entry changes the
    // number given to the engine.
    const struct {
        const char* nombre;
        const char* texto;
    } radios[] = {{"rbCatNom", "Categoría / Nominal"},
                  {"rbMulti", "Múltiple"},
                  {"rbNumMet", "Numérica Métrica"},
                  {"rbNumOrd", "Numérica Ordinal"}};
    auto* grupo = new QButtonGroup(this);
    for (const auto& r : radios) {
        auto* boton = new QRadioButton(QString::fromUtf8(r.texto), tipo);
        boton->setObjectName(QString::fromLatin1(r.nombre));
        grupo->addButton(boton);
        capaTipo->addWidget(boton);
        tipos_.push_back(boton);
    }
    auto* destino = new QVBoxLayout;
    destino->addWidget(controles::Etiqueta("Nombre", this));
    destino->addWidget(editVarDes_);
    destino->addWidget(checkSustit_);
    destino->addStretch();
    auto* opciones = new QHBoxLayout;
    opciones->addLayout(destino, 1);
    opciones->addWidget(tipo, 1);

    QPushButton* aplicar = controles::Boton("btnAplicar", "Aplicar", this);
    QPushButton* definir = controles::Boton("btnSelDat", "Definir selección", this);
    auto* filtro = new QHBoxLayout;
    filtro->addWidget(controles::Etiqueta("Filtro", this));
    filtro->addWidget(editFiltro_, 1);
    filtro->addWidget(aplicar);
    filtro->addWidget(definir);

    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(opciones);
    columna->addLayout(filtro);
    columna->addWidget(labelCasos_);
    columna->addLayout(BarraInformacion(this, listboxVar_));
    connect(derecha, &QPushButton::clicked, this, &TformDesaVar::btnDerClick);
    connect(izquierda, &QPushButton::clicked, this, &TformDesaVar::btnIzqClick);
    connect(aplicar, &QPushButton::clicked, this, &TformDesaVar::btnAplicarClick);
    connect(definir, &QPushButton::clicked, this, &TformDesaVar::btnSelDatClick);
    resize(620, 520);
}

// Splits the candidates between the two lists, dropping battery names that IndiceVariable does not
// find. With candidates {2, 5, 7} and a battery of {5}, the left list gets {2, 7} and the right
// one {5}.
void TformDesaVar::Mostrar() {
    std::vector<int> bateria;
    for (const std::string& n : desa_.Bateria)
        if (const int i = IndiceVariable(n); i >= 0) bateria.push_back(i);
    std::vector<int> resto;
    for (const int i : CandidatasDesaVar())
        if (std::find(bateria.begin(), bateria.end(), i) == bateria.end()) resto.push_back(i);
    controles::LlenarListaVariables(listboxVar_, resto);
    controles::LlenarListaVariables(listboxVarUnir_, bateria);
    editVarDes_->setText(Q(desa_.Destino));
    // Needs a TipoResultado from 1 to 4, the positions RadioTipo can index.
    RadioTipo(desa_.TipoResultado)->setChecked(true);
    checkSustit_->setChecked(desa_.Sustituir);
    editFiltro_->setText(Q(desa_.Filtro));
    labelCasos_->setText(Q(desa_.LineaCasos));
}

void TformDesaVar::Tomar() {
    desa_.Bateria.clear();
    // The battery is kept as names in the order elector_ gives, and Mostrar looks their indices up
    // again.
    for (const int i : elector_.Elegidas()) desa_.Bateria.push_back(VariablePorIndice(i)->Objeto->Nombre());
    desa_.Destino = S(editVarDes_->text());
    for (std::size_t t = 0; t < tipos_.size(); ++t)
        if (tipos_[t]->isChecked()) desa_.TipoResultado = static_cast<int>(t) + 1;
    desa_.Sustituir = checkSustit_->isChecked();
    desa_.Filtro = S(editFiltro_->text());
}

void TformDesaVar::btnDerClick() { elector_.Elegir(); }

void TformDesaVar::btnIzqClick() { elector_.Devolver(); }

void TformDesaVar::btnRestClick() {
    Tomar();
    desa_.Restablecer();
    Mostrar();
}

// Repaints whether or not the filter was accepted, so the fields and the case line show the
// engine's state; a refusal also puts the cursor back in the filter.
void TformDesaVar::btnAplicarClick() {
    Tomar();
    const bool aplicado = desa_.Aplicar();
    Mostrar();
    ActualizarRejilla(true);
    if (!aplicado) editFiltro_->setFocus();
}

void TformDesaVar::btnSelDatClick() {
    Tomar();
    const auto condicion = PedirCondicion(desa_.Filtro);
    if (!condicion) return;
    // The condition goes through the field because btnAplicarClick begins with Tomar, which would
    // otherwise put the old text back into desa_.Filtro.
    editFiltro_->setText(Q(*condicion));
    btnAplicarClick();
}

bool TformDesaVar::AbrirInformacion(const std::string& fichero) {
    // Mostrar repaints even when the file is not read, so the screen is stored first to keep
    // values typed but not yet taken.
    Tomar();
    const bool leida = desa_.Abrir(fichero);
    Mostrar();
    return leida;
}

std::string TformDesaVar::GuardarInformacion(const std::string& fichero) {
    Tomar();
    MostrarMensaje(Traducir("Se guardará en la macro la información de esta pantalla y la que sigue"),
                   Traducir(kTituloDesaVar));
    return desa_.Guardar(fichero);
}

void TformDesaVar::EjecutarDesarrollo(bool mostrarCodigos) {
    Tomar();
    // Cleared on each run so that a callback from an earlier one does not open the codes dialog
    // when mostrarCodigos is false.
    desa_.EditarCodigos = nullptr;
    if (mostrarCodigos)
        desa_.EditarCodigos = [this](TCodigosDesarrollo& codigos) {
            // The dialog edits its own copy, so codigos changes only after OK. The labels come
            // from the first battery variable, so the battery must not be empty here.
            TFormDesaCod dialogo(this, EtiquetasCodigos(desa_.Bateria.front()), codigos, desa_.TipoResultado);
            if (dialogo.exec() != QDialog::Accepted) return false;
            codigos = dialogo.Codigos();
            return true;
        };
    AccionesAceptacion interfaz = AccionesInterfaz();
    interfaz.mostrar = [this] {
        show();
        Mostrar();
    };
    // A refusal that is not a cancellation leaves the form open for correction.
    if (!desa_.Aceptar(interfaz) && desa_.Cancelado()) reject();
}

// Qt sends both accept and reject through done, so either way out restores the selection. The
// restore comes before the refresh, which then works with the restored selection.
void TformDesaVar::done(int resultado) {
    desa_.RestaurarSeleccion();
    ActualizarRejilla(true);
    controles::RefrescarPrincipal(this);
    TDialogoTransformacion::done(resultado);
}

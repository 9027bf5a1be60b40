/*
 * Edits a request that splits one source variable into named segments, and hands it to desagregar_
 * for loading, saving and execution. Mostrar writes the request to the controls and Tomar reads it
 * back, so Tomar has to run before the engine uses the request and Mostrar after the engine
 * changes it. The grid keeps one blank row at its end for typing the next segment. A second, modal
 * dialog picks segments to combine into a new variable; the engine opens it through the
 * ElegirCombinada callback and gets its answer as a TCombinadaDesAgregar.
 */
#include "restructure/ui/FRDesAgregar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ui/ImageListBox.h"
#include "variables/ui/BarraInformacion.h"
#include "model/ui/StringGrid.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaDesAgregar = 22;
constexpr int kMaxNombre = 20;

// Gives the indices 0 to NumVariables() - 1 with no filter by type, so every variable is offered
// as a source. A study without variables gives an empty list.
std::vector<int> TodasLasVariables() {
    std::vector<int> r(static_cast<std::size_t>(NumVariables()));
    for (int i = 0; i < NumVariables(); ++i) r[static_cast<std::size_t>(i)] = i;
    return r;
}

}  // namespace

// Lets the user build an ordered list of segments, with a name and a number of positions for the
// combined variable. The order of the destination list is the order of the segments in the result.
TFormDesagrComb::TFormDesagrComb(QWidget* owner, const std::vector<std::string>& segmentos)
    : QDialog(owner),
      srcList_(new QListWidget(this)),
      dstList_(new QListWidget(this)),
      editNom_(new QLineEdit(this)),
      spinPos_(new QSpinBox(this)) {
    setObjectName(QStringLiteral("TFormDesagrComb"));
    setWindowTitle(QStringLiteral("Selección de variables combinadas"));
    srcList_->setObjectName(QStringLiteral("SrcList"));
    dstList_->setObjectName(QStringLiteral("DstList"));
    editNom_->setObjectName(QStringLiteral("EditNom"));
    editNom_->setMaxLength(kMaxNombre);
    MayusculasAlTeclear(*editNom_);
    spinPos_->setObjectName(QStringLiteral("SpinPos"));
    spinPos_->setRange(1, kMaxPosicionesCombinada);
    spinPos_->setValue(1);
    for (QListWidget* l : {srcList_, dstList_}) l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Only the source list sorts itself. Items sent back to it fall into alphabetical place, while
    // the destination keeps the order in which they arrived.
    srcList_->setSortingEnabled(true);
    for (const std::string& s : segmentos) srcList_->addItem(QString::fromStdString(s));
    auto* flechas = new QVBoxLayout;
    // Habilitar addresses these buttons by position in botones_, so the order of the rows here
    // must match its indices: 0 and 1 take from the source, 2 and 3 from the destination.
    const struct {
        const char* nombre;
        const char* texto;
        bool aDestino;
        bool todos;
    } botones[] = {{"IncludeBtn", ">", true, false},
                   {"IncAllBtn", ">>", true, true},
                   {"ExcludeBtn", "<", false, false},
                   {"ExAllBtn", "<<", false, true}};
    flechas->addStretch();
    for (const auto& b : botones) {
        QPushButton* boton = controles::Boton(b.nombre, b.texto, this);
        // b is captured by value because the table is local to the constructor and is gone by the
        // time a button is clicked.
        connect(boton, &QPushButton::clicked, this, [this, b] { Mover(b.aDestino, b.todos); });
        flechas->addWidget(boton);
        botones_.push_back(boton);
    }
    flechas->addStretch();
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpFuente", "Lista fuente", srcList_, this), 1);
    listas->addLayout(flechas);
    listas->addWidget(EnmarcarControl("grpDestino", "Lista destino", dstList_, this), 1);
    auto* campos = new QGridLayout;
    campos->addWidget(controles::Etiqueta("Nueva variable", this), 0, 0);
    campos->addWidget(editNom_, 0, 1);
    campos->addWidget(controles::Etiqueta("Número de posiciones", this), 1, 0);
    campos->addWidget(spinPos_, 1, 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(campos);
    columna->addLayout(BarraAceptar(this));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); });
    // Needs the four buttons already in botones_; with an empty destination it starts with both
    // return buttons disabled.
    Habilitar();
    TraducirFormulario(this);
    resize(420, 320);
}

// Moves the selected rows, or all of them, to the other list. With A, B, C, D in the source and A
// and C selected, filas is {0, 2} and is reversed to {2, 0}, so the destination receives C and
// then A; moving all gives A, B, C, D.
void TFormDesagrComb::Mover(bool aDestino, bool todos) {
    QListWidget* origen = aDestino ? srcList_ : dstList_;
    QListWidget* destino = aDestino ? dstList_ : srcList_;
    std::vector<int> filas;
    for (int i = 0; i < origen->count(); ++i)
        if (todos || origen->item(i)->isSelected()) filas.push_back(i);
    if (filas.empty()) return;
    // Several selected items arrive bottom-up; all of them in list order.
    if (!todos) std::reverse(filas.begin(), filas.end());
    std::vector<QString> textos;
    // The texts are copied before any row is removed, since the row numbers are only good for the
    // untouched list.
    for (const int f : filas) textos.push_back(origen->item(f)->text());
    std::vector<int> quitar = filas;
    // Rows go from the highest down so that each removal leaves the remaining numbers valid.
    // takeItem hands the item over to the caller, hence the delete.
    std::sort(quitar.rbegin(), quitar.rend());
    for (const int f : quitar) delete origen->takeItem(f);
    for (const QString& t : textos) destino->addItem(t);
    // The current row becomes the first one vacated, or the last remaining if that is past the
    // end: taking only row 3 of four leaves three items and selects row 2.
    if (origen->count() > 0) origen->setCurrentRow(std::min(*std::min_element(filas.begin(), filas.end()), origen->count() - 1));
    Habilitar();
}

void TFormDesagrComb::Habilitar() {
    botones_[0]->setEnabled(srcList_->count() > 0);
    botones_[1]->setEnabled(srcList_->count() > 0);
    botones_[2]->setEnabled(dstList_->count() > 0);
    botones_[3]->setEnabled(dstList_->count() > 0);
}

TCombinadaDesAgregar TFormDesagrComb::Combinada() const {
    TCombinadaDesAgregar c;
    for (int i = 0; i < dstList_->count(); ++i) c.segmentos.push_back(dstList_->item(i)->text().toStdString());
    c.nombre = editNom_->text().toStdString();
    c.posiciones = spinPos_->value();
    return c;
}

void TFormDesagrComb::btnAceptarClick() {
    // A refusal shows its message and leaves the dialog open with everything as entered; accept()
    // is reached only when there is none.
    if (const auto rechazo = RechazoCombinada(Combinada())) {
        MostrarError(*rechazo, Traducir(kTituloDesagrComb));
        return;
    }
    accept();
}

TFormDesAgregar::TFormDesAgregar(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorDesAgregar(), QStringLiteral("TFormDesAgregar"), kAyudaDesAgregar,
                             {.bloquear = true}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      editNomVar_(new QLineEdit(this)),
      gridVar_(new TStringGrid(this)),
      editCar_(new QLineEdit(this)),
      checkMargDer_(new QCheckBox(QStringLiteral("Marginar a la derecha"), this)),
      comboBoxTip_(new QComboBox(this)),
      checkCod_(new QCheckBox(QStringLiteral("Codificar"), this)),
      checkOp_(new QCheckBox(QStringLiteral("Eliminar códigos no existentes"), this)),
      checkGuardar_(new QCheckBox(QStringLiteral("Guardar variables primarias"), this)),
      checkComb_(new QCheckBox(QStringLiteral("Combinar variables"), this)),
      checkSustit_(new QCheckBox(QStringLiteral("Permitir sustituir"), this)) {
    controles::LlenarListaVariables(listboxVar_, TodasLasVariables());
    // The engine calls this when it needs the combined variable. c is written only on acceptance;
    // cancelling returns false and leaves it untouched.
    desagregar_.ElegirCombinada = [this](const std::vector<std::string>& segmentos, TCombinadaDesAgregar& c) {
        TFormDesagrComb combinar(this, segmentos);
        if (combinar.exec() != QDialog::Accepted) return false;
        c = combinar.Combinada();
        return true;
    };
    // Montar has to come first: it sets up the grid columns and fills the combo box, and Mostrar
    // could not select a result type in an empty one.
    Montar();
    Mostrar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TFormDesAgregar::Montar() {
    editNomVar_->setObjectName(QStringLiteral("EditNomVar"));
    editNomVar_->setReadOnly(true);
    gridVar_->setObjectName(QStringLiteral("gridVar"));
    gridVar_->SetColCount(2);
    gridVar_->SetFixedRows(1);
    gridVar_->SetColWidths(0, 150);
    gridVar_->SetColWidths(1, 90);
    gridVar_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                              QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Qt reports row then column, whereas Cells and SetCells take column then row. The signal also
    // fires for changes made by code, which is why pintando_ exists.
    connect(gridVar_, &QTableWidget::cellChanged, this, &TFormDesAgregar::CeldaEditada);
    editCar_->setObjectName(QStringLiteral("EditCar"));
    editCar_->setMaxLength(1);
    checkMargDer_->setObjectName(QStringLiteral("CheckMargDer"));
    comboBoxTip_->setObjectName(QStringLiteral("ComboBoxTip"));
    for (const std::string& t : NombresTipoDesAgregar()) comboBoxTip_->addItem(QString::fromStdString(t));
    checkCod_->setObjectName(QStringLiteral("CheckCod"));
    checkOp_->setObjectName(QStringLiteral("CheckOp"));
    checkGuardar_->setObjectName(QStringLiteral("CheckGuardar"));
    checkComb_->setObjectName(QStringLiteral("CheckComb"));
    checkSustit_->setObjectName(QStringLiteral("CheckSustit"));
    // Turning coding off also clears the removal of non-existent codes; turning it on leaves that
    // box as it is.
    connect(checkCod_, &QCheckBox::toggled, this, [this](bool activo) {
        if (!activo) checkOp_->setChecked(false);
    });
    QPushButton* derecha = controles::Boton("btnVarCol", ">", this);
    QPushButton* izquierda = controles::Boton("btnColVar", "<", this);
    auto* origen = new QVBoxLayout;
    origen->addWidget(controles::Etiqueta("Variable origen", this));
    origen->addWidget(editNomVar_);
    origen->addWidget(gridVar_, 1);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(ColumnaFlechas(derecha, izquierda));
    listas->addLayout(origen, 1);
    auto* opciones = new QGridLayout;
    opciones->addWidget(controles::Etiqueta("Caracter de relleno", this), 0, 0);
    opciones->addWidget(editCar_, 0, 1);
    opciones->addWidget(controles::Etiqueta("Tipo del resultado", this), 1, 0);
    opciones->addWidget(comboBoxTip_, 1, 1);
    opciones->addWidget(checkMargDer_, 2, 0);
    opciones->addWidget(checkCod_, 2, 1);
    opciones->addWidget(checkOp_, 3, 0);
    opciones->addWidget(checkGuardar_, 3, 1);
    opciones->addWidget(checkComb_, 4, 0);
    opciones->addWidget(checkSustit_, 4, 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(opciones);
    columna->addLayout(BarraInformacion(this, listboxVar_));
    connect(derecha, &QPushButton::clicked, this, &TFormDesAgregar::btnVarColClick);
    connect(izquierda, &QPushButton::clicked, this, &TFormDesAgregar::btnColVarClick);
    resize(640, 520);
}

// Row 0 holds the headings, so segment k sits in row k + 1, and one blank row follows. Three
// segments make five rows: the headings, rows 1 to 3, and row 4 empty.
void TFormDesAgregar::Mostrar() {
    // Held while the grid is filled so that CeldaEditada ignores these writes and does not add
    // rows of its own.
    pintando_ = true;
    const auto& segmentos = desagregar_.Segmentos;
    gridVar_->SetRowCount(static_cast<int>(segmentos.size()) + 2);
    gridVar_->SetCells(0, 0, Traducir("Variable"));
    gridVar_->SetCells(1, 0, Traducir("Tamaño"));
    for (std::size_t k = 0; k < segmentos.size(); ++k) {
        gridVar_->SetCells(0, static_cast<int>(k) + 1, segmentos[k].nombre);
        gridVar_->SetCells(1, static_cast<int>(k) + 1, segmentos[k].tamano);
    }
    gridVar_->SetCells(0, gridVar_->RowCount() - 1, {});
    gridVar_->SetCells(1, gridVar_->RowCount() - 1, {});
    pintando_ = false;
    editNomVar_->setText(QString::fromStdString(desagregar_.Origen));
    editCar_->setText(QString::fromStdString(desagregar_.Relleno));
    checkMargDer_->setChecked(desagregar_.MarginarDerecha);
    // The combo box counts from 0 and TipoResultado from 1; Tomar adds the 1 back.
    comboBoxTip_->setCurrentIndex(desagregar_.TipoResultado - 1);
    // Set ahead of checkOp_, because unticking this box clears that one through the toggled
    // handler and would wipe a value already shown.
    checkCod_->setChecked(desagregar_.Codificar);
    checkOp_->setChecked(desagregar_.EliminarNoExistentes);
    checkGuardar_->setChecked(desagregar_.GuardarPrimarias);
    checkComb_->setChecked(desagregar_.Combinar);
    checkSustit_->setChecked(desagregar_.Sustituir);
}

void TFormDesAgregar::Tomar() {
    desagregar_.Segmentos.clear();
    for (int f = 1; f < gridVar_->RowCount(); ++f)
        desagregar_.Segmentos.push_back({gridVar_->Cells(0, f), gridVar_->Cells(1, f)});
    // Only blank rows at the end are dropped. With a segment, a blank row, another segment and the
    // final blank row, three entries remain and the middle one is empty, so the engine can receive
    // empty segments.
    while (!desagregar_.Segmentos.empty() && desagregar_.Segmentos.back() == TSegmentoDesAgregar{})
        desagregar_.Segmentos.pop_back();
    desagregar_.Origen = editNomVar_->text().toStdString();
    desagregar_.Relleno = editCar_->text().toStdString();
    desagregar_.MarginarDerecha = checkMargDer_->isChecked();
    desagregar_.TipoResultado = comboBoxTip_->currentIndex() + 1;
    desagregar_.Codificar = checkCod_->isChecked();
    desagregar_.EliminarNoExistentes = checkOp_->isChecked();
    desagregar_.GuardarPrimarias = checkGuardar_->isChecked();
    desagregar_.Combinar = checkComb_->isChecked();
    desagregar_.Sustituir = checkSustit_->isChecked();
}

// Puts names in upper case and adds a new blank row once the last one has both name and size. With
// five rows, completing row 4 makes six and blanks row 5; filling just one of its cells adds
// nothing.
void TFormDesAgregar::CeldaEditada(int fila, int columna) {
    if (pintando_) return;
    // The writes below raise cellChanged again, and without this flag the method would re-enter
    // itself.
    pintando_ = true;
    if (columna == 0) gridVar_->SetCells(0, fila, QString::fromStdString(gridVar_->Cells(0, fila)).toUpper().toStdString());
    const int ultima = gridVar_->RowCount() - 1;
    if (fila == ultima && !gridVar_->Cells(0, fila).empty() && !gridVar_->Cells(1, fila).empty()) {
        gridVar_->SetRowCount(ultima + 2);
        gridVar_->SetCells(0, ultima + 1, {});
        gridVar_->SetCells(1, ultima + 1, {});
    }
    pintando_ = false;
}

void TFormDesAgregar::btnVarColClick() {
    const std::vector<int> elegidas = controles::IndicesSeleccionados(listboxVar_);
    if (elegidas.empty()) return;
    // There is a single source variable, so of several selected the last index wins. With nothing
    // selected the field keeps its earlier name.
    editNomVar_->setText(QString::fromStdString(VariablePorIndice(elegidas.back())->Objeto->Nombre()));
}

void TFormDesAgregar::btnColVarClick() { editNomVar_->clear(); }

void TFormDesAgregar::btnRestClick() {
    // The controls are read first so that whatever Restablecer leaves alone keeps the value on
    // screen when Mostrar redraws.
    Tomar();
    desagregar_.Restablecer();
    Mostrar();
}

// The controls are redrawn even when the load reports failure, so they show what desagregar_ holds
// afterwards.
bool TFormDesAgregar::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = desagregar_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TFormDesAgregar::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return desagregar_.GuardarInformacion(fichero);
}

void TFormDesAgregar::btnAceptarClick() {
    Tomar();
    desagregar_.Aceptar(AccionesInterfaz());
}

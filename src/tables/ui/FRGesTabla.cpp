/*
 * Edits the heading blocks, their cells and the general data of a table, working directly on the
 * TTabulacion passed in, which must outlive the dialog. The display refreshes in a chain: FormShow
 * fills the blocks of the chosen side, ListBoxCabClick the cells of the current block, and
 * ListBoxSubCabClick the detail panel. Changes reach the table at three moments: moves at once,
 * panel data with "Aplicar", general data with "Aceptar". cambiado_ records the first two, so that
 * leaving with "Cancelar" still tells the caller about them.
 */
#include "tables/ui/FRGesTabla.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/ui/RejillaVirtual.h"
#include "shell/ShellServices.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "tables/GestionTabla.h"
#include "tables/ui/ModeloTabla.h"
#include "tabulation/Tabulacion.h"

namespace {

constexpr const char* kTitulo = "Gestión de tablas";
constexpr int kMaxSpin = 99;

QSpinBox* Spin(QWidget* padre) {
    auto* s = new QSpinBox(padre);
    // setValue clamps to this range, so no value outside 0 to 99 can be shown or written back.
    s->setRange(0, kMaxSpin);
    return s;
}

QListWidget* Lista(QWidget* padre) {
    auto* l = new QListWidget(padre);
    // Dragging reorders rows inside the list; the constructor listens to the model's rowsMoved to
    // carry the move into the table.
    l->setDragDropMode(QAbstractItemView::InternalMove);
    l->setDefaultDropAction(Qt::MoveAction);
    return l;
}

// For the table's own data, which is shown untranslated; T is for captions and goes through Tr.
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString T(const char* s) { return Tr(QString::fromUtf8(s)); }

}  // namespace

TFormGesTabla::TFormGesTabla(QWidget* owner, TTabulacion& tabla) : QDialog(owner), tabla_(tabla) {
    setObjectName(QStringLiteral("TFormGesTabla"));
    setWindowTitle(T(kTitulo));
    auto* general = new QGroupBox(T("Datos generales de tabla"), this);
    auto* fg = new QFormLayout(general);
    nomTab_ = new QLineEdit(general);
    fg->addRow(T("Nombre"), nomTab_);
    eliColTot_ = new QCheckBox(T("Elimina col. tot."), general);
    eliFilTot_ = new QCheckBox(T("Elimina fil. tot."), general);
    eliInfBas_ = new QCheckBox(T("Elimina inf. bases"), general);
    fg->addRow(eliColTot_);
    fg->addRow(eliFilTot_);
    fg->addRow(eliInfBas_);
    decEstTab_ = Spin(general);
    decPorTab_ = Spin(general);
    fg->addRow(T("Dec. estad."), decEstTab_);
    fg->addRow(T("Dec. porcen."), decPorTab_);

    auto* grupoCab = new QGroupBox(T("Cabecera"), this);
    cab_ = Lista(grupoCab);
    (new QVBoxLayout(grupoCab))->addWidget(cab_);
    auto* grupoSub = new QGroupBox(T("Subcabecera"), this);
    subCab_ = Lista(grupoSub);
    (new QVBoxLayout(grupoSub))->addWidget(subCab_);
    auto* lado = new QGroupBox(this);
    auto* capaLado = new QHBoxLayout(lado);
    columnas_ = new QRadioButton(T("Columnas"), lado);
    filas_ = new QRadioButton(T("Filas"), lado);
    capaLado->addWidget(columnas_);
    capaLado->addWidget(filas_);
    // Set before toggled is connected, so FormShow does not run while the widgets are still being
    // built.
    columnas_->setChecked(true);

    info_ = new QGroupBox(T("Información cabecera"), this);
    auto* fi = new QFormLayout(info_);
    nomVar_ = new QLineEdit(info_);
    tipo_ = new QLabel(info_);
    teVar_ = new QLineEdit(info_);
    aliasVar_ = new QLineEdit(info_);
    cod_ = new QListWidget(info_);
    cod_->setProperty("textosLargos", true);
    mosNom_ = new QCheckBox(T("Mostrar nom. variable"), info_);
    mosTe_ = new QCheckBox(T("Mostrar text. variable"), info_);
    nomBas_ = new QLineEdit(info_);
    pon_ = new QLabel(info_);
    decEst_ = Spin(info_);
    decPor_ = Spin(info_);
    salPag_ = new QCheckBox(T("Salto de página"), info_);
    vis_ = new QCheckBox(T("Visible"), info_);
    auto* aplicar = new QPushButton(T("Aplicar"), info_);
    fi->addRow(T("Nombre variable"), nomVar_);
    fi->addRow(T("Tipo de variable"), tipo_);
    fi->addRow(T("Texto extra"), teVar_);
    fi->addRow(T("Alias"), aliasVar_);
    fi->addRow(T("Códigos"), cod_);
    fi->addRow(mosNom_);
    fi->addRow(mosTe_);
    fi->addRow(T("Nombre base"), nomBas_);
    fi->addRow(T("Ponderación"), pon_);
    fi->addRow(T("Dec. estad."), decEst_);
    fi->addRow(T("Dec. porcen."), decPor_);
    fi->addRow(salPag_);
    fi->addRow(new QLabel(T("Información subcabecera"), info_));
    fi->addRow(vis_, aplicar);

    auto* mosTab = new QPushButton(T("&Mostrar tabla de valores"), this);
    auto* aceptar = new QPushButton(T("&Aceptar"), this);
    aceptar->setDefault(true);
    auto* cancelar = new QPushButton(T("&Cancelar"), this);
    auto* botones = new QHBoxLayout;
    botones->addWidget(mosTab);
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(general);
    izquierda->addWidget(lado);
    izquierda->addWidget(grupoCab, 1);
    izquierda->addWidget(grupoSub, 1);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addLayout(izquierda, 1);
    cuerpo->addWidget(info_, 1);
    auto* capas = new QVBoxLayout(this);
    capas->addLayout(cuerpo);
    capas->addLayout(botones);

    // One button is enough: the two exclude each other, so choosing the other side changes
    // columnas_ and emits its toggled once.
    connect(columnas_, &QRadioButton::toggled, this, &TFormGesTabla::FormShow);
    connect(cab_, &QListWidget::currentRowChanged, this, &TFormGesTabla::ListBoxCabClick);
    connect(subCab_, &QListWidget::currentRowChanged, this, &TFormGesTabla::ListBoxSubCabClick);
    connect(cod_, &QListWidget::itemDoubleClicked, this, &TFormGesTabla::ListBoxCodDblClick);
    connect(aplicar, &QPushButton::clicked, this, &TFormGesTabla::btnAplicarClick);
    connect(aceptar, &QPushButton::clicked, this, &TFormGesTabla::btnAceptarClick);
    connect(cancelar, &QPushButton::clicked, this, &TFormGesTabla::btnCancelClick);
    connect(mosTab, &QPushButton::clicked, this, &TFormGesTabla::btnMosTabClick);
    for (QListWidget* l : {cab_, subCab_})
        connect(l->model(), &QAbstractItemModel::rowsMoved, this,
                [this, l](const QModelIndex&, int desde, int, const QModelIndex&, int destino) {
                    // Qt gives the destination as the row to insert before, counted prior to the
                    // move. Dragging row 1 below row 3 reports 4, which becomes final position 3;
                    // dragging row 3 above row 1 reports 1, which stands.
                    Arrastrado(l, desde, destino > desde ? destino - 1 : destino);
                });
    FormShow();
}

bool TFormGesTabla::Columnas() const { return columnas_->isChecked(); }

void TFormGesTabla::FormShow() {
    // Clearing and filling could emit currentRowChanged midway and run the later stages on
    // half-filled lists; both lists are silenced and ListBoxCabClick is called once at the end.
    const QSignalBlocker b1(cab_);
    const QSignalBlocker b2(subCab_);
    cab_->clear();
    subCab_->clear();
    nomTab_->setText(Q(tabla_.Titulo));
    eliColTot_->setChecked(tabla_.EliColTot);
    eliFilTot_->setChecked(tabla_.EliFilTot);
    eliInfBas_->setChecked(tabla_.EliInfBas);
    decEstTab_->setValue(tabla_.DecEst);
    decPorTab_->setValue(tabla_.DecPor);
    for (const TDefCabTabVar& b : Columnas() ? tabla_.BloquesCol : tabla_.BloquesFil) cab_->addItem(Q(LineaBloqueGestion(b)));
    if (cab_->count() > 0) cab_->setCurrentRow(0);
    ListBoxCabClick();
}

void TFormGesTabla::ListBoxCabClick() {
    const QSignalBlocker b(subCab_);
    subCab_->clear();
    const int i = cab_->currentRow();
    const auto& bloques = Columnas() ? tabla_.BloquesCol : tabla_.BloquesFil;
    // A side without blocks leaves row -1; the cell list is already cleared and the panel is not
    // touched.
    if (i < 0 || i >= static_cast<int>(bloques.size())) return;
    const TDefCabTabVar& bloque = bloques[static_cast<std::size_t>(i)];
    // A block with neither variable nor base has no detail. Its cell list stays empty, so subCab_
    // has no current row and btnAplicarClick does nothing.
    if (bloque.Variable == -1 && bloque.Base == -1) {
        info_->hide();
        return;
    }
    for (const TDefCabTab& c : bloque.Celdas) subCab_->addItem(Q(LineaCeldaGestion(tabla_, bloque, c)));
    if (subCab_->count() > 0) subCab_->setCurrentRow(0);
    // Called by hand because subCab_ is still blocked here.
    ListBoxSubCabClick();
}

void TFormGesTabla::ListBoxSubCabClick() {
    const int i = cab_->currentRow();
    const auto& bloques = Columnas() ? tabla_.BloquesCol : tabla_.BloquesFil;
    if (i < 0 || i >= static_cast<int>(bloques.size())) return;
    const TDefCabTabVar& bloque = bloques[static_cast<std::size_t>(i)];
    // Brings the panel back after a block for which ListBoxCabClick hid it.
    info_->setVisible(bloque.Variable != -1 || bloque.Base != -1);
    const DatosCabecera d = LeerDatosCabecera(tabla_, Columnas(), i, subCab_->currentRow());
    nomVar_->setText(Q(d.nombre));
    std::string tipo;
    // Needs a variable and its record; otherwise the type is shown blank.
    if (d.conVariable && bloque.RegVariable) TextoTipoVariable(bloque.RegVariable->TipoVar, tipo);
    tipo_->setText(Q(tipo));
    teVar_->setText(Q(d.textoExtra));
    aliasVar_->setText(Q(d.alias));
    cod_->clear();
    for (const std::string& c : d.codigos) cod_->addItem(Q(c));
    mosNom_->setChecked(d.mostrarNombre);
    mosTe_->setChecked(d.mostrarTexto);
    nomBas_->setText(Q(d.nombreBase));
    pon_->setText(Q(d.ponderacion));
    decEst_->setValue(d.decEst);
    decPor_->setValue(d.decPor);
    salPag_->setChecked(d.salto);
    vis_->setChecked(d.visible);
}

void TFormGesTabla::ListBoxCodDblClick() {
    QListWidgetItem* item = cod_->currentItem();
    if (!item) return;
    const QString t = QInputDialog::getText(this, T("Cambiar código"), T("código"), QLineEdit::Normal, item->text());
    // Cancelling returns an empty string too, so a code cannot be emptied this way. The new text
    // stays in the list until btnAplicarClick collects it.
    if (!t.isEmpty()) item->setText(t);
}

void TFormGesTabla::btnAplicarClick() {
    const int bloque = cab_->currentRow();
    const int celda = subCab_->currentRow();
    if (bloque < 0 || celda < 0) return;
    // Starting from the stored data keeps the fields that the panel merely shows, such as the
    // weighting, at their present values.
    DatosCabecera d = LeerDatosCabecera(tabla_, Columnas(), bloque, celda);
    d.nombre = nomVar_->text().toStdString();
    d.textoExtra = teVar_->text().toStdString();
    d.alias = aliasVar_->text().toStdString();
    d.mostrarNombre = mosNom_->isChecked();
    d.mostrarTexto = mosTe_->isChecked();
    d.codigos.clear();
    for (int i = 0; i < cod_->count(); ++i) d.codigos.push_back(cod_->item(i)->text().toStdString());
    d.nombreBase = nomBas_->text().toStdString();
    d.decEst = decEst_->value();
    d.decPor = decPor_->value();
    d.salto = salPag_->isChecked();
    d.visible = vis_->isChecked();
    std::string mensaje;
    // When the engine refuses, its message is shown and this attempt does not set cambiado_.
    if (!AplicarDatosCabecera(tabla_, Columnas(), bloque, celda, d, mensaje)) {
        MostrarError(mensaje, kTitulo);
        return;
    }
    cambiado_ = true;
}

// hasta is the block's final position. With 3 blocks the valid range is 0 to 2; positions outside
// it and a move to the same place return before cambiado_ is set.
void TFormGesTabla::MoverBloque(int desde, int hasta) {
    const int n = Columnas() ? tabla_.NumBloquesCol() : tabla_.NumBloquesFil();
    if (desde < 0 || hasta < 0 || desde >= n || hasta >= n || desde == hasta) return;
    if (Columnas()) tabla_.MoverBloqueCol(desde, hasta);
    else tabla_.MoverBloqueFil(desde, hasta);
    cambiado_ = true;
    // Fills both lists from the table's new order and selects the first block again.
    FormShow();
}

// Moves within the block selected in cab_; just the cell list and the panel are refreshed, so that
// block stays selected.
void TFormGesTabla::MoverCelda(int desde, int hasta) {
    const int bloque = cab_->currentRow();
    const int n = Columnas() ? tabla_.NumCeldasCol(bloque) : tabla_.NumCeldasFil(bloque);
    if (bloque < 0 || desde < 0 || hasta < 0 || desde >= n || hasta >= n || desde == hasta) return;
    if (Columnas()) tabla_.MoverCeldaCol(bloque, desde, hasta);
    else tabla_.MoverCeldaFil(bloque, desde, hasta);
    cambiado_ = true;
    ListBoxCabClick();
}

void TFormGesTabla::Arrastrado(QListWidget* lista, int desde, int hasta) {
    // The list shows the table again after the move, so its own reordering is dropped.
    if (lista == cab_) MoverBloque(desde, hasta);
    else MoverCelda(desde, hasta);
}

// The general data is written here and nowhere else in the dialog, so until now the table keeps
// its old title, decimals and options.
void TFormGesTabla::btnAceptarClick() {
    tabla_.Titulo = nomTab_->text().toStdString();
    tabla_.EliColTot = eliColTot_->isChecked();
    tabla_.EliFilTot = eliFilTot_->isChecked();
    tabla_.EliInfBas = eliInfBas_->isChecked();
    tabla_.DecEst = decEstTab_->value();
    tabla_.DecPor = decPorTab_->value();
    accept();
}

void TFormGesTabla::btnCancelClick() {
    // Moves and applied headings are already in the table and are not undone, so the dialog ends
    // as accepted to let the caller know; the general data is not written.
    if (cambiado_) accept();
    else reject();
}

void TFormGesTabla::btnMosTabClick() {
    // Built from the table as it stands: moves and applied headings are in it, general data still
    // being edited is not.
    TFormTablaCab visor(this, tabla_);
    visor.exec();
}

TFormTablaCab::TFormTablaCab(QWidget* owner, const TTabulacion& tabla) : QDialog(owner) {
    setObjectName(QStringLiteral("TFormTablaCab"));
    setWindowTitle(T("Cabecera de tabulación"));
    auto* modelo = new ModeloTabla(this);
    modelo->FijarRejilla(RejillaCabeceras(tabla));
    auto* grid = new TRejillaVirtual(this);
    grid->setObjectName(QStringLiteral("gridTabla"));
    grid->SetModelo(modelo);
    grid->SetFilasFijas(4);
    grid->SetColumnasFijas(4);
    grid->SetAltoPorDefecto(16);
    // 16776176 is FFFBF0 in hexadecimal, with blue in the high byte, which gives red F0, green FB
    // and blue FF.
    grid->SetColorFijo(QColor(0xF0, 0xFB, 0xFF));  // the form's fixed colour 16776176
    auto* aceptar = new QPushButton(T("&Aceptar"), this);
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(grid, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar);
    capas->addLayout(botones);
    resize(544, 384);
}

/*
 * Edits a grid of expressions that, with a product variable and a destination file, is passed to
 * the engine to accept, save or open. The rows live in rejilla_, and modelo_ presents the same
 * rows to the on-screen grid. Handlers that edit rows call Tomar to commit the open cell and take
 * over the cursor, change rejilla_ and then call Mostrar. AlMotor and DelMotor carry the rows and
 * the two text fields to and from motor_. What inserting a variable does depends on the column the
 * cursor is in.
 */
#include "restructure/ui/FRFichTestProd.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "formula/AnaLex.h"
#include "macros/PasosDialogo.h"
#include "model/Misc.h"
#include "model/Variable.h"
#include "model/ui/ImageListBox.h"
#include "restructure/AuxiliaresTestProd.h"
#include "restructure/CopiaSubfichero.h"
#include "restructure/ui/FRBinProd.h"
#include "restructure/ui/FRCopRegVar.h"
#include "restructure/ui/FRSelSepa.h"
#include "restructure/ui/FRSelVarProd.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "transform/Reem.h"
#include "transform/RejillaCalVar.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/RejillaEdicion.h"

namespace {

// The TipoVisual value a variable must have before PonerVariable will binarize it.
constexpr int kTipoMultiple = 2;
constexpr int kTipoVirtual = 14;
constexpr int kLargoDestino = 260;
constexpr int kAnchoColumna = 110;
constexpr int kAnchoDestino = 150;


}  // namespace

TformFichTestProd::TformFichTestProd(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorFichTestProd(), QStringLiteral("TformFichTestProd"), kAyudaFichTestProd,
                             {}),
      modelo_(std::make_unique<ModeloDefinicion>(rejilla_.Rejilla())),
      gridExp_(new TRejillaEdicion(this)),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCod_(new QListWidget(this)),
      listboxFun_(new QListWidget(this)),
      comboTipVar_(new QComboBox(gridExp_->viewport())),
      eProd_(new QLineEdit(this)),
      editArc_(new QLineEdit(this)) {
    Montar();
    LlenarListaVariablesMarco(*listboxVar_, {kTipoVirtual}, true);
    if (listboxVar_->count() > 0) listboxVar_->setCurrentRow(0);
    LlenarCodigos();
    RestaurarGeometria(this, QStringLiteral("TformFichTestProd"));
    TraducirFormulario(this);
}

// Destroying modelo_ needs the complete ModeloDefinicion type, which the includes here provide.
TformFichTestProd::~TformFichTestProd() = default;

void TformFichTestProd::Montar() {
    gridExp_->setObjectName(QStringLiteral("gridExp"));
    gridExp_->FijarModelo(modelo_.get());
    for (int c = 0; c < kColumnasTestProd; ++c) gridExp_->SetColWidths(c, c == kTpDestino ? kAnchoDestino : kAnchoColumna);
    comboTipVar_->setObjectName(QStringLiteral("comboTipVar"));
    comboTipVar_->setProperty("sinTraducir", true);
    for (const std::string& nombre : NombresTiposReem()) comboTipVar_->addItem(QString::fromStdString(nombre));
    comboTipVar_->hide();
    // The combo and the grid share one eventFilter, which tells them apart by the object it
    // receives.
    comboTipVar_->installEventFilter(this);
    listboxCod_->setObjectName(QStringLiteral("listboxCod"));
    listboxCod_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listboxFun_->setObjectName(QStringLiteral("listboxFun"));
    listboxFun_->setProperty("sinTraducir", true);
    listboxFun_->setProperty("textosLargos", true);
    eProd_->setObjectName(QStringLiteral("eProd"));
    editArc_->setObjectName(QStringLiteral("editArc"));
    editArc_->setMaxLength(kLargoDestino);

    // The object name given here is also the key by which Boton finds the button later, so
    // renaming one means changing its lookup too.
    const auto boton = [this](const char* texto, const char* nombre, void (TformFichTestProd::*accion)()) {
        QPushButton* b = BotonDialogo(texto, nombre, this, true);
        connect(b, &QPushButton::clicked, this, accion);
        return b;
    };
    auto* listas = new QVBoxLayout;
    listas->addWidget(new QLabel(QStringLiteral("Variables"), this));
    listas->addWidget(listboxVar_, 2);
    listas->addWidget(new QLabel(QStringLiteral("Códigos"), this));
    listas->addWidget(listboxCod_, 1);
    listas->addWidget(new QLabel(QStringLiteral("Funciones"), this));
    listas->addWidget(listboxFun_, 1);
    auto* filas = new QVBoxLayout;
    for (QPushButton* b : {boton("Borrar expresión", "btnBorExp", &TformFichTestProd::btnBorExpClick),
                           boton("Copiar", "btnCopiar", &TformFichTestProd::btnCopiarClick),
                           boton("Pegar", "btnPegar", &TformFichTestProd::btnPegarClick),
                           boton("Cortar", "btnCortar", &TformFichTestProd::btnCortarClick),
                           boton("Insertar", "btnInsertar", &TformFichTestProd::btnInsertarClick),
                           boton("Repetir anterior", "btnRep", &TformFichTestProd::btnRepClick),
                           boton("Duplicar la fila anterior", "btnDuplicar", &TformFichTestProd::btnDuplicarClick)})
        filas->addWidget(b);
    filas->addStretch();
    auto* rejilla = new QHBoxLayout;
    rejilla->addWidget(gridExp_, 1);
    rejilla->addLayout(filas);
    auto* campos = new QGridLayout;
    campos->addWidget(new QLabel(QStringLiteral("Variable producto"), this), 0, 0);
    campos->addWidget(eProd_, 0, 1);
    campos->addWidget(new QLabel(QStringLiteral("Archivo destino"), this), 1, 0);
    campos->addWidget(editArc_, 1, 1);
    campos->addWidget(boton("Examinar", "btnExa", &TformFichTestProd::btnExaClick), 1, 2);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(new QLabel(QStringLiteral("Expresiones"), this));
    derecha->addLayout(rejilla, 1);
    derecha->addWidget(MontarTeclado());
    derecha->addLayout(campos);
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(listas, 1);
    arriba->addLayout(derecha, 3);

    QPushButton* ensPro = BotonDialogo("Enseña propiedades", "btnEnsPro", this, true);
    connect(ensPro, &QPushButton::clicked, this,
            [this] { btnEnsProClick(controles::IndicesSeleccionados(listboxVar_)); });
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuardar", this, true);
    connect(guardar, &QPushButton::clicked, this,
            [this] { btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); }); });
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    connect(abrir, &QPushButton::clicked, this,
            [this] { btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }); });
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(arriba, 1);
    columna->addLayout(BarraAceptar(this, {ensPro, boton("Seleccionar datos", "btnSelDat", &TformFichTestProd::btnSelDatClick),
                                           boton("Restablecer", "btnRest", &TformFichTestProd::btnRestClick), abrir,
                                           guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });

    connect(listboxVar_, &QListWidget::currentRowChanged, this, &TformFichTestProd::LlenarCodigos);
    connect(listboxVar_, &QListWidget::itemDoubleClicked, this, &TformFichTestProd::listboxVarDblClick);
    connect(listboxFun_, &QListWidget::itemDoubleClicked, this, &TformFichTestProd::listboxFunDblClick);
    // The activated signal comes from the user's choice and not from setCurrentIndex, so
    // MostrarTipos can preset the combo without storing a type.
    connect(comboTipVar_, &QComboBox::activated, this, &TformFichTestProd::comboTipVarClick);
    connect(editArc_, &QLineEdit::editingFinished, this, &TformFichTestProd::editArcExit);
    // Opening an editor in the type column brings up the combo in its place; the other columns
    // keep their text editor.
    connect(gridExp_, &TRejillaEdicion::editorAbierto, this, [this](int columna) {
        if (columna == kTpTipo) MostrarTipos();
    });
    gridExp_->installEventFilter(this);
    resize(1100, 640);
}

QWidget* TformFichTestProd::MontarTeclado() {
    auto* teclado = new QWidget(this);
    TecladoCalculadora(*teclado, 10, [this](const std::string& t) { btnTeclaClick(t); },
                       {{"<-", "btnBorrar", [this] { btnBorrarClick(); }},
                        {"Códigos", "btnSubCod", [this] { btnSubCodClick(); }},
                        {"Variables", "btnVars", [this] { btnVarsClick(); }}});
    return teclado;
}

// Gives null when no button has that name. showEvent uses the result directly, so its names must
// match those set in Montar.
QPushButton* TformFichTestProd::Boton(const char* nombre) const {
    return findChild<QPushButton*>(QString::fromUtf8(nombre));
}

void TformFichTestProd::showEvent(QShowEvent* evento) {
    TDialogoTransformacion::showEvent(evento);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored. Skipping them keeps the rejections and the function list from being reset in the
    // middle of an edit.
    if (evento->spontaneous()) return;
    const bool centro = CurrentWorkspace().ModoCentroCalculo;
    Boton("btnDuplicar")->setVisible(centro);
    // The repeat button needs both the calculation-centre mode and a stored file name, since
    // btnRepClick opens that file without asking.
    Boton("btnRep")->setVisible(centro && !FicheroRepeticion(kRepeticionReem).empty());
    motor_.ReiniciarRechazados();
    listboxFun_->clear();
    for (const std::string& firma : FirmasFunciones()) {
        std::string texto;
        // Signatures hold commas between arguments, but the list shows the configured separator.
        // With ";" as the separator, "F(a,b)" is shown as "F(a;b)".
        for (const char c : firma) texto += c == ',' ? TMisc::SeparadorLista() : std::string(1, c);
        listboxFun_->addItem(QString::fromStdString(texto));
    }
    listboxFun_->sortItems();
    gridExp_->setFocus();
}

// Handled keys return true so that the dialog does not also act on them: Escape would close it and
// Enter could press its default button.
bool TformFichTestProd::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (objeto == gridExp_ && tecla == Qt::Key_F2) {
            btnDuplicarClick();
            return true;
        }
        if (objeto == comboTipVar_ && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
            comboTipVarClick();
            return true;
        }
        if (objeto == comboTipVar_ && tecla == Qt::Key_Escape) {
            comboTipVar_->hide();
            // Escape leaves the stored type as it was and moves on to the value column, the same
            // place comboTipVarClick ends in.
            rejilla_.Rejilla().FijarActual(kTpValor, rejilla_.Rejilla().Fila());
            Mostrar();
            return true;
        }
    }
    return TDialogoTransformacion::eventFilter(objeto, evento);
}

// Each variable row carries its study index in UserRole. With no current row, or an index that
// finds no variable, the code list stays empty.
void TformFichTestProd::LlenarCodigos() {
    listboxCod_->clear();
    const QListWidgetItem* item = listboxVar_->currentItem();
    const TEntradaVariable* e = item ? VariablePorIndice(item->data(Qt::UserRole).toInt()) : nullptr;
    if (!e) return;
    const TVariable& v = *e->Objeto;
    for (int c = 0; c < v.NumCodigos(); ++c)
        listboxCod_->addItem(QString::fromStdString(v.EtiquetaCodigo(c) + "\t" + v.DefinicionCodigo(c)));
}

// Commits the cell being edited before copying the cursor, so the change that follows works on
// what the user typed. Row 0 is the header and Qt gives -1 when there is no current cell, so (-1,
// -1) becomes column 0, row 1.
void TformFichTestProd::Tomar() {
    gridExp_->GuardarPendiente();
    rejilla_.Rejilla().FijarActual(std::max(0, gridExp_->currentColumn()), std::max(1, gridExp_->currentRow()));
}

// The reverse of Tomar: repaints the rows and puts the on-screen cursor where rejilla_ says it is,
// which may differ from where the user left it.
void TformFichTestProd::Mostrar() {
    gridExp_->Refrescar();
    gridExp_->IrA(rejilla_.Rejilla().Columna(), rejilla_.Rejilla().Fila(), false);
}

// The engine has its own copy of the rows and fields, so this must run after Tomar and before the
// engine saves or accepts.
void TformFichTestProd::AlMotor() {
    motor_.Filas = rejilla_.Filas();
    motor_.Producto = eProd_->text().toStdString();
    motor_.Destino = editArc_->text().toStdString();
}

void TformFichTestProd::DelMotor() {
    rejilla_.Cargar(motor_.Filas);
    eProd_->setText(QString::fromStdString(motor_.Producto));
    editArc_->setText(QString::fromStdString(motor_.Destino));
}

bool TformFichTestProd::AbrirInformacion(const std::string& fichero) {
    const bool leida = motor_.AbrirInformacion(fichero);
    // Rows and fields are replaced only after a successful read; a failed one leaves the current
    // definition in place.
    if (leida) DelMotor();
    Mostrar();
    return leida;
}

std::string TformFichTestProd::GuardarInformacion(const std::string& fichero) {
    Tomar();
    AlMotor();
    return motor_.GuardarInformacion(fichero);
}

void TformFichTestProd::btnAceptarClick() {
    Tomar();
    AlMotor();
    if (motor_.Aceptar(AccionesInterfaz())) return;
    // Reached only when the engine did not accept. Its rows and fields are loaded back in case it
    // changed them.
    DelMotor();
    Mostrar();
    // Comes after Mostrar, which moves the cursor too. A rejection below row 1 has no grid row to
    // show, and a negative column is taken as column 0.
    if (const auto& r = motor_.Rechazo(); r && r->fila >= 1) gridExp_->IrA(std::max(0, r->columna), r->fila, false);
}

// Chooses the action from the current column and does not repaint. Callers run Tomar first, so
// that the column is up to date, and Mostrar afterwards.
void TformFichTestProd::PonerVariable(int indice) {
    const TVariable& v = *VariablePorIndice(indice)->Objeto;
    const std::string nombre = v.Nombre();
    TRejillaDefinicion& r = rejilla_.Rejilla();
    switch (r.Columna()) {
        case kTpMultiple: {
            TformSelSepa separador(this);
            separador.exec();
            // The separator is not part of the grid, so it goes straight to motor_; AlMotor does
            // not carry it.
            motor_.Separador = separador.Separador();
            rejilla_.PonerMultiple(nombre, true);
            break;
        }
        case kTpBinarizar: {
            if (v.TipoVisual() != kTipoMultiple) {
                MostrarMensaje(Traducir("No es de tipo múltiple"), Traducir(kTituloFichTestProd));
                return;
            }
            TFormBinProd binarizar(this, v);
            if (binarizar.exec() != QDialog::Accepted) return;
            std::vector<std::string> codigos = binarizar.Codigos();
            // Accepting with no code marked means all the codes of the variable.
            if (codigos.empty()) codigos = TodosLosCodigos(v);
            rejilla_.Binarizar(nombre, codigos);
            break;
        }
        case kTpComparacion: {
            // The comparison needs the product variable's name, so a blank field stops here and
            // the row is left unchanged.
            const std::string producto = SinBlancos(eProd_->text().toStdString());
            if (producto.empty()) {
                MostrarMensaje(Traducir("La variable producto está vacía"), Traducir(kTituloFichTestProd));
                return;
            }
            rejilla_.Comparar(nombre, producto);
            break;
        }
        case kTpProducto: {
            // In this column the rows come from the pairs dialog, and the variable clicked is not
            // used.
            TformSelVarProd pares(this);
            if (pares.exec() == QDialog::Accepted) rejilla_.AnadirProducto(pares.Filas());
            break;
        }
        default: {
            std::string tipo;
            TextoTipoVariable(v.TipoVisual(), tipo);
            rejilla_.PonerVariable(nombre, tipo);
        }
    }
}

void TformFichTestProd::listboxVarDblClick() {
    const QListWidgetItem* item = listboxVar_->currentItem();
    if (!item) return;
    Tomar();
    PonerVariable(item->data(Qt::UserRole).toInt());
    Mostrar();
}

// PonerVariable reads the column again for each selected variable and may open a dialog for each
// one, so three variables in the binarizing column can open three dialogs.
void TformFichTestProd::btnVarsClick() {
    Tomar();
    for (const int i : controles::IndicesSeleccionados(listboxVar_))
        PonerVariable(listboxVar_->item(i)->data(Qt::UserRole).toInt());
    Mostrar();
}

void TformFichTestProd::listboxFunDblClick() {
    const QListWidgetItem* item = listboxFun_->currentItem();
    Tomar();
    if (!item || rejilla_.Rejilla().Columna() != kTpCondicion) return;
    const std::string firma = item->text().toStdString();
    const std::size_t abre = firma.find('(');
    // Keeps the text up to and including the parenthesis so that the arguments can be typed next:
    // "F(a;b)" has it at position 1 and adds "F(". A name without one is added whole.
    rejilla_.Anadir(abre == std::string::npos ? firma : firma.substr(0, abre + 1));
    Mostrar();
}

void TformFichTestProd::btnSubCodClick() {
    Tomar();
    const QListWidgetItem* var = listboxVar_->currentItem();
    const std::vector<std::string> codigos = controles::TextosSeleccionados(listboxCod_);
    // Needs the condition column, a current variable and at least one selected code; otherwise the
    // grid is left as it is.
    if (rejilla_.Rejilla().Columna() != kTpCondicion || !var || codigos.empty()) return;
    const TVariable& v = *VariablePorIndice(var->data(Qt::UserRole).toInt())->Objeto;
    rejilla_.Anadir(CondicionDeCodigos(v.Nombre(), v.TipoVisual(), codigos));
    Mostrar();
}

void TformFichTestProd::btnTeclaClick(const std::string& texto) {
    Tomar();
    rejilla_.AnadirCalculadora(texto);
    Mostrar();
}

void TformFichTestProd::btnBorrarClick() {
    Tomar();
    rejilla_.BorrarCaracter();
    Mostrar();
}

void TformFichTestProd::btnBorExpClick() {
    Tomar();
    // The last row is not deleted from here, so the question is not asked for it.
    if (rejilla_.Rejilla().Fila() >= rejilla_.Rejilla().UltimaFila()) return;
    if (Preguntar(Traducir("¿ Está seguro que desea borrar la expresión ?"), Traducir(kTituloFichTestProd)) !=
        kRespuestaSi)
        return;
    rejilla_.Borrar();
    Mostrar();
}

// Copying does not alter the rows, so there is no Mostrar as there is after cutting.
void TformFichTestProd::btnCopiarClick() {
    Tomar();
    const auto [arriba, abajo] = FilasSeleccionadas(*gridExp_);
    rejilla_.Copiar(arriba, abajo);
}

void TformFichTestProd::btnCortarClick() {
    Tomar();
    const auto [arriba, abajo] = FilasSeleccionadas(*gridExp_);
    rejilla_.Cortar(arriba, abajo);
    Mostrar();
}

void TformFichTestProd::btnPegarClick() {
    Tomar();
    rejilla_.Pegar();
    Mostrar();
}

void TformFichTestProd::btnInsertarClick() {
    Tomar();
    rejilla_.Insertar();
    Mostrar();
}

void TformFichTestProd::btnDuplicarClick() {
    Tomar();
    rejilla_.Duplicar();
    Mostrar();
}

// Works as an ordinary open of the stored file, so a successful read replaces the rows and both
// text fields.
void TformFichTestProd::btnRepClick() { AbrirInformacion(FicheroRepeticion(kRepeticionReem)); }

// Resets the rows and the type combo, while the product and destination fields keep their text.
void TformFichTestProd::btnRestClick() {
    rejilla_.Restablecer();
    comboTipVar_->setCurrentIndex(0);
    Mostrar();
}

void TformFichTestProd::btnSelDatClick() {
    TDialogoTransformacion::btnSelDatClick(Traducir("No se pueden reemplazar datos ya que") + " " +
                                           Traducir("No hay registros de datos activos"));
}

void TformFichTestProd::btnExaClick() {
    editArc_->setText(PedirDestinoSubfichero(this, editArc_->text()));
    // setText does not emit editingFinished, so the extension step is called by hand.
    editArcExit();
}

// A blank field is left alone; otherwise it would end up holding a bare extension.
void TformFichTestProd::editArcExit() {
    const std::string nombre = SinBlancos(editArc_->text().toStdString());
    if (!nombre.empty()) editArc_->setText(QString::fromStdString(ConExtensionEstudio(nombre)));
}

void TformFichTestProd::MostrarTipos() {
    // Drops the text editor that has just opened in the cell, so it does not compete with the
    // combo laid over it.
    gridExp_->Descartar();
    const int fila = std::max(1, gridExp_->currentRow());
    rejilla_.Rejilla().FijarActual(kTpTipo, fila);
    const int i = comboTipVar_->findText(QString::fromStdString(rejilla_.Rejilla().Celda(kTpTipo, fila)));
    // findText gives -1 for a cell whose text is not a listed type, and the combo then starts at
    // its first entry.
    comboTipVar_->setCurrentIndex(std::max(0, i));
    // The combo is a child of the grid's viewport, so the cell's rectangle can be used without
    // conversion.
    comboTipVar_->setGeometry(gridExp_->visualItemRect(gridExp_->item(fila, kTpTipo)));
    comboTipVar_->show();
    comboTipVar_->setFocus();
}

// Writes to the row MostrarTipos recorded, not to the on-screen cursor. The cell is filled before
// CompletarUltima looks at the last row, and the cursor then moves to the value column, so typing
// continues there.
void TformFichTestProd::comboTipVarClick() {
    const int fila = rejilla_.Rejilla().Fila();
    rejilla_.Rejilla().PonerCelda(kTpTipo, fila, comboTipVar_->currentText().toStdString());
    rejilla_.Rejilla().CompletarUltima();
    rejilla_.Rejilla().FijarActual(kTpValor, fila);
    comboTipVar_->hide();
    Mostrar();
}

#include "restructure/ui/FRCopRegVar.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "formula/Evaluador.h"
#include "formula/ui/FRCalLog.h"
#include "macros/PasosDialogo.h"
#include "model/StringUtils.h"
#include "model/ui/ImageListBox.h"
#include "platform/Cp1252.h"
#include "restructure/CopiaSubfichero.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kMaxDestino = 260;
constexpr int kAnchoNombres = 90;
constexpr int kAnchoBloques = 70;

QString Q(const std::string& s) { return QString::fromStdString(s); }

bool ConAltSolo(Qt::KeyboardModifiers m) { return (m & ~Qt::KeypadModifier) == Qt::AltModifier; }

}  // namespace

void PreseleccionarPonderacion(TImageListBox& lista) {
    for (const int i : PreseleccionSubfichero())
        for (int k = 0; k < lista.count(); ++k)
            if (lista.item(k)->data(Qt::UserRole).toInt() == i) lista.item(k)->setSelected(true);
}

QString PedirDestinoSubfichero(QWidget* owner, const QString& actual) {
    const bool kcx = CurrentWorkspace().ModoPrograma == 1;
    const QString filtro =
        kcx ? QStringLiteral("Estudios Quorva Celvane (*.kcx)") : QStringLiteral("Estudios Quorva Tolmire (*.qtv)");
    const QString elegido = PedirFichero(owner, ModoFichero::Guardar, Tr(QStringLiteral("Fichero destino")), actual,
                                         filtro, kcx ? QStringLiteral("kcx") : QStringLiteral("qtv"));
    return elegido.isEmpty() ? actual : elegido;
}

QHBoxLayout* FilaDestinoSubfichero(QLineEdit* campo, QPushButton* examinar, QWidget* owner) {
    auto* fila = new QHBoxLayout;
    fila->addWidget(controles::Etiqueta("Archivo destino", owner));
    fila->addWidget(campo, 1);
    fila->addWidget(examinar);
    return fila;
}

TBarraAjustesSubfichero BarraAjustesSubfichero(QPushButton* repetir, QWidget* owner) {
    TBarraAjustesSubfichero b{BotonDialogo("Enseña propiedades", "btnPops", owner, true),
                              BotonDialogo("Seleccionar datos", "btnSelDat", owner, true),
                              BotonDialogo("Restablecer", "btnRest", owner, true),
                              BotonDialogo("Abrir información", "botoObrir", owner, true),
                              BotonDialogo("Guardar información", "botoGuardar", owner, true),
                              new QHBoxLayout};
    // The summary table writes the same file: only sub-file settings are offered.
    repetir->setVisible(CurrentWorkspace().ModoCentroCalculo &&
                        !FicheroRepeticion(kRepeticionCopRegVar, kCabeceraCopRegVar).empty());
    for (QPushButton* boton : {b.propiedades, b.seleccionar, b.restablecer, b.abrir, b.guardar, repetir})
        b.barra->addWidget(boton);
    b.barra->addStretch();
    return b;
}

TFormCopRegVar::TFormCopRegVar(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorCopRegVar(), QStringLiteral("TFormCopRegVar"), kAyudaSubfichero,
                             {.bloquear = true}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      lbVarFixes_(ListaVariablesMarco("lbVarFixes", this, true)),
      vertical_(new QRadioButton(QStringLiteral("Vertical"), this)),
      horizontal_(new QRadioButton(QStringLiteral("Horizontal"), this)),
      cbAgrupar_(new QCheckBox(QStringLiteral("Factor de agrupación"), this)),
      seAgrupar_(new QSpinBox(this)),
      grid_(new QTableWidget(this)),
      editArc_(new QLineEdit(this)),
      btnRep_(BotonDialogo("Repetir anterior", "btnRep", this, true)),
      orden_(*listboxVar_) {
    copia_.Restablecer();
    Montar();
    Mostrar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

TFormCopRegVar::~TFormCopRegVar() = default;

void TFormCopRegVar::Montar() {
    vertical_->setObjectName(QStringLiteral("Vertical"));
    horizontal_->setObjectName(QStringLiteral("Horizontal"));
    cbAgrupar_->setObjectName(QStringLiteral("cbAgrupar"));
    seAgrupar_->setObjectName(QStringLiteral("seAgrupar"));
    seAgrupar_->setRange(1, 9999);
    seAgrupar_->setVisible(false);
    connect(cbAgrupar_, &QCheckBox::toggled, seAgrupar_, &QSpinBox::setVisible);
    editArc_->setObjectName(QStringLiteral("editArc"));
    editArc_->setMaxLength(kMaxDestino);
    connect(editArc_, &QLineEdit::editingFinished, this, &TFormCopRegVar::editArcExit);
    listboxVar_->setProperty("textosLargos", true);
    lbVarFixes_->setProperty("textosLargos", true);

    grid_->setObjectName(QStringLiteral("GridBlocs"));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(20);
    grid_->horizontalHeader()->setDefaultSectionSize(kAnchoBloques);
    grid_->setMinimumSize(520, 190);
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    grid_->installEventFilter(this);
    connect(grid_, &QTableWidget::cellChanged, this, &TFormCopRegVar::CeldaEditada);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, &TFormCopRegVar::GridBlocsDblClick);
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int fila, int columna) {
        if (llenando_) return;
        copia_.Matriz.X = columna;
        copia_.Matriz.Y = fila;
    });

    QGroupBox* insercion = controles::Grupo("rgTipusIns", "Inserción", this);
    auto* tipos = new QHBoxLayout(insercion);
    tipos->addWidget(vertical_);
    tipos->addWidget(horizontal_);
    auto* factor = new QHBoxLayout;
    factor->addWidget(cbAgrupar_);
    factor->addWidget(seAgrupar_);
    factor->addStretch();

    QPushButton* derecha = controles::Boton("botoDreta", ">", this);
    QPushButton* izquierda = controles::Boton("btnIzq", "<", this);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(ColumnaFlechas(derecha, izquierda));
    listas->addWidget(EnmarcarControl("grpVarFixes", "Variables fijas", lbVarFixes_, this), 1);

    QPushButton* anadir = BotonDialogo("Añadir bloque", "BotoAfegirBloc", this, true);
    QPushButton* eliminar = BotonDialogo("Eliminar bloque", "botoEliminarBloc", this, true);
    QPushButton* borrarFilas = BotonDialogo("Borrar filas", "btnBorReg", this, true);
    QPushButton* borrarColumnas = BotonDialogo("Borrar columnas", "btnBorVar", this, true);
    QPushButton* numerar = BotonDialogo("Numerar", "sbNumerar", this, true);
    numerar->setToolTip(Tr(QStringLiteral("Numerar cabeceras de columna")));
    QGroupBox* bloques = controles::Grupo("GroupBox1", "Variables a añadir", this);
    auto* capaBloques = new QVBoxLayout(bloques);
    auto* barraBloques = new QHBoxLayout;
    for (QPushButton* b : {anadir, eliminar, borrarFilas, borrarColumnas, numerar}) barraBloques->addWidget(b);
    barraBloques->addStretch();
    capaBloques->addLayout(barraBloques);
    capaBloques->addWidget(grid_, 1);
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(insercion);
    opciones->addLayout(factor, 1);
    capaBloques->addLayout(opciones);

    QPushButton* examinar = BotonDialogo("Examinar", "btnExa", this, true);
    QHBoxLayout* destino = FilaDestinoSubfichero(editArc_, examinar, this);
    const auto [propiedades, seleccionar, restablecer, abrir, guardar, barra] = BarraAjustesSubfichero(btnRep_, this);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addWidget(bloques, 2);
    columna->addLayout(destino);
    columna->addLayout(barra);
    columna->addLayout(BarraAceptar(this));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    connect(derecha, &QPushButton::clicked, this, &TFormCopRegVar::botoDretaClick);
    connect(izquierda, &QPushButton::clicked, this, &TFormCopRegVar::btnIzqClick);
    connect(anadir, &QPushButton::clicked, this, &TFormCopRegVar::BotoAfegirBlocClick);
    connect(eliminar, &QPushButton::clicked, this, &TFormCopRegVar::botoEliminarBlocClick);
    connect(borrarFilas, &QPushButton::clicked, this, &TFormCopRegVar::btnBorRegClick);
    connect(borrarColumnas, &QPushButton::clicked, this, &TFormCopRegVar::btnBorVarClick);
    connect(numerar, &QPushButton::clicked, this, &TFormCopRegVar::sbNumerarClick);
    connect(examinar, &QPushButton::clicked, this, &TFormCopRegVar::btnExaClick);
    connect(restablecer, &QPushButton::clicked, this, &TFormCopRegVar::btnRestClick);
    connect(btnRep_, &QPushButton::clicked, this, &TFormCopRegVar::btnRepClick);
    connect(propiedades, &QPushButton::clicked, this, [this] { btnEnsProClick(Elegidas()); });
    connect(seleccionar, &QPushButton::clicked, this,
            [this] { btnSelDatClick(Traducir("No hay registros de datos activos")); });
    connect(guardar, &QPushButton::clicked, this, [this] {
        btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); });
    });
    connect(abrir, &QPushButton::clicked, this, [this] {
        btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); });
    });
    resize(760, 700);
}

void TFormCopRegVar::Mostrar() {
    llenando_ = true;
    LlenarListaVariablesMarco(*listboxVar_, {12}, true);
    orden_.Limpiar();
    PreseleccionarPonderacion(*listboxVar_);
    controles::LlenarListaVariables(lbVarFixes_, IndicesVariablesActuales(copia_.Fijas));
    vertical_->setChecked(!copia_.Horizontal);
    horizontal_->setChecked(copia_.Horizontal);
    cbAgrupar_->setChecked(copia_.Factor > 0);
    if (copia_.Factor > 0) seAgrupar_->setValue(copia_.Factor);
    editArc_->setText(Q(copia_.Destino));
    llenando_ = false;
    MostrarRejilla();
}

void TFormCopRegVar::Tomar() {
    copia_.Horizontal = horizontal_->isChecked();
    copia_.Factor = cbAgrupar_->isChecked() ? seAgrupar_->value() : 0;
    copia_.Destino = editArc_->text().toStdString();
}

std::vector<int> TFormCopRegVar::Elegidas() { return orden_.Tomar(); }

void TFormCopRegVar::MostrarRejilla() {
    llenando_ = true;
    const TMatrizBloques& m = copia_.Matriz;
    grid_->clear();
    grid_->setColumnCount(m.NumColumnas());
    grid_->setRowCount(m.NumFilas());
    grid_->setColumnWidth(0, kAnchoNombres);
    const QColor fijo = palette().color(QPalette::Button);
    for (int r = 0; r < m.NumFilas(); ++r)
        for (int c = 0; c < m.NumColumnas(); ++c) {
            const bool boton = r == 0 && c >= 1 && m.Marca(c);
            auto* item = new QTableWidgetItem(boton ? Tr(QStringLiteral("Filtro")) : Q(m.Celda(c, r)));
            const bool editable = (c == 0 && r >= 1) || (r == 1 && c >= 1);
            if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (r <= 1 || c == 0) item->setBackground(fijo);
            if (boton) item->setTextAlignment(Qt::AlignCenter);
            if (c >= 1 && m.Marca(c)) item->setToolTip(Q(m.Filtro(c)));
            grid_->setItem(r, c, item);
        }
    llenando_ = false;
    IrACelda();
}

void TFormCopRegVar::IrACelda() {
    llenando_ = true;
    grid_->setCurrentCell(copia_.Matriz.Y, copia_.Matriz.X);
    llenando_ = false;
}

void TFormCopRegVar::CeldaEditada(int fila, int columna) {
    if (llenando_) return;
    const std::string texto = cp1252::Upper(grid_->item(fila, columna)->text().toStdString());
    copia_.Matriz.PonerCelda(columna, fila, texto);
    llenando_ = true;
    grid_->item(fila, columna)->setText(Q(texto));
    llenando_ = false;
    copia_.Matriz.RecalcularLimites();
}

void TFormCopRegVar::botoDretaClick() {
    copia_.AnadirFijas(Elegidas());
    Tomar();
    Mostrar();
}

void TFormCopRegVar::btnIzqClick() {
    std::vector<std::string> quitar;
    for (QListWidgetItem* item : lbVarFixes_->selectedItems()) quitar.push_back(item->text().toStdString());
    copia_.QuitarFijas(quitar);
    Tomar();
    Mostrar();
}

void TFormCopRegVar::BotoAfegirBlocClick() {
    Tomar();
    copia_.AnadirBloque(Elegidas());
    MostrarRejilla();
}

void TFormCopRegVar::botoEliminarBlocClick() {
    const QList<QTableWidgetSelectionRange> rangos = grid_->selectedRanges();
    const int x = copia_.Matriz.X;
    const int y = copia_.Matriz.Y;
    if (rangos.isEmpty())
        copia_.Matriz.EliminarCeldas(x, y, x, y);
    else
        for (const QTableWidgetSelectionRange& r : rangos)
            copia_.Matriz.EliminarCeldas(r.leftColumn(), r.topRow(), r.rightColumn(), r.bottomRow());
    MostrarRejilla();
}

void TFormCopRegVar::btnBorRegClick() {
    if (Preguntar(Traducir("¿ Está seguro que desea borrar los registros ?"), Traducir("Borrar registro")) !=
        kRespuestaSi)
        return;
    const QList<QTableWidgetSelectionRange> rangos = grid_->selectedRanges();
    if (rangos.isEmpty())
        copia_.Matriz.BorrarFilas(copia_.Matriz.Y, copia_.Matriz.Y);
    else
        copia_.Matriz.BorrarFilas(rangos.front().topRow(), rangos.front().bottomRow());
    MostrarRejilla();
}

void TFormCopRegVar::btnBorVarClick() {
    if (Preguntar(Traducir("¿ Está seguro que desea borrar los registros ?"), Traducir("Borrar registro")) !=
        kRespuestaSi)
        return;
    const QList<QTableWidgetSelectionRange> rangos = grid_->selectedRanges();
    if (rangos.isEmpty())
        copia_.Matriz.BorrarColumnas(copia_.Matriz.X, copia_.Matriz.X);
    else
        copia_.Matriz.BorrarColumnas(rangos.front().leftColumn(), rangos.front().rightColumn());
    MostrarRejilla();
}

void TFormCopRegVar::sbNumerarClick() {
    copia_.Matriz.Numerar();
    MostrarRejilla();
}

void TFormCopRegVar::btnRestClick() {
    copia_.Restablecer();
    copia_.Factor = 0;
    Mostrar();
}

void TFormCopRegVar::btnRepClick() {
    const std::string fichero = FicheroRepeticion(kRepeticionCopRegVar, kCabeceraCopRegVar);
    if (!fichero.empty()) AbrirInformacion(fichero);
}

void TFormCopRegVar::btnExaClick() { editArc_->setText(PedirDestinoSubfichero(this, editArc_->text())); }

void TFormCopRegVar::editArcExit() {
    std::string nombre = editArc_->text().toStdString();
    RecortarBlancos(nombre);
    if (!nombre.empty()) editArc_->setText(Q(ConExtensionEstudio(nombre)));
}

void TFormCopRegVar::GridBlocsDblClick(int fila, int columna) {
    if (enFiltro_ || fila != 0 || columna < 1 || !copia_.Matriz.Marca(columna)) return;
    enFiltro_ = true;
    std::string condicion = copia_.Matriz.Filtro(columna);
    if (TformCalLog::Editar(this, condicion)) {
        RecortarBlancos(condicion);
        if (condicion.empty() || EsCondicionValida(condicion)) copia_.Matriz.PonerFiltro(columna, condicion);
    }
    enFiltro_ = false;
    MostrarRejilla();
}

bool TFormCopRegVar::TeclaRejilla(int tecla, Qt::KeyboardModifiers modificadores) {
    TMatrizBloques& m = copia_.Matriz;
    const int x = grid_->currentColumn();
    const int y = grid_->currentRow();
    int nx = x;
    int ny = y;
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        if (x == 0) ny = std::min(y + 1, m.NumFilas() - 1);
        else if (y == 1) nx = std::min(x + 1, m.NumColumnas() - 1);
    } else if (tecla == Qt::Key_Home) {
        nx = 0;
    } else if (tecla == Qt::Key_End) {
        nx = std::max(m.UltimaColumna(), 0);
    } else if (ConAltSolo(modificadores) && (tecla == Qt::Key_Right || tecla == Qt::Key_Left)) {
        ny = 1;
        nx = std::clamp(x + (tecla == Qt::Key_Right ? 1 : -1), 1, m.NumColumnas() - 1);
    } else {
        return false;
    }
    m.X = nx;
    m.Y = ny;
    grid_->setCurrentCell(ny, nx);
    return true;
}

bool TFormCopRegVar::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grid_ && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (TeclaRejilla(tecla->key(), tecla->modifiers()))
            return true;
    }
    return TDialogoTransformacion::eventFilter(objeto, evento);
}

void TFormCopRegVar::keyPressEvent(QKeyEvent* evento) {
    if (ConAltSolo(evento->modifiers())) {
        const int tecla = evento->key();
        if (tecla == Qt::Key_G) {
            btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); });
            return;
        }
        if (tecla == Qt::Key_0 || tecla == Qt::Key_O || tecla == Qt::Key_A) {
            btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); });
            return;
        }
    }
    TDialogoTransformacion::keyPressEvent(evento);
}

bool TFormCopRegVar::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = copia_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TFormCopRegVar::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return copia_.GuardarInformacion(fichero);
}

void TFormCopRegVar::btnAceptarClick() {
    Tomar();
    const bool hecho = copia_.Aceptar(AccionesInterfaz());
    if (!hecho) MostrarRejilla();
}

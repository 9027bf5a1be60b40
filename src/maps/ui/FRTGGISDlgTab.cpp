/*
 * Lets the user choose the columns of a table whose row is the map's link variable, then tabulates
 * it and hands the grid to a map window. The arrow buttons and double clicks edit columnas_, the
 * list of entries behind listboxCol_, and each change is shown by filling that list again. On OK
 * the columns are checked, the class settings gathered, the variables coded, the table computed
 * and the map opened, in that order. The constructor locks the study structure and Cerrar releases
 * it, so one object serves one run.
 */
#include "maps/ui/FRTGGISDlgTab.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "maps/EnlaceMapa.h"
#include "maps/TablaMapa.h"
#include "maps/ui/FRGISDefInt.h"
#include "maps/ui/FRTGGISMapa.h"
#include "maps/ui/MuestraColor.h"
#include "maps/ui/ParametrosIntervalo.h"
#include "model/Variable.h"
#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/ui/Botones.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "tabulation/DefinicionTabulacion.h"
#include "tabulation/RepeticionTablas.h"
#include "tabulation/VariableTabla.h"
#include "tabulation/ui/ControlesTabla.h"
#include "tabulation/ui/FRAsoBas.h"
#include "tabulation/ui/MontajeTabla.h"

namespace {

const char kNombre[] = "TFormTGGISDlgTab";
constexpr int kAyuda = 60;
// Stands for kEntradaPorcSuma while the statistics selector is open; btnEstColClick translates it
// in both directions.
constexpr int kCodigoPorcSumaSelector = 13;
// The position is the class type returned by TipoIntervalo: 2 shows the parameter group and 3
// opens the limits dialog on OK. Reordering the texts would change what each button does.
constexpr const char* kIntervalos[] = {"Igual clase", "Unitarios", "Con paramétros", "Definidos por el usuario"};

QPushButton* Boton(QWidget* padre, const char* nombre, const char* texto, const char* pista = nullptr) {
    return BotonTabla(QString::fromUtf8(texto), nombre, padre, pista);
}

// The entry of a variable as the lists take it: its bases for the row, the
// single -1 for a column; no statistics, no jump.
TEntradaTabula Entrada(int variable, bool fila) {
    TEntradaTabula e;
    e.Item.Variable = variable;
    // For a column v is null, so no bases are read and the list gets its -1 below.
    if (const TVariable* v = fila ? VariableDelEstudio(variable) : nullptr)
        for (int b : v->Bases().Items()) e.Item.Bases.Anadir(b);
    // A row variable that is not found, or has no bases, also ends with the single -1, so the list
    // of bases is not left empty.
    if (e.Item.Bases.Count() == 0) e.Item.Bases.Anadir(-1);
    return e;
}

}  // namespace

TFormTGGISDlgTab::TFormTGGISDlgTab(QWidget* owner, AbridorMapaTabla abrir)
    : TDialogo(owner, kNombre, kAyuda), abrir_(std::move(abrir)) {
    // Paired with DesbloquearEstructura in Cerrar, which runs when the dialog finishes or, failing
    // that, when it is destroyed.
    BloquearEstructura();
    listBoxVar_ = ListaVariablesTabla("ListBoxVar", this);
    listBoxVar_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    btnBolas_ = Boton(this, "btnBolas", "V", "Variables (oden de estudio)");
    btnGrupos_ = Boton(this, "btnGrupos", "G", "Variables y grupos");
    btnBolasOrden_ = Boton(this, "btnBolasOrden", "O", "Variables (orden alfabético)");
    for (QPushButton* b : {btnBolas_, btnGrupos_, btnBolasOrden_}) {
        b->setProperty("sinTraducir", true);
        b->setToolTip(Tr(b->toolTip()));
        b->setFixedWidth(32);
    }
    auto* btnVarCol = Boton(this, "btnVarCol", ">");
    auto* btnColVar = Boton(this, "btnColVar", "<");
    for (QPushButton* b : {btnVarCol, btnColVar}) b->setProperty("sinTraducir", true);
    panelCol_ = new QGroupBox(QStringLiteral("Columnas"), this);
    panelCol_->setObjectName(QStringLiteral("panelCol"));
    listboxCol_ = ListaVariablesTabla("listboxCol", panelCol_);
    listboxCol_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    btnEstCol_ = Boton(panelCol_, "btnEstCol", "Estadísticos", "Estadísticos en columnas ");
    btnRepCol_ = Boton(panelCol_, "btnRepCol", "Repetir        ", "Repite las columnas anteriores");
    // Decided once, on opening: the button works if there are columns of a tabulation to repeat.
    btnRepCol_->setEnabled(RepeticionTablas().HayColumnasTabulacion());
    auto* botonesCol = new QVBoxLayout;
    botonesCol->addWidget(btnEstCol_);
    botonesCol->addWidget(btnRepCol_);
    botonesCol->addStretch();
    auto* interiorCol = new QHBoxLayout(panelCol_);
    interiorCol->addWidget(listboxCol_, 1);
    interiorCol->addLayout(botonesCol);

    auto* radioGrupo = new QGroupBox(QStringLiteral("Cálculo del intervalo"), this);
    radioGrupo->setObjectName(QStringLiteral("RadioInter"));
    auto* radios = new QVBoxLayout(radioGrupo);
    for (std::size_t i = 0; i < radioInter_.size(); ++i) {
        radioInter_[i] = new QRadioButton(QString::fromUtf8(kIntervalos[i]), radioGrupo);
        radios->addWidget(radioInter_[i]);
        connect(radioInter_[i], &QRadioButton::clicked, this, &TFormTGGISDlgTab::RadioInterClick);
    }
    // setChecked does not emit clicked, so RadioInterClick has to be called by hand further down
    // to hide or show the parameter group.
    radioInter_[0]->setChecked(true);
    const ParametrosIntervalo parametros = MontarParametrosIntervalo(this);
    groupParam_ = parametros.grupo;
    editMin_ = parametros.minimo;
    editMax_ = parametros.maximo;
    spinInt_ = parametros.intervalos;
    shapeColorIni_ = new MuestraColor("ShapeColorIni", 16641495, this);
    shapeColorFin_ = new MuestraColor("ShapeColorFin", 10445067, this);
    auto* colores = new QFormLayout;
    colores->addRow(QStringLiteral("Color inicial"), shapeColorIni_);
    colores->addRow(QStringLiteral("Color final"), shapeColorFin_);
    auto* btnAyuda = Boton(this, "btnAyuda", "A&yuda", "Ayuda");
    // Both pointers are filled in by FilaAceptarTabla, which must therefore run before the
    // connections below.
    QPushButton* btnAceptar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QHBoxLayout* abajo = FilaAceptarTabla(this, {btnAyuda}, btnAceptar, btnCancelar);

    auto* modos = new QHBoxLayout;
    for (QPushButton* b : {btnBolas_, btnGrupos_, btnBolasOrden_}) modos->addWidget(b);
    modos->addStretch();
    auto* variables = new QVBoxLayout;
    variables->addLayout(modos);
    variables->addWidget(listBoxVar_, 1);
    auto* flechas = new QVBoxLayout;
    flechas->addStretch();
    flechas->addWidget(btnVarCol);
    flechas->addWidget(btnColVar);
    flechas->addStretch();
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(panelCol_, 1);
    auto* clases = new QHBoxLayout;
    clases->addWidget(radioGrupo);
    clases->addWidget(groupParam_);
    auto* columnaColores = new QVBoxLayout;
    columnaColores->addLayout(colores);
    columnaColores->addStretch();
    clases->addLayout(columnaColores);
    derecha->addLayout(clases);
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(variables, 1);
    arriba->addLayout(flechas);
    arriba->addLayout(derecha, 2);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(arriba, 1);
    columna->addLayout(abajo);

    connect(btnBolas_, &QPushButton::clicked, this, &TFormTGGISDlgTab::btnBolasClick);
    connect(btnBolasOrden_, &QPushButton::clicked, this, &TFormTGGISDlgTab::btnBolasOrdenClick);
    connect(btnGrupos_, &QPushButton::clicked, this, &TFormTGGISDlgTab::btnGruposClick);
    connect(btnVarCol, &QPushButton::clicked, this, &TFormTGGISDlgTab::btnVarColClick);
    connect(btnColVar, &QPushButton::clicked, this, &TFormTGGISDlgTab::btnColVarClick);
    connect(listBoxVar_, &QListWidget::itemDoubleClicked, this, &TFormTGGISDlgTab::btnVarColClick);
    connect(listboxCol_, &QListWidget::itemDoubleClicked, this, &TFormTGGISDlgTab::btnColVarClick);
    connect(btnEstCol_, &QPushButton::clicked, this, &TFormTGGISDlgTab::btnEstColClick);
    connect(btnRepCol_, &QPushButton::clicked, this, &TFormTGGISDlgTab::btnRepColClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormTGGISDlgTab::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(kAyuda); });

    Listar(kListaOrdenEstudio);
    const int enlace = IndiceVariable(EnlaceActual().CampoEnlaceGIS);
    // The row is fixed here for the life of the dialog; no button changes it.
    fila_ = Entrada(enlace, true);
    fila_.Texto = TextoEntradaTabula(fila_.Item, false, true);
    RadioInterClick();
    TraducirFormulario(this);
    setWindowTitle(Tr(QString::fromUtf8(kTituloMapaTabla)));
    resize(780, 520);
    // Centred across the primary screen and near its top edge. On a screen 1920 wide starting at
    // 0, a width of 780 gives x = (1920 - 780) / 2 = 570.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().left() + (pantalla->availableGeometry().width() - width()) / 2, 8);
}

TFormTGGISDlgTab::~TFormTGGISDlgTab() { Cerrar(); }

// Reached from both done and the destructor; the flag makes the second call do nothing, so the
// structure is not unlocked twice. The temporary codes are removed while the lock still holds.
void TFormTGGISDlgTab::Cerrar() {
    if (cerrado_) return;
    cerrado_ = true;
    codificacion_.Quitar();
    DesbloquearEstructura();
}

// QDialog sends accept and reject through here, so both ways of closing clean up before the result
// is delivered.
void TFormTGGISDlgTab::done(int resultado) {
    Cerrar();
    TDialogo::done(resultado);
}

void TFormTGGISDlgTab::Listar(int modo) {
    // Kept because btnVarColClick needs it to tell whether a negative variable in the list means a
    // group.
    modoLista_ = modo;
    ListarVariablesTabla(*listBoxVar_, {btnBolas_, btnBolasOrden_, btnGrupos_}, modo, false);
}

void TFormTGGISDlgTab::btnBolasClick() { Listar(kListaOrdenEstudio); }
void TFormTGGISDlgTab::btnBolasOrdenClick() { Listar(kListaOrdenada); }
void TFormTGGISDlgTab::btnGruposClick() { Listar(kListaGrupos); }

void TFormTGGISDlgTab::MostrarColumnas() {
    for (TEntradaTabula& e : columnas_) e.Texto = TextoEntradaTabula(e.Item, true, true);
    // Filling the list again loses its selection, so the chosen rows are noted first and put back
    // by position.
    const std::vector<int> elegidas = FilasSeleccionadas(*listboxCol_);
    MostrarEntradasTabla(*listboxCol_, columnas_);
    SeleccionarFilas(*listboxCol_, elegidas);
}

// The selected entries from the lowest study position (groups first), each
// variable once; a group's last entry, and the one before it, close a group.
void TFormTGGISDlgTab::btnVarColClick() {
    listboxCol_->clearSelection();
    std::vector<QListWidgetItem*> elegidos;
    for (int i = 0; i < listBoxVar_->count(); ++i)
        if (listBoxVar_->item(i)->isSelected()) elegidos.push_back(listBoxVar_->item(i));
    // A negative variable, as a group has, counts as 0 and so comes first; the stable sort leaves
    // ties in list order. Choosing variable 5, a group and variable 2 gives the group, 2, 5.
    std::stable_sort(elegidos.begin(), elegidos.end(), [](const QListWidgetItem* a, const QListWidgetItem* b) {
        return std::max(0, VariableDeItem(*a)) < std::max(0, VariableDeItem(*b));
    });
    std::vector<int> nuevas;
    for (QListWidgetItem* item : elegidos) {
        item->setSelected(false);
        const bool grupo = modoLista_ == kListaGrupos && VariableDeItem(*item) < 0;
        const std::vector<int> variables = grupo ? VariablesDeGrupo(GrupoDeItem(*item)) : std::vector<int>{VariableDeItem(*item)};
        const std::size_t antes = columnas_.size();
        for (int v : variables) {
            // columnas_ grows inside this loop, so the test also catches a variable added a moment
            // ago, for example one that was chosen both alone and through its group.
            if (v < 0 || std::any_of(columnas_.begin(), columnas_.end(), [v](const TEntradaTabula& e) { return e.Item.Variable == v; }))
                continue;
            // The index is taken before push_back, when the size equals the position the new entry
            // will have.
            nuevas.push_back(static_cast<int>(columnas_.size()));
            columnas_.push_back(Entrada(v, false));
        }
        // A group whose variables were all present adds nothing and sets no jump. With 2 columns
        // already there and 3 added, antes is 2, so entry 4 and entry 1 get the jump: the group is
        // set apart from what precedes it and from what follows.
        if (grupo && columnas_.size() > antes) {
            columnas_.back().Item.Salto = true;
            if (antes > 0) columnas_[antes - 1].Item.Salto = true;
        }
    }
    MostrarColumnas();
    // MostrarColumnas restores earlier rows; clearing again leaves just the new columns selected,
    // ready for btnEstCol.
    listboxCol_->clearSelection();
    SeleccionarFilas(*listboxCol_, nuevas);
}

void TFormTGGISDlgTab::btnColVarClick() {
    QuitarFilasSeleccionadas(*listboxCol_, columnas_);
    MostrarColumnas();
}

void TFormTGGISDlgTab::btnEstColClick() {
    const std::vector<int> filas = FilasSeleccionadas(*listboxCol_);
    if (filas.empty()) return;
    const std::string titulo = kTituloMapaTabla;
    // One column that does not admit statistics stops the whole action, before the selector opens.
    for (int f : filas) {
        const TEntradaTabula& e = columnas_[static_cast<std::size_t>(f)];
        if (!AdmiteEstadisticos(e.Item.Variable, e.Texto, false, titulo, titulo)) return;
    }
    // The selector starts from the union of the codes of the selected columns, without repeats.
    // Columns with 1, 2 and with 2, 5 open it with 1, 2, 5; accepting that unchanged gives both
    // columns all three, because the result replaces each column's own list.
    TIntegerList elegidos;
    for (int f : filas)
        for (int c : columnas_[static_cast<std::size_t>(f)].Item.Estadisticos.Items()) {
            const int item = c == kEntradaPorcSuma ? kCodigoPorcSumaSelector : c;
            if (elegidos.Posicion(item) < 0) elegidos.Anadir(item);
        }
    TformAsoEst selector(this, elegidos);
    selector.move(btnEstCol_->mapToGlobal(QPoint(0, 0)).x(), panelCol_->mapToGlobal(QPoint(0, 0)).y());
    // 1 is QDialog::Accepted. On any other result the columns keep their statistics, since the
    // selector worked on the separate list elegidos.
    if (selector.exec() != 1) return;
    TIntegerList codigos;
    for (int item : elegidos.Items()) codigos.Anadir(item == kCodigoPorcSumaSelector ? kEntradaPorcSuma : item);
    for (int f : filas) columnas_[static_cast<std::size_t>(f)].Item.Estadisticos = codigos;
    listboxCol_->clearSelection();
    for (TEntradaTabula& e : columnas_) e.Texto = TextoEntradaTabula(e.Item, true, true);
    MostrarEntradasTabla(*listboxCol_, columnas_);
}

void TFormTGGISDlgTab::btnRepColClick() {
    RepeticionTablas().RepetirColumnasTabulacion(columnas_);
    MostrarColumnas();
}

void TFormTGGISDlgTab::RadioInterClick() { groupParam_->setVisible(TipoIntervalo() == 2); }

int TFormTGGISDlgTab::TipoIntervalo() const {
    // The array starts with null pointers, hence the test before isChecked. With nothing checked
    // the answer is type 0.
    for (std::size_t i = 0; i < radioInter_.size(); ++i)
        if (radioInter_[i] && radioInter_[i]->isChecked()) return static_cast<int>(i);
    return 0;
}

// Each return before hide() leaves the dialog open with its columns intact, so the user can
// correct the entry and press the button again.
void TFormTGGISDlgTab::btnAceptarClick() {
    if (!ComprobarMapaTabla(columnas_)) return;
    // Not read again, but it must keep a name: a temporary would be destroyed at the end of this
    // line, whereas this object lives until the function returns, past the tabulation.
    const AjustesFilaMapa ajustes(fila_.Item.Variable);
    AjustesClases clases;
    clases.tipo = TipoIntervalo();
    clases.colorInicial = shapeColorIni_->Color();
    clases.colorFinal = shapeColorFin_->Color();
    if (clases.tipo == 2) {
        if (const auto error = ComprobarParametrosMapa(editMin_->text().toStdString(), editMax_->text().toStdString(),
                                                       clases.minimo, clases.maximo)) {
            MostrarError(*error, kTituloMapaTabla);
            return;
        }
        // Types 0 and 1 leave the number of intervals and the range as AjustesClases sets them.
        clases.intervalos = spinInt_->value();
    }
    if (clases.tipo == 3) {
        // The limits dialog works on this vector by reference, so limits from an earlier attempt
        // are dropped first.
        limites_.clear();
        TFormGISDefInt intervalos(this, limites_, spinInt_->value());
        if (intervalos.exec() != QDialog::Accepted) return;
        // The number of intervals may have changed in that dialog; the spin box takes it, and
        // clases.intervalos is read back from there, so it stays within the box's range.
        spinInt_->setValue(intervalos.Intervalos());
        clases.intervalos = spinInt_->value();
        // The ends of the list give the range: limits 0, 10, 25 set minimo to 0 and maximo to 25.
        // front and back need at least one element, hence the test.
        if (!limites_.empty()) {
            clases.maximo = limites_.back();
            clases.minimo = limites_.front();
        }
        clases.limitesUsuario = limites_;
    }
    // The codes must be in place before TabularMapaTabla and stay until Cerrar takes them away.
    // The tipo of the lambda is supplied by Codificar and is not clases.tipo, though both are
    // compared with 3.
    codificacion_.Codificar(columnas_, {fila_}, [](int tipo) { return tipo == 3; });
    // Hidden but still alive: the tabulation below uses columnas_ and fila_, and the codes are not
    // removed until accept().
    hide();
    // Without a grid no map opens, yet the dialog still closes as accepted.
    if (std::optional<CeldasRejilla> rejilla = TabularMapaTabla(columnas_, fila_)) {
        // The request owns its data: the grid is moved in, and the link field and file name are
        // held as strings of its own, so the receiver does not depend on this dialog.
        MapaTablaPedido pedido{std::move(*rejilla), clases, EnlaceActual().CampoEnlaceGIS, EnlaceActual().FicheroGIS};
        if (abrir_)
            abrir_(std::move(pedido));
        else
            AbrirMapaTabla(parentWidget(), std::move(pedido));
    }
    // Goes through done, so the codes are removed and the structure unlocked after the map has
    // received its table.
    accept();
}

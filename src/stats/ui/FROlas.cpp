/*
 * Builds a request with row variables, column variables and two conditions, and passes it to olas_
 * to be stored, read or run. The column and row lists live in olas_ as variable indexes and the
 * list boxes mirror them, whereas the conditions live in their edit boxes until Tomar copies them.
 * Mostrar overwrites those boxes from olas_, so a handler that ends in Mostrar and must keep typed
 * text calls Tomar first. Marginal requests use the same dialog with the column part hidden.
 */
#include "stats/ui/FROlas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "formula/ui/FRCalLog.h"
#include "model/ui/ImageListBox.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaOlas = 58;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TformOlas::TformOlas(QWidget* owner, int tipo)
    : TDialogoTransformacion(owner, DescriptorOlas(tipo), QStringLiteral("TformOlas"), kAyudaOlas, {}),
      olas_(tipo),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      listboxFil_(ListaVariablesMarco("listboxFil", this, true)),
      grupoCol_(controles::Grupo("grpColumnas", "Columnas", this)),
      editCond1_(new QLineEdit(this)),
      editCond2_(new QLineEdit(this)),
      orden_(std::make_unique<TOrdenSeleccion>(*listboxVar_)) {
    setWindowTitle(QString::fromUtf8(kTituloOlas));
    Montar();
    // The source list is filled once, here: Mostrar leaves it alone, because choosing a variable
    // does not take it out of the list.
    LlenarListaVariablesMarco(*listboxVar_, {});
    Mostrar();
    RestaurarGeometria(this, QStringLiteral("TformOlas"));
    TraducirFormulario(this);
}

TformOlas::~TformOlas() = default;

void TformOlas::Montar() {
    editCond1_->setObjectName(QStringLiteral("EditCond1"));
    editCond2_->setObjectName(QStringLiteral("EditCond2"));
    QGroupBox* variables = controles::Grupo("grpVariables", "Variables", this);
    (new QVBoxLayout(variables))->addWidget(listboxVar_);
    QGroupBox* filas = controles::Grupo("grpFilas", "Filas", this);
    (new QVBoxLayout(filas))->addWidget(listboxFil_);
    (new QVBoxLayout(grupoCol_))->addWidget(listboxCol_);
    // Builds a pair of arrow buttons and wires them to two member functions, so columns and rows
    // differ only in the names and handlers passed.
    const auto flechas = [&](const char* der, const char* izq, void (TformOlas::*elegir)(),
                             void (TformOlas::*quitar)()) {
        QPushButton* d = controles::Boton(der, ">", this);
        QPushButton* i = controles::Boton(izq, "<", this);
        connect(d, &QPushButton::clicked, this, elegir);
        connect(i, &QPushButton::clicked, this, quitar);
        return ColumnaFlechas(d, i);
    };
    // The column arrows get a widget of their own because a layout cannot be hidden, and the
    // marginal kind hides them below. The row arrows stay visible in both kinds and go in as a
    // plain layout.
    auto* flechasCol = new QWidget(this);
    flechasCol->setLayout(flechas("btnVarCol", "btnColVar", &TformOlas::btnVarColClick, &TformOlas::btnColVarClick));
    auto* rejilla = new QGridLayout;
    rejilla->addWidget(variables, 0, 0, 2, 1);
    rejilla->addWidget(flechasCol, 0, 1);
    rejilla->addWidget(grupoCol_, 0, 2);
    rejilla->addLayout(flechas("btnVarFil", "btnFilVar", &TformOlas::btnVarFilClick, &TformOlas::btnFilVarClick), 1, 1);
    rejilla->addWidget(filas, 1, 2);
    // The marginal kind has no columns: the rows take their place, 200 pixels high.
    if (olas_.Tipo() == kOlasMarginales) {
        flechasCol->hide();
        grupoCol_->hide();
        filas->setMinimumHeight(200);
    }

    auto* condiciones = new QGridLayout;
    const auto condicion = [&](int fila, const char* texto, const char* boton, QLineEdit* edit) {
        condiciones->addWidget(controles::Etiqueta(texto, this), fila, 0);
        condiciones->addWidget(edit, fila, 1);
        QPushButton* calc = controles::Boton(boton, "Calculadora", this);
        // The edit pointer is captured by value: the click comes long after this helper has
        // returned, when a reference to its parameter would dangle.
        connect(calc, &QPushButton::clicked, this, [this, edit] { Calculadora(edit); });
        condiciones->addWidget(calc, fila, 2);
    };
    condicion(0, "Condición primera ola", "btnCalc1", editCond1_);
    condicion(1, "Condición segunda ola", "btnCalc2", editCond2_);

    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this, true);
    QPushButton* propiedades = BotonDialogo("Enseña propiedades", "btnEnsPro", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuaTab", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(rejilla, 1);
    columna->addLayout(condiciones);
    columna->addLayout(BarraAceptar(this, {restablecer, propiedades, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    const PeticionInformacion peticion{.hastaPrimerPunto = true};
    connect(guardar, &QPushButton::clicked, this, [this, peticion] {
        btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); }, peticion);
    });
    connect(abrir, &QPushButton::clicked, this, [this, peticion] {
        btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }, peticion);
    });
    connect(propiedades, &QPushButton::clicked, this, [this] {
        // A list without a current item gives a null pointer, and the click then does nothing. The
        // item's user data holds the variable index that is passed on.
        if (QListWidgetItem* foco = listboxVar_->currentItem()) btnEnsProClick({foco->data(Qt::UserRole).toInt()});
    });
    connect(restablecer, &QPushButton::clicked, this, &TformOlas::btnRestClick);
    resize(640, 520);
}

// Leaves the source list and its selection untouched, but replaces the text of both condition
// boxes, typed changes included.
void TformOlas::Mostrar() {
    controles::LlenarListaVariables(listboxCol_, olas_.Columnas);
    controles::LlenarListaVariables(listboxFil_, olas_.Filas);
    editCond1_->setText(Q(olas_.Condicion1));
    editCond2_->setText(Q(olas_.Condicion2));
}

// Copies the conditions alone, since the column and row lists are edited directly in olas_ and
// have nothing to collect from the widgets.
void TformOlas::Tomar() {
    olas_.Condicion1 = editCond1_->text().toStdString();
    olas_.Condicion2 = editCond2_->text().toStdString();
}

// Works on a copy of the text, so a calculator that returns false leaves the box as it was. The
// result goes to the box and not to olas_, which receives it at the next Tomar.
void TformOlas::Calculadora(QLineEdit* edit) {
    std::string condicion = edit->text().toStdString();
    if (!TformCalLog::Editar(this, condicion)) return;
    edit->setText(Q(condicion));
    edit->end(false);
}

// The selected variables, first selected first, appended when not listed;
// the new entries are selected.
void TformOlas::Elegir(std::vector<int>& lista, TImageListBox* destino) {
    // Saves the typed conditions, which the Mostrar below would otherwise replace with the older
    // ones in olas_.
    Tomar();
    // Entries from this position on are the new ones. With {4, 7} listed and 7 then 2 selected, 7
    // is already there and 2 is appended: antes is 2, the list becomes {4, 7, 2}, and row 2 ends
    // up selected.
    const std::size_t antes = lista.size();
    TOlas::Anadir(lista, orden_->Tomar());
    Mostrar();
    destino->clearSelection();
    for (std::size_t k = antes; k < lista.size(); ++k) destino->item(static_cast<int>(k))->setSelected(true);
}

void TformOlas::Quitar(std::vector<int>& lista, TImageListBox* origen) {
    Tomar();
    // Goes from the last row to the first, so an erase does not shift the rows still to be
    // visited. With rows 0 and 2 of {4, 7, 2} selected, position 2 goes first, then 0, leaving
    // {7}. Row numbers match list positions because the widget is not refilled until the loop is
    // over.
    for (int i = origen->count() - 1; i >= 0; --i)
        if (origen->item(i)->isSelected()) lista.erase(lista.begin() + i);
    Mostrar();
}

void TformOlas::btnVarColClick() { Elegir(olas_.Columnas, listboxCol_); }
void TformOlas::btnColVarClick() { Quitar(olas_.Columnas, listboxCol_); }
void TformOlas::btnVarFilClick() { Elegir(olas_.Filas, listboxFil_); }
void TformOlas::btnFilVarClick() { Quitar(olas_.Filas, listboxFil_); }

// Tomar is left out here, so the conditions typed in the boxes are discarded in favour of what
// olas_ holds after Restablecer.
void TformOlas::btnRestClick() {
    olas_.Restablecer();
    Mostrar();
}

// Tomar hands the current conditions to olas_ before the reading, and Mostrar follows even a
// failed one, so the boxes show the state olas_ was left in.
bool TformOlas::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = olas_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TformOlas::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return olas_.GuardarInformacion(fichero);
}

void TformOlas::btnAceptarClick() {
    Tomar();
    olas_.Aceptar(AccionesInterfaz());
}

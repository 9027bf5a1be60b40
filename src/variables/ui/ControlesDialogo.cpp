/*
 * Builds and fills the controls that the dialogs over variables have in common, and sends the
 * refresh back to the main window. The widgets are created under the parent the caller gives,
 * which then owns them through Qt. The tabulation groups create no check or count boxes
 * themselves: they call the caller's functions with pointers or references into its
 * TPaginaTabulacion, so that page must live as long as anything bound to it. The variable lists
 * keep the study index in Qt::UserRole when filled, and IndicesSeleccionados reads it back from
 * there.
 */
#include "variables/ui/ControlesDialogo.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "macros/ui/DialogoReproducibleQt.h"
#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"
#include "variables/ui/ImagenesTipos.h"

namespace controles {

QPushButton* Boton(const char* nombre, const char* texto, QWidget* padre) {
    auto* b = new QPushButton(QString::fromUtf8(texto), padre);
    b->setObjectName(QString::fromUtf8(nombre));
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter would press
    // whichever has the focus. With this off, only a button made default explicitly answers Enter.
    b->setAutoDefault(false);
    return b;
}

QGroupBox* Grupo(const char* nombre, const char* titulo, QWidget* padre) {
    auto* g = new QGroupBox(QString::fromUtf8(titulo), padre);
    g->setObjectName(QString::fromUtf8(nombre));
    return g;
}

// Lays out the row from left to right: the dialog's own buttons, the four common ones, a stretch,
// then help, accept and cancel. The callbacks are copied into the connections, so the structures
// passed in may be temporary; each must hold a callable, because a click on an empty std::function
// would throw.
QWidget* PanelBotonesModelo(QDialog* dialogo, const std::vector<BotonPanel>& propios, const AccionesPanelBotones& a) {
    auto* panel = new QWidget(dialogo);
    auto* fila = new QHBoxLayout(panel);
    fila->setContentsMargins(0, 0, 0, 0);
    std::vector<BotonPanel> botones = propios;
    botones.push_back({"btnGuardar", "Guardar información", a.guardar});
    botones.push_back({"btnAbrir", "Abrir información", a.abrir});
    botones.push_back({"btnRest", "Restablecer", a.restablecer});
    botones.push_back({"btnEnsPro", "Enseña propiedades", a.propiedades});
    for (const BotonPanel& b : botones) {
        QPushButton* boton = Boton(b.nombre, b.texto, panel);
        // The dialog is the context object, so the connection ends with it and the action cannot
        // run on a destroyed dialog.
        QObject::connect(boton, &QPushButton::clicked, dialogo, b.accion);
        fila->addWidget(boton);
    }
    fila->addStretch();
    QPushButton* ayuda = Boton("btnAyuda", "Ayuda", panel);
    QPushButton* aceptar = Boton("btnAceptar", "&Aceptar", panel);
    QPushButton* cancelar = Boton("btnCancelar", "&Cancelar", panel);
    if (a.aceptarPorDefecto) aceptar->setDefault(true);
    // Only the number is captured, by value: the reference to the actions may no longer be valid
    // when the button is clicked.
    QObject::connect(ayuda, &QPushButton::clicked, dialogo, [contexto = a.contextoAyuda] { MostrarAyuda(contexto); });
    QObject::connect(aceptar, &QPushButton::clicked, dialogo, a.aceptar);
    QObject::connect(cancelar, &QPushButton::clicked, dialogo, &QDialog::reject);
    for (QPushButton* b : {ayuda, aceptar, cancelar}) fila->addWidget(b);
    return panel;
}

QLabel* Etiqueta(const char* texto, QWidget* padre) { return new QLabel(QString::fromUtf8(texto), padre); }

// A null button is accepted and ignored. The second state sets black explicitly instead of
// clearing the style, so the caption does not follow the palette.
void ColorBoton(QPushButton* boton, bool rojo) {
    if (boton) boton->setStyleSheet(rojo ? QStringLiteral("color: rgb(255, 0, 0);") : QStringLiteral("color: rgb(0, 0, 0);"));
}

void MostrarMarca(QCheckBox* caja, Marca marca) {
    // The third state is allowed only while the mark is gray; otherwise the user's clicks would
    // pass through gray on a box with a known value.
    caja->setTristate(marca == Marca::Gris);
    caja->setCheckState(marca == Marca::Gris ? Qt::PartiallyChecked : marca == Marca::Si ? Qt::Checked : Qt::Unchecked);
}

// To be called after a click. A gray box ends up checked and returns Marca::Si; since the third
// state is then switched off, the next click unchecks it and returns Marca::No.
Marca MarcaPulsada(QCheckBox* caja) {
    if (caja->checkState() == Qt::PartiallyChecked) caja->setCheckState(Qt::Checked);
    caja->setTristate(false);
    return caja->isChecked() ? Marca::Si : Marca::No;
}

QGroupBox* GrupoMostrarTabulacion(QWidget* padre, TPaginaTabulacion& t, const HacerCasilla& casilla) {
    QGroupBox* mostrar = Grupo("GrupoMostrar", "Mostrar", padre);
    auto* fm = new QGridLayout(mostrar);
    fm->addWidget(Etiqueta("Col.", mostrar), 0, 1);
    fm->addWidget(Etiqueta("Filas", mostrar), 0, 2);
    // The order of these rows is the order of the flags in t.Mostrar, so moving a row without its
    // flags would bind the boxes to other answers.
    const char* const especiales[4][3] = {{"No sabe", "checkMosNSCol", "checkMosNSFil"},
                                          {"No contesta", "checkMosNCCol", "checkMosNCFil"},
                                          {"Filtrados", "checkMosGuiCol", "checkMosGuiFil"},
                                          {"No def.", "checkMosNoDefCol", "checkMosNoDefFil"}};
    for (int r = 0; r < 4; ++r) {
        fm->addWidget(Etiqueta(especiales[r][0], mostrar), r + 1, 0);
        // Flags go row by row, column box first: "Filtrados" (r = 2) under "Filas" (c = 1) uses
        // Mostrar[5] and sits in grid cell (3, 2), after the headings. The empty callback passed
        // last means the casilla function must cope with one.
        for (int c = 0; c < 2; ++c)
            fm->addWidget(casilla(especiales[r][c + 1], "", mostrar, &t.Mostrar[static_cast<std::size_t>(2 * r + c)], {}),
                          r + 1, c + 1);
    }
    fm->addWidget(casilla("CheckAgrEsp", "Agrupar especiales", mostrar, &t.AgrEsp, {}), 5, 0, 1, 3);
    return mostrar;
}

QGroupBox* GrupoEliminarTabulacion(QWidget* padre, TPaginaTabulacion& t, const HacerCasilla& casilla,
                                   const HacerUmbral& umbral, const std::function<void(int)>& clicEliminar,
                                   const std::function<void()>& clicNombreTexto) {
    QGroupBox* eliminar = Grupo("GrupoEliminar", "Eliminar", padre);
    auto* fe = new QGridLayout(eliminar);
    // Row k belongs to t.Eliminar[k], and clicEliminar receives the same k, so this order must
    // match that of the array.
    const char* const pares[5][3] = {{"checkEliColSinInf", "Columnas sin información", "seRegCols"},
                                     {"checkEliFilSinInf", "Filas sin información", "seRegFilas"},
                                     {"checkEliBaseSinInf", "Bases sin información", "seRegBases"},
                                     {"checkEliColSinInfEsp", "Col. sin info. códigos esp", "seRegColsEsp"},
                                     {"checkEliFilSinInfEsp", "Fil. sin info.códigos esp", "seRegFilasEsp"}};
    for (int k = 0; k < 5; ++k) {
        TParEliminar& par = t.Eliminar[static_cast<std::size_t>(k)];
        fe->addWidget(casilla(pares[k][0], pares[k][1], eliminar, &par.Eliminar, [clicEliminar, k] { clicEliminar(k); }),
                      k, 0);
        QLineEdit* cuenta = umbral(pares[k][2], eliminar, par);
        // The box owns its validator, as setValidator does not take ownership. The limits apply to
        // typing, not to setText, and a box left empty is still possible, so code that reads it
        // must allow for that.
        cuenta->setValidator(new QIntValidator(0, 99999, cuenta));
        fe->addWidget(cuenta, k, 1);
    }
    // This box and the next share one callback without arguments, which cannot tell which of the
    // two was clicked.
    fe->addWidget(casilla("checkEliNomVar", "Nombre de variable", eliminar, &t.EliNomVar, clicNombreTexto), 5, 0);
    fe->addWidget(casilla("checkEliTexExt", "Texto extra", eliminar, &t.EliTexExt, clicNombreTexto), 6, 0);
    fe->addWidget(casilla("chkEliInfBasEsp", "Inf. bases especiales", eliminar, &t.EliInfBas, {}), 7, 0);
    return eliminar;
}

TImageListBox* ListaVariables(const char* nombre, QWidget* padre, bool multiple) {
    auto* lista = new TImageListBox(padre);
    lista->setObjectName(QString::fromUtf8(nombre));
    lista->setProperty("sinTraducir", true);
    lista->SetImageList(&ImagenesTiposVariable());
    lista->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    return lista;
}

void LlenarListaVariables(TImageListBox* lista, const std::vector<int>& indices) {
    LlenarListaVariables(lista, indices, EstudioActual());
}

void LlenarListaVariables(TImageListBox* lista, const std::vector<int>& indices, const TEstudi& e) {
    lista->clear();
    // Pictures are assigned by row, so they are dropped together with the items; otherwise old
    // ones could stay on the new rows.
    lista->BorrarImagenes();
    for (int i : indices) {
        const TVariable* v = e.Variable(i);
        // Unknown indices are skipped, so a row is not always the position in the vector: with {4,
        // 9, 7} and no variable 9, rows 0 and 1 hold 4 and 7.
        if (!v) continue;
        // Constructing the item with the list as parent appends it, which is why its row is
        // count() - 1 below.
        auto* item = new QListWidgetItem(QString::fromStdString(v->Nombre()), lista);
        item->setData(Qt::UserRole, i);
        item->setToolTip(QString::fromStdString(v->Texto()));
        lista->AsignarImagen(lista->count() - 1, ImagenTipoVariable(v->TipoVisual()));
    }
}

// Works only on lists whose items carry the index in Qt::UserRole; an item without it would yield
// 0, which looks like a real index.
std::vector<int> IndicesSeleccionados(const QListWidget* lista) {
    std::vector<int> indices;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->isSelected()) indices.push_back(lista->item(i)->data(Qt::UserRole).toInt());
    return indices;
}

// Gives rows of the widget, not study indices; the two differ as soon as the list shows only part
// of the variables.
std::vector<int> PosicionesSeleccionadas(const QListWidget* lista) {
    std::vector<int> posiciones;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->isSelected()) posiciones.push_back(i);
    return posiciones;
}

std::vector<std::string> TextosSeleccionados(const QListWidget* lista) {
    std::vector<std::string> textos;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->isSelected()) textos.push_back(lista->item(i)->text().toStdString());
    return textos;
}

void RefrescarPrincipal(QWidget* dialogo) {
    // The walk starts at the dialog itself and stops at the first main window, so the study is
    // refreshed once and the replay's owner is tried only when no ancestor is one.
    for (QWidget* w = dialogo; w; w = w->parentWidget())
        if (auto* principal = qobject_cast<TFormPrinc*>(w)) return principal->RefrescarEstudio();
    if (auto* principal = qobject_cast<TFormPrinc*>(PropietarioReproduccion())) principal->RefrescarEstudio();
}

}  // namespace controles

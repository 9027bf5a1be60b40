/*
 * Implements the behaviour the transformation dialogs share, and the helpers that fill their
 * variable lists and move entries between them. A dialog's guard is taken in the constructor and
 * let go in done, while AccionesInterfaz hands the window's steps to the engine that runs the
 * accept. A list entry is known by its study index, kept under Qt::UserRole, and its picture is
 * stored apart from the item, so code that adds or removes a row must update both. TOrdenSeleccion
 * follows a list's selection signals, and TElectorDosListas consumes the recorded order when
 * entries are carried across.
 */
#include "transform/ui/DialogoTransformacion.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "entry/ui/FRSelDat.h"
#include "model/Variable.h"
#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "study/ServiciosRejilla.h"
#include "tabulation/ui/ArrastreListas.h"
#include "transform/RejillaCalVar.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/FRProVar.h"
#include "variables/ui/ImagenesTipos.h"

// The descriptor is kept by reference and read again for error captions, so it must outlive the
// dialog. The guard is a member, hence already built when a derived dialog's constructor body
// starts.
TDialogoTransformacion::TDialogoTransformacion(QWidget* owner, const TDescriptorDialogo& descriptor,
                                               const QString& nombre, int contextoAyuda, Opciones opciones)
    : TDialogo(owner, nombre, contextoAyuda),
      descriptor_(descriptor),
      guardia_(opciones.bloquear, opciones.ocupado, opciones.soltarOcupado),
      contextoAyuda_(contextoAyuda) {
    setWindowTitle(QString::fromStdString(Traducir(descriptor.titulo)));
}

void TDialogoTransformacion::btnAyudaClick() { MostrarAyuda(contextoAyuda_); }

void TDialogoTransformacion::btnEnsProClick(const std::vector<int>& variables) {
    if (!variables.empty()) TformProVar::Mostrar(this, EstudioActual(), variables);
}

// The refresh and the count also run after a cancel. With 0 records selected beforehand,
// cancelling still shows the error and returns false.
bool TDialogoTransformacion::btnSelDatClick(const std::string& sinRegistros, const std::string& titulo) {
    TformSelDat seleccion(this, DescripcionSeleccion(), CondicionSeleccion());
    if (seleccion.exec() == QDialog::Accepted) Seleccionar(seleccion.Condicion(), seleccion.Descripcion());
    ActualizarRejilla(true);
    if (NumRegistrosSeleccionados() > 0) return true;
    MostrarError(sinRegistros, titulo.empty() ? Traducir(descriptor_.titulo) : titulo);
    return false;
}

// Nothing is applied to the study here. A cancel gives nullopt, whereas an accepted empty
// condition gives an empty string, so callers must test the optional and not the text.
std::optional<std::string> TDialogoTransformacion::PedirCondicion(const std::string& condicion) {
    TformSelDat seleccion(this, {}, condicion);
    if (seleccion.exec() != QDialog::Accepted) return std::nullopt;
    return seleccion.Condicion();
}

void TDialogoTransformacion::btnGuardarClick(const std::function<void(const std::string&)>& guardar,
                                             const PeticionInformacion& peticion) {
    // An empty path means no file was chosen, and the writer is then not called. Otherwise it
    // receives the path as UTF-8.
    const QString fichero = PedirGuardarInformacion(this, peticion);
    if (!fichero.isEmpty()) guardar(fichero.toStdString());
}

void TDialogoTransformacion::btnAbrirClick(const std::function<void(const std::string&)>& abrir,
                                           const PeticionInformacion& peticion) {
    const QString fichero = PedirAbrirInformacion(this, peticion);
    if (!fichero.isEmpty()) abrir(fichero.toStdString());
}

// The steps capture this, so they must not be run after the dialog is destroyed. The modal step
// just records the result and leaves the dialog open; cerrar is the one that ends it through done.
AccionesAceptacion TDialogoTransformacion::AccionesInterfaz() {
    return {.ocultar = [this] { hide(); },
            .refrescar =
                [this](PasoAceptacion paso) {
                    if (paso == PasoAceptacion::Rejilla) {
                        ActualizarRejilla(true);
                    } else {
                        controles::RefrescarPrincipal(this);
                    }
                },
            .modal = [this] { setResult(QDialog::Accepted); },
            .cerrar = [this] { done(QDialog::Accepted); },
            .mostrar = [this] { show(); }};
}

// Qt's accept() and reject() both end in done(), which makes this the common exit. The guard is
// let go first, so whatever runs during the base's close finds it already released.
void TDialogoTransformacion::done(int resultado) {
    guardia_.Soltar();
    TDialogo::done(resultado);
}

// ---- variable lists

void MayusculasAlTeclear(QLineEdit& campo) {
    // textEdited is emitted for the user's edits and not for setText, so the handler does not
    // trigger itself.
    QObject::connect(&campo, &QLineEdit::textEdited, &campo, [&campo](const QString& t) {
        // setText sends the cursor to the end. Typing "b" between the letters of "AC" leaves the
        // cursor at 2; the new text "ABC" would move it to 3 if the position were not restored.
        const int cursor = campo.cursorPosition();
        campo.setText(t.toUpper());
        campo.setCursorPosition(cursor);
    });
}

TImageListBox* ListaVariablesMarco(const char* nombre, QWidget* padre, bool multiple) {
    return controles::ListaVariables(nombre, padre, multiple);
}

// Adding the control to the group's layout makes the group its parent, so the group deletes it.
QGroupBox* EnmarcarControl(const char* nombre, const char* titulo, QWidget* contenido, QWidget* padre) {
    QGroupBox* grupo = controles::Grupo(nombre, titulo, padre);
    (new QVBoxLayout(grupo))->addWidget(contenido);
    return grupo;
}

// The column is returned without a parent; the caller has to add it to a layout, which then owns
// it.
QVBoxLayout* ColumnaFlechas(QPushButton* derecha, QPushButton* izquierda) {
    auto* flechas = new QVBoxLayout;
    flechas->addStretch();
    flechas->addWidget(derecha);
    flechas->addWidget(izquierda);
    flechas->addStretch();
    return flechas;
}

void LlenarListaVariablesMarco(TImageListBox& lista, const std::vector<int>& tipos, bool excluir) {
    std::vector<int> indices;
    for (int i = 0; i < NumVariables(); ++i) {
        const int tipo = VariablePorIndice(i)->Objeto->TipoVisual();
        const bool nombrado = std::find(tipos.begin(), tipos.end(), tipo) != tipos.end();
        // With tipos {2}, a variable of type 2 is listed and one of type 3 is not; excluir swaps
        // the two. An empty tipos lists every variable, whatever excluir says.
        if (tipos.empty() || nombrado != excluir) indices.push_back(i);
    }
    controles::LlenarListaVariables(&lista, indices);
}

// Names the study does not know are dropped. With candidates 0, 1, 2, 3 and names that resolve to
// 3 and 1, the chosen list shows 3, 1 and the available one 0, 2. A chosen name need not be among
// the candidates.
void LlenarListasElegidas(TImageListBox& disponibles, TImageListBox& elegidas, const std::vector<int>& candidatas,
                          const std::vector<std::string>& nombres) {
    std::vector<int> dentro;
    for (const std::string& nombre : nombres)
        if (const int i = IndiceVariable(nombre); i >= 0) dentro.push_back(i);
    std::vector<int> libres;
    for (const int i : candidatas)
        if (std::find(dentro.begin(), dentro.end(), i) == dentro.end()) libres.push_back(i);
    controles::LlenarListaVariables(&disponibles, libres);
    controles::LlenarListaVariables(&elegidas, dentro);
}

namespace {

// Gives the row that holds a study index, or -1. Rows shift as entries come and go, so callers
// keep indices and look the row up when they need it.
int FilaDeIndice(const QListWidget& lista, int indice) {
    for (int i = 0; i < lista.count(); ++i)
        if (lista.item(i)->data(Qt::UserRole).toInt() == indice) return i;
    return -1;
}

void AnadirCopia(const TImageListBox& origen, int fila, TImageListBox& destino) {
    destino.addItem(origen.item(fila)->clone());
    // addItem appends, so the copy is in the last row by now and its picture can be set there.
    destino.AsignarImagen(destino.count() - 1, origen.ImagenDeItem(fila));
}

// The copy comes first because it reads both the item and its picture from the source. takeItem
// hands over ownership, hence the delete, and the picture at the same row goes too so that later
// rows keep theirs.
void MoverFila(TImageListBox& origen, int fila, TImageListBox& destino) {
    AnadirCopia(origen, fila, destino);
    delete origen.takeItem(fila);
    origen.BorrarImagen(fila);
}

// Carries the entries of the indices, in that order, from one list to the other.
void MoverIndices(const std::vector<int>& indices, TImageListBox& origen, TImageListBox& destino) {
    // The row is searched again for each index. With entries 4, 7, 9, moving 4 shifts 9 from row 2
    // to row 1. Indices no longer in the list are skipped.
    for (const int indice : indices)
        if (const int fila = FilaDeIndice(origen, indice); fila >= 0) MoverFila(origen, fila, destino);
}

void BorrarSeleccionadas(TImageListBox& lista) {
    // Going from the last row to the first keeps the rows still to be visited in place after a
    // removal.
    for (int i = lista.count() - 1; i >= 0; --i) {
        if (!lista.item(i)->isSelected()) continue;
        delete lista.takeItem(i);
        lista.BorrarImagen(i);
    }
}

}  // namespace

TElectorDosListas::TElectorDosListas(QObject* padre, TImageListBox& disponibles, TImageListBox& elegidas,
                                     FormaElector forma, Qt::MouseButton arrastre)
    : disponibles_(disponibles),
      elegidas_(elegidas),
      forma_(forma),
      ordenDisponibles_(disponibles),
      ordenElegidas_(elegidas) {
    // The drop handler captures this, so the chooser must stay at the same address while drags can
    // occur. The first function refuses a drop onto the list the drag started from.
    new ArrastreListas(
        padre, {&disponibles_, &elegidas_}, [](const QListWidget* origen, const QListWidget* destino) { return origen != destino; },
        [this](QListWidget* origen, QListWidget*) {
            if (origen == &disponibles_) {
                Elegir();
            } else {
                Devolver();
            }
        },
        arrastre);
}

void TElectorDosListas::Elegir() {
    switch (forma_) {
        case FormaElector::Mover: Mover(disponibles_, elegidas_); break;
        case FormaElector::MoverEnOrdenSeleccion:
            // Tomar returns a copy and clears the selection before any row moves, so removing rows
            // cannot disturb the order being walked.
            MoverIndices(ordenDisponibles_.Tomar(), disponibles_, elegidas_);
            break;
        case FormaElector::Copiar:
            // If 5 and then 2 were selected and 2 is already chosen, just 5 is copied. The
            // available list keeps its entries, so the row looked up there exists.
            for (const int indice : ordenDisponibles_.Tomar())
                if (FilaDeIndice(elegidas_, indice) < 0)
                    AnadirCopia(disponibles_, FilaDeIndice(disponibles_, indice), elegidas_);
            break;
    }
}

void TElectorDosListas::Devolver() {
    switch (forma_) {
        case FormaElector::Mover: Mover(elegidas_, disponibles_); break;
        case FormaElector::MoverEnOrdenSeleccion: MoverIndices(ordenElegidas_.Tomar(), elegidas_, disponibles_); break;
        // Copied entries never left the available list, so returning them means deleting them
        // here.
        case FormaElector::Copiar: BorrarSeleccionadas(elegidas_); break;
    }
}

void TElectorDosListas::Mover(TImageListBox& origen, TImageListBox& destino) {
    // The row number advances past unselected entries only: after a move, the next entry has slid
    // into row i and must be tested there.
    for (int i = 0; i < origen.count();) {
        if (!origen.item(i)->isSelected()) {
            ++i;
            continue;
        }
        origen.item(i)->setSelected(false);
        MoverFila(origen, i, destino);
    }
}

void TElectorDosListas::DevolverTodas() {
    // Items and pictures are separate stores, so both are emptied.
    if (forma_ == FormaElector::Copiar) {
        elegidas_.clear();
        elegidas_.BorrarImagenes();
        return;
    }
    // The indices are copied before the moves empty the list they come from. Clearing the recorded
    // order keeps a later Devolver from starting with entries that have gone back.
    const std::vector<int> todas = Elegidas();
    ordenElegidas_.Limpiar();
    MoverIndices(todas, elegidas_, disponibles_);
}

std::vector<int> TElectorDosListas::Elegidas() const {
    std::vector<int> indices;
    for (int i = 0; i < elegidas_.count(); ++i) indices.push_back(elegidas_.item(i)->data(Qt::UserRole).toInt());
    return indices;
}

// The connection's context is the list, since this object is no QObject. Qt drops it if the list
// dies first; the destructor covers the other case. Entries already selected at this point are not
// recorded until the selection next changes.
TOrdenSeleccion::TOrdenSeleccion(QListWidget& lista)
    : lista_(lista),
      conexion_(QObject::connect(&lista_, &QListWidget::itemSelectionChanged, &lista_, [this] { Actualizar(); })) {}

// The list may outlive its order.
TOrdenSeleccion::~TOrdenSeleccion() { QObject::disconnect(conexion_); }

void TOrdenSeleccion::Limpiar() {
    // With the signals blocked Actualizar does not run, so indices_ is emptied by hand. Other
    // listeners of the list miss this change as well.
    const QSignalBlocker bloqueo(&lista_);
    lista_.clearSelection();
    indices_.clear();
}

std::vector<int> TOrdenSeleccion::Tomar() {
    std::vector<int> tomados = indices_;
    Limpiar();
    return tomados;
}

// With 5, 2 recorded and 2, 7, 8 now selected, 5 is erased and 7 and 8 are appended, giving 2, 7,
// 8. Entries selected in one single change are added in the order IndicesSeleccionados gives them.
void TOrdenSeleccion::Actualizar() {
    const std::vector<int> elegidos = controles::IndicesSeleccionados(&lista_);
    const auto Tiene = [](const std::vector<int>& v, int i) { return std::find(v.begin(), v.end(), i) != v.end(); };
    std::erase_if(indices_, [&](int i) { return !Tiene(elegidos, i); });
    for (const int i : elegidos)
        if (!Tiene(indices_, i)) indices_.push_back(i);
}

QGridLayout* TecladoCalculadora(QWidget& teclado, int columnas, const std::function<void(const std::string&)>& tecla,
                                const std::vector<BotonTeclado>& extra) {
    auto* rejilla = new QGridLayout(&teclado);
    int n = 0;
    const auto poner = [&](QPushButton* b) {
        // With 4 columns, button number 5 lands in row 1, column 1, counting from 0. columnas must
        // be above zero. The extra buttons carry on the same count, so they may start in the
        // middle of a row.
        rejilla->addWidget(b, n / columnas, n % columnas);
        ++n;
    };
    for (const TeclaCalculadora& t : kTeclasCalculadora) {
        QPushButton* b = BotonDialogo(t.texto, t.nombre, &teclado, true);
        b->setProperty("sinTraducir", true);
        const std::string texto = t.texto;
        // The callback and the text are captured by value because clicks arrive after this
        // function has returned.
        QObject::connect(b, &QPushButton::clicked, &teclado, [tecla, texto] { tecla(texto); });
        poner(b);
    }
    for (const BotonTeclado& e : extra) {
        QPushButton* b = BotonDialogo(e.texto, e.nombre, &teclado, true);
        QObject::connect(b, &QPushButton::clicked, &teclado, e.accion);
        poner(b);
    }
    return rejilla;
}

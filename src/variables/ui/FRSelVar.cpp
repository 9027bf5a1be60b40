/*
 * Lists study variables filtered by data type and returns the selection in two forms, as names
 * joined by ";" and as study indices. Elegir runs the dialog for ordinary callers, and a function
 * installed during static initialisation lets the macro interpreter use the same path. The joined
 * names are set only by btnAceptarClick, whereas Indices reads the live selection and so also
 * serves the properties button while the dialog is open.
 */
#include "variables/ui/FRSelVar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "macros/EjecutarMacro.h"
#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/FRProVar.h"
#include "variables/ui/ImagenesTipos.h"

namespace {

const char kNombre[] = "TformSelVar";
const char kTituloBorrarBases[] = "Variables a borrar bases";

QPushButton* Boton(const char* texto, const char* nombre, QWidget* padre) {
    auto* b = new QPushButton(QString::fromUtf8(texto), padre);
    b->setObjectName(QString::fromUtf8(nombre));
    return b;
}

}  // namespace

TformSelVar::TformSelVar(QWidget* owner, const TTiposVariable& tipos, bool multiple)
    : TDialogo(owner, QString::fromUtf8(kNombre)), lista_(new TImageListBox(this)) {
    setWindowTitle(QStringLiteral("Seleccionar variables"));
    lista_->setObjectName(QStringLiteral("ListBoxVar"));
    lista_->setProperty("sinTraducir", true);
    lista_->SetImageList(&ImagenesTiposVariable());
    const TEstudi& e = EstudioActual();
    for (int i : VariablesDeTipos(e, tipos)) {
        auto* item = new QListWidgetItem(QString::fromStdString(e.NombreVariable(i)), lista_);
        // The row cannot stand for the variable once the type filter drops some: row 0 may be
        // variable 5. The study index therefore travels with the item, and Indices reads it back.
        item->setData(Qt::UserRole, i);
        // Creating the item with lista_ as its parent has already appended it, so its row is
        // count() - 1.
        lista_->AsignarImagen(lista_->count() - 1, ImagenTipoVariable(e.Variable(i)->TipoVisual()));
    }
    lista_->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    QPushButton* aceptar = Boton("&Aceptar", "btnAceptar", this);
    QPushButton* cancelar = Boton("&Cancelar", "btnCancelar", this);
    QPushButton* propiedades = Boton("Enseña propiedades", "btnEnsPro", this);
    QPushButton* ayuda = Boton("Ayuda", "btnAyuda", this);
    aceptar->setDefault(true);
    auto* botones = new QVBoxLayout;
    for (QPushButton* b : {aceptar, cancelar, propiedades, ayuda}) botones->addWidget(b);
    botones->addStretch();
    auto* fila = new QHBoxLayout(this);
    fila->addWidget(lista_, 1);
    fila->addLayout(botones);
    connect(aceptar, &QPushButton::clicked, this, &TformSelVar::btnAceptarClick);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(propiedades, &QPushButton::clicked, this, &TformSelVar::btnEnsProClick);
    connect(ayuda, &QPushButton::clicked, this, &TformSelVar::btnAyudaClick);
    connect(lista_, &QListWidget::itemDoubleClicked, this, &TformSelVar::btnAceptarClick);
    resize(320, 360);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
}

bool TformSelVar::Elegir(QWidget* owner, const TTiposVariable& tipos, bool multiple, std::string& seleccion,
                         const QString& titulo) {
    TformSelVar dialogo(owner, tipos, multiple);
    // Set after construction, so it replaces the default caption that the constructor has already
    // translated. The text is used as given, and it also decides the help topic.
    if (!titulo.isEmpty()) dialogo.setWindowTitle(titulo);
    if (dialogo.exec() != QDialog::Accepted) return false;
    seleccion = dialogo.Seleccion();
    return true;
}

std::vector<int> TformSelVar::Indices() const {
    std::vector<int> indices;
    for (int i = 0; i < lista_->count(); ++i)
        if (lista_->item(i)->isSelected()) indices.push_back(lista_->item(i)->data(Qt::UserRole).toInt());
    return indices;
}

// Serves the button and a double click alike. With nothing selected it shows an error and stays
// open, so an accepted dialog always had at least one selected entry. Selecting P1 and P3 stores
// "P1;P3".
void TformSelVar::btnAceptarClick() {
    std::vector<std::string> nombres;
    for (int i = 0; i < lista_->count(); ++i)
        if (lista_->item(i)->isSelected()) nombres.push_back(lista_->item(i)->text().toStdString());
    if (nombres.empty()) {
        MostrarError("Debe seleccionar alguna variable", "Seleccionar variables");
        return;
    }
    seleccion_ = UnirNombres(nombres);
    accept();
}

void TformSelVar::btnEnsProClick() { TformProVar::Mostrar(this, EstudioActual(), Indices()); }

// Both spellings are compared because the caption may have been set by a caller either in its
// translated or in its original form.
int TformSelVar::ContextoAyudaActual() const {
    return windowTitle() == Tr(QString::fromUtf8(kTituloBorrarBases)) || windowTitle() == QString::fromUtf8(kTituloBorrarBases)
               ? kContextoAyudaBorrarBases
               : kContextoAyuda;
}

void TformSelVar::btnAyudaClick() { MostrarAyuda(ContextoAyudaActual()); }

namespace {

// The macro interpreter's "?V" (one variable) and "?VS" (several) prompts.
const bool kPreguntasMacro = [] {
    ServiciosMacroActuales().elegirVariables = [](bool varias) -> std::optional<std::vector<std::string>> {
        std::string seleccion;
        // The empty type set lists variables of every type. A cancel returns nullopt, which the
        // interpreter can tell apart from a list of names.
        if (!TformSelVar::Elegir(QApplication::activeWindow(), {}, varias, seleccion)) return std::nullopt;
        std::vector<std::string> nombres;
        std::size_t inicio = 0;
        // The loop has no condition because the last name has no ";" after it and must be stored
        // before leaving. For "P1;P3", fin is 2 and "P1" is stored, then inicio becomes 3, find
        // returns npos, substr runs to the end of the string and stores "P3", and the break ends
        // the loop.
        for (std::size_t fin = seleccion.find(';'); ; fin = seleccion.find(';', inicio)) {
            nombres.push_back(seleccion.substr(inicio, fin - inicio));
            if (fin == std::string::npos) break;
            inicio = fin + 1;
        }
        return nombres;
    };
    return true;
}();

}  // namespace

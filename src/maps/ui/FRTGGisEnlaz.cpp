/*
 * Lets the user open a map file, preview it, compare it with the study and store the link between
 * the map and a study variable. The controls that need a map stay disabled until btnAbrirClick has
 * loaded one; from then on globe_ holds its layer and the read-only edit its path, and the other
 * handlers work from these two. The shared link is written only on accepting, so cancelling leaves
 * it as it was.
 */
#include "maps/ui/FRTGGisEnlaz.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "maps/EnlaceMapa.h"
#include "maps/RejillaInfoMapa.h"
#include "maps/ui/FRTGGisGrid.h"
#include "maps/ui/FRTGGisSHP.h"
#include "maps/ui/GloboMapa.h"
#include "shell/ShellServices.h"
#include "shell/ui/Botones.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"

namespace {

const char kNombre[] = "TFormTGGISEnlaz";
constexpr int kAyuda = 60;
constexpr double kMargen = 1.5;
constexpr double kPasoZoom = 1.2;

std::string Titulo() { return kTituloEnlace; }

}  // namespace

TFormTGGISEnlaz::TFormTGGISEnlaz(QWidget* owner, SelectorMapa selector)
    : TDialogo(owner, kNombre, kAyuda), selector_(std::move(selector)) {
    editLibGIS_ = new QLineEdit(this);
    editLibGIS_->setReadOnly(true);
    editLibGIS_->setProperty("sinTraducir", true);
    comboCampo_ = new QComboBox(this);
    comboCampo_->setProperty("sinTraducir", true);
    for (const std::string& nombre : CandidatosEnlace()) comboCampo_->addItem(QString::fromStdString(nombre));
    // With no candidates the combo stays without a current entry and its text is empty.
    comboCampo_->setCurrentIndex(0);
    btnAbrir_ = BotonTabla(this, "btnAbrir", "Abrir...", "Abrir mapa");
    globe_ = new GloboMapa(this);
    globe_->setMinimumSize(480, 320);
    // A starting projection for the empty view; opening a file sets it again from that file.
    globe_->Vista().FijarProyeccion(ClaseProyeccion::Mercator);
    btnComprobar_ = BotonTabla(this, "btnComprobar", "Com&probar", nullptr);
    btnDatos_ = BotonTabla(this, "btnDatos", "&Ver datos", nullptr);
    btnZoomOut_ = BotonTabla(this, "btnZoomOut", "Reducir", "Reducir tamaño");
    btnZoomIn_ = BotonTabla(this, "btnZoomIn", "Ampliar", "Ampliar tamaño");
    btnAceptar_ = BotonTabla(this, "btnAceptar", "&Aceptar", nullptr);
    btnAceptar_->setDefault(true);
    btnCancelar_ = BotonTabla(this, "btnCancelar", "&Cancelar", nullptr);
    btnAyuda_ = BotonTabla(this, "btnAyuda", "A&yuda", "Ayuda");

    auto* fichero = new QHBoxLayout;
    fichero->addWidget(editLibGIS_, 1);
    fichero->addWidget(btnAbrir_);
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Nombre mapa"), fichero);
    campos->addRow(QStringLiteral("Campo de enlace"), comboCampo_);
    auto* botonesMapa = new QHBoxLayout;
    for (QPushButton* b : {btnComprobar_, btnDatos_, btnZoomOut_, btnZoomIn_}) botonesMapa->addWidget(b);
    botonesMapa->addStretch();
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    for (QPushButton* b : {btnAceptar_, btnCancelar_, btnAyuda_}) botones->addWidget(b);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(campos);
    columna->addWidget(globe_, 1);
    columna->addLayout(botonesMapa);
    columna->addLayout(botones);

    connect(btnAbrir_, &QPushButton::clicked, this, &TFormTGGISEnlaz::btnAbrirClick);
    connect(btnComprobar_, &QPushButton::clicked, this, &TFormTGGISEnlaz::btnComprobarClick);
    connect(btnDatos_, &QPushButton::clicked, this, &TFormTGGISEnlaz::btnDatosClick);
    connect(btnZoomOut_, &QPushButton::clicked, this, &TFormTGGISEnlaz::btnZoomOutClick);
    connect(btnZoomIn_, &QPushButton::clicked, this, &TFormTGGISEnlaz::btnZoomInClick);
    connect(btnAceptar_, &QPushButton::clicked, this, &TFormTGGISEnlaz::btnAceptarClick);
    connect(btnCancelar_, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAyuda_, &QPushButton::clicked, this, [] { MostrarAyuda(kAyuda); });
    // No map is loaded yet. The button that opens one, Cancel and Help are not in the disabled
    // group, so there is always a way on or out.
    HabilitarMapa(false);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(640, 520);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
    setWindowTitle(Tr(QString::fromUtf8(kTituloEnlace)));
}

void TFormTGGISEnlaz::HabilitarMapa(bool habilitado) {
    for (QWidget* w : std::initializer_list<QWidget*>{comboCampo_, btnAceptar_, btnComprobar_, btnZoomIn_, btnZoomOut_, btnDatos_})
        w->setEnabled(habilitado);
}

void TFormTGGISEnlaz::btnAbrirClick() {
    // A selector given to the constructor takes the place of the file dialog. With either one, an
    // empty string means that nothing was chosen.
    const QString elegido =
        selector_ ? selector_()
                  : PedirFichero(this, ModoFichero::Abrir, Tr(QStringLiteral("Abrir mapa")), QString(),
                                 Tr(QStringLiteral("Mapinfo (*.mif *.MIF);;ESRI Shapefiles (*.shp *.SHP)")));
    if (!elegido.isEmpty()) {
        CargaCapa carga = CargarCapa(elegido.toStdString());
        // Returns before anything is touched, so after a failed load the previous map, its path
        // and the enabled controls remain.
        if (!carga.Correcta()) {
            MostrarError(carga.Mensaje(), Titulo());
            return;
        }
        // The old layer is removed only once the new one has loaded. The path is set along with
        // the layer because btnDatosClick and btnAceptarClick take the file from the edit.
        globe_->Vaciar();
        globe_->FijarCapa(std::move(carga.capa));
        editLibGIS_->setText(elegido);
        HabilitarMapa(true);
        globe_->Vista().ProyeccionDeFichero(elegido.toStdString());
    }
    // Also reached when the choice was cancelled, in which case the current map is fitted again
    // and any zoom is lost.
    globe_->AjustarConMargen(kMargen);
}

void TFormTGGISEnlaz::btnZoomInClick() { globe_->Zoom(kPasoZoom); }

// The reciprocal of the enlarging step, so one click on each button returns to the same scale.
void TFormTGGISEnlaz::btnZoomOutClick() { globe_->Zoom(1.0 / kPasoZoom); }

void TFormTGGISEnlaz::btnComprobarClick() {
    // The variable is looked up by the name shown in the combo; a negative index means it was not
    // found, and nothing is counted.
    const int variable = IndiceVariable(comboCampo_->currentText().toStdString());
    if (variable < 0) {
        MostrarError(kSinCampoEnlace, Titulo());
        return;
    }
    // Counts the study's records that correspond to the map, given the number of objects in the
    // layer, and sets that count against the total number of records.
    const int enMapa = RegistrosEnMapa(variable, static_cast<int>(globe_->Capa().objetos.size()));
    MostrarMensaje(TextoComprobacion(enMapa, NumRegistros()), Titulo());
}

void TFormTGGISEnlaz::btnDatosClick() {
    const std::string fichero = editLibGIS_->text().toStdString();
    // The file decides what can be shown: the objects of the layer already loaded, the fields read
    // again from the file by name, or just a message.
    switch (DatosDeFichero(fichero)) {
    case DatosDeMapa::Objetos: {
        TFormTGGISGrid rejilla(this, RejillaDeObjetos(globe_->Capa()));
        rejilla.exec();
        return;
    }
    case DatosDeMapa::CamposShp: {
        TFormTGGisSHP campos(this, fichero);
        // Shown only if its table could be opened; otherwise the handler ends without opening a
        // window.
        if (campos.TablaAbierta()) campos.exec();
        return;
    }
    case DatosDeMapa::NoDisponible: MostrarMensaje(kDatosNoDisponibles, Titulo()); return;
    }
}

void TFormTGGISEnlaz::btnAceptarClick() {
    // A reference to the shared link, so both assignments take effect at once, before the message
    // is shown and the dialog closes.
    EnlaceMapa& enlace = EnlaceActual();
    enlace.FicheroGIS = editLibGIS_->text().toStdString();
    enlace.CampoEnlaceGIS = comboCampo_->currentText().toStdString();
    MostrarMensaje(TextoEnlazado(enlace.FicheroGIS, enlace.CampoEnlaceGIS), Titulo());
    accept();
}

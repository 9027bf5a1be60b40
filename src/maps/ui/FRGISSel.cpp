/*
 * Builds the selection dialogs of the vector map. The ones that change selections hold the
 * TMapaVectorial by reference and write straight into its slots, so the map must outlive them.
 * Their lists carry slot names, and a row leads back to its slot through BuscarSeleccion on its
 * text, so row texts and slot names have to stay equal. The properties dialog knows no map:
 * TFormGISSelOpe fills its fields before exec and reads them back after OK.
 */
#include "maps/ui/FRGISSel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "maps/ui/MuestraColor.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Botones.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"

std::vector<std::string> NombresSelecciones(const TMapaVectorial& mapa) {
    std::vector<std::string> nombres;
    // Slots count from 1 and the last one, kSelecciones, is included. With seleccionActual at 3
    // the result is the names of slots 1, 2 and 3; with 0 it is empty.
    for (int s = 1; s <= mapa.seleccionActual && s <= kSelecciones; ++s)
        nombres.push_back(mapa.selecciones[static_cast<std::size_t>(s)].nombre);
    return nombres;
}

TFormGISSelProps::TFormGISSelProps(QWidget* owner) : TDialogo(owner, QStringLiteral("TFormGISSelProps"), 60) {
    editNom_ = new QLineEdit(this);
    editNom_->setObjectName(QStringLiteral("EditNom"));
    editNom_->setProperty("sinTraducir", true);
    shapeCol_ = new MuestraColor("ShapeCol", kAzulWindows, this);
    checkVis_ = new QCheckBox(QStringLiteral("Visible"), this);
    checkVis_->setObjectName(QStringLiteral("CheckVis"));
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Nombre"), editNom_);
    campos->addRow(QStringLiteral("Color"), shapeCol_);
    campos->addRow(checkVis_);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(campos);
    columna->addLayout(FilaAceptarCancelar(this, [this] { accept(); }));
    RestaurarGeometria(this, QStringLiteral("TFormGISSelProps"));
    TraducirFormulario(this);
    // Set after TraducirFormulario and put through Tr on its own.
    setWindowTitle(Tr(QStringLiteral("Propiedades de selección")));
}

TFormGISGesSel::TFormGISGesSel(QWidget* owner, TMapaVectorial& mapa)
    : DialogoBorrarSelecciones(owner, "TFormGISGesSel", NombresSelecciones(mapa)), mapa_(mapa) {}

void TFormGISGesSel::btnAceptarClick() {
    // Taking a row out moves the later ones up, so the rows must come from the highest down: with
    // rows 4 and 1 chosen, removing 4 leaves 1 where it was.
    for (int fila : Elegidas()) {
        QListWidgetItem* item = ListBoxSel()->item(fila);
        mapa_.VaciarSeleccion(mapa_.BuscarSeleccion(item->text().toStdString()));
        delete ListBoxSel()->takeItem(fila);
    }
    accept();
}

// The name proposed for the result carries the next number: with seleccionActual at 3 it ends in
// 4.
TFormGISSelOpe::TFormGISSelOpe(QWidget* owner, TMapaVectorial& mapa)
    : DialogoOperarSelecciones(owner, "TFormGISSelOpe", NombresSelecciones(mapa),
                               Traducir("Selección") + " " + numfmt::IntToStr(mapa.seleccionActual + 1), kAzulWindows),
      mapa_(mapa) {
    connect(ListBoxSel(), &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { ListBoxSelDblClick(ListBoxSel()->row(item)); });
}

void TFormGISSelOpe::btnAceptarClick() {
    // Returning without accept() keeps the dialog open for the missing name.
    if (EditSel1()->text().isEmpty() || EditSel2()->text().isEmpty()) {
        MostrarError("Ha de introducir las selecciones", "Operar con selecciones");
        return;
    }
    const int a = mapa_.BuscarSeleccion(EditSel1()->text().toStdString());
    const int b = mapa_.BuscarSeleccion(EditSel2()->text().toStdString());
    switch (Operacion()) {
    case OperacionSelecciones::Union: creada_ = mapa_.UnirSelecciones(a, b); break;
    case OperacionSelecciones::Interseccion: creada_ = mapa_.IntersecarSelecciones(a, b); break;
    case OperacionSelecciones::Diferencia: creada_ = mapa_.RestarSelecciones(a, b); break;
    }
    // This relies on the operation having moved seleccionActual to the slot it made. Without a
    // result no slot is touched, yet the dialog still closes with OK, so a caller must ask
    // Creada() and not the dialog result.
    if (creada_) {
        SeleccionMapa& nueva = mapa_.selecciones[static_cast<std::size_t>(mapa_.seleccionActual)];
        nueva.nombre = EditNomNue()->text().toStdString();
        nueva.color = ShapeCol()->Color();
    }
    accept();
}

void TFormGISSelOpe::ListBoxSelDblClick(int fila) {
    if (fila < 0 || fila >= ListBoxSel()->count()) return;
    const int ranura = mapa_.BuscarSeleccion(ListBoxSel()->item(fila)->text().toStdString());
    if (ranura < 0) return;
    // A reference into the map: the assignments after exec change the slot itself, while a cancel
    // returns before them and leaves it as it was.
    SeleccionMapa& sel = mapa_.selecciones[static_cast<std::size_t>(ranura)];
    TFormGISSelProps propiedades(this);
    propiedades.EditNom()->setText(QString::fromStdString(sel.nombre));
    propiedades.ShapeCol()->FijarColor(sel.color);
    propiedades.CheckVis()->setChecked(sel.visible);
    if (propiedades.exec() != QDialog::Accepted) return;
    sel.nombre = propiedades.EditNom()->text().toStdString();
    sel.color = propiedades.ShapeCol()->Color();
    sel.visible = propiedades.CheckVis()->isChecked();
    // The row must follow a rename, since the next lookup of this entry searches by its text.
    ListBoxSel()->item(fila)->setText(QString::fromStdString(sel.nombre));
}

TFormGISIntParam::TFormGISIntParam(QWidget* owner, int tipo, std::vector<double>& limites)
    : DialogoParametrosIntervalos(owner, "TFormGISIntParam", tipo, limites, 105) {
    shapeColor_ = new MuestraColor("ShapeColor", 0x00FF00, this);
    radioDegCre_ = new QRadioButton(QStringLiteral("Degradado creciente"), this);
    radioDegCre_->setObjectName(QStringLiteral("RadioDegCre"));
    radioDegDec_ = new QRadioButton(QStringLiteral("Degradado decreciente"), this);
    radioDegDec_->setObjectName(QStringLiteral("RadioDegDec"));
    radioDegCre_->setChecked(true);
    auto* fila = new QHBoxLayout;
    auto* color = new QFormLayout;
    color->addRow(QStringLiteral("Color"), shapeColor_);
    fila->addLayout(color);
    fila->addWidget(radioDegCre_);
    fila->addWidget(radioDegDec_);
    ZonaColores()->addLayout(fila);
    // Called last, once the colour row is in place.
    Terminar();
}

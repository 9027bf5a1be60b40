/*
 * Provides the dialog that combines two legend selections and the one that chooses how many maps
 * go on a printed sheet. The first passes its fields to the model and turns the result into a
 * message, a rejection or an acceptance. The second recalculates its sheet count whenever a radio
 * button changes, and the caller reads the choice from it afterwards.
 */
#include "maps/ui/FRTGGISSel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "maps/ImpresionMapa.h"
#include "maps/ui/MuestraColor.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Botones.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"

namespace {

constexpr const char* kTituloOperar = "Operar con selecciones";

}  // namespace

TFormTGGISSelOpe::TFormTGGISSelOpe(QWidget* owner, MapaTematico& modelo)
    : DialogoOperarSelecciones(owner, "TFormTGGISSelOpe", modelo.SeleccionesMapa, modelo.NombreNuevaCombinada(),
                               kColorSeleccion),
      modelo_(modelo) {}

void TFormTGGISSelOpe::btnAceptarClick() {
    // The model checks the operands and the name and creates the selection; the dialog only
    // interprets the result.
    const ResultadoCombinacion r =
        modelo_.Combinar(EditSel1()->text().toStdString(), EditSel2()->text().toStdString(), Operacion(),
                         EditNomNue()->text().toStdString(), ShapeCol()->Color());
    switch (r) {
    case ResultadoCombinacion::FaltanSelecciones: MostrarError("Ha de introducir las selecciones", kTituloOperar); return;
    case ResultadoCombinacion::NombreExiste: MostrarError("El texto ya existe para un intervalo", kTituloOperar); return;
    case ResultadoCombinacion::Limite:
        MostrarError(kMasSelecciones, kTituloOperar);
        // At the limit no correction of the fields would help, so the dialog closes, and as
        // rejected, which keeps the map window from refreshing its legend.
        reject();
        return;
    // An empty combination is accepted without a message, just like one that was created.
    case ResultadoCombinacion::Vacia:
    case ResultadoCombinacion::Creada: accept(); return;
    }
}

TFormTGGISImpPag::TFormTGGISImpPag(QWidget* owner, int paginas, const QString& titulo)
    : TDialogo(owner, QStringLiteral("TFormTGGISImpPag"), 60), paginas_(paginas) {
    labelNumPag_ = new QLabel(this);
    labelNumPag_->setObjectName(QStringLiteral("LabelNumPag"));
    labelNumPag_->setProperty("sinTraducir", true);
    auto* grupo = new QGroupBox(QStringLiteral("Gráficos/Página"), this);
    auto* radios = new QVBoxLayout(grupo);
    const char* textos[] = {"1 Gráfico/Página", "2 Gráficos/Página", "4 Gráficos/Página"};
    const char* nombres[] = {"radioUna", "radioDos", "radioCuatro"};
    for (std::size_t i = 0; i < radios_.size(); ++i) {
        radios_[i] = new QRadioButton(QString::fromUtf8(textos[i]), grupo);
        radios_[i]->setObjectName(QString::fromLatin1(nombres[i]));
        radios->addWidget(radios_[i]);
        connect(radios_[i], &QRadioButton::toggled, this, [this] { EscribirHojas(); });
    }
    radios_[0]->setChecked(true);
    // Only useful layouts can be chosen: 1 map allows one per sheet, 2 maps allow one or two, and
    // from 3 maps four per sheet is also offered.
    radios_[1]->setEnabled(paginas > 1);
    radios_[2]->setEnabled(paginas > 2);
    QHBoxLayout* botones = FilaAceptarCancelar(this, [this] { accept(); });
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(labelNumPag_);
    columna->addWidget(grupo);
    columna->addWidget(new QLabel(QStringLiteral("Si pulsamos cancelar aparecerá"), this));
    columna->addWidget(new QLabel(QStringLiteral("un gráfico por página"), this));
    columna->addLayout(botones);
    RestaurarGeometria(this, QStringLiteral("TFormTGGISImpPag"));
    TraducirFormulario(this);
    // Set after the form has been translated, as the caller supplies the finished title.
    setWindowTitle(titulo);
    setProperty("sinTraducir", true);
    EscribirHojas();
}

int TFormTGGISImpPag::MapasPorHoja() const {
    // Falls back to 1 when neither of the other buttons is checked.
    if (radios_[2]->isChecked()) return 4;
    return radios_[1]->isChecked() ? 2 : 1;
}

int TFormTGGISImpPag::Hojas() const { return HojasMapa(paginas_, MapasPorHoja()); }

void TFormTGGISImpPag::EscribirHojas() {
    // The array starts out null and is filled one by one, while Hojas() needs the last two
    // buttons; this covers a signal arriving before they exist.
    if (!radios_[2]) return;
    labelNumPag_->setText(Tr(QStringLiteral("Número de páginas: ")) + QString::number(Hojas()));
}

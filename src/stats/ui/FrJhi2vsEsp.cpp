#include "stats/ui/FrJhi2vsEsp.h"

#include <QBoxLayout>
#include <QPushButton>

#include "model/ui/ImageListBox.h"
#include "output/DocumentoResultados.h"
#include "shell/ui/Traductor.h"
#include "stats/Jhi2vsEsp.h"
#include "stats/SalidaEstadisticos.h"
#include "variables/ui/ControlesDialogo.h"

TFormJhi2vsEsp::TFormJhi2vsEsp(QWidget* owner)
    : TDialogoFrecuencias(owner, QStringLiteral("TFormJhi2vsEsp"), kTituloJhi2, 4, {}) {
    bitBtn1_ = controles::Boton("BitBtn1", "Teórica  ->  Esperada", this);
    connect(bitBtn1_, &QPushButton::clicked, this, &TFormJhi2vsEsp::BitBtn1Click);
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    fila->addWidget(bitBtn1_);
    Cuerpo()->addLayout(fila);
    TraducirFormulario(this);
}

void TFormJhi2vsEsp::BitBtn1Click() {
    std::vector<FilaFrecuencias> filas = FilasRejilla();
    const auto esperadas = CalcularEsperadas(filas);
    if (!esperadas) return;
    for (std::size_t i = 0; i < filas.size(); ++i) filas[i][3] = (*esperadas)[i];
    PonerFilas(filas);
}

void TFormJhi2vsEsp::btnAceptarClick() {
    SalidaResultados salida;
    FinJhi2 fin;
    if (listboxCol()->count() > 0) {
        listboxCol()->setCurrentRow(0);
        listboxCol()->item(0)->setSelected(true);
        if (!listboxColClick()) return;
        fin = EjecutarJhi2Variables(Lista().Registros(), salida);
    } else {
        fin = EjecutarJhi2Rejilla(FilasRejilla(), salida);
    }
    if (fin != FinJhi2::Cerrar) return;
    if (VistaResultados* vista = Resultados().Vista()) vista->MostrarVentana();
    accept();
}

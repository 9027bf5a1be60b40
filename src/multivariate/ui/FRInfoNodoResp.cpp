/*
 * Builds one label per figure of a tree node and then hides those that do not apply. All the work
 * is done in the constructor: the texts are composed and translated first, the labels take them by
 * number, and a separate order places them in the column.
 */
#include "multivariate/ui/FRInfoNodoResp.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/StringUtils.h"
#include "multivariate/ArbolRespuestas.h"
#include "shell/Traduccion.h"
#include "shell/ui/Traductor.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Propietats.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAltoSinEstadisticos = 170;

std::string T(const char* texto) { return Traducir(texto); }

}  // namespace

TFormInfoNodoResp::TFormInfoNodoResp(QWidget* owner, const TNodoResp& n, bool estadisticos)
    : TDialogo(owner, QStringLiteral("TFormInfoNodoResp")) {
    setWindowTitle(QStringLiteral("Información del nodo"));
    // Decimals of the statistics come from the study's options; the counts are written with none.
    const int dec = EstudioActual().Opciones.DecEst;
    const auto numero = [dec](double x) { return FormatearReal(dec, true, x); };
    // Indexed by label number less one, so textos[9] is Label10. The root has no parent, and its
    // entries 2 and 3 stay empty instead of reading through a null pointer.
    const std::string textos[10] = {
        CondicionNodoResp(n),
        T("Frecuencia") + " :" + FormatearReal(0, true, n.total),
        n.padre ? T("Total") + " " + FormatearReal(0, true, n.padre->frecuencia) : std::string(),
        n.padre ? T("% ") + T("Total") + " : " + PorcentajeNodoResp(n) : std::string(),
        T("Media") + " : " + numero(n.media),
        T("Desviación típica") + " " + numero(n.desviacion),
        T("% Varianza explicada") + " " + numero(n.varianza),
        T("Máximo") + " : " + numero(n.maximo),
        T("Mínimo") + " : " + numero(n.minimo),
        T("Suma :") + " " + numero(n.suma)};
    auto* columna = new QVBoxLayout(this);
    // Label10 (the sum) stands before the mean.
    const int orden[10] = {0, 1, 2, 3, 9, 4, 5, 6, 7, 8};
    for (int i = 0; i < 10; ++i) {
        etiquetas_[i] = new QLabel(QString::fromStdString(textos[i]), this);
        etiquetas_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        etiquetas_[i]->setProperty("sinTraducir", true);
        // A root without statistics shows Label1 and Label2; a parent adds Label3 and Label4, and
        // the statistics add Label5 to Label10.
        etiquetas_[i]->setVisible(i < 2 || (i < 4 && n.padre) || (i >= 4 && estadisticos));
    }
    for (int i : orden) columna->addWidget(etiquetas_[i]);
    columna->addStretch(1);
    QPushButton* aceptar = BotonDialogo("&Aceptar", "btnAceptar", this);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    columna->addWidget(aceptar, 0, Qt::AlignRight);
    TraducirFormulario(this);
    if (!estadisticos) resize(width(), kAltoSinEstadisticos);
}

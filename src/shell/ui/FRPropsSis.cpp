#include "shell/ui/FRPropsSis.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"

namespace {

const char kNombre[] = "TFormPropsSis";

QWidget* NuevaHoja(QTabWidget* paginas, const QString& titulo) {
    auto* hoja = new QWidget(paginas);
    new QFormLayout(hoja);
    paginas->addTab(hoja, titulo);
    return hoja;
}

QFormLayout* Form(QWidget* hoja) { return static_cast<QFormLayout*>(hoja->layout()); }

QSpinBox* NuevosDias(QWidget* hoja, const QString& titulo) {
    auto* dias = new QSpinBox(hoja);
    dias->setRange(1, kMaxDiasAviso);
    Form(hoja)->addRow(titulo, dias);
    return dias;
}

}  // namespace

TFormPropsSis::TFormPropsSis(QWidget* owner, int pagina)
    : TDialogo(owner, kNombre, kAyudaPropsSis), opciones_(LeerOpcionesSistema()), paginas_(new QTabWidget(this)) {
    setWindowTitle(QStringLiteral("Opciones del sistema"));
    QWidget* general = NuevaHoja(paginas_, QStringLiteral("General"));
    modo_ = new QComboBox(general);
    modo_->addItems({QStringLiteral("Página HTML"), QStringLiteral("Word"), QStringLiteral("Excel")});
    Form(general)->addRow(QStringLiteral("Edición de resultados"), modo_);
    NuevaCasilla(general, QStringLiteral("Puntos de relleno en las etiquetas"), &OpcionesSistema::puntosRelleno);

    QWidget* graficos = NuevaHoja(paginas_, QStringLiteral("Gráficos"));
    NuevaCasilla(graficos, QStringLiteral("Rejilla horizontal"), &OpcionesSistema::rejillaHorizontal);
    NuevaCasilla(graficos, QStringLiteral("Rejilla vertical"), &OpcionesSistema::rejillaVertical);
    NuevaCasilla(graficos, QStringLiteral("Leyenda del eje X"), &OpcionesSistema::leyendaX);
    NuevaCasilla(graficos, QStringLiteral("Leyenda del eje Y"), &OpcionesSistema::leyendaY);

    QWidget* internet = NuevaHoja(paginas_, QStringLiteral("Internet"));
    NuevaCasilla(internet, QStringLiteral("Buscar actualizaciones automáticamente"), &OpcionesSistema::actualizarAuto);
    actuDias_ = NuevosDias(internet, QStringLiteral("Cada (días)"));
    NuevaCasilla(internet, QStringLiteral("Mostrar noticias automáticamente"), &OpcionesSistema::noticiasAuto);
    NuevaCasilla(internet, QStringLiteral("Sólo las novedades"), &OpcionesSistema::soloNovedades);
    newsDias_ = NuevosDias(internet, QStringLiteral("Noticias cada (días)"));
    usuario_ = new QLineEdit(internet);
    Form(internet)->addRow(QStringLiteral("Usuario"), usuario_);

    MontarDialogoPaginas(this, paginas_, pagina, kNombre, [this] { btnAceptarClick(); },
                         [this] { btnAyudaClick(); });
    TraducirFormulario(this);
    FormShow();
}

QCheckBox* TFormPropsSis::NuevaCasilla(QWidget* hoja, const QString& titulo, bool OpcionesSistema::*campo) {
    auto* casilla = new QCheckBox(titulo, hoja);
    Form(hoja)->addRow(casilla);
    casillas_.emplace_back(campo, casilla);
    return casilla;
}

QCheckBox* TFormPropsSis::Casilla(bool OpcionesSistema::*campo) const {
    for (const auto& [c, casilla] : casillas_)
        if (c == campo) return casilla;
    return nullptr;
}

void TFormPropsSis::FormShow() {
    FijarContextoAyuda(kAyudaPropsSis);
    modo_->setCurrentIndex(opciones_.modoEditResult);
    for (const auto& [campo, casilla] : casillas_) casilla->setChecked(opciones_.*campo);
    actuDias_->setValue(opciones_.actualizarDias);
    newsDias_->setValue(opciones_.noticiasDias);
    usuario_->setText(QString::fromStdString(opciones_.usuario));
}

void TFormPropsSis::btnAceptarClick() {
    opciones_.modoEditResult = modo_->currentIndex();
    for (const auto& [campo, casilla] : casillas_) opciones_.*campo = casilla->isChecked();
    opciones_.actualizarDias = actuDias_->value();
    opciones_.noticiasDias = newsDias_->value();
    opciones_.usuario = usuario_->text().toStdString();
    GuardarOpcionesSistema(opciones_);
    accept();
}

void TFormPropsSis::btnAyudaClick() { MostrarAyuda(kAyudaPropsSis); }


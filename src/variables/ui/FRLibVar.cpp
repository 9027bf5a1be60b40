#include "variables/ui/FRLibVar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/LibreriaVariables.h"
#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/FRLlibVars1.h"
#include "variables/ui/ImagenesTipos.h"

namespace {

const char kNombre[] = "TformLibVar";
const char kBorrar[] = "¿ Está seguro que quiere borrar las variables seleccionadas ?";

}  // namespace

TDialogosLibreria DialogosLibreria(QWidget* owner) {
    TDialogosLibreria d;
    d.ElegirEntradas = [owner](const std::string& fichero, TLibVar& libreria, std::vector<int>& elegidas) {
        TformLibVar dialogo(owner, fichero, libreria);
        if (dialogo.exec() != QDialog::Accepted) return false;
        elegidas = dialogo.Elegidas();
        return true;
    };
    d.CopiarDeEstudio = [owner](TEstudi& libreria) {
        TFormLlibVars1 dialogo(owner, libreria);
        dialogo.exec();
    };
    return d;
}

void LlenarCodigosLibreria(TImageListBox& lista, const std::vector<LineaCodigoLibreria>& lineas) {
    lista.clear();
    lista.BorrarImagenes();
    for (const LineaCodigoLibreria& l : lineas) {
        lista.addItem(QString::fromStdString(l.texto));
        if (l.cabecera) lista.AsignarImagen(lista.count() - 1, ImagenTipoVariable(l.tipo));
    }
}

std::vector<int> FilasElegidas(const QListWidget& lista) {
    std::vector<int> filas;
    for (int i = 0; i < lista.count(); ++i)
        if (lista.item(i)->isSelected()) filas.push_back(i);
    return filas;
}

QPushButton* MontarLibreria(TDialogo* d, TImageListBox* variables, TImageListBox* codigos) {
    for (auto [lista, nombre] : {std::pair{variables, "listboxVar"}, std::pair{codigos, "listboxCod"}}) {
        lista->setObjectName(QString::fromUtf8(nombre));
        lista->setProperty("sinTraducir", true);
        lista->SetImageList(&ImagenesTiposVariable());
    }
    variables->setSelectionMode(QAbstractItemView::ExtendedSelection);
    codigos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* listas = new QHBoxLayout;
    for (auto [lista, titulo] : {std::pair{variables, "Variables"}, std::pair{codigos, "Códigos"}}) {
        auto* columna = new QVBoxLayout;
        columna->addWidget(new QLabel(QString::fromUtf8(titulo), d));
        columna->addWidget(lista, 1);
        listas->addLayout(columna, 1);
    }
    auto* botones = new QHBoxLayout;
    auto* borrar = new QPushButton(QStringLiteral("Eliminar variables"), d);
    borrar->setObjectName(QStringLiteral("btnBorrar"));
    borrar->setToolTip(QStringLiteral("Eliminar variables"));
    botones->addWidget(borrar);
    botones->addStretch();
    for (auto [texto, nombre] : {std::pair{"&Aceptar", "btnAceptar"}, std::pair{"&Cancelar", "btnCancelar"}}) {
        auto* b = new QPushButton(QString::fromUtf8(texto), d);
        b->setObjectName(QString::fromUtf8(nombre));
        botones->addWidget(b);
    }
    auto* columna = new QVBoxLayout(d);
    columna->addLayout(listas, 1);
    columna->addLayout(botones);
    d->resize(560, 360);
    return borrar;
}

TformLibVar::TformLibVar(QWidget* owner, const std::string& fichero, TLibVar& libreria)
    : TDialogo(owner, QString::fromUtf8(kNombre), kContextoAyuda),
      fichero_(fichero),
      libreria_(libreria),
      variables_(new TImageListBox(this)),
      codigos_(new TImageListBox(this)) {
    setWindowTitle(QStringLiteral("Librería de variables - "));
    QPushButton* borrar = MontarLibreria(this, variables_, codigos_);
    auto* ayuda = new QPushButton(QStringLiteral("Ayuda"), this);
    ayuda->setObjectName(QStringLiteral("btnAyuda"));
    layout()->itemAt(1)->layout()->addWidget(ayuda);
    connect(borrar, &QPushButton::clicked, this, &TformLibVar::btnBorrarClick);
    connect(findChild<QPushButton*>(QStringLiteral("btnAceptar")), &QPushButton::clicked, this,
            &TformLibVar::btnAceptarClick);
    connect(findChild<QPushButton*>(QStringLiteral("btnCancelar")), &QPushButton::clicked, this, &QDialog::reject);
    connect(ayuda, &QPushButton::clicked, this, [] { MostrarAyuda(kContextoAyuda); });
    connect(variables_, &QListWidget::itemSelectionChanged, this, &TformLibVar::listboxVarClick);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
    setWindowTitle(windowTitle() + QString::fromStdString(fichero));
    FormShow();
}

void TformLibVar::FormShow() {
    variables_->clear();
    variables_->BorrarImagenes();
    for (const TEntradaLibVar& e : libreria_.Entradas()) {
        variables_->addItem(QString::fromStdString(LineaEntradaLibreria(e)));
        variables_->AsignarImagen(variables_->count() - 1, ImagenTipoVariable(e.Tipo));
    }
    codigos_->clear();
}

std::vector<int> TformLibVar::Elegidas() const { return FilasElegidas(*variables_); }

void TformLibVar::listboxVarClick() { LlenarCodigosLibreria(*codigos_, CodigosEntradas(libreria_, Elegidas())); }

void TformLibVar::btnBorrarClick() {
    const std::vector<int> elegidas = Elegidas();
    if (elegidas.empty() || Preguntar(kBorrar, kTituloLibreria) != kRespuestaSi) return;
    BorrarEntradasLibreria(libreria_, fichero_, elegidas);
    FormShow();
}

void TformLibVar::btnAceptarClick() {
    if (Elegidas().empty()) {
        MostrarError("Debe seleccionar al menos una variable", kTituloLibreria);
        return;
    }
    accept();
}

#include "variables/ui/FRProVar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ui/ImageList.h"
#include "model/ui/StringGrid.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/Estudi.h"
#include "variables/SelVar.h"
#include "variables/ui/ImagenesTipos.h"

namespace {

const char kNombre[] = "TformProVar";
constexpr int kAnchos[3] = {152, 102, 77};
const char* const kTitulos[3] = {"Nombre", "Código", "Marca clase"};

QLineEdit* Campo(QWidget* padre, const char* nombre) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromUtf8(nombre));
    e->setReadOnly(true);
    e->setProperty("sinTraducir", true);
    return e;
}

}  // namespace

TformProVar::TformProVar(QWidget* owner, const TEstudi& estudio, int indice)
    : TDialogo(owner, QString::fromUtf8(kNombre)),
      imagen_(new QLabel(this)),
      nombre_(Campo(this, "EditNombre")),
      tipo_(Campo(this, "EditTipo")),
      texto_(Campo(this, "EditTE")),
      grupo_(Campo(this, "EditGrupo")),
      etiCampo_(new QLabel(QStringLiteral("Campo"), this)),
      campo_(Campo(this, "EditCampo")),
      etiDecimales_(new QLabel(QStringLiteral("Decimales"), this)),
      decimales_(Campo(this, "EditDecimales")),
      grid_(new TStringGrid(this)) {
    setWindowTitle(QStringLiteral("Propiedades de variable"));
    auto* datos = new QFormLayout;
    datos->addRow(QStringLiteral("Nombre"), nombre_);
    datos->addRow(QStringLiteral("Tipo"), tipo_);
    datos->addRow(QStringLiteral("Texto extra"), texto_);
    datos->addRow(QStringLiteral("Grupo"), grupo_);
    datos->addRow(etiCampo_, campo_);
    datos->addRow(etiDecimales_, decimales_);
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(datos, 1);
    arriba->addWidget(imagen_, 0, Qt::AlignTop);
    auto* codigos = new QGroupBox(QStringLiteral("Códigos"), this);
    auto* capaCodigos = new QVBoxLayout(codigos);
    capaCodigos->addWidget(grid_);
    grid_->setObjectName(QStringLiteral("gridCod"));
    grid_->SetColCount(3);
    grid_->SetFixedRows(1);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(arriba);
    columna->addWidget(codigos, 1);
    for (QLineEdit* e : {nombre_, tipo_, texto_, grupo_, campo_, decimales_}) e->installEventFilter(this);

    const auto p = PropiedadesVariable(estudio, indice);
    const TVariable* v = estudio.Variable(indice);
    tipoDato_ = v ? v->TipoDato() : 0;
    tipoVisual_ = v ? v->TipoVisual() : 0;
    if (p) {
        nombre_->setText(QString::fromStdString(p->nombre));
        tipo_->setText(Tr(QString::fromStdString(p->tipo)));
        texto_->setText(QString::fromStdString(p->texto));
        grupo_->setText(QString::fromStdString(p->grupo));
        campo_->setText(QString::fromStdString(p->campo.value_or("")));
        decimales_->setText(QString::fromStdString(p->decimales.value_or("")));
        etiCampo_->setVisible(p->campo.has_value());
        campo_->setVisible(p->campo.has_value());
        etiDecimales_->setVisible(p->decimales.has_value());
        decimales_->setVisible(p->decimales.has_value());
        QPixmap dibujo(ImagenesTiposVariable().Width(), ImagenesTiposVariable().Height());
        dibujo.fill(Qt::transparent);
        QPainter lienzo(&dibujo);
        ImagenesTiposVariable().Draw(lienzo, 0, 0, ImagenTipoVariable(p->tipoVisual));
        imagen_->setPixmap(dibujo);
        grid_->SetRowCount(static_cast<int>(p->codigos.size()) + 1);
        for (std::size_t r = 0; r < p->codigos.size(); ++r) {
            const int fila = static_cast<int>(r) + 1;
            grid_->SetCells(0, fila, p->codigos[r].nombre);
            grid_->SetCells(1, fila, p->codigos[r].codigo);
            grid_->SetCells(2, fila, p->codigos[r].marcaClase);
        }
    }
    resize(380, 360);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
    FormShow();
}

void TformProVar::FormShow() {
    // The design widths, wider where a title in the interface language needs it.
    QFont negrita = grid_->font();
    negrita.setBold(true);
    const QFontMetrics metricas(negrita);
    for (int c = 0; c < 3; ++c) {
        const QString titulo = Tr(QString::fromUtf8(kTitulos[c]));
        grid_->SetCells(c, 0, titulo.toStdString());
        grid_->SetColWidths(c, std::max(kAnchos[c], metricas.horizontalAdvance(titulo) + 8));
    }
}

void TformProVar::Mostrar(QWidget* owner, const TEstudi& estudio, const std::vector<int>& indices) {
    for (int i : indices) {
        TformProVar visor(owner, estudio, i);
        visor.exec();
    }
}

void TformProVar::EditTEEnter() { grid_->setFocus(Qt::OtherFocusReason); }

bool TformProVar::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn && qobject_cast<QLineEdit*>(objeto)) EditTEEnter();
    return TDialogo::eventFilter(objeto, evento);
}

void TformProVar::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    TDialogo::keyPressEvent(evento);
}

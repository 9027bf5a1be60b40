/*
 * Shows a compiled expression in readable form. The constructor builds the widgets and ends by
 * filling them through FormShow, which has the stored bytes turned into source and instruction
 * lines and lists the study's variables in the combo box. Mostrar is the modal entry point, and
 * the window it creates does not outlive the call.
 */
#include "formula/ui/FRInfoComp.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "formula/Calculadoras.h"
#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"

namespace {

// One name serves as the object name, the name given to TDialogo and the name under which the
// geometry is restored.
const char kNombre[] = "TFormInfoComp";
// Room for the instruction listing.
constexpr int kAnchoInicial = 640;
constexpr int kAltoInicial = 460;

}  // namespace

TFormInfoComp::TFormInfoComp(QWidget* owner, const std::string& compilado)
    : TDialogo(owner, QString::fromUtf8(kNombre)),
      compilado_(compilado),
      editExpr_(new QLineEdit(this)),
      comboVar_(new QComboBox(this)),
      memoCod_(new QPlainTextEdit(this)) {
    setObjectName(QString::fromUtf8(kNombre));
    setWindowTitle(QStringLiteral("Código compilado"));
    editExpr_->setReadOnly(true);
    comboVar_->setProperty("sinTraducir", true);
    memoCod_->setReadOnly(true);
    // Without wrapping, each instruction stays on one line of the screen.
    memoCod_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memoCod_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoCod_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(editExpr_);
    principal->addWidget(comboVar_);
    principal->addWidget(memoCod_, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    auto* aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    aceptar->setObjectName(QStringLiteral("btnAceptar"));
    aceptar->setDefault(true);
    auto* ayuda = new QPushButton(QStringLiteral("A&yuda"), this);
    ayuda->setObjectName(QStringLiteral("btnAyuda"));
    botones->addWidget(aceptar);
    botones->addWidget(ayuda);
    principal->addLayout(botones);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(ayuda, &QPushButton::clicked, this, [this] { btnAyudaClick(); });

    // The default size comes first so that a restored geometry can replace it.
    resize(kAnchoInicial, kAltoInicial);
    RestaurarGeometria(this, QString::fromUtf8(kNombre));
    TraducirFormulario(this);
    FormShow();
}

void TFormInfoComp::Mostrar(QWidget* owner, const std::string& compilado) {
    auto* ventana = new TFormInfoComp(owner, compilado);
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    // Because of the attribute, exec deletes the window as it returns, so ventana must not be used
    // after this line.
    ventana->exec();
}

void TFormInfoComp::FormShow() {
    TEstudi* estudio = EstudioCalculadora();
    // The listing is made even with no study open; estudio is then null and only the variable list
    // stays empty.
    const TListadoCompilado listado = ListadoCompilado(compilado_, estudio);
    editExpr_->setText(QString::fromStdString(listado.fuente));
    QStringList lineas;
    for (const std::string& l : listado.lineas) lineas.append(QString::fromStdString(l));
    memoCod_->setPlainText(lineas.join(QLatin1Char('\n')));
    comboVar_->clear();
    if (!estudio) return;
    for (const std::string& v : VariablesNumeradas(*estudio)) comboVar_->addItem(QString::fromStdString(v));
    // -1 means no current item, the case of a study without variables.
    comboVar_->setCurrentIndex(comboVar_->count() > 0 ? 0 : -1);
}

void TFormInfoComp::btnAyudaClick() { MostrarAyuda(ContextoAyuda()); }


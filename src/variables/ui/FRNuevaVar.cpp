#include "variables/ui/FRNuevaVar.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "formula/ui/FRCalAri.h"
#include "model/StringUtils.h"
#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "variables/ui/SubdialogosPropsVar.h"

namespace {

const char kNombre[] = "TFormNuevaVar";
constexpr int kAltoConExpresion = 280;
constexpr int kAltoSinExpresion = 230;

QPushButton* Boton(const char* texto, const char* nombre, QWidget* padre) {
    auto* b = new QPushButton(QString::fromUtf8(texto), padre);
    b->setObjectName(QString::fromUtf8(nombre));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

QLineEdit* TFormNuevaVar::Texto(const char* nombre, QWidget* padre, std::string TNuevaVar::*campo) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromUtf8(nombre));
    e->installEventFilter(this);
    connect(e, &QLineEdit::textEdited, this, [this, e, campo](const QString& t) {
        if (mostrando_) return;
        const bool nombre = e->objectName() == QStringLiteral("EditNom");
        modelo_.*campo = (nombre ? t.toUpper() : t).toStdString();
        if (nombre) {
            const int cursor = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(cursor);
        }
        modelo_.Cambio();
    });
    return e;
}

TFormNuevaVar::TFormNuevaVar(QWidget* owner, int indice, int tipo, std::function<void()> refresco)
    : TDialogo(owner, QString::fromUtf8(kNombre), TNuevaVar::kContextoAyuda), modelo_(indice, tipo) {
    modelo_.FijarRefresco(std::move(refresco));
    setWindowTitle(QString::fromUtf8(TNuevaVar::kTitulo));
    auto* f = new QGridLayout;
    f->addWidget(new QLabel(QStringLiteral("Nombre"), this), 0, 0);
    QLineEdit* nombre = Texto("EditNom", this, &TNuevaVar::Nombre);
    nombre->setMaxLength(20);
    f->addWidget(nombre, 0, 1);
    f->addWidget(new QLabel(QStringLiteral("Tipo"), this), 0, 2);
    auto* tipoCombo = new QComboBox(this);
    tipoCombo->setObjectName(QStringLiteral("comboTipo"));
    tipoCombo->setMaxVisibleItems(9);
    tipoCombo->installEventFilter(this);
    connect(tipoCombo, qOverload<int>(&QComboBox::activated), this, [this, tipoCombo](int i) {
        modelo_.CambioTipo(tipoCombo->itemData(i).toInt());
        MostrarModelo();
    });
    f->addWidget(tipoCombo, 0, 3);
    propiedades_ = new QGroupBox(this);
    propiedades_->setObjectName(QStringLiteral("GroupPropVar"));
    auto* fp = new QGridLayout(propiedades_);
    fp->addWidget(new QLabel(QStringLiteral("Texto"), propiedades_), 0, 0);
    fp->addWidget(Texto("EditTexExt", propiedades_, &TNuevaVar::Texto), 0, 1, 1, 2);
    fp->addWidget(new QLabel(QStringLiteral("Valores permitidos"), propiedades_), 1, 0);
    fp->addWidget(Texto("EditValors", propiedades_, &TNuevaVar::Valores), 1, 1);
    QPushButton* codigos = Boton("Có&digos", "botoCodis", propiedades_);
    fp->addWidget(codigos, 1, 2);
    auto* exp = new QGroupBox(this);
    exp->setObjectName(QStringLiteral("PanelExp"));
    auto* fe = new QHBoxLayout(exp);
    fe->addWidget(new QLabel(QStringLiteral("Expresión"), exp));
    fe->addWidget(Texto("EditExp", exp, &TNuevaVar::Expresion), 1);
    QPushButton* calc = Boton("...", "btnCalc", exp);
    fe->addWidget(calc);
    auto* sinonimo = new QGroupBox(QStringLiteral("Variable Sinónima"), this);
    sinonimo->setObjectName(QStringLiteral("panelHomlg"));
    auto* fs = new QHBoxLayout(sinonimo);
    fs->addWidget(new QLabel(QStringLiteral("Nombre"), sinonimo));
    auto* destino = new QComboBox(sinonimo);
    destino->setObjectName(QStringLiteral("cmbNomVarHomlg"));
    destino->setProperty("sinTraducir", true);
    destino->installEventFilter(this);
    connect(destino, qOverload<int>(&QComboBox::activated), this, &TFormNuevaVar::cmbNomVarHomlgChange);
    fs->addWidget(destino, 1);
    auto* botones = new QHBoxLayout;
    QPushButton* nueva = Boton("Nueva variable (Alt + N)", "botoNovaVar", this);
    QPushButton* aceptar = Boton("&Aceptar", "btnAceptar", this);
    QPushButton* cancelar = Boton("&Cancelar", "botoCan", this);
    QPushButton* ayuda = Boton("Ayuda", "btnAyuda", this);
    botones->addWidget(nueva);
    botones->addStretch();
    for (QPushButton* b : {aceptar, cancelar, ayuda}) botones->addWidget(b);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(f);
    columna->addWidget(propiedades_);
    columna->addWidget(exp);
    columna->addWidget(sinonimo);
    columna->addStretch();
    columna->addLayout(botones);
    connect(aceptar, &QPushButton::clicked, this, &TFormNuevaVar::btnAceptarClick);
    connect(cancelar, &QPushButton::clicked, this, &TFormNuevaVar::botoCanClick);
    connect(nueva, &QPushButton::clicked, this, &TFormNuevaVar::botoNovaVarClick);
    connect(calc, &QPushButton::clicked, this, &TFormNuevaVar::btnCalcClick);
    connect(ayuda, &QPushButton::clicked, this, &TFormNuevaVar::btnAyudaClick);
    connect(codigos, &QPushButton::clicked, this, [this] {
        const AbridorSubdialogo abridor = SubdialogoPropsVar("botoCodis");
        if (abridor && modelo_.HayVariable() && abridor(this, {modelo_.Indice()})) MostrarModelo();
    });
    resize(460, kAltoSinExpresion);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
    FormShow();
}

void TFormNuevaVar::FormShow() {
    modelo_.Mostrar();
    MostrarModelo();
    Enfocar("EditNom");
}

void TFormNuevaVar::MostrarModelo() {
    mostrando_ = true;
    const bool hay = modelo_.HayVariable();
    for (auto [nombre, texto] : {std::pair{"EditNom", &modelo_.Nombre}, std::pair{"EditTexExt", &modelo_.Texto},
                                 std::pair{"EditValors", &modelo_.Valores}, std::pair{"EditExp", &modelo_.Expresion}}) {
        QLineEdit* e = Control<QLineEdit>(nombre);
        if (e->text().toStdString() != *texto) e->setText(QString::fromStdString(*texto));
    }
    auto* tipo = Control<QComboBox>("comboTipo");
    tipo->clear();
    for (int t : modelo_.Tipos()) {
        std::string nombre;
        NombreTipoVariable(t, nombre);
        tipo->addItem(Tr(QString::fromStdString(nombre)), t);
    }
    tipo->setCurrentIndex(tipo->findData(modelo_.Tipo));
    tipo->setEnabled(!modelo_.TipoFijo());
    propiedades_->setEnabled(hay);
    Control<QPushButton>("btnAceptar")->setEnabled(hay || !modelo_.Nombre.empty());
    Control<QPushButton>("botoCodis")->setStyleSheet(modelo_.CodigosRojo() ? QStringLiteral("color: rgb(255, 0, 0);")
                                                                           : QStringLiteral("color: rgb(0, 0, 0);"));
    Control<QPushButton>("botoCodis")->setEnabled(hay && SubdialogoPropsVar("botoCodis"));
    Control<QGroupBox>("PanelExp")->setVisible(modelo_.PanelExpresion());
    Control<QGroupBox>("panelHomlg")->setVisible(modelo_.PanelSinonimo());
    auto* destino = Control<QComboBox>("cmbNomVarHomlg");
    destino->clear();
    for (const std::string& n : modelo_.Destinos()) destino->addItem(QString::fromStdString(n));
    destino->setCurrentIndex(destino->findText(QString::fromStdString(modelo_.Sinonimo)));
    resize(width(), modelo_.PanelExpresion() ? kAltoConExpresion : kAltoSinExpresion);
    mostrando_ = false;
}

void TFormNuevaVar::Enfocar(const std::string& control) {
    if (QWidget* w = Control<QWidget>(control.c_str()); w && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}

void TFormNuevaVar::Cerrar(TNuevaVar::Cierre cierre) {
    switch (cierre) {
        case TNuevaVar::Cierre::Seguir:
            MostrarModelo();
            Enfocar(modelo_.Foco());
            break;
        case TNuevaVar::Cierre::Aceptar: done(QDialog::Accepted); break;
        case TNuevaVar::Cierre::Cancelar: done(QDialog::Rejected); break;
    }
}

void TFormNuevaVar::btnAceptarClick() { Cerrar(modelo_.Aceptar()); }

void TFormNuevaVar::botoCanClick() { Cerrar(modelo_.Cancelar()); }

void TFormNuevaVar::reject() { botoCanClick(); }

void TFormNuevaVar::botoNovaVarClick() { Cerrar(modelo_.NuevaVariable()); }

void TFormNuevaVar::btnAyudaClick() { MostrarAyuda(TNuevaVar::kContextoAyuda); }

void TFormNuevaVar::btnCalcClick() {
    std::string nombre = modelo_.Nombre;
    RecortarBlancos(nombre);
    std::string expresion = modelo_.Expresion;
    if (!TformCalAri::Editar(this, EstudioActual().IndiceVariable(nombre), expresion)) return;
    modelo_.Expresion = expresion;
    modelo_.Cambio();
    MostrarModelo();
}

void TFormNuevaVar::cmbNomVarHomlgChange() {
    if (mostrando_) return;
    modelo_.Sinonimo = Control<QComboBox>("cmbNomVarHomlg")->currentText().toStdString();
    modelo_.ElegirSinonimo(modelo_.Sinonimo);
    MostrarModelo();
}

// Escape and Enter in the fields; Up and Down in the target list apply at once.
bool TFormNuevaVar::Tecla(QObject* objeto, int tecla) {
    const std::string control = objeto->objectName().toStdString();
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    if (tecla == Qt::Key_Escape) {
        if (control == "EditNom") {
            if (modelo_.EscNombre()) {
                Cerrar(modelo_.Cancelar());
                return true;
            }
        } else {
            modelo_.Restaurar(control);
        }
        MostrarModelo();
        return true;
    }
    if (!enter) return false;
    if (control == "EditNom") {
        modelo_.EnterNombre();
    } else if (control == "comboTipo") {
        modelo_.SalirTipo();
        MostrarModelo();
        Enfocar(modelo_.PanelSinonimo() ? "cmbNomVarHomlg" : "EditTexExt");
        return true;
    } else if (control == "EditTexExt") {
        Enfocar("EditValors");
        return true;
    } else if (control == "EditValors") {
        modelo_.EnterValores();
    } else if (control == "EditExp") {
        Enfocar("btnAceptar");
        return true;
    } else if (control == "cmbNomVarHomlg") {
        cmbNomVarHomlgChange();
        Enfocar("EditTexExt");
        return true;
    }
    MostrarModelo();
    Enfocar(modelo_.Foco());
    return true;
}

// Leaving the name acts as Enter; leaving the type list converts the variable.
void TFormNuevaVar::SalirDe(QObject* objeto, QWidget* hacia) {
    if (mostrando_) return;
    const QString nombre = objeto->objectName();
    if (nombre == QStringLiteral("EditNom")) {
        const bool haciaCancelar = hacia && hacia->objectName() == QStringLiteral("botoCan");
        if (!modelo_.HayVariable() || modelo_.Nombre != modelo_.Actual()->Nombre()) {
            const bool ok = modelo_.SalirNombre(haciaCancelar);
            MostrarModelo();
            if (!ok) Enfocar("EditNom");
        }
    } else if (nombre == QStringLiteral("comboTipo")) {
        const bool ok = modelo_.SalirTipo();
        MostrarModelo();
        if (!ok) Enfocar("comboTipo");
    }
}

bool TFormNuevaVar::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) {
            if (tecla->key() == Qt::Key_N) {
                botoNovaVarClick();
                return true;
            }
        } else if (Tecla(objeto, tecla->key())) {
            return true;
        }
    }
    // A message box or a popup taking the focus is no leaving of the field.
    const auto razon = evento->type() == QEvent::FocusOut ? static_cast<QFocusEvent*>(evento)->reason() : Qt::OtherFocusReason;
    if (evento->type() == QEvent::FocusOut && razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason)
        SalirDe(objeto, QApplication::focusWidget());
    return TDialogo::eventFilter(objeto, evento);
}

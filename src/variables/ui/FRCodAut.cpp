#include "variables/ui/FRCodAut.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "macros/ui/DialogoReproducibleQt.h"
#include "macros/ui/DialogosInformacion.h"
#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/FRProVar.h"

using namespace controles;

namespace {

const char kNombre[] = "TformCodAut";
const char* const kTextosUnidades[] = {"Unidades", "Segundos", "Minutos", "Horas", "Días", "Meses", "Años"};
const char kFiltroEstudios[] = "Estudios Quorva Tolmire 4.0 (*.qtv)|*.qtv|Todos los archivos (*.*)|*.*";

const RegistroDialogoMacro kMacro({.cabecera = TCodAut::kCabecera, .palabra = TCodAut::kPalabra,
                                   .codigo = TCodAut::kCodigoAccion,
                                   .crear = Reproducible<TformCodAut>({.guardar = [](TformCodAut& d, const std::string& f) {
                                       d.Modelo().GuardarInformacion(f);
                                   }})});

// A filter of the dialogs' "name|pattern|name|pattern" form as Qt writes it.
QString FiltroQt(const char* filtro) {
    const QStringList partes = QString::fromUtf8(filtro).split(QLatin1Char('|'));
    QStringList filtros;
    for (int i = 0; i + 1 < partes.size(); i += 2) filtros << Tr(partes[i]);
    return filtros.join(QStringLiteral(";;"));
}

}  // namespace

TformCodAut::TformCodAut(QWidget* owner) : TDialogo(owner, QString::fromUtf8(kNombre), TCodAut::kContextoAyuda) {
    setWindowTitle(QString::fromUtf8(TCodAut::kTitulo));
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(PanelListas(), 1);
    columna->addWidget(PanelParametros());
    columna->addWidget(PanelBotones());
    MostrarModelo();
    if (listboxVar_->count() > 0) listboxVar_->item(0)->setSelected(true);
    resize(560, 560);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
}

void TformCodAut::done(int resultado) {
    bloqueo_.Soltar();
    TDialogo::done(resultado);
}

// ---- construction

QWidget* TformCodAut::PanelListas() {
    auto* panel = new QWidget(this);
    auto* fila = new QHBoxLayout(panel);
    fila->setContentsMargins(0, 0, 0, 0);
    QGroupBox* variables = Grupo("GrupoVariables", "Variables", panel);
    listboxVar_ = ListaVariables("listboxVar", variables, true);
    (new QVBoxLayout(variables))->addWidget(listboxVar_);
    QGroupBox* codificar = Grupo("GrupoCodificar", "Codificar", panel);
    listboxCod_ = ListaVariables("listboxCod", codificar, true);
    (new QVBoxLayout(codificar))->addWidget(listboxCod_);
    for (TImageListBox* lista : {listboxVar_, listboxCod_}) {
        lista->setDragEnabled(true);
        lista->viewport()->setAcceptDrops(true);
        lista->setDragDropMode(QAbstractItemView::DragDrop);
        lista->viewport()->installEventFilter(this);
    }
    auto* flechas = new QVBoxLayout;
    QPushButton* der = Boton("btnDer", ">", panel);
    QPushButton* izq = Boton("btnIzq", "<", panel);
    flechas->addStretch();
    flechas->addWidget(der);
    flechas->addWidget(izq);
    flechas->addStretch();
    connect(der, &QPushButton::clicked, this, &TformCodAut::btnDerClick);
    connect(izq, &QPushButton::clicked, this, &TformCodAut::btnIzqClick);
    fila->addWidget(variables, 1);
    fila->addLayout(flechas);
    fila->addWidget(codificar, 1);
    return panel;
}

QWidget* TformCodAut::PanelParametros() {
    auto* panel = new QWidget(this);
    auto* fila = new QHBoxLayout(panel);
    fila->setContentsMargins(0, 0, 0, 0);
    QGroupBox* tipos = Grupo("GrupoTipos", "Tipos de intervalos", panel);
    auto* ft = new QVBoxLayout(tipos);
    formas_ = new QButtonGroup(this);
    const char* const formas[4][2] = {{"radioUni", "&Unitarios"}, {"radioConPar", "Con &parámetros"},
                                      {"radioIguCla", "&De igual clase"}, {"radioIguFre", "De igual &frecuencia"}};
    for (int k = 0; k < 4; ++k) {
        auto* r = new QRadioButton(QString::fromUtf8(formas[k][1]), tipos);
        r->setObjectName(QString::fromUtf8(formas[k][0]));
        formas_->addButton(r, k);
        ft->addWidget(r);
    }
    connect(formas_, &QButtonGroup::idClicked, this, [this] {
        LeerControles();
        Habilitar();
    });
    QGroupBox* parametros = Grupo("GrupoParametros", "", panel);
    auto* fp = new QFormLayout(parametros);
    const auto linea = [&](const char* nombre, int maximo) {
        auto* e = new QLineEdit(parametros);
        e->setObjectName(QString::fromUtf8(nombre));
        if (maximo > 0) e->setMaxLength(maximo);
        connect(e, &QLineEdit::textEdited, this, &TformCodAut::LeerControles);
        return e;
    };
    editMin_ = linea("editMin", 10);
    editMax_ = linea("editMax", 10);
    editClase_ = linea("editClase", 0);
    fp->addRow(Etiqueta("Mínimo:", parametros), editMin_);
    fp->addRow(Etiqueta("Máximo:", parametros), editMax_);
    comboTipCla_ = new QComboBox(parametros);
    comboTipCla_->setObjectName(QStringLiteral("comboTipCla"));
    for (const char* u : kTextosUnidades) comboTipCla_->addItem(QString::fromUtf8(u));
    connect(comboTipCla_, &QComboBox::activated, this, &TformCodAut::LeerControles);
    auto* ancho = new QHBoxLayout;
    ancho->addWidget(editClase_, 1);
    ancho->addWidget(comboTipCla_);
    fp->addRow(Etiqueta("Ancho:", parametros), ancho);
    editInt_ = new QSpinBox(parametros);
    editInt_->setObjectName(QStringLiteral("editInt"));
    editInt_->setRange(TCodAut::kMinIntervalos, TCodAut::kMaxIntervalos);
    connect(editInt_, &QSpinBox::valueChanged, this, &TformCodAut::LeerControles);
    fp->addRow(Etiqueta("Nº Intervalos:", parametros), editInt_);
    QGroupBox* opciones = Grupo("GrupoOpciones", "", panel);
    auto* fo = new QVBoxLayout(opciones);
    const char* const casillas[4][2] = {
        {"CheckAcum", "Acumulados"},
        {"CheckDesc", "Descendente"},
        {"CheckAgrup", "Agrupar diferentes grafías (Mayus., minusculas y acentos)"},
        {"chkalfa", "Utilizar separador de windows como separador de contenidos en alfanuméricas"}};
    for (const auto& c : casillas) {
        auto* caja = new QCheckBox(QString::fromUtf8(c[1]), opciones);
        caja->setObjectName(QString::fromUtf8(c[0]));
        connect(caja, &QCheckBox::toggled, this, &TformCodAut::LeerControles);
        fo->addWidget(caja);
    }
    auto* estudio = new QHBoxLayout;
    auto* checkEst = new QCheckBox(QStringLiteral("A partir de un estudio"), opciones);
    checkEst->setObjectName(QStringLiteral("CheckEst"));
    connect(checkEst, &QCheckBox::toggled, this, &TformCodAut::LeerControles);
    editEst_ = new QLineEdit(opciones);
    editEst_->setObjectName(QStringLiteral("EditEst"));
    editEst_->setReadOnly(true);
    QPushButton* btnEst = Boton("btnEst", "...", opciones);
    connect(btnEst, &QPushButton::clicked, this, &TformCodAut::btnEstClick);
    estudio->addWidget(checkEst);
    estudio->addWidget(editEst_, 1);
    estudio->addWidget(btnEst);
    fo->addLayout(estudio);
    const bool centro = CurrentWorkspace().ModoCentroCalculo;
    for (QWidget* w : std::initializer_list<QWidget*>{checkEst, editEst_, btnEst}) w->setVisible(centro);
    fila->addWidget(tipos);
    fila->addWidget(parametros, 1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(opciones);
    fila->addLayout(derecha, 1);
    return panel;
}

QWidget* TformCodAut::PanelBotones() {
    return PanelBotonesModelo(this, {},
                              {.guardar = [this] { btnGuardarClick(); },
                               .abrir = [this] { btnAbrirClick(); },
                               .restablecer = [this] { btnRestClick(); },
                               .propiedades = [this] { btnEnsProClick(); },
                               .aceptar = [this] { btnAceptarClick(); },
                               .contextoAyuda = TCodAut::kContextoAyuda,
                               .aceptarPorDefecto = true});
}

// ---- the model and the controls

void TformCodAut::MostrarModelo() {
    mostrando_ = true;
    LlenarListaVariables(listboxVar_, modelo_.Disponibles());
    LlenarListaVariables(listboxCod_, modelo_.Elegidas());
    const ParametrosCodAut& p = modelo_.P;
    formas_->button(static_cast<int>(p.forma))->setChecked(true);
    editMin_->setText(QString::fromStdString(p.minimo));
    editMax_->setText(QString::fromStdString(p.maximo));
    editClase_->setText(QString::fromStdString(p.ancho));
    comboTipCla_->setCurrentIndex(p.unidad);
    editInt_->setValue(p.intervalos);
    Control<QCheckBox>("CheckAcum")->setChecked(p.acumulados);
    Control<QCheckBox>("CheckDesc")->setChecked(p.descendente);
    Control<QCheckBox>("CheckAgrup")->setChecked(p.agrupar);
    Control<QCheckBox>("chkalfa")->setChecked(p.separadorAlfa);
    Control<QCheckBox>("CheckEst")->setChecked(p.desdeEstudio);
    editEst_->setText(QString::fromStdString(p.estudio));
    mostrando_ = false;
    Habilitar();
}

void TformCodAut::LeerControles() {
    if (mostrando_) return;
    ParametrosCodAut& p = modelo_.P;
    p.forma = static_cast<FormaCodAut>(formas_->checkedId());
    p.minimo = editMin_->text().toStdString();
    p.maximo = editMax_->text().toStdString();
    p.ancho = editClase_->text().toStdString();
    p.unidad = comboTipCla_->currentIndex();
    p.intervalos = editInt_->value();
    p.acumulados = Control<QCheckBox>("CheckAcum")->isChecked();
    p.descendente = Control<QCheckBox>("CheckDesc")->isChecked();
    p.agrupar = Control<QCheckBox>("CheckAgrup")->isChecked();
    p.separadorAlfa = Control<QCheckBox>("chkalfa")->isChecked();
    p.desdeEstudio = Control<QCheckBox>("CheckEst")->isChecked();
}

void TformCodAut::Habilitar() {
    const FormaCodAut forma = modelo_.P.forma;
    const bool parametros = forma == FormaCodAut::ConParametros;
    const bool intervalos = forma == FormaCodAut::IgualClase || forma == FormaCodAut::IgualFrecuencia;
    for (QWidget* w : std::initializer_list<QWidget*>{editMin_, editMax_, editClase_, comboTipCla_}) w->setEnabled(parametros);
    editInt_->setEnabled(intervalos);
    if (!isVisible() || mostrando_) return;
    if (parametros) editMin_->setFocus();
    if (intervalos) editInt_->setFocus();
}

// ---- commands

void TformCodAut::btnDerClick() {
    modelo_.AElegidas(PosicionesSeleccionadas(listboxVar_));
    MostrarModelo();
}

void TformCodAut::btnIzqClick() {
    modelo_.ADisponibles(PosicionesSeleccionadas(listboxCod_));
    MostrarModelo();
}

void TformCodAut::btnRestClick() {
    LeerControles();
    modelo_.Restablecer();
    MostrarModelo();
}

void TformCodAut::btnAceptarClick() {
    LeerControles();
    if (modelo_.Aceptar()) {
        accept();
        return;
    }
    MostrarModelo();
    if (QWidget* w = Control<QWidget>(modelo_.Foco().c_str()); w && isVisible()) w->setFocus();
}

bool TformCodAut::AbrirInformacion(const std::string& fichero) {
    const bool leido = modelo_.AbrirInformacion(fichero);
    MostrarModelo();
    return leido;
}

void TformCodAut::btnGuardarClick() {
    LeerControles();
    const QString fichero = PedirGuardarInformacion(this);
    if (!fichero.isEmpty()) modelo_.GuardarInformacion(fichero.toStdString());
}

void TformCodAut::btnAbrirClick() {
    const QString fichero = PedirAbrirInformacion(this);
    if (!fichero.isEmpty()) AbrirInformacion(fichero.toStdString());
}

void TformCodAut::btnEnsProClick() {
    std::vector<int> indices = IndicesSeleccionados(listboxVar_);
    if (indices.empty()) indices = IndicesSeleccionados(listboxCod_);
    TformProVar::Mostrar(this, EstudioActual(), indices);
}

void TformCodAut::btnEstClick() {
    const QString fichero = PedirFichero(this, ModoFichero::Abrir, Tr(QStringLiteral("A partir de un estudio")), QString(),
                                         FiltroQt(kFiltroEstudios));
    if (fichero.isEmpty()) return;
    modelo_.P.estudio = fichero.toStdString();
    editEst_->setText(fichero);
}

// A drop from the other list runs its move button; the lists never move items themselves.
bool TformCodAut::eventFilter(QObject* objeto, QEvent* evento) {
    const bool enVar = objeto == listboxVar_->viewport();
    const bool enCod = objeto == listboxCod_->viewport();
    if ((enVar || enCod) && (evento->type() == QEvent::DragEnter || evento->type() == QEvent::DragMove ||
                             evento->type() == QEvent::Drop)) {
        auto* arrastre = static_cast<QDropEvent*>(evento);
        const QObject* otra = enVar ? listboxCod_ : listboxVar_;
        if (arrastre->source() != otra) {
            arrastre->ignore();
            return true;
        }
        arrastre->setDropAction(Qt::IgnoreAction);
        arrastre->accept();
        if (evento->type() == QEvent::Drop) {
            if (enVar)
                btnIzqClick();
            else
                btnDerClick();
        }
        return true;
    }
    return TDialogo::eventFilter(objeto, evento);
}

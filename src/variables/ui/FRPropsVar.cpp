#include "variables/ui/FRPropsVar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "formula/CompExpAri.h"
#include "formula/ui/FRCalAri.h"
#include "formula/ui/FRInfoComp.h"
#include "model/StringUtils.h"
#include "model/VariableExpAri.h"
#include "shell/ShellServices.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "variables/ui/FRLibVar.h"
#include "variables/ui/FRNuevaVar.h"
#include "variables/ui/FROrdCodis.h"
#include "variables/ui/FRtextab.h"
#include "variables/ui/SubdialogosPropsVar.h"

namespace {

const char kNombre[] = "TFormPropsVar";
const char* const kPaginas[kNumPaginasPropsVar] = {"&Características", "&Grabación", "G&enerales",
                                                    "&Tabulación/análisis", "Versión macro"};
const char* const kOpcionesColumnas[2] = {"A partir de los datos existentes",
                                          "A partir del tamaño del campo de grabación"};
const char kTituloColumnas[] = "Recalcular las columnas inicio y fin";

// The new-variable menu: item name, caption, type code.
struct ItemNuevaVariable {
    const char* nombre;
    const char* texto;
    int tipo;
};
const ItemNuevaVariable kMenuNueva[] = {
    {"Categoranominal1", "&Categoría/nominal", 1}, {"Mltiple1", "&Múltiple", 2},
    {"Numricamtrica1", "Numérica m&étrica", 3},     {"Numricaordinal1", "Numérica &ordinal", 4},
    {"Alfanumerica1", "&Alfanumérica", 5},          {"Fecha1", "&Fecha", 6},
    {"Hora1", "&Hora", 7},                          {"Expresinaritmtica1", "E&xpresión aritmética", 13},
    {"Virtual1", "&Virtual", 14},                   {"Orden1", "&Orden", 9},
    {"Aleatoria1", "&Aleatoria", 10},               {"omFecGra", "Fecha &grabación", 11},
    {"omHorGra", "Hora g&rabación", 15},            {"Sinnima1", "&Sinónimo", 12}};

// Where Enter moves the focus from a field whose next field does not depend on the variable.
const std::map<std::string, std::string> kSiguiente = {
    {"comboTipo", "EditTexExt"},     {"EditTexExt", "EditAlies"},    {"EditValDef", "EditValIntro"},
    {"EditValIntro", "SpinTamCamGra"}, {"SpinTamCam", "SpinTamCamGra"}, {"SpinTamCamGra", "EditComent"},
    {"EditComent", "EditValDef"},    {"EditValNs", "EditTENs"},      {"EditTENs", "EditValNc"},
    {"EditValNc", "EditTENc"},       {"EditTENc", "EditValGuio"},    {"EditValGuio", "EditTEGuio"},
    {"EditTEGuio", "EditValNoDef"},  {"EditValNoDef", "EditTENoDef"}, {"EditTENoDef", "EditTEAgrEsp"},
    {"EditTEAgrEsp", "spinLon1"},    {"spinValMin", "spinValMax"},   {"spinValMax", "SpinDecPer"},
    {"SpinDecDat", "SpinDecEst"},    {"SpinDecEst", "SpinDecPer"}};

TFormPropsVar::SelectorFichero& Selector() {
    static TFormPropsVar::SelectorFichero selector;
    return selector;
}

// The choice dialog "Seleccionar una opción": the chosen item, -1 when cancelled.
int ElegirOpcion(QWidget* owner, const char* titulo, const char* const* opciones, int n) {
    QDialog d(owner);
    d.setWindowTitle(Tr(QStringLiteral("Seleccionar una opción")));
    auto* columna = new QVBoxLayout(&d);
    auto* etiqueta = new QLabel(Tr(QString::fromUtf8(titulo)), &d);
    columna->addWidget(etiqueta);
    std::vector<QRadioButton*> radios;
    for (int i = 0; i < n; ++i) {
        radios.push_back(new QRadioButton(Tr(QString::fromUtf8(opciones[i])), &d));
        columna->addWidget(radios.back());
    }
    radios.front()->setChecked(true);
    auto* botones = new QDialogButtonBox(&d);
    botones->addButton(Tr(QStringLiteral("&Aceptar")), QDialogButtonBox::AcceptRole);
    botones->addButton(Tr(QStringLiteral("&Cancelar")), QDialogButtonBox::RejectRole);
    QObject::connect(botones, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(botones, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    columna->addWidget(botones);
    if (d.exec() != QDialog::Accepted) return -1;
    for (int i = 0; i < n; ++i)
        if (radios[static_cast<std::size_t>(i)]->isChecked()) return i;
    return -1;
}

}  // namespace

TFormPropsVar::TFormPropsVar(QWidget* owner, int pagina, int tipo, std::vector<int> lista, std::function<void()> refresco)
    : TDialogo(owner, QString::fromUtf8(kNombre), TPropsVar::kContextoAyuda), modelo_(pagina, tipo, std::move(lista)) {
    Construir(std::move(refresco));
}

TFormPropsVar::TFormPropsVar(QWidget* owner, int pagina, std::vector<int> lista, std::function<void()> refresco,
                             TPropsVar::Dialogo dialogo, const char* nombre)
    : TDialogo(owner, QString::fromUtf8(nombre)), modelo_(pagina, 0, std::move(lista), dialogo) {
    Construir(std::move(refresco));
}

void TFormPropsVar::Construir(std::function<void()> refresco) {
    const QByteArray nombre = Nombre().toUtf8();
    modelo_.FijarRefresco(std::move(refresco));
    setWindowTitle(QStringLiteral("Propiedades de la variable"));
    paginas_ = new QTabWidget(this);
    paginas_->setObjectName(QStringLiteral("PageControl"));
    QWidget* hojas[kNumPaginasPropsVar] = {PaginaCaracteristicas(), PaginaGrabacion(), PaginaGenerales(),
                                           PaginaTabulacion(), PaginaMacro()};
    for (int p = 0; p < kNumPaginasPropsVar; ++p) paginas_->addTab(hojas[p], QString::fromUtf8(kPaginas[p]));
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(paginas_, 1);
    columna->addWidget(PanelBotones());
    connect(paginas_, &QTabWidget::currentChanged, this, &TFormPropsVar::PageControlChange);
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    resize(640, 520);
    RestaurarGeometria(this, nombre.constData());
    TraducirFormulario(this);
}

bool TFormPropsVar::Abrir() { return modelo_.Abrir(); }

int TFormPropsVar::Ejecutar(QWidget* owner, int pagina, int tipo, const std::vector<int>& lista,
                            std::function<void()> refresco) {
    TFormPropsVar dialogo(owner, pagina, tipo, lista, std::move(refresco));
    if (!dialogo.Abrir()) return QDialog::Rejected;
    dialogo.FormShow();
    return dialogo.exec();
}

void TFormPropsVar::FijarSelectorFichero(SelectorFichero selector) { Selector() = std::move(selector); }

QString TFormPropsVar::PedirFichero(QWidget* owner, bool guardar) {
    if (Selector()) return Selector()(guardar);
    if (guardar)
        return ::PedirFichero(owner, ModoFichero::Guardar, Tr(QStringLiteral("Guardar variable")), QString(),
                              Tr(QStringLiteral("Librería de variables (*.qtl)")) + QStringLiteral(" (*.qtl)"),
                              QStringLiteral("qtl"));
    return ::PedirFichero(owner, ModoFichero::Abrir, Tr(QStringLiteral("Cargar variable")), QString(),
                          Tr(QStringLiteral("Librerías de variables (.qtl)")) + QStringLiteral(" (*.qtl)"));
}

void TFormPropsVar::FormShow() {
    modelo_.Mostrar();
    MostrarModelo();
    PrimerCampo();
}

void TFormPropsVar::PrimerCampo() {
    const char* primeros[] = {"EditNom", "EditValDef", "EditValNs", "CheckPon", "editBlocGrav"};
    const int p = paginas_->currentIndex();
    if (p < 0 || p >= kNumPaginasPropsVar) return;
    QWidget* w = Control<QWidget>(primeros[p]);
    if (p == kHojaCarac && w && !w->isEnabled()) w = Control<QWidget>("comboTipo");
    if (w && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}

void TFormPropsVar::PageControlChange(int pagina) {
    if (mostrando_) return;
    modelo_.FijarPagina(pagina);
    PrimerCampo();
}

void TFormPropsVar::Enfocar(const std::string& control) {
    QWidget* w = Control<QWidget>(control.c_str());
    if (!w) return;
    for (int p = 0; p < kNumPaginasPropsVar; ++p)
        if (paginas_->widget(p)->isAncestorOf(w) && paginas_->isTabVisible(p)) paginas_->setCurrentIndex(p);
    w->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
}

void TFormPropsVar::EnfocarFallo() {
    if (!modelo_.UltimoFallo().control.empty()) Enfocar(modelo_.UltimoFallo().control);
}

void TFormPropsVar::Cerrar(TPropsVar::Cierre cierre) {
    switch (cierre) {
        case TPropsVar::Cierre::Seguir:
            MostrarModelo();
            EnfocarFallo();
            break;
        case TPropsVar::Cierre::Aceptar: done(QDialog::Accepted); break;
        case TPropsVar::Cierre::Cancelar: done(QDialog::Rejected); break;
    }
}

void TFormPropsVar::btnAcceptarClick() { Cerrar(modelo_.Aceptar()); }

void TFormPropsVar::btnCancelarClick() { Cerrar(modelo_.Cancelar()); }

void TFormPropsVar::reject() { btnCancelarClick(); }

void TFormPropsVar::btnAyudaClick() { MostrarAyuda(modelo_.ContextoAyudaPagina()); }

// The one-variable dialog opens the new-variable dialog and stays on its
// variable; the other offers the types and starts the new variable itself.
void TFormPropsVar::botoNovaVarClick() {
    if (modelo_.Clase() == TPropsVar::Dialogo::Una) {
        TFormNuevaVar nueva(this, -1, 1, modelo_.Refresco());
        nueva.exec();
        MostrarModelo();
        return;
    }
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PopupNueVar"));
    for (const ItemNuevaVariable& item : kMenuNueva) {
        QAction* a = menu.addAction(Tr(QString::fromUtf8(item.texto)));
        a->setObjectName(QString::fromUtf8(item.nombre));
        a->setVisible(item.tipo != 11);
        const int tipo = item.tipo;
        connect(a, &QAction::triggered, this, [this, tipo] { NuevaVariableDeTipo(tipo); });
    }
    auto* boton = Control<QPushButton>("botoNovaVar");
    menu.exec(boton->mapToGlobal(QPoint(boton->width(), 0)));
}

void TFormPropsVar::NuevaVariableDeTipo(int tipo) {
    modelo_.NovaVar(tipo);
    modelo_.FijarRecienCreada(true);
    MostrarModelo();
    Enfocar("EditNom");
}

void TFormPropsVar::Navegar(TPropsVar::Movimiento movimiento) {
    const bool movido = modelo_.Navegar(movimiento);
    MostrarModelo();
    if (!movido) EnfocarFallo();
}

void TFormPropsVar::botoBorrarClick() {
    if (modelo_.Borrar()) {
        done(QDialog::Accepted);
        return;
    }
    MostrarModelo();
}

void TFormPropsVar::btnCarVarClick() {
    const QString fichero = PedirFichero(this, false);
    if (fichero.isEmpty()) return;
    modelo_.CargarLibreria(fichero.toStdString(), DialogosLibreria(this));
    MostrarModelo();
}

void TFormPropsVar::btnSalVarClick() {
    const QString fichero = PedirFichero(this, true);
    if (!fichero.isEmpty()) modelo_.GuardarLibreria(fichero.toStdString());
}

void TFormPropsVar::comboTipoExit() {
    const TVariable* v = modelo_.Actual();
    if (mostrando_ || !v || modelo_.P.Carac.Tipo == v->TipoVisual()) return;
    const bool cambiado = modelo_.CambiarTipo();
    MostrarModelo();
    if (!cambiado) Enfocar("comboTipo");
}

void TFormPropsVar::cmbNomVarHomlgClick() {
    const bool elegido = modelo_.ElegirSinonimo(modelo_.P.Carac.Sinonimo);
    MostrarModelo();
    if (!elegido) EnfocarFallo();
}

void TFormPropsVar::btnCalTamGraClick() {
    modelo_.CalcularTamanosGrabacion();
    MostrarModelo();
}

void TFormPropsVar::btnLimTamGraClick() {
    modelo_.LimpiarTamanosGrabacion();
    MostrarModelo();
}

void TFormPropsVar::botoRecColClick() {
    const int opcion = ElegirOpcion(this, kTituloColumnas, kOpcionesColumnas, 2);
    if (opcion < 0) return;
    modelo_.RecalcularColumnas(opcion);
    MostrarModelo();
}

void TFormPropsVar::botoCols0Click() {
    modelo_.EliminarColumnas();
    MostrarModelo();
}

void TFormPropsVar::BtntextabClick() {
    TextosTab textos = modelo_.P.Tab.Textos;
    const bool aceptado = TFormtextab::Editar(this, textos);
    modelo_.TrasTextos(aceptado, textos);
    MostrarModelo();
}

void TFormPropsVar::botoNoOrdreClick() {
    bool cambiado = false;
    const bool aceptado = TFormOrdCodis::Ejecutar(this, modelo_.Lista(), cambiado);
    modelo_.TrasSubdialogo("botoNoOrdre", aceptado, cambiado);
    MostrarModelo();
}

void TFormPropsVar::btnCalcClick() {
    std::string nombre = modelo_.P.Carac.Nombre.texto;
    RecortarBlancos(nombre);
    std::string expresion = modelo_.P.Carac.Expresion.texto;
    if (!TformCalAri::Editar(this, EstudioActual().IndiceVariable(nombre), expresion)) return;
    modelo_.P.Carac.Expresion.texto = expresion;
    modelo_.CambiadoTexto("EditExp");
    MostrarModelo();
}

void TFormPropsVar::EtiExpClick() {
    const auto* v = dynamic_cast<const TVariableExpAri*>(modelo_.Actual());
    if (!CurrentWorkspace().ModoCentroCalculo || !v) return;
    ByteWriter w;
    v->Compilador().GuardarEnStream(w);
    TFormInfoComp::Mostrar(this, std::string(w.Bytes()));
}

void TFormPropsVar::AbrirSubdialogo(const std::string& boton) {
    const AbridorSubdialogo abridor = SubdialogoPropsVar(boton);
    if (!abridor || !modelo_.PuedeAbrir(boton)) return;
    const bool aceptado = abridor(this, modelo_.ListaSubdialogo());
    modelo_.TrasSubdialogo(boton, aceptado, false);
    MostrarModelo();
}

bool TFormPropsVar::FormKeyDown(int tecla) {
    if (modelo_.TodoDeshabilitado()) return false;
    const auto pagina = [this](int paso) {
        for (int p = paginas_->currentIndex() + paso; p >= 0 && p < kNumPaginasPropsVar; p += paso)
            if (paginas_->isTabVisible(p)) return paginas_->setCurrentIndex(p);
    };
    switch (tecla) {
        case Qt::Key_Home: Navegar(TPropsVar::Movimiento::Primera); return true;
        case Qt::Key_End: Navegar(TPropsVar::Movimiento::Ultima); return true;
        case Qt::Key_Left: Navegar(TPropsVar::Movimiento::Anterior); return true;
        case Qt::Key_Right: Navegar(TPropsVar::Movimiento::Siguiente); return true;
        case Qt::Key_Up: pagina(1); return true;
        case Qt::Key_Down: pagina(-1); return true;
        case Qt::Key_B: botoBorrarClick(); return true;
        case Qt::Key_N:
            if (modelo_.NuevaHabilitada()) botoNovaVarClick();
            return true;
        default: return false;
    }
}

// Enter in a field moves the focus on, as each field's row says.
void TFormPropsVar::EnterCampo(const std::string& control) {
    const TPaginaCaracteristicas& c = modelo_.P.Carac;
    const auto trasGrupo = [&]() -> std::string {
        if (c.PanelExpresion) return "EditExp";
        if (c.NombreHabilitado) return "EditNom";
        return modelo_.CaracteristicasEditables() ? std::string() : "comboTipo";
    };
    std::string destino;
    if (const auto it = kSiguiente.find(control); it != kSiguiente.end()) destino = it->second;
    if (control == "EditNom") {
        const bool alTipo = modelo_.EnterNombre();
        MostrarModelo();
        destino = alTipo ? "comboTipo" : "";
        if (!alTipo) EnfocarFallo();
    } else if (control == "EditAlies") {
        destino = c.ValoresHabilitado ? "EditValors" : "ComboGrup";
    } else if (control == "EditValors") {
        const bool alGrupo = modelo_.EnterValores();
        MostrarModelo();
        destino = alGrupo ? "ComboGrup" : (modelo_.TodoDeshabilitado() ? "EditNom" : "");
    } else if (control == "ComboGrup") {
        destino = trasGrupo();
    } else if (control == "EditExp") {
        destino = c.PanelSinonimo ? "cmbNomVarHomlg" : trasGrupo();
    } else if (control == "cmbNomVarHomlg") {
        cmbNomVarHomlgClick();
        destino = "EditNom";
    } else if (control == "spinLon1") {
        destino = modelo_.P.Gen.Rango ? "spinValMax" : (modelo_.P.Gen.DecDatVisible ? "SpinDecDat" : "SpinDecPer");
    } else if (control == "SpinDecPer") {
        destino = modelo_.P.Gen.MencionesVisible ? "EditMen" : "EditValNs";
    }
    if (!destino.empty()) Enfocar(destino);
}

bool TFormPropsVar::TeclaCampo(QObject* campo, int tecla) {
    const std::string control = campo->objectName().toStdString();
    if (tecla == Qt::Key_Escape) {
        modelo_.Restaurar(control);
        MostrarModelo();
        return true;
    }
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        EnterCampo(control);
        return true;
    }
    return false;
}

bool TFormPropsVar::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::KeyPress || tipo == QEvent::ShortcutOverride) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool modificador = tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        if (modificador && tipo == QEvent::KeyPress && FormKeyDown(tecla->key())) return true;
        if (modificador && tipo == QEvent::ShortcutOverride && !modelo_.TodoDeshabilitado()) {
            static const int teclas[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right,
                                         Qt::Key_Up,   Qt::Key_Down, Qt::Key_B,   Qt::Key_N};
            if (std::find(std::begin(teclas), std::end(teclas), tecla->key()) != std::end(teclas)) {
                evento->accept();
                return true;
            }
        }
        const bool campo = qobject_cast<QLineEdit*>(objeto) || qobject_cast<QComboBox*>(objeto);
        if (campo && tipo == QEvent::KeyPress && !modificador && TeclaCampo(objeto, tecla->key())) return true;
    }
    if (tipo == QEvent::FocusOut && objeto->objectName() == QStringLiteral("comboTipo")) {
        // A question box or the combo's own list taking the focus is no leaving of the field.
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason) comboTipoExit();
    }
    if (tipo == QEvent::MouseButtonPress && objeto->objectName() == QStringLiteral("EtiExp")) EtiExpClick();
    return TDialogo::eventFilter(objeto, evento);
}

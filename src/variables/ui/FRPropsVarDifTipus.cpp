/*
 * Runs a modal dialog of three pages over a model that holds the properties shared by a list of
 * variables. The page builders tie the widgets to fields of modelo_.P, through pointers,
 * references or the ids of radio buttons. A user's change is written straight into its field, the
 * model is then called where other fields may depend on it, and MostrarPropiedades copies the
 * state back into the widgets. Ejecutar shows the order the form needs: construct, open the model,
 * FormShow, modal loop. Applying, cancelling and deleting first ask the model, and the dialog
 * stays open when it answers false.
 */
#include "variables/ui/FRPropsVarDifTipus.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/FROrdCodis.h"
#include "variables/ui/FRtextab.h"
#include "variables/ui/SubdialogosPropsVar.h"

using namespace controles;

namespace {

// Serves both as the dialog's own name and as the key under which its geometry is restored, so the
// two change together.
const char kNombre[] = "TFormPropsVarDifTipus";
constexpr int kMaxComentario = 255;
constexpr int kMaxTextoTabla = 40;
// Tab positions, which must follow the order of the addTab calls in the constructor; FormShow
// picks and tests pages by them.
constexpr int kHojaGrabacion = 0;
constexpr int kHojaGenerales = 1;
constexpr int kHojaTabulacion = 2;

// Where Enter moves the focus.
const std::map<std::string, std::string> kSiguiente = {
    {"SpinTamCamGra", "editComent"}, {"SpinDecEst", "SpinDecPer"}, {"SpinDecPer", "EditTENs"},
    {"EditTENs", "EditTENc"},        {"EditTENc", "EditTEGuio"},   {"EditTEGuio", "EditTENoDef"},
    {"EditTENoDef", "EditTEAgrEsp"}, {"EditTEAgrEsp", "SpinDecEst"}};

}  // namespace

// The pages are built while modelo_ already exists, because their controls keep pointers into
// modelo_.P. No values are shown yet: that waits for FormShow, once the model has been opened.
TFormPropsVarDifTipus::TFormPropsVarDifTipus(QWidget* owner, const std::vector<int>& lista, int pagina,
                                             std::function<void()> refresco)
    : TDialogo(owner, QString::fromUtf8(kNombre)), modelo_(lista, pagina) {
    modelo_.FijarRefresco(std::move(refresco));
    setWindowTitle(QString::fromUtf8(TPropsVarDifTipus::kTitulo));
    paginas_ = new QTabWidget(this);
    paginas_->setObjectName(QStringLiteral("PageControl"));
    paginas_->addTab(PaginaGrabacion(), QStringLiteral("&Grabación"));
    paginas_->addTab(PaginaGenerales(), QStringLiteral("G&enerales"));
    paginas_->addTab(PaginaTabulacion(), QStringLiteral("&Tabulación/análisis"));
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(paginas_, 1);
    columna->addWidget(PanelBotones());
    // This must come after the pages and the button panel are built, since findChildren sees just
    // the widgets that exist now. A control added later would miss the form's keys until it got
    // the filter too.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    resize(620, 500);
    // Called after resize, so that 620 x 500 is just the starting size a restored geometry can
    // replace.
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
}

int TFormPropsVarDifTipus::Ejecutar(QWidget* owner, const std::vector<int>& lista, int pagina,
                                    std::function<void()> refresco) {
    TFormPropsVarDifTipus dialogo(owner, lista, pagina, std::move(refresco));
    // When the model does not open, the dialog is never shown and the caller gets the same result
    // as for a cancelled one.
    if (!dialogo.Modelo().Abrir()) return QDialog::Rejected;
    dialogo.FormShow();
    return dialogo.exec();
}

// ---- construction

QLineEdit* TFormPropsVarDifTipus::Caja(const char* nombre, QWidget* padre, int maximo, CampoBlanco* campo,
                                       int minimo) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromUtf8(nombre));
    // The sign of minimo decides what maximo means. SpinDecEst passes 20 and 0, so it takes whole
    // numbers with the range 0 to 20; EditTENs passes 40 and leaves minimo at -1, so it takes up
    // to 40 characters. The validator lets unfinished input through, so an emptied numeric box
    // still sends its empty text to the model.
    if (minimo >= 0)
        e->setValidator(new QIntValidator(minimo, maximo, e));
    else
        e->setMaxLength(maximo);
    // Registering the box here is what gets it coloured by Colores and refilled by
    // MostrarPropiedades. The name is the key, so a second box with the same name would push the
    // first one out of both.
    cajas_[nombre] = {e, campo};
    const std::string control = nombre;
    // textEdited comes from typing and not from setText, so a redraw does not count as a change.
    // The text is stored before Cambiado, so that the model finds the new value in place, and
    // Colores runs last to show whatever blanco flags result.
    connect(e, &QLineEdit::textEdited, this, [this, control, campo](const QString& t) {
        if (mostrando_) return;
        campo->texto = t.toStdString();
        modelo_.Cambiado(control);
        Colores();
    });
    return e;
}

QCheckBox* TFormPropsVarDifTipus::Casilla(const char* nombre, const char* texto, QWidget* padre, Marca* campo,
                                          std::function<void()> tras) {
    auto* c = new QCheckBox(QString::fromUtf8(texto), padre);
    c->setObjectName(QString::fromUtf8(nombre));
    casillas_.push_back({c, campo, std::move(tras)});
    // The handler captures a copy of the link. A reference to the vector's element would dangle as
    // soon as a later push_back moved the storage.
    const EnlaceCasilla enlace = casillas_.back();
    // The order matters: the new mark goes into its field, tras lets the model derive other fields
    // from it, and then the whole form is redrawn because any of them may have changed. For chkPon
    // this means Ponderar, ClicPonderar, and then the weighting combo enabled or disabled.
    connect(c, &QCheckBox::clicked, this, [this, enlace] {
        if (mostrando_) return;
        *enlace.campo = MarcaPulsada(enlace.caja);
        if (enlace.tras) enlace.tras();
        MostrarPropiedades();
    });
    return c;
}

QPushButton* TFormPropsVarDifTipus::BotonSubdialogo(const char* nombre, const char* texto, QWidget* padre) {
    QPushButton* b = Boton(nombre, texto, padre);
    const std::string boton = nombre;
    // The registry is asked once, while the form is being built. A dialog registered later leaves
    // the button disabled in this form, although AbrirSubdialogo looks the name up again on the
    // click.
    b->setEnabled(static_cast<bool>(SubdialogoPropsVar(boton)));
    connect(b, &QPushButton::clicked, this, [this, boton] { AbrirSubdialogo(boton); });
    return b;
}

QWidget* TFormPropsVarDifTipus::PaginaGrabacion() {
    // The sheet starts without a parent; addTab in the constructor hands it to the tab widget,
    // which then owns it with its controls.
    auto* hoja = new QWidget;
    TPaginasDifTipus& p = modelo_.P;
    auto* columna = new QVBoxLayout(hoja);
    auto* campos = new QFormLayout;
    campos->addRow(Etiqueta("Tamaño campo grabación", hoja), Caja("SpinTamCamGra", hoja, 1024, &p.TamCampoGrabacion, 0));
    campos->addRow(Etiqueta("Comentario", hoja), Caja("editComent", hoja, kMaxComentario, &p.Comentario));
    columna->addLayout(campos);
    QGroupBox* dlg = Grupo("PanelDlgAcc", "Códigos no existentes", hoja);
    auto* filaDlg = new QHBoxLayout(dlg);
    dlg_ = new QButtonGroup(this);
    const char* const opciones[3][2] = {{"rbNoAceptar", "No aceptar"}, {"rbAceptar", "Aceptar"},
                                       {"rbAceptarAnadir", "Aceptar y Añadir"}};
    // The position in the table becomes the button's id and also the value of Dlg: 0 for
    // rbNoAceptar, 1 for rbAceptar, 2 for rbAceptarAnadir. Reordering the rows would change what
    // the model receives.
    for (int k = 0; k < 3; ++k) {
        auto* r = new QRadioButton(QString::fromUtf8(opciones[k][1]), dlg);
        r->setObjectName(QString::fromUtf8(opciones[k][0]));
        dlg_->addButton(r, k);
        filaDlg->addWidget(r);
    }
    connect(dlg_, &QButtonGroup::idClicked, this, [this](int id) {
        if (!mostrando_) modelo_.P.Dlg = id;
    });
    columna->addWidget(dlg);
    QGroupBox* otras = Grupo("GrupoOtras", "Otras propiedades", hoja);
    auto* filaOtras = new QHBoxLayout(otras);
    filaOtras->addWidget(Casilla("CheckCamPag", "Cambio de página", otras, &p.CambioPagina));
    filaOtras->addWidget(Casilla("CheckSenSon", "Señal sonora", otras, &p.SenalSonora));
    columna->addWidget(otras);
    columna->addWidget(Casilla("ChkImpres", "Imprescindible", hoja, &p.Imprescindible));
    auto* reglas = new QHBoxLayout;
    // These names do three jobs: they find the registered dialog, tell the model which one has
    // been closed, and let MostrarPropiedades find the button to colour it.
    reglas->addWidget(BotonSubdialogo("botoBots", "&Saltos", hoja));
    reglas->addWidget(BotonSubdialogo("botoFiltres", "&Filtros", hoja));
    reglas->addWidget(BotonSubdialogo("botoControls", "&Controles", hoja));
    reglas->addStretch();
    columna->addLayout(reglas);
    columna->addStretch();
    return hoja;
}

QWidget* TFormPropsVarDifTipus::PaginaGenerales() {
    auto* hoja = new QWidget;
    TPaginasDifTipus& p = modelo_.P;
    auto* columna = new QVBoxLayout(hoja);
    QGroupBox* especiales = Grupo("GrupoEspeciales", "Códigos especiales", hoja);
    auto* rejilla = new QGridLayout(especiales);
    rejilla->addWidget(Etiqueta("Texto para tablas", especiales), 0, 1);
    // Each row joins a label, a control name and the field behind it. The control names also
    // appear in kSiguiente, so a renamed box would drop out of the Enter chain.
    const std::pair<const char*, std::pair<const char*, CampoBlanco*>> filas[] = {
        {"No sabe", {"EditTENs", &p.TENs}},       {"No contesta", {"EditTENc", &p.TENc}},
        {"Filtrados", {"EditTEGuio", &p.TEGuio}}, {"No definido", {"EditTENoDef", &p.TENoDef}},
        {"Agrupar especiales", {"EditTEAgrEsp", &p.TEAgrEsp}}};
    // Row 0 holds the column heading, so the five boxes fill rows 1 to 5, from EditTENs to
    // EditTEAgrEsp.
    int r = 1;
    for (const auto& [etiqueta, caja] : filas) {
        rejilla->addWidget(Etiqueta(etiqueta, especiales), r, 0);
        rejilla->addWidget(Caja(caja.first, especiales, kMaxTextoTabla, caja.second), r++, 1);
    }
    columna->addWidget(especiales);
    QGroupBox* decimales = Grupo("GrupoDecimales", "Decimales", hoja);
    auto* formDec = new QFormLayout(decimales);
    formDec->addRow(Etiqueta("Estadísticos", decimales), Caja("SpinDecEst", decimales, 20, &p.DecEst, 0));
    formDec->addRow(Etiqueta("Porcentajes", decimales), Caja("SpinDecPer", decimales, 20, &p.DecPor, 0));
    columna->addWidget(decimales);
    columna->addStretch();
    return hoja;
}

QGroupBox* TFormPropsVarDifTipus::GrupoMostrar(QWidget* padre) {
    // The group is laid out by a shared function, but its check boxes are made by this form's
    // Casilla, so they end up in casillas_ and are redrawn with the rest.
    return GrupoMostrarTabulacion(padre, modelo_.P.Tab, HacedorCasillas());
}

QGroupBox* TFormPropsVarDifTipus::GrupoEliminar(QWidget* padre) {
    // The threshold boxes stay out of cajas_: they have no grey or white state, and
    // MostrarPropiedades refills them by name. The handler keeps a reference to par, so the pair
    // must stay at the same address for as long as the box can be edited.
    const HacerUmbral umbral = [this](const char* nombre, QWidget* grupo, TParEliminar& par) {
        auto* cuenta = new QLineEdit(grupo);
        cuenta->setObjectName(QString::fromUtf8(nombre));
        connect(cuenta, &QLineEdit::textEdited, this, [&par](const QString& texto) { par.Umbral = texto.toStdString(); });
        return cuenta;
    };
    return GrupoEliminarTabulacion(padre, modelo_.P.Tab, HacedorCasillas(), umbral,
                                   [this](int k) { modelo_.ClicEliminar(k); }, [this] { modelo_.ClicNombreTexto(); });
}

HacerCasilla TFormPropsVarDifTipus::HacedorCasillas() {
    // Wraps the member function as a callable for the shared group builders. It captures this, so
    // it must not be kept longer than the form.
    return [this](const char* nombre, const char* texto, QWidget* padre, Marca* campo, std::function<void()> tras) {
        return Casilla(nombre, texto, padre, campo, std::move(tras));
    };
}

QWidget* TFormPropsVarDifTipus::PaginaTabulacion() {
    auto* hoja = new QWidget;
    TPaginaTabulacion& t = modelo_.P.Tab;
    auto* rejilla = new QGridLayout(hoja);
    auto* pon = new QHBoxLayout;
    pon->addWidget(Casilla("chkPon", "Ponderación", hoja, &t.Ponderar, [this] { modelo_.ClicPonderar(); }));
    ponderacion_ = new QComboBox(hoja);
    ponderacion_->setObjectName(QStringLiteral("ComboVarPon"));
    ponderacion_->setProperty("sinTraducir", true);
    // The combo is filled in the order of VariablesPonderacion, so the chosen row is the index
    // VarPon needs. activated reports choices by the user, not the clear and setCurrentIndex of a
    // redraw.
    connect(ponderacion_, &QComboBox::activated, this, [this](int i) {
        if (!mostrando_) modelo_.P.Tab.VarPon = i;
    });
    pon->addWidget(ponderacion_, 1);
    rejilla->addLayout(pon, 0, 0, 1, 2);
    rejilla->addWidget(GrupoMostrar(hoja), 1, 0);
    rejilla->addWidget(GrupoEliminar(hoja), 1, 1);
    QGroupBox* fuera = Grupo("GrupoFueraBase", "Sacar de la base..", hoja);
    auto* ff = new QVBoxLayout(fuera);
    const char* const fueras[4][2] = {{"CheckNsForaBas", "No sabe"}, {"checkNCForaBas", "No contesta"},
                                      {"checkGuioForaBas", "Filtrados "}, {"checkNoDefForaBas", "No definidos"}};
    // Position k in the table is also the index in FueraBase, from 0 for CheckNsForaBas to 3 for
    // checkNoDefForaBas.
    for (int k = 0; k < 4; ++k) ff->addWidget(Casilla(fueras[k][0], fueras[k][1], fuera, &t.FueraBase[static_cast<std::size_t>(k)]));
    rejilla->addWidget(fuera, 2, 0);
    QGroupBox* orden = Grupo("GrupoOrden", "Ordenación de códigos", hoja);
    auto* fo = new QVBoxLayout(orden);
    orden_ = new QButtonGroup(this);
    const char* const ordenes[3][2] = {{"chkSenseOrdre", "Sin orden"}, {"chkOrdreAsc", "Ascendente"}, {"chkOrdreDes", "Descendente"}};
    // As with Dlg, the id is the stored value: Orden is 0 without order, 1 ascending and 2
    // descending.
    for (int k = 0; k < 3; ++k) {
        auto* radio = new QRadioButton(QString::fromUtf8(ordenes[k][1]), orden);
        radio->setObjectName(QString::fromUtf8(ordenes[k][0]));
        orden_->addButton(radio, k);
        fo->addWidget(radio);
    }
    connect(orden_, &QButtonGroup::idClicked, this, [this](int id) {
        if (!mostrando_) modelo_.P.Tab.Orden = id;
    });
    // This is a plain button and not a BotonSubdialogo because its dialog is called directly,
    // without the registry. Whether it is enabled comes from NoOrdreHabilitado on each redraw.
    QPushButton* excepto = Boton("botoNoOrdre", "&Excepto...", orden);
    connect(excepto, &QPushButton::clicked, this, &TFormPropsVarDifTipus::botoNoOrdreClick);
    fo->addWidget(excepto);
    rejilla->addWidget(orden, 2, 1);
    QGroupBox* noCod = Grupo("VarNoCodGrp", "Variables no codificadas", hoja);
    auto* fn = new QVBoxLayout(noCod);
    const char* const noCods[3][2] = {{"chkCalcFrecNoCod", "Calcular frecuencias"}, {"chkCalcEstNoCod", "Calcular estadísticos"},
                                      {"chkNoProNoCod", "No procesar"}};
    // The lambda takes k by value because it runs long after the loop has ended. By then Casilla
    // has stored the clicked mark, so ClicNoCodificada sees the new state.
    for (int k = 0; k < 3; ++k)
        fn->addWidget(Casilla(noCods[k][0], noCods[k][1], noCod, &t.NoCod[static_cast<std::size_t>(k)],
                              [this, k] { modelo_.ClicNoCodificada(k); }));
    rejilla->addWidget(noCod, 3, 0);
    auto* botones = new QHBoxLayout;
    botones->addWidget(BotonSubdialogo("botoBases", "&Bases", hoja));
    QPushButton* textos = Boton("Btntextab", "Text.Tabulac.", hoja);
    connect(textos, &QPushButton::clicked, this, &TFormPropsVarDifTipus::BtntextabClick);
    botones->addWidget(textos);
    botones->addStretch();
    rejilla->addLayout(botones, 3, 1);
    return hoja;
}

QWidget* TFormPropsVarDifTipus::PanelBotones() {
    auto* panel = new QWidget(this);
    auto* fila = new QHBoxLayout(panel);
    fila->setContentsMargins(0, 0, 0, 0);
    QPushButton* limpiar = Boton("btnLimTamGra", "0", panel);
    limpiar->setToolTip(QStringLiteral("Tamaños de grabación a 0"));
    QPushButton* borrar = Boton("botoBorrar", "X", panel);
    borrar->setToolTip(QStringLiteral("Borrar variable(s) (Alt + B)"));
    QPushButton* ayuda = Boton("btnAyuda", "Ayuda", panel);
    QPushButton* aplicar = Boton("btnAcceptar", "&Aplicar", panel);
    aplicar->setToolTip(QStringLiteral("Aplicar propiedades actuales al grupo de variables seleccionado"));
    // As the default button it answers Enter in the dialog, but not from a text box, where
    // eventFilter consumes the key first.
    aplicar->setDefault(true);
    QPushButton* cancelar = Boton("btnCancelar", "&Cancelar", panel);
    for (QPushButton* b : {limpiar, borrar}) fila->addWidget(b);
    fila->addStretch();
    for (QPushButton* b : {ayuda, aplicar, cancelar}) fila->addWidget(b);
    connect(limpiar, &QPushButton::clicked, this, &TFormPropsVarDifTipus::btnLimTamGraClick);
    connect(borrar, &QPushButton::clicked, this, &TFormPropsVarDifTipus::botoBorrarClick);
    connect(aplicar, &QPushButton::clicked, this, &TFormPropsVarDifTipus::btnAcceptarClick);
    connect(cancelar, &QPushButton::clicked, this, &TFormPropsVarDifTipus::btnCancelarClick);
    connect(ayuda, &QPushButton::clicked, this, [] { MostrarAyuda(ContextoAyuda()); });
    return panel;
}

// ---- showing

void TFormPropsVarDifTipus::FormShow() {
    // Visibility is set before the page is chosen, because the choice below depends on it.
    paginas_->setTabVisible(kHojaGrabacion, modelo_.GrabacionVisible());
    // The caller counts pages from 1 and treats 0 as 1, while tabs count from 0: 0 and 1 give tab
    // 0, 2 gives tab 1, 3 gives tab 2. If the result is the hidden recording tab, the general page
    // opens instead.
    const int pagina = modelo_.Pagina() <= 1 ? kHojaGrabacion : modelo_.Pagina() - 1;
    paginas_->setCurrentIndex(paginas_->isTabVisible(pagina) ? pagina : kHojaGenerales);
    // The model goes first, as the form's method of the same name just copies what modelo_.P holds
    // at that moment.
    modelo_.MostrarPropiedades();
    MostrarPropiedades();
    // The two pages with text boxes get a starting box; on the tabulation page the focus stays
    // where Qt puts it.
    const char* foco = paginas_->currentIndex() == kHojaGrabacion ? "editComent" : "EditTENs";
    if (paginas_->currentIndex() != kHojaTabulacion) Control<QWidget>(foco)->setFocus();
}

void TFormPropsVarDifTipus::Colores() {
    for (const auto& [nombre, caja] : cajas_)
        caja.first->setStyleSheet(caja.second->blanco ? QStringLiteral("background-color: white;")
                                                      : QStringLiteral("background-color: silver;"));
}

void TFormPropsVarDifTipus::MostrarPropiedades() {
    // Raised for the whole redraw, so that handlers testing it ignore signals caused by the form
    // itself. It is lowered on the last line, so an early return added in between would leave
    // those controls deaf to the user.
    mostrando_ = true;
    const TPaginasDifTipus& p = modelo_.P;
    // Text is set just where it differs, as setText would move the cursor to the end and clear the
    // undo history of a box that has not changed.
    for (const auto& [nombre, caja] : cajas_)
        if (caja.first->text().toStdString() != caja.second->texto) caja.first->setText(QString::fromStdString(caja.second->texto));
    Colores();
    for (const EnlaceCasilla& c : casillas_) MostrarMarca(c.caja, *c.campo);
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
    // states are set. A value that matches no id, such as -1, then leaves the whole group
    // unchecked.
    const auto elegir = [](QButtonGroup* grupo, int id) {
        grupo->setExclusive(false);
        for (QAbstractButton* b : grupo->buttons()) b->setChecked(grupo->id(b) == id);
        grupo->setExclusive(true);
    };
    elegir(dlg_, p.Dlg);
    elegir(orden_, p.Tab.Orden);
    // The order must match the indices of Tab.Eliminar, and the names those of the boxes made in
    // GrupoEliminar, because the pointer from Control is used at once.
    const char* const umbrales[5] = {"seRegCols", "seRegFilas", "seRegBases", "seRegColsEsp", "seRegFilasEsp"};
    for (std::size_t k = 0; k < 5; ++k) {
        auto* umbral = Control<QLineEdit>(umbrales[k]);
        if (umbral->text().toStdString() != p.Tab.Eliminar[k].Umbral) umbral->setText(QString::fromStdString(p.Tab.Eliminar[k].Umbral));
        umbral->setEnabled(p.Tab.Eliminar[k].UmbralHabilitado);
    }
    // The list is rebuilt on each redraw. The entries are variable names and are shown as they
    // are, except "-Ninguna-", which is a text of the form and goes through Tr.
    ponderacion_->clear();
    for (const std::string& n : p.Tab.VariablesPonderacion)
        ponderacion_->addItem(n == "-Ninguna-" ? Tr(QString::fromStdString(n)) : QString::fromStdString(n));
    // This has to follow the filling: adding the first entry to an empty combo makes it the
    // current one, whatever VarPon says.
    ponderacion_->setCurrentIndex(p.Tab.VarPon);
    ponderacion_->setEnabled(p.Tab.VarPonHabilitado);
    ColorBoton(Control<QPushButton>("botoBots"), p.SaltosRojo);
    ColorBoton(Control<QPushButton>("botoFiltres"), p.FiltrosRojo);
    ColorBoton(Control<QPushButton>("botoControls"), p.ControlesRojo);
    ColorBoton(Control<QPushButton>("botoBases"), p.Tab.BasesRojo);
    ColorBoton(Control<QPushButton>("botoNoOrdre"), p.Tab.NoOrdreRojo);
    Control<QPushButton>("botoNoOrdre")->setEnabled(p.Tab.NoOrdreHabilitado);
    mostrando_ = false;
}

// ---- commands

void TFormPropsVarDifTipus::btnAcceptarClick() {
    // When Aceptar returns false the dialog stays open with the user's values untouched.
    if (modelo_.Aceptar()) done(QDialog::Accepted);
}

void TFormPropsVarDifTipus::btnCancelarClick() {
    // A refused cancel keeps the dialog open and redraws it from the model.
    if (modelo_.Cancelar()) done(QDialog::Rejected);
    else MostrarPropiedades();
}

// Qt calls reject for Escape and for the window's close button, so these also go through the
// model. done closes the dialog without calling reject again, so there is no loop.
void TFormPropsVarDifTipus::reject() { btnCancelarClick(); }

void TFormPropsVarDifTipus::botoBorrarClick() {
    // Deletion closes with Accepted, the same result as applying, so callers of Ejecutar cannot
    // tell the two apart by it.
    if (modelo_.Borrar()) done(QDialog::Accepted);
}

void TFormPropsVarDifTipus::btnLimTamGraClick() {
    modelo_.TamanoACero();
    MostrarPropiedades();
}

void TFormPropsVarDifTipus::BtntextabClick() {
    // The editor is given a local copy, and the model receives that copy together with the
    // editor's result, so it can decide what to keep.
    TextosTab textos = modelo_.P.Tab.Textos;
    modelo_.TrasTextos(TFormtextab::Editar(this, textos), textos);
}

void TFormPropsVarDifTipus::botoNoOrdreClick() {
    bool cambiado = false;
    TFormOrdCodis::Ejecutar(this, modelo_.Lista(), cambiado);
    // Reported under the button's name, as AbrirSubdialogo does for the registered dialogs, before
    // the redraw reads NoOrdreRojo and NoOrdreHabilitado.
    modelo_.TrasSubdialogo("botoNoOrdre");
    MostrarPropiedades();
}

void TFormPropsVarDifTipus::AbrirSubdialogo(const std::string& boton) {
    // With nothing registered under the name no dialog opens, but the model is still notified and
    // the form redrawn.
    if (const AbridorSubdialogo abridor = SubdialogoPropsVar(boton)) abridor(this, modelo_.Lista());
    modelo_.TrasSubdialogo(boton);
    MostrarPropiedades();
}

bool TFormPropsVarDifTipus::eventFilter(QObject* objeto, QEvent* evento) {
    // Returning true consumes the key. Otherwise it could travel on to the parent widgets, which
    // carry the same filter, and the command could run again there.
    if (evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool modificador = tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        if (modificador && tecla->key() == Qt::Key_B) {
            botoBorrarClick();
            return true;
        }
        if (modificador && (tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Down)) {
            // Up goes to the next tab and Down to the previous one, wrapping at the ends. Adding
            // count keeps the dividend from going negative: Down from tab 0 of 3 gives (0 - 1 + 3)
            // % 3 = 2. A hidden tab is stepped over, so with tab 0 hidden Up from 2 passes 0 and
            // stops at 1. The loop makes at most count steps.
            const int paso = tecla->key() == Qt::Key_Up ? 1 : -1;
            int p = paginas_->currentIndex();
            for (int n = 0; n < paginas_->count(); ++n) {
                p = (p + paso + paginas_->count()) % paginas_->count();
                if (paginas_->isTabVisible(p)) break;
            }
            paginas_->setCurrentIndex(p);
            return true;
        }
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        // Both keys end here for a text box, so Enter does not press the default button and Escape
        // does not close the dialog. Enter follows kSiguiente, where SpinDecEst to EditTEAgrEsp
        // form a ring; from a box without an entry, such as editComent, the focus stays put.
        if (qobject_cast<QLineEdit*>(objeto) && (enter || tecla->key() == Qt::Key_Escape)) {
            const auto it = kSiguiente.find(objeto->objectName().toStdString());
            if (enter && it != kSiguiente.end()) Control<QWidget>(it->second.c_str())->setFocus();
            return true;
        }
    }
    return TDialogo::eventFilter(objeto, evento);
}

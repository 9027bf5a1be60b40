// The pages and the button panel of the properties dialog, each control
// under the name the model uses for it.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>

#include "study/Estudi.h"
#include "variables/ui/FRPropsVar.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/SubdialogosPropsVar.h"

namespace {

// Builds the five pages and the button row, and connects each control to the model. Texto,
// Casilla, Boton and Combo are the shared factories: they set the object name, register edits in
// textos_ and boxes in casillas_, and connect the signals. The refresh code later finds the
// controls through those names and registries, so the pages have to be built before the model is
// first shown. Handlers write straight into modelo_.P through references and pointers, so that
// structure must stay in place while the controls exist. They then notify the model, and refresh
// the dialog where the change can affect other controls.
constexpr int kMaxNombre = 20;
constexpr int kMaxTexto = 1024;
constexpr int kMaxAlias = 128;
constexpr int kMaxComentario = 255;
constexpr int kMaxTextoTabla = 40;
constexpr int kMaxBloque = 125;

// The object name is the key by which the refresh shows or hides the group, so renaming one here
// means renaming it there too.
QGroupBox* Grupo(const char* nombre, const char* titulo, QWidget* padre) {
    auto* g = new QGroupBox(QString::fromUtf8(titulo), padre);
    g->setObjectName(QString::fromUtf8(nombre));
    return g;
}

// A label gets an object name only when other code must find it, to change its text or hide it;
// the rest stay unnamed.
QLabel* Etiqueta(const char* texto, QWidget* padre, const char* nombre = nullptr) {
    auto* l = new QLabel(QString::fromUtf8(texto), padre);
    if (nombre) l->setObjectName(QString::fromUtf8(nombre));
    return l;
}

// The id is the value stored in the model: the group reports it on a click, and the refresh checks
// the button whose id equals the field.
QRadioButton* Radio(const char* nombre, const char* texto, QWidget* padre, QButtonGroup* grupo, int id) {
    auto* r = new QRadioButton(QString::fromUtf8(texto), padre);
    r->setObjectName(QString::fromUtf8(nombre));
    grupo->addButton(r, id);
    return r;
}

}  // namespace

// Creates an edit whose name is both its object name and its key in textos_. That key must match
// the control name in the model's text links, or the edit is neither filled nor stored.
QLineEdit* TFormPropsVar::Texto(const char* nombre, QWidget* padre, int maximo, bool numero) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromUtf8(nombre));
    // A maximum of 0 means no limit of its own and leaves Qt's default length.
    if (maximo > 0) e->setMaxLength(maximo);
    // The validator belongs to the edit and is deleted with it, also when a caller replaces it
    // with a narrower one. It lets unfinished input through, so the handler can receive an empty
    // text or a lone minus sign.
    if (numero) e->setValidator(new QIntValidator(-2147483647, 2147483647, e));
    textos_[nombre] = e;
    e->installEventFilter(this);
    // The lambda keeps its own copy of the name, since it runs long after this call has returned.
    const std::string control = nombre;
    // textEdited comes from the user's typing and not from setText, so filling the edit during a
    // refresh does not return here as an edit.
    connect(e, &QLineEdit::textEdited, this, [this, control](const QString& t) { TextoEditado(control, t); });
    return e;
}

// Links a box to a Marca field. The pointer is read on each refresh and written on each click, so
// it must point to storage that lasts as long as the box. An empty tras makes a click report a
// plain change.
QCheckBox* TFormPropsVar::Casilla(const char* nombre, const char* texto, QWidget* padre, Marca* campo,
                                  std::function<void()> tras) {
    auto* c = new QCheckBox(QString::fromUtf8(texto), padre);
    c->setObjectName(QString::fromUtf8(nombre));
    casillas_.push_back({c, campo, std::move(tras)});
    // The handler captures a copy of the link, because a reference into casillas_ could dangle
    // when later boxes are added.
    const EnlaceCasilla enlace = casillas_.back();
    connect(c, &QCheckBox::clicked, this, [this, enlace] { CasillaPulsada(enlace); });
    return c;
}

QPushButton* TFormPropsVar::Boton(const char* nombre, const char* texto, QWidget* padre,
                                  void (TFormPropsVar::*accion)()) {
    auto* b = new QPushButton(QString::fromUtf8(texto), padre);
    b->setObjectName(QString::fromUtf8(nombre));
    // Push buttons in a dialog are auto-default, so without this Enter in an edit could press one
    // of them.
    b->setAutoDefault(false);
    // With a null action the button is left unconnected, and the caller attaches its own handler,
    // as BotonSubdialogo and PanelBotones do.
    if (accion) connect(b, &QPushButton::clicked, this, accion);
    return b;
}

// The name doubles as the key of the sub-dialog: AbrirSubdialogo receives it on a click, and the
// refresh uses it to ask whether a dialog is registered.
QPushButton* TFormPropsVar::BotonSubdialogo(const char* nombre, const char* texto, QWidget* padre) {
    QPushButton* b = Boton(nombre, texto, padre, nullptr);
    const std::string boton = nombre;
    connect(b, &QPushButton::clicked, this, [this, boton] { AbrirSubdialogo(boton); });
    return b;
}

QComboBox* TFormPropsVar::Combo(const char* nombre, QWidget* padre, bool traducir) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    // Combos filled with names from the model carry this property; those with a fixed list of
    // words do not.
    if (!traducir) c->setProperty("sinTraducir", true);
    c->installEventFilter(this);
    return c;
}

QWidget* TFormPropsVar::PaginaCaracteristicas() {
    // m refers to a part of modelo_, not to a local object, so the lambdas below may capture it by
    // reference and use it after this method has returned.
    TPaginaCaracteristicas& m = modelo_.P.Carac;
    // The page has no parent yet, so whoever receives it must take ownership, for example by
    // adding it to a tab widget.
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("HojaCarac"));
    auto* f = new QGridLayout(p);
    f->addWidget(Etiqueta("Nombre", p), 0, 0);
    f->addWidget(Texto("EditNom", p, kMaxNombre), 0, 1);
    f->addWidget(Etiqueta("Tipo", p), 0, 2);
    QComboBox* tipo = Combo("comboTipo", p, true);
    for (int t : TiposComboPropsVar()) {
        // Declared inside the loop so that each type starts with an empty name and cannot inherit
        // the previous one.
        std::string nombre;
        NombreTipoVariable(t, nombre);
        tipo->addItem(QString::fromStdString(nombre), t);
    }
    // activated comes from a user's choice and not from setCurrentIndex, so a refresh does not
    // trigger it. The type is stored before CambioComboTipo runs, and the refresh then shows
    // whatever the new type enables or hides.
    connect(tipo, qOverload<int>(&QComboBox::activated), this, [this, tipo, &m](int i) {
        m.Tipo = tipo->itemData(i).toInt();
        modelo_.CambioComboTipo();
        MostrarModelo();
    });
    f->addWidget(tipo, 0, 3);
    auto* imagen = Etiqueta("", p, "Image1");
    imagen->setFixedSize(18, 18);
    f->addWidget(imagen, 0, 4);
    f->addWidget(Etiqueta("Texto", p), 1, 0);
    f->addWidget(Texto("EditTexExt", p, kMaxTexto), 1, 1, 1, 4);
    f->addWidget(Etiqueta("Alias", p), 2, 0);
    f->addWidget(Texto("EditAlies", p, kMaxAlias), 2, 1, 1, 4);
    f->addWidget(Etiqueta("Grupo variable ", p), 3, 0);
    QComboBox* grupo = Combo("ComboGrup", p, false);
    // The position is stored as it is: 0 is the "Ninguno" entry that MostrarCaracteristicas puts
    // first, and the group names start at 1.
    connect(grupo, qOverload<int>(&QComboBox::activated), this, [this, &m](int i) {
        m.Grupo = i;
        modelo_.Cambiado();
    });
    f->addWidget(grupo, 3, 1, 1, 2);
    f->addWidget(BotonSubdialogo("botoGrups", "&Grupos", p), 3, 3);
    // This text is only a start value; the refresh replaces it according to whether the variable's
    // values are codes.
    f->addWidget(Etiqueta("Valores permitidos en la variable", p, "LabelValors"), 4, 0, 1, 2);
    f->addWidget(Texto("EditValors", p), 4, 2, 1, 3);
    auto* codigos = new QHBoxLayout;
    codigos->addWidget(BotonSubdialogo("botoCodis", "Có&digos", p));
    codigos->addWidget(BotonSubdialogo("btnGrpCod", "Agrupar có&digos", p));
    codigos->addWidget(BotonSubdialogo("btnCodVis", "&Códigos visibles", p));
    codigos->addStretch();
    f->addLayout(codigos, 5, 0, 1, 5);
    auto* exp = Grupo("PanelExp", "", p);
    auto* fe = new QHBoxLayout(exp);
    auto* etiExp = Etiqueta("Expresión", exp, "EtiExp");
    etiExp->installEventFilter(this);
    fe->addWidget(etiExp);
    fe->addWidget(Texto("EditExp", exp), 1);
    QPushButton* calc = Boton("btnCalc", "...", exp, &TFormPropsVar::btnCalcClick);
    calc->setToolTip(QStringLiteral("Calculadora lógica"));
    fe->addWidget(calc);
    f->addWidget(exp, 6, 0, 1, 5);
    auto* sinonimo = Grupo("panelHomlg", "Variable Sinónima", p);
    auto* fs = new QHBoxLayout(sinonimo);
    fs->addWidget(Etiqueta("Nombre", sinonimo));
    QComboBox* destino = Combo("cmbNomVarHomlg", sinonimo, false);
    // Stores the text rather than the position, because the list is refilled on each refresh. The
    // field must be set before the click method is called, as that method takes no argument.
    connect(destino, qOverload<int>(&QComboBox::activated), this, [this, destino, &m](int i) {
        m.Sinonimo = destino->itemText(i).toStdString();
        cmbNomVarHomlgClick();
    });
    fs->addWidget(destino, 1);
    f->addWidget(sinonimo, 7, 0, 1, 5);
    f->setRowStretch(8, 1);
    return p;
}

QWidget* TFormPropsVar::PaginaGrabacion() {
    TPaginaGrabacion& m = modelo_.P.Grab;
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("HojaGrab"));
    auto* f = new QGridLayout(p);
    f->addWidget(Etiqueta("Valor por defecto", p), 0, 0);
    f->addWidget(Texto("EditValDef", p), 0, 1);
    // These two boxes do not use Casilla because their fields are a value plus a mark instead of a
    // Marca. They are therefore absent from casillas_, and MostrarGrabacion sets them by name.
    auto* constante = new QCheckBox(QStringLiteral("Constante"), p);
    constante->setObjectName(QStringLiteral("chkValDefCte"));
    f->addWidget(constante, 0, 2);
    f->addWidget(Etiqueta("Valor 'Intro' al grabar", p), 1, 0);
    f->addWidget(Texto("EditValIntro", p), 1, 1);
    auto* imprescindible = new QCheckBox(QStringLiteral("Imprescindible"), p);
    imprescindible->setObjectName(QStringLiteral("chkImpres"));
    f->addWidget(imprescindible, 1, 2);
    for (auto [caja, campo] : {std::pair{constante, &m.Constante}, std::pair{imprescindible, &m.Imprescindible}})
        connect(caja, &QCheckBox::clicked, this, [this, campo](bool v) {
            if (mostrando_) return;
            campo->valor = v;
            // Records that the user has touched the box. Checking and unchecking it leaves valor
            // false but marcado true, which differs from a box never clicked.
            campo->marcado = true;
            modelo_.Cambiado();
        });
    auto* etiTam = Etiqueta("Tamaño campo", p, "LabelTamCam");
    // Label and edit are created and then hidden, so the edit still has its entry in textos_
    // although the user does not see it.
    QLineEdit* tam = Texto("SpinTamCam", p, 0, true);
    etiTam->hide();
    tam->hide();
    f->addWidget(etiTam, 2, 0);
    f->addWidget(tam, 2, 1);
    f->addWidget(Etiqueta("Tamaño campo grabación", p), 3, 0);
    QLineEdit* tamGra = Texto("SpinTamCamGra", p, 4, true);
    // Replaces the general integer range with 0 to 1024; the limit of four characters matches the
    // longest value.
    tamGra->setValidator(new QIntValidator(0, 1024, tamGra));
    f->addWidget(tamGra, 3, 1);
    f->addWidget(Etiqueta("Comentario", p), 4, 0);
    f->addWidget(Texto("EditComent", p, kMaxComentario), 4, 1, 1, 2);
    auto* dlg = Grupo("PanelDlgAcc", "Códigos no existentes", p);
    auto* fd = new QHBoxLayout(dlg);
    // The group is kept in a member because the refresh needs it to check the right option, so
    // this page must exist before MostrarGrabacion runs.
    dlg_ = new QButtonGroup(this);
    const char* const opciones[3][2] = {{"rbNoAceptar", "No aceptar"}, {"rbAceptar", "Aceptar"},
                                        {"rbAceptarAnadir", "Aceptar y Añadir"}};
    // The row number becomes the button's id and so the value of m.Dlg: 0 for "No aceptar", 1 for
    // "Aceptar" and 2 for "Aceptar y Añadir". Reordering the rows would change the meaning of
    // stored values.
    for (int id = 0; id < 3; ++id) fd->addWidget(Radio(opciones[id][0], opciones[id][1], dlg, dlg_, id));
    connect(dlg_, &QButtonGroup::idClicked, this, [this, &m](int i) {
        m.Dlg = i;
        modelo_.Cambiado();
    });
    f->addWidget(dlg, 5, 0, 1, 3);
    auto* marcas = Grupo("GrupoMarcas", "Marcas en el formulario de grabación", p);
    auto* fm = new QHBoxLayout(marcas);
    fm->addWidget(Casilla("CheckCamPag", "Cambio de página", marcas, &m.CambioPagina));
    fm->addWidget(Casilla("CheckSenSon", "Señal sonora", marcas, &m.SenalSonora));
    f->addWidget(marcas, 6, 0, 1, 3);
    auto* columnas = Grupo("GrupoColumnas", "Columnado", p);
    auto* fc = new QHBoxLayout(columnas);
    fc->addWidget(Etiqueta("Columna Inicio", columnas));
    // Typing in either column edit leads to a full refresh, as TextoEditado passes both to methods
    // of the model instead of the generic text links.
    fc->addWidget(Texto("spinColIni", columnas, 0, true));
    fc->addWidget(Etiqueta("Columna Fin", columnas));
    fc->addWidget(Texto("spinColFi", columnas, 0, true));
    fc->addWidget(Boton("botoRecCol", "Recalcular columnados", columnas, &TFormPropsVar::botoRecColClick));
    fc->addWidget(Boton("botoCols0", "Eliminar columnado", columnas, &TFormPropsVar::botoCols0Click));
    f->addWidget(columnas, 7, 0, 1, 3);
    auto* reglas = new QHBoxLayout;
    reglas->addWidget(BotonSubdialogo("botoBots", "&Saltos", p));
    reglas->addWidget(BotonSubdialogo("botoFiltres", "&Filtros", p));
    reglas->addWidget(BotonSubdialogo("botoControls", "C&ontroles", p));
    reglas->addStretch();
    f->addLayout(reglas, 8, 0, 1, 3);
    f->setRowStretch(9, 1);
    return p;
}

// Has no handlers of its own: its fields are edits made by Texto, so filling and storing them
// rests on the names matching the model's links.
QWidget* TFormPropsVar::PaginaGenerales() {
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("HojaGen"));
    auto* f = new QGridLayout(p);
    f->addWidget(Etiqueta("Valores", p), 0, 1);
    f->addWidget(Etiqueta("Texto para tablas", p), 0, 2);
    const char* const filas[4][3] = {{"No sabe", "EditValNs", "EditTENs"},
                                     {"No contesta", "EditValNc", "EditTENc"},
                                     {"Filtrados", "EditValGuio", "EditTEGuio"},
                                     {"No definido", "EditValNoDef", "EditTENoDef"}};
    for (int r = 0; r < 4; ++r) {
        // Grid row 0 holds the column headings, hence r + 1. For r = 2, "Filtrados" lands in row 3
        // with EditValGuio and EditTEGuio beside it.
        f->addWidget(Etiqueta(filas[r][0], p), r + 1, 0);
        f->addWidget(Texto(filas[r][1], p), r + 1, 1);
        f->addWidget(Texto(filas[r][2], p, kMaxTextoTabla), r + 1, 2);
    }
    f->addWidget(Etiqueta("Agrupar especiales", p), 5, 0);
    // Placed in the text column, as this row has a table text but no value; column 1 stays empty.
    f->addWidget(Texto("EditTEAgrEsp", p, kMaxTextoTabla), 5, 2);
    f->addWidget(Etiqueta("Longitud parte entera", p, "Label12"), 6, 0);
    QLineEdit* lon = Texto("spinLon1", p, 4, true);
    lon->setValidator(new QIntValidator(0, 1024, lon));
    f->addWidget(lon, 6, 1);
    auto* rango = Grupo("panelAleat", "Rango de valores", p);
    auto* fr = new QHBoxLayout(rango);
    // Label and edit of the minimum are named so that both can be hidden when only a maximum
    // applies. The label of the maximum needs no name, because it is hidden only along with the
    // whole group.
    fr->addWidget(Etiqueta("Mínimo", rango, "etiValMin"));
    fr->addWidget(Texto("spinValMin", rango, 0, true));
    fr->addWidget(Etiqueta("Máximo", rango));
    fr->addWidget(Texto("spinValMax", rango, 0, true));
    f->addWidget(rango, 7, 0, 1, 3);
    auto* decimales = Grupo("GrupoDecimales", "Decimales", p);
    auto* fdec = new QHBoxLayout(decimales);
    for (auto [etiqueta, nombre, eti] : {std::tuple{"Datos", "SpinDecDat", "etiDecDat"},
                                         std::tuple{"Estadísticos", "SpinDecEst", "etiDecEst"},
                                         std::tuple{"Porcentajes", "SpinDecPer", "etiDecPer"}}) {
        fdec->addWidget(Etiqueta(etiqueta, decimales, eti));
        QLineEdit* e = Texto(nombre, decimales, 2, true);
        // Narrows the range to 0 to 20 decimals for the three edits; two characters are enough for
        // that.
        e->setValidator(new QIntValidator(0, 20, e));
        fdec->addWidget(e);
    }
    f->addWidget(decimales, 8, 0, 1, 3);
    auto* menciones = Grupo("PanelMen", "Dígitos no contemplados en menciones", p);
    auto* fmen = new QHBoxLayout(menciones);
    fmen->addWidget(Texto("EditMen", menciones));
    f->addWidget(menciones, 9, 0, 1, 3);
    f->setRowStretch(10, 1);
    return p;
}

QWidget* TFormPropsVar::PaginaTabulacion() {
    TPaginaTabulacion& m = modelo_.P.Tab;
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("HojaTab"));
    auto* f = new QGridLayout(p);
    auto* pon = new QHBoxLayout;
    // Clicking this box calls ClicPonderar in place of the plain change notice, and the refresh
    // that follows updates the weighting combo beside it.
    pon->addWidget(Casilla("CheckPon", "Ponderación", p, &m.Ponderar, [this] { modelo_.ClicPonderar(); }));
    QComboBox* varPon = Combo("ComboVarPon", p, false);
    // The position in the list is the stored value, so the combo must keep the order of
    // VariablesPonderacion.
    connect(varPon, qOverload<int>(&QComboBox::activated), this, [this, &m](int i) {
        m.VarPon = i;
        modelo_.Cambiado();
    });
    pon->addWidget(varPon, 1);
    f->addLayout(pon, 0, 0, 1, 3);

    f->addWidget(GrupoMostrar(p), 1, 0);
    // Spans rows 1 to 3 of the middle column, beside the groups stacked to its left and right.
    f->addWidget(GrupoEliminar(p), 1, 1, 3, 1);
    // The captions follow the order of the array: "No sabe" is FueraBase[0] and "No definidos" is
    // FueraBase[3]. Moving a line here would link its box to another field.
    f->addWidget(GrupoCasillas("GrupoForaBase", "Sacar de la base..", p,
                               {{"CheckNsForaBas", "No sabe"}, {"checkNCForaBas", "No contesta"},
                                {"checkGuioForaBas", "Filtrados "}, {"checkNoDefForaBas", "No definidos"}},
                               m.FueraBase.data()),
                 2, 0);
    f->addWidget(GrupoOrden(p), 1, 2);
    // These boxes pass their position to ClicNoCodificada, so the order also decides which case
    // the model handles: "No procesar" arrives as 2.
    f->addWidget(GrupoCasillas("VarNoCodGrp", "Variables no codificadas", p,
                               {{"chkCalcFrecNoCod", "Calcular frecuencias"},
                                {"chkCalcEstNoCod", "Calcular estadísticos"},
                                {"chkNoProNoCod", "No procesar"}},
                               m.NoCod.data(), [this](int k) { modelo_.ClicNoCodificada(k); }),
                 2, 2);
    f->addWidget(GrupoCasillas("panelVarMul", "Variables múltiples", p,
                               {{"checkMedVarMul", "Media sobre menciones"},
                                {"checkBasVarMul", "Casos mencionan"},
                                {"CheckBasResMul", "% sobre respuestas"}},
                               m.Multiple.data()),
                 3, 2);
    // Uses elements 0 to 2 of Estadisticos. Element 3 is linked to a box on the page built by
    // PaginaMacro.
    f->addWidget(GrupoCasillas("panelEstBas", "Estadísticos básicos", p,
                               {{"checkMedVarNum", "Media aritmética"},
                                {"checkDesVarNum", "Desviación típica"},
                                {"checkBasVarNum", "Casos válidos"}},
                               m.Estadisticos.data()),
                 3, 0);
    auto* botones = new QHBoxLayout;
    botones->addWidget(BotonSubdialogo("botoBases", "&Bases", p));
    botones->addWidget(BotonSubdialogo("botoRangs", "&Rangos estadísticos", p));
    botones->addWidget(BotonSubdialogo("btnContraste", "&Operaciones con tablas", p));
    botones->addWidget(BotonSubdialogo("btnCodBas", "&Códigos con bases", p));
    botones->addWidget(Boton("Btntextab", "Textos Tabulación", p, &TFormPropsVar::BtntextabClick));
    botones->addStretch();
    f->addLayout(botones, 4, 0, 1, 3);
    f->setRowStretch(5, 1);
    return p;
}

// Builds a column of boxes over consecutive fields, the first caption taking campos[0]. The array
// must hold at least as many elements as there are captions, since nothing checks it here.
QGroupBox* TFormPropsVar::GrupoCasillas(const char* nombre, const char* titulo, QWidget* padre,
                                        std::initializer_list<std::pair<const char*, const char*>> cajas, Marca* campos,
                                        std::function<void(int)> tras) {
    QGroupBox* grupo = Grupo(nombre, titulo, padre);
    auto* f = new QVBoxLayout(grupo);
    int k = 0;
    for (const auto& [caja, texto] : cajas) {
        std::function<void()> despues;
        // Captures k by value, so each box keeps its own position although the counter moves on.
        // Without tras the function stays empty, and a click reports a plain change.
        if (tras) despues = [tras, k] { tras(k); };
        f->addWidget(Casilla(caja, texto, grupo, &campos[k], despues));
        ++k;
    }
    return grupo;
}

// Lets the builders in controles create their boxes through this dialog's Casilla, so those boxes
// are registered, refreshed and stored like the dialog's own. The returned function holds this and
// must not outlive the dialog.
controles::HacerCasilla TFormPropsVar::HacedorCasillas() {
    return [this](const char* nombre, const char* texto, QWidget* padre, Marca* campo, std::function<void()> tras) {
        return Casilla(nombre, texto, padre, campo, std::move(tras));
    };
}

QGroupBox* TFormPropsVar::GrupoMostrar(QWidget* p) {
    QGroupBox* mostrar = controles::GrupoMostrarTabulacion(p, modelo_.P.Tab, HacedorCasillas());
    // The cast is unchecked and relies on GrupoMostrarTabulacion giving its group a grid layout;
    // with another layout type the next call would be undefined behavior.
    auto* fm = static_cast<QGridLayout*>(mostrar->layout());
    // Added below the shared boxes, so row 6 has to stay free in the common builder and the box
    // spans its three columns.
    fm->addWidget(Casilla("CheckGrpCod", "Grupos de códigos", mostrar, &modelo_.P.Tab.GrpCod), 6, 0, 1, 3);
    return mostrar;
}

QGroupBox* TFormPropsVar::GrupoEliminar(QWidget* p) {
    // The threshold's field is ignored because Texto works by name: the edit is filled and stored
    // through the text links, not through a pointer.
    const controles::HacerUmbral umbral = [this](const char* nombre, QWidget* grupo, TParEliminar&) {
        return Texto(nombre, grupo, 5, true);
    };
    // The first callback gets the position of the clicked option and forwards it to ClicEliminar.
    // Both callbacks go to the model and leave the refresh to CasillaPulsada.
    return controles::GrupoEliminarTabulacion(p, modelo_.P.Tab, HacedorCasillas(), umbral,
                                              [this](int k) { modelo_.ClicEliminar(k); },
                                              [this] { modelo_.ClicNombreTexto(); });
}

QGroupBox* TFormPropsVar::GrupoOrden(QWidget* p) {
    QGroupBox* orden = Grupo("GrupoOrden", "Ordenación de códigos", p);
    auto* fo = new QVBoxLayout(orden);
    // Kept in a member for MostrarTabulacion, which checks the button whose id equals the stored
    // order: 0 none, 1 ascending, 2 descending.
    orden_ = new QButtonGroup(this);
    fo->addWidget(Radio("chkSenseOrdre", "Sin orden", orden, orden_, 0));
    fo->addWidget(Radio("chkOrdreAsc", "Ascendente", orden, orden_, 1));
    fo->addWidget(Radio("chkOrdreDes", "Descendente", orden, orden_, 2));
    // Sits in the same box but outside the button group, so pressing it does not change the order.
    fo->addWidget(Boton("botoNoOrdre", "&Excepto...", orden, &TFormPropsVar::botoNoOrdreClick));
    connect(orden_, &QButtonGroup::idClicked, this, [this](int i) {
        modelo_.P.Tab.Orden = i;
        modelo_.Cambiado();
    });
    return orden;
}

QWidget* TFormPropsVar::PaginaMacro() {
    TPaginaMacro& m = modelo_.P.Macro;
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("FullaCentreCalcul"));
    auto* f = new QGridLayout(p);
    f->addWidget(Etiqueta("Bloque", p), 0, 0);
    f->addWidget(Texto("editBlocGrav", p, kMaxBloque), 0, 1);
    f->addWidget(Etiqueta("Ancho", p, "LabelAncho"), 1, 0);
    f->addWidget(Texto("SpinAncho", p, 4, true), 1, 1);
    f->addWidget(Etiqueta("Tipo de grabación", p), 2, 0);
    QComboBox* grabacion = Combo("cmbTipusGrav", p, true);
    // The position is what the model stores, so "Docenas" is 2; new entries belong at the end if
    // existing values are to keep their meaning.
    for (const char* t : {"Normal", "Decenas", "Docenas"}) grabacion->addItem(QString::fromUtf8(t));
    // Goes through CambioTipoGrabacion and a refresh, as the model may adjust other fields. The
    // export type below only reports a change.
    connect(grabacion, qOverload<int>(&QComboBox::activated), this, [this, &m](int i) {
        m.TipoGrabacion = i;
        modelo_.CambioTipoGrabacion();
        MostrarModelo();
    });
    f->addWidget(grabacion, 2, 1);
    f->addWidget(Etiqueta("Tipo de exportación", p, "LabelTipusExp"), 3, 0);
    QComboBox* exportacion = Combo("cmbTipusExp", p, true);
    for (const char* t : {"Normal", "Decenas", "Docenas", "Binaria", "Fija"}) exportacion->addItem(QString::fromUtf8(t));
    connect(exportacion, qOverload<int>(&QComboBox::activated), this, [this, &m](int i) {
        m.TipoExportacion = i;
        modelo_.Cambiado();
    });
    f->addWidget(exportacion, 3, 1);
    const char* const cajas[3][2] = {{"CheckBaseNP", "Calcular % sobre la base no ponderada"},
                                     {"CheckCodBas", "Calcular códigos con bases"},
                                     {"CheckNomCodBas", "Mostrar nombre códigos con bases"}};
    // Must stay in step with the rows of cajas, as the same index pairs a caption with its field.
    bool* const campos[3] = {&m.BaseNoPonderada, &m.CodigosBases, &m.NombreCodigosBases};
    for (int k = 0; k < 3; ++k) {
        auto* c = new QCheckBox(QString::fromUtf8(cajas[k][1]), p);
        c->setObjectName(QString::fromUtf8(cajas[k][0]));
        // Copies the pointer out of the local array, so the lambda holds the address of the
        // model's field and not of an array that is gone when this method returns.
        bool* campo = campos[k];
        connect(c, &QCheckBox::clicked, this, [this, campo](bool v) {
            if (mostrando_) return;
            *campo = v;
            modelo_.Cambiado();
        });
        f->addWidget(c, 4 + k, 0, 1, 2);
    }
    // Edits a field of the tabulation page from here, so its link points into P.Tab and the box is
    // refreshed through casillas_ with the others.
    f->addWidget(Casilla("chkNomEst", "Nombre de estadísticos", p, &modelo_.P.Tab.Estadisticos[3]), 7, 0, 1, 2);
    f->setRowStretch(8, 1);
    return p;
}

QWidget* TFormPropsVar::PanelBotones() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("panelBotones"));
    auto* f = new QHBoxLayout(panel);
    f->setContentsMargins(0, 0, 0, 0);
    // Groups what differs between the small buttons, so that one loop can create them. An action
    // is a function object because the navigation buttons need an argument that a plain method
    // pointer cannot carry.
    struct Simbolo {
        const char* nombre;
        const char* texto;
        const char* ayuda;
        std::function<void()> accion;
    };
    using M = TPropsVar::Movimiento;
    const Simbolo simbolos[] = {{"botoNovaVar", "+", "Nueva variable (Alt + N)", [this] { botoNovaVarClick(); }},
                                {"btnPriVar", "|<", "Ir a la primera variable", [this] { Navegar(M::Primera); }},
                                {"btnVarAnt", "<", "Variable anterior", [this] { Navegar(M::Anterior); }},
                                {"btnVarSeg", ">", "Variable siguiente", [this] { Navegar(M::Siguiente); }},
                                {"btnUltVar", ">|", "Ir a la última variable", [this] { Navegar(M::Ultima); }},
                                {"btnCalTamGra", "=", "Calcular tamaños de grabación", [this] { btnCalTamGraClick(); }},
                                {"btnLimTamGra", "0", "Tamaños de grabación a 0", [this] { btnLimTamGraClick(); }},
                                {"botoBorrar", "X", "Borrar variable(s) (Alt + B)", [this] { botoBorrarClick(); }}};
    for (const Simbolo& s : simbolos) {
        QPushButton* b = Boton(s.nombre, s.texto, panel, nullptr);
        b->setToolTip(QString::fromUtf8(s.ayuda));
        b->setMinimumWidth(30);
        // connect stores its own copy of the action, so the table may be local to this method.
        connect(b, &QPushButton::clicked, this, s.accion);
        f->addWidget(b);
    }
    f->addWidget(Boton("btnCarVar", "Cargar variable", panel, &TFormPropsVar::btnCarVarClick));
    f->addWidget(Boton("btnSalVar", "Guardar variable", panel, &TFormPropsVar::btnSalVarClick));
    f->addStretch();
    // The names of help, accept and cancel are those listed in kSiempre, which keeps these buttons
    // usable with no variable loaded. Renaming one here would disable it in that state.
    f->addWidget(Boton("btnAyuda", "Ayuda", panel, &TFormPropsVar::btnAyudaClick));
    QPushButton* aceptar = Boton("btnAcceptar", "&Aceptar", panel, &TFormPropsVar::btnAcceptarClick);
    f->addWidget(aceptar);
    f->addWidget(Boton("btnCancelar", "&Cancelar", panel, &TFormPropsVar::btnCancelarClick));
    return panel;
}

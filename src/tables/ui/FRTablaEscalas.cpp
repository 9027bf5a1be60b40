/*
 * Shows a scales table as four grids on tabs and, in a small dialog, takes the tails and levels
 * for the t letters. LlenarRejillas computes the grids into construidas_, and the panels,
 * printing, results, text export and Office queue work from that one build. The memos hold the
 * header and footer that go out with the grids. The t dialog hands its choice to AceptarTStudent,
 * after which AplicarTStudent rereads the settings and rebuilds. One index selects the page, its
 * panel, its grid and its title, so these must keep the same order.
 */
#include "tables/ui/FRTablaEscalas.h"

#include <algorithm>

#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "charts/AbrirGraficosAnalisis.h"
#include "charts/ui/FRGraEscalas.h"
#include "model/ui/RejillaVirtual.h"
#include "output/DocumentoResultados.h"
#include "output/office/ColaOffice.h"
#include "output/ui/FRVisPreGrid.h"
#include "output/ui/ImprimirRejilla.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Traductor.h"
#include "model/LineasNombres.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"
#include "study/Propietats.h"
#include "tables/CopiaTabla.h"
#include "tables/ExportarTexto.h"
#include "tables/PerfilEscalas.h"
#include "tables/ui/BotonesOffice.h"
#include "tables/ui/PanelRejillaTabla.h"
#include "tabulation/TablaMarginal.h"

namespace {

// Parallel arrays indexed by page. Their order must agree with the kEsc constants, which index
// construidas_.rejillas and the tabs. The page names and titles are source texts that go through
// the translator, while kRejillas goes to the panels untranslated.
const char* const kPaginas[] = {"Escalas", "Porcentajes", "Abs+Porcentajes", "Porcen+T-Student"};
const char* const kRejillas[] = {"gridTabla", "Porcen", "AbsVert", "Hortstu"};
const char* const kTitulos[] = {"Tabla escalas / absolutos", "Tabla escalas / porcentajes",
                                "Tabla escalas: absolutos y porcentajes", "Tabla escalas: horizontales y psi2"};

}  // namespace

// Starts with two tails chosen and checks no level, so two levels have to be picked before the
// choice can be accepted.
TFormTStu::TFormTStu(QWidget* owner) : TDialogo(owner, QStringLiteral("TFormTStu")) {
    setWindowTitle(Tr(QStringLiteral("Calculo T de Student")));
    auto* grupo = new QGroupBox(Tr(QStringLiteral("Pruebas de Significación")), this);
    auto* rejilla = new QGridLayout(grupo);
    unaCola_ = new QRadioButton(Tr(QStringLiteral("Una Cola")), grupo);
    dosColas_ = new QRadioButton(Tr(QStringLiteral("Dos Colas")), grupo);
    dosColas_->setChecked(true);
    rejilla->addWidget(unaCola_, 0, 0);
    rejilla->addWidget(dosColas_, 0, 1);
    for (int i = 0; i < kNumNivelesT; ++i) {
        const NivelT& n = NivelesT()[static_cast<std::size_t>(i)];
        auto* c = new QCheckBox(QString::fromLatin1(n.nombre) + QStringLiteral(" %"), grupo);
        // The object name drops the first three characters of the level's key, so a key must have
        // at least that many: "abcXY" would give "CheckXY".
        c->setObjectName(QStringLiteral("Check") + QString::fromLatin1(n.clave + 3));
        niveles_[static_cast<std::size_t>(i)] = c;
        // Row 0 belongs to the two radio buttons. The levels then run in pairs: level 0 at row 1
        // column 0, level 1 at row 1 column 1, level 2 at row 2 column 0.
        rejilla->addWidget(c, 1 + i / 2, i % 2);
        // The clicked signal comes from the user's click and not from setChecked, so the uncheck
        // made inside NivelClick does not call it again.
        connect(c, &QCheckBox::clicked, this, [this, i] { NivelClick(i); });
    }
    auto* aceptar = new QPushButton(Tr(QStringLiteral("&Aceptar")), this);
    aceptar->setObjectName(QStringLiteral("btnAceptar"));
    aceptar->setDefault(true);
    auto* cancelar = new QPushButton(Tr(QStringLiteral("&Cancelar")), this);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    connect(aceptar, &QPushButton::clicked, this, &TFormTStu::btnAceptarClick);
    connect(cancelar, &QPushButton::clicked, this, &TFormTStu::btnCancelarClick);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(grupo);
    capas->addLayout(botones);
}

void TFormTStu::NivelClick(int i) {
    QCheckBox* c = niveles_[static_cast<std::size_t>(i)];
    // Unchecking is allowed at any moment; the limit concerns just the box that has been switched
    // on.
    if (!c->isChecked()) return;
    int otros = 0;
    // Counts the checked boxes apart from the clicked one. With levels 0 and 2 checked, a click on
    // level 3 gives otros = 2 and level 3 is switched off again; with one other checked, it stays.
    for (QCheckBox* x : niveles_) otros += x != c && x->isChecked() ? 1 : 0;
    if (otros >= 2) c->setChecked(false);
}

void TFormTStu::btnAceptarClick() {
    OpcionesTStudent e;
    e.unaCola = unaCola_->isChecked();
    // The levels are copied by position, so e.niveles follows the order of NivelesT().
    for (int i = 0; i < kNumNivelesT; ++i) e.niveles[static_cast<std::size_t>(i)] = niveles_[static_cast<std::size_t>(i)]->isChecked();
    // The clicks cap the selection at two but cannot prevent zero or one, so the choice can still
    // be refused here. Returning without accept() keeps the dialog open with its boxes as they
    // were.
    if (!AceptarTStudent(e)) {
        MostrarMensaje(TraducirMensaje(kTextoDosNivelesT), windowTitle().toStdString());
        return;
    }
    accept();
}

void TFormTStu::btnCancelarClick() {
    // btnTStuClick does not look at the dialog's result, so whatever a cancel has to change must
    // be done before the dialog closes.
    CancelarTStudent();
    reject();
}

TformTablaEscalas::TformTablaEscalas(TTabBasMar* tabla, bool verTStudent, QWidget* parent)
    : QWidget(parent), tabla_(tabla), verTStudent_(verTStudent) {
    setObjectName(QStringLiteral("TformTablaEscalas"));
    setWindowTitle(Tr(QStringLiteral("Tabla de Escalas")));
    // Takes a use of the table for the window's lifetime, matched by Soltar in the destructor. The
    // methods and button lambdas go on using tabla_ long after the constructor ends.
    tabla_->Retener();
    memoCab_ = MemoTabla(this);
    memoCab_->setObjectName(QStringLiteral("MemoCabTab"));
    memoPie_ = MemoTabla(this);
    memoPie_->setObjectName(QStringLiteral("MemoPieTab"));
    paginas_ = new QTabWidget(this);
    paginas_->setObjectName(QStringLiteral("Paginas"));
    for (int i = 0; i < kNumRejillasEscala; ++i) {
        auto* hoja = new QWidget(paginas_);
        // The panel is made on its own tab page and supplies the grid widget that fills it. Later
        // code reaches the grid through paneles_, by the page's index.
        paneles_[static_cast<std::size_t>(i)] = new PanelRejillaTabla(hoja, kRejillas[i]);
        auto* l = new QVBoxLayout(hoja);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(paneles_[static_cast<std::size_t>(i)]->Grid());
        hojas_[static_cast<std::size_t>(i)] = hoja;
        paginas_->addTab(hoja, Tr(QString::fromUtf8(kPaginas[i])));
    }
    auto* barra = new QHBoxLayout;
    // Adds a button to the bar and connects it with the window as context, so the connection ends
    // with the window. The order of the calls is the order on screen.
    auto unir = [&](QPushButton* b, auto accion) {
        barra->addWidget(b);
        connect(b, &QPushButton::clicked, this, accion);
    };
    unir(BotonTabla(this, "btnImprimir", "Vista previa", "Vista preliminar"), [this] { VistaPrevia(); });
    unir(BotonTabla(this, "btnGuardar", "Guardar", "Guardar"), [this] { btnGuardarClick(); });
    unir(BotonTabla(this, "btnGraficos", "Gráficos", "Gráficos"), [this] { btnGraficosClick(); });
    unir(BotonTabla(this, "btnCopEsp", "Copiar especial", "Copiar especial"), [this] { btnCopEspClick(); });
    // The grid and its text are passed as functions, not as values, so the current page is looked
    // up at the time of each call. The bar is captured by value because it is a local pointer.
    BotonesOffice(
        this, [barra](QPushButton* b) { barra->addWidget(b); },
        [this]() -> const TRejillaVirtual* { return paneles_[static_cast<std::size_t>(Activa())]->Grid(); },
        [this]() -> const RejillaTexto& { return paneles_[static_cast<std::size_t>(Activa())]->Rejilla(); });
    unir(BotonTabla(this, "btnInforme", "Resultados", "Pasar a la página de resultados"), [this] { btnInformeClick(); });
    unir(BotonTabla(this, "btnTStu", "T de Student", "Calcular T de Student"), [this] { btnTStuClick(); });
    barra->addStretch();
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->addWidget(memoCab_);
    capas->addWidget(paginas_, 1);
    capas->addWidget(memoPie_);
    capas->addLayout(barra);
    // Must come after the memos, tabs and panels exist, since it writes to all of them.
    LlenarRejillas();
    resize(640, 420);
}

// Gives back the use taken in the constructor; tabla_ must not be touched after this.
TformTablaEscalas::~TformTablaEscalas() { tabla_->Soltar(); }

QString TformTablaEscalas::TituloVentana() const {
    // The words are translated one by one and the text ends in a space: a table titled "X" gives
    // "Tabla Escalas X ". AgregarAResultados uses the same string as its title.
    return Tr(QStringLiteral("Tabla")) + QLatin1Char(' ') + Tr(QStringLiteral("Escalas")) + QLatin1Char(' ') +
           QString::fromStdString(tabla_->TituloTabla()) + QLatin1Char(' ');
}

// Can be called again at any time. Both sets of options are read from the settings on each call,
// so a changed setting takes effect with the next build, and the progress bar is opened and closed
// within the call.
void TformTablaEscalas::LlenarRejillas() {
    TformBarPro::Iniciar(Traducir("Creando tabla de escalas"), tabla_->NumVars());
    construidas_ = LlenarRejillasEscalas(*tabla_, OpcionesEscalas::Leer(), OpcionesTStudent::Leer());
    // The new build has to be stored first, because the panels are given their grids out of
    // construidas_.
    for (int i = 0; i < kNumRejillasEscala; ++i)
        paneles_[static_cast<std::size_t>(i)]->Mostrar(construidas_.rejillas[static_cast<std::size_t>(i)]);
    // The t grid is built even when its page is hidden. Hiding a tab keeps its index, so Activa()
    // still matches the panels and grids.
    paginas_->setTabVisible(kEscTStudent, verTStudent_);
    const TPropietats& o = EstudioActual().Opciones;
    // The header text is cut at line feeds into one entry per line. The footer goes in as a single
    // entry, or as an empty list when there is no text.
    PonerMemoTabla(memoCab_, QString::fromStdString(CabeceraEscalas(*tabla_, o.CabTab)).split(QLatin1Char('\n')),
                   o.AliCabTab);
    PonerMemoTabla(memoPie_, o.PieTab.empty() ? QStringList() : QStringList{QString::fromStdString(o.PieTab)},
                   o.AliPieTab);
    TformBarPro::Terminar();
}

void TformTablaEscalas::AplicarTStudent() {
    // The dialog does not return its outcome to the window; the stored "student" setting decides
    // whether the t page shows.
    verTStudent_ = LeerIniBool("TabEsc", "student");
    LlenarRejillas();
}

void TformTablaEscalas::AgregarAResultados() {
    DocumentoResultados& r = Resultados();
    r.AgregarTitulo(TituloVentana().toStdString());
    r.AgregarSubtitulo(Traducir("Variables utilizadas"));
    std::vector<std::string> nombres;
    // Full names are collected in table order, and LineasDeNombres arranges them into lines that
    // each become a subtitle.
    for (int b = 0; b < tabla_->NumVars(); ++b) nombres.push_back(tabla_->NombreVarCompleto(b));
    for (const std::string& linea : LineasDeNombres(nombres, 14, " ", EstudioActual().Opciones.ColsTrunc))
        r.AgregarSubtitulo(linea);
    r.AgregarTexto("");
    // Just the absolutes and the percentages go into this report; the combined and t grids are
    // left to the other outputs.
    const std::pair<const char*, int> tablas[] = {{"Lista de frecuencias de escalas", kEscAbsolutos},
                                                  {"Lista de porcentajes de escalas", kEscPorcentajes}};
    for (const auto& [titulo, rejilla] : tablas) {
        const std::string nombre = Traducir(titulo);
        r.AgregarSubtitulo(nombre);
        r.AgregarTexto("");
        // The flag is true for the last table of the group, here the percentages. btnInformeClick
        // sets it the same way, so a table added after this one must take the flag over.
        r.AgregarTabla(construidas_.rejillas[static_cast<std::size_t>(rejilla)], "", rejilla == kEscPorcentajes, nombre,
                       -1, TextosPaginaRejilla(rejilla));
    }
}

void TformTablaEscalas::btnGraficosClick() {
    std::vector<std::string> escalas;
    for (int b = 0; b < tabla_->NumVars(); ++b) escalas.push_back(tabla_->NombreVarCompleto(b));
    TFormGraEscDlg dialogo(this, escalas);
    dialogo.exec();
    // The result of exec() is not consulted: what opens is whatever Elegidas() returns, and an
    // empty list opens nothing.
    AbrirPerfiles(dialogo.Elegidas());
}

void TformTablaEscalas::AbrirPerfiles(const std::vector<std::string>& entradas) {
    for (const std::string& entrada : entradas) {
        PerfilEscalas perfil;
        // An entry whose profile cannot be calculated is skipped without a message and the rest
        // still open. Each entry starts from a fresh profile, so nothing carries over from the one
        // before.
        if (CalcularPerfilEscalas(*tabla_, entrada, perfil)) AbrirGraficoPerfil(perfil, NombrePerfil(entrada));
    }
}

void TformTablaEscalas::btnTStuClick() {
    TFormTStu d(this);
    d.exec();
    // Runs however the dialog was closed, so the grids are rebuilt after a cancel too.
    AplicarTStudent();
}

// currentIndex() is -1 when no tab is current; raising it to 0 keeps it a valid array index.
int TformTablaEscalas::Activa() const { return std::max(0, paginas_->currentIndex()); }

void TformTablaEscalas::CopiarSeleccion() { paneles_[static_cast<std::size_t>(Activa())]->CopiarSeleccion(); }

void TformTablaEscalas::SeleccionarTodo() { paneles_[static_cast<std::size_t>(Activa())]->SeleccionarTodo(); }

void TformTablaEscalas::ExportarAscii(const std::string& base, int modo) {
    // Exports the whole build, whichever page is showing. A failure to write is reported to the
    // user here and not passed on to the caller.
    const ResultadoExportacion r =
        EscribirExportacion(FicheroExportacionOtros(base, modo), TextoExportacionEscalas(construidas_), true);
    if (!r.correcto) MostrarError(r.error, Traducir("Exportar a Ascii"));
}

ComandosVentana TformTablaEscalas::ComandosResultado() const {
    // Each command announced here needs its case in EjecutarComando, where an unknown command is
    // silently ignored.
    return Comandos({ComandoVentana::Copiar, ComandoVentana::SeleccionarTodo, ComandoVentana::ExportarTexto,
                     ComandoVentana::ExportarExcel, ComandoVentana::ExportarWord, ComandoVentana::ExportarPowerPoint});
}

// The four grids in page order; the queue keeps its own copies.
void TformTablaEscalas::EncolarOffice() {
    const std::string titulo = "Escalas " + tabla_->TituloTabla();
    const std::string pie = memoPie_->toPlainText().toStdString();
    const std::string cabecera = memoCab_->toPlainText().toStdString();
    // The first grid carries the plain title and the other three a "% " prefix: "Escalas X", then
    // "% Escalas X". Header and footer are the memo texts, the same for all four.
    for (std::size_t i = 0; i < construidas_.rejillas.size(); ++i)
        EncolarTablaOffice(construidas_.rejillas[i], titulo, i == 0 ? titulo : "% " + titulo,
                           NumeroVentanaResultado(this), pie, cabecera);
}

void TformTablaEscalas::EjecutarComando(ComandoVentana comando, const std::string& fichero) {
    switch (comando) {
        case ComandoVentana::Copiar: CopiarSeleccion(); break;
        case ComandoVentana::SeleccionarTodo: SeleccionarTodo(); break;
        case ComandoVentana::ExportarTexto: ExportarAscii(fichero, ModoExportacionVentanas()); break;
        // The three Office commands share one action, as the queued tables do not depend on the
        // application.
        case ComandoVentana::ExportarExcel:
        case ComandoVentana::ExportarWord:
        case ComandoVentana::ExportarPowerPoint: EncolarOffice(); break;
        default: break;
    }
}

void TformTablaEscalas::btnCopEspClick() {
    PanelRejillaTabla* p = paneles_[static_cast<std::size_t>(Activa())];
    // Each copied piece passes through the function, which turns its first carriage return into a
    // space: "Muy\rbien" becomes "Muy bien". Further returns in the same piece stay.
    const std::string texto = CopiaEspecial(p->Rejilla(), p->Grid()->Seleccion(),
                                            [](std::string t, ParteCopia) {
                                                const auto salto = std::find(t.begin(), t.end(), '\r');
                                                if (salto != t.end()) *salto = ' ';
                                                return t;
                                            });
    if (QClipboard* c = QGuiApplication::clipboard()) c->setText(QString::fromStdString(texto));
}

PeticionImpresion TformTablaEscalas::Peticion(int rejilla, const std::string& titulo) const {
    PeticionImpresion p;
    p.esTabla = true;
    p.listas = construidas_.disposicion.Listas();
    p.tituloTrabajo = titulo;
    p.ajustarAnchos = true;
    // True for the combined grid and the t grid, false for the two that hold a single kind of
    // figure.
    p.multiple = rejilla != kEscAbsolutos && rejilla != kEscPorcentajes;
    p.pagina = TextosPaginaRejilla(rejilla);
    return p;
}

TextosPagina TformTablaEscalas::TextosPaginaRejilla(int rejilla) const {
    TextosPagina pagina;
    pagina.cabecera = memoCab_->toPlainText().toStdString();
    pagina.alineacionCabecera = EstudioActual().Opciones.AliCabTab;
    // The t grid replaces the footer memo with the legend of its letters. The legend comes from
    // the stored options, so it matches the grid as long as each change of options is followed by
    // a rebuild.
    pagina.pie = rejilla == kEscTStudent ? LeyendaTStudent(OpcionesTStudent::Leer()) : memoPie_->toPlainText().toStdString();
    pagina.alineacionPie = EstudioActual().Opciones.AliPieTab;
    return pagina;
}

void TformTablaEscalas::Imprimir(bool&) {
    // Goes through the build and not the visible tabs, giving each grid its own request and title.
    for (int i = 0; i < kNumRejillasEscala; ++i)
        ImprimirGrid(this, construidas_.rejillas[static_cast<std::size_t>(i)], Peticion(i, Traducir(kTitulos[i])));
}

void TformTablaEscalas::VistaPrevia() {
    const int i = Activa();
    // Previews the current page alone, with an empty work title.
    TformVisPreGrid vista(this, construidas_.rejillas[static_cast<std::size_t>(i)], Peticion(i, {}));
    vista.exec();
}

void TformTablaEscalas::EnviarAResultados() {
    for (int i = 0; i < kNumRejillasEscala; ++i)
        EnviarGridAResultados(construidas_.rejillas[static_cast<std::size_t>(i)], Peticion(i, Traducir(kTitulos[i])));
}

void TformTablaEscalas::btnInformeClick() {
    const std::string titulo = Traducir("Escalas") + " " + tabla_->TituloTabla();
    // Sends the four grids as one group: the flag is false for i = 0 to 2 and true for i = 3, the
    // last.
    for (int i = 0; i < kNumRejillasEscala; ++i)
        Resultados().AgregarTabla(construidas_.rejillas[static_cast<std::size_t>(i)], i == 0 ? titulo : "% " + titulo,
                                  i + 1 == kNumRejillasEscala, titulo, -1, TextosPaginaRejilla(i));
}

void TformTablaEscalas::btnGuardarClick() {
    std::string fichero, descripcion;
    // Nothing is saved unless the dialog is confirmed, which also fills in the file and the
    // description.
    if (PedirGuardarTabla(this, tabla_->TituloTabla(), fichero, descripcion)) tabla_->Guardar(fichero, descripcion);
}

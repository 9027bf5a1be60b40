/*
 * Shows the contents of a table library in a modal dialog and lets the user open, delete or print
 * the selected entries. The file work goes through navegador_, whose table indexes match the rows
 * of the list, so the list has to be refilled after a deletion. Listing waits until the dialog is
 * first shown, and a failed listing closes it. Printing opens each table in a main window child,
 * prints it from there and closes that child again.
 */
#include "tables/ui/FRAbrTab.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "output/ImpresionRejillas.h"
#include "output/ui/ImprimirRejilla.h"
#include "output/ui/VentanaImprimible.h"
#include "shell/Traduccion.h"
#include "shell/ui/Botones.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/TiposFichero.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "tables/AbrirTablas.h"

namespace {

constexpr int kContextoAyuda = 1000;
constexpr std::uint8_t kDestinoVentana = 1;

QString Caption() { return Tr(QString::fromUtf8(kTituloAbrirTablas)) + QStringLiteral(" - "); }

QPushButton* Boton(QWidget* padre, const char* nombre, const char* texto, const char* pista) {
    auto* b = new QPushButton(Tr(QString::fromUtf8(texto)), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setToolTip(Tr(QString::fromUtf8(pista)));
    return b;
}

}  // namespace

// The tablas argument has no effect here. The constructor only builds the widgets; the library is
// read in showEvent.
TformAbrTab::TformAbrTab(TFormPrinc* principal, bool tablas, const std::string& fichero)
    : QDialog(principal), principal_(principal), fichero_(fichero) {
    (void)tablas;
    setObjectName(QStringLiteral("TformAbrTab"));
    setWindowTitle(Caption());
    setProperty("contextoAyuda", kContextoAyuda);
    // The caption names the file and the list holds the library's descriptions.
    setProperty("sinTraducir", true);
    auto* grupo = new QGroupBox(Tr(QStringLiteral("Tablas que contiene el fichero")), this);
    grupo->setObjectName(QStringLiteral("panelTablas"));
    lista_ = new QTreeWidget(grupo);
    lista_->setObjectName(QStringLiteral("listboxTablas"));
    lista_->setColumnCount(2);
    lista_->setHeaderHidden(true);
    lista_->setRootIsDecorated(false);
    lista_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lista_->setProperty("textosLargos", true);
    lista_->setProperty("sinTraducir", true);
    lista_->header()->resizeSection(0, 256);
    lista_->setMinimumSize(420, 220);
    auto* capaGrupo = new QVBoxLayout(grupo);
    capaGrupo->addWidget(lista_);

    auto* botones = new QDialogButtonBox(this);
    QPushButton* borrar = Boton(this, "btnBorrar", "&Borrar", "Borrar tablas");
    QPushButton* imprimir = Boton(this, "btnImprimir", "&Imprimir", "Imprimir tablas");
    botones->addButton(borrar, QDialogButtonBox::ActionRole);
    botones->addButton(imprimir, QDialogButtonBox::ActionRole);
    AnadirAceptarCancelar(botones, this);
    connect(borrar, &QPushButton::clicked, this, &TformAbrTab::btnBorrarClick);
    connect(imprimir, &QPushButton::clicked, this, &TformAbrTab::btnImprimirClick);
    connect(botones, &QDialogButtonBox::accepted, this, &TformAbrTab::btnAceptarClick);
    connect(lista_, &QTreeWidget::itemDoubleClicked, this, &TformAbrTab::listboxTablasDblClick);
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(grupo);
    capas->addWidget(botones);
}

// A dialog can receive several show events, so listada_ limits the listing to the first. The
// rejection is queued with a zero timer because the dialog is still being shown at this point; it
// then closes from the event loop.
void TformAbrTab::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (listada_) return;
    listada_ = true;
    if (!FormShow()) QTimer::singleShot(0, this, &QDialog::reject);
}

bool TformAbrTab::FormShow() {
    // The caption goes back to its bare form first, so a failed listing does not keep showing a
    // file name.
    setWindowTitle(Caption());
    lista_->clear();
    if (!navegador_.Listar(fichero_)) return false;
    setWindowTitle(Caption() + QString::fromStdString(fichero_));
    Llenar();
    return true;
}

// Splits each line at its first tab into the two columns, so "Edad\tMarginal" becomes "Edad" and
// "Marginal". Without a tab the index is -1, and left(-1) and mid(0) both give the whole text, so
// both columns show it.
void TformAbrTab::Llenar() {
    for (int i = 0; i < navegador_.NumTablas(); ++i) {
        const QString linea = QString::fromStdString(navegador_.Linea(i));
        const qsizetype tab = linea.indexOf(QLatin1Char('\t'));
        auto* item = new QTreeWidgetItem(lista_, {linea.left(tab), linea.mid(tab + 1)});
        item->setData(0, Qt::UserRole, i);
    }
}

// Walks the rows from the top instead of using selectedItems, which promises no order. The row
// number serves as the table index because Llenar adds the rows in index order and the list is not
// sorted.
std::vector<int> TformAbrTab::Elegidas() {
    std::vector<int> elegidas;
    for (int i = 0; i < lista_->topLevelItemCount(); ++i)
        if (lista_->topLevelItem(i)->isSelected()) elegidas.push_back(i);
    if (elegidas.empty()) MostrarMensaje(Traducir(kTextoSeleccionarTabla), kTituloAbrirTablas);
    return elegidas;
}

void TformAbrTab::btnAceptarClick() {
    const std::vector<int> elegidas = Elegidas();
    if (elegidas.empty()) return;
    for (const int i : elegidas) navegador_.AbrirTabla(i);
    accept();
}

void TformAbrTab::listboxTablasDblClick() {
    // With nothing selected the double click is dropped here, so the message from Elegidas does
    // not appear.
    if (!lista_->selectedItems().isEmpty()) btnAceptarClick();
}

void TformAbrTab::btnBorrarClick() {
    const std::vector<int> elegidas = Elegidas();
    if (elegidas.empty()) return;
    if (Preguntar(Traducir(kTextoBorrarSeleccionadas), kTituloBorrarTablas) != kRespuestaSi) return;
    bool fichero = false;
    const bool ok = navegador_.Borrar(elegidas, fichero);
    // When Borrar sets fichero, the dialog closes without trying to list again.
    if (fichero) {
        reject();
        return;
    }
    // A deletion changes the indexes, so the library is listed afresh; the dialog closes if that
    // fails. If Borrar returned false, the list stays as it was.
    if (ok && !FormShow()) reject();
}

// The window the table opened in is the main window's newest child; it is
// printed minimised and closed.
void TformAbrTab::ImprimirTabla(int i, bool& preguntar) {
    QMdiArea* area = principal_ ? principal_->AreaDocumentos() : nullptr;
    // The number of children beforehand shows whether opening the table really added one. With 3
    // before and 4 after, the last in creation order is the new one; with 3 and 3 the method
    // leaves, as it would otherwise print and close a window the user already had open.
    const qsizetype antes = area ? area->subWindowList().size() : 0;
    if (navegador_.AbrirTabla(i) != AperturaTabla::Mostrada || !area) return;
    const QList<QMdiSubWindow*> ventanas = area->subWindowList(QMdiArea::CreationOrder);
    if (ventanas.size() <= antes) return;
    QMdiSubWindow* ventana = ventanas.back();
    ventana->showMinimized();
    if (auto* imprimible = dynamic_cast<VentanaImprimible*>(ventana->widget())) {
        const std::uint8_t tipo = navegador_.Registro(i).Tipo;
        // Imprimir takes its flag by reference, and the kind of table decides what carries over to
        // the next one. A tabulation shares the caller's flag, so a change reaches later tables. A
        // basic table works on a copy and then turns the shared flag off: a basic table followed
        // by a tabulation passes true, then false. Other kinds get false and leave the shared flag
        // alone.
        if (tipo == kTablaTabulacion) {
            imprimible->Imprimir(preguntar);
        } else if (tipo == kTablaBasica) {
            bool propia = preguntar;
            imprimible->Imprimir(propia);
            preguntar = false;
        } else {
            bool sinPreguntar = false;
            imprimible->Imprimir(sinPreguntar);
        }
    }
    // Runs for windows that cannot be printed too, so none opened here is left behind.
    ventana->close();
}

void TformAbrTab::btnImprimirClick() {
    const std::vector<int> elegidas = Elegidas();
    if (elegidas.empty()) return;
    TPropietats& opciones = EstudioActual().Opciones;
    const std::uint8_t destino = opciones.DesTaules;
    // The tables must open in windows for ImprimirTabla to find them, so the study's option is
    // overridden for the length of the loop.
    opciones.DesTaules = kDestinoVentana;
    bool preguntar = true;
    for (const int i : elegidas) ImprimirTabla(i, preguntar);
    // Only a previous value from 1 to 3 is put back; after another one, such as 0, the option
    // stays at 1.
    if (destino >= 1 && destino <= 3) opciones.DesTaules = destino;
    // The windows opened and closed during printing may have taken the focus, so the dialog claims
    // it back.
    raise();
    activateWindow();
    ReanudarColaImpresion();
    IniciarEstadoImpresion();
}

void AbrirLibreriaTablas(TFormPrinc* principal, const std::string& fichero) {
    // QFileInfo reports size 0 for a missing file as well, so that case also ends here without a
    // dialog.
    if (QFileInfo(QString::fromStdString(fichero)).size() == 0) return;
    TformAbrTab dialogo(principal, true, fichero);
    dialogo.exec();
}

namespace {

const RegistroTipoFichero kLibreriaTablas({.filtro = QStringLiteral("Tablas Quorva Tolmire (*.tab)"),
                                           .extensiones = {QStringLiteral("tab")},
                                           .posicion = 200,
                                           .abrir =
                                               [](TFormPrinc& p, const QString& nombre) {
                                                   AbrirLibreriaTablas(&p, nombre.toStdString());
                                                   return false;
                                               },
                                           .junto = true});

}  // namespace

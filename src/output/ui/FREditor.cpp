/*
 * Shows the results document in a browser and offers its commands: new, open, save, print, paste
 * and delete. The form registers itself as the view of the shared Resultados() object, which calls
 * back into it to refresh the page, rebuild the tree nodes and report Office files. Commands
 * mostly change that object and let the callbacks update the screen. mostrado_ links the two
 * sides: it records how much of the page text is already displayed, so new text can be appended
 * without reloading everything.
 */
#include "output/ui/FREditor.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTextCursor>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

#include "macros/EjecutarMacro.h"
#include "output/FicherosResultados.h"
#include "output/PegarResultados.h"
#include "output/office/OfficeComun.h"
#include "output/ui/FRGenRes.h"
#include "output/ui/FRPegInf.h"
#include "output/ui/ImpresoraQt.h"
#include "output/ui/ImprimirRejilla.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"

namespace {

constexpr int kContextoActivo = 1002;
constexpr const char* kTitulo = "Resultados";
constexpr const char* kNoSeAbre = "No se ha podido abrir el documento con la aplicación de Office";

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The column limit comes from the open study's options, or is 10 when no study is open.
int LimiteEstudio() { return EntradaEstudioActual() ? EstudioActual().Opciones.ColsTrunc : 10; }

// The results window of a main window, with the printing it serves.
QWidget* NuevoFormEditor(TFormPrinc& principal) {
    // The editor and the printing services are set up together, when the permanent results window
    // is created.
    auto* editor = new TFormEditor(&principal);
    InstalarImpresion(&principal);
    return editor;
}

const RegistroVentanaPermanente kResultados(VentanaPermanente::Resultados, NuevoFormEditor);

}  // namespace

// Null when the window does not exist yet or holds some other widget, so callers must test it
// before use.
TFormEditor* FormEditorDe(const TFormPrinc& principal) {
    QMdiSubWindow* ventana = principal.VentanaResultados();
    return ventana ? qobject_cast<TFormEditor*>(ventana->widget()) : nullptr;
}

// Images are read from disk here first, and the browser's own loading is the fallback for files
// that do not open and for other resource types. The raw bytes are enough, since QTextDocument
// decodes them itself.
QVariant TNavegadorResultados::loadResource(int tipo, const QUrl& nombre) {
    if (tipo == QTextDocument::ImageResource) {
        // The fragment is dropped because it is not part of a file name: "foto.png#2" reads
        // foto.png.
        const QString ruta = nombre.toString(QUrl::PreferLocalFile | QUrl::RemoveFragment).trimmed();
        // A text that still starts with "file:" is parsed again as a URL to get its local path.
        QFile fichero(ruta.startsWith(QStringLiteral("file:")) ? QUrl(ruta).toLocalFile() : ruta);
        if (fichero.open(QIODevice::ReadOnly)) return fichero.readAll();
    }
    return QTextBrowser::loadResource(tipo, nombre);
}

TFormEditor::TFormEditor(TFormPrinc* principal)
    : principal_(principal), navegador_(new TNavegadorResultados(this)), barra_(new QMenuBar(this)),
      popup_(nullptr), lineaOffice_(new QLabel(this)) {
    setObjectName(QStringLiteral("Resultados"));
    navegador_->setObjectName(QStringLiteral("WebBrowser1"));
    // A click on a link must not replace the page with its target, since the browser has to keep
    // showing the results document.
    navegador_->setOpenLinks(false);
    lineaOffice_->setObjectName(QStringLiteral("LineaOffice"));
    lineaOffice_->setProperty("sinTraducir", true);
    lineaOffice_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lineaOffice_->hide();
    // Must come before FormCreate at the end, which reaches MostrarLineaOffice and uses the action
    // created here.
    CrearMenu();
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setMenuBar(barra_);
    columna->addWidget(lineaOffice_);
    columna->addWidget(navegador_);
    // The form also works without a main window; the tree menu is then not connected and the tree
    // callbacks return at once.
    if (principal_) {
        QTreeWidget* arbol = principal_->TreeInfo();
        arbol->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(arbol, &QTreeWidget::customContextMenuRequested, this, &TFormEditor::MenuArbol);
    }
    TraducirFormulario(this);
    // Registered before FormCreate resets the document, so the form is already its view by then.
    Resultados().FijarVista(this);
    Resultados().FijarAvisosOffice(this);
    // The function captures this form, so the destructor has to clear it.
    ServiciosMacroActuales().abrirInforme = [this](const std::string& fichero) { return CargarDocumento(fichero); };
    FormCreate();
}

TFormEditor::~TFormEditor() {
    // If another form has since become the view, the hooks belong to that one and must stay as
    // they are.
    if (Resultados().Vista() != this) return;
    Resultados().FijarVista(nullptr);
    Resultados().FijarAvisosOffice(nullptr);
    // The document outlives the form, so its Office mode is put back to Html together with the
    // hooks.
    Resultados().FijarModoOffice(ModoResultados::Html);
    ServiciosMacroActuales().abrirInforme = nullptr;
}

// The macro command's load: the page shows with the next refresh.
bool TFormEditor::CargarDocumento(const std::string& fichero) {
    // The :: is needed because the member of the same name hides the free function. A failed load
    // leaves the title and the window as they were.
    if (!::CargarDocumento(Resultados(), fichero)) return false;
    setWindowTitle(Tr(QString::fromUtf8(kTitulo)) + QLatin1Char(' '));
    if (QWidget* ventana = parentWidget(); ventana && ventana->isMinimized()) ventana->showNormal();
    // npos matches no real position, so the next PaginaRefrescada loads the whole page instead of
    // appending to the old one.
    mostrado_ = std::string::npos;
    return true;
}

void TFormEditor::CrearMenu() {
    QMenu* menu = barra_->addMenu(QStringLiteral("Resultados"));
    menu->setObjectName(QStringLiteral("MenuEditor"));
    popup_ = menu;
    // Adds a row with its object name and connects it to a member of this form, all through
    // popup_, which must therefore be set first.
    auto fila = [this](const char* texto, const char* nombre, void (TFormEditor::*accion)()) {
        QAction* a = popup_->addAction(QString::fromUtf8(texto));
        a->setObjectName(QString::fromUtf8(nombre));
        connect(a, &QAction::triggered, this, accion);
    };
    fila("Nuevo", "Nuevo1", &TFormEditor::Nuevo1Click);
    fila("Abrir", "Abrir", &TFormEditor::AbrirClick);
    fila("Guardar", "Guardar", &TFormEditor::GuardarClick);
    fila("Cerrar", "c1", &TFormEditor::c1Click);
    fila("Imprimir", "Imprimir1", &TFormEditor::Imprimir1Click);
    popup_->addSeparator();
    fila("Abrir en la aplicación de Office", "AbrirEnOffice", &TFormEditor::AbrirEnOfficeClick);
    // Takes the row just added, so it has to directly follow that call; another row in between
    // would be shown, hidden and enabled in its place.
    abrirEnOffice_ = popup_->actions().back();
}

// The Office results start afresh in the mode of the setting.
void TFormEditor::LeerModo() {
    Resultados().FijarModoOffice(ModoResultadosConfigurado());
    MostrarLineaOffice();
}

// The line and the command show in Word and Excel mode; the file once a block ended.
void TFormEditor::MostrarLineaOffice() {
    // Null in Html mode. The visibility is set before the early return below, so going back to
    // Html hides the line and the command.
    const ResultadosOffice* office = Resultados().Office();
    const bool hay = office && !office->Fichero().empty();
    lineaOffice_->setVisible(office != nullptr);
    abrirEnOffice_->setVisible(office != nullptr);
    abrirEnOffice_->setEnabled(hay);
    if (!office) return;
    const QString documento = Tr(office->Modo() == ModoResultados::Word ? QStringLiteral("Documento de Word")
                                                                         : QStringLiteral("Libro de Excel"));
    lineaOffice_->setText(hay ? documento + QStringLiteral(": ") + Q(office->Fichero())
                              : documento + QStringLiteral(": ") + Tr(QStringLiteral("(vacío)")));
}

// Acts only while a TFormGenRes notice is up; without one there is nothing to update.
void TFormEditor::Escrito() {
    TFormGenRes* aviso = TFormGenRes::Actual();
    if (!aviso) return;
    aviso->MostrarGenerando(QString::number(static_cast<int>(ModoResultadosConfigurado())));
    // repaint draws at once instead of waiting for the event loop, so the notice changes even
    // while the calculation keeps that loop busy.
    aviso->repaint();
    if (principal_) principal_->repaint();
}

// The path is ignored because MostrarLineaOffice reads it from the document.
void TFormEditor::DocumentoMostrado(const std::string&) { MostrarLineaOffice(); }

void TFormEditor::AbrirEnOfficeClick() {
    const ResultadosOffice* office = Resultados().Office();
    if (!office || office->Fichero().empty()) return;
    if (!AbrirDocumento(office->Fichero())) MostrarError(kNoSeAbre, kTitulo);
}

// The common restart used by the constructor, Nuevo1Click and Borrar. The mode is read before the
// document is reset, and mostrado_ is cleared so that the next refresh loads the page whole.
void TFormEditor::FormCreate() {
    LimiteColumnas = LimiteEstudio();
    LeerModo();
    Resultados().Reiniciar(false);
    mostrado_ = std::string::npos;
}

void TFormEditor::FormShow() {
    setWindowTitle(Tr(QString::fromUtf8(kTitulo)) + QLatin1Char(' '));
    if (parentWidget()) parentWidget()->setWindowTitle(windowTitle());
    // Read again at each showing, since another study may have been opened or its options changed
    // while the window was hidden.
    LimiteColumnas = LimiteEstudio();
    Resultados().Refrescar();
}

void TFormEditor::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    FijarContextoAyuda(kContextoActivo);
    FormShow();
}

void TFormEditor::Nuevo1Click() {
    Resultados().Reiniciar(true);
    FormCreate();
    // FormCreate does not refresh by itself, so the page is brought up to date here, as Borrar
    // also does.
    Resultados().Refrescar();
}

// Word and Excel documents open with the desktop's opener.
void TFormEditor::AbrirClick() {
    const QString fichero = PedirFicheroOffice(false);
    if (fichero.isEmpty()) return;
    if (!AbrirDocumento(fichero.toStdString())) MostrarError(kNoSeAbre, kTitulo);
}

// In Word or Excel mode the Office file of the results, when there is one.
void TFormEditor::GuardarClick() {
    // In Html mode there is no Office object, and the command saves a page or a report instead.
    ResultadosOffice* office = Resultados().Office();
    if (!office) {
        btnGuardarClick();
        return;
    }
    // No block has been finished yet, so there is no file to copy and no name is asked for.
    if (office->Fichero().empty()) return;
    const QString fichero = PedirFicheroOffice(true);
    if (!fichero.isEmpty()) office->GuardarComo(fichero.toStdString());
}

// The filter of the mode first; Open offers both kinds.
QString TFormEditor::PedirFicheroOffice(bool guardar) {
    const ResultadosOffice* office = Resultados().Office();
    int filtro = office && office->Modo() == ModoResultados::Excel ? 1 : 0;
    // When a selector function is set, it replaces the dialog and gets the same two values.
    if (selectorOffice_) return selectorOffice_(guardar, filtro);
    const QStringList filtros{Tr(QStringLiteral("Documento Word")) + QStringLiteral(" (*.docx *.doc)"),
                              Tr(QStringLiteral("Documento Excel")) + QStringLiteral(" (*.xlsx *.xls)")};
    QFileDialog dialogo(this);
    // Saving offers only the filter of the current mode, since the file already exists in that
    // format.
    dialogo.setNameFilters(guardar ? QStringList(filtros.value(filtro)) : filtros);
    dialogo.selectNameFilter(filtros.value(filtro));
    dialogo.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (guardar) dialogo.setDefaultSuffix(filtro == 1 ? QStringLiteral("xlsx") : QStringLiteral("docx"));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return dialogo.selectedFiles().first();
}

void TFormEditor::c1Click() {
    // The window is only hidden; the form and the results stay and show again later.
    if (parentWidget()) parentWidget()->hide();
}

void TFormEditor::Borrar() {
    FormCreate();
    Resultados().Refrescar();
    // The tree nodes refer to sections by index, so they must go together with the document they
    // point into.
    if (principal_) principal_->BorrarNodosResultados();
}

// Saving offers pages and reports; opening offers studies first, then pages,
// reports and table libraries, from the study's folder.
QString TFormEditor::PedirFichero(bool guardar, int& filtro) {
    if (selector_) return selector_(guardar, filtro);
    QStringList filtros{Tr(QStringLiteral("Ficheros de hipertexto (*.htm)")) + QStringLiteral(" (*.htm *.html)"),
                        Tr(QStringLiteral("Informe (*.inf)")) + QStringLiteral(" (*.inf)")};
    QFileDialog dialogo(this);
    if (!guardar) {
        // This shifts the positions: saving has 0 for pages and 1 for reports, while opening has 0
        // for studies, 1 for pages, 2 for reports and 3 for tables. An index from one mode must
        // not be used in the other.
        filtros.prepend(Tr(QStringLiteral("Estudios")) + QStringLiteral(" (*.kcx)"));
        filtros.append(Tr(QStringLiteral("Tablas Quorva Tolmire (*.tab)")) + QStringLiteral(" (*.tab)"));
        const std::string estudio = EntradaEstudioActual() ? EstudioActual().NombreFichero : std::string();
        if (!estudio.empty()) dialogo.setDirectory(QFileInfo(QString::fromStdString(estudio)).absolutePath());
    }
    dialogo.setNameFilters(filtros);
    dialogo.selectNameFilter(filtros.value(guardar ? filtro : 0));
    dialogo.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (guardar) dialogo.setDefaultSuffix(QStringLiteral("htm"));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    filtro = static_cast<int>(filtros.indexOf(dialogo.selectedNameFilter()));
    return dialogo.selectedFiles().first();
}

bool TFormEditor::btnGuardarClick() {
    int filtro = 0;
    const QString fichero = PedirFichero(true, filtro);
    if (fichero.isEmpty()) return false;
    // The chosen filter decides the format, not the extension typed; position 1 is the report,
    // which also receives the window title.
    const bool hecho = filtro == 1 ? GuardarInforme(Resultados(), fichero.toStdString(), windowTitle().toStdString())
                                   : GuardarPagina(Resultados(), fichero.toStdString());
    // The document stays marked as modified after a failed save, so GuardarAntesDeReemplazar will
    // ask again.
    if (hecho) Resultados().MarcarGuardado();
    return hecho;
}

// False when the user wants the modified results saved and they were not.
bool TFormEditor::GuardarAntesDeReemplazar() {
    if (!Resultados().Modificado()) return true;
    // Any answer but yes gives up the changes and lets the caller go on. After a yes, cancelling
    // the save dialog returns false and stops the caller.
    if (Preguntar(Traducir("¿Desea guardar las modificaciones realizadas?"), kTitulo) != kRespuestaSi) return true;
    return btnGuardarClick();
}

void TFormEditor::btnAbrirClick() {
    int filtro = 0;
    const QString fichero = PedirFichero(false, filtro);
    if (fichero.isEmpty()) return;
    // The kind is decided by the extension in lower case, so "Datos.INF" opens as a report
    // whatever filter was chosen.
    const QString extension = QFileInfo(fichero).suffix().toLower();
    const bool informe = extension == QStringLiteral("inf");
    if (!informe && extension != QStringLiteral("htm") && extension != QStringLiteral("html")) {
        // Studies, table libraries and the other kinds; the main window refuses the rest, saying why.
        if (principal_) principal_->AbrirEstudioFichero(fichero);
        return;
    }
    // Asked only now, because the files handed to the main window above do not replace the results
    // from here.
    if (!GuardarAntesDeReemplazar()) return;
    // Cleared before loading, so a refresh during the load cannot be taken for an addition to the
    // old page.
    mostrado_ = std::string::npos;
    if (informe)
        AbrirInforme(Resultados(), fichero.toStdString());
    else
        AbrirPagina(Resultados(), fichero.toStdString());
    TraerAlFrente(false);
    Resultados().ActualizarArbolResultados();
}

void TFormEditor::Imprimir1Click() {
    if (!ElegirImpresora(this)) return;
    std::unique_ptr<QPrinter> impresora = CrearImpresora();
    if (!impresora) {
        MostrarError("No hay impresoras instaladas", "Impresora");
        return;
    }
    // The system print dialog is only for real printers; a printer object that writes to a file
    // goes straight to printing.
    if (impresora->outputFormat() == QPrinter::NativeFormat) {
        QPrintDialog dialogo(impresora.get(), this);
        if (dialogo.exec() != QDialog::Accepted) return;
    }
    navegador_->document()->print(impresora.get());
    if (ResultadosOffice* office = Resultados().Office()) office->Reiniciar(false);
}

void TFormEditor::Pegar() {
    const QMimeData* datos = QApplication::clipboard()->mimeData();
    if (!datos) return;
    // The image is tried first, so a clipboard offering both an image and text is pasted as an
    // image.
    if (datos->hasImage()) {
        QByteArray bytes;
        // The image is encoded as PNG in memory, since the document takes it as bytes rather than
        // as a QImage.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        qvariant_cast<QImage>(datos->imageData()).save(&buffer, "PNG");
        Resultados().AgregarImagenTitulada(Traducir("Imagen"), bytes.toStdString());
        return;
    }
    const QString texto = datos->text();
    if (!datos->hasText() || texto.isEmpty()) return;
    // The dialog is told whether the text contains a tab: "a\tb" gives true, "a b" gives false.
    // Its mode then decides how PegarTexto inserts the text.
    TFormPegInf dialogo(this, texto.contains(QLatin1Char('\t')));
    if (dialogo.exec() != QDialog::Accepted) return;
    PegarTexto(Resultados(), texto.toStdString(), dialogo.Modo());
}

// Called with the full page text and the position where the new part starts, or npos for none.
// Appends when that position is where the last display ended, and otherwise reloads the page.
void TFormEditor::PaginaRefrescada(const std::string& texto, std::size_t desde) {
    // The text must end with kCierre, whose length is taken off; a shorter text would wrap around,
    // as the sizes are unsigned. Positions count bytes of the std::string, not characters.
    const std::size_t fin = texto.size() - DocumentoResultados::kCierre.size();
    // npos is excluded because mostrado_ may hold it too, and the two would then compare as equal.
    // If the last refresh ended at 986 and a text whose closing starts at 1186 arrives with desde
    // 986, only those 200 bytes are inserted.
    if (desde != std::string::npos && desde == mostrado_) {
        if (fin > desde) {
            QTextCursor cursor(navegador_->document());
            cursor.movePosition(QTextCursor::End);
            cursor.insertHtml(Q(texto.substr(desde, fin - desde)));
            // Scrolls to the end so the newly added results are visible; a full reload does not do
            // this.
            navegador_->verticalScrollBar()->setValue(navegador_->verticalScrollBar()->maximum());
        }
    } else {
        navegador_->setHtml(Q(texto));
    }
    // The closing text is left out of the count because the next addition goes in before it, at
    // this same position.
    mostrado_ = fin;
}

void TFormEditor::MostrarVentana() {
    // The subwindow is shown first, since a child widget stays invisible while its parent is
    // hidden.
    if (QWidget* ventana = parentWidget()) ventana->show();
    show();
}

// maximizar matters only for a minimized window; one that is already open keeps its size. Without
// a parent the form itself is the window.
void TFormEditor::TraerAlFrente(bool maximizar) {
    QWidget* ventana = parentWidget() ? parentWidget() : this;
    if (ventana->isMinimized()) {
        if (maximizar)
            ventana->showMaximized();
        else
            ventana->showNormal();
    }
    ventana->show();
    ventana->raise();
    // Raising alone does not make a subwindow the active one, and commands such as paste depend on
    // the active one.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(ventana); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
}

// The item carries its kind, section index and image number in three consecutive roles; MenuArbol
// reads the first two. It has no owner until the caller adds it to the tree.
QTreeWidgetItem* TFormEditor::NuevoNodo(const QString& texto, int indice, int imagen) {
    auto* item = new QTreeWidgetItem(QStringList(texto));
    item->setData(0, Qt::UserRole, kNodoResultado);
    item->setData(0, Qt::UserRole + 1, indice);
    item->setData(0, Qt::UserRole + 2, imagen);
    return item;
}

void TFormEditor::AgregarNodo(const std::string& texto, int indice) {
    if (principal_) principal_->NodoResultados()->addChild(NuevoNodo(Q(texto), indice, 7));
}

void TFormEditor::ArbolResultados(const std::vector<NodoResultado>& nodos) {
    if (!principal_) return;
    principal_->BorrarNodosResultados();
    QTreeWidgetItem* raiz = principal_->NodoResultados();
    // Holds the items in the order of nodos, so padre can be used as an index: -1 hangs the node
    // from the root, 0 from the first node. A parent must therefore come before its children.
    std::vector<QTreeWidgetItem*> items;
    for (const NodoResultado& n : nodos) {
        QTreeWidgetItem* item = NuevoNodo(Q(n.texto), n.indice, n.imagen);
        (n.padre >= 0 ? items[static_cast<std::size_t>(n.padre)] : raiz)->addChild(item);
        items.push_back(item);
    }
    raiz->setExpanded(true);
}

// Connected only when there is a main window, so principal_ is not tested here. Nodes of other
// kinds are left to the other handler on this tree.
void TFormEditor::MenuArbol(const QPoint& punto) {
    QTreeWidget* arbol = principal_->TreeInfo();
    QTreeWidgetItem* item = arbol->itemAt(punto);
    if (!item || item->data(0, Qt::UserRole).toInt() != kNodoResultado) return;
    // Read before the menu opens, so the item itself is not needed once the menu has closed.
    const int indice = item->data(0, Qt::UserRole + 1).toInt();
    QMenu menu(arbol);
    QAction* eliminar = menu.addAction(Tr(QStringLiteral("&Eliminar sección")));
    eliminar->setObjectName(QStringLiteral("omEliSecInf"));
    // Closing the menu without a choice returns null, which differs from the action, and nothing
    // is deleted.
    if (menu.exec(arbol->viewport()->mapToGlobal(punto)) == eliminar) Resultados().EliminarObjeto(indice);
}

/*
 * Builds the dialog for a hand-made SPSS import and carries it from two chosen files to a saved
 * study. Choosing either file enables the import; a successful import fills the variable list and
 * enables saving. The list and the code grid are views of estudio_, which the dialog owns and
 * replaces on each import, so list row v must stay variable v of that study. Both file buttons and
 * the save button get their path through Pedir, where an empty string means cancelled and leaves
 * everything as it was.
 */
#include "io/ui/FRTrevo.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "io/ListadoManualSPSS.h"
#include "model/Variable.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/StringGrid.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/FicheroAntiguo.h"

namespace {

const char kNombre[] = "TFormTrevo";

const char* const kInstrucciones[] = {
    "Para cargar un estudio SPSS a mano:",
    "1. Abra el fichero de datos en SPSS y ejecute la sintaxis de abajo.",
    "2. Guarde los resultados que contienen el nombre, el tipo y las etiquetas de las variables como .lst "
    "(SPSS 6) o .txt (versiones posteriores), dejando sólo la lista de variables del fichero de trabajo.",
    "3. Cargue aquí el fichero de estructura y el fichero de datos, importe y guarde.",
};

}  // namespace

// estudio_ is created in the initialiser list, before any signal is connected, so EstudioSPSS()
// and ListVarChange have a study to work on even before the first import.
TFormTrevo::TFormTrevo(QWidget* owner, SelectorTrevo selector)
    : TDialogo(owner, kNombre), selector_(std::move(selector)), estudio_(std::make_unique<TEstudi>()) {
    estudio_->Descripcion = "Importación SPSS";
    memo1_ = new QPlainTextEdit(this);
    memo1_->setReadOnly(true);
    QStringList lineas;
    // Each line is translated by itself and joined afterwards, so the keys for translation are the
    // single lines and not the whole text.
    for (const char* l : kInstrucciones) lineas << Tr(QString::fromUtf8(l));
    memo1_->setPlainText(lineas.join(u'\n'));
    memoSpss_ = new QPlainTextEdit(this);
    memoSpss_->setReadOnly(true);
    QStringList sintaxis;
    for (const std::string& l : SintaxisManualSPSS()) sintaxis << QString::fromStdString(l);
    memoSpss_->setPlainText(sintaxis.join(u'\n'));
    btnCopiar_ = new QPushButton(QStringLiteral("Copiar al portapapeles"), this);

    groupImp_ = new QGroupBox(QStringLiteral("Fichero importado "), this);
    listVar_ = new TImageListBox(groupImp_);
    listVar_->setProperty("textosLargos", true);
    tablaCod_ = new TStringGrid(groupImp_);
    // Row 0 holds the headings and column 0 the code numbers. SetCells takes the column first, so
    // (1, 0) is the heading of the second column.
    tablaCod_->SetFixedRows(1);
    tablaCod_->SetFixedCols(1);
    tablaCod_->SetColCount(3);
    tablaCod_->SetRowCount(1);
    tablaCod_->SetCells(1, 0, "Nombre");
    tablaCod_->SetCells(2, 0, "Definición");
    tablaCod_->hide();
    auto* enGrupo = new QHBoxLayout(groupImp_);
    enGrupo->addWidget(listVar_);
    enGrupo->addWidget(tablaCod_, 1);
    // The group stays disabled until btnImportarClick has a study to show in it.
    groupImp_->setEnabled(false);

    btnImportar_ = new QPushButton(QStringLiteral("Importar fichero"), this);
    btnExportar_ = new QPushButton(QStringLiteral("Guardar"), this);
    bitBtn1_ = new QPushButton(QStringLiteral("&Cerrar"), this);
    // Import waits for a chosen file and saving waits for a successful import. The slots switch
    // the two buttons, so a new path into either state must do the same.
    btnImportar_->setEnabled(false);
    btnExportar_->setEnabled(false);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    for (QPushButton* b : {btnImportar_, btnExportar_, bitBtn1_}) botones->addWidget(b);

    auto* columna = new QVBoxLayout(this);
    columna->addWidget(memo1_);
    auto* fila = new QHBoxLayout;
    fila->addWidget(memoSpss_, 1);
    fila->addWidget(btnCopiar_);
    columna->addLayout(fila);
    // CrearFicheros also sets edFichStr_, edFichDatos_ and cmbVer_. These pointers have no value
    // before this call, so nothing above it may use them.
    columna->addWidget(CrearFicheros());
    columna->addWidget(groupImp_, 1);
    columna->addLayout(botones);
    connect(btnCopiar_, &QPushButton::clicked, this, &TFormTrevo::btnCopiarClick);
    connect(btnImportar_, &QPushButton::clicked, this, &TFormTrevo::btnImportarClick);
    connect(btnExportar_, &QPushButton::clicked, this, &TFormTrevo::btnExportarClick);
    connect(bitBtn1_, &QPushButton::clicked, this, &QDialog::reject);
    connect(listVar_, &QListWidget::currentRowChanged, this, &TFormTrevo::ListVarChange);
    resize(760, 640);
    // Comes after resize, so 760 by 640 is only the starting size and a restored geometry can
    // replace it.
    RestaurarGeometria(this, kNombre);
    // Runs once all the widgets exist, because a child created later would not be in the form it
    // is given.
    TraducirFormulario(this);
    setWindowTitle(Tr(QStringLiteral("Abrir estudio SPSS")));
}

QWidget* TFormTrevo::CrearFicheros() {
    auto* panel = new QWidget(this);
    auto* formulario = new QFormLayout(panel);
    formulario->setContentsMargins(0, 0, 0, 0);
    edFichStr_ = new QLineEdit(panel);
    edFichStr_->setReadOnly(true);
    edFichDatos_ = new QLineEdit(panel);
    auto* sbStr = new QPushButton(QStringLiteral("..."), panel);
    auto* sbDatos = new QPushButton(QStringLiteral("..."), panel);
    // Captures by reference and is used only inside this function. The layouts it returns have no
    // parent until addRow takes them.
    const auto fila = [&](QLineEdit* edit, QPushButton* boton) {
        auto* l = new QHBoxLayout;
        l->addWidget(edit, 1);
        l->addWidget(boton);
        return l;
    };
    formulario->addRow(QStringLiteral("Fichero de estructura"), fila(edFichStr_, sbStr));
    formulario->addRow(QStringLiteral("Fichero de datos"), fila(edFichDatos_, sbDatos));
    cmbVer_ = new QComboBox(panel);
    for (const std::string& v : VersionesSPSS()) cmbVer_->addItem(QString::fromStdString(v));
    // A combo box selects its first entry when items are added to an empty one. Going back to -1
    // makes the user choose, and btnImportarClick tests for that value.
    cmbVer_->setCurrentIndex(-1);
    formulario->addRow(QStringLiteral("Versión SPSS"), cmbVer_);
    connect(sbStr, &QPushButton::clicked, this, &TFormTrevo::sbStrClick);
    connect(sbDatos, &QPushButton::clicked, this, &TFormTrevo::sbDatosClick);
    return panel;
}

QString TFormTrevo::Pedir(bool guardar) {
    // A selector given to the constructor replaces both dialogs, so the form can be driven without
    // showing any. It follows the same convention, an empty name for a cancel.
    if (selector_) return selector_(guardar);
    if (guardar)
        return PedirFichero(this, ModoFichero::Guardar, Tr(QStringLiteral("Guardar")), QString(),
                            Tr(QStringLiteral("Fichero Quorva Tolmire (*.qtv)")), QStringLiteral("qtv"));
    return PedirFichero(this, ModoFichero::Abrir, Tr(QStringLiteral("Abrir estudio SPSS")), QString(),
                        Tr(QStringLiteral("Ficheros de texto (*.txt *.dat *.lst)")) + QStringLiteral(";;") +
                            Tr(QStringLiteral("Todos los archivos (*)")));
}

void TFormTrevo::btnCopiarClick() { QApplication::clipboard()->setText(memoSpss_->toPlainText()); }

void TFormTrevo::sbStrClick() {
    const QString f = Pedir(false);
    if (f.isEmpty()) return;
    edFichStr_->setText(f);
    btnImportar_->setEnabled(true);
}

void TFormTrevo::sbDatosClick() {
    const QString f = Pedir(false);
    if (f.isEmpty()) return;
    edFichDatos_->setText(f);
    btnImportar_->setEnabled(true);
}

void TFormTrevo::btnImportarClick() {
    // The index goes to ImportarListadoSPSS as the version, so -1 has to be turned away here. It
    // also ties the combo's order to that of VersionesSPSS().
    if (cmbVer_->currentIndex() < 0) {
        MostrarError("Selecciona versión de SPSS", "Versión");
        return;
    }
    // Each import starts from an empty study, so variables of an earlier one cannot mix with the
    // new. A reference taken before from EstudioSPSS() ends here and must be asked for again.
    estudio_ = std::make_unique<TEstudi>();
    const ResultadoListado r = ImportarListadoSPSS(*estudio_, cmbVer_->currentIndex(),
                                                   edFichStr_->text().toStdString(), edFichDatos_->text().toStdString());
    if (r == ResultadoListado::Fallo) return;
    // The same files are not offered for import twice: the button comes back when sbStrClick or
    // sbDatosClick takes a new name.
    btnImportar_->setEnabled(false);
    btnExportar_->setEnabled(true);
    LlenarVariables();
    groupImp_->setEnabled(true);
}

void TFormTrevo::LlenarVariables() {
    // Clearing a list that has a current row moves it to -1 and so runs ListVarChange, which reads
    // estudio_. The new study must therefore be in place before this call.
    listVar_->clear();
    listVar_->BorrarImagenes();
    for (int v = 0; v < estudio_->NumVariables(); ++v) {
        listVar_->addItem(QString::fromStdString(estudio_->NombreVariable(v)));
        listVar_->AsignarImagen(v, estudio_->Variable(v)->TipoVisual() + 7);
    }
}

void TFormTrevo::ListVarChange() {
    // The current row is -1 when nothing is selected. A null variable counts as having no codes,
    // which hides the grid and cuts it down to its headings.
    const TVariable* v = estudio_->Variable(listVar_->currentRow());
    const int codigos = v ? v->NumCodigos() : 0;
    tablaCod_->setVisible(codigos > 0);
    // One row more than the codes, for the headings: with 3 codes there are 4 rows, and codes 0 to
    // 2 go to rows 1 to 3, numbered from 1.
    tablaCod_->SetRowCount(codigos + 1);
    for (int i = 0; i < codigos; ++i) {
        tablaCod_->SetCells(0, i + 1, numfmt::IntToStr(i + 1));
        tablaCod_->SetCells(1, i + 1, v->EtiquetaCodigo(i));
        tablaCod_->SetCells(2, i + 1, v->DefinicionCodigo(i));
    }
    tablaCod_->resizeColumnsToContents();
}

void TFormTrevo::btnExportarClick() {
    // With no variables there is nothing to save, so the user is not even asked for a name.
    if (estudio_->NumVariables() == 0) return;
    const QString f = Pedir(true);
    if (!f.isEmpty()) GuardarFormatoAntiguo(*estudio_, f.toStdString(), 1);
}

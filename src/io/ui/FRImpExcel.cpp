/*
 * Lets the user choose a sheet and a rectangle of cells, previews them and builds a study from
 * them. CargarLibro opens the workbook and selects its first sheet; ListBoxHojasClick then
 * validates the typed range, has CargarRango read it into celdas_ and shows it with MostrarCeldas.
 * CargarRango also records the bounds it read, which lets btnAceptarClick reuse celdas_ when the
 * typed range has not changed. The import works on a separate study that replaces the current one
 * only on success.
 */
#include "io/ui/FRImpExcel.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "model/ui/StringGrid.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"

namespace {

const char kNombre[] = "TFormImpExcel";
constexpr int kAyudaExcel = 1000;
// The preview shows at most this many rows of a range.
constexpr int kFilasVista = 100;

// Turns a column number counted from 1 into its letters, last letter first. There is no zero digit
// in this numbering, hence the - 1 before both the remainder and the division. For 28, 27 % 26 = 1
// gives B and 27 / 26 = 1 leaves 1, which gives A: "AB". For 26 the result is "Z" and the loop
// stops, as 25 / 26 is 0. Zero or less gives an empty string.
QString Letras(int columna) {
    QString l;
    for (; columna > 0; columna = (columna - 1) / 26) l.prepend(QChar('A' + (columna - 1) % 26));
    return l;
}

}  // namespace

TFormImpExcel::TFormImpExcel(QWidget* owner, const QString& fichero)
    : TDialogo(owner, kNombre, kAyudaExcel), fichero_(fichero) {
    CursorEsperaScoped espera;
    editFich_ = new QLineEdit(fichero, this);
    editFich_->setReadOnly(true);
    auto* btnAbrir = new QPushButton(QStringLiteral("..."), this);
    listBoxHojas_ = new QListWidget(this);
    listBoxHojas_->setProperty("textosLargos", true);
    checkVarPri_ = new QCheckBox(QStringLiteral("Nombres variables primera linea"), this);
    checkVarPri_->setChecked(true);
    gridDatos_ = new TStringGrid(this);
    gridDatos_->SetColCount(100);
    gridDatos_->SetRowCount(100);
    gridDatos_->SetFixedRows(1);
    gridDatos_->SetFixedCols(1);
    panel1_ = new QLabel(this);
    auto* btnRecargar = new QPushButton(QStringLiteral("Recargar"), this);
    auto* btnAyuda = new QPushButton(QStringLiteral("Ayuda"), this);
    auto* btnAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    auto* bitBtn2 = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnAceptar->setDefault(true);

    auto* fichero1 = new QHBoxLayout;
    fichero1->addWidget(new QLabel(QStringLiteral("Fichero"), this));
    fichero1->addWidget(editFich_, 1);
    fichero1->addWidget(btnAbrir);
    auto* hojas = new QGroupBox(QStringLiteral("Lista de hojas"), this);
    (new QVBoxLayout(hojas))->addWidget(listBoxHojas_);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(hojas, 1);
    izquierda->addWidget(CrearRango());
    izquierda->addWidget(checkVarPri_);
    auto* centro = new QHBoxLayout;
    centro->addLayout(izquierda);
    centro->addWidget(gridDatos_, 1);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(panel1_, 1);
    for (QPushButton* b : {btnRecargar, btnAyuda, btnAceptar, bitBtn2}) abajo->addWidget(b);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(fichero1);
    columna->addLayout(centro, 1);
    columna->addLayout(abajo);
    connect(btnAbrir, &QPushButton::clicked, this, &TFormImpExcel::btnAbrirClick);
    connect(listBoxHojas_, &QListWidget::itemClicked, this, &TFormImpExcel::ListBoxHojasClick);
    connect(btnRecargar, &QPushButton::clicked, this, &TFormImpExcel::btnRecargarClick);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormImpExcel::btnAyudaClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormImpExcel::btnAceptarClick);
    connect(bitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    resize(880, 600);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
    setWindowTitle(Tr(QString::fromUtf8(kTituloImportarExcel)));
    // Done after all the widgets exist, because loading writes to the list, the range boxes, the
    // grid and the status label. With no file name libro_ stays null until the user picks one.
    if (!fichero.isEmpty()) CargarLibro();
}

QWidget* TFormImpExcel::CrearRango() {
    auto* grupo = new QWidget(this);
    auto* formulario = new QFormLayout(grupo);
    formulario->setContentsMargins(0, 0, 0, 0);
    // Makes one box of the range. Column boxes accept up to three letters and may be empty; row
    // boxes take any text here, and their content is checked later by ValidarRangoExcel.
    const auto edit = [grupo](const QString& texto, bool letras) {
        auto* e = new QLineEdit(texto, grupo);
        if (letras)
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]{0,3}")), e));
        // textEdited fires for the user's typing but not for setText, so rewriting the text in
        // capitals does not call this handler again.
        if (letras) QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) { e->setText(t.toUpper()); });
        return e;
    };
    editColIni_ = edit(QStringLiteral("A"), true);
    editFilIni_ = edit(QStringLiteral("1"), false);
    editColFin_ = edit(QStringLiteral("J"), true);
    editFilFin_ = edit(QStringLiteral("10"), false);
    auto* inicio = new QHBoxLayout;
    inicio->addWidget(editColIni_);
    inicio->addWidget(editFilIni_);
    auto* fin = new QHBoxLayout;
    fin->addWidget(editColFin_);
    fin->addWidget(editFilFin_);
    formulario->addRow(QStringLiteral("Columna/fila inicio"), inicio);
    formulario->addRow(QStringLiteral("Columna/fila fin"), fin);
    return grupo;
}

void TFormImpExcel::showEvent(QShowEvent* evento) {
    TDialogo::showEvent(evento);
    QApplication::restoreOverrideCursor();
}

RangoExcel TFormImpExcel::Rango() const {
    return {editColIni_->text().toStdString(), editFilIni_->text().trimmed().toStdString(),
            editColFin_->text().toStdString(), editFilFin_->text().trimmed().toStdString()};
}

// Replaces the open workbook and the sheet list. If opening fails, libro_ is null and the list is
// empty, so a later Aceptar cannot go on with cells left from the previous workbook.
void TFormImpExcel::CargarLibro() {
    panel1_->setText(Tr(QStringLiteral("Cargando libro de Microsoft Excel")));
    listBoxHojas_->clear();
    std::string motivo;
    libro_ = LibroExcel::Abrir(fichero_.toStdString(), motivo);
    if (!libro_) {
        panel1_->clear();
        MostrarError(Traducir("No se puede abrir el fichero") + " " + fichero_.toStdString() + "\r" + motivo,
                     kTituloImportarExcel);
        return;
    }
    for (const std::string& h : libro_->Hojas()) listBoxHojas_->addItem(QString::fromStdString(h));
    if (listBoxHojas_->count() > 0) {
        // Each workbook starts at A1:J10, 10 columns by 10 rows, whatever range was typed for the
        // one before.
        editColIni_->setText(QStringLiteral("A"));
        editFilIni_->setText(QStringLiteral("1"));
        editColFin_->setText(QStringLiteral("J"));
        editFilFin_->setText(QStringLiteral("10"));
        listBoxHojas_->setCurrentRow(0);
        // setCurrentRow does not emit itemClicked, so the first sheet has to be loaded by a direct
        // call.
        ListBoxHojasClick();
    }
    panel1_->clear();
}

bool TFormImpExcel::CargarRango(int colIni, int filIni, int colFin, int filFin) {
    std::string motivo;
    // The tests run in this order so that LeerRango is called only with an open workbook and a
    // selected sheet. When either is lacking, the message appears with an empty reason.
    if (!libro_ || listBoxHojas_->currentRow() < 0 ||
        !libro_->LeerRango(listBoxHojas_->currentRow(), colIni, filIni, colFin, filFin, celdas_, motivo)) {
        MostrarError(Traducir("No se puede abrir el fichero") + " " + fichero_.toStdString() + "\r" + motivo,
                     kTituloImportarExcel);
        return false;
    }
    // Recorded only after a successful read, as btnAceptarClick takes these bounds to describe
    // what celdas_ holds.
    ColIni = colIni;
    FilIni = filIni;
    ColFin = colFin;
    FilFin = filFin;
    return true;
}

void TFormImpExcel::MostrarCeldas() {
    // Limits the preview only: from a range of 250 rows the grid shows 100, while celdas_ keeps
    // them all for the import.
    const int filas = std::min(celdas_.filas, kFilasVista);
    gridDatos_->SetColCount(celdas_.columnas + 1);
    gridDatos_->SetRowCount(filas + 1);
    gridDatos_->SetCells(0, 0, "");
    // Headings follow the position in the sheet, not in the range. For a range starting at C5,
    // ColIni is 3 and FilIni is 5, so the first column is headed "C" and the first row "5".
    for (int c = 0; c < celdas_.columnas; ++c) gridDatos_->SetCells(c + 1, 0, Letras(ColIni + c).toStdString());
    for (int f = 0; f < filas; ++f) {
        gridDatos_->SetCells(0, f + 1, std::to_string(FilIni + f));
        for (int c = 0; c < celdas_.columnas; ++c) gridDatos_->SetCells(c + 1, f + 1, celdas_.Celda(c, f));
    }
    gridDatos_->resizeColumnsToContents();
}

void TFormImpExcel::ListBoxHojasClick() {
    // Recargar comes here too, possibly with no sheet selected.
    if (listBoxHojas_->currentRow() < 0) return;
    int colIni = 0, filIni = 0, colFin = 0, filFin = 0;
    if (!ValidarRangoExcel(Rango(), false, colIni, filIni, colFin, filFin)) return;
    panel1_->setText(Tr(QStringLiteral("Cargando hoja de Microsoft Excel")));
    if (CargarRango(colIni, filIni, colFin, filFin)) MostrarCeldas();
    panel1_->clear();
}

void TFormImpExcel::btnAbrirClick() {
    const QString f = PedirFichero(this, ModoFichero::Abrir, Tr(QString::fromUtf8(kTituloImportarExcel)), fichero_,
                                   Tr(QStringLiteral("Hoja de cálculo de Excel (*.xls *.xlsx)")) + QStringLiteral(";;") +
                                       Tr(QStringLiteral("Todos los archivos (*)")));
    // An empty name means the user cancelled; the open workbook and its preview stay.
    if (f.isEmpty()) return;
    fichero_ = f;
    editFich_->setText(f);
    CargarLibro();
}

void TFormImpExcel::btnAyudaClick() { MostrarAyuda(kAyudaExcel); }

void TFormImpExcel::btnAceptarClick() {
    int colIni = 0, filIni = 0, colFin = 0, filFin = 0;
    if (!ValidarRangoExcel(Rango(), true, colIni, filIni, colFin, filFin)) return;
    // Detects a range typed but not yet previewed. With A1:J10 loaded and the last row changed to
    // 500, FilFin is still 10, so the cells are read again before the import; the grid is not
    // redrawn.
    const bool otro = colIni != ColIni || filIni != FilIni || colFin != ColFin || filFin != FilFin;
    if ((otro || !libro_) && !CargarRango(colIni, filIni, colFin, filFin)) return;
    TEstudi nuevo;
    // On failure the dialog stays open and the current study is untouched, since only nuevo was
    // being filled.
    if (!ImportarExcel(nuevo, celdas_, checkVarPri_->isChecked(), fichero_.toStdString(), colIni, filIni)) return;
    EstudioActual().Intercambiar(nuevo);
    MarcarModificado(true);
    accept();
}

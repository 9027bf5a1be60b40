/*
 * Previews how the fields of a table become variables, then builds a study from it. Construction
 * opens and analyses the table through Abrir, which stores importacion_ only once both steps
 * succeed; a null importacion_ therefore means there is nothing to import. MostrarDecisiones fills
 * the grid from it, and btnAceptarClick imports into a separate study before exchanging it with
 * the current one. The Access dialog reuses all of this by passing a table name and adds a help
 * button.
 */
#include "io/ui/FRImpDB.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "io/InformeImportacion.h"
#include "io/LectorMdb.h"
#include "io/LectorTabla.h"
#include "model/ui/StringGrid.h"
#include "shell/Arranque.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"

namespace {

const char kNombre[] = "TFormImpDB";
const char kNombreAccess[] = "TFormImpDBAccess";
constexpr int kAyudaAccess = 1000;

}  // namespace

// The empty table name is what sends Abrir down the plain file route.
TFormImpDB::TFormImpDB(QWidget* owner, const QString& fichero) : TFormImpDB(owner, kNombre, fichero, QString(), 0) {}

TFormImpDB::TFormImpDB(QWidget* owner, const char* nombre, const QString& fichero, const QString& tabla, int ayuda)
    : TDialogo(owner, nombre, ayuda), fichero_(fichero), tabla_(tabla) {
    gridTrans_ = new TStringGrid(this);
    gridTrans_->SetColCount(4);
    gridTrans_->SetRowCount(2);
    gridTrans_->SetFixedRows(1);
    gridTrans_->SetFixedCols(1);
    labelArcDBase_ = new QLabel(this);
    auto* btnAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    auto* btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnAceptar->setDefault(true);
    auto* archivo = new QGroupBox(QStringLiteral("Archivo de base de datos"), this);
    (new QVBoxLayout(archivo))->addWidget(labelArcDBase_);
    auto* campos = new QGroupBox(QStringLiteral("Transformación de campos a variables"), this);
    (new QVBoxLayout(campos))->addWidget(gridTrans_);
    auto* botones = new QHBoxLayout;
    // Kept so that a derived dialog can insert its own buttons after this constructor has finished
    // the row.
    botones_ = botones;
    botones->addStretch(1);
    botones->addWidget(btnAceptar);
    botones->addWidget(btnCancelar);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(archivo);
    columna->addWidget(campos, 1);
    columna->addLayout(botones);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormImpDB::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    resize(620, 460);
    RestaurarGeometria(this, nombre);
    TraducirFormulario(this);
    setWindowTitle(Tr(QString::fromUtf8(kTituloImportacionTabla)));
    gridTrans_->SetCells(1, 0, Traducir("Nombre de campo"));
    gridTrans_->SetCells(2, 0, Traducir("Tipo de campo"));
    gridTrans_->SetCells(3, 0, Traducir("Tipo de variable"));
    // Runs last because Abrir writes to the grid and the label. With an empty file name
    // importacion_ stays null and Abierta gives false.
    if (!fichero.isEmpty()) Abrir();
}

void TFormImpDB::Abrir() {
    CursorEsperaScoped espera;
    std::string motivo;
    const std::string fichero = fichero_.toStdString();
    // The table name alone decides the reader, the flag given to the importer and the wording of
    // the error.
    const bool access = !tabla_.isEmpty();
    std::unique_ptr<LectorTabla> lector =
        access ? AbrirTablaMdb(fichero, tabla_.toStdString(), motivo) : AbrirTablaFichero(fichero, motivo);
    // The importer takes ownership of the reader. A failed open gives a null importer, so the next
    // test covers both failures and motivo carries the reason of whichever step failed.
    auto importacion = lector ? std::make_unique<TImportacionTabla>(std::move(lector), access) : nullptr;
    if (!importacion || !importacion->Analizar(motivo)) {
        if (access)
            MostrarError(Traducir("Problemas al abrir la tabla. Compruebe que el nombre de la tabla ") +
                             Traducir("es correcto") + "\r" + motivo,
                         kTituloPrograma);
        else
            MostrarError(Traducir("Problemas al abrir la tabla") + " " + fichero + "\r" + motivo,
                         kTituloImportacionTabla);
        return;
    }
    // Stored only after a good analysis; on failure the local importer is destroyed and the member
    // is left as it was.
    importacion_ = std::move(importacion);
    MostrarDecisiones();
}

// The headings take the shown font's widths.
void TFormImpDB::showEvent(QShowEvent* evento) {
    TDialogo::showEvent(evento);
    gridTrans_->resizeColumnsToContents();
    AjustarColumnasFijas(*gridTrans_);
}

void TFormImpDB::MostrarDecisiones() {
    const std::vector<DecisionCampo>& d = importacion_->Decisiones();
    // One row per field plus the heading, and never fewer than two so that a body row remains
    // under the fixed one. Three fields give 4 rows; no fields still give 2.
    gridTrans_->SetRowCount(std::max<int>(2, static_cast<int>(d.size()) + 1));
    for (std::size_t i = 0; i < d.size(); ++i) {
        // Grid row 0 holds the headings, so field i goes to row i + 1 and the first field is
        // numbered 1.
        const int fila = static_cast<int>(i) + 1;
        gridTrans_->SetCells(0, fila, std::to_string(fila));
        gridTrans_->SetCells(1, fila, d[i].campo.nombre);
        gridTrans_->SetCells(2, fila, d[i].tipoCampo);
        gridTrans_->SetCells(3, fila, d[i].tipoVariableTexto);
    }
    gridTrans_->resizeColumnsToContents();
    AjustarColumnasFijas(*gridTrans_);
    labelArcDBase_->setText((tabla_.isEmpty() ? QFileInfo(fichero_).fileName() : tabla_) + QStringLiteral(", ") +
                            QString::number(importacion_->NumFilas()) + QStringLiteral(" ") + Tr(QStringLiteral("registros")));
}

void TFormImpDB::btnAceptarClick() {
    if (!importacion_) return;
    TEstudi nuevo;
    std::string motivo;
    bool hecho = false;
    {
        // The inner block ends the wait cursor before an error message or the report can appear.
        CursorEsperaScoped espera;
        hecho = importacion_->Importar(nuevo, motivo);
    }
    if (!hecho) {
        MostrarError(Traducir("Problemas al intentar abrir la tabla") + "\r" + motivo, kTituloImportacionTabla);
        return;
    }
    // Reached only after a successful import, so a failure leaves the current study untouched.
    // After the exchange nuevo holds the previous study, which is destroyed when this method
    // returns.
    EstudioActual().Intercambiar(nuevo);
    MarcarModificado(true);
    InformeImportacion informe;
    informe.AnadirLista(Traducir("Textos recortados a 150 caracteres en los campos"), importacion_->Recortados());
    informe.Mostrar(kTituloImportacionTabla);
    accept();
}

TFormImpDBAccess::TFormImpDBAccess(QWidget* owner, const QString& fichero, const QString& tabla)
    : TFormImpDB(owner, kNombreAccess, fichero, tabla, kAyudaAccess) {
    // Translated here by hand, since the base constructor ran TraducirFormulario before this
    // button existed.
    auto* btnAyuda = new QPushButton(Tr(QStringLiteral("Ayuda")), this);
    // Index 0 is the stretch added by the base constructor, so index 1 puts Ayuda after it and
    // just before Aceptar.
    Botones()->insertWidget(1, btnAyuda);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(kAyudaAccess); });
}

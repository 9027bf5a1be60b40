/*
 * Asks for a database and a table name and writes the current study there through a ConexionQtSql.
 * Listing the existing tables and exporting use separate connections, each living only for its own
 * call. The listing fails silently, since it is just a help for choosing a name; accepting checks
 * the fields and reports what is wrong. The destination combo decides whether the database text is
 * a file path or a data source name.
 */
#include "io/ui/FRExpDBAccess2.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "io/ExportacionSql.h"
#include "io/ui/ConexionQtSql.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"

namespace {

const char kNombre[] = "TFormExpDBAccess2";
constexpr int kAyuda = 1000;

// Tied to the order of the entries added in the constructor: index 1 is ODBC, and whatever else,
// even no selection, counts as SQLite.
ConexionQtSql::Destino DestinoDe(const QComboBox& c) {
    return c.currentIndex() == 1 ? ConexionQtSql::Destino::ODBC : ConexionQtSql::Destino::SQLite;
}

}  // namespace

TFormExpDBAccess2::TFormExpDBAccess2(QWidget* owner, const QString& baseDatos, const QString& estudio)
    : TDialogo(owner, kNombre, kAyuda) {
    comboDestino_ = new QComboBox(this);
    comboDestino_->addItems({QStringLiteral("Base de datos SQLite"), QStringLiteral("Origen de datos ODBC")});
    editDB_ = new QLineEdit(baseDatos, this);
    auto* botoObrir = new QPushButton(QStringLiteral("..."), this);
    editTaula_ = new QLineEdit(this);
    // Stops typing at the SQL name limit; the validity of the name is checked on accepting.
    editTaula_->setMaxLength(static_cast<int>(kMaxNombreSql));
    llTaules_ = new QListWidget(this);
    llTaules_->setProperty("textosLargos", true);
    auto* botoAcceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    auto* botoCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    auto* btnAyuda = new QPushButton(QStringLiteral("Ayuda"), this);
    botoAcceptar->setDefault(true);

    auto* ubicacion = new QGroupBox(QStringLiteral("Ubicación"), this);
    auto* formulario = new QFormLayout(ubicacion);
    formulario->addRow(QStringLiteral("Destino"), comboDestino_);
    auto* base = new QHBoxLayout;
    base->addWidget(editDB_, 1);
    base->addWidget(botoObrir);
    formulario->addRow(QStringLiteral("Base de datos"), base);
    formulario->addRow(QStringLiteral("Tabla"), editTaula_);
    formulario->addRow(new QLabel(QStringLiteral("    Tablas existentes"), ubicacion));
    formulario->addRow(llTaules_);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    for (QPushButton* b : {botoAcceptar, botoCancelar, btnAyuda}) botones->addWidget(b);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(ubicacion, 1);
    columna->addLayout(botones);
    connect(botoObrir, &QPushButton::clicked, this, &TFormExpDBAccess2::botoObrirClick);
    connect(botoAcceptar, &QPushButton::clicked, this, &TFormExpDBAccess2::botoAcceptarClick);
    connect(botoCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(kAyuda); });
    // Connected after the entries are added, since filling an empty combo changes its index and
    // would call LeerTablas too early.
    connect(comboDestino_, &QComboBox::currentIndexChanged, this, &TFormExpDBAccess2::LeerTablas);
    resize(460, 420);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
    setWindowTitle(Tr(QStringLiteral("Exportación a Microsoft Access")));

    std::string tabla = LimpiarNombreSql(estudio.toStdString());
    // Without a study name the table is named after the database file: "datos/ventas.sqlite"
    // proposes what LimpiarNombreSql makes of "ventas". completeBaseName drops just the last
    // suffix, so "a.b.sqlite" gives "a.b".
    if (estudio.isEmpty()) tabla = LimpiarNombreSql(QFileInfo(baseDatos).completeBaseName().toStdString());
    editTaula_->setText(QString::fromStdString(tabla));
    LeerTablas();
}

void TFormExpDBAccess2::LeerTablas() {
    // Cleared before the early returns, so that a database that cannot be read shows an empty list
    // and not the tables of the previous one.
    llTaules_->clear();
    const QString base = editDB_->text().trimmed();
    // Opening an SQLite path that does not exist would create the file, so a mere look at the
    // tables skips it. An ODBC source is a name, not a path, and gets no such test.
    if (base.isEmpty() || (DestinoDe(*comboDestino_) == ConexionQtSql::Destino::SQLite && !QFileInfo::exists(base)))
        return;
    if (base.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive)) return;
    ConexionQtSql conexion(DestinoDe(*comboDestino_), base);
    std::string motivo;
    std::vector<std::string> tablas;
    if (!conexion.Abrir(motivo) || !conexion.Tablas(tablas, motivo)) return;
    for (const std::string& t : tablas) llTaules_->addItem(QString::fromStdString(t));
}

void TFormExpDBAccess2::botoObrirClick() {
    const QString f = PedirFichero(this, ModoFichero::Guardar, windowTitle(), editDB_->text(),
                                   Tr(QStringLiteral("Bases de datos SQLite (*.sqlite)")));
    if (f.isEmpty()) return;
    // The path goes in before the index changes, because that change already runs LeerTablas and
    // must find the new text.
    editDB_->setText(f);
    comboDestino_->setCurrentIndex(0);
    // Needed when SQLite was already chosen: setting the same index emits no signal.
    LeerTablas();
}

void TFormExpDBAccess2::botoAcceptarClick() {
    const QString base = editDB_->text().trimmed();
    const std::string tabla = editTaula_->text().trimmed().toStdString();
    // Shows the message and puts the focus on the field at fault. It returns nothing, which lets
    // the checks below leave the method in one statement.
    const auto rechazar = [this](const char* mensaje, QWidget* campo) {
        MostrarError(Traducir(mensaje), kTituloExportacionSql);
        campo->setFocus();
    };
    if (base.isEmpty()) return rechazar("Debe especificar un nombre de base de datos", editDB_);
    if (tabla.empty()) return rechazar("Debe especificar un nombre para la tabla", editTaula_);
    // Typed names are checked, not cleaned as the proposed one was, so the user sees the name
    // refused instead of silently altered.
    if (!NombreTablaSqlValido(tabla)) return rechazar("El nombre de tabla especificado no es válido", editTaula_);
    if (base.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive) ||
        base.endsWith(QStringLiteral(".accdb"), Qt::CaseInsensitive))
        return rechazar("Las bases de datos de Access no se pueden escribir: elija una base de datos SQLite o un "
                        "origen de datos ODBC",
                        editDB_);
    // Made after the checks, because opening an SQLite destination can create its file and a
    // refused form should leave none behind.
    ConexionQtSql conexion(DestinoDe(*comboDestino_), base);
    std::string motivo;
    bool hecho = false;
    {
        // The block ends the wait cursor's life before a failed export is reported below; hecho is
        // declared outside so that it outlives the block.
        CursorEsperaScoped espera;
        if (!conexion.Abrir(motivo)) {
            MostrarError(Traducir("Problemas al intentar abrir la base de datos") + "\r" + motivo, kTituloExportacionSql);
            return;
        }
        hecho = ExportarSql(EstudioActual(), conexion, tabla, motivo);
    }
    // The dialog stays open after a failure, so the destination or the table can be changed and
    // the export tried again.
    if (!hecho) {
        MostrarError(motivo, kTituloExportacionSql);
        return;
    }
    accept();
}

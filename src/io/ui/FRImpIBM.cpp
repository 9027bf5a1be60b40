/*
 * Previews a card file and imports it into the current study. CargarMuestra reads a sample into
 * muestra_ and resets variables_; LlenarRejilla turns both into the result grid under the present
 * options. Changing the column count reads the sample again, while changing the byte order, the
 * special codes or the variable map only reworks the cards already read. btnAceptarClick passes
 * the file name, not the sample, to the importer, together with the same variables and options.
 */
#include "io/ui/FRImpIBM.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/ui/StringGrid.h"
#include "platform/Files.h"
#include "shell/ShellServices.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"

namespace {

const char kNombre[] = "TFormImpIBM";

}  // namespace

TFormImpIBM::TFormImpIBM(QWidget* owner, bool binario, const QString& fichero)
    : TDialogo(owner, kNombre), binario_(binario), fichero_(fichero) {
    memoTexImp_ = new QPlainTextEdit(this);
    memoTexImp_->setReadOnly(true);
    memoTexImp_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memoTexImp_->setFont(QFont(QStringLiteral("Courier New")));
    gridResImp_ = new TStringGrid(this);
    gridResImp_->SetFixedRows(1);
    gridResImp_->SetFixedCols(1);
    btnAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
    btnCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);

    auto* muestra = new QGroupBox(QStringLiteral("Muestra - 50 primeras tarjetas"), this);
    (new QVBoxLayout(muestra))->addWidget(memoTexImp_);
    auto* resultado = new QGroupBox(QStringLiteral("Resultado de la importación - Muestra de las 50 primeras tarjetas"), this);
    (new QVBoxLayout(resultado))->addWidget(gridResImp_);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btnAceptar_);
    botones->addWidget(btnCancelar_);
    auto* columna = new QVBoxLayout(this);
    // CrearOpciones must run before the connections below, which use the controls it creates.
    columna->addWidget(CrearOpciones());
    columna->addWidget(muestra, 1);
    columna->addWidget(resultado, 1);
    columna->addLayout(botones);

    connect(speedButton1_, &QPushButton::clicked, this, &TFormImpIBM::SpeedButton1Click);
    // A change of choice toggles both radio buttons, one off and one on. Reacting only to the one
    // switched on refreshes the views once per change.
    connect(macho_, &QRadioButton::toggled, this, [this](bool activo) {
        if (activo) MachoClick();
    });
    connect(hembra_, &QRadioButton::toggled, this, [this](bool activo) {
        if (activo) HembraClick();
    });
    connect(spinBloque_, &QSpinBox::valueChanged, this, &TFormImpIBM::SpinBloqueChange);
    connect(checkCodEsp_, &QCheckBox::toggled, this, &TFormImpIBM::LlenarRejilla);
    connect(btnAceptar_, &QPushButton::clicked, this, &TFormImpIBM::btnAceptarClick);
    connect(btnCancelar_, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 680);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
    setWindowTitle(Tr(QString::fromUtf8(kTituloImportacionIBM)) + QStringLiteral(" - ") + fichero);
    // Comes last because it fills the text, the map name and the grid, and reads the options from
    // the controls.
    CargarMuestra();
}

QWidget* TFormImpIBM::CrearOpciones() {
    auto* panel = new QWidget(this);
    auto* fila = new QHBoxLayout(panel);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(new QLabel(QStringLiteral("Mapa de variables"), panel));
    editFich_ = new QLineEdit(panel);
    editFich_->setReadOnly(true);
    speedButton1_ = new QPushButton(QStringLiteral("..."), panel);
    fila->addWidget(editFich_, 1);
    fila->addWidget(speedButton1_);
    auto* orden = new QGroupBox(panel);
    auto* enOrden = new QHBoxLayout(orden);
    macho_ = new QRadioButton(QStringLiteral("Macho"), orden);
    hembra_ = new QRadioButton(QStringLiteral("Hembra"), orden);
    // Set before the constructor connects the signals, so choosing the initial values here does
    // not trigger a load or a redraw.
    hembra_->setChecked(true);
    enOrden->addWidget(macho_);
    enOrden->addWidget(hembra_);
    fila->addWidget(orden);
    fila->addWidget(new QLabel(QStringLiteral("Columnas"), panel));
    spinBloque_ = new QSpinBox(panel);
    // The range goes first: a new QSpinBox stops at 99, and setValue would cut a larger value to
    // that limit.
    spinBloque_->setRange(kMinColumnasIBM, kMaxColumnasIBM);
    spinBloque_->setValue(kColumnasIBM);
    fila->addWidget(spinBloque_);
    checkCodEsp_ = new QCheckBox(QStringLiteral("Códigos 0, X e Y como 10, 11 y 12"), panel);
    fila->addWidget(checkCodEsp_);
    return panel;
}

// Read from the controls at each call, so the sample, the grid and the final import all follow
// what is on screen.
OpcionesIBM TFormImpIBM::Opciones() const {
    return {.Binario = binario_,
            .Columnas = spinBloque_->value(),
            .Orden = macho_->isChecked() ? OrdenBytesIBM::Macho : OrdenBytesIBM::Hembra,
            .CodigosEspeciales = checkCodEsp_->isChecked()};
}

// Starts again from the file. variables_ is rebuilt from the column count, which discards a map
// opened earlier; its name is cleared so that the box does not show a map no longer in use.
void TFormImpIBM::CargarMuestra() {
    muestra_ = LeerMuestraIBM(fichero_.toStdString(), Opciones());
    variables_ = VariablesPorColumnaIBM(spinBloque_->value());
    editFich_->clear();
    memoTexImp_->setPlainText(QString::fromStdString(muestra_.Texto));
    LlenarRejilla();
}

void TFormImpIBM::LlenarRejilla() {
    const auto rejilla = RejillaIBM(muestra_.Tarjetas, variables_, Opciones());
    gridResImp_->SetRowCount(static_cast<int>(rejilla.size()));
    // The width comes from the first row, and the test for an empty result keeps rejilla[0] from
    // being read when there is none.
    gridResImp_->SetColCount(rejilla.empty() ? 0 : static_cast<int>(rejilla[0].size()));
    for (std::size_t r = 0; r < rejilla.size(); ++r)
        for (std::size_t c = 0; c < rejilla[r].size(); ++c)
            gridResImp_->SetCells(static_cast<int>(c), static_cast<int>(r), rejilla[r][c]);
}

void TFormImpIBM::SpeedButton1Click() {
    const QString mapa =
        PedirFichero(this, ModoFichero::Abrir, Tr(QStringLiteral("Mapa de variables")), QFileInfo(fichero_).absolutePath(),
                     Tr(QStringLiteral("Mapa de variables (*.map)")) + QStringLiteral(";;") +
                         Tr(QStringLiteral("Todos los archivos (*)")));
    // An empty name means the user cancelled, and the present variables stay.
    if (!mapa.isEmpty()) AbrirMapa(mapa);
}

// Returns false, with no message of its own, if the file cannot be read or LeerMapaIBM rejects it.
// The name and the grid are updated only on success. The map stays in force until CargarMuestra
// runs again, for instance after a change in the number of columns.
bool TFormImpIBM::AbrirMapa(const QString& mapa) {
    std::string bytes;
    if (!files::ReadWholeFile(mapa.toStdString(), bytes) || !LeerMapaIBM(bytes, variables_)) return false;
    editFich_->setText(mapa);
    LlenarRejilla();
    return true;
}

void TFormImpIBM::MachoClick() { OrdenCambiado(); }

void TFormImpIBM::HembraClick() { OrdenCambiado(); }

void TFormImpIBM::OrdenCambiado() {
    // Only a binary file has its sample text rebuilt for the new byte order, from the cards
    // already in muestra_ and without reading the file. Otherwise the text stays and just the grid
    // is redrawn.
    if (binario_) memoTexImp_->setPlainText(QString::fromStdString(TextoMuestraBinaria(muestra_.Tarjetas, Opciones())));
    LlenarRejilla();
}

// The column count is an input of LeerMuestraIBM, so redrawing the grid is not enough and the
// sample is read again.
void TFormImpIBM::SpinBloqueChange() { CargarMuestra(); }

void TFormImpIBM::btnAceptarClick() {
    // On failure the dialog stays open and the study is not marked as modified.
    if (!ImportarTarjetasIBM(EstudioActual(), fichero_.toStdString(), variables_, Opciones())) return;
    MarcarModificado(true);
    // The cast gives null when the parent is not the main window; the import still stands, but the
    // refresh and the recent file entry are skipped.
    if (auto* principal = qobject_cast<TFormPrinc*>(parentWidget())) {
        principal->RefrescarEstudio();
        principal->RegistrarFicheroReciente(fichero_);
    }
    accept();
}

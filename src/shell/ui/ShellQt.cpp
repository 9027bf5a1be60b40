#include "shell/ui/ShellQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QProgressDialog>

#include "shell/ui/FRAyuda.h"
#include "shell/ui/FRBarPro.h"
#include "shell/ui/FRMemoInfo.h"
#include "shell/ui/Traductor.h"
#include "shell/ui/VentanasResultado.h"

namespace {

QString Texto(const std::string& espanol) { return TrMensaje(QString::fromStdString(espanol)); }

}  // namespace

ShellQt::ShellQt() = default;
ShellQt::~ShellQt() = default;

void ShellQt::Mensaje(TipoMensaje tipo, const std::string& texto, const std::string& titulo) {
    QMessageBox caja(tipo == TipoMensaje::Error ? QMessageBox::Warning : QMessageBox::Information, Texto(titulo),
                     Texto(texto), QMessageBox::Ok, QApplication::activeWindow());
    caja.button(QMessageBox::Ok)->setText(Tr(QStringLiteral("&Aceptar")));
    caja.exec();
}

void ShellQt::Informacion(const std::vector<std::string>& lineas, const std::string& titulo) {
    TFormMemoInfo ventana(QApplication::activeWindow());
    ventana.setWindowTitle(Texto(titulo));
    for (const std::string& l : lineas) ventana.AgregarLinea(Texto(l));
    ventana.exec();
}

int ShellQt::Pregunta(TipoPregunta tipo, const std::string& texto, const std::string& titulo) {
    QMessageBox::StandardButtons botones = QMessageBox::Yes | QMessageBox::No;
    if (tipo == TipoPregunta::SiNoCancelar) botones |= QMessageBox::Cancel;
    QMessageBox caja(QMessageBox::Question, Texto(titulo), Texto(texto), botones, QApplication::activeWindow());
    caja.setDefaultButton(tipo == TipoPregunta::SiNoDefectoNo ? QMessageBox::No : QMessageBox::Yes);
    caja.button(QMessageBox::Yes)->setText(Tr(QStringLiteral("&Sí")));
    caja.button(QMessageBox::No)->setText(Tr(QStringLiteral("&No")));
    if (tipo == TipoPregunta::SiNoCancelar) caja.button(QMessageBox::Cancel)->setText(Tr(QStringLiteral("&Cancelar")));
    caja.setEscapeButton(tipo == TipoPregunta::SiNoCancelar ? QMessageBox::Cancel : QMessageBox::No);
    switch (caja.exec()) {
        case QMessageBox::Yes: return kRespuestaSi;
        case QMessageBox::Cancel: return kRespuestaCancelar;
        default: return kRespuestaNo;
    }
}

void ShellQt::Pitido(const std::string&) { QApplication::beep(); }

void ShellQt::Ayuda(int contexto) { TFormAyuda::Mostrar(contexto); }

void ShellQt::CursorEspera(bool activo) {
    if (activo) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        ++cursores_;
    } else if (cursores_ > 0) {
        QApplication::restoreOverrideCursor();
        --cursores_;
    }
}

void ShellQt::ProgresoIniciar(const void*, const std::string& titulo, int maximo) {
    if (barra_) barra_->Iniciar(Texto(titulo), maximo);
}

void ShellQt::ProgresoIniciarCancelable(const void*, const std::string& titulo, int maximo) {
    cancelable_ = std::make_unique<QProgressDialog>(Texto(titulo), Tr(QStringLiteral("&Cancelar")), 0, maximo,
                                                    QApplication::activeWindow());
    cancelable_->setWindowModality(Qt::ApplicationModal);
    cancelable_->setMinimumDuration(0);
    cancelable_->setAutoReset(false);
    cancelable_->setValue(0);
    cancelable_->show();
    QApplication::processEvents();
}

bool ShellQt::ProgresoCancelado() {
    if (!cancelable_) return false;
    QApplication::processEvents();
    return cancelable_->wasCanceled();
}

void ShellQt::ProgresoPosicion(int posicion) {
    if (cancelable_) cancelable_->setValue(posicion);
    else if (barra_) barra_->Posicion(posicion);
}

void ShellQt::ProgresoMensaje(const std::string& texto) {
    if (barra_) barra_->MostrarMensaje(Texto(texto));
}

void ShellQt::ProgresoSubmensaje(const std::string& texto) {
    if (barra_) barra_->MostrarSubmensaje(Texto(texto));
}

void ShellQt::ProgresoTerminar() {
    cancelable_.reset();
    if (barra_) barra_->Terminar();
}

bool ShellQt::AbrirVentanaResultado(TResultadoVentana& resultado) { return AbrirVentanaResultadoRegistrada(resultado); }

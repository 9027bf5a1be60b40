// The main window's study commands: New, Open, Save, Save As, Close, the
// recent files, the autosave timer and the views of the current study.
#include <QAction>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Traductor.h"
#include "shell/ui/VentanasPermanentes.h"
#include "study/CorregirMultiples.h"
#include "study/EstudioActual.h"
#include "study/ServiciosRejilla.h"
#include "study/ui/FRCrearCopSeg.h"
#include "study/ui/FRDadesVars.h"

namespace {

constexpr int kMinutoMs = 60 * 1000;
constexpr int kNodoVariables = 1;
constexpr int kNodoDatos = 3;

QString Texto(const std::string& s) { return QString::fromStdString(s); }

// In the calculation-centre mode selections leave the locked records out.
void AplicarModoBloqueos(TEstudi& e) { e.Opciones.AplicarBloqueos = CurrentWorkspace().ModoCentroCalculo ? 1 : 0; }

}  // namespace

void TFormPrinc::CrearMenuArchivo() {
    QMenu* archivo = Menu(QStringLiteral("&Archivo"));
    NuevoComando(archivo, QStringLiteral("&Nuevo"), &TFormPrinc::omNuevoClick)->setShortcut(QKeySequence::New);
    omAbrir_ = NuevoComando(archivo, QStringLiteral("&Abrir..."), &TFormPrinc::omAbrirClick);
    omAbrir_->setShortcut(QKeySequence::Open);
    omGuardar_ = NuevoComando(archivo, QStringLiteral("&Guardar"), &TFormPrinc::omGuardarClick);
    omGuardar_->setShortcut(QKeySequence::Save);
    NuevoComando(archivo, QStringLiteral("Guardar &como..."), &TFormPrinc::omGuardarComoClick);
    NuevoComando(archivo, QStringLiteral("&Cerrar"), &TFormPrinc::omCerrarClick);
    archivo->addSeparator();
    NuevoComando(archivo, QStringLiteral("Crear copia de seguridad"), &TFormPrinc::omCopiaSeguridadClick);
    NuevoComando(archivo, QStringLiteral("Datos de las variables"), &TFormPrinc::omDatosVariablesClick);
    separadorRecientes_ = archivo->addSeparator();
    menuRecientes_ = archivo->addMenu(QStringLiteral("Ficheros &recientes"));
    archivo->addSeparator();
    NuevoComando(archivo, QStringLiteral("&Salir"), &TFormPrinc::omSalirClick)->setShortcut(QKeySequence::Quit);
}

QString TFormPrinc::PedirFichero(bool guardar) {
    if (selector_) return selector_(guardar);
    const QString filtro = Tr(QStringLiteral("Estudios")) + QStringLiteral(" (*.kcx)");
    const QString carpeta = Texto(ultimaCarpeta_);
    return guardar ? ::PedirFichero(this, ModoFichero::Guardar, Tr(QStringLiteral("Guardar estudio")), carpeta,
                                    filtro, QStringLiteral("kcx"))
                   : ::PedirFichero(this, ModoFichero::Abrir, Tr(QStringLiteral("Abrir estudio")), carpeta, filtro);
}

// After a study was opened, saved under a name, created or closed.
void TFormPrinc::EstudioCambiado() {
    TEstudi& e = EstudioActual();
    AplicarModoBloqueos(e);
    AsignarNombreEstudio(EstudioSinTitulo(e) ? Tr(QString::fromUtf8(kSinTitulo)) : Texto(e.NombreFichero));
    if (!EstudioSinTitulo(e)) {
        RegistrarFicheroReciente(Texto(e.NombreFichero));
        ultimaCarpeta_ = QFileInfo(Texto(e.NombreFichero)).absolutePath().toStdString();
    }
    reloj_.Reiniciar();
    ActivarAutoguardado();
    RefrescarEstudio();
}

bool TFormPrinc::AbrirEstudioFichero(const QString& nombre) {
    TEstudi& e = EstudioActual();
    if (!ConfirmarCierre(e, kTituloCerrarEstudio, [this] { return GuardarEstudioActual(); })) return false;
    const std::string anterior = EstudioSinTitulo(e) ? std::string() : e.NombreFichero;
    AplicarModoBloqueos(e);
    if (!AbrirEstudio(e, nombre.toStdString())) return false;
    contador_.Contar(e);
    // The previous study was closed for this one: its autosave goes.
    if (!anterior.empty() && anterior != e.NombreFichero)
        std::remove(NombreCompanero(anterior, kExtAutoguardado).c_str());
    EstudioCambiado();
    AvisarEstudioAbierto(*this, nombre);
    return true;
}

void TFormPrinc::omAbrirClick() {
    if (QMdiSubWindow* activa = area_->activeSubWindow()) {
        if (auto* propia = dynamic_cast<TAbreFicherosPropios*>(activa->widget())) {
            propia->AbrirFicherosPropios();
            return;
        }
    }
    const QString nombre = PedirFichero(false);
    if (!nombre.isEmpty()) AbrirEstudioFichero(nombre);
}

void TFormPrinc::omNuevoClick() {
    TEstudi& e = EstudioActual();
    if (!ConfirmarCierre(e, kTituloCerrarEstudio, [this] { return GuardarEstudioActual(); })) return;
    CerrarEstudioActual(e);
    EstudioCambiado();
}

bool TFormPrinc::GuardarEstudioActual() {
    switch (::GuardarEstudioActual(EstudioActual())) {
        case ResultadoGuardar::Guardado:
            return true;
        case ResultadoGuardar::PedirNombre:
            return GuardarEstudioComo();
        case ResultadoGuardar::Fallido:
            break;
    }
    return false;
}

bool TFormPrinc::GuardarEstudioComo() {
    const QString nombre = PedirFichero(true);
    if (nombre.isEmpty() || !::GuardarEstudioComo(EstudioActual(), nombre.toStdString())) return false;
    EstudioCambiado();
    return true;
}

void TFormPrinc::DetenerAutoguardado() { timerAutoguardado_->stop(); }

void TFormPrinc::ActivarAutoguardado() {
    const bool activo = EntradaEstudioActual() && EstudioActual().Opciones.GuardarAuto;
    if (!activo)
        timerAutoguardado_->stop();
    else if (!timerAutoguardado_->isActive())
        timerAutoguardado_->start(kMinutoMs);
}

bool TFormPrinc::AutoguardadoActivo() const { return timerAutoguardado_->isActive(); }

void TFormPrinc::TimerAutoguardadoTimer() {
    if (!EntradaEstudioActual() || ProgramaOcupado()) return;
    TEstudi& e = EstudioActual();
    switch (reloj_.Minuto(e)) {
        case TRelojAutoguardado::Accion::Guardar:
            Autoguardar(e);
            break;
        case TRelojAutoguardado::Accion::GuardarComo:
            GuardarEstudioComo();
            break;
        case TRelojAutoguardado::Accion::OfrecerConversion:
            if (Preguntar(kTextoConvertir, kTituloGuardadoAutomatico) == kRespuestaSi) GuardarEstudioComo();
            break;
        case TRelojAutoguardado::Accion::Nada:
            break;
    }
}

void TFormPrinc::LlenarNodo(QTreeWidgetItem* nodo, const QStringList& textos) {
    qDeleteAll(nodo->takeChildren());
    for (const QString& t : textos) nodo->addChild(new QTreeWidgetItem(QStringList(t)));
}

void TFormPrinc::RefrescarEstudio() {
    if (!EntradaEstudioActual()) return;
    if (formInfEst_) formInfEst_->ActualizarTabla();
    ActualizarRejilla(true);
    const TEstudi& e = EstudioActual();
    QStringList variables;
    for (int v = 0; v < e.NumVariables(); ++v) {
        const TVariable* var = e.Variable(v);
        const QString texto = Texto(var->Texto());
        variables << (texto.isEmpty() ? Texto(var->Nombre()) : Texto(var->Nombre()) + QStringLiteral(" - ") + texto);
    }
    LlenarNodo(treeInfo_->topLevelItem(kNodoVariables), variables);
    LlenarNodo(treeInfo_->topLevelItem(kNodoDatos),
               {Tr(QStringLiteral("Registros")) + QStringLiteral(": ") + Texto(numfmt::FloatToStr(e.NumRegistros()))});
    treeInfo_->topLevelItem(kNodoVariables)->setExpanded(true);
    treeInfo_->topLevelItem(kNodoDatos)->setExpanded(true);
}

bool TFormPrinc::CorregirMultiples() {
    if (EntradaEstudioActual()) ::CorregirMultiples(EstudioActual(), contador_.ValorReferencia());
    return false;
}

void TFormPrinc::omDatosVariablesClick() {
    if (!EntradaEstudioActual()) return;
    contador_.Contar(EstudioActual());
    MostrarContador(contador_, this, [this] { return CorregirMultiples(); });
}

void TFormPrinc::omCopiaSeguridadClick() {
    if (!EntradaEstudioActual()) return;
    TformCrearCopSeg::Create(this, [this] { RefrescarEstudio(); });
}

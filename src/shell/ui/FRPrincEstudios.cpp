// The main window's study commands: New, Open, Save, Save As, Close, the
// recent files, the autosave timer and the views of the current study.
#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <memory>

#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/TiposFichero.h"
#include "shell/ui/Traductor.h"
#include "shell/ui/VentanasPermanentes.h"
#include "study/CorregirMultiples.h"
#include "study/EstudioActual.h"
#include "study/ServiciosRejilla.h"
#include "study/ui/FRCrearCopSeg.h"
#include "study/ui/FRDadesVars.h"

namespace {

// The autosave timer fires at this interval, and a tick makes one call to reloj_.Minuto, so a
// different value here would change how fast that clock advances.
constexpr int kMinutoMs = 60 * 1000;
// Both values are positions among the top-level items of treeInfo_. topLevelItem gives null for a
// missing position and RefrescarEstudio uses the result directly, so the nodes must exist, in this
// order, before the first refresh.
constexpr int kNodoVariables = 1;
constexpr int kNodoDatos = 3;

// QString::fromStdString reads the bytes as UTF-8, the same encoding that toStdString writes when
// a name goes the other way.
QString Texto(const std::string& s) { return QString::fromStdString(s); }

// In the calculation-centre mode selections leave the locked records out.
void AplicarModoBloqueos(TEstudi& e) { e.Opciones.AplicarBloqueos = CurrentWorkspace().ModoCentroCalculo ? 1 : 0; }

}  // namespace

// Needs the "&Archivo" entry that CrearMenusPrincipales puts in menus_, because Menu gives null
// for a caption it does not find. It must also run before InstalarComandosRegistrados, which uses
// separadorRecientes_ as the place to insert the registered rows.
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
    // Registered rows go in just before this separator, so they end up between the fixed commands
    // above and the recent files below.
    separadorRecientes_ = archivo->addSeparator();
    menuRecientes_ = archivo->addMenu(QStringLiteral("Ficheros &recientes"));
    archivo->addSeparator();
    NuevoComando(archivo, QStringLiteral("&Salir"), &TFormPrinc::omSalirClick)->setShortcut(QKeySequence::Quit);
}

// Returns an empty string when the user cancels. If selector_ is set it answers in place of the
// dialog, and then filtroElegido is left as the caller had it.
QString TFormPrinc::PedirFichero(bool guardar, bool otrosTipos, QString* filtroElegido) {
    if (selector_) return selector_(guardar);
    QString filtro = Tr(QStringLiteral("Estudios")) + QStringLiteral(" (*.kcx)");
    const QString otros = otrosTipos ? FiltrosTiposFichero(guardar) : QString();
    // Qt separates the filters of a file dialog with ";;", so the study kind stays first and the
    // other kinds follow it.
    if (!otros.isEmpty()) filtro += QStringLiteral(";;") + otros;
    const QString titulo = Tr(guardar ? QStringLiteral("Guardar estudio") : QStringLiteral("Abrir estudio"));
    const std::unique_ptr<QFileDialog> dialogo =
        NuevoDialogoFichero(this, guardar ? ModoFichero::Guardar : ModoFichero::Abrir, titulo, Texto(ultimaCarpeta_),
                            filtro, guardar ? QStringLiteral("kcx") : QString());
    // With several kinds on offer the default suffix has to follow the chosen filter; otherwise a
    // name typed without an extension would get "kcx" whatever the filter.
    if (guardar && otrosTipos) SufijoDelFiltro(*dialogo, QStringLiteral("kcx"));
    if (dialogo->exec() != QDialog::Accepted || dialogo->selectedFiles().isEmpty()) return {};
    if (filtroElegido) *filtroElegido = dialogo->selectedNameFilter();
    return dialogo->selectedFiles().front();
}

// After a study was opened, saved under a name, created or closed.
void TFormPrinc::EstudioCambiado() {
    TEstudi& e = EstudioActual();
    AplicarModoBloqueos(e);
    AsignarNombreEstudio(EstudioSinTitulo(e) ? Tr(QString::fromUtf8(kSinTitulo)) : Texto(e.NombreFichero));
    // An untitled study has no path, so it adds nothing to the recent files and the last folder
    // stays where it was.
    if (!EstudioSinTitulo(e)) {
        RegistrarFicheroReciente(Texto(e.NombreFichero));
        ultimaCarpeta_ = QFileInfo(Texto(e.NombreFichero)).absolutePath().toStdString();
    }
    // The minute count starts again for the new state of the study. The Qt timer itself is not
    // restarted if it is already running, so the first tick can come less than a minute after
    // this.
    reloj_.Reiniciar();
    ActivarAutoguardado();
    RefrescarEstudio();
}

// Takes one of three routes. A kind marked junto opens at once, with no closing question, and the
// current study's name and autosave are not touched here; another registered kind or a study file
// first asks about the current study. False means that the user stopped the closing or the opening
// failed.
bool TFormPrinc::AbrirEstudioFichero(const QString& nombre, const QString& filtro) {
    const TipoFichero* tipo = TipoFicheroDe(nombre, false, filtro);
    if (tipo && tipo->junto) return tipo->abrir(*this, nombre);
    TEstudi& e = EstudioActual();
    if (!ConfirmarCierre(e, kTituloCerrarEstudio, [this] { return GuardarEstudioActual(); })) return false;
    // The name is copied now because e is the same object that the opening fills in. It is
    // compared afterwards, so opening the same file again keeps its autosave file.
    const std::string anterior = EstudioSinTitulo(e) ? std::string() : e.NombreFichero;
    // Set before loading so that the mode already holds while the file is read; EstudioCambiado
    // sets it again on the resulting study.
    AplicarModoBloqueos(e);
    // Another program's file comes in through its kind and leaves no study file behind.
    if (tipo) {
        // On failure the method leaves before the removal below, so the previous study's autosave
        // file stays on disk.
        if (!tipo->abrir(*this, nombre)) return false;
        if (!anterior.empty()) std::remove(NombreCompanero(anterior, kExtAutoguardado).c_str());
        EstudioCambiado();
        return true;
    }
    if (!AbrirEstudio(e, nombre.toStdString())) return false;
    contador_.Contar(e);
    // The previous study was closed for this one: its autosave goes.
    if (!anterior.empty() && anterior != e.NombreFichero)
        std::remove(NombreCompanero(anterior, kExtAutoguardado).c_str());
    EstudioCambiado();
    // Sent last, when the title, the recent files and the views already show the new study.
    AvisarEstudioAbierto(*this, nombre);
    return true;
}

// An active child window whose content implements TAbreFicherosPropios takes over the command, and
// the main window then opens nothing itself.
void TFormPrinc::omAbrirClick() {
    if (QMdiSubWindow* activa = area_->activeSubWindow()) {
        if (auto* propia = dynamic_cast<TAbreFicherosPropios*>(activa->widget())) {
            propia->AbrirFicherosPropios();
            return;
        }
    }
    // The chosen filter travels with the name so that TipoFicheroDe can take it into account when
    // it picks the kind.
    QString filtro;
    const QString nombre = PedirFichero(false, true, &filtro);
    if (!nombre.isEmpty()) AbrirEstudioFichero(nombre, filtro);
}

void TFormPrinc::omNuevoClick() {
    TEstudi& e = EstudioActual();
    // The question saves through the member GuardarEstudioActual, so an untitled study can still
    // ask for a name. A false answer leaves the study open and unchanged.
    if (!ConfirmarCierre(e, kTituloCerrarEstudio, [this] { return GuardarEstudioActual(); })) return;
    CerrarEstudioActual(e);
    EstudioCambiado();
}

// Save belongs to the active child window if it responds to that command; otherwise it saves the
// study.
void TFormPrinc::omGuardarClick() {
    QWidget* activa = AreaDocumentos()->activeSubWindow();
    if (RespondeComando(activa, ComandoVentana::Guardar))
        EjecutarComandoVentana(activa, ComandoVentana::Guardar);
    else
        GuardarEstudioActual();
}

// True only when the study was written. The closing question uses this result, so a cancelled name
// dialog counts as not saved. The leading :: reaches the free function, which the member of the
// same name would otherwise hide.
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

// A cancelled dialog and a failed write both give false and skip EstudioCambiado, so the title and
// the recent files change only after a successful save.
bool TFormPrinc::GuardarEstudioComo() {
    const QString nombre = PedirFichero(true);
    if (nombre.isEmpty() || !::GuardarEstudioComo(EstudioActual(), nombre.toStdString())) return false;
    EstudioCambiado();
    return true;
}

// Pauses the ticks without touching reloj_; ActivarAutoguardado starts them again if the option is
// still on.
void TFormPrinc::DetenerAutoguardado() { timerAutoguardado_->stop(); }

// Save As also offers the kinds the study can be exported to; exporting
// leaves the study's own name as it was.
void TFormPrinc::omGuardarComoClick() {
    const QString nombre = PedirFichero(true, true);
    if (nombre.isEmpty()) return;
    if (const TipoFichero* tipo = TipoFicheroDe(nombre, true)) {
        tipo->exportar(*this, nombre);
    } else if (::GuardarEstudioComo(EstudioActual(), nombre.toStdString())) {
        EstudioCambiado();
    }
}

// Can be called at any time to bring the timer in line with the option. A running timer is left
// alone, since start would begin the interval again: a call 40 seconds into a minute would push
// the tick back by those 40 seconds.
void TFormPrinc::ActivarAutoguardado() {
    const bool activo = EntradaEstudioActual() && EstudioActual().Opciones.GuardarAuto;
    if (!activo)
        timerAutoguardado_->stop();
    else if (!timerAutoguardado_->isActive())
        timerAutoguardado_->start(kMinutoMs);
}

bool TFormPrinc::AutoguardadoActivo() const { return timerAutoguardado_->isActive(); }

void TFormPrinc::TimerAutoguardadoTimer() {
    // A tick that arrives with no study or while the program is busy is dropped, and the clock
    // does not count it.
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

// takeChildren detaches the items and hands their ownership to the caller, so they must be deleted
// here; the new ones belong to the node.
void TFormPrinc::LlenarNodo(QTreeWidgetItem* nodo, const QStringList& textos) {
    qDeleteAll(nodo->takeChildren());
    for (const QString& t : textos) nodo->addChild(new QTreeWidgetItem(QStringList(t)));
}

void TFormPrinc::RefrescarEstudio() {
    if (!EntradaEstudioActual()) return;
    // Null when no variables window could be made; the rest of the refresh does not depend on it.
    if (formInfEst_) formInfEst_->ActualizarTabla();
    ActualizarRejilla(true);
    const TEstudi& e = EstudioActual();
    QStringList variables;
    for (int v = 0; v < e.NumVariables(); ++v) {
        const TVariable* var = e.Variable(v);
        const QString texto = Texto(var->Texto());
        // A variable named P1 with the text Edad is listed as "P1 - Edad", and as plain "P1" if
        // its text is empty.
        variables << (texto.isEmpty() ? Texto(var->Nombre()) : Texto(var->Nombre()) + QStringLiteral(" - ") + texto);
    }
    LlenarNodo(treeInfo_->topLevelItem(kNodoVariables), variables);
    LlenarNodo(treeInfo_->topLevelItem(kNodoDatos),
               {Tr(QStringLiteral("Registros")) + QStringLiteral(": ") + Texto(numfmt::FloatToStr(e.NumRegistros()))});
    treeInfo_->topLevelItem(kNodoVariables)->setExpanded(true);
    treeInfo_->topLevelItem(kNodoDatos)->setExpanded(true);
}

// The result is false in every case, whether or not there was a study to correct, so the caller
// cannot tell from it what was done.
bool TFormPrinc::CorregirMultiples() {
    if (EntradaEstudioActual()) ::CorregirMultiples(EstudioActual(), contador_.ValorReferencia());
    return false;
}

void TFormPrinc::omDatosVariablesClick() {
    if (!EntradaEstudioActual()) return;
    // The counter is brought up to date with the current study before it is shown, and
    // CorregirMultiples later takes its reference value from this same counter.
    contador_.Contar(EstudioActual());
    MostrarContador(contador_, this, [this] { return CorregirMultiples(); });
}

void TFormPrinc::omCopiaSeguridadClick() {
    if (!EntradaEstudioActual()) return;
    TformCrearCopSeg::Create(this, [this] { RefrescarEstudio(); });
}

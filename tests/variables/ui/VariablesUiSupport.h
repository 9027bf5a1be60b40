#pragma once
// Shared set-up of the variable dialogs' window tests: a fresh workspace with
// the shared compiler, a recording shell that answers the questions, the demo
// study, typing into controls and answering the next modal window.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "formula/CompiladorCompartido.h"
#include "model/CodigoVir.h"
#include "shell/RecordingShell.h"
#include "study/EstudioActual.h"
#include "study/FicheroEstudio.h"
#include "study/ServiciosRejilla.h"
#include "study/Workspace.h"
#include "RutasPrueba.h"

class VariablesUi : public ::testing::Test {
protected:
    void SetUp() override {
        IniciarEstudios();
        InstalarCompiladorCompartido();
        CurrentWorkspace().ModoPrograma = 0;
        InstalarActualizarRejilla([this](bool) { ++refrescosRejilla_; });
    }
    void TearDown() override {
        InstalarActualizarRejilla({});
        InstalarCompiladorCondiciones({});
    }
    // The demo study is this product's file; the tests then run in the sibling
    // product's mode, which shows every page, unless they switch.
    void CargarDemo() {
        CurrentWorkspace().ModoPrograma = 1;
        ASSERT_TRUE(CargarEstudio(EstudioActual(), RutaDatosFuente() + "/demo.kcx", true, false));
        CurrentWorkspace().ModoPrograma = 0;
        ActivarEstudio(&EstudioActual());
    }
    TEstudi& E() { return EstudioActual(); }
    bool Dijo(const std::string& parte) const {
        for (const AvisoGrabado& a : shell_.Avisos())
            if (a.texto.find(parte) != std::string::npos) return true;
        return false;
    }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scopedShell_{shell_};
    int refrescosRejilla_ = 0;
};

// Types the text into the control key by key, as a user does.
inline void Teclear(QWidget* destino, const QString& texto) {
    for (const QChar c : texto) {
        QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(destino, &tecla);
    }
}

// Replaces the text of an edit as a user does: all selected, then typed.
inline void Reescribir(QLineEdit* edit, const QString& texto) {
    edit->selectAll();
    QKeyEvent borrar(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(edit, &borrar);
    Teclear(edit, texto);
}

inline void Pulsar(QWidget* destino, int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent evento(QEvent::KeyPress, tecla, mods);
    QApplication::sendEvent(destino, &evento);
}

// Runs accion on the modal window that opens next, once the event loop is in it.
inline void AlAbrirModal(std::function<void(QWidget*)> accion) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, accion] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            accion(modal);
        }
    });
    timer->start();
}

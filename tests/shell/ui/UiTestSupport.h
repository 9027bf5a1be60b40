#pragma once
// Shared set-up of the shell's window tests: a private settings folder, a
// fresh workspace and a temporary folder, and answering modal boxes.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "shell/TextosIdioma.h"
#include "shell/Traduccion.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

class ShellUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "shellui-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        settings_ = std::make_unique<ScopedSettingsFolder>(dir_ + "/user", dir_ + "/machine");
        workspace_ = std::make_unique<ScopedWorkspace>();
        FijarCarpetaTemporal(tempfolder::CreatePrivateFolder(dir_));
    }
    void TearDown() override {
        FijarCarpetaTemporal("");
        CargarIdiomaInterfaz("", "es");
        CargarTextosIdioma("es");
        workspace_.reset();
        settings_.reset();
        std::filesystem::remove_all(dir_);
    }
    std::string dir_;
    std::unique_ptr<ScopedSettingsFolder> settings_;
    std::unique_ptr<ScopedWorkspace> workspace_;
};

// The failures the running test has recorded so far.
inline int FallosDelTest() {
    const ::testing::TestInfo* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!prueba) return 0;
    int fallos = 0;
    for (int i = 0; i < prueba->result()->total_part_count(); ++i)
        fallos += prueba->result()->GetTestPartResult(i).failed() ? 1 : 0;
    return fallos;
}

// Runs accion on the modal window that opens next, once the event loop is in
// it. When the action fails (an ASSERT returns from it) and leaves the window
// open, the window is closed with a failure that names it, so that the test
// goes on to report instead of waiting in the window's event loop forever.
inline void AlAbrirModal(std::function<void(QWidget*)> accion) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, accion] {
        QWidget* activa = QApplication::activeModalWidget();
        if (!activa) return;
        timer->stop();
        timer->deleteLater();
        const int antes = FallosDelTest();
        QPointer<QWidget> modal(activa);
        accion(modal);
        if (!modal || FallosDelTest() == antes || QApplication::activeModalWidget() != modal) return;
        ADD_FAILURE() << "the modal " << modal->metaObject()->className() << " \"" << modal->objectName().toStdString()
                      << "\" was closed after its action failed";
        if (auto* dialogo = qobject_cast<QDialog*>(modal.data()))
            dialogo->reject();
        else
            modal->close();
    });
    timer->start();
}

// Presses the button of a message box with that role.
inline void PulsarEnCaja(QMessageBox::StandardButton boton) {
    AlAbrirModal([boton](QWidget* w) {
        auto* caja = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(caja, nullptr);
        caja->button(boton)->click();
    });
}

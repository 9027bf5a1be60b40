#pragma once
// Shared set-up of the shell's window tests: a private settings folder, a
// fresh workspace and a temporary folder, and answering modal boxes.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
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

// Presses the button of a message box with that role.
inline void PulsarEnCaja(QMessageBox::StandardButton boton) {
    AlAbrirModal([boton](QWidget* w) {
        auto* caja = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(caja, nullptr);
        caja->button(boton)->click();
    });
}

#pragma once
// The window tests of the imports and exports: a main window over the current
// study whose file dialogs answer from a list, a recording shell, and files
// written from texts in the test's own folder.
#include <QStringList>
#include <memory>
#include <string>

#include "../../shell/ui/UiTestSupport.h"
#include "platform/Files.h"
#include "shell/RecordingShell.h"
#include "shell/ui/FRPrinc.h"

class IoUi : public ShellUiTest {
protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        principal_ = std::make_unique<TFormPrinc>();
        principal_->FijarSelectorFichero([this](bool) { return nombres_.empty() ? QString() : nombres_.takeFirst(); });
    }
    void TearDown() override {
        principal_.reset();
        ShellUiTest::TearDown();
    }
    std::string Fichero(const std::string& nombre, const std::string& texto) {
        const std::string ruta = dir_ + "/" + nombre;
        EXPECT_TRUE(files::WriteFileAtomically(ruta, texto));
        return ruta;
    }

    RecordingShell shell_;
    ScopedShell instalado_{shell_};
    std::unique_ptr<TFormPrinc> principal_;
    QStringList nombres_;
};

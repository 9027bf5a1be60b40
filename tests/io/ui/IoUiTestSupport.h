#pragma once
// The window tests of the imports and exports: a main window over the current
// study whose file dialogs answer from a list, a recording shell, and files
// written from texts in the test's own folder.
#include <QApplication>
#include <QCheckBox>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "../../shell/ui/UiTestSupport.h"
#include "platform/Files.h"
#include "restructure/ui/FRSelVarsMontar.h"
#include "shell/RecordingShell.h"
#include "shell/ui/FRPrinc.h"

// Accepts the selection grid of binary batteries once it opens, keeping the
// stems it offered.
inline void AceptarBaterias(std::vector<std::string>& ofrecidas) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, &ofrecidas] {
        auto* d = qobject_cast<TFormSelVarsMontar*>(QApplication::activeModalWidget());
        if (!d) return;
        timer->stop();
        timer->deleteLater();
        for (const QCheckBox* c : d->Casillas()) ofrecidas.push_back(c->text().toStdString());
        d->btnAceptarClick();
    });
    timer->start();
}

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

#pragma once
// The fixture of the table window tests: a study of its own with two coded
// variables, A (2 codes) and B (3 codes), six records, and their cross table;
// and the answer of the file dialog that a save opens.
#include <QFileDialog>
#include <memory>
#include <string>

#include "../../shell/ui/UiTestSupport.h"
#include "../../support/EstudioPrueba.h"
#include "tabulation/Tabulacion.h"

// Chooses the file in the file dialog that opens next and accepts it.
inline void ElegirEnDialogoFichero(const std::string& fichero) {
    AlAbrirModal([fichero](QWidget* w) {
        auto* dialogo = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialogo, nullptr);
        dialogo->selectFile(QString::fromStdString(fichero));
        static_cast<QDialog*>(dialogo)->accept();
    });
}

class PruebaTablas : public ShellUiTest {
protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        p_ = std::make_unique<EstudioPrueba>();
        a_ = p_->Categorica("A", 2);
        b_ = p_->Categorica("B", 3);
        p_->Registros({{"1", "1"}, {"1", "2"}, {"2", "2"}, {"2", "3"}, {"2", "3"}, {"1", "1"}});
    }
    void TearDown() override {
        p_.reset();
        ShellUiTest::TearDown();
    }
    // "Tab. A x B", frequencies, A in the columns; the caller hands it to a window.
    TTabulacion* Tabla() {
        auto* t = new TTabulacion;
        t->Definir({p_->Entrada(a_)}, {p_->Entrada(b_)}, -1, 0, false);
        t->ModoTabulacion = 2;
        t->Titulo = "Tab. A x B";
        return t;
    }
    std::unique_ptr<EstudioPrueba> p_;
    int a_ = 0, b_ = 0;
};

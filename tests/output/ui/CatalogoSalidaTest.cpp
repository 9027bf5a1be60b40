// Every text of the results and printing windows has an entry in each catalogue.
#include <QWidget>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "output/ui/FRDlgImpLisVar.h"
#include "output/ui/FRGenRes.h"
#include "output/ui/FRImp.h"
#include "output/ui/FRImpTabNue.h"
#include "output/ui/FRImprimir.h"
#include "output/ui/FRVisPreGrid.h"
#include "output/ui/FRPegInf.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"

namespace {

using CatalogoSalida = ShellUiTest;

TEST_F(CatalogoSalida, EveryWindowTextHasAnEntry) {
    // The windows are built once and checked against each catalogue. They have no Qt parent, so
    // the unique_ptr is their only owner.
    std::vector<std::unique_ptr<QWidget>> ventanas;
    ventanas.push_back(std::make_unique<TFormPegInf>(nullptr, true));
    ventanas.push_back(std::make_unique<TFormGenRes>());
    ventanas.push_back(std::make_unique<TformImp>(nullptr, "Trabajo"));
    ventanas.push_back(std::make_unique<TformImprimir>(nullptr, 1, 1, "Imprimir"));
    ventanas.push_back(std::make_unique<TFormDlgImpLisVar>(nullptr));
    ventanas.push_back(std::make_unique<TFormImpTabNue>(nullptr, "Tabla"));
    ventanas.push_back(std::make_unique<TformVisPreGrid>(nullptr, RejillaTexto(2, 2, 1, 1), PeticionImpresion{}));
    for (const char* codigo : {"en", "ca", "pt"}) {
        // A new dictionary for each language keeps the entries of one from hiding a gap in the
        // next.
        Diccionario d;
        // A folder that does not load ends the test here; going on would report each text as
        // missing.
        ASSERT_TRUE(d.CargarCarpeta((CarpetaIdiomas() + "/" + codigo).toStdString()));
        // The texts are looked up as the windows show them, and EXPECT lets the loop go on, so one
        // run lists the gaps of each language.
        for (const auto& v : ventanas)
            for (const QString& t : TextosTraducibles(v.get()))
                EXPECT_TRUE(d.Contiene(t.toStdString())) << codigo << ": " << t.toStdString();
    }
}

}  // namespace

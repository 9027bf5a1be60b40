// The texts of the data windows and dialogs have an entry in every shipped
// catalogue; the texts the engine hands to the shell are checked with the
// sources by the shell's catalogue test.
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "../../shell/ui/UiTestSupport.h"
#include "entry/ui/FRIrReg.h"
#include "entry/ui/FRRejilla.h"
#include "entry/ui/FRResLisDat.h"
#include "entry/ui/FRSelDat.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"

namespace {

using CatalogoEntrada = ShellUiTest;

TEST_F(CatalogoEntrada, EveryTextOfTheDataWindowsHasAnEntry) {
    std::vector<std::unique_ptr<QWidget>> ventanas;
    ventanas.push_back(std::make_unique<TFormRejilla>());
    ventanas.push_back(std::make_unique<TformSelDat>(nullptr, "", ""));
    ventanas.push_back(std::make_unique<TformIrReg>(nullptr, 10, 1));
    ventanas.push_back(std::make_unique<TformResLisDat>(nullptr, std::vector<int>{}, false));
    std::vector<std::string> textos;
    for (const auto& v : ventanas)
        for (const QString& t : TextosTraducibles(v.get())) textos.push_back(t.toStdString());
    textos.push_back(TformResLisDat::kTitulo);
    for (const char* t : {"&Copiar", "S&eleccionar todo", "&Imprimir..."}) textos.push_back(t);
    EXPECT_GT(textos.size(), 10U);
    for (const char* codigo : {"en", "ca", "pt"}) {
        Diccionario d;
        ASSERT_TRUE(d.CargarCarpeta((CarpetaIdiomas() + "/" + codigo).toStdString()));
        for (const std::string& t : textos)
            EXPECT_TRUE(t.empty() || d.Contiene(t)) << codigo << ": " << t;
    }
}

}  // namespace

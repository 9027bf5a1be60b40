// Names read from files that the formula language cannot read: the renaming
// always ends, with a name the language reads and no other variable has.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../support/LimiteTiempo.h"
#include "formula/TextosFormula.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "study/Estudi.h"
#include "study/FicheroEstudio.h"
#include "study/Workspace.h"

namespace {

// Every keyword of the formula language followed by "$", "$B", "_" and
// digits, the keyword alone, and names with nothing a name can keep.
std::vector<std::string> NombresHostiles() {
    std::vector<std::string> textos;
    RellenarTextosFormula("es", textos);
    std::vector<std::string> nombres = {"", "$", std::string(20, '$'), "Y$BD", "NO$B", "O$B", "Y$", "_", "9", "$9$"};
    for (int p = 19; p <= 87; ++p) {
        const std::string palabra = cp1252::Upper(textos.at(static_cast<std::size_t>(p)));
        for (const char* resto : {"", "$", "$B", "_", "12", "$$$"}) nombres.push_back(palabra + resto);
    }
    return nombres;
}

TEST(NombresLegiblesTest, EveryHostileNameEndsAsAFreeNameTheFormulasRead) {
    ScopedWorkspace ws;
    LimiteTiempo limite(60);
    for (const std::string& nombre : NombresHostiles()) {
        TEstudi e;
        std::vector<NombreCambiado> cambiados;
        // The same name thrice: each later one meets the names the earlier got.
        for (int vez = 0; vez < 3; ++vez) ASSERT_EQ(CrearVariableLeida(e, nombre, 3, cambiados), vez) << nombre;
        std::set<std::string> distintos;
        for (int i = 0; i < e.NumVariables(); ++i) {
            EXPECT_TRUE(TVariable::NombreValido(e.NombreVariable(i))) << nombre << " -> " << e.NombreVariable(i);
            distintos.insert(e.NombreVariable(i));
        }
        EXPECT_EQ(distintos.size(), 3U) << nombre;
    }
}

TEST(NombresLegiblesTest, AStemNoSuffixMakesReadableKeepsItsLettersAndDigits) {
    ScopedWorkspace ws;
    LimiteTiempo limite(10);
    struct Caso {
        const char* nombre;
        std::vector<std::string> esperados;
    };
    const std::vector<Caso> casos = {
        {"Y$BD", {"VYBD", "VYBD_1", "VYBD_2"}},
        {"no$b", {"VNOB", "VNOB_1", "VNOB_2"}},
        {"$", {"$_1", "$_2", "$_3"}},
        {"", {"V", "V_1", "V_2"}},
    };
    for (const Caso& c : casos) {
        TEstudi e;
        std::vector<NombreCambiado> cambiados;
        for (int vez = 0; vez < 3; ++vez) CrearVariableLeida(e, c.nombre, 3, cambiados);
        std::vector<std::string> nombres;
        for (int i = 0; i < e.NumVariables(); ++i) nombres.push_back(e.NombreVariable(i));
        EXPECT_EQ(nombres, c.esperados) << c.nombre;
    }
}

}  // namespace

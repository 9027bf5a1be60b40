// The dialogs that lock the study's structure while open: locked from their
// making, unlocked once at their close, and unlocked when freed unclosed.
#include <functional>
#include <memory>
#include <vector>

#include "VariablesUiSupport.h"
#include "variables/ui/FRCodAut.h"
#include "variables/ui/FRMacroVar.h"

namespace {

class BloqueoEstructuraUi : public VariablesUi {
protected:
    void SetUp() override {
        VariablesUi::SetUp();
        CargarDemo();
    }
};

TEST_F(BloqueoEstructuraUi, TheStructureIsLockedWhileTheDialogIsOpenAndUnlockedOnce) {
    const std::vector<std::function<std::unique_ptr<TDialogo>()>> dialogos = {
        [] { return std::make_unique<TformCodAut>(nullptr); },
        [] { return std::make_unique<TformMacroVar>(nullptr); },
    };
    for (std::size_t i = 0; i < dialogos.size(); ++i) {
        ASSERT_FALSE(EstructuraBloqueada()) << i;
        std::unique_ptr<TDialogo> d = dialogos[i]();
        EXPECT_TRUE(EstructuraBloqueada()) << i;
        d->reject();
        EXPECT_FALSE(EstructuraBloqueada()) << i;
        // A lock taken after the close is not the dialog's to undo.
        BloquearEstructura();
        d.reset();
        EXPECT_TRUE(EstructuraBloqueada()) << i;
        DesbloquearEstructura();

        d = dialogos[i]();
        EXPECT_TRUE(EstructuraBloqueada()) << i;
        d.reset();
        EXPECT_FALSE(EstructuraBloqueada()) << i;
    }
}

}  // namespace

// The three-button question in the all-windows test and its answer.
#include <QPushButton>

#include "UiTestSupport.h"
#include "VentanasPrueba.h"
#include "shell/ui/FRMissatge3B.h"
#include "shell/ui/FRPrinc.h"

namespace {

// As a constant at namespace scope it is built during static initialisation; the lambda makes a
// fresh window on each call.
const RegistroVentanaPrueba kMissatge3B("TFormMissatge3B", [](ContextoVentana& c) {
    return std::make_unique<TFormMissatge3B>(&c.Principal(), QStringLiteral("Rangos de la variable"),
                                             QStringLiteral("Los rangos de las variables no son coincidentes.\r"),
                                             std::array<QString, 3>{QStringLiteral("&Añadir"), QStringLiteral("&Sustituir"),
                                                                    QStringLiteral("&Cancelar")});
});

using TresBotones = ShellUiTest;

TEST_F(TresBotones, AnswersTheNumberOfTheButtonPressed) {
    // The answer is the same number BotonNumero takes, counted from 1, which leaves 0 free for a
    // window closed without a choice.
    for (int boton : {1, 2, 3}) {
        // Armed before Preguntar, because that call blocks in the modal loop and only the timer
        // inside the loop can press the button.
        AlAbrirModal([boton](QWidget* w) {
            auto* d = qobject_cast<TFormMissatge3B*>(w);
            ASSERT_NE(d, nullptr);
            d->BotonNumero(boton)->click();
        });
        EXPECT_EQ(TFormMissatge3B::Preguntar(nullptr, QStringLiteral("T"), QStringLiteral("M"),
                                             {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}),
                  boton);
    }
    // Rejecting the dialog presses none of the three buttons, and the answer is then 0.
    AlAbrirModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(TFormMissatge3B::Preguntar(nullptr, QStringLiteral("T"), QStringLiteral("M"),
                                         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}),
              0);
}

}  // namespace

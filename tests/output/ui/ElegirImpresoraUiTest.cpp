// The printer choice offers the PDF printer beside the system's printers.
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "VentanasPrueba.h"
#include "output/ui/FRElegirImpresora.h"

namespace {

const RegistroVentanaPrueba kElegirImpresora("TFormElegirImpresora", [](ContextoVentana&) {
    return std::make_unique<TFormElegirImpresora>(nullptr, QStringList{QStringLiteral("Oficina")}, QString());
});

QStringList Entradas(const QComboBox& combo) {
    QStringList textos;
    for (int i = 0; i < combo.count(); ++i) textos << combo.itemText(i);
    return textos;
}

TEST(ElegirImpresoraUi, ThePdfPrinterStandsAfterTheSystemPrintersAndTheLastChoiceIsShown) {
    struct Caso {
        QStringList impresoras;
        QString elegida;
        QString mostrada;
    };
    const Caso casos[] = {
        {{QStringLiteral("Oficina"), QStringLiteral("Planta 2")}, QStringLiteral("Planta 2"), QStringLiteral("Planta 2")},
        {{QStringLiteral("Oficina"), QStringLiteral("Planta 2")}, QStringLiteral("PDF"), QStringLiteral("PDF")},
        {{QStringLiteral("Oficina")}, QStringLiteral("Retirada"), QStringLiteral("Oficina")},
    };
    for (const Caso& c : casos) {
        TFormElegirImpresora dialogo(nullptr, c.impresoras, c.elegida);
        SCOPED_TRACE(c.elegida.toStdString());
        EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Impresora"));
        EXPECT_EQ(Entradas(*dialogo.comboImpresoras()), c.impresoras + QStringList{QStringLiteral("PDF")});
        EXPECT_EQ(dialogo.comboImpresoras()->currentText(), c.mostrada);
        EXPECT_EQ(dialogo.Elegida(), c.mostrada);
    }
}

TEST(ElegirImpresoraUi, PickingThePdfPrinterAnswersPdf) {
    TFormElegirImpresora dialogo(nullptr, {QStringLiteral("Oficina")}, QStringLiteral("Oficina"));
    dialogo.comboImpresoras()->setCurrentIndex(1);
    dialogo.findChild<QPushButton*>(QStringLiteral("btnAceptar"))->click();
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(dialogo.Elegida(), QStringLiteral("PDF"));
}

}  // namespace

// The RLQ tabulation macro dialog as a person and the menu use it: the rows
// filled and shown with their page breaks, the accept writing the dated
// text, and that text replayed by the ordinary tabulation dialog giving the
// table the ordinary dialog makes of it.
#include <QListWidget>
#include <filesystem>
#include <gtest/gtest.h>

#include "../../transform/TransformPrueba.h"
#include "VentanasPrueba.h"
#include "centre/NombresRLQ.h"
#include "centre/ui/FRRLQTabula.h"
#include "macros/EjecutarMacro.h"
#include "model/ui/ImageListBox.h"
#include "shell/ui/FRPrinc.h"
#include "tabulation/VolcadoTabulacion.h"

namespace {

const RegistroVentanaPrueba kRLQTabula("TformRLQTabula", [](ContextoVentana& c) {
    return std::make_unique<TformRLQTabula>(&c.Principal(), kTabulaFrecuencias); });

class RLQTabulaUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        // The study file name is set before either the dialog or a macro runs, so both work
        // against the same study.
        E().NombreFichero = Ruta("ola1.kcx");
        for (int m = 1; m <= 2; ++m) {
            // The middle number of the name is m, giving RLQ01_01_01 and RLQ01_02_01, and each
            // also gets a twin with "$" in front and "_1" behind. Both variables of a pair hold
            // the same three values: 1, 3, 2 for m = 1 and 2, 3, 1 for m = 2.
            const std::string puntuacion = NombrePuntuacionRLQ(1, m, 1);
            for (const std::string& n : {puntuacion, "$" + puntuacion + "_1"}) {
                const int v = Variable(n, 3);
                for (int c = 1; c <= 3; ++c) VariablePorIndice(v)->Objeto->AnadirCodigo(std::to_string(c), std::to_string(c));
                Valores(v, {std::to_string(m), "3", std::to_string(3 - m)});
            }
        }
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
};

TEST_F(RLQTabulaUi, TheGeneratedTextReplaysAsTheOrdinaryTable) {
    TformRLQTabula d(nullptr, kTabulaFrecuencias);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Tabulación básica");
    // The "$" variable comes before its plain twin, and the page break mark hangs on the second
    // row of each pair. Comparing whole vectors checks the order and the number of rows as well.
    EXPECT_EQ(Textos(*d.listboxFil), (std::vector<std::string>{"$RLQ01_01_01_1", "RLQ01_01_01  (Salto)",
                                                               "$RLQ01_02_01_1", "RLQ01_02_01  (Salto)"}));
    d.btnAceptarClick();
    ASSERT_EQ(d.result(), QDialog::Accepted) << ::testing::PrintToString(Errores());
    ASSERT_FALSE(d.Fichero().empty());
    EXPECT_TRUE(std::filesystem::path(d.Fichero()).filename().string().starts_with("RLQ_Tab"));
    EXPECT_TRUE(shell_.Ventanas().empty()) << "the accept computes no table";

    std::string directa;
    {
        // The reference table comes from the ordinary dialog reading the same text. Its
        // destination is replaced by a lambda that keeps only the dump, so the table never becomes
        // a shell window and the macro's window is the only one counted below.
        TformTabula t(nullptr, kTabulaFrecuencias);
        ASSERT_TRUE(t.AbrirInformacion(d.Fichero()));
        t.Aceptacion().Destino = [&](std::unique_ptr<TTabulacion> tabla) { directa = VolcadoTabulacion(*tabla); };
        t.btnAceptarClick();
    }
    // Two empty dumps would compare equal, so an empty reference has to stop the test here.
    ASSERT_FALSE(directa.empty());
    E().Opciones.DesTaules = 1;
    const ResultadoMacro m = EjecutarMacro(d.Fichero());
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    ASSERT_EQ(shell_.Ventanas().size(), 1U);
    // The window holds its result under a more general type. The cast gives null for a result that
    // is not a table, and the assertion stops before it is dereferenced.
    const auto* tabla = dynamic_cast<const TTabulacion*>(shell_.Ventanas()[0].resultado);
    ASSERT_NE(tabla, nullptr);
    EXPECT_EQ(VolcadoTabulacion(*tabla), directa);
}

}  // namespace

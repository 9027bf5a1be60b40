/*
 * Runs database tables through the main window's own Open and Save As handlers. A test queues a
 * path in nombres_ before calling the handler and then looks at the result in the current study,
 * which EstudioActual() shares with the window. Saved tables are read back through
 * AbrirTablaFichero, so both directions are checked on real files.
 */
#include <QLabel>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "../TablaTestSupport.h"
#include "IoUiTestSupport.h"
#include "io/ui/FRImpDB.h"
#include "model/ui/StringGrid.h"
#include "study/EstudioActual.h"

namespace {

// The Paradox kind opens through the dBase dialog; Save As writes both kinds.
class BaseDatosUi : public IoUi {};

TEST_F(BaseDatosUi, OpenRoutesAParadoxTableToTheSameDialog) {
    TablaPx t;
    t.campos = {{"Ciudad", 0x01, 20}, {"Alta", 0x02, 4}};
    t.filas = {{"Lleida", TablaPx::Be(730120, 4)}};
    nombres_ << QString::fromStdString(Fichero("ciudades.db", t.Bytes()));
    std::vector<std::string> tipos;
    // Set before omAbrirClick, because the dialog is served while that call runs. Row 0 of the
    // grid is skipped as it holds no field.
    AlAbrirModal([&tipos](QWidget* w) {
        auto* d = qobject_cast<TFormImpDB*>(w);
        ASSERT_NE(d, nullptr);
        for (int f = 1; f < d->gridTrans()->RowCount(); ++f) tipos.push_back(d->gridTrans()->Cells(2, f));
        d->btnAceptarClick();
    });
    principal_->omAbrirClick();
    EXPECT_EQ(tipos, (std::vector<std::string>{"Alfanumérico", "Fecha"}));
    EXPECT_EQ(EstudioActual().NombreVariable(0), "CIUDAD");
    EXPECT_EQ(EstudioActual().LeerValor(0, 0), "Lleida");
}

TEST_F(BaseDatosUi, SaveAsATableWritesTheSelectedRecords) {
    TEstudi& e = EstudioActual();
    const int v = e.CrearVariable("EDAD", 3);
    for (int r = 0; r < 3; ++r) e.EscribirValor(e.AnadirRegistro(true), v, std::to_string(20 + r));
    // Both formats save the same records, 20, 21 and 22, so the first one must read back as the
    // number 20.
    for (const char* fichero : {"/salida.dbf", "/salida.db"}) {
        nombres_ << QString::fromStdString(dir_ + fichero);
        principal_->omGuardarComoClick();
        std::string error;
        auto l = AbrirTablaFichero(dir_ + fichero, error);
        ASSERT_TRUE(l) << error;
        const auto filas = FilasTabla(*l);
        ASSERT_EQ(filas.size(), 3u);
        EXPECT_EQ(filas[0][0].numero, 20);
    }
}

}  // namespace

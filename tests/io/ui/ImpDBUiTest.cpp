// The dBase import dialog: the decisions shown, the study swapped in on
// Aceptar, the cut texts named, the Open route for ".dbf", a damaged table
// refused with its message and the study kept.
#include <QDialog>
#include <QLabel>
#include <gtest/gtest.h>
#include <shapefil.h>

#include <cstdlib>
#include <string>

#include "IoUiTestSupport.h"
#include "VentanasPrueba.h"
#include "io/ui/FRImpDB.h"
#include "model/ui/StringGrid.h"
#include "study/EstudioActual.h"

namespace {

// EDAD N(3) of 0/1 and 2, NOMBRE C(200) with one text of 180 characters.
std::string Tabla(const std::string& ruta) {
    DBFHandle h = DBFCreate(ruta.c_str());
    DBFAddNativeFieldType(h, "EDAD", 'N', 3, 0);
    DBFAddNativeFieldType(h, "NOMBRE", 'C', 200, 0);
    const std::string largo(180, 'a');
    DBFWriteDoubleAttribute(h, 0, 0, 1);
    DBFWriteStringAttribute(h, 0, 1, "Ana");
    DBFWriteDoubleAttribute(h, 1, 0, 0);
    DBFWriteStringAttribute(h, 1, 1, largo.c_str());
    DBFClose(h);
    return ruta;
}

const RegistroVentanaPrueba kImpDB("TFormImpDB", [](ContextoVentana& c) {
    static const std::string ruta = Tabla(std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                                          "/ventana-tabla-dbase.dbf");
    return std::make_unique<TFormImpDB>(&c.Principal(), QString::fromStdString(ruta));
});

class ImpDBUi : public IoUi {
protected:
    std::string Ultimo(TipoAviso tipo) const {
        std::string t;
        for (const AvisoGrabado& a : shell_.Avisos())
            if (a.tipo == tipo) t = a.texto;
        return t;
    }
};

TEST_F(ImpDBUi, TheGridShowsEachFieldsDecisionAndAceptarSwapsTheStudyIn) {
    EstudioActual().CrearVariable("VIEJA", 1);
    TFormImpDB d(principal_.get(), QString::fromStdString(Tabla(dir_ + "/t.dbf")));
    ASSERT_TRUE(d.Abierta());
    EXPECT_EQ(d.gridTrans()->Cells(1, 0), "Nombre de campo");
    EXPECT_EQ(d.gridTrans()->Cells(1, 1), "EDAD");
    EXPECT_EQ(d.gridTrans()->Cells(2, 1), "binario");
    EXPECT_EQ(d.gridTrans()->Cells(2, 2), "Alfanumérico");
    EXPECT_EQ(d.labelArcDBase()->text(), QStringLiteral("t.dbf, 2 registros"));
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const TEstudi& e = EstudioActual();
    ASSERT_EQ(e.NumVariables(), 2);
    EXPECT_EQ(e.NombreVariable(1), "NOMBRE");
    EXPECT_EQ(e.LeerValor(1, 1), std::string(150, 'a'));
    EXPECT_NE(Ultimo(TipoAviso::Informacion).find("NOMBRE"), std::string::npos) << Ultimo(TipoAviso::Informacion);
}

TEST_F(ImpDBUi, OpenRoutesATableToTheDialogAndADamagedOneIsRefused) {
    nombres_ << QString::fromStdString(Tabla(dir_ + "/t.dbf"));
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<TFormImpDB*>(w);
        ASSERT_NE(d, nullptr);
        d->btnAceptarClick();
    });
    principal_->omAbrirClick();
    EXPECT_EQ(EstudioActual().NombreVariable(0), "EDAD");
    EXPECT_EQ(EstudioActual().NumRegistros(), 2);

    nombres_ << QString::fromStdString(Fichero("roto.dbf", std::string(40, '\x03')));
    principal_->omAbrirClick();
    EXPECT_EQ(EstudioActual().NombreVariable(0), "EDAD");
    EXPECT_NE(Ultimo(TipoAviso::Error).find("Problemas al abrir la tabla"), std::string::npos);
}

}  // namespace

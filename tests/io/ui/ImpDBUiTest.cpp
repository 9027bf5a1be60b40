// The dBase import dialog: the decisions shown, the study swapped in on
// Aceptar, the cut texts named, the Open route for ".dbf", a damaged table
// refused with its message and the study kept.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>
#include <shapefil.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "IoUiTestSupport.h"
#include "VentanasPrueba.h"
#include "FixturesPrueba.h"
#include "io/ui/FRImpDB.h"
#include "io/ui/FRSelTaula.h"
#include "model/ui/StringGrid.h"
#include "study/EstudioActual.h"

namespace {

// EDAD N(3) of 0/1 and 2, NOMBRE C(200) with one text of 180 characters.
std::string Tabla(const std::string& ruta) {
    // Creates the two fields first and then the records, since a dBase record's layout is fixed by
    // its fields. Returns the path it was given, so that a call can stand where a file name is
    // wanted.
    DBFHandle h = DBFCreate(ruta.c_str());
    DBFAddNativeFieldType(h, "EDAD", 'N', 3, 0);
    DBFAddNativeFieldType(h, "NOMBRE", 'C', 200, 0);
    const std::string largo(180, 'a');
    // The numbers after the handle are the record and the field, both from 0. Writing to the
    // record just past the last one appends it, so record 0 has to be written before record 1.
    DBFWriteDoubleAttribute(h, 0, 0, 1);
    DBFWriteStringAttribute(h, 0, 1, "Ana");
    DBFWriteDoubleAttribute(h, 1, 0, 0);
    DBFWriteStringAttribute(h, 1, 1, largo.c_str());
    // Closing writes out the pending record and the final header; a reader that opened the table
    // earlier could miss them.
    DBFClose(h);
    return ruta;
}

const RegistroVentanaPrueba kImpDB("TFormImpDB", [](ContextoVentana& c) {
    // Being static, the path is computed and the table written once, the first time the window is
    // asked for; later calls reuse the same file.
    static const std::string ruta = Tabla(std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                                          "/ventana-tabla-dbase.dbf");
    return std::make_unique<TFormImpDB>(&c.Principal(), QString::fromStdString(ruta));
});

const RegistroVentanaPrueba kImpDBAccess("TFormImpDBAccess", [](ContextoVentana& c) {
    return std::make_unique<TFormImpDBAccess>(&c.Principal(), QString::fromStdString(RutaFixtures() + "/access/nwind.mdb"),
                                              QStringLiteral("Shippers"));
});
const RegistroVentanaPrueba kSelTaula("TFormSelTaula", [](ContextoVentana& c) {
    return std::make_unique<TFormSelTaula>(&c.Principal(), QStringLiteral("Seleccione el estudio"),
                                           QStringList{QStringLiteral("Customers"), QStringLiteral("Umsätze")});
});

class ImpDBUi : public IoUi {
protected:
    // Gives the newest notice of the wanted kind, or an empty text if there is none, so an
    // information notice cannot be taken for an error.
    std::string Ultimo(TipoAviso tipo) const {
        std::string t;
        for (const AvisoGrabado& a : shell_.Avisos())
            if (a.tipo == tipo) t = a.texto;
        return t;
    }
};

TEST_F(ImpDBUi, TheGridShowsEachFieldsDecisionAndAceptarSwapsTheStudyIn) {
    // This variable stands for the study being replaced. The later count of exactly 2 shows that
    // the import swaps the study and does not add to it.
    EstudioActual().CrearVariable("VIEJA", 1);
    TFormImpDB d(principal_.get(), QString::fromStdString(Tabla(dir_ + "/t.dbf")));
    ASSERT_TRUE(d.Abierta());
    // Cells takes the column first and then the row. Row 0 holds the titles, so field n of the
    // table is in row n.
    EXPECT_EQ(d.gridTrans()->Cells(1, 0), "Nombre de campo");
    EXPECT_EQ(d.gridTrans()->Cells(1, 1), "EDAD");
    // EDAD is numeric in the table, but its values are just 1 and 0, and that makes it a binary
    // variable.
    EXPECT_EQ(d.gridTrans()->Cells(2, 1), "binario");
    EXPECT_EQ(d.gridTrans()->Cells(2, 2), "Alfanumérico");
    EXPECT_EQ(d.labelArcDBase()->text(), QStringLiteral("t.dbf, 2 registros"));
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const TEstudi& e = EstudioActual();
    ASSERT_EQ(e.NumVariables(), 2);
    EXPECT_EQ(e.NombreVariable(1), "NOMBRE");
    // Record 1, variable 1: the text of 180 characters is cut to its first 150.
    EXPECT_EQ(e.LeerValor(1, 1), std::string(150, 'a'));
    EXPECT_NE(Ultimo(TipoAviso::Informacion).find("NOMBRE"), std::string::npos) << Ultimo(TipoAviso::Informacion);
}

TEST_F(ImpDBUi, OpenRoutesATableToTheDialogAndADamagedOneIsRefused) {
    // The main window's file selector takes its answers from this list and removes each one as it
    // is used, so every Open needs its own name.
    nombres_ << QString::fromStdString(Tabla(dir_ + "/t.dbf"));
    // The handler has to be in place before Open is clicked, because the click does not return
    // until the modal dialog is done.
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<TFormImpDB*>(w);
        // A failed ASSERT inside a lambda leaves just the lambda; the test function goes on with
        // the checks after the click.
        ASSERT_NE(d, nullptr);
        d->btnAceptarClick();
    });
    principal_->omAbrirClick();
    EXPECT_EQ(EstudioActual().NombreVariable(0), "EDAD");
    EXPECT_EQ(EstudioActual().NumRegistros(), 2);

    // No handler is set for this second Open: it must end in a recorded error, with the study of
    // the first import still there.
    nombres_ << QString::fromStdString(Fichero("roto.dbf", std::string(40, '\x03')));
    principal_->omAbrirClick();
    EXPECT_EQ(EstudioActual().NombreVariable(0), "EDAD");
    EXPECT_NE(Ultimo(TipoAviso::Error).find("Problemas al abrir la tabla"), std::string::npos);
}

// The picker, then the dialog: an Access table's empty values are "-".
TEST_F(ImpDBUi, OpenRoutesAnAccessDatabaseThroughThePicker) {
    const std::string nwind = RutaFixtures() + "/access/nwind.mdb";
    if (!std::ifstream(nwind)) OMITIR_SIN_FIXTURE("no Access fixtures");
    nombres_ << QString::fromStdString(nwind);
    // Counts the dialogs seen. The handlers hold it by reference, which works because both run
    // within the omAbrirClick call below, while this variable is alive.
    int dialogos = 0;
    // Each modal in turn: the picker, then the import dialog.
    AlAbrirModal([&dialogos](QWidget* w) {
        auto* s = qobject_cast<TFormSelTaula*>(w);
        ASSERT_NE(s, nullptr);
        ++dialogos;
        EXPECT_EQ(s->windowTitle(), QStringLiteral("Seleccione el estudio"));
        const auto elegidas = s->lbCadenes()->findItems(QStringLiteral("Shippers"), Qt::MatchExactly);
        ASSERT_EQ(elegidas.size(), 1);
        s->lbCadenes()->setCurrentItem(elegidas.front());
        // Setting the current item is followed by the list's click handler, called by hand, after
        // which the name must be in the edit box.
        s->lbCadenesClick();
        EXPECT_EQ(s->editSel()->text(), QStringLiteral("Shippers"));
        // The second handler is set from inside the first and before the picker is accepted, since
        // the import dialog opens while the same Open command is still running.
        AlAbrirModal([&dialogos](QWidget* siguiente) {
            auto* d = qobject_cast<TFormImpDBAccess*>(siguiente);
            ASSERT_NE(d, nullptr);
            ++dialogos;
            EXPECT_EQ(d->labelArcDBase()->text(), QStringLiteral("Shippers, 3 registros"));
            d->btnAceptarClick();
        });
        s->btnAceptarClick();
    });
    principal_->omAbrirClick();
    // If a handler were never called, its checks would be passed over in silence; the count of 2
    // proves that both dialogs appeared.
    EXPECT_EQ(dialogos, 2);
    const TEstudi& e = EstudioActual();
    EXPECT_EQ(e.NumRegistros(), 3);
    EXPECT_EQ(e.NombreVariable(1), "COMPANYNAME");
    EXPECT_EQ(e.LeerValor(0, 1), "Speedy Express");
}

TEST_F(ImpDBUi, CancellingThePickerClosesWithoutAMessage) {
    TFormSelTaula s(principal_.get(), QStringLiteral("Seleccione el estudio"), {QStringLiteral("A")});
    // Aceptar with nothing chosen must not accept the dialog.
    s.btnAceptarClick();
    EXPECT_NE(s.result(), QDialog::Accepted);
    // A row is chosen before cancelling, so the empty Eleccion below comes from the cancel and not
    // from a lack of choice.
    s.lbCadenes()->setCurrentRow(0);
    s.lbCadenesClick();
    s.btnCancelarClick();
    EXPECT_TRUE(s.Eleccion().isEmpty());
    EXPECT_EQ(s.result(), QDialog::Rejected);
    EXPECT_TRUE(shell_.Avisos().empty());
}

}  // namespace

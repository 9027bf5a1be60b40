// The IBM card import dialog: the sample and preview of the first cards, the
// byte order, the card length and the map file, and the import from Open.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "IoUiTestSupport.h"
#include "VentanasPrueba.h"
#include "io/ui/FRImpIBM.h"
#include "model/ui/StringGrid.h"
#include "study/EstudioActual.h"

namespace {

const RegistroVentanaPrueba kImpIBM("TFormImpIBM", [](ContextoVentana& c) {
    return std::make_unique<TFormImpIBM>(&c.Principal(), true, QString());
});

// A column-binary card of 20 columns: column 1 punched in row 12 (zone
// byte bit 5), column 2 in row 7 (digit byte bit 2).
std::string Tarjeta(int digito) {
    // Each column takes two bytes, the zone byte and then the digit byte, so 20 columns make 40
    // bytes.
    std::string t(40, '\0');
    t[0] = '\x20';
    // Byte 3 is the digit byte of column 2. Row 9 is bit 0 and the rows below it in number go
    // upwards: digit 7 gives 1 << 2, digit 4 gives 1 << 5. The tests use digits from 4 to 9, which
    // stay within the low six bits.
    t[3] = static_cast<char>(1 << (9 - digito));
    return t;
}

class ImpIBMUi : public IoUi {
protected:
    // Returns a whole row of the grid, with column 0, the row's label, at index 0; variable n is
    // therefore at index n.
    static std::vector<std::string> Fila(const TStringGrid& g, int fila) {
        std::vector<std::string> r;
        for (int c = 0; c < g.ColCount(); ++c) r.push_back(g.Cells(c, fila));
        return r;
    }
    // Four cards one after another, with no separators, 160 bytes in all. Only the digit in column
    // 2 tells them apart: 7, 5, 9 and 4.
    std::string Bin() { return Fichero("c.bin", Tarjeta(7) + Tarjeta(5) + Tarjeta(9) + Tarjeta(4)); }
};

TEST_F(ImpIBMUi, TheDialogShowsTheSampleAndItsValues) {
    const std::string f = Bin();
    TFormImpIBM d(principal_.get(), true, QString::fromStdString(f));
    // The file does not mark where a card ends; this length of 20 columns is what splits the 160
    // bytes into four cards.
    d.SpinBloque()->setValue(20);
    EXPECT_EQ(d.windowTitle().toStdString(), "Importación IBM Binary - " + f);
    EXPECT_TRUE(d.Hembra()->isChecked());
    EXPECT_EQ(d.SpinBloque()->minimum(), 20);
    EXPECT_EQ(d.SpinBloque()->maximum(), 400);
    EXPECT_EQ(d.memoTexImp()->font().family(), "Courier New");
    const QStringList lineas = d.memoTexImp()->toPlainText().split('\n');
    EXPECT_EQ(lineas.value(0).toStdString(), "&7" + std::string(18, ' '));
    EXPECT_EQ(lineas.value(3).toStdString(), "&4" + std::string(18, ' '));
    // One row of titles and four cards make 5 rows; one column of labels and 20 variables make 21
    // columns.
    ASSERT_EQ(d.GridResImp()->RowCount(), 5);
    ASSERT_EQ(d.GridResImp()->ColCount(), 21);
    EXPECT_EQ(Fila(*d.GridResImp(), 0)[1], "V1");
    EXPECT_EQ(Fila(*d.GridResImp(), 1)[1], "&");
    EXPECT_EQ(Fila(*d.GridResImp(), 1)[2], "7");
    EXPECT_EQ(Fila(*d.GridResImp(), 4)[0], "4");

    // Codes 0, X and Y as numbers; the other byte order.
    d.CheckCodEsp()->setChecked(true);
    // The punch in row 12, shown as "&" before, is now given as the number 12.
    EXPECT_EQ(Fila(*d.GridResImp(), 1)[1], "12");
    d.Macho()->setChecked(true);
    // With the bytes of each column swapped, the same punches read differently. In column 1 bit 5
    // falls in the digit byte and means row 4; in column 2 bit 2 falls in the zone byte and means
    // row 1, hence "41".
    EXPECT_EQ(d.memoTexImp()->toPlainText().split('\n').value(0).left(2).toStdString(), "41");
    EXPECT_EQ(Fila(*d.GridResImp(), 1)[1], "4");
}

TEST_F(ImpIBMUi, AMapFileGivesTheVariablesAndTheCardLengthDropsThem) {
    TFormImpIBM d(principal_.get(), true, QString::fromStdString(Bin()));
    d.SpinBloque()->setValue(20);
    const std::string otro = Fichero("otro.map", "no map\n");
    EXPECT_FALSE(d.AbrirMapa(QString::fromStdString(otro)));
    // A refused map leaves the variables as they were, one for each of the 20 columns.
    EXPECT_EQ(d.Variables().size(), 20u);
    const std::string mapa = Fichero("m.map", "#Data map\n\nDIGITO           Single        1     2    2    2\n"
                                               "PAR              Numeric       2     2    2    2\n");
    ASSERT_TRUE(d.AbrirMapa(QString::fromStdString(mapa)));
    EXPECT_EQ(d.EditFich()->text().toStdString(), mapa);
    EXPECT_EQ(Fila(*d.GridResImp(), 0), (std::vector<std::string>{"", "DIGITO", "PAR"}));
    ASSERT_EQ(d.GridResImp()->RowCount(), 3);  // four cards, two a record
    // Both variables read the 4 punched in the fourth card, the second card of record 2; the 9 of
    // the third card does not appear.
    EXPECT_EQ(Fila(*d.GridResImp(), 2), (std::vector<std::string>{"2", "4", "4"}));
    // A new card length drops the map: its name is cleared and the variables go back to one a
    // column, now 21.
    d.SpinBloque()->setValue(21);
    EXPECT_TRUE(d.EditFich()->text().isEmpty());
    EXPECT_EQ(d.Variables().size(), 21u);
}

// Open: a ".BIN" file opens the dialog, whose Aceptar replaces the study.
TEST_F(ImpIBMUi, OpenImportsACardFile) {
    EstudioActual().CrearVariable("VIEJA", 1);
    // The flag is cleared first so that the last check shows it was the import that marked the
    // study as modified.
    MarcarModificado(false);
    const QString f = QString::fromStdString(Bin());
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<TFormImpIBM*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->Hembra()->isEnabled());
        d->SpinBloque()->setValue(20);
        d->btnAceptarClick();
    });
    EXPECT_TRUE(principal_->AbrirEstudioFichero(f));
    const TEstudi& e = EstudioActual();
    ASSERT_EQ(e.NumVariables(), 20);
    EXPECT_EQ(e.NumRegistros(), 4);
    // Record 2 is the third card, whose column 2 holds the 9.
    EXPECT_EQ(e.LeerValor(2, 1), "9");
    EXPECT_TRUE(EstudioModificado());
}

}  // namespace

// The fixed decimal format: the texts of each value, the settings text, the
// row checks with the cell they name, and the pass that fills the new
// alphanumeric variables, leaving empty (and counting) what does not fit.
#include <string>
#include <vector>

#include "TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "study/ConsultasEstudio.h"
#include "transform/FormatoFijo.h"

namespace {

// Checks the fixed decimal format from the single-value formatter up to the whole run on a study.
// Each test starts from the one-variable study made in SetUp, and Fila builds the five-cell rows
// that TFormatoFijo takes in Filas. Those rows are written to and read back from the settings
// text, checked by Validar, and turned into new variables by Aceptar. Failures are observed
// through the last error text and through the study staying as it was.
class FormatoFijo : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        importe_ = Variable("IMPORTE", 3);
        VariablePorIndice(importe_)->Objeto->SetDecimales(3);
        // The seven values become records 0 to 6, and the expected columns further down follow
        // this order: record 1 holds the long number, record 3 a mark and record 4 nothing.
        Valores(importe_, {"5,5", "12345,678", "-5,5", "&", "", "0,25", "7"});
    }
    static TFilaFormato Fila(const std::string& variable, const std::string& entera, const std::string& separador,
                             const std::string& decimal, const std::string& destino) {
        TFilaFormato f;
        f.celdas[kColVariable] = variable;
        f.celdas[kColEntera] = entera;
        f.celdas[kColSeparador] = separador;
        f.celdas[kColDecimal] = decimal;
        f.celdas[kColDestino] = destino;
        return f;
    }
    int importe_ = -1;
};

TEST_F(FormatoFijo, EachValueKeepsItsSignAndDigitsOrIsRefused) {
    // Digits are counted after rounding: 9,999 with one whole digit and two decimals becomes
    // 10,00, needs two digits and is refused. An empty whole width takes the digits the value has
    // (12345.7), yet 0,25 gives 25 for both "0" and empty, without separator. An empty separator
    // falls back to the comma, 2,5 without decimals rounds up to 3, and -0,001 loses its sign
    // because it rounds to zero.
    struct Caso {
        std::string valor, entera, separador, decimal;
        std::optional<std::string> texto;
    } casos[] = {
        {"5,5", "3", ",", "2", "005,50"},
        {"12345,678", "3", ".", "2", std::nullopt},
        {"12345,678", "5", ".", "2", "12345.68"},
        {"12345,678", "", ".", "1", "12345.7"},
        {"7", "3", ",", "0", "007"},
        {"7", "3", ",", "", "007"},
        {"0,25", "0", ",", "2", "25"},
        {"0,25", "", ",", "2", "25"},
        {"-5,5", "3", ",", "1", "-005,5"},
        {"-0,001", "2", ",", "2", "00,00"},
        {"9,999", "1", ",", "2", std::nullopt},
        {"3,5", "0", ",", "1", std::nullopt},
        {"2,5", "1", "", "0", "3"},
        {"2,5", "1", "", "1", "2,5"},
        {"&", "3", ",", "2", "&"},
        {"-", "3", ",", "2", "-"},
        {"", "3", ",", "2", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FormatearFijo(c.valor, c.entera, c.separador, c.decimal), c.texto)
            << c.valor << " " << c.entera << " " << c.decimal;
}

TEST_F(FormatoFijo, TheSettingsTextReadsBackWithHashesForEmptyCells) {
    TFormatoFijo f;
    // A row is written as five lines in column order, so an empty cell needs its "#" to keep the
    // later cells in their places.
    f.Filas = {Fila("IMPORTE", "3", ",", "", "$IMPORTE_1"), Fila("IMPORTE", "", "", "2", "OTRA")};
    const std::string texto =
        "Formato fijo decimales\n\nExpresiones\nIMPORTE\n3\n,\n#\n$IMPORTE_1\nIMPORTE\n#\n#\n2\nOTRA\n";
    EXPECT_EQ(f.Texto(), texto);
    TFormatoFijo leido;
    LectorParametros l;
    // The blank line ends the rows. If reading went past it, "resto" would show up in the text
    // written back.
    l.AbrirTexto(texto + "\nresto\n");
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Texto(), texto);

    struct Caso {
        std::string texto, error;
    } casos[] = {
        {"\nFormato fijo decimales\n", "Formato Fijo Decimales|El archivo  no contiene información de formato fijo decimales"},
        {"Formato fijo decimales\n\nFilas\n", "Formato Fijo Decimales|No se encuentran las expresiones"},
    };
    for (const Caso& c : casos) {
        TFormatoFijo otro;
        otro.Filas = f.Filas;
        LectorParametros lc;
        lc.AbrirTexto(c.texto);
        EXPECT_FALSE(otro.Leer(lc));
        EXPECT_EQ(Errores().back(), c.error);
    }
}

TEST_F(FormatoFijo, ChecksNameTheOffendingCellAndLeaveTheStudyUnchanged) {
    // Names are compared without regard to case: "importe" clashes with the study's IMPORTE, and
    // "a" repeats "A", where the later row (1) is the one blamed. A malformed name such as "2 MAL"
    // is refused with -1, -1, that is, without a cell.
    struct Caso {
        std::vector<TFilaFormato> filas;
        std::string error;
        int columna, fila;
    } casos[] = {
        {{Fila("IMPORTE", "-1", ",", "2", "A")}, "Quorva Celvane V6|Valor incorrecto en parte entera", kColEntera, 0},
        {{Fila("IMPORTE", "3", ",", "x", "A")}, "Quorva Celvane V6|Valor incorrecto en parte decimal", kColDecimal, 0},
        {{Fila("IMPORTE", "3", ",", "2", "importe")},
         "Quorva Celvane V6|El nombre de la variable es incorrecto o no existe", kColDestino, 0},
        {{Fila("IMPORTE", "3", ",", "2", "2 MAL")}, "Formato Fijo Decimales|Debe definir un nombre correcto para la variable",
         -1, -1},
        {{Fila("IMPORTE", "3", ",", "2", "A"), Fila("IMPORTE", "1", ",", "1", "a")},
         "Quorva Celvane V6|Variable destino repetida", kColDestino, 1},
    };
    for (const Caso& c : casos) {
        TFormatoFijo f;
        f.Filas = c.filas;
        const auto rechazo = f.Validar();
        ASSERT_TRUE(rechazo.has_value()) << c.error;
        EXPECT_EQ(Errores().back(), c.error);
        EXPECT_EQ(rechazo->columna, c.columna) << c.error;
        EXPECT_EQ(rechazo->fila, c.fila) << c.error;
        // Aceptar has to refuse the same rows by itself, before any variable is created.
        EXPECT_FALSE(f.Aceptar());
        EXPECT_FALSE(f.Hecho);
        EXPECT_EQ(NumVariables(), 1);
    }
}

TEST_F(FormatoFijo, EveryRecordGetsItsTextAndTheValuesThatDoNotFitAreCounted) {
    // Record 0 is left out of the selection, yet its text 005,50 is expected below: the pass fills
    // unselected records too.
    MarcarSeleccionado(0, false);
    E().RecontarSeleccionados();
    TFormatoFijo f;
    // NADA is no variable of the study, but its row is accepted and gives a column of empties. The
    // wholly empty third row makes no variable.
    f.Filas = {Fila("IMPORTE", "3", ",", "2", "FIJO"), Fila("NADA", "1", "", "1", "VACIA"), TFilaFormato{}};
    // Cleared here so that the later check can only see the change made by Aceptar.
    MarcarModificado(false);
    ASSERT_TRUE(f.Aceptar());
    EXPECT_TRUE(f.Hecho);
    EXPECT_TRUE(EstudioModificado());
    ASSERT_EQ(Nombres(), (std::vector<std::string>{"IMPORTE", "FIJO", "VACIA"}));
    EXPECT_EQ(TipoVariable(E(), 1), 5);
    EXPECT_EQ(Columna(1), (std::vector<std::string>{"005,50", "", "-005,50", "&", "", "000,25", "007,00"}));
    EXPECT_EQ(Columna(2), std::vector<std::string>(7, ""));
    // Only 12345,678 counts as refused. The empty record 4 and the seven empties of VACIA do not.
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(),
              "Formato Fijo Decimales|Han sido rechazados 1 valores cuya parte entera no cabe en las cifras indicadas");
    EXPECT_EQ(historico_->Acciones().size(), 1U);
}

TEST_F(FormatoFijo, TheMeasuredPartsAndTheDestinationsOfARow) {
    const auto longitudes = TFormatoFijo::MedirLongitudes({importe_});
    ASSERT_EQ(longitudes.size(), 1U);
    // Five comes from 12345,678, the longest whole part. Three fits both its decimals and the
    // setting made in SetUp, so this data does not tell which one is used.
    EXPECT_EQ(longitudes[0].entera, 5);
    EXPECT_EQ(longitudes[0].decimal, 3);
    TFormatoFijo f;
    f.Filas.push_back(f.FilaDe("IMPORTE", longitudes[0]));
    // The proposed name depends on the rows already in Filas: $IMPORTE_1 is taken by the first
    // row, so the second gets $IMPORTE_2. Building both rows before adding them would not show
    // this.
    f.Filas.push_back(f.FilaDe("IMPORTE", longitudes[0]));
    EXPECT_EQ(f.Filas[0].celdas[kColDestino], "$IMPORTE_1");
    EXPECT_EQ(f.Filas[1].celdas[kColDestino], "$IMPORTE_2");
    EXPECT_EQ(f.Filas[1].celdas[kColEntera], "5");
    EXPECT_EQ(f.Filas[1].celdas[kColSeparador], ",");
    EXPECT_EQ(f.Filas[1].celdas[kColDecimal], "3");
}

}  // namespace

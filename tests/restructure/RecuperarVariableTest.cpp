// Retrieving one variable from another study file, by position or by a pair
// of counters, and duplicating variables with their data: the checks in
// their order, typed copies and the settings text of the duplication.
#include <string>
#include <vector>

#include "../transform/TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "restructure/AnaVarArc.h"
#include "restructure/CopVarDat.h"
#include "study/ConsultasEstudio.h"
#include "study/FicheroEstudio.h"

namespace {

// Checks two restructuring requests without their windows: TAnaVarArc brings one variable of
// another study file into the current study, and TCopVarDat duplicates variables together with
// their data. The first fixture writes a small file from its own study, then fills the current
// study with the counter NUM. A test sets the request's fields, calls Aceptar and looks the result
// up by the position Creada() gives. The second fixture holds one study of four variables and
// reads the copies back by the names in Copias(). Refusals are read from the recorded error texts,
// and the study must then be as it was.
class RecuperarVariable : public TransformPrueba {
protected:
    // The file: a counter CONT, a number EDAD with more decimals than shown,
    // a coded SEXO and a logical L.
    std::string Fichero(const std::vector<std::string>& contadores) {
        // A study apart from the current one, so building the file leaves the current study's
        // variables alone. The calls below address the variables by position, 0 to 3, so the order
        // of creation matters.
        TEstudi f;
        f.CrearVariable("CONT", 3);
        f.CrearVariable("EDAD", 3);
        f.CrearVariable("SEXO", 1);
        f.CrearVariable("L", 16);
        AnadirCodigo(f, 2, "Hombre", "1");
        AnadirCodigo(f, 2, "Mujer", "2");
        f.Variable(2)->SetTexto("Sexo del entrevistado");
        // One record per counter given. SEXO alternates from "1", so three counters give 1, 2, 1,
        // and L gets no value.
        for (std::size_t r = 0; r < contadores.size(); ++r) {
            f.AnadirRegistro(true);
            f.EscribirValor(static_cast<int>(r), 0, contadores[r]);
            // Written as a number, not as text, to keep all six decimals: record 1 holds
            // 21.123456.
            f.EscribirValorNumerico(static_cast<int>(r), 1, 20.123456 + static_cast<double>(r));
            f.EscribirValor(static_cast<int>(r), 2, r % 2 ? "2" : "1");
        }
        const std::string ruta = Ruta("archivo.kcx");
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(GuardarEstudio(f, ruta, true));
        return ruta;
    }
    void Actual(const std::vector<std::string>& contadores) {
        Valores(Variable("NUM", 3), contadores);
        // Filling the study must not count as a change, so that a later EstudioModificado() tells
        // only what Aceptar did.
        E().Modificado = false;
    }
    std::vector<double> Numeros(int variable) {
        std::vector<double> v;
        for (int r = 0; r < NumRegistros(); ++r) v.push_back(E().ValorNumerico(r, variable));
        return v;
    }
};

TEST_F(RecuperarVariable, ByPositionTheFileRecordsGoToTheSameRecordsAsTheyAreStored) {
    struct Caso {
        int actuales;
        // The file's SEXO is 1, 2, 1. A study of two records takes the first two and drops the
        // third; a study of four leaves its last record empty.
        std::vector<std::string> esperado;
    } casos[] = {{2, {"1", "2"}}, {4, {"1", "2", "1", ""}}};
    for (const Caso& c : casos) {
        // Each case needs a new study: SEXO2 and EDAD2 would otherwise exist from the case before,
        // and a destination must be new.
        LiberarEstudios();
        CrearEstudio();
        Actual(std::vector<std::string>(static_cast<std::size_t>(c.actuales), "1"));
        TAnaVarArc d;
        d.Fichero = Fichero({"1", "2", "3"});
        d.Variable = "SEXO";
        d.Destino = "SEXO2";
        ASSERT_FALSE(d.Aceptar().has_value());
        EXPECT_EQ(Columna(d.Creada()), c.esperado);
        EXPECT_EQ(E().Variable(d.Creada())->Texto(), "Sexo del entrevistado");
        EXPECT_EQ(TextoCodigo(E(), d.Creada(), 1), "Mujer");
        // The same request object serves a second time; from here Creada() is the position of
        // EDAD2.
        d.Variable = "EDAD";
        d.Destino = "EDAD2";
        ASSERT_FALSE(d.Aceptar().has_value());
        EXPECT_DOUBLE_EQ(E().ValorNumerico(1, d.Creada()), 21.123456) << "a number keeps its decimals";
        EXPECT_TRUE(EstudioModificado());
    }
}

// Counters are rounded, not cut: the file's 12,6 becomes 13 and gives its SEXO "1" to record 0,
// and 5 pairs record 2 with the file's third record. The second 13 gets nothing, as only the first
// record of a number is paired, and 7 has no partner. The empty and "-" counters stand on both
// sides; were they paired, records 1 and 4 would read "2".
TEST_F(RecuperarVariable, CountersPairTheFirstRecordOfEachWholeNumberAndMissingCountersPairNone) {
    Actual({"13", "", "5", "13", "-", "7"});
    TAnaVarArc d;
    d.Fichero = Fichero({"12,6", "", "5", "-", "8"});
    d.Variable = "SEXO";
    d.Destino = "S";
    d.UsarContador = true;
    d.ContadorActual = "NUM";
    d.ContadorArchivo = "CONT";
    ASSERT_FALSE(d.Aceptar().has_value());
    EXPECT_EQ(Columna(d.Creada()), (std::vector<std::string>{"1", "", "1", "", "", ""}));
}

TEST_F(RecuperarVariable, ALogicalVariableGetsItsDefinitionAndNoData) {
    Actual({"1", "2"});
    TAnaVarArc d;
    d.Fichero = Fichero({"1", "2"});
    d.Variable = "L";
    d.Destino = "L2";
    ASSERT_FALSE(d.Aceptar().has_value());
    // 16 is the type the file's L was created with, so the definition came across even though both
    // records stay empty.
    EXPECT_EQ(E().Variable(d.Creada())->TipoVisual(), 16);
    EXPECT_EQ(Columna(d.Creada()), (std::vector<std::string>{"", ""}));
}

TEST_F(RecuperarVariable, TheChecksRefuseInTheirOrderAndFocusTheirField) {
    Actual({"1"});
    // The address is kept to prove at the end that reading the other file did not swap the current
    // study.
    const TEstudi* actual = &EstudioActual();
    const std::string fichero = Fichero({"1"});
    // This file exists, so it passes the check for a missing file and fails only when its
    // variables are loaded.
    const std::string texto = Escribir("texto.kcx", "no es un estudio");
    using C = CampoAnaVarArc;
    // Each row spoils a request in one place, so the message names the check that stopped it. In
    // the last row NUM is refused as destination because the current study already has it.
    struct Caso {
        std::string fichero, variable, destino;
        bool contador;
        std::string actual, archivo, error;
        C campo;
    } casos[] = {
        {"", "EDAD", "X", false, "", "", "Debe definir el nombre del archivo", C::Archivo},
        {Ruta("no.kcx"), "EDAD", "X", false, "", "", "No se encuentra el archivo \r" + Ruta("no.kcx"), C::Archivo},
        {fichero, "", "X", false, "", "", "Debe definir la variable a añadir", C::Archivo},
        {texto, "EDAD", "X", false, "", "", "No se pueden cargar las variables del archivo\r" + texto, C::Archivo},
        {fichero, "PESO", "X", false, "", "", "No se encuentra la variable\rPESO en el archivo\r" + fichero, C::Archivo},
        {fichero, "EDAD", "X", true, "", "CONT", "Debe definir la variable de contraste del estudio actual", C::ContadorActual},
        {fichero, "EDAD", "X", true, "NADA", "CONT", "La variable de contraste del estudio actual no se encuentra",
         C::ContadorActual},
        {fichero, "EDAD", "X", true, "NUM", "", "Debe definir la variable de contraste del archivo", C::ContadorArchivo},
        {fichero, "EDAD", "X", true, "NUM", "NADA", "La variable de contraste del archivo no se encuentra",
         C::ContadorArchivo},
        {fichero, "EDAD", "", false, "", "", "Debe definir la variable de destino", C::Archivo},
        {fichero, "EDAD", "NUM", false, "", "", "La variable de destino debe ser nueva", C::Archivo},
    };
    for (const Caso& c : casos) {
        TAnaVarArc d;
        d.Fichero = c.fichero;
        d.Variable = c.variable;
        d.Destino = c.destino;
        d.UsarContador = c.contador;
        d.ContadorActual = c.actual;
        d.ContadorArchivo = c.archivo;
        // The result must hold a field and the right one: an accepted request returns no value and
        // fails here too.
        EXPECT_EQ(d.Aceptar(), c.campo) << c.error;
        EXPECT_EQ(Errores().back(), "Recuperar variable|" + c.error);
        // NUM stays the only variable: a refusal comes before anything is created.
        EXPECT_EQ(NumVariables(), 1);
    }
    EXPECT_EQ(&EstudioActual(), actual) << "the file is read without becoming current";
    EXPECT_FALSE(EstudioModificado());
}

TEST_F(RecuperarVariable, ThePickerListsEachVariableWithItsTypeName) {
    TEstudi f;
    f.CrearVariable("EDAD", 3);
    f.CrearVariable("M", 2);
    std::string metrica;
    std::string multiple;
    // The type names are asked for instead of spelled out, so the test fixes the layout, name, tab
    // and type name, but not the wording of the types.
    NombreTipoVariable(3, metrica);
    NombreTipoVariable(2, multiple);
    EXPECT_EQ(LineasVariablesFichero(f), (std::vector<std::string>{"EDAD\t" + metrica, "M\t" + multiple}));
    EXPECT_EQ(NombreDeLineaVariable("EDAD\t" + metrica), "EDAD");
}

class CopiaConDatos : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        Valores(Variable("EDAD", 3), {"30", "41", "52"});
        AnadirCodigo(E(), 0, "Joven", "0_35");
        Valores(Variable("PESO", 3), {"", "", ""});
        Valores(Variable("M", 2), {"1;2", "-", "3"});
        Valores(Variable("F", 6), {"", "", ""});
        // PESO, at position 1, was created with empty texts and gets its numbers here: 60.123456,
        // 61.123456 and 62.123456.
        for (int r = 0; r < 3; ++r) E().EscribirValorNumerico(r, 1, 60.0 + r + 0.123456);
    }
};

TEST_F(CopiaConDatos, CopiesTakeFreeNamesTheCodesAndEveryRecordWhateverTheSelection) {
    // Only the first record meets the condition, yet the copies below must hold all three.
    ASSERT_TRUE(E().Seleccionar("EDAD=30", ""));
    TCopVarDat d;
    d.Variables = {"EDAD", "PESO", "M"};
    ASSERT_TRUE(d.Aceptar());
    // Fatal on a mismatch, because the next lines index into Copias().
    ASSERT_EQ(d.Copias().size(), 3u);
    // Four variables and three copies. The copies go to the end in the order requested, so EDAD's
    // is at 4, PESO's at 5 and M's at 6.
    EXPECT_EQ(NumVariables(), 7);
    const int edad = E().IndiceVariable(d.Copias()[0]);
    EXPECT_EQ(edad, 4);
    EXPECT_NE(d.Copias()[0], "EDAD");
    EXPECT_EQ(Columna(edad), Columna(0));
    EXPECT_EQ(TextoCodigo(E(), edad, 0), "Joven");
    EXPECT_DOUBLE_EQ(E().ValorNumerico(2, 5), 62.123456) << "values go as stored, not as shown";
    EXPECT_EQ(Columna(6), (std::vector<std::string>{"1;2", "-", "3"}));
    EXPECT_EQ(historico_->Acciones().back().codigo, 14);
    EXPECT_EQ(historico_->Acciones().back().titulo, "Copiar variables con datos");
}

TEST_F(CopiaConDatos, TheSettingsTextSkipsNamesThatAreGoneOrNotOffered) {
    TCopVarDat d;
    d.Variables = {"EDAD", "M"};
    EXPECT_EQ(d.Texto(), "COPIA DE VARIABLE CON DATOS\n\nVariables a copiar\nEDAD\nM\n#\n");
    LectorParametros l;
    // The list ends at "#", so PESO after it is not read. NADA is dropped with a notice, while F
    // exists but is not offered for copying and is dropped without one. The blank line that
    // Texto() writes after the title may be absent.
    l.AbrirTexto("COPIA DE VARIABLE CON DATOS\nVariables a copiar\nEDAD\nNADA\nF\nM\n#\nPESO\n");
    TCopVarDat leido;
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Variables, (std::vector<std::string>{"EDAD", "M"}));
    EXPECT_EQ(Avisos(TipoAviso::Informacion),
              (std::vector<std::string>{"Copiar variable con datos (duplicar)|La variable NADA no existe"}));
    struct Caso {
        // The first message has two spaces because the text is opened without a file name, which
        // would stand between them.
        std::string texto, error;
    } casos[] = {
        {"Fusionar estudios\n", "El archivo  no contiene información de copia de variables con datos"},
        {"COPIA DE VARIABLE CON DATOS\nVariables\n", "No se encuentran las variables a copiar"},
    };
    for (const Caso& c : casos) {
        LectorParametros m;
        m.AbrirTexto(c.texto);
        EXPECT_FALSE(leido.Leer(m));
        EXPECT_EQ(Errores().back(), "Copiar variable con datos (duplicar)|" + c.error);
    }
    TCopVarDat vacio;
    EXPECT_FALSE(vacio.Aceptar());
    EXPECT_EQ(Errores().back(), "Copiar variable con datos (duplicar)|Al menos deben haber una variable");
    // Neither the refused readings nor the refused copy added a variable to the four of the
    // fixture.
    EXPECT_EQ(NumVariables(), 4);
}

}  // namespace

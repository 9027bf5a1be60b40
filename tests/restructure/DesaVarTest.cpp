// "Desarrollar variables" without its windows: one new variable per code of
// the battery's list holding the battery variables that took it, the marks
// of records outside the selection and of records where none did, the codes
// dialog's choices, the checks (stem + i variables included), the selection
// of the user kept, and the two-part settings text.
#include <string>
#include <vector>

#include "../transform/TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/Misc.h"
#include "restructure/DesaVar.h"
#include "shell/ShellServices.h"

namespace {

// Builds a battery of three variables that share one list of three codes, over four records with
// two marks and one empty value. TDesaVar turns the table round: each code becomes a variable
// whose answers are the places of the battery variables holding that code. The tests go from a
// plain accept to the choices of the codes dialog, then to filters, refusals and the settings
// text, and most start from the request filled in by Bateria.
class DesaVar : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        for (const char* n : {"A", "B", "C"}) Codificada(n, 1, {{"Good", "1"}, {"Fair", "2"}, {"Bad", "3"}});
        // Reading down the columns gives the expected results: the first record is 1, 3, 1, so
        // code 1 was taken by the first and third variables and code 3 by the second.
        Valores(IndiceVariable("A"), {"1", "2", "-", "1"});
        Valores(IndiceVariable("B"), {"3", "2", "&", ""});
        Valores(IndiceVariable("C"), {"1", "3", "2", "1"});
    }
    void Codificada(const std::string& nombre, int tipo, std::vector<std::pair<std::string, std::string>> codigos) {
        const int i = Variable(nombre, tipo);
        for (const auto& [etiqueta, definicion] : codigos) VariablePorIndice(i)->Objeto->AnadirCodigo(etiqueta, definicion);
    }
    std::vector<std::string> Codigos(const std::string& variable) {
        std::vector<std::string> c;
        const TVariable& v = *VariablePorIndice(IndiceVariable(variable))->Objeto;
        for (int i = 0; i < v.NumCodigos(); ++i) c.push_back(v.DefinicionCodigo(i) + " " + v.EtiquetaCodigo(i));
        return c;
    }
    // Hides the inherited version that takes an index, so the call inside has to name the base
    // class or it would look for the variable by name again.
    std::vector<std::string> Columna(const std::string& variable) {
        return TransformPrueba::Columna(IndiceVariable(variable));
    }
    // Sets the battery, the stem of the new names and the result type; the other fields keep their
    // defaults, among them no replacing. Results are named stem plus number: PRF1, PRF2, PRF3.
    static void Bateria(TDesaVar& d, int tipo) {
        d.Bateria = {"A", "B", "C"};
        d.Destino = "PRF";
        d.TipoResultado = tipo;
    }
};

TEST_F(DesaVar, EachCodeGetsAVariableNamingTheBatteryVariablesThatTookIt) {
    TDesaVar d;
    Bateria(d, 2);
    ASSERT_TRUE(d.Aceptar());
    // For code 1 the third record has "-", "&" and 2: no variable took the code, so it gets "&".
    // Marks in the battery are not carried over, and the empty value in the last record does not
    // stop the answer "1;3".
    EXPECT_EQ(Columna("PRF1"), (std::vector<std::string>{"1;3", "&", "&", "1;3"}));
    EXPECT_EQ(Columna("PRF2"), (std::vector<std::string>{"&", "1;2", "3", "&"}));
    EXPECT_EQ(Columna("PRF3"), (std::vector<std::string>{"2", "3", "&", "&"}));
    EXPECT_EQ(Codigos("PRF1"), (std::vector<std::string>{"1 A", "2 B", "3 C"}));
    // The label is the extra text, a space and the code's label. With no extra text the space in
    // front remains.
    EXPECT_EQ(VariablePorIndice(IndiceVariable("PRF1"))->Objeto->Texto(), " Good");
    EXPECT_EQ(VariablePorIndice(IndiceVariable("PRF3"))->Objeto->TipoVisual(), 2);
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 16);

    // A single-valued result keeps the last battery variable that took the code.
    TDesaVar c;
    Bateria(c, 1);
    c.Destino = "CAT";
    ASSERT_TRUE(c.Aceptar());
    // Where the multiple result held "1;3" this one holds 3, and "1;2" becomes 2.
    EXPECT_EQ(Columna("CAT1"), (std::vector<std::string>{"3", "&", "&", "3"}));
    EXPECT_EQ(Columna("CAT2"), (std::vector<std::string>{"&", "2", "3", "&"}));
}

TEST_F(DesaVar, TheCodesDialogChoosesCodesDefinitionsAndLabels) {
    struct Caso {
        TCodigosDesarrollo codigos;
        std::vector<std::string> variables;  // the columns of PRF1, PRF2, ... in order
        std::vector<std::string> etiquetas;
        std::vector<std::string> codigosPrf1;
    } casos[] = {
        {{.Eleccion = EleccionDesaCod::Seleccionados, .Seleccion = "2_3", .Elegidos = {2, 1}},
         {"&|1;2|3|&", "2|3|&|&"},
         {" Fair", " Bad"},
         {"1 A", "2 B", "3 C"}},
        {{.TextoExtra = "Rated", .Filas = {{"Alpha", "10_19"}, {"Beta", "_20"}, {"Gamma", "30"}}},
         {"10;30|&|&|10;30", "&|10;20|30|&", "20|30|&|&"},
         {"Rated Good", "Rated Fair", "Rated Bad"},
         {"10_19 Alpha", "_20 Beta", "30 Gamma"}},
        {{.TextoExtra = "Rated", .Eleccion = EleccionDesaCod::TextoComoCodigo},
         {},
         {"Good", "Fair", "Bad"},
         {"1 A", "2 B", "3 C"}},
    };
    // The first case chooses codes as zero-based places in any order, {2, 1}, and the variables
    // still come out in code order and are numbered from 1 without gaps: the first is Fair, not
    // the variable of code 2. In the second, a range is written as its first value, so 10_19 puts
    // 10 in the data and _20 puts 20. In the third the extra text is ignored and the bare label is
    // used.
    int n = 0;
    for (const Caso& c : casos) {
        TDesaVar d;
    Bateria(d, 2);
        // Each case gets its own stem, PRFA, PRFB and PRFC, so results of an earlier case cannot
        // be mistaken for those of the current one.
        d.Destino = "PRF" + std::string(1, static_cast<char>('A' + n++));
        d.EditarCodigos = [&c](TCodigosDesarrollo& codigos) {
            // The dialog is handed its default rows. Copying the case over them would lose them,
            // so they are put back when the case gives no rows of its own.
            const auto filas = codigos.Filas;
            codigos = c.codigos;
            if (codigos.Filas.empty()) codigos.Filas = filas;
            return true;
        };
        ASSERT_TRUE(d.Aceptar()) << d.Destino;
        for (std::size_t i = 0; i < c.etiquetas.size(); ++i) {
            const std::string nombre = d.Destino + std::to_string(i + 1);
            ASSERT_GE(IndiceVariable(nombre), 0) << nombre;
            EXPECT_EQ(VariablePorIndice(IndiceVariable(nombre))->Objeto->Texto(), c.etiquetas[i]) << nombre;
            // A case with no expected columns checks labels and codes alone.
            if (i < c.variables.size()) {
                std::string unida;
                for (const std::string& v : Columna(nombre)) unida += (unida.empty() ? "" : "|") + v;
                EXPECT_EQ(unida, c.variables[i]) << nombre;
            }
        }
        // The number after the last expected one must not exist. With two codes chosen, a third
        // variable would mean that the choice was ignored.
        EXPECT_LT(IndiceVariable(d.Destino + std::to_string(c.etiquetas.size() + 1)), 0) << d.Destino;
        EXPECT_EQ(Codigos(d.Destino + "1"), c.codigosPrf1) << d.Destino;
    }
}

TEST_F(DesaVar, RecordsOutsideTheSelectionGetADashAndTheUserSelectionComesBack) {
    // C=1 holds for the first and last records, and so does the filter A=1 used below. The count
    // alone could not tell which selection is in force at the end, so the condition and its
    // description are compared too.
    Seleccionar("C=1", "Los buenos");
    {
        // The block ends the life of the dialog object before the checks after it, which expect
        // the user's selection to be back.
        TDesaVar d;
    Bateria(d, 2);
        EXPECT_EQ(NumRegistrosSeleccionados(), 4) << "the dialog starts from every record";
        d.Filtro = "A=1";
        ASSERT_TRUE(d.Aplicar());
        EXPECT_EQ(d.LineaCasos, "Seleccionados 2 de 4, 50%");
        ASSERT_TRUE(d.Aceptar());
        // "-" marks a record outside the filter and "&" one inside it where no battery variable
        // took the code. The second record shows the difference, since without the filter it would
        // hold "1;2".
        EXPECT_EQ(Columna("PRF2"), (std::vector<std::string>{"&", "-", "-", "&"}));
        EXPECT_EQ(Columna("PRF1"), (std::vector<std::string>{"1;3", "-", "-", "1;3"}));
        // An unfinished condition is refused by Aplicar with the same message that Aceptar gives
        // for it in the test of refusals.
        d.Filtro = "A=";
        EXPECT_FALSE(d.Aplicar());
        EXPECT_EQ(Errores().back(), "Transponer|La condición de filtro no es correcta");
    }
    EXPECT_EQ(CondicionSeleccion(), "C=1");
    EXPECT_EQ(DescripcionSeleccion(), "Los buenos");
    EXPECT_EQ(NumRegistrosSeleccionados(), 2);
}

TEST_F(DesaVar, ARefusedAcceptSaysWhyAndCreatesNothing) {
    Codificada("D", 1, {{"Good", "1"}, {"Fair", "2"}});
    Variable("TOMADA", 1);
    // PRF2 is a result name that is already taken although the stem PRF is free. Its values are
    // compared at the end to show that a refused accept wrote nothing into it.
    Valores(Variable("PRF2", 1), {"1", "1", "1", "1"});
    // MUL has the default result type and passes the check on the stem, but MUL1 does not, so the
    // refusal has to come from the numbered name.
    Variable("MUL", 2);
    Variable("MUL1", 1);
    struct Caso {
        std::vector<std::string> bateria;
        std::string destino;
        bool sustituir;
        std::string filtro;
        std::string error;
    } casos[] = {
        {{"A"}, "NUEVA", false, "", "Transponer|Al menos deben haber dos variables a desarrollar"},
        {{"A", "B"}, "", false, "", "Transponer|Debe definir la variable destino"},
        {{"A", "B"}, "TOMADA", false, "", "Transponer|La variable destino debe ser nueva"},
        {{"A", "B"}, "1X", false, "", "Transponer|Debe definir un nombre correcto para la variable"},
        {{"A", "B"}, "TOMADA", true, "", "Transponer|La variable TOMADA no tiene el tipo apropiado"},
        {{"A", "D"}, "NUEVA", false, "", "Transponer|Todas las variables a desarrollar deben tener el mismo número de códigos"},
        {{"A", "B"}, "NUEVA", false, "A=", "Transponer|La condición de filtro no es correcta"},
        // The variables the work would write: taken only when allowed, and of the chosen type.
        {{"A", "B"}, "PRF", false, "", "Transponer|La variable PRF2 ya existe"},
        {{"A", "B"}, "MUL", true, "", "Transponer|La variable MUL1 no tiene el tipo apropiado"},
    };
    const int variables = NumVariables();
    for (const Caso& c : casos) {
        TDesaVar d;
        d.Bateria = c.bateria;
        d.Destino = c.destino;
        d.Sustituir = c.sustituir;
        d.Filtro = c.filtro;
        EXPECT_FALSE(d.Aceptar()) << c.error;
        EXPECT_EQ(Errores().back(), c.error);
        // PRF1 would be free to create when PRF2 is refused, so an unchanged count shows that the
        // accept leaves no partial work behind.
        EXPECT_EQ(NumVariables(), variables) << c.error;
    }
    EXPECT_EQ(Columna("PRF2"), (std::vector<std::string>{"1", "1", "1", "1"}));
    EXPECT_TRUE(historico_->Acciones().empty());

    TDesaVar cancelado;
    Bateria(cancelado, 2);
    // PRF2 still exists and replacing is off, yet the outcome is a cancel: the dialog is asked
    // before the numbered names are checked. Cancelado tells this case from a refusal, as Aceptar
    // returns false for both.
    cancelado.EditarCodigos = [](TCodigosDesarrollo&) { return false; };
    EXPECT_FALSE(cancelado.Aceptar());
    EXPECT_TRUE(cancelado.Cancelado());
    EXPECT_EQ(NumVariables(), variables);
}

TEST_F(DesaVar, TheCodesDialogRefusesBadDefinitionsAndWritesSelectionTexts) {
    // Zero-based places become one-based numbers, sorted, with neighbours joined by "_" and the
    // rest separated by ";". So {6, 3, 4} is put in order as 4, 5, 7 and written "4_5;7".
    EXPECT_EQ(TextoSeleccionCodigos({0, 1, 2, 4}), "1_3;5");
    EXPECT_EQ(TextoSeleccionCodigos({6, 3, 4}), "4_5;7");
    EXPECT_EQ(TextoSeleccionCodigos({1}), "2");
    // For a range open at the start there is no first value, so its end is used: "_5" gives 5.
    for (const auto& [definicion, primero] :
         std::vector<std::pair<std::string, std::string>>{{"1_3", "1"}, {"_5", "5"}, {"7", "7"}})
        EXPECT_EQ(PrimerValorDefinicion(definicion), primero);

    TCodigosDesarrollo c = CodigosDesarrolloPorDefecto({"A", "B"});
    EXPECT_EQ(c.Filas, (std::vector<TFilaDesaCod>{{"A", "1"}, {"B", "2"}}));
    // An empty result means the codes are accepted; a refusal carries the row at fault, counted
    // from 1.
    EXPECT_FALSE(ValidarCodigosDesarrollo(c, 2));
    // The separator is taken from TMisc so that the number is valid under whatever decimal sign is
    // set. 2.5 is then refused for result type 1 and accepted for type 3, so the type decides and
    // not the spelling.
    c.Filas[1].codigos = "2" + TMisc::SeparadorDecimal() + "5";
    const auto rechazo = ValidarCodigosDesarrollo(c, 1);
    ASSERT_TRUE(rechazo);
    EXPECT_EQ(rechazo->fila, 2);
    EXPECT_EQ(Errores().back(), "Códigos y Texto extra|Definición de código incorrecta");
    EXPECT_FALSE(ValidarCodigosDesarrollo(c, 3));
    c.Eleccion = EleccionDesaCod::Seleccionados;
    // The same rows passed a moment ago; what fails now is choosing by selection with nothing
    // selected.
    EXPECT_TRUE(ValidarCodigosDesarrollo(c, 3));
    EXPECT_EQ(Errores().back(), "Códigos y Texto extra|Hay que seleccionar los códigos");
}

TEST_F(DesaVar, TheSettingsTextReadsBackAndTheCodesPartFollowsASave) {
    TDesaVar d;
    // Type 4 is written as the word NumOrd, and the filter goes on a line of its own behind a "#".
    Bateria(d, 4);
    d.Filtro = "A=1";
    d.Sustituir = true;
    const std::string texto =
        "Desarrollar variables\n\nFiltro\n#A=1\nNumOrd\nVariables a desarrollar\nA\nB\nC\n\nVariable destino\nPRF\n"
        "SUSTIT=1\n";
    EXPECT_EQ(d.Texto(), texto);

    TDesaVar leido;
    LectorParametros l;
    l.AbrirTexto("Desarrollar variables\n\nFiltro\n#A=1\nNumOrd\nVariables a desarrollar\nA\nOTRA\nB\nC\n\n"
                 "Variable destino\nPRF\nSUSTIT=1\n");
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Texto(), texto);
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(), "Transponer|La variable OTRA no existe");
    EXPECT_EQ(NumRegistrosSeleccionados(), 4) << "a filter read is shown, not applied";

    const struct {
        std::string texto;
        std::string error;
    } fallos[] = {
        {"Anidar\n", "Transponer|El archivo  no contiene información de desarrollar variables"},
        {"Desarrollar variables\nCatNom\n", "Transponer|No se encontró el filtro a aplicar"},
        {"Desarrollar variables\nFiltro\n#\nMulti\nA\n", "Transponer|No se encuentran las variables a desarrollar"},
        {"Desarrollar variables\nFiltro\n#\nMulti\nVariables a desarrollar\nA\n",
         "Transponer|No se encuentra la variable destino"},
        {"Desarrollar variables\nFiltro\nÉDAD>1\nMulti\n", "Transponer|La línea 3 del archivo  no es correcta"},
    };
    for (const auto& f : fallos) {
        LectorParametros m;
        m.AbrirTexto(f.texto);
        EXPECT_FALSE(leido.Leer(m)) << f.texto;
        EXPECT_EQ(Errores().back(), f.error);
    }

    // Saved while open, the codes dialog appends its part; opened again, it starts from it.
    TDesaVar guardado;
    Bateria(guardado, 2);
    // The name returned by Guardar is also remembered by the object: the accept below adds the
    // codes part to this file without being given the path again.
    const std::string fichero = guardado.Guardar(Ruta("desa.txt"));
    ASSERT_EQ(fichero, Ruta("desa.txt"));
    guardado.EditarCodigos = [](TCodigosDesarrollo& c) {
        c.TextoExtra = "Marca";
        c.Filas[0].nombre = "Alfa";
        c.Eleccion = EleccionDesaCod::Seleccionados;
        c.Elegidos = {0};
        c.Seleccion = "1";
        return true;
    };
    ASSERT_TRUE(guardado.Aceptar());
    // The 9 is the length of "SUSTIT=0" and its line end, so the comparison starts exactly at the
    // part that was appended. Each row is written as two lines, name and code, and the edited Alfa
    // replaces A.
    EXPECT_EQ(Leer(fichero).substr(Leer(fichero).find("SUSTIT=0\n") + 9),
              "Texto extra\nMarca\nDesarrollar\n0\n1\n1\nAlfa\n1\nB\n2\nC\n3\n");
    TDesaVar abierto;
    ASSERT_TRUE(abierto.Abrir(fichero));
    // The part read from the file takes the place of the defaults, which would offer A as the
    // first name.
    const TCodigosDesarrollo inicio = abierto.CodigosIniciales();
    EXPECT_EQ(inicio.TextoExtra, "Marca");
    EXPECT_EQ(inicio.Eleccion, EleccionDesaCod::Seleccionados);
    EXPECT_EQ(inicio.Seleccion, "1");
    EXPECT_TRUE(inicio.Elegidos.empty()) << "a selection read chooses nothing";
    EXPECT_EQ(inicio.Filas[0], (TFilaDesaCod{"Alfa", "1"}));
    EXPECT_EQ(guardado.Guardar(Ruta("desa.txt")), Ruta("desa001.txt")) << "an existing file is kept";
}

}  // namespace

// "Calcular variables" with its rows run together over blocks of records gives
// what the rows give run one after the other over every record: each case runs
// on two equal studies, once each way, and every value of every variable, the
// selection and the run's result must agree. The cases also state which grids
// can go together.
#include <string>
#include <utility>
#include <vector>

#include "TransformPrueba.h"
#include "transform/CalVar.h"

namespace {

// More records than one block, the last block short.
constexpr int kRegistros = 4096 + 700;
constexpr int kFijas = 5;  // the variables of the study

class CalVarJuntas : public TransformPrueba {
protected:
    // A numeric 0 to 6 with marks and empty values, B categorical 1 to 5 with
    // marks, C numeric 0 to 3, T numeric with marks, F numeric of many values
    // (full storage) with marks; every fourth record from inactivos on
    // inactive.
    // The same study again for each run: the targets a run made are deleted
    // and every value and flag written anew.
    void Estudio(int inactivos = 0) {
        if (NumVariables() == 0) {
            for (const auto& [nombre, tipo] : {std::pair{"A", 3}, {"B", 1}, {"C", 3}, {"T", 3}, {"F", 3}})
                Variable(nombre, tipo);
            E().AnadirRegistros(kRegistros);
        }
        while (NumVariables() > kFijas) EliminarVariable(NumVariables() - 1);
        for (int r = 0; r < kRegistros; ++r) E().MarcarSeleccionado(r, true);
        const char* marcas[] = {"-", "", "&", "+"};
        for (int r = 0; r < kRegistros; ++r) {
            E().EscribirValor(r, 0, r % 11 == 0 ? marcas[(r / 11) % 4] : std::to_string(r % 7));
            E().EscribirValor(r, 1, r % 13 == 0 ? marcas[(r / 13) % 4] : std::to_string(r % 5 + 1));
            E().EscribirValor(r, 2, std::to_string(r % 4));
            E().EscribirValor(r, 3, r % 17 == 0 ? marcas[(r / 17) % 4] : std::to_string(r % 9));
            if (r % 19 == 0) E().EscribirValor(r, 4, marcas[(r / 19) % 4]);
            else E().EscribirValorNumerico(r, 4, r * 0.37 - 40.0);
        }
        for (int r = inactivos + (4 - inactivos % 4) % 4; r < kRegistros; r += 4) E().MarcarSeleccionado(r, false);
        E().RecontarSeleccionados();
    }

    struct Corrida {
        std::vector<std::vector<std::string>> valores;
        std::vector<bool> seleccion;
        bool exito = false;
        int fallidas = 0;
        bool juntas = false;
    };

    Corrida Correr(const std::vector<TFilaCalVar>& filas, bool juntas, int inactivos) {
        Estudio(inactivos);
        TCalVar calvar;
        calvar.Filas = filas;
        calvar.FilasJuntas(juntas);
        EXPECT_TRUE(calvar.Aceptar()) << ::testing::PrintToString(Errores());
        Corrida c;
        for (int v = 0; v < NumVariables(); ++v) c.valores.push_back(Columna(v));
        for (int r = 0; r < kRegistros; ++r) c.seleccion.push_back(E().RegistroSeleccionado(r));
        c.exito = calvar.Resultado().exito;
        c.fallidas = calvar.Resultado().filasFallidas;
        c.juntas = calvar.Resultado().juntas;
        return c;
    }
};

TEST_F(CalVarJuntas, RowsRunTogetherGiveWhatTheyGiveOneAfterTheOther) {
    struct Caso {
        const char* nombre;
        std::vector<TFilaCalVar> filas;
        bool juntas;
        int inactivos = 0;  // every fourth record from this one on inactive
    };
    const std::vector<Caso> casos = {
        {"overlapping conditions on one target, the second reading the first's writes",
         {{"T", "A+C", "B>2"}, {"T", "T*2", "B<4"}},
         true},
        {"a repeated condition keeps the records taken before the row above wrote",
         {{"C", "C+1", "C<2"}, {"C", "C+10", "C<2"}},
         true},
        {"a condition taken again after a row without one sees the new values",
         {{"C", "C+1", "C<2"}, {"T", "C", ""}, {"C", "C+1", "C<2"}},
         true},
        {"a new target read by the condition of a later row",
         {{"N", "A*2", ""}, {"C", "N-C", "N>4"}, {"N", "N+C", "C<0"}},
         true},
        {"missing values, marks and division by zero stored empty",
         {{"T", "A/C", ""}, {"A", "T+C", "T>1"}, {"M", "(A-T)*C", "A<>T"}},
         true},
        {"every comparison of a condition",
         {{"T", "1", "A=3"}, {"T", "2", "A<>3"}, {"T", "T+3", "B<3"}, {"T", "T+4", "B<=3"}, {"T", "T+5", "C>=2"}},
         true},
        {"a function carrying a value from record to record runs row by row",
         {{"T", "ACUMULADO(A)", "B>1"}, {"C", "T+C", "C<3"}},
         false},
        {"every record active: new targets no row reads, one with empty results",
         {{"N", "F*2+A", ""}, {"M", "F/C", ""}},
         true,
         kRegistros},
        {"records inactive from part-way through the first stretch on",
         {{"N", "F-A", ""}, {"T", "T+F", "B>2"}, {"M", "A/C", ""}},
         true,
         1000},
        {"records inactive in the second stretch only",
         {{"N", "(F+A)*2", ""}, {"A", "A+F", "C<2"}},
         true,
         4096 + 300},
        {"a full column read and written",
         {{"F", "F*3-A", ""}, {"N", "F+1", "A>2"}},
         true,
         kRegistros},
    };
    Estudio();
    std::vector<std::vector<std::string>> inicial;
    for (int v = 0; v < NumVariables(); ++v) inicial.push_back(Columna(v));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const Corrida fila = Correr(caso.filas, false, caso.inactivos);
        const Corrida juntas = Correr(caso.filas, true, caso.inactivos);
        EXPECT_FALSE(fila.juntas);
        EXPECT_EQ(juntas.juntas, caso.juntas);
        EXPECT_TRUE(juntas.exito);
        EXPECT_EQ(juntas.fallidas, fila.fallidas);
        EXPECT_EQ(juntas.exito, fila.exito);
        EXPECT_EQ(juntas.seleccion, fila.seleccion);
        ASSERT_EQ(juntas.valores.size(), fila.valores.size());
        for (std::size_t v = 0; v < fila.valores.size(); ++v) {
            SCOPED_TRACE(v);
            EXPECT_EQ(juntas.valores[v], fila.valores[v]);
        }
        // The case does change the study, so agreeing says something.
        EXPECT_NE(fila.valores, inicial);
    }
}

}  // namespace

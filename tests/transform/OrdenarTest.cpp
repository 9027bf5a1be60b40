// Sorting the records through the dialog's engine: the set-apart answers in
// both directions, several keys, text and date keys, the selection applied
// again afterwards and the refusal without keys.
#include <string>
#include <vector>

#include "TransformPrueba.h"
#include "study/ServiciosRejilla.h"
#include "transform/Ordenar.h"

namespace {

// Clave numbers the records in ID, so a test can follow whole records and not just the sorted
// column. Ordenar runs the dialog with the given keys, and its result tells whether the sort was
// accepted.
class OrdenarRegistrosDialogo : public TransformPrueba {
protected:
    // Records identified by ID 1..n, with one key column.
    int Clave(const std::string& nombre, int tipo, const std::vector<std::string>& valores) {
        // ID is made only on the first call and takes its length from those values, so later keys
        // should have the same number of records.
        if (IndiceVariable("ID") < 0) {
            const int id = Variable("ID", 3);
            std::vector<std::string> ids;
            for (std::size_t k = 0; k < valores.size(); ++k) ids.push_back(std::to_string(k + 1));
            Valores(id, ids);
        }
        const int v = Variable(nombre, tipo);
        Valores(v, valores);
        return v;
    }
    bool Ordenar(std::vector<int> claves, bool ascendente) {
        TOrdenar o;
        o.Claves = std::move(claves);
        o.Ascendente = ascendente;
        return o.Aceptar();
    }
};

TEST_F(OrdenarRegistrosDialogo, SetApartAnswersFollowTheValuesAscendingAndLeadThemDescending) {
    struct Caso {
        const char* nombre;
        bool ascendente;
        std::vector<std::string> clave;
    };
    // The second case starts from the order left by the first. Descending is the exact mirror of
    // ascending, which brings the empty answer to the front.
    const std::vector<Caso> casos = {
        {"ascending", true, {"1", "2", "3", "&", "-", ""}},
        {"descending", false, {"", "-", "&", "3", "2", "1"}},
    };
    const int v = Clave("P1", 3, {"3", "&", "1", "", "-", "2"});
    for (const Caso& c : casos) {
        ASSERT_TRUE(Ordenar({v}, c.ascendente)) << c.nombre;
        EXPECT_EQ(Columna(v), c.clave) << c.nombre;
    }
    EXPECT_TRUE(EstudioModificado());
}

TEST_F(OrdenarRegistrosDialogo, RecordsEqualInTheFirstKeyFollowTheSecondInTheSameDirection) {
    const int a = Clave("A", 3, {"1", "2", "1", "2", "1"});
    const int b = Variable("B", 3);
    Valores(b, {"5", "7", "9", "6", "-"});
    const int id = IndiceVariable("ID");
    // The two records with A = 2 come first, ordered 7, 6. Among those with A = 1 the "-" leads,
    // then 9 and 5, because the second key also goes down. The identifiers become 2, 4, 5, 3, 1.
    ASSERT_TRUE(Ordenar({a, b}, false));
    EXPECT_EQ(Columna(a), (std::vector<std::string>{"2", "2", "1", "1", "1"}));
    EXPECT_EQ(Columna(b), (std::vector<std::string>{"7", "6", "-", "9", "5"}));
    EXPECT_EQ(Columna(id), (std::vector<std::string>{"2", "4", "5", "3", "1"}));
}

TEST_F(OrdenarRegistrosDialogo, TextKeysSortByCharacterCodeAndDateTimeKeysByTheirInstant) {
    const int texto = Clave("NOMBRE", 5, {"a", "B", "Ñ", "A"});
    ASSERT_TRUE(Ordenar({texto}, true));
    // Capitals come before small letters, so B stands before a, and Ñ has a higher code than all
    // the plain letters.
    EXPECT_EQ(Columna(texto), (std::vector<std::string>{"A", "B", "a", "Ñ"}));

    const int momento = Variable("MOMENTO", 8);
    Valores(momento, {"02/01/2024 10:00:00", "01/01/2024 23:00:00", "", "02/01/2024 09:30:00"});
    // The values are read back first, so the comparison uses the form in which the column shows
    // them.
    const std::vector<std::string> antes = Columna(momento);
    ASSERT_TRUE(Ordenar({momento}, true));
    // 23:00 on the first day precedes 09:30 on the second: the time alone would put it last. The
    // empty value closes the ascending order.
    EXPECT_EQ(Columna(momento), (std::vector<std::string>{antes[1], antes[3], antes[0], ""}));
}

TEST_F(OrdenarRegistrosDialogo, TheSelectionConditionIsAppliedAgainAndUnselectedRecordsMoveToo) {
    const int v = Clave("P1", 3, {"4", "1", "3", "2"});
    Seleccionar("P1>2", "altos");
    ASSERT_EQ(NumRegistrosSeleccionados(), 2);
    // Both flags start opposite to what is expected, so only a real call with false can satisfy
    // the checks.
    bool redibujada = false;
    bool remapeo = true;
    const FuncionActualizarRejilla anterior = InstalarActualizarRejilla([&](bool remapear) {
        redibujada = true;
        remapeo = remapear;
    });
    ASSERT_TRUE(Ordenar({v}, true));
    // The installed function refers to local variables of this test, so the previous one must be
    // put back before they go out of scope.
    InstalarActualizarRejilla(anterior);
    EXPECT_EQ(Columna(v), (std::vector<std::string>{"1", "2", "3", "4"}));
    // 4 and 3 were selected at positions 0 and 2. After the sort they stand at 3 and 2, so the
    // marks must follow the condition and not the old positions.
    for (int r = 0; r < NumRegistros(); ++r) EXPECT_EQ(E().RegistroSeleccionado(r), r >= 2) << r;
    EXPECT_EQ(CondicionSeleccion(), "P1>2");
    EXPECT_TRUE(redibujada);
    EXPECT_FALSE(remapeo);
}

TEST_F(OrdenarRegistrosDialogo, WithoutKeysNothingMoves) {
    const int v = Clave("P1", 3, {"2", "1"});
    // Writing the values came first, so the flag is cleared to show that the refused sort does not
    // set it.
    MarcarModificado(false);
    EXPECT_FALSE(Ordenar({}, true));
    EXPECT_EQ(Errores(), (std::vector<std::string>{"Ordenar registros|Debe seleccionar las variables sobre las que ordenar"}));
    EXPECT_EQ(Columna(v), (std::vector<std::string>{"2", "1"}));
    EXPECT_FALSE(EstudioModificado());
}

}  // namespace

// The pass readers of every kind of variable give what the study's own
// per-record accessors give: the detailed codes, the numeric value, the
// rounded value and the valid responses with their per-code counts.
#include <gtest/gtest.h>

#include <cstring>
#include <span>

#include "../support/EstudioPrueba.h"
#include "model/CodComList.h"
#include "model/VariableMultiple.h"
#include "model/VariableValores.h"
#include "tabulation/LectorVariable.h"

namespace {

class LectorVariable : public ::testing::Test {
protected:
    // Reads each record through the reader and through the study and compares the two. The study's
    // functions work on the current record, which has to be set first, while the reader takes the
    // record number.
    void Comparar(int variable) {
        const std::unique_ptr<TCodComList> lista = CrearCodComList(variable);
        ASSERT_NE(lista, nullptr);
        const std::unique_ptr<TLectorVariable> lector = TLectorVariable::Crear(variable, *lista);
        const std::string nombre = p_.V(variable).Nombre();
        TRecuentoRespuestas recuento(p_.E());
        // The second round goes back to record 0 with the same reader, so anything it keeps from
        // one record to the next would show up.
        for (int pasada = 0; pasada < 2; ++pasada) {
            for (int r = 0; r < p_.E().NumRegistros(); ++r) {
                const std::span<const std::int32_t> codigos = lector->Codigos(r);
                const std::vector<std::int32_t> obtenidos(codigos.begin(), codigos.end());
                p_.E().FijarRegistroActual(r);
                EXPECT_EQ(obtenidos, CodigosDeValorDetalle(variable, *lista)->Items()) << nombre << " record " << r;
                EXPECT_EQ(lector->Valor(r), ValorNumericoActual(variable)) << nombre << " record " << r;
                EXPECT_EQ(lector->ValorRedondeado(r), ValorActualRedondeado(variable)) << nombre << " record " << r;
                recuento.Reiniciar(p_.E());
                const double esperadas = p_.E().ContarRespuestasActual(variable, recuento);
                // Such a record has no entry among the answers outside the codes, and back() needs
                // a list that is not empty.
                if (esperadas == 0.0 && recuento.FueraDeCodigos.empty()) continue;
                // This call has to come before FueraDeCodigos and Cuenta: those take no record
                // number and speak of the record counted last.
                EXPECT_EQ(lector->Respuestas(r), esperadas) << nombre << " record " << r;
                EXPECT_EQ(lector->FueraDeCodigos(), recuento.FueraDeCodigos.back()) << nombre << " record " << r;
                for (int c = 0; c < p_.V(variable).NumCodigos(); ++c)
                    EXPECT_EQ(lector->Cuenta(c), recuento.PorCodigo[static_cast<std::size_t>(variable)][static_cast<std::size_t>(c)])
                        << nombre << " record " << r << " code " << c;
            }
        }
    }

    EstudioPrueba p_;
};

TEST_F(LectorVariable, EveryKindReadsAsTheStudyDoes) {
    // Ranges overlap on purpose here and in NUM: a 1 belongs to both "uno" and "bajos", so a
    // reader must return several codes for a single value.
    const int cat = p_.Variable("CAT", 1, {{"uno", "1"}, {"bajos", "1_3"}, {"cinco", "5"}});
    const int num = p_.Variable("NUM", 3, {{"pocos", "_10"}, {"medio", "5_20"}, {"muchos", "20_"}});
    const int mul = p_.Variable("MUL", 2, {{"ab", "1;2"}, {"c", "3"}, {"d", "4_6"}});
    const int tex = p_.Variable("TEX", 5, {{"ana", "\"ANA\""}, {"de b a d", "\"B\"_\"D\""}});
    const int fec = p_.Variable("FEC", 6, {{"enero", "\"01/01/2020\"_\"31/01/2020\""}});
    const int exp = p_.Variable("EXPRE", 13, {{"par", "2;4;6"}});
    p_.V(exp).SetDecimales(0);
    // The cast to a reference throws if the variable is not a multiple one, so a wrong type fails
    // the test at once.
    dynamic_cast<TVariableMultiple&>(p_.V(mul)).SetCodigosNoMencion("6");
    // The rows mix plain answers, special marks and blanks with values that no code covers, such
    // as 7 in CAT, and with repeated answers such as "3;3;9".
    p_.Registros({{"1", "3,5", "1;2", "ANA", "15/01/2020"},
                  {"2", "12", "3;3;9", "BETA", "01/02/2020"},
                  {"5", "25", "", "", ""},
                  {"+", "", "+", "zzz", "+"},
                  {"&", "-", "4;6;2", "C", "-"},
                  {"-", "&", "9;8", "+", ""},
                  {"", "+", "-", "ANA", "31/01/2020"},
                  {"7", "5", "1;1;5", "D", "02/01/2020"}});
    p_.V(exp).SetTexto2("CAT*2");
    TIntegerList calcular;
    calcular.Anadir(exp);
    // The expression is calculated once the records are in place. CAT values 1 and 2 become 2 and
    // 4, which the code "par" holds, while 5 becomes 10 and falls outside it.
    p_.E().CalcularExpresiones(calcular, true);
    // The synonym reads the data of MUL under another name, which gives the reader one more kind
    // of variable to handle.
    const int sin = p_.E().CrearSinonimo("OTRA", false, VariablePorIndice(mul));
    for (int v : {cat, num, mul, tex, fec, exp, sin}) Comparar(v);
}

// A run's values, read as one block when its records follow one another and
// one by one when they do not, are the records' own, the blank mark past the
// column's end included; in compact and full storage.
TEST_F(LectorVariable, RunsOfValuesReadAsEachRecord) {
    const int cat = p_.Variable("CAT", 1, {{"uno", "1"}});
    const int num = p_.Variable("NUM", 3);
    const int ancho = p_.Variable("ANCHO", 3);
    // CAT is written up to record 649 and NUM up to 599, so the later records lie past the end of
    // their columns. ANCHO is written throughout with 700 different values, which keeps it out of
    // compact storage.
    for (int r = 0; r < 700; ++r) {
        p_.E().AnadirRegistro(false);
        if (r < 650) p_.E().EscribirValor(r, cat, r % 7 == 0 ? "+" : std::to_string(r % 5));
        if (r < 600) p_.E().EscribirValor(r, num, r % 11 == 0 ? "" : std::to_string(r % 9) + ",25");
        p_.E().EscribirValor(r, ancho, std::to_string(r) + ",5");
    }
    // These two checks guard the premise: if the storage chosen for the columns changed, the
    // comparison below would no longer cover both kinds.
    ASSERT_TRUE(dynamic_cast<const TVariableValores<std::int32_t>&>(p_.V(cat)).Columna().Compacta());
    ASSERT_FALSE(dynamic_cast<const TVariableValores<double>&>(p_.V(ancho)).Columna().Compacta());
    // Consecutive records from 590 to 699, so one block runs across both column ends, at 600 and
    // at 650.
    const std::vector<int> seguidos = [] {
        std::vector<int> r;
        for (int k = 590; k < 700; ++k) r.push_back(k);
        return r;
    }();
    // The gaps force reading one by one; 599 and 600 stand on either side of the end of NUM, and
    // 651 and 699 lie past that of CAT.
    const std::vector<int> sueltos{3, 4, 7, 120, 599, 600, 640, 651, 699};
    for (int v : {cat, num, ancho}) {
        const std::unique_ptr<TCodComList> lista = CrearCodComList(v);
        ASSERT_NE(lista, nullptr);
        const std::unique_ptr<TLectorVariable> lector = TLectorVariable::Crear(v, *lista);
        for (const std::vector<int>* registros : {&seguidos, &sueltos}) {
            std::vector<double> valores;
            lector->ValoresTramo(*registros, false, valores);
            ASSERT_EQ(valores.size(), registros->size());
            for (std::size_t k = 0; k < registros->size(); ++k) {
                const double esperado = lector->Valor((*registros)[k]);
                // Compares the bytes, not the numbers, so the blank mark has to match exactly even
                // if it were a NaN, which never equals itself.
                EXPECT_EQ(std::memcmp(&valores[k], &esperado, sizeof esperado), 0)
                    << p_.V(v).Nombre() << " record " << (*registros)[k];
            }
        }
    }
}

}  // namespace

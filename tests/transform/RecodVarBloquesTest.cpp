// Recoding a block of records at a time against recoding record by record:
// over sources with every mark, equivalents, near and far numbers, unselected
// records and a weight, each table of codes must leave the targets with the
// same values, stored alike, and the study marked the same way.
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "TransformPrueba.h"
#include "model/VariableValores.h"
#include "transform/RecodVar.h"

namespace {

// What a recode leaves in a target: the texts and, for the typed columns, the
// stored values and the order of the compact value list.
struct Huella {
    // The values as Columna gives them. For a target that is neither an integer nor a double
    // column this is the only record of its values, since the two lists below stay empty.
    std::vector<std::string> textos;
    // Bit patterns of the stored values, which tell apart numbers whose texts might look the same.
    std::vector<std::uint64_t> guardados;
    // Kept in the order of the list, so a pass that stores the same values but meets them in
    // another order is noticed.
    std::vector<std::uint64_t> lista;
    bool compacta = false;
    int anchura = 0;
    int codigos = 0;
};

template <typename T>
void Guardados(const TVariable& v, Huella& h) {
    // The cast gives null when the column does not hold T, and then nothing is added. The caller
    // can therefore try each type in turn on the same variable.
    const auto* valores = dynamic_cast<const TVariableValores<T>*>(&v);
    if (!valores) return;
    // Doubles are compared by their bits because a NaN is not equal to itself. An integer passes
    // through 32 unsigned bits first, so -1 becomes 4294967295 and is not extended to 64 bits.
    const auto bits = [](T x) {
        if constexpr (std::is_same_v<T, double>)
            return std::bit_cast<std::uint64_t>(x);
        else
            return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x));
    };
    for (int r = 0; r < valores->NumRegistros(); ++r) h.guardados.push_back(bits(valores->Valor(r)));
    for (int i = 0; i < valores->ListaValores().Cuenta(); ++i) h.lista.push_back(bits(valores->ListaValores().Valor(i)));
    h.compacta = valores->Compacta();
}

// One row of the table of codes without its name, which Recodificar supplies as C1, C2 and so on.
struct Fila {
    std::string valor, condicion;
};

struct Caso {
    const char* nombre;
    // Sources by name with the target's type; "=" keeps the target the source.
    std::vector<std::pair<std::string, int>> pares;
    std::vector<Fila> filas;
    bool indefinido = false;
    std::string valorIndefinido{};
    int enBloques = 0;  // pairs expected to run a block at a time
};

class RecodVarBloques : public TransformPrueba {
protected:
    // Twenty turns of the sixteen-value patterns used below.
    static constexpr std::size_t kRegistros = 320;
    // Record i gets element i modulo the length of the pattern, so {"1", "2"} puts 1 in the even
    // records and 2 in the odd ones. The pattern must not be empty.
    static std::vector<std::string> Repetir(const std::vector<std::string>& patron) {
        std::vector<std::string> t;
        while (t.size() < kRegistros) t.push_back(patron[t.size() % patron.size()]);
        return t;
    }
    // The sources, built again for every run.
    void Construir() {
        while (NumVariables() > 0) EliminarVariable(NumVariables() - 1);
        // The second argument is the last record, which would be -1 in an empty study, hence the
        // check.
        if (E().NumRegistros() > 0) BorrarRegistros(0, E().NumRegistros() - 1);
        const int cat = Variable("CAT", 1);
        const int equ = Variable("EQU", 1);
        const int met = Variable("MET", 3);
        const int ord = Variable("ORD", 4);
        const int mul = Variable("MUL", 2);
        const int pes = Variable("PES", 3);
        Valores(cat, Repetir({"1", "2", "3", "4", "5", "7", "99", "", "+", "&", "-", "0", "2", "1", "3", "2"}));
        // Holds 6, 7, 8 and 9 as ordinary codes, which the equivalents set further down turn into
        // marks.
        Valores(equ, Repetir({"1", "6", "7", "8", "9", "2", "3", "", "+", "&", "-", "5", "9", "8", "1", "2"}));
        // Past the first records every number differs, so the column is stored in full.
        std::vector<std::string> metricos = {"1", "2", "2", "2,0001", "2,5", "3", "-", "&", "+", "", "1000000",
                                             "-2", "0", "2", "2", "5"};
        while (metricos.size() < kRegistros) metricos.push_back(std::to_string(metricos.size()) + ",5");
        Valores(met, metricos);
        Valores(ord, Repetir({"5", "4", "3", "2", "1", "", "-", "&", "+", "1", "2", "3", "4", "5", "6", "7"}));
        Valores(mul, Repetir({"1;2", "3", "", "2;3", "1", "-", "&", "1;2;3", "+", "2", "1", "3", "1;3", "2", "", "1"}));
        Valores(pes, Repetir({"1", "2"}));
        // Numbers equal to 2 within the formula's tolerance, and one just past it.
        auto& m = dynamic_cast<TVariableValores<double>&>(*VariablePorIndice(met)->Objeto);
        // Written straight into the double column, so the exact numbers do not depend on how a
        // text is read. The cast above throws if MET is not stored as doubles.
        m.PonerValor(2, 2.0000000001);
        m.PonerValor(13, 1.9999996);
        m.PonerValor(14, 2.0000015);
        TVariable& e = *VariablePorIndice(equ)->Objeto;
        // From here on a 6 in EQU counts as empty, 7 as -, 8 as + and 9 as &, so the same mark
        // reaches the recode both as itself and as a number.
        e.SetValorVacio("6");
        e.SetValorGuion("7");
        e.SetValorMas("8");
        e.SetValorAmp("9");
        FijarVariablePonderacion(pes);
        // Three unselected records fall among the first sixteen, where each pattern has its
        // variety, and the others lie deeper in the data, two of them side by side.
        for (const int r : {3, 8, 12, 100, 101, 250}) MarcarSeleccionado(r, false);
        E().RecontarSeleccionados();
    }

    // The targets after one run of the case, blocks on or off.
    std::vector<Huella> Recodificar(const Caso& c, bool bloques, int& enBloques, bool& modificado) {
        // Both ways of running must start from the same data, and a pair recoded in place has
        // overwritten its source in the run before.
        Construir();
        TRecodVar d;
        for (std::size_t i = 0; i < c.pares.size(); ++i) {
            const auto& [fuente, tipo] = c.pares[i];
            const int f = IndiceVariable(fuente);
            // Type 0 marks a pair recoded in place: the target takes the name and the visual type
            // of its source. Other pairs get a new variable, $T1 for the first pair, $T2 for the
            // second, whatever the places of those in between.
            const int tipoDestino = tipo == 0 ? VariablePorIndice(f)->Objeto->TipoVisual() : tipo;
            d.Pares.push_back({f, tipo == 0 ? fuente : "$T" + std::to_string(i + 1), tipoDestino});
        }
        for (std::size_t k = 0; k < c.filas.size(); ++k)
            d.Codigos.push_back({"C" + std::to_string(k + 1), c.filas[k].valor, c.filas[k].condicion});
        d.Indefinido = c.indefinido;
        d.NombreIndefinido = "Otro";
        d.ValorIndefinido = c.valorIndefinido;
        d.UsarBloques(bloques);
        // Building the sources may have marked the study, so the mark is cleared to let the flag
        // read afterwards speak for the recode alone.
        MarcarModificado(false);
        // An EXPECT and not an ASSERT, because ASSERT returns without a value and this method has
        // to return one.
        EXPECT_TRUE(d.Recodificar()) << c.nombre;
        enBloques = d.ParesEnBloques();
        modificado = EstudioModificado();
        std::vector<Huella> huellas;
        for (const TParRecod& p : d.Pares) {
            const int i = IndiceVariable(p.destino);
            const TVariable& v = *VariablePorIndice(i)->Objeto;
            Huella h{.textos = Columna(i), .guardados = {}, .lista = {}, .anchura = v.AnchoColumna, .codigos = v.NumCodigos()};
            // Each call fills h only when the column holds its type, so no choice by target type
            // is needed here.
            Guardados<std::int32_t>(v, h);
            Guardados<double>(v, h);
            huellas.push_back(std::move(h));
        }
        return huellas;
    }
};

TEST_F(RecodVarBloques, EveryTableGivesTheTargetsOfTheRecordByRecordPass) {
    const std::vector<std::pair<std::string, int>> cuatro = {{"CAT", 1}, {"EQU", 1}, {"MET", 3}, {"ORD", 4}};
    // The last number of a case is how many pairs must run in blocks. Reading $T1 in a condition
    // brings it to 0, and so does reading CAT while CAT is recoded in place; the same condition
    // with a new target for CAT leaves both pairs in blocks. Where two rows hold for one value, as
    // with 2 in the second case, both have to write, in row order.
    const Caso casos[] = {
        {"plain codes", cuatro,
         {{"10", "\"?\"=1"}, {"20", "\"?\"=2"}, {"30", "\"?\"=3"}, {"40", "\"?\"=4"}, {"50", "\"?\"=5"}}, false, "", 4},
        {"codes held by two rows write twice", cuatro,
         {{"1", "\"?\"=2"}, {"3", "\"?\"=2"}, {"2", "\"?\"=1"}, {"4", "\"?\"=0"}}, false, "", 4},
        {"compiled rows among the codes", cuatro,
         {{"1", "\"?\"=1"}, {"2", "\"?\">3"}, {"3", "\"?\" = 2"}, {"4", "\"PES\"=2"}, {"5", "\"?\"=02"},
          {"6", "(\"?\"=3)"}, {"7", "\"?\"="}},
         false, "", 4},
        {"a numeric undefined code", cuatro, {{"1", "\"?\"=1"}, {"2", "\"?\"=2"}}, true, "0", 4},
        {"the undefined code -", cuatro, {{"1", "\"?\"=1"}, {"2", "\"?\"=2"}}, true, "-", 4},
        {"rounded, negative and mark values", cuatro,
         {{"2,5", "\"?\"=1"}, {"1,5", "\"?\"=2"}, {"-3", "\"?\"=3"}, {"-", "\"?\"=4"}, {"&", "\"?\"=5"}}, false, "", 4},
        {"a value no code column takes", cuatro, {{"-7", "\"?\"=1"}, {"2", "\"?\"=2"}}, false, "", 2},
        {"codes too far apart", cuatro, {{"1", "\"?\"=1"}, {"2", "\"?\"=100000"}}, false, "", 0},
        {"a target read by a condition", {{"CAT", 1}, {"MET", 3}},
         {{"1", "\"?\"=1"}, {"2", "\"$T1\"=1"}, {"3", "\"¿\"=3"}}, false, "", 0},
        {"another pair's source read", {{"CAT", 1}, {"MET", 3}}, {{"1", "\"CAT\"=1"}, {"2", "\"?\"=2"}}, false, "", 2},
        {"a source recoded in place read", {{"CAT", 0}, {"MET", 3}},
         {{"1", "\"CAT\"=1"}, {"2", "\"?\"=2"}}, true, "9", 0},
        {"in place beside new targets", {{"CAT", 0}, {"EQU", 1}, {"ORD", 1}},
         {{"1", "\"?\"=2"}, {"3", "\"?\"=1"}, {"5", "\"?\"=3"}}, true, "9", 2},
        {"multiple and text targets and a multiple source", {{"MUL", 1}, {"CAT", 2}, {"MET", 5}, {"EQU", 1}},
         {{"1", "\"?\"=1"}, {"2", "\"?\"=2"}, {"3", "\"?\"=3"}}, false, "", 1},
    };
    for (const Caso& c : casos) {
        int porRegistro = -1, porBloques = -1;
        bool modificadoRegistro = false, modificadoBloques = false;
        // The record by record run is the standard; nothing here says what the right values are,
        // only that both runs agree.
        const std::vector<Huella> esperado = Recodificar(c, false, porRegistro, modificadoRegistro);
        const std::vector<Huella> obtenido = Recodificar(c, true, porBloques, modificadoBloques);
        // Without this check a switch that did nothing would compare the block pass with itself.
        EXPECT_EQ(porRegistro, 0) << c.nombre;
        // Pairs that quietly fell back to the record pass would give equal targets too, so the
        // count proves that the blocks were used where expected and nowhere else.
        EXPECT_EQ(porBloques, c.enBloques) << c.nombre;
        EXPECT_EQ(modificadoBloques, modificadoRegistro) << c.nombre;
        // Stops the test on a difference in length, since the loop indexes both lists by the same
        // i.
        ASSERT_EQ(obtenido.size(), esperado.size()) << c.nombre;
        for (std::size_t i = 0; i < esperado.size(); ++i) {
            const Huella& o = obtenido[i];
            const Huella& e = esperado[i];
            EXPECT_EQ(o.textos, e.textos) << c.nombre << ", pair " << i;
            EXPECT_EQ(o.guardados, e.guardados) << c.nombre << ", pair " << i;
            EXPECT_EQ(o.lista, e.lista) << c.nombre << ", pair " << i;
            EXPECT_EQ(o.compacta, e.compacta) << c.nombre << ", pair " << i;
            EXPECT_EQ(o.anchura, e.anchura) << c.nombre << ", pair " << i;
            EXPECT_EQ(o.codigos, e.codigos) << c.nombre << ", pair " << i;
        }
    }
}

// The marks, the equivalents and the tolerance of equality as the table reads them.
TEST_F(RecodVarBloques, TheTableReadsMarksEquivalentsAndNearNumbersAsConditionsDo) {
    Construir();
    TRecodVar d;
    d.Pares = {{IndiceVariable("EQU"), "$E", 1}, {IndiceVariable("MET"), "$M", 3}};
    d.Codigos = {{"Uno", "1", "\"?\"=1"}, {"Dos", "2", "\"?\"=2"}, {"Cinco", "5", "\"?\"=5"}};
    // The near numbers are meant to be read from a column stored in full, which the many different
    // values of MET bring about; the test stops if that no longer holds.
    ASSERT_FALSE(dynamic_cast<const TVariableValores<double>&>(*VariablePorIndice(IndiceVariable("MET"))->Objeto).Compacta());
    ASSERT_TRUE(d.Recodificar());
    EXPECT_EQ(d.ParesEnBloques(), 2);
    // Sixteen records cover one full turn of the patterns and all the numbers placed by hand.
    const auto Primeros = [&](const std::string& nombre) {
        const std::vector<std::string> c = Columna(IndiceVariable(nombre));
        return std::vector<std::string>(c.begin(), c.begin() + 16);
    };
    // By position: 6 counts as empty and, matching no row, gives &; 7 gives -; 9 gives &; and a
    // plain 3 without a row also gives &. The blanks at 3, 8 and 12 are the unselected records.
    EXPECT_EQ(Primeros("$E"),
              (std::vector<std::string>{"1", "&", "-", "", "&", "2", "&", "&", "", "&", "-", "5", "", "&", "1", "2"}));
    // 2.0000000001 and 1.9999996 are taken as 2, but 2.0000015 and 2,5 match no row and give &.
    // The 5 at the end shows that ordinary codes still match after them.
    EXPECT_EQ(Primeros("$M"),
              (std::vector<std::string>{"1", "2", "2", "", "&", "&", "-", "&", "", "&", "&", "&", "", "2", "&", "5"}));
}

}  // namespace

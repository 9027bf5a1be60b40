// The bulk writers of the study and of its variables leave every variable
// exactly as the single-record writers do: each case fills one study in bulk
// and a twin record by record, and compares the variables' stored bytes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/SpecialValues.h"
#include "model/VariableFisica.h"
#include "model/VariableValores.h"
#include "platform/ByteStream.h"
#include "shell/RecordingShell.h"
#include "study/EscrituraTabla.h"
#include "study/Estudi.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace {

// Record count of the studies that Estudio() makes. Several cases place their first record
// relative to it, for example kRegistros + 3 = 10, so that a write starts beyond the last record,
// 6.
constexpr int kRegistros = 7;

// Two variables count as equal here when their serialised forms match byte for byte. A property
// that must match whether or not the stream carries it needs a check of its own, as the column
// width and value count get in the table test.
std::string Bytes(TVariable& v) {
    ByteWriter w;
    v.GuardarEnStream(w, true);
    return w.Take();
}

class EscrituraMasivaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so this has to be a writable array and
        // not a pointer to a literal.
        char plantilla[] = "/tmp/escritura-masiva-XXXXXX";
        ASSERT_NE(mkdtemp(plantilla), nullptr);
        carpeta_ = plantilla;
        ajustes_ = std::make_unique<ScopedSettingsFolder>(carpeta_);
    }
    void TearDown() override {
        // The settings folder object is released before the directory it was given is deleted; the
        // other order would leave it naming a folder that no longer exists.
        ajustes_.reset();
        std::filesystem::remove_all(carpeta_);
    }
    // A study whose first variable, categorical, has kRegistros records.
    static std::unique_ptr<TEstudi> Estudio() {
        auto e = std::make_unique<TEstudi>();
        e->CrearVariable("BASE", 1);
        // AnadirRegistro returns the position of the record it adds, which goes straight in as the
        // record to write. The values cycle 0, 1, 2, 0, 1, 2, 0.
        for (int r = 0; r < kRegistros; ++r) e->EscribirValor(e->AnadirRegistro(true), 0, std::to_string(r % 3));
        return e;
    }
    // The same variable of two studies holds the same bytes.
    static void Iguales(TEstudi& a, TEstudi& b, int variable, const std::string& caso) {
        // A failed ASSERT returns from this helper only, not from the test that called it. It
        // keeps the dereferences below from running on a null variable, while the caller goes on
        // with its next check.
        ASSERT_NE(a.Variable(variable), nullptr) << caso;
        ASSERT_NE(b.Variable(variable), nullptr) << caso;
        EXPECT_EQ(Bytes(*a.Variable(variable)), Bytes(*b.Variable(variable))) << caso;
    }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    // Holds a reference to shell_, so it has to be declared after it: members are destroyed in
    // reverse order, and the recording shell must outlive this one.
    ScopedShell scopedShell_{shell_};
    std::string carpeta_;
    std::unique_ptr<ScopedSettingsFolder> ajustes_;
};

TEST_F(EscrituraMasivaTest, ANewVariableIsFilledAsEmptyTextsWrittenRecordByRecordFillIt) {
    for (int tipo : {1, 2, 3, 4, 5, 6, 7, 8}) {
        auto bulk = Estudio();
        auto uno = Estudio();
        const int i = bulk->CrearVariable("V", tipo);
        // The twin is made through NuevaVariable and then gets its seven empty texts one at a
        // time, so the comparison sets the filling done by CrearVariable against the single-record
        // writer.
        const int j = uno->NuevaVariable("V", tipo, false);
        // Iguales takes one position for both studies, so the comparison means something only if
        // the new variable landed at the same place in each.
        ASSERT_EQ(i, j);
        for (int r = 0; r < kRegistros; ++r) uno->EscribirValor(r, j, "");
        Iguales(*bulk, *uno, i, "type " + std::to_string(tipo));
        EXPECT_EQ(bulk->Variable(i)->NumeroValores(), kRegistros);
        EXPECT_TRUE(bulk->Modificado);
    }
}

TEST_F(EscrituraMasivaTest, EmptyingAVariableStoresWhatEmptyTextsStore) {
    for (int tipo : {1, 2, 3, 5, 6, 16}) {
        auto bulk = Estudio();
        auto uno = Estudio();
        for (TEstudi* e : {bulk.get(), uno.get()}) {
            e->CrearVariable("V", tipo);
            // Even records get "+" and odd ones "1", so there is no blank beforehand. A record
            // that VaciarVariable missed would keep its old value and show up in the bytes.
            for (int r = 0; r < kRegistros; ++r) e->EscribirValor(r, 1, r % 2 ? "1" : "+");
        }
        bulk->VaciarVariable(1);
        for (int r = 0; r < kRegistros; ++r) uno->EscribirValor(r, 1, "");
        Iguales(*bulk, *uno, 1, "type " + std::to_string(tipo));
    }
}

TEST_F(EscrituraMasivaTest, BulkWritersStoreWhatSingleRecordWritersStore) {
    std::vector<double> muchos;
    // The numbers 0, 0.5, 1 and so on up to 149.5 are 300 distinct values, enough to take a metric
    // column past 255 distinct values within a single bulk call.
    for (int k = 0; k < 300; ++k) muchos.push_back(k * 0.5);
    // Eleven texts that mix a plain code, single signs, an empty text, a lone blank, a letter, a
    // list, a decimal comma, quotes with line breaks and a date. The same list goes to each type,
    // so most types meet texts that are not in their own format.
    const std::vector<std::string> textos = {"3", "+", "&", "-", "", " ", "x", "1;2", "2,5", "a\"b\r\nc", "31/12/2003"};
    struct Caso {
        const char* nombre;
        int tipo;
        int desde;
        std::vector<double> numeros;
        std::vector<std::int32_t> codigos;
        bool conTextos;
    };
    // A row exercises one writer: the texts if conTextos is set, else the codes if there are some,
    // else the numbers. In the first row 2.5 becomes 2 and 3.5 becomes 4. In the second, from
    // record 2, the value 1.0E20 fits no code, so record 3 stays as created while record 4 gets 4.
    // Starting at kRegistros + 3, records 7 to 9 are filled with blanks and 10 and 11 get the
    // numbers.
    const std::vector<Caso> casos = {
        {"categorical numbers round halves to even", 1, 0, {2.5, 3.5, 7, kMarcaNS}, {}, false},
        {"a number that does not round leaves its record", 1, 2, {1, 1.0E20, 4}, {}, false},
        {"multiple numbers become their texts", 2, 0, {1, 2.5, 9}, {}, false},
        {"metric numbers past 255 distinct values turn full", 3, 0, muchos, {}, false},
        {"numbers past the end grow the column with blanks", 4, kRegistros + 3, {1, 2}, {}, false},
        {"dates take the numbers", 6, 1, {37986, kMarcaVacio}, {}, false},
        {"text variables take no numbers", 5, 0, {1, 2}, {}, false},
        {"categorical codes refuse negatives below the marks", 1, 0, {}, {5, -3, -9, 2}, false},
        {"logical codes are true only for 1", 16, 1, {}, {1, 0, 2, 1}, false},
        {"metric variables take no codes", 3, 0, {}, {1, 2}, false},
    };
    std::vector<Caso> todos = casos;
    // Writing eleven texts from record 1 reaches record 11, past the seven existing ones, so these
    // rows also cover a column that grows while texts are stored.
    for (int tipo : {1, 2, 3, 5, 6, 7, 8, 16}) todos.push_back({"texts", tipo, 1, {}, {}, true});
    for (const Caso& c : todos) {
        const std::string nombre = std::string(c.nombre) + ", type " + std::to_string(c.tipo);
        auto bulk = Estudio();
        auto uno = Estudio();
        const int i = bulk->CrearVariable("V", c.tipo);
        uno->CrearVariable("V", c.tipo);
        if (c.conTextos) {
            bulk->EscribirTextos(i, c.desde, textos);
            for (std::size_t k = 0; k < textos.size(); ++k) uno->EscribirValor(c.desde + static_cast<int>(k), i, textos[k]);
        } else if (!c.codigos.empty()) {
            bulk->EscribirCodigos(i, c.desde, c.codigos);
            for (std::size_t k = 0; k < c.codigos.size(); ++k)
                uno->EscribirValorEntero(c.desde + static_cast<int>(k), i, c.codigos[k]);
        } else {
            bulk->EscribirNumeros(i, c.desde, c.numeros);
            for (std::size_t k = 0; k < c.numeros.size(); ++k)
                uno->EscribirValorNumerico(c.desde + static_cast<int>(k), i, c.numeros[k]);
        }
        Iguales(*bulk, *uno, i, nombre);
        // The variables' bytes say nothing about the study's own idea of its length, so the record
        // counts are compared as well, which matters for the rows that write past the end.
        EXPECT_EQ(bulk->NumRegistros(), uno->NumRegistros()) << nombre;
    }
}

TEST_F(EscrituraMasivaTest, WritesThroughATableStoreWhatEachRecordsOwnWriterStores) {
    // In a table entry the numero flag decides which field is written: valor when it is set, texto
    // otherwise. The texto helper names only its text and leaves the flag at its default.
    const auto numero = [](double x) { return TEscrituraTabla{.texto = {}, .numero = true, .valor = x}; };
    const auto texto = [](const char* t) { return TEscrituraTabla{.texto = t}; };
    const std::vector<TEscrituraTabla> comunes = {numero(4), texto("-"), texto("&"), numero(7), texto("+"), texto("")};
    struct Caso {
        const char* nombre;
        std::vector<TEscrituraTabla> tabla;
        std::vector<std::int32_t> indices;
    };
    // Record k takes the entry at indices[k], counting from record 0. With {3, 1}, record 0 gets
    // 7, record 1 gets "-" and records 2 to 6 must keep what they had. An entry that no index
    // names, such as 1.0E20 in the second row, must not influence the result even though it could
    // not be stored as a code.
    const std::vector<Caso> casos = {
        {"codes and marks", comunes, {0, 1, 2, 3, 4, 5, 0}},
        {"an unused entry plays no part", {numero(1), numero(1.0E20), texto("x")}, {0, 0, 0, 0, 0, 0, 0}},
        {"a half rounds to even, a wide text widens the column",
         {numero(2.5), texto("123456789012"), texto("a\"b\r")}, {0, 1, 2, 0, 1, 2, 0}},
        {"a negative code below the marks leaves its record", {numero(-9), numero(-3), numero(2)}, {0, 1, 2, 0, 1, 2, 0}},
        {"a text that does not read leaves its record", {texto("x"), numero(3), texto("2,5")}, {0, 1, 2, 1, 1, 0, 2}},
        {"fewer indices than records", comunes, {3, 1}},
    };
    for (const Caso& c : casos) {
        for (int tipo : {1, 2, 3, 5, 16}) {
            const std::string nombre = std::string(c.nombre) + ", type " + std::to_string(tipo);
            auto tabla = Estudio();
            auto uno = Estudio();
            for (TEstudi* e : {tabla.get(), uno.get()}) {
                e->CrearVariable("V", tipo);
                // The records start with values so that a write that is refused, which keeps the
                // old value, can be told from one that stores a blank.
                for (int r = 0; r < kRegistros; ++r) e->EscribirValor(r, 1, r % 2 ? "1" : "+");
            }
            EscribirPorTabla(*tabla, 1, c.tabla, c.indices);
            for (std::size_t k = 0; k < c.indices.size(); ++k) {
                // The expected result is built by looking up the same entry and passing it to the
                // single-record writer of its kind.
                const TEscrituraTabla& e = c.tabla[static_cast<std::size_t>(c.indices[k])];
                if (e.numero)
                    uno->EscribirValorNumerico(static_cast<int>(k), 1, e.valor);
                else
                    uno->EscribirValor(static_cast<int>(k), 1, e.texto);
            }
            Iguales(*tabla, *uno, 1, nombre);
            // A wide text such as "123456789012" must widen the column just as the single-record
            // writer widens it, and the number of stored values must agree too.
            EXPECT_EQ(tabla->Variable(1)->AnchoColumna, uno->Variable(1)->AnchoColumna) << nombre;
            EXPECT_EQ(tabla->Variable(1)->NumeroValores(), uno->Variable(1)->NumeroValores()) << nombre;
        }
    }
}

TEST_F(EscrituraMasivaTest, WritesByKeyStoreWhatEachRecordsOwnWriterStores) {
    // Keys 0 to 5 over 300 records: the first byte plus 3 times the second.
    std::vector<std::uint8_t> primera, segunda;
    // Record 8 gives 8 % 7 % 3 = 1 and 8 % 5 % 2 = 1, hence key 1 + 3 * 1 = 4. The cycles of 7 and
    // 5 are out of step, so the six keys turn up in a mixed order that repeats after 35 records.
    for (int r = 0; r < 300; ++r) {
        primera.push_back(static_cast<std::uint8_t>(r % 7 % 3));
        segunda.push_back(static_cast<std::uint8_t>(r % 5 % 2));
    }
    // Built from raw pointers into the two vectors, which therefore must not grow or go away while
    // the cases run.
    const ClavesEntradas dos{primera.data(), segunda.data(), 3};
    // Without a second column the key is the first byte alone, 0 to 2, so the row that uses it
    // needs just three values.
    const ClavesEntradas una{primera.data(), nullptr, 0};
    // Keys 0 and 5 both map to 0.25, so two different keys have to end up as the same stored
    // value.
    const std::vector<double> marcas = {0.25, kMarcaVacio, kMarcaNS, kMarcaNC, kMarcaGuion, 0.25};
    const std::vector<double> nuevos = {1000.5, 1001.5, 1002.5, 1003.5, 1004.5, 1005.5};
    struct Caso {
        const char* nombre;
        int tipo;
        int previos;  // records first holding distinct values of their own
        int desde;
        int cuenta;
        ClavesEntradas claves;
        std::vector<double> valores;
        bool compacta;
    };
    // The rows differ mainly in how many distinct values the column holds beforehand. With 250
    // earlier values and six new ones the limit is passed in the middle of the block, so the
    // column must finish full and not compact. Starting at kRegistros + 4 = 11 leaves records 7 to
    // 10 blank.
    const std::vector<Caso> casos = {
        {"numbers and marks", 3, 0, 0, 12, dos, marcas, true},
        {"one key column", 4, 0, 2, 9, una, {7.5, kMarcaNS, 0.125}, true},
        {"past the end the column grows with blanks", 3, 0, kRegistros + 4, 6, dos, marcas, true},
        {"over earlier values", 3, 20, 5, 30, dos, marcas, true},
        {"the 255th distinct value comes part-way", 3, 250, 240, 30, dos, nuevos, false},
        {"a full column stays full", 3, 300, 0, 40, dos, marcas, false},
        {"categorical codes round, a wide number leaves its record", 1, 0, 0, 12, dos,
         {2.5, 3.5, kMarcaGuion, 1.0E20, 4, kMarcaVacio}, true},
        {"dates take the numbers", 6, 0, 1, 12, dos, {37986, kMarcaVacio, 37987, 1, 2, 3}, true},
        {"text variables take no numbers", 5, 0, 0, 12, dos, marcas, true},
    };
    for (const Caso& c : casos) {
        const std::string nombre = std::string(c.nombre) + ", type " + std::to_string(c.tipo);
        auto bulk = Estudio();
        auto uno = Estudio();
        for (TEstudi* e : {bulk.get(), uno.get()}) {
            e->CrearVariable("V", c.tipo);
            // Values of the form 0.125 + r are distinct and exact in binary, so previos is also
            // the number of distinct values. A count above seven lengthens the column.
            for (int r = 0; r < c.previos; ++r) e->EscribirValorNumerico(r, 1, 0.125 + r);
            // Cleared after the preparation, which sets it, so that the later check shows the
            // effect of the write by keys. It is expected even for the text variable that takes no
            // numbers.
            e->Modificado = false;
        }
        EscribirNumerosPorClaves(*bulk, 1, c.desde, c.cuenta, c.claves, c.valores);
        for (int k = 0; k < c.cuenta; ++k) {
            // The key belongs to the record's absolute position, not to its place in the block:
            // with desde = 2 the first value written is chosen by the key of record 2.
            const auto r = static_cast<std::size_t>(c.desde + k);
            uno->EscribirValorNumerico(c.desde + k, 1, c.valores[c.claves.Clave(r)]);
        }
        Iguales(*bulk, *uno, 1, nombre);
        EXPECT_TRUE(bulk->Modificado) << nombre;
        // Compactness exists only for columns of double values. For other variables the cast gives
        // null and the compacta entry of the row is not looked at.
        if (const auto* v = dynamic_cast<const TVariableValores<double>*>(bulk->Variable(1))) {
            EXPECT_EQ(v->Compacta(), c.compacta) << nombre;
        }
    }
}

TEST_F(EscrituraMasivaTest, BulkWritersIgnoreWhatSingleWritersIgnore) {
    auto e = Estudio();
    const std::string antes = Bytes(*e->Variable(0));
    // A negative start refuses the whole call. The second number would fall on record 0, so the
    // unchanged bytes also show that the valid part is not written.
    e->EscribirNumeros(0, -1, std::vector<double>{1, 2});
    e->EscribirCodigos(5, 0, std::vector<std::int32_t>{1});
    e->EscribirTextos(-1, 0, std::vector<std::string>{"1"});
    EXPECT_EQ(Bytes(*e->Variable(0)), antes);
}

TEST_F(EscrituraMasivaTest, AppendingManyRecordsEqualsAppendingThemOneByOne) {
    auto bulk = Estudio();
    auto uno = Estudio();
    for (TEstudi* e : {bulk.get(), uno.get()}) {
        for (int tipo : {2, 3, 5, 7, 16}) e->CrearVariable("V" + std::to_string(tipo), tipo);
        // One record is deselected before appending, so the selection is not uniform and a mistake
        // in extending it would change the count or the bytes compared below.
        e->MarcarSeleccionado(2, false);
    }
    // The call returns the position of the first record it added, here 7; asked for zero records
    // it returns -1, as the last line checks.
    EXPECT_EQ(bulk->AnadirRegistros(4), kRegistros);
    for (int k = 0; k < 4; ++k) uno->AnadirRegistro(true);
    for (int v = 0; v < bulk->NumVariables(); ++v) Iguales(*bulk, *uno, v, bulk->NombreVariable(v));
    EXPECT_EQ(bulk->NumRegistros(), kRegistros + 4);
    EXPECT_EQ(bulk->NumRegistrosSeleccionados(), uno->NumRegistrosSeleccionados());
    EXPECT_EQ(Bytes(bulk->Seleccion()), Bytes(uno->Seleccion()));
    EXPECT_EQ(bulk->AnadirRegistros(0), -1);
}

}  // namespace

namespace {

// The numbers of a block of records read in one step are those read one by
// one, for every kind of variable, marks, a shorter column and past the end.
TEST_F(EscrituraMasivaTest, BlockReadsOfNumbersGiveWhatEachRecordGives) {
    std::unique_ptr<TEstudi> e = Estudio();
    // Each list has six texts for seven records, so the last record keeps what creating the
    // variable gave it.
    const std::vector<std::pair<int, std::vector<std::string>>> variables = {
        {1, {"3", "&", "+", "", "-", "12"}},
        {3, {"1,5", "-", "", "&", "-7", "1e10"}},
        {6, {"12/10/2020", "", "-", "01/01/1900", "", ""}},
        {5, {"x", "2", "", "&", "", ""}},
        {16, {"1", "0", "", "1", "", ""}},
    };
    for (const auto& [tipo, valores] : variables) {
        const int v = e->CrearVariable("V" + std::to_string(tipo), tipo);
        ASSERT_GE(v, 0) << tipo;
        for (std::size_t r = 0; r < valores.size(); ++r) e->EscribirValor(static_cast<int>(r), v, valores[r]);
    }
    // An expression whose text is never set joins the loop below, so the block read is also tried
    // on a computed variable.
    const int expresion = e->CrearVariable("X", 13);
    ASSERT_GE(expresion, 0);
    for (int v = 0; v < e->NumVariables(); ++v) {
        // The last range asks for records 5 to 11 although the study ends at 6, which covers
        // reading past the end.
        for (const auto& [desde, cuenta] : {std::pair{0, kRegistros}, {2, 3}, {5, kRegistros}}) {
            std::vector<double> bloque(static_cast<std::size_t>(cuenta));
            e->ValoresNumericos(v, desde, cuenta, bloque.data());
            for (int k = 0; k < cuenta; ++k) {
                const double uno = e->ValorNumerico(desde + k, v);
                // Comparing bit patterns is stricter than comparing doubles: 0 and -0 differ, and
                // a NaN would match an identical NaN.
                EXPECT_EQ(std::bit_cast<std::uint64_t>(bloque[static_cast<std::size_t>(k)]), std::bit_cast<std::uint64_t>(uno))
                    << "variable " << v << " record " << desde + k;
            }
        }
    }
}

}  // namespace

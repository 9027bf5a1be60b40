// Paradox tables read from their bytes, and the study written into them and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "IoTestSupport.h"
#include "TablaTestSupport.h"
#include "formula/CompiladorCompartido.h"
#include "io/ExportacionBaseDatos.h"
#include "io/ImportacionTabla.h"
#include "io/LectorParadox.h"
#include "model/Misc.h"
#include "model/Variable.h"

namespace {

class TablaParadox_ : public IoTest {
protected:
    // A failed open is reported here with its reason but does not stop the test, so callers still
    // assert the pointer before using it.
    std::unique_ptr<LectorTabla> Abrir(const std::string& ruta) {
        std::string motivo;
        auto l = AbrirTablaParadox(ruta, motivo);
        EXPECT_TRUE(l) << motivo;
        return l;
    }
};

// The fields add up to 64 bytes, so a 1 KB block holds (1024 - 6) / 64 = 15 rows and the 41 rows
// need three blocks. Reading them all proves that the chain is followed and not just the first
// block.
TEST_F(TablaParadox_, EveryFieldTypeReadsAcrossTheChainOfBlocks) {
    TablaPx t;
    t.campos = {{"Nombre", 0x01, 10}, {"Corto", 0x03, 2},   {"Largo", 0x04, 4},  {"Importe", 0x05, 8},
                {"Peso", 0x06, 8},    {"Socio", 0x09, 1},   {"Alta", 0x02, 4},   {"Hora", 0x14, 4},
                {"Momento", 0x15, 8}, {"Clave", 0x16, 4},   {"Notas", 0x0C, 11}};
    const std::uint64_t dia2000 = 730120;  // 1 January 2000, counted from 1 January of year 1
    // Row r derives its values from r so that the checks below can recompute them. The negative
    // integers rely on the low bytes of the two's complement: -1 in two bytes is FF FF, stored as
    // 7F FF. The Notas field is left out of each row, so the builder fills it with zeros.
    for (int r = 0; r < 40; ++r)
        t.filas.push_back({"Fila " + std::to_string(r), TablaPx::Be(static_cast<std::uint64_t>(-r), 2),
                           TablaPx::Be(static_cast<std::uint64_t>(100000 + r), 4), TablaPx::Real(-r - 0.25),
                           TablaPx::Real(r * 1.5), std::string(1, r % 2 ? '\x81' : '\x80'), TablaPx::Be(dia2000 + r, 4),
                           TablaPx::Be(43200000, 4), TablaPx::Real((dia2000 + 0.75) * 86400000.0), TablaPx::Be(r + 1, 4)});
    // Only the first field is given, in code page 1252 bytes; the others are padded with zeros,
    // which Paradox reads as null. A stored number zero is different, because its sign bit is
    // turned on.
    t.filas.push_back({"\xD1o\xF1o"});
    auto l = Abrir(Escribir("tipos.db", t.Bytes()));
    ASSERT_TRUE(l);
    const std::vector<ClaseCampo> clases = {ClaseCampo::Texto, ClaseCampo::Entero,   ClaseCampo::Entero,
                                            ClaseCampo::Real,  ClaseCampo::Real,     ClaseCampo::Booleano,
                                            ClaseCampo::Fecha, ClaseCampo::Hora,     ClaseCampo::FechaHora,
                                            ClaseCampo::Entero, ClaseCampo::Desconocido};
    ASSERT_EQ(l->Campos().size(), clases.size());
    for (std::size_t k = 0; k < clases.size(); ++k) EXPECT_EQ(l->Campos()[k].clase, clases[k]) << k;
    EXPECT_EQ(l->Campos()[0].nombre, "Nombre");
    EXPECT_EQ(l->Campos()[0].tamano, 10);
    EXPECT_EQ(l->NumFilas(), 41);
    const auto f = FilasTabla(*l);
    ASSERT_EQ(f.size(), 41u);
    for (std::size_t r = 0; r < 40; ++r) {
        const double n = static_cast<double>(r);
        EXPECT_EQ(f[r][0].texto, "Fila " + std::to_string(r));
        EXPECT_EQ(f[r][1].numero, -n);
        EXPECT_EQ(f[r][2].numero, 100000 + n);
        EXPECT_EQ(f[r][3].numero, -n - 0.25);
        EXPECT_EQ(f[r][4].numero, n * 1.5);
        EXPECT_EQ(f[r][5].numero, static_cast<double>(r % 2));
        // Dates come back as day numbers on the scale of CodificarFecha, not on the one stored in
        // the file.
        EXPECT_EQ(f[r][6].numero, CodificarFecha(2000, 1, 1) + n);
        // 43200000 milliseconds is half of the day's 86400000, so the time reads as 0.5.
        EXPECT_EQ(f[r][7].numero, 0.5);
        EXPECT_EQ(f[r][8].numero, CodificarFecha(2000, 1, 1) + 0.75);
        EXPECT_EQ(f[r][9].numero, n + 1);
        EXPECT_TRUE(f[r][10].nulo);
    }
    EXPECT_EQ(f[40][0].texto, "Ñoño");
    for (std::size_t c = 1; c < 10; ++c) EXPECT_TRUE(f[40][c].nulo) << c;
}

TEST_F(TablaParadox_, AHeaderThatLiesOrABlockChainThatLoopsEndsTheRead) {
    TablaPx t;
    t.campos = {{"A", 0x01, 100}, {"B", 0x04, 4}};
    for (int r = 0; r < 30; ++r) t.filas.push_back({"x", TablaPx::Be(static_cast<std::uint64_t>(r), 4)});
    const std::string bien = t.Bytes();
    std::string motivo;
    // Each patch goes alone over a fresh copy of the sound table, so a refusal can be put down to
    // that one header field.
    for (auto [at, bytes] : std::vector<std::pair<std::size_t, std::string>>{
             {0, std::string("\x05\x00", 2)},         // records shorter than their fields
             {2, std::string("\xFF\x7F", 2)},         // a header past the end of the file
             {0x21, std::string("\xF0\x00", 2)},      // more fields than the header holds
             {0x25, std::string("\x01", 1)},          // encrypted
             {4, std::string("\x07", 1)}}) {          // not a data table
        std::string b = bien;
        b.replace(at, bytes.size(), bytes);
        EXPECT_FALSE(AbrirTablaParadox(Escribir("mala.db", b), motivo)) << at;
        EXPECT_FALSE(motivo.empty());
    }
    std::string bucle = bien;
    // Blocks start after the 2048-byte header and number from 1. The first two bytes of each are
    // the number of the next, so the second block's 3 becomes 1 and the chain would never end.
    bucle[2048 + 1024] = 1;  // the second block points back to the first
    bucle[2048 + 1025] = 0;
    EXPECT_FALSE(AbrirTablaParadox(Escribir("bucle.db", bucle), motivo));
    std::string corta = bien;
    // Bytes 4 and 5 hold the offset of the block's last row. With 104-byte rows a full block has 9
    // of them and stores 8 * 104 = 832; zero means a single row. The chain then holds 1 + 9 + 9 +
    // 3 = 22 rows against the 30 declared, and the table must be refused.
    corta[2048 + 4] = 0;  // the first block holds one row where the header counts 30
    corta[2048 + 5] = 0;
    EXPECT_FALSE(AbrirTablaParadox(Escribir("corta.db", corta), motivo));

    std::mt19937 azar(7);
    for (int i = 0; i < 800; ++i) {
        std::string b = bien;
        for (int k = 0; k < 4; ++k) b[azar() % b.size()] = static_cast<char>(azar());
        if (i % 5 == 0) b.resize(azar() % b.size());
        if (auto r = AbrirTablaParadox(Escribir("ruido.db", b), motivo)) {
            // The limit is the 30 rows really written, not the count in the header, which the
            // noise may have changed.
            EXPECT_LE(FilasTabla(*r).size(), 30u);
        }
    }
}

TEST_F(TablaParadox_, TheStudyWrittenAsAParadoxTableReadsBackEqual) {
    InstalarCompiladorCompartido();
    // The exporter below is given only a path, so the data are put in the current study.
    TEstudi& e = EstudioActual();
    const int cat = e.CrearVariable("SEXO", 1);
    const int num = e.CrearVariable("GASTO", 3);
    const int txt = e.CrearVariable("NOMBRE_DEL_CLIENTE", 5);
    const int fec = e.CrearVariable("ALTA", 6);
    const int hor = e.CrearVariable("HORA", 7);
    const int mul = e.CrearVariable("MARCAS", 2);
    // The multiple variable needs its codes before the export, because each of them becomes a
    // column: MARCAS_1 to MARCAS_3.
    for (int c = 1; c <= 3; ++c) e.Variable(mul)->AnadirCodigo("M" + std::to_string(c), std::to_string(c));
    e.Variable(txt)->Longitud = 30;
    const int n = 500;  // several blocks
    for (int r = 0; r < n; ++r) {
        e.AnadirRegistro(true);
        e.EscribirValor(r, cat, std::to_string(r % 2 + 1));
        // Negative up to row 123 and positive from row 124, so both ways of storing a real number
        // are covered.
        e.EscribirValorNumerico(r, num, r * 0.001 - 0.1234567);
        e.EscribirValor(r, txt, r == 0 ? "Océano ñandú" : "Cliente " + std::to_string(r));
        // Years run from 1850 to 2149, and days stop at 28 so that each date exists in any month.
        e.EscribirValorNumerico(r, fec, CodificarFecha(1850 + r % 300, 1 + r % 12, 1 + r % 28));
        // The "&" of row 1 is expected to come back as a null field.
        e.EscribirValor(r, hor, r == 1 ? "&" : "07:08:09");
        e.EscribirValor(r, mul, r % 3 == 0 ? "1;3" : "2");
    }
    const std::string ruta = Ruta("estudio.db");
    // The exporter is a temporary, so it is gone before the table is opened for reading.
    ASSERT_TRUE(TExpBaseDatos(ruta).Escrita()) << ::testing::PrintToString(Errores());
    auto l = Abrir(ruta);
    ASSERT_TRUE(l);
    std::vector<std::string> nombres;
    for (const CampoTabla& c : l->Campos()) nombres.push_back(c.nombre);
    EXPECT_EQ(nombres, (std::vector<std::string>{"SEXO", "GASTO", "NOMBRE_DEL_CLIENTE", "ALTA", "HORA", "MARCAS_1",
                                                 "MARCAS_2", "MARCAS_3"}));
    EXPECT_EQ(l->Campos()[2].tamano, 30);
    const auto f = FilasTabla(*l);
    ASSERT_EQ(f.size(), static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r) {
        const auto& v = f[static_cast<std::size_t>(r)];
        EXPECT_EQ(v[0].numero, r % 2 + 1);
        // Compared with the value the study holds, not with the formula that produced it, so the
        // file must add no rounding of its own.
        EXPECT_EQ(v[1].numero, e.ValorNumerico(r, num));
        EXPECT_EQ(v[2].texto, e.LeerValor(r, txt));
        EXPECT_EQ(v[3].numero, e.ValorNumerico(r, fec)) << r;
        if (r == 1) EXPECT_TRUE(v[4].nulo);
        else EXPECT_EQ(HoraATexto(v[4].numero), "07:08:09");
        // Rows divisible by 3 hold "1;3", which gives 1 in the first column and 0 in the second;
        // the other rows hold "2" and give the reverse.
        EXPECT_EQ(v[5].numero, r % 3 == 0 ? 1 : 0);
        EXPECT_EQ(v[6].numero, r % 3 == 0 ? 0 : 1);
    }
    // The importer takes over the reader, so l can't be used from here on; the rows in f were read
    // before.
    TImportacionTabla importacion(std::move(l), false);
    std::string motivo;
    ASSERT_TRUE(importacion.Analizar(motivo)) << motivo;
    TEstudi vuelta;
    ASSERT_TRUE(importacion.Importar(vuelta, motivo)) << motivo;
    EXPECT_EQ(vuelta.NumRegistros(), n);
    // The indexes are those of the table's columns, which for these first fields match the order
    // of creation: 2 is the text and 3 the date.
    EXPECT_EQ(vuelta.LeerValor(0, 2), "Océano ñandú");
    EXPECT_EQ(vuelta.LeerValor(7, 3), e.LeerValor(7, fec));
}

}  // namespace

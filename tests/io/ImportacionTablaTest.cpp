// dBase tables into a new study: the decisions of every field kind, the 0/1
// fields found over every row, names cut and upper-cased, numbers with every
// digit, long texts cut and named, the code page of the .cpg, and damaged
// headers refused with a reason and never read past the file.
#include "io/ImportacionTabla.h"

#include <gtest/gtest.h>
#include <shapefil.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "IoTestSupport.h"
#include "io/LectorDbf.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"

namespace {

class ImportacionTablaTest : public IoTest {
protected:
    // NOMBRE C(30) in Windows-1252 with a .cpg, EDAD N(3), NOTA N(8,3),
    // BIN N(1) of 0/1, SI L, FECHA D, an unknown kind, TEXTO C(210).
    std::string Tabla() {
        const std::string f = Ruta("clientes.dbf");
        DBFHandle h = DBFCreateEx(f.c_str(), "1252");
        EXPECT_NE(h, nullptr);
        DBFAddNativeFieldType(h, "NOMBRE", 'C', 30, 0);
        DBFAddNativeFieldType(h, "EDAD", 'N', 3, 0);
        DBFAddNativeFieldType(h, "NOTA_FINAL", 'N', 8, 3);
        DBFAddNativeFieldType(h, "BIN", 'N', 1, 0);
        DBFAddNativeFieldType(h, "SI", 'L', 1, 0);
        DBFAddNativeFieldType(h, "FECHA", 'D', 8, 0);
        DBFAddNativeFieldType(h, "RARO", 'G', 10, 0);
        DBFAddNativeFieldType(h, "TEXTO", 'C', 210, 0);
        const std::string largo(200, 'x');
        const std::vector<std::vector<const char*>> filas = {
            {"José Núñez", "34", "7.125", "1", "T", "20201012", "", "corto"},
            {"Ana", nullptr, "-0.5", "0", "F", "19991231", "", largo.c_str()},
            {"", "120", nullptr, nullptr, nullptr, nullptr, "", ""},
        };
        // Each kind through its own writer: shapelib takes a number for
        // numeric fields and the raw text for dates.
        for (int r = 0; r < static_cast<int>(filas.size()); ++r)
            for (int c = 0; c < 8; ++c) {
                const char* v = filas[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                std::string texto = v ? cp1252::Encode(v) : std::string();
                if (!v) DBFWriteNULLAttribute(h, r, c);
                else if (c >= 1 && c <= 3) DBFWriteDoubleAttribute(h, r, c, std::atof(v));
                else if (c == 4) DBFWriteLogicalAttribute(h, r, c, v[0]);
                else if (c == 5) DBFWriteAttributeDirectly(h, r, c, texto.data());
                else DBFWriteStringAttribute(h, r, c, texto.c_str());
            }
        DBFClose(h);
        return f;
    }
    std::unique_ptr<TImportacionTabla> Abrir(const std::string& f) {
        std::string motivo;
        auto lector = AbrirTablaDbf(f, motivo);
        EXPECT_TRUE(lector) << motivo;
        if (!lector) return nullptr;
        auto i = std::make_unique<TImportacionTabla>(std::move(lector), false);
        EXPECT_TRUE(i->Analizar(motivo)) << motivo;
        return i;
    }
};

TEST_F(ImportacionTablaTest, EveryFieldKindGetsItsDecisionAndItsVariable) {
    auto i = Abrir(Tabla());
    ASSERT_TRUE(i);
    std::vector<std::string> tipos, variables;
    for (const DecisionCampo& d : i->Decisiones()) {
        tipos.push_back(d.tipoCampo);
        variables.push_back(d.tipoVariableTexto);
    }
    EXPECT_EQ(tipos, (std::vector<std::string>{"Alfanumérico", "Entero", "Numérico", "binario", "Booleano", "Fecha",
                                               "Desconocido", "Alfanumérico"}));
    EXPECT_EQ(variables.at(6), "No se importa");
    TEstudi e;
    std::string motivo;
    ASSERT_TRUE(i->Importar(e, motivo)) << motivo;
    EXPECT_EQ(Nombres(e), (std::vector<std::string>{"NOMBRE", "EDAD", "NOTA_FINAL", "BIN", "SI", "FECHA", "TEXTO"}));
    EXPECT_EQ(Tipos(e), (std::vector<int>{5, 3, 3, 3, 1, 6, 5}));
    EXPECT_EQ(e.NumRegistros(), 3);
    EXPECT_EQ(Columna(e, 0), (std::vector<std::string>{"José Núñez", "Ana", ""}));
    EXPECT_EQ(Columna(e, 1), (std::vector<std::string>{"34", "", "120"}));
    // Every digit kept, two decimals shown.
    EXPECT_EQ(e.ValorNumerico(0, 2), 7.125);
    EXPECT_EQ(e.Variable(2)->Decimales(), 2);
    EXPECT_EQ(Columna(e, 3), (std::vector<std::string>{"1", "0", ""}));
    EXPECT_EQ(Columna(e, 4), (std::vector<std::string>{"1", "0", ""}));
    EXPECT_EQ(Columna(e, 5)[2], "");
    EXPECT_EQ(e.Variable(0)->Longitud, 30);
    EXPECT_EQ(Columna(e, 6)[1], std::string(150, 'x'));
    EXPECT_EQ(i->Recortados(), std::vector<std::string>{"TEXTO"});
}

TEST_F(ImportacionTablaTest, OneValueOtherThanZeroOrOneEndsABinaryField) {
    const std::string f = Ruta("bin.dbf");
    DBFHandle h = DBFCreate(f.c_str());
    DBFAddNativeFieldType(h, "B", 'N', 2, 0);
    for (int r = 0; r < 3; ++r) DBFWriteIntegerAttribute(h, r, 0, r == 2 ? 2 : r);
    DBFClose(h);
    auto i = Abrir(f);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->Decisiones().front().tipoCampo, "Entero");
}

TEST_F(ImportacionTablaTest, NamesAreCutToTwentyAndDateTimePairsToNineteen) {
    EXPECT_EQ(TImportacionTabla::NombresVariables("abcdefghij\"klmnopqrstuv", false),
              std::vector<std::string>{"ABCDEFGHIJKLMNOPQRST"});
    EXPECT_EQ(TImportacionTabla::NombresVariables("abcdefghijklmnopqrst", true),
              (std::vector<std::string>{"ABCDEFGHIJKLMNOPQRS1", "ABCDEFGHIJKLMNOPQRS2"}));
    EXPECT_EQ(TImportacionTabla::NombresVariables("alta", true), (std::vector<std::string>{"ALTA1", "ALTA2"}));
}

// A header that lies about its sizes is refused with its reason; cut or
// damaged anywhere, a table is read or refused, never read past its end.
TEST_F(ImportacionTablaTest, DamagedTablesAreRefusedWithAReason) {
    const std::string base = Leer(Tabla());
    const auto probar = [&](std::string bytes, bool refusada, const std::string& caso) {
        const std::string f = Escribir("roto.dbf", bytes);
        std::string motivo;
        auto lector = AbrirTablaDbf(f, motivo);
        if (refusada) {
            EXPECT_FALSE(lector) << caso;
        }
        if (!lector) {
            EXPECT_FALSE(motivo.empty()) << caso;
            return;
        }
        TImportacionTabla i(std::move(lector), false);
        TEstudi e;
        if (i.Analizar(motivo)) i.Importar(e, motivo);
    };
    std::string filas = base;
    filas[4] = '\x7F';
    filas[7] = '\x7F';
    probar(filas, true, "rows past the file");
    std::string cabecera = base;
    cabecera[8] = '\xFF';
    cabecera[9] = '\xFF';
    probar(cabecera, true, "header longer than the file");
    std::string fila = base;
    fila[10] = '\x05';
    probar(fila, true, "record length other than the fields'");
    for (std::size_t corte = 0; corte < base.size(); corte += 7) {
        probar(base.substr(0, corte), false, "cut at " + std::to_string(corte));
        std::string b = base;
        b[corte] = static_cast<char>(b[corte] ^ 0xFF);
        probar(b, false, "byte " + std::to_string(corte));
    }
}

}  // namespace

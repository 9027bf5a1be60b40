// The tabulation with statistics in cells as its window shows it: the grid in
// its four views with its base rows and layout lists, the text export of
// every statistic in every view, and the shown statistic saved as a study.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "../support/EstudioPrueba.h"
#include "platform/Files.h"
#include "study/FicheroEstudio.h"
#include "tables/MedidorTexto.h"
#include "tables/RejillaEstCeldas.h"
#include "tables/RejillaGeneral.h"
#include "tabulation/EstadisticosTabla.h"
#include "tabulation/TabulacionEstCeldas.h"

namespace fs = std::filesystem;

namespace {

// Crosses C by F over four records, with statistics of X and Z inside the cells, and follows the
// result to the screen grid, the text files and a saved study. A cell list starts with the
// measured variable and continues with its statistic codes. The table holds the chosen statistic
// and the chosen view as state, so a test picks an item, and a view if needed, before it builds a
// grid. Exporting and saving must leave that state and the current study as they found them.
TIntegerList Celda(std::initializer_list<int> valores) {
    TIntegerList l;
    for (int v : valores) l.Anadir(v);
    return l;
}

class RejillaEstCeldas : public ::testing::Test {
protected:
    void SetUp() override {
        c_ = p_.Categorica("C", 2);
        f_ = p_.Categorica("F", 2);
        x_ = p_.Variable("X", 3);
        z_ = p_.Variable("Z", 3);
        // C F X Z
        p_.Registros({{"1", "1", "10", "1"}, {"1", "2", "20", ""}, {"2", "1", "30", "3"}, {"2", "2", "40", "4"}});
        // Only F keeps a text, so it alone gets an extra heading row, Fumador, above its name.
        for (int v : {c_, x_, z_}) p_.V(v).SetTexto("");
        p_.V(f_).SetTexto("Fumador");
        b1_ = p_.Base("b1", "C=1");
        p_.E().Opciones.DecEst = 1;
        p_.E().Opciones.DecPer = 0;
        // The process id keeps test programs running at the same time out of each other's folder;
        // TearDown deletes it after each test.
        carpeta_ = fs::temp_directory_path() / ("estceldas_" + std::to_string(::getpid()));
        fs::create_directories(carpeta_);
    }
    void TearDown() override { fs::remove_all(carpeta_); }
    std::unique_ptr<TTabulaEstCel> Hacer(const TListaTabula& filas, const TListaCeldasTabula& celdas) {
        auto t = std::make_unique<TTabulaEstCel>();
        t->MostrarProgreso = false;
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(t->Calcular({p_.Entrada(c_)}, filas, celdas, -1, 0, true));
        return t;
    }
    std::string Volcado(const TTabulaEstCel& t) const {
        return VolcadoRejilla(RejillaTablaEstCel(t, MedidorFijo(), 11).rejilla);
    }

    EstudioPrueba p_;
    int c_ = 0, f_ = 0, x_ = 0, z_ = 0, b1_ = 0;
    fs::path carpeta_;
};

TEST_F(RejillaEstCeldas, FourViewsWithBaseRowsAndLists) {
    auto t = Hacer({p_.Entrada(f_), p_.Entrada(f_, {b1_})}, {Celda({x_, 1, 8})});
    // The flag is set on the second row variable after the calculation; the grid picks it up when
    // it is built.
    t->VarsFil.Elemento(1).Salto = true;
    ASSERT_TRUE(ElegirItemEstCeldas(*t, 0));
    std::string vistas;
    // View 0 shows the plain figures; the others are vertical, horizontal and total percentages,
    // in that order.
    for (std::uint8_t v = 0; v <= kVistaPorTot; ++v) {
        CambiarVistaEstCeldas(*t, true, v);
        vistas += Volcado(*t) + "--\n";
    }
    // Sums of X. For F = 1 and C = 1 the sum is 10: vertically 10/30 = 33%, horizontally 10/40 =
    // 25%, of the total 10/100 = 10%. In the filtered block the vertical view divides by the
    // block's own base row, 10/30 = 33%, but the total view still divides by the grand total,
    // 10/100 = 10%. C = 2 has no case under b1, so its vertical cells divide by zero and keep only
    // the "%".
    EXPECT_EQ(vistas, "||NFC|\n"
        "|DNFTotal|FC1|FC2\n"
        "NFTotal|NDF100,0|NDF30,0|NDF70,0\n"
        "NFFumador|||\n"
        "NFF|||\n"
        "FC1|NDF40,0|DF10,0|DF30,0\n"
        "FC2|NDF60,0|DF20,0|DF40,0\n"
        "|||\n"
        "NFb1|NDF30,0|KNDF30,0|KNDF0,0\n"
        "NFFumador|||\n"
        "NFF|||\n"
        "FC1|NDF10,0|DF10,0|DF0,0\n"
        "FC2|NDF20,0|DF20,0|DF0,0\n"
        "--\n"
        "||NFC|\n"
        "|DNFTotal|FC1|FC2\n"
        "NFTotal|NDF100,0|NDF30,0|NDF70,0\n"
        "NFFumador|||\n"
        "NFF|||\n"
        "FC1|NDF40%|DF33%|DF43%\n"
        "FC2|NDF60%|DF67%|DF57%\n"
        "|||\n"
        "NFb1|NDF30,0|KNDF30,0|KNDF0,0\n"
        "NFFumador|||\n"
        "NFF|||\n"
        "FC1|NDF33%|DF33%|DF%\n"
        "FC2|NDF67%|DF67%|DF%\n"
        "--\n"
        "||NFC|\n"
        "|DNFTotal|FC1|FC2\n"
        "NFTotal|NDF100,0|NDF30%|NDF70%\n"
        "NFFumador|||\n"
        "NFF|||\n"
        "FC1|NDF40,0|DF25%|DF75%\n"
        "FC2|NDF60,0|DF33%|DF67%\n"
        "|||\n"
        "NFb1|NDF30,0|KNDF100%|KNDF0%\n"
        "NFFumador|||\n"
        "NFF|||\n"
        "FC1|NDF10,0|DF100%|DF0%\n"
        "FC2|NDF20,0|DF100%|DF0%\n"
        "--\n"
        "||NFC|\n"
        "|DNFTotal|FC1|FC2\n"
        "NFTotal|NDF100,0|NDF30%|NDF70%\n"
        "NFFumador|||\n"
        "NFF|||\n"
        "FC1|NDF40%|DF10%|DF30%\n"
        "FC2|NDF60%|DF20%|DF40%\n"
        "|||\n"
        "NFb1|NDF30%|KNDF30%|KNDF0%\n"
        "NFFumador|||\n"
        "NFF|||\n"
        "FC1|NDF10%|DF10%|DF0%\n"
        "FC2|NDF20%|DF20%|DF0%\n"
        "--\n");
    const RejillaTabla r = RejillaTablaEstCel(*t, MedidorFijo(), 11);
    EXPECT_EQ(r.rejilla.columnasFijas, 2);
    EXPECT_EQ(r.rejilla.filasFijas, 3);
    EXPECT_EQ(r.disposicion.ColIniBloque, (std::vector<int>{2}));
    EXPECT_EQ(r.disposicion.FilIniBloque, (std::vector<int>{3, 9}));
    // Row 8 is the b1 base row, just above the block that starts at 9; the unfiltered block has no
    // base row of its own, hence -1. The page break is the row after the last one, 12.
    EXPECT_EQ(r.disposicion.FilBase, (std::vector<int>{-1, 8}));
    EXPECT_EQ(r.disposicion.FilSaltoPagina, (std::vector<int>{13})) << "after the last row of the flagged variable";
    // The confidence interval's cells carry "±".
    ASSERT_TRUE(ElegirItemEstCeldas(*t, 1));
    // One case gives no interval, so every inner cell is a bare "±". Column C1 has 10 and 20, with
    // deviation 7.07, and 1.96 × 7.07 gives 13,9.
    EXPECT_EQ(Volcado(*t), "||NFC|\n"
        "|DNFTotal|FC1|FC2\n"
        "NFTotal|NDF±14,6|NDF±13,9|NDF±13,9\n"
        "NFFumador|||\n"
        "NFF|||\n"
        "FC1|NDF±27,7|DF±|DF±\n"
        "FC2|NDF±27,7|DF±|DF±\n"
        "|||\n"
        "NFb1|NDF±13,9|KNDF±13,9|KNDF±\n"
        "NFFumador|||\n"
        "NFF|||\n"
        "FC1|NDF±|DF±|DF±\n"
        "FC2|NDF±|DF±|DF±\n");
}

TEST_F(RejillaEstCeldas, HiddenTotalsAndRightAlignedLabels) {
    auto t = Hacer({p_.Entrada(f_)}, {Celda({x_, 2})});
    t->EliColTot = true;
    t->EliFilTot = true;
    t->AliTextUno = true;
    ASSERT_TRUE(ElegirItemEstCeldas(*t, 0));
    const RejillaTabla r = RejillaTablaEstCel(*t, MedidorFijo(), 11);
    // Without totals one fixed column and two fixed rows remain. The name and code labels gain a
    // "D" prefix, while the Fumador row keeps its own.
    EXPECT_EQ(VolcadoRejilla(r.rejilla), "|NFC|\n"
        "|FC1|FC2\n"
        "NFFumador||\n"
        "DNFF||\n"
        "DFC1|DF10,0|DF30,0\n"
        "DFC2|DF20,0|DF40,0\n");
    EXPECT_EQ(r.rejilla.columnasFijas, 1);
    EXPECT_EQ(r.rejilla.filasFijas, 2);
}

TEST_F(RejillaEstCeldas, TextExportWritesEveryStatisticInEveryView) {
    auto t = Hacer({p_.Entrada(f_)}, {Celda({x_, 1, 2}), Celda({z_, 2})});
    // Items count statistics across all the cell lists: 0 is the sum of X, 1 its mean and 2 the
    // mean of Z. Starting from the last item and the horizontal view shows whether the export,
    // which walks through all of them, restores both.
    ASSERT_TRUE(ElegirItemEstCeldas(*t, 2));
    ASSERT_TRUE(CambiarVistaEstCeldas(*t, true, kVistaPorHor));
    const std::string base = (carpeta_ / "tabla").string();
    ASSERT_TRUE(ExportarEstCeldas(*t, base, kExportarPorFiguras, "Cabecera", "Pie").correcto);
    EXPECT_EQ(t->ModoPorcentaje, kVistaPorHor) << "the view is put back";
    EXPECT_EQ(t->VarCelActual, 1);
    EXPECT_EQ(t->EstadisticoActual, kEstTablaMedia);
    std::string ver;
    ASSERT_TRUE(files::ReadWholeFile(base + "_ver.txt", ver));
    // Percentages of means are ratios to the column's mean and may pass 100: for X, 30/25 = 120%.
    // The blank Z is left out, so the total is 8/3 = 2,7 and C1 rests on a single case; F = 2 with
    // C = 1 has none and shows "%".
    EXPECT_EQ(ver, "Cabecera\n"
        "Suma de X Verticales\n"
        "\t\tC\t\t\n"
        "\tTotal\tC1\tC2\t\n"
        "Total\t100,0\t30,0\t70,0\t\n"
        "Fumador\t\t\t\t\n"
        "F\t\t\t\t\n"
        "C1\t40%\t33%\t43%\t\n"
        "C2\t60%\t67%\t57%\t\n"
        "\t\t\t\t\n"
        "Pie\n"
        "\n"
        "Cabecera\n"
        "Media de X Verticales\n"
        "\t\tC\t\t\n"
        "\tTotal\tC1\tC2\t\n"
        "Total\t25,0\t15,0\t35,0\t\n"
        "Fumador\t\t\t\t\n"
        "F\t\t\t\t\n"
        "C1\t80%\t67%\t86%\t\n"
        "C2\t120%\t133%\t114%\t\n"
        "\t\t\t\t\n"
        "Pie\n"
        "\n"
        "Cabecera\n"
        "Media de Z Verticales\n"
        "\t\tC\t\t\n"
        "\tTotal\tC1\tC2\t\n"
        "Total\t2,7\t1,0\t3,5\t\n"
        "Fumador\t\t\t\t\n"
        "F\t\t\t\t\n"
        "C1\t75%\t100%\t86%\t\n"
        "C2\t150%\t%\t114%\t\n"
        "\t\t\t\t\n"
        "Pie\n"
        "\n");
    // One file: three statistics in four views, appended after the old text.
    ASSERT_TRUE(files::WriteFileAtomically(base + ".txt", "antes\n", nullptr));
    ASSERT_TRUE(ExportarEstCeldas(*t, base, 0, "", "").correcto);
    std::string todo;
    ASSERT_TRUE(files::ReadWholeFile(base + ".txt", todo));
    EXPECT_EQ(todo.rfind("antes\n", 0), 0u);
    std::size_t partes = 0;
    // The leading newline counts titles only where they start a line.
    for (const char* titulo : {"\nSuma de X ", "\nMedia de X ", "\nMedia de Z "})
        for (std::size_t p = todo.find(titulo); p != std::string::npos; p = todo.find(titulo, p + 1)) ++partes;
    EXPECT_EQ(partes, 12u);
}

TEST_F(RejillaEstCeldas, SavedAsStudyAndTheCurrentStudyKept) {
    auto t = Hacer({p_.Entrada(f_), p_.Entrada(f_, {b1_})}, {Celda({x_, 2})});
    ASSERT_TRUE(ElegirItemEstCeldas(*t, 0));
    TEstudi* antes = &EstudioActual();
    const std::size_t estudios = CurrentWorkspace().Estudios.size();
    const std::string fichero = (carpeta_ / "medias").string();
    const bool guardado = GuardarEstCeldasComoEstudio(*t, fichero, "Media de X");
    ASSERT_TRUE(guardado);
    // Saving must neither switch the current study nor leave an extra one in the workspace.
    EXPECT_EQ(&EstudioActual(), antes);
    EXPECT_EQ(CurrentWorkspace().Estudios.size(), estudios);

    TEstudi leido;
    ASSERT_TRUE(CargarEstudio(leido, fichero + ".qtv", true, false));
    std::vector<std::string> nombres;
    for (int v = 0; v < leido.NumVariables(); ++v) nombres.push_back(leido.NombreVariable(v));
    EXPECT_EQ(nombres, (std::vector<std::string>{"VARIABLE", "TEXTOEXTRA", "ITEM", "TOTAL", "C_0", "C_1"}));
    std::string filas;
    for (int r = 0; r < leido.NumRegistros(); ++r) {
        for (int v = 0; v < leido.NumVariables(); ++v) filas += leido.LeerValor(r, v) + "|";
        filas += "\n";
    }
    // Each base row and each code becomes a record, without the blank and heading rows. Figures
    // are stored unformatted, and a cell without cases, such as C = 2 under b1, is stored empty
    // rather than as 0.
    EXPECT_EQ(filas, "BASE TOTAL|||25|15|35|\n"
        "F|Fumador|C1|20|10|30|\n"
        "F|Fumador|C2|30|20|40|\n"
        "b1|||15|15||\n"
        "F|Fumador|C1|10|10||\n"
        "F|Fumador|C2|20|20||\n");

    // Over an existing file: "no" writes nothing.
    std::string viejo;
    ASSERT_TRUE(files::ReadWholeFile(fichero + ".qtv", viejo));
    // The "no" is queued first because the save asks its question during the call.
    p_.Shell().AgregarRespuesta(7);
    EXPECT_FALSE(GuardarEstCeldasComoEstudio(*t, fichero + ".qtv", "Media de X"));
    ASSERT_FALSE(p_.Shell().Avisos().empty());
    EXPECT_EQ(p_.Shell().Avisos().back().titulo, "Guardar Como");
    std::string despues;
    ASSERT_TRUE(files::ReadWholeFile(fichero + ".qtv", despues));
    EXPECT_EQ(despues, viejo);
    EXPECT_EQ(&EstudioActual(), antes);
}

TEST_F(RejillaEstCeldas, SaveIntoAReadOnlyFolderWritesNothing) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    auto t = Hacer({p_.Entrada(f_)}, {Celda({x_, 2})});
    const fs::path solo = carpeta_ / "solo";
    fs::create_directories(solo);
    fs::permissions(solo, fs::perms::owner_read | fs::perms::owner_exec);
    TEstudi* antes = &EstudioActual();
    EXPECT_FALSE(GuardarEstCeldasComoEstudio(*t, (solo / "e.qtv").string(), "Media de X"));
    EXPECT_FALSE(fs::exists(solo / "e.qtv"));
    EXPECT_EQ(&EstudioActual(), antes);
    // Write permission comes back so that TearDown can delete the folder even if a file did get
    // into it.
    fs::permissions(solo, fs::perms::owner_all);
}

}  // namespace

// Titles, texts, accessors and destruction of a table, the statistic
// captions and kind names, and the definition records of the other tables.
#include <gtest/gtest.h>

#include <cmath>

#include "../support/EstudioPrueba.h"
#include "AyudaTabulacion.h"
#include "tabulation/EstadisticosTabla.h"
#include "tabulation/RegistrosTabla.h"

namespace {

TEST(EstadisticosTabla, CaptionsKindNamesAndModes) {
    struct Caso {
        int codigo;
        const char* largo;
        const char* corto;
    };
    const Caso casos[] = {{0, "Base", "Base"},
                          {5, "Desviación típica", "Des.Tip."},
                          {8, "Intervalo confianza", "Int.Con."},
                          {9, "T de Student", "T-Student"},
                          {10, "Correlación", "Corr."},
                          {11, "Ratio", "Rat."}};
    for (const Caso& c : casos) {
        // Both strings start with a value no caption has, so a code that left them untouched would
        // fail the comparison.
        std::string largo = "x";
        std::string corto = "x";
        NombreEstadisticoTabla(c.codigo, largo);
        NombreEstadisticoTablaCorto(c.codigo, corto);
        EXPECT_EQ(largo, c.largo);
        EXPECT_EQ(corto, c.corto);
    }
    std::string sinTocar = "igual";
    // Codes 12 and -1 lie just outside the known range; the string handed in must come back as it
    // was.
    NombreEstadisticoTabla(12, sinTocar);
    NombreEstadisticoTablaCorto(-1, sinTocar);
    EXPECT_EQ(sinTocar, "igual");
    EXPECT_EQ(NombreTipoTabla(5), "Tabla general: Est.  en celdas");
    // Kind 133 is 5 + 128 and takes the same name as 5, while 10 has no name and falls to the
    // unknown one.
    EXPECT_EQ(NombreTipoTabla(133), "Tabla general: Est.  en celdas");
    EXPECT_EQ(NombreTipoTabla(8), "Tabulación ver. 4.0");
    EXPECT_EQ(NombreTipoTabla(10), "Desconocido");
    std::string modo = "x";
    TextoTipoTabulacion(130, false, modo);
    EXPECT_EQ(modo, "frecuencias");
    TextoTipoTabulacion(5, false, modo);
    EXPECT_EQ(modo, "frecuencias");
}

TEST(RegistrosTabla, ListsHandOutRecordsAndRefuseBadIndices) {
    TVarFilTabList lista;
    // Anadir returns a pointer to the record the list keeps, so the name written through r is read
    // back by Elemento.
    TVarFilTab* r = lista.Anadir();
    ASSERT_NE(r, nullptr);
    r->Nombre = "P1";
    EXPECT_EQ(lista.Count(), 1);
    EXPECT_EQ(lista.Elemento(0).Nombre, "P1");
    // With one record the only valid index is 0; an index equal to the count already throws.
    EXPECT_THROW(lista.Elemento(1), EListError);
}

class Accesos : public ::testing::Test {
protected:
    void SetUp() override {
        // The dollar signs are part of the variable's name, and the texts of its blocks must come
        // out without them.
        p1_ = p_.Categorica("$P1$", 2);
        p2_ = p_.Categorica("P2", 2);
        p3_ = p_.Categorica("P3", 2);
        p_.Registros({{"1", "1", "2"}, {"2", "2", "1"}});
    }
    std::unique_ptr<TTabulacion> Tabla(const TListaTabula& columnas, const TListaTabula& filas, int variable = -1,
                                       int codigo = 0) {
        // The mode is set before Definir because the title built there starts with the mode's
        // name, "frecuencias" for 2. Definir also counts: the tests read values from this table
        // with no further call.
        auto t = std::make_unique<TTabulacion>();
        t->ModoTabulacion = 2;
        EXPECT_TRUE(t->Definir(columnas, filas, variable, codigo, false));
        return t;
    }
    TEntradaTabula ConBase(int variable, const std::string& texto) {
        TEntradaTabula e = p_.Entrada(variable);
        e.Texto = texto;
        return e;
    }

    EstudioPrueba p_;
    int p1_ = 0, p2_ = 0, p3_ = 0;
};

TEST_F(Accesos, TitlesNameTheItemsTheSelectionAndTheLayer) {
    // The base note in brackets is dropped from each item, the column items are joined by a dash,
    // and the rows follow the x.
    EXPECT_EQ(Tabla({ConBase(p1_, "P1 (BASE TOTAL)"), ConBase(p2_, "P2 (BASE TOTAL)")}, {ConBase(p3_, "P3")})->Titulo,
              "frecuencias : P1-P2 x P3");
    EXPECT_EQ(Tabla({ConBase(p1_, "P1")}, {})->Titulo, "frecuencias : P1 x ");
    // The layer's code is an index from 0, so code 1 of P2 is its second code, labelled C2.
    auto capa = Tabla({ConBase(p1_, "P1")}, {ConBase(p3_, "P3")}, p2_, 1);
    EXPECT_EQ(capa->Titulo, "frecuencias : P1 x P3 # [P2=C2]");
    EXPECT_EQ(capa->LineaCab1, "P2=C2");
    // The selection must be in force before the table is defined, as title and heading take its
    // caption at that point.
    p_.E().Seleccionar("P2=1", "los unos");
    auto seleccion = Tabla({ConBase(p1_, "P1")}, {ConBase(p3_, "P3")});
    EXPECT_EQ(seleccion->Titulo, "frecuencias : P1 x P3 # (los unos)");
    EXPECT_EQ(seleccion->LineaCab2, " (los unos)");
}

TEST_F(Accesos, TextsOfBlocksAndCodes) {
    TVariable& v = p_.V(p1_);
    v.MosNomVar = true;
    v.MosTexVar = true;
    v.SetTexto("Pregunta uno");
    v.SetTextoNs("No sabe");
    p_.V(p3_).MosTexVar = false;
    const int base = p_.Base("HOMBRES", "P2=1");
    // A base other than the total gets a block of its own: row block 0 is P1, 1 is HOMBRES and 2
    // is P3. Elements leave base blocks out, so element 1 is P3.
    auto t = Tabla({p_.Entrada(p2_)}, {p_.Entrada(p1_), p_.Entrada(p3_, {base})});
    EXPECT_EQ(t->NombreBloqueFil(0), "P1");
    EXPECT_EQ(t->TituloBloqueFil(0), "P1");
    v.Alias = "alias";
    auto conAlias = Tabla({p_.Entrada(p2_)}, {p_.Entrada(p1_)});
    EXPECT_EQ(conAlias->TituloBloqueFil(0), "alias");
    EXPECT_EQ(t->TextoPreguntaBloqueFil(0), "Pregunta uno");
    EXPECT_EQ(t->TextoPreguntaBloqueFil(2), "") << "P3 does not show its text";
    EXPECT_EQ(t->TextoBaseBloqueFil(0), "BASE TOTAL");
    EXPECT_EQ(t->TextoBaseBloqueFil(1), "HOMBRES");
    EXPECT_EQ(t->NombreBloqueFil(1), "") << "a base block";
    EXPECT_EQ(t->EtiquetaCodigo(p1_, 1), "C2");
    // kCeldaNs stands for the no-answer cell and takes the variable's own text. Indices outside
    // the codes, or an unknown variable, give an empty label.
    EXPECT_EQ(t->EtiquetaCodigo(p1_, kCeldaNs), "No sabe");
    EXPECT_EQ(t->EtiquetaCodigo(p1_, 7), "");
    EXPECT_EQ(t->EtiquetaCodigo(p1_, -9), "");
    EXPECT_EQ(t->EtiquetaCodigo(99, 0), "");
    EXPECT_NE(t->Matriz, nullptr) << "a code it does not hold is no failure";
    EXPECT_EQ(t->NombreElementoFil(1), "P3");
    EXPECT_EQ(t->NombreElementoFil(5), "");
    EXPECT_EQ(QuitarDolares("$A$B"), "AB");
}

TEST_F(Accesos, BlocksCellsAndValues) {
    const int x = p_.Variable("X", 3);
    // The values 4 and 8 yield every figure below: base 2, sum 12, sum of squares 16 + 64 = 80 and
    // mean 12 / 2 = 6.
    p_.Valores(x, {"4", "8"});
    p_.E().Opciones.EliInfBasEsp = false;
    auto t = Tabla({p_.Entrada(p2_)}, {p_.Entrada(x, {-1}, {kEntradaMedia})});
    EXPECT_EQ(t->BuscarBloqueCol(p2_, -1, -1), 0);
    // P2 stands only in the columns, so the search among the row blocks answers -1.
    EXPECT_EQ(t->BuscarBloqueFil(p2_, -1, -1), -1);
    EXPECT_EQ(t->NumCeldasFil(5), 0);
    EXPECT_EQ(t->CeldaFil(0, 99), nullptr);
    EXPECT_EQ(t->NumCodigosBloqueCol(0), 2);
    ASSERT_NE(t->BuscarCeldaEstadisticoFil(0, -1, kCeldaMedia, -1, 0), nullptr);
    EXPECT_EQ(t->BuscarCeldaEstadisticoFil(0, -1, kCeldaRatio, -1, 0), nullptr);
    // The matrix column of the total is read from the cell's Indice, since the value accessors
    // take matrix positions, not places within a block.
    const int total = t->BloquesCol[0].Celdas[0].Indice;
    EXPECT_EQ(t->TotalBloqueFil(total, 0), 2.0);
    EXPECT_EQ(t->MediaColumnaBloque(0, total), 6.0);
    // The deviation divides by n - 1: (80 - 2 * 36) / 1 = 8, then the square root.
    EXPECT_DOUBLE_EQ(t->DesviacionColumnaBloque(0, total), std::sqrt(8.0));
    EXPECT_EQ(t->BaseRangoFil(total, 0, -1), 2.0);
    EXPECT_EQ(t->SumaRangoFil(total, 0, -1), 12.0);
    EXPECT_EQ(t->SumaCuadradosRangoFil(total, 0, -1), 80.0);
    EXPECT_EQ(t->DobleSumaRangoFil(total, 0, -1), 24.0);
    EXPECT_EQ(t->BaseRangoFil(total, 0, 0), kValorAusente) << "no second range";
    // NumColumnas is one past the last column, and reading there throws instead of returning a
    // value.
    EXPECT_THROW(t->Valor(t->NumColumnas, 0), eMemException);
    // The total moves from place 0 to place 1. TotalBloqueFil accepts a total only in the block's
    // first cell, so it then answers the absent value.
    t->MoverCeldaFil(0, 0, 1);
    EXPECT_EQ(t->BloquesFil[0].Celdas[1].Tipo, kCeldaTotal);
    EXPECT_EQ(t->TotalBloqueFil(total, 0), kValorAusente) << "the first cell is no total now";
    t->BorrarCeldaFil(0, 0);
    EXPECT_EQ(t->NumCeldasFil(0), 5);
    // A failed calculation leaves the table usable for reading: Valor gives 0 instead of throwing,
    // and the last notice is a beep.
    t->FalloCalculo(1019);
    EXPECT_EQ(t->Valor(0, 0), 0.0) << "after a failure values read 0";
    ASSERT_FALSE(p_.Shell().Avisos().empty());
    EXPECT_EQ(p_.Shell().Avisos().back().tipo, TipoAviso::Pitido);
}

TEST_F(Accesos, AHeldTableIsNotDestroyed) {
    auto* t = new TTabulacion();
    t->NumUsos = 1;
    // With one user left Destruir does nothing, which is what makes reading t on the next line
    // valid. Only the second call, at zero users, frees the table.
    TTabulacion::Destruir(t);
    EXPECT_EQ(t->NumUsos, 1);
    t->NumUsos = 0;
    TTabulacion::Destruir(t);
}

}  // namespace

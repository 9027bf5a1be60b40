// Each section of the results carries its own header: the header that a
// tabulation leaves in the study's table options after a balancing stays
// with that table's section, and the association, correlation and
// regression sections written after it, and the prints of their grids,
// carry none.
#include <gtest/gtest.h>

#include <string>

#include "../output/ImpresionPrueba.h"
#include "../support/EstudioPrueba.h"
#include "output/DocumentoResultados.h"
#include "output/ImpresionRejillas.h"
#include "stats/CoPear.h"
#include "stats/PruebasAsociacion.h"
#include "stats/RegSim.h"
#include "stats/SalidaEstadisticos.h"
#include "study/ProgramSettings.h"
#include "tabulation/TextosTablaDialogo.h"
#include "transform/Equil.h"

namespace {

// Used as a marker. The analysis sections have no wording of their own like this, so each time it
// turns up in the document a table header was written there.
constexpr const char* kCabecera = "Margenes tras equilibrar";

// Counts the places where parte starts in texto. The search resumes one character after a match,
// so overlapping matches count too: "aa" in "aaa" gives 2.
int Veces(const std::string& texto, const std::string& parte) {
    int n = 0;
    for (std::size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
    return n;
}

class CabecerasSecciones : public ::testing::Test {
protected:
    void SetUp() override {
        sexo_ = p_.Categorica("SEXO", 2);
        zona_ = p_.Categorica("ZONA", 3);
        p_.Variable("EDAD", 3);
        p_.Variable("NOTA", 3);
        // Values follow the order in which the variables were created: SEXO, ZONA, EDAD, NOTA.
        p_.Registros({{"1", "1", "20", "3"}, {"2", "2", "30", "5"}, {"1", "3", "40", "4"}, {"1", "1", "25", "6"},
                      {"2", "3", "35", "2"}, {"2", "2", "50", "7"}});
        // This setting lives outside the fixture's members, so TearDown has to write it back to
        // false or it would carry over to later tests.
        EscribirIniBool("EstTab", "PruJhi", true);
        doc_.FijarVista(nullptr);
    }
    void TearDown() override { EscribirIniBool("EstTab", "PruJhi", false); }

    // The balancing, then the tabulation of its margins, whose header the
    // tabulation's accept stores in the study's table options, and the
    // table's section sent with the window's own texts.
    void SeccionDeMargenes() {
        // An ASSERT that fails in this helper leaves only the helper; the calling test goes on.
        TEquilibrar e;
        e.Variables = {"SEXO"};
        e.Destino = "PESO";
        e.ActivarBase = false;
        e.Teoricas = {"60", "40"};
        ASSERT_TRUE(e.Aceptar());
        TTextosTablaDialogo textos;
        textos.Cabecera = {kCabecera};
        textos.FijarTextosEstudio();
        // Proves the header really sits in the study's options. If it did not, the later checks
        // that no analysis section shows it would pass without testing anything.
        ASSERT_EQ(p_.E().Opciones.CabTab, kCabecera);
        // Two columns by three rows; PonerCelda takes the column first, then the row.
        RejillaTexto margenes(2, 3, 1, 1);
        margenes.PonerCelda(0, 1, "C1");
        margenes.PonerCelda(1, 1, "60");
        margenes.PonerCelda(0, 2, "C2");
        margenes.PonerCelda(1, 2, "40");
        PeticionImpresion p;
        p.tituloTrabajo = "SEXO";
        p.pagina = TextosPagina{kCabecera, 0, "", 2};
        DispositivoPrueba pagina;
        ASSERT_TRUE(EnviarGridAResultados(doc_, margenes, p, p_.E().Opciones, pagina));
    }

    EstudioPrueba p_;
    DocumentoResultados doc_;
    int sexo_ = 0, zona_ = 0;
};

TEST_F(CabecerasSecciones, OnlyTheTableThatOwnsAHeaderCarriesIt) {
    SeccionDeMargenes();
    // The document's length after each section is kept so that the sections can be cut apart
    // afterwards.
    const std::size_t finMargenes = doc_.Texto().size();
    ASSERT_EQ(Veces(doc_.Texto(), kCabecera), 1) << "the table's own section keeps its header";

    SalidaResultados salida(doc_);
    TPruebasAsociacion asociacion;
    asociacion.Definicion = {{zona_}, {{sexo_, {-1}}}};
    asociacion.Ejecutar(TPruebasAsociacion::A(salida));
    const std::size_t finAsociacion = doc_.Texto().size();
    TCoPear correlacion(1);
    correlacion.Salida = &salida;
    correlacion.Var1 = "EDAD";
    correlacion.Var2 = "NOTA";
    ASSERT_TRUE(correlacion.Aceptar());
    const std::size_t finCorrelacion = doc_.Texto().size();
    TRegSim regresion;
    regresion.Salida = &salida;
    regresion.Var1 = "EDAD";
    regresion.Var2 = "NOTA";
    ASSERT_TRUE(regresion.Aceptar());

    const std::string& t = doc_.Texto();
    // The document ends with a closing text and a new section goes in before it, so a section
    // starts kCierre.size() characters before the previous length. With a closing of 10 and
    // lengths 500 and 800, the cut starts at 490 and takes 300 characters, stopping just before
    // the closing at 790.
    const std::size_t cierre = DocumentoResultados::kCierre.size();
    const struct {
        const char* seccion;
        std::string texto;
    } secciones[] = {
        {"association", t.substr(finMargenes - cierre, finAsociacion - finMargenes)},
        {"correlation", t.substr(finAsociacion - cierre, finCorrelacion - finAsociacion)},
        {"regression", t.substr(finCorrelacion - cierre, t.size() - finCorrelacion)},
    };
    for (const auto& s : secciones) {
        // Without this check an analysis that wrote nothing would pass the header check below it.
        EXPECT_NE(s.texto.find("<TABLE"), std::string::npos) << s.seccion << " wrote no table";
        EXPECT_EQ(s.texto.find(kCabecera), std::string::npos) << s.seccion << " took the last table's header";
    }
    // Counts over the whole document, so a header outside the three cuts would show as well.
    EXPECT_EQ(Veces(t, kCabecera), 1);
}

// A print of an analysis grid draws no table header of the study's; a
// table's print draws its own page texts.
TEST_F(CabecerasSecciones, APrintedAnalysisGridHasNoHeaderOfTheLastTable) {
    SeccionDeMargenes();
    RejillaTexto matriz(3, 3, 1, 1);
    matriz.PonerCelda(1, 0, "EDAD");
    matriz.PonerCelda(2, 0, "NOTA");
    matriz.PonerCelda(0, 1, "EDAD");
    matriz.PonerCelda(1, 1, "1");
    PeticionImpresion analisis;
    analisis.tituloTrabajo = analisis.titulo = "Matriz de correlaciones";
    PeticionImpresion tabla = analisis;
    // The two requests differ only in these page texts.
    tabla.pagina = TextosPagina{"Propia de la tabla", 0, "", 0};
    for (const auto& [peticion, propia] : {std::pair{analisis, ""}, std::pair{tabla, "Propia de la tabla"}}) {
        // Both copies get the options that still hold the last table's header, so a print that
        // took it from there would be caught.
        const auto copia = PrepararCopia(matriz, peticion, p_.E().Opciones);
        DispositivoPrueba pagina;
        ASSERT_EQ(copia->Imprimir(pagina, nullptr, true, 1.0, 0), EstadoPaginacion::Bien);
        const std::string impreso = pagina.lienzo.paginas.front().Todo();
        EXPECT_NE(impreso.find("Matriz de correlaciones"), std::string::npos) << impreso;
        EXPECT_EQ(impreso.find(kCabecera), std::string::npos) << impreso;
        // Skipped for the analysis grid, which has no text of its own to look for; searching for
        // an empty one would succeed in any print.
        if (*propia) {
            EXPECT_NE(impreso.find(propia), std::string::npos) << impreso;
        }
    }
}

}  // namespace

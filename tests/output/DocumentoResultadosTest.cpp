/*
 * Drives the results document, an HTML text that grows just before a fixed closing, together with
 * its lists of objects and pictures. A plain write goes straight into the text, the buffer file
 * and the view, while an open block or a run of lines is held back and arrives in one piece. The
 * fixture's vista_ records what the document sends it: pages, tree nodes and the position from
 * which each refresh begins. Objects are known by their position in Objetos() and by character
 * offsets into the text, so inserting or deleting text has to keep both right.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ResultadosPrueba.h"
#include "output/DocumentoResultados.h"
#include "output/TextoHtml.h"

namespace {

using DocumentoTest = ResultadosPrueba;

TEST_F(DocumentoTest, StartsWithTheInitialTextEndingInTheClosing) {
    EXPECT_EQ(Doc().Texto(), "<head><title>Informe</title></head><body>&nbsp<page><h2></h2></page></body>");
    EXPECT_TRUE(Doc().Objetos().empty());
}

TEST_F(DocumentoTest, EachWriteOutsideABlockInsertsBeforeTheClosingAndRefreshes) {
    struct Caso {
        const char* nombre;
        void (*escribir)(DocumentoResultados&);
        const char* html;
    };
    // Lambdas without captures turn into plain function pointers, which lets each write sit in the
    // table beside its HTML. AgregarTexto escapes markup except the token <BR>, which it accepts
    // in either case and writes in capitals; AgregarHtml escapes nothing.
    const Caso casos[] = {
        {"text", [](DocumentoResultados& d) { d.AgregarTexto("Total"); }, "Total\r\n"},
        {"empty text", [](DocumentoResultados& d) { d.AgregarTexto(""); }, "\r\n"},
        {"data text is escaped", [](DocumentoResultados& d) { d.AgregarTexto("EDAD<18 & \"P&G\" > 2"); },
         "EDAD&lt;18 &amp; &quot;P&amp;G&quot; &gt; 2\r\n"},
        {"the line-break token stays", [](DocumentoResultados& d) { d.AgregarTexto("Uno<BR>dos<br>"); },
         "Uno<BR>dos<BR>\r\n"},
        {"markup passes", [](DocumentoResultados& d) { d.AgregarHtml("<HR>"); }, "<HR>\r\n"},
        {"bold", [](DocumentoResultados& d) { d.AgregarTextoNegrita("a<b"); }, "<b>a&lt;b</b>\r\n<BR>"},
        {"italics", [](DocumentoResultados& d) { d.AgregarTextoCursiva("x"); }, "<i>x</i>\r\n<BR>"},
        {"error", [](DocumentoResultados& d) { d.AgregarError("N<0"); },
         "<font color=\"#FF0000\">ERROR : N&lt;0</font>\r\n"},
        {"new page", [](DocumentoResultados& d) { d.NuevaPagina(); }, "</page><page>\r\n"},
        {"subtitle", [](DocumentoResultados& d) { d.AgregarSubtitulo("Sexo & edad"); },
         "<font color=\"teal\"><h4>Sexo &amp; edad</h4></font>\r\n"},
        {"title", [](DocumentoResultados& d) { d.AgregarTitulo("T1"); },
         "\r\n<BR><a name=\"T1\"><font color=\"maroon\"><h3>T1</h3></font></a>"},
    };
    for (const Caso& c : casos) {
        // Starting again before each case leaves only that case's output in Cuerpo().
        Doc().Reiniciar(false);
        vista_.paginas.clear();
        c.escribir(Doc());
        EXPECT_EQ(Cuerpo(), c.html) << c.nombre;
        EXPECT_TRUE(Doc().Texto().ends_with("</page></body>")) << c.nombre;
    }
    Doc().Reiniciar(false);
    Doc().AgregarTexto("x");
    ASSERT_EQ(vista_.paginas.size(), 1u);
    EXPECT_EQ(vista_.paginas.back(), Doc().Texto());
    // After a write the view, the buffer file and the text in memory must be the same.
    EXPECT_EQ(Leer(Doc().FicheroBuffer()), Doc().Texto());
}

TEST_F(DocumentoTest, ABlockGathersItsWritesAndReachesThePageOnlyWhenClosed) {
    Doc().AgregarTexto("antes");
    const std::string buffer = Leer(Doc().FicheroBuffer());
    Doc().AbrirBloque(2);
    Doc().AbrirBloque(3);  // a second open only changes the expected tables
    EXPECT_EQ(Doc().TablasEsperadas(), 3);
    Doc().AgregarTitulo("Análisis");
    Doc().AgregarTexto("");
    Doc().AgregarSubtitulo("S");
    // The layout differs from writes outside a block: the title has no <BR> before it, and the
    // subtitle ends with one.
    EXPECT_EQ(Doc().Bloque(),
              "\r\n<a name=\"Análisis\"><font color=\"maroon\"><h3>Análisis</h3></font></a>\r\n<BR>"
              "<font color=\"teal\"><h4>S</h4></font>\r\n<BR>");
    // While the block is open the file keeps the bytes it had before, and the view isn't shown.
    EXPECT_EQ(Leer(Doc().FicheroBuffer()), buffer);
    EXPECT_EQ(vista_.mostrada, 0);
    Doc().CerrarBloque();
    EXPECT_FALSE(Doc().EnBloque());
    EXPECT_EQ(vista_.mostrada, 1);
    EXPECT_EQ(Leer(Doc().FicheroBuffer()), Doc().Texto());
    // Every object points at its own text once the block is in.
    const std::string& t = Doc().Texto();
    // The title and the subtitle were recorded while their text was still in the block. Their
    // offsets must now count from the start of the whole document, so the piece from inicio to fin
    // has to hold the object's name.
    for (const ObjetoResultado& o : Doc().Objetos())
        EXPECT_NE(t.substr(o.inicio, o.fin - o.inicio).find(o.nombre), std::string::npos) << o.nombre;
    // A close without an open changes nothing.
    const std::string antes = Doc().Texto();
    Doc().CerrarBloque();
    EXPECT_EQ(Doc().Texto(), antes);
    EXPECT_EQ(vista_.mostrada, 1);
}

TEST_F(DocumentoTest, NamesAreMadeUniqueWithoutRegardToCase) {
    Doc().AgregarTitulo("Tabla");
    Doc().AgregarSubtitulo("tabla");
    Doc().AgregarTitulo("TABLA");
    Doc().AgregarTitulo("Otra");
    ASSERT_EQ(Doc().Objetos().size(), 4u);
    // "tabla" clashes with "Tabla" and gets (1). "TABLA" then clashes with both the plain name and
    // "tabla (1)", so it moves on to (2).
    EXPECT_EQ(Doc().Objetos()[1].nombre, "tabla (1)");
    EXPECT_EQ(Doc().Objetos()[2].nombre, "TABLA (2)");
    EXPECT_EQ(Doc().Objetos()[3].nombre, "Otra");
    // The anchor carries the numbered name too, so each link target in the page stays unique.
    EXPECT_NE(Doc().Texto().find("<a name=\"TABLA (2)\">"), std::string::npos);
    // Only the three titles were sent as nodes, not the subtitle. The 2 in the pair below is the
    // title's position in Objetos(), not its place among the nodes.
    EXPECT_EQ(vista_.nodos.size(), 3u);
    EXPECT_EQ(vista_.nodos[1], std::make_pair(std::string("TABLA (2)"), 2));
    // A deleted name is free again.
    Doc().EliminarObjeto(3);
    Doc().AgregarTitulo("Otra");
    EXPECT_EQ(Doc().Objetos().back().nombre, "Otra");
}

TEST_F(DocumentoTest, LinesAreWrittenInBatchesOfMoreThanAThousand) {
    for (int i = 0; i < 1000; ++i) Doc().AgregarLinea("l");
    // A thousand lines are still held back. The next one goes over the limit and sends all 1001 in
    // one refresh, with an extra line end after the batch.
    EXPECT_TRUE(vista_.paginas.empty());
    Doc().AgregarLinea("<1001>");
    ASSERT_EQ(vista_.paginas.size(), 1u);
    std::string esperado;
    for (int i = 0; i < 1000; ++i) esperado += "l\r\n";
    EXPECT_EQ(Cuerpo(), esperado + "&lt;1001&gt;\r\n\r\n");
    Doc().AgregarLinea("nueva");
    // A line after the batch waits again, until VolcarLineas or a full batch sends it.
    EXPECT_EQ(vista_.paginas.size(), 1u);
    Doc().VolcarLineas();
    EXPECT_TRUE(Cuerpo().ends_with("nueva\r\n\r\n"));
}

TEST_F(DocumentoTest, PicturesGetFilesOfTheirOwnAndTheNameOfTheLastObject) {
    const std::string png = "\x89PNG\r\n\x1a\nDATOS";
    // A file of another program run takes the first number: ours moves on.
    files::WriteFileAtomically(CarpetaTemporal() + "~imagen0.png", "ajeno");
    ASSERT_TRUE(Doc().AgregarImagen(png, 1, true));
    ASSERT_EQ(Doc().Imagenes().size(), 1u);
    const std::string fichero = Doc().Imagenes()[0].fichero;
    EXPECT_EQ(fichero, CarpetaTemporal() + "~imagen1.png");
    EXPECT_EQ(Leer(fichero), png);
    EXPECT_EQ(Leer(CarpetaTemporal() + "~imagen0.png"), "ajeno");
    EXPECT_EQ(Cuerpo(), "\r\n<BR><img src=\"" + fichero + "   \" border=\"1\" align=\"center\">");
    // With no earlier object to take a name from, the picture is called "Imagen".
    EXPECT_EQ(Doc().Objetos()[0].nombre, "Imagen");
    Doc().AgregarTitulo("Gráfico");
    Doc().AgregarImagen("BM", 2, true);
    // The name is repeated as it stands, without the number a second title of that name would get.
    EXPECT_EQ(Doc().Objetos().back().nombre, "Gráfico");
    EXPECT_EQ(Doc().Objetos().back().tipo, kObjetoImagen);
    // The extension follows the first bytes of the data: "BM" gives .bmp and the PNG signature
    // .png.
    EXPECT_TRUE(Doc().Imagenes()[1].fichero.ends_with(".bmp"));
    // New deletes the document's picture files; the delete command keeps them.
    Doc().Reiniciar(false);
    EXPECT_TRUE(std::filesystem::exists(fichero));
    Doc().AgregarImagen(png, 0, false);
    const std::string otro = Doc().Imagenes()[0].fichero;
    Doc().Reiniciar(true);
    EXPECT_FALSE(std::filesystem::exists(otro));
    // The first picture left the document's list at Reiniciar(false), so the reset that deletes
    // files no longer reaches it.
    EXPECT_TRUE(std::filesystem::exists(fichero));
}

TEST_F(DocumentoTest, ATitledPictureIsShownAndBroughtForward) {
    Doc().AgregarImagenTitulada("Imagen", "BMxx");
    ASSERT_EQ(Doc().Objetos().size(), 2u);
    EXPECT_EQ(Doc().Objetos()[1].nombre, "Imagen");  // pictures take the last name as it is
    EXPECT_EQ(vista_.paginas.back(), Doc().Texto());
    EXPECT_EQ(vista_.frentes, std::vector<bool>{false});
    EXPECT_EQ(vista_.arbol.size(), 2u);
}

TEST_F(DocumentoTest, TheStudyLogoGoesInOncePerStudyFile) {
    EstudioActual().Opciones.Logo = "BMlogo";
    EstudioActual().NombreFichero = "/a.kcx";
    Doc().AgregarTitulo("Uno");
    Doc().AbrirBloque(0);
    Doc().CerrarBloque();
    // The title and the block together bring in one logo, which stands before the title. The block
    // finds that this study file already has its own.
    ASSERT_EQ(Doc().Imagenes().size(), 1u);
    EXPECT_EQ(Doc().Imagenes()[0].datos, "BMlogo");
    EXPECT_NE(Cuerpo().find("align=\"left\">\r\n<BR><a name=\"Uno\">"), std::string::npos);
    // A new NombreFichero counts as another study. Plain text doesn't bring its logo in, but
    // opening a block does so at once.
    EstudioActual().NombreFichero = "/b.kcx";
    Doc().AgregarTexto("texto sin logo");
    EXPECT_EQ(Doc().Imagenes().size(), 1u);
    Doc().AbrirBloque(0);
    EXPECT_EQ(Doc().Imagenes().size(), 2u);
    Doc().CerrarBloque();
    EXPECT_EQ(Doc().Objetos().size(), 1u);  // the logo is no object
}

TEST_F(DocumentoTest, TheTreeHangsObjectsUnderTheirTitleAndTablesStandForTheirSubtitle) {
    RejillaTexto r(2, 2, 1, 1);
    Doc().AgregarSubtitulo("Suelto");
    Doc().AgregarTitulo("T1");
    Doc().AgregarSubtitulo("S1");
    Doc().AgregarTabla(r, "", false, "Tabla 1");
    Doc().AgregarSubtitulo("S2");
    Doc().AgregarImagen("BM", 0, true);
    Doc().AgregarTitulo("T2");
    Doc().AgregarTabla(r, "", false, "Tabla 2");
    const std::vector<NodoResultado> n = Doc().NodosArbol();
    // Eight objects give seven nodes: the subtitle S1 has none of its own because Tabla 1 stands
    // for it. The picture doesn't replace S2, so that name appears twice.
    ASSERT_EQ(n.size(), 7u);
    // The third value is a position in Objetos(), the fourth a position among the nodes, with -1
    // for the top level. They drift apart once a subtitle is left out: T2 is object 6 but node 5,
    // so Tabla 2 has parent 5.
    auto nodo = [&](std::size_t i) { return std::make_tuple(n[i].texto, n[i].imagen, n[i].indice, n[i].padre); };
    EXPECT_EQ(nodo(0), std::make_tuple(std::string("Suelto"), 2, 0, -1));
    EXPECT_EQ(nodo(1), std::make_tuple(std::string("T1"), 6, 1, -1));
    EXPECT_EQ(nodo(2), std::make_tuple(std::string("Tabla 1"), 3, 3, 1));
    EXPECT_EQ(nodo(3), std::make_tuple(std::string("S2"), 2, 4, 1));
    EXPECT_EQ(nodo(4), std::make_tuple(std::string("S2"), 5, 5, 1));
    EXPECT_EQ(nodo(5), std::make_tuple(std::string("T2"), 6, 6, -1));
    EXPECT_EQ(nodo(6), std::make_tuple(std::string("Tabla 2"), 3, 7, 5));
}

TEST_F(DocumentoTest, DeletingTakesATitlesSectionOrATablesSubtitleAndKeepsTheRestInPlace) {
    RejillaTexto r(2, 1);
    r.PonerCelda(0, 0, "celda");
    Doc().AgregarTexto("inicio");
    Doc().AgregarTitulo("T1");
    Doc().AgregarTexto("texto de T1");
    Doc().AgregarSubtitulo("S1");
    Doc().AgregarTabla(r, "", false, "X1");
    Doc().AgregarTitulo("T2");
    Doc().AgregarSubtitulo("S2");
    Doc().AgregarTabla(r, "", false, "X2");
    Doc().AgregarTexto("fin");
    const std::string t2 = "\r\n<BR><a name=\"T2\">";
    // The objects are T1, S1, X1, T2, S2 and X2, numbered from 0. Removing X2 takes S2 with it and
    // leaves four, while the text written after the table stays.
    Doc().EliminarObjeto(5);  // table X2 and subtitle S2
    EXPECT_EQ(Doc().Objetos().size(), 4u);
    EXPECT_EQ(Doc().Texto().find("S2"), std::string::npos);
    EXPECT_NE(Doc().Texto().find("fin"), std::string::npos);
    Doc().EliminarObjeto(0);  // T1 with S1 and X1
    ASSERT_EQ(Doc().Objetos().size(), 1u);
    // The section of T1 goes up to the start of T2, including the loose text inside it. What was
    // written before T1 stays.
    EXPECT_EQ(Cuerpo(), "inicio\r\n" + t2 + "<font color=\"maroon\"><h3>T2</h3></font></a>fin\r\n");
    const ObjetoResultado& o = Doc().Objetos()[0];
    // T2 moved forward in the text when the section went, so its offsets must have moved by the
    // same amount.
    EXPECT_EQ(Doc().Texto().substr(o.inicio, o.fin - o.inicio),
              t2 + "<font color=\"maroon\"><h3>T2</h3></font></a>");
    // A deletion isn't an addition at the end, so the refresh gives npos instead of a starting
    // position.
    EXPECT_EQ(vista_.desdes.back(), std::string::npos);
    Doc().EliminarObjeto(7);  // out of range: nothing
    EXPECT_EQ(Doc().Objetos().size(), 1u);
}

TEST_F(DocumentoTest, RefreshesSayWhereTheAddedTextBegins) {
    Doc().AgregarTexto("a");
    // The next write goes in where the closing begins, so this is the position the second refresh
    // must report. The first refresh has no earlier page to add to and reports npos.
    const std::size_t fin = Doc().Texto().size() - DocumentoResultados::kCierre.size();
    Doc().AgregarTexto("b");
    ASSERT_EQ(vista_.desdes.size(), 2u);
    EXPECT_EQ(vista_.desdes[0], std::string::npos);
    EXPECT_EQ(vista_.desdes[1], fin);
}

TEST_F(DocumentoTest, ATextIsNormalisedToEndWithTheClosing) {
    struct Caso {
        const char* texto;
        const char* esperado;
    };
    // Closing tags at the end are dropped in either case, along with a line end after them, and
    // the fixed closing is put in their place. A text that already ends with it doesn't get it
    // twice.
    for (const Caso& c : {Caso{"<p>x</p>", "<p>x</p></page></body>"},
                          Caso{"a</page></body>\r\n", "a</page></body>"},
                          Caso{"<html><body>a</BODY></html>\n", "<html><body>a</page></body>"},
                          Caso{"", "</page></body>"}})
        EXPECT_EQ(NormalizarDocumento(c.texto), c.esperado) << c.texto;
    // Loading normalises the text too. Without the closing, the next write would have no place to
    // go in.
    Doc().CargarTexto("<p>abierta</p>");
    Doc().AgregarTexto("nuevo");
    EXPECT_EQ(Doc().Texto(), "<p>abierta</p>nuevo\r\n</page></body>");
}

TEST(TextoHtml, ColoursAndEscapes) {
    // The lowest byte is red: 0x00FF8001 has red 01, green 80 and blue FF, so the bytes come out
    // in reverse order.
    EXPECT_EQ(ColorHtml(0x00FF8001), "#0180FF");
    EXPECT_EQ(ColorHtml(0), "#000000");
    // 16777225 is 0x1000009, beyond the 24 bits of a colour, and the negative value is outside
    // them as well. Both fall back to white.
    EXPECT_EQ(ColorHtml(16777225), "#FFFFFF");  // a palette index is no plain colour
    EXPECT_EQ(ColorHtml(-16777201), "#FFFFFF");
    EXPECT_EQ(EscaparCelda("a^b\rc<d"), "a<BR>b<BR>c&lt;d");
    // Without its ">" this isn't the line-break token, so it is escaped like other text.
    EXPECT_EQ(EscaparHtml("<BR"), "&lt;BR");
    EXPECT_EQ(ExtensionImagen("GIF89a"), ".gif");
}

}  // namespace

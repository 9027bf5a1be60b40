/*
 * Saves a results document as a single report file or as an HTML page with its pictures beside it,
 * reads both back, and turns pasted text into tables or lines. A report is built as bytes from the
 * text and the pictures, and LeerInforme parses such bytes into text, names, data and an error.
 * AbrirInforme puts the result into a document only when there is no error. Failures reach the
 * user as warnings, which the tests read from shell_ in the order they were raised.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ResultadosPrueba.h"
#include "output/FicherosResultados.h"
#include "output/PegarResultados.h"
#include "output/TextoHtml.h"

namespace {

class FicherosTest : public ResultadosPrueba {
protected:
    std::string Ruta(const std::string& nombre) const { return carpeta_ + "/" + nombre; }
    // A document with a text, a title and two pictures.
    void Llenar() {
        Doc().AgregarTexto("Pérez & Cía €");
        Doc().AgregarTitulo("Gráfico");
        Doc().AgregarImagen(kPng, 1, true);
        Doc().AgregarImagen("BMdos", 0, true);
    }
    // The lengths are given because the data holds a zero byte, at which a plain literal would
    // end. 8 + 7 = 15 bytes, the size the report must state, so a copy cut at the zero would show.
    static inline const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("uno\0dos", 7);
};

TEST_F(FicherosTest, AReportIsTheTextAndThePicturesBehindFixedFields) {
    const std::string sin = BytesInforme(Doc(), "Resultados ");
    // The 56 bytes are the mark (6), the title (30), the picture count (10) and the text length
    // (10). The title is filled up with zero bytes, the numbers with blanks on the left.
    EXPECT_EQ(sin.size(), Doc().Texto().size() + 56);
    EXPECT_EQ(sin.substr(0, 6), "QTVIN1");
    EXPECT_EQ(sin.substr(6, 30), std::string("Resultados ") + std::string(19, '\0'));
    EXPECT_EQ(sin.substr(36, 10), "         0");
    Llenar();
    Doc().AgregarImagen("BMtres", 2, false);
    const std::string con = BytesInforme(Doc(), "Resultados ");
    EXPECT_EQ(con.substr(36, 10), "         3");
    const std::string nombre = NombreBase(Doc().Imagenes()[0].fichero);
    EXPECT_LE(nombre.size(), 20u);
    // Each picture is its name filled up to 20 bytes with zeros, its size in 10 characters and
    // then its data.
    EXPECT_NE(con.find(nombre + std::string(20 - nombre.size(), '\0') + "        15" + kPng), std::string::npos);
    // The euro sign is a Windows-1252 byte; what the code page lacks becomes a reference.
    Doc().AgregarTexto("\u03A9");
    // 0x03A9 is 937 in decimal, and so the letter survives as a reference.
    EXPECT_NE(BytesInforme(Doc(), "").find("&#937;"), std::string::npos);
}

TEST_F(FicherosTest, AReportOpensWithItsPicturesInFreshFiles) {
    Llenar();
    const std::string fichero = Ruta("r.inf");
    ASSERT_TRUE(GuardarInforme(Doc(), fichero, "Resultados "));
    const std::string textoAntes = Doc().Texto();
    const std::vector<ImagenResultado> antes = Doc().Imagenes();
    DocumentoResultados otro;
    ASSERT_TRUE(AbrirInforme(otro, fichero));
    ASSERT_EQ(otro.Imagenes().size(), 2u);
    const std::vector<std::string> refs = ReferenciasImagenes(otro.Texto());
    ASSERT_EQ(refs.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(refs[k], otro.Imagenes()[k].fichero);
        EXPECT_EQ(Leer(otro.Imagenes()[k].fichero), antes[k].datos);
        // Both documents are alive at once, so the opened one must write its pictures to other
        // files than those the first still uses.
        EXPECT_NE(otro.Imagenes()[k].fichero, antes[k].fichero);
    }
    // Putting the old file names back must give the saved text exactly: the names in the
    // references are all that opening may change.
    EXPECT_EQ(ReemplazarReferencias(otro.Texto(), {antes[0].fichero, antes[1].fichero}), textoAntes);
    // A report carries text and pictures only, so the opened document starts with no objects.
    EXPECT_TRUE(otro.Objetos().empty());
    // The opened report writes again as it was read.
    otro.AgregarTexto("más");
    ASSERT_TRUE(GuardarInforme(otro, Ruta("s.inf"), "Resultados "));
    DocumentoResultados tercero;
    ASSERT_TRUE(AbrirInforme(tercero, Ruta("s.inf")));
    EXPECT_EQ(tercero.Imagenes()[1].datos, "BMdos");
    EXPECT_NE(tercero.Texto().find("Pérez &amp; Cía €"), std::string::npos);
}

TEST_F(FicherosTest, TheOlderReportFormatIsRead) {
    const std::string texto = "<p>x</p>";
    // The same order of fields with narrower numbers: 4 characters for the count, 5 for the text
    // length and 4 for a picture's size. The name still takes 20 bytes, here 12 + 8.
    const std::string bytes = "QTVINF" + std::string(30, ' ') + "   1" + "    8" + texto + "~imagen0.gif" +
                              std::string(8, '\0') + "   4" + "GIF8";
    const InformeLeido l = LeerInforme(bytes);
    ASSERT_EQ(l.error, ErrorInforme::Ninguno);
    EXPECT_EQ(l.texto, texto);
    EXPECT_EQ(l.nombres, std::vector<std::string>{"~imagen0.gif"});
    EXPECT_EQ(l.datos, std::vector<std::string>{"GIF8"});
}

TEST_F(FicherosTest, ADamagedReportIsRefusedAtEveryCutAndLeavesTheResults) {
    Llenar();
    const std::string bytes = BytesInforme(Doc(), "R");
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const InformeLeido l = LeerInforme(std::string_view(bytes).substr(0, n));
        // Under 6 bytes the mark isn't complete, so the file isn't known as a report. From there
        // on, any cut makes it a damaged one.
        EXPECT_EQ(l.error, n < 6 ? ErrorInforme::NoEsInforme : ErrorInforme::Danado) << n;
    }
    struct Caso {
        const char* nombre;
        std::string bytes;
        ErrorInforme error;
    };
    // The mark and the title, 36 bytes. Each case built on it adds its own count and text length,
    // so only those numbers are at fault.
    const std::string cabecera = "QTVIN1" + std::string(30, '\0');
    const Caso casos[] = {
        {"other magic", "QTVIN2" + bytes.substr(6), ErrorInforme::NoEsInforme},
        {"negative count", cabecera + "        -1" + "         0", ErrorInforme::Danado},
        {"count beyond the file", cabecera + "    999999" + "         0", ErrorInforme::Danado},
        {"length beyond the file", cabecera + "         0" + "       100" + "abc", ErrorInforme::Danado},
        {"blank number", cabecera + "          " + "         0", ErrorInforme::Danado},
        {"letters in a number", cabecera + "        1x" + "         0", ErrorInforme::Danado},
    };
    for (const Caso& c : casos) EXPECT_EQ(LeerInforme(c.bytes).error, c.error) << c.nombre;

    const std::string antes = Doc().Texto();
    files::WriteFileAtomically(Ruta("malo.inf"), bytes.substr(0, bytes.size() - 3));
    EXPECT_FALSE(AbrirInforme(Doc(), Ruta("malo.inf")));
    files::WriteFileAtomically(Ruta("otro.inf"), "NOESUN");
    EXPECT_FALSE(AbrirInforme(Doc(), Ruta("otro.inf")));
    // Neither failed opening may touch the results already on screen.
    EXPECT_EQ(Doc().Texto(), antes);
    ASSERT_EQ(shell_.Avisos().size(), 2u);
    EXPECT_EQ(shell_.Avisos()[0].texto, "El informe está dañado");
    EXPECT_EQ(shell_.Avisos()[1].texto, "No es un informe");
}

TEST_F(FicherosTest, APageCarriesCopiesOfItsPicturesBesideIt) {
    Llenar();
    const std::string pagina = Ruta("p.htm");
    ASSERT_TRUE(GuardarPagina(Doc(), pagina));
    const std::string texto = Leer(pagina);
    EXPECT_TRUE(texto.ends_with("</page></body>\r\n"));
    // The references must point at the copies, or the page would lose its pictures along with the
    // temporary folder.
    EXPECT_EQ(texto.find(CarpetaTemporal()), std::string::npos);
    EXPECT_NE(texto.find("<img src=\"" + Ruta("~image0.png") + "   \""), std::string::npos);
    EXPECT_EQ(Leer(Ruta("~image0.png")), kPng);
    EXPECT_EQ(Leer(Ruta("~image1.bmp")), "BMdos");
    ASSERT_TRUE(GuardarPagina(Doc(), pagina));  // a second save overwrites the copies
    // Numbering starts at 0 again on each save, so two saves of two pictures never reach number 2.
    EXPECT_FALSE(std::filesystem::exists(Ruta("~image2.png")));
    DocumentoResultados abierto;
    ASSERT_TRUE(AbrirPagina(abierto, pagina));
    // The saved page ends with one more line end, 2 bytes, which opening takes off again.
    EXPECT_EQ(abierto.Texto(), texto.substr(0, texto.size() - 2));
    EXPECT_FALSE(GuardarPagina(Doc(), Ruta("no/existe/p.htm")));
    // rfind with position 0 matches only at the start, so this checks how the warning begins.
    EXPECT_EQ(shell_.Avisos().back().texto.rfind("No se ha podido grabar el fichero", 0), 0u);
}

TEST_F(FicherosTest, LoadingADocumentNormalisesItOrSaysThePageIsMissing) {
    files::WriteFileAtomically(Ruta("d.htm"), "<html><body><p>x</p></body></html>\r\n");
    ASSERT_TRUE(CargarDocumento(Doc(), Ruta("d.htm")));
    Doc().AgregarTexto("y");
    // "</body></html>" and its line end gave way to the fixed closing, and the new text went in
    // before it.
    EXPECT_EQ(Doc().Texto(), "<html><body><p>x</p>y\r\n</page></body>");
    EXPECT_FALSE(CargarDocumento(Doc(), Ruta("falta.htm")));
    EXPECT_EQ(shell_.Avisos().back().texto, "No se ha podido encontrar la página");
}

TEST_F(FicherosTest, PastedTextBecomesATableOrLines) {
    const RejillaTexto r = RejillaDePegado("a\tb\r\nc\td\te\r\nresto");
    EXPECT_EQ(r.Columnas(), 3);
    // A carriage return ends a row, so "resto" after the last one is not in the table. The widest
    // row sets the 3 columns, and the shorter one is filled with empty cells.
    EXPECT_EQ(r.Filas(), 2);
    EXPECT_EQ(r.Celda(1, 0), "b");
    EXPECT_EQ(r.Celda(0, 1), "\nc");  // the LF of CR LF stays in the first cell
    EXPECT_EQ(r.Celda(2, 0), "");
    EXPECT_EQ(RejillaDePegado("sin fin de línea").Filas(), 0);
    // Unlike the grid, the list of lines keeps a last piece with no carriage return. One at the
    // very end doesn't add an empty line.
    EXPECT_EQ(LineasDePegado("sin fin de línea"), std::vector<std::string>{"sin fin de línea"});
    EXPECT_EQ(LineasDePegado("a\rb\r"), (std::vector<std::string>{"a", "b"}));
    PegarTexto(Doc(), "x<y\r", ModoPegado::Formato);
    EXPECT_EQ(Cuerpo(), "<pre><font size=\"5\">\r\n<BR>x&lt;y\r\n<BR></font></pre>\r\n<BR>\r\n");
    PegarTexto(Doc(), "1\t2\r", ModoPegado::Tabla);
    EXPECT_EQ(Doc().Objetos()[0].nombre, "Tabla");
    EXPECT_EQ(TextoCargando("0"), "Cargando páginas de resultados");
    EXPECT_EQ(TextoGenerando("2"), "Generando resultados en formato Excel");
    // A number with no known format leaves the name blank, and the message is still given.
    EXPECT_EQ(TextoGenerando("7"), "Generando resultados en formato ");
}

}  // namespace

// A damaged Office package is refused, never laundered: a part whose bytes
// no longer match its CRC stops the read with its reason, the workbook,
// document or presentation is not opened, and the file stays as it was.
#include <gtest/gtest.h>

#include <zip.h>

#include <string>

#include "OfficePrueba.h"
#include "output/office/MsExcel.h"
#include "output/office/MsPPT.h"
#include "output/office/MsWord.h"
#include "output/office/PaqueteOoxml.h"

namespace {

class PaqueteDanado : public OfficePrueba {
protected:
    // The package again with every part stored, not deflated, so that one
    // changed byte of a part is a CRC error rather than a broken stream.
    void Almacenar(const std::string& ruta) {
        PaqueteOoxml p;
        std::string motivo;
        ASSERT_TRUE(p.Leer(ruta, motivo)) << motivo;
        std::vector<std::pair<std::string, std::string>> partes;
        zip_t* z = zip_open(ruta.c_str(), ZIP_RDONLY, nullptr);
        ASSERT_NE(z, nullptr);
        for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
            const std::string nombre = zip_get_name(z, static_cast<zip_uint64_t>(i), 0);
            if (const std::string* bytes = p.Parte(nombre)) partes.emplace_back(nombre, *bytes);
        }
        zip_discard(z);
        z = zip_open(ruta.c_str(), ZIP_TRUNCATE, nullptr);
        ASSERT_NE(z, nullptr);
        for (const auto& [nombre, bytes] : partes) {
            zip_source_t* s = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
            const zip_int64_t k = zip_file_add(z, nombre.c_str(), s, ZIP_FL_ENC_UTF_8);
            ASSERT_GE(k, 0) << nombre;
            ASSERT_EQ(zip_set_file_compression(z, static_cast<zip_uint64_t>(k), ZIP_CM_STORE, 0), 0);
        }
        ASSERT_EQ(zip_close(z), 0);
    }
    // One byte of the stored part changed where its text holds antes.
    void Danar(const std::string& ruta, const std::string& antes, const std::string& despues) {
        std::string bytes;
        ASSERT_TRUE(files::ReadWholeFile(ruta, bytes));
        const std::size_t en = bytes.find(antes);
        ASSERT_NE(en, std::string::npos) << antes;
        ASSERT_EQ(antes.size(), despues.size());
        bytes.replace(en, antes.size(), despues);
        ASSERT_TRUE(files::WriteFileAtomically(ruta, bytes));
    }
    std::string Bytes(const std::string& ruta) {
        std::string bytes;
        files::ReadWholeFile(ruta, bytes);
        return bytes;
    }
};

TEST_F(PaqueteDanado, AWorkbookWithADamagedSheetIsRefusedWithItsReasonAndLeftAlone) {
    {
        TMsExcel x;
        ASSERT_TRUE(x.CrearLibro());
        x.PonerCelda(1, 1, "45108");
        ASSERT_TRUE(x.GuardarLibro(Ruta("libro.xlsx")));
    }
    Almacenar(Ruta("libro.xlsx"));
    PaqueteOoxml sano;
    std::string motivo;
    ASSERT_TRUE(sano.Leer(Ruta("libro.xlsx"), motivo)) << "stored parts read as they are: " << motivo;
    Danar(Ruta("libro.xlsx"), "45108", "451/8");
    const std::string danado = Bytes(Ruta("libro.xlsx"));

    PaqueteOoxml p;
    EXPECT_FALSE(p.Leer(Ruta("libro.xlsx"), motivo));
    EXPECT_TRUE(p.Danado());
    EXPECT_NE(motivo.find("xl/worksheets/sheet1.xml"), std::string::npos) << motivo;
    EXPECT_NE(motivo.find("CRC"), std::string::npos) << motivo;
    EXPECT_EQ(p.Parte("[Content_Types].xml"), nullptr) << "nothing of a damaged package is kept";

    TMsExcel x;
    EXPECT_FALSE(x.AbrirFichero(Ruta("libro.xlsx")));
    EXPECT_NE(x.Motivo().find("CRC"), std::string::npos) << x.Motivo();
    EXPECT_FALSE(x.GuardarLibro(Ruta("libro.xlsx")));
    EXPECT_EQ(Bytes(Ruta("libro.xlsx")), danado) << "the damaged file is not rewritten under a new CRC";
}

TEST_F(PaqueteDanado, DamagedDocumentsAndPresentationsAreNotOpened) {
    {
        TMsWord w;
        ASSERT_TRUE(w.CrearDocumento());
        ASSERT_TRUE(w.EscribirParrafo("Resultados 45108"));
        ASSERT_TRUE(w.GuardarDocumento(Ruta("informe.docx")));
        TMSPPT p;
        ASSERT_TRUE(p.CrearPresentacion());
        ASSERT_TRUE(p.GuardarPresentacion(Ruta("informe.pptx")));
    }
    Almacenar(Ruta("informe.docx"));
    Danar(Ruta("informe.docx"), "45108", "451/8");
    TMsWord w;
    EXPECT_FALSE(w.AbrirFichero(Ruta("informe.docx")));
    Almacenar(Ruta("informe.pptx"));
    Danar(Ruta("informe.pptx"), "<p:sld", "<p:sle");
    TMSPPT p;
    EXPECT_FALSE(p.AbrirPresentacion(Ruta("informe.pptx")));
}

}  // namespace

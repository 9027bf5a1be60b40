#pragma once
// The set-up of the Office writer tests: a fresh workspace, a recording shell,
// a private folder for the files, and the reader that prints what a written
// file holds (LeerOffice.py, through python3).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "output/RejillaTexto.h"
#include "output/office/OfficeComun.h"
#include "platform/Files.h"
#include "platform/Fuentes.h"
#include "shell/RecordingShell.h"
#include "study/Workspace.h"
#include "LibreOfficePrueba.h"
#include "RutasPrueba.h"

class OfficePrueba : public ::testing::Test {
protected:
    void SetUp() override {
        std::string plantilla = (std::filesystem::temp_directory_path() / "office-XXXXXX").string();
        ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
        carpeta_ = plantilla;
        AsignarCarpetaOffice("");
        AsignarPlantillaExcel("");
    }
    void TearDown() override {
        AsignarCarpetaOffice("");
        AsignarPlantillaExcel("");
        std::filesystem::remove_all(carpeta_);
    }
    std::string Ruta(const std::string& nombre) const { return carpeta_ + "/" + nombre; }
    static std::string Imagen() { return RutaDatosPrueba() + "/imagen.png"; }
    // The documents name the installed font that stands in for the study's Tahoma.
    static std::string Tahoma() { return fuentes::FamiliaInstalada("Tahoma"); }

    // What a shell command prints, its errors included, and its exit status.
    static std::string Salida(const std::string& orden, int* estado = nullptr) {
        return libreoffice_prueba::Salida(orden, estado);
    }
    // What the reader prints of the file; the test is skipped when python3 or
    // the reader's module is missing.
    std::string Leer(const std::string& modo, const std::string& fichero) {
        // Debian's interpreter, where its reader modules are installed.
        const std::string python = files::FileExists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
        int estado = 0;
        std::string salida = Salida(python + " '" + RutaDatosPrueba() + "/LeerOffice.py' " + modo +
                                        " '" + fichero + "'",
                                    &estado);
        if (WIFEXITED(estado) && (WEXITSTATUS(estado) == 77 || WEXITSTATUS(estado) == 127)) {
            omitido_ = salida.empty() ? "falta python3" : salida;
            return {};
        }
        EXPECT_EQ(estado, 0) << salida;
        return salida;
    }
    // True (and the test skipped) when the last Leer found no reader.
    bool SinLector() const { return !omitido_.empty(); }
    const std::string& Omitido() const { return omitido_; }

    // A grid from rows of cell texts.
    static RejillaTexto Rejilla(const std::vector<std::vector<std::string>>& filas, int fijasC, int fijasF) {
        RejillaTexto g(static_cast<int>(filas.front().size()), static_cast<int>(filas.size()), fijasC, fijasF);
        for (std::size_t f = 0; f < filas.size(); ++f)
            for (std::size_t c = 0; c < filas[f].size(); ++c)
                g.PonerCelda(static_cast<int>(c), static_cast<int>(f), filas[f][c]);
        return g;
    }

public:
    // The demo's banner table as its window hands it to Office: stub and
    // total, then sex, age group and region; the bases weighted and not,
    // counts with their percentages and letters.
    static RejillaTexto Banner() {
        const std::vector<std::vector<std::string>> filas = {
            {"", "Total", "Sexo", "", "Grupo de edad", "", "", "", "Región", "", "", "", ""},
            {"Frecuencias\r% Verticales", "", "Hombre", "Mujer", "18 a 29 años", "30 a 44 años", "45 a 64 años",
             "65 años y más", "Norte", "Sur", "Este", "Oeste", "Centro"},
            {"Total\rMuestra real", "2000\r2000", "980\r1013", "1020\r987", "400\r488", "520\r496", "660\r516",
             "420\r500", "381\r383", "375\r376", "423\r426", "425\r421", "396\r394"},
            {"Satisfacción con el precio (A)", "2000\r2000", "980\r1013", "1020\r987", "400\r488", "520\r496",
             "660\r516", "420\r500", "381\r383", "375\r376", "423\r426", "425\r421", "396\r394"},
            {"Muy insatisfecho(B)", "68\r3%", "35\r4%\r", "33\r3%\r", "14\r3%\r", "19\r4%\r", "188\r47%\rABCD",
             "16\r4%\r", "16\r4%\r", "14\r4%\r", "13\r3%\r", "13\r3%\r", "12\r3%\r"},
        };
        return RejillaDeFilas(filas, 2, 3);
    }
    // The bytes of a PNG of the size (its header only: the writers read no more).
    static std::string PngDeTamano(std::uint32_t ancho, std::uint32_t alto) {
        std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (const std::uint32_t v : {ancho, alto})
            for (int k = 3; k >= 0; --k) b += static_cast<char>((v >> (8 * k)) & 0xFF);
        return b + std::string("\x08\x06\0\0\0", 5);
    }

protected:
    std::string carpeta_;
    std::string omitido_;
    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scoped_{shell_};
};

#define OMITIR_SIN_LECTOR()                         \
    do {                                            \
        if (SinLector()) GTEST_SKIP() << Omitido(); \
    } while (0)

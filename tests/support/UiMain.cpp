// The main of every offscreen interface test program. The offscreen screen is
// made 1366 x 768, the smallest screen the windows must fit.
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <gtest/gtest.h>

#include "VentanasPrueba.h"

namespace {

// The offscreen platform with a screen of that size, described in a file of
// the test program's own temporary folder.
std::string PlataformaOffscreen() {
    const std::string ruta = (std::filesystem::temp_directory_path() / "pantalla.json").string();
    std::ofstream(ruta) << "{ \"screens\": [ { \"name\": \"Pantalla\", \"x\": 0, \"y\": 0, \"width\": "
                        << kAnchoPantalla << ", \"height\": " << kAltoPantalla
                        << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n";
    return "offscreen:configfile=" + ruta;
}

}  // namespace

int main(int argc, char** argv) {
    const char* plataforma = std::getenv("QT_QPA_PLATFORM");
    if (plataforma == nullptr || std::string(plataforma) == "offscreen")
        setenv("QT_QPA_PLATFORM", PlataformaOffscreen().c_str(), 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

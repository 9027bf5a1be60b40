#pragma once
// Office files as a person meets them: converted to PDF by LibreOffice
// headless, all in one call, and read back with poppler's tools (the words
// on the pages, the pages, the ink on each page). The tests skip, naming
// the program, where one is missing.
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace libreoffice_prueba {

// What a shell command prints, its errors included, and its exit status.
inline std::string Salida(const std::string& orden, int* estado = nullptr) {
    std::string s;
    FILE* f = ::popen((orden + " 2>&1").c_str(), "r");
    if (!f) return s;
    char bloque[4096];
    for (std::size_t n; (n = std::fread(bloque, 1, sizeof bloque, f)) > 0;) s.append(bloque, n);
    const int e = ::pclose(f);
    if (estado) *estado = e;
    return s;
}

// The first of the programs that is missing; "" when all are there.
inline std::string FaltaPrograma(const std::vector<std::string>& programas) {
    for (const std::string& p : programas) {
        int estado = 0;
        Salida("command -v " + p, &estado);
        if (estado != 0) return p;
    }
    return {};
}

inline std::string Pdf(const std::string& fichero, const std::string& carpeta) {
    return carpeta + "/" + std::filesystem::path(fichero).stem().string() + ".pdf";
}

// Every file converted into carpeta in one LibreOffice call (a profile of
// its own under carpeta); "" when every PDF is there, else what went wrong.
inline std::string ConvertirAPdf(const std::vector<std::string>& ficheros, const std::string& carpeta) {
    std::string orden = "soffice -env:UserInstallation=file://" + carpeta + "/perfil --headless --convert-to pdf --outdir '" +
                        carpeta + "'";
    for (const std::string& f : ficheros) orden += " '" + f + "'";
    int estado = 0;
    const std::string salida = Salida(orden, &estado);
    for (const std::string& f : ficheros)
        if (!std::filesystem::exists(Pdf(f, carpeta))) return "sin PDF de " + f + ": " + salida;
    return estado == 0 ? std::string() : salida;
}

// The words of the pages as pdftotext lays them out, decimal commas as points.
inline std::set<std::string> Palabras(const std::string& pdf) {
    std::istringstream texto(Salida("pdftotext -layout '" + pdf + "' -"));
    std::set<std::string> palabras;
    for (std::string p; texto >> p;) {
        for (char& c : p)
            if (c == ',') c = '.';
        palabras.insert(p);
    }
    return palabras;
}

inline std::string Texto(const std::string& pdf) { return Salida("pdftotext -layout '" + pdf + "' -"); }

inline int Paginas(const std::string& pdf) {
    const std::string info = Salida("pdfinfo '" + pdf + "'");
    const std::size_t i = info.find("Pages:");
    return i == std::string::npos ? 0 : std::stoi(info.substr(i + 6));
}

// Each page's share of pixels that are not white, rasterized in grey at 20 dpi.
inline std::vector<double> Tinta(const std::string& pdf, const std::string& carpeta) {
    const std::string raiz = carpeta + "/tinta-" + std::filesystem::path(pdf).stem().string();
    Salida("pdftoppm -r 20 -gray '" + pdf + "' '" + raiz + "'");
    std::vector<std::filesystem::path> paginas;
    for (const auto& e : std::filesystem::directory_iterator(carpeta))
        if (e.path().string().rfind(raiz, 0) == 0 && e.path().extension() == ".pgm") paginas.push_back(e.path());
    std::sort(paginas.begin(), paginas.end(), [](const auto& a, const auto& b) {
        return a.string().size() != b.string().size() ? a.string().size() < b.string().size() : a < b;
    });
    std::vector<double> tinta;
    for (const auto& p : paginas) {
        std::ifstream f(p, std::ios::binary);
        std::string magia;
        int ancho = 0, alto = 0, maximo = 0;
        f >> magia >> ancho >> alto >> maximo;
        f.get();
        std::vector<unsigned char> pixeles(static_cast<std::size_t>(ancho) * static_cast<std::size_t>(alto));
        f.read(reinterpret_cast<char*>(pixeles.data()), static_cast<std::streamsize>(pixeles.size()));
        std::size_t oscuros = 0;
        for (const unsigned char v : pixeles) oscuros += v < 240;
        tinta.push_back(pixeles.empty() ? 0 : static_cast<double>(oscuros) / static_cast<double>(pixeles.size()));
    }
    return tinta;
}

}  // namespace libreoffice_prueba

// Paginating and drawing a large table, and appending tables to a large
// results document.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "output/DocumentoResultados.h"
#include "output/ImpresionRejillas.h"
#include "output/Lienzo.h"
#include "platform/TempFolder.h"
#include "study/Propietats.h"

namespace {

// Measures printing without a printer, and the cost of adding tables to a results document. Tabla
// builds the text grid for both benchmarks, with row names in column 0 and a fixed percentage
// elsewhere. In the first, PrepararCopia turns the grid, the column groups and the margins into a
// copy, whose Imprimir draws on a device that counts pages and passes out a canvas that counts
// lines and texts. The second fills a document before timing and then appends one table per
// iteration inside an open block.
RejillaTexto Tabla(int columnas, int filas) {
    RejillaTexto r(columnas, filas, 1, 1);
    for (int f = 0; f < filas; ++f)
        for (int c = 0; c < columnas; ++c) r.PonerCelda(c, f, c == 0 ? "Fila " + std::to_string(f) : "12,5 %");
    return r;
}

// Lines and texts are counted and nothing is rendered, so the time measured is that of the layout
// and the calls. Fonts, fills, outlines and images are ignored.
class LienzoContador : public LienzoImpresion {
public:
    void Fuente(const std::string&, double, std::uint8_t, std::int32_t) override {}
    void Rellenar(const RectanguloLienzo&, std::int32_t) override {}
    void Contorno(const RectanguloLienzo&, std::int32_t) override {}
    void Linea(int, int, int, int, int, std::int32_t) override { ++operaciones; }
    void Texto(const RectanguloLienzo&, std::string_view, int, bool) override { ++operaciones; }
    void TextoEn(int, int, std::string_view) override { ++operaciones; }
    // A width of 20 per byte makes the layout independent of installed fonts: "12,5 %" has 6 bytes
    // and measures 120.
    int AnchoTexto(std::string_view t) override { return static_cast<int>(t.size()) * 20; }
    void Imagen(const RectanguloLienzo&, const std::string&) override {}
    long operaciones = 0;
};

class DispositivoContador : public DispositivoImpresion {
public:
    // With 300 pixels per inch, 2480 x 3508 is about 8.27 x 11.69 inches, an A4 sheet.
    int PageWidth() const override { return 2480; }
    int PageHeight() const override { return 3508; }
    int PixelesPorPulgadaY() const override { return 300; }
    bool Comenzar(const std::string&) override { return true; }
    bool NuevaPagina() override { ++paginas; return true; }
    bool Terminar() override { return true; }
    void Abortar() override {}
    int NumeroPagina() const override { return paginas; }
    LienzoImpresion& Lienzo() override { return lienzo; }
    LienzoContador lienzo;
    // Starts at 1 because Comenzar opens the first page without counting it; NuevaPagina adds the
    // later ones.
    int paginas = 1;
};

// 2,000 rows x 40 columns in column groups of four, every page drawn.
void BM_PaginarYDibujar2000x40(benchmark::State& state) {
    const RejillaTexto r = Tabla(40, 2000);
    PeticionImpresion p;
    // Groups start at columns 1, 5, 9 and so on up to 37, which leaves three columns for the last
    // one. Column 0, with the row names, starts no group.
    for (int c = 1; c < 40; c += 4) p.listas.iniciosGruposColumna.push_back(c);
    TPropietats o;
    o.FontTam = 7;
    o.MarSup = o.MarInf = o.MarEsq = o.MarDre = 2.54F;
    for (auto _ : state) {
        auto copia = PrepararCopia(r, p, o);
        copia->fImpTotPag = true;
        // A new device per iteration restarts both counters, so the page count is that of a single
        // print.
        DispositivoContador d;
        copia->Imprimir(d, nullptr, true, 1, 0);
        benchmark::DoNotOptimize(d.lienzo.operaciones);
        state.counters["paginas"] = d.paginas;
    }
}
BENCHMARK(BM_PaginarYDibujar2000x40)->Unit(benchmark::kMillisecond);

// The cost of one more table in a document that already holds n tables.
void BM_AnadirTabla(benchmark::State& state) {
    const std::string carpeta = tempfolder::CreatePrivateFolder(std::filesystem::temp_directory_path().string());
    FijarCarpetaTemporal(carpeta);
    DocumentoResultados d;
    const RejillaTexto t = Tabla(8, 20);
    for (int i = 0; i < state.range(0); ++i) d.AgregarTabla(t, "Tabla", false, "");
    for (auto _ : state) {
        d.AbrirBloque(1);
        d.AgregarTabla(t, "Tabla", false, "");
        d.CerrarBloque();
    }
    // The size includes the tables appended by the timed loop as well as the initial ones.
    state.counters["bytes"] = static_cast<double>(d.Texto().size());
    FijarCarpetaTemporal("");
}
BENCHMARK(BM_AnadirTabla)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

// The Excel writer's operations for the results workbook.
#include <algorithm>

#include "model/StringUtils.h"
#include "output/office/FormatoResultadosOffice.h"
#include "output/office/MsExcel.h"
#include "output/office/RejillaEnHoja.h"
#include "shell/ShellServices.h"

namespace {

constexpr int kMaxFilas = 1048576;
constexpr int kMaxColumnas = 16384;
enum Borde { kArriba = 0, kIzquierda = 1, kAbajo = 2, kDerecha = 3 };
constexpr std::uint8_t kFino = 1;
constexpr std::uint8_t kGrueso = 2;

bool EnHoja(int fila, int columna) { return fila >= 1 && columna >= 1 && fila <= kMaxFilas && columna <= kMaxColumnas; }

}  // namespace

// The cell's own look wins as a whole; just the font, the size and the colour fall back to the
// sheet's, each when the cell leaves it unset. A cell that was only framed therefore still shows
// the sheet's font. Bold, italic, underline and borders are not merged from the sheet.
bool HojaExcel::EstiloDe(int fila, int columna, EstiloCeldaExcel& estilo) const {
    const auto propio = estilos.find({fila, columna});
    if (propio == estilos.end()) {
        estilo = estiloHoja;
        return conEstiloHoja;
    }
    estilo = propio->second;
    if (conEstiloHoja) {
        if (estilo.fuente.empty()) estilo.fuente = estiloHoja.fuente;
        if (estilo.tam <= 0) estilo.tam = estiloHoja.tam;
        if (!estilo.conColor) {
            estilo.rgb = estiloHoja.rgb;
            estilo.conColor = estiloHoja.conColor;
        }
    }
    return true;
}

// The name is asked for before the sheet joins hojas_, so the new sheet does not count among the
// names taken. hoja_ stays valid after the move because the list owns the sheet through a pointer
// and the sheet itself does not move.
void TMsExcel::NuevoLibro() {
    Finalizar();
    motivo_.clear();
    auto hoja = std::make_unique<HojaExcel>();
    hoja->nombre = NombreLibreHoja();
    hoja_ = hoja.get();
    hojas_.push_back(std::move(hoja));
}

// Cells already written change too, since EstiloDe merges the sheet's look when it is asked.
// conColor is set even for black, so a colour of 0 counts as chosen.
void TMsExcel::AsignarFuente(const std::string& fuente, int tam, std::int32_t color) {
    if (!HojaPropia()) return;
    hoja_->estiloHoja.fuente = fuente;
    hoja_->estiloHoja.tam = tam;
    hoja_->estiloHoja.rgb = RgbDeColorref(color);
    hoja_->estiloHoja.conColor = true;
    hoja_->conEstiloHoja = true;
}

// Asking for a look creates an empty entry for the cell, after which EstiloDe answers true for it.
// Null means that the current sheet cannot be written or that the position lies outside the sheet.
EstiloCeldaExcel* TMsExcel::EstiloPropio(int fila, int columna) {
    if (!HojaPropia() || !EnHoja(fila, columna)) return nullptr;
    return &hoja_->estilos[{fila, columna}];
}

void TMsExcel::EscribirCelda(int fila, int columna, const std::string& texto) {
    if (!HojaPropia() || !EnHoja(fila, columna)) return;
    std::string t = texto;
    RecortarBlancos(t);
    const bool numerico = !t.empty() && (t.front() == '-' || (t.front() >= '0' && t.front() <= '9'));
    if (!numerico) {
        hoja_->PonerCelda(fila, columna, CeldaDeTexto(texto, true));
        return;
    }
    // Only the first comma changes: "-3,5" is typed as "-3.5", while "1,234,5" becomes "1.234,5".
    if (const std::size_t coma = t.find(','); coma != std::string::npos) t[coma] = '.';
    hoja_->PonerCelda(fila, columna, CeldaDeTexto(t, false));
}

void TMsExcel::EscribirCeldaNegrita(int fila, int columna, const std::string& texto) {
    EscribirCelda(fila, columna, texto);
    if (EstiloCeldaExcel* e = EstiloPropio(fila, columna)) e->negrita = true;
}

void TMsExcel::EscribirCeldaCursiva(int fila, int columna, const std::string& texto) {
    EscribirCelda(fila, columna, texto);
    if (EstiloCeldaExcel* e = EstiloPropio(fila, columna)) e->cursiva = true;
}

void TMsExcel::ColorCelda(int fila, int columna, std::int32_t color) {
    if (EstiloCeldaExcel* e = EstiloPropio(fila, columna)) {
        e->rgb = RgbDeColorref(color);
        e->conColor = true;
    }
}

void TMsExcel::SubrayarCelda(int fila, int columna, int estilo) {
    if (EstiloCeldaExcel* e = EstiloPropio(fila, columna)) e->subrayado = estilo;
}

void TMsExcel::PonerBordes(int f1, int c1, int f2, int c2) {
    if (!HojaPropia()) return;
    // The range is cut to the sheet before the outline is chosen, so a range reaching past an edge
    // has its thick line at that edge. An inverted range draws nothing.
    f1 = std::max(f1, 1);
    c1 = std::max(c1, 1);
    f2 = std::min(f2, kMaxFilas);
    c2 = std::min(c2, kMaxColumnas);
    for (int f = f1; f <= f2; ++f)
        for (int c = c1; c <= c2; ++c) {
            // Only the borders are replaced, so bold or colour set earlier stays. In rows 1 to 3,
            // row 2 gets thin lines above and below; a range of one cell gets four thick sides.
            std::uint8_t* b = hoja_->estilos[{f, c}].bordes;
            b[kArriba] = f == f1 ? kGrueso : kFino;
            b[kAbajo] = f == f2 ? kGrueso : kFino;
            b[kIzquierda] = c == c1 ? kGrueso : kFino;
            b[kDerecha] = c == c2 ? kGrueso : kFino;
        }
}

int TMsExcel::InsertarImagen(std::string png, int fila) {
    ImagenPng imagen;
    if (!HojaPropia() || !TomarBytesPng(std::move(png), imagen, motivo_, imagenesOmitidas_)) return 0;
    TformBarPro::Iniciar("Exportando imagen", 3);
    // The counter rises only for a picture that was read. With fila 10 the first picture lands on
    // row 11; a second one asked for at fila 20 lands on row 22.
    const int destino = std::clamp(fila + ++imagenesLibro_, 1, kMaxFilas);
    TformBarPro::Avanzar();
    const int ultima = hoja_->ColocarImagen(destino, std::move(imagen));
    TformBarPro::Avanzar();
    TformBarPro::Avanzar();
    TformBarPro::Terminar();
    return ultima + 1;
}

int TMsExcel::EscribirTablaResultados(const RejillaTexto& g, int fila, const std::function<void()>& trasFila) {
    if (!HojaPropia()) return 0;
    const BloqueHoja b = BloqueRejilla(g, true);
    // Nothing is written unless the block's last cell fits in the sheet, so a table is not left
    // half done.
    if (!EnHoja(fila + b.filas - 1, b.columnas)) return 0;
    PonerBloque(b, fila, 1, trasFila);
    // The grid's own row and column decide what is bold, while the place on the sheet comes from
    // the block's, counted from 0. EstiloPropio and PonerBordes share one entry a cell, so the
    // frame keeps the bold.
    for (const CeldaBloque& c : b.celdas)
        if (c.filaRejilla <= 1 || c.columnaRejilla <= 1)
            if (EstiloCeldaExcel* e = EstiloPropio(fila + c.fila, 1 + c.columna)) e->negrita = true;
    PonerBordes(fila, 1, fila + b.filas - 1, b.columnas);
    return b.filas;
}

bool TMsExcel::CopiarColumna(int columna) {
    if (!HayLibro()) return false;
    std::string texto;
    const int filas = hoja_->origen < 0 ? static_cast<int>(hoja_->filas.size()) : kMaxFilas;
    int vacias = 0;
    std::string pendiente;
    // An opened sheet has no row count here, so the scan may run to Excel's last row and relies on
    // the 1000 empty rows to stop. A text resets that count.
    for (int f = 1; f <= filas && vacias < 1000; ++f) {
        const std::string celda = LeerCelda(f, columna);
        pendiente += celda + "\r\n";
        vacias = celda.empty() ? vacias + 1 : 0;
        // Lines wait in pendiente until a text follows. Texts in rows 1 and 3 give three lines
        // with the middle one empty, and the empty rows after the last text are dropped.
        if (!celda.empty()) texto += std::exchange(pendiente, {});
    }
    if (!TextoAlPortapapeles().Hay()) return Falla("No hay portapapeles");
    return TextoAlPortapapeles()(texto) || Falla("No se ha podido copiar al portapapeles");
}

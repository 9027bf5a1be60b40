/*
 * Converts COLORREF colours and maps the configured table format number to one of a few table
 * styles, and holds the shared clipboard function.
 */
#include "output/office/FormatoResultadosOffice.h"

#include "study/InterfazClaves.h"
#include "study/ProgramSettings.h"

std::uint32_t RgbDeColorref(std::int32_t color) {
    const auto c = static_cast<std::uint32_t>(color);
    if (c & 0xFF000000U) return 0;
    // Swaps the outer bytes and leaves green in place: 0x00102030 gives 0x302010.
    return ((c & 0xFFU) << 16) | (c & 0xFF00U) | ((c >> 16) & 0xFFU);
}

std::string HexDeColorref(std::int32_t color) {
    static constexpr char kDigitos[] = "0123456789ABCDEF";
    const std::uint32_t rgb = RgbDeColorref(color);
    std::string s(6, '0');
    // Fills from the right, lowest four bits first.
    for (int i = 0; i < 6; ++i) s[static_cast<std::size_t>(5 - i)] = kDigitos[(rgb >> (4 * i)) & 0xFU];
    return s;
}

int FormatoTablaConfigurado() {
    std::int32_t formato = 0;
    return TextoAEntero(LeerIniCadena("Office", "TableFormat"), formato) ? formato : 0;
}

EstiloTablaWord EstiloDeFormatoTabla(int formato) {
    // The order of the tests matters: 8 to 39 also covers the grid ranges 16 to 23 and 32 to 34,
    // which must be caught first. So 16 gives a grid, 24 a list and 43 plain.
    if (formato >= 1 && formato <= 3) return EstiloTablaWord::Lineas;
    if ((formato >= 4 && formato <= 7) || (formato >= 16 && formato <= 23) || (formato >= 32 && formato <= 34) ||
        (formato >= 40 && formato <= 42))
        return EstiloTablaWord::Cuadricula;
    if (formato >= 8 && formato <= 39) return EstiloTablaWord::Lista;
    return EstiloTablaWord::Simple;
}

const char* IdEstiloTabla(EstiloTablaWord estilo) {
    switch (estilo) {
        case EstiloTablaWord::Lineas: return "CelvaneLineas";
        case EstiloTablaWord::Cuadricula: return "CelvaneCuadricula";
        case EstiloTablaWord::Lista: return "CelvaneLista";
        case EstiloTablaWord::Simple: break;
    }
    return "";
}

FuncionInstalada<bool(const std::string&)>& TextoAlPortapapeles() {
    // Made on the first call and shared by all callers.
    static FuncionInstalada<bool(const std::string&)> funcion;
    return funcion;
}

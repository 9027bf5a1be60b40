// Ordering of code definitions and codes generated from integer ranges.
#include <string_view>

#include "model/CodComList.h"
#include "model/CodComListInterno.h"
#include "model/CodComListLectura.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"

namespace {

constexpr int kMaxRangosGenerados = 2048;

template <class Rango, class Menor>
int Comparar(const std::string& a, const std::string& b, bool (*leer)(std::string_view, std::size_t&, Rango&),
             Menor menor) {
    Rango ra;
    Rango rb;
    std::size_t pa = 0;
    std::size_t pb = 0;
    if (!leer(a, pa, ra) || !leer(b, pb, rb)) return 0;
    if (menor(ra.bajo, rb.bajo)) return 1;
    if (menor(rb.bajo, ra.bajo)) return 2;
    if (menor(ra.alto, rb.alto)) return 1;
    if (menor(rb.alto, ra.alto)) return 2;
    return 0;
}

int CompararNumerico(const std::string& a, const std::string& b,
                     bool (*leer)(std::string_view, std::size_t&, lectura::TRangoNumerico&)) {
    return Comparar(a, b, leer, [](double x, double y) { return x < y; });
}

}  // namespace

int CompararCodigosNum(const std::string& a, const std::string& b) {
    return CompararNumerico(a, b, lectura::LeerRangoReales);
}

int CompararCodigosFecha(const std::string& a, const std::string& b) {
    return CompararNumerico(a, b, lectura::LeerRangoFechas);
}

int CompararCodigosHora(const std::string& a, const std::string& b) {
    return CompararNumerico(a, b, lectura::LeerRangoHoras);
}

// An open high end comes after every text.
int CompararCodigosAlf(const std::string& a, const std::string& b) {
    lectura::TRangoTexto ra;
    lectura::TRangoTexto rb;
    std::size_t pa = 0;
    std::size_t pb = 0;
    if (!lectura::LeerRangoCadenas(a, pa, ra) || !lectura::LeerRangoCadenas(b, pb, rb)) return 0;
    const int bajos = cp1252::Compare(ra.bajo, rb.bajo);
    if (bajos != 0) return bajos < 0 ? 1 : 2;
    if (ra.altoAbierto != rb.altoAbierto) return ra.altoAbierto ? 2 : 1;
    const int altos = ra.altoAbierto ? 0 : cp1252::Compare(ra.alto, rb.alto);
    return altos == 0 ? 0 : altos < 0 ? 1 : 2;
}

void GenerarCodigosDeRangos(int variable, const std::string& texto) {
    TVariable* v = codcom::VariableDeIndice(variable);
    std::vector<lectura::TRangoNumerico> rangos;
    std::size_t pos = 0;
    if (!v || !lectura::LeerListaRangosEnteros(texto, pos, kMaxRangosGenerados, rangos)) return;
    double cuenta = 0.0;
    for (const auto& r : rangos) cuenta += r.alto - r.bajo + 1.0;
    if (cuenta > kMaxCodigosGenerados) {
        MostrarError("Esta utilidad de creación automática de códigos\nestá limitada a 500 códigos.",
                     "Generar códigos");
        return;
    }
    for (const auto& r : rangos) {
        for (double k = r.bajo; k <= r.alto; k += 1.0) {
            const std::string numero = numfmt::FormatFixed(k, 0);
            bool existe = false;
            for (int c = 0; c < v->NumCodigos() && !existe; ++c) existe = v->DefinicionCodigo(c) == numero;
            if (!existe) v->AnadirCodigo(numero, numero);
        }
    }
}

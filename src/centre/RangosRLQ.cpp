#include "centre/RangosRLQ.h"

#include <new>

#include "centre/NombresRLQ.h"
#include "model/Variable.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"

namespace {

constexpr int kTipoCategoria = 1;
constexpr int kTipoNumerico = 3;
constexpr int kDecimalesOrden = 3;
constexpr int kCodigoHistorico = 82;

TVariable& Var(int indice) { return *VariablePorIndice(indice)->Objeto; }

}  // namespace

const TDescriptorDialogo& DescriptorRangosRLQ() {
    using P = PasoAceptacion;
    static const TDescriptorDialogo d{.titulo = kTituloRangosRLQ,
                                      .cabecera = kCabeceraRangosRLQ,
                                      .palabra = "",
                                      .interprete = true,
                                      .codigo = kCodigoHistorico,
                                      .orden = {P::Validacion, P::Ocultar, P::Trabajo, P::Modificado, P::Refrescos,
                                                P::Modal, P::Historico, P::Cerrar}};
    return d;
}

int MarcaMayorRLQ() {
    int mayor = 1;
    for (const int i : VariablesRLQ()) {
        const std::string& nombre = Var(i).Nombre();
        if (nombre.find(kPrefijoRangoRLQ) != std::string::npos) continue;
        const std::size_t ultimo = nombre.rfind('_');
        if (ultimo == std::string::npos || ultimo < 2) continue;
        const char a = nombre[ultimo - 2];
        const char b = nombre[ultimo - 1];
        if (a < '0' || a > '9' || b < '0' || b > '9') continue;
        mayor = std::max(mayor, (a - '0') * 10 + (b - '0'));
    }
    return mayor;
}

void CopiarAjustesTabla(const TVariable& s, TVariable& d) {
    d.DecimalesEstadisticos = s.DecimalesEstadisticos;
    d.DecimalesPorcentajes = s.DecimalesPorcentajes;
    d.BorrarBases();
    for (const std::int32_t base : s.Bases().Items()) d.AnadirBase(base);
    d.CodigosExceptoOrden.Clear();
    TIntegerList::CopiarEn(s.CodigosExceptoOrden, d.CodigosExceptoOrden);
    d.Ponderar = s.Ponderar;
    d.VarPon = s.VarPon;
    d.NombreVarPon = s.NombreVarPon;
    d.PorcBaseNoPonderada = s.PorcBaseNoPonderada;
    for (int k = 0; k < s.NumBasesCodigo(); ++k)
        d.AnadirBaseCodigo(s.CodigoDeBaseCodigo(k), s.BaseDeBaseCodigo(k), s.BaseCodigoPonderada(k));
    d.CalcularCodigosBases = s.CalcularCodigosBases;
    d.NombreCodigosBases = s.NombreCodigosBases;
}

TRangosRLQ::TRangosRLQ() : TRangos(DescriptorRangosRLQ()) {
    Descendente = true;
    EnOtras = true;
}

bool TRangosRLQ::LeerCabecera(LectorParametros& l) {
    std::string linea;
    return l.LeerLineaNoVacia(linea) && linea == kCabeceraRangosRLQ;
}

std::optional<TRechazoDialogo> TRangosRLQ::Validar() {
    if (!EnOtras)
        for (const int i : Indices())
            if (TipoVariable(EstudioActual(), i) == kTipoCategoria)
                return Rechazar(Traducir("No se puede calcular sobre variables de categoría"), Titulo());
    return std::nullopt;
}

std::vector<int> TRangosRLQ::Destinos(const std::vector<int>& fuentes) const {
    if (!EnOtras) return fuentes;
    const int marcas = MarcaMayorRLQ();
    std::vector<int> destinos;
    for (const int f : fuentes) {
        const int d = CrearVariable(NombreVariableLibre(Var(f).Nombre()), kTipoNumerico);
        if (d < 0) throw std::bad_alloc();
        TVariable& v = Var(d);
        for (int c = 1; c <= marcas; ++c) v.AnadirCodigo(std::to_string(c), std::to_string(c));
        CopiarAjustesTabla(Var(f), v);
        v.SetTexto(Traducir("Orden:") + " " + Var(f).Texto());
        v.SetDecimales(kDecimalesOrden);
        destinos.push_back(d);
    }
    return destinos;
}

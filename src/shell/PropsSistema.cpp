#include "shell/PropsSistema.h"

#include <charconv>

#include "platform/NumberFormat.h"
#include "study/ProgramSettings.h"

namespace {

const char kInternet[] = "Internet";
const char kGraficos[] = "VisGrafics";
constexpr int kDiasPorDefecto = 7;

int LeerNumero(const char* seccion, const char* clave, int minimo, int maximo, int porDefecto) {
    const std::string texto = LeerIniCadena(seccion, clave);
    int valor = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (texto.empty() || error != std::errc() || fin != texto.data() + texto.size()) return porDefecto;
    return valor >= minimo && valor <= maximo ? valor : porDefecto;
}

int Acotar(int valor, int minimo, int maximo, int porDefecto) {
    return valor >= minimo && valor <= maximo ? valor : porDefecto;
}

void EscribirNumero(const char* seccion, const char* clave, int valor) {
    EscribirIniCadena(seccion, clave, numfmt::FloatToStr(valor));
}

// The boolean settings of the dialog.
struct SiNo {
    bool OpcionesSistema::*campo;
    const char* seccion;
    const char* clave;
};

const SiNo kSiNo[] = {
    {&OpcionesSistema::puntosRelleno, "TabIAna", "ConPun"},
    {&OpcionesSistema::rejillaHorizontal, kGraficos, "GridHor"},
    {&OpcionesSistema::rejillaVertical, kGraficos, "GridVer"},
    {&OpcionesSistema::leyendaX, kGraficos, "LeyendX"},
    {&OpcionesSistema::leyendaY, kGraficos, "LeyendY"},
    {&OpcionesSistema::actualizarAuto, kInternet, "ActuAuto"},
    {&OpcionesSistema::noticiasAuto, kInternet, "NewsAuto"},
    {&OpcionesSistema::soloNovedades, kInternet, "NewsSoloNovedades"},
};

}  // namespace

OpcionesSistema LeerOpcionesSistema() {
    OpcionesSistema o;
    o.modoEditResult = LeerNumero("Office", "ModoEditResult", 0, 2, 0);
    for (const SiNo& s : kSiNo) o.*s.campo = LeerIniBool(s.seccion, s.clave);
    o.actualizarDias = LeerNumero(kInternet, "ActuDias", 1, kMaxDiasAviso, kDiasPorDefecto);
    o.noticiasDias = LeerNumero(kInternet, "NewsDias", 1, kMaxDiasAviso, kDiasPorDefecto);
    o.usuario = LeerIniCadena(kInternet, "L");
    return o;
}

void GuardarOpcionesSistema(const OpcionesSistema& o) {
    EscribirNumero("Office", "ModoEditResult", Acotar(o.modoEditResult, 0, 2, 0));
    for (const SiNo& s : kSiNo) EscribirIniBool(s.seccion, s.clave, o.*s.campo);
    EscribirNumero(kInternet, "ActuDias", Acotar(o.actualizarDias, 1, kMaxDiasAviso, kDiasPorDefecto));
    EscribirNumero(kInternet, "NewsDias", Acotar(o.noticiasDias, 1, kMaxDiasAviso, kDiasPorDefecto));
    EscribirIniCadena(kInternet, "L", o.usuario);
}

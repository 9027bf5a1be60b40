/*
 * Gives the type letter of a variable, from its visual type and recording kind, and the punched
 * form of a code.
 */
#include "io/FormatoEstructura.h"

#include <algorithm>

#include "model/Variable.h"
#include "model/VariableSinonimo.h"

std::string LetraEstructura(const TVariable& v) {
    static constexpr const char* kGrabacion[] = {"", "1", "2"};
    const char* grabacion = v.TipoGrabacion <= 2 ? kGrabacion[v.TipoGrabacion] : "";
    switch (v.TipoVisual()) {
        case 1: return std::string("C") + grabacion;
        case 2: return std::string("M") + grabacion;
        case 4: return "NO";
        case 5:
        case 8: return "A";
        case 6:
        case 11: return "F";
        case 7:
        case 15: return "H";
        case 12:
            // A synonym follows its target, through further synonyms if need be; one without a
            // target is NM.
            if (const auto* s = dynamic_cast<const TVariableSinonimo*>(&v); s && s->VariableDestino())
                return LetraEstructura(*s->VariableDestino());
            return "NM";
        case 13: return "E";
        case 14: return "V";
        default: return "NM";
    }
}

int PerforacionesPorColumna(int tipoExportacion) {
    return tipoExportacion == 1 ? 10 : tipoExportacion == 2 ? 12 : 0;
}

std::string FormaPerforada(int codigo, int perforaciones) {
    // perforaciones must not be 0, which PerforacionesPorColumna gives for other export types.
    // With 12, code 23 leaves 11 and gives one blank and "-"; code 12 leaves 0, so its blank is
    // taken back and "&" stands alone.
    const int resto = codigo % perforaciones;
    const int blancos = std::max(codigo / perforaciones - (resto == 0 ? 1 : 0), 0);
    char fila = static_cast<char>('0' + resto);
    if (perforaciones == 12 && resto == 0) fila = '&';
    if (perforaciones == 12 && resto == 10) fila = '0';
    if (perforaciones == 12 && resto == 11) fila = '-';
    return std::string(static_cast<std::size_t>(blancos), ' ') + fila;
}

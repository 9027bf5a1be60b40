#include "study/ComprobacionDatos.h"

#include <memory>
#include <string_view>
#include <unordered_map>

#include "formula/Evaluador.h"
#include "model/Misc.h"
#include "model/Saltos.h"
#include "model/StringUtils.h"
#include "model/VariableFisica.h"
#include "shell/ShellServices.h"
#include "study/Estudi.h"
#include "study/Workspace.h"

namespace {

constexpr int kMaxEnterosLista = 76;

std::string Recortado(const std::string& texto) {
    std::string t = texto;
    RecortarBlancos(t);
    return t;
}

// A scanner that must read the whole text.
template <class Lector>
bool Entero(const std::string& texto, Lector&& leer) {
    int pos = 1;
    return !texto.empty() && leer(std::string_view(texto), pos) && pos == static_cast<int>(texto.size()) + 1;
}

bool EsFechaHoraValida(const std::string& texto) {
    double x = 0;
    return TextoAFechaHora(Recortado(texto), x);
}

// Conditions compiled once each for the whole check.
class Condiciones {
public:
    explicit Condiciones(TEstudi& e) : e_(e) {}
    bool Cumple(const std::string& almacenada) {
        if (almacenada.empty()) return false;
        auto& ev = evaluadores_[almacenada];
        if (!ev) ev = std::make_unique<TEvaluador>(&e_);
        bool cumple = false;
        return ev->EvaluarCondicion(CondicionDeUsuario(almacenada), cumple, TEvaluador::kActual) && cumple;
    }

private:
    TEstudi& e_;
    std::unordered_map<std::string, std::unique_ptr<TEvaluador>> evaluadores_;
};

class Depuracion {
public:
    Depuracion(TEstudi& e, std::vector<std::string>& problemas, int modo)
        : e_(e), problemas_(problemas), modo_(modo), condiciones_(e) {}

    void Registro(int r, const TIntegerList& variables) {
        r_ = r;
        e_.FijarRegistroActual(r);
        for (int v : variables.Items()) Variable(v);
    }

private:
    void Linea(int v, const char* tipo, const std::string& regla, const std::string& comentario, int w,
               const std::string& valor) {
        problemas_.push_back(std::to_string(r_ + 1) + "\t" + e_.NombreVariable(v) + "\t" + tipo + "\t" + regla +
                             "\t" + comentario + "\t" + e_.NombreVariable(w) + "\t" + valor);
    }

    // The variable a rule points to: named, the next one for "?", the last for none.
    int Destino(int v, const std::string& destino) const {
        if (destino.empty()) return e_.NumVariables() - 1;
        if (destino == "?") return v + 1;
        return e_.IndiceVariable(destino);
    }

    // Lines for the variables desde..hasta-1 that hold a value other than "-".
    void NoSaltadas(int v, const char* tipo, int n, const TSalto& regla, int desde, int hasta) {
        for (int w = desde; w < hasta; ++w) {
            const std::string x = e_.LeerValor(r_, w);
            if (x != "-") Linea(v, tipo, std::to_string(n + 1), regla.Texto(), w, x);
        }
    }

    // The first rule of the list that holds, with its lines.
    void Reglas(int v, const TSaltoList& lista, const char* tipo, int desde) {
        for (int n = 0; n < lista.Count(); ++n) {
            const TSalto& s = lista.Salto(n);
            if (!condiciones_.Cumple(s.Condicion())) continue;
            NoSaltadas(v, tipo, n, s, v + desde, Destino(v, s.Destino()));
            return;
        }
    }

    void Controles(int v, const TVariableFisica& f, const std::string& x) {
        for (int n = 0; n < f.Controles.Count(); ++n) {
            const TControl& c = f.Controles.Control(n);
            if (c.Modo() != TControl::kModoAviso && condiciones_.Cumple(c.Condicion()) && x != "-")
                Linea(v, "Control", std::to_string(n + 1), c.Mensaje(), v, x);
        }
    }

    bool AlgunaCumple(const TSaltoList& lista, int despuesDe) {
        for (int n = 0; n < lista.Count(); ++n) {
            const TSalto& s = lista.Salto(n);
            const std::string& d = s.Destino();
            if (despuesDe >= 0 && (d.empty() || d == "?" || e_.IndiceVariable(d) <= despuesDe)) continue;
            if (condiciones_.Cumple(s.Condicion())) return true;
        }
        return false;
    }

    // A dash is accepted when a filter of its own holds, or an earlier rule
    // holding at the record jumps over it to a named variable.
    bool GuionJustificado(int v, const TVariableFisica& f) {
        if (AlgunaCumple(f.Filtros, -1)) return true;
        for (int u = 0; u < v; ++u) {
            const auto* g = dynamic_cast<const TVariableFisica*>(e_.Variable(u));
            if (g && (AlgunaCumple(g->Saltos, v) || AlgunaCumple(g->Filtros, v))) return true;
        }
        return false;
    }

    void Variable(int v) {
        const TVariable* variable = e_.Variable(v);
        if (!variable) return;
        const std::string x = e_.LeerValor(r_, v);
        const int tipo = variable->TipoDato();
        if (tipo != 13 && tipo != 14 && !ValorValido(e_, x, v)) Linea(v, "Dato", " ", " ", v, x);
        const auto* f = dynamic_cast<const TVariableFisica*>(variable);
        if (!f) return;
        if (modo_ == kDepurarInverso) {
            if (x == "-" && !GuionJustificado(v, *f)) Linea(v, "Filtro", " ", "", v, "-");
            return;
        }
        Reglas(v, f->Filtros, "Filtro", 0);
        Reglas(v, f->Saltos, "Salto", 1);
        if (modo_ == kDepurarDirecto) Controles(v, *f, x);
    }

    TEstudi& e_;
    std::vector<std::string>& problemas_;
    int modo_;
    Condiciones condiciones_;
    int r_ = 0;
};

}  // namespace

bool DepurarEstudio(TEstudi& e, const TIntegerList& variables, std::vector<std::string>& problemas, int modo) {
    const std::size_t antes = problemas.size();
    TformBarPro::Iniciar("Depurando estudio", e.NumRegistros() / 100);
    Depuracion d(e, problemas, modo);
    for (int r = 0; r < e.NumRegistros(); ++r) {
        d.Registro(r, variables);
        if ((r + 1) % 100 == 0) TformBarPro::Avanzar();
    }
    e.FijarRegistroActual(0);
    TformBarPro::Terminar();
    return problemas.size() == antes;
}

bool ValorValido(const TEstudi& e, const std::string& texto, int variable) {
    if (texto.empty() || texto == "+" || texto == "&" || texto == "-" || texto == "," || texto == " ") return true;
    const TVariable* v = e.Variable(variable);
    if (!v) return false;
    switch (v->TipoDato()) {
        case 1: return EsEnteroValido(texto);
        case 2:
        case 14: return EsListaEnterosValida(texto);
        case 3:
        case 4:
        case 13: return EsNumeroValido(e, texto, variable);
        case 5: return true;
        case 6: return EsFechaValida(texto);
        case 7: return EsHoraValida(texto);
        case 8: return EsFechaHoraValida(texto);
        case 16: return TVariableBooleana::TextoValido(Recortado(texto));
        default: return false;
    }
}

bool EsEnteroValido(const std::string& texto) {
    double x = 0;
    return Entero(Recortado(texto), [&](std::string_view t, int& p) { return TEvaluador::LeerEntero(t, p, x); });
}

bool EsListaEnterosValida(const std::string& texto) {
    std::vector<double> valores;
    int cuenta = kMaxEnterosLista;
    return Entero(Recortado(texto), [&](std::string_view t, int& p) {
        return TEvaluador::LeerListaEnteros(t, p, valores, cuenta);
    });
}

bool EsNumeroValido(const TEstudi& e, const std::string& texto, int variable) {
    const TVariable* v = e.Variable(variable);
    if (!v) return false;
    const char decimal = CurrentWorkspace().Regional.decimal;
    std::string t = texto;
    if (!t.empty() && t.front() == decimal)
        t.insert(0, "0");
    else if (t.size() > 1 && t[0] == '-' && t[1] == decimal)
        t.insert(1, "0");
    double x = 0;
    return Entero(t, [&](std::string_view s, int& p) { return TEvaluador::LeerReal(s, p, x); }) &&
           TMisc::DigitosEnteros(x) <= v->Longitud;
}

bool EsFechaValida(const std::string& texto) {
    double x = 0;
    return Entero(Recortado(texto), [&](std::string_view t, int& p) { return TEvaluador::LeerFecha(t, p, x); });
}

bool EsHoraValida(const std::string& texto) {
    double x = 0;
    return Entero(Recortado(texto), [&](std::string_view t, int& p) { return TEvaluador::LeerHora(t, p, x); });
}

#pragma once
// The data-entry jumps, filters and checks of one variable, or of several at
// once, without their windows: a grid of rules (target, condition and
// description; for checks condition, kind "No admitir" / "Advertir" and
// message), the check of Aceptar and the writing back. Only the variables
// whose values are entered carry rules; the others are left untouched.
// Works on the current study.
#include <string>
#include <vector>

#include "variables/RangsVar.h"
#include "variables/RejillaDefinicion.h"

class TReglasEntrada {
public:
    enum class Clase { Saltos, Filtros, Controles };
    static constexpr int kLimiteDestino = 255;
    static constexpr int kLimiteTexto = 1024;
    static constexpr int kCortePegadoDestino = 20;

    TReglasEntrada(Clase clase, std::vector<int> lista);

    Clase Tipo() const { return clase_; }
    bool Valida() const { return !lista_.empty(); }
    bool Iguales() const { return iguales_; }
    // The caption word of the message boxes.
    const char* Palabra() const;
    static int Ayuda(Clase clase) { return clase == Clase::Controles ? 64 : 1003; }
    int ContextoAyuda() const { return Ayuda(clase_); }
    std::string Caption() const;
    // The notice of differing rules, when they differ.
    void Avisar() const;
    TRejillaDefinicion& Rejilla() { return rejilla_; }
    const TRejillaDefinicion& Rejilla() const { return rejilla_; }
    // "No admitir" and "Advertir".
    static const std::vector<std::string>& TiposControl();

    // Stores a cell (a target in upper case); a description stored while the
    // blank row holds a condition numbers it and a blank row follows.
    void Guardar(int columna, int fila, const std::string& texto);
    bool Eliminar(int arriba, int abajo);
    std::string Copiar(int arriba, int abajo) const;
    void Pegar(const std::string& texto);
    bool Cambiado() const { return cambiado_; }

    // Jumps and filters: every rule needs a logical condition naming no
    // variable after the first listed one, and a target that is empty, "?" or
    // a variable. Checks: a logical condition. The first failure is reported
    // and its cell made current.
    bool Comprobar();
    // Several variables whose rules differ, and a grid with rules: the
    // question whether to add or to replace.
    bool PreguntarMezcla() const;
    // The text of that question.
    const char* TextoMezcla() const;
    // The compiled form of the first entered variable's rule n; empty when it has none.
    std::string CodigoCompilado(int n) const;
    // The rules into the entered variables (asking first when the grid is
    // empty and the variables had the same rules).
    void Escribir(MezclaReglas mezcla);

private:
    struct Regla {
        std::string destino, condicion, descripcion;
        int tipo = 0;
    };
    std::vector<Regla> Reglas() const;
    int NumReglas(int variable) const;
    void Vaciar(int variable);
    void Anadir(int variable, const Regla& r);
    void Fundir(int variable, const Regla& r);
    bool Fallar(const std::string& mensaje, int columna, int fila);
    int ColumnaCondicion() const { return clase_ == Clase::Controles ? 1 : 2; }

    Clase clase_;
    std::vector<int> lista_;
    std::vector<int> entradas_;
    bool hay_ = false;
    bool iguales_ = true;
    bool cambiado_ = false;
    TRejillaDefinicion rejilla_;
};

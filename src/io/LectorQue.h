#pragma once
// The line reader of questionnaire keyword texts (.QUE): token lines (trimmed
// of blanks and control characters, upper-cased, one of the words below),
// key lines ("KEY=value", split at the first "=", "#" standing for an empty
// text) in lists closed by the key "FIN", and the first failure with its
// line. Reaching the end of the file where a line is still due fails the read.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "io/ImpExpQue.h"

// Token codes; kTokFinFichero when the file ended instead.
enum TokenQue : int {
    kTokFinFichero = -1,
    kTokNinguno = 0,
    kTokEnd,
    kTokDefine,
    kTokQuestions,
    kTokAbre,
    kTokCierra,
    kTokParAbre,
    kTokParCierra,
    kTokText,
    kTokButton,
    kTokImage,
    kTokVar,
    kTokPage,
    kTokQuest,
    kTokStudi,
    kTokCode,
    kTokJump,
    kTokFilter,
    kTokControl,
    kTokValdef,
    kTokReftab,
    kTokOpecond,
    kTokViscomp,
    kTokListpreg,
    kTokTable,
    kTokCuota,
    kTokBatery,
    kTokSound,
    kTokVideo,
    kTokListcad,
};

class TLectorQue {
public:
    // texto: the whole file, already UTF-8; carpeta: its folder with a trailing separator.
    TLectorQue(std::string_view texto, TEstudioQue& cuestionario, ListaQue<TVariableQue>& variables,
               std::string carpeta);

    // The next line without its line end; false, and the read failed, at the end of the file.
    bool Linea(std::string_view& linea);
    bool SaltarLinea();
    // A line if one is left; no failure at the end of the file.
    void SaltarLineaSiHay();
    int Token();
    // f(clave, valor) for every key line up to "FIN", lines without "="
    // passed over; false at the end of the file or when f refuses a value.
    template <class F>
    bool Claves(F&& f) {
        std::string_view linea;
        while (Linea(linea)) {
            const std::size_t igual = linea.find('=');
            if (igual == std::string_view::npos) continue;
            const std::string_view clave = Vacio(linea.substr(0, igual));
            const std::string_view valor = Vacio(linea.substr(igual + 1));
            if (clave == "FIN") return true;
            if (!f(clave, valor)) return ValorIncorrecto(clave, valor);
        }
        return false;
    }

    // Keeps the first failure and answers false.
    bool Fallar(const std::string& razon);
    bool ValorIncorrecto(std::string_view clave, std::string_view valor);
    bool Fallado() const { return !razon_.empty(); }
    const std::string& Razon() const { return razon_; }
    // The line last read, from 1.
    int NumeroLinea() const { return linea_; }

    TEstudioQue& Cuestionario() { return cuestionario_; }
    ListaQue<TVariableQue>& Variables() { return variables_; }
    const std::string& Carpeta() const { return carpeta_; }
    // The first variable of that name ignoring case; null when none.
    TVariableQue* VariablePorNombre(std::string_view nombre);

private:
    static std::string_view Vacio(std::string_view t) { return t == "#" ? std::string_view() : t; }

    std::string_view texto_;
    std::size_t pos_ = 0;
    int linea_ = 0;
    std::string razon_;
    TEstudioQue& cuestionario_;
    ListaQue<TVariableQue>& variables_;
    std::string carpeta_;
    std::unordered_map<std::string, TVariableQue*> nombres_;
    std::size_t indexadas_ = 0;
};

// ---- values of the keyword text
// Decimal digits with an optional sign, within 32 bits.
bool EnteroQue(std::string_view texto, std::int32_t& n);
// Digits with the regional decimal separator.
bool DecimalQue(std::string_view texto, double& x);
// True only for "True".
inline bool BooleanoQue(std::string_view texto) { return texto == "True"; }
// Two hexadecimal digits a byte, appended; an odd last digit is ignored.
bool BytesHexQue(std::string_view hex, std::vector<std::uint8_t>& bytes);

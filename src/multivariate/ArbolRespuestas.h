#pragma once
// The answer tree: the records of a pass split by the codes of a list of
// variables, one variable a level (once per base of the variable, then its
// "-", "&" and "+" answers), each node with the weighted count of its
// records that answer the first variable, its share of the parent and,
// on request, the sum, mean, deviation, variance, maximum and minimum of the
// first variable. Every record's codes, weight and base conditions are read
// once, and each record goes once down its paths of codes.
#include <memory>
#include <string>
#include <vector>

#include "shell/ShellServices.h"

struct TNodoResp {
    std::string condicion{};  // at most 250 characters; empty at the root
    double total = 0.0;
    double frecuencia = 0.0;
    double suma = 0.0;
    double media = 0.0;
    double desviacion = 0.0;
    double varianza = 0.0;
    double minimo = 1.0E300;
    double maximo = -1.0E300;
    double sumaDoble = 0.0;
    double sumaCuadrados = 0.0;
    std::vector<std::unique_ptr<TNodoResp>> hijos{};
    TNodoResp* padre = nullptr;
    // What the tree page shows: the condition, the count and the share.
    std::string texto{};
    bool hoja = false;
};

// The conditions from the first level down to the node, joined by " y ".
std::string CondicionNodoResp(const TNodoResp& nodo);
// The share of the parent's count, with the study's percentage decimals.
std::string PorcentajeNodoResp(const TNodoResp& nodo);

struct ArbolRespuestas {
    std::unique_ptr<TNodoResp> raiz{};
    std::vector<std::string> lineas{};  // the text page
};

// The product of the variables' code counts.
long long CombinacionesArbolResp(const std::vector<int>& variables);

// One tree over the records (of the active selection, in order).
ArbolRespuestas CalcularArbolResp(const std::vector<int>& variables, bool estadisticos,
                                  const std::vector<int>& registros);

inline constexpr const char* kClaseVentanaArbolResp = "TFormArbolResp";

// A finished tree for its window.
class TResultadoArbolResp : public TResultadoVentana {
public:
    TResultadoArbolResp(ArbolRespuestas arbol, std::vector<std::string> nombres, bool estadisticos)
        : arbol(std::move(arbol)), nombres(std::move(nombres)), estadisticos(estadisticos) {}
    std::string ClaseVentana() const override { return kClaseVentanaArbolResp; }
    // "Arbol de respuestas" + " " + the first variable + "-" + the last.
    std::string TituloResultado() const override;
    void Retener() override { ++usos_; }
    void Soltar() override {
        if (--usos_ <= 0) delete this;
    }

    ArbolRespuestas arbol;
    std::vector<std::string> nombres;
    bool estadisticos;

private:
    int usos_ = 0;
};

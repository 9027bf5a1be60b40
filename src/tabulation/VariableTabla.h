#pragma once
// What the tables read of a study variable beyond TVariable's own fields:
// its type as the tables tell types apart (a synonym counts as its target),
// the automatic statistics of its class, the codes that are no mentions and
// the switch that makes its first code the base of its percentages.
#include <string>

#include "model/Lists.h"

class TVariable;

// The current study's variable; null outside the study.
TVariable* VariableDelEstudio(int indice);
// Its name, "" outside the study.
std::string NombreVariableEstudio(int indice);

// The type number; for a synonym its target's (0 without a target).
int TipoTabla(const TVariable& v);
// Types 2 and 14 (also as synonyms).
bool EsMultipleTabla(const TVariable& v);

// The automatic statistics a variable asks for on its own.
struct TEstadisticosAutomaticos {
    bool Media = false;           // "Media aritmética" or "Media sobre menciones"
    bool Desviacion = false;      // "Desviación típica"
    bool Casos = false;           // "Casos válidos" or "Casos mencionan"
    bool SobreRespuestas = false; // "% sobre respuestas"
};
TEstadisticosAutomaticos EstadisticosAutomaticos(const TVariable& v);

// The codes the variable does not count as mentions; null for other classes.
const TIntegerList* CodigosNoMencion(const TVariable& v);

// "Utilizar como base de cálculo de la variable el primer código".
bool UsaPrimerCodigoComoBase(const TVariable& v);

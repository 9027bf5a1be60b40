#pragma once
// "Múltiple con códigos combinados" without its window: each multiple
// variable normalised (its answers rewritten with their codes in ascending
// order) and turned into a categorical variable S + "_COMB" with one code per
// combination of answers that occurs in any of the sources.
#include <optional>
#include <string>
#include <vector>

#include "macros/RegistroDialogos.h"
#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloMultComb = "Múltiple con códigos combinados";
inline constexpr const char* kCabeceraMultComb = "Normalizar";

const TDescriptorDialogo& DescriptorMultComb();

// The steps of "Normalizar" that this dialog wrote, told from those of the
// normalisation of variables: a "Permitir sustituir" line after the names.
bool EsTextoMultComb(const LineasPaso& lineas);

// The order of the combinations: fewer codes first, then code by code.
bool CombinacionAntes(const std::string& a, const std::string& b);

// The combination variables of the sources. With sustituir the existing
// S_COMB is emptied of codes and values (and made when missing); the codes'
// labels come from the first source's codes with etiquetas.
void CombinarCodigos(const std::vector<std::string>& fuentes, bool etiquetas, bool sustituir);

class TMultComb : public TDialogoMarco {
public:
    TMultComb() : TDialogoMarco(DescriptorMultComb()) {}

    std::vector<std::string> Fuentes{};
    bool NomCod = false;
    bool Sustit = false;

    void Restablecer() { Fuentes.clear(); }

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;
};

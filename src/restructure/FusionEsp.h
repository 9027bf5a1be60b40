#pragma once
// "Añadir datos mediante fusión" without its window: values of chosen
// variables of another study file (the code variables) go into new variables
// of the current study, one per key pair and code variable, named
// key_codevar. A current key may stand for several origin records: each code
// of a multiple key, each part of an alphanumeric key holding the list
// separator; the values found are gathered, joined by ";". A key that finds
// nothing takes the not-located value when one is given. The origin keys are
// indexed once by their display text, so each record costs look-ups only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "restructure/OrigenFusion.h"
#include "transform/MarcoDialogo.h"

inline constexpr const char* kCabeceraFusionEsp = "Fusionar estudios especial";

const TDescriptorDialogo& DescriptorFusionEsp();

class TFusionEsp : public TDialogoMarco {
public:
    TFusionEsp();

    TOrigenFusion Origen{};
    std::vector<std::string> Codigos{};  // origin names, "Variables código a fusionar"
    std::string NoLocalizado{};          // written where a key finds nothing; "" none
    std::string NombreNoLocalizado{};    // the label of its code
    bool AnadirNoEncontrados = false;    // alphanumeric keys: values not found are gathered too
    std::function<bool(TEstudi&)> Guardar{};

    // "Restablecer": no keys, no file and no code variables of it; the
    // not-located value stays.
    void Restablecer();
    // The first new variable of the last run; -1 before.
    int PrimeraNueva() const { return primeraNueva_; }

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;

private:
    bool CrearNuevas(const TParesClave& pares, const std::vector<int>& codigos);
    int primeraNueva_ = -1;
};

// The gathering alone, over variables that exist: for each current record
// and key pair, the texts of the new variables (pair k, code variable c at
// k * codigos.size() + c). Exposed for the benchmark.
std::vector<std::vector<std::string>> ReunirValores(const TEstudi& actual, const TEstudi& origen,
                                                    const TParesClave& pares, const std::vector<int>& codigos,
                                                    const std::string& noLocalizado, bool anadirNoEncontrados);

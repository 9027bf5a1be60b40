#pragma once
// "Reemplazar por acumulación" without its window: rows of target, source,
// condition and label; where the condition holds the source's codes join the
// target's, where it does not a target without answer gets the dash. A
// missing target is made as a copy of the source's definition (a multiple or
// metric source gives a multiple target). Its settings text ("ACUMULAR POR
// COPIA") shares the repeat-last file of "Reemplazar", and each refuses the
// other's text.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

class TProgresoTemporizado;

inline constexpr const char* kTituloReemGan = "Reemplazar por acumulación";
inline constexpr const char* kCabeceraReemGan = "ACUMULAR POR COPIA";

const TDescriptorDialogo& DescriptorReemGan();

struct TFilaReemGan {
    std::string destino{};
    std::string origen{};
    std::string condicion{};
    std::string extra{};
    bool Vacia() const { return destino.empty() && origen.empty() && condicion.empty(); }
};

class TReemGan : public TDialogoMarco {
public:
    TReemGan() : TDialogoMarco(DescriptorReemGan()) {}

    std::vector<TFilaReemGan> Filas{};
    bool Borrado = false;  // "Borrar contenido destino"

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;
    void Acumular();

    int Rechazados() const { return rechazados_; }
    const std::vector<int>& Creadas() const { return creadas_; }
    const std::optional<TRechazoDialogo>& Rechazo() const { return rechazo_; }

protected:
    bool Trabajar() override {
        Acumular();
        return true;
    }

private:
    void AcumularFila(const TFilaReemGan& fila, int destino, int origen, TProgresoTemporizado& progreso);

    int rechazados_ = 0;
    std::vector<int> creadas_{};
    std::optional<TRechazoDialogo> rechazo_{};
};

#pragma once
// "Generación Automática de Variables R.L.Q." without its window: one numeric
// score variable per brand and item of a new generation (RLQgg_mm_ii) with
// its label, entry width, mean and deviation and its range check, and on
// request the order variables of the last item with their codes and checks.
// The settings text holds the item texts and the brand texts.
#include <optional>
#include <string>
#include <vector>

#include <functional>
#include <string_view>

#include "model/TextoRejilla.h"
#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloRLQGenVar = "Generación Automática de Variables R.L.Q.";
inline constexpr const char* kCabeceraTextoItems = "<Texto Items>";
inline constexpr const char* kCabeceraTextoMarcas = "<Texto Marcas>";

const TDescriptorDialogo& DescriptorRLQGenVar();

// The generation the next run makes: one above the highest read after "RLQ"
// in the study's names, as two digits ("01" on a study without any).
std::string GeneracionSiguienteRLQ();

// "Pegar" into the item or brand grid (column 0 titles, column 1 texts):
// the text is cut into values at every run of characters below 32. From one
// cell, a tab moves right and a line end down to the starting column, until
// an empty value, the last column or the last row; over a rectangle the
// values fill it row by row. Column 0 takes 128 characters, column 1 1024;
// while the last row has text in both columns a row is added, titled so.
void PegarTextosRLQ(CeldasRejilla& celdas, const SeleccionRejilla& seleccion, std::string_view texto,
                    const std::function<std::string(int fila)>& titulo);

class TRLQGenVar : public TDialogoMarco {
public:
    TRLQGenVar();

    std::string NumItems{};   // "Nº de Items:" as typed
    std::string NumMarcas{};  // "Nº de Marcas:" as typed
    std::vector<std::string> Items{};   // the item texts, item 1 first
    std::vector<std::string> Marcas{};  // the brand texts
    bool Horizontal = true;     // items outside, brands inside; else brands outside
    bool OrdenUltimo = false;   // "Añadir variables de orden al último item": "Sí"

    const std::string& Generacion() const { return generacion_; }

    EscritorParametros Escritor() const override;
    // A first line that is neither marker loads nothing and says nothing.
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;

private:
    void CrearPar(int marca, int item, int items, int marcas);
    int CrearOrden(int marca, int items, int marcas);

    std::string generacion_;
    int numGeneracion_ = 1;
};

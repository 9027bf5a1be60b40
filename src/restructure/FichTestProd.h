#pragma once
// The product-test sub-file without its window: the rows of the expression
// grid, the product variable and the destination file; the settings text
// (legacy texts under the value replacement's first line are told apart by
// their expression rows of ten cells), the checks in their order (creating
// the destination variables in the second study), the evaluation of every
// row over the selected records, record r into record r of the second study,
// each condition compiled once, and the save of that study.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "restructure/RejillaTestProd.h"
#include "transform/MarcoDialogo.h"

class TEstudi;
class TProgresoTemporizado;

inline constexpr const char* kTituloFichTestProd = "Reemplazar";
inline constexpr const char* kCabeceraFichTestProd = "Subfichero test de producto";
inline constexpr const char* kCabeceraAntiguaFichTestProd = "Reemplazar";
inline constexpr const char* kAccionFichTestProd = "Creación subfichero V.U.X.";
inline constexpr int kAyudaFichTestProd = 8;

const TDescriptorDialogo& DescriptorFichTestProd();

// A settings text of this dialog: its own first line, or the value
// replacement's followed by expression rows of ten cells and "Producto".
bool EsTextoFichTestProd(const std::vector<std::string>& lineas);

class TFichTestProd : public TDialogoMarco {
public:
    TFichTestProd();
    ~TFichTestProd() override;

    std::vector<TFilaTestProd> Filas{};
    std::string Producto{};
    std::string Destino{};
    // The "Multiple" rows' separator: the last one chosen.
    std::string Separador = ",";
    // An existing destination file may be replaced (asked, or said by the text).
    bool Sobrescribir = false;

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

    // Every row over the selected records into the second study.
    void EvaluarRejilla();
    int Rechazados() const { return rechazados_; }
    void ReiniciarRechazados() { rechazados_ = 0; }
    // The study being built; emptied again once it is saved.
    TEstudi& Segundo() { return *segundo_; }
    const std::optional<TRechazoDialogo>& Rechazo() const { return rechazo_; }
    // The destination file, with the study extension when it has none.
    std::string DestinoConExtension() const;

protected:
    bool Trabajar() override;

private:
    std::optional<TRechazoDialogo> ComprobarFilas();
    std::optional<TRechazoDialogo> ComprobarFila(int i, bool& fin);
    std::optional<TRechazoDialogo> ComprobarDestino();
    void NombrarDestinos();
    void EvaluarFila(const TFilaTestProd& fila, int destino, TProgresoTemporizado& progreso);

    std::unique_ptr<TEstudi> segundo_;
    int rechazados_ = 0;
    std::optional<TRechazoDialogo> rechazo_{};
};

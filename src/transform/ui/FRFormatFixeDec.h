#pragma once
// "Formato Fijo Decimales": the numeric metric variables and the grid of
// conversions (source, integer digits, separator, decimal digits,
// destination), filled from the list with the longest parts measured when
// the dialog opens, edited in place, copied and pasted; the accept and the
// settings text are the engine's (transform/FormatoFijo.h).
#include <map>
#include <memory>
#include <string>

#include "transform/FormatoFijo.h"
#include "transform/ui/DialogoTransformacion.h"
#include "variables/RejillaDefinicion.h"

class ModeloDefinicion;
class TImageListBox;
class TRejillaEdicion;

class TFormFormatFixeDec : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TFormFormatFixeDec(QWidget* owner);
    ~TFormFormatFixeDec() override;

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarColClick();
    void btnColVarClick();
    void btnRestClick();
    void btnCopiarClick();
    void btnPegarClick();
    void btnAceptarClick();

    // The study changed: the accept was completed.
    bool Hecho() const { return formato_.Hecho; }
    const TFormatoFijo& Formato() const { return formato_; }
    TImageListBox* lbVars() const { return lbVars_; }
    TRejillaEdicion* grid() const { return grid_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();

    TFormatoFijo formato_;
    TRejillaDefinicion rejilla_;
    std::unique_ptr<ModeloDefinicion> modelo_;
    TRejillaEdicion* grid_;
    TImageListBox* lbVars_;
    std::map<int, TLongitudesFormato> longitudes_;
};

#pragma once
// "Agregar variables" of the VUX service: the variables offered, a grid of
// the chosen ones with the definition and numeric value of their "NC" code,
// and the settings-file buttons. The job is the engine's (centre/VUXVar.h).
#include <string>

#include "centre/VUXVar.h"
#include "transform/ui/DialogoTransformacion.h"

class TImageListBox;
class TStringGrid;

class TFormVUXVar : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TFormVUXVar(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarColClick();
    void btnColVarClick();
    void btnRestClick();
    void btnAceptarClick();

    TVUXVar& Vux() { return vux_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TStringGrid* gridVar() const { return gridVar_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();
    void Fila(int fila, const FilaVUX& f);

    TVUXVar vux_;
    TImageListBox* listboxVar_;
    TStringGrid* gridVar_;
};

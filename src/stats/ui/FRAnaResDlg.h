#pragma once
// "Análisis de Residuos": the column variables, the rows with their bases
// and the kind of residual whose tables go to the results; the work is
// TAnalisisResiduos's (stats/AnalisisResiduos.h).
#include "stats/AnalisisResiduos.h"
#include "stats/ui/DialogoCruce.h"

class QButtonGroup;

class TformAnaResDlg : public TDialogoCruce {
    Q_OBJECT
public:
    explicit TformAnaResDlg(QWidget* owner);

    void btnAceptarClick() override;
    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    TAnalisisResiduos& Analisis() { return analisis_; }
    // The item of "Tipo de residuos" checked.
    int TipoRes() const;

protected:
    bool LeerFichero(const std::string& fichero) override { return AbrirInformacion(fichero); }
    void GuardarFichero(const std::string& fichero) override;

private:
    TAnalisisResiduos analisis_;
    QButtonGroup* tipoRes_;
};

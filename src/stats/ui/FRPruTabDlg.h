#pragma once
// "Pruebas de Asociación": the column variables and the rows with their
// bases whose association statistics (chosen in "Estadísticos de tabla")
// go to the results, one basic table per calculation group; the work is
// TPruebasAsociacion's (stats/PruebasAsociacion.h).
#include "stats/PruebasAsociacion.h"
#include "stats/ui/DialogoCruce.h"

class TformPruTabDlg : public TDialogoCruce {
    Q_OBJECT
public:
    explicit TformPruTabDlg(QWidget* owner);

    void btnAceptarClick() override;
    bool AbrirInformacion(const std::string& fichero);
    const TPruebasAsociacion& Pruebas() const { return pruebas_; }

protected:
    bool LeerFichero(const std::string& fichero) override { return AbrirInformacion(fichero); }
    void GuardarFichero(const std::string& fichero) override { pruebas_.GuardarInformacion(fichero); }

private:
    TPruebasAsociacion pruebas_;
};

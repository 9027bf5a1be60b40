#pragma once
// "Cálculo de muestras/error muestral": population, confidence, p (and q),
// error and sample, one of N, e and n left empty and computed; a grid of
// segments shares the result out. Every number and the file are the
// engine's (stats/CalculoMuestras.h); the window edits, colours the
// computed field and asks before closing with changes unsaved.
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "shell/ui/Dialogo.h"
#include "stats/CalculoMuestras.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

class TformCalcMuestras : public TDialogo {
    Q_OBJECT
public:
    explicit TformCalcMuestras(QWidget* owner);

    void btnCalcularClick();
    void btnBorrarClick();
    void btnCopiarClick();
    void btnPegarClick();
    // The file chosen in the save or open dialog.
    bool GuardarInformacion(const std::string& fichero);
    bool AbrirInformacion(const std::string& fichero);
    void btnVisPreClick();
    void btnCerrarClick();

    DatosMuestra Datos() const;
    void PonerDatos(const DatosMuestra& d);
    std::vector<SegmentoMuestra> Segmentos() const;
    void PonerSegmentos(const std::vector<SegmentoMuestra>& s);
    QLineEdit* Campo(CampoMuestra campo) const;
    QTableWidget* gridMuestra() const { return grid_; }
    bool Modificado() const { return modificado_; }

protected:
    void reject() override { btnCerrarClick(); }

private:
    void Montar();
    void ComprobarAlSalir(CampoMuestra campo);
    void Fallo(const FalloMuestra& f);
    void Colorear(std::optional<CampoMuestra> campo);
    // A new empty entry row once the last one has any cell.
    void CompletarFilas();
    void Etiquetar();

    QLineEdit* poblacion_;
    QLineEdit* probabilidadP_;
    QLineEdit* probabilidadQ_;
    QLineEdit* error_;
    QLineEdit* muestra_;
    QRadioButton* confianza_[kNumConfianzas];
    QTableWidget* grid_;
    QPushButton* cerrar_ = nullptr;
    bool modificado_ = false;
    bool comprobando_ = false;
    bool llenando_ = false;
};

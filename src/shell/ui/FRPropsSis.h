#pragma once
// The system options dialog: the program-wide options kept in the settings.

#include "shell/PropsSistema.h"
#include "shell/ui/Dialogo.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;

constexpr int kAyudaPropsSis = 1101;

class TFormPropsSis : public TDialogo {
    Q_OBJECT
public:
    // pagina: 0 "General", 1 "Gráficos", 2 "Internet".
    explicit TFormPropsSis(QWidget* owner, int pagina = 0);

    void FormShow();
    void btnAceptarClick();
    void btnAyudaClick();

    QTabWidget* Paginas() const { return paginas_; }
    QComboBox* ModoResultados() const { return modo_; }
    QCheckBox* Casilla(bool OpcionesSistema::*campo) const;
    QSpinBox* DiasActualizacion() const { return actuDias_; }
    QSpinBox* DiasNoticias() const { return newsDias_; }
    QLineEdit* Usuario() const { return usuario_; }

protected:

private:
    QCheckBox* NuevaCasilla(QWidget* hoja, const QString& titulo, bool OpcionesSistema::*campo);

    OpcionesSistema opciones_;
    QTabWidget* paginas_;
    QComboBox* modo_;
    QSpinBox* actuDias_;
    QSpinBox* newsDias_;
    QLineEdit* usuario_;
    std::vector<std::pair<bool OpcionesSistema::*, QCheckBox*>> casillas_;
};

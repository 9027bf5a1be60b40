#pragma once
// The study options dialog "Opciones de estudio": it edits a copy of a study's
// options and, on "Aceptar", copies them into the study and keeps them in the
// program settings.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/PropsEstudio.h"
#include "shell/ui/Dialogo.h"
#include "study/Propietats.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;

constexpr int kAyudaPropsEst = 1100;

class TFormPropsEst : public TDialogo {
    Q_OBJECT
public:
    // pagina: 0 "Tabulación", 1 "Página", 2 "Visualización", 3 "Gráficos", 4 "General".
    TFormPropsEst(QWidget* owner, TPropietats& opciones, int pagina = kPagTabulacion);
    ~TFormPropsEst() override;

    void FormShow();
    void btnAceptarClick();
    void btnAyudaClick();

    QTabWidget* Paginas() const { return paginas_; }
    QCheckBox* Casilla(bool TPropietats::*campo) const;
    QSpinBox* Entero(std::int32_t TPropietats::*campo) const;
    QComboBox* Lista(std::uint8_t TPropietats::*campo) const;
    QLineEdit* Texto(std::string TPropietats::*campo) const;
    QDoubleSpinBox* Margen(float TPropietats::*campo) const;

protected:

private:
    template <class Campo, class Widget>
    struct Enlace {
        Campo TPropietats::*campo;
        Widget* widget;
    };

    QWidget* Pagina(int indice);
    QFormLayout* Formulario(int pagina, const QString& grupo);
    void CrearCasillas();
    void CrearTabulacion();
    void CrearPagina();
    void CrearVisualizacion();
    void CrearGraficos();
    void CrearGeneral();
    QSpinBox* NuevoEntero(QFormLayout* f, const QString& titulo, std::int32_t TPropietats::*campo, int min, int max);
    QComboBox* NuevaLista(QFormLayout* f, const QString& titulo, std::uint8_t TPropietats::*campo,
                          const QStringList& elementos, const std::vector<int>& valores);
    QLineEdit* NuevoTexto(QFormLayout* f, const QString& titulo, std::string TPropietats::*campo);
    QPushButton* NuevoColor(QFormLayout* f, const QString& titulo, std::int32_t* color);
    void Leer();

    TPropietats& opciones_;
    TPropietats editadas_;
    QTabWidget* paginas_;
    std::vector<Enlace<bool, QCheckBox>> casillas_;
    std::vector<Enlace<std::int32_t, QSpinBox>> enteros_;
    std::vector<Enlace<std::uint8_t, QComboBox>> listas_;
    std::vector<Enlace<std::string, QLineEdit>> textos_;
    std::vector<Enlace<float, QDoubleSpinBox>> margenes_;
    std::vector<std::pair<QPushButton*, std::int32_t*>> colores_;
};

#pragma once
// The windows of the four general tables of statistics: descriptives,
// statistics in rows, in columns (each with a statistics and a percentage
// view) and in cells (one statistic of one cell variable at a time, chosen
// in comboEst, in four views). The grids are the engine's
// (tables/RejillaGeneral.h); printing and the results page take every view.
#include <array>

#include <utility>

#include <QHBoxLayout>
#include <QPushButton>

#include "model/ui/RejillaVirtual.h"
#include "tables/RejillaGeneral.h"
#include "tables/ui/VentanaTablaGeneral.h"
#include "tabulation/AbrirGraficoTablas.h"
#include "tabulation/TablaGeneralRegistros.h"

class QComboBox;

// A window of a general table: its title, subtitle and library save.
template <class Base, class Tabla>
class VentanaDeTablaGeneral : public Base {
public:
    template <class... Argumentos>
    explicit VentanaDeTablaGeneral(Tabla* tabla, Argumentos&&... argumentos)
        : Base(*tabla, std::forward<Argumentos>(argumentos)...), tabla_(tabla) {
        QPushButton* graficos = this->Boton("btnGraficos", "Gráficos");
        this->Panel()->removeWidget(graficos);
        this->Panel()->insertWidget(0, graficos);
        QObject::connect(graficos, &QPushButton::clicked, this, [this] {
            AbrirGraficoTabla(*tabla_);
            this->gridTabla()->setFocus();
        });
    }

protected:
    std::string Titulo() const override { return tabla_->Titulo; }
    std::string Subtitulo() const override { return SubtituloGeneral(tabla_->Capa, tabla_->TextoSeleccion); }
    bool Guardar(const std::string& fichero, const std::string& descripcion) override {
        return GuardarTablaGeneral(fichero, descripcion, *tabla_);
    }

    Tabla* tabla_;
};

class TformTablaGenFil : public VentanaDeTablaGeneral<VentanaTablaGeneral, TTabGenFil> {
public:
    explicit TformTablaGenFil(TTabGenFil* tabla, QWidget* parent = nullptr);

protected:
    RejillaTabla Construir(const MedidorTexto& medidor, int tamFuente) override;
    std::vector<VersionTabla> Versiones() override;
};

// The two views of the tables with statistics in rows or in columns.
class VentanaEstadisticosPorcentajes : public VentanaTablaGeneral {
public:
    VentanaEstadisticosPorcentajes(TResultadoVentana& tabla, const char* nombre, bool conPorcentajes,
                                   const char* titulo, QWidget* parent);
    QPushButton* btnEst() const { return btnEst_; }
    QPushButton* btnPor() const { return btnPor_; }
    bool Porcentajes() const { return porcentajes_; }
    void btnEstClick();
    void btnPorClick();

protected:
    std::vector<VersionTabla> Versiones() override;

private:
    QPushButton* btnEst_;
    QPushButton* btnPor_;
    bool porcentajes_ = false;
    std::string tituloImpresion_;
};

class TformTablaGenEstFil : public VentanaDeTablaGeneral<VentanaEstadisticosPorcentajes, TTabGenEstFil> {
public:
    explicit TformTablaGenEstFil(TTabGenEstFil* tabla, QWidget* parent = nullptr);

protected:
    RejillaTabla Construir(const MedidorTexto& medidor, int tamFuente) override;
};

class TformTablaGenEstCol : public VentanaDeTablaGeneral<VentanaEstadisticosPorcentajes, TTabGenEstCol> {
public:
    explicit TformTablaGenEstCol(TTabGenEstCol* tabla, QWidget* parent = nullptr);

protected:
    RejillaTabla Construir(const MedidorTexto& medidor, int tamFuente) override;
};

// The statistic list and the four views of the tables with statistics in
// cells; the view, cell variable and statistic live in the table.
class VentanaEstadisticosCeldas : public VentanaTablaGeneral {
public:
    VentanaEstadisticosCeldas(TResultadoVentana& tabla, const char* nombre, QWidget* parent);
    QComboBox* comboEst() const { return comboEst_; }
    // The view buttons: statistics, vertical, horizontal, total.
    QPushButton* BotonVista(int vista) const { return vistas_[static_cast<std::size_t>(vista)]; }
    // A view button's click: the view when the statistic admits it.
    void ClickVista(int vista);
    void comboEstChange();
    // Every statistic in each of the views asked (statistics, vertical,
    // horizontal, total) whose button is enabled, titled after its item; a
    // statistic without percentages shows its values there.
    std::vector<VersionTabla> VersionesDe(const std::array<bool, 4>& vistas);
    // Every statistic in the current view, with the page's header and footer.
    void EncolarOffice() override;

protected:
    // Fills comboEst, selects item 0 and builds; the percentage buttons are
    // disabled without percentages. Subclasses call it once constructed.
    void Iniciar(const std::vector<std::string>& items, bool conPorcentajes);
    virtual bool CambiarVista(int vista) = 0;
    virtual bool ElegirItem(int item) = 0;
    virtual int VistaActual() const = 0;
    std::vector<VersionTabla> Versiones() override { return VersionesDe({true, true, true, true}); }
    void AnadirCombo();

private:
    std::vector<QPushButton*> vistas_;
    QComboBox* comboEst_ = nullptr;
};

class TformTablaGenEstCel : public VentanaDeTablaGeneral<VentanaEstadisticosCeldas, TTabGenEstCel> {
public:
    explicit TformTablaGenEstCel(TTabGenEstCel* tabla, QWidget* parent = nullptr);

protected:
    RejillaTabla Construir(const MedidorTexto& medidor, int tamFuente) override;
    bool CambiarVista(int vista) override;
    bool ElegirItem(int item) override;
    int VistaActual() const override;
};

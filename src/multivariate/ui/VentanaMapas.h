#pragma once
// A numbered result window of table pages followed by map or chart pages:
// its page control "PageControl1" (page names and axes come in the
// analysis's language), its maps, its help context while it is active, its
// buttons by name and its layout (the bar, the maps' row, the pages). On a
// page change any zoom ends and the map buttons follow the page before the
// window's own changes.
#include <QWidget>
#include <functional>
#include <memory>

#include "output/ui/VentanaImprimible.h"
#include "shell/ui/ComandosVentanaResultado.h"

class QBoxLayout;
class QPushButton;
class QTabWidget;
class TMapasFactoriales;
class TMapasVentana;
struct TextosMapas;

class TVentanaMapas : public QWidget, public VentanaResultado, public VentanaImprimible {
    Q_OBJECT
public:
    QTabWidget* PageControl1() const { return paginas_; }
    QPushButton* Boton(const char* nombre) const;
    TMapasVentana& Mapas() const { return *mapas_; }

protected:
    TVentanaMapas(const char* nombre, const QString& titulo, int ayuda, QWidget* parent);
    void CrearMapas(std::unique_ptr<TMapasFactoriales> mapas, const TextosMapas& textos);
    void Disponer(QBoxLayout* barra, QBoxLayout* fila, std::function<void()> cambio);
    // What a page change does, also after the window adds a page itself.
    void PaginaCambiada();
    bool event(QEvent* evento) override;

    QTabWidget* paginas_;
    TMapasVentana* mapas_ = nullptr;

private:
    int ayuda_;
    std::function<void()> cambio_;
};

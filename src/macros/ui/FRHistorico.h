#pragma once
// "Histórico de acciones": the entries of the history with the study each
// belongs to; one entry reopens filled, the selected ones run again, and the
// history is switched on or off, limited, saved and emptied of entries.
#include <QWidget>

class QCheckBox;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class THistorico;

class TFormHistorico : public QWidget {
    Q_OBJECT
public:
    TFormHistorico(QWidget* owner, THistorico& historico);
    ~TFormHistorico() override;

    // Lists the entries again.
    void Actualizar();
    void btnAbrirClick();
    void btnEjecutarClick();
    void btnEliminarClick();
    void btnGuardarClick();
    void checkActivoClick();
    void spinMaximoChange();

    QTreeWidget* listaAcciones() const { return lista_; }
    QCheckBox* checkActivo() const { return checkActivo_; }
    QSpinBox* spinMaximo() const { return spinMaximo_; }
    QPushButton* btnAbrir() const { return btnAbrir_; }
    QPushButton* btnEjecutar() const { return btnEjecutar_; }
    QPushButton* btnEliminar() const { return btnEliminar_; }
    QPushButton* btnGuardar() const { return btnGuardar_; }

signals:
    // Entries ran or a dialog was accepted: the study's views follow.
    void EstudioCambiado();

private:
    std::vector<int> Seleccionados() const;
    void HabilitarBotones();

    THistorico& historico_;
    QTreeWidget* lista_;
    QCheckBox* checkActivo_;
    QSpinBox* spinMaximo_;
    QPushButton* btnAbrir_;
    QPushButton* btnEjecutar_;
    QPushButton* btnEliminar_;
    QPushButton* btnGuardar_;
    QPushButton* btnCerrar_;
};

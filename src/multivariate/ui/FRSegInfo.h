#pragma once
// "Información sobre la segmentación": one segment's data, its profile and
// its candidate partitions, shown modally. In an interactive run the person
// continues (with the chosen row, which a double-click on a valid candidate
// changes), stops at the segment or goes back to the one before; from the
// tree window it only shows the segment. Results: 1 continue, 2 stop,
// 4 go back; a window closed by its box is rejected (0).
#include <QStyledItemDelegate>
#include <string>

#include "multivariate/InformacionSegmento.h"
#include "shell/ui/Dialogo.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TStringGrid;

class TFormSegInfo : public TDialogo {
    Q_OBJECT
public:
    TFormSegInfo(QWidget* owner, bool soloVer, TipoSegmentacion tipo, const Nodo& nodo, int total);

    // The grid row of the chosen partition (its position in the node's list
    // in interactive use); -1 none.
    int FilaElegida() const { return contenido_.filaElegida; }
    const ContenidoSegmento& Contenido() const { return contenido_; }

    void ResultadosDblClick(int fila);
    void btnAceptarClick();
    void btnCancelarClick();
    void btnAtrasClick();

    TStringGrid* Resultados() const { return resultados_; }
    QGroupBox* GrupoResultados() const { return grupoResultados_; }
    QPlainTextEdit* Sel() const { return sel_; }
    QLabel* Etiqueta(int n) const { return etiquetas_[n - 1]; }
    QPushButton* Boton(const char* nombre) const;

private:
    void Montar();
    void Llenar();
    // Asks the question unless view-only; any answer but No ends with the result.
    void Terminar(int resultado, const std::string& pregunta, const char* titulo);

    bool soloVer_;
    ContenidoSegmento contenido_;
    QLabel* etiquetas_[6] = {};
    QPlainTextEdit* sel_ = nullptr;
    QGroupBox* grupoDatos_ = nullptr;
    QGroupBox* grupoResultados_ = nullptr;
    TStringGrid* resultados_ = nullptr;
};

// Header cells white on the fixed colour, the chosen row bold on green.
class TDibujoSegInfo : public QStyledItemDelegate {
    Q_OBJECT
public:
    TDibujoSegInfo(const TFormSegInfo& ventana, QObject* padre) : QStyledItemDelegate(padre), ventana_(ventana) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const TFormSegInfo& ventana_;
};

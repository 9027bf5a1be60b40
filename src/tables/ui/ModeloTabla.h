#pragma once
// A built table grid as an item model for the virtual grid: each cell's
// style prefix becomes the roles the grid draws (alignment, bold, italic,
// font and background colours, the fixed colour of "K"), the content its
// text. Every table window shows its grid through it.
#include <QAbstractTableModel>
#include <QColor>
#include <QFont>

#include "output/RejillaTexto.h"

class ModeloTabla : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloTabla(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void FijarRejilla(RejillaTexto rejilla);
    const RejillaTexto& Rejilla() const { return rejilla_; }
    // Changes one cell's text (an edit of the window's grid).
    void PonerCelda(int fila, int columna, std::string texto);
    void FijarFuente(const QFont& fuente) { fuente_ = fuente; }
    void FijarColorFijo(const QColor& color) { colorFijo_ = color; }
    // A content of exactly "%" or "±" is drawn empty wherever it stands.
    void FijarVaciarMarcasSueltas(bool vaciar) { vaciarMarcas_ = vaciar; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol) const override;

    // The content drawn: empty for a lone "%" in the body below its first row
    // (or a lone "%" or "±" anywhere when so set).
    QString Contenido(int fila, int columna) const;

private:
    RejillaTexto rejilla_;
    QFont fuente_;
    QColor colorFijo_;
    bool vaciarMarcas_ = false;
};

// The colour value of a style prefix as a QColor.
QColor ColorDeCelda(int valor);

#pragma once
// The data window's item model over the current study. Row 0 holds the
// variable names and column 0 the record numbers (the grid's frozen headers);
// cell (r + 1, k + 1) is record r of the k-th mapped variable, and while the
// structure is not locked one more row takes a new record. Every value is
// read from the study when the grid asks for it: the model keeps only the
// column map and the counts, so its memory does not depend on the records.
// Edits go through the entry engine, which refuses what the rules refuse.
#include <QAbstractTableModel>
#include <cstdint>
#include <memory>
#include <vector>

#include "entry/EntradaDatos.h"
#include "entry/TextosDatos.h"

class TEstudi;

class TModeloDatos : public QAbstractTableModel {
    Q_OBJECT
public:
    // The record of the row (-1 for the header and the new row), the variable
    // of the column (-1 for the header), the selection and lock of the record.
    static constexpr int kRolRegistro = Qt::UserRole + 1;
    static constexpr int kRolVariable = Qt::UserRole + 2;
    static constexpr int kRolSeleccionado = Qt::UserRole + 3;
    static constexpr int kRolBloqueado = Qt::UserRole + 4;

    explicit TModeloDatos(QObject* parent = nullptr);
    ~TModeloDatos() override;

    // Maps every variable of the current study to its column again and takes
    // its record count; the entry starts again on the current record.
    void Remapear();
    // Every cell and header drawn again; counts and columns stay unless the
    // study's variable list or record count no longer fits them.
    void Refrescar();
    // Whether the study's cells can be drawn (a current study that was not freed).
    static bool HayEstudio();

    bool Etiquetas() const { return etiquetas_; }
    void SetEtiquetas(bool etiquetas);

    int Registros() const { return registros_; }
    const std::vector<int>& Variables() const { return variables_; }
    // -1 for the header row and the new-record row.
    int Registro(int fila) const;
    bool FilaNueva(int fila) const { return filaNueva_ && fila == registros_ + 1; }
    int Fila(int registro) const { return registro + 1; }
    // -1 for the header column.
    int Variable(int columna) const;
    // The column of a variable, -1 when it is not mapped.
    int Columna(int variable) const;

    // The entry of the current study; null without one.
    TEntradaDatos* Entrada() const { return entrada_.get(); }
    // The record being entered follows the grid's current row.
    void EntrarEnFila(int fila);
    // What the last accepted edit answered.
    const TResultadoEntrada& UltimoResultado() const { return ultimo_; }
    // After the entry engine changed records or values outside setData.
    void RegistrosCambiados();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    QVariant Texto(int fila, int columna) const;
    QVariant Cabecera(int fila, int columna, int rol) const;
    QVariant Celda(int registro, int variable, int rol) const;
    bool Oculta(int registro, int variable) const;
    // The grid asks for several roles of one cell in a row: the last cell
    // read serves them until the model reports a change.
    const TCeldaDatos& CeldaLeida(const TEstudi& e, int registro, int variable) const;
    void Cambio() { ++version_; }
    void AsegurarEntrada();

    std::vector<int> variables_;
    int registros_ = 0;
    bool filaNueva_ = false;
    bool etiquetas_ = false;
    std::unique_ptr<TEntradaDatos> entrada_;
    TResultadoEntrada ultimo_;
    std::uint64_t version_ = 1;
    struct Leida {
        int registro = -1;
        int variable = -1;
        std::uint64_t version = 0;
        TCeldaDatos celda;
    };
    mutable Leida leida_;
};

/*
 * Serves the grid's cells straight from the current study and passes edits to an entry object that
 * is tied to that study. data() splits each request between the headers, the new-record row and
 * the stored cells, and the last cell read is cached under a version number. Whatever changes what
 * a cell shows must therefore move the version through Cambio() before the views are told.
 * Remapear rebuilds everything, while Refrescar and RegistrosCambiados try to keep the existing
 * rows and fall back on it when the study no longer fits.
 */
#include "entry/ui/ModeloDatos.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include "entry/BloqueoRegistros.h"
#include "entry/TextosDatos.h"
#include "model/Variable.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

// The colours of the special answers and of code labels.
const QColor kAzulMarino(0, 0, 128);
const QColor kVerde(0, 128, 0);
const QColor kGris(128, 128, 128);
const QColor kFondoBloqueado(255, 214, 214);
constexpr const char* kMarcaNueva = "*";

}  // namespace

TModeloDatos::TModeloDatos(QObject* parent) : QAbstractTableModel(parent) {}

TModeloDatos::~TModeloDatos() = default;

bool TModeloDatos::HayEstudio() { return !EstudiosLiberados() && EntradaEstudioActual() != nullptr; }

// Ties the entry to the current study by address: another study object gets a new entry, which
// inherits only the verification mode. Without a study the entry is dropped, so callers must test
// entrada_ for null.
void TModeloDatos::AsegurarEntrada() {
    if (!HayEstudio()) {
        entrada_.reset();
        return;
    }
    TEstudi& e = EstudioActual();
    if (!entrada_ || &entrada_->Estudio() != &e) {
        const bool verificando = entrada_ && entrada_->Verificando();
        entrada_ = std::make_unique<TEntradaDatos>(e);
        if (verificando) entrada_->SetVerificando(true);
    }
}

void TModeloDatos::Remapear() {
    beginResetModel();
    Cambio();
    AsegurarEntrada();
    variables_.clear();
    registros_ = 0;
    filaNueva_ = false;
    if (entrada_) {
        TEstudi& e = entrada_->Estudio();
        for (int v = 0; v < e.NumVariables(); ++v) variables_.push_back(v);
        registros_ = e.NumRegistros();
        // The new-record row needs an unlocked structure and at least one column to type in.
        filaNueva_ = e.Opciones.BloqEstructura == 0 && !variables_.empty();
        // Record numbers start at 0, so registros_ itself stands for the record still to be
        // created: with 3 records, a current record of 3 or more starts the entry on number 3, the
        // new one.
        entrada_->IniciarRegistro(std::min(e.RegistroActual(), registros_));
    }
    endResetModel();
}

void TModeloDatos::Refrescar() {
    Cambio();
    if (!HayEstudio()) {
        emit dataChanged(index(0, 0), index(std::max(0, rowCount() - 1), std::max(0, columnCount() - 1)));
        return;
    }
    const TEstudi& e = EstudioActual();
    // Extra records in the study still fit, because every row shown keeps a record behind it;
    // fewer records, another study, another variable count or a changed structure lock force a
    // full remap.
    const bool encaja = entrada_ && &entrada_->Estudio() == &e && e.NumRegistros() >= registros_ &&
                        e.NumVariables() == static_cast<int>(variables_.size()) &&
                        filaNueva_ == (e.Opciones.BloqEstructura == 0 && !variables_.empty());
    if (!encaja) {
        Remapear();
        return;
    }
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void TModeloDatos::SetEtiquetas(bool etiquetas) {
    if (etiquetas_ == etiquetas) return;
    etiquetas_ = etiquetas;
    // The cached cell was read with the old setting and its key does not hold etiquetas_, so only
    // a new version makes it be read again.
    Cambio();
    emit dataChanged(index(1, 1), index(rowCount() - 1, columnCount() - 1));
}

// With 3 records, rows 1 to 3 give records 0 to 2, while row 0 and the new row 4 give -1.
int TModeloDatos::Registro(int fila) const { return fila >= 1 && fila <= registros_ ? fila - 1 : -1; }

int TModeloDatos::Variable(int columna) const {
    return columna >= 1 && columna <= static_cast<int>(variables_.size()) ? variables_[static_cast<std::size_t>(columna - 1)]
                                                                         : -1;
}

int TModeloDatos::Columna(int variable) const {
    for (std::size_t k = 0; k < variables_.size(); ++k)
        if (variables_[k] == variable) return static_cast<int>(k) + 1;
    return -1;
}

int TModeloDatos::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1 + registros_ + (filaNueva_ ? 1 : 0);
}

int TModeloDatos::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1 + static_cast<int>(variables_.size());
}

// The new row is entered as record registros_, and the header's -1 is ignored. The entry is not
// started again when it is already on that record, so returning to the same row does not restart
// it.
void TModeloDatos::EntrarEnFila(int fila) {
    if (!entrada_ || !HayEstudio()) return;
    const int registro = FilaNueva(fila) ? registros_ : Registro(fila);
    if (registro >= 0 && registro != entrada_->Registro()) entrada_->IniciarRegistro(registro);
}

// In double entry the cells of the record under verification stay empty until
// verified, unless the option shows the stored data.
bool TModeloDatos::Oculta(int registro, int variable) const {
    return entrada_ && entrada_->Verificando() && registro == entrada_->Registro() && !entrada_->MostrarOriginal() &&
           !entrada_->Verificada(variable);
}

QVariant TModeloDatos::data(const QModelIndex& i, int rol) const {
    if (!i.isValid() || !HayEstudio() || !entrada_) return {};
    const int fila = i.row();
    const int columna = i.column();
    if (fila == 0 || columna == 0) return Cabecera(fila, columna, rol);
    const int variable = Variable(columna);
    if (rol == kRolVariable) return variable;
    if (rol == kRolRegistro) return Registro(fila);
    if (FilaNueva(fila)) {
        // The new row has no record in the study to read, so its text comes from the entry, and
        // only while the entry is on a new record.
        if (rol == Qt::DisplayRole && entrada_->RegistroNuevo()) return QString::fromStdString(entrada_->TextoLinea(variable));
        return {};
    }
    return Celda(Registro(fila), variable, rol);
}

QVariant TModeloDatos::Cabecera(int fila, int columna, int rol) const {
    const TEstudi& e = EstudioActual();
    const int registro = Registro(fila);
    const int variable = Variable(columna);
    switch (rol) {
        case Qt::DisplayRole:
            if (fila == 0 && variable >= 0) return QString::fromStdString(e.NombreVariable(variable));
            if (columna == 0 && registro >= 0) return QString::fromStdString(TextoNumeroRegistro(registro));
            if (columna == 0 && FilaNueva(fila)) return QString::fromUtf8(kMarcaNueva);
            return QString();
        case Qt::ToolTipRole:
            if (fila == 0 && variable >= 0 && e.Variable(variable))
                return QString::fromStdString(e.Variable(variable)->Texto());
            return {};
        case Qt::FontRole: {
            QFont fuente;
            fuente.setBold(true);
            return fuente;
        }
        case Qt::ForegroundRole:
            // The bound is checked against the study as well, since it may have lost records
            // before the model is told.
            if (registro >= 0 && registro < e.NumRegistros() && !e.RegistroSeleccionado(registro))
                return QBrush(kGris);
            return {};
        case Qt::BackgroundRole:
            if (registro >= 0 && RegistroBloqueado(e.Opciones, registro)) return QBrush(kFondoBloqueado);
            return {};
        case kRolRegistro: return registro;
        case kRolVariable: return variable;
        case kRolSeleccionado: return registro >= 0 && registro < e.NumRegistros() && e.RegistroSeleccionado(registro);
        case kRolBloqueado: return registro >= 0 && RegistroBloqueado(e.Opciones, registro);
        default: return {};
    }
}

QVariant TModeloDatos::Celda(int registro, int variable, int rol) const {
    const TEstudi& e = EstudioActual();
    if (registro < 0 || registro >= e.NumRegistros() || variable < 0 || variable >= e.NumVariables()) return {};
    switch (rol) {
        case Qt::DisplayRole:
            if (Oculta(registro, variable)) return QString();
            return QString::fromStdString(CeldaLeida(e, registro, variable).texto);
        case Qt::EditRole:
            if (Oculta(registro, variable)) return QString();
            // Editing starts from the stored value and not from the displayed text, so a code
            // shown as its label is still edited as the code.
            return QString::fromStdString(e.LeerValor(registro, variable));
        case Qt::ForegroundRole: {
            if (Oculta(registro, variable)) return {};
            switch (CeldaLeida(e, registro, variable).clase) {
                case ClaseTextoCelda::NoContesta:
                case ClaseTextoCelda::NoSabe:
                case ClaseTextoCelda::Etiqueta: return QBrush(kAzulMarino);
                case ClaseTextoCelda::Filtrado: return QBrush(kVerde);
                case ClaseTextoCelda::Valor: return {};
            }
            return {};
        }
        case Qt::BackgroundRole:
            if (RegistroBloqueado(e.Opciones, registro)) return QBrush(kFondoBloqueado);
            return {};
        case kRolSeleccionado: return e.RegistroSeleccionado(registro);
        case kRolBloqueado: return RegistroBloqueado(e.Opciones, registro);
        default: return {};
    }
}

// The returned reference points into leida_ and holds only until another cell is read. The initial
// entry has version 0 while version_ starts at 1, so it can never pass for a cell already read.
const TCeldaDatos& TModeloDatos::CeldaLeida(const TEstudi& e, int registro, int variable) const {
    if (leida_.registro != registro || leida_.variable != variable || leida_.version != version_)
        leida_ = {registro, variable, version_, CeldaDatos(e, registro, variable, etiquetas_)};
    return leida_.celda;
}

Qt::ItemFlags TModeloDatos::flags(const QModelIndex& i) const {
    if (!i.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (i.row() == 0 || i.column() == 0 || !HayEstudio()) return f;
    const TEstudi& e = EstudioActual();
    const bool grabable = e.Opciones.BloqEstructura == 0 && EsVariableDeEntrada(e.Variable(Variable(i.column())));
    return grabable ? f | Qt::ItemIsEditable : f;
}

bool TModeloDatos::setData(const QModelIndex& i, const QVariant& valor, int rol) {
    if (rol != Qt::EditRole || !i.isValid() || i.row() == 0 || i.column() == 0 || !HayEstudio()) return false;
    AsegurarEntrada();
    // Aceptar and Verificar receive no record number, so the entry must first stand on the record
    // of the edited row.
    EntrarEnFila(i.row());
    const std::string texto = valor.toString().toStdString();
    const int variable = Variable(i.column());
    // Stored before the test, so the reason for a refusal can also be read through
    // UltimoResultado().
    ultimo_ = entrada_->Verificando() ? entrada_->Verificar(variable, texto) : entrada_->Aceptar(variable, texto);
    if (!ultimo_.aceptado) return false;
    RegistrosCambiados();
    return true;
}

void TModeloDatos::RegistrosCambiados() {
    Cambio();
    const int n = HayEstudio() ? EstudioActual().NumRegistros() : registros_;
    if (n > registros_) {
        // Rows are added at the end and the old new-record row becomes a record. With 3 records
        // and 5 rows, a fourth record inserts row 5: row 4 now shows record 3 and row 5 takes the
        // next new one. The range must be computed before registros_ changes, because rowCount()
        // depends on it; the dataChanged below redraws row 4.
        beginInsertRows(QModelIndex(), rowCount(), rowCount() + (n - registros_) - 1);
        registros_ = n;
        endInsertRows();
    } else if (n < registros_) {
        // The reset already makes the views read everything again, so no dataChanged follows.
        Remapear();
        return;
    }
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

/*
 * Runs the export's SQL over a QtSql connection that is held by name, not as a member: the
 * constructor registers it, Abrir opens it, and the other methods look it up again by that name.
 * Abrir has to succeed before tables can be listed or statements run. Failures come back as false
 * with the driver's text in motivo.
 */
#include "io/ui/ConexionQtSql.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <atomic>

namespace {

std::string Motivo(const QSqlError& e) { return e.text().toStdString(); }

QString Citado(const std::string& nombre) { return QString::fromStdString(IdentificadorSql(nombre)); }

QVariant Variante(const ValorSql& v) {
    switch (v.tipo) {
        case ValorSql::Tipo::Entero: return QVariant::fromValue(static_cast<qlonglong>(v.entero));
        case ValorSql::Tipo::Real: return QVariant(v.real);
        case ValorSql::Tipo::Texto: return QVariant(QString::fromStdString(v.texto));
        case ValorSql::Tipo::Nulo: break;
    }
    // An invalid QVariant is bound as SQL NULL.
    return QVariant();
}

}  // namespace

ConexionQtSql::ConexionQtSql(Destino destino, const QString& base) {
    // Qt drops an older connection when its name is registered again, so the counter keeps the
    // names apart: exportacion-sql-1, then exportacion-sql-2.
    static std::atomic<int> numero{0};
    nombre_ = QStringLiteral("exportacion-sql-%1").arg(++numero);
    QSqlDatabase db =
        QSqlDatabase::addDatabase(destino == Destino::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QODBC"), nombre_);
    db.setDatabaseName(base);
}

ConexionQtSql::~ConexionQtSql() {
    {
        // The inner block ends the handle before removeDatabase, which must not run while a copy
        // of the connection is alive. The false keeps Qt from opening the connection just to close
        // it.
        QSqlDatabase db = QSqlDatabase::database(nombre_, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(nombre_);
}

bool ConexionQtSql::Abrir(std::string& motivo) {
    QSqlDatabase db = QSqlDatabase::database(nombre_, false);
    if (db.open()) return true;
    motivo = Motivo(db.lastError());
    return false;
}

bool ConexionQtSql::Tablas(std::vector<std::string>& tablas, std::string& motivo) {
    QSqlDatabase db = QSqlDatabase::database(nombre_, false);
    if (!db.isOpen()) {
        motivo = Motivo(db.lastError());
        return false;
    }
    tablas.clear();
    for (const QString& t : db.tables(QSql::Tables)) tablas.push_back(t.toStdString());
    return true;
}

bool ConexionQtSql::Ejecutar(const std::string& sentencia, std::string& motivo) {
    QSqlQuery q(QSqlDatabase::database(nombre_, false));
    if (q.exec(QString::fromStdString(sentencia))) return true;
    motivo = Motivo(q.lastError());
    return false;
}

bool ConexionQtSql::Insertar(const TablaSql& tabla, const std::vector<std::vector<ValorSql>>& filas,
                             std::string& motivo) {
    QSqlDatabase db = QSqlDatabase::database(nombre_, false);
    QStringList columnas, marcas;
    for (const ColumnaSql& c : tabla.columnas) {
        columnas << Citado(c.nombre);
        marcas << QStringLiteral("?");
    }
    // Names cannot be bound as parameters, so they go quoted into the text; two columns give
    // VALUES (?, ?). The statement is prepared once, and a row must hold its values in the order
    // of tabla.columnas.
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("INSERT INTO ") + Citado(tabla.nombre) + QStringLiteral(" (") +
                   columnas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) +
                   QStringLiteral(")"))) {
        motivo = Motivo(q.lastError());
        return false;
    }
    // Inside a transaction a failing row undoes the ones before it; when the driver starts none,
    // rollback and commit are skipped.
    const bool transaccion = db.transaction();
    for (const std::vector<ValorSql>& fila : filas) {
        for (std::size_t k = 0; k < fila.size(); ++k) q.bindValue(static_cast<int>(k), Variante(fila[k]));
        if (!q.exec()) {
            motivo = Motivo(q.lastError());
            if (transaccion) db.rollback();
            return false;
        }
    }
    if (transaccion && !db.commit()) {
        motivo = Motivo(db.lastError());
        return false;
    }
    return true;
}

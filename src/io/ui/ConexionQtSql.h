#pragma once
// The SQL export's database through QtSql: an SQLite file (made when it does
// not exist) or an ODBC data source, one connection of its own per object.
#include <QString>

#include "io/ExportacionSql.h"

class ConexionQtSql : public ConexionSql {
public:
    enum class Destino { SQLite, ODBC };
    ConexionQtSql(Destino destino, const QString& base);
    ~ConexionQtSql() override;
    ConexionQtSql(const ConexionQtSql&) = delete;
    ConexionQtSql& operator=(const ConexionQtSql&) = delete;

    // False with the driver's reason when the database does not open.
    bool Abrir(std::string& motivo);
    bool Tablas(std::vector<std::string>& tablas, std::string& motivo) override;
    bool Ejecutar(const std::string& sentencia, std::string& motivo) override;
    bool Insertar(const TablaSql& tabla, const std::vector<std::vector<ValorSql>>& filas, std::string& motivo) override;

private:
    QString nombre_;
};

#pragma once
// The selected records of the study written into new tables of an SQL
// database, whatever the connection (a file database or a data source): one
// column per variable (one per code of a multiple variable), at most 255
// columns a table, the tables named name_1, name_2 ... Names are cleaned to
// letters, digits and "_" (every other character "_", a letter put first
// where needed, unique within their table); identifiers are quoted in the
// statements and every value goes through a bound parameter.
#include <string>
#include <vector>

class TEstudi;

inline constexpr const char* kTituloExportacionSql = "Exportación a MS-Access";
inline constexpr int kMaxColumnasSql = 255;
inline constexpr std::size_t kMaxNombreSql = 40;

struct ColumnaSql {
    std::string nombre{};
    std::string tipo{};  // "INT", "FLOAT", "TEXT", "DATE", "TIME"
    int variable = -1;
    int codigo = -1;  // a multiple variable's code, from 0
};

struct TablaSql {
    std::string nombre{};
    std::vector<ColumnaSql> columnas{};
};

struct ValorSql {
    enum class Tipo { Nulo, Entero, Real, Texto } tipo = Tipo::Nulo;
    long long entero = 0;
    double real = 0.0;
    std::string texto{};
};

// What the export needs of a database.
class ConexionSql {
public:
    virtual ~ConexionSql() = default;
    virtual bool Tablas(std::vector<std::string>& tablas, std::string& motivo) = 0;
    virtual bool Ejecutar(const std::string& sentencia, std::string& motivo) = 0;
    // The rows into the table, each value bound to its column.
    virtual bool Insertar(const TablaSql& tabla, const std::vector<std::vector<ValorSql>>& filas, std::string& motivo) = 0;
};

// "LOCAL" becomes "XLOCAL"; a blank "_"; accented vowels their plain small
// letter, Ñ and ñ "n"; every other character but letters, digits and "_"
// becomes "_"; a letter "V" goes first when the name does not start with a
// letter; cut to 40 characters.
std::string LimpiarNombreSql(const std::string& nombre);
// Letters, digits and "_" only, at most 40.
bool NombreTablaSqlValido(const std::string& nombre);
std::vector<TablaSql> DisposicionSql(const TEstudi& estudio, const std::string& tabla);
std::string SentenciaCrearTabla(const TablaSql& tabla);
// An identifier in double quotes, its own quotes doubled.
std::string IdentificadorSql(const std::string& nombre);

// The export of the selected records; false with the reason (nothing is
// created when a table of the names to be made exists already).
bool ExportarSql(TEstudi& estudio, ConexionSql& conexion, const std::string& tabla, std::string& motivo);

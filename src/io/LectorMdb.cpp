/*
 * Lists the user tables of an Access database or reads one of them through mdbtools. Both entry
 * points open the file and load its catalog in the same way; listing closes the handle again,
 * while reading hands it to the reader together with the table. The reader binds one buffer per
 * importable column, so fetching a row fills all the buffers, and the cells are then converted
 * from them. Dates are the exception: they are taken from the page buffer of the row just fetched,
 * so conversion must follow its fetch directly.
 */
#include "io/LectorMdb.h"

#include <mdbtools.h>

#include <charconv>
#include <cmath>
#include <cstring>

#include "shell/Traduccion.h"

namespace {


// Types not listed become Desconocido; such columns keep their place in the field list but are
// never bound, and their cells stay null.
ClaseCampo Clase(int tipo) {
    switch (tipo) {
        case MDB_TEXT:
        case MDB_MEMO: return ClaseCampo::Texto;
        case MDB_BYTE:
        case MDB_INT:
        case MDB_LONGINT: return ClaseCampo::Entero;
        case MDB_MONEY:
        case MDB_FLOAT:
        case MDB_DOUBLE:
        case MDB_NUMERIC: return ClaseCampo::Real;
        case MDB_BOOL: return ClaseCampo::Booleano;
        case MDB_DATETIME: return ClaseCampo::FechaHora;
        default: return ClaseCampo::Desconocido;
    }
}

// Owns both the table definition and the database handle, so it cannot be copied.
class LectorMdb : public LectorTabla {
public:
    LectorMdb(MdbHandle* mdb, MdbTableDef* tabla) : mdb_(mdb), tabla_(tabla) {
        mdb_read_columns(tabla_);
        mdb_rewind_table(tabla_);
        const unsigned n = tabla_->num_cols;
        // Both vectors get their final size before any binding, because mdbtools keeps the raw
        // addresses and writes through them on every fetch. Resizing either one later would leave
        // it writing to freed memory.
        enlaces_.assign(n, std::vector<char>(MDB_BIND_SIZE));
        largos_.assign(n, 0);
        for (unsigned i = 0; i < n; ++i) {
            const auto* c = static_cast<MdbColumn*>(g_ptr_array_index(tabla_->columns, i));
            campos_.push_back({c->name, Clase(c->col_type), c->col_size});
            // mdbtools numbers columns from 1 when binding, while campos_ counts from 0.
            if (campos_.back().clase != ClaseCampo::Desconocido)
                mdb_bind_column(tabla_, static_cast<int>(i) + 1, enlaces_[i].data(), &largos_[i]);
        }
    }
    ~LectorMdb() override {
        // The definition is released before the handle it was read from.
        mdb_free_tabledef(tabla_);
        mdb_close(mdb_);
    }
    LectorMdb(const LectorMdb&) = delete;
    LectorMdb& operator=(const LectorMdb&) = delete;

    const std::vector<CampoTabla>& Campos() const override { return campos_; }
    int NumFilas() const override { return static_cast<int>(tabla_->num_rows); }

    // Rows come in order; an earlier row starts the table again.
    bool LeerFila(int fila, std::vector<ValorTabla>& valores, std::string& motivo) override {
        // siguiente_ is the row the next fetch will deliver. After reading row 5 it is 6: asking
        // for row 7 fetches 6 and 7, while asking for row 5 again rewinds and fetches 0 to 5.
        // Reading in increasing order therefore costs one fetch per row, and going back costs a
        // new pass.
        if (fila < siguiente_) {
            mdb_rewind_table(tabla_);
            siguiente_ = 0;
        }
        for (; siguiente_ <= fila; ++siguiente_) {
            // On failure siguiente_ is not advanced, so it still counts just the rows really
            // fetched.
            if (!mdb_fetch_row(tabla_)) {
                motivo = Traducir("No existe la fila");
                return false;
            }
        }
        valores.resize(campos_.size());
        for (std::size_t i = 0; i < campos_.size(); ++i) Leer(i, valores[i]);
        return true;
    }

private:
    // The stored date is an OLE date itself: taken from the row as it is,
    // not through the library's text, which cannot show every year.
    bool FechaHora(std::size_t i, double& valor) const {
        const auto* c = static_cast<MdbColumn*>(g_ptr_array_index(tabla_->columns, static_cast<unsigned>(i)));
        // The value must be exactly the eight bytes of a double and lie wholly within the page
        // buffer before it is copied.
        if (c->cur_value_len != static_cast<int>(sizeof valor) || c->cur_value_start < 0 ||
            c->cur_value_start + c->cur_value_len > static_cast<int>(sizeof mdb_->pg_buf))
            return false;
        // Copied bytewise because the value may start at an address not aligned for a double.
        std::memcpy(&valor, mdb_->pg_buf + c->cur_value_start, sizeof valor);
        return std::isfinite(valor);
    }

    void Leer(std::size_t i, ValorTabla& v) const {
        v = ValorTabla{};
        const CampoTabla& c = campos_[i];
        if (c.clase == ClaseCampo::Desconocido) return;
        const char* texto = enlaces_[i].data();
        const bool vacio = largos_[i] <= 0;
        // Handled before the empty test, since a yes/no column is never null here: an empty buffer
        // means false and "1" means true.
        if (c.clase == ClaseCampo::Booleano) {
            v.nulo = false;
            v.numero = !vacio && texto[0] == '1' ? 1.0 : 0.0;
            return;
        }
        // A length of zero makes the value null, so an empty text is not told apart from a missing
        // one.
        if (vacio) return;
        switch (c.clase) {
            case ClaseCampo::Texto:
                v.nulo = false;
                v.texto.assign(texto, static_cast<std::size_t>(largos_[i]));
                break;
            case ClaseCampo::FechaHora: v.nulo = !FechaHora(i, v.numero); break;
            default: {
                const char* fin = texto + largos_[i];
                // from_chars ignores the locale and expects a decimal point, as in "12.50" giving
                // 12.5. Text that does not start with a number, or one out of range, gives null.
                v.nulo = std::from_chars(texto, fin, v.numero).ec != std::errc{};
                break;
            }
        }
    }

    MdbHandle* mdb_;
    MdbTableDef* tabla_;
    std::vector<CampoTabla> campos_;
    std::vector<std::vector<char>> enlaces_;
    // Length of each bound column's value in the current row, parallel to enlaces_ and campos_.
    std::vector<int> largos_;
    int siguiente_ = 0;
};

// Returns a handle the caller must close, with the catalog already loaded because listing and
// finding tables both search it. Every failure path leaves nothing open.
MdbHandle* Abrir(const std::string& fichero, std::string& motivo) {
    MdbHandle* mdb = mdb_open(fichero.c_str(), MDB_NOFLAGS);
    if (!mdb) {
        motivo = Traducir("El fichero no es una base de datos de Access");
        return nullptr;
    }
    if (!mdb_read_catalog(mdb, MDB_TABLE)) {
        mdb_close(mdb);
        motivo = Traducir("El fichero no es una base de datos de Access");
        return nullptr;
    }
    return mdb;
}

// The names are copied into strings, so the list outlives the handle.
std::vector<std::string> Tablas(MdbHandle* mdb) {
    std::vector<std::string> tablas;
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (e->object_type == MDB_TABLE && !mdb_is_system_table(e)) tablas.emplace_back(e->object_name);
    }
    return tablas;
}

}  // namespace

bool TablasMdb(const std::string& fichero, std::vector<std::string>& tablas, std::string& motivo) {
    MdbHandle* mdb = Abrir(fichero, motivo);
    if (!mdb) return false;
    tablas = Tablas(mdb);
    mdb_close(mdb);
    return true;
}

std::unique_ptr<LectorTabla> AbrirTablaMdb(const std::string& fichero, const std::string& tabla, std::string& motivo) {
    MdbHandle* mdb = Abrir(fichero, motivo);
    if (!mdb) return nullptr;
    // mdbtools takes the name as a mutable char pointer, so it gets a copy.
    std::string nombre = tabla;
    MdbTableDef* t = mdb_read_table_by_name(mdb, nombre.data(), MDB_TABLE);
    if (!t) {
        mdb_close(mdb);
        motivo = Traducir("No existe la tabla") + " " + tabla;
        return nullptr;
    }
    // From here the reader closes the handle; the failure path above has to do so itself.
    return std::make_unique<LectorMdb>(mdb, t);
}

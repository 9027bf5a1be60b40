/*
 * Describes a table's header blocks as text, edits them, and lays out the raw matrix beside them.
 * An edit works as a pair: LeerDatosCabecera copies a block and one of its cells into a
 * DatosCabecera, and AplicarDatosCabecera needs the same block and cell numbers to write the
 * changed copy back. Changes go straight into the table's blocks and into the variable record a
 * block points to. RejillaCabeceras shares the class and type names with the list lines.
 */
#include "tables/GestionTabla.h"

#include "model/CodComList.h"
#include "model/Misc.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "tabulation/Tabulacion.h"

namespace {

// Indexed by the statistic type, so the order is fixed: type 2 must stay "Media".
const char* const kNombresTipo[] = {
    "Base",       "Suma",       "Media",      "Máximo",    "Mínimo",     "Desviación", "Varianza",
    "Coef. var.", "Int. de co", "T de Stude", "Coef. corr", "Ratio",      "Frecuen.",   "Base Calc.",
    "Suma cua.",  "Suma dob.",  "% base res", "base NP",   "Base esp.",  "Suma esp.",  "SumaC esp.",
    "SumaD esp.", "Nada",       "TableOrder", "Cod-Base",
};

std::vector<TDefCabTabVar>& Lado(TTabulacion& t, bool columnas) { return columnas ? t.BloquesCol : t.BloquesFil; }
const std::vector<TDefCabTabVar>& Lado(const TTabulacion& t, bool columnas) {
    return columnas ? t.BloquesCol : t.BloquesFil;
}

const char* Clase(int clase) {
    switch (clase) {
        case 0: return "Códigos";
        case 1: return "Estad";
        case 2: return "Cadena";
        default: return "Función";
    }
}

std::string Descripcion(const TDefCabTab& c) {
    if (c.Clase == kClaseCodigo) return std::to_string(c.Codigo);
    if (c.Clase == kClaseEstadistico) return NombreTipoGestion(c.Tipo);
    return c.Texto;
}

bool Excede(const std::string& t, std::size_t limite) { return cp1252::Length(t) > limite; }

}  // namespace

std::string NombreTipoGestion(int tipo) {
    return tipo >= 0 && tipo < static_cast<int>(std::size(kNombresTipo)) ? kNombresTipo[tipo] : std::string();
}

std::string LineaBloqueGestion(const TDefCabTabVar& b) {
    // A variable's name wins over "Base". With Variable -1, Base 0 and the base name "Mujeres" the
    // line is "Base (Mujeres)".
    std::string s = b.Variable != -1 && b.RegVariable ? b.RegVariable->Nombre : (b.Base != -1 ? "Base" : "");
    if (!b.NombreBase.empty()) s += " (" + b.NombreBase + ")";
    return s;
}

std::string LineaCeldaGestion(TTabulacion& t, const TDefCabTabVar& b, const TDefCabTab& c) {
    if (c.Clase == kClaseCodigo) return std::string(Clase(0)) + " " + t.EtiquetaCodigo(b.Variable, c.Codigo);
    return std::string(Clase(c.Clase)) + ": " + Descripcion(c);
}

DatosCabecera LeerDatosCabecera(const TTabulacion& t, bool columnas, int bloque, int celda) {
    DatosCabecera d;
    const auto& bloques = Lado(t, columnas);
    // A block number out of range gives the default data; a cell number out of range only leaves
    // visible false.
    if (bloque < 0 || bloque >= static_cast<int>(bloques.size())) return d;
    const TDefCabTabVar& b = bloques[static_cast<std::size_t>(bloque)];
    if (b.Variable != -1 && b.RegVariable) {
        const TVarTab& r = *b.RegVariable;
        d.conVariable = true;
        d.nombre = r.Nombre;
        d.textoExtra = r.Texto;
        d.alias = r.Alias;
        d.mostrarNombre = r.MostrarNombre;
        d.mostrarTexto = r.MostrarTexto;
        if (r.Clasificacion)
            for (int i = 0; i < r.Clasificacion->Count(); ++i) d.codigos.push_back(r.Clasificacion->Elemento(i).Etiqueta);
    }
    d.nombreBase = b.NombreBase;
    // Read only for the caller: AplicarDatosCabecera does not write the weighting back.
    d.ponderacion = b.NombrePonderacion;
    d.decEst = b.DecEst;
    d.decPor = b.DecPor;
    d.salto = b.Salto;
    if (celda >= 0 && celda < static_cast<int>(b.Celdas.size())) d.visible = b.Celdas[static_cast<std::size_t>(celda)].Visible;
    return d;
}

bool AplicarDatosCabecera(TTabulacion& t, bool columnas, int bloque, int celda, const DatosCabecera& d,
                          std::string& mensaje) {
    auto& bloques = Lado(t, columnas);
    if (bloque < 0 || bloque >= static_cast<int>(bloques.size())) return false;
    TDefCabTabVar& b = bloques[static_cast<std::size_t>(bloque)];
    // The block itself decides whether there is a variable to change; d.conVariable is not
    // consulted.
    const bool conVariable = b.Variable != -1 && b.RegVariable;
    struct Limite {
        const std::string* texto;
        std::size_t maximo;
        const char* campo;
    };
    // The limits hold pointers into d, which outlives them. The variable's texts are checked only
    // when they will be written.
    std::vector<Limite> limites = {{&d.nombreBase, kMaxBaseGestion, "El nombre de la base"}};
    if (conVariable) {
        limites.push_back({&d.nombre, kMaxNombreGestion, "El nombre de la variable"});
        limites.push_back({&d.textoExtra, kMaxTextoGestion, "El texto extra"});
        limites.push_back({&d.alias, kMaxAliasGestion, "El alias"});
        for (const std::string& c : d.codigos) limites.push_back({&c, kMaxCodigoGestion, "Una etiqueta de código"});
    }
    // All texts are checked before the first write, and the first one over its limit names the
    // field. A text of exactly the maximum length passes.
    for (const Limite& l : limites)
        if (Excede(*l.texto, l.maximo)) {
            mensaje = std::string(l.campo) + " no puede tener más de " + std::to_string(l.maximo) + " caracteres";
            return false;
        }
    if (conVariable) {
        TVarTab& r = *b.RegVariable;
        r.Nombre = d.nombre;
        r.Texto = d.textoExtra;
        r.Alias = d.alias;
        r.MostrarNombre = d.mostrarNombre;
        r.MostrarTexto = d.mostrarTexto;
        // Labels are matched by position up to the shorter list: with 5 codes and 3 labels given,
        // the last two codes keep theirs.
        if (r.Clasificacion)
            for (int i = 0; i < r.Clasificacion->Count() && i < static_cast<int>(d.codigos.size()); ++i)
                r.Clasificacion->Elemento(i).Etiqueta = d.codigos[static_cast<std::size_t>(i)];
    }
    b.NombreBase = d.nombreBase;
    b.DecEst = d.decEst;
    b.DecPor = d.decPor;
    b.Salto = d.salto;
    if (celda >= 0 && celda < static_cast<int>(b.Celdas.size())) b.Celdas[static_cast<std::size_t>(celda)].Visible = d.visible;
    return true;
}

RejillaTexto RejillaCabeceras(const TTabulacion& t) {
    constexpr int kFijas = 4;
    // Matrix index i lies at grid position i + 4, so starting at 6 puts the first header cell
    // beside matrix index 2. Indices 0 and 1 get no description.
    constexpr int kPrimera = 6;
    RejillaTexto r(t.NumColumnas + kFijas, t.NumFilas + kFijas, kFijas, kFijas);
    const auto cabeceras = [&](bool columnas) {
        int pos = kPrimera;
        for (const TDefCabTabVar& b : Lado(t, columnas))
            for (const TDefCabTab& c : b.Celdas) {
                const std::string items[kFijas] = {b.Variable != -1 && b.RegVariable ? b.RegVariable->Nombre : "",
                                                   std::to_string(b.Base), Clase(c.Clase), Descripcion(c)};
                for (int k = 0; k < kFijas; ++k) {
                    // Column headers run down grid rows 0 to 3, row headers across grid columns 0
                    // to 3.
                    if (columnas) r.PonerCelda(pos, k, items[k]);
                    else r.PonerCelda(k, pos, items[k]);
                }
                // Advances for every cell, hidden ones too, so that the descriptions keep step
                // with the matrix; this relies on the blocks listing their cells in matrix order.
                ++pos;
            }
    };
    cabeceras(true);
    cabeceras(false);
    // A table without a matrix still gets its header descriptions.
    if (t.Matriz)
        for (int c = 0; c < t.NumColumnas; ++c)
            for (int f = 0; f < t.NumFilas; ++f) r.PonerCelda(c + kFijas, f + kFijas, numfmt::FloatToStr(t.Valor(c, f), TMisc::SeparadorDecimal().front()));
    return r;
}

/*
 * Imports a delimited or fixed-width text file into a study, reading its records twice when some
 * column isn't numeric. ImportarTexto checks the options, opens the file and takes a sample;
 * Examinar then goes over the data records to guess the column types, keeping the numbers it reads
 * in an Examen. From that, CrearVariables makes the variables, and EscribirRegistros writes the
 * kept numbers and splits the lines again for the other columns. Column k of the file is written
 * to variable k, so the study has to start without variables. The preview shares the splitter and
 * the naming with the import.
 */
#include "io/ImportacionTexto.h"

#include <algorithm>

#include "io/ColumnaNumerica.h"
#include "io/InformeImportacion.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConversionTipo.h"
#include "study/Estudi.h"

namespace {

// Records whose texts are held at once in the second pass: 10000 records go as 4096, 4096 and
// 1808.
constexpr int kBloqueRegistros = 1 << 12;
constexpr std::int32_t kLongitudAlfanumerica = 2048;
constexpr int kTipoAlfanumerico = 5;
constexpr int kTipoNumerico = 3;

// These two marks may appear in a column of another type without making it alphanumeric.
bool MarcaQueConserva(std::string_view campo) { return campo == "-" || campo == "&"; }

// Line numbers of the data, from the first data line to the end of the file.
int NumRegistrosDatos(const OpcionesTexto& o, const FicheroTexto& f) {
    return std::max(0, f.NumLineas() - o.primeraLinea + 1);
}

// What one pass over the data records finds: each column's type as its
// values guess it, how many columns each record gives, and the values of each
// column read while it could be numeric, complete for those that end numeric.
struct Examen {
    std::vector<GuiaTipo> guias;
    std::vector<int> columnas;
    std::vector<ColumnaNumerica> numeros;
};

// Each plain number is read here, once, into its column.
void Examinar(const OpcionesTexto& o, const FicheroTexto& f, int minimo, Examen& x) {
    const PartidorLinea partidor(o);
    const int registros = NumRegistrosDatos(o, f);
    // Columns are made as records show them. Each new one is sized for all the records, so a
    // column first met at record 500 can still be filled by record number.
    const auto crecer = [&](std::size_t k) {
        while (x.guias.size() <= k) {
            x.guias.emplace_back();
            x.numeros.emplace_back(o.decimal, o.lista);
            x.numeros.back().Iniciar(registros);
        }
    };
    if (minimo > 0) crecer(static_cast<std::size_t>(minimo) - 1);
    x.columnas.reserve(static_cast<std::size_t>(registros));
    TformBarPro::Iniciar("Cargando datos de importación", registros);
    TformBarPro::MostrarSubmensaje("Registros leidos");
    for (int i = 0; i < registros; ++i) {
        // The limit is one above the greatest number of columns accepted, so that a record with
        // too many can be told from one that just fits.
        const int columnas = partidor.RecorrerVistas(f.Linea(o.primeraLinea + i), kMaxColumnasTexto + 1,
                                                     [&](int k, std::string_view campo) {
            const auto c = static_cast<std::size_t>(k);
            // Grows before the reference is taken, since growing may move the vector's elements.
            // It also comes before the test for empty fields, so a column with nothing but empty
            // fields still exists.
            crecer(c);
            GuiaTipo& guia = x.guias[c];
            if (campo.empty() || campo == "." || guia.Decidida()) return;
            // Once the column has another type its numbers have been released: values are
            // classified, not stored.
            if (!guia.PuedeSerNumerica()) {
                guia.Ver(campo, ClasificarValor(campo, o.decimal, o.lista));
                return;
            }
            // Poner both tests and stores the field, so a plain number needs no classifying. What
            // it refuses goes to ClasificarValor, and if that ends the numeric guess the column's
            // memory is given back.
            if (x.numeros[c].Poner(i, campo)) {
                guia.Ver(campo, ClaseValor::Numerico);
                return;
            }
            guia.Ver(campo, ClasificarValor(campo, o.decimal, o.lista));
            if (!guia.PuedeSerNumerica()) x.numeros[c].Liberar();
        });
        x.columnas.push_back(columnas);
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    // A fixed-width line's last field may be cut short: it makes no column.
    int columnas = minimo;
    for (int c : x.columnas) columnas = std::max(columnas, c);
    // Settles the columns: crecer adds those that no field reached, and resize drops those seen
    // past the count. After crecer the resize can't grow, so the ColumnaNumerica passed to it is a
    // fill value that isn't used.
    if (columnas > 0) crecer(static_cast<std::size_t>(columnas) - 1);
    x.guias.resize(static_cast<std::size_t>(columnas));
    x.numeros.resize(static_cast<std::size_t>(columnas), ColumnaNumerica(o.decimal, o.lista));
    // Also releases columns that never had a value: they stay undecided, and Tipo answers
    // alphanumeric for them.
    for (std::size_t k = 0; k < x.guias.size(); ++k)
        if (x.guias[k].Tipo() != kTipoNumerico) x.numeros[k].Liberar();
}

// The records whose number of columns differs from the names line's, or from
// the file's when it has none, each with its line in the file.
std::vector<std::string> RegistrosIrregulares(const OpcionesTexto& o, const FicheroTexto& f, const Examen& x,
                                              int referencia) {
    std::vector<std::string> irregulares;
    if (o.tamanoFijo) return irregulares;
    for (std::size_t i = 0; i < x.columnas.size(); ++i) {
        if (x.columnas[i] == referencia) continue;
        const int linea = f.LineaEnFichero(o.primeraLinea + static_cast<int>(i));
        irregulares.push_back(Traducir("línea") + " " + numfmt::IntToStr(linea) + ": " +
                              numfmt::IntToStr(x.columnas[i]) + " " + Traducir("campos"));
    }
    return irregulares;
}

// A field of a text column as the variable takes it: separators adjusted,
// line breaks as blanks and cut to the longest text the import keeps.
std::string TextoDeCampo(std::string_view campo, const OpcionesTexto& o, int& cortados) {
    std::string t = AjustarSeparadores(std::string(campo), o.decimal, o.lista);
    // A run of line breaks gives one blank, and none after a blank: "a", CR, LF, "b" becomes "a
    // b".
    if (t.find_first_of("\r\n") != std::string::npos) {
        std::string unido;
        for (std::size_t i = 0; i < t.size(); ++i) {
            const bool salto = t[i] == '\r' || t[i] == '\n';
            if (!salto) unido += t[i];
            else if (unido.empty() || unido.back() != ' ') unido += ' ';
        }
        t = std::move(unido);
    }
    // Characters are counted only if the bytes exceed the limit, since a text never has more
    // characters than bytes.
    if (t.size() > kMaxTextoCampo && cp1252::Length(t) > kMaxTextoCampo) {
        t = cp1252::Left(t, kMaxTextoCampo);
        ++cortados;
    }
    return t;
}

// The variables, each converted at once to the type its column guessed.
bool CrearVariables(TEstudi& e, const MuestraTexto& m, const PartidorLinea& partidor,
                    const std::vector<GuiaTipo>& guias) {
    std::vector<std::string> nombres;
    if (m.hayNombres) partidor.Partir(m.nombres, nombres);
    const int columnas = static_cast<int>(guias.size());
    TformBarPro::Iniciar("Creando variables de importación", columnas);
    for (int k = 0; k < columnas; ++k) {
        std::string nombre;
        e.NombreLegible(NombreColumna(nombres, k), nombre);
        // Made as alphanumeric first and then changed to the guessed type; ImportarTexto adds the
        // records later, so there are no values of the import to convert yet.
        const int v = e.CrearVariable(nombre, kTipoAlfanumerico);
        const int tipo = guias[static_cast<std::size_t>(k)].Tipo();
        if (v < 0 || (tipo != kTipoAlfanumerico && !CambiarTipoVariable(e, v, tipo, false, true, false))) {
            TformBarPro::Terminar();
            MostrarError("No se pueden crear todas las variables", kTituloImportacionTexto);
            return false;
        }
        if (tipo == kTipoAlfanumerico) {
            e.Variable(v)->Longitud = kLongitudAlfanumerica;
            e.Variable(v)->SetDecimales(0);
        }
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    return true;
}

// The numeric columns from what the examination read; the fields of the
// other columns, a block of records at a time, as texts. Answers the number
// of text fields cut.
int EscribirRegistros(TEstudi& e, const OpcionesTexto& o, const FicheroTexto& f, const Examen& x, int primero) {
    int cortados = 0;
    const int columnas = static_cast<int>(x.guias.size());
    std::vector<bool> numerica(x.guias.size());
    for (std::size_t k = 0; k < x.guias.size(); ++k) {
        // Numeric columns are written whole from the first pass; numerica then tells the second
        // pass which fields to skip.
        numerica[k] = x.guias[k].Tipo() == kTipoNumerico;
        if (numerica[k]) x.numeros[k].Escribir(e, static_cast<int>(k), primero);
    }
    // With numeric columns alone the file isn't split again, and no text can have been cut.
    if (std::all_of(numerica.begin(), numerica.end(), [](bool n) { return n; })) return 0;
    const PartidorLinea partidor(o);
    const int total = NumRegistrosDatos(o, f);
    TformBarPro::Iniciar("Cargando datos de importación", total);
    TformBarPro::MostrarSubmensaje("Registros leidos");
    std::vector<std::vector<std::string>> textos(x.guias.size());
    for (int desde = 0; desde < total; desde += kBloqueRegistros) {
        const int n = std::min(kBloqueRegistros, total - desde);
        // Clears the previous block, so a record with fewer fields, or a field that is just a
        // point, leaves an empty text.
        for (std::size_t k = 0; k < x.guias.size(); ++k)
            if (!numerica[k]) textos[k].assign(static_cast<std::size_t>(n), std::string());
        for (int i = 0; i < n; ++i) {
            partidor.RecorrerVistas(f.Linea(o.primeraLinea + desde + i), columnas, [&](int k, std::string_view campo) {
                const auto c = static_cast<std::size_t>(k);
                if (!numerica[c] && campo != ".") textos[c][static_cast<std::size_t>(i)] = TextoDeCampo(campo, o, cortados);
            });
            TformBarPro::Avanzar();
        }
        for (int k = 0; k < columnas; ++k)
            if (!numerica[static_cast<std::size_t>(k)]) e.EscribirTextos(k, primero + desde, textos[static_cast<std::size_t>(k)]);
    }
    TformBarPro::Terminar();
    return cortados;
}

// The closing message's lines: what the import did not take as the file had it.
InformeImportacion Informe(const FicheroTexto& f, const std::vector<std::string>& irregulares, int cortados) {
    InformeImportacion informe;
    // The encoding alone is no reason for a line: it takes bytes that are not UTF-8 or dropped NUL
    // bytes.
    if (f.LineaNoUtf8() > 0 || f.BytesNoUtf8() > 0 || f.Nulos() > 0) informe.Anadir(TextoCodificacion(f));
    informe.AnadirLista(Traducir("Registros con otro número de campos"), irregulares);
    if (cortados > 0)
        informe.Anadir(Traducir("Textos cortados a") + " " + numfmt::IntToStr(static_cast<std::int64_t>(kMaxTextoCampo)) +
                       " " + Traducir("caracteres") + ": " + numfmt::IntToStr(cortados));
    return informe;
}

}  // namespace

bool LeerMuestra(const OpcionesTexto& o, const FicheroTexto& f, MuestraTexto& m) {
    m = MuestraTexto{};
    if (o.lineaNombres > 0) {
        if (o.lineaNombres > f.NumLineas()) return false;
        m.hayNombres = true;
        m.nombres = std::string(f.Linea(o.lineaNombres));
    }
    for (int n = o.primeraLinea; n <= f.NumLineas() && static_cast<int>(m.lineas.size()) < kLineasMuestra; ++n)
        m.lineas.emplace_back(f.Linea(n));
    // A names line by itself isn't enough: without a data line the answer is false.
    return !m.lineas.empty();
}

std::vector<std::string> PrimerasLineas(const FicheroTexto& f) {
    std::vector<std::string> lineas;
    for (std::string_view l : f.LineasFisicas(kLineasMuestra)) lineas.push_back(cp1252::Left(l, kAnchoLineaMuestra));
    return lineas;
}

std::string TextoCodificacion(const FicheroTexto& f) {
    std::string t = Traducir("Leído como") + " ";
    switch (f.Tomada()) {
        case Codificacion::Dos: t += "MS-DOS (850)"; break;
        case Codificacion::Windows1252: t += "Windows-1252"; break;
        default: t += "UTF-8"; break;
    }
    if (f.LineaNoUtf8() > 0)
        t += ": " + Traducir("no es UTF-8 válido desde la línea") + " " + numfmt::IntToStr(f.LineaNoUtf8());
    if (f.BytesNoUtf8() > 0)
        t += "; " + Traducir("Bytes que no son UTF-8, leídos como Windows-1252") + ": " +
             numfmt::IntToStr(static_cast<std::int64_t>(f.BytesNoUtf8()));
    if (f.Nulos() > 0)
        t += "; " + Traducir("Bytes nulos quitados") + ": " + numfmt::IntToStr(static_cast<std::int64_t>(f.Nulos()));
    return t;
}

std::string NombreColumna(const std::vector<std::string>& nombres, int k) {
    const std::size_t i = static_cast<std::size_t>(k);
    // An empty name counts as none, so the third column without one is VAR3.
    if (i < nombres.size() && !nombres[i].empty()) return cp1252::Upper(nombres[i]);
    return "VAR" + numfmt::IntToStr(k + 1);
}

std::vector<std::vector<std::string>> VistaPrevia(const OpcionesTexto& o, const MuestraTexto& m) {
    const PartidorLinea partidor(o);
    // The grid is as wide as its widest line, names included, up to the limit; without sample
    // lines it has no columns.
    int columnas = m.lineas.empty() || !m.hayNombres ? 0 : partidor.NumeroColumnas(m.nombres);
    for (const std::string& l : m.lineas) columnas = std::max(columnas, partidor.NumeroColumnas(l));
    columnas = std::min(kColumnasVistaPrevia, columnas);
    std::vector<std::string> nombres;
    if (m.hayNombres) partidor.Partir(m.nombres, nombres);
    std::vector<std::vector<std::string>> filas(1, std::vector<std::string>(1));
    for (int k = 0; k < columnas; ++k) filas[0].push_back(NombreColumna(nombres, k));
    for (std::size_t i = 0; i < m.lineas.size(); ++i) {
        std::vector<std::string> fila(static_cast<std::size_t>(columnas) + 1);
        fila[0] = numfmt::IntToStr(static_cast<std::int64_t>(i) + 1);
        // Passing columnas as the limit keeps k + 1 inside fila, and a short line leaves its last
        // cells empty.
        partidor.Recorrer(m.lineas[i], columnas,
                          [&](int k, std::string campo) { fila[static_cast<std::size_t>(k) + 1] = std::move(campo); });
        filas.push_back(std::move(fila));
    }
    return filas;
}

// Moves the guess along as values come, with the class numbers used as type numbers. Numerico
// followed by Multiple gives Multiple, which then accepts both; any other change of class, except
// on the marks kept by MarcaQueConserva, makes the column alphanumeric for good. So a date after
// two numbers decides it at once.
void GuiaTipo::Ver(std::string_view campo, ClaseValor clase) {
    if (decidido_) return;
    const int c = static_cast<int>(clase);
    if (tipo_ == 0) {
        tipo_ = c;
        decidido_ = clase == ClaseValor::Alfanumerico;
        return;
    }
    const bool sigue = c == tipo_ || (tipo_ == static_cast<int>(ClaseValor::Multiple) && clase == ClaseValor::Numerico);
    if (sigue) return;
    if (tipo_ == static_cast<int>(ClaseValor::Numerico) && clase == ClaseValor::Multiple) {
        tipo_ = c;
    } else if (!MarcaQueConserva(campo)) {
        tipo_ = kTipoAlfanumerico;
        decidido_ = true;
    }
}

int GuiaTipo::Tipo() const { return tipo_ == 0 ? kTipoAlfanumerico : tipo_; }

bool ImportarTexto(TEstudi& e, const OpcionesTexto& o) {
    std::string mensaje;
    if (ValidarOpcionesTexto(o, mensaje) != CampoOpciones::Ninguno) {
        MostrarError(mensaje, kTituloVerResultados);
        return false;
    }
    FicheroTexto f;
    if (!f.Abrir(o.fichero, o, mensaje)) {
        MostrarError(mensaje, kTituloImportacionTexto);
        return false;
    }
    MuestraTexto m;
    if (!LeerMuestra(o, f, m)) {
        MostrarError(Traducir(kTextoLineasInsuficientes) + "\r" + UbicacionEnFichero(o.fichero, f.NumLineas(), 0),
                     kTituloVerResultados);
        return false;
    }
    const PartidorLinea partidor(o);
    const int columnasNombres = m.hayNombres ? partidor.NumeroColumnas(m.nombres) : 0;
    Examen x;
    // The names line sets a least number of columns, capped one above the limit: enough for the
    // test below to refuse it without building them all.
    Examinar(o, f, std::min(columnasNombres, kMaxColumnasTexto + 1), x);
    if (static_cast<int>(x.guias.size()) > kMaxColumnasTexto) {
        const auto demasiadas = std::find_if(x.columnas.begin(), x.columnas.end(), [](int c) { return c > kMaxColumnasTexto; });
        // If no record is too wide, the names line is what went over the limit.
        const int linea = demasiadas == x.columnas.end() ? o.lineaNombres
                                                         : f.LineaEnFichero(o.primeraLinea + static_cast<int>(demasiadas - x.columnas.begin()));
        MostrarError(Traducir("No se pueden crear todas las variables") + "\r" +
                         UbicacionEnFichero(o.fichero, linea, kMaxColumnasTexto + 1),
                     kTituloImportacionTexto);
        return false;
    }
    if (!CrearVariables(e, m, partidor, x.guias)) return false;
    const int registros = NumRegistrosDatos(o, f);
    // First record number of the import, which EscribirRegistros adds to the start of each block;
    // negative if the records can't be added.
    const int primero = registros > 0 ? e.AnadirRegistros(registros) : 0;
    if (primero < 0) {
        MostrarError("No se pueden crear más registros de datos", kTituloImportacionTexto);
        return false;
    }
    const int cortados = EscribirRegistros(e, o, f, x, primero);
    // Without names the widest record is the measure: of records with 5, 5 and 4 fields, the third
    // is reported.
    const int referencia = m.hayNombres ? columnasNombres : static_cast<int>(x.guias.size());
    Informe(f, RegistrosIrregulares(o, f, x, referencia), cortados).Mostrar(kTituloImportacionTexto);
    e.Seleccionar("", "");
    return true;
}

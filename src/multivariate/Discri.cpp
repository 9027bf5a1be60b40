/*
 * Prepares the data of a discriminant analysis for each calculation-group pass and has the report
 * written. ObtenerDatos builds the matrix, finds the groups and sorts the rows by group; Calcular
 * passes the result on as sizes and names without a group mark per row. The analysis therefore
 * finds a case's group by its position alone, and row order, group sizes and names must agree.
 * Everything a pass needs lives in its own DatosDiscriminante, and a pass with fewer than two
 * groups shows a message and is left out while the run goes on.
 */
#include "multivariate/Discri.h"

#include <algorithm>

#include "model/Variable.h"
#include "multivariate/FormatoAnalisis.h"
#include "multivariate/OrdenSeleccion.h"
#include "multivariate/ParametrosAnalisis.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Propietats.h"
#include "tabulation/DialogoTablaBasica.h"

namespace {

// Stands in for the group value of unclassified rows; it has to exceed any real group value so
// that the ascending sort puts those rows last.
constexpr double kSinGrupo = 1.0E300;

std::string Titulo() { return Traducir(kTituloDiscri); }

// The columns without any valid value (substitution), left out.
std::vector<std::string> QuitarSinValores(DatosAnalisis& d) {
    std::vector<int> quitar;
    std::vector<std::string> nombres;
    for (int c = 0; c < d.Columnas(); ++c)
        if (d.columnas[static_cast<std::size_t>(c)].validos == 0) {
            // Column numbers are collected from 1: if the first and third columns have no valid
            // value, the list is {1, 3}.
            quitar.push_back(c + 1);
            nombres.push_back(d.columnas[static_cast<std::size_t>(c)].nombre);
        }
    // Removed in one call after the scan, so the indices used in the loop stay valid.
    d.QuitarColumnas(quitar);
    return nombres;
}

// The rows in the order of the permutation, row 0 kept.
void Reordenar(DatosAnalisis& d, const std::vector<int>& orden) {
    const auto ancho = static_cast<std::size_t>(d.Columnas() + 1);
    // The whole matrix is copied first, because rows are overwritten in place and a later step may
    // need one already replaced.
    const std::vector<double> antes(d.matriz->Datos(), d.matriz->Datos() + ancho * static_cast<std::size_t>(d.Filas() + 1));
    std::vector<int> registros(d.registros.size());
    for (std::size_t k = 0; k < orden.size(); ++k) {
        const auto de = static_cast<std::size_t>(orden[k]);
        // Row 0 and the extra first column explain the offsets: with 3 columns a row takes 4
        // values, and orden[0] = 2 copies from element 12 to element 4.
        std::copy_n(antes.begin() + static_cast<std::ptrdiff_t>((de + 1) * ancho), ancho, d.matriz->Datos() + (k + 1) * ancho);
        registros[k] = d.registros[de];
    }
    // The record numbers move with their rows, so entry k still belongs to data row k + 1.
    d.registros = std::move(registros);
}

}  // namespace

const TDescriptorDialogo& DescriptorDiscri() {
    static const TDescriptorDialogo d{
        .titulo = kTituloDiscri,
        .cabecera = kTituloDiscri,
        .palabra = "discri",
        .interprete = true,
        .codigo = 66,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo,
                  PasoAceptacion::PasoMacro, PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

std::vector<int> CandidatasDiscri() { return VariablesNumericasOCodificadas(); }

TDiscri::TDiscri() : TDialogoMarco(DescriptorDiscri()) {}

bool TDiscri::Anadir(int variable) {
    if (std::find(Variables.begin(), Variables.end(), variable) != Variables.end()) return false;
    Variables.push_back(variable);
    return true;
}

EscritorParametros TDiscri::Escritor() const {
    EscritorParametros e(kTituloDiscri);
    e.LineaVacia();
    e.Linea(kVariablesDeColumnas);
    for (int v : Variables) e.Linea(EstudioActual().NombreVariable(v));
    e.LineaVacia();
    e.Linea(numfmt::IntToStr(Valores));
    // Both names are written even when empty, since Leer tells them apart by position.
    e.Linea(EditVarGrp);
    e.Linea(VarID);
    return e;
}

bool TDiscri::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(kTituloDiscri, Traducir("El fichero no contiene información del análisis discriminante"),
                        Titulo()))
        return false;
    // The list is cleared only once the header is accepted, so a text of another kind leaves it as
    // it was.
    Restablecer();
    if (!LeerTituloColumnas(l, Titulo())) return false;
    Variables = LeerVariablesLista(l, Traducir("No se ha encontrado la variable de columna"), Titulo());
    int valores = Valores;
    if (!LeerEnteroParametro(l, Titulo(), valores)) return false;
    // Any number other than 1 is taken as 0.
    Valores = valores == 1 ? 1 : 0;
    std::string linea;
    // If the text ends early, the group and name variables keep their former values.
    if (l.LeerLinea(linea)) EditVarGrp = linea;
    if (l.LeerLinea(linea)) VarID = linea;
    return true;
}

std::optional<TRechazoDialogo> TDiscri::Validar() {
    if (Variables.size() < 2) return Rechazar(Traducir("Debe definir al menos 2 variables a analizar"), Titulo());
    if (static_cast<int>(Variables.size()) > kMaxVariablesDiscri)
        return Rechazar(Traducir("Máximo número de variables a analizar 100"), Titulo());
    if (EditVarGrp.empty()) return Rechazar(Traducir("Ha de elegirse una variable de grupo"), Titulo());
    const int grupo = IndiceVariable(EditVarGrp);
    // This has to come before the type check, which uses the index to fetch the variable.
    if (grupo < 0) return Rechazar(Traducir("La variable de grupo no existe"), Titulo());
    const int tipo = EstudioActual().Variable(grupo)->TipoDato();
    if (tipo != 1 && tipo != 3 && tipo != 4)
        return Rechazar(Traducir("Ha de elegir una variable de grupo numérica o de categoría"), Titulo());
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir("No hay registros de datos activos"), Titulo());
    if (!VarID.empty() && IndiceVariable(VarID) < 0)
        return Rechazar(Traducir("La variable identificación del cluster no existe"), Titulo());
    return std::nullopt;
}

bool TDiscri::ObtenerDatos(const PasadaGrupo& pasada, DatosDiscriminante& d) const {
    const PeticionDatosAnalisis p = PeticionPorCodigos(Variables, Valores);
    d.datos = ConstruirDatosAnalisis(pasada, p);
    // A column with no valid value has no mean to substitute, so it is dropped and its name kept
    // for the report.
    if (p.perdidos == PerdidosAnalisis::SustituirMedia) d.sinValores = QuitarSinValores(d.datos);
    // Each kept row's group; a new group may open after an unclassified row.
    const int grupo = IndiceVariable(EditVarGrp);
    // Three parallel lists with one entry per group, in order of first appearance.
    std::vector<std::string> textos;
    std::vector<double> valores;
    std::vector<int> cuentas;
    for (const int registro : d.datos.registros) {
        FijarRegistroActual(registro);
        if (EsEspecialActual(grupo)) {
            d.valoresGrupo.push_back(kSinGrupo);
            ++d.noClasificados;
            continue;
        }
        const std::string texto = LeerValorActual(grupo);
        d.valoresGrupo.push_back(ValorNumericoActual(grupo));
        // Groups are told apart by text and ordered by number. The values 2, 1, 2, special, 1 give
        // the texts {"2", "1"} with the counts {2, 2} and one unclassified row.
        const auto it = std::find(textos.begin(), textos.end(), texto);
        if (it != textos.end()) {
            ++cuentas[static_cast<std::size_t>(it - textos.begin())];
            continue;
        }
        textos.push_back(texto);
        valores.push_back(d.valoresGrupo.back());
        cuentas.push_back(1);
    }
    if (textos.size() < 2) {
        MostrarMensaje(Traducir("Se necesitan al menos dos grupos para el análisis discriminante"), Titulo());
        return false;
    }
    // The permutation must be taken before the values are sorted on the next line; afterwards
    // their link to the rows is gone.
    Reordenar(d.datos, OrdenPorSeleccion(d.valoresGrupo));
    std::sort(d.valoresGrupo.begin(), d.valoresGrupo.end());
    // Groups are put in the same ascending order as the rows, so size k describes the k-th block
    // of rows. In the example above the order is {1, 0}.
    const std::vector<int> orden = OrdenPorSeleccion(valores);
    for (std::size_t k = 0; k < orden.size(); ++k) {
        const auto g = static_cast<std::size_t>(orden[k]);
        d.textos.push_back(textos[g]);
        d.tamanos.push_back(cuentas[g]);
        d.grupos.push_back(VarID.empty() ? std::to_string(k + 1) : textos[g]);
    }
    return true;
}

void TDiscri::Calcular(const PasadaGrupo& pasada, const DatosDiscriminante& d, SalidaEstadisticos& salida) const {
    const BloqueSalida bloque(salida, 0);
    const std::string separador = pasada.Modo() == ModoPasada::Combinacion ? " " : "";
    salida.AgregarTitulo(Traducir("Análisis Discriminante") + separador + pasada.Sufijo(" (", " = ", " )"));
    std::vector<std::string> nombres;
    for (int v : Variables) nombres.push_back(EstudioActual().NombreVariable(v));
    for (const std::string& linea : LineasVariablesAnalizadas(nombres, EstudioActual().Opciones.ColsTrunc))
        salida.AgregarTexto(linea);
    for (const std::string& columna : d.sinValores)
        salida.AgregarTexto(Traducir("La columna") + " " + columna + " " +
                            Traducir("no tiene ningún valor válido y queda fuera del análisis"));
    EntradaDiscriminante e;
    // Only a pointer is passed, so d must stay alive until the analysis returns.
    e.datos = d.datos.matriz.get();
    e.tamanos = d.tamanos;
    e.grupos = d.grupos;
    // Names come from the built columns and not from Variables, since a coded variable spreads
    // over several columns and some may have been dropped.
    for (const ColumnaDatos& c : d.datos.columnas) e.columnas.push_back(c.nombre);
    e.u = d.noClasificados;
    ResultadoDiscriminante r;
    AnalisisDiscriminante(e, salida, r);
}

bool TDiscri::Trabajar() {
    std::optional<SalidaResultados> resultados;
    if (!Salida) resultados.emplace();
    SalidaEstadisticos& salida = Salida ? *Salida : *resultados;
    PasadasGruposCalculo(PrimerModo::Combinaciones).Recorrer([&](const PasadaGrupo& pasada) {
        DatosDiscriminante d;
        if (ObtenerDatos(pasada, d)) Calcular(pasada, d, salida);
        return true;
    });
    return true;
}

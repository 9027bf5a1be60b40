#include "shell/PropsEstudio.h"

#include <cstdint>

#include "platform/NumberFormat.h"
#include "shell/TextosIdioma.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace {

using P = TPropietats;

const char kTab[] = "TabIAna";
const char kVis[] = "Visualitzacio";

std::string Numero(double valor) { return numfmt::FloatToStr(valor); }

struct CampoEntero {
    std::int32_t P::*campo;
    const char* seccion;
    const char* clave;
};

const CampoEntero kEnteros[] = {
    {&P::GuardarMin, "Generals", "GuardarMin"}, {&P::DecEst, "Generals", "DecEst"},
    {&P::DecPer, "Generals", "DecPer"},         {&P::ColsTrunc, kVis, "ColsTrunc"},
    {&P::ColorFondoCap, kVis, "ColorFondoCap"}, {&P::ColorFondoDades, kVis, "ColorFondoDades"},
    {&P::PerMinCol, kVis, "PerMinCol"},         {&P::PerMinFil, kVis, "PerMinFil"},
    {&P::ColorFon, "VisGrafics", "ColorFon"},   {&P::FontTam, "VisFont", "FontTam"},
    {&P::PaperOr, "Pagina", "PaperOr"},         {&P::PriPag, "Pagina", "PriPag"},
};

struct CampoByte {
    std::uint8_t P::*campo;
    const char* seccion;
    const char* clave;
};

const CampoByte kBytes[] = {
    {&P::TipusGrav, "Generals", "TipusGrav"}, {&P::TipusGravNDD, "Generals", "TipusGravNDD"},
    {&P::DlgCodNoDef, "Generals", "DlgCodNoDef"}, {&P::ExpOffice, "Generals", "ExpOffice"},
    {&P::AliText, kTab, "AliText"},           {&P::CapAli, "Pagina", "CapAli"},
    {&P::PeuAli, "Pagina", "PeuAli"},
};

struct CampoTexto {
    std::string P::*campo;
    const char* seccion;
    const char* clave;
};

const CampoTexto kTextos[] = {
    {&P::IntGra, "Generals", "IntGra"}, {&P::FitxerDesTaules, kVis, "FitxerDesTaules"},
    {&P::PaperTam, "Pagina", "PaperTam"}, {&P::FontNom, "VisFont", "FontNom"},
    {&P::CapTex, "Pagina", "CapTex"},   {&P::PeuTex, "Pagina", "PeuTex"},
};

struct CampoMargen {
    float P::*campo;
    const char* clave;
};

const CampoMargen kMargenes[] = {
    {&P::MarSup, "MarSup"}, {&P::MarInf, "MarInf"}, {&P::MarEsq, "MarEsq"}, {&P::MarDre, "MarDre"}};

struct Etiqueta {
    TTextoOpcion P::*campo;
    const char* clave;
    std::size_t posicion;
};

const Etiqueta kEtiquetas[] = {
    {&P::TextMedia, "TextMedia", kTextoMedia},           {&P::TextDesTip, "TextDesTip", kTextoDesviacion},
    {&P::TextCasos, "TextCasos", kTextoCasos},           {&P::TextCasosVal, "TextCasosVal", kTextoCasosValidos},
    {&P::TextMax, "TextMax", kTextoMaximo},              {&P::TextMin, "TextMin", kTextoMinimo},
    {&P::TextSum, "TextSum", kTextoSuma},                {&P::TextporSum, "TextporSum", kTextoPorcentajeSuma},
    {&P::TextVar, "TextVar", kTextoVarianza},            {&P::TextCoefVar, "TextCoefVar", kTextoCoefVariacion},
    {&P::TextConfMed, "TextConfMed", kTextoConfianzaMedia}, {&P::TextCofcorr, "TextCofcorr", kTextoCorrelacion},
    {&P::TextStu, "TextStu", kTextoStudent},             {&P::TextRat, "TextRat", kTextoRatio},
};

std::string EtiquetaParaGuardar(const std::string& texto, std::size_t posicion) {
    const auto& idioma = TextosIdioma();
    return posicion < idioma.size() && idioma[posicion] == texto ? std::string() : texto;
}

}  // namespace

const std::vector<OpcionSiNo>& OpcionesSiNoEstudio() {
    static const std::vector<OpcionSiNo> opciones = {
        {kPagTabulacion, "Eliminar", "Nombre de variable", &P::EliNomVar, kTab, "EliNomVar"},
        {kPagTabulacion, "Eliminar", "Texto extra de la variable", &P::EliTexExt, kTab, "EliTexExt"},
        {kPagTabulacion, "Eliminar", "Fila de totales", &P::EliFilTot, kTab, "EliFilTot"},
        {kPagTabulacion, "Eliminar", "Columna de totales", &P::EliColTot, kTab, "EliColTot"},
        {kPagTabulacion, "Eliminar", "Información de bases", &P::EliInfBas, kTab, "EliInfBas"},
        {kPagTabulacion, "Eliminar", "Columnas sin información", &P::EliColSenseInf, kTab, "EliColSenseInf"},
        {kPagTabulacion, "Eliminar", "Filas sin información", &P::EliFilSenseInf, kTab, "EliFilSenseInf"},
        {kPagTabulacion, "Eliminar", "Totales no ponderados", &P::EliTotsNoPon, kTab, "EliTotsNoPon"},
        {kPagTabulacion, "Base de cálculo", "No sabe (+) fuera de la base", &P::BCNsForaBas, kTab, "BCNsForaBas"},
        {kPagTabulacion, "Base de cálculo", "No contesta (&&) fuera de la base", &P::BCNcForaBas, kTab, "BCNcForaBas"},
        {kPagTabulacion, "Base de cálculo", "Filtrados (-) fuera de la base", &P::BCGuioForaBas, kTab, "BCGuioForaBas"},
        {kPagTabulacion, "Base de cálculo", "No definidos fuera de la base", &P::BCNoDefForaBas, kTab, "BCNoDefForaBas"},
        {kPagTabulacion, "Mostrar en columnas", "No sabe (+)", &P::MosColNs, kTab, "MosColNs"},
        {kPagTabulacion, "Mostrar en columnas", "No contesta (&&)", &P::MosColNc, kTab, "MosColNc"},
        {kPagTabulacion, "Mostrar en columnas", "Filtrados (-)", &P::MosColFilt, kTab, "MosColFilt"},
        {kPagTabulacion, "Mostrar en columnas", "No definidos", &P::MosColNoDef, kTab, "MosColNoDef"},
        {kPagTabulacion, "Mostrar en filas", "No sabe (+)", &P::MosFilNs, kTab, "MosFilNs"},
        {kPagTabulacion, "Mostrar en filas", "No contesta (&&)", &P::MosFilNc, kTab, "MosFilNc"},
        {kPagTabulacion, "Mostrar en filas", "Filtrados (-)", &P::MosFilFilt, kTab, "MosFilFilt"},
        {kPagTabulacion, "Mostrar en filas", "No definidos", &P::MosFilNoDef, kTab, "MosFilNoDef"},
        {kPagTabulacion, "Variables numéricas", "Media", &P::EstBasMit, kTab, "EstBasMit"},
        {kPagTabulacion, "Variables numéricas", "Desviación", &P::EstBasDes, kTab, "EstBasDes"},
        {kPagTabulacion, "Variables numéricas", "Casos válidos", &P::EstBasBas, kTab, "EstBasBas"},
        {kPagTabulacion, "Variables numéricas", "Nombres de los estadísticos", &P::EstNom, kTab, "EstNom"},
        {kPagTabulacion, "Variables múltiples", "Media sobre menciones", &P::MulMitMen, kTab, "MulMitMen"},
        {kPagTabulacion, "Variables múltiples", "Casos que mencionan", &P::MulBasMen, kTab, "MulBasMen"},
        {kPagTabulacion, "Variables múltiples", "% sobre respuestas", &P::MulPerBR, kTab, "MulPerBR"},
        {kPagTabulacion, "Variables no codificadas", "Procesarlas", &P::VarNoCod, kTab, "VarNoCod"},
        {kPagTabulacion, "Variables no codificadas", "Calcular frecuencias", &P::VarNoCodFre, kTab, "VarNoCodFre"},
        {kPagTabulacion, "Variables no codificadas", "Calcular estadísticos", &P::VarNoCodEst, kTab, "VarNoCodEst"},
        {kPagTabulacion, "Respuestas especiales", "Agrupar las respuestas especiales", &P::AgrEsp, kTab, "AgrEsp"},
        {kPagVisualizacion, "Líneas de división", "Horizontales", &P::LinHor, kVis, "LinHor"},
        {kPagVisualizacion, "Líneas de división", "Verticales", &P::LinVer, kVis, "LinVer"},
        {kPagVisualizacion, "Líneas de división", "Horizontales de grupo", &P::LinHorGrp, kVis, "LinHorGrp"},
        {kPagVisualizacion, "Líneas de división", "Verticales de grupo", &P::LinVerGrp, kVis, "LinVerGrp"},
        {kPagVisualizacion, "Líneas de división", "Horizontales marginales", &P::LinHorMarg, kVis, "LinHorMarg"},
        {kPagVisualizacion, "Líneas de división", "Verticales marginales", &P::LinVerMarg, kVis, "LinVerMarg"},
        {kPagVisualizacion, "Celdas", "Eliminar el signo %", &P::EliSimPercen, kVis, "EliSimPercen"},
        {kPagVisualizacion, "Celdas", "Eliminar las celdas con valor 0", &P::EliCelZero, kVis, "EliCelZero"},
        {kPagGeneral, "Guardar", "Guardar automáticamente", &P::GuardarAuto, "Generals", "GuardarAuto"},
        {kPagGeneral, "Grabación", "Mostrar el tamaño del campo de grabación", &P::MosTamCapGrav, "Centre Calcul",
         "MosTamCapGrav"},
    };
    return opciones;
}

void AplicarOpcionesEstudio(const TPropietats& editadas, TPropietats& estudio) {
    for (const OpcionSiNo& o : OpcionesSiNoEstudio()) estudio.*o.campo = editadas.*o.campo;
    for (const CampoEntero& c : kEnteros) estudio.*c.campo = editadas.*c.campo;
    for (const CampoByte& c : kBytes) estudio.*c.campo = editadas.*c.campo;
    for (const CampoTexto& c : kTextos) estudio.*c.campo = editadas.*c.campo;
    for (const CampoMargen& c : kMargenes) estudio.*c.campo = editadas.*c.campo;
    for (const Etiqueta& e : kEtiquetas) estudio.*e.campo = editadas.*e.campo;
    estudio.ColorSer = editadas.ColorSer;
    estudio.DesTaules = editadas.DesTaules;
    estudio.TipusExp = editadas.TipusGravNDD;
    estudio.PriorPon = editadas.PriorPon;
}

void GuardarOpcionesEnConfiguracion(const TPropietats& o) {
    for (const OpcionSiNo& c : OpcionesSiNoEstudio()) EscribirIniBool(c.seccion, c.clave, o.*c.campo);
    for (const CampoEntero& c : kEnteros) EscribirIniCadena(c.seccion, c.clave, Numero(o.*c.campo));
    for (const CampoByte& c : kBytes) EscribirIniCadena(c.seccion, c.clave, Numero(o.*c.campo));
    for (const CampoTexto& c : kTextos) EscribirIniCadena(c.seccion, c.clave, o.*c.campo);
    const char decimal = CurrentWorkspace().Regional.decimal;
    for (const CampoMargen& c : kMargenes)
        EscribirIniCadena("Pagina", c.clave, numfmt::FloatToStr(numfmt::RoundHalfAway(o.*c.campo, 6), decimal));
    for (const Etiqueta& e : kEtiquetas) EscribirIniCadena(kTab, e.clave, EtiquetaParaGuardar(o.*e.campo, e.posicion));
    for (std::size_t i = 0; i < o.ColorSer.size(); ++i)
        EscribirIniCadena("VisGrafics", TPropietats::ClaveColorSerie(i), Numero(o.ColorSer[i]));
    EscribirIniCadena(kVis, "DesTaules", Numero(o.DesTaules >= 1 && o.DesTaules <= 3 ? o.DesTaules - 1 : 0));
    EscribirIniBool(kTab, "PriorPon", o.PriorPon != 0);
}

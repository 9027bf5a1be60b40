/*
 * Moves data between workbooks and the program, each call working on a TMsExcel of its own that
 * ends with the call. The export settles the file name first, then lets the save check the study,
 * open or create the book and attach the sheets, and turns the resulting report into a message
 * box. The two reading calls use the same class and report failure just by returning false.
 */
#include "output/office/LibroDatos.h"

#include "model/StringUtils.h"
#include "output/office/HojasEstudio.h"
#include "output/office/MsExcel.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kProblemas = "Han habido problemas al guardar el estudio";

bool Fallo(InformeLibroEstudio& informe, std::string motivo) {
    informe.motivo = std::move(motivo);
    return false;
}

// The last dot decides, and a slash after it means that the dot belongs to a folder:
// "/a.xls/libro" is not an .xls name, while "datos.XLS" is.
bool EsNombreXls(const std::string& fichero) {
    const std::size_t punto = fichero.rfind('.');
    return punto != std::string::npos && fichero.find('/', punto) == std::string::npos &&
           cp1252::Lower(fichero.substr(punto)) == ".xls";
}

}  // namespace

bool GuardarEstudioEnExcel(const std::string& fichero, InformeLibroEstudio& informe) {
    informe = {};
    const TEstudi& e = EstudioActual();
    if (e.NumVariables() == 0) return Fallo(informe, Traducir("El estudio no tiene variables"));
    if (e.NumRegistros() > kMaxRegistrosHojaExcel)
        return Fallo(informe, Traducir("El estudio tiene más registros de los que caben en una hoja de Excel") + ": " +
                                  numfmt::IntToStr(e.NumRegistros()) + " > " +
                                  numfmt::IntToStr(kMaxRegistrosHojaExcel));
    TMsExcel x;
    if (files::FileExists(RutaOffice(fichero))) {
        if (!x.AbrirFichero(fichero)) return Fallo(informe, x.Motivo());
    } else {
        // The result can be ignored here: with an unusable template CrearLibro returns false but
        // still leaves a plain book with one sheet.
        x.CrearLibro();
    }
    // The sheets add to informe.fechasVacias while GuardarLibro writes them, so the count means
    // something only after the save.
    const std::vector<std::shared_ptr<HojaEstudio>> hojas = HojasDelEstudio(e, &informe.fechasVacias);
    for (const auto& h : hojas) x.AnadirHojaContenido(h);
    // One step per record and sheet, plus one taken at once, so the total is not zero even when
    // the study has no records.
    TformBarPro::Iniciar("Guardando datos...", static_cast<int>(hojas.size()) * e.NumRegistros() + 1);
    TformBarPro::Avanzar();
    const bool ok = x.GuardarLibro(fichero);
    TformBarPro::Terminar();
    if (!ok) return Fallo(informe, x.Motivo());
    informe.ruta = RutaConExtension(RutaOffice(fichero), ".xlsx");
    return true;
}

bool ExportarEstudioExcel(const std::string& fichero) {
    std::string ruta = fichero;
    if (EsNombreXls(ruta)) {
        const std::string xlsx = RutaConExtension(ruta, ".xlsx");
        if (Preguntar(Traducir("No se puede escribir el formato antiguo de Excel (.xls):") + " " + ruta + "\n" +
                          Traducir("¿Desea guardar el estudio como") + " " + xlsx + "?",
                      kTituloMsExcel) != kRespuestaSi)
            return false;
        ruta = xlsx;
    }
    InformeLibroEstudio informe;
    if (!GuardarEstudioEnExcel(ruta, informe)) {
        MostrarError(Traducir(kProblemas) + "\n" + informe.motivo, kTituloMsExcel);
        return false;
    }
    std::string texto = informe.ruta + " " + Traducir("guardado correctamente");
    if (informe.fechasVacias > 0)
        texto += "\n" + Traducir("Fechas que una hoja de Excel no puede mostrar, dejadas vacías:") + " " +
                 numfmt::IntToStr(informe.fechasVacias);
    MostrarMensaje(texto, kTituloMsExcel);
    return true;
}

bool ListarHojasExcel(const std::string& fichero, std::vector<std::string>& hojas) {
    TMsExcel x;
    if (!x.AbrirFichero(fichero)) return false;
    hojas = x.ListarHojas();
    return true;
}

bool LeerBloqueExcel(const std::string& fichero, const std::string& hoja, RejillaTexto& rejilla, int primeraColumna,
                     int primeraFila, int ultimaColumna, int ultimaFila) {
    // The chain stops at the first failure, so a block is not read from some other sheet when the
    // named one is missing.
    TMsExcel x;
    return x.AbrirFichero(fichero) && x.SeleccionarHoja(hoja) &&
           x.LeerBloque(primeraColumna, primeraFila, ultimaColumna, ultimaFila, rejilla);
}

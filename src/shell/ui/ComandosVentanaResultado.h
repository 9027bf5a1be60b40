#pragma once
// The result windows as the main window's commands see them: the content
// widget of a result window (a table, a chart, an analysis page, an editor,
// a map) implements VentanaResultado and says what kind it is and which
// commands it answers; the main window dispatches every command through the
// functions below and never asks for a window's class. A window that does
// not answer a command is left alone.
#include <bitset>
#include <string>

class QString;
class QWidget;

enum class ComandoVentana {
    Imprimir,
    Copiar,
    SeleccionarTodo,
    Fuente,
    ExportarExcel,
    ExportarWord,
    ExportarPowerPoint,
    EnviarResultados,
    ExportarTexto,
    GraficoWord,
    GraficoExcel,
    GraficoPowerPoint,
    GraficoResultados,
    Guardar,
};
inline constexpr std::size_t kNumComandosVentana = 14;
using ComandosVentana = std::bitset<kNumComandosVentana>;
ComandosVentana Comandos(std::initializer_list<ComandoVentana> comandos);

enum class ClaseVentanaResultado { Tabla, Grafico, Editor, Otra };

class VentanaResultado {
public:
    virtual ~VentanaResultado() = default;
    virtual ClaseVentanaResultado ClaseResultado() const = 0;
    virtual ComandosVentana ComandosResultado() const = 0;
    // One of its commands; fichero names the text export's files.
    virtual void EjecutarComando(ComandoVentana comando, const std::string& fichero) = 0;
};

// The window may be the main window's child window or its content.
VentanaResultado* ResultadoDeVentana(QWidget* ventana);
bool EsVentanaResultado(QWidget* ventana);
bool EsVentanaGrafico(QWidget* ventana);
bool EsVentanaTabla(QWidget* ventana);
bool EsVentanaEditor(QWidget* ventana);

// The number the main window gave the window; 0 for no result window.
int NumeroVentanaResultado(QWidget* ventana);
// False, and nothing stored, for a window that is no numbered result window.
bool FijarNumeroVentanaResultado(QWidget* ventana, int numero);
// Its caption: its own title, " - [n]" (or its own separator before "[n]")
// and the text the window puts after the number, if any.
void ActualizarTituloVentana(QWidget* ventana);
// The caption of a numbered window's frame, as ActualizarTituloVentana writes it.
QString TituloNumerado(const QWidget* marco);
// The text after the number (the manual chart's top title), the caption refreshed.
void FijarSufijoTitulo(QWidget* ventana, const QString& sufijo);
// What stands between the title and "[n]" (" - " unless given), the caption refreshed.
void FijarSeparadorNumero(QWidget* ventana, const QString& separador);

// Whether the window answers the command.
bool RespondeComando(QWidget* ventana, ComandoVentana comando);
// Each runs the command when the window answers it.
void EjecutarComandoVentana(QWidget* ventana, ComandoVentana comando, const std::string& fichero = {});
inline void ImprimirVentana(QWidget* v) { EjecutarComandoVentana(v, ComandoVentana::Imprimir); }
inline void CopiarVentana(QWidget* v) { EjecutarComandoVentana(v, ComandoVentana::Copiar); }
inline void SeleccionarTodoVentana(QWidget* v) { EjecutarComandoVentana(v, ComandoVentana::SeleccionarTodo); }
inline void AplicarFuenteVentana(QWidget* v) { EjecutarComandoVentana(v, ComandoVentana::Fuente); }
inline void ExportarVentanaExcel(QWidget* v) { EjecutarComandoVentana(v, ComandoVentana::ExportarExcel); }
inline void ExportarVentanaWord(QWidget* v) { EjecutarComandoVentana(v, ComandoVentana::ExportarWord); }
inline void ExportarVentanaPowerPoint(QWidget* v) { EjecutarComandoVentana(v, ComandoVentana::ExportarPowerPoint); }
inline void EnviarVentanaResultados(QWidget* v) { EjecutarComandoVentana(v, ComandoVentana::EnviarResultados); }
inline void ExportarVentanaTexto(QWidget* v, const std::string& fichero) {
    EjecutarComandoVentana(v, ComandoVentana::ExportarTexto, fichero);
}
inline void ExportarGraficoWord(QWidget* v) { EjecutarComandoVentana(v, ComandoVentana::GraficoWord); }
inline void ExportarGraficoExcel(QWidget* v) { EjecutarComandoVentana(v, ComandoVentana::GraficoExcel); }
inline void ExportarGraficoPowerPoint(QWidget* v) { EjecutarComandoVentana(v, ComandoVentana::GraficoPowerPoint); }
inline void EnviarGraficoResultados(QWidget* v) { EjecutarComandoVentana(v, ComandoVentana::GraficoResultados); }

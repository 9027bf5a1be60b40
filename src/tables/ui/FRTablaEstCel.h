#pragma once
// The window of a tabulation with statistics in cells: one statistic of one
// cell variable (comboEst) in four views, the header and footer memos, the
// text export of every statistic in every view, the shown statistic saved
// as a study, and printing or the results page of the views chosen in
// "Imprimir tabulación" (TFormImpTabEstCel).
#include <QDialog>
#include <array>

#include "tables/ui/FRTablaGen.h"

class QCheckBox;
class QPlainTextEdit;
class TTabulaEstCel;

// "Imprimir tabulación": which views go out.
class TFormImpTabEstCel : public QDialog {
public:
    explicit TFormImpTabEstCel(QWidget* parent = nullptr);
    // Statistics, vertical, horizontal, total.
    std::array<bool, 4> Vistas() const;
    QCheckBox* Casilla(int vista) const { return casillas_[static_cast<std::size_t>(vista)]; }

private:
    std::array<QCheckBox*, 4> casillas_{};
};

class TformTablaEstCel : public VentanaEstadisticosCeldas {
public:
    explicit TformTablaEstCel(TTabulaEstCel* tabla, QWidget* parent = nullptr);

    QPlainTextEdit* MemoCabTab() const { return memoCab_; }
    QPlainTextEdit* MemoPieTab() const { return memoPie_; }
    // Asks the views, then prints them or sends them to the results.
    void Imprimir(bool& preguntar) override;
    void EnviarAResultados() override;
    // The text export to the files of the base name (see tables/RejillaEstCeldas.h).
    void ExportarAscii(const std::string& base, int modo);
    // "Guardar tabla frecuencias como estudio" into the file.
    bool GuardarComoEstudio(const std::string& fichero);
    // A fixed cell opens "Cambiar texto celda".
    void gridTablaDblClick(int fila, int columna);
    bool AplicarEdicion(int fila, int columna, const std::string& texto);

    ComandosVentana ComandosResultado() const override;
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;

protected:
    RejillaTabla Construir(const MedidorTexto& medidor, int tamFuente) override;
    std::string Titulo() const override;
    std::string Subtitulo() const override { return {}; }
    bool Guardar(const std::string& fichero, const std::string& descripcion) override;
    std::optional<TextosPagina> Pagina() const override;
    bool CambiarVista(int vista) override;
    bool ElegirItem(int item) override;
    int VistaActual() const override;

private:
    void LlenarMemos();
    void btnGraEstClick();
    std::vector<VersionTabla> Pedir();

    TTabulaEstCel* tabla_;
    QPlainTextEdit* memoCab_;
    QPlainTextEdit* memoPie_;
};

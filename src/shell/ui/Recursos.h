#pragma once
// Where the program's data live (language catalogues, help pages) and the
// geometry that each window keeps in the settings.
#include <QString>

#include <functional>

class QDialog;
class QTabWidget;
class QWidget;

// "data" next to the program, else the source tree's data folder.
QString CarpetaDatos();
QString CarpetaIdiomas();
// data/help/<contexto>.html, or the index when there is no page of that context.
QString PaginaAyuda(int contexto);

// The geometry of a window by its name, in "Internes"/"Geo<name>" as "x;y;w;h".
void RestaurarGeometria(QWidget* ventana, const QString& nombre);
void GuardarGeometria(const QWidget* ventana, const QString& nombre);

// Lays a paged dialog out: its pages, each scrolling down when the screen is
// too low for it, over "&Aceptar", "&Cancelar" and "A&yuda", the page asked for
// shown (the first when out of range), its geometry restored within the screen.
void MontarDialogoPaginas(QDialog* dialogo, QTabWidget* paginas, int pagina, const QString& nombre,
                          const std::function<void()>& aceptar, const std::function<void()>& ayuda);

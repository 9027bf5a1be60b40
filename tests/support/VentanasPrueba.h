#pragma once
// The all-windows test: every window and dialog of the program is opened in
// each interface language (es, en, ca, pt) at its default size on a
// 1366 x 768 screen. It must fit the screen (long forms scroll or page), show
// every label, button, group, tab, list, header and fixed grid cell text whole,
// every line of the cells in view of its virtual grids painted,
// every page of its tab widgets included, carry its own title, and have
// catalogue entries for its texts.
//
// A window joins with one line in its own subsystem's interface tests
// (any tests/<subsystem>/ui/*.cpp):
//
//   const RegistroVentanaPrueba kPropsEst("TFormPropsEst", [](ContextoVentana& c) {
//       return std::make_unique<TFormPropsEst>(&c.Principal(), c.Principal().OpcionesEstudio()); });
//
// The factory builds the window as its menu row would, without showing or
// running it (construct the class; do not call its modal Create or exec);
// the test shows it, checks it and frees it. The current study is a copy of
// the demo study (data/demo.kcx) and the main window, when asked for, is
// built over it. Each registration becomes the test
// "Registered/AllWindows.FitAndShowTheirTexts/<name>" of that interface test
// program (run one with --gtest_filter='*AllWindows*<name>').
//
// The name is the window's class name; one class may be registered again in
// another state with a suffix after "_" ("TFormPropsEst_Pagina"). A lint rule
// asks that every class T[Ff]orm... declared under src/*/ui/ be named in a
// registration written on one line with "RegistroVentanaPrueba".
//
// A list whose items are the study's own texts (labels of any length) may
// scroll sideways: its view carries the property "textosLargos" = true.
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TFormPrinc;

// What a factory may use to build its window.
class ContextoVentana {
public:
    ContextoVentana();
    ~ContextoVentana();
    ContextoVentana(const ContextoVentana&) = delete;
    ContextoVentana& operator=(const ContextoVentana&) = delete;

    // The main window over the demo study, made when first asked for; not shown.
    TFormPrinc& Principal();

private:
    std::unique_ptr<TFormPrinc> principal_;
};

using FabricaVentana = std::function<std::unique_ptr<QWidget>(ContextoVentana&)>;

// Whose texts the window shows: the program's (translated by its catalogues,
// which must hold them) or Qt's own (its file dialogs).
enum class TextosVentana { Propios, DeQt };

struct VentanaPrueba {
    std::string nombre;
    FabricaVentana fabrica;
    TextosVentana textos;
};

// Every registration of this test program, in registration order.
const std::vector<VentanaPrueba>& VentanasPrueba();

class RegistroVentanaPrueba {
public:
    RegistroVentanaPrueba(std::string nombre, FabricaVentana fabrica, TextosVentana textos = TextosVentana::Propios);
};

// Screen room for a window at its default size: a 1366 x 768 screen less a
// title bar and a panel.
inline constexpr int kAnchoPantalla = 1366;
inline constexpr int kAltoPantalla = 768;
inline constexpr int kAnchoUtil = kAnchoPantalla;
inline constexpr int kAltoUtil = kAltoPantalla - 64;

// What is wrong with a shown window: each a line naming the widget and its text.
std::vector<std::string> ProblemasDeVentana(QWidget& ventana);

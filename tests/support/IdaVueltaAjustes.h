#pragma once
// What a dialog reads of its settings text is what it writes: a text read
// into a fresh dialog and written, then read into another and written again,
// gives the same text. Each dialog's own text is tried as written and with
// each line taken out, doubled or given a further field, and with lines that
// a hand or another program might add put before each line.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "macros/FicheroParametrosDialogo.h"
#include "model/Variable.h"
#include "study/EstudioActual.h"
#include "transform/MarcoDialogo.h"

struct DialogoIdaVuelta {
    std::string nombre;
    std::function<std::unique_ptr<TDialogoMarco>()> crear;
};

// The writing of the text read into a fresh dialog; none when it refused it.
inline std::optional<std::string> LeidoYEscrito(const DialogoIdaVuelta& d, const std::string& texto) {
    const std::unique_ptr<TDialogoMarco> dialogo = d.crear();
    LectorParametros l;
    l.AbrirTexto(texto, "ajustes.txt");
    if (!dialogo->Leer(l)) return std::nullopt;
    return dialogo->Texto();
}

inline std::vector<std::string> VariantesAjustes(const std::string& texto, const std::vector<std::string>& extras) {
    const std::vector<std::string> lineas = LineasDeTexto(texto);
    std::vector<std::string> variantes{texto};
    const auto con = [&](std::size_t i, std::size_t quitar, const std::vector<std::string>& poner) {
        std::vector<std::string> v(lineas.begin(), lineas.begin() + static_cast<std::ptrdiff_t>(i));
        v.insert(v.end(), poner.begin(), poner.end());
        v.insert(v.end(), lineas.begin() + static_cast<std::ptrdiff_t>(i + quitar), lineas.end());
        variantes.push_back(TextoDeLineas(v));
    };
    for (std::size_t i = 0; i <= lineas.size(); ++i) {
        for (const std::string& e : extras) con(i, 0, {e});
        if (i == lineas.size()) break;
        con(i, 1, {});
        con(i, 1, {lineas[i], lineas[i]});
        con(i, 1, {lineas[i] + "\tx"});
    }
    return variantes;
}

// Every variant of the dialog's own text that it reads reads back the same.
inline void ComprobarIdaVuelta(const DialogoIdaVuelta& d, const std::vector<std::string>& extras) {
    const std::string propio = d.crear()->Texto();
    for (const std::string& texto : VariantesAjustes(propio, extras)) {
        const std::optional<std::string> una = LeidoYEscrito(d, texto);
        if (!una) continue;
        const std::optional<std::string> otra = LeidoYEscrito(d, *una);
        ASSERT_TRUE(otra.has_value()) << d.nombre << " refuses what it wrote of\n" << texto;
        EXPECT_EQ(*otra, *una) << d.nombre << " does not read back what it wrote of\n" << texto;
    }
}

// The variables the texts may name: A coded 1 to 3 (in three records), the
// group variable GDC_B, B multiple, C numeric and D a text.
inline void VariablesIdaVuelta() {
    TEstudi& e = EstudioActual();
    TVariable& a = *e.Variable(e.CrearVariable("A", 1));
    for (int c = 1; c <= 3; ++c) a.AnadirCodigo("C" + std::to_string(c), std::to_string(c));
    e.Variable(e.CrearVariable("GDC_B", 1))->AnadirCodigo("Uno", "1;2");
    e.CrearVariable("B", 2);
    e.CrearVariable("C", 3);
    e.CrearVariable("D", 5);
    for (int r = 0; r < 3; ++r) e.EscribirValor(e.AnadirRegistro(true), 0, std::to_string(r + 1));
    e.RecontarSeleccionados();
}

// Lines a hand or another program might add: a row of empty cells with text
// beyond them, names, a field of two names, a word, list ends and a number.
inline std::vector<std::string> LineasAjenas() { return {"\t\t\tx", "A", "A\tC", "x", "FIN", "#", "1", ""}; }

// A dialog of the list, made by its default constructor or from the arguments given.
template <class T, class... A>
DialogoIdaVuelta DialogoDe(const char* nombre, A... argumentos) {
    return {nombre, [=] { return std::unique_ptr<TDialogoMarco>(std::make_unique<T>(argumentos...)); }};
}

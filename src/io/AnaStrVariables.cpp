// Variable blocks and common-code blocks of the structure-definition
// language: the head with names, columns and type letter, and the
// attributes of the body, each applied to every variable of the block.
#include <algorithm>
#include <array>

#include "io/AnaStrAnalizador.h"
#include "model/VariableFisica.h"
#include "model/VariableMultiple.h"
#include "model/VariablesGeneradas.h"
#include "platform/RegionalProfile.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/Workspace.h"

namespace {

// The numbers passed to Error, ErrorEn and Esperar in this file. The head uses several of them, so
// a bad column, an unknown letter and a missing bracket are told apart.
constexpr int kErrorVariable = 14;
constexpr int kErrorCodigos = 15;
constexpr int kErrorSaltos = 16;
constexpr int kErrorFiltros = 17;
constexpr int kErrorControles = 18;
constexpr int kErrorGrabacion = 19;
constexpr int kErrorGeneralVariable = 20;
constexpr int kErrorTipo = 27;
constexpr int kErrorColumna = 30;
constexpr int kErrorMarcas = 31;
constexpr int kErrorGrupo = 33;
constexpr int kErrorValorCodigo = 35;
constexpr int kErrorComunes = 36;
constexpr int kErrorNoDefinida = 37;

// These codes must agree with kLetras: 5 is the letter A, 2 is M and 10 is NA.
constexpr int kTipoAlfanumerico = 5;
constexpr int kTipoMultiple = 2;
constexpr int kTipoAleatorio = 10;

struct LetraTipo {
    std::string_view letra;
    int tipo;
};
// The codes run from 1 to 16, which leaves 0 free to mean "no such letter" in TipoDeLetra.
constexpr std::array<LetraTipo, 16> kLetras = {{{"C", 1}, {"M", 2}, {"NM", 3}, {"NO", 4}, {"A", 5}, {"F", 6},
                                                 {"H", 7}, {"FH", 8}, {"O", 9}, {"NA", 10}, {"FG", 11}, {"S", 12},
                                                 {"E", 13}, {"V", 14}, {"HG", 15}, {"FHG", 16}}};

// The type code of a letter (already upper-cased); 0 when it has none.
int TipoDeLetra(const std::string& letra) {
    // The whole text is compared, so FHG yields 16 and never stops at F or FH. The table holds
    // capitals only, which suits names the scanner has already upper-cased.
    const auto l = std::find_if(kLetras.begin(), kLetras.end(), [&](const LetraTipo& t) { return t.letra == letra; });
    return l == kLetras.end() ? 0 : l->tipo;
}

// Null for a variable of another class. The rows below test for that, so their attribute is passed
// over without an error in such a variable.
TVariableFisica* Fisica(TVariable& v) { return dynamic_cast<TVariableFisica*>(&v); }

// One row per keyword of a GRABACION section. CuerpoClaves gets the table, and a row's function
// stores the value read in one variable.
const ClaveStr kGrabacion[] = {
    {Pal::CODNOEXIS, TipoValorStr::Entero, 0, 0, nullptr,
     [](TVariable& v, const ValorStr& x, int) {
         // The range is tested before the cast to eight bits, since 256 would otherwise be stored
         // as 0. A value outside 0 to 2 leaves the variable as it was and raises no error.
         if (TVariableFisica* f = Fisica(v); f && x.entero >= 0 && x.entero <= 2)
             f->CodigosNoExistentes = static_cast<std::uint8_t>(x.entero);
     }},
    {Pal::VALDEF, TipoValorStr::Texto, 0, 0, nullptr, [](TVariable& v, const ValorStr& x, int) { v.SetTexto2(x.texto); }},
    {Pal::VALINTRO, TipoValorStr::Texto, 0, 0, nullptr,
     [](TVariable& v, const ValorStr& x, int) {
         if (TVariableFisica* f = Fisica(v)) f->SetTextoActual(x.texto);
     }},
    {Pal::LONCAMPO, TipoValorStr::Entero, 0, 0, nullptr, [](TVariable& v, const ValorStr& x, int) { v.TamCampo = x.entero; }},
    {Pal::LONCAMPOGRAB, TipoValorStr::Entero, 0, 0, nullptr,
     [](TVariable& v, const ValorStr& x, int) { v.TamCampoGrabacion = x.entero; }},
    {Pal::COMENT, TipoValorStr::Texto, 0, 0, nullptr,
     [](TVariable& v, const ValorStr& x, int) {
         if (TVariableFisica* f = Fisica(v)) f->ComentarioGrabacion = x.texto;
     }},
};

// The keywords of a GENERAL section, in the same row layout. Here some functions also use their
// last argument, the type code, to limit a keyword to one type.
const ClaveStr kGeneral[] = {
    {Pal::VALNS, TipoValorStr::Texto, 0, 0, nullptr, [](TVariable& v, const ValorStr& x, int) { v.SetValorMas(x.texto); }},
    {Pal::VALNC, TipoValorStr::Texto, 0, 0, nullptr, [](TVariable& v, const ValorStr& x, int) { v.SetValorAmp(x.texto); }},
    {Pal::VALFILT, TipoValorStr::Texto, 0, 0, nullptr,
     [](TVariable& v, const ValorStr& x, int) { v.SetValorGuion(x.texto); }},
    {Pal::VALNODEF, TipoValorStr::Texto, 0, 0, nullptr,
     [](TVariable& v, const ValorStr& x, int) { v.SetValorVacio(x.texto); }},
    {Pal::TEXTONODEF, TipoValorStr::Texto, 0, 0, nullptr, [](TVariable& v, const ValorStr& x, int) { v.SetTextoNoDef(x.texto); }},
    {Pal::TEXTONS, TipoValorStr::Texto, 0, 0, nullptr, [](TVariable& v, const ValorStr& x, int) { v.SetTextoNs(x.texto); }},
    {Pal::TEXTONC, TipoValorStr::Texto, 0, 0, nullptr, [](TVariable& v, const ValorStr& x, int) { v.SetTextoNc(x.texto); }},
    {Pal::TEXTOFILT, TipoValorStr::Texto, 0, 0, nullptr, [](TVariable& v, const ValorStr& x, int) { v.SetTextoGuion(x.texto); }},
    {Pal::TEXTOAGRESP, TipoValorStr::Texto, 0, 0, nullptr,
     [](TVariable& v, const ValorStr& x, int) { v.SetTextoAgrEsp(x.texto); }},
    {Pal::LONENT, TipoValorStr::Entero, 8, 0, nullptr, [](TVariable& v, const ValorStr& x, int) { v.Longitud = x.entero; }},
    {Pal::LONDECDAT, TipoValorStr::Entero, 0, 0, nullptr,
     [](TVariable& v, const ValorStr& x, int) { v.SetDecimales(x.entero); }},
    {Pal::LONDECEST, TipoValorStr::Entero, 2, 0, nullptr,
     [](TVariable& v, const ValorStr& x, int) { v.DecimalesEstadisticos = x.entero; }},
    {Pal::LONPERCENTOT, TipoValorStr::Entero, 0, 0, nullptr,
     [](TVariable& v, const ValorStr& x, int) { v.DecimalesPorcentajes = x.entero; }},
    {Pal::EXCEPMEN, TipoValorStr::Texto, 0, 0, nullptr,
     [](TVariable& v, const ValorStr& x, int tipo) {
         // Both the class and the type code must match. In a block of any other letter than M the
         // keyword is accepted and has no effect.
         if (auto* m = dynamic_cast<TVariableMultiple*>(&v); m && tipo == kTipoMultiple) m->SetCodigosNoMencion(x.texto);
     }},
    {Pal::VALMIN, TipoValorStr::Entero, 0, 0, nullptr,
     [](TVariable& v, const ValorStr& x, int tipo) {
         // VALMIN and VALMAX act only on type 10 (letter NA) and are ignored elsewhere, so one
         // GENERAL section may be written alike for blocks of different letters.
         if (auto* a = dynamic_cast<TVariableAleatoria*>(&v); a && tipo == kTipoAleatorio) a->SetMinimo(x.entero);
     }},
    {Pal::VALMAX, TipoValorStr::Entero, 10000, 0, nullptr,
     [](TVariable& v, const ValorStr& x, int tipo) {
         if (auto* a = dynamic_cast<TVariableAleatoria*>(&v); a && tipo == kTipoAleatorio) a->SetMaximo(x.entero);
     }},
};

}  // namespace

void TAnalizadorStr::BloqueVariables() {
    Siguiente();
    // Starts with no indices, so the attributes that follow cannot reach the variables of an
    // earlier block.
    bloque_ = Bloque{};
    std::vector<std::pair<int, int>> columnas;
    if (!CabeceraVariables(columnas)) return;
    // The head has created its variables by now, so a declaration without a body still counts.
    if (SinCuerpo()) return;
    if (!Esperar(TipoSimbolo::AbreLlave, kErrorVariable)) return;
    AtributosVariables();
    // AtributosVariables stops quietly at the first symbol that is no attribute. An unknown
    // keyword in the body is therefore caught here, where the closing brace is expected.
    Esperar(TipoSimbolo::CierraLlave, kErrorVariable);
}

// "(" 'name' (columns) {, 'name' (columns)} ":" letter ")"; the variables
// are created (or checked) when the letter is read.
bool TAnalizadorStr::CabeceraVariables(std::vector<std::pair<int, int>>& columnas) {
    if (!Esperar(TipoSimbolo::AbreParen, kErrorVariable)) return false;
    std::vector<std::string> nombres;
    // One turn per variable. For ('P1' (5), 'P2' (6_8) : C) the lists end as P1, P2 and (5,5),
    // (6,8); both grow together, so position k describes the same variable in each.
    for (;;) {
        std::string nombre;
        if (!LeerTexto(kErrorVariable, nombre) || !Esperar(TipoSimbolo::AbreParen, kErrorColumna)) return false;
        std::int32_t primera = 0;
        std::int32_t ultima = 0;
        // A single column becomes a range with equal ends. These two functions only examine the
        // current symbol, so the step past it comes later, after the pair is stored.
        if (EnteroDeSimbolo(sim_, primera)) {
            ultima = primera;
        } else if (!EnterosDeRango(sim_, primera, ultima)) {
            Error(kErrorColumna);
            return false;
        }
        nombres.push_back(nombre);
        columnas.emplace_back(primera, ultima);
        Siguiente();
        if (!Esperar(TipoSimbolo::CierraParen, kErrorColumna)) return false;
        if (!Es(TipoSimbolo::Coma)) break;
        Siguiente();
    }
    if (!Esperar(TipoSimbolo::DosPuntos, kErrorVariable)) return false;
    if (!Es(TipoSimbolo::Nombre)) {
        Error(kErrorVariable);
        return false;
    }
    // Must run before the next Siguiente, because it takes the letter from the current symbol. The
    // closing parenthesis is checked only afterwards, so variables created here remain even if it
    // is missing.
    if (!CrearVariablesBloque(nombres, columnas)) return false;
    Siguiente();
    return Esperar(TipoSimbolo::CierraParen, kErrorVariable);
}

// Turns the names of the head into indices in bloque_. A known name is reused if its type agrees
// with the letter, and a new one is created. The work goes name by name, so an error at the third
// name leaves the first two created.
bool TAnalizadorStr::CrearVariablesBloque(const std::vector<std::string>& nombres,
                                          const std::vector<std::pair<int, int>>& columnas) {
    bloque_.tipo = TipoDeLetra(sim_.texto);
    if (bloque_.tipo == 0) {
        Error(kErrorTipo);
        return false;
    }
    for (std::size_t k = 0; k < nombres.size(); ++k) {
        int indice = trabajo_.IndiceVariable(nombres[k]);
        // A variable cannot change its type through a second declaration: P1 declared with C and
        // later with M ends in the type error.
        if (indice >= 0 && trabajo_.Variable(indice)->TipoVisual() != bloque_.tipo) {
            Error(kErrorTipo);
            return false;
        }
        if (indice < 0) indice = trabajo_.CrearVariable(nombres[k], bloque_.tipo);
        if (indice < 0) {
            Error(kErrorVariable);
            return false;
        }
        bloque_.indices.push_back(indice);
        // One pair per variable: a later declaration of the name replaces it.
        auto& lista = anaStr_.columnas_;
        // The list is indexed by variable, not by order of declaration. With 3 entries and index 7
        // it grows to 8, and places 3 to 6 hold default pairs until their variables are declared.
        if (lista.size() <= static_cast<std::size_t>(indice)) lista.resize(static_cast<std::size_t>(indice) + 1);
        lista[static_cast<std::size_t>(indice)] = columnas[k];
    }
    return true;
}

// Each case has to leave the current symbol beyond its own attribute, or the loop would meet the
// same keyword again. It ends at an error, at a symbol that is no keyword, or at a keyword without
// a case here.
void TAnalizadorStr::AtributosVariables() {
    while (!error_ && Es(TipoSimbolo::Palabra)) {
        const Pal atributo = sim_.palabra;
        switch (atributo) {
            case Pal::ALIAS:
            case Pal::TEXTOEX:
            case Pal::GRUPO:
            // These four share one form, keyword = 'literal', and differ only in where the literal
            // is stored.
            case Pal::VALPERM: {
                Siguiente();
                if (!Esperar(TipoSimbolo::Igual, kErrorVariable) || !Es(TipoSimbolo::Cadena)) {
                    Error(kErrorVariable);
                    return;
                }
                // Looked up for all four keywords but used only for GRUPO. The test comes before
                // CadaVariable, so an unknown group changes no variable.
                const int grupo = trabajo_.Grupos.IndiceGrupo(sim_.texto);
                if (atributo == Pal::GRUPO && grupo < 0) {
                    Error(kErrorGrupo);
                    return;
                }
                // The lambda reads the literal straight from sim_, so the Siguiente that replaces
                // it has to wait until all variables are done.
                CadaVariable([&](int i, TVariable& v) {
                    if (atributo == Pal::ALIAS) v.Alias = sim_.texto;
                    if (atributo == Pal::TEXTOEX) v.SetTexto(sim_.texto);
                    if (atributo == Pal::VALPERM) v.SetValoresValidos(sim_.texto);
                    if (atributo == Pal::GRUPO) trabajo_.Grupos.AsignarGrupo(i, grupo);
                });
                Siguiente();
                break;
            }
            case Pal::CODIGOS: Codigos(bloque_.tipo); break;
            case Pal::MARCASCLASE: MarcasClase(); break;
            case Pal::SALTOS: Saltos(false); break;
            case Pal::FILTROS: Saltos(true); break;
            case Pal::CONTROLES: Controles(); break;
            case Pal::GRABACION:
                // CuerpoClaves is entered with the section keyword already passed. Codigos,
                // MarcasClase, Saltos and Controles make that step themselves.
                Siguiente();
                CuerpoClaves(kGrabacion, kErrorGrabacion, true);
                break;
            case Pal::GENERAL:
                Siguiente();
                CuerpoClaves(kGeneral, kErrorGeneralVariable, true);
                break;
            case Pal::TABULACION: SeccionTabulacion(true); break;
            default: return;
        }
    }
}

// Each item adds its code to every variable of the block as soon as its
// definition is read; a repeated code (same label and definition) is left.
void TAnalizadorStr::Codigos(int tipoDefinicion) {
    Siguiente();
    Lista(kErrorCodigos, [&] {
        std::string etiqueta;
        if (!LeerTexto(kErrorCodigos, etiqueta) || !Esperar(TipoSimbolo::Igual, kErrorCodigos)) return;
        if (!Es(TipoSimbolo::Cadena)) {
            Error(kErrorCodigos);
            return;
        }
        // Definitions for type 5 are texts and get double quotes around them: the literal abc is
        // stored as "abc" with its quotes. Other types keep the literal as written.
        const std::string definicion = tipoDefinicion == kTipoAlfanumerico ? "\"" + sim_.texto + "\"" : sim_.texto;
        bool bien = true;
        // After the first refusal bien stays false and the remaining variables are skipped.
        // Variables served before it keep the new code, and so do the items read earlier.
        CadaVariable([&](int, TVariable& v) {
            if (bien && v.PosicionCodigoDefinido(etiqueta, definicion) < 0)
                bien = v.AnadirCodigo(etiqueta, definicion) != 0;
        });
        if (!bien) {
            Error(kErrorValorCodigo);
            return;
        }
        Siguiente();
    });
}

// Works in two passes: the whole list is read first and only then applied, so a syntax error in
// the last item leaves every code untouched.
void TAnalizadorStr::MarcasClase() {
    Siguiente();
    struct Marca {
        std::string etiqueta;
        Lugar lugar;
        std::string valor;
    };
    std::vector<Marca> marcas;
    Lista(kErrorMarcas, [&] {
        Marca m;
        // Taken before the label is read. Labels are looked up only after the whole list, when the
        // scanner is far ahead, and ErrorEn needs the place of the item itself.
        m.lugar = LugarActual();
        if (!LeerTexto(kErrorMarcas, m.etiqueta) || !Esperar(TipoSimbolo::Igual, kErrorMarcas)) return;
        // The scanner delivers a minus sign as a symbol of its own, so a value such as -3 is
        // refused here.
        if (!Es(TipoSimbolo::Numero)) {
            Error(kErrorMarcas);
            return;
        }
        m.valor = sim_.texto;
        // The language writes its decimals with a point, but the value is handed on as text in the
        // regional form: 2.5 becomes 2,5 where the separator is a comma.
        std::replace(m.valor.begin(), m.valor.end(), '.', CurrentWorkspace().Regional.decimal);
        marcas.push_back(std::move(m));
        Siguiente();
    });
    if (error_) return;
    CadaVariable([&](int i, TVariable& v) {
        for (const Marca& m : marcas) {
            // The label must exist in each variable of the block. Marks already set, in this
            // variable or in earlier ones, are kept when a label is missing.
            const int codigo = v.PosicionCodigo(m.etiqueta);
            if (codigo < 0) {
                ErrorEn(kErrorMarcas, m.lugar);
                return;
            }
            FijarValorNumericoCodigo(trabajo_, i, codigo, m.valor);
        }
    });
}

// Jumps and filters are both written 'name' = 'condition', so one routine reads them; the flag
// picks the error number and the list that grows. The name is passed on as text and is not looked
// up here.
void TAnalizadorStr::Saltos(bool filtros) {
    const int error = filtros ? kErrorFiltros : kErrorSaltos;
    Siguiente();
    Lista(error, [&] {
        std::string variable;
        std::string condicion;
        if (!LeerTexto(error, variable) || !Esperar(TipoSimbolo::Igual, error) || !LeerTexto(error, condicion)) return;
        CadaVariable([&](int i, TVariable&) {
            if (filtros)
                trabajo_.AnadirFiltro(i, variable, condicion, false, "");
            else
                trabajo_.AnadirSalto(i, variable, condicion, false, "");
        });
    });
}

// An item is a lone condition. The remaining arguments are fixed, as the language has no place for
// them in this list.
void TAnalizadorStr::Controles() {
    Siguiente();
    Lista(kErrorControles, [&] {
        std::string condicion;
        if (!LeerTexto(kErrorControles, condicion)) return;
        CadaVariable([&](int i, TVariable&) { trabajo_.AnadirControl(i, condicion, false, "", 0); });
    });
}

// DEFCODIGOS ('name', ... : letter) { CODIGOS {...} }: codes for variables
// already declared; the letter only says whether definitions are texts.
void TAnalizadorStr::BloqueCodigosComunes() {
    Siguiente();
    bloque_ = Bloque{};
    if (!Esperar(TipoSimbolo::AbreParen, kErrorComunes)) return;
    // Unlike the head of a variable block, names carry no columns and nothing is created: an
    // undeclared name ends the block with its own error.
    for (;;) {
        if (!Es(TipoSimbolo::Cadena)) {
            Error(kErrorComunes);
            return;
        }
        const int indice = trabajo_.IndiceVariable(sim_.texto);
        if (indice < 0) {
            Error(kErrorNoDefinida);
            return;
        }
        bloque_.indices.push_back(indice);
        Siguiente();
        if (!Es(TipoSimbolo::Coma)) break;
        Siguiente();
    }
    if (!Esperar(TipoSimbolo::DosPuntos, kErrorVariable)) return;
    // Three outcomes: a positive code for a known letter, 0 for a name that is no letter, -1 for
    // another symbol. So X gives the type error and a comma the general one.
    const int tipo = Es(TipoSimbolo::Nombre) ? TipoDeLetra(sim_.texto) : -1;
    if (tipo <= 0) {
        Error(tipo == 0 ? kErrorTipo : kErrorVariable);
        return;
    }
    bloque_.tipo = tipo;
    Siguiente();
    if (!Esperar(TipoSimbolo::CierraParen, kErrorVariable) || !Esperar(TipoSimbolo::AbreLlave, kErrorVariable)) return;
    // The section is optional and read at most once; anything after it fails at the closing brace.
    if (EsPalabra(Pal::CODIGOS)) Codigos(tipo);
    Esperar(TipoSimbolo::CierraLlave, kErrorVariable);
}

#pragma once
// The scanner of structure-definition texts. Characters up to 32 are blanks,
// "\" starts a comment to the end of its line, '...' is a literal taken as
// written, a digit starts a number (digits and points, "." the decimal
// point) or a range n_m, a letter starts the longest keyword of the shared
// table unless a letter, digit or "_" follows it, else a name (letters,
// digits, points and "_"); everything but literals is read upper-cased.
// Offsets are bytes of the UTF-8 text, 0-based.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The keywords of the language. ESTUDIO.TABULACION and the other study
// forms are the same symbols as their short forms.
enum class Pal {
    VARIABLES, DEFCODIGOS, TABULACION, PAGINA, VISUALIZACION, GENERALES,
    ALIAS, TEXTOEX, GRUPO, VALPERM, CODIGOS, MARCASCLASE, SALTOS, FILTROS, CONTROLES, GRABACION, GENERAL,
    CODNOEXIS, VALDEF, VALINTRO, LONCAMPO, LONCAMPOGRAB, COMENT,
    VALNS, VALNC, VALFILT, VALNODEF, TEXTONS, TEXTONC, TEXTOFILT, TEXTONODEF, TEXTOAGRESP,
    LONENT, LONDECDAT, LONDECEST, LONPERCENTOT, EXCEPMEN, VALMIN, VALMAX,
    BASICOS, MED, STD, CASOS, MULTIPLES, MEDMEN, BASMEN, PCT, NOCOD, FRE, EST, PROC,
    BASECAL, NSFB, NCFB, FILTFB, NODEFFB,
    ELIMINA, COLSI, FILSI, COLSIE, FILSIE, NOM, TEXT, COLTOT, FILTOT, INFBASES, TOTNOPON,
    MUESTRA, COLNS, COLNC, COLFILT, COLNODEF, FILNS, FILNC, FILFILT, FILNODEF,
    PONDERACION, VARIABLE, RANGOSEST, ORDENCOD, BASES, ALINEA, ALIN,
    CABTEXTO, CABALIN, PIETEXTO, PIEALIN, MARSUP, MARINF, MARDER, MARIZQ, PRIPAG, ORPAG,
    FUENTE, TAM, COLOR, GRAFICOS, COLORFONDO,
    SERIE1, SERIE2, SERIE3, SERIE4, SERIE5, SERIE6, SERIE7, SERIE8, SERIE9, SERIE10, SERIE11, SERIE12,
    OTROS, MINCOLCEL, MINFILCEL, COLTRUNC, COLORCELFIJ, COLORCELDAT,
    LINHORCEL, LINVERCEL, LINHORGRP, LINVERGRP, ELIPERCEN, ELICEL0,
    GRUPOS, DECEST, DECPERCEN, GUARDARAUTO, MINGUARDAR, INTROGRAB, TIPOGRAB,
};

enum class TipoSimbolo {
    Fin, Cadena, Numero, Rango, Nombre, Palabra,
    AbreParen, CierraParen, AbreLlave, CierraLlave, Coma, DosPuntos, Igual, Menos, Arroba,
};

struct SimboloStr {
    TipoSimbolo tipo = TipoSimbolo::Fin;
    Pal palabra = Pal::VARIABLES;  // for a keyword
    std::string texto;             // a literal as written, a name or a number upper-cased
    double primero = 0;            // a number, or a range's low end
    double segundo = 0;            // a range's high end
    bool fraccion = false;         // a point in the number (or in either end)
    std::size_t inicio = 0;        // byte span [inicio, fin)
    std::size_t fin = 0;
};

// The number as a whole number of 32 bits: no point and within range.
bool EnteroDeSimbolo(const SimboloStr& s, std::int32_t& valor);
// The same for both ends of a range.
bool EnterosDeRango(const SimboloStr& s, std::int32_t& bajo, std::int32_t& alto);

class TLexicoStr {
public:
    explicit TLexicoStr(std::string_view texto);

    // Reads the next symbol. On a scanner error the answer is its number (26
    // or 29) with the offending span in the symbol; 0 otherwise.
    int Siguiente(SimboloStr& s);
    // Line ends passed so far (LF, CR LF or a lone CR).
    int Lineas() const { return lineas_; }
    // Characters before a byte offset.
    std::size_t Caracter(std::size_t byte) const;
    // Called at every line end passed.
    std::function<void()> AlPasarLinea;

private:
    void PasarLinea();
    // Past a line end at pos_ when there is one; true then.
    bool SaltarFinLinea();
    int Comentario(SimboloStr& s);
    int Literal(SimboloStr& s);
    int Numero(SimboloStr& s);
    void Palabra(SimboloStr& s);

    std::string_view texto_;
    std::string mayusculas_;
    std::size_t pos_ = 0;
    int lineas_ = 0;
};

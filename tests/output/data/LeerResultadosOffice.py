#!/usr/bin/env python3
"""Prints what a results .docx or .xlsx holds with its looks, one item a line,
as the results' Office tests compare it. Exits 77 when the reader module is missing."""
import sys

W = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"


def falta(modulo):
    print("falta " + modulo)
    sys.exit(77)


def atributo(nodo, ruta):
    e = nodo.find(ruta)
    return None if e is None else e.get(W + "val", "1")


def parrafo(p):
    estilo = atributo(p, W + "pPr/" + W + "pStyle") or "Normal"
    texto = "".join(t.text or "" for t in p.iter(W + "t"))
    campos = [i.text.strip() for i in p.iter(W + "instrText")]
    rpr = p.find(W + "r/" + W + "rPr")
    if rpr is None:
        rpr = p.find(W + "pPr/" + W + "rPr")
    looks = []
    if rpr is not None:
        if rpr.find(W + "b") is not None:
            looks.append("negrita")
        if rpr.find(W + "u") is not None:
            looks.append("subrayado")
        color = atributo(rpr, W + "color")
        if color:
            looks.append("color=" + color)
        tam = atributo(rpr, W + "sz")
        if tam:
            looks.append("tam=" + str(int(tam) // 2))
    salto = any(b.get(W + "type") == "page" for b in p.iter(W + "br"))
    linea = "p " + estilo + " " + repr(texto)
    if looks:
        linea += " " + " ".join(looks)
    if salto:
        linea += " salto"
    for c in campos:
        linea += " campo=" + repr(c)
    print(linea)


def word(fichero):
    try:
        import docx
    except ImportError:
        falta("python3-docx")
    doc = docx.Document(fichero)
    defecto = doc.styles.element.find(W + "docDefaults/" + W + "rPrDefault/" + W + "rPr")
    print("fuente", defecto.find(W + "rFonts").get(W + "ascii"), int(atributo(defecto, W + "sz")) // 2,
          atributo(defecto, W + "color"))
    ajustes = doc.settings.element.find(W + "updateFields")
    print("actualizar", ajustes is not None and ajustes.get(W + "val"))
    for hijo in doc.element.body.iterchildren():
        etiqueta = hijo.tag.split("}")[1]
        if etiqueta == "p":
            parrafo(hijo)
        elif etiqueta == "tbl":
            from docx.table import Table
            t = Table(hijo, doc)
            estilo = atributo(hijo, W + "tblPr/" + W + "tblStyle") or "-"
            dibujos = len(hijo.findall(".//" + W + "drawing"))
            print("tabla", len(t.rows), len(t.columns), estilo, "imagen" if dibujos else "")
            if not dibujos:
                for fila in t.rows:
                    print("  " + " | ".join(c.text.replace("\n", "¶") for c in fila.cells))
    print("imagenes", len(doc.inline_shapes))


def excel(fichero):
    try:
        import openpyxl
    except ImportError:
        falta("python3-openpyxl")
    hoja = openpyxl.load_workbook(fichero).active
    for fila in hoja.iter_rows():
        for c in fila:
            b = c.border
            bordes = "".join((lado.style or "-")[:5].ljust(5) for lado in (b.top, b.left, b.bottom, b.right)).rstrip()
            if c.value is None and not bordes.strip("- "):
                continue
            f = c.font
            looks = [x for x, si in (("negrita", f.b), ("cursiva", f.i)) if si]
            if f.u:
                looks.append("subrayado=" + f.u)
            color = f.color.rgb if f.color is not None and isinstance(f.color.rgb, str) else "-"
            print(c.coordinate, type(c.value).__name__, repr(c.value), f.name, f.sz, color[-6:], " ".join(looks),
                  "bordes=" + bordes if bordes.strip("- ") else "")
    for r, d in sorted(hoja.row_dimensions.items()):
        if d.height:
            print("alto", r, d.height)
    for imagen in hoja._images:
        print("imagen fila", imagen.anchor._from.row + 1, "columna", imagen.anchor._from.col + 1)


if __name__ == "__main__":
    {"xlsx": excel, "docx": word}[sys.argv[1]](sys.argv[2])

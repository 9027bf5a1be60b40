#!/usr/bin/env python3
"""Prints what an .xlsx, .docx or .pptx file holds, one item a line, as the
Office tests compare it. Exits 77 when the reader module is missing."""
import sys
import zipfile
import xml.etree.ElementTree as ET


def falta(modulo):
    print("falta " + modulo)
    sys.exit(77)


def excel(fichero):
    try:
        import openpyxl
    except ImportError:
        falta("python3-openpyxl")
    libro = openpyxl.load_workbook(fichero)
    print("activa", libro.active.title)
    for hoja in libro.worksheets:
        print("hoja", hoja.title)
        print("congelada", hoja.freeze_panes)
        for nombre, hf in (("cabecera", hoja.oddHeader), ("pie", hoja.oddFooter)):
            partes = [p.text or "" for p in (hf.left, hf.center, hf.right)]
            if any(partes):
                print(nombre, "|".join(partes))
        for fila in hoja.iter_rows():
            for c in fila:
                if c.value is None:
                    continue
                print(c.coordinate, type(c.value).__name__, repr(c.value),
                      "negrita" if c.font.b else "-", c.alignment.horizontal or "-")
        for r, d in sorted(hoja.row_dimensions.items()):
            if d.height:
                print("alto", r, d.height)
        for letra, d in sorted(hoja.column_dimensions.items()):
            if d.width and d.customWidth:
                print("ancho", letra, round(d.width))
    with zipfile.ZipFile(fichero) as z:
        dibujos = [z.read(n).decode() for n in z.namelist() if n.startswith("xl/drawings/drawing")]
        print("imagenes", sum(d.count("<xdr:pic>") for d in dibujos))


def pagina(fichero):
    """How each sheet prints, and each picture's row and size in points."""
    try:
        import openpyxl
    except ImportError:
        falta("python3-openpyxl")
    libro = openpyxl.load_workbook(fichero)
    with zipfile.ZipFile(fichero) as z:
        dibujos = {n: ET.fromstring(z.read(n)) for n in z.namelist() if n.startswith("xl/drawings/drawing")}
    xdr = "{http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing}"
    for hoja in libro.worksheets:
        ajuste = hoja.sheet_properties.pageSetUpPr
        print("hoja", hoja.title, hoja.page_setup.orientation or "portrait",
              "ajuste" if ajuste is not None and ajuste.fitToPage else "-",
              hoja.page_setup.fitToWidth or 1, hoja.page_setup.fitToHeight)
        for imagen in hoja._images:
            print("imagen fila", imagen.anchor._from.row + 1)
    for nombre, dibujo in sorted(dibujos.items()):
        for pic in dibujo.iter(xdr + "pic"):
            ext = pic.find(".//" + A + "ext")
            print("tamano", puntos(ext.get("cx")), puntos(ext.get("cy")))


def datos(fichero):
    """A data workbook: each sheet's size, then every cell with its type and
    its number format where it has one."""
    try:
        import openpyxl
    except ImportError:
        falta("python3-openpyxl")
    libro = openpyxl.load_workbook(fichero)
    for hoja in libro.worksheets:
        print("hoja", hoja.title, hoja.max_row, hoja.max_column)
        for fila in hoja.iter_rows():
            for c in fila:
                if c.value is None:
                    continue
                formato = "" if c.number_format == "General" else " " + c.number_format
                print(c.coordinate, type(c.value).__name__, repr(c.value) + formato)


def word(fichero):
    try:
        import docx
    except ImportError:
        falta("python3-docx")
    doc = docx.Document(fichero)
    estilo = doc.styles["Normal"]
    print("fuente", doc.styles.element.xpath("//w:docDefaults//w:rFonts/@w:ascii"),
          doc.styles.element.xpath("//w:docDefaults//w:sz/@w:val"))
    del estilo
    from docx.table import Table
    from docx.text.paragraph import Paragraph
    for hijo in doc.element.body.iterchildren():
        etiqueta = hijo.tag.split("}")[1]
        if etiqueta == "p":
            p = Paragraph(hijo, doc)
            salto = "salto" if 'w:type="page"' in ET.tostring(hijo, encoding="unicode").replace("ns0:", "w:") else ""
            tam = [r.font.size.pt for r in p.runs if r.font.size]
            print("p", p.style.name, repr(p.text), tam[0] if tam else "-", salto)
        elif etiqueta == "tbl":
            t = Table(hijo, doc)
            print("tabla", len(t.rows), len(t.columns))
            for fila in t.rows:
                print("  " + " | ".join(c.text.replace("\n", "¶") for c in fila.cells))
    print("imagenes", len(doc.inline_shapes))


A = "{http://schemas.openxmlformats.org/drawingml/2006/main}"
P = "{http://schemas.openxmlformats.org/presentationml/2006/main}"
R = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}"
PR = "{http://schemas.openxmlformats.org/package/2006/relationships}"


def puntos(emu):
    return round(int(emu) / 12700)


def textos(nodo):
    return "¶".join("".join(t.text or "" for t in p.iter(A + "t")) for p in nodo.iter(A + "p"))


def diapositivas(fichero):
    """The slide size in points, then each slide's number and shapes."""
    with zipfile.ZipFile(fichero) as z:
        pres = ET.fromstring(z.read("ppt/presentation.xml"))
        tam = pres.find(P + "sldSz")
        print("tamano", puntos(tam.get("cx")), puntos(tam.get("cy")))
        rels = ET.fromstring(z.read("ppt/_rels/presentation.xml.rels"))
        destinos = {r.get("Id"): r.get("Target") for r in rels.iter(PR + "Relationship")}
        for n, s in enumerate(pres.find(P + "sldIdLst").iter(P + "sldId"), 1):
            yield n, ET.fromstring(z.read("ppt/" + destinos[s.get(R + "id")])).find(P + "cSld").find(P + "spTree")


def powerpoint(fichero):
    for n, arbol in diapositivas(fichero):
        print("diapositiva", n)
        for forma in arbol:
            etiqueta = forma.tag.split("}")[1]
            xfrm = forma.find(".//" + A + "off")
            if xfrm is None:
                xfrm = forma.find(".//" + P + "xfrm/" + A + "off")
            if etiqueta == "sp":
                rpr = forma.find(".//" + A + "rPr")
                tam = int(rpr.get("sz")) // 100 if rpr is not None else "-"
                print("  texto", puntos(xfrm.get("x")), puntos(xfrm.get("y")), tam, repr(textos(forma)))
            elif etiqueta == "pic":
                ext = forma.find(".//" + A + "ext")
                print("  imagen", puntos(xfrm.get("x")), puntos(xfrm.get("y")),
                      puntos(ext.get("cx")), puntos(ext.get("cy")))
            elif etiqueta == "graphicFrame":
                filas = list(forma.iter(A + "tr"))
                print("  tabla", puntos(xfrm.get("x")), puntos(xfrm.get("y")), len(filas),
                      len(list(forma.iter(A + "gridCol"))))
                for f in filas:
                    print("    " + " | ".join(textos(c) for c in f.iter(A + "tc")))


def formas(fichero):
    """Each slide's shapes: kind, left, top, width and height in points."""
    for n, arbol in diapositivas(fichero):
        print("diapositiva", n)
        for forma in arbol:
            etiqueta = forma.tag.split("}")[1]
            xfrm = forma.find(P + "xfrm")
            if xfrm is None:
                xfrm = forma.find(".//" + A + "xfrm")
            if xfrm is None or etiqueta == "grpSpPr":
                continue
            off, ext = xfrm.find(A + "off"), xfrm.find(A + "ext")
            print(" ", etiqueta, puntos(off.get("x")), puntos(off.get("y")), puntos(ext.get("cx")),
                  puntos(ext.get("cy")), repr(textos(forma))[:40])


if __name__ == "__main__":
    {"xlsx": excel, "datos": datos, "pagina": pagina, "docx": word, "pptx": powerpoint, "formas": formas}[sys.argv[1]](sys.argv[2])

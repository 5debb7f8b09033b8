#!/usr/bin/env python3
"""Regenerates the shipped catalogue from the parts table in parts.py:

  resources/catalogue/SUMGE.txt   element definitions (code page 1252, CR LF)
  resources/catalogue/DXFS.txt    symbol library, one front-view block per symbol
  resources/catalogue/TREE.txt    German product tree
  resources/catalogue/TREEEN.txt  English product tree
  resources/jpg/                  previews, start-page headers, logo
  resources/icons/                product-tree icon list
  resources/rtf/                  tender texts
  docs/catalogue-contact-sheet.png

Run from anywhere: python3 tools/catalogue/generate.py. The output is byte-identical
from run to run (no timestamps, fixed encoder settings).
"""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

try:
    import PIL  # noqa: F401  (Debian package python3-pil)
except ImportError:
    # A Python of its own on PATH (pyenv, venv) may lack the system's Pillow.
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    sys.exit("generate.py needs Pillow: apt-get install -y python3-pil")

from PIL import Image, ImageDraw  # noqa: E402

import parts  # noqa: E402
import raster  # noqa: E402
import tender  # noqa: E402
from sketch import dn_of  # noqa: E402

CAT_DIR = os.path.join(ROOT, "resources", "catalogue")
JPG_DIR = os.path.join(ROOT, "resources", "jpg")
ICON_DIR = os.path.join(ROOT, "resources", "icons")
RTF_DIR = os.path.join(ROOT, "resources", "rtf")
DOCS_DIR = os.path.join(ROOT, "docs")

ICON_SIZE = 32
ICON_COUNT = 37
PREVIEW_SIZE = 150
HEADER_SIZE = (800, 130)
LOGO_SIZE = (137, 41)
BLUE = (0, 62, 126)


def variant_code(param):
    """Block-name part of a drawing variant: lengths, angles, outlet sizes."""
    if isinstance(param, str):            # outlet in inches: 1" -> i100, 1 1/4" -> i125
        inches = {'1"': 100, '1 1/4"': 125, '2"': 200}[param]
        return "i%03d" % inches
    if isinstance(param, float):          # bend angle: 11.25 -> 11
        return "%02d" % int(param)
    return "%04d" % param                 # length in millimetres


def icon_number(index):
    """Icon numbers count from 1; number 35 is the fallback picture and is skipped."""
    n = index + 1
    return n if n < parts.FALLBACK_ICON else n + 1


def build():
    """Catalogue lines, library blocks, tree lines and per-definition facts."""
    blocks = {}                      # name -> Sketch, in catalogue order
    sumge, facts = [], []
    for index, d in enumerate(parts.DEFINITIONS):
        typ, entyp, dims, preview = [], [], [], None
        for label in d["labels"]:
            labels = parts.point_labels(d, label)
            for vi, (v_de, v_en, param) in enumerate(d["variants"]):
                name = d["prefix"] + "-" + parts.block_code(label)
                if param is not None:
                    name += "-" + variant_code(param)
                if name not in blocks:
                    sk = d["build"](labels, param)
                    # the tapping saddle's outlet has its own DN; every other point
                    # carries the DN its label gives it
                    got = [(k, l if k != "C" or d["id"] != "anbohr" else labels[i])
                           for i, (k, l, _x, _y) in enumerate(sk.points)]
                    want = list(zip(d["kinds"], labels))
                    assert got == want, (name, got, want)
                    blocks[name] = sk
                    dims.append(dimension_text(d, label, v_de if param is not None else None, sk))
                pts = blocks[name].catalogue_points()
                typ.append("typ;16;%s;%s;0;%s;nuroplus;f;%s" % (label, v_de, name, pts))
                entyp.append("entyp;16;%s;%s;0;%s;nuroplus;f;%s" % (label, v_en, name, pts))
                if label in d["off"] and vi == 0:
                    # the PN 10 version is no longer delivered: kept, switched off
                    typ.append("*typ;10;%s;%s;0;%s;nuroplus;f;%s" % (label, v_de, name, pts))
                    entyp.append("*entyp;10;%s;%s;0;%s;nuroplus;f;%s" % (label, v_en, name, pts))
                if preview is None or (label == "100" and dn_of(preview[1]) != 100):
                    preview = (name, label)
        lines = [d["id"] + ".txt;", "name;" + d["de"], "name;" + d["en"]]
        for s_de, s_en in d["short"]:
            lines += ["name;" + s_de, "name;" + s_en]
        lines += typ + entyp
        lines += ["dxffront0;%s.jpg" % d["id"], "dxfdir;nuroplus", "iconnum;%d" % icon_number(index),
                  "ausde;aus-%s_de.rtf" % d["id"], "ausen;aus-%s_en.rtf" % d["id"], d["id"] + ".txtend;"]
        sumge += lines + [""]
        facts.append(dict(defn=d, preview=preview[0], dims=[x for x in dims if x]))
    for g in parts.GASKETS:
        sumge += [g["id"] + ".txt;", "name;" + g["de"], "name;" + g["en"],
                  "ausde;aus-%s_de.rtf" % g["id"], "ausen;aus-%s_en.rtf" % g["id"], g["id"] + ".txtend;", ""]
        facts.append(dict(defn=g, preview=None, dims=[]))
    sumge.pop()                      # the catalogue ends with its last closing line
    tree_de = [parts.TREE_ROOT[0]] + ["\t" + d["de"] for d in parts.DEFINITIONS]
    tree_en = [parts.TREE_ROOT[1]] + ["\t" + d["en"] for d in parts.DEFINITIONS]
    check(sumge, blocks)
    return sumge, blocks, tree_de, tree_en, facts


def dimension_text(d, label, variant, sk):
    p = [(x, y) for _k, _l, x, y in sk.points]
    head = "DN " + label + (" " + variant if variant else "")
    if d["dims"] == "L":
        return "%s: L = %d mm" % (head, abs(p[1][0] - p[0][0]))
    if d["dims"] == "LH":
        return "%s: L = %d mm, H = %d mm" % (head, abs(p[1][0] - p[0][0]), abs(p[2][1]))
    if d["dims"] == "leg":
        return "%s: l = %d mm" % (head, abs(p[0][0]))
    if d["dims"] == "inlet":
        return "%s: a = %d mm" % (head, abs(p[0][0]))
    return None


def check(sumge, blocks):
    """Rules the look-ups rely on; a violation stops the generator."""
    names = []
    for d in parts.DEFINITIONS + parts.GASKETS:
        names += [d["de"], d["en"]] + [n for pair in d.get("short", []) for n in pair]
    assert len(set(names)) == len(names), "duplicate names"
    upper = [line.upper() for line in sumge]
    for name in names:
        hits = [i for i, line in enumerate(upper) if name.upper() in line]
        assert len(hits) == 1, ("name occurs in another line", name, [sumge[i] for i in hits])
    for root in parts.TREE_ROOT:
        assert not any(root.upper() in line for line in upper), root
    # no block name begins another one, so "variant;0;block" finds only its own rows
    keys = sorted(blocks)
    for a in keys:
        for b in keys:
            assert a == b or not b.startswith(a), ("block name prefix", a, b)
    for line in sumge:
        line.encode("cp1252")


def library_lines(blocks):
    lines = [""]
    for name, sk in blocks.items():
        lines.append((name + "f.dxf").upper())
        lines += sk.rows()
        lines.append("")
    lines.append("")
    return lines


def write_text(path, lines):
    data = "".join(line + "\r\n" for line in lines).encode("cp1252")
    write_bytes(path, data)


def write_bytes(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    old = None
    if os.path.exists(path):
        with open(path, "rb") as f:
            old = f.read()
    if old != data:
        with open(path, "wb") as f:
            f.write(data)


def save_image(img, path, kind):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    (raster.save_jpeg if kind == "jpeg" else raster.save_png)(img, tmp)
    with open(tmp, "rb") as f:
        data = f.read()
    os.remove(tmp)
    write_bytes(path, data)


def block_rows(blocks, name):
    return blocks[name].rows()


def fallback_icon():
    k = raster.SUPERSAMPLE
    img = Image.new("RGB", (ICON_SIZE * k, ICON_SIZE * k), (255, 255, 255))
    d = ImageDraw.Draw(img)
    d.ellipse([2 * k, 2 * k, (ICON_SIZE - 3) * k, (ICON_SIZE - 3) * k], outline=(110, 110, 110), width=2 * k)
    f = raster.font(22 * k, bold=True)
    d.text((ICON_SIZE * k / 2, ICON_SIZE * k / 2), "?", fill=(110, 110, 110), font=f, anchor="mm")
    return img.resize((ICON_SIZE, ICON_SIZE), Image.LANCZOS)


def header_picture(lang, blocks):
    w, h = HEADER_SIZE
    img = Image.new("RGB", (w, h), BLUE)
    d = ImageDraw.Draw(img)
    for y in range(h):                                 # a calm vertical gradient
        t = y / (h - 1)
        d.line([(0, y), (w, y)], fill=(int(0 + 20 * t), int(62 + 40 * t), int(126 + 50 * t)))
    d.text((24, 22), "NURO-CAD", fill=(255, 255, 255), font=raster.font(44, bold=True))
    sub = ("Knotenpunktplanung für Wasserversorgungsnetze" if lang == 0
           else "Junction planning for water-supply networks")
    d.text((26, 82), sub, fill=(215, 230, 245), font=raster.font(18))
    x = 470
    for name in ("gero-ms-100", "mma-100100", "ofh-100"):
        pic = raster.raster_block(block_rows(blocks, name), 100, 100, margin=6, line=1.4,
                                  fg=(255, 255, 255), bg=(0, 0, 0), point_colour=None)
        mask = pic.convert("L")
        img.paste((255, 255, 255), (x, 15), mask)
        x += 105
    return img


def logo_picture():
    w, h = LOGO_SIZE
    k = raster.SUPERSAMPLE
    img = Image.new("RGB", (w * k, h * k), (255, 255, 255))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([1 * k, 2 * k, 78 * k, 38 * k], radius=6 * k, fill=BLUE)
    d.text((40 * k, 20 * k), "NURO", fill=(255, 255, 255), font=raster.font(21 * k, bold=True), anchor="mm")
    d.text((84 * k, 8 * k), "KEM", fill=BLUE, font=raster.font(13 * k, bold=True))
    d.text((84 * k, 21 * k), "plus", fill=(200, 30, 30), font=raster.font(14 * k, bold=True))
    return img.resize((w, h), Image.LANCZOS)


def main():
    sumge, blocks, tree_de, tree_en, facts = build()
    write_text(os.path.join(CAT_DIR, "SUMGE.txt"), sumge)
    write_text(os.path.join(CAT_DIR, "DXFS.txt"), library_lines(blocks))
    write_text(os.path.join(CAT_DIR, "TREE.txt"), tree_de)
    write_text(os.path.join(CAT_DIR, "TREEEN.txt"), tree_en)

    icons = [None] * ICON_COUNT
    for index, fact in enumerate(facts):
        d = fact["defn"]
        if fact["preview"] is not None:
            rows = block_rows(blocks, fact["preview"])
            save_image(raster.raster_block(rows, PREVIEW_SIZE, PREVIEW_SIZE, margin=10, line=1.2),
                       os.path.join(JPG_DIR, d["id"] + ".jpg"), "jpeg")
            icons[icon_number(index) - 1] = raster.raster_block(
                rows, ICON_SIZE, ICON_SIZE, margin=1, line=1.3, point_colour=None)
        for lang, key in ((0, "de"), (1, "en")):
            labels = d.get("labels", ["80", "100", "125", "150", "200"])
            dn_list = ", ".join(labels) if d.get("labels") else "80 - 200"
            paras = tender.paragraphs(d, lang, dn_list, "; ".join(fact["dims"]))
            write_bytes(os.path.join(RTF_DIR, "aus-%s_%s.rtf" % (d["id"], key)), tender.rtf_document(paras, lang))
    icons[parts.FALLBACK_ICON - 1] = fallback_icon()
    assert all(i is not None for i in icons)
    for i, icon in enumerate(icons):
        save_image(icon, os.path.join(ICON_DIR, "tree_%02d.png" % i), "png")

    save_image(header_picture(0, blocks), os.path.join(JPG_DIR, "Header_NURO-CAD_de.jpg"), "jpeg")
    save_image(header_picture(1, blocks), os.path.join(JPG_DIR, "Header_NURO-CAD_en.jpg"), "jpeg")
    logo = logo_picture()
    save_image(logo, os.path.join(JPG_DIR, "logo.jpg"), "jpeg")
    save_image(logo, os.path.join(JPG_DIR, "logo.png"), "png")

    sheet = raster.contact_sheet([(n, sk.rows()) for n, sk in blocks.items()])
    save_image(sheet, os.path.join(DOCS_DIR, "catalogue-contact-sheet.png"), "png")
    print("%d definitions, %d blocks, %d catalogue lines" %
          (len(facts), len(blocks), len(sumge)))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the icon of RavoVEV's project files (and of the program): a page with a folded
corner showing a blue pipe tee with an orange valve. Writes one SVG and PNGs of every
size the desktop icon themes use into resources/desktop/icons/.

Usage: python3 tools/icons/make_file_icon.py [OUTPUT_DIR]
Needs Pillow (Debian package python3-pil). The output is committed; run this again only
after changing the drawing below. PNGs are drawn four times larger and scaled down, so
small sizes stay smooth.
"""
import os
import sys

from PIL import Image, ImageDraw

NAME = "application-x-ravovev-project"
SIZES = (16, 24, 32, 48, 64, 128, 256)
SUPERSAMPLE = 4

# The drawing in a 256 x 256 grid: (kind, geometry, fill, outline, outline width).
PAGE = [(48, 16), (168, 16), (208, 56), (208, 240), (48, 240)]
FOLD = [(168, 16), (168, 56), (208, 56)]
SHAPES = [
    ("polygon", PAGE, "#ffffff", "#4a5a6c", 8),
    ("polygon", FOLD, "#d5dde6", "#4a5a6c", 8),
    ("rect", (64, 120, 192, 152), "#1f6fb2", None, 0),   # main pipe
    ("rect", (112, 64, 144, 136), "#1f6fb2", None, 0),   # branch
    ("ellipse", (104, 112, 152, 160), "#e8a317", "#7a4f00", 6),  # valve
    ("rect", (64, 184, 192, 196), "#9aa7b4", None, 0),   # parts list lines
    ("rect", (64, 208, 160, 220), "#9aa7b4", None, 0),
]


def draw_png(size):
    big = size * SUPERSAMPLE
    scale = big / 256.0
    image = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    for kind, geometry, fill, outline, width in SHAPES:
        w = max(1, round(width * scale)) if outline else 0
        if kind == "polygon":
            points = [(x * scale, y * scale) for x, y in geometry]
            draw.polygon(points, fill=fill)
            if outline:
                draw.line(points + [points[0]], fill=outline, width=w, joint="curve")
        else:
            box = [v * scale for v in geometry]
            shape = draw.rectangle if kind == "rect" else draw.ellipse
            shape(box, fill=fill, outline=outline, width=w)
    return image.resize((size, size), Image.LANCZOS)


def svg_text():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">']
    for kind, geometry, fill, outline, width in SHAPES:
        stroke = f' stroke="{outline}" stroke-width="{width}" stroke-linejoin="round"' if outline else ""
        if kind == "polygon":
            points = " ".join(f"{x},{y}" for x, y in geometry)
            lines.append(f'  <polygon points="{points}" fill="{fill}"{stroke}/>')
        elif kind == "rect":
            x1, y1, x2, y2 = geometry
            lines.append(f'  <rect x="{x1}" y="{y1}" width="{x2 - x1}" height="{y2 - y1}" fill="{fill}"{stroke}/>')
        else:
            x1, y1, x2, y2 = geometry
            lines.append(f'  <ellipse cx="{(x1 + x2) / 2:g}" cy="{(y1 + y2) / 2:g}" rx="{(x2 - x1) / 2:g}" '
                         f'ry="{(y2 - y1) / 2:g}" fill="{fill}"{stroke}/>')
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "resources", "desktop", "icons")
    for size in SIZES:
        folder = os.path.join(out, f"{size}x{size}")
        os.makedirs(folder, exist_ok=True)
        draw_png(size).save(os.path.join(folder, NAME + ".png"), optimize=True)
    os.makedirs(os.path.join(out, "scalable"), exist_ok=True)
    with open(os.path.join(out, "scalable", NAME + ".svg"), "w", encoding="utf-8", newline="\n") as f:
        f.write(svg_text())


if __name__ == "__main__":
    main()

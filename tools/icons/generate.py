#!/usr/bin/env python3
"""Draws the window's icons into resources/icons/<objectName>.png (and <name>@2x.png):

  actions and tool buttons of the main window   24 px (48 px @2x)
  junction list pictures                        32 px: junction_complete, junction_incomplete
  zoom glyphs of the drawing panel              16 px: Z_MINUS, Z_PLUS, Z_RESET
  rotation bar and quarter turn                 24 px: btnRotDialog, btnRotPlus, btnRotMinus, BitBtn4
  junction copy button (the other two junction buttons show the menu commands' icons)
                                                24 px: BitBtn3
  language pictures of the start page           48 x 32 px: imgGerman, imgEnglish

Every picture is drawn on a 24-unit grid at eight times its size and scaled down, so the
lines stay crisp at 16 and 24 px. One palette: mid-tone fills with a dark outline and a
light paper colour, readable on light and dark themes alike. The output is the same
from run to run. Run from anywhere: python3 tools/icons/generate.py
"""
import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "resources", "icons")

try:
    from PIL import Image, ImageDraw, ImageFilter, ImageFont
except ImportError:
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    sys.exit("generate.py needs Pillow: apt-get install -y python3-pil")

FONT = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"

INK = (46, 56, 68, 255)        # outlines
PAPER = (250, 251, 252, 255)   # pages, lenses
BLUE = (39, 110, 196, 255)
DARKBLUE = (24, 70, 140, 255)
GREEN = (36, 150, 72, 255)
RED = (210, 52, 44, 255)
ORANGE = (232, 140, 30, 255)
YELLOW = (246, 196, 48, 255)
GREY = (120, 132, 146, 255)
TEAL = (22, 140, 150, 255)
BROWN = (150, 96, 48, 255)

HALO = (236, 240, 244, 190)  # light rim around every shape

SS = 8  # supersampling factor


class Pen:
    """Draws on a unit grid (default 24 x 24 units) at SS pixels per unit and per output pixel."""

    def __init__(self, width_px, height_px=None, units=24):
        height_px = height_px or width_px
        self.px = (width_px, height_px)
        self.k = width_px * SS / units
        self.img = Image.new("RGBA", (width_px * SS, height_px * SS), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def p(self, pts):
        return [(x * self.k, y * self.k) for x, y in pts]

    def w(self, width):
        return max(1, round(width * self.k))

    def rect(self, x0, y0, x1, y1, fill=None, outline=INK, width=1.5, radius=0.0):
        box = [x0 * self.k, y0 * self.k, x1 * self.k, y1 * self.k]
        self.d.rounded_rectangle(box, radius=radius * self.k, fill=fill, outline=outline,
                                 width=self.w(width) if outline else 0)

    def poly(self, pts, fill=None, outline=INK, width=1.5):
        pts = self.p(pts)
        if fill:
            self.d.polygon(pts, fill=fill)
        if outline:
            self.d.line(pts + [pts[0]], fill=outline, width=self.w(width), joint="curve")

    def line(self, pts, color=INK, width=1.5):
        self.d.line(self.p(pts), fill=color, width=self.w(width), joint="curve")
        r = width * self.k / 2  # round caps
        for x, y in (pts[0], pts[-1]):
            self.d.ellipse([x * self.k - r, y * self.k - r, x * self.k + r, y * self.k + r], fill=color)

    def circle(self, cx, cy, r, fill=None, outline=INK, width=1.5):
        box = [(cx - r) * self.k, (cy - r) * self.k, (cx + r) * self.k, (cy + r) * self.k]
        self.d.ellipse(box, fill=fill, outline=outline, width=self.w(width) if outline else 0)

    def arc(self, cx, cy, r, start, end, color=INK, width=2.0):
        box = [(cx - r) * self.k, (cy - r) * self.k, (cx + r) * self.k, (cy + r) * self.k]
        self.d.arc(box, start, end, fill=color, width=self.w(width))

    def arrow_head(self, x, y, angle_deg, size=3.5, color=INK):
        a = math.radians(angle_deg)
        tip = (x + math.cos(a) * size * 0.6, y + math.sin(a) * size * 0.6)
        left = (x + math.cos(a + 2.4) * size, y + math.sin(a + 2.4) * size)
        right = (x + math.cos(a - 2.4) * size, y + math.sin(a - 2.4) * size)
        self.d.polygon(self.p([tip, left, right]), fill=color)

    def text(self, x, y, s, size, color=INK, anchor="mm"):
        font = ImageFont.truetype(FONT, round(size * self.k))
        self.d.text((x * self.k, y * self.k), s, font=font, fill=color, anchor=anchor)

    def image(self):
        # A thin light halo under everything: invisible on a light background, it keeps
        # dark outlines and glyphs readable on a dark one.
        alpha = self.img.getchannel("A")
        grown = alpha.filter(ImageFilter.MaxFilter(2 * (SS * 3 // 4) + 1))  # about 0.75 px
        halo = Image.new("RGBA", self.img.size, HALO)
        halo.putalpha(grown.point(lambda a: a * HALO[3] // 255))
        return Image.alpha_composite(halo, self.img).resize(self.px, Image.LANCZOS)


# ------------------------------------------------------------------ building blocks

def page(g, fill=PAPER, fold=True):
    g.poly([(5, 2), (15, 2), (19, 6), (19, 22), (5, 22)], fill=fill)
    if fold:
        g.poly([(15, 2), (15, 6), (19, 6)], fill=(210, 216, 224, 255))


def text_lines(g, x0, x1, ys, color=GREY):
    for y in ys:
        g.line([(x0, y), (x1, y)], color=color, width=1.2)


def badge_plus(g, cx=18, cy=18, color=GREEN):
    g.circle(cx, cy, 5, fill=color, outline=PAPER, width=1.2)
    g.line([(cx - 2.6, cy), (cx + 2.6, cy)], color=PAPER, width=1.6)
    g.line([(cx, cy - 2.6), (cx, cy + 2.6)], color=PAPER, width=1.6)


def badge_minus(g, cx=18, cy=18, color=RED):
    g.circle(cx, cy, 5, fill=color, outline=PAPER, width=1.2)
    g.line([(cx - 2.6, cy), (cx + 2.6, cy)], color=PAPER, width=1.6)


def badge_cross(g, cx=18, cy=18, color=RED):
    g.circle(cx, cy, 5, fill=color, outline=PAPER, width=1.2)
    g.line([(cx - 2, cy - 2), (cx + 2, cy + 2)], color=PAPER, width=1.6)
    g.line([(cx - 2, cy + 2), (cx + 2, cy - 2)], color=PAPER, width=1.6)


def pencil(g, x=12, y=20, color=ORANGE):
    g.poly([(x, y), (x + 1, y - 3.5), (x + 9, y - 11.5), (x + 11.5, y - 9), (x + 3.5, y - 1)], fill=color, width=1.2)
    g.poly([(x, y), (x + 1, y - 3.5), (x + 3.5, y - 1)], fill=INK, outline=None)


def floppy(g, x=3, y=3, s=18, fill=BLUE):
    k = s / 18
    g.poly([(x, y), (x + 15 * k, y), (x + 18 * k, y + 3 * k), (x + 18 * k, y + 18 * k), (x, y + 18 * k)], fill=fill)
    g.rect(x + 4 * k, y + 1.2 * k, x + 13 * k, y + 6 * k, fill=PAPER, width=1.0)
    g.rect(x + 3 * k, y + 10 * k, x + 15 * k, y + 17 * k, fill=PAPER, width=1.0)


def folder(g, fill=YELLOW):
    g.poly([(2, 6), (9, 6), (11, 8), (21, 8), (21, 20), (2, 20)], fill=(214, 160, 30, 255))
    g.poly([(2, 20), (5, 11), (23, 11), (21, 20)], fill=fill)


def magnifier(g, cx=10, cy=10, r=6.5):
    g.line([(cx + r * 0.72, cy + r * 0.72), (21, 21)], color=INK, width=3.2)
    g.circle(cx, cy, r, fill=(224, 238, 252, 255), outline=INK, width=1.8)


def node(g, cx=12, cy=12, fill=BLUE):
    """A junction: three pipe stubs meeting at a fitting."""
    for (x, y) in ((cx - 9, cy), (cx + 9, cy), (cx, cy + 9)):
        g.line([(cx, cy), (x, y)], color=INK, width=4.2)
        g.line([(cx, cy), (x, y)], color=GREY, width=2.2)
    g.circle(cx, cy, 4.2, fill=fill, outline=INK, width=1.4)


def curved_arrow(g, cx, cy, r, start, end, clockwise, color=INK, width=2.2):
    g.arc(cx, cy, r, start, end, color=color, width=width)
    a = math.radians(end if clockwise else start)
    hx, hy = cx + r * math.cos(a), cy + r * math.sin(a)
    direction = (end + 90) if clockwise else (start - 90)
    g.arrow_head(hx, hy, direction, size=4.0, color=color)


def person_form(g):
    g.rect(4, 3, 20, 22, fill=PAPER, radius=1.5)
    g.rect(8, 1.5, 16, 5, fill=GREY, width=1.0, radius=1)
    g.circle(8.5, 10, 1.2, fill=BLUE, outline=None)
    g.circle(8.5, 14.5, 1.2, fill=BLUE, outline=None)
    g.circle(8.5, 19, 1.2, fill=BLUE, outline=None)
    text_lines(g, 11, 17, [10, 14.5, 19])


def book(g, fill=TEAL):
    g.rect(4, 2, 20, 22, fill=fill, radius=1.2)
    g.rect(6.5, 2, 8, 22, fill=DARKBLUE, outline=None)
    g.rect(10, 6, 18, 10, fill=PAPER, width=1.0)


# ------------------------------------------------------------------ the icons

def act_new(g):
    page(g)
    badge_plus(g, 17, 17)


def act_open(g):
    folder(g)


def act_save(g):
    floppy(g)


def act_save_as(g):
    floppy(g, 1, 1, 17)
    pencil(g, 11, 22)


def act_project_data(g):
    person_form(g)


def act_pdf(g):
    page(g)
    g.rect(2, 12, 16, 19, fill=RED, outline=None, radius=1)
    g.text(9, 15.6, "PDF", 6.2, color=PAPER)


def act_excel(g):
    g.rect(3, 3, 21, 21, fill=PAPER, radius=1.5)
    for x in (9, 15):
        g.line([(x, 3.5), (x, 20.5)], color=GREY, width=0.9)
    for y in (9, 15):
        g.line([(3.5, y), (20.5, y)], color=GREY, width=0.9)
    g.rect(1.5, 8, 12, 19, fill=GREEN, outline=None, radius=1.2)
    g.text(6.8, 13.6, "X", 9, color=PAPER)


def act_tender(g):
    page(g)
    text_lines(g, 7.5, 16.5, [8, 11, 14, 17, 20])
    g.line([(7.5, 8), (12, 8)], color=BLUE, width=1.6)


def act_export_jpg(g):
    g.rect(2, 4, 22, 20, fill=(200, 228, 250, 255), radius=1.5)
    g.circle(16.5, 9, 2.2, fill=YELLOW, outline=None)
    g.poly([(3, 19), (9, 10), (14, 16), (16.5, 13.5), (21, 19)], fill=GREEN, outline=None)
    g.rect(2, 4, 22, 20, fill=None, radius=1.5)


def act_save_picture(g):
    """"Bild speichern unter...": the picture with a disk in front."""
    g.rect(5, 2, 23, 16, fill=(200, 228, 250, 255), radius=1.5)
    g.circle(18.5, 6, 1.8, fill=YELLOW, outline=None)
    g.poly([(6, 15), (11, 8), (15, 12.5), (17, 10.5), (22, 15)], fill=GREEN, outline=None)
    g.rect(5, 2, 23, 16, fill=None, radius=1.5)
    floppy(g, 1, 10, 13)


def act_export_dxf(g):
    # A drawing sheet with a pipe run, a joint and its dimension line: the junction as
    # a CAD drawing.
    g.rect(2, 3, 22, 21, fill=PAPER, radius=1.5)
    g.line([(5, 11), (19, 11)], color=BLUE, width=2.2)
    g.circle(12, 11, 2.4, fill=RED, outline=None)
    g.line([(5, 17), (19, 17)], color=GREY, width=1.1)
    g.line([(5, 14.5), (5, 19)], color=GREY, width=1.1)
    g.line([(19, 14.5), (19, 19)], color=GREY, width=1.1)
    g.arrow_head(5.2, 17, 180, size=2.6, color=GREY)
    g.arrow_head(18.8, 17, 0, size=2.6, color=GREY)


def act_new_junction(g):
    node(g, 10, 9)
    badge_plus(g, 18, 18)


def act_delete_junction(g):
    node(g, 10, 9)
    badge_cross(g, 18, 18)


def copy_junction(g):
    """The junction button "Kopieren P.": a second junction behind the first."""
    node(g, 14.5, 12.5, fill=GREY)
    node(g, 9.5, 7.5)


def act_rename_junction(g):
    node(g, 10, 8)
    pencil(g, 11, 23)


def act_exit(g):
    g.rect(4, 2, 15, 22, fill=BROWN, radius=1)
    g.circle(12.5, 12.5, 0.9, fill=YELLOW, outline=None)
    g.line([(13, 12), (21, 12)], color=RED, width=2.4)
    g.arrow_head(21, 12, 0, size=4.4, color=RED)


def act_undo(g):
    curved_arrow(g, 12, 13, 7.5, 200, 380, clockwise=False, color=BLUE, width=2.8)


def act_redo(g):
    # The undo arrow mirrored left to right.
    curved_arrow(g, 12, 13, 7.5, 160, 340, clockwise=True, color=BLUE, width=2.8)


def act_zoom_all(g):
    for (x, y, dx, dy) in ((2, 2, 1, 1), (22, 2, -1, 1), (2, 22, 1, -1), (22, 22, -1, -1)):
        g.line([(x, y + 5 * dy), (x, y), (x + 5 * dx, y)], color=BLUE, width=2.0)
    g.circle(11, 11, 4.8, fill=(224, 238, 252, 255), outline=INK, width=1.6)
    g.line([(14.5, 14.5), (19, 19)], color=INK, width=2.8)


def act_window(g):
    for x0, y0, x1, y1 in ((2, 2, 9, 2), (13, 2, 20, 2), (2, 2, 2, 8), (2, 12, 2, 18)):
        g.line([(x0, y0), (x1, y1)], color=BLUE, width=1.6)
    magnifier(g, 13, 13, 5.5)


def zoom_in(g):
    magnifier(g)
    g.line([(7, 10), (13, 10)], color=INK, width=1.8)
    g.line([(10, 7), (10, 13)], color=INK, width=1.8)


def zoom_out(g):
    magnifier(g)
    g.line([(7, 10), (13, 10)], color=INK, width=1.8)


def kiiras(g):
    g.rect(3, 2, 21, 22, fill=PAPER, radius=1.5)
    for y in (6, 10, 14, 18):
        g.circle(7, y, 1.2, fill=TEAL, outline=None)
        g.line([(10, y), (18, y)], color=GREY, width=1.2)


def sum_sum(g):
    g.text(12, 12.5, "\u03a3", 18, color=BLUE)


def help_icon(g):
    g.circle(12, 12, 10, fill=BLUE, outline=DARKBLUE, width=1.4)
    g.text(12, 12.8, "?", 15, color=PAPER)


def info_icon(g):
    g.circle(12, 12, 10, fill=BLUE, outline=DARKBLUE, width=1.4)
    g.text(12, 12.8, "i", 15, color=PAPER)


def register_icon(g):
    page(g)
    g.text(12, 15, ".nuro", 5.2, color=BLUE)


def manual(g):
    book(g)


def manual_open(g):
    g.poly([(1, 5), (11.5, 7), (11.5, 21), (1, 19)], fill=PAPER)
    g.poly([(23, 5), (12.5, 7), (12.5, 21), (23, 19)], fill=PAPER)
    text_lines(g, 3.5, 9.5, [10, 13, 16])
    text_lines(g, 14.5, 20.5, [10, 13, 16])


def manual_save(g):
    book(g)
    floppy(g, 11, 11, 12, fill=BLUE)


def delete_icon(g):
    g.line([(5, 5), (19, 19)], color=RED, width=4.0)
    g.line([(5, 19), (19, 5)], color=RED, width=4.0)


def rotation_bar(g):
    g.rect(6, 6, 14, 14, fill=(200, 228, 250, 255), width=1.3)
    curved_arrow(g, 12, 12, 9, 200, 340, clockwise=True, color=BLUE, width=2.4)


def rotate(g):
    curved_arrow(g, 12, 12, 8, 120, 390, clockwise=True, color=BLUE, width=2.6)


def mirror_h(g):
    g.line([(12, 1.5), (12, 22.5)], color=GREY, width=1.2)
    g.poly([(10, 5), (10, 19), (2, 19)], fill=BLUE)
    g.poly([(14, 5), (14, 19), (22, 19)], fill=PAPER)


def mirror_v(g):
    g.line([(1.5, 12), (22.5, 12)], color=GREY, width=1.2)
    g.poly([(5, 10), (19, 10), (19, 2)], fill=BLUE)
    g.poly([(5, 14), (19, 14), (19, 22)], fill=PAPER)


def reference(g):
    g.line([(4, 20), (4, 8)], color=INK, width=1.3)
    g.line([(20, 20), (20, 8)], color=INK, width=1.3)
    g.line([(6, 11), (18, 11)], color=INK, width=1.3)
    g.arrow_head(5, 11, 180, 3.2)
    g.arrow_head(19, 11, 0, 3.2)
    g.circle(4, 20, 2.6, fill=RED, outline=INK, width=1.0)


def print_icon(g):
    g.rect(6, 2, 18, 9, fill=PAPER, width=1.2)
    g.rect(2, 8, 22, 17, fill=GREY, radius=1.5)
    g.rect(6, 13, 18, 22, fill=PAPER, width=1.2)
    text_lines(g, 8, 16, [16.5, 19])


def show_connect(g):
    g.line([(3, 12), (21, 12)], color=GREY, width=3.0)
    for x in (5, 12, 19):
        g.circle(x, 12, 3.0, fill=RED, outline=INK, width=1.2)


def show_elem_id(g):
    g.circle(12, 12, 9.5, fill=PAPER, outline=INK, width=1.4)
    g.text(12, 12.6, "12", 10, color=BLUE)


def messuring(g):
    g.line([(3, 6), (3, 20)], color=INK, width=1.4)
    g.line([(21, 6), (21, 20)], color=INK, width=1.4)
    g.line([(5, 13), (19, 13)], color=BLUE, width=1.6)
    g.arrow_head(4.5, 13, 180, 4.0, color=BLUE)
    g.arrow_head(19.5, 13, 0, 4.0, color=BLUE)
    g.text(12, 8, "mm", 6, color=INK)


def bigger(g):
    g.text(9, 14, "1", 17, color=BLUE)
    g.poly([(15, 10), (19.5, 4), (24, 10)], fill=GREEN, outline=None)


def smaller(g):
    g.text(9, 15, "1", 11, color=BLUE)
    g.poly([(15, 14), (19.5, 20), (24, 14)], fill=RED, outline=None)


def junction_complete(g):
    node(g, 12, 10, fill=GREEN)
    g.circle(18, 18, 5.2, fill=GREEN, outline=PAPER, width=1.2)
    g.line([(15.5, 18), (17.4, 20), (20.8, 16)], color=PAPER, width=1.7)


def junction_incomplete(g):
    node(g, 12, 10, fill=ORANGE)
    g.circle(18, 18, 5.2, fill=RED, outline=PAPER, width=1.2)
    g.line([(18, 15.2), (18, 18.6)], color=PAPER, width=1.8)
    g.circle(18, 21, 0.9, fill=PAPER, outline=None)


def z_plus(g):
    g.line([(5, 12), (19, 12)], color=INK, width=3.2)
    g.line([(12, 5), (12, 19)], color=INK, width=3.2)


def z_minus(g):
    g.line([(5, 12), (19, 12)], color=INK, width=3.2)


def z_reset(g):
    g.rect(5, 5, 19, 19, fill=None, outline=INK, width=2.4)
    g.circle(12, 12, 2.2, fill=INK, outline=None)


def rot_dialog(g):
    g.arc(12, 14, 9, 180, 360, color=INK, width=1.6)
    g.line([(3, 14), (21, 14)], color=INK, width=1.6)
    g.line([(12, 14), (18.5, 7.5)], color=BLUE, width=2.0)
    g.text(9, 9.5, "\u00b0", 10, color=BLUE)


def rot_plus(g):
    curved_arrow(g, 12, 13, 7.5, 200, 380, clockwise=False, color=BLUE, width=2.6)
    g.text(12, 14, "+", 10, color=INK)


def rot_minus(g):
    curved_arrow(g, 12, 13, 7.5, 160, 340, clockwise=True, color=BLUE, width=2.6)
    g.text(12, 14, "\u2212", 10, color=INK)


def quarter_turn(g):
    g.rect(4, 12, 12, 20, fill=PAPER, width=1.3)
    g.rect(12, 4, 20, 12, fill=(200, 228, 250, 255), width=1.3)
    curved_arrow(g, 12, 12, 7, 180, 270, clockwise=True, color=BLUE, width=2.2)


def flag_german(g):
    for i, color in enumerate(((20, 20, 20, 255), (221, 0, 0, 255), (255, 206, 0, 255))):
        g.rect(0, 2 + i * 28 / 3, 48, 2 + (i + 1) * 28 / 3, fill=color, outline=None)
    g.rect(0.5, 2, 47.5, 30, fill=None, outline=INK, width=1.0)


def flag_english(g):
    blue, red, white = (1, 33, 105, 255), (200, 16, 46, 255), (255, 255, 255, 255)
    g.rect(0, 2, 48, 30, fill=blue, outline=None)
    g.line([(0, 2), (48, 30)], color=white, width=6)
    g.line([(0, 30), (48, 2)], color=white, width=6)
    g.line([(0, 2), (48, 30)], color=red, width=2)
    g.line([(0, 30), (48, 2)], color=red, width=2)
    g.rect(19, 2, 29, 30, fill=white, outline=None)
    g.rect(0, 11, 48, 21, fill=white, outline=None)
    g.rect(21, 2, 27, 30, fill=red, outline=None)
    g.rect(0, 13, 48, 19, fill=red, outline=None)
    g.rect(0.5, 2, 47.5, 30, fill=None, outline=INK, width=1.0)


# name → (drawing, size in px, width of the unit grid)
ICONS = {
    "actNew": act_new, "actOpen": act_open, "actSave": act_save, "actSaveAs": act_save_as,
    "actProjectData": act_project_data, "actPDF": act_pdf, "mnuPDF": act_pdf, "actExcel": act_excel,
    "actTender": act_tender, "actExportJpg": act_export_jpg, "actSavePicture": act_save_picture, "actExportDxf": act_export_dxf,
    "actNewJunction": act_new_junction,
    "actDeleteJunction": act_delete_junction, "actRenameJunction": act_rename_junction, "actExit": act_exit,
    "actUndo": act_undo, "actRedo": act_redo, "actZoomAll": act_zoom_all, "actWindow": act_window, "mnuVergrossern1": zoom_in,
    "mnuVerkleinern": zoom_out, "Kiiras1": kiiras, "mnuSumSum": sum_sum, "actHelp": help_icon,
    "actHelpTool": help_icon, "actInfo": info_icon, "actRegister": register_icon, "actManual": manual,
    "actManualOpen": manual_open, "actManualSave": manual_save, "actDelete": delete_icon,
    "actRotationBar": rotation_bar, "actDrehen": rotate, "actMirrorH": mirror_h, "actMirrorV": mirror_v,
    "actReference": reference, "actPrint": print_icon, "tbShowConnect": show_connect,
    "tbShowElemId": show_elem_id, "tbMessuring": messuring, "tbBigger": bigger, "tbSmaller": smaller,
    "btnRotDialog": rot_dialog, "btnRotPlus": rot_plus, "btnRotMinus": rot_minus, "BitBtn4": quarter_turn,
    "BitBtn3": copy_junction,
}
SIZES = {name: (24, 24, 24) for name in ICONS}
ICONS.update({"junction_complete": junction_complete, "junction_incomplete": junction_incomplete,
              "Z_PLUS": z_plus, "Z_MINUS": z_minus, "Z_RESET": z_reset,
              "imgGerman": flag_german, "imgEnglish": flag_english})
SIZES.update({"junction_complete": (32, 32, 24), "junction_incomplete": (32, 32, 24),
              "Z_PLUS": (16, 16, 24), "Z_MINUS": (16, 16, 24), "Z_RESET": (16, 16, 24),
              "imgGerman": (48, 32, 48), "imgEnglish": (48, 32, 48)})


def render(draw, width, height, units, scale):
    g = Pen(width * scale, height * scale, units)
    draw(g)
    return g.image()


def contact_sheet(path):
    """Every icon at 16 and 24 px on a light and a dark background, four icons a row."""
    names = sorted(ICONS)
    cell, per_row = 40, 4
    rows = (len(names) + per_row - 1) // per_row
    sheet = Image.new("RGBA", (cell * 4 * per_row, cell * rows), (255, 255, 255, 255))
    d = ImageDraw.Draw(sheet)
    for i, name in enumerate(names):
        row, x0 = i // per_row, (i % per_row) * 4 * cell
        for col, (bg, px) in enumerate((((240, 240, 240), 16), ((240, 240, 240), 24), ((45, 45, 48), 16), ((45, 45, 48), 24))):
            x = x0 + col * cell
            d.rectangle([x, row * cell, x + cell - 1, row * cell + cell - 1], fill=bg)
            w, h, units = SIZES[name]
            k = px / max(w, h)
            im = render(ICONS[name], max(1, round(w * k)), max(1, round(h * k)), units, 1)
            sheet.alpha_composite(im, (x + (cell - im.width) // 2, row * cell + (cell - im.height) // 2))
    sheet = sheet.resize((sheet.width * 2, sheet.height * 2), Image.NEAREST)
    sheet.convert("RGB").save(path)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, draw in ICONS.items():
        w, h, units = SIZES[name]
        render(draw, w, h, units, 1).save(os.path.join(OUT, name + ".png"), optimize=True)
        render(draw, w, h, units, 2).save(os.path.join(OUT, name + "@2x.png"), optimize=True)
    if len(sys.argv) > 1:
        contact_sheet(sys.argv[1])
    print(f"{len(ICONS)} icons written to {os.path.relpath(OUT, ROOT)}/")


if __name__ == "__main__":
    main()

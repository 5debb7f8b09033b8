"""A simple raster of symbol blocks: the entity rows of a block, as they stand in the
symbol library, drawn into a Pillow image. Kept apart from everything else so that
the program's own renderer can take over the pictures later.
"""
import math
import os

from PIL import Image, ImageDraw, ImageFont

SUPERSAMPLE = 4
FONT_DIR = "/usr/share/fonts/truetype/liberation2"


def font(size, bold=False):
    """Liberation Sans (Debian package fonts-liberation2), else Pillow's built-in font."""
    name = "LiberationSans-Bold.ttf" if bold else "LiberationSans-Regular.ttf"
    path = os.path.join(FONT_DIR, name)
    if os.path.exists(path):
        return ImageFont.truetype(path, size)
    return ImageFont.load_default()


def parse_rows(rows):
    """Drawing entities and connection points of a block's entity rows."""
    shapes, points = [], []
    for row in rows:
        f = row.split(";")
        kind = f[0]
        num = [float(v) if v else 0.0 for v in f[2:]]
        if kind == "LINE":
            shapes.append(("LINE", num[0], num[1], num[3], num[4]))
        elif kind == "CIRCLE":
            shapes.append(("CIRCLE", num[0], num[1], num[3]))
        elif kind == "ARC":
            shapes.append(("ARC", num[0], num[1], num[3], num[4], num[5]))
        elif kind == "POINT" and f[1].upper().startswith("NURO-"):
            points.append((num[0], num[1]))
    return shapes, points


def bounds(shapes, points):
    xs, ys = [], []
    for s in shapes:
        if s[0] == "LINE":
            xs += [s[1], s[3]]
            ys += [s[2], s[4]]
        else:
            xs += [s[1] - s[3], s[1] + s[3]]
            ys += [s[2] - s[3], s[2] + s[3]]
    for x, y in points:
        xs.append(x)
        ys.append(y)
    return min(xs), min(ys), max(xs), max(ys)


def raster_block(rows, width, height, margin=8, line=1.0, fg=(0, 0, 0), bg=(255, 255, 255),
                 point_colour=(200, 0, 0), point_radius=2.5, world_box=None):
    """The block drawn to fit width x height pixels, y up, true proportions.
    world_box fixes the world window (minx, miny, maxx, maxy) instead of fitting."""
    shapes, points = parse_rows(rows)
    minx, miny, maxx, maxy = world_box or bounds(shapes, points)
    k = SUPERSAMPLE
    W, H = width * k, height * k
    img = Image.new("RGB", (W, H), bg)
    d = ImageDraw.Draw(img)
    span = max(maxx - minx, maxy - miny, 1.0)
    scale = (min(W, H) - 2 * margin * k) / span
    cx, cy = (minx + maxx) / 2, (miny + maxy) / 2

    def px(x, y):
        return (W / 2 + (x - cx) * scale, H / 2 - (y - cy) * scale)

    lw = max(1, round(line * k))
    for s in shapes:
        if s[0] == "LINE":
            d.line([px(s[1], s[2]), px(s[3], s[4])], fill=fg, width=lw)
        else:
            x0, y0 = px(s[1] - s[3], s[2] + s[3])
            x1, y1 = px(s[1] + s[3], s[2] - s[3])
            if s[0] == "CIRCLE":
                d.ellipse([x0, y0, x1, y1], outline=fg, width=lw)
            else:
                # counter-clockwise from a1 to a2 with y up is clockwise from -a2 to -a1 with y down
                d.arc([x0, y0, x1, y1], -s[5], -s[4], fill=fg, width=lw)
    if point_colour is not None:
        r = point_radius * k
        for x, y in points:
            X, Y = px(x, y)
            d.ellipse([X - r, Y - r, X + r, Y + r], fill=point_colour)
    return img.resize((width, height), Image.LANCZOS)


def save_jpeg(img, path):
    """Fixed encoder settings, no metadata: the same picture gives the same bytes."""
    img.save(path, "JPEG", quality=90, subsampling=0, optimize=False, progressive=False)


def save_png(img, path):
    img.save(path, "PNG", optimize=False)


def contact_sheet(blocks, columns=12, cell=(170, 150)):
    """Every block in its own cell with its name below; blocks is [(name, rows)]."""
    cw, ch = cell
    rows_n = math.ceil(len(blocks) / columns)
    sheet = Image.new("RGB", (columns * cw, rows_n * ch), (255, 255, 255))
    d = ImageDraw.Draw(sheet)
    f = font(11)
    for i, (name, rows) in enumerate(blocks):
        x, y = (i % columns) * cw, (i // columns) * ch
        pic = raster_block(rows, cw - 10, ch - 26, margin=4, line=0.8, point_radius=2.0)
        sheet.paste(pic, (x + 5, y + 4))
        d.rectangle([x, y, x + cw - 1, y + ch - 1], outline=(205, 205, 205))
        d.text((x + 6, y + ch - 20), name, fill=(0, 0, 120), font=f)
    return sheet

"""Plane drawing helpers for the symbol blocks.

A Sketch collects the entities of one symbol block in millimetres (y up, origin on the
part's axis): body lines, arcs and circles on the layer "NUROEGY", connection points
as POINT rows and switched-off points as ROINT rows on "NURO-<word>-DN<label>" layers.
The helpers draw the recurring features of ductile-iron fittings: pipe walls, sockets,
spigots, flanges, plain ends and break marks.
"""
import math

# Connection kind code -> layer word.
LAYER_WORD = {
    "M": "MUFFE", "S": "SPITZE", "F": "FLANSCH", "G": "GUSS", "P": "PVC", "H": "PEHD",
    "STOPPEHD": "STOPPEHD", "STOPPVC": "STOPPVC", "STOPGUSS": "STOPGUSS",
    "B": "BEIDE", "C": "TAV",
}

# Outside diameters of ductile-iron pipe, PVC pipe; flange outside diameters (PN 16),
# flange thickness and socket depth, all by DN.
OD_IRON = {80: 98, 100: 118, 125: 144, 150: 170, 200: 222}
OD_PVC = {80: 90, 100: 110, 125: 140, 150: 160, 200: 225}
FLANGE_OD = {25: 115, 32: 140, 50: 165, 80: 200, 100: 220, 125: 250, 150: 285, 200: 340}
FLANGE_T = {80: 20, 100: 20, 125: 22, 150: 22, 200: 24}
SOCKET_DEPTH = {80: 85, 100: 90, 125: 95, 150: 100, 200: 110}
# Outlet sizes of the tapping saddle: inch text -> (DN, outside diameter).
OUTLETS = {'1"': (25, 33), '1 1/4"': (32, 42), '2"': (50, 60)}


def dn_of(label):
    """Nominal diameter of a point label: '100(DA125)' -> 100."""
    return int(label.split("(")[0].strip())


def da_of(label):
    """Outside diameter named in a label, or None: '100(DA125)' -> 125."""
    if "(DA" not in label:
        return None
    return int(label.split("(DA")[1].rstrip(")"))


def socket_width(od):
    return od + 44 + round(0.1 * od)


def fmt(value):
    """Number text of the library: integer form when whole, else one decimal."""
    v = round(value, 1)
    if abs(v) < 0.05:
        return "0"
    if abs(v - round(v)) < 1e-9:
        return str(int(round(v)))
    return "%.1f" % v


class V:
    """A plane vector."""
    __slots__ = ("x", "y")

    def __init__(self, x, y):
        self.x = float(x)
        self.y = float(y)

    def __add__(self, o):
        return V(self.x + o.x, self.y + o.y)

    def __sub__(self, o):
        return V(self.x - o.x, self.y - o.y)

    def __mul__(self, k):
        return V(self.x * k, self.y * k)

    __rmul__ = __mul__

    def __neg__(self):
        return V(-self.x, -self.y)

    def perp(self):
        """Turned a quarter turn counter-clockwise."""
        return V(-self.y, self.x)

    def unit(self):
        d = math.hypot(self.x, self.y)
        return V(self.x / d, self.y / d)

    def length(self):
        return math.hypot(self.x, self.y)


def polar(length, degrees):
    a = math.radians(degrees)
    return V(length * math.cos(a), length * math.sin(a))


def intersect(p, u, q, w):
    """Intersection of the line p + t u with the line q + s w."""
    det = u.x * (-w.y) - u.y * (-w.x)
    if abs(det) < 1e-12:
        return None
    dx, dy = q.x - p.x, q.y - p.y
    t = (dx * (-w.y) - dy * (-w.x)) / det
    return p + u * t


class Sketch:
    def __init__(self):
        self.entities = []   # ("LINE", x1, y1, x2, y2) | ("ARC", cx, cy, r, a1, a2) | ("CIRCLE", cx, cy, r)
        self.points = []     # (kind, label, x, y): active connection points in order
        self.roints = []     # (kind, label, x, y): switched-off points

    # --- raw entities -------------------------------------------------------------
    def line(self, a, b):
        self.entities.append(("LINE", a.x, a.y, b.x, b.y))

    def polyline(self, pts, closed=False):
        for a, b in zip(pts, pts[1:]):
            self.line(a, b)
        if closed:
            self.line(pts[-1], pts[0])

    def circle(self, c, r):
        self.entities.append(("CIRCLE", c.x, c.y, r))

    def arc(self, c, r, a1, a2):
        self.entities.append(("ARC", c.x, c.y, r, a1 % 360, a2 % 360))

    def point(self, kind, label, p):
        """A connection point; coordinates must be whole millimetres."""
        assert abs(p.x - round(p.x)) < 1e-9 and abs(p.y - round(p.y)) < 1e-9, (kind, label, p.x, p.y)
        self.points.append((kind, label, int(round(p.x)), int(round(p.y))))

    def roint(self, kind, label, p):
        self.roints.append((kind, label, int(round(p.x)), int(round(p.y))))

    # --- features -----------------------------------------------------------------
    def rect_along(self, a, b, half):
        """Rectangle around the axis segment a-b, reaching half to either side."""
        n = (b - a).unit().perp() * half
        self.polyline([a + n, b + n, b - n, a - n], closed=True)

    def walls(self, a, b, od):
        """Pipe walls: two lines od apart along the axis segment a-b."""
        if (b - a).length() < 0.5:
            return
        n = (b - a).unit().perp() * (od / 2)
        self.line(a + n, b + n)
        self.line(a - n, b - n)

    def cone(self, a, b, od_a, od_b):
        n = (b - a).unit().perp()
        self.line(a + n * (od_a / 2), b + n * (od_b / 2))
        self.line(a - n * (od_a / 2), b - n * (od_b / 2))

    def cross(self, p, u, half):
        n = u.perp() * half
        self.line(p + n, p - n)

    def break_mark(self, p, u, od):
        """Zig-zag across a pipe that continues beyond the drawing."""
        n = u.perp()
        h = od / 2
        self.polyline([p - n * h, p - u * 12 - n * (h / 3), p + u * 12 + n * (h / 3), p + n * h])

    def end(self, kind, label, p, u, od):
        """Draws the end of kind at connection point p, facing outward along u, and
        registers the point. Returns the axis point where the pipe body starts."""
        dn = dn_of(label)
        self.point(kind, label, p)
        inward = -u
        if kind in ("M", "B"):
            depth = SOCKET_DEPTH.get(dn, 90)
            sw = socket_width(od)
            q = p + inward * depth
            self.rect_along(p, q, sw / 2)
            if kind == "B":
                self.rect_along(p + inward * 8, q - inward * 8, sw / 2 - 9)
            else:
                self.cross(p + inward * 14, u, od / 2 + 7)   # gasket seat
            return q
        if kind == "S":
            q = p + inward * 12
            n = u.perp()
            self.line(q + n * (od / 2), p + n * (od / 2 - 5))
            self.line(q - n * (od / 2), p - n * (od / 2 - 5))
            self.cross(p, u, od / 2 - 5)
            return q
        if kind == "F":
            t = FLANGE_T.get(dn, 20)
            q = p + inward * t
            self.rect_along(p, q, FLANGE_OD[dn] / 2)
            hub = q + inward * 14
            self.rect_along(q, hub, od / 2 + 10)
            return hub
        if kind == "C":
            q = p + inward * 15
            self.rect_along(p, q, od / 2 + 10)
            return q
        # plain pipe ends G, P, H
        self.cross(p, u, od / 2)
        return p

    def rows(self):
        """Entity rows of the block in order: body first, then the connection points."""
        out = []
        for e in self.entities:
            if e[0] == "LINE":
                out.append("LINE;NUROEGY;%s;%s;0;%s;%s;0" % tuple(fmt(v) for v in e[1:]))
            elif e[0] == "ARC":
                out.append("ARC;NUROEGY;%s;%s;0;%s;%s;%s" % tuple(fmt(v) for v in e[1:]))
            else:
                out.append("CIRCLE;NUROEGY;%s;%s;0;%s" % tuple(fmt(v) for v in e[1:]))
        for kind, label, x, y in self.points:
            out.append("POINT;NURO-%s-DN%s;%d;%d;0" % (LAYER_WORD[kind], label, x, y))
        for kind, label, x, y in self.roints:
            out.append("ROINT;NURO-%s-DN%s;%d;%d;0" % (LAYER_WORD[kind], label, x, y))
        return out

    def catalogue_points(self):
        """The type row's point list: number/DN/x/y for every active point."""
        return "|".join("%d/%d/%d/%d" % (i + 1, dn_of(label), x, y)
                        for i, (kind, label, x, y) in enumerate(self.points))

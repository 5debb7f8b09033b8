"""The shipped parts: one table of element definitions and the symbol builders.

Every definition lists its names, its connection kinds in symbol order, its DN labels,
its variants (German text, English text, geometry parameter) and the builder that draws
one front-view block. Variants that change the drawing (lengths, angles, outlets) get a
block each; variants that do not (actuators, cover depths) share the DN's block.
"""
from sketch import (Sketch, V, polar, intersect, dn_of, da_of, OD_IRON, OD_PVC, FLANGE_OD,
                    SOCKET_DEPTH, OUTLETS, socket_width)

DNS = [80, 100, 125, 150, 200]
PEHD = ["80(DA90)", "100(DA110)", "100(DA125)", "150(DA160)", "150(DA180)", "200(DA225)"]
TEE_DNS = ["80/80", "100/80", "100/100", "125/80", "125/100", "125/125", "150/80", "150/100",
           "150/125", "150/150", "200/80", "200/100", "200/150"]
REDUCER_DNS = ["100/80", "125/100", "150/100", "150/125", "200/150"]

VALVE_L = {80: 280, 100: 300, 125: 320, 150: 350, 200: 400}      # socket valves
VALVE_FF_L = {80: 180, 100: 190, 125: 200, 150: 210, 200: 230}   # flanged, short pattern
TEE_L = {80: 330, 100: 360, 125: 400, 150: 440, 200: 520}
EU_L = {80: 350, 100: 360, 125: 370, 150: 380, 200: 400}

ACTUATORS = [("0", "0", None),
             ("Einbaugarnitur 1,0 m", "extension spindle 1.0 m", None),
             ("Einbaugarnitur 1,5 m", "extension spindle 1.5 m", None)]
COVER = [("RD 1,0 m", "cover depth 1.0 m", None), ("RD 1,25 m", "cover depth 1.25 m", None),
         ("RD 1,5 m", "cover depth 1.5 m", None)]
NONE = [("0", "0", None)]


def iron(label):
    return OD_IRON[dn_of(label)]


# --- builders --------------------------------------------------------------------------

def _ends(sk, k1, l1, od1, x1, k2, l2, od2, x2):
    a = sk.end(k1, l1, V(x1, 0), V(-1, 0), od1)
    b = sk.end(k2, l2, V(x2, 0), V(1, 0), od2)
    return a, b


def _socket_od(kind, label):
    """A socket that takes a PE-HD pipe is sized for its outside diameter."""
    da = da_of(label)
    return da if (kind == "M" and da) else iron(label)


def valve(kinds, style="wheel", length=VALVE_L):
    def build(labels, _param):
        l1, l2 = labels
        dn = dn_of(l1)
        od = OD_IRON[dn]
        L = length[dn]
        x1 = -(L // 2)
        sk = Sketch()
        a, b = _ends(sk, kinds[0], l1, _socket_od(kinds[0], l1), x1,
                     kinds[1], l2, _socket_od(kinds[1], l2), L + x1)
        bh = min(round(0.28 * od + 26), -a.x - 6, b.x - 6)
        sk.walls(a, V(-bh, 0), od)
        sk.walls(V(bh, 0), b, od)
        half = round(0.66 * od)
        sk.polyline([V(-bh, half - 12), V(-bh + 12, half), V(bh - 12, half), V(bh, half - 12),
                     V(bh, -half + 12), V(bh - 12, -half), V(-bh + 12, -half), V(-bh, -half + 12)],
                    closed=True)
        if style == "wheel":
            r = round(0.32 * FLANGE_OD[dn])
            sk.circle(V(0, 0), r)
            sk.circle(V(0, 0), r - 10)
            sk.circle(V(0, 0), 16)
            for deg in (0, 60, 120):
                sk.line(polar(16, deg), polar(r - 10, deg))
                sk.line(polar(16, deg + 180), polar(r - 10, deg + 180))
        else:  # hydrant valve: square spindle cap under a street box
            s = 36
            sk.polyline([V(-s, -s), V(s, -s), V(s, s), V(-s, s)], closed=True)
            sk.circle(V(0, 0), 22)
            sk.polyline([V(-12, -12), V(12, -12), V(12, 12), V(-12, 12)], closed=True)
        return sk
    return build


def straight(kinds, length_of, middle=None):
    """Two-ended straight fitting; length_of(labels, param) gives the face-to-face length."""
    def build(labels, param):
        l1, l2 = labels
        L = length_of(labels, param)
        x1 = -(L // 2)
        od1, od2 = _socket_od(kinds[0], l1), _socket_od(kinds[1], l2)
        if kinds[0] == "S" or kinds[0] == "F":
            od1 = iron(l1)
        sk = Sketch()
        a, b = _ends(sk, kinds[0], l1, od1, x1, kinds[1], l2, od2, L + x1)
        if middle:
            middle(sk, a, b, labels)
        elif od1 != od2:
            mid = V((a.x + b.x) / 2, 0)
            span = min(50, (b.x - a.x) / 2 - 5)
            sk.walls(a, mid - V(span, 0), od1)
            sk.cone(mid - V(span, 0), mid + V(span, 0), od1, od2)
            sk.walls(mid + V(span, 0), b, od2)
        else:
            sk.walls(a, b, od1)
        return sk
    return build


def collar_middle(sk, a, b, labels):
    od = iron(labels[0])
    sk.walls(a, b, od)
    sk.cross(V(0, 0), V(1, 0), od / 2 + 12)


def tee(run_kind, branch_kind, cross=False):
    def build(labels, _param):
        run, branch = labels[0], labels[-1]
        dr, db = dn_of(run), dn_of(branch)
        odr, odb = OD_IRON[dr], OD_IRON[db]
        L = TEE_L[dr]
        H = L // 2
        x1 = -(L // 2)
        sk = Sketch()
        a, b = _ends(sk, run_kind, run, odr, x1, run_kind, run, odr, L + x1)
        sides = [1, -1] if cross else [1]
        tips = []
        for s in sides:
            tips.append(sk.end(branch_kind, branch, V(0, s * H), V(0, s), odb))
        for s in (1, -1):
            y = s * odr / 2
            if s in sides:
                sk.line(V(a.x, y), V(-odb / 2, y))
                sk.line(V(odb / 2, y), V(b.x, y))
            else:
                sk.line(V(a.x, y), V(b.x, y))
        for s, tip in zip(sides, tips):
            sk.line(V(-odb / 2, s * odr / 2), V(-odb / 2, tip.y))
            sk.line(V(odb / 2, s * odr / 2), V(odb / 2, tip.y))
        return sk
    return build


def bend(kinds, foot=False):
    def build(labels, angle):
        label = labels[0]
        dn = dn_of(label)
        od = OD_IRON[dn]
        angle = 90.0 if angle is None else angle
        import math
        leg = round(SOCKET_DEPTH[dn] + 40 + (od / 2 + 30) * math.tan(math.radians(angle / 2)))
        p1 = V(-leg, 0)
        q = polar(leg, angle)
        p2 = V(round(q.x), round(q.y))
        sk = Sketch()
        a = sk.end(kinds[0], labels[0], p1, V(-1, 0), od)
        b = sk.end(kinds[1], labels[-1], p2, p2.unit(), od)
        d1, d2 = V(1, 0), p2.unit()
        for s in (1, -1):
            s1 = a + d1.perp() * (s * od / 2)
            s2 = b + d2.perp() * (s * od / 2)
            m = intersect(s1, d1, s2, d2)
            sk.line(s1, m)
            sk.line(m, s2)
        if foot:
            y0 = -od / 2 - 6
            sk.rect_along(V(-od * 0.2, y0), V(-od * 0.2, y0 - 30), 8)
            sk.polyline([V(-od * 0.8, y0 - 30), V(od * 0.6, y0 - 30), V(od * 0.6, y0 - 44),
                         V(-od * 0.8, y0 - 44)], closed=True)
        return sk
    return build


def hydrant(pillar):
    def build(labels, _param):
        label = labels[0]
        dn = dn_of(label)
        od = OD_IRON[dn]
        rc = round(od / 2 + (45 if pillar else 25))
        inlet = rc + 170
        sk = Sketch()
        a = sk.end("F", label, V(-inlet, 0), V(-1, 0), od)
        sk.walls(a, V(-rc + 4, 0), od * 0.8)
        sk.circle(V(0, 0), rc)
        if pillar:
            sk.circle(V(0, 0), rc + 22)
            sk.circle(V(0, 0), 24)
            for deg in (45, -45):
                u = polar(1, deg)
                p = u * (rc + 22)
                q = u * (rc + 70)
                sk.walls(p, q, 52)
                sk.rect_along(q, q + u * 22, 40)
        else:
            s = rc + 40
            sk.polyline([V(-s, -s), V(s, -s), V(s, s), V(-s, s)], closed=True)
            sk.circle(V(0, 0), rc - 18)
            sk.polyline([V(-14, -14), V(14, -14), V(14, 14), V(-14, 14)], closed=True)
        sk.roint("F", label, V(rc, 0))
        return sk
    return build


def air_valve(labels, _param):
    label = labels[0]
    dn = dn_of(label)
    od = OD_IRON[dn]
    sk = Sketch()
    a = sk.end("F", label, V(-160, 0), V(-1, 0), od)
    sk.walls(a, V(-58, 0), od * 0.7)
    sk.circle(V(0, 0), 62)
    sk.circle(V(0, 0), 40)
    sk.circle(V(0, 0), 12)
    sk.polyline([V(-62, -8), V(-74, -8), V(-74, 8), V(-62, 8)])
    return sk


def _lock_ring(sk, od, x0=-35, x1=35):
    h = od / 2
    sk.rect_along(V(x0, 0), V(x1, 0), h + 32)
    for s in (1, -1):
        pts = []
        x = x0 + 5
        up = True
        while x <= x1 - 5 + 1e-9:
            pts.append(V(x, s * (h + (11 if up else 1))))
            up = not up
            x += 10
        sk.polyline(pts)
    sk.circle(V(0, h + 32 + 14), 10)   # clamping screw


def pull_lock_pehd(pipe_end):
    def build(labels, _param):
        label = labels[0]
        da = da_of(label)
        sk = Sketch()
        sk.point("STOPPEHD", label, V(-70, 0))
        sk.cross(V(-70, 0), V(-1, 0), da / 2)
        far = 480 if pipe_end else 170
        _lock_ring(sk, da)
        sk.walls(V(-70, 0), V(-35, 0), da)
        sk.walls(V(35, 0), V(far, 0), da)
        sk.point("S", label, V(far, 0))
        if pipe_end:
            sk.break_mark(V(far, 0), V(1, 0), da)
            sk.walls(V(50, 0), V(far - 20, 0), da - 2 * round(da / 11))   # wall thickness SDR 11
        else:
            sk.cross(V(far, 0), V(1, 0), da / 2)
        return sk
    return build


def pull_lock_single(kind, od_table):
    def build(labels, _param):
        label = labels[0]
        od = od_table[dn_of(label)]
        sk = Sketch()
        sk.point(kind, label, V(-70, 0))
        sk.cross(V(-70, 0), V(-1, 0), od / 2)
        _lock_ring(sk, od)
        sk.walls(V(-70, 0), V(-35, 0), od)
        sk.walls(V(35, 0), V(220, 0), od)
        sk.break_mark(V(220, 0), V(1, 0), od)
        return sk
    return build


def pipe_end(kind, od_table):
    def build(labels, _param):
        label = labels[0]
        od = od_table[dn_of(label)]
        sk = Sketch()
        sk.end(kind, label, V(-200, 0), V(-1, 0), od)
        sk.walls(V(-200, 0), V(200, 0), od)
        sk.break_mark(V(200, 0), V(1, 0), od)
        if kind == "P":
            sk.walls(V(-180, 0), V(180, 0), od - 2 * round(od / 26))
        sk.roint(kind, label, V(200, 0))
        return sk
    return build


def sm_piece(labels, _param):
    label = labels[0]
    da, dn = da_of(label), dn_of(label)
    od = OD_IRON[dn]
    sk = Sketch()
    a = sk.end("M", label, V(-160, 0), V(-1, 0), da + 16)
    b = sk.end("S", str(dn), V(160, 0), V(1, 0), od)
    mid = a + V(30, 0)
    sk.walls(a, mid, da + 16)
    sk.cone(mid, mid + V(50, 0), da + 16, od)
    sk.walls(mid + V(50, 0), b, od)
    return sk


def pei_transition(labels, _param):
    label = labels[1]
    da, dn = da_of(label), dn_of(label)
    od = OD_IRON[dn]
    sk = Sketch()
    a = sk.end("S", str(dn), V(-280, 0), V(-1, 0), od)
    b = sk.end("H", label, V(280, 0), V(1, 0), da)
    h = max(od, da) / 2 + 18
    sk.walls(a, V(-60, 0), od)
    sk.rect_along(V(-60, 0), V(60, 0), h)
    sk.rect_along(V(-50, 0), V(50, 0), h - 10)
    sk.walls(V(60, 0), b, da)
    return sk


def tapping_saddle(labels, outlet):
    label = labels[0]
    od = iron(label)
    out_dn, out_od = OUTLETS[outlet]
    sk = Sketch()
    a, b = _ends(sk, "M", label, od, -250, "S", label, od, 250)
    sk.walls(a, b, od)
    sk.rect_along(V(-65, 0), V(65, 0), od / 2 + 14)
    for x in (-52, 52):
        sk.line(V(x, -od / 2 - 14), V(x, -od / 2 - 34))
    h = round(od / 2 + 120)
    tip = sk.end("C", "%d" % out_dn, V(0, h), V(0, 1), out_od)
    sk.walls(V(0, od / 2 + 14), tip, out_od)
    sk.rect_along(V(0, h - 60), V(0, h - 30), out_od / 2 + 12)
    return sk


def blank_flange(labels, _param):
    label = labels[0]
    dn = dn_of(label)
    sk = Sketch()
    sk.point("F", label, V(-12, 0))
    sk.rect_along(V(-12, 0), V(12, 0), FLANGE_OD[dn] / 2)
    sk.rect_along(V(12, 0), V(34, 0), 18)
    sk.circle(V(23, 0), 6)
    return sk


def socket_plug(labels, _param):
    label = labels[0]
    od = iron(label)
    sk = Sketch()
    a = sk.end("S", label, V(-70, 0), V(-1, 0), od)
    sk.walls(a, V(0, 0), od)
    sk.rect_along(V(0, 0), V(18, 0), od / 2 + 14)
    sk.rect_along(V(18, 0), V(42, 0), 22)
    return sk


def end_cap(labels, _param):
    label = labels[0]
    dn = dn_of(label)
    od = iron(label)
    sk = Sketch()
    sk.end("M", label, V(-60, 0), V(-1, 0), od)
    sk.end("C", label, V(SOCKET_DEPTH[dn] - 45, 0), V(1, 0), socket_width(od) - 20)
    return sk


# --- the table -----------------------------------------------------------------------
# Fields: id (file and picture base), German and English display names, further short
# name pairs, block prefix, connection kinds, DN labels, variants, builder, dimension
# style of the tender text, PN 10 labels kept as switched-off rows.

def D(id, de, en, prefix, kinds, labels, variants, build, dims="L", short=(), off=(), tender=None):
    return dict(id=id, de=de, en=en, prefix=prefix, kinds=kinds, labels=labels,
                variants=variants, build=build, dims=dims, short=list(short), off=list(off),
                tender=tender)


VALVE_MS_DNS = ["80", "100", "125", "150", "200", "100/100(DA125)", "150/150(DA180)"]
SIMPLE = [str(d) for d in DNS]

DEFINITIONS = [
    D("geroms", "NURO® GERO® 200 Absperrschieber MU/SP", "NURO® GERO® 200 Gate Valve socket/spigot",
      "gero-ms", ["S", "M"], VALVE_MS_DNS, ACTUATORS, valve(["S", "M"]),
      short=[("GERO-Schieber Muffe/Spitzende", "GERO valve socket/spigot end")], tender="valve"),
    D("geromm", "NURO® GERO® 200 Absperrschieber MU/MU", "NURO® GERO® 200 Gate Valve socket/socket",
      "gero-mm", ["M", "M"], SIMPLE, ACTUATORS, valve(["M", "M"]),
      short=[("GERO-Schieber Muffe/Muffe", "GERO valve socket/socket ends")], tender="valve"),
    D("geroff", "NURO® GERO® 200 Absperrschieber F/F", "NURO® GERO® 200 Gate Valve flanged",
      "gero-ff", ["F", "F"], SIMPLE, ACTUATORS, valve(["F", "F"], length=VALVE_FF_L),
      short=[("GERO-Schieber Flansch/Flansch", "GERO valve flange/flange"),
             ("Flanschschieber F4 kurz", "flanged valve F4 short pattern")],
      off=["100", "150"], tender="valve"),
    D("geross", "NURO® GERO® 200 Absperrschieber SP/SP", "NURO® GERO® 200 Gate Valve spigot/spigot",
      "gero-ss", ["S", "S"], ["80", "100", "125", "150"], ACTUATORS, valve(["S", "S"]), tender="valve"),
    D("hydschieber", "NURO® Hydrantenschieber", "NURO® hydrant gate valve",
      "hys", ["F", "F"], ["80", "100", "150"], NONE, valve(["F", "F"], "cap", VALVE_FF_L), tender="valve"),
    D("mma", "NURO® MMA-Stück", "NURO® MMA-piece double socket tee, flanged branch",
      "mma", ["M", "M", "F"], TEE_DNS, NONE, tee("M", "F"), dims="LH", off=["100/100"]),
    D("mmb", "NURO® MMB-Stück", "NURO® MMB-piece all-socket tee",
      "mmb", ["M", "M", "M"], TEE_DNS, NONE, tee("M", "M"), dims="LH"),
    D("tfff", "NURO® T-Stück FFF", "NURO® T-piece all flanged tee",
      "tfff", ["F", "F", "F"], TEE_DNS, NONE, tee("F", "F"), dims="LH"),
    D("mkreuz", "NURO® Muffenkreuz", "NURO® all-socket cross",
      "mmkr", ["M", "M", "M", "M"], SIMPLE, NONE, tee("M", "M", cross=True), dims="LH"),
    D("fkreuz", "NURO® Flanschkreuz", "NURO® all-flanged cross",
      "ffkr", ["F", "F", "F", "F"], SIMPLE, NONE, tee("F", "F", cross=True), dims="LH"),
    D("mmk", "NURO® MMK-Stück", "NURO® MMK-piece double socket bend",
      "mmk", ["M", "M"], SIMPLE,
      [("11°", "11°", 11.25), ("22°", "22°", 22.5), ("30°", "30°", 30.0), ("45°", "45°", 45.0)],
      bend(["M", "M"]), dims="leg", short=[("MMK-Krümmer", "MMK bend")]),
    D("mmq", "NURO® MMQ-Stück", "NURO® MMQ-piece double socket 90° bend",
      "mmq", ["M", "M"], SIMPLE, NONE, bend(["M", "M"]), dims="leg"),
    D("nstk", "NURO® N-Stück", "NURO® N-piece duckfoot bend",
      "nst", ["M", "F"], ["80", "100", "150"], NONE, bend(["M", "F"], foot=True), dims="leg"),
    D("mmr", "NURO® MMR-Stück", "NURO® MMR-piece double socket reducer",
      "mmr", ["M", "M"], REDUCER_DNS, NONE,
      straight(["M", "M"], lambda l, p: SOCKET_DEPTH[dn_of(l[0])] + SOCKET_DEPTH[dn_of(l[1])] + 110)),
    D("ffr", "NURO® FFR-Stück", "NURO® FFR-piece flanged reducer",
      "ffr", ["F", "F"], REDUCER_DNS, NONE, straight(["F", "F"], lambda l, p: 200)),
    D("eustk", "NURO® EU-Stück", "NURO® EU-piece flanged spigot",
      "eu", ["F", "S"], SIMPLE, NONE, straight(["F", "S"], lambda l, p: EU_L[dn_of(l[0])])),
    D("fstk", "NURO® F-Stück", "NURO® F-piece flanged socket",
      "fs", ["F", "M"], SIMPLE, NONE, straight(["F", "M"], lambda l, p: SOCKET_DEPTH[dn_of(l[0])] + 80)),
    D("ustk", "NURO® U-Stück", "NURO® U-piece double socket collar",
      "u", ["M", "M"], SIMPLE, NONE,
      straight(["M", "M"], lambda l, p: 2 * SOCKET_DEPTH[dn_of(l[0])] + 60, collar_middle)),
    D("ffstk", "NURO® FF-Stück", "NURO® FF-piece double flanged pipe",
      "ff", ["F", "F"], SIMPLE, [("200 mm", "200 mm", 200), ("300 mm", "300 mm", 300), ("500 mm", "500 mm", 500)],
      straight(["F", "F"], lambda l, p: p), short=[("Flanschenrohr FF", "flanged pipe FF")]),
    D("rohrstk", "NURO® Rohrstück", "NURO® pipe piece",
      "rst", ["M", "S"], SIMPLE, [("0,5 m", "0.5 m", 500), ("1,0 m", "1.0 m", 1000), ("2,0 m", "2.0 m", 2000)],
      straight(["M", "S"], lambda l, p: p)),
    D("bstk", "NURO® B-Stück", "NURO® B-piece both-systems end",
      "b", ["B", "F"], SIMPLE, NONE, straight(["B", "F"], lambda l, p: 260)),
    D("smstk", "NURO® SM-Stück", "NURO® SM-piece PE-HD adapter",
      "sm", ["M", "S"], PEHD, NONE, sm_piece),
    D("anbohr", "NURO® Anbohrschelle", "NURO® tapping saddle",
      "anb", ["M", "S", "C"], SIMPLE,
      [('1"', '1"', '1"'), ('1 1/4"', '1 1/4"', '1 1/4"'), ('2"', '2"', '2"')], tapping_saddle),
    D("ufh", "NURO® Unterflurhydrant", "NURO® underground hydrant",
      "ufh", ["F"], ["80", "100"], COVER, hydrant(False), dims="inlet", tender="hydrant"),
    D("ofh", "NURO® Überflurhydrant", "NURO® pillar hydrant",
      "ofh", ["F"], ["80", "100", "150"], COVER, hydrant(True), dims="inlet", tender="hydrant"),
    D("luftv", "NURO® Luftventil", "NURO® air valve",
      "lv", ["F"], ["80", "100"], NONE, air_valve, dims="inlet"),
    D("stoppehd", "NURO®stop Zugsicherung PE-HD", "NURO®stop Pull-Lock PE-HD",
      "zspe", ["STOPPEHD", "S"], PEHD, NONE, pull_lock_pehd(False), tender="lock"),
    D("stoppvc", "NURO®stop Zugsicherung PVC", "NURO®stop Pull-Lock PVC",
      "zspvc", ["STOPPVC"], SIMPLE, NONE, pull_lock_single("STOPPVC", OD_PVC), dims="none", tender="lock"),
    D("stopguss", "NURO®stop Zugsicherung Guss", "NURO®stop Pull-Lock ductile iron",
      "zsgu", ["STOPGUSS"], SIMPLE, NONE, pull_lock_single("STOPGUSS", OD_IRON), dims="none", tender="lock"),
    D("reguss", "Rohrende Guss", "Pipeend ductile iron",
      "reg", ["G"], SIMPLE, NONE, pipe_end("G", OD_IRON), dims="none", tender="pipe"),
    D("repvc", "Rohrende PVC", "Pipeend PVC",
      "rep", ["P"], SIMPLE, NONE, pipe_end("P", OD_PVC), dims="none", tender="pipe"),
    D("repehd", "Rohrende PE-HD", "Pipeend PE-HD",
      "reh", ["STOPPEHD", "S"], PEHD, NONE, pull_lock_pehd(True), dims="none", tender="pipe"),
    D("blindfl", "NURO® Blindflansch", "NURO® blank flange",
      "bfl", ["F"], SIMPLE, NONE, blank_flange, dims="none"),
    D("mstopfen", "NURO® Muffenstopfen", "NURO® socket plug",
      "mst", ["S"], SIMPLE, NONE, socket_plug, dims="none"),
    D("tavkappe", "NURO® TAV-Endkappe", "NURO® TAV end cap",
      "tav", ["M", "C"], SIMPLE, NONE, end_cap, dims="none"),
    D("peiuebg", "NURO® PEi-Übergang", "NURO® PEi transition",
      "pei", ["S", "H"], PEHD, NONE, pei_transition),
]

# The two gasket kinds: names and tender texts only.
GASKETS = [
    dict(id="tyton", de="Tyton-Dichtung", en="Tyton sealing"),
    dict(id="gks", de="GKS-Dichtung", en="GKS sealing"),
]

TREE_ROOT = ("NURO® plus System", "NURO® plus system")
# Icon number 35 (index 34) is the fallback "no icon" picture; definitions skip it.
FALLBACK_ICON = 35


def point_labels(defn, label):
    """DN label of each connection point, in symbol order, for a type row's DN label."""
    kinds = defn["kinds"]
    parts = label.split("/")
    if defn["id"] == "smstk":
        return [label, str(dn_of(label))]
    if defn["id"] == "peiuebg":
        return [str(dn_of(label)), label]
    if len(parts) == 1:
        return [label] * len(kinds)
    if len(kinds) == 2:          # reducers and the PE-HD gate valve: one DN per end
        return parts
    return [parts[0], parts[0]] + [parts[1]] * (len(kinds) - 2)   # tees: run, run, branch


def block_code(label):
    """DN part of a block name; every code of one family has the same shape, so no
    block name is the beginning of another."""
    if "(DA" in label:
        return "da%03d" % da_of(label)
    return "".join("%03d" % int(p) for p in label.split("/"))

#!/usr/bin/env python3
"""Reads a DXF file with ezdxf, a reader independent of the library that wrote it, and
prints what the tests compare, one item a line, fields separated by blanks:

  audit ERRORS                    problems ezdxf's audit finds
  header XMIN YMIN XMAX YMAX      $EXTMIN / $EXTMAX
  units INSUNITS
  layer NAME COLOUR
  line LAYER COLOUR X1 Y1 X2 Y2
  arc LAYER COLOUR CX CY R START END
  circle LAYER COLOUR CX CY R
  text LAYER COLOUR X Y HEIGHT HALIGN VALIGN TEXT
  dimension LAYER TEXT X1 Y1 X2 Y2 LX LY TX TY ANGLE
  other TYPE LAYER                any other entity of the model space

Usage: dxf_summary.py FILE. Exit status 1 when the file cannot be read.
"""
import sys

import ezdxf


def num(v):
    return repr(float(v))


def main(path):
    try:
        doc = ezdxf.readfile(path)
    except Exception as e:  # any reading failure is the answer
        print(f"cannot read {path}: {e}", file=sys.stderr)
        return 1
    auditor = doc.audit()
    print("audit", len(auditor.errors))
    hdr = doc.header
    if "$EXTMIN" in hdr and "$EXTMAX" in hdr:
        lo, hi = hdr["$EXTMIN"], hdr["$EXTMAX"]
        print("header", num(lo[0]), num(lo[1]), num(hi[0]), num(hi[1]))
    print("units", hdr.get("$INSUNITS", 0))
    for layer in doc.layers:
        print("layer", layer.dxf.name, layer.dxf.color)
    for e in doc.modelspace():
        t = e.dxftype()
        d = e.dxf
        if t == "LINE":
            print("line", d.layer, d.color, num(d.start.x), num(d.start.y), num(d.end.x), num(d.end.y))
        elif t == "ARC":
            print("arc", d.layer, d.color, num(d.center.x), num(d.center.y), num(d.radius),
                  num(d.start_angle), num(d.end_angle))
        elif t == "CIRCLE":
            print("circle", d.layer, d.color, num(d.center.x), num(d.center.y), num(d.radius))
        elif t == "TEXT":
            halign, valign = d.get("halign", 0), d.get("valign", 0)
            at = d.align_point if (halign or valign) and d.hasattr("align_point") else d.insert
            print("text", d.layer, d.color, num(at.x), num(at.y), num(d.height), halign, valign, d.text)
        elif t == "DIMENSION":
            print("dimension", d.layer, d.get("text", "<>") or "<>", num(d.defpoint2.x), num(d.defpoint2.y),
                  num(d.defpoint3.x), num(d.defpoint3.y), num(d.defpoint.x), num(d.defpoint.y),
                  num(d.text_midpoint.x), num(d.text_midpoint.y), num(d.get("angle", 0)))
        else:
            print("other", t, d.layer)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))

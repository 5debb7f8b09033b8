#!/usr/bin/env python3
"""Checks that the core's folders include each other only downwards.

The core (src/core) is built in layers. A source file may include headers of its own
layer and of the layers below it, never of a layer above; that keeps the model free of
the assembly, the outputs free of the main window, and the order a reader can rely on.
Folders of one layer may include each other.

  1  util geometry        plain helpers: text, numbers, files, settings, points, bitmaps
  2  grid i18n pdf        string grids, translation tables, the PDF writer
  3  catalogue            element catalogue, symbol library, product tree, selection panel
  4  junction             the junction model and its editing (previews through a port it declares)
  5  view                 the drawing of a junction, the drawing panel's model
  6  outputs              documents made from a project (PDF, spreadsheet, tender texts, pictures)
  7  shell                the main window's model (Planner), UI port, project file, notices
  8  app                  the composition root (Application), key table, script language

Usage: check_layers.py SRC_CORE_DIR. Prints every include against the order and exits 1.
"""
import os
import re
import sys

LAYERS = [
    ["util", "geometry"],
    ["grid", "i18n", "pdf"],
    ["catalogue"],
    ["junction"],
    ["view"],
    ["outputs"],
    ["shell"],
    ["app"],
]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_0-9]+)/[^"]+"', re.M)


def main(root):
    problems = []
    unknown = set()
    for dirpath, _, files in os.walk(root):
        rel = os.path.relpath(dirpath, root)
        if rel == ".":
            continue
        folder = rel.split(os.sep)[0]
        if folder not in RANK:
            unknown.add(folder)
            continue
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(dirpath, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for match in INCLUDE.finditer(text):
                target = match.group(1)
                if target not in RANK:
                    continue
                if RANK[target] > RANK[folder]:
                    line = text.count("\n", 0, match.start()) + 1
                    problems.append(f"{os.path.join(rel, name)}:{line}: {folder} (layer {RANK[folder] + 1}) "
                                    f"includes {target}/ (layer {RANK[target] + 1})")
    for folder in sorted(unknown):
        problems.append(f"{folder}/: not in the layer order; add it to LAYERS in {os.path.basename(__file__)}")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "src/core"))

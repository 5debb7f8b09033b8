#!/usr/bin/env bash
# The program's main job from the build tree. The desktop window is not built yet, so this
# renders the demo project with the command-line front end: its completeness check, the
# PDF project print, the workbook, the tender texts and a picture of its first junction,
# written to <build>/demo/. A run never touches the user's settings (--temp).
set -euo pipefail
build=${1:-build}
demo=${2:-examples/demo_de.nuro}
cli="$build/ravovev-cli"
out="$build/demo"
mkdir -p "$out/temp"
name=$(basename "$demo" .nuro)
run() { "$cli" --temp "$out/temp" "$@"; }

echo "RavoVEV $("$cli" --help | head -n 1 | cut -d' ' -f2) — demo project $demo"
echo "Junctions (index, name, completeness: 1 = incomplete):"
run check "$demo" || true
run pdf "$demo" -o "$out/$name.pdf"
run xlsx "$demo" -o "$out/$name.xlsx"
run tender "$demo" -o "$out/$name.rtf"
run jpg "$demo" -j 0 -o "$out/$name.jpg"
echo "The documents are in $out/."

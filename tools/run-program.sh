#!/usr/bin/env bash
# The program from the build tree with the demo project. With a display, the window
# opens with the project loaded (close it to end). Without one, the window is started
# on a virtual X server, a screenshot of it is written, and the demo's documents are
# rendered with the command-line front end: completeness check, PDF project print,
# workbook, tender texts and a picture of its first junction, all in <build>/demo/.
# A run never touches the user's settings (--temp).
set -euo pipefail
build=${1:-build}
demo=${2:-examples/demo_de.nuro}
cli="$build/ravovev-cli"
gui="$build/ravovev"
out="$build/demo"
mkdir -p "$out/temp"
name=$(basename "$demo" .nuro)

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "RavoVEV — opening $demo in the window"
  exec "$gui" --temp "$out/temp" "$demo"
fi

echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): starting the window on a virtual X server for a screenshot."
xvfb-run -a -s "-screen 0 1600x1000x24" "$gui" --temp "$out/temp" --screenshot "$out/window.png" "$demo" 2>/dev/null

run() { "$cli" --temp "$out/temp" "$@"; }
echo "RavoVEV $("$cli" --help | head -n 1 | cut -d' ' -f2) — demo project $demo"
echo "Junctions (index, name, completeness: 1 = incomplete):"
run check "$demo" || true
run pdf "$demo" -o "$out/$name.pdf"
run xlsx "$demo" -o "$out/$name.xlsx"
run tender "$demo" -o "$out/$name.rtf"
run jpg "$demo" -j 0 -o "$out/$name.jpg"
echo "The window's screenshot and the documents are in $out/."

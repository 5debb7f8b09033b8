#!/bin/sh
# Takes the screenshots the user guide shows: the real window under a virtual X server,
# once on the start page and once with the demo project, in German and in English.
#   tools/helpdocs/screenshots.sh BUILD_DIR [OUTPUT_DIR]
# Run it again whenever the window changes; `make helpdocs` does, then rebuilds the PDFs.
set -eu
build=${1:?usage: screenshots.sh BUILD_DIR [OUTPUT_DIR]}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${2:-$here/screenshots}
program=$build/ravovev
[ -x "$program" ] || { echo "screenshots.sh: $program is missing; build it first" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "screenshots.sh: xvfb-run is missing (package xvfb)" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# NAME  FIRST_PARAMETER (a project, a language switch, or nothing)
shoot() {
  name=$1
  shift
  temp="$work/$name"
  mkdir -p "$temp"
  # A fresh temporary folder each time: no remembered language, project or window size.
  xvfb-run -a -s "-screen 0 1280x800x24" "$program" --temp "$temp" --screenshot "$out/$name.png" "$@"
}

shoot start_de
shoot start_en /lang=1
# The demo projects from a neutral folder, so the status bar shows no checkout path.
mkdir -p "$work/Projekte"
cp "$root/examples/demo_de.nuro" "$root/examples/demo_en.nuro" "$work/Projekte/"
shoot project_de "$work/Projekte/demo_de.nuro"
shoot project_en "$work/Projekte/demo_en.nuro"
echo "Screenshots in $out"

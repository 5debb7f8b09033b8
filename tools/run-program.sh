#!/usr/bin/env bash
# Starts the program from the build tree: the window when a display is there,
# otherwise the command-line renderer of the demo project.
set -euo pipefail
build=${1:-build}
demo=${2:-examples/demo_de.nuro}
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$build/ravovev" ]; then
  exec "$build/ravovev" "$demo"
fi
exec "$build/ravovev-cli" --help

#!/bin/sh
# Rebuilds every demo project in examples/ from its editing script in this folder.
# Each script runs in a fresh scratch folder (its own settings and unnamed.nuro), saves
# its project there under the script's name, and the saved project is copied to examples/.
#
# usage: tools/examples/make-examples.sh [PATH-TO-ravovev-cli]
#        (default: build/ravovev-cli of this work tree)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cli=${1:-"$root/build/ravovev-cli"}
case $cli in /*) ;; *) cli=$(pwd)/$cli ;; esac
if [ ! -x "$cli" ]; then
  echo "make-examples.sh: no program at $cli; build the target ravovev-cli first" >&2
  exit 2
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT INT TERM

mkdir -p "$root/examples"
for script in "$here"/*.txt; do
  name=$(basename "$script" .txt)
  work="$scratch/$name"
  mkdir -p "$work"
  # The scripts save with a relative path, so they run inside their scratch folder.
  if ! (cd "$work" && "$cli" --temp "$work" run "$script" > "$work/transcript.txt"); then
    echo "make-examples.sh: $name failed; transcript:" >&2
    cat "$work/transcript.txt" >&2
    exit 1
  fi
  # Messages in the transcript mean the program objected to something the script did.
  if grep -q '^message: ' "$work/transcript.txt"; then
    echo "make-examples.sh: $name: the program showed a message:" >&2
    grep '^message: ' "$work/transcript.txt" >&2
    exit 1
  fi
  if [ ! -f "$work/$name.nuro" ]; then
    echo "make-examples.sh: $name did not save $name.nuro" >&2
    exit 1
  fi
  cp "$work/$name.nuro" "$root/examples/$name.nuro"
  echo "examples/$name.nuro"
done

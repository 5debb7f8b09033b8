#!/usr/bin/env bash
# Runs every fuzz target for a while on its seed corpus.
#   tests/fuzz/run-all.sh [SECONDS] [TARGET...]      (default 60 seconds, every target)
# The targets come from $FUZZ_BUILD (default: build-fuzz in the repository, as
# `make fuzz` builds them). Inputs the fuzzer finds go to $FUZZ_BUILD/fuzz-work/<target>/,
# so the committed seed corpus stays small; a crash, hang or leak is saved there as
# crash-*, timeout-*, leak-* or oom-* and the script exits non-zero.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
seconds="${1:-60}"
shift || true
build="${FUZZ_BUILD:-$repo/build-fuzz}"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=()
  for dir in "$here"/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

failed=()
for target in "${targets[@]}"; do
  binary="$build/fuzz/$target"
  if [ ! -x "$binary" ]; then
    echo "$target: not built ($binary); run 'make fuzz' first" >&2
    failed+=("$target")
    continue
  fi
  work="$build/fuzz-work/$target"
  mkdir -p "$work/corpus" "$work/artifacts"
  echo "== $target: $seconds s"
  # The scratch files of the targets go to a private folder.
  scratch="$(mktemp -d)"
  if ! TMPDIR="$scratch" ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" \
       UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}" \
       "$binary" "$work/corpus" "$here/corpus/$target" \
       -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
       -artifact_prefix="$work/artifacts/" -print_final_stats=1 >"$work/log.txt" 2>&1; then
    echo "$target: FAILED, see $work/log.txt and $work/artifacts/" >&2
    failed+=("$target")
  fi
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/log.txt" | tail -3
  rm -rf "$scratch"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Targets with findings or errors: ${failed[*]}" >&2
  exit 1
fi
echo "All ${#targets[@]} targets ran $seconds s without a finding."

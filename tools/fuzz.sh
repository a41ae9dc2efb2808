#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz/fuzz_*.cpp) with clang in build-fuzz and runs each on a copy of
# its seed corpus, side by side, for about the given seconds in all (at least 10 s each), with inputs of up to
# ZEX_FUZZ_MAX_LEN bytes (default 300000: reflected values and files as large as real ones). Exits non-zero on
# any crash, sanitizer report, leak or time-out.
# Usage: tools/fuzz.sh [total-seconds]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."

total="${1:-60}"
max_len="${ZEX_FUZZ_MAX_LEN:-300000}"
builddir="${ZEX_FUZZ_BUILD_DIR:-build-fuzz}"

shopt -s nullglob
sources=(tests/fuzz/fuzz_*.cpp)
if [ ${#sources[@]} -eq 0 ]; then
  echo "No fuzz targets in tests/fuzz"
  exit 0
fi

cmake -S . -B "$builddir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DZEX_FUZZ=ON -DZEX_BUILD_TESTS=OFF -DZEX_BUILD_BENCHMARKS=OFF
cmake --build "$builddir" -j"$(nproc)" --target fuzz_targets

# The targets run side by side, one per core, in as many waves as it takes; each wave gets an equal share of the
# total (at least 10 s), so the whole run takes about the seconds given.
jobs="$(nproc)"
[ "$jobs" -gt ${#sources[@]} ] && jobs=${#sources[@]}
waves=$(( (${#sources[@]} + jobs - 1) / jobs ))
share=$(( total / waves ))
[ "$share" -lt 10 ] && share=10

export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}print_stacktrace=1:halt_on_error=1"
# The colour target starts Qt's offscreen platform plugin, whose allocations the suite's suppressions cover.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$PWD/tests/lsan.supp"

workroot="$(mktemp -d)"
trap 'rm -rf "$workroot"' EXIT
artifacts="$builddir/fuzz-artifacts"
mkdir -p "$artifacts"

# Runs one target on a copy of its seeds; its output goes to $workroot/NAME.log, its verdict to NAME.failed.
fuzz_one() {
  local source="$1" name binary corpus
  name="$(basename "$source" .cpp)"
  binary="$(find "$builddir" -type f -name "$name" -perm -u+x | head -n 1)"
  if [ -z "$binary" ]; then
    echo "=== $name: binary not built" > "$workroot/$name.log"
    touch "$workroot/$name.failed"
    return
  fi
  corpus="$workroot/$name"
  mkdir -p "$corpus"
  if [ -d "tests/fuzz/corpus/$name" ]; then
    cp -R "tests/fuzz/corpus/$name/." "$corpus/"
  fi
  echo "=== $name for ${share} s" > "$workroot/$name.log"
  # close_fd_mask=1: decoders may print diagnostics on standard output; findings go to standard error.
  # len_control=0: libFuzzer otherwise grows generated inputs slowly from a few bytes, and a short run never
  # reaches the sizes of the large seeds (reflected values and files as large as real ones); this tries them early.
  if ! "$binary" -max_total_time="$share" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=1 -len_control=0 \
       -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$artifacts/$name-" "$corpus" \
       >> "$workroot/$name.log" 2>&1; then
    echo "=== $name FAILED; reproducer under $artifacts" >> "$workroot/$name.log"
    touch "$workroot/$name.failed"
  fi
}

running=0
for source in "${sources[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  fuzz_one "$source" &
  running=$((running + 1))
done
wait

failed=0
for source in "${sources[@]}"; do
  name="$(basename "$source" .cpp)"
  cat "$workroot/$name.log"
  if [ -e "$workroot/$name.failed" ]; then
    echo "=== $name FAILED" >&2
    failed=1
  fi
done
exit "$failed"

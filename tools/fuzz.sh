#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz/fuzz_*.cpp) with clang in build-fuzz and runs each on a copy of
# its seed corpus for its share of the given seconds (at least 10 s each), with inputs of up to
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

share=$(( total / ${#sources[@]} ))
[ "$share" -lt 10 ] && share=10

export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}print_stacktrace=1:halt_on_error=1"
# The colour target starts Qt's offscreen platform plugin, whose allocations the suite's suppressions cover.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$PWD/tests/lsan.supp"

workroot="$(mktemp -d)"
trap 'rm -rf "$workroot"' EXIT
artifacts="$builddir/fuzz-artifacts"
mkdir -p "$artifacts"

failed=0
for source in "${sources[@]}"; do
  name="$(basename "$source" .cpp)"
  binary="$(find "$builddir" -type f -name "$name" -perm -u+x | head -n 1)"
  if [ -z "$binary" ]; then
    echo "=== $name: binary not built" >&2
    failed=1
    continue
  fi
  corpus="$workroot/$name"
  mkdir -p "$corpus"
  if [ -d "tests/fuzz/corpus/$name" ]; then
    cp -R "tests/fuzz/corpus/$name/." "$corpus/"
  fi
  echo "=== $name for ${share} s"
  # close_fd_mask=1: decoders may print diagnostics on standard output; findings go to standard error.
  if ! "$binary" -max_total_time="$share" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=1 \
       -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$artifacts/$name-" "$corpus"; then
    echo "=== $name FAILED; reproducer under $artifacts" >&2
    failed=1
  fi
done
exit "$failed"

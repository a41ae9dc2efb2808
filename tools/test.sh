#!/usr/bin/env bash
# Installs what is missing, builds everything (program, tests, benchmarks) and runs the whole test suite.
# Usage: tools/test.sh [build-dir [extra cmake arguments...]]
# Every option the suite relies on is given here, not left to what an earlier command cached in the build folder
# (the run command shares build/ and turns the tests off); extra arguments come last and override them. A run
# that finds no test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
builddir="${1:-build}"
shift || true
cmake -S . -B "$builddir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEX_RTI_PREFIX= -DZEX_SANITIZE=OFF -DZEX_TSAN=OFF \
      -DZEX_FUZZ=OFF -DZEX_BUILD_TESTS=ON -DZEX_BUILD_BENCHMARKS=ON "$@"
cmake --build "$builddir" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$builddir" --output-on-failure --no-tests=error -j"$(nproc)"

#!/usr/bin/env bash
# Installs what is missing, builds everything (program, tests, benchmarks) and runs the whole test suite.
# Usage: tools/test.sh [build-dir [extra cmake arguments...]]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
builddir="${1:-build}"
shift || true
cmake -S . -B "$builddir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$builddir" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$builddir" --output-on-failure -j"$(nproc)"

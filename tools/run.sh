#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the embedded RTI from build/bin, which holds
# the FOM modules and enumeration files it reads.
# Every option the build relies on is given here, not left to what an earlier command cached in build/ (the test
# command shares the folder), so the program comes out the same whatever ran before.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEX_RTI_PREFIX= -DZEX_SANITIZE=OFF -DZEX_TSAN=OFF \
      -DZEX_FUZZ=OFF -DZEX_BUILD_TESTS=OFF -DZEX_BUILD_BENCHMARKS=OFF
cmake --build build -j"$(nproc)" --target zexTriadHlaVigil
cd build/bin
exec ./zexTriadHlaVigil "$@"

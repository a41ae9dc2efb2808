#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the embedded RTI from build/bin, which holds
# the FOM modules and enumeration files it reads.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEX_BUILD_TESTS=OFF -DZEX_BUILD_BENCHMARKS=OFF
cmake --build build -j"$(nproc)" --target zexTriadHlaVigil
cd build/bin
exec ./zexTriadHlaVigil "$@"

#!/usr/bin/env bash
# Installs what is missing, then builds and starts the program alone (no tests, no benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target sorvane --parallel "$(nproc)"
exec build/bin/sorvane "$@"

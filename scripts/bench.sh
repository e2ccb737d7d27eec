#!/usr/bin/env bash
# Builds the benchmark programs (bench/*.cpp, RelWithDebInfo in build/), runs each of them
# with JSON output into build/bench-results/<name>.json, and prints one table: every measurement of
# the program beside its floor measured in the same run, their ratio and the goal. Figures
# are measured, never asserted; on a busy machine run it again. Arguments go to every
# program (e.g. --benchmark_filter=Open).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --with-office
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
programs=()
for source in bench/*.cpp; do
  programs+=("$(basename "$source" .cpp)")
done
cmake --build build --target "${programs[@]}" --parallel "$(nproc)"

out=build/bench-results
mkdir -p "$out"
table="$out/table.md"
rm -f "$table"
for program in "${programs[@]}"; do
  echo "== $program"
  # Three repetitions: each figure is the least disturbed of them.
  BENCH_TABLE="$table" "build/bin/$program" --benchmark_repetitions=3 \
    --benchmark_out="$out/$program.json" --benchmark_out_format=json "$@"
done
echo
if [ -f "$table" ]; then cat "$table"; fi

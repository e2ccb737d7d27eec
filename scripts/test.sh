#!/usr/bin/env bash
# Installs what is missing (the office programs included), builds and runs the whole test suite,
# then a short run of each fuzz target and the whole suite once more under the sanitizers.
#   bash scripts/test.sh --sanitize   only the suite under AddressSanitizer and
#                                     UndefinedBehaviorSanitizer (its own build tree, build-asan/)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --with-office

sanitized_suite() {
  # Every leak fails its test: the suite leaks nothing, Qt and the system libraries included.
  export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Sanitize >/dev/null
  cmake --build build-asan --parallel "$(nproc)"
  ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" --no-tests=error
}
if [ "${1:-}" = "--sanitize" ]; then
  sanitized_suite
  exit
fi

bash scripts/build.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --no-tests=error

# A short random run: a new finding is reported and its input kept in build-fuzz/crashes/,
# but it does not fail the suite (it goes into fuzz/findings/ and a test under tests/ once mended;
# the fixtures of mended findings run in the suite above).
bash fuzz/run.sh 20 || echo "fuzz: a new finding, see build-fuzz/crashes/"
sanitized_suite

#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; then again with
# AddressSanitizer and UndefinedBehaviorSanitizer. Non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
tests/print/cups-print-test.sh build

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTESSELOR_SANITIZE=ON -DTESSELOR_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan --output-on-failure -j"$jobs"

# Fuzzing of the two file readers, of the drawing of what they read and of the font subsetter (clang, libFuzzer, ASan,
# UBSan), starting from seed files written by our own writers. Any crash or sanitizer report fails.
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DTESSELOR_FUZZ=ON -DTESSELOR_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzz_targets
rm -rf build-fuzz/seeds build-fuzz/corpus
build-fuzz/fuzz_seeds build-fuzz/seeds
mkdir -p build-fuzz/artifacts
# A smaller quarantine keeps ASan's own memory well under the RSS limit.
export ASAN_OPTIONS="$ASAN_OPTIONS:quarantine_size_mb=64"
# Draw reads saved designs files, as PersoPap does, and draws what it kept.
for t in Config PersoPap Draw FontSubset; do
  seeds=$t
  if [ "$t" = Draw ]; then seeds=PersoPap; fi
  mkdir -p "build-fuzz/corpus/$t"
  # A drawing stopped at the page's primitive limit holds a few hundred MB under ASan, twice while its record list grows.
  rss=512
  if [ "$t" = Draw ]; then rss=1024; fi
  if ! build-fuzz/fuzz_$t -max_total_time=30 -rss_limit_mb=$rss -malloc_limit_mb=256 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/artifacts/$t-" "build-fuzz/corpus/$t" "build-fuzz/seeds/$seeds" \
      >"build-fuzz/fuzz_$t.log" 2>&1; then
    tail -n 80 "build-fuzz/fuzz_$t.log"
    echo "fuzz_$t failed: input kept in build-fuzz/artifacts/" >&2
    exit 1
  fi
  echo "fuzz_$t: $(grep -E '^Done [0-9]+ runs' "build-fuzz/fuzz_$t.log")"
done
echo "All tests passed."
